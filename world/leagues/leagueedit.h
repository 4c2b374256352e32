#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

#include "world/records/store/fwd.h"

// Edits of a league and what it owns on a commissioner's word. Each applies its change and says
// LeagueEdited once; on an unknown record or a change that does not apply it answers false,
// changes nothing and says nothing.

// Marks the tournament removed, so that it plays on no more; the event names its league,
// kNoIndex for a tournament without one. False too for a tournament removed already.
bool RemoveTournament(qint32 tournament);

// The match engine's scoring figures of the league, each stored in its rules and in the league
// (the goals through CLeague::SetGoalsPerGame). False for a league without rules, a figure
// outside 0..kMaxEngineValue, or goals per game above MaxLeagueGoalsPerGame.
constexpr double kMaxEngineValue = 100.0;
bool SetLeagueEngineValues(qint32 league, double goalsPerGame, double assistsPerGoal, double penaltiesPerGame);
// The most goals per game the league's shots allow: each shot kind keeps its goals plus saves,
// so its goals can grow only until its saves are used up.
double MaxLeagueGoalsPerGame(const CLeague& league);

// --- the league editor's save ---

// One staged structure removal: a conference, or a division slot (conference = slot / 4).
struct LeagueStructureRemoval {
  bool conference = false;
  int slot = 0;
};

// What the league editor holds for one league; the save applies it all at once.
struct LeagueEdits {
  QString name;
  QString abbreviation;
  QString cupName;
  quint16 nationIndex = 0;
  qint32 regionIndex = -1;
  quint16 tradeFrequency = 0;
  QStringList awardNames;  // by award position; positions past the end keep their award
  QList<bool> awardsActive;
  double goalsPerGame = 0.0;
  double fightsPerGame = 0.0;
  double penaltiesPerGame = 0.0;
  quint16 playersDressed = 0;
  quint16 activeRoster = 0;
  quint16 contractMaximum = 0;
  quint16 protectedList = 0;
  qint32 salaryCap = 0;
  qint32 salaryFloor = 0;
  bool useSalaryCap = false;
  bool useSalaryFloor = false;
  quint16 waiverCounter = 0;
  qint32 injuryCounter = 0;
  int deadlineDay = 1;
  int deadlineMonth = 1;
  bool trading = true;
  bool hasTradingDeadline = false;
  qint32 points[6] = {};  // win, overtime win, shoot-out win, overtime loss, shoot-out loss, tie
  quint16 periodLength = 20;
  quint16 overtimeSkaters = 0;
  quint16 overtimeLength = 0;
  quint16 penaltyShots = 0;
  bool suddenDeath = false;
  bool overtimeDraw = false;
  bool freeAgents = false;
  bool buyoutRegularSeason = false;
  bool restrictedFreeAgents = false;
  quint16 overtimeSkatersPlayoffs = 0;
  quint16 overtimeLengthPlayoffs = 0;
  QList<LeagueStructureRemoval> removals;  // in staging order
};

// The editor's fields of the league and its rules, as the load fills them.
LeagueEdits ReadLeagueEdits(qint32 league);

// Stores the edits in the league, its rules and awards, then brings the world in line: the cap
// no lower than (players dressed + 5) minimum salaries and the floor that far below it, the
// lineup sizes from the eligible players, the salary anchors after a cap or floor change, the
// staged removals in staging order, a lowered contract maximum or protected list met by each
// playable team's weakest players (a player loaned outside the organisation stays), contracts
// raised to the minimum salary, the computer's roster upkeep, and the calendar events of the
// draft and the deadlines. `progress(step, count)` runs before each team's upkeep. False, with
// nothing changed, for a league without rules. Says LeagueEdited.
bool ApplyLeagueEdits(qint32 league, const LeagueEdits& edits,
                      const std::function<void(int step, int count)>& progress = {});
