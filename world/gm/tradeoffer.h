#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

class QDataStream;

// A trade (players, rights, picks and money) or a transfer (money for one player)
// between team one (offering) and team two (asked to accept).
class CTradeOffer {
 public:
  enum Status : quint16 { kOpen = 0, kAwaitingHuman = 1, kClosed = 2, kRejected = 3, kSubmitted = 4, kFinalWord = 5 };

  CTradeOffer() = default;
  // Prepares a closed record for reuse; id, date, askingPrice and answer keep their values.
  void Reset();

  // Pick pairs (pick index in the origin team's table, origin team index); a pair is held at
  // most once per list. Pairs compare on the low 16 bits of both values.
  void AddPickOne(int pick, int team);
  void AddPickTwo(int pick, int team);
  void AddSecondPickOne(int pick, int team);
  void AddSecondPickTwo(int pick, int team);
  void RemovePickOne(int pick, int team);
  void RemovePickTwo(int pick, int team);
  void RemoveSecondPickOne(int pick, int team);
  void RemoveSecondPickTwo(int pick, int team);
  // In either side's list of the first (or else the second) pick table.
  bool HasPick(int pick, int team, bool firstTable) const;

  // In the rights lists (rights set) or the player lists.
  bool HasPlayer(qint32 playerId, bool rights) const;
  void RemovePlayerOne(qint32 playerId);
  void RemovePlayerTwo(qint32 playerId);
  void RemoveRightsOne(qint32 playerId);
  void RemoveRightsTwo(qint32 playerId);
  // Players, rights and pick pairs of both tables one side gives.
  int CountItemsOne() const;
  int CountItemsTwo() const;
  bool InvolvesPlayer(const CPlayer* player) const;

  // Carries the accepted offer out and leaves it closed (world/gm/tradeexecution.cpp): players,
  // rights, picks and money move, the deal enters the trade history and other offers that lost
  // an asset close. A transfer bought by a human team only gives him 14 days to sign the player.
  // False, with nothing changed, for a closed offer or one whose teams no longer hold what it
  // names. `first` is not read; keepRoster spares team one the roster-move resolution.
  bool Execute(bool first = true, bool keepRoster = false);

  // Why the last grading refused the offer, in words; empty for other answers.
  QString GetRefusalText() const;

  void Write(QDataStream& out) const;
  void Read(QDataStream& in, qint32 version);

  quint16 replyDays = 14;
  quint16 answerDelay = 0;
  quint16 rounds = 0;
  qint32 askingPrice = 0;
  qint32 moneyOne = 0;
  qint32 moneyTwo = 0;
  bool isTrade = true;
  QList<qint32> picksOne;  // pick pairs: pick index, origin team index
  quint16 picksOneCount = 0;
  QList<qint32> picksTwo;
  quint16 picksTwoCount = 0;
  QList<qint32> secondPicksOne;
  quint16 secondPicksOneCount = 0;
  QList<qint32> secondPicksTwo;
  quint16 secondPicksTwoCount = 0;
  qint32 id = 0;  // index in g_TradeOfferList
  QDate date;
  qint32 player = -1;
  qint32 teamOne = -1;
  qint32 teamTwo = -1;
  QList<qint32> playersOne;
  QList<qint32> playersTwo;
  QList<qint32> rightsOne;
  QList<qint32> rightsTwo;
  quint16 status = 0;
  qint32 answer = 0;
};

// "trade.dat" in the game folder: g_TradeOfferList (read into an empty list; nothing is added
// when the file is refused). A missing file reads as no offers.
bool ReadTradeOffers(const QString& folder, QString* error = nullptr);
bool WriteTradeOffers(const QString& folder, QString* error = nullptr);

// The first closed offer, reset in place; else a new offer appended with its index as id.
CTradeOffer* GetFreeTradeOffer();
