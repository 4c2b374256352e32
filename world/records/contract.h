#pragma once
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// A contract or contract offer of a player, kept in the player's contract list.
class CContract {
 public:
  static constexpr int kYearSlots = 14;                 // year slots of the salary table
  static constexpr int kSalaryValues = 2 * kYearSlots;  // major and minor figure per slot

  enum Status : quint16 { kCurrent = 0, kNext = 1, kEnded = 2, kOpenOffer = 3, kClosedOffer = 4, kClosedByPlayer = 5 };
  // kTryoutReleased: a tryout contract ended by a release.
  enum Type : quint16 { kStandard = 0, kEntryLevel = 1, kJunior = 2, kTryout = 4, kTryoutReleased = 5 };
  enum Figure : quint16 { kMajor = 0, kMinor = 1 };

  CContract();

  // v is the file version of the enclosing player data.
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  qint32 GetSalary(int slot, int figure) const { return salaries[2 * slot + figure]; }
  void SetSalary(int slot, int figure, qint32 value) { salaries[2 * slot + figure] = value; }
  qint32 GetTeamId() const { return teamId; }
  void SetTeamId(qint32 value) { teamId = value; }
  void SetStatus(quint16 value) { status = value; }
  void SetType(quint16 value) { type = value; }

  // Sum of the positive major salaries of the year slots.
  qint32 GetTotalValue() const;
  // Some year has a minor salary above 0 that differs from its major salary.
  bool IsTwoWay() const;
  bool IsFrontLoaded() const;
  // Average yearly amount of the remaining years (the minor figure when `minor` is set);
  // the sum itself when no years remain.
  qint32 GetAverageSalary(bool minor) const;
  // Years of the contract: slots with a major salary of 0 or more.
  int GetLength() const;
  // Slots from `currentYear` on with a major salary of 0 or more.
  quint16 GetYearsRemaining() const;
  QString GetYearsRemainingText() const;
  // Name of the termination-clause league, or "None".
  QString GetLeagueName() const;
  // "Standard", "Entry Level", ... with the leagues the contract covers.
  QString GetTypeDescription() const;
  // The amount this contract counts against its team's cap. `current`: the cap hit of this
  // season; `loan`: a loaned player counts with his loan team.
  double GetCapHit(const CPlayer* player, bool current, bool loan) const;
  // Rebuilds `noTradeTeams` for the contract's player.
  void BuildTeamClauseList(const CPerson& person);
  bool IsTeamInClauseList(qint32 team) const { return noTradeTeams.contains(team); }
  quint16 ReducePatience(quint16 step);
  void MakeJuniorContract(qint32 team, int years);
  // Retirement charge: the cap hit of the remaining years keeps charging the team after the
  // player retires (the stored flag after the no-trade list).
  bool HasRetirementCharge() const { return offerFlagA; }
  void SetRetirementCharge(bool value) { offerFlagA = value; }

  // Kept in order of size, so that the record carries no padding; the stored order is that of
  // TransferContract (contract.cpp).
  QDate statusDate;
  QList<qint32> noTradeTeams;  // ids of the teams the player refuses a trade to
  QDate signingDate;
  qint32 roleDemand = -1;
  qint32 fixedCapHit = 0;  // 0 or less: computed from the salaries
  qint32 lastAskedAverage = 0;
  qint32 clauseTeamId = kNoIndex;
  qint32 index = kNoIndex;  // position in the player's contract list
  qint32 teamId = kNoIndex;
  qint32 terminationClauseLeague = kNoIndex;
  qint32 daysToAnswer = -1;
  qint32 extraAmount = 0;
  qint32 salaryDemand = 0;
  qint32 responseLevel = -1;
  qint32 previousResponseLevel = -1;
  qint32 lengthVerdict = 0;
  qint32 moneyVerdict = 0;
  qint32 originTeamId = kNoIndex;  // an entry-level offer's origin team
  qint32 salaries[kSalaryValues];  // slot y: 2y major, 2y+1 minor; -1 = no such year
  quint16 supplementaryRoleDemand = 0;
  quint16 clauseAgeLimit = 0;
  quint16 roleOffered = 0;
  quint16 supplementaryRoleOffered = 0;
  quint16 status = kCurrent;
  quint16 type = kStandard;
  quint16 yearSlots = kYearSlots;
  quint16 currentYear = 0;
  quint16 offerValueC = 2;
  quint16 patience = 0;
  quint16 lengthDemand = 0;
  quint16 originLeagueCode = 0;  // an entry-level offer's origin league code; 0 none
  quint16 draftPosition = 2;     // the draft-order value the demand rules read
  bool twoWayOffered = false;
  bool ntcDemand = false;
  bool nmcDemand = false;
  bool ntcOffered = false;
  bool nmcOffered = false;
  bool offerFlagA = false;
  bool answerAccepted = false;
  bool offerFlagB = false;
  bool bridgeDemand = false;
  bool roleUnhappy = false;               // not stored
  bool supplementaryRoleUnhappy = false;  // not stored
  bool offerFlagC = false;
  bool fromFranchiseTeam = false;
  bool preferredOffer = false;
  bool answerPending = false;
  bool agreed = true;
  bool minorSalaryOk = true;
  bool offerSheet = false;
  bool minorOption = false;  // the offer includes the minor option
  bool oneWayOnly = false;   // the offer may not be made two-way
  bool submitted = false;    // the offer was submitted to the player
  bool accepted = false;     // the player chose this offer in his daily decision
  bool extension = false;    // the offer re-signs a player of the team's own organisation
  bool active = true;        // the player takes the offer into account

 private:
  // `yearSlots` limited to the table.
  int SlotCount() const;
};
