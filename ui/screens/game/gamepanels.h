#pragma once
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include "ui/screens/game/module.h"

class CGame;
class CPlayer;
class CTeam;
class GameFlagLabel;
class QCheckBox;
class QLabel;
class QScrollArea;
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

// Team statistics of the game ("statsbox").
class StatsBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 232;
  static constexpr int kHeight = 325;
  explicit StatsBox(QWidget* parent);

 public slots:
  void createBox();
  void updateBox() {}
};

// One player of the game ("playerinfobox").
class PlayerInfoBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 232;
  static constexpr int kHeight = 392;
  explicit PlayerInfoBox(QWidget* parent);

 signals:
  void openLabelLink(QString link);

 public slots:
  void updateBox(CPlayer* player) { Q_UNUSED(player); }
  void updateBox() { updateBox(nullptr); }
  void createBox();
  void nextPlayerSlot() {}
  void prevPlayerSlot() {}
};

// Player statistics of the game ("playerstatsbox"), shown in the player-statistics view.
class PlayerStatsBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 780;
  static constexpr int kHeight = 320;
  explicit PlayerStatsBox(QWidget* parent);

 signals:
  void openPlayerInfoGameScreen();

 public slots:
  void createBox();
  void updateBox() {}
  void changeTeam(int index) { Q_UNUSED(index); }
  void changeSet(int index) { Q_UNUSED(index); }
  void prepareTooltip(int column) { Q_UNUSED(column); }
  void OpenPlayerSlot(QTreeWidgetItem* item, int column) {
    Q_UNUSED(item);
    Q_UNUSED(column);
  }
};
