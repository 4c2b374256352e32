#pragma once
#include "world/records/store/fwd.h"

// Orders of teams for standings, drafts, rankings, set-up and screens. The scratch fields
// (sortValue, secondSortValue, statValue, sortText) are written by the caller just before it
// sorts. None of these has a further tie-break unless it says so.

// Current full names ascending: the plain name order of teams.
bool SortTeamsByName(const CTeam* a, const CTeam* b);
// sortText ascending, then the full name ascending.
bool SortTeamsBySortTextThenName(const CTeam* a, const CTeam* b);
bool SortTeamsBySortValueAsc(const CTeam* a, const CTeam* b);
bool SortTeamsBySortValueDesc(const CTeam* a, const CTeam* b);
bool SortTeamsByStatValueAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByStatValueDesc(const CTeam* a, const CTeam* b);
bool SortTeamsBySecondSortValueAsc(const CTeam* a, const CTeam* b);
// Candidates of several groups (secondSortValue, the group number) in rising statValue (their
// league's quality); teams of one group among themselves the same way, equal values by group.
bool SortTeamsByStatValueBetweenGroupsAsc(const CTeam* a, const CTeam* b);
// Standings place ascending.
bool SortTeamsByPlacementAsc(const CTeam* a, const CTeam* b);
// By the first parent team's league: higher quality first, then the parent's attendance base,
// fan loyalty and payroll budget, each larger first. Teams without a parent league go last.
bool SortTeamsByParentLeagueQualityDesc(const CTeam* a, const CTeam* b);
// This season: points, then wins, then goal difference, each larger first.
bool SortTeamsByPointsDesc(const CTeam* a, const CTeam* b);
// The same two orders over any season's lines.
bool SortLinesByPointsDesc(const CTeamStatLine& a, const CTeamStatLine& b);
bool SortLinesByWinPctDesc(const CTeamStatLine& a, const CTeamStatLine& b);
// This season: share of all wins in the games played (0 without games), then wins, then goal
// difference, each larger first.
bool SortTeamsByWinPctDesc(const CTeam* a, const CTeam* b);
// Last season's history entry (the world year - 1): points, then wins, larger first; teams
// without that entry go last.
bool SortTeamsByLastSeasonPointsDesc(const CTeam* a, const CTeam* b);
// Last season's share of all wins, then wins, larger first; teams without the entry go last.
bool SortTeamsByLastSeasonWinPctDesc(const CTeam* a, const CTeam* b);
// The scratch totals (CTeam::CalcStatTotals): points, then wins, then goal difference, then
// goals for, each larger first.
bool SortTeamsByTotalsPointsDesc(const CTeam* a, const CTeam* b);
