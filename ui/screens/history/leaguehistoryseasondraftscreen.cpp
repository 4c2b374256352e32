/*
 * Lists the picks of one season's draft of the current league. setupUi builds the page, settles
 * which draft to show and runs the first fill itself; season and view choices refill through
 * updateScreen. A fill renews the season box before the rows, because the box can supply the
 * season. A team link stores the team in g_SelectedTeam and emits the signal that opens its draft.
 */
#include "ui/screens/history/leaguehistoryseasondraftscreen.h"

#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/selection.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/draftlog.h"
#include "world/leagues/league.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {
int CurrentSeason() { return g_WorldState ? g_WorldState->Season : 0; }
}  // namespace

// Inside the parentheses `draft` is the parameter, not the member. An index that names no draft
// becomes -1, which lets setupUi choose one.
LeagueHistorySeasonDraftScreen::LeagueHistorySeasonDraftScreen(QWidget* parent, int season, int draft)
    : ScreenBase(parent, kScreenId), season(season), draft(GetDraftByIndex(draft) ? draft : -1) {
  setupUi();
}

LeagueHistorySeasonDraftScreen::LeagueHistorySeasonDraftScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId) {
  season = HistoryParam(entry, 1, -1);
  view = qBound(0, HistoryParam(entry, 2, 0), 1);
  draft = GetDraftByIndex(HistoryParam(entry, 3, -1)) ? HistoryParam(entry, 3, -1) : -1;
  setupUi();
}

LeagueHistorySeasonDraftScreen::~LeagueHistorySeasonDraftScreen() { SaveToHistory(); }

void LeagueHistorySeasonDraftScreen::SaveToHistory() {
  PushScreenHistory(screenId, {league ? league->id : -1, season, view, draft});
}

void LeagueHistorySeasonDraftScreen::setupUi() {
  SetUpHistoryScreen(this);
  page.Build(this, true);
  page.viewBox->setCurrentIndex(view);
  page.Place(size());
  league = GetLeagueByIndex(g_CurrentLeague);
  // A draft that was passed in or restored wins; the league's own is taken only when there is
  // none.
  if (draft < 0 && league && GetDraftByIndex(league->draftIndex)) draft = league->draftIndex;
  firstFill = true;
  updateScreen();
}

void LeagueHistorySeasonDraftScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceHistoryScreen(this);
  page.Place(size());
}

void LeagueHistorySeasonDraftScreen::updateScreen() {
  emit updateUpperAreaInfo(-1, g_CurrentLeague, -1, -1, -1, -1, false, false, season);
  // The first fill keeps the league and draft set up by setupUi. Without the flag the other branch
  // would at once replace a requested draft with the league's own.
  if (firstFill) {
    firstFill = false;
  } else {
    league = GetLeagueByIndex(g_CurrentLeague);
    draft = league && GetDraftByIndex(league->draftIndex) ? league->draftIndex : -1;
  }
  // Years before 1947 are left out, and without a league the list stays empty.
  QList<int> seasons;
  if (league)
    for (int year : GetLeagueHistoryYears(*league, CurrentSeason()))
      if (year >= kFirstSeason) seasons << year;
  // Opened without a season, the page shows the season its box shows.
  const int boxSeason = page.FillSeasons(seasons, season);
  if (season < 0) season = boxSeason;

  Table* table = page.main.table;
  BeginHistoryFill(table, 0);
  table->clear();
  const CDraft* shown = GetDraftByIndex(draft);
  if (league && shown) {
    page.SetColumns(view, shown->name);
    // The first callback passes its links on through the openLabelLink signal; the second handles
    // them here as team links.
    page.FillRows(
        CollectSeasonDraftPicks(SeasonDraftsOf(league, shown), season), view, league,
        [this](QLabel* link) {
          connect(link, &QLabel::linkActivated, this, &LeagueHistorySeasonDraftScreen::openLabelLink);
        },
        [this](QLabel* link) {
          connect(link, &QLabel::linkActivated, this, &LeagueHistorySeasonDraftScreen::openLabelLinkSlot);
        });
  }
  // Reached without a league or draft too, so the fill begun above is also ended for an empty
  // table.
  table->EndFill();
}

void LeagueHistorySeasonDraftScreen::SelectYearSlot(int index) {
  if (index < 0 || index >= page.seasonBox->count()) return;
  season = page.seasonBox->itemData(index).toInt();
  emit updateYear(season);
  updateScreen();
}

void LeagueHistorySeasonDraftScreen::TableSetSlot(int index) {
  if (index < 0 || index > 1) return;
  view = index;
  updateScreen();
}

void LeagueHistorySeasonDraftScreen::openLabelLinkSlot(const QString& link) {
  const int team = HistoryLinkNumber(link, QStringLiteral("Team"));
  if (!GetTeamByIndex(team)) return;
  g_SelectedTeam = team;
  emit openTeamHistorySeasonDraftScreen(false, season);
}
