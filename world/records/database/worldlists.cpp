/*
 * Holds the program's shared world state and the lookups over it: a few single pointers and lists
 * of record pointers. The ByIndex functions hand a list and a position to RecordAt, while the ById
 * functions scan for a record whose own id matches, so a position and an id must not be mixed up.
 * GetGameByIndex goes one level deeper, through a league or tournament to one of its games.
 * GetFreeTradeOffer grows its list on demand, and ClearAllRecordLists empties the record lists, so
 * pointers taken from them must not be kept past that call.
 */
#include "world/records/database/worldlists.h"

#include <QDir>

#include "news/message.h"
#include "world/gm/tradehistory.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/arena.h"
#include "world/records/geography.h"
#include "world/records/injury.h"
#include "world/records/leaguerules.h"
#include "world/records/moodevent.h"
#include "world/records/names.h"
#include "world/staff/personal.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

// Single values rather than lists; ClearAllRecordLists does not name them, so whoever sets them
// also has to reset them.
DATABASE* g_Database = nullptr;
CSim* g_CSim = nullptr;
quint16 g_CurrentManager = kNoManager;
QDir* g_MessageFolder = nullptr;
CHallOfFame* g_HallOfFame = nullptr;

QList<CTeam*> g_TeamList;
QList<CTacticTemplate*> g_TacticTemplateList;
QList<CTeam*> g_AllStarTeamList;
QList<CLeague*> g_LeagueList;
QList<CPlayer*> g_PlayerList;
QList<CPlayer*> g_RetiredPlayerList;
QList<CPersonal*> g_PersonalList;
// A second view of staff records, not their owner: on clearing it is only emptied, without
// FreeRecords.
QList<CPersonal*> g_HumanManagerList;
QList<CArena*> g_ArenaList;
QList<CMoodEventKind*> g_MoodEventKindList;
QList<CTradeHistoryEntry*> g_TradeHistoryList;
QList<CCity*> g_CityList;
QList<CLeagueRules*> g_RulesList;
QList<CNation*> g_NationList;
QList<CContinent*> g_ContinentList;
QList<CState*> g_StateList;
QList<CTradeOffer*> g_TradeOfferList;
QList<CInjuryType*> g_InjuryTypeList;
QList<CTournament*> g_TournamentList;
QList<CDraft*> g_DraftList;
QList<CRegion*> g_RegionList;
QList<CPlayerTemplate*> g_TemplateList;
QList<CPersonName*> g_NameList;
// Rows of five numbers stored by value, so there are no records behind them to free.
QList<std::array<quint16, 5>> g_EthnicityFaceTable;

// Callers such as CGame::Read pass an index straight from a stream and test the result for null,
// so these lookups rely on RecordAt to answer null for a position that names no record.
CTeam* GetTeamByIndex(int index) { return RecordAt(g_TeamList, index); }
CTacticTemplate* GetTacticTemplateByIndex(int index) { return RecordAt(g_TacticTemplateList, index); }
CTeam* GetAllStarTeamByIndex(int index) { return RecordAt(g_AllStarTeamList, index); }
CLeague* GetLeagueByIndex(int index) { return RecordAt(g_LeagueList, index); }
CPlayer* GetPlayerByIndex(int index) { return RecordAt(g_PlayerList, index); }
CPlayer* GetRetiredPlayerByIndex(int index) { return RecordAt(g_RetiredPlayerList, index); }
CPersonal* GetPersonalByIndex(int index) { return RecordAt(g_PersonalList, index); }
CArena* GetArenaByIndex(int index) { return RecordAt(g_ArenaList, index); }
CMoodEventKind* GetMoodEventKind(int index) { return RecordAt(g_MoodEventKindList, index); }
CTradeHistoryEntry* GetTradeHistoryEntry(int index) { return RecordAt(g_TradeHistoryList, index); }
CCity* GetCityByIndex(int index) { return RecordAt(g_CityList, index); }
CLeagueRules* GetRulesByIndex(int index) { return RecordAt(g_RulesList, index); }
CNation* GetNationByIndex(int index) { return RecordAt(g_NationList, index); }
CContinent* GetContinentByIndex(int index) { return RecordAt(g_ContinentList, index); }
CState* GetStateByIndex(int index) { return RecordAt(g_StateList, index); }
CTradeOffer* GetTradeOfferByIndex(int index) { return RecordAt(g_TradeOfferList, index); }
CInjuryType* GetInjuryTypeByIndex(int index) { return RecordAt(g_InjuryTypeList, index); }
CTournament* GetTournamentByIndex(int index) { return RecordAt(g_TournamentList, index); }
CDraft* GetDraftByIndex(int index) { return RecordAt(g_DraftList, index); }
CRegion* GetRegionByIndex(int index) { return RecordAt(g_RegionList, index); }
CPlayerTemplate* GetTemplateByIndex(int index) { return RecordAt(g_TemplateList, index); }
CPersonName* GetNameByIndex(int index) { return RecordAt(g_NameList, index); }

CNation* GetNationById(int id) {
  if (id >= g_NationList.size()) return nullptr;
  // List slots can be null, hence the test before the id is read. If two records share an id, the
  // one earlier in the list wins.
  for (CNation* nation : g_NationList)
    if (nation && nation->id == id) return nation;
  return nullptr;
}

// Matches the stored id, not the position: a state with id 12 at position 3 is found here, while
// GetStateByIndex(12) looks at position 12.
CState* GetStateById(int id) {
  for (CState* state : g_StateList)
    if (state && state->id == id) return state;
  return nullptr;
}

CRegion* GetRegionById(int id) {
  for (CRegion* region : g_RegionList)
    if (region && region->id == id) return region;
  return nullptr;
}

// A tournament of -1 selects the league's schedule; any other value selects a tournament, and the
// league argument is then ignored. Null when the owner or the game does not exist.
CGame* GetGameByIndex(int league, int tournament, int game) {
  if (tournament == -1) {
    CLeague* l = GetLeagueByIndex(league);
    return l ? RecordAt(l->schedule, game) : nullptr;
  }
  CTournament* t = GetTournamentByIndex(tournament);
  // The range is tested here because GetGame is called on the tournament itself, without RecordAt
  // in between.
  if (!t || game < 0 || game >= t->GetGameCount()) return nullptr;
  return t->GetGame(game);
}

// Reuses the first closed offer, reset before it is handed out, and creates one only when none is
// closed. The list keeps the offer, so the caller must not delete it.
CTradeOffer* GetFreeTradeOffer() {
  for (CTradeOffer* offer : g_TradeOfferList) {
    if (offer && offer->status == CTradeOffer::kClosed) {
      offer->Reset();
      return offer;
    }
  }
  auto* offer = new CTradeOffer();
  // Taken before the append, so the id equals the new position: with 4 offers in the list the new
  // one gets id 4.
  offer->id = g_TradeOfferList.size();
  g_TradeOfferList.append(offer);
  return offer;
}

void ClearAllRecordLists() {
  FreeRecords(g_TeamList);
  FreeRecords(g_TacticTemplateList);
  FreeRecords(g_AllStarTeamList);
  FreeRecords(g_LeagueList);
  FreeRecords(g_PlayerList);
  FreeRecords(g_RetiredPlayerList);
  FreeRecords(g_PersonalList);
  // Its entries are not freed through this list, which would free a record twice if it is also in
  // the staff list.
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
  // The name table last: the pools refer to its entries.
  ClearNamePools();
}
