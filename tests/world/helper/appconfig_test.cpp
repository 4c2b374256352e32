/*
 * Checks the reading and writing of config files that hold a key on one line and its value on the
 * next, and the store for application settings. ReadConfigValue returns the line after the key,
 * and WriteInstallVersion rewrites app.cfg with the version pair at the end, in a form the reader
 * can take back. The file tests work in temporary folders; the settings test uses a persistent
 * store and clears it before and after.
 */
#include "world/helper/appconfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "support/file_bytes.h"
#include "world/records/base/folders.h"

namespace {
const QString kFile = QStringLiteral("paths.cfg");
}  // namespace

// The reader goes line by line and not by pairs: in "junk, k, v" the key stands where a pair's
// value would be and is still found. A blank line after the key is a valid empty value, while a
// key on the last line has no value, and the read fails.
TEST(AppConfig, ReadConfigValueMatchesWholeTrimmedKeyLines) {
  const struct {
    const char* what;
    QByteArray text;
    const char* key;
    bool ok;
    const char* value;
  } cases[] = {
      {"key and value", "path_user_data\nC:/games\n", "path_user_data", true, "C:/games"},
      {"spaces and tabs around", "  \tpath_user_data \t\n\t D:/x y \r\n", "path_user_data", true, "D:/x y"},
      {"first key line wins", "k\n1\nk\n2\n", "k", true, "1"},
      {"other lines ignored", "junk\nk\nv\n", "k", true, "v"},
      {"blank value line", "k\n\nnext\n", "k", true, ""},
      {"key line is the last line", "a\n1\nk\n", "k", false, ""},
      {"key line last without line end", "a\n1\nk", "k", false, ""},
      {"other case", "Path_User_Data\nx\n", "path_user_data", false, ""},
      {"inner spaces", "path_user _data\nx\n", "path_user_data", false, ""},
      {"key inside a line", "path_user_data = x\ny\n", "path_user_data", false, ""},
      {"windows line ends", "a\r\n1\r\nk\r\nvalue\r\n", "k", true, "value"},
  };
  for (const auto& c : cases) {
    QTemporaryDir folder;
    ASSERT_TRUE(WriteFileBytes(QDir(folder.path()).filePath(kFile), c.text));
    // Starting from "stale" shows that a failed read empties the value and does not leave the
    // caller's old text.
    QString value = QStringLiteral("stale");
    EXPECT_EQ(ReadConfigValue(QDir(folder.path()), kFile, QString::fromLatin1(c.key), &value), c.ok) << c.what;
    EXPECT_EQ(value, QString::fromLatin1(c.value)) << c.what;
  }
}

TEST(AppConfig, ReadConfigValueFailsOnMissingOrOversizedFiles) {
  QTemporaryDir folder;
  QString value = QStringLiteral("stale");
  EXPECT_FALSE(ReadConfigValue(QDir(folder.path()), kFile, QStringLiteral("k"), &value));
  EXPECT_TRUE(value.isEmpty());

  ASSERT_TRUE(QDir(folder.path()).mkdir(kFile));
  EXPECT_FALSE(ReadConfigValue(QDir(folder.path()), kFile, QStringLiteral("k"), &value));

  const QString big = QStringLiteral("big.cfg");
  // The key and value stand at the very start, so a read without a size limit would succeed; with
  // them the file is 4 bytes over the limit.
  ASSERT_TRUE(WriteFileBytes(QDir(folder.path()).filePath(big), "k\nv\n" + QByteArray(int(kMaxConfigFileBytes), 'x')));
  EXPECT_FALSE(ReadConfigValue(QDir(folder.path()), big, QStringLiteral("k"), &value));
  EXPECT_TRUE(value.isEmpty());
}

// Unlike the reader, the writer takes the lines in pairs, so the key's name in a value line is
// kept. In the third case the two leading blank lines are dropped, `a` keeps its blank value, and
// the old key goes together with its 1.0 before the new pair is added at the end.
TEST(AppConfig, WriteInstallVersionKeepsOtherPairsAndPutsTheVersionLast) {
  const struct {
    const char* what;
    QByteArray before;  // empty: no app.cfg
    QByteArray after;
  } cases[] = {
      {"no file", "", "last_install_version\n\t2.0 Build 1\n"},
      {"other pairs around the old version", "a\n1\nlast_install_version\n\t1.0\nb\n2\n",
       "a\n1\nb\n2\nlast_install_version\n\t2.0 Build 1\n"},
      {"blank key lines dropped, blank values kept", "\n\na\n\n  last_install_version  \n1.0\n",
       "a\n\nlast_install_version\n\t2.0 Build 1\n"},
      {"the key as a value stays", "k\nlast_install_version\n",
       "k\nlast_install_version\nlast_install_version\n\t2.0 Build 1\n"},
      {"key without value at the end", "a\n1\nlast_install_version", "a\n1\nlast_install_version\n\t2.0 Build 1\n"},
  };
  for (const auto& c : cases) {
    QTemporaryDir prefs;
    const QString path = QDir(prefs.path()).filePath(QStringLiteral("app.cfg"));
    if (!c.before.isEmpty()) {
      ASSERT_TRUE(WriteFileBytes(path, c.before));
    }
    // A .bak file left from before must neither stop the write nor remain after it.
    ASSERT_TRUE(WriteFileBytes(path + QStringLiteral(".bak"), "left over"));
    EXPECT_TRUE(WriteInstallVersion(QDir(prefs.path()), QStringLiteral("2.0 Build 1"))) << c.what;
    EXPECT_EQ(ReadFileBytes(path), c.after) << c.what;
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bak"))) << c.what;
  }
  // The reader's trimming takes the tab off again.
  QTemporaryDir prefs;
  ASSERT_TRUE(WriteInstallVersion(QDir(prefs.path()), QStringLiteral("2.0 Build 1")));
  QString value;
  EXPECT_TRUE(
      ReadConfigValue(QDir(prefs.path()), QStringLiteral("app.cfg"), QStringLiteral("last_install_version"), &value));
  EXPECT_EQ(value, QStringLiteral("2.0 Build 1"));
}

TEST(AppConfig, WriteInstallVersionFailsWithoutLosingTheOldFile) {
  QTemporaryDir prefs;
  EXPECT_FALSE(WriteInstallVersion(QDir(QDir(prefs.path()).filePath(QStringLiteral("missing"))), QStringLiteral("2")));
  // The failed write must not create the missing folder.
  EXPECT_FALSE(QDir(QDir(prefs.path()).filePath(QStringLiteral("missing"))).exists());

  // An "app.cfg" too large to read is left as it is.
  const QString path = QDir(prefs.path()).filePath(QStringLiteral("app.cfg"));
  const QByteArray big = "a\n1\n" + QByteArray(int(kMaxConfigFileBytes), 'x');
  ASSERT_TRUE(WriteFileBytes(path, big));
  EXPECT_FALSE(WriteInstallVersion(QDir(prefs.path()), QStringLiteral("2")));
  EXPECT_EQ(ReadFileBytes(path), big);
}

TEST(AppConfig, SaveAppSettingStoresNonEmptyPairsBelowTheTestHome) {
  // The test main moves the user tree to a temporary VKR_HOME, and the store goes with it.
  const QString home = qEnvironmentVariable(kUserRootVariable);
  // Stops the test before clear() below could empty a store outside the temporary home.
  ASSERT_FALSE(home.isEmpty());
  {
    const auto store = OpenAppSettingsStore();
    EXPECT_TRUE(store->fileName().startsWith(QDir(home).absolutePath())) << store->fileName().toStdString();
    store->clear();
  }
  SaveAppSetting(QStringLiteral("user_data"), QStringLiteral("C:\\Users\\me\\Velkora 2"));
  // A pair with an empty value or an empty key is skipped; the list of keys below shows that
  // neither left an entry.
  SaveAppSetting(QStringLiteral("cust_data"), QString());
  SaveAppSetting(QString(), QStringLiteral("value"));
  const auto store = OpenAppSettingsStore();
  EXPECT_EQ(store->value(QStringLiteral("user_data")).toString(), QStringLiteral("C:\\Users\\me\\Velkora 2"));
  EXPECT_EQ(store->allKeys(), QStringList{QStringLiteral("user_data")});
  store->clear();
}
