#pragma once
#include <QWidget>

class GameMenuDialog;

// The full-window overlay over the screen and the top bar that shows one menu page; page 2 is the
// leagues-of-the-world picker. It passes the page's refresh requests on and ends when the page
// is done or on a left click on the bare overlay: the top bar's refresh first, the close second.
class ComplexMenuDialog : public QWidget {
  Q_OBJECT

 public:
  ComplexMenuDialog(QWidget* parent, int page);

  GameMenuDialog* picker = nullptr;  // page 2 only

 signals:
  void ReloadUpperArea();
  void ReloadTeamLeaueMenu();
  void updateMainScreen();
  void updateUpperArea(int nation, int league, int team, int player, int staff);
  void closeDialog();

 public slots:
  void closeSlot();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
