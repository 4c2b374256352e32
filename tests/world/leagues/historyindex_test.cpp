// The player and staff indexes of a league's and a team's history and the general managers'
// rankings, gathered on the history fixture with its staff careers.
#include <gtest/gtest.h>

#include "fixtures/coachrecords_world.h"
#include "fixtures/history_staff.h"
#include "fixtures/scenarios.h"
#include "world/leagues/league.h"
#include "world/leagues/playerindex.h"
#include "world/leagues/staffindex.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

struct HistoryIndex : ::testing::Test {
  void SetUp() override {
    // The staff careers are added on top of the history world, so w must be complete first.
    w = BuildHistoryWorld(world);
    s = AddHistoryStaff(world, w);
  }
  FixtureWorld world;
  HistoryWorld w;
  HistoryStaff s;
};

TEST(PlayerIndexLetter, FilesNamesUnderTheirBaseLetter) {
  // Some names are split into two literals because a hex escape takes in every hex digit that
  // follows it: "\x96berg" would swallow the b and the e. Before a letter such as i or s no split
  // is needed. The letters Ø and Đ have no Unicode decomposition, so stripping accents alone would
  // not bring them to O and D.
  const struct {
    const char* name;
    char letter;  // 0: under none
  } cases[] = {{"Oberg", 'O'},
               {"\xC3\x96"
                "berg",
                'O'},
               {"\xC3\xB6"
                "berg",
                'O'},
               {"\xC3\x85"
                "berg",
                'A'},
               {"\xC5\xA0imko", 'S'},
               {"\xC3\x89mond", 'E'},
               {"\xC3\x98stergaard", 'O'},
               {"\xC4\x90or", 'D'},
               {"smith", 'S'},
               {"", 0},
               {"1st", 0},
               {"-Dash", 0}};
  for (const auto& c : cases) {
    const QChar letter = PlayerIndexLetter(QString::fromUtf8(c.name));
    // A name that starts with no letter, or is empty, is expected to give a null QChar, the same
    // value that selects an empty index below.
    EXPECT_EQ(letter, c.letter ? QChar(QLatin1Char(c.letter)) : QChar()) << c.name;
  }
}

TEST_F(HistoryIndex, LeagueIndexFilesAccentedNamesAndDatesTheCountedLines) {
  // The case of the requested letter must not matter, so both passes expect the same result.
  for (QChar letter : {QChar('o'), QChar('O')}) {
    const QList<CPlayer*> listed = CollectPlayerIndex(*w.league, letter, PlayerIndexView::kSkaters, kStatRegularSeason);
    ASSERT_TRUE(listed.contains(s.oberg));
    for (const CPlayer* p : listed) EXPECT_EQ(PlayerIndexLetter(p->GetLastName()), QChar('O'));
    // The gathering leaves its results on the players themselves: sortValue is the first season
    // counted, secondSortValue the last, and skaterTotals the sums. The next gathering overwrites
    // them, so they are checked right after the call they belong to.
    EXPECT_EQ(s.oberg->sortValue, 1998);
    EXPECT_EQ(s.oberg->secondSortValue, 2006);
    EXPECT_EQ(s.oberg->skaterTotals.gamesPlayed, 30);
    EXPECT_EQ(s.oberg->skaterTotals.points, 21);
  }
  EXPECT_TRUE(CollectPlayerIndex(*w.league, QChar(), PlayerIndexView::kSkaters, kStatRegularSeason).isEmpty());
}

TEST_F(HistoryIndex, TotalsHoldExactlyTheCompetitionsLines) {
  // Regular season: the key-1 lines only; the untyped 2013 line stays out.
  QList<CPlayer*> listed = CollectPlayerIndex(*w.league, 'S', PlayerIndexView::kSkaters, kStatRegularSeason);
  ASSERT_TRUE(listed.contains(w.scorer));
  // 145 games in the regular season. The playoff gathering below must replace this with 10 and not
  // add to it.
  EXPECT_EQ(w.scorer->skaterTotals.gamesPlayed, 80 + 60 + 5);
  EXPECT_EQ(w.scorer->secondSortValue, 2014);

  // Playoffs: the lines of the league's playoff tournament, kept with no league.
  listed = CollectPlayerIndex(*w.league, 'S', PlayerIndexView::kSkaters, kStatPlayoffs);
  ASSERT_EQ(listed, QList<CPlayer*>{w.scorer});
  EXPECT_EQ(w.scorer->skaterTotals.gamesPlayed, 10);
  EXPECT_EQ(w.scorer->skaterTotals.goals, 8);
  EXPECT_EQ(w.scorer->sortValue, 2012);
  // The team index takes no letter and must reach the same playoff total as the league index.
  listed = CollectPlayerIndex(*w.teams[0], PlayerIndexView::kSkaters, kStatPlayoffs);
  EXPECT_TRUE(listed.contains(w.scorer));
  EXPECT_EQ(w.scorer->skaterTotals.gamesPlayed, 10);

  // Only pre-season lines, or lines without a game: not listed.
  CPlayer* preseason = world.AddPlayer(w.teams[0]->id);
  // Both surnames begin with S, so these two would appear under the letter asked for below if
  // their lines counted.
  NamePerson(preseason, "Pre", "Season");
  world.AddSkaterSeasonLine(preseason, w.teams[0]->id, w.league->id, kStatPreSeason, 5, 2013);
  CPlayer* benched = world.AddPlayer(w.teams[0]->id);
  NamePerson(benched, "Never", "Skated");
  world.AddSkaterSeasonLine(benched, w.teams[0]->id, w.league->id, kStatRegularSeason, 0, 2013);
  listed = CollectPlayerIndex(*w.league, 'S', PlayerIndexView::kSkaters, kStatRegularSeason);
  // One is left out because pre-season is not the competition asked for, the other because his
  // regular-season line has 0 games.
  EXPECT_FALSE(listed.contains(preseason));
  EXPECT_FALSE(listed.contains(benched));
  EXPECT_FALSE(CollectPlayerIndex(*w.teams[0], PlayerIndexView::kSkaters, kStatRegularSeason).contains(preseason));
}

TEST_F(HistoryIndex, RetiredPlayersFollowTheActiveAndTheTeamsGoalieViewTakesGoaliesOnly) {
  QList<CPlayer*> listed = CollectPlayerIndex(*w.league, 'r', PlayerIndexView::kSkaters, kStatRegularSeason);
  // last() is not valid on an empty list, so the test stops here if nobody was found.
  ASSERT_FALSE(listed.isEmpty());
  EXPECT_EQ(listed.last(), w.recordHolder);  // the retired list after the active one
  EXPECT_EQ(w.recordHolder->skaterTotals.goals, 110);

  CTeam* otters = w.teams[3];
  listed = CollectPlayerIndex(*otters, PlayerIndexView::kSkaters, kStatRegularSeason);
  EXPECT_TRUE(listed.contains(s.oberg));
  EXPECT_FALSE(listed.contains(w.scorer));
  // A skater with a goalie line is in the league's goalie view but not in the team's.
  world.AddGoalieSeasonLine(s.oberg, otters->id, w.league->id, kStatRegularSeason, 1, 2006);
  // The team's view goes by the player being a goalie, the league's by his having a goalie line.
  // The same line just added therefore lists him in one and not in the other.
  EXPECT_EQ(CollectPlayerIndex(*otters, PlayerIndexView::kGoalies, kStatRegularSeason), QList<CPlayer*>{w.backup});
  EXPECT_EQ(CollectPlayerIndex(*w.league, 'O', PlayerIndexView::kGoalies, kStatRegularSeason),
            QList<CPlayer*>{s.oberg});
}

TEST_F(HistoryIndex, StaffIndexesTakeTheViewsRolesWithARecordInTheScope) {
  EXPECT_EQ(CollectStaffIndex(*w.league, StaffIndexView::kGeneralManagers),
            (QList<CPersonal*>{s.manager, s.gm, s.gmCoach, s.playoffGm}));
  EXPECT_EQ(CollectStaffIndex(*w.league, StaffIndexView::kCoaches), (QList<CPersonal*>{s.gmCoach, s.coach}));
  CTeam* northA = w.teams[0];
  EXPECT_EQ(CollectStaffIndex(*northA, StaffIndexView::kGeneralManagers), (QList<CPersonal*>{s.manager, s.playoffGm}));
  // His record as northA's general manager counts; his present role files him with the coaches.
  EXPECT_EQ(CollectStaffIndex(*northA, StaffIndexView::kCoaches), QList<CPersonal*>{s.coach});

  // A team judged by its present league; a record of a team past the list is ignored.
  w.teams[2]->league = w.standard.leagues.south->id;
  // The size of the team list is the first index past its end, so this record must be ranged out
  // before the team is looked up. With it the manager s.gm loses his place in the league's list.
  s.gm->seasonRecords.first()->team = quint16(g_TeamList.size());
  EXPECT_EQ(CollectStaffIndex(*w.league, StaffIndexView::kGeneralManagers),
            (QList<CPersonal*>{s.manager, s.playoffGm}));
  // Moving the team carries his record to the other league, so he leaves the first league's index
  // and appears in this one.
  EXPECT_TRUE(CollectStaffIndex(*w.standard.leagues.south, StaffIndexView::kCoaches).contains(s.gmCoach));
}

TEST_F(HistoryIndex, GmRankingsTakeGeneralManagersOfSeveralRecordsAndTheHumanManager) {
  EXPECT_EQ(CollectGmRankingStaff(), (QList<CPersonal*>{s.gmCoach, s.southGm, s.manager}));
  // Kept so that the human manager can be put back for the last step.
  const quint16 manager = g_CurrentManager;
  g_CurrentManager = kNoManager;
  // Without a human manager he drops out, so his own records did not yet qualify him and his place
  // at the end came from that role alone.
  EXPECT_EQ(CollectGmRankingStaff(), (QList<CPersonal*>{s.gmCoach, s.southGm}));
  g_CurrentManager = manager;
  // One more record qualifies him like the others. He now comes first, and being the human manager
  // must not list him a second time at the end.
  AddCoachRecord(s.manager, 2013, kRecordPlayoffs, kNoNation, -1, 4);
  EXPECT_EQ(CollectGmRankingStaff(), (QList<CPersonal*>{s.manager, s.gmCoach, s.southGm}));
}

}  // namespace
