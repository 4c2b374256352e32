// The checks of the human teams before each simulated day: the notices the world step left in
// the clubs, the limits of the league rules and the decisions due today. Each check either lets
// the computer repair the club or stops the advance on the screen where the user can act.
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "ui/shell/selection.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/menus/rostermovecode.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/lookups/daystops.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/simulationstop.h"
#include "world/teams/rosterexcess.h"
#include "world/teams/team.h"
#include "world/teams/teamedit.h"

namespace {

constexpr quint16 kDismissedStop = 2;  // simulationStop: the manager lost his job
constexpr int kNoLimit = 99;           // a protected-list size this high limits nothing

// The screen a notice opens.
enum class Screen { kNone, kRoster, kLineup, kFreeAgents, kInbox, kProtectPlayers, kRemovePlayers, kDraft };

// One club under examination and what holds for it during its checks.
struct Club {
  // Run sets the team and league before any check sees the club and skips a club without a league,
  // so the checks use both without a null test.
  CTeam* team = nullptr;
  const CLeague* league = nullptr;
  // May be null when the league has no rules. A check that reads a limit tests this first and then
  // treats the limit as absent.
  const CLeagueRules* rules = nullptr;
  // Also true for his farm clubs. False for the clubs of other human managers, and for every club
  // when there is no active manager.
  bool own = false;         // its manager has the turn
  bool lineupByAi = false;  // taken once when the club's checks begin
  bool movesByAi = false;
  bool OffSeason() const { return league->seasonPhase == kPhaseOffseason; }
  bool PreSeason() const { return league->seasonPhase == kPhasePreseason; }
};

// A captain slot holds an index, so a slot pointing at no existing player counts as empty, the
// same as one that was never filled.
bool HasPlayer(qint32 id) { return GetPlayerByIndex(id) != nullptr; }

// A draft still being made: picks left, or the draft screen running it.
bool IsDraftOpen(const CDraft* draft) { return draft && (!draft->IsComplete() || draft->isRunning); }

// One pass over the clubs of the human managers, built for a single call and then discarded. Run
// walks the clubs, CheckClub puts each through the checks in a fixed order, and a check ends in
// one of three ways: nothing is wrong, the computer repaired the club, or Raise set the caller's
// two flags and opened a screen. What must survive until the next pass lives in the notice slots
// of the teams, not here.
class HumanTeamChecks {
 public:
  // Both flags belong to the caller and are held by reference. The checks set them to true and do
  // not reset them, so a value of true on entry stays true.
  HumanTeamChecks(UpperArea& bar, bool& stop, bool& notice) : bar(bar), alive(&bar), stop(stop), notice(notice) {
    active = GetPersonalByIndex(g_CurrentManager);
    activeTeam = active ? GetTeamByIndex(active->team) : nullptr;
    // Without a club the first league of the list stands in. On an empty list value(0) yields
    // null, which the draft checks test for.
    activeLeague = activeTeam ? GetLeagueByIndex(activeTeam->league) : g_LeagueList.value(0);
    multiManager = g_WorldState && g_WorldState->MultipleManagers;
  }

  void Run() {
    // The loop runs over a copy, so a check that changes the global list cannot disturb the
    // iteration.
    const QList<CPersonal*> managers = g_HumanManagerList;
    for (CPersonal* manager : managers) {
      if (!manager) continue;
      for (CTeam* team : ClubsOf(*manager)) {
        Club c;
        c.team = team;
        c.league = GetLeagueByIndex(team->league);
        // Clubs in leagues that are not playable get no checks, so neither repairs nor notices
        // happen there.
        if (!c.league || !c.league->isPlayable) continue;
        c.rules = RulesOf(c.league);
        // The manager is not null here, so own implies that active exists. The checks rely on this
        // when they read the settings of active after testing own.
        c.own = manager == active;
        c.lineupByAi = team->IsAreaHandledByAi(kLineupArea);
        c.movesByAi = team->IsAreaHandledByAi(kRosterMovesArea);
        CheckClub(c, *manager);
        // A notice may have closed the bar. Nothing can be shown any more, so the whole pass ends,
        // including the dismissal check.
        if (!alive) return;
      }
    }
    // Once a pass, whether or not he still has a club.
    CheckReleased();
  }

 private:
  // The manager's own club comes before its farm clubs, so its notice is raised first. A manager
  // without a team gets an empty list and no club checks.
  static QList<CTeam*> ClubsOf(const CPersonal& manager) {
    QList<CTeam*> clubs;
    CTeam* own = GetTeamByIndex(manager.team);
    if (!own) return clubs;
    clubs << own;
    for (CTeam* farm : own->GetFarmTeams(false))
      if (farm) clubs << farm;
    return clubs;
  }

  void CheckClub(Club& c, const CPersonal& manager) {
    CheckWaiverLoss(c);
    // The flag is shared by the whole pass, not kept per club. Once a notice is up for the first
    // club, each club after it runs the waiver-loss check and returns here. With one club and two
    // farm clubs, a lineup notice at the club leaves both farm clubs with that single check.
    if (stop) return;
    CheckWaiverGain(c);
    if (stop) return;
    CheckExtensions(c);
    if (stop) return;
    // The chain ends at the first check that returns true, so one club raises at most one notice
    // here and the order decides which. A check that repaired the club successfully returns false,
    // and the following checks then see the repaired roster.
    if (CheckLineupHoles(c) || CheckInjuredInLineup(c) || CheckActiveRoster(c) || CheckProtectedList(c) ||
        CheckSalaryCap(c, manager) || CheckSalaryFloor(c) || CheckForeigners(c) || CheckProspects(c) ||
        CheckInjury(c) || CheckDayToDay(c) || CheckReadyToReturn(c) || CheckReturned(c))
      return;
    // Clubs of other human managers are done at this point. What follows depends on the settings
    // and decisions of the active manager.
    if (!c.own) return;
    // For a farm club this is the parent club, which several of the notices below select instead
    // of the farm club.
    CTeam* managerTeam = GetTeamByIndex(manager.team);
    if (CheckRosterLimitDecisions(c, managerTeam) || CheckPersonalMessages(c) || CheckTradeOffer(c)) return;
    if (CheckMovedPlayer(c, c.team->lastPromotedPlayer, &HumanTeamChecks::CalledUpText) ||
        CheckMovedPlayer(c, c.team->lastSentDownPlayer, &HumanTeamChecks::SentDownText) ||
        CheckMovedPlayer(c, c.team->lastReleasedPlayer, &HumanTeamChecks::ReleasedText))
      return;
    if (managerTeam && (CheckProtectionList(c, managerTeam) || CheckReleaseDay(c, managerTeam) ||
                        CheckInitialDraft(c, managerTeam) || CheckExpansionDraft(c, managerTeam)))
      return;
    if (CheckDraftDay(c) || CheckContractMaximum(c, managerTeam)) return;
    CheckCaptains(c);
  }

  // Notices.
  // Selects `select` (none: the selection stays), sets both flags, opens the screen and shows the
  // message (none for an empty text). Always true: the notice ends the club's checks.
  bool Raise(const CTeam* select, Screen screen, const QString& title, const QString& text, bool longText = false) {
    // The selection comes before Open, because a directly connected slot runs inside the emit and
    // may read the selected team at once.
    if (select) g_SelectedTeam = select->id;
    notice = true;
    stop = true;
    Open(screen);
    // Open may have closed the bar, so it is tested again before the message signal is emitted.
    // The flags are already set and the advance stops either way.
    if (text.isEmpty() || !alive) return true;
    const QString ok = UpperArea::tr("Ok");
    if (longText)
      emit bar.openMessageDialogLong(title, text, ok, QString(), QString());
    else
      emit bar.openMessageDialog(title, text, ok, QString(), QString());
    return true;
  }
  bool Attention(const CTeam* select, Screen screen, const QString& text) {
    return Raise(select, screen, UpperArea::tr("Attention!"), text);
  }

  void Open(Screen screen) {
    if (!alive) return;
    switch (screen) {
      case Screen::kNone:
        break;
      case Screen::kRoster:
        // The roster is opened by calling a slot of the bar directly, while the other screens are
        // requested through a signal.
        bar.openRosterScreenSlot(false, -1);
        break;
      case Screen::kLineup:
        emit bar.openLineupScreen(false);
        break;
      case Screen::kFreeAgents:
        emit bar.openPossibleFreeAgentsScreen(false);
        break;
      case Screen::kInbox:
        emit bar.openManagerNewsScreen(false, -1);
        break;
      case Screen::kProtectPlayers:
        emit bar.openProtectPlayersScreen(false);
        break;
      case Screen::kRemovePlayers:
        emit bar.openRemovePlayersScreen(false);
        break;
      case Screen::kDraft:
        emit bar.openDraftScreen(false);
        break;
    }
  }

  // No result comes back from here. A check that must know whether the repair worked measures the
  // club again afterwards.
  static void Repair(CTeam& team) { team.KiCheckRoster(true); }
  static QString NotEnoughPlayersText() { return UpperArea::tr("Not enough players to create a proper lineup."); }

  // Waivers and extensions: their slots are cleared whenever the check runs.
  void CheckWaiverLoss(Club& c) {
    CTeam& t = *c.team;
    // The player has to be fetched before the next line clears the slot.
    const CPlayer* player = GetPlayerByIndex(t.lastWaiverLoss);
    SeeTeamNotice(t, TeamNotice::kWaiverLoss);
    // By now the slot is cleared for a club that is not the active manager's as well, so its loss
    // is not announced later.
    if (!player || !c.own) return;
    if (c.movesByAi) {
      Repair(t);
      return;
    }
    // The club holding his contract is named first, then the club he plays for. If neither exists
    // the notice keeps an empty name.
    const CTeam* claimer = GetTeamByIndex(player->franchiseTeamId);
    if (!claimer) claimer = GetTeamByIndex(player->team);
    Raise(&t, Screen::kRoster, UpperArea::tr("Waiver!"),
          QStringLiteral("%1 is claimed by the %2")
              .arg(player->GetFullName(), claimer ? claimer->GetFullName() : QString()));
  }

  void CheckWaiverGain(Club& c) {
    CTeam& t = *c.team;
    // As with a loss, the slot is read before it is cleared, and a club whose roster moves belong
    // to the computer is repaired without a notice.
    const CPlayer* player = GetPlayerByIndex(t.lastWaiverGain);
    SeeTeamNotice(t, TeamNotice::kWaiverGain);
    if (!player || !c.own) return;
    if (c.movesByAi) {
      Repair(t);
      return;
    }
    Raise(&t, Screen::kRoster, UpperArea::tr("Waiver!"),
          QStringLiteral("You have successfully claimed %1").arg(player->GetFullName()));
  }

  void CheckExtensions(Club& c) {
    CTeam& t = *c.team;
    if (!t.extensionWindowNotice) return;
    // Cleared before the conditions are tested, so a notice suppressed for several managers or for
    // computer-run transactions does not surface on a later pass.
    SeeTeamNotice(t, TeamNotice::kExtensionWindow);
    if (multiManager || !c.own || t.IsAreaHandledByAi(kTransactionsArea)) return;
    Raise(&t, Screen::kFreeAgents, UpperArea::tr("Contract Extensions!"),
          UpperArea::tr("It's now possible to extend expiring contracts."));
  }

  // Lineups.
  bool LineupNotice(CTeam& t, const QString& text) { return Attention(&t, Screen::kLineup, text); }

  // CheckLineup(false) returns true while spots are open. The manager's own lineup matters on a
  // game day only, whereas a lineup kept by the computer, or by another manager, is mended on
  // other days too. The cheaper remedy is tried first: with enough dressed players the next game
  // is prepared, otherwise the roster is repaired.
  bool CheckLineupHoles(Club& c) {
    CTeam& t = *c.team;
    if (c.OffSeason() || !t.CheckLineup(false)) return false;
    const bool gameToday = t.HasUnplayedGameToday();
    if (c.own && !c.lineupByAi) {
      // Holes in a lineup the manager keeps himself may stay until a day with a game.
      if (!gameToday) return false;
      if (!multiManager)
        return LineupNotice(t, UpperArea::tr("Your lineup has open spots. Please review your lineup."));
      if (t.IsDressedListComplete()) {
        t.KiPrepareNextGame();
        return false;
      }
      Repair(t);
      // The lineup is tested again after the repair, and the notice appears only if the repair
      // left open spots.
      return t.CheckLineup(false) && LineupNotice(t, NotEnoughPlayersText());
    }
    if (t.IsDressedListComplete()) {
      t.KiPrepareNextGame();
      return false;
    }
    // The repair is skipped in one case: the computer sets the lineup, but the manager keeps his
    // roster moves and a game is due today. Calling players up is then his decision, so the notice
    // follows at once. With no game today the same club is repaired and tested again.
    if (!(c.own && !c.movesByAi && gameToday)) {
      Repair(t);
      if (!t.CheckLineup(false)) return false;
    }
    return LineupNotice(t, NotEnoughPlayersText());
  }

  // The notice, with a second line naming the players who may not play.
  static QString InjuredInLineupText(const CTeam& t) {
    QString text = UpperArea::tr("Your lineup contains injured players. Please review your lineup.");
    QStringList names;
    for (const CPlayer* player : t.GetUnfitLineupPlayers()) names << player->GetFullName();
    if (!names.isEmpty())
      text += QLatin1Char('\n') + UpperArea::tr("Injured: %1").arg(names.join(QStringLiteral(", ")));
    return text;
  }

  // CheckLineup(true) returns true while unfit players are in the lineup. For a single manager who
  // sets his own lineup this is a notice with names; in the other cases the computer prepares the
  // next game and touches the roster only where it may.
  bool CheckInjuredInLineup(Club& c) {
    CTeam& t = *c.team;
    if (c.OffSeason() || !t.CheckLineup(true)) return false;
    const bool gameToday = t.HasUnplayedGameToday();
    if (c.own && !c.lineupByAi) {
      if (!gameToday) return false;
      if (!multiManager) {
        // The notice below already names the injured, so the injury notice is settled with it and
        // CheckInjury does not report the same player again on the next pass.
        SeeTeamNotice(t, TeamNotice::kInjury);
        return LineupNotice(t, InjuredInLineupText(t));
      }
      // Taking the injured out can leave spots open, so the holes are tested after the preparation
      // and the roster is repaired only if there are some.
      t.KiPrepareNextGame();
      if (t.CheckLineup(false)) Repair(t);
      return false;
    }
    // The preparation happens on days without a game too, while the roster repair further down
    // waits for a game day.
    t.KiPrepareNextGame();
    if (!gameToday) return false;
    if (c.own && !c.movesByAi)
      // Only a lineup the computer could not mend stops the advance.
      return (t.CheckLineup(false) || t.CheckLineup(true)) && LineupNotice(t, NotEnoughPlayersText());
    Repair(t);
    return false;
  }

  // Limits of the league rules. Where the computer may act it repairs first, and only a
  // condition that persists raises the notice.
  bool RepairFirst(const Club& c) const { return !(c.own && !c.movesByAi); }

  bool CheckActiveRoster(Club& c) {
    CTeam& t = *c.team;
    // A limit of 0 in the rules means there is none, and the off-season is exempt.
    if (!c.rules || c.OffSeason() || c.rules->activeRoster == 0) return false;
    const quint16 maximum = c.rules->activeRoster;
    // Reaching the limit is allowed: with a maximum of 23, a count of 23 passes and 24 goes on to
    // the repair or the notice.
    if (t.GetActiveRosterCount() <= maximum) return false;
    if (RepairFirst(c)) {
      Repair(t);
      if (t.GetActiveRosterCount() <= maximum) return false;
    }
    return Attention(&t, Screen::kRoster, UpperArea::tr("Too many players on the Active Roster"));
  }

  // This limit holds in the off-season as well, unlike the active roster. A maximum of 0, or of 99
  // and above, switches it off. The computer's remedy is to clear the list, not to repair the
  // roster.
  bool CheckProtectedList(Club& c) {
    CTeam& t = *c.team;
    if (!c.rules) return false;
    const quint16 maximum = c.rules->playerProtectedList;
    if (maximum == 0 || maximum >= kNoLimit || t.GetProtectedListCount() <= maximum) return false;
    if (RepairFirst(c)) {
      t.KiClearPlayerProtectedList();
      if (t.GetProtectedListCount() <= maximum) return false;
    }
    return Attention(&t, Screen::kRoster, UpperArea::tr("Too many players on the Protected List"));
  }

  bool CheckSalaryCap(Club& c, const CPersonal& manager) {
    CTeam& t = *c.team;
    // Negative cap space means the payroll is above the cap, so a club exactly at the cap, with
    // space 0, passes. Off-season and preseason are exempt.
    if (!c.rules || c.OffSeason() || c.PreSeason() || c.rules->salaryCap <= 0 || t.GetCapSpace(false) >= 0)
      return false;
    // Stricter than RepairFirst: the manager must keep both his roster moves and his trades. If
    // either is with the computer, the club is repaired before a notice is considered.
    const bool byManager = c.own && !c.movesByAi && !t.IsAreaHandledByAi(kTradesArea);
    if (!byManager) {
      Repair(t);
      // Settled together with the repair, whether or not the payroll is below the cap afterwards.
      SeeTeamNotice(t, TeamNotice::kRosterChange);
      if (t.GetCapSpace(false) >= 0) return false;
    }
    if (g_bDebug) {
      const CTeam* managerTeam = GetTeamByIndex(manager.team);
      const QString line = byManager ? QStringLiteral("%1 -> Salary Cap exceeded / Human Team: %2 / GM: %3")
                                     : QStringLiteral("%1 -> Salary Cap exceeded AI / Human Team: %2 / GM: %3");
      TraceLog(line.arg(t.GetFullName(), managerTeam ? managerTeam->GetFullName() : QString::number(g_SelectedTeam),
                        manager.GetFullName()));
    }
    return Attention(&t, Screen::kRoster, UpperArea::tr("Your Payroll exceeds the Salary Cap"));
  }

  static bool IsBelowFloor(const CTeam& t, qint32 floor) {
    // The payroll is widened to 64 bits before the addition. A payroll of 2,000,000,000 and
    // compensation of 200,000,000 make 2,200,000,000, beyond the 2,147,483,647 a qint32 can hold.
    // A sum equal to the floor is not below it.
    return static_cast<qint64>(t.GetPayroll(true, true)) + t.GetPlayerCompensation() < floor;
  }

  bool CheckSalaryFloor(Club& c) {
    CTeam& t = *c.team;
    if (!c.rules || c.OffSeason() || c.PreSeason() || c.rules->salaryFloor <= 0) return false;
    const qint32 floor = c.rules->salaryFloor;
    if (!IsBelowFloor(t, floor)) return false;
    if (RepairFirst(c)) {
      Repair(t);
      if (!IsBelowFloor(t, floor)) return false;
    }
    return Attention(&t, Screen::kRoster, UpperArea::tr("Your Payroll is below the Salary Floor"));
  }

  bool CheckForeigners(Club& c) {
    CTeam& t = *c.team;
    // The team judges the limit itself, so this check works without the league rules.
    if (c.OffSeason() || t.IsForeignerLimitKept()) return false;
    if (RepairFirst(c)) {
      Repair(t);
      if (t.IsForeignerLimitKept()) return false;
    }
    return Attention(&t, Screen::kRoster, UpperArea::tr("Too many foreigners on the Active Roster"));
  }

  bool CheckProspects(Club& c) {
    CTeam& t = *c.team;
    if (c.OffSeason() || t.HasMinimumProspects()) return false;
    if (RepairFirst(c)) {
      Repair(t);
      // A club that is not under human control may stay short of prospects after the repair. For
      // the others the shortage becomes a notice.
      if (t.HasMinimumProspects() || !t.humanControlled) return false;
    }
    // Without rules the message shows 0 for both numbers.
    const quint16 count = c.rules ? c.rules->minProspects : 0;
    const quint16 age = c.rules ? c.rules->prospectAgeLimit : 0;
    return Raise(&t, Screen::kRoster, UpperArea::tr("Insufficient number of prospects!"),
                 QStringLiteral("You need a least %1 player(s) under the age of %2").arg(count).arg(age));
  }

  // Injuries: the manager's own clubs, by his stop settings.
  bool CheckInjuryNotice(Club& c, bool enabled, bool (*due)(int), const QString& format) {
    CTeam& t = *c.team;
    if (!c.own || !enabled) return false;
    const CPlayer* player = GetPlayerByIndex(t.lastInjuredPlayer);
    if (!player || !due(player->id)) return false;
    // With several managers the club is repaired without a notice, and the injury notice is not
    // settled here.
    if (multiManager) {
      Repair(t);
      return false;
    }
    SeeTeamNotice(t, TeamNotice::kInjury);
    return Attention(&t, Screen::kLineup, format.arg(player->GetFullName()));
  }
  bool CheckInjury(Club& c) {
    // Testing own here, and not just in the shared method, is necessary: the arguments read
    // active, which is null when there is no active manager. The short circuit keeps them from
    // being evaluated.
    return c.own && CheckInjuryNotice(c, active->stopOnInjury, &IsInjuryStopForPlayer,
                                      QStringLiteral("%1 is injured! Please check your lineup."));
  }
  bool CheckDayToDay(Club& c) {
    return c.own && CheckInjuryNotice(c, active->stopOnDayToDayInjury, &IsDayToDayStopForPlayer,
                                      QStringLiteral("%1 has a day-to-day injury! Please check your lineup."));
  }

  // If the area is with the computer or the manager switched this stop off, the method leaves
  // before the slot is cleared.
  bool CheckInjuryListReturn(Club& c, bool areaByAi, const QString& format) {
    CTeam& t = *c.team;
    if (!c.own || areaByAi || !active->stopOnInjuryListReturn) return false;
    const CPlayer* player = GetPlayerByIndex(t.injuryReturnPlayer);
    if (!player) return false;
    SeeTeamNotice(t, TeamNotice::kInjuryReturn);
    return Attention(&t, Screen::kRoster, format.arg(player->GetFullName()));
  }
  bool CheckReadyToReturn(Club& c) {
    return CheckInjuryListReturn(c, c.movesByAi, QStringLiteral("%1 is ready to return from the injury list!"));
  }
  // Reads the same slot as CheckReadyToReturn, which comes first and reports the player if the
  // manager makes his own roster moves. This text therefore appears when the computer makes the
  // moves and the manager keeps the lineup.
  bool CheckReturned(Club& c) {
    return CheckInjuryListReturn(c, c.lineupByAi, QStringLiteral("%1 has returned from the injury list!"));
  }

  // The active manager's own clubs.
  // Cleared players waiting for the manager's decision: the computer releases them all, or the
  // roster-limit dialog asks for one per pass.
  bool CheckRosterLimitDecisions(Club& c, const CTeam* managerTeam) {
    CTeam& t = *c.team;
    if (t.waiverDecisions.isEmpty()) return false;
    if (c.movesByAi) {
      // The list is copied and emptied before the first release, so the loop does not depend on
      // what ReleasePlayer does to the club.
      const QList<CPlayer*> waiting = t.waiverDecisions;
      t.waiverDecisions.clear();
      for (CPlayer* player : waiting)
        if (player) t.ReleasePlayer(player, true);
      return false;
    }
    // Null entries are dropped first, because taking the first element of an empty list is
    // undefined and its id is read below.
    t.waiverDecisions.removeAll(nullptr);
    if (t.waiverDecisions.isEmpty()) return false;
    const CPlayer* first = t.waiverDecisions.first();
    // Removed before the dialog opens, so the next pass moves on to the next player and does not
    // ask about this one again.
    t.waiverDecisions.removeFirst();
    // The empty text makes Raise set the flags and open the roster without a message, since the
    // dialog below takes its place. The player is selected after the roster opens and before the
    // dialog is requested.
    Raise(managerTeam, Screen::kRoster, QString(), QString());
    g_SelectedPlayer = first->id;
    if (alive) emit bar.openRosterLimitDialog(static_cast<int>(RosterMoveCode::WaiverDecision), -1);
    return true;
  }

  bool CheckPersonalMessages(Club& c) {
    CTeam& t = *c.team;
    // While the setting is off or there are several managers, the stop stays set on the team and
    // is not settled.
    if (!active->personalMessageBreak || !t.personalMessageStop || multiManager) return false;
    SeeTeamNotice(t, TeamNotice::kPersonalMessage);
    return Attention(nullptr, Screen::kInbox, UpperArea::tr("Please check your PMs!"));
  }

  bool CheckTradeOffer(Club& c) {
    CTeam& t = *c.team;
    // Unlike personal messages, a trade offer stops the advance with several managers too.
    if (!active->tradeProposalBreak || !t.tradeProposalStop || t.IsAreaHandledByAi(kTradesArea)) return false;
    SeeTeamNotice(t, TeamNotice::kTradeProposal);
    return Attention(nullptr, Screen::kInbox, UpperArea::tr("You have received a trade offer. Please check your pms!"));
  }

  // A player moved by the computer: shown while the manager keeps his roster moves and lineup;
  // the slot stays set otherwise.
  using MovedText = QString (*)(const CPlayer&, const CTeam&);
  // The slot is a reference into the team, so one method serves the call-up, the demotion and the
  // release, with text supplying the wording.
  bool CheckMovedPlayer(Club& c, qint32& slot, MovedText text) {
    CTeam& t = *c.team;
    const CPlayer* player = GetPlayerByIndex(slot);
    if (!player) return false;
    if (multiManager) {
      Repair(t);
      return false;
    }
    if (c.movesByAi || c.lineupByAi) return false;
    // Cleared so that the next pass does not announce the same move again. The text is built from
    // the player already fetched and does not need the slot.
    slot = kNoIndex;
    return Attention(nullptr, Screen::kRoster, text(*player, t));
  }
  static QString DisplayName(const CTeam* team) { return team ? team->GetName(false) : QString(); }
  static QString CalledUpText(const CPlayer& player, const CTeam&) {
    return QStringLiteral("%1 was called up to %2! Please check your roster.")
        .arg(player.GetShortName(), DisplayName(GetTeamByIndex(player.team)));
  }
  // The club holding his contract sent him down to the club he now plays for.
  static QString SentDownText(const CPlayer& player, const CTeam&) {
    const CTeam* by = GetTeamByIndex(player.franchiseTeamId);
    if (!by) by = GetTeamByIndex(player.team);
    return QStringLiteral("%1 has sent down %2! Please check your roster.").arg(DisplayName(by), player.GetShortName());
  }
  // A released player has no team left: the notice names the club that released him.
  static QString ReleasedText(const CPlayer& player, const CTeam& club) {
    return QStringLiteral("%1 has been released by %2! Please check your roster.")
        .arg(player.GetShortName(), DisplayName(GetTeamByIndex(club.lastReleasedBy)));
  }

  // The league calendar and drafts.
  bool CheckProtectionList(Club& c, const CTeam* managerTeam) {
    CTeam& t = *c.team;
    // A list that already has a player counts as the manager's choice and is not asked for again.
    // Expansion teams have nothing to protect here.
    if (!HasLeagueEventToday(kEventProtectionLists, t.league) || !t.protectionList.isEmpty() || t.expansionTeam)
      return false;
    if (t.IsAreaHandledByAi(kDraftArea)) {
      t.KiSetProtectionList(c.league->GetCurrentDraft(), false);
      return false;
    }
    return Raise(managerTeam, Screen::kProtectPlayers, UpperArea::tr("Expansion Draft!"),
                 UpperArea::tr("Please select the players you want to protect."));
  }

  // The cut-down day stops only while the club is above the limits; the screen shows the
  // manager's club, so a farm club above them is cut by the computer.
  bool CheckReleaseDay(Club& c, const CTeam* managerTeam) {
    CTeam& t = *c.team;
    if (!HasLeagueEventToday(kEventReleasePlayers, t.league) || CountRosterExcess(t).IsMet()) return false;
    if (&t != managerTeam) {
      KiCutRosterToLimits(t);
      return false;
    }
    return Raise(managerTeam, Screen::kRemovePlayers, UpperArea::tr("Release Players!"),
                 UpperArea::tr("Please select the players you want to release."));
  }

  // The draft of the active league held today: selected with the manager's team (no screen opens).
  bool DraftNotice(Club& c, const CTeam* managerTeam, CDraft* draft, int eventKind, const QString& title,
                   const QString& text) {
    if (!draft || draft->isConcluded || !HasLeagueEventToday(eventKind, c.team->league) ||
        c.team->IsAreaHandledByAi(kDraftArea))
      return false;
    // The selection is a position in the draft list, so the pointer is turned back into its index.
    g_SelectedDraft = g_DraftList.indexOf(draft);
    return Raise(managerTeam, Screen::kNone, title, text);
  }
  bool CheckInitialDraft(Club& c, const CTeam* managerTeam) {
    CDraft* initial = activeLeague ? GetDraftByIndex(activeLeague->initialDraftIndex) : nullptr;
    return DraftNotice(c, managerTeam, initial, kEventInitialDraft, UpperArea::tr("Initial Draft!"),
                       UpperArea::tr("The Initial Draft is today. Please finish the draft."));
  }
  bool CheckExpansionDraft(Club& c, const CTeam* managerTeam) {
    CDraft* current = activeLeague ? activeLeague->GetCurrentDraft() : nullptr;
    return DraftNotice(c, managerTeam, current, kEventExpansionDraft, UpperArea::tr("Expansion Draft!"),
                       UpperArea::tr("The Expansion Draft is today. Please finish the draft."));
  }

  bool CheckDraftDay(Club& c) {
    // The league may hold two drafts, and either index may lead to none. IsDraftOpen accepts null,
    // so the order below is enough: the second is selected only when the first is missing, or
    // complete and no longer running.
    const CDraft* first = GetDraftByIndex(c.league->draftIndex);
    const CDraft* second = GetDraftByIndex(c.league->secondDraftIndex);
    if (!active->stopOnDraftDay || (!first && !second) || !IsDraftDayForManagerLeague() ||
        c.team->IsAreaHandledByAi(kDraftArea))
      return false;
    if (IsDraftOpen(first))
      g_SelectedDraft = c.league->draftIndex;
    else if (IsDraftOpen(second))
      g_SelectedDraft = c.league->secondDraftIndex;
    return Attention(nullptr, Screen::kDraft,
                     QStringLiteral("It's draft day in the %1. Please finish the draft.").arg(c.league->abbreviation));
  }

  bool CheckContractMaximum(Club& c, const CTeam* managerTeam) {
    CTeam& t = *c.team;
    // Asking for room for 0 more contracts tests whether the club is within the maximum as it
    // stands. A maximum of 0 means no limit, and the off-season is not exempt.
    if (!c.rules || c.rules->contractMaximum == 0 || t.HasContractRoom(0, false)) return false;
    if (c.movesByAi) {
      t.ReleaseExcessContracts();
      if (t.HasContractRoom(0, false)) return false;
    }
    return Attention(managerTeam, Screen::kRoster, UpperArea::tr("Contract Maximum limit exceeded"));
  }

  void CheckCaptains(Club& c) {
    CTeam& t = *c.team;
    // One missing captain or alternate is enough to continue, so a club with a captain and one
    // alternate is still asked to complete the three.
    if (c.OffSeason() || (HasPlayer(t.captain) && HasPlayer(t.alternateCaptain1) && HasPlayer(t.alternateCaptain2)))
      return;
    // The choice can wait until a day with a game, for the computer as well as for the manager.
    if (!t.HasUnplayedGameToday()) return;
    if (c.movesByAi) {
      t.KiChooseCaptains(true, false);
      return;
    }
    Raise(&t, Screen::kNone, UpperArea::tr("Attention!"),
          UpperArea::tr("Please select your captains by right-clicking their names on the roster screen.  You need to "
                        "have one captain and two alternates."),
          true);
  }

  // A dismissed manager hears of it once, at the next pass, with or without a club.
  void CheckReleased() {
    if (!active || active->simulationStop != kDismissedStop || multiManager) return;
    if (activeTeam) SeeTeamNotice(*activeTeam, TeamNotice::kPersonalMessage);
    // The stop is cleared before the notice goes out. Left in place, it would report the dismissal
    // again on each pass.
    ClearSimulationStop(active->id);
    Attention(nullptr, Screen::kInbox, UpperArea::tr("You have been released!"));
  }

  UpperArea& bar;
  QPointer<UpperArea> alive;  // a slot of the screen manager may close the bar
  bool& stop;
  bool& notice;
  CPersonal* active = nullptr;
  CTeam* activeTeam = nullptr;
  const CLeague* activeLeague = nullptr;
  bool multiManager = false;
};

}  // namespace

// The temporary lives for this one call, so settings and areas are read afresh on each pass.
void UpperArea::CheckHumanTeams(bool& stop, bool& notice) { HumanTeamChecks(*this, stop, notice).Run(); }
