// A season of the shipped world played through the interface, as a careful player plays it: from
// the quick start through the top bar's play menu to the end of the regular season, the playoffs
// to a champion, the draft day on the draft screen with the manager's picks taken from his draft
// list, and the season turn to the next season's first day. Every stop of the day advance is
// answered on the screen it opens, after checking that the screen and its message are the ones
// the stop's reason names. Each stage prints its wall time ("[season] playoffs: 41.2 s").
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "fixtures/fixture_world.h"
#include "sim/calendar/dayadvance.h"
#include "sim/calendar/draftpass.h"
#include "sim/sim.h"
#include "support/road_start.h"
#include "ui/screens/manager/managernewsscreen.h"
#include "ui/screens/roster/rosterlimitdialog.h"
#include "ui/screens/simulation/messagedialog.h"
#include "ui/screens/simulation/messagedialoglong.h"
#include "ui/screens/simulation/simtodatedialog.h"
#include "ui/screens/transactions/draftscreen.h"
#include "ui/shell/career_visits.h"
#include "ui/shell/questiondialog.h"
#include "ui/shell/screenbase.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/simmenu.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/draft.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/random.h"
#include "world/records/database/inboxreview.h"
#include "world/records/database/newsstore.h"
#include "world/records/game.h"
#include "world/records/inbox.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr ScreenId kRosterScreen = ScreenId::kRoster;
constexpr ScreenId kLineupScreen = ScreenId::kLineup;
constexpr ScreenId kInboxScreen = ScreenId::kManagerNews;
constexpr ScreenId kDraftScreen = DraftScreen::kScreenId;
constexpr ScreenId kPossibleFreeAgentsScreen = ScreenId::kPossibleFreeAgents;
constexpr ScreenId kNoScreen = ScreenId::kNoScreen;  // the stop opens no screen of its own
constexpr int kSpecificDate = -5;                    // the play menu's "Specific Date"

// What a careful player does about a stop.
enum class Answer { kRead, kMail, kRoster, kCap, kLineup, kCaptains, kOrganisation, kDraft };

// A stop's message (its start) and the screen it must open.
struct StopReason {
  const char* text;
  ScreenId screen;
  Answer answer;
};
const StopReason kReasons[] = {
    {"You have unanswered mail that needs a response!", kInboxScreen, Answer::kMail},
    {"Please check your PMs!", kInboxScreen, Answer::kMail},
    {"You have received a trade offer.", kInboxScreen, Answer::kMail},
    {"It's now possible to extend expiring contracts.", kPossibleFreeAgentsScreen, Answer::kRead},
    {"Your lineup has open spots.", kLineupScreen, Answer::kLineup},
    {"Your lineup contains injured players.", kLineupScreen, Answer::kLineup},
    {"Not enough players to create a proper lineup.", kLineupScreen, Answer::kLineup},
    // The assistant's lineup needs more healthy players than the club has: he sets up the
    // organisation (call-ups, signings) from the roster.
    {"Not enough players to create lineup!", kLineupScreen, Answer::kOrganisation},
    {"Too many players on the Active Roster", kRosterScreen, Answer::kRoster},
    {"Too many players on the Protected List", kRosterScreen, Answer::kRoster},
    {"Your Payroll exceeds the Salary Cap", kRosterScreen, Answer::kCap},
    {"Your Payroll is below the Salary Floor", kRosterScreen, Answer::kRoster},
    {"Too many foreigners on the Active Roster", kRosterScreen, Answer::kRoster},
    {"You need a least", kRosterScreen, Answer::kRoster},
    {"Contract Maximum limit exceeded", kRosterScreen, Answer::kRoster},
    {"Please select your captains", kNoScreen, Answer::kCaptains},
    {"It's draft day in the", kDraftScreen, Answer::kDraft},
};
// Stops whose text names a player first.
const StopReason kPlayerReasons[] = {
    {" is injured! Please check your lineup.", kLineupScreen, Answer::kLineup},
    {" has a day-to-day injury! Please check your lineup.", kLineupScreen, Answer::kLineup},
    {" is ready to return from the injury list!", kRosterScreen, Answer::kRoster},
    {" has returned from the injury list!", kRosterScreen, Answer::kRoster},
    {"! Please check your roster.", kRosterScreen, Answer::kRoster},
    {" is claimed by the ", kRosterScreen, Answer::kRoster},
    {"You have successfully claimed ", kRosterScreen, Answer::kRoster},
};

const StopReason* FindReason(const QString& text) {
  for (const StopReason& r : kReasons)
    if (text.startsWith(QLatin1String(r.text))) return &r;
  for (const StopReason& r : kPlayerReasons)
    if (text.contains(QLatin1String(r.text))) return &r;
  return nullptr;
}

QString DialogText(QWidget* dialog) {
  if (auto* message = qobject_cast<MessageDialog*>(dialog)) return message->text->text();
  if (auto* message = qobject_cast<MessageDialogLong*>(dialog)) return message->text->text();
  if (auto* limit = qobject_cast<RosterLimitDialog*>(dialog)) return limit->textLabel->text();
  return QString();
}

double Seconds(const QElapsedTimer& clock) { return clock.elapsed() / 1000.0; }

void PrintStage(const char* stage, const QElapsedTimer& clock, int stops) {
  std::printf("[season] %s: %.1f s (%d stops, to %s)\n", stage, Seconds(clock), stops,
              qPrintable(g_CSim->Date.toString(Qt::ISODate)));
  std::fflush(stdout);
}

class SeasonRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    RandSeedValue(20150701);
    const QString failed = start.Start(shell, QStringLiteral("Season Road"));
    ASSERT_TRUE(failed.isEmpty()) << qPrintable(failed);
    manager = GetPersonalByIndex(g_CurrentManager);
    ASSERT_NE(manager, nullptr);
    club = GetTeamByIndex(manager->team);
    ASSERT_NE(club, nullptr);
    clubId = club->id;
    clubName = club->GetFullName();
    RunDeferredDeletes();
    // Every day of a run shows the simulation screen, or the transfer centre in the off-season.
    SetDayStepObserver([this](DayStep step, const QDate&) {
      if (step != DayStep::DateMoved) return;
      // The first day of a run on each screen: the screen the run shows, counted as a visit.
      if (++daysByScreen[shell.CurrentId()] == 1 && visits)
        visits->Shown(Today().toString(Qt::ISODate).toLatin1().constData(), QStringLiteral("a run of days"));
    });
    visits = std::make_unique<CareerVisits>(shell, *manager);
  }
  void TearDown() override { SetDayStepObserver(nullptr); }

  BaseScreen& Shell() const { return *shell.manager; }
  CTeam* Club() const { return manager ? GetTeamByIndex(manager->team) : nullptr; }
  CLeague* League() const {
    const CTeam* team = Club();
    return team ? GetLeagueByIndex(team->league) : nullptr;
  }
  static QDate Today() { return g_CSim->Date; }
  QString Where() const {
    return QStringLiteral("on %1 (screen %2)")
        .arg(Today().toString(Qt::ISODate))
        .arg(static_cast<int>(shell.CurrentId()));
  }

  // The play menu of the top bar, opened by its button.
  SimMenu* PlayMenu() {
    shell.bar->playButton->click();
    return qobject_cast<SimMenu*>(shell.bar->openPopup.data());
  }
  // The play menu's button of the league's next event of that kind; null when it lists none.
  QPushButton* EventButton(SimMenu& menu, int kind) {
    const CLeague* league = League();
    const QList<CLeagueEvent*> listed = ListedSimEvents(league, league ? GetRulesByIndex(league->rulesIndex) : nullptr);
    for (int i = 0; i < listed.size() && i < 10; ++i) {
      if (listed.at(i)->kind != kind) continue;
      auto* button = menu.findChild<QPushButton*>(QStringLiteral("upperAreaButton_%1").arg(i + 1));
      const QString text =
          QStringLiteral("%1: %2").arg(ConvertDateToShortString(listed.at(i)->date), listed.at(i)->text);
      if (button && !button->isHidden() && button->text() == text) return button;
      return nullptr;
    }
    return nullptr;
  }
  // Clicks a target of the play menu: the event of `kind` when listed, the date `aim` chosen in
  // the sim-to-date dialog for kSpecificDate, else "Next Week".
  void ClickTarget(int kind) {
    SimMenu* menu = PlayMenu();
    ASSERT_NE(menu, nullptr);
    if (kind == kSpecificDate) {
      menu->specificDateButton->click();
      auto* dialog = RoadStart::Top<SimToDateDialog>(Shell());
      ASSERT_NE(dialog, nullptr) << "Specific Date opens no dialog " << qPrintable(Where());
      emit dialog->yearList->activated(dialog->yearList->findText(QString::number(aim.year())));
      emit dialog->monthList->activated(dialog->monthList->findData(aim.month()));
      emit dialog->dayList->activated(dialog->dayList->findData(aim.day()));
      ASSERT_EQ(dialog->chosenDate, aim);
      dialog->okButton->click();
      RunDeferredDeletes();
      return;
    }
    QPushButton* target = kind >= 0 ? EventButton(*menu, kind) : nullptr;
    if (!target) target = menu->nextWeekButton;
    ASSERT_TRUE(target->isEnabled()) << qPrintable(target->text());
    target->click();
    RunDeferredDeletes();
  }

  // Plays on through the play menu until `done` holds, answering every stop; at most `runs` runs.
  void PlayUntil(const std::function<bool()>& done, int kind, int runs, const char* what) {
    for (int run = 0; run < runs && !done(); ++run) {
      const QDate before = Today();
      ClickTarget(kind);
      if (HasFatalFailure()) return;
      const bool stopped = AnswerStops();
      if (HasFatalFailure()) return;
      if (Today() == before && !stopped) {
        FAIL() << what << ": a run that neither moved on nor stopped " << qPrintable(Where());
      }
      if (Today() == before && ++sameDayStops > 8) FAIL() << what << ": the stops never end " << qPrintable(Where());
      if (Today() != before) sameDayStops = 0;
    }
    ASSERT_TRUE(done()) << what << ": not reached after " << runs << " runs " << qPrintable(Where());
  }

  // Answers what the last run left open; true when it stopped for something.
  bool AnswerStops() {
    bool any = false;
    for (int guard = 0; guard < 10; ++guard) {
      const QList<QWidget*> open = Shell().OpenDialogs();
      if (open.isEmpty()) break;
      any = true;
      QWidget* top = open.last();
      if (auto* limit = qobject_cast<RosterLimitDialog*>(top)) {
        AnswerRosterLimit(*limit);
        continue;
      }
      const QString text = DialogText(top);
      const StopReason* reason = FindReason(text);
      ++stops;
      if (!reason) {
        ADD_FAILURE() << "a stop of no known reason: \"" << qPrintable(shell.TopDialogTitle()) << ": "
                      << qPrintable(text) << "\" " << qPrintable(Where());
        Shell().closeDialog();
        RunDeferredDeletes();
        continue;
      }
      if (reason->screen != kNoScreen) {
        EXPECT_EQ(shell.CurrentId(), reason->screen) << "\"" << qPrintable(text) << "\" " << qPrintable(Where());
      }
      reasons[QString::fromLatin1(reason->text)]++;
      std::printf("[season] %s stop: %s\n", qPrintable(Today().toString(Qt::ISODate)), qPrintable(text));
      std::fflush(stdout);
      // The message read, the player acts on the screen below it.
      auto* dialog = qobject_cast<BaseDialog*>(top);
      if (!dialog) {
        ADD_FAILURE() << "the stop's message is no dialog " << qPrintable(Where());
        return any;
      }
      (dialog->okButton && !dialog->okButton->isHidden() ? dialog->okButton : dialog->cancelButton)->click();
      RunDeferredDeletes();
      switch (reason->answer) {
        case Answer::kRead:
          break;
        case Answer::kMail:
          AnswerMail();
          break;
        case Answer::kRoster:
          ChooseAction(QStringLiteral("AI Setup Organization"));
          break;
        case Answer::kCap:
          ChooseAction(QStringLiteral("AI Setup Organization"));
          BuyOutForCap();
          break;
        case Answer::kLineup:
          ChooseAction(QStringLiteral("Ask Assistant"));
          break;
        case Answer::kCaptains:
          shell.bar->openRosterScreenSlot(false, -1);
          AppointCaptains();
          break;
        case Answer::kOrganisation:
          shell.bar->openRosterScreenSlot(false, -1);
          ChooseAction(QStringLiteral("AI Setup Organization"));
          break;
        case Answer::kDraft:
          draftDays++;
          break;
      }
    }
    return any;
  }

  // As the stop asks: the offices appointed through the player menu of three skaters of the
  // active roster, the greatest leaders first (the organisation set-up leaves an office that a
  // player's departure emptied to the manager).
  void AppointCaptains() {
    const CTeam* team = GetTeamByIndex(g_SelectedTeam);
    ASSERT_NE(team, nullptr);
    QVector<CPlayer*> skaters;
    for (CPlayer* p : qAsConst(g_PlayerList))
      if (p && !p->retired && !p->removed && p->team == team->id && p->rosterStatus == kRosterActive && p->IsSkater())
        skaters << p;
    std::stable_sort(skaters.begin(), skaters.end(),
                     [](const CPlayer* a, const CPlayer* b) { return a->leadership > b->leadership; });
    const char* const offices[] = {"Appoint Captain", "Appoint Assistant 1", "Appoint Assistant 2"};
    ASSERT_GE(skaters.size(), 3) << qPrintable(Where());
    for (int i = 0; i < 3; ++i) {
      g_SelectedPlayer = skaters.at(i)->id;
      PlayerContextMenu menu(nullptr);
      ASSERT_TRUE(menu.Build()) << qPrintable(Where());
      bool appointed = false;
      for (QAction* action : menu.actions())
        if (action->text() == QLatin1String(offices[i]) && action->isEnabled()) {
          action->trigger();
          appointed = true;
        }
      EXPECT_TRUE(appointed || (i == 0   ? team->captain
                                : i == 1 ? team->alternateCaptain1
                                         : team->alternateCaptain2) == skaters.at(i)->id)
          << offices[i] << " " << qPrintable(Where());
      RunDeferredDeletes();
    }
  }

  // Still over the cap after the set-up (no one to send down whose pay the minors' allowance does
  // not cover): the weakest skater of the active roster whose cap hit covers the excess is bought
  // out through the player menu and its question.
  void BuyOutForCap() {
    CTeam* team = Club();
    ASSERT_NE(team, nullptr);
    const qint32 space = team->GetCapSpace(false);
    if (space >= 0) return;
    CPlayer* chosen = nullptr;
    for (CPlayer* p : qAsConst(g_PlayerList)) {
      if (!p || p->retired || p->team != team->id || p->rosterStatus != kRosterActive || !p->IsSkater()) continue;
      const CContract* contract = p->GetContract(false, false);
      if (!contract || contract->GetCapHit(p, true, false) < -static_cast<qint64>(space)) continue;
      if (!chosen || p->overallRating < chosen->overallRating) chosen = p;
    }
    ASSERT_NE(chosen, nullptr) << "no skater whose buyout meets the cap " << qPrintable(Where());
    g_SelectedPlayer = chosen->id;
    PlayerContextMenu menu(nullptr);
    ASSERT_TRUE(menu.Build()) << qPrintable(Where());
    QObject::connect(&menu, &PlayerContextMenu::openRosterLimitDialog, &Shell(), &BaseScreen::openRosterLimitDialog);
    QAction* buyout = nullptr;
    for (QAction* action : menu.actions())
      if (action->text() == QLatin1String("Buyout Rights") && action->isEnabled()) buyout = action;
    ASSERT_NE(buyout, nullptr) << qPrintable(chosen->GetFullName()) << " " << qPrintable(Where());
    buyout->trigger();
    auto* question = RoadStart::Top<RosterLimitDialog>(Shell());
    ASSERT_NE(question, nullptr) << "the buyout asks nothing " << qPrintable(Where());
    question->okButton->click();
    RunDeferredDeletes();
    std::printf("[season] %s bought out %s for the cap\n", qPrintable(Today().toString(Qt::ISODate)),
                qPrintable(chosen->GetFullName()));
    EXPECT_GE(team->GetCapSpace(false), 0) << qPrintable(Where());
  }

  // The entry of that text in the top bar's ACTION menu for the screen shown.
  void ChooseAction(const QString& text) {
    for (QAction* action : shell.bar->actionMenu->actions()) {
      if (action->text() != text) continue;
      ASSERT_TRUE(action->isEnabled()) << qPrintable(text) << " " << qPrintable(Where());
      action->trigger();
      RunDeferredDeletes();
      return;
    }
    ADD_FAILURE() << "no ACTION entry \"" << qPrintable(text) << "\" " << qPrintable(Where());
  }

  // A player who cleared waivers: the careful player releases him, as the dialog offers.
  void AnswerRosterLimit(RosterLimitDialog& dialog) {
    ++stops;
    reasons[QStringLiteral("roster limit")]++;
    std::printf("[season] %s stop: %s\n", qPrintable(Today().toString(Qt::ISODate)),
                qPrintable(dialog.textLabel->text()));
    std::fflush(stdout);
    EXPECT_EQ(shell.CurrentId(), kRosterScreen) << qPrintable(Where());
    EXPECT_EQ(dialog.code, 20);
    const CPlayer* player = GetPlayerByIndex(dialog.playerId);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(dialog.textLabel->text().contains(player->GetFullName().toHtmlEscaped()))
        << qPrintable(dialog.textLabel->text());
    QPushButton* yes = dialog.okButton && !dialog.okButton->isHidden() ? dialog.okButton : dialog.cancelButton;
    yes->click();
    RunDeferredDeletes();
    if (Shell().OpenDialogs().contains(&dialog)) {
      Shell().closeDialog();
      RunDeferredDeletes();
    }
  }

  // Every message that waits for an answer gets one on the inbox screen: shown by a click on its
  // row, answered from the ACTION menu (matching an offer sheet, paying compensation, taking up a
  // contract offer, else the first answer offered).
  void AnswerMail() {
    auto* inbox = qobject_cast<ManagerNewsScreen*>(Shell().currentScreen.data());
    ASSERT_NE(inbox, nullptr) << qPrintable(Where());
    for (int guard = 0; guard < 50; ++guard) {
      QTreeWidgetItem* due = nullptr;
      for (int row = 0; row < inbox->table->topLevelItemCount() && !due; ++row) {
        QTreeWidgetItem* item = inbox->table->topLevelItem(row);
        CMessage* message = g_Database->GetMessageById(item->data(0, Qt::UserRole).toInt());
        CInboxEntry* entry = message ? FindInboxEntry(message->messageId, manager->id) : nullptr;
        if (entry && entry->flagged && !entry->answered && AreInboxAnswersOffered(*message, *entry)) due = item;
      }
      if (!due) return;
      const int id = due->data(0, Qt::UserRole).toInt();
      emit inbox->table->itemClicked(due, 0);
      ASSERT_EQ(inbox->message, id);
      QStringList offered;
      for (QAction* action : shell.bar->actionMenu->actions()) offered << action->text();
      QString choice;
      for (const char* preferred : {"Match Offer", "Pay Compensation", "Negotiate Offer", "Complete Trade"})
        if (offered.contains(QLatin1String(preferred))) choice = QLatin1String(preferred);
      if (choice.isEmpty() && offered.size() > 3) choice = offered.at(3);
      ASSERT_FALSE(choice.isEmpty()) << "no answer offered to message " << id << " " << qPrintable(Where());
      mail << QStringLiteral("%1 %2").arg(g_Database->GetMessageById(id)->actionCode).arg(choice);
      ChooseAction(choice);
      // A dialog the answer opened (a contract to negotiate) is closed as it came.
      while (!Shell().OpenDialogs().isEmpty()) {
        Shell().closeDialog();
        RunDeferredDeletes();
      }
      if (shell.CurrentId() != kInboxScreen) {
        shell.bar->openManagerNewsScreenSlot(false);
        inbox = qobject_cast<ManagerNewsScreen*>(Shell().currentScreen.data());
        ASSERT_NE(inbox, nullptr);
      }
    }
  }

  // The draft day on the draft screen: the manager's draft list made from the top of the class,
  // his picks taken from the list, the computer's picks run up to his by "Pick Until Human".
  void MakeTheDraft() {
    auto* screen = qobject_cast<DraftScreen*>(Shell().currentScreen.data());
    ASSERT_NE(screen, nullptr) << qPrintable(Where());
    CDraft* draft = GetDraftByIndex(screen->draftIndex);
    ASSERT_NE(draft, nullptr);
    ASSERT_TRUE(screen->running) << "the draft screen on draft day does not run the draft";
    const int picks = draft->rounds * draft->picksPerRound;
    for (int guard = 0; guard < picks + 20 && !draft->IsComplete(); ++guard) {
      screen = qobject_cast<DraftScreen*>(Shell().currentScreen.data());
      ASSERT_NE(screen, nullptr) << qPrintable(Where());
      const CLeague* league = GetLeagueByIndex(screen->leagueIndex);
      ASSERT_NE(league, nullptr);
      const CTeam* onClock = FindTeamOnClock(*draft, *league, DraftClockRule::kPlain);
      if (onClock && onClock->id == clubId) {
        PickFromDraftList(*screen, *draft);
        if (HasFatalFailure()) return;
        continue;
      }
      const int before = draft->picksPerRound * draft->currentRound + draft->currentPick;
      ChooseAction(QStringLiteral("Pick Until Human"));
      const int after = draft->picksPerRound * draft->currentRound + draft->currentPick;
      ASSERT_TRUE(after > before || draft->IsComplete()) << "Pick Until Human made no pick " << qPrintable(Where());
    }
    ASSERT_TRUE(draft->IsComplete()) << qPrintable(Where());
  }

  // The screens of `station` that showed no row and no text of the world: each must be one whose
  // data the world lacks on that day, checked on the world where it can be.
  void JudgeEmptyScreens(const char* station) {
    const CLeague* league = League();
    const CTeam* team = Club();
    ASSERT_TRUE(league && team);
    const auto noGameToday = [league] {
      for (const CGame* game : league->schedule)
        if (game && game->GetDate() == Today()) return false;
      return true;
    };
    const auto noGamePlayed = [league] {
      for (const CGame* game : league->schedule)
        if (game && game->played) return false;
      return true;
    };
    const auto noInjury = [team] {
      for (const CPlayer* player : team->franchiseRoster)
        if (player && player->injury != kNoInjury) return false;
      return true;
    };
    const auto noInductee = [] { return !g_HallOfFame || g_HallOfFame->inductees.isEmpty(); };
    const auto asked = [] { return true; };  // lists the manager fills, or asks before they show
    const struct {
      const char* via;
      std::function<bool()> worldHasNone;
    } kNone[] = {
        {"TEAM + LEAGUE > Roster > Injury List", noInjury},
        {"TEAM + LEAGUE > Roster > Waivers", asked},
        {"TEAM + LEAGUE > Roster > Trading Block", asked},
        {"TEAM + LEAGUE > Roster > Short List", asked},
        {"TEAM + LEAGUE > Transactions", asked},  // the new season's, none yet
        {"TEAM + LEAGUE > Schedule", noGameToday},
        {"home > SCHEDULE", noGameToday},
        {"TEAM + LEAGUE > Front Office > Trading Block", asked},
        {"TEAM + LEAGUE > Front Office > Waivers", asked},
        {"home > WAIVERS", asked},
        {"TEAM + LEAGUE > Front Office > RFA / Offer Sheets", asked},
        {"TEAM + LEAGUE > Stats > Goalie Leaders", noGamePlayed},
        {"TEAM + LEAGUE > Stats > Player Stats", noGamePlayed},
        {"MANAGER > Available Jobs", asked},
        {"MANAGER > Hall of Fame", noInductee},
        {"MANAGER > Hall of Fame > Skater", noInductee},
        {"MANAGER > Hall of Fame > Goalie", noInductee},
        {"MANAGER > Resign from Team", asked},
        {"top bar > search", asked},
    };
    for (const CareerVisit& visit : visits->Visits()) {
      if (visit.station != QLatin1String(station) || visit.rows > 0 || visit.worldTexts > 0) continue;
      if (visit.className == QLatin1String("ManagerOptionsScreen")) continue;
      const auto* none = std::find_if(std::begin(kNone), std::end(kNone),
                                      [&](const auto& n) { return visit.via == QLatin1String(n.via); });
      if (none == std::end(kNone))
        ADD_FAILURE() << qPrintable(visit.className) << " via " << qPrintable(visit.via)
                      << " shows nothing of the world";
      else
        EXPECT_TRUE(none->worldHasNone()) << qPrintable(visit.className) << " via " << qPrintable(visit.via)
                                          << " shows nothing though the world has some";
    }
  }

  // The row of the player table showing the player; null when it shows none.
  static QTreeWidgetItem* FirstRow(const DraftScreen& screen) { return screen.playerTable->topLevelItem(0); }
  // Clicks a row of the player table off its name column and chooses the entry of the menu that
  // opens; false when the menu has no such entry.
  bool ChooseFromRowMenu(DraftScreen& screen, QTreeWidgetItem* row, const QString& prefix,
                         const QString& suffix = QString()) {
    const QList<QMenu*> before = screen.findChildren<QMenu*>();
    emit screen.playerTable->itemClicked(row, 1);
    QMenu* menu = nullptr;
    for (QMenu* each : screen.findChildren<QMenu*>())
      if (!before.contains(each) && !each->parentWidget()->inherits("QMenu")) menu = each;
    if (!menu) return false;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
      if (action->text().startsWith(prefix) && action->text().endsWith(suffix)) chosen = action;
    if (chosen) chosen->trigger();
    menu->close();
    RunDeferredDeletes();
    return chosen != nullptr;
  }

  void PickFromDraftList(DraftScreen& screen, CDraft& draft) {
    CTeam* own = GetTeamByIndex(clubId);
    // An empty list is made first: the class's first rows as the screen sorts them.
    if (screen.contentBox->currentIndex() != 1) emit screen.contentBox->activated(1);
    if (screen.playerTable->topLevelItemCount() == 0) {
      emit screen.contentBox->activated(0);
      for (int n = 0; n < 3 && screen.playerTable->topLevelItemCount() > n; ++n)
        ASSERT_TRUE(ChooseFromRowMenu(screen, screen.playerTable->topLevelItem(n), QStringLiteral("Add "),
                                      QStringLiteral(" to Draft List")))
            << "the class offers no draft-list entry " << qPrintable(Where());
      ASSERT_FALSE(own->draftList.isEmpty());
      emit screen.contentBox->activated(1);
    }
    QTreeWidgetItem* row = FirstRow(screen);
    ASSERT_NE(row, nullptr) << "the draft list shows nobody " << qPrintable(Where());
    const qint32 chosen = row->text(screen.idColumn).toInt();
    // The pick is asked from the class view's menu.
    emit screen.contentBox->activated(0);
    QTreeWidgetItem* inClass = nullptr;
    for (int n = 0; n < screen.playerTable->topLevelItemCount() && !inClass; ++n)
      if (screen.playerTable->topLevelItem(n)->text(screen.idColumn).toInt() == chosen)
        inClass = screen.playerTable->topLevelItem(n);
    ASSERT_NE(inClass, nullptr) << "the listed player is not in the class " << qPrintable(Where());
    ASSERT_TRUE(ChooseFromRowMenu(screen, inClass, QStringLiteral("Pick ")))
        << "no pick offered on the manager's turn " << qPrintable(Where());
    auto* question = RoadStart::Top<QuestionDialog>(Shell());
    ASSERT_NE(question, nullptr) << "the pick asks nothing " << qPrintable(shell.TopDialogTitle());
    question->okButton->click();
    RunDeferredDeletes();
    const CPlayer* player = GetPlayerByIndex(chosen);
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(draft.prospects.contains(const_cast<CPlayer*>(player)));
    EXPECT_EQ(player->GetRightsTeam(GetLeagueByIndex(screen.leagueIndex)->id), clubId) << qPrintable(Where());
    ownPicks << chosen;
    while (!Shell().OpenDialogs().isEmpty()) {
      ADD_FAILURE() << "a dialog after the pick: " << qPrintable(shell.TopDialogTitle());
      Shell().closeDialog();
      RunDeferredDeletes();
    }
  }

  FixtureWorld world;
  RoadStart start;
  ShellHarness shell;
  CPersonal* manager = nullptr;
  CTeam* club = nullptr;
  qint32 clubId = -1;
  QString clubName;
  int stops = 0;
  int sameDayStops = 0;
  int draftDays = 0;
  QMap<QString, int> reasons;
  QStringList mail;
  QList<qint32> ownPicks;
  QDate aim;  // the date the sim-to-date dialog is given
  QMap<ScreenId, int> daysByScreen;
  std::unique_ptr<CareerVisits> visits;  // the screens opened on the way
};

TEST_F(SeasonRoad, AManagerPlaysTheShippedWorldFromQuickStartIntoTheNextSeason) {
  CLeague* league = League();
  ASSERT_NE(league, nullptr);
  const quint16 season = g_CSim->Season;
  std::printf("[season] %s in the %s from %s, season %d\n", qPrintable(clubName), qPrintable(league->name),
              qPrintable(Today().toString(Qt::ISODate)), season);

  // The off-season of the quick start: every screen of the team, league and manager menus.
  visits->VisitMenus("off-season");

  // The regular season: its first month to a date, the screens again, then to the playoffs'
  // start through the play menu's event.
  QElapsedTimer clock;
  clock.start();
  int before = stops;
  aim = league->GetFirstRegularSeasonGameDate().addDays(30);
  PlayUntil([&] { return Today() >= aim; }, kSpecificDate, 60, "the season's first month");
  if (HasFatalFailure()) return;
  visits->VisitMenus("first month");
  PlayUntil([&] { return league->seasonPhase == kPhasePlayoffs; }, kEventPlayoffs, 400, "the regular season");
  PrintStage("regular season", clock, stops - before);
  if (HasFatalFailure()) return;
  CTournament* playoffs = league->GetPlayoffTournament(false);
  ASSERT_NE(playoffs, nullptr);
  int played = 0;
  for (int i = 0; i < league->schedule.size(); ++i) {
    const CGame* game = league->schedule.at(i);
    if (game && game->played && (game->homeTeam == clubId || game->awayTeam == clubId)) ++played;
  }
  std::printf("[season] the regular season: %d games of the club, %s to %s\n", played,
              qPrintable(league->GetFirstRegularSeasonGameDate().toString(Qt::ISODate)),
              qPrintable(league->GetLastRegularSeasonGameDate().toString(Qt::ISODate)));

  // The playoffs, to a champion and the draft day.
  clock.restart();
  before = stops;
  PlayUntil([&] { return playoffs->GetFinalTeamId(false) >= 0; }, kEventDraft, 200, "the playoffs");
  PrintStage("playoffs", clock, stops - before);
  if (HasFatalFailure()) return;
  const CTeam* champion = GetTeamByIndex(playoffs->GetFinalTeamId(false));
  ASSERT_NE(champion, nullptr);
  std::printf("[season] champion: %s\n", qPrintable(champion->GetFullName()));

  // The draft day: the run to the draft stops on it with the draft screen.
  clock.restart();
  before = stops;
  CDraft* draft = GetDraftByIndex(league->draftIndex);
  ASSERT_NE(draft, nullptr);
  PlayUntil([&] { return draftDays > 0 || draft->isConcluded; }, kEventDraft, 60, "the draft day");
  if (HasFatalFailure()) return;
  ASSERT_EQ(draftDays, 1) << "the draft was made without the manager";
  EXPECT_EQ(Today(), draft->date);
  visits->Shown("draft day", QStringLiteral("the run to the draft"));
  MakeTheDraft();
  PrintStage("draft", clock, stops - before);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(ownPicks.isEmpty());
  std::printf("[season] the manager drafted %d players of %d picks\n", int(ownPicks.size()),
              draft->rounds * draft->picksPerRound);

  // The season turn: on to the next season's first day.
  clock.restart();
  before = stops;
  const QDate turn = GetLeagueByIndex(0)->seasonDate;
  aim = turn.addDays(1);
  PlayUntil([&] { return Today() >= aim; }, kSpecificDate, 30, "the season turn");
  PrintStage("season turn", clock, stops - before);
  if (HasFatalFailure()) return;
  EXPECT_EQ(g_CSim->Season, season + 1);
  EXPECT_EQ(Today(), aim);
  EXPECT_EQ(league->seasonPhase, kPhaseOffseason);
  std::printf("[season] the season turned on %s: season %d from %s\n", qPrintable(turn.toString(Qt::ISODate)),
              g_CSim->Season, qPrintable(Today().toString(Qt::ISODate)));
  // The second season's first days: the screens once more and their pages, the history now
  // holding a season.
  visits->sortTables = true;
  visits->VisitMenus("second season", true);
  visits->sortTables = false;
  visits->VisitTopBar("second season");
  // The buttons of the manager's, the club's and the league's home pages.
  visits->VisitButtons("second season", QStringLiteral("home"), [this] { shell.bar->homeButton->click(); });
  visits->VisitButtons("second season", QStringLiteral("team home"),
                       [this] { shell.bar->openTeamHomeScreenSlot(false); });
  visits->VisitButtons("second season", QStringLiteral("league home"),
                       [this] { shell.bar->openLeagueHomeScreenSlot(false); });
  // In commissioner mode the team and league editors open from the same menu.
  manager->commissioner = true;
  visits->VisitMenus("commissioner", true, {QStringLiteral("Edit")});
  manager->commissioner = false;
  // A leader's name on the club's all-time leaderboards, and the club's coach on its staff page.
  visits->VisitLink(
      "second season", QStringLiteral("team leaderboards"),
      [this] { shell.bar->openTeamHistoryLeaderboardsScreenSlot(false); }, QStringLiteral("player"));
  visits->VisitLink(
      "second season", QStringLiteral("team staff"), [this] { shell.bar->openTeamStaffScreenSlot(false); },
      QStringLiteral("personal#"));

  // What the screens showed nothing of on the day after the turn, the world has none of.
  JudgeEmptyScreens("second season");

  // The manager and his club came through the turn.
  ASSERT_EQ(GetPersonalByIndex(g_CurrentManager), manager);
  EXPECT_TRUE(manager->humanManager);
  EXPECT_EQ(manager->team, clubId);
  ASSERT_NE(Club(), nullptr);
  EXPECT_TRUE(Club()->humanControlled);
  EXPECT_EQ(Club()->GetGmIndex(), manager->id);
  EXPECT_TRUE(g_HumanManagerList.contains(manager));
  for (qint32 id : ownPicks) {
    const CPlayer* pick = GetPlayerByIndex(id);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->GetRightsTeam(league->id), clubId) << qPrintable(pick->GetFullName());
  }
  EXPECT_TRUE(shell.bar->calendarTeam->text().contains(clubName, Qt::CaseInsensitive))
      << qPrintable(shell.bar->calendarTeam->text());

  // The runs of more than a day showed their progress: the simulation screen, in the
  // off-season the transfer centre.
  constexpr ScreenId kSimScreen = ScreenId::kSim;
  constexpr ScreenId kTransferCentre = ScreenId::kTransferCenter;
  for (auto it = daysByScreen.cbegin(); it != daysByScreen.cend(); ++it)
    EXPECT_TRUE(it.key() == kSimScreen || it.key() == kTransferCentre) << it.value() << " days on screen " << it.key();
  EXPECT_GT(daysByScreen.value(kSimScreen), 150);
  EXPECT_GT(daysByScreen.value(kTransferCentre), 0);

  // No screen or dialog the menus opened was a placeholder or empty; the screens they do not
  // reach are named.
  EXPECT_TRUE(visits->Faults().isEmpty()) << qPrintable(visits->Faults().join(QLatin1Char('\n')));
  int sorted = 0;
  for (const CareerVisit& visit : visits->Visits()) sorted += visit.sorted;
  std::printf("[career] %d tables sorted by a header click, each keeping its rows\n", sorted);
  std::printf("[career] %d visits; not reached from the menus: %s\n", int(visits->Visits().size()),
              qPrintable(visits->Unreached().join(QStringLiteral(", "))));

  QStringList counted;
  for (auto it = reasons.cbegin(); it != reasons.cend(); ++it)
    counted << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
  std::printf("[season] stops: %s\n[season] mail answered: %s\n", qPrintable(counted.join(QStringLiteral("; "))),
              qPrintable(mail.join(QStringLiteral(", "))));
}

}  // namespace
