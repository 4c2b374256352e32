/*
 * Checks random nickname draws from a comma-separated list looked up in the custom data folder
 * first and the read-only one second. A scoped helper points the global folder list at temporary
 * folders, and each test writes the list it needs there. Lists that give no nickname must return
 * empty text and leave a note naming the file.
 */
#include "world/records/base/nicknames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include "support/file_bytes.h"
#include "world/records/base/datafileproblems.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"

namespace {
// Points the custom and the read-only data folders at empty temporary folders for one test.
class ScopedDataFolders {
 public:
  // The global list is saved before it is changed. Padding it to the full folder count keeps both
  // index writes in range even if no folders were set up earlier.
  ScopedDataFolders() : m_saved(g_FolderList) {
    while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
    g_FolderList[VKR_CUST_DATA] = m_custom.path();
    g_FolderList[VKR_APP_DATA] = m_data.path();
  }
  ~ScopedDataFolders() { g_FolderList = m_saved; }
  // Writes "database/nick_names.txt" into the custom (or the read-only) data folder.
  bool WriteList(const QByteArray& bytes, bool custom = true) {
    QDir dir((custom ? m_custom : m_data).path());
    return dir.mkpath(QStringLiteral("database")) &&
           WriteFileBytes(dir.filePath(QStringLiteral("database/nick_names.txt")), bytes);
  }

 private:
  QStringList m_saved;
  QTemporaryDir m_custom;
  QTemporaryDir m_data;
};
}  // namespace

TEST(NickNames, DrawsTheTextBeforeTheFirstComma) {
  ScopedDataFolders folders;
  EXPECT_EQ(GetRandomNickName(), QString());  // no list anywhere

  ASSERT_TRUE(folders.WriteList("Bears,whatever\n"));
  RandSeedValue(3);
  EXPECT_EQ(GetRandomNickName(), QStringLiteral("Bears"));

  // Every listed nickname is drawn; blank lines and empty first fields are not nicknames.
  ASSERT_TRUE(folders.WriteList("Bears,whatever\n\n,nothing\r\nWolves\nSea Kings,x,y\n"));
  RandSeedValue(11);
  QSet<QString> drawn;
  // With three names, 200 draws make it practically certain that each one turns up.
  for (int i = 0; i < 200; ++i) drawn << GetRandomNickName();
  EXPECT_EQ(drawn, (QSet<QString>{QStringLiteral("Bears"), QStringLiteral("Wolves"), QStringLiteral("Sea Kings")}));

  ASSERT_TRUE(folders.WriteList(QByteArray()));
  EXPECT_EQ(GetRandomNickName(), QString());
}

TEST(NickNames, ShippedListServesWhenTheCustomFolderHasNone) {
  ScopedDataFolders folders;
  ASSERT_TRUE(folders.WriteList("Moose\n", false));
  EXPECT_EQ(GetRandomNickName(), QStringLiteral("Moose"));
  // Once the custom folder has a list, it hides the shipped one.
  ASSERT_TRUE(folders.WriteList("Bears\n"));
  EXPECT_EQ(GetRandomNickName(), QStringLiteral("Bears"));
}

TEST(NickNames, AListThatGivesNoNicknameIsNotedByName) {
  ScopedDataFolders folders;
  QByteArray noise;
  // A fixed start value makes the same 512 bytes on each run.
  for (quint32 x = 7; noise.size() < 512;) noise.append(char((x = x * 1103515245u + 12345u) >> 24));
  // The missing-file row must come first, because later rows leave their file in the folder. The
  // explicit length of 13 keeps the text after the zero byte, where a plain literal would end.
  const struct {
    bool write;
    QByteArray bytes;
    const char* problem;
  } cases[] = {
      {false, {}, "nick_names.txt: missing"},
      {true, noise, "nick_names.txt: not a text file"},
      {true, QByteArray("Bears\0Wolves\n", 13), "nick_names.txt: not a text file"},
      {true, "\n,x\n", "nick_names.txt: no usable lines"},
  };
  for (const auto& c : cases) {
    if (c.write) {
      ASSERT_TRUE(folders.WriteList(c.bytes));
    }
    // Notes left by the row before would otherwise mix with this one's.
    ClearDataFileProblems();
    EXPECT_EQ(GetRandomNickName(), QString()) << c.problem;
    EXPECT_EQ(GetRandomNickName(), QString()) << c.problem;
    EXPECT_EQ(TakeDataFileProblems(), QStringList{QLatin1String(c.problem)});  // once for two draws
  }
  // Valid UTF-8 beyond ASCII still counts as text and leaves no note.
  ASSERT_TRUE(folders.WriteList("Bears \xc3\x96z\n"));
  EXPECT_EQ(GetRandomNickName(), QString::fromUtf8("Bears \xc3\x96z"));
  EXPECT_TRUE(TakeDataFileProblems().isEmpty());
}
