/*
 * Builds a fixed page of tabs, bars and one box, and afterwards only moves these widgets when the
 * size changes. Both constructors run the same setup, and the refresh and history overrides do
 * nothing.
 */
#include "ui/screens/league/nextseasonscreen.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "ui/screens/league/leaguesettingsscreen.h"
#include "ui/shell/contentarea.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"

namespace {
constexpr int kTabHeight = 28;
constexpr int kInfoTabWidth = 110;
constexpr int kEditTabWidth = 120;
constexpr int kSubBarHeight = 24;
constexpr int kBottomBarHeight = 26;
constexpr int kBoxTop = 55;
constexpr int kBoxHeight = 220;
constexpr int kRowHeight = 20;
constexpr int kCaptionWidth = 170;

// The text is plain, so markup in it would be shown as written. The parent owns the label.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = QString()) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}
}  // namespace

NextSeasonScreen::NextSeasonScreen(QWidget* parent) : ScreenBase(parent, kScreenId) { setupUi(); }

NextSeasonScreen::NextSeasonScreen(const CHistoryEntry&, QWidget* parent) : NextSeasonScreen(parent) {}

NextSeasonScreen::~NextSeasonScreen() { SaveToHistory(); }

void NextSeasonScreen::SaveToHistory() {}

void NextSeasonScreen::setupUi() {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  topBar = NewLabel(this, "background_top");
  infoTab = new QPushButton(tr("INFO"), this);
  infoTab->setObjectName(QStringLiteral("tab_first_selected"));
  // The tab of the page already shown, so it cannot be clicked.
  infoTab->setEnabled(false);
  editTab = new QPushButton(tr("EDIT LEAGUE"), this);
  editTab->setObjectName(QStringLiteral("tab_first"));
  // The mode is asked again on the click because the tab's visibility is set only once, below; if
  // the mode has ended since, nothing opens.
  connect(editTab, &QPushButton::clicked, this, [this] {
    if (LeagueSettingsScreen::CommissionerMode()) emit openLeagueEditScreen();
  });
  editTab->setVisible(LeagueSettingsScreen::CommissionerMode());
  subBar = NewLabel(this, "background_sub");
  bottomBar = NewLabel(this, "bottom_bar_bg");
  box = NewLabel(this, "info");
  title = NewLabel(this, "title", tr("SEASON INFO"));
  dash = NewLabel(this, "infoBlue", QStringLiteral("-"));
  value = new StandartLabel(this);
  value->setObjectName(QStringLiteral("_Abbreviation"));
  // Has to follow the creation of the widgets, as PlaceWidgets uses them without checks.
  PlaceWidgets();
  updateScreen();
}

// The value ends level with the box. At a width of 900 a third is 300: the box runs from 2 to 298,
// and the value starts at 172 and is 126 wide. On a narrow screen its width stops at 0.
void NextSeasonScreen::PlaceWidgets() {
  const int w = width();
  const int h = height();
  const int third = w / 3;
  topBar->setGeometry(0, 0, w, kTabHeight);
  infoTab->setGeometry(0, 0, kInfoTabWidth, kTabHeight);
  editTab->setGeometry(kInfoTabWidth, 0, kEditTabWidth, kTabHeight);
  subBar->setGeometry(0, kTabHeight, w, kSubBarHeight);
  bottomBar->setGeometry(0, h - kBottomBarHeight, w, kBottomBarHeight);
  box->setGeometry(2, kBoxTop, third - 4, kBoxHeight);
  title->setGeometry(2, kBoxTop, third - 4, kRowHeight);
  dash->setGeometry(2, kBoxTop + kRowHeight, kCaptionWidth, kRowHeight);
  value->setGeometry(2 + kCaptionWidth, kBoxTop + kRowHeight, qMax(0, third - 2 - kCaptionWidth - 2), kRowHeight);
}

void NextSeasonScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // The top bar is the first widget created, so while it is null the others are missing too.
  if (topBar) PlaceWidgets();
}

void NextSeasonScreen::updateScreen() {}
