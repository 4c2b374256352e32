/*
 * Checks a tactic template from its default contents to its file form. The first tests cover the
 * default zone table and which game situations a category fits. The next ones write and read
 * records, including hand-built older layouts, because the zone table is stored in a stream order
 * of puck zone, position, situation. The last group exports templates to a folder and imports them
 * again; an import accepts a file only if the header, the values and the length all hold, and
 * otherwise leaves its target alone.
 */
#include "world/teams/tactictemplate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

#include "world/records/store/recordfile.h"

namespace {
// Reads the six positions of one situation. The puck zone is given from 1, as in the expectations
// below, while ZoneCell counts from 0.
QVector<int> Row(const CTacticTemplate& t, int situation, int puckZone1) {
  QVector<int> row;
  for (int p = 0; p < kZonePositions; ++p) row << t.zoneTable[ZoneCell(situation, puckZone1 - 1, p)];
  return row;
}

// A template with values at the ends of its arrays: the first setting, setting 122, and the first
// and last zone cells. The values stay within what an import accepts, for instance 24 as the
// highest zone, so tests can spoil one thing at a time.
CTacticTemplate Sample() {
  CTacticTemplate t;
  t.id = 4;
  t.name = QStringLiteral("Trap 2-1-2");
  t.category = 8;
  t.settings[0] = 3;
  t.settings[122] = 4;
  t.zoneTable[ZoneCell(31, 23, 5)] = 17;
  t.zoneTable[ZoneCell(0, 0, 0)] = 24;
  return t;
}

// Compares member by member. The arrays can be compared as raw bytes, but the strings cannot,
// since a QString holds a pointer to its text.
void ExpectSame(const CTacticTemplate& a, const CTacticTemplate& b) {
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.category, b.category);
  EXPECT_EQ(a.magic, b.magic);
  EXPECT_EQ(std::memcmp(a.settings, b.settings, sizeof(a.settings)), 0);
  EXPECT_EQ(std::memcmp(a.zoneTable, b.zoneTable, sizeof(a.zoneTable)), 0);
}
}  // namespace

TEST(TacticTemplate, DefaultZoneTable) {
  const CTacticTemplate t;
  // Lines: the given rows; every line situation shares them.
  for (int s : {0, 3}) EXPECT_EQ(Row(t, s, 1), (QVector<int>{4, 8, 6, 1, 5, 10}));
  EXPECT_EQ(Row(t, 2, 24), (QVector<int>{20, 24, 24, 16, 18, 24}));
  EXPECT_EQ(Row(t, 5, 1), (QVector<int>{9, 4, 1, 12, 10, 5}));
  EXPECT_EQ(Row(t, 7, 19), (QVector<int>{20, 19, 19, 20, 19, 16}));
  // Power plays: the lines' offence rows except puck zones 13..15; defence with A's sixth skater.
  EXPECT_EQ(Row(t, 14, 12), Row(t, 0, 12));
  // Puck zone 13 is one of the zones where a power play departs from the lines' rows; zones 12 and
  // 16 on either side still match situation 0.
  EXPECT_EQ(Row(t, 16, 13), (QVector<int>{16, 16, 18, 13, 15, 16}));
  EXPECT_EQ(Row(t, 20, 15), (QVector<int>{16, 18, 18, 13, 15, 18}));
  EXPECT_EQ(Row(t, 18, 16), Row(t, 0, 16));
  // Differs from situation 5 in the sixth position alone, 10 instead of 5.
  EXPECT_EQ(Row(t, 15, 1), (QVector<int>{9, 4, 1, 12, 10, 10}));
  EXPECT_EQ(Row(t, 21, 24), (QVector<int>{18, 24, 17, 24, 20, 24}));
  // Four and three skaters.
  EXPECT_EQ(Row(t, 8, 1), (QVector<int>{4, 8, 0, 1, 5, 10}));
  EXPECT_EQ(Row(t, 12, 1), (QVector<int>{5, 0, 0, 4, 5, 10}));

  for (int s = 0; s < kZoneSituations; ++s) {
    // Situations 8..11 and 22..27 have four skaters, and 12, 13 and 28 upwards have three. The
    // others use all six positions.
    const bool four = (s >= 8 && s <= 11) || (s >= 22 && s <= 27);
    const bool three = s == 12 || s == 13 || s >= 28;
    for (int z = 0; z < kPuckZones; ++z) {
      for (int p = 0; p < kZonePositions; ++p) {
        const int cell = t.zoneTable[ZoneCell(s, z, p)];
        // With four skaters position 2 is empty, with three positions 1 and 2 are. An empty
        // position holds 0, so 0 must not appear in a used one, where zones run from 1 to 24.
        const bool unused = (four && p == 2) || (three && (p == 1 || p == 2));
        if (unused) {
          EXPECT_EQ(cell, 0) << s << " " << z << " " << p;
        } else {
          EXPECT_GE(cell, 1) << s << " " << z << " " << p;
          EXPECT_LE(cell, 24) << s << " " << z << " " << p;
        }
      }
    }
  }
}

TEST(TacticTemplate, FitsSituation) {
  CTacticTemplate t;
  // A new template has no category yet. Across the ordinary types 0..4 it fits nothing, not even
  // with a kind outside the usual ones.
  for (int type = 0; type <= 4; ++type)
    for (int kind = -1; kind <= 3; ++kind) EXPECT_FALSE(t.FitsSituation(type, kind)) << type << kind;
  EXPECT_TRUE(t.FitsSituation(5, -1));
  EXPECT_TRUE(t.FitsSituation(-1, 3));
  // An unknown type is not enough by itself: with kind 0 the template without a category still
  // does not fit.
  EXPECT_FALSE(t.FitsSituation(5, 0));

  // Each row pairs a category with a situation. Category 7 fits type 1 with kind -1 but with none
  // of the kinds 0..2, and category 0 accepts type 3 with kind 5 but not with kind 2. Category 8
  // fits kind 0 for type 1 and also for the unlisted type 7.
  const struct {
    quint16 category;
    int type, kind;
    bool fits;
  } cases[] = {
      {7, 1, -1, true},  {7, 1, 0, false},   {7, 1, 1, false}, {7, 1, 2, false}, {10, 0, 2, true},
      {10, 0, 0, false}, {10, 1, -1, false}, {0, 3, 5, true},  {0, 3, 2, false}, {2, 2, 0, true},
      {3, 2, 1, true},   {1, 2, 2, true},    {2, 2, 1, false}, {5, 4, 0, true},  {6, 4, 1, true},
      {4, 4, 2, true},   {4, 1, 2, false},   {9, 1, 1, true},  {8, 1, 0, true},  {8, 7, 0, true},
  };
  for (const auto& c : cases) {
    t.category = c.category;
    EXPECT_EQ(t.FitsSituation(c.type, c.kind), c.fits) << c.category << " " << c.type << " " << c.kind;
  }
}

TEST(TacticTemplate, RecordRoundTrip) {
  const CTacticTemplate t = Sample();
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    t.Write(out);
  }
  QDataStream in(bytes);
  CTacticTemplate back;
  back.Read(in, TacticTemplateFileVersion::kCurrent);
  EXPECT_EQ(in.status(), QDataStream::Ok);
  // Reaching the end shows that Read takes exactly the bytes that Write produced; a field missed
  // on one side would leave a remainder or run past the end.
  EXPECT_TRUE(in.atEnd());
  ExpectSame(back, t);
}

// Older files: no magic before version 3, u16 zone cells in version 0, an extra bool after the
// table in version 2, no category before version 2.
TEST(TacticTemplate, ReadsOlderFileVersions) {
  const CTacticTemplate src = Sample();
  for (qint32 version : {0, 1, 2}) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The old layouts are written by hand because Write produces the current one. Settings come
    // before the zone table, and category comes last.
    out << src.id << src.name;
    for (quint16 v : src.settings) out << v;
    for (int z = 0; z < kPuckZones; ++z)
      for (int p = 0; p < kZonePositions; ++p)
        for (int s = 0; s < kZoneSituations; ++s) {
          const quint8 cell = src.zoneTable[ZoneCell(s, z, p)];
          if (version == 0) {
            // The high byte is filled so that a reader which kept all 16 bits, or took the wrong
            // byte, would not return the original cell.
            out << quint16(0xAB00 | cell);  // only the low byte counts
          } else {
            out << cell;
          }
        }
    if (version == 2) out << true;
    if (version >= 2) out << src.category;

    QDataStream in(bytes);
    CTacticTemplate back;
    // Both fields start with values no file here contains. The magic must survive because these
    // versions do not store it, while the category must be overwritten: from the file in version
    // 2, and with the no-category value in versions 0 and 1.
    back.magic = QStringLiteral("kept");
    back.category = 3;
    back.Read(in, version);
    SCOPED_TRACE(version);
    EXPECT_EQ(in.status(), QDataStream::Ok);
    // In version 2 this also proves that the extra bool was consumed; otherwise the category would
    // be read one byte too early and a byte would be left over.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.magic, QStringLiteral("kept"));
    EXPECT_EQ(back.category, version >= 2 ? src.category : kNoTacticCategory);
    EXPECT_EQ(back.name, src.name);
    EXPECT_EQ(std::memcmp(back.zoneTable, src.zoneTable, kZoneTableSize), 0);
    EXPECT_EQ(std::memcmp(back.settings, src.settings, sizeof(src.settings)), 0);
  }
}

TEST(TacticTemplate, ACutZoneTableKeepsWhatWasReadAndZeroesTheRest) {
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (int i = 0; i < 10; ++i) {  // the first ten cells of the stream order: puck zone 0, position 0
      if (wide)
        out << quint16(0x1100 + i + 1);
      else
        out << quint8(i + 1);
    }
    QDataStream in(bytes);
    // Left uninitialised on purpose: the zeros checked below have to be written by ReadZoneTable
    // itself.
    ZoneTable table;
    ReadZoneTable(in, table, wide);
    EXPECT_EQ(in.status(), QDataStream::ReadPastEnd);
    // Situation is the innermost loop of the stream, so ten cells fill situations 0..9 of the
    // first puck zone and position. The wide form stores 0x1101, 0x1102 and so on, which reduce to
    // the same 1, 2 and so on.
    for (int s = 0; s < 10; ++s) EXPECT_EQ(table[ZoneCell(s, 0, 0)], s + 1);
    EXPECT_EQ(table[ZoneCell(10, 0, 0)], 0);
    EXPECT_EQ(table[ZoneCell(31, 23, 5)], 0);
  }
}

// The table goes out in stream order however it is written: through the stream, or reordered
// straight into a record buffer.
TEST(TacticTemplate, ZoneTableIsWrittenInStreamOrder) {
  ZoneTable table;
  // The three factors give neighbouring cells different values, so swapped loops change the byte
  // order. Large sums wrap to a byte: the last cell is 217 + 69 + 205 = 491, stored as 235.
  for (int s = 0; s < kZoneSituations; ++s)
    for (int z = 0; z < kPuckZones; ++z)
      for (int p = 0; p < kZonePositions; ++p) table[ZoneCell(s, z, p)] = quint8(s * 7 + z * 3 + p * 41);
  QByteArray expected;
  for (int z = 0; z < kPuckZones; ++z)
    for (int p = 0; p < kZonePositions; ++p)
      for (int s = 0; s < kZoneSituations; ++s) expected.append(char(table[ZoneCell(s, z, p)]));

  QByteArray streamed;
  {
    QDataStream out(&streamed, QIODevice::WriteOnly);
    WriteZoneTable(out, table);
  }
  EXPECT_EQ(streamed, expected);
  // Repeats the write into a record buffer. The leading byte shifts the table to offset 1, and the
  // size check makes sure the table adds exactly its own length after it.
  RecordWriteBuffer buffer;
  QDataStream out(&buffer);
  out.setVersion(QDataStream::Qt_5_15);
  out << quint8(9);  // the table starts at no particular alignment
  WriteZoneTable(out, table);
  ASSERT_EQ(buffer.size(), 1 + kZoneTableSize);
  EXPECT_EQ(QByteArray(buffer.Bytes() + 1, kZoneTableSize), expected);
}

TEST(TacticTemplateFile, ExportThenImport) {
  QTemporaryDir game;
  CTacticTemplate t = Sample();
  const TacticTemplateFileResult exported = ExportTacticTemplate(t, game.path());
  ASSERT_TRUE(exported.ok) << exported.message.toStdString();
  EXPECT_EQ(exported.message, QStringLiteral("Trap 2-1-2 Exported"));
  // The test never creates the subfolder, so the export has to make it inside the game folder.
  EXPECT_EQ(exported.path,
            QDir(game.path()).filePath(QStringLiteral("tactic_templates/Trap 2-1-2_tactic_template.dat")));

  QFile file(exported.path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QDataStream head(&file);
  QString dataVersion;
  qint32 version = 0;
  // The header comes before the record: first the data version string, then the format version
  // number. The import tests below build their files the same way.
  head >> dataVersion >> version;
  EXPECT_EQ(dataVersion, g_DataVersion);
  EXPECT_EQ(version, 3);
  file.close();

  CTacticTemplate imported;
  const TacticTemplateFileResult result = ImportTacticTemplate(exported.path, imported);
  ASSERT_TRUE(result.ok) << result.message.toStdString();
  ExpectSame(imported, t);

  // A second export under the same name is refused and not written over the first file.
  const TacticTemplateFileResult again = ExportTacticTemplate(t, game.path());
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.title, QStringLiteral("Attention!"));
  EXPECT_EQ(again.message, QStringLiteral("The name already exists."));
}

TEST(TacticTemplateFile, TypedNamesStayInsideTheTemplateFolder) {
  QTemporaryDir game;
  const QString folder = QDir(game.path()).filePath(QStringLiteral("tactic_templates"));
  // Characters that cannot stand in a file name, and control characters such as the tab, become
  // underscores, and so does the second of two dots. "../../evil" thus turns into ".__.__evil", a
  // plain name with no path left in it. Single dots and outer spaces stay, and an empty name
  // leaves just the suffix.
  const struct {
    const char* typed;
    const char* stem;
  } cases[] = {
      {"../../evil", ".__.__evil"},
      {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
      {"tab\there", "tab_here"},
      {"..", "._"},
      {"  PP-Unit 1.5  ", "  PP-Unit 1.5  "},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const QString path = TacticTemplateExportPath(game.path(), QString::fromUtf8(c.typed));
    EXPECT_EQ(path, QDir(folder).filePath(QStringLiteral("%1_tactic_template.dat").arg(QString::fromUtf8(c.stem))));
  }
  CTacticTemplate named;
  named.name = QStringLiteral("Trap: 1/2");
  // Only the file name is cleaned. The message shows the template's name as typed, with its colon
  // and slash.
  const TacticTemplateFileResult exported = ExportTacticTemplate(named, game.path());
  ASSERT_TRUE(exported.ok) << exported.message.toStdString();
  EXPECT_EQ(exported.message, QStringLiteral("Trap: 1/2 Exported"));
  EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Trap_ 1_2_tactic_template.dat"))));
}

// Every refusal says "Invalid File" and leaves the target as it was.
TEST(TacticTemplateFile, ImportRefusesOtherFiles) {
  QTemporaryDir dir;
  // The file object is local, so it is flushed and closed by the time the caller uses the returned
  // path.
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    const QString path = QDir(dir.path()).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
  };
  // A file of `version` holding Sample() changed by `change`.
  const auto file = [&](const char* name, qint32 version, const std::function<void(CTacticTemplate&)>& change) {
    CTacticTemplate t = Sample();
    change(t);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The record is written in the current layout whatever version is given, so for versions 4 and
    // -1 the number is the only thing that differs from an importable file.
    out << g_DataVersion << version;
    t.Write(out);
    return write(QString::fromLatin1(name), bytes);
  };
  const auto same = [](CTacticTemplate&) {};
  // Two length errors around a good file: ten bytes cut from its end, and one byte added. Extra
  // data is refused just as missing data is.
  QString truncated = file("short.dat", 3, same);
  QFile::resize(truncated, QFileInfo(truncated).size() - 10);
  QString trailing = file("trailing.dat", 3, same);
  {
    QFile f(trailing);
    f.open(QIODevice::Append);
    f.write("x", 1);
  }
  // A directory with a file-like name covers a path that exists but cannot be read as a file.
  QDir(dir.path()).mkdir(QStringLiteral("folder.dat"));
  // Each built file breaks one rule, several just past a limit: a name of 256 characters, zone 25,
  // item 5 at setting 122, 61 minutes, a share of 101. The value 100 at setting 3 is different: it
  // is not too large, but it is not one of the pull-goalie times.
  const QString paths[] = {file("magic.dat", 3, [](CTacticTemplate& t) { t.magic = QStringLiteral("not a template"); }),
                           truncated,
                           trailing,
                           file("future.dat", 4, same),
                           file("negative.dat", -1, same),
                           file("longname.dat", 3, [](CTacticTemplate& t) { t.name = QString(256, QLatin1Char('n')); }),
                           file("zone25.dat", 3, [](CTacticTemplate& t) { t.zoneTable[ZoneCell(5, 4, 3)] = 25; }),
                           file("tempo5.dat", 3, [](CTacticTemplate& t) { t.settings[108 + 14] = 5; }),
                           file("pull100.dat", 3, [](CTacticTemplate& t) { t.settings[3] = 100; }),
                           file("minutes61.dat", 3, [](CTacticTemplate& t) { t.settings[5] = 61; }),
                           file("share101.dat", 3, [](CTacticTemplate& t) { t.settings[31] = 101; }),
                           file("huge.dat", 3, [](CTacticTemplate& t) { t.name = QString(20000, QLatin1Char('n')); }),
                           write(QStringLiteral("empty.dat"), QByteArray()),
                           QDir(dir.path()).filePath(QStringLiteral("folder.dat")),
                           QDir(dir.path()).filePath(QStringLiteral("missing.dat"))};
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    CTacticTemplate target;
    target.name = QStringLiteral("untouched");
    const TacticTemplateFileResult r = ImportTacticTemplate(path, target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("Invalid File"));
    // The name would show a partial import: nothing may reach the target until the whole file has
    // been accepted.
    EXPECT_EQ(target.name, QStringLiteral("untouched"));
  }
  // A 255-character name is still a template.
  CTacticTemplate target;
  // The accepting side of the name limit, one character below the refused 256.
  EXPECT_TRUE(ImportTacticTemplate(
                  file("name255.dat", 3, [](CTacticTemplate& t) { t.name = QString(255, QLatin1Char('n')); }), target)
                  .ok);
  EXPECT_EQ(target.name.size(), 255);
}
