/*
 * Fills the personal details box and the contract box from a small fixture world and reads their
 * child labels back by object name. A shared fixture builds one league with rules, a club and a
 * skater; the tests then change those records, call SetPlayer and compare texts, geometry, tool
 * tips and hidden state. One box is often filled several times in a row, so a text or a row left
 * over from the player before shows up as a failure. The boxes also depend on global state, the
 * screen width and the manager whose turn it is, which has to be set before the step it should
 * affect.
 */
#include "ui/widgets/labels/playerdetailboxes.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "ui/shell/screenstate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/wordtables.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// An ASSERT cannot stand in a function that returns a value, so a missing label is recorded as a
// failure under its name and the null is handed on to the caller.
QLabel* Child(const QWidget& box, const QString& name) {
  QLabel* label = box.findChild<QLabel*>(name);
  EXPECT_NE(label, nullptr) << name.toStdString();
  return label;
}
// A missing label reads as an empty text here; a comparison with an empty text would then pass,
// but Child has already failed the test.
QString Text(const QWidget& box, const QString& name) {
  const QLabel* label = Child(box, name);
  return label ? label->text() : QString();
}
// The caption of a row is named BoxRow_ plus the key and its value BoxRowContent_ plus the same
// key, so the key alone is enough to read a value.
QString Value(const QWidget& box, const char* key) {
  return Text(box, QStringLiteral("BoxRowContent_") + QLatin1String(key));
}

// One league with rules and a club, a skater of it born 1 January 1994 (20 at the world date).
class DetailBoxTest : public ::testing::Test {
 protected:
  // The width is set first because the boxes choose shorter wordings on narrow screens. The league
  // finds its rules by index, so the rules must exist before rulesIndex is taken from their id.
  void SetUp() override {
    g_ScreenWidth = 1280;
    world.SetWorldDate(QDate(2014, 10, 20));
    geo = world.BuildGeography();
    league = world.AddLeague(QStringLiteral("Top League"));
    rules = world.AddRules();
    league->rulesIndex = static_cast<quint16>(rules->id);
    // The month of this date, June, is what the expiry test measures the world date against.
    league->seasonDate = QDate(2014, 6, 30);
    club = world.AddTeam(league->id);
    club->name = QStringLiteral("Toronto");
    // The ampersand and the angle brackets are there for the link test: unescaped they would be
    // read as markup.
    club->nickname = QStringLiteral("Bears & <Cubs>");
    player = world.AddPlayer(club->id);
    player->SetBirthDate(1994, 1, 1);
    player->position = kPositionCentre;
  }
  // The width is global and outlives the fixture, so a test that lowered it would otherwise change
  // the wordings in the tests that run after it.
  void TearDown() override { g_ScreenWidth = 1280; }

  // GoogleTest builds a new fixture object for each test, so records changed in one test do not
  // reach the next. The pointers below are null until SetUp has run.
  FixtureWorld world;
  Geography geo;
  CLeague* league = nullptr;
  CLeagueRules* rules = nullptr;
  CTeam* club = nullptr;
  CPlayer* player = nullptr;
};

using PersonalDetailsTest = DetailBoxTest;
using ContractBoxTest = DetailBoxTest;

// At 350 the split is exact, 140 and 210. At 351 it is 140.4 and 210.6, and the expected 140 and
// 210 show that the shares are cut to whole pixels, not rounded, which would give 211.
TEST_F(PersonalDetailsTest, RowsTakeFortyAndSixtyPercentOfTheWidth) {
  for (int width : {350, 351}) {
    PlayerPersonalDetailsLabel box;
    box.resize(width, 300);
    box.SetPlayer(player);
    EXPECT_EQ(Child(box, QStringLiteral("BoxHeaderLabel"))->geometry(), QRect(0, 5, 350, 20));
    EXPECT_EQ(Child(box, QStringLiteral("BoxRow_Name"))->geometry(), QRect(0, 35, 140, 20)) << width;
    EXPECT_EQ(Child(box, QStringLiteral("BoxRowContent_Name"))->geometry(), QRect(140, 35, 210, 20)) << width;
    EXPECT_EQ(Child(box, QStringLiteral("BoxRowContent_SupRole"))->geometry(), QRect(140, 275, 210, 20));
    // The nationality caption spans the full 350 instead of the 40 percent of the other captions.
    // Rows are 20 high from y 35 on, so y 135 is the sixth row.
    EXPECT_EQ(Child(box, QStringLiteral("BoxRow_Nationality"))->geometry(), QRect(0, 135, 350, 20));
    // The team link starts 7 pixels further right than the other values and is 7 narrower, so it
    // still ends at 350: 147 + 203.
    EXPECT_EQ(Child(box, QStringLiteral("BoxRowContent_TeamVal"))->geometry(), QRect(147, 215, 203, 20));
    EXPECT_EQ(Child(box, QStringLiteral("BoxRow_Happiness_Icon"))->geometry(), QRect(140, 235, 28, 20));
  }
  // This box gets no player: the label classes are settled when it is built. The lookup returns
  // plain QLabel pointers, so the meta object is asked for the real class.
  PlayerPersonalDetailsLabel box;
  EXPECT_STREQ(Child(box, QStringLiteral("BoxRow_Name"))->metaObject()->className(), "BoxAlternateRowLabel");
  EXPECT_STREQ(Child(box, QStringLiteral("BoxRow_Nickname"))->metaObject()->className(), "BoxRowLabel");
  EXPECT_STREQ(Child(box, QStringLiteral("BoxRowContent_TeamVal"))->metaObject()->className(),
               "StandartLabelClickNoPadding");
}

TEST_F(PersonalDetailsTest, WorldTextsArePlainAndTheTeamLinkIsEscaped) {
  PlayerPersonalDetailsLabel box;
  box.resize(350, 300);
  box.SetPlayer(player);
  EXPECT_EQ(Value(box, "Age"), QStringLiteral("20"));
  EXPECT_EQ(Value(box, "Birthdate"), player->GetBirthDateText());
  EXPECT_EQ(Child(box, QStringLiteral("BoxRowContent_Name"))->textFormat(), Qt::PlainText);
  const QString link = Text(box, QStringLiteral("BoxRowContent_TeamVal"));
  EXPECT_EQ(link, club->GetHtmlLink(true, false, false));
  EXPECT_TRUE(link.contains(QLatin1String("Bears &amp; &lt;Cubs&gt;")));
  // The team row has two labels: the link sits in TeamVal and the ordinary value label stays
  // empty.
  EXPECT_EQ(Value(box, "Team"), QString());

  QStringList followed;
  // The signal of the inner label is emitted by hand in place of a click. The box must pass the
  // link on unchanged, and exactly once, since the whole list is compared.
  QObject::connect(&box, &PlayerPersonalDetailsLabel::openLabelLink, [&followed](QString link) { followed << link; });
  emit Child(box, QStringLiteral("BoxRowContent_TeamVal"))->linkActivated(QStringLiteral("team#0"));
  EXPECT_EQ(followed, QStringList{QStringLiteral("team#0")});
}

TEST_F(PersonalDetailsTest, CityOfBirthWithStateOnlyInCanadaAndTheUnitedStates) {
  // The city is made in Ontario and then given a state index that leads nowhere, so the state
  // lookup itself has to cope with the miss and leave the bare name.
  CCity* lost = world.AddCity(geo.states.ontario->GetIndex(), QStringLiteral("Nowhere"), 10);
  lost->stateIndex = 99;  // names no state
  struct Case {
    qint32 city;
    QString text;
  };
  const Case cases[] = {
      {geo.cities.toronto->id, QStringLiteral("Toronto, ON")},
      {geo.cities.detroit->id, QStringLiteral("Detroit, MI")},
      {geo.cities.stockholm->id, QStringLiteral("Stockholm")},
      {lost->id, QStringLiteral("Nowhere")},
      {-1, QStringLiteral("-")},
  };
  // One box serves all the cases, so a state code kept from Detroit would show up behind
  // Stockholm.
  PlayerPersonalDetailsLabel box;
  box.resize(350, 300);
  for (const Case& c : cases) {
    player->SetBirthCity(c.city);
    box.SetPlayer(player);
    EXPECT_EQ(Value(box, "City"), c.text);
  }
}

// Filling with the dual national first matters: the second flag and code are then in use and must
// be hidden again for a player with one nationality.
TEST_F(PersonalDetailsTest, ASecondNationalityShowsOnlyWhenHeHasOne) {
  CPlayer* dual = world.AddPlayer(club->id);
  dual->SetNationality(static_cast<quint16>(geo.nations.sweden->index));
  dual->SetSecondNationality(static_cast<quint16>(geo.nations.finland->index));
  player->SetNationality(static_cast<quint16>(geo.nations.canada->index));

  PlayerPersonalDetailsLabel box;
  box.resize(350, 300);
  box.SetPlayer(dual);
  box.SetPlayer(player);
  EXPECT_EQ(Value(box, "Nationality"), QStringLiteral("CAN"));
  // The box is never shown, so isVisible would be false for each child; isHidden tells whether the
  // label itself was hidden.
  EXPECT_TRUE(Child(box, QStringLiteral("BoxRow_Nationality_Icon2"))->isHidden());
  EXPECT_TRUE(Child(box, QStringLiteral("BoxRowContent_Nationality2"))->isHidden());
  EXPECT_TRUE(Child(box, QStringLiteral("BoxRow_Nationality_Icon"))->toolTip().contains(QLatin1String("Canada")));

  box.SetPlayer(dual);
  EXPECT_EQ(Value(box, "Nationality"), QStringLiteral("SWE"));
  EXPECT_FALSE(Child(box, QStringLiteral("BoxRow_Nationality_Icon2"))->isHidden());
  EXPECT_FALSE(Child(box, QStringLiteral("BoxRowContent_Nationality2"))->isHidden());
  EXPECT_EQ(Value(box, "Nationality2"), QStringLiteral("FIN"));
  // The second code starts 96 pixels right of the first value, which lies at 140, and keeps the
  // width of 210.
  EXPECT_EQ(Child(box, QStringLiteral("BoxRowContent_Nationality2"))->geometry(), QRect(236, 135, 210, 20));

  // A player added without a nationality gets a dash both as the code and in place of the flag.
  CPlayer* stateless = world.AddPlayer(club->id);
  box.SetPlayer(stateless);
  EXPECT_EQ(Value(box, "Nationality"), QStringLiteral("-"));
  EXPECT_EQ(Text(box, QStringLiteral("BoxRow_Nationality_Icon")), QStringLiteral("-"));
  EXPECT_TRUE(Child(box, QStringLiteral("BoxRow_Nationality_Icon2"))->isHidden());
}

TEST_F(PersonalDetailsTest, HandednessCaptionTeamFallbacksAndRoles) {
  PlayerPersonalDetailsLabel box;
  box.resize(350, 300);
  player->majorRole = 3;
  player->supplementaryRole = 7;
  box.SetPlayer(player);
  EXPECT_EQ(Text(box, QStringLiteral("BoxRow_Shoots")), QStringLiteral("Shoots"));
  EXPECT_EQ(Value(box, "Teamrole"), ConvertMajorRoleToString(3));
  EXPECT_EQ(Child(box, QStringLiteral("BoxRowContent_Teamrole"))->toolTip(), GetMajorRoleDescription(3));
  EXPECT_EQ(Child(box, QStringLiteral("BoxRowContent_SupRole"))->toolTip(), GetSupplementaryRoleDescription(7));
  // Below 1280 pixels the major role reads in its short form.
  player->majorRole = 1;
  // The box is not rebuilt between the two widths, so the wording of the role must be chosen on
  // each fill and not once in the constructor.
  for (const auto& [width, text] : {std::pair{1024, "Off. Forward"}, std::pair{1280, "Offensive Forward"}}) {
    g_ScreenWidth = static_cast<quint16>(width);
    box.SetPlayer(player);
    EXPECT_EQ(Value(box, "Teamrole"), QString::fromLatin1(text)) << width;
  }
  g_ScreenWidth = 1280;

  CPlayer* goalie = world.AddPlayer(-1, club->id);  // no current team: his franchise team's link
  goalie->position = kPositionGoalie;
  box.SetPlayer(goalie);
  EXPECT_EQ(Text(box, QStringLiteral("BoxRow_Shoots")), QStringLiteral("Catches"));
  EXPECT_EQ(Text(box, QStringLiteral("BoxRowContent_TeamVal")), club->GetHtmlLink(true, false, false));

  // Neither a team nor a franchise team is given, so there is no link to fall back on and the
  // status text is shown.
  CPlayer* freeAgent = world.AddPlayer(-1);
  box.SetPlayer(freeAgent);
  EXPECT_EQ(Text(box, QStringLiteral("BoxRowContent_TeamVal")), QStringLiteral("Free Agent"));
  freeAgent->retired = true;
  box.SetPlayer(freeAgent);
  EXPECT_EQ(Text(box, QStringLiteral("BoxRowContent_TeamVal")), QStringLiteral("Retired"));
  // The flag is cleared before the list membership is set, so each of the two is shown to be
  // enough alone for "Retired".
  freeAgent->retired = false;
  freeAgent->inRetiredList = true;
  box.SetPlayer(freeAgent);
  EXPECT_EQ(Text(box, QStringLiteral("BoxRowContent_TeamVal")), QStringLiteral("Retired"));
}

TEST_F(ContractBoxTest, TeamSalaryAndCapHit) {
  // The cap hit is shown only under a positive cap, as the loop below checks with 0 and -1, so the
  // cap has to be set before the first fill.
  rules->salaryCap = 80000000;
  world.AddContract(player, club->id, CContract::kCurrent, {2000000, 2500000});
  PlayerContractLabel box;
  box.resize(350, 200);
  box.SetPlayer(player, false);
  EXPECT_EQ(Text(box, QStringLiteral("BoxRowContent_TeamVal")), club->GetHtmlLink(true, false, false));
  EXPECT_EQ(Child(box, QStringLiteral("BoxRowContent_TeamVal"))->geometry(), QRect(147, 35, 203, 20));
  EXPECT_EQ(Value(box, "Salary"), ConvertMoneyToString(player->GetCurrentSalary(0, false)));
  EXPECT_EQ(Value(box, "CapHit"),
            ConvertMoneyToString(static_cast<int>(player->GetContract(false, false)->GetCapHit(player, true, false))));

  // The contract stays as it is; the dash comes from the cap alone.
  for (qint32 cap : {0, -1}) {
    rules->salaryCap = cap;
    box.SetPlayer(player, false);
    EXPECT_EQ(Value(box, "CapHit"), QStringLiteral("-")) << cap;
  }

  // A contract that names no team: "-", not the team of the player shown before.
  CPlayer* orphan = world.AddPlayer(club->id);
  // The player himself belongs to the club, but his contract names team 77, which does not exist.
  // The dash shows that the row follows the contract and not the player's own team.
  world.AddContract(orphan, 77, CContract::kCurrent, {900000});
  box.SetPlayer(orphan, false);
  EXPECT_EQ(Text(box, QStringLiteral("BoxRowContent_TeamVal")), QStringLiteral("-"));

  CPlayer* freeAgent = world.AddPlayer(-1);
  box.SetPlayer(freeAgent, false);
  EXPECT_EQ(Text(box, QStringLiteral("BoxRowContent_TeamVal")), QStringLiteral("Free Agent"));
  EXPECT_EQ(Value(box, "Salary"), QStringLiteral("-"));
}

// He is given a team, a franchise team and a running contract, all of which would fill the rows of
// an active player. With true as the second argument of SetPlayer the box must ignore them.
TEST_F(ContractBoxTest, APlayerOfTheRetiredListHasNoContract) {
  rules->salaryCap = 80000000;
  CPlayer* retired = world.AddRetiredPlayer();
  retired->team = club->id;
  retired->franchiseTeamId = club->id;
  world.AddContract(retired, club->id, CContract::kCurrent, {2000000, 2000000});
  PlayerContractLabel box;
  box.resize(350, 200);
  box.SetPlayer(retired, true);
  EXPECT_EQ(Text(box, QStringLiteral("BoxRowContent_TeamVal")), QStringLiteral("Retired"));
  EXPECT_EQ(Value(box, "Salary"), QStringLiteral("-"));
  EXPECT_EQ(Value(box, "CapHit"), QStringLiteral("-"));
  EXPECT_EQ(Value(box, "Expiry"), QStringLiteral("-"));
}

// The contract has two years left. In October 2014 the month is after June, so 2014 + 2 gives
// 2016. In March 2015 it is not, so one year less counts: 2015 + 2 - 1 is 2016 too. June itself
// counts as not after, which gives 2014 + 2 - 1 = 2015.
TEST_F(ContractBoxTest, ExpiryYearByTheMonthOfTheSeasonStart) {
  world.AddContract(player, club->id, CContract::kCurrent, {1000000, 1000000});
  PlayerContractLabel box;
  box.resize(350, 200);
  world.SetWorldDate(QDate(2015, 3, 10));
  box.SetPlayer(player, false);
  EXPECT_EQ(Value(box, "Expiry"), QStringLiteral("2016"));
  world.SetWorldDate(QDate(2014, 10, 20));
  box.SetPlayer(player, false);
  EXPECT_EQ(Value(box, "Expiry"), QStringLiteral("2016"));
  world.SetWorldDate(QDate(2014, 6, 30));  // the start month itself is not after it
  box.SetPlayer(player, false);
  EXPECT_EQ(Value(box, "Expiry"), QStringLiteral("2015"));

  // A renewal runs on from the current contract's end.
  world.AddContract(player, club->id, CContract::kNext, {1500000, 1500000, 1500000});
  // Back in October the current contract ends in 2016, and the three renewed years lead to 2019.
  world.SetWorldDate(QDate(2014, 10, 20));
  box.SetPlayer(player, false);
  EXPECT_EQ(Value(box, "Expiry"), QStringLiteral("2016, Renewed: 2019"));

  // Both ids are cleared, as either could still lead to the club and its league. The contracts are
  // still there, so the dash comes from the missing league, whose season start the year depends
  // on.
  player->team = -1;
  player->franchiseTeamId = -1;  // no team, so no league
  box.SetPlayer(player, false);
  EXPECT_EQ(Value(box, "Expiry"), QStringLiteral("-"));
}

TEST_F(ContractBoxTest, WaiversAndFreeAgentType) {
  PlayerContractLabel box;
  box.resize(350, 200);
  rules->ufaAge = 27;
  rules->restrictedFreeAgents = true;
  // Without a renewal the player's own flag decides the type; between the two fills nothing else
  // changes.
  player->unrestrictedFreeAgent = false;
  box.SetPlayer(player, false);
  EXPECT_EQ(Value(box, "Waiver"), QStringLiteral("No"));
  EXPECT_EQ(Value(box, "FaType"), QStringLiteral("Restricted FA"));
  player->unrestrictedFreeAgent = true;
  box.SetPlayer(player, false);
  EXPECT_EQ(Value(box, "FaType"), QStringLiteral("Unrestricted FA"));

  // With a renewal his age at its end decides: 20 + 3 + 1 against the free-agent age.
  world.AddContract(player, club->id, CContract::kCurrent, {1000000});
  world.AddContract(player, club->id, CContract::kNext, {1000000, 1000000, 1000000});
  // The flag is false again, so "Unrestricted FA" below can only come from the age. He will be 24
  // when the renewal ends: that is past an age of 23 but not past 24, so the limit itself still
  // counts as restricted.
  player->unrestrictedFreeAgent = false;
  rules->ufaAge = 23;
  box.SetPlayer(player, false);
  EXPECT_EQ(Value(box, "FaType"), QStringLiteral("Unrestricted FA"));
  rules->ufaAge = 24;
  box.SetPlayer(player, false);
  EXPECT_EQ(Value(box, "FaType"), QStringLiteral("Restricted FA"));
  // A player who would be restricted has no type to show in a league without restricted free
  // agents.
  rules->restrictedFreeAgents = false;
  box.SetPlayer(player, false);
  EXPECT_EQ(Value(box, "FaType"), QStringLiteral("-"));

  // Without a franchise team the rules of the manager's league decide.
  CPlayer* freeAgent = world.AddPlayer(-1);
  freeAgent->unrestrictedFreeAgent = false;
  box.SetPlayer(freeAgent, false);
  EXPECT_EQ(Value(box, "Waiver"), QStringLiteral("-"));
  EXPECT_EQ(Value(box, "FaType"), QStringLiteral("-"));  // nobody has the turn
  // The manager's club leads to its league and so to the rules changed above, where restricted
  // free agents are still switched off; the next fill therefore keeps its dash until they are
  // allowed.
  CPersonal* manager = world.AddHumanManager(club->id);
  g_CurrentManager = static_cast<quint16>(manager->id);
  box.SetPlayer(freeAgent, false);
  EXPECT_EQ(Value(box, "FaType"), QStringLiteral("-"));  // his league has no restricted free agents
  rules->restrictedFreeAgents = true;
  box.SetPlayer(freeAgent, false);
  EXPECT_EQ(Value(box, "FaType"), QStringLiteral("Restricted FA"));
}

// The prospect plays in a second league whose own rules leave the minor option off. Filling in the
// order player, prospect, player makes the row appear, vanish and come back in one box.
TEST_F(ContractBoxTest, MinorOptionRowFollowsTheRulesOnEveryFill) {
  CLeague* minor = world.AddLeague(QStringLiteral("Minor League"));
  CLeagueRules* minorRules = world.AddRules();
  minor->rulesIndex = static_cast<quint16>(minorRules->id);
  CTeam* farm = world.AddTeam(minor->id);
  CPlayer* prospect = world.AddPlayer(farm->id);
  rules->minorOption = true;
  CContract& contract = world.AddContract(player, club->id, CContract::kCurrent, {1000000});
  contract.minorOption = true;

  PlayerContractLabel box;
  box.resize(350, 200);
  box.SetPlayer(player, false);
  EXPECT_FALSE(Child(box, QStringLiteral("BoxRow_MinorOption"))->isHidden());
  EXPECT_EQ(Value(box, "MinorOption"), QStringLiteral("Yes"));
  box.SetPlayer(prospect, false);
  EXPECT_TRUE(Child(box, QStringLiteral("BoxRow_MinorOption"))->isHidden());
  EXPECT_TRUE(Child(box, QStringLiteral("BoxRowContent_MinorOption"))->isHidden());
  // He has a single contract, so the first one is the contract the box reads.
  player->contracts.first().minorOption = false;
  box.SetPlayer(player, false);
  EXPECT_FALSE(Child(box, QStringLiteral("BoxRowContent_MinorOption"))->isHidden());
  EXPECT_EQ(Value(box, "MinorOption"), QStringLiteral("No"));
}

// Neither box is filled: this caption is fixed when the box is built, unlike the major role, so
// the width has to be set before the constructor runs.
TEST_F(ContractBoxTest, FreeAgentCaptionByScreenWidth) {
  g_ScreenWidth = 1024;
  PlayerContractLabel narrow;
  EXPECT_EQ(Text(narrow, QStringLiteral("BoxRow_FaType")), QStringLiteral("FA Type"));
  g_ScreenWidth = 1280;
  PlayerContractLabel wide;
  EXPECT_EQ(Text(wide, QStringLiteral("BoxRow_FaType")), QStringLiteral("Free Agent Type"));
}
}  // namespace
