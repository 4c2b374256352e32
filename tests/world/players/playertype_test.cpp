/*
 * Checks how well a player suits a playing type or a team role, and how assigning either one moves
 * his mood. A type is graded 0 for a fit, 1 for neutral and 2 for a misfit, and a role 0 for
 * accepted or 1 for refused. The first fixture grades one free-standing player against the global
 * template list, while the second builds a league, rules and a team because role grades depend on
 * age limits and team-mates. The last two tests join the halves: a setter turns the grade into a
 * mood event, drops the earlier refusal and then stores the new value.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/leaguerules.h"
#include "world/records/moodevent.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Returns the position in the global list, which is the number a player's archetype holds.
// ADD_FAILURE does not stop the test, so after a miss the caller goes on with -1, the value that
// stands for no template.
int TemplateIndex(const char* name) {
  for (int i = 0; i < g_TemplateList.size(); ++i)
    if (g_TemplateList.at(i)->name == QLatin1String(name)) return i;
  ADD_FAILURE() << "no template " << name;
  return -1;
}

// The fit of every type 1..14, as one string of digits.
QList<quint16> MoodKinds(const CPlayer& p) {
  QList<quint16> kinds;
  // The list is flat, two entries to an event with the kind first, hence the step of 2. Testing i
  // + 1 leaves out a last entry that has no partner.
  for (int i = 0; i + 1 < p.moodEvents.size(); i += 2) kinds << p.moodEvents.at(i);
  return kinds;
}

QString FitRow(const CPlayer& p) {
  QString row;
  // Digit n of the text belongs to type n, so a mismatch shows at once which type changed. This
  // works only while a grade is a single digit.
  for (quint16 type = 1; type <= 14; ++type) row += QString::number(p.GetPlayerTypeFit(type));
  return row;
}

class PlayerTypeFitTest : public ::testing::Test {
 protected:
  // The template list has to be filled before a test looks up a name or asks for a fit that
  // depends on a template.
  void SetUp() override { world.LoadPlayerTemplates(); }

  FixtureWorld world;
  CPlayer player;
};
}  // namespace

// Position matters as well as the name: PhyOff Defenceman has a 0 as fifth digit on defence, where
// Offensive Defenceman suits him, but a 2 there on the left wing. His other thirteen digits stay
// the same.
TEST_F(PlayerTypeFitTest, ByTemplateNameVariantAndPosition) {
  // Types 1..14: Offensive Forward, Playmaker, Goalscorer, Power Forward, Offensive Defenceman,
  // Two-Way Forward, Agitator, Enforcer, Two-Way Defenceman, Checking Forward, Grinder,
  // Defensive Defenceman, Starting Goalie, Backup Goalie.
  const struct {
    const char* name;
    qint32 position;
    const char* fits;
  } cases[] = {
      {"TecOffPla Winger", kPositionLeftWing, "00122022222211"},
      {"TecOffPla Centre", kPositionCentre, "00122022222211"},
      {"PhyOff Defenceman", kPositionLeftDefence, "22200100222211"},
      {"PhyOff Defenceman", kPositionLeftWing, "22202100222211"},  // "Defenceman" holds "Def"
      {"TecTwo Defenceman", kPositionRightDefence, "22222122012011"},
      {"PhyDef Defenceman", kPositionLeftDefence, "22212110111011"},
      {"PhyTwo Winger", kPositionRightWing, "11111000100111"},
      {"Enf Winger", kPositionLeftWing, "22211110111111"},
      {"BalOffGoa Centre", kPositionCentre, "01011212222211"},
      {"PhyChe Centre", kPositionCentre, "11111010111111"},
      {"HybPuc Goaltender", kPositionGoalie, "11111211111100"},  // "Goaltender" holds "Goa"
  };
  for (const auto& c : cases) {
    // One player serves all rows, so both inputs of the fit are set anew each time.
    player.archetype = TemplateIndex(c.name);
    player.position = c.position;
    EXPECT_EQ(FitRow(player), QLatin1String(c.fits)) << c.name << " at " << c.position;
  }
}

// Runs through the whole loaded list with rules that hold for a family of templates, so a template
// missing from the table above is still covered.
TEST_F(PlayerTypeFitTest, WholeTemplateFamilies) {
  for (int i = 0; i < g_TemplateList.size(); ++i) {
    const CPlayerTemplate* t = g_TemplateList.at(i);
    const std::string name = t->name.toStdString();
    player.archetype = i;
    // Each template is tried in a position of its own kind, because the fit also looks at the
    // position.
    player.position = t->IsGoalie() ? kPositionGoalie : t->IsForward() ? kPositionCentre : kPositionLeftDefence;
    // 0 and 15 lie just outside the types 1..14 and grade as 0, not as a misfit.
    EXPECT_EQ(player.GetPlayerTypeFit(0), 0) << name;
    EXPECT_EQ(player.GetPlayerTypeFit(15), 0) << name;
    if (t->name.contains(QLatin1String("Defenceman"))) {
      for (quint16 type : {1, 2, 3}) EXPECT_EQ(player.GetPlayerTypeFit(type), 2) << name << " type " << type;
    }
    // The two goalie types suit goalie templates and are merely neutral for everyone else, never a
    // misfit.
    for (quint16 type : {13, 14}) EXPECT_EQ(player.GetPlayerTypeFit(type), t->IsGoalie() ? 0 : 1) << name;
    if (t->IsGoalie()) {
      EXPECT_EQ(player.GetPlayerTypeFit(6), 2) << name;
    }
  }
}

TEST_F(PlayerTypeFitTest, WithoutTemplateEveryTypeButNoneIsNeutral) {
  player.position = kPositionCentre;
  // One index below the list and one past its end; both must be handled without reading the list
  // there.
  for (qint32 archetype : {-1, 9999}) {
    player.archetype = archetype;
    EXPECT_EQ(player.GetPlayerTypeFit(0), 0);
    EXPECT_EQ(FitRow(player), QStringLiteral("11111111111111")) << archetype;
  }
}

TEST(PlayerType, OffensiveTypesAreOneToFive) {
  CPlayer p;
  // Covers each role number including 0, so both edges of the range 1..5 are crossed.
  for (quint16 role = 0; role < kMajorRoleCount; ++role) {
    p.majorRole = role;
    EXPECT_EQ(p.IsOffensiveType(), role >= 1 && role <= 5) << role;
  }
}

namespace {
// A franchise team in a league whose minimum age is 18, on 2014-10-01.
class TeamRoleFitTest : public ::testing::Test {
 protected:
  // The order matters: the team needs the league's id, and AddTeammate needs the team.
  void SetUp() override {
    world.SetWorldDate(QDate(2014, 10, 1));
    league = world.AddLeague(QStringLiteral("North"));
    rules = world.AddRules();
    rules->minimumAge = 18;
    // The league finds its rules through this number, which holds the id of the rules record. One
    // test below breaks the link on purpose.
    league->rulesIndex = static_cast<quint16>(rules->id);
    team = world.AddTeam(league->id);
    player = AddTeammate();
  }

  CPlayer* AddTeammate() {
    CPlayer* p = world.AddPlayer(team->id);
    p->birthDate = QDate(1994, 6, 1);  // 20
    // Equal ratings mean that a new team-mate neither outranks nor outfights another until a test
    // changes one of them.
    p->leadership = p->professionalism = p->fighting = 10;
    team->franchiseRoster << p;
    return p;
  }
  // A birthday on 1 June has passed by the world date of 1 October, so the age is exact: 23 gives
  // 1 June 1991 and a player who is already 23.
  void SetAge(int years) { player->birthDate = QDate(2014 - years, 6, 1); }

  FixtureWorld world;
  CLeague* league = nullptr;
  CLeagueRules* rules = nullptr;
  CTeam* team = nullptr;
  CPlayer* player = nullptr;
};
}  // namespace

TEST_F(TeamRoleFitTest, LeaderAndPolicemanAgainstTheTeammates) {
  constexpr quint16 kLeader = 3, kPoliceman = 7;
  // 8 is the highest leadership at which team-mates still matter. The comparison uses leadership
  // plus professionalism, here 8 + 10 = 18.
  player->leadership = 8;
  player->fighting = 9;
  EXPECT_EQ(player->GetTeamRoleFit(kLeader), 0);  // nobody outranks him
  EXPECT_EQ(player->GetTeamRoleFit(kPoliceman), 0);

  CPlayer* mate = AddTeammate();
  mate->leadership = 8;
  mate->professionalism = 11;  // 19 against his 18
  mate->fighting = 9;          // an equal fighter does not count
  EXPECT_EQ(player->GetTeamRoleFit(kLeader), 1);
  EXPECT_EQ(player->GetTeamRoleFit(kPoliceman), 0);
  player->leadership = 9;
  EXPECT_EQ(player->GetTeamRoleFit(kLeader), 0);  // above 8 whatever his teammates are

  mate->fighting = 12;
  EXPECT_EQ(player->GetTeamRoleFit(kPoliceman), 1);
  // At 10 he is accepted although the mate still has 12, whereas 9 against the same 12 was
  // refused.
  player->fighting = 10;
  EXPECT_EQ(player->GetTeamRoleFit(kPoliceman), 0);

  // With the lowest ratings only the missing team can explain an acceptance. The roster list still
  // holds both players, so the lookup has to go by the team id.
  player->leadership = 1;
  player->fighting = 1;
  player->franchiseTeamId = -1;  // no franchise team: nobody to compare with
  EXPECT_EQ(player->GetTeamRoleFit(kLeader), 0);
  EXPECT_EQ(player->GetTeamRoleFit(kPoliceman), 0);
}

// From 21 to 23 potential decides: 8.0 or more is too good for role 5 and 7.0 or more for role 6,
// while role 4 stays acceptable. Above 23 all three are refused, even at potential 1.0.
TEST_F(TeamRoleFitTest, ProspectRolesByAgeAndPotential) {
  const struct {
    int age;
    double potential;
    quint16 blueChip, prospect, fringe;
  } cases[] = {
      {25, 1.0, 1, 1, 1},  // above 18 + 5
      {23, 9.0, 0, 1, 1}, {23, 8.0, 0, 1, 1}, {23, 7.9, 0, 0, 1}, {23, 7.0, 0, 0, 1},
      {23, 6.9, 0, 0, 0}, {21, 9.0, 0, 1, 1}, {20, 9.0, 0, 0, 0},  // not above 18 + 2
  };
  // Young enough for his potential estimate to be his potential, and a low ability.
  player->aging = 15;
  player->ability = 1.0;
  for (const auto& c : cases) {
    SetAge(c.age);
    player->potential = c.potential;
    EXPECT_EQ(player->GetTeamRoleFit(4), c.blueChip) << c.age << " " << c.potential;
    EXPECT_EQ(player->GetTeamRoleFit(5), c.prospect) << c.age << " " << c.potential;
    EXPECT_EQ(player->GetTeamRoleFit(6), c.fringe) << c.age << " " << c.potential;
  }
  league->rulesIndex = 99;  // no rules: every prospect role is acceptable
  // At 30 the limit of 23 would refuse all three roles, so the zeros can come only from the
  // missing rules.
  SetAge(30);
  for (quint16 role : {4, 5, 6}) EXPECT_EQ(player->GetTeamRoleFit(role), 0) << role;
}

// Both limits are exclusive: depth is refused above 7.0 and no role above 8.0. Having a franchise
// team makes no difference.
TEST_F(TeamRoleFitTest, DepthAndNoneByEstimatedAbility) {
  const struct {
    double ability;
    quint16 depth, none;
  } cases[] = {{7.0, 0, 0}, {7.01, 1, 0}, {8.0, 1, 0}, {8.01, 1, 1}};
  for (bool withTeam : {true, false}) {
    player->franchiseTeamId = withTeam ? team->id : -1;
    for (const auto& c : cases) {
      player->ability = c.ability;
      EXPECT_EQ(player->GetTeamRoleFit(8), c.depth) << c.ability;
      EXPECT_EQ(player->GetTeamRoleFit(0), c.none) << c.ability;
    }
  }
  player->ability = 11.0;
  // These role numbers are accepted even at an ability far above both limits.
  for (quint16 role : {1, 2, 9, 100}) EXPECT_EQ(player->GetTeamRoleFit(role), 0) << role;
}

TEST_F(PlayerTypeFitTest, SettingTheTypeAddsHisReactionThenStoresIt) {
  // The table of mood event kinds must exist before a setter adds an event.
  BuildMoodEventKinds();
  player.archetype = TemplateIndex("PhyOff Defenceman");  // Power Forward fits, Two-Way Forward
  player.position = kPositionLeftDefence;                 // is neutral, Offensive Forward a misfit
  player.mood = 50;
  player.SetPlayerType(kOffensiveForward);
  EXPECT_EQ(MoodKinds(player), QList<quint16>{24});
  EXPECT_EQ(player.mood, 10);
  EXPECT_EQ(player.majorRole, kOffensiveForward);
  // The 40 points of the first refusal come back before the new 20 are taken: 10 + 40 - 20 = 30.
  player.SetPlayerType(kTwoWayForward);  // replaces the refusal
  EXPECT_EQ(MoodKinds(player), QList<quint16>{13});
  EXPECT_EQ(player.mood, 30);
  EXPECT_EQ(player.majorRole, kTwoWayForward);
  player.SetPlayerType(kPowerForward);  // accepted: the refusal goes, no event is added
  EXPECT_TRUE(MoodKinds(player).isEmpty());
  EXPECT_EQ(player.mood, 50);
  EXPECT_EQ(player.majorRole, kPowerForward);
  // The count is the first number past the valid roles, and the call must leave role and mood
  // alone.
  player.SetPlayerType(kMajorRoleCount);  // no such role
  EXPECT_EQ(player.majorRole, kPowerForward);
  EXPECT_EQ(player.mood, 50);
}

TEST_F(TeamRoleFitTest, SettingTheRoleAddsHisReactionThenStoresIt) {
  BuildMoodEventKinds();
  player->mood = 50;
  player->ability = 8.5;  // too good for no role or depth
  player->SetTeamRole(kRoleNone);
  EXPECT_EQ(MoodKinds(*player), QList<quint16>{25});
  EXPECT_EQ(player->mood, 30);
  // Mood stays at 30 and does not fall to 10, yet the refused role is stored all the same.
  player->SetTeamRole(kRoleDepth);  // one refusal at a time
  EXPECT_EQ(MoodKinds(*player), QList<quint16>{25});
  EXPECT_EQ(player->mood, 30);
  EXPECT_EQ(player->supplementaryRole, kRoleDepth);
  player->SetTeamRole(kRoleStarPlayer);  // accepted: the refusal goes
  EXPECT_TRUE(MoodKinds(*player).isEmpty());
  EXPECT_EQ(player->mood, 50);
  EXPECT_EQ(player->supplementaryRole, kRoleStarPlayer);
  player->SetTeamRole(kSupplementaryRoleCount);
  EXPECT_EQ(player->supplementaryRole, kRoleStarPlayer);
}
