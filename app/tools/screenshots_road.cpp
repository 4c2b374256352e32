// The main road in pictures: the walk a new user takes through the window, driven by its widgets
// and the screen manager's slots, one picture per step.
#include "app/tools/screenshots_road.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <cstdio>
#include <functional>

#include "sim/calendar/dayadvance.h"
#include "sim/sim.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamelayout.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/league/leaguerosterscreen.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/screens/simulation/entergamenamedialog.h"
#include "ui/screens/simulation/loadgamedialog.h"
#include "ui/screens/start/addmanagerdialog.h"
#include "ui/screens/start/selectleaguesdialog.h"
#include "ui/screens/start/startscreen.h"
#include "ui/screens/transactions/contractofferscreen.h"
#include "ui/screens/transactions/tradeofferscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/progressdialog.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/gamemenu.h"
#include "ui/upperarea/simmenu.h"
#include "ui/upperarea/teamleaguemenu.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Three passes give events that post further events a chance to run out. processEvents leaves
// deferred deletions alone, so widgets handed to deleteLater go only with the explicit call, and
// the last pass handles what their deletion posted.
void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Runs the event loop until `done` holds or `ms` have passed; whether it holds.
bool RunUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  // The loop ends for two reasons, so the condition is asked once more to tell which. `done`
  // therefore runs at least twice, and must be a plain question without side effects.
  return done();
}

// The last entry of the open dialogs counts as the top one. Null means that no dialog is open or
// that the top one is of another type, so one null check at the caller covers both.
template <typename T>
T* TopDialog(const BaseScreen& manager) {
  const QList<QWidget*> open = manager.OpenDialogs();
  return open.isEmpty() ? nullptr : qobject_cast<T*>(open.last());
}

// Compares the whole entry text and looks at this menu's own entries, not into sub-menus. The
// first match wins, and a null menu gives null.
QAction* ActionNamed(const QMenu* menu, const QString& text) {
  if (!menu) return nullptr;
  for (QAction* action : menu->actions())
    if (action->text() == text) return action;
  return nullptr;
}

// The first link target in a label's rich text; empty without one.
QString FirstLink(const QLabel* label) {
  if (!label) return QString();
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("href=(\"([^\"]+)\"|([^\\s>\"]+))")).match(label->text());
  // Group 2 holds a quoted target and group 3 an unquoted one: href="game_result_7" fills group 2,
  // href=game_result_7 fills group 3, and both give game_result_7.
  return !m.hasMatch() ? QString() : m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
}

// One walk through the window. Walk() runs the stages in a fixed order, and they share the window,
// the screen manager and the program's globals, so each starts from the state the one before left.
// A step that fails is printed and counted, and the walk goes on where it can. The window and the
// manager are held by reference and must outlive the object.
class RoadWalk {
 public:
  RoadWalk(QWidget& window, BaseScreen& manager, const QString& folder)
      : m_window(window), m_manager(manager), m_folder(folder) {}

  int Walk();

 private:
  // Writes the window as the picture of `step`; `settle` runs the pending events first. Each step
  // keeps its number whether or not the stops before it showed; a step shown again (a second stop)
  // gets "-2", "-3" after its name.
  void Shoot(const QString& step, bool settle = true) {
    // Pictures taken from inside a running load, simulation or save pass false, because handling
    // pending events there could start other work in the middle of it.
    if (settle) Settle();
    // The place in this table is the number in the file name, so an entry added in the middle
    // renumbers the ones after it. Names put together from a prefix, such as "week" and "-stop",
    // must be listed in full.
    static const char* const kSteps[] = {"start",
                                         "quickstart-name",
                                         "quickstart-progress",
                                         "leagues",
                                         "manager",
                                         "home",
                                         "roster-general",
                                         "roster-ratings",
                                         "roster-statistics",
                                         "lineup",
                                         "tactics",
                                         "free-agents",
                                         "contract-offer",
                                         "contract-submitted",
                                         "trade-offer",
                                         "trade-offered",
                                         "day-stop",
                                         "day",
                                         "week-stop",
                                         "week-running",
                                         "week-done",
                                         "game-day-stop",
                                         "game-day-menu",
                                         "game-preview",
                                         "game-early",
                                         "game-end",
                                         "game-after",
                                         "boxscore",
                                         "week-in-season-stop",
                                         "week-in-season-running",
                                         "week-in-season-done",
                                         "save-progress",
                                         "start-after-close",
                                         "load",
                                         "load-notice",
                                         "home-after-load"};
    // A step that is not in the table keeps 99 and so sorts after the numbered pictures.
    int number = 99;
    for (int i = 0; i < int(sizeof(kSteps) / sizeof(kSteps[0])); ++i)
      if (step == QLatin1String(kSteps[i])) number = i + 1;
    // A step not seen before starts at 0 in the map, so its first picture counts 1 and gets no
    // suffix. The second "day-stop" in a window of 1024 x 768 is written as
    // "road-17-day-stop-2-1024x768.png".
    const int shown = ++m_shown[step];
    const QString name = QStringLiteral("road-%1-%2%3-%4x%5.png")
                             .arg(number, 2, 10, QLatin1Char('0'))
                             .arg(step)
                             .arg(shown > 1 ? QStringLiteral("-%1").arg(shown) : QString())
                             .arg(m_window.width())
                             .arg(m_window.height());
    if (!m_window.grab().save(QDir(m_folder).filePath(name))) Fail(step, "the picture could not be written");
  }
  // Only prints and counts: a caller that cannot go on has to return by itself. The step named
  // here is free text and need not be in the picture table, as with "trade" or "save".
  void Fail(const QString& step, const char* why) {
    ++m_failures;
    fprintf(stderr, "road: %s: %s\n", qPrintable(step), why);
  }
  UpperArea* Bar() const { return m_manager.upperArea; }
  // Looked up afresh through the current manager on each call, and null without one. QuickStart
  // succeeds only once this gives a club, and the later stages use the result on the strength of
  // that.
  CTeam* OwnClub() const {
    const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
    return manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
  }
  // The top bar's TEAM + LEAGUE popup, opened by its button when another one shows.
  TeamLeagueMenu* TeamMenu() {
    // The cast gives null both for no popup and for a popup of another kind, and either way the
    // button is clicked. The result can still be null afterwards, so callers check it.
    auto* menu = qobject_cast<TeamLeagueMenu*>(Bar()->openPopup.data());
    if (!menu) {
      Bar()->leagueButton->click();
      Settle();
      menu = qobject_cast<TeamLeagueMenu*>(Bar()->openPopup.data());
    }
    return menu;
  }
  // Clicks the team menu's button of that object name; false without one.
  bool ClickBarButton(const QString& name) {
    TeamLeagueMenu* menu = TeamMenu();
    QPushButton* button = menu ? menu->findChild<QPushButton*>(name) : nullptr;
    // A disabled button counts as missing, because click() does nothing on it and the next picture
    // would show the old screen under the new step's name.
    if (!button || !button->isEnabled()) return false;
    button->click();
    Settle();
    return true;
  }
  // Triggers the action menu's entry of that text, when it is enabled.
  bool TriggerAction(const QString& text) {
    QAction* action = Bar() ? ActionNamed(Bar()->actionMenu, text) : nullptr;
    // False stands for a missing and for a disabled entry alike. The caller decides what it means:
    // "Offer Trade" makes it a failure, while "Submit Offer" just goes without its picture.
    if (!action || !action->isEnabled()) return false;
    action->trigger();
    Settle();
    return true;
  }

  // Answers the dialogs open on the way, each pictured as `step` (only the first with `firstOnly`).
  void AnswerDialogs(const QString& step, bool firstOnly = false) {
    // Closing one dialog can bring up the next, so the list is asked for again in each round until
    // it is empty. The dialogs are closed through the manager, without pressing a button of
    // theirs.
    for (bool first = true; !m_manager.OpenDialogs().isEmpty(); first = false) {
      if (first || !firstOnly) Shoot(step);
      m_manager.closeDialog();
      Settle();
    }
  }

  bool QuickStart();
  void TeamScreens();
  void Offers();
  void Week();
  void AdvanceWeek(const QString& step);
  void LiveGame();
  void SaveCloseLoad();

  QWidget& m_window;
  BaseScreen& m_manager;
  QString m_folder;
  QMap<QString, int> m_shown;  // pictures written by step
  int m_failures = 0;
};

// Leads from the start page through the name, the leagues and the manager set-up to the home
// screen. False ends the whole walk, since the later stages need a loaded world and a club. A
// missing progress picture is counted but does not end it.
bool RoadWalk::QuickStart() {
  Shoot(QStringLiteral("start"));
  if (!m_manager.startScreen) {
    Fail(QStringLiteral("start"), "no start page");
    return false;
  }
  m_manager.startScreen->modernButton->click();
  Settle();
  auto* name = TopDialog<EnterGameNameDialog>(m_manager);
  if (!name) {
    Fail(QStringLiteral("name"), "the quick start asks for no name");
    return false;
  }
  name->nameEdit->setText(QStringLiteral("My Season"));
  Shoot(QStringLiteral("quickstart-name"));

  // One picture of the progress halfway through the load.
  bool shot = false;
  // The handler holds a reference to the local `shot`, so the connection must be cut before this
  // method returns.
  const QMetaObject::Connection progress =
      QObject::connect(m_manager.startScreen, &StartScreen::UpdateProgressBar, [this, &shot](int step, const QString&) {
        // The first report of 30 or more with the progress dialog up takes the picture: reports of
        // 10, 28, 35 and 50 give one, at 35. Without the dialog `shot` stays false, and a later
        // report can still take it.
        if (shot || step < 30 || !m_manager.progressDialog) return;
        shot = true;
        Shoot(QStringLiteral("quickstart-progress"), false);
      });
  // Only progress reported before click() returns is seen, as the connection is cut right after
  // it.
  name->okButton->click();
  QObject::disconnect(progress);
  Settle();
  if (!shot) Fail(QStringLiteral("quickstart-progress"), "no progress was shown");

  auto* leagues = TopDialog<SelectLeaguesDialog>(m_manager);
  if (!g_Database || !leagues) {
    Fail(QStringLiteral("leagues"), "the quick start did not reach the playable leagues");
    return false;
  }
  Shoot(QStringLiteral("leagues"));
  leagues->okButton->click();
  Settle();

  auto* managers = TopDialog<AddManagerDialog>(m_manager);
  if (!managers) {
    Fail(QStringLiteral("manager"), "the leagues did not lead to the manager set-up");
    return false;
  }
  managers->firstNameEdit->setText(QStringLiteral("Maria"));
  managers->lastNameEdit->setText(QStringLiteral("Lindqvist"));
  // The first club of the top league, as its sub-menu lists them.
  const CLeague* top = GetLeagueByIndex(0);
  QAction* club = nullptr;
  // The clubs hang in sub-menus under entries with the league's name. An entry with an empty
  // sub-menu is passed over, so first() has something to return, and without a league at index 0
  // nothing matches and the check below reports it.
  for (QAction* entry : managers->teamMenu->actions())
    if (entry->menu() && top && entry->text() == top->name && !entry->menu()->actions().isEmpty())
      club = entry->menu()->actions().first();
  if (!club) {
    Fail(QStringLiteral("manager"), "no club of the top league is offered");
    return false;
  }
  club->trigger();
  Shoot(QStringLiteral("manager"));
  managers->okButton->click();
  Settle();
  // Both are asked for because the home screen alone does not prove that the manager was given a
  // club.
  if (m_manager.CurrentScreenId() != ScreenId::kHome || !OwnClub()) {
    Fail(QStringLiteral("home"), "the manager set-up did not end at home with a club");
    return false;
  }
  Shoot(QStringLiteral("home"));
  return true;
}

void RoadWalk::TeamScreens() {
  CTeam* club = OwnClub();
  // Set before the team menu's buttons are clicked, so that the selection already names the
  // manager's own club when the screens open.
  g_SelectedTeam = club->id;
  if (!ClickBarButton(QStringLiteral("roster_button"))) Fail(QStringLiteral("roster"), "no roster button");
  auto* roster = qobject_cast<RosterScreen*>(m_manager.currentScreen.data());
  if (!roster) {
    Fail(QStringLiteral("roster"), "the roster does not open");
  } else {
    Shoot(QStringLiteral("roster-general"));
    const struct {
      int content;
      const char* step;
    } views[] = {{RosterScreen::kSkaterRatings, "roster-ratings"}, {RosterScreen::kStatsSummary, "roster-statistics"}};
    for (const auto& view : views) {
      // The position in the box is looked up from the content number. A negative one means that
      // the view is not offered, and it must not reach setCurrentIndex, which would leave the box
      // without a selection.
      const int index = RosterScreen::IndexOfContent(view.content, false);
      if (index < 0) {
        Fail(QLatin1String(view.step), "the roster does not offer the view");
        continue;
      }
      // As a pick in the list does: the box shows it and reports it.
      roster->contentBox->setCurrentIndex(index);
      // Qt sends activated for a user's choice and not for setCurrentIndex, so without this line
      // the box would change while the slots waiting for activated heard nothing.
      emit roster->contentBox->activated(index);
      Shoot(QLatin1String(view.step));
    }
  }
  if (!ClickBarButton(QStringLiteral("lines_button"))) Fail(QStringLiteral("lineup"), "no lines button");
  // Taken even when the button failed, so the picture shows where the walk stood.
  Shoot(QStringLiteral("lineup"));
  if (!ClickBarButton(QStringLiteral("tactic_button"))) Fail(QStringLiteral("tactics"), "no tactics button");
  Shoot(QStringLiteral("tactics"));
}

void RoadWalk::Offers() {
  // A free agent of the league list, grown up, opened as a click on his row opens him; then the
  // offer.
  Bar()->openLeagueRosterScreenSlot(false, kListFreeAgents);
  Settle();
  auto* agents = qobject_cast<LeagueRosterScreen*>(m_manager.currentScreen.data());
  QTreeWidgetItem* agent = nullptr;
  // The wrong screen or a missing table ends the loop at once and leaves `agent` null, so the
  // check below covers that case as well as a list without a match. The first fitting row wins:
  // ages of 19, 21 and 24 pick the third row.
  for (int i = 0; agents && agents->table && !agent && i < agents->table->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = agents->table->topLevelItem(i);
    const CPlayer* player = GetPlayerByIndex(row->text(agents->idColumn).toInt());
    if (player && player->GetAge() >= 22) agent = row;
  }
  if (!agent) {
    Fail(QStringLiteral("contract"), "the free agents list has no grown-up player");
  } else {
    Shoot(QStringLiteral("free-agents"));
    // The last use of `agents` and `agent`. The list screen that owns them may be gone once Settle
    // has run the deferred deletions.
    agents->OpenPlayerSlot(agent, 0);
    Settle();
    Bar()->openContractOfferScreenSlot(false);
    Settle();
    if (!qobject_cast<ContractOfferScreen*>(m_manager.currentScreen.data())) {
      Fail(QStringLiteral("contract"), "the contract offer does not open");
    } else {
      // A failure here is counted, and the picture and the submission are still tried.
      if (!TriggerAction(QStringLiteral("Ask For Response"))) Fail(QStringLiteral("contract"), "no response asked");
      Shoot(QStringLiteral("contract-offer"));
      if (TriggerAction(QStringLiteral("Submit Offer"))) Shoot(QStringLiteral("contract-submitted"));
      m_manager.closeDialog();
    }
  }

  // A trade: his first player for the partner's first.
  Bar()->homeButton->click();
  Settle();
  // Without the menu nothing is clicked, and the cast below then reports that the trade offer is
  // not open.
  if (TeamLeagueMenu* menu = TeamMenu()) {
    menu->tradeOfferButton->click();
    Settle();
  }
  auto* trade = qobject_cast<TradeOfferScreen*>(m_manager.currentScreen.data());
  if (!trade) {
    Fail(QStringLiteral("trade"), "the trade offer does not open");
    return;
  }
  // Shows the list at that position of the box, opens its first row and adds the player to the
  // offer. An empty list adds nothing and is not reported here. As in the roster, activated is
  // emitted by hand.
  auto addFirstPlayer = [trade](int content) {
    trade->contentCombo->setCurrentIndex(content);
    emit trade->contentCombo->activated(content);
    if (QTreeWidgetItem* row = trade->playerTable->topLevelItem(0)) {
      trade->OpenPlayerSlot(row, 1);
      trade->AddPlayerSlot();
    }
  };
  addFirstPlayer(TradeOfferScreen::kPlayers);
  // The partner's players come after the own club's entries.
  for (int i = 1; i < trade->contentCombo->count(); ++i)
    if (trade->contentCombo->itemText(i).endsWith(QLatin1String(" Players"))) {
      // The ending looked for has a space before "Players", so a bare "Players" does not match.
      // The search stops at the first hit, so one partner player at most is added.
      addFirstPlayer(i);
      break;
    }
  Shoot(QStringLiteral("trade-offer"));
  if (TriggerAction(QStringLiteral("Offer Trade")))
    Shoot(QStringLiteral("trade-offered"));
  else
    Fail(QStringLiteral("trade"), "the offer cannot be made");
  // Closes the dialog the offer may have left open, whether or not it could be made, so that it
  // does not lie over the next stage.
  m_manager.closeDialog();
}

// Moves the calendar by one day and then by a week. On a day with an unplayed game of the club the
// single day is left out, without a picture and without a failure.
void RoadWalk::Week() {
  UpperArea* bar = Bar();
  // A day: FINISH TODAY on a day without a game of the club.
  const QDate today = g_CSim->Date;
  if (!OwnClub()->HasUnplayedGameToday()) {
    bar->finishTodayButton->click();
    Settle();
    AnswerDialogs(QStringLiteral("day-stop"));
    // `today` is a copy taken before the click, so the comparison shows whether the day really
    // ended. A dialog that was closed on the way may have kept it from moving.
    if (g_CSim->Date == today) Fail(QStringLiteral("day"), "the day does not move");
    Shoot(QStringLiteral("day"));
  }
  AdvanceWeek(QStringLiteral("week"));
}

// Used once before the live game and once after it. `step` is the prefix of the picture names:
// "week" gives "week-stop", "week-running" and "week-done".
void RoadWalk::AdvanceWeek(const QString& step) {
  UpperArea* bar = Bar();
  bar->playButton->click();
  auto* menu = qobject_cast<SimMenu*>(bar->openPopup.data());
  if (!menu) {
    Fail(step, "the play menu does not open");
    return;
  }
  // The screen of the run (the simulation screen, the transfer centre in the off-season) as it
  // stands when the first day's date moves.
  bool shot = false;
  // The observer refers to locals of this method, so it has to be taken off again before the
  // method returns. The early return above comes before it is set, and the `break` below still
  // leads to the reset.
  SetDayStepObserver([&](DayStep day, const QDate&) {
    // Only the first moved date passes, so a run of seven days gives one picture.
    if (day != DayStep::DateMoved || shot) return;
    shot = true;
    Shoot(step + QStringLiteral("-running"), false);
  });
  // A stop before the first day (mail to read) is answered and the week asked for again.
  for (int tries = 0; tries < 4 && !shot; ++tries) {
    if (tries > 0) {
      bar->playButton->click();
      menu = qobject_cast<SimMenu*>(bar->openPopup.data());
      if (!menu) break;
    }
    // The observer sets `shot` once a day's date has moved, and that ends the loop. A try held up
    // by a dialog leaves it false, and the next one opens the play menu again, four tries at most.
    menu->nextWeekButton->click();
    Settle();
    AnswerDialogs(step + QStringLiteral("-stop"), true);
  }
  SetDayStepObserver(nullptr);
  if (!shot) Fail(step, "no day was simulated");
  Shoot(step + QStringLiteral("-done"));
}

// Brings the club to its next game, plays it live to the end and opens its box score from the top
// bar. Without a preview or a game screen it returns early, and Walk goes on with the next stage.
void RoadWalk::LiveGame() {
  UpperArea* bar = Bar();
  CTeam* club = OwnClub();
  // On to the club's next game day, then the play menu's game of today starts it live; each
  // stop on the way is answered.
  for (int tries = 0; tries < 8 && m_manager.CurrentScreenId() != ScreenId::kGamePreview; ++tries) {
    bar->playButton->click();
    auto* menu = qobject_cast<SimMenu*>(bar->openPopup.data());
    if (!menu) break;
    // A round either moves on to the next game day or, on that day, starts the game. From a day
    // without a game, an undisturbed way takes two rounds; stops use up more of the eight.
    if (club->HasUnplayedGameToday()) {
      if (tries > 0 || !menu->playGameButton->isVisible()) Shoot(QStringLiteral("game-day-menu"));
      menu->playGameButton->click();
    } else {
      menu->nextGameButton->click();
    }
    Settle();
    AnswerDialogs(QStringLiteral("game-day-stop"));
  }
  if (m_manager.CurrentScreenId() != ScreenId::kGamePreview) {
    Fail(QStringLiteral("game"), "the club's next game does not start");
    return;
  }
  Shoot(QStringLiteral("game-preview"));
  // A missing button is not reported here: the game screen then does not open, and the check below
  // reports that.
  if (auto* next = m_manager.currentScreen->findChild<QPushButton*>(QStringLiteral("action_button"))) next->click();
  Settle();
  GameScreen* screen = m_manager.gameScreen;
  if (!screen) {
    Fail(QStringLiteral("game"), "the live game does not open");
    return;
  }
  // Neither `panels` nor `screen` is used after the click on the end-game button, which may close
  // the game screen they belong to.
  const GamePanelSet& panels = screen->Panels();
  // The fastest speed, played for a while.
  for (ComboBox* speed : {panels.menu->PbpSpeedBox(), panels.menu->ClockSpeedBox()}) {
    // The last entry is taken as the fastest, so a box of five entries is set to index 4.
    speed->setCurrentIndex(speed->count() - 1);
    emit speed->activated(speed->count() - 1);
  }
  panels.menu->PlayButton()->click();
  // Waits 20 seconds at most for more than three line records and a clock below 1100. The result
  // is not looked at, because the picture is taken either way.
  RunUntil([&] { return screen->LineRecords().size() > 3 && g_CSim->Clock < 1100; }, 20000);
  Shoot(QStringLiteral("game-early"));
  // To its end: the periods one after the other, at most a few dozen of them.
  for (int tries = 0; tries < 12 && !panels.menu->EndGameButton()->isVisibleTo(panels.menu); ++tries) {
    // A game that stands still is set going again, so a stop between periods does not hold up the
    // loop.
    if (!screen->IsRunning()) panels.menu->PlayButton()->click();
    // The wait ends when the end-game button shows, when the game stops or after 20 seconds.
    // isVisibleTo asks whether the button would show along with its menu, so a hidden parent
    // further up does not matter.
    RunUntil([&] { return panels.menu->EndGameButton()->isVisibleTo(panels.menu) || !screen->IsRunning(); }, 20000);
    if (screen->IsRunning()) panels.menu->SimPeriodEndButton()->click();
    Settle();
  }
  if (!panels.menu->EndGameButton()->isVisibleTo(panels.menu)) {
    // The game is cut short so that the remaining steps can still be tried, while the failure
    // stays counted.
    screen->simToEnd();
    Fail(QStringLiteral("game"), "the game did not reach its end at the fastest speed");
  }
  Shoot(QStringLiteral("game-end"));
  panels.menu->EndGameButton()->click();
  Settle();
  AnswerDialogs(QStringLiteral("game-after"));

  // The box score through yesterday's or today's game in the top bar.
  QString link;
  // Keeps the first link that starts with "game_result" and passes over labels with other links or
  // none. Labels linking to "team_4", "game_result_7" and "game_result_9" give "game_result_7".
  for (QLabel* label : bar->gameLabels)
    if (link.isEmpty() && FirstLink(label).startsWith(QLatin1String("game_result"))) link = FirstLink(label);
  if (link.isEmpty()) {
    Fail(QStringLiteral("boxscore"), "the top bar links no game");
    return;
  }
  for (QLabel* label : bar->gameLabels)
    if (FirstLink(label) == link) {
      // Sent from the label that carries the link, as a click on it would be. The loop ends right
      // after, because opening the game may change the labels it runs over.
      emit label->linkActivated(link);
      break;
    }
  Settle();
  if (m_manager.CurrentScreenId() != ScreenId::kBoxscore)
    Fail(QStringLiteral("boxscore"), "the game's link opens no box score");
  Shoot(QStringLiteral("boxscore"));
}

// Saves the game, goes back to the start page and loads a save from there. The order matters: the
// save gives the load dialog a game to list, and an empty list is a failure.
void RoadWalk::SaveCloseLoad() {
  UpperArea* bar = Bar();
  bar->gameButton->click();
  auto* menu = qobject_cast<GameMenu*>(bar->openPopup.data());
  if (!menu || !g_Database) {
    Fail(QStringLiteral("save"), "the game menu does not open");
    return;
  }
  // The bar as it stands at the report after the sixth step (the shell shows a step as it is
  // reported, after this receiver).
  bool shot = false;
  bool halfway = false;
  const QMetaObject::Connection progress =
      QObject::connect(g_Database, &DATABASE::UpdateProgressBar, [this, &shot, &halfway](int step, const QString&) {
        if (shot || !m_manager.progressDialog) return;
        // With reports of 5, 6 and 7, the first leaves `halfway` false, the second sets it at the
        // end of the handler, and the third finds it set and takes the picture.
        if (halfway) {
          shot = true;
          Shoot(QStringLiteral("save-progress"), false);
        }
        halfway = step >= 6;
      });
  menu->saveButton->click();
  // Cut here because the handler refers to `shot` and `halfway`, which end with this method.
  QObject::disconnect(progress);
  Settle();
  if (!shot) Fail(QStringLiteral("save"), "no progress was shown");

  // The menu is opened and looked up again, as the popup used for saving may be gone by now.
  bar->gameButton->click();
  menu = qobject_cast<GameMenu*>(bar->openPopup.data());
  if (!menu) {
    Fail(QStringLiteral("close"), "the game menu does not open");
    return;
  }
  menu->startScreenButton->click();
  Settle();
  if (!m_manager.startScreen) {
    Fail(QStringLiteral("close"), "the start page does not show");
    return;
  }
  Shoot(QStringLiteral("start-after-close"));
  m_manager.startScreen->loadButton->click();
  Settle();
  auto* load = TopDialog<LoadGameDialog>(m_manager);
  if (!load || load->list->topLevelItemCount() == 0) {
    Fail(QStringLiteral("load"), "the load dialog lists no game");
    return;
  }
  // A click on the row: it becomes the current one and is chosen.
  load->list->setCurrentItem(load->list->topLevelItem(0));
  // The first row is taken whatever it holds; its name is not compared with the game just saved.
  load->SelectSave(load->list->topLevelItem(0), 0);
  Shoot(QStringLiteral("load"));
  load->okButton->click();
  Settle();
  AnswerDialogs(QStringLiteral("load-notice"));
  if (!g_Database || m_manager.CurrentScreenId() != ScreenId::kHome)
    Fail(QStringLiteral("load"), "the load did not end at home");
  Shoot(QStringLiteral("home-after-load"));
}

// Only a failed quick start ends the walk here. The other stages return nothing: they count their
// failures in m_failures, and the next one runs regardless.
int RoadWalk::Walk() {
  if (!QuickStart()) return m_failures;
  TeamScreens();
  Offers();
  // The offers can end on the contract or the trade screen, so the calendar part is given the home
  // screen to start from.
  m_manager.openHomeScreen(false);
  Week();
  LiveGame();
  // A prefix of its own gives these pictures their own numbers, where "week" would have made them
  // repeats with "-2" in the name.
  AdvanceWeek(QStringLiteral("week-in-season"));
  SaveCloseLoad();
  return m_failures;
}

}  // namespace

// The counts of failures and of repeated pictures live in the walk object and start from zero with
// each call, so a second walk into the same folder at the same window size writes over the
// pictures of the first.
int WalkMainRoad(QWidget& window, BaseScreen& manager, const QString& folder) {
  RoadWalk walk(window, manager, folder);
  return walk.Walk();
}
