/*
 * Fills a table with the coming events of the current league and records the page in the
 * navigation history. Both constructors end in setupUi, which builds the widgets once and then
 * calls updateScreen; later refreshes call updateScreen alone. That method takes the league from
 * g_CurrentLeague again, so the global selection decides what is shown. The destructor writes the
 * history entry, so closing the page is enough to record it.
 */
#include "ui/screens/league/leagueeventsscreen.h"

#include <QResizeEvent>

#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/comingevents.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldlists.h"

LeagueEventsScreen::LeagueEventsScreen(QWidget* parent) : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  setupUi();
}

// The index read from the entry lasts only until setupUi reaches updateScreen, which replaces it
// with g_CurrentLeague.
LeagueEventsScreen::LeagueEventsScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), leagueIndex(quint16(HistoryParam(entry, 0, g_CurrentLeague))) {
  setupUi();
}

// Inside a destructor the virtual call resolves to this class's own SaveToHistory.
LeagueEventsScreen::~LeagueEventsScreen() { SaveToHistory(); }

void LeagueEventsScreen::SaveToHistory() { PushScreenHistory(screenId, {int(leagueIndex)}); }

void LeagueEventsScreen::setupUi() {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  const int w = width();
  const int h = height();
  panel = new BackgroundLabel(this, QString());
  panel->setGeometry(5, 5, qMax(0, w - 10), qMax(0, h - 10));
  header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));
  table = new Table(panel);
  table->setObjectName(QStringLiteral("alternate_row_color"));
  table->setGeometry(0, 5, qMax(0, w - 10), qMax(0, h - 25));
  // Lets the view measure one row and reuse its height for the others.
  table->setUniformRowHeights(true);
  table->setIconSize(QSize(70, 15));
  table->setHeader(header);
  table->setSortingEnabled(false);
  connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  connect(table, &Table::BackSlotClicked, this, &LeagueEventsScreen::BackSlotClicked);
  connect(table, &Table::NextSlotClicked, this, &LeagueEventsScreen::NextSlotClicked);
  // Comes last because it fills the table and sets its columns, so the table and its header must
  // exist.
  updateScreen();
}

void LeagueEventsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // The panel is null until setupUi has made it.
  if (panel) panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
}

void LeagueEventsScreen::updateScreen() {
  leagueIndex = g_CurrentLeague;
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  // An unknown league ends the update before the table is touched, so its rows stay as they were.
  if (!league) {
    if (g_trace_mode) TraceLog(QStringLiteral("League Events Screen - League -> NULL "));
    return;
  }
  // Hidden during the fill so that the rows are not painted one by one.
  table->hide();
  table->BeginFill();
  // Three columns: 0 for the date, 1 for the text and 2 for the slot index. Only the first two get
  // a width and a title; the third is hidden below.
  table->setColumnCount(kIndexColumn + 1);
  SetTableColumns(table, {kDateWidth, 0}, {tr("DATE"), tr("EVENT")});
  table->setColumnHidden(kIndexColumn, true);
  for (const CLeagueEvent* event : GetComingLeagueEvents(*league)) {
    auto* row = new TableItem(table);
    row->setText(0, ConvertDateToLongString(event->date, true));
    row->setText(1, event->text);
    row->setData(kIndexColumn, Qt::DisplayRole, event->slotIndex);
  }
  table->EndFill();
  table->show();
}
