/*
 * Checks the lookups that tell whether the current manager should be stopped on a day: for a
 * player's injury, for a day-to-day injury or for the draft of his league. StopWorld builds the
 * chain they follow, from g_CurrentManager through the manager and his team to the league, on a
 * fixed date. Each test changes a setting or breaks a link of that chain and compares the answer.
 */
#include "world/lookups/daystops.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// A manager with the turn, his team in its league and one player of the team.
struct StopWorld {
  FixtureWorld world;
  // Members are built in the order written, and the order matters: the team needs the league's id,
  // and the manager and the player need the team's.
  CLeague* league = world.AddLeague(QStringLiteral("Stop League"));
  CTeam* team = world.AddTeam(league->id);
  CPersonal* manager = world.AddHumanManager(team->id);
  CPlayer* player = world.AddPlayer(team->id);
  StopWorld() {
    g_CurrentManager = static_cast<quint16>(manager->id);
    world.SetWorldDate(QDate(2015, 6, 26));
  }
  void Injure(quint16 days, bool playingHurt = false, quint16 reduction = 0) {
    // Zero counts as an injury here; a healthy player has -1. All four injury fields are
    // overwritten, so one world can serve a whole table of cases.
    player->injury = 0;
    player->injuryDaysLeft = days;
    player->playingHurt = playingHurt;
    player->injuryReduction = reduction;
  }
};
}  // namespace

TEST(DayStops, InjuryStopBySetting) {
  // The limit is inclusive: with setting 3, six days out pass and seven stop. Settings 8 and -1
  // lie outside the list and do not stop even at 400 days.
  const struct {
    int setting;
    quint16 daysOut;
    bool stops;
  } cases[] = {
      {0, 0, true},                    // any injury
      {1, 2, false},   {1, 3, true},   // 3 days
      {2, 4, false},   {2, 5, true},   // 5 days
      {3, 6, false},   {3, 7, true},   // a week
      {4, 13, false},  {4, 14, true},  // two weeks
      {5, 20, false},  {5, 21, true},  // three weeks
      {6, 29, false},  {6, 30, true},  // a month
      {7, 59, false},  {7, 60, true},  // two months
      {8, 400, false}, {-1, 400, false},
  };
  StopWorld w;
  for (const auto& c : cases) {
    w.manager->injuryStopThreshold = c.setting;
    w.Injure(c.daysOut);
    EXPECT_EQ(IsInjuryStopForPlayer(w.player->id), c.stops) << "setting " << c.setting << ", " << c.daysOut << " days";
  }
}

TEST(DayStops, DayToDayStopBySetting) {
  // For settings 1 to 6 the limit is five times the setting, and it must be exceeded: setting 4
  // passes at 20 and stops at 21. Setting 7 stops for neither the flag nor a reduction of 99.
  const struct {
    int setting;
    bool playingHurt;
    quint16 reduction;
    bool stops;
  } cases[] = {
      {0, true, 0, true},    {0, false, 40, false},                       // the flag alone decides
      {1, false, 5, false},  {1, false, 6, true},   {1, true, 0, false},  // strictly above; the flag is not read
      {2, false, 10, false}, {2, false, 11, true},  {3, false, 15, false}, {3, false, 16, true},
      {4, false, 20, false}, {4, false, 21, true},  {5, false, 25, false}, {5, false, 26, true},
      {6, false, 30, false}, {6, false, 31, true},  {7, true, 99, false},
  };
  StopWorld w;
  for (const auto& c : cases) {
    w.manager->dayToDayStopThreshold = c.setting;
    w.Injure(3, c.playingHurt, c.reduction);
    EXPECT_EQ(IsDayToDayStopForPlayer(w.player->id), c.stops)
        << "setting " << c.setting << ", hurt " << c.playingHurt << ", " << c.reduction << " %";
  }
}

TEST(DayStops, HealthyOrUnknownPlayerAndNoManagerNeverStop) {
  StopWorld w;
  // Setting 0 is the most eager for both lookups, so a false answer below can only come from the
  // missing injury, player or manager.
  w.manager->injuryStopThreshold = 0;
  w.manager->dayToDayStopThreshold = 0;
  w.player->injury = -1;
  w.player->injuryDaysLeft = 30;  // a stale count without an injury
  w.player->playingHurt = true;
  EXPECT_FALSE(IsInjuryStopForPlayer(w.player->id));
  EXPECT_FALSE(IsDayToDayStopForPlayer(w.player->id));

  w.Injure(30, true, 40);
  EXPECT_FALSE(IsInjuryStopForPlayer(-1));
  // The size of the list is the first index past its end.
  EXPECT_FALSE(IsDayToDayStopForPlayer(g_PlayerList.size()));
  g_CurrentManager = kNoManager;
  EXPECT_FALSE(IsInjuryStopForPlayer(w.player->id));
  EXPECT_FALSE(IsDayToDayStopForPlayer(w.player->id));
}

// In game mode 2 the second draft is compared as if held a year earlier: dated 26 June 2016 it
// stops on 26 June 2015, and dated today it does not. The entry draft gets no such shift.
TEST(DayStops, DraftDayOfTheManagersLeague) {
  const QDate today(2015, 6, 26);
  const struct {
    const char* name;
    bool second;  // the league's second draft, else its entry draft
    QDate date;
    bool concluded;
    quint16 gameMode;
    bool stops;
  } cases[] = {
      {"entry draft today", false, today, false, 0, true},
      {"entry draft today, concluded", false, today, true, 0, false},
      {"entry draft tomorrow", false, today.addDays(1), false, 0, false},
      {"entry draft next year, historical", false, today.addYears(1), false, 2, false},
      {"second draft today", true, today, false, 0, true},
      {"second draft today, concluded", true, today, true, 0, false},
      {"second draft next year, historical", true, today.addYears(1), false, 2, true},
      {"second draft today, historical", true, today, false, 2, false},
      {"second draft next year, fictional", true, today.addYears(1), false, 1, false},
  };
  for (const auto& c : cases) {
    StopWorld w;
    CDraft* draft = w.world.AddDraft();
    draft->date = c.date;
    draft->isConcluded = c.concluded;
    (c.second ? w.league->secondDraftIndex : w.league->draftIndex) = draft->id;
    w.world.Sim().GameMode = c.gameMode;
    EXPECT_EQ(IsDraftDayForManagerLeague(), c.stops) << c.name;
  }
}

TEST(DayStops, NoDraftDayWithoutTeamLeagueOrDrafts) {
  StopWorld w;
  CDraft* draft = w.world.AddDraft();
  draft->date = QDate(2015, 6, 26);
  EXPECT_FALSE(IsDraftDayForManagerLeague());  // the league names no draft

  w.league->draftIndex = draft->id;
  // The full chain has to answer true once, or the false answers after it would prove nothing.
  ASSERT_TRUE(IsDraftDayForManagerLeague());
  w.team->league = 7;
  EXPECT_FALSE(IsDraftDayForManagerLeague());
  // The league is put back so that the next false answer is due to the manager's missing team
  // alone.
  w.team->league = w.league->id;
  w.manager->team = -1;
  EXPECT_FALSE(IsDraftDayForManagerLeague());
  g_CurrentManager = kNoManager;
  EXPECT_FALSE(IsDraftDayForManagerLeague());
}
