#pragma once
// All-or-nothing saves of a game folder.
//
// A save writes every file into the staging folder ".saving" of the game folder (but a record
// file whose bytes are those of the file in place, which stays: see RecordFileWriter), message
// texts into its "messages" folder, and last the manifest: one line per record file and per message
// text of the save ("messages/message<id>.txt") with its size and hash, and a last line with
// the hash of the manifest itself, and the folder's version file, which marks a folder saved with a manifest.
// Renaming ".saving" to ".commit" is the commit: from then on the new save is the game, and its files are moved
// into place (message texts first, then record files, the version file and the manifest last) before ".commit" is
// removed. A save
// cut off before the commit leaves ".saving", which is thrown away; one cut off after it leaves ".commit", whose
// remaining files are moved into place. Either is done by RecoverInterruptedSave before the next load or save.
#include <QString>
#include <QStringList>
#include <functional>

namespace SaveCommit {
extern const QString kStagingFolder;      // ".saving"
extern const QString kCommitFolder;       // ".commit"
extern const QString kManifestFile;       // "manifest"
extern const QString kFolderVersionFile;  // "version": the game folder's version, 2 from saves with a manifest
extern const QString kMessagesFolder;     // "messages"
}  // namespace SaveCommit

// Finishes or undoes a save of `gameFolder` that was cut off, and removes what such a save left
// behind (temporary files of the messages folder). False with the reason when a file cannot be
// moved or removed; the folder is then left for the next try.
bool RecoverInterruptedSave(const QString& gameFolder, QString* why = nullptr);

// Makes a fresh, empty staging folder in `gameFolder` (after recovering an interrupted save) and
// returns its path in *stage.
bool BeginSave(const QString& gameFolder, QString* stage, QString* why = nullptr);

// Commits the staged files. `files` names the record files of the stage (relative names); the
// manifest lists them and, when keepOthers is set, the other record files of the game (with
// their entries of the current manifest, which must not be damaged then). Message texts staged
// in the stage's messages folder are moved along; the manifest lists them and the texts already
// in place. False with the reason when the stage cannot be committed; the previous save then
// stands. idle() runs once the staged files are on the disk, before the rename that commits them.
bool CommitSave(const QString& gameFolder, const QStringList& files, bool keepOthers, QString* why = nullptr,
                const std::function<void()>& idle = {});

// Throws the staging folder away.
void AbandonSave(const QString& gameFolder);

// Checks every file the folder's manifest names against its size and hash. True for a folder
// without a manifest written before saves had one; false for one whose version file says it was
// saved with one ("the manifest of the saved game is missing"), and with a message naming the first file
// that is missing or differs, or saying that the manifest is damaged: unreadable, failing its
// own hash, or not naming one of `readFiles` (the record files the load will read). Manifests
// of saves from before they listed the texts are read too; their texts go unchecked.
bool VerifySavedFiles(const QString& gameFolder, QString* why = nullptr, const QStringList& readFiles = {});

// VerifySavedFiles for a load that reads each record file of `readFiles` through
// RecordFileReader: the manifest and the texts are checked now, and of those record files only
// whether they are there with their sizes; their hashes are checked by the reader on the bytes it
// reads (SetExpectedRecordFiles), so that the load reads each file once. A file that does not
// match is refused by its reader with the message VerifySavedFiles gives.
bool BeginLoadVerification(const QString& gameFolder, QString* why, const QStringList& readFiles);
// After the load's reads: checks the expected record files that no reader opened and ends the
// verification; false with the message naming the first that does not match.
bool FinishLoadVerification(QString* why = nullptr);
// Ends the verification without checking what was left (a load that failed).
void EndLoadVerification();

// For tests: called after each file the commit puts in place, with its name relative to the game
// folder ("manifest" last).
using SavePlacementObserver = void (*)(const QString& placed);
void SetSavePlacementObserver(SavePlacementObserver observer);
