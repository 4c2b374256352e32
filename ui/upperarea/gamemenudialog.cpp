/*
 * Fills both pages of the picker at construction and turns a click on a league into the new
 * current league. For each page createDialog walks a list of leagues with a column cursor that
 * gives every button its place; FinishPage then measures the placed buttons to decide whether the
 * page must scroll, and AddArrows adds the flip arrows outside the scrolled content. Flipping only
 * hides one page and shows the other. A click sends the league's id as text to LeagueChangedSlot,
 * which writes the shared selection before it emits its signals.
 */
#include "ui/upperarea/gamemenudialog.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>

#include "ui/shell/screenbase.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/complexmenudialog.h"
#include "ui/widgets/helpers/shortcuttext.h"
#include "world/leagues/league.h"
#include "world/leagues/leaguepicker.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {

constexpr int kWideWidth = 1280;
constexpr int kWideSize = 1270;
constexpr int kNarrowSize = 1022;
constexpr int kHeight = 680;
constexpr int kTop = 60;
constexpr int kRightGap = 5;  // between the picker and the window's right edge

constexpr int kRowHeight = 17;
constexpr int kColumnLeft = 20;
constexpr int kColumnTop = 45;
constexpr int kFirstColumnsWidth = 255;
constexpr int kLaterColumnsWidth = 235;
constexpr int kNarrowFromColumn = 3;
constexpr int kColumnFoot = 640;   // a block's next league goes to the next column from here
constexpr int kBlockFoot = 580;    // a block ending this low starts the next one in a new column
constexpr int kStackFromX = 1000;  // columns from here on stack their blocks downward
constexpr int kBlockGap = 19;

constexpr int kScrollMargin = 20;  // beyond the farthest button of an overflowing page
constexpr int kFootRow = 24;       // the arrows' own strip under an overflowing page's scroll area

// The column cursor of both pages: columns at x 20, 275, 530, 785, 1020, ... with widths 255,
// 255, 255, 235, 235, ...; every column starts at y 45.
struct ColumnCursor {
  int x = kColumnLeft;
  int y = kColumnTop;
  int width = kFirstColumnsWidth;
  int count = 0;

  void NewColumn() {
    // The step uses the width of the column being left, so x moves before the width changes. The
    // third call goes from 530 to 785 and only then narrows to 235, which puts the next column at
    // 1020.
    x += width;
    ++count;
    if (count == kNarrowFromColumn) width = kLaterColumnsWidth;
    y = kColumnTop;
  }
};

QLabel* AddLabel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  // Plain text keeps a name with markup characters from being read as rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

GameMenuDialog::GameMenuDialog(ComplexMenuDialog* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setObjectName(QStringLiteral("menu_popup_bg"));
  const int w = g_ScreenWidth >= kWideWidth ? kWideSize : kNarrowSize;
  // Must come before createDialog, because the pages copy the picker's size. A window 1280 wide
  // puts the picker at x 1280 - 1270 - 5 = 5.
  setGeometry(g_ScreenWidth - w - kRightGap, kTop, w, kHeight);
  createDialog();
}

QWidget* GameMenuDialog::AddPage(const QString& title, int titleWidth, QWidget** content) {
  auto* page = new QWidget(this);
  page->setGeometry(0, 0, width(), height());
  auto* scroll = new QScrollArea(page);
  scroll->setObjectName(QStringLiteral("complex_menu_scroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setGeometry(page->rect());
  scroll->viewport()->setAutoFillBackground(false);
  // Has no parent until FinishPage hands it to the scroll area, which owns it from then on. The
  // caller fills it in between.
  auto* inner = new QWidget;
  inner->setObjectName(QStringLiteral("complex_menu_page"));
  // Icon and title are part of the content and scroll with it. FinishPage measures push buttons
  // only, so they do not count towards the page's size.
  AddLabel(inner, "world_icon", QRect(20, 14, 20, 20));
  AddLabel(inner, "complex_menu_title", QRect(45, 10, titleWidth, 25))->setText(title);
  *content = inner;
  return page;
}

QPushButton* GameMenuDialog::AddLeagueButton(QWidget* content, const char* name, int leagueId, const QString& caption,
                                             int x, int y, int width) {
  auto* button = new QPushButton(ShortcutSafeText(caption), content);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(x, y, width, kRowHeight);
  button->setCursor(Qt::PointingHandCursor);
  // The id is captured by value, as the click comes long after the building loop.
  // LeagueChangedSlot looks it up as a list index, so a league's id and its index must agree.
  connect(button, &QPushButton::clicked, this, [this, leagueId] { LeagueChangedSlot(QString::number(leagueId)); });
  return button;
}

void GameMenuDialog::FinishPage(QWidget* page, QWidget* content) {
  // Starts as a null rectangle whose right and bottom are -1, so a page without buttons does not
  // overflow and takes the scroll area's size.
  QRect used;
  for (const QPushButton* button : content->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
    used |= button->geometry();
  auto* scroll = page->findChild<QScrollArea*>();
  // right() and bottom() name the last pixel inside. On a page 1270 wide the column at 1020 ends
  // at 1254 and fits; the next one, from 1255 to 1489, makes the page scroll.
  const bool overflows = used.right() >= page->width() || used.bottom() >= page->height();
  // Shrinks the area before the content is sized from it. On a page 680 high the area ends at 656,
  // and the arrows at 658 stay clear of the scroll bar.
  if (overflows) scroll->setGeometry(0, 0, page->width(), page->height() - kFootRow);
  content->resize(qMax(scroll->width(), used.right() + 1 + (overflows ? kScrollMargin : 0)),
                  qMax(scroll->height(), used.bottom() + 1 + (overflows ? kScrollMargin : 0)));
  content->setAutoFillBackground(false);
  scroll->setWidget(content);
}

void GameMenuDialog::AddArrows(QWidget* page, bool onFirstPage) {
  const int w = page->width();
  const int h = page->height();
  // A child of the page and not of the content, so the arrow stays put while the leagues scroll.
  // Each page has its own pair, with only the arrow to the other page enabled.
  auto* prev = new QPushButton(page);
  prev->setObjectName(QStringLiteral("world_menu_button_prev"));
  prev->setGeometry(w - 48, h - 22, 13, 12);
  prev->setEnabled(!onFirstPage);
  connect(prev, &QPushButton::clicked, this, &GameMenuDialog::prevSlot);
  auto* next = new QPushButton(page);
  next->setObjectName(QStringLiteral("world_menu_button_next"));
  next->setGeometry(w - 23, h - 22, 13, 12);
  next->setEnabled(onFirstPage);
  connect(next, &QPushButton::clicked, this, &GameMenuDialog::nextSlot);
}

void GameMenuDialog::createDialog() {
  QWidget* content = nullptr;
  firstPage = AddPage(tr("LEAGUES OF THE WORLD"), 265, &content);
  ColumnCursor at;
  for (const NationLeagues& block : GetPickerNationBlocks()) {
    auto* header = new QPushButton(ShortcutSafeText(block.nation->GetName().toUpper()), content);
    header->setObjectName(QStringLiteral("complex_menu_button_small"));
    // Header and playable leagues share one object name; this property tells them apart. The
    // header has no click handler.
    header->setProperty("nation_header", true);
    header->setGeometry(at.x, at.y, at.width, kRowHeight);
    QLabel* flag = AddLabel(content, "complex_menu_flag", QRect(at.x, at.y + 1, 20, 15));
    flag->setScaledContents(true);
    flag->setPixmap(QPixmap::fromImage(block.nation->GetFlag()));
    at.y += kRowHeight;
    for (int i = 0; i < block.leagues.size(); ++i) {
      const CLeague* league = block.leagues.at(i);
      AddLeagueButton(content, league->isPlayable ? "complex_menu_button_small" : "complex_menu_button_small_2",
                      league->id, league->name, at.x, at.y, at.width);
      // A full column starting at 45 has its last row at 45 + 35 * 17 = 640. If leagues of the
      // block remain they continue at the top of the next column, without a repeated header. After
      // the last league the cursor only steps down, so that the test after the loop decides where
      // the next block starts.
      if (at.y < kColumnFoot)
        at.y += kRowHeight;
      else if (i < block.leagues.size() - 1)
        at.NewColumn();
      else
        at.y += kRowHeight;
    }
    // A block that leaves y at 560 puts the next header at 579; one that leaves it at 578 opens a
    // new column. From the fifth column, at x 1020, a finished block opens no further column, so
    // blocks can run past the foot and make the page scroll.
    if (at.y + 2 < kBlockFoot || at.x >= kStackFromX)
      at.y += kBlockGap;
    else
      at.NewColumn();
  }
  FinishPage(firstPage, content);
  AddArrows(firstPage, true);

  secondPage = AddPage(tr("NON-PLAYABLE JUNIOR LEAGUES / GENERIC LEAGUES"), 1000, &content);
  // The second page starts again at the first column with the wide width.
  at = ColumnCursor();
  for (const CLeague* league : GetPickerOtherLeagues()) {
    AddLeagueButton(content, "complex_menu_button_small_2", league->id, league->name, at.x, at.y, at.width);
    // Without headers or blocks a column simply takes 36 rows, y 45 to 640. A column opened after
    // the last league does no harm, as FinishPage measures placed buttons only.
    if (at.y < kColumnFoot)
      at.y += kRowHeight;
    else
      at.NewColumn();
  }
  FinishPage(secondPage, content);
  AddArrows(secondPage, false);
  secondPage->hide();
}

void GameMenuDialog::LeagueChangedSlot(QString text) {
  bool ok = false;
  // Empty text, a negative number or one above 65535 clears ok, and the lookup is then skipped.
  const quint16 index = text.toUShort(&ok);
  if (const CLeague* league = ok ? GetLeagueByIndex(index) : nullptr) {
    // League and nation change together, so the current nation is the one the current league
    // belongs to.
    g_CurrentLeague = index;
    g_CurrentNation = league->nationIndex;
  }
  // The signals go out even when no league was found, so the menu is asked to close then too and
  // the bar gets the league that was current before. The request to close comes last, after the
  // refreshes.
  emit ReloadTeamLeaueMenu();
  emit updateMainScreen();
  emit ReloadUpperArea();
  emit updateUpperArea(-1, g_CurrentLeague, -1, -1, -1);
  emit closeComplexMenu();
}

void GameMenuDialog::nextSlot() {
  firstPage->hide();
  secondPage->show();
}

void GameMenuDialog::prevSlot() {
  firstPage->show();
  secondPage->hide();
}

void GameMenuDialog::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
