/*
 * Estimates the heap bytes of each kind of world record by walking the global lists, and measures
 * a saved game folder on disk. TakeMemoryFigures reads the process totals first, then passes the
 * records through small size helpers whose results add up in rows that Parts finds by name. For
 * players it also runs the record writers against a device that only counts, which gives file
 * sizes without writing a file. The sums are built from container sizes and fixed header sizes, so
 * they need not add up to the heap total. TakeFolderParts and CountMessageTexts look only at the
 * disk and share nothing with the memory figures.
 */
#include "bench/seasons/keptrecords.h"

#include <malloc.h>

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <algorithm>

#include "world/gm/tradehistory.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/statlines.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {
constexpr qint64 kChunkOverhead = 8;  // glibc's chunk header
constexpr qint64 kArrayHeader = 24;   // Qt's array data header

// A heap block: its usable size and the allocator's header.
qint64 Block(const void* p) { return p ? qint64(malloc_usable_size(const_cast<void*>(p))) + kChunkOverhead : 0; }

// An owned record and its pointer slot in the list that holds it.
qint64 Owned(const void* p) { return p ? Block(p) + qint64(sizeof(void*)) : 0; }

// The separate array of a Qt container, as it is allocated (a shared empty one is none).
qint64 ArrayBytes(qint64 capacity, qint64 itemSize) {
  // Ten 8-byte items come to 80 + 24 + 8 = 112 bytes.
  return capacity > 0 ? capacity * itemSize + kArrayHeader + kChunkOverhead : 0;
}
// QString holds UTF-16 units, two bytes each, and the extra one is the terminating null: a
// capacity of 10 gives 22 + 32 = 54 bytes.
qint64 TextBytes(const QString& s) { return s.isEmpty() ? 0 : ArrayBytes(s.capacity() + 1, 2); }
template <class T>
qint64 VectorBytes(const QVector<T>& v) {
  return ArrayBytes(v.capacity(), sizeof(T));
}
// Counts one pointer-sized slot per item. It goes by the length because Qt 5's QList does not tell
// its capacity, so spare room is left out.
template <class T>
qint64 ListBytes(const QList<T>& list) {
  return ArrayBytes(list.size(), sizeof(void*));
}

// ListBytes already covers the slots, so the records are added with Block; Owned would count each
// slot twice. A null entry adds only its slot.
template <class T>
qint64 OwnedList(const QList<T*>& list) {
  qint64 bytes = ListBytes(list);
  for (const T* p : list) bytes += Block(p);
  return bytes;
}

// Counts the bytes a record writer writes.
class CountingDevice : public QIODevice {
 public:
  // The device has to be open before a stream uses it, since QIODevice refuses writes while
  // closed.
  CountingDevice() { open(QIODevice::WriteOnly); }
  qint64 written = 0;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  // Reporting the full length as written keeps the stream in its good state, so the writer runs
  // through to its end.
  qint64 writeData(const char*, qint64 len) override {
    written += len;
    return len;
  }
};

// The bytes of a record as its writer puts it into a record file.
template <class T>
qint64 StreamBytes(const T& record) {
  CountingDevice device;
  QDataStream out(&device);
  // The stream version decides how Qt types are encoded, and so their length; it must be set
  // before Write for the count to match the file.
  out.setVersion(kStreamVersionCurrent);
  record.Write(out);
  return device.written;
}

template <class T>
qint64 StreamBytesOfAll(const QList<T*>& list) {
  qint64 bytes = 0;
  for (const T* p : list)
    if (p) bytes += StreamBytes(*p);
  return bytes;
}

// The rows of the figures, in the order in which their names are first asked for. Callers hold
// several returned references while further rows are appended. That relies on Qt 5's QList keeping
// items larger than a pointer in heap nodes of their own; a container that moves its items would
// leave those references dangling.
struct Parts {
  QList<MemoryPart> list;
  MemoryPart& operator()(const char* name, bool kept) {
    // A row that exists is returned as it is, so `kept` counts only in the call that creates it.
    for (MemoryPart& p : list)
      if (p.name == QLatin1String(name)) return p;
    list.append(MemoryPart{QString::fromLatin1(name), kept, 0, 0});
    return list.last();
  }
};

// The player's own record and parts besides his statistics lines and transactions.
qint64 PlayerRecordBytes(const CPlayer& p) {
  qint64 bytes = Owned(&p) + ListBytes(p.moodEvents) + ListBytes(p.waiverClaims) + ListBytes(p.leagueDemands) +
                 ListBytes(p.pairList) + VectorBytes(p.positionRatings) + ListBytes(p.draftRecords) +
                 ListBytes(p.rights);
  return bytes;
}

// Adds one player to rows shared by all players. Only the record itself, the room of the contract
// list and the game lines have separate rows for retired players; reports, injuries, contracts,
// season lines and transactions are summed over both lists.
void AddPlayer(Parts& parts, const CPlayer& p, bool retired) {
  MemoryPart& record = retired     ? parts("retired player records", true)
                       : p.removed ? parts("placeholder player records", false)
                                   : parts("active player records", false);
  ++record.count;
  record.bytes += PlayerRecordBytes(p);
  // The record's own bytes in the file are what is left of it besides the parts below.
  qint64 partsInFile = 0;
  // Every part goes through here so that partsInFile ends up as the sum of all file bytes credited
  // to other rows.
  auto add = [&](MemoryPart& part, qint64 count, qint64 bytes, qint64 fileBytes) {
    part.count += count;
    part.bytes += bytes;
    part.fileBytes += fileBytes;
    partsInFile += fileBytes;
  };
  add(parts("scouting reports", false), p.scoutingReports.size(), OwnedList(p.scoutingReports),
      StreamBytesOfAll(p.scoutingReports));
  add(parts("injury history", true), p.injuryHistoryCount, VectorBytes(p.injuryHistory),
      qint64(p.injuryHistory.size()) * qint64(sizeof(qint32)));
  // Ended contracts stay in the list; a list keeps the room of its longest length.
  MemoryPart& ended = parts("ended contracts", true);
  MemoryPart& contracts = parts("current and next contracts and offers", false);
  MemoryPart& room =
      retired ? parts("room of retired players' contract lists", false) : parts("room of the contract lists", false);
  // The vector's array is split between rows: each contract takes its own size, and `room` gets
  // the rest. With capacity 8 and 5 contracts, that rest is the space of 3 contracts plus the 32
  // bytes of headers. It has no file bytes, as spare room is not written.
  for (const CContract& c : p.contracts)
    add(c.status == CContract::kEnded ? ended : contracts, 1, qint64(sizeof(CContract)) + ListBytes(c.noTradeTeams),
        StreamBytes(c));
  if (p.contracts.capacity() > 0)
    add(room, 1, VectorBytes(p.contracts) - qint64(p.contracts.size()) * qint64(sizeof(CContract)), 0);
  // The season turn empties the active players' game lines; a retired player keeps his.
  add(retired ? parts("game lines of retired players", true) : parts("game lines of this season", false),
      p.skaterGameLines.size() + p.goalieGameLines.size(), OwnedList(p.skaterGameLines) + OwnedList(p.goalieGameLines),
      StreamBytesOfAll(p.skaterGameLines) + StreamBytesOfAll(p.goalieGameLines));
  add(parts("season lines", true), p.skaterSeasonLines.size() + p.goalieSeasonLines.size(),
      OwnedList(p.skaterSeasonLines) + OwnedList(p.goalieSeasonLines),
      StreamBytesOfAll(p.skaterSeasonLines) + StreamBytesOfAll(p.goalieSeasonLines));
  add(parts("transaction history", true), p.transactionHistory.size(), OwnedList(p.transactionHistory),
      StreamBytesOfAll(p.transactionHistory));
  // This must follow all the add calls. If the player streams to 5000 bytes and his parts to 4200,
  // the record row gets 800. A part added above that the player's Write does not put out would
  // make this figure too small.
  record.fileBytes += StreamBytes(p) - partsInFile;
}

// Adds to what the row already holds, so it can be called once per league and tournament. The
// list's slots are counted up front, hence Block and not Owned for each game.
void AddGames(MemoryPart& part, const QList<CGame*>& games) {
  part.bytes += ListBytes(games);
  for (const CGame* g : games) {
    if (!g) continue;
    ++part.count;
    part.bytes += Block(g) + ListBytes(g->dressedPlayers) + ListBytes(g->highlights) + ListBytes(g->textLines);
    for (const QString& line : g->textLines) part.bytes += TextBytes(line);
    for (const CGameStatsTable* t : {&g->statsTable1, &g->statsTable2, &g->statsTable3, &g->statsTable4})
      part.bytes += VectorBytes(t->values);
    part.bytes += OwnedList(g->events);
  }
}

double CurrentRssMB() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  if (fields.size() < 2) return 0;
  // The second field of statm is the resident size in pages, taken here as 4096 bytes each: 25600
  // pages make 100 MB.
  return fields.at(1).toLongLong() * 4096.0 / (1024.0 * 1024.0);
}
}  // namespace

double HeapInUseMB() {
  // uordblks covers the chunks in use in the arenas and hblkhd the large blocks mapped on their
  // own, so both are needed. The fields of mallinfo2 are size_t, where the older mallinfo has int
  // fields that wrap on large heaps.
  const struct mallinfo2 info = mallinfo2();
  return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

MemoryFigures TakeMemoryFigures() {
  MemoryFigures figures;
  // Both totals are read before the rows are built, so the memory of the rows is not in them.
  figures.heapMB = HeapInUseMB();
  figures.rssMB = CurrentRssMB();
  Parts parts;
  if (g_Database) {
    MemoryPart& news = parts("news records", true);
    MemoryPart& texts = parts("news texts held in memory", false);
    news.bytes += ListBytes(g_Database->news);
    for (CMessage* m : qAsConst(g_Database->news)) {
      if (!m) continue;
      ++news.count;
      news.bytes += Block(m);
      // A message without its text in memory counts as a news record only, and its subject and
      // body are not asked for.
      if (!m->HasText()) continue;
      ++texts.count;
      texts.bytes +=
          2 * kChunkOverhead + 2 * qint64(sizeof(QString)) + TextBytes(m->GetSubject()) + TextBytes(m->GetBody());
    }
    MemoryPart& inbox = parts("inbox entries", true);
    inbox.count = g_Database->inbox.size();
    inbox.bytes = OwnedList(g_Database->inbox);
  }
  for (const CPlayer* p : qAsConst(g_PlayerList))
    if (p) AddPlayer(parts, *p, false);
  for (const CPlayer* p : qAsConst(g_RetiredPlayerList))
    if (p) AddPlayer(parts, *p, true);
  // From here on each row is created before its loop, so it appears with zeros when there are no
  // such records. The news and inbox rows appear only with an open database, and the player rows
  // only once a player needs them.
  MemoryPart& staff = parts("staff records", false);
  MemoryPart& staffLines = parts("staff season records", true);
  for (const CPersonal* s : qAsConst(g_PersonalList)) {
    if (!s) continue;
    ++staff.count;
    staff.bytes += Owned(s) + ListBytes(s->jobHistory) + ListBytes(s->assignmentValues) + ListBytes(s->shortList);
    staffLines.count += s->seasonRecords.size();
    staffLines.bytes += OwnedList(s->seasonRecords);
  }
  MemoryPart& trades = parts("trade history", true);
  for (const CTradeHistoryEntry* t : qAsConst(g_TradeHistoryList)) {
    if (!t) continue;
    ++trades.count;
    trades.bytes += Owned(t) + ListBytes(t->playersOne) + ListBytes(t->playersTwo) + ListBytes(t->retiredPlayersOne) +
                    ListBytes(t->retiredPlayersTwo) + ListBytes(t->rightsOne);
  }
  MemoryPart& teamHistory = parts("team history entries", true);
  for (const CTeam* t : qAsConst(g_TeamList)) {
    if (!t) continue;
    for (const CTeamHistoryEntry* h : t->history) {
      if (!h) continue;
      ++teamHistory.count;
      teamHistory.bytes += Owned(h) + TextBytes(h->seasonName) + TextBytes(h->seasonNickname) +
                           TextBytes(h->seasonAbbreviation) + ListBytes(h->entryList);
    }
  }
  MemoryPart& awards = parts("award winners", true);
  MemoryPart& games = parts("this season's games (schedules, tournaments)", false);
  for (const CLeague* l : qAsConst(g_LeagueList)) {
    if (!l) continue;
    for (const CAward* a : l->awards) {
      if (!a) continue;
      // Four list entries count as one winner: 12 entries give 3, and a remainder is dropped.
      awards.count += a->winners.size() / 4;
      awards.bytes += Owned(a) + ListBytes(a->winners);
    }
    AddGames(games, l->schedule);
  }
  for (const CTournament* t : qAsConst(g_TournamentList))
    if (t) AddGames(games, t->games);
  MemoryPart& events = parts("league events", true);
  events.count = g_LeagueEventList.size();
  events.bytes = OwnedList(g_LeagueEventList);
  // Copied last, because the references above write into parts.list.
  figures.parts = parts.list;
  return figures;
}

QList<FolderPart> TakeFolderParts(const QString& path) {
  QHash<QString, FolderPart> byName;
  const QDir root(path);
  // Hidden files count too, while symbolic links are left out, so a linked file's size is not
  // added.
  QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QString relative = root.relativeFilePath(it.filePath());
    // "messages/message7.txt" falls under "messages/" and "players.dat" under its own name. The
    // kept slash marks a folder's row.
    const int slash = relative.indexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? relative : relative.left(slash + 1);
    FolderPart& part = byName[name];
    part.name = name;
    ++part.files;
    part.bytes += it.fileInfo().size();
  }
  QList<FolderPart> parts = byName.values();
  // Equal sizes are ordered by name, since QHash returns its values in no fixed order and the list
  // should come out the same each time.
  std::sort(parts.begin(), parts.end(), [](const FolderPart& a, const FolderPart& b) {
    return a.bytes != b.bytes ? a.bytes > b.bytes : a.name < b.name;
  });
  return parts;
}

MessageTexts CountMessageTexts(const QString& gameFolder) {
  MessageTexts texts;
  // The version precedes the count in the store and has to be read to reach it. If the store
  // cannot be opened both stay 0: every text file then counts as without a message, and none as
  // missing.
  qint32 version = 0, storeSize = 0;
  QFile store(QDir(gameFolder).filePath(QStringLiteral("messages.dat")));
  if (store.open(QIODevice::ReadOnly)) {
    QDataStream in(&store);
    in >> version >> storeSize;
  }
  // One flag per message, with id 1 at index 0. The qMax keeps a negative count from becoming a
  // vector size.
  QVector<bool> present(qMax(storeSize, 0), false);
  const QDir folder(QDir(gameFolder).filePath(QStringLiteral("messages")));
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
    bool ok = false;
    // The prefix has 7 characters and prefix and ending together 11: "message12.txt" has 13, so 2
    // are taken from position 7, giving 12. With nothing or no number between them, toInt clears
    // `ok` and the file counts as without a message, as does any file with another name.
    const int id = name.startsWith(QLatin1String("message")) && name.endsWith(QLatin1String(".txt"))
                       ? name.mid(7, name.size() - 11).toInt(&ok)
                       : 0;
    if (ok && id >= 1 && id <= storeSize)
      present[id - 1] = true;
    else
      ++texts.withoutMessage;
  }
  // With a count of 5 and files for ids 1, 2 and 7, ids 3 to 5 are missing and file 7 is without a
  // message.
  texts.missing = int(std::count(present.cbegin(), present.cend(), false));
  return texts;
}
