#pragma once
#include <QString>

#include "world/fictional/fictionalprogress.h"
#include "world/records/store/fwd.h"

// The base world of a fictional game: the geography, player and tactic templates, injury types
// and name pools of a quick-start world, read into the empty world lists. Its leagues, teams and
// people are not read.

// Steps of the import's progress display.
constexpr int kBaseWorldImportSteps = 18;

enum class BaseWorldImport {
  kImported,        // the base world is loaded
  kInvalidVersion,  // "continents.dat" is missing or of another data version: nothing loaded
};

// "Majors.quick" in "quickstart_games" of the custom data folder.
QString BaseWorldFolder();

// Reads the base world from `folder` and the injury types from `injuriesPath` ("injuries.txt",
// through LoadInjuryTypes) into the world lists, which must be empty. Progress: opened with 18,
// then "Copy Files ..." (1), "Load Continents ..." (4), "Load Cities ..." (5), "Load States ..."
// (6), "Load Nations ..." (7), "Load Regions ..." (7), "Load Templates ..." (8), "Load Tactice
// Templates ..." (8) and "Import Names ..." (17), each before its file, with further updates of
// the same value and text inside the long files; closed at the end. Each file is read with the
// stream format of its own format number. A "continents.dat" that is missing or carries another
// data version loads nothing, closes the progress and returns kInvalidVersion (the wizard shows
// "Error!" / "Invalid Database Version!"). Any other missing or damaged file leaves its kind
// empty and the import goes on; *problems then names the files (may be null).
BaseWorldImport ImportBaseWorld(const QString& folder, const QString& injuriesPath, const FictionalProgress& progress,
                                QString* problems = nullptr);
// The same from BaseWorldFolder() and InjuryTypesPath().
BaseWorldImport ImportBaseWorld(const FictionalProgress& progress, QString* problems = nullptr);

// The message text of a failed import: "Invalid Database Version!" (translated).
QString InvalidDatabaseVersionText();

// What the first page preselects: the nation at index 201 of the nation list, else the first
// nation (null without nations); the region with id 21, else none (null).
CNation* DefaultFictionalNation();
CRegion* DefaultFictionalRegion();

// Empties the world the wizard built: DATABASE::CloseGame(false) on the open game object, or on a
// passing one when none exists; every world list is empty afterwards. No progress is shown.
void CloseFictionalWorld();
