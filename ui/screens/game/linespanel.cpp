// The live game's lines panel: the players on the ice of both sides, as links.
#include <QLabel>

#include "sim/sim.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

// Object names of one side's labels after "LineupAway" or "LineupHome", in on-ice slot order;
// the goalie last.
const char* const kSlotNames[] = {"LeftWing", "Center", "RightWing", "LeftDefender", "RightDefender", "Goalie"};
// Both constants are 5 but index different arrays: this one the label names, the next the engine's
// on-ice players.
constexpr int kGoalieLabel = 5;
constexpr int kExtraAttackerSlot = 5;

// One row of labels, used for both sides: y places it for the away side, top for the home side.
struct LineupRow {
  int y;
  int top;  // y of the home side's row
  int width;
  int first;  // first slot of the row
  int count;
};

// Each row spans 780 in all (3 x 260, 2 x 390, 1 x 780), and together the rows cover slots 0 to 5
// once each.
const LineupRow kRows[] = {
    {25, 130, 260, 0, 3},  // forwards
    {50, 155, 390, 3, 2},  // defenders
    {70, 175, 780, 5, 1},  // goalie
};

// Both createBox and updateLines build names here, which is how an update finds its labels again.
// Home slot 3 gives "LineupHomeLeftDefender".
QString SideLabelName(bool home, int slot) {
  return QLatin1String(home ? "LineupHome" : "LineupAway") + QLatin1String(kSlotNames[slot]);
}

QLabel* AddTeamHeader(QWidget* panel, const CTeam* team, const QRect& at) {
  auto* header = new KeptTextLabel(panel);
  header->setObjectName(QStringLiteral("GameHeader"));
  header->setTextFormat(Qt::PlainText);
  header->setGeometry(at);
  if (team) header->setText(team->GetFullName(-1).toUpper());
  return header;
}

QString PlayerText(const CPlayer* player, bool withFatigue) {
  return player ? player->GetGamePanelText(true, withFatigue) : QStringLiteral("-");
}

}  // namespace

LinesBox::LinesBox(QWidget* parent) : Module(parent) {
  resize(kWidth, kHeight);
  createBox();
}

// Lays out the away side above the dividing line and the home side below it. The team names are
// written here only; updateLines does not touch them.
void LinesBox::createBox() {
  setObjectName(QStringLiteral("GameBox"));
  const CTeam* home = g_CSim ? g_CSim->HomeTeam : nullptr;
  const CTeam* away = g_CSim ? g_CSim->AwayTeam : nullptr;
  for (const bool side : {false, true}) {
    if (side) {
      auto* line = new QLabel(this);
      line->setObjectName(QStringLiteral("Lineup_line"));
      line->setGeometry(1, 99, 776, 1);
      line->setAlignment(Qt::AlignCenter);
      AddTeamHeader(this, home, QRect(1, 106, 778, 23));
    } else {
      AddTeamHeader(this, away, QRect(1, 1, 778, 21));
    }
    for (const LineupRow& row : kRows) {
      for (int i = 0; i < row.count; ++i) {
        auto* label = new GameLineupLabel(this);
        label->setObjectName(SideLabelName(side, row.first + i));
        // The home side's second defender has i = 1 and so lands at x 390, y 155.
        label->setGeometry(i * row.width, side ? row.top : row.y, row.width, 25);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::RichText);
        connect(label, &QLabel::linkActivated, this, &LinesBox::openLabelLink);
      }
    }
  }
  // Comes last, because it looks the labels up by name.
  updateLines();
}

// Without a simulation the labels keep their present text.
void LinesBox::updateLines() {
  if (!g_CSim) return;
  const CSim& sim = *g_CSim;
  for (const bool home : {false, true}) {
    // The engine's on-ice array holds the away side at 0 and the home side at 1.
    const int side = home ? 1 : 0;
    for (int slot = 0; slot < kGoalieLabel; ++slot) {
      if (auto* label = findChild<GameLineupLabel*>(SideLabelName(home, slot)))
        label->setText(PlayerText(sim.OnIcePlayers[side][slot], true));
    }
    auto* goalieLabel = findChild<GameLineupLabel*>(SideLabelName(home, kGoalieLabel));
    if (!goalieLabel) continue;
    const CPlayer* goalie = home ? sim.homeGoalie : sim.awayGoalie;
    // With no goalie in the net, his label shows the extra attacker, this time with fatigue; if
    // that slot is empty too, it shows a dash.
    goalieLabel->setText(goalie ? PlayerText(goalie, false)
                                : PlayerText(sim.OnIcePlayers[side][kExtraAttackerSlot], true));
  }
}
