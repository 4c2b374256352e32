#pragma once
#include "ui/shell/screenbase.h"

// Sets up a game on the historical database. Until its pages are built: the opener's first OK
// step (the database choice, which this dialog skips) only marks the choice as made; a later OK
// closes the dialog, as CANCEL does.
class StartHistoricalDialog : public BaseDialog {
  Q_OBJECT

 public:
  StartHistoricalDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                        const QString& okText, const QString& cancelText, const QString& helpText);

  bool databaseChosen = false;

 signals:
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openAddManagerDialog();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void closeStartDialog();

 public slots:
  void okReactionSlot() override;
};
