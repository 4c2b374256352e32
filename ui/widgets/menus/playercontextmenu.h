#pragma once
#include <QMenu>

class CContract;
class CLeague;
class CLeagueRules;
class CPersonal;
class CPlayer;
class CTeam;
class QAction;

// The pop-up menu of actions on the selected player (g_SelectedPlayer) for the current human
// manager. Every opening rebuilds it from the player's situation; the chosen entry's slot runs
// inside exec. Roster moves leave it as openRosterLimitDialog, offers as open-screen signals.
class PlayerContextMenu : public QMenu {
  Q_OBJECT

 public:
  explicit PlayerContextMenu(QWidget* parent);

  // Rebuilds the entries for g_SelectedPlayer without showing them; false (and no entry) when
  // there is no such active player or no manager record.
  bool Build();

  // Looked up by Build; they point into the world lists and hold until the next Build.
  CPlayer* player = nullptr;
  CTeam* playerTeam = nullptr;
  CTeam* franchiseTeam = nullptr;
  CLeague* franchiseLeague = nullptr;
  const CLeagueRules* rules = nullptr;
  CPersonal* manager = nullptr;
  CTeam* managerTeam = nullptr;
  CContract* contract = nullptr;
  int targetTeam = -1;  // the team a roster move aims at

 signals:
  // After a change the world's event stream does not tell of (waiver claims, a withdrawn offer).
  void updateActiveSceen();
  void openRosterLimitDialog(int code, int team);
  void openOfferContractScreen(bool fromHistory = false);
  void openTradeOfferScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  // Build, then run the menu at the cursor.
  void openContextMenu();
  void addToShortListSlot();
  void removeFromShortListSlot();
  void PlaceOnTradeList();
  void RemoveFromTradeList();
  void ReleasePlayerSlot();
  void MoveToInjuryReserveList();
  void MakeTradeEligible();
  void AppointCaptainSlot();
  void AppointAssistantOneSlot();
  void AppointAssistantTwoSlot();
  void DressPlayerSlot();
  void ScratchPlayerSlot();
  void offerContractSlot();
  void openTradeOfferSlot();
  void openTransferSlot();
  void OpenWaiverPickSlot();
  void RemoveWaiverPickSlot();
  void RemoveOfferSlot();
  void MoveToActiveRoster();
  void LapsePlayerRightsSlot();
  void MoveToReserveList();
  void ComplianceBuyoutSlot();
  void MoveToMajor();
  void MoveToMinorOne();
  void MoveToMinorTwo();
  void LentPlayer();
  void MoveToTeam(bool minorMove);
  void ChangePos(QAction* action);
  void ChangeNumber(QAction* action);
  void AssignRole(QAction* action);
  void AssignSupRole(QAction* action);
  void AssignScout(QAction* action);

 private:
  void EmitRosterMove(int code, int team);

  // Build's steps.
  void ClearEntries();
  bool ManagerControlsPlayerTeam() const;
  // An entry leading to `slot`, named `name` (the slot's name).
  QAction* AddEntry(const QString& text, const QPixmap& pixmap, void (PlayerContextMenu::*slot)(), const char* name);
  QMenu* AddSubMenu(const QString& title, const QPixmap& pixmap);
  void AddHeader();
  void AddScoutMenu();
  void AddContractEntries(bool tryout);
  void AddRosterMoves(bool onWaivers, bool tryout);
  void AddMoveToFranchise();
  void AddMoveBackToPlayerTeam();
  void AddMoveToReserveList();
  QString TeamEntryText(const char* pattern, const CTeam* team) const;
};

// Passes the menu's requests on as the screen's signals of the same names and refreshes the
// screen after a change the event stream does not tell of. The menu's texts are plain; the screen's
// messages open the long dialog, which shows rich text, so they go on escaped.
template <class Screen>
void RelayPlayerMenuToScreen(PlayerContextMenu* menu, Screen* screen) {
  QObject::connect(menu, &PlayerContextMenu::updateActiveSceen, screen, &Screen::updateScreen);
  QObject::connect(menu, &PlayerContextMenu::openRosterLimitDialog, screen, &Screen::openRosterLimitDialog);
  QObject::connect(
      menu, &PlayerContextMenu::openMessageDialog, screen,
      [screen](const QString& title, const QString& text, const QString& ok, const QString& cancel,
               const QString& help) { emit screen->openMessageDialog(title, text.toHtmlEscaped(), ok, cancel, help); });
  QObject::connect(menu, &PlayerContextMenu::openOfferContractScreen, screen, &Screen::openOfferContractScreen);
  QObject::connect(menu, &PlayerContextMenu::openTradeOfferScreen, screen, &Screen::openTradeOfferScreen);
}
