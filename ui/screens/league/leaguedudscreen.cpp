/*
 * Shows a league's news reports as a list with the chosen report beside it. updateScreen is the
 * centre: it fetches manager, league and news again, settles which report is shown and refills the
 * widgets. The slots only change the state it reads (g_CurrentLeague, selectedReport, newsFilter
 * or the stored messages) and then call it. setupUi must create and place the widgets before the
 * first updateScreen, since FitText measures against their geometry. The shown report is kept as a
 * message id, so it survives a refill and can go into the screen history.
 */
#include "ui/screens/league/leaguedudscreen.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <algorithm>

#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/panels/newsrows.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
constexpr int kListWidth = 348;
constexpr int kTextLeft = 350;
constexpr int kTop = 52;
}  // namespace

LeagueDudScreen::LeagueDudScreen(QWidget* parent) : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  league = GetLeagueByIndex(leagueIndex);
  setupUi();
}

LeagueDudScreen::LeagueDudScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  // The parameters come in the order in which SaveToHistory pushes them. The report must be set
  // before setupUi, whose updateScreen shows it.
  leagueIndex = HistoryParam(entry, 0, int(g_CurrentLeague));
  selectedReport = HistoryParam(entry, 1, -1);
  league = GetLeagueByIndex(leagueIndex);
  setupUi();
}

// Saving here records the report that was shown last, however the screen is closed.
LeagueDudScreen::~LeagueDudScreen() { SaveToHistory(); }

void LeagueDudScreen::SaveToHistory() { PushScreenHistory(screenId, {leagueIndex, selectedReport}); }

void LeagueDudScreen::setupUi() {
  // With this, closeScreen's close() deletes the screen, and the destructor then saves its history
  // entry.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);

  topBar = NewNewsLabel(this, "background_top");
  tab = new QPushButton(tr("HOCKEY NEWS NETWORK"), this);
  tab->setObjectName(QStringLiteral("tab_first_selected"));
  tab->setEnabled(false);
  connect(tab, &QPushButton::clicked, this, [this] { emit openLeagueNewsScreen(false); });
  subBars[0] = NewNewsLabel(this, "background_sub");
  subBars[1] = NewNewsLabel(this, "background_sub_shadow");
  leagueCombo = new ComboBox(this);
  leagueCombo->setObjectName(QStringLiteral("LeagueCombo"));
  leagueCombo->view()->setMinimumHeight(213);
  // `activated` fires only on a choice by the user, so FillLeagueCombo can clear and refill the
  // combo without calling ChangeLeagueSlot again.
  connect(leagueCombo, qOverload<int>(&QComboBox::activated), this, &LeagueDudScreen::ChangeLeagueSlot);
  bottomBar = NewNewsLabel(this, "bottom_bar_bg");
  teaser = NewNewsLabel(this, "dud_teaser");
  listBackdrop = NewNewsLabel(this, "info");

  table = new Table(this);
  table->setObjectName(QStringLiteral("DBTable"));
  auto* header = new Header(table);
  header->setObjectName(QStringLiteral("Header"));
  table->setHeader(header);
  table->setUniformRowHeights(false);
  table->setIconSize(QSize(26, 14));
  // The rows keep the order of the news list.
  table->setSortingEnabled(false);
  connect(table, &QTreeWidget::itemClicked, this, &LeagueDudScreen::changeNewsItem);
  connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  connect(table, &Table::BackSlotClicked, this, &LeagueDudScreen::BackSlotClicked);
  connect(table, &Table::NextSlotClicked, this, &LeagueDudScreen::NextSlotClicked);

  textBackdrop = NewNewsLabel(this, "info");
  shownId = NewNewsLabel(this, "title_label");
  // Never shown; it only carries the id of the report as text.
  shownId->hide();

  textArea = new QScrollArea(this);
  textArea->setObjectName(QStringLiteral("dud_text_area"));
  textArea->setFrameShape(QFrame::NoFrame);
  // The container keeps the size that FitText gives it instead of following the scroll area.
  textArea->setWidgetResizable(false);
  // Has no parent here; setWidget below hands it to the scroll area, which then owns it.
  textContainer = new QWidget();
  containerBackdrop = NewNewsLabel(textContainer, "info");
  headline = NewNewsLabel(textContainer, "dud_header");
  headline->setWordWrap(true);
  logo = NewNewsLabel(textContainer, "league_logo");
  logo->setScaledContents(false);
  body = new QLabel(textContainer);
  body->setObjectName(QStringLiteral("manager_home_label"));
  body->setTextFormat(Qt::RichText);  // the body's markup; the news code escapes the names in it
  body->setWordWrap(true);
  body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  body->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  connect(body, &QLabel::linkActivated, this, &LeagueDudScreen::openLabelLink);
  textArea->setWidget(textContainer);

  PlaceWidgets();
  updateScreen();
}

// The layout for the screen's size; the text container then fits the shown report.
void LeagueDudScreen::PlaceWidgets() {
  // The list and the text area both end at h - 33, 7 pixels above the bottom bar. With h = 700 the
  // table runs from 282 for 385 pixels to 667, and the bar starts at 674.
  const int w = width();
  const int h = height();
  topBar->setGeometry(0, 0, w, 28);
  tab->setGeometry(0, 0, 190, 28);
  for (QLabel* bar : subBars) bar->setGeometry(0, 28, w, 25);
  leagueCombo->setGeometry(w - 250, 29, 250, 23);
  bottomBar->setGeometry(0, h - 26, w, 26);
  teaser->setGeometry(0, kTop, kListWidth, 230);
  listBackdrop->setGeometry(0, 282, kListWidth, qMax(0, h - 315));
  table->setGeometry(0, 282, kListWidth, qMax(0, h - 315));
  textBackdrop->setGeometry(kTextLeft, kTop, qMax(0, w - kTextLeft), qMax(0, h - 85));
  shownId->setGeometry(440, kTop, 75, 20);
  textArea->setGeometry(355, kTop, qMax(0, w - 360), qMax(0, h - 85));
  // Headline, logo and body lie inside the container, which is w - 360 wide. With w = 1000 the
  // headline takes 0 to 470, the logo 480 to 635 and FitText's body 0 to 430, so text does not run
  // under the logo.
  headline->setGeometry(0, 0, qMax(0, w - 530), 75);
  logo->setGeometry(w - 520, 5, 155, 150);
  FitText();
}

// The body as high as its text at its fixed width, and the container around the headline, the
// logo and the body, at least the scroll area's size, so a long report scrolls.
void LeagueDudScreen::FitText() {
  // Must run after each change of text or size. With h = 700 and a body of 800 pixels, its bottom
  // is 75 + 800 - 1 = 874, so the container becomes 884 high against a view of 615 and scrolls.
  const int w = width();
  const int bodyWidth = qMax(0, w - 570);
  const int bodyHeight = body->text().isEmpty() ? 0 : body->heightForWidth(bodyWidth);
  body->setGeometry(0, 75, bodyWidth, qMax(0, bodyHeight));
  const int containerHeight = std::max({height() - 85, body->geometry().bottom() + 10, logo->geometry().bottom()});
  textContainer->resize(qMax(0, w - 360), qMax(0, containerHeight));
  containerBackdrop->setGeometry(0, 0, textContainer->width(), textContainer->height());
}

void LeagueDudScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // textArea is null until setupUi has built it, and an earlier resize has nothing to place.
  if (textArea) PlaceWidgets();
}

// The full and playable leagues by name; the shown league is the current item when it is one.
void LeagueDudScreen::FillLeagueCombo() {
  QList<int> leagues;
  for (int i = 0; i < g_LeagueList.size(); ++i) {
    const CLeague* listed = g_LeagueList.at(i);
    if (listed && listed->isFullLeague && listed->isPlayable) leagues.append(i);
  }
  // Stable, so leagues of the same name stay in list order.
  std::stable_sort(leagues.begin(), leagues.end(),
                   [](int a, int b) { return g_LeagueList.at(a)->name < g_LeagueList.at(b)->name; });
  leagueCombo->clear();
  for (const int index : qAsConst(leagues)) leagueCombo->addItem(g_LeagueList.at(index)->name, index);
  // findData gives -1 for a league that is not listed, which leaves the combo without a current
  // item.
  leagueCombo->setCurrentIndex(leagueCombo->findData(leagueIndex));
  leagueCombo->show();
}

void LeagueDudScreen::updateScreen() {
  manager = GetPersonalByIndex(g_CurrentManager);
  leagueIndex = g_CurrentLeague;
  league = GetLeagueByIndex(leagueIndex);
  if (!league && g_trace_mode) TraceLog(QStringLiteral("League News - League -> NULL "));
  FillLeagueCombo();

  // The filter limits the list only. The report itself is looked up by id in the database, so it
  // can stay open although the list no longer holds it.
  GetManagerLeagueNews(news, leagueIndex, newsFilter, manager);
  // An id restored from the history that names no message is none.
  CMessage* shown = selectedReport >= 0 && g_Database ? g_Database->GetMessageById(selectedReport) : nullptr;
  if (!shown) selectedReport = -1;
  // With no report chosen, the newest one opens by itself, but only if it is of category kDud;
  // otherwise the right side stays empty.
  if (selectedReport == -1 && !news.isEmpty() && news.first()->category == NewsCategory::kDud) {
    shown = news.first();
    selectedReport = shown->messageId;
  }

  table->hide();
  table->BeginFill();
  table->setColumnCount(1);
  SetTableColumns(table, {0}, {tr("AVAILABLE REPORTS")});
  table->addTopLevelItems(NewReportRows(news));
  table->EndFill();
  table->show();

  body->clear();
  headline->clear();
  logo->clear();
  shownId->setText(QStringLiteral("-1"));
  if (shown) {
    body->setText(NewsBodyHtml(shown->GetBody()));
    shownId->setText(QString::number(shown->messageId));
    // The icon signal is sent only when ShowInboxMessage returns true, not at every refresh.
    if (manager && ShowInboxMessage(*manager, shown->messageId)) emit updateUpperAreaNewsIcon();
    headline->setText(PlainTextOfRich(shown->GetSubject()));
    if (league) logo->setPixmap(league->GetLogoPixmap());
  }
  // Last, because the body's height depends on the text just set.
  FitText();
}

void LeagueDudScreen::reloadNewsScreen() { updateScreen(); }

void LeagueDudScreen::closeScreen() { close(); }

void LeagueDudScreen::ChangeLeagueSlot(int item) {
  bool ok = false;
  // The combo is sorted by name, so the position says nothing about the league; its list index is
  // in the item data.
  const int index = leagueCombo->itemData(item).toInt(&ok);
  if (!ok || !GetLeagueByIndex(index)) return;
  g_CurrentLeague = quint16(index);
  // Without this the old league's report would stay open, as updateScreen finds it by id whatever
  // the league.
  selectedReport = -1;
  updateScreen();
}

void LeagueDudScreen::changeNewsItem(QTreeWidgetItem* item, int) {
  if (item) {
    bool ok = false;
    const int id = item->data(0, Qt::UserRole).toInt(&ok);
    // An item without a number as its id leaves the selection as it was, and the screen is only
    // refreshed.
    if (ok) selectedReport = id;
  }
  updateScreen();
}

void LeagueDudScreen::newsFilterSlot(int filter) {
  // Filter codes are offsets from kAllMessages: 0 gives 2010, every category, and 3 gives 2013.
  newsFilter = kAllMessages + filter;
  updateScreen();
}

void LeagueDudScreen::readAllMessages() {
  manager = GetPersonalByIndex(g_CurrentManager);
  if (manager) {
    // Fetched again, so that exactly the news of the current league and filter is read, not a list
    // from an earlier update.
    GetManagerLeagueNews(news, g_CurrentLeague, newsFilter, manager);
    ReadInboxMessages(*manager, news);
    emit updateUpperAreaNewsIcon();
  }
  updateScreen();
}

void LeagueDudScreen::deleteMessage() {
  if (selectedReport < 0 || !g_Database) return;
  manager = GetPersonalByIndex(g_CurrentManager);
  if (CMessage* selected = g_Database->GetMessageById(selectedReport)) {
    DeleteLeagueNews(manager, {selected});
    emit updateUpperAreaNewsIcon();
  }
  // selectedReport still holds the id here. updateScreen looks it up again and, when it names no
  // message, falls back to none or to the newest report.
  updateScreen();
}

void LeagueDudScreen::deleteAllMessages() {
  manager = GetPersonalByIndex(g_CurrentManager);
  // Covers what the current filter lets through; news of other categories is not passed on for
  // deletion.
  GetManagerLeagueNews(news, g_CurrentLeague, newsFilter, manager);
  DeleteLeagueNews(manager, news);
  emit updateUpperAreaNewsIcon();
  updateScreen();
}
