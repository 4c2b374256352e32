#pragma once
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "world/records/store/fwd.h"

// One event of a game, in the order the events happened.
struct CGameEvent {
  quint16 kind = 0;  // 1 a saved shot on goal, 2 a goal; further kinds belong to the match engine
  quint16 value = 0;
  quint16 time = 0;      // seconds elapsed in the period
  quint16 period = 0;    // 1..3; 4 overtime; 5 shootout
  quint16 overtime = 0;  // overtime number within period 4, 0 for the first
  quint16 team = 0;      // id of the team the event counts for
  quint16 extra1 = 0;
  quint16 extra2 = 0;
  qint32 person1 = kNoIndex;
  qint32 person2 = kNoIndex;
  qint32 person3 = kNoIndex;
  qint32 person4 = kNoIndex;

  void Read(QDataStream& in);
  void Write(QDataStream& out) const;
};

// A statistics table of the match engine with its entry count.
struct CGameStatsTable {
  // The entry count, never more than the whole rows of `width` values the table holds.
  int Rows(int width) const;
  // Cell (row, column) of rows of `width` values; 0 outside the counted rows.
  qint32 Value(int row, int column, int width) const;

  QVector<qint32> values;
  quint16 entries = 0;
};

// One game of a league schedule or a tournament, with its box score.
class CGame {
 public:
  enum Type : quint16 { kRegularSeason = 0, kPreSeason = 1, kPlayoffs = 3, kAllStarGame = 4, kRelegation = 5 };
  // Values per row: the per-player lines of statsTable1, the entries of statsTable3.
  static constexpr int kPlayerLineWidth = 27;
  static constexpr int kPeriodEntryWidth = 10;

  CGame() = default;
  ~CGame();
  CGame(const CGame&) = delete;
  CGame& operator=(const CGame&) = delete;

  // The record inside the league and tournament files (no version gates).
  void Read(QDataStream& in);
  void Write(QDataStream& out) const;

  qint32 GetId() const { return id; }
  QDate GetDate() const { return date; }
  quint16 GetHomeTeamId() const { return homeTeam; }
  quint16 GetAwayTeamId() const { return awayTeam; }
  QString GetTypeName() const;
  QString GetTypeAbbreviation() const;

  // Appends an owned copy of the event and returns it.
  CGameEvent* AddEvent(const CGameEvent& event);
  // Shots on goal (saved shots and goals) of the home or the away team.
  int CountShotsOnGoal(bool home) const;
  // An event of the game lies in overtime (period 4) (world/leagues/leaguesetup.cpp).
  bool HasOvertimeEvent() const;
  // The game went past regulation: an event in overtime or the shootout (period 4 or 5).
  bool WentToOvertime() const;
  // Entries of the third statistics table whose side value is 0 (flag set) or 1.
  int CountPeriodEntries(bool flag) const;
  // The team plays in this game, at home or away.
  bool Involves(int teamId) const { return homeTeam == teamId || awayTeam == teamId; }
  bool HasPlayer(const CPlayer* player) const { return dressedPlayers.contains(const_cast<CPlayer*>(player)); }
  // The home or the away team: from the all-star team list in an all-star game, else from the
  // team list; null when the index names none.
  CTeam* GetSideTeam(bool home) const;

  // Sets attendance, ticket price and the four revenues of a home game. The price is the home
  // team's, kept within ClampTicketPrice; the ticket revenue stops at the largest i32.
  void CalcAttendance();

  // In-game injury of a dressed player; situation 0, 1 or 2 picks the injury causes.
  // True when the player was injured.
  bool GenerateGameInjury(int situation, CPlayer* player);
  // Books an injury of `days` days: the player's injury state and history, the league's
  // count, his team's flags, the PlayerInjured event and the aging of a long injury.
  void ApplyInjury(CPlayer& player, const CInjuryType& type, int days, bool careerEnding);
  // Says that the player, whose injury is stored on him, was hurt in this game (PlayerInjured).
  void ReportInjury(CPlayer* player);

  // Play-by-play phrase builders (news/playbyplay.cpp): each draws one line of its text
  // category for the moment named, the game and the people and teams given as its context.
  // Start of the game.
  QString GetCommentary1() const;
  QString GetCommentary447(const CTeam* home, const CTeam* away) const;
  QString GetCommentary448() const;
  QString GetCommentary449(const CPerson* goalie, const CTeam* team) const;
  QString GetCommentary450(const CPlayer* goalie) const;
  // Faceoff: "Faceoff: " and the text of a won draw (winner, loser) or of a waved-off one.
  QString GetFaceoffWonText(const CPlayer* winner, const CPlayer* loser) const;
  QString GetFaceoffResultText(const CPlayer* first, const CPlayer* second) const;
  // Loose puck gained (the gainer, the other candidate) after a hit, pass, dump-in, clear,
  // missed shot, blocked shot, picked-up rebound, or anything else (253).
  QString GetCommentary498(const CPlayer* gainer, const CPlayer* other) const;
  QString GetCommentary499(const CPlayer* gainer, const CPlayer* other) const;
  QString GetCommentary500(const CPlayer* gainer, const CPlayer* other) const;
  QString GetCommentary501(const CPlayer* gainer, const CPlayer* other) const;
  QString GetCommentary502(const CPlayer* gainer, const CPlayer* other) const;
  QString GetCommentary496(const CPlayer* gainer, const CPlayer* other) const;
  QString GetCommentary497(const CPlayer* gainer, const CPlayer* other) const;
  QString GetCommentary253(const CPlayer* gainer, const CPlayer* other) const;
  // Shootout attempts and breakaways (shooter, goalie or none): the attempt (508, with the
  // shooter's team), a shot (465) or a deke (464), a goal on either (466, 468), a save (467, 469).
  QString GetCommentary508(const CPlayer* shooter, const CTeam* team) const;
  QString GetCommentary464(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary465(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary466(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary467(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary468(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary469(const CPlayer* shooter, const CPlayer* goalie) const;

  // Shot handler: the shot announced, deflected, on net.
  // The first line of a shot (shooter, goalie or none): a rebound (505), from zone 23 (483),
  // after a pass (490) or a move (493), by shot kind and zone (494, 485, 486, 487, 488, 489)
  // and from afar (238); a deflection on the way (509, the deflector or none).
  QString GetCommentary505(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary483(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary490(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary493(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary494(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary485(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary486(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary487(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary488(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary489(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary238(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary509(const CPlayer* deflector) const;

  // Missed shots, blocked shots and the races for the puck after them.
  // The miss (242, 507) or the block (243): the shooter and the goalie or blocker. Where the
  // puck went and who won the race for it: the player who has it (the shooter before the race,
  // none when it stays loose) and the other player. Where a blocked shot deflected out of the
  // zone went (365, 368-372, 375-379, 382-385): nobody named.
  QString GetCommentary242(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary243(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary349(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary350(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary351(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary352(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary353(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary354(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary355(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary356(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary357(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary358(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary359(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary360(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary361(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary362(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary363(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary364(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary365() const;
  QString GetCommentary366(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary367(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary368() const;
  QString GetCommentary369() const;
  QString GetCommentary370() const;
  QString GetCommentary371() const;
  QString GetCommentary372() const;
  QString GetCommentary373(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary374(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary375() const;
  QString GetCommentary376() const;
  QString GetCommentary377() const;
  QString GetCommentary378() const;
  QString GetCommentary379() const;
  QString GetCommentary380(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary381(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary382() const;
  QString GetCommentary383() const;
  QString GetCommentary384() const;
  QString GetCommentary385() const;
  QString GetCommentary386(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary387(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary388(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary389(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary390(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary392(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary393(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary394(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary395(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary397(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary398(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary401(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary402(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary403(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary404(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary405(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary406(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary407(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary408(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary409(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary410(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary411(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary412(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary413(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary414(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary415(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary416(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary417(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary418(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary419(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary420(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary421(const CPlayer* first, const CPlayer* second) const;
  QString GetCommentary507(const CPlayer* first, const CPlayer* second) const;

  // Saves, rebounds and frozen pucks.
  // The save (422; shooter, goalie), the goalie covering the puck at once (423) or holding on
  // (424); the rebound won by the defence (426; the skater who gets it, the goalie), kept by
  // the shooting side (427; shooter, goalie) or loose (428; none, goalie).
  QString GetCommentary422(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary423(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary424(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary426(const CPlayer* gainer, const CPlayer* goalie) const;
  QString GetCommentary427(const CPlayer* shooter, const CPlayer* goalie) const;
  QString GetCommentary428(const CPlayer* carrier, const CPlayer* goalie) const;

  // Goals.
  // The goal against a goalie (241) or into an empty net (506); the conceding goalie under
  // pressure (451), replaced by the backup (453) or left in (452).
  QString GetCommentary241(const CPlayer* scorer, const CPlayer* goalie) const;
  QString GetCommentary506(const CPlayer* scorer) const;
  QString GetCommentary451(const CPlayer* goalie) const;
  QString GetCommentary453(const CPlayer* goalie, const CPlayer* backup) const;
  QString GetCommentary452(const CPlayer* goalie) const;

  // Penalties.
  // A penalty is called (504): the builder names the game's home team itself; the handler's
  // own sentence follows.
  QString GetCommentary504() const;

  // Fights.
  // A fight starts (510); a fighter wins clearly (511) or the fight is even, once from each
  // fighter's side (516): the fighter and the other fighter.
  QString GetCommentary510(const CPlayer* home, const CPlayer* away) const;
  QString GetCommentary511(const CPlayer* winner, const CPlayer* loser) const;
  QString GetCommentary516(const CPlayer* fighter, const CPlayer* other) const;

  // Hits, takeaways and giveaways.
  // The carrier gives the puck away to the opponent (250) or has it taken (251); the carrier is
  // hit by the hitter in the centre lane (252), an outer lane (480), a corner (481) or behind or
  // in front of a net (482).
  QString GetCommentary250(const CPlayer* carrier, const CPlayer* gainer) const;
  QString GetCommentary251(const CPlayer* carrier, const CPlayer* taker) const;
  QString GetCommentary252(const CPlayer* carrier, const CPlayer* hitter) const;
  QString GetCommentary480(const CPlayer* carrier, const CPlayer* hitter) const;
  QString GetCommentary481(const CPlayer* carrier, const CPlayer* hitter) const;
  QString GetCommentary482(const CPlayer* carrier, const CPlayer* hitter) const;

  // Stoppages.
  // Offside (254, the carrier), a frozen puck (255, the carrier and his defender) and the puck
  // over the glass (503, the carrier and the second player, who may be none).
  QString GetCommentary254(const CPlayer* carrier) const;
  QString GetCommentary255(const CPlayer* carrier, const CPlayer* defender) const;
  QString GetCommentary503(const CPlayer* carrier, const CPlayer* second) const;

  // Passes and breakaways.
  // The pass line (passer, receiver) by the receiver's new zone and shot kind, for a near pass
  // (454, 459, 455, 456, 457, 340) or an open pass (458, 463, 461, 462, 460, 344); the pass
  // that does not connect (343 near, 347 open) and the breakaway pass that follows the first
  // line (342 near, 346 open).
  QString GetCommentary454(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary459(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary455(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary456(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary457(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary340(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary458(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary463(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary461(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary462(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary460(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary344(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary343(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary347(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary342(const CPlayer* passer, const CPlayer* receiver) const;
  QString GetCommentary346(const CPlayer* passer, const CPlayer* receiver) const;

  // Puck moves.
  // The carrier stripped (324 forward, 328 sideways, 332 back) or stopped by the defender (325,
  // 329, 333). Where a move took him: into the neutral zone (471), into the attacking zone (470),
  // a shot chance at 17 or 20 (478) or in front at 20 (479), behind the net (477), in a corner
  // (472); else by the move: along the attacking end (335), straight (323) or diagonally (336)
  // forward, sideways (330), along his own end (337), straight (334) or diagonally (338) back.
  QString GetCommentary323(const CPlayer* carrier) const;
  QString GetCommentary324(const CPlayer* carrier) const;
  QString GetCommentary325(const CPlayer* carrier, const CPlayer* defender) const;
  QString GetCommentary328(const CPlayer* carrier) const;
  QString GetCommentary329(const CPlayer* carrier, const CPlayer* defender) const;
  QString GetCommentary330(const CPlayer* carrier) const;
  QString GetCommentary332(const CPlayer* carrier) const;
  QString GetCommentary333(const CPlayer* carrier, const CPlayer* defender) const;
  QString GetCommentary334(const CPlayer* carrier) const;
  QString GetCommentary335(const CPlayer* carrier) const;
  QString GetCommentary336(const CPlayer* carrier) const;
  QString GetCommentary337(const CPlayer* carrier) const;
  QString GetCommentary338(const CPlayer* carrier) const;
  QString GetCommentary470(const CPlayer* carrier) const;
  QString GetCommentary471(const CPlayer* carrier) const;
  QString GetCommentary472(const CPlayer* carrier) const;
  QString GetCommentary477(const CPlayer* carrier) const;
  QString GetCommentary478(const CPlayer* carrier) const;
  QString GetCommentary479(const CPlayer* carrier) const;

  // Dump-ins, clears and icing.
  // The puck iced (432; the player who iced it). A dump-in blocked (434), short into the slot
  // (435), deep into the corners (436) or called for icing (437); the dumping player.
  QString GetCommentary432(const CPlayer* carrier) const;
  QString GetCommentary434(const CPlayer* carrier) const;
  QString GetCommentary435(const CPlayer* carrier) const;
  QString GetCommentary436(const CPlayer* carrier) const;
  QString GetCommentary437(const CPlayer* carrier) const;
  // A clear near (438), far (439) or through the middle (440); then blocked (441), iced (442),
  // to the neutral zone (443) or long (444). The player, the clearing side's team and the
  // defender's team.
  QString GetCommentary438(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const;
  QString GetCommentary439(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const;
  QString GetCommentary440(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const;
  QString GetCommentary441(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const;
  QString GetCommentary442(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const;
  QString GetCommentary443(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const;
  QString GetCommentary444(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const;

  qint32 attendance = 0;
  qint32 league = kNoIndex;
  qint32 tournament = kNoIndex;
  qint32 gameIndex2 = kNoIndex;                      // a tournament game: the round code when it was made
  qint32 stars[3] = {kNoIndex, kNoIndex, kNoIndex};  // player ids, first to third
  QList<CPlayer*> dressedPlayers;                    // not owned
  QList<CGameEvent*> events;                         // owned
  QList<const CGameEvent*> highlights;               // not saved: entries of `events` the highlights panel took
  qint32 arena = kNoIndex;                           // -1: the home team's arena
  double ticketPrice = 0.0;
  qint32 id = kNoIndex;  // position in the owner's game list
  QDate date;
  bool played = false;
  quint16 gameValue = 0;
  quint16 homeGoals = 0;
  quint16 awayGoals = 0;
  qint32 ticketRevenue = 0;
  qint32 concessionsRevenue = 0;
  qint32 luxuryBoxesRevenue = 0;
  qint32 merchandisingRevenue = 0;
  quint16 homeTeam = 0;
  quint16 awayTeam = 0;
  quint16 type = kRegularSeason;
  CGameStatsTable statsTable1;
  CGameStatsTable statsTable2;
  CGameStatsTable statsTable3;  // ten values per entry, the first telling the side
  CGameStatsTable statsTable4;
  QStringList textLines;
  qint32 gameIndex3 = kNoIndex;

 private:
  void ClearAttendance();
};

// A ticket price kept within 0..10,000 (a value that is not a number gives 0): what a team or a
// league takes from a file or an edit.
double ClampTicketPrice(double price);
