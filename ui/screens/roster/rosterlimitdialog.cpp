#include "ui/screens/roster/rosterlimitdialog.h"

RosterLimitDialog::RosterLimitDialog(QWidget* parent, int moveCode, int teamIndex, int width, int height,
                                     const QString& title, const QString& message, const QString& okText,
                                     const QString& cancelText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, QString()),
      code(moveCode),
      team(teamIndex) {}
