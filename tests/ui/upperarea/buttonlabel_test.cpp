/*
 * Checks how a ButtonLabel bar is laid out and how the style, enabled state and text of its
 * buttons follow the world, the selection and the settings. Tests change globals or records first
 * and then build a bar or call updateDialog or SetRetired, the calls at which the bar takes up the
 * change. Look and enabled state are read separately, since some rules change one without the
 * other. The helpers find buttons by object name and compare their sheets with the bar's current
 * active, normal and disabled styles.
 */
#include "ui/upperarea/buttonlabel.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPushButton>
#include <QWidget>
#include <climits>
#include <memory>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The brackets belong to the placeholders, so [PRIMARY_COLOR] does not match inside
// [PRIMARY_COLOR_HOVER] and the order of replacement does not matter.
const char* const kTeamNormal =
    "QPushButton { background: [PRIMARY_COLOR]; color: [TEXTCOLOR]; } QPushButton:hover { background: "
    "[PRIMARY_COLOR_HOVER]; }";
const char* const kTeamActive = "QPushButton { background: [PRIMARY_COLOR]; border-color: [PRIMARY_COLOR_HOVER]; }";

class ButtonLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedWidth = g_ScreenWidth;
    g_ScreenWidth = 1280;
    ResetSelection();
    scoped.settings.team_colors = true;
    scoped.settings.style_normal = QLatin1String(kTeamNormal);
    scoped.settings.style_active = QLatin1String(kTeamActive);
    scoped.settings.style_normal_no_team = QStringLiteral("QPushButton { color: #010101; }");
    scoped.settings.style_active_no_team = QStringLiteral("QPushButton { color: #020202; }");
    scoped.settings.style_disabled = QStringLiteral("QPushButton { color: #030303; }");
  }
  void TearDown() override {
    g_ScreenWidth = savedWidth;
    ResetSelection();
  }

  ButtonLabel* Bar(int group) {
    bars.emplace_back(new ButtonLabel(&host, group));
    return bars.back().get();
  }

  // The look a button carries: 'A' active, 'N' normal, 'D' disabled, '-' no style sheet; '?' no button.
  static char Look(const ButtonLabel* bar, const char* name) {
    const QPushButton* button = bar->FindButton(QLatin1String(name));
    if (!button) return '?';
    const QString sheet = button->styleSheet();
    // Tested before the styles, as group 0 carries no sheet until its first updateDialog. The '!'
    // at the end marks a sheet that equals none of the three styles.
    if (sheet.isEmpty()) return '-';
    if (sheet == bar->ActiveStyle()) return 'A';
    if (sheet == bar->NormalStyle()) return 'N';
    if (sheet == bar->DisabledStyle()) return 'D';
    return '!';
  }
  // The looks of the bar's buttons in layout order.
  static QString Looks(const ButtonLabel* bar) {
    QString looks;
    for (const QPushButton* button : bar->findChildren<QPushButton*>())
      looks += Look(bar, qPrintable(button->objectName()));
    return looks;
  }
  static bool Enabled(const ButtonLabel* bar, const char* name) {
    const QPushButton* button = bar->FindButton(QLatin1String(name));
    return button && button->isEnabled();
  }
  static QString Text(const ButtonLabel* bar, const char* name) {
    const QPushButton* button = bar->FindButton(QLatin1String(name));
    return button ? button->text() : QStringLiteral("?");
  }

  FixtureWorld world;
  ScopedSettings scoped;
  QWidget host;
  std::vector<std::unique_ptr<ButtonLabel>> bars;
  quint16 savedWidth = 0;
};

// The bar starts at x = 425 and ends 5 pixels before the right edge of the window: 1024 - 430 =
// 594. The button widths switch once, at 1280; a wider window widens the bar but not the buttons,
// so 1280 and 1900 share their end values.
TEST_F(ButtonLabelTest, LayoutFollowsTheWindowWidth) {
  const struct {
    quint16 screen;
    int barWidth;
    const char* reserve;
    int rosterEnd, standingsEnd, playerEnd;
  } cases[] = {
      {1024, 594, "Reserve", 578, 585, 590},
      {1279, 849, "Reserve", 578, 585, 590},
      {1280, 850, "Reserve List", 835, 805, 825},
      {1900, 1470, "Reserve List", 835, 805, 825},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    g_ScreenWidth = c.screen;
    ButtonLabel* roster = Bar(0);
    EXPECT_EQ(roster->geometry(), QRect(425, 148, c.barWidth, 25));
    EXPECT_EQ(Text(roster, "_reserveList"), QLatin1String(c.reserve));
    const struct {
      int group;
      int end;
    } sets[] = {{0, c.rosterEnd}, {1, c.standingsEnd}, {11, c.playerEnd}};
    for (const auto& b : sets) {
      const QList<QPushButton*> buttons = Bar(b.group)->findChildren<QPushButton*>();
      ASSERT_FALSE(buttons.isEmpty());
      int x = 0;
      for (const QPushButton* button : buttons) {
        EXPECT_EQ(button->geometry().topLeft(), QPoint(x, 0)) << qPrintable(button->objectName());
        EXPECT_EQ(button->height(), 25);
        x += button->width() + 5;
      }
      EXPECT_EQ(buttons.last()->geometry().right() + 1, b.end) << b.group;
      EXPECT_LE(b.end, c.barWidth);
    }
  }
}

// 12 is the gap between groups 11 and 13, 34 comes after the last group, and 65541 would turn into
// group 5 if the id were cut to 16 bits. Such a bar has no buttons, and updateDialog and
// SetRetired must cope with that.
TEST_F(ButtonLabelTest, OnlyTheTableIdsNameAGroup) {
  for (int id : {12, -1, 34, 65536 + 5, INT_MIN}) {
    ButtonLabel* bar = Bar(id);
    EXPECT_TRUE(bar->findChildren<QPushButton*>().isEmpty()) << id;
    bar->updateDialog(0);
    bar->SetRetired(true);
    EXPECT_TRUE(bar->findChildren<QPushButton*>().isEmpty()) << id;
  }
  EXPECT_EQ(Bar(12)->objectName(), QLatin1String("ButtonLabel"));
  EXPECT_TRUE(Bar(12)->autoFillBackground());
}

// Group 0 gets its sheets at the first updateDialog, so its eight buttons are still bare. Groups
// can have equally many buttons and differ in the active one: 14 to 18 have five each and start on
// the first, second, third, fifth and fourth.
TEST_F(ButtonLabelTest, CreationDrawsTheGroupsPageActive) {
  // No team, player or manager: the no-team look, and the editors' "Edit" disabled.
  const struct {
    int group;
    const char* looks;
  } cases[] = {
      {0, "--------"}, {1, "ANNNNNNNN"}, {2, "ANNNN"},  {3, "AN"},     {4, "NA"},         {5, "AN"},    {6, "AN"},
      {7, "ANNNNN"},   {8, "AN"},        {9, "AN"},     {10, "AN"},    {11, "ANNNNNNND"}, {13, "AD"},   {14, "ANNNN"},
      {15, "NANNN"},   {16, "NNANN"},    {17, "NNNNA"}, {18, "NNNAN"}, {19, "NANN"},      {20, "NNNA"}, {21, "NNAN"},
      {22, "NAN"},     {23, "NNA"},      {24, "ANNN"},  {25, "NNNA"},  {26, "NANN"},      {27, "NNAN"}, {28, "AN"},
      {29, "NA"},      {30, "AN"},       {31, "AN"},    {32, "NA"},    {33, "ANN"},
  };
  for (const auto& c : cases) {
    ButtonLabel* bar = Bar(c.group);
    EXPECT_EQ(Looks(bar), QLatin1String(c.looks)) << c.group;
    EXPECT_EQ(bar->NormalStyle(), scoped.settings.style_normal_no_team) << c.group;
  }
}

// Page numbers are not positions: page -2 is the second roster button, and page 3 is the second
// statistics button. The default argument finds the first roster page but no statistics page,
// which leaves that bar without an active button.
TEST_F(ButtonLabelTest, UpdateDialogMovesTheActiveStyle) {
  ButtonLabel* roster = Bar(0);
  roster->updateDialog(-2);
  EXPECT_EQ(Looks(roster), QLatin1String("NANNNNNN"));
  roster->updateDialog();
  EXPECT_EQ(Looks(roster), QLatin1String("ANNNNNNN"));
  roster->updateDialog(-9);
  EXPECT_EQ(Looks(roster), QLatin1String("NNNNNNNA"));
  EXPECT_TRUE(Enabled(roster, "_reserveList"));  // no team selected

  ButtonLabel* stats = Bar(2);
  stats->updateDialog();
  EXPECT_EQ(Looks(stats), QLatin1String("NNNNN"));
  stats->updateDialog(3);
  EXPECT_EQ(Looks(stats), QLatin1String("NANNN"));

  // Season bars: "Career" names no page.
  ButtonLabel* season = Bar(19);
  season->updateDialog(1);
  EXPECT_EQ(Looks(season), QLatin1String("NNAN"));
  season->updateDialog(ButtonLabel::kNoPage);
  EXPECT_EQ(Look(season, "_leagueSeasonCareer"), 'N');

  // The second staff-market and scouting bars keep the look they were built with.
  for (int group : {29, 32}) {
    ButtonLabel* bar = Bar(group);
    bar->updateDialog(0);
    EXPECT_EQ(Looks(bar), QLatin1String("NA")) << group;
  }
  ButtonLabel* market = Bar(28);
  market->updateDialog(1);
  EXPECT_EQ(Looks(market), QLatin1String("NA"));
  EXPECT_EQ(market->activeIndex, 1);
}

// The expected sheets are the templates filled in here. Hover is the team colour through
// darker(120), which divides its HSV value by 1.2: the strongest channel, 0x99 = 153, drops to
// about 127. In the active sheet both placeholders become that hover colour. The player bar uses
// darker(150) instead, so its sheets can be told from those of the roster bar.
TEST_F(ButtonLabelTest, TeamColoursFillTheTemplates) {
  CLeague* league = world.AddLeague(QStringLiteral("Colour League"));
  CTeam* team = world.AddTeam(league->id);
  team->primaryColor = QColor(0x33, 0x66, 0x99);
  team->textColor = QColor(0xFF, 0xEE, 0x00);
  const QString primary = QStringLiteral("#336699");
  const QString text = QStringLiteral("#ffee00");
  const QString hover120 = QColor(0x33, 0x66, 0x99).darker(120).name();
  const QString hover150 = QColor(0x33, 0x66, 0x99).darker(150).name();
  g_SelectedTeam = team->id;

  ButtonLabel* roster = Bar(0);
  EXPECT_EQ(roster->NormalStyle(), QString::fromLatin1(kTeamNormal)
                                       .replace(QLatin1String("[PRIMARY_COLOR_HOVER]"), hover120)
                                       .replace(QLatin1String("[PRIMARY_COLOR]"), primary)
                                       .replace(QLatin1String("[TEXTCOLOR]"), text));
  EXPECT_EQ(roster->ActiveStyle(), QString::fromLatin1(kTeamActive)
                                       .replace(QLatin1String("[PRIMARY_COLOR_HOVER]"), hover120)
                                       .replace(QLatin1String("[PRIMARY_COLOR]"), hover120));
  EXPECT_EQ(roster->DisabledStyle(), scoped.settings.style_disabled);

  // A plain group ignores the team; the option off shows the no-team look at the next update.
  EXPECT_EQ(Bar(1)->NormalStyle(), scoped.settings.style_normal_no_team);
  scoped.settings.team_colors = false;
  roster->updateDialog(-1);
  EXPECT_EQ(roster->NormalStyle(), scoped.settings.style_normal_no_team);
  EXPECT_EQ(Look(roster, "_activeRoster"), 'A');
  scoped.settings.team_colors = true;

  // The player bar takes his team, from the list the retired flag names, with a deeper hover.
  g_SelectedTeam = -1;
  // No team is selected from here on, so the colours can come just from the player's own team,
  // which the bar looks up in updateDialog and not at creation.
  CPlayer* active = world.AddPlayer(team->id);
  g_SelectedPlayer = active->id;
  ButtonLabel* player = Bar(11);
  EXPECT_EQ(player->NormalStyle(), scoped.settings.style_normal_no_team);  // at creation
  player->updateDialog(0, false);
  EXPECT_TRUE(player->NormalStyle().contains(hover150));
  EXPECT_TRUE(player->NormalStyle().contains(primary));
  player->updateDialog(0, true);  // no retired player at that index
  EXPECT_EQ(player->NormalStyle(), scoped.settings.style_normal_no_team);
  CPlayer* retired = world.AddRetiredPlayer();
  retired->team = team->id;
  g_SelectedPlayer = retired->id;
  player->updateDialog(0, true);
  EXPECT_TRUE(player->ActiveStyle().contains(hover150));
}

// Both updates ask for the reserve list's own page, -9: a closed button takes the disabled look
// even when its page is the active one. The second update brings back look and enabled state, so
// the rule is applied anew for the team selected at that time.
TEST_F(ButtonLabelTest, ReserveListNeedsATeamWithoutFarmTeam) {
  CLeague* league = world.AddLeague(QStringLiteral("Farm League"));
  CTeam* parent = world.AddTeam(league->id);
  CTeam* single = world.AddTeam(league->id);
  CTeam* farm = world.AddTeam(league->id);
  farm->parentTeams[0] = parent->id;

  ButtonLabel* roster = Bar(0);
  g_SelectedTeam = parent->id;
  roster->updateDialog(-9);
  EXPECT_FALSE(Enabled(roster, "_reserveList"));
  EXPECT_EQ(Look(roster, "_reserveList"), 'D');
  g_SelectedTeam = single->id;
  roster->updateDialog(-9);
  EXPECT_TRUE(Enabled(roster, "_reserveList"));
  EXPECT_EQ(Look(roster, "_reserveList"), 'A');
}

// Names in slots 0 and 4 count as two divisions, so the slots need not be adjacent, and a single
// name does not open a split. League "Two" gets no conference names, which keeps Conference closed
// while Division opens.
TEST_F(ButtonLabelTest, StandingsOfferDivisionsAndConferencesOnlyWhereThereAreTwo) {
  CLeague* one = world.AddLeague(QStringLiteral("One"));
  one->divisionNames[0] = QStringLiteral("Only");
  one->conferenceNames[0] = QStringLiteral("Only");
  CLeague* two = world.AddLeague(QStringLiteral("Two"));
  two->divisionNames[0] = QStringLiteral("East");
  two->divisionNames[4] = QStringLiteral("West");

  g_CurrentLeague = one->id;
  ButtonLabel* bar = Bar(1);
  bar->updateDialog(0);
  EXPECT_FALSE(Enabled(bar, "_div"));
  EXPECT_EQ(Look(bar, "_div"), 'D');
  EXPECT_FALSE(Enabled(bar, "_conf"));
  g_CurrentLeague = two->id;
  bar->updateDialog(0);
  EXPECT_TRUE(Enabled(bar, "_div"));
  EXPECT_EQ(Look(bar, "_div"), 'A');
  EXPECT_FALSE(Enabled(bar, "_conf"));

  // A new bar on the whole-league view keeps "Division" active: it was enabled already.
  ButtonLabel* fresh = Bar(1);
  fresh->updateDialog(2);
  EXPECT_EQ(Look(fresh, "_div"), 'A');
  EXPECT_EQ(Look(fresh, "_league"), 'N');

  // No league: both splits and every tournament button disabled.
  g_CurrentLeague = kNoLeague;
  fresh->updateDialog(2);
  EXPECT_EQ(Looks(fresh), QLatin1String("DDNDDDDDD"));
}

// A tournament has begun if it is running or if its start date lies before today: with a start on
// 10 April the button is closed on the 10th and open on the 11th. On the 10th isRunning alone is
// enough to open it.
TEST_F(ButtonLabelTest, TournamentButtonsOpenOnceTheTournamentHasBegun) {
  world.SetWorldDate(QDate(2015, 4, 10));
  CLeague* league = world.AddLeague(QStringLiteral("Play League"));
  g_CurrentLeague = league->id;
  CTournament* playoffs = world.AddTournament();
  playoffs->kind = kTournamentPlayoffs;
  playoffs->leagueId = league->id;
  playoffs->SetStartDate(QDate(2015, 4, 10));

  ButtonLabel* bar = Bar(1);
  bar->updateDialog(3);
  EXPECT_FALSE(Enabled(bar, "_playoffs"));  // starts today, not yet running
  EXPECT_EQ(Look(bar, "_playoffs"), 'D');
  world.SetWorldDate(QDate(2015, 4, 11));
  bar->updateDialog(3);
  EXPECT_TRUE(Enabled(bar, "_playoffs"));
  EXPECT_EQ(Look(bar, "_playoffs"), 'A');
  EXPECT_EQ(Text(bar, "_playoffs"), QLatin1String("Playoffs"));
  EXPECT_FALSE(Enabled(bar, "_prePlayoffs"));

  world.SetWorldDate(QDate(2015, 4, 10));
  playoffs->isRunning = true;
  bar->updateDialog(0);
  EXPECT_TRUE(Enabled(bar, "_playoffs"));
  EXPECT_EQ(Look(bar, "_playoffs"), 'N');

  // A tournament without a start date counts only once it runs.
  playoffs->isRunning = false;
  // An invalid QDate sorts before any valid one, so a plain "start before today" would count this
  // tournament as begun; the button must stay closed.
  playoffs->SetStartDate(QDate());
  bar->updateDialog(3);
  EXPECT_FALSE(Enabled(bar, "_playoffs"));
}

TEST_F(ButtonLabelTest, TournamentButtonsNameTheOtherLeague) {
  CLeague* league = world.AddLeague(QStringLiteral("Middle"));
  CLeague* upper = world.AddLeague(QStringLiteral("Upper"));
  upper->abbreviation = QStringLiteral("UP");
  CLeague* lower = world.AddLeague(QStringLiteral("Lower"));
  lower->abbreviation = QStringLiteral("LOW");
  g_CurrentLeague = league->id;
  CTournament* first = world.AddTournament();  // names the league second at the end
  first->kind = kTournamentPlayoffs;
  first->leagueId = 99;
  const auto running = [&](quint16 kind, qint32 owner, qint32 second) {
    CTournament* t = world.AddTournament();
    t->kind = kind;
    t->leagueId = owner;
    t->secondLeagueId = second;
    t->isRunning = true;
    return t;
  };
  CTournament* relegation = running(kTournamentRelegation, league->id, 99);
  CTournament* preRelegation = running(kTournamentRelegation, league->id, -1);
  // Kind and owner are the same as for the relegation above; this flag is what sends the
  // tournament to the Pre-Rel. button.
  preRelegation->participantsFromLeague = true;
  CTournament* cup = running(kTournamentInterleague, -1, -1);
  cup->leagueIds = {league->id};
  // A single & in a button text marks a shortcut letter in Qt, so the label has to double it to
  // show one.
  cup->SetName(QStringLiteral("Cup & Shield"));

  ButtonLabel* bar = Bar(1);
  bar->updateDialog(5);
  EXPECT_EQ(Text(bar, "_relegation"), QLatin1String("Relegation"));  // its second league names no league
  EXPECT_EQ(Look(bar, "_relegation"), 'A');
  EXPECT_EQ(Text(bar, "_preRelegation"), QLatin1String("Pre-Rel."));  // no tournament names this league second
  EXPECT_FALSE(Enabled(bar, "_relegationUp"));
  EXPECT_EQ(Text(bar, "_relegationUp"), QLatin1String("Promotion"));
  EXPECT_EQ(Text(bar, "_tournament"), QLatin1String("Cup && Shield"));

  relegation->secondLeagueId = lower->id;
  // The labels carry the abbreviation of the other side. For "Rel. (LOW)" that is the second
  // league of a series this league owns; for "Rel. (UP)" it is the owner of a series that names
  // this league second. The latter also gives Pre-Rel. its "(UP)".
  running(kTournamentRelegation, upper->id, league->id);  // the series with the league above
  bar->updateDialog(5);
  EXPECT_EQ(Text(bar, "_relegation"), QLatin1String("Rel. (LOW)"));
  EXPECT_EQ(Text(bar, "_relegationUp"), QLatin1String("Rel. (UP)"));
  EXPECT_EQ(Text(bar, "_preRelegation"), QLatin1String("Pre-Rel. (UP)"));

  // The first tournament naming the league second decides, even when its own league is missing.
  first->secondLeagueId = league->id;
  // The tournament now found first is of the playoffs kind and not running, yet it decides,
  // because the search goes by secondLeagueId. Its owner 99 is no league, so the label falls back
  // to the plain text instead of moving on to the series owned by "UP".
  bar->updateDialog(5);
  EXPECT_EQ(Text(bar, "_preRelegation"), QLatin1String("Pre-Rel."));
}

// Page 1 is the cap hit view. Without a cap the salary button is drawn active instead, and Cap Hit
// gets the disabled sheet but stays enabled, as a click on it then asks for the salaries. A cap of
// 0 and a missing league are treated alike.
TEST_F(ButtonLabelTest, SalaryWithoutCapDrawsCapHitDisabledButLeavesItClickable) {
  CLeague* league = world.AddLeague(QStringLiteral("Cap League"));
  CLeagueRules* rules = world.AddRules();
  league->rulesIndex = quint16(rules->id);
  g_CurrentLeague = league->id;
  rules->salaryCap = 0;
  ButtonLabel* bar = Bar(5);
  bar->updateDialog(1);
  EXPECT_EQ(Looks(bar), QLatin1String("AD"));
  EXPECT_TRUE(Enabled(bar, "_salaryObligationsCapHit"));
  rules->salaryCap = 60000000;
  bar->updateDialog(1);
  EXPECT_EQ(Looks(bar), QLatin1String("NA"));
  g_CurrentLeague = kNoLeague;
  bar->updateDialog(1);
  EXPECT_EQ(Looks(bar), QLatin1String("AD"));
}

// The rule is applied at creation and again by updateDialog, so both are checked, with date and
// manager flag set before the bar is built. It changes the enabled state alone: the button has the
// normal look even while closed.
TEST_F(ButtonLabelTest, LeagueRulesOpenOnTheFirstOfJulyOrForSeveralManagers) {
  const struct {
    QDate date;
    bool multi;
    bool enabled;
  } cases[] = {
      {QDate(2015, 6, 30), false, false},
      {QDate(2015, 7, 1), false, true},
      {QDate(2015, 6, 30), true, true},
  };
  for (const auto& c : cases) {
    world.SetWorldDate(c.date);
    g_CSim->MultipleManagers = c.multi;
    ButtonLabel* bar = Bar(9);
    EXPECT_EQ(Enabled(bar, "_leagueEditRules"), c.enabled) << qPrintable(c.date.toString());
    EXPECT_EQ(Look(bar, "_leagueEditRules"), 'N');
    bar->updateDialog(0);
    EXPECT_EQ(Enabled(bar, "_leagueEditRules"), c.enabled);
  }
}

// A new bar shows "ANNNNNNND"; the retired flag turns the second, fourth, fifth and sixth button
// to 'D' as well. SetRetired does this by itself, and updateDialog with the flag must arrive at
// the same looks. Asking for page 4, the season stats, does not make that button active for a
// retired player.
TEST_F(ButtonLabelTest, PlayerBarDisablesWhatARetiredPlayerLacks) {
  ButtonLabel* bar = Bar(11);
  bar->SetRetired(true);
  EXPECT_EQ(Looks(bar), QLatin1String("ADNDDDNND"));
  bar->updateDialog(0, true);
  EXPECT_EQ(Looks(bar), QLatin1String("ADNDDDNND"));
  bar->updateDialog(4, true);
  EXPECT_EQ(Look(bar, "_playerSeasonStats"), 'D');
  EXPECT_FALSE(Enabled(bar, "_playerGameByGame"));
  bar->SetRetired(false);
  // Clearing the flag reopens what it had closed, but the bio editor has a condition of its own
  // and must not be opened along with the rest.
  EXPECT_TRUE(Enabled(bar, "_playerContract"));
  EXPECT_EQ(Look(bar, "_playerContract"), 'N');
  EXPECT_FALSE(Enabled(bar, "_playerEditBio"));  // still no commissioner

  // Hidden ratings stay hidden whatever the retired flag.
  g_CSim->BlindMode = true;
  // Built after BlindMode is set, so the ratings are closed from the start. SetRetired(false),
  // which reopened Contract above, must leave them closed.
  ButtonLabel* blind = Bar(11);
  EXPECT_FALSE(Enabled(blind, "_playerRatings"));
  EXPECT_EQ(Look(blind, "_playerRatings"), 'D');
  blind->SetRetired(false);
  EXPECT_FALSE(Enabled(blind, "_playerRatings"));
}

// Edit opens in the last row alone, where the current manager is a commissioner. Templates close
// in the second and fourth row, where several managers play and the current one is missing or no
// commissioner; in a game with one manager they are open even if none is selected.
TEST_F(ButtonLabelTest, EditorsAndTemplatesFollowTheCommissionerRule) {
  CPersonal* manager = world.AddHumanManager(-1);
  const struct {
    bool present;
    bool commissioner;
    bool multi;
    bool edit;
    bool templates;
  } cases[] = {
      {false, false, false, false, true}, {false, false, true, false, false}, {true, false, false, false, true},
      {true, false, true, false, false},  {true, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.present << c.commissioner << c.multi);
    g_CurrentManager = c.present ? quint16(manager->id) : kNoManager;
    manager->commissioner = c.commissioner;
    g_CSim->MultipleManagers = c.multi;
    ButtonLabel* player = Bar(11);
    EXPECT_EQ(Enabled(player, "_playerEditBio"), c.edit);
    // Page 8 is the bio editor's number within this bar; the signal that its button emits carries
    // page 0 of the edit screen.
    player->updateDialog(8);
    EXPECT_EQ(Look(player, "_playerEditBio"), c.edit ? 'A' : 'D');
    ButtonLabel* staff = Bar(13);
    EXPECT_EQ(Enabled(staff, "_staffEdit"), c.edit);
    ButtonLabel* tactics = Bar(33);
    tactics->updateDialog(2);
    EXPECT_EQ(Enabled(tactics, "_tacticTemplates"), c.templates);
    EXPECT_EQ(Look(tactics, "_tacticTemplates"), 'A');  // the rule leaves the look alone
  }
}

}  // namespace
