#pragma once
// The season row's figures read from the open world.
#include "bench/seasons/seasonreport.h"

class CLeague;

// Players, free agents, retired, staff, contracts past their end and news items.
void TakePopulation(SeasonRow& row);

// The median age of the players under contract with a club of a played professional league,
// and with the junior leagues' clubs too.
struct RosteredAges {
  double professional = 0;
  double withJuniors = 0;
};
RosteredAges MedianRosteredAges();

// The league's regular season of `season` from its played games, its teams' season lines and
// its players' season lines, beside the league's engine settings.
RealismRow LeagueRealism(const CLeague& league, int season);

// Every regular-season game of the league's schedule is played, and there is one.
bool RegularSeasonDone(const CLeague& league);

// Today's clubs of the playable leagues over their rules' contract maximum, counted as the
// roster check counts their contracts, added to `days`.
void CountContractMaximumDay(ContractMaximumDays& days);

// Staff per active club of the playable leagues, and the unemployed staff.
StaffPerClub TakeStaffPerClub();

// The players on the active rosters of the league's active clubs.
LeagueAges TakeLeagueAges(const CLeague& league);

// The budgets and payrolls of the league's active clubs.
LeagueBudgets TakeLeagueBudgets(const CLeague& league);

// The size in MB and the file count of a folder and everything below it.
void TakeFolderSize(const QString& path, double* mb, int* files);
