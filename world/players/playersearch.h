#pragma once
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// The player search filter and the name searches of the player and staff search screens.

// Criteria of the player search; the screens keep theirs and hand them in.
struct CPlayerFilter {
  static constexpr int kPositions = 6;  // G, LD, RD, LW, C, RW
  qint32 minAge = 13;
  qint32 maxAge = 99;
  bool positions[kPositions] = {true, true, true, true, true, true};
  double minAbility = 0.0;  // stars
  double maxAbility = 99.0;
  double minPotential = 0.0;
  double maxPotential = 99.0;
  bool signableOnly = false;
  bool restrictedFreeAgents = true;  // include them
  bool unrestrictedFreeAgents = true;
  qint32 nationality = -1;  // nation index; -1 any
};

// Whether the player passes the criteria as the current human manager's team sees him; a null
// player never passes.
bool PlayerMatchesSearchFilter(const CPlayer* player, const CPlayerFilter& filter);

// Active players whose full name contains `text`, ignoring case, in list order; with `retired`
// then the matching retired players. Each hit's inRetiredList marker tells the list it came from.
QList<CPlayer*> SearchPlayersByName(const QString& text, bool retired);
// Staff members whose full name contains `text`, ignoring case, in list order.
QList<CPersonal*> SearchStaffByName(const QString& text);

// The players and the staff members the last name search found (the search screen's or the top
// bar's), shown by the search screen. They point into the world's lists: closing the game
// empties them.
extern QList<CPlayer*> g_PlayerSearchResults;
extern QList<CPersonal*> g_StaffSearchResults;

// The search screen's name search needs this many characters; a shorter text keeps the results.
constexpr int kMinSearchScreenText = 2;
// The search screen's name search: players with the matching retired players after the active
// ones, or staff members, into their results. False, with the results kept, for a text shorter
// than kMinSearchScreenText.
bool RunSearchScreenNameSearch(const QString& text, bool staff);
// The top bar's name search: the active players whose full name contains the text, whatever its
// length, into g_PlayerSearchResults.
void RunTopBarPlayerSearch(const QString& text);
