#pragma once
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QString>
#include <QVector>

#include "world/records/store/fwd.h"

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
  // Draws the host team and announces it (leaguedays.cpp). Not built yet: nothing happens.
  void ChooseHostTeam();
  bool HasTeam(int teamId) const;
  // 1 final, 2 semifinals, 3 quarterfinals, 4 round of sixteen; -1 in no bracket.
  int GetRoundReachedByTeam(int teamId) const;
  // The final's winner, or its loser; -1 while neither side has the wins needed.
  int GetFinalTeamId(bool loser) const;
  // The relegation kind's participants, else the teams of the start round's slots.
  void GetStartRoundTeams(QList<CTeam*>& out) const;
  int GetDurationDays() const;
  // The played games of the current round that the team lost (tournament.cpp). Not built yet:
  // always 0.
  quint16 CountLossesInCurrentRound(qint32 teamId) const;

  // Series progress (tournamentprogress.cpp)
  // One more point for the team in its pairing of the current round. Not built yet: changes
  // nothing.
  void AddSeriesPoint(qint32 teamId);
  // The current round is played as a two-leg tie. Not built yet: always false.
  bool IsTwoLegTieRound() const;
  // Begins the tournament on its start date: running from its start round (the group stage,
  // 99, for an interleague tournament that has one), an interleague host's arena for every
  // round, the round's teams and games, and a roster check for every participant and bracket
  // team whose roster moves the computer handles. Nothing for a removed tournament.
  void Start();
  // The current round is decided; may schedule the next game of an undecided series. Not built
  // yet: always false.
  bool CheckRoundProgress();
  // After a decided round: the final or a round robin ends the tournament (no longer running);
  // otherwise the next round's teams are set up and its games made.
  void AdvanceRound();
  // Fills the current round's participants and bracket. Not built yet: nothing.
  void SetupParticipants();
  // Makes the games of the current round. Not built yet: nothing.
  void CreateRoundGames();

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

// "tournaments.dat" of a game folder: fills g_TournamentList (appending) or writes it. On
// failure the list stays as it was and *error names the file and the fault.
bool ReadTournamentsFile(const QString& folder, QString* error);
bool WriteTournamentsFile(const QString& folder, QString* error);
