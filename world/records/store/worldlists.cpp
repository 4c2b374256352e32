#include "world/records/store/worldlists.h"

DATABASE* g_Database = nullptr;
quint16 g_CurrentManager = kNoManager;
quint16 g_CurrentLeague = 0;
qint32 g_SelectedPlayer = -1;
qint32 g_SelectedTeam = -1;
CHallOfFame* g_HallOfFame = nullptr;

QList<CTeam*> g_TeamList;
QList<CTacticTemplate*> g_TacticTemplateList;
QList<CTeam*> g_AllStarTeamList;
QList<CLeague*> g_LeagueList;
QList<CPlayer*> g_PlayerList;
QList<CPlayer*> g_RetiredPlayerList;
QList<CPersonal*> g_PersonalList;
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
QList<CLeagueEvent*> g_LeagueEventList;
QList<std::array<quint16, 5>> g_EthnicityFaceTable;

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
CLeagueEvent* GetLeagueEventByIndex(int index) { return RecordAt(g_LeagueEventList, index); }
