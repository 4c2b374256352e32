/*
 * Fills the context menus for a player and carries out what is picked in them. Everything works on
 * the global selection: the current manager and the selected player are looked up again when an
 * entry is clicked, so the selection must not change between filling a menu and the choice.
 * Entries of the choice sub-menus carry an int as action data, which the receiving slot checks
 * against its range before it edits the world. Dialogs and screens are not opened here but
 * requested through signals.
 */
#include "ui/screens/league/leagueplayeractions.h"

#include <QAction>
#include <QMenu>

#include "ui/shell/selection.h"
#include "ui/widgets/helpers/shortcuttext.h"
#include "ui/widgets/menus/rostermovecode.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playeredit.h"
#include "world/players/playerlists.h"
#include "world/players/playertypes.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/wordtables.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"
#include "world/staff/staffedit.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamedit.h"

namespace {

constexpr quint16 kHeavilyScouted = 4;  // a report's full scouting level
constexpr int kNoTeam = -1;
constexpr int kFirstNewPositionFocus = 8;  // 8..12: new position LD, RD, LW, C, RW
constexpr int kTeamRoleEntries = 7;

CPersonal* Manager() { return GetPersonalByIndex(g_CurrentManager); }
CPlayer* SelectedPlayer() { return GetPlayerByIndex(g_SelectedPlayer); }
// Null when there is no manager or his team index leads to no team; callers test the result before
// using it.
CTeam* ManagerTeam() {
  const CPersonal* manager = Manager();
  return manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
}

// The action's data as an int within [low, high]; false for anything else.
bool ActionValue(const QAction* action, int low, int high, int& value) {
  if (!action) return false;
  // An action without data converts to 0, which is also a valid focus, role or list index. The
  // flag tells the two apart, so such an action is rejected instead of being taken as choice 0.
  // The output is overwritten even on failure and counts only when the result is true.
  bool ok = false;
  value = action->data().toInt(&ok);
  return ok && value >= low && value <= high;
}

}  // namespace

LeaguePlayerActions::LeaguePlayerActions(QObject* parent) : PlayerOfferActions(parent) {}

void LeaguePlayerActions::ChangePos(QAction* action) {
  int position = 0;
  if (ActionValue(action, kPositionGoalie, kPositionRightWing, position)) SetPlayerPosition(g_SelectedPlayer, position);
}

void LeaguePlayerActions::AssignPrimaryTraining(QAction* action) {
  int focus = 0;
  // The range spans both loops that fill the training menu, the general focuses and the new
  // positions.
  if (ActionValue(action, 0, kMaxPrimaryTrainingFocus, focus)) SetPlayerTrainingFocus(g_SelectedPlayer, focus);
}

void LeaguePlayerActions::AssignRole(QAction* action) {
  int role = 0;
  if (ActionValue(action, 0, kMajorRoleCount - 1, role)) SetPlayerMajorRole(g_SelectedPlayer, role);
}

void LeaguePlayerActions::AssignScout(QAction* action) {
  const CTeam* team = ManagerTeam();
  const CPlayer* player = SelectedPlayer();
  if (!team || !player) return;
  const CScoutingReport* report = team->FindScoutingReport(player);
  // No report means he has not been scouted by this team, and the assignment goes on. With a
  // report, level 3 still passes while level 4 stops with the message.
  if (report && report->state >= kHeavilyScouted) {
    emit openMessageDialog(tr("Attention!"), tr("This player has already been heavily scouted."), QString(),
                           tr("Cancel"), QString());
    return;
  }
  int scout = 0;
  // The data is an index into g_PersonalList, so the list must keep its order while the menu is
  // open. With an empty list the upper bound is -1, below the lower one, and every value is
  // rejected.
  if (ActionValue(action, 0, g_PersonalList.size() - 1, scout)) AddPlayerToScoutList(scout, team->id, player->id);
}

// Changes nothing itself: the move code travels to the roster limit dialog, with -1 in place of a
// team.
void LeaguePlayerActions::PlaceOnTradeList() {
  emit openRosterLimitDialog(static_cast<int>(RosterMoveCode::PlaceOnTradeList), kNoTeam);
}

void LeaguePlayerActions::RemoveFromTradeList() {
  emit openRosterLimitDialog(static_cast<int>(RosterMoveCode::RemoveFromTradeList), kNoTeam);
}

// The roster menu's variant, which names the manager's team in the request and emits nothing when
// he has none.
void LeaguePlayerActions::removeFromTradeBlockSlot() {
  if (const CTeam* team = ManagerTeam())
    emit openRosterLimitDialog(static_cast<int>(RosterMoveCode::RemoveFromTradeList), team->id);
}

void LeaguePlayerActions::Appoint(int office) {
  // The office is filled on the team the player is on now, which can differ from the franchise
  // that holds him. FillStatsMenu compares the present captains of that same team.
  if (const CPlayer* player = SelectedPlayer()) AppointTeamCaptain(player->team, office, player->id);
}

void LeaguePlayerActions::AppointCaptainSlot() { Appoint(kCaptainOffice); }
void LeaguePlayerActions::AppointAssistantOneSlot() { Appoint(kFirstAlternateOffice); }
void LeaguePlayerActions::AppointAssistantTwoSlot() { Appoint(kSecondAlternateOffice); }

void LeaguePlayerActions::OpenWaiverPickSlot() {
  const CTeam* team = ManagerTeam();
  const CPlayer* player = SelectedPlayer();
  if (!team || !player) return;
  // The call makes the claim and its result only selects the message, so it must run once per
  // click.
  if (ClaimWaivedPlayer(team->id, player->id))
    emit openMessageDialog(tr("Waiver!"), tr("%1 claimed!").arg(player->GetFullName()), tr("Ok"), QString(), QString());
  else
    emit openMessageDialog(
        tr("Waiver!"),
        tr("%1 could not be claimed: your claims are full or hold him already.").arg(player->GetFullName()), tr("Ok"),
        QString(), QString());
}

// --- The screens' own menus ---

namespace {

// The shortlist entry of both menus.
void AddShortListEntry(QMenu& menu, LeaguePlayerActions& actions, const CPersonal& manager, const CPlayer& player) {
  // Exactly one of the two entries is added, depending on whether the manager already lists him.
  if (manager.IsOnShortList(player.id))
    QObject::connect(menu.addAction(LeaguePlayerActions::tr("Remove From Shortlist")), &QAction::triggered, &actions,
                     &LeaguePlayerActions::removeFromShortListSlot);
  else
    QObject::connect(menu.addAction(LeaguePlayerActions::tr("Add To Shortlist")), &QAction::triggered, &actions,
                     &LeaguePlayerActions::addToShortListSlot);
}

// A sub-menu of entries with data, whose choice goes to `slot`.
QMenu* AddChoiceMenu(QMenu& menu, LeaguePlayerActions& actions, const QString& title,
                     void (LeaguePlayerActions::*slot)(QAction*)) {
  // The menu becomes the parent and owns the sub-menu, so one that is filled but never attached is
  // still freed with it. It stays invisible until the caller passes it to addMenu.
  auto* sub = new QMenu(title, &menu);
  // QMenu reports the chosen action through its own signal, so one connection serves entries added
  // later too.
  QObject::connect(sub, &QMenu::triggered, &actions, slot);
  return sub;
}

void AddChoice(QMenu* sub, const QString& text, int data) { sub->addAction(text)->setData(data); }

// "Offer New Contract" in the stats menu: before the day before the offer sheets (or without
// them), inside the extension window, with a current contract that is not ended.
bool MayOfferNewContract(const CPlayer& player, const CTeam& team, const CLeagueRules& rules) {
  const QDate today = WorldDate();
  // With a deadline of 1 July the limit is 30 June and the comparison is strict, so 29 June is the
  // last day to offer. A league without restricted free agents, or without a valid deadline, has
  // no such limit.
  const bool beforeOfferSheets = !rules.restrictedFreeAgents || !rules.offerSheetDeadline.isValid() ||
                                 today < rules.offerSheetDeadline.addDays(-1);
  const QDate window = team.GetExtensionWindowStart();
  const CContract* current = player.GetContract(false, false);
  // An invalid window start sets no lower limit, and the start day itself already counts. The
  // contract is tested for null before its status is read.
  return beforeOfferSheets && (!window.isValid() || today >= window) && current && current->status != 2;
}

}  // namespace

// Clears the menu before any check, so a false result leaves it empty. The four choice sub-menus
// are filled up front, and the branch at the end decides which are attached: roles, positions and
// training for the manager's own player, scouts otherwise.
bool LeaguePlayerActions::FillStatsMenu(QMenu& menu) {
  menu.clear();
  CPersonal* manager = Manager();
  CTeam* team = ManagerTeam();
  CPlayer* player = SelectedPlayer();
  if (!manager || !team || !player) return false;
  // The rules are those of the league the manager's team plays in, not of the player's league.
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(team->league));
  if (!rules) return false;

  QMenu* scouts = AddChoiceMenu(menu, *this, tr("Assign Scout"), &LeaguePlayerActions::AssignScout);
  for (int index = 0; index < g_PersonalList.size(); ++index) {
    const CPersonal* scout = g_PersonalList.at(index);
    // Only scouts of the manager's own team with no assignment yet are offered.
    if (!scout || scout->team != team->id || scout->role != kRoleScout || scout->assignmentCount != 0) continue;
    QAction* entry = scouts->addAction(tr("Assign %1").arg(ShortcutSafeText(scout->GetFullName())));
    // Stores the list index AssignScout expects, not the row in the menu. If the people at 0 and 1
    // are skipped, the first entry carries 2.
    entry->setData(index);
    if (const CNation* nation = GetNationByIndex(scout->nationality))
      entry->setIcon(QIcon(QPixmap::fromImage(nation->GetFlag())));
  }
  QMenu* training = AddChoiceMenu(menu, *this, tr("Set Training"), &LeaguePlayerActions::AssignPrimaryTraining);
  for (int focus = 0; focus < kFirstNewPositionFocus; ++focus)
    AddChoice(training, ConvertTrainingFocusToString(focus), focus);
  // A goalie gets none of the focuses that teach a new position.
  if (player->position != kPositionGoalie)
    for (int focus = kFirstNewPositionFocus; focus <= kMaxPrimaryTrainingFocus; ++focus)
      if (focus - kFirstNewPositionFocus + 1 != player->GetBestPosition())
        AddChoice(training, ConvertTrainingFocusToString(focus), focus);
  QMenu* positions = AddChoiceMenu(menu, *this, tr("Change Position"), &LeaguePlayerActions::ChangePos);
  // Indexed by position code, so the order of the names must follow the codes. The macro only
  // marks them for translation; tr looks them up when the entry is made.
  const char* const kPositions[] = {QT_TR_NOOP("Goalie"),    QT_TR_NOOP("Left Defense"), QT_TR_NOOP("Right Defense"),
                                    QT_TR_NOOP("Left Wing"), QT_TR_NOOP("Center"),       QT_TR_NOOP("Right Wing")};
  for (int p = kPositionGoalie; p <= kPositionRightWing; ++p) AddChoice(positions, tr(kPositions[p]), p);
  QMenu* roles = AddChoiceMenu(menu, *this, tr("Change Team Role"), &LeaguePlayerActions::AssignRole);
  const char* const kRoles[kTeamRoleEntries] = {QT_TR_NOOP("Key Player"),    QT_TR_NOOP("Core Player"),
                                                QT_TR_NOOP("Normal Player"), QT_TR_NOOP("Backup Player"),
                                                QT_TR_NOOP("Top Prospect"),  QT_TR_NOOP("Decent Young Player"),
                                                QT_TR_NOOP("Not Needed")};
  // The row number is the role value handed to AssignRole, so reordering the names would change
  // what each entry assigns.
  for (int r = 0; r < kTeamRoleEntries; ++r) AddChoice(roles, tr(kRoles[r]), r);

  const bool tryout = player->HasTryoutContract();
  // A tryout player of the manager's own team falls to the other branch, where he gets the scout
  // and shortlist entries but no trade or transfer.
  if (player->franchiseTeamId == team->id && !tryout) {
    // A player on the block can be taken off even when the league's rules forbid trading; only
    // placing him there needs the rule.
    if (player->IsOnTradingBlock())
      connect(menu.addAction(tr("Remove From Trade Block")), &QAction::triggered, this,
              &LeaguePlayerActions::RemoveFromTradeList);
    else if (rules->trading)
      connect(menu.addAction(tr("Place On Trade Block")), &QAction::triggered, this,
              &LeaguePlayerActions::PlaceOnTradeList);
    if (player->GetContractLength(true) == 1 && player->GetContractLength(false) == 0) {
      if (MayOfferNewContract(*player, *team, *rules))
        connect(menu.addAction(tr("Offer New Contract")), &QAction::triggered, this,
                [this] { emit openOfferContractScreen(false); });
      menu.addMenu(roles);
      menu.addMenu(positions);
      menu.addMenu(training);
      const CTeam* own = GetTeamByIndex(player->team);
      // Goalies are excluded by best position, not by the position field that the training list
      // tests. Each office is hidden only from its present holder, so the captain can still be
      // offered an assistant's place.
      if (own && player->GetBestPosition() != kPositionGoalie) {
        if (own->captain != player->id)
          connect(menu.addAction(QIcon(LoadStarIcon(true)), tr("Appoint Captain")), &QAction::triggered, this,
                  &LeaguePlayerActions::AppointCaptainSlot);
        if (own->alternateCaptain1 != player->id)
          connect(menu.addAction(QIcon(LoadStarIcon(false)), tr("Appoint Assistant 1")), &QAction::triggered, this,
                  &LeaguePlayerActions::AppointAssistantOneSlot);
        if (own->alternateCaptain2 != player->id)
          connect(menu.addAction(QIcon(LoadStarIcon(false)), tr("Appoint Assistant 2")), &QAction::triggered, this,
                  &LeaguePlayerActions::AppointAssistantTwoSlot);
      }
    }
    AddShortListEntry(menu, *this, *manager, *player);
  } else {
    menu.addMenu(scouts);
    AddShortListEntry(menu, *this, *manager, *player);
    if (!tryout && player->franchiseTeamId != team->id) {
      // A trade takes precedence: the transfer offer is considered only when no trade is possible,
      // so both never appear together.
      if (team->CanTradeForPlayer(player))
        connect(menu.addAction(tr("Trade Offer")), &QAction::triggered, this, &LeaguePlayerActions::openTradeOfferSlot);
      else if (team->CanMakeTransferOffer(player))
        connect(menu.addAction(tr("Transfer Offer")), &QAction::triggered, this,
                &LeaguePlayerActions::openTransferSlot);
    }
  }
  return true;
}

// The list mode and league come from the caller's list and decide the signing and waiver entries.
// As in the stats menu, failed lookups return false with the menu empty.
bool LeaguePlayerActions::FillRosterMenu(QMenu& menu, int listMode, int leagueIndex) {
  menu.clear();
  CPersonal* manager = Manager();
  CTeam* team = ManagerTeam();
  CPlayer* player = SelectedPlayer();
  if (!manager || !team || !player) return false;
  const bool tryout = player->HasTryoutContract();
  if (player->franchiseTeamId == team->id) {
    if (!tryout)
      connect(menu.addAction(tr("Remove From Trade Block")), &QAction::triggered, this,
              &LeaguePlayerActions::removeFromTradeBlockSlot);
    // True means the lookups succeeded, not that there are entries: the team's own tryout player
    // leaves the menu empty.
    return true;
  }
  AddShortListEntry(menu, *this, *manager, *player);
  // A tryout player from elsewhere gets the shortlist entry and nothing more.
  if (tryout) return true;
  // Trades and transfers need a franchise to deal with; a negative id means none holds him.
  if (player->franchiseTeamId >= 0) {
    if (team->CanTradeForPlayer(player))
      connect(menu.addAction(tr("Trade Offer")), &QAction::triggered, this, &LeaguePlayerActions::openTradeOfferSlot);
    else if (team->CanMakeTransferOffer(player))
      connect(menu.addAction(tr("Transfer Offer")), &QAction::triggered, this, &LeaguePlayerActions::openTransferSlot);
  }
  if ((listMode == kListFreeAgents || listMode == kListOfferSheetCandidates) && player->franchiseTeamId < 0 &&
      team->IsPlayerAvailableToSign(player, true))
    connect(menu.addAction(tr("Offer Contract")), &QAction::triggered, this,
            &LeaguePlayerActions::openOfferContractSlot);
  // Waiver claims are offered only while the list shows the league of the manager's own team.
  if (listMode == kListWaivers && leagueIndex == team->league)
    connect(menu.addAction(tr("Claim Player")), &QAction::triggered, this, &LeaguePlayerActions::OpenWaiverPickSlot);
  if (listMode == kListOfferSheetCandidates)
    connect(menu.addAction(tr("Offer Contract")), &QAction::triggered, this,
            [this] { emit openOfferContractScreen(false); });
  return true;
}
