#pragma once
#include "ui/screens/game/module.h"

class QLabel;

// The one-line play-by-play strip ("gametextboxsmall"), coloured for the side with the puck.
class GameTextBoxSmall : public Module {
  Q_OBJECT

 public:
  static constexpr int kWidth = 1017;
  static constexpr int kHeight = 50;

  explicit GameTextBoxSmall(QWidget* parent);

  QLabel* Label() const { return pbpLabel; }

 public slots:
  void createBox();
  // Live feed: neutral grey, else the side now (useTurnoverSide, or no event) or the side at the
  // step's start.
  void updateText(QString text, bool neutral, bool useTurnoverSide);
  // Archive feed: 0 away, 2 neutral, any other value home.
  void updateText(QString text, int possession);

 private:
  void ShowColoured(const QString& text, const QColor& background, const QColor& foreground);

  QLabel* pbpLabel = nullptr;
};
