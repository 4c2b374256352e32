#pragma once
#include <QList>
#include <QVector>

#include "world/records/store/fwd.h"

struct CPlayerFilter;

// Lists of players of one kind for the roster, league, free-agent and transaction screens.
// Each builder empties its target list and fills it anew; callers read the list before they
// call the next builder. The lists point into g_PlayerList and own nothing.

// The filtered result of every builder with the filter flag; the profile screens step through it.
extern QList<CPlayer*> g_PlayerBrowseList;
// The unfiltered result of GetPlayerListByKind, read by the computer managers.
extern QList<CPlayer*> g_PlayerWorkList;
// The staff the shown staff table lists, in its order; the staff profile steps through it.
extern QList<CPersonal*> g_StaffBrowseList;

// Stepping through g_PlayerBrowseList (browselist.cpp). g_BrowsePos is the position of the
// player on display, -1 none; the builders leave it as it is. Neither is saved with a game.
extern int g_BrowsePos;
// g_BrowsePos := the position of the first entry with that person id; -1 when no entry has it.
void SelectBrowsePerson(int id);
// A position past the end (left from a longer list) counts modulo the list size.
// The entry before g_BrowsePos; the last entry from the first one or from -1. Null for an empty
// list. g_BrowsePos stays; the caller selects the result.
CPlayer* GetPrevBrowsePerson();
// The entry after g_BrowsePos; the first entry from the last one or from -1. Null for an empty
// list. g_BrowsePos stays.
CPlayer* GetNextBrowsePerson();

// The kind of list the roster screens ask for (the codes the screens pass around).
enum PlayerListCode : int {
  kListActiveRoster = -1,
  kListFranchise = -2,
  kListInjuryReserve = -3,
  kListWaivers = -4,  // built by the league
  kListFreeAgents = -5,
  kListDesignatedForAssignment = -6,  // franchise players without a current team
  kListUnsignedRights = -7,
  kListTradingBlock = -8,
  kListReserve = -9,
  kListDressed = -10,
  kListFranchiseAndRights = -11,
  kListOfferSheetCandidates = -12,  // restricted free agents
  kListPossibleFreeAgents = -13,    // contracts in their last year
  kListProtected = -14,             // league lists: the free agents the team may sign
  kListShortlist = -15,
  kListForeigners = -16,
  kListExposed = -17,  // exposed in an expansion draft
  kListSignable = -18,
  kListSigningCandidates = -99,  // league lists only
};

// The league signing-candidate list stops once it holds more than this many players.
constexpr int kSigningCandidateLimit = 30;

// Players of kind `code` for the team at index `team`: into g_PlayerBrowseList through the search
// criteria when `filter` is given, else unfiltered into g_PlayerWorkList. `draft` serves code -17
// only. A code or team that names nothing leaves the emptied list empty.
void GetPlayerListByKind(int code, int team, int unused, const CPlayerFilter* filter, const CDraft* draft = nullptr);
// Players of kind `code` in the league at index `league`, through the search criteria into
// g_PlayerBrowseList. `team` serves code -14 only.
void GetLeaguePlayerListByKind(int code, int league, const CPlayerFilter& filter, int unused1 = 0, int unused2 = 0,
                               int team = -1);
// Player-list indexes, ascending, for the trade-offer screen: code -2 the team's franchise
// players, -7 those whose rights the team holds in its league while another team or nobody
// holds them; any other code none. Retired players are left out of both.
QVector<int> GetPlayerIndexListByKind(int code, int team);
