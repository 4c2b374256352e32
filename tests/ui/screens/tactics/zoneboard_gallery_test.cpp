// The zone board drawn with the built skin: "1st PP 5 on 4" with numbered players, the puck in
// zone 12 in offensive mode and in zone 4 in defensive mode, and the "no info" board. With
// VKR_SHOTS_DIR set, the pictures are written there as "zoneboard_<view>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include "fixtures/fixture_world.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/panels/zoneboard.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

void Save(const QImage& picture, const QString& view) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(QDir(shots).filePath(QStringLiteral("zoneboard_%1.png").arg(view))));
}

TEST(ZoneBoardGallery, PowerPlayBothModesAndNoInfo) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Gallery League"));
  CTeam* team = world.AddTeam(league->id);
  FillDefaultZoneTable(team->zoneTable);
  team->powerPlay54 = QVector<qint32>(10, -1);
  const int numbers[] = {9, 19, 91, 4, 77};
  for (int slot = 0; slot < 5; ++slot) {
    CPlayer* player = world.AddPlayer(team->id);
    player->jersey = quint16(numbers[slot]);
    team->powerPlay54[slot] = player->id;
  }
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  QWidget page;
  page.setObjectName(QStringLiteral("PopupBg"));
  page.resize(580, 340);
  auto* board = new ZoneBoard(&page);
  board->move(20, 20);
  board->SetData(&team->zoneTable, team);
  board->SetUnit(4);
  page.show();

  const struct {
    const char* view;
    bool offensive;
    bool editable;
    USHORT zone;
  } views[] = {{"offensive", true, true, 12}, {"defensive", false, true, 4}, {"noinfo", true, false, 20}};
  for (const auto& v : views) {
    board->SetOffensive(v.offensive);
    board->SetEditable(v.editable);
    board->SelectActiveZone(v.zone);
    QApplication::processEvents();
    int shown = 0;
    for (int p = 0; p < kZonePositions; ++p) shown += board->Marker(p)->isVisible();
    EXPECT_EQ(shown, v.editable ? 6 : 0) << v.view;
    Save(page.grab().toImage(), QLatin1String(v.view));
  }
}

}  // namespace
