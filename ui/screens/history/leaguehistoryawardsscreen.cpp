/*
 * Shows one group of award winners as a table of seasons against awards. Both constructors end in
 * setupUi, which builds the table and the group box, places them and runs the first fill; choosing
 * a group stores the view and fills again. A fill collects the cells of the view and turns each
 * winner into a link label, with text from cellText. The view number ties the parts together: it
 * is the box index, it selects the column widths and it is saved with the league on destruction.
 */
#include "ui/screens/history/leaguehistoryawardsscreen.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QResizeEvent>

#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/award.h"
#include "world/leagues/awardcells.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {

constexpr int kLastTitleSection = 5;

// Column widths by view, the season column first; below 1 a column stretches.
QList<int> ViewWidths(int view) {
  // The length of the list also sets the column count: six widths mean the season and five awards,
  // so a list must not outgrow the awards collected for its view.
  switch (view) {
    case 0:
      return IsNarrowHistoryScreen() ? QList<int>{-75, 150, 140, 150, 180, 225}
                                     : QList<int>{100, -180, -180, -180, -180, -180};
    case 1:
      return {100, -250, -250, -250};
    default:
      return {100, -220, -220, -220, -220};
  }
}

}  // namespace

LeagueHistoryAwardsScreen::LeagueHistoryAwardsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) { setupUi(); }

LeagueHistoryAwardsScreen::LeagueHistoryAwardsScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId) {
  league = GetLeagueByIndex(HistoryParam(entry, 0, -1));
  // Must be read before setupUi, which selects the box entry and runs the first fill from it.
  view = HistoryParam(entry, 1, 0);
  setupUi();
}

// Destroying the screen is what records its state; inside a destructor the virtual call resolves
// to this class's own version.
LeagueHistoryAwardsScreen::~LeagueHistoryAwardsScreen() { SaveToHistory(); }

void LeagueHistoryAwardsScreen::SaveToHistory() { PushScreenHistory(screenId, {league ? league->id : -1, view}); }

void LeagueHistoryAwardsScreen::setupUi() {
  SetUpHistoryScreen(this);
  main = AddHistoryTable(this);
  Table* table = main.table;
  table->setFocusPolicy(Qt::NoFocus);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setIconSize(QSize(70, 15));
  groupBox = new ComboBox(main.panel);
  groupBox->view()->setMinimumHeight(34);
  groupBox->addItem(tr("Skater Awards"));
  groupBox->addItem(tr("Goalie Awards"));
  groupBox->addItem(tr("Misc Awards"));
  // A view restored from the history shows in the box too.
  groupBox->setCurrentIndex(view >= 0 && view < kAwardGroupCount ? view : 0);
  // The activated signal comes from the user's choice only, so setting the index above starts no
  // fill; the first one is the updateScreen call below.
  connect(groupBox, QOverload<int>::of(&QComboBox::activated), this, &LeagueHistoryAwardsScreen::TableContentSlot);
  placeChildren();
  updateScreen();
}

void LeagueHistoryAwardsScreen::placeChildren() {
  main.panel->setGeometry(HistoryMainPanelRect(width(), height()));
  // The strip of 35 above the table holds the box, which ends at 30. A panel 600 high gives a
  // table 555 high, with 10 left below it.
  main.table->setGeometry(0, 35, main.panel->width(), qMax(0, main.panel->height() - 45));
  // Uses the table's new width, so the table must be placed first: at a width of 1000 the box runs
  // from 815 to 995.
  groupBox->setGeometry(main.table->width() - 185, 5, 180, 25);
}

void LeagueHistoryAwardsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceHistoryScreen(this);
  placeChildren();
}

void LeagueHistoryAwardsScreen::TableContentSlot(int index) {
  view = index;
  updateScreen();
}

QString LeagueHistoryAwardsScreen::cellText(const AwardCell& cell) const {
  const QString br = QStringLiteral("<br>");
  // A manager's cell is finished in this branch, because the code below dereferences the player,
  // which has to be set for any other winner.
  if (cell.manager) {
    const QString link = HistoryLinkText(QStringLiteral("personal"), cell.manager->id, cell.manager->GetFullName());
    return cell.figures ? link + br + tr("Wins: ") + QString::number(cell.wins) + br : link;
  }
  const QString link = HistoryPlayerLinkText(*cell.player, cell.retired);
  if (!cell.figures) return link;
  const CSkaterStatTotals& s = cell.skater;
  const CGoalieStatTotals& g = cell.goalie;
  QString figures;
  switch (cell.kind) {
    case kAwardMostGoals:
      figures = tr("Goals: ") + QString::number(s.goals);
      break;
    case kAwardMostPoints:
      figures = tr("Points: ") + QString::number(s.points);
      break;
    case kAwardBestPlusMinus:
      figures = tr("Plus/Minus: ") + QString::number(s.plusMinus);
      break;
    case kAwardBestDefenceman:
    case kAwardBestDefensiveForward:
      figures = tr("Points: ") + QString::number(s.points) + tr(" Plus/Minus: ") + QString::number(s.plusMinus);
      break;
    case kAwardBestGoalie:
      figures = tr("GP: ") + QString::number(g.gamesPlayed) + tr(" SV%: ") + ConvertPctToString(g.savePercentage) +
                tr(" SO: ") + QString::number(g.shutouts);
      break;
    case kAwardBestSavePercentage:
      figures = tr("Save Perc.: ") + ConvertPctToString(g.savePercentage);
      break;
    case kAwardFewestGoalsAgainst:
      figures = tr(" Goals Against: ") + QString::number(g.goalsAgainst);
      break;
    // Awards without a case of their own get general figures, and the cell's flag picks the goalie
    // or the skater set, such as "GP: 60 Points: 85 Plus/Minus: 12".
    default:
      figures = cell.goalieFigures
                    ? tr("GP: ") + QString::number(g.gamesPlayed) + tr(" Save Perc.: ") +
                          ConvertPctToString(g.savePercentage) + tr(" Shutouts: ") + QString::number(g.shutouts)
                    : tr("GP: ") + QString::number(s.gamesPlayed) + tr(" Points: ") + QString::number(s.points) +
                          tr(" Plus/Minus: ") + QString::number(s.plusMinus);
  }
  return link + br + figures + br;
}

void LeagueHistoryAwardsScreen::updateScreen() {
  league = GetLeagueByIndex(g_CurrentLeague);
  // A view outside the groups returns before anything is cleared, so the table and the browse list
  // stay as they were.
  if (view < 0 || view >= kAwardGroupCount) return;
  g_PlayerBrowseList.clear();
  Table* table = main.table;
  BeginHistoryFill(table, 0);
  const AwardCells awards = CollectAwardCells(league, view);
  const QList<int> widths = ViewWidths(view);
  QStringList titles{tr("SEASON")};
  // Column 0 is the season, so column 1 takes name 0. The names, like the cells of each row below,
  // must reach the last award column, since at() needs a valid index.
  for (int column = 1; column < widths.size(); ++column) titles << awards.names.at(column - 1).toUpper();
  table->setColumnCount(widths.size());
  SetTableColumns(table, widths, titles);
  // The second bound matters for the shorter views: the goalie view has four columns, so the loop
  // stops after section 3.
  for (int section = 0; section <= kLastTitleSection && section < widths.size(); ++section)
    table->headerItem()->setTextAlignment(section, Qt::AlignLeft);

  for (const AwardSeasonRow& row : awards.rows) {
    auto* item = new TableItem(table);
    item->setText(0, ConvertYearToSeasonString(static_cast<quint16>(row.season)));
    for (int column = 1; column < widths.size(); ++column) {
      const AwardCell& cell = row.cells.at(column - 1);
      // A negative kind leaves the cell blank; cellText must not see it, as it expects a manager
      // or a player.
      if (cell.kind < 0) continue;
      QLabel* label = SetLinkCell(table, item, column, cellText(cell), QStringLiteral("TableClick"));
      label->setAlignment(Qt::AlignLeft);
      label->setWordWrap(true);
      connect(label, &QLabel::linkActivated, this, &LeagueHistoryAwardsScreen::openLabelLink);
    }
  }
  EndHistoryFill(table, 0, Qt::DescendingOrder);
}
