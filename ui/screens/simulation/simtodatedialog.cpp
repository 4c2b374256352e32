/*
 * Offers day, month and year lists for a date within a range worked out from the world date. The
 * lists only mirror chosenDate: each edit slot turns the picked entry into a new chosenDate with a
 * helper that also takes the range, and updateDateCombos then rebuilds the lists from it. OK works
 * out the range afresh before it stores the date in g_SimTargetDate and emits closeSimDialog.
 */
#include "ui/screens/simulation/simtodatedialog.h"

#include <QAbstractItemView>
#include <QGraphicsDropShadowEffect>
#include <QLabel>

#include "ui/shell/screenstate.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/records/store/worldstate.h"

namespace {
ComboBox* AddList(QWidget* panel, const QRect& at, int viewHeight) {
  auto* list = new ComboBox(panel);
  list->setGeometry(at);
  list->view()->setMinimumHeight(viewHeight);
  return list;
}
}  // namespace

SimToDateDialog::SimToDateDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                                 const QString& okText, const QString& cancelText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, QString()) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  auto* text = new QLabel(panel);
  text->setObjectName(QStringLiteral("dialog_msg"));
  text->setTextFormat(Qt::PlainText);
  text->setGeometry(25, 75, 160, 23);
  text->setText(message);
  dayList = AddList(panel, QRect(185, 75, 65, 23), 375);
  monthList = AddList(panel, QRect(255, 75, 125, 23), 175);
  yearList = AddList(panel, QRect(385, 75, 80, 23), 50);
  // QComboBox emits activated only when the user picks an entry, so the clear and setCurrentIndex
  // calls in updateDateCombos do not call the edit slots again.
  connect(dayList, qOverload<int>(&QComboBox::activated), this, &SimToDateDialog::EditDay);
  connect(monthList, qOverload<int>(&QComboBox::activated), this, &SimToDateDialog::EditMonth);
  connect(yearList, qOverload<int>(&QComboBox::activated), this, &SimToDateDialog::EditYear);

  m_range = GetSimDateRange(WorldDate());
  chosenDate = m_range.first;
  if (m_range.IsValid()) {
    // The years are filled once here and later only selected; a range from 2024 to 2026 gives
    // three entries.
    for (int year = m_range.first.year(); year <= m_range.last.year(); ++year) yearList->addItem(QString::number(year));
  }
  if (okButton) okButton->setEnabled(m_range.IsValid());  // no world date, nothing to aim at
  yearList->setCurrentIndex(yearList->count() > 0 ? 0 : -1);
  updateDateCombos();
}

void SimToDateDialog::updateDateCombos() {
  monthList->clear();
  dayList->clear();
  if (!chosenDate.isValid()) return;
  const QLocale locale = QLocale::system();
  // The list may start after January, so the index is not the month. The number travels as item
  // data: if the first month is 3, index 0 carries 3.
  for (int month = FirstSimMonth(chosenDate.year(), m_range); month <= 12; ++month) {
    monthList->addItem(locale.monthName(month, QLocale::LongFormat), month);
  }
  monthList->setCurrentIndex(monthList->findData(chosenDate.month()));
  // Follows leap years, so February 2024 runs to 29.
  const int days = chosenDate.daysInMonth();
  for (int day = FirstSimDay(chosenDate.year(), chosenDate.month(), m_range); day <= days; ++day)
    dayList->addItem(QString::number(day), day);
  dayList->setCurrentIndex(dayList->findData(chosenDate.day()));
  yearList->setCurrentIndex(yearList->findText(QString::number(chosenDate.year())));
}

void SimToDateDialog::EditYear(int index) {
  if (index < 0 || index >= yearList->count()) return;
  bool ok = false;
  // Year entries carry no item data, so the number is read back from the text.
  const int year = yearList->itemText(index).toInt(&ok);
  if (!ok) return;
  chosenDate = SimDateWithYear(chosenDate, year, m_range);
  updateDateCombos();
}

void SimToDateDialog::EditMonth(int index) {
  if (index < 0 || index >= monthList->count()) return;
  chosenDate = SimDateWithMonth(chosenDate, monthList->itemData(index).toInt(), m_range);
  updateDateCombos();
}

void SimToDateDialog::EditDay(int index) {
  if (index < 0 || index >= dayList->count()) return;
  chosenDate = SimDateWithDay(chosenDate, dayList->itemData(index).toInt(), m_range);
  updateDateCombos();
}

void SimToDateDialog::okReactionSlot() {
  // The range may have moved on since the dialog opened; the target stays after the world date.
  const SimDateRange now = GetSimDateRange(WorldDate());
  if (!now.IsValid() || !chosenDate.isValid() || chosenDate < now.first || chosenDate > now.last) return;
  // Must be written before the emit, because a directly connected slot runs inside it.
  g_SimTargetDate = chosenDate;
  emit closeSimDialog(-1);
}
