#pragma once
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

#include "sim/engine/eventchooser.h"
#include "sim/engine/fixedlist.h"
#include "sim/simstate.h"
#include "world/records/statlines.h"
#include "world/records/store/fwd.h"
#include "world/records/store/worldstate.h"
#include "world/texts/textgamestate.h"

class CSim;
class CEventText;
// The one simulation object; it lives from start-up to exit.
extern CSim* g_CSim;

// The event chooser's two per-zone tables (kRinkZones entries each), set up by CSim's constructor.
extern QList<qint32> ZoneTableA;
extern QList<qint32> ZoneTableB;

// The current live game's commentary lines without their marker codes; emptied by CSim::StartGame,
// filled by the game screen, read by the in-game play-by-play report.
extern QStringList g_PlayByPlayLog;

// The simulation manager: the world's calendar and options (its CWorldState half), the state of
// the one game being played, and state the screens keep here. One instance (g_CSim) lives from start-up to exit;
// closing a game calls ResetWorld. It owns no world records and never deletes the game,
// league, rules, tournament, teams or players it points to.
class CSim : public QObject, public CWorldState, public CTextGameState {
  Q_OBJECT
 public:
  CSim();
  ~CSim() override;

  // Back to a new world's defaults; the current-game pointers and the kept options stay. A live
  // game left open is dropped with the world.
  void ResetWorld() override;
  // The live game left open (StartGame done, EndGame not yet) played to its end in the
  // background as the screen's SIM END plays it, booked by EndGame and marked played, so that
  // no world keeps a half-played game. False when no live game is open.
  bool FinishLiveGame() override;
  // StartGame has set a live game up and EndGame has not booked it yet.
  bool IsLiveGameOpen() const { return liveGameOpen; }

  // Called before every unit of work of the day's long passes (sim/calendar/progress.cpp):
  // reports to the simulation screen or the progress bar (the shell chooses through
  // ProgressReporting::simScreen) at most every 100 or 200 ms, and lets pending window events
  // run. `restart` reports now and starts the bar's count again, `immediate` reports now,
  // `dayDone` goes to the simulation screen.
  void UpdateProgress(int league, bool restart, bool immediate, bool dayDone);
  // Plays every unplayed game of the world date in the background, league schedules first,
  // then the running tournaments, which start on their start date and move on when a round is
  // decided (sim/calendar/todaysgames.cpp). A game whose team is missing is traced and left
  // unplayed. Always -1.
  qint32 SimTodaysGames();
  // The world's day: every pass of today in the fixed order, then the date moves on one day and
  // the game may be saved (sim/calendar/dayadvance.cpp). Always true.
  bool AdvanceWorldDate();

  // StatDelta back to all zero, before an event sets what it counts for a skater.
  void ClearStatDelta() { ClearSkaterGameLine(StatDelta); }

  // --- Current game (set by the game set-up) ---
  CGame* Game = nullptr;
  CLeague* League = nullptr;
  CLeagueRules* Rules = nullptr;
  CTournament* Tournament = nullptr;
  CTeam* HomeTeam = nullptr;
  CTeam* AwayTeam = nullptr;
  qint32 HomeGameplanId = -1;  // tactic template last applied to the side; -1 none
  qint32 AwayGameplanId = -1;
  CSkaterGameLine StatDelta;         // statistics of the current event for a skater
  CGoalieGameLine GoalieDelta;       // and for a goalie
  qint32 Period = 0;                 // 0..2 regulation, 3 overtime, 4 shootout
  qint32 periodEndHandover[3] = {};  // handed over by the live screen when it plays to the period's end

  // --- Match state (per-side tables: index 0 away, 1 home) ---
  qint32 Strength = 0;  // 0 even, 1 four on four, 2 three on three, 3/4 home and 5/6 away power play
  CPlayer* winningGoalie = nullptr;
  CPlayer* losingGoalie = nullptr;
  CPlayer* tiedHomeGoalie = nullptr;
  CPlayer* tiedAwayGoalie = nullptr;
  CPlayer* overtimeLosingGoalie = nullptr;
  CPlayer* gameWinningGoalScorer = nullptr;
  qint32 homeShootoutGoals = 0;
  qint32 awayShootoutGoals = 0;
  qint32 homeShootoutShots = 0;
  qint32 awayShootoutShots = 0;
  quint8 homeShootsNext = 1;
  qint32 overtimeSkaters = 0;  // copied from the rules by game type
  qint16 overtimeCount = 0;
  quint8 lineChangeDue = 0;  // a player left the ice or the strength changed: change every group

  qint32 homeActivePenalties = 0;
  qint32 awayActivePenalties = 0;
  qint32 homeActiveMajors = 0;
  qint32 awayActiveMajors = 0;
  QVector<PenaltyEntry> penaltyList[kSides];           // penalties called against each side
  CPlayer* OnIcePlayers[kSides][kOnIceSlots] = {};     // 0 LW, 1 C, 2 RW, 3 LD, 4 RD, 5 extra attacker; null = empty
  quint16 onIceTargetZones[kSides][kOnIceSlots] = {};  // where each slot should be, 1..24; 0 none
  QList<QList<qint32>> OnIce;                          // per side, the on-ice slots as numbers
  CPlayer* homeGoalie = nullptr;
  CPlayer* awayGoalie = nullptr;
  CPlayer* homeBackupGoalie = nullptr;
  CPlayer* awayBackupGoalie = nullptr;
  qint32 homeGoalieGoalsThisPeriod = 0;
  qint32 homeGoalieEarlyGoals = 0;
  qint32 homeGoalieLateGoals = 0;
  qint32 awayGoalieGoalsThisPeriod = 0;
  qint32 awayGoalieEarlyGoals = 0;
  qint32 awayGoalieLateGoals = 0;
  qint32 shotKind = -1;
  qint32 shotOutcome = 0;
  qint32 restartKind = 0;  // the play step's state code
  quint8 shotOnGoalThisStep = 0;
  quint8 endHomePenalty = 0;
  quint8 endAwayPenalty = 0;
  quint8 homeNetEmpty = 0;
  quint8 awayNetEmpty = 0;
  quint8 homePullPending = 0;
  quint8 awayPullPending = 0;
  quint8 replaceHomeGoalie = 0;
  quint8 replaceAwayGoalie = 0;
  qint16 reboundState = 0;
  // The unit last sent out per side: forward line 0..3, defence pair code 15..18, special unit
  // 4..14 (the unit indexes of the tactic block).
  qint32 currentOffLine[kSides] = {0, 0};
  qint32 currentDefPair[kSides] = {kFirstPairUnit, kFirstPairUnit};
  qint32 currentSpecialUnit[kSides] = {-1, -1};
  // Tactic effects of the units on the ice (ApplyTacticEffects), read by the event chooser.
  qint32 zoneEntryDumpBias = 0;
  qint32 zoneEntrySkateBias = 0;
  qint32 shotPassBias = 0;  // -1 shoot, +1 pass
  // Event weight multipliers of the units on the ice, by EngineMultiplier; 1.0 until a game's
  // tactics set them, and kept when the world is reset.
  double EngineMultipliers[kEngineMultipliers] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double defenceFactor = 1.0;  // 1.0, or 0.65 after a random challenger
  // The last challenger draw's tickets as runs of one player each, in ticket order: run k holds
  // the tickets up to challengeEnds[k]; the tickets after the last run are empty.
  static constexpr int kChallengeRuns = 4;
  CPlayer* challengeRunPlayers[kChallengeRuns] = {};
  qint8 challengeEnds[kChallengeRuns] = {};
  qint8 challengeRuns = 0;
  quint8 homeForwardsChangeDue = 0;
  quint8 homeDefenceChangeDue = 0;
  quint8 awayForwardsChangeDue = 0;
  quint8 awayDefenceChangeDue = 0;
  qint32 puckSideAtStepStart = 1;
  qint32 previousEventCode = -1;
  qint16 shotTargetingHome = 0;
  qint16 shotTargetingAway = 0;
  qint16 tacticSetting1[kSides] = {5, 5};  // per side
  qint16 tacticSetting2[kSides] = {0, 0};
  qint16 homePullGoalieSeconds[2] = {60, 90};  // down by one, down by two
  qint16 awayPullGoalieSeconds[2] = {60, 90};
  qint16 IcetimeShares[kIcetimeShares] = {};
  qint16 LineTactics[kLineTactics] = {};  // side x setting x slot

  // --- Lines, screen state and further match state ---
  // The line-unit lists per side, units one after the other in slot order; null = empty.
  CPlayer* ForwardLines[kSides][kForwardLineSlots] = {};            // 4 x LW, C, RW
  CPlayer* DefenceLines[kSides][kDefenceLineSlots] = {};            // 4 x LD, RD
  CPlayer* PowerPlayLines[kSides][kPowerPlayLineSlots] = {};        // five on four: 2 x LW, C, RW, LD, RD
  CPlayer* PowerPlay4Lines[kSides][kPowerPlay4LineSlots] = {};      // five on three: 2 x LW, C, RW, LD, RD
  CPlayer* PenaltyKillLines[kSides][kPenaltyKillLineSlots] = {};    // four-man kill: 3 x F1, F2, LD, RD
  CPlayer* PenaltyKill3Lines[kSides][kPenaltyKill3LineSlots] = {};  // three-man kill: 2 x F, LD, RD
  CPlayer* FourOnFourLines[kSides][kFourOnFourLineSlots] = {};      // 2 x F1, F2, LD, RD
  CPlayer* ExtraAttackers[kSides][kExtraAttackerSlots] = {};
  quint8 puckSide = 1;  // 1 home, 0 away
  quint8 loosePuck = 0;
  // Whether the game's players keep season lines (GameKeepsSeasonLines), set at the game's
  // set-up: a game's type does not change while it is played.
  bool gameKeepsSeasonLines = false;
  QList<QList<qint32>> savedGameRatings;
  // The players of savedGameRatings' entries, in entry order (SaveGameRatings); a saved entry
  // changed during a step (savedRatingsChanged) makes the step's restore visit everyone.
  QVector<CPlayer*> savedRatingPlayers;
  QVector<std::array<quint16, kSavedGameRatings>> savedRatingValues;  // the entries' ratings, packed
  quint8 savedRatingsChanged = 0;
  // Bench charges, paid lazily (engine/benchclock.cpp): a dressed skater who sat on the bench at
  // a post-step is owed its seconds and shift-energy recovery from then on, the running totals
  // below less his marks. SettleBench pays them when he returns or his values are read;
  // ShiftEnergyOf reads his energy as if they were paid. His shift energy cap is kept with the
  // marks: only a caller who pays him first (SettleBench, SettleWholeBench) may move it, so those
  // calls leave it to be read again (kCapToRead) until the next post-step reads it.
  static constexpr qint32 kCapToRead = -0x7FFFFFFF;
  struct BenchMark {
    qint32 seconds = 0;
    qint32 energy = 0;
    qint32 steps = 0;
    qint32 cap = kCapToRead;
    bool seated = false;
    const CPlayer* player = nullptr;  // the saved entry's player
  };
  std::vector<BenchMark> benchMarks;  // parallel to savedRatingPlayers
  qint32 benchSeconds = 0;
  qint32 benchEnergy = 0;
  qint32 benchSteps = 0;
  bool benchClockRunning = false;                    // from the game's first post-step
  bool benchCapsToRead = false;                      // a mark's cap is kCapToRead
  CPlayer* benchSnapshot[kSides][kOnIceSlots] = {};  // the ice at the last post-step
  // The players whose penalty or misconduct clock may be running (WatchPenaltyClock).
  QVector<CPlayer*> clockedPlayers;
  // Ice time by strength, credited lazily in a game's step loop (engine/poststep.cpp): the
  // running totals of each side's even-strength, power-play and short-handed seconds, and per
  // on-ice slot the skater the last post-step found there with the totals of when he came. His
  // time is credited when a post-step finds him gone, at SettleGameTimes or when the clock stops.
  static constexpr int kIceTimeKinds = 3;  // even strength, power play, short-handed
  struct IceMark {
    qint32 seconds[kIceTimeKinds] = {};
    qint32 steps = 0;
  };
  bool iceTimeLazy = false;   // a game's step loop: readers between steps settle first
  bool liveGameOpen = false;  // see IsLiveGameOpen
  bool iceClockRunning = false;
  CPlayer* iceMarked[kSides][kOnIceSlots] = {};  // the marks' skaters
  IceMark iceMarks[kSides][kOnIceSlots];
  qint32 iceSeconds[kSides][kIceTimeKinds] = {};
  qint32 iceSteps = 0;
  // The goalie seconds of a running ice clock: per side the goalie the last post-step found in
  // the net, with the seconds he is owed since (paid when a post-step finds another, or at the
  // clock's stop).
  CPlayer* goalieMarked[kSides] = {};
  qint32 goalieOwed[kSides] = {};
  // Whether the ice marks and the bench's snapshot hold the same ice, both taken at the last
  // post-step (iceMarksAsBench), and whether this post-step's bench charge found that ice
  // unchanged (benchFoundIceSame): then the ice clock has no slot to compare. With
  // verifyIceMarks each such step compares them and counts a slot that changed in iceMarkMisses.
  bool iceMarksAsBench = false;
  bool benchFoundIceSame = false;
  static bool verifyIceMarks;
  static qint64 iceMarkMisses;
  OnIceList choiceLists[kSides];  // the side's players on the ice in this step
  // The league's terms of the event weights with the values they were made from
  // (engine/eventchooser.cpp). With verifyEventTerms each use makes them anew and counts one that
  // differs in eventTermMisses.
  mutable LeagueEventTerms eventTerms;
  static bool verifyEventTerms;
  static qint64 eventTermMisses;
  // The event chooser passes the incidents without weighing them when its roll lies above a bound
  // of their sum; with verifyIncidentBound each such step weighs them too and counts a roll that
  // one of their sums reaches in incidentBoundMisses.
  static bool verifyIncidentBound;
  static qint64 incidentBoundMisses;
  // The play step's lines are built here and handed out as a copy of the list: once the caller
  // has let go of it, the next step reuses its room (engine/playstep.cpp).
  QStringList playStepLines;
  // The play step's slot, shooting and fatigue changes of the game ratings of the skater in each
  // on-ice slot (engine/playstep.cpp): the ratings they were last applied to, under which key
  // (slot rating, shooting swap, fatigue row), and what they gave. They depend on nothing else.
  struct StepRatings {
    quint16 in[kSavedGameRatings] = {};
    quint16 out[kSavedGameRatings] = {};
    quint16 teamplayerIn = 0, teamplayerOut = 0;
    qint32 key = -1;
    // The player whose packed saved ratings `in` was found equal to, at savedRatingsGeneration
    // savedAt; none since `in` last changed.
    const CPlayer* savedFor = nullptr;
    quint32 savedAt = 0;
  };
  StepRatings stepRatings[kSides][kOnIceSlots];
  StepRatings* stepRatingsGiven[kSides][kOnIceSlots] = {};  // the memory whose result each slot took
  CPlayer* stepRatingsIce[kSides][kOnIceSlots] = {};        // the ice the flag below was found for
  bool stepRatingsApart = false;                            // each skater of that ice in one slot only
  // Per saved entry (savedRatingsIndex) and fatigue row, the changes last made for that entry's
  // player in that row: his memory; the slot's above is asked for a skater without an entry.
  static constexpr int kFatigueRows = 10;
  QVector<std::array<StepRatings, kFatigueRows>> playerStepRatings;
  // In SimGame's step loop without pre- or post-step overrides (ratingsHoldable), a normal step
  // that ends on the ice it began with, with every skater in one slot, the goalies and the saved
  // entries unchanged, leaves the skaters of each side whose ratings its tactic effects did not
  // nudge (sideNudged) with the ratings its changes gave them (ratingsHeld): within a game only
  // the play step writes a skater's game ratings, and neither the post- nor the pre-step reads
  // those the changes touch. The next normal step keeps a held skater's ratings when he is in
  // the same slot and his slot's memory was made from his saved ratings and teamplayer value
  // under the key he has now, and restores them otherwise; a skater who left his slot, any other
  // start of a step, or the loop's end restores him first (SettleHeldRatings). With
  // verifyHeldRatings each kept skater is compared with his restored ratings under the changes
  // made anew and counted in heldRatingChecks, and one that differs in heldRatingMisses.
  bool ratingsHoldable = false;
  quint8 ratingsHeld[kSides] = {};     // per side the held slots, a bit each
  quint32 savedRatingsGeneration = 0;  // counts the packings of savedRatingValues
  bool sideNudged[kSides] = {};
  void SettleHeldRatings() {
    if (ratingsHeld[kHomeSide] | ratingsHeld[kAwaySide]) SettleAllHeld();
  }
  void SettleAllHeld();
  static bool verifyHeldRatings;
  static qint64 heldRatingMisses;
  static qint64 heldRatingChecks;
  QList<qint32> ZoneCounters;
  qint32 EventCode = 0;                                                  // 0..14
  quint8 ActiveZones[kSimZoneSituations][kRinkZones][kOnIceSlots] = {};  // target zone 1..24, 0 unused
  bool CommentaryEnabled = true;
  QList<CPlayer*> misconductPlayers;
  QList<CPlayer*> ejectedPlayers;
  qint32 Clock = 0;  // seconds left in the period; -1 once the game is over
  qint32 PeriodLength = 0;
  qint32 EventSeconds = 0;
  qint32 eventState[3] = {2, 0, 0};
  CPlayer* lastPasser = nullptr;
  CPlayer* secondLastPasser = nullptr;
  CPlayer* homeFaceoffTaker = nullptr;
  CPlayer* awayFaceoffTaker = nullptr;
  quint8 homeTakerBarred = 0;  // the side's centre was thrown out of the last draw
  quint8 awayTakerBarred = 0;
  QList<QList<CPlayer*>> ShootoutShooters;
  qint16 shootoutMarkers[6] = {99, 99, 99, 99, 99, 99};
  CPlayer* pulledGoalie[kSides] = {};          // each side's goalie taken out of his net for an extra attacker
  quint16 unguardedGoalsAgainst[kSides] = {};  // conceded with no goalie in net or pulled from it
  CPlayer* actingPlayer = nullptr;             // the puck carrier
  CPlayer* secondPlayer = nullptr;             // the opponent who challenges him
  quint8 penaltyCalled = 0;
  quint8 shootoutPlayed = 0;

  // --- Side tactic blocks (per side; the tactic tables above hold them) ---
  qint32& TacticTemplateId(int side) { return side == kHomeSide ? HomeGameplanId : AwayGameplanId; }
  qint16& ShotTargeting(int side) { return side == kHomeSide ? shotTargetingHome : shotTargetingAway; }
  qint16* PullGoalieSeconds(int side) { return side == kHomeSide ? homePullGoalieSeconds : awayPullGoalieSeconds; }
  qint16* ForwardLineMinutes(int side) { return IcetimeShares + side * kIcetimeSharesPerSide; }
  qint16* DefencePairMinutes(int side) { return ForwardLineMinutes(side) + kForwardLineTargets; }
  qint16* SpecialTeamShares(int side) { return DefencePairMinutes(side) + kDefencePairTargets; }
  qint16& LineTactic(int side, LineTacticSetting setting, int unit) {
    return LineTactics[(side * kLineTacticSettings + setting) * kLineTacticSlots + unit];
  }
  // The zone assignments of a side and situation: per puck zone (0..23) the target zone of each
  // on-ice slot.
  ZoneRows& ZoneAssignments(int side, int situation) { return ActiveZones[side * kZoneSituations + situation]; }

  // --- On-ice slots and line units (engine/onice.cpp) ---
  // Puts the player into the slot; true when he left the side's extra-attacker slot (5) to get
  // there. A new slot counts one shift.
  bool SetOnIce(int side, int slot, CPlayer* player);
  void RemoveFromIce(const CPlayer* player);  // from every slot of both sides
  // Unit index of the strength state's list that holds the player; -1 none. At five on five the
  // forward lines, then the defence pairs (both 0..3).
  int GetUnitOfPlayer(int side, int strength, const CPlayer* player) const;
  // The best available bench player of the side for a position (0 G .. 5 RW), none excepted.
  CPlayer* FindSubstitute(int side, int position, const CPlayer* excluded1, const CPlayer* excluded2,
                          const CPlayer* excluded3);
  bool IsOnIce(const CPlayer* player) const { return player && GetOnIceSlot(player) >= 0; }
  int GetOnIceSlot(const CPlayer* player) const {  // 0..5, home side first; -1 when not on the ice
    for (int side : {kHomeSide, kAwaySide})
      for (int slot = 0; slot < kOnIceSlots; ++slot)
        if (OnIcePlayers[side][slot] == player) return slot;
    return -1;
  }
  CPlayer* GetOnIcePlayer(int side, int slot) const { return OnIcePlayers[side][slot]; }
  // Refills the side's extra-attacker slot after a skater left it, only while the side's net is
  // empty: an available skater, the designated extra attackers first.
  void RefillGoalSlot(int side);
  // The side's unit lists for a strength state, with their unit size and count.
  struct UnitList {
    CPlayer** players = nullptr;
    int unitSize = 0;
    int unitCount = 0;
  };
  UnitList GetUnitList(int side, int strength, bool forwards);

  // --- Lazy bench charges and penalty clocks (engine/benchclock.cpp) ---
  void ResetBenchClock();
  // Pays what the bench owes him; nothing when he is not seated. His cap may move after either call.
  void SettleBench(CPlayer* player);
  void SettleWholeBench();
  // Pays every skater on the ice who was seated at the last post-step (sent out since then).
  void SettleSentOut();
  // His shift energy with what the bench owes him.
  qint32 ShiftEnergyOf(const CPlayer* player) const;
  // After the game's first post-step, which charges every dressed player in place: every
  // skater off the ice is seated, every running penalty clock watched.
  void StartBenchClock();
  // A later post-step's bench charge: those who sat down since the last one are seated, those
  // back on the ice are paid, every seated skater is owed the step's seconds and recovery.
  void ChargeBench(int seconds, int recovery);
  // The player's penalty or misconduct clock was started: the post-step counts it down.
  void WatchPenaltyClock(CPlayer* player);
  // After a post-step's ice time was credited in place: the skaters on the ice are marked and
  // later post-steps only add to the totals; the off-ice counters start too.
  void StartIceClock();
  // A later post-step's ice time: the skater of a slot that changed is paid, the newcomer
  // marked, and the step's seconds go to each side's total of its kind.
  void ChargeIceClock(int seconds, int strength);
  // Pays every marked skater, stops the clock and settles the off-ice counters.
  void StopIceClock();
  // Pays everything the ice clock, the off-ice counters and the bench owe, the clocks running
  // on: the lines and energies then read as the in-place charge leaves them. A reader between
  // the steps of a live game calls it first.
  void SettleGameTimes();
  // His game line's even-strength seconds with what the ice clock owes him.
  qint32 EvenStrengthTimeOf(const CPlayer* player) const;

  // --- Shift changes and unit choice (engine/shifts.cpp, engine/unitchoice.cpp) ---
  void ChangeShift(int side, bool force, bool wantLW, bool wantC, bool wantRW, bool wantLD, bool wantRD,
                   bool fullChange);
  // Sends out the side's next forward group (forwards) or defence pair.
  void ChooseNextUnit(int side, bool forwards, bool fullChange);

  // --- Position targets (engine/positiontargets.cpp) ---
  void SetPositionTargets(int side, bool hasPuck, int puckZone);
  bool PuckEnteredMiddleLane() const;
  bool PuckEnteredFirstLane() const;
  bool PuckEnteredThirdLane() const;

  // --- Rink zones, puck movement and the challenger draw (engine/zones.cpp) ---
  void FlipPuckZone();
  void MovePuckSideways(bool towardsThirdLane);
  void MovePuckBack();
  void MovePuckForward();
  void MovePuckStraightBack();
  void MovePuckStraightForward();
  SlotList GetSlotsInZone(int side, int zone) const;
  CPlayer* GetNearestPlayer(int side, int zone) const;
  void GetPlayersAround(int side, int zone, OnIceList& inZone, OnIceList& around) const;
  void BuildPassTargets(PassTickets& list, int side, bool useDistance) const;
  int ChoosePassZone(const CPlayer* receiver, int side, int previousPuckZone) const;
  // Draws the opponent who challenges the carrier of side `side`; sets defenceFactor.
  CPlayer* ChooseDefender(int side);
  // Ticket `ticket` (0 .. kChallengeTickets - 1) of the last challenger draw; null when empty.
  CPlayer* ChallengeTicket(int ticket) const {
    for (int k = 0; k < challengeRuns; ++k)
      if (ticket < challengeEnds[k]) return challengeRunPlayers[k];
    return nullptr;
  }

  // --- Acting players (engine/actors.cpp) ---
  CPlayer* ChoosePenaltyServer(int side, const CPlayer* excluded);
  CPlayer* ChooseOffenderByChance(int side);
  CPlayer* ChooseOffenderByTemperament(int side);
  CPlayer* ChooseDefendingOffender(int side, CPlayer* given);
  CPlayer* ChooseExtraAssist(int side);
  CPlayer* ChooseShotBlocker(int side, const CPlayer* given);
  CPlayer* ChooseTakeawayPlayer(int side, const CPlayer* given);
  CPlayer* ChooseHitter(int side, const CPlayer* given);
  CPlayer* ChooseDeflector(int side);
  CPlayer* ChoosePasser(int side);
  int GetBestAcceleration(int side);
  bool IsNotOnDefence(const CPlayer* player) const;
  CPlayer* ChooseByReadTickets(const OnIceList& first, const OnIceList& second, bool useOffensiveRead) const;

  // --- Penalty records (engine/penalties.cpp) ---
  void AddPenalty(int side, qint32 playerId, qint32 typeIndex, qint32 misconductPlayerId);
  void StartPenaltyTimer(CPlayer* player, quint16 typeIndex);
  const CPenaltyType* GetPenaltyTypeOfPlayer(int side, qint32 playerId) const;
  void RemovePenaltiesOfPlayer(int side, qint32 playerId);
  // "two minute minor ", "four minute double minor " or "five minute major " for the minutes of
  // a penalty type; empty for any other.
  static QString PenaltyMinutesText(quint16 minutes);

  // --- In-game line builder (engine/linebuilder.cpp) ---
  void RebuildLines(CTeam* team);
  // What the line builder reads of each dressed skater that no step of the game changes: his
  // game value (his ability and potential estimates, age, club, league and the game's type) and
  // his template's marks. Kept by dressed index while lineFactsKept (SimGame's step loop, where
  // nothing but the engine runs between steps); a live game makes them at every rebuild.
  struct LineFacts {
    const CPlayer* player = nullptr;
    double value = 0.0;
    bool enforcerTemplate = false;
    bool offensiveTemplate = false;
    bool forwardTemplate = false;
  };
  bool lineFactsKept = false;
  QVector<LineFacts> lineFacts;

  // --- Live-game lineup support (engine/livelineup.cpp) ---
  // The in-game lineup editor works on the lists above. True while the side's lineup has an
  // open spot: an empty slot among as many first lines and pairs as carry ice-time targets, or
  // in a special unit's part with a share, no goalie in net (one pulled for an extra attacker
  // counts as in net), or no backup while the side dressed a second goalie.
  bool HasOpenLineupSpots(int side) const;
  // The player (index in the world's player list) becomes the side's starting goalie, or its
  // backup; the goalie he replaces takes his old role. Nothing for an index outside the list.
  void SetGameGoalie(int playerIndex, bool backup, bool home);
  // The player into a slot of one of the side's unit lists. Whoever held the slot takes his old
  // place in the same line (forward lines, defence pairs) or list (the others); a player put
  // into a forward line leaves the defence pairs and the reverse; a goalie put there leaves his
  // goalie role. Nothing for an index outside the list or a slot outside the list's size.
  void SetForwardSlot(int playerIndex, int slot, bool home);
  void SetDefenceSlot(int playerIndex, int slot, bool home);
  void SetPowerPlay54Slot(int playerIndex, int slot, bool home);
  void SetPowerPlay53Slot(int playerIndex, int slot, bool home);
  void SetPenaltyKill45Slot(int playerIndex, int slot, bool home);
  void SetPenaltyKill35Slot(int playerIndex, int slot, bool home);
  void SetFourOnFourSlot(int playerIndex, int slot, bool home);
  void SetExtraAttacker(int playerIndex, int slot, bool home);

  // --- Tactic effects (engine/tacticeffects.cpp) ---
  // Neutral factors, biases and tempo; the play step's ApplyStepTacticEffects sets them before
  // both sides' effects.
  void ResetTacticEffects();
  void ApplyTacticEffects(bool home);
  // The play step's tactic effects: the reset, then the home side's and the away side's.
  void ApplyStepTacticEffects();

  // --- Game driver (engine/driver.cpp) ---
  // Plays one whole game in the background: repairs open lineup spots, sets the game up and
  // runs the step loop to the end-of-game bookkeeping. False (traced, nothing changed, the game
  // left unplayed) when no league or rules are found, a team index names no team or the set-up
  // refuses the game. A live game left open is played out first (FinishLiveGame); when that is
  // `game`, nothing more is played.
  bool SimGame(CLeague* league, CGame* game, CTournament* tournament);
  // Prepares a live game; the live screen then makes the three step calls itself. False when
  // the set-up refused the game. Another live game left open is played out first
  // (FinishLiveGame); the same game is set up afresh.
  bool StartGame(CLeague* league, CGame* game, CTournament* tournament);
  // The three calls of one step, always in this order; each returns its commentary lines.
  QStringList PreStep();
  QStringList PlayStep();
  QStringList PostStep();
  // The same steps, adding their lines to `lines` (a background game drops them unread).
  void RunPreStep(QStringList& lines);
  void RunPlayStep(QStringList& lines);
  void RunPostStep(QStringList& lines);
  // End-of-game bookkeeping; live: the live game screen finishes the game.
  void EndGame(bool live);
  // The three stars of the game (engine/threestars.cpp), into the game record.
  void SelectThreeStars();
  // Every dressed player's game statistics, credits and condition at the end of a game
  // (engine/rollup.cpp).
  void RollUpGameStatistics();
  // Test seam: functions the driver calls in place of the set-up, the three steps and the
  // bookkeeping.
  struct StepOverrides {
    bool (*setupGame)(CSim&) = nullptr;
    QStringList (*preStep)(CSim&) = nullptr;
    QStringList (*playStep)(CSim&) = nullptr;
    QStringList (*postStep)(CSim&) = nullptr;
    void (*endGame)(CSim&, bool live) = nullptr;
  };
  StepOverrides stepOverrides;
  // Steps a background game makes at most; one still running then is ended as if its clock
  // had run out for good.
  static constexpr int kMaxGameSteps = 20000;

  // --- Game set-up (engine/gamesetup.cpp) ---
  // The stored game turned into a match state; false (traced, nothing changed) when its league,
  // rules or a team is missing.
  bool SetupGame();
  // The player's per-game form: by his game consistency his game ratings may dip.
  void RollGameForm(CPlayer* player);
  // Keeps the game copies Screening .. Fighting of every dressed player, as the set-up leaves
  // them, in savedGameRatings (his id first): the play step restores them after every step.
  void SaveGameRatings();
  // A side's team of the stored game: for the all-star game the all-star team list's entry at
  // the game's team index, else the team list's; null when there is no game or no such team.
  CTeam* GetGameTeam(bool home) const;
  // Playing a line slot may raise the player's rating at the slot's position (forward lines,
  // then defence pairs, home before away in each slot).
  void GainLinePositionExperience();

  // --- Engine options and small helpers (engine/enginehelpers.cpp) ---
  void SetAgingSpeed(quint16 index);
  quint16 GetAgingSpeedIndex() const;
  void SetInjuryFrequency(quint16 index);
  void InitDefaultColumnLayouts();
  QString GetPeriodLabel() const;
  QString GetClockText() const;
  int GetPeriodElapsedSeconds(int clock, int periodNumber) const;
  void GetEventRinkPosition(int& x, int& y, quint16 shotKind, bool breakaway);
  // The player into the first empty slot of 0..4 (a new shift); nothing when those five are
  // filled or he is on the ice already.
  void PutOnIce(int side, CPlayer* player);

  // --- Zone lanes and event bookkeeping (engine/zonelanes.cpp) ---
  int ZoneLane(int zone) const;  // 0, 2, or 1 for the centre lane and any value outside 1..24
  bool PuckTowardLaneTwo();
  quint16 OnIceZone(int side, int slot) const { return onIceTargetZones[side][slot]; }
  void CollectOnIceZones(FixedList<int, kOnIceSlots>& list, int side) const;
  int FindSlotInZone(int side, int zone) const;
  // A percent roll: 1..100, 101 only when RandUnit gives exactly 1; a chance c succeeds when
  // the roll is at most c.
  static int PercentRoll();
  // The nearest whole number, halves up (-2.5 gives -2).
  static int RoundHalfUp(double value) {
    const double up = value + 0.5;
    const int truncated = static_cast<int>(up);
    return up < truncated ? truncated - 1 : truncated;  // floor without a library call
  }
  // shotKind for the carrier in the new PuckZone: 1 in the last band, 0 or 1 in front of the
  // net (zones 19..21), 1 or 2 at the top of the attacking zone (16..18), else 3.
  void DrawShotSituation();
  // A completed pass from carrier to receiver moves the assist candidates and gives the
  // receiver the puck.
  void RecordCompletedPass(CPlayer* carrier, CPlayer* receiver);
  // Nobody controls the puck: carrier, pass history and shot situation cleared.
  void LoosenPuck();
  // The other side gains the puck through `gainer`: possession and zone change sides.
  void TurnOverPuck(CPlayer* gainer);
  // Play stops for a faceoff at the PuckZone the caller has set; with commentary on the
  // event's text gains the faceoff line.
  void StopPlayForFaceoff(QString& text);
  void StopPlayForFaceoff(CEventText& text);

  // --- Pre-step (engine/prestep.cpp) ---
  void RemoveExtraSkater(int side);  // the extra attacker leaves slot 5 of the side
  void AddExtraAttacker(int side);   // an extra skater into slot 5 of the side
  // The taker when the side's centre was thrown out of the circle: the better winger on the
  // ice by base Faceoffs, else a winger, else a defenceman; none when all four slots are empty.
  CPlayer* PickFaceoffSubstitute(int side);
  // True: the skater shoots; false: he dekes.
  bool ChooseBreakawayShot(const CPlayer* skater, const CPlayer* goalie);
  // A uniformly drawn occupied on-ice slot's player of the side; none when the side has nobody.
  CPlayer* PickRandomOnIcePlayer(int side);

  // --- Event chooser (engine/eventchooser.cpp) ---
  // The next event of normal play for the side with the puck, its carrier and his challenger.
  int ChooseEvent(int side, const CPlayer* carrier, const CPlayer* defender);

  // --- Play step branches (engine/playstep.cpp, periods.cpp, faceoff.cpp, loosepuck.cpp) ---
  void EndPeriod(QStringList& lines);            // the clock has run out
  void OpenPeriod(QStringList& lines);           // restartKind 1
  void TakeShootoutAttempt(QStringList& lines);  // restartKind 8
  CPlayer* ChooseShootoutShooter(int side);
  void TakeFaceoff(QStringList& lines);     // restartKind 10
  void PlayNormalStep(QStringList& lines);  // restartKind 11
  void RunLoosePuckRace(QString& text);     // appends the race's text; adds its seconds
  void RunLoosePuckRace(CEventText& text);
  // Test seam: functions normal play calls in place of the event chooser and the event handlers.
  struct PlayOverrides {
    int (*chooseEvent)(CSim&, int side) = nullptr;
    QString (*runEvent)(CSim&, int code, int side, bool rebound) = nullptr;
  };
  PlayOverrides playOverrides;

  // --- Event handlers (engine/penaltyevent.cpp, fight.cpp, hits.cpp, stoppages.cpp, pass.cpp,
  // puckmove.cpp, dumpins.cpp; the shot in shot.cpp); each returns its text, "#" starting a
  // new line ---
  QString ShotEvent(int side, bool rebound);
  void ShotEvent(int side, bool rebound, CEventText& text);
  QString PenaltyEvent(int side);
  QString FightEvent();
  QString GiveawayEvent();
  QString TakeawayEvent();
  QString HitEvent(int side);
  QString OffsideEvent();
  QString FrozenPuckEvent();
  QString PuckOverGlassEvent();
  QString PassEvent(int side);
  void PassEvent(int side, CEventText& text);
  QString MoveEvent(int side);
  QString DumpInEvent(int side);
  QString ClearEvent(int side);
  void ClearEvent(int side, CEventText& text);
  QString IcingEvent();

  // --- Shots and goals (engine/shot.cpp, missedshot.cpp, blockedshot.cpp, shotraces.cpp,
  // save.cpp, goal.cpp, goalcommentary.cpp, goalieaftergoal.cpp); each returns its text ---
  // The shot missed the net: the puck goes wide or off the boards and the races for it follow.
  QString MissedShot(int side);
  void MissedShot(int side, CEventText& text);
  // A skater of the defending side blocked the shot; the races for the puck follow.
  QString BlockedShot(int side);
  void BlockedShot(int side, CEventText& text);
  // One event counter for the player: the delta cleared, the counter set to 1 and added to his
  // lines. Nothing for a missing player or game.
  void CreditSkaterCounter(CPlayer* player, quint16 CSkaterGameLine::*counter);
  // The counter pair for a side: `onIce` to each of its players in choiceLists, `offIce` to each
  // of its dressed skaters who is not there.
  void CreditSideCounters(int side, quint16 CSkaterGameLine::*onIce, quint16 CSkaterGameLine::*offIce);
  // The off-ice counters, credited lazily while the ice clock runs (engine/shotraces.cpp): per side
  // the events of each counter, and per dressed player those of his side that found him on the
  // ice; the rest is his when the ice clock stops (SettleOffIceCounters).
  static constexpr int kOffIceCounters = 8;
  bool offIceLazy = false;
  quint16 offIceEvents[kSides][kOffIceCounters] = {};
  qint32 offIceSkaters[kSides] = {};                             // the side's dressed skaters
  QVector<std::array<quint16, kOffIceCounters>> offIceOnEvents;  // parallel to the dressed players
  void StartOffIceCounters();
  void SettleOffIceCounters();
  void PayOffIceCounters();  // what the counters owe, credited; they stay lazy

  // Each side's players of stepRatingsIce in slot order: the choosers' lists of a step on that ice.
  OnIceList stepRatingsLists[kSides];
  // The goalies (pulled ones, starters, backups) the step's restore last found or made restored
  // (engine/playstep.cpp). Game ratings change within a step only on the ice, where the restore
  // visits them, so a goalie restored since the entries were packed (SaveGameRatings clears the
  // list) needs no restore at a step he spent off it. With verifyGoalieRestores each one left out
  // is compared with his saved values, and one that differs counted in goalieRestoreMisses.
  static constexpr int kRestoredGoalies = 6;
  CPlayer* restoredGoalies[kRestoredGoalies] = {};
  static bool verifyGoalieRestores;
  static qint64 goalieRestoreMisses;

  // The races for the puck after a missed or blocked shot (engine/shotraces.cpp). Each runs at
  // the PuckZone the caller has set, `side` attacking, and appends its lines to `text`. A side's
  // sum of a term counts its players in that zone fully and those next to it by half.
  // A term: the weighted sum of up to three game ratings (slots of gameRatings) of a player.
  struct RaceTerm {
    int ratings[3];
    double weights[3];
  };
  using RaceLine = QString (CGame::*)(const CPlayer* first, const CPlayer* second) const;
  using RaceHeadline = QString (CGame::*)() const;
  // The attackers' chance R in percent of keeping the puck: base plus their sum of
  // k x Acceleration + Speed less the defenders', kept in 50..99.
  struct TwoWayRace {
    double base;
    double k;
    RaceLine situation;     // with the carrier and secondPlayer; or
    RaceHeadline headline;  // without players, when no situation is given
    int defendingSeconds;   // added when the defending side wins the puck
    int attackingSeconds;   // added when the attacking side keeps it
    RaceLine defenceLine;
    RaceLine attackLine;
  };
  // The defenders win on a roll up to D, the attackers keep the puck up to D + T, above that it
  // stays loose; D and T are kept in 15..80.
  struct ThreeWayRace {
    double defenceBase;
    RaceTerm defenceForDefenders;  // added for the defenders
    RaceTerm defenceForAttackers;  // taken off for the attackers
    double attackBase;
    RaceTerm attackForAttackers;
    RaceTerm attackForDefenders;
    RaceLine situation;
    int rollSeconds;  // added with the roll
    RaceLine defenceLine;
    RaceLine attackLine;
    RaceLine looseLine;
  };
  void RunTwoWayRace(int side, const TwoWayRace& race, QString& text);
  void RunThreeWayRace(int side, const ThreeWayRace& race, QString& text);
  void RunTwoWayRace(int side, const TwoWayRace& race, CEventText& text);
  void RunThreeWayRace(int side, const ThreeWayRace& race, CEventText& text);
  // The goalie saved: he freezes the puck, or it rebounds (breakaway 1 from the breakaway
  // handler, deke 1 for a saved breakaway deke).
  QString SavedShot(int side, quint16 shotKind, bool breakaway, bool deke);
  void SavedShot(int side, quint16 shotKind, bool breakaway, bool deke, CEventText& text);
  // The shot went in: scorer, assists, plus/minus, the goal's commentary and the goalies.
  QString GoalScored(int side, quint16 shotKind, bool breakaway, bool deke);
  void GoalScored(int side, quint16 shotKind, bool breakaway, bool deke, CEventText& text);
  // The goal's lines: the goal itself, the scorer's goals of the night and of the season, the
  // assists, the new score and the faceoff. Counts are read before the goal is credited.
  QString GetGoalCommentary(int side, const CPlayer* scorer, const CPlayer* assist1, const CPlayer* assist2,
                            const CPlayer* goalie, bool breakaway, bool deke) const;
  // The conceding goalie after a goal against `side`'s net: the goal against, his confidence
  // and perhaps his coach's call for the backup. An empty-net goal goes to the side's pulled
  // goalie. Returns the lines.
  QString ChargeGoalAgainst(int side, bool powerPlayGoal, bool shortHandedGoal);

  // Side of a team of the running game: 1 home, 0 away.
  int SideOf(const CTeam* team) const { return team == HomeTeam ? kHomeSide : kAwaySide; }

 signals:
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int value, QString text);
  void UpdateSimScreen(int leagueId, bool a = false, bool b = false, bool c = false);
  void openSimScreen();
  void UpdateUpperArea();
  void UpdateUpperAreaInfo(int a, int b, int c, int d, int e);

 private:
  void ResetLineLists();
  void ResetLineTactics();
  // One side's tactic effects (engine/tacticeffects.cpp, inline there).
  void ApplySideTacticEffects(int side);
};
