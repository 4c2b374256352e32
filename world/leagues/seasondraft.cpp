/*
 * Builds the list of a season's draft picks by searching the players' own draft records.
 * SeasonDraftsOf chooses the drafts; CollectSeasonDraftPicks takes such a list, turns the season
 * into a calendar year through DraftYearOfSeason and keeps the records that match on both draft id
 * and year.
 */
#include "world/leagues/seasondraft.h"

#include <algorithm>

#include "world/leagues/draft.h"
#include "world/leagues/draftlog.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

int DraftYearOfSeason(int season) {
  const quint16 mode = WorldGameMode();
  // Season 2023 gives 2023 in the first two modes and 2024 in any other.
  return mode == kFictionalWorld || mode == kHistoricalWorld ? season : season + 1;
}

QList<const CDraft*> SeasonDraftsOf(const CLeague* league, const CDraft* draft) {
  QList<const CDraft*> drafts;
  if (!IsHistoricalWorld()) {
    if (draft) drafts.append(draft);
    return drafts;
  }
  if (!league) return drafts;
  for (const CDraft* candidate : qAsConst(g_DraftList))
    if (candidate && IsDraftOfLeague(*candidate, *league)) drafts.append(candidate);
  return drafts;
}

QList<SeasonDraftPick> CollectSeasonDraftPicks(const QList<const CDraft*>& drafts, int season, int team) {
  QList<SeasonDraftPick> picks;
  const int year = DraftYearOfSeason(season);
  for (const CDraft* draft : drafts) {
    if (!draft) continue;
    for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
      for (CPlayer* p : *list) {
        // The flag is tested for the active list only, so it cannot drop anyone from the retired
        // list.
        if (!p || (list == &g_PlayerList && p->retired)) continue;
        const int rows = p->GetDraftRecordCount();
        for (int row = 0; row < rows; ++row) {
          if (p->GetDraftRecordValue(row, kDraftRecordDraft) != draft->id ||
              p->GetDraftRecordValue(row, kDraftRecordYear) != year)
            continue;
          SeasonDraftPick pick;
          pick.player = p;
          pick.record = row;
          pick.round = p->GetDraftRecordValue(row, kDraftRecordRound);
          pick.overall = p->GetDraftRecordValue(row, kDraftRecordOverallPick);
          pick.team = p->GetDraftRecordValue(row, kDraftRecordTeam);
          pick.from = p->GetDraftRecordValue(row, kDraftRecordFranchise);
          if (team < 0 || pick.team == team) picks.append(pick);
        }
      }
  }
  // Picks arrive draft by draft and player by player; the sort moves overall 0 of a second draft
  // up beside overall 0 of the first.
  std::stable_sort(picks.begin(), picks.end(),
                   [](const SeasonDraftPick& a, const SeasonDraftPick& b) { return a.overall < b.overall; });
  return picks;
}
