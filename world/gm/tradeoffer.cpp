/*
 * Keeps the contents of a trade offer consistent, streams offers to and from "trade.dat" and hands
 * out records of g_TradeOfferList. Picks sit in flat lists of two numbers per pair with a separate
 * pair counter, so the add and remove methods go through shared helpers that change both together.
 * Write and Read walk the same tables of member pointers, which keeps the two field orders alike.
 * An offer's id is its position in the list, so closed records are reused in place rather than
 * taken out.
 */
#include "world/gm/tradeoffer.h"

#include <QCoreApplication>
#include <QDataStream>

#include "world/gm/tradefileversions.h"
#include "world/players/player.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"

namespace {
// Smallest stream size of one record: the fixed fields and eight empty lists.
constexpr qint64 kTradeOfferMinBytes = 4 + 12 + 12 + 2 + 4 + 4 * 4 + 4 * (4 + 2) + 2 + 2 + 4 + 4 + 1 + 2 + 4;

// i must be the even position of a pair's first number. Masking makes values of different width
// equal: a team stored as -1 matches 65535, since both leave 0xFFFF.
bool SamePair(const QList<qint32>& pairs, int i, int pick, int team) {
  return (pairs.at(i) & 0xFFFF) == (pick & 0xFFFF) && (pairs.at(i + 1) & 0xFFFF) == (team & 0xFFFF);
}

// Gives the list position of the pair's pick number, not the pair's ordinal: in {3, 7, 5, 2} the
// pair (5, 2) is found at 2. The i + 1 bound ignores a lone last number.
int FindPair(const QList<qint32>& pairs, int pick, int team) {
  for (int i = 0; i + 1 < pairs.size(); i += 2)
    if (SamePair(pairs, i, pick, team)) return i;
  return -1;
}

// A duplicate leaves list and counter alone. The counter holds pairs, so after two different adds
// the list has four numbers and the counter is 2. The values are stored unmasked; the mask applies
// when comparing.
void AddPair(QList<qint32>& pairs, quint16& count, int pick, int team) {
  if (FindPair(pairs, pick, team) >= 0) return;
  pairs << pick << team;
  ++count;
}

void RemovePair(QList<qint32>& pairs, quint16& count, int pick, int team) {
  const int i = FindPair(pairs, pick, team);
  if (i < 0) return;
  pairs.erase(pairs.begin() + i, pairs.begin() + i + 2);
  // Read takes the counter from the stream independently of the list, so it can be lower than the
  // number of pairs; without the test an unsigned 0 would wrap to 65535.
  if (count > 0) --count;
}
}  // namespace

void CTradeOffer::Reset() {
  picksOne.clear();
  picksTwo.clear();
  secondPicksOne.clear();
  secondPicksTwo.clear();
  playersOne.clear();
  playersTwo.clear();
  rightsOne.clear();
  rightsTwo.clear();
  picksOneCount = picksTwoCount = secondPicksOneCount = secondPicksTwoCount = 0;
  replyDays = 14;
  answerDelay = 0;
  rounds = 0;
  moneyOne = moneyTwo = 0;
  player = teamOne = teamTwo = -1;
  isTrade = true;
  // Status 0 is kOpen: from here on the record no longer counts as free, and the next
  // GetFreeTradeOffer call passes it by.
  status = 0;
}

void CTradeOffer::AddPickOne(int pick, int team) { AddPair(picksOne, picksOneCount, pick, team); }
void CTradeOffer::AddPickTwo(int pick, int team) { AddPair(picksTwo, picksTwoCount, pick, team); }
void CTradeOffer::AddSecondPickOne(int pick, int team) { AddPair(secondPicksOne, secondPicksOneCount, pick, team); }
void CTradeOffer::AddSecondPickTwo(int pick, int team) { AddPair(secondPicksTwo, secondPicksTwoCount, pick, team); }
void CTradeOffer::RemovePickOne(int pick, int team) { RemovePair(picksOne, picksOneCount, pick, team); }
void CTradeOffer::RemovePickTwo(int pick, int team) { RemovePair(picksTwo, picksTwoCount, pick, team); }
void CTradeOffer::RemoveSecondPickOne(int pick, int team) {
  RemovePair(secondPicksOne, secondPicksOneCount, pick, team);
}
void CTradeOffer::RemoveSecondPickTwo(int pick, int team) {
  RemovePair(secondPicksTwo, secondPicksTwoCount, pick, team);
}

bool CTradeOffer::HasPick(int pick, int team, bool firstTable) const {
  const QList<qint32>& one = firstTable ? picksOne : secondPicksOne;
  const QList<qint32>& two = firstTable ? picksTwo : secondPicksTwo;
  return FindPair(one, pick, team) >= 0 || FindPair(two, pick, team) >= 0;
}

bool CTradeOffer::HasPlayer(qint32 playerId, bool rights) const {
  return rights ? rightsOne.contains(playerId) || rightsTwo.contains(playerId)
                : playersOne.contains(playerId) || playersTwo.contains(playerId);
}

// In these four methods an id that is not in the list changes nothing, and removeOne takes out
// just the first match.
void CTradeOffer::RemovePlayerOne(qint32 playerId) { playersOne.removeOne(playerId); }
void CTradeOffer::RemovePlayerTwo(qint32 playerId) { playersTwo.removeOne(playerId); }
void CTradeOffer::RemoveRightsOne(qint32 playerId) { rightsOne.removeOne(playerId); }
void CTradeOffer::RemoveRightsTwo(qint32 playerId) { rightsTwo.removeOne(playerId); }

// Picks are counted by their pair counters because a pair fills two list elements: two players and
// one first-table pick make 3, where the list sizes would add up to 4.
int CTradeOffer::CountItemsOne() const {
  return playersOne.size() + rightsOne.size() + picksOneCount + secondPicksOneCount;
}

int CTradeOffer::CountItemsTwo() const {
  return playersTwo.size() + rightsTwo.size() + picksTwoCount + secondPicksTwoCount;
}

bool CTradeOffer::InvolvesPlayer(const CPlayer* p) const {
  return p && (HasPlayer(p->id, false) || HasPlayer(p->id, true));
}

// The text depends on answer alone, apart from answer 2, which picks singular or plural by the
// number of players team one offers and has no text when there are none.
QString CTradeOffer::GetRefusalText() const {
  auto tr = [](const char* text) { return QCoreApplication::translate("CTradeOffer", text); };
  switch (answer) {
    case 0:
      return tr("The offer is not interesting and it is no basis for negotiations!");
    case 1:
      return tr("We can't add so much money to our payroll.");
    case 4:
      return tr("We can't remove so much money from our payroll.");
    case 2:
      if (playersOne.isEmpty()) return QString();
      return playersOne.size() == 1 ? tr("We are not interested in the offered player.")
                                    : tr("We are not interested in the offered players.");
    default:
      return QString();
  }
}

namespace {
using IdList = QList<qint32> CTradeOffer::*;
using PairCount = quint16 CTradeOffer::*;
// The order of these entries is the order in the file. Swapping two of them would make existing
// files load into the wrong lists.
const IdList kPlayerLists[] = {&CTradeOffer::playersOne, &CTradeOffer::playersTwo, &CTradeOffer::rightsOne,
                               &CTradeOffer::rightsTwo};
// Pairs each list with its own counter, so that the stream loops cannot combine a list with the
// counter of another. This order is part of the file format too.
const struct {
  IdList pairs;
  PairCount count;
} kPickLists[] = {{&CTradeOffer::picksOne, &CTradeOffer::picksOneCount},
                  {&CTradeOffer::picksTwo, &CTradeOffer::picksTwoCount},
                  {&CTradeOffer::secondPicksOne, &CTradeOffer::secondPicksOneCount},
                  {&CTradeOffer::secondPicksTwo, &CTradeOffer::secondPicksTwoCount}};
}  // namespace

// The date goes out as three 32-bit numbers. An invalid date gives 0, 0, 0, which Read turns back
// into an invalid date. A field added or moved here needs the same change in Read and in
// kTradeOfferMinBytes.
void CTradeOffer::Write(QDataStream& out) const {
  out << id << static_cast<qint32>(date.year()) << static_cast<qint32>(date.month()) << static_cast<qint32>(date.day())
      << player << teamOne << teamTwo << status << answer;
  for (IdList list : kPlayerLists) WriteCountedList(out, this->*list);
  for (const auto& picks : kPickLists) {
    WriteCountedList(out, this->*picks.pairs);
    out << this->*picks.count;
  }
  out << replyDays << answerDelay << moneyOne << moneyTwo << isTrade << rounds << askingPrice;
}

// Extracts in exactly the order Write inserts, with the same field widths; one difference would
// shift all fields after it. The pair counters are taken as stored, not recomputed from the lists.
void CTradeOffer::Read(QDataStream& in, qint32 /*version*/) {
  qint32 year = 0, month = 0, day = 0;
  in >> id >> year >> month >> day >> player >> teamOne >> teamTwo >> status >> answer;
  date = QDate(year, month, day);
  for (IdList list : kPlayerLists) ReadCountedList(in, this->*list);
  for (const auto& picks : kPickLists) {
    ReadCountedList(in, this->*picks.pairs);
    in >> this->*picks.count;
  }
  in >> replyDays >> answerDelay >> moneyOne >> moneyTwo >> isTrade >> rounds >> askingPrice;
}

const RecordFileInfo RecordFiles::Trades{"trade.dat", TradeFileVersion::kCurrent, TradeFileVersion::kWithQt5Stream,
                                         false};

bool ReadTradeOffers(const QString& folder, QString* error) {
  // Ids are list positions, so records read in behind existing ones would no longer sit at the
  // index their id names.
  if (!g_TradeOfferList.isEmpty()) {
    if (error) *error = QStringLiteral("\"trade.dat\" read into a list that is not empty");
    return false;
  }
  auto readOne = [](QDataStream& in, CTradeOffer& offer, qint32 version) { offer.Read(in, version); };
  return ReadRecordList(folder, RecordFiles::Trades, g_TradeOfferList, g_TradeFileVersion, readOne, error,
                        kTradeOfferMinBytes);
}

bool WriteTradeOffers(const QString& folder, QString* error) {
  auto writeOne = [](QDataStream& out, const CTradeOffer& offer) { offer.Write(out); };
  return WriteRecordList(folder, RecordFiles::Trades, g_TradeOfferList, writeOne, error);
}

// The offer returned is already in g_TradeOfferList and has status open, whether reused or new. A
// reused record keeps its id, which still matches its position; null entries are skipped.
CTradeOffer* GetFreeTradeOffer() {
  for (CTradeOffer* offer : g_TradeOfferList) {
    if (offer && offer->status == CTradeOffer::kClosed) {
      offer->Reset();
      return offer;
    }
  }
  auto* offer = new CTradeOffer();
  // The size is read before the append: with three offers in the list the new one gets id 3, the
  // index it then occupies.
  offer->id = g_TradeOfferList.size();
  g_TradeOfferList.append(offer);
  return offer;
}
