#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

class QDataStream;

// One line of a team's or player's transaction list made from a trade history entry.
struct CTradeTransaction {
  QDate date;
  qint32 kind = 1;  // a trade
  qint32 player = kNoIndex;
  qint32 toTeam = kNoIndex;
  qint32 fromTeam = kNoIndex;
};

// The team's "team#" link with its full name, escaped, of the season the date falls in (the
// current name from July of the current season on); empty when there is no such team.
QString TeamLinkOnDate(qint32 teamIndex, const QDate& date);

// One carried-out trade or transfer.
class CTradeHistoryEntry {
 public:
  CTradeHistoryEntry() = default;

  // Copies a carried-out offer (the caller has set id).
  void FillFromOffer(const CTradeOffer& offer);
  // His id in playersOne, rightsOne or their retired lists.
  bool IsOnSideOne(const CPlayer* player) const;
  // The active lists (retired false) or the retired lists; rights only when asked.
  bool InvolvesPlayer(const CPlayer* player, bool includeRights, bool retired) const;
  // Players of playersOne then playersTwo; ids that no longer resolve are skipped.
  QList<CPlayer*> GetActivePlayers() const;
  CTradeTransaction GetTransaction(const CPlayer* player) const;
  // "TRADE: " (or "TRANSFER: ") with team one's link, " get " and what it received, then for a
  // trade "  /  " and the same for team two. Team names as of the entry's season.
  QString GetHtmlDescription() const;
  // A player retired: the first active list that holds activeId gives it up and the
  // matching retired list gets retiredId.
  void MoveToRetired(qint32 activeId, qint32 retiredId);
  // The same move for a player whose record moves to the retired list: `playerId` his id before
  // the move, `retiredIndex` his index in the retired list. Lists searched in the order the
  // players team two receives (playersOne), team one receives (playersTwo), then the rights.
  void MovePlayerToRetired(qint32 playerId, qint32 retiredIndex);

  void Write(QDataStream& out) const;
  void Read(QDataStream& in, qint32 version);

  qint32 id = kNoIndex;
  QDate date{1990, 1, 1};
  qint32 teamOne = kNoIndex;
  qint32 teamTwo = kNoIndex;
  qint32 moneyOne = 0;
  qint32 moneyTwo = 0;
  QList<qint32> playersOne;
  QList<qint32> playersTwo;
  QList<qint32> retiredPlayersOne;
  QList<qint32> retiredPlayersTwo;
  QList<qint32> rightsOne;
  QList<qint32> rightsTwo;
  QList<qint32> retiredRightsOne;
  QList<qint32> retiredRightsTwo;
  QList<qint32> picksOne;  // pick table indexes: first-table picks, then second-table picks
  QList<qint32> picksTwo;
  bool isTransfer = false;
};

// Moves a player whose record moves to the retired list in every entry of g_TradeHistoryList that
// names him (MovePlayerToRetired), in list order.
void MoveTradeHistoryToRetired(qint32 playerId, qint32 retiredIndex);

// While a TradeHistoryRetirementScope is open, MoveTradeHistoryToRetired finds the entries naming
// a player in an index of their active lists, built at its first call in the outermost scope and
// extended by the entries appended since, instead of walking the whole history. Inside a scope the
// history changes only by appended, filled entries (FinishDeal) and by MoveTradeHistoryToRetired.
class TradeHistoryRetirementScope {
 public:
  TradeHistoryRetirementScope();
  ~TradeHistoryRetirementScope();
  TradeHistoryRetirementScope(const TradeHistoryRetirementScope&) = delete;
  TradeHistoryRetirementScope& operator=(const TradeHistoryRetirementScope&) = delete;
};

// Test seam: with verification on, every indexed move also walks the entries left out and counts
// each that still names the player as a miss.
void SetTradeHistoryIndexVerification(bool on);
int TradeHistoryIndexMisses();

// "trade_history.dat" in the game folder: g_TradeHistoryList (read into an empty list; nothing
// is added when the file is refused). A missing file reads as an empty history.
bool ReadTradeHistory(const QString& folder, QString* error = nullptr);
bool WriteTradeHistory(const QString& folder, QString* error = nullptr);
