/*
 * Checks the zone board, which shows where a unit's six positions stand for a given puck zone and
 * lets markers be dragged to other zones. The board works on the team's own zone table: unit and
 * mode choose a situation, the clicked zone is the puck zone, and those two with the position
 * address one byte. Tests write cells and then select a zone to make the board draw them, or drop
 * a marker and read the cell back. Several of them snapshot the table first to prove that refused
 * or unrelated edits leave it untouched.
 */
#include "ui/widgets/panels/zoneboard.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMimeData>
#include <QRadioButton>
#include <algorithm>
#include <cstring>
#include <memory>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/teams/tacticedit.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

// These are the position indices within a table row of six. The order in which markers are placed
// on the board is a different one, starting with LD.
constexpr int kLW = 0, kC = 1, kRW = 2, kLD = 3, kRD = 4, kEA = 5;

// A board on a team's default zone table with no players in its line slots.
class ZoneBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CLeague* league = world.AddLeague(QStringLiteral("Board League"));
    team = world.AddTeam(league->id);
    FillDefaultZoneTable(team->zoneTable);
    board = std::make_unique<ZoneBoard>(nullptr);
    // The board gets a pointer to the team's table, so its edits show up in team->zoneTable and
    // test writes show up at the next redraw.
    board->SetData(&team->zoneTable, team);
    board->SelectActiveZone(0);
  }

  // Drops the marker of `position` on `zone` the way a drag of it arrives.
  bool DropMarker(int position, int zone) {
    // The caller owns the drag data, so it is released here once the drop has been answered.
    std::unique_ptr<QMimeData> data(board->Marker(position)->CreateDragData());
    return board->Zone(zone)->TakeMarkerDrop(data.get(), board->Marker(position));
  }

  // Every cell of (situation, puck zone) set to `target` + 1 for the positions given, 0 for the rest.
  void Assign(int situation, int puckZone, QList<int> positions, int target) {
    // Clearing the row first keeps the default table's entries for unlisted positions out of the
    // result.
    for (int p = 0; p < kZonePositions; ++p) team->zoneTable[ZoneCell(situation, puckZone, p)] = 0;
    // Zones are stored one higher than their number, which leaves 0 free for an empty cell: zone
    // 13 is written as 14, and zone 0 as 1.
    for (int p : positions) team->zoneTable[ZoneCell(situation, puckZone, p)] = quint8(target + 1);
  }

  FixtureWorld world;
  CTeam* team = nullptr;
  // Declared last so that it is destroyed first, while the team and the table it points to still
  // exist.
  std::unique_ptr<ZoneBoard> board;
};

TEST_F(ZoneBoardTest, ClickedZoneAloneCarriesTheActiveStyle) {
  // Indexed by zone number. Several zones share a style, so the style number can't be derived from
  // the zone: zones 4 and 7 both use 5.
  const int expectedStyle[kPuckZones] = {1, 2, 3, 4, 5, 6, 7, 5, 7, 7, 5, 7, 7, 5, 7, 7, 5, 7, 8, 5, 9, 10, 2, 11};
  for (int clicked : {12, 0, 23}) {
    emit board->Zone(clicked)->labelClicked(USHORT(clicked));
    EXPECT_EQ(board->PuckZone(), clicked);
    // Walking over every zone, not just the clicked one, catches an earlier choice that kept its
    // active style.
    for (int z = 0; z < kPuckZones; ++z) {
      const QString want = QString::fromLatin1(z == clicked ? "active_z%1" : "normal_z%1").arg(expectedStyle[z]);
      EXPECT_EQ(board->Zone(z)->objectName(), want) << "clicked " << clicked << ", zone " << z;
    }
  }
  EXPECT_EQ(board->Zone(12)->objectName(), QStringLiteral("normal_z7"));
  // Zones run from 0 to 23, so 24 is ignored and the last clicked zone stays active.
  board->SelectActiveZone(24);  // no such zone
  EXPECT_EQ(board->PuckZone(), 23);
  EXPECT_EQ(board->Rink()->objectName(), QStringLiteral("rink_tactics"));
  EXPECT_EQ(board->Rink()->size(), QSize(540, 270));
}

TEST_F(ZoneBoardTest, ZonesCoverTheRinkWithoutGaps) {
  // Zones are numbered down each column. Neighbours share one pixel line: zone 0 covers y 0 to 95
  // and zone 1 starts at 95. The last column ends one pixel past the 540 wide rink, as 498 + 43 =
  // 541.
  const struct {
    int zone;
    QRect rect;
  } cases[] = {{0, {0, 0, 43, 96}},     {1, {0, 95, 43, 81}},   {2, {0, 175, 43, 96}},
               {13, {270, 95, 77, 81}}, {21, {498, 0, 43, 96}}, {23, {498, 175, 43, 96}}};
  for (const auto& c : cases) {
    EXPECT_EQ(ZoneBoard::ZoneRect(c.zone), c.rect) << c.zone;
    EXPECT_EQ(board->Zone(c.zone)->geometry(), c.rect) << c.zone;
  }
}

TEST_F(ZoneBoardTest, DroppedMarkerWritesItsCellAndRedraws) {
  board->SetUnit(1);  // "2nd Line"
  board->DefensiveButton()->setChecked(true);
  ASSERT_FALSE(board->IsOffensive());
  board->SelectActiveZone(4);
  int edited = 0;
  QObject::connect(board.get(), &ZoneBoard::zoneEdited, [&edited] { ++edited; });
  ZoneTable before;
  // The copy is later patched with the one expected change and compared whole, so a write to any
  // other cell would show.
  std::memcpy(before, team->zoneTable, sizeof before);

  ASSERT_TRUE(DropMarker(kLD, 10));
  // Unit 1 in defensive mode is situation 5, with 144 cells per situation (24 puck zones of 6
  // positions). The cell is 720 + 24 + 3 = 747, and zone 10 is stored as 11.
  EXPECT_EQ(team->zoneTable[5 * 144 + 4 * 6 + 3], 11);
  EXPECT_EQ(edited, 1);
  // Dropping a marker moves the player's target, not the puck.
  EXPECT_EQ(board->PuckZone(), 4);
  int x = 0, y = 0;
  ZoneBoard::CalculateXY(10, 0, x, y);  // LD is placed first in its zone
  EXPECT_EQ(board->Marker(kLD)->pos(), QPoint(x, y));
  before[5 * 144 + 4 * 6 + 3] = 11;
  EXPECT_EQ(std::memcmp(before, team->zoneTable, sizeof before), 0);
}

TEST_F(ZoneBoardTest, OnlyThisBoardsMarkerDragsAreTaken) {
  // Both boards edit the same table, so a drop accepted from the other one would show in the
  // comparison below.
  ZoneBoard other(nullptr);
  other.SetData(&team->zoneTable, team);
  QLabel stranger;
  ZoneTable before;
  std::memcpy(before, team->zoneTable, sizeof before);

  QMimeData plain;  // what any other label drags: the number as plain text
  plain.setText(QStringLiteral("3"));
  std::unique_ptr<QMimeData> ownData(board->Marker(kLD)->CreateDragData());
  std::unique_ptr<QMimeData> otherData(other.Marker(kLD)->CreateDragData());
  // The type is the right one, but the data says 4 while the marker passed with it is LD, position
  // 3. The two must agree.
  QMimeData forged;  // the private type naming another position than the marker's
  forged.setData(kZoneMarkerMimeType, "4");
  forged.setText(QStringLiteral("4"));

  EXPECT_FALSE(board->Zone(10)->TakeMarkerDrop(&plain, board->Marker(kLD)));
  EXPECT_FALSE(board->Zone(10)->TakeMarkerDrop(ownData.get(), &stranger));
  EXPECT_FALSE(board->Zone(10)->TakeMarkerDrop(ownData.get(), nullptr));
  EXPECT_FALSE(board->Zone(10)->TakeMarkerDrop(otherData.get(), other.Marker(kLD)));
  EXPECT_FALSE(board->Zone(10)->TakeMarkerDrop(&forged, board->Marker(kLD)));
  EXPECT_FALSE(board->Zone(10)->TakeMarkerDrop(nullptr, board->Marker(kLD)));
  EXPECT_EQ(std::memcmp(before, team->zoneTable, sizeof before), 0);
  // The same data with its own marker is accepted, so the refusals above came from the part that
  // was swapped. The position number also travels as plain text.
  EXPECT_TRUE(board->IsOwnMarkerDrag(ownData.get(), board->Marker(kLD)));
  EXPECT_EQ(ownData->text(), QStringLiteral("3"));
}

TEST_F(ZoneBoardTest, MarkersStackInTheirZone) {
  // Markers fill a column downwards and then start another to the right. In zone 13 the step is 20
  // pixels: 105, 125, 145, and the fourth goes to x 310. In the narrow edge zones the step is 17,
  // and the second column begins at x 22 or 520.
  const struct {
    int zone;
    QList<int> positions;
    QList<QPoint> places;  // in placing order LD, RD, LW, C, RW, EA
  } cases[] = {
      {13, {kLD, kRD, kLW, kC}, {{275, 105}, {275, 125}, {275, 145}, {310, 105}}},
      {0, {kLD, kRD, kLW}, {{3, 55}, {3, 72}, {22, 25}}},
      {22, {kLD, kRD, kLW, kC, kRW}, {{501, 100}, {501, 117}, {501, 134}, {501, 151}, {520, 100}}},
      {21, {kLD, kRD, kLW, kC, kRW}, {{501, 20}, {501, 37}, {501, 54}, {501, 71}, {520, 55}}},
  };
  const int order[] = {kLD, kRD, kLW, kC, kRW, kEA};
  for (const auto& c : cases) {
    Assign(SituationIndex(0, true), 7, c.positions, c.zone);
    board->SelectActiveZone(7);
    int i = 0;
    for (int p : order) {
      // Stops once the listed places are used up, which keeps places.at(i) in range.
      if (i >= c.places.size()) break;
      if (std::find(c.positions.begin(), c.positions.end(), p) == c.positions.end()) continue;
      EXPECT_EQ(board->Marker(p)->pos(), c.places.at(i)) << "zone " << c.zone << ", position " << p;
      EXPECT_EQ(board->Marker(p)->size(), QSize(20, 14));
      ++i;
    }
  }
}

TEST_F(ZoneBoardTest, EmptyCellLeavesTheMarkerWhereItWas) {
  Assign(SituationIndex(0, true), 2, {kLD, kRD, kLW, kC, kRW}, 13);
  board->SelectActiveZone(2);
  const QPoint ld = board->Marker(kLD)->pos();
  // The other markers are sent to zone 20 and only LD gets no target, so it must keep the place it
  // had for puck zone 2.
  Assign(SituationIndex(0, true), 3, {kRD, kLW, kC, kRW}, 20);
  team->zoneTable[ZoneCell(0, 3, kLD)] = 0;
  board->SelectActiveZone(3);
  EXPECT_EQ(board->Marker(kLD)->pos(), ld);
  // Read as a zone this would be 199, far past 23, so it is treated like an empty cell.
  team->zoneTable[ZoneCell(0, 3, kLD)] = 200;  // no zone either
  board->SelectActiveZone(3);
  EXPECT_EQ(board->Marker(kLD)->pos(), ld);
}

TEST_F(ZoneBoardTest, UnitDecidesShownMarkersAndTheirTexts) {
  CPlayer* winger = world.AddPlayer(team->id);
  winger->jersey = 17;
  CPlayer* noNumber = world.AddPlayer(team->id);
  // A player without a number still fills the slot: the marker shows the position's letters, but
  // its playerId is his.
  noNumber->jersey = kNoJersey;
  team->forwardLines = QVector<qint32>(12, -1);
  // Forward lines hold three slots each, so the second line's LW is 1 * 3 + 0 = 3. Pairs hold two,
  // so its LD is 1 * 2 + 0 = 2.
  team->forwardLines[3] = winger->id;  // 2nd line LW
  team->defencePairs = QVector<qint32>(8, -1);
  team->defencePairs[2] = noNumber->id;  // 2nd line LD, no jersey yet
  team->penaltyKill35 = QVector<qint32>(6, -1);

  struct Case {
    int unit;
    QStringList texts;  // LW, C, RW, LD, RD, EA; empty: hidden
  };
  const Case cases[] = {
      {1, {"17", "C", "RW", "LD", "RD", "EA"}}, {0, {"LW", "C", "RW", "LD", "RD", "EA"}},
      {8, {"F", "F", "", "LD", "RD", "EA"}},    {11, {"F", "", "", "LD", "RD", "EA"}},
      {13, {"F", "F", "", "LD", "RD", "EA"}},
  };
  for (const Case& c : cases) {
    board->SetUnit(c.unit);
    for (bool offensive : {true, false}) {
      board->SetOffensive(offensive);
      const int s = board->CurrentSituation();
      // Gives each position a valid target, so that a hidden marker can only be the unit's doing
      // and not that of an empty cell.
      for (int p = 0; p < kZonePositions; ++p) team->zoneTable[ZoneCell(s, 5, p)] = quint8(p + 1);
      board->SelectActiveZone(5);
      for (int p = 0; p < kZonePositions; ++p) {
        const QString want = c.texts.at(p);
        // The board itself is never shown here, so isVisible would be false throughout.
        // isVisibleTo tells whether the marker would appear along with the board.
        EXPECT_EQ(board->Marker(p)->isVisibleTo(board.get()), !want.isEmpty()) << "unit " << c.unit << " pos " << p;
        if (!want.isEmpty()) {
          EXPECT_EQ(board->Marker(p)->text(), want) << "unit " << c.unit << " pos " << p;
        }
      }
    }
  }
  board->SetUnit(1);
  board->SetOffensive(true);
  board->SelectActiveZone(5);
  EXPECT_EQ(board->Marker(kLW)->playerId, winger->id);
  EXPECT_EQ(board->Marker(kLD)->playerId, noNumber->id);
  EXPECT_EQ(board->Marker(kEA)->playerId, -1);
  QList<int> popups;
  QObject::connect(board.get(), &ZoneBoard::OpenPlayerPopup, [&popups](int player, bool) { popups << player; });
  // The owner listens to the board alone, which has to pass on the marker's request.
  emit board->Marker(kLW)->OpenPlayerPopup(winger->id, false);
  EXPECT_EQ(popups, QList<int>{winger->id});

  // A hidden position of a smaller unit is not written.
  board->SetUnit(11);
  // The loop above left 3 in this cell (position 2 plus 1). If the move were accepted it would
  // become 10.
  const quint8 rw = team->zoneTable[ZoneCell(28, 5, kRW)];
  board->MovePositionLabel(kRW, 9);
  EXPECT_EQ(team->zoneTable[ZoneCell(28, 5, kRW)], rw);
}

TEST_F(ZoneBoardTest, ModeSwitchRedrawsTheOtherSituation) {
  board->SetUnit(4);  // "1st PP 5 on 4": situations 14 and 15
  Assign(14, 0, {kLD}, 13);
  Assign(15, 0, {kLD}, 1);
  board->SelectActiveZone(0);
  QList<bool> mode;
  QObject::connect(board.get(), &ZoneBoard::modeChanged, [&mode](bool offensive) { mode << offensive; });
  board->DefensiveButton()->setChecked(true);
  // Checking one radio button unchecks the other, yet the switch must be reported once.
  EXPECT_EQ(mode, QList<bool>{false});
  EXPECT_EQ(board->CurrentSituation(), 15);
  // Situation 15 sends LD to zone 1, whose area starts at y 95. Back in situation 14 the marker
  // returns to zone 13.
  EXPECT_EQ(board->Marker(kLD)->pos(), QPoint(3, 100));
  board->OffensiveButton()->setChecked(true);
  EXPECT_EQ(mode.size(), 2);
  EXPECT_EQ(board->Marker(kLD)->pos(), QPoint(275, 105));
  // An owner that sets the mode itself gets no signal back, but the radio buttons still follow.
  board->SetOffensive(false);  // from the owner: no signal
  EXPECT_EQ(mode.size(), 2);
  EXPECT_TRUE(board->DefensiveButton()->isChecked());
}

TEST_F(ZoneBoardTest, NoInfoModeHidesMarkersAndRefusesDrops) {
  board->SetEditable(false);
  ZoneTable before;
  std::memcpy(before, team->zoneTable, sizeof before);
  for (int zone : {0, 12, 23}) {
    // Zones can still be clicked in this mode, and selecting one must not bring the markers back.
    emit board->Zone(zone)->labelClicked(USHORT(zone));
    for (int p = 0; p < kZonePositions; ++p) EXPECT_FALSE(board->Marker(p)->isVisibleTo(board.get())) << p;
  }
  EXPECT_FALSE(board->Marker(kLD)->dragEnabled);
  EXPECT_FALSE(DropMarker(kLD, 10));
  // The direct call skips the drop check, so the move has to refuse by itself.
  board->MovePositionLabel(kLD, 10);
  EXPECT_EQ(std::memcmp(before, team->zoneTable, sizeof before), 0);

  board->SetEditable(true);
  // The table was kept all along, so the markers return without another SetData.
  board->Redraw();
  EXPECT_TRUE(board->Marker(kLD)->isVisibleTo(board.get()));
  EXPECT_TRUE(board->Marker(kEA)->isVisibleTo(board.get()));
}

TEST_F(ZoneBoardTest, EditsNeverReachSituationsTwelveAndThirteen) {
  // Copies the 288 bytes of both situations, so later edits can't change the reference. No unit
  // maps to them: unit 4 already starts at 14.
  const QByteArray kept(reinterpret_cast<const char*>(team->zoneTable + ZoneCell(12, 0, 0)), 2 * 144);
  for (int unit = 0; unit < kTacticUnitCount; ++unit) {
    board->SetUnit(unit);
    for (bool offensive : {true, false}) {
      board->SetOffensive(offensive);
      for (int zone : {0, 13, 23}) {
        board->SelectActiveZone(USHORT(zone));
        // The target mirrors the puck zone: 0 goes to 23, 13 to 10 and 23 to 0. The result is
        // ignored, since units with fewer forwards have hidden markers.
        for (int p = 0; p < kZonePositions; ++p) DropMarker(p, 23 - zone);
      }
    }
  }
  // Shows that the loop really wrote something: unit 14 with the puck in zone 23 dropped LD on
  // zone 0, stored as 1.
  EXPECT_EQ(team->zoneTable[ZoneCell(SituationIndex(14, false), 23, kLD)], 1);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(team->zoneTable + ZoneCell(12, 0, 0)), 2 * 144), kept);
}

TEST_F(ZoneBoardTest, WithoutDataNothingIsDrawnOrWritten) {
  ZoneBoard bare(nullptr);
  bare.SelectActiveZone(5);
  // Choosing a zone works without a table, as the styles don't depend on it.
  EXPECT_EQ(bare.Zone(5)->objectName(), QStringLiteral("active_z6"));
  bare.MovePositionLabel(kLD, 3);
  // An unknown unit is ignored and leaves the initial 0. The accessors below answer an index out
  // of range with null, so callers have to check it.
  bare.SetUnit(99);
  EXPECT_EQ(bare.Unit(), 0);
  EXPECT_EQ(bare.Marker(6), nullptr);
  EXPECT_EQ(bare.Zone(-1), nullptr);
}

}  // namespace
