// League-wide announcements: compliance buyouts, championships, a league folding or starting.
#include "news/leagueannouncements.h"

#include <QCoreApplication>

#include "news/newsitem.h"
#include "news/templateids.h"
#include "news/tournamentnews.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/database/newsstore.h"
#include "world/records/game.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The context string is part of the lookup key, so renaming it detaches existing translations.
QString Tr(const char* text) { return QCoreApplication::translate("LeagueAnnouncements", text); }

// Fills in what the announcements here share, kMajor and kOther. Recipient and action code stay at
// the NewsHeader defaults. The caller still has to add links and texts and then post the message.
CMessage* NewAnnouncement(qint32 delivery, qint32 category, qint32 subjectId) {
  NewsHeader header;
  header.delivery = delivery;
  header.category = category;
  header.typeByte = NewsType::kMajor;
  header.subjectKind = NewsSubject::kOther;
  header.subjectId = subjectId;
  return NewNewsItem(header);
}
}  // namespace

void PostComplianceBuyoutNews(CTeam* team, CPlayer* player) {
  if (!team || !player) return;
  CMessage* message = NewAnnouncement(CMessage::kLeagueNotice, NewsCategory::kGeneral, team->league);
  message->AddLeagueLink(team->league);
  message->AddTeamLink(team->id);
  NewsObjects objects;
  objects.Add(team, kTextTeam).Add(static_cast<const CPerson*>(player), kTextPerson);
  SetTemplateTexts(*message, NewsTemplate::kComplianceBuyoutSubject, NewsTemplate::kComplianceBuyoutBody, objects);
  PostNewsMessage(message, false);
}

void PostComplianceBuyoutAnnouncement(CLeague* league) {
  if (!league) return;
  CMessage* message = NewAnnouncement(CMessage::kLeagueNotice, NewsCategory::kGeneral, league->id);
  message->AddLeagueLink(league->id);
  NewsObjects objects;
  objects.Add(league, kTextLeague);
  SetTemplateTexts(*message, NewsTemplate::kComplianceBuyoutAnnouncementSubject,
                   NewsTemplate::kComplianceBuyoutAnnouncementBody, objects);
  PostNewsMessage(message, false);
}

void PostChampionshipNews(CTournament* tournament, const QString& score, CTeam* champion, const CGame* game) {
  if (!tournament || !champion || !game) return;
  // Takes the side of the game that is not the champion. With champion 7, home 7 and away 12, the
  // home test fails and team 12 is the loser. The result is checked for null before the loser's
  // links are added.
  CTeam* loser = GetTeamByIndex(game->homeTeam != champion->id ? game->homeTeam : game->awayTeam);
  CLeague* league = GetLeagueByIndex(champion->league);
  // An interleague tournament goes by its own name, others by the cup of the champion's league, or
  // by an empty string without a league. It is a named variable because its address is passed to
  // the text objects.
  const QString trophy = tournament->kind == kTournamentInterleague ? tournament->GetName()
                         : league                                   ? league->cupName
                                                                    : QString();
  CMessage* message = NewAnnouncement(CMessage::kLeagueNotice, NewsCategory::kGeneral, champion->id);
  message->AddTeamLink(champion->id);
  if (loser) message->AddTeamLink(loser->id);
  message->AddLeagueLink(champion->league);
  if (loser) message->AddLeagueLink(loser->league);
  NewsObjects objects;
  // Champion first, loser second: both are kTextTeam and only the order separates them. A null
  // loser is still added, so the later objects keep their positions. These six fill all the slots
  // that NewsObjects::Text passes on.
  objects.Add(champion, kTextTeam)
      .Add(loser, kTextTeam)
      .Add(league, kTextLeague)
      .Add(&score, kTextString)
      .Add(&trophy, kTextString)
      .Add(game, kTextGame);
  SetTemplateTexts(*message, NewsTemplate::kChampionSubject, NewsTemplate::kChampionBody, objects);
  PostNewsMessage(message, false);
}

void PostLeagueFoldedNews(CLeague* league) {
  if (!league) return;
  // Filed under the fixed general news id instead of the league's id, and without a link to the
  // league.
  CMessage* message = NewAnnouncement(CMessage::kGeneral, NewsCategory::kAccomplishment, NewsSubject::kGeneralNewsId);
  NewsObjects objects;
  objects.Add(league, kTextLeague);
  SetTemplateTexts(*message, NewsTemplate::kLeagueFoldedSubject, NewsTemplate::kLeagueFoldedBody, objects);
  PostNewsMessage(message, false);
}

void PostLeagueCompositionNews(CLeague* league) {
  if (!league) return;
  CMessage* message = NewAnnouncement(CMessage::kGeneral, NewsCategory::kAccomplishment, NewsSubject::kGeneralNewsId);
  message->AddLeagueLink(league->id);
  NewsObjects objects;
  objects.Add(league, kTextLeague);
  // The texts are set one by one because the body template is extended with the list of teams
  // before it is stored.
  message->SetSubject(objects.Text(NewsTemplate::kLeagueCompositionSubject));
  QString body = objects.Text(NewsTemplate::kLeagueCompositionBody);
  body += QStringLiteral("<br><br>") +
          Tr("The %1 is composed of the following teams: ").arg(league->abbreviation.toHtmlEscaped()) +
          QStringLiteral("<br><br>");
  // Follows the order of the global team list and skips null entries; a league without teams
  // leaves the sentence above with nothing after it.
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && team->league == league->id) body += team->GetHtmlLink(true, false, false) + QStringLiteral("<br>");
  message->SetBody(body);
  PostNewsMessage(message, false);
}
