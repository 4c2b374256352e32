#pragma once
#include <QDate>
#include <functional>

#include "world/records/store/fwd.h"

// The day advance's passes over the teams. Each pass decides from today, the league's season
// phase and who runs the team which team jobs run; the jobs themselves live with the teams and
// the computer general manager. Teams whose active flag is clear take part in none of them.

// The league pass, run before the first team pass: a top league (playable, prestige 1.0) with a
// salary cap buys out its computer teams' worst contracts on its buy-out date, which then moves
// to 1 July five years on; the day before, the coming buy-out is announced.
void RunLeagueBuyOutPass();
// The first team pass: general-manager hiring, the weekly farm balancing and scout reports, and
// on the last day of a month the training focus, multipliers and development.
void RunTeamFirstPass();
// The second team pass: the team's daily upkeep, contract and roster jobs.
void RunTeamSecondPass();
// The roster check pass: each team's daily money counters are reset, and a flagged team whose
// roster moves the computer handles has its roster checked once and its next game prepared.
void RunRosterCheckPass();

// The chance of a computer extension attempt with `days` days left to the league's season end
// (0.001 from 176 days, up to 0.95 within 10 days and after the season end).
double ExtensionAttemptChance(qint64 days);
// Whether the computer may try an extension today: the league is not in its playoffs, the month
// is neither July nor August, the team's extension window (opening on `windowStart`, null while
// unknown) has opened and, with restricted free agents, today is before the offer-sheet date.
bool IsExtensionAttemptDay(const QDate& today, const QDate& windowStart, const CLeague& league,
                           const CLeagueRules* rules);
// A young player's next game reaches the junior games limit (above 0) and his career games in
// the league are at most twice the limit.
bool IsJuniorSendDownDue(int seasonGames, int careerGames, int limit);
// The team hires a general manager; each team that loses its own to that hire hires in turn,
// at most once per team of the world. Returns the number of hires made.
int RunGeneralManagerHiringChain(CTeam& team, const std::function<CTeam*(CTeam&)>& hire);
