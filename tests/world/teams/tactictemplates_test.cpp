/*
 * Checks the operations on the world's global list of tactic templates: finding the first one
 * offered, appending new ones and overwriting existing ones. A template's id equals its position
 * in the list, so appends assign it and saves must not take it from the working copy. The fixture
 * fills the list with two templates before each test.
 */
#include "world/teams/tactictemplates.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fixtures/fixture_world.h"
#include "world/records/store/worldlists.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

// The parameters are references to whole arrays, so the byte comparison covers the complete
// settings and zone tables.
bool SameTactics(const TacticSettings& a, const ZoneTable& za, const TacticSettings& b, const ZoneTable& zb) {
  return std::memcmp(a, b, sizeof(TacticSettings)) == 0 && std::memcmp(za, zb, sizeof(ZoneTable)) == 0;
}

void ExpectIdsArePositions() {
  for (int i = 0; i < g_TacticTemplateList.size(); ++i) EXPECT_EQ(g_TacticTemplateList.at(i)->id, i);
}

// Two templates: "Trap" (category 8, not offered) and "Forecheck".
class TacticTemplatesTest : public ::testing::Test {
 protected:
  // The world must be declared first, as the next member is built from it.
  FixtureWorld world;
  TeamWorld w = world.BuildTeamWorld();
};

}  // namespace

TEST_F(TacticTemplatesTest, FirstOfferedSkipsOtherCategories) {
  // Trap sits at position 0 but is passed over, so Forecheck at 1 is found. Once its category
  // changes too, nothing is offered and the result is -1.
  EXPECT_EQ(FirstOfferedTacticTemplate(), 1);
  w.forecheck->category = 3;
  EXPECT_EQ(FirstOfferedTacticTemplate(), -1);
}

TEST_F(TacticTemplatesTest, EveryAppendTakesItsPositionAsId) {
  CTacticTemplate working;
  working.name = QStringLiteral("Box");
  working.category = 4;
  working.settings[0] = 3;
  working.zoneTable[ZoneCell(2, 3, 4)] = 9;
  CTeam& team = *w.springfield.team;
  // Gives a team unusual tactics, so a new template that took them over would no longer match the
  // defaults checked below.
  team.tacticSettings[48] = 4;
  team.zoneTable[ZoneCell(0, 0, 0)] = 24;

  CTacticTemplate* created = CreateTacticTemplate();
  // The list held two templates, so the new one's position, 2, also appears in its name.
  EXPECT_EQ(created->name, QStringLiteral("Template 2"));
  const CTacticTemplate defaults;
  EXPECT_TRUE(SameTactics(created->settings, created->zoneTable, defaults.settings, defaults.zoneTable));

  CTacticTemplate* savedAs = SaveTacticTemplateAs(working);
  EXPECT_EQ(savedAs->name, QStringLiteral("Box"));
  EXPECT_EQ(savedAs->category, kNoTacticCategory) << "a new template, not the working copy's category";
  EXPECT_TRUE(SameTactics(savedAs->settings, savedAs->zoneTable, working.settings, working.zoneTable));

  CTacticTemplate read = working;
  read.id = 7;  // its id in the exporting world
  CTacticTemplate* imported = AppendImportedTacticTemplate(read);
  EXPECT_EQ(imported->name, QStringLiteral("Box"));
  EXPECT_EQ(imported->category, 4);

  // Two from the fixture plus the created, saved and imported ones. The imported id 7 must have
  // become 4.
  ASSERT_EQ(g_TacticTemplateList.size(), 5);
  ExpectIdsArePositions();
}

TEST_F(TacticTemplatesTest, SaveAndCopyKeepIdCategoryAndMagic) {
  CTacticTemplate working;
  working.name = QStringLiteral("Renamed");
  // Id, category and magic are set to foreign values so that copying any of them over the stored
  // template would be noticed.
  working.id = 9;
  working.category = 2;
  working.magic = QStringLiteral("other");
  working.settings[122] = 4;
  ASSERT_TRUE(SaveTacticTemplate(0, working));
  EXPECT_EQ(w.trap->name, QStringLiteral("Renamed"));
  EXPECT_EQ(w.trap->settings[122], 4);
  EXPECT_EQ(w.trap->id, 0);
  EXPECT_EQ(w.trap->category, 8);
  EXPECT_EQ(w.trap->magic, kTacticTemplateMagic);

  CTeam& team = *w.stLouis.team;
  // Changes the team first, so that the comparison after the copy has distinctive values to find.
  team.tacticSettings[93] = 0;
  team.zoneTable[ZoneCell(31, 23, 5)] = 1;
  ASSERT_TRUE(CopyTeamTacticsToTemplate(1, team));
  EXPECT_TRUE(SameTactics(w.forecheck->settings, w.forecheck->zoneTable, team.tacticSettings, team.zoneTable));
  EXPECT_EQ(w.forecheck->name, QStringLiteral("Forecheck"));

  // Valid positions are 0 and 1. Position 2, one past the end, must be refused and not treated as
  // an append, which the unchanged size confirms.
  EXPECT_FALSE(SaveTacticTemplate(2, working));
  EXPECT_FALSE(SaveTacticTemplate(-1, working));
  EXPECT_FALSE(CopyTeamTacticsToTemplate(2, team));
  EXPECT_EQ(g_TacticTemplateList.size(), 2);
}
