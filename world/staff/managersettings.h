#pragma once
#include <QString>
#include <QtGlobal>

#include "world/staff/stafftypes.h"

class CPersonal;

// The human manager's own settings as his options page changes them.

// The row of the farm team `teamId` in his farm control table; -1 when the table has none.
int FindFarmControlRow(const CPersonal& manager, qint32 teamId);

// He may switch commissioner mode and fog of war: always in a game of one human manager; in an
// online league or a game of several, only while he is in commissioner mode himself.
bool MayChangePlayMode(const CPersonal& manager);

// What the login choice did to the stored password.
enum class LoginChange {
  kCleared,   // the box unchecked: no password, no guard
  kKept,      // both fields empty over a stored password
  kSet,       // the two equal texts are the new password
  kNoGuard,   // both fields empty and nothing stored: nothing to guard with
  kMismatch,  // the two texts differ: nothing changed
};

// Applies the login box and the two typed texts; the text reaches the record only through
// `CPersonal::SetPassword`.
LoginChange ApplyLoginChoice(CPersonal& manager, bool usePassword, const QString& first, const QString& second);

// --- edits of his options ---
// Each answers false, changes nothing and says nothing for anyone but a human manager or a value
// out of range; otherwise it applies the value and says StaffEdited once.

// His on/off options: the news categories 0..8 (NewsCategory order), then these.
enum ManagerOption : int {
  kOptionShortlistNews = kNewsCategoryCount,
  kOptionStopOnInjury,
  kOptionStopOnDayToDayInjury,
  kOptionStopOnInjuryListReturn,
  kOptionStopOnPersonalMessage,
  kOptionStopOnTradeProposal,
};
constexpr int kManagerOptionCount = kOptionStopOnTradeProposal + 1;
constexpr int kInjuryStopThresholdCount = 8;    // no limit, 3 days .. 2 months or more
constexpr int kDayToDayStopThresholdCount = 7;  // no limit, 5 % .. 30 % or more

// The value of an option; false for an option out of range.
bool ManagerOptionValue(const CPersonal& manager, int option);
bool SetManagerOption(qint32 manager, int option, bool on);
// kNewsNone .. kNewsWorld.
bool SetManagerNewsSubscription(qint32 manager, int scope);
bool SetManagerInjuryStopThreshold(qint32 manager, int threshold);
bool SetManagerDayToDayStopThreshold(qint32 manager, int threshold);
// Commissioner mode and fog of war (the world's blind mode), both only where MayChangePlayMode
// lets him; fog of war also needs an open world.
bool SetManagerCommissioner(qint32 manager, bool on);
bool SetManagerBlindMode(qint32 manager, bool on);

// Whether he runs `area` of his own team himself (else his assistant does). A head coach keeps
// only the lineup and tactics areas, so any other area answers false.
bool SetManagerAreaControl(qint32 manager, int area, bool human);
// The same for a farm team of his table; trades, draft and scouting of a farm team stay with the
// assistant, so they answer false, as does a team his table has no row for.
bool SetManagerFarmAreaControl(qint32 manager, qint32 farmTeam, int area, bool human);
// Every area of his own team at once (`farmTeam` kNoIndex), or the five areas a farm team lets
// him run of a farm team of his table.
bool SetManagerTeamControl(qint32 manager, qint32 farmTeam, bool human);
