/*
 * Shows a fixed help text with a picture, a check box and a close button on a small panel. The
 * page number given to the constructor decides the content: PageText looks up the text,
 * PicturePath the image, and -1 selects the greeting with its own captions and slot. A click on
 * the check box writes to g_CSettings at once through one of the two slots.
 */
#include "ui/screens/simulation/helpdialog.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "ui/shell/screenbase.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/skin/skinfiles.h"

namespace {

struct HelpPage {
  int page;
  const char* title;
  // Places left out of an entry are null pointers, which PageText skips.
  const char* paragraphs[3];
};

// Looked up by the page number and not by position, so the numbers may have gaps. A page missing
// here has no help text.
const HelpPage kPages[] = {
    {0, QT_TRANSLATE_NOOP("HelpDialog", "Roster Screen"), {}},
    {1,
     QT_TRANSLATE_NOOP("HelpDialog", "Office Screen"),
     {QT_TRANSLATE_NOOP("HelpDialog",
                        "This is the main screen, which gives you access to all areas of the game. At the top of the "
                        "screen you will find a calendar showing the actual day, the past day and the next few days "
                        "(depending on your screen resolution)."),
      QT_TRANSLATE_NOOP("HelpDialog",
                        "On the right side of the screen you will find a sidebar (again depending on your screen "
                        "resolution) which contains several widgets. These widgets are free selectable and can be "
                        "changed on the preferences screen."),
      QT_TRANSLATE_NOOP("HelpDialog", "The main area of the screen shows your office.....")}},
    {2, QT_TRANSLATE_NOOP("HelpDialog", "Tactic Screen"), {}},
    {6, QT_TRANSLATE_NOOP("HelpDialog", "Finance Screen"), {}},
    {7, QT_TRANSLATE_NOOP("HelpDialog", "Lineup Screen"), {}},
    {9, QT_TRANSLATE_NOOP("HelpDialog", "Standings Screen"), {}},
    {10, QT_TRANSLATE_NOOP("HelpDialog", "Schedule Screen"), {}},
    {11, QT_TRANSLATE_NOOP("HelpDialog", "News Screen"), {}},
    {13, QT_TRANSLATE_NOOP("HelpDialog", "Player Info"), {}},
};

// The context has to equal the one in the QT_TRANSLATE_NOOP marks, or the translation is not found
// and the source text appears.
QString Tr(const char* text) { return QCoreApplication::translate("HelpDialog", text); }

// Only the greeting has a picture of its own; the other pages share one.
QString PicturePath(int page) {
  const SkinPicture picture = page == -1 ? SkinPicture::AssistantGmHelp : SkinPicture::PageHelp;
  return QDir(g_FolderList.value(VKR_APP_DATA)).filePath(QStringLiteral("skins/default/") + SkinFilePath(picture));
}

}  // namespace

QString HelpDialog::PageText(int page) {
  // All three texts go into a single arg() call, which fills the places in one pass, so a percent
  // sign followed by a digit in a translation is not taken for a place.
  if (page == -1)
    return QStringLiteral("<b>%1</b><p><p>%2<p><i>%3</i><br>")
        .arg(Tr(QT_TRANSLATE_NOOP("HelpDialog", "Hello,")),
             Tr(QT_TRANSLATE_NOOP("HelpDialog", "I'm your assistant manager and I will assist you if you wish.")),
             Tr(QT_TRANSLATE_NOOP("HelpDialog",
                                  "If you do not seek assistance please disable the assistant manager "
                                  "at the bottom of this popup!")));
  for (const HelpPage& entry : kPages) {
    if (entry.page != page) continue;
    QString text = QStringLiteral("<b>%1</b>").arg(Tr(entry.title));
    // Page 1 gets its title and three paragraphs, while page 0 has none and gives just "<b>Roster
    // Screen</b>".
    for (const char* paragraph : entry.paragraphs)
      if (paragraph) text += QStringLiteral("<p>") + Tr(paragraph);
    return text;
  }
  return QString();
}

// A 1280 x 768 window gives x = 640 - 300 = 340 and y = 384 - 266.67, cut to 117. Below 1024 the x
// offset is smaller: a width of 1000 gives 500 - 266.67, cut to 233. A window lower than about 533
// pixels gives a negative y, which puts the top edge outside.
QRect HelpDialog::PlacePopup(int w, int h) {
  const int x = w >= 1024 ? w / 2 - 300 : static_cast<int>(w / 2.0 - 266.67);
  const int y = static_cast<int>(h / 2.0 - 266.67);
  return QRect(x, y, 600, 400);
}

HelpDialog::HelpDialog(QWidget* parent, int helpPage) : QWidget(parent), page(helpPage) {
  // Closing deletes the object, so a pointer kept elsewhere must not be used after close() unless
  // it is guarded.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("Popup"));
  setAutoFillBackground(true);
  const QWidget* window = parent ? parent->window() : nullptr;
  // Without a parent there is no window to measure, and 1280 x 768 is assumed.
  setGeometry(PlacePopup(window ? window->width() : 1280, window ? window->height() : 768));
  const bool greeting = page == -1;

  auto* frame = new QLabel(this);
  frame->setObjectName(QStringLiteral("popupSmall2"));
  frame->setGeometry(0, 0, 600, 400);
  auto* header = new QLabel(this);
  header->setObjectName(QStringLiteral("header"));
  header->setGeometry(10, 7, 120, 33);
  header->setText(greeting ? tr("Assistant GM") : tr("Page Help"));
  auto* picture = new QLabel(this);
  picture->setGeometry(455, 20, 139, 182);
  picture->setAlignment(Qt::AlignCenter);
  picture->setScaledContents(true);
  picture->setPixmap(QPixmap(PicturePath(page)));

  text = new TextEdit(this);
  text->setObjectName(QStringLiteral("news"));
  text->setGeometry(10, 50, 400, 350);
  text->setReadOnly(true);
  text->setContextMenuPolicy(Qt::PreventContextMenu);
  // The cursor is set on the viewport because that child widget covers the text area and has its
  // own cursor.
  text->viewport()->setCursor(Qt::WhatsThisCursor);
  text->setHtml(PageText(page));

  showBox = new QCheckBox(greeting ? tr("Show Assistant GM") : tr("Show Page Help"), this);
  // 20 pixels left of the 130 at x 475 that would run past the panel's right edge.
  showBox->setGeometry(445, 370, 150, 20);
  showBox->setChecked(true);
  // clicked comes from the user's action and not from setChecked, so ticking the box above changes
  // no setting.
  connect(showBox, &QCheckBox::clicked, this,
          greeting ? &HelpDialog::DisableAssistantGmSlot : &HelpDialog::DisablePageHelpSlot);

  closeButton = new QPushButton(this);
  closeButton->setObjectName(QStringLiteral("close"));
  closeButton->setGeometry(560, 10, 26, 26);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// Works both ways despite its name: clearing the box stores false and ticking it again stores
// true.
void HelpDialog::DisableAssistantGmSlot() {
  if (g_CSettings) g_CSettings->assistant_gm = showBox->isChecked();
}

void HelpDialog::DisablePageHelpSlot() {
  if (!g_CSettings) return;
  // One box governs the flags of all pages, not just that of the page on view.
  for (bool& flag : g_CSettings->page_help) flag = showBox->isChecked();
}

// A QWidget subclass does not draw its style sheet background by itself, so it is painted here.
void HelpDialog::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
