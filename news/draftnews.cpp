// Draft news: the preview of the best draftees, a scout's ranking for one team and the pick
// order.
#include "news/draftnews.h"

#include <QCoreApplication>

#include "news/newsitem.h"
#include "news/teamdaynews.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/starvalues.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Builds the HTML news items about a draft and posts them. Each Post function looks the draft up
// by index and returns without posting when it, or another object it needs, is missing. Otherwise
// it creates the message, sets the subject, gathers the body in one string and hands the message
// to PostNewsMessage as its last step. Plain names are HTML-escaped before they go into a body,
// while the links of players and teams are markup already and go in as they are.
QString Tr(const char* text) { return QCoreApplication::translate("DraftNews", text); }

// The team the player plays for and its league, when both exist.
struct ClubOf {
  explicit ClubOf(const CPlayer& player) {
    team = GetTeamByIndex(player.team);
    league = team ? GetLeagueByIndex(team->league) : nullptr;
    // Clearing the team along with the league lets callers test club.team alone and then use
    // club.league without a check of its own.
    if (!league) team = nullptr;
  }
  const CTeam* team = nullptr;
  const CLeague* league = nullptr;
};

// The year the draftees are drafted in: the next one from 30 June on.
int DraftYear(const QDate& today) {
  // 29 June 2024 gives 2024, while 30 June and 1 July 2024 both give 2025.
  return today.month() >= 7 || (today.month() == 6 && today.day() == 30) ? today.year() + 1 : today.year();
}
}  // namespace

// The players are neither sorted nor cut here, so the caller must pass them ranked and in the
// number wanted; the heading says 25 whatever the length of the list.
void PostDraftPreviewNews(int draftIndex, CLeague* league, const QList<CPlayer*>& players) {
  const CDraft* draft = GetDraftByIndex(draftIndex);
  if (!draft || !league) return;
  const QString year = QString::number(WorldDate().year() + 1);
  const QString name = draft->name.toHtmlEscaped();
  CMessage* message = NewLeagueNewsItem(*league);
  message->SetSubject(Tr("%1 %2 Preview").arg(year, name));
  QString body = Tr("%1 %2 Top 25 - Ranking!").arg(year, name) + QStringLiteral("<br><br>");
  int rank = 0;
  for (const CPlayer* player : players) {
    if (!player) continue;
    // The rank rises only for entries that are not null, so the numbering has no gaps: a list of
    // A, null, B prints 1 and 2. Numbers are turned into strings because all values go into one
    // multi-argument arg() call, which fills the markers in a single pass; a percent sign and
    // digit inside a name is then not taken for a marker.
    const QString number = QString::number(++rank);
    const QString link = player->GetHtmlLink(false, false, false);
    const QString position = player->GetPositionAbbreviation(false);
    const QString age = QString::number(player->GetAge());
    const ClubOf club(*player);
    if (club.team)
      body += Tr("%1. %2 (%3), Age: %4, Team: %5 (%6)")
                  .arg(number, link, position, age, QString(club.team->GetHtmlLink(true, false, false)),
                       club.league->abbreviation.toHtmlEscaped());
    else
      body += Tr("%1. %2 (%3), Age: %4, Free Agent").arg(number, link, position, age);
    body += QStringLiteral("<br>");
  }
  message->SetBody(body);
  PostNewsMessage(message, false);
}

void PostProspectRankingNews(CTeam* team, CPersonal* scout, int draftIndex, const QList<CPlayer*>& players) {
  const CDraft* draft = GetDraftByIndex(draftIndex);
  if (!team || !scout || !draft) return;
  const QString year = QString::number(DraftYear(WorldDate()));
  const QString name = draft->name.toHtmlEscaped();
  const QString scoutName = scout->GetFullName().toHtmlEscaped();
  // The item is addressed to the team as a whole by its id, and its subject is the scout, not a
  // player or the draft.
  NewsHeader header;
  header.delivery = CMessage::kTeam;
  header.category = NewsCategory::kGeneral;
  header.typeByte = NewsType::kMajor;
  header.subjectKind = NewsSubject::kStaff;
  header.subjectId = scout->id;
  header.recipientId = team->id;
  CMessage* message = NewNewsItem(header);
  message->AddTeamLink(team->id);
  message->SetSubject(Tr("%1 %2 %3 Evaluation").arg(year, name, scoutName));
  int count = 0;
  // Counted before the list is written because the heading names the number. Null entries are left
  // out here as in the loop below, so the heading's number equals the last rank printed.
  for (const CPlayer* player : players) count += player ? 1 : 0;
  QString body =
      Tr("%1 %2 Top %3 - %4 Ranking!").arg(year, name, QString::number(count), scoutName) + QStringLiteral("<br><br>");
  int rank = 0;
  for (const CPlayer* player : players) {
    if (!player) continue;
    const QString number = QString::number(++rank);
    const QString link = player->GetHtmlLink(false, false, false);
    const QString position = player->GetPositionAbbreviation(false);
    const QString age = QString::number(player->GetAge());
    // The team is passed to both the estimate and the star conversion, so the stars are worked out
    // for this team. The same player can be given other stars in news made without a team.
    const QString ability = ConvertRatingToStarCode(player, team, player->GetEstimatedAbility(team));
    const QString potential = ConvertRatingToStarCode(player, team, player->GetEstimatedPotential(team));
    const ClubOf club(*player);
    // In the free agent text the markers jump from %4 to %7 and %8. Multi-argument arg() hands out
    // its values in ascending order of the markers present, so the fifth value, ability, lands in
    // %7 and the sixth, potential, in %8.
    if (club.team)
      body += Tr("%1. %2 (%3), Age: %4, Team: %5 (%6), Ability: %7, Potential: %8")
                  .arg(number, link, position, age, QString(club.team->GetHtmlLink(true, false, false)),
                       club.league->abbreviation.toHtmlEscaped(), ability, potential);
    else
      body += Tr("%1. %2 (%3), Age: %4, Free Agent, Ability: %7, Potential: %8")
                  .arg(number, link, position, age, ability, potential);
    body += QStringLiteral("<br>");
  }
  message->SetBody(body);
  PostNewsMessage(message, false);
}

void PostDraftOrderNews(int draftIndex, CLeague* league, qint32 lotteryWinner) {
  const CDraft* draft = GetDraftByIndex(draftIndex);
  if (!draft || !league) return;
  const QString name = draft->name.toHtmlEscaped();
  CMessage* message = NewLeagueNewsItem(*league);
  message->SetSubject(Tr("%1 %2 Draft Order").arg(QString::number(WorldDate().year()), name));
  QString body = Tr("The %1 is on %2!").arg(name, ConvertDateToLongString(draft->date, true).toHtmlEscaped());
  // Index 0 is a valid team, so only a negative value means that no lottery line is wanted.
  if (lotteryWinner >= 0) {
    const CTeam* winner = GetTeamByIndex(lotteryWinner);
    body += QStringLiteral("<br><br>");
    body += Tr("The %1 have won the %2 %3 lottery!")
                .arg(winner ? QString(winner->GetHtmlLink(true, false, false)) : QString(),
                     QString::number(WorldDate().year()), name);
  }
  const int perRound = draft->picksPerRound;
  const int last = draft->order.size() - 1;
  // With 32 picks per round, entries 0 to 31 stand under the first heading, 32 to 63 under the
  // second, and the loop ends at 64. A shorter order just ends earlier, without the second heading
  // if it has 32 entries or fewer.
  for (int i = 0; i <= last; ++i) {
    if (i == 0)
      body += QStringLiteral("<br><br>") + Tr("First Round:") + QStringLiteral("<br><br>");
    else if (i == perRound)
      body += QStringLiteral("<br><br>") + Tr("Following Rounds:") + QStringLiteral("<br><br>");
    else if (i >= 2 * perRound)
      break;
    // The order holds team indexes. The printed number runs on through both rounds, so the second
    // round starts at 33 in the example above, and an index without a team still uses up its
    // number.
    const CTeam* team = GetTeamByIndex(draft->order.at(i));
    body += QString::number(i + 1) + QStringLiteral(". ");
    if (team) body += team->GetHtmlLink(true, false, false);
    if (i < last) body += QStringLiteral("<br>");
  }
  message->SetBody(body);
  PostNewsMessage(message, false);
}
