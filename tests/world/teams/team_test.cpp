/*
 * Checks the values a new CTeam starts with, the lookup of a gameplan's template and the adding up
 * of team stat lines. A new team is compared with literal values and with a new CTacticTemplate,
 * so a default changed on one side alone fails here. Only the gameplan test builds a FixtureWorld,
 * because its entries are positions in the list of templates added there.
 */
#include "world/teams/team.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fixtures/fixture_world.h"
#include "world/teams/tactictemplate.h"

// The tables the constructor builds and those spelled out entry by entry.
TEST(TeamRecord, NewTeamSlotsAndNoneValues) {
  const CTeam t;
  const struct {
    const QVector<qint32>& vec;
    int size;
  } lineups[] = {{t.forwardLines, 12},    {t.defencePairs, 8},  {t.powerPlay54, 10}, {t.powerPlay53, 10},
                 {t.penaltyKill45, 12},   {t.penaltyKill35, 6}, {t.fourOnFour, 8},   {t.extraAttackers, 2},
                 {t.shootoutShooters, 5}, {t.lineupGoalies, 2}, {t.waiverClaims, 10}};
  // Comparing whole vectors checks length and content together: a list of the right size holding a
  // 0 fails as well.
  for (const auto& l : lineups) EXPECT_EQ(l.vec, QVector<qint32>(l.size, -1));

  EXPECT_EQ(QVector<qint32>::fromList(t.compensationSchedule), QVector<qint32>(28, 0));
  EXPECT_EQ(t.fiveSlotList, (QList<qint32>{-1, -1, -1, -1, -1}));
  for (int i = 0; i < kDevelopmentLeagueLists; ++i) {
    EXPECT_EQ(t.developmentLeagueCounts[i], 10);
    // The loop below reads up to index 19, so a shorter list must end the test here. The entries
    // lie in pairs, -1 followed by 0.
    ASSERT_EQ(t.developmentLeagues[i].size(), 20);
    for (int k = 0; k < 20; k += 2) {
      EXPECT_EQ(t.developmentLeagues[i].at(k), -1);
      EXPECT_EQ(t.developmentLeagues[i].at(k + 1), 0);
    }
  }
  for (qint32 parent : t.parentTeams) EXPECT_EQ(parent, -1);
  for (quint16 need : t.positionNeeds) EXPECT_EQ(need, 1);
  for (quint16 v : t.storedValues) EXPECT_EQ(v, 9999);
  for (const auto& phase : t.gameplan)
    for (quint16 entry : phase) EXPECT_EQ(entry, kNoGameplanTemplate);
}

TEST(TeamRecord, DefaultZoneTableEqualsTheTemplates) {
  const CTeam team;
  const CTacticTemplate tmpl;
  EXPECT_EQ(std::memcmp(team.zoneTable, tmpl.zoneTable, kZoneTableSize), 0);
}

TEST(TeamRecord, TacticDefaultsDifferFromTheTemplatesOnlyInIceTimeAndShares) {
  const CTeam team;
  const CTacticTemplate tmpl;
  const struct {
    int index;
    quint16 team, tmpl;
  } differing[] = {{6, 18, 19},  {7, 13, 14},  {8, 7, 5},    {10, 19, 20}, {11, 16, 15}, {15, 60, 75},
                   {16, 40, 25}, {19, 60, 75}, {20, 40, 25}, {24, 70, 55}, {25, 25, 40}};
  for (const auto& d : differing) {
    EXPECT_EQ(team.tacticSettings[d.index], d.team) << d.index;
    EXPECT_EQ(tmpl.settings[d.index], d.tmpl) << d.index;
  }
  // Counting the equal entries shows that the table above is complete: its 11 rows leave
  // kTacticSettingCount - 11 equal ones, and a twelfth difference would lower the count.
  int same = 0;
  for (int i = 0; i < kTacticSettingCount; ++i) same += team.tacticSettings[i] == tmpl.settings[i];
  EXPECT_EQ(same, kTacticSettingCount - int(sizeof(differing) / sizeof(differing[0])));
  EXPECT_EQ(team.tacticSettings[2], 2);
  EXPECT_EQ(team.tacticSettings[3], 90);   // pull goalie, down by one: Fast
  EXPECT_EQ(team.tacticSettings[4], 150);  // down by two: Very Fast
  EXPECT_EQ(team.tacticSettings[33], 1);   // zone entry, first unit: Skate
  EXPECT_EQ(team.tacticSettings[62], 2);   // checking, last unit: Normal
  EXPECT_EQ(team.tacticSettings[122], 2);  // tempo, last unit: Normal
}

TEST(TeamRecord, GameplanEntryNamesATemplateOrNone) {
  FixtureWorld world;
  CTacticTemplate* first = world.AddTacticTemplate();
  CTacticTemplate* second = world.AddTacticTemplate();
  CTeam t;
  EXPECT_EQ(t.GetGameplanTemplate(0, 0), nullptr);  // 9999
  t.gameplan[3][4] = 1;
  t.gameplan[2][2] = 0;
  t.gameplan[1][1] = 2;  // past the end of the list
  EXPECT_EQ(t.GetGameplanTemplate(3, 4), second);
  EXPECT_EQ(t.GetGameplanTemplate(2, 2), first);
  EXPECT_EQ(t.GetGameplanTemplate(1, 1), nullptr);
  EXPECT_EQ(t.GetGameplanTemplate(4, 0), nullptr);
  // A negative entry must give null instead of reading in front of the row.
  EXPECT_EQ(t.GetGameplanTemplate(0, -1), nullptr);
}

TEST(TeamStatLine, AddSkipsTiesHomeTiesAndPlace) {
  CTeamStatLine total;
  total.kind = 1;
  total.key = 2015;
  CTeamStatLine line;
  line.kind = 9;
  line.key = 7;
  // Counters are numbered from 1, and each holds its own number, so a value added to the wrong
  // counter shows up.
  for (int n = 1; n <= kTeamStatCounters; ++n) line.Counter(n) = quint16(n);
  total.Counter(kStatPoints) = 65535;
  total.Add(line).Add(line);
  for (int n = 1; n <= kTeamStatCounters; ++n) {
    const bool skipped = n == kStatTies || n == kStatHomeTies || n == kStatPlace;
    if (n != kStatPoints) {
      EXPECT_EQ(total.Counter(n), skipped ? 0 : 2 * n) << n;
    }
  }
  // 65535 + 2 x 28 = 65591, and 65591 - 65536 = 55.
  EXPECT_EQ(total.Counter(kStatPoints), 55);  // 16-bit wrap
  // Add leaves the identity of the total alone: it keeps 1 and 2015 and does not take 9 and 7 from
  // the line.
  EXPECT_EQ(total.kind, 1);
  EXPECT_EQ(total.key, 2015);
  total.Clear();
  EXPECT_EQ(total.Counter(kStatWins), 0);
  EXPECT_EQ(total.key, 2015);
}
