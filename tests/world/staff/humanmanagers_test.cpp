// The human managers' world operations: the default manager, the release, the move to another
// team with its scouting, the turn password's rules and the removal of created records.
#include "world/staff/humanmanagers.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/stafflife_world.h"
#include "support/move_progress_log.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

QString NameOf(const CPersonName* name) { return name ? name->text : QString(); }

// The job market world (three leagues of one club each) grown to 250 players: 20 with the
// mid-league club as franchise (five of them on loan at the low club), 30 low-league players,
// 10 of a second mid-league club, one retired and one hidden mid-league player, and the rest
// without a franchise team. The three market clubs get a scout.
struct MoveWorld {
  JobMarketWorld market;
  CTeam* low = nullptr;
  CTeam* mid = nullptr;
  CTeam* high = nullptr;
  QList<CPlayer*> midOwn;  // franchise mid
  QList<CPlayer*> onLoan;  // franchise mid, playing for low
  QList<CPlayer*> lowOwn;  // franchise low
  QList<CPlayer*> rivals;  // franchise of another club of the mid league
  CPlayer* retired = nullptr;
  CPlayer* hidden = nullptr;
};

MoveWorld BuildMoveWorld(FixtureWorld& world) {
  MoveWorld w;
  w.market = BuildJobMarketWorld(world);
  w.low = w.market.clubs[0];
  w.mid = w.market.clubs[1];
  w.high = w.market.clubs[2];
  for (CTeam* club : w.market.clubs) {
    CPersonal* scout = world.AddStaff(kRoleScout);
    scout->team = club->id;
    scout->scoutAbilities = 12;
    scout->scoutPotential = 12;
  }
  for (int i = 0; i < 15; ++i) w.midOwn << world.AddPlayer(w.mid->id);
  for (int i = 0; i < 5; ++i) w.onLoan << world.AddPlayer(w.low->id, w.mid->id);
  for (int i = 0; i < 30; ++i) w.lowOwn << world.AddPlayer(w.low->id);
  const CTeam* rival = world.AddTeam(w.mid->league);
  for (int i = 0; i < 10; ++i) w.rivals << world.AddPlayer(rival->id);
  w.retired = world.AddPlayer(w.mid->id);
  w.retired->retired = true;
  w.hidden = world.AddPlayer(w.mid->id);
  w.hidden->removed = true;
  while (g_PlayerList.size() < 250) world.AddPlayer(-1, -1);
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    player->ability = 6.0;
    player->potential = 8.0;
  }
  return w;
}

}  // namespace

TEST(HumanManagers, DefaultManagerOfANewGameAndOfARunningGame) {
  FixtureWorld world;
  world.AddStaff(kRoleOwner);
  // Eleven draws in the staff editor's order; u = 1 stays within 5..12.
  ScopedRandScript draws{{0.0, 1.0, 0.5, 0.125, 0.25, 0.375, 0.625, 0.75, 0.875, 0.99, 0.2}};
  CPersonal* fresh = AddDefaultHumanManager(DefaultManagerKind::kNewGame, QDate(1984, 6, 28));
  ASSERT_EQ(g_PersonalList.size(), 2);
  EXPECT_EQ(fresh, g_PersonalList.at(1));
  EXPECT_EQ(fresh->GetId(), 1);
  EXPECT_EQ((QList<quint16>{fresh->negotiatingSkill, fresh->playerManagement, fresh->coachOffence, fresh->coachDefence,
                            fresh->coachGoalies, fresh->coachProspects, fresh->defensiveSkills, fresh->offensiveSkills,
                            fresh->physicalTraining, fresh->scoutAbilities, fresh->scoutPotential}),
            (QList<quint16>{5, 12, 9, 6, 7, 8, 10, 11, 12, 12, 6}));
  EXPECT_EQ(fresh->GetBirthDate(), QDate(1984, 6, 28));
  EXPECT_TRUE(g_HumanManagerList.isEmpty());  // a new game's list is filled by its initialisation

  const int namesBefore = g_NameList.size();
  CPersonal* added = AddDefaultHumanManager(DefaultManagerKind::kRunningGame, QDate(1984, 6, 28));
  EXPECT_EQ(g_NameList.size(), namesBefore);  // "Joe" and "Average" are found, not added again
  EXPECT_EQ(added->GetBirthDate(), QDate(1980, 1, 1));
  EXPECT_EQ(g_HumanManagerList, (QList<CPersonal*>{added}));
  for (int area = 0; area < kManagementAreaCount; ++area) EXPECT_TRUE(added->controlFlags[area]) << area;

  for (CPersonal* manager : {fresh, added}) {
    EXPECT_TRUE(manager->humanManager);
    EXPECT_EQ(manager->GetFullName(), QStringLiteral("Joe Average"));
    EXPECT_EQ(NameOf(manager->firstName), QStringLiteral("Joe"));
    EXPECT_EQ(manager->GetNationIndex(), kDefaultManagerNation);
    EXPECT_EQ(manager->chosenTeam, -1);
    EXPECT_EQ(manager->GetTeamIndex(), -1);
    EXPECT_EQ(manager->role, kRoleManagerAndCoach);
    ASSERT_EQ(manager->trainingSchedules.size(), 14);
    EXPECT_EQ(manager->trainingSchedules.at(3).name, QStringLiteral("Offensive Mental / OffensiveSkill"));
    EXPECT_EQ(manager->trainingSchedules.at(13).name, QStringLiteral("Goalie Mental / Goalie Skill"));
  }
}

TEST(HumanManagers, ClearingAndHoldingTeams) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* a = world.AddTeam(league->id);
  CTeam* b = world.AddTeam(league->id);
  CTeam* c = world.AddTeam(league->id);
  CPersonal* working = world.AddHumanManager(a->id);
  working->chosenTeam = c->id;  // chosen at the set-up, then moved on: only his team counts
  CPersonal* choosing = world.AddHumanManager(-1);
  choosing->chosenTeam = b->id;
  CPersonal* computer = world.AddStaff(kRoleGeneralManager);
  computer->team = c->id;

  EXPECT_TRUE(IsTeamHeldByHuman(a->id));
  EXPECT_TRUE(IsTeamHeldByHuman(b->id));
  EXPECT_FALSE(IsTeamHeldByHuman(c->id));  // a computer manager holds nothing
  EXPECT_FALSE(IsTeamHeldByHuman(a->id, working));
  EXPECT_TRUE(IsTeamHeldByHuman(b->id, working));
  EXPECT_FALSE(IsTeamHeldByHuman(-1));

  g_HumanManagerList = {working, choosing};
  g_WorldState->ScenarioEndFlag = true;
  ClearHumanManagers();
  EXPECT_FALSE(working->humanManager);
  EXPECT_FALSE(choosing->humanManager);
  EXPECT_TRUE(g_HumanManagerList.isEmpty());
  EXPECT_FALSE(g_WorldState->ScenarioEndFlag);
  EXPECT_FALSE(IsTeamHeldByHuman(b->id));
}

TEST(HumanManagers, ReleasingTheManagerWithTheTurnLeavesNobodyOnTurn) {
  FixtureWorld world;
  JobMarketWorld w = BuildJobMarketWorld(world);
  CPersonal* first = w.seeker;
  first->TakeOverTeam(w.clubs[0]);
  first->SetPassword(QStringLiteral("slapshot"));
  CPersonal* second = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  ASSERT_EQ(g_HumanManagerList, (QList<CPersonal*>{first, second}));

  // The release of a manager without the turn leaves the turn where it is.
  g_CurrentManager = static_cast<quint16>(first->GetId());
  ReleaseHumanManager(*second);
  EXPECT_EQ(g_CurrentManager, first->GetId());
  EXPECT_EQ(g_HumanManagerList, (QList<CPersonal*>{first}));

  ReleaseHumanManager(*first);
  EXPECT_EQ(g_CurrentManager, kNoManager);
  EXPECT_TRUE(g_HumanManagerList.isEmpty());
  EXPECT_FALSE(first->humanManager);
  EXPECT_FALSE(first->hasPassword);
  EXPECT_TRUE(first->password.isEmpty());
  EXPECT_EQ(first->GetTeamIndex(), -1);
  EXPECT_NE(w.clubs[0]->generalManager, first->GetId());
  EXPECT_NE(w.clubs[0]->headCoach, first->GetId());
  EXPECT_FALSE(w.clubs[0]->humanControlled);
  EXPECT_EQ(g_PersonalList.at(first->GetId()), first);  // he stays as ordinary staff
}

TEST(HumanManagers, MoveScoutsTheNewLeagueAndReportsByHundreds) {
  FixtureWorld world;
  MoveWorld w = BuildMoveWorld(world);
  CPersonal* manager = w.market.seeker;
  // An older report of the mid club is refined, not replaced.
  CScoutingReport* older = w.mid->FindOrAddScoutingReport(w.midOwn[0]);
  ASSERT_NE(older, nullptr);
  older->state = 1;
  RandSeedValue(7);
  MoveProgressLog log;
  ASSERT_TRUE(MoveHumanManagerToTeam(*manager, w.mid, log.Callbacks()));

  EXPECT_EQ(log.opened, (QList<int>{2}));
  EXPECT_EQ(log.steps, (QList<int>{0, 1, 2}));
  EXPECT_EQ(log.texts.value(0), QStringLiteral("Create Scouting Reports"));
  EXPECT_EQ(log.closed, 1);
  EXPECT_EQ(manager->GetTeamIndex(), w.mid->id);
  EXPECT_EQ(w.mid->generalManager, manager->GetId());
  EXPECT_EQ(w.mid->headCoach, manager->GetId());

  // Four passes on the club's own players (on its roster or its franchise players on loan).
  for (CPlayer* player : w.midOwn + w.onLoan) {
    const CScoutingReport* report = w.mid->FindScoutingReport(player);
    ASSERT_NE(report, nullptr) << player->id;
    EXPECT_EQ(report->state, 4) << player->id;
  }
  // One to four passes on the other players of the league.
  for (CPlayer* player : w.rivals) {
    const CScoutingReport* report = w.mid->FindScoutingReport(player);
    ASSERT_NE(report, nullptr) << player->id;
    EXPECT_GE(report->state, 1) << player->id;
    EXPECT_LE(report->state, 4) << player->id;
  }
  ASSERT_EQ(w.midOwn[0]->scoutingReports.size(), 1);
  EXPECT_EQ(w.midOwn[0]->scoutingReports.first(), older);
  // Nothing outside the new team's league, and nothing on retired or hidden players.
  for (CPlayer* player : w.lowOwn) EXPECT_EQ(w.mid->FindScoutingReport(player), nullptr) << player->id;
  EXPECT_EQ(w.mid->FindScoutingReport(w.retired), nullptr);
  EXPECT_EQ(w.mid->FindScoutingReport(w.hidden), nullptr);
  EXPECT_EQ(w.mid->FindScoutingReport(g_PlayerList.last()), nullptr);
}

TEST(HumanManagers, MoveIsRefusedForAnotherHumansTeamOrNoTeam) {
  FixtureWorld world;
  MoveWorld w = BuildMoveWorld(world);
  CPersonal* holder = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  holder->TakeOverTeam(w.high);
  CPersonal* mover = w.market.seeker;
  MoveProgressLog log;
  EXPECT_FALSE(MoveHumanManagerToTeam(*mover, w.high, log.Callbacks()));
  EXPECT_FALSE(MoveHumanManagerToTeam(*mover, nullptr, log.Callbacks()));
  EXPECT_TRUE(log.opened.isEmpty());
  EXPECT_EQ(w.high->generalManager, holder->GetId());
  EXPECT_EQ(holder->GetTeamIndex(), w.high->id);
  EXPECT_EQ(mover->GetTeamIndex(), -1);

  // His own team is no obstacle for the holder himself.
  EXPECT_TRUE(MoveHumanManagerToTeam(*holder, w.high));
}

TEST(HumanManagers, PasswordFieldsChangeOnlyOnAClearOrAMatchingNonEmptyText) {
  const QString old = QStringLiteral("oldpass");
  const QString fresh = QStringLiteral("newpass");
  const struct {
    const char* name;
    bool hadPassword;
    bool use;
    QString first, second;
    PasswordChange change;
    bool guardedAfter;
    QString opensWith;  // the password that opens his turn afterwards (empty: none needed)
  } cases[] = {
      {"unchecked clears", true, false, fresh, fresh, PasswordChange::kCleared, false, QString()},
      {"both empty keep his", true, true, QString(), QString(), PasswordChange::kKept, true, old},
      {"both empty without one", false, true, QString(), QString(), PasswordChange::kEmpty, false, QString()},
      {"matching texts", true, true, fresh, fresh, PasswordChange::kSet, true, fresh},
      {"mismatch keeps his", true, true, fresh, QStringLiteral("newpasz"), PasswordChange::kMismatched, true, old},
      {"one empty field", true, true, QString(), fresh, PasswordChange::kMismatched, true, old},
      {"mismatch without one", false, true, fresh, old, PasswordChange::kMismatched, false, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPersonal manager;
    if (c.hadPassword) manager.SetPassword(old);
    EXPECT_EQ(ApplyManagerPassword(manager, c.use, c.first, c.second), c.change);
    EXPECT_EQ(manager.IsPasswordGuarded(), c.guardedAfter);
    EXPECT_EQ(manager.hasPassword, c.guardedAfter);
    if (c.guardedAfter) {
      EXPECT_TRUE(manager.CheckPassword(c.opensWith));
      EXPECT_FALSE(manager.password.contains(c.opensWith));  // only the protected form is kept
    }
    const bool refused = c.change == PasswordChange::kEmpty || c.change == PasswordChange::kMismatched;
    EXPECT_EQ(PasswordChangeMessage(c.change).isEmpty(), !refused);
  }
  EXPECT_EQ(PasswordChangeMessage(PasswordChange::kEmpty), QStringLiteral("The password must not be empty!"));
  EXPECT_EQ(PasswordChangeMessage(PasswordChange::kMismatched), QStringLiteral("The passwords do not match!"));
}

TEST(HumanManagers, TurnOpensWithHisPasswordOrARealCommissionerPassword) {
  FixtureWorld world;
  CPersonal* commissioner = world.AddHumanManager(-1);
  commissioner->commissioner = true;
  CPersonal* guarded = world.AddHumanManager(-1);
  guarded->SetPassword(QStringLiteral("wrister"));
  CPersonal* open = world.AddHumanManager(-1);

  EXPECT_TRUE(OpensManagerTurn(*open, QString()));
  EXPECT_TRUE(OpensManagerTurn(*guarded, QStringLiteral("wrister")));
  EXPECT_FALSE(OpensManagerTurn(*guarded, QStringLiteral("wriste")));
  // A commissioner without a password lets nobody's empty entry through.
  EXPECT_FALSE(OpensManagerTurn(*guarded, QString()));
  // An empty stored text behind a set flag is no password either.
  commissioner->hasPassword = true;
  EXPECT_FALSE(OpensManagerTurn(*guarded, QString()));
  commissioner->SetPassword(QStringLiteral("master"));
  EXPECT_TRUE(OpensManagerTurn(*guarded, QStringLiteral("master")));
  EXPECT_FALSE(OpensManagerTurn(*guarded, QStringLiteral("Master")));
}

TEST(HumanManagers, OnlyCreatedRecordsAreRemovedAndRenumbered) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(world.AddLeague(QStringLiteral("League"))->id);
  CPersonal* loaded = world.AddStaff(kRoleGeneralManager);
  loaded->team = team->id;
  team->generalManager = loaded->GetId();
  const int firstCreated = g_PersonalList.size();
  CPersonal* a = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  CPersonal* b = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  CPersonal* c = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  g_CurrentManager = static_cast<quint16>(c->GetId());

  EXPECT_FALSE(RemoveCreatedManager(loaded->GetId(), firstCreated));
  EXPECT_FALSE(RemoveCreatedManager(g_PersonalList.size(), firstCreated));
  EXPECT_FALSE(RemoveCreatedManager(-1, -1));
  EXPECT_EQ(g_PersonalList.size(), firstCreated + 3);

  ASSERT_TRUE(RemoveCreatedManager(b->GetId(), firstCreated));
  EXPECT_EQ(g_PersonalList, (QList<CPersonal*>{loaded, a, c}));
  EXPECT_EQ(c->GetId(), 2);
  EXPECT_EQ(g_CurrentManager, 2);  // the manager with the turn keeps it under his new index
  EXPECT_EQ(g_HumanManagerList, (QList<CPersonal*>{a, c}));
  EXPECT_EQ(loaded->GetId(), 0);
  EXPECT_EQ(team->generalManager, 0);

  ASSERT_TRUE(RemoveCreatedManager(c->GetId(), firstCreated));
  EXPECT_EQ(g_CurrentManager, kNoManager);
  EXPECT_EQ(g_HumanManagerList, (QList<CPersonal*>{a}));
}
