/*
 * Builds small worlds of leagues, teams, drafts, tournaments and rules records, runs one league
 * operation at a time and checks the state it leaves. The removal tests compare the league's name
 * slots with the teams' conference and division numbers, which must move together. The draft tests
 * cover pick values and rights marks, and the last two a league's tournaments. Several tests
 * change their world step by step, so the order of their lines matters.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/leagueseason_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {
// Writes only the slots the lists cover. Division names lie in one flat array with four slots for
// each conference, so conference 2 starts at slot 8 and unused slots before it need empty strings.
void NameSlots(CLeague& league, const QStringList& conferences, const QStringList& divisions) {
  for (int i = 0; i < conferences.size(); ++i) league.conferenceNames[i] = conferences.at(i);
  for (int i = 0; i < divisions.size(); ++i) league.divisionNames[i] = divisions.at(i);
}

// A season of `games` wins with points that rank the team at `place`.
void Place(CTeam* team, int place, int games) {
  // Points fall as the place grows: place 1 gets 199, place 10 gets 190. A place above 200 would
  // wrap round in the unsigned cast.
  team->seasonLine.Counter(kStatWins) = static_cast<quint16>(games);
  team->seasonLine.Counter(kStatPoints) = static_cast<quint16>(200 - place);
}
}  // namespace

TEST(LeagueStructure, RemovingADivisionMovesTheLaterDivisionsDown) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 0);
  NameSlots(*w.league, {"East", "West"}, {"A", "B", "C", "D", "E"});
  CTeam* inA = world.AddTeam(w.league->id, 0, 0);
  CTeam* inB = world.AddTeam(w.league->id, 0, 1);
  CTeam* inactiveB = world.AddTeam(w.league->id, 0, 1);
  inactiveB->active = false;
  CTeam* inC = world.AddTeam(w.league->id, 0, 2);
  CTeam* inE = world.AddTeam(w.league->id, 1, 4);

  // Conference 0 owns slots 0 to 3. Dropping slot 1 pulls C and D down by one and empties slot 3,
  // while E in slot 4 belongs to conference 1.
  w.league->RemoveDivision(0, 1);
  EXPECT_EQ(w.league->divisionNames.mid(0, 5), QVector<QString>({"A", "C", "D", "", "E"}));
  for (CTeam* gone : {inB, inactiveB}) {
    EXPECT_EQ(gone->league, -1);
    EXPECT_EQ(gone->conference, -1);
    EXPECT_EQ(gone->division, -1);
    EXPECT_FALSE(gone->active);
  }
  EXPECT_EQ(inA->division, 0);
  EXPECT_EQ(inC->division, 1) << "the former division 2 now shows division 1";
  EXPECT_EQ(inE->division, 4) << "another conference keeps its divisions";

  w.league->RemoveDivision(0, 5);  // not a division of conference 0
  EXPECT_EQ(w.league->divisionNames.at(4), QStringLiteral("E"));
}

TEST(LeagueStructure, RemovingAConferenceMovesTheLaterConferencesDown) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 0);
  NameSlots(*w.league, {"East", "West", "North"}, {"A", "B", "", "", "C", "D", "", "", "E"});
  CTeam* east = world.AddTeam(w.league->id, 0, 1);
  CTeam* west = world.AddTeam(w.league->id, 1, 5);
  CTeam* north = world.AddTeam(w.league->id, 2, 8);
  CTeam* noDivision = world.AddTeam(w.league->id, 2, -1);

  // A conference takes its four division slots with it, so the rest shift by four: the west's team
  // goes from division 5 to 1, the north's from 8 to 4. The mark -1 must stay out of that
  // subtraction, or it would become -5.
  w.league->RemoveConference(0);
  EXPECT_EQ(w.league->conferenceNames.mid(0, 3), QVector<QString>({"West", "North", ""}));
  EXPECT_EQ(w.league->divisionNames.mid(0, 9), QVector<QString>({"C", "D", "", "", "E", "", "", "", ""}));
  EXPECT_EQ(east->league, -1);
  EXPECT_FALSE(east->active);
  EXPECT_EQ(west->conference, 0);
  EXPECT_EQ(west->division, 1);
  EXPECT_EQ(north->conference, 1);
  EXPECT_EQ(north->division, 4);
  EXPECT_EQ(noDivision->conference, 1);
  EXPECT_EQ(noDivision->division, -1) << "a team without a division keeps none";
}

// Ten teams and two rounds make 20 picks, worth 100 down to 81. The draft order reverses the
// standings: the team in 3rd place picks 8th in its round, so in round 2 it has pick 10 + 8 = 18,
// which is index 17 and worth 83.
TEST(LeagueStructure, DraftPickValueOfTheOverallPick) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 10, 80);
  CDraft* draft = world.AddDraft();
  draft->rounds = 2;
  for (int i = 0; i < 20; ++i) draft->pickValues << 100.0 - i;
  for (int t = 0; t < 10; ++t) Place(w.teams.at(t), t + 1, 40);
  EXPECT_DOUBLE_EQ(w.league->GetDraftPickValue(2, w.teams.at(2), draft), 100.0 - 17) << "round 2, 3rd: pick 18";
  EXPECT_DOUBLE_EQ(w.league->GetDraftPickValue(0, w.teams.at(9), draft), 0.0) << "round 0 names no pick";
  EXPECT_DOUBLE_EQ(w.league->GetDraftPickValue(1, w.teams.at(0), nullptr), 0.0);
}

TEST(LeagueStructure, PickValuesComeFromTheYoungestPlayersBestPotentialFirst) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  CDraft* draft = world.AddDraft();
  draft->rounds = 1;  // two picks, from the three youngest
  // The three youngest are born in 1997, 1996 and 1995, with 7.0, 6.0 and 9.0. Sorted by
  // potential, two picks give 9.0 and 7.0; the player born in 1980 is left out although his 10.0
  // is the highest.
  const struct {
    int birthYear;
    double potential;
  } players[] = {{1996, 6.0}, {1980, 10.0}, {1997, 7.0}, {1995, 9.0}};
  for (const auto& p : players) {
    CPlayer* player = AddSeasonLeaguePlayer(world, w, w.teams.at(0), kPositionCentre, "Young");
    player->birthDate = QDate(p.birthYear, 1, 1);
    player->potential = p.potential;
  }
  w.league->BuildDraftPickValues(draft);
  EXPECT_EQ(draft->pickValues, QList<double>({9.0, 7.0}));
  // Two teams and three rounds make six picks for four players, so the oldest now counts too and
  // the last two picks are worth 0. The second build replaces the old values.
  draft->rounds = 3;
  w.league->BuildDraftPickValues(draft);
  EXPECT_EQ(draft->pickValues, QList<double>({10.0, 9.0, 7.0, 6.0, 0.0, 0.0}));
}

// In the rights of a league, -1 means that no team holds the player and -2 that he cannot be
// drafted there. A real team id must survive the marking, as it does for heldOld.
TEST(LeagueStructure, UndraftablePlayers) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 1);
  SeasonLeagueWorld other = BuildSeasonLeagueWorld(world, 1);
  CDraft* draft = world.AddDraft();
  draft->maxAgeOne = 20;
  w.league->draftIndex = draft->id;
  CPlayer* youngFreeAgent = AddSeasonLeaguePlayer(world, w, nullptr, kPositionCentre, "Young", 5.0, false);
  youngFreeAgent->birthDate = QDate(1996, 1, 1);
  CPlayer* oldFreeAgent = AddSeasonLeaguePlayer(world, w, nullptr, kPositionCentre, "Old", 5.0, false);
  CPlayer* ownPlayer = AddSeasonLeaguePlayer(world, w, w.teams.at(0), kPositionCentre, "Own");
  CPlayer* otherPlayer = AddSeasonLeaguePlayer(world, other, other.teams.at(0), kPositionCentre, "Other");
  CPlayer* heldOld = AddSeasonLeaguePlayer(world, w, nullptr, kPositionCentre, "Held", 5.0, false);
  heldOld->SetRightsTeam(w.league->id, w.teams.at(0)->id);

  w.league->MarkUndraftablePlayers(false);
  EXPECT_EQ(youngFreeAgent->GetRightsTeam(w.league->id), -1);
  EXPECT_EQ(oldFreeAgent->GetRightsTeam(w.league->id), -2);
  EXPECT_EQ(ownPlayer->GetRightsTeam(w.league->id), -1) << "a player of the league's own teams";
  EXPECT_EQ(otherPlayer->GetRightsTeam(w.league->id), -2) << "too old, with another league's team";
  EXPECT_EQ(heldOld->GetRightsTeam(w.league->id), w.teams.at(0)->id);
  EXPECT_EQ(ownPlayer->GetRightsTeam(other.league->id), -1);

  // With false only the calling league was marked; with true the marks reach the other league as
  // well, where the young free agent still stays open.
  w.league->MarkUndraftablePlayers(true);
  EXPECT_EQ(ownPlayer->GetRightsTeam(other.league->id), -2) << "his team plays in a full league";
  EXPECT_EQ(ownPlayer->GetRightsTeam(w.league->id), -1);
  EXPECT_EQ(youngFreeAgent->GetRightsTeam(other.league->id), -1);
}

TEST(LeagueStructure, PostseasonIsFinishedWhenEveryTournamentIsDecided) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  EXPECT_TRUE(w.league->IsPostseasonFinished()) << "no tournaments";

  CTournament* playoffs = AddSeasonPlayoffs(world, w, w.teams.at(0), w.teams.at(1), 3, 2);
  EXPECT_FALSE(w.league->IsPostseasonFinished());
  // bracketFinal holds a team id in slot 0 and its wins in slot 1. The fourth win decides the
  // final, but only while slot 0 names a team.
  playoffs->bracketFinal[1] = 4;
  EXPECT_TRUE(w.league->IsPostseasonFinished());
  playoffs->bracketFinal[0] = -1;
  EXPECT_FALSE(w.league->IsPostseasonFinished()) << "the slot with the wins holds no team";
  playoffs->bracketFinal[0] = w.teams.at(0)->id;

  // A round robin of another league that names this one as its second league.
  CTournament* roundRobin = world.AddTournament();
  roundRobin->isRoundRobin = true;
  roundRobin->leagueId = w.league->id + 1;
  roundRobin->secondLeagueId = w.league->id;
  roundRobin->startDate = QDate(2015, 4, 25);
  EXPECT_FALSE(w.league->IsPostseasonFinished()) << "not started";
  // The world's date lies between the two start dates, so this change alone starts the tournament.
  // Once started, it counts as finished while it has no unplayed game, even if it has no games at
  // all.
  roundRobin->startDate = QDate(2015, 4, 20);
  EXPECT_TRUE(w.league->IsPostseasonFinished());
  CGame* last = world.AddTournamentGame(roundRobin, QDate(2015, 4, 22), w.teams.at(0)->id, w.teams.at(1)->id);
  EXPECT_FALSE(w.league->IsPostseasonFinished());
  last->played = true;
  EXPECT_TRUE(w.league->IsPostseasonFinished());
  roundRobin->isRemoved = true;
  // The game is reopened so that only the removal can explain the finished state.
  last->played = false;
  EXPECT_TRUE(w.league->IsPostseasonFinished()) << "a removed tournament never runs";
}

TEST(LeagueStructure, TournamentOfTheRulesWithAKey) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  CTournament* playoffs = AddSeasonPlayoffs(world, w, w.teams.at(0), w.teams.at(1), 0, 0);
  // The lookup stops at the first record whose id is the league's and whose extraValue12 is the
  // key. The first row has key 5 but another league; the second matches and names no tournament,
  // so the third is not reached.
  const struct {
    qint32 league;
    quint16 key;
    qint32 tournament;
  } records[] = {{w.league->id + 1, 5, playoffs->id},
                 {w.league->id, 5, -1},
                 {w.league->id, 5, playoffs->id},
                 {w.league->id, 6, 99}};
  for (const auto& r : records) {
    CLeagueRules* rules = world.AddRules();
    rules->id = r.league;
    rules->extraValue12 = r.key;
    rules->playoffsIndex = r.tournament;
  }
  EXPECT_EQ(w.league->GetTournamentOfRules(5), nullptr) << "the first matching record names none";
  EXPECT_EQ(w.league->GetTournamentOfRules(6), nullptr) << "an index outside the list";
  EXPECT_EQ(w.league->GetTournamentOfRules(7), nullptr) << "no record";
  // Of the four records added, this is the second, the one that held -1.
  g_RulesList.at(g_RulesList.size() - 3)->playoffsIndex = playoffs->id;
  EXPECT_EQ(w.league->GetTournamentOfRules(5), playoffs);
}
