#pragma once
#include "ui/shell/screenbase.h"

class ComboBox;
class LineEdit;
class QCheckBox;
class SpinBox;

// Creates a new player of the current league from a name (or a random one), a main position, a
// quality and a nationality, then opens his profile. OK stays disabled without a current league
// or a nation, and creates nothing outside commissioner mode.
class CreatePlayerDialog : public BaseDialog {
  Q_OBJECT

 public:
  CreatePlayerDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                     const QString& okText, const QString& cancelText, const QString& helpText);

  LineEdit* firstName;
  LineEdit* lastName;
  QCheckBox* randomName;
  ComboBox* positionCombo;
  SpinBox* qualityBox;
  ComboBox* nationCombo;

 signals:
  void updateMainScreen();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void okReactionSlot() override;

 private:
  // The nation index of the current nation item; -1 none.
  int SelectedNation() const;
  void UpdateOk();
};
