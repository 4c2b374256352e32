#include "ui/upperarea/complexmenudialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "fixtures/shippedseason_world.h"
#include "support/scoped_settings.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/gamemenudialog.h"
#include "ui/upperarea/signal_log.h"
#include "ui/widgets/tables/table_events.h"
#include "world/leagues/league.h"
#include "world/leagues/leaguepicker.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {

// A press and a release of `button` at `pos` of `root`, delivered to the widget there as a
// window delivers it (an unhandled press goes on to the parents).
void ClickAt(QWidget* root, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* target = root->childAt(pos);
  if (!target) target = root;
  const QPoint local = target->mapFrom(root, pos);
  SendMouse(target, QEvent::MouseButtonPress, local, button, button);
  SendMouse(target, QEvent::MouseButtonRelease, local, button, Qt::NoButton);
}

QList<QPushButton*> LeagueButtons(const QWidget* page) {
  QList<QPushButton*> out;
  for (QPushButton* b : page->findChildren<QPushButton*>())
    if (b->objectName().startsWith(QLatin1String("complex_menu_button_small")) &&
        !b->property("nation_header").toBool())
      out << b;
  return out;
}
QList<QPushButton*> NationHeaders(const QWidget* page) {
  QList<QPushButton*> out;
  for (QPushButton* b : page->findChildren<QPushButton*>())
    if (b->property("nation_header").toBool()) out << b;
  return out;
}
QPushButton* ButtonCaptioned(const QWidget* page, const QString& caption) {
  for (QPushButton* b : page->findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}
QPushButton* Arrow(const QWidget* page, const char* name) { return page->findChild<QPushButton*>(QLatin1String(name)); }

// The overlay the top bar's world request opens, shown in a shell that has entered the game.
struct OpenOverlay {
  explicit OpenOverlay(ShellHarness& shell) {
    emit shell.bar->openComplexMenu(2);
    overlay = shell.TopDialog<ComplexMenuDialog>();
    picker = overlay ? overlay->picker : nullptr;
  }
  QPointer<ComplexMenuDialog> overlay;
  GameMenuDialog* picker = nullptr;
};

class ComplexMenuShipped : public ::testing::Test {
 protected:
  void SetUp() override {
    season = BuildShippedSeasonWorld(world);
    ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  }
  FixtureWorld world;
  ScopedSettings settings;
  ShippedSeasonWorld season;
};

// Over the whole window, above the screen and the top bar, with the picker's first page: a
// block per qualifying nation, "prev" disabled; the arrows flip the pages, and a right click, a
// click on the picker or its arrows leave the overlay open.
TEST_F(ComplexMenuShipped, CoversTheWindowFlipsItsPagesAndClosesOnABareLeftClick) {
  ShellHarness shell(1280, 768);
  shell.manager->show();
  shell.EnterGame();
  OpenOverlay open(shell);
  ASSERT_TRUE(open.overlay);
  ASSERT_NE(open.picker, nullptr);
  EXPECT_EQ(open.overlay->parentWidget(), shell.manager);
  EXPECT_EQ(open.overlay->geometry(), QRect(0, 0, 1280, 768));
  EXPECT_EQ(shell.manager->childAt(QPoint(640, 20)), open.overlay.data());   // over the top bar
  EXPECT_EQ(shell.manager->childAt(QPoint(640, 755)), open.overlay.data());  // over the screen
  EXPECT_EQ(open.picker->geometry(), QRect(5, 60, 1270, 680));
  EXPECT_EQ(shell.manager->findChild<QLabel*>(QStringLiteral("dialog_header")), nullptr);
  EXPECT_EQ(ButtonCaptioned(open.overlay, QStringLiteral("OK")), nullptr);

  QWidget* first = open.picker->firstPage;
  QWidget* second = open.picker->secondPage;
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->findChild<QLabel*>(QStringLiteral("complex_menu_title"))->text(),
            QStringLiteral("LEAGUES OF THE WORLD"));
  EXPECT_EQ(second->findChild<QLabel*>(QStringLiteral("complex_menu_title"))->text(),
            QStringLiteral("NON-PLAYABLE JUNIOR LEAGUES / GENERIC LEAGUES"));
  const QList<NationLeagues> blocks = GetPickerNationBlocks();
  ASSERT_FALSE(blocks.isEmpty());
  EXPECT_EQ(NationHeaders(first).size(), blocks.size());
  EXPECT_EQ(NationHeaders(first).first()->text(), blocks.first().nation->name.toUpper());
  EXPECT_EQ(LeagueButtons(second).size(), GetPickerOtherLeagues().size());

  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(second->isVisible());
  EXPECT_FALSE(Arrow(first, "world_menu_button_prev")->isEnabled());
  ClickAt(open.picker, Arrow(first, "world_menu_button_next")->geometry().center());
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  EXPECT_FALSE(Arrow(second, "world_menu_button_next")->isEnabled());
  ClickAt(open.picker, Arrow(second, "world_menu_button_prev")->geometry().center());
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(second->isVisible());

  // Only a left click on the bare overlay ends it, with one refresh of the top bar.
  SignalLog reloads(open.overlay.data(), &ComplexMenuDialog::ReloadUpperArea);
  const QPoint bare(640, 755);
  ClickAt(open.overlay, bare, Qt::RightButton);
  ClickAt(open.overlay, bare, Qt::MiddleButton);
  const QPoint emptyPage = open.picker->mapTo(open.overlay, QPoint(open.picker->width() - 100, 20));
  ASSERT_NE(open.overlay->childAt(emptyPage), nullptr);
  ClickAt(open.overlay, emptyPage);
  EXPECT_EQ(reloads.count(), 0);
  EXPECT_EQ(shell.manager->OpenDialogs().size(), 1);
  ClickAt(open.overlay, bare);
  EXPECT_EQ(reloads.count(), 1);
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  RunDeferredDeletes();
  EXPECT_FALSE(open.overlay);
}

// A league's click makes it and its nation current; the top bar shows it (refreshed by the page
// and again by the close) and the overlay is closed and deleted.
TEST_F(ComplexMenuShipped, ALeagueClickSelectsItAndClosesTheOverlay) {
  ShellHarness shell(1280, 768);
  shell.manager->show();
  shell.EnterGame();
  const QList<NationLeagues> blocks = GetPickerNationBlocks();
  ASSERT_FALSE(blocks.isEmpty());
  const CLeague* chosen = blocks.last().leagues.last();
  ASSERT_NE(chosen->id, int(g_CurrentLeague));
  const int team = g_SelectedTeam;
  OpenOverlay open(shell);
  ASSERT_TRUE(open.overlay);
  SignalLog reloads(open.overlay.data(), &ComplexMenuDialog::ReloadUpperArea);
  SignalLog shown(open.overlay.data(), &ComplexMenuDialog::updateUpperArea);
  QPushButton* button = ButtonCaptioned(open.picker->firstPage, chosen->name);
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_EQ(g_CurrentLeague, chosen->id);
  EXPECT_EQ(g_CurrentNation, chosen->nationIndex);
  EXPECT_EQ(g_SelectedTeam, team);
  EXPECT_EQ(reloads.count(), 2);
  ASSERT_EQ(shown.count(), 1);
  EXPECT_EQ(shown.first(), (QVariantList{-1, chosen->id, -1, -1, -1}));
  EXPECT_EQ(shell.bar->shownKind, 1);
  EXPECT_EQ(shell.bar->shownIndex, chosen->id);
  EXPECT_TRUE(shell.bar->nameLine->text().contains(chosen->name.toUpper().toHtmlEscaped()))
      << qPrintable(shell.bar->nameLine->text());
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  RunDeferredDeletes();
  EXPECT_FALSE(open.overlay);
}

// Picker on its own: a fixture world of 40 nations with three playable full leagues each (the
// standard world's own leagues set aside).
class LeaguePickerLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    w = world.BuildStandardWorld();
    for (CLeague* league : qAsConst(g_LeagueList)) league->isFullLeague = false;
    nations = AddLeaguedNations(world, 40, 3);
  }
  void TearDown() override { ResetSelection(); }
  FixtureWorld world;
  StandardWorld w;
  QList<QList<CLeague*>> nations;
};

TEST_F(LeaguePickerLayout, PickerWidthAndPlaceFollowTheWindow) {
  const struct {
    int window;
    QRect picker;
  } cases[] = {{1280, {5, 60, 1270, 680}}, {1279, {252, 60, 1022, 680}}, {1024, {-3, 60, 1022, 680}}};
  for (const auto& c : cases) {
    ShellHarness shell(c.window, 768);
    ComplexMenuDialog overlay(shell.manager, 2);
    ASSERT_NE(overlay.picker, nullptr);
    EXPECT_EQ(overlay.picker->geometry(), c.picker) << c.window;
  }
}

// Blocks fill a column down to y 578, four columns of 255 then 235 wide; from x 1000 they stack
// downward, a block's league below y 640 continuing at the next column's top without a header,
// the last league of a block opening none by itself.
TEST_F(LeaguePickerLayout, BlocksFollowTheColumnRules) {
  ShellHarness shell(1280, 768);
  ComplexMenuDialog overlay(shell.manager, 2);
  QWidget* first = overlay.picker->firstPage;
  auto geometryOf = [&](const QString& caption) {
    const QPushButton* b = ButtonCaptioned(first, caption);
    return b ? b->geometry() : QRect();
  };
  const struct {
    const char* caption;
    QRect at;
  } cases[] = {
      {"NATION 01", {20, 45, 255, 17}},
      {"Nation 01 League 1", {20, 62, 255, 17}},
      {"Nation 01 League 3", {20, 96, 255, 17}},
      {"NATION 02", {20, 132, 255, 17}},
      {"NATION 07", {20, 567, 255, 17}},  // ends at 635: the next block opens a column
      {"NATION 08", {275, 45, 255, 17}},
      {"NATION 22", {785, 45, 235, 17}},
      {"NATION 29", {1020, 45, 235, 17}},
      {"NATION 36", {1020, 654, 235, 17}},  // from x 1000 the blocks stack on
      {"Nation 36 League 1", {1020, 671, 235, 17}},
      {"Nation 36 League 2", {1255, 45, 235, 17}},  // its leagues go on at the next column's top
      {"Nation 36 League 3", {1255, 62, 235, 17}},
      {"NATION 37", {1255, 98, 235, 17}},
  };
  for (const auto& c : cases) EXPECT_EQ(geometryOf(QLatin1String(c.caption)), c.at) << c.caption;
  EXPECT_EQ(NationHeaders(first).size(), 40);
  EXPECT_EQ(LeagueButtons(first).size(), 120);
}

// At 1024 pixels the fifth column and the blocks below 680 lie off the page: each of the 120
// league buttons scrolls into view, is the widget under its centre, and its click selects it.
TEST_F(LeaguePickerLayout, EveryLeagueIsReachableAtTheNarrowWidth) {
  ShellHarness shell(1024, 768);
  shell.manager->show();
  int offPage = 0;
  for (const QList<CLeague*>& own : qAsConst(nations)) {
    for (const CLeague* league : own) {
      SCOPED_TRACE(qPrintable(league->name));
      shell.manager->openComplexMenuDialog(2);
      auto* overlay = shell.TopDialog<ComplexMenuDialog>();
      ASSERT_NE(overlay, nullptr);
      QWidget* page = overlay->picker->firstPage;
      auto* scroll = page->findChild<QScrollArea*>();
      QPushButton* button = ButtonCaptioned(page, league->name);
      ASSERT_TRUE(scroll && button);
      auto inView = [&] {
        return scroll->viewport()->rect().contains(button->mapTo(scroll->viewport(), button->rect().center()));
      };
      if (!inView()) ++offPage;
      scroll->ensureWidgetVisible(button);
      ASSERT_TRUE(inView());
      const QPoint centre = button->mapTo(page, button->rect().center());
      ASSERT_EQ(page->childAt(centre), button);
      ClickAt(page, centre);
      EXPECT_EQ(g_CurrentLeague, league->id);
      EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
      RunDeferredDeletes();
    }
  }
  EXPECT_GT(offPage, 0);
}

// Names show as they are: "&" marks no shortcut.
TEST_F(LeaguePickerLayout, NamesWithAnAmpersandShowAsTheyAre) {
  nations.first().first()->name = QStringLiteral("Rock & Roll League");
  GetNationByIndex(nations.first().first()->nationIndex)->name = QStringLiteral("Trinidad & Tobago");
  ShellHarness shell(1280, 768);
  ComplexMenuDialog overlay(shell.manager, 2);
  EXPECT_NE(ButtonCaptioned(overlay.picker->firstPage, QStringLiteral("Rock && Roll League")), nullptr);
  EXPECT_NE(ButtonCaptioned(overlay.picker->firstPage, QStringLiteral("TRINIDAD && TOBAGO")), nullptr);
}

// An index that names no league changes no selection, and the menu still ends.
TEST_F(LeaguePickerLayout, AnIndexWithoutALeagueKeepsTheSelection) {
  g_CurrentLeague = quint16(nations.first().first()->id);
  g_CurrentNation = 3;
  ShellHarness shell(1280, 768);
  ComplexMenuDialog overlay(shell.manager, 2);
  SignalLog closes(&overlay, &ComplexMenuDialog::closeDialog);
  SignalLog shown(&overlay, &ComplexMenuDialog::updateUpperArea);
  for (const QString& text : {QString::number(g_LeagueList.size()), QStringLiteral("x"), QStringLiteral("70000")})
    overlay.picker->LeagueChangedSlot(text);
  EXPECT_EQ(g_CurrentLeague, nations.first().first()->id);
  EXPECT_EQ(g_CurrentNation, 3);
  EXPECT_EQ(closes.count(), 3);
  ASSERT_EQ(shown.count(), 3);
  EXPECT_EQ(shown.last(), (QVariantList{-1, int(g_CurrentLeague), -1, -1, -1}));
}

}  // namespace
