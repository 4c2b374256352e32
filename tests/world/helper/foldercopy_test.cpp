/*
 * Checks counting and copying of folder trees: what the four counters report, how existing files,
 * links and hidden files are treated, and when progress is signalled. Several tests build the same
 * small tree, copy it between temporary folders through the helpers here, and compare counters and
 * file contents. Progress is recorded from a CHelper set as the global g_CHelper, so one recorder
 * may live at a time.
 */
#include "world/helper/foldercopy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>
#include <utility>

#include "support/file_bytes.h"
#include "world/helper/helper.h"

namespace {
// Starts at -1 so that a counter the copy does not set stands out from a real 0.
struct Counts {
  int copied = -1, fileErrors = -1, foldersCopied = -1, folderErrors = -1;
};

// Writes `bytes` to `relative` below `root`, creating the folders on the way.
void Put(const QString& root, const QString& relative, const QByteArray& bytes) {
  const QString path = QDir(root).filePath(relative);
  QDir().mkpath(QFileInfo(path).absolutePath());
  // ASSERT_TRUE returns from this function alone, so after a failed write the calling test goes
  // on.
  ASSERT_TRUE(WriteFileBytes(path, bytes)) << path.toStdString();
}

QByteArray Get(const QString& root, const QString& relative) { return ReadFileBytes(QDir(root).filePath(relative)); }

// Five files in two folders.
void PutTree(const QString& root) {
  // The split matters to the counts below: losing `one` costs two files, losing `two` costs one.
  Put(root, QStringLiteral("a.txt"), "a");
  Put(root, QStringLiteral("b.txt"), "b");
  Put(root, QStringLiteral("one/c.txt"), "c");
  Put(root, QStringLiteral("one/d.txt"), "d");
  Put(root, QStringLiteral("two/e.txt"), "e");
}

Counts Copy(const QString& source, const QString& target, bool overwrite, bool* ok = nullptr) {
  Counts c;
  const bool result = CopyFolderContents(QDir(source), QDir(target), &c.copied, &c.fileErrors, &c.foldersCopied,
                                         &c.folderErrors, overwrite);
  if (ok) *ok = result;
  return c;
}

// The progress reports of g_CHelper while it lives.
struct ReportingHelper {
  CHelper helper;
  QVector<std::pair<int, QString>> reports;
  ReportingHelper() {
    // Both the global and the connection's lambda hold addresses within this object, so it must
    // not be copied or moved, and a second one must not live beside it: its destructor would clear
    // the global for both.
    g_CHelper = &helper;
    QObject::connect(&helper, &CHelper::UpdateProgressBar, [this](int value, const QString& text) {
      reports.append({value, text});
    });
  }
  ~ReportingHelper() { g_CHelper = nullptr; }
};
}  // namespace

TEST(FolderCopy, CountsAndCopiesATreeKeepingExistingFilesUnlessAsked) {
  QTemporaryDir source, target;
  PutTree(source.path());
  int files = -1, folders = -1;
  EXPECT_TRUE(CountFolderContents(QDir(source.path()), &files, &folders));
  EXPECT_EQ(files, 5);
  EXPECT_EQ(folders, 2);

  Put(target.path(), QStringLiteral("one/c.txt"), "old");
  bool ok = false;
  Counts c = Copy(source.path(), target.path(), false, &ok);
  EXPECT_TRUE(ok);
  // The count includes the file kept as it was: with overwrite off, one/c.txt still holds "old",
  // yet all 5 are counted and none is an error.
  EXPECT_EQ(c.copied, 5);
  EXPECT_EQ(c.fileErrors, 0);
  EXPECT_EQ(c.foldersCopied, 2);
  EXPECT_EQ(c.folderErrors, 0);
  EXPECT_EQ(Get(target.path(), QStringLiteral("one/c.txt")), QByteArray("old"));
  EXPECT_EQ(Get(target.path(), QStringLiteral("one/d.txt")), QByteArray("d"));
  EXPECT_EQ(Get(target.path(), QStringLiteral("two/e.txt")), QByteArray("e"));

  c = Copy(source.path(), target.path(), true);
  EXPECT_EQ(c.copied, 5);
  EXPECT_EQ(c.fileErrors, 0);
  EXPECT_EQ(Get(target.path(), QStringLiteral("one/c.txt")), QByteArray("c"));
}

TEST(FolderCopy, MissingFoldersAndEmptySourcesResetTheCounters) {
  QTemporaryDir root;
  const QString missing = QDir(root.path()).filePath(QStringLiteral("missing"));
  int files = 7, folders = 7;
  EXPECT_FALSE(CountFolderContents(QDir(missing), &files, &folders));
  EXPECT_EQ(files, 0);
  EXPECT_EQ(folders, 0);
  EXPECT_TRUE(CountFolderContents(QDir(root.path()), nullptr, nullptr));

  ReportingHelper helper;
  // First the source is missing, then the target. Both fail with the counters reset to 0;
  // untouched ones would add up to -4. A missing target is not created either.
  for (const auto& pair : {std::make_pair(missing, root.path()), std::make_pair(root.path(), missing)}) {
    bool ok = true;
    const Counts c = Copy(pair.first, pair.second, true, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(c.copied + c.fileErrors + c.foldersCopied + c.folderErrors, 0);
  }
  EXPECT_FALSE(QDir(missing).exists());

  // An empty source copies nothing and reports nothing.
  QTemporaryDir empty, target;
  bool ok = false;
  const Counts c = Copy(empty.path(), target.path(), true, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(c.copied + c.fileErrors + c.foldersCopied + c.folderErrors, 0);
  EXPECT_TRUE(helper.reports.isEmpty());
}

TEST(FolderCopy, AFolderThatCannotBeMadeCountsOneErrorAndSkipsItsFiles) {
  QTemporaryDir source, target;
  PutTree(source.path());
  Put(target.path(), QStringLiteral("one"), "a file where the folder should go");
  const Counts c = Copy(source.path(), target.path(), true);
  // The file in the way makes `one` fail as a folder. Its two files are not tried and do not count
  // as file errors, so 5 - 2 = 3 are copied.
  EXPECT_EQ(c.copied, 3);
  EXPECT_EQ(c.fileErrors, 0);
  EXPECT_EQ(c.foldersCopied, 1);
  EXPECT_EQ(c.folderErrors, 1);
  EXPECT_EQ(Get(target.path(), QStringLiteral("one")), QByteArray("a file where the folder should go"));
}

TEST(FolderCopy, NeverLeavesItsFolders) {
  QTemporaryDir source, target, outside;
  PutTree(source.path());
  Put(outside.path(), QStringLiteral("secret.txt"), "secret");
  Put(outside.path(), QStringLiteral("inner/deep.txt"), "deep");
  const QString secret = QDir(outside.path()).filePath(QStringLiteral("secret.txt"));
  // Links in the source to outside entries, and a hidden file: none is counted or copied.
  ASSERT_TRUE(QFile::link(secret, QDir(source.path()).filePath(QStringLiteral("link.txt"))));
  ASSERT_TRUE(QFile::link(outside.path(), QDir(source.path()).filePath(QStringLiteral("linked"))));
  Put(source.path(), QStringLiteral(".hidden"), "hidden");
  int files = 0, folders = 0;
  CountFolderContents(QDir(source.path()), &files, &folders);
  EXPECT_EQ(files, 5);
  EXPECT_EQ(folders, 2);

  // Links in the target: a file link is replaced, never written through; a folder link is not
  // entered.
  ASSERT_TRUE(QFile::link(secret, QDir(target.path()).filePath(QStringLiteral("a.txt"))));
  ASSERT_TRUE(QFile::link(outside.path(), QDir(target.path()).filePath(QStringLiteral("two"))));
  const Counts c = Copy(source.path(), target.path(), true);
  // Of the five files e.txt is not copied, since `two` is a link in the target; that counts as one
  // folder error, and `one` is the folder copied.
  EXPECT_EQ(c.copied, 4);
  EXPECT_EQ(c.foldersCopied, 1);
  EXPECT_EQ(c.folderErrors, 1);
  // Writing through the link a.txt would have put "a" in here.
  EXPECT_EQ(Get(outside.path(), QStringLiteral("secret.txt")), QByteArray("secret"));
  EXPECT_FALSE(QFileInfo(QDir(target.path()).filePath(QStringLiteral("a.txt"))).isSymLink());
  EXPECT_EQ(Get(target.path(), QStringLiteral("a.txt")), QByteArray("a"));
  EXPECT_FALSE(QFile::exists(QDir(outside.path()).filePath(QStringLiteral("e.txt"))));
  for (const char* name : {"link.txt", "linked", ".hidden"})
    EXPECT_FALSE(QFileInfo(QDir(target.path()).filePath(QString::fromLatin1(name))).exists()) << name;

  // A target that is the source or lies inside it is refused before anything is written.
  bool ok = true;
  Copy(source.path(), source.path(), true, &ok);
  EXPECT_FALSE(ok);
  // Copying into its own subfolder would create one/one inside the tree being read, so this is
  // refused like the source itself.
  Copy(source.path(), QDir(source.path()).filePath(QStringLiteral("one")), true, &ok);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(QFile::exists(QDir(source.path()).filePath(QStringLiteral("one/one"))));
  EXPECT_EQ(Get(source.path(), QStringLiteral("one/c.txt")), QByteArray("c"));
}

TEST(FolderCopy, EntryNamesThatLeaveAFolderAreNotPlain) {
  // Both kinds of slash are refused, and so are the empty name and the two dot names. Two dots at
  // the start of a longer name are fine.
  for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b", "/"}) EXPECT_FALSE(IsPlainEntryName(name)) << name;
  for (const char* name : {"a.txt", "..a", ".hidden", "a b"}) EXPECT_TRUE(IsPlainEntryName(name)) << name;
}

TEST(FolderCopy, ReportsChangedProgressAtMostEvery250Milliseconds) {
  QTemporaryDir source;
  Put(source.path(), QStringLiteral("1.txt"), "1");
  Put(source.path(), QStringLiteral("2.txt"), "2");
  Put(source.path(), QStringLiteral("3.txt"), "3");
  struct Case {
    bool report;
    int lastReported;
    QVector<int> expected;
  };
  // The reported value is the count of files copied. The first case reports 1 at the first file;
  // the second has reports switched off; in the third 1 was already reported, so nothing is sent,
  // and the timer restarts all the same, or the second file would report 2.
  for (const Case& c : {Case{true, 0, {1}}, Case{false, 0, {}}, Case{true, 1, {}}}) {
    QTemporaryDir target;
    ReportingHelper helper;
    QElapsedTimer timer;
    timer.start();
    QThread::msleep(260);  // the first file finds the interval over, the next ones within the new one
    // `last` goes in as the value last reported and comes out as the newest one, or unchanged if
    // nothing was sent.
    int copied = 0, fileErrors = 0, foldersCopied = 0, folderErrors = 0, last = c.lastReported;
    QElapsedTimer copyTime;  // the copy restarts `timer` after each round of events
    copyTime.start();
    EXPECT_TRUE(helper.helper.CopyFolderRecursive(QDir(source.path()), QDir(target.path()), &copied, &fileErrors,
                                                  &foldersCopied, &folderErrors, &last, &timer, true, c.report));
    // On a loaded machine the copy itself may outlast the next interval: then a later file may
    // report again, and only the reports up to the first file are known.
    const bool withinInterval = copyTime.elapsed() <= 250;
    EXPECT_EQ(copied, 3);
    QVector<int> values;
    for (const auto& r : helper.reports) {
      values.append(r.first);
      EXPECT_EQ(r.second, QStringLiteral("Copying files..."));
    }
    // The cut keeps the reports known to come from the first file; a slow run may add later values
    // such as 2.
    if (!withinInterval) values = values.mid(0, c.expected.size());
    EXPECT_EQ(values, c.expected) << "report " << c.report << ", last " << c.lastReported;
    if (withinInterval) {
      EXPECT_EQ(last, c.expected.isEmpty() ? c.lastReported : c.expected.last());
    }
  }
}
