// The league home's information panel: the standings of a division, the coming calendar events,
// the transactions of the last days grouped by date and the injured players, one at a time by
// the view buttons.
#include <QAbstractItemView>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "ui/screens/league/leaguehomescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/order/leagueorder.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/folders.h"
#include "world/records/base/money.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/skin/skinfiles.h"
#include "world/teams/team.h"

namespace {

// This is the column right after the three visible ones of ShowInjuries, and OpenPlayerTableSlot
// reads its active player from column 3 as well, so a change here has to be made there too.
constexpr int kInjuryPlayerColumn = 3;  // hidden: an injury row's player index
// Transaction rows whose labels are made beyond the first one in view: more than a tall screen shows.
constexpr int kTransactionRowsAhead = 40;

// Begins by closing the quoted link target and ends by closing the opening tag, so it must
// directly follow the team index in the text that TeamLinkLabel puts together.
const char kTeamLinkStyle[] = "\" style=\"color: #0171A5;text-decoration:none;font-weight:bold\">";

// A picture of the default skin inside a style sheet's url("…").
QString ButtonImageUrl(SkinPicture picture) {
  QString path =
      QDir(g_FolderList.value(VKR_APP_DATA)).filePath(QStringLiteral("skins/default/") + SkinFilePath(picture));
  // Backslashes are doubled before quotes are escaped. In the other order the backslash put in
  // front of a quote would itself be doubled, and the quote would end the url early.
  path.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QStringLiteral("url(\"%1\")").arg(path);
}

// The format is fixed to plain text because a QLabel otherwise guesses, and text that looks like
// markup would be rendered instead of shown.
QLabel* PlainCell(QWidget* parent, const QString& text) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

// The value is stored as an int under the display role, not as formatted text, so code reading the
// cell gets a number back.
void SetNumber(QTreeWidgetItem* item, int column, int value) {
  item->setData(column, Qt::DisplayRole, value);
  item->setTextAlignment(column, int(Qt::AlignRight | Qt::AlignVCenter));
}

// The rows' link and caption labels go at once: left to the view, they would wait for the event
// loop, a refresh's worth at a time.
void DeleteRowWidgets(QTreeWidget* table) {
  // Walking the top level is enough because the views build flat lists without child rows. The
  // widgets are found through their items, so this has to run while the old rows are still in the
  // table. A cell without a widget yields null, which delete accepts.
  for (int i = 0; i < table->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = table->topLevelItem(i);
    for (int c = 0; c < table->columnCount(); ++c) delete table->itemWidget(item, c);
  }
}

// The table's columns for a view: `count` of them, all shown but `hidden` (-1 none).
void SetViewColumns(QTreeWidget* table, int count, int hidden) {
  // The hidden flag belongs to the column and outlives a refill, so it is set for each column and
  // not just for the one to hide. Column 2, for example, is hidden in the events view but holds
  // the games played in the standings, and would stay invisible if it were not shown again here.
  table->setColumnCount(count);
  for (int c = 0; c < count; ++c) table->setColumnHidden(c, c == hidden);
}

// Headings from column `rightFrom` on are right-aligned and those before it left-aligned. With 9
// columns and rightFrom 2, columns 0 and 1 go left and 2 to 8 right; passing rightFrom equal to
// `columns` puts them all left.
void AlignHeader(QTreeWidget* table, int columns, int rightFrom) {
  for (int c = 0; c < columns; ++c)
    table->headerItem()->setTextAlignment(c, int((c >= rightFrom ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
}

}  // namespace

// infoPanel must already have its size and the four view buttons must exist, because the geometry
// below is computed from the panel and the buttons are connected and styled here. The style
// strings have to be set before SelectViewButton applies them.
void LeagueHomeScreen::BuildInfoPanel() {
  const int wi = infoPanel->width();
  const int hi = infoPanel->height();
  const QString up = ButtonImageUrl(SkinPicture::ActionButtonUp);
  const QString over = ButtonImageUrl(SkinPicture::ActionButtonOver);
  buttonStyle = QStringLiteral(
                    "QPushButton { color: #FFFFFF; font-family: Arimo; font-size: 12px; border-image: %1 stretch 25 "
                    "25; border-right: 1px transparent; border-left: 1px transparent; text-align: center;} "
                    "QPushButton:flat { border: none; } QPushButton:hover { border-image: %2 stretch 25 25; "
                    "border-right: 1px transparent; border-left: 1px transparent; }")
                    .arg(up, over);
  selectedButtonStyle = QStringLiteral(
                            "QPushButton { color: #FFFFFF; font-family: Arimo; font-size: 12px; border-image: %1 "
                            "stretch 25 25; border-right: 1px transparent; border-left: 1px transparent; "
                            "text-align: center;} QPushButton:flat { border: none;}")
                            .arg(over);
  // The order has to match the InfoView values 0 to 3, since SelectViewButton uses the same number
  // both as view and as button index.
  void (LeagueHomeScreen::*const opens[4])() = {&LeagueHomeScreen::openStandingsSlot, &LeagueHomeScreen::openEventsSlot,
                                                &LeagueHomeScreen::openTransactionsSlot,
                                                &LeagueHomeScreen::openInjuriesSlot};
  for (int b = 0; b < 4; ++b) connect(viewButtons[b], &QPushButton::clicked, this, opens[b]);
  // The milestones view has no button of its own; -1 equals no index, so all four buttons get the
  // normal style and stay enabled.
  SelectViewButton(infoView < kMilestones ? infoView : -1);

  divisionBox = new ComboBox(infoPanel);
  divisionBox->setGeometry(wi - 177, 25, 175, 18);
  divisionBox->view()->setMinimumHeight(75);
  divisionBox->hide();
  // `activated` is emitted only when the user picks an item. ShowStandings clears, refills and
  // sets this box from code, and with a signal that also reports such changes it would call back
  // into TableContentSlot and refill the table recursively.
  connect(divisionBox, qOverload<int>(&QComboBox::activated), this, &LeagueHomeScreen::TableContentSlot);

  // The area below the button row, with 5 pixels left at the bottom: a panel 400 high gives a top
  // of 25 and a height of 370. The lower limit of 0 keeps a very small panel from producing a
  // negative height.
  infoTableRect = QRect(0, 25, wi, qMax(0, hi - 30));
  // Both tables are set up alike on the same rectangle, and ShowInfoTable makes one of them
  // visible at a time. They differ in object name, which selects their style.
  for (Table** table : {&infoTable, &transactionTable}) {
    auto* header = new Header(infoPanel);
    header->setObjectName(QStringLiteral("Header"));
    *table = new Table(infoPanel);
    (*table)->setObjectName(table == &infoTable ? QStringLiteral("alternate_row_color") : QStringLiteral("NoHover"));
    (*table)->setHeader(header);
    (*table)->setGeometry(infoTableRect);
    (*table)->setUniformRowHeights(false);
    (*table)->setIconSize(QSize(26, 14));
    (*table)->setSortingEnabled(false);
    connect(header, &Header::changeEnter, *table, &Table::prepareTooltip);
    connect(*table, &Table::BackSlotClicked, this, &LeagueHomeScreen::BackSlotClicked);
    connect(*table, &Table::NextSlotClicked, this, &LeagueHomeScreen::NextSlotClicked);
  }
  // The connection stays in place for all views that share infoTable, which is why OpenTeamSlot
  // itself checks that the standings are showing.
  connect(infoTable, &QTreeWidget::itemClicked, this,
          qOverload<QTreeWidgetItem*, int>(&LeagueHomeScreen::OpenTeamSlot));
  connect(infoTable, &Table::ClosePlayerPopup, this, &LeagueHomeScreen::ClosePlayerPopup);
  // Scrolling is what brings transaction rows without labels into view, so each move of the bar
  // asks for the labels around the new position.
  connect(transactionTable->verticalScrollBar(), &QScrollBar::valueChanged, this,
          &LeagueHomeScreen::ShowTransactionWidgets);
}

// The chosen button is also disabled, so clicking it again cannot rebuild the view that is already
// open. Any value outside 0 to 3 selects none.
void LeagueHomeScreen::SelectViewButton(int selected) {
  for (int b = 0; b < 4; ++b) {
    viewButtons[b]->setStyleSheet(b == selected ? selectedButtonStyle : buttonStyle);
    viewButtons[b]->setEnabled(b != selected);
  }
}

void LeagueHomeScreen::openStandingsSlot() {
  infoView = kStandings;
  SelectViewButton(kStandings);
  ShowInfoTable();
}

void LeagueHomeScreen::openEventsSlot() {
  infoView = kEvents;
  SelectViewButton(kEvents);
  ShowInfoTable();
}

void LeagueHomeScreen::openTransactionsSlot() {
  infoView = kTransactions;
  SelectViewButton(kTransactions);
  ShowInfoTable();
}

void LeagueHomeScreen::openInjuriesSlot() {
  infoView = kInjuries;
  SelectViewButton(kInjuries);
  ShowInfoTable();
}

void LeagueHomeScreen::openMilestonesSlot() {
  infoView = kMilestones;
  ShowInfoTable();
}

void LeagueHomeScreen::TableContentSlot(int index) {
  bool ok = false;
  // The item's data holds the division slot, which can differ from `index` because unnamed
  // divisions are left out of the box. An index without an item has no data, so the conversion
  // fails and the division stays as it was.
  const int slot = divisionBox->itemData(index, Qt::UserRole).toInt(&ok);
  if (!ok) return;
  division = slot;
  ShowInfoTable();
}

// Rebuilds the panel from `infoView`, which callers set beforehand. Both tables are hidden and
// stripped of their labels first, whichever was showing, and then one is filled and shown again.
void LeagueHomeScreen::ShowInfoTable() {
  for (Table* table : {infoTable, transactionTable}) {
    table->hide();
    DeleteRowWidgets(table);
    table->BeginFill();
  }
  // The standings decide for themselves whether the division box is needed and how much room it
  // takes; the other views always use the full rectangle.
  if (infoView != kStandings) {
    divisionBox->hide();
    infoTable->setGeometry(infoTableRect);
  }
  switch (infoView) {
    case kStandings:
      ShowStandings();
      break;
    case kEvents:
      ShowEvents();
      break;
    case kTransactions:
      ShowTransactions();
      break;
    case kInjuries:
      ShowInjuries();
      break;
    default:
      ShowMilestones();
      break;
  }
  Table* shown = infoView == kTransactions ? transactionTable : infoTable;
  shown->EndFill();
  shown->show();
}

void LeagueHomeScreen::ShowStandings() {
  divisionBox->clear();
  QString caption = league ? league->name : QString();
  if (league && league->CountDivisions() != 0) {
    divisionBox->show();
    // Names \"East\", empty, \"West\" give two items whose data are 0 and 2. Storing the slot
    // keeps the second item pointing at division 2 and not at its place in the box.
    for (int slot = 0; slot < league->divisionNames.size(); ++slot)
      if (!league->GetDivisionName(slot).isEmpty()) divisionBox->addItem(league->GetDivisionName(slot), slot);
    // Only the top edge moves, so the table gets 20 pixels shorter: it starts at 45, just under
    // the box that covers 25 to 43.
    infoTable->setGeometry(infoTableRect.adjusted(0, 20, 0, 0));
    // -1 is left over from a league without divisions; a league that has some starts at its first.
    if (division == -1) division = 0;
    caption = league->GetDivisionName(division);
  } else {
    division = -1;
    divisionBox->hide();
    infoTable->setGeometry(infoTableRect);
  }
  QList<CTeam*> teams;
  if (league) league->GetSortedStandings(teams, -1, division);
  // This has to follow the settling of `division` above. If no item carries that slot, findData
  // returns -1 and the box shows no selection.
  divisionBox->setCurrentIndex(divisionBox->findData(division));

  // One column more than the visible ones is created to hold the team index. It gets no width or
  // heading below, and OpenTeamSlot reads it back when a row is clicked.
  SetViewColumns(infoTable, kTeamIdColumn + 1, kTeamIdColumn);
  SetTableColumns(infoTable, {35, 0, 35, 35, 35, 35, 35, 35, 35},
                  {tr("POS"), caption.toUpper(), tr("GP"), tr("W"), tr("L"), tr("OTL"), tr("P"), tr("GF"), tr("GA")});
  AlignHeader(infoTable, kTeamIdColumn, 2);
  g_SortColPosition = -1;
  g_SortColLastName = -1;
  QList<QTreeWidgetItem*> rows;
  rows.reserve(teams.size());
  // Rows keep the order GetSortedStandings delivered, while the position column shows the place
  // stored in the team's line. They are made without a parent and handed over together, after
  // which the table owns them.
  for (const CTeam* team : qAsConst(teams)) {
    const CTeamStatLine& line = team->seasonLine;
    auto* item = new TableItem(nullptr);
    item->setData(0, Qt::DisplayRole, int(line.Counter(kStatPlace)));
    item->setText(1, team->GetFullName(-1));
    SetNumber(item, 2, line.Games());
    // Wins of all three kinds are added up: 30 in regulation, 5 in overtime and 3 in shootouts
    // show as 38.
    SetNumber(item, 3, line.Counter(kStatWins) + line.Counter(kStatOvertimeWins) + line.Counter(kStatShootoutWins));
    SetNumber(item, 4, line.Counter(kStatLosses));
    // Ties are counted in with overtime and shootout losses, so the L column before it holds
    // nothing but the plain losses.
    SetNumber(item, 5, line.Counter(kStatOvertimeLosses) + line.Counter(kStatShootoutLosses) + line.Counter(kStatTies));
    SetNumber(item, 6, line.Counter(kStatPoints));
    SetNumber(item, 7, line.Counter(kStatGoalsFor));
    SetNumber(item, 8, line.Counter(kStatGoalsAgainst));
    item->setData(kTeamIdColumn, Qt::DisplayRole, team->id);
    rows.append(item);
  }
  infoTable->addTopLevelItems(rows);
}

void LeagueHomeScreen::ShowEvents() {
  SetViewColumns(infoTable, 3, 2);
  SetTableColumns(infoTable, {100, 0}, {tr("Date"), tr("Event")});
  AlignHeader(infoTable, 2, 2);
  if (!league) return;
  const QDate today = WorldDate();
  QList<CLeagueEvent*> events;
  // Events dated today still count as coming. Deleted ones remain in the global list and have to
  // be skipped here.
  for (CLeagueEvent* event : qAsConst(g_LeagueEventList))
    if (event && event->ownerId == league->id && !event->isDeleted && event->date >= today) events.append(event);
  // A stable sort keeps events of the same day in the order they have in the global list.
  std::stable_sort(events.begin(), events.end(), SortLeagueEventsByDateAsc);
  QList<QTreeWidgetItem*> rows;
  for (const CLeagueEvent* event : qAsConst(events)) {
    auto* item = new TableItem(nullptr);
    item->setText(0, ConvertDateToShortString(event->date));
    item->setText(1, event->text);
    // The hidden column holds the position in g_LeagueEventList, not in the filtered and sorted
    // list, so it can be used to look the event up there. The cast is needed because the list
    // holds non-const pointers.
    item->setData(2, Qt::DisplayRole, int(g_LeagueEventList.indexOf(const_cast<CLeagueEvent*>(event))));
    rows.append(item);
  }
  infoTable->addTopLevelItems(rows);
}

// Without a team the cell is a plain dash and `text` is ignored, so callers may pass an empty
// string. Otherwise the link target is \"Team#\" and the team index, the form openLabelLinkSlot
// takes apart; the text is escaped because the label renders rich text.
QLabel* LeagueHomeScreen::TeamLinkLabel(QWidget* parent, const CTeam* team, const QString& text) {
  if (!team) return PlainCell(parent, QStringLiteral("-"));
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("table_click"));
  label->setTextFormat(Qt::RichText);
  label->setText(QStringLiteral("<a href=\"Team#%1").arg(team->id) + QLatin1String(kTeamLinkStyle) +
                 text.toHtmlEscaped() + QStringLiteral("</a>"));
  connect(label, &QLabel::linkActivated, this, &LeagueHomeScreen::openLabelLinkSlot);
  return label;
}

void LeagueHomeScreen::ShowTransactions() {
  SetViewColumns(transactionTable, 4, -1);
  SetTableColumns(transactionTable, {50, 30, 0, 250}, {});
  transactions.clear();
  transactionLines.clear();
  if (!league) return;
  const QDate today = WorldDate();
  const QList<LeagueTransactionRow> collected =
      CollectLeagueTransactions(league, today.addDays(-kTransactionDays), today);
  QList<QTreeWidgetItem*> items;
  // Tomorrow cannot equal the date of an entry collected up to today, so the first row kept always
  // opens with a date row.
  QDate previous = today.addDays(1);
  for (const LeagueTransactionRow& row : collected) {
    const CPlayerTransaction& entry = row.entry;
    switch (entry.kind) {
      case CPlayerTransaction::kSigning:
      case CPlayerTransaction::kTransfer:
      case CPlayerTransaction::kRetired:
      case CPlayerTransaction::kReleased:
      case CPlayerTransaction::kLeftTeam:
      case CPlayerTransaction::kExtension:
      case CPlayerTransaction::kRetiredList:
      case CPlayerTransaction::kTryoutSigning:
        break;
      default:
        // Leaves the switch and goes on with the next entry, so other kinds of transaction produce
        // neither a row nor a date row.
        continue;
    }
    CPlayer* player = row.retired ? GetRetiredPlayerByIndex(entry.player) : GetPlayerByIndex(entry.player);
    if (!player) continue;
    // The date row is added only after kind and player have been accepted, so it is always
    // followed by at least one transaction. AddTransactionWidgets relies on this to find the date.
    // One date row per day requires entries of the same day to be adjacent.
    if (entry.date != previous) {
      auto* item = new TableItem(nullptr);
      for (int column = 0; column < 3; ++column) item->setData(column, Qt::DisplayRole, -1);
      items.append(item);
      transactionLines.append(-1);
      previous = entry.date;
    }
    const CTeam* first = GetTeamByIndex(entry.firstTeam);
    const CTeam* second = GetTeamByIndex(entry.secondTeam);
    // Signings and tryouts keep this stored text; the other kinds replace it below.
    QString action = entry.text;
    switch (entry.kind) {
      case CPlayerTransaction::kTransfer:
        action = tr("Trade (from %1)").arg(second ? second->abbreviation : QStringLiteral("-"));
        break;
      case CPlayerTransaction::kRetired:
      case CPlayerTransaction::kRetiredList:
        action = tr("Retired");
        break;
      case CPlayerTransaction::kReleased:
        action = tr("Released");
        break;
      case CPlayerTransaction::kLeftTeam:
        action = tr("Becomes Free Agent");
        break;
      case CPlayerTransaction::kExtension:
        // Salary and years are read from the player's contract at the time of display, not from
        // the transaction entry, hence the shorter text when there is no such contract.
        if (const CContract* next = player->GetContract(true, false))
          action =
              tr("Contract Ext. - %1 / %2")
                  .arg(ConvertMoneyToString(int(next->GetCapHit(player, true, false))), next->GetYearsRemainingText());
        else
          action = tr("Contract Extension");
        break;
      default:  // signings and tryouts
        break;
    }
    auto* item = new TableItem(nullptr);
    // A player who left is listed with the second team, other kinds with the first. For a trade
    // the second team is the one named after \"from\".
    const CTeam* shown = entry.kind == CPlayerTransaction::kLeftTeam ? second : first;
    const bool noTeam = entry.kind == CPlayerTransaction::kRetired || entry.kind == CPlayerTransaction::kRetiredList ||
                        entry.kind == CPlayerTransaction::kReleased || !shown;
    // The dash doubles as a marker: AddTransactionWidgets makes a team link only where column 0
    // has no text.
    if (noTeam) item->setText(0, QStringLiteral("-"));
    item->setText(1, player->GetPositionAbbreviation(false));
    item->setText(3, action);
    for (int column : {0, 1, 3}) item->setTextAlignment(column, int(Qt::AlignLeft | Qt::AlignVCenter));
    items.append(item);
    // The size before the append is the index the row is about to get. Two transactions on one day
    // and one on another give the lines -1, 0, 1, -1, 2.
    transactionLines.append(transactions.size());
    transactions.append(row);
  }
  transactionTable->addTopLevelItems(items);
  // The items must be in the table before this call, because a widget can only be set on an item
  // the table knows.
  AddTransactionWidgets(0, kTransactionRowsAhead);
}

void LeagueHomeScreen::ShowTransactionWidgets() {
  // The line list survives a change of view, so the view is checked too; the scroll bar can also
  // move while the table is being refilled for something else.
  if (infoView != kTransactions || transactionLines.isEmpty()) return;
  const QModelIndex top = transactionTable->indexAt(QPoint(1, 1));
  // The rows have no children, so the model row equals the index in transactionLines. With row 100
  // at the top, labels are made for rows 60 to 140.
  const int first = top.isValid() ? top.row() : 0;
  AddTransactionWidgets(qMax(0, first - kTransactionRowsAhead), first + kTransactionRowsAhead);
}

void LeagueHomeScreen::AddTransactionWidgets(int first, int last) {
  last = qMin(last, transactionTable->topLevelItemCount() - 1);
  for (int line = qMax(0, first); line <= last && line < transactionLines.size(); ++line) {
    QTreeWidgetItem* item = transactionTable->topLevelItem(line);
    // Both kinds of row get a widget in column 2, so its presence means the row is done.
    // Overlapping ranges from repeated scrolling therefore cost little and create no duplicates.
    if (!item || transactionTable->itemWidget(item, 2)) continue;
    const int index = transactionLines.at(line);
    if (index < 0) {
      // A date row stores no date itself; it borrows that of the transaction on the next line.
      const QDate date = transactions.value(transactionLines.value(line + 1, -1)).entry.date;
      const QString texts[4] = {QString(), QString(), ConvertDateToLongString(date, true), QString()};
      for (int column = 0; column < 4; ++column) {
        auto* label = new HeaderLabel(transactionTable);
        label->setTextFormat(Qt::PlainText);
        label->setText(texts[column]);
        if (column < 3) label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        transactionTable->setItemWidget(item, column, label);
      }
      continue;
    }
    const LeagueTransactionRow& row = transactions.at(index);
    const CPlayer* player =
        row.retired ? GetRetiredPlayerByIndex(row.entry.player) : GetPlayerByIndex(row.entry.player);
    if (!player) continue;
    if (item->text(0).isEmpty()) {
      // The choice of team has to match the one in ShowTransactions, which decided whether the
      // cell was left empty for a link.
      const CTeam* team =
          GetTeamByIndex(row.entry.kind == CPlayerTransaction::kLeftTeam ? row.entry.secondTeam : row.entry.firstTeam);
      transactionTable->setItemWidget(item, 0,
                                      TeamLinkLabel(transactionTable, team, team ? team->abbreviation : QString()));
    }
    auto* link = new QLabel(transactionTable);
    link->setTextFormat(Qt::RichText);  // the link builder escapes the name
    link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    link->setText(player->GetHtmlLink(true, row.retired, false));
    // Player links are passed on through the signal, unlike team links, which this class handles.
    // The overload is named because openLabelLink also exists for a QUrl.
    connect(link, &QLabel::linkActivated, this, qOverload<QString>(&LeagueHomeScreen::openLabelLink));
    transactionTable->setItemWidget(item, 2, link);
  }
}

void LeagueHomeScreen::ShowInjuries() {
  SetViewColumns(infoTable, kInjuryPlayerColumn + 1, kInjuryPlayerColumn);
  SetTableColumns(infoTable, {135, 0, 175}, {tr("Player"), tr("Team"), tr("Status")});
  AlignHeader(infoTable, 3, 3);
  if (!league) return;
  QVector<int> ids;
  league->GetCurrentInjuries(ids);
  for (const int id : qAsConst(ids)) {
    CPlayer* player = GetPlayerByIndex(id);
    if (!player) continue;
    const CTeam* team = GetTeamByIndex(player->team);
    // Created directly in the table, unlike the standings rows, because setItemWidget has no
    // effect on an item that is not yet part of it.
    auto* item = new TableItem(infoTable);
    auto* link = new QLabel(infoTable);
    link->setTextFormat(Qt::RichText);
    link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    link->setText(player->GetHtmlLink(true, false, false));
    connect(link, &QLabel::linkActivated, this, qOverload<QString>(&LeagueHomeScreen::openLabelLink));
    infoTable->setItemWidget(item, 0, link);
    infoTable->setItemWidget(item, 1, TeamLinkLabel(infoTable, team, team ? team->GetFullName(-1) : QString()));
    item->setText(2, player->GetInjuryText());
    item->setData(kInjuryPlayerColumn, Qt::DisplayRole, player->id);
  }
}

void LeagueHomeScreen::ShowMilestones() {
  SetViewColumns(infoTable, 5, -1);
  SetTableColumns(infoTable, {0, 35, 35, 75, 75}, {tr("Player"), tr("Age"), tr("Team"), tr("Milestone"), tr("Needs")});
  AlignHeader(infoTable, 5, 1);
  // Taken together with the call above, only the age heading in column 1 stays right-aligned.
  for (int c : {2, 3, 4}) infoTable->headerItem()->setTextAlignment(c, int(Qt::AlignLeft | Qt::AlignVCenter));
}

void LeagueHomeScreen::OpenTeamSlot(QTreeWidgetItem* item, int column) {
  // infoTable also serves other views, whose columns hold other things, so a click counts only
  // while the standings are showing.
  if (infoView != kStandings || column != 0 || !item) return;
  bool ok = false;
  const int team = item->data(kTeamIdColumn, Qt::DisplayRole).toInt(&ok);
  if (!ok || team < 0 || !GetTeamByIndex(team)) return;
  g_SelectedTeam = team;
  emit openRosterScreen(false, -1);
}

// For \"Team#12\" the hash is at 4 and the rest, \"12\", becomes the index. A link that ends at
// the hash, has no number after it or names no existing team leaves the selection untouched. The
// selected team is set before the signal goes out, so the receiver finds it.
void LeagueHomeScreen::openLabelLinkSlot(QString link) {
  if (!link.contains(QLatin1String("Team"))) return;
  const int hash = link.indexOf(QLatin1Char('#'));
  if (hash < 0 || hash == link.size() - 1) return;
  bool ok = false;
  const int team = link.mid(hash + 1).toInt(&ok);
  if (!ok || team < 0 || !GetTeamByIndex(team)) return;
  g_SelectedTeam = team;
  emit openRosterScreen(false, -1);
}

void LeagueHomeScreen::OpenPlayerTableSlot(QTreeWidgetItem* item, int) {
  if (!item) return;
  bool ok = false;
  const int active = item->data(3, Qt::DisplayRole).toInt(&ok);
  if (ok && active >= 0 && GetPlayerByIndex(active)) {
    g_SelectedPlayer = active;
    emit openPlayerInfoScreen(false, false, 0);
    return;
  }
  const int retired = item->data(4, Qt::DisplayRole).toInt(&ok);
  if (ok && retired >= 0 && GetRetiredPlayerByIndex(retired)) {
    g_SelectedPlayer = retired;
    emit openPlayerInfoScreen(false, true, 0);
  }
}
