#pragma once
#include <functional>

#include "world/records/store/fwd.h"

// The computer's team jobs of one world day. The day's team passes (sim/calendar/teampasses.h)
// decide when each runs; a job that a human manager could do runs only when the computer
// handles that area for the team.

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
  // The team upkeep and contract jobs that the day's team passes start.
  BuyOutContract,
  BalanceFarmTeams,
  CollectScoutReports,
  SetMonthlyTrainingFocus,
  UpdateTrainingMultipliers,
  SendDownToJuniorTeam,
  AccrueSalaryCap,
  ResolveRosterMoves,
  CountDownRecentTrades,
  CloseMonthAccounts,
  RenewExpiringPlayerOffers,
  RenewRejectedFreeAgentOffers,
  ClaimWaivers,
  BuildExpiringContractsList,
  TryExtension,
  FillRoster,
  CheckOfferAnswers,
  SignFreeAgents,
  ProspectRanking,
  CaptainsReminder,
  // The drafts the day advance runs for the computer.
  MakeDraftPick,
  // A cap team's promotions from its farm teams and its rights signings.
  PromoteFarmPlayers,
  SignCapRightsPlayers,
};

// Told of every job the schedule starts, just before it runs; an empty observer removes it.
using KiJobObserver = std::function<void(KiJob job, const CTeam& team)>;
void SetKiJobObserver(KiJobObserver observer);

// Tells the observer that the job starts for the team.
void NotifyKiJob(KiJob job, const CTeam& team);

// The day's answers to the offers of the trade-offer list.
void RunKiTradeOfferAnswers();
// The day of the season rollover: tryouts end and loaned players come back.
void RunKiSeasonRolloverJobs();
