#include "news/templatenews.h"

#include "news/newsitem.h"
#include "news/retirementnews.h"
#include "news/templateids.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
// A league news item dated today, filed in `category`.
CMessage* NewLeagueNews(qint32 category, quint8 typeByte, qint32 subjectKind) {
  NewsHeader header;
  header.delivery = CMessage::kLeagueNotice;
  header.category = category;
  header.typeByte = typeByte;
  header.subjectKind = subjectKind;
  return NewNewsItem(header);
}

// Subject and body from the pair of texts about the player, the team and the league (each may
// be missing), then posted with the ids of the three in their slots.
void PostPlayerNews(CMessage* message, qint32 playerId, const CPlayer* player, const CTeam* team, const CLeague* league,
                    int subjectText, int bodyText) {
  message->AddPlayerLink(playerId);
  if (team) message->AddTeamLink(team->id);
  if (league) message->AddLeagueLink(league->id);
  const CPerson* person = player;
  message->SetSubject(CTextLibrary::GetText(subjectText, person, kTextPerson, team, kTextTeam, league, kTextLeague));
  message->SetBody(CTextLibrary::GetText(bodyText, person, kTextPerson, team, kTextTeam, league, kTextLeague));
  PostNewsMessage(message, false);
}

// The retirement items name the player by the id he had before he moved to the retired list.
void PostRetirementPair(CPlayer* player, CTeam* team, CLeague* league, int subjectText, int bodyText) {
  if (!player || !team) return;
  PostPlayerNews(NewLeagueNews(NewsCategory::kContracts, NewsType::kMinor, NewsSubject::kOther), player->activeId,
                 player, team, league, subjectText, bodyText);
}
}  // namespace

void PostRetiredToStaffNews(CPlayer* player, CTeam* team, CLeague* league) {
  PostRetirementPair(player, team, league, NewsTemplate::kRetiredToStaffSubject, NewsTemplate::kRetiredToStaffBody);
}

void PostRetirementNews(CPlayer* player, CTeam* team, CLeague* league) {
  PostRetirementPair(player, team, league, NewsTemplate::kRetirementSubject, NewsTemplate::kRetirementBody);
}

void PostLocalTvDealNews(CLeague* league, CTeam* team) {
  if (!team) return;
  CMessage* message = NewLeagueNews(NewsCategory::kGeneral, NewsType::kRegular, NewsSubject::kTeam);
  message->AddTeamLink(team->id);
  if (league) message->AddLeagueLink(league->id);
  message->SetSubject(CTextLibrary::GetText(NewsTemplate::kLocalTvDealSubject, league, kTextLeague, team, kTextTeam));
  message->SetBody(CTextLibrary::GetText(NewsTemplate::kLocalTvDealBody, league, kTextLeague, team, kTextTeam));
  PostNewsMessage(message, false);
}

void PostRightsRenouncedNews(CPlayer* player, CTeam* team) {
  if (!player || !team) return;
  PostPlayerNews(NewLeagueNews(NewsCategory::kContracts, NewsType::kRegular, NewsSubject::kOther), player->id, player,
                 team, GetLeagueByIndex(team->league), NewsTemplate::kRightsRenouncedSubject,
                 NewsTemplate::kRightsRenouncedBody);
}
