/*
 * Checks the stages that turn an imported master database into a playable world for a season
 * start, here 2015. Fixtures build a small world of leagues, clubs and nations; a test then bends
 * a few records, calls one or more stages with a ModernWorldRun and reads the same records back.
 * The stages work on the global lists that the fixture world fills, so a test sees their effect
 * through the pointers it already holds. The tests of stored fields write the lists out, empty
 * them and read them in again, which makes pointers taken before that step useless. The last test
 * runs the stages in sequence over the shipped data and checks every player.
 */
#include "world/masterdb/modernworld.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include "fixtures/modernworld_world.h"
#include "support/random_control.h"
#include "support/test_paths.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/masterdb/masterformat.h"
#include "world/masterdb/masterimport.h"
#include "world/masterdb/mastersetup.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

using namespace modernworld;

// Builds the leagues afresh for each test, so a test may overwrite clubs, rules and dates without
// undoing it. The accessors give the clubs and the league of the standard part; the other leagues
// are reached through `w`.
class ModernWorldTest : public ::testing::Test {
 protected:
  void SetUp() override { w = BuildModernLeagues(world); }
  // The first inner braces are the start: its second value marks a historical start and its third
  // is the season's first year. The empty second pair leaves the progress callbacks unset, so the
  // stages have to run without them.
  ModernWorldRun Run(bool historical = false) const { return {{false, historical, 2015}, {}}; }
  CTeam* NorthA() const { return w.standard.leagues.northA; }
  CTeam* NorthB() const { return w.standard.leagues.northB; }
  CLeague* North() const { return w.standard.leagues.north; }
  // A player of `team` owned by `franchise` with a current contract of `years` at `salary`.
  CPlayer* Signed(CTeam* team, CTeam* franchise, int years, qint32 salary) {
    // -1 stands for no club, both for the team he plays in and for the franchise that owns him.
    CPlayer* p = world.AddPlayer(team ? team->id : -1, franchise ? franchise->id : -1);
    p->birthDate = QDate(1990, 3, 1);
    p->nationality = static_cast<quint16>(w.standard.geography.nations.canada->index);
    CContract* c = p->AppendContract();
    // The contract belongs to the owner, not to the club he plays for. A player with two different
    // clubs is therefore on loan, which the contract tests rely on.
    c->teamId = p->franchiseTeamId;
    c->status = CContract::kCurrent;
    // With `years` at 0 the contract is marked current but has no salary year, which is how a test
    // gets an expired one.
    for (int year = 0; year < years; ++year) c->SetSalary(year, CContract::kMajor, salary);
    return p;
  }

  FixtureWorld world;
  // Holds pointers to records of `world`, so it is of use only as long as that world stands.
  ModernLeagues w;
};

// One reference to an inactive club is enough to cost a player both his team and his owner: the
// first two players each still name one active club and lose it too. Parent slots are treated
// singly, so the active parent in slot 0 stays while slot 1 becomes -1.
TEST_F(ModernWorldTest, InactiveClubsLeaveThePlayersAndTheParentSlots) {
  CPlayer* ownedByGone = world.AddPlayer(NorthA()->id, w.eihlClub->id);
  CPlayer* playsForGone = world.AddPlayer(w.eihlClub->id, NorthA()->id);
  CPlayer* untouched = world.AddPlayer(NorthA()->id, NorthB()->id);
  w.eihlClub->active = false;
  w.dnlClub->parentTeams[1] = w.eihlClub->id;
  ClearInactiveTeamReferences(Run());
  Teams2(Run());
  for (const CPlayer* p : {ownedByGone, playsForGone}) {
    EXPECT_EQ(p->team, -1);
    EXPECT_EQ(p->franchiseTeamId, -1);
  }
  EXPECT_EQ(untouched->team, NorthA()->id);
  EXPECT_EQ(untouched->franchiseTeamId, NorthB()->id);
  EXPECT_EQ(w.dnlClub->parentTeams[0], NorthA()->id);
  EXPECT_EQ(w.dnlClub->parentTeams[1], -1);
}

// The 20 levels form five groups of four, so level k belongs to group k / 4 and takes that group's
// offset. Level 9 is in group 2 and becomes 509 - 30 = 479. LeagueLevels runs four times here, yet
// the offset is lost just once, because levels filled by the first run are no longer missing.
TEST_F(ModernWorldTest, FullLeaguesTakeMissingLevelsFromTheFirstLeagueAndNeedDefencemenByPairs) {
  CLeague* reference = North();
  for (int k = 0; k < 20; ++k) reference->ratingLevels[k] = static_cast<quint16>(500 + k);
  CLeague* league = w.khl;
  // Zero is what marks a level as missing, so that it is filled from the first league.
  std::fill(std::begin(league->ratingLevels), std::end(league->ratingLevels), 0);
  league->ratingLevels[13] = 777;  // a level given stays
  const quint16 offsets[5] = {10, 20, 30, 40, 50};
  std::copy(std::begin(offsets), std::end(offsets), league->rankingValues);
  CLeagueRules* rules = world.AddRules();
  league->rulesIndex = static_cast<quint16>(rules->id);
  // The need is two defencemen per pair: 4 pairs give 8 and 2 pairs give 4, even with a roster of
  // 30. With 3 pairs a roster of 23 adds a seventh, while a roster of 22 stays at 6.
  const struct { quint16 pairs, activeRoster, defencemen; } needs[] = {{3, 22, 6}, {3, 23, 7}, {4, 23, 8}, {2, 30, 4}};
  for (const auto& need : needs) {
    league->defencePairs = need.pairs;
    rules->activeRoster = need.activeRoster;
    LeagueLevels(Run());
    EXPECT_EQ(league->rosterDefencemen, need.defencemen) << need.pairs << " pairs, roster " << need.activeRoster;
  }
  // Groups of four: minimum, average, good, maximum. The offense, defense and goalie minimums
  // are copied as they stand; every other level loses its group's offset.
  EXPECT_EQ(league->ratingLevels[0], 500 - 10);  // mental minimum
  EXPECT_EQ(league->ratingLevels[4], 504 - 20);  // physical minimum
  EXPECT_EQ(league->ratingLevels[8], 508);       // offense minimum
  EXPECT_EQ(league->ratingLevels[9], 509 - 30);
  EXPECT_EQ(league->ratingLevels[12], 512);  // defense minimum
  EXPECT_EQ(league->ratingLevels[13], 777);
  EXPECT_EQ(league->ratingLevels[16], 516);  // goalie minimum
  EXPECT_EQ(league->ratingLevels[19], 519 - 50);
}

// Covers two jobs of GenerateAttributes: lifting potentials that lie below the player's composite
// rating, and settling the scouting error, where 99 means not yet known.
TEST_F(ModernWorldTest, PotentialsBelowTheCompositesAreRaisedAndOldPlayersGetAScoutingError) {
  world.LoadPlayerTemplates();
  const auto withTemplate = [&](int position, const char* templateName) {
    CPlayer* p = world.AddPlayer(NorthA()->id);
    p->birthDate = QDate(1990, 1, 1);
    // Two values are kept per position, so a position's first value is at twice its number. The
    // single 20 makes that position the one the stage has to choose.
    p->positionRatings = QVector<quint16>(12, 0);
    p->positionRatings[2 * position] = 20;
    for (int k = 0; k < g_TemplateList.size(); ++k)
      if (g_TemplateList.at(k)->name == QLatin1String(templateName)) p->archetype = k;
    p->mentalLevel = p->physicalLevel = p->offensiveLevel = p->defensiveLevel = 600;
    p->goalieLevel = position == kPositionGoalie ? 600 : 0;
    // A potential of 1 is far below a composite built from levels of 600, so the raise must
    // happen.
    p->offensivePotential = p->defensivePotential = p->goaliePotential = 1;
    return p;
  };
  CPlayer* skater = withTemplate(kPositionCentre, "TecTwo Centre");
  CPlayer* goalie = withTemplate(kPositionGoalie, "ButPuc Goaltender");
  ASSERT_GE(skater->archetype, 0);
  ASSERT_GE(goalie->archetype, 0);
  // The last day of 1993 and of 1994 lie on either side of the age limit. The older player draws
  // an error whether he starts at 0 or 99; the younger one gets none, and his 99 turns into 0. An
  // error already given, like the 15, is kept.
  const struct {
    int birthYear;
    qint32 error;
    bool drawn;
  } errors[] = {{1993, 0, true}, {1993, 99, true}, {1994, 0, false}, {1994, 99, false}, {1980, 15, false}};
  QList<CPlayer*> scouted;
  for (const auto& e : errors) {
    CPlayer* p = world.AddPlayer(-1, -1);
    p->birthDate = QDate(e.birthYear, 12, 31);
    p->scoutingError = e.error;
    scouted << p;
  }
  // A fixed seed makes the random draws below the same on each run.
  RandSeedValue(11);
  GenerateAttributes(Run());

  // The raise is two to seven whole hundredths of the composite, with the hundredth rounded down.
  // A composite of 650 has a step of 6, so the potential must lie between 662 and 692.
  const auto raised = [](qint32 potential, int composite) {
    const int step = composite / 100;
    return potential >= composite + 2 * step && potential <= composite + 7 * step;
  };
  // The composite is read after the stage has run, because the attributes it is computed from are
  // set there.
  EXPECT_TRUE(raised(skater->offensivePotential, skater->GetOffensiveRating(false))) << skater->offensivePotential;
  EXPECT_TRUE(raised(skater->defensivePotential, skater->GetDefensiveRating(false))) << skater->defensivePotential;
  EXPECT_TRUE(raised(goalie->goaliePotential, goalie->GetGoalieRating())) << goalie->goaliePotential;
  EXPECT_EQ(skater->position, kPositionCentre);
  EXPECT_GT(skater->ability, 0.0);
  for (int k = 0; k < scouted.size(); ++k) {
    const qint32 error = scouted[k]->scoutingError;
    if (errors[k].drawn) {
      EXPECT_GE(error, 0) << k;
      EXPECT_LE(error, 6) << k;
    } else {
      EXPECT_EQ(error, errors[k].error == 99 ? 0 : errors[k].error) << k;
    }
  }
}

// The birth year 1990 is old enough to draw an error in a current start, so the 0 comes from the
// historical flag. The unknown marker 99 must still go, and the position is still worked out from
// the ratings.
TEST_F(ModernWorldTest, AHistoricalStartKeepsRatingsAndPotentialsAndDrawsNoScoutingError) {
  CPlayer* p = Signed(NorthA(), NorthA(), 2, 900000);
  p->positionRatings = QVector<quint16>(12, 0);
  p->positionRatings[2 * kPositionLeftWing] = 20;
  p->passing = 13;
  p->offensivePotential = 2;
  p->scoutingError = 99;
  GenerateAttributes(Run(true));
  EXPECT_EQ(p->passing, 13);
  EXPECT_EQ(p->offensivePotential, 2);
  EXPECT_EQ(p->scoutingError, 0);
  EXPECT_EQ(p->position, kPositionLeftWing);
}

// The grade is the relevant average level divided by 75 and held within 1 to 10. A centre at 600
// gives 8 and a left defenceman at 300 gives 4, while 2000 is cut to 10 and 0 is lifted to 1.
// Position -1 takes the mean of offense and defense: (600 + 300) / 2 = 450 gives 6, with the
// goalie level left out.
TEST_F(ModernWorldTest, TheQualityGradeOfALeagueFollowsItsAverageLevel) {
  CLeague* league = w.khl;
  const struct {
    quint16 offense, defense, goalie;
    int position, grade;
  } grades[] = {{600, 600, 0, kPositionCentre, 8},
                {600, 300, 0, kPositionLeftDefence, 4},
                {0, 0, 450, kPositionGoalie, 6},
                {600, 300, 0, -1, 6},
                {2000, 2000, 2000, kPositionRightWing, 10},
                {0, 0, 0, kPositionGoalie, 1}};
  for (const auto& g : grades) {
    league->ratingLevels[9] = g.offense;  // the Average levels of the groups
    league->ratingLevels[13] = g.defense;
    league->ratingLevels[17] = g.goalie;
    EXPECT_EQ(league->GetQualityLevel(g.position), g.grade) << g.offense << "/" << g.defense << "/" << g.goalie;
  }
  // A generated player of grade -1 takes it: a goalie's potential lies within 9 per cent of 75 x 6.
  CPlayer* p = world.AddPlayer(w.khlClub->id);
  RandSeedValue(3);
  league->ratingLevels[17] = 450;
  // Grade -1 asks for the league's own grade, here 450 / 75 = 6. Nine per cent of 450 is 40.5, so
  // the limits 409.5 and 490.5 are widened to whole numbers below.
  p->GenerateByQuality(league->id, -1, kPositionGoalie);
  EXPECT_GE(p->goaliePotential, 409);
  EXPECT_LE(p->goaliePotential, 491);
}

// A club gets either a nation or a region as its home: the KHL club a nation and region -1, the
// EIHL club a region and no nation, and the OHL club both from its surroundings.
TEST_F(ModernWorldTest, ClubsTakeTheirLeaguesHomeAndTheRegion45TakesANation) {
  const Geography& g = w.standard.geography;
  NorthA()->homeNation = 0;
  Teams1(Run());
  EXPECT_EQ(w.khlClub->homeNation, g.nations.russia->index);  // the nation of Moscow's state
  EXPECT_EQ(w.khlClub->regionId, -1);
  EXPECT_EQ(w.eihlClub->homeNation, kNoNation);
  EXPECT_EQ(w.eihlClub->regionId, w.eihl->regionId);
  EXPECT_EQ(w.ohlClub->homeNation, g.nations.canada->index);
  EXPECT_EQ(w.ohlClub->regionId, w.ohl->regionId);
  EXPECT_EQ(NorthA()->homeNation, North()->nationIndex);

  // Two nations with equal values force a tie. The expected size of two leaves room for only one
  // of them beside the nation already there.
  g.nations.finland->extraValue = 100;
  g.nations.russia->extraValue = 100;
  Regions1(Run());
  ASSERT_EQ(w.region45->nations.size(), 2);
  EXPECT_EQ(w.region45->nations.at(1), g.nations.finland);  // the first of the two in list order
}

// The region that the EIHL club would be given is not built here. The stages must neither create
// it nor fail: the club has region 0 and the region list keeps its length.
TEST(ModernWorldNoRegion45, AnEihlClubKeepsItsRegionAndNoNationJoins) {
  FixtureWorld world;
  const ModernLeagues w = BuildModernLeagues(world, false);
  w.standard.geography.nations.finland->extraValue = 100;
  const int regions = g_RegionList.size();
  Teams1({});
  Regions1({});
  EXPECT_EQ(w.eihlClub->homeNation, kNoNation);
  EXPECT_EQ(w.eihlClub->regionId, 0);
  EXPECT_EQ(g_RegionList.size(), regions);
}

// The two switches are independent: the rules with exemptions get no entry-level rows and those
// with entry-level contracts get no exemption rows. Deadlines keep their day and month and move
// into the 2015 season, so October falls in 2015 and March in 2016, whatever year they had.
TEST_F(ModernWorldTest, RulesGetTheirTablesAndDeadlinesInTheSeason) {
  CLeagueRules* waivers = world.AddRules();
  waivers->exemptionRules = true;
  waivers->AddExemptionSeasons(30, 1, 1);  // rows already there stay, the new ones follow
  CLeagueRules* nhl = world.AddRules();
  nhl->entryLevelContracts = true;
  nhl->tradingDeadline = QDate(2014, 3, 1);
  nhl->transferDeadline = QDate(2014, 10, 1);
  CLeagueRules* khl = world.AddRules();
  khl->entryLevelContracts = true;
  khl->threeYearEntryLevel = 1;
  khl->tradingDeadline = QDate(2013, 3, 1);
  Rules1(Run());

  EXPECT_TRUE(waivers->exemptionSeasonsActive);
  EXPECT_TRUE(waivers->exemptionGamesActive);
  // One row was there and eight are added. Index 1 is therefore the first new row and index 8 the
  // last.
  EXPECT_EQ(waivers->exemptionSeasonRows, 9);
  EXPECT_EQ(waivers->exemptionGameRows, 8);
  EXPECT_EQ(waivers->GetExemptionSeasons(1, 0), 18);
  EXPECT_EQ(waivers->GetExemptionSeasons(8, 2), 1);
  // The game table is a flat list with three values to a row, so position 9 is the start of the
  // fourth row.
  EXPECT_EQ(waivers->exemptionGames.mid(9, 3), (QList<quint16>{21, 80, 60}));
  EXPECT_EQ(waivers->entryLevelLengthRows, 0);

  // Flat pairs of a key from 17 to 25 and a contract length. The length falls to 2 at 22 and to 1
  // at 24, unless threeYearEntryLevel is set, which holds it at 3 throughout.
  const QList<quint16> nhlRows = {17, 3, 18, 3, 19, 3, 20, 3, 21, 3, 22, 2, 23, 2, 24, 1, 25, 1};
  const QList<quint16> khlRows = {17, 3, 18, 3, 19, 3, 20, 3, 21, 3, 22, 3, 23, 3, 24, 3, 25, 3};
  EXPECT_EQ(nhl->entryLevelLengths, nhlRows);
  EXPECT_EQ(khl->entryLevelLengths, khlRows);
  EXPECT_EQ(nhl->entryLevelLengthRows, 9);
  EXPECT_EQ(nhl->exemptionSeasonRows, 0);

  EXPECT_EQ(nhl->tradingDeadline, QDate(2016, 3, 1));
  EXPECT_EQ(nhl->transferDeadline, QDate(2015, 10, 1));
  EXPECT_EQ(khl->tradingDeadline, QDate(2016, 3, 1));
  Rules1(Run());  // a second run adds the rows again
  EXPECT_EQ(waivers->exemptionGameRows, 16);
}

// The two dates are counted back from the season's end, 14 and 7 days. The draft keeps its day and
// month and goes to the year after the start, 2016, however old its date was.
TEST_F(ModernWorldTest, LeaguesDateTheirOfferSheetsBeforeTheSeasonEndAndDraftsMoveToNextYear) {
  CLeagueRules* rules = GetRulesByIndex(North()->rulesIndex);
  ASSERT_NE(rules, nullptr);
  const QDate end = North()->GetSeasonEndDate();
  ASSERT_TRUE(end.isValid());
  Leagues1(Run());
  EXPECT_EQ(rules->offerSheetDeadline, end.addDays(-14));
  EXPECT_EQ(rules->extraDate2, end.addDays(-7));

  w.standard.leagues.draft->date = QDate(2012, 6, 27);
  Draft(Run());
  EXPECT_EQ(w.standard.leagues.draft->date, QDate(2016, 6, 27));
}

class DnlClubTest : public ModernWorldTest {
 protected:
  // `count` players of the "DNL" club with a current contract of two years, then one without.
  QList<CPlayer*> Organisation(int count) {
    QList<CPlayer*> players;
    for (int k = 0; k < count; ++k) players << Signed(w.dnlClub, w.dnlClub, 2, 50000);
    return players;
  }
};

// Each parent takes up to seven in list order: players 0 to 6 go to the first, 7 to 13 to the
// second, and the last six stay. Only the owner changes, since all of them go on playing for the
// club.
TEST_F(DnlClubTest, SendsSevenToEachParentAndKeepsTheRest) {
  const QList<CPlayer*> players = Organisation(20);
  Teams3JuniorClubs(Run());
  for (int k = 0; k < players.size(); ++k) {
    const qint32 expected = k < 7 ? NorthA()->id : k < 14 ? NorthB()->id : w.dnlClub->id;
    EXPECT_EQ(players[k]->franchiseTeamId, expected) << k;
    EXPECT_EQ(players[k]->team, w.dnlClub->id) << k;
  }
  // A moved player's contract is rewritten as an entry-level one of two years at 10000 on both
  // levels; -1 means no salary for that year. Those who stay keep their 50000.
  const CContract* moved = players[0]->GetContract(false, false);
  EXPECT_EQ(moved->type, CContract::kEntryLevel);
  EXPECT_EQ(moved->GetSalary(0, 0), 10000);
  EXPECT_EQ(moved->GetSalary(1, 1), 10000);
  EXPECT_EQ(moved->GetSalary(2, 0), -1);
  EXPECT_EQ(players[19]->GetContract(false, false)->GetSalary(0, 0), 50000);
}

// The player without a contract moves along but uses up none of the seven places. Players 0 to 2
// and 4 to 7 are the seven counted, so the limit is reached after index 7.
TEST_F(DnlClubTest, EmptyParentSlotsTakeNobodyAndUncontractedPlayersAreNotCounted) {
  w.dnlClub->parentTeams[1] = -1;
  QList<CPlayer*> players = Organisation(3);
  CPlayer* unsigned_ = world.AddPlayer(w.dnlClub->id);
  players << unsigned_ << Organisation(6);
  Teams3JuniorClubs(Run());
  // Eight move (the one without a contract is not counted), the ninth and tenth stay.
  for (int k = 0; k < players.size(); ++k)
    EXPECT_EQ(players[k]->franchiseTeamId, k < 8 ? NorthA()->id : w.dnlClub->id) << k;

  // With both slots empty nobody can move, and the contract must not be rewritten either.
  w.dnlClub->parentTeams[0] = -1;
  CPlayer* stays = Signed(w.dnlClub, w.dnlClub, 2, 50000);
  Teams3JuniorClubs(Run());
  EXPECT_EQ(stays->franchiseTeamId, w.dnlClub->id);
  EXPECT_EQ(stays->GetContract(false, false)->type, CContract::kStandard);
}

// Each player stands for one relation between team, owner and contract. The contract's club must
// follow the owner when he changes, running salaries stay as they are, an expired contract is
// renewed with the same owner, and a player without a team joins his owner's club.
TEST_F(ModernWorldTest, ContractsFollowTheOrganisations) {
  CPlayer* junior = Signed(w.ohlClub, NorthA(), 1, 0);  // an OHL club keeps another's player
  CPlayer* abroad = Signed(w.khlClub, NorthB(), 3, 0);  // elsewhere the club becomes his owner
  CPlayer* kept = Signed(NorthA(), NorthA(), 2, 800000);
  CPlayer* expired = Signed(NorthA(), NorthA(), 0, 0);
  CPlayer* teamless = Signed(nullptr, NorthB(), 2, 700000);
  PlayerContracts(Run());

  EXPECT_EQ(junior->franchiseTeamId, NorthA()->id);
  EXPECT_EQ(abroad->franchiseTeamId, w.khlClub->id);
  const CContract* moved = abroad->GetContract(false, false);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->teamId, w.khlClub->id);
  EXPECT_EQ(kept->GetContract(false, false)->GetSalary(0, 0), 800000);
  EXPECT_EQ(kept->GetContract(false, false)->GetSalary(1, 0), 800000);
  const CContract* renewed = expired->GetContract(false, false);
  ASSERT_NE(renewed, nullptr);
  EXPECT_GE(renewed->GetYearsRemaining(), 1);
  EXPECT_EQ(renewed->teamId, NorthA()->id);
  EXPECT_EQ(teamless->team, NorthB()->id);
  // A loaned player's contract is bound to his loan club under its league's rights; the OHL
  // club holds the rights of the other.
  EXPECT_EQ(junior->GetContract(false, false)->clauseTeamId, w.ohlClub->id);
  EXPECT_EQ(junior->GetContract(false, false)->clauseAgeLimit, 20);
  // This player is not on loan, so his clause can come only from the rights held by the OHL club.
  // The stage is run again because the rights are set after its first run.
  kept->SetRightsTeam(w.ohl->id, w.ohlClub->id);
  kept->SetRightsTeam(North()->id, NorthA()->id);  // a league that keeps no rights is passed over
  PlayerContracts(Run());
  EXPECT_EQ(kept->GetContract(false, false)->clauseTeamId, w.ohlClub->id);
  EXPECT_EQ(kept->GetContract(false, false)->clauseAgeLimit, 20);
}

// Age is taken at the cutoff day in the draft's year. Born on 15 September 1995, a player is 21 on
// 15 September 2016 and over the limit of 20; born one day later he is still 20. Too old is stored
// as -2 in the league's rights, and -1 means no holder.
TEST_F(ModernWorldTest, PlayersTooOldForADraftAreMarkedAndStaleDraftRowsGo) {
  CDraft* draft = w.standard.leagues.draft;
  draft->date = QDate(2016, 6, 25);
  draft->cutoffMonth = 9;
  draft->cutoffDay = 15;
  draft->maxAgeOne = 20;
  const struct {
    QDate born;
    bool marked;
  } ages[] = {{QDate(1995, 9, 15), true}, {QDate(1995, 9, 16), false}, {QDate(1997, 1, 1), false}};
  QList<CPlayer*> players;
  for (const auto& a : ages) {
    CPlayer* p = world.AddPlayer(-1, -1);
    p->birthDate = a.born;
    p->nationality = static_cast<quint16>(w.standard.geography.nations.canada->index);
    players << p;
  }
  CPlayer* held = players[0];
  w.eihlClub->active = false;
  // Seven values make a row, with the year at index 1, the drafting club at 4 and another club at
  // 6. An inactive drafting club removes the row, whereas an inactive club at 6 is only set to -1.
  const QList<qint32> rows = {0, 2013, 0, 1, w.eihlClub->id, 1, -1,  // drafted by a club that left
                              0, 2014, 1, 2, NorthA()->id,   9, w.eihlClub->id};
  held->draftRecords = rows;
  held->draftRecordRows = 2;
  PlayerContracts(Run());
  for (int k = 0; k < players.size(); ++k)
    EXPECT_EQ(players[k]->GetRightsTeam(North()->id), ages[k].marked ? -2 : -1) << k;
  // The remaining row moves up, so the 2014 row is now row 0.
  ASSERT_EQ(held->GetDraftRecordCount(), 1);
  EXPECT_EQ(held->GetDraftRecordValue(0, 1), 2014);
  EXPECT_EQ(held->GetDraftRecordValue(0, 6), -1);
}

// A nation comes from the birth city if there is one, from the club's surroundings if he has a
// club, and otherwise from the region added here. A missing birth city is then chosen to agree
// with the nation.
TEST_F(ModernWorldTest, PlayersWithoutANationGetOne) {
  const Geography& g = w.standard.geography;
  // Players without a club draw their nation from this region; when it is absent they keep none,
  // as the next test shows.
  world.AddRegion(QStringLiteral("USA & CANADA: All of USA + Canada"), {g.nations.canada, g.nations.usa});
  const auto stateless = [&](CTeam* team) {
    CPlayer* p = world.AddPlayer(team ? team->id : -1, -1);
    p->nationality = kNoNation;
    p->birthCity = -1;
    return p;
  };
  CPlayer* bornInOttawa = stateless(nullptr);
  bornInOttawa->birthCity = g_CityList.indexOf(g.cities.ottawa);
  CPlayer* free = stateless(nullptr);
  CPlayer* ofTheLeague = stateless(w.khlClub);
  CPlayer* knownNation = world.AddPlayer(-1, -1);
  knownNation->nationality = static_cast<quint16>(g.nations.sweden->index);
  knownNation->birthCity = -1;
  RandSeedValue(5);
  PlayerContracts(Run());

  EXPECT_EQ(bornInOttawa->nationality, g.nations.canada->index);
  EXPECT_EQ(bornInOttawa->birthCity, g_CityList.indexOf(g.cities.ottawa));
  ASSERT_NE(GetCityByIndex(free->birthCity), nullptr);
  EXPECT_TRUE(free->nationality == g.nations.canada->index || free->nationality == g.nations.usa->index);
  EXPECT_EQ(GetCityByIndex(free->birthCity)->GetNationIndex(), free->nationality);
  EXPECT_EQ(ofTheLeague->nationality, g.nations.russia->index);
  EXPECT_EQ(GetCityByIndex(ofTheLeague->birthCity), g.cities.moscow);
  EXPECT_EQ(GetCityByIndex(knownNation->birthCity), g.cities.stockholm);
}

TEST(ModernWorldNoUsaRegion, AFreePlayerWithoutANationKeepsNone) {
  FixtureWorld world;
  BuildModernLeagues(world);
  CPlayer* p = world.AddPlayer(-1, -1);
  p->nationality = kNoNation;
  p->birthCity = -1;
  PlayerContracts({});
  EXPECT_EQ(p->nationality, kNoNation);
  EXPECT_EQ(p->birthCity, -1);
}

// The whole frame opens and closes the progress display three times: twice with the number of
// players and once with the number of clubs. Repeated texts are kept once, and the update count is
// a lower bound because clubs report as well.
TEST_F(ModernWorldTest, TheFrameReportsThreeTimesPerPlayerOrClubAndTracesItsStages) {
  struct Report {
    QList<int> totals;
    int closes = 0;
    QStringList texts;
    int updates = 0;
  } report;
  ModernWorldRun run = Run();
  run.progress.open = [&](int total) { report.totals << total; };
  run.progress.update = [&](int, const QString& text) {
    ++report.updates;
    if (!report.texts.contains(text)) report.texts << text;
  };
  run.progress.close = [&] { ++report.closes; };
  CreateModernWorld(run);
  EXPECT_EQ(report.totals, (QList<int>{g_PlayerList.size(), g_PlayerList.size(), g_TeamList.size()}));
  EXPECT_EQ(report.closes, 3);
  EXPECT_GE(report.updates, 2 * g_PlayerList.size());
  EXPECT_TRUE(report.texts.contains(QStringLiteral("Generate Attributes")));
  EXPECT_TRUE(report.texts.contains(QStringLiteral("Create Contracts")));
}

// The clauses, cap hit and rights of the master records reach the world records.
class ModernMasterFieldsTest : public ::testing::Test {
 protected:
  FixtureWorld world;
  QTemporaryDir folder;
};

// Sets fields to recognisable values, writes the world as a master database, empties the world and
// imports the files. Everything compared afterwards comes from the import and is found by its
// index, which the round trip has to preserve.
TEST_F(ModernMasterFieldsTest, ContractLeagueAndRulesFieldsSurviveTheDatabase) {
  const StandardWorld standard = world.BuildStandardWorld();
  CLeague* north = standard.leagues.north;
  north->rightsDuration = 20;
  for (int k = 0; k < 20; ++k) north->ratingLevels[k] = static_cast<quint16>(100 + k);
  CLeagueRules* rules = standard.northRules;
  rules->exemptionRules = true;
  rules->threeYearEntryLevel = 1;
  rules->tradingDeadline = QDate(2015, 2, 28);
  rules->offerSheetDeadline = QDate(2015, 6, 20);
  rules->transferDeadline = QDate(2015, 1, 31);
  // Takes the first player with a contract, so the standard world must contain at least one.
  int signedIndex = 0;
  while (!g_PlayerList.at(signedIndex)->GetContract(false, false)) ++signedIndex;
  CContract* contract = g_PlayerList.at(signedIndex)->GetContract(false, false);
  contract->ntcOffered = true;
  contract->nmcOffered = true;
  contract->fixedCapHit = 975000;
  contract->terminationClauseLeague = standard.leagues.south->id;
  // The manager's career and a scout's: one row each, in the table of the role.
  QList<CPersonal*> careers = {standard.manager, world.AddStaff(kRoleScout)};
  for (int k = 0; k < careers.size(); ++k) {
    auto* line = new CoachRecordLine();
    line->season = static_cast<quint16>(2010 + k);
    line->team = static_cast<quint16>(standard.leagues.northB->id);
    line->recordType = kRecordRegularSeason;
    line->games = 82;
    line->wins = static_cast<quint16>(40 + k);
    line->title = k == 0;
    careers[k]->seasonRecords.append(line);
  }
  // The indices are copied out because the records they belong to are gone after the Reset below.
  const int manager = careers[0]->id, scout = careers[1]->id;
  const int northIndex = north->id, southIndex = standard.leagues.south->id, rulesIndex = rules->id;
  // Has to be built and written before the Reset, as it is made from the world's current lists.
  const MasterDatabase database = BuildMasterDatabase({});
  ASSERT_TRUE(WriteMasterDatabase(folder.path(), database, true));
  world.Reset();
  std::unique_ptr<MasterImport> import = ImportMasterDatabase(MasterInfoFile(folder.path()), {false, false, 2015}, {});

  const CLeague* league = import->leagues.at(northIndex);
  EXPECT_EQ(league->rightsDuration, 20);
  for (int k = 0; k < 20; ++k) EXPECT_EQ(league->ratingLevels[k], 100 + k) << k;
  const CLeagueRules* back = import->rules.at(rulesIndex);
  EXPECT_TRUE(back->exemptionRules);
  EXPECT_EQ(back->threeYearEntryLevel, 1);
  EXPECT_EQ(back->tradingDeadline, QDate(2015, 2, 28));
  EXPECT_EQ(back->offerSheetDeadline, QDate(2015, 6, 20));
  EXPECT_EQ(back->transferDeadline, QDate(2015, 1, 31));
  ASSERT_LT(signedIndex, import->players.size());
  const CContract* imported = import->players.at(signedIndex)->GetContract(false, false);
  ASSERT_NE(imported, nullptr);
  EXPECT_TRUE(imported->ntcOffered);
  EXPECT_TRUE(imported->nmcOffered);
  EXPECT_EQ(imported->fixedCapHit, 975000);
  EXPECT_EQ(imported->terminationClauseLeague, southIndex);
  for (const int k : {manager, scout}) {
    ASSERT_LT(k, import->staff.size());
    const QList<CoachRecordLine*>& lines = import->staff.at(k)->seasonRecords;
    ASSERT_EQ(lines.size(), 1) << k;
    EXPECT_EQ(lines.at(0)->season, k == manager ? 2010 : 2011);
    EXPECT_EQ(lines.at(0)->wins, k == manager ? 40 : 41);
    EXPECT_EQ(lines.at(0)->games, 82);
    EXPECT_EQ(lines.at(0)->title, k == manager);
    // No league was set on the line above, so the import has to supply it from the club.
    EXPECT_EQ(lines.at(0)->league, import->teams.at(lines.at(0)->team)->league);
    EXPECT_EQ(lines.at(0)->recordType, kRecordRegularSeason);
  }
}

TEST(ModernMasterFields, TheLeagueRecordKeepsEachGroupsMinimumAndMaximumBeforeItsAverageAndGood) {
  FixtureWorld world;
  world.BuildStandardWorld();
  MasterDatabase database = BuildMasterDatabase({});
  ASSERT_FALSE(database.Of(MasterKind::kLeagues).isEmpty());
  MasterRecord& league = database.Of(MasterKind::kLeagues)[0];
  // Each field holds its own number, so a value read back tells which field it came from. For
  // group g the minimum is field 30 + 2g, the maximum 31 + 2g, the average 40 + 2g and the good
  // level 41 + 2g; goalies are group 4.
  for (int field = 30; field < 50; ++field) league.SetInt(field, field);
  QTemporaryDir folder;
  ASSERT_TRUE(WriteMasterDatabase(folder.path(), database, true));
  world.Reset();
  std::unique_ptr<MasterImport> import = ImportMasterDatabase(MasterInfoFile(folder.path()), {false, false, 2015}, {});
  const CLeague* read = import->leagues.at(0);
  // Mental: minimum 30, average 40, good 41, maximum 31; goalie: 38, 48, 49, 39.
  EXPECT_EQ(QList<quint16>(read->ratingLevels, read->ratingLevels + 4), (QList<quint16>{30, 40, 41, 31}));
  EXPECT_EQ(QList<quint16>(read->ratingLevels + 16, read->ratingLevels + 20), (QList<quint16>{38, 48, 49, 39}));
}

// Uses the saved-game files rather than the master database. Both lists are emptied before
// reading, so the values can come only from the files.
TEST(ModernRecordFields, TheLeaguesRightsAndTheRulesEntryLevelSwitchAreSaved) {
  FixtureWorld world;
  const StandardWorld standard = world.BuildStandardWorld();
  standard.leagues.south->rightsDuration = 19;
  standard.southRules->threeYearEntryLevel = 1;
  const QString folder = world.SavedGamesFolder();
  QString error;
  ASSERT_TRUE(WriteLeaguesFile(folder, &error)) << error.toStdString();
  ASSERT_TRUE(WriteRulesFile(folder, &error)) << error.toStdString();
  const int south = standard.leagues.south->id, rules = standard.southRules->id;
  qDeleteAll(g_LeagueList);
  g_LeagueList.clear();
  qDeleteAll(g_RulesList);
  g_RulesList.clear();
  ASSERT_TRUE(ReadLeaguesFile(folder, &error)) << error.toStdString();
  ASSERT_TRUE(ReadRulesFile(folder, &error)) << error.toStdString();
  EXPECT_EQ(g_LeagueList.at(south)->rightsDuration, 19);
  // A league that was not changed must read 0, which shows that the value is kept per league.
  EXPECT_EQ(g_LeagueList.at(0)->rightsDuration, 0);
  EXPECT_EQ(g_RulesList.at(rules)->threeYearEntryLevel, 1);
}

TEST(ModernWorldOnTheShippedDatabase, Current2015CompletesEveryPlayerWithinShortProgressGaps) {
  FixtureWorld world;
  // The folder table is global, so the old entry is kept and put back once the import and setup
  // are done.
  const QString custom = g_FolderList.value(VKR_CUST_DATA);
  g_FolderList[VKR_CUST_DATA] = QDir(QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"))).absolutePath();
  const QString info = MasterInfoFile(QDir(g_FolderList[VKR_CUST_DATA]).filePath(QStringLiteral("database/master")));
  const MasterStart start{false, false, 2015};
  std::unique_ptr<MasterImport> import = ImportMasterDatabase(info, start, {});
  SetUpMasterWorld(*import, start, {});
  g_FolderList[VKR_CUST_DATA] = custom;
  ASSERT_GT(g_PlayerList.size(), 1000);

  ModernWorldRun run{start, {}};
  QElapsedTimer clock;
  qint64 longestGap = 0;
  int updates = 0;
  // Each pass has to open before it reports, because the clock starts here. Time between the last
  // report of one pass and the next opening is not counted.
  run.progress.open = [&](int) { clock.start(); };
  run.progress.update = [&](int, const QString&) {
    // restart() returns the milliseconds since the previous report and begins the next gap at
    // once.
    longestGap = std::max(longestGap, clock.restart());
    ++updates;
  };
  RandSeedValue(2015);
  // Calls the stages directly instead of through CreateModernWorld, so the updates counted are
  // those of the stages themselves: two for each player.
  for (auto* stage : {ClearInactiveTeamReferences, LeagueLevels, GenerateAttributes, Teams1, Regions1, Rules1, Leagues1,
                      Teams2, Teams3JuniorClubs, Draft, PlayerContracts})
    stage(run);
  EXPECT_EQ(updates, 2 * g_PlayerList.size());
  // Each report follows the one before within a fraction of the 100 ms a repaint may wait.
  EXPECT_LT(longestGap, 100);
  int organised = 0;
  for (const CPlayer* p : qAsConst(g_PlayerList)) {
    const bool goalie = p->GetBestPosition() == kPositionGoalie;
    const int potential = goalie ? p->goaliePotential : p->offensivePotential;
    const int composite = goalie ? p->GetGoalieRating() : p->GetOffensiveRating(false);
    // Allows the potential to be one point below the composite.
    EXPECT_GE(potential + 1, composite) << qPrintable(p->GetFullName());
    const CTeam* franchise = GetTeamByIndex(p->franchiseTeamId);
    // Players without an owner, or with an inactive one, are passed over, as the contract check
    // applies only within an active organisation.
    if (!franchise || !franchise->active) continue;
    ++organised;
    const CContract* contract = p->GetContract(false, false);
    // With no contract the owner is compared with himself, so only an existing contract with
    // another club fails.
    EXPECT_EQ(contract ? contract->teamId : p->franchiseTeamId, p->franchiseTeamId) << qPrintable(p->GetFullName());
  }
  // Keeps the contract check from passing merely because nearly all players were skipped.
  EXPECT_GT(organised, 1000);
}

}  // namespace
