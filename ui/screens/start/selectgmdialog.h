#pragma once
#include "ui/shell/screenbase.h"

class QListWidget;

// Chooses the human manager who has the turn. An empty CANCEL text: the choice cannot be
// cancelled. OK makes the chosen manager the current one; with nobody chosen it does nothing.
class SelectGmDialog : public BaseDialog {
  Q_OBJECT

 public:
  SelectGmDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                 const QString& okText, const QString& cancelText, const QString& helpText);

  QListWidget* managers;  // the human managers by full name; each item holds his personal-list index

 signals:
  void updateMainScreen();
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void updateUpperAreaButtons();
  void OpenLeagueMenu();

 public slots:
  void okReactionSlot() override;
};
