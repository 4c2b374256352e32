#pragma once
#include <QtGlobal>
// Forward declarations of every world record kind. Headers that only refer to
// records include this file instead of the record headers.

class DATABASE;
class CSettings;

class CPerson;
class CFaceData;
class CContract;
class CGame;
class CInjuryType;
class CSkaterGameLine;
class CGoalieGameLine;
class CSkaterStatLine;
class CGoalieStatLine;
class CSkaterStatTotals;
class CGoalieStatTotals;
class CoachRecordLine;

class CContinent;
class CNation;
class CState;
class CCity;
class CRegion;
class CArena;
class CLeagueRules;
class CPenaltyType;
class CMoodEventKind;
class CPersonName;
class CInboxEntry;

class CPlayer;
class CPlayerTemplate;
class CPlayerTransaction;
class CScoutingReport;
class CPersonal;
class CTrainingSchedule;
class CTeam;
class CTeamStatLine;
class CTeamHistoryEntry;
class CTacticTemplate;
class CLeague;
class CLeagueEvent;
class CAward;
class CTournament;
class CHallOfFame;
class CDraft;
class CTradeOffer;
class CTradeHistoryEntry;
class CMessage;

// Index sentinels used by records that refer to other records.
constexpr int kNoIndex = -1;           // 32-bit team, city, league, person and other indexes
constexpr quint16 kNoNation = 9999;    // 16-bit nation indexes
constexpr quint16 kNoManager = 65535;  // g_CurrentManager when nobody has the turn
