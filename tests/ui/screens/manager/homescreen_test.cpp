/*
 * Checks the manager's home screen: which content its seven panels hold, how they tile the window,
 * and how links and pop-ups from the panels reach the screen's own signals. Open sets the
 * screen-area globals and the window size for a given width before it builds the screen, because
 * the width decides how many panels are shown. Panel numbers start at 1, while the stored choices
 * in home_panels are indexed from 0. The settings file is redirected to a temporary folder, and
 * the tests also follow what the screen does to the selection globals and to the screen history.
 */
#include "ui/screens/manager/homescreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/run_events.h"
#include "support/scoped_settings.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/panels/homescreenlabel.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The standard world (its human manager runs northA) under a window of the given width whose
// content area lies below a top bar of 235 pixels, with fresh settings whose file lives in a
// folder of its own. The screen-area globals come back at the end.
class HomeScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
    // The list was padded first so that this index exists.
    m_savedPrefs = g_FolderList[VKR_PREF_DATA];
    w = world.BuildStandardWorld();
    // Set after the world is built, so this is the folder in force when a test saves its settings.
    g_FolderList[VKR_PREF_DATA] = m_prefs.path();
    // A value the selection does not have beforehand, so that a test can see the league's nation
    // arrive in g_CurrentNation.
    w.leagues.north->nationIndex = 7;
    // Six values here, as the screen width and the top bar height are changed too. TearDown casts
    // those two back to 16 bits.
    m_saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight, g_ScreenWidth, g_UpperAreaHeight};
  }
  void TearDown() override {
    g_ContentLeft = m_saved[0];
    g_ContentTop = m_saved[1];
    g_ContentWidth = m_saved[2];
    g_ContentHeight = m_saved[3];
    g_ScreenWidth = quint16(m_saved[4]);
    g_UpperAreaHeight = quint16(m_saved[5]);
    // TearDown runs before the members are destroyed, so the preference folder no longer names the
    // temporary one when that is deleted.
    g_FolderList[VKR_PREF_DATA] = m_savedPrefs;
    ResetSelection();
  }

  std::unique_ptr<HomeScreen> Open(int width = 1280) {
    g_ScreenWidth = quint16(width);
    g_UpperAreaHeight = kUpperAreaHeight;
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = width;
    g_ContentHeight = 768 - kUpperAreaHeight;
    window.resize(width, 768);
    return std::make_unique<HomeScreen>(&window);
  }

  static QList<short> Contents(const HomeScreen& screen) {
    QList<short> contents;
    // Goes by panel number, so entry 0 of the list is panel 1.
    for (int n = 1; n <= HomeScreen::kPanelCount; ++n) contents << screen.panel(n)->content();
    return contents;
  }
  // Copies the seven words, so a list taken earlier can be compared with the settings after a
  // refresh.
  static QList<quint16> Words() { return QList<quint16>(g_CSettings->home_panels, g_CSettings->home_panels + 7); }

  FixtureWorld world;
  StandardWorld w;
  ScopedSettings settings;
  QWidget window;

 private:
  QTemporaryDir m_prefs;
  QString m_savedPrefs;
  QList<int> m_saved;
};

TEST_F(HomeScreenTest, PanelChoicesDefaultInMemoryAndTheSettingsFileStaysAsItWas) {
  const struct {
    QList<quint16> stored;
    QList<short> shown;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0}, {1, 3, 8, 6, 4, 2, 7}},
      // Panel 1 is always the next game; chosen words stay, even one no content has.
      {{5, 9, 0, 14, 0, 40, 18}, {1, 9, 8, 14, 4, 40, 18}},
  };
  for (const auto& c : cases) {
    // In the second case the 5 for panel 1 is overruled by 1, the zeros of panels 3 and 5 become
    // their defaults 8 and 4, and the other words stay.
    for (int i = 0; i < 7; ++i) settings.settings.home_panels[i] = c.stored.at(i);
    ASSERT_TRUE(SaveSettings());
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Taken after the save and before the screen exists, so any write by the screen's constructor,
    // refresh or destructor changes the comparison below.
    const QByteArray before = file.readAll();
    file.close();

    auto screen = Open();
    EXPECT_EQ(Contents(*screen), c.shown);
    // The filled-in choices must also reach the settings in memory, not just the panels.
    EXPECT_EQ(Words(), QList<quint16>(c.shown.begin(), c.shown.end()));
    auto* dropDown = screen->panel(1)->findChild<QPushButton*>(QStringLiteral("drop_down_home"));
    ASSERT_TRUE(dropDown);
    // Panel 1 has a fixed content, so its chooser is hidden. isHidden asks for the widget's own
    // state; isVisible would be false for all of them, as the window is never shown here.
    EXPECT_TRUE(dropDown->isHidden());
    EXPECT_FALSE(screen->panel(2)->findChild<QPushButton*>(QStringLiteral("drop_down_home"))->isHidden());
    screen->updateScreen();
    screen.reset();  // the destructor's history push writes no settings either

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
  }
}

TEST_F(HomeScreenTest, PanelsTileTheWindowAndANarrowOneHidesTheLastTwo) {
  // Content area 533 high: top row 304 (533 / 1.75), bottom row 214.
  const struct {
    int width;
    QList<QRect> places;  // panels 1 to 5, then 6 and 7 when shown
  } cases[] = {
      {1280,
       {QRect(5, 5, 635, 304), QRect(5, 314, 315, 214), QRect(325, 314, 315, 214), QRect(645, 5, 315, 304),
        QRect(645, 314, 315, 214), QRect(965, 5, 310, 304), QRect(965, 314, 310, 214)}},
      {1024,
       {QRect(5, 5, 677, 304), QRect(5, 314, 336, 214), QRect(346, 314, 336, 214), QRect(687, 5, 336, 304),
        QRect(687, 314, 336, 214)}},
  };
  for (const auto& c : cases) {
    auto screen = Open(c.width);
    EXPECT_EQ(screen->geometry(), QRect(0, kUpperAreaHeight, c.width, 768 - kUpperAreaHeight));
    for (int round = 0; round < 2; ++round) {  // as built, then after a refresh
      for (int n = 1; n <= 7; ++n) {
        // The number of places doubles as the number of shown panels: seven at 1280, five at 1024.
        const bool shown = n <= c.places.size();
        if (shown) {
          // Gaps are 5 pixels and panel 1 spans two columns with the gap between them: 2 * 315 + 5
          // = 635 at 1280, and 2 * 336 + 5 = 677 at 1024. The bottom row starts at 5 + 304 + 5 =
          // 314 and ends at 528, 5 above the lower edge.
          EXPECT_EQ(screen->panel(n)->geometry(), c.places.at(n - 1)) << c.width << " panel " << n;
        }
        EXPECT_EQ(screen->panel(n)->isHidden(), !shown) << c.width << " panel " << n;
      }
      screen->updateScreen();
    }
  }
  // The manager's club and league are the selection once the screen stands.
  EXPECT_EQ(g_SelectedTeam, w.leagues.northA->id);
  EXPECT_EQ(g_CurrentLeague, w.leagues.north->id);
}

// Drawn with the built skin in a shown window at both widths: the standings' points column lies
// whole inside the table, heading and numbers, and a club name that its column cuts short (the
// standings, the next game's schedule) carries the club's full name as its tool tip.
TEST_F(HomeScreenTest, StandingsShowTheirPointsAndCutClubNamesCarryTheFullName) {
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  CTeam* longName = w.leagues.northB;
  longName->name = QStringLiteral("Saint-Jean-sur-Richelieu & Lac-Megantic");
  longName->nickname = QStringLiteral("Voyageurs");
  // A game on the next day puts the long-named club into the schedule of panel 1 as an opponent.
  world.AddScheduleGame(w.leagues.north, world.Sim().Date.addDays(1), w.leagues.northA->id, longName->id);
  // The tip is rich text, so the name is escaped: its ampersand must appear as an entity.
  const QString tip = QStringLiteral("<p>%1</p>").arg(longName->GetFullName().toHtmlEscaped());
  // Index 1 is panel 2, which is visible at both widths.
  settings.settings.home_panels[1] = kHomePanelStandings;  // the narrow window hides panel 6
  for (const int width : {1280, 1024}) {
    auto screen = Open(width);
    window.show();
    screen->updateScreen();
    HomescreenLabel* standings = screen->panel(width >= 1280 ? 6 : 2);
    ASSERT_EQ(standings->content(), kHomePanelStandings);
    Table* table = standings->table();
    ASSERT_TRUE(table);
    // Column widths settle only while events run, so the test waits for the name column to grow,
    // for 2000 ms at most.
    ASSERT_TRUE(RunEventsUntil([&] { return table->header()->sectionSize(2) > 23; }, 2000)) << width;
    QApplication::processEvents();

    const QHeaderView* header = table->header();
    const int points = 4;
    // The right edge of the points column must not lie beyond the visible width of the table.
    EXPECT_LE(header->sectionViewportPosition(points) + header->sectionSize(points), table->viewport()->width())
        << width;
    const QFontMetrics headerFont(header->font());
    EXPECT_LE(headerFont.horizontalAdvance(table->headerItem()->text(points)), header->sectionSize(points)) << width;
    // With at least two rows, both a cut name and one that fits are looked at.
    ASSERT_GT(table->topLevelItemCount(), 1);
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
      QTreeWidgetItem* row = table->topLevelItem(i);
      // The row's rectangle is clipped to the strip of the points column, which leaves the width
      // that number really has on screen.
      const QRect cell = table->visualItemRect(row).intersected(
          QRect(header->sectionViewportPosition(points), 0, header->sectionSize(points), table->viewport()->height()));
      EXPECT_GE(cell.width(), QFontMetrics(table->font()).horizontalAdvance(row->text(points))) << width;
      // Column 5 of a row holds the club's id, which finds the long-named club without relying on
      // the shortened text.
      const bool isLong = row->data(5, Qt::DisplayRole).toInt() == longName->id;
      // The other rows must have no tip at all, so setting one on each row would fail too.
      EXPECT_EQ(row->toolTip(2), isLong ? tip : QString()) << width << " " << qPrintable(row->text(2));
    }

    // The schedule's link to the long-named opponent is cut by its cell and names him in full.
    Table* schedule = screen->panel(1)->table();
    ASSERT_TRUE(schedule);
    QLabel* opponent = nullptr;
    for (int i = 0; i < schedule->topLevelItemCount() && !opponent; ++i) {
      // The cast gives null for a row without a label in this column, and such rows are skipped.
      auto* link = qobject_cast<QLabel*>(schedule->itemWidget(schedule->topLevelItem(i), 3));
      if (link && link->text().contains(QStringLiteral("Richelieu"))) opponent = link;
    }
    ASSERT_TRUE(opponent) << width;
    ASSERT_TRUE(RunEventsUntil([&] { return opponent->width() > 0 && opponent->width() < 200; }, 2000)) << width;
    // The label wants more room than it has, which proves that the name is really cut.
    EXPECT_GT(opponent->sizeHint().width(), opponent->width());
    EXPECT_EQ(opponent->toolTip(), tip) << width;
    window.hide();
  }
}

TEST_F(HomeScreenTest, WithoutAnActiveManagerThePanelsStayHiddenAndRefreshesDoNothing) {
  // Two ways to have no active manager: the marker value, and an index 50 past the end of the
  // staff list.
  for (const quint16 manager : {kNoManager, quint16(g_PersonalList.size() + 50)}) {
    g_CurrentManager = manager;
    // Values the screen would overwrite if it selected a manager's club and league, as it does for
    // an active one.
    g_SelectedTeam = -1;
    g_CurrentLeague = quint16(w.leagues.south->id);
    auto screen = Open();
    const QList<quint16> words = Words();
    // Stands for "no table" as -1, so a table that first appears during the refresh is noticed as
    // well.
    const int standingsRows = screen->panel(6)->table() ? screen->panel(6)->table()->topLevelItemCount() : -1;
    screen->updateScreen();
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(screen->panel(n)->isHidden()) << manager << " panel " << n;
    EXPECT_EQ(screen->panel(6)->table() ? screen->panel(6)->table()->topLevelItemCount() : -1, standingsRows);
    EXPECT_EQ(Words(), words);
    EXPECT_EQ(g_SelectedTeam, -1);
    EXPECT_EQ(g_CurrentLeague, w.leagues.south->id);
  }
}

TEST_F(HomeScreenTest, StandingsAndScheduleSelectTheManagersClubFirst) {
  auto screen = Open();
  QList<QPair<bool, int>> standings;
  QList<bool> schedules;
  QObject::connect(screen.get(), &HomeScreen::openStandingsScreen, [&](bool history, int view) {
    standings.append({history, view});
  });
  QObject::connect(screen.get(), &HomeScreen::openScheduleScreen, [&](bool history) { schedules << history; });

  // Points the selection at a club of another league, so that the slot has something to change.
  g_SelectedTeam = w.leagues.southB->id;
  g_CurrentLeague = quint16(w.leagues.south->id);
  g_CurrentNation = 0;
  screen->openStandingsSlot();
  EXPECT_EQ(g_SelectedTeam, w.leagues.northA->id);
  EXPECT_EQ(g_CurrentLeague, w.leagues.north->id);
  EXPECT_EQ(g_CurrentNation, 7);
  EXPECT_EQ(standings, (QList<QPair<bool, int>>{{false, 0}}));

  // A panel's link reaches the same slot; without a club the selection stays and the signal still goes.
  w.manager->team = -1;
  g_SelectedTeam = w.leagues.southB->id;
  g_CurrentNation = 0;
  // Sent from the panel instead of calling the slot, which also covers the connection between the
  // two.
  emit screen->panel(6)->openStandingsScreen();
  screen->openScheduleSlot();
  EXPECT_EQ(g_SelectedTeam, w.leagues.southB->id);
  EXPECT_EQ(g_CurrentNation, 0);
  EXPECT_EQ(standings.size(), 2);
  EXPECT_EQ(schedules, QList<bool>{false});
}

TEST_F(HomeScreenTest, APanelsPopupAnchorMovesIntoScreenCoordinates) {
  auto screen = Open();
  QList<QPair<int, bool>> popups;
  QObject::connect(screen.get(), &HomeScreen::OpenPlayerPopup, [&](int player, bool retired) {
    popups.append({player, retired});
  });
  const auto wd = [&](int n) { return screen->panel(n)->width(); };
  // The lower row's offset is the height of panel 4, which lies in the upper row, plus 60: 304 +
  // 60 = 364.
  const int below = screen->panel(4)->height() + 60;
  const struct {
    int panel;
    QPoint shift;
  } cases[] = {
      {2, QPoint(0, below)},         {3, QPoint(wd(2), below)},
      {4, QPoint(wd(1), 0)},         {5, QPoint(wd(2) + wd(3), below)},
      {6, QPoint(wd(1) + wd(4), 0)}, {7, QPoint(wd(2) + wd(3) + wd(5), below)},
  };
  for (const auto& c : cases) {
    popups.clear();
    // Set again for each case, because the screen shifts this global in place. For panel 7 the
    // shift is 3 * 315 = 945 across and 364 down, so (12, 34) becomes (957, 398).
    g_PopupPos = QPoint(12, 34);
    // The panel's number serves as the player index, which shows that the right signal was passed
    // on, and only once.
    emit screen->panel(c.panel)->OpenPlayerPopup(c.panel, true);
    EXPECT_EQ(g_PopupPos, QPoint(12, 34) + c.shift) << "panel " << c.panel;
    EXPECT_EQ(popups, (QList<QPair<int, bool>>{{c.panel, true}})) << "panel " << c.panel;
  }
  // Panel 1 sends no pop-up of its own.
  popups.clear();
  emit screen->panel(1)->OpenPlayerPopup(3, false);
  EXPECT_TRUE(popups.isEmpty());
  // Called with the player alone, the slot must report him as not retired.
  screen->OpenPlayerPopupSlotSeven(9);
  EXPECT_EQ(popups, (QList<QPair<int, bool>>{{9, false}}));
}

TEST_F(HomeScreenTest, TheHistoryKeepsBothViewValues) {
  ClearScreenHistory();
  // Built and destroyed at once; the destructor pushes the history entry that is examined next.
  Open().reset();
  ASSERT_EQ(g_HistoryTop, 1);
  EXPECT_EQ(HistoryEntryScreen(g_ScreenHistory[0]), HomeScreen::kScreenId);
  EXPECT_EQ(g_ScreenHistory[0].params.mid(0, 2), (QList<QVariant>{0, 0}));

  CHistoryEntry entry;
  // Two different values, so that a swap of the news and waiver rows on restoring would be seen.
  entry.SetParams({3, 4});
  HomeScreen restored(entry, &window);
  EXPECT_EQ(restored.newsRow, 3);
  EXPECT_EQ(restored.waiverRow, 4);
  ClearScreenHistory();
}

}  // namespace
