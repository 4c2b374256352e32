#pragma once
#include <QList>
#include <QString>

#include "ui/screens/game/module.h"

class CPlayer;
class QLabel;
class QTreeWidgetItem;

// Panels of the live game screen whose contents come later; each builds an empty framed box
// with its object name so the screen can place, show and drive it.

// The scoreboard ("boxscorebox").
class BoxScoreBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 780;
  static constexpr int kHeight = 150;
  explicit BoxScoreBox(QWidget* parent);

 public slots:
  void SetBoxScore() {}
  void UpdateBoxScore() {}
  void createBox();
  void UpdateBoxScoreTime(int clock, int updatePeriod = -1) {
    Q_UNUSED(clock);
    Q_UNUSED(updatePeriod);
  }
};

// The rink ("gamefieldbox"); builds its children in the constructor.
class GameFieldBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 320;
  explicit GameFieldBox(QWidget* parent);
  ~GameFieldBox() override;

 public slots:
  void show_shot() {}
  void show_active_zone(quint16 zone, bool neutral, bool faceoffAware, bool breakaway) {
    Q_UNUSED(zone);
    Q_UNUSED(neutral);
    Q_UNUSED(faceoffAware);
    Q_UNUSED(breakaway);
  }
  void show_active_zone(quint16 zone, int possession, bool faceoffAware) {
    Q_UNUSED(zone);
    Q_UNUSED(possession);
    Q_UNUSED(faceoffAware);
  }
  void hide_active_zone() {}
  void show_flags() {}
  bool check_flag(int index) {
    Q_UNUSED(index);
    return true;
  }

 private:
  QList<QLabel*> flagLabels;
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
  void updateLines() {}
};

// The shot and goal list with its filters ("highlightsbox").
class HighlightsBox : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 232;
  static constexpr int kHeight = 465;
  explicit HighlightsBox(QWidget* parent);
  ~HighlightsBox() override;

 signals:
  void showRinkFlags();
  void openLabelLink(QString link);

 public slots:
  void createBox();
  void updateHighlights() {}
  void addHighlights() {}
  void setFilter() { emit showRinkFlags(); }

 private:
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
