/*
 * Keeps the record of past trades and transfers: an offer is copied into an entry, which can later
 * be shown as linked text, asked about a person, or saved and loaded. Entries hold ids, not
 * pointers, in separate lists for active and retired people. When someone retires,
 * MoveTradeHistoryToRetired shifts his id from the active to the retired lists across the shared
 * g_TradeHistoryList. Inside a TradeHistoryRetirementScope it finds his entries through an index
 * instead of walking the whole history, which pays off when many retire together.
 */
#include "world/gm/tradehistory.h"

#include <QDataStream>
#include <QHash>
#include <QStringList>
#include <QVector>

#include "world/gm/tradehistoryfileversions.h"
#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/records/base/wordtables.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
// Smallest stream size of one entry: id, a Qt 4.8 date, four values and ten empty lists.
constexpr qint64 kTradeHistoryMinBytes = 4 + 4 + 4 * 4 + 10 * 4;

// Both styles begin with a space and end with the closing bracket of the tag, so they have to
// follow directly after the id in the link.
const char kLinkStyle[] = " style=\"color: #0171A5;text-decoration:none;font-weight:bold\">";
const char kRetiredLinkStyle[] = " style=\"color: #6FD0FC;text-decoration:none;font-weight:bold\">";

QString PersonLink(const CPlayer* person, bool retired) {
  // Role -1 marks a player; any other role leads to the staff page.
  const bool staff = person->role != -1;
  const char* anchor = retired ? (staff ? "<a href=personal_retired#" : "<a href=player_retired#")
                               : (staff ? "<a href=personal#" : "<a href=player#");
  return QLatin1String(anchor) + QString::number(person->id) + QLatin1String(retired ? kRetiredLinkStyle : kLinkStyle) +
         person->GetShortName().toHtmlEscaped() + QStringLiteral("</a>");
}

// Ids that find no record are left out, so the text can name fewer people than the entry holds.
// Active and retired ids belong to different lists, and `retired` has to match the list passed in.
void AppendLinks(QStringList& out, const QList<qint32>& ids, bool retired) {
  for (qint32 personId : ids)
    if (const CPlayer* person = retired ? GetRetiredPlayerByIndex(personId) : GetPlayerByIndex(personId))
      out << PersonLink(person, retired);
}

// What one side received: players, then "Rights: " and the rights, then the picks.
QString ReceivedText(const QList<qint32>& players, const QList<qint32>& retiredPlayers, const QList<qint32>& rights,
                     const QList<qint32>& retiredRights, const QList<qint32>& picks) {
  QStringList playerLinks;
  AppendLinks(playerLinks, players, false);
  AppendLinks(playerLinks, retiredPlayers, true);
  QString text = playerLinks.join(QStringLiteral(", "));
  QStringList rightsLinks;
  AppendLinks(rightsLinks, rights, false);
  AppendLinks(rightsLinks, retiredRights, true);
  if (!rightsLinks.isEmpty())
    text += (playerLinks.isEmpty() ? QStringLiteral("Rights: ") : QStringLiteral(", Rights: ")) +
            rightsLinks.join(QStringLiteral(", "));
  bool listed = !playerLinks.isEmpty() || !rightsLinks.isEmpty();
  for (qint32 pick : picks) {
    if (listed) text += QStringLiteral(", ");
    // Entries store pick indexes from 0, while the text function is given numbers from 1.
    text += GetPickRoundText(pick + 1);
    listed = true;
  }
  return text;
}

// Keeps the first number of each pair and drops the team the pick came from: 0, 12, 2, 7 becomes
// 0, 2.
void AppendPickIndexes(QList<qint32>& out, const QList<qint32>& pairs) {
  for (int i = 0; i + 1 < pairs.size(); i += 2) out << pairs.at(i);
}
}  // namespace

// Shows the name the team had at that time. A season runs from July to June, so March 2020 belongs
// to 2019 and October 2020 to 2020. With the world in season 2020, dates from July 2020 on use the
// current name, passed as -1.
QString TeamLinkOnDate(qint32 teamIndex, const QDate& date) {
  const CTeam* team = GetTeamByIndex(teamIndex);
  if (!team) return QString();
  const int currentSeason = g_WorldState ? g_WorldState->Season : date.year();
  const bool current = date.year() > currentSeason || (date.year() == currentSeason && date.month() > 6);
  const int season = date.month() < 7 ? date.year() - 1 : date.year();
  return QStringLiteral("<a href=team#") + QString::number(team->id) + QLatin1String(kLinkStyle) +
         team->GetFullName(current ? -1 : season).toHtmlEscaped() + QStringLiteral("</a>");
}

// Expects a fresh entry: picks and the transferred player are appended, and isTransfer is only
// ever set to true, so a second call would double them. The id is left to the caller.
void CTradeHistoryEntry::FillFromOffer(const CTradeOffer& offer) {
  date = offer.date;
  teamOne = offer.teamOne;
  teamTwo = offer.teamTwo;
  moneyOne = offer.moneyOne;
  moneyTwo = offer.moneyTwo;
  if (!offer.isTrade) {
    isTransfer = true;
    // Team one is the buyer, so the player is recorded as given by side two.
    if (GetPlayerByIndex(offer.player)) playersTwo << offer.player;
  } else {
    playersOne = offer.playersOne;
    playersTwo = offer.playersTwo;
  }
  rightsOne = offer.rightsOne;
  rightsTwo = offer.rightsTwo;
  AppendPickIndexes(picksOne, offer.picksOne);
  // Picks of both draft tables end up in one list and can't be told apart afterwards.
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
  // A retired person has a new id, so `retired` must say which kind of id `p` carries.
  const QList<qint32>& one = retired ? retiredPlayersOne : playersOne;
  const QList<qint32>& two = retired ? retiredPlayersTwo : playersTwo;
  if (one.contains(p->id) || two.contains(p->id)) return true;
  if (!includeRights) return false;
  const QList<qint32>& rOne = retired ? retiredRightsOne : rightsOne;
  const QList<qint32>& rTwo = retired ? retiredRightsTwo : rightsTwo;
  return rOne.contains(p->id) || rTwo.contains(p->id);
}

// Leaves out traded rights and everyone already moved to the retired lists.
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
  // Someone on neither side is treated as coming from team two, so the line only makes sense for a
  // person who is part of this entry.
  const bool fromOne = IsOnSideOne(p);
  line.toTeam = fromOne ? teamTwo : teamOne;
  line.fromTeam = fromOne ? teamOne : teamTwo;
  return line;
}

QString CTradeHistoryEntry::GetHtmlDescription() const {
  QString text = isTransfer ? QStringLiteral("TRANSFER: ") : QStringLiteral("TRADE: ");
  // Each team gets what the other side gave, hence team one is paired with the lists of side two.
  // A transfer has only this half.
  text += TeamLinkOnDate(teamOne, date) + QStringLiteral(" get ") +
          ReceivedText(playersTwo, retiredPlayersTwo, rightsTwo, retiredRightsTwo, picksTwo);
  if (!isTransfer)
    text += QStringLiteral("  /  ") + TeamLinkOnDate(teamTwo, date) + QStringLiteral(" get ") +
            ReceivedText(playersOne, retiredPlayersOne, rightsOne, retiredRightsOne, picksOne);
  return text;
}

// Moves one occurrence and stops, looking at players before rights. The new id goes into the
// retired list of the same side and kind, so the description keeps its structure.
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

void CTradeHistoryEntry::MovePlayerToRetired(qint32 playerId, qint32 retiredIndex) {
  MoveToRetired(playerId, retiredIndex);
}

namespace {

// State shared by all scopes. It is valid only while depth is above 0, and its positions hold
// because entries are not removed or reordered during that time.
struct RetirementIndex {
  int depth = 0;
  bool built = false;
  int indexedSize = 0;                          // the entries indexed: the list's first ones
  QHash<qint32, QVector<int>> entriesByPlayer;  // list positions, ascending, each once per player
  bool verify = false;
  int misses = 0;
};

RetirementIndex& Retirements() {
  static RetirementIndex index;
  return index;
}

bool NamesActive(const CTradeHistoryEntry& entry, qint32 playerId) {
  return entry.playersOne.contains(playerId) || entry.playersTwo.contains(playerId) ||
         entry.rightsOne.contains(playerId) || entry.rightsTwo.contains(playerId);
}

// Adds the entries from `from` to the end. Positions rise during the walk, so comparing with the
// last one is enough to store an entry once even if it names a player twice.
void IndexFrom(RetirementIndex& index, int from) {
  for (int at = from; at < g_TradeHistoryList.size(); ++at) {
    const CTradeHistoryEntry* entry = g_TradeHistoryList.at(at);
    if (!entry) continue;
    for (const QList<qint32>* list : {&entry->playersOne, &entry->playersTwo, &entry->rightsOne, &entry->rightsTwo})
      for (qint32 id : *list) {
        QVector<int>& positions = index.entriesByPlayer[id];
        if (positions.isEmpty() || positions.last() != at) positions.append(at);
      }
  }
  // Null entries are counted too, since this is a list position and not a number of records.
  index.indexedSize = g_TradeHistoryList.size();
}

}  // namespace

TradeHistoryRetirementScope::TradeHistoryRetirementScope() { ++Retirements().depth; }

TradeHistoryRetirementScope::~TradeHistoryRetirementScope() {
  RetirementIndex& index = Retirements();
  // Scopes can be nested; only the outermost one drops the index, because the list may change
  // freely afterwards.
  if (--index.depth > 0) return;
  index.built = false;
  index.indexedSize = 0;
  index.entriesByPlayer.clear();
}

// Switching either way also sets the count of misses back to 0.
void SetTradeHistoryIndexVerification(bool on) {
  Retirements().verify = on;
  Retirements().misses = 0;
}

int TradeHistoryIndexMisses() { return Retirements().misses; }

void MoveTradeHistoryToRetired(qint32 playerId, qint32 retiredIndex) {
  RetirementIndex& index = Retirements();
  if (index.depth == 0) {
    // Outside a scope nothing vouches for the index, so the whole history is walked.
    for (CTradeHistoryEntry* entry : qAsConst(g_TradeHistoryList))
      if (entry) entry->MovePlayerToRetired(playerId, retiredIndex);
    return;
  }
  // Entries are only appended inside a scope; a shorter list is another history.
  if (!index.built || g_TradeHistoryList.size() < index.indexedSize) {
    // Built on first use, so a scope in which nobody retires costs nothing.
    index.entriesByPlayer.clear();
    IndexFrom(index, 0);
    index.built = true;
  } else if (index.indexedSize < g_TradeHistoryList.size()) {
    // Only the newly appended tail is read; positions indexed earlier stay valid.
    IndexFrom(index, index.indexedSize);
  }
  // An entry that does not name him now never did since the build: a move only takes ids out.
  const QVector<int> positions = index.entriesByPlayer.value(playerId);
  // Positions stay in the index after the move. A later call for the same id visits the entries
  // again, but finds the id gone and changes nothing.
  for (int at : positions)
    if (CTradeHistoryEntry* entry = g_TradeHistoryList.at(at)) entry->MovePlayerToRetired(playerId, retiredIndex);
  if (!index.verify) return;
  // Walks the history and the ascending positions side by side. With positions 2 and 5, those two
  // entries are passed over and any other entry that still names the player counts as a miss.
  int next = 0;
  for (int at = 0; at < g_TradeHistoryList.size(); ++at) {
    if (next < positions.size() && positions.at(next) == at) {
      ++next;
      continue;
    }
    const CTradeHistoryEntry* entry = g_TradeHistoryList.at(at);
    if (entry && NamesActive(*entry, playerId)) ++index.misses;
  }
}

void CTradeHistoryEntry::Write(QDataStream& out) const {
  out << id << date << teamOne << teamTwo << moneyOne << moneyTwo;
  // The order of these ten lists is the file format; Read() has to go through them in the same
  // order.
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
  // Stands at the end of the entry and is read only from versions that have it, so older files
  // still line up.
  ReadFromVersion(in, version, TradeHistoryFileVersion::kWithTransferFlag, isTransfer);
}

const RecordFileInfo RecordFiles::TradeHistory{"trade_history.dat", TradeHistoryFileVersion::kCurrent,
                                               TradeHistoryFileVersion::kWithQt5Stream, false};

bool ReadTradeHistory(const QString& folder, QString* error) {
  // Refuses before touching the file, so loaded entries are never mixed with those already there.
  if (!g_TradeHistoryList.isEmpty()) {
    if (error) *error = QStringLiteral("\"trade_history.dat\" read into a list that is not empty");
    return false;
  }
  auto readOne = [](QDataStream& in, CTradeHistoryEntry& entry, qint32 version) { entry.Read(in, version); };
  // The minimum of 64 bytes per entry leaves out the transfer flag, because entries of older
  // versions don't have it.
  return ReadRecordList(folder, RecordFiles::TradeHistory, g_TradeHistoryList, g_TradeHistoryFileVersion, readOne,
                        error, kTradeHistoryMinBytes);
}

bool WriteTradeHistory(const QString& folder, QString* error) {
  auto writeOne = [](QDataStream& out, const CTradeHistoryEntry& entry) { entry.Write(out); };
  return WriteRecordList(folder, RecordFiles::TradeHistory, g_TradeHistoryList, writeOne, error);
}
