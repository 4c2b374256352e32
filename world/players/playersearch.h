#pragma once
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// The player search filter (the criteria are the world state's PlayerFilter) and the name
// searches of the player and staff search screens.

// Whether the player passes the search filter as the current human manager's team sees him.
// Without a world state the default criteria apply; a null player never passes.
bool PlayerMatchesSearchFilter(const CPlayer* player);

// Active players whose full name contains `text`, ignoring case, in list order; with `retired`
// then the matching retired players. Each hit's inRetiredList marker tells the list it came from.
QList<CPlayer*> SearchPlayersByName(const QString& text, bool retired);
// Staff members whose full name contains `text`, ignoring case, in list order.
QList<CPersonal*> SearchStaffByName(const QString& text);
