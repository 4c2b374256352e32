/*
 * Shows the league's recent player movements as a scrolling column of team boxes beside a ranking
 * of the teams. updateScreen collects the movements, lays out the boxes as empty shells with
 * AddBox and fills the ranking; the two tables inside a box are costly and wait until
 * BuildBoxesInView finds the box in the viewport. The boxes list holds ids and copied values, so a
 * box can be built long after the collected summary is gone. Links and clicks store the scroll
 * position first and then leave the screen by a signal. The row and scroll members travel through
 * the history entry, in the order SaveToHistory writes them.
 */
#include "ui/screens/transactions/transfersummaryscreen.h"

#include <QColor>
#include <QFont>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/transfersummary.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The boxes' header rows sit in narrow columns: a smaller font and little padding, over the
// skin's or the team's heading style.
const char kNarrowHeading[] = " QLabel#header_teamcolor { font-size: 12px; padding-left: 1px; }";
constexpr QRgb kPlayerLinkColour = 0xFF0171A5;  // the person links' colour
constexpr int kPlayerIdRole = Qt::UserRole;
// The rest of a team link after its quoted href: the person links' look.
const char kTeamLinkStyle[] = "\" style=\"color: #0171A5;text-decoration:none;font-weight:bold\">";

// One style sheet for a box table and its header row: the manager's table header style, the
// shown team's heading colours when team colours are on (HeaderLabel::setStyle's), the narrow
// heading. A sheet per table, not per label, keeps the boxes quick to build.
QString BoxTableStyle(const CTeam* shown, const CTeam* managerTeam) {
  // The order of the pieces matters: the team heading and kNarrowHeading use the same selector, so
  // the later rule wins and the 12px size holds over a size set by the heading colours.
  QString style = GetTableHeaderStyle(managerTeam);
  if (shown && g_CSettings && g_CSettings->team_colors) {
    QString heading = g_CSettings->style_header_team_color;
    heading.replace(QStringLiteral("[BACKGROUND]"), shown->GetPrimaryColor().name());
    heading.replace(QStringLiteral("[TEXTCOLOR]"), shown->GetTextColor().name());
    // The stored style addresses every QLabel. Tying it to the header_teamcolor object name keeps
    // the team colours off the totals labels, which live in the same table under the same sheet.
    heading.replace(QStringLiteral("QLabel {"), QStringLiteral("QLabel#header_teamcolor {"));
    style += QLatin1Char(' ') + heading;
  }
  return style + QLatin1String(kNarrowHeading);
}

QLabel* NewCellLabel(QWidget* parent, const QString& text, Qt::TextFormat format, const char* name = nullptr) {
  auto* label = new QLabel(parent);
  if (name) label->setObjectName(QLatin1String(name));
  label->setTextFormat(format);
  label->setText(text);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

// Column widths of a table, narrower ones below 400 pixels (a 1024-pixel screen) so the names
// keep their room.
QList<int> NarrowOr(int tableWidth, const QList<int>& wide, const QList<int>& narrow) {
  // A box table 282 pixels wide takes the narrow list, so its fixed columns use 32 + 85 + 40 = 157
  // pixels instead of 35 + 95 + 50 = 180, and 23 more remain for the name.
  return tableWidth < 400 ? narrow : wide;
}

// The number goes in as a QVariant under the display role, not as text, so the item keeps its
// numeric type.
void SetCentredNumber(QTreeWidgetItem* item, int column, const QVariant& value) {
  item->setData(column, Qt::DisplayRole, value);
  item->setTextAlignment(column, int(Qt::AlignHCenter | Qt::AlignVCenter));
}

// A table of rows of varying height with its own header, as the screen's tables are built.
Table* NewSummaryTable(QWidget* parent, const char* name) {
  auto* header = new Header(parent);
  header->setObjectName(QStringLiteral("Header"));
  auto* table = new Table(parent);
  table->setObjectName(QLatin1String(name));
  // Heading and totals rows hold label widgets while player rows hold plain text, so one height
  // measured from the first row must not be applied to the others.
  table->setUniformRowHeights(false);
  table->setIconSize(QSize(26, 14));
  table->setHeader(header);
  // The order of insertion is the order shown. Sorting would move the heading row and the totals
  // row of a box table away from its top and bottom, and would break up the ranking.
  table->setSortingEnabled(false);
  QObject::connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  return table;
}

}  // namespace

TransferSummaryScreen::TransferSummaryScreen(QWidget* parent) : ScreenBase(parent, kScreenId), team(g_SelectedTeam) {
  setupUi();
}

// Reads positions 0, 1 and 2 in the order SaveToHistory writes them; a change to one list needs
// the same change in the other. Negative rows and scroll positions become 0. The values must be in
// place before setupUi, because its updateScreen already scrolls to them.
TransferSummaryScreen::TransferSummaryScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId) {
  team = HistoryParam(entry, 0, g_SelectedTeam);
  teamsTableRow = qMax(0, HistoryParam(entry, 1, 0));
  boxScroll = qMax(0, HistoryParam(entry, 2, 0));
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setupUi();
}

// Called from the destructor, the virtual call resolves to this class's own version, and the
// members it writes still exist.
TransferSummaryScreen::~TransferSummaryScreen() { SaveToHistory(); }

void TransferSummaryScreen::SaveToHistory() { PushScreenHistory(screenId, {team, teamsTableRow, boxScroll}); }

// PlacePanels has to run before updateScreen, which takes the box width from boxArea. The scroll
// bar is connected before there are boxes; BuildBoxesInView returns at once while the list is
// empty.
void TransferSummaryScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  leftPanel = new BackgroundLabel(this, QString());
  leftPanel->setObjectName(QStringLiteral("no_bg"));
  rightPanel = new BackgroundLabel(this, tr("TEAMS / VALUE GAINED"));
  boxArea = new QScrollArea(leftPanel);
  boxArea->setObjectName(QStringLiteral("scheduleArea"));
  boxArea->setFrameShape(QFrame::NoFrame);
  // The content label keeps the height updateScreen gives it, 180 pixels a team. A resizable
  // widget would be fitted to the viewport instead.
  boxArea->setWidgetResizable(false);
  boxArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(boxArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &TransferSummaryScreen::BuildBoxesInView);
  // The range changes when the content is set or the viewport is resized. A taller viewport can
  // uncover boxes without moving the scroll value, so valueChanged alone would leave them without
  // tables.
  connect(boxArea->verticalScrollBar(), &QScrollBar::rangeChanged, this, &TransferSummaryScreen::BuildBoxesInView);
  teamsTable = NewSummaryTable(rightPanel, "NoHover");
  connect(teamsTable, &Table::BackSlotClicked, this, &TransferSummaryScreen::BackSlotClicked);
  connect(teamsTable, &Table::NextSlotClicked, this, &TransferSummaryScreen::NextSlotClicked);
  PlacePanels();
  updateScreen();
}

// Three quarters of the width go to the boxes. At 1000 pixels the left panel spans 5 to 755 and
// the right one 760 to 995, which leaves 5-pixel gaps. The qMax calls keep sizes from going
// negative on a tiny window.
void TransferSummaryScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  const int left = int(w * 0.75);
  leftPanel->setGeometry(5, 5, left, qMax(0, h - 10));
  rightPanel->setGeometry(left + 10, 5, qMax(0, w - left - 15), qMax(0, h - 10));
  boxArea->setGeometry(0, 0, leftPanel->width(), leftPanel->height());
  teamsTable->setGeometry(0, 35, rightPanel->width(), qMax(0, rightPanel->height() - 40));
}

void TransferSummaryScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // Without panels there is nothing to place yet; setupUi calls PlacePanels itself once they
  // exist.
  if (leftPanel) PlacePanels();
}

void TransferSummaryScreen::refreshFromWorld() {
  // Must come before updateScreen, since replacing the content widget puts the scroll bar back to
  // 0.
  StoreBoxScroll();
  updateScreen();
}

void TransferSummaryScreen::updateScreen() {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  CTeam* managerTeam = manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
  const CTeam* selected = GetTeamByIndex(g_SelectedTeam);
  // With no valid selected team the current league is shown instead.
  const CLeague* league = GetLeagueByIndex(selected ? selected->league : int(g_CurrentLeague));
  const TransferSummary summary = CollectTransferMovements(league, WorldDate());

  // The boxes are laid out on a new content label out of sight; setting it deletes the old one.
  // Their tables are built as they come into view.
  boxes.clear();
  const int boxWidth = boxArea->width() - 5;
  content = new QLabel();
  content->setObjectName(QStringLiteral("transparent"));
  content->setGeometry(0, 0, boxWidth, kBoxHeight * summary.teams.size());
  // Box i starts at 180 * i, so box 3 is at 540. BuildBoxesInView divides by the same height to
  // get from a scroll position back to a box.
  for (int i = 0; i < summary.teams.size(); ++i) AddBox(summary.teams.at(i), kBoxHeight * i, boxWidth);
  boxArea->setWidget(content);

  FillTeamsTable(summary.teams, summary.ranking, managerTeam);
  if (QTreeWidgetItem* row = teamsTable->topLevelItem(teamsTableRow)) teamsTable->scrollToItem(row);
  // The range comes from the content, so the position can be restored only after setWidget; a
  // value beyond the range is clamped by the scroll bar. If the value does not change no signal
  // follows, hence the explicit build after it.
  boxArea->verticalScrollBar()->setValue(boxScroll);
  BuildBoxesInView();
}

// Makes the cheap part of a box: background, name, logo and record. The moves are copied as ids,
// because the pointers in transfers are not kept for the later BuildBox. Needs content to be set,
// as the background is its child.
void TransferSummaryScreen::AddBox(const TeamTransfers& transfers, int top, int boxWidth) {
  CTeam* shown = transfers.team;
  Box box;
  box.team = shown->id;
  for (const TransferRow& row : transfers.added)
    box.added.append({row.player->id, row.kind == CPlayerTransaction::kTransfer, row.stars});
  for (const TransferRow& row : transfers.lost)
    box.lost.append({row.player->id, row.kind == CPlayerTransaction::kTransfer, row.stars});
  box.addedValue = transfers.addedValue;
  box.lostValue = transfers.lostValue;

  box.background = new QLabel(content);
  box.background->setObjectName(QStringLiteral("BackgroundLabel"));
  box.background->setGeometry(0, top, boxWidth - 15, kBoxHeight - 3);
  auto* title = NewCellLabel(box.background, shown->GetFullName(-1).toUpper(), Qt::PlainText, "BoxHeaderLabel");
  title->setGeometry(5, 5, boxWidth - 20, 20);
  auto* logo = new QLabel(box.background);
  logo->setScaledContents(true);
  logo->setPixmap(shown->GetLogoPixmap());
  logo->setGeometry(5, 25, 100, 100);
  auto* record = NewCellLabel(box.background, shown->GetShortRecordText(), Qt::PlainText);
  // Replaces the left alignment that NewCellLabel gives, so the record sits centred under the
  // logo.
  record->setAlignment(Qt::AlignCenter);
  record->setGeometry(5, 130, 100, 23);
  boxes.append(box);
}

void TransferSummaryScreen::BuildBoxesInView() {
  if (boxes.isEmpty()) return;
  const int top = boxArea->verticalScrollBar()->value();
  // Counts at least one box height, so a viewport that has no height yet still gets its first box
  // built.
  const int bottom = top + qMax(kBoxHeight, boxArea->viewport()->height());
  // The pixel at bottom is already out of view, hence the minus 1. Scrolled to 400 with a
  // 600-pixel viewport, boxes 400 / 180 = 2 to 999 / 180 = 5 are built; with a bottom of exactly
  // 900 the last is 4, not 5.
  const int last = qMin(int(boxes.size()) - 1, (bottom - 1) / kBoxHeight);
  for (int i = qMax(0, top / kBoxHeight); i <= last; ++i) BuildBox(boxes[i]);
}

void TransferSummaryScreen::BuildAllBoxes() {
  for (Box& box : boxes) BuildBox(box);
}

void TransferSummaryScreen::BuildBox(Box& box) {
  // addedTable doubles as the mark of a finished box, so repeated scroll signals cost little. A
  // box whose team is not found stays unmarked and is tried again at the next call.
  if (box.addedTable) return;
  CTeam* shown = GetTeamByIndex(box.team);
  if (!shown) return;
  const int boxWidth = content->width();
  // With content 705 pixels wide, each table gets 605 / 2 - 20 = 282 pixels. The first begins at
  // 105, right of the logo, the second at 397, and it ends at 679 within the 690-pixel background.
  const int tableWidth = (boxWidth - 100) / 2 - 20;
  box.addedTable = NewMovesTable(box.background, QRect(105, 30, tableWidth, 140), shown, tr(" Player Added"), box.added,
                                 box.addedValue);
  box.lostTable = NewMovesTable(box.background, QRect(115 + tableWidth, 30, tableWidth, 140), shown, tr(" Player Lost"),
                                box.lost, box.lostValue);
  // A child added to a parent that is already visible stays hidden until it is shown explicitly.
  box.addedTable->show();
  box.lostTable->show();
}

Table* TransferSummaryScreen::NewMovesTable(QWidget* parent, const QRect& place, CTeam* shown, const QString& title,
                                            const QList<BoxRow>& rows, int value) {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  Table* table = NewSummaryTable(parent, "alternate_row_color");
  table->setStyleSheet(BoxTableStyle(shown, manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr));
  table->setGeometry(place);
  connect(table, &Table::itemClicked, this, &TransferSummaryScreen::OpenPlayerSlot);
  table->setColumnCount(4);
  // Reads the table's width, so the geometry has to be set before this.
  SetTableColumns(table, NarrowOr(table->width(), {35, 0, 95, 50}, {32, 0, 85, 40}), {});
  table->setUpdatesEnabled(false);

  // The headings are the first row of the table, built from labels. This row and the totals row
  // carry no player id, and OpenPlayerSlot ignores a click on them for that reason.
  auto* heading = new TableItem(table);
  const QString headings[] = {tr(" POS"), title, tr("Via"), tr("Val.")};
  for (int c = 0; c < 4; ++c) {
    auto* label = new HeaderLabel(table);
    label->setObjectName(QStringLiteral("header_teamcolor"));
    label->setTextFormat(Qt::PlainText);
    label->setText(headings[c]);
    label->setAlignment((c == 3 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    table->setItemWidget(heading, c, label);
  }

  int shownRows = 0;
  for (const BoxRow& row : rows) {
    const CPlayer* player = GetPlayerByIndex(row.player);
    // A player no longer found is left out of the rows and of the count in the totals line, while
    // the sum stays the value passed in.
    if (!player) continue;
    ++shownRows;
    auto* item = new TableItem(table);
    item->setText(0, player->GetPositionAbbreviation(false));
    item->setText(1, player->GetFullName());
    item->setData(1, kPlayerIdRole, player->id);
    item->setForeground(1, QColor(kPlayerLinkColour));
    QFont bold = item->font(1);
    bold.setBold(true);
    item->setFont(1, bold);
    item->setText(2, row.trade ? tr("Trade") : tr("Free Agency"));
    SetCentredNumber(item, 3, row.stars);
  }

  auto* totals = new TableItem(table);
  table->setItemWidget(totals, 1, NewCellLabel(table, tr("Total: %1 Players").arg(shownRows), Qt::PlainText));
  table->setItemWidget(totals, 2, NewCellLabel(table, QString(), Qt::PlainText, "bold_no_bg"));
  QLabel* sum = NewCellLabel(table, QString::number(value), Qt::PlainText, "bold_no_bg");
  sum->setAlignment(Qt::AlignCenter);
  table->setItemWidget(totals, 3, sum);
  table->setUpdatesEnabled(true);
  return table;
}

void TransferSummaryScreen::FillTeamsTable(const QList<TeamTransfers>& teams, const QList<int>& ranking,
                                           CTeam* managerTeam) {
  teamsTable->BeginFill();
  // A new style sheet repolishes the table: only when it changes, and on the emptied table.
  if (teamsTable->styleSheet() != GetTableHeaderStyle(managerTeam)) teamsTable->setHeaderStyle(managerTeam);
  teamsTable->setColumnCount(4);
  SetTableColumns(teamsTable, NarrowOr(teamsTable->width(), {35, 23, 0, 50}, {28, 23, 0, 38}),
                  {tr("POS"), QString(), tr("TEAM"), tr("VAL")});
  int place = 0;
  // Ranking holds positions in teams, best first. With {2, 0, 1} the team at position 2 gets place
  // 1, while the boxes on the left keep the order of teams.
  for (const int position : ranking) {
    const TeamTransfers& transfers = teams.at(position);
    CTeam* shown = transfers.team;
    auto* item = new TableItem(teamsTable);
    SetCentredNumber(item, 0, ++place);
    item->setIcon(1, QIcon(shown->GetLogoPixmap()));
    item->setTextAlignment(1, int(Qt::AlignLeft | Qt::AlignVCenter));
    // Gives for example "Team#12", which openLabelLinkSlot takes apart again. The name is escaped
    // because the label is rich text and a character such as & or < would be read as markup.
    const QString link = QStringLiteral("<a href=\"Team#%1").arg(shown->id) + QLatin1String(kTeamLinkStyle) +
                         shown->GetFullName(-1).toHtmlEscaped() + QStringLiteral("</a>");
    QLabel* name = NewCellLabel(teamsTable, link, Qt::RichText, "table_click");
    connect(name, &QLabel::linkActivated, this, &TransferSummaryScreen::openLabelLinkSlot);
    teamsTable->setItemWidget(item, 2, name);
    SetCentredNumber(item, 3, transfers.Gained());
  }
  teamsTable->EndFill();
}

void TransferSummaryScreen::StoreBoxScroll() { boxScroll = boxArea->verticalScrollBar()->value(); }

void TransferSummaryScreen::openLabelLinkSlot(QString link) {
  StoreBoxScroll();
  if (!link.contains(QLatin1String("Team"))) return;
  const int hash = link.indexOf(QLatin1Char('#'));
  // Rejects a link without an index, such as "Team#". For "Team#12" the hash is at 4 and the
  // number is read from position 5.
  if (hash < 0 || hash == link.size() - 1) return;
  bool ok = false;
  const int index = link.mid(hash + 1).toInt(&ok);
  if (!ok || !GetTeamByIndex(index)) return;
  // The signal carries no team, so the selection has to be changed before it is emitted.
  g_SelectedTeam = index;
  emit openRosterScreen(false, -1);
}

void TransferSummaryScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button) {
  bool ok = false;
  // An item without the id role yields an invalid value, for which toInt sets ok to false; with
  // another button or no item ok keeps its initial false. Either way nothing opens.
  const int player = item && button == 0 ? item->data(1, kPlayerIdRole).toInt(&ok) : -1;
  if (ok && GetPlayerByIndex(player)) open_label_link(QStringLiteral("player#%1").arg(player));
}

void TransferSummaryScreen::open_label_link(QString link) {
  StoreBoxScroll();
  emit openLabelLink(link);
}
