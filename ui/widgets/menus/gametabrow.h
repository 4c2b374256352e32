#pragma once
#include <QList>
#include <QString>
#include <array>
#include <functional>

class CTeam;
class QPushButton;
class QWidget;

// Where a page's content may begin below the row.
constexpr int kBelowGameTabRow = 45;

// The tabs of the in-game tab row, in row order.
enum class GameTab { kGame, kLineup, kTactics, kStats, kBoxScore };

// The normal and the active tab style: the skin's templates in the colours of `colourTeam` when
// one is given and team colours are on, else its plain styles.
struct GameTabStyles {
  QString normal;
  QString active;
};
GameTabStyles MakeGameTabStyles(const CTeam* colourTeam);

// Whether the active human manager's club is one of the two teams of the engine's game.
bool HumanTeamPlays();

// What each tab does when clicked, in row order; an empty action leaves its tab unconnected.
using GameTabActions = std::array<std::function<void()>, 5>;

// The actions that emit the screen's five in-game signals.
template <class Screen>
GameTabActions GameTabSignals(Screen* screen) {
  return {[screen] { emit screen->openGameScreen(); }, [screen] { emit screen->openGameLineupScreen(); },
          [screen] { emit screen->openGameTacticScreen(); }, [screen] { emit screen->openGameStatsScreen(); },
          [screen] { emit screen->openGameReportScreen(); }};
}

// Whether the current tab can be pressed: the live game screen keeps its GAME tab enabled.
enum class CurrentGameTab { kDisabled, kEnabled };

// Builds the row of an in-game screen along its top edge: GAME, LINEUP, TACTICS, STATS and BOX
// SCORE, buttons named "tab_first" at y 5, 28 high. The current tab has the active style and is
// disabled unless told otherwise; LINEUP and TACTICS are disabled unless `lineupTacticsEnabled`.
// Returns the buttons in row order, for a screen that adds to the row.
QList<QPushButton*> BuildGameTabRow(QWidget* screen, GameTab current, const CTeam* colourTeam,
                                    bool lineupTacticsEnabled, const GameTabActions& actions,
                                    CurrentGameTab currentState = CurrentGameTab::kDisabled);
