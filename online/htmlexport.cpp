/*
 * Writes the web pages of the exported leagues in three passes: standings and schedules, team
 * rosters, then player profiles. Both sub-folders are made before the first page, and only a
 * folder that cannot be made leads to false. Each pass opens and closes its own progress run and
 * restarts its step count.
 */
#include "online/htmlexport.h"

#include <QCoreApplication>

#include "world/helper/worldsetup.h"
#include "world/leagues/league.h"
#include "world/lookups/worldlookups.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The one test all three passes share, null included, so a team or player without a league is
// skipped like one in a league that is not exported.
bool IsExported(const CLeague* league) { return league && league->isFullLeague && league->isPlayable; }

// The sub-folder `name` of `parent`, made when missing; false with `error` set when it cannot be.
bool EnterFolder(const QDir& parent, const QString& name, QDir* folder, QString* error) {
  *folder = QDir(parent.filePath(name));
  // mkpath answers true for a folder that already exists, so repeated exports reuse the same
  // folders.
  if (folder->exists() || parent.mkpath(name)) return true;
  if (error) *error = QCoreApplication::translate("HtmlExport", "Could not create the folder %1.").arg(folder->path());
  return false;
}
}  // namespace

bool WriteOnlineLeaguePages(const QDir& htmlFolder, const FictionalProgress& progress, QString* error) {
  if (!htmlFolder.exists() && !QDir().mkpath(htmlFolder.absolutePath())) {
    if (error)
      *error = QCoreApplication::translate("HtmlExport", "Could not create the folder %1.").arg(htmlFolder.path());
    return false;
  }
  QDir teamsFolder, playersFolder;
  if (!EnterFolder(htmlFolder, QStringLiteral("teams"), &teamsFolder, error) ||
      !EnterFolder(htmlFolder, QStringLiteral("players"), &playersFolder, error))
    return false;

  // Two steps a league, matching the two Update calls in the loop: three leagues make six steps.
  progress.Open(2 * CountPlayableLeagues());
  int step = 0;
  for (CLeague* league : g_LeagueList) {
    if (!IsExported(league)) continue;
    progress.Update(++step,
                    QCoreApplication::translate("HtmlExport", "%1: Create Standings").arg(league->abbreviation));
    league->WriteStandingsHtml(htmlFolder);
    progress.Update(++step, QCoreApplication::translate("HtmlExport", "%1: Create Schedule").arg(league->abbreviation));
    league->WriteScheduleHtml(htmlFolder);
  }
  progress.Close();

  progress.Open(CountTeamsInPlayableLeagues());
  step = 0;
  for (const CTeam* team : g_TeamList) {
    const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (!IsExported(league)) continue;
    progress.Update(++step, QCoreApplication::translate("HtmlExport", "%1: Create Roster").arg(team->abbreviation));
    team->WriteRosterHtml(teamsFolder, league);
  }
  progress.Close();

  progress.Open(CountPlayersInPlayableLeagues());
  step = 0;
  for (const CPlayer* player : g_PlayerList) {
    // A player leads to his league through his team. Each lookup runs only if the one before gave
    // something, so a player without a team ends as a null league.
    const CTeam* team = player ? GetTeamByIndex(player->team) : nullptr;
    const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (!IsExported(league)) continue;
    progress.Update(++step,
                    QCoreApplication::translate("HtmlExport", "%1: Create Player Bio").arg(player->GetFullName()));
    player->WriteProfilePage(playersFolder, league);
  }
  progress.Close();
  return true;
}
