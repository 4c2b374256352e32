#pragma once
#include <QDate>
#include <QString>
#include <functional>

// The steps of CSim::AdvanceWorldDate, in the order they run.
enum class DayStep {
  Opening,              // the counter, the manager lookup, the team's stop markers
  HairGreying,          // every staff member and player
  StaffPass,            // RunDailyStaffPass
  MonthEndReset,        // RunMonthEndPlayerReset (last day of a month)
  LeagueFirstPass,      // RunLeagueFirstPass
  LogoRelease,          // logo cache mode 1, the 1st and the 15th
  TeamFirstPass,        // RunTeamFirstPass
  MonthEndDevelopment,  // DevelopPlayersByTemplate of the month-end list, no team
  PlayerPass,           // RunDailyPlayerPass
  DevelopmentReport,    // PostDevelopmentReport for the manager's team
  UnplayedLeagues,      // RunUnplayedLeagueProgress
  TeamSecondPass,       // RunTeamSecondPass
  ContractDecisions,    // CPlayer::DecideOnContractOffers
  LeagueSecondPass,     // RunLeagueSecondPass
  TradeOfferAnswers,    // RunTradeOfferAnswers
  UnattachedPlayers,    // PlaceUnattachedPlayers (1 November)
  UnattachedJuniors,    // PlaceUnattachedJuniors (2 November, modern game)
  AugustSignings,       // RunEndOfAugustSignings (31 August)
  SigningQueue,         // BuildSigningQueue (the 1st, not July or August)
  SigningTurns,         // RunSigningTurns (not July or August)
  RosterCheck,          // RunRosterCheckPass
  TradeConfirmations,   // RunTradeConfirmationCountdown
  CollegeRights,        // AssignCollegeRights (11 November)
  HallOfFame,           // RunHallOfFameDates
  LineupTrace,          // TraceLineupChecks (the 1st, debug mode)
  RatingTrace,          // TraceFirstLeagueRatings (the day before the next-season date)
  SeasonTurn,           // RunSeasonTurn (the next-season date)
  ClearChanged,         // several human managers: every player's changed flag
  DateMoved,            // the world date (DayEnded)
  Autosave,             // DATABASE::SaveGame
};

// Receives every step the day advance runs, before it runs; tests record the day's order.
using DayStepObserver = std::function<void(DayStep step, const QDate& today)>;
void SetDayStepObserver(DayStepObserver observer);
const char* DayStepName(DayStep step);

// Calls of CSim::AdvanceWorldDate since start-up; stops counting at 2147483647.
extern qint32 g_AdvanceWorldDateCalls;
// Writes "AdvanceWorldDate was called %1 times." with the count to the trace (while tracing);
// the main window does so when it closes.
void TraceAdvanceWorldDateCalls();
// What a day advance reports it is busy with: "Sim (%1)" with the date in numeric form.
QString SimProgressText(const QDate& date);
// The last automatic save failed: its reason, for the day loop to stop with a message. Empty
// after a successful save; the day loop clears it once shown.
extern QString g_AutosaveError;

// Whether the automatic save runs after `today` (the day just processed) has been processed:
// frequency 0 daily, 1 Sundays, 2 the 1st of a month, 3 on 1 August, any other never.
bool IsAutosaveDay(quint16 frequency, const QDate& today);
// The monthly development runs: a historical game with its own development, or another game
// with development enabled.
bool MonthlyDevelopmentRuns(quint16 gameMode, quint16 historicalDevelopment, bool developmentEnabled);
