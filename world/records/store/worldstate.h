#pragma once
#include <QDate>
#include <QList>
#include <QString>

// The player tables' three column layouts, first to third: each the column ids of one layout in
// column order. Every new-world set-up fills them with the defaults; the world file stores them.
struct CColumnLayouts {
  static constexpr int kLayouts = 3;
  QList<quint16> layouts[kLayouts];
};

// World kinds (CWorldState::GameMode).
constexpr quint16 kModernWorld = 0;
constexpr quint16 kFictionalWorld = 1;
constexpr quint16 kHistoricalWorld = 2;

// The world's clock and options: plain data that the world file stores and every record may
// read. The simulation object derives from it; while none exists g_WorldState is null.
struct CWorldState {
  CWorldState() = default;
  CWorldState(const CWorldState&) = default;
  CWorldState& operator=(const CWorldState&) = default;
  virtual ~CWorldState() = default;
  QDate Date{2014, 8, 15};   // the world date
  bool NewGame = false;      // set by every new-game set-up, cleared by the day advance
  bool GameStarted = false;  // not saved: a game was created or loaded and is open
  qint32 Season = 2014;

  double InjuryFrequency = 1.25;
  double TrainingInjuryFrequency = 1.25;
  bool InjuriesEnabled = true;
  quint16 PlayerPeakAge = 24;
  quint16 AgingSpeed = 40;  // 30..50
  quint16 PhysicalPeakAge = 23;
  bool DevelopmentEnabled = true;
  quint16 AutosaveFrequency = 2;  // 0 daily, 1 Sundays, 2 the 1st, 3 on 1 August
  quint16 GameMode = 0;           // kModernWorld, kFictionalWorld or kHistoricalWorld
  bool HistoricalDraftRookies = true;
  bool HistoricalDraftPool = false;
  bool ReservedWorldFlag = false;
  quint16 HistoricalDevelopment = 0;  // 0 recalculate before each season, 1 own development
  bool HistoricalExpansionDraft = false;
  bool HistoricalAutoExpand = false;
  bool BlindMode = false;
  bool IgnoreGames = true;
  bool MultipleManagers = false;
  quint16 SigningsPerDay = 0;
  QList<qint32> SigningQueue;  // team ids in signing-turn order
  bool ScenarioEndFlag = false;
  quint16 StartSeason = 0;
  CColumnLayouts ColumnLayouts;
  QString FtpServer;
  QString FtpUser;
  QString FtpPassword;  // in memory only; the world file never holds it
  quint16 NoBeardFrequency = 95;
  bool FaceGenerationEnabled = true;

  // A new world's values; some differ from a fresh start (the peak ages, the autosave interval).
  // The FTP connection, the column layouts and the face options stay.
  void ResetWorldState();
  // Closing a game calls this; the simulation object also resets its match state.
  virtual void ResetWorld() { ResetWorldState(); }
  // Saving a game calls this first: a live game left open is played to its end (the simulation
  // object does it). True when one was.
  virtual bool FinishLiveGame() { return false; }
};

// The world state of the running program: the simulation object registers itself when it is
// created and withdraws when it is destroyed.
extern CWorldState* g_WorldState;

// The world date, or a null date while no world state exists.
QDate WorldDate();
// The world's kind; modern while no world state exists.
quint16 WorldGameMode();
bool IsHistoricalWorld();

// Held while the day advance or the day's games run; saving, loading and closing the world are
// refused while any guard is held. Guards nest.
class WorldAdvanceGuard {
 public:
  WorldAdvanceGuard();
  ~WorldAdvanceGuard();
  WorldAdvanceGuard(const WorldAdvanceGuard&) = delete;
  WorldAdvanceGuard& operator=(const WorldAdvanceGuard&) = delete;
};
bool IsWorldAdvancing();
// The message that refuses a save, load or close asked for during an advance.
enum class WorldFileAction { kSave, kLoad, kClose };
QString WorldAdvancingRefusal(WorldFileAction action);
