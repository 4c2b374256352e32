/*
 * Shows the current manager's news about the current league, with a row of tabs to the league's
 * other pages. Each action changes the chosen message, the filter or the stored messages and then
 * calls updateScreen, which fetches the list again and refills the page. Deleting takes two steps:
 * Ask records what is to go and requests a question dialog, and confirmDelete carries it out.
 * Actions that may change what is unread also signal the upper area to refresh its news icon.
 */
#include "ui/screens/manager/leaguenewsscreen.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyleOption>
#include <functional>

#include "sim/sim.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/panels/newsrows.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
constexpr int kTabHeight = 28;
constexpr int kTransactionsList = -5;  // the league roster's list of transactions
}  // namespace

LeagueNewsScreen::LeagueNewsScreen(QWidget* parent) : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  league = GetLeagueByIndex(leagueIndex);
  BuildLayout();
}

// The parameters come in the order SaveToHistory pushes them: league, message, filter, row. A
// message of -1 means none is chosen, and a negative row is raised to 0.
LeagueNewsScreen::LeagueNewsScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  leagueIndex = HistoryParam(entry, 0, int(g_CurrentLeague));
  message = HistoryParam(entry, 1, -1);
  filter = HistoryParam(entry, 2, kAllMessages);
  currentRow = qMax(0, HistoryParam(entry, 3, 0));
  BuildLayout();
}

LeagueNewsScreen::~LeagueNewsScreen() { SaveToHistory(); }

void LeagueNewsScreen::SaveToHistory() { PushScreenHistory(screenId, {leagueIndex, message, filter, currentRow}); }

void LeagueNewsScreen::BuildLayout() {
  setAttribute(Qt::WA_AlwaysShowToolTips);
  // Comes first because the connections further down need the buttons, filter box, table and text
  // label to exist.
  BuildNewsPage(this);
  struct Tab {
    const char* text;
    int width;
    std::function<void(LeagueNewsScreen*)> open;
  };
  const Tab kTabs[] = {
      {QT_TR_NOOP("LEAGUE HOME"), 110, [](LeagueNewsScreen* s) { emit s->openLeagueHomeScreen(false); }},
      {QT_TR_NOOP("STANDINGS"), 95, [](LeagueNewsScreen* s) { emit s->openStandingsScreen(false); }},
      {QT_TR_NOOP("SCHEDULE"), 95, [](LeagueNewsScreen* s) { emit s->openScheduleScreen(false); }},
      {QT_TR_NOOP("LEAGUE STATS"), 110, [](LeagueNewsScreen* s) { emit s->openLeagueStatsScreen(false); }},
      {QT_TR_NOOP("TRANSACTIONS"), 125,
       [](LeagueNewsScreen* s) { emit s->openLeagueRosterScreen(false, kTransactionsList); }},
      {QT_TR_NOOP("NEWS"), 78, [](LeagueNewsScreen* s) { emit s->openLeagueNewsScreen(false); }},
      {QT_TR_NOOP("LEAGUE EVENTS"), 125, [](LeagueNewsScreen* s) { emit s->openLeagueEventsScreen(false); }},
  };
  int x = 0;
  for (const Tab& tab : kTabs) {
    auto* button = new QPushButton(tr(tab.text), this);
    // The button is appended only at the end of each pass, so tabs.size() is the index of the tab
    // being built: 5 is NEWS, this page, and 2 is SCHEDULE, which needs a playable league.
    // Reordering kTabs means changing both numbers.
    const bool own = tabs.size() == 5;
    button->setObjectName(own ? QStringLiteral("tab_first_selected") : QStringLiteral("tab_first"));
    button->setGeometry(x, 0, tab.width, kTabHeight);
    button->setEnabled(!own && (tabs.size() != 2 || (league && league->isPlayable)));
    // Copied because kTabs is local to this method, while the click handler lives as long as the
    // button.
    const auto open = tab.open;
    connect(button, &QPushButton::clicked, this, [this, open] { open(this); });
    tabs.append(button);
    // Each tab starts where the last one ended: 0, 110, 205, 300, 410, 535 and 613, with the row
    // ending at 738.
    x += tab.width;
  }
  connect(respondButton, &QPushButton::clicked, this, &LeagueNewsScreen::respondToMessage);
  connect(readAllButton, &QPushButton::clicked, this, &LeagueNewsScreen::readAllMessages);
  connect(deleteAllButton, &QPushButton::clicked, this, &LeagueNewsScreen::deleteAllMessages);
  connect(deleteButton, &QPushButton::clicked, this, &LeagueNewsScreen::deleteMessage);
  // activated fires only on the user's choice, so setting the box from code does not start another
  // refresh.
  connect(filterBox, qOverload<int>(&QComboBox::activated), this, &LeagueNewsScreen::newsFilterSlot);
  connect(table, &QTreeWidget::itemClicked, this, &LeagueNewsScreen::changeNewsItem);
  connect(table, &Table::BackSlotClicked, this, &LeagueNewsScreen::BackSlotClicked);
  connect(table, &Table::NextSlotClicked, this, &LeagueNewsScreen::NextSlotClicked);
  connect(textLabel, &QLabel::linkActivated, this, &LeagueNewsScreen::openLabelLink);

  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  PlaceNewsPage(width(), height());
  updateScreen();
}

void LeagueNewsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceNewsPage(width(), height());
}

// A plain QWidget subclass does not draw its style sheet background by itself; without this call
// the skin's background for the screen would be missing.
void LeagueNewsScreen::paintEvent(QPaintEvent*) {
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// Manager and league are read from the globals each time, so the page follows a change of either.
// The list must be fetched before a message is chosen from it, and the choice made before the page
// is filled. A league that is not found is only traced, and the fill goes on.
void LeagueNewsScreen::updateScreen() {
  manager = GetPersonalByIndex(g_CurrentManager);
  leagueIndex = g_CurrentLeague;
  league = GetLeagueByIndex(leagueIndex);
  if (!league && g_trace_mode) TraceLog(QStringLiteral("League News - League -> NULL "));
  GetManagerLeagueNews(messages, leagueIndex, filter, manager);
  ChooseNewestIfNone();
  if (FillNewsPage(tr("Subject"), tr("Date"))) emit updateUpperAreaNewsIcon();
}

void LeagueNewsScreen::reloadNewsScreen() { updateScreen(); }

// The item is used before the refresh and not after it, since refilling the table may replace its
// rows.
void LeagueNewsScreen::changeNewsItem(QTreeWidgetItem* item, int) {
  ChooseNewsItem(item);
  updateScreen();
}

void LeagueNewsScreen::newsFilterSlot(int index) {
  if (index < 0 || index >= filterBox->count()) return;
  filter = FilterCode(index);
  updateScreen();
}

void LeagueNewsScreen::readAllMessages() {
  manager = GetPersonalByIndex(g_CurrentManager);
  if (manager) {
    // Fetched again so that exactly the messages matching the present league and filter are
    // marked; those the filter leaves out stay as they are.
    GetManagerLeagueNews(messages, g_CurrentLeague, filter, manager);
    ReadInboxMessages(*manager, messages);
    emit updateUpperAreaNewsIcon();
  }
  updateScreen();
}

void LeagueNewsScreen::deleteMessage() {
  // A negative id means no message is chosen, so there is nothing to ask about.
  if (message >= 0) Ask(PendingDelete::kMessage);
}

void LeagueNewsScreen::deleteAllMessages() { Ask(PendingDelete::kAll); }

void LeagueNewsScreen::Ask(PendingDelete what) {
  // Set before the signal, because a directly connected dialog could deliver its answer before the
  // emit returns.
  pending = what;
  emit openQuestionDialog(kDeleteQuestion);
}

void LeagueNewsScreen::confirmDelete() {
  const PendingDelete what = pending;
  // Cleared before anything is deleted, so one question allows one deletion and a repeated or
  // stray confirmation does nothing.
  pending = PendingDelete::kNone;
  if (what == PendingDelete::kNone || !g_Database) return;
  manager = GetPersonalByIndex(g_CurrentManager);
  QList<CMessage*> doomed;
  if (what == PendingDelete::kMessage) {
    // The message is looked up by id at this point and not kept as a pointer while the question is
    // open; if it has gone meanwhile, the list stays empty.
    if (CMessage* selected = g_Database->GetMessageById(message)) doomed.append(selected);
  } else {
    // Deleting all covers only the messages the current league and filter select, not the
    // manager's whole inbox.
    GetManagerLeagueNews(doomed, g_CurrentLeague, filter, manager);
  }
  DeleteLeagueNews(manager, doomed);
  emit updateUpperAreaNewsIcon();
  updateScreen();
}

void LeagueNewsScreen::respondToMessage() {}
