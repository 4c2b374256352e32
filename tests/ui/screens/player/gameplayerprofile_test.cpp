// The player's profile over the live game: how it opens and leads back, its tabs and selectors,
// and what its pages show that the full-window profile shows otherwise.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidgetItem>

#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/live_shell.h"
#include "ui/screens/gameday/boxscorelabel.h"
#include "ui/screens/gameday/gamereportscreen.h"
#include "ui/screens/player/gamereportplayerstatsscreen.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/labelfit.h"
#include "ui/widgets/labels/playerdetailboxes.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/draft.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

using Screen = GameReportPlayerstatsScreen;

// The live game of the home club's manager, with the profile of a home centre he has scouted
// open over it.
class GamePlayerProfile : public ::testing::Test {
 protected:
  // Runs once the LiveShell member is built, so its clubs and world can be used here. The report's
  // text holds a break and a bold tag, which the scouting page must treat differently, and the
  // season line gives the centre a stored season.
  GamePlayerProfile() {
    centre = s.g.home.forwards.at(1);
    report = s.world.AddTeamView(centre, s.g.home.team, 3.0, 4.0);
    report->personalityText = QByteArrayLiteral("Calm<br><b>leader</b>");
    s.world.AddSkaterSeasonLine(centre, s.g.home.team->id, s.g.league->id, 1, 40, 2013);
  }
  // Selects the player first, because the screen reads the global id when it opens. Gives null
  // when another kind of screen is current.
  Screen* Open(CPlayer* player) {
    g_SelectedPlayer = player->id;
    s.shell.manager->openGameReportPlayerstatsScreen();
    return qobject_cast<Screen*>(s.shell.manager->currentScreen.data());
  }
  // Looks the label up by object name among all the screen's descendants and gives null for an
  // unknown name. Text() reads through the result, so the name must exist.
  static QLabel* Label(const Screen* screen, const char* name) {
    return screen->findChild<QLabel*>(QString::fromLatin1(name));
  }
  static QString Text(const Screen* screen, const char* name) { return Label(screen, name)->text(); }
  // Asks whether the box itself was hidden, not whether it can be seen, so the answer does not
  // depend on the window or a parent being on view.
  static bool Shown(const Screen* screen, int box) { return !screen->boxes[box]->isHidden(); }

  LiveShell s{true};
  CPlayer* centre = nullptr;
  CScoutingReport* report = nullptr;
};

// Takes two ways into the profile, a row of the box score and a link in the lines panel, and goes
// back to the live game after each. The layout is measured in between.
TEST_F(GamePlayerProfile, OpensFromABoxScoreRowAndALinkAndReturnsToTheGameOnce) {
  ASSERT_TRUE(s.started);
  s.shell.manager->openGameReportScreen();
  auto* boxScore = qobject_cast<GameReportScreen*>(s.shell.manager->currentScreen.data());
  ASSERT_TRUE(boxScore);
  // A loose item is enough, since the slot finds the player by the id written in the row's id
  // column.
  QTreeWidgetItem row;
  row.setText(kBoxscoreIdColumn, QString::number(centre->id));
  boxScore->boxScoreLabel()->OpenPlayerSlot(&row, 0);
  // Pending deletions run before the current screen is looked up again; `boxScore` is not used
  // past this point.
  RunDeferredDeletes();
  auto* screen = qobject_cast<Screen*>(s.shell.manager->currentScreen.data());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->shownPlayer, centre);
  // It covers the hidden game's area; the tab row runs from RETURN TO GAME to x 1020 on 1024.
  EXPECT_EQ(screen->geometry(), QRect(QPoint(0, 0), s.shell.manager->size()));
  EXPECT_EQ(screen->returnButton->geometry(), QRect(10, 5, 150, 28));
  // RETURN TO GAME ends at 160, and the first tab follows after a gap of 5. The tabs are 105
  // apart, except that the step from 690 to 815 is 125, so the positions are listed and not
  // computed.
  const int xs[] = {165, 270, 375, 480, 585, 690, 815, 920};
  for (int i = 0; i < Screen::kTabCount; ++i) EXPECT_EQ(screen->tabs[i]->x(), xs[i]) << i;
  // QRect::right() is the last pixel inside, left + width - 1, hence the + 1. From x 920 this
  // makes the last tab 100 wide.
  EXPECT_EQ(screen->tabs[7]->geometry().right() + 1, 1020);
  // The buttons start at y 5 and are 28 high; with another 5 below them the content begins at 38.
  EXPECT_EQ(screen->personalPanel->geometry().y(), 38);
  EXPECT_EQ(screen->boxes[Screen::kStatusBox]->y(), 38);

  int returns = 0;
  // Counted, not just noted, so that a button wired twice would show up as 2.
  QObject::connect(screen, &Screen::openGameScreen, [&] { ++returns; });
  screen->returnButton->click();
  EXPECT_EQ(returns, 1);
  ASSERT_TRUE(s.BackAtTheGame());

  // The lines panel's player link opens it too; no visit is written to the history.
  emit s.live->Panels().lines->openLabelLink(QStringLiteral("player_game#%1").arg(s.g.away.goalies.first()->id));
  // The earlier pointer belongs to the profile that was left, so the current screen is fetched
  // anew.
  screen = qobject_cast<Screen*>(s.shell.manager->currentScreen.data());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->shownPlayer, s.g.away.goalies.first());
  // Read while the profile is already open, so the comparison covers the way back to the game.
  const int historyBefore = g_HistoryTop;
  screen->returnButton->click();
  ASSERT_TRUE(s.BackAtTheGame());
  EXPECT_EQ(g_HistoryTop, historyBefore);
}

// Checks that each tab sets its page, shows its panel and alone takes the active style, then that
// the selectors refill the page. The styles are made once, at opening, from the first player's
// club.
TEST_F(GamePlayerProfile, TabsAndSelectorsSetThePageAndKeepTheFirstPlayersColours) {
  // Must be set before Open, since the tab styles are built from it there and later refills leave
  // them alone.
  s.scoped.settings.team_colors = true;
  Screen* screen = Open(centre);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->tabs[0]->styleSheet(), screen->activeTabStyle);
  EXPECT_EQ(screen->returnButton->styleSheet(), screen->inactiveTabStyle);
  EXPECT_TRUE(screen->inactiveTabStyle.contains(s.g.home.team->GetPrimaryColor().name()));
  // Pages are numbered apart from the tabs: the game log is the sixth tab but page 7, and career
  // and history follow as pages 5 and 6. The expected pairs are therefore written out.
  const struct {
    int tab;
    int page;
    int panel;
  } cases[] = {{5, 7, Screen::kGameLogBox},
               {6, 5, Screen::kCareerBox},
               {7, 6, Screen::kHistoryBox},
               {4, 4, Screen::kSeasonTableBox},
               {3, 3, Screen::kContractDetailsBox}};
  for (const auto& c : cases) {
    screen->tabs[c.tab]->click();
    EXPECT_EQ(screen->page, c.page) << c.tab;
    EXPECT_TRUE(Shown(screen, c.panel)) << c.tab;
    // The status box belongs to the first page, so its absence shows that the previous page was
    // cleared and not just covered.
    EXPECT_FALSE(Shown(screen, Screen::kStatusBox)) << c.tab;
    for (int i = 0; i < Screen::kTabCount; ++i)
      EXPECT_EQ(screen->tabs[i]->styleSheet(), i == c.tab ? screen->activeTabStyle : screen->inactiveTabStyle);
  }

  // The selectors store their items' values, and the one already chosen rebuilds the page.
  screen->tabs[6]->click();
  // Emitting the signal acts like a choice by the user. The stored split is the item's value, 5,
  // and not its index, 1.
  emit screen->splitSelector->activated(1);
  EXPECT_EQ(screen->split, 5);
  s.world.AddSkaterSeasonLine(centre, s.g.home.team->id, s.g.league->id, 1, 10, 2012);
  // Clearing the field leaves a trace: only a refill sets it again. The split stays 5 either way,
  // so this is what proves that choosing the same item rebuilds the page.
  screen->shownPlayer = nullptr;
  emit screen->splitSelector->activated(1);
  EXPECT_EQ(screen->split, 5);
  EXPECT_EQ(screen->shownPlayer, centre);
  emit screen->historyViewSelector->activated(3);
  EXPECT_EQ(screen->historyView, 3);

  // Another selected player shows at the next refill, the tabs keeping the first one's colours.
  const QString inactive = screen->inactiveTabStyle;
  // A player of the other club, whose own colours would differ from the home club's if the styles
  // were built again.
  CPlayer* other = s.g.away.forwards.first();
  g_SelectedPlayer = other->id;
  screen->tabs[0]->click();
  EXPECT_EQ(screen->shownPlayer, other);
  EXPECT_EQ(screen->tabs[1]->styleSheet(), inactive);
}

// One open screen is refilled for a healthy centre, for three injuries and for an unscouted rival;
// after each change of the world or the selection updateScreen() has to replace the old texts.
TEST_F(GamePlayerProfile, ProfileShowsHisStatusAndWhatTheClubKnowsWithoutTooltips) {
  Screen* screen = Open(centre);
  ASSERT_TRUE(screen);
  EXPECT_EQ(Text(screen, "Rating_Center"), QStringLiteral("Center *"));
  for (const char* other :
       {"Rating_Goalie", "Rating_LeftDefense", "Rating_RightDefense", "Rating_LeftWing", "Rating_RightWing"})
    EXPECT_FALSE(Text(screen, other).contains(QLatin1Char('*'))) << other;
  EXPECT_EQ(Text(screen, "StatusVal"), QStringLiteral("OK"));
  EXPECT_TRUE(Label(screen, "StatusVal")->styleSheet().contains(QLatin1String("green")));
  // Only "%1" is a placeholder; the last "%" stays as the percent sign.
  EXPECT_EQ(Text(screen, "FitnessVal"), QStringLiteral("%1%").arg(centre->condition));
  EXPECT_EQ(Text(screen, "SkatingHeader"), QStringLiteral("Skating"));
  EXPECT_EQ(screen->boxes[Screen::kShotHandlingBox]->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text(),
            QStringLiteral("SHOT HANDLING"));
  // No descriptions: a tool tip only names a name cut to its row in whole.
  for (const BackgroundLabel* box : screen->boxes)
    for (const QLabel* label : box->findChildren<QLabel*>())
      EXPECT_TRUE(label->toolTip().isEmpty() || PlainTextOfRich(label->toolTip()) == WholeLabelText(label))
          << qPrintable(label->objectName());

  // Injured: out, no fitness, the time left in weeks or months.
  auto* type = new CInjuryType();
  // The size before the append is the index the type gets, so its id matches its place in the
  // list.
  type->id = g_InjuryTypeList.size();
  type->name = QStringLiteral("sprained wrist");
  g_InjuryTypeList.append(type);
  const struct {
    quint16 days;
    const char* left;
  } injuries[] = {{30, "4 weeks"}, {14, "2 weeks"}, {65, "2 months"}};
  // 30 days are 4.3 weeks and read "4 weeks", 14 are exactly 2 weeks, and 65 are a little over two
  // months. The change from weeks to months thus lies between 30 and 65 days.
  for (const auto& c : injuries) {
    centre->injury = type->id;
    // The two flags are cleared so that the injury alone decides the status: he is neither playing
    // on with it nor out for good.
    centre->playingHurt = false;
    centre->careerEndingInjury = false;
    centre->injuryDaysLeft = c.days;
    screen->updateScreen();
    EXPECT_EQ(Text(screen, "StatusVal"), QStringLiteral("OUT"));
    EXPECT_TRUE(Label(screen, "StatusVal")->styleSheet().contains(QLatin1String("red")));
    EXPECT_EQ(Text(screen, "FitnessVal"), QStringLiteral("0%"));
    EXPECT_EQ(Text(screen, "_RecoveryTimeVal"), QLatin1String(c.left));
  }
  // -1 means no injury; it makes the centre healthy again for the later refills.
  centre->injury = -1;

  // Another club's player without a report: four boxes say so, the stars and other ratings stay.
  CPlayer* rival = s.g.away.forwards.at(1);
  g_SelectedPlayer = rival->id;
  screen->updateScreen();
  // Each of these is the first label of its box and carries the message in place of its heading
  // when the club has no report.
  for (const char* first : {"SkatingHeader", "DefendingHeader", "SkatingGoalieHeader", "ReflexesHeader"})
    EXPECT_EQ(Text(screen, first), QStringLiteral("No Info Available")) << first;
  EXPECT_FALSE(Text(screen, "ConditioningVal").isEmpty());
  EXPECT_FALSE(screen->findChild<QLabel*>(QStringLiteral("AbilityImage"))->isHidden());

  // The season lines keep their stored order.
  g_SelectedPlayer = centre->id;
  // Added after the 2013 line but for an earlier year, so the stored list is not in order of
  // seasons, and sorting it in place would change it.
  s.world.AddSkaterSeasonLine(centre, s.g.home.team->id, s.g.league->id, 1, 20, 2011);
  const QList<CSkaterStatLine*> stored = centre->skaterSeasonLines;
  screen->updateScreen();
  EXPECT_EQ(centre->skaterSeasonLines, stored);
}

// Goes through the ratings, scouting and contract tabs on one screen. The selected player changes
// between the steps to show a goalie's rating names and a rival whom only his own club has
// scouted.
TEST_F(GamePlayerProfile, RatingsScoutingAndContractPagesReadLikeTheClubSeesThem) {
  Screen* screen = Open(centre);
  ASSERT_TRUE(screen);
  screen->tabs[1]->click();
  int rows = 0;
  // Hidden labels are left out of the count, so it gives the rows in use and not the labels that
  // exist.
  for (int box : {Screen::kAllOffensiveBox, Screen::kAllDefensiveBox, Screen::kMentalBox, Screen::kPhysicalBox})
    for (const QLabel* label : screen->boxes[box]->findChildren<QLabel*>())
      if (label->objectName().startsWith(QLatin1String("RatingVal_")) && !label->isHidden()) ++rows;
  EXPECT_EQ(rows, 28);
  EXPECT_EQ(screen->boxes[Screen::kAllOffensiveBox]->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->text(),
            QStringLiteral("OFENSIVE RATINGS"));
  g_SelectedPlayer = s.g.home.goalies.first()->id;
  // The goalie needs a report of the manager's club as well, otherwise his ratings would not be
  // known to it.
  s.world.AddTeamView(s.g.home.goalies.first(), s.g.home.team, 3.0, 3.0);
  screen->updateScreen();
  const QList<QLabel*> mental = screen->boxes[Screen::kMentalBox]->findChildren<QLabel*>();
  QStringList names;
  for (const QLabel* label : mental)
    if (label->objectName().startsWith(QLatin1String("Rating_"))) names << label->text();
  // value() gives an empty string past the end, so a missing row fails the comparison instead of
  // breaking the test.
  EXPECT_EQ(names.value(1), QStringLiteral("Mental Toughness"));
  EXPECT_EQ(names.value(5), QStringLiteral("Stamina"));

  // His club's report, with only its breaks as markup; another club's report never shows.
  g_SelectedPlayer = centre->id;
  screen->tabs[2]->click();
  // The break survives as markup, while the bold tags are escaped and appear as typed.
  EXPECT_EQ(Text(screen, "_Personality"), QStringLiteral("Calm<br>&lt;b&gt;leader&lt;/b&gt;"));
  EXPECT_EQ(Text(screen, "_ReportInfo"), report->GetFooterText());
  CPlayer* rival = s.g.away.forwards.at(1);
  // A report on the rival does exist, but it belongs to his own club. The page must look for the
  // manager's club's report and, finding none, fill all seven texts with the message.
  s.world.AddTeamView(rival, s.g.away.team, 3.0, 3.0);
  g_SelectedPlayer = rival->id;
  screen->updateScreen();
  int noInfo = 0;
  for (const char* text :
       {"_Personality", "_Strength", "_Weakness", "_Ability", "_Potential", "_Recommendation", "_ReportInfo"})
    noInfo += Text(screen, text) == QLatin1String("No Info Available");
  EXPECT_EQ(noInfo, 7);

  // Draft rows count from 1; a drafting team or draft that is gone reads "-".
  CDraft* draft = s.world.AddDraft();
  draft->name = QStringLiteral("Entry Draft");
  for (const QList<qint32>& values :
       QList<QList<qint32>>{{draft->id, 2010, 0, 4, s.g.home.team->id, 20, 0}, {draft->id, 2008, 1, 0, 999, 31, 0}}) {
    // The new row is the last one, so its index is the count less one; its values are then written
    // column by column.
    centre->AddDraftRecordRow();
    for (int c = 0; c < values.size(); ++c)
      centre->SetDraftRecordValue(centre->GetDraftRecordCount() - 1, c, values.at(c));
  }
  g_SelectedPlayer = centre->id;
  screen->tabs[3]->click();
  const Table* drafts = screen->contractTables[3];
  ASSERT_EQ(drafts->topLevelItemCount(), 2);
  QStringList cells;
  for (int r = 0; r < 2; ++r)
    for (int c : {2, 3, 4}) cells << drafts->topLevelItem(r)->text(c);
  // Stored numbers count from 0: 0 and 20 read 1 and 21 in the first row, 1 and 31 read 2 and 32
  // in the second. The team of the second row has the id 999, which no club has, so its cell is
  // "-".
  EXPECT_EQ(cells.join(QLatin1Char(' ')), QStringLiteral("1 21 %1 2 32 -").arg(s.g.home.team->name));
  // Its rows lead nowhere.
  int opened = 0;
  // The counter would rise if a click on a row asked for the draft's screen; the signal is emitted
  // by hand in place of the click.
  QObject::connect(screen, &Screen::openLeagueHistorySeasonDraftScreen, [&] { ++opened; });
  emit screen->contractTables[3]->itemClicked(drafts->topLevelItem(0), 0);
  EXPECT_EQ(opened, 0);
}

// Without a player there is no club to take colours from, so the neutral styles must be used even
// though team colours are switched on.
TEST_F(GamePlayerProfile, NobodySelectedLeavesPlainTabsAndNoPage) {
  s.scoped.settings.team_colors = true;
  g_SelectedPlayer = -1;
  s.shell.manager->openGameReportPlayerstatsScreen();
  auto* screen = qobject_cast<Screen*>(s.shell.manager->currentScreen.data());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->activeTabStyle, s.scoped.settings.style_active_no_team);
  EXPECT_EQ(screen->inactiveTabStyle, s.scoped.settings.style_normal_no_team);
  for (int box = 0; box < Screen::kBoxCount; ++box) EXPECT_FALSE(Shown(screen, box)) << box;
  // A click on a tab refills the page, which must again stop before showing any box as long as
  // nobody is selected.
  screen->tabs[1]->click();
  for (int box = 0; box < Screen::kBoxCount; ++box) EXPECT_FALSE(Shown(screen, box)) << box;
}

}  // namespace
