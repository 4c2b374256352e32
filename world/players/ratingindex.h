#pragma once
#include <QString>
#include <QtGlobal>

class CPlayer;

// The development index of a rating, shared by the monthly gains, the aging decline and the
// development report.
// Skaters: 0-6 physical, 7-13 mental, 14-20 offensive, 21-27 defensive. Goalies: 0-6 mental,
// 7-17 goaltending.
constexpr quint16 kSkaterRatingIndexCount = 28;
constexpr quint16 kGoalieRatingIndexCount = 18;

// The rating the index addresses for his kind of player (goalie or skater); null outside the
// table.
quint16* RatingAtIndex(CPlayer& player, quint16 index);
// "Speed - 1" and the like, translated; empty outside the table.
QString DeclineTextOf(const CPlayer& player, quint16 index);
// "Speed + 1" and the like, translated; empty outside the table.
QString ImprovementTextOf(const CPlayer& player, quint16 index);
