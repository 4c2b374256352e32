#pragma once
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include "ui/screens/game/module.h"

class CGame;
class CPlayer;
class CTeam;
class ComboBox;
class GameFlagLabel;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class Table;
class QTreeWidgetItem;
struct CGameEvent;

// Panels of the live game screen. Each reads the match engine (g_CSim) and the settings when
// it is updated and keeps no game state of its own.

// Whether a highlight passes the period and strength filters stored in the settings (all pass
// without settings). Overtime events (period 4) follow the overtime filter whatever their
// overtime number.
bool PassesHighlightFilter(const CGameEvent& event);

// The scoreboard ("boxscorebox"): logos, names, score, shots on goal, clock, period and each
// side's two running penalties.
class BoxScoreBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 780;
  static constexpr int kHeight = 150;
  explicit BoxScoreBox(QWidget* parent);

 public slots:
  // Everything, the numbers as two digits.
  void SetBoxScore();
  // Scores and shots as plain numbers, and the period.
  void UpdateBoxScore();
  void createBox();
  // The shown clock (seconds left in the period, -1 over) and the penalty slots as of it; the
  // period too unless updatePeriod is -1.
  void UpdateBoxScoreTime(int clock, int updatePeriod = -1);

 private:
  void UpdatePenaltySlots(bool home, int shownClock);
  void SetScoreLabel(const char* name, int value, bool twoDigits);
};

// The rink ("gamefieldbox"); builds its children in the constructor.
class GameFieldBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 320;
  static constexpr int kMarkerSize = 70;
  static constexpr int kFlagSize = 20;
  explicit GameFieldBox(QWidget* parent);
  ~GameFieldBox() override;

  // Top-left corner of a marker in `zone` on the grid, and on the faceoff dot the zone picks.
  static QPoint ZoneMarkerPosition(int zone);
  static QPoint FaceoffMarkerPosition(int zone);

  QLabel* HomeMarker() const { return homeZoneMarker; }
  QLabel* AwayMarker() const { return awayZoneMarker; }
  QLabel* NeutralMarker() const { return neutralZoneMarker; }
  const QList<GameFlagLabel*>& Flags() const { return flagLabels; }

 public slots:
  // A flag for each highlight of the game that has none yet (the newest, as a rule).
  void show_shot();
  // The marker of a play-by-play line shown live: the side from the engine, mirrored for home.
  void show_active_zone(quint16 zone, bool neutral, bool faceoffAware, bool breakaway);
  // The marker of a replayed line: `possession` 0 away, 2 neutral, any other home.
  void show_active_zone(quint16 zone, int possession, bool faceoffAware);
  void hide_active_zone();
  // Shows the flags whose highlight passes the filters and hides the rest.
  void show_flags();
  bool check_flag(int index);

 private:
  struct FlagStyles {
    QString flag, number;
    bool shot = false;
    QString key;  // equal for flags that look alike but for their number
  };
  static FlagStyles StylesOf(quint16 kind, const CTeam* team);
  // A hidden flag with its number label, styled, not yet placed or numbered.
  GameFlagLabel* MakeFlag(const FlagStyles& styles);
  // Makes one missing spare flag, styled and polished ahead of the shot that takes it.
  void PrepareSpareFlag();
  void AddFlag(int index);
  void HideMarkers();
  void PlaceMarker(QLabel* marker, QPoint at);
  QLabel* MarkerOfTeam(const CTeam* team) const;

  QList<GameFlagLabel*> flagLabels;                    // not owned: children of the panel
  QHash<QString, QPointer<GameFlagLabel>> spareFlags;  // by FlagStyles::key; hidden children
  bool spareFlagsReady = false;
  bool spareJustTaken = false;  // by the last shot: the next PrepareSpareFlag waits a call
  QLabel* homeZoneMarker = nullptr;
  QLabel* awayZoneMarker = nullptr;
  QLabel* neutralZoneMarker = nullptr;
};

// The players on the ice ("linesbox").
class LinesBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 780;
  static constexpr int kHeight = 202;
  explicit LinesBox(QWidget* parent);

 signals:
  void openLabelLink(QString link);

 public slots:
  void createBox();
  void updateLines();
};

// The shot and goal list with its filters ("highlightsbox").
class HighlightsBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 232;
  static constexpr int kHeight = 465;
  static constexpr int kShotHeight = 40;
  static constexpr int kGoalHeight = 55;
  explicit HighlightsBox(QWidget* parent);
  ~HighlightsBox() override;

  // The filter boxes in the settings' order: 1st, 2nd, 3rd period, overtime, penalty shots,
  // even strength, power play, short handed.
  QList<QCheckBox*> FilterBoxes() const;
  // Text and flag labels of the shown entries, in creation order (text, then flag).
  const QList<QLabel*>& EntryLabels() const { return highlightLabels; }
  QScrollArea* ScrollArea() const { return scrollArea; }
  int ListHeight() const { return listHeight; }

  // The rich text of highlight number `number` (counted from 1).
  static QString EntryText(const CGameEvent& event, int number);

 signals:
  void showRinkFlags();
  void openLabelLink(QString link);

 public slots:
  void createBox();
  void updateHighlights();
  void addHighlights();
  void setFilter();

 private:
  QCheckBox* AddFilterBox(const QString& text, int x, int y, int flag);
  // Appends the event to the game's highlights and lays it out when it is shown.
  void TakeOver(CGame& game, const CGameEvent* event);
  void LayOutEntry(const CGameEvent& event, int number);
  void FinishLayout();

  QCheckBox* firstPeriodBox = nullptr;
  QCheckBox* secondPeriodBox = nullptr;
  QCheckBox* thirdPeriodBox = nullptr;
  QCheckBox* overtimeBox = nullptr;
  QCheckBox* penaltyShotsBox = nullptr;
  QCheckBox* evenStrengthBox = nullptr;
  QCheckBox* powerPlayBox = nullptr;
  QCheckBox* shortHandedBox = nullptr;
  QScrollArea* scrollArea = nullptr;
  QLabel* contentLabel = nullptr;
  QLabel* entryTwin = nullptr;  // renders the entries' pictures (highlightspanel.cpp)
  int listHeight = 0;
  QList<QLabel*> highlightLabels;
};

// The framed panel's title bar across its top, "GameHeader", plain text.
void AddGamePanelHeader(Module* panel, const QString& title, int height = 23);

// Team statistics of the game ("statsbox"): the away club's figure, the statistic and the home
// club's figure, twelve rows from goals to penalty minutes, counted again at every refresh.
class StatsBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 232;
  static constexpr int kHeight = 325;
  explicit StatsBox(QWidget* parent);

  Table* StatsTable() const { return teamTable; }

 public slots:
  void createBox();
  void updateBox();

 private:
  Table* teamTable = nullptr;
};

// One player of the game ("playerinfobox"): his name as a link to his in-game profile, picture,
// club, positions, hand, number, size, birthplace and four regular-season figures. < and > step
// through every dressed player of the game, both clubs, by position and last name.
class PlayerInfoBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 232;
  static constexpr int kHeight = 392;
  explicit PlayerInfoBox(QWidget* parent);

  QPushButton* PreviousButton() const { return previousButton; }
  QPushButton* NextButton() const { return nextButton; }
  // The player shown; null before any.
  const CPlayer* ShownPlayer() const { return shownPlayer; }

 signals:
  void openLabelLink(QString link);

 public slots:
  // Shows `player`; without one, the away goalie in net, else the home one, else the first
  // dressed player.
  void updateBox(CPlayer* player);
  void updateBox() { updateBox(nullptr); }
  void createBox();
  void nextPlayerSlot();
  void prevPlayerSlot();

 private:
  void StepTo(int step);
  void SetValue(const char* name, const QString& text);

  QPushButton* previousButton = nullptr;
  QPushButton* nextButton = nullptr;
  quint16 playerIndex = 0;
  const CPlayer* shownPlayer = nullptr;
};

// Player statistics of the game ("playerstatsbox"), shown in the player-statistics view: one
// row per dressed player of one side in three column sets. Rows are built once per side and
// kind of set and then rewritten in place, so a chosen sort stays.
class PlayerStatsBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 780;
  static constexpr int kHeight = 320;
  // The hidden column that keeps a row's player index.
  static constexpr int kIdColumn = 21;
  explicit PlayerStatsBox(QWidget* parent);

  Table* StatsTable() const { return teamTable; }
  ComboBox* TeamBox() const { return teamBox; }
  ComboBox* SetBox() const { return setBox; }

 signals:
  void openPlayerInfoGameScreen();

 public slots:
  void createBox();
  void updateBox();
  void changeTeam(int index);
  void changeSet(int set);
  void prepareTooltip(int column);
  void OpenPlayerSlot(QTreeWidgetItem* item, int column);

 protected:
  // Notes the column of a press on the table, for OpenPlayerSlot.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WriteRow(QTreeWidgetItem* row, const CPlayer& player) const;

  Table* teamTable = nullptr;
  quint16 columnSet = 0;
  bool showHomeTeam = true;
  ComboBox* teamBox = nullptr;
  ComboBox* setBox = nullptr;
  int pressedColumn = -1;  // of the last press on the table
};
