// The human managers of a game: the default manager, the release to computer control, the move
// to another team and the turn password's rules.
#include "world/staff/humanmanagers.h"

#include <QCoreApplication>
#include <algorithm>

#include "world/helper/worldsetup.h"
#include "world/players/player.h"
#include "world/players/playersearch.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/password.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Free functions have no tr() of their own. Qt finds a translation by context and source text
// together, so a changed context loses the existing ones.
QString Tr(const char* text) { return QCoreApplication::translate("CPersonal", text); }

constexpr int kPlayersPerStep = 100;
constexpr int kOwnPlayerPasses = 4;
const QDate kRunningGameBirthDate(1980, 1, 1);

// 5 + trunc(8u); u = 1 would give 13, one past the range, so it is held at 12.
quint16 DrawDefaultAbility() { return static_cast<quint16>(std::min(12, 5 + static_cast<int>(8.0 * RandUnit()))); }

// The scouting of a move: four passes on the team's own players, one to four on the others of
// its league; a new report is composed from the player's scouting error on its first pass.
void ScoutPlayerForTeam(CPlayer& player, CTeam& team, CPersonal* scout) {
  const bool own = player.franchiseTeamId == team.id || player.team == team.id;
  const int passes = own ? kOwnPlayerPasses : static_cast<int>(1.0 + RandScaled(3.0));
  // Must be asked before FindOrAddScoutingReport, after which a report would be found even for a
  // new player.
  const bool isNew = team.FindScoutingReport(&player) == nullptr;
  CScoutingReport* report = team.FindOrAddScoutingReport(&player);
  if (!report) return;
  for (int pass = 0; pass < passes; ++pass) report->Compose(&player, &team, scout, isNew && pass == 0, true);
}

}  // namespace

CPersonal* AddDefaultHumanManager(DefaultManagerKind kind, const QDate& birthDate) {
  auto* manager = new CPersonal();
  g_PersonalList.append(manager);
  // The id equals the list index, so it is read after the append.
  manager->SetId(g_PersonalList.size() - 1);
  manager->humanManager = true;
  manager->SetNationality(kDefaultManagerNation);
  manager->chosenTeam = kNoIndex;
  manager->SetRole(kRoleManagerAndCoach);

  // The other kind makes no draws and keeps the abilities the constructor set.
  if (kind == DefaultManagerKind::kNewGame) {
    // The order of the draws is the staff editor's order of these values.
    for (quint16* ability :
         {&manager->negotiatingSkill, &manager->playerManagement, &manager->coachOffence, &manager->coachDefence,
          &manager->coachGoalies, &manager->coachProspects, &manager->defensiveSkills, &manager->offensiveSkills,
          &manager->physicalTraining, &manager->scoutAbilities, &manager->scoutPotential})
      *ability = DrawDefaultAbility();
  }

  UseTypedName(QStringLiteral("Average"), TypedNameKind::kLast, manager->lastName, manager->lastNameId);
  UseTypedName(QStringLiteral("Joe"), TypedNameKind::kFirst, manager->firstName, manager->firstNameId);
  manager->AddStandardTrainingSchedules();

  if (kind == DefaultManagerKind::kNewGame) {
    // Without a valid date the record keeps the birth date it has.
    if (birthDate.isValid()) manager->SetBirthDate(birthDate);
  } else {
    for (int area : {kAreaLineup, kAreaRosterMoves, kAreaTransactions, kAreaTrades, kAreaTactics})
      manager->controlFlags[area] = true;
    manager->SetBirthDate(kRunningGameBirthDate);
    g_HumanManagerList.append(manager);
  }
  return manager;
}

void ClearHumanManagers() {
  for (CPersonal* person : qAsConst(g_PersonalList))
    if (person) person->humanManager = false;
  // Empties the list of pointers only; the records stay in g_PersonalList.
  g_HumanManagerList.clear();
  if (g_WorldState) g_WorldState->ScenarioEndFlag = false;
}

// Counts flags rather than the entries of g_HumanManagerList, because a manager added for a new
// game is not in that list yet.
int CountHumanManagers() {
  int count = 0;
  for (const CPersonal* person : qAsConst(g_PersonalList))
    if (person && person->humanManager) ++count;
  return count;
}

CPersonal* GetHumanManager(qint32 index) {
  CPersonal* manager = index < 0 ? nullptr : GetPersonalByIndex(index);
  return manager && manager->humanManager ? manager : nullptr;
}

CPersonal* GetCurrentHumanManager() {
  return g_CurrentManager == kNoManager ? nullptr : GetHumanManager(g_CurrentManager);
}

// `except` lets a manager ask about a team without his own claim on it standing in the way.
bool IsTeamHeldByHuman(qint32 teamIndex, const CPersonal* except) {
  if (teamIndex < 0) return false;
  for (const CPersonal* person : qAsConst(g_PersonalList)) {
    if (!person || person == except || !person->humanManager) continue;
    // The team he works for; without one, the team chosen for him at the set-up.
    const qint32 held = person->GetTeamIndex() >= 0 ? person->GetTeamIndex() : person->chosenTeam;
    if (held == teamIndex) return true;
  }
  return false;
}

void ReleaseHumanManager(CPersonal& manager) {
  // Uses the plain staff lookup and is read first; GetCurrentHumanManager would return null once
  // the flag below is cleared.
  const bool hadTurn = GetPersonalByIndex(g_CurrentManager) == &manager;
  manager.humanManager = false;
  manager.SetPassword(QString());
  manager.LeaveTeam();
  manager.chosenTeam = kNoIndex;
  g_HumanManagerList.removeAll(&manager);
  if (hadTurn) g_CurrentManager = kNoManager;
}

bool MoveHumanManagerToTeam(CPersonal& manager, CTeam* team, const ManagerMoveCallbacks& callbacks) {
  // The pointer must be the very record the world holds under that id, so a copy of a team is
  // refused. All tests come before the first change.
  if (!team || GetTeamByIndex(team->id) != team || IsTeamHeldByHuman(team->id, &manager)) return false;
  manager.TakeOverTeam(team);
  // Keeps the set-up choice in step with the team he now works for.
  manager.chosenTeam = team->id;
  ComposeNewManagerReports(*team, callbacks, false);
  // ComposeNewManagerReports leaves the progress open for its caller to close.
  if (callbacks.closeProgress) callbacks.closeProgress();
  return true;
}

void ComposeNewManagerReports(CTeam& team, const ManagerMoveCallbacks& callbacks, bool needsScout) {
  const int count = g_PlayerList.size();
  // 250 players open the progress with 2 steps, and updates follow at players 0, 100 and 200 as
  // steps 0, 1 and 2.
  if (callbacks.openProgress) callbacks.openProgress(count / kPlayersPerStep);
  CPersonal* scout = GetPersonalByIndex(team.GetBestScoutIndex(1));
  const QString stepText = Tr("Create Scouting Reports");
  for (int i = 0; i < count; ++i) {
    // Stands before the skips below, so the progress moves on even through players who are passed
    // over.
    if (i % kPlayersPerStep == 0 && callbacks.updateProgress) callbacks.updateProgress(i / kPlayersPerStep, stepText);
    // The loop still runs to its end here, for the progress alone.
    if (needsScout && !scout) continue;
    CPlayer* player = g_PlayerList.at(i);
    if (!player || player->retired || player->removed) continue;
    const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
    // The franchise decides the league; a player without a known franchise is passed over.
    if (!franchise || franchise->league != team.league) continue;
    ScoutPlayerForTeam(*player, team, scout);
  }
  // A second pass, after all reports are composed. It looks reports up without adding any, and
  // also renews the texts of reports the team had before.
  for (int i = 0; i < count; ++i) {
    if (i % kPlayersPerStep == 0 && callbacks.idle) callbacks.idle();
    if (CScoutingReport* report = team.FindScoutingReport(g_PlayerList.at(i))) report->ComposeTeamFitText();
  }
}

PasswordChange ApplyManagerPassword(CPersonal& manager, bool usePassword, const QString& first, const QString& second) {
  if (!usePassword) {
    manager.SetPassword(QString());
    return PasswordChange::kCleared;
  }
  // Must precede the comparison: two empty texts are equal and would otherwise be set as a
  // password. One empty and one filled text fall through to kMismatched.
  if (first.isEmpty() && second.isEmpty())
    return manager.IsPasswordGuarded() ? PasswordChange::kKept : PasswordChange::kEmpty;
  if (first != second) return PasswordChange::kMismatched;
  manager.SetPassword(first);
  return PasswordChange::kSet;
}

QString PasswordChangeMessage(PasswordChange change) {
  // The cases are spelled out without a default, so a compiler can warn when a new value has no
  // case.
  switch (change) {
    case PasswordChange::kEmpty:
      return Tr("The password must not be empty!");
    case PasswordChange::kMismatched:
      return Tr("The passwords do not match!");
    case PasswordChange::kCleared:
    case PasswordChange::kKept:
    case PasswordChange::kSet:
      break;
  }
  return QString();
}

// Copies and checks in one call, so the hashing runs on the calling thread; a caller that cannot
// wait takes GetTurnGuard and runs OpensTurn elsewhere.
bool OpensManagerTurn(const CPersonal& manager, const QString& typed) {
  return OpensTurn(GetTurnGuard(manager), typed);
}

TurnGuard GetTurnGuard(const CPersonal& manager) {
  TurnGuard guard;
  guard.open = !manager.IsPasswordGuarded();
  // Without a password both stored forms stay empty, and OpensTurn returns before it reads them.
  if (guard.open) return guard;
  guard.own = manager.password;
  // The first commissioner's password opens every turn, but only a real (non-empty) one.
  const CPersonal* commissioner = GetFirstCommissionerManager();
  if (commissioner && commissioner->IsPasswordGuarded()) guard.commissioner = commissioner->password;
  return guard;
}

bool OpensTurn(const TurnGuard& guard, const QString& typed) {
  if (guard.open) return true;
  if (typed.isEmpty()) return false;  // no password is empty; spares the hashing
  if (TurnPassword::Matches(typed, guard.own)) return true;
  // An empty form means there is no commissioner's password, so it is not handed to Matches.
  return !guard.commissioner.isEmpty() && TurnPassword::Matches(typed, guard.commissioner);
}

bool RemoveCreatedManager(int index, int firstCreated) {
  // A negative firstCreated refuses every removal; with the second test it also rules out a
  // negative index.
  if (firstCreated < 0 || index < firstCreated || index >= g_PersonalList.size()) return false;
  CPersonal* removed = g_PersonalList.takeAt(index);
  // Both lists hold plain pointers to the record and must let go of it before the delete below.
  g_HumanManagerList.removeAll(removed);
  g_StaffSearchResults.removeAll(removed);
  if (g_CurrentManager != kNoManager) {
    // g_CurrentManager is an index and has to follow the shift. When 5 is removed, a turn at 5
    // ends, one at 7 becomes 6 and one at 3 stays.
    if (g_CurrentManager == index)
      g_CurrentManager = kNoManager;
    else if (g_CurrentManager > index)
      --g_CurrentManager;
  }
  // Starts at index itself, since the next record has moved into the freed place; afterwards ids
  // match positions again.
  for (int i = index; i < g_PersonalList.size(); ++i)
    if (CPersonal* person = g_PersonalList.at(i)) person->SetId(i);
  delete removed;
  return true;
}
