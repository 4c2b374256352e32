/*
 * Counts and copies folder trees level by level, handling pending events along the way so that the
 * window stays alive. The public functions and the CHelper methods only prepare a state of
 * counters and a timer, then hand it to CountLevel or CopyLevel, which call themselves for each
 * sub-folder. That one state is shared by the whole tree, so totals, the last report and the event
 * interval carry over from folder to folder.
 */
#include "world/helper/foldercopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "world/helper/helper.h"

namespace {
constexpr qint64 kEventInterval = 250;  // ms between two rounds of pending events
// Deeper folders are not entered; symbolic links are never followed, so only a real tree this
// deep reaches the limit.
constexpr int kMaxFolderDepth = 64;

// Neither filter asks for hidden entries, so these are neither counted nor copied.
const QDir::Filters kFileFilter = QDir::Files | QDir::NoSymLinks;
const QDir::Filters kFolderFilter = QDir::AllDirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;

QStringList Entries(const QDir& folder, QDir::Filters filter) {
  QStringList names = folder.entryList(filter);
  names.erase(std::remove_if(names.begin(), names.end(), [](const QString& n) { return !IsPlainEntryName(n); }),
              names.end());
  return names;
}

// `inner` is `outer` or a folder below it.
bool LiesWithin(const QDir& inner, const QDir& outer) {
  // Canonical paths have their links resolved, so a link cannot hide that one folder lies in the
  // other. The path is empty when the folder does not exist.
  const QString in = inner.canonicalPath();
  const QString out = outer.canonicalPath();
  if (in.isEmpty() || out.isEmpty()) return false;
  // The added slash keeps "/a/bc" from counting as inside "/a/b". A root path already ends with
  // one.
  return in == out || in.startsWith(out.endsWith(QLatin1Char('/')) ? out : out + QLatin1Char('/'));
}

// A timer that was never started is not valid, so it is never due and no events are processed.
bool Due(const QElapsedTimer* timer) { return timer->isValid() && timer->elapsed() > kEventInterval; }

void ProcessPendingEvents(QElapsedTimer* timer) {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  // Restarted after the events, so the time they took does not count toward the next interval.
  timer->restart();
}

struct CountState {
  int* files;
  int* folders;
  QElapsedTimer* timer;
};

bool CountLevel(const QDir& folder, CountState& s, int depth) {
  if (!folder.exists()) return false;
  *s.files += Entries(folder, kFileFilter).size();
  const QStringList subs = Entries(folder, kFolderFilter);
  *s.folders += subs.size();
  for (const QString& name : subs) {
    QDir sub(folder);
    // The top folder has depth 0 and the deepest one entered has 63. A folder beyond that is still
    // in its parent's count, but its contents are not.
    if (depth + 1 < kMaxFolderDepth && sub.cd(name)) CountLevel(sub, s, depth + 1);
  }
  if (Due(s.timer)) ProcessPendingEvents(s.timer);
  return true;
}

struct CopyState {
  CHelper* reporter;  // null: no progress reports
  int* copied;
  int* fileErrors;
  int* foldersCopied;
  int* folderErrors;
  int* lastReported;
  QElapsedTimer* timer;
  bool overwrite;
  bool report;
};

// Copies one file and counts it as copied or failed. A file left alone because overwriting is off
// counts as copied, so the progress still reaches the total.
void CopyFile(const QDir& source, const QDir& target, const QString& name, CopyState& s) {
  const QString to = target.filePath(name);
  const QFileInfo present(to);
  // A link in the target is the user's entry too: it is replaced, never written through.
  const bool exists = present.isSymLink() || (present.exists() && !present.isDir());
  if (exists && !s.overwrite) {
    ++*s.copied;
  } else {
    // QFile::copy does not replace an existing file, so the old entry has to go first. For a link
    // this removes the link, not what it points to.
    if (exists) QFile::remove(to);
    if (QFile::copy(source.filePath(name), to))
      ++*s.copied;
    else
      ++*s.fileErrors;
  }
  if (!Due(s.timer)) return;
  const int handled = *s.copied + *s.fileErrors;
  // Reports only when the interval has passed and the number has changed since the last report.
  if (s.report && s.reporter && handled != *s.lastReported) {
    *s.lastReported = handled;
    emit s.reporter->UpdateProgressBar(handled, CHelper::tr("Copying files..."));
  }
  ProcessPendingEvents(s.timer);
}

bool CopyLevel(const QDir& source, const QDir& target, CopyState& s, int depth) {
  // A target inside its source would keep receiving copies of itself. The same test is repeated
  // below for each pair of sub-folders.
  if (!source.exists() || !target.exists() || LiesWithin(target, source)) return false;
  for (const QString& name : Entries(source, kFileFilter)) CopyFile(source, target, name, s);
  for (const QString& name : Entries(source, kFolderFilter)) {
    QDir from(source);
    if (!from.cd(name)) continue;
    QDir to(target);
    const QFileInfo existing(target.filePath(name));
    bool entered = false;
    // A link in the target is not entered, because the copies would land outside the target tree.
    if (!existing.isSymLink() && depth + 1 < kMaxFolderDepth) {
      if (!existing.exists()) target.mkdir(name);
      // Entering fails when the folder could not be made or a file has its name. The whole
      // sub-tree is then skipped and counts as one folder error.
      entered = to.cd(name) && !LiesWithin(to, from);
    }
    if (!entered) {
      ++*s.folderErrors;
      continue;
    }
    ++*s.foldersCopied;
    CopyLevel(from, to, s, depth + 1);
  }
  return true;
}

// Null counters write to a scratch value.
int* Counter(int* given, int* scratch) { return given ? given : scratch; }
}  // namespace

bool IsPlainEntryName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Adds to the counters given without clearing them, unlike CountFolderContents, so a caller can
// total several folders.
bool CHelper::CountFolderRecursive(const QDir& folder, int* files, int* folders, QElapsedTimer* timer) {
  int scratch[2] = {};
  QElapsedTimer own;
  if (!timer) {
    own.start();
    timer = &own;
  }
  CountState s{Counter(files, &scratch[0]), Counter(folders, &scratch[1]), timer};
  return CountLevel(folder, s, 0);
}

// Also adds to its counters. A caller that passes the same timer and last reported number to
// several calls keeps one rhythm of reports across them.
bool CHelper::CopyFolderRecursive(const QDir& source, const QDir& target, int* copied, int* fileErrors,
                                  int* foldersCopied, int* folderErrors, int* lastReported, QElapsedTimer* timer,
                                  bool overwrite, bool report) {
  int scratch[5] = {};
  QElapsedTimer own;
  if (!timer) {
    own.start();
    timer = &own;
  }
  CopyState s{this,
              Counter(copied, &scratch[0]),
              Counter(fileErrors, &scratch[1]),
              Counter(foldersCopied, &scratch[2]),
              Counter(folderErrors, &scratch[3]),
              Counter(lastReported, &scratch[4]),
              timer,
              overwrite,
              report};
  return CopyLevel(source, target, s, 0);
}

bool CountFolderContents(const QDir& folder, int* files, int* folders) {
  int scratch[2] = {};
  QElapsedTimer timer;
  timer.start();
  CountState s{Counter(files, &scratch[0]), Counter(folders, &scratch[1]), &timer};
  *s.files = *s.folders = 0;
  return CountLevel(folder, s, 0);
}

bool CopyFolderContents(const QDir& source, const QDir& target, int* copied, int* fileErrors, int* foldersCopied,
                        int* folderErrors, bool overwrite) {
  int scratch[4] = {};
  int lastReported = 0;
  QElapsedTimer timer;
  timer.start();
  // The reporter may be null here; the copy then runs without progress reports.
  CopyState s{g_CHelper,
              Counter(copied, &scratch[0]),
              Counter(fileErrors, &scratch[1]),
              Counter(foldersCopied, &scratch[2]),
              Counter(folderErrors, &scratch[3]),
              &lastReported,
              &timer,
              overwrite,
              true};
  *s.copied = *s.fileErrors = *s.foldersCopied = *s.folderErrors = 0;
  return CopyLevel(source, target, s, 0);
}
