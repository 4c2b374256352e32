#include "news/newsservices.h"

#include "news/allstarnews.h"
#include "news/draftnews.h"
#include "news/leagueannouncements.h"
#include "news/leagueseasonnews.h"
#include "news/managernotices.h"
#include "news/playersofthemonthnews.h"
#include "news/staffnews.h"
#include "news/teamdaynews.h"
#include "news/tournamentnews.h"
#include "world/leagues/allstars.h"
#include "world/leagues/draft.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/leaguenews.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

void ConnectNewsToWorld() {
  SetPlayersOfTheMonthNewsPoster(&PostPlayersOfTheMonthNews);
  SetAwardWinnerNewsPoster(&PostAwardWinnerNews);
  SetSalaryCapExpandedPoster(&PostSalaryCapExpandedMessage);
  SetPlacedOnWaiversPoster(&PostPlacedOnWaiversNews);
  SetWaiverClaimPoster(&PostWaiverClaimNews);
  SetMoneyPoolNewsPoster(&PostMoneyPoolNews);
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
