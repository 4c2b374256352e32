/*
 * Checks how the settings record is written to "settings.dat" and read back, using a temporary
 * preferences folder. StoredSettings holds one full set of values, serialises them by hand with
 * Bytes() and compares a loaded record with them in three groups, so a file that stops after field
 * 7 or 15 can be checked up to the break. The fixture points the global folder list at the
 * temporary folder and gives each test a new g_CSettings. The rendering mode, trace flag and logo
 * cache mode are globals outside the record, so they are reset together with it.
 */
#include "world/records/base/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "world/records/base/folders.h"
#include "world/records/base/trace.h"

namespace {

// The values of one "settings.dat", in file order, none of them a default. Bytes() writes the
// documented layout by hand, so the reader and the writer are both checked against it.
struct StoredSettings {
  QString windowSize = QStringLiteral("1920 * 1080");
  quint16 currency = 1, dateFormat = 1, language = 2;
  bool assistantGm = false;
  // Needs at least kPageHelpCount flags, because ExpectLeadingFields indexes the list up to that
  // count.
  QList<bool> pageHelp = {false, true, false, false, true, false, false, false, true, false, false, true, false};
  QString lastGameName = QStringLiteral("Northern Cup");
  bool windowed = false;
  bool filters[kHighlightFilterCount] = {false, true, false, true, false, false, true, false};
  QDateTime lastModified = QDateTime(QDate(2021, 11, 5), QTime(8, 30, 15));
  qint32 version[3] = {2, 0, 1};
  bool teamColors = true;
  bool metric = true;
  quint16 panels[kHomePanelCount] = {1, 2, 3, 4, 5, 6, 7};
  quint16 shader = 2;
  quint8 clock = 4, pbp = 1, watch = 5;
  quint16 renderingMode = 3;
  bool trace = false;
  qint32 logoCache = 2;
  bool userAdvance = true, alwaysCaps = true, zoomOut = true, facegen = false;

  // The file up to and including field `lastField`; `helpFlags` >= 0 cuts the help list short.
  QByteArray Bytes(int lastField = 19, int helpFlags = -1) const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kSettingsStreamVersion);
    // The help list is stored as a 32-bit count followed by its flags. The count is the full one
    // even when `helpFlags` cuts the flags: Bytes(19, 5) announces 13 flags and writes five, so
    // the file ends inside the list.
    out << windowSize << currency << dateFormat << language << assistantGm << qint32(pageHelp.size());
    for (int i = 0; i < pageHelp.size() && (helpFlags < 0 || i < helpFlags); ++i) out << pageHelp[i];
    // A cut help list ends the file here, whatever `lastField` says.
    if (helpFlags >= 0) return bytes;
    out << lastGameName;
    // Only 7 and 15 act as cut points; any other `lastField` writes the file to its end.
    if (lastField == 7) return bytes;
    out << windowed;
    for (bool f : filters) out << f;
    out << lastModified << version[0] << version[1] << version[2] << teamColors << metric;
    for (quint16 p : panels) out << p;
    // The C++ type of each operand fixes its width in the stream: the shader takes two bytes, the
    // clock, pbp and watch values one each. Changing a member's type in this struct changes the
    // layout being tested.
    out << shader << clock << pbp << watch;
    if (lastField == 15) return bytes;
    out << renderingMode << trace << logoCache << userAdvance << alwaysCaps << zoomOut << facegen;
    return bytes;
  }

  void ApplyTo(CSettings& s) const {
    s.window_size = windowSize;
    s.currency = currency;
    s.date_format = dateFormat;
    s.language = language;
    s.assistant_gm = assistantGm;
    s.page_help = pageHelp;
    s.last_game_name = lastGameName;
    s.windowed = windowed;
    for (int i = 0; i < kHighlightFilterCount; ++i) s.highlight_filters[i] = filters[i];
    s.last_modified = lastModified;
    s.version_major = version[0];
    s.version_minor = version[1];
    s.version_build = version[2];
    s.team_colors = teamColors;
    s.metric_system = metric;
    for (int i = 0; i < kHomePanelCount; ++i) s.home_panels[i] = panels[i];
    s.shader_mode = shader;
    s.clock_speed = clock;
    s.pbp_speed = pbp;
    s.watch_mode = watch;
    s.user_advance = userAdvance;
    s.always_caps = alwaysCaps;
    s.zoom_out = zoomOut;
    s.enable_facegen = facegen;
    // The last three go to globals, so this call changes program state beyond `s`; Restart() puts
    // it back.
    g_RenderingModeSetting = renderingMode;
    g_trace_mode = trace;
    g_LogoCacheMode = logoCache;
  }

  // Fields 1 to 7 (the help list only up to `helpFlags` when given).
  void ExpectLeadingFields(const CSettings& s, int helpFlags = kPageHelpCount) const {
    EXPECT_EQ(s.window_size, windowSize);
    EXPECT_EQ(s.currency, currency);
    EXPECT_EQ(s.date_format, dateFormat);
    EXPECT_EQ(s.language, language);
    EXPECT_EQ(s.assistant_gm, assistantGm);
    // The size is asserted before the list is indexed. A failed ASSERT leaves only this helper,
    // and the calling test runs on.
    ASSERT_EQ(s.page_help.size(), kPageHelpCount);
    // Flags the file did not reach must have their default, true: with `helpFlags` 5, slots 0 to 4
    // are compared with the stored list and slots 5 to 12 with true.
    for (int i = 0; i < kPageHelpCount; ++i) EXPECT_EQ(s.page_help[i], i < helpFlags ? pageHelp[i] : true) << i;
    if (helpFlags == kPageHelpCount) {
      EXPECT_EQ(s.last_game_name, lastGameName);
    }
  }

  // Fields 8 to 15.
  void ExpectMiddleFields(const CSettings& s) const {
    EXPECT_EQ(s.windowed, windowed);
    for (int i = 0; i < kHighlightFilterCount; ++i) EXPECT_EQ(s.highlight_filters[i], filters[i]) << i;
    EXPECT_EQ(s.last_modified, lastModified);
    EXPECT_EQ(s.version_major, version[0]);
    EXPECT_EQ(s.version_minor, version[1]);
    EXPECT_EQ(s.version_build, version[2]);
    // Compared with true and not with `teamColors`, because a load turns the setting on whatever
    // the file says; LoadAdjustsStoredValues stores false and still calls this helper.
    EXPECT_TRUE(s.team_colors);
    EXPECT_EQ(s.metric_system, metric);
    for (int i = 0; i < kHomePanelCount; ++i) EXPECT_EQ(s.home_panels[i], panels[i]) << i;
    EXPECT_EQ(s.shader_mode, shader);
    EXPECT_EQ(s.clock_speed, clock);
    EXPECT_EQ(s.pbp_speed, pbp);
    EXPECT_EQ(s.watch_mode, watch);
  }

  // Fields 16 to 19.
  void ExpectTrailingFields(const CSettings& s) const {
    // The trace flag is left to TraceSwitchWinsOverStoredFlag, since a load can leave it different
    // from the stored one.
    EXPECT_EQ(g_RenderingModeSetting, renderingMode);
    EXPECT_EQ(g_LogoCacheMode, logoCache);
    EXPECT_EQ(s.user_advance, userAdvance);
    EXPECT_EQ(s.always_caps, alwaysCaps);
    EXPECT_EQ(s.zoom_out, zoomOut);
    EXPECT_EQ(s.enable_facegen, facegen);
  }
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
    // Both globals are saved before anything is changed; ResetProgramValues() below clears the
    // trace flag.
    m_savedPrefs = g_FolderList[VKR_PREF_DATA];
    m_savedTrace = g_trace_mode;
    g_FolderList[VKR_PREF_DATA] = m_prefs.path();
    ResetProgramValues();
    g_CSettings = new CSettings();
  }
  void TearDown() override {
    delete g_CSettings;
    g_CSettings = nullptr;
    // Must run before the saved trace flag is put back, because it sets that flag to false.
    ResetProgramValues();
    g_trace_mode = m_savedTrace;
    g_FolderList[VKR_PREF_DATA] = m_savedPrefs;
  }

  static void ResetProgramValues() {
    g_RenderingModeSetting = 0;
    // Also the mode that results when a file holds a cache mode outside 0 to 2.
    g_LogoCacheMode = 1;
    g_trace_mode = false;
  }
  // A fresh record and program values, as at a new start.
  static void Restart() {
    // References to the old record dangle after this, so tests go through g_CSettings again once
    // they have called Restart().
    delete g_CSettings;
    g_CSettings = new CSettings();
    ResetProgramValues();
  }
  QString FilePath() const { return QDir(m_prefs.path()).filePath(QStringLiteral("settings.dat")); }
  void WriteFile(const QByteArray& bytes) const {
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes are flushed when `file` is closed at the end of the function, before the test
    // loads them.
    file.write(bytes);
  }
  QByteArray FileBytes() const {
    QFile file(FilePath());
    // A file that is missing and one that is empty both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Each test gets its own fixture object and so its own folder, which is deleted together with
  // the object.
  QTemporaryDir m_prefs;
  QString m_savedPrefs;
  bool m_savedTrace = false;
};

TEST_F(SettingsTest, StartupWithoutFileKeepsDefaultsAndWritesFile) {
  // False because there was no file to load; the call still leaves one behind, so the second call
  // below returns true.
  EXPECT_FALSE(InitSettingsAtStartup());
  ASSERT_NE(g_CSettings, nullptr);
  const CSettings& s = *g_CSettings;
  EXPECT_EQ(s.window_size, QStringLiteral("1280 * 768"));
  EXPECT_EQ(s.current_skin, QStringLiteral("default"));
  EXPECT_TRUE(s.windowed);
  for (bool f : s.highlight_filters) EXPECT_TRUE(f);
  EXPECT_TRUE(s.team_colors);
  EXPECT_EQ(s.last_modified, QDate(2014, 3, 4).startOfDay());
  EXPECT_EQ(s.version_major + s.version_minor + s.version_build, 0);
  EXPECT_EQ(s.clock_speed, 2);
  EXPECT_EQ(s.pbp_speed, 2);
  EXPECT_EQ(s.watch_mode, 0);
  EXPECT_TRUE(s.enable_facegen);
  EXPECT_FALSE(s.user_advance || s.always_caps || s.zoom_out || s.metric_system);
  EXPECT_EQ(s.page_help.size(), kPageHelpCount);
  EXPECT_FALSE(s.page_help.contains(false));
  EXPECT_TRUE(s.assistant_gm);
  EXPECT_EQ(g_LogoCacheMode, 1);
  EXPECT_EQ(g_RenderingModeSetting, 0);

  ASSERT_TRUE(QFile::exists(FilePath()));
  EXPECT_TRUE(InitSettingsAtStartup());
  EXPECT_EQ(g_CSettings->window_size, QStringLiteral("1280 * 768"));
}

TEST_F(SettingsTest, StartupRemovesStaleTemporariesOfTheFile) {
  WriteFile(QByteArray());
  const QDir prefs(m_prefs.path());
  // Only the first name is expected to go: the settings file's name, a dot and six letters. The
  // others differ in one respect each: a shorter ending, digits in the ending, or another base
  // name.
  for (const char* name : {"settings.dat.AbCdEf", "settings.dat.old", "settings.dat.Ab12Ef", "other.dat.AbCdEf"}) {
    QFile file(prefs.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
  }
  InitSettingsAtStartup();
  EXPECT_FALSE(QFile::exists(prefs.filePath(QStringLiteral("settings.dat.AbCdEf"))));
  for (const char* name : {"settings.dat", "settings.dat.old", "settings.dat.Ab12Ef", "other.dat.AbCdEf"})
    EXPECT_TRUE(QFile::exists(prefs.filePath(QString::fromLatin1(name)))) << name;
}

TEST_F(SettingsTest, SaveWritesTheLayoutAndLoadRestoresEveryField) {
  const StoredSettings stored;
  stored.ApplyTo(*g_CSettings);
  // Both differ from what a new record holds, so the checks after the reload can tell that they
  // did not come back from the file.
  g_CSettings->current_skin = QStringLiteral("night");
  g_CSettings->style_goal_marker_text = QStringLiteral("color: red;");
  ASSERT_TRUE(SaveSettings());
  EXPECT_EQ(FileBytes(), stored.Bytes());  // skin and styles are not stored

  // Without a fresh record and globals, the comparisons would pass on values left over from
  // ApplyTo().
  Restart();
  ASSERT_TRUE(LoadSettings());
  stored.ExpectLeadingFields(*g_CSettings);
  stored.ExpectMiddleFields(*g_CSettings);
  stored.ExpectTrailingFields(*g_CSettings);
  EXPECT_EQ(g_CSettings->current_skin, QStringLiteral("default"));
  EXPECT_TRUE(g_CSettings->style_goal_marker_text.isEmpty());
}

TEST_F(SettingsTest, LoadAdjustsStoredValues) {
  StoredSettings stored;
  stored.teamColors = false;
  stored.pageHelp.clear();
  // Twenty flags against the 13 the record keeps. The first 13 must survive, and the rest must
  // still be consumed or every later field would be read from the wrong offset.
  for (int i = 0; i < 20; ++i) stored.pageHelp.append(i % 3 == 0);
  WriteFile(stored.Bytes());
  // Starts as false so that the true expected below has to come from the load.
  g_CSettings->team_colors = false;
  ASSERT_TRUE(LoadSettings());
  EXPECT_TRUE(g_CSettings->team_colors);
  ASSERT_EQ(g_CSettings->page_help.size(), kPageHelpCount);
  for (int i = 0; i < kPageHelpCount; ++i) EXPECT_EQ(g_CSettings->page_help[i], i % 3 == 0) << i;
  EXPECT_EQ(g_CSettings->last_game_name, stored.lastGameName);  // the seven extra flags were read past
  stored.ExpectMiddleFields(*g_CSettings);

  // Modes 0 to 2 are kept, while 7 and -1 end as 1, which is also the value Restart() has just
  // set.
  const struct { qint32 stored, loaded; } logoCases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 1}, {-1, 1}};
  for (const auto& c : logoCases) {
    Restart();
    stored.logoCache = c.stored;
    WriteFile(stored.Bytes());
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(g_LogoCacheMode, c.loaded) << c.stored;
  }
}

TEST_F(SettingsTest, TraceSwitchWinsOverStoredFlag) {
  StoredSettings stored;
  stored.trace = false;
  WriteFile(stored.Bytes());
  g_trace_mode = true;  // "tracemode" on the command line
  ASSERT_TRUE(LoadSettings());
  EXPECT_TRUE(g_trace_mode);
  ASSERT_TRUE(SaveSettings());

  // Clears the flag, so a true after the next load can only come from the file.
  Restart();
  ASSERT_TRUE(LoadSettings());
  EXPECT_TRUE(g_trace_mode);  // the save stored true
}

TEST_F(SettingsTest, ShortFileKeepsFieldsReadBeforeTheBreak) {
  const StoredSettings stored;

  WriteFile(stored.Bytes(19, 5));  // ends inside the help list
  EXPECT_FALSE(LoadSettings());
  stored.ExpectLeadingFields(*g_CSettings, 5);
  // The stored value is false and the default true, so true shows that the load never got to this
  // field.
  EXPECT_TRUE(g_CSettings->windowed);

  Restart();
  WriteFile(stored.Bytes(7));  // ends right after the last game name
  EXPECT_FALSE(LoadSettings());
  stored.ExpectLeadingFields(*g_CSettings);
  EXPECT_TRUE(g_CSettings->windowed);

  Restart();
  WriteFile(stored.Bytes(15));  // ends before the rendering mode
  // Neither the default 0 nor the stored 3, so an untouched value can be told from both.
  g_RenderingModeSetting = 2;
  EXPECT_FALSE(LoadSettings());
  stored.ExpectLeadingFields(*g_CSettings);
  stored.ExpectMiddleFields(*g_CSettings);
  EXPECT_EQ(g_RenderingModeSetting, 2);  // not read as 0
  EXPECT_EQ(g_LogoCacheMode, 1);
  EXPECT_TRUE(g_CSettings->enable_facegen);

  // The start-up rewrites a short file whole, keeping what it read.
  EXPECT_FALSE(InitSettingsAtStartup());
  Restart();
  ASSERT_TRUE(LoadSettings());
  // These fields were read from the short file and written again by the start-up, while
  // enable_facegen lay past the break and was saved with its default.
  stored.ExpectMiddleFields(*g_CSettings);
  EXPECT_TRUE(g_CSettings->enable_facegen);
}

TEST_F(SettingsTest, DamagedFileIsRefused) {
  auto bytes = [](auto write) {
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    out.setVersion(kSettingsStreamVersion);
    write(out);
    return b;
  };
  const QByteArray cases[] = {
      QByteArray(),
      QByteArray::fromHex("00000003414243"),  // odd text length
      QByteArray::fromHex("7ffffff0"),        // text longer than the file
      bytes([](QDataStream& o) {
        // Readable up to the help list, whose count claims 2,147,483,647 flags while two follow; a
        // load that relied on the count would loop or allocate for all of them.
        o << QString() << quint16(0) << quint16(0) << quint16(0) << true << qint32(0x7fffffff) << true << false;
      }),
  };
  for (const QByteArray& damaged : cases) {
    Restart();
    g_CSettings->window_size = QStringLiteral("1280 * 768");
    WriteFile(damaged);
    EXPECT_FALSE(LoadSettings()) << damaged.toHex().constData();
    // The first three cases are 0, 7 and 4 bytes long. The last is longer and has a readable first
    // field, so its window size is not checked.
    if (damaged.size() < 8) {  // refused at the first field
      EXPECT_EQ(g_CSettings->window_size, QStringLiteral("1280 * 768"));
    }
  }
}

TEST_F(SettingsTest, MissingFolderFailsAndTraces) {
  // This subfolder is never created, so there is nothing to load and nowhere to save.
  g_FolderList[VKR_PREF_DATA] = QDir(m_prefs.path()).filePath(QStringLiteral("absent"));
  g_trace_mode = true;
  // Drops earlier lines, so the messages found below come from these two calls.
  TraceResetForTests();
  EXPECT_FALSE(LoadSettings());
  EXPECT_FALSE(SaveSettings());
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("Error: settings.dat file does not exist at ")));
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("Error: could not open settings.dat file for writing at ")));
  TraceResetForTests();

  g_FolderList[VKR_PREF_DATA].clear();  // never falls back to the working folder
  EXPECT_FALSE(SaveSettings());
  EXPECT_FALSE(QFile::exists(QStringLiteral("settings.dat")));
}

}  // namespace
