/*
 * Gives full screens and modal dialogs their common window behaviour. Both repaint through the
 * active style, so style-sheet backgrounds keyed to their object names take effect. Placeholder
 * pages and dialogs read the shell's global sizes once, when laid out, and do not follow later
 * changes. A dialog builds its panel first and then its buttons; Cancel and OK clicks only emit
 * closeDialog unless a subclass overrides the slot, so removing the dialog is left to the
 * receiver.
 */
#include "ui/shell/screenbase.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "world/records/base/navhistory.h"

void PaintStyledBackground(QWidget* widget) {
  QStyleOption option;
  option.initFrom(widget);
  QPainter painter(widget);
  // The widget goes along as the last argument because the style sheet needs it to find the rules
  // that match; a QWidget subclass does not draw that background by itself.
  widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

void LayOutPlaceholderScreen(QWidget* screen, const QString& title, int titleTop) {
  screen->setObjectName(QStringLiteral("HomeScreen"));
  screen->setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  // Without a skin the page still stands apart from the top bar above it.
  QPalette palette = screen->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Base));
  screen->setPalette(palette);
  screen->setAutoFillBackground(true);
  auto* label = new QLabel(screen);
  label->setObjectName(QStringLiteral("screen_title"));
  label->setTextFormat(Qt::PlainText);
  label->setText(title);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSize(font.pointSize() + 4);
  label->setFont(font);
  label->setGeometry(20, titleTop, qMax(0, g_ContentWidth - 40), 30);
}

// With params {7, "abc"} and fallback -1, position 0 gives 7, while positions 1 and 2 both give
// -1.
int HistoryParam(const CHistoryEntry& entry, int position, int fallback) {
  if (position < 0 || position >= entry.params.size()) return fallback;
  bool ok = false;
  const int value = entry.params.at(position).toInt(&ok);
  return ok ? value : fallback;
}

ScreenBase::ScreenBase(QWidget* parent, ScreenId id) : QWidget(parent), screenId(id) {
  setAttribute(Qt::WA_DeleteOnClose);
}

void ScreenBase::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }

// A 400 x 200 panel in a 1280 x 720 window lands at (440, 260).
QPoint DialogPanelPosition(int windowWidth, int windowHeight, int width, int height) {
  // Centred on both axes in every window width.
  return QPoint(windowWidth / 2 - width / 2, windowHeight / 2 - height / 2);
}

// The button texts only decide whether a button exists; the captions are fixed, translatable
// words.
BaseDialog::BaseDialog(QWidget* parent, int width, int height, const QString& title, const QString&,
                       const QString& okText, const QString& cancelText, const QString& helpText)
    : QWidget(parent) {
  setObjectName(QStringLiteral("DialogOverlay"));
  const int screenWidth = g_ScreenWidth;
  const int screenHeight = g_ScreenHeight;
  setGeometry(0, 0, screenWidth, screenHeight);
  setAutoFillBackground(false);

  panel = new QLabel(this);
  panel->setObjectName(QStringLiteral("PopupBg"));
  const QPoint at = DialogPanelPosition(screenWidth, screenHeight, width, height);
  panel->setGeometry(at.x(), at.y(), width, height);

  if (!title.isEmpty()) {
    header = new QLabel(panel);
    header->setObjectName(QStringLiteral("dialog_header"));
    header->setGeometry(65, 10, 700, 40);
    header->setTextFormat(Qt::PlainText);  // titles carry names
    header->setText(title);
  }
  const int buttonY = height - 45;
  if (!cancelText.isEmpty()) {
    cancelButton = new QPushButton(tr("CANCEL"), panel);
    cancelButton->setObjectName(QStringLiteral("dialog_button"));
    cancelButton->setGeometry(width - 109, buttonY, 97, 33);
    connect(cancelButton, &QPushButton::clicked, this, &BaseDialog::cancelReactionSlot);
  }
  if (!okText.isEmpty()) {
    okButton = new QPushButton(tr("OK"), panel);
    okButton->setObjectName(QStringLiteral("dialog_button_ok"));
    // Cancel must exist by now, as it decides the place of OK. At width 400, OK alone spans 313 to
    // 388; beside Cancel (291 to 388) it spans 206 to 281, leaving a gap of 10.
    okButton->setGeometry(cancelButton ? width - 194 : width - 87, buttonY, 75, 33);
    okButton->setAutoDefault(true);
    okButton->setFocus();
    connect(okButton, &QPushButton::clicked, this, &BaseDialog::okReactionSlot);
  }
  if (!helpText.isEmpty()) {
    helpButton = new QPushButton(tr("HELP"), panel);
    helpButton->setGeometry(20, buttonY, okButton ? 75 : 97, 33);
  }
}

void BaseDialog::cancelReactionSlot() { emit closeDialog(); }

void BaseDialog::okReactionSlot() { emit closeDialog(); }

void BaseDialog::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
