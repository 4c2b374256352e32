#include "world/records/statlines.h"

#include "world/records/store/streamutil.h"

// Adds the field of `src` to the field of this record of the same name (16-bit fields wrap).
#define VKR_SUM_FROM(src, name) name = static_cast<decltype(name)>(name + (src).name);
#define VKR_SUM_OTHER(name) VKR_SUM_FROM(other, name)
#define VKR_SUM_LINE(name) VKR_SUM_FROM(line, name)

namespace {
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

template <class Line>
void WriteSeasonKey(QDataStream& out, const Line& l) {
  out << l.season << l.team << l.league << l.competition << l.order << l.tournament;
}

template <class Line>
void ReadSeasonKey(QDataStream& in, Line& l) {
  in >> l.season >> l.team >> l.league >> l.competition >> l.order >> l.tournament;
}

template <class Line>
void WriteGameKey(QDataStream& out, const Line& l) {
  out << l.season << l.team << l.league << l.gameId << l.competition << l.tournament;
}

template <class Line>
void ReadGameKey(QDataStream& in, Line& l) {
  in >> l.season >> l.team >> l.league >> l.gameId >> l.competition >> l.tournament;
}

// A rate per 60 minutes of `seconds`.
double Per60(double amount, qint32 seconds) { return amount / (seconds / 60.0) * 60.0; }
}  // namespace

// Skater game line

CSkaterGameLine& CSkaterGameLine::Add(const CSkaterGameLine& other) {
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
  WriteGameKey(out, *this);
  out << gamesPlayed << goals << assists << penaltyMinutes << powerPlayGoals << powerPlayAssists << shortHandedGoals
      << shortHandedAssists << gameWinningGoals << shootoutGoals << shootoutAttempts << faceoffs << faceoffsWon
      << firstGoals << hits << giveaways << takeaways << shotsBlocked;
  out << evenStrengthTime << powerPlayTime << shortHandedTime;
  out << fights << fightsWon << shots << missedShots << shifts;
  out << plusMinus;
  out << minorPenalties << majorPenalties << misconducts << gameMisconducts;
#define VKR_WRITE(name) out << name;
  VKR_SKATER_ICE_COUNTERS(VKR_WRITE)
#undef VKR_WRITE
  out << offIceTime << gameScore;
}

void CSkaterGameLine::Read(QDataStream& in, qint32 version) {
  ReadGameKey(in, *this);
  in >> gamesPlayed >> goals >> assists >> penaltyMinutes >> powerPlayGoals >> powerPlayAssists >> shortHandedGoals >>
      shortHandedAssists >> gameWinningGoals >> shootoutGoals >> shootoutAttempts >> faceoffs >> faceoffsWon >>
      firstGoals >> hits >> giveaways >> takeaways >> shotsBlocked;
  in >> evenStrengthTime >> powerPlayTime >> shortHandedTime;
  in >> fights >> fightsWon >> shots >> missedShots >> shifts;
  in >> plusMinus;
  in >> minorPenalties >> majorPenalties >> misconducts >> gameMisconducts;
#define VKR_READ(name) in >> name;
  VKR_SKATER_ICE_COUNTERS(VKR_READ)
#undef VKR_READ
  offIceTime = 0;
  ReadSince(in, version, 4, offIceTime);
  in >> gameScore;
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

CSkaterStatLine& CSkaterStatLine::AddGameLine(const CSkaterGameLine& line) {
  VKR_SKATER_SEASON_COUNTERS(VKR_SUM_LINE)
  VKR_SUM_LINE(plusMinus)
  VKR_SKATER_SEASON_TIMES(VKR_SUM_LINE)
  gameScoreSum += line.gameScore;
  return *this;
}

void CSkaterStatLine::Write(QDataStream& out) const {
  WriteSeasonKey(out, *this);
  out << gamesPlayed << goals << assists << penaltyMinutes << powerPlayGoals << shortHandedGoals << powerPlayAssists
      << shortHandedAssists << gameWinningGoals << shootoutGoals << shootoutAttempts << faceoffs << faceoffsWon
      << firstGoals << hits << giveaways << takeaways << shotsBlocked;
  out << evenStrengthTime << powerPlayTime << shortHandedTime;
  out << fights << fightsWon << plusMinus;
  out << minorPenalties << majorPenalties << misconducts << gameMisconducts;
  WriteArray(out, storedValues);
  out << shots << gameScoreSum;
}

void CSkaterStatLine::Read(QDataStream& in, qint32 version) {
  ReadSeasonKey(in, *this);
  in >> gamesPlayed >> goals >> assists >> penaltyMinutes >> powerPlayGoals >> shortHandedGoals >> powerPlayAssists >>
      shortHandedAssists >> gameWinningGoals >> shootoutGoals >> shootoutAttempts >> faceoffs >> faceoffsWon >>
      firstGoals >> hits >> giveaways >> takeaways >> shotsBlocked;
  in >> evenStrengthTime >> powerPlayTime >> shortHandedTime;
  in >> fights >> fightsWon >> plusMinus;
  in >> minorPenalties >> majorPenalties >> misconducts >> gameMisconducts;
  ReadArray(in, storedValues);
  shots = 0;
  ReadSince(in, version, 9, shots);
  in >> gameScoreSum;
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
  WriteGameKey(out, *this);
  out << gamesPlayed << gamesStarted << secondsPlayed;
  out << wins << losses << overtimeLosses << emptyNetGoalsAgainst << shutouts << goalsAgainst << shotsAgainst
      << penaltyMinutes << shootoutGoalsAgainst << shootoutShotsAgainst;
  WriteArray(out, extraCounts);
  out << gameScore;
}

void CGoalieGameLine::Read(QDataStream& in, qint32 /*version: no gates*/) {
  ReadGameKey(in, *this);
  in >> gamesPlayed >> gamesStarted >> secondsPlayed;
  in >> wins >> losses >> overtimeLosses >> emptyNetGoalsAgainst >> shutouts >> goalsAgainst >> shotsAgainst >>
      penaltyMinutes >> shootoutGoalsAgainst >> shootoutShotsAgainst;
  ReadArray(in, extraCounts);
  in >> gameScore;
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
  WriteSeasonKey(out, *this);
  out << gamesPlayed << gamesStarted << secondsPlayed;
  out << wins << losses << overtimeLosses << emptyNetGoalsAgainst << shutouts << goalsAgainst << shotsAgainst
      << penaltyMinutes << shootoutGoalsAgainst << shootoutShotsAgainst;
  out << gameScoreSum;
}

void CGoalieStatLine::Read(QDataStream& in, qint32 version) {
  ReadSeasonKey(in, *this);
  in >> gamesPlayed;
  gamesStarted = 0;
  ReadSince(in, version, 34, gamesStarted);
  in >> secondsPlayed;
  in >> wins >> losses >> overtimeLosses >> emptyNetGoalsAgainst >> shutouts >> goalsAgainst >> shotsAgainst >>
      penaltyMinutes >> shootoutGoalsAgainst >> shootoutShotsAgainst;
  in >> gameScoreSum;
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

CSkaterStatTotals& CSkaterStatTotals::AddGameLine(const CSkaterGameLine& line) {
  CopyGameKey(*this, line);
  VKR_SKATER_SEASON_COUNTERS(VKR_SUM_LINE)
  VKR_SUM_LINE(missedShots)
  VKR_SUM_LINE(shifts)
  VKR_SKATER_ICE_COUNTERS(VKR_SUM_LINE)
  VKR_SUM_LINE(plusMinus)
  VKR_SKATER_SEASON_TIMES(VKR_SUM_LINE)
  VKR_SUM_LINE(offIceTime)
  gameScoreSum += line.gameScore;
  Recompute(false);
  return *this;
}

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

void CSkaterStatTotals::Recompute(bool fromSeasonLine) {
  points = static_cast<quint16>(goals + assists);
  if (onIceShotsFor != 0 && onIceShotsAgainst != 0)
    pdo = (1.0 - static_cast<double>(onIceGoalsAgainst) / onIceShotsAgainst +
           static_cast<double>(onIceGoalsFor) / onIceShotsFor) *
          1000.0;

  const qint32 offTime = fromSeasonLine ? evenStrengthTime : offIceTime;
  corsiFor = onIceShotsFor + onIceMissedFor + onIceBlockedFor;
  corsiAgainst = onIceShotsAgainst + onIceMissedAgainst + onIceBlockedAgainst;
  offIceCorsiFor = offIceShotsFor + offIceMissedFor + offIceBlockedFor;
  offIceCorsiAgainst = offIceShotsAgainst + offIceMissedAgainst + offIceBlockedAgainst;
  fenwickFor = onIceShotsFor + onIceMissedFor;
  fenwickAgainst = onIceShotsAgainst + onIceMissedAgainst;
  offIceFenwickFor = offIceShotsFor + offIceMissedFor;
  offIceFenwickAgainst = offIceShotsAgainst + offIceMissedAgainst;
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
  corsiRelative = corsiOn - corsiOff;
  fenwickRelative = fenwickOn - fenwickOff;
  if (faceoffs != 0) faceoffPercentage = static_cast<double>(faceoffsWon) / faceoffs * 100.0;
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
  if (shotsAgainst >= goalsAgainst) saves = static_cast<quint16>(shotsAgainst - goalsAgainst);
  if (secondsPlayed > 0) goalsAgainstAverage = Per60(goalsAgainst, secondsPlayed);
  if (shotsAgainst != 0) savePercentage = static_cast<double>(saves) / shotsAgainst;
  points = static_cast<quint16>(goals + assists);
}
