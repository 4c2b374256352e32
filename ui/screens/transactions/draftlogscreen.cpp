/*
 * Shows the players of one draft and season in a sortable table, with one box to pick the season
 * and another to pick the column set. Both constructors settle the draft, league, season and view
 * before setupUi builds the widgets, and each later change ends in updateScreenSlot, which refills
 * the table from those members. The selected draft, sort column, sort direction and browse list
 * are globals shared with other pages, so refilling the table writes them too. On destruction the
 * state goes to the history, from which the second constructor restores it.
 */
#include "ui/screens/transactions/draftlogscreen.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QResizeEvent>

#include "ui/shell/contentarea.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/playertablesetup.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/draft.h"
#include "world/leagues/draftlog.h"
#include "world/leagues/league.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {
// The context string must equal the class name, as tr() looks the texts up under it when setupUi
// fills the view box. The position in this array is the value kept in view.
const char* const kViewTexts[] = {
    QT_TRANSLATE_NOOP("DraftLogScreen", "Draft Info"),
    QT_TRANSLATE_NOOP("DraftLogScreen", "Skater Stats"),
    QT_TRANSLATE_NOOP("DraftLogScreen", "Goalie Stats"),
};
constexpr int kViews = 3;

int WorldSeasonYear() { return g_WorldState ? g_WorldState->Season : WorldDate().year(); }
}  // namespace

DraftLogScreen::DraftLogScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId), draftIndex(g_SelectedDraft), leagueIndex(g_CurrentLeague) {
  setAttribute(Qt::WA_DeleteOnClose);
  // League() reads leagueIndex, so this can't move ahead of the initialiser list's work.
  season = quint16(GetDraftLogDefaultSeason(draftIndex, League()));
  g_LastSortColumn = 1;
  setupUi();
}

DraftLogScreen::DraftLogScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  // Parameters are read by position and must match the order SaveToHistory writes. The draft and
  // league come first because the season's fallback is worked out from them.
  draftIndex = HistoryParam(entry, 0, g_SelectedDraft);
  leagueIndex = quint16(HistoryParam(entry, 1, g_CurrentLeague));
  rememberedRow = qMax(0, HistoryParam(entry, 2, 0));
  season = quint16(HistoryParam(entry, 3, GetDraftLogDefaultSeason(draftIndex, League())));
  // A stored view outside 0 to 2 is clamped, so 7 becomes 2.
  view = quint16(qBound(0, HistoryParam(entry, 4, 0), kViews - 1));
  setupUi();
}

// The virtual call resolves to this class's version, since derived parts are already gone in a
// destructor.
DraftLogScreen::~DraftLogScreen() { SaveToHistory(); }

void DraftLogScreen::SaveToHistory() {
  PushScreenHistory(screenId, {draftIndex, int(leagueIndex), rememberedRow, int(season), int(view)});
}

void DraftLogScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  if (parentWidget()) setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);

  panel = new BackgroundLabel(this, QString());

  table = AddPlayerTable(this, panel, header, 1, 15);
  table->teamColoredHeader = 0;  // a league's page

  seasonBox = new ComboBox(panel);
  // activated fires on a user's choice only, so the setCurrentIndex calls made while refreshing
  // don't run the slots again.
  connect(seasonBox, qOverload<int>(&QComboBox::activated), this, &DraftLogScreen::TableContentSlot);

  viewBox = new ComboBox(panel);
  for (const char* text : kViewTexts) viewBox->addItem(tr(text));
  viewBox->setCurrentIndex(view);
  viewBox->view()->setMinimumHeight(66);
  connect(viewBox, qOverload<int>(&QComboBox::activated), this, &DraftLogScreen::TableSetSlot);

  PlaceWidgets();
  FillSeasonBox();
  updateScreenSlot();
}

// Positions run from the right edge. With a page 810 wide the panel and table are 800, the season
// box starts at 645 and the view box at 490, leaving 5 pixels between them.
void DraftLogScreen::PlaceWidgets() {
  panel->setGeometry(5, 5, qMax(0, width() - 10), qMax(0, height() - 10));
  table->setGeometry(0, 35, panel->width(), qMax(0, panel->height() - 35 - 8));
  seasonBox->setGeometry(table->width() - 155, 5, 150, 24);
  viewBox->setGeometry(seasonBox->x() - 5 - 150, 5, 150, 24);
}

void DraftLogScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  if (panel) PlaceWidgets();
}

// Draft and league are looked up on every call instead of being kept as pointers; either may be
// null, and callers check.
CDraft* DraftLogScreen::Draft() const { return GetDraftByIndex(draftIndex); }
CLeague* DraftLogScreen::League() const { return GetLeagueByIndex(leagueIndex); }

// The league's past seasons and the current one; the season is chosen, else the year before, else
// the first item.
void DraftLogScreen::FillSeasonBox() {
  const bool historical = IsHistoricalWorld();
  const int seasonYear = WorldSeasonYear();
  const CLeague* league = League();
  QList<int> years = league ? GetLeagueHistoryYears(*league, seasonYear) : QList<int>();
  // Added even without a league, so the box always has an item.
  years.append(seasonYear);
  seasonBox->clear();
  for (const int year : qAsConst(years))
    seasonBox->addItem(QStringLiteral("%1/%2").arg(year).arg(year + 1), historical ? year : year + 1);
  int index = seasonBox->findData(int(season));
  if (index < 0) {
    index = seasonBox->findData(int(season) - 1);
    // season follows the box to the earlier entry: if 2025 is missing but 2024 is listed, season
    // becomes 2024 and the table loads that.
    if (index >= 0) season = quint16(season - 1);
  }
  seasonBox->setCurrentIndex(qMax(0, index));
}

// Adopts the globally selected draft and league and drops the season the user picked;
// refreshFromWorld keeps all three.
void DraftLogScreen::updateScreen() {
  draftIndex = g_SelectedDraft;
  leagueIndex = g_CurrentLeague;
  season = quint16(GetDraftLogDefaultSeason(draftIndex, League()));
  FillSeasonBox();
  updateScreenSlot();
}

void DraftLogScreen::refreshFromWorld() { updateScreenSlot(); }

void DraftLogScreen::updateScreenSlot() {
  const CDraft* draft = Draft();
  const CLeague* league = League();
  // Initial and expansion drafts lock the season box.
  if (draft) seasonBox->setEnabled(!draft->isInitialDraft && !draft->isExpansionDraft);
  // The table's pick numbers are those of the selected draft: this one.
  g_SelectedDraft = draft ? draftIndex : -1;

  // Emptied on each refill; OpenPlayerSlot fills it from the table's players when one is opened.
  g_PlayerBrowseList.clear();
  table->hide();
  table->clear();
  table->season = season;
  table->players = GetDraftLogPlayers(draft, league, season);
  table->tableKind = kViewKinds[qMin<int>(view, kViews - 1)];
  g_LastSortAscending = true;

  table->SetIdColumnGlobals();
  const Qt::SortOrder order = g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
  // The sort below takes its column from the header, so the indicator has to be set first.
  header->setSortIndicator(g_LastSortColumn, order);
  table->customSortByColumn(header->sortIndicatorSection());
  header->setSortIndicator(g_LastSortColumn, order);
  header->setSortIndicatorShown(true);
  table->show();
  viewBox->setCurrentIndex(view);
  // topLevelItem gives null past the last row, so a remembered row that a shorter list lacks
  // causes no scroll.
  if (QTreeWidgetItem* row = table->topLevelItem(rememberedRow)) table->scrollToItem(row);
}

void DraftLogScreen::TableSetSlot(int index) {
  if (index < 0 || index >= kViews) return;
  view = quint16(index);
  updateScreenSlot();
}

void DraftLogScreen::TableContentSlot(int index) {
  if (index < 0 || index >= seasonBox->count()) return;
  season = quint16(seasonBox->itemData(index).toInt());
  updateScreenSlot();
}

void DraftLogScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  // Recorded before the column test, so a click in any column updates the row saved to the
  // history.
  rememberedRow = qMax(0, table->indexOfTopLevelItem(item));
  if (column != 0) return;
  const int player = table->IndexOfItem(item);
  if (player < 0) return;
  const bool retired = item->data(kRetiredColumn, Qt::DisplayRole).toInt() == 1;
  // The signal carries no player index, so the selection and browse list must be in place before
  // it is emitted.
  g_SelectedPlayer = player;
  g_PlayerBrowseList = table->players;
  emit openPlayerInfoScreen(false, retired, 0);
}

void DraftLogScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  if (column != kNameColumn) {
    emit ClosePlayerPopup();
    return;
  }
  const int player = table->IndexOfItem(item);
  if (player < 0) return;
  // Cursor position in page coordinates, moved 10 right and down by the upper area's height plus
  // 10. With a height of 80, (200, 100) becomes (210, 190).
  g_PopupPos = mapFromGlobal(QCursor::pos()) + QPoint(10, g_UpperAreaHeight + 10);
  emit OpenPlayerPopup(player, item->data(kRetiredColumn, Qt::DisplayRole).toInt() == 1);
}
