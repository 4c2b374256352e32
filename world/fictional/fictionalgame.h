#pragma once
#include <QString>

#include "world/fictional/fictionalprogress.h"

// START THE GAME of the fictional-world wizard: the game folder, the open game and the world
// filled from the leagues the wizard made (world/leagues/fictionalworld.h), and the wizard's end.

// Why the wizard's game name was refused.
enum class FictionalGameFolder { kCreated, kInvalidName, kNameExists, kCannotCreate };

// The folder name of a typed game name: outer blanks removed, inner runs reduced to one, ".lg".
QString FictionalGameFolderName(const QString& typed);

// START THE GAME, the name: a name that is blank or not a valid game name (DATABASE::
// IsValidGameName) is refused, so is one whose folder exists in the saved-games folder; else the
// folder is made there (confirmed to lie directly inside it). Nothing is made when refused.
FictionalGameFolder CreateFictionalGameFolder(const QString& typed, QString* folderName = nullptr);

// START THE GAME, the data files the game cannot run without, read before the world is made: the
// text templates (a new text library) and the injury list. False, with *reason in the loader's
// words ("english.xml: missing"), when either cannot be read; no text library is left then and
// nothing else changes. Damaged injury lines are noted (NoteDataFileProblem) for the shell to show
// once the game is open; what was noted before is dropped.
bool LoadFictionalGameDataFiles(QString* reason);

// START THE GAME, the world, once its folder is made and its data files read: the open game (a
// new DATABASE with its folders, an empty history, the text library loaded for this start or else
// a new one, no manager on turn, the last game name), the
// season `startYear` from 15 August, the drafts set up for their leagues, the world
// (PopulateFictionalWorld), the base world's graphics copied into the game's "graphics" folder,
// and SettleFictionalWorld. The progress starts with an open display of 2 at "Create Game ...".
// False when the graphics could not be copied (the creation still went on).
bool CreateFictionalGame(const QString& folderName, int startYear, bool initialDraft,
                         const FictionalProgress& progress);

// The wizard's end: MarkFictionalLeagueAgreements, the third league's contract value 20 in a world
// of exactly three leagues, and the mood-event kinds.
void FinishFictionalGame();
