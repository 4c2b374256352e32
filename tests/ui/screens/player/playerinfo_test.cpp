/*
 * Checks the player profile screen on small hand-built worlds: which boxes each page shows, what
 * labels and tables read, and how a visit is saved and restored. The fixture tests choose the
 * player through g_SelectedPlayer, build the screen with Open, then change the world and call
 * updateScreen, which has to refresh the same widgets in place. What the screen announces on a
 * redraw is collected in `emitted`, which a test clears before the step it wants to count. The
 * last test instead goes through the screen manager and the Back button, where the global history
 * list and its position decide what is shown.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPointer>

#include "fixtures/fixture_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/player/playerinfo_fixture.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/playerdetailboxes.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/injury.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

TEST_F(PlayerInfoProfile, FrameFillsTheContentAreaWithItsPanelsAndPageZeroBoxes) {
  Open();
  EXPECT_EQ(screen->geometry(), QRect(0, 0, 1280, 720));
  EXPECT_EQ(screen->objectName(), QStringLiteral("HomeScreen"));
  EXPECT_EQ(screen->personalPanel->geometry(), QRect(5, 5, 320, 404));
  EXPECT_EQ(screen->contractPanel->geometry(), QRect(5, 414, 320, 301));
  EXPECT_EQ(screen->boxes[PlayerInfoScreen::kStatusBox]->geometry(), QRect(330, 5, 320, 218));
  EXPECT_EQ(screen->boxes[PlayerInfoScreen::kAbilityBox]->x(), 980);
  EXPECT_EQ(screen->boxes[PlayerInfoScreen::kAbilityBox]->width(), 295);
  // A centre: the skater boxes of the pairs, and nothing of the other pages.
  for (int box = 0; box < PlayerInfoScreen::kBoxCount; ++box) {
    const bool goalieBox = box == PlayerInfoScreen::kGoalieRatingsBox || box == PlayerInfoScreen::kShotHandlingBox ||
                           box == PlayerInfoScreen::kOtherGoalieRatingsBox;
    // Relies on the order of the box enum: page 0 owns everything up to kSummaryBox, less the
    // three goalie boxes for a skater. A box inserted into that range is expected on this page.
    EXPECT_EQ(Shown(box), box <= PlayerInfoScreen::kSummaryBox && !goalieBox) << box;
  }
  // Drops what Open announced, so the list below is exactly one redraw, and its order is checked
  // too.
  emitted.clear();
  screen->updateScreen();
  EXPECT_EQ(emitted, (QStringList{QStringLiteral("sub 1"), QStringLiteral("info %1").arg(w.contracts.player->id),
                                  QStringLiteral("action 13"), QStringLiteral("picture 13")}));
}

TEST_F(PlayerInfoProfile, PagesShowTheirOwnBoxesAndAPageOutOfRangeShowsTheProfile) {
  Open(3);
  // The contract page owns a half-open run of the enum, from kContractDetailsBox up to but not
  // including kSeasonTableBox.
  for (int box = 0; box < PlayerInfoScreen::kBoxCount; ++box)
    EXPECT_EQ(Shown(box), box >= PlayerInfoScreen::kContractDetailsBox && box < PlayerInfoScreen::kSeasonTableBox)
        << box;
  screen->page = 8;  // a damaged entry
  emitted.clear();
  screen->updateScreen();
  // Four entries are one redraw's worth, so falling back to page 0 must not announce a second
  // round.
  EXPECT_EQ(emitted.size(), 4);
  EXPECT_EQ(screen->page, 0);
  EXPECT_TRUE(Shown(PlayerInfoScreen::kStatusBox));
  EXPECT_FALSE(Shown(PlayerInfoScreen::kContractDetailsBox));
}

TEST_F(PlayerInfoProfile, PositionRowsStarTheOwnPositionAndDrawTheirBars) {
  CPlayer* p = w.contracts.player;  // a centre
  const struct {
    int rating;
    const char* bar;
  } cases[] = {{7, "rating_bar_07"}, {0, "rating_bar_00"}, {20, "rating_bar_20"}};
  // Each rating is drawn on a newly built screen. The picture name pads the rating to two digits,
  // so 7 gives rating_bar_07, and 0 and 20 have pictures of their own.
  for (const auto& c : cases) {
    p->SetPositionRating(kPositionCentre, quint16(c.rating));
    delete screen;
    Open();
    EXPECT_EQ(Text("RatingVal_Center"), QString::number(c.rating));
    EXPECT_TRUE(Draws("RatingBar_Center", QLatin1String(c.bar))) << c.bar;
    EXPECT_TRUE(Draws("RatingBg_Center", QStringLiteral("rating_bar_bg")));
  }
  // The last case left the rating at 20, so a bar one step short would show up here.
  EXPECT_FALSE(Draws("RatingBar_Center", QStringLiteral("rating_bar_19")));
  EXPECT_EQ(Text("Rating_Center"), QStringLiteral("Center *"));
  EXPECT_EQ(Text("Rating_LeftWing"), QStringLiteral("Left Wing"));
  EXPECT_EQ(Text("Rating_RightWing"), QStringLiteral("Right Wing"));
  EXPECT_EQ(Text("Rating_Goalie"), QStringLiteral("Goalie"));
  // The star follows the `position` field and not the ratings: the centre rating is still 20, yet
  // the star moves to the left wing after the redraw.
  p->position = kPositionLeftWing;
  screen->updateScreen();
  EXPECT_EQ(Text("Rating_LeftWing"), QStringLiteral("Left Wing *"));
  EXPECT_EQ(Text("Rating_Center"), QStringLiteral("Center"));
}

TEST_F(PlayerInfoProfile, StatusReadsHealthFitnessAndTheInjury) {
  CPlayer* p = w.contracts.player;
  Open();
  EXPECT_EQ(Text("StatusVal"), QStringLiteral("OK"));
  EXPECT_TRUE(Label("StatusVal")->styleSheet().contains(QLatin1String("green")));
  EXPECT_EQ(Text("FitnessVal"), p->GetConditionText());
  // With no injury the three rows show a dash instead of staying blank.
  for (const char* row : {"_DateOfInjuryVal", "_DiagnosisVal", "_RecoveryTimeVal"}) EXPECT_EQ(Text(row), "-") << row;

  auto* type = new CInjuryType();
  // Taken before the append, so the id equals the index the new type will have in the list.
  // Swapping the two steps would make it one too high.
  type->id = g_InjuryTypeList.size();
  type->name = QStringLiteral("torn <knee> ligament");
  g_InjuryTypeList.append(type);
  // The player refers to the injury by the id of its type, so the type must already be in the list
  // when the screen redraws.
  p->injury = type->id;
  p->playingHurt = false;
  p->injuryDate = QDate(2014, 10, 12);
  p->injuryDaysLeft = 24;
  screen->updateScreen();
  EXPECT_EQ(Text("StatusVal"), QStringLiteral("OUT"));
  EXPECT_TRUE(Label("StatusVal")->styleSheet().contains(QLatin1String("red")));
  // While the player is out, fitness reads 0% in place of his condition text.
  EXPECT_EQ(Text("FitnessVal"), QStringLiteral("0%"));
  EXPECT_EQ(Text("_DateOfInjuryVal"), ConvertDateToLongString(QDate(2014, 10, 12), true));
  EXPECT_EQ(Text("_DiagnosisVal"), QStringLiteral("Torn <knee> Ligament"));
  // The name contains angle brackets on purpose. As plain text they are displayed as written,
  // whereas rich text would take `<knee>` for a tag and drop it from view.
  EXPECT_EQ(Label("_DiagnosisVal")->textFormat(), Qt::PlainText);
  EXPECT_EQ(Text("_RecoveryTimeVal"), ConvertDaysToDurationString(24));
  // The 24 days are still set, so this shows that the career-ending flag takes precedence over a
  // remaining recovery time.
  p->careerEndingInjury = true;
  screen->updateScreen();
  EXPECT_EQ(Text("_RecoveryTimeVal"), QStringLiteral("Career Ending"));
}

TEST_F(PlayerInfoProfile, KeyRatingsNeedAReportOrCommissionerMode) {
  CPlayer* rival = AddRival(kPositionCentre);
  rival->acceleration = 9;
  rival->balance = 10;
  rival->speed = 14;
  g_SelectedPlayer = rival->id;
  Open();
  const int keyBoxes[] = {PlayerInfoScreen::kOffensiveRatingsBox, PlayerInfoScreen::kDefensiveRatingsBox,
                          PlayerInfoScreen::kGoalieRatingsBox, PlayerInfoScreen::kShotHandlingBox};
  // Counts labels that are hidden in their own right in the four key boxes, leaving out the box
  // headers. isHidden ignores the parent's state, which matters because the goalie boxes are
  // themselves hidden for a centre: their labels count only if the ratings logic hid them.
  auto hiddenLabels = [&] {
    int hidden = 0;
    for (int box : keyBoxes)
      for (QLabel* label : screen->boxes[box]->findChildren<QLabel*>())
        if (label->objectName() != QLatin1String("BoxHeaderLabel") && label->isHidden()) ++hidden;
    return hidden;
  };
  // The first label of each box stays visible and carries the message in place of its title.
  for (const char* first : {"SkatingHeader", "DefendingHeader", "SkatingGoalieHeader", "ReflexesHeader"})
    EXPECT_EQ(Text(first), QStringLiteral("No Info Available")) << first;
  // The sum over all four boxes, the goalie pair included although the rival is a centre. Adding
  // or removing a label in one of them changes this number.
  EXPECT_EQ(hiddenLabels(), 56);
  // Conditioning and the ability and potential pictures do not depend on the report and stay
  // visible without it.
  EXPECT_EQ(Text("ConditioningVal"), QString::number(rival->GetConditioningValue()));
  EXPECT_FALSE(Text("ability_grey").isEmpty());
  EXPECT_FALSE(screen->findChild<QLabel*>(QStringLiteral("AbilityImage"))->isHidden());
  EXPECT_FALSE(screen->findChild<QLabel*>(QStringLiteral("PotentialImage"))->isHidden());

  // Gives the rival a view held by the manager's club, after which a redraw must bring back every
  // label and the real titles.
  world.AddTeamView(rival, w.contracts.topA, 6.0, 8.0);
  screen->updateScreen();
  EXPECT_EQ(hiddenLabels(), 0);
  EXPECT_EQ(Text("SkatingHeader"), QStringLiteral("Skating"));
  EXPECT_EQ(Text("SkatingVal"), QStringLiteral("11"));  // (9 + 10 + 14) / 3, exact
  EXPECT_EQ(rival->GetSkatingValue(), 11);
  EXPECT_TRUE(Label("DefendingHeader")->toolTip().startsWith(QLatin1String("The player's overall defensive")));

  // Without the report, commissioner mode alone shows them; neither hides them again.
  qDeleteAll(rival->scoutingReports);
  // qDeleteAll frees the reports but leaves their pointers in the list, so the list has to be
  // emptied before the screen reads it again.
  rival->scoutingReports.clear();
  w.contracts.manager->commissioner = true;
  screen->updateScreen();
  EXPECT_TRUE(screen->RatingsVisible());
  w.contracts.manager->commissioner = false;
  screen->updateScreen();
  EXPECT_FALSE(screen->RatingsVisible());
  EXPECT_EQ(Text("DefendingHeader"), QStringLiteral("No Info Available"));
  // Only the title text is swapped for the message; the tooltip is kept.
  EXPECT_TRUE(Label("DefendingHeader")->toolTip().startsWith(QLatin1String("The player's overall defensive")));
  g_CurrentManager = kNoManager;
  // The flag is set on the manager object, but with g_CurrentManager cleared no manager is
  // viewing, so it must have no effect.
  w.contracts.manager->commissioner = true;
  screen->updateScreen();
  EXPECT_FALSE(screen->RatingsVisible());  // no viewer, no ratings
}

// The limit counts seasons, not rows. Of the lines below, 2014 gives two rows, 2013 one, 2012 none
// because its team does not exist, and 2011 one. That makes four rows from four seasons, and 2010
// and 2009 fall outside.
TEST_F(PlayerInfoProfile, SummaryListsTheLastFourRegularSeasonsOldestFirst) {
  CPlayer* p = w.contracts.player;
  const int top = w.contracts.top->id;
  w.contracts.topB->name = QStringLiteral("B<i>");
  // The two 2014 lines are added against their `order` values, so the table has to sort by `order`
  // within a season and cannot rely on the order of insertion.
  world.AddSkaterSeasonLine(p, w.contracts.topA->id, top, 1, 10, 2014)->order = 1;
  world.AddSkaterSeasonLine(p, w.contracts.topB->id, top, 1, 20, 2014)->order = 0;  // traded to topA
  world.AddSkaterSeasonLine(p, w.contracts.topA->id, top, 5, 4, 2014);              // playoffs: no row
  world.AddSkaterSeasonLine(p, w.contracts.topA->id, 999, 1, 30, 2013);             // no such league
  world.AddSkaterSeasonLine(p, 999, top, 1, 30, 2012);                              // no such team: counts
  world.AddSkaterSeasonLine(p, w.contracts.topA->id, top, 1, 30, 2011);
  world.AddSkaterSeasonLine(p, w.contracts.topA->id, top, 1, 30, 2010);  // a fifth season
  world.AddSkaterSeasonLine(p, w.contracts.topA->id, top, 1, 30, 2009);
  // Copies the list of pointers, so the comparison at the end detects a sort done on the player's
  // own list.
  const QList<CSkaterStatLine*> saved = p->skaterSeasonLines;
  Open();
  const Table* t = screen->summaryTable;
  ASSERT_EQ(t->topLevelItemCount(), 4);
  const QStringList seasons = {Cell(t, 0, 0), Cell(t, 1, 0), Cell(t, 2, 0), Cell(t, 3, 0)};
  EXPECT_EQ(seasons, (QStringList{ConvertYearToSeasonString(2011), ConvertYearToSeasonString(2013),
                                  ConvertYearToSeasonString(2014), ConvertYearToSeasonString(2014)}));
  // Row 1 is the 2013 line, whose league id 999 matches nothing, so the league cell shows a dash.
  EXPECT_EQ(Cell(t, 1, 3), QStringLiteral("-"));
  // The cell holds HTML, so the markup in the club's name must be escaped or it would be taken as
  // a tag. The link around it carries the team id and the season's year.
  EXPECT_TRUE(Cell(t, 2, 2).contains(QLatin1String("B&lt;i&gt;"))) << qPrintable(Cell(t, 2, 2));
  EXPECT_TRUE(Cell(t, 2, 2).startsWith(QStringLiteral("<a href=Team#%1_2014").arg(w.contracts.topB->id)));
  EXPECT_TRUE(Cell(t, 3, 3).contains(QLatin1String(">TOP</a>")));
  // Row 2 is the line with `order` 0, the one given 20, so the club he was traded from comes
  // before the one he joined. The value is read as a number, not as cell text.
  EXPECT_EQ(t->topLevelItem(2)->data(4, Qt::DisplayRole).toInt(), 20);
  EXPECT_EQ(Cell(t, 3, 11), QStringLiteral("0:00"));
  EXPECT_EQ(p->skaterSeasonLines, saved);  // the saved order stays
  EXPECT_EQ(t->columnCount(), 12);
}

TEST_F(PlayerInfoProfile, GoalieLayoutsAndTheFreeAgentSplit) {
  CPlayer* goalie = AddRival(kPositionGoalie);
  CGoalieStatLine* line = world.AddGoalieSeasonLine(goalie, w.contracts.topB->id, w.contracts.top->id, 1, 3, 2014);
  // With no shots against there is nothing to divide by, and the last two columns must still print
  // plain zeros.
  line->shotsAgainst = 0;
  g_SelectedPlayer = goalie->id;
  Open();
  EXPECT_TRUE(Shown(PlayerInfoScreen::kGoalieRatingsBox));
  EXPECT_FALSE(Shown(PlayerInfoScreen::kOffensiveRatingsBox));
  EXPECT_EQ(Text("Rating_Goalie"), QStringLiteral("Goalie *"));
  const Table* summary = screen->summaryTable;
  ASSERT_EQ(summary->topLevelItemCount(), 1);
  EXPECT_EQ(summary->columnCount(), 13);
  EXPECT_EQ(Cell(summary, 0, 12), QStringLiteral(".000"));
  EXPECT_EQ(Cell(summary, 0, 11), QStringLiteral("0.00"));
  const Table* split = screen->splitTable;
  ASSERT_EQ(split->topLevelItemCount(), 3);
  EXPECT_EQ(split->columnCount(), 12);
  EXPECT_EQ(Cell(split, 1, 0), QStringLiteral("Home"));

  for (int team : {-1, 999}) {  // a free agent, and an index that names no team
    // The same screen is redrawn, so the three split rows from before have to be cleared while the
    // header stays. A team index of 999 must be treated like no team at all.
    goalie->team = team;
    screen->updateScreen();
    EXPECT_EQ(split->topLevelItemCount(), 0) << team;
    EXPECT_EQ(split->headerItem()->text(0), QStringLiteral("SPLIT"));
  }
}

TEST_F(PlayerInfoProfile, NobodySelectedLeavesEmptyPanelsAndNoBoxes) {
  // Opened with a real player first, so the empty state has to clear content that was already
  // drawn.
  Open();
  emitted.clear();
  for (int index : {-1, 4000}) {
    g_SelectedPlayer = index;
    screen->updateScreen();
    for (int box = 0; box < PlayerInfoScreen::kBoxCount; ++box) EXPECT_FALSE(Shown(box)) << box;
    for (QLabel* label : screen->personalPanel->findChildren<QLabel*>())
      if (label->objectName().startsWith(QLatin1String("BoxRowContent_"))) {
        EXPECT_TRUE(label->text().isEmpty());
      }
  }
  // Two redraws of four announcements each. Entry 1 belongs to the first redraw, the one with
  // index -1.
  EXPECT_EQ(emitted.size(), 8);
  EXPECT_EQ(emitted.at(1), QStringLiteral("info -1"));
}

TEST_F(PlayerInfoProfile, HistoryEntriesKeepTheirPlayerAndViews) {
  CPlayer* a = w.contracts.player;
  CPlayer* b = AddRival(kPositionLeftWing);
  Open(3);
  screen->careerTableSet = 2;
  screen->split = 5;
  screen->historyView = 1;
  // The views were changed after Open and still turn up in the entry, so the visit is recorded as
  // the screen is destroyed, with its state at that moment.
  delete screen;
  ASSERT_EQ(g_HistoryTop, 1);
  // A copy, so it can be used again further down whatever happens to the global history meanwhile.
  const CHistoryEntry entry = g_ScreenHistory[0];
  EXPECT_EQ(entry.screenId, 13);
  // The positions are a fixed layout: player id first, then a flag, the page, the career table
  // set, the split and the history view. A restore reads them by position, so reordering them
  // breaks it.
  EXPECT_EQ(entry.params.mid(0, 6), (QList<QVariant>{a->id, false, 3, 2, 5, 1}));

  // Another player is selected beforehand, so the constructor has to put the entry's player back
  // into g_SelectedPlayer itself.
  g_SelectedPlayer = b->id;
  screen = new PlayerInfoScreen(entry, &parent);
  EXPECT_EQ(g_SelectedPlayer, a->id);
  EXPECT_EQ(screen->shownPlayer, a);
  EXPECT_EQ(screen->page, 3);
  EXPECT_EQ(screen->split, 5);
  EXPECT_TRUE(Shown(PlayerInfoScreen::kContractDetailsBox));
  // The selectors show the restored views.
  EXPECT_EQ(screen->splitSelector->currentText(), QStringLiteral("Playoffs"));
  EXPECT_EQ(screen->careerSetSelector->currentText(), QStringLiteral("Expanded 2"));
  EXPECT_EQ(screen->historyViewSelector->currentText(), QStringLiteral("Transactions"));

  // Back onto an open profile applies the entry.
  screen->page = 0;
  g_SelectedPlayer = b->id;
  screen->updateScreen();
  // Moves both selectors away from the saved views, so that applying the entry has something to
  // overwrite. The assertion confirms the move took place.
  screen->TableSetSlotHistory(3);
  screen->TableSplitSlot(0);
  ASSERT_EQ(screen->historyViewSelector->currentText(), QStringLiteral("Injuries"));
  screen->ApplyHistoryEntry(entry);
  EXPECT_EQ(screen->shownPlayer, a);
  EXPECT_EQ(screen->page, 3);
  EXPECT_EQ(screen->historyView, 1);
  EXPECT_EQ(screen->historyViewSelector->currentText(), QStringLiteral("Transactions"));
  EXPECT_EQ(screen->splitSelector->currentText(), QStringLiteral("Playoffs"));
}

// Through the screen manager: A's profile, another screen, B's profile, then Back and Back.
TEST(PlayerInfoShell, BackReturnsToTheEarlierProfileAndKeepsAnOpenProfilesPage) {
  FixtureWorld world;
  ProfileWorld w = world.BuildProfileWorld();
  CPlayer* a = w.contracts.player;
  CPlayer* b = world.AddPlayer(w.contracts.topB->id);
  b->position = kPositionGoalie;
  ShellHarness shell;
  shell.EnterGame();
  // Asks the manager each time, since Back can replace the screen, and gives null while another
  // kind of screen is open.
  auto current = [&] { return qobject_cast<PlayerInfoScreen*>(shell.manager->currentScreen.data()); };
  g_SelectedPlayer = a->id;
  shell.manager->openPlayerInfoScreen(false, false, 3);
  shell.manager->openHomeScreen(false);
  RunDeferredDeletes();
  g_SelectedPlayer = b->id;
  shell.manager->openPlayerInfoScreen(false, false, 0);
  RunDeferredDeletes();
  // Looks for a's profile in particular, so b's profile is passed over if Back lands on it. The
  // bound of four steps keeps a broken history from looping forever.
  for (int step = 0; step < 4 && !(current() && current()->shownPlayer == a); ++step) {
    shell.bar->BackSlot();
    RunDeferredDeletes();
  }
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->shownPlayer, a);
  EXPECT_EQ(current()->page, 3);

  // The history asks an open profile for the visit at its position.
  PushScreenHistory(PlayerInfoScreen::kScreenId, {b->id, false, 2, 0, 1, 0});
  // Points at the entry just pushed, the newest one. The open call below passes no page of its own
  // (-1), so b and page 2 can only come from that entry.
  g_HistoryPos = g_HistoryTop - 1;
  shell.manager->openPlayerInfoScreen(true, false, -1);
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->shownPlayer, b);
  EXPECT_EQ(current()->page, 2);
  EXPECT_FALSE(current()->boxes[PlayerInfoScreen::kStatusBox]->isVisibleTo(current()));
}

}  // namespace
