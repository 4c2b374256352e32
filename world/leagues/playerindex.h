#pragma once
#include <QChar>
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// The player indexes of a league's and of a team's history: every player, active or retired, with
// season lines of one competition there, and his totals over them.

enum class PlayerIndexView { kSkaters = 0, kGoalies = 1 };

// The letter A to Z a last name files under: its first character after canonical decomposition
// ("Öberg" and "Oberg" under 'O'), the letters drawn with a stroke or joined (Ø, Đ, Ł, Æ ...)
// under their base letter, upper-cased. A null QChar for an empty name or one that begins with
// anything else.
QChar PlayerIndexLetter(const QString& lastName);

// The players of the index, the active list walked first and then the retired list, each in list
// order. A player is listed when his skater lines (goalie lines for kGoalies) of exactly the
// competition key (1 regular season, 5 playoffs) in the scope show a game. The league's scope is
// its lines in the league (for the playoffs also those of its playoff tournament, which are kept
// with no league) with any team, and only last names filing under `letter` (compared without
// regard to case); the team's scope is his lines with the team in any league, and only goalies in
// the goalie view. For every listed player the sum of those lines is left in his scratch skater or
// goalie totals, and the first and last season of them in sortValue and secondSortValue.
QList<CPlayer*> CollectPlayerIndex(const CLeague& league, QChar letter, PlayerIndexView view, int competition);
QList<CPlayer*> CollectPlayerIndex(const CTeam& team, PlayerIndexView view, int competition);
