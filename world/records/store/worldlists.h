#pragma once
#include <QList>
#include <array>

#include "world/records/store/fwd.h"

// The open world: one global list per record kind. The position in a list is the record's
// index; lists own their records. Lookups by index return null outside the list.

extern DATABASE* g_Database;
extern quint16 g_CurrentManager;   // index into g_PersonalList; kNoManager = nobody
extern quint16 g_CurrentLeague;    // index of the league the league screens show
extern qint32 g_SelectedPlayer;    // index of the player the screens have selected; -1 none
extern qint32 g_SelectedTeam;      // index of the team the team screens show; -1 none
extern CHallOfFame* g_HallOfFame;  // the one hall of fame; lives from start-up to exit

extern QList<CTeam*> g_TeamList;
extern QList<CTacticTemplate*> g_TacticTemplateList;
extern QList<CTeam*> g_AllStarTeamList;
extern QList<CLeague*> g_LeagueList;
extern QList<CPlayer*> g_PlayerList;
extern QList<CPlayer*> g_RetiredPlayerList;
extern QList<CPersonal*> g_PersonalList;
extern QList<CPersonal*> g_HumanManagerList;  // not owned; rebuilt on load
extern QList<CArena*> g_ArenaList;
extern QList<CMoodEventKind*> g_MoodEventKindList;
extern QList<CTradeHistoryEntry*> g_TradeHistoryList;
extern QList<CCity*> g_CityList;
extern QList<CLeagueRules*> g_RulesList;
extern QList<CNation*> g_NationList;
extern QList<CContinent*> g_ContinentList;
extern QList<CState*> g_StateList;
extern QList<CTradeOffer*> g_TradeOfferList;
extern QList<CInjuryType*> g_InjuryTypeList;
extern QList<CTournament*> g_TournamentList;
extern QList<CDraft*> g_DraftList;
extern QList<CRegion*> g_RegionList;
extern QList<CPlayerTemplate*> g_TemplateList;
extern QList<CPersonName*> g_NameList;
extern QList<CLeagueEvent*> g_LeagueEventList;  // the calendar of the open game
// Five face-type weights (thousandths, face types 1 to 5) per ethnicity; the index is the ethnicity id.
extern QList<std::array<quint16, 5>> g_EthnicityFaceTable;

// Index lookup shared by every list: null when the index is negative or not below the size (one
// unsigned comparison tests both: a negative index is taken for one above every size).
template <class T>
inline T* RecordAt(const QList<T*>& list, int index) {
  return static_cast<unsigned>(index) < static_cast<unsigned>(list.size()) ? list.at(index) : nullptr;
}

// Deletes every record of an owning list and empties it.
template <class T>
inline void FreeRecords(QList<T*>& list) {
  qDeleteAll(list);
  list.clear();
}

inline CTeam* GetTeamByIndex(int index) { return RecordAt(g_TeamList, index); }
inline CTacticTemplate* GetTacticTemplateByIndex(int index) { return RecordAt(g_TacticTemplateList, index); }
inline CTeam* GetAllStarTeamByIndex(int index) { return RecordAt(g_AllStarTeamList, index); }
inline CLeague* GetLeagueByIndex(int index) { return RecordAt(g_LeagueList, index); }
inline CPlayer* GetPlayerByIndex(int index) { return RecordAt(g_PlayerList, index); }
inline CPlayer* GetRetiredPlayerByIndex(int index) { return RecordAt(g_RetiredPlayerList, index); }
inline CPersonal* GetPersonalByIndex(int index) { return RecordAt(g_PersonalList, index); }
inline CArena* GetArenaByIndex(int index) { return RecordAt(g_ArenaList, index); }
inline CMoodEventKind* GetMoodEventKind(int index) { return RecordAt(g_MoodEventKindList, index); }
inline CTradeHistoryEntry* GetTradeHistoryEntry(int index) { return RecordAt(g_TradeHistoryList, index); }
inline CCity* GetCityByIndex(int index) { return RecordAt(g_CityList, index); }
inline CLeagueRules* GetRulesByIndex(int index) { return RecordAt(g_RulesList, index); }
inline CNation* GetNationByIndex(int index) { return RecordAt(g_NationList, index); }
inline CContinent* GetContinentByIndex(int index) { return RecordAt(g_ContinentList, index); }
inline CState* GetStateByIndex(int index) { return RecordAt(g_StateList, index); }
inline CTradeOffer* GetTradeOfferByIndex(int index) { return RecordAt(g_TradeOfferList, index); }
inline CInjuryType* GetInjuryTypeByIndex(int index) { return RecordAt(g_InjuryTypeList, index); }
inline CTournament* GetTournamentByIndex(int index) { return RecordAt(g_TournamentList, index); }
inline CDraft* GetDraftByIndex(int index) { return RecordAt(g_DraftList, index); }
inline CRegion* GetRegionByIndex(int index) { return RecordAt(g_RegionList, index); }
inline CPlayerTemplate* GetTemplateByIndex(int index) { return RecordAt(g_TemplateList, index); }
inline CPersonName* GetNameByIndex(int index) { return RecordAt(g_NameList, index); }
inline CLeagueEvent* GetLeagueEventByIndex(int index) { return RecordAt(g_LeagueEventList, index); }
