#pragma once
#include "sim/calendar/daystate.h"

// The day advance's league steps (sim/calendar/leaguepass.cpp).
// Every league: the compliance-buyout date, the January average ratings, the waiver countdown;
// then the league-wide computer moves.
void RunLeagueFirstPass(DayState& day);
// Every league: the computer's signings for its clubs, its roster limits (leagues not played)
// and its junior-level placements, the day's moves trimming held rights together at the end;
// then the size cap of the franchise systems.
void RunLeagueComputerMoves(DayState& day);
// The season progress of full leagues that are not played (October to April).
void RunUnplayedLeagueProgress(DayState& day);
// Every full league: trade and transfer rounds, deadlines, announcements, the season phase from
// the calendar, previews and polls, the drafts and the yearly calendar events.
void RunLeagueSecondPass(DayState& day);

// The world calendar's steps (sim/calendar/worldcalendar.cpp).
// Human managers' offers count down their answer delay; computer-run receivers answer.
void RunTradeOfferAnswers(DayState& day);
// 1 November: players without any team are offered to the leagues played in the background.
void PlaceUnattachedPlayers(DayState& day);
// 31 August: the free-agent signings of every playable league.
void RunEndOfAugustSignings(DayState& day);
// Offers a computer team accepted wait for the human's confirmation; unconfirmed ones lapse.
void RunTradeConfirmationCountdown(DayState& day);
// The hall of fame's induction vote on its date and its nominees seven days before.
void RunHallOfFameDates(DayState& day);
// The 1st of a month in debug mode: every lineup is checked and faults are traced.
void TraceLineupChecks(DayState& day);

// The drafts of one league on this day (sim/calendar/draftpass.cpp).
void RunLeagueDrafts(DayState& day, CLeague& league);
