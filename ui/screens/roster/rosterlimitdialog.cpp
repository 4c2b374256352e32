/*
 * Puts one roster move to the user and carries it out on OK. The constructor binds the selected
 * player, lets DescribeRosterMove choose the text and the buttons, and okReactionSlot later hands
 * the move to ApplyRosterMove. Between the two steps the dialog keeps indices, not pointers, so
 * player, team and manager are looked up afresh when OK is pressed. The outcome then decides which
 * signals follow.
 */
#include "ui/screens/roster/rosterlimitdialog.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>

#include "ui/widgets/decorations/decorations.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/rostermoves.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kNoLeague = 9999;

// kNoManager never reaches the lookup; it gives null, which ManagerTeam passes on as no team.
CPersonal* ActiveManager() { return g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager); }

CTeam* ManagerTeam() {
  const CPersonal* manager = ActiveManager();
  return manager ? GetTeamByIndex(manager->team) : nullptr;
}

}  // namespace

RosterLimitDialog::RosterLimitDialog(QWidget* parent, int moveCode, int teamIndex, int width, int height,
                                     const QString& title, const QString& message, const QString& okText,
                                     const QString& cancelText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, QString()),
      code(moveCode),
      team(teamIndex),
      playerId(g_SelectedPlayer) {
  CPlayer* player = GetPlayerByIndex(playerId);
  CTeam* managerTeam = ManagerTeam();
  // Code 20 acts while the dialog is being built, ahead of DescribeRosterMove, so the text
  // describes the player as he stands after the return.
  if (code == 20 && ManagerMayMovePlayer(player, managerTeam, ActiveManager())) ReturnClearedWaiverPlayer(player);
  const RosterMoveText shown = DescribeRosterMove(code, player, team, managerTeam);
  if (okButton) okButton->setVisible(shown.okShown);
  if (cancelButton) {
    cancelButton->setVisible(shown.cancelShown);
    cancelButton->setEnabled(shown.cancelEnabled);
  }
  textLabel = new QLabel(panel);
  textLabel->setObjectName(QStringLiteral("dialog_text"));
  textLabel->setGeometry(15, 95, width - 30, 60);
  textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  textLabel->setWordWrap(true);
  textLabel->setTextFormat(Qt::RichText);  // names in the text are escaped
  textLabel->setText(shown.text);
  panel->setGraphicsEffect(CreateDropShadowEffect());
}

void RosterLimitDialog::okReactionSlot() {
  CPlayer* player = GetPlayerByIndex(playerId);
  CTeam* managerTeam = ManagerTeam();
  // The player must still exist, so must a team that was named, and the manager must run him.
  const bool teamKept = team < 0 || GetTeamByIndex(team);
  // If the check below fails, the outcome keeps its defaults and the two refresh signals further
  // down are still sent.
  RosterMoveOutcome outcome;
  if (player && teamKept && ManagerMayMovePlayer(player, managerTeam, ActiveManager()))
    outcome = ApplyRosterMove(code, player, team, managerTeam);
  if (outcome.waiverWireChanged) emit UpdateWaiverWidget();
  if (outcome.tradeAnswer) emit openTradeEligibleAnswer(outcome.answerTeam, playerId);
  // The no-league marker 9999 goes out as -1; an index such as 12 passes unchanged.
  const int league = g_CurrentLeague == kNoLeague ? -1 : g_CurrentLeague;
  emit UpdateUpperAreaInfo(-1, league, g_SelectedTeam, g_SelectedPlayer, -1);
  emit UpdateMainScreen();
  if (outcome.closesDialog) emit closeDialog();
}
