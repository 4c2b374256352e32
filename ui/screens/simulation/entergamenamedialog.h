#pragma once
#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"

class QLineEdit;

// Asks for the name of a new game; a name field under the message. OK and CANCEL close it until
// the game start is built.
class EnterGameNameDialog : public BaseDialog {
  Q_OBJECT

 public:
  EnterGameNameDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                      const QString& okText, const QString& cancelText, const QString& helpText,
                      const QString& presetName);

  QLineEdit* nameEdit;

 signals:
  void okReaction(QString name, QString file, USHORT kind);
};
