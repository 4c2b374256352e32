#pragma once
#include <QtGlobal>

class CPenaltyType;
class CPlayer;
class CSim;
class CSkaterGameLine;

// The two skaters who square off in a scuffle; both null when a side has nobody on the ice.
struct Fighters {
  CPlayer* home = nullptr;
  CPlayer* away = nullptr;
  bool Found() const { return home && away; }
};

// Every skater of both choice lists gets the key Aggression + Fighting (sortValue) and each list
// is sorted by it, largest first. Then each side sends its first skater, or, when both sides
// have two or more, one of its first two, home side first: the second goes when his key + 1 +
// 5 x RandUnit is at least the first's key + 1 + 10 x RandUnit.
Fighters ChooseFighters(CSim& sim);

// A fighter's strength in the fight: truncated 10 x RandUnit + Fighting, + 2 at home, + 1 away.
int DrawFightScore(const CPlayer& fighter, bool home);

// The smaller of the two fighters' game ratings, and of their Aggression + Fighting.
int SmallerRating(const Fighters& f, int rating);
int SmallerFightKey(const Fighters& f);

// Penalty minutes of a fighting major and of a roughing minor; a stored 9999 (or no type) gives
// the kind's default, 5 and 2.
quint16 FightingPenaltyMinutes(const CPenaltyType* type);
quint16 RoughingPenaltyMinutes(const CPenaltyType* type);

// The league's penalty type at the index the league's pick gave; null for 9999 or no league.
const CPenaltyType* ScufflePenaltyType(const CSim& sim, quint16 index);

// A scuffle penalty of `player` of `side`, who sits it himself: his statistics `delta`, the
// game event and the entry in his side's box. Without a penalty type (the league has none of
// the kind) only the statistics are added.
void RecordScufflePenalty(CSim& sim, CPlayer& player, int side, quint16 typeIndex, const CSkaterGameLine& delta);

// A fight costs the fighter 4 of his saved Fighting for the rest of the game; 4 or less becomes 1.
void LowerSavedFighting(CSim& sim, const CPlayer& fighter);

// The league's penalty picks of a scuffle: its fighting major and its roughing minor; the pick
// answers kNoPenaltyType when the league has none.
constexpr quint16 kNoPenaltyType = 9999;
constexpr qint16 kFightingKind = 4;
constexpr qint16 kRoughingKind = 100;

// Development actions of a fight.
constexpr quint16 kScoreFightWon = 38;
constexpr quint16 kScoreFightLost = 40;
