#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include "ui/screens/game/gamelayout.h"
#include "ui/shell/screenbase.h"

class QPushButton;
class QTimer;
class CTeam;

// The marker codes of one commentary line, found and removed.
struct GameLineCodes {
  bool neutral = false;   // "||", "**" or "§§"
  bool plain = false;     // "||" or "**"
  bool marked = false;    // "§§", "$$" or "??"
  bool goal = false;      // "&&"
  bool slot = false;      // "??"
  bool headline = false;  // "**"
};
// Finds the codes of `line` and removes every occurrence of them from it.
GameLineCodes TakeGameLineCodes(QString& line);
// The line without its marker codes.
QString StripGameLineCodes(QString line);

// What the screen keeps for every line of the play-by-play log; -1 unless set.
struct GameLineRecord {
  int rinkZone = -1;  // already mirrored for side 1
  int textSide = -1;  // 0, 1 a side, 2 neutral
  int rinkSide = -1;  // 0, 1 a side, 2 neutral; -1 no rink highlight
  int goal = -1;      // 1 when the line holds "&&"
};
// The record of line `index` of a step's `count` lines (its codes removed from `line`).
GameLineRecord BuildGameLineRecord(QString& line, int index, int count, int eventCode, int startSide, int currentSide,
                                   int startZone, int zoneNow);

// The intervals of the speed boxes: play-by-play ms per line and clock ms per game second;
// -1 for an index outside 0..4.
int PbpIntervalForSpeed(int index);
int ClockIntervalForSpeed(int index);

// The live game screen (id 59): drives the engine one step per step-timer tick, shows each
// step's lines in the strip, runs the scoreboard clock down and serves the controls panel.
class GameScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kGame;
  static constexpr int kGoalBlinkInterval = 80;
  static constexpr int kGoalBlinkTicks = 20;
  static constexpr int kFirstStepInterval = 10;

  explicit GameScreen(QWidget* parent);
  ~GameScreen() override;

  void SaveToHistory() override {}
  // Whether the user advances the play-by-play himself and the advance control is enabled.
  bool CanAdvancePlayByPlay() const;
  void ShowNextPlay() { updatePbPText(); }

  // State, for the panels' neighbours and tests.
  const GamePanelSet& Panels() const { return panels; }
  QPushButton* Tab(int index) const { return tabs.value(index); }
  bool IsRunning() const { return running; }
  bool IsBreakTaken() const { return breakTaken; }
  bool IsFeedActive() const { return feedActive; }
  bool IsFeedFinished() const { return feedFinished; }
  bool IsManagersTeamPlaying() const { return managersTeamPlaying; }
  int WatchMode() const { return watchMode; }
  int PbpInterval() const { return pbpInterval; }
  int ClockInterval() const { return clockInterval; }
  int StepInterval() const { return stepInterval; }
  int ShownClock() const { return shownClock; }
  int View() const { return view; }
  int AttackStart() const { return attackStart; }
  bool UserAdvance() const { return userAdvance; }
  const QStringList& StepLines() const { return stepLines; }
  const QList<GameLineRecord>& LineRecords() const { return lineRecords; }
  QTimer* StepTimer() const { return stepTimer; }
  QTimer* PbpTimer() const { return pbpTimer; }
  QTimer* ClockTimer() const { return clockTimer; }
  QTimer* GoalTimer() const { return goalTimer; }
  // Whether the tabs are drawn from kept pictures while they look as at their last paint (on by
  // default); off, each paints itself.
  void SetKeepsTabPictures(bool on);
  bool IsTabKept(int index) const;

 signals:
  void openGameLineupScreen();
  void openGameTacticScreen();
  void openGameStatsScreen();
  void openGameReportScreen();
  void openPlayerInfoGameScreen();
  void openLabelLink(QString link);
  void closeMatch();
  void openQuestionDialog(int id);

 public slots:
  void updateScreen() override {}
  void simStep();
  void updatePbPText();
  void updateClock();
  void updateGoalText();
  void startStopSim();
  void simToPeriodEnd();
  // Plays the rest of the game without showing it.
  void simToEnd();
  void FinishGame();
  void changeView();
  void SetTurnBasedMode(bool on);
  void SetWatchMode(int mode);
  void SetPbpSpeedSlot(int index);
  void SetClockSpeedSlot(int index);

 protected:
  // The background where no panel paints its opaque inside, and the steady tabs from their
  // pictures; when that background covers the screen, Qt paints nothing behind the screen.
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What a tab paints from, as far as it can be read; equal looks paint alike.
  struct TabLook {
    QRect geometry;
    QSize screenSize;
    quint32 state = 0;
    qint64 paletteKey = 0, iconKey = 0, backgroundKey = 0;
    int changes = 0;
    QSize iconSize;
    QFont font;
    QString text, styleSheet, objectName;
    bool operator==(const TabLook& o) const;
  };
  // A tab drawn by the screen from a picture of it over the screen's background, its own paints
  // skipped; one that changes at two paints running paints itself.
  struct KeptTab {
    QPointer<QPushButton> tab;
    TabLook look;
    bool readable = false;
    bool changedLast = false;
    bool kept = false;
    int changes = 0;  // style events seen
    QImage picture;
  };
  // Reads the look of a tab; false when it cannot be drawn from a picture now.
  bool ReadTabLook(const KeptTab& kept, TabLook& look) const;
  // Brings the tabs' pictures up to date for a paint into `format`; the region they cover.
  QRegion UpdateKeptTabs(QImage::Format format);
  // The screen's own background (arena picture or style) within `area`.
  void PaintBackground(QPainter& painter, const QRegion& area);
  void DropKeptTabs();
  void CheckOpaqueBackground();
  void BuildTabs(const CTeam* colours);
  void CreatePanels();
  void Pause();
  void Resume();
  void SetIntervalsFromSettings();
  void ShowGameOver();
  void DecideShow();
  void LiveShow();
  void StartFeed();
  void EndFeed();
  void SkipStep();
  void ShotUpdates();
  void ClearStrip();
  void LiveLine();
  void ArchiveLine();
  void StartGoalBlink();
  bool IsLiveFeed() const;
  // Whether the engine holds a game with both teams.
  bool HasGame() const;

  GamePanelSet panels;
  QList<QPushButton*> tabs;
  QList<KeptTab> keptTabs;
  bool keepsTabPictures = true;
  bool capturingTab = false;
  int backgroundChanges = 0;
  QPixmap arena;
  bool backgroundChecked = false;  // whether the background's opacity was read for checkedSize
  QColor backgroundColour;         // valid when the style draws that one opaque colour throughout
  QSize checkedSize;
  QTimer* stepTimer = nullptr;
  QTimer* pbpTimer = nullptr;
  QTimer* clockTimer = nullptr;
  QTimer* goalTimer = nullptr;
  QStringList stepLines;
  QList<GameLineRecord> lineRecords;
  int nextLine = 0;
  bool feedFinished = true;
  bool userAdvance = false;
  bool running = false;
  bool breakTaken = true;
  bool stepHasHeadline = false;
  bool feedActive = false;
  bool managersTeamPlaying = false;
  bool gameFinished = false;
  int attackStart = -1;
  int pbpInterval = 1500;
  int stepInterval = kFirstStepInterval;
  int clockInterval = 150;
  int blinkCount = 0;
  int view = 1;
  int watchMode = 0;
  int shownClock = 0;
};
