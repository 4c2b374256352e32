#pragma once
#include <QWidget>

class BackgroundLabel;
class CGame;
class CLeague;
class CTeam;
class QScrollArea;
class QTreeWidgetItem;

// The box score of one played game as one tall widget for a scroll area. The owner sets the
// three inputs, calls SetBoxscore() once and sizes the widget with contentHeight.
class ScrollBoxLabel : public QWidget {
  Q_OBJECT

 public:
  explicit ScrollBoxLabel(QWidget* parent);

  // Inputs.
  int leagueIndex = -1;
  int gameIndex = -1;
  int tournamentIndex = -1;
  // Written by SetBoxscore: the height of the built content; 0 when the game was not found.
  int contentHeight = 0;

  // The section panels, in creation order; null until built.
  BackgroundLabel* finalBox = nullptr;
  BackgroundLabel* starsBox = nullptr;
  BackgroundLabel* scoringBox = nullptr;
  BackgroundLabel* gameInfoBox = nullptr;
  BackgroundLabel* teamStatsBox = nullptr;
  BackgroundLabel* periodsBox = nullptr;
  BackgroundLabel* shootoutBox = nullptr;
  BackgroundLabel* playerSummaryBox = nullptr;
  BackgroundLabel* goalieSummaryBox = nullptr;
  BackgroundLabel* shotsBox = nullptr;
  BackgroundLabel* powerPlayBox = nullptr;

 signals:
  void openPlayerInfoScreen(bool fromHistory, bool retired = false, int page = 0);
  void openLabelLink(QString link);

 public slots:
  void SetBoxscore();
  // A row with a player id in its hidden column selects him and asks for his page.
  virtual void OpenPlayerSlot(QTreeWidgetItem* item, int column);

 public:
  // The figures of one build (boxscorebuild.h).
  struct Build;

 protected:
  // The running game instead of a stored one: the engine's game, the players' current lines,
  // "-" for a star not chosen yet and the panels below the shootout drawn 30 pixels closer.
  bool live = false;
  // The player id of a row's hidden column; false without one.
  static bool RowPlayerId(const QTreeWidgetItem* item, int* id);

 private:
  // The middle band (boxscoretables.cpp): the period summaries in periodsBox, whose band height
  // it returns, then the shootout, player and goalie tables.
  int BuildPeriodSummaries(Build& b);
  void BuildShootoutSummary(Build& b);
  void BuildPlayerSummary(Build& b);
  void BuildGoalieSummary(Build& b);
};

// The hidden column of every box score row that keeps its player's id.
constexpr int kBoxscoreIdColumn = 21;

// A box score built for `screen` put in a new scroll area of the screen at (0, 53), as wide as
// the content area and `areaHeight` high, with plain scroll bars; the box is `boxWidth` wide and
// shown from its top.
QScrollArea* PlaceBoxscoreInScrollArea(QWidget* screen, ScrollBoxLabel* box, int areaHeight, int boxWidth);
