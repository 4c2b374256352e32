#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

// Chooses a quick-start world to begin a game from. A titled panel until its content is built;
// CREATE GAME and CANCEL close it.
class LoadQuickstartDialog : public BaseDialog {
  Q_OBJECT

 public:
  LoadQuickstartDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                       const QString& okText, const QString& cancelText);

 signals:
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void okReaction(QString name, QString file, USHORT kind);
};
