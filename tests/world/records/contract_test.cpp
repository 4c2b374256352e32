/*
 * Exercises contracts from their salary figures to their stored bytes. Salaries are put into year
 * slots, with -1 for an empty one, and lengths, averages and cap hits are read back; the cap hits
 * also depend on the player's team, loan and roster status and on the league rules that a
 * FixtureWorld sets up. The stream tests write a filled contract and read it back whole, cut short
 * for older versions, or with a damaged count. A contract takes its signing date from the world
 * when it is made, so the date must be set first.
 */
#include "world/records/contract.h"

#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/stream_bytes.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerfileversions.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
CContract WithMajorSalaries(const QVector<qint32>& salaries, quint16 currentYear = 0) {
  CContract c;
  for (int y = 0; y < salaries.size(); ++y) c.SetSalary(y, CContract::kMajor, salaries[y]);
  c.currentYear = currentYear;
  return c;
}
}  // namespace

TEST(Contract, NewContractIsEmpty) {
  FixtureWorld world;
  world.Sim().Date = QDate(2020, 9, 1);
  CContract c;
  EXPECT_EQ(c.GetLength(), 0);
  EXPECT_EQ(c.GetYearsRemaining(), 0);
  EXPECT_EQ(c.GetAverageSalary(false), 0);
  EXPECT_EQ(c.GetYearsRemainingText(), QStringLiteral("0 year(s)"));
  EXPECT_EQ(c.signingDate, QDate(2020, 9, 1));
  EXPECT_EQ(c.GetLeagueName(), QStringLiteral("None"));
}

TEST(Contract, SalaryFigures) {
  // With currentYear 1 the average and the remaining years start at slot 1, (1,100,000 +
  // 1,200,000) / 2 = 1,150,000, while length and total value keep the served first year: 3 and
  // 3,300,000.
  const CContract three = WithMajorSalaries({1000000, 1100000, 1200000}, 1);
  EXPECT_EQ(three.GetAverageSalary(false), 1150000);
  EXPECT_EQ(three.GetYearsRemaining(), 2);
  EXPECT_EQ(three.GetLength(), 3);
  EXPECT_EQ(three.GetTotalValue(), 3300000);
  EXPECT_EQ(three.GetYearsRemainingText(), QStringLiteral("2 year(s)"));

  CContract twoWay = WithMajorSalaries({800000, 800000});
  twoWay.SetSalary(0, CContract::kMinor, 800000);
  // A minor salary equal to the major one does not make a contract two-way; a single year that
  // pays less in the minors is enough, as the 70,000 in slot 1 shows.
  EXPECT_FALSE(twoWay.IsTwoWay());
  twoWay.SetSalary(1, CContract::kMinor, 70000);
  EXPECT_TRUE(twoWay.IsTwoWay());
  EXPECT_EQ(twoWay.GetAverageSalary(true), (800000 + 70000) / 2);

  // Front slots 1 .. n/2-1 against the same number of slots from n-2 down.
  EXPECT_TRUE(WithMajorSalaries({9000000, 8000000, 5000000, 4000000}).IsFrontLoaded());
  EXPECT_FALSE(WithMajorSalaries({5000000, 5000000, 5000000, 5000000}).IsFrontLoaded());
  // With two years the front range 1 .. 2/2-1 is empty, so even 9,000,000 against 1,000,000 does
  // not count; with four years slot 1 is held against slot 2, 8,000,000 against 5,000,000 above.
  EXPECT_FALSE(WithMajorSalaries({9000000, 1000000}).IsFrontLoaded());
  EXPECT_FALSE(WithMajorSalaries({9000000}).IsFrontLoaded());
}

TEST(Contract, YearSlotsBeyondTheTableAreIgnored) {
  CContract c = WithMajorSalaries({1000000, 1000000});
  c.yearSlots = 200;  // as a damaged file may hold
  // A count of 200 may not carry the scan past the salary table; both figures come from the two
  // filled slots.
  EXPECT_EQ(c.GetLength(), 2);
  EXPECT_EQ(c.GetYearsRemaining(), 2);
  c.MakeJuniorContract(0, 40);
  EXPECT_EQ(c.GetLength(), CContract::kYearSlots);
}

TEST(Contract, PatienceAndJuniorContract) {
  struct Case {
    quint16 patience, step, expected;
  };
  // A patience above the step falls by one less than the step, 4 by step 3 to 2 and 5 by step 2 to
  // 4; a step equal to it or larger ends at 0, so 2 with step 5 does not wrap round in the
  // unsigned field.
  for (const Case& k : {Case{1, 1, 0}, Case{4, 3, 2}, Case{5, 2, 4}, Case{2, 5, 0}, Case{0, 0, 0}}) {
    CContract c;
    c.patience = k.patience;
    EXPECT_EQ(c.ReducePatience(k.step), k.expected) << k.patience << " step " << k.step;
    EXPECT_EQ(c.patience, k.expected);
  }

  FixtureWorld world;
  world.Sim().Date = QDate(2015, 7, 1);
  CContract junior;
  // No team 7 exists here: the id is stored as given. The three years get 1000 at both levels, and
  // slot 3 stays empty at -1.
  junior.MakeJuniorContract(7, 3);
  EXPECT_EQ(junior.type, CContract::kJunior);
  EXPECT_EQ(junior.teamId, 7);
  EXPECT_EQ(junior.signingDate, QDate(2015, 7, 1));
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(junior.GetSalary(y, CContract::kMajor), 1000);
    EXPECT_EQ(junior.GetSalary(y, CContract::kMinor), 1000);
  }
  EXPECT_EQ(junior.GetSalary(3, CContract::kMajor), -1);
}

// A contract team with a farm team in a minor league and an unrelated team elsewhere.
class CapHitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CLeagueRules* rules = world.AddRules();
    rules->minimumSalary = 500000;
    rules->minorsCapAllowance = 375000;
    CLeagueRules* minorRules = world.AddRules();
    minorRules->minimumSalary = 40000;
    world.AddLeague(QStringLiteral("Top"))->rulesIndex = 0;
    world.AddLeague(QStringLiteral("Minor"))->rulesIndex = 1;
    contractTeam = world.AddTeam(0);
    farmTeam = world.AddTeam(1);
    otherTeam = world.AddTeam(1);
    // Slot 3 instead of 0 makes the search for a parent look past the first entry; the farm team
    // belongs to the contract team's organisation through this link alone.
    farmTeam->parentTeams[3] = contractTeam->id;
  }

  FixtureWorld world;
  CTeam* contractTeam = nullptr;
  CTeam* farmTeam = nullptr;
  CTeam* otherTeam = nullptr;
};

TEST_F(CapHitTest, Cases) {
  enum Where { kWithTeam, kOnFarm, kLoanedAway, kNoTeam };
  struct Case {
    const char* name;
    Where where;
    qint32 rosterStatus;
    QVector<qint32> salaries;
    qint32 fixed;
    bool current;
    double expected;
  };
  // Burying on the farm takes 500,000 + 375,000 off: 1,500,000 leaves 625,000, and 800,000 leaves
  // 0 rather than a negative hit. A fixed cap hit replaces the salary average before that step, so
  // 1,500,000 fixed also gives 625,000 although the salary is 1,000,000. Roster status 3 brings
  // the hit to 0, with a fixed hit or for next season too, and a loan away counts the 40,000
  // minimum of the loan club's league.
  const Case cases[] = {
      {"average of all years", kWithTeam, 0, {1000000, 2000000, 3000000}, 0, true, 2000000},
      {"buried on the farm", kOnFarm, 0, {1500000, 1500000}, 0, true, 625000},
      {"cheap enough to bury", kOnFarm, 0, {800000}, 0, true, 0},
      {"rights only", kWithTeam, 3, {1500000}, 0, true, 0},
      {"no team", kNoTeam, 0, {1000000, 2000000}, 0, true, 1500000},
      {"fixed cap hit", kWithTeam, 0, {1000000}, 1200000, true, 1200000},
      {"fixed cap hit buried", kOnFarm, 0, {1000000}, 1500000, true, 625000},
      {"fixed cap hit, rights only", kWithTeam, 3, {1000000}, 1200000, true, 0},
      {"loaned away from his franchise", kLoanedAway, 2, {2000000, 2000000}, 0, true, 40000},
      {"next season counts the minimum", kWithTeam, 0, {2000000}, 0, false, 500000},
      {"next season, rights only", kWithTeam, 3, {2000000}, 0, false, 0},
      {"no years left", kWithTeam, 0, {}, 0, true, 0},
  };
  for (const Case& k : cases) {
    CPlayer player;
    player.rosterStatus = k.rosterStatus;
    player.franchiseTeamId = contractTeam->id;
    player.team = k.where == kOnFarm ? farmTeam->id : k.where == kNoTeam ? kNoIndex : contractTeam->id;
    if (k.where == kLoanedAway) player.loanTeam = otherTeam->id;
    CContract c = WithMajorSalaries(k.salaries);
    c.teamId = contractTeam->id;
    c.fixedCapHit = k.fixed;
    EXPECT_DOUBLE_EQ(c.GetCapHit(&player, k.current, true), k.expected) << k.name;
  }
}

TEST_F(CapHitTest, NoContractTeamCountsTheSalaries) {
  CPlayer player;
  CContract c = WithMajorSalaries({1000000, 1000001});
  // No team has id 99, so there are no league rules to apply and the plain average counts; without
  // a player the hit is 0.
  c.teamId = 99;
  EXPECT_DOUBLE_EQ(c.GetCapHit(&player, true, false), 1000001);  // 1000000.5 rounds half up
  EXPECT_DOUBLE_EQ(c.GetCapHit(nullptr, true, false), 0);
}

TEST_F(CapHitTest, AverageSkipsGapsAndSlotsPastTheContractsYears) {
  CPlayer player;
  player.team = contractTeam->id;
  player.franchiseTeamId = contractTeam->id;
  CContract c = WithMajorSalaries({1000000, -1, 2000000, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 6000000});
  c.teamId = contractTeam->id;
  // Slot 13 holds 6,000,000: with the whole table in range the hit is (1 + 2 + 6) / 3 = 3 million,
  // with 13 slots (1 + 2) / 2 = 1.5 million, and with 2 slots the gap at slot 1 leaves 1 million.
  // The 200 is cut back to the table and gives the first result again.
  const struct {
    quint16 yearSlots;
    double expected;
  } cases[] = {{CContract::kYearSlots, 3000000}, {13, 1500000}, {2, 1000000}, {200, 3000000}};
  for (const auto& k : cases) {
    c.yearSlots = k.yearSlots;
    EXPECT_DOUBLE_EQ(c.GetCapHit(&player, true, false), k.expected) << k.yearSlots;
  }
}

TEST(Contract, TypeDescription) {
  FixtureWorld world;
  CLeague* top = world.AddLeague(QStringLiteral("Top"));
  top->abbreviation = QStringLiteral("NPL");
  top->prestige = 1.0;
  CLeague* minor = world.AddLeague(QStringLiteral("Minor"));
  minor->abbreviation = QStringLiteral("FDL");
  minor->prestige = 0.5;
  CLeague* second = world.AddLeague(QStringLiteral("Second"));
  second->abbreviation = QStringLiteral("CLX");
  second->prestige = 0.6;
  CTeam* club = world.AddTeam(0);
  CTeam* farm = world.AddTeam(1);
  CTeam* farm2 = world.AddTeam(2);
  farm->parentTeams[0] = club->id;
  farm2->parentTeams[1] = club->id;

  CContract c = WithMajorSalaries({900000});
  EXPECT_EQ(c.GetTypeDescription(), QStringLiteral("Standard"));  // no team
  c.teamId = club->id;
  EXPECT_EQ(c.GetTypeDescription(), QStringLiteral("Standard (NPL)"));
  c.SetSalary(0, CContract::kMinor, 70000);
  c.type = CContract::kEntryLevel;
  // With a minor salary and the entry-level type set, the club's own league is followed by those
  // of its farm teams, whichever parentTeams slot names the club. FDL stands before CLX although
  // its prestige of 0.5 is below 0.6, so this list is not ordered by prestige.
  EXPECT_EQ(c.GetTypeDescription(), QStringLiteral("Entry Level (NPL/FDL/CLX)"));

  // A development farm team lists its parent's league and the fitting sister farm leagues, by prestige.
  for (CTeam* team : qAsConst(g_TeamList)) team->developmentBonus = team->id != 0;
  c.teamId = farm->id;
  c.type = CContract::kJunior;
  EXPECT_EQ(c.GetTypeDescription(), QStringLiteral("Junior (FDL/NPL/CLX)"));
  c.type = 3;
  EXPECT_EQ(c.GetTypeDescription(), QStringLiteral(" (FDL/NPL/CLX)"));
}

TEST(Contract, NoTradeListDrawsByMarket) {
  FixtureWorld world;
  world.AddLeague(QStringLiteral("One"));
  world.AddLeague(QStringLiteral("Two"));
  CTeam* own = world.AddTeam(0);
  CTeam* disliked = world.AddTeam(0);
  CTeam* favourite = world.AddTeam(0);
  CTeam* hot = world.AddTeam(0);  // threshold 0.7 + 0.1
  hot->market = 5;
  hot->fans = 4;
  CTeam* cold = world.AddTeam(0);  // threshold 0.35 - 0.15
  cold->fans = 0;
  world.AddTeam(1);                  // another league
  world.AddTeam(0)->active = false;  // inactive
  CPerson person;
  person.dislikedTeam = disliked->id;
  person.favouriteTeam2 = favourite->id;
  CContract c;
  c.teamId = own->id;

  for (quint32 seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
    RandSeedValue(seed);
    // Drawn in team order, hot before cold, because BuildTeamClauseList must use one draw for each
    // of these two and none for the contract's own, the disliked, the favourite, the inactive or
    // the other-league team; an extra draw would shift the sequence. A draw of 0.5 lists cold
    // (above 0.2) but not hot (below 0.8).
    const double hotDraw = RandUnit(), coldDraw = RandUnit();
    QList<qint32> expected{disliked->id};
    if (hotDraw > 0.8) expected << hot->id;
    if (coldDraw > 0.2) expected << cold->id;
    RandSeedValue(seed);
    c.BuildTeamClauseList(person);
    EXPECT_EQ(c.noTradeTeams, expected) << seed;
    EXPECT_TRUE(c.IsTeamInClauseList(disliked->id));
    EXPECT_FALSE(c.IsTeamInClauseList(favourite->id));
  }

  // An unknown contract team still clears the list left by the last seed.
  c.teamId = 42;
  c.BuildTeamClauseList(person);
  EXPECT_TRUE(c.noTradeTeams.isEmpty());
}

namespace {
// Where a reader of an older version falls back to defaults, the values here differ from them,
// such as originTeamId 9 against -1, active false against true and draftPosition 5 against 2, so a
// field left unread shows.
CContract FullContract() {
  CContract c;
  c.index = 2;
  c.teamId = 5;
  c.status = CContract::kOpenOffer;
  c.type = CContract::kEntryLevel;
  c.terminationClauseLeague = 1;
  c.signingDate = QDate(2016, 7, 2);
  c.statusDate = QDate(2017, 6, 30);
  for (int y = 0; y < 3; ++y) {
    c.SetSalary(y, CContract::kMajor, 900000 + y);
    c.SetSalary(y, CContract::kMinor, 70000 + y);
  }
  c.currentYear = 1;
  c.daysToAnswer = 3;
  c.patience = 4;
  c.preferredOffer = true;
  c.salaryDemand = 1250000;
  c.lengthDemand = 3;
  c.answerPending = true;
  c.agreed = false;
  c.responseLevel = 12;
  c.minorSalaryOk = false;
  c.twoWayOffered = true;
  c.roleDemand = 6;
  c.ntcOffered = c.nmcDemand = true;
  c.fixedCapHit = 950000;
  c.noTradeTeams = {3, 8};
  c.offerFlagA = true;
  c.clauseTeamId = 4;
  c.clauseAgeLimit = 22;
  c.lastAskedAverage = 910000;
  c.answerAccepted = true;
  c.offerFlagB = true;
  c.bridgeDemand = true;
  c.roleOffered = 7;
  c.supplementaryRoleOffered = 2;
  c.supplementaryRoleDemand = 3;
  c.offerFlagC = true;
  c.minorOption = true;
  c.oneWayOnly = true;
  c.originLeagueCode = 7;
  c.originTeamId = 9;
  c.submitted = true;
  c.accepted = true;
  c.extension = true;
  c.active = false;
  c.draftPosition = 5;
  return c;
}
}  // namespace

TEST(Contract, StreamRoundTripIsByteIdentical) {
  const QByteArray first = WriteBytes(FullContract());
  CContract read;
  ASSERT_TRUE(ReadBytes(read, first, PlayerFileVersion::kCurrent));
  EXPECT_EQ(WriteBytes(read), first);
  EXPECT_EQ(read.noTradeTeams, (QList<qint32>{3, 8}));
  EXPECT_EQ(read.signingDate, QDate(2016, 7, 2));
  EXPECT_EQ(read.GetSalary(2, CContract::kMinor), 70002);

  // A default contract (null dates) survives as well.
  CContract empty, emptyRead;
  const QByteArray blank = WriteBytes(empty);
  ASSERT_TRUE(ReadBytes(emptyRead, blank, PlayerFileVersion::kCurrent));
  EXPECT_EQ(WriteBytes(emptyRead), blank);
}

TEST(Contract, OldVersionsKeepDefaults) {
  // The newest items sit at the end: offerFlagB (1), bridgeDemand (1), three roles (6), offerFlagC (1),
  // the offer terms (14).
  using namespace PlayerFileVersion;
  // In the order minorOption, oneWayOnly, originLeagueCode, originTeamId, submitted, accepted,
  // extension, active, draftPosition; a further item at the end of the record changes the cuts
  // below.
  constexpr int kOfferTermBytes = 1 + 1 + 2 + 4 + 1 + 1 + 1 + 1 + 2;
  struct Case {
    qint32 version;
    int droppedBytes;
    bool flagB, bridge, roles, flagC, terms;
  };
  const QByteArray full = WriteBytes(FullContract());
  const int t = kOfferTermBytes;
  // Each case cuts the current bytes back to what that version holds: 27 has offerFlagB but not
  // the 1 + 6 + 1 + 14 = 22 bytes after it. Reading one item too many would run into the end of
  // the bytes.
  for (const Case& k :
       {Case{11, 9 + t, false, false, false, false, false}, Case{27, 8 + t, true, false, false, false, false},
        Case{30, 7 + t, true, true, false, false, false}, Case{40, 1 + t, true, true, true, false, false},
        Case{kWithContractOfferFlagC, t, true, true, true, true, false},
        Case{kWithOfferTerms, 0, true, true, true, true, true}}) {
    CContract c;
    ASSERT_TRUE(ReadBytes(c, full.left(full.size() - k.droppedBytes), k.version)) << k.version;
    EXPECT_EQ(c.offerFlagB, k.flagB) << k.version;
    EXPECT_EQ(c.bridgeDemand, k.bridge) << k.version;
    EXPECT_EQ(c.roleOffered, k.roles ? 7 : 0) << k.version;
    EXPECT_EQ(c.supplementaryRoleDemand, k.roles ? 3 : 0) << k.version;
    EXPECT_EQ(c.offerFlagC, k.flagC) << k.version;
    EXPECT_TRUE(c.answerAccepted) << k.version;
    // The offer terms: as written, or the defaults of a new contract.
    const CContract fresh;
    // One arm is a temporary, so the conditional makes a const copy, which this reference keeps
    // alive to the end of the loop body.
    const CContract& terms = k.terms ? FullContract() : fresh;
    EXPECT_EQ(c.minorOption, terms.minorOption) << k.version;
    EXPECT_EQ(c.oneWayOnly, terms.oneWayOnly) << k.version;
    EXPECT_EQ(c.originLeagueCode, terms.originLeagueCode) << k.version;
    EXPECT_EQ(c.originTeamId, terms.originTeamId) << k.version;
    EXPECT_EQ(c.submitted, terms.submitted) << k.version;
    EXPECT_EQ(c.accepted, terms.accepted) << k.version;
    EXPECT_EQ(c.extension, terms.extension) << k.version;
    EXPECT_EQ(c.active, terms.active) << k.version;
    EXPECT_EQ(c.draftPosition, terms.draftPosition) << k.version;
  }
  const CContract fresh;
  EXPECT_EQ(fresh.originTeamId, -1);
  EXPECT_TRUE(fresh.active);
  EXPECT_EQ(fresh.draftPosition, 2);
}

TEST(Contract, DamagedSalaryCountIsRefused) {
  // Item 8 (the salary count) follows index, team, status, type, league, three date ints and the
  // stream date (8 bytes).
  const int countOffset = 4 + 4 + 2 + 2 + 4 + 12 + 8;
  for (qint32 count : {29, -1, 100000}) {
    QByteArray bytes = WriteBytes(FullContract());
    // ReadWrite allows four bytes at offset 36 to be overwritten in place; the record keeps its
    // length, so the count is the sole damage.
    QDataStream patch(&bytes, QIODevice::ReadWrite);
    patch.device()->seek(countOffset);
    patch << count;
    CContract c;
    QDataStream in(bytes);
    c.Read(in, 41);
    EXPECT_EQ(in.status(), QDataStream::ReadCorruptData) << count;
  }
}

TEST(Contract, UnknownNoTradeTeamsAreSkipped) {
  CContract c = FullContract();
  c.noTradeTeams = {-1, 2, 9};
  const QByteArray bytes = WriteBytes(c);
  FixtureWorld world;
  CContract beforeTeams;
  ASSERT_TRUE(ReadBytes(beforeTeams, bytes, PlayerFileVersion::kCurrent));
  EXPECT_EQ(beforeTeams.noTradeTeams, (QList<qint32>{2, 9}));  // the team list is not loaded yet

  // Four teams give ids 0 to 3, so 9 goes and 2 stays; with an empty team list just the negative
  // id was dropped.
  for (int i = 0; i < 4; ++i) world.AddTeam(kNoIndex);
  CContract withTeams;
  ASSERT_TRUE(ReadBytes(withTeams, bytes, PlayerFileVersion::kCurrent));
  EXPECT_EQ(withTeams.noTradeTeams, (QList<qint32>{2}));
}
