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

// Index lookup shared by every list: null when the index is negative or not below the size.
template <class T>
inline T* RecordAt(const QList<T*>& list, int index) {
  return (index >= 0 && index < list.size()) ? list.at(index) : nullptr;
}

// Deletes every record of an owning list and empties it.
template <class T>
inline void FreeRecords(QList<T*>& list) {
  qDeleteAll(list);
  list.clear();
}

CTeam* GetTeamByIndex(int index);
CTacticTemplate* GetTacticTemplateByIndex(int index);
CTeam* GetAllStarTeamByIndex(int index);
CLeague* GetLeagueByIndex(int index);
CPlayer* GetPlayerByIndex(int index);
CPlayer* GetRetiredPlayerByIndex(int index);
CPersonal* GetPersonalByIndex(int index);
CArena* GetArenaByIndex(int index);
CMoodEventKind* GetMoodEventKind(int index);
CTradeHistoryEntry* GetTradeHistoryEntry(int index);
CCity* GetCityByIndex(int index);
CLeagueRules* GetRulesByIndex(int index);
CNation* GetNationByIndex(int index);
CContinent* GetContinentByIndex(int index);
CState* GetStateByIndex(int index);
CTradeOffer* GetTradeOfferByIndex(int index);
CInjuryType* GetInjuryTypeByIndex(int index);
CTournament* GetTournamentByIndex(int index);
CDraft* GetDraftByIndex(int index);
CRegion* GetRegionByIndex(int index);
CPlayerTemplate* GetTemplateByIndex(int index);
CPersonName* GetNameByIndex(int index);
CLeagueEvent* GetLeagueEventByIndex(int index);
