#pragma once
#include "ui/shell/screenbase.h"

// Builds a fictional world for a new game. Until the builder is built: import() (run at once by
// the opener) only marks the import as done, and OK closes the dialog.
class StartFictionalGameDialog : public BaseDialog {
  Q_OBJECT

 public:
  StartFictionalGameDialog(QWidget* parent, const QString& title, const QString& text, const QString& ok,
                           const QString& cancel, const QString& help);

  bool imported = false;

 signals:
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openAddManagerDialog();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void closeStartDialog();

 public slots:
  void import();
};
