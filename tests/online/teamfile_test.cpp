/*
 * Writes a manager's team file in one built world and imports it into another, to check that an
 * accepted file brings over the organisation it holds and that a refused one changes nothing. Both
 * worlds come from the same building calls, so an id taken in one finds the same record in the
 * other. The record lists are global, so the writer's world is gone before the commissioner's is
 * built, and bytes and ids pass between them, not pointers. Snapshot turns the records to compare
 * into bytes before and after an import.
 */
#include "online/teamfile.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/teamfile_world.h"
#include "support/stream_bytes.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// What an import may replace for a team: its record, its farm teams' and its manager's.
struct Organisation {
  // The farm teams' records are joined into one array, so two organisations are equal only if
  // their farms also come in the same order.
  QByteArray team, farms, manager;
  bool operator==(const Organisation& o) const { return team == o.team && farms == o.farms && manager == o.manager; }
};

Organisation Snapshot(const CTeam& team) {
  Organisation o;
  o.team = WriteBytes(team);
  for (const CTeam* farm : team.GetFarmTeams(false)) o.farms += WriteBytes(*farm);
  // A team whose manager index finds nobody keeps empty manager bytes, so the case with an unknown
  // manager can be compared too.
  if (const CPersonal* manager = GetPersonalByIndex(team.GetGmIndex())) o.manager = WriteBytes(*manager);
  return o;
}

// The file's stamp is made from the world's date and the game's name, so both must be set before
// the call.
QByteArray TeamFileOf(const CTeam& team, const CPersonal& manager) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  WriteTeamFile(out, team, manager);
  return bytes;
}

// The team file that southA's manager writes on his copy after a day of his own changes, with
// his organisation as his copy holds it afterwards.
struct SouthFile {
  QByteArray bytes;
  Organisation written;
  qint32 changedPlayer = -1;
};

// The world ends with this function, so the result carries bytes and an id. A pointer to a team or
// player would dangle.
SouthFile WriteSouthFile(const QDate& date) {
  FixtureWorld world;
  OnlineLeagueWorld w = BuildOnlineLeagueWorld(world);
  world.OpenGame();
  world.SetWorldDate(date);
  g_CurrentManager = static_cast<quint16>(w.southManager->id);
  // The team, its farm team and its manager each get a change, so the comparison after the import
  // shows whether all three parts arrived.
  w.southA->abbreviation = QStringLiteral("SAX");
  w.southFarm->abbreviation = QStringLiteral("SFX");
  w.southManager->salary = 654321;
  CPlayer* player = nullptr;
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p && p->franchiseTeamId == w.southA->id) player = p;
  EXPECT_NE(player, nullptr);
  player->jersey = 77;
  player->changed = 1;
  SouthFile file;
  file.bytes = TeamFileOf(*w.southA, *w.southManager);
  // Taken after the file is written, so that anything the writing itself changes in the records is
  // included.
  file.written = Snapshot(*w.southA);
  file.changedPlayer = player->id;
  return file;
}

const QDate kToday(2014, 10, 20);

// The commissioner's copy: the same world on the same day, southA's file not yet read.
struct CommissionerCopy {
  FixtureWorld world;
  OnlineLeagueWorld w;
  QDir import;
  // The game is opened before its folder is asked for. The date is the one southA's file is
  // written on, as a file of another day is refused.
  CommissionerCopy() {
    w = BuildOnlineLeagueWorld(world);
    world.OpenGame();
    world.SetWorldDate(kToday);
    QDir game(g_Database->GameFolderPath());
    game.mkpath(QStringLiteral("teamfiles/import"));
    import = QDir(game.filePath(QStringLiteral("teamfiles/import")));
  }
  // The file is closed when it goes out of scope, so its bytes are on disk before Import reads the
  // folder.
  void Put(const QString& name, const QByteArray& bytes) const {
    QFile file(import.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // northA is the importing team. A file of the importer's own team would be skipped.
  TeamFileImportReport Import() const {
    return ImportTeamFiles(QDir(g_Database->GameFolderPath()), w.standard.leagues.northA->id);
  }
};

TEST(TeamFile, NameStampAndLayoutStart) {
  FixtureWorld world;
  OnlineLeagueWorld w = BuildOnlineLeagueWorld(world);
  w.southA->name = QStringLiteral("Riverton");
  w.southA->nickname = QStringLiteral("Owls");
  w.southA->nicknameFirst = true;
  // The name comes before the nickname although nicknameFirst is set: the flag has no part in the
  // file name.
  EXPECT_EQ(TeamFileName(*w.southA), QStringLiteral("RivertonOwls.dat"));
  // A name cannot lead the file out of its folder.
  w.southA->name = QStringLiteral("../..");
  // All five characters of "../..", the dots as well as the slash, become underscores.
  EXPECT_EQ(TeamFileName(*w.southA), QStringLiteral("_____Owls.dat"));
  EXPECT_EQ(TeamFileStamp(QDate(2014, 10, 5), QStringLiteral("Test League")), QStringLiteral("2014-10-5_Test League"));

  world.OpenGame()->gameName = QStringLiteral("Test League");
  world.SetWorldDate(QDate(2014, 10, 5));
  // The stream keeps its own shared copy of the array, so reading from a temporary is sound. The
  // team's id, the format and the stamp come first, in that order.
  QDataStream in(TeamFileOf(*w.southA, *w.southManager));
  qint32 id = -1, format = 0;
  QString stamp;
  in >> id >> format >> stamp;
  EXPECT_EQ(id, w.southA->id);
  EXPECT_EQ(format, 19);
  EXPECT_EQ(stamp, QStringLiteral("2014-10-5_Test League"));
}

TEST(TeamFile, CopyOfTheSameDayTakesTheOrganisationAndAnOldFileChangesNothing) {
  const SouthFile south = WriteSouthFile(kToday);
  // northB's manager wrote his file the day before.
  QByteArray oldNorthB;
  {
    // This world lives in a block of its own, so it is gone before the commissioner's copy fills
    // the global lists.
    FixtureWorld world;
    OnlineLeagueWorld w = BuildOnlineLeagueWorld(world);
    world.OpenGame();
    world.SetWorldDate(kToday.addDays(-1));
    oldNorthB = TeamFileOf(*w.northB, *w.northBManager);
  }

  CommissionerCopy copy;
  // The two copies must differ before the import, or their being equal afterwards would prove
  // nothing.
  ASSERT_FALSE(Snapshot(*copy.w.southA) == south.written);
  const Organisation northBBefore = Snapshot(*copy.w.northB);
  copy.Put(QStringLiteral("a_south.dat"), south.bytes);
  copy.Put(QStringLiteral("b_north.dat"), oldNorthB);
  copy.Put(QStringLiteral("c_empty.dat"), QByteArray());

  const TeamFileImportReport report = copy.Import();
  EXPECT_EQ(report.title, QStringLiteral("Warning!"));
  // The empty file is neither counted nor listed. The stale one is listed by its team's name,
  // escaped because the text is markup.
  EXPECT_EQ(report.text, QStringLiteral("1 file successfully imported. The following teamfiles are invalid:<br>") +
                             copy.w.northB->GetFullName(-1).toHtmlEscaped() + QStringLiteral("<br>"));
  EXPECT_TRUE(report.text.contains(QStringLiteral("&lt;b&gt;Owls")));
  EXPECT_TRUE(Snapshot(*copy.w.southA) == south.written);
  EXPECT_TRUE(Snapshot(*copy.w.northB) == northBBefore);
  const CPlayer* player = GetPlayerByIndex(south.changedPlayer);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->jersey, 77);
  // The mark was set on the sender's copy when the file was written, and is off once the import is
  // done.
  EXPECT_FALSE(player->changed);
  // The files stay where they were.
  EXPECT_EQ(copy.import.entryList(QDir::Files).size(), 3);
}

TEST(TeamFile, ReportsWithoutInvalidFiles) {
  CommissionerCopy copy;
  EXPECT_EQ(copy.Import().text, QStringLiteral("0 files successfully imported."));
  copy.Put(QStringLiteral("empty.dat"), QByteArray());
  QByteArray unknown;
  // The ids -1 and, below, the size of the team list lie just outside the list at either end. No
  // team name can be given for them, so the report leaves them out and keeps the title "Done".
  QDataStream(&unknown, QIODevice::WriteOnly) << qint32(-1) << qint32(19);
  copy.Put(QStringLiteral("minus.dat"), unknown);
  unknown.clear();
  QDataStream(&unknown, QIODevice::WriteOnly) << qint32(g_TeamList.size()) << qint32(19);
  copy.Put(QStringLiteral("past.dat"), unknown);
  const TeamFileImportReport report = copy.Import();
  EXPECT_EQ(report.title, QStringLiteral("Done"));
  EXPECT_EQ(report.text, QStringLiteral("0 files successfully imported."));

  // A missing folder is told apart from an empty one, which gives "0 files successfully imported."
  QDir(g_Database->GameFolderPath()).removeRecursively();
  const TeamFileImportReport none = copy.Import();
  EXPECT_TRUE(none.folderMissing);
  EXPECT_EQ(none.text, QStringLiteral("No files imported"));
}

// A file that fails any check leaves the copy as it was, whatever part of it was sound.
TEST(TeamFile, RefusedFilesChangeNothing) {
  const SouthFile south = WriteSouthFile(kToday);
  // mangle alters the bytes of a sound file, and prepare alters the commissioner's copy, or is
  // null where the copy stays as built. The byte arrays in the cases are given a length because a
  // zero byte would otherwise end the literal.
  struct Case {
    const char* what;
    std::function<QByteArray(const QByteArray&)> mangle;
    std::function<void(OnlineLeagueWorld&)> prepare;
    TeamFileVerdict verdict;
    bool importerIsSouth = false;
  };
  const auto same = [](const QByteArray& b) { return b; };
  const Case cases[] = {
      {"cut short", [](const QByteArray& b) { return b.left(b.size() - 3); }, nullptr, TeamFileVerdict::Invalid},
      {"trailing bytes", [](const QByteArray& b) { return b + QByteArray(4, '\0'); }, nullptr,
       TeamFileVerdict::Invalid},
      {"placement count past the teams",
       [](const QByteArray& b) { return b.left(b.size() - 4) + QByteArray("\x7f\0\0\0", 4); }, nullptr,
       TeamFileVerdict::Invalid},
      {"computer-run team", same, [](OnlineLeagueWorld& w) { w.southA->humanControlled = false; },
       TeamFileVerdict::Invalid},
      {"no general manager", same, [](OnlineLeagueWorld& w) { w.southA->generalManager = 9999; },
       TeamFileVerdict::Invalid},
      {"the importer's own team", same, nullptr, TeamFileVerdict::Skipped, true},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so what one case prepares or imports cannot reach the next.
    CommissionerCopy copy;
    if (c.prepare) c.prepare(copy.w);
    const qint32 importer = (c.importerIsSouth ? copy.w.southA : copy.w.standard.leagues.northA)->id;
    // Taken after prepare has run, so the case's own change is not mistaken for one made by the
    // import.
    const Organisation before = Snapshot(*copy.w.southA);
    // Snapshot does not write the player records themselves, so the player whose jersey the file
    // changes is compared separately.
    const QByteArray playersBefore = WriteBytes(*GetPlayerByIndex(south.changedPlayer));
    const TeamFileOutcome outcome = ImportTeamFileBytes(c.mangle(south.bytes), importer, CurrentTeamFileStamp());
    EXPECT_EQ(int(outcome.verdict), int(c.verdict)) << c.what << ": " << qPrintable(outcome.reason);
    EXPECT_TRUE(Snapshot(*copy.w.southA) == before) << c.what;
    EXPECT_EQ(WriteBytes(*GetPlayerByIndex(south.changedPlayer)), playersBefore) << c.what;
  }
}

TEST(TeamFile, PlacementTeamsAreTheTeamsOfChangedPlayersOutsideTheirOrganisation) {
  FixtureWorld world;
  OnlineLeagueWorld w = BuildOnlineLeagueWorld(world);
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p) p->changed = 0;
  const TwoLeagueWorld& l = w.standard.leagues;
  // The arguments are the team he plays for and the team that owns him. He plays at northB for
  // southA, while atFarm below stays within southA's organisation.
  CPlayer* loaned = world.AddPlayer(l.northB->id, w.southA->id);
  CPlayer* loanedToo = world.AddPlayer(l.northB->id, l.southB->id);
  CPlayer* atFarm = world.AddPlayer(w.southFarm->id, w.southA->id);
  CPlayer* unchanged = world.AddPlayer(l.northA->id, w.southA->id);
  for (CPlayer* p : {loaned, loanedToo, atFarm}) p->changed = 1;
  unchanged->changed = 0;
  // The list has one entry a player, not one a team: both loaned players are at northB, so it
  // appears twice. The farm player and the unmarked one add nothing.
  EXPECT_EQ(TeamFilePlacementTeams(), (QList<CTeam*>{l.northB, l.northB}));
}

}  // namespace
