/*
 * Checks the player editor's layout, what it loads, what it saves, and how it browses and opens. A
 * screen takes its player from g_SelectedPlayer when it is built, edits stay in its widgets, and
 * saveSlot writes both pages to the player and then reloads the widgets. Most tests therefore
 * select a player, build the screen, change widgets found by object name, save, and compare the
 * player record. The selection, browse list and screen history are globals shared between tests,
 * so they are reset after use.
 */
#include "ui/screens/playeredit/playereditscreen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStringList>
#include <algorithm>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "support/menu_action.h"
#include "support/scoped_content_area.h"
#include "support/signal_calls.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playeredit.h"
#include "world/players/playerlists.h"
#include "world/players/playertypes.h"
#include "world/records/base/navhistory.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/moodevent.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr int kWindowHeight = 768;

// The player menu world on 20 October 2014, its manager a commissioner, under a 1280 x 768 window.
class PlayerEditScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildMoodEventKinds();
    w.manager->commissioner = true;
    window.resize(1280, kWindowHeight);
  }
  // The browse list holds plain pointers to players of this test's world, so it is emptied before
  // that world goes away.
  void TearDown() override {
    g_PlayerBrowseList.clear();
    g_BrowsePos = -1;
    ResetSelection();
  }

  // The selection has to be set before the constructor runs, and -1 stands for no player. The
  // caller owns the screen although it has a parent; deleting it first takes it out of the
  // window's children, so it is not deleted twice.
  std::unique_ptr<PlayerEditScreen> Open(const CPlayer* player) {
    g_SelectedPlayer = player ? player->id : -1;
    return std::make_unique<PlayerEditScreen>(&window);
  }
  // Returns null when no child has both that name and that type, which the rights test uses to
  // show that a row is absent.
  template <class T>
  static T* Field(const QWidget& screen, const QString& name) {
    return screen.findChild<T*>(name);
  }
  // A null combo gives an empty list, so a missing widget fails the comparison instead of crashing
  // the test.
  static QStringList Texts(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; combo && i < combo->count(); ++i) out << combo->itemText(i);
    return out;
  }

  // Members are initialised in the order they are declared, so the world has to stand above the
  // data built from it.
  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  ScopedContentArea area{1280, kWindowHeight - kUpperAreaHeight};
  QWidget window;
};

TEST_F(PlayerEditScreenTest, ColumnsAndRowsFollowTheParentsWidth) {
  // The numbers fit a base column of (width - 30) / 3, rounded down, with 5 pixels between
  // columns. At 1280 that is 416, so the columns start at 5, 5 + 421 = 426 and 847. The third
  // takes the rounding remainder and ends 5 pixels from the right edge: 847 + 428 = 1275. The
  // buttons are counted from the right edge: 1280 - 105 = 1175, then 135 less for each further
  // one.
  const struct {
    int width;
    int columns[3];
    int third;
    int buttons[3];  // SAVE, ATTRIBUTES, BIO / CONTRACT
  } cases[] = {
      {1024, {5, 341, 677}, 342, {919, 784, 649}},
      {1280, {5, 426, 847}, 428, {1175, 1040, 905}},
      {1900, {5, 633, 1261}, 634, {1795, 1660, 1525}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    QWidget parent;
    parent.resize(c.width, kWindowHeight);
    // The content area is kept in step with the parent's size and has to be set before the screen
    // is built.
    area.Set(c.width, kWindowHeight - kUpperAreaHeight);
    g_SelectedPlayer = w.healthy->id;
    PlayerEditScreen screen(&parent);
    for (int column = 0; column < 3; ++column) {
      // Both pages use the same three columns, so one panel of each page is checked at every
      // column start.
      const int bio[] = {PlayerEditScreen::kPersonalDetails, PlayerEditScreen::kContract, PlayerEditScreen::kStatus};
      const int attributes[] = {PlayerEditScreen::kHidden, PlayerEditScreen::kMental, PlayerEditScreen::kGoalie};
      EXPECT_EQ(screen.panels[bio[column]]->x(), c.columns[column]);
      EXPECT_EQ(screen.panels[attributes[column]]->x(), c.columns[column]);
    }
    EXPECT_EQ(screen.panels[PlayerEditScreen::kLeagueRights]->width(), c.third);
    EXPECT_EQ(screen.rightsArea->x(), c.columns[2]);
    EXPECT_EQ(screen.saveButton->x(), c.buttons[0]);
    EXPECT_EQ(screen.attributesButton->x(), c.buttons[1]);
    EXPECT_EQ(screen.bioButton->x(), c.buttons[2]);
    // Every panel ends 5 pixels above the bottom of its column.
    for (int panel : {PlayerEditScreen::kPositions, PlayerEditScreen::kContract, PlayerEditScreen::kOffense,
                      PlayerEditScreen::kPhysical})
      EXPECT_EQ(screen.panels[panel]->geometry().bottom() + 1, screen.height() - 5) << panel;
  }

  // b = 331: the 0.4 / 0.6 split, the three date combos, the contract's columns, the rights' 0.3 / 0.7.
  QWidget parent;
  parent.resize(1024, kWindowHeight);
  area.Set(1024, kWindowHeight - kUpperAreaHeight);
  PlayerEditScreen screen(&parent);
  // 0.4 x 331 = 132.4 gives a header of 132 pixels, and 0.6 x 331 = 198.6 gives a field of 198:
  // fractions are cut off, not rounded.
  EXPECT_EQ(Field<QLabel>(screen, "FirstNameHeader")->width(), 132);
  EXPECT_EQ(Field<QLineEdit>(screen, "_FirstName")->geometry(), QRect(132, 35, 198, 20));
  // The three date combos share the field's 198 pixels, 66 each, so they start at 132, 198 and
  // 264.
  EXPECT_EQ(screen.birthday->day->geometry(), QRect(132, 95, 66, 19));
  EXPECT_EQ(screen.birthday->month->x(), 198);
  EXPECT_EQ(screen.birthday->year->x(), 264);
  EXPECT_EQ(Field<QLabel>(screen, "_Year1")->geometry(), QRect(0, 55, 66, 20));
  // Contract rows are 20 pixels apart: year 1 is at 55, so year 14 is at 55 + 13 x 20 = 315.
  EXPECT_EQ(Field<QSpinBox>(screen, "_Major14")->geometry(), QRect(66, 315, 132, 19));
  EXPECT_EQ(Field<QSpinBox>(screen, "_Minor14")->x(), 198);
  // The rights rows split the wider third column: 0.3 x 342 = 102.6 gives 102, and 0.7 x 342 =
  // 239.4 gives 239.
  EXPECT_EQ(Field<QLabel>(screen, "_RightsHeader_0")->width(), 102);
  EXPECT_EQ(Field<QComboBox>(screen, "_Rights_0")->geometry(), QRect(102, 0, 239, 19));
}

TEST_F(PlayerEditScreenTest, RightsRowsAndSortedLists) {
  // Full playable leagues at list indexes 0, 2 and 5 only.
  w.farmLeague->isPlayable = false;
  // The three added leagues take list indexes 3, 4 and 5, so the leagues with a row are not next
  // to each other in the list.
  world.AddLeague(QStringLiteral("Junior League"))->isPlayable = false;
  world.AddLeague(QStringLiteral("Other League"))->isFullLeague = false;
  CLeague* sixth = world.AddLeague(QStringLiteral("OHL"));
  sixth->abbreviation = QStringLiteral("OHL");
  sixth->isPlayable = true;
  auto screen = Open(w.healthy);
  // Widget names carry the league's list index, but position and shading follow the count of rows
  // shown. League 5 is the third row, so it sits at 2 x 20 = 40 and is shaded like the first.
  const struct {
    int league;
    int y;
    bool alternate;
  } rows[] = {{0, 0, true}, {2, 20, false}, {5, 40, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.league);
    QLabel* header = Field<QLabel>(*screen, QStringLiteral("_RightsHeader_%1").arg(row.league));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->y(), row.y);
    EXPECT_EQ(qobject_cast<BoxAlternateRowLabel*>(header) != nullptr, row.alternate);
    EXPECT_EQ(header->text(), g_LeagueList.at(row.league)->abbreviation);
    ASSERT_NE(Field<QComboBox>(*screen, QStringLiteral("_Rights_%1").arg(row.league)), nullptr);
  }
  EXPECT_EQ(Field<QComboBox>(*screen, "_Rights_1"), nullptr);
  // Three rows of 20 pixels; skipped leagues leave no gap.
  EXPECT_EQ(screen->rightsArea->widget()->height(), 60);

  // The lists sort "None" and "Free" among the names; "_Injury" keeps " None" on top.
  const QStringList rights = Texts(Field<QComboBox>(*screen, "_Rights_0"));
  const QStringList clauses = Texts(Field<QComboBox>(*screen, "_TerminationClause"));
  for (const QStringList& list : {rights, clauses})
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << list.join(", ").toStdString();
  EXPECT_TRUE(rights.contains(QStringLiteral("Free")) && rights.contains(QStringLiteral("None")));
  EXPECT_TRUE(rights.contains(w.club->GetFullName(-1)) && rights.contains(w.rival->GetFullName(-1)));
  // The far club plays in another league, so it cannot be picked as the holder of rights in league
  // 0.
  EXPECT_FALSE(rights.contains(w.farClub->GetFullName(-1)));
  EXPECT_LT(clauses.indexOf(QStringLiteral("None")), clauses.indexOf(QStringLiteral("OHL")));
  // The leading space sorts before any letter. value(0) gives an empty string for an empty list,
  // so a missing list fails here without an assertion inside Qt.
  EXPECT_EQ(Texts(Field<QComboBox>(*screen, "_Injury")).value(0), QStringLiteral(" None"));
}

TEST_F(PlayerEditScreenTest, ShowsThePlayer) {
  CPlayer* p = w.healthy;
  w.nation->qualityValues[0] = 0.5;  // a major nation: the first group of both nation lists
  p->secondNationality = quint16(w.nation->index);
  // Stored in tens and shown in units: 70 appears as 7 in the spin box below, and the save test
  // turns a typed 9 back into 90.
  p->injuryProneness = 70;
  p->offensivePotential = 555;
  p->handedness = 1;
  auto screen = Open(p);
  EXPECT_EQ(Field<QLineEdit>(*screen, "_LastName")->text(), p->lastName->text);
  auto* second = Field<QComboBox>(*screen, "_NationTwoCombo");
  EXPECT_EQ(second->currentData().toInt(), w.nation->index);
  // "None", then the same entries as the first list.
  EXPECT_EQ(second->itemData(0).toInt(), 9999);
  EXPECT_EQ(Texts(second).mid(1), Texts(Field<QComboBox>(*screen, "_NationOneCombo")));
  EXPECT_TRUE(Field<QCheckBox>(*screen, "_RightHander")->isChecked());
  EXPECT_EQ(Field<QSpinBox>(*screen, "_PosCenter")->value(), p->GetPositionRating(kPositionCentre));
  // Born 1990-01-01 in a world of 2014: the years run from 2004 down to 1935.
  EXPECT_EQ(screen->birthday->year->itemText(0), QStringLiteral("2004"));
  // The years run downwards, so an entry's index is the newest year minus its own: 2004 - 1935 =
  // 69.
  EXPECT_EQ(screen->birthday->year->itemText(69), QStringLiteral("1935"));
  EXPECT_EQ(screen->birthday->year->currentText(), QStringLiteral("1990"));
  // The day list is as long as the month shown, here January.
  EXPECT_EQ(screen->birthday->day->count(), 31);
  EXPECT_EQ(screen->injuryDate->year->itemText(0), QStringLiteral("2014"));
  // Two years at 1,000,000 from this season.
  EXPECT_EQ(Field<QLabel>(*screen, "_Year1")->text(), QStringLiteral("2014/2015"));
  EXPECT_EQ(Field<QSpinBox>(*screen, "_Major1")->value(), 1000000);
  EXPECT_EQ(Field<QSpinBox>(*screen, "_Major2")->value(), 1000000);
  EXPECT_EQ(Field<QSpinBox>(*screen, "_Major3")->value(), 0);
  EXPECT_EQ(screen->teamButton->text(), w.club->GetFullName(-1));
  EXPECT_EQ(screen->franchiseButton->text(), w.club->GetFullName(-1));
  EXPECT_EQ(Field<QComboBox>(*screen, "_Rights_0")->currentData().toInt(), w.club->id);
  EXPECT_EQ(Field<QSpinBox>(*screen, "_InjuryProneness")->value(), 7);
  EXPECT_EQ(Field<QSpinBox>(*screen, "_OffensivePotential")->value(), 555);
  EXPECT_EQ(Field<QSpinBox>(*screen, "_OffensivePotential")->maximum(), 1000);
  EXPECT_EQ(Field<QSpinBox>(*screen, "_PassShootTendency")->maximum(), 20);
  EXPECT_TRUE(screen->saveButton->isEnabled());
  // Menu entries are looked up by team id, with -1 for the free agent entry.
  EXPECT_NE(FindMenuAction(screen->teamMenu, w.farClub->id), nullptr);
  EXPECT_NE(FindMenuAction(screen->franchiseMenu, -1), nullptr);
  // Each load builds the menus anew and lets the old submenus go.
  const auto submenus = [&] { return screen->teamMenu->findChildren<QMenu*>().size(); };
  const int built = submenus();
  screen->updateScreen();
  screen->updateScreen();
  // Old submenus may still be children of the menu until their deferred deletion runs, so the
  // count is only meaningful after this call.
  RunDeferredDeletes();
  EXPECT_EQ(submenus(), built);

  // A franchise player without a current team shows the franchise on both buttons.
  w.farmPlayer->team = kNoIndex;
  g_SelectedPlayer = w.farmPlayer->id;
  PlayerEditScreen franchiseOnly(&window);
  EXPECT_EQ(franchiseOnly.teamButton->text(), w.club->GetFullName(-1));
  // The button text is only a fallback for display. The selected team stays empty, so a save
  // without changes does not put him on the franchise's team.
  EXPECT_EQ(franchiseOnly.selectedTeam, kNoIndex);
}

TEST_F(PlayerEditScreenTest, AnUnchangedSaveKeepsHimAndClosesHisOffers) {
  // An open offer that includes the first player; the second player is not part of it.
  CTradeOffer* offer = GetFreeTradeOffer();
  offer->teamOne = w.club->id;
  offer->teamTwo = w.rival->id;
  offer->status = CTradeOffer::kOpen;
  offer->playersOne << w.healthy->id;
  w.farmPlayer->team = kNoIndex;  // owned by the club, playing for nobody
  for (CPlayer* p : {w.healthy, w.farmPlayer}) {
    SCOPED_TRACE(p->lastName->text.toStdString());
    const qint32 team = p->team, franchise = p->franchiseTeamId;
    // Copied by value and looked up again after the save, so the comparison also holds if the save
    // replaces the contract object.
    const CContract before = *p->GetContract(false, false);
    auto screen = Open(p);
    // Recording has to start before the save, because the message is a signal sent during it.
    auto messages = RecordCalls(screen.get(), &PlayerEditScreen::openMessageDialog);
    screen->saveSlot();
    EXPECT_EQ(p->team, team);
    EXPECT_EQ(p->franchiseTeamId, franchise);
    const CContract* after = p->GetContract(false, false);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->teamId, before.teamId);
    EXPECT_EQ(after->GetYearsRemaining(), before.GetYearsRemaining());
    EXPECT_EQ(after->GetSalary(before.currentYear, CContract::kMajor),
              before.GetSalary(before.currentYear, CContract::kMajor));
    ASSERT_EQ(messages->size(), 1);
    EXPECT_EQ(messages->at(0), (QList<QVariant>{"Attention", "Saved!", "OK", QString(), QString()}));
  }
  // Saving is enough to close the offer, even though no field was changed.
  EXPECT_EQ(offer->status, CTradeOffer::kClosed);
}

TEST_F(PlayerEditScreenTest, SaveWritesBothPagesAndShowsWhatWasStored) {
  CPlayer* p = w.healthy;
  auto screen = Open(p);
  Field<QLineEdit>(*screen, "_LastName")->setText(QStringLiteral("Edited"));
  Field<QLineEdit>(*screen, "_NickName")->clear();
  // A goalie rating of 20 makes him a goalie on save, and his rating at centre then drops to 0.
  Field<QSpinBox>(*screen, "_PosGoalie")->setValue(20);
  Field<QSpinBox>(*screen, "_Height")->setValue(201);
  screen->openAttributesWidget();
  Field<QSpinBox>(*screen, "_InjuryProneness")->setValue(9);
  Field<QSpinBox>(*screen, "_Speed")->setValue(33);
  Field<QSpinBox>(*screen, "_GoaliePotential")->setValue(777);
  screen->openBioWidget();
  EXPECT_EQ(Field<QSpinBox>(*screen, "_Speed")->value(), 33);  // typed values survive the switch
  // The list is sorted by name, so the club is found by the team id stored with each entry and not
  // by row.
  auto* farRights = Field<QComboBox>(*screen, QStringLiteral("_Rights_%1").arg(w.farLeague->id));
  farRights->setCurrentIndex(farRights->findData(w.farClub->id));
  // "Free Agent" chosen for the franchise only frees him from both.
  screen->SelectFranchise(FindMenuAction(screen->franchiseMenu, -1));
  EXPECT_EQ(screen->franchiseButton->text(), QStringLiteral("Free Agent"));
  EXPECT_EQ(p->franchiseTeamId, w.club->id);  // nothing is written before SAVE
  screen->saveSlot();

  EXPECT_EQ(p->lastName->text, QStringLiteral("Edited"));
  EXPECT_EQ(p->height, 201);
  EXPECT_EQ(p->position, kPositionGoalie);
  EXPECT_EQ(p->GetPositionRating(kPositionCentre), 0);
  EXPECT_EQ(p->injuryProneness, 90);
  EXPECT_EQ(p->goaliePotential, 777);
  EXPECT_EQ(p->GetRightsTeam(w.farLeague->id), w.farClub->id);
  EXPECT_EQ(p->team, kNoIndex);
  EXPECT_EQ(p->franchiseTeamId, kNoIndex);
  // Leaving the franchise also ends his contract, which is why the reloaded salary for year 1 is 0
  // below.
  EXPECT_EQ(p->GetContract(false, false), nullptr);
  // The reload shows the stored record.
  EXPECT_EQ(Field<QSpinBox>(*screen, "_PosCenter")->value(), 0);
  EXPECT_EQ(screen->teamButton->text(), QStringLiteral("Free Agent"));
  EXPECT_EQ(Field<QSpinBox>(*screen, "_Major1")->value(), 0);
}

TEST_F(PlayerEditScreenTest, AChosenTeamIsWrittenOnlyBySave) {
  CPlayer* p = w.freeAgent;
  auto screen = Open(p);
  EXPECT_EQ(screen->teamButton->text(), QStringLiteral("Free Agent"));
  // Team and franchise are separate choices, so both are made here for a player who starts with
  // neither.
  screen->SelectTeam(FindMenuAction(screen->teamMenu, w.rival->id));
  screen->SelectFranchise(FindMenuAction(screen->franchiseMenu, w.rival->id));
  EXPECT_EQ(screen->teamButton->text(), w.rival->GetFullName(-1));
  EXPECT_EQ(p->team, kNoIndex);
  // The contract's length comes from the years with a salary. Years 1 and 2 are filled and year 3
  // is left at 0, so two years remain after the save.
  Field<QSpinBox>(*screen, "_Major1")->setValue(750000);
  Field<QSpinBox>(*screen, "_Major2")->setValue(800000);
  screen->saveSlot();
  EXPECT_EQ(p->team, w.rival->id);
  EXPECT_EQ(p->franchiseTeamId, w.rival->id);
  const CContract* c = p->GetContract(false, false);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->teamId, w.rival->id);
  EXPECT_EQ(c->GetYearsRemaining(), 2);
  EXPECT_EQ(c->GetSalary(c->currentYear, CContract::kMajor), 750000);
}

TEST_F(PlayerEditScreenTest, OnlyACommissionerSaves) {
  w.manager->commissioner = false;
  auto screen = Open(w.healthy);
  // Recorded so that the test can also show that no "Saved!" message appears when the save is
  // refused.
  auto messages = RecordCalls(screen.get(), &PlayerEditScreen::openMessageDialog);
  EXPECT_FALSE(screen->saveButton->isEnabled());
  const QString before = w.healthy->lastName->text;
  Field<QLineEdit>(*screen, "_LastName")->setText(QStringLiteral("Changed"));
  // Called directly, past the disabled button, so the slot's own check is what keeps the name
  // unchanged.
  screen->saveSlot();
  EXPECT_EQ(w.healthy->lastName->text, before);
  EXPECT_TRUE(messages->isEmpty());

  // Without a player the editor is built, shows nothing and saves nothing.
  w.manager->commissioner = true;
  auto empty = Open(nullptr);
  empty->saveSlot();
  // A month change with no date loaded must not create one: the date stays invalid and the year
  // combo stays without a selection.
  empty->EditBirthdayMonth(1);
  EXPECT_FALSE(empty->birthday->date.isValid());
  EXPECT_EQ(empty->birthday->year->currentIndex(), -1);
}

TEST_F(PlayerEditScreenTest, DatesFallBackToTheFirstOfTheMonth) {
  CPlayer* p = w.injured;
  p->birthDate = QDate(1990, 1, 31);
  p->injuryDate = QDate(2014, 3, 31);
  auto screen = Open(p);
  // The edit slots take combo indexes. Years run newest first, so the index of 1992 is base -
  // 1992, which is 12 when the newest year is 2004.
  const int base = screen->birthday->newestYear;
  // Months count from 0, so index 1 is February.
  screen->EditBirthdayMonth(1);  // 31 February
  EXPECT_EQ(screen->birthday->date, QDate(1990, 2, 1));
  EXPECT_EQ(screen->birthday->day->count(), 28);
  screen->EditBirthdayYear(base - 1992);
  // Days count from 0 too, so index 28 is the 29th. The leap year has to be chosen first, because
  // February 1990 offers only 28 days.
  screen->EditBirthdayDay(28);
  EXPECT_EQ(screen->birthday->date, QDate(1992, 2, 29));
  screen->EditBirthdayYear(base - 1991);  // no 29 February
  EXPECT_EQ(screen->birthday->date, QDate(1991, 2, 1));
  // Only the day falls back; the chosen month is kept.
  EXPECT_EQ(screen->birthday->month->currentIndex(), 1);
  // Index 3 is April, which has 30 days, so the 31st becomes the 1st. The injury date follows the
  // same rule as the birthday.
  screen->EditInjuryMonth(3);  // 31 April
  EXPECT_EQ(screen->injuryDate->date, QDate(2014, 4, 1));
  screen->saveSlot();
  EXPECT_EQ(p->birthDate, QDate(1991, 2, 1));
  EXPECT_EQ(p->injuryDate, QDate(2014, 4, 1));
}

TEST_F(PlayerEditScreenTest, BrowsingEditsTheNextAndPreviousPlayer) {
  auto screen = Open(w.healthy);
  auto shown = RecordCalls(screen.get(), &PlayerEditScreen::updateUpperAreaInfo);
  // With nothing to browse, the player stays and no update of the upper area is sent.
  screen->load_next_player();  // an empty list
  EXPECT_EQ(screen->playerIndex, w.healthy->id);
  EXPECT_TRUE(shown->isEmpty());

  g_PlayerBrowseList = {w.healthy, w.goalie, w.captain};
  g_BrowsePos = 0;
  screen->load_next_player();
  EXPECT_EQ(screen->playerIndex, w.goalie->id);
  EXPECT_EQ(g_SelectedPlayer, w.goalie->id);
  EXPECT_EQ(Field<QLineEdit>(*screen, "_LastName")->text(), w.goalie->lastName->text);
  ASSERT_EQ(shown->size(), 1);
  // Only the fourth argument is set, to the id of the player now shown; the others are -1.
  EXPECT_EQ(shown->at(0), (QList<QVariant>{-1, -1, -1, w.goalie->id, -1}));
  screen->load_prev_player();  // the position stays at the first entry: the last one comes
  EXPECT_EQ(screen->playerIndex, w.captain->id);
  // Browsing here reads the position without moving it. From 0, next takes entry 1, the goalie,
  // and previous wraps round to entry 2, the captain; had next moved the position to 1, previous
  // would have returned the healthy player.
  EXPECT_EQ(g_BrowsePos, 0);

  // A history entry names the player it was made for.
  ClearScreenHistory();
  screen->SaveToHistory();
  ASSERT_EQ(g_HistoryTop, 1);
  // The selection is pointed at someone else, so the restored screen can only get the captain from
  // the history entry.
  g_SelectedPlayer = w.healthy->id;
  PlayerEditScreen restored(g_ScreenHistory[0], &window);
  EXPECT_EQ(restored.playerIndex, w.captain->id);
  // The history is global, so the entry is removed before the next test.
  ClearScreenHistory();
}

TEST_F(PlayerEditScreenTest, TheOpenerStartsOnTheBioPageAndRefusesARetiredPlayer) {
  ShellHarness shell;
  shell.EnterGame();
  g_SelectedPlayer = w.healthy->id;
  // The second argument marks the player as retired; the opener then does not show the editor.
  shell.manager->openPlayerEditScreen(false, true, 0);
  EXPECT_NE(shell.CurrentId(), PlayerEditScreen::kScreenId);

  // Page 1 is asked for, but a newly opened editor starts on page 0.
  shell.manager->openPlayerEditScreen(false, false, 1);
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), PlayerEditScreen::kScreenId);
  auto* screen = static_cast<PlayerEditScreen*>(shell.manager->currentScreen.data());
  EXPECT_EQ(screen->page, 0);
  // The shell's window is not shown in this test, so visibility is asked relative to the screen;
  // isVisible would be false for every panel.
  EXPECT_FALSE(screen->panels[PlayerEditScreen::kHidden]->isVisibleTo(screen));
  EXPECT_TRUE(screen->rightsArea->isVisibleTo(screen));
  EXPECT_TRUE(screen->bioButton->isChecked());

  // With the editor already open for this player, the same call keeps the screen object and
  // switches its page.
  shell.manager->openPlayerEditScreen(false, false, 1);
  EXPECT_EQ(shell.manager->currentScreen.data(), screen);
  EXPECT_EQ(screen->page, 1);
  // Panels numbered below kBioPanels belong to the bio page and the rest to the attributes page,
  // so a new panel has to be placed on the right side of that limit.
  for (int panel = 0; panel < PlayerEditScreen::kPanelCount; ++panel)
    EXPECT_EQ(screen->panels[panel]->isVisibleTo(screen), panel >= PlayerEditScreen::kBioPanels) << panel;
  EXPECT_FALSE(screen->rightsArea->isVisibleTo(screen));
  EXPECT_TRUE(screen->attributesButton->isChecked());
}

}  // namespace
