#include "news/newsservices.h"

#include "news/allstarnews.h"
#include "news/capreminder.h"
#include "news/contractnews.h"
#include "news/draftnews.h"
#include "news/gmnews.h"
#include "news/injurynews.h"
#include "news/leagueannouncements.h"
#include "news/leagueseasonnews.h"
#include "news/managernotices.h"
#include "news/playersofthemonthnews.h"
#include "news/rosternotices.h"
#include "news/scoutingnews.h"
#include "news/signingnews.h"
#include "news/staffnews.h"
#include "news/teamdaynews.h"
#include "news/textlibrary.h"
#include "news/tournamentnews.h"
#include "world/leagues/allstars.h"
#include "world/leagues/draft.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/leaguenews.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/replytexts.h"
#include "world/players/scoutingreport.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/staffnews.h"
#include "world/teams/offernews.h"
#include "world/teams/teamdaynews.h"

namespace {
// A player's reply template, filled from him, the offering team, its league and the offer.
QString PlayerReplyText(int category, const CPlayer* player, const CTeam* team, const CLeague* league,
                        const CContract* offer) {
  return CTextLibrary::GetText(category, static_cast<const CPerson*>(player), kTextPerson, team, kTextTeam, league,
                               kTextLeague, offer, kTextContract);
}

// A scouting-report sentence: the player, the second player when there is one, the report team
// and its league.
QString ScoutingReportText(int category, const CPlayer* player, const CPlayer* second, const CTeam* team,
                           const CLeague* league) {
  const CPerson* scouted = player;
  const CPerson* compared = second;
  if (!compared)
    return CTextLibrary::GetText(category, scouted, kTextPlayer, team, kTextTeam, league,
                                 league ? kTextLeague : kTextNone);
  return CTextLibrary::GetText(category, scouted, kTextPlayer, compared, kTextPlayer, team, kTextTeam, league,
                               league ? kTextLeague : kTextNone);
}
}  // namespace

void ConnectNewsToWorld() {
  SetPlayersOfTheMonthNewsPoster(&PostPlayersOfTheMonthNews);
  SetAwardWinnerNewsPoster(&PostAwardWinnerNews);
  SetSalaryCapExpandedPoster(&PostSalaryCapExpandedMessage);
  SetPlacedOnWaiversPoster(&PostPlacedOnWaiversNews);
  SetWaiverClaimPoster(&PostWaiverClaimNews);
  SetMoneyPoolNewsPoster(&PostMoneyPoolNews);
  SetReplyTextSource(&PlayerReplyText);
  SetScoutingTextSource(&ScoutingReportText);
  TournamentNewsPosters tournaments;
  tournaments.championship = &PostChampionshipNews;
  tournaments.playoffsStart = &PostPlayoffsStartNews;
  tournaments.playoffPreview = &PostPlayoffPreview;
  tournaments.tournamentHost = &PostTournamentHostNews;
  SetTournamentNewsPosters(tournaments);
  // The hall of fame announces per full league; the items themselves name no league.
  HallOfFameNewsPosters hallOfFame;
  hallOfFame.nominees = [](CLeague*) { PostHallOfFameNomineesNews(); };
  hallOfFame.induction = [](CPlayer* player, CLeague*) { PostHallOfFameInducteeNews(player); };
  SetHallOfFameNewsPosters(hallOfFame);
  DraftNewsPosters draft;
  draft.prospectRanking = &PostProspectRankingNews;
  draft.draftOrder = [](CLeague* league, int draftId, qint32 winner) { PostDraftOrderNews(draftId, league, winner); };
  draft.prospectPreview = [](CLeague* league, int draftId, const QList<CPlayer*>& players) {
    PostDraftPreviewNews(draftId, league, players);
  };
  draft.leagueInfo = [](CPersonal* manager, CLeague* league) {
    if (manager) PostLeagueInfoMessage(manager, GetTeamByIndex(manager->team), league);
  };
  SetDraftNewsPosters(draft);
  SetAllStarRostersNewsPoster(&PostAllStarRostersNews);
  SubscribeNewsToWorld();
}

void SubscribeNewsToWorld() {
  static bool subscribed = false;
  if (subscribed) return;
  subscribed = true;
  SubscribePlayerNews();
  SubscribeClubNews();
  SubscribeLeagueNews();
}
