#pragma once
#include <QDate>

#include "ui/shell/screenbase.h"
#include "world/helper/simdatechoice.h"

class ComboBox;

// Chooses a date after the world date; OK stores it as the target of the run to a date and asks
// the screen manager to start that run.
class SimToDateDialog : public BaseDialog {
  Q_OBJECT

 public:
  SimToDateDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                  const QString& okText, const QString& cancelText);

  QDate chosenDate;
  ComboBox* yearList = nullptr;
  ComboBox* monthList = nullptr;
  ComboBox* dayList = nullptr;

 signals:
  void closeSimDialog(int code = -1);

 public slots:
  void EditYear(int index);
  void EditMonth(int index);
  void EditDay(int index);
  void updateDateCombos();
  void okReactionSlot() override;

 private:
  SimDateRange m_range;
};
