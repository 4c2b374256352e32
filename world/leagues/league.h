#pragma once
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "world/records/store/fwd.h"

class QPixmap;

// The schedule index of the game that the game-day screens show; -1 none.
extern int g_CurrentGameIndex;

// Season phases of a league.
enum LeagueSeasonPhase : quint16 {
  kPhaseRegularSeason = 0,
  kPhasePlayoffs = 1,
  kPhaseOffseason = 2,
  kPhasePreseason = 3
};

// A league: structure, schedule, standings, calendar and history.
class CLeague {
 public:
  static constexpr int kConferenceSlots = 8;
  static constexpr int kDivisionSlots = 32;
  static constexpr int kDivisionsPerConference = 4;
  static constexpr int kStructureHistoryRowSize = 42;
  static constexpr int kInjuryListSize = 20;

  CLeague();
  ~CLeague();
  CLeague(const CLeague&) = delete;
  CLeague& operator=(const CLeague&) = delete;

  // One record of "leagues.dat" written in format `version`. leagueCount is the number of
  // leagues in the world list while this one is read (pads the per-league values of format 0);
  // -1 takes the list's current size.
  void Read(QDataStream& in, qint32 version, int leagueCount = -1);
  void Write(QDataStream& out) const;

  // Deletes every game of the schedule and empties it.
  void FreeSchedule();

  QDate GetFirstRegularSeasonGameDate() const;  // 2999-01-01 without regular-season games
  QDate GetLastRegularSeasonGameDate() const;   // 1900-01-01 without regular-season games

  // The league's part of a team file for team index `teamIndex`.
  void WriteTeamFilePart(int teamIndex, QDataStream& out) const;
  // Reads a part written for `teamIndex`: only waiver pairs and trading-block players of that
  // team's franchise are taken. False (and nothing taken) when the part is damaged.
  bool ReadTeamFilePart(int teamIndex, QDataStream& in);
  // Appends a waiver pair unless the player is already on the wire.
  void AddWaiverEntry(qint32 playerIndex, qint32 days);
  void ClearWaivers();
  // Adds the player unless a player with the same id is already on the block.
  void AddFromTradingBlock(CPlayer* player);

  // Team counts over the league's active teams; -1 matches any conference or division.
  quint16 GetTeamCount(int conference, int division) const;
  quint16 CountTeamsInConference(int conference) const;
  quint16 CountTeamsInDivision(int division) const;
  void GetActiveTeams(QList<CTeam*>& out) const;
  // History entries of all teams that name this league for season year - 1.
  quint16 CountTeamsOfPreviousSeason(int year) const;
  int CountConferences() const;
  int CountDivisions() const;
  int CountDivisionsInConference(int conference) const;

  // Schedule access by schedule index. An index outside the schedule reads as a neutral
  // value (null game, null date, 0, false) and setters do nothing.
  CGame* GetScheduleGame(int index) const;
  int GetScheduleSize() const { return schedule.size(); }
  CGame* AddScheduleGame();
  QDate GetScheduleGameDate(int index) const;
  void SetScheduleGameDate(int index, int day, int month, int year);
  bool IsScheduleGameOnDate(int index, const QDate& date) const;
  bool IsScheduleGameToday(int index) const;
  bool IsScheduleGamePlayed(int index) const;
  quint16 GetScheduleGameHomeTeamId(int index) const;
  void SetScheduleGameHomeTeamId(int index, quint16 id);
  quint16 GetScheduleGameAwayTeamId(int index) const;
  void SetScheduleGameAwayTeamId(int index, quint16 id);
  void SetScheduleGameArena(int index, qint32 arena);
  void SetScheduleGameId(int index, qint32 id);
  quint16 GetScheduleGameHomeGoals(int index) const;
  quint16 GetScheduleGameAwayGoals(int index) const;
  // The game at g_CurrentGameIndex and its attendance (low 16 bits); null and 0 without one.
  CGame* GetCurrentGame() const { return GetScheduleGame(g_CurrentGameIndex); }
  quint16 GetCurrentGameAttendance() const;

  CGame* GetTodaysGameOfTeam(int teamId) const;
  qint32 GetHomeNationId() const;  // 9999 without a nation
  CDraft* GetCurrentDraft() const;
  CTournament* GetPlayoffTournament(bool preRound) const;
  CTournament* GetInterleagueTournament() const;
  CTournament* GetPreRelegationTournament() const;
  CTournament* GetRelegationTournament() const;
  CTournament* GetRelegationUpTournament() const;
  // The list index of the n-th (1-based) full league attached to this one; -1 when fewer.
  int GetAttachedLeagueIndex(int n) const;
  QDate GetSeasonEndDate() const;
  int GetRegularSeasonLengthDays() const;
  int GetRemainingRegularSeasonDays() const;
  // Whether the player counts as a foreigner for `team` under the league's rules. The rules
  // are not applied yet: nobody counts.
  bool IsPlayerForeigner(const CPlayer* player, const CTeam* team) const;
  // Fills `out` with 20 entries: ids of injured players of the league's teams, then -1.
  void GetCurrentInjuries(QVector<int>& out) const;
  // The logo file name made from the league's name; safe as a file name inside a folder.
  QString GetLogoFileName(bool withExtension) const;
  // The cached logo, loaded on first use from the open game's league logos.
  const QPixmap& GetLogoPixmap();

  // Average group levels on the 1..20 display scale: the stored 0..1000 average of
  // ratingLevels / 50, rounded (leaguelevels.cpp).
  quint16 GetMentalAverageLevel() const;
  quint16 GetPhysicalAverageLevel() const;
  quint16 GetOffenseAverageLevel() const;
  quint16 GetDefenseAverageLevel() const;

  // Standings
  // Writes the standings places (1 = best) of the league's active teams of the conference and
  // the division (-1: any), ranked by this season's points (with byLastSeason last season's).
  // Not built yet: the rules' win-percentage ranking and the seeding of division leaders
  // (leadersFirst is not read); every team's place is its rank.
  void CalculateStandings(int conference, int division, int leadersFirst, bool byLastSeason);

  // Schedule generator
  // Replaces the schedule with a generated regular season of the rules' game count for every
  // active team, as many home as away games, starting on 15 September of the world year
  // (newGame) or on the month and day of firstGameDate. Up to three attempts; the last one's
  // games stay. False (and a trace line) when no attempt gave a valid schedule or the league
  // has no rules. Adjusts divisionGames, conferenceGames and maxGamesPerWeek on the way and
  // leaves each team's conference games in its statValue.
  bool GenerateSchedule(bool newGame);

  // Schedule choice and schedule files
  // Fills the (empty) schedule from this season's schedule file, last season's (teams swapped
  // within their divisions), a matching template of the "schedules" folder, or else the
  // generator; with generateOnly the generator only. True when a file was imported or the
  // generator succeeded. newGame writes trace lines, takes 15 September as the generator's
  // start and imports this season's file without checks.
  bool CreateSchedule(bool generateOnly, bool newGame);
  // Appends the games of a schedule file to the schedule (an all-star game becomes extraGame).
  // With checkStructure the file's structure signature and game count must fit the league.
  // A file that cannot be read, does not fit or is damaged changes nothing and gives false.
  bool ImportScheduleXml(const QString& path, bool swapTeams, bool checkStructure);
  // Whether `type` is the structure signature of this league, as "G82_C1_D1_T7_D2_T8_C2_...".
  bool MatchesScheduleType(const QString& type) const;
  // Resizes map to the team list: each team of the league is mapped to a random team of its
  // own division (in pairs that swap), every other team to itself.
  void ShuffleTeamsWithinDivisions(QVector<qint32>& map) const;
  // "<league>_<year>.xml", the league name made safe as a file name; empty when nothing is
  // left of the name.
  QString GetScheduleFileName(int year) const;

  // Season-start dates after a new schedule (not built yet: does nothing)
  void UpdateSeasonStartEvents();

  // All-star teams of the league (not built yet: none and no arena)
  QList<CTeam*> GetAllStarTeams() const;
  CArena* ChooseAllStarArena() const;

  QList<CPlayer*> tradingBlock;  // not owned
  QList<qint32> perLeagueValues;
  quint16 forwardShootingRangeAverage = 0;
  quint16 defenceShootingRangeAverage = 0;
  quint16 hittingAverage = 0;
  quint16 ratingLevels[20] = {};
  qint32 juniorType = -1;
  quint16 tradeFrequency = 50;
  double scratchDouble1 = 0.0;
  quint16 rosterGoalies = 2;
  quint16 rosterDefencemen = 7;
  quint16 rosterForwards = 13;
  QStringList nameHistory;
  QStringList extraNameList;
  double averageTicketPrice = 15.0;
  double assistsPerGoal = 1.72;
  double shotSaves[3] = {14.17, 16.6, 22.5};
  double shotGoals[3] = {2.7, 1.47, 0.8};
  double shotMisses[3] = {5.25, 7.58, 10.17};
  double shotBlocks[3] = {9.43, 9.43, 9.43};
  double reboundSaves = 0.9;
  double reboundGoals = 0.36;
  double reboundMisses = 0.15;
  double eventRateBase = 109.52;
  double fightsPerGame = 0.4;
  double eventRate2 = 15.5;
  double eventRate3 = 13.74;
  double eventRate4 = 45.5;
  double eventRate5 = 21.7;
  double penaltiesPerGame = 7.09;
  QList<CPenaltyType*> penaltyTypes;  // owned
  qint32 financeValues[14] = {};
  quint16 seasonCounters[18] = {};
  QList<CAward*> awards;  // owned
  quint16 divisionGames = 0;
  quint16 conferenceGames = 0;
  double maxGamesPerWeek = 0.0;
  QDate firstGameDate;
  quint16 defencePairs = 3;
  bool isOtherLeague = false;
  bool foreignersByRegion = false;
  quint16 abilityLow = 0;
  quint16 abilityAverage = 0;
  quint16 abilityGood = 0;
  quint16 abilityTop = 0;
  quint16 extraValue1 = 0;
  qint32 sharedMoneyPool = 0;
  quint16 moneyPoolCountdown = 1;
  quint16 scratchValue1 = 75;
  quint16 scratchValue2 = 0;
  quint16 minPlacementRating = 0;
  quint16 extraValue4 = 0;
  qint32 extraValue5 = -1;
  quint16 rankingValues[5] = {};
  double scratchDouble2 = 0.0;
  double gameDayAccumulator = 0.0;
  quint16 gameDayNumber = 0;
  quint8 gameDayPending = 0;
  qint32 initialDraftIndex = -1;
  qint32 extraValue8 = -1;
  quint16 preseasonGames = 7;
  CGame* extraGame = nullptr;  // owned
  qint32 stayHomeBonus = 0;
  bool leftUnplayed = false;
  bool waiversSuspended = false;
  QDate extraDate2 = QDate(2017, 7, 1);
  qint32 id = -1;
  bool isPlayable = false;
  bool isFullLeague = false;
  QString name;
  QString abbreviation;
  QString cupName;
  QVector<QString> conferenceNames;   // kConferenceSlots; empty = free slot
  QVector<QString> divisionNames;     // kDivisionSlots; slots 4c .. 4c+3 belong to conference c
  QVector<quint16> structureHistory;  // kStructureHistoryRowSize values per past season
  quint16 structureHistoryRows = 0;
  QVector<QString> conferenceNameHistory;  // two texts per entry
  quint16 conferenceNameHistoryCount = 0;
  QVector<QString> divisionNameHistory;  // two texts per entry
  quint16 divisionNameHistoryCount = 0;
  QPixmap* logo = nullptr;  // owned; not stored
  QList<CGame*> schedule;   // the league's games of the season; owned
  quint16 extraValue10 = 2;
  quint16 rulesIndex = 0;
  double prestige = 1.0;
  qint32 extraValue11 = 0;
  qint32 basePayrollBudget = 0;
  qint32 parentLeagueId = -1;
  qint32 extraValue12 = -1;
  QVector<qint32> waiverSlots;  // pairs (player index, days left); -1, -1 = free slot
  quint16 waiverSlotCount = 0;
  quint16 nationIndex = 0;
  qint32 regionId = -1;
  quint16 seasonPhase = kPhaseRegularSeason;
  QDate seasonDate = QDate(2014, 6, 30);
  qint32 draftIndex = -1;
  qint32 secondDraftIndex = -1;
  quint16 injuryCount = 0;  // game injuries this season; not stored
  double sortScore = 0.0;   // written by callers before a sort; not stored
};

// "leagues.dat" of a game folder: fills g_LeagueList (appending) or writes it. On failure the
// list stays as it was and *error names the file and the fault.
bool ReadLeaguesFile(const QString& folder, QString* error);
bool WriteLeaguesFile(const QString& folder, QString* error);

// With tournament -1: game N of the league's schedule; otherwise game N of the tournament.
CGame* GetGameByIndex(int league, int tournament, int game);
