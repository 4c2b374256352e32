/*
 * Holds the single definition of each global the header declares: the current selection and the
 * record lists. Every list starts empty, so index lookups give null until records are added.
 */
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
// Must not go through FreeRecords, which would delete records this list does not own.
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
// Holds arrays by value, so RecordAt does not fit and callers need their own index check.
QList<std::array<quint16, 5>> g_EthnicityFaceTable;
