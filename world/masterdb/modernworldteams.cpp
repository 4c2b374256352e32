/*
 * Takes an imported world and makes its clubs, staff and contracts ready for play, one free
 * function per stage. The stages return nothing and pass results on through the global team,
 * player, staff, league and rules lists, which they change in place, so a later stage builds on
 * what an earlier one left there: Staff2 can only settle pay and jobs for staff that Staff1 has
 * already added. Records refer to each other by index, and several stages size a table to a list
 * and address it by record id, which needs ids to equal list positions. A historical start skips
 * the steps that would alter rosters, contracts or paid salaries.
 */
#include "world/masterdb/modernworldteams.h"

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/masterdb/modernworldstages.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/salarydays.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/addstaff.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

constexpr int kScoutsPerPlayableTeam = 2;
constexpr int kFreeStaffRounds = 20;  // a general manager, a head coach and an assistant coach each
constexpr int kFreeScouts = 50;
// As an active roster size this value means that the rules set no limit: Teams3Contracts then
// finds no excess players, and JuniorRosterTarget mostly turns it into a target of 0.
constexpr int kNoLimit = 99;
constexpr quint16 kSeasonRecordType = 1;  // regular season

using modernworld::Trace;

QString ProcessTeamsText() { return modernworld::ProgressText("Process Teams"); }

CLeague* LeagueOf(const CTeam* team) { return modernworld::LeagueOfTeam(team); }

// Gives null both for an index without a team and for an inactive team, so callers need one test
// for the two cases.
CTeam* ActiveTeam(int index) {
  CTeam* team = GetTeamByIndex(index);
  return team && team->active ? team : nullptr;
}

bool HasPlayableLeague(const CTeam* team) {
  const CLeague* league = LeagueOf(team);
  return league && league->isPlayable;
}

bool IsValidNation(int index) { return GetNationByIndex(index) != nullptr; }

// The days from one year before the league's season end to the world date: the salary the new
// world's contracts have already paid; 0 when the date lies before.
int DaysOfSeasonPaid(const CLeague& league) {
  // With a season end of 30 June 2025 and a world date of 1 September 2024 the count runs from 30
  // June 2024 and gives 63 days. The template argument is spelled out because daysTo returns a
  // qint64 while the 0 is an int.
  return std::max<qint64>(0, league.seasonDate.addYears(-1).daysTo(WorldDate()));
}

}  // namespace

namespace modernworld {

// Tries the sources from the most to the least personal: the person's own valid nation, the nation
// of the birth city, then the nation or region of the league his team plays in. Someone without a
// team gets a random North American city, and his nation from it. A person with a valid nation and
// a birth city passes through unchanged.
void SettleNationality(CPerson& person) {
  if (!IsValidNation(person.GetNationIndex())) {
    if (const CCity* city = GetCityByIndex(person.GetBirthCityIndex())) {
      const int nation = city->GetNationIndex();
      if (IsValidNation(nation)) person.SetNationality(static_cast<quint16>(nation));
      // A known birth city ends the search even when its nation is not valid; the person then
      // keeps the nation index he came with.
      return;
    }
    const CTeam* team = GetTeamByIndex(person.GetTeamIndex());
    if (!team) {
      if (const CRegion* region = GetRegionByName(QStringLiteral("USA & CANADA: All of USA + Canada"))) {
        const int city = region->PickRandomCity(false);
        person.SetBirthCity(city);
        const CCity* record = GetCityByIndex(city);
        if (record && IsValidNation(record->GetNationIndex()))
          person.SetNationality(static_cast<quint16>(record->GetNationIndex()));
      }
      return;
    }
    const CLeague* league = team->active ? LeagueOf(team) : nullptr;
    // An inactive team counts as having no league here, so its staff without nation and city stay
    // as they are.
    if (!league) return;
    if (IsValidNation(league->nationIndex)) {
      person.SetNationality(league->nationIndex);
    } else if (const CRegion* region = GetRegionById(league->regionId)) {
      const int nation = region->PickRandomNation(false);
      if (!IsValidNation(nation)) return;
      person.SetNationality(static_cast<quint16>(nation));
    } else {
      return;
    }
    // The birth city index led to no city but need not be -1. Resetting it makes the test below
    // draw a city from the nation just chosen.
    person.SetBirthCity(-1);
  }
  // Only -1 counts as a missing city here. For someone whose nation was valid from the start,
  // another index that finds no city is left alone.
  if (person.GetBirthCityIndex() == -1)
    if (const CNation* nation = GetNationByIndex(person.GetNationIndex()))
      person.SetBirthCity(nation->PickRandomCity(false));
}

void Staff1(const ModernWorldRun&) {
  Trace("Staff 1");
  // One pass over the staff for what the teams hold; the new staff is counted as it comes.
  QVector<int> scouts(g_TeamList.size(), 0);
  QVector<bool> headCoach(g_TeamList.size(), false);
  for (const CPersonal* staff : qAsConst(g_PersonalList)) {
    // The team index addresses both tables, so staff without a team or with an index outside the
    // list must be dropped before counting.
    if (!staff || staff->team < 0 || staff->team >= g_TeamList.size()) continue;
    if (staff->role == kRoleScout) ++scouts[staff->team];
    // The combined manager and coach fills the head coach's place, so his club gets no second one
    // below.
    if (staff->role == kRoleHeadCoach || staff->role == kRoleManagerAndCoach) headCoach[staff->team] = true;
  }
  const int teams = g_TeamList.size();
  for (int t = 0; t < teams; ++t) {
    CTeam* team = g_TeamList.at(t);
    if (!team || !team->active) continue;
    const CLeague* league = LeagueOf(team);
    // General manager and owner are filled for every active team, even one without a league; the
    // coaches and scouts below are only for playable leagues.
    if (team->GetGmIndex() < 0) AddFictionalStaff(kRoleGeneralManager, t, league);
    if (team->GetOwnerIndex() < 0) AddFictionalStaff(kRoleOwner, t, league);
    if (!league || !league->isPlayable) continue;
    if (!headCoach[t]) AddFictionalStaff(kRoleHeadCoach, t, league);
    if (team->GetAssistantCoachIndex() < 0) AddFictionalStaff(kRoleAssistantCoach, t, league);
    // Fills up rather than adds a fixed number: a club with one scout gets one more, a club with
    // two or more gets none.
    for (; scouts[t] < kScoutsPerPlayableTeam; ++scouts[t]) AddFictionalStaff(kRoleScout, t, league);
  }
  // Creates 20 times 3, so 60 people without a team, as a pool of free staff besides the scouts
  // that follow.
  for (int i = 0; i < kFreeStaffRounds; ++i)
    for (const qint32 role : {kRoleGeneralManager, kRoleHeadCoach, kRoleAssistantCoach})
      AddFictionalStaff(role, kNoIndex, nullptr);
  for (int i = 0; i < kFreeScouts; ++i) AddFictionalStaff(kRoleScout, kNoIndex, nullptr);
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league) league->SetStatusValue(2);
}

// Staff without a team lose salary and contract years, staff of an active team get both plus an
// open job entry, and staff of an inactive team keep what they have. Nationality and season
// records are settled for all three groups.
void Staff2(const ModernWorldRun&) {
  Trace("Staff 2");
  const QDate today = WorldDate();
  for (CPersonal* staff : qAsConst(g_PersonalList)) {
    if (!staff) continue;
    CTeam* team = GetTeamByIndex(staff->team);
    if (!team) {
      staff->salary = 0;
      staff->contractYears = 0;
    } else if (team->active) {
      const CLeague* league = LeagueOf(team);
      staff->contractYears = static_cast<quint16>(RandRange1(4));
      // A reputation of 0 is taken as not set and is filled before the salary demand is worked
      // out; any other value is kept.
      if (staff->reputation == 0) staff->GenerateReputation(league);
      const QList<qint32>& jobs = staff->jobHistory;
      int open = -1;
      // The job history is a flat list with kJobHistoryFields values per job: the team at offset
      // 0, the salary at offset 1, and at offset 5 a -1 while the job is still running. The bound
      // keeps an incomplete last row from being read.
      for (int row = 0; row + kJobHistoryFields <= jobs.size(); row += kJobHistoryFields)
        if (jobs.at(row) == team->id && jobs.at(row + 5) == -1) {
          open = row;
          break;
        }
      // The salary noted in the running job goes before a calculated one; only a 0 there falls
      // back to the demand. Without a running job at this club, a new one is opened with today's
      // date, so the history agrees with the current team.
      if (open >= 0) {
        staff->salary = jobs.at(open + 1);
        if (staff->salary == 0) staff->salary = staff->CalcSalaryDemand(league);
      } else {
        staff->salary = staff->CalcSalaryDemand(league);
        staff->AddJobHistoryEntry(team->id, staff->salary, today.year(), today.month(), today.day());
      }
      // The club's own links are overwritten as the list goes by, so of two head coaches at one
      // club the later in the list is kept. The combined role sets both links.
      if (staff->role == kRoleHeadCoach || staff->role == kRoleManagerAndCoach) team->headCoach = staff->id;
      if (staff->role == kRoleGeneralManager || staff->role == kRoleManagerAndCoach) team->generalManager = staff->id;
    }
    SettleNationality(*staff);
    QList<CoachRecordLine*> records;
    staff->GetSeasonRecords(records, kNoIndex, kSeasonRecordType, kNoIndex);
    for (CoachRecordLine* record : qAsConst(records)) {
      record->gmScore = 0;
      record->coachScore = 0;
    }
    staff->UpdateLeagueSeasonRecords(true);
  }
  // League rights need a draft to give them.
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isPlayable) continue;
    CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
    // One valid draft, first or second, is enough to keep the rights. Leagues reach their rules by
    // index, so leagues naming the same rules share this change.
    if (rules && rules->leagueRights && !GetDraftByIndex(league->draftIndex) &&
        !GetDraftByIndex(league->secondDraftIndex))
      rules->leagueRights = false;
  }
}

// The expiring contracts and the budget mode are set for every start; the send-downs and the
// training focus are left out of a historical one, whose rosters stay as imported.
void Teams3Contracts(const ModernWorldRun& run) {
  Trace("Teams 3");
  // The send-downs take long enough that the display hears of every club, as in the next stages.
  const QString text = ProcessTeamsText();
  for (int t = 0; t < g_TeamList.size(); ++t) {
    CTeam* team = g_TeamList.at(t);
    if (!team || !team->active || !HasPlayableLeague(team)) continue;
    run.progress.Update(t, text);
    team->BuildExpiringContractsList();
    team->SetDefaultBudgetMode();
    if (run.start.historical) continue;
    const CLeagueRules* rules = RulesOf(LeagueOf(team));
    const int limit = rules ? rules->activeRoster : 0;
    // A limit of 23 with 26 active players gives an excess of 3. Missing rules, a limit of 0 and a
    // limit of 99 or more all give 0.
    const int excess = limit > 0 && limit < kNoLimit ? team->GetActiveRosterCount() - limit : 0;
    // The excess is negative for a club below its limit and must be raised to 0 before the cast:
    // -3 would become 65533 as a quint16.
    team->KiSendDownPlayers(static_cast<quint16>(std::max(0, excess)), 0, true);
    team->KiAssignTrainingFocus(false);
  }
}

void Teams4(const ModernWorldRun& run) {
  Trace("Teams 4");
  // Each player's organisation, found once: his franchise team when he plays for it or for one of
  // its farm teams, otherwise the team he plays for.
  QVector<QList<CPlayer*>> rosters(g_TeamList.size());
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player) continue;
    const CTeam* franchise = ActiveTeam(player->franchiseTeamId);
    const CTeam* current = ActiveTeam(player->team);
    // A player needs both an active franchise and an active current team to appear on any
    // franchise roster.
    if (!franchise || !current) continue;
    const bool inOrganisation = current == franchise || IsParentTeamOf(*current, franchise->id);
    // The table is filled by team id but read by list position further down, which only matches
    // while the two are equal.
    rosters[inOrganisation ? franchise->id : current->id].append(player);
  }
  const QString text = ProcessTeamsText();
  for (int t = 0; t < g_TeamList.size(); ++t) {
    CTeam* team = g_TeamList.at(t);
    if (!team || !team->active) continue;
    run.progress.Update(t, text);
    if (!HasPlayableLeague(team)) continue;
    // Emptied first so that entries from before do not stay beside the regrouped players. Clubs
    // outside a playable league never get here and keep their list.
    team->franchiseRoster.clear();
    for (CPlayer* player : qAsConst(rosters[t])) team->AddToFranchiseRoster(player);
  }
}

// The dressed counts a playable league's computer teams keep, cut to the rules' dressed list.
void FitPositionNeeds(CLeague& league, const CLeagueRules& rules) {
  const int dressed = rules.playersDressed;
  // Counts that already fit stay as they are, and so do all counts when the rules dress more than
  // 19.
  if (league.rosterForwards + league.rosterDefencemen <= dressed || dressed > 19) return;
  // 19 dressed gives 12 forwards and 7 defencemen, 18 gives 12 and 6, and 17 or fewer gives 9 and
  // 6. Running this again for the next club of the league yields the same numbers.
  league.rosterForwards = static_cast<quint16>(dressed >= 18 ? 12 : 9);
  league.rosterDefencemen = static_cast<quint16>(dressed == 19 ? 7 : 6);
}

// The players a junior club of a league that is not played is filled up to.
int JuniorRosterTarget(const CLeagueRules& rules) {
  // A maximum age of 16 means 50 players whatever the active roster says, while 15 means 50 only
  // without a roster limit. Any other age takes the roster limit, for example 25, or 0 without
  // one, so that no players are made.
  if (rules.maximumAge == 16) return 50;
  if (rules.activeRoster == kNoLimit && rules.maximumAge == 15) return 50;
  return rules.activeRoster == kNoLimit ? 0 : rules.activeRoster;
}

// `players` counts the players of each team; a new player placed with a regional team counts there.
void FillJuniorTeam(CTeam& team, const CLeague& league, const CLeagueRules& rules, QVector<int>& players) {
  if (g_trace_mode) TraceLog(league.name);
  // The test uses the active roster, not the target. With a maximum age of 16 and an active roster
  // of 25, a club with 25 players gets none, while one with 24 gets 26 new ones to reach 50.
  if (players[team.id] >= rules.activeRoster) return;
  // One new player per missing place, also when a regional team takes him.
  for (int count = players[team.id], target = JuniorRosterTarget(rules); count < target; ++count) {
    auto* player = new CPlayer();
    // The id is the list size before the append, so it equals the player's index. He joins the
    // list, which holds the pointer from then on, before his data is generated.
    player->id = g_PlayerList.size();
    g_PlayerList.append(player);
    if (rules.maximumAge >= 17) {
      player->GenerateJuniorPlayer(&team, false);
    } else {
      player->GenerateFictionalPlayer(team.id, rules.minimumAge);
      if (rules.maximumAge == 14) player->PlaceWithRegionalTeam();
    }
    // Counts the player where he ended up, not where he was made for. A regional club that comes
    // later in the team list therefore starts from the higher number and gets fewer new players.
    if (player->team >= 0 && player->team < players.size()) ++players[player->team];
  }
}

// Clubs of a playable league get their line-up, captains, rights and budget prepared; clubs of
// other junior leagues are only filled with players. The two branches exclude each other, so no
// players are generated for a playable league here.
void Teams5(const ModernWorldRun& run) {
  Trace("Teams 5");
  QVector<int> players(g_TeamList.size(), 0);
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player && player->team >= 0 && player->team < players.size()) ++players[player->team];
  const QString text = ProcessTeamsText();
  int step = 0;
  for (int t = 0; t < g_TeamList.size(); ++t) {
    CTeam* team = g_TeamList.at(t);
    if (!team || !team->active) continue;
    if (g_trace_mode) TraceLog(team->GetFullName());
    run.progress.Update(step++, text);
    CLeague* league = LeagueOf(team);
    const CLeagueRules* rules = RulesOf(league);
    if (league && league->isPlayable) {
      if (!run.start.historical) {
        // Comes before the dressed players are picked, so that the league's position counts
        // already fit its rules at that moment.
        if (rules) FitPositionNeeds(*league, *rules);
        Trace("Dressed Players");
        team->KiSetDressedPlayers();
        // The next game is only prepared for a club that has a target roster and enough players.
        if (team->HasTargetRoster() && team->HasMinimumPlayers()) {
          Trace("Gen. Lineup");
          team->KiPrepareNextGame();
        }
        Trace("Set Captain");
        team->KiChooseCaptains(false, false);
        Trace("Trade List");
        team->KiUpdateTradingBlock();
      }
      Trace("Remove Rights");
      team->RemoveRightsMaxAge(true, false);
      Trace("Clear Protected List");
      team->KiClearPlayerProtectedList();
      // A payroll budget below 1 is taken as not set; an imported budget is kept.
      if (team->payrollBudget < 1) {
        Trace("Season Budget Start");
        team->UpdatePayrollBudget();
      }
      Trace("Update Roster");
      team->UpdateRosterCounts(true);
    } else if (league && league->juniorType >= 0 && rules) {
      FillJuniorTeam(*team, *league, *rules, players);
    }
    static const QStringList kStartBudgetLeagues = {QStringLiteral("MESTIS"), QStringLiteral("DIV1"),
                                                    QStringLiteral("SUO"), QStringLiteral("CZ1"),
                                                    QStringLiteral("NLB")};
    // Matters for clubs of these leagues when the league is not playable, since the playable
    // branch above has already given a club without a budget its own.
    if (league && kStartBudgetLeagues.contains(league->abbreviation) && team->payrollBudget < 1) {
      Trace("League Start Budget");
      team->UpdatePayrollBudget();
    }
  }
}

void TicketPrice(const ModernWorldRun&) {
  Trace("Ticket Price");
  QVector<double> sums(g_LeagueList.size(), 0.0);
  QVector<int> counts(g_LeagueList.size(), 0);
  for (const CTeam* team : qAsConst(g_TeamList)) {
    // The league index addresses both tables, so teams without a league or with an index outside
    // the list are left out.
    if (!team || !team->active || team->league < 0 || team->league >= sums.size()) continue;
    sums[team->league] += team->ticketPrice;
    ++counts[team->league];
  }
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isFullLeague || !league->isPlayable) continue;
    const int index = league->id;
    // A league without active teams keeps its average.
    if (index >= 0 && index < counts.size() && counts[index] > 0)
      league->averageTicketPrice = sums[index] / counts[index];
  }
}

// Only staff who coach a team get schedules, and an existing set is never added to.
void TrainingSchedules(const ModernWorldRun&) {
  // A coach made in this world creation has his schedules already.
  for (CPersonal* staff : qAsConst(g_PersonalList))
    if (staff && (staff->role == kRoleManagerAndCoach || staff->role == kRoleHeadCoach) &&
        staff->trainingSchedules.isEmpty())
      staff->AddStandardTrainingSchedules();
}

void Awards(const ModernWorldRun&) {
  Trace("Awards");
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league && league->isFullLeague) league->AddDefaultAwards();
}

void PlayerAdjustContracts(const ModernWorldRun& run) {
  Trace("Player Adjust Contracts");
  if (run.start.historical) return;
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    CTeam* franchise = player ? ActiveTeam(player->franchiseTeamId) : nullptr;
    if (!franchise) continue;
    const CLeague* league = LeagueOf(franchise);
    const CLeagueRules* rules = RulesOf(league);
    if (CContract* contract = player->GetContract(false, false)) {
      // Moves the signing back by one year, from 15 July 2025 to 15 July 2024, say; an invalid
      // date stays invalid.
      contract->signingDate = contract->signingDate.addYears(-1);
      // In this league a player young enough for the minor option gets the entry-level type.
      // Foreigners are included only when the rules let them use the option.
      if (league && rules && league->abbreviation == QLatin1String("DEL") && rules->minorOption && rules->extraFlag4 &&
          player->GetAge() <= rules->minorOptionMaxAge &&
          (rules->minorOptionForeigners || !league->IsPlayerForeigner(player, franchise)))
        contract->SetType(CContract::kEntryLevel);
      // Concerns players away from their franchise team: once the current salary is below the
      // league minimum, the major salary of every remaining year is set to that minimum.
      if (rules && player->team != franchise->id && player->GetCurrentSalary(0, false) < rules->minimumSalary)
        for (int year = 0; year < contract->GetYearsRemaining(); ++year)
          contract->SetSalary(year, CContract::kMajor, rules->minimumSalary);
    }
    // Stands after the salary changes, so the elapsed days are paid on the adjusted contract.
    if (league) PaySalaryForDays(*player, DaysOfSeasonPaid(*league));
  }
}

void Misc(const ModernWorldRun&) {
  Trace("Misc");
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league && league->isFullLeague) league->CalculateAverageRatings();
  for (CLeagueRules* rules : qAsConst(g_RulesList)) {
    if (!rules) continue;
    rules->suddenDeath = true;
    rules->suddenDeathPlayoffs = true;
  }
}

void TeamsBudget(const ModernWorldRun&) {
  Trace("Teams Budget");
  // Without a current manager the selected team stays as it was.
  if (const CPersonal* manager = GetPersonalByIndex(g_CurrentManager)) g_SelectedTeam = manager->team;
  // The payroll budgets of every team of a league (active or not), kept up to date as they rise.
  QHash<qint32, QPair<qint64, qint64>> budgets;  // league index: sum, count
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team) continue;
    QPair<qint64, qint64>& entry = budgets[team->league];
    entry.first += team->payrollBudget;
    ++entry.second;
  }
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active) continue;
    QPair<qint64, qint64>& entry = budgets[team->league];
    // The divisor cannot be 0, because the first pass has counted this very team under the same
    // league. Teams sharing an index that names no league form a group of their own.
    const qint64 average = entry.first / entry.second;
    // Budgets of 10, 40 and 100 average 50, so the first club rises to 25. The sum is then 165 and
    // the average 55, which lifts the floor for the following clubs to 27. The outcome thus
    // depends on the order of the team list.
    if (team->payrollBudget < average * 0.5) {
      const qint32 floor = static_cast<qint32>(average * 0.5);
      entry.first += floor - team->payrollBudget;
      team->payrollBudget = floor;
    }
    // Follows the payroll correction so that the staff budget is set up on the final payroll
    // figure.
    team->InitStaffBudget();
  }
}

// Charges staff for the same elapsed days as PlayerAdjustContracts does for players; staff without
// an active team or a league are passed over.
void StaffWage(const ModernWorldRun& run) {
  Trace("Staff Wage");
  if (run.start.historical) return;
  for (CPersonal* staff : qAsConst(g_PersonalList)) {
    const CLeague* league = staff ? LeagueOf(ActiveTeam(staff->team)) : nullptr;
    if (league) PaySalaryForDays(*staff, DaysOfSeasonPaid(*league));
  }
}

void PreparePlayers(const ModernWorldRun&) {
  Trace("Prepare Players");
  const QDate today = WorldDate();
  // Teams per draft and year: the full leagues drafting in it and their teams of the year before.
  QHash<QPair<int, int>, int> draftTeams;
  // Remembers each result, since the count walks all leagues and many draft records share a draft
  // and year. A league naming the draft in both of its fields is still counted once.
  const auto teamsOfDraft = [&draftTeams](int draft, int year) {
    const QPair<int, int> key(draft, year);
    auto found = draftTeams.constFind(key);
    if (found != draftTeams.constEnd()) return *found;
    int teams = 0;
    for (const CLeague* league : qAsConst(g_LeagueList))
      if (league && league->isFullLeague && (league->draftIndex == draft || league->secondDraftIndex == draft))
        teams += league->CountTeamsOfPreviousSeason(year);
    draftTeams.insert(key, teams);
    return teams;
  };
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player) continue;
    // The import leaves hidden players out of the world; the retired flag is the one to test.
    if (!player->retired) {
      if (player->franchiseTeamId >= 0) {
        const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
        const CLeague* league = LeagueOf(franchise);
        const CLeagueRules* rules = RulesOf(league);
        if (rules && rules->leagueRights) player->SetRightsTeam(league->id, franchise->id);
      } else {
        // A player without a franchise can hold no running contract, so current ones are ended as
        // of the world date.
        for (CContract& contract : player->contracts)
          if (contract.status == CContract::kCurrent) {
            contract.SetStatus(CContract::kEnded);
            contract.statusDate = today;
          }
      }
      player->DeterminePlayerType();
    }
    // Runs for retired players too, unlike the rights and contract steps above.
    for (int row = 0; row < player->GetDraftRecordCount(); ++row) {
      const int draft = player->GetDraftRecordValue(row, kDraftRecordDraft);
      if (!GetDraftByIndex(draft)) continue;
      const int year = player->GetDraftRecordValue(row, kDraftRecordYear);
      const int round = player->GetDraftRecordValue(row, kDraftRecordRound);
      const int pick = player->GetDraftRecordValue(row, kDraftRecordPick);
      const int overall = player->GetDraftRecordValue(row, kDraftRecordOverallPick);
      // Either number is derived from the other, with rounds counted from 0: in a draft of 30
      // teams, overall pick 65 in round 2 is pick 65 - 2 * 30 = 5, and the other way round 5 + 60
      // = 65. Records with both numbers or neither stay unchanged.
      if (pick == -1 && overall != -1)
        player->SetDraftRecordValue(row, kDraftRecordPick, overall - round * teamsOfDraft(draft, year));
      else if (overall == -1 && pick != -1)
        player->SetDraftRecordValue(row, kDraftRecordOverallPick, pick + round * teamsOfDraft(draft, year));
      const CLeague* league = LeagueOf(GetTeamByIndex(player->GetDraftRecordValue(row, kDraftRecordTeam)));
      // The value -2 states that no club of that league holds rights on him; it is written only
      // where no rights team is known, so real rights survive.
      if (league && player->GetRightsTeam(league->id) == kNoIndex) player->SetRightsTeam(league->id, -2);
    }
  }
}

void PrepareTeams(const ModernWorldRun& run) {
  Trace("Prepare Teams");
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active) continue;
    team->UpdatePlayerRoles();
    if (team->abbreviation3.isEmpty()) team->abbreviation3 = team->abbreviation;
    const CLeague* league = LeagueOf(team);
    // Divisions are numbered through the whole league, so dividing gives the conference. A
    // negative division needs its own case, as -1 would be rounded to 0 and put the club in the
    // first conference.
    if (league && league->CountDivisions() != 0)
      team->conference = team->division >= 0 ? team->division / CLeague::kDivisionsPerConference : kNoIndex;
    if (league && !run.start.historical) {
      const QDate start = league->seasonDate.addYears(-1);
      const int days = DaysOfSeasonPaid(*league);
      // Closes the accounts once for each first of a month in the elapsed days. From 30 June to a
      // world date of 1 September that is 1 July and 1 August, two closings; the world date itself
      // is not included.
      for (int day = 0; day < days; ++day)
        if (start.addDays(day).day() == 1) team->CloseMonthAccounts();
    }
    // The mask drops the alpha part, so only the colour values are compared. Just black on black
    // and white on white are corrected; other equal pairs stay.
    const QRgb primary = team->primaryColor.rgb() & RGB_MASK;
    const QRgb text = team->textColor.rgb() & RGB_MASK;
    if (primary == 0x000000 && text == 0x000000)
      team->textColor = QColor(255, 255, 255);
    else if (primary == 0xFFFFFF && text == 0xFFFFFF)
      team->textColor = QColor(0, 0, 0);
  }
}

void PlayerPositions(const ModernWorldRun&) {
  Trace("Player Positions");
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    // The ratings are read at twice the position number up to the last position, so a shorter list
    // must be skipped.
    if (!player || player->positionRatings.size() < kPositionRatingValues) continue;
    QVector<quint16>& ratings = player->positionRatings;
    bool skater = false;
    for (int position = kPositionLeftDefence; position <= kPositionRightWing; ++position)
      skater = skater || ratings.at(2 * position) > 0;
    if (ratings.at(2 * kPositionGoalie) == 0 || !skater) continue;
    // A player rated both as goalie and as skater has to become one of them, and a tie goes to the
    // skater. The goalie value is cleared before the best position is asked for, so that it no
    // longer weighs in.
    if (player->GetOffensiveRating(false) >= player->GetGoalieRating()) {
      ratings[2 * kPositionGoalie] = 0;
      player->position = player->GetBestPosition();
    } else {
      for (int position = kPositionLeftDefence; position <= kPositionRightWing; ++position) ratings[2 * position] = 0;
      player->position = kPositionGoalie;
    }
    if (g_trace_mode) TraceLog(QStringLiteral("Goalie + Skater: %1").arg(player->GetFullName()));
  }
}

void StaffRatings(const ModernWorldRun&) {
  Trace("Staff Ratings");
  for (CPersonal* staff : qAsConst(g_PersonalList))
    if (staff) staff->RandomizeDefaultAttributes();
}

void PostseasonDates(const ModernWorldRun&) {
  ClearScreenHistory();
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league && league->isPlayable) league->SchedulePostseason();
}

}  // namespace modernworld
