// The player profile's ACTION menu: which entries a player gets from the manager's club, and
// the quick actions behind its slot and submenu entries. The coded entries are carried out by
// DispatchPlayerAction.
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <algorithm>

#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/actionmenu.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/helpers/shortcuttext.h"
#include "ui/widgets/menus/rostermovecode.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playeredit.h"
#include "world/players/playertypes.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/wordtables.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"
#include "world/staff/staffedit.h"
#include "world/staff/stafftypes.h"
#include "world/teams/jerseynumbers.h"
#include "world/teams/team.h"
#include "world/teams/teamedit.h"

namespace {

// Stands for a manager without a club and for a player without a franchise. Code that compares two
// team numbers has to rule it out first, since two missing teams would compare as equal.
constexpr int kNoTeam = -1;
constexpr quint16 kHeavilyScouted = 4;  // a report's full scouting level
// The submenu offers roles 0 to 8. setSupRole checks the choice against kSupplementaryRoleCount
// instead, so a role listed beyond that bound would show up in the menu but be dropped when
// chosen.
constexpr quint16 kSupplementaryRoles = 9;
// The major roles as the menu lists them: none, the forward, the defence, the goalie roles.
constexpr quint16 kMajorRoleOrder[] = {0, 1, 2, 3, 4, 6, 10, 7, 8, 11, 5, 9, 12, 13, 14};
// Indexed directly by the position constants, so the order here must match theirs. The macro only
// marks the texts for translation in the UpperArea context; tr() looks them up when the menu is
// built.
const char* const kPositionNames[] = {
    QT_TRANSLATE_NOOP("UpperArea", "Goalie"),        QT_TRANSLATE_NOOP("UpperArea", "Left Defense"),
    QT_TRANSLATE_NOOP("UpperArea", "Right Defense"), QT_TRANSLATE_NOOP("UpperArea", "Left Wing"),
    QT_TRANSLATE_NOOP("UpperArea", "Center"),        QT_TRANSLATE_NOOP("UpperArea", "Right Wing")};

// The action's data as an int within [low, high]; false for anything else.
bool ActionValue(const QAction* action, int low, int high, int& value) {
  // value may be written even when the result is false, so callers use it only after a true
  // result.
  if (!action) return false;
  bool ok = false;
  // QVariant turns missing or non-numeric data into 0 with ok false. Without the ok test such an
  // entry would pass as role or scout 0.
  value = action->data().toInt(&ok);
  return ok && value >= low && value <= high;
}

// Single digits are padded so that the numbers line up: 7 becomes "#07", 12 becomes "#12".
QString JerseyText(quint16 number) {
  return number < 10 ? QStringLiteral("#0%1").arg(number) : QStringLiteral("#%1").arg(number);
}

// "%1 (%2)" of a team move: the team's and its league's abbreviations.
QString TeamMoveText(const QString& pattern, const CTeam& team) {
  // A team whose league is not found still gets its text, with empty brackets. Both parts go in by
  // one arg call, so a percent sign in an abbreviation is not taken for a placeholder.
  const CLeague* league = GetLeagueByIndex(team.league);
  return pattern.arg(ShortcutSafeText(team.abbreviation), ShortcutSafeText(league ? league->abbreviation : QString()));
}

// Exactly one year left on his current contract and no signed next one.
bool InLastContractYear(const CPlayer& p) {
  // The first argument picks the contract: false the current one, true the next. One year left
  // without a next contract gives true; two years left, or one year with a signed next contract,
  // gives false.
  const CContract* current = p.GetContract(false, false);
  return current && current->GetYearsRemaining() == 1 && !p.GetContract(true, false);
}

// Goes by the league of the team that owns him, which can differ from the league of the team he
// plays for. Null as soon as one link of player, team, league and rules is missing.
const CLeagueRules* FranchiseRulesOf(const CPlayer& p) {
  const CTeam* franchise = GetTeamByIndex(p.franchiseTeamId);
  const CLeague* league = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  return league ? GetRulesByIndex(league->rulesIndex) : nullptr;
}

}  // namespace

// --- Entries ---

QAction* UpperArea::AddSlotEntry(const QString& text, const QPixmap& icon, void (UpperArea::*slot)(),
                                 const char* name) {
  // The menu is the action's parent and deletes it; addAction alone would not take ownership.
  auto* action = new QAction(text, actionMenu);
  action->setObjectName(QLatin1String(name));
  if (!icon.isNull()) action->setIcon(QIcon(icon));
  connect(action, &QAction::triggered, this, slot);
  actionMenu->addAction(action);
  return action;
}

// Nothing is connected here, unlike in AddSlotEntry: the code given to AddActionEntry is all that
// identifies the choice later.
QAction* UpperArea::AddCodedEntry(const QString& text, const QPixmap& icon, int code) {
  QAction* action = AddActionEntry(text, code);
  if (!icon.isNull()) action->setIcon(QIcon(icon));
  return action;
}

QMenu* UpperArea::AddActionSubMenu(const QString& title, const QPixmap& icon, void (UpperArea::*slot)(QAction*)) {
  auto* menu = new QMenu(title, actionMenu);
  if (!icon.isNull()) menu->setIcon(QIcon(icon));
  // One connection serves the whole submenu. QMenu::triggered hands over the chosen action, and
  // the slot reads the role, position, number or scout from its data.
  connect(menu, &QMenu::triggered, this, slot);
  actionMenu->addMenu(menu);
  return menu;
}

// The order of the calls is the order of the entries. c.player must be set, while the manager and
// his club may be missing and are tested on the way.
void UpperArea::AddPlayerEntries(const ActionContext& c) {
  const CPlayer* p = c.player;
  const qint32 managerTeamId = c.manager ? c.manager->team : kNoTeam;
  AddScoutChoices(c);
  // A player on a tryout gets no own-player, offer or organisation entries, but scouting, the
  // shortlist and the entries below remain open to him.
  if (!p->GetTryoutContract()) {
    // The test for >= 0 keeps a manager without a club (-1) from owning a player whose team is
    // also -1.
    const bool own = managerTeamId >= 0 && p->team == managerTeamId;
    if (own && c.humanTeam)
      AddOwnPlayerEntries(c);
    else if (!own && c.humanTeam)
      AddOfferEntry(c);
    // Tested apart from own, because playing team and franchise can differ. With manager team 5, a
    // player on team 12 with franchise 5 is not own, so he goes through AddOfferEntry and then
    // gets the organisation entries too.
    if (managerTeamId >= 0 && p->franchiseTeamId == managerTeamId && !p->IsOnFranchiseLeagueList())
      AddOrganisationEntries(c);
  }
  // The shortlist belongs to the manager and not to his club, so these entries also appear for a
  // manager without a club.
  if (c.manager) {
    if (c.manager->IsOnShortList(p->id))
      AddCodedEntry(tr("Remove From Shortl."), LoadIconRemoveFromShortlist(), kPlayerRemoveFromShortList);
    else
      AddCodedEntry(tr("Add To Shortlist"), LoadIconAddToShortlist(), kPlayerAddToShortList);
  }
  if (!c.humanTeam) return;
  const CTeam* franchise = GetTeamByIndex(p->franchiseTeamId);
  // Claims are limited to players on their franchise league's list whose franchise is another club
  // of the manager's own league.
  if (c.humanLeague && p->IsOnFranchiseLeagueList() && franchise && franchise != c.humanTeam &&
      franchise->league == c.humanLeague->id) {
    // A claim made can always be withdrawn; a new one needs a contract place after those pending.
    const int room = int(c.humanTeam->GetFreeContractSlots(false)) - c.humanTeam->CountWaiverClaims();
    // The claim test comes before the room test: with 2 free slots and 2 claims pending, room is
    // 0, yet a claim on this player can still be withdrawn. Room is signed, so more claims than
    // slots gives a negative number instead of wrapping round.
    if (c.humanTeam->CheckWaiverForPlayer(p->id))
      AddCodedEntry(tr("Withdraw Claim"), QPixmap(), kPlayerWithdrawClaim);
    else if (room > 0)
      AddCodedEntry(tr("Claim Player"), QPixmap(), kPlayerClaim);
  }
  // The club can hold his rights in its own league while another club is his franchise; only then
  // is there something to lapse.
  if (franchise && franchise != c.humanTeam && p->GetRightsTeam(c.humanTeam->league) == c.humanTeam->id)
    AddCodedEntry(tr("Lapse Player Rights"), LoadIconLapsePlayerRights(), kPlayerLapseRights);
}

void UpperArea::AddPlayerProfileEntries(ActionMenuBuilder& menu) {
  menu.Width(kStandardActionMenuWidth);
  // The handler captures nothing and is given the bar when it is called.
  menu.OtherCodes([](UpperArea& bar, int code) { bar.DispatchPlayerAction(code); });
  const ActionContext c = ResolveActionContext();
  // Without a player the menu keeps its standard width and handler but gets no entries.
  if (!c.player) return;
  AddPlayerEntries(c);
  // Wider when an entry's text would be cut (a long team name, a larger font).
  if (actionMenu->sizeHint().width() > kStandardActionMenuWidth) menu.Width(actionMenu->sizeHint().width());
}

// The manager's free scouts, by full name, each under his nation's flag.
void UpperArea::AddScoutChoices(const ActionContext& c) {
  // Players of the manager's own organisation are not scouted. For others the submenu is added
  // even when no scout is free, and is then empty.
  if (!c.humanTeam || c.player->franchiseTeamId == c.humanTeam->id) return;
  QMenu* scouts = AddActionSubMenu(tr("Assign Scout"), LoadIconAssignScout(), &UpperArea::setScout);
  QList<const CPersonal*> free;
  for (const CPersonal* s : qAsConst(g_PersonalList))
    if (s && s->team == c.humanTeam->id && s->role == kRoleScout && s->assignmentCount == 0) free << s;
  // Locale-aware comparison sorts accented names where a reader expects them; the stable sort
  // keeps scouts of the same name in list order.
  std::stable_sort(free.begin(), free.end(), [](const CPersonal* a, const CPersonal* b) {
    return a->GetFullName().localeAwareCompare(b->GetFullName()) < 0;
  });
  for (const CPersonal* s : qAsConst(free)) {
    QAction* entry = scouts->addAction(ShortcutSafeText(s->GetFullName()));
    // setScout reads this id back and accepts it only within the bounds of g_PersonalList.
    entry->setData(s->id);
    if (const CNation* nation = GetNationByIndex(s->nationality))
      entry->setIcon(QIcon(QPixmap::fromImage(nation->GetFlag())));
  }
}

// Needs both c.player and c.humanTeam, which are used here without a test; AddPlayerEntries calls
// it only when both are set and he plays for the manager's team.
void UpperArea::AddOwnPlayerEntries(const ActionContext& c) {
  const CPlayer& p = *c.player;
  QMenu* majorRoles = AddActionSubMenu(tr("Change Major Role"), LoadIconChangeTeamRole(), &UpperArea::setRole);
  // The data holds the role value and not the row: the seventh entry carries role 10.
  for (quint16 role : kMajorRoleOrder)
    majorRoles->addAction(ConvertMajorRoleToString(role, UsesShortWordForms()))->setData(role);
  // Supplementary roles can be changed only in the offseason of the club's league; outside it the
  // whole submenu is left out.
  if (c.humanLeague && c.humanLeague->seasonPhase == kPhaseOffseason) {
    QMenu* supRoles = AddActionSubMenu(tr("Change Sup. Role"), LoadIconChangeTeamRole(), &UpperArea::setSupRole);
    for (quint16 role = 0; role < kSupplementaryRoles; ++role)
      supRoles->addAction(ConvertSupplementaryRoleToString(role))->setData(role);
  }
  // His present position is left out, so each choice is a real change.
  QMenu* positions = AddActionSubMenu(tr("Set Position To"), LoadIconChangePosition(), &UpperArea::setPosition);
  for (int position = kPositionGoalie; position <= kPositionRightWing; ++position)
    if (position != p.position) positions->addAction(tr(kPositionNames[position]))->setData(position);
  QMenu* jerseys = AddActionSubMenu(tr("Change Jersey Number"), LoadIconChangeJerseyNo(), &UpperArea::ChangeNumber);
  for (quint16 number : GetFreeJerseyNumbers(*c.humanTeam)) jerseys->addAction(JerseyText(number))->setData(number);

  if (p.dressed)
    AddSlotEntry(tr("Scratch Player"), LoadIconScratchPlayer(), &UpperArea::ScratchPlayerSlot, "ScratchPlayerSlot");
  else
    AddSlotEntry(tr("Dress Player"), LoadDressedIcon(), &UpperArea::DressPlayerSlot, "DressPlayerSlot");
  // Goes by his best position, so a goalie who has been set to another position is still offered
  // no office. Each office is hidden only from its present holder: the captain still sees both
  // assistant entries.
  if (p.GetBestPosition() != kPositionGoalie) {
    if (c.humanTeam->captain != p.id)
      AddSlotEntry(tr("Appoint Captain"), LoadStarIcon(true), &UpperArea::AppointCaptainSlot, "AppointCaptainSlot");
    if (c.humanTeam->alternateCaptain1 != p.id)
      AddSlotEntry(tr("Appoint Assistant 1"), LoadStarIcon(false), &UpperArea::AppointAssistantOneSlot,
                   "AppointAssistantOneSlot");
    if (c.humanTeam->alternateCaptain2 != p.id)
      AddSlotEntry(tr("Appoint Assistant 2"), LoadStarIcon(false), &UpperArea::AppointAssistantTwoSlot,
                   "AppointAssistantTwoSlot");
  }
  const CContract* current = p.GetContract(false, false);
  // A junior contract does not count here, even in its last year. A player without a franchise
  // gets the entry whatever contract he has.
  if ((current && current->type != CContract::kJunior && InLastContractYear(p)) || p.franchiseTeamId == kNoTeam)
    AddCodedEntry(tr("Offer New Contract"), LoadIconRenewContract(), kPlayerOfferContract);
}

// A player of another organisation gets one way to sign him; a free agent or an organisation
// player elsewhere in the organisation gets a contract offer when one can be made.
void UpperArea::AddOfferEntry(const ActionContext& c) {
  const CPlayer* p = c.player;
  const CTeam& team = *c.humanTeam;
  // The first test that holds decides the single entry. With several managers the trade and
  // transfer branches are closed, so a player who cannot be signed falls through to the last one.
  if (p->franchiseTeamId != kNoTeam && p->franchiseTeamId != team.id) {
    if (team.IsPlayerAvailableToSign(p, true))
      AddCodedEntry(tr("Offer Contract"), LoadIconRenewContract(), kPlayerOfferContract);
    else if (!c.multiManager && team.CanTradeForPlayer(p))
      AddCodedEntry(tr("Make Trade Offer"), LoadIconTradeOffer(), kPlayerMakeTradeOffer);
    else if (!c.multiManager && team.CanMakeTransferOffer(p))
      AddCodedEntry(tr("Make Transfer Offer"), LoadIconTradeOffer(), kPlayerMakeTransferOffer);
    else  // its choice tells why he cannot be signed
      AddCodedEntry(tr("Offer Contract"), LoadIconRenewContract(), kPlayerOfferContract);
    // Without this return, a player in his last contract year would get a second offer entry
    // below.
    return;
  }
  // Only free agents and players of this organisation come this far. An organisation player with
  // three years left gets no entry; with one year left and no next contract he gets the new offer.
  if (InLastContractYear(*p))
    AddCodedEntry(tr("Offer New Contract"), LoadIconRenewContract(), kPlayerOfferContract);
  else if (p->franchiseTeamId == kNoTeam && team.IsPlayerAvailableToSign(p, true))
    AddCodedEntry(tr("Offer Contract"), LoadIconRenewContract(), kPlayerOfferContract);
}

void UpperArea::AddOrganisationEntries(const ActionContext& c) {
  const CPlayer& p = *c.player;
  AddPlayerRosterMoves(c);
  AddSlotEntry(tr("Buyout Rights"), LoadIconBuyoutRights(), &UpperArea::ReleasePlayerSlot, "ReleasePlayerSlot");
  const CLeagueRules* rules = FranchiseRulesOf(p);
  // The waiver pick-up trade restriction: claimed off waivers and not yet made trade eligible.
  const bool restricted = p.onWaivers && !p.noClaimsLeft && !p.waiverClaims.isEmpty();
  // The next test reads rules, so a restricted player without them stops here. Nothing else is
  // lost, as the trade block entries need rules as well.
  if (restricted && !rules) return;
  if (restricted && !rules->extraFlag5 && c.humanTeam && p.franchiseTeamId == c.humanTeam->id)
    AddSlotEntry(tr("Make player trade eligible"), QPixmap(), &UpperArea::MakeTradeEligible, "MakeTradeEligible");
  if (!rules || !rules->trading || !rules->transfersOtherLeagues) return;
  if (p.IsOnTradingBlock())
    AddSlotEntry(tr("Remove From Trade Block"), LoadIconRemoveFromTradeBlock(), &UpperArea::RemoveFromTradeList,
                 "RemoveFromTradeList");
  else
    AddSlotEntry(tr("Place On Trade Block"), LoadIconPlaceOnTradeBlock(), &UpperArea::PlaceOnTradeList,
                 "PlaceOnTradeList");
}

void UpperArea::AddPlayerRosterMoves(const ActionContext& c) {
  const CPlayer& p = *c.player;
  const CTeam* human = c.humanTeam;
  const qint32 farm1 = human ? human->GetFarmTeamIndex(1) : kNoTeam;
  const qint32 farm2 = human ? human->GetFarmTeamIndex(2) : kNoTeam;
  // Without farm teams he cannot be sent down, so the move is a change of roster status within the
  // same team. A status other than the two tested gets no entry. This branch also works without a
  // human team, as both farm numbers are then -1.
  if (p.team == p.franchiseTeamId && farm1 < 0 && farm2 < 0) {
    if (p.rosterStatus == kRosterCapNotCounted)
      AddCodedEntry(tr("To Active Roster"), LoadIconToMajorTeam(), kPlayerToActiveRoster);
    else if (p.rosterStatus == kRosterActive)
      AddCodedEntry(tr("Move To Reserve"), LoadIconToFarmTeam(), kPlayerMoveToReserve);
    return;
  }
  if (!human) return;
  // A missing farm team is -1, so the test for >= 0 keeps a player without a team from counting as
  // one of the farm's.
  if (p.team >= 0 && (p.team == farm1 || p.team == farm2))
    AddCodedEntry(TeamMoveText(tr("To %1 (%2)"), *human), LoadIconToFarmTeam(), kPlayerUpToHumanTeam);
  // Offers each farm team that exists, except the one he is on. A player on the first farm team
  // thus gets the way up to the club and the second farm team. The return keeps him from the
  // assignment below.
  if (p.IsJuniorAgeEligible()) {
    const std::pair<qint32, int> farms[] = {{farm1, kPlayerToFirstFarmTeam}, {farm2, kPlayerToSecondFarmTeam}};
    for (const auto& [farm, code] : farms)
      if (const CTeam* team = GetTeamByIndex(farm); team && p.team != farm)
        AddCodedEntry(TeamMoveText(tr("To %1 (%2)"), *team), LoadIconToFarmTeam(), code);
    return;
  }
  // For a player on the club's team whose contract is held by another team: he can be assigned to
  // that team if it can take him on its roster.
  const CContract* current = p.GetContract(false, false);
  const CTeam* holder = current ? GetTeamByIndex(current->teamId) : nullptr;
  if (!p.GetTryoutContract() && p.team == human->id && holder && holder != human && holder->CanPlayerJoinRoster(&p))
    AddCodedEntry(TeamMoveText(tr("Assign to %1 (%2)"), *holder), LoadIconToFarmTeam(), kPlayerAssignToContractTeam);
}

// --- Quick actions ---

void UpperArea::ShowPlayerEdited(bool info) {
  // Jersey and position edits pass true to refresh the upper area too; role edits pass false and
  // refresh only the main screen.
  if (info) UpdateUpperAreaInfo(-1, -1, -1, g_SelectedPlayer, -1, -1, false);
  emit updateMainScreen(false);
}

void UpperArea::ScratchPlayerSlot() {
  // The player is looked up again at the click, and one whose team is not found is left alone.
  if (const CPlayer* p = GetPlayerByIndex(g_SelectedPlayer); p && GetTeamByIndex(p->team)) ScratchPlayer(p->id);
}

void UpperArea::DressPlayerSlot() {
  const CPlayer* p = GetPlayerByIndex(g_SelectedPlayer);
  if (!p) return;
  // Success ends quietly. Any other answer opens the limit dialog: the foreigner refusal has its
  // own code, and the rest are reported as a full dressed list.
  const int answer = DressPlayer(p->id);
  if (answer == kDressed) return;
  const RosterMoveCode refusal =
      answer == kDressRefusedForeigner ? RosterMoveCode::DressedForeignersFull : RosterMoveCode::DressedListFull;
  emit openRosterLimitDialog(static_cast<int>(refusal), p->team);
}

// Nothing is released here; the request only goes out to the dialog, with no team named.
void UpperArea::ReleasePlayerSlot() {
  emit openRosterLimitDialog(static_cast<int>(RosterMoveCode::ReleasePlayer), kNoTeam);
}

// The office is given on the team he plays for, not on his franchise.
void UpperArea::AppointSelectedPlayer(int office) {
  if (const CPlayer* p = GetPlayerByIndex(g_SelectedPlayer)) AppointTeamCaptain(p->team, office, p->id);
}
void UpperArea::AppointCaptainSlot() { AppointSelectedPlayer(kCaptainOffice); }
void UpperArea::AppointAssistantOneSlot() { AppointSelectedPlayer(kFirstAlternateOffice); }
void UpperArea::AppointAssistantTwoSlot() { AppointSelectedPlayer(kSecondAlternateOffice); }

// The trading-block and trade-eligibility dialogs perform the change for the manager's club.
void UpperArea::PlaceOnTradeList() {
  // The context is resolved anew at the click and not kept from when the menu was built.
  const ActionContext c = ResolveActionContext();
  emit openRosterLimitDialog(static_cast<int>(RosterMoveCode::PlaceOnTradeList), c.manager ? c.manager->team : kNoTeam);
}

void UpperArea::RemoveFromTradeList() {
  const ActionContext c = ResolveActionContext();
  emit openRosterLimitDialog(static_cast<int>(RosterMoveCode::RemoveFromTradeList),
                             c.manager ? c.manager->team : kNoTeam);
}

void UpperArea::MakeTradeEligible() {
  const ActionContext c = ResolveActionContext();
  emit openRosterLimitDialog(static_cast<int>(RosterMoveCode::MakeTradeEligible),
                             c.manager ? c.manager->team : kNoTeam);
}

void UpperArea::ChangeNumber(QAction* action) {
  int number = 0;
  if (!ActionValue(action, kMinEditableJersey, kMaxEditableJersey, number)) return;
  // A refused number leaves the screens as they are.
  if (SetPlayerJersey(g_SelectedPlayer, number)) ShowPlayerEdited(true);
}

void UpperArea::setPosition(QAction* action) {
  int position = 0;
  if (!ActionValue(action, kPositionGoalie, kPositionRightWing, position)) return;
  if (SetPlayerPosition(g_SelectedPlayer, position)) ShowPlayerEdited(true);
}

void UpperArea::setRole(QAction* action) {
  int role = 0;
  // Checks the role value against the full count, independent of the order in which the menu lists
  // the roles.
  if (!ActionValue(action, 0, kMajorRoleCount - 1, role)) return;
  if (SetPlayerMajorRole(g_SelectedPlayer, role)) ShowPlayerEdited(false);
}

void UpperArea::setSupRole(QAction* action) {
  int role = 0;
  if (!ActionValue(action, 0, kSupplementaryRoleCount - 1, role)) return;
  if (SetPlayerSupplementaryRole(g_SelectedPlayer, role)) ShowPlayerEdited(false);
}

void UpperArea::setScout(QAction* action) {
  const ActionContext c = ResolveActionContext();
  if (c.player && c.humanTeam) {
    // No report yet means he can be scouted. A report at level 3 still lets a scout be assigned;
    // level 4 shows the message and ends without a refresh.
    const CScoutingReport* report = c.humanTeam->FindScoutingReport(c.player);
    if (report && report->state >= kHeavilyScouted) {
      emit openMessageDialog(tr("Attention!"), tr("This player has already been heavily scouted."), QString(),
                             tr("Cancel"), QString());
      return;
    }
    int scout = 0;
    // Only a scout of the manager's club takes the player on his list.
    if (ActionValue(action, 0, g_PersonalList.size() - 1, scout))
      AddPlayerToScoutList(scout, c.humanTeam->id, c.player->id);
  }
  // Runs even when no scout was assigned, for instance without a club or with unusable entry data.
  emit updateMainScreen(false);
}
