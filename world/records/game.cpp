/*
 * Implements a game record: its binary form, its queries over events and tables, and its
 * attendance and revenue calculation. One template, WriteGame, fixes the order of the saved items
 * for both the plain stream writer and the record buffer writer, and CGame::Read must follow the
 * same order item by item. Dressed players are saved as ids and looked up again on reading, so the
 * player list has to be loaded before any game. CalcAttendance likewise draws on the team, league,
 * rules and arena lists and stores its results in the game.
 */
#include "world/records/game.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
// Upper bounds for counts taken from a stream, so that a damaged count cannot demand endless
// memory: 4,194,304 table values and 1,048,576 list entries.
constexpr qint32 kMaxTableValues = 1 << 22;
constexpr qint32 kMaxListEntries = 1 << 20;
constexpr double kMaxTicketPrice = 10000.0;

// The table below only marks its texts for translation; the lookup happens here at call time, so
// it follows the language then installed.
QString Tr(const char* text) { return QCoreApplication::translate("CGame", text); }

struct GameTypeText {
  quint16 type;
  const char* name;
  const char* abbreviation;
};
constexpr GameTypeText kTypeTexts[] = {
    {CGame::kRegularSeason, QT_TRANSLATE_NOOP("CGame", "Regular Season"), QT_TRANSLATE_NOOP("CGame", "RS")},
    {CGame::kPreSeason, QT_TRANSLATE_NOOP("CGame", "Pre-Season"), QT_TRANSLATE_NOOP("CGame", "PS")},
    {CGame::kPlayoffs, QT_TRANSLATE_NOOP("CGame", "Playoffs"), QT_TRANSLATE_NOOP("CGame", "PO")},
    {CGame::kAllStarGame, QT_TRANSLATE_NOOP("CGame", "All Star Game"), QT_TRANSLATE_NOOP("CGame", "AG")},
    {CGame::kRelegation, QT_TRANSLATE_NOOP("CGame", "Relegation"), QT_TRANSLATE_NOOP("CGame", "RE")},
};

// Null for a type without a row, such as 2, which the type enum leaves out; the callers turn that
// into an empty string.
const GameTypeText* FindTypeText(quint16 type) {
  for (const GameTypeText& text : kTypeTexts)
    if (text.type == type) return &text;
  return nullptr;
}

// The game's values are read through one reader of the stream (no file versions: every item is
// read while the stream is good), which takes them straight from a record buffer.
void ReadTable(VersionedStreamReader& in, CGameStatsTable& table) {
  in.List(0, table.values, 1, kMaxTableValues);
  in(0, table.entries);
}

// The writer of a game's items through the stream.
class GameWriter : public VersionedStreamWriter {
 public:
  using VersionedStreamWriter::VersionedStreamWriter;
  // A 32-bit count comes first, then the events; CGame::Read depends on that count to know where
  // the list ends.
  void Events(const QList<CGameEvent*>& events) {
    Put(static_cast<qint32>(events.size()));
    for (const CGameEvent* event : events) event->Write(m_out);
  }
  void Dressed(const QList<CPlayer*>& players) {
    Put(static_cast<qint32>(players.size()));
    for (const CPlayer* player : players) Put(player->id);
  }
};

// GameWriter's bytes, for a record buffer: the counting pass or the writing pass of a RecordRunIo.
template <bool kWrite>
class GameRunIo : public RecordRunIo<kWrite> {
  using Base = RecordRunIo<kWrite>;

 public:
  using Base::Base;
  // Must produce exactly the bytes of GameWriter::Events, since the reader cannot tell which
  // writer was used. The same holds for Dressed.
  void Events(const QList<CGameEvent*>& events) {
    this->Fixed(static_cast<qint32>(events.size()));
    this->Through([&](QDataStream& out) {
      for (const CGameEvent* event : events) event->Write(out);
    });
  }
  void Dressed(const QList<CPlayer*>& players) {
    this->Fixed(static_cast<qint32>(players.size()));
    this->Checked([&] {
      for (const CPlayer* player : players) RecordStreamFast::Write(*this->m_buffer, player->id);
    });
  }
};

template <class Io>
void WriteTable(Io& out, const CGameStatsTable& table) {
  out.List(0, table.values);
  out(0, table.entries);
}

// The game's items in stream order, as they are read.
template <class Io>
void WriteGame(Io& out, const CGame& g) {
  out(0, g.id);
  out.Ymd(0, g.date);
  out(0, g.league);
  out(0, g.tournament);
  out(0, g.played);
  out(0, g.gameValue);
  out(0, g.homeGoals);
  out(0, g.awayGoals);
  out(0, g.attendance);
  out(0, g.ticketRevenue);
  out(0, g.concessionsRevenue);
  out(0, g.luxuryBoxesRevenue);
  out(0, g.merchandisingRevenue);
  out(0, g.homeTeam);
  out(0, g.awayTeam);
  out(0, g.type);
  out(0, g.stars);
  WriteTable(out, g.statsTable1);
  WriteTable(out, g.statsTable2);
  WriteTable(out, g.statsTable3);
  WriteTable(out, g.statsTable4);
  out.List(0, g.textLines);
  out(0, g.gameIndex3);
  out.Events(g.events);
  out.Dressed(g.dressedPlayers);
  out(0, g.arena);
  out(0, g.gameIndex2);
  out(0, g.ticketPrice);
}
}  // namespace

void CGameEvent::Read(QDataStream& stream) {
  VersionedStreamReader in(stream, 0);
  // Six 16-bit values, four 32-bit ones, then the two extras: 32 bytes. The extras come last
  // although the struct declares them before the persons.
  for (quint16* v : {&kind, &value, &time, &period, &overtime, &team}) in(0, *v);
  for (qint32* v : {&person1, &person2, &person3, &person4}) in(0, *v);
  in(0, extra1);
  in(0, extra2);
}

// Every value of an event has a fixed size: into a record buffer they go in one run.
void CGameEvent::Write(QDataStream& stream) const {
  WriteRecordInRuns<RecordRunIo, VersionedStreamWriter>(stream, *this, [](auto& out, const CGameEvent& e) {
    for (quint16 v : {e.kind, e.value, e.time, e.period, e.overtime, e.team}) out(0, v);
    for (qint32 v : {e.person1, e.person2, e.person3, e.person4}) out(0, v);
    out(0, e.extra1);
    out(0, e.extra2);
  });
}

// Events are the only owned pointers; the highlights point into the same events and the players
// belong to the player list.
CGame::~CGame() { qDeleteAll(events); }

// Written as it is read: into a record buffer in runs (see RecordRunIo), else through the stream.
void CGame::Write(QDataStream& stream) const {
  WriteRecordInRuns<GameRunIo, GameWriter>(stream, *this, [](auto& io, const CGame& record) { WriteGame(io, record); });
}

// Can be called on a game that already holds data, so the lists are emptied before they are
// filled. Nothing is returned: a failure shows only in the state of the stream.
void CGame::Read(QDataStream& stream) {
  VersionedStreamReader in(stream, 0);
  in(0, id);
  date = QDate();
  in.Ymd(0, date);
  in(0, league);
  in(0, tournament);
  in(0, played);
  in(0, gameValue);
  in(0, homeGoals);
  in(0, awayGoals);
  in(0, attendance);
  in(0, ticketRevenue);
  in(0, concessionsRevenue);
  in(0, luxuryBoxesRevenue);
  in(0, merchandisingRevenue);
  in(0, homeTeam);
  in(0, awayTeam);
  in(0, type);
  in(0, stars);
  ReadTable(in, statsTable1);
  ReadTable(in, statsTable2);
  ReadTable(in, statsTable3);
  ReadTable(in, statsTable4);
  ReadCountedList(stream, textLines, kMaxListEntries);
  in(0, gameIndex3);
  // The highlights point at events, so they are dropped before those are deleted. The clear after
  // qDeleteAll is needed as well, because that call leaves the dead pointers in the list.
  highlights.clear();
  qDeleteAll(events);
  events.clear();
  const qint32 eventCount = ReadCount(stream, kMaxListEntries);
  events.reserve(eventCount);
  // Stops at the first failure instead of creating events up to the claimed count. An event cut
  // short is still appended, so it is freed with the others.
  for (qint32 i = 0; i < eventCount && in.Ok(); ++i) {
    auto* event = new CGameEvent();
    event->Read(stream);
    events.append(event);
  }
  dressedPlayers.clear();
  const qint32 playerCount = ReadCount(stream, kMaxListEntries);
  for (qint32 i = 0; i < playerCount && in.Ok(); ++i) {
    qint32 playerId = kNoIndex;
    in(0, playerId);
    // An id that names no player is skipped, so the list may end up shorter than the stored count
    // while the stream position stays right.
    if (CPlayer* player = GetPlayerByIndex(playerId)) dressedPlayers.append(player);
  }
  in(0, arena);
  in(0, gameIndex2);
  in(0, ticketPrice);
}

QString CGame::GetTypeName() const {
  const GameTypeText* text = FindTypeText(type);
  return text ? Tr(text->name) : QString();
}

QString CGame::GetTypeAbbreviation() const {
  const GameTypeText* text = FindTypeText(type);
  return text ? Tr(text->abbreviation) : QString();
}

// Each event has its own allocation, so the returned pointer survives later additions. It dies
// with the game or at the next Read.
CGameEvent* CGame::AddEvent(const CGameEvent& event) {
  auto* copy = new CGameEvent(event);
  events.append(copy);
  return copy;
}

// The two team lists number their teams separately, so index 0 means a different team in an
// all-star game.
CTeam* CGame::GetSideTeam(bool home) const {
  const int index = home ? homeTeam : awayTeam;
  return type == kAllStarGame ? GetAllStarTeamByIndex(index) : GetTeamByIndex(index);
}

int CGame::CountShotsOnGoal(bool home) const {
  const quint16 team = home ? homeTeam : awayTeam;
  return static_cast<int>(std::count_if(events.begin(), events.end(), [team](const CGameEvent* e) {
    return (e->kind == 1 || e->kind == 2) && e->team == team;
  }));
}

int CGameStatsTable::Rows(int width) const {
  // The stored entry count may claim more entries than the table holds.
  return width > 0 ? std::min<int>(entries, values.size() / width) : 0;
}

qint32 CGameStatsTable::Value(int row, int column, int width) const {
  if (row < 0 || row >= Rows(width) || column < 0 || column >= width) return 0;
  // Rows lie one after another: row 2, column 3 at width 27 is value 2 * 27 + 3 = 57.
  return values.at(row * width + column);
}

int CGame::CountPeriodEntries(bool flag) const {
  const qint32 side = flag ? 0 : 1;
  const int entries = statsTable3.Rows(kPeriodEntryWidth);
  int n = 0;
  for (int i = 0; i < entries; ++i)
    if (statsTable3.values.at(i * kPeriodEntryWidth) == side) ++n;
  return n;
}

double ClampTicketPrice(double price) {
  if (!(price > 0.0)) return 0.0;  // also a value that is not a number
  return std::min(price, kMaxTicketPrice);
}

// The ticket price is left as it was, since only the crowd and its income are cleared.
void CGame::ClearAttendance() {
  attendance = 0;
  ticketRevenue = concessionsRevenue = luxuryBoxesRevenue = merchandisingRevenue = 0;
}

// Builds a demand figure step by step, then cuts it to the arena's capacity and derives the
// revenues from the result. A missing league, rules record or away team only removes its own part
// of the sum.
void CGame::CalcAttendance() {
  const CTeam* home = GetTeamByIndex(homeTeam);
  const CTeam* away = GetTeamByIndex(awayTeam);
  const CLeague* homeLeague = home ? GetLeagueByIndex(home->league) : nullptr;
  const CLeagueRules* rules = homeLeague ? GetRulesByIndex(homeLeague->rulesIndex) : nullptr;

  // Without an arena, or a home team, nobody attends and nothing is earned.
  const CArena* venue = nullptr;
  // The game's own arena wins, then the home team's, and finally the first arena in the list for a
  // team that has none.
  if (arena != kNoIndex) {
    venue = GetArenaByIndex(arena);
  } else if (home && home->arena != kNoIndex) {
    venue = GetArenaByIndex(home->arena);
  } else if (home) {
    venue = GetArenaByIndex(0);
    if (g_trace_mode)
      TraceLog(QStringLiteral("%1 (%2) -> Arena Missing! ")
                   .arg(home->name, homeLeague ? homeLeague->abbreviation : QString()));
  }
  // A capacity of zero also ends here, which keeps the division by capacity in the luxury box
  // revenue valid.
  if (!home || !venue || venue->capacity <= 0) {
    ClearAttendance();
    return;
  }
  const qint32 capacity = venue->capacity;

  attendance = 0;
  // A market of 0 starts at about 29% of capacity and a market of 6 at twice the capacity; the
  // excess is cut only at the end.
  double a = ((home->market + 1) / 3.5) * capacity;
  ticketPrice = ClampTicketPrice(home->ticketPrice);
  const double priceLevel = homeLeague ? homeLeague->averageTicketPrice : 0.0;
  a += 30.0 * (((home->fans + 1) / 4) * priceLevel - ticketPrice);

  const double base = home->averageAttendance;
  // Keeps demand within a third of the team's average: with 10,000 it stays between 6,700 and
  // 13,300. An average of 0 forces it to 0 at this point.
  if (0.67 * base > a)
    a = 0.67 * base;
  else if (1.33 * base < a)
    a = 1.33 * base;

  // The weekday is that of the world's current date, not of the game's date field.
  switch (WorldDate().dayOfWeek()) {
    case Qt::Friday:
    case Qt::Saturday:
      a *= 1.033;
      break;
    case Qt::Sunday:
      a *= 0.99;
      break;
    default:
      a *= 0.972;
      break;
  }

  // Last season's form carries over into this season's crowds.
  quint16 last[7] = {}, now[7] = {};
  const int games = rules ? rules->regularSeasonGames : 0;
  // The test for games comes first because that count is a divisor below.
  if (games > 0 && home->GetSeasonResults(WorldDate().year() - 1, last)) {
    home->GetSeasonResults(-1, now);
    int total = 0, played = 0;
    for (int i = 0; i < 7; ++i) {
      total += last[i];
      played += now[i];
    }
    if (total > 0) {
      const double won = last[0] + last[3] + last[5];
      // Wins are projected to the season's end with last season's win rate, scaled to 82 games and
      // compared with 41; each win above or below is worth 60 spectators. Before any game of an
      // 82-game season, 50 wins out of 82 last year give 60 * (50 - 41) = 540 more.
      a += 60.0 * (82.0 * (now[0] + (won / total) * (total - played)) / games - 41.0);
      if (a < 0) a = 0;
    }
  }

  // The visitors fill a share of the seats still empty. The lower limit of 0 matters when demand
  // already exceeds capacity, as the visitors would otherwise reduce it.
  if (away) a += std::max(capacity - a, 0.0) * ((away->fans + away->market) / 10);
  a += 1.0 + RandUnit() * (capacity / 10);
  if (type == kPlayoffs)
    a *= 1.25;
  else if (type == kPreSeason)
    a *= 0.75;

  // The cut follows all factors, so even the playoff bonus cannot push the crowd above capacity.
  attendance = static_cast<qint32>(std::min(a, static_cast<double>(capacity)));
  const double tickets = static_cast<double>(attendance) * ticketPrice;
  // The product is formed and limited as a double, because converting a value too large for 32
  // bits would be undefined.
  ticketRevenue = static_cast<qint32>(std::min(tickets, static_cast<double>(std::numeric_limits<qint32>::max())));
  concessionsRevenue = static_cast<qint32>(4.0 * attendance + RandUnit() * 1500.0);
  merchandisingRevenue = static_cast<qint32>(1.6 * attendance + RandUnit() * 900.0);
  luxuryBoxesRevenue = 0;
  if (venue->luxuryBoxes > 0) {
    const qint64 perBox =
        static_cast<qint64>(100.0 * RandUnit()) + static_cast<qint64>(1000.0 * venue->GetQualityFactor());
    // The product is 64 bits wide and the division comes last, since attendance / capacity alone
    // would be 0 for any crowd short of full. With 1000 per box, 50 boxes and 9,000 of 18,000
    // seats taken, this gives 25,000.
    luxuryBoxesRevenue = static_cast<qint32>(perBox * venue->luxuryBoxes * attendance / capacity);
  }
}
