/*
 * Holds the behaviour of a league's rule record: its stream layout, its age tables, the limit on
 * foreign players and the presets for a league level. One template lists the stored items for both
 * reading and writing, so the two cannot drift apart. Reading then corrects salary amounts and
 * moves stale deadlines near the current season, which it takes from g_WorldState. A preset fills
 * the record and, when a league is given, copies the scoring rates into that league as well. The
 * file functions at the end run whole lists of records through the same Read and Write.
 */
#include "world/records/leaguerules.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/records/base/trace.h"
#include "world/records/geography.h"
#include "world/records/rulesfileversions.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
constexpr qint32 kMaxTableValues = 1 << 16;

// A date of another year moved to `year`; the 29th of February becomes the 28th.
QDate SameDayInYear(const QDate& date, int year) {
  // The first of the month is valid in any year, so it can be asked for the month's length. For 29
  // February 2012 moved to 2013 it gives 28, where the plain date would be invalid.
  const QDate firstOfMonth(year, date.month(), 1);
  return QDate(year, date.month(), qMin(date.day(), firstOfMonth.daysInMonth()));
}

// A deadline outside the seasons [season, season + 2] moves to the same day of season + 1.
void MoveIntoSeason(QDate& deadline, int season) {
  // A deadline that is not set stays so. With season 2012, dates in 2012 to 2014 are kept, and 15
  // March 2009 becomes 15 March 2013.
  if (!deadline.isValid()) return;
  if (deadline.year() < season || deadline.year() > season + 2) deadline = SameDayInYear(deadline, season + 1);
}

// The league's goals per game: each shot kind keeps its share of the goals and its
// goals-plus-saves total. A league without shot goals keeps its values.
void SetLeagueGoalsPerGame(CLeague& league, double value) {
  const double sum = league.shotGoals[0] + league.shotGoals[1] + league.shotGoals[2];
  // Without goals there are no shares to keep, and the division below would be by zero.
  if (sum == 0.0) return;
  // Rebound goals count towards the value but are not scaled. With shot goals 1, 3, 1, rebounds
  // 0.5 and a value of 6.5, the target is 6 and the kinds become 1.2, 3.6 and 1.2.
  const double target = value - league.reboundGoals;
  for (int k = 0; k < 3; ++k) {
    const double goals = league.shotGoals[k] / sum * target;
    // Must come before the new goals are stored, as it needs the old ones: goals going from 3 to
    // 3.6 take 0.6 off the saves.
    league.shotSaves[k] -= goals - league.shotGoals[k];
    league.shotGoals[k] = goals;
  }
}

constexpr double kMajorLeagueShotEvents = 111.71;  // 1.02 x the default 109.52

void ApplyEnginePreset(CLeagueRules& rules, CLeague* league, double goals, double penalties) {
  // The record gets its rates even without a league; what follows is for the league's own copy.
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
  // Goes from the record to the league as it stands, since the preset has no value of its own for
  // fights.
  league->fightsPerGame = rules.fightsPerGame;
}

// The roster rules of a new league of level 0, 1 or 2, as its rules page starts them: 20 players
// dressed (18 skaters, 2 goalies) from an active roster of 23, 50 contracts and 99 protected
// players. A minor or junior league takes these from the main league.
void SetRosterDefaults(CLeagueRules& rules) {
  rules.playersDressed = 20;
  rules.eligibleSkaters = 18;
  rules.eligibleGoalies = 2;
  rules.activeRoster = 23;
  rules.contractMaximum = 50;
  rules.playerProtectedList = 99;
}

// The row counts are kept apart from the lists and must be reset with them, or they would promise
// rows that are gone.
void ClearExemptionTables(CLeagueRules& rules) {
  rules.exemptionSeasons.clear();
  rules.exemptionSeasonRows = 0;
  rules.exemptionGames.clear();
  rules.exemptionGameRows = 0;
}

// The record's items in stream order.
template <class Io, class Rules>
void TransferRules(Io& io, Rules& r) {
  using namespace RulesFileVersion;
  // The order of these calls is the file format: moving or removing one makes existing files
  // unreadable. The first argument is the file version an item came with.
  io(kFirst, r.id);
  io(kFirst, r.regularSeasonGames);
  io(kFirst, r.overtimeSkaters);
  io(kFirst, r.overtimeLength);
  io(kFirst, r.penaltyShots);
  io(kFirst, r.suddenDeath);
  io(kFirst, r.periodLength);
  io(kFirst, r.pointsWin);
  io(kFirst, r.pointsWinOvertime);
  io(kFirst, r.pointsWinShootout);
  io(kFirst, r.pointsLossOvertime);
  io(kFirst, r.pointsLossShootout);
  io(kFirst, r.pointsTie);
  io(kFirst, r.overtimeSkatersPlayoffs);
  io(kFirst, r.overtimeLengthPlayoffs);
  io(kFirst, r.penaltyShotsPlayoffs);
  io(kFirst, r.suddenDeathPlayoffs);
  io(kFirst, r.periodLengthPlayoffs);
  io(kFirst, r.salaryCap);
  io(kFirst, r.salaryFloor);
  io(kFirst, r.entryLevelContracts);
  io(kFirst, r.entryLevelMax);
  // The values and their row count are stored as separate items, so a file can hold a pair that
  // disagrees; GetEntryLevelYears allows for that.
  io.List(kFirst, r.entryLevelLengths, 1, kMaxTableValues);
  io(kFirst, r.entryLevelLengthRows);
  io(kFirst, r.freeAgents);
  io(kFirst, r.restrictedFreeAgents);
  io(kFirst, r.eligibleSkaters);
  io(kFirst, r.eligibleGoalies);
  io(kFirst, r.playersDressed);
  io(kFirst, r.activeRoster);
  io(kFirst, r.contractMaximum);
  io(kFirst, r.extraValue13);
  io(kFirst, r.extraValue14);
  io(kFirst, r.playerProtectedList);
  io(kFirst, r.maxForeignPlayers);
  io(kFirst, r.allStarGame);
  io(kFirst, r.extraValue15);
  io(kFirst, r.extraValue16);
  io(kFirst, r.injuryCounter);
  io(kFirst, r.leagueRights);
  io(kFirst, r.exemptionRules);
  io.List(kFirst, r.exemptionSeasons, 1, kMaxTableValues);
  io(kFirst, r.exemptionSeasonRows);
  io(kFirst, r.exemptionSeasonsActive);
  io.List(kFirst, r.exemptionGames, 1, kMaxTableValues);
  io(kFirst, r.exemptionGameRows);
  io(kFirst, r.exemptionGamesActive);
  io(kFirst, r.waiverCounter);
  io(kFirst, r.hasTradingDeadline);
  // Passed through Ymd, unlike transferDeadline and signingDeadline below; each date has to keep
  // the form it has here.
  io.Ymd(kFirst, r.tradingDeadline);
  io(kFirst, r.maximumAge);
  io(kFirst, r.minimumAge);
  io(kFirst, r.ageCutoffFlag);
  io(kFirst, r.extraValue2);
  io(kFirst, r.extraFlag1);
  io(kFirst, r.relegationLeague);
  io(kFirst, r.relegationTeams);
  io(kFirst, r.playdowns);
  io(kFirst, r.minimumSalary);
  io(kFirst, r.trading);
  io(kFirst, r.extraFlag2);
  io(kFirst, r.extraFlag3);
  io(kFirst, r.overtimeDrawPlayoffs);
  io(kFirst, r.overtimeDraw);
  io(kFirst, r.minorOption);
  io(kFirst, r.minorOptionMaxAge);
  io(kFirst, r.minProspects);
  io(kFirst, r.prospectAgeLimit);
  io(kFirst, r.buyoutRegularSeason);
  io(kFirst, r.unconditionalWaivers);
  io(kFirst, r.extraValue3);
  io(kFirst, r.extraFlag5);
  io(kFirst, r.extraFlag6);
  io(kFirst, r.extraDate1);
  io(kFirst, r.extraFlag7);
  io(kFirst, r.oneWayAge);
  io(kFirst, r.twoWayAge);
  io(kFirst, r.ufaAge);
  io(kFirst, r.extraValue5);
  io(kFirst, r.extraValue6);
  io(kFirst, r.extraValue7);
  io(kFirst, r.extraValue8);
  io(kFirst, r.qualifyingOfferType);
  io(kFirst, r.extraValue9);
  io(kFirst, r.extraValue4);
  io(kFirst, r.extraValue10);
  io(kFirst, r.offerSheetDeadline);
  io(kFirst, r.extraDate2);
  io(kFirst, r.maxForeignPlayersHomeNation);
  io(kFirst, r.maxForeignPlayersOtherNation);
  io(kFirst, r.exemptTwoWayFromRoster);
  io(kFirst, r.extraAmount1);
  io(kFirst, r.extraAmount2);
  io(kFirst, r.contractValues);
  io(kFirst, r.extraValue11);
  io(kFirst, r.minorsCapAllowance);
  io(kFirst, r.extraFlag4);
  io(kFirst, r.minorOptionForeigners);
  io(kFirst, r.rosterMinimumsRule);
  io(kFirst, r.extraFlag9);
  io(kFirst, r.extraFlag10);
  io(kFirst, r.goalsPerGame);
  io(kFirst, r.penaltiesPerGame);
  io(kFirst, r.assistsPerGoal);
  // Later items stand in the middle of the record, so a new one may go anywhere as long as it
  // carries its own version.
  io(kWithEngineRates, r.engineRates);
  io(kWithFightsPerGame, r.fightsPerGame);
  io(kFirst, r.playoffsIndex);
  io(kFirst, r.extraFlag11);
  io(kFirst, r.hasTransferDeadline);
  io(kFirst, r.transferDeadline);
  io(kWithMaxMinorSalary, r.maxMinorSalary);
  io(kFirst, r.extraFlag12);
  io(kFirst, r.extraValue12);
  io(kWithExtraFlag13, r.extraFlag13);
  io(kWithSeasonAndRosterRules, r.leagueId);
  io(kWithSeasonAndRosterRules, r.season);
  io(kWithSeasonAndRosterRules, r.hasSigningDeadline);
  io(kWithSeasonAndRosterRules, r.signingDeadline);
  io(kWithSeasonAndRosterRules, r.juniorGamesLimit);
  io(kWithSeasonAndRosterRules, r.contractYearGames);
  io(kWithSeasonAndRosterRules, r.keepJuniorRights);
  io(kWithSeasonAndRosterRules, r.countsActiveRoster);
  io(kWithSeasonAndRosterRules, r.overAgeLimit);
  io(kWithSeasonAndRosterRules, r.transfersInLeague);
  io(kWithSeasonAndRosterRules, r.transfersOtherLeagues);
  io(kWithSeasonAndRosterRules, r.noGoaliesInSecondDraft);
  io(kWithThreeYearEntryLevel, r.threeYearEntryLevel);
}
}  // namespace

void CLeagueRules::Read(QDataStream& in, qint32 version) {
  VersionedStreamReader reader(in, version);
  TransferRules(reader, *this);
  ClampSalaryValues();
  // Without a world state the deadlines stay as read, so the season has to be known before the
  // rules are loaded if they are to be moved.
  if (g_WorldState) {
    MoveIntoSeason(tradingDeadline, g_WorldState->Season);
    MoveIntoSeason(transferDeadline, g_WorldState->Season);
  }
}

// Here -1 is the lowest value for the cap, the floor, the entry-level maximum and the minors
// allowance, and 0 for the other two. A stored -500 thus becomes -1 as salaryCap but 0 as
// minimumSalary.
void CLeagueRules::ClampSalaryValues() {
  constexpr qint32 kNone = -1;
  minimumSalary = std::max(minimumSalary, 0);
  maxMinorSalary = std::max(maxMinorSalary, 0);
  for (qint32* amount : {&salaryCap, &salaryFloor, &entryLevelMax, &minorsCapAllowance})
    *amount = std::max(*amount, kNone);
}

// Writes the values as they are; the salary limits are applied on reading.
void CLeagueRules::Write(QDataStream& out) const {
  VersionedStreamWriter writer(out);
  TransferRules(writer, *this);
}

// Starts from the home-nation limit and keeps it when there is no team or the team has no nation.
// With an overall maximum of 8, a home limit of 10 and an other limit of 5, a team from the
// league's nation gets 8 and one from elsewhere 5.
quint16 CLeagueRules::GetMaxForeignPlayers(const CTeam* team) const {
  quint16 limit = maxForeignPlayersHomeNation;
  if (team) {
    const CNation* nation = team->GetNation();
    const CLeague* league = GetLeagueByIndex(team->league);
    const CNation* leagueNation = league ? GetNationByIndex(league->nationIndex) : nullptr;
    // Nations are compared by id. A league whose nation cannot be found counts as foreign to the
    // team.
    if (nation && (!leagueNation || leagueNation->id != nation->id)) limit = maxForeignPlayersOtherNation;
  }
  return std::min(maxForeignPlayers, limit);
}

// The table is flat, two values to a row, so the list and the row count must grow together.
void CLeagueRules::AddEntryLevelLength(quint16 age, quint16 years) {
  entryLevelLengths << age << years;
  ++entryLevelLengthRows;
  if (g_trace_mode) TraceLog(QStringLiteral("Entry Level Entry Added"));
}

int CLeagueRules::GetEntryLevelYears(int age, int fallback) const {
  int years = fallback;
  // Takes the smaller of the stored count and the complete pairs present, so a damaged record
  // cannot lead past the end of the list.
  const int rows = std::min<int>(entryLevelLengthRows, entryLevelLengths.size() / 2);
  for (int row = 0; row < rows; ++row)
    if (GetEntryLevelLength(row, 0) >= age) years = GetEntryLevelLength(row, 1);
  // A row holds up to and including its age, and the last matching row wins, so row order matters.
  // Rows (24, 2) and (21, 3) give 3 years at age 20, 2 at age 23 and the fallback at 25.
  return years;
}

// Same flat layout as the entry-level table, but with three values to a row.
void CLeagueRules::AddExemptionSeasons(quint16 age, quint16 skaters, quint16 goalies) {
  exemptionSeasons << age << skaters << goalies;
  ++exemptionSeasonRows;
}

void CLeagueRules::AddExemptionGames(quint16 age, quint16 skaters, quint16 goalies) {
  exemptionGames << age << skaters << goalies;
  ++exemptionGameRows;
}

// Appends to whatever the tables hold, so they have to be cleared first, as ApplyPreset does. The
// first rows give an 18-year-old skater 5 seasons and 160 games, a goalie 6 seasons and 80 games.
void CLeagueRules::AddStandardExemptionTables() {
  const quint16 seasons[][3] = {{18, 5, 6}, {19, 4, 5}, {20, 3, 4}, {21, 3, 4},
                                {22, 3, 4}, {23, 3, 3}, {24, 2, 2}, {25, 1, 1}};
  exemptionSeasonsActive = true;
  for (const auto& row : seasons) AddExemptionSeasons(row[0], row[1], row[2]);
  const quint16 games[][3] = {{18, 160, 80}, {19, 160, 80}, {20, 160, 80}, {21, 80, 60},
                              {22, 70, 60},  {23, 60, 60},  {24, 60, 60},  {25, 60, 60}};
  exemptionGamesActive = true;
  for (const auto& row : games) AddExemptionGames(row[0], row[1], row[2]);
}

// Works in three steps: values common to all levels, then those of the level, then a shared ending
// for levels 1 and 2. Fields that none of these steps names keep their earlier value.
void CLeagueRules::ApplyPreset(quint16 level, CLeague* league) {
  InvalidateRosterPools();  // the junior-source pool reads the maximum age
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
  if (level <= 2) SetRosterDefaults(*this);

  switch (level) {
    case 0: {
      ApplyEnginePreset(*this, league, 5.44, 6.64);
      // The shot handler's goal terms (range, shooter against goalie, the away side) let about
      // 0.98 of the goals setting in at the league's default shot rate over twenty seasons; 2 per
      // cent more shot events bring a season's goals to the setting.
      if (league) league->eventRateBase = kMajorLeagueShotEvents;
      waiverCounter = 1;
      exemptionRules = true;
      salaryCap = 64300000;
      salaryFloor = 44000000;
      entryLevelMax = 925000;
      maxMinorSalary = 70000;
      // Comes before the standard rows are added, so applying the preset again does not double
      // them.
      ClearExemptionTables(*this);
      AddStandardExemptionTables();
      // Six rows of 3 years each: GetEntryLevelYears then gives 3 up to age 23 and its fallback
      // from 24.
      for (quint16 age = 18; age <= 23; ++age) AddEntryLevelLength(age, 3);
      // Returns instead of breaking, because the ending after the switch would take away the cap
      // and the exemption tables just set.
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
      // The age limit is set for this level alone; the other levels leave maximumAge as it was.
      maximumAge = 19;
      break;
    default:
      // Levels above 2 get the common values and nothing else; the league itself is not touched.
      return;
  }
  // Minor and junior leagues.
  salaryCap = -1;
  waiverCounter = 0;
  // Empties the tables besides switching them off below, so no rows of an earlier level 0 preset
  // remain.
  ClearExemptionTables(*this);
  exemptionGamesActive = false;
  exemptionSeasonsActive = false;
  exemptionRules = false;
}

namespace {
// Least bytes of one record in the oldest layout (Qt 4.8 dates take 4 bytes).
constexpr qint64 kRulesRecordBytes = 256;
}  // namespace

const RecordFileInfo RecordFiles::Rules{"rules.dat", RulesFileVersion::kCurrent, RulesFileVersion::kWithQt5Stream,
                                        false};

// The records are read through CLeagueRules::Read, so salary limits and deadline moves apply to a
// file load too.
bool ReadRulesFile(const QString& folder, QString* error) {
  return ReplaceRecordList(folder, RecordFiles::Rules, g_RulesList, g_RulesFileVersion, ReadRecordMember<CLeagueRules>,
                           error, kRulesRecordBytes);
}

bool WriteRulesFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::Rules, g_RulesList, WriteRecordMember<CLeagueRules>, error);
}
