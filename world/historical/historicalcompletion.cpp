// The historical world of the chosen season completed for play: players' ratings and contracts,
// staff, the open game, calendar, jersey numbers, the initial draft and the awards.
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "world/helper/worldsetup.h"
#include "world/historical/historicalworld.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/fictionalworld.h"
#include "world/leagues/historicalplayers.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/moodevent.h"
#include "world/records/names.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/addstaff.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"
#include "world/texts/textlibrary.h"

namespace {

// Looks the text up in the "StartHistoricalDialog" context, so a changed literal here no longer
// finds its translation there.
QString Tr(const char* text) { return QCoreApplication::translate("StartHistoricalDialog", text); }

constexpr int kScoutsPerTeam = 4;
constexpr int kFreeStaffRounds = 20;  // free general managers, head coaches and assistant coaches
constexpr int kFreeScouts = 30;
// The nation index of a person who has no nation yet; it is tested for players, states and leagues
// alike.
constexpr int kNoNation = 9999;
// Days from the world date to the first regular-season game. It must stay above the 14 days of the
// pre-season event, or that event would lie before the world date.
constexpr int kFirstGameLeadDays = 17;

enum Event {
  kDraftEvent = 2,
  kTradingDeadlineEvent = 5,
  kInitialDraftEvent = 9,
  kOfferSheetsEvent = 10,
  kPreseasonStartEvent = 12,
  kRegularSeasonStartEvent = 14,
  kPlayoffsEvent = 17,
  kPrePlayoffsEvent = 18,
  kFreeAgentsFileEvent = 25,
};

int RandomBelow(int n) { return std::min(n - 1, static_cast<int>(std::trunc(RandUnit() * n))); }

// The quality level 1..10 of a player of league `league` (-1 without a team).
int QualityLevel(int league) {
  // One draw runs through rising limits. Outside league 0 the levels 1 to 4 take a tenth each and
  // level 5 two tenths; in league 0 levels 1 to 3 do not occur, and 4 and 5 take three tenths
  // each. A draw of 0.25 thus means level 3 outside league 0 and level 4 in it. From 0.6 upward
  // both cases share the same limits.
  const double r = RandUnit();
  if (league != 0) {
    if (r < 0.1) return 1;
    if (r < 0.2) return 2;
    if (r < 0.3) return 3;
    if (r < 0.4) return 4;
  } else if (r < 0.3) {
    return 4;
  }
  if (r < 0.6) return 5;
  if (r < 0.75) return 6;
  if (r < 0.85) return 7;
  if (r < 0.9) return 8;
  if (r < 0.95) return 9;
  return 10;
}

// A nation drawn by name from the weighted table; the first nation when none of them exists.
int DrawNation(const std::initializer_list<std::pair<const char*, double>>& table) {
  // Shares are taken off one draw until it is used up: 0.55 less Canada's 0.4 leaves 0.15, and
  // less 0.2 falls below 0, so the United States is chosen. If the chosen name is not in the
  // nation list, the draw stays at or below 0 and the next name that exists is taken.
  double r = RandUnit();
  for (const auto& [name, share] : table) {
    r -= share;
    if (r <= 0.0) {
      const int nation = GetNationIndexByName(QLatin1String(name));
      if (nation >= 0) return nation;
    }
  }
  // Reached when no name from the drawn one onward exists, or when rounding leaves a rest above 0
  // after the last share.
  const int fallback = GetNationIndexByName(QLatin1String(table.begin()->first));
  return fallback >= 0 ? fallback : 0;
}
int DrawPlayerNation() {
  return DrawNation({{"Canada", 0.4},
                     {"The United States", 0.2},
                     {"Russia", 0.15},
                     {"Sweden", 0.1},
                     {"Finland", 0.05},
                     {"Germany", 0.1}});
}

// A random city of a random state of the nation; the birth city stays without a state.
void SetBirthCityInNation(CPerson& person) {
  // A nation for which no state or no populated city is found leaves the birth city as it was.
  const int state = GetRandomState(person.GetNationIndex());
  if (state < 0) return;
  const int city = GetRandomCityOfState(state);
  if (city >= 0) person.SetBirthCity(city);
}

const CLeague* LeagueOfTeam(const CTeam* team) { return team ? GetLeagueByIndex(team->league) : nullptr; }

// Keeps a nation that is already set, so the call in step 12 does not redraw what step 2 gave.
// Otherwise the home nation of the player's league counts, and the weighted draw serves players
// without a league or with a league that has no home nation.
void GiveNationality(CPlayer& player) {
  if (player.GetNationIndex() != kNoNation) return;
  const CLeague* league = LeagueOfTeam(GetTeamByIndex(player.team));
  const int nation = league ? league->GetHomeNationId() : kNoNation;
  player.SetNationality(static_cast<quint16>(nation != kNoNation ? nation : DrawPlayerNation()));
  SetBirthCityInNation(player);
}

// Step 1: rights, hand, position, ratings, draft record and injury proneness.
void GenerateAttributes(CPlayer& player, int season) {
  player.rights.clear();
  const CTeam* team = GetTeamByIndex(player.team);
  if (const CLeague* league = LeagueOfTeam(team)) player.SetRightsTeam(league->id, team->id);
  if (player.handedness == 0) player.handedness = 1;
  if (player.GetBestPosition() < 0 || player.GetBestPosition() > 5) {
    // A player without a usable best position gets a rating of 15 on a random wing, written at
    // twice the position number. A ratings list too short for that entry is left alone.
    const int wing = RandUnit() > 0.5 ? kPositionLeftWing : kPositionRightWing;
    if (player.positionRatings.size() > 2 * wing) player.positionRatings[2 * wing] = 15;
  }
  // Asked again, because the wing rating set above can change the answer.
  player.position = player.GetBestPosition();
  const int league = team ? team->league : kNoIndex;
  // Drawn even for a player with a template, who does not use it. Moving it into the else branch
  // would shift the random sequence for everyone after him.
  const int quality = QualityLevel(league);
  if (GetTemplateByIndex(player.archetype))
    player.ApplyTemplateDevelopment(true);
  else
    player.GenerateByQuality(league, quality, -1);
  player.InitAmateurStatus();
  player.CalcOverallRating(true);
  player.CalcAbility(true, false);
  player.CalcAbility(false, false);
  // Old contracts go here, and step 2 makes the franchise contracts once all players have their
  // ratings.
  player.contracts.clear();
  player.RemoveDraftRecord(season);
  SetInjuryPronenessByAge(player, false, true);
}

// Step 5: the team's missing staff, four scouts and an assistant coach, of its home nation.
void GenerateTeamStaff(CTeam& team) {
  for (qint32& charge : team.compensationSchedule) charge = 0;
  const CLeague* league = LeagueOfTeam(&team);
  const CCity* city = GetCityByIndex(team.city);
  const CState* state = city ? GetStateByIndex(city->stateIndex) : nullptr;
  // The nation is found through the team's city and its state. If either is missing, -1 leaves the
  // new staff with the nationality they were created with.
  const int nation = state && state->nationIndex != kNoNation ? state->nationIndex : -1;
  auto add = [&](qint32 role) {
    CPersonal* staff = AddFictionalStaff(role, team.id, league);
    if (nation >= 0) staff->SetNationality(static_cast<quint16>(nation));
  };
  // The first three posts are filled only when vacant, while the four scouts and the assistant
  // coach are added in any case, on top of staff the team already has.
  if (team.GetGmIndex() < 0) add(1);
  if (team.headCoach < 0) add(2);
  if (team.GetOwnerIndex() < 0) add(3);
  for (int i = 0; i < kScoutsPerTeam; ++i) add(4);
  add(5);
}

void MoveIntoYear(QDate& date, int year) {
  if (date.isValid()) date = QDate(year, date.month(), date.day());
}

// Step 13: the league's events of the season.
void CreateLeagueEvents(CLeague& league, int season) {
  CLeagueRules* rules = GetRulesByIndex(league.rulesIndex);
  if (!league.schedule.isEmpty()) {
    // With a first game on 10 October the pre-season event falls on 26 September and the world
    // date becomes 23 September. Leagues are handled in list order, so the last one with a
    // schedule decides the world date.
    const QDate first = league.GetFirstRegularSeasonGameDate();
    AddLeagueEvent(first, kRegularSeasonStartEvent, league.id);
    AddLeagueEvent(first.addDays(-14), kPreseasonStartEvent, league.id);
    if (g_WorldState) g_WorldState->Date = first.addDays(-kFirstGameLeadDays);
  }
  if (rules && rules->tradingDeadline.isValid()) {
    // The deadline lies in the second calendar year of the season: for season 1974 it keeps its
    // day and month and moves to 1975. The rules object itself is changed, not a copy.
    MoveIntoYear(rules->tradingDeadline, season + 1);
    AddLeagueEvent(rules->tradingDeadline, kTradingDeadlineEvent, league.id);
  }
  if (rules && rules->HasPlayoffs()) {
    if (const CTournament* playoffs = league.GetPlayoffTournament(false))
      AddLeagueEvent(playoffs->startDate, kPlayoffsEvent, league.id, &playoffs->name);
    if (const CTournament* preRound = league.GetPlayoffTournament(true))
      AddLeagueEvent(preRound->startDate, kPrePlayoffsEvent, league.id, &preRound->name);
  }
  AddLeagueEvent(league.seasonDate, kFreeAgentsFileEvent, league.id);
  league.SetSeasonStartDate(league.seasonDate);
  // Must come before the offer-sheet event below, which reads the moved date.
  if (rules) MoveIntoYear(rules->offerSheetDeadline, season + 1);
  if (const CDraft* draft = GetDraftByIndex(league.draftIndex))
    AddLeagueEvent(draft->date, kDraftEvent, league.id, &draft->name);
  if (rules && rules->restrictedFreeAgents) AddLeagueEvent(rules->offerSheetDeadline, kOfferSheetsEvent, league.id);
}

// Step 16: every player released and an initial draft of the first league on the world date.
void HoldInitialDraft() {
  // Rosters, contracts and rights are emptied before the draft is built, so no player is still
  // tied to a team when the draft class is generated.
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (CTeam* team = GetTeamByIndex(player->team)) team->ReleasePlayer(player, false);
    player->contracts.clear();
    player->rights.clear();
  }
  CLeague* first = g_LeagueList.value(0);
  const CLeagueRules* rules = RulesOf(first);
  if (!first || !rules) return;
  // An active roster of 20 gives 25 rounds; a contract maximum of 23 cuts them to 23, while a
  // maximum of 0 sets no limit. In a world with a single league ten more are added after that cut,
  // making 33.
  int rounds = rules->activeRoster + 5;
  if (rules->contractMaximum > 0) rounds = std::min(rounds, static_cast<int>(rules->contractMaximum));
  if (g_LeagueList.size() == 1) rounds += 10;
  auto* draft = new CDraft();
  // The id is the draft's place in g_DraftList, so it has to be read before the append.
  draft->id = g_DraftList.size();
  g_DraftList.append(draft);
  draft->name = Tr("Initial Draft");
  draft->rounds = static_cast<quint16>(rounds);
  draft->isInitialDraft = true;
  draft->serpentine = true;
  // Step 13 has already moved the world date to shortly before the first game, if a league had a
  // schedule, and the draft takes place on that day.
  draft->date = WorldDate();
  draft->expansionLeagueId = first->id;
  AddLeagueEvent(draft->date, kInitialDraftEvent, first->id, &draft->name);
  first->initialDraftIndex = draft->id;
  draft->SetDraftOrder(first, nullptr, nullptr);
  draft->GenerateDraftClass(first, nullptr, nullptr);
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team->active) continue;
    const qint32 budget = team->payrollBudget;
    // The factor depends on the old budget: 8,000,000 grows by a quarter to 10,000,000, while
    // 10,000,000 itself grows by 15 percent to 11,500,000.
    team->payrollBudget = static_cast<qint32>(budget * (budget < 10000000 ? 1.25 : 1.15));
  }
}

}  // namespace

// Takes the historical world already in the global lists and changes it in place. The order of the
// steps carries data: ratings exist before contracts, the staff of step 5 before their pay in step
// 7, the playoff dates of step 4 before the events of step 13, and the world date of step 13
// before the initial draft. The player, team, league and staff lists must not hold null entries,
// as most steps use them untested. Each reporting step closes its own progress or leaves that to
// the next one.
void CompleteHistoricalWorld(const HistoricalOptions& options, const FictionalProgress& progress) {
  const int season = options.season;
  const int players = g_PlayerList.size();

  // 1. "Generate Attributes".
  progress.Close();
  progress.Open(players);
  const QString attributesText = Tr("Generate Attributes");
  for (int j = 0; j < players; ++j) {
    progress.Update(j, attributesText);
    GenerateAttributes(*g_PlayerList.at(j), season);
  }

  // 2. "Create Contracts".
  progress.Close();
  progress.Open(players);
  const QString contractsText = Tr("Create Contracts");
  for (int i = 0; i < players; ++i) {
    progress.Update(i, contractsText);
    CPlayer& player = *g_PlayerList.at(i);
    // Players without a franchise get no contract here. Step 12 repeats the call once team and
    // franchise have been brought into line.
    if (player.franchiseTeamId >= 0) player.CreateFranchiseContract(true, 0, false, false, false);
    GiveNationality(player);
    player.RollReputation();
  }

  // 3. Minimum salaries of players away from their franchise.
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
    const CLeagueRules* rules = RulesOf(LeagueOfTeam(franchise));
    // Players on their franchise team are passed over, as are retired ones and those whose
    // franchise has no league rules.
    if (player->retired || !franchise || !rules || player->team == franchise->id) continue;
    CContract* contract = player->GetContract(false, false);
    // The current year alone decides, but all remaining years are then set: with a minimum of
    // 15,000, a current salary of 12,000 and three years left, each of the three becomes 15,000.
    if (!contract || player->GetCurrentSalary(0, false) >= rules->minimumSalary) continue;
    for (int y = 0; y < contract->GetYearsRemaining(); ++y)
      contract->SetSalary(y, CContract::kMajor, rules->minimumSalary);
  }

  // 4. Dates of the drafts and the playoffs; sudden death everywhere.
  for (CDraft* draft : qAsConst(g_DraftList))
    if (draft) draft->date = QDate(season, 7, 10);
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league->isFullLeague) continue;
    // With the last game on 5 April a pre-round starts on 8 April, and if it lasts 7 days the
    // playoffs follow on 15 April; without a pre-round they start on 8 April themselves. Step 13
    // copies these dates into the calendar.
    QDate start = league->GetLastRegularSeasonGameDate().addDays(3);
    if (CTournament* playoffs = league->GetPlayoffTournament(false)) {
      if (CTournament* preRound = league->GetPlayoffTournament(true)) {
        preRound->SetStartDate(start);
        start = start.addDays(preRound->GetDurationDays());
      }
      playoffs->SetStartDate(start);
    }
  }
  for (CLeagueRules* rules : qAsConst(g_RulesList)) {
    if (!rules) continue;
    rules->suddenDeath = true;
    rules->suddenDeathPlayoffs = true;
  }

  // 5. "Generate Team Staff", the free pool and the head coaches' training schedules.
  progress.Close();
  progress.Open(g_TeamList.size());
  const QString staffText = Tr("Generate Team Staff");
  for (int k = 0; k < g_TeamList.size(); ++k) {
    progress.Update(k, staffText);
    GenerateTeamStaff(*g_TeamList.at(k));
  }
  const CLeague* firstLeague = g_LeagueList.value(0);
  // Makes 60 people without a team, 20 for each of the three roles; the scouts follow separately.
  for (int i = 0; i < kFreeStaffRounds; ++i)
    for (const qint32 role : {1, 2, 5}) AddFictionalStaff(role, kNoIndex, firstLeague);
  for (int i = 0; i < kFreeScouts; ++i) AddFictionalStaff(4, kNoIndex, firstLeague);
  progress.Close();
  // Opened anew because the list has grown by the team staff and the free pool. Running after both
  // gives unemployed head coaches their training schedules too.
  progress.Open(g_PersonalList.size());
  for (int n = 0; n < g_PersonalList.size(); ++n) {
    progress.Update(n, staffText);
    CPersonal* staff = g_PersonalList.at(n);
    if (staff->role == 0 || staff->role == 2) staff->AddStandardTrainingSchedules();
  }
  progress.Close();

  // 6. The game's own open game object.
  ReplaceOpenGame(options.folderName);
  LinkPersonNames();
  if (g_MoodEventKindList.isEmpty()) BuildMoodEventKinds();
  if (const CPersonal* manager = g_PersonalList.value(g_CurrentManager)) g_SelectedTeam = manager->team;

  // 7. League status, draft picks, staff contracts.
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league->isFullLeague) continue;
    league->SetStatusValue(2);
    for (CTeam* team : qAsConst(g_TeamList))
      if (team->league == league->id) team->InitDraftPicks(true);
  }
  for (CPersonal* staff : qAsConst(g_PersonalList)) {
    if (const CTeam* team = GetTeamByIndex(staff->team)) {
      staff->salary = staff->CalcSalaryDemand(LeagueOfTeam(team));
      // RandomBelow(4) gives 0 to 3, so contracts run for 2 to 5 years.
      staff->contractYears = static_cast<quint16>(2 + RandomBelow(4));
      // The job history is a flat list with kJobHistoryFields values per post. The index reaches
      // the second value of the last post, which is kept equal to the salary just set; a history
      // without a full post is left alone.
      if (staff->jobHistory.size() >= kJobHistoryFields)
        staff->jobHistory[staff->jobHistory.size() - kJobHistoryFields + 1] = staff->salary;
    } else {
      staff->salary = 0;
      // Replaces the nationality that staff without a team were created with, and the birth city
      // is then drawn to match the new nation.
      staff->SetNationality(static_cast<quint16>(DrawNation({{"Canada", 0.6}, {"The United States", 0.4}})));
      if (const CNation* nation = GetNationByIndex(staff->GetNationIndex())) {
        const int city = nation->PickRandomCity(false);
        if (city >= 0) staff->SetBirthCity(city);
      }
    }
  }

  // 8. "Team KI": the season's money, budgets, training and captains; the franchise rosters.
  progress.Open(g_TeamList.size());
  // Puts the world at the start of the season year before the budgets are worked out: for season
  // 1974 the date is 1 July 1974 and the season ends on 30 June 1975. Step 13 moves the date on
  // when a league has a schedule.
  if (g_WorldState) g_WorldState->Date = QDate(season, 7, 1);
  const QDate seasonEnd(season + 1, 6, 30);
  if (CLeague* first = g_LeagueList.value(0)) first->seasonDate = seasonEnd;
  if (season >= 1972 && season <= 1978)
    if (CLeague* second = g_LeagueList.value(1)) second->seasonDate = seasonEnd;
  const QString kiText = Tr("Team KI");
  for (int t = 0; t < g_TeamList.size(); ++t) {
    progress.Update(t, kiText);
    CTeam* team = g_TeamList.at(t);
    const CLeague* league = LeagueOfTeam(team);
    if (league && league->isPlayable) {
      team->UpdatePayrollBudget();
      team->InitStaffBudget();
      team->SetDefaultBudgetMode();
      team->KiAssignTrainingFocus(false);
      team->KiChooseCaptains(false, false);
    }
    // Stands outside the league test, so teams of leagues that are not playable get their
    // franchise rosters as well.
    for (CPlayer* player : qAsConst(g_PlayerList))
      if (player->franchiseTeamId == team->id) team->AddToFranchiseRoster(player);
  }
  progress.Close();

  // 9. Playoff brackets that fit the leagues' team counts.
  for (CLeague* league : qAsConst(g_LeagueList)) {
    CTournament* playoffs = league->isFullLeague ? league->GetPlayoffTournament(false) : nullptr;
    if (!playoffs) continue;
    // Shortens a bracket that is too large for the league and leaves a smaller one as it is. Six
    // teams with a start in the round of sixteen fail the first test, meet the second and begin
    // with the semifinals. The tests treat a higher round value as an earlier round, and the
    // current round always moves together with the start round.
    const int teams = league->GetTeamCount(-1, -1);
    if (teams < 4 && playoffs->startRound >= kRoundSemifinals)
      playoffs->startRound = playoffs->currentRound = kRoundFinal;
    else if (teams < 8 && playoffs->startRound >= kRoundQuarterfinals)
      playoffs->startRound = playoffs->currentRound = kRoundSemifinals;
    else if (teams < 16 && playoffs->startRound >= kRoundOfSixteen)
      playoffs->startRound = playoffs->currentRound = kRoundQuarterfinals;
  }

  // 10. "Team History": no entry of the season or later.
  progress.Open(g_TeamList.size());
  const QString historyText = Tr("Team History");
  for (int t = 0; t < g_TeamList.size(); ++t) {
    progress.Update(t, historyText);
    QList<CTeamHistoryEntry*>& history = g_TeamList.at(t)->history;
    // Runs backward because takeAt shifts the later entries down. Null entries are removed along
    // with those of the season or later.
    for (int i = history.size() - 1; i >= 0; --i) {
      if (history.at(i) && history.at(i)->season < season) continue;
      delete history.takeAt(i);
    }
  }
  progress.Close();

  // 11. Program state.
  ClearScreenHistory();
  CTextLibrary::Destroy();
  CTextLibrary::CreateForGame();
  g_CurrentManager = static_cast<quint16>(g_PersonalList.size() - 1);
  if (g_CSettings) g_CSettings->SetLastGameName(options.folderName);
  if (g_WorldState) g_WorldState->NewGame = true;
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league->isFullLeague) league->CalculateAbilityLevels();

  // 12. Players with their franchise, nationality, reputation and type.
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (player->franchiseTeamId < 0) continue;
    // A player without a team joins his franchise. One on another team takes that team as his
    // franchise, unless IsParentTeam links the two. The contract is made afterwards, so it uses
    // the settled franchise.
    const CTeam* own = GetTeamByIndex(player->team);
    const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
    if (!own && franchise)
      player->team = franchise->id;
    else if (own && franchise && own != franchise && !own->IsParentTeam(franchise->id))
      player->franchiseTeamId = own->id;
    player->CreateFranchiseContract(true, 0, false, false, false);
  }
  // A separate pass, since the loop above leaves out players without a franchise and these values
  // are needed for them too.
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    GiveNationality(*player);
    player->RollReputation();
    player->DeterminePlayerType();
  }

  // 13. League events.
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league->isFullLeague && league->isPlayable) CreateLeagueEvents(*league, season);

  // 15. Jersey numbers (the preferred numbers are the players' own; step 14 has nothing to do).
  AssignWorldJerseyNumbers();
  for (CTeam* team : qAsConst(g_TeamList)) team->UpdatePlayerRoles();

  // 16. The initial draft.
  if (options.initialDraft) HoldInitialDraft();

  // 17. Awards.
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league->awards.isEmpty()) league->AddDefaultAwards();
}
