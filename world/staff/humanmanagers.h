#pragma once
#include <QDate>
#include <QString>
#include <functional>

class CPersonal;
class CTeam;

// The human managers of a game: the default manager a new game or a running one adds, the
// release to computer control, a move to another team, and the turn password's rules.

// Nation id of "The United States" in the shipped worlds: the default manager's nationality.
constexpr quint16 kDefaultManagerNation = 174;

// How a default manager starts.
enum class DefaultManagerKind {
  kNewGame,      // set-up of a new game: eleven abilities drawn 5..12, the given birth date
  kRunningGame,  // added to an open game: the first five management areas his, born 1980-01-01
};

// Appends a staff record to the personnel list (person id = its index): a human manager "Joe
// Average" of nation kDefaultManagerNation, no team (CPersonal::chosenTeam -1), role 0, with the fourteen
// default training schedules. kRunningGame appends him to g_HumanManagerList; a new game's list is
// filled by InitializeNewGame. `birthDate` is used by kNewGame only.
CPersonal* AddDefaultHumanManager(DefaultManagerKind kind, const QDate& birthDate = QDate());

// A new game's set-up starts without human managers: every staff record's human flag is cleared,
// g_HumanManagerList emptied and the world's fixed-date stop cleared.
void ClearHumanManagers();

// Staff records whose human-manager flag is set.
int CountHumanManagers();
// The human manager at that staff index; null for anyone else.
CPersonal* GetHumanManager(qint32 index);
// The human manager whose turn it is (g_CurrentManager); null without one.
CPersonal* GetCurrentHumanManager();

// True when a human manager other than `except` works for the team, or, without a team, has
// chosen it at the set-up.
bool IsTeamHeldByHuman(qint32 teamIndex, const CPersonal* except = nullptr);

// Hands the manager to computer control: no longer human, no password, out of his team
// (CPersonal::LeaveTeam) and out of g_HumanManagerList. When he had the turn nobody has it
// afterwards (kNoManager), so the choice of the next manager follows.
void ReleaseHumanManager(CPersonal& manager);

// Progress of a move to another team: the steps are the players by hundreds.
struct ManagerMoveCallbacks {
  std::function<void(int steps)> openProgress;
  std::function<void(int step, const QString& text)> updateProgress;
  std::function<void()> closeProgress;
  // Between the steps of a long pass that moves no progress: lets the window answer.
  std::function<void()> idle;
};

// The manager takes the team over (CPersonal::TakeOverTeam) and scouts the players of its league:
// four passes on the team's own players, one to four on the others, then the team-fit texts.
// Refused (false, nothing changed) for a missing team or one another human holds.
bool MoveHumanManagerToTeam(CPersonal& manager, CTeam* team, const ManagerMoveCallbacks& callbacks = {});

// The scouting of a manager's new team: the progress opens with the players by hundreds and moves
// on each hundred; four passes on the team's own players of its league, one to four on the
// others, then the team-fit texts. Without a scout the reports are composed without one, or,
// with `needsScout`, not at all. The progress is left open.
void ComposeNewManagerReports(CTeam& team, const ManagerMoveCallbacks& callbacks, bool needsScout);

// What the turn password fields ask for.
enum class PasswordChange {
  kCleared,     // "Use Password" unchecked: no password
  kKept,        // both fields empty while he has one: unchanged
  kSet,         // the two texts match and are not empty: the new password
  kEmpty,       // "The password must not be empty!": unchanged
  kMismatched,  // "The passwords do not match!": unchanged
};

// Applies the password fields to the manager. Only kCleared and kSet change him.
PasswordChange ApplyManagerPassword(CPersonal& manager, bool usePassword, const QString& first, const QString& second);

// The message of a refused change; empty for the others.
QString PasswordChangeMessage(PasswordChange change);

// True when the typed text opens the manager's turn: he has no password, or it matches his, or
// it matches the non-empty password of the first commissioner.
bool OpensManagerTurn(const CPersonal& manager, const QString& typed);

// What opens a manager's turn, copied from the records. A check hashes for a noticeable time;
// on a copy it may run away from the records (on another thread).
struct TurnGuard {
  bool open = true;      // no password guards his turn
  QString own;           // his password's stored form
  QString commissioner;  // the first commissioner's stored form; empty when he has none
};
TurnGuard GetTurnGuard(const CPersonal& manager);
// OpensManagerTurn on the copy; reads no record.
bool OpensTurn(const TurnGuard& guard, const QString& typed);

// Removes the staff record at `index` when it lies at or after `firstCreated` (the records a
// set-up dialog created stand at the list's end) and renumbers only the records after it. False
// and nothing changed otherwise.
bool RemoveCreatedManager(int index, int firstCreated);
