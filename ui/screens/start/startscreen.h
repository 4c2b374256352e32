#pragma once
#include <QWidget>

class QLabel;

// The start screen: the program's first view. Until its own issue builds the menu it shows the
// program name and version.
class StartScreen : public QWidget {
  Q_OBJECT

 public:
  explicit StartScreen(QWidget* parent);

 signals:
  void CloseGame();

 public slots:
  void UpdateScreen();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* title;
  QLabel* version;
};
