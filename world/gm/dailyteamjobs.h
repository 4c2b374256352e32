#pragma once
#include <functional>

#include "world/records/store/fwd.h"

// The computer's team jobs of one world day, in the order the day advance runs them. Each job
// that a human manager could do runs only when the computer handles that area for the team.

// The jobs the schedule starts, as an observer sees them.
enum class KiJob {
  HireGeneralManager,
  AssignScouts,
  RollDailyInjury,
  CallUpPlayers,
  SendDownToSecondFarmTeam,
  SetProtectionList,
  UpdateTradingBlock,
  SignRightsPlayers,
  SignUndraftedPlayers,
  UpdateAverageAttendance,
  OwnerSeasonReview,
  AssignGoalieRoles,
  AssignSupplementaryRoles,
  ChooseCaptains,
  AnswerTradeOffer,
  CheckRoster,
  PrepareNextGame,
  ReleaseTryoutPlayers,
  RecallLoanedPlayers,
};

// Told of every job the schedule starts, just before it runs; an empty observer removes it.
using KiJobObserver = std::function<void(KiJob job, const CTeam& team)>;
void SetKiJobObserver(KiJobObserver observer);

// The first team loop: every active team of a playable league without a general manager hires
// one, and each team that lost its own to that hire hires in turn.
void RunKiGeneralManagerHiring();
// The main team loop's jobs of one team (nothing for an inactive team or one whose league is
// not playable).
void RunKiTeamJobs(CTeam& team);
// The day's answers to the offers of the trade-offer list.
void RunKiTradeOfferAnswers();
// The second team loop: pending roster checks and lineup rebuilds.
void RunKiRosterChecks();
// The day of the season rollover: tryouts end and loaned players come back.
void RunKiSeasonRolloverJobs();
// The whole team day: general-manager hiring, the main loop for every team, the offer answers
// and the second loop.
void RunKiTeamDay();
