/*
 * Drives the input fields and checks the keyboard flag, the page tabs over the browse list, the
 * filter codes and the reading of money text. Focus events change g_TextEntryActive depending on
 * the field and the focus reason, and deleting a focused field clears it. The flag and
 * g_PlayerBrowseList are globals that outlive a test, so the focus and tab tests set them first
 * and put them back at the end.
 */
#include "ui/widgets/input/inputwidgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>

#include "world/players/playerlists.h"

namespace {
// Sends the event straight to the field, so the reason can be chosen freely and no window has to
// be shown or active.
void Focus(QWidget* field, QEvent::Type type, Qt::FocusReason reason) {
  QFocusEvent event(type, reason);
  QApplication::sendEvent(field, &event);
}
}  // namespace

TEST(InputWidgets, FocusReasonsThatHandTheKeyboardOver) {
  QWidget manager;
  manager.setObjectName(QStringLiteral("BaseScreen"));
  auto* combo = new ComboBox(&manager);
  auto* edit = new LineEdit(&manager);
  auto* spin = new SpinBox(&manager);
  // The combo box raises the flag on a mouse click but not on Tab, while the line edit raises it
  // on Tab too. Getting the focus back with the window raises it for neither text field.
  const struct {
    QWidget* field;
    Qt::FocusReason reason;
    int flag;
  } cases[] = {
      {combo, Qt::TabFocusReason, 0},         {combo, Qt::MouseFocusReason, 1}, {edit, Qt::TabFocusReason, 1},
      {edit, Qt::ActiveWindowFocusReason, 0}, {spin, Qt::OtherFocusReason, 1},  {spin, Qt::ActiveWindowFocusReason, 0},
  };
  for (const auto& c : cases) {
    g_TextEntryActive = 0;
    Focus(c.field, QEvent::FocusIn, c.reason);
    EXPECT_EQ(g_TextEntryActive, c.flag) << c.field->metaObject()->className() << " " << c.reason;
  }
  g_TextEntryActive = 1;
  Focus(edit, QEvent::FocusOut, Qt::ActiveWindowFocusReason);  // switching applications keeps it
  EXPECT_EQ(g_TextEntryActive, 1);
  Focus(edit, QEvent::FocusOut, Qt::MouseFocusReason);
  EXPECT_EQ(g_TextEntryActive, 0);

  LineEdit loose(nullptr);  // outside any screen manager only the flag changes
  Focus(&loose, QEvent::FocusIn, Qt::MouseFocusReason);
  EXPECT_EQ(g_TextEntryActive, 1);
  g_TextEntryActive = 0;
}

TEST(InputWidgets, PageTabsOverTheBrowseList) {
  const struct {
    int entries;
    QStringList tabs;
  } cases[] = {{250, {"1 - 100", "101 - 200", "201 - 250"}}, {200, {"1 - 100", "101 - 200"}}, {1, {"1 - 1"}}, {0, {}}};
  const QList<CPlayer*> saved = g_PlayerBrowseList;
  for (const auto& c : cases) {
    g_PlayerBrowseList.clear();
    // Null entries will do, since only the length of the list shapes the tabs: 250 entries give
    // two full pages and a last one ending at 250.
    for (int i = 0; i < c.entries; ++i) g_PlayerBrowseList << nullptr;
    PlayerTabBar bar(nullptr);
    bar.addTab(QStringLiteral("old"));
    int changes = 0;
    // Counts change signals during the rebuild. The old tab has to go and the index has to move
    // without one, and the bar's signals must be unblocked again afterwards.
    QObject::connect(&bar, &QTabBar::currentChanged, [&] { ++changes; });
    // With no entries this asks for index -1, which is also what an empty QTabBar reports as its
    // current index.
    bar.SetPageTabs(c.tabs.size() - 1);
    QStringList tabs;
    for (int i = 0; i < bar.count(); ++i) tabs << bar.tabText(i);
    EXPECT_EQ(tabs, c.tabs) << c.entries;
    EXPECT_EQ(bar.currentIndex(), c.tabs.size() - 1);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(bar.signalsBlocked());
  }
  g_PlayerBrowseList = saved;
}

TEST(InputWidgets, PlayerFilterCodes) {
  PlayerFilter filter(nullptr);
  filter.FillItems();
  ASSERT_EQ(filter.count(), 10);
  EXPECT_EQ(filter.itemText(0), QStringLiteral("Filter: All"));
  EXPECT_EQ(filter.itemText(9), QStringLiteral("Filter: Right Wing"));
  filter.SetFilterIndex(7);
  EXPECT_EQ(filter.filterCode, 7);
  EXPECT_EQ(filter.currentIndex(), 7);
  // In the short list an index is no longer its own code: index 1 stands for code 5.
  filter.fullList = false;
  filter.SetFilterIndex(1);
  EXPECT_EQ(filter.filterCode, 5);
  filter.SetFilterIndex(8);  // outside the short list: the code stays
  EXPECT_EQ(filter.filterCode, 5);
}

TEST(InputWidgets, MoneyWithGroupSeparators) {
  MoneySpinBox box(nullptr);
  box.locale = QLocale(QLocale::English, QLocale::UnitedStates);
  box.setRange(0, 99999999);
  box.setValue(1250000);
  EXPECT_EQ(box.text(), QStringLiteral("1,250,000"));
}

namespace {
// The using lines make the protected parsing methods public, so the test can call them directly.
struct ProbedMoneyBox : MoneySpinBox {
  ProbedMoneyBox() : MoneySpinBox(nullptr) {}
  using MoneySpinBox::validate;
  using MoneySpinBox::valueFromText;
};
}  // namespace

TEST(InputWidgets, MoneyTextIsReadPastItsCurrencyPrefix) {
  ProbedMoneyBox box;
  box.locale = QLocale(QLocale::English, QLocale::UnitedStates);
  box.setPrefix(QStringLiteral("US$ "));
  box.setRange(1000, 5000000);
  // The range starts at 1000, so 999 is only Intermediate: more digits could still make it valid.
  // valueFromText does not clamp to the range, and it reads the digits before a stray letter, so
  // "12x" gives 12.
  const struct {
    const char* text;
    QValidator::State state;
    int value;
  } cases[] = {{"US$ 1,250,000", QValidator::Acceptable, 1250000},
               {"US$ 1250000", QValidator::Acceptable, 1250000},
               {"1250000", QValidator::Acceptable, 1250000},
               {"US$ 999", QValidator::Intermediate, 999},
               {"US$ ", QValidator::Intermediate, 0},
               {"US$ 12x", QValidator::Invalid, 12}};
  for (const auto& c : cases) {
    QString text = QString::fromLatin1(c.text);
    int pos = text.size();
    EXPECT_EQ(box.validate(text, pos), c.state) << c.text;
    EXPECT_EQ(box.valueFromText(QString::fromLatin1(c.text)), c.value) << c.text;
  }
}

// A dialog closed while one of its fields has the keyboard gives it back: the shortcuts work again.
TEST(InputWidgets, AFieldDeletedWithTheKeyboardGivesItBack) {
  QWidget manager;
  manager.setObjectName(QStringLiteral("BaseScreen"));
  manager.show();
  // setFocus delivers a focus event only in the active window, so the manager is activated first.
  QApplication::setActiveWindow(&manager);
  for (int kind = 0; kind < 3; ++kind) {
    auto* dialog = new QWidget(&manager);
    QWidget* field = kind == 0   ? static_cast<QWidget*>(new LineEdit(dialog))
                     : kind == 1 ? static_cast<QWidget*>(new SpinBox(dialog))
                                 : static_cast<QWidget*>(new TextEditFocus(dialog));
    dialog->show();
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(g_TextEntryActive, 1) << kind;
    // The field is a child of the dialog and dies with it while it still holds the focus.
    delete dialog;
    EXPECT_EQ(g_TextEntryActive, 0) << kind;
  }
}
