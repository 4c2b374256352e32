#include "news/templatenews.h"

#include "news/newsitem.h"
#include "news/retirementnews.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
constexpr qint32 kGeneralCategory = 0;
constexpr qint32 kContractsCategory = 2;
constexpr qint32 kSubjectTeam = 0;
constexpr qint32 kSubjectOther = 5;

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
  PostPlayerNews(NewLeagueNews(kContractsCategory, 1, kSubjectOther), player->activeId, player, team, league,
                 subjectText, bodyText);
}
}  // namespace

void PostRetiredToStaffNews(CPlayer* player, CTeam* team, CLeague* league) {
  PostRetirementPair(player, team, league, 319, 320);
}

void PostRetirementNews(CPlayer* player, CTeam* team, CLeague* league) {
  PostRetirementPair(player, team, league, 58, 59);
}

void PostLocalTvDealNews(CLeague* league, CTeam* team) {
  if (!team) return;
  CMessage* message = NewLeagueNews(kGeneralCategory, 2, kSubjectTeam);
  message->AddTeamLink(team->id);
  if (league) message->AddLeagueLink(league->id);
  message->SetSubject(CTextLibrary::GetText(232, league, kTextLeague, team, kTextTeam));
  message->SetBody(CTextLibrary::GetText(233, league, kTextLeague, team, kTextTeam));
  PostNewsMessage(message, false);
}

void PostRightsRenouncedNews(CPlayer* player, CTeam* team) {
  if (!player || !team) return;
  PostPlayerNews(NewLeagueNews(kContractsCategory, 2, kSubjectOther), player->id, player, team,
                 GetLeagueByIndex(team->league), 222, 223);
}
