#pragma once
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// The rules a league plays under: rosters and ages, money, contracts and free agency,
// deadlines, waivers, standings points, game formats, relegation and the match-engine preset.
// Fields named extra... are stored, loaded, copied and preset for the code that reads them.
class CLeagueRules {
 public:
  CLeagueRules() = default;

  // One "rules.dat" record of the given file version; afterwards the trading and transfer
  // deadlines are moved into the current season.
  void Read(QDataStream& in, qint32 version);
  // Salary figures below their "none" value are taken as none: a minimum salary or maximum
  // minor salary below 0 becomes 0, a cap, floor, entry-level maximum or minors allowance below
  // -1 becomes -1. Read applies it; an editor of the rules applies it after a change.
  void ClampSalaryValues();
  void Write(QDataStream& out) const;

  // Fictional-world defaults for a new league of level 0 (main), 1 (minor) or 2 (junior), its
  // roster sizes included; another level gets only the values common to all.
  void ApplyPreset(quint16 level, CLeague* league);

  void AddEntryLevelLength(quint16 age, quint16 years);
  void AddExemptionSeasons(quint16 age, quint16 skaters, quint16 goalies);
  void AddExemptionGames(quint16 age, quint16 skaters, quint16 goalies);
  // Switches both waiver-exemption tables on and appends the standard rows to each: by age at
  // the first contract 18 to 25, the professional years and the games after which skaters and
  // goalies need waivers.
  void AddStandardExemptionTables();
  bool HasPlayoffs() const { return playoffsIndex > -1; }
  // Fields that the file carries under their stored names: the standings rank by winning
  // percentage instead of points (format 5 on); the all-star roster size and the split of the
  // all-star teams (0 by origin, 1 by conference, 2 alternately).
  bool RanksByWinPercentage() const { return extraFlag13; }
  quint16 GetAllStarRosterSize() const { return extraValue15; }
  quint16 GetAllStarSplitMode() const { return extraValue16; }
  quint16 GetMaxContractLength() const { return contractValues[kMaxContractLengthEntry]; }
  // The number of foreign players `team` (may be null) may carry: the overall limit and the
  // limit of a team of the league's nation, or of another nation when the team has one that
  // differs; 99 or more: no limit.
  quint16 GetMaxForeignPlayers(const CTeam* team) const;

  // Cells of the row tables (row x width + column); callers keep the indexes in range.
  quint16 GetEntryLevelLength(quint16 row, quint16 column) const { return entryLevelLengths.at(row * 2 + column); }
  // The entry-level years for a player of `age` (by birth year): the years of the last table row
  // whose age is `age` or more, else `fallback`.
  int GetEntryLevelYears(int age, int fallback) const;
  quint16 GetExemptionSeasons(quint16 row, quint16 column) const { return exemptionSeasons.at(row * 3 + column); }

  void SetTradingDeadline(int year, int month, int day) { tradingDeadline = QDate(year, month, day); }

  bool overtimeDraw = true;
  bool overtimeDrawPlayoffs = false;
  static constexpr quint16 kNoForeignerLimit = 99;  // a foreign-player maximum this high limits nothing
  quint16 maxForeignPlayers = kNoForeignerLimit;
  quint16 maxForeignPlayersHomeNation = kNoForeignerLimit;
  quint16 maxForeignPlayersOtherNation = kNoForeignerLimit;
  bool rosterMinimumsRule = false;
  quint16 ageCutoffFlag = 0;  // non-zero lowers the maximum age by one year
  quint16 extraValue2 = 99;
  bool extraFlag1 = false;
  qint32 minimumSalary = 0;
  quint16 extraValue3 = 20;
  qint32 minorsCapAllowance = -1;
  bool trading = true;
  bool extraFlag2 = false;
  bool extraFlag3 = false;
  bool minorOption = false;
  quint16 minorOptionMaxAge = 0;
  bool extraFlag4 = false;
  bool minorOptionForeigners = true;
  quint16 minProspects = 0;
  quint16 prospectAgeLimit = 0;
  bool buyoutRegularSeason = true;
  bool unconditionalWaivers = false;
  bool extraFlag5 = false;
  bool extraFlag6 = false;
  QDate extraDate1;
  bool extraFlag7 = true;
  quint16 oneWayAge = 0;
  quint16 twoWayAge = 99;
  quint16 extraValue4 = 0;
  quint16 ufaAge = 0;
  quint16 extraValue5 = 0;
  quint16 extraValue6 = 0;
  quint16 extraValue7 = 99;
  quint16 extraValue8 = 99;
  quint16 qualifyingOfferType = 0;
  quint16 extraValue9 = 1;
  qint32 extraValue10 = -12;
  QDate offerSheetDeadline;
  QDate extraDate2;
  bool exemptTwoWayFromRoster = false;
  qint32 extraAmount1 = 212500;
  qint32 extraAmount2 = 850000;
  // Entry kMaxContractLengthEntry is maxContractLength, the longest contract in years for
  // generated and draft contracts.
  quint16 contractValues[16] = {6, 3, 20, 35, 60, 4, 3, 10, 25, 40, 1800, 20, 7, 8, 0, 0};
  static constexpr int kMaxContractLengthEntry = 13;
  qint32 extraValue11 = -1;
  bool extraFlag9 = false;
  bool extraFlag10 = true;
  bool extraFlag11 = false;
  double goalsPerGame = 5.32;
  double penaltiesPerGame = 7.09;
  double assistsPerGoal = 1.72;
  double engineRates[7] = {59.5, 23.14, 28.29, 45.5, 13.74, 15.5, 21.7};
  double fightsPerGame = 0.24;
  qint32 playoffsIndex = -1;
  bool hasTransferDeadline = false;
  QDate transferDeadline;
  // Money transfers with a club of the same league and with clubs of other leagues.
  bool transfersInLeague = true;
  bool transfersOtherLeagues = true;
  // Outside fictional worlds the league's second draft takes no goalies.
  bool noGoaliesInSecondDraft = false;
  qint32 maxMinorSalary = 0;
  bool extraFlag12 = true;
  quint16 extraValue12 = 2;
  bool extraFlag13 = false;
  qint32 id = 0;
  quint16 regularSeasonGames = 0;
  quint16 overtimeSkaters = 0;
  quint16 overtimeLength = 0;
  quint16 penaltyShots = 0;
  bool suddenDeath = false;
  quint16 periodLength = 20;
  qint32 pointsWin = 0;
  qint32 pointsWinOvertime = 0;
  qint32 pointsWinShootout = 0;
  qint32 pointsLossOvertime = 0;
  qint32 pointsLossShootout = 0;
  qint32 pointsTie = 0;
  quint16 overtimeSkatersPlayoffs = 0;
  quint16 overtimeLengthPlayoffs = 0;
  quint16 penaltyShotsPlayoffs = 0;
  bool suddenDeathPlayoffs = false;
  quint16 periodLengthPlayoffs = 5;
  qint32 salaryCap = -1;  // 0 or less: none (SeasonSalaryCap)
  qint32 salaryFloor = -1;
  bool entryLevelContracts = false;
  qint32 entryLevelMax = -1;
  QList<quint16> entryLevelLengths;  // rows (age at signing, years)
  quint16 entryLevelLengthRows = 0;
  QList<quint16> workList;  // filled by the master-database import; not stored
  quint16 workCount = 0;    // not stored
  bool freeAgents = false;
  bool restrictedFreeAgents = false;
  quint16 eligibleSkaters = 0;
  quint16 eligibleGoalies = 0;
  quint16 playersDressed = 0;
  static constexpr quint16 kNoRosterLimit = 99;  // an active-roster size this high (or 0) limits nothing
  quint16 activeRoster = 0;
  quint16 contractMaximum = 0;
  quint16 extraValue13 = 0;
  quint16 extraValue14 = 0;
  quint16 playerProtectedList = 0;
  bool allStarGame = false;
  quint16 extraValue15 = 0;
  quint16 extraValue16 = 0;
  qint32 injuryCounter = 0;
  bool leagueRights = false;
  bool exemptionRules = false;
  QList<quint16> exemptionSeasons;  // rows (age, skater seasons, goalie seasons)
  quint16 exemptionSeasonRows = 0;
  bool exemptionSeasonsActive = false;
  QList<quint16> exemptionGames;  // rows (age, skater games, goalie games)
  quint16 exemptionGameRows = 0;
  bool exemptionGamesActive = false;
  quint16 waiverCounter = 0;
  QDate workDate;  // not stored
  bool playdowns = false;
  qint32 relegationLeague = -1;
  quint16 relegationTeams = 0;
  bool hasTradingDeadline = false;
  QDate tradingDeadline;
  QDate workDate2;         // not stored
  qint32 maximumAge = 99;  // 99 = no limit
  qint32 minimumAge = 0;
  // Games a young player may play in the league before his junior send-down decision; 0 none.
  quint16 juniorGamesLimit = 0;
  // Regular-season games a player on an entry-level contract needs for a contract year to count;
  // 0 none.
  quint16 contractYearGames = 0;
  // A junior club of a professional league keeps the rights to a junior it lets go.
  bool keepJuniorRights = false;
  // The league id and season a historical world's rules set belongs to (-1 and 0: none).
  qint32 leagueId = -1;
  qint32 season = 0;
  // Computer clubs sign free players during the season only up to this date, when set.
  bool hasSigningDeadline = false;
  QDate signingDeadline;
  // The roster screen shows the team's active-roster count beside the number of listed players.
  bool countsActiveRoster = false;
  // How many players one year over the maximum age a team may keep; 0 none.
  quint16 overAgeLimit = 0;
  // Not 0: the entry-level table a new world gives these rules has three years for every age
  // from 17 to 25.
  quint16 threeYearEntryLevel = 0;
};

// A team's season salary cap under these rules: their cap, or 0 (none) without rules or a cap.
inline qint32 SeasonSalaryCap(const CLeagueRules* rules) {
  return rules && rules->salaryCap > 0 ? rules->salaryCap : 0;
}

// "rules.dat" of a game folder into and from g_RulesList. On a damaged or truncated file the
// list stays as it was and `error` tells why; a missing file reads as an empty list.
bool ReadRulesFile(const QString& folder, QString* error = nullptr);
bool WriteRulesFile(const QString& folder, QString* error = nullptr);
