/*
 * Passes the keyboard between entry fields and the screen manager above them, and fills the
 * position filter and page tabs of player tables. Focus events call the take and give functions,
 * which set or clear g_TextEntryActive and move the grab before the base class handler runs. A
 * field destroyed while focused gives the keyboard back through a queued call that reads the same
 * flag. MoneySpinBox also converts between numbers and grouped text.
 */
#include "ui/widgets/input/inputwidgets.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QTimer>

#include "world/players/playerlists.h"

int g_TextEntryActive = 0;

QWidget* FindScreenManager(QWidget* field) {
  for (QWidget* w = field ? field->parentWidget() : nullptr; w; w = w->parentWidget())
    if (w->objectName() == QLatin1String("BaseScreen")) return w;
  return nullptr;
}

void TakeKeyboardFromManager(QWidget* field, bool grabSelf) {
  // The flag is set even when no manager is found; the grab depends on one, so a field outside a
  // BaseScreen does not grab the keyboard here.
  g_TextEntryActive = 1;
  if (QWidget* manager = FindScreenManager(field)) {
    manager->releaseKeyboard();
    if (grabSelf) field->grabKeyboard();
  }
}

void GiveKeyboardToManager(QWidget* field) {
  g_TextEntryActive = 0;
  if (QWidget* manager = FindScreenManager(field)) {
    field->releaseKeyboard();
    manager->grabKeyboard();
  }
}

namespace {
// A field deleted with the keyboard (its dialog closed) gets no focus-out of its own: the keyboard
// goes back to the manager once the deletion is over, unless another field has taken it.
void GiveKeyboardBackOnDelete(QWidget* field) {
  if (!field->hasFocus()) return;
  g_TextEntryActive = 0;
  if (QWidget::keyboardGrabber() == field) field->releaseKeyboard();
  // The manager is the timer's context object, so the call is dropped if the manager is destroyed
  // first. A field focused in the meantime has set the flag and keeps the keyboard.
  if (QWidget* manager = FindScreenManager(field))
    QTimer::singleShot(0, manager, [manager] {
      if (!g_TextEntryActive) manager->grabKeyboard();
    });
}

// Switching windows does not change which field has the focus within its window, so the flag and
// the grabs stay as they are.
bool HandsOver(const QFocusEvent* event) { return event->reason() != Qt::ActiveWindowFocusReason; }
bool ByMouse(const QFocusEvent* event) { return event->reason() == Qt::MouseFocusReason; }
}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {}
ComboBox::~ComboBox() { GiveKeyboardBackOnDelete(this); }
void ComboBox::focusInEvent(QFocusEvent* event) {
  if (ByMouse(event)) TakeKeyboardFromManager(this, false);
  QComboBox::focusInEvent(event);
}
void ComboBox::focusOutEvent(QFocusEvent* event) {
  // Popup focus changes are passed over, so opening the drop-down list does not count as leaving
  // the box.
  if (ByMouse(event)) GiveKeyboardToManager(this);
  QComboBox::focusOutEvent(event);
}

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {}
LineEdit::~LineEdit() { GiveKeyboardBackOnDelete(this); }
void LineEdit::focusInEvent(QFocusEvent* event) {
  if (HandsOver(event)) TakeKeyboardFromManager(this, false);
  QLineEdit::focusInEvent(event);
}
void LineEdit::focusOutEvent(QFocusEvent* event) {
  if (HandsOver(event)) GiveKeyboardToManager(this);
  QLineEdit::focusOutEvent(event);
}

TextEditFocus::TextEditFocus(QWidget* parent) : QTextEdit(parent) {}
TextEditFocus::~TextEditFocus() { GiveKeyboardBackOnDelete(this); }
void TextEditFocus::focusInEvent(QFocusEvent* event) {
  if (HandsOver(event)) TakeKeyboardFromManager(this, false);
  QTextEdit::focusInEvent(event);
}
void TextEditFocus::focusOutEvent(QFocusEvent* event) {
  if (HandsOver(event)) GiveKeyboardToManager(this);
  QTextEdit::focusOutEvent(event);
}

SpinBox::SpinBox(QWidget* parent) : QSpinBox(parent) {}
SpinBox::~SpinBox() { GiveKeyboardBackOnDelete(this); }
void SpinBox::focusInEvent(QFocusEvent* event) {
  if (HandsOver(event)) TakeKeyboardFromManager(this, true);
  QSpinBox::focusInEvent(event);
}
void SpinBox::focusOutEvent(QFocusEvent* event) {
  if (HandsOver(event)) GiveKeyboardToManager(this);
  QSpinBox::focusOutEvent(event);
}

MoneySpinBox::MoneySpinBox(QWidget* parent) : QSpinBox(parent), locale(QLocale::system()) {}
QString MoneySpinBox::textFromValue(int value) const {
  QLocale shown = locale;
  shown.setNumberOptions(shown.numberOptions() & ~QLocale::OmitGroupSeparator);
  return shown.toString(value);
}
// The amount typed into the box: its prefix and suffix, blanks and group separators left out.
QString MoneySpinBox::AmountText(QString text) const {
  // Prefix and suffix go before the separators, while they still match the text exactly: with the
  // prefix "$", "$1,250,000" becomes "1,250,000", then "1250000" in a US English locale.
  if (!prefix().isEmpty() && text.startsWith(prefix())) text.remove(0, prefix().size());
  if (!suffix().isEmpty() && text.endsWith(suffix())) text.chop(suffix().size());
  text.remove(locale.groupSeparator());
  return text.trimmed();
}
int MoneySpinBox::valueFromText(const QString& text) const {
  const QString amount = AmountText(text);
  bool ok = false;
  const int value = locale.toInt(amount, &ok);
  if (ok) return value;
  // Text the locale cannot read is reduced to digits and minus signs: "12x5" gives 125. When that
  // is still no number, as with "1-2" or an empty text, the result is 0.
  QString digits;
  for (const QChar c : amount)
    if (c.isDigit() || c == QLatin1Char('-')) digits += c;
  return digits.toInt();
}
QValidator::State MoneySpinBox::validate(QString& text, int&) const {
  const QString digits = AmountText(text);
  if (digits.isEmpty() || digits == QLatin1String("-")) return QValidator::Intermediate;
  bool ok = false;
  const qlonglong value = digits.toLongLong(&ok);
  if (!ok) return QValidator::Invalid;
  // A number outside the range stays Intermediate so that typing can pass through it: with a
  // minimum of 500, the first "5" has to be allowed.
  return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}
void MoneySpinBox::focusInEvent(QFocusEvent* event) {
  if (HandsOver(event)) TakeKeyboardFromManager(this, true);
  QSpinBox::focusInEvent(event);
}
void MoneySpinBox::focusOutEvent(QFocusEvent* event) {
  if (HandsOver(event)) GiveKeyboardToManager(this);
  QSpinBox::focusOutEvent(event);
}

TextEdit::TextEdit(QWidget* parent) : QTextEdit(parent) {}
void TextEdit::mouseReleaseEvent(QMouseEvent*) {}

PlayerFilter::PlayerFilter(QWidget* parent) : QComboBox(parent) { view()->setMinimumHeight(kPlayerFilterListHeight); }

void PlayerFilter::FillItems() {
  fullList = true;
  clear();
  const QStringList items = {tr("Filter: All"),           tr("Filter: Goalie"),    tr("Filter: Skater"),
                             tr("Filter: Defense"),       tr("Filter: Offense"),   tr("Filter: Left Defense"),
                             tr("Filter: Right Defense"), tr("Filter: Left Wing"), tr("Filter: Center"),
                             tr("Filter: Right Wing")};
  for (const QString& item : items) addItem(item, QVariant());
}

void PlayerFilter::SetFilterIndex(int index) {
  // Filter codes are row numbers of the full list, and these are the ones the six-row short list
  // offers: its row 2 gives 6, Right Defense. Another index keeps the old code.
  static const int kShortCodes[] = {1, 5, 6, 7, 8, 9};
  if (fullList) {
    filterCode = index;
  } else if (index >= 0 && index < 6) {
    filterCode = kShortCodes[index];
  }
  // Comes after the code is set, so slots run by the index change read the new one.
  setCurrentIndex(index);
}

PlayerTabBar::PlayerTabBar(QWidget* parent) : QTabBar(parent) {}

void PlayerTabBar::SetPageTabs(int current) {
  // Rebuilding the tabs and selecting one must not emit currentChanged; the earlier blocking state
  // is put back at the end.
  const bool blocked = blockSignals(true);
  while (count() > 0) removeTab(count() - 1);
  const int n = g_PlayerBrowseList.size();
  // With 250 players the tabs read 1 - 100, 101 - 200 and 201 - 250; an empty list gives none.
  for (int k = 0; k * kBrowsePageSize < n; ++k)
    addTab(QStringLiteral("%1 - %2").arg(k * kBrowsePageSize + 1).arg(qMin(n, (k + 1) * kBrowsePageSize)));
  if (current >= 0 && current < count()) setCurrentIndex(current);
  blockSignals(blocked);
}

ContextMenu::ContextMenu(QWidget* parent) : QMenu(parent) {}
