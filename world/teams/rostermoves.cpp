/*
 * Words roster moves as questions or refusals and carries them out, with one set of integer codes
 * for both. DescribeRosterMove reads the player, teams and league rules and returns text and
 * button states without changing anything; ApplyRosterMove takes the same code, changes the
 * records and reports what happened in flags. ManagerMayMovePlayer is a separate permission test
 * that neither of them calls. The steps meet in the player's own fields: team, franchiseTeamId,
 * rosterStatus, replacementId and waiverDestination. Old-team lookups have to come before
 * player.team is overwritten, and NoteRosterMove goes with each write to team or franchiseTeamId
 * so that an open roster index still finds the player.
 */
#include "world/teams/rostermoves.h"

#include <QCoreApplication>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// The three -2 markers belong to different fields and are not interchangeable: this one goes into
// waiverDestination, the next into replacementId, the third is passed as the rights team of a
// league.
constexpr qint32 kReleaseOnClearing = -2;  // waiverDestination: released when the period ends
constexpr qint32 kAwaitingCallUp = -2;     // replacementId: an emergency call-up may be made
constexpr qint32 kNoRightsTeam = -2;
// Fewest injuryDaysLeft for which MoveToInjuryList works out cap relief: 24 days qualify, 23 do
// not.
constexpr int kLongInjuryDays = 24;

// The context string is part of the translation key. With another context Qt finds no entry and
// returns the source text untranslated.
QString Tr(const char* text) { return QCoreApplication::translate("RosterLimitDialog", text); }

// Names are escaped because the texts they go into carry br markup; a raw "<" or "&" in a name
// would be read as HTML. A null person gives an empty string.
QString Name(const CPerson* person) { return person ? person->GetFullName().toHtmlEscaped() : QString(); }
QString TeamName(const CTeam* team) { return team ? team->GetFullName().toHtmlEscaped() : QString(); }

// A missing team gives a null league, which RulesOfTeam hands on to RulesOf; callers therefore
// test the rules before reading them.
const CLeague* LeagueOf(const CTeam* team) { return team ? GetLeagueByIndex(team->league) : nullptr; }
const CLeagueRules* RulesOfTeam(const CTeam* team) { return RulesOf(LeagueOf(team)); }

// The first of farm teams 1 and 2 that exists, or null. DescribeRosterMove and SendReplacementBack
// both use it, so the team named in the question is the one the replacement goes to.
CTeam* Affiliate(const CTeam* team) {
  if (!team) return nullptr;
  for (int n = 1; n <= 2; ++n)
    if (CTeam* farm = GetTeamByIndex(team->GetFarmTeamIndex(n))) return farm;
  return nullptr;
}

// The season lets the team's organisation release players.
bool ReleaseAllowed(const CLeague* league, const CLeagueRules* rules) {
  // Either condition is enough: the rules allow buyouts during the season, or the league is in its
  // offseason. Without a league or rules the answer is no.
  return league && rules && (rules->buyoutRegularSeason || league->seasonPhase == kPhaseOffseason);
}

// The rule flag alone is not enough: with a waiverCounter of 0 there is no period to wait out, and
// the release takes effect at once.
bool UnconditionalWaivers(const CLeagueRules* rules) {
  return rules && rules->unconditionalWaivers && rules->waiverCounter > 0;
}

// Finds the lines and captaincy through player.team, so it has to run before that field is
// changed; afterwards it would clear the new team's entries and leave the player in the old team's
// lines.
void LeaveLines(CPlayer& player) {
  player.dressed = false;
  if (CTeam* team = GetTeamByIndex(player.team)) {
    team->RemoveFromLines(player.id);
    team->RemoveFromCaptaincy(player.id);
  }
}

QString ReleaseQuestion(const CPlayer& player) {
  return Tr("Release %1 and pay %2?").arg(Name(&player), ConvertMoneyToString(player.GetRemainingContractValue()));
}

// Follows the same branches as Release, so question and action agree: the manager's own franchise
// player may go through unconditional waivers, another franchise's player is released directly.
// When the season forbids it, Release does nothing even if code 14 is applied.
void DescribeRelease(RosterMoveText& out, const CPlayer& player, const CTeam* managerTeam) {
  const QString offseasonOnly = Tr("It's only possible to release a player during the offseason!");
  const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  if (franchise && franchise == managerTeam) {
    const CLeague* league = LeagueOf(managerTeam);
    const CLeagueRules* rules = RulesOf(league);
    if (!ReleaseAllowed(league, rules)) {
      out.text = offseasonOnly;
      // This refusal takes away OK, while the one for another franchise's player takes away
      // Cancel.
      out.okShown = false;
    } else if (UnconditionalWaivers(rules)) {
      out.text = Tr("Place %1 on unconditional waivers?").arg(Name(&player));
    } else {
      out.text = ReleaseQuestion(player);
    }
    return;
  }
  // A player without a franchise ends in the refusal too, since a null team yields no league and
  // no rules.
  if (ReleaseAllowed(LeagueOf(franchise), RulesOfTeam(franchise))) {
    out.text = ReleaseQuestion(player);
  } else {
    out.text = offseasonOnly;
    out.cancelShown = false;
  }
}

// Finds the reason by testing in order: too old, too young, then the overage quota. With ages 16
// to 20 and a quota of 3, a player of 21 is too old and one of 15 too young; at 18 the quota
// message appears once 3 overage players are counted. The general text is left for what none of
// these explains.
QString DescribeAge(const CPlayer& player, const CTeam* given) {
  const QString name = Name(&player);
  const CLeague* league = LeagueOf(given);
  const CLeagueRules* rules = RulesOf(league);
  if (!league || !rules) return Tr("%1 has the wrong age.").arg(name);
  const int age = player.GetAge();
  if (age > rules->maximumAge) return Tr("%1 is too old.").arg(name);
  if (age < rules->minimumAge) return Tr("%1 is too young.").arg(name);
  // given cannot be null here, because a league was found through it.
  if (given->CountOverAgePlayers(false) >= rules->overAgeLimit)
    return Tr("Your roster contains already %1 overaged players.").arg(rules->overAgeLimit);
  return Tr("%1 has the wrong age.").arg(name);
}

// Empty unless the manager's league has a salary cap and the move touches the manager's team.
// Joining is tested first, so a move to the manager's team reads as an increase wherever the
// player is now.
QString CapLine(const CPlayer& player, const CTeam* given, const CTeam* managerTeam) {
  const CLeagueRules* rules = RulesOfTeam(managerTeam);
  if (!rules || rules->salaryCap <= 0) return QString();
  const QString money = ConvertMoneyToString(player.GetMinorsCapRelief(true, false));
  if (given && given == managerTeam) return QStringLiteral("<br>The Cap hit will be increased by %1").arg(money);
  if (managerTeam && player.team == managerTeam->id)
    return QStringLiteral("<br>The Cap hit will be reduced by %1").arg(money);
  return QString();
}

// The emergency replacement of a player back from the injury list returns to the first
// affiliate of the manager team, else its second, else to the reserve list.
void SendReplacementBack(CPlayer& replacement, CTeam* managerTeam) {
  // Kept before replacement.team is overwritten; the old team's lines and captaincy are cleared
  // through this pointer afterwards.
  CTeam* previous = GetTeamByIndex(replacement.team);
  const qint32 managerId = managerTeam ? managerTeam->id : kNoIndex;
  if (CTeam* affiliate = Affiliate(managerTeam)) {
    replacement.rosterStatus = kRosterActive;
    replacement.dressed = false;
    NoteRosterMove(&replacement);
    replacement.team = affiliate->id;
    replacement.AssignJerseyNumber(true);
    affiliate->KiCheckRoster(true);
    if (previous) {
      previous->RemoveFromLines(replacement.id);
      previous->RemoveFromCaptaincy(replacement.id);
    }
    replacement.AddTransactionHistoryEntry(replacement.id, affiliate->id, CPlayerTransaction::kSentDown, managerId,
                                           QStringLiteral("Sent Down"));
    return;
  }
  // Without an affiliate he keeps his team and only his status changes, so the roster index needs
  // no note.
  replacement.rosterStatus = kRosterCapNotCounted;
  if (previous) previous->RemoveFromLines(replacement.id);
  replacement.AddTransactionHistoryEntry(replacement.id, managerId, CPlayerTransaction::kSentDown, managerId,
                                         QStringLiteral("To Reserve List 3"));
}

void MoveToActiveRoster(CPlayer& player, CTeam* managerTeam) {
  if (CTeam* team = GetTeamByIndex(player.team)) {
    // The old status decides which traces to clear, so it is read before kRosterActive replaces it
    // below.
    if (player.rosterStatus == kRosterInjuryReserve) {
      player.AddTransactionHistoryEntry(player.id, team->id, CPlayerTransaction::kFromInjuryList, team->id,
                                        QStringLiteral("From Injury List"));
      if (managerTeam && managerTeam->injuryReturnPlayer == player.id) managerTeam->injuryReturnPlayer = kNoIndex;
    } else if (player.rosterStatus == kRosterCapNotCounted) {
      player.ClearDemotionMoodEvents();
    }
  }
  player.rosterStatus = kRosterActive;
  player.dressed = false;
  CPlayer* replacement = GetPlayerByIndex(player.replacementId);
  // replacementId may hold a marker instead of a player, hence the null test. The replacement goes
  // back only while he is still on the same team; one who has moved elsewhere since is left alone.
  if (replacement && replacement != &player && replacement->team == player.team)
    SendReplacementBack(*replacement, managerTeam);
  // Cleared whether or not anyone was sent back, which also ends a wait for an emergency call-up.
  player.replacementId = kNoIndex;
}

void MoveToInjuryList(CPlayer& player, CTeam* managerTeam) {
  const CLeagueRules* rules = RulesOfTeam(managerTeam);
  player.rosterStatus = kRosterInjuryReserve;
  // Clamped before the cast, because irlDaysLeft has 16 bits: a counter of 70000 would wrap to
  // 4464 but is stored as 65535. Without rules the stay is 0 days.
  player.irlDaysLeft = static_cast<quint16>(qBound(0, rules ? rules->injuryCounter : 0, 65535));
  CTeam* team = GetTeamByIndex(player.team);
  if (team) team->RemoveFromLines(player.id);
  if (managerTeam && managerTeam->lastInjuredPlayer == player.id) managerTeam->lastInjuredPlayer = kNoIndex;
  if (team) {
    player.AddTransactionHistoryEntry(player.id, team->id, CPlayerTransaction::kToInjuryList, team->id,
                                      QStringLiteral("To Injury List"));
    const CContract* contract = player.GetContract(false, false);
    if (contract && managerTeam && rules && player.injuryDaysLeft >= kLongInjuryDays && rules->salaryCap > 0) {
      // Relief is the part of the cap hit that does not fit into the manager's cap space: a hit of
      // 3,000,000 with 1,000,000 of space gives 2,000,000. With 4,000,000 of space the result is
      // negative and injuryCapRelief keeps its value. The upper bound keeps the cast to 32 bits
      // from overflowing.
      const qint64 relief =
          static_cast<qint64>(contract->GetCapHit(&player, true, true) - managerTeam->GetCapSpace(false));
      if (relief > 0) player.injuryCapRelief = static_cast<qint32>(qMin<qint64>(relief, 2147483647));
    }
  }
  // EmergencyCallUp looks for this marker and replaces it with the id of the player called up.
  if (player.AllowsEmergencyCallup()) player.replacementId = kAwaitingCallUp;
  player.dressed = false;
}

// Moves between a parent team and its affiliate change only the team; any other move, including
// one by a player without a team, also hands the franchise to the destination.
void MoveToTeam(CPlayer& player, CTeam& destination) {
  CTeam* source = GetTeamByIndex(player.team);
  LeaveLines(player);
  if (source) source->RemoveFromPositionLists(&player);
  // IsParentTeam takes the parent as its argument: source->IsParentTeam(destination.id) means the
  // destination is the parent, which is why it counts as a promotion below.
  const bool related = source && (source->IsParentTeam(destination.id) || destination.IsParentTeam(source->id));
  if (!related) {
    // Taken off the old franchise roster while franchiseTeamId still names that franchise.
    player.RemoveFromFranchiseRoster();
    destination.AddToFranchiseRoster(&player);
    NoteRosterMove(&player);
    player.franchiseTeamId = destination.id;
  }
  player.RemoveFromCaptaincy();
  // Noted here as well, since a move within the organisation skips the block above.
  NoteRosterMove(&player);
  player.team = destination.id;
  player.AssignJerseyNumber(true);
  player.dressed = false;
  // Only promotions and demotions inside an organisation write a history entry here; an unrelated
  // move writes none.
  if (source && LeagueOf(source)) {
    if (source->IsParentTeam(destination.id)) {
      player.AddTransactionHistoryEntry(player.id, destination.id, CPlayerTransaction::kPromoted, source->id,
                                        QStringLiteral("Player Promoted"));
      player.ClearDemotionMoodEvents();
    } else if (destination.IsParentTeam(source->id)) {
      player.AddTransactionHistoryEntry(player.id, destination.id, CPlayerTransaction::kSentDown, source->id,
                                        QStringLiteral("Sent Down"));
      player.AddMoodEvent(0);
    }
  }
  // Leaving the reserve list is part of the move, but a player on the injury list keeps that
  // status on the new team.
  if (player.rosterStatus == kRosterCapNotCounted) player.rosterStatus = kRosterActive;
  // Holds after a return to the franchise team and after every unrelated move, where both fields
  // were just set to the destination. A player sent down fails the test and keeps the mood event
  // added above.
  if (player.team == player.franchiseTeamId) player.ClearDemotionMoodEvents();
  // Both counts are taken again: a moved foreigner leaves one and joins the other.
  if (source) source->foreignerCount = source->CountActiveForeigners();
  destination.foreignerCount = destination.CountActiveForeigners();
  destination.rosterChanged = true;
}

// Changes only the team: the franchise stays, so the player still belongs to the organisation he
// was called up from, and rosterStatus is not touched.
void EmergencyCallUp(CPlayer& player, CTeam& destination) {
  CTeam* source = GetTeamByIndex(player.team);
  LeaveLines(player);
  NoteRosterMove(&player);
  player.team = destination.id;
  player.AssignJerseyNumber(true);
  player.dressed = false;
  if (source) source->RemoveFromPositionLists(&player);
  if (source && LeagueOf(source) && source->IsParentTeam(destination.id)) {
    player.AddTransactionHistoryEntry(player.id, destination.id, CPlayerTransaction::kPromoted, source->id,
                                      QStringLiteral("Player Promoted (Emer. Call up)"));
    player.ClearDemotionMoodEvents();
  }
  // Links the injured to the player called up, so that MoveToActiveRoster can find whom to send
  // back when one of them recovers. List entries may be null.
  for (CPlayer* waiting : g_PlayerList) {
    if (!waiting || waiting->removed || waiting->team != destination.id) continue;
    if (waiting->rosterStatus == kRosterInjuryReserve && waiting->replacementId == kAwaitingCallUp)
      waiting->replacementId = player.id;
  }
}

// Tests the season again instead of relying on the question having been shown. A refusal returns
// before anything is touched and leaves out.changed as it was.
void Release(CPlayer& player, CTeam* managerTeam, RosterMoveOutcome& out) {
  CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  if (franchise && franchise == managerTeam) {
    CLeague* league = GetLeagueByIndex(managerTeam->league);
    const CLeagueRules* rules = RulesOf(league);
    if (!ReleaseAllowed(league, rules)) return;
    LeaveLines(player);
    if (UnconditionalWaivers(rules)) {
      // league is not null here, since ReleaseAllowed has tested it. The player keeps his team and
      // franchise for now; the marker in waiverDestination records that he is to be released when
      // the period ends.
      league->MoveOnWaiver(player.id, rules->waiverCounter);
      player.waiverDestination = kReleaseOnClearing;
      out.waiverWireChanged = true;
    } else {
      managerTeam->ReleasePlayerByManager(&player, true);
    }
    out.changed = true;
    return;
  }
  // A franchise other than the manager's releases at once, without the waiver branch, even where
  // its rules provide for unconditional waivers.
  if (!franchise || !ReleaseAllowed(LeagueOf(franchise), RulesOfTeam(franchise))) return;
  if (CTeam* team = GetTeamByIndex(player.team)) team->RemoveFromLines(player.id);
  franchise->ReleasePlayerByManager(&player, true);
  out.changed = true;
}

}  // namespace

// Accepts a null player or team: names become empty and limits 0. An unknown code returns the
// default text and buttons.
RosterMoveText DescribeRosterMove(int code, const CPlayer* player, qint32 givenTeam, const CTeam* managerTeam) {
  RosterMoveText out;
  const QString name = Name(player);
  const CTeam* given = GetTeamByIndex(givenTeam);
  const CLeagueRules* managerRules = RulesOfTeam(managerTeam);
  // Limits of the team asked about, else of the manager's own.
  const CTeam* limitTeam = given ? given : managerTeam;
  const CLeagueRules* limitRules = given ? RulesOfTeam(given) : managerRules;
  switch (code) {
    case 0:
      out.text = Tr("Move %1 to the Active Roster?").arg(name);
      if (player && player->rosterStatus == kRosterInjuryReserve) {
        // A player still waiting for a call-up has a marker here instead of an id, and the line
        // about the replacement is left out.
        if (const CPlayer* replacement = GetPlayerByIndex(player->replacementId)) {
          const CTeam* affiliate = Affiliate(managerTeam);
          const QString target = affiliate ? TeamName(affiliate) : Tr("reserve list");
          out.text += QStringLiteral("<br>%1 has to return to %2!").arg(Name(replacement), target);
        }
      }
      break;
    case 1:
      out.text = Tr("The Active Roster is full!");
      out.cancelShown = false;
      break;
    case 2:
      out.text = Tr("Move %1 to the Injury List?").arg(name);
      if (player && player->AllowsEmergencyCallup())
        out.text += QStringLiteral("<br>") + Tr("An emergency callup is possible!");
      break;
    case 3:
      // One arg() for all values: a "%1" inside a name is not replaced.
      out.text = Tr("%1 has to stay on the Injury List %2 days longer!")
                     .arg(name, QString::number(player ? player->irlDaysLeft : 0));
      out.cancelShown = false;
      break;
    case 4:
    // Both codes ask the same question but are applied differently: 4 runs MoveToTeam, 6 takes the
    // player off waivers and leaves his franchise as it is.
    case 6:
      out.text = Tr("Move %1 to %2?").arg(name, TeamName(given));
      if (player) out.text += CapLine(*player, given, managerTeam);
      break;
    case 5:
      out.text = Tr("Place %1 on waivers?").arg(name);
      break;
    case 7:
      out.text = Tr("Salary Cap exceeded!");
      break;
    case 8:
      out.text = Tr("Place %1 on Trade List?").arg(name);
      break;
    case 9:
      out.text = Tr("Remove %1 from Trade List?").arg(name);
      break;
    case 10:
      out.text = Tr("%1 players are already dressed!").arg(limitRules ? limitRules->playersDressed : 0);
      out.cancelShown = false;
      break;
    case 11:
      out.text =
          Tr("%1 foreigners are already dressed!").arg(limitRules ? limitRules->GetMaxForeignPlayers(limitTeam) : 0);
      out.cancelShown = false;
      break;
    case 12:
      out.text = Tr("%1 is not injured!").arg(name);
      break;
    case 13:
      out.text = Tr("Move %1 to the Reserve List?").arg(name);
      break;
    case 14:
      if (player) DescribeRelease(out, *player, managerTeam);
      break;
    case 15:
      out.text = Tr("%1 players are already protected!").arg(managerRules ? managerRules->playerProtectedList : 0);
      out.cancelShown = false;
      break;
    case 16:
      out.text = Tr("Lapse the rights to %1?").arg(name);
      break;
    case 17:
      out.text = Tr("%1 foreigners are already on the roster!").arg(managerRules ? managerRules->maxForeignPlayers : 0);
      out.cancelShown = false;
      break;
    case 18:
      if (player) out.text = DescribeAge(*player, given);
      out.cancelShown = false;
      break;
    case 19:
      out.text = Tr("%1 has no Minor Option!").arg(name);
      out.cancelShown = false;
      break;
    case 20:
      // The years shown are twice the contract length: a length of 3 reads as 6 years.
      out.text = Tr("%1 has cleared waivers. Release him and pay %2 for the next %3 year(s)?")
                     .arg(name, ConvertMoneyToString(GetPlayerCompensationValue(player)),
                          QString::number(player ? 2 * player->GetContractLength(true) : 0));
      // Above the contract maximum the release cannot be declined: with a maximum of 50, 51
      // contracts disable Cancel and 50 do not. A maximum of 0 means no limit.
      if (managerTeam && managerRules && managerRules->contractMaximum > 0 &&
          managerTeam->GetContractCount() > managerRules->contractMaximum)
        out.cancelEnabled = false;
      break;
    case 21:
      out.text = Tr("Move not possible. You have picked %1 from waivers.").arg(name);
      out.cancelShown = false;
      break;
    case 22:
      out.text = Tr("Do you want to offer %1 to the other waiver teams.").arg(name);
      break;
    case 23:
      out.text = Tr("Move not possible. %1 has a No Movement Clause.").arg(name);
      out.cancelShown = false;
      break;
    case 24:
      out.text = Tr("Move not possible. %1 has a No Trade Clause.").arg(name);
      out.cancelShown = false;
      break;
    case 25:
      out.text = Tr("Move %1 to %2 (Emergency Call Up)?").arg(name, TeamName(given));
      break;
    case 26:
      if (const CTeam* franchise = player ? GetTeamByIndex(player->franchiseTeamId) : nullptr)
        out.text = Tr("The %1 don't want to trade %2").arg(TeamName(franchise), name);
      out.cancelShown = false;
      break;
    case 27:
      out.text = Tr("Are you sure you wish to use your compliance buyout on %1?").arg(name);
      break;
    default:
      break;
  }
  return out;
}

// Sets the status only; his team and any waiver entry are not touched here.
void ReturnClearedWaiverPlayer(CPlayer* player) {
  if (player) player->rosterStatus = kRosterActive;
}

// The commissioner test comes before the team test, so a commissioner without a team may move
// anyone. Other managers need a tie to the player: his franchise, his current team or its parent,
// or his rights in the manager's league.
bool ManagerMayMovePlayer(const CPlayer* player, const CTeam* managerTeam, const CPersonal* manager) {
  if (!player) return false;
  if (manager && manager->commissioner) return true;
  if (!managerTeam) return false;
  if (player->franchiseTeamId == managerTeam->id) return true;
  if (const CTeam* team = GetTeamByIndex(player->team))
    if (team == managerTeam || team->IsParentTeam(managerTeam->id)) return true;
  return player->GetRightsTeam(managerTeam->league) == managerTeam->id;
}

// Needs both a player and a manager's team. out.changed is set only by a branch that ran, so a
// missing target team or league shows as no change. Codes that merely inform, such as 1, 7 or 12,
// reach the default and do nothing.
RosterMoveOutcome ApplyRosterMove(int code, CPlayer* player, qint32 givenTeam, CTeam* managerTeam) {
  RosterMoveOutcome out;
  if (!player || !managerTeam) return out;
  CLeague* managerLeague = GetLeagueByIndex(managerTeam->league);
  const CLeagueRules* managerRules = RulesOf(managerLeague);
  CTeam* given = GetTeamByIndex(givenTeam);
  switch (code) {
    case 0:
      MoveToActiveRoster(*player, managerTeam);
      out.changed = true;
      break;
    case 2:
      MoveToInjuryList(*player, managerTeam);
      out.changed = true;
      break;
    case 4:
      if (!given) break;
      MoveToTeam(*player, *given);
      out.changed = true;
      break;
    case 5:
      if (!managerLeague) break;
      LeaveLines(*player);
      managerLeague->MoveOnWaiver(player->id, managerRules ? managerRules->waiverCounter : 0);
      // Holds the team given with the move; a release through unconditional waivers puts
      // kReleaseOnClearing in the same field.
      player->waiverDestination = givenTeam;
      out.changed = out.waiverWireChanged = true;
      break;
    case 6:
      // The player joins the team named in the question, which must exist.
      if (!given) break;
      // Has to come before the team is overwritten, so that the old team's lines are the ones
      // cleared.
      LeaveLines(*player);
      NoteRosterMove(player);
      player->team = given->id;
      player->AssignJerseyNumber(true);
      player->rosterStatus = kRosterActive;
      player->dressed = false;
      if (managerLeague) managerLeague->RemoveFromWaivers(player->id);
      out.changed = true;
      break;
    case 8:
      if (CTeam* franchise = GetTeamByIndex(player->franchiseTeamId)) {
        // PutSelectedPlayerOnTradingBlock gets its player through this global, so it is pointed at
        // him for the call and then restored; otherwise the user's selection would change.
        const qint32 selected = g_SelectedPlayer;
        g_SelectedPlayer = player->id;
        franchise->PutSelectedPlayerOnTradingBlock();
        g_SelectedPlayer = selected;
        out.changed = true;
      }
      break;
    case 9:
      if (!managerLeague) break;
      managerLeague->RemoveFromTradingBlock(player);
      out.changed = true;
      break;
    case 13: {
      player->RemoveFromCaptaincy();
      // The team stays the same, so no roster note is needed. With this status, code 0 later
      // clears the demotion mood events.
      player->rosterStatus = kRosterCapNotCounted;
      CTeam* team = GetTeamByIndex(player->team);
      if (team) team->RemoveFromLines(player->id);
      player->dressed = false;
      player->AddMoodEvent(0);
      const qint32 teamId = team ? team->id : kNoIndex;
      player->AddTransactionHistoryEntry(player->id, teamId, CPlayerTransaction::kSentDown, teamId,
                                         QStringLiteral("Sent To Reserve"));
      out.changed = true;
      break;
    }
    case 14:
      Release(*player, managerTeam, out);
      break;
    case 16:
      player->SetRightsTeam(managerTeam->league, kNoRightsTeam);
      out.changed = true;
      break;
    case 20:
      // Unlike code 14 there is no season test here: the player has already been through waivers.
      managerTeam->ReleasePlayerByManager(player, true);
      out.changed = true;
      break;
    case 22:
      if (!managerLeague) break;
      // The answer goes back in answerTeam, and closesDialog is turned off so that the dialog
      // stays open for it.
      out.answerTeam = managerLeague->AwardToNextClaimant(player);
      out.tradeAnswer = true;
      out.closesDialog = false;
      out.changed = true;
      break;
    case 25:
      if (!given) break;
      EmergencyCallUp(*player, *given);
      out.changed = true;
      break;
    case 27:
      managerTeam->ReleasePlayerWithNews(player, true);
      // BuyOutDate() returns a reference and addDays a new value, so the result has to be assigned
      // back; the stored date moves one day earlier, from the 15th to the 14th for instance.
      if (managerLeague) managerLeague->BuyOutDate() = managerLeague->BuyOutDate().addDays(-1);
      out.changed = true;
      break;
    default:
      break;
  }
  // A carried-out move marks him, as every roster change does.
  if (out.changed) player->changed = 1;
  return out;
}
