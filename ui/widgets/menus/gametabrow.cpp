/*
 * Lays out the tab buttons along the top of an in-game screen and chooses their style sheets.
 * BuildGameTabRow gets one pair of styles from MakeGameTabStyles, then creates the buttons from
 * left to right, connects their actions and disables those the caller has ruled out.
 * HumanTeamPlays is a separate test on the engine's game; the row does not call it, so its answer
 * affects the tabs only through what a caller passes in.
 */
#include "ui/widgets/menus/gametabrow.h"

#include <QColor>
#include <QCoreApplication>
#include <QPushButton>

#include "sim/sim.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The template comes in by value because QString::replace edits in place; the skin's own string
// stays intact for the next row. Each placeholder includes its closing bracket, so [PRIMARY_COLOR]
// cannot match inside [PRIMARY_COLOR_HOVER].
QString FillTabStyle(QString style, const QString& primary, const QString& hover, const QString& text) {
  return style.replace(QLatin1String("[PRIMARY_COLOR]"), primary)
      .replace(QLatin1String("[PRIMARY_COLOR_HOVER]"), hover)
      .replace(QLatin1String("[TEXTCOLOR]"), text);
}

}  // namespace

GameTabStyles MakeGameTabStyles(const CTeam* colourTeam) {
  GameTabStyles styles;
  // Without settings both styles stay empty and the tabs keep the look they inherit.
  if (!g_CSettings) return styles;
  if (colourTeam && g_CSettings->team_colors) {
    const QColor primary = colourTeam->GetPrimaryColor();
    const QString hover = primary.darker(120).name();
    const QString text = colourTeam->GetTextColor().name();
    styles.normal = FillTabStyle(g_CSettings->style_normal, primary.name(), hover, text);
    // The hover shade fills both colour placeholders here, so the active tab has no second shade
    // of its own.
    styles.active = FillTabStyle(g_CSettings->style_active, hover, hover, text);
  } else {
    styles.normal = g_CSettings->style_normal_no_team;
    styles.active = g_CSettings->style_active_no_team;
  }
  return styles;
}

bool HumanTeamPlays() {
  if (!g_CSim || !g_CSim->HomeTeam || !g_CSim->AwayTeam) return false;
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  const CTeam* club = manager ? GetTeamByIndex(manager->team) : nullptr;
  return club && (club->id == g_CSim->HomeTeam->id || club->id == g_CSim->AwayTeam->id);
}

QList<QPushButton*> BuildGameTabRow(QWidget* screen, GameTab current, const CTeam* colourTeam,
                                    bool lineupTacticsEnabled, const GameTabActions& actions,
                                    CurrentGameTab currentState) {
  const GameTabStyles styles = MakeGameTabStyles(colourTeam);
  QList<QPushButton*> tabs;
  const struct {
    const char* caption;
    int width;
  } row[] = {{"GAME", 78}, {"LINEUP", 100}, {"TACTICS", 100}, {"STATS", 90}, {"BOX SCORE", 90}};
  int x = 10;
  for (int i = 0; i < 5; ++i) {
    const bool isCurrent = i == static_cast<int>(current);
    // The texts are the calling screen's to translate.
    auto* tab = new QPushButton(QCoreApplication::translate(screen->metaObject()->className(), row[i].caption), screen);
    tab->setObjectName(QStringLiteral("tab_first"));
    tab->setGeometry(x, 5, row[i].width, 28);
    // QRect::right() is x + width - 1, so the 1 restores the true edge and the 5 is the gap: a tab
    // at 10, 78 wide, has right() 87 and the next starts at 93.
    x = tab->geometry().right() + 1 + 5;
    tab->setStyleSheet(isCurrent ? styles.active : styles.normal);
    // The action is copied into the lambda, so it outlives the caller's array; `screen` as context
    // ends the connection when the screen goes.
    if (actions[i]) QObject::connect(tab, &QPushButton::clicked, screen, [action = actions[i]] { action(); });
    const bool lineupOrTactics = i == static_cast<int>(GameTab::kLineup) || i == static_cast<int>(GameTab::kTactics);
    if (lineupOrTactics && !lineupTacticsEnabled) tab->setEnabled(false);
    // This can only disable: kEnabled does not bring back a LINEUP or TACTICS tab switched off
    // just above.
    if (isCurrent && currentState == CurrentGameTab::kDisabled) tab->setEnabled(false);
    tabs << tab;
  }
  return tabs;
}
