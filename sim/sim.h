#pragma once
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include "sim/simstate.h"
#include "world/records/store/fwd.h"
#include "world/records/store/worldstate.h"

class CSim;
// The one simulation object; it lives from start-up to exit.
extern CSim* g_CSim;

// The event chooser's two per-zone tables (kRinkZones entries each), set up by CSim's constructor.
extern QList<qint32> ZoneTableA;
extern QList<qint32> ZoneTableB;

// The simulation manager: the world's calendar and options (its CWorldState half), the state of
// the one game being played, and state the screens keep here. One instance (g_CSim) lives from start-up to exit;
// closing a game calls ResetWorld. It owns no world records and never deletes the game,
// league, rules, tournament, teams or players it points to.
class CSim : public QObject, public CWorldState {
  Q_OBJECT
 public:
  CSim();
  ~CSim() override;

  // Back to a new world's defaults; the current-game pointers and the kept options stay.
  void ResetWorld() override;

  // --- Current game (set by the game set-up) ---
  CGame* Game = nullptr;
  CLeague* League = nullptr;
  CLeagueRules* Rules = nullptr;
  CTournament* Tournament = nullptr;
  CTeam* HomeTeam = nullptr;
  CTeam* AwayTeam = nullptr;
  qint32 HomeGameplanId = -1;  // tactic template last applied to the side; -1 none
  qint32 AwayGameplanId = -1;
  qint32 Period = 0;  // 0..2 regulation, 3 overtime, 4 shootout
  quint8 faceoffWonByHome = 0;
  qint32 periodEndHandover[3] = {};  // handed over by the live screen when it plays to the period's end
  QDate SimTargetDate;               // target of the simulate-to-date dialog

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
  quint8 lineChangeDue = 0;
  quint8 goalieHeldPuck = 0;

  qint32 homeActivePenalties = 0;
  qint32 awayActivePenalties = 0;
  qint32 homeActiveMajors = 0;
  qint32 awayActiveMajors = 0;
  QList<QList<qint32>> homePenaltyBox;  // entries of five integers
  QList<QList<qint32>> awayPenaltyBox;
  QList<QList<CPlayer*>> OnIcePlayers;  // per side: 0 LW, 1 C, 2 RW, 3 LD, 4 RD, 5 goal; null = empty
  QList<QList<qint32>> OnIce;           // per side, the on-ice slots as numbers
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
  qint32 homeForwardLine = 0;
  qint32 awayForwardLine = 0;
  qint32 homeDefencePair = 15;
  qint32 awayDefencePair = 15;
  qint32 homeSpecialUnit = -1;
  qint32 awaySpecialUnit = -1;
  qint32 passBonus = 0;
  qint32 moveBonus = 0;
  qint32 shotPassLean = 0;
  double EngineMultipliers[kEngineMultipliers] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  double defenceFactor = 1.0;
  quint8 homeForwardsChangeDue = 0;
  quint8 homeDefenceChangeDue = 0;
  quint8 awayForwardsChangeDue = 0;
  quint8 awayDefenceChangeDue = 0;
  qint32 PreviousPuckZone = 11;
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
  QList<QList<CPlayer*>> ForwardLines;
  QList<QList<CPlayer*>> DefenceLines;
  QList<QList<CPlayer*>> PowerPlayLines;
  QList<QList<CPlayer*>> PowerPlay4Lines;
  QList<QList<CPlayer*>> PenaltyKillLines;
  QList<QList<CPlayer*>> PenaltyKill3Lines;
  QList<QList<CPlayer*>> FourOnFourLines;
  QList<QList<CPlayer*>> ExtraAttackers;
  quint8 puckSide = 1;  // 1 home, 0 away
  quint8 loosePuck = 0;
  QList<QList<qint32>> savedGameRatings;
  QList<QList<CPlayer*>> choiceLists;
  QList<qint32> ZoneCounters;
  qint32 EventCode = 0;                                                  // 0..14
  quint8 ActiveZones[kSimZoneSituations][kRinkZones][kOnIceSlots] = {};  // target zone 1..24, 0 unused
  bool CommentaryEnabled = true;
  bool ProgressBarOpen = false;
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
  QList<QList<CPlayer*>> ShootoutShooters;
  qint16 shootoutMarkers[6] = {99, 99, 99, 99, 99, 99};
  CPlayer* pulledGoalie = nullptr;
  CPlayer* actingPlayer = nullptr;
  CPlayer* secondPlayer = nullptr;
  qint32 PuckZone = 11;  // 1..24
  quint8 penaltyCalled = 0;
  quint8 shootoutPlayed = 0;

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
  void ResetPlayerFilter();
};
