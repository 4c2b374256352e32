/*
 * Checks the rules a team applies to its organisation: salary cap and payroll, contract room and
 * length, farm teams, who runs an area, staff lookups, names, and which players it may sign, buy
 * or add to its roster. Most tests start from one league with its own rules and one team, then
 * change a rule or a date and ask the team again. State carries over from step to step inside a
 * test, so the order of the checks matters. Two tests compare a faster path, the league-teams
 * scope and the roster join check, with the plain answer of the team.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <utility>

#include "fixtures/fixture_world.h"
#include "world/gm/rosterjoin.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueteams.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"
#include "world/teams/teamtypes.h"

namespace {

struct CapLeague {
  CLeague* league = nullptr;
  CLeagueRules* rules = nullptr;
  CTeam* team = nullptr;
};

// The league finds its rules through rulesIndex, so later changes to w.rules reach the team's
// answers. The stored season cap of 4,800,000 differs from the caps passed in, which shows which
// of the two a result came from. A cap of 0 stands for a league without one.
CapLeague BuildCapLeague(FixtureWorld& world, qint32 cap) {
  CapLeague w;
  w.rules = world.AddRules();
  w.rules->salaryCap = cap;
  w.league = world.AddLeague(QStringLiteral("Cap League"));
  w.league->rulesIndex = static_cast<quint16>(w.rules->id);
  w.team = world.AddTeam(w.league->id);
  w.team->seasonSalaryCap = 4800000;
  return w;
}

// The first flag of GetSalaryCap asks for the taper, the second for the cushion. The full cushion
// is a tenth of the cap: 5,000,000 + 500,000 = 5,500,000. With the taper it shrinks as the first
// game comes near, and 10 days ahead half of it, 250,000, is left.
TEST(OrganisationRules, SalaryCapByPhaseTaperAndCushion) {
  FixtureWorld world;
  CapLeague w = BuildCapLeague(world, 5000000);
  world.SetWorldDate(QDate(2014, 10, 1));
  // One game is enough, since the taper is measured from the first game's date.
  world.AddScheduleGame(w.league, QDate(2014, 10, 11), w.team->id, w.team->id);  // 10 days ahead

  w.league->seasonPhase = kPhaseRegularSeason;
  EXPECT_EQ(w.team->GetSalaryCap(true, true), 4800000) << "the stored cap of the season";

  w.league->seasonPhase = kPhasePreseason;
  EXPECT_EQ(w.team->GetSalaryCap(false, true), 5500000);
  EXPECT_EQ(w.team->GetSalaryCap(true, true), 5250000) << "10 days before the first game";
  // Without the cushion the rules' cap stands alone, not the stored season cap.
  EXPECT_EQ(w.team->GetSalaryCap(false, false), 5000000);
  w.team->humanControlled = true;
  EXPECT_EQ(w.team->GetSalaryCap(true, true), 5500000) << "a human team keeps the full cushion";
  w.team->humanControlled = false;

  const struct {
    QDate today;
    qint32 cap;
  } taper[] = {{QDate(2014, 10, 4), 5125000},
               {QDate(2014, 10, 12), 5125000},
               {QDate(2014, 9, 22), 5375000},
               {QDate(2014, 9, 10), 5500000},
               {QDate(2014, 6, 30), 5500000}};
  // Cushion left by the distance to 11 October: 7 days before and one day after, a quarter
  // (125,000); 19 days before, three quarters (375,000); 31 days before and in June, the whole
  // 500,000.
  for (const auto& row : taper) {
    world.SetWorldDate(row.today);
    EXPECT_EQ(w.team->GetSalaryCap(true, true), row.cap) << row.today.toString(Qt::ISODate).toStdString();
  }

  // A cap of 0 or below gives 0 whatever the flags, in both phases tried, although the stored
  // season cap is still 4,800,000.
  for (qint32 none : {0, -1}) {
    w.rules->salaryCap = none;
    for (quint16 phase : {0, 2})
      for (bool taperFlag : {false, true})
        for (bool cushion : {false, true}) {
          w.league->seasonPhase = phase;
          EXPECT_EQ(w.team->GetSalaryCap(taperFlag, cushion), 0);
        }
  }
}

// With both flags set, injured players' pay fills the payroll up to the salary floor and no
// further. Without them the salaries are simply added up.
TEST(OrganisationRules, CapPayrollCountsInjuryListOnlyUpToTheFloor) {
  FixtureWorld world;
  CapLeague w = BuildCapLeague(world, 5000000);
  w.rules->salaryFloor = 3000000;
  CPlayer* active = world.AddPlayer(w.team->id);
  world.AddContract(active, w.team->id, CContract::kCurrent, {2000000});
  CPlayer* injured = world.AddPlayer(w.team->id);
  world.AddContract(injured, w.team->id, CContract::kCurrent, {1500000});
  injured->rosterStatus = kRosterInjuryReserve;
  CPlayer* tryout = world.AddPlayer(w.team->id);
  // His 900,000 must stay out of both sums: with the floor at 1,000,000 the result is 2,000,000
  // and not 2,900,000.
  world.AddContract(tryout, w.team->id, CContract::kCurrent, {900000}).type = CContract::kTryout;

  EXPECT_EQ(w.team->GetPayroll(true, true), 3000000) << "2,000,000 + 1,500,000 capped at the floor";
  w.rules->salaryFloor = 1000000;
  EXPECT_EQ(w.team->GetPayroll(true, true), 2000000) << "at or above the floor the injury list is not counted";
  w.rules->salaryFloor = 3000000;
  // 2,000,000 + 1,000,000 meets the floor of 3,000,000, so nothing of the injured player's salary
  // is added. The compensation takes part in the comparison but not in the returned payroll.
  w.team->compensationSchedule[0] = 1000000;
  EXPECT_EQ(w.team->GetPayroll(true, true), 2000000) << "this season's compensation reaches the floor";
  EXPECT_EQ(w.team->GetPayroll(false, false), 3500000) << "plain salaries of every status, no tryout";
}

// HasContractRoom asks whether the present count plus the new contracts stays within the maximum.
// A team with no contracts passes at once, even for 500 against a maximum of 50.
TEST(OrganisationRules, ContractRoomUnderTheMaximum) {
  FixtureWorld world;
  CapLeague w = BuildCapLeague(world, 0);
  w.rules->contractMaximum = 50;
  EXPECT_TRUE(w.team->HasContractRoom(500, true)) << "no contract yet";
  for (int i = 0; i < 48; ++i) world.AddPlayer(w.team->id);
  // A retired player is in neither count: 48 players count without the flag, 49 with it, the extra
  // one being the man who plays nowhere.
  world.AddPlayer(w.team->id)->retired = true;
  world.AddPlayer(-1, w.team->id);  // plays nowhere: only countAll counts him
  // 48 + 2 = 50 just fits and 48 + 3 = 51 does not. Counting everyone, 49 + 2 = 51 is too many
  // already.
  EXPECT_TRUE(w.team->HasContractRoom(2, false));
  EXPECT_FALSE(w.team->HasContractRoom(3, false));
  EXPECT_FALSE(w.team->HasContractRoom(2, true));
  EXPECT_EQ(w.team->CountContractsForMaximum(true), 49);
  EXPECT_EQ(w.team->GetContractCount(), 49);
  // Both 0 and 99 mean that there is no maximum.
  for (quint16 none : {0, 99}) {
    w.rules->contractMaximum = none;
    EXPECT_TRUE(w.team->HasContractRoom(1000, true));
  }
}

// The length is limited by the years left until the age limit, both ends included, and cut off at
// 0. The second flag makes the over-age quota depend on the roster; the third takes a year off.
TEST(OrganisationRules, MaxContractLength) {
  FixtureWorld world;
  CapLeague w = BuildCapLeague(world, 0);
  world.SetWorldDate(QDate(2014, 10, 1));
  CPlayer* young = world.AddPlayer(w.team->id);
  young->birthDate = QDate(1994, 3, 1);  // 20 this year
  CPlayer* outsider = world.AddPlayer(-1, -1);
  outsider->birthDate = QDate(1994, 3, 1);
  EXPECT_EQ(w.team->GetMaxContractLength(nullptr, false, false), 0);
  EXPECT_EQ(w.team->GetMaxContractLength(young, false, false), 8) << "own player: the rules' longest";
  EXPECT_EQ(w.team->GetMaxContractLength(outsider, false, false), 7);

  // 21 - 20 + 1 = 2 seasons, this one included; the third flag leaves 1.
  w.rules->maximumAge = 21;
  EXPECT_EQ(w.team->GetMaxContractLength(young, false, false), 2);
  EXPECT_EQ(w.team->GetMaxContractLength(young, false, true), 1);
  // An over-age quota lowers the age limit by one: always, or by roster size only once the
  // team's over-age players exceed it.
  w.rules->overAgeLimit = 1;
  // The quota lowers the limit to 20, so 20 - 20 + 1 = 1.
  EXPECT_EQ(w.team->GetMaxContractLength(young, false, false), 1);
  EXPECT_EQ(w.team->GetMaxContractLength(young, true, false), 2) << "no over-age players yet";
  for (int i = 0; i < 2; ++i) {
    CPlayer* old = world.AddPlayer(w.team->id);
    // Born in 1992 they are 22 this year, over the limit of 21. Two of them exceed the quota of
    // one, which a single one would not.
    old->birthDate = QDate(1992, 3, 1);
    world.AddContract(old, w.team->id, CContract::kCurrent, {500000});
  }
  EXPECT_EQ(w.team->GetMaxContractLength(young, true, false), 1) << "two over-age players, quota one";
  w.rules->overAgeLimit = 0;
  // 18 - 20 + 1 = -1, which has to come out as 0.
  w.rules->maximumAge = 18;
  EXPECT_EQ(w.team->GetMaxContractLength(young, false, false), 0) << "never negative";

  // The age limit of 18 still stands and gave 0 just before, so a positive length can come only
  // from the entry-level rule.
  w.rules->entryLevelContracts = true;
  w.rules->AddEntryLevelLength(21, 3);
  EXPECT_EQ(w.team->GetMaxContractLength(young, false, false), 4) << "entry level replaces the age limit";
}

// Farm teams are numbered from 1 in the order of the teams, not of their parent slots: far names
// the parent in slot 5 and near in slot 0, yet far comes first.
TEST(OrganisationRules, FarmTeamsAndParentSlots) {
  FixtureWorld world;
  CLeague* playable = world.AddLeague(QStringLiteral("Playable"));
  playable->isPlayable = true;
  CLeague* other = world.AddLeague(QStringLiteral("Other"));
  CTeam* parent = world.AddTeam(playable->id);
  EXPECT_EQ(parent->GetFarmTeamIndex(1), -1);
  CTeam* inactive = world.AddTeam(playable->id);
  inactive->active = false;
  inactive->parentTeams[1] = parent->id;
  CTeam* far = world.AddTeam(other->id);
  far->parentTeams[5] = parent->id;
  CTeam* near = world.AddTeam(playable->id);
  near->parentTeams[0] = parent->id;

  EXPECT_EQ(parent->GetFarmTeamIndex(1), far->id) << "an inactive team in slot 2 is no farm team";
  EXPECT_EQ(parent->GetFarmTeamIndex(2), near->id);
  EXPECT_EQ(parent->GetFarmTeamIndex(3), -1);
  EXPECT_EQ(parent->GetFarmTeams(false), (QList<CTeam*>{far, near}));
  // The flag keeps near, whose league is playable, and drops far, whose league is not marked so.
  EXPECT_EQ(parent->GetFarmTeams(true), QList<CTeam*>{near});
  EXPECT_TRUE(near->IsParentTeam(parent->id));
  EXPECT_FALSE(near->IsParentTeam(-1));
}

// Inside a league-teams scope the farm teams come from the day's table: the same answers as the
// walk, also past the table's slots and for teams added in the scope.
TEST(OrganisationRules, FarmTeamsInsideALeagueTeamsScopeAsTheWalk) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Playable"));
  league->isPlayable = true;
  CTeam* parent = world.AddTeam(league->id);
  CTeam* small = world.AddTeam(league->id);
  CTeam* inactive = world.AddTeam(league->id);
  inactive->active = false;
  inactive->parentTeams[0] = parent->id;  // no farm: slot 0 counts for active teams only
  CTeam* twice = world.AddTeam(league->id);
  twice->parentTeams[0] = parent->id;
  twice->parentTeams[4] = parent->id;  // one farm, named in two slots
  // The farms are spread over slots 1 to 3 and outnumber the parent slots. Together with the team
  // named twice, which counts once, they make kParentTeamSlots + 3.
  for (int n = 0; n < kParentTeamSlots + 2; ++n) world.AddTeam(league->id)->parentTeams[n % 3 + 1] = parent->id;
  world.AddTeam(league->id)->parentTeams[2] = small->id;

  // Asks from -1, below the first valid number, to well past the last farm team, so the answers
  // for "no such farm team" are compared too.
  const auto answers = [&] {
    QVector<qint32> found;
    for (const CTeam* team : {parent, small, inactive})
      for (int n = -1; n <= kParentTeamSlots + 4; ++n) found.append(team->GetFarmTeamIndex(n));
    found.append(parent->GetFarmTeams(false).size());
    return found;
  };
  // These answers must be taken before the scope opens, as from then on they come from the table.
  const QVector<qint32> walked = answers();
  ASSERT_EQ(parent->GetFarmTeams(false).size(), kParentTeamSlots + 3);
  const LeagueTeamsScope scope;
  EXPECT_EQ(answers(), walked);
  // small already has one farm team from before the scope, so the new one must appear as its
  // second.
  CTeam* added = world.AddTeam(league->id);  // the list grew: the table is built again
  added->parentTeams[0] = small->id;
  EXPECT_EQ(small->GetFarmTeamIndex(2), added->id);
}

// An area is the computer's unless a human manager has kept it, either at his own team or, through
// farmControl, at a farm team. Without a manager everything asked here falls to the computer.
TEST(OrganisationRules, AreaHandledByTheComputer) {
  FixtureWorld world;
  CTeam* parent = world.AddTeam(-1);
  CTeam* farm = world.AddTeam(-1);
  farm->parentTeams[0] = parent->id;
  EXPECT_TRUE(parent->IsAreaHandledByAi(3));

  CPersonal* manager = world.AddHumanManager(parent->id);
  manager->role = 1;
  parent->generalManager = manager->id;
  manager->controlFlags[3] = false;
  EXPECT_TRUE(parent->IsAreaHandledByAi(3)) << "handed over";
  EXPECT_FALSE(parent->IsAreaHandledByAi(0));
  EXPECT_TRUE(parent->IsAreaHandledByAi(8));

  EXPECT_TRUE(farm->IsAreaHandledByAi(5));
  // farmControl is a flat list with nine values to a row: the farm team's id, then one flag for
  // each area. Area n is at position n + 1 of the row, so the 1 at position 6 keeps area 5, and
  // the 0 at position 5 leaves area 4 to the computer.
  manager->farmControl = {static_cast<quint16>(farm->id), 0, 0, 0, 0, 0, 1, 0, 0};
  EXPECT_FALSE(farm->IsAreaHandledByAi(5)) << "the parent's manager keeps the farm team's draft";
  EXPECT_TRUE(farm->IsAreaHandledByAi(4));

  CTeam* lastSlot = world.AddTeam(-1);
  lastSlot->parentTeams[kParentTeamSlots - 1] = parent->id;
  // The second row is put behind the first, so the search has to go past the row of another farm
  // team to find it.
  manager->farmControl += {static_cast<quint16>(lastSlot->id), 0, 0, 0, 0, 0, 1, 0, 0};
  EXPECT_FALSE(lastSlot->IsAreaHandledByAi(5)) << "a parent in the last slot counts as well";
}

// GetGmIndex tries the general-manager slot, then the head-coach slot, then searches the staff for
// a manager, and last falls back on a scout. The test adds these from the weakest to the
// strongest, so every step has to override the one before.
TEST(OrganisationRules, StaffIndexes) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(-1);
  CTeam* other = world.AddTeam(-1);
  EXPECT_EQ(team->GetGmIndex(), -1);
  EXPECT_EQ(team->GetBestScoutIndex(0), -1);
  // A scout of another team, first in the staff list, must not be picked.
  world.AddStaff(4)->team = other->id;
  CPersonal* scoutA = world.AddStaff(4);
  scoutA->team = team->id;
  CPersonal* scoutB = world.AddStaff(4);
  scoutB->team = team->id;
  scoutB->scoutPotential = 6;
  EXPECT_EQ(team->GetGmIndex(), scoutB->id) << "the last scout without a manager";
  EXPECT_EQ(team->GetBestScoutIndex(0), scoutA->id) << "equal values: the first, 0 counts";
  EXPECT_EQ(team->GetBestScoutIndex(1), scoutB->id);
  CPersonal* gm = world.AddStaff(1);
  gm->team = team->id;
  EXPECT_EQ(team->GetGmIndex(), gm->id);
  // The slot is taken as it stands: scoutA is returned although his role is a scout's and a real
  // manager is on the staff.
  team->headCoach = scoutA->id;
  EXPECT_EQ(team->GetGmIndex(), scoutA->id) << "the head-coach slot before a search";
  team->generalManager = gm->id;
  EXPECT_EQ(team->GetGmIndex(), gm->id);
}

// Staff ids start at 0, so 0 is a valid answer, as for the other team here, and -1 alone means
// that there is no assistant.
TEST(OrganisationRules, AssistantCoachIsTheFirstOfTheTeamInStaffOrder) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(-1);
  CTeam* other = world.AddTeam(-1);
  EXPECT_EQ(team->GetAssistantCoachIndex(), -1);
  world.AddStaff(5)->team = other->id;
  world.AddStaff(2)->team = team->id;
  CPersonal* first = world.AddStaff(5);
  first->team = team->id;
  world.AddStaff(5)->team = team->id;
  EXPECT_EQ(team->GetAssistantCoachIndex(), first->id);
  EXPECT_EQ(other->GetAssistantCoachIndex(), 0);
}

// A past season's name and nickname come from its history entry, but the order of the two follows
// the team's present nicknameFirst.
TEST(OrganisationRules, FullNameOfASeasonAndTopPlayers) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(-1);
  team->name = QStringLiteral("Springfield");
  EXPECT_EQ(team->GetFullName(), QStringLiteral("Springfield")) << "an empty nickname: the name alone";
  team->nickname = QStringLiteral("Ice");
  EXPECT_EQ(team->GetFullName(), QStringLiteral("Springfield Ice"));
  team->nicknameFirst = true;
  EXPECT_EQ(team->GetFullName(), QStringLiteral("Ice Springfield"));
  auto* past = new CTeamHistoryEntry();
  past->season = 2010;
  past->seasonName = QStringLiteral("Shelbyville");
  past->seasonNickname = QStringLiteral("Sharks");
  team->history.append(past);
  EXPECT_EQ(team->GetFullName(2010), QStringLiteral("Sharks Shelbyville"));
  EXPECT_EQ(team->GetFullName(2011), QStringLiteral("Ice Springfield"));
  // The name alone: that season's, else the current one.
  auto* current = new CTeamHistoryEntry();
  // An entry for the running season must not hide the live name, so "Springfield" is expected and
  // not "Capital City".
  current->season = g_WorldState->Season;
  current->seasonName = QStringLiteral("Capital City");
  team->history.append(current);
  // An entry without a name falls back to the current name, as a season without an entry does.
  auto* unnamed = new CTeamHistoryEntry();
  unnamed->season = 2009;
  team->history.append(unnamed);
  const struct {
    int season;
    const char* name;
  } names[] = {{2010, "Shelbyville"},
               {2011, "Springfield"},
               {-1, "Springfield"},
               {g_WorldState->Season, "Springfield"},
               {2009, "Springfield"}};
  for (const auto& n : names) EXPECT_EQ(team->GetNameInSeason(n.season), QLatin1String(n.name)) << n.season;

  EXPECT_EQ(team->GetTopPlayersAverage(), 0.0) << "no players";
  // Fifteen players count: (6 + 20) / 2 = 13. The mean of all twenty would be 10.5.
  for (int i = 1; i <= 20; ++i) world.AddPlayer(team->id)->ability = i;
  EXPECT_DOUBLE_EQ(team->GetTopPlayersAverage(), 13.0) << "the mean of 6 .. 20";
}

// A player of another league's club, who may not be signed outright in October, is open to the
// team that holds a pre-agreement with him: a row of his with a positive second counter.
TEST(OrganisationRules, APreAgreementOpensAnotherLeaguesPlayer) {
  FixtureWorld world;
  CapLeague w = BuildCapLeague(world, 0);
  world.SetWorldDate(QDate(2014, 10, 1));
  CLeague* abroad = world.AddLeague(QStringLiteral("Abroad"));
  abroad->rulesIndex = static_cast<quint16>(world.AddRules()->id);
  CTeam* club = world.AddTeam(abroad->id);
  CPlayer* player = world.AddPlayer(club->id, club->id);
  CPlayer* other = world.AddPlayer(club->id, club->id);
  // The list is flat, three values to a row: player id, first counter, second counter. In the last
  // case his row starts at index 3 and its second counter, 1, is at index 5; the search has to go
  // on past the other player's row.
  const struct {
    const char* why;
    QList<qint32> rows;
    bool open;
  } cases[] = {
      {"no pre-agreement", {}, false},
      {"his row, second counter positive", {player->id, 0, 3}, true},
      {"his row, second counter 0", {player->id, 5, 0}, false},
      {"another player's row", {other->id, 0, 3}, false},
      {"his row after another's", {other->id, 0, 0, player->id, 0, 1}, true},
  };
  for (const auto& c : cases) {
    w.team->preAgreementList = c.rows;
    EXPECT_EQ(w.team->HasPreAgreement(player), c.open) << c.why;
    EXPECT_EQ(w.team->IsPlayerAvailableToSign(player, false), c.open) << c.why;
  }
  EXPECT_FALSE(w.team->HasPreAgreement(nullptr));
}

TEST(OrganisationRules, SigningAndTransferEligibility) {
  FixtureWorld world;
  CapLeague w = BuildCapLeague(world, 0);
  world.SetWorldDate(QDate(2014, 10, 1));
  CTeam* rival = world.AddTeam(w.league->id);
  CPlayer* freeAgent = world.AddPlayer(-1, -1);
  EXPECT_FALSE(w.team->IsPlayerAvailableToSign(nullptr, true));
  EXPECT_TRUE(w.team->IsPlayerAvailableToSign(freeAgent, false));
  freeAgent->retired = true;
  EXPECT_FALSE(w.team->IsPlayerAvailableToSign(freeAgent, false));
  freeAgent->retired = false;
  // With several managers, free agents stay closed until the league's initial draft is concluded.
  // The setting remains on afterwards, so it is the finished draft that opens the player again.
  CDraft* initial = world.AddDraft();
  w.league->initialDraftIndex = initial->id;
  g_WorldState->MultipleManagers = true;
  EXPECT_FALSE(w.team->IsPlayerAvailableToSign(freeAgent, false)) << "an online league before its initial draft";
  initial->isConcluded = true;
  EXPECT_TRUE(w.team->IsPlayerAvailableToSign(freeAgent, false));

  CPlayer* rivalPlayer = world.AddPlayer(rival->id);
  EXPECT_FALSE(w.team->CanMakeTransferOffer(nullptr));
  EXPECT_FALSE(w.team->CanMakeTransferOffer(freeAgent)) << "plays for nobody";
  EXPECT_FALSE(w.team->CanMakeTransferOffer(world.AddPlayer(w.team->id))) << "already his";
  EXPECT_TRUE(w.team->CanMakeTransferOffer(rivalPlayer));
  // The deadline day itself still counts: on 1 October a deadline of 30 September has passed, one
  // of 1 October has not.
  w.rules->hasTransferDeadline = true;
  w.rules->transferDeadline = QDate(2014, 9, 30);
  EXPECT_FALSE(w.team->CanMakeTransferOffer(rivalPlayer)) << "past the deadline";
  w.rules->transferDeadline = QDate(2014, 10, 1);
  EXPECT_TRUE(w.team->CanMakeTransferOffer(rivalPlayer));
  w.rules->leagueRights = true;
  // A right is a pair of league id and team id. Where the league uses rights, an offer is refused
  // while a rival holds them and allowed once the team itself does.
  rivalPlayer->rights.append(qMakePair(w.league->id, rival->id));
  EXPECT_FALSE(w.team->CanMakeTransferOffer(rivalPlayer)) << "the rival holds his rights";
  rivalPlayer->rights.first().second = w.team->id;
  EXPECT_TRUE(w.team->CanMakeTransferOffer(rivalPlayer));

  // Each side's rules must allow the kind of transfer: inside the league, or with another.
  w.rules->leagueRights = false;
  CLeague* abroad = world.AddLeague(QStringLiteral("Abroad"));
  CLeagueRules* abroadRules = world.AddRules();
  abroad->rulesIndex = static_cast<quint16>(abroadRules->id);
  CPlayer* abroadPlayer = world.AddPlayer(world.AddTeam(abroad->id)->id);
  const struct {
    const char* why;
    bool ownInLeague, ownOther, theirOther;
    bool rivalOffer, abroadOffer;
  } flagCases[] = {
      {"every transfer allowed", true, true, true, true, true},
      {"none inside the league", false, true, true, false, true},
      {"none with other leagues", true, false, true, true, false},
      {"the other league takes none", true, true, false, true, false},
  };
  // For the rival's player the league's own transfersInLeague decides. For the player abroad,
  // transfersOtherLeagues must be set on both sides, so either league can block the move alone.
  for (const auto& c : flagCases) {
    w.rules->transfersInLeague = c.ownInLeague;
    w.rules->transfersOtherLeagues = c.ownOther;
    abroadRules->transfersOtherLeagues = c.theirOther;
    abroadRules->transfersInLeague = false;  // never the fitting flag here
    EXPECT_EQ(w.team->CanMakeTransferOffer(rivalPlayer), c.rivalOffer) << c.why;
    EXPECT_EQ(w.team->CanMakeTransferOffer(abroadPlayer), c.abroadOffer) << c.why;
  }
  // The last case left a flag off; both are set again before the roster checks.
  w.rules->transfersInLeague = w.rules->transfersOtherLeagues = true;

  EXPECT_TRUE(w.team->CanPlayerJoinRoster(rivalPlayer));
  rivalPlayer->removed = true;
  EXPECT_FALSE(w.team->CanPlayerJoinRoster(rivalPlayer));
  EXPECT_FALSE(world.AddTeam(-1)->CanPlayerJoinRoster(freeAgent)) << "no league";
}

// A player held by a club of another league whose agreement opens only the summer window is
// available from 23 June to 31 August, both days included, in any year.
TEST(OrganisationRules, AgreementInTheSummerWindowOpensAnotherLeaguesPlayer) {
  FixtureWorld world;
  CapLeague w = BuildCapLeague(world, 0);
  CLeague* abroad = world.AddLeague(QStringLiteral("Abroad"));
  abroad->rulesIndex = static_cast<quint16>(world.AddRules()->id);
  CPlayer* held = world.AddPlayer(world.AddTeam(abroad->id)->id);
  held->signingLock = 0;  // not signable the plain way: only the agreement can open him
  while (w.league->perLeagueValues.size() <= abroad->id) w.league->perLeagueValues << 0;
  w.league->perLeagueValues[abroad->id] = -2;  // in the summer window
  // The dates cover ordinary and leap years, including 1900, which is not a leap year, and 2400,
  // which is. 23 June is day 174 of an ordinary year and day 175 of a leap year, so the window
  // cannot be told by a fixed day number.
  const struct {
    QDate date;
    bool open;
  } cases[] = {
      {QDate(2014, 6, 22), false}, {QDate(2014, 6, 23), true}, {QDate(2014, 7, 1), true},   {QDate(2014, 8, 31), true},
      {QDate(2014, 9, 1), false},  {QDate(2015, 1, 1), false}, {QDate(2016, 2, 29), false}, {QDate(2016, 6, 23), true},
      {QDate(2016, 5, 31), false}, {QDate(2400, 8, 31), true}, {QDate(1900, 6, 22), false}, {QDate(1900, 6, 30), true},
  };
  for (const auto& c : cases) {
    world.SetWorldDate(c.date);
    EXPECT_EQ(w.team->IsPlayerAvailableToSign(held, false), c.open) << c.date.toString(Qt::ISODate).toStdString();
  }
  w.league->perLeagueValues[abroad->id] = 0;  // no agreement: never
  world.SetWorldDate(QDate(2014, 7, 1));
  EXPECT_FALSE(w.team->IsPlayerAvailableToSign(held, false));
}

// The check taken once for a team answers as CanPlayerJoinRoster for every player, with the age
// limits (an over-age quota taking a year off; births on the first and last day of the years at
// the limits; limits that reach before the year 1), a full or open foreign-player limit told by
// nation or by region, and a team without a nation or a league.
TEST(OrganisationRules, RosterJoinCheckAnswersAsTheTeam) {
  FixtureWorld world;
  ContractWorld w = world.BuildPlacedContractWorld();
  const Geography& g = w.geography;
  CRegion* northAmerica = world.AddRegion(QStringLiteral("North America"), {g.nations.canada, g.nations.usa});
  QVector<CPlayer*> players;
  // Three nations, five ages and two choices of second nationality give 30 players. The Canadian
  // second nationality matters for the Swedes, who may then no longer count as foreign.
  for (const CNation* nation : {g.nations.canada, g.nations.usa, g.nations.sweden})
    for (int age : {16, 18, 20, 21, 30})
      for (CNation* second : {static_cast<CNation*>(nullptr), g.nations.canada}) {
        CPlayer* player = world.AddNationalPlayer(nullptr, kPositionCentre, nation, age);
        if (second) player->secondNationality = static_cast<quint16>(second->index);
        players.append(player);
      }
  players.last()->retired = true;
  const int season = g_WorldState ? g_WorldState->Season : WorldDate().year();
  for (int age : {17, 18, 20, 21, 22})
    for (const auto& [month, day] : {std::pair<int, int>{1, 1}, {12, 31}}) {
      CPlayer* player = world.AddNationalPlayer(nullptr, kPositionCentre, g.nations.canada, age);
      // Replaces the birth date made from the age, so that the player is born on the very first or
      // last day of his year.
      player->birthDate = QDate(season - age, month, day);
      players.append(player);
    }
  CTeam* homeless = world.AddTeam(w.top->id);  // no city: no nation
  CTeam* leagueless = world.AddTeam(-1);

  const struct {
    const char* why;
    qint32 minimumAge, maximumAge;
    quint16 overAgeLimit, maxForeign, foreigners;
    bool byRegion;
  } cases[] = {
      {"no limits", 0, 99, 0, CLeagueRules::kNoForeignerLimit, 0, false},
      {"ages 18 to 20", 18, 20, 0, CLeagueRules::kNoForeignerLimit, 0, false},
      {"ages with an over-age quota", 18, 21, 2, CLeagueRules::kNoForeignerLimit, 0, false},
      {"foreign places left", 0, 99, 0, 3, 2, false},
      {"foreign places taken", 0, 99, 0, 3, 3, false},
      {"foreign places taken, by region", 0, 99, 0, 3, 4, true},
      {"every limit at once", 18, 21, 1, 2, 2, false},
      {"ages past the year 1", 18, 5000, 0, CLeagueRules::kNoForeignerLimit, 0, false},
      {"no age allowed", 21, 18, 0, CLeagueRules::kNoForeignerLimit, 0, false},
  };
  for (const auto& c : cases) {
    w.topRules->minimumAge = c.minimumAge;
    w.topRules->maximumAge = c.maximumAge;
    w.topRules->overAgeLimit = c.overAgeLimit;
    // The three limits get the same value, so the result does not depend on which of them applies
    // to a team.
    w.topRules->maxForeignPlayers = w.topRules->maxForeignPlayersHomeNation = w.topRules->maxForeignPlayersOtherNation =
        c.maxForeign;
    w.top->foreignersByRegion = c.byRegion;
    w.top->regionId = northAmerica->id;
    for (CTeam* team : {w.topA, w.topB, homeless, leagueless}) {
      team->foreignerCount = c.foreigners;
      // The check takes the team's and league's state once, so it has to be made after the rules
      // and foreignerCount are set for this case.
      const RosterJoinCheck check(*team);
      int joining = 0;
      for (const CPlayer* player : qAsConst(players)) {
        EXPECT_EQ(check(player), team->CanPlayerJoinRoster(player))
            << c.why << ", team " << team->id << ", player " << player->id;
        joining += team->CanPlayerJoinRoster(player) ? 1 : 0;
      }
      // Equal answers alone would also pass if both sides let everyone in. One of the 40 players
      // is retired, so 39 could join at most; fewer than 39 proves that the foreign limit had an
      // effect.
      if (team == w.topA && c.maxForeign == 3 && c.foreigners >= 3) {
        EXPECT_LT(joining, players.size() - 1) << c.why;  // foreigners were turned away
      }
    }
  }
}

// Pending amounts are booked in whole units and the accumulators start again from 0: 1234.9 adds
// 1234 to the 3,000,000, and 10.5 adds 10 to the staff expenses. The fraction is dropped, not
// carried over.
TEST(OrganisationRules, PayrollRoomAndPendingPayments) {
  FixtureWorld world;
  CapLeague w = BuildCapLeague(world, 0);
  w.team->payrollBudget = 10000000;
  w.team->transferFeesReceived = 500000;
  w.team->transferFeesPaid = 200000;
  w.team->compensationSchedule[0] = 100000;
  w.team->openOfferSalaries = 1000000;
  w.team->playerExpenses = 3000000;
  w.team->playerExpensesAccumulator = 1234.9;
  w.team->staffExpensesAccumulator = 10.5;
  w.team->BookPendingPayments();
  EXPECT_EQ(w.team->playerExpenses, 3001234);
  EXPECT_EQ(w.team->staffExpenses, 10);
  EXPECT_EQ(w.team->playerExpensesAccumulator, 0.0);
  // This comes to 6,198,766. The booked player expenses are taken off; the staff expenses of 10
  // are not.
  EXPECT_EQ(w.team->GetPayrollRoom(true), 10000000 + 500000 - 100000 - 200000 - 1000000 - 3001234);
}

}  // namespace
