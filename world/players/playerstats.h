#pragma once
#include <QtGlobal>

// Kinds of the players' season lines (the `competition` key) and the codes of the game-totals
// filter. A line of kind 0 has no kind.
enum StatLineKind : int {
  kStatKindNone = 0,
  kStatRegularSeason = 1,
  kStatPreSeason = 4,
  kStatPlayoffs = 5,
  kStatRelegation = 8,
};

// Game-totals types beyond the kinds: every game, and regular-season home or away games.
constexpr int kGameTotalsAll = 0;
constexpr int kGameTotalsHome = 6;
constexpr int kGameTotalsAway = 7;

// The game type (CGame::Type) whose games a season-line kind counts; -1 for other kinds.
int GameTypeOfStatKind(int kind);
