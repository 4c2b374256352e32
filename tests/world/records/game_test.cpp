/*
 * Checks the game record by itself first, then the attendance and revenue calculation built on it.
 * The plain tests fill a CGame by hand and look at its texts, its counts and the bytes it saves.
 * The AttendanceTest cases share a small world set up in SetUp, change a few inputs of the team,
 * league, rules or arena, and compare CalcAttendance with the same formula written out in the
 * test. Random steps are made predictable by seeding the shared generator twice with one seed, so
 * the expected values depend on the order in which the calculation takes its draws.
 */
#include "world/records/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/stream_bytes.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {
CGameEvent Event(quint16 kind, quint16 team, quint16 period = 1, quint16 overtime = 0) {
  CGameEvent e;
  e.kind = kind;
  e.team = team;
  e.period = period;
  e.overtime = overtime;
  return e;
}
}  // namespace

TEST(Game, TypeTexts) {
  struct Case {
    quint16 type;
    const char* name;
    const char* abbreviation;
  };
  for (const Case& k :
       {Case{0, "Regular Season", "RS"}, Case{1, "Pre-Season", "PS"}, Case{2, "", ""}, Case{3, "Playoffs", "PO"},
        Case{4, "All Star Game", "AG"}, Case{5, "Relegation", "RE"}, Case{6, "", ""}}) {
    CGame game;
    game.type = k.type;
    EXPECT_EQ(game.GetTypeName(), QString::fromLatin1(k.name));
    EXPECT_EQ(game.GetTypeAbbreviation(), QString::fromLatin1(k.abbreviation));
  }
}

TEST(Game, CountsShotsAndPeriodEntries) {
  CGame game;
  game.homeTeam = 4;
  game.awayTeam = 9;
  // Events are matched by team number. Team 7 plays on neither side, so its shot must not end up
  // in the away count.
  for (const CGameEvent& e : {Event(1, 4), Event(2, 4), Event(3, 4), Event(2, 9), Event(1, 7)}) game.AddEvent(e);
  EXPECT_EQ(game.CountShotsOnGoal(true), 2);  // a saved shot and a goal; kind 3 is no shot on goal
  EXPECT_EQ(game.CountShotsOnGoal(false), 1);

  // A row of this table is 10 values wide, and its first value gives the side: 0 for home, 1 for
  // away. The rows start at 0, 10 and 20, so home has 2 entries and away has 1. The filler 7
  // matches neither side, so reading a wrong column changes the counts.
  game.statsTable3.values = QVector<qint32>(30, 7);
  game.statsTable3.values[0] = 0;
  game.statsTable3.values[10] = 1;
  game.statsTable3.values[20] = 0;
  game.statsTable3.entries = 3;
  EXPECT_EQ(game.CountPeriodEntries(true), 2);
  EXPECT_EQ(game.CountPeriodEntries(false), 1);
  game.statsTable3.entries = 9;  // claims more entries than the table holds
  EXPECT_EQ(game.CountPeriodEntries(true), 2);
}

TEST(Game, StreamRoundTripIsByteIdentical) {
  FixtureWorld world;
  CPlayer* first = world.AddPlayer(kNoIndex);
  CPlayer* second = world.AddPlayer(kNoIndex);

  CGame game;
  game.id = 17;
  game.date = QDate(2015, 1, 3);
  game.league = 2;
  game.tournament = 1;
  game.played = true;
  game.gameValue = 3;
  game.homeGoals = 4;
  game.awayGoals = 3;
  game.attendance = 17250;
  game.ticketRevenue = 1;
  game.concessionsRevenue = 2;
  game.luxuryBoxesRevenue = 3;
  game.merchandisingRevenue = 4;
  game.homeTeam = 5;
  game.awayTeam = 6;
  game.type = CGame::kPlayoffs;
  game.stars[0] = 11;
  game.stars[2] = 13;
  game.statsTable1.values = {1, 2, 3};
  game.statsTable1.entries = 1;
  game.statsTable3.values = QVector<qint32>(20, -4);
  game.statsTable3.entries = 2;
  game.textLines = QStringList{QStringLiteral("First line"), QStringLiteral("Zweite Zeile \u00e4")};
  game.gameIndex3 = 8;
  CGameEvent overtimeGoal = Event(2, 5, 4, 1);
  overtimeGoal.time = 311;
  overtimeGoal.person1 = 1;
  overtimeGoal.person4 = 44;
  overtimeGoal.extra2 = 9;
  game.AddEvent(Event(1, 6));
  game.AddEvent(overtimeGoal);
  // The player added second comes first, so the list read back must keep the saved order and not
  // the order of the player list.
  game.dressedPlayers = {second, first};
  game.arena = 3;
  game.gameIndex2 = 12;
  game.ticketPrice = 54.25;

  const QByteArray bytes = WriteBytes(game);
  game.highlights = {game.events[1]};
  EXPECT_EQ(WriteBytes(game), bytes) << "the highlight list is not saved";
  CGame read;
  // The target already holds an event and a highlight that points to it. Reading replaces the
  // events, so a highlight kept from before would dangle.
  read.AddEvent(Event(1, 6));
  read.highlights = {read.events[0]};
  ASSERT_TRUE(ReadBytes(read, bytes));
  EXPECT_TRUE(read.highlights.isEmpty()) << "the events it pointed into are gone";
  EXPECT_EQ(WriteBytes(read), bytes);
  ASSERT_EQ(read.events.size(), 2);
  EXPECT_EQ(read.events[1]->period, 4);
  EXPECT_EQ(read.events[1]->overtime, 1);  // the second overtime
  EXPECT_EQ(read.events[1]->person4, 44);
  EXPECT_EQ(read.dressedPlayers, (QList<CPlayer*>{second, first}));
  EXPECT_TRUE(read.HasPlayer(first));
  EXPECT_EQ(read.date, QDate(2015, 1, 3));

  CGame empty, emptyRead;
  ASSERT_TRUE(ReadBytes(emptyRead, WriteBytes(empty)));
  EXPECT_EQ(WriteBytes(emptyRead), WriteBytes(empty));
}

TEST(Game, UnknownDressedPlayersAreSkipped) {
  FixtureWorld world;
  CPlayer* known = world.AddPlayer(kNoIndex);
  // This player is a local object outside the world's player list, so id 99 finds no record on
  // reading. It stands before the known player to show that a skipped entry does not end the list.
  CPlayer stranger;
  stranger.id = 99;
  CGame game;
  game.dressedPlayers = {&stranger, known};
  CGame read;
  ASSERT_TRUE(ReadBytes(read, WriteBytes(game)));
  EXPECT_EQ(read.dressedPlayers, QList<CPlayer*>{known});
}

// A home team in a league with an arena, and a visiting team.
class AttendanceTest : public ::testing::Test {
 protected:
  static constexpr qint32 kCapacity = 20000;

  // With market 2 the estimate is 3 / 3.5 * 20000, about 17142. The reference attendance of 15000
  // lets 10050 to 19950 through, so the bounds stay out of play until a test moves them.
  void SetUp() override {
    rules = world.AddRules();
    rules->regularSeasonGames = 82;
    league = world.AddLeague(QStringLiteral("League"));
    home = world.AddTeam(0);
    away = world.AddTeam(0);
    arena = world.AddArena(kCapacity);
    home->arena = arena->id;
    home->market = 2;
    home->averageAttendance = 15000;
    game.homeTeam = static_cast<quint16>(home->id);
    game.awayTeam = static_cast<quint16>(away->id);
    world.Sim().Date = kTuesday;
  }

  // The attendance before the random step: market and capacity, day of the week.
  double Baseline(double dayFactor) const { return ((home->market + 1) / 3.5) * kCapacity * dayFactor; }

  // Runs the calculation with `seed` and gives the first draw it used.
  double Calc(quint32 seed) {
    // The second seeding rewinds the generator, so CalcAttendance begins with the very draw taken
    // here. Without it the calculation would use the next draw and the expected values would be
    // off.
    RandSeedValue(seed);
    const double draw = RandUnit();
    RandSeedValue(seed);
    game.CalcAttendance();
    return draw;
  }

  const QDate kTuesday{2014, 10, 14};
  const QDate kSaturday{2014, 10, 11};
  // Declared ahead of the game and the raw pointers, so the world is destroyed after them.
  FixtureWorld world;
  CLeagueRules* rules = nullptr;
  CLeague* league = nullptr;
  CTeam* home = nullptr;
  CTeam* away = nullptr;
  CArena* arena = nullptr;
  CGame game;
};

TEST_F(AttendanceTest, DayOfWeekAndGameType) {
  ASSERT_EQ(kTuesday.dayOfWeek(), Qt::Tuesday);
  ASSERT_EQ(kSaturday.dayOfWeek(), Qt::Saturday);
  struct Case {
    QDate date;
    quint16 type;
    double dayFactor, typeFactor;
  };
  for (const Case& k :
       {Case{kTuesday, CGame::kRegularSeason, 0.972, 1.0}, Case{kSaturday, CGame::kRegularSeason, 1.033, 1.0},
        Case{QDate(2014, 10, 12), CGame::kRegularSeason, 0.99, 1.0}, Case{kTuesday, CGame::kPreSeason, 0.972, 0.75},
        Case{kTuesday, CGame::kPlayoffs, 0.972, 1.25}}) {
    world.Sim().Date = k.date;
    game.type = k.type;
    const double draw = Calc(3);
    double expected = Baseline(k.dayFactor);
    // The random step adds 1 plus up to a tenth of the seats. The type factor follows it and the
    // cap comes last: a Tuesday playoff game has at least 16663 * 1.25 = 20828 visitors, so that
    // case ends at 20000 whatever the draw.
    expected += 1.0 + draw * (kCapacity / 10);
    expected = std::min(expected * k.typeFactor, static_cast<double>(kCapacity));
    EXPECT_EQ(game.attendance, static_cast<qint32>(expected)) << qPrintable(k.date.toString()) << " type " << k.type;
  }
}

TEST_F(AttendanceTest, BoundsAndSellOut) {
  // The reference attendance bounds the estimate to 67 % .. 133 % of it.
  home->averageAttendance = 5000;
  double draw = Calc(5);
  // The bound applies before the day factor: 17142 is cut to 1.33 * 5000 = 6650, then 6650 * 0.972
  // = 6463.8 plus the random step. The second case works the other way and raises 17142 to 0.67 *
  // 26000 = 17420.
  EXPECT_EQ(game.attendance, static_cast<qint32>(1.33 * 5000 * 0.972 + 1.0 + draw * 2000));
  home->averageAttendance = 26000;
  draw = Calc(5);
  EXPECT_EQ(game.attendance, static_cast<qint32>(0.67 * 26000 * 0.972 + 1.0 + draw * 2000));

  // A big market with cheap tickets sells out.
  home->averageAttendance = 30000;
  home->market = 5;
  home->fans = 4;
  league->averageTicketPrice = 60.0;
  home->ticketPrice = 20.0;
  Calc(5);
  EXPECT_EQ(game.attendance, kCapacity);
  EXPECT_EQ(game.ticketPrice, 20.0);
  EXPECT_EQ(game.ticketRevenue, kCapacity * 20);
}

TEST_F(AttendanceTest, NoKeptSeasonResultsAddNothing) {
  quint16 counts[7] = {};
  // The game date lies in 2014, so the season looked up for the form step is 2013, and this team
  // has no entry for it.
  ASSERT_FALSE(home->GetSeasonResults(2013, counts));
  double draw = Calc(8);
  EXPECT_EQ(game.attendance, static_cast<qint32>(Baseline(0.972) + 1.0 + draw * 2000));

  // A rule set without regular-season games skips the step instead of dividing by zero.
  rules->regularSeasonGames = 0;
  draw = Calc(8);
  EXPECT_EQ(game.attendance, static_cast<qint32>(Baseline(0.972) + 1.0 + draw * 2000));
}

// Last season's results (W, L, T, OTW, OTL, SOW, SOL) project this season's wins: 56 of 82
// then, 10 of 15 so far.
TEST_F(AttendanceTest, LastSeasonsFormCarriesOver) {
  auto* entry = new CTeamHistoryEntry(home->id);
  entry->season = 2013;
  const quint16 results[7] = {50, 20, 0, 4, 4, 2, 2};
  // The seven results go into slots 1 to 7; slot 0 is not one of them.
  for (int i = 0; i < 7; ++i) entry->seasonCounters[1 + i] = results[i];
  home->history << entry;
  home->seasonLine.Counter(kStatWins) = 10;
  home->seasonLine.Counter(kStatLosses) = 5;
  const double draw = Calc(8);
  // Last season's rate projects 45.76 wins for the 67 games left. With the 10 so far that makes
  // 55.76, or 14.76 above half of 82, and at 60 visitors per win it adds about 885. The day factor
  // does not touch this part.
  const double form = 60.0 * (82.0 * (10 + (56.0 / 82) * (82 - 15)) / 82 - 41.0);
  EXPECT_EQ(game.attendance, static_cast<qint32>(Baseline(0.972) + form + (1.0 + draw * 2000)));
}

TEST_F(AttendanceTest, Revenues) {
  home->ticketPrice = 45.5;
  arena->luxuryBoxes = 20;
  arena->SetQuality(2);  // quality factor 1.05
  RandSeedValue(21);
  // The draws are used in this order: attendance, concessions, merchandising, luxury boxes. An
  // extra draw in between would shift all later ones.
  const double draws[4] = {RandUnit(), RandUnit(), RandUnit(), RandUnit()};
  RandSeedValue(21);
  game.CalcAttendance();
  const qint32 att = game.attendance;
  // In this setup each unit of ticket price takes away 30 visitors before the day factor, 1365 at
  // a price of 45.5.
  EXPECT_EQ(att, static_cast<qint32>((((2 + 1) / 3.5) * kCapacity - 30 * 45.5) * 0.972 + 1.0 + draws[0] * 2000));
  EXPECT_EQ(game.ticketRevenue, static_cast<qint32>(att * 45.5));
  EXPECT_EQ(game.concessionsRevenue, static_cast<qint32>(4.0 * att + draws[1] * 1500));
  EXPECT_EQ(game.merchandisingRevenue, static_cast<qint32>(1.6 * att + draws[2] * 900));
  // Both parts are cut to whole numbers first, and the division comes last. With a draw of 0.5 and
  // 16000 visitors this gives (50 + 1050) * 20 * 16000 / 20000 = 17600.
  const qint64 perBox = static_cast<qint64>(100 * draws[3]) + static_cast<qint64>(1000 * 1.05);
  EXPECT_EQ(game.luxuryBoxesRevenue, perBox * 20 * att / kCapacity);

  arena->luxuryBoxes = 0;
  game.CalcAttendance();
  EXPECT_EQ(game.luxuryBoxesRevenue, 0);
}

TEST_F(AttendanceTest, ExtremeTicketPricesKeepTheRevenueInRange) {
  // The game stores the price after limiting it to 0 .. 10000, and NaN becomes 0. Revenue has to
  // follow the stored price, not the team's.
  const struct {
    double price;
    double kept;
  } cases[] = {{1e12, 10000.0}, {-50.0, 0.0}, {std::nan(""), 0.0}, {45.5, 45.5}};
  for (const auto& c : cases) {
    home->ticketPrice = c.price;
    Calc(5);
    EXPECT_EQ(game.ticketPrice, c.kept) << c.price;
    EXPECT_GE(game.attendance, 0) << c.price;
    EXPECT_EQ(game.ticketRevenue, static_cast<qint32>(game.attendance * c.kept)) << c.price;
  }
  // A crowd that pays more than an i32 holds.
  arena->capacity = 1000000;
  home->averageAttendance = 900000;
  home->ticketPrice = 10000.0;
  Calc(5);
  // Makes sure the case really overflows: at 10000 a ticket, 214749 visitors are enough. The
  // revenue must then stop at the highest 32-bit value instead of wrapping.
  ASSERT_GT(static_cast<double>(game.attendance) * 10000.0, 2147483647.0);
  EXPECT_EQ(game.ticketRevenue, 2147483647);
}

TEST_F(AttendanceTest, MissingArena) {
  // Without an own arena the home team plays in the world's first arena.
  CArena* big = world.AddArena(50000);
  home->arena = kNoIndex;
  home->averageAttendance = 40000;
  // Puts the 50000-seat arena first, so a crowd above 20000 proves which arena was taken.
  std::swap(g_ArenaList[0], g_ArenaList[1]);
  Calc(2);
  EXPECT_GT(game.attendance, kCapacity);
  EXPECT_LE(game.attendance, big->capacity);

  struct Case {
    const char* name;
    qint32 gameArena, homeArena, capacity;
  };
  // Only kNoIndex falls through to the next choice, from game to home team to first arena. An
  // index that is set but unknown gives an empty game, even when the home team's own arena would
  // do.
  for (const Case& k : {Case{"game arena unknown", 7, 0, kCapacity}, Case{"home arena unknown", kNoIndex, 7, kCapacity},
                        Case{"no seats", kNoIndex, 0, 0}}) {
    game.arena = k.gameArena;
    home->arena = k.homeArena;
    g_ArenaList[0]->capacity = k.capacity;
    // The fives show that the calculation writes zeros and does not just return early with old
    // values in place.
    game.attendance = game.ticketRevenue = game.concessionsRevenue = 5;
    game.merchandisingRevenue = game.luxuryBoxesRevenue = 5;
    game.CalcAttendance();
    EXPECT_EQ(game.attendance, 0) << k.name;
    EXPECT_EQ(game.ticketRevenue + game.concessionsRevenue + game.merchandisingRevenue + game.luxuryBoxesRevenue, 0)
        << k.name;
  }

  // Leaves arena and big dangling, so nothing after this may use them. The list is cleared at once
  // because it still holds the deleted pointers.
  qDeleteAll(g_ArenaList);
  g_ArenaList.clear();
  home->arena = kNoIndex;
  game.arena = kNoIndex;
  game.CalcAttendance();
  EXPECT_EQ(game.attendance, 0);
}
