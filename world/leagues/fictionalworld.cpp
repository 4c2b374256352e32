/*
 * Builds a new world in two stages on shared global lists, where an object's id is its position in
 * its list. BuildPlannedLeagues turns a plan into leagues, rules, clubs, arenas, playoffs and
 * entry drafts; PopulateFictionalWorld then adds staff, players, picks and calendars, and
 * SettleFictionalWorld finishes numbers, payrolls, roles and player types. The stages pass data
 * only through the global lists and the world state, so their order matters. CreateWorldFromPlan
 * runs the whole chain from empty lists, setting the seed, date, geography, names and templates
 * before the first league.
 */
#include "world/leagues/fictionalworld.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/lookups/worldlookups.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/arena.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/moodevent.h"
#include "world/records/names.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/addstaff.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamlogo.h"
#include "world/teams/teamtypes.h"

namespace {

// These three numbers serve both as a planned level and as a position in the league list. The two
// uses agree only when the plan lists the main league first, the farm league second and the junior
// league third.
constexpr int kMainLeague = 0;
constexpr int kFarmLeague = 1;
constexpr int kJuniorLevel = 2;
constexpr int kCityAttempts = 2000;    // free-city draws before a club goes without a city
constexpr int kSmallCityAttempts = 9;  // the first draws leave out small cities
constexpr int kFreeStaffRounds = 10;   // free general managers, head coaches and assistants per league
constexpr int kFreeScouts = 20;
constexpr double kProspectShare = 0.25;     // of a league's clubs, rounded up, add an unsigned set of players
constexpr int kLastDraftMonthOfSeason = 9;  // a draft dated up to September falls in the next year
// Junior players stay with their clubs through the season they turn 20, as in major junior hockey,
// unless the plan gives the league its own oldest age. A year less sends teenagers to the
// professional rosters a season early, and the juniors a new world starts with then reach them as
// one cohort.
constexpr int kJuniorMaximumAge = 20;

QString Tr(const char* text) { return QCoreApplication::translate("FictionalWorld", text); }

// Returns false in every case, so a caller can store the reason and leave in one statement; a null
// `error` drops the reason.
bool Fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

// The rules a fictional league of the plan starts with.
void SetPlannedRules(CLeagueRules& rules, const PlannedLeague& plan, CLeague* league) {
  // A national league abroad plays by the open rules of a lower level: no cap and no waivers.
  const bool abroad = plan.level == kMainLeague && plan.money < 1.0;
  // The preset comes first because the assignments below replace some of its values; fields not
  // named here keep what the preset gave them. A national league abroad takes preset 1 although
  // its planned level is 0.
  rules.ApplyPreset(static_cast<quint16>(abroad ? 1 : plan.level), league);
  rules.regularSeasonGames = static_cast<quint16>(plan.games);
  rules.eligibleSkaters = 18;
  rules.eligibleGoalies = 2;
  rules.playersDressed = 20;
  rules.activeRoster = plan.level == kJuniorLevel ? 25 : 23;
  rules.contractMaximum = plan.level == kMainLeague && !abroad ? 50 : 0;
  rules.pointsWin = rules.pointsWinOvertime = rules.pointsWinShootout = 2;
  rules.pointsLossOvertime = rules.pointsLossShootout = 1;
  rules.pointsTie = 1;
  rules.overtimeLength = 5;
  rules.penaltyShots = 3;
  rules.suddenDeath = true;
  rules.overtimeDraw = false;
  rules.periodLength = 20;
  rules.overtimeLengthPlayoffs = 20;
  rules.penaltyShotsPlayoffs = 0;
  rules.suddenDeathPlayoffs = true;
  rules.periodLengthPlayoffs = 20;
  rules.freeAgents = true;
  rules.restrictedFreeAgents = plan.level == kMainLeague && !abroad;
  rules.leagueRights = plan.entryDraft;
  rules.minimumAge = plan.level == kJuniorLevel ? 15 : 18;
  // An age from the plan wins for any level, and the junior limit applies only without one. Other
  // leagues keep the preset's maximum age.
  if (plan.oldestAge > 0)
    rules.maximumAge = plan.oldestAge;
  else if (plan.level == kJuniorLevel)
    rules.maximumAge = kJuniorMaximumAge;
  // Four fifths of the league's lowest salary value: 500,000 gives 400,000. The league must
  // already be scaled to its market, or a league abroad would get a minimum salary based on
  // unscaled money.
  rules.minimumSalary =
      std::max(0, static_cast<qint32>(std::lround(league->financeValues[CLeague::kSalaryPoorSlot] * 0.8)));
  // This must follow the preset, which would otherwise overwrite the missing cap and floor, both
  // held as -1. The salary cap reaches each active club later as its seasonSalaryCap.
  if (abroad) {
    rules.salaryCap = rules.salaryFloor = -1;
    rules.entryLevelContracts = false;
  }
  // The deadline is counted from the world date, so that date has to be set before the leagues are
  // built. A junior league gets the date too, but its flag is switched off.
  const int year = WorldDate().year();
  rules.SetTradingDeadline(year + 1, 2, 1);
  rules.hasTradingDeadline = plan.level != kJuniorLevel;
}

// A league abroad: money values scaled to its market, player levels to its strength.
void ScaleLeagueAbroad(CLeague& league, const PlannedLeague& plan) {
  // Only a level 0 league with a money factor below 1.0 is changed. The values are multiplied in
  // place, so a second call would shrink them again.
  if (plan.level != kMainLeague || plan.money >= 1.0) return;
  for (qint32& value : league.financeValues) value = static_cast<qint32>(std::lround(value * plan.money));
  // Even a league with prestige 0 keeps 30 percent of the player levels. Prestige 0.5 gives 0.3 +
  // 0.35 = 0.65, so a level of 80 becomes 52. The clamp holds the factor between 0.3 and 1.0,
  // while the prestige stored below is the plan's own value.
  const double strength = 0.3 + 0.7 * std::clamp(plan.prestige, 0.0, 1.0);
  for (quint16& level : league.ratingLevels) level = static_cast<quint16>(std::lround(level * strength));
  league.averageTicketPrice *= 0.3 + 0.7 * plan.money;
  league.prestige = plan.prestige;
}

// Applies the same test as the league scaling, and must run after the club's setup because it
// multiplies values that are already there. Attendance follows prestige and the other values
// follow money: with prestige 0.6 the factor is 0.2 + 0.3 = 0.5, so 10,000 spectators become
// 5,000.
void ScaleClubAbroad(CTeam& team, const PlannedLeague& plan) {
  if (plan.level != kMainLeague || plan.money >= 1.0) return;
  team.payrollBudget = static_cast<qint32>(std::lround(team.payrollBudget * plan.money));
  team.localTvRevenue = static_cast<qint32>(std::lround(team.localTvRevenue * plan.money));
  team.averageAttendance = static_cast<qint32>(std::lround(team.averageAttendance * (0.2 + 0.5 * plan.prestige)));
  team.ticketPrice *= 0.3 + 0.7 * plan.money;
}

// A free city of the region (or of the nation when there is none); -1 when every draw finds a
// taken one. The last city of the list is never taken.
int DrawFreeCity(const CRegion* region, const CNation* nation) {
  // The draws are random and not a walk through the list, so -1 can come back although a free city
  // is left. Small cities are allowed from the tenth draw on, which lets a region without a free
  // large city still place its clubs.
  for (int attempt = 1; attempt <= kCityAttempts; ++attempt) {
    const bool skipSmall = attempt <= kSmallCityAttempts;
    const int city = region ? region->PickRandomCity(skipSmall) : nation ? nation->PickRandomCity(skipSmall) : -1;
    if (city >= 0 && city < g_CityList.size() - 1 && !IsCityTaken(city)) return city;
  }
  return -1;
}

// The league must already have its nation and region, and for a farm league the main league must
// already be in the list, since the two are compared here. A city of -1 goes to the club's setup
// in two cases: a farm club to be placed near its parent, and a draw that found nothing.
void AddClub(CLeague* league, const PlannedLeague& plan, int conference, int division) {
  const CRegion* region = plan.region.isEmpty() ? nullptr : GetRegionByName(plan.region);
  const CLeague* main = GetLeagueByIndex(kMainLeague);
  const bool nearParent = plan.level == kFarmLeague && main && main->nationIndex == league->nationIndex &&
                          main->regionId == league->regionId;
  const int city = nearParent ? -1 : DrawFreeCity(region, GetNationByIndex(league->nationIndex));

  auto* team = new CTeam();
  // The size is read before the append, which makes the id equal to the club's list position.
  // Swapping the two lines would shift every id by one.
  team->id = g_TeamList.size();
  team->sourceId = team->id;
  g_TeamList.append(team);
  team->SetUpFictionalTeam(city, league, conference, division, plan.level);
  ScaleClubAbroad(*team, plan);

  auto* arena = new CArena();
  arena->id = static_cast<quint16>(g_ArenaList.size());
  g_ArenaList.append(arena);
  // The arena is generated from the finished club, so this stays after the setup and the scaling
  // abroad. The link back to the arena is its id, again its position in the list.
  arena->GenerateForTeam(*team, static_cast<quint16>(plan.level));
  team->arena = arena->id;
}

// Conferences, divisions and clubs: division d of conference c sits at slot 4c + d; divisions of
// a league without conferences at slots 0, 1, ...; one group of clubs when there is one division.
void AddClubs(CLeague* league, const PlannedLeague& plan) {
  const int divisions = plan.divisionTeams.size();
  if (plan.conferences > 0) {
    // The division count should be a multiple of the conference count, as a remainder gets no
    // clubs. With 2 conferences and 4 divisions each conference has 2: the plan's entries 0 to 3
    // go to slots 0, 1, 4 and 5. More than four divisions in a conference would run into the next
    // conference's slots.
    const int perConference = divisions / plan.conferences;
    for (int c = 0; c < plan.conferences; ++c) {
      league->SetConferenceName(c, Tr("Conference %1").arg(c + 1));
      for (int d = 0; d < perConference; ++d) {
        const int slot = 4 * c + d;
        league->SetDivisionName(slot, Tr("Division %1").arg(d + 1));
        for (int t = 0; t < plan.divisionTeams.at(perConference * c + d); ++t) AddClub(league, plan, c, slot);
      }
    }
  } else if (divisions > 1) {
    for (int d = 0; d < divisions; ++d) {
      league->SetDivisionName(d, Tr("Division %1").arg(d + 1));
      for (int t = 0; t < plan.divisionTeams.at(d); ++t) AddClub(league, plan, -1, d);
    }
  } else {
    // For an empty list value(0) gives 0, so a plan without any division builds a league without
    // clubs. The two -1 arguments mean no conference and no division.
    for (int t = 0; t < plan.divisionTeams.value(0); ++t) AddClub(league, plan, -1, -1);
  }
}

void AddPlayoffs(CLeague* league, CLeagueRules* rules) {
  auto* playoffs = new CTournament();
  playoffs->id = g_TournamentList.size();
  g_TournamentList.append(playoffs);
  playoffs->InitAsLeaguePlayoffs(*league);
  rules->playoffsIndex = playoffs->id;
}

// The league needs its abbreviation and junior type by now, because the draft's name and its
// junior flag come from them. The stored index is what PopulateFictionalWorld later uses to date
// and order the draft.
void AddEntryDraft(CLeague* league, const CLeagueRules* rules) {
  auto* draft = new CDraft();
  draft->id = g_DraftList.size();
  g_DraftList.append(draft);
  draft->SetupForLeague(Tr("%1 Entry Draft").arg(league->abbreviation), rules,
                        league->juniorType != kProfessionalLeague);
  league->draftIndex = draft->id;
}

// A null club, an inactive one, or one whose league cannot be found counts as not playable, so
// callers may pass list entries unchecked.
bool Playable(const CTeam* team) {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  return team && team->active && league && league->isPlayable;
}

}  // namespace

bool BuildPlannedLeagues(const WorldPlan& plan, QString* error) {
  for (const PlannedLeague& planned : plan.leagues) {
    auto* league = new CLeague();
    league->id = g_LeagueList.size();
    g_LeagueList.append(league);
    const CRegion* region = planned.region.isEmpty() ? nullptr : GetRegionByName(planned.region);
    QString why;
    // A failure ends the build at once, and the leagues appended so far, this one included, stay
    // in the list.
    if (!league->SetupNewLeague(static_cast<quint16>(planned.nation), region ? region->id : -1, planned.name,
                                planned.abbreviation, planned.level, &why))
      return Fail(error, why);
    // The kind is written only for junior leagues and for any league that is not professional;
    // otherwise the setup's value stands. It must be in place before AddEntryDraft reads it.
    if (planned.level == kJuniorLevel || planned.kind != kProfessionalLeague) league->juniorType = planned.kind;
    if (planned.level != kMainLeague) league->prestige = planned.prestige;
    // Scaling has to precede SetPlannedRules, which derives the minimum salary from the scaled
    // finance values.
    ScaleLeagueAbroad(*league, planned);

    auto* rules = new CLeagueRules();
    rules->id = g_RulesList.size();
    g_RulesList.append(rules);
    SetPlannedRules(*rules, planned, league);
    league->rulesIndex = static_cast<quint16>(rules->id);

    // The rules are linked before the clubs are added, and the playoffs and the entry draft follow
    // once the league has its clubs.
    AddClubs(league, planned);
    if (planned.playoffs) AddPlayoffs(league, rules);
    if (planned.entryDraft) AddEntryDraft(league, rules);
  }
  // Logos wait until all leagues stand, and the loops cover the whole lists, including leagues
  // that were there before this call.
  if (g_GameFolders.gameOpen) {
    for (CLeague* league : qAsConst(g_LeagueList)) CreateLeagueRandomLogo(league);
    for (CTeam* team : qAsConst(g_TeamList)) CreateTeamRandomLogo(team);
  }
  return true;
}

void PopulateFictionalWorld(bool initialDraft, const FictionalProgress& progress) {
  if (g_WorldState) {
    g_WorldState->GameMode = kFictionalWorld;
    g_WorldState->NewGame = true;
  }
  const int season = g_WorldState ? g_WorldState->Season : WorldDate().year();

  // Staff: the clubs of playable leagues and a free pool per league.
  const QString staffText = Tr("Create Staff ...");
  progress.Update(2, staffText);
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team) continue;
    if (Playable(team)) {
      team->CreateFictionalStaff();
      progress.Update(2, staffText);
    }
    team->InitStaffBudget();
  }
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!league) continue;
    // Each league, playable or not, adds 10 rounds of three roles and 20 scouts, 50 free people in
    // all. The -1 stands for no club.
    for (int i = 0; i < kFreeStaffRounds; ++i)
      for (qint32 role : {1, 2, 5}) AddFictionalStaff(role, -1, league);
    for (int i = 0; i < kFreeScouts; ++i) AddFictionalStaff(4, -1, league);
    progress.Update(2, staffText);
  }
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league) continue;
    // Each league's list starts with every entry equal to its own index, such as 0, 1, 2 for three
    // leagues. Its length must match the league count, since MarkFictionalLeagueAgreements later
    // writes to entries 1 and 2 of the main league's list.
    league->perLeagueValues.clear();
    for (int j = 0; j < g_LeagueList.size(); ++j) league->perLeagueValues << j;
  }
  progress.Close();

  // Players: a roster for every club of a playable league but the farm league's, then unsigned
  // sets of players for the first quarter of each other league's clubs.
  const QString playersText = Tr("Create Players ...");
  progress.Open(CountTeamsInPlayableLeagues());
  int counted = 0;
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!Playable(team)) continue;
    ++counted;
    team->franchiseRoster.clear();
    if (team->league != kFarmLeague) team->GenerateFictionalRoster(false, initialDraft);
    progress.Update(counted, playersText);
    // Replaces the budget that InitStaffBudget gave this club above, so for playable clubs the
    // league's star salary value is what remains.
    if (const CLeague* league = GetLeagueByIndex(team->league))
      team->staffBudget = league->financeValues[CLeague::kSalaryStarSlot];
  }
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || league->id == kFarmLeague) continue;
    // Rounding up gives even a league with one club a set: 30 clubs make 7.5 and so 8 sets, 5
    // clubs make 2. The sets go to the league's first active clubs in list order.
    int sets = static_cast<int>(std::ceil(league->GetTeamCount(-1, -1) * kProspectShare));
    for (CTeam* team : qAsConst(g_TeamList)) {
      if (sets <= 0) break;
      if (!team || !team->active || team->league != league->id) continue;
      team->GenerateFictionalRoster(true, false);
      progress.Update(counted, playersText);
      --sets;
    }
  }
  progress.Close();

  const QString prepareText = Tr("Prepare Teams ...");
  progress.Open(g_TeamList.size());
  int value = 0;
  for (CTeam* team : qAsConst(g_TeamList)) {
    progress.Update(++value, prepareText);
    if (!team || !team->active) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr)
      team->seasonSalaryCap = rules->salaryCap;
    // With an initial draft the rosters are not settled yet, so the roster check is left out.
    if (!initialDraft) team->KiCheckRoster(false);
  }
  progress.Close();

  // Drafts in June of the next year, each club's picks, the budgets; then the calendar.
  progress.Open(4);
  progress.Update(1, Tr("Create Drafts ..."));
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league) continue;
    if (CDraft* draft = GetDraftByIndex(league->draftIndex)) {
      if (draft->date.isValid()) {
        // With season 2024 a draft in June moves to June 2025, while one in November stays in
        // 2024. Only the year changes.
        const int year = draft->date.month() <= kLastDraftMonthOfSeason ? season + 1 : season;
        draft->date = QDate(year, draft->date.month(), draft->date.day());
      }
      // Picks are built anew only when the stored list has the wrong length for three drafts: 7
      // rounds need 21 picks, each taking kDraftPickFields entries. This comes before the draft
      // order is set.
      for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->league == league->id &&
            team->draftPicks.size() != 3 * draft->rounds * static_cast<int>(kDraftPickFields))
          team->InitDraftPicks(false);
      draft->SetDraftOrder(league, nullptr, nullptr);
    }
    league->basePayrollBudget = league->GetMeanPayrollBudget();
  }
  progress.Update(2, prepareText);
  const QString eventsText = Tr("Create Events ...");
  progress.Update(3, eventsText);
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league) continue;
    league->waiverSlots.clear();
    league->waiverSlotCount = 0;
    league->CreateCalendarEvents();
    progress.Update(3, eventsText);
  }
  if (initialDraft) {
    CLeague* main = GetLeagueByIndex(kMainLeague);
    const CLeagueRules* rules = main ? GetRulesByIndex(main->rulesIndex) : nullptr;
    if (main && rules) {
      progress.Update(4, Tr("Create Initial Draft ..."));
      // A club can draft no more players than both its active roster and its contract limit allow,
      // so the smaller number counts. A main league with 23 and 50 gives 23 rounds, and without
      // rules for a second league 10 more make 33.
      auto smaller = [](const CLeagueRules* r) { return std::min<int>(r->activeRoster, r->contractMaximum); };
      int rounds = smaller(rules);
      const CLeague* second = GetLeagueByIndex(kFarmLeague);
      if (const CLeagueRules* secondRules = second ? GetRulesByIndex(second->rulesIndex) : nullptr)
        rounds += smaller(secondRules);
      else
        rounds += 10;
      auto* draft = new CDraft();
      draft->id = g_DraftList.size();
      g_DraftList.append(draft);
      draft->name = Tr("Initial Draft");
      draft->isInitialDraft = true;
      draft->serpentine = true;
      draft->classAmateurStatus = 0;
      draft->draftYear = 0;
      // At least one round is kept, and the limit is applied before the cast, where a negative
      // number would turn into a large unsigned one.
      draft->rounds = static_cast<quint16>(std::max(1, rounds));
      draft->date = WorldDate();
      AddLeagueEvent(draft->date, kEventDraft, main->id, &draft->name);
      main->initialDraftIndex = draft->id;
      draft->SetDraftOrder(main, nullptr, nullptr);
      draft->GenerateDraftClass(main, nullptr, nullptr);
    }
  }
}

void SettleFictionalWorld(const FictionalProgress& progress) {
  // Fewer than ten leagues give 0 in the integer division; raising it to 1 keeps the modulo in the
  // loop from dividing by zero.
  const int k = std::max(1, static_cast<int>(g_LeagueList.size()) / 10);
  progress.Open(k);
  int reports = 0;
  for (int i = 0; i < g_LeagueList.size(); ++i) {
    if (i % k == 0) progress.Update(++reports, Tr("Import League Logos ..."));
    CLeague* league = g_LeagueList.at(i);
    if (league && league->isFullLeague) league->seasonPhase = kPhaseOffseason;
  }
  progress.Close();

  AssignWorldJerseyNumbers();
  const QString prepareText = Tr("Prepare Teams ...");
  progress.Open(g_TeamList.size());
  int value = 0;
  for (CTeam* team : qAsConst(g_TeamList)) {
    progress.Update(++value, prepareText);
    if (!team || !team->active || team->league != kMainLeague) continue;
    // The payroll is fitted before the roles are updated, so that the roles are set on the roster
    // as the fitting leaves it.
    team->FitFictionalPayroll();
    team->UpdatePlayerRoles();
  }
  constexpr int kPlayersPerReport = 250;
  for (int i = 0; i < g_PlayerList.size(); ++i) {
    if (CPlayer* player = g_PlayerList.at(i)) player->DeterminePlayerType();
    // Reports after players 250, 500 and so on with an unchanged value, so the display stays alive
    // during a long list without moving past its end.
    if (i % kPlayersPerReport == kPlayersPerReport - 1) progress.Update(value, prepareText);
  }
  progress.Close();
  MarkFictionalLeagueAgreements();
  // Kinds that are already loaded are kept; they are built only for an empty list.
  if (g_MoodEventKindList.isEmpty()) BuildMoodEventKinds();
}

void AssignWorldJerseyNumbers() {
  // One pass sorts the players into a bucket per club, which avoids searching the whole player
  // list for every club. Removed and retired players and those without a valid club are left out
  // and keep their numbers.
  QVector<QVector<CPlayer*>> byTeam(g_TeamList.size());
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && !player->removed && !player->retired && player->team >= 0 && player->team < byTeam.size())
      byTeam[player->team] << player;
  for (QVector<CPlayer*>& players : byTeam) {
    // All numbers of the club are cleared before the first player chooses. Clearing them one by
    // one would leave old numbers of younger players in the way of older ones.
    for (CPlayer* player : qAsConst(players)) player->jersey = 0;
    std::sort(players.begin(), players.end(), SortPlayersByAgeDesc);
    for (CPlayer* player : qAsConst(players)) player->AssignJerseyNumber(true);
  }
}

void MarkFictionalLeagueAgreements() {
  CLeague* main = GetLeagueByIndex(kMainLeague);
  if (!main) return;
  for (int other : {kFarmLeague, kJuniorLevel}) {
    if (!GetLeagueByIndex(other)) continue;
    // With three leagues the main league's list goes from 0, 1, 2 to 0, -2, -2. The size test
    // guards the write when PopulateFictionalWorld has not filled the list for all leagues.
    if (main->perLeagueValues.size() > other)
      main->perLeagueValues[other] = -2;
    else if (g_trace_mode)
      TraceLog(QStringLiteral("fix_transfer_money_list wrong size"));
  }
}

void CreateFictionalWorld(bool initialDraft) {
  PopulateFictionalWorld(initialDraft, FictionalProgress{});
  SettleFictionalWorld(FictionalProgress{});
}

bool CreateWorldFromPlan(const WorldPlan& plan, int season, quint32 seed, QString* error) {
  // Ids are list positions counted from zero, and the fixed league positions above rely on that,
  // so nothing is touched unless these three lists are empty.
  if (!g_TeamList.isEmpty() || !g_PlayerList.isEmpty() || !g_LeagueList.isEmpty())
    return Fail(error, QStringLiteral("the world is not empty"));
  // The seed is set before the first random draw, and the date before the leagues, whose trading
  // deadline is computed from it.
  RandSeedValue(seed);
  if (g_WorldState) {
    g_WorldState->Season = season;
    g_WorldState->Date = QDate(season, 8, 15);
    g_WorldState->StartSeason = static_cast<quint16>(season);
  }
  // Regions and cities must exist before the leagues look them up, and names and templates are
  // read before people are generated. A failure in any later step returns false and leaves what
  // was built up to then in the lists.
  BuildPlannedGeography(plan);
  const QStringList nameProblems = ImportNameLists();
  if (!nameProblems.isEmpty()) return Fail(error, nameProblems.join(QLatin1Char('\n')));
  LinkPersonNames();
  QString why;
  if (!ReadPlayerTemplatesCsv(PlayerTemplatesCsvPath(), g_TemplateList, &why)) return Fail(error, why);
  if (!BuildPlannedLeagues(plan, error)) return false;
  CreateFictionalWorld(false);
  return true;
}
