#pragma once
#include <QDate>

#include "world/records/store/fwd.h"

// The world work behind the wizard's league-rules page: the values the page's inputs hold, read
// into a league's rules and league records by the league's kind, with the dressed minimums, the
// typical salaries and the final consistency clamps.

// The main league's sections of the page (always read from the main league's inputs).
struct FictionalLeagueRulesInput {
  bool salaryCapActive = true;
  int salaryCap = 64300000;
  bool salaryFloorActive = true;
  int salaryFloor = 44000000;
  bool trading = true;
  bool tradingDeadline = true;
  int tradingDeadlineMonth = 2;
  int tradingDeadlineDay = 1;
  bool transferDeadline = false;
  int transferDeadlineMonth = 2;
  int transferDeadlineDay = 14;
  int playersDressed = 20;
  int activeRoster = 23;
  int contractMaximum = 50;
  int protectedList = 99;
  int injuryDays = 14;
  int entryLevelMax = 0;
  int minimumSalary = 0;
  bool freeAgents = true;
  bool restrictedFreeAgents = false;
  bool buyoutRegularSeason = true;
  bool unconditionalWaivers = false;
};

// The game-rules sections of the page (each league reads its own).
struct FictionalGameRulesInput {
  int pointsWin = 2;
  int pointsWinOvertime = 2;
  int pointsWinShootout = 2;
  int pointsLossOvertime = 1;
  int pointsLossShootout = 1;
  int pointsTie = 0;
  int overtimeSkaters = 4;
  int overtimeLength = 5;
  int penaltyShots = 3;
  bool suddenDeath = true;
  bool overtimeTies = false;
  int periodLengthPlayoffs = 20;
  int overtimeSkatersPlayoffs = 5;
  int overtimeLengthPlayoffs = 20;
  int penaltyShotsPlayoffs = 0;
  bool suddenDeathPlayoffs = true;
};

// The minimum dressed goalies, defencemen and forwards and the defence pairs for `playersDressed`.
struct FictionalDressedMinimums {
  int goalies = 2;
  int defencemen = 6;
  int forwards = 12;
  int pairs = 3;
};
FictionalDressedMinimums DressedMinimumsFor(int playersDressed);

// The date (year, month, day) with the day lowered to the month's length in that year, so that
// 29 February becomes 28 February in a common year.
QDate FictionalDeadline(int year, int month, int day);

// The page's NEXT STEP for `league` of `kind` (main, minor or junior, fictionalleague.h) with its
// own `rules`: the main league's sections from `leagueInput` (a minor or junior league takes
// most values from `mainRules`, the main league's rules record, and fixed values for its kind),
// the game rules from `gameInput`, the league's dressed minimums and (when the cap or floor leave
// the main-league defaults) its typical salaries, then the clamps. Rejects nothing.
void ReadFictionalRules(quint16 kind, int gamesPerTeam, int startYear, const FictionalLeagueRulesInput& leagueInput,
                        const FictionalGameRulesInput& gameInput, const CLeagueRules* mainRules, CLeague* league,
                        CLeagueRules* rules);

// The page's engine values: the league takes the rules' goals, penalties, assists and fights.
void ApplyFictionalEngineValues(const CLeagueRules& rules, CLeague* league);
