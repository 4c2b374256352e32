// Closing the open game: every record of the world is freed.
#include "world//gm/tradehistory.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/draft.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/players/playertemplate.h"
#include "world/records/arena.h"
#include "world/records/database/database.h"
#include "world/records/geography.h"
#include "world/records/injury.h"
#include "world/records/leaguerules.h"
#include "world/records/moodevent.h"
#include "world/records/names.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/capcommitments.h"
#include "world/teams/openofferindex.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {
// Equals the highest step number CloseGame reports, so the bar is full at "Reset Sim...". The save
// is framed with the same maximum.
constexpr int kSaveAndCloseSteps = 15;

// The search results and the profiles' browse lists point into the record lists about to be freed.
void ForgetRecordViews() {
  g_PlayerSearchResults.clear();
  g_StaffSearchResults.clear();
  g_PlayerBrowseList.clear();
  g_StaffBrowseList.clear();
  // With the browse lists empty, no index into them is valid any more.
  g_BrowsePos = -1;
}
}  // namespace

// A game with an empty name skips the save and goes straight to the close. The save comes first
// because CloseGame frees the records it would write; when it fails, the function returns before
// anything is freed.
OpenGameClose SaveAndCloseOpenGame(const std::function<void(int steps)>& openProgress,
                                   const std::function<void()>& closeProgress, QString* why) {
  if (!g_Database) return OpenGameClose::kClosed;
  if (!g_Database->GetGameName().isEmpty()) {
    openProgress(kSaveAndCloseSteps);
    const bool saved = g_Database->SaveGame(why);
    // Called before the result is looked at, so a failed save also takes the progress display
    // down. The close below does the same.
    closeProgress();
    if (!saved) return OpenGameClose::kSaveFailed;
  }
  openProgress(kSaveAndCloseSteps);
  const bool closed = g_Database->CloseGame(true, why);
  closeProgress();
  if (!closed) return OpenGameClose::kCloseFailed;
  // Reached only after CloseGame has succeeded, since the destructor does not free the global
  // record lists. The pointer is then nulled, so a second call finds no open game and reports
  // kClosed.
  delete g_Database;
  g_Database = nullptr;
  return OpenGameClose::kClosed;
}

// The refusal comes before the first change, so a refused close leaves the world as it was. After
// that the steps cannot fail and the function returns true.
bool DATABASE::CloseGame(bool showProgress, QString* error) {
  if (IsWorldAdvancing()) return RefuseDuringAdvance(WorldFileAction::kClose, "Close Game", error);
  // Sent while the records still exist, so listeners can let go of them; WorldClosed follows once
  // the lists are freed and the world state is reset.
  EmitWorldEvent(WorldClosing{});
  // QT_TR_NOOP below only marks the texts for translation; tr() translates them here, when a step
  // is emitted.
  auto progress = [&](int step, const char* text) {
    if (showProgress) emit UpdateProgressBar(step, tr(text));
  };
  g_CurrentManager = 0;
  ForgetRecordViews();
  FreeRecords(g_InjuryTypeList);
  // The hall of fame object itself stays alive. Its counters are reset together with its lists so
  // that they agree.
  if (g_HallOfFame) {
    g_HallOfFame->inductees.clear();
    g_HallOfFame->nominees.clear();
    g_HallOfFame->extraList1.clear();
    g_HallOfFame->extraList2.clear();
    g_HallOfFame->inducteeCount = 0;
    g_HallOfFame->extraCount = 0;
  }
  progress(1, QT_TR_NOOP("Clear World..."));
  FreeRecords(g_ContinentList);
  FreeRecords(g_CityList);
  FreeRecords(g_StateList);
  FreeRecords(g_NationList);
  FreeRecords(g_RegionList);
  progress(3, QT_TR_NOOP("Clear Players..."));
  FreeRecords(g_PlayerList);
  // Both functions that free g_PlayerList drop these two indexes directly afterwards.
  DropOpenOfferIndex();
  DropCapCommitmentIndex();
  progress(4, QT_TR_NOOP("Clear Templates..."));
  FreeRecords(g_TemplateList);
  progress(5, QT_TR_NOOP("Clear Teams..."));
  FreeRecords(g_TeamList);
  FreeRecords(g_AllStarTeamList);
  progress(6, QT_TR_NOOP("Clear Leagues..."));
  FreeRecords(g_LeagueList);
  progress(7, QT_TR_NOOP("Clear Personnel..."));
  FreeRecords(g_PersonalList);
  // clear() only drops the entries and deletes no person; the personnel list was freed just
  // before.
  g_HumanManagerList.clear();
  FreeRecords(g_RetiredPlayerList);
  progress(8, QT_TR_NOOP("Clear Rules..."));
  FreeRecords(g_RulesList);
  progress(9, QT_TR_NOOP("Clear Playoffs..."));
  FreeRecords(g_TournamentList);
  progress(10, QT_TR_NOOP("Clear Arenas..."));
  FreeRecords(g_ArenaList);
  progress(11, QT_TR_NOOP("Clear Draft..."));
  FreeRecords(g_DraftList);
  progress(12, QT_TR_NOOP("Clear Trades..."));
  FreeRecords(g_TradeOfferList);
  FreeRecords(g_TradeHistoryList);
  progress(13, QT_TR_NOOP("Clear States..."));
  FreeRecords(g_MoodEventKindList);
  FreeRecords(g_TacticTemplateList);
  FreeRecords(g_LeagueEventList);
  ClearNews();
  progress(14, QT_TR_NOOP("Clear Names..."));
  // The pools are emptied while the name table still exists, because they refer to its entries.
  ClearNamePools();
  FreeRecords(g_NameList);
  progress(15, QT_TR_NOOP("Reset Sim..."));
  if (g_WorldState) g_WorldState->ResetWorld();
  EmitWorldEvent(WorldClosed{});
  return true;
}

// A bare clearing of lists: unlike CloseGame it does not test for a running day advance, sends no
// events or progress, and leaves the news, the hall of fame, the current manager and g_WorldState
// alone. A caller that needs those handled must do it itself.
void ClearAllRecordLists() {
  ForgetRecordViews();
  FreeRecords(g_TeamList);
  FreeRecords(g_TacticTemplateList);
  FreeRecords(g_AllStarTeamList);
  FreeRecords(g_LeagueList);
  FreeRecords(g_PlayerList);
  DropOpenOfferIndex();
  DropCapCommitmentIndex();
  FreeRecords(g_RetiredPlayerList);
  FreeRecords(g_PersonalList);
  g_HumanManagerList.clear();
  FreeRecords(g_ArenaList);
  FreeRecords(g_MoodEventKindList);
  FreeRecords(g_TradeHistoryList);
  FreeRecords(g_CityList);
  FreeRecords(g_RulesList);
  FreeRecords(g_NationList);
  FreeRecords(g_ContinentList);
  FreeRecords(g_StateList);
  FreeRecords(g_TradeOfferList);
  FreeRecords(g_InjuryTypeList);
  FreeRecords(g_TournamentList);
  FreeRecords(g_DraftList);
  FreeRecords(g_RegionList);
  FreeRecords(g_TemplateList);
  FreeRecords(g_LeagueEventList);
  // The name table last: the pools refer to its entries.
  ClearNamePools();
}
