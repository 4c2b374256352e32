#pragma once
#include "ui/shell/screenbase.h"

class CPersonal;
class ComboBox;

// Gives a scout his assignment: the target, the players that count, the focus and the length.
// OK stores one job through CPersonal::SetScoutingAssignment.
class AddScoutJobDialog : public BaseDialog {
  Q_OBJECT

 public:
  AddScoutJobDialog(QWidget* parent, int staff, int width, int height, const QString& title, const QString& message,
                    const QString& okText, const QString& cancelText, const QString& helpText);

  int staff;  // the scout's index in the staff list
  CPersonal* scout = nullptr;
  int region = -1;
  int league = -1;
  int team = -1;
  ComboBox* leagueCombo = nullptr;

 signals:
  void updateMainScreen();

 public slots:
  void updateJobDialog();
  void SelectRegion(int index);
  void SelectLeague(int index);
  void SelectTeam(int index);
  void SelectShortlist();
  void SelectFreeAgents();
  void UseBirthYear();
  void UsePosition();
  void UseDraft();
  void okReactionSlot() override;

 private:
  bool HasJob() const;
  double JobValue(int n) const;
  void SelectTargetExclusive(bool shortlistFirst);
};
