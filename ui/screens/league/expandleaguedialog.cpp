#include "ui/screens/league/expandleaguedialog.h"

ExpandLeagueDialog::ExpandLeagueDialog(QWidget* parent, int leagueIndex, int width, int height, const QString& title,
                                       const QString& message, const QString& okText, const QString& cancelText,
                                       const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText), league(leagueIndex) {}
