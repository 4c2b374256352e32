/*
 * Builds, places and refills a two-sided message page, and makes the table rows for message lists.
 * BuildNewsPage creates the widgets and has to run before PlaceNewsPage, FillNewsPage or
 * ChooseNewsItem, which use the pointers it sets. A refresh works on the `messages` list:
 * KeepUnreadIfFiltered narrows it, ChooseNewestIfNone picks from what is left, and FillNewsPage
 * turns it into rows and shows the message whose id is in `message`. Rows carry only that id, in
 * column 0's user data, and ChooseNewsItem reads it back on a click.
 */
#include "ui/widgets/panels/newsrows.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <utility>

#include "sim/sim.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/records/base/dateformat.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/staff/personal.h"

namespace {
// Translates in the "NewsPage" context by hand, because NewsPage is a plain struct without a tr()
// of its own. The context has to equal the one in the QT_TRANSLATE_NOOP marks below, or the filter
// texts stay untranslated.
QString Tr(const char* text) { return QCoreApplication::translate("NewsPage", text); }

// The position of a text is its filter box item number, which FilterCode and FilterItem convert.
// Moving or inserting a text here means changing both of them too.
const char* const kFilterTexts[] = {
    QT_TRANSLATE_NOOP("NewsPage", "All Messages"),  QT_TRANSLATE_NOOP("NewsPage", "Unread Messages"),
    QT_TRANSLATE_NOOP("NewsPage", "Transactions"),  QT_TRANSLATE_NOOP("NewsPage", "General Messages"),
    QT_TRANSLATE_NOOP("NewsPage", "Contract News"), QT_TRANSLATE_NOOP("NewsPage", "Hockey News Network"),
    QT_TRANSLATE_NOOP("NewsPage", "Awards"),        QT_TRANSLATE_NOOP("NewsPage", "Injury News"),
};
}  // namespace

// Plain text is forced because QLabel otherwise detects markup by itself, so a subject containing
// tags would be rendered instead of shown as written.
QLabel* NewNewsLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

// A null message counts as no row, so callers can pass list entries unchecked.
bool IsNewsRow(const CMessage* message) {
  return message && !message->deleted && message->category != NewsCategory::kDud;
}

// The items are made without a parent, so they belong to the caller until a table takes them over.
// Skipped messages leave no gap, which means a row number is not an index into `messages`.
QList<QTreeWidgetItem*> NewNewsRows(const QList<CMessage*>& messages, int column, const QString& todayText,
                                    const std::function<QColor(const CMessage&)>& colour) {
  // Without a running simulation this is an invalid date, which equals no valid message date, so
  // dated messages then show their full date.
  const QDate today = g_CSim ? g_CSim->Date : QDate();
  QList<QTreeWidgetItem*> rows;
  rows.reserve(messages.size());
  for (CMessage* listed : messages) {
    if (!IsNewsRow(listed)) continue;
    auto* item = new TableItem(nullptr);
    item->setText(column, PlainTextOfRich(listed->GetSubject()));
    item->setText(column + 1, listed->date == today ? todayText : listed->date.toString(QStringLiteral("dd/MM/yyyy")));
    // The id goes into column 0 whatever `column` is, so a reader of the row need not know where
    // the text starts.
    item->setData(0, Qt::UserRole, listed->messageId);
    const QColor shade = colour(*listed);
    if (shade.isValid()) {
      item->setForeground(column, shade);
      item->setForeground(column + 1, shade);
    }
    rows.append(item);
  }
  return rows;
}

// The counterpart of NewNewsRows: an undeleted message gets a row from exactly one of the two,
// decided by its category.
QList<QTreeWidgetItem*> NewReportRows(const QList<CMessage*>& messages) {
  QList<QTreeWidgetItem*> rows;
  for (CMessage* listed : messages) {
    if (!listed || listed->deleted || listed->category != NewsCategory::kDud) continue;
    auto* item = new TableItem(nullptr);
    item->setText(0, PlainTextOfRich(listed->GetSubject()));
    item->setData(0, Qt::UserRole, listed->messageId);
    rows.append(item);
  }
  return rows;
}

// `body` is taken by value, so the replacement changes a copy and the stored text keeps its line
// feeds: "a\nb" is returned as "a<br>b".
QString NewsBodyHtml(QString body) { return body.replace(QLatin1Char('\n'), QStringLiteral("<br>")); }

// Items 0 to 5 map to consecutive codes, so item 3 gives 2010 + 3 = 2013. Awards and injuries have
// codes of their own and are handled first.
int NewsPage::FilterCode(int index) {
  if (index == 6) return kNewsAwards;
  if (index == 7) return kNewsInjuries;
  return kAllMessages + index;
}

// Reverses FilterCode: 2013 gives 2013 - 2010 = 3. A code outside the run that is neither awards
// nor injuries falls back to item 0, all messages, so the result is a valid box position.
int NewsPage::FilterItem(int code) {
  if (code == kNewsAwards) return 6;
  if (code == kNewsInjuries) return 7;
  const int item = code - kAllMessages;
  return item >= 0 && item < 6 ? item : 0;
}

// Qt draws later siblings over earlier ones, so each background is created before the labels and
// buttons that lie on it. Changing the order can hide a control behind its bar.
void NewsPage::BuildNewsPage(QWidget* screen) {
  topBar = NewNewsLabel(screen, "background_top");
  subBar[0] = NewNewsLabel(screen, "background_sub");
  subBar[1] = NewNewsLabel(screen, "background_sub_shadow");
  bottomBar = NewNewsLabel(screen, "bottom_bar_bg");
  respondButton = new QPushButton(Tr("Respond to Message"), screen);
  respondButton->setObjectName(QStringLiteral("action_menu"));
  readAllButton = new QPushButton(Tr("READ ALL MESSAGES"), screen);
  deleteAllButton = new QPushButton(Tr("DELETE ALL MESSAGES"), screen);
  deleteButton = new QPushButton(Tr("DELETE MESSAGE"), screen);
  for (QPushButton* button : {readAllButton, deleteAllButton, deleteButton})
    button->setObjectName(QStringLiteral("action"));

  listPanel = NewNewsLabel(screen, "info");
  filterBox = new ComboBox(screen);
  filterBox->setObjectName(QStringLiteral("NewsTableContentBox"));
  for (const char* text : kFilterTexts) filterBox->addItem(Tr(text));
  // Selects the item of the current `filter`, so the box agrees with a filter set before the page
  // was built.
  filterBox->setCurrentIndex(FilterItem(filter));

  table = new Table(screen);
  table->setObjectName(QStringLiteral("DBTable"));
  auto* header = new Header(table);
  header->setObjectName(QStringLiteral("Header"));
  table->setHeader(header);
  table->setUniformRowHeights(false);
  // The rows have to stay in the order of `messages`, newest first; sorting by a column would
  // break that and the remembered row number.
  table->setSortingEnabled(false);
  QObject::connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  footerBackground = NewNewsLabel(screen, "footer_label_bg");
  footerLabel = NewNewsLabel(screen, "footer_label");

  messagePanel = NewNewsLabel(screen, "white_bg");
  titleBar = NewNewsLabel(screen, "title");
  idCaption = NewNewsLabel(screen, "title_label");
  idCaption->setText(Tr("MESSAGE ID:"));
  idValue = NewNewsLabel(screen, "title_label");
  // The loop variable is a reference to the pointer, so the new labels end up in the member array.
  for (QLabel*& background : headerBackgrounds) background = NewNewsLabel(screen, "message_header_bg_label");
  const QString captionTexts[4] = {Tr("Status"), Tr("Message Type"), Tr("SUBJECT"), Tr("Date")};
  const char* const valueNames[4] = {"status_label", "message_type_label", "subject_label", "date_label"};
  // Captions, names and values share one order: status, type, subject, date. PlaceNewsPage repeats
  // it when it lines up each caption with its value.
  QLabel* values[4] = {};
  for (int i = 0; i < 4; ++i) {
    captions[i] = NewNewsLabel(screen, "title_label_no_bg");
    captions[i]->setText(captionTexts[i]);
    values[i] = NewNewsLabel(screen, valueNames[i]);
  }
  statusLabel = values[0];
  typeLabel = values[1];
  subjectLabel = values[2];
  dateLabel = values[3];

  textArea = new QScrollArea(screen);
  textArea->setObjectName(QStringLiteral("news_text_area"));
  textArea->setWidgetResizable(true);
  textLabel = new QLabel(textArea);
  textLabel->setObjectName(QStringLiteral("manager_home_label"));
  textLabel->setTextFormat(Qt::RichText);  // the body's markup; the news code escapes the names in it
  textLabel->setWordWrap(true);
  textLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  textArea->setWidget(textLabel);
}

// The width is split in halves with small gaps. For w = 1000, l is 500 and r is 494: the list
// covers x 2 to 502 and the message panel 504 to 998. Heights and widths that subtract fixed parts
// are held at 0 or more, so a tiny screen gives empty areas and not negative sizes.
void NewsPage::PlaceNewsPage(int w, int h) {
  constexpr int kTopHeight = 28;
  const int l = w / 2;
  const int r = w - l - 6;
  topBar->setGeometry(0, 0, w, kTopHeight);
  for (QLabel* bar : subBar) bar->setGeometry(0, kTopHeight, w, 25);
  bottomBar->setGeometry(0, h - 26, w, 26);
  // Right to left, 5 pixels apart; a button wider than its place when the skin's font needs it.
  int right = w - 3;
  // With w = 1000 and no button wider than its minimum, the respond button starts at 997 - 160 =
  // 837 and the next one at 832 - 150 = 682.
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
  // The table ends at 74 + h - 122 = h - 48, exactly where the footer begins.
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
  // Starts at 154, below the four header rows of 20 pixels that begin at 74.
  textArea->setGeometry(l + 9, 154, qMax(0, r - 10), qMax(0, h - 187));
}

// The manager's entries are indexed once by message id, so each message costs one lookup. A
// message without an entry is dropped like a read one; with no manager the index is empty and the
// list ends up empty.
void NewsPage::KeepUnreadIfFiltered() {
  if (filter != kNewsUnreadOnly) return;
  const QHash<qint32, const CInboxEntry*> entries =
      manager ? IndexInboxEntries(manager->id) : QHash<qint32, const CInboxEntry*>();
  messages.erase(std::remove_if(messages.begin(), messages.end(),
                                [&](const CMessage* listed) {
                                  const CInboxEntry* entry = entries.value(listed->messageId);
                                  return !entry || entry->read;
                                }),
                 messages.end());
}

// Only the first message is considered: if it is a DUD story, nothing is chosen. An id already in
// `message` is kept even when the list no longer contains it.
void NewsPage::ChooseNewestIfNone() {
  if (!messages.isEmpty() && message == -1 && messages.first()->category != NewsCategory::kDud)
    message = messages.first()->messageId;
}

// The table is filled while hidden and between BeginFill and EndFill, then the panel is reset
// before the message is shown, so no text of the previous message survives when there is none to
// show.
bool NewsPage::FillNewsPage(const QString& subjectTitle, const QString& dateTitle) {
  table->hide();
  table->BeginFill();
  table->setColumnCount(3);
  SetTableColumns(table, {20, 0, kNewsDateWidth}, {QString(), subjectTitle, dateTitle});
  const QHash<qint32, const CInboxEntry*> entries =
      manager ? IndexInboxEntries(manager->id) : QHash<qint32, const CInboxEntry*>();
  const QList<QTreeWidgetItem*> rows = NewNewsRows(messages, 1, Tr("Today"), [&](const CMessage& listed) {
    const CInboxEntry* entry = entries.value(listed.messageId);
    // The selected colour wins over read and unread. The rows are coloured before ShowNewsMessage
    // touches the entry, so the message being opened needs no recolouring in this pass.
    if (listed.messageId == message) return kNewsSelectedColour;
    if (!entry) return QColor();  // the default colour
    return entry->read ? kNewsReadColour : kNewsUnreadColour;
  });
  // Counts rows and not messages, so the footer matches what the list displays.
  rowCount = rows.size();
  table->addTopLevelItems(rows);
  table->EndFill();
  table->show();

  textLabel->clear();
  for (QLabel* label : {statusLabel, typeLabel, subjectLabel, dateLabel}) label->clear();
  idValue->setText(QStringLiteral("-1"));
  CMessage* shown = message >= 0 && g_Database ? g_Database->GetMessageById(message) : nullptr;
  const bool lowered = shown && ShowNewsMessage(*shown);

  // Calls translate directly because the count has to be passed along for %n and its plural form,
  // which Tr cannot do.
  footerLabel->setText(QCoreApplication::translate("NewsPage", "%n message(s) found", "", rowCount));
  // After the list has shrunk, the remembered row may not exist; topLevelItem then returns null
  // and the table is not scrolled.
  if (QTreeWidgetItem* item = table->topLevelItem(currentRow)) table->scrollToItem(item);
  return lowered;
}

// Relies on FillNewsPage having cleared the labels: a message without an entry for the manager
// sets no status, so that field stays blank. The result comes from ShowInboxMessage and is false
// when there is no entry.
bool NewsPage::ShowNewsMessage(CMessage& shown) {
  textLabel->setText(NewsBodyHtml(shown.GetBody()));
  textLabel->adjustSize();
  idValue->setText(QString::number(shown.messageId));
  bool lowered = false;
  if (manager && FindInboxEntry(shown.messageId, manager->id)) {
    lowered = ShowInboxMessage(*manager, shown.messageId);
    statusLabel->setText(Tr("Read"));
  }
  typeLabel->setText(CMessage::GetCategoryName(shown.category));
  subjectLabel->setText(PlainTextOfRich(shown.GetSubject()));
  dateLabel->setText(ConvertDateToLongString(shown.date, true));
  return lowered;
}

// Only records the choice; the panel changes at the next FillNewsPage. A null `item` falls back to
// the table's current one for the row and leaves `message` alone. An item not found at top level
// gives -1, which becomes row 0.
void NewsPage::ChooseNewsItem(QTreeWidgetItem* item) {
  currentRow = qMax(0, table->indexOfTopLevelItem(item ? item : table->currentItem()));
  if (item) {
    bool ok = false;
    const int id = item->data(0, Qt::UserRole).toInt(&ok);
    // A row without a numeric id keeps the message chosen before.
    if (ok) message = id;
  }
}
