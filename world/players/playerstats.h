#pragma once
#include <QList>
#include <QtGlobal>
#include <functional>

#include "world/records/store/fwd.h"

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

// The keys of the lines a game credits: regular-season and pre-season games by league,
// playoff and relegation games by tournament (league kNoNation). Other games (the All-Star
// Game) touch no season line and key their game lines with 0.
struct GameStatKeys {
  quint16 competition = kStatKindNone;
  quint16 league = 0;
  qint32 tournament = 0;
  bool seasonLine = false;
};
GameStatKeys GetGameStatKeys(const CGame& game);
// The game's type keeps season lines (GetGameStatKeys(game).seasonLine, without building keys).
bool GameKeepsSeasonLines(const CGame& game);

// The players of the player list whose retired flag is clear, then every retired player: the
// candidates of the career leaderboards.
QList<CPlayer*> ActiveAndRetiredPlayers();

// A career leaderboard of a leaderboard code over those candidates who have a line in scope:
// skater codes list the players whose career totals in `league` with `team` (-1: any) have more
// games than `minimum`, goalie codes the goalies likewise; sorted by the code's order, with each
// listed player's totals left filled. Codes 800..809 list nobody and reset every sort value.
void GatherCareerLeaders(QList<CPlayer*>& out, int code, int league, int team, int minimum,
                         const std::function<bool(const CPlayer&)>& hasLineInScope);
