#pragma once
#include <QtGlobal>

// How a news item or inbox message (CMessage) is filed: its category, its subject kind and its
// type byte. The delivery kinds and action codes are CMessage's own enums.

// CMessage::category: the categories a manager subscribes to and filters by.
namespace NewsCategory {
constexpr qint32 kGeneral = 0;
constexpr qint32 kTransactions = 1;
constexpr qint32 kContracts = 2;
constexpr qint32 kDud = 3;  // "DUD News": the league's money news
constexpr qint32 kGamePerformance = 4;
constexpr qint32 kAccomplishment = 5;
constexpr qint32 kAwards = 6;
constexpr qint32 kMinorAwards = 7;
constexpr qint32 kInjury = 8;
constexpr int kCount = 9;
}  // namespace NewsCategory

// CMessage::subjectKind: what the message is about; subjectId names it.
namespace NewsSubject {
constexpr qint32 kTeam = 0;
constexpr qint32 kStaff = 1;
constexpr qint32 kPlayer = 2;
constexpr qint32 kAttributeReport = 4;  // a manager's own report; the id stays 0
constexpr qint32 kOther = 5;            // league and other news: the id names a league, a team or one below

// Fixed subject ids of kOther items that name no league or team.
constexpr qint32 kLeagueNoticeId = 3;  // the hall of fame nominees, an award winner
constexpr qint32 kGeneralNewsId = 4;   // a hall of fame inductee, a league folding or its composition
}  // namespace NewsSubject

// CMessage::typeByte: the grade the generator gives an item; stored and loaded, never consulted.
namespace NewsType {
constexpr quint8 kNone = 0;
constexpr quint8 kMinor = 1;
constexpr quint8 kRegular = 2;
constexpr quint8 kMajor = 3;
}  // namespace NewsType
