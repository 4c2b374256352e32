#pragma once
#include <QDate>
#include <QList>

#include "world/records/fwd.h"

// A trade (players, rights, picks and money) or a transfer (money for one player)
// between team one (offering) and team two (asked to accept).
class CTradeOffer {
 public:
  enum Status : quint16 { kClosed = 2 };

  CTradeOffer() = default;
  // Prepares a closed record for reuse; id, date, askingPrice and answer keep their values.
  void Reset();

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
