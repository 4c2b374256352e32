/*
 * Runs the top bar's pass over the human-run clubs and checks whether it stops the advance, which
 * club it selects, which screen and message it asks for and which notice it uses up. ChecksWorld
 * supplies a club with nothing to decide and a bar of its own, and Requests logs that bar's
 * signals as strings. The two large tables change a condition, run one pass and compare the
 * outcome, with a new world for each case because the selection and the world lists are globals.
 * The last tests use ShellHarness instead, where the requests open real screens and dialogs.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>
#include <QTextDocument>
#include <functional>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/humanchecks_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/screens/roster/possiblefreeagentsscreen.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// What the top bar asked the screen manager for, in order: the screens with their arguments and
// the messages as "title | text".
struct Requests {
  // The add lambda holds this, and each slot holds a copy of add. The object therefore has to stay
  // at one address while the bar can still send signals, which is why ChecksWorld keeps it behind
  // a unique_ptr. Bools are written as 0 or 1, so "roster 0 -1" is a request with history false
  // and mode -1.
  explicit Requests(UpperArea& bar) {
    const auto add = [this](const QString& entry) { log << entry; };
    QObject::connect(&bar, &UpperArea::openRosterScreen,
                     [add](bool history, int mode) { add(QStringLiteral("roster %1 %2").arg(history).arg(mode)); });
    QObject::connect(&bar, &UpperArea::openLineupScreen,
                     [add](bool history) { add(QStringLiteral("lineup %1").arg(history)); });
    QObject::connect(&bar, &UpperArea::openPossibleFreeAgentsScreen,
                     [add](bool history) { add(QStringLiteral("free agents %1").arg(history)); });
    QObject::connect(&bar, &UpperArea::openManagerNewsScreen, [add](bool history, int message) {
      add(QStringLiteral("inbox %1 %2").arg(history).arg(message));
    });
    QObject::connect(&bar, &UpperArea::openProtectPlayersScreen,
                     [add](bool history) { add(QStringLiteral("protect %1").arg(history)); });
    QObject::connect(&bar, &UpperArea::openRemovePlayersScreen,
                     [add](bool history) { add(QStringLiteral("remove %1").arg(history)); });
    QObject::connect(&bar, &UpperArea::openDraftScreen,
                     [add](bool history) { add(QStringLiteral("draft %1").arg(history)); });
    QObject::connect(&bar, &UpperArea::openRosterLimitDialog,
                     [add](int code, int team) { add(QStringLiteral("roster limit %1 %2").arg(code).arg(team)); });
    // The button texts are checked inside the slot rather than logged, so the tables need only
    // list title and text. A failure here still carries the case name from the SCOPED_TRACE of the
    // running loop.
    QObject::connect(&bar, &UpperArea::openMessageDialog,
                     [add](QString title, QString text, QString ok, QString cancel, QString help) {
                       add(title + QStringLiteral(" | ") + text);
                       EXPECT_EQ(ok, QStringLiteral("Ok"));
                       EXPECT_TRUE(cancel.isEmpty() && help.isEmpty());
                     });
    // The "long " prefix keeps this signal apart from the ordinary message, so a notice sent
    // through the wrong one of the two fails the comparison.
    QObject::connect(&bar, &UpperArea::openMessageDialogLong,
                     [add](QString title, QString text, QString ok, QString, QString) {
                       add(QStringLiteral("long ") + title + QStringLiteral(" | ") + text);
                       EXPECT_EQ(ok, QStringLiteral("Ok"));
                     });
  }
  QStringList log;
};

// The human-run club of the day of games, seen from a top bar of its own; the selected team is
// the rival until a check selects another.
struct ChecksWorld {
  // The window width and the bar's height are set before the bar is built. The bar has no parent,
  // so its requests reach the log and open nothing. The rival is selected last, as a marker: a
  // check that selects the club shows up as a change, and one that leaves the selection alone
  // shows the rival still there.
  ChecksWorld() : w(BuildHumanChecksWorld(world)) {
    g_ScreenWidth = 1280;
    g_UpperAreaHeight = kUpperAreaHeight;
    bar = std::make_unique<UpperArea>(nullptr);
    requests = std::make_unique<Requests>(*bar);
    g_SelectedTeam = w.rival->id;
  }
  // Members are destroyed only after this body, so without the explicit resets ResetSelection
  // would run while the bar still exists.
  ~ChecksWorld() {
    requests.reset();
    bar.reset();
    ResetSelection();
  }
  ChecksWorld(const ChecksWorld&) = delete;
  ChecksWorld& operator=(const ChecksWorld&) = delete;

  // One pass of the checks; whether it stopped (a stop always comes with the notice flag).
  bool Pass() {
    // Both flags start false, so a pass that sets neither counts as no stop.
    bool stop = false;
    bool notice = false;
    bar->CheckHumanTeams(stop, notice);
    EXPECT_EQ(stop, notice);
    return stop;
  }
  // Hands over the entries and empties the log, so a second pass in the same test is compared on
  // its own.
  QStringList TakeLog() {
    const QStringList log = requests->log;
    requests->log.clear();
    return log;
  }

  // The club is the engine's home side, Engine Home, and the rival is the away side, Engine Away.
  // These players stand in the lines, unlike the one from Reserve.
  CPlayer* ClubForward(int n) const { return w.games.engine.home.forwards.at(n); }
  CPlayer* RivalForward(int n) const { return w.games.engine.away.forwards.at(n); }
  // A named player of the club who is in none of its lines.
  CPlayer* Reserve() {
    // Names are stored both as pointers and as ids, so both are set. The new player is the last
    // entry of g_PlayerList, which the roster-limit cases use to find him again. Repeated calls
    // give players with the same name, told apart by id.
    CPlayer* p = world.AddPlayer(w.club->id);
    p->firstName = AddFirstName(QStringLiteral("Ian"));
    p->lastName = AddLastName(QStringLiteral("Reserve"));
    p->firstNameId = p->firstName->index;
    p->lastNameId = p->lastName->index;
    w.club->franchiseRoster << p;
    return p;
  }
  // Both kinds last 10 days. The day-to-day kind differs in that the player goes on playing hurt
  // with a reduction of 10, and it leads to another message.
  static void Injure(CPlayer* p, bool dayToDay = false) {
    p->injury = 0;
    p->injuryDaysLeft = 10;
    p->playingHurt = dayToDay;
    p->injuryReduction = dayToDay ? 10 : 0;
  }
  void AddEventToday(int kind) { AddLeagueEvent(WorldDate(), kind, w.league->id); }
  // A farm team of the club in a playable league of its own, run by the club's manager.
  CTeam* AddFarm() {
    // The farm has a league of its own, so rules and events can be given to it without touching
    // the club's league. It is tied to the club as its parent and to the manager through
    // generalManager, which brings it into his pass.
    CLeague* farmLeague = world.AddLeague(QStringLiteral("Farm League"));
    farmLeague->isPlayable = true;
    CTeam* farm = world.AddTeam(farmLeague->id);
    farm->name = QStringLiteral("Engine Farm");
    farm->parentTeams[0] = w.club->id;
    farm->generalManager = w.manager->id;
    return farm;
  }

  ScopedSettings settings;
  // World must come before w, since w is built from it and points to its teams, players and rules.
  FixtureWorld world;
  HumanChecksWorld w;
  std::unique_ptr<UpperArea> bar;
  std::unique_ptr<Requests> requests;
};

using Arrange = std::function<void(ChecksWorld&)>;

}  // namespace

// The baseline of the tables below: the untouched world does not stop, so a stop there comes from
// what the case arranged.
TEST(HumanChecks, AClubWithNothingToDecideLetsTheDayRun) {
  ChecksWorld t;
  EXPECT_FALSE(t.Pass());
  EXPECT_TRUE(t.TakeLog().isEmpty());
  EXPECT_EQ(g_SelectedTeam, t.w.rival->id);
}

// Each check that stops: the club it selects (or the selection left alone), the screen it opens
// and its message, in that order; and the notice it consumes.
TEST(HumanChecks, EachDecisionStopsOnItsScreenWithItsMessage) {
  const QString attention = QStringLiteral("Attention! | ");
  const QString roster = QStringLiteral("roster 0 -1");
  // selectsClub tells whether the club or still the rival is selected afterwards. expected is a
  // function because the names in the messages exist only once the case's world is built. consumed
  // checks that a notice was used up; it is null where the condition is a state that the pass
  // leaves standing, such as a roster over its limit.
  struct Case {
    const char* name;
    Arrange arrange;
    bool selectsClub;
    std::function<QStringList(ChecksWorld&)> expected;
    Arrange consumed;
  };
  // Wraps a constant list as an expected function. The list is captured by value, since the
  // argument is gone when the loop calls the function.
  const auto fixed = [](const QStringList& list) { return [list](ChecksWorld&) { return list; }; };
  const Case cases[] = {
      {"waiver loss", [](ChecksWorld& t) { t.w.club->lastWaiverLoss = t.RivalForward(0)->id; }, true,
       [&](ChecksWorld& t) {
         return QStringList{
             roster,
             QStringLiteral("Waiver! | %1 is claimed by the Engine Away").arg(t.RivalForward(0)->GetFullName())};
       },
       [](ChecksWorld& t) { EXPECT_EQ(t.w.club->lastWaiverLoss, -1); }},
      {"waiver gain", [](ChecksWorld& t) { t.w.club->lastWaiverGain = t.ClubForward(0)->id; }, true,
       [&](ChecksWorld& t) {
         return QStringList{
             roster, QStringLiteral("Waiver! | You have successfully claimed %1").arg(t.ClubForward(0)->GetFullName())};
       },
       [](ChecksWorld& t) { EXPECT_EQ(t.w.club->lastWaiverGain, -1); }},
      {"extensions", [](ChecksWorld& t) { t.w.club->extensionWindowNotice = true; }, true,
       fixed({QStringLiteral("free agents 0"),
              QStringLiteral("Contract Extensions! | It's now possible to extend expiring contracts.")}),
       [](ChecksWorld& t) { EXPECT_FALSE(t.w.club->extensionWindowNotice); }},
      {"lineup holes", [](ChecksWorld& t) { t.w.club->forwardLines[0] = kNoPlayerSlot; }, true,
       fixed({QStringLiteral("lineup 0"),
              attention + QStringLiteral("Your lineup has open spots. Please review your lineup.")}),
       nullptr},
      {"injured in the lineup",
       [](ChecksWorld& t) {
         // The injured man is in a line, so the lineup check reports him by name. It also empties
         // lastInjuredPlayer, so the separate injury notice does not follow; the log must hold
         // exactly these two entries.
         ChecksWorld::Injure(t.ClubForward(0));
         t.w.club->lastInjuredPlayer = t.ClubForward(0)->id;
       },
       true,
       [&](ChecksWorld& t) {
         return QStringList{
             QStringLiteral("lineup 0"),
             attention + QStringLiteral("Your lineup contains injured players. Please review your lineup.\n"
                                        "Injured: %1")
                             .arg(t.ClubForward(0)->GetFullName())};
       },
       [](ChecksWorld& t) { EXPECT_EQ(t.w.club->lastInjuredPlayer, -1); }},
      {"active roster", [](ChecksWorld& t) { t.w.rules->activeRoster = 19; }, true,
       fixed({roster, attention + QStringLiteral("Too many players on the Active Roster")}), nullptr},
      {"protected list", [](ChecksWorld& t) { t.w.rules->playerProtectedList = 19; }, true,
       fixed({roster, attention + QStringLiteral("Too many players on the Protected List")}), nullptr},
      {"salary cap",
       [](ChecksWorld& t) {
         // The schedule puts the payroll at 2,000,000, which is over the cap of 1,000,000.
         t.w.rules->salaryCap = 1000000;
         t.w.club->compensationSchedule = {2000000};
       },
       true, fixed({roster, attention + QStringLiteral("Your Payroll exceeds the Salary Cap")}), nullptr},
      {"salary floor", [](ChecksWorld& t) { t.w.rules->salaryFloor = 1; }, true,
       fixed({roster, attention + QStringLiteral("Your Payroll is below the Salary Floor")}), nullptr},
      {"foreigners",
       [](ChecksWorld& t) {
         // A club of Toronto; its players have no nationality, so all 20 are foreign.
         const Geography geography = t.world.BuildGeography();
         t.w.club->city = geography.cities.toronto->id;
         // One below the 20 foreign players, so the club is over by a single man. The active
         // roster, protected list and contract cases use 19 in the same way.
         t.w.rules->maxForeignPlayers = 19;
       },
       true, fixed({roster, attention + QStringLiteral("Too many foreigners on the Active Roster")}), nullptr},
      {"prospects",
       [](ChecksWorld& t) {
         // One prospect under 20 is required and the club has none, so both numbers appear in the
         // message.
         t.w.rules->minProspects = 1;
         t.w.rules->prospectAgeLimit = 20;
       },
       true,
       fixed({roster,
              QStringLiteral("Insufficient number of prospects! | You need a least 1 player(s) under the age of 20")}),
       nullptr},
      {"injury",
       [](ChecksWorld& t) {
         // A reserve stands in no line, so the lineup check passes him by and the injury notice
         // itself has to report him.
         CPlayer* reserve = t.Reserve();
         ChecksWorld::Injure(reserve);
         t.w.club->lastInjuredPlayer = reserve->id;
       },
       true,
       fixed({QStringLiteral("lineup 0"),
              attention + QStringLiteral("Ian Reserve is injured! Please check your lineup.")}),
       [](ChecksWorld& t) { EXPECT_EQ(t.w.club->lastInjuredPlayer, -1); }},
      {"day-to-day",
       [](ChecksWorld& t) {
         // Turning stopOnInjury off does not silence a day-to-day injury: the pass still stops and
         // empties the slot.
         t.w.manager->stopOnInjury = false;
         CPlayer* reserve = t.Reserve();
         ChecksWorld::Injure(reserve, true);
         t.w.club->lastInjuredPlayer = reserve->id;
       },
       true,
       fixed({QStringLiteral("lineup 0"),
              attention + QStringLiteral("Ian Reserve has a day-to-day injury! Please check your lineup.")}),
       [](ChecksWorld& t) { EXPECT_EQ(t.w.club->lastInjuredPlayer, -1); }},
      {"ready to return", [](ChecksWorld& t) { t.w.club->injuryReturnPlayer = t.Reserve()->id; }, true,
       fixed({roster, attention + QStringLiteral("Ian Reserve is ready to return from the injury list!")}),
       [](ChecksWorld& t) { EXPECT_EQ(t.w.club->injuryReturnPlayer, -1); }},
      {"returned",
       [](ChecksWorld& t) {
         // With roster moves left to the computer, the message says that the player has returned
         // instead of that he is ready to. The pass stops either way, and the slot is emptied.
         t.w.manager->controlFlags[kRosterMovesArea] = false;
         t.w.club->injuryReturnPlayer = t.Reserve()->id;
       },
       true, fixed({roster, attention + QStringLiteral("Ian Reserve has returned from the injury list!")}),
       [](ChecksWorld& t) { EXPECT_EQ(t.w.club->injuryReturnPlayer, -1); }},
      {"roster-limit decision", [](ChecksWorld& t) { t.w.club->waiverDecisions << t.Reserve(); }, true,
       fixed({roster, QStringLiteral("roster limit 20 -1")}),
       [](ChecksWorld& t) {
         // The reserve was the last player added, so he must be the one selected for the dialog,
         // and his entry must have left the waiting list.
         EXPECT_EQ(g_SelectedPlayer, g_PlayerList.last()->id);
         EXPECT_TRUE(t.w.club->waiverDecisions.isEmpty());
       }},
      {"personal messages", [](ChecksWorld& t) { t.w.club->personalMessageStop = true; }, false,
       fixed({QStringLiteral("inbox 0 -1"), attention + QStringLiteral("Please check your PMs!")}),
       [](ChecksWorld& t) { EXPECT_FALSE(t.w.club->personalMessageStop); }},
      {"released manager", [](ChecksWorld& t) { t.w.manager->simulationStop = 2; }, false,
       fixed({QStringLiteral("inbox 0 -1"), attention + QStringLiteral("You have been released!")}),
       [](ChecksWorld& t) { EXPECT_EQ(t.w.manager->simulationStop, 0); }},
      {"trade offer", [](ChecksWorld& t) { t.w.club->tradeProposalStop = true; }, false,
       fixed({QStringLiteral("inbox 0 -1"),
              attention + QStringLiteral("You have received a trade offer. Please check your pms!")}),
       [](ChecksWorld& t) { EXPECT_FALSE(t.w.club->tradeProposalStop); }},
      {"called up", [](ChecksWorld& t) { t.w.club->lastPromotedPlayer = t.RivalForward(0)->id; }, false,
       [&](ChecksWorld& t) {
         // The message names the rival, where the player is, while the selection stays as it was.
         return QStringList{roster,
                            attention + QStringLiteral("%1 was called up to Engine Away! Please check your roster.")
                                            .arg(t.RivalForward(0)->GetShortName())};
       },
       [](ChecksWorld& t) { EXPECT_EQ(t.w.club->lastPromotedPlayer, -1); }},
      {"sent down", [](ChecksWorld& t) { t.w.club->lastSentDownPlayer = t.ClubForward(0)->id; }, false,
       [&](ChecksWorld& t) {
         return QStringList{roster,
                            attention + QStringLiteral("Engine Home has sent down %1! Please check your roster.")
                                            .arg(t.ClubForward(0)->GetShortName())};
       },
       [](ChecksWorld& t) { EXPECT_EQ(t.w.club->lastSentDownPlayer, -1); }},
      {"protection lists", [](ChecksWorld& t) { t.AddEventToday(kEventProtectionLists); }, true,
       fixed({QStringLiteral("protect 0"),
              QStringLiteral("Expansion Draft! | Please select the players you want to protect.")}),
       nullptr},
      {"released player",
       [](ChecksWorld& t) {
         // The player's slot does not say who let him go, so lastReleasedBy is filled together
         // with it to give the message its club name.
         t.w.club->lastReleasedPlayer = t.ClubForward(0)->id;
         t.w.club->lastReleasedBy = t.w.rival->id;
       },
       false,
       [&](ChecksWorld& t) {
         return QStringList{roster,
                            attention + QStringLiteral("%1 has been released by Engine Away! Please check your roster.")
                                            .arg(t.ClubForward(0)->GetShortName())};
       },
       [](ChecksWorld& t) { EXPECT_EQ(t.w.club->lastReleasedPlayer, -1); }},
      {"release day over the contract maximum",
       [](ChecksWorld& t) {
         // The same limit of 19 contracts without the event gives the "contract maximum" case
         // below, with the roster screen. On the release day the screen for removing players opens
         // instead.
         t.AddEventToday(kEventReleasePlayers);
         t.w.rules->contractMaximum = 19;
       },
       true,
       fixed({QStringLiteral("remove 0"),
              QStringLiteral("Release Players! | Please select the players you want to release.")}),
       nullptr},
      {"initial draft",
       [](ChecksWorld& t) {
         // The draft is reached through the league's initialDraftIndex, and the event makes it
         // today's. No screen is asked for: the pass selects the draft and sends only the message.
         t.w.league->initialDraftIndex = t.world.AddDraft()->id;
         t.AddEventToday(kEventInitialDraft);
       },
       true, fixed({QStringLiteral("Initial Draft! | The Initial Draft is today. Please finish the draft.")}),
       [](ChecksWorld& t) { EXPECT_EQ(g_SelectedDraft, t.w.league->initialDraftIndex); }},
      {"expansion draft",
       [](ChecksWorld& t) {
         // No league index points to this draft. The flag, the league id and the current year
         // identify it, and the check expects the newest entry of g_DraftList to be selected.
         CDraft* draft = t.world.AddDraft();
         draft->isExpansionDraft = true;
         draft->expansionLeagueId = t.w.league->id;
         draft->draftYear = static_cast<quint16>(WorldDate().year());
         t.AddEventToday(kEventExpansionDraft);
       },
       true, fixed({QStringLiteral("Expansion Draft! | The Expansion Draft is today. Please finish the draft.")}),
       [](ChecksWorld&) { EXPECT_EQ(g_SelectedDraft, g_DraftList.size() - 1); }},
      {"draft day",
       [](ChecksWorld& t) {
         // Here the draft's own date makes it today's, without a league event, and the draft
         // screen is asked for before the message.
         CDraft* draft = t.world.AddDraft();
         draft->date = WorldDate();
         t.w.league->draftIndex = draft->id;
       },
       false,
       fixed({QStringLiteral("draft 0"),
              attention + QStringLiteral("It's draft day in the ENG. Please finish the draft.")}),
       [](ChecksWorld& t) { EXPECT_EQ(g_SelectedDraft, t.w.league->draftIndex); }},
      {"contract maximum", [](ChecksWorld& t) { t.w.rules->contractMaximum = 19; }, true,
       fixed({roster, attention + QStringLiteral("Contract Maximum limit exceeded")}), nullptr},
      {"captains", [](ChecksWorld& t) { t.w.club->alternateCaptain2 = kNoPlayerSlot; }, true,
       fixed({QStringLiteral("long Attention! | Please select your captains by right-clicking their names on the "
                             "roster screen.  You need to have one captain and two alternates.")}),
       nullptr},
  };
  // The log is compared as a whole, so a missing entry, an extra one or a screen asked for after
  // its message fails the case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChecksWorld t;
    c.arrange(t);
    EXPECT_TRUE(t.Pass());
    EXPECT_EQ(t.TakeLog(), c.expected(t));
    // Rows with selectsClub false prove that the check left the selection alone, because the rival
    // was selected before the pass.
    EXPECT_EQ(g_SelectedTeam, c.selectsClub ? t.w.club->id : t.w.rival->id);
    if (c.consumed) c.consumed(t);
  }
}

// Where the manager left the area to the computer, or the day or the game does not call for
// him, nothing stops: the computer repairs, or the notice waits.
TEST(HumanChecks, TheComputerOrTheCalendarDecidesWithoutAStop) {
  // No expected log is needed, because each case must end without a stop. The after step tells
  // apart a notice that was used up silently from one that is kept.
  struct Case {
    const char* name;
    Arrange arrange;
    Arrange after;
  };
  // Makes a step that clears the manager's control flag for one area, which leaves that area to
  // the computer.
  const auto computerDoes = [](int area) {
    return [area](ChecksWorld& t) { t.w.manager->controlFlags[area] = false; };
  };
  // The games stay in the list and are only marked as played, so the day no longer has one for
  // which the lineup must be ready.
  const auto noGameToday = [](ChecksWorld& t) {
    for (CGame* game : t.w.games.today) game->played = true;
  };
  const Case cases[] = {
      {"waiver gain, roster moves by the computer",
       [&](ChecksWorld& t) {
         computerDoes(kRosterMovesArea)(t);
         t.w.club->lastWaiverGain = t.ClubForward(0)->id;
       },
       [](ChecksWorld& t) { EXPECT_EQ(t.w.club->lastWaiverGain, -1); }},
      {"extensions, transactions by the computer",
       [&](ChecksWorld& t) {
         // The notice is dropped, not kept: once the computer handles transactions the flag is
         // cleared without a message.
         computerDoes(kTransactionsArea)(t);
         t.w.club->extensionWindowNotice = true;
       },
       [](ChecksWorld& t) { EXPECT_FALSE(t.w.club->extensionWindowNotice); }},
      {"extensions with several managers",
       [](ChecksWorld& t) {
         g_WorldState->MultipleManagers = true;
         t.w.club->extensionWindowNotice = true;
       },
       [](ChecksWorld& t) { EXPECT_FALSE(t.w.club->extensionWindowNotice); }},
      {"lineup holes without a game today",
       [&](ChecksWorld& t) {
         // The hole that stops the pass in the table above is let through here, because the lineup
         // is checked only for a game still to be played.
         noGameToday(t);
         t.w.club->forwardLines[0] = kNoPlayerSlot;
       },
       nullptr},
      {"active roster in the off-season",
       [](ChecksWorld& t) {
         // The limit of 19 would stop the pass during the season. The protected list behaves
         // differently and has its own test below.
         t.w.league->seasonPhase = kPhaseOffseason;
         t.w.rules->activeRoster = 19;
       },
       nullptr},
      {"salary cap in the pre-season",
       [](ChecksWorld& t) {
         // These are the figures of the salary cap case above; the season phase alone makes the
         // difference.
         t.w.league->seasonPhase = kPhasePreseason;
         t.w.rules->salaryCap = 1000000;
         t.w.club->compensationSchedule = {2000000};
       },
       nullptr},
      {"injury below the manager's limit",
       [](ChecksWorld& t) {
         t.w.manager->injuryStopThreshold = 7;  // 60 days or more
         CPlayer* reserve = t.Reserve();
         // The injury lasts 10 days, well below the 60 of the manager's limit, so there is no
         // stop, and the slot keeps the player instead of being emptied.
         ChecksWorld::Injure(reserve);
         t.w.club->lastInjuredPlayer = reserve->id;
       },
       [](ChecksWorld& t) { EXPECT_NE(t.w.club->lastInjuredPlayer, -1) << "the slot waits"; }},
      {"roster-limit decisions, roster moves by the computer",
       [&](ChecksWorld& t) {
         computerDoes(kRosterMovesArea)(t);
         // For the manager two players would take two passes, one dialog each. The computer
         // settles both in one pass, and neither may belong to the club afterwards; they are the
         // last two entries of g_PlayerList.
         t.w.club->waiverDecisions << t.Reserve() << t.Reserve();
       },
       [](ChecksWorld& t) {
         EXPECT_TRUE(t.w.club->waiverDecisions.isEmpty());
         for (int i : {1, 2}) EXPECT_NE(g_PlayerList.at(g_PlayerList.size() - i)->franchiseTeamId, t.w.club->id);
       }},
      {"called up, lineup by the computer",
       [&](ChecksWorld& t) {
         computerDoes(kLineupArea)(t);
         t.w.club->lastPromotedPlayer = t.RivalForward(0)->id;
       },
       [](ChecksWorld& t) { EXPECT_EQ(t.w.club->lastPromotedPlayer, t.RivalForward(0)->id) << "the slot waits"; }},
      {"released manager with several managers",
       [](ChecksWorld& t) {
         // The dismissal that stops the pass in the table above does not stop it when several
         // managers share the game.
         g_WorldState->MultipleManagers = true;
         t.w.manager->simulationStop = 2;
       },
       nullptr},
      {"draft day, draft by the computer",
       [&](ChecksWorld& t) {
         // The draft is set up as in the stopping case; clearing the flag for the draft area is
         // the only difference.
         computerDoes(kDraftArea)(t);
         CDraft* draft = t.world.AddDraft();
         draft->date = WorldDate();
         t.w.league->draftIndex = draft->id;
       },
       nullptr},
      {"captains, roster moves by the computer",
       [&](ChecksWorld& t) {
         computerDoes(kRosterMovesArea)(t);
         // With roster moves left to the computer, the missing alternate is not reported: the pass
         // fills the empty place itself.
         for (CPlayer* forward : t.w.games.engine.home.forwards) forward->leadership = 10;
         t.w.club->alternateCaptain2 = kNoPlayerSlot;
       },
       [](ChecksWorld& t) { EXPECT_NE(t.w.club->alternateCaptain2, kNoPlayerSlot) << "the computer chose"; }},
      {"release day with the roster within the limits",
       [](ChecksWorld& t) {
         t.AddEventToday(kEventReleasePlayers);
         // Exactly the club's 20 contracts. Being at the limit is allowed, so the release day asks
         // for nothing; at 19 it stops.
         t.w.rules->contractMaximum = 20;
       },
       nullptr},
      {"released player, roster moves by the computer",
       [&](ChecksWorld& t) {
         computerDoes(kRosterMovesArea)(t);
         t.w.club->lastReleasedPlayer = t.ClubForward(0)->id;
       },
       [](ChecksWorld& t) { EXPECT_EQ(t.w.club->lastReleasedPlayer, t.ClubForward(0)->id) << "the slot waits"; }},
      {"captains without a game today",
       [&](ChecksWorld& t) {
         // The missing alternate is tolerated as long as no game is waiting to be played.
         noGameToday(t);
         t.w.club->alternateCaptain2 = kNoPlayerSlot;
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChecksWorld t;
    c.arrange(t);
    EXPECT_FALSE(t.Pass());
    EXPECT_TRUE(t.TakeLog().isEmpty());
    // A silent case must not leave a trace in the selection either.
    EXPECT_EQ(g_SelectedTeam, t.w.rival->id);
    if (c.after) c.after(t);
  }
}

// The protected list counts in every season phase.
TEST(HumanChecks, TheProtectedListStopsInTheOffSeason) {
  ChecksWorld t;
  t.w.league->seasonPhase = kPhaseOffseason;
  // One below the club's 20 players. The active roster limit of 19 is ignored in this same phase.
  t.w.rules->playerProtectedList = 19;
  EXPECT_TRUE(t.Pass());
  EXPECT_EQ(t.TakeLog(), (QStringList{QStringLiteral("roster 0 -1"),
                                      QStringLiteral("Attention! | Too many players on the Protected List")}));
}

// After the club's notice its farm team still reports its waiver loss, and only that.
TEST(HumanChecks, AFarmTeamReportsItsWaiverLossAfterTheClubsNotice) {
  ChecksWorld t;
  // The club gets a gain and the farm gets both a loss and an extension notice, so the test can
  // show which of the farm's notices is still reported after the club has stopped.
  CTeam* farm = t.AddFarm();
  t.w.club->lastWaiverGain = t.ClubForward(0)->id;
  farm->lastWaiverLoss = t.RivalForward(1)->id;
  farm->extensionWindowNotice = true;
  EXPECT_TRUE(t.Pass());
  const QStringList log = t.TakeLog();
  // Two entries for each team, the roster screen and then the message. Entry 1 is the club's
  // message and entry 3 the farm's, and the farm, being reported last, stays selected.
  ASSERT_EQ(log.size(), 4);
  EXPECT_TRUE(log.at(1).startsWith(QStringLiteral("Waiver! | You have successfully claimed")));
  EXPECT_EQ(log.at(3),
            QStringLiteral("Waiver! | %1 is claimed by the Engine Away").arg(t.RivalForward(1)->GetFullName()));
  EXPECT_EQ(g_SelectedTeam, farm->id);
  EXPECT_EQ(farm->lastWaiverLoss, -1);
  EXPECT_TRUE(farm->extensionWindowNotice) << "its later checks wait for the next pass";
}

// A computer club releases a player it had placed on the manager's farm club: the advance stops,
// naming the club that let him go (he has no team left). The manager's own release says nothing.
TEST(HumanChecks, AComputerReleaseFromTheFarmClubStopsTheAdvance) {
  ChecksWorld t;
  CTeam* farm = t.AddFarm();
  // The player is on the farm team while the rival holds his rights. The test fills no slot
  // itself: ReleasePlayer has to leave the notice for the next pass to find.
  CPlayer* loaned = t.world.AddPlayer(farm->id, t.w.rival->id);
  loaned->lastName = AddLastName(QStringLiteral("Loaned"));
  loaned->lastNameId = loaned->lastName->index;
  t.w.rival->ReleasePlayer(loaned, false);
  EXPECT_EQ(loaned->team, -1);
  EXPECT_TRUE(t.Pass());
  EXPECT_EQ(t.TakeLog(), (QStringList{QStringLiteral("roster 0 -1"),
                                      QStringLiteral("Attention! | %1 has been released by Engine Away! Please "
                                                     "check your roster.")
                                          .arg(loaned->GetShortName())}));
  // The first pass used the notice up, so the same release does not stop the advance again.
  EXPECT_FALSE(t.Pass()) << "once";

  // This time the club holds the rights and the manager's own release is used, which leaves the
  // farm's slot at -1.
  CPlayer* own = t.world.AddPlayer(farm->id, t.w.club->id);
  t.w.club->ReleasePlayerByManager(own, false);
  EXPECT_EQ(farm->lastReleasedPlayer, -1);
  EXPECT_FALSE(t.Pass());
}

// The cut-down screen shows the manager's own club: a farm club above its league's limits on that
// league's cut-down day is cut by the computer, and the next pass tells of the release.
TEST(HumanChecks, AFarmClubOverItsLimitsIsCutByTheComputerOnItsReleaseDay) {
  ChecksWorld t;
  CTeam* farm = t.AddFarm();
  CLeagueRules* rules = t.world.AddRules();
  // Two players against a limit of one, so the computer has exactly one man to cut.
  rules->contractMaximum = 1;
  GetLeagueByIndex(farm->league)->rulesIndex = rules->id;
  for (int i = 0; i < 2; ++i) t.world.AddPlayer(farm->id);
  // The event belongs to the farm's league, so it is not a release day for the manager's own club.
  AddLeagueEvent(WorldDate(), kEventReleasePlayers, farm->league);
  // The first pass cuts the farm to one contract without a stop or a log entry. The release fills
  // a slot that the second pass then reports, naming the farm itself as the releasing club.
  EXPECT_FALSE(t.Pass());
  EXPECT_TRUE(t.TakeLog().isEmpty());
  EXPECT_EQ(farm->GetContractCount(), 1);
  EXPECT_TRUE(t.Pass());
  const QStringList log = t.TakeLog();
  ASSERT_EQ(log.size(), 2);
  EXPECT_TRUE(log.at(1).endsWith(QStringLiteral(" has been released by Engine Farm! Please check your roster.")));
}

// A dismissed manager hears of it at the next pass, once, whether or not he has a club.
TEST(HumanChecks, TheReleaseNoticeComesOncePerPassWithOrWithoutAClub) {
  for (bool withClub : {true, false}) {
    SCOPED_TRACE(withClub);
    ChecksWorld t;
    // The tie between manager and club is stored on both sides, so both sides are cut here.
    if (!withClub) {
      t.w.club->humanControlled = false;
      t.w.club->generalManager = -1;
      t.w.manager->team = -1;
    }
    // A second pending notice on the club. With the club the pass clears it together with the
    // dismissal, and without the club it stays set, as it is no longer his. Only the release
    // message may appear in either case.
    t.w.club->personalMessageStop = true;
    t.w.manager->personalMessageBreak = false;
    t.w.manager->simulationStop = 2;
    EXPECT_TRUE(t.Pass());
    EXPECT_EQ(t.TakeLog(),
              (QStringList{QStringLiteral("inbox 0 -1"), QStringLiteral("Attention! | You have been released!")}));
    EXPECT_EQ(t.w.manager->simulationStop, 0);
    EXPECT_EQ(t.w.club->personalMessageStop, !withClub) << "his club's pending message goes with it";
    // The stop value is back at 0, so the second pass has nothing to tell.
    EXPECT_FALSE(t.Pass());
    EXPECT_TRUE(t.TakeLog().isEmpty());
  }
}

// Three cleared players wait for a decision: one dialog per pass, in the order they came.
TEST(HumanChecks, RosterLimitDecisionsComeOnePerPass) {
  ChecksWorld t;
  const QList<CPlayer*> waiting{t.Reserve(), t.Reserve(), t.Reserve()};
  t.w.club->waiverDecisions = waiting;
  // The list becomes first, null, second, third. The null entry must be skipped without using up a
  // pass, so three passes still serve three players and the fourth is quiet. All three share one
  // name, so the selected id is what proves the order.
  t.w.club->waiverDecisions.insert(1, nullptr);
  for (CPlayer* next : waiting) {
    EXPECT_TRUE(t.Pass());
    EXPECT_EQ(g_SelectedPlayer, next->id);
    EXPECT_EQ(t.TakeLog(), (QStringList{QStringLiteral("roster 0 -1"), QStringLiteral("roster limit 20 -1")}));
  }
  EXPECT_FALSE(t.Pass());
}

// Another human manager's club: the computer repairs first, and only what it cannot mend stops;
// its waiver and extension slots are only cleared.
TEST(HumanChecks, AnotherManagersClubIsRepairedBeforeItStops) {
  ChecksWorld t;
  g_WorldState->MultipleManagers = true;
  // The second manager must be in g_HumanManagerList, and the rival must carry his id as well as
  // the humanControlled flag, before the pass treats the rival as another manager's club.
  CPersonal* other = t.world.AddHumanManager(t.w.rival->id);
  t.w.rival->generalManager = other->id;
  t.w.rival->humanControlled = true;
  g_HumanManagerList << other;
  t.w.rival->lastWaiverGain = t.RivalForward(0)->id;
  t.w.rival->extensionWindowNotice = true;
  t.w.rival->personalMessageStop = true;
  // Waiver gain and extension notice would each stop the active manager's club. Here they are
  // emptied without a message, while the personal messages stay for their own manager.
  EXPECT_FALSE(t.Pass());
  EXPECT_TRUE(t.TakeLog().isEmpty());
  EXPECT_EQ(t.w.rival->lastWaiverGain, -1);
  EXPECT_FALSE(t.w.rival->extensionWindowNotice);
  EXPECT_TRUE(t.w.rival->personalMessageStop) << "not his turn";

  // A salary floor that no repair reaches, which only the active manager's club meets: the
  // notice names the other club.
  t.w.rules->salaryFloor = 2000000000;
  // The club's payroll equals the floor and so is not below it. That leaves the rival as the club
  // to be named, which the selection confirms.
  t.w.club->compensationSchedule = {2000000000};
  EXPECT_TRUE(t.Pass());
  EXPECT_EQ(g_SelectedTeam, t.w.rival->id);
  const QStringList log = t.TakeLog();
  // Only the presence of the floor message is required, so the test does not fix what else the
  // pass reports.
  EXPECT_TRUE(log.contains(QStringLiteral("Attention! | Your Payroll is below the Salary Floor")));
}

// Through the screen manager: the roster opens and the message dialog shows the names as plain
// text, markup and all: a player's and a club's.
TEST(HumanChecks, NoticesShowNamesAsPlainText) {
  // An empty shown means that the expected text is put together in the loop, because it needs the
  // short name of the player and the name of the rival from the case's world.
  struct Case {
    const char* name;
    std::function<void(ChecksWorld&)> arrange;
    QString title;
    QString shown;
  };
  const Case cases[] = {
      {"waiver gain",
       [](ChecksWorld& t) {
         CPlayer* claimed = t.ClubForward(0);
         // Only the last name is replaced. The first name stays Engine, which gives the full name
         // expected below.
         claimed->lastName = AddLastName(QStringLiteral("<b>Bold</b>"));
         claimed->lastNameId = claimed->lastName->index;
         t.w.club->lastWaiverGain = claimed->id;
       },
       QStringLiteral("Waiver!"), QStringLiteral("You have successfully claimed Engine <b>Bold</b>")},
      {"released player",
       [](ChecksWorld& t) {
         t.w.rival->name = QStringLiteral("<i>Away</i>");
         t.w.club->lastReleasedPlayer = t.ClubForward(0)->id;
         t.w.club->lastReleasedBy = t.w.rival->id;
       },
       QStringLiteral("Attention!"), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChecksWorld t;
    // The world is opened and the shell entered before the case is arranged, so the notice is set
    // just ahead of the pass. The pass runs on the shell's bar, not on the one that ChecksWorld
    // owns.
    t.world.OpenGame();
    ShellHarness shell;
    shell.EnterGame();
    c.arrange(t);
    const QString expected = c.shown.isEmpty() ? QStringLiteral("%1 has been released by %2! Please check your roster.")
                                                     .arg(t.ClubForward(0)->GetShortName(), t.w.rival->GetName(false))
                                               : c.shown;
    bool stop = false;
    bool notice = false;
    shell.bar->CheckHumanTeams(stop, notice);
    EXPECT_TRUE(stop && notice);
    EXPECT_EQ(shell.CurrentId(), RosterScreen::kScreenId);
    EXPECT_EQ(shell.TopDialogTitle(), c.title);
    // The last open dialog is the one the pass has just raised; its text label is found by object
    // name.
    const QList<QWidget*> open = shell.manager->OpenDialogs();
    ASSERT_FALSE(open.isEmpty());
    auto* text = open.last()->findChild<QLabel*>(QStringLiteral("dialog_text"));
    ASSERT_NE(text, nullptr);
    // Plain text in the one-line dialog, escaped rich text in the long one: either way the markup shows.
    QTextDocument shown;
    if (text->textFormat() == Qt::PlainText)
      shown.setPlainText(text->text());
    else
      shown.setHtml(text->text());
    // Escaped text comes back from the document with its tags readable. Had a name gone unescaped
    // into rich text, setHtml would have taken the tags as formatting and the comparison would
    // fail.
    EXPECT_EQ(shown.toPlainText(), expected);
    // Guards the test itself: without a tag in the expected text the comparison would prove
    // nothing about markup.
    EXPECT_TRUE(expected.contains(QLatin1Char('<')));
    EXPECT_EQ(t.w.club->lastWaiverGain, -1);
    EXPECT_EQ(t.w.club->lastReleasedPlayer, -1);
  }
}

// Through the screen manager: the extension window opens the club's possible free agents.
TEST(HumanChecks, TheExtensionNoticeOpensThePossibleFreeAgents) {
  // The notice is set after the game is entered, and the screen id is asserted first because the
  // cast below relies on it. The screen must show the club, although the rival was selected when
  // the world was built.
  ChecksWorld t;
  t.world.OpenGame();
  ShellHarness shell;
  shell.EnterGame();
  t.w.club->extensionWindowNotice = true;
  bool stop = false;
  bool notice = false;
  shell.bar->CheckHumanTeams(stop, notice);
  EXPECT_TRUE(stop && notice);
  ASSERT_EQ(shell.CurrentId(), PossibleFreeAgentsScreen::kScreenId);
  EXPECT_EQ(static_cast<PossibleFreeAgentsScreen*>(shell.manager->currentScreen.data())->teamIndex, t.w.club->id);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Contract Extensions!"));
}

// A claimed player ends the advance before its first day.
TEST(HumanChecks, AWaiverGainStopsTheAdvanceBeforeItsFirstDay) {
  ChecksWorld t;
  t.world.OpenGame();
  ShellHarness shell;
  shell.EnterGame();
  t.w.club->lastWaiverGain = t.ClubForward(0)->id;
  // The date is read before the advance. An unchanged date afterwards shows that the checks run
  // ahead of the first simulated day, while the open roster and the emptied slot show that the
  // notice was delivered.
  const QDate today = WorldDate();
  shell.bar->ProgressWorld(-1);
  EXPECT_EQ(WorldDate(), today);
  EXPECT_EQ(shell.CurrentId(), RosterScreen::kScreenId);
  EXPECT_EQ(t.w.club->lastWaiverGain, -1);
}
