/*
 * Each test builds a small world over a temporary custom data folder, sets the season and a 30
 * June turn day, runs one of the historical turn steps and reads the outcome from the global team,
 * player, staff and news lists. The steps take next season's facts from record files in that
 * folder, so several tests rewrite or damage those files after the world is built and before the
 * step runs. CustomFolder has to exist before the historical world, because it remembers the
 * folder setting it later restores. Two further tests write the shipped historical world and check
 * its records and the turn it drives.
 */
#include "sim/calendar/historicalseason.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "fixtures/historical_world.h"
#include "fixtures/seasonturn_world.h"
#include "news/newstestsupport.h"
#include "support/day_state.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/historicalquickstart.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerfile.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// The turn falls on 30 June of the year after the running season, so on this day the coming season
// is 1981. Tests that set Season themselves keep the same relation, such as Season 1971 with 30
// June 1972.
const QDate kTurnDay(1981, 6, 30);

// Keeps the custom data folder of the test run around a test that moves it.
struct CustomFolder {
  // The destructor body runs before the members are destroyed, so the global folder entry points
  // back to its old place before QTemporaryDir deletes the directory.
  QTemporaryDir dir;
  // This is read when the object is constructed. A CustomFolder declared after the entry had been
  // moved would save, and later restore, the temporary path.
  QString old = g_FolderList.at(VKR_CUST_DATA);
  ~CustomFolder() { g_FolderList[VKR_CUST_DATA] = old; }
};

// Returns the first match in list order and skips null slots. The active flag is not looked at, so
// a folded club would still be found; a null result therefore means that the club was not added to
// the world.
CTeam* FindByAbbreviation(const QString& abbreviation) {
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->GetSecondAbbreviation() == abbreviation) return team;
  return nullptr;
}

// Counts from the global staff list by team id and not from the club's own staff fields, so a
// person hired twice or left behind on the club would show up in the number.
int StaffOf(const CTeam& team, qint32 role) {
  int n = 0;
  for (const CPersonal* staff : qAsConst(g_PersonalList))
    if (staff && staff->team == team.id && staff->role == role) ++n;
  return n;
}

TEST(HistoricalSeason, TeamsContinueFoldAndEnterAsNextSeasonHasThem) {
  FixtureWorld world;
  CustomFolder custom;
  HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
  DayState day = DayOn(world, kTurnDay);
  // Taken before the turn, since a founded club is appended and its id is expected to equal the
  // old list size: with 3 teams before, the new club gets id 3.
  const int teamsBefore = g_TeamList.size();

  ApplyHistoricalLeagueChanges(day);

  // The club with a 1981 season continues under that season's name, in its named conference.
  EXPECT_TRUE(w.herons->active);
  EXPECT_EQ(w.herons->name, QStringLiteral("Harbour"));
  EXPECT_EQ(w.herons->conference, 0);
  EXPECT_EQ(w.heronsSkater->franchiseTeamId, w.herons->id);

  // The club without one folds: its player is released and gives up his rights there, its
  // staff leave with no pay.
  EXPECT_FALSE(w.millers->active);
  // Two links have to go: the franchise the player belongs to, and his rights entry for the senior
  // league, where -2 stands for rights given up and differs from kNoIndex.
  EXPECT_EQ(w.millersSkater->franchiseTeamId, kNoIndex);
  EXPECT_EQ(w.millersSkater->GetRightsTeam(w.senior->id), -2);
  for (const CPersonal* staff : {w.millersManager, w.millersCoach}) {
    EXPECT_EQ(staff->team, kNoIndex);
    EXPECT_EQ(staff->salary, 0);
    EXPECT_EQ(staff->contractYears, 0);
  }

  // The new club enters league 0 as a new franchise with a full staff; the club of another
  // league stays out.
  ASSERT_EQ(g_TeamList.size(), teamsBefore + 1);
  CTeam* glaciers = FindByAbbreviation(QStringLiteral("GLB"));
  // Stops the test here when the club is absent, because the lines below dereference the pointer.
  ASSERT_NE(glaciers, nullptr);
  EXPECT_EQ(glaciers->id, teamsBefore);
  EXPECT_TRUE(glaciers->active);
  EXPECT_EQ(glaciers->league, w.senior->id);
  EXPECT_EQ(glaciers->name, QStringLiteral("Glacier Bay"));
  EXPECT_EQ(glaciers->conference, 0);
  EXPECT_TRUE(glaciers->storedFlags[0]);
  EXPECT_EQ(StaffOf(*glaciers, kRoleGeneralManager), 1);
  EXPECT_EQ(StaffOf(*glaciers, kRoleOwner), 1);
  EXPECT_EQ(StaffOf(*glaciers, kRoleHeadCoach), 1);
  EXPECT_EQ(StaffOf(*glaciers, kRoleAssistantCoach), 2);
  EXPECT_EQ(StaffOf(*glaciers, kRoleScout), 4);
  // The club stores its manager and coach as positions in the global staff list, so the position
  // has to lead to a person with the fitting role.
  const CPersonal* manager = GetPersonalByIndex(glaciers->generalManager);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->role, kRoleGeneralManager);
  EXPECT_EQ(GetPersonalByIndex(glaciers->headCoach)->role, kRoleHeadCoach);
  // A staff member's id has to equal his list position, or the indexes stored in the clubs would
  // lead to the wrong person after the new staff were appended.
  for (int i = 0; i < g_PersonalList.size(); ++i) EXPECT_EQ(g_PersonalList.at(i)->id, i);
  // Its history of the coming seasons is the world's to write.
  EXPECT_TRUE(glaciers->history.isEmpty());
  EXPECT_EQ(FindByAbbreviation(QStringLiteral("FAF")), nullptr);
}

// Without readable data no club can be found in the coming season, which must not be taken to mean
// that they have all folded. Both rounds build their own world, so the second starts from
// unchanged clubs.
TEST(HistoricalSeason, AMissingOrDamagedHistoricalFileChangesNoClub) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "missing");
    FixtureWorld world;
    CustomFolder custom;
    HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
    const QString teams =
        QDir(custom.dir.path()).filePath(QStringLiteral("quickstart_games/Historical.quick/teams.dat"));
    // The assertion also proves that the world builder had written the file, so the missing case
    // really removes something.
    ASSERT_TRUE(QFile::remove(teams));
    // The block limits the life of the QFile: its destructor flushes and closes the file before
    // the league changes read it.
    if (damaged) {
      // A version and a count of far more records than the file holds.
      QFile file(teams);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      QDataStream out(&file);
      // Three qint32 values make 12 bytes. After the version and the count only 4 bytes are left
      // for a promised million records, so reading has to fail part way.
      out << qint32(1) << qint32(1000000) << qint32(7);
    }
    const int teamsBefore = g_TeamList.size();
    DayState day = DayOn(world, kTurnDay);
    ApplyHistoricalLeagueChanges(day);
    // With an intact file this club folds on the same day, as the first test shows, so staying
    // active here comes from the unreadable file alone.
    EXPECT_TRUE(w.millers->active);
    EXPECT_EQ(w.millersSkater->franchiseTeamId, w.millers->id);
    EXPECT_EQ(g_TeamList.size(), teamsBefore);
  }
}

TEST(HistoricalSeason, PlayersFollowTheirRealCareers) {
  FixtureWorld world;
  CustomFolder custom;
  HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
  // His key has no match in the players file. Such a player is treated like one whose career is
  // over and retires at the turn.
  CPlayer* unknown = world.AddPlayer(w.herons->id);
  unknown->uniqueKey = QStringLiteral("nobody");
  DayState day = DayOn(world, kTurnDay);

  // A world that develops its players itself leaves them alone.
  g_WorldState->HistoricalDevelopment = 1;
  // This call has to come first: it shows the untouched values, while the call with the setting at
  // 0 changes the same two players for good.
  ApplyHistoricalRealCareers(day);
  EXPECT_EQ(w.heronsSkater->passing, 9);
  EXPECT_FALSE(w.millersSkater->retired);

  g_WorldState->HistoricalDevelopment = 0;
  ApplyHistoricalRealCareers(day);
  // The rating goes from 9 to 17 in one step.
  EXPECT_EQ(w.heronsSkater->passing, 17);
  EXPECT_FALSE(w.heronsSkater->retired);
  // His real career ended last season: he retires though still under contract.
  EXPECT_TRUE(w.millersSkater->retired);
  EXPECT_TRUE(unknown->retired);
}

// One draft is prepared for each of the two leagues, and the same step is run for two seasons to
// show that only the fitting one gives the drafts a date.
TEST(HistoricalSeason, ExpansionDraftsAreHeldInTheirYears) {
  FixtureWorld world;
  CustomFolder custom;
  HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
  g_WorldState->HistoricalExpansionDraft = true;
  QList<CDraft*> drafts;
  for (CLeague* league : {w.senior, w.rival}) {
    CDraft* draft = world.AddDraft();
    draft->isExpansionDraft = true;
    draft->expansionLeagueId = league->id;
    // The draft belongs to the calendar year after the season it closes: the 1973 season leads to
    // the 1974 draft.
    draft->draftYear = 1974;
    // Only a starting value. After the step the number of rounds has to equal the sum of the four
    // protection counts, whatever they are.
    draft->rounds = 3;
    draft->name = QStringLiteral("Expansion Draft %1").arg(league->id);
    drafts.append(draft);
  }
  // Both calls below share this day, so their different outcomes come from Season alone.
  DayState day = DayOn(world, QDate(1974, 6, 30));

  g_WorldState->Season = 1972;  // no expansion that year
  ApplyHistoricalExpansionDrafts(day);
  EXPECT_FALSE(drafts.at(0)->date.isValid());

  g_WorldState->Season = 1973;  // both leagues expand for 1974
  ApplyHistoricalExpansionDrafts(day);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const CDraft* draft = drafts.at(i);
    // The draft is held two days after the 30 June turn, and the event for the lists is dated one
    // day earlier, on 1 July.
    EXPECT_EQ(draft->date, QDate(1974, 7, 2));
    EXPECT_EQ(draft->rounds,
              draft->protectGoalies + draft->protectSkaters + draft->protectForwards + draft->protectDefencemen);
    // The drafts were appended in the order senior, rival, so index 0 belongs to the senior
    // league.
    const int league = i == 0 ? w.senior->id : w.rival->id;
    const CLeagueEvent* held = FindLastLeagueEvent(8, league);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->text, draft->name);
    const CLeagueEvent* lists = FindLastLeagueEvent(7, league);
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(lists->date, QDate(1974, 7, 1));
  }
}

}  // namespace

// Both turns run in the same world and in order of time, so the folding after 1978 meets the
// league as the start after 1971 left it.
TEST(HistoricalSeason, TheRivalLeagueAnnouncesItsStartAndItsFolding) {
  FixtureWorld world;
  CustomFolder custom;
  HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
  world.OpenGame();
  const QList<std::pair<int, QString>> turns = {{1971, QStringLiteral("composed of the following teams")},
                                                {1978, QString()}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.first);
    g_WorldState->Season = turn.first;
    // Counted anew for each turn, as the message of the first turn is still in the list when the
    // second one runs. Exactly one new message is expected each time.
    const int before = NewsCount();
    DayState day = DayOn(world, QDate(turn.first + 1, 6, 30));
    ApplyHistoricalLeagueChanges(day);
    ASSERT_EQ(NewsCount(), before + 1);
    CMessage* m = LastNews();
    EXPECT_EQ(m->category, 5);
    EXPECT_EQ(m->delivery, CMessage::kGeneral);
    // The start message is tied to the rival league through its first league slot; the folding
    // message has no league there, which is stored as -1.
    EXPECT_EQ(m->leagueSlots[0], turn.second.isEmpty() ? -1 : w.rival->id);
    EXPECT_TRUE(m->GetBody().contains(turn.second));
  }
  // Checked only after the loop, so it describes the league after its folding.
  EXPECT_FALSE(w.rival->isPlayable);
}

namespace {

TEST(HistoricalSeason, TheLeagueTakesNextSeasonsDraftRulesPlayoffsAndDeadline) {
  FixtureWorld world;
  CustomFolder custom;
  HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
  // This draft shares league and year with the entry draft and comes earlier in the list. Only the
  // isExpansionDraft flag tells them apart, so a search that ignored it would pick the wrong one.
  CDraft* expansion = world.AddDraft();
  expansion->isExpansionDraft = true;
  expansion->expansionLeagueId = w.senior->id;
  expansion->draftYear = 1981;
  CDraft* entry = world.AddDraft();
  entry->expansionLeagueId = w.senior->id;
  entry->draftYear = 1981;
  entry->rounds = 2;
  // Day and month are kept by the turn, while the year is expected to become 1980.
  entry->date = QDate(1981, 6, 20);

  // It belongs to the senior league before the turn and has to lose that link once the tournament
  // named by the new rules takes over.
  CTournament* old = world.AddTournament();
  old->leagueId = w.senior->id;
  CTournament* preRound = world.AddTournament();
  preRound->isPreRound = true;
  preRound->name = QStringLiteral("Qualifiers 1982");
  CTournament* playoffs = world.AddTournament();
  // The rules name only the playoffs; the qualification round is reached through this id. Neither
  // tournament has a league yet, so the links checked below come from the turn.
  playoffs->preRoundId = preRound->id;
  playoffs->name = QStringLiteral("Playoffs 1982");
  // The rules of 1982 stand before those of 1981 in the list, so a search by league without the
  // season would stop at the wrong ones.
  CLeagueRules* later = world.AddRules();
  later->leagueId = w.senior->id;
  later->season = 1982;
  CLeagueRules* rules = world.AddRules();
  rules->leagueId = w.senior->id;
  rules->season = 1981;
  rules->entryLevelContracts = true;
  // Entry-level contracts are switched on with a maximum of 0, and after the turn they are
  // expected to be off.
  rules->entryLevelMax = 0;
  rules->playoffsIndex = playoffs->id;
  rules->hasTradingDeadline = true;
  // The stored year is stale on purpose of the check: 26 February 1979 has to become 26 February
  // 1982, with day and month kept.
  rules->tradingDeadline = QDate(1979, 2, 26);
  // The league refers to its rules by their position in this list, so the position is kept for the
  // comparison after the turn.
  const int rulesIndex = g_RulesList.indexOf(rules);
  DayState day = DayOn(world, kTurnDay);

  ApplyHistoricalLeagueChanges(day);

  // The entry draft, not the expansion draft, becomes the league's; the clubs' picks follow it.
  EXPECT_EQ(w.senior->draftIndex, entry->id);
  EXPECT_EQ(entry->date, QDate(1980, 6, 20));
  EXPECT_FALSE(w.herons->draftPicks.isEmpty());

  EXPECT_EQ(w.senior->rulesIndex, rulesIndex);
  EXPECT_FALSE(rules->entryLevelContracts);
  EXPECT_EQ(old->leagueId, kNoIndex);
  EXPECT_EQ(playoffs->leagueId, w.senior->id);
  EXPECT_EQ(preRound->leagueId, w.senior->id);
  // The qualification round starts three days after the last regular season game, moved into 1982.
  // If that game fell on 4 April, the round would start on 7 April 1982.
  const QDate afterSeason = w.senior->GetLastRegularSeasonGameDate().addDays(3);
  const QDate preStart(1982, afterSeason.month(), afterSeason.day());
  EXPECT_EQ(preRound->startDate, preStart);
  // The playoffs wait for the qualification round to end: a start on 7 April and a duration of 5
  // days would give 12 April. Without the added duration the two would overlap.
  EXPECT_EQ(playoffs->startDate, preStart.addDays(preRound->GetDurationDays()));
  const CLeagueEvent* preEvent = FindLastLeagueEvent(18, w.senior->id);
  ASSERT_NE(preEvent, nullptr);
  EXPECT_EQ(preEvent->date, preStart);
  EXPECT_EQ(preEvent->text, preRound->name);
  const CLeagueEvent* playoffEvent = FindLastLeagueEvent(17, w.senior->id);
  ASSERT_NE(playoffEvent, nullptr);
  EXPECT_EQ(playoffEvent->date, playoffs->startDate);
  EXPECT_EQ(playoffEvent->text, playoffs->name);

  // A February deadline falls after the coming season's start, and its event with it.
  EXPECT_EQ(rules->tradingDeadline, QDate(1982, 2, 26));
  const CLeagueEvent* deadline = FindLastLeagueEvent(5, w.senior->id);
  ASSERT_NE(deadline, nullptr);
  EXPECT_EQ(deadline->date, QDate(1982, 2, 26));
  EXPECT_EQ(deadline->text, QStringLiteral("Trading Deadline"));
}

// Makes a player record for the historical file, not for the world: he is in no global list, and
// the caller has to delete him. A season of 0 leaves him without a stat line, and competition 1 is
// the ordinary case.
CPlayer* Rookie(const QString& key, int birthYear, int team, int season, int competition = 1) {
  auto* player = new CPlayer();
  player->uniqueKey = key;
  player->SetBirthDate(birthYear, 3, 1);
  player->injuryProneness = 100;
  if (season > 0) {
    auto* line = new CSkaterStatLine();
    line->season = static_cast<quint16>(season);
    line->team = static_cast<quint16>(team);
    line->league = 1;
    line->competition = static_cast<quint16>(competition);
    player->skaterSeasonLines.append(line);
  }
  return player;
}

// Returns the first player with the key, so it shows whether one exists but cannot reveal a
// duplicate; the rookie test counts for that.
CPlayer* FindByKey(const QString& key) {
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && player->uniqueKey == key) return player;
  return nullptr;
}

TEST(HistoricalSeason, RookiesJoinTheirRealClubsWithoutDrafts) {
  FixtureWorld world;
  CustomFolder custom;
  HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
  // A fixed seed makes the random draws of the step the same on each run.
  RandSeedValue(7);
  g_WorldState->HistoricalDraftRookies = false;
  g_WorldState->HistoricalDraftPool = false;
  g_WorldState->HistoricalDevelopment = 0;
  w.rival->isFullLeague = true;
  // The stat lines in the file name their club by this source number, not by its id in the world.
  // Rookies with team 7 therefore lead to the Herons, while 99 leads nowhere.
  w.herons->sourceId = 7;
  // A player marked both retired and removed leaves a slot that can be used again. The first
  // rookie has to take it, which is why the list size stays the same.
  CPlayer* freed = world.AddPlayer();
  freed->retired = true;
  freed->removed = true;
  const int freedSlot = freed->id;
  const int playersBefore = g_PlayerList.size();
  QList<CPlayer*> real;
  real << Rookie(QStringLiteral("rk-1"), 1961, 7, 1981)     // enters with the Herons
       << Rookie(QStringLiteral("rk-2"), 1961, 7, 1981, 5)  // only a playoff line
       << Rookie(QStringLiteral("hrb-1"), 1961, 7, 1981)    // already in the world
       << Rookie(QStringLiteral("rk-3"), 1981, 7, 1981)     // born too late
       << Rookie(QStringLiteral("rk-4"), 1961, 99, 1981)    // a club the world lacks
       << Rookie(QStringLiteral("rk-5"), 1961, 0, 0);       // no season line
  // He is the last in the list, the one without a season line. The year puts him in the class of
  // 1981, which only the second call below makes use of.
  real.last()->statusYear = 1981;
  ASSERT_TRUE(WriteHistoricalQuickWorld(custom.dir.path(), {}, real));
  // The records have been written to the file by now and the step reads them from there, so the
  // objects made for writing can go.
  qDeleteAll(real);
  DayState day = DayOn(world, kTurnDay);

  ApplyHistoricalDraftsOrRookies(day, *w.senior);

  CPlayer* rookie = FindByKey(QStringLiteral("rk-1"));
  ASSERT_NE(rookie, nullptr);
  EXPECT_EQ(rookie->id, freedSlot);
  EXPECT_EQ(g_PlayerList.size(), playersBefore);
  EXPECT_EQ(rookie->team, w.herons->id);
  EXPECT_EQ(rookie->franchiseTeamId, w.herons->id);
  EXPECT_EQ(rookie->rosterStatus, 3);
  EXPECT_TRUE(w.herons->franchiseRoster.contains(rookie));
  EXPECT_EQ(rookie->GetRightsTeam(w.rival->id), -2);
  // The 1981 line in the file decides which club he joins, but it describes a season still to be
  // played and so is not copied into the world.
  EXPECT_TRUE(rookie->skaterSeasonLines.isEmpty());
  EXPECT_NE(rookie->lastName, nullptr);
  EXPECT_EQ(rookie->statusYear, kTurnDay.year());
  EXPECT_EQ(rookie->injuryProneness, 90);  // aged 20: ten less
  for (const char* key : {"rk-2", "rk-3", "rk-4", "rk-5"}) EXPECT_EQ(FindByKey(QLatin1String(key)), nullptr) << key;
  // Adds up the matches, each true counting as 1, because a second record with the same key would
  // go unnoticed in a plain search.
  int known = 0;
  for (const CPlayer* player : qAsConst(g_PlayerList)) known += player && player->uniqueKey == QLatin1String("hrb-1");
  EXPECT_EQ(known, 1);

  // With the entry-season rule the player of the coming season's class enters without a club.
  g_WorldState->HistoricalDraftPool = true;
  // The second call works on the world the first one left, where rk-1 already plays. Only the
  // changed setting lets rk-5 in now.
  ApplyHistoricalDraftsOrRookies(day, *w.senior);
  CPlayer* pooled = FindByKey(QStringLiteral("rk-5"));
  ASSERT_NE(pooled, nullptr);
  EXPECT_EQ(pooled->franchiseTeamId, kNoIndex);
  EXPECT_TRUE(pooled->contracts.isEmpty());
  EXPECT_EQ(FindByKey(QStringLiteral("rk-2")), nullptr);
}

// The world the program ships replays: each season some clubs continue, fold or are founded.
TEST(HistoricalSeason, TheShippedHistoricalWorldReadsBack) {
  // The files are written to a folder of their own and read straight into local lists, so this
  // test needs no fixture world.
  QTemporaryDir dir;
  QString error;
  ASSERT_TRUE(WriteShippedHistoricalWorld(dir.path(), &error)) << qPrintable(error);
  const QString folder = HistoricalQuickFolder(dir.path());
  QList<CTeam*> teams;
  QList<CPlayer*> players;
  qint32 version = 0;
  ASSERT_TRUE(ReadRecordList(folder, RecordFiles::Teams, teams, version,
                             [](QDataStream& in, CTeam& team, qint32 v) { team.Read(in, v, nullptr); }));
  ASSERT_TRUE(ReadPlayerList(folder, RecordFiles::Players, players, version, &error)) << qPrintable(error);
  // Gives 0 for the senior league, 1 for the rival league and -1 when the club has no entry for
  // the season. A result below 0 therefore reads as "did not play that year".
  auto seasonLeague = [](const CTeam* team, int season) {
    const CTeamHistoryEntry* entry = team->GetHistoryEntry(static_cast<quint16>(season));
    return entry ? static_cast<int>(entry->seasonLeague) : -1;
  };
  int continuing = 0, folding = 0, founded = 0, rivalFolded = 0, claimClubs = 0;
  for (const CTeam* team : qAsConst(teams)) {
    // Each condition adds 1 when true. A club with an entry in league 0 for 1975 and none for
    // 1976, for example, counts as folding but not as founded.
    continuing += seasonLeague(team, 1966) == 0 && seasonLeague(team, 2014) == 0;
    folding += seasonLeague(team, 1975) >= 0 && seasonLeague(team, 1976) < 0;
    founded += seasonLeague(team, 1975) < 0 && seasonLeague(team, 1976) == 0;
    rivalFolded += seasonLeague(team, 1978) == 1 && seasonLeague(team, 1979) < 0;
    for (const char* code : {"EDM", "PHO", "CAR", "COL"})
      claimClubs += team->GetSecondAbbreviation() == QLatin1String(code) && seasonLeague(team, 1979) == 0;
  }
  EXPECT_GT(continuing, 0);
  EXPECT_GT(folding, 0);
  EXPECT_GT(founded, 0);
  // These two counts are exact because the merger depends on them: four rival clubs end after
  // 1978, and the four listed codes play in the senior league in 1979.
  EXPECT_EQ(rivalFolded, 4);
  EXPECT_EQ(claimClubs, 4);
  int withLines = 0;
  for (const CPlayer* player : qAsConst(players))
    withLines += !player->skaterSeasonLines.isEmpty() || !player->goalieSeasonLines.isEmpty();
  // A player needs at least one skater or goalie line, since his real career is read from them.
  EXPECT_EQ(withLines, players.size());
  EXPECT_GT(players.size(), 100);
  qDeleteAll(teams);
  qDeleteAll(players);
}

}  // namespace

namespace {

// Puts a club with the given code into whichever league is passed, the senior one included. The
// world creates the club, so the caller does not delete it.
CTeam* RivalClub(FixtureWorld& world, int league, const QString& code) {
  CTeam* team = world.AddTeam(league);
  team->abbreviation2 = code;
  return team;
}

// Builds a club as the historical file would hold it, with a single season in its history. It
// stays outside the world's lists, and the caller deletes it after writing.
CTeam* LoadedClub(const QString& code, int season, int league) {
  auto* team = new CTeam();
  team->abbreviation2 = code;
  auto* entry = new CTeamHistoryEntry(team->id);
  entry->season = static_cast<quint16>(season);
  entry->seasonLeague = league;
  entry->seasonName = code;
  team->history.append(entry);
  return team;
}

// The rival league folds after 1978: its clubs close and their players' rights in the senior
// league go to the clubs that claim them; a claiming club the world lacks claims nobody.
TEST(HistoricalSeason, TheRivalLeagueFoldsIntoMergerClaims) {
  FixtureWorld world;
  CustomFolder custom;
  HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
  g_WorldState->Season = 1978;
  w.rival->isFullLeague = true;
  // Plays in the senior league and receives the rights to the players of EMO. No club is added for
  // the code that claims from WNW.
  CTeam* claimer = RivalClub(world, w.senior->id, QStringLiteral("EDM"));
  CTeam* emo = RivalClub(world, w.rival->id, QStringLiteral("EMO"));
  CTeam* wnw = RivalClub(world, w.rival->id, QStringLiteral("WNW"));
  CPlayer* emoPlayer = world.AddPlayer(emo->id, emo->id);
  emoPlayer->SetBirthDate(1955, 5, 1);
  CPlayer* wnwPlayer = world.AddPlayer(wnw->id, wnw->id);
  wnwPlayer->SetBirthDate(1955, 5, 1);
  CPersonal* coach = AddAgedStaff(world, kRoleHeadCoach, 50, emo);
  // HRB, MIL and EDM have a 1979 season in league 0 and so go on. EMO and WNW are left out, which
  // is what closes them at this turn.
  const QList<CTeam*> loaded = {LoadedClub(QStringLiteral("HRB"), 1979, 0), LoadedClub(QStringLiteral("MIL"), 1979, 0),
                                LoadedClub(QStringLiteral("EDM"), 1979, 0)};
  ASSERT_TRUE(WriteHistoricalQuickWorld(custom.dir.path(), loaded, {}));
  qDeleteAll(loaded);
  DayState day = DayOn(world, QDate(1979, 6, 30));

  ApplyHistoricalLeagueChanges(day);

  EXPECT_FALSE(emo->active);
  EXPECT_FALSE(wnw->active);
  EXPECT_TRUE(claimer->active);
  EXPECT_EQ(emoPlayer->franchiseTeamId, kNoIndex);
  // The player leaves his closed club without joining the claiming one: only his rights in the
  // senior league pass to it, and franchiseTeamId stays empty.
  EXPECT_EQ(emoPlayer->GetRightsTeam(w.senior->id), claimer->id);
  EXPECT_EQ(wnwPlayer->franchiseTeamId, kNoIndex);
  EXPECT_LT(wnwPlayer->GetRightsTeam(w.senior->id), 0);  // "PHO" is not in the world
  EXPECT_EQ(coach->team, kNoIndex);
}

}  // namespace

namespace {

// The shipped world drives the turn: after 1975 one senior club folds and another is founded.
TEST(HistoricalSeason, TheShippedWorldFoldsAndFoundsClubs) {
  FixtureWorld world;
  CustomFolder custom;
  HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
  // Replaces the small historical files of the fixture, so the turn below is decided by the
  // shipped records.
  ASSERT_TRUE(WriteShippedHistoricalWorld(custom.dir.path()));
  g_WorldState->Season = 1975;
  QList<CTeam*> clubs;
  // The order matters for the checks below: the first two clubs go on in 1976 and the third folds.
  for (const char* code : {"BRK", "LKS", "GRV"}) clubs << RivalClub(world, w.senior->id, QLatin1String(code));
  DayState day = DayOn(world, QDate(1976, 6, 30));

  ApplyHistoricalLeagueChanges(day);

  EXPECT_TRUE(clubs.at(0)->active);
  EXPECT_TRUE(clubs.at(1)->active);
  EXPECT_FALSE(clubs.at(2)->active);
  CTeam* founded = FindByAbbreviation(QStringLiteral("MRS"));
  ASSERT_NE(founded, nullptr);
  EXPECT_TRUE(founded->active);
  EXPECT_EQ(founded->league, w.senior->id);
  EXPECT_EQ(StaffOf(*founded, kRoleScout), 4);
  // A rival club plays on in the rival league; the club that folded there stays out.
  const CTeam* rivalClub = FindByAbbreviation(QStringLiteral("EMO"));
  ASSERT_NE(rivalClub, nullptr);
  EXPECT_EQ(rivalClub->league, w.rival->id);
  EXPECT_EQ(FindByAbbreviation(QStringLiteral("TRN")), nullptr);
}

// A player who cannot be found in the file normally retires, so a file that fails to load must
// stop the step before it retires the whole world.
TEST(HistoricalSeason, ADamagedPlayersFileRetiresNobody) {
  FixtureWorld world;
  CustomFolder custom;
  HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
  QFile file(QDir(HistoricalQuickFolder(custom.dir.path())).filePath(QStringLiteral("players.dat")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QDataStream out(&file);
  out << qint32(40) << qint32(5000000) << qint32(3);  // far more records than the file holds
  // Closing flushes the 12 bytes to disk; the step opens the file on its own and has to see the
  // damaged content.
  file.close();
  g_WorldState->HistoricalDevelopment = 0;
  DayState day = DayOn(world, kTurnDay);
  ApplyHistoricalRealCareers(day);
  EXPECT_FALSE(w.millersSkater->retired);
  EXPECT_FALSE(w.heronsSkater->retired);
}

}  // namespace
