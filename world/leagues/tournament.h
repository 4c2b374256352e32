#pragma once
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include "world/records/store/fwd.h"

class QStringList;

enum TournamentKind : quint16 {
  kTournamentPlayoffs = 0,     // playoffs of one league, also pre-playoffs
  kTournamentRelegation = 1,   // relegation between two leagues, also pre-relegation
  kTournamentInterleague = 2,  // teams from several leagues
};

// Round codes count down to the final; the per-round arrays are indexed the other way.
enum TournamentRound : quint16 {
  kRoundFinal = 0,
  kRoundSemifinals = 1,
  kRoundQuarterfinals = 2,
  kRoundOfSixteen = 3,
  kRoundGroupStage = 99,
};

// A playoff or tournament structure.
class CTournament {
 public:
  static constexpr int kRounds = 4;

  CTournament();
  ~CTournament();
  CTournament(const CTournament&) = delete;
  CTournament& operator=(const CTournament&) = delete;

  // One record of "tournaments.dat"; the record has the same fields in every file version.
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  QString GetName() const { return name; }
  void SetName(const QString& text) { name = text; }
  QDate GetStartDate() const { return startDate; }
  void SetStartDate(const QDate& date) { startDate = date; }
  void SetLeagueId(qint32 league) { leagueId = league; }
  void SetId(qint32 value) { id = value; }
  void SetStartRound(quint16 round) { startRound = round; }
  void SetCurrentRound(quint16 round) { currentRound = round; }
  void SetExtraValue(qint32 value) { extraValue = value; }
  void SetExtraFlag2(bool value) { extraFlag2 = value; }
  bool GetTakeFromTop() const { return takeFromTop; }
  void SetTakeFromTop(bool value) { takeFromTop = value; }

  // The bracket of a round code (0 final .. 3 round of sixteen); null for other codes.
  QVector<qint32>* GetBracket(int round);
  const QVector<qint32>* GetBracket(int round) const;
  // A bracket slot of a round: which 0 is the team id, 1 the series score. -1 outside the bracket.
  qint32 GetBracketSlot(int round, int slot, int which) const;
  void SetBracketSlot(int round, int slot, int which, qint32 value);

  // The game at `index` (taken as unsigned 16-bit); null outside the list.
  CGame* GetGame(int index) const;
  int GetGameCount() const { return games.size(); }

  bool IncludesLeague(int leagueId) const;
  bool HasTeam(int teamId) const;
  // 1 final, 2 semifinals, 3 quarterfinals, 4 round of sixteen; -1 in no bracket.
  int GetRoundReachedByTeam(int teamId) const;
  // The final's winner, or its loser; -1 while neither side has the wins needed.
  int GetFinalTeamId(bool loser) const;
  // The relegation kind's participants, else the teams of the start round's slots.
  void GetStartRoundTeams(QList<CTeam*>& out) const;
  int GetDurationDays() const;
  // The played games of the current round that the team lost.
  quint16 CountLossesInCurrentRound(qint32 teamId) const;

  // Series progress (tournamentprogress.cpp)
  // One more point for every slot of the current round's bracket that holds the team.
  void AddSeriesPoint(qint32 teamId);
  // The current round (0..3) is a two-leg tie with two wins needed.
  bool IsTwoLegTieRound() const;
  // Begins the tournament on its start date: running from its start round (the group stage,
  // 99, for an interleague tournament that has one), an interleague host's arena for every
  // round, the round's teams and games, and a roster check for every participant and bracket
  // team whose roster moves the computer handles. Nothing for a removed tournament.
  void Start();
  // True when the current round is complete. An undecided series gets its next game; a series
  // with one empty slot is a walkover for the other. After the final: the champion's effects,
  // or the league-change marks of a relegation final.
  bool CheckRoundProgress();
  // After a decided round: the final or a round robin ends the tournament (no longer running);
  // otherwise the next round's teams are set up and its games made.
  void AdvanceRound();
  // The title (ChampionshipWon), the champion's title boost, staff titles, the off-season of
  // the leagues whose tournaments are over and, outside an interleague tournament, the owner
  // league's next deadlines and awards.
  void ApplyChampionEffects(CTeam& champion, const QString& score, CGame* decidingGame);
  // A relegation final: the league-change mark of both finalists, set when the lower league's
  // team won.
  void SettleRelegationFinal(const CTeam& champion);
  // Whether the team would take part if its league's standings were final.
  bool IsTeamInQualifyingPosition(const CTeam* team) const;
  // The series of a round (0..3) in pairing order, four values each: upper team id, upper
  // score, lower team id, lower score. Empty for another round code.
  QList<qint32> GetRoundSeries(int round) const;

  // Seeding and bracket advancement (tournamentseeding.cpp)
  // Fills the current round: the relegation and interleague kinds, a pre-round, or the league
  // playoffs from the standings (start round) or the previous round's winners.
  void SetupParticipants();
  // A pre-round takes the league places just below the direct playoff places.
  void CalcPreRoundParticipants();
  // The standings places of the teams of the pre-round `preRoundId` that feed this playoff.
  void SeedPreRoundQualifiers();
  // League playoffs: the start round from the standings, a later round from the winners.
  void FillPlayoffStartRound(CLeague& league);
  void FillPlayoffLaterRound(CLeague& league);
  // The division bracket's entries (participants plus qualifier places; null: open) from the
  // division standings and the wildcards.
  QList<CTeam*> SelectDivisionBracket(CLeague& league, const QList<CTeam*>& candidates);
  // The winner of every series of the round before the current one, in series order (null
  // where a series has none).
  QList<CTeam*> GetPreviousRoundWinners() const;

  // Rounds, series and games (tournamentrounds.cpp)
  // Blocks of a round: one per conference or division when the matchups keep them apart and
  // the league has 2 or 4 of them, at most half the round's slots; else 1.
  int GetRoundBlockCount(int round) const;
  // The series of a round by slot: in a block of B slots, slot i (upper, home ice) meets slot
  // B - 1 - i; blocks in order.
  QList<QPair<int, int>> GetRoundPairs(int round) const;
  // The team of the series' winning slot: the upper when its score exceeds the lower's, else
  // the lower; -1 when that slot is empty.
  qint32 GetSeriesWinner(int round, int upperSlot, int lowerSlot) const;
  // Appends one game; nothing when a team id is negative. Arena -1: the home team's.
  void AddGame(const QDate& date, qint32 homeId, qint32 awayId, qint32 arenaIndex);
  // Makes the games that open the current round (or the round robin).
  void CreateRoundGames();
  // The next game of the undecided series of teamA (upper slot) and teamB.
  void AddNextSeriesGame(qint32 teamA, qint32 teamB);
  // Every game of a round robin among the participants (each pair meets once, twice with
  // doubleRoundRobin); an odd count gets a bye.
  void CreateRoundRobinGames();
  void ScheduleRoundRobin() { CreateRoundRobinGames(); }

  // Relegation, interleague and round-robin participants (tournamentparticipants.cpp)
  void CalcParticipants();
  void CalcInterleagueParticipants();
  // The round robin or the bracket of the current round of an interleague tournament.
  void SetupInterleagueRound();
  // The participants in round-robin standings order (totals of this tournament's games).
  void GetRoundRobinStandings(QList<CTeam*>& out) const;
  // Marks the teams of a relegation round robin that change league; true.
  bool SettleRelegationRoundRobin();

  // Seed labels and small operations (tournamentlabels.cpp)
  // "#n" of the team's seed within its block of the start round; empty when not in it.
  QString GetSeedLabel(qint32 teamId) const;
  // The default playoffs of the league.
  void InitAsLeaguePlayoffs(const CLeague& league);
  // Column titles of the tournament's standings table under the rules at rulesIndex.
  QStringList GetStandingsHeader(int rulesIndex) const;
  // Teams (or with seriesCount the series) of the start round.
  int GetStartRoundSize(bool seriesCount) const;
  // Destroys every game and empties the list.
  void DeleteGames();
  // The team's first unplayed game of today; null when none.
  CGame* GetTodaysGameOfTeam(qint32 teamId) const;

  // Host team and season reset (tournamentseason.cpp)
  // Draws the host team among the qualifying tournaments' leagues (TournamentHostNamed).
  void ChooseHostTeam();
  // Back to the idle state for the new season; a relegation tournament first carries out the
  // promotion and relegation its marks decided.
  void ResetForNewSeason();
  // The marked teams of the two leagues swap leagues, conferences and divisions, in list
  // order: farm links across the leagues are cut, budgets, owner goals and staff follow and
  // the schedules name the new teams.
  void CarryOutPromotionAndRelegation();

  QString roundNames[kRounds];
  quint16 teamsPerRound[kRounds] = {16, 8, 4, 2};
  quint16 winsNeeded[kRounds] = {3, 3, 3, 3};
  bool twoLegTie[kRounds] = {false, false, false, false};
  qint32 fixArena[kRounds] = {-1, -1, -1, -1};
  qint32 daysRest[kRounds] = {3, 3, 3, 3};
  qint32 daysRestBetween[kRounds] = {2, 2, 2, 2};
  qint32 preRoundId = -1;
  bool isPreRound = false;
  qint32 linkedTournamentId = -1;
  bool participantsFromLeague = false;
  quint16 participantCount = 0;
  quint16 qualifierPlaces = 0;
  bool isRoundRobin = false;
  bool doubleRoundRobin = false;
  qint32 secondLeagueId = -1;
  quint16 teamsFromLeague = 0;
  quint16 teamsFromSecondLeague = 0;
  quint16 teamsFromLinkedSameLeague = 0;
  quint16 teamsFromLinkedOtherLeague = 0;
  QList<CTeam*> participants;  // not owned; null for an id that named no team
  quint16 numDivLeaderSeededParticipants = 0;
  quint16 numConfLeaderSeededParticipants = 0;
  quint16 numDivLeaderSeededFixtures = 0;
  quint16 numConfLeaderSeededFixtures = 0;
  quint16 calcPartMode = 1;
  quint16 calcFixMode = 1;
  bool preferDivFixtures = false;
  bool fixPrevRound = false;
  bool isRemoved = false;
  quint16 kind = kTournamentPlayoffs;
  bool hasHost = false;
  qint32 hostTeamId = -1;
  bool hasGroupStage = false;
  bool winnerToFinal = false;
  bool tieGameForThird = false;
  bool tieGamePlayed = false;
  QList<qint32> qualifyingTournamentIds;
  QList<qint32> leagueIds;
  qint32 id = -1;
  QString name;
  qint32 leagueId = -1;
  qint32 extraValue = -1;
  QDate startDate;
  quint16 currentRound = kRoundOfSixteen;
  quint16 startRound = kRoundOfSixteen;
  // Per slot k: element 2k the team id (-1 empty), element 2k+1 the series score.
  QVector<qint32> bracketFinal;
  QVector<qint32> bracketSemifinals;
  QVector<qint32> bracketQuarterfinals;
  QVector<qint32> bracketRoundOfSixteen;
  bool extraFlag2 = false;
  QList<CGame*> games;  // owned, in order of creation
  bool takeFromTop = true;
  bool isRunning = false;
};

// Weekday offset for a non-positive rest code: -1 .. -7 name Monday .. Sunday and give 1 to 7
// days; 0 gives the days to the coming Sunday (0 on a Sunday).
quint16 DaysUntilWeekday(const QDate& date, int code);

// "tournaments.dat" of a game folder: fills g_TournamentList (appending) or writes it. On
// failure the list stays as it was and *error names the file and the fault.
bool ReadTournamentsFile(const QString& folder, QString* error);
bool WriteTournamentsFile(const QString& folder, QString* error);
