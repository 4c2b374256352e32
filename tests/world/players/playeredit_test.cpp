/*
 * Runs the player edit functions against a small built world and checks both the stored record and
 * the events announced. The fixture hands its tests a healthy player and a listener, so a test
 * clears the heard names and, where needed, the change count before the call it wants to judge.
 * Single-field edits and dressing are judged by the field, that count and the event together. The
 * full editor works as a round trip: a PlayerEdits is read from a player, partly altered and
 * applied back. A refused call must leave its player as he was and announce nothing.
 */
#include "world/players/playeredit.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "fixtures/playermenu_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/moodevent.h"
#include "world/records/names.h"
#include "world/teams/team.h"

namespace {

class PlayerEdit : public ::testing::Test {
 protected:
  void SetUp() override { BuildMoodEventKinds(); }

  // The order of these members matters: w is built from world and p is taken from w, so none of
  // them can move up. The listener comes last and is constructed after the world has been filled.
  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  CPlayer* p = w.healthy;
  HeardEvents heard;
};

// The rows share one player, who is reset before each, so they can be reordered or extended
// freely. An accepted value must land in its field, count one change and announce one event; a
// refused value leaves all three alone.
TEST_F(PlayerEdit, FieldEditsTakeValuesInRangeOnly) {
  using Edit = std::function<bool(qint32, int)>;
  // The casts bring the fields to one type, so a single column of getters can serve the whole
  // table. The getters read through p when called and therefore see the value after the edit.
  const auto jersey = [this] { return int(p->jersey); };
  const auto position = [this] { return int(p->position); };
  const auto major = [this] { return int(p->majorRole); };
  const auto supplementary = [this] { return int(p->supplementaryRole); };
  const auto focus = [this] { return int(p->primaryTrainingFocus); };
  const struct {
    const char* what;
    Edit edit;
    qint32 player;  // -1: the healthy centre
    int value;
    std::function<int()> field;
    // Serves as the expected return value and also selects what the field, the change count and
    // the heard events should be.
    bool done;
  } cases[] = {
      {"jersey 1", SetPlayerJersey, -1, 1, jersey, true},
      {"jersey 99", SetPlayerJersey, -1, 99, jersey, true},
      {"jersey 0", SetPlayerJersey, -1, 0, jersey, false},
      {"jersey 100", SetPlayerJersey, -1, 100, jersey, false},
      {"jersey of nobody", SetPlayerJersey, 100000, 7, jersey, false},
      {"position goalie", SetPlayerPosition, -1, kPositionGoalie, position, true},
      {"position right wing", SetPlayerPosition, -1, kPositionRightWing, position, true},
      {"position none", SetPlayerPosition, -1, kPositionNone, position, false},
      {"position 6", SetPlayerPosition, -1, 6, position, false},
      {"major role 14", SetPlayerMajorRole, -1, kMajorRoleCount - 1, major, true},
      {"major role 15", SetPlayerMajorRole, -1, kMajorRoleCount, major, false},
      {"major role -1", SetPlayerMajorRole, -1, -1, major, false},
      {"supplementary role 8", SetPlayerSupplementaryRole, -1, kSupplementaryRoleCount - 1, supplementary, true},
      {"supplementary role 9", SetPlayerSupplementaryRole, -1, kSupplementaryRoleCount, supplementary, false},
      {"supplementary role of nobody", SetPlayerSupplementaryRole, 100000, 1, supplementary, false},
      {"training focus 0", SetPlayerTrainingFocus, -1, 0, focus, true},
      {"training focus new position RW", SetPlayerTrainingFocus, -1, kMaxPrimaryTrainingFocus, focus, true},
      {"training focus 13", SetPlayerTrainingFocus, -1, kMaxPrimaryTrainingFocus + 1, focus, false},
      {"training focus none", SetPlayerTrainingFocus, -1, -1, focus, false},
  };
  for (const auto& c : cases) {
    // The start values differ from the values tried in the rows, so both a missing write and an
    // unwanted one show up. Jersey 10, for example, can become 1 or 99, and has to stay 10 when 0
    // or 100 is refused.
    p->jersey = 10;
    p->position = kPositionCentre;
    p->majorRole = p->supplementaryRole = 0;
    p->primaryTrainingFocus = 3;
    p->changed = 0;
    const int start = c.field();
    heard.Clear();
    EXPECT_EQ(c.edit(c.player < 0 ? p->id : c.player, c.value), c.done) << c.what;
    // For the rows with player 100000 this checks that the edit did not fall on the healthy player
    // instead.
    EXPECT_EQ(c.field(), c.done ? c.value : start) << c.what;
    EXPECT_EQ(p->changed, c.done ? 1 : 0) << c.what;
    EXPECT_EQ(heard.names, c.done ? QStringList{"PlayerEdited"} : QStringList()) << c.what;
  }
}

TEST_F(PlayerEdit, ScratchingAndDressingSayOnlyWhatTheyDid) {
  // Two players are dressed in the next line, so a limit of three leaves one place. The tested
  // player takes it, and the goalie after him meets a full list.
  w.rules->playersDressed = 3;
  for (CPlayer* other : {w.captain, w.assistant1}) other->dressed = true;

  p->dressed = false;
  EXPECT_EQ(DressPlayer(p->id), kDressed);
  EXPECT_TRUE(p->dressed);
  // The count was not reset in this test, so the built world has to leave it at 0 for this to
  // hold.
  EXPECT_EQ(p->changed, 1);
  EXPECT_EQ(heard.names, QStringList{"PlayerEdited"});

  // The list of three is full: the goalie stays out, unmarked and unsaid.
  heard.Clear();
  w.goalie->changed = 0;
  EXPECT_EQ(DressPlayer(w.goalie->id), kDressRefusedFull);
  EXPECT_FALSE(w.goalie->dressed);
  EXPECT_EQ(w.goalie->changed, 0);
  EXPECT_TRUE(heard.names.isEmpty());
  // No player has this id, and the answer is the same refusal the goalie got, again without an
  // event.
  EXPECT_EQ(DressPlayer(kNoIndex), kDressRefusedFull);
  EXPECT_TRUE(heard.names.isEmpty());

  // Dressing him has already counted one change; without the reset the scratch would bring the
  // count to 2.
  p->changed = 0;
  EXPECT_TRUE(ScratchPlayer(p->id));
  EXPECT_FALSE(p->dressed);
  EXPECT_EQ(p->changed, 1);
  EXPECT_EQ(heard.names, QStringList{"PlayerEdited"});
  heard.Clear();
  EXPECT_FALSE(ScratchPlayer(100000));
  EXPECT_TRUE(heard.names.isEmpty());
}

}  // namespace

// --- the player editor ---

namespace {

// Wraps the array so that a row can be copied as a value; a bare array could not be initialised
// from another one.
struct Ratings {
  quint16 r[kEditedPositions];
};

// Index 0 is the goalie. The highest rating ends at 20 and no second 20 may remain: of two skaters
// at 20, index 3 keeps it and index 4 drops to 19. A goalie already at 20 sets the skaters to 0,
// but one raised from 17 to 20 leaves their 15s alone.
TEST(PlayerEditorPositions, LeaveExactlyOneTopRating) {
  const struct {
    const char* what;
    Ratings in, out;
  } cases[] = {
      {"goalie 20 clears skaters", {{20, 5, 5, 5, 18, 5}}, {{20, 0, 0, 0, 0, 0}}},
      {"second skater 20 drops to 19", {{10, 5, 5, 20, 20, 5}}, {{10, 5, 5, 20, 19, 5}}},
      {"best skater raised", {{15, 5, 5, 5, 17, 5}}, {{15, 5, 5, 5, 20, 5}}},
      {"goalie raised keeps skaters", {{17, 15, 15, 15, 15, 15}}, {{20, 15, 15, 15, 15, 15}}},
      {"ties keep the earlier", {{0, 12, 12, 0, 0, 0}}, {{0, 20, 12, 0, 0, 0}}},
  };
  for (const auto& c : cases) {
    // The function rewrites the array in place, so it works on a copy and the row stays constant.
    Ratings r = c.in;
    NormalisePositionRatings(r.r);
    for (int i = 0; i < kEditedPositions; ++i) EXPECT_EQ(r.r[i], c.out.r[i]) << c.what << " position " << i;
  }
}

}  // namespace

TEST_F(PlayerEdit, UnchangedSaveKeepsTeamFranchiseAndContract) {
  // A player owned by the club but playing for its farm team, and one with only a franchise.
  for (CPlayer* player : {p, w.farmPlayer}) {
    const qint32 team = player->team, franchise = player->franchiseTeamId;
    // Copied by value, because the save may rewrite the contract and the comparison needs the
    // figures from before it.
    const CContract before = *player->GetContract(false, false);
    heard.Clear();
    ASSERT_TRUE(ApplyPlayerEdits(player->id, ReadPlayerEdits(*player)));
    EXPECT_EQ(player->team, team);
    EXPECT_EQ(player->franchiseTeamId, franchise);
    const CContract* after = player->GetContract(false, false);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->teamId, before.teamId);
    EXPECT_EQ(after->currentYear, before.currentYear);
    EXPECT_EQ(after->GetYearsRemaining(), before.GetYearsRemaining());
    EXPECT_EQ(after->GetSalary(before.currentYear, CContract::kMajor),
              before.GetSalary(before.currentYear, CContract::kMajor));
    EXPECT_TRUE(w.club->franchiseRoster.contains(player));
    // Although a save goes through the whole set of edits, it is announced once for the player,
    // not once per field.
    EXPECT_EQ(heard.names, QStringList{"PlayerEdited"});
  }
  p->team = kNoIndex;  // a franchise without a current team stays so
  // The edits are read again after the team was cleared, so they carry a franchise without a team.
  // The save must not take that for a release.
  ASSERT_TRUE(ApplyPlayerEdits(p->id, ReadPlayerEdits(*p)));
  EXPECT_EQ(p->franchiseTeamId, w.club->id);
  EXPECT_NE(p->GetContract(false, false), nullptr);
}

TEST_F(PlayerEdit, ChosenFreeAgentEndsBothTeamsAndContract) {
  // Given a real focus first, so that its reset on becoming a free agent can be seen.
  p->primaryTrainingFocus = 3;
  PlayerEdits e = ReadPlayerEdits(*p);
  // The current team in the edits is left as it was read. The choice of free agency overrides it,
  // so the save clears the team as well as the franchise.
  e.franchise = -1;
  e.freeAgentChosen = true;
  ASSERT_TRUE(ApplyPlayerEdits(p->id, e));
  EXPECT_EQ(p->team, kNoIndex);
  EXPECT_EQ(p->franchiseTeamId, kNoIndex);
  EXPECT_EQ(p->GetContract(false, false), nullptr);
  EXPECT_EQ(p->primaryTrainingFocus, kNoTrainingFocus);
  EXPECT_FALSE(w.club->franchiseRoster.contains(p));
}

TEST_F(PlayerEdit, EmptySalaryRowsGiveOneYearAtTheLeagueMinimum) {
  // A free agent signed by the editor with every row 0, under rules with and without a minimum.
  for (const qint32 minimum : {0, 500000}) {
    w.rules->minimumSalary = minimum;
    // A new player for each pass, since the one before has been signed by then.
    CPlayer* free = AddMenuPlayer(world, nullptr, kPositionLeftWing, 0, "Fred", "Free");
    PlayerEdits e = ReadPlayerEdits(*free);
    e.team = e.franchise = w.club->id;
    ASSERT_TRUE(ApplyPlayerEdits(free->id, e));
    const CContract* c = free->GetContract(false, false);
    ASSERT_NE(c, nullptr) << minimum;
    EXPECT_EQ(c->teamId, w.club->id);
    EXPECT_EQ(c->GetYearsRemaining(), 1);
    // With a minimum of 500000 that figure is paid; with 0 the default takes its place, so an
    // empty table never yields a contract worth nothing. The same amount goes into the major and
    // the minor salary.
    const qint32 expected = minimum > 0 ? minimum : kDefaultMinimumSalary;
    EXPECT_EQ(c->GetSalary(c->currentYear, CContract::kMajor), expected);
    EXPECT_EQ(c->GetSalary(c->currentYear, CContract::kMinor), expected);
  }
}

TEST_F(PlayerEdit, SaveWritesNamesInjuryRightsAndRatings) {
  w.rules->leagueRights = true;
  PlayerEdits e = ReadPlayerEdits(*w.injured);
  // A cleared first name is not stored as empty text: the record is expected to read Joe
  // afterwards.
  e.firstName.clear();
  e.lastName = QStringLiteral("Newname");
  e.injuryLength = 0;                          // clears the injury whatever the type says
  e.rights.insert(w.league->id, w.rival->id);  // the franchise league's rights follow the franchise
  e.rights.insert(w.farLeague->id, kRightsFree);
  e.positions[kPositionLeftWing] = 14;
  // Centre at 16 beats left wing at 14, so the save lifts centre to the top rating and makes it
  // his position.
  e.positions[kPositionCentre] = 16;
  // The editor shows this attribute on a smaller scale than the record: 7 is stored as 70 and read
  // back as 7.
  e.attributes["_InjuryProneness"] = 7;
  e.attributes["_Speed"] = 99;  // above the box's maximum
  ASSERT_TRUE(ApplyPlayerEdits(w.injured->id, e));
  EXPECT_EQ(w.injured->firstName->text, QStringLiteral("Joe"));
  EXPECT_EQ(w.injured->lastName->text, QStringLiteral("Newname"));
  EXPECT_EQ(w.injured->injury, kNoInjury);
  // The rival entered for this league gives way to the club that owns his franchise, while the far
  // league keeps the value entered for it.
  EXPECT_EQ(w.injured->GetRightsTeam(w.league->id), w.club->id);
  EXPECT_EQ(w.injured->GetRightsTeam(w.farLeague->id), kRightsFree);
  EXPECT_EQ(w.injured->GetPositionRating(kPositionCentre), kTopPositionRating);
  EXPECT_EQ(w.injured->position, kPositionCentre);
  EXPECT_EQ(w.injured->injuryProneness, 70);
  EXPECT_LE(w.injured->speed, 40);
  EXPECT_EQ(ReadPlayerEdits(*w.injured).attributes.value("_InjuryProneness"), 7);
}

TEST_F(PlayerEdit, UnknownPlayerOrTeamChangesNothing) {
  PlayerEdits e = ReadPlayerEdits(*p);
  EXPECT_FALSE(ApplyPlayerEdits(100000, e));
  // Only the team is wrong now and the player is a real one, yet the save is refused: he keeps his
  // club and no event is sent.
  e.team = 100000;
  heard.Clear();
  EXPECT_FALSE(ApplyPlayerEdits(p->id, e));
  EXPECT_EQ(p->team, w.club->id);
  EXPECT_TRUE(heard.names.isEmpty());
}

TEST_F(PlayerEdit, RequestedPlayerIsFreeInEveryFullLeagueWithADraft) {
  // Only this league is set up as full and with a draft. The far league gets a draft but is not
  // full, so it shows that a draft alone does not make the player free there.
  w.league->draftIndex = 0;
  w.farLeague->isFullLeague = false;
  w.farLeague->draftIndex = 0;
  const qint32 count = g_PlayerList.size();
  // Three calls with one bad argument each: no league, a nation index of 9999, and a 6 where the
  // accepted call below passes 3. They must fail before anything is added to the list.
  EXPECT_EQ(CreateRequestedPlayer(kNoIndex, w.nation->index, 0, 3, "Joe", "Average"), kNoIndex);
  EXPECT_EQ(CreateRequestedPlayer(w.league->id, 9999, 0, 3, "Joe", "Average"), kNoIndex);
  EXPECT_EQ(CreateRequestedPlayer(w.league->id, w.nation->index, 0, 6, "Joe", "Average"), kNoIndex);
  EXPECT_EQ(g_PlayerList.size(), count);

  const qint32 id = CreateRequestedPlayer(w.league->id, w.nation->index, kPositionGoalie, 3, "Joe", "Average");
  // A player's id is his place in the list, so the new one gets the size the list had before the
  // call.
  ASSERT_EQ(id, count);
  const CPlayer* made = g_PlayerList.at(id);
  EXPECT_EQ(made->id, id);
  EXPECT_EQ(made->firstName->text, QStringLiteral("Joe"));
  EXPECT_EQ(made->GetRightsTeam(w.league->id), kRightsFree);
  EXPECT_NE(made->GetRightsTeam(w.farLeague->id), kRightsFree);
  EXPECT_NE(made->GetRightsTeam(w.farmLeague->id), kRightsFree);
}
