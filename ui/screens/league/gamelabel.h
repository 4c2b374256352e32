#pragma once
#include <QDate>
#include <QPair>
#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;

// The games a league's day strip shows, as (tournament index, game index): the league's
// schedule games of `day` in schedule order (tournament -1), then those of every tournament
// of the league (its own, its partner league's, or an interleague tournament that includes it),
// in list order.
QVector<QPair<int, int>> ListStripGames(int leagueIndex, const QDate& day);
// How many boxes a strip row holds on a screen area `areaWidth` pixels wide (at least one).
int StripBoxesPerRow(int areaWidth);

// One game box of the day strip: type, both teams, the goals by period and the one button
// ("Play", "View" or "Report") through which the game is started live or its report opened.
class GameLabel : public QWidget {
  Q_OBJECT

 public:
  // Column of the number cells: periods 1 to 3, overtime, shootout, total.
  enum Cell { kPeriod1, kPeriod2, kPeriod3, kOvertime, kShootout, kTotal, kCellCount };

  explicit GameLabel(QWidget* parent);

  // Fills the box for the game the two indices name; once, after they are set.
  void ShowGame();

  int gameIndex = -1;
  int tournamentIndex = -1;  // -1 the league schedule of g_CurrentLeague

  QLabel* picture = nullptr;  // "boxScore"
  QLabel* typeHeader = nullptr;
  QLabel* names[2] = {nullptr, nullptr};  // away, home
  QLabel* cells[2][kCellCount] = {};      // per row; null where the layout has no cell
  QPushButton* button = nullptr;          // null when the game offers none

 signals:
  void openReportScreen(bool fromHistory);
  void openReportScreen();
  void openGameScreen();
  void openGamePreviewScreen();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void SetBackgroundPic(QPixmap& pixmap);
  void openReportScreenSlot();
  void openGameSlot();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The day strip: one GameLabel per game of the shown day of the current league, in rows as
// wide as the screen area allows. Built once, at construction.
class ScrollLabel : public QWidget {
  Q_OBJECT

 public:
  explicit ScrollLabel(QWidget* parent);

  QVector<GameLabel*> labels;
  quint16 count = 0;

 signals:
  void openReportScreen(bool fromHistory);
  void openReportScreen();
  void openGameScreen();
  void openGamePreviewScreen();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void SetGameLabel();
};
