#pragma once
#include "ui/shell/screenbase.h"

class QListWidget;

// The saved games of the catalogue by name; OK loads the chosen one (closeLoadGameDialog), CANCEL
// closes the dialog.
class LoadGameDialog : public BaseDialog {
  Q_OBJECT

 public:
  LoadGameDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                 const QString& okText, const QString& cancelText, const QString& helpText);

  // The name of the chosen saved game; empty when none is chosen.
  QString ChosenGame() const;

  QListWidget* games;

 signals:
  void closeLoadGameDialog(QString name);
  void openQuestionDialog(int question);

 public slots:
  void okReactionSlot() override;
  void deleteButtonSlot();
};
