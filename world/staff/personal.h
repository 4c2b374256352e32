#pragma once
#include <QList>

#include "world/players/player.h"
#include "world/records/fwd.h"

// A staff member or manager.
class CPersonal {
 public:
  CPersonal() = default;

  bool IsOnShortList(qint32 playerId) const {
    for (const CPlayer* p : shortList)
      if (p && p->id == playerId) return true;
    return false;
  }

  qint32 id = kNoIndex;
  qint32 team = kNoIndex;
  QList<CPlayer*> shortList;
  bool humanManager = false;
  qint32 newsSubscription = 3;
  bool shortlistNews = true;
  bool categoryNews[9] = {true, true, true, true, true, true, true, true, true};
  bool personalMessageBreak = true;
  bool tradeProposalBreak = true;
  quint16 unreadMessages = 0;
};
