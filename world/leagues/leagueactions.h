#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "world/records/store/fwd.h"

// The commissioner's one-click actions on a whole league. Each acts at once on the league at
// `league` (an index of the league list), says LeagueEdited once and answers false, with nothing
// changed, when no such league exists.

// The active players whose franchise club plays in the league, in player-list order.
QList<CPlayer*> LeagueActionPlayers(const CLeague& league);
// The clubs of the league, in team-list order.
QList<CTeam*> LeagueActionTeams(const CLeague& league);

// A new franchise contract for every player of the league (professional terms in a league
// without a junior or college kind), then the computer's roster check of every club.
bool AllocateLeagueContracts(qint32 league);
// Every player of the league healed; one on the injury reserve list is back on the roster.
bool ResetLeagueInjuries(qint32 league);
// Every player's mood back to 50, without mood events.
bool ResetLeagueHappiness(qint32 league);
// The computer's roster check and lineups for every club: dressed players and lines (for a
// human club only while it can dress a minimum team) or lines only, by the club's lineup mode.
bool RunLeagueComputerManagers(qint32 league);
// Every player of the league loses his club: off the franchise roster, no club, his current
// contract ended.
bool ClearLeagueRosters(qint32 league);
// New random names for the league's players, or for the staff of its clubs; `progress` runs
// before each record of the world's list with its position and the list's size.
bool RandomizeLeaguePlayerNames(qint32 league, const std::function<void(int step, int count)>& progress = {});
bool RandomizeLeagueStaffNames(qint32 league, const std::function<void(int step, int count)>& progress = {});

// A new regular season, post-season and pre-season for the league from its present schedule's
// figures: game counts, games per week and first date recorded, the schedule emptied, then
// generated, its post-season and pre-season games added. True when the generator succeeded.
// Says nothing of its own: its callers do.
bool RunScheduleGeneration(CLeague& league);

enum class ScheduleGeneration { kGenerated, kFailed, kSeasonUnderway, kNoLeague };
// RunScheduleGeneration for the league, refused once one of its regular-season games is played.
ScheduleGeneration GenerateLeagueSchedule(qint32 league);

// The league's competitions, by the kinds the editor adds and removes.
enum class LeagueCompetition { kPlayoffs, kPrePlayoffs, kRelegation, kInterleague };
// Switches the league's first switched-off competition of the kind on again, or creates one with
// the tournament defaults, its name and, except for relegation, a start the day after the last
// regular-season game. False for an unknown league.
bool AddLeagueCompetition(qint32 league, LeagueCompetition kind);
// Switches the league's competition of the kind off: the playoffs take their pre-playoffs with
// them, the pre-playoffs leave the playoffs without a pre-round, and the interleague tournament
// is not switched off here (RemoveTournament, after the commissioner's confirmation). False when
// the league has no such competition.
bool RemoveLeagueCompetition(qint32 league, LeagueCompetition kind);
