#pragma once

// The roster moves the player menu asks the roster-limit dialog to confirm, perform or refuse.
// The numbers are the dialog's codes.
enum class RosterMoveCode : int {
  MoveToActiveRoster = 0,
  MoveToInjuryReserveList = 2,
  InjuryListDaysLeft = 3,
  MoveToTeam = 4,
  PlaceOnWaivers = 5,
  MoveToTeamOffWaivers = 6,
  PlaceOnTradeList = 8,
  RemoveFromTradeList = 9,
  DressedListFull = 10,
  DressedForeignersFull = 11,
  MoveToReserveList = 13,
  ReleasePlayer = 14,
  LapsePlayerRights = 16,
  WrongAge = 18,
  NoMinorOption = 19,
  WaiverDecision = 20,
  MakeTradeEligible = 22,
  NoMovementClause = 23,
  ComplianceBuyout = 27,
};
