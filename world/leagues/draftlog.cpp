/*
 * Finds the players a draft log shows and the seasons it can offer. Nothing stores a draft's picks
 * by season here, so the code scans each player's own draft records, first over the active list
 * and then over the retired one. One set shared by these scans keeps a player from being listed
 * twice, also when several drafts of a league are combined. The row of the matching record is left
 * in the player's sortValue, so a later call for another draft or season overwrites it.
 */
#include "world/leagues/draftlog.h"

#include <QSet>
#include <algorithm>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {
constexpr int kFirstHistoryYear = 1916;

// Without a world state the calendar year of the world date stands in for the season year.
int WorldSeasonYear() { return g_WorldState ? g_WorldState->Season : WorldDate().year(); }

// The row of the player's first draft record of the draft in the season; -1 for none.
int FirstRecordRow(const CPlayer& player, int draftId, int season) {
  const int rows = player.GetDraftRecordCount();
  for (int row = 0; row < rows; ++row)
    if (player.GetDraftRecordValue(row, kDraftRecordDraft) == draftId &&
        player.GetDraftRecordValue(row, kDraftRecordYear) == season)
      return row;
  return -1;
}

// Appends the players of the list that the draft picked in the season and `listed` lacks.
void AddPicks(const QList<CPlayer*>& players, bool skipRetired, int draftId, int season, QList<CPlayer*>& out,
              QSet<const CPlayer*>& listed) {
  for (CPlayer* player : players) {
    // Retired players met in the active list are left to the scan of the retired list. A listed
    // player is skipped before his sortValue is touched, so if two drafts of a league picked him,
    // the row from the earlier draft stays.
    if (!player || (skipRetired && player->retired) || listed.contains(player)) continue;
    const int row = FirstRecordRow(*player, draftId, season);
    if (row < 0) continue;
    player->sortValue = row;
    listed.insert(player);
    out.append(player);
  }
}

void AddDraft(int draftId, int season, QList<CPlayer*>& out, QSet<const CPlayer*>& listed) {
  AddPicks(g_PlayerList, true, draftId, season, out, listed);
  AddPicks(g_RetiredPlayerList, false, draftId, season, out, listed);
}
}  // namespace

bool IsDraftOfLeague(const CDraft& draft, const CLeague& league) {
  // A negative id is refused first, since it could equal a negative index held by the league.
  if (draft.id < 0) return false;
  return league.draftIndex == draft.id || league.secondDraftIndex == draft.id || league.initialDraftIndex == draft.id ||
         (draft.isExpansionDraft && draft.expansionLeagueId == league.id);
}

int GetDraftLogDefaultSeason(int draftIndex, const CLeague* league) {
  const bool initialDraft = league && draftIndex >= 0 && league->initialDraftIndex == draftIndex;
  if (IsHistoricalWorld() || (WorldGameMode() == kFictionalWorld && initialDraft)) return WorldSeasonYear();
  return WorldDate().year();
}

QList<int> GetLeagueHistoryYears(const CLeague& league, int seasonYear) {
  const int rowSize = CLeague::kStructureHistoryRowSize;
  // The row count is cut to the whole rows really stored: 10 values with a row size of 4 give 2
  // rows, read at 0 and 4.
  const int rows = std::min<int>(league.structureHistoryRows, league.structureHistory.size() / rowSize);
  QSet<int> begun;
  for (int r = 0; r < rows; ++r) begun.insert(league.structureHistory.at(r * rowSize));
  QList<int> years;
  for (int year = kFirstHistoryYear; year < seasonYear; ++year)
    if (begun.contains(year)) years.append(year);
  return years;
}

QList<CPlayer*> GetDraftLogPlayers(const CDraft* draft, const CLeague* league, int season) {
  QList<CPlayer*> players;
  QSet<const CPlayer*> listed;
  if (draft && (!IsHistoricalWorld() || draft->isInitialDraft || draft->isExpansionDraft)) {
    AddDraft(draft->id, season, players, listed);
    return players;
  }
  if (!league) return players;
  for (const CDraft* candidate : qAsConst(g_DraftList))
    if (candidate && IsDraftOfLeague(*candidate, *league)) AddDraft(candidate->id, season, players, listed);
  return players;
}
