/*
 * Checks the helpers that turn text into file names, keep paths within a folder, format sizes,
 * pick numbers out of names, copy files and choose a team picture for a season. The text helpers
 * are compared with tables of literal results. The copy and picture tests work on real files in
 * temporary folders, which are removed when the test ends.
 */
#include "world/records/base/filenames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(FileNames, ConvertTextToFileName) {
  struct Case {
    const char* text;
    const char* file;
  };
  // Outer blanks are trimmed, letters are lowered and each remaining blank or reserved character
  // becomes its own underscore, so two spaces give two underscores. Dots stay.
  for (const Case& c :
       {Case{"River City  Hawks", "river_city__hawks"}, Case{"  A/B  ", "a_b"}, Case{"St. Louis", "st._louis"},
        Case{"a\"b'c\\d:e*f?g<h>i|j&k,l\tm", "a_b_c_d_e_f_g_h_i_j_k_l_m"}}) {
    EXPECT_EQ(ConvertTextToFileName(QString::fromUtf8(c.text)), QString::fromUtf8(c.file)) << c.text;
  }
}

TEST(FileNames, PathsStayInsideTheFolder) {
  const QDir folder(QStringLiteral("/tmp/vkr_games/logos"));
  EXPECT_EQ(PathInsideFolder(folder, QStringLiteral("nl.png")), QStringLiteral("/tmp/vkr_games/logos/nl.png"));
  // Names that climb out, even by way of a subfolder, absolute paths and the folder itself are
  // refused with an empty path.
  for (const char* name : {"", "../x.png", "a/../../x.png", "/etc/passwd", "."})
    EXPECT_TRUE(PathInsideFolder(folder, QString::fromLatin1(name)).isEmpty()) << name;
  EXPECT_EQ(SafeFileNameText(QStringLiteral("a.b/c d-e_f")), QStringLiteral("a_b_c d-e_f"));
}

TEST(FileNames, ByteSizesAndDigitRuns) {
  // Kilobytes drop the remainder, so 2047 bytes show as 1.00 KB. Larger units keep a fraction:
  // 1536 KB show as 1.50 MB, and 2047 MB round to 2.00 GB.
  const struct {
    qint32 bytes;
    const char* text;
  } sizes[] = {{0, "0 byte"},
               {-5, "0 byte"},
               {1023, "1023 bytes"},
               {1024, "1.00 KB"},
               {2 * 1024 - 1, "1.00 KB"},
               {1024 * 1024, "1.00 MB"},
               {3 * 512 * 1024, "1.50 MB"},
               {2047 * 1024 * 1024, "2.00 GB"}};
  for (const auto& c : sizes) EXPECT_EQ(FormatByteSize(c.bytes), QLatin1String(c.text)) << c.bytes;

  // A run counts once a non-digit follows it, so the 8 that ends "7_8" gives nothing. Only the
  // first four runs are returned, and unused places get -1.
  const struct {
    const char* text;
    qint32 runs[4];
  } runs[] = {{"hair_12_3_Long.png", {12, 3, -1, -1}},
              {"helmet_default_3_Stripes2.png", {3, 2, -1, -1}},
              {"abc", {-1, -1, -1, -1}},
              {"", {-1, -1, -1, -1}},
              {"7_8", {7, -1, -1, -1}},
              {"1a2b3c4d5e", {1, 2, 3, 4}}};
  for (const auto& c : runs) {
    // The 9s show whether all four outputs are written, including those that have no run.
    qint32 out[4] = {9, 9, 9, 9};
    ParseDigitRuns(QLatin1String(c.text), &out[0], &out[1], &out[2], &out[3]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], c.runs[i]) << c.text << " run " << i;
  }
}

TEST(FileNames, NamePartsAndCopies) {
  QString name = QStringLiteral("long_curly.png 2x");
  // A letter after an underscore, a dot, a blank or a digit counts as a word start, hence "2X".
  CapitalizeWordStarts(&name);
  EXPECT_EQ(name, QStringLiteral("Long_Curly.Png 2X"));
  // The base name ends at the first dot after the last separator, and both slash kinds separate.
  EXPECT_EQ(GetFileBaseName(QStringLiteral("C:/x/helmet_a.b.png")), QStringLiteral("helmet_a"));
  EXPECT_EQ(GetFileBaseName(QStringLiteral("a\\b\\c.jpg")), QStringLiteral("c"));
  EXPECT_EQ(GetFileBaseName(QStringLiteral("plain")), QStringLiteral("plain"));

  QTemporaryDir from, to;
  QFile source(from.filePath(QStringLiteral("a.png")));
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  source.write("new");
  // Closing flushes the bytes to disk before the copy reads them.
  source.close();
  QFile old(to.filePath(QStringLiteral("b.png")));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  // A missing source leaves the existing target in place.
  EXPECT_FALSE(CopyFileAs(QDir(from.path()), QStringLiteral("missing.png"), QDir(to.path()), QStringLiteral("b.png")));
  EXPECT_TRUE(QFile::exists(to.filePath(QStringLiteral("b.png"))));
  ASSERT_TRUE(CopyFileAs(QDir(from.path()), QStringLiteral("a.png"), QDir(to.path()), QStringLiteral("b.png")));
  QFile copied(to.filePath(QStringLiteral("b.png")));
  ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
  EXPECT_EQ(copied.readAll(), QByteArray("new"));
  EXPECT_FALSE(CopyFileAs(QDir(from.path()), QStringLiteral("a.png"), QDir(to.path()), QStringLiteral("../b.png")));
}

TEST(FileNames, SeasonPicturesRankByYear) {
  QTemporaryDir dir;
  // Empties the folder before creating the files, so each row sees only its own pictures. Only the
  // names matter, so the files have no content.
  auto make = [&](const QStringList& names) {
    for (const QString& n : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.filePath(n));
    for (const QString& n : names) {
      QFile f(dir.filePath(n));
      f.open(QIODevice::WriteOnly);
    }
  };
  // For 2020 an exact year beats a range that also covers it, and of two covering ranges the one
  // starting later wins. Failing those, the latest earlier year is taken, 2018 and not 2025, and
  // last the plain name.
  const struct {
    QStringList files;
    qint16 year;
    bool away;
    const char* found;
  } cases[] = {
      {{"helmet_x.png", "helmet_x_2019.png", "helmet_x_2020.png", "helmet_x_2020-2022.png"},
       2020,
       false,
       "helmet_x_2020.png"},
      {{"helmet_x.png", "helmet_x_2018-2021.png", "helmet_x_2020-2022.png"}, 2020, false, "helmet_x_2020-2022.png"},
      {{"helmet_x.png", "helmet_x_2016.png", "helmet_x_2018.png", "helmet_x_2025.png"},
       2020,
       false,
       "helmet_x_2018.png"},
      {{"helmet_x.png", "helmet_x_2025.png"}, 2020, false, "helmet_x.png"},
      {{"helmet_x_2020.png", "helmet_x_away_2020.png"}, 2020, true, "helmet_x_away_2020.png"},
      {{"helmet_y.png"}, 2020, false, ""},
  };
  for (const auto& c : cases) {
    make(c.files);
    // The name goes in as the plain picture and comes back as the one chosen.
    QString name = c.away ? QStringLiteral("helmet_x_away.png") : QStringLiteral("helmet_x.png");
    const bool found = FindSeasonPicture(QDir(dir.path()), &name, c.year, c.away);
    EXPECT_EQ(found, *c.found != 0) << c.files.join(QLatin1Char(' ')).toStdString();
    if (found) {
      EXPECT_EQ(name, QLatin1String(c.found));
    }
  }
}
