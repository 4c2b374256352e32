#pragma once
#include <QString>
#include <functional>

// Turns a freshly loaded or built world with its human managers set up into a playable new game:
// the managers take their posts, unemployed ones get vacancies, owners, players, teams, leagues
// and drafts are prepared and the pre-season is scheduled. The game is not saved here.

// Why the managers cannot start an online league (two or more managers with teams).
enum class OnlineLeagueRefusal {
  kNone,
  kFarmTeam,    // a manager's team has a parent team
  kJuniorTeam,  // a manager's team plays in a junior league
};

// The check of the human managers' chosen teams, and its message (empty for kNone).
OnlineLeagueRefusal CheckOnlineLeagueRules();
QString OnlineLeagueRefusalMessage(OnlineLeagueRefusal refusal);

// What the preparation reports. Every member may be empty; pending events are the caller's to
// process in updateProgress. Each phase opens, reports and closes its own progress.
struct NewGameCallbacks {
  std::function<void(int steps)> openProgress;
  std::function<void(int step, const QString& text)> updateProgress;
  std::function<void()> closeProgress;
};

// The preparation proper, after the check passed and the dialog's fields reached the managers.
// `editedManager` is the personnel index that gets the turn when there is one human manager.
// Reads "ethnicities.txt" of the custom data folder's "database" folder when the ethnicity table
// is empty.
void InitializeNewGame(int editedManager, const NewGameCallbacks& callbacks = {});

// Reads an "ethnicities.txt" into g_EthnicityFaceTable: the header line skipped, fields 2 to 6 of
// every other line as numbers (0 when missing or not a number). False, table unchanged, when the
// file cannot be read.
bool ReadEthnicityTable(const QString& path);
