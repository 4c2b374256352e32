// Closing the open game: every record of the world is freed.
#include "sim/sim.h"
#include "world/gm/tradehistory.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/draft.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/arena.h"
#include "world/records/database/database.h"
#include "world/records/database/worldlists.h"
#include "world/records/geography.h"
#include "world/records/injury.h"
#include "world/records/leaguerules.h"
#include "world/records/moodevent.h"
#include "world/records/names.h"
#include "world/staff/personal.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {
template <class T>
void Free(QList<T*>& list) {
  qDeleteAll(list);
  list.clear();
}
}  // namespace

void DATABASE::CloseGame(bool showProgress) {
  auto progress = [&](int step, const char* text) {
    if (showProgress) emit UpdateProgressBar(step, tr(text));
  };
  g_CurrentManager = 0;
  Free(g_InjuryTypeList);
  if (g_HallOfFame) {
    g_HallOfFame->inductees.clear();
    g_HallOfFame->nominees.clear();
    g_HallOfFame->extraList1.clear();
    g_HallOfFame->extraList2.clear();
    g_HallOfFame->inducteeCount = 0;
    g_HallOfFame->extraCount = 0;
  }
  progress(1, QT_TR_NOOP("Clear World..."));
  Free(g_ContinentList);
  Free(g_CityList);
  Free(g_StateList);
  Free(g_NationList);
  Free(g_RegionList);
  progress(3, QT_TR_NOOP("Clear Players..."));
  Free(g_PlayerList);
  progress(4, QT_TR_NOOP("Clear Templates..."));
  Free(g_TemplateList);
  progress(5, QT_TR_NOOP("Clear Teams..."));
  Free(g_TeamList);
  Free(g_AllStarTeamList);
  progress(6, QT_TR_NOOP("Clear Leagues..."));
  Free(g_LeagueList);
  progress(7, QT_TR_NOOP("Clear Personnel..."));
  Free(g_PersonalList);
  g_HumanManagerList.clear();
  Free(g_RetiredPlayerList);
  progress(8, QT_TR_NOOP("Clear Rules..."));
  Free(g_RulesList);
  progress(9, QT_TR_NOOP("Clear Playoffs..."));
  Free(g_TournamentList);
  progress(10, QT_TR_NOOP("Clear Arenas..."));
  Free(g_ArenaList);
  progress(11, QT_TR_NOOP("Clear Draft..."));
  Free(g_DraftList);
  progress(12, QT_TR_NOOP("Clear Trades..."));
  Free(g_TradeOfferList);
  Free(g_TradeHistoryList);
  progress(13, QT_TR_NOOP("Clear States..."));
  Free(g_MoodEventKindList);
  Free(g_TacticTemplateList);
  progress(14, QT_TR_NOOP("Clear Names..."));
  ClearNamePools();
  Free(g_NameList);
  g_MessageFolder = nullptr;
  progress(15, QT_TR_NOOP("Reset Sim..."));
  if (g_CSim) g_CSim->ResetWorld();
}
