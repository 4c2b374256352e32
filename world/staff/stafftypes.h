#pragma once
#include <QtGlobal>

#include "world/records/messagekinds.h"

// Codes, table sizes and "none" values of the staff record. Code that only names these
// includes this header, not the whole record.

// Person roles (the role field of the person base).
enum PersonRole : qint32 {
  kRolePlayer = -1,
  kRoleManagerAndCoach = 0,
  kRoleGeneralManager = 1,
  kRoleHeadCoach = 2,
  kRoleOwner = 3,
  kRoleScout = 4,
  kRoleAssistantCoach = 5,
  kRoleCommissioner = 6,
};

// Staff attribute codes.
enum StaffAttribute : int {
  kAttrNegotiating = 0,
  kAttrPlayerManagement = 1,
  kAttrScoutingAbilities = 2,
  kAttrScoutingPotentials = 3,
  kAttrCoachingForwards = 4,
  kAttrCoachingDefence = 5,
  kAttrCoachingGoalies = 6,
  kAttrCoachingProspects = 7,
  kAttrDefenseTraining = 8,
  kAttrOffenseTraining = 9,
  kAttrPhysicalTraining = 10,
};
constexpr int kStaffAttributeCount = 11;
constexpr quint16 kNoSkill = 9999;  // an attribute without a value

// Management areas of a human manager's control flags.
enum ManagementArea : int {
  kAreaLineup = 0,
  kAreaRosterMoves = 1,
  kAreaTransactions = 2,
  kAreaTrades = 3,
  kAreaTactics = 4,
  kAreaDraft = 5,
  kAreaScouting = 6,
  kAreaTraining = 7,
};
constexpr int kManagementAreaCount = 8;
constexpr int kFarmControlRowSize = 1 + kManagementAreaCount;  // team id, then the area flags

// News subscriptions: shortlisted players, then nine news categories.
constexpr int kNewsCategoryCount = NewsCategory::kCount;
enum NewsScope : qint32 {
  kNewsNone = 0,
  kNewsOwnTeam = 1,
  kNewsOwnOrganisation = 2,
  kNewsOwnLeague = 3,
  kNewsLeagueAndOrganisation = 4,
  kNewsWorld = 5,
};

constexpr int kJobHistoryFields = 8;  // team, salary, start y/m/d, end y/m/d (-1 while it lasts)
constexpr int kAssignmentValuesPerJob = 19;
// The criteria of one scouting assignment, as the add-scout-job dialog gives them. Indexes
// are into the region, league, team and draft lists, -1 for none; birth years -1 none;
// position filter -1 any, 1 Goalie .. 9 Right Wing. Stored as one row of
// kAssignmentValuesPerJob reals, every bool as 0.0 when true and 1.0 when false. A record left
// at its defaults is the plain "Assign Scout" job: anywhere, for potential and quality, one week,
// reports every week.
struct ScoutJobCriteria {
  qint32 region = -1;
  qint32 league = -1;
  qint32 team = -1;
  qint32 draft = -1;
  qint32 earliestBirthYear = -1;
  qint32 latestBirthYear = -1;
  qint32 positionFilter = -1;
  bool rightsAvailable = false;
  bool scoutForAbility = false;  // "Scout for Ability"; false scouts for potential
  qint32 lengthDays = 7;
  bool scoutForQuality = true;  // "Scout for Quality"; false scouts for quantity
  bool noForeignPlayers = false;
  bool shortlist = false;
  qint32 reportBack = 0;  // 0 every week
  bool freeAgents = false;
  double lowestAbility = 0.0;  // stars
  double highestAbility = 99.0;
  double lowestPotential = 0.0;
  double highestPotential = 99.0;
};

constexpr qint32 kNoDemandedSalary = 10000001;
constexpr quint16 kNoDemandedLength = 9999;

// Record types of season records (the competition keys of the stat lines).
constexpr quint16 kRecordRegularSeason = 1;
constexpr quint16 kRecordPreSeason = 4;
constexpr quint16 kRecordPlayoffs = 5;
constexpr quint16 kRecordRelegation = 8;
constexpr quint16 kTournamentLeague = 9999;  // league of a tournament's season record
