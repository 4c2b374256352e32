// Save, close and load compared record by record in memory. A field that neither the writer nor
// the reader handles reads back as its default and leaves a second save byte-identical; here it
// shows as a difference of that record's field.
#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/record_print.h"
#include "support/world_print.h"
#include "world/records/base/credentialstore.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/database/worldfile.h"
#include "world/records/personpictures.h"
#include "world/records/store/recordfile.h"
#include "world/teams/tacticedit.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/teamfile.h"

namespace {

// --- Fields left out of the comparison ---

// A path names a field as printed with "[]" for any index: "contracts[].roleUnhappy". A path
// also covers the fields below it; "path[a..b]" covers elements a to b of a table only.
struct Exclusion {
  QString path;
  int first = -1;
  int last = -1;
};

QList<Exclusion> ParseExclusions(const QStringList& paths) {
  static const QRegularExpression range(QStringLiteral("^(.*)\\[(\\d+)\\.\\.(\\d+)\\]$"));
  QList<Exclusion> out;
  for (const QString& path : paths) {
    const QRegularExpressionMatch m = range.match(path);
    if (m.hasMatch())
      out.append({m.captured(1), m.captured(2).toInt(), m.captured(3).toInt()});
    else
      out.append({path});
  }
  return out;
}

// Work values each kind's record marks as not saved, and fields checked to have no place in
// their file (those are losses of the file format, to be decided there).
const QStringList kPlayerWorkValues = {
    QStringLiteral("trainingMultipliers"),
    // The match engine's game work area.
    QStringLiteral("currentGame"), QStringLiteral("gameSide"), QStringLiteral("gameEnergy"),
    QStringLiteral("shiftEnergy"), QStringLiteral("gameScore"), QStringLiteral("gameRatings"),
    QStringLiteral("penaltyTimeLeft"), QStringLiteral("misconductTimeLeft"), QStringLiteral("outOfGame"),
    QStringLiteral("currentSkaterGameLine"), QStringLiteral("currentSkaterSeasonLine"),
    QStringLiteral("currentGoalieGameLine"), QStringLiteral("currentGoalieSeasonLine"),
    // Scratch totals, sort keys and change marks of the screens.
    QStringLiteral("skaterTotals"), QStringLiteral("goalieTotals"), QStringLiteral("sortValue"),
    QStringLiteral("lastCareerSeason"), QStringLiteral("sortScore"), QStringLiteral("secondSortScore"),
    QStringLiteral("changed"), QStringLiteral("contractsChanged"), QStringLiteral("contractPlaces"),
    QStringLiteral("goalieCondition"), QStringLiteral("engineFlag"), QStringLiteral("engineValues"),
    QStringLiteral("engineTables"), QStringLiteral("contracts[].roleUnhappy"),
    QStringLiteral("contracts[].supplementaryRoleUnhappy"), QStringLiteral("goalieGameLines[].powerPlayGoalsAgainst"),
    QStringLiteral("goalieGameLines[].shortHandedGoalsAgainst"), QStringLiteral("transactionHistory[].workValue"),
    // The second sort key, cleared at the start of each day's games.
    QStringLiteral("secondSortValue"),
    // The month's development marks, set and read within one day advance.
    QStringLiteral("developedThisMonth"), QStringLiteral("improvedAttribute"), QStringLiteral("improvedPosition"),
    QStringLiteral("monthlyDeclineMarker")};

const QStringList kTeamWorkValues = {
    QStringLiteral("lineBuilderValue"), QStringLiteral("lineBuilderValues"), QStringLiteral("statTotals"),
    QStringLiteral("lineupScratch"), QStringLiteral("reservedFlag1"), QStringLiteral("todaysPayroll"),
    QStringLiteral("personalMessageStop"), QStringLiteral("lowWaterMark"), QStringLiteral("scratchText"),
    QStringLiteral("scratchAmount"), QStringLiteral("scratchIds"), QStringLiteral("scratchFlag"),
    QStringLiteral("scratchList"), QStringLiteral("reservedFlag2"), QStringLiteral("reservedFlag3"),
    QStringLiteral("roleList"), QStringLiteral("developmentBonus"), QStringLiteral("allStarRoster"),
    QStringLiteral("logo"), QStringLiteral("emptyTable"), QStringLiteral("rosterChanged"), QStringLiteral("sortValue"),
    QStringLiteral("secondSortValue"), QStringLiteral("statValue"), QStringLiteral("sortText"),
    QStringLiteral("history[].entryList"),
    // A history entry stores its season line up to counter 9 (elements 0..8).
    QStringLiteral("history[].seasonLine.counters[9..36]"),
    // Not in teams.dat: the twin of personalMessageStop (raised by news posting, cleared by the
    // day advance), and the beards of the portraits.
    QStringLiteral("tradeProposalStop"), QStringLiteral("beardsAllowed"),
    // A work value of the computer's dress choice, the transfer fees agreed in talks and the
    // pre-agreements.
    QStringLiteral("coachReleaseAllowed"), QStringLiteral("transferFeeList"), QStringLiteral("preAgreementList"),
    // The day's injury-list return stop, cleared at the start of every day.
    QStringLiteral("injuryReturnPlayer"),
    // The draft marks of expansion teams, of teams that lost a player in an expansion round and
    // of teams that pick first, which teams.dat has no place for.
    QStringLiteral("expansionTeam"), QStringLiteral("lostExpansionPlayer"), QStringLiteral("firstPickFlag")};

QMap<QString, QStringList> ExcludedFields() {
  return {
      {QStringLiteral("player"), kPlayerWorkValues},
      // The face files hold the faces of the active players and the staff only.
      {QStringLiteral("retired player"), kPlayerWorkValues + QStringList{QStringLiteral("faceData")}},
      {QStringLiteral("player template"), {QStringLiteral("workValue")}},
      {QStringLiteral("team"), kTeamWorkValues},
      {QStringLiteral("all-star team"), kTeamWorkValues},
      {QStringLiteral("league"),
       {QStringLiteral("logo"), QStringLiteral("injuryCount"), QStringLiteral("sortScore"),
        // Not in leagues.dat.
        QStringLiteral("scratchDouble1"), QStringLiteral("scratchValue1"), QStringLiteral("scratchValue2"),
        QStringLiteral("scratchDouble2"), QStringLiteral("gameDayPending")}},
      {QStringLiteral("staff"),
       {QStringLiteral("seasonTotals"), QStringLiteral("hiringScore"),
        // Not in personal.dat: the size and mood that only the portraits read, a disliked team
        // that no staff step reads (nor is `removed`, which nothing sets for staff), and the stop
        // word of a running simulation.
        QStringLiteral("weight"), QStringLiteral("height"), QStringLiteral("dislikedTeam"), QStringLiteral("mood"),
        QStringLiteral("simulationStop"),
        // The team a new game's set-up picked for a human manager, which the start turns into his post.
        QStringLiteral("chosenTeam")}},
      {QStringLiteral("rules"),
       {QStringLiteral("workList"), QStringLiteral("workCount"), QStringLiteral("workDate"),
        QStringLiteral("workDate2")}},
      // Not in tournaments.dat.
      {QStringLiteral("tournament"), {QStringLiteral("teamsPerRound")}},
      // The world screen's counts.
      {QStringLiteral("nation"),
       {QStringLiteral("flag"), QStringLiteral("leagueCount"), QStringLiteral("teamCount"),
        QStringLiteral("playerCount")}},
      // The draft screen's running mark.
      {QStringLiteral("draft"), {QStringLiteral("isRunning")}},
      {QStringLiteral("message"), {QStringLiteral("alert")}},
      {QStringLiteral("saved game"), {QStringLiteral("row")}},
  };
}

// --- Comparison ---

using Fields = QList<QPair<QString, QString>>;

Fields ParseFields(const QString& printed) {
  Fields fields;
  for (const QString& line : printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const int at = line.indexOf(QLatin1Char('='));
    fields.append({line.left(at), line.mid(at + 1)});
  }
  return fields;
}

QString Generic(const QString& path) {
  static const QRegularExpression index(QStringLiteral("\\[\\d+\\]"));
  return QString(path).replace(index, QStringLiteral("[]"));
}

// The elements of a printed table, "[a, b, c]"; false when the value is no table.
bool Elements(const QString& value, QStringList& elements) {
  if (!value.startsWith(QLatin1Char('[')) || !value.endsWith(QLatin1Char(']'))) return false;
  elements = value.size() == 2 ? QStringList() : value.mid(1, value.size() - 2).split(QStringLiteral(", "));
  return true;
}

// The difference of one field, or nothing; elements of a table are named one by one.
QString FieldDifference(const QString& path, const QString& saved, const QString& loaded,
                        const QList<Exclusion>& excluded) {
  const QString generic = Generic(path);
  QList<QPair<int, int>> ranges;
  for (const Exclusion& e : excluded) {
    if (generic != e.path && !generic.startsWith(e.path + QLatin1Char('.'))) continue;
    if (e.first < 0) return QString();
    ranges.append({e.first, e.last});
  }
  if (saved == loaded) return QString();
  QStringList a, b;
  if (!Elements(saved, a) || !Elements(loaded, b) || a.size() != b.size())
    return QStringLiteral("%1: saved %2, loaded %3").arg(path, saved, loaded);
  QStringList differing;
  for (int i = 0; i < a.size(); ++i) {
    bool skip = false;
    for (const auto& r : ranges) skip = skip || (i >= r.first && i <= r.second);
    if (!skip && a.at(i) != b.at(i))
      differing << QStringLiteral("%1[%2]: saved %3, loaded %4").arg(path).arg(i).arg(a.at(i), b.at(i));
  }
  if (differing.size() > 4) differing = differing.mid(0, 4) << QStringLiteral("...");
  return differing.join(QStringLiteral("; "));
}

// The differences of two printed worlds, one line each: "kind #index path: saved x, loaded y".
QStringList Differences(const PrintedWorld& saved, const PrintedWorld& loaded) {
  const QMap<QString, QStringList> excluded = ExcludedFields();
  QStringList out;
  for (int k = 0; k < saved.size() && k < loaded.size(); ++k) {
    const PrintedList& s = saved.at(k);
    const PrintedList& l = loaded.at(k);
    const QList<Exclusion> exclusions = ParseExclusions(excluded.value(s.kind));
    if (s.records.size() != l.records.size())
      out << QStringLiteral("%1: %2 records saved, %3 loaded").arg(s.kind).arg(s.records.size()).arg(l.records.size());
    for (int i = 0; i < s.records.size() && i < l.records.size(); ++i) {
      const Fields a = ParseFields(s.records.at(i));
      const Fields b = ParseFields(l.records.at(i));
      QMap<QString, QString> rest;
      for (const auto& field : b) rest.insert(field.first, field.second);
      for (const auto& field : a) {
        const QString loadedValue = rest.take(field.first);
        const QString d = FieldDifference(field.first, field.second,
                                          loadedValue.isNull() ? QStringLiteral("(absent)") : loadedValue, exclusions);
        if (!d.isEmpty()) out << QStringLiteral("%1 #%2 %3").arg(s.kind).arg(i).arg(d);
      }
      for (auto it = rest.constBegin(); it != rest.constEnd(); ++it) {
        const QString d = FieldDifference(it.key(), QStringLiteral("(absent)"), it.value(), exclusions);
        if (!d.isEmpty()) out << QStringLiteral("%1 #%2 %3").arg(s.kind).arg(i).arg(d);
      }
    }
  }
  return out;
}

void ExpectSameRecords(const PrintedWorld& saved, const PrintedWorld& loaded) {
  const QStringList differences = Differences(saved, loaded);
  constexpr int kShown = 200;  // a lost field repeats in every record: the first ones tell
  EXPECT_TRUE(differences.isEmpty()) << differences.size() << " fields differ:\n"
                                     << differences.mid(0, kShown).join(QLatin1Char('\n')).toStdString()
                                     << (differences.size() > kShown ? "\n..." : "");
}

// --- The round trip ---

// A beard table as the portrait kit installs one; a new program starts with empty entries.
class TestBeardTable : public BeardTable {
 public:
  QList<QPair<qint32, qint16>> entries = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  int Count() const override { return entries.size(); }
  qint32 ModelNumber(int i) const override { return entries.at(i).first; }
  qint16 Weight(int i) const override { return entries.at(i).second; }
  void Set(int i, qint32 model, qint16 weight) override { entries[i] = {model, weight}; }
};

// Message texts are read on demand; the comparison wants them.
void LoadMessageTexts() {
  for (CMessage* message : qAsConst(g_Database->news)) message->GetSubject();
}

// Saves the open game and prints it, closes it and loads the folder into a fresh game object as
// the shell opens a saved game, then prints it again.
void SaveCloseLoad(PrintedWorld& saved, PrintedWorld& loaded, TestBeardTable& beards) {
  QString error;
  ASSERT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
  LoadMessageTexts();
  saved = PrintWorld();
  g_Database->CloseGame(false);
  const QString folder = g_Database->folderName;
  delete g_Database;
  g_Database = new DATABASE(folder);
  g_Database->CreateGameFolders();
  beards = TestBeardTable();
  ASSERT_TRUE(g_Database->LoadGame(&error)) << error.toStdString();
  LoadMessageTexts();
  loaded = PrintWorld();
}

// An open game whose persons point at the name table (with its default names) and whose mood
// event kinds are built, as a new game leaves them; a load rebuilds both.
void AsAfterANewGame(FixtureWorld& world) {
  world.OpenGame();
  LinkPersonNames();
  BuildMoodEventKinds();
}

struct WorldCase {
  const char* name;
  void (*build)(FixtureWorld& world);
};

const WorldCase kWorlds[] = {
    {"VariedStandardWorld",
     [](FixtureWorld& w) {
       w.BuildStandardWorld();
       w.BuildPlayerHistories();
       w.FillEveryField();
     }},
    {"StandardWorld",
     [](FixtureWorld& w) {
       w.BuildStandardWorld();
       w.BuildPlayerHistories();
     }},
    {"TeamWorld",
     [](FixtureWorld& w) {
       w.BuildTeamWorld();
       AsAfterANewGame(w);
     }},
    {"StaffWorld",
     [](FixtureWorld& w) {
       w.BuildStaffWorld();
       AsAfterANewGame(w);
     }},
    // Thirty seeded days of a regular season: what the engine and the day advance leave behind.
    {"PlayedSeasonWorld",
     [](FixtureWorld& w) {
       w.BuildSeasonWorld(20);
       w.OpenGame();
       w.Sim().AutosaveFrequency = 4;
       RandSeedValue(30);
       for (int day = 0; day < 30; ++day) {
         w.Sim().SimTodaysGames();
         w.Sim().AdvanceWorldDate();
       }
     }},
};

void PrintTo(const WorldCase& world, std::ostream* os) { *os << world.name; }

// The online-league password goes to a store of this run, and a beard table is installed as
// the portrait kit installs one.
class MemoryRoundTripEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCredentialStore(&credentials);
    SetBeardTable(&beards);
  }
  void TearDown() override {
    SetBeardTable(nullptr);
    SetCredentialStore(nullptr);
  }

  MemoryCredentialStore credentials;
  TestBeardTable beards;
};

class MemoryRoundTrip : public MemoryRoundTripEnvironment, public ::testing::WithParamInterface<WorldCase> {};

class MemoryRoundTripFile : public MemoryRoundTripEnvironment {};

TEST_P(MemoryRoundTrip, EveryRecordLoadsAsItWasSaved) {
  FixtureWorld world;
  GetParam().build(world);
  PrintedWorld saved, loaded;
  SaveCloseLoad(saved, loaded, beards);
  ExpectSameRecords(saved, loaded);
}

INSTANTIATE_TEST_SUITE_P(Worlds, MemoryRoundTrip, ::testing::ValuesIn(kWorlds),
                         [](const ::testing::TestParamInfo<WorldCase>& info) { return std::string(info.param.name); });

// --- Files read and written on their own ---

void BuildVariedWorld(FixtureWorld& world) {
  world.BuildStandardWorld();
  world.BuildPlayerHistories();
  world.AddTacticTemplate(QStringLiteral("Neutral Zone Trap"));
  world.AddTacticTemplate(QStringLiteral("Forecheck"));
  world.FillEveryField();
}

// Two catalogue entries with every stored field set (a removed entry is dropped on writing).
void FillCatalogue() {
  for (int i = 0; i < 2; ++i) {
    auto* e = new CSavedGameEntry();
    e->league = QStringLiteral("League %1").arg(i);
    e->text2 = QStringLiteral("second %1").arg(i);
    e->text3 = QStringLiteral("third %1").arg(i);
    e->name = QStringLiteral("Game %1").arg(i);
    e->folder = e->name + QStringLiteral(".lg");
    e->path = QStringLiteral("/saves/") + e->folder;
    e->text7 = QStringLiteral("seventh %1").arg(i);
    e->date = QDate(2016, 3, 4 + i);
    e->flag1 = e->flag2 = e->flag3 = true;
    e->date2 = QDate(2015, 1, 2 + i);
    e->date3 = QDate(2015, 2, 3 + i);
    e->date4 = QDate(2015, 4, 5 + i);
    e->row = 7 + i;
    e->value1 = 41 + i;
    g_SavedGames->append(e);
  }
}

struct FileCase {
  const char* file;
  const char* kind;
  std::function<bool(const QString& folder, QString* error)> write;
  std::function<bool(const QString& folder, QString* error)> read;
  std::function<QStringList()> print;
  std::function<void()> clear;  // leaves what a fresh program holds
};

QList<FileCase> FileCases(TestBeardTable& beards) {
  return {
      {"teams.dat", "team", WriteTeamsFile, [](const QString& f, QString* e) { return ReadTeamsFile(f, e); },
       [] { return PrintAll(g_TeamList); }, [] { FreeRecords(g_TeamList); }},
      {"allstarteams.dat", "all-star team", WriteAllStarTeamsFile,
       [](const QString& f, QString* e) {
         g_TeamFileVersion = RecordFiles::Teams.writtenVersion;  // the records take the version of teams.dat
         return ReadAllStarTeamsFile(f, e);
       },
       [] { return PrintAll(g_AllStarTeamList); }, [] { FreeRecords(g_AllStarTeamList); }},
      {"tactic_templates.dat", "tactic template", WriteTacticTemplatesFile, ReadTacticTemplatesFile,
       [] { return PrintAll(g_TacticTemplateList); }, [] { FreeRecords(g_TacticTemplateList); }},
      // Alone the world file keeps the online-league password under the game's own name.
      {"world.dat", "world file", WriteWorldFile, ReadWorldFile, [] { return QStringList{PrintWorldTables()}; },
       [&beards] {
         static_cast<CWorldState&>(*g_CSim) = CWorldState();
         *g_HallOfFame = CHallOfFame();
         g_CurrentManager = kNoManager;
         g_Database->worldOption = DATABASE(QStringLiteral("fresh.lg")).worldOption;
         beards = TestBeardTable();
         g_EthnicityFaceTable.clear();
       }},
      {"saved_games.dat", "saved game",
       [](const QString& f, QString*) { return WriteSavedGamesCatalogue(*g_SavedGames, f); },
       [](const QString& f, QString*) { return ReadSavedGamesCatalogue(f); }, [] { return PrintAll(*g_SavedGames); },
       [] { ClearSavedGames(*g_SavedGames); }},
  };
}

TEST_F(MemoryRoundTripFile, EachFileReadsBackTheRecordsItWasWrittenFrom) {
  FixtureWorld world;
  BuildVariedWorld(world);
  QList<CSavedGameEntry*> catalogue;
  g_SavedGames = &catalogue;
  FillCatalogue();
  const QString folder = g_Database->GameFolderPath();
  for (const FileCase& c : FileCases(beards)) {
    SCOPED_TRACE(c.file);
    QString error;
    ASSERT_TRUE(c.write(folder, &error)) << error.toStdString();
    const PrintedWorld saved = {{QLatin1String(c.kind), c.print()}};
    ASSERT_FALSE(saved.first().records.isEmpty());
    c.clear();
    ASSERT_TRUE(c.read(folder, &error)) << error.toStdString();
    ExpectSameRecords(saved, {{QLatin1String(c.kind), c.print()}});
  }
  ClearSavedGames(catalogue);
  g_SavedGames = nullptr;
}

// With several managers a load recounts the club teams' open offers on the players. An all-star
// team's id is its place in the all-star list and names a club team: it keeps its own total.
TEST(MemoryRoundTripAllStarTeams, KeepTheirOpenOfferTotalWithSeveralManagers) {
  FixtureWorld world;
  world.BuildTeamWorld();
  CContract offer;
  offer.status = CContract::kOpenOffer;
  offer.teamId = 0;
  offer.SetSalary(0, CContract::kMajor, 800000);
  g_PlayerList.at(4)->contracts.append(offer);
  ASSERT_EQ(g_TeamList.at(0)->SumOpenOfferSalaries(), 800000);
  g_AllStarTeamList.at(0)->openOfferSalaries = 0;
  world.Sim().MultipleManagers = true;

  QTemporaryDir dir;
  QString error;
  ASSERT_TRUE(WriteAllStarTeamsFile(dir.path(), &error)) << error.toStdString();
  FreeRecords(g_AllStarTeamList);
  g_TeamFileVersion = RecordFiles::Teams.writtenVersion;
  ASSERT_TRUE(ReadAllStarTeamsFile(dir.path(), &error)) << error.toStdString();
  EXPECT_EQ(g_AllStarTeamList.at(0)->openOfferSalaries, 0) << "not the 800000 of club team 0";
}

TEST_F(MemoryRoundTripFile, ExportedTacticTemplatesImportAsTheyWere) {
  FixtureWorld world;
  BuildVariedWorld(world);
  ASSERT_GE(g_TacticTemplateList.size(), 2);
  for (const CTacticTemplate* tmpl : qAsConst(g_TacticTemplateList)) {
    SCOPED_TRACE(tmpl->name.toStdString());
    const TacticTemplateFileResult exported = ExportTacticTemplate(*tmpl, g_Database->GameFolderPath());
    ASSERT_TRUE(exported.ok) << exported.message.toStdString();
    CTacticTemplate imported;
    const TacticTemplateFileResult result = ImportTacticTemplate(exported.path, imported);
    // Varied values may lie outside their ranges, which an import refuses.
    if (!AreTacticValuesInRange(tmpl->settings, tmpl->zoneTable)) {
      EXPECT_FALSE(result.ok);
      EXPECT_EQ(result.message, QStringLiteral("Invalid File"));
      continue;
    }
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    ExpectSameRecords({{QStringLiteral("tactic template"), {PrintRecord(*tmpl)}}},
                      {{QStringLiteral("tactic template"), {PrintRecord(imported)}}});
  }
}

}  // namespace
