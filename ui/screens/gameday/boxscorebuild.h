#pragma once
// What one build of a box score derives from the game, shared by the builder's two halves.
#include <QList>
#include <QString>

#include "ui/screens/gameday/boxscorelabel.h"

class CPlayer;
class CSkaterGameLine;
class CGoalieGameLine;
class Table;

constexpr int kBoxAway = 0;
constexpr int kBoxHome = 1;

struct ScrollBoxLabel::Build {
  CLeague* league = nullptr;
  CGame* game = nullptr;
  CTeam* club[2] = {nullptr, nullptr};  // away, home
  bool live = false;                    // the running game: its players' current lines
  int width = 0;                        // the tables' width W

  // The keys of the players' stored lines of this game.
  int lineLeague = 0;
  int lineTournament = -1;
  int gameId = 0;

  // Tallies of the events: goals and shots on goal of periods 1-3 and overtime, per side.
  int goals[2][4] = {};
  int shots[2][4] = {};
  int shootoutResult[2] = {};
  bool overtime = false;
  bool shootout = false;
  // Penalties of the period sections, per penalised side.
  int penalties[2] = {};

  int shootoutAttempts = 0;
  bool shootoutShown = false;

  // The listed skaters of each side, dressed order, with their lines.
  QList<CPlayer*> skaters[2];
  QList<CSkaterGameLine*> skaterLines[2];

  // The player's line of this game: the stored one, or his current one in a running game.
  CSkaterGameLine* SkaterLine(const CPlayer& player) const;
  CGoalieGameLine* GoalieLine(const CPlayer& player) const;
  // The side of an event credited to team id `team`: away when it is the away club's.
  int SideOf(int team) const;
  QString Abbreviation(int side) const;
  // The club's link, which escapes its name; empty without a club.
  QString Link(int side) const;
};

// A box score table: its "Header", the skin's alternate rows, no sorting, no vertical scroll
// bar, the columns and labels given; row clicks go to the box score's OpenPlayerSlot.
Table* MakeBoxscoreTable(ScrollBoxLabel* box, QWidget* parent, const QList<int>& widths, const QStringList& labels);
