#include "ui/screens/manager/leaguenewsscreen.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyleOption>
#include <functional>

#include "sim/sim.h"
#include "ui/screens/manager/newsrows.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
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

const char* const kFilterTexts[] = {
    QT_TRANSLATE_NOOP("LeagueNewsScreen", "All Messages"),
    QT_TRANSLATE_NOOP("LeagueNewsScreen", "Unread Messages"),
    QT_TRANSLATE_NOOP("LeagueNewsScreen", "Transactions"),
    QT_TRANSLATE_NOOP("LeagueNewsScreen", "General Messages"),
    QT_TRANSLATE_NOOP("LeagueNewsScreen", "Contract News"),
    QT_TRANSLATE_NOOP("LeagueNewsScreen", "Hockey News Network"),
    QT_TRANSLATE_NOOP("LeagueNewsScreen", "Awards"),
    QT_TRANSLATE_NOOP("LeagueNewsScreen", "Injury News"),
};

int FilterCode(int index) {
  if (index == 6) return kNewsAwards;
  if (index == 7) return kNewsInjuries;
  return LeagueNewsScreen::kAllMessages + index;
}

int FilterItem(int code) {
  if (code == kNewsAwards) return 6;
  if (code == kNewsInjuries) return 7;
  const int item = code - LeagueNewsScreen::kAllMessages;
  return item >= 0 && item < 6 ? item : 0;
}

QLabel* NewLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}
}  // namespace

LeagueNewsScreen::LeagueNewsScreen(QWidget* parent) : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  league = GetLeagueByIndex(leagueIndex);
  BuildLayout();
}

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
  tabBackground = NewLabel(this, "background_top");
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
    const bool own = tabs.size() == 5;
    button->setObjectName(own ? QStringLiteral("tab_first_selected") : QStringLiteral("tab_first"));
    button->setGeometry(x, 0, tab.width, kTabHeight);
    button->setEnabled(!own && (tabs.size() != 2 || (league && league->isPlayable)));
    const auto open = tab.open;
    connect(button, &QPushButton::clicked, this, [this, open] { open(this); });
    tabs.append(button);
    x += tab.width;
  }
  subBar[0] = NewLabel(this, "background_sub");
  subBar[1] = NewLabel(this, "background_sub_shadow");
  bottomBar = NewLabel(this, "bottom_bar_bg");
  respondButton = new QPushButton(tr("Respond to Message"), this);
  respondButton->setObjectName(QStringLiteral("action_menu"));
  readAllButton = new QPushButton(tr("READ ALL MESSAGES"), this);
  deleteAllButton = new QPushButton(tr("DELETE ALL MESSAGES"), this);
  deleteButton = new QPushButton(tr("DELETE MESSAGE"), this);
  for (QPushButton* button : {readAllButton, deleteAllButton, deleteButton})
    button->setObjectName(QStringLiteral("action"));
  connect(respondButton, &QPushButton::clicked, this, &LeagueNewsScreen::respondToMessage);
  connect(readAllButton, &QPushButton::clicked, this, &LeagueNewsScreen::readAllMessages);
  connect(deleteAllButton, &QPushButton::clicked, this, &LeagueNewsScreen::deleteAllMessages);
  connect(deleteButton, &QPushButton::clicked, this, &LeagueNewsScreen::deleteMessage);

  listPanel = NewLabel(this, "info");
  filterBox = new ComboBox(this);
  filterBox->setObjectName(QStringLiteral("NewsTableContentBox"));
  for (const char* text : kFilterTexts) filterBox->addItem(tr(text));
  filterBox->setCurrentIndex(FilterItem(filter));
  connect(filterBox, qOverload<int>(&QComboBox::activated), this, &LeagueNewsScreen::newsFilterSlot);

  table = new Table(this);
  table->setObjectName(QStringLiteral("DBTable"));
  auto* header = new Header(table);
  header->setObjectName(QStringLiteral("Header"));
  table->setHeader(header);
  table->setUniformRowHeights(false);
  table->setSortingEnabled(false);
  connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  connect(table, &QTreeWidget::itemClicked, this, &LeagueNewsScreen::changeNewsItem);
  connect(table, &Table::BackSlotClicked, this, &LeagueNewsScreen::BackSlotClicked);
  connect(table, &Table::NextSlotClicked, this, &LeagueNewsScreen::NextSlotClicked);
  footerBackground = NewLabel(this, "footer_label_bg");
  footerLabel = NewLabel(this, "footer_label");

  messagePanel = NewLabel(this, "white_bg");
  titleBar = NewLabel(this, "title");
  idCaption = NewLabel(this, "title_label");
  idCaption->setText(tr("MESSAGE ID:"));
  idValue = NewLabel(this, "title_label");
  for (QLabel*& background : headerBackgrounds) background = NewLabel(this, "message_header_bg_label");
  const QString captionTexts[4] = {tr("Status"), tr("Message Type"), tr("SUBJECT"), tr("Date")};
  const char* const valueNames[4] = {"status_label", "message_type_label", "subject_label", "date_label"};
  QLabel* values[4] = {};
  for (int i = 0; i < 4; ++i) {
    captions[i] = NewLabel(this, "title_label_no_bg");
    captions[i]->setText(captionTexts[i]);
    values[i] = NewLabel(this, valueNames[i]);
  }
  statusLabel = values[0];
  typeLabel = values[1];
  subjectLabel = values[2];
  dateLabel = values[3];

  textArea = new QScrollArea(this);
  textArea->setObjectName(QStringLiteral("news_text_area"));
  textArea->setWidgetResizable(true);
  textLabel = new QLabel(textArea);
  textLabel->setObjectName(QStringLiteral("manager_home_label"));
  textLabel->setTextFormat(Qt::RichText);  // the body's markup; the news code escapes the names in it
  textLabel->setWordWrap(true);
  textLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  connect(textLabel, &QLabel::linkActivated, this, &LeagueNewsScreen::openLabelLink);
  textArea->setWidget(textLabel);

  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  PlaceWidgets();
  updateScreen();
}

void LeagueNewsScreen::PlaceWidgets() {
  const int w = width();
  const int h = height();
  const int l = w / 2;
  const int r = w - l - 6;
  tabBackground->setGeometry(0, 0, w, kTabHeight);
  for (QLabel* bar : subBar) bar->setGeometry(0, kTabHeight, w, 25);
  bottomBar->setGeometry(0, h - 26, w, 26);
  // Right to left, 5 pixels apart; a button wider than its place when the skin's font needs it.
  int right = w - 3;
  const std::pair<QPushButton*, int> buttons[] = {
      {respondButton, 160}, {readAllButton, 150}, {deleteAllButton, 150}, {deleteButton, 150}};
  for (const auto& [button, least] : buttons) {
    const int width = qMax(least, button->sizeHint().width());
    button->setGeometry(right - width, h - 25, width, 24);
    right -= width + 5;
  }
  listPanel->setGeometry(2, 54, l, qMax(0, h - 82));
  filterBox->setGeometry(l - 200, 54, 200, 18);
  filterBox->view()->setMinimumHeight(187);
  table->setGeometry(2, 74, l, qMax(0, h - 122));
  footerBackground->setGeometry(2, h - 48, l, 20);
  footerLabel->setGeometry(7, h - 48, l, 20);
  messagePanel->setGeometry(l + 4, 54, r, qMax(0, h - 82));
  titleBar->setGeometry(l + 4, 54, r, 20);
  idCaption->setGeometry(l + 4, 54, 90, 20);
  idValue->setGeometry(l + 94, 54, 75, 20);
  headerBackgrounds[0]->setGeometry(l + 4, 74, 130, 80);
  headerBackgrounds[1]->setGeometry(l + 134, 74, qMax(0, r - 130), 80);
  QLabel* const values[4] = {statusLabel, typeLabel, subjectLabel, dateLabel};
  for (int i = 0; i < 4; ++i) {
    const int y = 74 + 20 * i;
    captions[i]->setGeometry(l + 4, y, 130, 20);
    values[i]->setGeometry(l + 134, y, qMax(0, r - 130), 20);
  }
  textArea->setGeometry(l + 9, 154, qMax(0, r - 10), qMax(0, h - 187));
}

void LeagueNewsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceWidgets();
}

void LeagueNewsScreen::paintEvent(QPaintEvent*) {
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void LeagueNewsScreen::updateScreen() {
  manager = GetPersonalByIndex(g_CurrentManager);
  leagueIndex = g_CurrentLeague;
  league = GetLeagueByIndex(leagueIndex);
  if (!league && g_trace_mode) TraceLog(QStringLiteral("League News - League -> NULL "));
  GetManagerLeagueNews(messages, leagueIndex, filter, manager);
  if (!messages.isEmpty() && message == -1 && messages.first()->category != NewsCategory::kDud)
    message = messages.first()->messageId;

  FillTable();

  textLabel->clear();
  for (QLabel* label : {statusLabel, typeLabel, subjectLabel, dateLabel}) label->clear();
  idValue->setText(QStringLiteral("-1"));
  CMessage* shown = message >= 0 && g_Database ? g_Database->GetMessageById(message) : nullptr;
  if (shown) ShowMessage(*shown);

  footerLabel->setText(tr("%n message(s) found", "", rowCount));
  if (QTreeWidgetItem* item = table->topLevelItem(currentRow)) table->scrollToItem(item);
}

void LeagueNewsScreen::FillTable() {
  table->hide();
  table->BeginFill();
  table->setColumnCount(3);
  SetTableColumns(table, {20, 0, kNewsDateWidth}, {QString(), tr("Subject"), tr("Date")});
  const QHash<qint32, const CInboxEntry*> entries =
      manager ? IndexInboxEntries(manager->id) : QHash<qint32, const CInboxEntry*>();
  const QList<QTreeWidgetItem*> rows = NewNewsRows(messages, 1, tr("Today"), [&](const CMessage& listed) {
    const CInboxEntry* entry = entries.value(listed.messageId);
    if (listed.messageId == message) return kNewsSelectedColour;
    if (!entry) return QColor();  // the default colour
    return entry->read ? kNewsReadColour : kNewsUnreadColour;
  });
  rowCount = rows.size();
  table->addTopLevelItems(rows);
  table->EndFill();
  table->show();
}

void LeagueNewsScreen::ShowMessage(CMessage& shown) {
  textLabel->setText(NewsBodyHtml(shown.GetBody()));
  textLabel->adjustSize();
  idValue->setText(QString::number(shown.messageId));
  if (manager && FindInboxEntry(shown.messageId, manager->id)) {
    if (ShowInboxMessage(*manager, shown.messageId)) emit updateUpperAreaNewsIcon();
    statusLabel->setText(tr("Read"));
  }
  typeLabel->setText(CMessage::GetCategoryName(shown.category));
  subjectLabel->setText(PlainTextOfRich(shown.GetSubject()));
  dateLabel->setText(ConvertDateToLongString(shown.date, true));
}

void LeagueNewsScreen::reloadNewsScreen() { updateScreen(); }

void LeagueNewsScreen::changeNewsItem(QTreeWidgetItem* item, int) {
  currentRow = qMax(0, table->indexOfTopLevelItem(item ? item : table->currentItem()));
  if (item) {
    bool ok = false;
    const int id = item->data(0, Qt::UserRole).toInt(&ok);
    if (ok) message = id;
  }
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
    GetManagerLeagueNews(messages, g_CurrentLeague, filter, manager);
    ReadInboxMessages(*manager, messages);
    emit updateUpperAreaNewsIcon();
  }
  updateScreen();
}

void LeagueNewsScreen::deleteMessage() {
  if (message >= 0) Ask(PendingDelete::kMessage);
}

void LeagueNewsScreen::deleteAllMessages() { Ask(PendingDelete::kAll); }

void LeagueNewsScreen::Ask(PendingDelete what) {
  pending = what;
  emit openQuestionDialog(kDeleteQuestion);
}

void LeagueNewsScreen::confirmDelete() {
  const PendingDelete what = pending;
  pending = PendingDelete::kNone;
  if (what == PendingDelete::kNone || !g_Database) return;
  manager = GetPersonalByIndex(g_CurrentManager);
  QList<CMessage*> doomed;
  if (what == PendingDelete::kMessage) {
    if (CMessage* selected = g_Database->GetMessageById(message)) doomed.append(selected);
  } else {
    GetManagerLeagueNews(doomed, g_CurrentLeague, filter, manager);
  }
  DeleteLeagueNews(manager, doomed);
  emit updateUpperAreaNewsIcon();
  updateScreen();
}

void LeagueNewsScreen::respondToMessage() {}
