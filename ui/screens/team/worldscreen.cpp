/*
 * Fills one table with a row per nation from g_NationList. The constructor takes the totals,
 * builds the panel and table, sets the geometry and fills the rows, in that order, since the rows
 * show the counts and resizeEvent uses both widgets. Later calls of updateScreen rebuild the rows
 * without counting again.
 */
#include "ui/screens/team/worldscreen.h"

#include <QPixmap>
#include <QResizeEvent>

#include "ui/shell/contentarea.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/lookups/nationtotals.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

WorldScreen::WorldScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  CountWorldNationTotals();
  setObjectName(GetScreenObjectName());
  panel = new BackgroundLabel(this, QString());
  table = new Table(panel);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  table->setUniformRowHeights(false);
  table->setIconSize(QSize(35, 23));
  table->setSortingEnabled(false);
  connect(table, &QTreeWidget::itemClicked, this, &WorldScreen::OpenNationSlot);
  connect(table, &Table::BackSlotClicked, this, &WorldScreen::BackSlotClicked);
  connect(table, &Table::NextSlotClicked, this, &WorldScreen::NextSlotClicked);
  // Comes after the panel and table exist because resizeEvent uses both without a null check.
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  updateScreen();
}

WorldScreen::WorldScreen(const CHistoryEntry&, QWidget* parent) : WorldScreen(parent) {}

WorldScreen::~WorldScreen() { SaveToHistory(); }

// The empty list still records the visit, so the screen can be returned to.
void WorldScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void WorldScreen::CountWorldNationTotals() { CountNationTotals(); }

void WorldScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  const int w = qMax(0, width() - 10);
  const int h = qMax(0, height() - 10);
  panel->setGeometry(5, 5, w, h);
  // At a height of 700 the panel is 690 high and the table 675 from y 5, which leaves 10 pixels
  // free below it.
  table->setGeometry(0, 5, w, qMax(0, height() - 25));
}

void WorldScreen::updateScreen() {
  table->BeginFill();
  // Ten columns: 0 to 8 are visible, and 9 holds the nation id and is hidden below.
  table->setColumnCount(kIdColumn + 1);
  SetTableColumns(table, {0, 45, 35, 120, 120, 100, 100, 100, 100},
                  {tr("NATION"), tr("ABBR"), QStringLiteral(" "), tr("CONTINENT"), tr("POPULATION"), tr("IIHF MEMBER"),
                   tr("LEAGUES"), tr("TEAMS"), tr("PLAYERS")});
  table->setColumnHidden(kIdColumn, true);
  // Short codes, flags and the counts centred, the population to the right.
  const QList<QPair<int, Qt::Alignment>> aligned = {{1, Qt::AlignHCenter}, {2, Qt::AlignHCenter}, {4, Qt::AlignRight},
                                                    {5, Qt::AlignHCenter}, {6, Qt::AlignHCenter}, {7, Qt::AlignHCenter},
                                                    {8, Qt::AlignHCenter}};
  // The same pairs align the header here and the cells in the loop below, so a column's heading
  // and values stay in line.
  for (const auto& [column, alignment] : aligned)
    table->headerItem()->setTextAlignment(column, int(alignment | Qt::AlignVCenter));
  QList<QTreeWidgetItem*> rows;
  rows.reserve(g_NationList.size());
  for (const CNation* nation : qAsConst(g_NationList)) {
    if (!nation) continue;
    // Items are made without a parent and collected, then added in one call, at which point the
    // table takes ownership of them.
    auto* item = new TableItem(nullptr);
    item->setText(0, nation->GetName());
    item->setText(1, nation->abbreviation);
    // A nation without a flag image keeps an empty icon cell.
    if (!nation->flag.isNull()) item->setIcon(2, QPixmap::fromImage(nation->GetFlag()));
    const CContinent* continent = GetContinentByIndex(nation->continentIndex);
    // A continent index that finds nothing shows a dash instead of being dereferenced.
    item->setText(3, continent ? continent->GetName() : QStringLiteral("-"));
    item->setText(4, ConvertNumberToGroupedString(nation->population));
    item->setText(5, nation->IsIIHFMember() ? tr("Yes") : tr("No"));
    item->setText(6, ConvertNumberToGroupedString(nation->leagueCount));
    item->setText(7, ConvertNumberToGroupedString(nation->teamCount));
    item->setText(8, ConvertNumberToGroupedString(nation->playerCount));
    item->setData(kIdColumn, Qt::DisplayRole, nation->id);
    for (const auto& [column, alignment] : aligned) item->setTextAlignment(column, int(alignment | Qt::AlignVCenter));
    rows.append(item);
  }
  table->addTopLevelItems(rows);
  table->EndFill();
}

void WorldScreen::OpenNationSlot(QTreeWidgetItem*, int) {}
