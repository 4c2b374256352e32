#include "world/leagues/leaguestaging.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueedit.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Three conferences: one team in slot 0; four divisions (slots 4..7) of one team each; one team
// in slot 8.
struct StagedLeague {
  StagedLeague() {
    shaped = world.BuildShapedLeague(QStringLiteral("Staged"), LeagueShape{{{1}, {1, 1, 1, 1}, {1}}, true, true, 10});
    staging.Reset(*shaped.league);
  }
  const StagedTeam& Of(int i) const { return *staging.Find(shaped.teams.at(i)->id); }

  FixtureWorld world;
  ShapedLeague shaped;
  LeagueStaging staging;
};

TEST(LeagueStaging, ARemovedDivisionShiftsTheLaterSlotsOfItsConference) {
  StagedLeague s;
  ASSERT_TRUE(s.staging.RemoveDivision(5));
  EXPECT_EQ(s.staging.divisionNames.mid(4, 4), (QStringList{"Division 5", "Division 7", "Division 8", QString()}));
  EXPECT_EQ(s.Of(0).division, 0);  // conference 0 untouched
  EXPECT_EQ(s.Of(2).conference, -1);
  EXPECT_EQ(s.Of(2).division, -1);
  EXPECT_EQ(s.Of(3).division, 5);
  EXPECT_EQ(s.Of(4).division, 6);
  EXPECT_EQ(s.Of(5).division, 8);
  // The world keeps its structure until the save.
  EXPECT_EQ(s.shaped.league->GetDivisionName(5), "Division 6");
  EXPECT_EQ(s.shaped.teams.at(3)->division, 6);
}

TEST(LeagueStaging, ARemovedConferenceShiftsTheLaterConferences) {
  StagedLeague s;
  ASSERT_TRUE(s.staging.RemoveConference(0));
  EXPECT_EQ(s.staging.conferenceNames.mid(0, 3), (QStringList{"Conference 2", "Conference 3", QString()}));
  EXPECT_EQ(s.staging.divisionNames.mid(0, 5),
            (QStringList{"Division 5", "Division 6", "Division 7", "Division 8", "Division 9"}));
  EXPECT_EQ(s.Of(0).conference, -1);
  EXPECT_EQ(s.Of(1).conference, 0);
  EXPECT_EQ(s.Of(1).division, 0);
  EXPECT_EQ(s.Of(5).conference, 1);
  EXPECT_EQ(s.Of(5).division, 4);
  const struct {
    const char* what;
    bool done;
  } refused[] = {
      {"a conference past the list", s.staging.RemoveConference(8)},
      {"a negative slot", s.staging.RemoveDivision(-1)},
      {"a slot past 31", s.staging.RemoveDivision(32)},
  };
  for (const auto& r : refused) EXPECT_FALSE(r.done) << r.what;
  EXPECT_EQ(s.staging.Removals().size(), 1);
}

TEST(LeagueStaging, NamesAreAddedOnlyWhereASlotIsFree) {
  StagedLeague s;
  EXPECT_FALSE(s.staging.AddDivision(1));  // four named
  EXPECT_TRUE(s.staging.AddDivision(0));
  EXPECT_EQ(s.staging.divisionNames.at(1), "New Division");
  for (int c = 3; c < LeagueStaging::kConferenceSlots; ++c) EXPECT_TRUE(s.staging.AddConference()) << c;
  EXPECT_EQ(s.staging.conferenceNames.size(), 8);
  EXPECT_EQ(s.staging.conferenceNames.last(), "New Conference");
  EXPECT_FALSE(s.staging.AddConference());
  EXPECT_FALSE(s.staging.AddDivision(8));
}

// A staged team takes the next id, its slot and picks of the league's draft; the world's clubs
// keep their pick tables (a traded pick stays traded) and the world gains no team.
TEST(LeagueStaging, ANewTeamIsStagedWithItsOwnPicks) {
  StagedLeague s;
  CDraft* draft = s.world.AddDraftOn(QDate(2015, 6, 27), 3, 7, {});
  s.shaped.league->draftIndex = draft->id;
  CTeam* club = s.shaped.teams.first();
  club->draftPicks = {2015, 1, quint16(s.shaped.teams.last()->id)};
  club->draftPickCount = 1;
  const int teams = g_TeamList.size();
  CTeam* added = s.staging.AddTeam(6);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->id, teams);
  EXPECT_EQ(added->name, "Teamname");
  EXPECT_EQ(added->abbreviation, "Abb");
  EXPECT_EQ(added->conference, 1);
  EXPECT_EQ(added->division, 6);
  EXPECT_EQ(added->draftPickCount, 4 * 3);
  EXPECT_EQ(s.staging.Find(added->id)->removalMark, LeagueStaging::kNewTeamMark);
  EXPECT_EQ(s.staging.AddTeam(0)->id, teams + 1);
  EXPECT_EQ(club->draftPickCount, 1);
  EXPECT_EQ(g_TeamList.size(), teams);

  EXPECT_TRUE(s.staging.MarkTeamForRemoval(club->id));
  EXPECT_EQ(s.Of(0).removalMark, LeagueStaging::kRemovalMark);
  EXPECT_TRUE(s.staging.RemoveTeamNow(added->id));
  EXPECT_FALSE(added->active);
  s.staging.Clear();
  EXPECT_TRUE(s.staging.NewTeams().isEmpty());
  EXPECT_EQ(s.Of(0).removalMark, LeagueStaging::kNoMark);
  EXPECT_FALSE(s.staging.MarkTeamForRemoval(teams));
}

// The save applies the removals in the order they were staged: each slot number is only valid
// after the removals before it, so the world ends as the staging shows it.
TEST(LeagueStaging, TheSaveAppliesRemovalsInStagingOrder) {
  StagedLeague s;
  ASSERT_TRUE(s.staging.RemoveDivision(5));
  ASSERT_TRUE(s.staging.RemoveConference(0));
  ASSERT_TRUE(s.staging.RemoveDivision(2));  // the old slot 7, now in conference 0
  LeagueEdits e = ReadLeagueEdits(s.shaped.league->id);
  e.removals = s.staging.Removals();
  ASSERT_TRUE(ApplyLeagueEdits(s.shaped.league->id, e));
  for (int slot = 0; slot < LeagueStaging::kDivisionSlots; ++slot)
    EXPECT_EQ(s.shaped.league->GetDivisionName(slot), s.staging.divisionNames.at(slot)) << slot;
  for (int i = 0; i < s.shaped.teams.size(); ++i) {
    const CTeam* team = s.shaped.teams.at(i);
    const StagedTeam& staged = s.Of(i);
    EXPECT_EQ(team->league == s.shaped.league->id, staged.conference >= 0) << i;
    if (staged.conference >= 0) {
      EXPECT_EQ(team->division, staged.division) << i;
    }
  }
}

}  // namespace
