#pragma once
#include <QDataStream>

#include "world/records/store/fwd.h"

// Statistics lines of players: one game, one season line (one team and competition), and
// totals of any number of lines with derived values. Counters are 16-bit and wrap; times are
// seconds. Every line starts all zero.

// Counter lists, in field order, shared by the line kinds that carry them.
// clang-format off
#define VKR_SKATER_SEASON_COUNTERS(X)                                                                            \
  X(gamesPlayed) X(goals) X(assists) X(penaltyMinutes) X(powerPlayGoals) X(powerPlayAssists) X(shortHandedGoals) \
  X(shortHandedAssists) X(gameWinningGoals) X(shootoutGoals) X(shootoutAttempts) X(faceoffs) X(faceoffsWon)      \
  X(firstGoals) X(hits) X(giveaways) X(takeaways) X(shotsBlocked) X(fights) X(fightsWon) X(shots)                \
  X(minorPenalties) X(majorPenalties) X(misconducts) X(gameMisconducts)
#define VKR_SKATER_ICE_COUNTERS(X)                                                                     \
  X(onIceShotsFor) X(onIceShotsAgainst) X(onIceMissedFor) X(onIceMissedAgainst) X(onIceBlockedFor)     \
  X(onIceBlockedAgainst) X(onIceGoalsFor) X(onIceGoalsAgainst) X(offIceShotsFor) X(offIceShotsAgainst) \
  X(offIceMissedFor) X(offIceMissedAgainst) X(offIceBlockedFor) X(offIceBlockedAgainst) X(offIceGoalsFor) \
  X(offIceGoalsAgainst)
#define VKR_SKATER_SEASON_TIMES(X) X(evenStrengthTime) X(powerPlayTime) X(shortHandedTime)
// The values CSkaterStatTotals derives from its counters.
#define VKR_SKATER_DERIVED_VALUES(X)                                                                           \
  X(pdo) X(corsiOn) X(corsiFor) X(corsiAgainst) X(offIceCorsiFor) X(offIceCorsiAgainst) X(corsiOff) X(corsiRelative) \
  X(fenwickOn) X(fenwickFor) X(fenwickAgainst) X(offIceFenwickFor) X(offIceFenwickAgainst) X(fenwickOff)      \
  X(fenwickRelative) X(goalsFor60) X(goalsAgainst60) X(shotsFor60) X(shotsAgainst60) X(faceoffPercentage)     \
  X(shootingPercentage) X(averageTimeOnIce) X(gameScoreSum)
#define VKR_GOALIE_COUNTERS(X)                                                                           \
  X(gamesPlayed) X(gamesStarted) X(wins) X(losses) X(overtimeLosses) X(emptyNetGoalsAgainst) X(shutouts) \
  X(goalsAgainst) X(shotsAgainst) X(penaltyMinutes) X(shootoutGoalsAgainst) X(shootoutShotsAgainst)
// clang-format on

#define VKR_DECLARE_U16(name) quint16 name = 0;
#define VKR_DECLARE_I32(name) qint32 name = 0;

// Keys of the lines: never summed, copied by the adds as each add says.
struct CGameLineKey {
  quint16 season = 0;
  quint16 team = 0;
  quint16 league = 0;  // 0 on a game of a type without a competition key
  quint16 gameId = 0;
  quint16 competition = 0;
  qint32 tournament = 0;
};

struct CSeasonLineKey {
  quint16 season = 0;
  quint16 team = 0;
  quint16 league = 0;       // kNoNation on playoff and relegation lines
  quint16 competition = 0;  // 1 regular season, 4 pre-season, 5 playoffs, 8 relegation
  quint16 order = 0;        // sequence among the lines of one season, league and competition
  qint32 tournament = 0;    // tournament index of a playoff or relegation line
};

// The key of the last line added.
struct CTotalsKey {
  quint16 season = 0;
  quint16 team = 0;
  quint16 league = 0;
  quint16 gameId = 0;
  quint16 competition = 0;
  quint16 order = 0;
  qint32 tournament = 0;
};

// One game of one skater; also the match engine's per-event delta.
class CSkaterGameLine : public CGameLineKey {
 public:
  // Sums every field but the key.
  CSkaterGameLine& Add(const CSkaterGameLine& other);
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  VKR_SKATER_SEASON_COUNTERS(VKR_DECLARE_U16)
  quint16 missedShots = 0;
  quint16 shifts = 0;
  VKR_SKATER_ICE_COUNTERS(VKR_DECLARE_U16)
  qint16 plusMinus = 0;
  VKR_SKATER_SEASON_TIMES(VKR_DECLARE_I32)
  qint32 offIceTime = 0;
  double gameScore = 0.0;
};

// Every field of the line, the key included, back to 0.
inline void ClearSkaterGameLine(CSkaterGameLine& line) { line = CSkaterGameLine(); }

// One season line of one skater for one team and competition.
class CSkaterStatLine : public CSeasonLineKey {
 public:
  // Copies the key and sums every counter.
  CSkaterStatLine& Add(const CSkaterStatLine& other);
  // Sums a game line's counters that a season line keeps; the key stays.
  CSkaterStatLine& AddGameLine(const CSkaterGameLine& line);
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  VKR_SKATER_SEASON_COUNTERS(VKR_DECLARE_U16)
  qint16 plusMinus = 0;
  double storedValues[3] = {0.0, 0.0, 0.0};
  VKR_SKATER_SEASON_TIMES(VKR_DECLARE_I32)
  double gameScoreSum = 0.0;
};

// One game of one goalie; also the match engine's per-event delta.
class CGoalieGameLine : public CGameLineKey {
 public:
  // Sums every field but the key and extraCounts.
  CGoalieGameLine& Add(const CGoalieGameLine& other);
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  VKR_GOALIE_COUNTERS(VKR_DECLARE_U16)
  quint16 powerPlayGoalsAgainst = 0;    // conceded short-handed; not stored
  quint16 shortHandedGoalsAgainst = 0;  // conceded on the power play; not stored
  qint32 secondsPlayed = 0;
  quint16 extraCounts[2] = {0, 0};
  double gameScore = 0.0;
};

// One season line of one goalie for one team and competition.
class CGoalieStatLine : public CSeasonLineKey {
 public:
  CGoalieStatLine& Add(const CGoalieStatLine& other);
  CGoalieStatLine& AddGameLine(const CGoalieGameLine& line);
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  VKR_GOALIE_COUNTERS(VKR_DECLARE_U16)
  qint32 secondsPlayed = 0;
  double gameScoreSum = 0.0;
};

// A skater's sum of lines with the derived values. Each add copies the key of the line added
// and recomputes; a derived value whose divisor is zero keeps its previous value.
class CSkaterStatTotals : public CTotalsKey {
 public:
  CSkaterStatTotals& Add(const CSkaterStatLine& line);
  CSkaterStatTotals& AddGameLine(const CSkaterGameLine& line);
  // AddGameLine of each line in turn, the derived values recomputed once at the end: the same
  // result, since each divisor only grows while the lines are added (lines with a negative time,
  // or counters that would wrap, are added one by one).
  CSkaterStatTotals& AddGameLines(const CSkaterGameLine* const* lines, int count);
  // Adds another totals record; its key is copied except gameId.
  CSkaterStatTotals& AddSeasonLine(const CSkaterStatTotals& other);
  void Clear() { *this = CSkaterStatTotals(); }

  VKR_SKATER_SEASON_COUNTERS(VKR_DECLARE_U16)
  VKR_SKATER_ICE_COUNTERS(VKR_DECLARE_U16)
  qint16 plusMinus = 0;
  VKR_SKATER_SEASON_TIMES(VKR_DECLARE_I32)
  qint32 offIceTime = 0;
  double pdo = 0.0;
  double corsiOn = 0.0;
  double corsiFor = 0.0;
  double corsiAgainst = 0.0;
  double offIceCorsiFor = 0.0;
  double offIceCorsiAgainst = 0.0;
  double corsiOff = 0.0;
  double corsiRelative = 0.0;
  double fenwickOn = 0.0;
  double fenwickFor = 0.0;
  double fenwickAgainst = 0.0;
  double offIceFenwickFor = 0.0;
  double offIceFenwickAgainst = 0.0;
  double fenwickOff = 0.0;
  double fenwickRelative = 0.0;
  double goalsFor60 = 0.0;
  double goalsAgainst60 = 0.0;
  double shotsFor60 = 0.0;
  double shotsAgainst60 = 0.0;
  quint16 points = 0;
  quint16 missedShots = 0;
  quint16 shifts = 0;
  double faceoffPercentage = 0.0;
  double shootingPercentage = 0.0;
  double averageTimeOnIce = 0.0;  // seconds per game
  double gameScoreSum = 0.0;

 private:
  // Adds the line's counters and times, without its key or a recompute.
  void SumGameLine(const CSkaterGameLine& line);
  // Season lines carry no off-ice time: the off-ice rates then use the even-strength time.
  void Recompute(bool fromSeasonLine);
};

// A goalie's sum of lines with goals-against average and save percentage.
class CGoalieStatTotals : public CTotalsKey {
 public:
  CGoalieStatTotals& Add(const CGoalieStatLine& line);
  CGoalieStatTotals& AddGameLine(const CGoalieGameLine& line);
  CGoalieStatTotals& AddSeasonLine(const CGoalieStatTotals& other);
  void Clear() { *this = CGoalieStatTotals(); }

  VKR_GOALIE_COUNTERS(VKR_DECLARE_U16)
  quint16 goals = 0;
  quint16 assists = 0;
  qint32 secondsPlayed = 0;
  quint16 saves = 0;
  quint16 points = 0;
  double goalsAgainstAverage = 0.0;
  double savePercentage = 0.0;  // a fraction, 0 to 1
  double gameScoreSum = 0.0;

 private:
  void Recompute();
};

#undef VKR_DECLARE_U16
#undef VKR_DECLARE_I32
