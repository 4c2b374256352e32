/*
 * Checks how a tactic unit and side are turned into a situation, and how one position's target
 * zone is written into the zone table. SituationIndex picks the situation and SetZoneAssignment
 * then stores the target in the cell for that situation, puck zone and position, or refuses and
 * returns false. The table is flat, with 144 cells to a situation and six to a puck zone. No unit
 * leads to situations 12 and 13, and writes to them are refused.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "world/teams/tacticedit.h"
#include "world/teams/tactictemplate.h"

namespace {

TEST(ZoneEdit, SituationOfEachUnitAndSide) {
  struct Case {
    int unit;
    int offensive;
    int defensive;
  };
  // The defensive side lies four above the offensive one for units 0, 1 and 3, and one above it
  // for the others. Units 4 to 12 start at 14, beyond the two situations without a unit.
  const Case cases[] = {{0, 0, 4},   {1, 1, 5},   {3, 3, 7},   {13, 8, 9},  {14, 10, 11}, {4, 14, 15},  {5, 16, 17},
                        {6, 18, 19}, {7, 20, 21}, {8, 22, 23}, {9, 24, 25}, {10, 26, 27}, {11, 28, 29}, {12, 30, 31}};
  for (const Case& c : cases) {
    EXPECT_EQ(SituationIndex(c.unit, true), c.offensive) << c.unit;
    EXPECT_EQ(SituationIndex(c.unit, false), c.defensive) << c.unit;
  }
  // An unknown unit gives -1, which SetZoneAssignment refuses as a situation.
  EXPECT_EQ(SituationIndex(-1, true), -1);
  EXPECT_EQ(SituationIndex(15, false), -1);
  // No unit reaches the two situations that travel with the table.
  for (int unit = 0; unit < kTacticUnitCount; ++unit)
    for (bool side : {true, false}) EXPECT_TRUE(IsEditableZoneSituation(SituationIndex(unit, side)));
}

TEST(ZoneEdit, WritesOneCellAsZonePlusOne) {
  ZoneTable table;
  FillDefaultZoneTable(table);
  ZoneTable before;
  std::memcpy(before, table, sizeof table);

  // "2nd Line", defensive, puck in zone 4, LD to zone 10.
  ASSERT_TRUE(SetZoneAssignment(table, SituationIndex(1, false), 4, 3, 10));
  // The cell is worked out by hand, 720 + 24 + 3 = 747, so that the layout is tested without
  // ZoneCell.
  EXPECT_EQ(table[5 * 144 + 4 * 6 + 3], 11);
  // With the one expected change undone, the whole table must equal the copy.
  table[5 * 144 + 4 * 6 + 3] = before[5 * 144 + 4 * 6 + 3];
  EXPECT_EQ(std::memcmp(table, before, sizeof table), 0) << "another cell changed";

  // The last and the first cell of the table: targets 23 and 0 are stored as 24 and 1.
  ASSERT_TRUE(SetZoneAssignment(table, 31, 23, 5, 23));
  EXPECT_EQ(table[ZoneCell(31, 23, 5)], 24);
  ASSERT_TRUE(SetZoneAssignment(table, 0, 0, 0, 0));
  EXPECT_EQ(table[ZoneCell(0, 0, 0)], 1);
}

TEST(ZoneEdit, RefusedWritesChangeNothing) {
  ZoneTable table;
  FillDefaultZoneTable(table);
  ZoneTable before;
  std::memcpy(before, table, sizeof table);
  struct Case {
    int situation, puckZone, position, target;
  };
  // Each row has a single value that is refused, so no check can hide behind another.
  const Case refused[] = {{12, 0, 0, 5}, {13, 23, 5, 0}, {-1, 0, 0, 0}, {32, 0, 0, 0}, {0, -1, 0, 0}, {0, 24, 0, 0},
                          {0, 0, -1, 0}, {0, 0, 6, 0},   {0, 0, 0, -1}, {0, 0, 0, 24}, {4, 3, 2, 99}};
  for (const Case& c : refused)
    EXPECT_FALSE(SetZoneAssignment(table, c.situation, c.puckZone, c.position, c.target))
        << c.situation << " " << c.puckZone << " " << c.position << " " << c.target;
  EXPECT_EQ(std::memcmp(table, before, sizeof table), 0);
}

TEST(ZoneEdit, SituationsTwelveAndThirteenSurviveEveryEdit) {
  ZoneTable table;
  FillDefaultZoneTable(table);
  // Marked so that a stray write would show.
  for (int z = 0; z < kPuckZones; ++z)
    for (int p = 0; p < kZonePositions; ++p) {
      table[ZoneCell(12, z, p)] = quint8(1 + (z + p) % 24);
      table[ZoneCell(13, z, p)] = quint8(1 + (z * 5 + p) % 24);
    }
  // Situation 13 follows 12 directly, so one copy of 2 * 24 * 6 = 288 bytes holds both.
  QByteArray twelve(reinterpret_cast<const char*>(table + ZoneCell(12, 0, 0)), 2 * kPuckZones * kZonePositions);
  for (int unit = 0; unit < kTacticUnitCount; ++unit)
    for (bool side : {true, false})
      for (int z = 0; z < kPuckZones; ++z)
        for (int p = 0; p < kZonePositions; ++p) SetZoneAssignment(table, SituationIndex(unit, side), z, p, 23 - z);
  // Asking for the two situations by number must change nothing either.
  for (int s = 12; s <= 13; ++s)
    for (int z = 0; z < kPuckZones; ++z) SetZoneAssignment(table, s, z, 0, 0);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(table + ZoneCell(12, 0, 0)), 2 * kPuckZones * kZonePositions),
            twelve);
}

}  // namespace
