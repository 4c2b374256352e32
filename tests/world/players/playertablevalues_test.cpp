/*
 * Checks the text and mode helpers that turn a player's contract, scouting, birthplace, draft,
 * rights and injury records into table cells. The fixture builds a two-league world with a
 * prepared roster, and googletest constructs it anew for each test, so a test may overwrite
 * player, team and rule fields in place. Most tests first pin the ordinary result, then break one
 * link, such as an index of -1 or a null team, and expect the fallback text or value. Within a
 * test the order of statements matters, because later expectations build on earlier changes.
 */
#include "world/players/playertablevalues.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/table_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/money.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {
// Members initialise in declaration order and each depends on the one before: the table world is
// built into `world`, and `leagues` and `viewer` are taken from `w`. Reordering them would read
// members that are not yet constructed.
class PlayerTableValuesTest : public ::testing::Test {
 protected:
  FixtureWorld world;
  TableWorld w = BuildTableWorld(world);
  const TwoLeagueWorld& leagues = w.standard.leagues;
  CTeam* viewer = w.team;

  // The n-th contracted player of southA (not Rick Rights), with `franchise` as franchise team.
  CPlayer* SouthPlayer(int n, int franchise) {
    // `n--` comes last in the condition, so short-circuiting lowers it only for players who pass
    // the other tests. With n = 1 the first match sees 1 and is skipped, and the second sees 0 and
    // is returned.
    for (CPlayer* p : qAsConst(g_PlayerList))
      if (p->team == leagues.southA->id && p->GetContract(false, false) && p != w.rightsHeld && n-- == 0) {
        p->franchiseTeamId = franchise;
        return p;
      }
    // Reached when fewer than n + 1 players qualify. The cap hit test dereferences the result
    // unchecked, so the built world must hold at least two.
    return nullptr;
  }
};

TEST_F(PlayerTableValuesTest, CapHitCellModeFollowsTheTableTeamsView) {
  CLeagueRules* north = w.standard.northRules;
  CLeagueRules* south = w.standard.southRules;
  CPlayer* own = w.roster.at(5);  // contract, franchise and team all northA
  CPlayer* farmedOut = w.roster.at(6);
  farmedOut->franchiseTeamId = leagues.southB->id;  // contract with northA, owned by southB
  CPlayer* loaned = SouthPlayer(0, viewer->id);     // northA's player, on southA's contract
  CPlayer* stranger = SouthPlayer(1, leagues.southA->id);

  // A cap gives mode 1 and no cap gives mode 2, but the league that decides is the one of the
  // contract. The loaned player shows it: a north cap of 80000000 with a south cap of 0 still
  // gives 2, and swapping which league has the cap gives 1.
  struct Case {
    const char* what;
    CPlayer* player;
    qint32 northCap;
    qint32 southCap;
    int mode;
  } cases[] = {
      {"own player, no cap", own, 0, 0, 2},
      {"own player, cap", own, 80000000, 0, 1},
      {"contract with the table team, another franchise", farmedOut, 80000000, 0, 0},
      {"franchise player elsewhere, contract league without cap", loaned, 80000000, 0, 2},
      {"franchise player elsewhere, contract league with cap", loaned, 0, 60000000, 1},
      {"another club's player", stranger, 80000000, 60000000, kCapHitCellOtherClub},
      {"tryout", w.tryout, 80000000, 0, kCapHitCellHidden},
      {"no contract", w.draftee, 80000000, 0, kCapHitCellHidden},
  };
  for (const Case& c : cases) {
    // Both rules objects are shared by all rows, so each row sets both caps; otherwise the
    // previous row's values would leak in.
    north->salaryCap = c.northCap;
    south->salaryCap = c.southCap;
    EXPECT_EQ(GetCapHitCellMode(*c.player, viewer, north, viewer), c.mode) << c.what;
  }
  EXPECT_EQ(GetCapHitCellText(*stranger, viewer, north, viewer), ConvertMoneyToString(0));
  EXPECT_EQ(GetCapHitCellText(*w.tryout, viewer, north, viewer), QStringLiteral("-"));
  EXPECT_EQ(GetContractLengthCellText(*w.tryout), QStringLiteral("-"));
  EXPECT_EQ(GetContractLengthCellText(*stranger), stranger->GetContract(false, false)->GetYearsRemainingText());
  // Without a table team no player is its own; his contract team without a league has no rules.
  EXPECT_EQ(GetCapHitCellMode(*own, nullptr, nullptr, viewer), kCapHitCellOtherClub);
  leagues.southA->league = -1;
  EXPECT_EQ(GetCapHitCellMode(*loaned, viewer, north, viewer), 2);
}

TEST_F(PlayerTableValuesTest, ScoutingLevelLetters) {
  CPlayer* p = w.roster.at(5);
  EXPECT_EQ(GetScoutingLevelText(*p, nullptr), QString());
  EXPECT_EQ(GetScoutingLevelText(*p, viewer), QStringLiteral("E"));
  CScoutingReport* report = world.AddTeamView(p, viewer, 5.0, 6.0);
  // Indexed by the report's state: 0 and 1 share a letter, and 5 yields empty text. Having no
  // report at all is a separate case, the "E" expected above.
  const char* letters[] = {"D", "D", "C", "B", "A", ""};
  for (quint16 level = 0; level <= 5; ++level) {
    report->state = level;
    EXPECT_EQ(GetScoutingLevelText(*p, viewer), QString::fromLatin1(letters[level])) << level;
  }
}

TEST_F(PlayerTableValuesTest, BirthplaceNamesTheStateInNorthAmericaOnly) {
  const Geography& geo = w.standard.geography;
  CPlayer* p = w.roster.at(0);
  p->birthCity = g_CityList.indexOf(geo.cities.toronto);
  EXPECT_EQ(GetBirthplaceText(*p), geo.cities.toronto->GetNameWithState());
  EXPECT_NE(GetBirthplaceText(*p), geo.cities.toronto->GetName());
  p->birthCity = g_CityList.indexOf(geo.cities.stockholm);
  EXPECT_EQ(GetBirthplaceText(*p), geo.cities.stockholm->GetName());
  // Only the link from state to nation is cut; the city keeps its state, yet the text falls back
  // to the bare city name.
  geo.states.ontario->nationIndex = -1;  // a state without a nation
  p->birthCity = g_CityList.indexOf(geo.cities.toronto);
  EXPECT_EQ(GetBirthplaceText(*p), geo.cities.toronto->GetName());
  p->birthCity = -1;
  // An unknown birthplace is a single space, not an empty string.
  EXPECT_EQ(GetBirthplaceText(*p), QStringLiteral(" "));
}

TEST_F(PlayerTableValuesTest, TeamTextsWithoutTheirTeam) {
  CPlayer* p = w.roster.at(0);
  // The intact link must be checked first, since the loop below overwrites the franchise index for
  // good.
  EXPECT_EQ(GetFranchiseAbbreviationText(*p), viewer->abbreviation);
  EXPECT_EQ(GetFranchiseTeamNameText(*p), viewer->GetFullName(-1));
  for (qint32 franchise : {-1, 999}) {  // none, and an index that names no team
    p->franchiseTeamId = franchise;
    EXPECT_EQ(GetFranchiseAbbreviationText(*p), QStringLiteral("-")) << franchise;
    EXPECT_EQ(GetFranchiseTeamNameText(*p), QStringLiteral("-")) << franchise;
  }
}

TEST_F(PlayerTableValuesTest, DraftPickOfTheTeamsFirstRecord) {
  EXPECT_EQ(GetTeamDraftPickText(*w.draftee, viewer), QStringLiteral("Round 3, Pick 7, Overall: 71, Year: 2014"));
  // QString compares null and empty strings as equal, so these expectations accept either.
  EXPECT_EQ(GetTeamDraftPickText(*w.draftee, leagues.northB), QString());
  EXPECT_EQ(GetTeamDraftPickText(*w.draftee, nullptr), QString());
}

TEST_F(PlayerTableValuesTest, RightsHeldElsewhere) {
  EXPECT_TRUE(IsRightsHeldByViewerTeam(*w.rightsHeld, viewer));
  EXPECT_FALSE(IsRightsHeldByViewerTeam(*w.rightsHeld, nullptr));
  EXPECT_FALSE(IsRightsHeldByViewerTeam(*w.rightsHeld, leagues.northB));
  // The rights now name the viewer's team, so only his place on its roster can make the answer
  // false.
  w.roster.at(0)->SetRightsTeam(leagues.north->id, viewer->id);
  EXPECT_FALSE(IsRightsHeldByViewerTeam(*w.roster.at(0), viewer));  // he plays for the team
}

TEST_F(PlayerTableValuesTest, SmallTexts) {
  EXPECT_EQ(GetInjuryToolTipText(*w.injured), QStringLiteral("<b>torn</b> Ligament (3 weeks left)"));
  EXPECT_EQ(GetInjuryToolTipText(*w.roster.at(0)), QString());
  w.injured->injury = 99;  // names no injury type
  EXPECT_EQ(GetInjuryToolTipText(*w.injured), QString());
  w.roster.at(0)->jersey = 17;
  EXPECT_EQ(GetJerseyNumberText(*w.roster.at(0)), QStringLiteral("#17"));
}

TEST_F(PlayerTableValuesTest, TeamLeagueOfASeason) {
  auto* entry = new CTeamHistoryEntry();
  entry->season = 2012;
  // The entry names the south while the team now plays in the north, so the 2012 result can only
  // come from the history.
  entry->seasonLeague = leagues.south->id;
  viewer->history.append(entry);
  EXPECT_EQ(GetTeamLeagueForSeason(viewer, 2012), leagues.south);
  EXPECT_EQ(GetTeamLeagueForSeason(viewer, 2011), leagues.north);  // no entry: the current league
  EXPECT_EQ(GetTeamLeagueForSeason(viewer, -1), leagues.north);
  EXPECT_EQ(GetTeamLeagueForSeason(nullptr, 2012), nullptr);
}
}  // namespace
