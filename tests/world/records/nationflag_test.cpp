#include "world/records/nationflag.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "fixtures/fixture_world.h"

namespace {
const QSize kSize(60, 40);

struct Probe {
  int x;
  int y;
  QRgb colour;
};

struct FlagCase {
  const char* spec;
  QList<Probe> probes;
};

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kYellow = 0xFFFFFF00;
}  // namespace

TEST(NationFlag, DrawsEachLayoutAtItsKnownPoints) {
  const FlagCase cases[] = {
      // Three bands of 13/14/13 rows: the centres and the last row.
      {"h:#FF0000;#FFFFFF;#0000FF", {{30, 6, kRed}, {30, 20, kWhite}, {30, 33, kBlue}, {0, 39, kBlue}}},
      {"v:#FF0000;#FFFFFF;#0000FF", {{10, 20, kRed}, {30, 20, kWhite}, {50, 20, kBlue}, {59, 0, kBlue}}},
      // Four vertical bands give the 1:2:1 pale.
      {"v:#FF0000;#FFFFFF;#FFFFFF;#FF0000", {{5, 20, kRed}, {20, 20, kWhite}, {40, 20, kWhite}, {55, 20, kRed}}},
      // Cross centred at x = 22.5 and y = 20, 8 wide; field left of it, above and to the fly.
      {"nordic:#0000FF;#FFFF00", {{22, 2, kYellow}, {50, 20, kYellow}, {5, 5, kBlue}, {50, 5, kBlue}, {5, 35, kBlue}}},
      // Outer cross 10 wide, inner 5: the inner colour on the centre lines, the outer at their sides.
      {"nordic:#FF0000;#FFFFFF;#0000FF",
       {{22, 20, kBlue}, {22, 2, kBlue}, {18, 2, kWhite}, {50, 16, kWhite}, {5, 5, kRed}}},
      // Short cross: arms 12 long, 4 wide; the edges stay field.
      {"cross:#FF0000;#FFFFFF", {{30, 20, kWhite}, {30, 10, kWhite}, {20, 20, kWhite}, {30, 2, kRed}, {5, 20, kRed}}},
      {"disc:#FFFFFF;#FF0000", {{30, 20, kRed}, {30, 12, kRed}, {5, 5, kWhite}, {30, 3, kWhite}}},
      // Canton over bands red/white/red: the canton covers the upper hoist quarter only.
      {"canton:#FF0000;#0000FF;#FFFFFF;#FF0000",
       {{10, 8, kBlue}, {28, 18, kBlue}, {45, 5, kRed}, {45, 20, kWhite}, {10, 35, kRed}}},
      {"saltire:#0000FF;#FFFFFF", {{30, 20, kWhite}, {2, 2, kWhite}, {57, 38, kWhite}, {30, 3, kBlue}, {3, 20, kBlue}}},
      // Saltire with a bordered cross: inner colour on the centre lines, its border beside them.
      {"saltire:#0000FF;#FFFFFF;#FFFFFF;#FF0000",
       {{30, 20, kRed}, {30, 2, kRed}, {2, 20, kRed}, {30, 12, kRed}, {35, 2, kWhite}, {20, 4, kBlue}}},
      // Triangle over white/red bands: the hoist middle is the triangle, the fly the bands.
      {"triangle:#FFFFFF;#0000FF;#FF0000", {{5, 20, kBlue}, {25, 20, kBlue}, {50, 5, kWhite}, {50, 35, kRed}}},
      // One band: the field is one colour.
      {"triangle:#00FF00;#FF0000", {{5, 20, kRed}, {50, 5, kGreen}, {50, 35, kGreen}}},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.spec);
    QString error = QStringLiteral("stale");
    const QImage flag = DrawNationFlag(QString::fromLatin1(c.spec), kSize, &error);
    ASSERT_FALSE(flag.isNull()) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(flag.size(), kSize);
    EXPECT_EQ(flag.format(), QImage::Format_ARGB32);
    for (const Probe& probe : c.probes)
      EXPECT_EQ(flag.pixel(probe.x, probe.y), probe.colour) << "at " << probe.x << "," << probe.y;
  }
}

TEST(NationFlag, SameSpecGivesTheSameBytes) {
  const QString spec = QStringLiteral("saltire:#012169;#FFFFFF;#FFFFFF;#C8102E");
  const QImage a = DrawNationFlag(spec, NationFlagSize());
  const QImage b = DrawNationFlag(spec, NationFlagSize());
  ASSERT_FALSE(a.isNull());
  EXPECT_EQ(a.size(), QSize(kNationFlagWidth, kNationFlagHeight));
  EXPECT_TRUE(a == b);
  // Every pixel is covered: no transparent corner is left.
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) ASSERT_EQ(qAlpha(a.pixel(x, y)), 255) << x << "," << y;
}

TEST(NationFlag, BadSpecGivesNullImageAndReason) {
  const struct {
    const char* spec;
    QSize size;
    const char* reason;
  } cases[] = {
      {"", kSize, "no layout"},
      {"#FF0000;#FFFFFF", kSize, "no layout"},
      {"stripes:#FF0000;#FFFFFF", kSize, "unknown flag layout"},
      {"H:#FF0000;#FFFFFF", kSize, "unknown flag layout"},
      {"h:#FF0000", kSize, "takes 2 to 15 colours, not 1"},
      {"h:", kSize, "not 1"},
      {"disc:#FF0000;#FFFFFF;#0000FF", kSize, "takes 2 to 2 colours, not 3"},
      {"h:#FF0000;#FFFFFF;#FF0000;#FFFFFF;#FF0000;#FFFFFF;#FF0000;#FFFFFF;#FF0000;#FFFFFF;#FF0000;#FFFFFF;#FF0000;"
       "#FFFFFF;#FF0000;#FFFFFF",
       kSize, "not 16"},
      {"h:#FF0000;red", kSize, "bad flag colour \"red\""},
      {"h:#FF0000;#FFF", kSize, "bad flag colour"},
      {"h:#FF0000;#GG0000", kSize, "bad flag colour"},
      {"h:#FF0000;;#FFFFFF", kSize, "bad flag colour"},
      {"h:#FF0000;#FFFFFF", QSize(0, 16), "out of range"},
      {"h:#FF0000;#FFFFFF", QSize(24, -1), "out of range"},
      {"h:#FF0000;#FFFFFF", QSize(100000, 16), "out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spec);
    QString error;
    EXPECT_TRUE(DrawNationFlag(QString::fromLatin1(c.spec), c.size, &error).isNull());
    EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
    // Without a message target the call still refuses quietly.
    EXPECT_TRUE(DrawNationFlag(QString::fromLatin1(c.spec), c.size).isNull());
  }
}

TEST(NationFlag, EveryShippedNationFlagParses) {
  QFile file(SourceDataPath(QStringLiteral("database/world/nations.csv")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  int flagColumn = -1;
  int abbreviationColumn = -1;
  int columnCount = 0;
  int nations = 0;
  QSet<QString> flagFiles;
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QStringList fields = line.split(QLatin1Char(','));
    if (flagColumn < 0) {
      flagColumn = fields.indexOf(QStringLiteral("flag"));
      abbreviationColumn = fields.indexOf(QStringLiteral("abbreviation"));
      columnCount = fields.size();
      ASSERT_GE(flagColumn, 0) << "no flag column in the header";
      ASSERT_GE(abbreviationColumn, 0) << "no abbreviation column in the header";
      continue;
    }
    SCOPED_TRACE(line.toStdString());
    ASSERT_EQ(fields.size(), columnCount);
    QString error;
    const QImage flag = DrawNationFlag(fields.at(flagColumn), NationFlagSize(), &error);
    EXPECT_FALSE(flag.isNull()) << error.toStdString();
    // The abbreviation names the flag file: two nations never share one.
    const QString abbreviation = fields.at(abbreviationColumn);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{3}$")).match(abbreviation).hasMatch());
    EXPECT_FALSE(flagFiles.contains(abbreviation));
    flagFiles.insert(abbreviation);
    ++nations;
  }
  EXPECT_GT(nations, 150);
}
