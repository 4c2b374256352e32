/*
 * Drives g_Database through save, close, reopen and load, and judges the outcome by file bytes,
 * list sizes or the printed world. Most tests start from SavedWorld, which builds and saves a
 * small world; they may then change the world or its files, call Reopen to get a fresh DATABASE
 * for the same folder, and load. The world lives in global lists, so pointers and connections
 * taken before Reopen must not be used after it. Tests of a refused load look for the reason in
 * the error text. Whether the manifest is still in the folder decides which check speaks: the
 * comparison with the manifest, or the file readers themselves.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <functional>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/file_bytes.h"
#include "support/world_print.h"
#include "world/players/player.h"
#include "world/records/database/database.h"
#include "world/records/database/savedgames.h"
#include "world/records/names.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Tells a replaced file from an untouched one: a new file renamed over an old name brings its own
// inode, even when the bytes are equal. Gives 0 when stat fails, so two missing files compare as
// the same.
ino_t InodeOf(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Every file below the game folder with its bytes, by relative path.
QMap<QString, QByteArray> FolderBytes(const QString& folder) {
  // QMap keeps its keys sorted, so the keys() of two snapshots can be compared directly, whatever
  // order the folder was listed in.
  QMap<QString, QByteArray> files;
  for (const QString& name : FilesBelow(folder)) files.insert(name, ReadFileBytes(QDir(folder).filePath(name)));
  return files;
}

// Filled by position in Sizes(), and all fields are int, so the compiler does not notice two
// swapped values. A new list needs a field here, a term in operator== and a value at the same
// place in Sizes().
struct ListSizes {
  int teams, players, retired, staff, leagues, nations, cities, rules, names, news, inbox, events, offers;
  bool operator==(const ListSizes& o) const {
    return teams == o.teams && players == o.players && retired == o.retired && staff == o.staff &&
           leagues == o.leagues && nations == o.nations && cities == o.cities && rules == o.rules && names == o.names &&
           news == o.news && inbox == o.inbox && events == o.events && offers == o.offers;
  }
};

// The news, inbox and event counts are -1 without a g_Database, which keeps "no game object" apart
// from "an empty list" (0).
ListSizes Sizes() {
  return {g_TeamList.size(),
          g_PlayerList.size(),
          g_RetiredPlayerList.size(),
          g_PersonalList.size(),
          g_LeagueList.size(),
          g_NationList.size(),
          g_CityList.size(),
          g_RulesList.size(),
          g_NameList.size(),
          g_Database ? g_Database->news.size() : -1,
          g_Database ? g_Database->inbox.size() : -1,
          g_Database ? g_LeagueEventList.size() : -1,
          g_TradeOfferList.size()};
}

// Looks at more lists than ListSizes does, among them drafts, arenas and templates, so that
// leftovers of a half-done load show up there too. Without a g_Database the news and inbox count
// as empty.
bool WorldIsEmpty() {
  return g_TeamList.isEmpty() && g_PlayerList.isEmpty() && g_RetiredPlayerList.isEmpty() && g_PersonalList.isEmpty() &&
         g_LeagueList.isEmpty() && g_NationList.isEmpty() && g_CityList.isEmpty() && g_ContinentList.isEmpty() &&
         g_StateList.isEmpty() && g_RegionList.isEmpty() && g_RulesList.isEmpty() && g_NameList.isEmpty() &&
         g_TradeOfferList.isEmpty() && g_TradeHistoryList.isEmpty() && g_TournamentList.isEmpty() &&
         g_DraftList.isEmpty() && g_ArenaList.isEmpty() && g_HumanManagerList.isEmpty() && g_TemplateList.isEmpty() &&
         g_TacticTemplateList.isEmpty() && g_AllStarTeamList.isEmpty() && g_LeagueEventList.isEmpty() &&
         (!g_Database || (g_Database->news.isEmpty() && g_Database->inbox.isEmpty()));
}

// Saves the standard world, closes it and opens a fresh DATABASE for the same folder.
struct SavedWorld {
  FixtureWorld world;
  QString folder;
  // Uses EXPECT_TRUE because the fatal ASSERT macros return from the function and cannot be used
  // in a constructor. A failed save is therefore recorded, but the test goes on.
  SavedWorld() {
    world.BuildStandardWorld();
    QString error;
    EXPECT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
    folder = g_Database->GameFolderPath();
  }
  // A new, empty game object for the saved folder, as the shell opens a saved game.
  void Reopen() {
    // The close comes first, while the object that runs it still exists. The name is then copied
    // out, because folderName goes away with the object deleted next. Nothing is loaded here: the
    // caller calls LoadGame itself and checks its result.
    g_Database->CloseGame(false);
    const QString name = g_Database->folderName;
    delete g_Database;
    g_Database = new DATABASE(name);
    g_Database->CreateGameFolders();
  }
  QString File(const char* name) const { return QDir(folder).filePath(QString::fromLatin1(name)); }
  // The folder as a save from before saves had a manifest left it: no manifest, no version file.
  void AsSavedBeforeManifests() const {
    // The results of remove are ignored on purpose of reuse: a file that is already gone is no
    // error, so this also works after a test has removed the manifest itself.
    QFile::remove(File("manifest"));
    QFile::remove(File("version"));
  }
};
}  // namespace

TEST(GameFolder, SaveLoadSaveIsByteIdentical) {
  SavedWorld w;
  // Taken before the reopen, as are the sizes: closing empties the lists, and the second save
  // writes into the same folder.
  const QMap<QString, QByteArray> first = FolderBytes(w.folder);
  const ListSizes before = Sizes();
  for (const char* name : {"continents.dat", "players.dat", "teams.dat", "personal.dat", "leagues.dat", "world.dat",
                           "messages.dat", "names.dat", "trade.dat", "league_event.dat", "faces_players.dat"})
    EXPECT_TRUE(first.contains(QString::fromLatin1(name))) << name;

  w.Reopen();
  QString error;
  ASSERT_TRUE(g_Database->LoadGame(&error)) << error.toStdString();
  const ListSizes after = Sizes();
  EXPECT_TRUE(after == before) << "names " << before.names << " -> " << after.names << ", news " << before.news
                               << " -> " << after.news << ", inbox " << before.inbox << " -> " << after.inbox
                               << ", events " << before.events << " -> " << after.events << ", staff " << before.staff
                               << " -> " << after.staff << ", offers " << before.offers << " -> " << after.offers;
  EXPECT_EQ(g_HumanManagerList.size(), 1);
  ASSERT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
  const QMap<QString, QByteArray> second = FolderBytes(w.folder);
  // The loop below walks only the names of the first save. A file that the second save adds would
  // pass it unnoticed; this comparison of the names catches it.
  EXPECT_EQ(second.keys(), first.keys());
  for (auto it = first.constBegin(); it != first.constEnd(); ++it)
    EXPECT_TRUE(second.value(it.key()) == it.value()) << it.key().toStdString() << " differs";
}

// A save puts in place only the files whose bytes changed; the others stay as they are, and the
// game loads with the change.
TEST(GameFolder, ASaveReplacesOnlyTheFilesThatChanged) {
  SavedWorld w;
  const QMap<QString, QByteArray> first = FolderBytes(w.folder);
  QMap<QString, ino_t> inodes;
  for (const QString& name : first.keys()) inodes.insert(name, InodeOf(QDir(w.folder).filePath(name)));
  CPlayer* player = g_PlayerList.first();
  const qint32 id = player->id;
  // Picks a value that differs from the present one: 80 becomes 81, and anything else becomes 80.
  // Without a real change players.dat would keep its bytes and the test would prove nothing.
  player->height = player->height == 80 ? 81 : 80;
  const quint16 height = player->height;
  QString error;
  ASSERT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
  const QMap<QString, QByteArray> second = FolderBytes(w.folder);
  EXPECT_EQ(second.keys(), first.keys());
  EXPECT_FALSE(second.value(QStringLiteral("players.dat")) == first.value(QStringLiteral("players.dat")));
  int kept = 0;
  for (const QString& name : first.keys()) {
    // Only record files are held to the rule. The manifest, the version file, the message texts
    // and info.dat are left out of the inode comparison.
    if (!name.endsWith(QLatin1String(".dat")) || name == QLatin1String("info.dat")) continue;
    const bool same = second.value(name) == first.value(name);
    kept += same;
    // Checks both directions at once: equal bytes must mean the same inode, and changed bytes a
    // new one. A save that rewrites everything fails for the unchanged files, and one that writes
    // in place fails for players.dat.
    EXPECT_EQ(InodeOf(QDir(w.folder).filePath(name)) == inodes.value(name), same) << name.toStdString();
  }
  // Keeps the loop from passing with hardly any unchanged files to look at: at least 11 must have
  // kept their bytes.
  EXPECT_GT(kept, 10);

  w.Reopen();
  ASSERT_TRUE(g_Database->LoadGame(&error)) << error.toStdString();
  // Looked up again by id, since the reopen closed the game that the old player pointer belonged
  // to.
  const CPlayer* loaded = GetPlayerByIndex(id);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->height, height);
}

TEST(GameFolder, DamagedFoldersAreRefusedWithAReason) {
  const struct {
    const char* what;
    const char* file;
    std::function<void(const QString& path)> damage;
    // A part of the expected error, not the whole text. For several cases it is just the file
    // name, so the wording around it may change freely.
    const char* message;
  } cases[] = {
      {"wrong data version", "continents.dat",
       [](const QString& path) {
         QByteArray bytes = ReadFileBytes(path);
         // An octal escape takes at most three digits, so "\0002" is a zero byte followed by the
         // character 2. The length 14 (seven such pairs) must be given, because the zero bytes
         // would otherwise end the string at once. Only the last digit changes, from 1 to 0, so
         // nothing after it in the file moves.
         bytes.replace(QByteArray("\0002\000.\0009\000.\0001\0002\0001", 14),
                       QByteArray("\0002\000.\0009\000.\0001\0002\0000", 14));
         WriteFileBytes(path, bytes);
       },
       "incompatible"},
      {"missing teams file", "teams.dat", [](const QString& path) { QFile::remove(path); }, "missing"},
      {"truncated players file", "players.dat",
       [](const QString& path) { WriteFileBytes(path, ReadFileBytes(path).left(ReadFileBytes(path).size() / 2)); },
       "players.dat"},
      {"count larger than the file", "players.dat",
       [](const QString& path) {
         QByteArray bytes = ReadFileBytes(path);
         bytes[4] = 0x7f;  // the count follows the 4-byte file version
         WriteFileBytes(path, bytes);
       },
       "players.dat"},
      // Read after the messages: the news and inbox are full when these fail.
      {"truncated names file", "names.dat",
       [](const QString& path) { WriteFileBytes(path, ReadFileBytes(path).left(ReadFileBytes(path).size() / 2)); },
       "names.dat"},
      {"truncated player faces", "faces_players.dat",
       [](const QString& path) { WriteFileBytes(path, ReadFileBytes(path).left(6)); }, "faces_players.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so the damage of one case cannot reach the next.
    SavedWorld w;
    // The readers' own checks, as for a folder saved before saves had a manifest.
    w.AsSavedBeforeManifests();
    // Done after the save and before the load; a save in between could write the file again and
    // undo the damage.
    c.damage(w.File(c.file));
    w.Reopen();
    QString error;
    EXPECT_FALSE(g_Database->LoadGame(&error));
    EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString();
    // The version case is exempt from naming its file: its message only has to say "incompatible".
    EXPECT_TRUE(error.contains(QLatin1String(c.file)) || QLatin1String(c.file) == QLatin1String("continents.dat"))
        << error.toStdString();
    EXPECT_TRUE(WorldIsEmpty()) << "nothing half-read stays in the lists";
  }
}

TEST(GameFolder, FilesThatDoNotMatchTheManifestAreRefused) {
  SavedWorld w;
  QByteArray bytes = ReadFileBytes(w.File("arenas.dat"));
  // Flipping the lowest bit changes the byte whatever its value and keeps the file size, so only a
  // check of the content can notice it. The manifest stays in place here, unlike in the test of
  // damaged folders.
  bytes[bytes.size() - 1] = static_cast<char>(bytes.at(bytes.size() - 1) ^ 1);
  ASSERT_TRUE(WriteFileBytes(w.File("arenas.dat"), bytes));
  w.Reopen();
  QString error;
  EXPECT_FALSE(g_Database->LoadGame(&error));
  EXPECT_TRUE(error.contains(QLatin1String("\"arenas.dat\" does not match"))) << error.toStdString();
  EXPECT_TRUE(WorldIsEmpty());
}

TEST(GameFolder, DamagedMessageTextsAreRefused) {
  const struct {
    const char* what;
    std::function<void(const QString& path)> damage;
    const char* message;
  } cases[] = {
      {"truncated", [](const QString& path) { WriteFileBytes(path, ReadFileBytes(path).left(3)); }, "does not match"},
      {"flipped",
       [](const QString& path) {
         QByteArray bytes = ReadFileBytes(path);
         bytes[0] = static_cast<char>(bytes.at(0) ^ 1);
         WriteFileBytes(path, bytes);
       },
       "does not match"},
      {"missing", [](const QString& path) { QFile::remove(path); }, "is missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SavedWorld w;
    // Without news there might be no message text to damage, and the cases below would say nothing
    // about the check.
    ASSERT_FALSE(g_Database->news.isEmpty());
    c.damage(w.File("messages/message1.txt"));
    w.Reopen();
    QString error;
    EXPECT_FALSE(g_Database->LoadGame(&error));
    // The two parts join into one phrase, for example "messages/message1.txt" in quotes followed
    // by "is missing", so the error has to name the file together with what is wrong with it.
    EXPECT_TRUE(error.contains(QLatin1String("\"messages/message1.txt\" ") + QLatin1String(c.message)))
        << error.toStdString();
    EXPECT_TRUE(WorldIsEmpty());
  }
}

// A folder saved with a manifest that has lost it is refused, whatever else it holds; one saved
// before manifests (no version file either) loads as it stands.
TEST(GameFolder, ASaveWithoutItsManifestIsRefusedUnlessItIsFromBeforeManifests) {
  SavedWorld w;
  const ListSizes saved = Sizes();
  // The version file that stays behind is what separates this folder from one saved before
  // manifests; if it were absent too, the refusal below could not be expected.
  ASSERT_TRUE(QFile::exists(w.File("version")));
  ASSERT_TRUE(QFile::remove(w.File("manifest")));
  w.Reopen();
  QString error;
  EXPECT_FALSE(g_Database->LoadGame(&error));
  EXPECT_EQ(error, QLatin1String("the manifest of the saved game is missing"));
  EXPECT_TRUE(WorldIsEmpty());

  // The manifest is already gone, so this only takes away the version file. The load is then
  // repeated on the same g_Database without a reopen, which also shows that a refusal does not
  // block a later try.
  w.AsSavedBeforeManifests();
  ASSERT_TRUE(g_Database->LoadGame(&error)) << error.toStdString();
  EXPECT_TRUE(Sizes() == saved);
  // Saved again, it has both.
  ASSERT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
  EXPECT_TRUE(QFile::exists(w.File("manifest")));
  EXPECT_TRUE(QFile::exists(w.File("version")));
}

// Damage to the manifest itself is named as such, whichever line it hits; a manifest of the kind
// older saves have (no texts, no check line) loads unless it leaves out a file the load reads.
TEST(GameFolder, ADamagedOrShortenedManifestIsRefusedAsDamaged) {
  SavedWorld w;
  const QByteArray manifest = ReadFileBytes(w.File("manifest"));
  QList<QByteArray> lines = manifest.split('\n');
  int players = -1;
  for (int i = 0; i < lines.size(); ++i)
    if (lines.at(i).endsWith("\tplayers.dat")) players = i;
  // Index 0 is the header line and -1 means not found, so both are ruled out before the index is
  // used.
  ASSERT_GT(players, 0);
  // Works on a copy of the lines, so the shared list stays whole for the cases built after it.
  auto without = [&](int line) {
    QList<QByteArray> kept = lines;
    kept.removeAt(line);
    return kept.join('\n');
  };
  QByteArray flippedHash = manifest;
  // Offset in the whole manifest of the first character after the line's first tab. If the line
  // starts at 100 and its first tab is at 5 within it, this is 100 + 5 + 1 = 106.
  const int hash = manifest.indexOf(lines.at(players)) + lines.at(players).indexOf('\t') + 1;
  // A '0' becomes '1' and anything else becomes '0'. The character therefore changes in every case
  // and is still a valid hex digit, so the line keeps its form and length.
  flippedHash[hash] = flippedHash.at(hash) == '0' ? '1' : '0';
  // The older kind: its header, the record-file lines only.
  QList<QByteArray> older{"velkora2-save-manifest 1"};
  // Starts at 1 because the older header has already been put in place of the present one.
  for (int i = 1; i < lines.size(); ++i)
    if (lines.at(i).contains(".dat")) older << lines.at(i);
  // An empty last element makes join end the text with a newline.
  older << QByteArray();
  const QByteArray olderWithoutPlayers = [&] {
    QList<QByteArray> kept = older;
    kept.removeAll(lines.at(players));
    return kept.join('\n');
  }();
  const struct {
    const char* what;
    QByteArray bytes;
    const char* message;  // null: it loads
  } cases[] = {
      {"a hash digit flipped", flippedHash, "the manifest of the saved game is damaged"},
      {"a line left out", without(players), "the manifest of the saved game is damaged"},
      {"cut off", manifest.left(manifest.size() / 2), "the manifest of the saved game is damaged"},
      {"older kind", older.join('\n'), nullptr},
      {"older kind without players.dat", olderWithoutPlayers,
       "the manifest of the saved game is damaged: it does not name \"players.dat\""},
  };
  // One saved world serves all cases, because each case overwrites the whole manifest and nothing
  // else in the folder is touched. The reopen also closes the world that the case expected to load
  // has filled.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFileBytes(w.File("manifest"), c.bytes));
    w.Reopen();
    QString error;
    if (!c.message) {
      EXPECT_TRUE(g_Database->LoadGame(&error)) << error.toStdString();
      continue;
    }
    EXPECT_FALSE(g_Database->LoadGame(&error));
    // Compared in full, so that general damage and a manifest that merely leaves out players.dat
    // cannot be mistaken for each other.
    EXPECT_EQ(error, QLatin1String(c.message));
    EXPECT_TRUE(WorldIsEmpty());
  }
}

// A refused load leaves nothing behind: a good load after it gives what one good load gives.
TEST(GameFolder, ARefusedLoadThenAGoodOneIsOneGoodLoad) {
  SavedWorld w;
  const QString names = w.File("names.dat");  // read last but one: every list before it is full
  const QByteArray good = ReadFileBytes(names);
  w.Reopen();
  QString error;
  ASSERT_TRUE(g_Database->LoadGame(&error)) << error.toStdString();
  // The text of one good load into an empty world, kept as the measure for the load after the
  // refusal.
  const QString once = PrintWorldText();
  ASSERT_TRUE(WriteFileBytes(names, good.left(good.size() / 2)));
  // With the manifest in place the shortened file could be refused before the lists are filled.
  // Taking it away leaves the refusal to the reader of names.dat.
  w.AsSavedBeforeManifests();
  w.Reopen();
  EXPECT_FALSE(g_Database->LoadGame(&error));
  EXPECT_TRUE(error.contains(QLatin1String("names.dat"))) << error.toStdString();
  EXPECT_FALSE(g_WorldState && g_WorldState->GameStarted) << "a refused load leaves no game open";
  ASSERT_TRUE(WriteFileBytes(names, good));
  // No reopen before this load: it must run on the very object that has just refused one. Records
  // left from the refused load would appear in the printed text and break the comparison below.
  ASSERT_TRUE(g_Database->LoadGame(&error)) << error.toStdString();
  EXPECT_EQ(PrintWorldText(), once);
}

TEST(GameFolder, FailedSaveKeepsThePreviousSave) {
  SavedWorld w;
  const QMap<QString, QByteArray> before = FolderBytes(w.folder);
  // Something in the way of the staging folder makes the save fail before any file is replaced.
  WriteFileBytes(QDir(w.folder).filePath(QStringLiteral(".saving")), QByteArray("in the way"));
  g_PlayerList.first()->height = 80;
  QString error;
  EXPECT_FALSE(g_Database->SaveGame(&error));
  EXPECT_FALSE(error.isEmpty());
  QMap<QString, QByteArray> after = FolderBytes(w.folder);
  after.remove(QStringLiteral(".saving"));
  EXPECT_TRUE(after == before);
}

TEST(GameFolder, CloseEmptiesTheWorldAndASecondGameLoads) {
  SavedWorld w;
  ASSERT_NE(g_WorldState, nullptr);
  g_Database->CloseGame(false);
  EXPECT_TRUE(WorldIsEmpty());
  EXPECT_FALSE(g_WorldState->GameStarted);
  EXPECT_EQ(g_CurrentManager, 0);
  for (int pool = 0; pool < kNamePoolCount; ++pool) EXPECT_TRUE(g_FirstNamePools[pool].isEmpty());

  // The first round reopens after a close, the second while a loaded game is still open. If
  // closing left records behind, the second load would add to them and give, say, 8 teams and 208
  // players instead of 4 and 104.
  for (int round = 0; round < 2; ++round) {
    w.Reopen();
    QString error;
    ASSERT_TRUE(g_Database->LoadGame(&error)) << error.toStdString();
    EXPECT_TRUE(g_WorldState->GameStarted);
    EXPECT_EQ(g_TeamList.size(), 4);
    EXPECT_EQ(g_PlayerList.size(), 104);
  }
}

TEST(GameFolder, ProgressSteps) {
  SavedWorld w;
  w.Reopen();
  QList<QPair<int, QString>> steps;
  // Connected after the reopen, since that deletes the old DATABASE and its connections with it.
  QObject::connect(g_Database, &DATABASE::UpdateProgressBar, [&](int step, const QString& text) {
    steps.append({step, text});
  });
  QString error;
  ASSERT_TRUE(g_Database->LoadGame(&error)) << error.toStdString();
  // 104 players: k = 10, so "Load Players ..." before records 0, 10, ..., 100 with steps 22..32.
  QList<int> players, teams;
  for (const auto& s : steps) {
    if (s.second == QLatin1String("Load Players ...")) players << s.first;
    if (s.second == QLatin1String("Load Teams ...")) teams << s.first;
  }
  // Twelve entries: one at step 20 ahead of the records, then eleven for the records 0 to 100 in
  // tens, which take the steps 22 to 32.
  EXPECT_EQ(players, (QList<int>{20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}));
  // 4 teams: k = 1, so once before each team.
  EXPECT_EQ(teams, (QList<int>{34, 35, 36, 37}));
  EXPECT_EQ(steps.last(), qMakePair(64, QStringLiteral("Finished Loading ...")));
}

TEST(GameFolder, CatalogueEntryAfterASave) {
  SavedWorld w;
  // The test supplies the catalogue list itself and has to take it down again at the end.
  g_SavedGames = new QList<CSavedGameEntry*>();
  ASSERT_TRUE(g_Database->UpdateSavedGameEntry());
  ASSERT_EQ(CountSavedGames(), 1);
  const CSavedGameEntry* entry = g_SavedGames->first();
  EXPECT_EQ(entry->name, QStringLiteral("fixture"));
  EXPECT_EQ(entry->folder, QStringLiteral("fixture.lg"));
  EXPECT_EQ(entry->league, QStringLiteral("North League"));
  EXPECT_EQ(entry->date, QDate(2014, 10, 20));
  // A manager index past the staff list names league 0.
  g_CurrentManager = 999;
  ASSERT_TRUE(g_Database->UpdateSavedGameEntry());
  EXPECT_EQ(g_SavedGames->first()->league, QStringLiteral("North League"));
  // The entries are cleared while the list that holds them still exists. The global is then set to
  // null, so that later tests do not find a pointer to a deleted list.
  ClearSavedGames(*g_SavedGames);
  delete g_SavedGames;
  g_SavedGames = nullptr;
}

TEST(GameFolder, SignedContractsOffersAndWaiversSaveLoadSaveByteIdentical) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  const ContractStates c = world.AddContractStates(w);
  // Confirms that the fixture really produced the signing and the scouting report before anything
  // is saved; otherwise the byte comparison could pass without covering them.
  ASSERT_EQ(c.signedFreeAgent->team, w.leagues.northB->id);
  ASSERT_EQ(c.signedByHuman->scoutingReports.size(), 1);
  // Ids taken now: closing the game frees the records the handles point to.
  const int signedId = c.signedFreeAgent->id, sheetId = c.offerSheet->id, waivedId = c.onWaivers->id;
  QString error;
  ASSERT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
  const QString folder = g_Database->GameFolderPath();
  const QMap<QString, QByteArray> first = FolderBytes(folder);

  // The same steps as SavedWorld::Reopen, written out because this test needs the contract states
  // added before its first save. Here too the folder name is copied before the object is deleted.
  g_Database->CloseGame(false);
  const QString name = g_Database->folderName;
  delete g_Database;
  g_Database = new DATABASE(name);
  g_Database->CreateGameFolders();
  ASSERT_TRUE(g_Database->LoadGame(&error)) << error.toStdString();

  // The loaded world holds the states, so the comparison below covers them.
  const CPlayer* signedPlayer = GetPlayerByIndex(signedId);
  ASSERT_NE(signedPlayer, nullptr);
  // Checked before the two contracts are read by index, because at() must not be given an index
  // past the end.
  ASSERT_EQ(signedPlayer->contracts.size(), 2);
  EXPECT_EQ(signedPlayer->contracts.at(0).status, CContract::kCurrent);
  EXPECT_EQ(signedPlayer->contracts.at(1).status, CContract::kClosedByPlayer);
  ASSERT_FALSE(signedPlayer->transactionHistory.isEmpty());
  EXPECT_EQ(signedPlayer->transactionHistory.last()->text, QStringLiteral("Free Agent Signing"));
  const CPlayer* sheetPlayer = GetPlayerByIndex(sheetId);
  ASSERT_NE(sheetPlayer, nullptr);
  ASSERT_FALSE(sheetPlayer->contracts.isEmpty());
  EXPECT_TRUE(sheetPlayer->contracts.last().offerSheet);
  const CPlayer* waived = GetPlayerByIndex(waivedId);
  ASSERT_NE(waived, nullptr);
  EXPECT_TRUE(waived->onWaivers);
  EXPECT_EQ(waived->waiverClaimDate, WorldDate().addDays(-1));

  ASSERT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
  const QMap<QString, QByteArray> second = FolderBytes(folder);
  EXPECT_EQ(second.keys(), first.keys());
  for (auto it = first.constBegin(); it != first.constEnd(); ++it)
    EXPECT_TRUE(second.value(it.key()) == it.value()) << it.key().toStdString() << " differs";
}
