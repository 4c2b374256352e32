#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

// The modern-game wizard: a plain panel that closes (and deletes) itself. A titled panel with its
// CANCEL button until the wizard's pages are built.
class StartGameDialog : public QWidget {
  Q_OBJECT

 public:
  explicit StartGameDialog(QWidget* parent);

  QLabel* title;
  QPushButton* cancelButton;

 signals:
  void CreateGame();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
