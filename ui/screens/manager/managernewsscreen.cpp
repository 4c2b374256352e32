/*
 * Shows the current manager's inbox in two panes, a filtered list on the left and the chosen
 * message on the right. A click, a filter change, a step or a delete alters only the small
 * selection state (message id, row, filter) and then calls updateScreen, which fetches the manager
 * again, lists the inbox, rebuilds the rows and fills the right pane. The same state goes into the
 * screen history and is read back by the second constructor. The constructors build the widgets
 * but run no refresh, so whoever opens the screen must call updateScreen once.
 */
#include "ui/screens/manager/managernewsscreen.h"

#include <QLabel>
#include <QResizeEvent>

#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/dragdroplabels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/panels/newsrows.h"
#include "ui/widgets/tables/table.h"
#include "world/players/playerlists.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The text is the untranslated source string, passed through tr when the box is filled; the code
// is kept as the item's data.
struct FilterItem {
  const char* text;
  int code;
};
// The order here is only the order in the box. The filter is set, saved and restored by its code,
// so rows can be moved without changing what a saved filter means.
const FilterItem kFilters[] = {
    {QT_TRANSLATE_NOOP("ManagerNewsScreen", "All Messages"), ManagerNewsScreen::kAllMessages},
    {QT_TRANSLATE_NOOP("ManagerNewsScreen", "Unread Messages"), kNewsUnreadOnly},
    {QT_TRANSLATE_NOOP("ManagerNewsScreen", "Transactions"), kNewsTransactions},
    {QT_TRANSLATE_NOOP("ManagerNewsScreen", "General Messages"), kNewsGeneral},
    {QT_TRANSLATE_NOOP("ManagerNewsScreen", "Contract News"), kNewsContracts},
    {QT_TRANSLATE_NOOP("ManagerNewsScreen", "Awards"), kNewsAwards},
    {QT_TRANSLATE_NOOP("ManagerNewsScreen", "Injury News"), kNewsInjuries},
};

// Gives -1 for no item and for data that is not a number. That is the value updateScreen takes as
// "choose the newest message".
int MessageOfItem(const QTreeWidgetItem* item) {
  bool ok = false;
  const int id = item ? item->data(0, Qt::UserRole).toInt(&ok) : -1;
  return ok ? id : -1;
}

// The players the body links to ("player#<index>"), in the order of their links.
void FillBrowseList(const QString& body) {
  // The list is global and belongs to the message on show, so each new message replaces it, and a
  // body without links leaves it empty.
  g_PlayerBrowseList.clear();
  static const QString kKey = QStringLiteral("player#");
  int from = 0;
  // For a body with "player#12" at position 5, the key ends at 12, the digit scan stops at 14 and
  // the two characters between them give index 12.
  for (int at = body.indexOf(kKey, from); at >= 0; at = body.indexOf(kKey, from)) {
    int end = at + kKey.size();
    while (end < body.size() && body.at(end).isDigit()) ++end;
    // The conversion fails when no digit follows the key or the number overflows; such a link is
    // skipped, as is an index with no player. A player linked twice is appended twice.
    bool ok = false;
    const int index = body.mid(at + kKey.size(), end - at - kKey.size()).toInt(&ok);
    if (ok)
      if (CPlayer* player = GetPlayerByIndex(index)) g_PlayerBrowseList.append(player);
    // The search resumes right behind the key. This moves forward even when no digits follow, and
    // digits cannot hide another key.
    from = at + kKey.size();
  }
}
}  // namespace

// Every negative message id is folded into -1, the one value the rest of the class tests for "none
// chosen".
ManagerNewsScreen::ManagerNewsScreen(QWidget* parent, int message)
    : ScreenBase(parent, kScreenId),
      selectedTeam(g_SelectedTeam),
      managerIndex(g_CurrentManager),
      message(message < 0 ? -1 : message) {
  BuildLayout();
}

// Delegates first, so that filterBox exists before the saved values are laid over the defaults.
// The numbers 0 to 4 are positions in the list SaveToHistory pushes.
ManagerNewsScreen::ManagerNewsScreen(const CHistoryEntry& entry, QWidget* parent) : ManagerNewsScreen(parent, -1) {
  selectedTeam = HistoryParam(entry, 0, selectedTeam);
  managerIndex = HistoryParam(entry, 1, managerIndex);
  message = HistoryParam(entry, 2, -1);
  filter = HistoryParam(entry, 3, kAllMessages);
  currentRow = qMax(0, HistoryParam(entry, 4, 0));
  const int item = filterBox->findData(filter);
  // Moves the box without starting a refresh, since the box is connected through activated, which
  // Qt sends only for a choice by the user.
  if (item >= 0) filterBox->setCurrentIndex(item);
}

// Leaving the screen is what records it. Inside a destructor the virtual call runs this class's
// own version.
ManagerNewsScreen::~ManagerNewsScreen() { SaveToHistory(); }

void ManagerNewsScreen::SaveToHistory() {
  // The order is the saved format: the history constructor reads these values by position, so both
  // must change together.
  PushScreenHistory(screenId, {selectedTeam, managerIndex, message, filter, currentRow});
}

// Creates each widget once and wires it. Placing comes last because PlacePanels uses all of them
// without testing for null.
void ManagerNewsScreen::BuildLayout() {
  setObjectName(QStringLiteral("HomeScreen"));
  leftPanel = new BackgroundLabel(this, QString());
  rightPanel = new BackgroundLabel(this, QString());

  table = new Table(leftPanel);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  auto* header = new Header(table);
  header->setObjectName(QStringLiteral("Header"));
  table->setHeader(header);
  table->setIconSize(QSize(26, 14));
  table->setUniformRowHeights(false);
  // Rows must stay in the order they were added, since currentRow is a plain row number used for
  // stepping and for finding the current item again.
  table->setSortingEnabled(false);
  connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  connect(table, &QTreeWidget::itemClicked, this, &ManagerNewsScreen::changeNewsItem);
  connect(table, &Table::BackSlotClicked, this, &ManagerNewsScreen::BackSlotClicked);
  connect(table, &Table::NextSlotClicked, this, &ManagerNewsScreen::NextSlotClicked);
  SetListColumns();  // headed also before the first fill, or without a manager

  filterBox = new ComboBox(leftPanel);
  filterBox->setObjectName(QStringLiteral("NewsTableContentBox"));
  for (const FilterItem& item : kFilters) filterBox->addItem(tr(item.text), item.code);
  // An unknown filter code gives -1 from findData, which becomes the first entry.
  filterBox->setCurrentIndex(qMax(0, filterBox->findData(filter)));
  connect(filterBox, qOverload<int>(&QComboBox::activated), this, &ManagerNewsScreen::newsFilterSlot);

  footerLabel = new QLabel(leftPanel);
  footerLabel->setObjectName(QStringLiteral("footer_label"));
  footerLabel->setTextFormat(Qt::PlainText);
  footerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  idCaption = new HeaderLabel(rightPanel);
  idCaption->setObjectName(QStringLiteral("header_teamcolor"));
  idCaption->setTextFormat(Qt::PlainText);
  idCaption->setText(tr("MESSAGE ID:"));
  idValue = new HeaderLabel(rightPanel);
  idValue->setObjectName(QStringLiteral("header_teamcolor"));
  idValue->setTextFormat(Qt::PlainText);

  const QString captionTexts[4] = {tr("Status"), tr("Message Type"), tr("SUBJECT"), tr("Date")};
  const char* const valueNames[4] = {"status_label", "message_type_label", "subject_label", "date_label"};
  QLabel* values[4] = {};
  for (int i = 0; i < 4; ++i) {
    // Rows 1 and 3, the type and the date, take the alternate background for both the caption and
    // its value.
    const bool alternate = i % 2 == 1;
    captions[i] = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(rightPanel))
                            : static_cast<QLabel*>(new BoxRowLabel(rightPanel));
    captions[i]->setTextFormat(Qt::PlainText);
    captions[i]->setText(captionTexts[i]);
    values[i] = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(rightPanel))
                          : static_cast<QLabel*>(new BoxRowLabel(rightPanel));
    values[i]->setObjectName(QString::fromLatin1(valueNames[i]));
    // As plain text, a "<" in a value is shown as written and not read as markup.
    values[i]->setTextFormat(Qt::PlainText);
  }
  statusLabel = values[0];
  typeLabel = values[1];
  subjectLabel = values[2];
  dateLabel = values[3];

  textPanel = new TextLabel(rightPanel);
  textPanel->setObjectName(QStringLiteral("border_top"));
  textPanel->setFrameShape(QFrame::NoFrame);
  textPanel->setAlignment(Qt::AlignLeft);
  textPanel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  connect(textPanel, &QTextBrowser::anchorClicked, this, &ManagerNewsScreen::openLabelLink);
  connect(textPanel, &TextLabel::openContextMenu, this, &ManagerNewsScreen::openContextMenuSlot);
  connect(textPanel, &TextLabel::OpenPlayerPopup, this, &ManagerNewsScreen::OpenPlayerPopupSlot);
  connect(textPanel, &TextLabel::ClosePlayerPopup, this, &ManagerNewsScreen::ClosePlayerPopup);

  contextMenu = new PlayerContextMenu(this);
  connect(contextMenu, &PlayerContextMenu::openRosterLimitDialog, this, &ManagerNewsScreen::openRosterLimitDialog);
  connect(contextMenu, &PlayerContextMenu::openMessageDialog, this, &ManagerNewsScreen::openMessageDialog);
  connect(contextMenu, &PlayerContextMenu::openOfferContractScreen, this, &ManagerNewsScreen::openOfferContractScreen);
  connect(contextMenu, &PlayerContextMenu::openTradeOfferScreen, this, &ManagerNewsScreen::openTradeOfferScreen);

  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  // Called directly because Qt holds back the resize event of a widget that is not yet visible.
  PlacePanels();
}

// Lays out both panes from the current size. At 1000 by 600 the left pane covers x 5 to 505, and
// the right one starts at 510 and is 485 wide, leaving 5 pixels at the edge. The qMax calls keep a
// very small window from giving negative sizes.
void ManagerNewsScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  const int leftWidth = w / 2;
  leftPanel->setGeometry(5, 5, leftWidth, qMax(0, h - 10));
  rightPanel->setGeometry(leftWidth + 10, 5, qMax(0, w - leftWidth - 15), qMax(0, h - 10));
  const int lw = leftPanel->width();
  const int lh = leftPanel->height();
  // The 73 pixels are the 35 above the table for the filter box and 38 below it for the footer. In
  // a pane 590 high the table ends at 552 and the footer starts at 567.
  table->setGeometry(0, 35, lw, qMax(0, lh - 73));
  filterBox->setGeometry(table->width() - 175, 5, 170, 25);
  filterBox->view()->setMinimumHeight(102);
  footerLabel->setGeometry(0, lh - 23, qMax(0, lw - 5), 23);

  const int p = rightPanel->width();
  const int ph = rightPanel->height();
  // At least 90 pixels; wider when the skin's font needs it for the whole caption.
  const int captionWidth = qMax(90, idCaption->sizeHint().width() + 4);
  idCaption->setGeometry(0, 5, captionWidth, 20);
  idValue->setGeometry(captionWidth, 5, qMax(0, p - captionWidth), 20);
  QLabel* const values[4] = {statusLabel, typeLabel, subjectLabel, dateLabel};
  for (int i = 0; i < 4; ++i) {
    // The four rows start at 25, 45, 65 and 85 and so end at 105, just above the text panel at
    // 107.
    const int y = 25 + 20 * i;
    captions[i]->setGeometry(0, y, p / 4, 20);
    values[i]->setGeometry(p / 4, y, 3 * p / 4, 20);
  }
  textPanel->setGeometry(0, 107, qMax(0, p - 2), qMax(0, ph - 112));
  // The subject label may have a new width, so the subject has to be cut again from its full text.
  ShowSubject();
}

void ManagerNewsScreen::ShowSubject() {
  // A subject wider than its row ends in an ellipsis; the whole of it is the tool tip.
  const QMargins margins = subjectLabel->contentsMargins();
  const int room = subjectLabel->width() - margins.left() - margins.right() - 8;
  // Always cut from shownSubject, not from the label, which may hold an already shortened text
  // that could not grow back.
  const QString shown = subjectLabel->fontMetrics().elidedText(shownSubject, Qt::ElideRight, qMax(0, room));
  subjectLabel->setText(shown);
  subjectLabel->setToolTip(shown == shownSubject ? QString() : PlainToolTip(shownSubject));
}

void ManagerNewsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlacePanels();
}

// The one refresh behind every action here. The order matters: the list comes first, then the
// choice of a message from it, then the rows coloured by that choice, and last the current row,
// which needs the new row objects.
void ManagerNewsScreen::updateScreen() {
  manager = GetPersonalByIndex(g_CurrentManager);
  if (!manager) return;
  CTeam* team = GetTeamByIndex(manager->team);
  table->setHeaderStyle(team);
  if (team) {
    idCaption->setStyle(team);
    idValue->setStyle(team);
  }

  GetManagerInbox(messages, filter);
  // Messages without a row are passed over: if the first listed message has none and the second
  // has, the second is chosen and is row 0. When nothing qualifies, the id stays -1 and the right
  // pane is cleared below.
  if (message == -1) {
    // The newest message that has a row, so that the shown message and the current row agree.
    for (const CMessage* listed : qAsConst(messages))
      if (IsNewsRow(listed)) {
        message = listed->messageId;
        currentRow = 0;
        break;
      }
  }
  // Sent after the choice above, so the action menu gets the id really shown, or -1.
  emit updateActionMenu(kScreenId, message);
  ClearPersonalMessageStop(*manager);

  FillTable();

  // Looked up by id and not in the filtered list, so a message stays on show when a new filter no
  // longer lists it.
  CMessage* shown = message >= 0 && g_Database ? g_Database->GetMessageById(message) : nullptr;
  if (shown)
    ShowMessage(*shown);
  else if (message == -1)
    ClearMessage();  // a deleted message does not stay on show

  footerLabel->setText(tr("%n message(s) found", "", rowCount));
  // Out of range gives null: with currentRow 7 and only three rows left by a filter, no row is
  // made current.
  currentItem = table->topLevelItem(currentRow);
  if (currentItem) {
    table->setCurrentItem(currentItem);
    table->scrollToItem(currentItem);
  }
}

void ManagerNewsScreen::SetListColumns() {
  table->setColumnCount(2);
  SetTableColumns(table, {0, kNewsDateWidth}, {tr("SUBJECT"), tr("DATE")});
}

void ManagerNewsScreen::FillTable() {
  table->hide();
  table->BeginFill();
  SetListColumns();
  // Indexed once by message id, so colouring each row is a hash lookup and not another search
  // through the inbox.
  const QHash<qint32, const CInboxEntry*> entries = IndexInboxEntries(manager->id);
  const QList<QTreeWidgetItem*> rows = NewNewsRows(messages, 0, tr("Today"), [&](const CMessage& listed) {
    const CInboxEntry* entry = entries.value(listed.messageId);
    // The shown message takes its colour first, whatever its read state. A message with no entry
    // counts as unread.
    return listed.messageId == message ? kNewsSelectedColour
           : entry && entry->read      ? kNewsReadColour
                                       : kNewsUnreadColour;
  });
  // Counts the rows built and not the messages listed, as some messages have no row.
  rowCount = rows.size();
  table->addTopLevelItems(rows);
  table->EndFill();
  table->show();
}

void ManagerNewsScreen::ShowMessage(CMessage& shown) {
  const QString body = shown.GetBody();
  textPanel->setHtml(NewsBodyHtml(body));
  idValue->setText(QString::number(shown.messageId));
  // Must run before the status is looked up and may change the unread state, hence the signal for
  // the icon.
  if (ShowInboxMessage(*manager, shown.messageId)) emit updateUpperAreaNewsIcon();
  // The status is empty when this manager has no inbox entry for the message.
  statusLabel->setText(FindInboxEntry(shown.messageId, manager->id) ? tr("Read") : QString());
  typeLabel->setText(CMessage::GetCategoryName(shown.category));
  // The label is plain text, so markup has to be taken out of the subject before it is stored and
  // cut.
  shownSubject = PlainTextOfRich(shown.GetSubject());
  ShowSubject();
  dateLabel->setText(ConvertDateToLongString(shown.date, true));
  FillBrowseList(body);
}

void ManagerNewsScreen::ClearMessage() {
  textPanel->clear();
  idValue->clear();
  for (QLabel* label : {statusLabel, typeLabel, dateLabel}) label->clear();
  shownSubject.clear();
  // Going through ShowSubject also removes the old tool tip, because an empty subject counts as
  // uncut.
  ShowSubject();
}

void ManagerNewsScreen::reloadNewsScreen() { updateScreen(); }

void ManagerNewsScreen::changeNewsItem(QTreeWidgetItem* item, int) {
  currentRow = qMax(0, table->indexOfTopLevelItem(item));
  // The id is read before the refresh, which builds new rows.
  if (item) message = MessageOfItem(item);
  updateScreen();
}

void ManagerNewsScreen::newsFilterSlot(int index) {
  if (index < 0 || index >= filterBox->count()) return;
  // Only the filter changes; the message on show and currentRow are kept.
  filter = filterBox->itemData(index).toInt();
  updateScreen();
}

// Steps over the table's rows, not over the messages, so messages without a row are never landed
// on. From row 0 a step of -1 gives -1 and is ignored.
void ManagerNewsScreen::StepMessage(int step) {
  const int row = currentRow + step;
  if (row < 0 || row >= table->topLevelItemCount()) return;
  currentItem = table->topLevelItem(row);
  currentRow = row;
  message = MessageOfItem(currentItem);
  updateScreen();
}

// The list runs newest first, so "previous" goes to the newer message and "next" to the older one.
void ManagerNewsScreen::prevMessage() { StepMessage(-1); }

void ManagerNewsScreen::nextMessage() { StepMessage(1); }

void ManagerNewsScreen::readAllMessages() {
  manager = GetPersonalByIndex(g_CurrentManager);
  if (!manager) return;
  // The list again: a message posted since the last refresh may have taken a deleted slot.
  GetManagerInbox(messages, filter);
  ReadInboxMessages(*manager, messages);
  updateScreen();  // reading the inbox says nothing on the event stream
}

void ManagerNewsScreen::deleteMessage() {
  manager = GetPersonalByIndex(g_CurrentManager);
  if (!manager) return;
  const int deleted = message;
  if (DeleteInboxMessage(*manager, deleted)) emit updateUpperAreaNewsIcon();
  // With -1 the refresh goes to the newest message left under the filter, not to the neighbour of
  // the deleted one.
  message = -1;
  updateScreen();  // deleting from the inbox says nothing on the event stream
}

void ManagerNewsScreen::deleteAllMessages() {
  manager = GetPersonalByIndex(g_CurrentManager);
  if (!manager) return;
  // Listed with the current filter, so under "Injury News" only those messages are handed to the
  // delete.
  GetManagerInbox(messages, filter);
  DeleteInboxMessages(*manager, messages);
  emit updateUpperAreaNewsIcon();
  message = -1;
  textPanel->clear();
  updateScreen();  // deleting from the inbox says nothing on the event stream
}

void ManagerNewsScreen::openContextMenuSlot() {
  // The popup is closed first, so that it does not stay open beside the menu.
  emit ClosePlayerPopup();
  contextMenu->openContextMenu();
}

void ManagerNewsScreen::OpenPlayerPopupSlot(int player, bool retired) {
  // Shifts the position right by the left pane's width plus 10, which is how far the right pane's
  // x lies beyond that width (500 gives 510), and up by 20. It adds to the global position, so it
  // must run once per popup and before the signal.
  g_PopupPos += QPoint(leftPanel->width() - 1 + 11, -20);
  emit OpenPlayerPopup(player, retired);
}

void ManagerNewsScreen::subscriptionsFilterSlot(int) {}

void ManagerNewsScreen::startTwitter() {}
