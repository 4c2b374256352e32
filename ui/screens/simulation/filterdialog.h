#pragma once
#include "ui/shell/screenbase.h"

class QPushButton;
struct CPlayerFilter;

// The player lists' filter: ages, ability and potential in stars, positions, signable players,
// the two kinds of free agents and a nation. It keeps no copy of the filter: OK writes its fields
// through SetPlayerFilter and asks for the screen below to refresh; RESET puts the defaults into
// the filter at once; CANCEL closes and changes nothing.
class FilterDialog : public BaseDialog {
  Q_OBJECT

 public:
  FilterDialog(QWidget* parent, const QString& header, const QString& message, const QString& okText,
               const QString& cancelText);

  // The criteria as the fields show them.
  CPlayerFilter ShownFilter() const;

  QPushButton* resetButton = nullptr;

 signals:
  void updateMainScreen();

 public slots:
  void okReactionSlot() override;
  void resetFilter();
  void updateDialog();
};
