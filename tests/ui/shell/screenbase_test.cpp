/*
 * Checks where BaseDialog puts its panel, header and buttons, and which of these it builds for the
 * texts given. The dialog takes its size from g_ScreenWidth and g_ScreenHeight, not from its
 * parent, which is never resized here. A WindowSize therefore has to be set before a dialog is
 * constructed.
 */
#include "ui/shell/screenbase.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "ui/shell/screenstate.h"

namespace {
// Saves both globals in the initialiser list, before the body overwrites them, and puts them back
// at the end of the scope.
struct WindowSize {
  WindowSize(quint16 w, quint16 h) : savedW(g_ScreenWidth), savedH(g_ScreenHeight) {
    g_ScreenWidth = w;
    g_ScreenHeight = h;
  }
  ~WindowSize() {
    g_ScreenWidth = savedW;
    g_ScreenHeight = savedH;
  }
  quint16 savedW, savedH;
};
}  // namespace

TEST(BaseDialog, PanelCentredInTheWindow) {
  // Half of the space left over on each axis: for 1280 x 768, (1280 - 500) / 2 = 390 and (768 -
  // 200) / 2 = 284.
  const struct {
    quint16 w, h;
    QPoint at;
  } cases[] = {{1280, 768, QPoint(390, 284)}, {1000, 768, QPoint(250, 284)}, {1920, 1080, QPoint(710, 440)}};
  for (const auto& c : cases) {
    WindowSize size(c.w, c.h);
    // Declared before the dialog so that it is destroyed after it; a parent that went first would
    // delete a child living on the stack.
    QWidget window;
    BaseDialog dialog(&window, 500, 200, QStringLiteral("Title"), QString(), QStringLiteral("ok"), QString(),
                      QString());
    EXPECT_EQ(dialog.geometry(), QRect(0, 0, c.w, c.h));
    EXPECT_EQ(dialog.panel->objectName(), QStringLiteral("PopupBg"));
    EXPECT_EQ(dialog.panel->geometry(), QRect(c.at, QSize(500, 200))) << c.w;
  }
}

TEST(BaseDialog, ButtonsOnlyForGivenTexts) {
  WindowSize size(1280, 768);
  QWidget window;
  BaseDialog none(&window, 500, 200, QString(), QString(), QString(), QString(), QString());
  EXPECT_EQ(none.header, nullptr);
  EXPECT_TRUE(none.panel->findChildren<QPushButton*>().isEmpty());

  BaseDialog okOnly(&window, 500, 200, QStringLiteral("T"), QString(), QStringLiteral("x"), QString(),
                    QStringLiteral("h"));
  ASSERT_NE(okOnly.okButton, nullptr);
  // The last button ends 12 pixels from the panel's right and bottom edges: 413 + 75 = 488 of 500,
  // 155 + 33 = 188 of 200.
  EXPECT_EQ(okOnly.okButton->geometry(), QRect(413, 155, 75, 33));
  EXPECT_EQ(okOnly.okButton->text(), QStringLiteral("OK"));  // the fixed caption, not the given text
  EXPECT_EQ(okOnly.helpButton->width(), 75);
  EXPECT_EQ(okOnly.header->geometry(), QRect(65, 10, 700, 40));

  BaseDialog both(&window, 500, 200, QString(), QString(), QStringLiteral("x"), QStringLiteral("y"),
                  QStringLiteral("h"));
  // Cancel now takes the right-hand place (391 + 97 = 488) and OK moves left of it with a 10 pixel
  // gap: 306 + 75 = 381.
  EXPECT_EQ(both.okButton->geometry(), QRect(306, 155, 75, 33));
  EXPECT_EQ(both.cancelButton->geometry(), QRect(391, 155, 97, 33));
  EXPECT_EQ(both.cancelButton->objectName(), QStringLiteral("dialog_button"));
  EXPECT_EQ(both.okButton->objectName(), QStringLiteral("dialog_button_ok"));
  EXPECT_TRUE(both.okButton->autoDefault());
  // Either button only emits closeDialog; the dialog itself stays alive, so the second click still
  // counts.
  int closed = 0;
  QObject::connect(&both, &BaseDialog::closeDialog, [&] { ++closed; });
  both.cancelButton->click();
  both.okButton->click();
  EXPECT_EQ(closed, 2);

  BaseDialog helpOnly(&window, 500, 200, QString(), QString(), QString(), QString(), QStringLiteral("h"));
  EXPECT_EQ(helpOnly.helpButton->geometry(), QRect(20, 155, 97, 33));
}
