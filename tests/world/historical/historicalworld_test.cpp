// The historical game's world work on the shipped "Historical.quick": the reading, the season
// list and the world of 1967 with and without the initial draft.
#include "world/historical/historicalworld.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "world/fictional/fictionalgame.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/injury.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

QString ShippedCustomData() {
  return QDir(QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"))).absolutePath();
}

// Used after a refused read and after closing a source, to show that no records are left behind in
// these global lists.
bool AllWorldListsEmpty() {
  return g_LeagueList.isEmpty() && g_TeamList.isEmpty() && g_PlayerList.isEmpty() && g_PersonalList.isEmpty() &&
         g_ContinentList.isEmpty() && g_NationList.isEmpty() && g_CityList.isEmpty() && g_RulesList.isEmpty() &&
         g_DraftList.isEmpty() && g_ArenaList.isEmpty() && g_TournamentList.isEmpty();
}

// Keeps what the steps of a historical game pass on to each other: Read fills source and the
// global lists, and Build goes on through folder, options, set-up and completion. Each step needs
// the result of the one before it, so the order in Build is the order a test must follow when it
// takes the steps itself.
class HistoricalWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    // The member objects are built before SetUp, so a game may already be open by now; it is
    // closed before the test begins.
    TearDown();  // no game open, as at the start page
    g_FolderList[VKR_CUST_DATA] = ShippedCustomData();
    // A fixed seed makes the random parts of the set-up the same on each run.
    RandSeedValue(17);
  }
  void TearDown() override {
    if (g_Database) {
      g_Database->CloseGame(false);
      delete g_Database;
      // Setting the pointer to null lets TearDown run more than once. SetUp calls it, one test
      // calls it between seasons, and the framework calls it at the end.
      g_Database = nullptr;
    }
  }

  HistoricalRead Read(const QString& folder) {
    FictionalProgress progress;
    // The callbacks append to the fixture's lists and Read does not clear them, so the recorded
    // steps describe a single read only when the test has made just one.
    progress.open = [this](int total) { opened << total; };
    progress.update = [this](int step, const QString& text) {
      steps << step;
      texts << text;
    };
    return ReadHistoricalSource(folder, InjuryTypesPath(), progress, &source, &message);
  }

  // The world of `season` read, set up and completed, with the longest gap between progress calls.
  void Build(int season, bool initialDraft) {
    ASSERT_EQ(Read(HistoricalSourceFolder()), HistoricalRead::kRead) << qPrintable(message);
    HistoricalOptions options;
    options.season = season;
    options.initialDraft = initialDraft;
    // Comes before the options are stored because it fills in options.folderName.
    ASSERT_EQ(CreateFictionalGameFolder(QStringLiteral("History"), &options.folderName), FictionalGameFolder::kCreated);
    StoreHistoricalOptions(source, options);
    FictionalProgress progress;
    QElapsedTimer clock;
    clock.start();
    // restart() returns the milliseconds since the last call and starts counting again, so the
    // maximum is the longest silence between two updates. The first gap runs from clock.start().
    progress.update = [&](int, const QString&) { longestGap = std::max(longestGap, clock.restart()); };
    ASSERT_TRUE(SetUpHistoricalWorld(source, options, progress, &message)) << qPrintable(message);
    CompleteHistoricalWorld(options, progress);
  }

  FixtureWorld world;
  ShippedGameFolders folders;  // the custom data folder is put back at the end
  HistoricalSource source;
  QString message;
  QList<int> opened;
  QList<int> steps;
  QStringList texts;
  qint64 longestGap = 0;
};

TEST_F(HistoricalWorld, ReadsInEighteenStepsAndOffersTheDataSeasonsInTableOrder) {
  ASSERT_EQ(Read(HistoricalSourceFolder()), HistoricalRead::kRead) << qPrintable(message);
  // The total is announced once, before the steps. The last step reported is 17, one below the
  // eighteen of the total.
  EXPECT_EQ(opened, QList<int>{kHistoricalReadSteps});
  EXPECT_EQ(steps.first(), 1);
  EXPECT_EQ(steps.last(), 17);
  EXPECT_TRUE(texts.contains(QStringLiteral("Load Players ...")));
  ASSERT_GE(source.leagues.size(), 2);
  EXPECT_FALSE(source.teams.isEmpty());
  EXPECT_FALSE(source.players.isEmpty());
  // The records sorted out by the set-up are the source's, the rest the world's.
  EXPECT_TRUE(g_LeagueList.isEmpty());
  EXPECT_TRUE(g_PlayerList.isEmpty());
  EXPECT_FALSE(g_NationList.isEmpty());
  EXPECT_FALSE(g_RulesList.isEmpty());
  const QList<int> seasons = HistoricalSeasons(source);
  ASSERT_FALSE(seasons.isEmpty());
  EXPECT_EQ(seasons.first(), 1966);
  EXPECT_EQ(seasons.last(), 2014);
  // 49 seasons between the two ends, so no year is left out.
  EXPECT_EQ(seasons.size(), 2014 - 1966 + 1);
  // An empty text means that the source can be used; otherwise it holds the reason for refusing.
  EXPECT_TRUE(HistoricalSourceRefusal(source).isEmpty());

  CloseHistoricalSource(source);
  EXPECT_TRUE(AllWorldListsEmpty());
  // Reading a source works on the lists alone and opens no game.
  EXPECT_EQ(g_Database, nullptr);
}

TEST_F(HistoricalWorld, SeasonsOutsideTheGameRangeAreLeftOutAndAnEmptyListRefusesOk) {
  auto* league = new CLeague();
  source.leagues << league;
  EXPECT_FALSE(HistoricalSourceRefusal(source).isEmpty());  // one league
  source.leagues << new CLeague();
  for (const int year : {1930, 1931, 2014, 2015}) {
    // One row of the flat history table. Only the first cell, the year, matters here; the rows
    // follow one another in a single vector.
    QVector<quint16> row(CLeague::kStructureHistoryRowSize, 9999);
    row[0] = static_cast<quint16>(year);
    league->structureHistory += row;
  }
  // The rows are there, but their count is still 0. The count decides how much of the vector is
  // read, not its size.
  EXPECT_TRUE(HistoricalSeasons(source).isEmpty());  // no row counted
  league->structureHistoryRows = 4;
  // Both ends of the range are included: 1931 and 2014 stay, 1930 and 2015 go.
  EXPECT_EQ(HistoricalSeasons(source), (QList<int>{1931, 2014}));
  league->structureHistoryRows = 1;
  // With one row counted, only 1930 is left. It is out of range, so no season can be offered and
  // the source is refused although it has two leagues.
  EXPECT_FALSE(HistoricalSourceRefusal(source).isEmpty());  // 1930 only
}

TEST_F(HistoricalWorld, AnotherDataVersionOrAMissingRequiredFileReadsNothing) {
  const QDir shipped(HistoricalSourceFolder());
  for (const char* damaged : {"continents.dat", "leagues.dat", "rules.dat"}) {
    // Each case damages a copy of its own, so the shipped folder stays as it is and the cases do
    // not affect one another.
    QTemporaryDir copy;
    for (const QString& file : shipped.entryList(QDir::Files))
      QFile::copy(shipped.filePath(file), QDir(copy.path()).filePath(file));
    const QString path = QDir(copy.path()).filePath(QLatin1String(damaged));
    if (QLatin1String(damaged) == QLatin1String("continents.dat")) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      QByteArray bytes = file.readAll();
      // Changing one byte keeps the length of the file and of the text, so it can still be read
      // but names another version.
      bytes[bytes.indexOf('2') >= 0 ? bytes.indexOf('2') : 4] = '7';  // the data version text
      // readAll() has left the position at the end. Without going back, the bytes would be
      // appended and the old version would still come first.
      file.seek(0);
      file.write(bytes);
    } else {
      QFile::remove(path);
    }
    // The optional files go missing without refusing anything.
    QFile::remove(QDir(copy.path()).filePath(QStringLiteral("trade.dat")));
    const HistoricalRead read = Read(copy.path());
    // The altered file must be told apart from a removed one, as each gives a result of its own.
    EXPECT_EQ(read, QLatin1String(damaged) == QLatin1String("continents.dat") ? HistoricalRead::kInvalidVersion
                                                                              : HistoricalRead::kMissingFile)
        << damaged;
    EXPECT_FALSE(message.isEmpty()) << damaged;
    // A refusal may come after some files have been read, so the lists and the source must be
    // emptied again.
    EXPECT_TRUE(AllWorldListsEmpty()) << damaged;
    EXPECT_TRUE(source.players.isEmpty()) << damaged;
  }
  QTemporaryDir copy;
  for (const QString& file : shipped.entryList(QDir::Files))
    QFile::copy(shipped.filePath(file), QDir(copy.path()).filePath(file));
  for (const char* optional : {"trade.dat", "trade_history.dat", "league_event.dat", "tactic_templates.dat"})
    QFile::remove(QDir(copy.path()).filePath(QLatin1String(optional)));
  EXPECT_EQ(Read(copy.path()), HistoricalRead::kRead);
}

TEST_F(HistoricalWorld, TheDraftLinksTakeTheLatestEntryDraftUpToTheSeason) {
  ASSERT_EQ(Read(HistoricalSourceFolder()), HistoricalRead::kRead);
  HistoricalOptions options;
  options.season = 1967;
  options.draftRookies = true;
  StoreHistoricalOptions(source, options);
  // The world has not been set up yet, so the league is still found in source and not in
  // g_LeagueList.
  const CDraft* linked = GetDraftByIndex(source.leagues.at(0)->draftIndex);
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(linked->draftYear, 1967);
  EXPECT_FALSE(linked->isExpansionDraft);           // the 1967 expansion draft is never linked
  EXPECT_EQ(source.leagues.at(1)->draftIndex, -1);  // the rival league's drafts begin in 1973
  EXPECT_EQ(g_WorldState->GameMode, kHistoricalWorld);
  // Game mode and opening date are set when the options are stored, before the set-up runs.
  EXPECT_EQ(g_WorldState->Date, QDate(1967, 10, 7));

  options.draftRookies = false;
  StoreHistoricalOptions(source, options);
  // Storing the options again must also remove the link made the first time.
  EXPECT_EQ(source.leagues.at(0)->draftIndex, -1);
}

TEST_F(HistoricalWorld, The1967WorldHasItsSeasonsClubsStaffNumbersAndAwards) {
  Build(1967, false);
  ASSERT_EQ(g_LeagueList.size(), 2);
  EXPECT_EQ(g_WorldState->GameMode, kHistoricalWorld);
  EXPECT_TRUE(g_LeagueList.at(0)->isPlayable);
  EXPECT_FALSE(g_LeagueList.at(1)->isPlayable);  // the rival league plays from 1972
  EXPECT_FALSE(g_LeagueList.at(0)->schedule.isEmpty());
  EXPECT_EQ(g_LeagueList.at(0)->ratingLevels[0], 500);
  EXPECT_EQ(g_LeagueList.at(0)->GetDivisionName(0), QStringLiteral("East Division"));

  for (const CTeam* team : qAsConst(g_TeamList)) {
    // A game that starts in 1967 has 1966 as its latest past season. Later entries in the data
    // would tell of seasons still to be played.
    for (const CTeamHistoryEntry* entry : team->history) EXPECT_LT(entry->season, 1967) << qPrintable(team->name);
    if (!team->active) continue;
    int scouts = 0;
    int assistants = 0;
    for (const CPersonal* staff : qAsConst(g_PersonalList)) {
      if (staff->team != team->id) continue;
      // A comparison adds 1 or 0, so these are counts: role 4 for scouts and role 5 for the
      // assistant.
      scouts += staff->role == 4;
      assistants += staff->role == 5;
    }
    EXPECT_EQ(scouts, 4) << qPrintable(team->name);
    EXPECT_EQ(assistants, 1) << qPrintable(team->name);
    EXPECT_GE(team->division, 0) << qPrintable(team->name);
  }
  int teamless = 0;
  for (const CPersonal* staff : qAsConst(g_PersonalList)) teamless += staff->team < 0;
  EXPECT_EQ(teamless, 90);
  for (const CPersonal* staff : qAsConst(g_PersonalList))
    if (staff->team >= 0) {
      EXPECT_LE(staff->contractYears, 5);
    }

  for (const CLeague* league : qAsConst(g_LeagueList)) {
    ASSERT_EQ(league->awards.size(), 12);
    for (const CAward* award : league->awards) {
      // The flag is expected on each award except these two kinds, where it must be off.
      const bool cleared = award->kind == kAwardPlayoffMvp || award->kind == kAwardBestGeneralManager;
      EXPECT_EQ(award->secondFlag, !cleared) << qPrintable(award->name);
    }
  }

  QHash<qint32, QSet<quint16>> numbers;
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    for (const CSkaterStatLine* line : player->skaterSeasonLines) EXPECT_LT(line->season, 1967);
    for (const CGoalieStatLine* line : player->goalieSeasonLines) EXPECT_LT(line->season, 1967);
    EXPECT_GE(player->GetBirthYear(), 0);
    EXPECT_LT(player->GetBirthYear(), 1967);
    // A player is either without a club, as exactly -1, or points to a club that exists. A link to
    // a club dropped by the set-up would fail here.
    EXPECT_TRUE(player->team == -1 || GetTeamByIndex(player->team)) << player->team;
    if (player->team < 0) continue;
    EXPECT_NE(player->jersey, kNoJersey);
    // Looked up before it is inserted, so a second player with the same number in a club is
    // caught.
    EXPECT_FALSE(numbers[player->team].contains(player->jersey)) << player->jersey;
    numbers[player->team].insert(player->jersey);
  }
  EXPECT_FALSE(numbers.isEmpty());
  // In milliseconds. Long stretches of work must report progress in between to stay under this.
  EXPECT_LT(longestGap, 100);
}

TEST_F(HistoricalWorld, TheInitialDraftLeavesEveryPlayerWithoutAClub) {
  Build(1967, true);
  // The draft is to hand out the players, so none may start with a club.
  for (const CPlayer* player : qAsConst(g_PlayerList)) EXPECT_LT(player->team, 0);
  const CDraft* initial = nullptr;
  for (const CDraft* draft : qAsConst(g_DraftList))
    if (draft->name == QLatin1String("Initial Draft")) initial = draft;
  ASSERT_NE(initial, nullptr);
  EXPECT_TRUE(initial->isInitialDraft);
  EXPECT_FALSE(initial->prospects.isEmpty());
  bool event = false;
  // An event of kind 9 must fall on the opening day itself, or nothing on the calendar would bring
  // up the draft.
  for (const CLeagueEvent* e : qAsConst(g_LeagueEventList)) event = event || (e->kind == 9 && e->date == WorldDate());
  EXPECT_TRUE(event);
}

TEST_F(HistoricalWorld, TheRivalLeaguePlaysOnlyFrom1972To1978) {
  // The years on each side of both ends: 1971 and 1979 are outside, 1972 and 1978 just inside.
  for (const int season : {1971, 1972, 1978, 1979}) {
    // Brings the fixture back to its starting point before the next read: first the open game,
    // then the world lists, then the source. Records of the season before would otherwise mix with
    // the new ones.
    TearDown();
    ClearAllRecordLists();
    source.Clear();
    ASSERT_EQ(Read(HistoricalSourceFolder()), HistoricalRead::kRead);
    HistoricalOptions options;
    options.season = season;
    // A name for each season, since each pass must get a newly created folder.
    const QString name = QStringLiteral("Rival %1").arg(season);
    ASSERT_EQ(CreateFictionalGameFolder(name, &options.folderName), FictionalGameFolder::kCreated);
    StoreHistoricalOptions(source, options);
    // The empty progress object has no callbacks set, and the set-up must run without them.
    ASSERT_TRUE(SetUpHistoricalWorld(source, options, {}, &message));
    const bool plays = season >= 1972 && season <= 1978;
    EXPECT_EQ(g_LeagueList.at(1)->isPlayable, plays) << season;
    EXPECT_EQ(g_LeagueList.at(1)->isFullLeague, plays) << season;
    int rivals = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) rivals += team->active && team->league == 1;
    EXPECT_EQ(rivals > 0, plays) << season;
  }
}

TEST_F(HistoricalWorld, ThePlayoffsAndTheTournamentTheySendPlacesToBelongToTheLeagueInTheNextYear) {
  ASSERT_EQ(Read(HistoricalSourceFolder()), HistoricalRead::kRead) << qPrintable(message);
  ASSERT_FALSE(source.leagues.isEmpty());
  const CLeagueRules* rules = GetRulesByIndex(source.leagues.at(0)->rulesIndex);
  ASSERT_NE(rules, nullptr);
  CTournament* playoffs = GetTournamentByIndex(rules->playoffsIndex);
  ASSERT_NE(playoffs, nullptr);
  auto* followUp = new CTournament();
  // The id is the position the tournament takes in the list, so it is read before the append.
  followUp->id = g_TournamentList.size();
  // The year is well off on purpose. Month and day must be kept while the year becomes 1967 + 1 =
  // 1968, when the season's playoffs are held.
  followUp->startDate = QDate(1950, 4, 20);
  g_TournamentList.append(followUp);
  // The link is the only tie between the new tournament and the league, so whatever it gains from
  // the set-up has come by way of the playoffs.
  playoffs->linkedTournamentId = followUp->id;
  HistoricalOptions options;
  options.season = 1967;
  ASSERT_EQ(CreateFictionalGameFolder(QStringLiteral("Follow-up"), &options.folderName), FictionalGameFolder::kCreated);
  StoreHistoricalOptions(source, options);
  ASSERT_TRUE(SetUpHistoricalWorld(source, options, {}, &message)) << qPrintable(message);
  // Shows that the set-up has kept this tournament in the list before its fields are read through
  // the old pointer.
  ASSERT_TRUE(g_TournamentList.contains(followUp));
  EXPECT_EQ(followUp->leagueId, 0);
  EXPECT_EQ(followUp->startDate, QDate(1968, 4, 20));
  EXPECT_EQ(playoffs->leagueId, 0);
}

}  // namespace
