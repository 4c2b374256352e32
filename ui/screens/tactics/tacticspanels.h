#pragma once
#include <QString>

class BackgroundLabel;
class CTeam;
class QLabel;
class QWidget;
class TacticSettingsEditor;
class ZoneBoard;

// The panels of the tactics screen and of the template screen, built on a screen: LINES
// SETTINGS with the rink (ZoneBoard) and the settings editor, TEAM SETTINGS with the team rows,
// and SELECTED LINE with the players of the current unit. The screen connects and fills them.
class TacticsPanels {
 public:
  static constexpr int kLineColumns = 5;  // left, centre, right, left defence, right defence

  // `pullGoalieRowsAlike`: the team rows' styles of the template screen (TacticSettingsEditor).
  TacticsPanels(QWidget* screen, const QString& title, bool pullGoalieRowsAlike = false);

  // Gives the screen the content area below the top bar of its parent (or the shell's content
  // area without a parent).
  void FitScreen();
  // Places the panels in the screen; the editor's rows stand `editorDrop` pixels lower (room for
  // rows above them), in a panel made as much taller.
  void LayOut(int editorDrop = 0);
  // The unit's players (links and ratings) from the team's line slots; placeholders for empty
  // slots; nothing without a team.
  void FillSelectedLine(const CTeam* team);

  // x of the editor's column and y of its top in the lines panel.
  int EditorX() const;
  int EditorTop() const { return kEditorTop; }

  BackgroundLabel* linesPanel = nullptr;
  BackgroundLabel* teamPanel = nullptr;
  BackgroundLabel* selectedPanel = nullptr;
  ZoneBoard* board = nullptr;
  TacticSettingsEditor* editor = nullptr;
  QLabel* lineLinks[kLineColumns] = {};
  QLabel* lineRatings[kLineColumns] = {};

 private:
  static constexpr int kEditorTop = 65;

  QWidget* screen;
  QLabel* zoneHeader = nullptr;
  QLabel* lineV = nullptr;
};
