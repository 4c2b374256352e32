// The news of the leagues' life: awards, waivers, tournaments, drafts, all-stars and the hall of
// fame.
#include "news/allstarnews.h"
#include "news/draftnews.h"
#include "news/leagueseasonnews.h"
#include "news/newsservices.h"
#include "news/playersofthemonthnews.h"
#include "news/teamdaynews.h"
#include "news/templatenews.h"
#include "news/tournamentnews.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr double kWaiverNewsAbility = 6.8;    // estimated ability above which waivers make news
constexpr double kWaiverNewsPotential = 7.4;  // ... or else estimated potential above this

// The listed players, in order; an index outside the list is left out.
QList<CPlayer*> PlayersAt(const QList<qint32>& indexes) {
  QList<CPlayer*> players;
  players.reserve(indexes.size());
  for (qint32 index : indexes)
    if (CPlayer* player = GetPlayerByIndex(index)) players.append(player);
  return players;
}

int CountFullLeagues() {
  int count = 0;
  for (const CLeague* league : qAsConst(g_LeagueList))
    if (league && league->isFullLeague) ++count;
  return count;
}

void OnAwardWon(const AwardWon& e) {
  PostAwardWinnerNews(e.award, GetPlayerByIndex(e.player), GetTeamByIndex(e.team), GetLeagueByIndex(e.league),
                      GetPersonalByIndex(e.staff));
}

// Every human manager of one of the league's teams is told.
void OnSalaryCapExpanded(const SalaryCapExpanded& e) {
  for (CPersonal* manager : qAsConst(g_PersonalList)) {
    if (!manager || !manager->humanManager) continue;
    CTeam* team = GetTeamByIndex(manager->GetTeamIndex());
    if (team && team->league == e.league) PostSalaryCapExpandedMessage(team, manager);
  }
}

// Only a player his team rates well makes news.
void OnPlayerPlacedOnWaivers(const PlayerPlacedOnWaivers& e) {
  CPlayer* player = GetPlayerByIndex(e.player);
  if (!player) return;
  CTeam* team = GetTeamByIndex(e.team);
  CLeague* league = GetLeagueByIndex(e.league);
  if (player->GetEstimatedAbility(team, league) > kWaiverNewsAbility ||
      player->GetEstimatedPotential(team, league) > kWaiverNewsPotential)
    PostPlacedOnWaiversNews(player, team, league);
}

void OnWaiverClaimed(const WaiverClaimed& e) {
  PostWaiverClaimNews(GetPlayerByIndex(e.player), GetTeamByIndex(e.claimingTeam), GetLeagueByIndex(e.league),
                      GetTeamByIndex(e.formerTeam));
}

void OnSharedMoneyPoolChanged(const SharedMoneyPoolChanged& e) { PostMoneyPoolNews(GetLeagueByIndex(e.league)); }

void OnLocalTvDealRenewed(const LocalTvDealRenewed& e) {
  PostLocalTvDealNews(GetLeagueByIndex(e.league), GetTeamByIndex(e.team));
}

void OnChampionshipWon(const ChampionshipWon& e) {
  PostChampionshipNews(GetTournamentByIndex(e.tournament), e.score, GetTeamByIndex(e.champion), e.decidingGame);
}

// The start news, then the preview of the favourites.
void OnPlayoffsStarted(const PlayoffsStarted& e) {
  CLeague* league = GetLeagueByIndex(e.league);
  CTournament* tournament = GetTournamentByIndex(e.tournament);
  if (!league || !tournament) return;
  PostPlayoffsStartNews(league, tournament);
  PostPlayoffPreview(league, tournament);
}

// Filed once in each qualifying tournament's league.
void OnTournamentHostNamed(const TournamentHostNamed& e) {
  CTournament* tournament = GetTournamentByIndex(e.tournament);
  CTeam* host = GetTeamByIndex(e.host);
  if (!tournament || !host) return;
  for (qint32 index : qAsConst(tournament->qualifyingTournamentIds))
    if (const CTournament* qualifying = GetTournamentByIndex(index))
      PostTournamentHostNews(host, tournament, GetLeagueByIndex(qualifying->leagueId));
}

// Once in each league that shares the draft.
void OnDraftOrderSet(const DraftOrderSet& e) {
  for (qint32 index : e.leagues)
    if (CLeague* league = GetLeagueByIndex(index)) PostDraftOrderNews(e.draft, league, e.lotteryWinner);
}

void OnInitialDraftClassDrawn(const InitialDraftClassDrawn& e) {
  PostDraftPreviewNews(e.draft, GetLeagueByIndex(e.league), PlayersAt(e.topProspects));
}

void OnDraftProspectsRanked(const DraftProspectsRanked& e) {
  PostProspectRankingNews(GetTeamByIndex(e.team), GetPersonalByIndex(e.scout), e.draft, PlayersAt(e.ranking));
}

// The league briefing to the team's general manager.
void BriefGeneralManager(const CTeam& team) {
  CPersonal* manager = GetPersonalByIndex(team.GetGmIndex());
  if (manager) PostLeagueInfoMessage(manager, GetTeamByIndex(manager->team), GetLeagueByIndex(team.league));
}

// Every human-run team is briefed.
void OnInitialDraftConcluded(const InitialDraftConcluded&) {
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && team->active && team->humanControlled) BriefGeneralManager(*team);
}

// A human-run expansion team is briefed.
void OnExpansionTeamDrafted(const ExpansionTeamDrafted& e) {
  const CTeam* team = GetTeamByIndex(e.team);
  if (team && team->humanControlled) BriefGeneralManager(*team);
}

void OnPlayersOfTheMonthNamed(const PlayersOfTheMonthNamed& e) {
  CPlayer* skater = GetPlayerByIndex(e.skater);
  CPlayer* goalie = GetPlayerByIndex(e.goalie);
  if (!skater || !goalie) return;
  PostPlayersOfTheMonthNews(skater, goalie, GetTeamByIndex(e.skaterTeam), GetTeamByIndex(e.goalieTeam),
                            GetLeagueByIndex(e.league));
}

void OnAllStarRostersNamed(const AllStarRostersNamed& e) {
  if (CLeague* league = GetLeagueByIndex(e.league)) PostAllStarRostersNews(league);
}

// The announcement is filed once per full league; the items name no league.
void OnHallOfFameNomineesNamed(const HallOfFameNomineesNamed&) {
  for (int left = CountFullLeagues(); left > 0; --left) PostHallOfFameNomineesNews();
}

// An automatic induction is told once, a committee's once per full league.
void OnHallOfFameInducted(const HallOfFameInducted& e) {
  CPlayer* player = GetRetiredPlayerByIndex(e.retiredPlayer);
  if (!player) return;
  for (int left = e.byCommittee ? CountFullLeagues() : 1; left > 0; --left) PostHallOfFameInducteeNews(player);
}

template <class Event>
void Subscribe(void (*handler)(const Event&)) {
  SubscribeWorldEvent<Event>(WorldSubscriberRank::kNews, handler).Keep();
}

}  // namespace

void SubscribeLeagueNews() {
  Subscribe(&OnAwardWon);
  Subscribe(&OnSalaryCapExpanded);
  Subscribe(&OnPlayerPlacedOnWaivers);
  Subscribe(&OnWaiverClaimed);
  Subscribe(&OnSharedMoneyPoolChanged);
  Subscribe(&OnLocalTvDealRenewed);
  Subscribe(&OnChampionshipWon);
  Subscribe(&OnPlayoffsStarted);
  Subscribe(&OnTournamentHostNamed);
  Subscribe(&OnDraftOrderSet);
  Subscribe(&OnInitialDraftClassDrawn);
  Subscribe(&OnDraftProspectsRanked);
  Subscribe(&OnInitialDraftConcluded);
  Subscribe(&OnExpansionTeamDrafted);
  Subscribe(&OnPlayersOfTheMonthNamed);
  Subscribe(&OnAllStarRostersNamed);
  Subscribe(&OnHallOfFameNomineesNamed);
  Subscribe(&OnHallOfFameInducted);
}
