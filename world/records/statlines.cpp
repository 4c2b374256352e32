/*
 * Adds up, stores and loads the per-game and per-season lines of skaters and goalies, and derives
 * rates from their totals. Each line type has one Transfer template that names its fields in
 * stream order; Write and Read both run it, with a writer or a reader as `io`, so the two cannot
 * drift apart. The totals sum a line's counters, take over its key and then call Recompute for the
 * derived values. Many game lines at once go through AddGameLines, which sums them in vector lanes
 * and recomputes once where that gives the same result.
 */
#include "world/records/statlines.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "world/players/playerfileversions.h"
#include "world/records/store/streamutil.h"

// Adds the field of `src` to the field of this record of the same name (16-bit fields wrap).
#define VKR_SUM_FROM(src, name) name = static_cast<decltype(name)>(name + (src).name);
// These two are handed to the field-list macros as the action for each field, so a field added to
// a list is summed wherever that list is used.
#define VKR_SUM_OTHER(name) VKR_SUM_FROM(other, name)
#define VKR_SUM_LINE(name) VKR_SUM_FROM(line, name)

namespace {
// The key is overwritten, not merged: a sum carries the key of the line added last. CopyGameKey
// differs in that it takes gameId and leaves the target's order as it was.
template <class Target, class Source>
void CopySeasonKey(Target& t, const Source& s) {
  t.season = s.season;
  t.team = s.team;
  t.league = s.league;
  t.competition = s.competition;
  t.order = s.order;
  t.tournament = s.tournament;
}

template <class Target, class Source>
void CopyGameKey(Target& t, const Source& s) {
  t.season = s.season;
  t.team = s.team;
  t.league = s.league;
  t.gameId = s.gameId;
  t.competition = s.competition;
  t.tournament = s.tournament;
}

// The lines' items in stream order, gated by the version of the enclosing player file.
template <class Io, class Line>
void TransferSeasonKey(Io& io, Line& l) {
  using namespace PlayerFileVersion;
  // The first argument is the file version that brought the field in. The order of these calls is
  // the file format, so moving one makes existing files read wrongly.
  io(kFirst, l.season);
  io(kFirst, l.team);
  io(kFirst, l.league);
  io(kFirst, l.competition);
  io(kFirst, l.order);
  io(kFirst, l.tournament);
}

template <class Io, class Line>
void TransferGameKey(Io& io, Line& l) {
  using namespace PlayerFileVersion;
  io(kFirst, l.season);
  io(kFirst, l.team);
  io(kFirst, l.league);
  io(kFirst, l.gameId);
  io(kFirst, l.competition);
  io(kFirst, l.tournament);
}

#define VKR_TRANSFER(name) io(kFirst, l.name);

template <class Io, class Line>
void TransferSkaterGameLine(Io& io, Line& l) {
  using namespace PlayerFileVersion;
  TransferGameKey(io, l);
  io(kFirst, l.gamesPlayed);
  io(kFirst, l.goals);
  io(kFirst, l.assists);
  io(kFirst, l.penaltyMinutes);
  io(kFirst, l.powerPlayGoals);
  io(kFirst, l.powerPlayAssists);
  io(kFirst, l.shortHandedGoals);
  io(kFirst, l.shortHandedAssists);
  io(kFirst, l.gameWinningGoals);
  io(kFirst, l.shootoutGoals);
  io(kFirst, l.shootoutAttempts);
  io(kFirst, l.faceoffs);
  io(kFirst, l.faceoffsWon);
  io(kFirst, l.firstGoals);
  io(kFirst, l.hits);
  io(kFirst, l.giveaways);
  io(kFirst, l.takeaways);
  io(kFirst, l.shotsBlocked);
  VKR_SKATER_SEASON_TIMES(VKR_TRANSFER)
  io(kFirst, l.fights);
  io(kFirst, l.fightsWon);
  io(kFirst, l.shots);
  io(kFirst, l.missedShots);
  io(kFirst, l.shifts);
  io(kFirst, l.plusMinus);
  io(kFirst, l.minorPenalties);
  io(kFirst, l.majorPenalties);
  io(kFirst, l.misconducts);
  io(kFirst, l.gameMisconducts);
  VKR_SKATER_ICE_COUNTERS(VKR_TRANSFER)
  io(kWithGameLineOffIceTime, l.offIceTime);
  io(kFirst, l.gameScore);
}

// Not interchangeable with the game line's order: here shortHandedGoals comes before
// powerPlayAssists, there after it, and shots stands near the end because it joined the season
// line later.
template <class Io, class Line>
void TransferSkaterSeasonLine(Io& io, Line& l) {
  using namespace PlayerFileVersion;
  TransferSeasonKey(io, l);
  io(kFirst, l.gamesPlayed);
  io(kFirst, l.goals);
  io(kFirst, l.assists);
  io(kFirst, l.penaltyMinutes);
  io(kFirst, l.powerPlayGoals);
  io(kFirst, l.shortHandedGoals);
  io(kFirst, l.powerPlayAssists);
  io(kFirst, l.shortHandedAssists);
  io(kFirst, l.gameWinningGoals);
  io(kFirst, l.shootoutGoals);
  io(kFirst, l.shootoutAttempts);
  io(kFirst, l.faceoffs);
  io(kFirst, l.faceoffsWon);
  io(kFirst, l.firstGoals);
  io(kFirst, l.hits);
  io(kFirst, l.giveaways);
  io(kFirst, l.takeaways);
  io(kFirst, l.shotsBlocked);
  VKR_SKATER_SEASON_TIMES(VKR_TRANSFER)
  io(kFirst, l.fights);
  io(kFirst, l.fightsWon);
  io(kFirst, l.plusMinus);
  io(kFirst, l.minorPenalties);
  io(kFirst, l.majorPenalties);
  io(kFirst, l.misconducts);
  io(kFirst, l.gameMisconducts);
  io(kFirst, l.storedValues);
  io(kWithSeasonLineShots, l.shots);
  io(kFirst, l.gameScoreSum);
}

// The goalie lines share their counters but the season line's games started came later.
template <class Io, class Line>
void TransferGoalieCounters(Io& io, Line& l, qint32 gamesStartedSince) {
  using namespace PlayerFileVersion;
  io(kFirst, l.gamesPlayed);
  io(gamesStartedSince, l.gamesStarted);
  io(kFirst, l.secondsPlayed);
  io(kFirst, l.wins);
  io(kFirst, l.losses);
  io(kFirst, l.overtimeLosses);
  io(kFirst, l.emptyNetGoalsAgainst);
  io(kFirst, l.shutouts);
  io(kFirst, l.goalsAgainst);
  io(kFirst, l.shotsAgainst);
  io(kFirst, l.penaltyMinutes);
  io(kFirst, l.shootoutGoalsAgainst);
  io(kFirst, l.shootoutShotsAgainst);
}

template <class Io, class Line>
void TransferGoalieGameLine(Io& io, Line& l) {
  using namespace PlayerFileVersion;
  TransferGameKey(io, l);
  TransferGoalieCounters(io, l, kFirst);
  io(kFirst, l.extraCounts);
  io(kFirst, l.gameScore);
}

template <class Io, class Line>
void TransferGoalieSeasonLine(Io& io, Line& l) {
  using namespace PlayerFileVersion;
  TransferSeasonKey(io, l);
  TransferGoalieCounters(io, l, kWithGoalieGamesStarted);
  io(kFirst, l.gameScoreSum);
}

#undef VKR_TRANSFER

// A line's values are all of a fixed size: into a record buffer they go in one run, with room
// made once for the whole line (see RecordRunIo), else through the stream.
template <class Line, class Transfer>
void WriteLineInRuns(QDataStream& out, const Line& line, const Transfer& transfer) {
  // The callers pass generic lambdas because the transfer has to compile for two kinds of `io`,
  // the run buffer and the versioned stream writer.
  WriteRecordInRuns<RecordRunIo, VersionedStreamWriter>(out, line, transfer);
}

// A rate per 60 minutes of `seconds`.
double Per60(double amount, qint32 seconds) { return amount / (seconds / 60.0) * 60.0; }
}  // namespace

// Skater game line

CSkaterGameLine& CSkaterGameLine::Add(const CSkaterGameLine& other) {
  // Unlike the season line's Add, this leaves the key fields of the record alone.
  VKR_SKATER_SEASON_COUNTERS(VKR_SUM_OTHER)
  VKR_SUM_OTHER(missedShots)
  VKR_SUM_OTHER(shifts)
  VKR_SKATER_ICE_COUNTERS(VKR_SUM_OTHER)
  VKR_SUM_OTHER(plusMinus)
  VKR_SKATER_SEASON_TIMES(VKR_SUM_OTHER)
  VKR_SUM_OTHER(offIceTime)
  VKR_SUM_OTHER(gameScore)
  return *this;
}

void CSkaterGameLine::Write(QDataStream& out) const {
  WriteLineInRuns(out, *this, [](auto& io, const CSkaterGameLine& line) { TransferSkaterGameLine(io, line); });
}

void CSkaterGameLine::Read(QDataStream& in, qint32 version) {
  // Files older than kWithGameLineOffIceTime do not hold this field; the preset keeps a reused
  // record from showing its former value.
  offIceTime = 0;
  VersionedStreamReader reader(in, version);
  TransferSkaterGameLine(reader, *this);
}

// Skater season line

CSkaterStatLine& CSkaterStatLine::Add(const CSkaterStatLine& other) {
  CopySeasonKey(*this, other);
  VKR_SKATER_SEASON_COUNTERS(VKR_SUM_OTHER)
  VKR_SUM_OTHER(plusMinus)
  VKR_SKATER_SEASON_TIMES(VKR_SUM_OTHER)
  VKR_SUM_OTHER(gameScoreSum)
  return *this;
}

// The key stays as the caller set it. The game line's missed shots, shifts, on-ice and off-ice
// counters and off-ice time are not carried over, as the season line sums none of them.
CSkaterStatLine& CSkaterStatLine::AddGameLine(const CSkaterGameLine& line) {
  VKR_SKATER_SEASON_COUNTERS(VKR_SUM_LINE)
  VKR_SUM_LINE(plusMinus)
  VKR_SKATER_SEASON_TIMES(VKR_SUM_LINE)
  gameScoreSum += line.gameScore;
  return *this;
}

void CSkaterStatLine::Write(QDataStream& out) const {
  WriteLineInRuns(out, *this, [](auto& io, const CSkaterStatLine& line) { TransferSkaterSeasonLine(io, line); });
}

void CSkaterStatLine::Read(QDataStream& in, qint32 version) {
  // Preset for files older than kWithSeasonLineShots, which hold no shots for a season line.
  shots = 0;
  VersionedStreamReader reader(in, version);
  TransferSkaterSeasonLine(reader, *this);
}

// Goalie game line

CGoalieGameLine& CGoalieGameLine::Add(const CGoalieGameLine& other) {
  VKR_GOALIE_COUNTERS(VKR_SUM_OTHER)
  VKR_SUM_OTHER(powerPlayGoalsAgainst)
  VKR_SUM_OTHER(shortHandedGoalsAgainst)
  VKR_SUM_OTHER(secondsPlayed)
  VKR_SUM_OTHER(gameScore)
  return *this;
}

void CGoalieGameLine::Write(QDataStream& out) const {
  WriteLineInRuns(out, *this, [](auto& io, const CGoalieGameLine& line) { TransferGoalieGameLine(io, line); });
}

void CGoalieGameLine::Read(QDataStream& in, qint32 version) {
  VersionedStreamReader reader(in, version);
  TransferGoalieGameLine(reader, *this);
}

// Goalie season line

CGoalieStatLine& CGoalieStatLine::Add(const CGoalieStatLine& other) {
  CopySeasonKey(*this, other);
  VKR_GOALIE_COUNTERS(VKR_SUM_OTHER)
  VKR_SUM_OTHER(secondsPlayed)
  VKR_SUM_OTHER(gameScoreSum)
  return *this;
}

CGoalieStatLine& CGoalieStatLine::AddGameLine(const CGoalieGameLine& line) {
  VKR_GOALIE_COUNTERS(VKR_SUM_LINE)
  VKR_SUM_LINE(secondsPlayed)
  gameScoreSum += line.gameScore;
  return *this;
}

void CGoalieStatLine::Write(QDataStream& out) const {
  WriteLineInRuns(out, *this, [](auto& io, const CGoalieStatLine& line) { TransferGoalieSeasonLine(io, line); });
}

void CGoalieStatLine::Read(QDataStream& in, qint32 version) {
  // Preset for files from before kWithGoalieGamesStarted; a game line needs none, as its games
  // started are there from the first version.
  gamesStarted = 0;
  VersionedStreamReader reader(in, version);
  TransferGoalieSeasonLine(reader, *this);
}

// Skater totals

CSkaterStatTotals& CSkaterStatTotals::Add(const CSkaterStatLine& line) {
  CopySeasonKey(*this, line);
  VKR_SKATER_SEASON_COUNTERS(VKR_SUM_LINE)
  VKR_SUM_LINE(plusMinus)
  VKR_SKATER_SEASON_TIMES(VKR_SUM_LINE)
  VKR_SUM_LINE(gameScoreSum)
  Recompute(true);
  return *this;
}

namespace {

// Turns a field list into its length: a list of three fields expands to 0 +1 +1 +1 = 3.
#define VKR_COUNT_FIELD(name) +1
constexpr int kSeasonCounters = 0 VKR_SKATER_SEASON_COUNTERS(VKR_COUNT_FIELD);
constexpr int kIceCounters = 0 VKR_SKATER_ICE_COUNTERS(VKR_COUNT_FIELD);
constexpr int kTimes = 0 VKR_SKATER_SEASON_TIMES(VKR_COUNT_FIELD) + 1;  // and offIceTime
#undef VKR_COUNT_FIELD

// The game line and the totals declare each counter list, and the times with offIceTime, as one
// run of fields of one type: a run is added as an array.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
template <class Record>
constexpr bool RunsAreContiguous() {
  // If the last field lies (count - 1) sizes behind the first, a run of that many fields has no
  // gap in it. Only the ends are compared, so a change of order within a run has to be made in
  // both records alike.
  return offsetof(Record, gameMisconducts) == offsetof(Record, gamesPlayed) + (kSeasonCounters - 1) * sizeof(quint16) &&
         offsetof(Record, offIceGoalsAgainst) ==
             offsetof(Record, onIceShotsFor) + (kIceCounters - 1) * sizeof(quint16) &&
         offsetof(Record, offIceTime) == offsetof(Record, evenStrengthTime) + (kTimes - 1) * sizeof(qint32);
}
// AddRun works on raw offsets, so a field declared between two fields of a run has to stop the
// build here; otherwise values would land in the wrong counters.
static_assert(RunsAreContiguous<CSkaterGameLine>() && RunsAreContiguous<CSkaterStatTotals>());
constexpr size_t kLineSeason = offsetof(CSkaterGameLine, gamesPlayed);
constexpr size_t kLineIce = offsetof(CSkaterGameLine, onIceShotsFor);
constexpr size_t kLineTimes = offsetof(CSkaterGameLine, evenStrengthTime);
constexpr size_t kTotalsSeason = offsetof(CSkaterStatTotals, gamesPlayed);
constexpr size_t kTotalsIce = offsetof(CSkaterStatTotals, onIceShotsFor);
constexpr size_t kTotalsTimes = offsetof(CSkaterStatTotals, evenStrengthTime);
constexpr size_t kTotalsMissedShots = offsetof(CSkaterStatTotals, missedShots);
constexpr size_t kTotalsShifts = offsetof(CSkaterStatTotals, shifts);
constexpr size_t kTotalsPlusMinus = offsetof(CSkaterStatTotals, plusMinus);
#pragma GCC diagnostic pop

// The run of N fields of type T at `toOffset` in `to` plus the run at `fromOffset` in `from`,
// field by field, each wrapping like a counter (or time) added on its own.
template <class T, int N, class To, class From>
void AddRun(To& to, size_t toOffset, const From& from, size_t fromOffset) {
  using Unsigned = std::make_unsigned_t<T>;
  // The runs are copied out and back with memcpy, so no field is read through a pointer of another
  // type. The sum is made in the unsigned type because signed overflow is undefined; for quint16,
  // 65535 + 2 is cut to 1.
  T sum[N];
  T add[N];
  unsigned char* target = reinterpret_cast<unsigned char*>(&to) + toOffset;
  std::memcpy(sum, target, sizeof sum);
  std::memcpy(add, reinterpret_cast<const unsigned char*>(&from) + fromOffset, sizeof add);
  for (int i = 0; i < N; ++i)
    sum[i] = static_cast<T>(static_cast<Unsigned>(static_cast<Unsigned>(sum[i]) + static_cast<Unsigned>(add[i])));
  std::memcpy(target, sum, sizeof sum);
}

}  // namespace

// Leaves the key and the derived values alone, so the caller sets the one and calls Recompute for
// the other. Missed shots, shifts and plusMinus are added singly because nothing guarantees that
// the totals declare them next to the runs.
void CSkaterStatTotals::SumGameLine(const CSkaterGameLine& line) {
  AddRun<quint16, kSeasonCounters>(*this, kTotalsSeason, line, kLineSeason);
  VKR_SUM_LINE(missedShots)
  VKR_SUM_LINE(shifts)
  AddRun<quint16, kIceCounters>(*this, kTotalsIce, line, kLineIce);
  VKR_SUM_LINE(plusMinus)
  AddRun<qint32, kTimes>(*this, kTotalsTimes, line, kLineTimes);
  gameScoreSum += line.gameScore;
}

CSkaterStatTotals& CSkaterStatTotals::AddGameLine(const CSkaterGameLine& line) {
  CopyGameKey(*this, line);
  SumGameLine(line);
  Recompute(false);
  return *this;
}

namespace {

// A game line declares its counters from gamesPlayed to plusMinus as one run of 16-bit fields:
// the season counters, missedShots and shifts, the ice counters, plusMinus.
constexpr int kLineCounters = kSeasonCounters + 2 + kIceCounters + 1;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Ties the groups together end to end, which lets GameLineSums::Add copy all counters of a line as
// one block from gamesPlayed on.
static_assert(offsetof(CSkaterGameLine, missedShots) == kLineSeason + kSeasonCounters * sizeof(quint16) &&
              offsetof(CSkaterGameLine, shifts) == offsetof(CSkaterGameLine, missedShots) + sizeof(quint16) &&
              kLineIce == offsetof(CSkaterGameLine, shifts) + sizeof(quint16) &&
              offsetof(CSkaterGameLine, plusMinus) == kLineIce + kIceCounters * sizeof(quint16));
#pragma GCC diagnostic pop

// The counters and times of a run of game lines, each wrapping like a field of the totals: a
// field's sum added to the totals once gives what the lines' adds one by one give. The counters
// are summed eight at a time, the last four apart, the times four at a time.
using CounterLanes = quint16 __attribute__((vector_size(16)));
using LastCounterLanes = quint16 __attribute__((vector_size(8)));
using TimeLanes = quint32 __attribute__((vector_size(16)));
constexpr int kCounterVectors = kLineCounters / 8;
// The split into lanes depends on these sizes: 44 counters, say, make 5 vectors of eight and 4
// left over. If another remainder or a fifth time comes up, the members, Add and WriteTo have to
// be refitted together.
static_assert(kLineCounters == 8 * kCounterVectors + 4 && kTimes == 4);

// Sums one batch of lines apart from the totals, so nothing is committed until the whole batch has
// been looked at. The lanes start at zero, so each batch needs a fresh object.
struct GameLineSums {
  CounterLanes counters[kCounterVectors] = {};
  LastCounterLanes lastCounters = {};
  TimeLanes times = {};
  TimeLanes timeBits = {};  // the times' bits or-ed: a sign bit set where a line's time is below 0

  void Add(const CSkaterGameLine& line) {
    const unsigned char* from = reinterpret_cast<const unsigned char*>(&line) + kLineSeason;
    for (int i = 0; i < kCounterVectors; ++i) {
      CounterLanes lanes;
      std::memcpy(&lanes, from + i * sizeof lanes, sizeof lanes);
      counters[i] += lanes;
    }
    LastCounterLanes last;
    std::memcpy(&last, from + kCounterVectors * sizeof(CounterLanes), sizeof last);
    // The signed plusMinus is the last of these four. Unsigned lanes give the same bits: -1 is
    // 65535, and 65535 + 3 wraps to 2.
    lastCounters += last;
    TimeLanes lineTimes;
    std::memcpy(&lineTimes, reinterpret_cast<const unsigned char*>(&line) + kLineTimes, sizeof lineTimes);
    times += lineTimes;
    // The signs are gathered apart because a sum can come out positive although one of its times
    // was negative.
    timeBits |= lineTimes;
  }

  // The sums, in a line's order: its counters, then its times.
  struct Image {
    quint16 counters[kLineCounters];
    qint32 times[kTimes];
  };
  // Puts the lanes back into plain arrays in the line's own order, so that AddRun can take the
  // image as if it were one line.
  void WriteTo(Image& image) const {
    std::memcpy(image.counters, counters, sizeof counters);
    std::memcpy(image.counters + 8 * kCounterVectors, &lastCounters, sizeof lastCounters);
    std::memcpy(image.times, &times, sizeof times);
  }
};

}  // namespace

// Gives the result of calling AddGameLine for each line in turn. With no lines the key and the
// derived values stay untouched too. Every pointer among the first `count` must be valid, as each
// is dereferenced unchecked.
CSkaterStatTotals& CSkaterStatTotals::AddGameLines(const CSkaterGameLine* const* lines, int count) {
  if (!lines || count <= 0) return *this;
  // One recompute equals one per line while no divisor drops back: a negative time or a 16-bit
  // counter that wraps takes the line-by-line adds. Other lines are summed apart in one walk and
  // the sums added once; the game scores are added in turn, as each line's add adds them.
  qint64 divisors[5] = {onIceShotsFor, onIceShotsAgainst, faceoffs, gamesPlayed, shots};
  GameLineSums sums;
  // Starts from the present sum, not from 0, because the rounding of floating-point additions
  // depends on their order.
  double scores = gameScoreSum;
  for (int i = 0; i < count; ++i) {
    const CSkaterGameLine& line = *lines[i];
    divisors[0] += line.onIceShotsFor;
    divisors[1] += line.onIceShotsAgainst;
    divisors[2] += line.faceoffs;
    divisors[3] += line.gamesPlayed;
    divisors[4] += line.shots;
    sums.Add(line);
    scores += line.gameScore;
  }
  // The even-strength and off-ice times are the first and the last of the four.
  bool monotone = !(sums.timeBits[0] & 0x80000000u) && !(sums.timeBits[kTimes - 1] & 0x80000000u);
  // 0xFFFF itself still fits a counter; one more would wrap to 0.
  for (const qint64 sum : divisors)
    if (sum > 0xFFFF) monotone = false;
  // The totals have not been written to yet, so the line-by-line adds start from the original
  // fields and count no line twice.
  if (!monotone) {
    for (int i = 0; i < count; ++i) AddGameLine(*lines[i]);
    return *this;
  }
  GameLineSums::Image image;
  sums.WriteTo(image);
  constexpr size_t kCounter = sizeof(quint16);
  constexpr size_t kImageTimes = offsetof(GameLineSums::Image, times);
  // The offsets follow the order of a game line. If the season list has 25 fields, missedShots is
  // element 25, shifts is 26, the ice counters start at 27 and plusMinus is the last element.
  AddRun<quint16, kSeasonCounters>(*this, kTotalsSeason, image, 0);
  AddRun<quint16, 1>(*this, kTotalsMissedShots, image, kSeasonCounters * kCounter);
  AddRun<quint16, 1>(*this, kTotalsShifts, image, (kSeasonCounters + 1) * kCounter);
  AddRun<quint16, kIceCounters>(*this, kTotalsIce, image, (kSeasonCounters + 2) * kCounter);
  AddRun<qint16, 1>(*this, kTotalsPlusMinus, image, (kLineCounters - 1) * kCounter);
  AddRun<qint32, kTimes>(*this, kTotalsTimes, image, kImageTimes);
  gameScoreSum = scores;
  // Only the last line's key is needed, as each single add would have overwritten the one before.
  CopyGameKey(*this, *lines[count - 1]);
  Recompute(false);
  return *this;
}

// `other` is itself a totals record with off-ice counters and an off-ice time of its own, hence
// the false for Recompute. Its rates are not added: they are derived again from the summed
// counters, since averages of different sizes cannot be added up.
CSkaterStatTotals& CSkaterStatTotals::AddSeasonLine(const CSkaterStatTotals& other) {
  CopySeasonKey(*this, other);
  VKR_SKATER_SEASON_COUNTERS(VKR_SUM_OTHER)
  VKR_SUM_OTHER(missedShots)
  VKR_SUM_OTHER(shifts)
  VKR_SKATER_ICE_COUNTERS(VKR_SUM_OTHER)
  VKR_SUM_OTHER(plusMinus)
  VKR_SKATER_SEASON_TIMES(VKR_SUM_OTHER)
  VKR_SUM_OTHER(offIceTime)
  VKR_SUM_OTHER(gameScoreSum)
  Recompute(false);
  return *this;
}

// Has to run after all sums are in. A value whose divisor is 0 is not reset but keeps what it held
// before, so the order and number of calls can matter.
void CSkaterStatTotals::Recompute(bool fromSeasonLine) {
  points = static_cast<quint16>(goals + assists);
  // The share of shots stopped plus the share scored, times 1000: 1 goal against on 20 shots and 2
  // for on 20 give (1 - 0.05 + 0.1) * 1000 = 1050.
  if (onIceShotsFor != 0 && onIceShotsAgainst != 0)
    pdo = (1.0 - static_cast<double>(onIceGoalsAgainst) / onIceShotsAgainst +
           static_cast<double>(onIceGoalsFor) / onIceShotsFor) *
          1000.0;

  // Season lines bring no off-ice time, so for them the even-strength time takes its place as the
  // divisor of the off-ice rates.
  const qint32 offTime = fromSeasonLine ? evenStrengthTime : offIceTime;
  // The Corsi sums count shots on goal, misses and blocks, the Fenwick sums leave out the blocks:
  // 30, 10 and 15 give 55 and 40.
  corsiFor = onIceShotsFor + onIceMissedFor + onIceBlockedFor;
  corsiAgainst = onIceShotsAgainst + onIceMissedAgainst + onIceBlockedAgainst;
  offIceCorsiFor = offIceShotsFor + offIceMissedFor + offIceBlockedFor;
  offIceCorsiAgainst = offIceShotsAgainst + offIceMissedAgainst + offIceBlockedAgainst;
  fenwickFor = onIceShotsFor + onIceMissedFor;
  fenwickAgainst = onIceShotsAgainst + onIceMissedAgainst;
  offIceFenwickFor = offIceShotsFor + offIceMissedFor;
  offIceFenwickAgainst = offIceShotsAgainst + offIceMissedAgainst;
  // The first two rates are differences and can be negative; the others are one side's count. 55
  // for and 45 against in 1200 seconds make a corsiOn of 10 / 20 * 60 = 30.
  if (evenStrengthTime > 0) {
    corsiOn = Per60(corsiFor - corsiAgainst, evenStrengthTime);
    fenwickOn = Per60(fenwickFor - fenwickAgainst, evenStrengthTime);
    goalsFor60 = Per60(onIceGoalsFor, evenStrengthTime);
    goalsAgainst60 = Per60(onIceGoalsAgainst, evenStrengthTime);
    shotsFor60 = Per60(onIceShotsFor, evenStrengthTime);
    shotsAgainst60 = Per60(onIceShotsAgainst, evenStrengthTime);
  }
  if (offTime > 0) {
    corsiOff = Per60(offIceCorsiFor - offIceCorsiAgainst, offTime);
    fenwickOff = Per60(offIceFenwickFor - offIceFenwickAgainst, offTime);
  }
  // Taken after both blocks so that it uses their new values; where a time is 0, that side enters
  // with the value it already had.
  corsiRelative = corsiOn - corsiOff;
  fenwickRelative = fenwickOn - fenwickOff;
  if (faceoffs != 0) faceoffPercentage = static_cast<double>(faceoffsWon) / faceoffs * 100.0;
  // In seconds per game: 36000 seconds over 30 games give 1200.
  if (gamesPlayed != 0)
    averageTimeOnIce = static_cast<double>(evenStrengthTime + powerPlayTime + shortHandedTime) / gamesPlayed;
  if (shots != 0) shootingPercentage = static_cast<double>(goals) / shots * 100.0;
}

// Goalie totals

CGoalieStatTotals& CGoalieStatTotals::Add(const CGoalieStatLine& line) {
  CopySeasonKey(*this, line);
  VKR_GOALIE_COUNTERS(VKR_SUM_LINE)
  VKR_SUM_LINE(secondsPlayed)
  VKR_SUM_LINE(gameScoreSum)
  Recompute();
  return *this;
}

CGoalieStatTotals& CGoalieStatTotals::AddGameLine(const CGoalieGameLine& line) {
  CopyGameKey(*this, line);
  VKR_GOALIE_COUNTERS(VKR_SUM_LINE)
  VKR_SUM_LINE(secondsPlayed)
  gameScoreSum += line.gameScore;
  Recompute();
  return *this;
}

// The one add here that brings in goals and assists; goalie game and season lines contribute none,
// so after those the points do not change.
CGoalieStatTotals& CGoalieStatTotals::AddSeasonLine(const CGoalieStatTotals& other) {
  CopySeasonKey(*this, other);
  VKR_GOALIE_COUNTERS(VKR_SUM_OTHER)
  VKR_SUM_OTHER(goals)
  VKR_SUM_OTHER(assists)
  VKR_SUM_OTHER(secondsPlayed)
  VKR_SUM_OTHER(gameScoreSum)
  Recompute();
  return *this;
}

void CGoalieStatTotals::Recompute() {
  // With more goals than shots the unsigned difference would wrap to a huge count, so the former
  // value is kept.
  if (shotsAgainst >= goalsAgainst) saves = static_cast<quint16>(shotsAgainst - goalsAgainst);
  // For example, 5 goals in 7200 seconds are 5 / 120 * 60 = 2.5.
  if (secondsPlayed > 0) goalsAgainstAverage = Per60(goalsAgainst, secondsPlayed);
  // Needs the saves from above. This is a fraction, not multiplied by 100 like the skaters'
  // percentages: 27 saves on 30 shots give 0.9.
  if (shotsAgainst != 0) savePercentage = static_cast<double>(saves) / shotsAgainst;
  points = static_cast<quint16>(goals + assists);
}
