/*
 * Turns a loaded world into one that is ready for its first day of play, in a fixed sequence of
 * phases over the shared global lists. InitializeNewGame drives it: human managers take their
 * posts first, then owners, players, scouting, leagues, teams, draft classes and the pre-season
 * follow, because later phases read what earlier ones stored. An unemployed manager of a
 * single-manager game has posts opened for him by CreateVacancies. The online-league check reads
 * the managers' chosen teams, which the appointment step clears, so it has to run before
 * InitializeNewGame. Progress goes out through optional callbacks, and larger notices leave as
 * world events.
 */
#include "world/helper/newgame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/lookups/worldlookups.h"
#include "world/order/teamorder.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The texts are looked up under the AddManagerDialog translation context, so changing the context
// or an English text here detaches it from its translation.
QString Tr(const char* text) { return QCoreApplication::translate("AddManagerDialog", text); }

// The five values of a row stand in columns 2 to 6, counted from 0; the columns before them are
// not read.
constexpr int kEthnicityFirstField = 2;
constexpr int kEthnicityFields = 5;
// Bounds the reading loop, so an oversized file cannot grow the table without limit.
constexpr int kMaxEthnicityRows = 10000;
constexpr double kTrustingOwnerConfidence = 45;  // an owner this confident keeps his manager
constexpr int kFourPairLeague = 2;               // the league whose clubs get four defence pairs
constexpr int kScoutingPassesOwnPlayer = 4;
constexpr int kTeamFitReportStride = 50;  // players between two reports while the team-fit texts are written

// Progress of one phase; a missing callback is skipped.
class Progress {
 public:
  // Only a reference is kept, so the callbacks must outlive this object.
  explicit Progress(const NewGameCallbacks& callbacks) : m_callbacks(callbacks) {}
  void Open(int steps) const {
    if (m_callbacks.openProgress) m_callbacks.openProgress(steps);
  }
  void Update(int step, const QString& text) const {
    if (m_callbacks.updateProgress) m_callbacks.updateProgress(step, text);
  }
  void Close() const {
    if (m_callbacks.closeProgress) m_callbacks.closeProgress();
  }

 private:
  const NewGameCallbacks& m_callbacks;
};

// Accepts null and answers false, which lets callers loop over the league list without a null
// check of their own.
bool IsFullPlayable(const CLeague* league) { return league && league->isFullLeague && league->isPlayable; }

// Gives write access to the rules even through a const league, since the rules are a separate
// record found by index. Null when there is no league, so callers test the result.
CLeagueRules* MutableRulesOf(const CLeague* league) { return league ? GetRulesByIndex(league->rulesIndex) : nullptr; }

// Each post is cleared only if it names this person; a post held by somebody else stays.
void ClearPostsNaming(CTeam& team, qint32 personId) {
  if (team.generalManager == personId) team.generalManager = kNoIndex;
  if (team.headCoach == personId) team.headCoach = kNoIndex;
}

// The staff member is let go by `team` without a successor: no team, salary or contract, his
// season record there ended and his job closed.
void ReleaseStaffFromTeam(CPersonal& staff, CTeam& team) {
  // The team link goes first, so everything below must take the team from the parameter and not
  // from the staff member.
  staff.team = kNoIndex;
  ClearPostsNaming(team, staff.id);
  staff.salary = 0;
  staff.contractYears = 0;
  // Without a world state the season is -1. The record is matched by league, team and season, and
  // when none is found nothing is marked.
  const qint32 season = g_WorldState ? g_WorldState->Season : -1;
  if (CoachRecordLine* record = staff.FindSeasonRecord(team.league, -1, team.id, kRecordRegularSeason, season))
    record->dismissed = true;
  staff.CloseLastJobHistoryEntry();
}

// The human managers take their posts, in personnel order: areas by role, the chosen team's
// managers (and its head coach for a manager who coaches too) let go, then the hire.
void AppointHumanManagers() {
  // Rebuilt from nothing, so managers left from an earlier world cannot stay in the list.
  g_HumanManagerList.clear();
  for (CPersonal* manager : qAsConst(g_PersonalList)) {
    if (!manager || !manager->humanManager) continue;
    g_HumanManagerList << manager;
    // A manager who also coaches controls all six areas. A pure general manager gets roster moves,
    // transactions and trades, while lineup, tactics and training are switched off. Any other role
    // keeps the flags it had.
    if (manager->role == kRoleManagerAndCoach) {
      for (int area : {kAreaLineup, kAreaRosterMoves, kAreaTransactions, kAreaTrades, kAreaTactics, kAreaTraining})
        manager->controlFlags[area] = true;
    } else if (manager->role == kRoleGeneralManager) {
      manager->controlFlags[kAreaLineup] = false;
      manager->controlFlags[kAreaRosterMoves] = true;
      manager->controlFlags[kAreaTransactions] = true;
      manager->controlFlags[kAreaTrades] = true;
      manager->controlFlags[kAreaTactics] = false;
      manager->controlFlags[kAreaTraining] = false;
    }
    CTeam* team = GetTeamByIndex(manager->chosenTeam);
    // A manager without a valid chosen team stays in g_HumanManagerList but is not hired;
    // InitializeNewGame may open vacancies for him later.
    if (!team) continue;
    for (CPersonal* staff : qAsConst(g_PersonalList)) {
      if (!staff || staff == manager || staff->team != team->id) continue;
      // A head coach loses his job only to a manager who coaches too; under a pure general manager
      // he stays.
      const bool leaves = staff->role == kRoleManagerAndCoach || staff->role == kRoleGeneralManager ||
                          (staff->role == kRoleHeadCoach && manager->role == kRoleManagerAndCoach);
      if (leaves) ReleaseStaffFromTeam(*staff, *team);
    }
    // Runs after the release loop, so the posts are empty when the new manager takes them.
    manager->HireByTeam(team, false, manager->role == kRoleGeneralManager);
    manager->chosenTeam = kNoIndex;  // the post is taken; a later dismissal frees the team
  }
}

// Vacancies for an unemployed manager.
bool IsOpenForVacancy(const CTeam* team, int leagueId) {
  return team && team->active && !team->humanControlled && team->league == leagueId;
}

// The computer-run active teams of full playable leagues whose prestige passes `accepts`, each
// with a random sort value, sorted by it.
template <class Accepts>
QList<CTeam*> VacancyCandidates(Accepts accepts) {
  // The prestige test runs once per league, before its teams are looked at, so a rejected league
  // costs no random draws.
  QList<CTeam*> candidates;
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!IsFullPlayable(league) || !accepts(league->prestige)) continue;
    for (CTeam* team : qAsConst(g_TeamList)) {
      if (!IsOpenForVacancy(team, league->id)) continue;
      // Truncated to a whole number: a draw of 0.427 becomes 42. Two teams can therefore hold the
      // same value.
      team->sortValue = static_cast<qint32>(100 * RandUnit());
      candidates << team;
    }
  }
  return candidates;
}

// Walks the candidates until `wanted` general managers were dismissed for the manager: a team
// whose owner is missing or trusts his manager (confidence 45 or more) is passed over.
int OpenVacancies(const QList<CTeam*>& candidates, int wanted, CPersonal& manager, const QDate& applicationDate) {
  // Counts only posts that were opened. A team passed over uses up none of the wanted number, and
  // the result is smaller than wanted when the candidates run out.
  int made = 0;
  for (CTeam* team : candidates) {
    if (made >= wanted) break;
    const CPersonal* owner = GetPersonalByIndex(team->GetOwnerIndex());
    if (!owner || owner->confidence >= kTrustingOwnerConfidence) continue;
    const qint32 gmIndex = team->GetGmIndex();
    // A team that has no general manager skips the dismissal but is still offered and counted.
    if (CPersonal* gm = GetPersonalByIndex(gmIndex); gm && gm != &manager) {
      // Must be worked out before the release, which sets the salary and the contract years to
      // zero.
      team->staffCompensation += GetStaffReleaseCompensation(gmIndex);
      ReleaseStaffFromTeam(*gm, *team);
    }
    EmitWorldEvent(JobOffered{team->id, manager.id});
    team->jobOffered = true;
    manager.lastJobChangeDate = applicationDate;
    ++made;
  }
  return made;
}

// Offers an unemployed manager posts in two passes: first in leagues that match his reputation,
// then in a wider band limited to his own nation. Both passes dismiss managers through
// OpenVacancies, so they change teams and staff for good.
void CreateVacancies(CPersonal& manager) {
  if (!g_WorldState) return;
  const int r = manager.reputation;
  // The prestige band of the leagues where his reputation finds him a job.
  const struct {
    double lower;
    double upper;
  } band{manager.GetMinJobLeaguePrestige(), manager.GetMaxJobLeaguePrestige()};
  // Each fallback runs only when the one before found no team: first the band itself, then
  // everything up to its upper end, and last every league with a prestige below 1.0.
  QList<CTeam*> candidates = VacancyCandidates([&](double p) { return p >= band.lower && p <= band.upper; });
  if (candidates.isEmpty()) candidates = VacancyCandidates([&](double p) { return p <= band.upper; });
  if (candidates.isEmpty()) candidates = VacancyCandidates([](double p) { return p < 1.0; });
  // The candidates arrive in league and team order, and this sort by the random values is what
  // shuffles them. Equal values keep the list order.
  std::stable_sort(candidates.begin(), candidates.end(), SortTeamsBySortValueAsc);

  // Reputation sets the number of posts: above 95 it is 3 to 5, above 70 it is 2 to 4, above 40 it
  // is 2 or 3, and otherwise 2.
  int wanted = 2;
  if (r > 95)
    wanted = 3 + RandIndex(3);
  else if (r > 70)
    wanted = 2 + RandIndex(3);
  else if (r > 40)
    wanted = 2 + RandIndex(2);

  // For a reputation of 99 or more, a team of league 0 is brought to the front if none stands
  // among the first wanted candidates. With 3 wanted and the first such team at position 7, that
  // team moves to 0 and the others shift down by one. OpenVacancies can still pass it over if its
  // owner trusts his manager.
  if (r >= 99) {
    const int shown = std::min<int>(wanted, candidates.size());
    bool inFirstLeague = false;
    for (int i = 0; i < shown && !inFirstLeague; ++i) inFirstLeague = candidates.at(i)->league == 0;
    if (!inFirstLeague) {
      for (int i = shown; i < candidates.size(); ++i) {
        if (candidates.at(i)->league != 0) continue;
        candidates.move(i, 0);
        break;
      }
    }
  }

  // The world's date is set back by one day while posts are opened, so code that reads it sees
  // yesterday. It is restored at the end of the function; a return added in between would leave
  // the world a day behind.
  const QDate today = g_WorldState->Date;
  const QDate applied = today.addDays(-1);
  g_WorldState->Date = applied;
  OpenVacancies(candidates, wanted, manager, applied);

  // A second pass over a wider band, in the manager's own nation.
  const double lower = std::max(band.lower - 0.2, 0.0);
  // A band of 0.5 to 0.6 widens to 0.3 to 0.8. The upper end never falls below 0.75 or rises above
  // 1.0, so an upper end of 0.3 still becomes 0.75.
  const double upper = std::min(std::max(band.upper + 0.2, 0.75), 1.0);
  const CNation* home = GetNationByIndex(manager.nationality);
  QList<CTeam*> wider;
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!IsFullPlayable(league) || league->prestige < lower || league->prestige > upper) continue;
    const qint32 average = league->GetAveragePayrollBudget();
    for (CTeam* team : qAsConst(g_TeamList)) {
      // Requiring a general manager here also drops teams whose post the first pass emptied, so
      // those are not offered a second time.
      if (!IsOpenForVacancy(team, league->id) || !GetPersonalByIndex(team->generalManager)) continue;
      // Without a known nationality no team qualifies and the second pass opens nothing.
      if (!home || team->GetNation() != home) continue;
      // In a league above the manager's band only clubs with a payroll budget below 95 percent of
      // the league average qualify. With a reputation above 80, leagues inside or below the band
      // and under prestige 1.0 offer only clubs above 110 percent. For an average of 50 million
      // the limits are 47.5 and 55 million.
      if (league->prestige > band.upper) {
        if (team->payrollBudget >= static_cast<qint32>(0.95 * average)) continue;
      } else if (r > 80 && league->prestige < 1.0) {
        if (team->payrollBudget <= static_cast<qint32>(1.1 * average)) continue;
      }
      team->sortValue = static_cast<qint32>(100 * RandUnit());
      wider << team;
    }
  }
  std::stable_sort(wider.begin(), wider.end(), SortTeamsBySortValueAsc);
  // Fewer posts than in the first pass: 2 or 3 above reputation 95, 1 to 3 above 70, 1 or 2 above
  // 40, otherwise 1.
  int wanted2 = 1;
  if (r > 95)
    wanted2 = 2 + RandIndex(2);
  else if (r > 70)
    wanted2 = 1 + RandIndex(3);
  else if (r > 40)
    wanted2 = 1 + RandIndex(2);
  OpenVacancies(wider, wanted2, manager, applied);

  g_WorldState->Date = today;
}

// A player whose current contract has run out starts as a free agent; the steps of his team are
// left out when the team is missing.
void ReleaseExpiredPlayer(CPlayer& player, CContract& contract) {
  // The player's id and team are still set here; the lines, captaincies and position lists have to
  // be cleaned before the links are cut below.
  if (CTeam* team = GetTeamByIndex(player.team)) {
    team->RemoveFromLines(player.id);
    for (qint32* slot : {&team->captain, &team->alternateCaptain1, &team->alternateCaptain2})
      if (*slot == player.id) *slot = kNoPlayerSlot;
    team->RemoveFromPositionLists(&player);
  }
  player.RemoveFromFranchiseRoster();
  // The playing team and the franchise can differ, so both rosters are swept. When they are the
  // same team, the second removal finds nothing.
  for (qint32 teamIndex : {player.team, player.franchiseTeamId})
    if (CTeam* team = GetTeamByIndex(teamIndex)) team->franchiseRoster.removeAll(&player);
  player.team = kNoIndex;
  player.franchiseTeamId = kNoIndex;
  contract.status = CContract::kEnded;
}

// Recomputes the value from age 31 on and leaves younger players with the one they have. A player
// of 38 with ability 6.5 gets (6.5 + 1.5) * 10 = 80; a negative sum becomes 0 before the unsigned
// cast.
quint16 VeteranValue(const CPlayer& player) {
  const int age = player.GetAge();
  double bonus = 0.0;
  if (age > 39)
    bonus = 2.0;
  else if (age > 36)
    bonus = 1.5;
  else if (age > 33)
    bonus = 1.0;
  else if (age > 30)
    bonus = 0.5;
  else
    return player.veteranValue;
  // The small term keeps a value such as 67.0 from truncating to 66.
  return static_cast<quint16>(std::max(0.0, std::floor((player.ability + bonus) * 10.0 + 1e-9)));
}

// An expired contract is settled first, so the steps after it see the player as a free agent. The
// contract may be null and is passed on as it is.
void PreparePlayer(CPlayer& player) {
  CContract* contract = player.GetContract(false, false);
  if (contract && contract->GetYearsRemaining() == 0) ReleaseExpiredPlayer(player, *contract);
  player.ApplyRestrictedFreeAgencyRule(contract);
  player.CalcStayHomeValue();
  player.CalcDevelopmentRates();
  player.veteranValue = VeteranValue(player);
  // A draw of exactly 1 reaches one above the usual top, coachability / 2 + 2.
  player.coachabilityRoll = static_cast<quint16>(1 + static_cast<int>(RandScaled(player.coachability / 2 + 1)));
}

// The manager's team scouts the player: its own players and those it holds rights to four
// times, other players of its league two or three times; `scout` is the team's best scout.
void ScoutPlayerForTeam(CPlayer& player, CTeam& team, CPersonal* scout, bool fictional) {
  if (player.retired || player.removed) return;
  // In a fictional world a player without a franchise is scouted as well, and the league does not
  // matter. Otherwise he needs a franchise in the team's league, or the team must hold his rights.
  CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  if (!franchise && !fictional) return;
  const bool holdsRights = player.GetRightsTeam(team.league) == team.id;
  if (!fictional && franchise->league != team.league && !holdsRights) return;
  const bool own = player.franchiseTeamId == team.id || player.team == team.id || holdsRights;
  const int passes = own ? kScoutingPassesOwnPlayer : 2 + RandIndex(2);
  CScoutingReport* report = team.FindScoutingReport(&player);
  const bool fresh = !report;
  if (fresh) report = team.FindOrAddScoutingReport(&player);
  // Only the first pass on a report created just now is marked as fresh; the repeats, and all
  // passes on an existing report, are not.
  for (int pass = 0; pass < passes; ++pass) report->Compose(&player, &team, scout, fresh && pass == 0, true);
}

// Up to two full leagues other than `league` that share the draft.
QList<CLeague*> OtherLeaguesOfDraft(const CLeague* league, qint32 draftIndex) {
  // Matches either draft slot of the other league. The result is in league list order and may be
  // empty.
  QList<CLeague*> others;
  for (CLeague* other : qAsConst(g_LeagueList)) {
    if (others.size() >= 2) break;
    if (!other || other == league || !other->isFullLeague) continue;
    if (other->draftIndex == draftIndex || other->secondDraftIndex == draftIndex) others << other;
  }
  return others;
}

}  // namespace

// The rules apply once two or more human managers have chosen a valid team. A single manager may
// take a farm or junior team.
OnlineLeagueRefusal CheckOnlineLeagueRules() {
  int withTeam = 0;
  bool farmTeam = false;
  bool juniorTeam = false;
  for (const CPersonal* manager : qAsConst(g_PersonalList)) {
    if (!manager || !manager->humanManager) continue;
    const CTeam* team = GetTeamByIndex(manager->chosenTeam);
    if (!team) continue;
    ++withTeam;
    // A team with a parent counts as a farm team and is not tested as a junior team as well.
    if (team->HasParentTeam()) {
      farmTeam = true;
    } else if (const CLeague* league = GetLeagueByIndex(team->league);
               league && league->juniorType != kProfessionalLeague) {
      juniorTeam = true;
    }
  }
  if (withTeam < 2) return OnlineLeagueRefusal::kNone;
  // The farm team refusal comes first, so when both kinds are present the junior one shows only
  // after the farm teams are gone.
  if (farmTeam) return OnlineLeagueRefusal::kFarmTeam;
  if (juniorTeam) return OnlineLeagueRefusal::kJuniorTeam;
  return OnlineLeagueRefusal::kNone;
}

// Gives an empty string when nothing is refused.
QString OnlineLeagueRefusalMessage(OnlineLeagueRefusal refusal) {
  switch (refusal) {
    case OnlineLeagueRefusal::kFarmTeam:
      return Tr(
          "It's not possible to manage farm teams in an online league. Please remove all GMs from farm teams "
          "and assign them to other teams.");
    case OnlineLeagueRefusal::kJuniorTeam:
      return Tr(
          "It's not possible to manage junior league teams in an online league. Please remove all GMs from "
          "junior league teams and assign them to other teams.");
    case OnlineLeagueRefusal::kNone:
      break;
  }
  return QString();
}

// Appends to the global table without clearing it, so the caller must make sure the table is
// empty. False only when the file cannot be opened; a file with just a header gives true and no
// rows.
bool ReadEthnicityTable(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  QTextStream in(&file);
  in.readLine();  // the header
  int rows = 0;
  while (!in.atEnd() && rows < kMaxEthnicityRows) {
    const QStringList fields = in.readLine().split(QLatin1Char(','));
    std::array<quint16, 5> row{};
    for (int i = 0; i < kEthnicityFields; ++i) {
      const int field = kEthnicityFirstField + i;
      bool ok = false;
      // A missing field, text that is not a number or a value above 65535 becomes 0. The line
      // "3,x,80,5,,70000" gives 80, 5, 0, 0, 0.
      const uint value = field < fields.size() ? fields.at(field).trimmed().toUShort(&ok) : 0;
      row[i] = ok ? static_cast<quint16>(value) : 0;
    }
    // Each line read adds a row, even one of zeros, so a bad line does not shift the rows after
    // it.
    g_EthnicityFaceTable.append(row);
    ++rows;
  }
  return true;
}

// Does nothing without a world state. Steps 3 to 7 and the first Close have no Open here; every
// later progress phase opens and closes its own.
void InitializeNewGame(int editedManager, const NewGameCallbacks& callbacks) {
  if (!g_WorldState) return;
  CWorldState& world = *g_WorldState;
  const Progress progress(callbacks);
  const QString initializing = QStringLiteral("Initializing Game");
  const bool fictional = world.GameMode == kFictionalWorld;
  const bool historical = world.GameMode == kHistoricalWorld;

  // The ethnicity table, when the world has none.
  if (g_EthnicityFaceTable.isEmpty() && VKR_CUST_DATA < g_FolderList.size() &&
      !g_FolderList.at(VKR_CUST_DATA).isEmpty())
    ReadEthnicityTable(QDir(g_FolderList.at(VKR_CUST_DATA)).filePath(QStringLiteral("database/ethnicities.txt")));

  world.StartSeason = static_cast<quint16>(world.Season);
  AppointHumanManagers();
  // A separate list value, so the loops below keep the same managers even if the global list
  // changes.
  const QList<CPersonal*> managers = g_HumanManagerList;

  // The turn, and vacancies for an unemployed manager of a single-manager game.
  progress.Update(3, initializing);
  world.MultipleManagers = managers.size() > 1;
  if (world.MultipleManagers) {
    g_CurrentManager = kNoManager;
  } else if (managers.size() == 1) {
    // The edited manager, unless the index names another record.
    const int index = GetPersonalByIndex(editedManager) == managers.first() ? editedManager
                                                                            : g_PersonalList.indexOf(managers.first());
    g_CurrentManager = static_cast<quint16>(index);
  } else {
    g_CurrentManager = kNoManager;
  }
  // Relies on the appointments above: a manager who was hired has a team and needs no vacancies.
  // With several managers none can be fired, and no posts are opened for those without a team.
  for (CPersonal* manager : managers) {
    if (world.MultipleManagers)
      manager->canBeFired = false;
    else if (manager->team == kNoIndex)
      CreateVacancies(*manager);
  }

  // The owners' confidence in their managers.
  progress.Update(4, initializing);
  // Runs after the vacancies, so OpenVacancies judged the owners by the confidence they held
  // before this draw.
  for (CPersonal* owner : qAsConst(g_PersonalList)) {
    if (!owner || owner->role != kRoleOwner) continue;
    CTeam* team = GetTeamByIndex(owner->team);
    if (!team) continue;
    if (!team->humanControlled) {
      // Confidence is a percentage: a patient owner's draw stops at 100.
      const qint32 confidence = std::min(100, static_cast<qint32>(RandUnit() * (2.0 * owner->patience + 50) + 35));
      owner->confidence = static_cast<quint16>(confidence);
      team->sortValue = confidence;
    } else {
      owner->confidence = 70;
    }
  }

  // Retired players, and the owners' goals of the full playable leagues.
  progress.Update(5, initializing);
  for (CPlayer* retired : qAsConst(g_RetiredPlayerList)) {
    if (!retired) continue;
    retired->retired = true;
    retired->position = retired->GetBestPosition();
  }
  for (CLeague* league : qAsConst(g_LeagueList))
    if (IsFullPlayable(league)) league->SetOwnerGoals();

  // Budget modes, scouting strengths, draft picks and over-age players of the playable leagues' clubs.
  progress.Update(6, initializing);
  for (CTeam* team : qAsConst(g_TeamList)) {
    const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (!league || !league->isPlayable) continue;
    // Owner goals 0 and 1 give mode 2, goals 2 and 3 give mode 1, higher goals give mode 0. It
    // depends on the goals, so it follows the SetOwnerGoals loop.
    team->budgetMode = team->ownerGoal < 2 ? 2 : team->ownerGoal < 4 ? 1 : 0;
    team->UpdateScoutingAbilityStrength();
    team->UpdateScoutingPotentialStrength();
    if (team->active) {
      if (GetDraftByIndex(league->draftIndex)) team->FitDraftPicksToRounds();
      if (GetDraftByIndex(league->secondDraftIndex)) team->FitDaftPicksToRounds();
    }
    const CLeagueRules* rules = RulesOf(league);
    if (rules && rules->overAgeLimit > 0) team->ReleaseExcessOverAgePlayers();
  }

  // The tick steps of the player and team phases.
  const int playerCount = g_PlayerList.size();
  const int teamCount = g_TeamList.size();
  // With 5000 players the step is 250, which gives 20 reports, at players 0, 250 and so on up to
  // 4750.
  const int playerTick = playerCount > 1000 ? 250 : 100;
  const int teamTick = teamCount > 500 ? 10 : 5;
  progress.Update(7, initializing);
  int fullLeagueDrafts = 0;
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!IsFullPlayable(league)) continue;
    if (league->draftIndex >= 0) ++fullLeagueDrafts;
    if (league->secondDraftIndex >= 0) ++fullLeagueDrafts;
  }
  const int playableTeams = CountTeamsInPlayableLeagues();
  progress.Close();

  // Players.
  progress.Open(playerCount / playerTick);
  const QString preparePlayers = Tr("Prepare Players");
  int step = 0;
  for (int i = 0; i < playerCount; ++i) {
    if (CPlayer* player = g_PlayerList.at(i)) PreparePlayer(*player);
    if (i % playerTick == 0) progress.Update(++step, preparePlayers);
  }
  progress.Close();

  // Scouting by the human managers' teams.
  progress.Open(playerCount / playerTick);
  const QString scoutingPlayers = Tr("Scouting Players");
  step = 0;
  for (CPersonal* manager : managers) {
    CTeam* team = GetTeamByIndex(manager->team);
    // Composing reports changes no scout, so the best one is found once per team.
    CPersonal* scout = team ? GetPersonalByIndex(team->GetBestScoutIndex(1)) : nullptr;
    for (int i = 0; i < playerCount; ++i) {
      CPlayer* player = g_PlayerList.at(i);
      if (player && team) ScoutPlayerForTeam(*player, *team, scout, fictional);
      if (i % playerTick == 0) progress.Update(step++, scoutingPlayers);
    }
  }
  // The team-fit texts; the last step is reported again on the way so that events keep flowing.
  const int lastScoutingStep = std::max(step - 1, 0);
  for (CPersonal* manager : managers) {
    const CTeam* team = GetTeamByIndex(manager->team);
    if (!team) continue;
    for (int i = 0; i < playerCount; ++i) {
      // Only players with a report get a text, so this loop has to follow the scouting passes of
      // every manager.
      if (CScoutingReport* report = team->FindScoutingReport(g_PlayerList.at(i))) report->ComposeTeamFitText();
      if (i % kTeamFitReportStride == kTeamFitReportStride - 1) progress.Update(lastScoutingStep, scoutingPlayers);
    }
  }
  progress.Close();

  // Leagues.
  progress.Open(fullLeagueDrafts);
  const QString leagueAbilities = Tr("Calculate League Abilities");
  step = 0;
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league) continue;
    // The dressed forwards and defence pairs are set before the team phases below, which choose
    // dressed players and lines.
    if (league->abbreviation == QLatin1String("ECHL")) league->dressedForwards = 9;
    if (league->id == kFourPairLeague) league->defencePairs = 4;
    if (IsFullPlayable(league)) {
      league->CalculateAbilityLevels();
      progress.Update(step++, leagueAbilities);
    }
    if (historical) league->MarkUndraftablePlayers(true);
    if (CLeagueRules* rules = MutableRulesOf(league); rules && rules->transfersOtherLeagues)
      rules->transfersInLeague = true;
  }
  progress.Close();

  // Training, trading blocks and the lineups of league 2.
  progress.Open(playableTeams);
  const QString training = Tr("Calculating Training");
  step = 0;
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active) continue;
    team->CalcTeamLevel();
    if (historical) team->BuildExpiringContractsList();
    const CLeague* league = GetLeagueByIndex(team->league);
    if (league && league->isPlayable) {
      if (league->id == kFourPairLeague && !fictional) {
        // The four values add up to 60 and fill the tactic settings 9 to 12, one for each defence
        // pair.
        const quint16 iceTimes[4] = {23, 18, 13, 6};
        for (int pair = 0; pair < 4; ++pair) team->tacticSettings[9 + pair] = iceTimes[pair];
        const CGame* next = team->GetNextGame();
        // Mode 0 picks the dressed players and then the lines, but a human team short of the
        // minimum gets no lines. Mode 1 sets only the lines. In any other mode this step leaves
        // the lineup alone.
        if (team->lineupMode == 0) {
          team->KiSetDressedPlayers();
          if (team->HasMinimumPlayers() || !team->IsHumanControlled()) team->KiSetLines(next);
        } else if (team->lineupMode == 1) {
          team->KiSetLines(next);
        }
      }
      team->KiAssignTrainingFocus(false);
      if (!team->humanControlled)
        team->KiUpdateTradingBlock();
      else
        team->ClearFromTradingBlock();
      progress.Update(step++, training);
    }
    // Outside the playable-league block, so in a fictional world every active team chooses
    // captains.
    if (fictional) team->KiChooseCaptains(false, false);
  }
  progress.Close();

  // Payroll budgets, salary caps, contract maximums and lineups; the league letters.
  progress.Open(teamCount / teamTick);
  const QString preparingTeams = Tr("Preparing Teams");
  step = 0;
  for (int i = 0; i < teamCount; ++i) {
    CTeam* team = g_TeamList.at(i);
    const CLeague* league = team && team->active ? GetLeagueByIndex(team->league) : nullptr;
    if (!league || !league->isPlayable) continue;
    // A payroll above the budget has the budget updated, and mode 1 replaces the mode derived
    // earlier from the owner's goal.
    if (team->GetPayroll(true, false) > team->payrollBudget) {
      team->UpdatePayrollBudget();
      team->budgetMode = 1;
    }
    if (i % teamTick == 0) progress.Update(step++, preparingTeams);
    team->seasonSalaryCap = SeasonSalaryCap(RulesOf(league));
    if (!team->humanControlled) team->ReleaseExcessContracts();
    // Follows the release of excess contracts, so a computer-run team dresses its players after
    // the cuts.
    team->KiSetDressedPlayers();
    team->KiSetLines();
  }
  if (historical)
    for (CTeam* team : qAsConst(g_TeamList))
      if (team && !team->humanControlled) team->KiClearPlayerProtectedList();
  for (CPersonal* manager : managers) {
    const CTeam* team = GetTeamByIndex(manager->team);
    const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (league && team->GetActiveRosterCount() > 0) EmitWorldEvent(LeagueLetterDue{team->id, manager->id, league->id});
  }
  progress.Close();

  // Draft classes.
  progress.Open(g_DraftList.size());
  if (!historical) {
    step = 0;
    for (CLeague* league : qAsConst(g_LeagueList)) {
      if (!league) continue;
      if (fictional && FindLastLeagueEvent(kEventInitialDraft, league->id)) break;
      if (!league->isFullLeague || league->tradeRate == 9999) continue;
      // A second draft is considered only when the league has a first one. An index without a
      // draft is skipped in the loop.
      QList<qint32> drafts{league->draftIndex};
      if (league->draftIndex >= 0) drafts << league->secondDraftIndex;
      for (qint32 index : drafts) {
        CDraft* draft = GetDraftByIndex(index);
        // A draft that already has prospects is left alone. For a draft shared by several leagues
        // this keeps a filled class from being generated again when the next league is reached.
        if (!draft || !draft->prospects.isEmpty()) continue;
        const QList<CLeague*> others = OtherLeaguesOfDraft(league, index);
        progress.Update(step++, QStringLiteral("Creating Draftclass (%1)").arg(draft->name));
        // A place without a further league is passed as null.
        draft->GenerateDraftClass(league, others.value(0), others.value(1));
      }
    }
  }
  progress.Close();

  // The pre-season.
  if (g_LeagueList.size() > 2)
    if (CLeagueRules* rules = MutableRulesOf(g_LeagueList.at(2))) rules->rosterMinimumsRule = true;
  progress.Open(g_LeagueList.size());
  for (int i = 0; i < g_LeagueList.size(); ++i) {
    progress.Update(i, QStringLiteral("Preparing Pre-Season"));
    CLeague* league = g_LeagueList.at(i);
    if (!league) continue;
    if (IsFullPlayable(league)) {
      league->CreatePreseasonSchedule();
      if (HasLeagueEventToday(kEventPreseasonStart, league->id)) league->seasonPhase = kPhasePreseason;
    }
    const CLeagueRules* rules = RulesOf(league);
    // Reads the season phase, so it must come after the pre-season phase is set just above.
    if (rules && rules->exemptionRules && league->seasonPhase != kPhaseRegularSeason) league->waiversSuspended = true;
  }
  if (world.GameMode == kModernWorld && g_LeagueList.size() > 1)
    if (CLeagueRules* rules = MutableRulesOf(g_LeagueList.at(1))) rules->extraFlag13 = true;
  progress.Close();

  // The players' season, free players off their teams, retirement ages; injury rates.
  const int year = world.Date.year();
  // Walks the list itself and not the count taken earlier, so players added since then are
  // included.
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player) continue;
    player->statusYear = static_cast<quint16>(year);
    // A player who has a team but no franchise starts without a team.
    if (player->team != kNoIndex && player->franchiseTeamId == kNoIndex) player->team = kNoIndex;
    if (!player->retired) player->RollRetirementAge();
  }
  world.InjuryFrequency = 1.25;
  world.TrainingInjuryFrequency = 1.25;

  // Junior players for the clubs of European junior leagues, or the welcome of a historical game.
  if (!historical) {
    progress.Open(teamCount);
    int farmStep = 0;
    for (int i = 0; i < teamCount; ++i) {
      CTeam* team = g_TeamList.at(i);
      const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
      const CLeagueRules* rules = RulesOf(league);
      if (league && league->juniorType == kEuropeanJuniorLeague && rules && rules->maximumAge > 14 &&
          !league->youthFillExempt) {
        for (int n = 0; n < 5; ++n) {
          auto* junior = new CPlayer();
          g_PlayerList.append(junior);
          // The id is the player's index in g_PlayerList, so he is appended first and numbered
          // from the new size.
          junior->id = g_PlayerList.size() - 1;
          junior->GenerateJuniorPlayer(team, true);
          // On the club's roster as any signing, so that he counts and dresses.
          if (rules->leagueRights) junior->SetRightsTeam(team->league, team->id);
          team->AddToFranchiseRoster(junior);
        }
      }
      progress.Update(farmStep++, QStringLiteral("Preparing Farm Teams"));
    }
    progress.Close();
  } else {
    const CLeague* first = GetLeagueByIndex(0);
    for (const CPersonal* manager : managers)
      EmitWorldEvent(ManagerWelcomeDue{first ? first->id : kNoIndex, manager->id});
  }

  // The hall of fame's next induction, in the coming year.
  if (g_HallOfFame) {
    const QDate next = g_HallOfFame->inductionDate;
    const int month = next.isValid() ? next.month() : 6;
    const int day = next.isValid() ? next.day() : 26;
    // Starts from the first of the month, which exists in every year, and then limits the day to
    // the month's length: 29 February becomes 28 February in 2025. Without a valid date, 26 June
    // is used.
    QDate moved(world.Season + 1, month, 1);
    g_HallOfFame->inductionDate = QDate(moved.year(), month, std::min(day, moved.daysInMonth()));
  }
}
