/*
 * Builds and fills a two-sided table with one row per board: the season record on the left, the
 * statistic's name in the middle and the career record on the right. Build creates the widgets,
 * Clear empties the rows and sets the titles for a view, and Fill adds the rows and returns their
 * link labels. These free functions keep no state of their own; the widgets travel in the
 * LeaderboardsOverview struct, and Clear also empties the shared g_PlayerBrowseList.
 */
#include "ui/screens/history/leaderboardsoverview.h"

#include <QAbstractItemView>

#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/dateformat.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {

// The columns mirror each other around kBoardColumn: 0 to 4 are season holder, flag, value, year
// and link; 6 to 9 are career link, value, flag and holder.
constexpr int kColumns = 10;
constexpr int kBoardColumn = 5;
constexpr int kIconSize = 45;

// The macro only marks the texts for translation; Tr looks them up when the titles are set, so
// they follow the language in use then.
const char* const kTitles[kColumns] = {QT_TRANSLATE_NOOP("LeaderboardsOverview", "PLAYER"),
                                       "",
                                       QT_TRANSLATE_NOOP("LeaderboardsOverview", "VALUE"),
                                       QT_TRANSLATE_NOOP("LeaderboardsOverview", "YEAR"),
                                       QT_TRANSLATE_NOOP("LeaderboardsOverview", "BOARD"),
                                       QT_TRANSLATE_NOOP("LeaderboardsOverview", "STAT"),
                                       QT_TRANSLATE_NOOP("LeaderboardsOverview", "BOARD"),
                                       QT_TRANSLATE_NOOP("LeaderboardsOverview", "VALUE"),
                                       "",
                                       QT_TRANSLATE_NOOP("LeaderboardsOverview", "PLAYER")};

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup fails and the
// source text is shown.
QString Tr(const char* text) { return QCoreApplication::translate("LeaderboardsOverview", text); }

void SetFlagCell(QTreeWidget* table, QTreeWidgetItem* item, int column, const CPlayer& player) {
  auto* flag = new QLabel(table);
  flag->setAlignment(kFlagCell);
  if (const CNation* nation = GetNationByIndex(player.GetNationIndex())) {
    const QImage picture = nation->GetFlag();
    if (!picture.isNull()) flag->setPixmap(QPixmap::fromImage(picture));
  }
  // The label is set even without a nation or picture, which leaves a blank cell. The tree owns it
  // from here on.
  table->setItemWidget(item, column, flag);
}

QLabel* SetPlayerCell(QTreeWidget* table, QTreeWidgetItem* item, int column, const CPlayer& player,
                      Qt::Alignment alignment) {
  QLabel* label =
      SetLinkCell(table, item, column, HistoryPlayerLinkText(player, player.retired), QStringLiteral("TableClick"));
  label->setAlignment(alignment);
  return label;
}

QLabel* SetBoardLinkCell(QTreeWidget* table, QTreeWidgetItem* item, int column, const QString& anchor, int board,
                         const QString& text) {
  QLabel* label = SetLinkCell(table, item, column, HistoryLinkText(anchor, board, text), QStringLiteral("TableClick"));
  label->setAlignment(kFlagCell);
  return label;
}

}  // namespace

LeaderboardGroup LeaderboardsOverviewGroup(int view) {
  // Any view other than 1 counts as skaters.
  return view == 1 ? LeaderboardGroup::kGoalie : LeaderboardGroup::kSkater;
}

int LeaderboardsOverviewCode(int view, int board) {
  const QList<const LeaderboardStat*> boards = LeaderboardBoards(LeaderboardsOverviewGroup(view));
  // With 10 boards, 9 is the last valid number; 10 or -1 gives -1 instead of reading outside the
  // list.
  return board >= 0 && board < boards.size() ? boards.at(board)->code : -1;
}

LeaderboardsOverview BuildLeaderboardsOverviewWidgets(QWidget* screen) {
  LeaderboardsOverview overview;
  overview.table = BuildHistoryTable(screen);
  BackgroundLabel* panel = overview.table.panel;
  Table* table = overview.table.table;
  panel->setGeometry(HistoryMainPanelRect(screen->width(), screen->height()));
  table->setGeometry(0, 35, panel->width(), qMax(0, panel->height() - 42));
  table->setFocusPolicy(Qt::NoFocus);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setIconSize(QSize(kIconSize, kIconSize));
  // Without sorting a row stays where Fill put it, so its position remains its board number.
  table->setSortingEnabled(false);

  overview.content = new ComboBox(panel);
  overview.content->setGeometry(table->width() - 185, 5, 180, 25);
  overview.content->view()->setMinimumHeight(34);
  // The item order is the view number that LeaderboardsOverviewGroup expects: 0 skaters, 1
  // goalies.
  overview.content->addItem(Tr(QT_TRANSLATE_NOOP("LeaderboardsOverview", "Skaters")));
  overview.content->addItem(Tr(QT_TRANSLATE_NOOP("LeaderboardsOverview", "Goalies")));
  overview.content->setCurrentIndex(0);
  return overview;
}

void PlaceLeaderboardsOverview(const LeaderboardsOverview& overview, const QSize& size) {
  overview.table.panel->setGeometry(HistoryMainPanelRect(size.width(), size.height()));
}

void ClearLeaderboardsOverview(const LeaderboardsOverview& overview, int view) {
  Table* table = overview.table.table;
  g_PlayerBrowseList.clear();
  // The cell widgets go with their rows, so labels returned by an earlier Fill must not be used
  // after this.
  table->clear();
  QStringList titles;
  for (const char* title : kTitles) titles << (*title ? Tr(title) : QString());
  SetTableColumns(table, {150, 35, 75, 110, 75, 0, 75, 75, 35, 150}, titles);
  AlignTitles(table, kFlagCell, {1, 2, 3, 4, 5, 6, 7, 8});
  AlignTitles(table, LeaderboardsOverviewGroup(view) == LeaderboardGroup::kSkater ? kTextCell : kFlagCell, {0, 9});
}

LeaderboardsOverviewLinks FillLeaderboardsOverview(const LeaderboardsOverview& overview, const RecordHolders& holders) {
  Table* table = overview.table.table;
  // The boards list gets two labels per row, season at 2k and career at 2k + 1. The players list
  // skips missing holders, so its index says nothing about the row: if board 0 has no season
  // holder, its first entry is that board's career leader.
  LeaderboardsOverviewLinks links;
  for (int k = 0; k < holders.boards.size(); ++k) {
    const RecordBoard& board = holders.boards.at(k);
    const LeaderboardStat& stat = *board.stat;
    // Joins the table at once, since the cell widgets below need an item that is already in the
    // tree.
    auto* item = new TableItem(table);
    item->setTextAlignment(0, static_cast<int>(kTextCell));
    for (int column = 1; column < kColumns - 1; ++column) item->setTextAlignment(column, static_cast<int>(kFlagCell));
    item->setTextAlignment(kColumns - 1, static_cast<int>(kNumberCell));
    // Without a holder cells 0 to 3 stay empty, but the row keeps its name and both board links.
    if (const CPlayer* holder = board.season.player) {
      links.players << SetPlayerCell(table, item, 0, *holder, kTextCell);
      SetFlagCell(table, item, 1, *holder);
      item->setText(2, FormatLeaderboardValue(stat, board.season.value));
      item->setText(3, ConvertYearToSeasonString(board.season.season));
    }
    // The anchor stays untranslated, so the link reads the same in every language; only the shown
    // text goes through Tr. k is the board's number in holders.
    links.boards << SetBoardLinkCell(table, item, 4, QStringLiteral("Season"), k,
                                     Tr(QT_TRANSLATE_NOOP("LeaderboardsOverview", "Season")));
    auto* name = new PanelProfileLabel(table);
    // Set before the text, so a character such as < in a title is shown and not read as markup.
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(kFlagCell);
    name->setWordWrap(true);
    name->setText(LeaderboardTitle(stat));
    table->setItemWidget(item, kBoardColumn, name);
    links.boards << SetBoardLinkCell(table, item, 6, QStringLiteral("Career"), k,
                                     Tr(QT_TRANSLATE_NOOP("LeaderboardsOverview", "Career")));
    if (const CPlayer* leader = board.career.player) {
      item->setText(7, FormatLeaderboardValue(stat, board.career.value));
      SetFlagCell(table, item, 8, *leader);
      links.players << SetPlayerCell(table, item, 9, *leader, kNumberCell);
    }
  }
  return links;
}
