#pragma once
#include <QtGlobal>

// Codes, table sizes and "none" values of the player record. Code that only names these
// includes this header, not the whole record.

// Positions: 0 G, 1 LD, 2 RD, 3 LW, 4 C, 5 RW. Skaters are 1..5, defencemen 1 and 2, forwards 3..5.
enum PlayerPosition : qint32 {
  kPositionNone = -1,
  kPositionGoalie = 0,
  kPositionLeftDefence = 1,
  kPositionRightDefence = 2,
  kPositionLeftWing = 3,
  kPositionCentre = 4,
  kPositionRightWing = 5,
};
constexpr int kPositionCount = 6;
constexpr bool IsForwardPosition(int position) {
  return position >= kPositionLeftWing && position <= kPositionRightWing;
}
constexpr bool IsDefencePosition(int position) {
  return position == kPositionLeftDefence || position == kPositionRightDefence;
}
// The roster group of a position: 0 goalies, 1 defencemen, 2 forwards (any other position).
constexpr int RosterGroupOf(int position) {
  if (position == kPositionGoalie) return 0;
  return IsDefencePosition(position) ? 1 : 2;
}

// Roster status of a player on his franchise team.
enum RosterStatus : qint32 {
  kRosterActive = 0,
  kRosterInjuryReserve = 1,
  kRosterLoaned = 2,  // his cap hit counts for the loan team
  kRosterCapNotCounted = 3,
};

// Answers of CPlayer::DressForGame.
enum DressResult : int {
  kDressed = -1,
  kDressRefusedForeigner = 1,
  kDressRefusedFull = 2,  // the dressed list is full, or the league or its rules are missing
};

enum AmateurStatus : quint16 {
  kAmateurNone = 0,
  kAmateurCollege = 1,
  kAmateurJunior = 2,
  kAmateurEuropeanJunior = 3,
};

enum Handedness : quint16 {
  kHandNotSet = 0,
  kHandRight = 1,
  kHandLeft = 2,
};

// Major roles (player types) 0..14 ("None" .. "Backup Goalie").
enum MajorRole : quint16 {
  kMajorRoleNone = 0,
  kOffensiveForward = 1,
  kPlaymaker = 2,
  kGoalscorer = 3,
  kPowerForward = 4,
  kOffensiveDefenceman = 5,
  kTwoWayForward = 6,
  kAgitator = 7,
  kEnforcer = 8,
  kTwoWayDefenceman = 9,
  kCheckingForward = 10,
  kGrinder = 11,
  kDefensiveDefenceman = 12,
  kStartingGoalie = 13,
  kBackupGoalie = 14,
};

// Supplementary roles 0..8 ("None" .. "Depth").
enum SupplementaryRole : quint16 {
  kRoleNone = 0,
  kRoleFranchisePlayer = 1,
  kRoleStarPlayer = 2,
  kRoleLeader = 3,
  kRoleBlueChipProspect = 4,
  kRoleProspect = 5,
  kRoleFringeProspect = 6,
  kRolePoliceman = 7,
  kRoleDepth = 8,
};

// Major roles 0..14 ("None" .. "Backup Goalie") and supplementary roles 0..8 ("None" .. "Depth").
constexpr quint16 kMajorRoleCount = 15;
constexpr quint16 kSupplementaryRoleCount = 9;

// Rating groups in the order the development values use: mental, physical, offensive,
// defensive, goaltending.
constexpr int kRatingGroupCount = 5;
constexpr int kRatingCount = 41;
constexpr int kPersonalityCount = 10;
constexpr quint16 kDefaultPassShootTendency = 10;

// Position ratings: six rows of two u16, the first of a row his rating at that position.
constexpr int kPositionRatingRows = 6;
constexpr int kPositionRatingValues = 2 * kPositionRatingRows;

constexpr int kDraftRecordFields = 7;    // draft, year, round, pick, team, overall pick, franchise team
constexpr int kInjuryHistoryFields = 5;  // injury type, days, year, month, day
constexpr int kMoodEventFields = 2;      // kind, days left
constexpr int kGameTablePairs = 10;      // (value, count) pairs kept for the match engine
constexpr int kCoachingTotalCount = 10;
constexpr int kAuxCounterCount = 6;

// Columns of a draft-record row (kDraftRecordFields values).
enum DraftRecordColumn : int {
  kDraftRecordDraft = 0,  // index in the draft list
  kDraftRecordYear = 1,
  kDraftRecordRound = 2,        // from 0
  kDraftRecordPick = 3,         // within the round, from 0
  kDraftRecordTeam = 4,         // the drafting team
  kDraftRecordOverallPick = 5,  // from 0
  kDraftRecordFranchise = 6,
};

constexpr int kTemplateYearCount = 5;
constexpr int kGameRatingCount = kRatingCount + kPersonalityCount - 1;  // every value but coachability

constexpr quint16 kNoJersey = 0;
constexpr qint32 kNoInjury = -1;
constexpr qint32 kNoTrainingFocus = -1;
constexpr qint32 kNoSigningBlock = -1;
constexpr qint32 kNoCollegeCommitment = -1;
constexpr qint32 kNoRosterMove = -1;
constexpr qint32 kPendingRosterMove = -2;
constexpr qint32 kRightsReleased = -2;       // rights pair team: released in that league
constexpr quint16 kMoodEventLasting = 9998;  // 9998 and 9999 never count down
constexpr quint16 kMoodEventUntilRemoved = 9999;
constexpr quint16 kDefaultInjuryProneness = 50;
constexpr quint16 kMaxInjuryProneness = 200;
constexpr quint16 kDefaultCreationYear = 2014;
