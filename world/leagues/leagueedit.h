#pragma once
#include <QtGlobal>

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
