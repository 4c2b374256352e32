/*
 * Fills one page with a team's picks in a single season's draft. Both constructors set the state
 * first and then call setupUi(), which builds the shared page and runs the first updateScreen().
 * That fill derives everything from g_SelectedTeam and season: first the team, then its league
 * that season, then the league's draft and its picks. The slots change season or view and fill
 * again, and the destructor saves the state for going back.
 */
#include "ui/screens/history/teamhistoryseasondraftscreen.h"

#include <QLabel>
#include <QResizeEvent>

#include "ui/shell/selection.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {
int CurrentSeason() { return g_WorldState ? g_WorldState->Season : 0; }
}  // namespace

TeamHistorySeasonDraftScreen::TeamHistorySeasonDraftScreen(QWidget* parent, int season)
    : ScreenBase(parent, kScreenId), season(season) {
  setupUi();
}

TeamHistorySeasonDraftScreen::TeamHistorySeasonDraftScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId) {
  // The saved league and team ids (parameters 0 and 2) are not read back, since the fill derives
  // both from g_SelectedTeam and season.
  season = HistoryParam(entry, 1, -1);
  // Clamped to the two views, so a saved 7 becomes 1.
  view = qBound(0, HistoryParam(entry, 3, 0), 1);
  setupUi();
}

// Inside a destructor the virtual call resolves to this class's own version. It reads ids through
// team and league, so those records must outlive the screen.
TeamHistorySeasonDraftScreen::~TeamHistorySeasonDraftScreen() { SaveToHistory(); }

void TeamHistorySeasonDraftScreen::SaveToHistory() {
  // The constructor reads these values by position, so their order is fixed; -1 stands for no
  // league or no team.
  PushScreenHistory(screenId, {league ? league->id : -1, season, team ? team->id : -1, view});
}

void TeamHistorySeasonDraftScreen::setupUi() {
  SetUpHistoryScreen(this);
  page.Build(this, false);
  page.viewBox->setCurrentIndex(view);
  page.Place(size());
  updateScreen();
}

void TeamHistorySeasonDraftScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceHistoryScreen(this);
  page.Place(size());
}

void TeamHistorySeasonDraftScreen::updateScreen() {
  // Looked up again on each fill, because openLabelLinkSlot() and other screens change
  // g_SelectedTeam. The season is tested for >= 0 before the cast below, as -1 would turn into
  // 65535 in a quint16.
  team = GetTeamByIndex(g_SelectedTeam);
  // The league of the season's history entry; the running season has none yet, and its draft (a
  // fictional world's of this year) is the team's own league's.
  const CTeamHistoryEntry* entry = team && season >= 0 ? team->GetHistoryEntry(static_cast<quint16>(season)) : nullptr;
  league = entry ? GetLeagueByIndex(entry->seasonLeague) : nullptr;
  if (team && !entry && season == CurrentSeason()) league = GetLeagueByIndex(team->league);
  emit updateUpperAreaInfo(-1, -1, g_SelectedTeam, -1, -1, -1, false, false, season);

  // A team can have more than one history entry for the same season, so each year is added once.
  QList<int> seasons;
  if (team)
    for (const CTeamHistoryEntry* e : team->history)
      if (e && !seasons.contains(e->season)) seasons << e->season;
  page.FillSeasons(seasons, season);

  Table* table = page.main.table;
  table->setHeaderStyle(team);
  BeginHistoryFill(table, 0);
  table->clear();
  // Without a league there is no draft: the columns get an empty draft name and no rows are added,
  // but the fill is still closed by EndFill().
  const CDraft* draft = league ? GetDraftByIndex(league->draftIndex) : nullptr;
  page.SetColumns(view, draft ? draft->name : QString());
  if (team && draft)
    page.FillRows(
        CollectSeasonDraftPicks(SeasonDraftsOf(league, draft), season, team->id), view, league,
        [this](QLabel* link) {
          // These links leave the screen unchanged through the signal, while the second callback's
          // club links are handled by this screen's own slot.
          connect(link, &QLabel::linkActivated, this, &TeamHistorySeasonDraftScreen::openLabelLink);
        },
        [this](QLabel* link) {
          connect(link, &QLabel::linkActivated, this, &TeamHistorySeasonDraftScreen::openLabelLinkSlot);
        });
  table->EndFill();
}

void TeamHistorySeasonDraftScreen::SelectYearSlot(int index) {
  if (index < 0 || index >= page.seasonBox->count()) return;
  season = page.seasonBox->itemData(index).toInt();
  emit updateYear(season);
  updateScreen();
}

void TeamHistorySeasonDraftScreen::TableSetSlot(int index) {
  if (index < 0 || index > 1) return;
  view = index;
  updateScreen();
}

void TeamHistorySeasonDraftScreen::openLabelLinkSlot(const QString& link) {
  const int club = HistoryLinkNumber(link, QStringLiteral("Team"));
  if (!GetTeamByIndex(club)) return;
  // The signal carries only the season, so the club has to be in g_SelectedTeam before it is
  // emitted.
  g_SelectedTeam = club;
  emit openTeamHistorySeasonScreen(false, season);
}
