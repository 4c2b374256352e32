#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "world/records/store/fwd.h"

// The game folder's team files: "teams.dat" (g_TeamList), "allstarteams.dat"
// (g_AllStarTeamList) and "tactic_templates.dat" (g_TacticTemplateList).
//
// A reader replaces its list and version global only when the whole file reads; a damaged or
// truncated file is refused with a message in `error` that names it, and the list stays as it
// was. A missing file reads as an empty list of version 0.
//
// All-star records are read with the team-file version of "teams.dat" (read it first); their
// own file version only chooses the stream format. When a game is open the teams' logos are
// loaded as they are read.
// progress(index, count) runs before each team is read, and idle() before each team's logo is
// loaded (the logos follow the records and move no progress).
bool ReadTeamsFile(const QString& folder, QString* error = nullptr,
                   const std::function<void(int index, int count)>& progress = {},
                   const std::function<void()>& idle = {});
bool WriteTeamsFile(const QString& folder, QString* error = nullptr);
bool ReadAllStarTeamsFile(const QString& folder, QString* error = nullptr);
bool WriteAllStarTeamsFile(const QString& folder, QString* error = nullptr);
bool ReadTacticTemplatesFile(const QString& folder, QString* error = nullptr);
bool WriteTacticTemplatesFile(const QString& folder, QString* error = nullptr);

// Appends each report to the report list of the player it names and sets its position there;
// takes ownership (a report whose player is not in the player list is freed).
void AttachScoutingReports(const QList<CScoutingReport*>& reports);
