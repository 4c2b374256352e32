#include "world/records/leaguerules.h"

#include "world/records/store/worldstate.h"
#include "world/leagues/league.h"
#include "world/records/base/trace.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"

namespace {
constexpr qint32 kMaxTableValues = 1 << 16;

// A date of another year moved to `year`; the 29th of February becomes the 28th.
QDate SameDayInYear(const QDate& date, int year) {
  const QDate firstOfMonth(year, date.month(), 1);
  return QDate(year, date.month(), qMin(date.day(), firstOfMonth.daysInMonth()));
}

// A deadline outside the seasons [season, season + 2] moves to the same day of season + 1.
void MoveIntoSeason(QDate& deadline, int season) {
  if (!deadline.isValid()) return;
  if (deadline.year() < season || deadline.year() > season + 2) deadline = SameDayInYear(deadline, season + 1);
}

// The league's goals per game: each shot kind keeps its share of the goals and its
// goals-plus-saves total. A league without shot goals keeps its values.
void SetLeagueGoalsPerGame(CLeague& league, double value) {
  const double sum = league.shotGoals[0] + league.shotGoals[1] + league.shotGoals[2];
  if (sum == 0.0) return;
  const double target = value - league.reboundGoals;
  for (int k = 0; k < 3; ++k) {
    const double goals = league.shotGoals[k] / sum * target;
    league.shotSaves[k] -= goals - league.shotGoals[k];
    league.shotGoals[k] = goals;
  }
}

void ApplyEnginePreset(CLeagueRules& rules, CLeague* league, double goals, double penalties) {
  rules.goalsPerGame = goals;
  rules.penaltiesPerGame = penalties;
  rules.assistsPerGoal = 1.72;
  if (!league) {
    if (g_trace_mode) TraceLog(QStringLiteral("ApplyPreset - League -> NULL "));
    return;
  }
  SetLeagueGoalsPerGame(*league, goals);
  league->penaltiesPerGame = penalties;
  league->assistsPerGoal = 1.72;
  league->fightsPerGame = rules.fightsPerGame;
}

void ClearExemptionTables(CLeagueRules& rules) {
  rules.exemptionSeasons.clear();
  rules.exemptionSeasonRows = 0;
  rules.exemptionGames.clear();
  rules.exemptionGameRows = 0;
}
}  // namespace

void CLeagueRules::Read(QDataStream& in, qint32 version) {
  in >> id >> regularSeasonGames >> overtimeSkaters >> overtimeLength >> penaltyShots >> suddenDeath >> periodLength;
  in >> pointsWin >> pointsWinOvertime >> pointsWinShootout >> pointsLossOvertime >> pointsLossShootout >> pointsTie;
  in >> overtimeSkatersPlayoffs >> overtimeLengthPlayoffs >> penaltyShotsPlayoffs >> suddenDeathPlayoffs >>
      periodLengthPlayoffs;
  in >> salaryCap >> salaryFloor >> entryLevelContracts >> entryLevelMax;
  ReadCountedList(in, entryLevelLengths, kMaxTableValues);
  in >> entryLevelLengthRows;
  in >> freeAgents >> restrictedFreeAgents >> eligibleSkaters >> eligibleGoalies >> playersDressed >> activeRoster >>
      contractMaximum >> extraValue13 >> extraValue14 >> playerProtectedList >> maxForeignPlayers;
  in >> allStarGame >> extraValue15 >> extraValue16 >> injuryCounter >> leagueRights >> exemptionRules;
  ReadCountedList(in, exemptionSeasons, kMaxTableValues);
  in >> exemptionSeasonRows >> exemptionSeasonsActive;
  ReadCountedList(in, exemptionGames, kMaxTableValues);
  in >> exemptionGameRows >> exemptionGamesActive;
  qint32 year = 0, month = 0, day = 0;
  in >> waiverCounter >> hasTradingDeadline >> year >> month >> day;
  tradingDeadline = QDate(year, month, day);
  in >> maximumAge >> minimumAge >> ageCutoffFlag >> extraValue2 >> extraFlag1 >> relegationLeague >> relegationTeams >>
      playdowns >> minimumSalary;
  in >> trading >> extraFlag2 >> extraFlag3 >> overtimeDrawPlayoffs >> overtimeDraw >> minorOption >>
      minorOptionMaxAge >> minProspects >> prospectAgeLimit >> buyoutRegularSeason >> unconditionalWaivers >>
      extraValue3 >> extraFlag5 >> extraFlag6 >> extraDate1;
  in >> extraFlag7 >> oneWayAge >> twoWayAge >> ufaAge >> extraValue5 >> extraValue6 >> extraValue7 >> extraValue8 >>
      qualifyingOfferType >> extraValue9 >> extraValue4 >> extraValue10 >> offerSheetDeadline >> extraDate2;
  in >> maxForeignPlayersHomeNation >> maxForeignPlayersOtherNation >> exemptTwoWayFromRoster >> extraAmount1 >>
      extraAmount2;
  ReadArray(in, contractValues);
  in >> extraValue11 >> minorsCapAllowance >> extraFlag4 >> minorOptionForeigners >> rosterMinimumsRule >> extraFlag9 >>
      extraFlag10;
  in >> goalsPerGame >> penaltiesPerGame >> assistsPerGoal;
  if (version > 1) ReadArray(in, engineRates);
  ReadSince(in, version, 2, fightsPerGame);
  in >> playoffsIndex >> extraFlag11 >> hasTransferDeadline >> transferDeadline;
  ReadSince(in, version, 0, maxMinorSalary);
  in >> extraFlag12 >> extraValue12;
  ReadSince(in, version, 4, extraFlag13);

  if (g_WorldState) {
    MoveIntoSeason(tradingDeadline, g_WorldState->Season);
    MoveIntoSeason(transferDeadline, g_WorldState->Season);
  }
}

void CLeagueRules::Write(QDataStream& out) const {
  out << id << regularSeasonGames << overtimeSkaters << overtimeLength << penaltyShots << suddenDeath << periodLength;
  out << pointsWin << pointsWinOvertime << pointsWinShootout << pointsLossOvertime << pointsLossShootout << pointsTie;
  out << overtimeSkatersPlayoffs << overtimeLengthPlayoffs << penaltyShotsPlayoffs << suddenDeathPlayoffs
      << periodLengthPlayoffs;
  out << salaryCap << salaryFloor << entryLevelContracts << entryLevelMax;
  WriteCountedList(out, entryLevelLengths);
  out << entryLevelLengthRows;
  out << freeAgents << restrictedFreeAgents << eligibleSkaters << eligibleGoalies << playersDressed << activeRoster
      << contractMaximum << extraValue13 << extraValue14 << playerProtectedList << maxForeignPlayers;
  out << allStarGame << extraValue15 << extraValue16 << injuryCounter << leagueRights << exemptionRules;
  WriteCountedList(out, exemptionSeasons);
  out << exemptionSeasonRows << exemptionSeasonsActive;
  WriteCountedList(out, exemptionGames);
  out << exemptionGameRows << exemptionGamesActive;
  out << waiverCounter << hasTradingDeadline << static_cast<qint32>(tradingDeadline.year())
      << static_cast<qint32>(tradingDeadline.month()) << static_cast<qint32>(tradingDeadline.day());
  out << maximumAge << minimumAge << ageCutoffFlag << extraValue2 << extraFlag1 << relegationLeague << relegationTeams
      << playdowns << minimumSalary;
  out << trading << extraFlag2 << extraFlag3 << overtimeDrawPlayoffs << overtimeDraw << minorOption << minorOptionMaxAge
      << minProspects << prospectAgeLimit << buyoutRegularSeason << unconditionalWaivers << extraValue3 << extraFlag5
      << extraFlag6 << extraDate1;
  out << extraFlag7 << oneWayAge << twoWayAge << ufaAge << extraValue5 << extraValue6 << extraValue7 << extraValue8
      << qualifyingOfferType << extraValue9 << extraValue4 << extraValue10 << offerSheetDeadline << extraDate2;
  out << maxForeignPlayersHomeNation << maxForeignPlayersOtherNation << exemptTwoWayFromRoster << extraAmount1
      << extraAmount2;
  WriteArray(out, contractValues);
  out << extraValue11 << minorsCapAllowance << extraFlag4 << minorOptionForeigners << rosterMinimumsRule << extraFlag9
      << extraFlag10;
  out << goalsPerGame << penaltiesPerGame << assistsPerGoal;
  WriteArray(out, engineRates);
  out << fightsPerGame;
  out << playoffsIndex << extraFlag11 << hasTransferDeadline << transferDeadline;
  out << maxMinorSalary;
  out << extraFlag12 << extraValue12;
  out << extraFlag13;
}

void CLeagueRules::AddEntryLevelLength(quint16 age, quint16 years) {
  entryLevelLengths << age << years;
  ++entryLevelLengthRows;
  if (g_trace_mode) TraceLog(QStringLiteral("Entry Level Entry Added"));
}

void CLeagueRules::AddExemptionSeasons(quint16 age, quint16 skaters, quint16 goalies) {
  exemptionSeasons << age << skaters << goalies;
  ++exemptionSeasonRows;
}

void CLeagueRules::AddExemptionGames(quint16 age, quint16 skaters, quint16 goalies) {
  exemptionGames << age << skaters << goalies;
  ++exemptionGameRows;
}

void CLeagueRules::ApplyPreset(quint16 level, CLeague* league) {
  maxForeignPlayers = 99;
  maxForeignPlayersHomeNation = 99;
  ageCutoffFlag = 0;
  extraValue2 = 99;
  ufaAge = 0;
  extraValue5 = 0;
  extraValue6 = 27;
  extraValue7 = 7;
  extraValue8 = 4;
  minorOption = false;
  minorOptionMaxAge = 99;
  extraFlag4 = false;
  minorOptionForeigners = false;
  extraFlag2 = false;
  playdowns = false;
  relegationLeague = -1;
  relegationTeams = 0;
  overtimeSkatersPlayoffs = 5;
  overtimeSkaters = 4;
  injuryCounter = 14;

  switch (level) {
    case 0: {
      ApplyEnginePreset(*this, league, 5.44, 6.64);
      waiverCounter = 1;
      exemptionRules = true;
      salaryCap = 64300000;
      salaryFloor = 44000000;
      entryLevelMax = 925000;
      maxMinorSalary = 70000;
      ClearExemptionTables(*this);
      const quint16 seasons[][3] = {{18, 5, 6}, {19, 4, 5}, {20, 3, 4}, {21, 3, 4},
                                    {22, 3, 4}, {23, 3, 3}, {24, 2, 2}, {25, 1, 1}};
      for (const auto& row : seasons) AddExemptionSeasons(row[0], row[1], row[2]);
      exemptionSeasonsActive = true;
      const quint16 games[][3] = {{18, 160, 80}, {19, 160, 80}, {20, 160, 80}, {21, 80, 60},
                                  {22, 70, 60},  {23, 60, 60},  {24, 60, 60},  {25, 60, 60}};
      for (const auto& row : games) AddExemptionGames(row[0], row[1], row[2]);
      exemptionGamesActive = true;
      for (quint16 age = 18; age <= 23; ++age) AddEntryLevelLength(age, 3);
      return;
    }
    case 1:
      ApplyEnginePreset(*this, league, 5.56, 8.68);
      restrictedFreeAgents = false;
      extraFlag2 = false;
      entryLevelContracts = false;
      break;
    case 2:
      ApplyEnginePreset(*this, league, 6.43, 8.33);
      maximumAge = 19;
      break;
    default:
      return;
  }
  // Minor and junior leagues.
  salaryCap = -1;
  waiverCounter = 0;
  ClearExemptionTables(*this);
  exemptionGamesActive = false;
  exemptionSeasonsActive = false;
  exemptionRules = false;
}

namespace {
// Least bytes of one record in the oldest layout (Qt 4.8 dates take 4 bytes).
constexpr qint64 kRulesRecordBytes = 256;
}  // namespace

bool ReadRulesFile(const QString& folder, QString* error) {
  return ReplaceRecordList(folder, RecordFiles::Rules, g_RulesList, g_RulesFileVersion, ReadRecordMember<CLeagueRules>,
                           error, kRulesRecordBytes);
}

bool WriteRulesFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::Rules, g_RulesList, WriteRecordMember<CLeagueRules>, error);
}
