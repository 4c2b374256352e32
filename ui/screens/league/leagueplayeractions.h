#pragma once
#include "ui/widgets/menus/playerofferactions.h"

class QAction;
class QMenu;

// The player actions of the league statistics and league roster screens, on the selected player
// (g_SelectedPlayer) for the current human manager (g_CurrentManager). The shortlist and the
// trade, transfer and contract offers are the shared PlayerOfferActions'; these add the changes
// of the player's position, training, role and captaincy, a scout sent to him, the trading-block
// dialog requests and the waiver claim. Each change is a world operation, so the screens learn
// of it from the event stream; a refusal or an answer comes as openMessageDialog in plain text
// (the shared refusals' fixed texts hold no markup), for the plain message dialog.
class LeaguePlayerActions : public PlayerOfferActions {
  Q_OBJECT

 public:
  explicit LeaguePlayerActions(QObject* parent);

  // The league screens' own player menus, rebuilt into `menu` (cleared first) for the selected
  // player: false, with the menu left empty, without a manager's team (for the statistics menu
  // also without the rules of its league). Their entries lead to these actions.
  bool FillStatsMenu(QMenu& menu);
  bool FillRosterMenu(QMenu& menu, int listMode, int leagueIndex);

 signals:
  void openRosterLimitDialog(int code, int team);

 public slots:
  void ChangePos(QAction* action);              // his position := the action's data (0..5)
  void AssignPrimaryTraining(QAction* action);  // his training focus := the data (0..12)
  void AssignRole(QAction* action);             // his player type := the data
  // The scout of the action's data takes him on his player list; refused with a message when
  // the manager's team has scouted him fully.
  void AssignScout(QAction* action);
  void PlaceOnTradeList();     // the roster-action dialog's trading-block placement (8, -1)
  void RemoveFromTradeList();  // and its removal (9, -1)
  // The manager's team's removal from the trading block: (9, the team); nothing without a team.
  void removeFromTradeBlockSlot();
  // He is named captain, first or second alternate of his current team.
  void AppointCaptainSlot();
  void AppointAssistantOneSlot();
  void AppointAssistantTwoSlot();
  // The manager's team claims him off waivers: "%1 claimed!", or the refusal when the claim
  // slots are full or hold him already (the slots then stay as they were).
  void OpenWaiverPickSlot();

 private:
  void Appoint(int office);
};
