// The fixture roster in the player overview, the contract, lineup, rating summary and skater
// statistics views, at both window widths, under the default skin. With VKR_SCREENSHOT_DIR set
// the pictures are written there ("<kind>_<width>.png"); run under a real X server for the fonts
// a player sees.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QWidget>

#include "fixtures/fixture_world.h"
#include "fixtures/table_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/shell/programstart.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/records/base/folders.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {
// The build's data folder is taken only if the default skin's icons are in it; otherwise the
// folder already in the list is kept.
QString SkinDataFolder() {
  if (QDir(BuildDataDir() + QStringLiteral("/skins/default/icons")).exists()) return BuildDataDir();
  return g_FolderList.value(VKR_APP_DATA);
}

// Distinct colours in a coarse grid of the picture: a blank or one-colour grab has one or two.
int ColourCount(const QImage& image) {
  // Sampling one pixel in 7 each way keeps the count cheap: a 1280 x 768 picture gives 183 x 110
  // samples.
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 7) colours.insert(image.pixel(x, y));
  return colours.size();
}

TEST(PlayerTableScreenshots, RosterInInfoContractLineupRatingAndStatisticsKinds) {
  FixtureWorld world;
  TableWorld w = BuildTableWorld(world);
  g_FolderList[VKR_APP_DATA] = SkinDataFolder();
  const QString skin = g_FolderList[VKR_APP_DATA] + QStringLiteral("/skins/default");
  ScopedSettings scoped;
  scoped.settings.current_skin = QStringLiteral("default");
  scoped.settings.team_colors = true;
  ReadButtonStyles(skin, &scoped.settings);
  w.team->primaryColor = QColor(0x0B, 0x3D, 0x91);
  w.team->secondaryColor = QColor(0xC8, 0x10, 0x2E);
  w.team->textColor = QColor(0xFF, 0xFF, 0xFF);
  w.standard.northRules->salaryCap = 0;
  bool found = false;
  // Set on the whole application, so it also reaches the windows made in the loops below. It has
  // to be emptied at the end, or later tests would run with the skin.
  qApp->setStyleSheet(LoadSkinStyleSheet(skin, &found));
  const QString out = qEnvironmentVariable("VKR_SCREENSHOT_DIR");
  if (!out.isEmpty()) QDir().mkpath(out);

  const QList<CPlayer*> roster = w.roster + QList<CPlayer*>{w.rightsHeld};
  for (int width : {1280, 1024}) {
    g_ScreenWidth = static_cast<quint16>(width);
    // The lineup view is laid out in two fifths of the screen, 512 pixels at 1280 and 409 at 1024;
    // the others take 1240 and 984.
    const struct {
      int kind;
      int idColumn;
      int tableWidth;
    } views[] = {{0, 19, width - 40},
                 {18, 16, width - 40},
                 {GetLineupInfoKind(false), 17, width * 2 / 5},
                 {4, 14, width - 40},
                 {11, 19, width - 40}};
    for (const auto& v : views) {
      QWidget screen;
      screen.setObjectName(QStringLiteral("HomeScreen"));
      screen.resize(width, 768);
      auto* table = new PlayerTable(&screen);
      table->setObjectName(QStringLiteral("alternate_row_color"));
      auto* header = new Header(table);
      header->setObjectName(QStringLiteral("Header"));
      table->setHeader(header);
      table->EnableHeaderSorting();
      table->setGeometry(20, 20, v.tableWidth, 768 - 40);
      screen.show();
      table->players = roster;
      table->tableKind = v.kind;
      // The column that holds the player id changes with the kind, so both id globals are set anew
      // for each view and before its rows are used.
      g_TableIdColumn = g_DragIdColumn = static_cast<quint16>(v.idColumn);
      g_LastSortColumn = 1;
      g_LastSortAscending = true;
      // The rows are filled here, from players and tableKind and in the order of the last-sort
      // globals, so those are set first.
      table->RestoreLastSort();
      QApplication::processEvents();
      const QImage picture = screen.grab().toImage();
      EXPECT_GT(ColourCount(picture), 8) << v.kind << " " << width;
      // One row per player, the rights-held one included, and no total row as in the team table.
      EXPECT_EQ(table->topLevelItemCount(), roster.size());
      if (!out.isEmpty()) picture.save(QDir(out).filePath(QStringLiteral("kind%1_%2.png").arg(v.kind).arg(width)));
    }
  }
  qApp->setStyleSheet(QString());
  g_ScreenWidth = 1280;
  g_TableIdColumn = g_DragIdColumn = 0;
  g_LastSortColumn = 0;
  ResetRowSortRegisters();
}
}  // namespace
