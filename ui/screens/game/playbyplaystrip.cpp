/*
 * Shows one line of text in a label as wide as the panel and colours it for a side of the running
 * game. Both updateText overloads reduce their arguments to a background and a text colour, either
 * grey with black or the two colours of a team, and pass them to ShowColoured, which puts them
 * into the style template from the settings. The constructor builds the label through createBox,
 * since the overloads use it unchecked.
 */
#include "ui/screens/game/playbyplaystrip.h"

#include <QLabel>

#include "sim/sim.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/records/base/settings.h"
#include "world/teams/team.h"

namespace {

constexpr int kPbpNoEventCode = 6;

// Only 1 means home; any other value gives the away team. Null without a game, so callers test the
// result.
CTeam* PbpSideTeam(int side) {
  if (!g_CSim) return nullptr;
  return side == 1 ? g_CSim->HomeTeam : g_CSim->AwayTeam;
}

}  // namespace

GameTextBoxSmall::GameTextBoxSmall(QWidget* parent) : Module(parent) {
  resize(kWidth, kHeight);
  createBox();
}

void GameTextBoxSmall::createBox() {
  setObjectName(QStringLiteral("GameBoxTransparent"));
  // One line, re-set at every play: kept laid out between paints.
  pbpLabel = new KeptTextLabel(this);
  pbpLabel->setObjectName(QStringLiteral("PbpText"));
  // Engine lines carry player and team names: never read them as markup.
  pbpLabel->setTextFormat(Qt::PlainText);
  pbpLabel->setGeometry(0, 0, kWidth, 45);
  pbpLabel->setAlignment(Qt::AlignCenter);
  // The neutral branch reads neither side nor team, so this works before a game exists.
  updateText(QString(), true, true);
}

void GameTextBoxSmall::updateText(QString text, bool neutral, bool useTurnoverSide) {
  if (neutral) {
    ShowColoured(text, QColor(Qt::gray), QColor(Qt::black));
    return;
  }
  int side = 1;
  if (g_CSim) {
    // With puckSide 0 and puckSideAtStepStart 1, event code 6 colours the strip for the away team;
    // another code without the flag colours it for the home team.
    const bool turnover = useTurnoverSide || g_CSim->EventCode == kPbpNoEventCode;
    side = turnover ? g_CSim->puckSide : g_CSim->puckSideAtStepStart;
  }
  const CTeam* team = PbpSideTeam(side);
  ShowColoured(text, team ? team->GetPrimaryColor() : QColor(), team ? team->GetTextColor() : QColor());
}

void GameTextBoxSmall::updateText(QString text, int possession) {
  if (possession == 2) {
    ShowColoured(text, QColor(Qt::gray), QColor(Qt::black));
    return;
  }
  const CTeam* team = PbpSideTeam(possession == 0 ? 0 : 1);
  ShowColoured(text, team ? team->GetPrimaryColor() : QColor(), team ? team->GetTextColor() : QColor());
}

void GameTextBoxSmall::ShowColoured(const QString& text, const QColor& background, const QColor& foreground) {
  QString style = g_CSettings ? g_CSettings->style_pbp : QString();
  // Edits a local copy, so the template in the settings keeps its placeholders for the next call.
  style.replace(QStringLiteral("[BGCOLOR]"), background.name());
  style.replace(QStringLiteral("[TEXTCOLOR]"), foreground.name());
  // Re-polishing the label costs more than a step: only on a change of colours.
  if (pbpLabel->styleSheet() != style) pbpLabel->setStyleSheet(style);
  pbpLabel->setText(text);
}
