// The league home's news panel: the league's messages of one category filter, newest first, and
// the body of the one chosen, which the manager thereby reads.
#include <QAbstractItemView>
#include <QLabel>

#include "ui/screens/league/leaguehomescreen.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/dragdroplabels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/panels/newsrows.h"
#include "ui/widgets/tables/table.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {

// One choice of the filter box. The text is only marked for translation here and goes through tr
// when the box is filled; the code travels as the item's data and ends up in newsFilter.
struct NewsFilterItem {
  const char* text;
  int code;
};
// The order here is the order in the box. The first row also serves as the fallback when
// newsFilter holds a code that is not listed.
const NewsFilterItem kNewsFilters[] = {
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "All Messages"), 2010},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Transactions"), kNewsTransactions},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "General Messages"), kNewsGeneral},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Contract News"), kNewsContracts},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Awards"), kNewsAwards},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Injury News"), kNewsInjuries},
};

}  // namespace

// Creates the filter box, table, body and context menu once and leaves them unfilled;
// ShowNewsTable does the filling. The sizes are taken from newsPanel, so PlacePanels must have run
// before.
void LeagueHomeScreen::BuildNewsPanel() {
  const int wn = newsPanel->width();
  const int hn = newsPanel->height();
  // The table gets half of what is left under the 35 pixel strip of the filter box. With hn = 435,
  // t is 200: the table covers 35 to 235, and the body starts at 242 with a height of 188, ending
  // 5 pixels above the panel's bottom.
  const int t = qMax(0, (hn - 35) / 2);

  newsFilterBox = new ComboBox(newsPanel);
  newsFilterBox->setObjectName(QStringLiteral("NewsTableContentBox"));
  newsFilterBox->setGeometry(wn - 175, 5, 170, 25);
  newsFilterBox->view()->setMinimumHeight(102);
  for (const NewsFilterItem& item : kNewsFilters) newsFilterBox->addItem(tr(item.text), item.code);
  // findData gives -1 for an unlisted code, which qMax turns into the first row. Setting the row
  // here does not run newsFilterSlot, since activated is emitted only when the user picks an item.
  newsFilterBox->setCurrentIndex(qMax(0, newsFilterBox->findData(newsFilter)));
  connect(newsFilterBox, qOverload<int>(&QComboBox::activated), this, &LeagueHomeScreen::newsFilterSlot);

  auto* header = new Header(newsPanel);
  header->setObjectName(QStringLiteral("Header"));
  newsTable = new Table(newsPanel);
  newsTable->setObjectName(QStringLiteral("alternate_row_color"));
  newsTable->setHeader(header);
  newsTable->setGeometry(0, 35, wn, t);
  newsTable->setUniformRowHeights(false);
  newsTable->setIconSize(QSize(26, 14));
  newsTable->setSortingEnabled(false);
  newsTable->setColumnCount(2);
  connect(newsTable, &QTreeWidget::itemClicked, this, &LeagueHomeScreen::changeNewsItem);
  connect(header, &Header::changeEnter, newsTable, &Table::prepareTooltip);
  connect(newsTable, &Table::BackSlotClicked, this, &LeagueHomeScreen::BackSlotClicked);
  connect(newsTable, &Table::NextSlotClicked, this, &LeagueHomeScreen::NextSlotClicked);

  newsBody = new TextLabel(newsPanel);
  newsBody->setObjectName(QStringLiteral("border_top"));
  newsBody->setGeometry(0, t + 42, wn, qMax(0, hn - t - 47));
  // Without this the text browser would try to load a clicked link as its own document; now
  // anchorClicked just hands it to openLabelLink.
  newsBody->setOpenLinks(false);
  newsBody->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  newsBody->setAlignment(Qt::AlignLeft);
  newsBody->setFrameShape(QFrame::NoFrame);
  // Suppresses the browser's standard menu, as the player menu created below is opened through
  // openContextMenuSlot instead.
  newsBody->setContextMenuPolicy(Qt::NoContextMenu);
  connect(newsBody, &QTextBrowser::anchorClicked, this, qOverload<QUrl>(&LeagueHomeScreen::openLabelLink));
  connect(newsBody, &TextLabel::openContextMenu, this, &LeagueHomeScreen::openContextMenuSlot);
  connect(newsBody, &TextLabel::OpenPlayerPopup, this, &LeagueHomeScreen::OpenPlayerPopupSlot);
  connect(newsBody, &TextLabel::ClosePlayerPopup, this, &LeagueHomeScreen::ClosePlayerPopup);

  // One menu serves the whole screen, and its requests are passed on through the screen's members
  // of the same names.
  contextMenu = new PlayerContextMenu(this);
  connect(contextMenu, &PlayerContextMenu::openRosterLimitDialog, this, &LeagueHomeScreen::openRosterLimitDialog);
  connect(contextMenu, &PlayerContextMenu::openMessageDialog, this, &LeagueHomeScreen::openMessageDialog);
  connect(contextMenu, &PlayerContextMenu::openOfferContractScreen, this, &LeagueHomeScreen::openOfferContractScreen);
  connect(contextMenu, &PlayerContextMenu::openTradeOfferScreen, this, &LeagueHomeScreen::openTradeOfferScreen);
}

// Rebuilds the list and the body together, both after a refresh and after each click on a row. The
// order matters: collect the messages, settle which one is chosen, colour the rows, and only then
// show the chosen one as read.
void LeagueHomeScreen::ShowNewsTable() {
  CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  messages.clear();
  if (league) GetManagerLeagueNews(messages, league->id, newsFilter, manager);
  // The value -1 means that nothing is chosen yet. If no listed message has a row it stays -1, and
  // the body is cleared further down.
  if (selectedMessage == -1) {
    // The newest message with a row, so that the body shown is one of the list.
    for (const CMessage* listed : qAsConst(messages))
      if (IsNewsRow(listed)) {
        selectedMessage = listed->messageId;
        break;
      }
  }

  newsTable->hide();
  newsTable->BeginFill();
  newsTable->setColumnCount(2);
  SetTableColumns(newsTable, {0, kNewsDateWidth}, {tr("SUBJECT"), tr("DATE")});
  for (int c = 0; c < 2; ++c) newsTable->headerItem()->setTextAlignment(c, int(Qt::AlignLeft | Qt::AlignVCenter));
  // Built once per fill so that each row finds its inbox entry by message id without a search.
  // Without a manager it is empty, and only the chosen row gets a colour.
  const QHash<qint32, const CInboxEntry*> entries =
      manager ? IndexInboxEntries(manager->id) : QHash<qint32, const CInboxEntry*>();
  // The colours are those before this fill reads the chosen message.
  newsTable->addTopLevelItems(NewNewsRows(messages, 0, tr("Today"), [&](const CMessage& listed) {
    // Tested first, so the chosen row keeps its own colour whether it has been read or not.
    if (listed.messageId == selectedMessage) return kNewsSelectedColour;
    const CInboxEntry* entry = entries.value(listed.messageId);
    // A message that is not in the manager's inbox returns an invalid colour, meaning no colour of
    // its own.
    if (!entry) return QColor();
    return entry->read ? kNewsReadColour : kNewsUnreadColour;
  }));
  newsTable->EndFill();
  newsTable->show();

  CMessage* shown = selectedMessage >= 0 && g_Database ? g_Database->GetMessageById(selectedMessage) : nullptr;
  if (!shown) {
    newsBody->clear();
    return;
  }
  // Done after the rows are made, so a newly opened message takes the read colour only at a later
  // fill, once another one is chosen. The icon signal goes out only when the call returns true.
  if (manager && ShowInboxMessage(*manager, shown->messageId)) emit updateUpperAreaNewsIcon();
  newsBody->setHtml(NewsBodyHtml(shown->GetBody()));
}

void LeagueHomeScreen::changeNewsItem(QTreeWidgetItem* item, int) {
  if (item) {
    bool ok = false;
    const int id = item->data(0, Qt::UserRole).toInt(&ok);
    // A row without a number in its user data leaves the earlier choice in place; the list is
    // refilled all the same.
    if (ok) selectedMessage = id;
  }
  ShowNewsTable();
}

void LeagueHomeScreen::newsFilterSlot(int index) {
  if (index < 0 || index >= newsFilterBox->count()) return;
  bool ok = false;
  const int code = newsFilterBox->itemData(index).toInt(&ok);
  if (!ok) return;
  newsFilter = code;
  // A full update rather than just ShowNewsTable: it resets selectedMessage to -1, so the new
  // filter opens on its own newest message.
  updateScreen();
}
