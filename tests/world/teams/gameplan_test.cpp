/*
 * Checks how a club's gameplan is read and replaced through a flat list of entry numbers, while
 * the team stores it as rows of five score states per stretch of the game. Each test starts from a
 * cleared plan in a fresh fixture world. GetGameplanEntry reads one entry by number;
 * SetTeamGameplan takes the whole list and either stores it or returns false and leaves the team
 * as it was. The recorded events tell a real change from a call that changed nothing.
 */
#include "world/teams/gameplan.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

// The Springfield club with its gameplan cleared; "Trap" is of another category, "Forecheck" may
// be named.
class Gameplan : public ::testing::Test {
 protected:
  void SetUp() override { team.ResetGameplan(); }

  QVector<int> All(int value) const { return QVector<int>(kGameplanEntries, value); }

  // Members initialise in this order: w is built from world, and team refers to a club reached
  // through w.
  FixtureWorld world;
  TeamWorld w = world.BuildTeamWorld();
  CTeam& team = *w.springfield.team;
  HeardEvents heard;
};

// An entry's number is 5 x stretch + score, so [3][4] is 5 x 3 + 4 = 19 and [0][2] is 2.
TEST_F(Gameplan, EntriesAreNumberedByStretchThenScore) {
  team.gameplan[3][4] = 7;  // third period's second half, two or more goals down
  team.gameplan[0][2] = 5;  // first period, even
  EXPECT_EQ(GetGameplanEntry(team, 19), 7);
  EXPECT_EQ(GetGameplanEntry(team, 2), 5);
  for (int outside : {-1, kGameplanEntries}) EXPECT_EQ(GetGameplanEntry(team, outside), kNoGameplanTemplate);
}

TEST_F(Gameplan, StoresTwentyEntriesAndKeepsThoseLeftOpen) {
  QVector<int> entries = All(kKeepGameplanEntry);
  entries[2] = w.forecheck->id;
  entries[19] = kNoGameplanTemplate;
  team.gameplan[3][4] = quint16(w.forecheck->id);
  team.gameplan[1][1] = 4321;  // a stored id that names nothing is kept too

  ASSERT_TRUE(SetTeamGameplan(team, entries));

  EXPECT_EQ(team.gameplan[0][2], w.forecheck->id);
  EXPECT_EQ(team.gameplan[3][4], kNoGameplanTemplate);
  EXPECT_EQ(team.gameplan[1][1], 4321);
  EXPECT_EQ(team.gameplan[0][0], kNoGameplanTemplate);
  EXPECT_EQ(heard.names, QStringList{"TeamEdited"});

  heard.Clear();
  EXPECT_TRUE(SetTeamGameplan(team, entries));  // the same plan again changes nothing
  EXPECT_TRUE(heard.names.isEmpty());
}

TEST_F(Gameplan, RefusesAPlanWithAnEntryNoChoiceOffers) {
  team.gameplan[0][0] = quint16(w.forecheck->id);
  // The last three plans would clear entry 0 if stored even in part, so its surviving id shows
  // that a refused plan writes nothing.
  const struct {
    const char* what;
    QVector<int> entries;
  } cases[] = {
      {"a template of another category",
       [this] {
         QVector<int> e = All(kKeepGameplanEntry);
         e[5] = w.trap->id;
         return e;
       }()},
      {"an id past the list",
       [this] {
         QVector<int> e = All(kNoGameplanTemplate);
         e[19] = 2;
         return e;
       }()},
      {"a negative id",
       [this] {
         QVector<int> e = All(kNoGameplanTemplate);
         e[3] = -2;
         return e;
       }()},
      {"nineteen entries", QVector<int>(kGameplanEntries - 1, kNoGameplanTemplate)},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(SetTeamGameplan(team, c.entries)) << c.what;
    EXPECT_EQ(team.gameplan[0][0], w.forecheck->id) << c.what;
  }
  EXPECT_TRUE(heard.names.isEmpty());
}

}  // namespace
