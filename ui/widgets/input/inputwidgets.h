#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTextEdit>

// 1 while a text or number field has the focus: the screen manager's shortcuts stay quiet.
extern int g_TextEntryActive;

// The keyboard hand-over between a field and its screen manager (the ancestor named
// "BaseScreen"): gaining the focus sets the flag and releases the manager's keyboard grab,
// losing it clears the flag, releases the field's grab and gives the manager its grab back.
void TakeKeyboardFromManager(QWidget* field, bool grabSelf);
void GiveKeyboardToManager(QWidget* field);
QWidget* FindScreenManager(QWidget* field);

// Hands the keyboard over only for focus changes made with the mouse.
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent);
  ~ComboBox() override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// Hands the keyboard over for every focus change except window activation.
class LineEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit LineEdit(QWidget* parent);
  ~LineEdit() override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

class TextEditFocus : public QTextEdit {
  Q_OBJECT
 public:
  explicit TextEditFocus(QWidget* parent);
  ~TextEditFocus() override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// As LineEdit, and grabs the keyboard itself while it has the focus.
class SpinBox : public QSpinBox {
  Q_OBJECT
 public:
  explicit SpinBox(QWidget* parent);
  ~SpinBox() override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// As SpinBox; shows its value with the system locale's group separators.
class MoneySpinBox : public QSpinBox {
  Q_OBJECT
 public:
  explicit MoneySpinBox(QWidget* parent);

  QLocale locale;

 protected:
  QString textFromValue(int value) const override;
  int valueFromText(const QString& text) const override;
  QValidator::State validate(QString& text, int& pos) const override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QString AmountText(QString text) const;
};

// A rich-text view whose clicks are left to its links; declares the signals its screens use.
class TextEdit : public QTextEdit {
  Q_OBJECT
 public:
  explicit TextEdit(QWidget* parent);

 signals:
  void openTeamRoster();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int player);
  void openPlayerInfoScreen(bool fromHistory, bool retired);
  void openPlayerInfoScreen(bool fromHistory);
  void openContractOfferDialog();
  void openTradeOfferDialog();
  void openDoneDialog(int kind);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// The position filter of player tables.
class PlayerFilter : public QComboBox {
  Q_OBJECT
 public:
  explicit PlayerFilter(QWidget* parent);

  void FillItems();
  void SetFilterIndex(int index);

  bool fullList = true;
  int filterCode = 0;
};

// Page tabs of a hundred entries each over the player browse list.
class PlayerTabBar : public QTabBar {
  Q_OBJECT
 public:
  explicit PlayerTabBar(QWidget* parent);

  void SetPageTabs(int current);
};

class ContextMenu : public QMenu {
  Q_OBJECT
 public:
  explicit ContextMenu(QWidget* parent);

 signals:
  void openRosterLimitDialog(int team, int kind);
  void openTradeOfferScreen(bool fromHistory);
  void openTeamInfoScreen();
  void openOfferContractDialog();
  void openOfferContractScreen(bool fromHistory);
  void openOfferContractScreen();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void updateScreen();
};

class CheckBoxWhite : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBoxWhite(QWidget* parent) : QCheckBox(parent) {}
};

class UpperAreaButton : public QPushButton {
  Q_OBJECT
 public:
  explicit UpperAreaButton(QWidget* parent) : QPushButton(parent) {}
};

constexpr int kBrowsePageSize = 100;
constexpr int kPlayerFilterListHeight = 213;
