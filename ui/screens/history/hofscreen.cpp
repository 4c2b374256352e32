/*
 * Shows the hall of fame one page at a time and rebuilds the whole table on a page change. The
 * page setters go through setPage to updateScreen, which lays out the columns and has addRow turn
 * each record from BuildHallOfFameRows into a row. A row carries its retired-player index in
 * kIdColumn, which OpenPlayerSlot copies to g_SelectedPlayer before asking for the profile. The
 * page and the last clicked row are pushed to the history on destruction and read back by the
 * constructor that takes an entry.
 */
#include "ui/screens/history/hofscreen.h"

#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/selection.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/halloffamerows.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {

// Both pages share these six columns; the page's own figures follow from kGames + 1.
enum Column { kPosition, kPlayer, kNation, kFirstSeason, kLastSeason, kGames };
// Six shared columns plus 12 figures make 18; for goalies, six plus the playing time and 7 figures
// make 14. The widths, the titles and the figures in addRow must change together with these
// counts.
constexpr int kSkaterColumns = 18;
constexpr int kGoalieColumns = 14;

// "GWG" takes 40 pixels: its title does not fit in 35.
const QList<int> kSkaterWidths = {45, -1, 50, 75, 75, 50, 50, 45, 45, 45, 45, 50, 40, 50, 40, 40, 35, 35};
const QList<int> kGoalieWidths = {45, -1, 50, 75, 75, 50, 50, 50, 50, 50, 50, 50, 50, 50};

// Stored as an int and not as text, so a comparison of the data can put 9 before 10.
void SetNumber(QTreeWidgetItem* item, int column, int value) { item->setData(column, Qt::DisplayRole, value); }

// The nation's flag with its name as the tool tip; an empty cell for a nationality naming no nation.
void SetNationCell(QTreeWidget* table, QTreeWidgetItem* item, const CPlayer& player) {
  const CNation* nation = GetNationByIndex(player.GetNationIndex());
  if (!nation) return;
  auto* flag = new QLabel(table);
  flag->setAlignment(kFlagCell);
  const QImage picture = nation->GetFlag();
  if (!picture.isNull()) flag->setPixmap(QPixmap::fromImage(picture));
  flag->setToolTip(nation->GetName());
  table->setItemWidget(item, kNation, flag);
}

}  // namespace

HofScreen::HofScreen(QWidget* parent) : ScreenBase(parent, kScreenId) { setupUi(); }

HofScreen::HofScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  // Restored before setupUi, because the fill at its end already uses both. Missing parameters
  // mean the skaters' page and the first row.
  view = quint16(HistoryParam(entry, 0, 0));
  currentRow = HistoryParam(entry, 1, 0);
  setupUi();
}

HofScreen::~HofScreen() { SaveToHistory(); }

void HofScreen::SaveToHistory() { PushScreenHistory(screenId, {int(view), currentRow}); }

void HofScreen::setupUi() {
  SetUpHistoryScreen(this);
  main = AddHistoryTable(this, HistoryTableStyle::kAlternateRows);
  Table* table = main.table;
  table->setIconSize(QSize(70, 15));
  table->retiredPlayerRows = true;
  table->setSortingEnabled(true);
  connect(table, &QTreeWidget::itemClicked, this, &HofScreen::OpenPlayerSlot);
  placeChildren();
  updateScreen();
}

void HofScreen::placeChildren() {
  main.panel->setGeometry(HistoryMainPanelRect(width(), height()));
  // Leaves 5 pixels above and 10 below: a panel 500 high gives a table of 485, ending at 490.
  main.table->setGeometry(0, 5, qMax(0, main.panel->width() - 5), qMax(0, main.panel->height() - 15));
}

void HofScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceHistoryScreen(this);
  placeChildren();
}

void HofScreen::setPage(quint16 page) {
  // currentRow carries over, so the new page scrolls to the same row number if it has one.
  view = page;
  updateScreen();
}

void HofScreen::setSkater() { setPage(0); }
void HofScreen::setGoalie() { setPage(1); }
void HofScreen::setBuilder() { setPage(2); }

void HofScreen::updateScreen() {
  Table* table = main.table;
  // Runs for every page, so the builders' page, which adds nothing between here and
  // EndHistoryFill, goes through the same steps.
  BeginHistoryFill(table, kIdColumn);
  // The position and name sorts compare the retired players the rows name.
  g_SortColPosition = kPosition;
  g_SortColLastName = kPlayer;
  const bool skaters = view == 0;
  if (skaters || view == 1) {
    table->setColumnCount(skaters ? kSkaterColumns : kGoalieColumns);
    const QStringList titles =
        skaters ? QStringList{tr("POS"),  tr("PLAYER"), tr("NAT"),  tr("FY"),  tr("LY"),  tr("GP"),
                              tr("G"),    tr("A"),      tr("PTS"),  tr("PIM"), tr("+/-"), tr("PP G"),
                              tr("PP A"), tr("SH G"),   tr("SH A"), tr("GWG"), tr("SOG"), tr("HIT")}
                : QStringList{tr("POS"), tr("PLAYER"), tr("NAT"),  tr("FY"),  tr("LY"), tr("GP"), tr("Min"),
                              tr("W"),   tr("L"),      tr("T/OL"), tr("ENG"), tr("SO"), tr("GA"), tr("SA")};
    SetTableColumns(table, skaters ? kSkaterWidths : kGoalieWidths, titles);
    table->headerItem()->setTextAlignment(kNation, static_cast<int>(kFlagCell));
    for (int column = kFirstSeason; column < titles.size(); ++column)
      table->headerItem()->setTextAlignment(column, static_cast<int>(kNumberCell));
    for (const HallOfFameRow& row : BuildHallOfFameRows(g_HallOfFame, view)) addRow(row, skaters);
  }
  EndHistoryFill(table);
  // currentRow is a position in the table, not a player. With 12 saved and only 8 rows,
  // topLevelItem returns null and the scroll is skipped.
  if (QTreeWidgetItem* item = table->topLevelItem(currentRow)) table->scrollToItem(item);
}

void HofScreen::addRow(const HallOfFameRow& row, bool skater) {
  Table* table = main.table;
  const CPlayer& player = *row.record;
  // Complete before it joins the sorting table: the comparison reads its id column.
  auto* item = new TableItem(nullptr);
  item->setText(kPosition, player.GetPositionAbbreviation(false));
  item->setText(kPlayer, player.GetFullName());
  // A first season of 0 leaves both season cells empty instead of showing zeros.
  if (row.firstSeason) {
    SetNumber(item, kFirstSeason, row.firstSeason);
    SetNumber(item, kLastSeason, row.lastSeason);
  }
  SetNumber(item, kGames, row.games);
  // The order must match the titles in updateScreen, as the values are placed by position alone.
  const QList<int> figures =
      skater ? QList<int>{row.goals,
                          row.assists,
                          row.points,
                          row.penaltyMinutes,
                          row.plusMinus,
                          row.powerPlayGoals,
                          row.powerPlayAssists,
                          row.shortHandedGoals,
                          row.shortHandedAssists,
                          row.gameWinningGoals,
                          row.shots,
                          row.hits}
             : QList<int>{row.wins,     row.losses,       row.overtimeLosses, row.emptyNetGoalsAgainst,
                          row.shutouts, row.goalsAgainst, row.shotsAgainst};
  // Starts at 6. A skater's goals go there; a goalie's playing time takes 6 and his wins move to
  // 7.
  int column = kGames + 1;
  if (!skater) {
    // The total is 64 bits wide and is capped before the cast: 3,000,000,000 seconds become
    // 2,147,483,647 rather than a wrapped value.
    const int seconds = static_cast<int>(qMin<qint64>(row.secondsPlayed, std::numeric_limits<int>::max()));
    item->setText(column++, ConvertSecondsToTimeString(seconds, true));
  }
  for (int value : figures) SetNumber(item, column++, value);
  // An item can hold data in columns the table does not show, so 26 works with 18 or 14 columns.
  SetNumber(item, kIdColumn, row.player);
  AlignCells(item, kTextCell, {kPosition, kPlayer});
  for (int c = kNation; c <= kIdColumn; ++c) item->setTextAlignment(c, static_cast<int>(kNumberCell));
  table->addTopLevelItem(item);
  // Comes after the insertion because setItemWidget needs an item that already belongs to the
  // tree.
  SetNationCell(table, item, player);
}

void HofScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column) {
  Table* table = main.table;
  // Stored before the column test, so a click that opens nothing still moves the saved row.
  // Without an item the table's current row is taken.
  currentRow = item ? table->indexOfTopLevelItem(item) : table->currentIndex().row();
  if (!item || column != 0) return;
  g_SelectedPlayer = item->data(kIdColumn, Qt::DisplayRole).toInt();
  emit openPlayerInfoScreen(false, true, 0);
}
