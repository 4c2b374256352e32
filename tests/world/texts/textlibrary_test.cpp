#include "world/texts/textlibrary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "support/test_paths.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/injury.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/texts/textgamestate.h"

namespace {
const QString kCategoryNotFound = QStringLiteral("#Error: category not found");

QString FixtureDataFolder() { return TestSourceDir() + QStringLiteral("/tests/data"); }

// Points the custom data folder somewhere for one test.
class ScopedCustomFolder {
 public:
  explicit ScopedCustomFolder(const QString& folder) {
    while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList.append(QString());
    m_old = g_FolderList[VKR_CUST_DATA];
    g_FolderList[VKR_CUST_DATA] = folder;
  }
  ~ScopedCustomFolder() { g_FolderList[VKR_CUST_DATA] = m_old; }

 private:
  QString m_old;
};

// Points the shipped data folder somewhere for one test.
class ScopedShippedFolder {
 public:
  explicit ScopedShippedFolder(const QString& folder) : m_old(g_FolderList.value(VKR_APP_DATA)) {
    while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList.append(QString());
    g_FolderList[VKR_APP_DATA] = folder;
  }
  ~ScopedShippedFolder() { g_FolderList[VKR_APP_DATA] = m_old; }

 private:
  QString m_old;
};

// A template file of its own in a temporary folder, loaded as the global library.
class TemplateFile {
 public:
  explicit TemplateFile(const QByteArray& body) {
    QFile file(QDir(m_dir.path()).filePath(QStringLiteral("english.xml")));
    file.open(QIODevice::WriteOnly);
    file.write("<?xml version=\"1.0\"?>\n<TEXT_FILE fileversion=\"1\">" + body + "</TEXT_FILE>\n");
    file.close();
    m_library = std::make_unique<CTextLibrary>();
    loaded = m_library->LoadFromFolder(m_dir.path(), &error);
    g_TextLibrary = m_library.get();
  }
  ~TemplateFile() { g_TextLibrary = nullptr; }
  CTextLibrary& Library() { return *m_library; }
  CTextEntry* Entry(int category, int id) {
    for (CTextEntry* e : m_library->FindCategory(category)->entries)
      if (e->id == id) return e;
    return nullptr;
  }

  bool loaded = false;
  QString error;

 private:
  QTemporaryDir m_dir;
  std::unique_ptr<CTextLibrary> m_library;
};

QString Text(int category) { return CTextLibrary::GetText(category); }
}  // namespace

TEST(TextLibrary, ReadsTheTemplateFile) {
  ScopedCustomFolder custom(FixtureDataFolder());
  RandSeedValue(5);
  CTextLibrary library;
  QString error;
  ASSERT_TRUE(library.Load(&error)) << error.toStdString();
  EXPECT_EQ(library.FileVersion(), QStringLiteral("7.1"));
  ASSERT_EQ(library.Categories().size(), 4);

  // Two categories with id 10: the first is found.
  TEXT_CATEGORY* first = library.FindCategory(10);
  ASSERT_EQ(first, library.Categories().at(0));
  auto entry = [&](TEXT_CATEGORY* c, int id) -> CTextEntry* {
    for (CTextEntry* e : c->entries)
      if (e->id == id) return e;
    return nullptr;
  };
  EXPECT_EQ(entry(first, 1)->GetText(), QStringLiteral("element text"));  // TXT beats the attribute
  EXPECT_EQ(entry(first, 2)->GetText(), QStringLiteral("He said \"go\" and 'went'<br><br>Next line(nl)same"));
  CTextEntry* plain = entry(first, 3);
  EXPECT_EQ(plain->GetText(), QStringLiteral("only the attribute"));
  EXPECT_EQ(plain->gameChance, -1.0);  // "0" means always
  EXPECT_TRUE(plain->oncePerX1);
  EXPECT_FALSE(plain->oncePerX2);
  EXPECT_EQ(plain->categoryId, 10);

  // A forward exclusion adds nothing, a backward one points at the entry; "value" stores nothing.
  TEXT_CATEGORY* mutex = library.FindCategory(20);
  EXPECT_TRUE(entry(mutex, 21)->exclusions1.isEmpty());
  EXPECT_TRUE(entry(mutex, 21)->conditions.isEmpty());
  ASSERT_EQ(entry(mutex, 22)->exclusions1.size(), 1);
  EXPECT_EQ(entry(mutex, 22)->exclusions1.at(0), entry(mutex, 21));
  ASSERT_EQ(entry(mutex, 22)->exclusions2.size(), 1);
  EXPECT_EQ(entry(mutex, 22)->exclusions2.at(0), entry(first, 2));  // ids are searched across categories
  const CTextEntry* conditional = entry(mutex, 23);
  ASSERT_EQ(conditional->conditions.size(), 2);
  EXPECT_EQ(conditional->conditions.at(0)->id, 48);
  EXPECT_EQ(conditional->conditions.at(0)->value, 2014.5);
  EXPECT_EQ(conditional->conditions.at(1)->value, 0.0);  // missing value
  EXPECT_TRUE(mutex->hasConditional);
  EXPECT_FALSE(first->hasConditional);
  // A condition outside any entry is dropped.
  EXPECT_TRUE(entry(library.FindCategory(30), 31)->conditions.isEmpty());
}

TEST(TextLibrary, LoadRefusesMissingFolderAndDamagedFile) {
  TemplateFile good("<CAT id=\"1\"><OBJ id=\"1\" text=\"kept\"/></CAT>");
  ASSERT_TRUE(good.loaded);
  CTextLibrary& library = good.Library();

  QTemporaryDir empty;
  {
    ScopedCustomFolder custom(empty.path());
    ScopedShippedFolder shipped(empty.path());
    QString error;
    EXPECT_FALSE(library.Load(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("\"text\" folder"))) << error.toStdString();
  }
  {
    ASSERT_TRUE(QDir(empty.path()).mkdir(QStringLiteral("text")));
    ScopedCustomFolder custom(empty.path());
    QString error;
    EXPECT_FALSE(library.Load(&error));  // no file in it
    EXPECT_TRUE(error.contains(QStringLiteral("english.xml"))) << error.toStdString();
  }
  {
    QFile file(QDir(empty.path()).filePath(QStringLiteral("text/english.xml")));
    file.open(QIODevice::WriteOnly);
    file.write("<TEXT_FILE>\n<CAT id=\"2\"><OBJ id=\"5\" text=\"half\"/>\n<OBJ id=\"6\" text=\"broken></CAT>\n");
    file.close();
    ScopedCustomFolder custom(empty.path());
    QString error;
    EXPECT_FALSE(library.Load(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("english.xml"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("line "))) << error.toStdString();
  }
  // Nothing half-read replaced what was loaded.
  ASSERT_EQ(library.Categories().size(), 1);
  EXPECT_EQ(Text(1), QStringLiteral("kept"));
  EXPECT_EQ(Text(2), kCategoryNotFound);
}

TEST(TextLibrary, WithoutACustomTextFolderTheShippedOneIsRead) {
  QTemporaryDir empty;
  ScopedCustomFolder custom(empty.path());
  ScopedShippedFolder shipped(FixtureDataFolder());
  CTextLibrary library;
  QString error;
  EXPECT_TRUE(library.Load(&error)) << error.toStdString();
  EXPECT_EQ(library.FileVersion(), QStringLiteral("7.1"));
}

// Small ids are found by table, the others by hash: either way the first category of an id in
// file order, nothing for an id the file lacks, and a reload forgets the old categories.
TEST(TextLibrary, CategoriesAreFoundByIdInAndBeyondTheDirectTable) {
  TemplateFile file(
      "<CAT id=\"3\"><OBJ id=\"1\" text=\"first 3\"/></CAT><CAT id=\"3\"><OBJ id=\"2\" text=\"second 3\"/></CAT>"
      "<CAT id=\"5000\"><OBJ id=\"3\" text=\"first 5000\"/></CAT>"
      "<CAT id=\"5000\"><OBJ id=\"4\" text=\"second 5000\"/></CAT>"
      "<CAT id=\"-2\"><OBJ id=\"5\" text=\"negative\"/></CAT>");
  ASSERT_TRUE(file.loaded) << file.error.toStdString();
  const QList<TEXT_CATEGORY*>& categories = file.Library().Categories();
  ASSERT_EQ(categories.size(), 5);
  EXPECT_EQ(file.Library().FindCategory(3), categories.at(0));
  EXPECT_EQ(file.Library().FindCategory(5000), categories.at(2));
  EXPECT_EQ(file.Library().FindCategory(-2), categories.at(4));
  for (int absent : {0, 4, 1023, 1024, 4999, -1}) EXPECT_EQ(file.Library().FindCategory(absent), nullptr) << absent;
  EXPECT_EQ(Text(3), QStringLiteral("first 3"));
  EXPECT_EQ(Text(5000), QStringLiteral("first 5000"));
  EXPECT_EQ(Text(7), kCategoryNotFound);

  file.Library().Clear();
  EXPECT_EQ(file.Library().FindCategory(3), nullptr);
  EXPECT_EQ(file.Library().FindCategory(5000), nullptr);
}

TEST(TextLibrary, PerGameChanceDecidesAvailabilityAndSetsOnceFlags) {
  TemplateFile file("<CAT id=\"1\"><OBJ id=\"1\" text=\"a\" usage_chance_for_game=\"30\"/></CAT>");
  CTextEntry* e = file.Entry(1, 1);
  {
    ScopedRandScript script({0.3});
    file.Library().ResetForGame();
  }
  EXPECT_TRUE(e->enabled);  // trunc(30 x 10000) >= 0.3 x 1,000,000
  EXPECT_TRUE(e->oncePerX1);
  EXPECT_TRUE(e->oncePerX2);
  {
    ScopedRandScript script({0.31});
    file.Library().ResetForGame();
  }
  EXPECT_FALSE(e->enabled);
}

TEST(TextSelection, LessUsedEntryFirstThenNoRepeat) {
  TemplateFile file("<CAT id=\"5\"><OBJ id=\"1\" text=\"A\"/><OBJ id=\"2\" text=\"B\"/></CAT>");
  file.Entry(5, 1)->uses = 1;
  EXPECT_EQ(Text(5), QStringLiteral("B"));
  EXPECT_EQ(Text(5), QStringLiteral("A"));
  EXPECT_EQ(Text(5), QStringLiteral("B"));

  TemplateFile single("<CAT id=\"6\"><OBJ id=\"1\" text=\"only\"/></CAT>");
  EXPECT_EQ(Text(6), QStringLiteral("only"));
  EXPECT_EQ(Text(6), QStringLiteral("only"));
}

TEST(TextSelection, FailureTexts) {
  EXPECT_EQ(Text(5), kCategoryNotFound);  // no library
  TemplateFile file(
      "<CAT id=\"77\"><OBJ id=\"1\" text=\"a\" usage_chance_for_game=\"0.0001\"/>"
      "<OBJ id=\"2\" text=\"b\" usage_chance_for_game=\"0.0001\"/></CAT><CAT id=\"78\"/>");
  {
    ScopedRandScript script({1.0, 1.0, 1.0});
    file.Library().ResetForGame();
  }
  EXPECT_EQ(Text(77), QStringLiteral("#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category 77."));
  EXPECT_EQ(Text(78), QStringLiteral("#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category 78."));
  EXPECT_EQ(Text(12345), kCategoryNotFound);
}

TEST(TextSelection, ConditionalEntriesComeFirstAndFailingOnesYield) {
  // Condition 48 compares the season, which is never 1800.
  TemplateFile file(
      "<CAT id=\"1\"><OBJ id=\"1\" text=\"plain\"/><OBJ id=\"2\" text=\"conditional\"><COND id=\"99\"/></OBJ></CAT>"
      "<CAT id=\"2\"><OBJ id=\"1\" text=\"plain\"/><OBJ id=\"2\" text=\"conditional\"><COND id=\"48\" "
      "value=\"1800\"/></OBJ></CAT>");
  EXPECT_EQ(Text(1), QStringLiteral("conditional"));  // unknown condition ids hold
  EXPECT_EQ(Text(2), QStringLiteral("plain"));
  EXPECT_EQ(Text(2), QStringLiteral("plain"));
}

TEST(TextSelection, ExclusionsDisableTheOtherEntry) {
  const QByteArray body =
      "<CAT id=\"1\"><OBJ id=\"1\" text=\"B\"/><OBJ id=\"2\" text=\"A\"><MUTEX1 dont_use_id=\"1\"/></OBJ>"
      "<OBJ id=\"3\" text=\"C\"/></CAT>";
  {
    TemplateFile file(body);
    file.Entry(1, 1)->uses = 1;
    file.Entry(1, 3)->uses = 1;
    EXPECT_EQ(Text(1), QStringLiteral("A"));
    EXPECT_FALSE(file.Entry(1, 1)->enabled);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(1), i % 2 == 0 ? QStringLiteral("C") : QStringLiteral("A"));
  }
  {
    TemplateFile file(body);
    file.Entry(1, 2)->uses = 1;
    file.Entry(1, 3)->uses = 1;
    EXPECT_EQ(Text(1), QStringLiteral("B"));
    EXPECT_FALSE(file.Entry(1, 2)->enabled);  // A names B, so A goes too
  }
}

// A category set up by hand (its namedBy lists never found) and the same one prepared as a load
// prepares it disable the same entries: those that name the picked entry's id, but not an entry
// sharing that id.
TEST(TextSelection, PreparedExclusionListsDisableWhatTheWalkDisables) {
  for (bool prepared : {false, true}) {
    SCOPED_TRACE(prepared);
    TEXT_CATEGORY category(7);
    const auto add = [&](qint32 id, const char* text) {
      auto* entry = new CTextEntry();
      entry->id = id;
      entry->categoryId = category.id;
      entry->SetText(QString::fromLatin1(text));
      category.entries.append(entry);
      return entry;
    };
    CTextEntry* picked = add(1, "picked");
    CTextEntry* namesIt = add(2, "names it");
    CTextEntry* sameId = add(1, "same id");
    CTextEntry* namesOther = add(3, "names another");
    CTextEntry* plain = add(4, "plain");
    namesIt->exclusions2.append(sameId);  // by id: the picked entry is named too
    sameId->exclusions1.append(picked);
    namesOther->exclusions1.append(plain);
    if (prepared) category.PrepareSelection();
    CTextContext context;
    QString out;
    category.get_text(context, out);
    EXPECT_EQ(out, QStringLiteral("picked"));
    EXPECT_FALSE(namesIt->enabled);
    EXPECT_TRUE(sameId->enabled);
    EXPECT_TRUE(namesOther->enabled);
    EXPECT_TRUE(plain->enabled);
    EXPECT_EQ(picked->uses, 1);
  }
}

TEST(TextSelection, OncePerGameEntryReturnsOnlyAfterRelaxing) {
  TemplateFile file(
      "<CAT id=\"1\"><OBJ id=\"1\" text=\"once\" only_once_per_x1=\"1\"/></CAT>"
      "<CAT id=\"2\"><OBJ id=\"1\" text=\"once\" only_once_per_x1=\"1\"/><OBJ id=\"2\" text=\"other\"/>"
      "<OBJ id=\"3\" text=\"other\"/></CAT>");
  EXPECT_EQ(Text(1), QStringLiteral("once"));
  EXPECT_EQ(Text(1), QStringLiteral("once"));  // the only entry, once the rule is lifted
  file.Entry(2, 2)->uses = 1;
  file.Entry(2, 3)->uses = 1;
  EXPECT_EQ(Text(2), QStringLiteral("once"));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(2), QStringLiteral("other"));
  EXPECT_EQ(file.Entry(2, 2)->uses, 3);
  EXPECT_EQ(file.Entry(2, 3)->uses, 3);
}

TEST(TextSelection, ResultRingHoldsTenTexts) {
  TemplateFile file("<CAT id=\"1\"><OBJ id=\"1\" text=\"one\"/></CAT>");
  const QString& first = CTextLibrary::GetText(1);
  EXPECT_EQ(first, QStringLiteral("one"));
  for (int i = 0; i < 9; ++i) CTextLibrary::GetText(12345);
  EXPECT_EQ(first, QStringLiteral("one"));
  CTextLibrary::GetText(12345);
  EXPECT_EQ(first, kCategoryNotFound);
}

TEST(TextSelection, ShuffleKeepsEveryEntryAndFollowsTheGenerator) {
  TemplateFile file("<CAT id=\"1\"><OBJ id=\"1\"/><OBJ id=\"2\"/><OBJ id=\"3\"/><OBJ id=\"4\"/></CAT>");
  TEXT_CATEGORY* category = file.Library().FindCategory(1);
  auto order = [&] {
    QList<int> ids;
    for (CTextEntry* e : category->entries) ids.append(e->id);
    return ids;
  };
  const QList<int> before = order();
  {
    // Every draw 1.0: each position swaps with itself.
    ScopedRandScript script({1.0, 1.0, 1.0});
    category->Shuffle();
  }
  EXPECT_EQ(order(), before);
  {
    // Draws 0: position 3 takes 0, then 2 takes 0, then 1 takes 0.
    ScopedRandScript script({0.0, 0.0, 0.0});
    category->Shuffle();
  }
  EXPECT_EQ(order(), (QList<int>{before[1], before[2], before[3], before[0]}));
  EXPECT_EQ(category->index, 0);
}

TEST(TextSelection, RequestHandlerSeesTheRequest) {
  QList<CTextRequest> seen;
  CTextLibrary::SetRequestHandler([&](const CTextRequest& r) {
    seen.append(r);
    return QStringLiteral("recorded");
  });
  const QString name = QStringLiteral("x");
  EXPECT_EQ(CTextLibrary::GetText(244, &name, kTextString, nullptr, kTextTeam), QStringLiteral("recorded"));
  CTextLibrary::SetRequestHandler({});
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0].category, 244);
  EXPECT_EQ(seen[0].objects[0].Get(), &name);
  EXPECT_EQ(seen[0].kinds[0], kTextString);
  EXPECT_EQ(seen[0].objects[1].Get(), nullptr);
  EXPECT_EQ(seen[0].kinds[1], kTextTeam);
  EXPECT_EQ(seen[0].kinds[5], kTextNone);
  EXPECT_EQ(Text(244), kCategoryNotFound);
}

namespace {
// A template file whose category 1 is the one text `tokens`.
QByteArray OneText(const char* tokens) {
  return QByteArray("<CAT id=\"1\"><OBJ id=\"1\"><TXT>") + tokens + "</TXT></OBJ></CAT>";
}

CPlayer* NamedPlayer(FixtureWorld& world, int team, const QString& first, const QString& last) {
  CPlayer* p = world.AddPlayer(team);
  p->firstName = AddFirstName(first);
  p->lastName = AddLastName(last);
  return p;
}
}  // namespace

TEST(TextTokens, KeysAndFallbacks) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("North League"));
  CTeam* team = world.AddTeam(league->id);
  team->name = QStringLiteral("Hawks");
  TemplateFile file(
      OneText("[%TeamName]|[%teamname]|[%worldyear]|[%leaguexyz]|[%teamname#2]|[%leaguename]|[%Unknown team]|[%open"));
  EXPECT_EQ(CTextLibrary::GetText(1, team, kTextTeam),
            QStringLiteral("Hawks|Hawks|worldyear| |Hawks|North League|unknown team|[%open"));
  // Without objects every group gives a blank, the other-token group its key.
  EXPECT_EQ(CTextLibrary::GetText(1), QStringLiteral(" | |worldyear| | | | |[%open"));
}

// A text with more tokens than a short one, some met again, is filled whole and in order; an
// empty value is a blank.
TEST(TextTokens, ALongTextWithRepeatedTokensIsFilledWhole) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("North League"));
  CTeam* team = world.AddTeam(league->id);
  team->name = QStringLiteral("Hawks");
  TemplateFile file(
      OneText("[%teamname]1[%leaguename]2[%teamname]3[%leaguexyz]4[%worldyear]5[%teamname#2]6[%leaguename]7"
              "[%teamnickname]8[%leaguexyz]9[%teamname]"));
  EXPECT_EQ(CTextLibrary::GetText(1, team, kTextTeam),
            QStringLiteral("Hawks1North League2Hawks3 4worldyear5Hawks6North League7Hawks8 9Hawks"));
  EXPECT_EQ(CTextLibrary::GetText(1), QStringLiteral(" 1 2 3 4worldyear5 6 7 8 9 "));
}

// Every team key reaches its own value.
TEST(TextTokens, EachTeamKeyGivesItsValue) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("North League"));
  league->abbreviation = QStringLiteral("NL");
  CTeam* team = world.AddTeam(league->id);
  team->name = QStringLiteral("Hawks");
  team->nickname = QStringLiteral("Wings");
  team->division = -1;
  team->payrollBudget = 12345678;
  const struct {
    const char* key;
    QString value;
  } cases[] = {
      {"teamname", QStringLiteral("Hawks")},
      {"teamname nick", QStringLiteral("Hawks Wings")},
      {"teamname nickname", QStringLiteral("Hawks Wings")},
      {"teamnickname", QStringLiteral("Wings")},
      {"teamlink", team->GetHtmlLink(0)},
      {"teamlink nick", team->GetHtmlLink(1)},
      {"teamlink nickname", team->GetHtmlLink(1)},
      {"teamlink nickonly", team->GetHtmlLink(2)},
      {"teamlink nick leagueabb", team->GetHtmlLink(1) + QStringLiteral(" (NL)")},
      {"team division", QStringLiteral("North League")},  // no division: the league
      {"team budget", ConvertMoneyToString(12345678)},
      {"team number champions", QStringLiteral("0")},
      {"team season objective", team->GetOwnerGoalText()},
      {"team best player", QStringLiteral("-")},               // nobody on the roster
      {"team bestplayer", QStringLiteral("team bestplayer")},  // unknown: the key
  };
  for (const auto& c : cases) {
    TemplateFile file(OneText((QByteArray("[%") + c.key + "]").constData()));
    EXPECT_EQ(CTextLibrary::GetText(1, team, kTextTeam), c.value) << c.key;
  }
}

TEST(TextTokens, InsertedValuesAreEscapedAndNeverScanned) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);
  team->name = QStringLiteral("<b>Hawks & Co</b>");
  CPlayer* first = NamedPlayer(world, team->id, QStringLiteral("A[%teamname]B"), QStringLiteral("Smith"));
  CPlayer* second = NamedPlayer(world, team->id, QStringLiteral("Jon"), QStringLiteral("Berg"));
  TemplateFile file(OneText("[%personname f l] of [%teamname]; [%personname f l#2], [%personname l#4]"));
  EXPECT_EQ(CTextLibrary::GetText(1, first, kTextPlayer, second, kTextPlayer, team, kTextTeam),
            QStringLiteral("A[%teamname]B Smith of &lt;b&gt;Hawks &amp; Co&lt;/b&gt;; Jon Berg, Smith"));
}

// Last names, the most common token, are escaped where they need it, a token met again repeats
// its name, an empty name is a blank; a text taken outside the result ring is the same text.
TEST(TextTokens, LastNamesAreEscapedWhereTheyNeedIt) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);
  // Names read from a file own their characters, as these do.
  CPlayer* plain = NamedPlayer(world, team->id, QStringLiteral("Al"), QString::fromLatin1("O'Hara"));
  CPlayer* amp = NamedPlayer(world, team->id, QStringLiteral("Bo"), QString::fromLatin1("Smith & Sons"));
  CPlayer* tag = NamedPlayer(world, team->id, QStringLiteral("Cy"), QString::fromLatin1("<i>Lee</i>"));
  CPlayer* none = NamedPlayer(world, team->id, QStringLiteral("Di"), QString());
  TemplateFile file(
      OneText("[%personname l]|[%personname l#2]|[%personname l]|[%personname l#3]|[%personname l#2]|"
              "[%personname l#4]."));
  const QString expected = QStringLiteral("O'Hara|Smith &amp; Sons|O'Hara|&lt;i&gt;Lee&lt;/i&gt;|Smith &amp; Sons| .");
  CTextRequest request;
  request.category = 1;
  const CPlayer* players[CTextContext::kRequestSlots] = {plain, amp, tag, none, nullptr, nullptr};
  for (int i = 0; i < CTextContext::kRequestSlots; ++i) {
    request.objects[i] = players[i];
    request.kinds[i] = players[i] ? kTextPlayer : kTextNone;
  }
  for (int round = 0; round < 2; ++round) {  // the second round finds the escaped names remembered
    EXPECT_EQ(CTextLibrary::GetText(request), expected) << round;
    const QString taken = CTextLibrary::TakeText(request);
    EXPECT_EQ(taken, expected) << round;
    EXPECT_TRUE(taken.isDetached()) << "a taken text is the caller's own";
  }
  EXPECT_EQ(plain->GetLastName(), QStringLiteral("O'Hara"));
  EXPECT_EQ(amp->GetLastName(), QStringLiteral("Smith & Sons"));
}

// A person token takes the request's person objects first, then its players and kinds 13 to 15
// in order; a number beyond them falls back to the first.
TEST(TextTokens, PersonObjectsComeBeforePlayers) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);
  CPlayer* a = NamedPlayer(world, team->id, QStringLiteral("Al"), QStringLiteral("Ash"));
  CPlayer* b = NamedPlayer(world, team->id, QStringLiteral("Bo"), QStringLiteral("Birch"));
  CPlayer* c = NamedPlayer(world, team->id, QStringLiteral("Cy"), QStringLiteral("Cedar"));
  TemplateFile file(OneText("[%personname l]|[%personname l#2]|[%personname l#3]"));
  EXPECT_EQ(CTextLibrary::GetText(1, a, kTextPlayer, b, kTextPerson, c, kTextPlayer),
            QStringLiteral("Birch|Cedar|Birch"));
  EXPECT_EQ(CTextLibrary::GetText(1, a, kTextPerson, b, kTextPlayer, c, kTextPerson), QStringLiteral("Ash|Cedar|Ash"));
  EXPECT_EQ(CTextLibrary::GetText(1, a, kTextPerson13, b, kTextPlayer, c, kTextPerson15),
            QStringLiteral("Ash|Birch|Cedar"));
}

// Texts are filled into the library's result strings again once nothing else holds them: texts
// that callers kept, changed or not, stay as they were, a shorter text after a longer one has its
// own length, and a string object that is itself an earlier result is read as it was.
TEST(TextTokens, RefilledResultsLeaveHeldTextsAlone) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);
  const CPlayer* players[] = {NamedPlayer(world, team->id, QStringLiteral("Al"), QStringLiteral("Ash")),
                              NamedPlayer(world, team->id, QStringLiteral("Bo"), QStringLiteral("Birchwood-Hartley")),
                              NamedPlayer(world, team->id, QStringLiteral("Cy"), QStringLiteral("Cho"))};
  const QString lines[] = {QStringLiteral("Ash to Birchwood-Hartley"), QStringLiteral("Birchwood-Hartley to Cho"),
                           QStringLiteral("Cho to Ash")};
  TemplateFile file(OneText("[%personname l] to [%personname l#2]") +
                    "<CAT id=\"2\"><OBJ id=\"1\"><TXT>&lt;[%string]&gt;</TXT></OBJ></CAT>");
  QStringList held;
  for (int i = 0; i < 35; ++i) {  // the ring of ten goes round three times, never with the same text
    QString text = CTextLibrary::GetText(1, players[i % 3], kTextPlayer, players[(i + 1) % 3], kTextPlayer);
    if (i % 4 == 0) text += QLatin1Char('!');  // a changed copy leaves its result string free
    held << text;
  }
  for (int i = 0; i < held.size(); ++i)
    EXPECT_EQ(held[i], lines[i % 3] + (i % 4 == 0 ? QStringLiteral("!") : QString())) << "text " << i;

  const QString& earlier = CTextLibrary::GetText(1, players[1], kTextPlayer, players[2], kTextPlayer);
  for (int i = 0; i < 9; ++i) CTextLibrary::GetText(1, players[0], kTextPlayer, players[1], kTextPlayer);
  // The tenth call fills the very string it reads.
  EXPECT_EQ(CTextLibrary::GetText(2, &earlier, kTextString), QStringLiteral("<") + lines[1] + QStringLiteral(">"));
}

// Escaped values are remembered by their text's data: a name written in place, or raw characters
// changed under their string, give the new value.
TEST(TextTokens, EscapedValuesFollowTheirText) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);
  team->name = QString::fromLatin1("Hawks");
  QChar raw[] = {QLatin1Char('a'), QLatin1Char('b')};
  const QString rawText = QString::fromRawData(raw, 2);
  TemplateFile file(OneText("[%teamname]|[%string]"));
  EXPECT_EQ(CTextLibrary::GetText(1, team, kTextTeam, &rawText, kTextString), QStringLiteral("Hawks|ab"));
  team->name[0] = QLatin1Char('<');
  raw[0] = QLatin1Char('&');
  EXPECT_EQ(CTextLibrary::GetText(1, team, kTextTeam, &rawText, kTextString), QStringLiteral("&lt;awks|&amp;b"));
}

// A filled text is copied piece by piece, text and values alike: pieces of every length up to
// beyond the longest short one come out whole and in place, at the start, between and at the end.
TEST(TextTokens, PiecesOfEveryLengthAreCopiedWhole) {
  const QByteArray letters = "abcdefghijklmnopqrstuvwxyz";
  for (int n = 0; n <= 20; ++n) {
    const QByteArray plain = letters.left(n);
    const QString value = QString::fromLatin1(letters.mid(26 - n));
    TemplateFile file(OneText((plain + "[%string]" + plain + "[%string]" + plain).constData()));
    const QString p = QString::fromLatin1(plain);
    EXPECT_EQ(CTextLibrary::GetText(1, &value, kTextString), n == 0 ? QStringLiteral("  ") : p + value + p + value + p)
        << n;
  }
}

// The tokens of a text are found once; a text set again is filled from its own tokens, and a
// tagged text (tag in front) gives the same values behind its tag.
TEST(TextTokens, ATextSetAgainOrTaggedIsFilledFromItsOwnTokens) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("North League"));
  CTeam* team = world.AddTeam(league->id);
  team->name = QStringLiteral("Hawks");
  TemplateFile file(OneText("[%teamname] at [%leaguename]"));
  EXPECT_EQ(CTextLibrary::GetText(1, team, kTextTeam), QStringLiteral("Hawks at North League"));
  CTextEntry* entry = file.Entry(1, 1);
  entry->SetText(QStringLiteral("[%leagueabbr]! [%teamname] [%teamname]"));
  league->abbreviation = QStringLiteral("NL");
  EXPECT_EQ(CTextLibrary::GetText(1, team, kTextTeam), QStringLiteral("NL! Hawks Hawks"));
  entry->text = QStringLiteral("no tokens [%left open");
  EXPECT_EQ(CTextLibrary::GetText(1, team, kTextTeam), QStringLiteral("no tokens [%left open"));
  entry->SetText(QStringLiteral("[%teamname]"));
  g_TextEntryTags = true;
  const QString tagged = CTextLibrary::GetText(1, team, kTextTeam);
  g_TextEntryTags = false;
  EXPECT_EQ(tagged, QStringLiteral("[1-1] Hawks"));
}

TEST(TextTokens, TelevisionDealsOfTheTeamAndTheLeague) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  league->sharedMoneyPool = 90000000;
  league->moneyPoolCountdown = 4;
  CTeam* team = world.AddTeam(league->id);
  team->tvContractYears = 3;
  team->localTvRevenue = 5000000;
  TemplateFile file(
      OneText("[%local tv deal length]|[%local tv money]|[%national tv deal length]|[%national tv money]"));
  EXPECT_EQ(CTextLibrary::GetText(1, team, kTextTeam, league, kTextLeague),
            QStringLiteral("3|%1|4|%2").arg(ConvertMoneyToString(5000000), ConvertMoneyToString(90000000)));
  // Without the records every deal token is blank.
  EXPECT_EQ(CTextLibrary::GetText(1), QStringLiteral(" | | | "));
}

TEST(TextTokens, StatisticsAndInjuryWords) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* home = world.AddTeam(league->id);
  CTeam* away = world.AddTeam(league->id);
  CGame* game = world.AddScheduleGame(league, QDate(2014, 10, 20), home->id, away->id);
  CPlayer* player = NamedPlayer(world, home->id, QStringLiteral("Kari"), QStringLiteral("Lehto"));
  player->skaterTotals.gamesPlayed = 12;
  player->goalieTotals.gamesPlayed = 3;
  auto* type = new CInjuryType();
  type->id = g_InjuryTypeList.size();
  type->name = QStringLiteral("Broken Wrist");
  g_InjuryTypeList.append(type);
  player->injury = type->id;

  TemplateFile file(OneText("[%skater_gamesplayed]/[%goaliegamesplayed] [%injury]: [%injuryevent], [%injuryevent]"));
  {
    // One draw for both tokens; a draw of 1.0 names the last of the four words.
    ScopedRandScript script({1.0, 0.0});
    EXPECT_EQ(CTextLibrary::GetText(1, game, kTextGame, player, kTextPlayer),
              QStringLiteral("12/3 broken wrist: colliding with the goal, colliding with the goal"));
    EXPECT_EQ(script.Left(), 1);
  }
  // Without a game the event is blank; without an injury every injury word is.
  EXPECT_EQ(CTextLibrary::GetText(1, player, kTextPlayer), QStringLiteral("12/3 broken wrist:  ,  "));
  player->injury = -1;
  EXPECT_EQ(CTextLibrary::GetText(1, game, kTextGame, player, kTextPlayer), QStringLiteral("12/3  :  ,  "));
}

namespace {
CTextGameState g_TestMatchState;
}  // namespace

TEST(TextSelection, ConditionsOnPlayersContractsAndTheMatch) {
  FixtureWorld world;
  CPlayer* player = world.AddPlayer();
  player->birthDate = WorldDate().addYears(-30);
  CContract contract;
  g_TextGameState = &g_TestMatchState;
  struct Case {
    const char* condition;
    std::function<void()> setUp;
    bool holds;
  };
  auto match = [](int from, int to, bool held = false) {
    return [=] {
      g_TestMatchState = CTextGameState();
      g_TestMatchState.PreviousPuckZone = from;
      g_TestMatchState.PuckZone = to;
      g_TestMatchState.goalieHeldPuck = held;
    };
  };
  const Case cases[] = {
      {"id=\"49\"", match(1, 3), true},  // column 0 to 2
      {"id=\"49\"", match(2, 6), true},  // 1 to 2
      {"id=\"49\"", match(3, 6), false},
      {"id=\"50\"", match(5, 4), true},
      {"id=\"50\"", match(1, 4), false},
      {"id=\"51\"", match(3, 2), true},
      {"id=\"51\"", match(2, 5), false},
      {"id=\"52\"", match(0, 0, true), true},
      {"id=\"52\"", match(0, 0), false},
      {"id=\"46\" value=\"0\"", match(0, 0), true},
      {"id=\"46\" value=\"1\"", match(0, 0), false},
      {"id=\"47\"", match(0, 0), false},
      {"id=\"5\" value=\"30\"", [] {}, true},
      {"id=\"5\" value=\"29\"", [] {}, false},
      {"id=\"6\" value=\"31\"", [] {}, false},
      {"id=\"1\" value=\"10\"", [&] { player->overallRating = 801; }, true},
      {"id=\"1\" value=\"10\"", [&] { player->overallRating = 800; }, false},
      {"id=\"12\" value=\"1\"", [&] { player->playingHurt = true; }, true},
      {"id=\"12\" value=\"0\"", [&] { player->playingHurt = true; }, false},
      {"id=\"19\" value=\"2\"", [&] { player->greed = 11; }, true},  // 11 / 4 = 2
      {"id=\"2\" value=\"1\"", [&] { contract.status = CContract::kNext; }, true},
      {"id=\"2\" value=\"0\"", [&] { contract.status = CContract::kNext; }, false},
      {"id=\"3\" value=\"-2\"", [&] { contract.moneyVerdict = -2; }, true},
  };
  for (const Case& c : cases) {
    c.setUp();
    TemplateFile file(QByteArray("<CAT id=\"1\"><OBJ id=\"1\" text=\"no\"/><OBJ id=\"2\" text=\"yes\"><COND ") +
                      c.condition + "/></OBJ></CAT>");
    EXPECT_EQ(CTextLibrary::GetText(1, player, kTextPlayer, &contract, kTextContract),
              c.holds ? QStringLiteral("yes") : QStringLiteral("no"))
        << c.condition;
  }
  // A missing object fails its condition.
  TemplateFile file(
      "<CAT id=\"1\"><OBJ id=\"1\" text=\"no\"/><OBJ id=\"2\" text=\"yes\"><COND id=\"13\"/></OBJ></CAT>");
  EXPECT_EQ(CTextLibrary::GetText(1), QStringLiteral("no"));
  g_TextGameState = nullptr;
}

TEST(TextLibrary, ShippedTemplateFileLoads) {
  ScopedCustomFolder custom(TestSourceDir() + QStringLiteral("/data"));
  RandSeedValue(9);
  CTextLibrary library;
  QString error;
  ASSERT_TRUE(library.Load(&error)) << error.toStdString();
  ASSERT_FALSE(library.Categories().isEmpty());
  for (const TEXT_CATEGORY* category : library.Categories())
    for (const CTextEntry* entry : category->entries)
      EXPECT_FALSE(entry->GetText().isEmpty()) << "category " << category->id << " entry " << entry->id;
}

TEST(TextLibrary, GameSetUpReplacesTheGlobalLibrary) {
  ScopedCustomFolder custom(FixtureDataFolder());
  ASSERT_TRUE(CTextLibrary::CreateForGame());
  ASSERT_NE(g_TextLibrary, nullptr);
  EXPECT_EQ(CTextLibrary::GetText(20, nullptr, kTextNone).isEmpty(), false);
  EXPECT_NE(g_TextLibrary->FindCategory(10), nullptr);
  QTemporaryDir empty;
  {
    ScopedCustomFolder none(empty.path());
    // Nor a data folder that an earlier test left behind: the library falls back on its "text".
    const QString appData = g_FolderList[VKR_APP_DATA];
    g_FolderList[VKR_APP_DATA] = empty.path();
    QString error;
    EXPECT_FALSE(CTextLibrary::CreateForGame(&error));
    g_FolderList[VKR_APP_DATA] = appData;
    ASSERT_NE(g_TextLibrary, nullptr);  // a new, empty library
    EXPECT_TRUE(g_TextLibrary->Categories().isEmpty());
  }
  CTextLibrary::Destroy();
  EXPECT_EQ(g_TextLibrary, nullptr);
  EXPECT_EQ(CTextLibrary::GetText(30), kCategoryNotFound);
}
