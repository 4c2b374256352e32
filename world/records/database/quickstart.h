#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Quick starts: ready-made worlds stored as folders ("<name>.quick" in "quickstart_games") from
// which new games begin. A quick start holds the record files of a game folder, written by the
// game save's own writers, the graphics folders and "info.dat"; it holds no news, no manifest, no
// portraits and no arena images. Copied into a game folder it loads as a saved game.

// "info.dat": description, then name (QDataStream, default version, no header).
struct QuickstartInfo {
  QString description;
  QString name;  // the quick start's folder name without ".quick"
};

// Limits of "info.dat": longer texts are refused when written and when read.
constexpr int kMaxQuickstartDescriptionLength = 100000;
constexpr int kMaxQuickstartNameLength = 1024;

extern const QString kQuickstartInfoFile;  // "info.dat"

// Writes folder/"info.dat" (replacing it only once the whole file is written). An empty text is
// stored as an empty string, never as a null one.
bool WriteQuickstartInfo(const QString& folder, const QuickstartInfo& info, QString* error = nullptr);
// Reads folder/"info.dat". A missing, short, damaged or oversized file, a text of odd byte length
// or one over its limit is refused with the reason and *info is left as it was. Bytes after the
// name are ignored.
bool ReadQuickstartInfo(const QString& folder, QuickstartInfo* info, QString* error = nullptr);

// The record files of a quick start, in writing order ("continents.dat" ... "faces_personnel.dat").
const QStringList& QuickstartRecordFiles();

// Called with (value, text) at the steps of the write: 1 and 2 "Copy Graphics", then before the
// record files "Save Nations" ... "Save Events" and "Save Face Data ...". The receiver processes
// pending events if the window is to stay live.
using QuickstartProgress = std::function<void(int, const QString&)>;

// Writes the open world as a quick start into `target` (created when missing): first the graphics
// folders "logo_leagues", "logo_teams", "jersey_pics" and "helmet_pics" in its "graphics", each
// filled with the plain files of the same folder of `sourceGameFolder`'s "graphics" (sorted by name;
// a file already in the target is kept, one that cannot be copied is skipped; an empty
// sourceGameFolder copies nothing), then every file of QuickstartRecordFiles() in order, last
// "info.dat". The online-league password of the open world is not handed on to the quick start.
// False with the reason when no world can be written (a day is being played), a folder cannot be
// made or a file cannot be written; the files that follow it, "info.dat" among them, are then
// not written.
bool WriteQuickstartFolder(const QString& target, const QString& sourceGameFolder, const QuickstartInfo& info,
                           const QuickstartProgress& progress = {}, QString* error = nullptr);

// WriteQuickstartFolder into "<target>.partial" beside `target`, which takes target's place only
// once every file is written (without `withInfo` its "info.dat" is left out, so that the
// quick-start list does not offer it). A partial folder left by an earlier run is emptied first;
// a link in its place is neither entered nor removed. Before the folders change places the
// progress reports step 16, "Replace Quickstart". On failure, with the reason, the partial
// folder is removed and `target` stays as it was.
bool ReplaceQuickstartFolder(const QString& target, const QString& sourceGameFolder, const QuickstartInfo& info,
                             bool withInfo, const QuickstartProgress& progress = {}, QString* error = nullptr);
