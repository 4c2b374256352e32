#include "world/records/base/filenames.h"

#include <gtest/gtest.h>

#include <QDir>

TEST(FileNames, ConvertTextToFileName) {
  struct Case {
    const char* text;
    const char* file;
  };
  for (const Case& c :
       {Case{"River City  Hawks", "river_city__hawks"}, Case{"  A/B  ", "a_b"}, Case{"St. Louis", "st._louis"},
        Case{"a\"b'c\\d:e*f?g<h>i|j&k,l\tm", "a_b_c_d_e_f_g_h_i_j_k_l_m"}}) {
    EXPECT_EQ(ConvertTextToFileName(QString::fromUtf8(c.text)), QString::fromUtf8(c.file)) << c.text;
  }
}

TEST(FileNames, PathsStayInsideTheFolder) {
  const QDir folder(QStringLiteral("/tmp/vkr_games/logos"));
  EXPECT_EQ(PathInsideFolder(folder, QStringLiteral("nl.png")), QStringLiteral("/tmp/vkr_games/logos/nl.png"));
  for (const char* name : {"", "../x.png", "a/../../x.png", "/etc/passwd", "."})
    EXPECT_TRUE(PathInsideFolder(folder, QString::fromLatin1(name)).isEmpty()) << name;
  EXPECT_EQ(SafeFileNameText(QStringLiteral("a.b/c d-e_f")), QStringLiteral("a_b_c d-e_f"));
}
