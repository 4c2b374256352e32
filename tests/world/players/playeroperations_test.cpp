/*
 * Checks the operations that change a player's own records or his place in the team: dressing for
 * a game, draft record rows, rights entries, potentials from star codes and the dispersal of a
 * merging league. The refusals matter as much as the successes, since a refused call has to leave
 * flags, lists and counts as they were. Where a result depends on chance, ScopedRandScript
 * supplies the draws, which makes the expected number exact.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {
class Dressing : public ::testing::Test {
 protected:
  // topA's rules dress 4 and allow 1 foreigner; one Swede and one Canadian are dressed.
  void SetUp() override {
    w.topRules->playersDressed = 4;
    w.topRules->maxForeignPlayers = 1;
    // The world's own player leaves the team, so the two players added next are the only ones who
    // count as dressed.
    w.player->team = -1;
    Add(sweden)->dressed = true;
    Add(canada)->dressed = true;
  }
  CPlayer* Add(const CNation* nation) { return world.AddNationalPlayer(w.topA, kPositionCentre, nation, 25); }

  FixtureWorld world;
  ContractWorld w = world.BuildPlacedContractWorld();
  // Both nations are read from w, so they must be declared after it.
  const CNation* canada = w.geography.nations.canada;
  const CNation* sweden = w.geography.nations.sweden;
};

TEST_F(Dressing, AForeignerBeyondTheLimitIsRefusedADomesticPlayerDressed) {
  CPlayer* swede = Add(sweden);
  // One Swede is already dressed and the limit is 1, so the foreign places are used up although
  // only 2 of 4 dressing places are.
  EXPECT_EQ(swede->DressForGame(), kDressRefusedForeigner);
  EXPECT_FALSE(swede->dressed);
  EXPECT_EQ(swede->changed, 0);
  CPlayer* canadian = Add(canada);
  // He takes the third of four places, and a success also marks the record as changed.
  EXPECT_EQ(canadian->DressForGame(), kDressed);
  EXPECT_TRUE(canadian->dressed);
  EXPECT_EQ(canadian->changed, 1);
  // A removed dressed player and a dressed player of another team take no place.
  w.topRules->maxForeignPlayers = 2;
  CPlayer* removed = Add(canada);
  removed->dressed = true;
  removed->removed = true;
  CPlayer* elsewhere = Add(canada);
  elsewhere->team = w.topB->id;
  elsewhere->dressed = true;
  // Three places are in use. If either of the two players above counted, the list would be full at
  // 4; as neither does, the Swede gets the last place under the raised limit.
  EXPECT_EQ(swede->DressForGame(), kDressed);
}

TEST_F(Dressing, AFullListOrMissingRulesRefuse) {
  CPlayer* canadian = Add(canada);
  Add(canada)->dressed = true;
  Add(canada)->dressed = true;  // 4 of 4
  EXPECT_EQ(canadian->DressForGame(), kDressRefusedFull);
  EXPECT_FALSE(canadian->dressed);
  // Room for a fifth player is made first, so the next refusal can come only from the rules that
  // index 99 fails to find.
  w.topRules->playersDressed = 5;
  w.top->rulesIndex = 99;
  EXPECT_EQ(canadian->DressForGame(), kDressRefusedFull);
  canadian->team = -1;
  // Without a team there are no rules to read either, and the answer is the same code as for a
  // full list.
  EXPECT_EQ(canadian->DressForGame(), kDressRefusedFull);
  EXPECT_FALSE(canadian->dressed);
}

TEST_F(Dressing, UndressingLeavesEveryLineSlot) {
  CPlayer* canadian = Add(canada);
  canadian->dressed = true;
  // He stands twice in the same list, so removing only the first match would not be enough; 7 is
  // another player, who has to stay.
  w.topA->forwardLines = {canadian->id, 7, canadian->id};
  w.topA->powerPlay54 = {canadian->id};
  canadian->UndressForGame();
  EXPECT_FALSE(canadian->dressed);
  EXPECT_EQ(canadian->changed, 1);
  EXPECT_FALSE(w.topA->forwardLines.contains(canadian->id));
  EXPECT_TRUE(w.topA->forwardLines.contains(7));
  EXPECT_FALSE(w.topA->powerPlay54.contains(canadian->id));
  canadian->team = -1;
  canadian->UndressForGame();  // no team: only the flags
  EXPECT_FALSE(canadian->dressed);
}

TEST(PlayerDraftRecords, RowsAreAddedAndRemovedWithTheirCount) {
  CPlayer p;
  p.AddDraftRecordRow();
  p.AddDraftRecordRow();
  // A row has 7 values, so two new rows are 14 zeros.
  EXPECT_EQ(p.draftRecords, QVector<qint32>(14, 0).toList());
  EXPECT_EQ(p.draftRecordRows, 2);
  // Only the second row gets the numbers 1 to 7, so removing row 0 shows that the later row moves
  // up unchanged.
  for (int i = 0; i < 7; ++i) p.draftRecords[7 + i] = i + 1;
  p.RemoveDraftRecordRow(0);
  EXPECT_EQ(p.draftRecords, (QList<qint32>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(p.draftRecordRows, 1);
  // One row is left, so 1 is the first index past the end.
  for (int row : {1, -1, 5}) {
    p.RemoveDraftRecordRow(row);  // no such row: nothing changes
    EXPECT_EQ(p.draftRecords.size(), 7) << row;
    EXPECT_EQ(p.draftRecordRows, 1) << row;
  }
  p.RemoveDraftRecordRow(0);
  EXPECT_TRUE(p.draftRecords.isEmpty());
  EXPECT_EQ(p.draftRecordRows, 0);
  p.RemoveDraftRecordRow(0);  // an empty list: the count does not wrap
  EXPECT_EQ(p.draftRecordRows, 0);

  // A stored count above the list: the count follows what the list holds.
  p.draftRecords = QVector<qint32>(10, 9).toList();
  p.draftRecordRows = 3;
  p.RemoveDraftRecordRow(1);
  EXPECT_EQ(p.draftRecords.size(), 7);
  EXPECT_EQ(p.draftRecordRows, 1);
}

TEST(PlayerDraftRecords, CellsAreReadAndWrittenInsideTheCountedRowsOnly) {
  CPlayer p;
  // Two whole rows and a stray value, with a stored count that claims three rows.
  for (int i = 0; i < 15; ++i) p.draftRecords << 100 + i;
  p.draftRecordRows = 3;
  // The smaller bound counts: the stored 3 against 15 / 7 = 2 whole rows.
  EXPECT_EQ(p.GetDraftRecordCount(), 2);
  struct Case {
    int row;
    int column;
    qint32 value;
  };
  // A cell lies at 7 x row + column and its value is 100 more than that: row 1, column 6 is index
  // 13 and holds 113. Outside the counted rows and columns the answer is -1.
  const Case cases[] = {
      {0, kDraftRecordDraft, 100},
      {0, kDraftRecordFranchise, 106},
      {1, kDraftRecordYear, 108},
      {1, kDraftRecordFranchise, 113},
      {2, kDraftRecordDraft, -1},  // the claimed third row is not there
      {-1, 0, -1},
      {0, -1, -1},
      {0, kDraftRecordFields, -1},  // would be the next row's first value
  };
  for (const Case& c : cases) EXPECT_EQ(p.GetDraftRecordValue(c.row, c.column), c.value) << c.row << "," << c.column;

  p.SetDraftRecordValue(1, kDraftRecordOverallPick, 42);
  EXPECT_EQ(p.draftRecords.at(7 + kDraftRecordOverallPick), 42);
  // A copy of the whole list, so that a write landing in a neighbouring cell would be noticed too.
  const QList<qint32> before = p.draftRecords;
  p.SetDraftRecordValue(2, kDraftRecordDraft, 42);
  p.SetDraftRecordValue(0, kDraftRecordFields, 42);
  p.SetDraftRecordValue(-1, 0, 42);
  EXPECT_EQ(p.draftRecords, before);

  p.draftRecordRows = 1;  // the stored count below the list bounds the rows too
  EXPECT_EQ(p.GetDraftRecordCount(), 1);
  EXPECT_EQ(p.GetDraftRecordValue(1, 0), -1);
}

TEST(PlayerRightsEntry, OverwritesTheEntrysLeague) {
  CPlayer p;
  p.SetRightsTeam(2, 5);
  p.SetRightsTeam(3, 6);
  // The first argument is the position in the list, not a league. Entry 1 changes from league 3 to
  // league 4 and keeps its team 6.
  p.SetRightsEntry(1, 4);
  EXPECT_EQ(p.rights, (QList<CPlayer::RightsEntry>{{2, 5}, {4, 6}}));
  // The list has entries 0 and 1, so 2 and -1 name none and must not add one.
  p.SetRightsEntry(2, 9);
  p.SetRightsEntry(-1, 9);
  EXPECT_EQ(p.rights, (QList<CPlayer::RightsEntry>{{2, 5}, {4, 6}}));
}

TEST(PlayerPotentials, StarCodesGiveAFiftyPointBand) {
  struct Case {
    qint32 code;
    double draw;
    qint32 potential;
  };
  // The band ends at 50 times the star number and the draw is taken off: for -3 a draw of 0 gives
  // 150 and 0.999 gives 150 - 49 = 101. A draw of 1.0 stays at 101 and does not fall into the band
  // below. For -20 and 0.5 it is 1000 - 25 = 975.
  const Case cases[] = {{-3, 0.0, 150}, {-3, 0.999, 101}, {-3, 1.0, 101},
                        {-1, 0.0, 50},  {-1, 0.999, 1},   {-20, 0.5, 975}};
  for (const Case& c : cases) {
    CPlayer p;
    {
      // Each of the three setters uses one draw, so the same number is scripted three times.
      ScopedRandScript draws{{c.draw, c.draw, c.draw}};
      p.SetDefensivePotentialFromStars(c.code);
      p.SetOffensivePotentialFromStars(c.code);
      p.SetGoaliePotentialFromStars(c.code);
    }
    EXPECT_EQ(p.defensivePotential, c.potential) << c.code << " " << c.draw;
    EXPECT_EQ(p.offensivePotential, c.potential) << c.code << " " << c.draw;
    EXPECT_EQ(p.goaliePotential, c.potential) << c.code << " " << c.draw;
  }
  CPlayer p;
  p.offensivePotential = 400;
  p.SetOffensivePotentialFromStars(0);  // no star code: the potential stays
  EXPECT_EQ(p.offensivePotential, 400);
}

class MergerDispersal : public ::testing::Test {
 protected:
  // A player of a merging team (league 1) whose franchise team has `abbreviation` as its
  // second abbreviation; league 0 is the receiving league.
  CPlayer* Merging(const QString& abbreviation) {
    CTeam* team = world.AddTeam(1);
    team->abbreviation2 = abbreviation;
    CPlayer* p = world.AddPlayer(team->id);
    // Born early enough to take part; the tests for exclusion overwrite this date.
    p->birthDate = QDate(1955, 4, 1);
    return p;
  }

  FixtureWorld world;
};

TEST_F(MergerDispersal, TheFranchiseTeamNamesTheReceivingTeam) {
  // The order matters: the first league added is the receiving league 0 and the second the merging
  // league 1, to which Merging adds its teams.
  world.AddLeague(QStringLiteral("Receiving"));
  world.AddLeague(QStringLiteral("Merging"));
  struct Case {
    const char* abbreviation;
    double roll;  // r = trunc(1 + 100 u)
    int number;   // 0: nothing appended
  };
  // The roll splits three of the teams between two numbers: 0.75 gives r = 76 and 0.74 gives 75,
  // so IND changes above 75. In the same way CIN changes above 50 and OTO above 25.
  const Case cases[] = {
      {"EMO", 0.0, 1}, {"WNW", 0.0, 2},  {"NEN", 0.0, 3},  {"QUE", 0.0, 4},  {"IND", 0.75, 2}, {"IND", 0.74, 1},
      {"CIN", 0.5, 3}, {"CIN", 0.49, 2}, {"OTO", 0.25, 4}, {"OTO", 0.24, 3}, {"XYZ", 0.0, 0},
  };
  for (const Case& c : cases) {
    CPlayer* p = Merging(QString::fromLatin1(c.abbreviation));
    // The entry already present shows that the pair of player id and team number is added at the
    // end and replaces nothing.
    QList<qint32> dispersal{-5};
    ScopedRandScript roll{{c.roll}};
    p->AddToMergerDispersal(dispersal);
    EXPECT_EQ(dispersal, c.number ? (QList<qint32>{-5, p->id, c.number}) : QList<qint32>{-5}) << c.abbreviation;
    const bool needsRoll = QByteArray("IND CIN OTO").contains(c.abbreviation);
    // One draw is scripted per case. It must remain unused when the abbreviation alone decides, or
    // later draws of the game would shift.
    EXPECT_EQ(roll.Left(), needsRoll ? 0 : 1) << c.abbreviation;
  }
}

TEST_F(MergerDispersal, PlayersLeftOut) {
  world.AddLeague(QStringLiteral("Receiving"));
  world.AddLeague(QStringLiteral("Merging"));
  QList<qint32> dispersal;
  CPlayer* born1960 = Merging(QStringLiteral("EMO"));
  born1960->birthDate = QDate(1960, 12, 31);
  // He is too young and also on reserve. His rights stay at -1 below, so the birth date is tested
  // before the step that releases a reserve player's rights.
  born1960->rosterStatus = kRosterCapNotCounted;
  born1960->AddToMergerDispersal(dispersal);
  CPlayer* born1959 = Merging(QStringLiteral("EMO"));
  born1959->birthDate = QDate(1959, 1, 1);
  born1959->AddToMergerDispersal(dispersal);
  CPlayer* held = Merging(QStringLiteral("EMO"));
  // Rights already held in the receiving league keep him out, and they must survive the call.
  held->SetRightsTeam(0, 0);
  held->AddToMergerDispersal(dispersal);
  CPlayer* reserve = Merging(QStringLiteral("EMO"));
  reserve->rosterStatus = kRosterCapNotCounted;
  reserve->AddToMergerDispersal(dispersal);
  CPlayer* noFranchise = Merging(QStringLiteral("EMO"));
  noFranchise->franchiseTeamId = -1;
  noFranchise->AddToMergerDispersal(dispersal);
  EXPECT_TRUE(dispersal.isEmpty());
  EXPECT_EQ(born1960->GetRightsTeam(0), -1);
  EXPECT_EQ(held->GetRightsTeam(0), 0);
  // A reserve player is the one case here that is left out and still changed: his rights in league
  // 0 are marked as released.
  EXPECT_EQ(reserve->GetRightsTeam(0), kRightsReleased);
  EXPECT_EQ(noFranchise->GetRightsTeam(0), -1);
}
}  // namespace
