/*
 * Builds a small world, points the global selection at its manager and player, and opens the
 * profile screen on a parent widget so that tests can read what it shows. A test changes the
 * records first and calls Open() next, because the readers for labels, boxes and pictures go
 * through `screen`, which is null until then. After later changes to records or globals, tests
 * call updateScreen() on the same screen. Signals sent after Open() has connected them collect in
 * `emitted`.
 */
#pragma once
// The profile screen's test fixture: the profile world under a shown main window.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>

#include "fixtures/fixture_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"

// The profile world under a 1280 x 955 main window that keeps 235 pixels for the top bar, and
// what the open screen emits.
class PlayerInfoProfile : public ::testing::Test {
 protected:
  PlayerInfoProfile() {
    parent.resize(1280, 955);
    g_UpperAreaHeight = kUpperAreaHeight;
    g_ContentLeft = 0;
    g_ContentTop = 0;
    g_CurrentManager = quint16(w.contracts.manager->id);
    g_SelectedPlayer = w.contracts.player->id;
  }
  ~PlayerInfoProfile() override {
    // Goes first, while the manager and player it shows are still selected. The pointer is null if
    // no screen was opened, and the delete then does nothing.
    delete screen;
    ClearScreenHistory();
    g_CurrentManager = kNoManager;
    g_SelectedPlayer = -1;
  }

  void Open(int page = 0, bool retired = false) {
    // An earlier screen is not deleted here; a test that opens twice deletes the first one itself.
    // Signals sent during construction are not recorded.
    screen = new PlayerInfoScreen(&parent, retired, page);
    QObject::connect(screen, &PlayerInfoScreen::updateSubBackAndForth,
                     [this](bool on) { emitted << QStringLiteral("sub %1").arg(on); });
    QObject::connect(screen, &PlayerInfoScreen::updateUpperAreaInfo, [this](int, int, int, int player, int, int, bool) {
      emitted << QStringLiteral("info %1").arg(player);
    });
    QObject::connect(screen, &PlayerInfoScreen::updateActionMenu,
                     [this](ScreenId id, qint32) { emitted << QStringLiteral("action %1").arg(static_cast<int>(id)); });
    QObject::connect(screen, &PlayerInfoScreen::updatePictureMenu,
                     [this](ScreenId id, int) { emitted << QStringLiteral("picture %1").arg(static_cast<int>(id)); });
  }
  QLabel* Label(const char* name) const { return screen->findChild<QLabel*>(QString::fromLatin1(name)); }
  QString Text(const char* name) const { return Label(name)->text(); }
  bool Shown(int box) const { return !screen->boxes[box]->isHidden(); }
  // The skin picture `stem` drawn by the label.
  bool Draws(const char* name, const QString& stem) const {
    // Comparing images also compares their formats, so the file is converted to the label's format
    // first. The null checks keep two missing pictures from passing as equal.
    const QImage shown = Label(name)->pixmap(Qt::ReturnByValue).toImage();
    const QImage expected(GetSkinPath() + QStringLiteral("images/") + stem + QStringLiteral(".png"));
    return !shown.isNull() && !expected.isNull() && shown == expected.convertToFormat(shown.format());
  }
  // A skater of topB (the manager's club has no report on him), every rating 12.
  CPlayer* AddRival(int position) {
    CPlayer* p = world.AddPlayer(w.contracts.topB->id);
    SetAllRatings(*p, 12);
    p->position = quint16(position);
    p->birthDate = QDate(1992, 1, 15);
    return p;
  }
  // A cell with a link holds a label widget, whose text counts before the item's own.
  QString Cell(const Table* table, int row, int column) const {
    const QTreeWidgetItem* item = table->topLevelItem(row);
    if (auto* link = qobject_cast<QLabel*>(table->itemWidget(const_cast<QTreeWidgetItem*>(item), column)))
      return link->text();
    return item->text(column);
  }

  FixtureWorld world;
  // Built from `world`, so it has to be declared after it.
  ProfileWorld w = world.BuildProfileWorld();
  ScopedSettings settings;
  BuiltSkin skin;
  QWidget parent;
  QPointer<PlayerInfoScreen> screen;
  QStringList emitted;
};
