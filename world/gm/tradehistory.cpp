#include "world/gm/tradehistory.h"

#include <QDataStream>

#include "world/gm/tradehistoryfileversions.h"
#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"

namespace {
// Smallest stream size of one entry: id, a Qt 4.8 date, four values and ten empty lists.
constexpr qint64 kTradeHistoryMinBytes = 4 + 4 + 4 * 4 + 10 * 4;

void AppendPickIndexes(QList<qint32>& out, const QList<qint32>& pairs) {
  for (int i = 0; i + 1 < pairs.size(); i += 2) out << pairs.at(i);
}
}  // namespace

void CTradeHistoryEntry::FillFromOffer(const CTradeOffer& offer) {
  date = offer.date;
  teamOne = offer.teamOne;
  teamTwo = offer.teamTwo;
  moneyOne = offer.moneyOne;
  moneyTwo = offer.moneyTwo;
  if (!offer.isTrade) {
    isTransfer = true;
    if (GetPlayerByIndex(offer.player)) playersTwo << offer.player;
  } else {
    playersOne = offer.playersOne;
    playersTwo = offer.playersTwo;
  }
  rightsOne = offer.rightsOne;
  rightsTwo = offer.rightsTwo;
  AppendPickIndexes(picksOne, offer.picksOne);
  AppendPickIndexes(picksOne, offer.secondPicksOne);
  AppendPickIndexes(picksTwo, offer.picksTwo);
  AppendPickIndexes(picksTwo, offer.secondPicksTwo);
}

bool CTradeHistoryEntry::IsOnSideOne(const CPlayer* p) const {
  if (!p) return false;
  return playersOne.contains(p->id) || rightsOne.contains(p->id) || retiredPlayersOne.contains(p->id) ||
         retiredRightsOne.contains(p->id);
}

bool CTradeHistoryEntry::InvolvesPlayer(const CPlayer* p, bool includeRights, bool retired) const {
  if (!p) return false;
  const QList<qint32>& one = retired ? retiredPlayersOne : playersOne;
  const QList<qint32>& two = retired ? retiredPlayersTwo : playersTwo;
  if (one.contains(p->id) || two.contains(p->id)) return true;
  if (!includeRights) return false;
  const QList<qint32>& rOne = retired ? retiredRightsOne : rightsOne;
  const QList<qint32>& rTwo = retired ? retiredRightsTwo : rightsTwo;
  return rOne.contains(p->id) || rTwo.contains(p->id);
}

QList<CPlayer*> CTradeHistoryEntry::GetActivePlayers() const {
  QList<CPlayer*> out;
  for (const QList<qint32>* side : {&playersOne, &playersTwo})
    for (qint32 playerId : *side)
      if (CPlayer* p = GetPlayerByIndex(playerId)) out << p;
  return out;
}

CTradeTransaction CTradeHistoryEntry::GetTransaction(const CPlayer* p) const {
  CTradeTransaction line;
  line.date = date;
  if (!p) return line;
  line.player = p->id;
  const bool fromOne = IsOnSideOne(p);
  line.toTeam = fromOne ? teamTwo : teamOne;
  line.fromTeam = fromOne ? teamOne : teamTwo;
  return line;
}

void CTradeHistoryEntry::MoveToRetired(qint32 activeId, qint32 retiredId) {
  const struct {
    QList<qint32>* active;
    QList<qint32>* retired;
  } pairs[] = {{&playersOne, &retiredPlayersOne},
               {&playersTwo, &retiredPlayersTwo},
               {&rightsOne, &retiredRightsOne},
               {&rightsTwo, &retiredRightsTwo}};
  for (const auto& pair : pairs) {
    if (pair.active->removeOne(activeId)) {
      pair.retired->append(retiredId);
      return;
    }
  }
}

void CTradeHistoryEntry::Write(QDataStream& out) const {
  out << id << date << teamOne << teamTwo << moneyOne << moneyTwo;
  for (const QList<qint32>* list : {&playersOne, &playersTwo, &retiredPlayersOne, &retiredPlayersTwo, &rightsOne,
                                    &rightsTwo, &retiredRightsOne, &retiredRightsTwo, &picksOne, &picksTwo})
    WriteCountedList(out, *list);
  out << isTransfer;
}

void CTradeHistoryEntry::Read(QDataStream& in, qint32 version) {
  in >> id >> date >> teamOne >> teamTwo >> moneyOne >> moneyTwo;
  for (QList<qint32>* list : {&playersOne, &playersTwo, &retiredPlayersOne, &retiredPlayersTwo, &rightsOne, &rightsTwo,
                              &retiredRightsOne, &retiredRightsTwo, &picksOne, &picksTwo})
    ReadCountedList(in, *list);
  ReadFromVersion(in, version, TradeHistoryFileVersion::kWithTransferFlag, isTransfer);
}

const RecordFileInfo RecordFiles::TradeHistory{"trade_history.dat", TradeHistoryFileVersion::kCurrent,
                                               TradeHistoryFileVersion::kWithQt5Stream, false};

bool ReadTradeHistory(const QString& folder, QString* error) {
  if (!g_TradeHistoryList.isEmpty()) {
    if (error) *error = QStringLiteral("\"trade_history.dat\" read into a list that is not empty");
    return false;
  }
  auto readOne = [](QDataStream& in, CTradeHistoryEntry& entry, qint32 version) { entry.Read(in, version); };
  return ReadRecordList(folder, RecordFiles::TradeHistory, g_TradeHistoryList, g_TradeHistoryFileVersion, readOne,
                        error, kTradeHistoryMinBytes);
}

bool WriteTradeHistory(const QString& folder, QString* error) {
  auto writeOne = [](QDataStream& out, const CTradeHistoryEntry& entry) { entry.Write(out); };
  return WriteRecordList(folder, RecordFiles::TradeHistory, g_TradeHistoryList, writeOne, error);
}
