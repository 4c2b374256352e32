#pragma once
#include <QLabel>
#include <QString>
#include <functional>

#include "ui/widgets/panels/tacticsettingseditor.h"
#include "ui/widgets/panels/zoneboard.h"

class BackgroundLabel;
class CPlayer;
class CTeam;
class QWidget;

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
  // The same with the lines panel's top at `top` (room for a row above the panels).
  void LayOut(int editorDrop, int top);
  // The unit's players (links and ratings) from the team's line slots; placeholders for empty
  // slots; nothing without a team.
  void FillSelectedLine(const CTeam* team);
  // The unit's players of a running game: `playerAt` gives the player at a zone position (0 LW,
  // 1 C, 2 RW, 3 LD, 4 RD; ZoneBoard's order), linked to his in-game profile with his game energy
  // "  (MF: m:ss)" after the link.
  void FillSelectedGameLine(const std::function<const CPlayer*(int position)>& playerAt);
  void HideSelectedLine();
  // The zone position (0..4) shown in a column for `unit`; -1 for a column the unit leaves empty.
  static int ColumnPosition(int unit, int column);

  // Connects the panels to their screen: the player links to its openLabelLink, a change of unit
  // (the rink then redrawn) or of the rink's mode to its updateScreen, the markers' pop-up to
  // `popup` and its ClosePlayerPopup.
  template <class Screen>
  void Connect(Screen* owner, void (Screen::*popup)(int, bool)) {
    for (QLabel* link : lineLinks)
      QObject::connect(link, &QLabel::linkActivated, owner,
                       [owner](const QString& target) { emit owner->openLabelLink(target); });
    QObject::connect(editor, &TacticSettingsEditor::unitChanged, owner, [this, owner](int unit) {
      board->SetUnit(unit);
      owner->updateScreen();
      board->Redraw();
    });
    QObject::connect(board, &ZoneBoard::modeChanged, owner, [owner](bool) { owner->updateScreen(); });
    QObject::connect(board, &ZoneBoard::OpenPlayerPopup, owner, popup);
    QObject::connect(board, &ZoneBoard::ClosePlayerPopup, owner, &Screen::ClosePlayerPopup);
  }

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

  void FillColumns(const std::function<const CPlayer*(int column)>& playerAt, bool inGame);

  QWidget* screen;
  QLabel* zoneHeader = nullptr;
  QLabel* lineV = nullptr;
};
