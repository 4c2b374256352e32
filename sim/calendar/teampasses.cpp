// The day advance's passes over the teams: when each team job runs.
#include "sim/calendar/teampasses.h"

#include <QHash>
#include <QList>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <vector>

#include "news/leagueannouncements.h"
#include "news/teamdaynews.h"
#include "sim/calendar/development.h"
#include "sim/sim.h"
#include "world/gm/dailyteamjobs.h"
#include "world/gm/rosterlegality.h"
#include "world/gm/salarymemo.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/leagueteams.h"
#include "world/leagues/seasongamedates.h"
#include "world/lookups/worldlookups.h"
#include "world/order/playerorder.h"
#include "world/players/clubgames.h"
#include "world/players/player.h"
#include "world/players/rightsindex.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/hiringchain.h"
#include "world/teams/openofferindex.h"
#include "world/teams/staffindex.h"
#include "world/teams/team.h"

namespace {

// Areas of CTeam::IsAreaHandledByAi.

constexpr double kJuniorSendDownMaxAbility = 6.5;
constexpr int kJuniorSendDownMaxAge = 19;
constexpr int kOfferOutLevel = 98;  // a signing need with an offer out carries +98
constexpr int kBuyOutYears = 5;

// The month, day and month length of a date, split once for the date asked about last: the team
// jobs ask about today's again and again, and QDate splits its day number at every question.
struct DateParts {
  qint64 julianDay = QDate().toJulianDay();  // an invalid date's parts are 0
  int month = 0;
  int day = 0;
  int daysInMonth = 0;
};

const DateParts& PartsOf(const QDate& date) {
  static DateParts parts;
  const qint64 julianDay = date.toJulianDay();
  if (julianDay != parts.julianDay) parts = {julianDay, date.month(), date.day(), date.daysInMonth()};
  return parts;
}

int MonthOf(const QDate& date) { return PartsOf(date).month; }
int DayOf(const QDate& date) { return PartsOf(date).day; }

bool IsOn(const QDate& date, int month, int day) {
  const DateParts& parts = PartsOf(date);
  return parts.month == month && parts.day == day;
}

bool IsTopLeague(const CLeague& league) { return std::abs(league.prestige - 1.0) < 1e-9; }

void ShowProgress(int league) {
  if (g_CSim) g_CSim->UpdateProgress(league, false, false, false);
}

// The team of the human manager who has the turn; null when nobody has it.
const CTeam* CurrentManagerTeam() {
  if (g_CurrentManager == kNoManager) return nullptr;
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  return manager ? GetTeamByIndex(manager->team) : nullptr;
}

// The roster date of the rules: the date kept after the offer-sheet date.
QDate RosterDate(const CLeagueRules& rules) { return rules.extraDate2; }

// The schedule's latest game of any kind; null date without games.
QDate LastScheduledGameDate(const CLeague& league) { return SeasonGameDatesOf(league).lastScheduled; }

// What the second pass's team jobs read of their league's schedule and calendar, worked out at the
// league's first team: no team job moves a league's games, events or playoffs.
struct LeagueDayFacts {
  QDate firstRegularSeasonGame;
  QDate lastRegularSeasonGame;
  QDate lastScheduledGame;
  QDate seasonEnd;
  QDate extensionWindowStart;  // the same for every team of the league
  bool regularSeasonStartsToday = false;
  bool preseasonStartsTomorrow = false;
  bool protectionListsToday = false;
};

class LeagueDayFactsCache {
 public:
  const LeagueDayFacts& Of(const CLeague& league, const CTeam& team, const QDate& today) {
    auto found = facts_.find(&league);
    if (found != facts_.end()) return *found;
    LeagueDayFacts facts;
    facts.preseasonStartsTomorrow = HasLeagueEventToday(kEventPreseasonStart, league.id, true);
    // The teams of a league that is not played read nothing else.
    if (!league.isPlayable) return *facts_.insert(&league, facts);
    facts.firstRegularSeasonGame = league.GetFirstRegularSeasonGameDate();
    facts.lastRegularSeasonGame = league.GetLastRegularSeasonGameDate();
    facts.lastScheduledGame = LastScheduledGameDate(league);
    facts.seasonEnd = league.GetSeasonEndDate();
    facts.extensionWindowStart = team.GetExtensionWindowStart();
    facts.regularSeasonStartsToday = HasLeagueEventToday(kEventRegularSeasonStart, league.id);
    const CLeagueEvent* lists = FindLastLeagueEvent(kEventProtectionLists, league.id);
    facts.protectionListsToday = lists && !lists->isDeleted && lists->date == today;
    return *facts_.insert(&league, facts);
  }

 private:
  QHash<const CLeague*, LeagueDayFacts> facts_;
};

// Player development runs in season: the option is on and, in a historical game, the game
// uses its own development engine.
bool DevelopmentRuns() {
  if (!g_WorldState || !g_WorldState->DevelopmentEnabled) return false;
  return g_WorldState->GameMode != 2 || g_WorldState->HistoricalDevelopment == 1;
}

// The monthly development step runs: a modern or fictional world with the option on, or a
// historical world with its own development.
bool MonthlyDevelopmentRuns() {
  if (!g_WorldState) return false;
  if (g_WorldState->GameMode == kHistoricalWorld) return g_WorldState->HistoricalDevelopment == 1;
  return g_WorldState->DevelopmentEnabled;
}

template <typename Line>
void CountGames(const QList<Line*>& lines, int league, int season, int& seasonGames, int& careerGames) {
  for (const Line* line : lines) {
    if (!line || line->league != league) continue;
    careerGames += line->gamesPlayed;
    if (line->season == season) seasonGames += line->gamesPlayed;
  }
}

// A computer team sends a young player who is not good enough down to his junior team before
// his next game would use up the league's junior games.
void RunJuniorSendDowns(CTeam& team, CLeague& league, const CLeagueRules* rules) {
  if (!rules || rules->juniorGamesLimit == 0 || !IsTopLeague(league) || team.IsHumanControlled()) return;
  const int limit = rules->juniorGamesLimit;
  const int season = g_WorldState ? g_WorldState->Season : 0;
  // A send-down changes the roster: the walk goes over a copy.
  const QList<CPlayer*> roster = team.franchiseRoster;
  for (CPlayer* player : roster) {
    if (!player || player->retired || player->franchiseTeamId != team.id) continue;
    if (player->GetAge() > kJuniorSendDownMaxAge) continue;
    if (player->GetEstimatedAbility(&team, &league) > kJuniorSendDownMaxAbility || player->IsJuniorAgeEligible())
      continue;
    int seasonGames = 0;
    int careerGames = 0;
    if (player->IsSkater())
      CountGames(player->skaterSeasonLines, league.id, season, seasonGames, careerGames);
    else
      CountGames(player->goalieSeasonLines, league.id, season, seasonGames, careerGames);
    if (!IsJuniorSendDownDue(seasonGames, careerGames, limit)) continue;
    NotifyKiJob(KiJob::SendDownToJuniorTeam, team);
    if (player->SendDownToJuniorTeam(&team)) team.rosterCheckPending = true;
  }
}

// The human manager's contract notices and a human team's stalled offers.
void RunHumanContractJobs(CTeam& team, const QDate& today) {
  if (!team.humanControlled) return;
  const CLeague* top = GetTopFullLeague();
  if (!top) return;
  if (IsOn(today, 7, 31) || HasLeagueEventToday(kEventPreseasonStart, top->id) ||
      HasLeagueEventToday(kEventRegularSeasonStart, top->id) || top->GetLastRegularSeasonGameDate() == today) {
    NotifyKiJob(KiJob::RenewExpiringPlayerOffers, team);
    team.RenewExpiringPlayerOffers();
  }
  if (DayOf(today) == 10 || DayOf(today) == 25) {
    NotifyKiJob(KiJob::RenewRejectedFreeAgentOffers, team);
    team.RenewRejectedFreeAgentOffers();
  }
}

// Every signing need has an offer out (or the table is empty of open needs).
bool EveryNeedHasAnOfferOut(const CTeam& team) {
  const int rows = std::min<int>(team.signingNeedsCount, team.signingNeeds.size() / kSigningNeedFields);
  for (int row = 0; row < rows; ++row)
    if (team.signingNeeds.at(row * kSigningNeedFields + 1) < kOfferOutLevel) return false;
  return true;
}

// The computer's off-season signing run of a professional team.
void RunOffseasonSignings(CTeam& team, const CLeague& league, const QDate& today) {
  if (league.seasonPhase != kPhaseOffseason || MonthOf(today) <= 6 || league.juniorType != -1) return;
  if (team.HasParentTeam() && IsOn(today, 7, 7)) {
    NotifyKiJob(KiJob::FillRoster, team);
    team.KiFillRoster(false);
  }
  if (team.HasOpenContractOffers()) {
    NotifyKiJob(KiJob::CheckOfferAnswers, team);
    team.KiCheckOfferAnswers();
    return;
  }
  if (team.signingNeedsCount == 0 || team.signingNeeds.size() < kSigningNeedFields) return;
  if (EveryNeedHasAnOfferOut(team)) {
    // Offers are out for every need: look for any skater instead.
    team.signingNeeds = {-1, 2};
    team.signingNeedsCount = 1;
  }
  NotifyKiJob(KiJob::SignFreeAgents, team);
  team.KiSignFreeAgents();
}

// The contract jobs of a team whose transactions the computer handles.
void RunComputerContractJobs(CTeam& team, const CLeague& league, const CLeagueRules* rules, const QDate& today,
                             const LeagueDayFacts& facts, bool aiTransactions) {
  if (!aiTransactions) return;
  if (rules && rules->waiverCounter > 0 &&
      (league.seasonPhase == kPhaseRegularSeason || league.seasonPhase == kPhasePlayoffs)) {
    NotifyKiJob(KiJob::ClaimWaivers, team);
    team.KiClaimWaivers();
  }
  if (facts.lastRegularSeasonGame == today) {
    NotifyKiJob(KiJob::BuildExpiringContractsList, team);
    team.BuildExpiringContractsList();
  }
  const QDate& seasonEnd = facts.seasonEnd;
  if (seasonEnd.isValid() && IsExtensionAttemptDay(today, facts.extensionWindowStart, league, rules) &&
      RandUnit() < ExtensionAttemptChance(today.daysTo(seasonEnd))) {
    NotifyKiJob(KiJob::TryExtension, team);
    team.KiTryExtension();
  }
  RunOffseasonSignings(team, league, today);
}

void RunCallUps(CTeam& team, const CLeague& league, const QDate& today) {
  if (team.HasParentTeam() || !team.IsAreaHandledByAi(kTransactionsArea)) return;
  if (league.seasonPhase == kPhaseRegularSeason && DevelopmentRuns()) {
    if (DayOf(today) == 3) {
      NotifyKiJob(KiJob::CallUpPlayers, team);
      team.KiCallUpPlayers();
    } else if (DayOf(today) == 21) {
      NotifyKiJob(KiJob::SendDownToSecondFarmTeam, team);
      team.KiSendDownToSecondFarmTeam();
    }
  }
  if ((MonthOf(today) == 7 || MonthOf(today) == 8) && (DayOf(today) == 10 || DayOf(today) == 25)) {
    NotifyKiJob(KiJob::CallUpPlayers, team);
    team.KiCallUpPlayers();
  }
}

// The league's expansion draft dated on `date`; null when none.
CDraft* ExpansionDraftOn(const CLeague& league, const QDate& date) {
  for (CDraft* draft : g_DraftList)
    if (draft && draft->isExpansionDraft && draft->expansionLeagueId == league.id && draft->date == date) return draft;
  return nullptr;
}

void RunProtectionList(CTeam& team, const CLeague& league, const QDate& today, const CTeam* managerTeam,
                       const LeagueDayFacts& facts) {
  if (&team == managerTeam || team.humanControlled || !facts.protectionListsToday) return;
  if (CDraft* draft = ExpansionDraftOn(league, today.addDays(1))) {
    NotifyKiJob(KiJob::SetProtectionList, team);
    team.KiSetProtectionList(draft, false);
  }
}

// A whole number 0..99 from a uniform draw.
int DrawPercent() { return RandIndex(100); }

void RunDrafteeSignings(CTeam& team, const CLeague& league, const QDate& today) {
  if (team.drafteesToSign.isEmpty() || !team.IsAreaHandledByAi(kTransactionsArea)) return;
  const bool professional = league.juniorType == -1;
  if (professional && (MonthOf(today) == 6 || (MonthOf(today) == 7 && DayOf(today) <= 14))) return;
  if (!team.HasOpenContractOffers()) {
    const int r = DrawPercent();
    if (professional || r <= 74) {
      NotifyKiJob(KiJob::SignRightsPlayers, team);
      team.KiSignRightsPlayers();
    }
  }
  if (MonthOf(today) == 8 && !professional && DrawPercent() < 75) {
    NotifyKiJob(KiJob::SignUndraftedPlayers, team);
    team.KiSignUndraftedPlayers();
  }
}

void RunDatedUpkeep(CTeam& team, const CLeagueRules* rules, const QDate& today, const LeagueDayFacts& facts) {
  if (IsOn(today, 6, 30)) {
    NotifyKiJob(KiJob::UpdateAverageAttendance, team);
    team.UpdateAverageAttendance();
  }
  const QDate& seasonEnd = facts.seasonEnd;
  if (seasonEnd.isValid() && seasonEnd.addDays(7) == today) {
    NotifyKiJob(KiJob::OwnerSeasonReview, team);
    team.KiOwnerSeasonReview();
  }
  if (team.humanControlled) return;
  const qint64 daysToFirstGame = today.daysTo(facts.firstRegularSeasonGame);
  if (rules && rules->salaryCap > 0 && (daysToFirstGame == 20 || daysToFirstGame == 13 || daysToFirstGame == 6))
    team.rosterCheckPending = true;
  if (daysToFirstGame == 7) {
    NotifyKiJob(KiJob::AssignGoalieRoles, team);
    team.KiAssignGoalieRoles();
    NotifyKiJob(KiJob::AssignSupplementaryRoles, team);
    team.KiAssignSupplementaryRoles();
  }
}

// A computer-run cap team of a professional league with restricted free agents moves up its
// strong farm players, recounts its roster and signs the rights players worth keeping.
void RunCapTeamPromotions(CTeam& team, const CLeague& league, const CLeagueRules* rules) {
  if (league.juniorType != kProfessionalLeague || !rules || rules->salaryCap <= 0 || !rules->restrictedFreeAgents ||
      !team.IsAreaHandledByAi(kTransactionsArea))
    return;
  NotifyKiJob(KiJob::PromoteFarmPlayers, team);
  team.KiPromoteFarmPlayers();
  team.UpdateRosterCounts(true);
  NotifyKiJob(KiJob::SignCapRightsPlayers, team);
  team.KiSignCapRightsPlayers();
}

// Steps of the second pass for a team of a playable league.
void RunPlayableLeagueJobs(CTeam& team, CLeague& league, const CLeagueRules* rules, const QDate& today,
                           const LeagueDayFacts& facts) {
  const CTeam* managerTeam = CurrentManagerTeam();
  RunJuniorSendDowns(team, league, rules);

  if (!league.schedule.isEmpty() && league.schedule.first() && league.schedule.first()->date == today)
    team.signingCandidates.clear();

  if (rules && rules->salaryCap > 0 && league.seasonPhase == kPhaseRegularSeason) {
    NotifyKiJob(KiJob::AccrueSalaryCap, team);
    team.AccrueSalaryCap();
  }

  if (team.rosterMovesPending) {
    NotifyKiJob(KiJob::ResolveRosterMoves, team);
    team.KiResolveRosterMoves(false);
    team.rosterMovesPending = false;
  }

  if (&team == managerTeam && team.IsAreaHandledByAi(kScoutingArea) && IsOn(today, 9, 2)) {
    team.ClearScoutAssignments();
    NotifyKiJob(KiJob::AssignScouts, team);
    team.KiAssignScouts();
  }

  NotifyKiJob(KiJob::CountDownRecentTrades, team);
  team.CountDownRecentTrades();

  if (PartsOf(today).day == PartsOf(today).daysInMonth) {  // the last day of the month
    NotifyKiJob(KiJob::CloseMonthAccounts, team);
    team.CloseMonthAccounts();
  }

  const bool aiTransactions = team.IsAreaHandledByAi(kTransactionsArea);
  if (!aiTransactions) {
    const QDate& windowStart = facts.extensionWindowStart;
    if (windowStart.isValid() && windowStart == today) team.extensionWindowNotice = true;
    if (rules && rules->offerSheetDeadline.isValid() && rules->offerSheetDeadline == today)
      team.offerSheetNotice = true;
  }

  if (team.IsAreaHandledByAi(kRosterMovesArea)) {
    const QDate rosterDate = rules ? RosterDate(*rules) : QDate();
    if ((rosterDate.isValid() && rosterDate.addDays(-2) == today) || facts.regularSeasonStartsToday)
      team.rosterCheckPending = true;
  }

  // Up to the contract jobs only flags are set, and the human jobs run for human teams only: a
  // computer team's answer still holds there.
  const bool humanTeam = team.humanControlled;
  RunHumanContractJobs(team, today);
  RunComputerContractJobs(team, league, rules, today, facts,
                          humanTeam ? team.IsAreaHandledByAi(kTransactionsArea) : aiTransactions);
  RunCapTeamPromotions(team, league, rules);

  if (league.seasonPhase != kPhaseOffseason) {
    const QDate& lastGame = facts.lastScheduledGame;
    if (lastGame.isValid() && lastGame > today) {
      NotifyKiJob(KiJob::RollDailyInjury, team);
      team.KiRollDailyInjury();
    }
  }

  RunCallUps(team, league, today);
  RunProtectionList(team, league, today, managerTeam, facts);

  if (rules && rules->trading && team.IsAreaHandledByAi(kTransactionsArea) && team.IsAreaHandledByAi(kTradesArea) &&
      (IsOn(today, 7, 2) || RandUnit() < 0.05)) {
    NotifyKiJob(KiJob::UpdateTradingBlock, team);
    team.KiUpdateTradingBlock();
  }

  RunDrafteeSignings(team, league, today);
  RunDatedUpkeep(team, rules, today, facts);
}

// The team's staff member of the role; null when none.
CPersonal* FirstStaffOfRole(const CTeam& team, int role) {
  for (CPersonal* staff : g_PersonalList)
    if (staff && staff->team == team.id && staff->role == role) return staff;
  return nullptr;
}

// A human team's half-yearly ranking of its league's draft prospects, by its best scout or,
// without a scout, its assistant coach.
void RunProspectRanking(CTeam& team, const CLeague& league, const QDate& today) {
  if (!g_WorldState || g_WorldState->GameMode == kHistoricalWorld || !team.humanControlled) return;
  if (!IsOn(today, 1, 1) && !IsOn(today, 6, 1)) return;
  CDraft* draft = GetDraftByIndex(league.draftIndex);
  if (!draft) return;
  CPersonal* scout = GetPersonalByIndex(team.GetBestScoutIndex(0));
  if (!scout) scout = FirstStaffOfRole(team, kRoleAssistantCoach);
  if (!scout) return;
  QList<CPlayer*> prospects;
  for (CPlayer* player : draft->prospects)
    if (player && !player->retired) prospects.append(player);
  std::stable_sort(prospects.begin(), prospects.end(), SortPlayersByPotentialDesc);
  if (prospects.size() > draft->picksPerRound) prospects = prospects.mid(0, draft->picksPerRound);
  if (prospects.isEmpty()) return;
  NotifyKiJob(KiJob::ProspectRanking, team);
  PostProspectRankingNews(&team, scout, draft->id, prospects);
}

// Captains are chosen, or their empty places pointed out, on the day before the preseason.
void RunCaptainJobs(CTeam& team, const LeagueDayFacts& facts) {
  if (!facts.preseasonStartsTomorrow) return;
  if (team.IsAreaHandledByAi(kRosterMovesArea)) {
    NotifyKiJob(KiJob::ChooseCaptains, team);
    team.KiChooseCaptains(true, false);
  } else if (team.humanControlled && (team.captain == kNoPlayerSlot || team.alternateCaptain1 == kNoPlayerSlot ||
                                      team.alternateCaptain2 == kNoPlayerSlot)) {
    NotifyKiJob(KiJob::CaptainsReminder, team);
    PostCaptainsReminder(&team);
  }
}

// The players the team's monthly training covers: in a playable league those of its own and
// its parent teams' franchise rosters who play for it; otherwise every player who plays for it.
// The players of the teams that train every player they have (active teams of a league that is not
// played, or of none) by the team they play for, built in one walk of the player list. Players of
// a team id outside the team list are filed too, whatever it is.
using PlayersByTeam = QHash<qint32, QList<CPlayer*>>;
PlayersByTeam IndexPlayersByTeam() {
  PlayersByTeam index;
  const int teams = g_TeamList.size();
  std::vector<char> wanted(static_cast<size_t>(teams), 0);
  bool any = false;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (league && league->isPlayable) continue;
    any = true;
    if (team->id >= 0 && team->id < teams) wanted[static_cast<size_t>(team->id)] = 1;
  }
  if (!any) return index;
  for (CPlayer* player : g_PlayerList)
    if (player && player->team >= 0 && (player->team >= teams || wanted[static_cast<size_t>(player->team)]))
      index[player->team].append(player);
  return index;
}

QList<CPlayer*> MonthlyTrainingPlayers(const CTeam& team, bool playable, const PlayersByTeam& byTeam) {
  if (!playable) return byTeam.value(team.id);
  // The rosters of the team and of its parent teams as GetParentTeams lists them.
  QVarLengthArray<const QList<CPlayer*>*, 8> rosters;
  rosters.append(&team.franchiseRoster);
  for (const qint32 parentIndex : team.parentTeams)
    if (const CTeam* parent = GetTeamByIndex(parentIndex)) rosters.append(&parent->franchiseRoster);
  int most = 0;
  for (const QList<CPlayer*>* roster : rosters) most += roster->size();
  thread_local std::vector<CPlayer*> picked;
  picked.clear();
  picked.reserve(static_cast<size_t>(most));
  // Each player once: one taken at his own place in the player list is marked there, any other
  // is looked for among those picked so far.
  thread_local std::vector<quint32> marks;
  thread_local quint32 stamp = 0;
  const int listed = g_PlayerList.size();
  if (marks.size() < static_cast<size_t>(listed)) marks.resize(static_cast<size_t>(listed), 0);
  if (++stamp == 0) {
    std::fill(marks.begin(), marks.end(), 0);
    stamp = 1;
  }
  const auto taken = [&](CPlayer* player) {
    const qint32 at = player->id;
    if (at < 0 || at >= listed || g_PlayerList.at(at) != player)
      return std::find(picked.begin(), picked.end(), player) != picked.end();
    quint32& mark = marks[static_cast<size_t>(at)];
    if (mark == stamp) return true;
    mark = stamp;
    return false;
  };
  for (const QList<CPlayer*>* roster : rosters)
    for (CPlayer* player : *roster)
      if (player && player->team == team.id && !taken(player)) picked.push_back(player);
  // The list is taken at its length from a kept one of nulls in one copy and then written in
  // place, instead of growing by one append a player.
  thread_local QList<CPlayer*> nulls;
  const int count = static_cast<int>(picked.size());
  while (nulls.size() < count) nulls.append(nullptr);
  QList<CPlayer*> players = nulls.mid(0, count);
  std::copy(picked.begin(), picked.end(), players.begin());
  return players;
}

void RunMonthlyTraining(CTeam& team, const CLeague* league, const PlayersByTeam& byTeam) {
  const bool playable = league && league->isPlayable;
  if (playable && team.IsAreaHandledByAi(kTrainingArea)) {
    NotifyKiJob(KiJob::SetMonthlyTrainingFocus, team);
    team.KiSetMonthlyTrainingFocus();
  }
  const QList<CPlayer*> players = MonthlyTrainingPlayers(team, playable, byTeam);
  NotifyKiJob(KiJob::UpdateTrainingMultipliers, team);
  team.UpdateTrainingMultipliers(players);
  DevelopPlayersByTemplate(players, &team);
}

}  // namespace

double ExtensionAttemptChance(qint64 days) {
  if (days > 175) return 0.001;
  if (days > 150) return 0.005;
  if (days > 100) return 0.05;
  if (days > 75) return 0.1;
  if (days > 60) return 0.25;
  if (days > 30) return 0.5;
  if (days > 20) return 0.75;
  if (days > 15) return 0.85;
  if (days > 10) return 0.9;
  return 0.95;
}

bool IsExtensionAttemptDay(const QDate& today, const QDate& windowStart, const CLeague& league,
                           const CLeagueRules* rules) {
  if (!today.isValid() || league.seasonPhase == kPhasePlayoffs) return false;
  if (MonthOf(today) == 7 || MonthOf(today) == 8) return false;
  if (!windowStart.isValid() || windowStart > today) return false;
  if (rules && rules->restrictedFreeAgents && rules->offerSheetDeadline.isValid() && today >= rules->offerSheetDeadline)
    return false;
  return true;
}

bool IsJuniorSendDownDue(int seasonGames, int careerGames, int limit) {
  return limit > 0 && seasonGames + 1 == limit && careerGames <= 2 * limit;
}

int RunGeneralManagerHiringChain(CTeam& team, const std::function<CTeam*(CTeam&)>& hire) {
  int hires = 0;
  RunHiringChain(&team, [&](CTeam& next) {
    NotifyKiJob(KiJob::HireGeneralManager, next);
    ++hires;
    return hire(next);
  });
  return hires;
}

namespace {

// The post is offered to a manager who has no job yet: it waits for his answer.
bool AwaitsManagersAnswer(const CTeam& team) {
  if (!team.jobOffered) return false;
  for (const CPersonal* staff : qAsConst(g_PersonalList))
    if (staff && staff->humanManager && !staff->retired && staff->team == kNoIndex) return true;
  return false;
}

}  // namespace

void RunLeagueBuyOutPass() {
  const QDate today = WorldDate();
  if (!today.isValid()) return;
  for (CLeague* league : g_LeagueList) {
    if (!league || !league->isPlayable || !IsTopLeague(*league)) continue;
    const CLeagueRules* rules = RulesOf(league);
    if (!rules || rules->salaryCap <= 0) continue;
    QDate& buyOut = league->BuyOutDate();
    if (!buyOut.isValid()) continue;
    if (buyOut == today) {
      for (CTeam* team : g_TeamList) {
        if (!team || !team->active || team->league != league->id || team->humanControlled) continue;
        NotifyKiJob(KiJob::BuyOutContract, *team);
        team->KiBuyOutContract();
      }
      buyOut = QDate(buyOut.year() + kBuyOutYears, 7, 1);
    } else if (buyOut.addDays(-1) == today) {
      PostComplianceBuyoutAnnouncement(league);
    }
  }
}

void RunTeamFirstPass() {
  const QDate today = WorldDate();
  if (!today.isValid()) return;
  const bool monthEnd = today.day() == today.daysInMonth() && MonthlyDevelopmentRuns();
  const auto hire = [](CTeam& t) { return t.KiHireGeneralManager(true); };
  // A team of a league that is not played trains every player it has: one walk for all teams.
  const PlayersByTeam byTeam = monthEnd ? IndexPlayersByTeam() : PlayersByTeam();
  // The monthly training reads each team's staff.
  const StaffIndexScope teamStaff;
  // The Wednesday farm balancing reads each club's farm teams. Nothing in this pass moves a team to
  // another league or edits its parent slots or its active flag.
  const LeagueTeamsScope farmTeams;
  // Hiring can touch other teams but never adds to the list; the walk is by index all the same.
  for (int index = 0; index < g_TeamList.size(); ++index) {
    CTeam* team = g_TeamList.at(index);
    if (!team || !team->active) continue;
    ShowProgress(team->league);
    CLeague* league = GetLeagueByIndex(team->league);
    if (league && league->isPlayable) {
      if (team->generalManager == kNoIndex && !AwaitsManagersAnswer(*team)) {
        RunGeneralManagerHiringChain(*team, hire);
        InvalidateStaffIndex();
      }
      if (today.dayOfWeek() == Qt::Wednesday && league->seasonPhase != kPhaseOffseason &&
          (!team->IsHumanControlled() || team->IsAreaHandledByAi(kRosterMovesArea))) {
        NotifyKiJob(KiJob::BalanceFarmTeams, *team);
        team->KiBalanceFarmTeams();
      }
      if (team->IsHumanControlled()) {
        NotifyKiJob(KiJob::CollectScoutReports, *team);
        team->CollectScoutReports();
      }
    }
    if (monthEnd) RunMonthlyTraining(*team, league, byTeam);
  }
}

void RunTeamSecondPass() {
  const QDate today = WorldDate();
  if (!today.isValid()) return;
  const OpenOfferIndexScope openOffers;  // each team asks whether it has an offer out
  const RightsIndexScope rights;         // and cap teams look for the players whose rights they hold
  const LeagueEventIndexScope events;    // the leagues' calendar look-ups read their own events
  // The trading blocks read their league's standings; no team job moves a team to another league
  // or edits its farm links.
  const LeagueTeamsScope leagueTeams;
  // The facts and the cap accrual read each league's season dates; no team job touches a schedule.
  const SeasonGameDatesScope seasonDates;
  // The free-agent offers price the same players club after club; no games are played here.
  const CareerWalkMemo careerWalks;
  LeagueDayFactsCache leagueFacts;
  for (int index = 0; index < g_TeamList.size(); ++index) {
    CTeam* team = g_TeamList.at(index);
    if (!team || !team->active) continue;
    ShowProgress(team->league);
    CLeague* league = GetLeagueByIndex(team->league);
    if (!league) continue;
    const LeagueDayFacts& facts = leagueFacts.Of(*league, *team, today);
    if (league->isPlayable) RunPlayableLeagueJobs(*team, *league, RulesOf(league), today, facts);
    RunProspectRanking(*team, *league, today);
    RunCaptainJobs(*team, facts);
  }
}

void RunRosterCheckPass() {
  // The roster repairs read the teams of a league and farm teams; none moves a team.
  const LeagueTeamsScope leagueTeams;
  // The next games and the dress values read each club's games; no roster job adds or pairs a game.
  const ClubGamesScope clubGames;
  for (int index = 0; index < g_TeamList.size(); ++index) {
    CTeam* team = g_TeamList.at(index);
    if (!team || !team->active) continue;
    ShowProgress(team->league);
    team->todaysPayroll = 0;
    team->lowWaterMark = -999999999;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (!league || !league->isPlayable) continue;
    // Besides the checks asked for today, a club whose roster the day's moves took outside its
    // league's limits is repaired today.
    if (team->IsAreaHandledByAi(kRosterMovesArea) &&
        (team->rosterCheckPending || !CheckRosterLegality(*team).Legal())) {
      NotifyKiJob(KiJob::CheckRoster, *team);
      team->KiCheckRoster(true);
    }
    if (team->lineupRebuildPending && league->seasonPhase != kPhaseOffseason) {
      NotifyKiJob(KiJob::PrepareNextGame, *team);
      team->KiPrepareNextGame();
      team->lineupRebuildPending = false;
    }
    team->rosterCheckPending = false;
  }
}
