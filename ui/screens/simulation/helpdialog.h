#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

// A page of the help, as a plain panel that closes (and deletes) itself with its close button. A
// titled panel until the help pages are built.
class HelpDialog : public QWidget {
  Q_OBJECT

 public:
  HelpDialog(QWidget* parent, int page);

  int page;
  QLabel* title;
  QPushButton* closeButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
