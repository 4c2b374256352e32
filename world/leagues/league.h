#pragma once
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "world/records/base/intlists.h"
#include "world/records/store/fwd.h"
#include "world/records/store/worldlists.h"

class QDir;
class QPixmap;
struct CGameEvent;

// The schedule index of the game that the game-day screens show; -1 none.
extern int g_CurrentGameIndex;

// Season phases of a league.
enum LeagueSeasonPhase : quint16 {
  kPhaseRegularSeason = 0,
  kPhasePlayoffs = 1,
  kPhaseOffseason = 2,
  kPhasePreseason = 3
};

// League kinds (CLeague::juniorType).
constexpr qint32 kProfessionalLeague = -1;
constexpr qint32 kMajorJuniorLeague = 0;
constexpr qint32 kEuropeanJuniorLeague = 1;
constexpr qint32 kCollegeLeague = 2;
constexpr qint32 kJuniorALeague = 3;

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
  // The same in two steps, so that a whole file can be checked before anything is taken: the
  // part read into `part` (false when damaged), then taken as ReadTeamFilePart takes it.
  struct TeamFilePart {
    QVector<qint32> waiverPairs;  // player index, days
    QList<qint32> tradingBlock;   // player ids
  };
  static bool ParseTeamFilePart(QDataStream& in, TeamFilePart& part);
  void ApplyTeamFilePart(int teamIndex, const TeamFilePart& part);
  // Appends a waiver pair unless the player is already on the wire.
  void AddWaiverEntry(qint32 playerIndex, qint32 days);
  void ClearWaivers();
  // Adds the player unless a player with the same id is already on the block.
  void AddFromTradingBlock(CPlayer* player);
  // Takes every waiver pair of the player off the wire.
  void RemoveFromWaivers(qint32 playerIndex);
  // Takes the player (and any entry with his id) off the trading block.
  void RemoveFromTradingBlock(const CPlayer* player);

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
  // The name in a conference or division slot (empty when the slot is free or outside the
  // list); a store outside the list does nothing. The counts are the list lengths, free slots
  // included.
  QString GetConferenceName(int index) const { return conferenceNames.value(index); }
  void SetConferenceName(int index, const QString& text);
  QString GetDivisionName(int index) const { return divisionNames.value(index); }
  void SetDivisionName(int index, const QString& text);
  int GetConferenceCount() const { return conferenceNames.size(); }
  int GetDivisionCount() const { return divisionNames.size(); }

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
  // More of that game (none: no events, 0): copies of its events; its per-player lines
  // (statsTable1) and its ten-value entries (statsTable3), a cell outside the counted rows 0;
  // the entries whose side value is 0 (flag set) or 1 (CGame::CountPeriodEntries).
  QList<CGameEvent> GetCurrentGameEvents() const;
  qint32 GetCurrentGamePlayerValue(int row, int column) const;
  int GetCurrentGamePlayerLineCount() const;
  qint32 GetCurrentGameEntryValue(int row, int column) const;
  int GetCurrentGameEntryCount() const;
  int CountCurrentGameEntries(bool flag) const;

  CGame* GetTodaysGameOfTeam(int teamId) const;
  qint32 GetHomeNationId() const;  // 9999 without a nation
  CDraft* GetCurrentDraft() const;
  CTournament* GetPlayoffTournament(bool preRound) const;
  // The playoff tournament of that season: the rules keep one playoff tournament and no
  // per-season record, so the current playoffs for the running season, null for any other.
  CTournament* GetSeasonTournament(int season) const;
  // The league enters its post-season: the playoffs phase, waivers suspended and every
  // player of its teams with his limited-ice-time count back at 0.
  void StartPostseason();
  // The league enters its off-season: the off-season phase, its players' contract-talk mood
  // events (kinds 3 and 4) dropped, and the salary-cap message to its human managers when the
  // rules have a cap (leaguesetup.cpp).
  void StartOffseason();
  // Every tournament that involves the league (as owner, through its pre-round or linked
  // tournament, or as second league) is decided (leaguestructure.cpp).
  bool IsPostseasonFinished() const;
  CTournament* GetInterleagueTournament() const;
  CTournament* GetPreRelegationTournament() const;
  CTournament* GetRelegationTournament() const;
  CTournament* GetRelegationUpTournament() const;
  // The tournament named by the first rules record of this league with that key; null when
  // none matches or its tournament index names no tournament.
  CTournament* GetTournamentOfRules(quint16 key) const;
  // The list index of the n-th (1-based) full league attached to this one; -1 when fewer.
  int GetAttachedLeagueIndex(int n) const;
  QDate GetSeasonEndDate() const;
  int GetRegularSeasonLengthDays() const;
  int GetRemainingRegularSeasonDays() const;
  // Whether the player counts as a foreigner for `team` (may be null) under the league's rules:
  // nobody while the team's foreign-player limit is 99 or more; with foreigners by region, a
  // player whose two nations both lie outside the team's region (else the league's; no region:
  // nobody); otherwise a player whose two nations both differ from the team's nation (none:
  // nobody). False for a missing player.
  bool IsPlayerForeigner(const CPlayer* player, const CTeam* team) const;
  // A player's wish to play here: round(50 x prestige + average salary / 10000).
  int GetAttractiveness() const;
  // Every active human-managed team of the league makes its scouting report on the player
  // (leaguenotices.cpp).
  void NotifyHumanTeamsOfPlayer(CPlayer* player);

  // Structure edits, player eligibility and draft pick values (leaguestructure.cpp)
  // Empties the conference's four division slots and moves the later ones down; its active
  // teams leave the league and are dissolved; later conferences move down one slot.
  void RemoveConference(int conference);
  // Moves the conference's later division names down a slot; the division's teams leave the
  // league and are dissolved, the conference's later divisions move down one index.
  void RemoveDivision(int conference, int division);
  // Players nobody holds the rights of and who are too old for the league's draft cannot be
  // drafted here (rights -2). With otherLeaguesToo, a player of an active team of a full league
  // also cannot be drafted by any other full league.
  void MarkUndraftablePlayers(bool otherLeaguesToo);
  // The value of the team's pick of `round` (1-based) in `draft`: the entry of pickValues for
  // its overall pick from the standings; 0 when the pick lies outside the values.
  double GetDraftPickValue(int round, const CTeam* team, CDraft* draft);
  // Refills the draft's pickValues (rounds x active teams) with the potentials of the league's
  // youngest players, best potential first; 0 beyond them.
  void BuildDraftPickValues(CDraft* draft);

  // Pre-season games (preseason.cpp)
  // Appends `preseasonGames` rounds of random pairings (type 1) from the last "Preseason Start"
  // event on; an odd team out sits the round out. Nothing without the event.
  void CreatePreseasonSchedule();

  // Post-season dating (postseasondates.cpp)
  // Dates the league's playoff, pre-playoff and relegation tournaments from the end of the
  // regular season and moves their calendar events there; clears their host teams. Only for a
  // playable league.
  void SchedulePostseason();

  // New leagues, calendar events and season phases (leaguesetup.cpp)
  // Fills a league of a fictional world: names, level values (0 major, 1 minor, 2 junior), the
  // twelve default awards and the penalty types of "penalties.csv". False (the league keeps no
  // penalty types) when that file cannot be read; *error then names it.
  bool SetupNewLeague(quint16 nationIndex, qint32 region, const QString& leagueName, const QString& abbreviationText,
                      int level, QString* error = nullptr);
  // Appends the twelve default awards, kinds 0 to 11 ("MVP" ... "Goals Against Award"); the
  // flag of "Playoff MVP" and "GM of the Year" is clear.
  void AddDefaultAwards();
  // A new league's schedule and season events: regular and pre-season start, playoffs, free
  // agency on 30 June next year, its draft and the trading deadline.
  void CreateCalendarEvents();
  // Turns the league off: no schedule, trading block or waivers, neither playable nor full.
  void Deactivate();
  // Historical worlds: this season's (or next season's) money values from
  // "historicalfinancialadjustments.csv" and the teams' money shares and ticket prices. A
  // missing file, or one without a line of a season and every column, changes only the shares:
  // false with "<file>: missing" or "<file>: no usable lines" in *error, for the caller to trace.
  bool ApplyHistoricalFinancialAdjustments(bool thisSeason, QString* error = nullptr);
  // The mean money share of the active teams; 0 without teams.
  qint32 GetAverageTeamShare() const;
  // Drops the cached logo.
  void ReleaseLogo();
  // Lower-league placements (lowerleagues.cpp).
  // The computer fits every team it runs in a league that is not played to the rules
  // (CTeam::FitRosterToRules): players outside the limits go, holes are filled.
  void KiFillLowerLeagueRosters();
  // The season turn of a league that is not played (lowerleagueturn.cpp): its computer-run
  // teams let the over-age players and the contracts above the maximum go.
  void KiLowerLeagueSeasonTurn();
  // The league's teams sign the free agents still on the market: each club whose transactions
  // the computer handles lists its roster's needs and candidates (CTeam::KiFillRoster) and
  // makes its signings (CTeam::KiSignFreeAgents).
  void SignRemainingFreeAgents();
  // Tryout search values (leaguesources.cpp): a junior or college league is a source of junior
  // players; the roster-rating limit is the integer mean of the Average levels of the four
  // skater groups on the 0..1000 scale, no limit while that table is not computed.
  bool IsJuniorSource() const;
  int GetRosterRatingLimit() const;
  // Fills `out` with 20 entries: ids of injured players of the league's teams, then -1.
  void GetCurrentInjuries(QVector<int>& out) const;
  // The logo file name made from the league's name; safe as a file name inside a folder.
  QString GetLogoFileName(bool withExtension) const;
  // The cached logo, loaded on first use from the open game's league logos.
  const QPixmap& GetLogoPixmap();

  // League levels, engine tuning and money values (leaguelevels.cpp)
  // Group levels on the 1..20 display scale: the stored 0..1000 value of ratingLevels / 50,
  // rounded half away from zero.
  quint16 GetMentalMinLevel() const;
  quint16 GetMentalAverageLevel() const;
  quint16 GetMentalGoodLevel() const;
  quint16 GetMentalMaxLevel() const;
  quint16 GetPhysicalMinLevel() const;
  quint16 GetPhysicalAverageLevel() const;
  quint16 GetPhysicalGoodLevel() const;
  quint16 GetPhysicalMaxLevel() const;
  quint16 GetOffenseMinLevel() const;
  quint16 GetOffenseAverageLevel() const;
  quint16 GetOffenseGoodLevel() const;
  quint16 GetOffenseMaxLevel() const;
  quint16 GetDefenseMinLevel() const;
  quint16 GetDefenseAverageLevel() const;
  quint16 GetDefenseGoodLevel() const;
  quint16 GetDefenseMaxLevel() const;
  quint16 GetGoalieMinLevel() const;
  quint16 GetGoalieAverageLevel() const;
  quint16 GetGoalieGoodLevel() const;
  quint16 GetGoalieMaxLevel() const;
  // The stored 0..1000 levels of the position's group: 0 goalie, 1 and 2 defense, others
  // offense. With `withMentalPhysical` the mean of the physical, group and mental levels.
  quint16 GetMinRatingForPosition(int position) const;
  quint16 GetAverageRatingForPosition(int position, bool withMentalPhysical) const;
  quint16 GetGoodRatingForPosition(int position, bool withMentalPhysical) const;
  quint16 GetMaxRatingForPosition(int position) const;
  // The league's own grade on the 1..10 quality scale of the player generator: the Average level
  // of the position's group (a position outside 0..5: the mean of offense and defense) over the
  // 75 points of potential a grade stands for, rounded and clamped to 1..10.
  int GetQualityLevel(int position) const;
  // The five Average levels, the hitting and shooting-range averages from the league's players
  // (a group without players keeps its value).
  void CalculateAverageRatings();
  // abilityLow/Average/Good/Top from the overall ratings of the league's players; the Offense
  // levels when it has none.
  void CalculateAbilityLevels();
  // The mean ticket price of the played games of the schedule; kept when none is played.
  void UpdateAverageTicketPrice();
  double GetAssistsPerGoal() const { return assistsPerGoal; }
  double GetPenaltiesPerGame() const { return penaltiesPerGame; }
  double GetGoalsPerGame() const;  // shot and rebound goals
  double GetShotsPerGame() const;  // goals plus shot and rebound saves
  void SetAssistsPerGoal(double value) { assistsPerGoal = value; }
  void SetFightsPerGame(double value) { fightsPerGame = value; }
  void SetPenaltiesPerGame(double value) { penaltiesPerGame = value; }
  // Spreads the shot goals over the three shot kinds by their shares so that shot and rebound
  // goals make `value`; each kind's goals plus saves stay as they were.
  void SetGoalsPerGame(double value);
  // Means over the league's active teams, truncated; 0 without teams. The first two count only
  // teams with a payroll budget above 0.
  qint32 GetAveragePayrollBudget() const;
  qint32 GetAverageStaffBudget() const;
  qint32 GetMeanLocalTvRevenue() const;
  qint32 GetMeanPayrollBudget() const;
  // What the best players without a franchise would ask, per active team: a starting money
  // value for new teams.
  qint32 GetExpectedTeamPayroll() const;
  // The rules' cap / 100 x their maximum-salary percentage; 10,000,000 without a cap.
  qint32 GetMaximumSalary() const;
  // The reputation a manager needs for a job here (modern worlds only), by prestige.
  quint16 GetRequiredManagerReputation() const;
  QString GetJuniorTypeName() const;
  QString GetSeasonPhaseName() const;  // translated; empty for an unknown phase

  // Link texts for the top bar and the game preview (leaguelinks.cpp): rich text, names
  // HTML-escaped. Each of the three links comes from a ring of three texts of its own, valid
  // until three further links of its kind are built: copy it at once.
  // The link of a game of the active manager's team: entry `game` of the schedule, or of the
  // tournament's games (taken as unsigned 16-bit). Played: "WON VS ABC, 3-2" and the like, to
  // its box score; coming: "AT <home>" or "VS <away>", to the lineup page. Empty without a
  // manager with the turn, for an index that names no game or a game his team does not play.
  const QString& GetGameLinkText(int game, const CTournament* tournament) const;
  // The league's name, with " 2014/2015" for season 2014 when `season` is 0 or more.
  const QString& GetHeaderLink(int season) const;
  // "<ABBREVIATION> <SEASON PHASE>".
  const QString& GetPhaseLink() const;
  // "wins-regulation losses-overtime losses and draws vs. <other's abbreviation>" of each team
  // over the played schedule games of `gameType` between the two (team-list indexes); "0-0-0"
  // for both when an index names no team.
  void GetHeadToHeadRecordString(int teamA, int teamB, QString& recordA, QString& recordB, quint16 gameType) const;

  // Season-start dates and schedule statistics (seasondates.cpp)
  // After a new schedule: pulls a season that ends after mid-April forward when the league's
  // playoffs have four rounds, then dates the "Regular Season Start" and "Preseason Start"
  // events (and the rules' first date) from the first regular-season game.
  void UpdateSeasonStartEvents();
  // Dates the "Release Players" event the day before the regular season starts on `start`, in a
  // playable league whose rules set a contract maximum or a foreigner limit; nothing otherwise.
  void DateReleasePlayersEvent(const QDate& start);
  // Statistics of the regular-season games. The reference team is the home team of the first
  // regular-season game of the schedule.
  void ComputeFirstGameDate();    // firstGameDate; 2099-01-01 without games
  void ComputeMaxGamesPerWeek();  // most games of the reference team within 7 days
  void CountDivisionGames();      // reference team's games inside its division
  void CountConferenceGames();    // ... inside its conference but outside its division

  // League services for the engine, trades and calendar (leagueservices.cpp)
  // The ability grade (star scale) that a yearly salary buys here, from the three salary
  // levels of financeValues (entries 1 to 3). 0 when the levels are not positive and rising.
  double GetSalaryGrade(qint32 amount) const;
  // True when the trading block holds a player of a human-managed team.
  bool CheckTradingBlock() const;
  // A penalty type index for the engine: kinds 1 to 6 the last type of that kind, kind 100 the
  // last "Roughing", others a draw weighted by the column's weight. 9999 when none.
  quint16 PickPenaltyType(qint16 kind, qint16 column) const;
  // Loads the logo from the open game's league logos; false without them or without a file.
  bool LoadLogo();
  // True when a logo for a year from next season down to 1901 exists; the cached logo is then
  // dropped so that the next use loads it again.
  bool RefreshYearLogo();

  // Standings, team rankings and leaderboards (standings.cpp, leaderboards.cpp)
  // Writes the standings places (1 = best) of the league's active teams of the conference and
  // of the division asked (-1: not asked; neither asked: every team), ranked by points or, when
  // the rules say so, by winning percentage; byLastSeason ranks by last season's entry.
  // Outside a division table, a league without divisions and the wild-card format, the best
  // `leadersFirst` teams of every division come first: every division's leader, then every
  // division's second, ..., each group in standings order; the other teams follow.
  void CalculateStandings(int conference, int division, int leadersFirst, bool byLastSeason);
  // The playoffs (not the pre-round) take conferences apart, seed three division leaders, and
  // the league has two conferences and four divisions: its standings places are plain ranks.
  bool IsWildCardFormat() const;
  // Recomputes the places (leaders as the playoffs seed them, else 1) and fills `out` with the
  // active teams of the conference and the division (-1: any) in table order: by place in a
  // playable league, by name in any other.
  void GetSortedStandings(QList<CTeam*>& out, int conference, int division);
  // The place of team `teamId` in a list sorted by statValue: equal values share the first's
  // place (1, 2, 2, 4); `tied` tells whether a neighbour has the same value. 0 when absent.
  static int GetStandingsPlace(const QList<CTeam*>& sorted, int teamId, bool& tied);
  // The column titles of a standings table. first >= 1: the division of slot `first` (with a
  // conference before it when second > 0); otherwise the conference of slot `second`
  // (second >= 0), division slot 0 (first 0) or the league. The result columns follow the
  // rules' points.
  void GetStandingsHeader(QStringList& out, int first, int second) const;
  // The active teams ordered by the team statistic `kind` (0..9, 11..14, 16), written to their
  // statValue; another kind leaves the values and the list order as they are.
  void GetTeamRanking(QList<CTeam*>& out, int kind) const;
  // The games a leaderboard player must exceed: a third of the played games per team, at most
  // 25 (from 31 games per team on); 0 without teams.
  int GetLeaderboardMinimumGames() const;
  // The players with more regular-season games than the minimum in this league in `season`
  // (0: the current one), ordered by the statistic of `code` (skaters below 534, goalies above
  // 600; a code without an order keeps the list order). Their totals hold that season.
  void GetLeaderboard(QList<CPlayer*>& out, int code, int season) const;
  // The same over the careers in this league of the active and the retired players: skater
  // codes 501..533, goalie codes 601..614 (goalies only); codes 800..809 list nobody and set
  // every candidate's sortValue to 0.
  void GetCareerLeaderboard(QList<CPlayer*>& out, int code) const;

  // All-star teams and players of the month (allstars.cpp)
  // Fills the two all-star teams' rosters from the healthy players of the league's teams, best
  // all-star score first, split by the rules, within the rules' roster size and the league's
  // goalie, defence and forward counts; the first three of each roster are its captains. Does
  // nothing unless the league has exactly two all-star teams.
  void SelectAllStars();
  // The league's all-star teams in list order, at most two.
  QList<CTeam*> GetAllStarTeams() const;
  // The arena id of a team of the league drawn at random; -1 (the home arena) when the league
  // has no team or the drawn team's arena index names no arena.
  qint32 ChooseAllStarArena() const;
  // Names the skater and the goalie of the last 30 days (at least 3 games each) when both exist
  // (PlayersOfTheMonthNamed). Draws one random number per player with enough games.
  void SelectPlayersOfTheMonth();
  // Says that the all-star rosters are chosen (AllStarRostersNamed), for the news.
  void PostAllStarRosters();

  // Daily league upkeep called by the day advance (leaguedays.cpp)
  // The simulated game days a league that is not played gets per day: the rules' regular-season
  // games / 210; 0 without rules.
  double GetGamesPerDay() const;
  // One statistical game day of a league that is not played (unplayedleagues.cpp): every team
  // plays on paper; its dressed players get game lines and season lines from the league's
  // scoring figures and their ratings. Nothing without rules or dressed skaters.
  void SimulateGameDayStatistics(quint16 gameDay);
  // Ends the waiver period of the player (a waiver-table player index): he joins the worst-placed
  // claimant that can take him, or goes where his team meant to send him (waiverwire.cpp).
  void ResolveWaiverClaims(qint32 playerIndex);
  // Takes every player off the trading block whose team the computer trades for; players of
  // human-run teams that keep their trades, and players without a team, stay (rollover.cpp).
  void PurgeTradingBlock();
  // The league's average team budget (basePayrollBudget) becomes the mean payroll budget of its
  // active teams with a budget (GetAveragePayrollBudget); it stays when no team has one.
  void UpdateAverageBudget();

  // Waiver wire, league-wide signings, placements and roster limits (waiverwire.cpp,
  // leaguesignings.cpp, placements.cpp)
  // Puts the player on the wire for `days` in the first free pair (else a new one), takes his
  // captaincy and posts the news for a good player. A player already on the wire is refused.
  void MoveOnWaiver(qint32 playerIndex, qint32 days);
  // Gives a player whose claims remain to the worst-placed claimant whose roster moves the
  // computer runs and that still claims him; that team's id, or -1 when there is none.
  qint32 AwardToNextClaimant(CPlayer* player);
  // Each computer-run top-level club releases weak players and signs players whose rights it
  // holds here, by ability and then by potential, within its roster target and budget.
  void SignPlayersForComputerTeams();
  // Moves the player into the team with his contract, rights and lines.
  void MovePlayerToTeam(CPlayer* player, CTeam* team);
  // Places the player through a placement list of (league id, weight) pairs: up to ten draws
  // of a league, a team of it local to him, or release (or retirement) when the draw or
  // `forced` says so. True when he was dealt with.
  bool PlaceInDevelopmentLeague(const QList<qint32>& list, CPlayer* player, bool forced);
  // The team's lowest-prestige junior farm team that the player may join and whose
  // transactions the computer runs; null when none.
  CTeam* FindJuniorFarmTeam(CPlayer* player, CTeam* team, const CLeagueRules* rules);
  // Up to five draws of a strong college team with room; the first with room takes him.
  void SendToCollegeTeam(CPlayer* player);
  // The daily moves of the league's players up, down, to college, out by age and by chance.
  void UpdateJuniorLeaguePlayers();
  // Places the weakest players above the foreign-player limit and the active roster size.
  void EnforceRosterLimits();

  // Season history and rollover (seasonhistory.cpp, rollover.cpp)
  // The finished season: the league's structure row (not in a historical world) and one history
  // entry per active team with its names, place, counters and titles (without a decided final
  // the standings leader is champion); the teams' season counters and competition records are
  // then cleared.
  void RecordSeasonHistory();
  // The league's rollover into the next season: trading block, staff contracts, the teams'
  // season ends, owner goals, the new schedule and dates, and the money pool.
  void ProcessNextSeason();
  // Each active team's owner goal (0 Championship .. 4) from its strength, last season's result
  // and its owner's patience.
  void SetOwnerGoals();
  // The new season's schedule (a playable league's generated or imported one, with its
  // pre-season) and the season dates and calendar events moved on.
  void RollOverSchedule();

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
  // The schedule as a template of the "schedules" folder (GetScheduleFileName of the season),
  // after appending the games of "schedule_<abbreviation>.csv" beside it (day;month;year;away
  // team index;home team index per line). Only the games between active teams of the league are
  // written, numbered by their place among those teams, day 1 being the earliest game. Nothing
  // is written without active teams or games; false with `error` set when nothing was written.
  bool ExportSchedule(QString* error = nullptr);

  // The online league's pages (leaguepages.cpp), written into `folder`: the standings, one table
  // per division (else per conference, else of the whole league), and the schedule.
  void WriteStandingsHtml(const QDir& folder);
  void WriteScheduleHtml(const QDir& folder) const;

  // Drafts (world/leagues/madeupdrafts.cpp)
  // Fictional worlds: eight invented prospects per active team, of the teams' own nations or,
  // for some, of the wider hockey world, old enough for the league's draft; appended to the
  // player list.
  void CreateFictionalProspects();

  QList<CPlayer*> tradingBlock;   // not owned
  QList<qint32> perLeagueValues;  // by other league: the agreement (transfers, signings) with it
  // The agreement value with the other league; 0 (none) where the list has no entry.
  qint32 GetAgreement(qint32 otherLeague) const { return GetIntListEntry(perLeagueValues, otherLeague); }
  quint16 forwardShootingRangeAverage = 0;
  quint16 defenceShootingRangeAverage = 0;
  quint16 hittingAverage = 0;
  quint16 ratingLevels[20] = {};
  qint32 juniorType = kProfessionalLeague;  // the league kind
  quint16 tradeFrequency = 50;
  double scratchDouble1 = 0.0;  // not saved: the transfer search's tried mark, 0 untried, -1 tried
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
  // financeValues starts with the salary levels: poor, average, good and star salaries.
  // Slots 4 to 9 hold the six offer-sheet compensation thresholds (average yearly salaries,
  // ascending in cost); slots 10 and 11 the two transfer-value reference amounts.
  enum SalaryLevelSlot {
    kSalaryPoorSlot = 0,
    kSalaryAverageSlot = 1,
    kSalaryGoodSlot = 2,
    kSalaryStarSlot = 3,
    kOfferSheetCompensationSlot = 4,
    kOfferSheetCompensationLevels = 6,
    kTransferScaleLowSlot = 10,
    kTransferScaleHighSlot = 11
  };
  qint32 GetTransferScaleLow() const { return financeValues[kTransferScaleLowSlot]; }
  qint32 GetTransferScaleHigh() const { return financeValues[kTransferScaleHighSlot]; }
  void SetTransferScales(qint32 low, qint32 high) {
    financeValues[kTransferScaleLowSlot] = low;
    financeValues[kTransferScaleHighSlot] = high;
  }
  qint32 financeValues[14] = {};
  quint16 seasonCounters[18] = {};
  QList<CAward*> awards;  // owned
  quint16 divisionGames = 0;
  quint16 conferenceGames = 0;
  double maxGamesPerWeek = 0.0;
  QDate firstGameDate;
  quint16 defencePairs = 3;
  quint16 dressedForwards = 12;
  bool youthFillExempt = false;  // no junior players are added to its clubs at a new game
  // 0 low, 1 medium, 2 full detail, as the modern-game wizard chose it; nothing else reads it.
  quint16 detailLevel = 2;
  // The rights a club of this league holds on a player who signs elsewhere: while the season
  // year minus his birth year is below this, his contract binds him to that club's league (the
  // contract's clause pair); 0 none.
  quint16 rightsDuration = 0;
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
  // The level values weighted for a position (0 goalie: the first and fifth only); lower is
  // stronger.
  double GetPositionStrength(int position) const;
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
  double tradeRate = 0.0;   // 9999 keeps the league out of the new-game draft classes
  quint16 statusValue = 0;  // the world creation sets 2
  void SetStatusValue(quint16 value) { statusValue = value; }
  QDate extraDate2 = QDate(2017, 7, 1);  // the compliance buy-out date (BuyOutDate)
  QDate& BuyOutDate() { return extraDate2; }
  const QDate& BuyOutDate() const { return extraDate2; }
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
  qint32 basePayrollBudget = 0;  // the league's average team budget; team budgets derive from it
  qint32 parentLeagueId = -1;
  qint32 extraValue12 = -1;
  QVector<qint32> waiverSlots;  // pairs (player index, days left); -1, -1 = free slot
  quint16 waiverSlotCount = 0;
  quint16 nationIndex = 0;
  qint32 regionId = -1;
  quint16 seasonPhase = kPhaseRegularSeason;
  QDate seasonDate = QDate(2014, 6, 30);
  // The date the league's season turns over (free agency opens then).
  void SetSeasonStartDate(const QDate& date) { seasonDate = date; }
  qint32 draftIndex = -1;
  qint32 secondDraftIndex = -1;
  quint16 injuryCount = 0;  // game injuries this season; not stored
  double sortScore = 0.0;   // written by callers before a sort; not stored
};

// "leagues.dat" of a game folder: fills g_LeagueList (appending) or writes it. On failure the
// list stays as it was and *error names the file and the fault.
bool ReadLeaguesFile(const QString& folder, QString* error);
bool WriteLeaguesFile(const QString& folder, QString* error);

// Historical worlds: links of this season's rookies with a high estimated potential, each
// followed by "<br>"; empty in other worlds.
QString BuildHistoricalRookieLinks();

// The world's notable prospects as a list of person links, each followed by "<br>". Not built
// yet: empty.
QString GetNotablePlayersText();

// With tournament -1: game N of the league's schedule; otherwise game N of the tournament.
CGame* GetGameByIndex(int league, int tournament, int game);

// The league's rules; null without a league or when its rules index names no rules.
inline const CLeagueRules* RulesOf(const CLeague* league) {
  return league ? GetRulesByIndex(league->rulesIndex) : nullptr;
}

// The season-turn upkeep of the teams of age-limited leagues that are not played
// (lowerleagueturn.cpp): their computer-run teams release the players above the age limit this
// season.
void ProcessLowerLeagueTeams();

// Retires the lowest-potential players of every franchise of an "Other Leagues" league above
// 600 players (placements.cpp).
void CapFranchisePlayerCounts();
