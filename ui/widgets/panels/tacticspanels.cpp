/*
 * Builds the panels of a tactics screen, lays them out and writes the players of the editor's
 * current unit into five columns. FitScreen sizes the screen, and LayOut derives the panel and
 * column positions from that size. Both fills go through FillColumns, which gets its players from
 * a callback: one reads a team's line slots, the other asks the caller by zone position. The unit
 * comes from the editor at the time of the fill, so a new unit must be set there first. LayOut
 * belongs before a fill, because the type size depends on the column width.
 */
#include "ui/widgets/panels/tacticspanels.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QVector>

#include "ui/shell/contentarea.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/panels/tacticsettingseditor.h"
#include "ui/widgets/panels/zoneboard.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/textformat.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The forwards come before kLeftDefence; the fills rely on that when they split the columns at c <
// 3.
constexpr int kLeft = 0, kCentre = 1, kRight = 2, kLeftDefence = 3, kRightDefence = 4;

// The line slot (into `vector`) of each column for a unit; -1 where the column is unused.
struct UnitColumns {
  const QVector<qint32>* forwards = nullptr;
  // Points to the same vector as `forwards` from unit 4 on, where one vector holds a unit's
  // forwards and defence together.
  const QVector<qint32>* defence = nullptr;
  int slot[5] = {-1, -1, -1, -1, -1};
};

// Maps a unit number to stored slots. The columns left at -1 must be the ones ColumnPosition
// rejects, because FillSelectedLine indexes with the slot without testing for -1.
UnitColumns ColumnsOf(const CTeam& team, int unit) {
  UnitColumns c;
  if (unit < 4) {
    c.forwards = &team.forwardLines;
    c.defence = &team.defencePairs;
    // Unit 2, for example, takes forwards 6, 7 and 8 and defence 4 and 5.
    c.slot[kLeft] = 3 * unit;
    c.slot[kCentre] = 3 * unit + 1;
    c.slot[kRight] = 3 * unit + 2;
    c.slot[kLeftDefence] = 2 * unit;
    c.slot[kRightDefence] = 2 * unit + 1;
    return c;
  }
  if (unit < 8) {
    // Two units share a vector, so the remainder picks the half: units 4 and 6 start at slot 0,
    // units 5 and 7 at slot 5.
    const int base = 5 * (unit % 2);
    c.forwards = c.defence = unit < 6 ? &team.powerPlay54 : &team.powerPlay53;
    for (int i = 0; i < 5; ++i) c.slot[i] = base + i;
    return c;
  }
  if (unit == 11 || unit == 12) {
    // Three players a unit: unit 12 has its forward in slot 3 and its defence in slots 4 and 5.
    const int base = 3 * (unit - 11);
    c.forwards = c.defence = &team.penaltyKill35;
    c.slot[kCentre] = base;
    c.slot[kLeftDefence] = base + 1;
    c.slot[kRightDefence] = base + 2;
    return c;
  }
  // Four players a unit, forwards first: unit 14 gives base 4, so the wings are slots 4 and 5 and
  // the defence 6 and 7.
  const int base = 4 * (unit < 11 ? unit - 8 : unit - 13);
  c.forwards = c.defence = unit < 11 ? &team.penaltyKill45 : &team.fourOnFour;
  c.slot[kLeft] = base;
  c.slot[kRight] = base + 1;
  c.slot[kLeftDefence] = base + 2;
  c.slot[kRightDefence] = base + 3;
  return c;
}

}  // namespace

TacticsPanels::TacticsPanels(QWidget* owner, const QString& title, bool pullGoalieRowsAlike) : screen(owner) {
  linesPanel = new BackgroundLabel(screen, title);
  teamPanel = new BackgroundLabel(screen, QCoreApplication::translate("TacticsScreen", "TEAM SETTINGS"));
  selectedPanel = new BackgroundLabel(screen, QCoreApplication::translate("TacticsScreen", "SELECTED LINE"));

  zoneHeader = new QLabel(QCoreApplication::translate("TacticsScreen", "ZONE ASSIGNMENT"), linesPanel);
  zoneHeader->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
  board = new ZoneBoard(linesPanel);
  lineV = new QLabel(linesPanel);
  lineV->setObjectName(QStringLiteral("line_v"));
  // The unit selector and the team rows get other parents than the editor, so moving the editor
  // does not move them; LayOut places the selector itself and passes the team panel's width on.
  editor = new TacticSettingsEditor(linesPanel, linesPanel, teamPanel, pullGoalieRowsAlike);

  for (int c = 0; c < kLineColumns; ++c) {
    lineLinks[c] = new QLabel(selectedPanel);
    lineLinks[c]->setObjectName(QStringLiteral("selected_line_player_%1").arg(c + 1));
    lineLinks[c]->setAlignment(Qt::AlignCenter);
    lineLinks[c]->setTextFormat(Qt::RichText);
    // Mouse access to links lets a click raise linkActivated, which Connect passes on to the
    // screen.
    lineLinks[c]->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    lineRatings[c] = new QLabel(selectedPanel);
    lineRatings[c]->setObjectName(QStringLiteral("selected_line_ratings_%1").arg(c + 1));
    lineRatings[c]->setAlignment(Qt::AlignCenter);
    lineRatings[c]->setTextFormat(Qt::RichText);
  }
}

int TacticsPanels::EditorX() const { return 15 + ZoneBoard::kRinkWidth + 15; }

// Only the size follows the parent; the position comes from the shell's content offsets in both
// cases. The clamp covers a parent lower than the top bar.
void TacticsPanels::FitScreen() {
  const QWidget* owner = screen->parentWidget();
  const int w = owner ? owner->width() : g_ContentWidth;
  const int h = owner ? owner->height() - int(g_UpperAreaHeight) : g_ContentHeight;
  screen->setGeometry(g_ContentLeft, g_ContentTop, w, qMax(0, h));
}

void TacticsPanels::LayOut(int editorDrop) { LayOut(editorDrop, 5); }

// Works from the top down: the lines panel takes about 74 percent of the height and the two lower
// panels share the rest. With a height of 1000 and `top` 5 it is 740 high, and the lower row
// starts at 750 and is 245 high, leaving a margin of 5.
void TacticsPanels::LayOut(int editorDrop, int top) {
  const int sw = screen->width();
  const int sh = screen->height();
  const int linesHeight = int(sh / 1.35);
  linesPanel->setGeometry(5, top, qMax(0, sw - 10), linesHeight);
  const int teamWidth = g_ScreenWidth < 1280 ? 400 : 580;
  const int lowerY = top + linesHeight + 5;
  const int lowerHeight = qMax(0, sh - lowerY - 5);
  teamPanel->setGeometry(5, lowerY, teamWidth, lowerHeight);
  selectedPanel->setGeometry(teamWidth + 10, lowerY, qMax(0, sw - teamWidth - 15), lowerHeight);

  const int pw = linesPanel->width();
  zoneHeader->setGeometry(5, 35, 150, 25);
  // The board's mode buttons stand beside the header, its rink at (15, 70).
  board->move(15, 40);
  // Replaces the positions given by the ZoneBoard constructor. In panel coordinates this button
  // starts at x 165, just past the header's end at 155.
  board->OffensiveButton()->setGeometry(150, 0, 165, 22);
  board->DefensiveButton()->setGeometry(320, 0, 165, 22);
  editor->UnitSelector()->setGeometry(pw - 155, 35, 150, 25);
  const int editorX = EditorX();
  lineV->setGeometry(editorX - 8, 70, 1, ZoneBoard::kRinkHeight);
  editor->move(editorX, kEditorTop + editorDrop);
  editor->LayOut(qMax(200, pw - editorX - 10), teamWidth);

  const int cw = selectedPanel->width();
  const int rowHeight = qMax(0, (selectedPanel->height() - 35) / 2);
  for (int c = 0; c < kLineColumns; ++c) {
    const bool forward = c < 3;
    // The forwards share the width in thirds and the defence in halves, so a panel 600 wide gives
    // columns of 200 and 300.
    const int colWidth = forward ? cw / 3 : cw / 2;
    const int x = forward ? c * colWidth : (c - 3) * colWidth;
    const int y = 35 + (forward ? 0 : rowHeight);
    lineLinks[c]->setGeometry(x, y, colWidth, 20);
    lineRatings[c]->setGeometry(x, y + 20, colWidth, qMax(0, rowHeight - 20));
  }
}

// With two forwards the right column yields 1, the centre's number, not 2.
// ZoneBoard::UnitHasPosition numbers them the same way, so the two must change together.
int TacticsPanels::ColumnPosition(int unit, int column) {
  if (column < 0 || column >= kLineColumns) return -1;
  if (unit < 8 || column >= kLeftDefence) return column;
  // Three-skater kills put their forward in the centre, four-skater units theirs on the wings.
  if (unit == 11 || unit == 12) return column == kCentre ? 0 : -1;
  return column == kLeft ? 0 : column == kRight ? 1 : -1;
}

void TacticsPanels::HideSelectedLine() {
  for (int c = 0; c < kLineColumns; ++c) {
    lineLinks[c]->hide();
    lineRatings[c]->hide();
  }
}

void TacticsPanels::FillSelectedLine(const CTeam* team) {
  // FillColumns shows only the columns the unit uses; without hiding first, the others would keep
  // an earlier unit's players.
  HideSelectedLine();
  if (!team) return;
  const UnitColumns columns = ColumnsOf(*team, editor->Unit());
  FillColumns(
      [&](int c) -> const CPlayer* {
        const QVector<qint32>& vector = c < 3 ? *columns.forwards : *columns.defence;
        const int slot = columns.slot[c];
        // A vector too short for the slot counts as an empty place.
        return slot < vector.size() ? GetPlayerByIndex(vector[slot]) : nullptr;
      },
      false);
}

void TacticsPanels::FillSelectedGameLine(const std::function<const CPlayer*(int position)>& playerAt) {
  HideSelectedLine();
  const int unit = editor->Unit();
  // FillColumns skips columns without a position before calling back, so `playerAt` never receives
  // -1.
  FillColumns([&](int c) { return playerAt(ColumnPosition(unit, c)); }, true);
}

void TacticsPanels::FillColumns(const std::function<const CPlayer*(int column)>& playerAt, bool inGame) {
  const int unit = editor->Unit();
  const QString placeholders[kLineColumns] = {QStringLiteral("LW"), QStringLiteral("C"), QStringLiteral("RW"),
                                              QStringLiteral("LD"), QStringLiteral("RD")};
  // The first column decides for all five: it falls below 220 once the panel is narrower than 660.
  const bool smallType = lineRatings[0]->width() < 220;
  for (int c = 0; c < kLineColumns; ++c) {
    if (ColumnPosition(unit, c) < 0) continue;
    const CPlayer* player = playerAt(c);
    if (player) {
      // The label shows rich text, so the name is escaped to keep characters such as & or < from
      // being read as markup. It is also filled in last, so a percent sign in it is not taken for
      // a placeholder.
      QString text = QStringLiteral("<a href=%1#%2 style=\"color: #0171A5;text-decoration:none;font-weight:bold\">%3")
                         .arg(inGame ? QStringLiteral("player_game") : QStringLiteral("player"))
                         .arg(player->id)
                         .arg(player->GetFullName().toHtmlEscaped());
      if (player->jersey != kNoJersey) text += QStringLiteral(" #%1").arg(player->jersey);
      text += QStringLiteral("</a>");
      if (inGame) {
        text += QStringLiteral("  (MF: %1)").arg(ConvertSecondsToClockString(player->gameEnergy));
        // The energy makes the line too long for a narrow column's normal type.
        if (smallType) text = QStringLiteral("<span style=\"font-size:11px\">%1</span>").arg(text);
      }
      lineLinks[c]->setText(text);
      // Narrow columns take the ratings in a smaller type so the four groups fit on one line; the
      // forwards' columns are the narrowest, and the defence takes the same type beside them.
      const QString ratings = player->GetRatingsSummaryHtml();
      lineRatings[c]->setText(smallType ? QStringLiteral("<span style=\"font-size:10px\">%1</span>").arg(ratings)
                                        : ratings);
    } else {
      // From unit 8 on there are only one or two forwards, and an empty place reads "F" as in
      // ZoneBoard::MarkerText.
      lineLinks[c]->setText(c < 3 && unit >= 8 ? QStringLiteral("F") : placeholders[c]);
      lineRatings[c]->clear();
    }
    lineLinks[c]->show();
    lineRatings[c]->show();
  }
}
