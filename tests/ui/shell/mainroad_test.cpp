// The main road of a new user, through the widgets only: the start page, the quick start of the
// shipped world, his leagues, club and manager, the home screen, the roster in three views, a
// line change, a tactic, a contract offer and a trade offer, a day and a week, a live game to its
// end and its box score, a save, the program closed and the game loaded again, one more day.
// Each screen's opening is timed on the shipped world and printed as "[road] ... opens in N ms".
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <cstdio>
#include <memory>
#include <optional>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/file_bytes.h"
#include "support/live_game_drive.h"
#include "support/popup_answer.h"
#include "support/run_events.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/gameday/boxscorelabel.h"
#include "ui/screens/gameday/boxscorescreen.h"
#include "ui/screens/gameday/gamepreviewscreen.h"
#include "ui/screens/league/gamelabel.h"
#include "ui/screens/league/schedulescreen.h"
#include "ui/screens/manager/homescreen.h"
#include "ui/screens/roster/lineupscreen.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/screens/simulation/entergamenamedialog.h"
#include "ui/screens/simulation/helpdialog.h"
#include "ui/screens/simulation/loadgamedialog.h"
#include "ui/screens/start/addmanagerdialog.h"
#include "ui/screens/start/selectleaguesdialog.h"
#include "ui/screens/start/startscreen.h"
#include "ui/screens/tactics/tacticsscreen.h"
#include "ui/screens/transactions/contractofferscreen.h"
#include "ui/screens/transactions/tradeofferscreen.h"
#include "ui/screens/transactions/transfercenterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/programstart.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/upperarea/gamemenu.h"
#include "ui/upperarea/simmenu.h"
#include "ui/upperarea/teamleaguemenu.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "ui/widgets/panels/tacticsettingseditor.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/database/savedgames.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/lineunits.h"
#include "world/teams/tacticedit.h"
#include "world/teams/team.h"

namespace {

// What a label shows, its markup taken off.
QString Shown(const QLabel* label) {
  return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText().simplified() : QString();
}

// A left click in the middle of the header's section.
void ClickHeader(QHeaderView* header, int section) {
  const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &event);
  }
}

class MainRoad : public ::testing::Test {
 protected:
  MainRoad() : m_savedCatalogue(g_SavedGames) {
    g_SavedGames = &m_catalogue;
    skin.emplace();
    ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  }
  ~MainRoad() override {
    shell.reset();
    m_folders.Close();
    ClearSavedGames(m_catalogue);
    g_SavedGames = m_savedCatalogue;
    g_ExitConfirmed = false;
    std::printf("[road] the whole road took %lld ms\n", static_cast<long long>(m_road.elapsed()));
  }

  // The program started: the saved games read as the start-up reads them, its window at
  // 1280 x 768 with the start page.
  void StartProgram() {
    ClearSavedGames(m_catalogue);
    ReadSavedGamesCatalogue(world.SavedGamesFolder());
    ScanSavedGames(world.SavedGamesFolder());
    shell = std::make_unique<ShellHarness>(1280, 768);
    shell->manager->show();
    Timed("the start page", [this] { shell->manager->openStartScreen(true); });
  }
  // The program closed as its window is: the shell gone, the game closed.
  void CloseProgram() {
    shell.reset();
    if (!g_Database) return;
    g_Database->CloseGame(false);
    delete g_Database;
    g_Database = nullptr;
  }

  // Lets the posted events run (a screen shows and paints) and the closed screens go.
  static void Settle() {
    QCoreApplication::processEvents();
    RunDeferredDeletes();
    QCoreApplication::processEvents();
  }
  // Runs `open`, lets the screen show, and prints how long that took.
  template <class Open>
  qint64 Timed(const char* what, Open open) {
    QElapsedTimer clock;
    clock.start();
    open();
    Settle();
    const qint64 ms = clock.elapsed();
    std::printf("[road] %s opens in %lld ms\n", what, static_cast<long long>(ms));
    std::fflush(stdout);
    return ms;
  }

  template <class D>
  D* TopDialog() const {
    const QList<QWidget*> open = shell->manager->OpenDialogs();
    return open.isEmpty() ? nullptr : qobject_cast<D*>(open.last());
  }
  QString OpenDialogTitles() const {
    QStringList titles;
    for (QWidget* dialog : shell->manager->OpenDialogs()) {
      auto* header = dialog->findChild<QLabel*>(QStringLiteral("dialog_header"));
      auto* text = dialog->findChild<QLabel*>(QStringLiteral("dialog_text"));
      titles << QStringLiteral("%1 (%2: %3)")
                    .arg(QLatin1String(dialog->metaObject()->className()), header ? header->text() : QString(),
                         text ? text->text() : QString());
    }
    return titles.join(QStringLiteral("; "));
  }
  template <class S>
  S* Current() const {
    return qobject_cast<S*>(shell->manager->currentScreen.data());
  }
  // The popup of the top bar that a menu button opened.
  template <class P>
  P* Popup() const {
    return qobject_cast<P*>(shell->bar->openPopup.data());
  }
  // The TEAM + LEAGUE menu, opened by its button in the bar.
  TeamLeagueMenu* OpenTeamMenu() {
    shell->bar->leagueButton->click();
    return Popup<TeamLeagueMenu>();
  }
  // A button of that menu.
  QPushButton* TeamMenuButton(const char* name) {
    TeamLeagueMenu* menu = OpenTeamMenu();
    return menu ? menu->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
  }
  // Everything the bar's person, club and calendar lines show.
  QString BarText() const {
    const UpperArea* bar = shell->bar;
    return QStringList{Shown(bar->nameLine), Shown(bar->titleLabel), Shown(bar->calendarTeam), Shown(bar->calendarDate)}
        .join(QLatin1Char('|'));
  }
  // The entry of the bar's ACTION menu chosen; false when it is missing or off.
  bool RunAction(const QString& text) {
    for (QAction* action : shell->bar->actionMenu->actions())
      if (action->text() == text) {
        if (!action->isEnabled()) return false;
        action->trigger();
        Settle();
        return true;
      }
    return false;
  }
  SimMenu* OpenPlayMenu() {
    shell->bar->playButton->click();
    return Popup<SimMenu>();
  }
  // The stops of a run answered as a careful user does: each message read and closed with its OK.
  void AnswerStops() {
    for (int n = 0; n < 10 && !shell->manager->OpenDialogs().isEmpty(); ++n) {
      auto* dialog = qobject_cast<BaseDialog*>(shell->manager->OpenDialogs().last());
      ASSERT_TRUE(dialog && dialog->okButton) << qPrintable(OpenDialogTitles());
      std::printf("[road] stop on %s: %s\n", qPrintable(Today().toString(Qt::ISODate)), qPrintable(OpenDialogTitles()));
      dialog->okButton->click();
      Settle();
    }
  }
  CPersonal* Manager() const { return GetPersonalByIndex(g_CurrentManager); }
  CTeam* Club() const {
    const CPersonal* manager = Manager();
    return manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
  }
  static QDate Today() { return g_CSim->Date; }

  // The roster content combo set to `code` as the user picks it.
  static void PickContent(RosterScreen& roster, int code) {
    const int index = RosterScreen::IndexOfContent(code, false);
    ASSERT_GE(index, 0) << code;
    roster.contentBox->setCurrentIndex(index);
    emit roster.contentBox->activated(index);
  }

  std::unique_ptr<ShellHarness> shell;
  FixtureWorld world;
  ScopedSettings settings;
  std::optional<BuiltSkin> skin;

 private:
  ShippedGameFolders m_folders;
  QList<CSavedGameEntry*> m_catalogue;
  QList<CSavedGameEntry*>* m_savedCatalogue = nullptr;
  QElapsedTimer m_road = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
};

TEST_F(MainRoad, ANewUserPlaysThroughTheInterface) {
  ASSERT_TRUE(QDir(g_FolderList[VKR_CUST_DATA]).exists(QStringLiteral("quickstart_games/Majors.quick")))
      << "Majors.quick is not built";
  ASSERT_TRUE(skin->loaded);
  RandSeedValue(20260101);

  // The start page, and a quick start under a name of his own.
  StartProgram();
  ASSERT_TRUE(shell->manager->startScreen);
  shell->manager->startScreen->modernButton->click();
  auto* name = TopDialog<EnterGameNameDialog>();
  ASSERT_NE(name, nullptr) << qPrintable(OpenDialogTitles());
  name->nameEdit->setText(QStringLiteral("My Road"));
  Timed("the playable leagues", [&] { name->okButton->click(); });
  ASSERT_TRUE(g_Database);
  auto* leagues = TopDialog<SelectLeaguesDialog>();
  ASSERT_NE(leagues, nullptr) << qPrintable(OpenDialogTitles());
  EXPECT_FALSE(leagues->listedLeagues.isEmpty());

  // The leagues as offered; then the first club of the top league for the manager.
  Timed("the manager set-up", [&] { leagues->okButton->click(); });
  auto* setup = TopDialog<AddManagerDialog>();
  ASSERT_NE(setup, nullptr) << qPrintable(OpenDialogTitles());
  QAction* clubEntry = nullptr;
  double bestPrestige = -1;
  for (QAction* action : setup->teamMenu->actions())
    if (QMenu* sub = action->menu())
      for (QAction* entry : sub->actions()) {
        const CTeam* team = GetTeamByIndex(entry->data().toInt());
        const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
        if (league && league->prestige > bestPrestige) {
          bestPrestige = league->prestige;
          clubEntry = entry;
        }
      }
  ASSERT_NE(clubEntry, nullptr);
  const int clubId = clubEntry->data().toInt();
  clubEntry->trigger();
  setup->firstNameEdit->setText(QStringLiteral("Road"));
  setup->lastNameEdit->setText(QStringLiteral("Runner"));
  Timed("the home screen", [&] { setup->okButton->click(); });
  // The new game's first home screen brings the assistant's greeting; its cross closes it.
  auto* greeting = TopDialog<HelpDialog>();
  ASSERT_NE(greeting, nullptr) << qPrintable(OpenDialogTitles());
  EXPECT_EQ(greeting->page, -1);
  greeting->closeButton->click();
  RunDeferredDeletes();
  ASSERT_TRUE(shell->manager->OpenDialogs().isEmpty()) << qPrintable(OpenDialogTitles());
  ASSERT_NE(Club(), nullptr);
  EXPECT_EQ(Club()->id, clubId);
  const QString clubName = Club()->GetFullName();
  EXPECT_EQ(shell->CurrentId(), HomeScreen::kScreenId);
  EXPECT_TRUE(BarText().contains(clubName, Qt::CaseInsensitive)) << qPrintable(BarText());
  EXPECT_EQ(Manager()->GetFullName(), QStringLiteral("Road Runner"));

  // The roster in its general, ratings and statistics views.
  QPushButton* rosterButton = TeamMenuButton("roster_button");
  ASSERT_NE(rosterButton, nullptr);
  Timed("the roster", [&] { rosterButton->click(); });
  auto* roster = Current<RosterScreen>();
  ASSERT_NE(roster, nullptr);
  const int players = roster->table->topLevelItemCount();
  EXPECT_GE(players, 20);
  for (int code : {int(RosterScreen::kSkaterRatings), int(RosterScreen::kStatsSummary), int(RosterScreen::kInfo)}) {
    Timed(code == RosterScreen::kInfo            ? "the roster's general view"
          : code == RosterScreen::kSkaterRatings ? "the roster's ratings view"
                                                 : "the roster's statistics view",
          [&] { PickContent(*roster, code); });
    EXPECT_EQ(roster->contentCode, code);
    EXPECT_EQ(roster->table->topLevelItemCount(), players) << code;
  }

  // The lines: the left wing of the first line dragged onto the second line's left wing.
  QPushButton* linesButton = TeamMenuButton("lines_button");
  ASSERT_NE(linesButton, nullptr);
  Timed("the lineup editor", [&] { linesButton->click(); });
  auto* lineup = Current<LineupScreen>();
  ASSERT_NE(lineup, nullptr);
  CTeam* club = Club();
  const QList<LineupSlotLabel*>& forwards = lineup->UnitLabels(LineUnit::kForwardLines);
  ASSERT_GE(forwards.size(), 6);
  const int moved = forwards.at(0)->playerId;
  ASSERT_GE(moved, 0) << "the first line has no left wing";
  const int replaced = forwards.at(3)->playerId;
  ASSERT_NE(replaced, moved);
  {
    QMimeData drag;
    drag.setText(QStringLiteral("0/%1").arg(moved));
    ASSERT_TRUE(MarkLineupDrag(&drag));
    EXPECT_TRUE(forwards.at(3)->TakeLineupDrop(&drag, forwards.at(0)));
  }
  Settle();
  EXPECT_EQ(LineUnitSlots(*club, LineUnit::kForwardLines).at(3), moved);
  EXPECT_EQ(forwards.at(3)->text(), GetPlayerByIndex(moved)->GetShortName());
  // The two wings changed places.
  EXPECT_EQ(LineUnitSlots(*club, LineUnit::kForwardLines).at(0), replaced);
  EXPECT_EQ(forwards.at(0)->text(), GetPlayerByIndex(replaced)->GetShortName());

  // The tactics: the shot targeting changed.
  QPushButton* tacticsButton = TeamMenuButton("tactic_button");
  ASSERT_NE(tacticsButton, nullptr);
  Timed("the tactics", [&] { tacticsButton->click(); });
  auto* tactics = Current<TacticsScreen>();
  ASSERT_NE(tactics, nullptr);
  ComboBox* targeting = tactics->Editor()->TeamSelector(2);
  ASSERT_NE(targeting, nullptr);
  ASSERT_GE(targeting->count(), 2);
  const int newTargeting = (targeting->currentIndex() + 1) % targeting->count();
  targeting->setCurrentIndex(newTargeting);
  emit targeting->activated(newTargeting);
  EXPECT_EQ(club->tacticSettings[kSettingShotTargeting], newTargeting);

  // A contract offer to a free agent from the free agent centre: his demand met, his answer asked
  // for, the offer submitted.
  TeamLeagueMenu* teamMenu = OpenTeamMenu();
  ASSERT_NE(teamMenu, nullptr);
  // A button in the wide layout, an entry of the team's "more..." menu in the narrow one.
  ASSERT_TRUE(teamMenu->freeAgentButton || teamMenu->freeAgentEntry);
  Timed("the free agent centre", [&] {
    if (teamMenu->freeAgentButton)
      teamMenu->freeAgentButton->click();
    else
      teamMenu->freeAgentEntry->trigger();
  });
  auto* centre = Current<TransferCenterScreen>();
  ASSERT_NE(centre, nullptr);
  ASSERT_GT(centre->table->topLevelItemCount(), 0) << "no free agents";
  // A grown player, whose terms are talked over (a junior is signed at once): the list sorted by
  // age with a click on its header.
  for (int c = 0; c < centre->table->columnCount(); ++c)
    if (centre->table->headerItem()->text(c) == QLatin1String("AGE")) {
      ClickHeader(centre->table->header(), c);
      Timed("the free agents by age, oldest first", [&] { ClickHeader(centre->table->header(), c); });
      break;
    }
  QTreeWidgetItem* agentRow = nullptr;
  for (int i = 0; i < centre->table->topLevelItemCount() && !agentRow; ++i) {
    const CPlayer* candidate = GetPlayerByIndex(centre->table->topLevelItem(i)->text(centre->idColumn).toInt());
    if (candidate && candidate->GetAge() >= 22) agentRow = centre->table->topLevelItem(i);
  }
  ASSERT_NE(agentRow, nullptr);
  const int agent = agentRow->text(centre->idColumn).toInt();
  ASSERT_NE(GetPlayerByIndex(agent), nullptr);
  {
    auto answer = ChooseInNextPopupMenu(QStringLiteral("Offer Contract"));
    Timed("the contract offer", [&] { centre->OpenPlayerSlot(agentRow, 1); });
    EXPECT_TRUE(answer->chosen) << answer->shown;
  }
  QPointer<ContractOfferScreen> offerScreen = Current<ContractOfferScreen>();
  ASSERT_NE(offerScreen, nullptr) << shell->CurrentId();
  ASSERT_NE(offerScreen->Offer(), nullptr);
  EXPECT_TRUE(RunAction(QStringLiteral("Meet Demand")));
  EXPECT_TRUE(RunAction(QStringLiteral("Ask For Response")));
  const QString reply = Shown(offerScreen->findChild<QLabel*>(QStringLiteral("clip_content_background")));
  std::printf("[road] the free agent answers: %s\n", qPrintable(reply));
  EXPECT_FALSE(reply.isEmpty());
  EXPECT_TRUE(RunAction(QStringLiteral("Submit Offer")));
  EXPECT_EQ(shell->CurrentId(), TransferCenterScreen::kScreenId);  // back where the offer began
  EXPECT_TRUE(shell->manager->OpenDialogs().isEmpty()) << qPrintable(OpenDialogTitles());

  // A trade offer: an own player for one of the partner's.
  teamMenu = OpenTeamMenu();
  ASSERT_NE(teamMenu, nullptr);
  QPushButton* tradeButton = teamMenu->tradeOfferButton;
  ASSERT_NE(tradeButton, nullptr);
  ASSERT_TRUE(tradeButton->isEnabled());
  Timed("the trade offer", [&] { tradeButton->click(); });
  QPointer<TradeOfferScreen> trade = Current<TradeOfferScreen>();
  ASSERT_NE(trade, nullptr) << shell->CurrentId();
  CTradeOffer* offer = GetTradeOfferByIndex(g_SelectedTradeOffer);
  ASSERT_NE(offer, nullptr);
  const auto addFirstPlayer = [&](int position) {
    trade->contentCombo->setCurrentIndex(position);
    emit trade->contentCombo->activated(position);
    ASSERT_GT(trade->playerTable->topLevelItemCount(), 0) << position;
    trade->OpenPlayerSlot(trade->playerTable->topLevelItem(0), 1);
    ASSERT_NE(trade->itemMenu, nullptr);
    ASSERT_FALSE(trade->itemMenu->actions().isEmpty());
    trade->itemMenu->actions().first()->trigger();
    trade->itemMenu->close();
    Settle();
  };
  addFirstPlayer(0);
  int partnerFirst = -1;
  for (int i = 1; i < trade->contentCombo->count(); ++i) {
    trade->contentCombo->setCurrentIndex(i);
    emit trade->contentCombo->activated(i);
    if (trade->shownTeam == offer->teamTwo) {
      partnerFirst = i;
      break;
    }
  }
  ASSERT_GE(partnerFirst, 0);
  addFirstPlayer(partnerFirst);
  EXPECT_EQ(offer->playersOne.size(), 1);
  EXPECT_EQ(offer->playersTwo.size(), 1);
  const int tradeId = offer->id;
  // Sent: the partner answers within a few days.
  EXPECT_TRUE(RunAction(QStringLiteral("Offer Trade")));
  EXPECT_EQ(shell->CurrentId(), HomeScreen::kScreenId);
  ASSERT_NE(GetTradeOfferByIndex(tradeId), nullptr);
  EXPECT_EQ(GetTradeOfferByIndex(tradeId)->status, CTradeOffer::kSubmitted);

  // A day with FINISH TODAY, then a week through the PLAY menu on the simulation screen.
  const QDate start = Today();
  Timed("a day (FINISH TODAY)", [&] { shell->bar->finishTodayButton->click(); });
  EXPECT_EQ(Today(), start.addDays(1)) << qPrintable(OpenDialogTitles());
  EXPECT_TRUE(BarText().contains(Today().toString(QStringLiteral("MMM. d")), Qt::CaseInsensitive))
      << qPrintable(BarText());
  AnswerStops();

  // A week: PLAY, next week, until seven days have passed (next week runs to the next Monday),
  // each stop read and closed as a careful user does.
  // In the off-season the free agent centre is the live view of the run, else the simulation screen.
  int simScreenShown = 0;
  qint64 simScreenAfter = -1;
  QElapsedTimer runClock;
  const auto runShown = [&] {
    if (simScreenShown++ == 0) simScreenAfter = runClock.elapsed();
  };
  QObject::connect(shell->bar, &UpperArea::openSimScreen, runShown);
  QObject::connect(shell->bar, &UpperArea::openTransferCenterScreen, [runShown](bool, bool live) {
    if (live) runShown();
  });
  const QDate beforeWeek = Today();
  for (int press = 0; press < 8 && Today() < beforeWeek.addDays(7); ++press) {
    SimMenu* play = OpenPlayMenu();
    ASSERT_NE(play, nullptr);
    const QDate from = Today();
    simScreenShown = 0;
    runClock.start();
    play->nextWeekButton->click();
    Settle();
    std::printf("[road] next week from %s: to %s in %lld ms, the simulation screen after %lld ms\n",
                qPrintable(from.toString(Qt::ISODate)), qPrintable(Today().toString(Qt::ISODate)),
                static_cast<long long>(runClock.elapsed()), static_cast<long long>(simScreenAfter));
    if (Today() > from.addDays(1)) {
      EXPECT_GE(simScreenShown, 1);
    }
    AnswerStops();
  }
  EXPECT_GE(Today(), beforeWeek.addDays(7));
  EXPECT_TRUE(BarText().contains(Today().toString(QStringLiteral("MMM. d")), Qt::CaseInsensitive))
      << qPrintable(BarText());
  // The partner has answered the trade offer, and the free agent has signed: he is on the roster.
  ASSERT_NE(GetTradeOfferByIndex(tradeId), nullptr);
  EXPECT_NE(GetTradeOfferByIndex(tradeId)->status, CTradeOffer::kSubmitted);
  EXPECT_EQ(GetPlayerByIndex(agent)->franchiseTeamId, club->id);
  rosterButton = TeamMenuButton("roster_button");
  ASSERT_NE(rosterButton, nullptr);
  Timed("the roster with the signed player", [&] { rosterButton->click(); });
  roster = Current<RosterScreen>();
  ASSERT_NE(roster, nullptr);
  bool listed = false;
  for (int i = 0; i < roster->table->topLevelItemCount(); ++i)
    listed = listed || roster->table->topLevelItem(i)->text(roster->idColumn).toInt() == agent;
  EXPECT_TRUE(listed) << qPrintable(GetPlayerByIndex(agent)->GetFullName());

  // To the club's next game with PLAY, next game; then the PLAY menu starts it live.
  for (int press = 0; press < 5 && !club->GetTodaysGame(); ++press) {
    SimMenu* play = OpenPlayMenu();
    ASSERT_NE(play, nullptr);
    play->nextGameButton->click();
    Settle();
    AnswerStops();
  }
  CGame* game = club->GetTodaysGame();
  ASSERT_NE(game, nullptr) << qPrintable(Today().toString(Qt::ISODate));
  for (int press = 0; press < 3 && shell->CurrentId() != GamePreviewScreen::kScreenId; ++press) {
    SimMenu* play = OpenPlayMenu();
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->playGameButton->isEnabled());
    Timed("the game preview", [&] { play->playGameButton->click(); });
    if (shell->CurrentId() == GamePreviewScreen::kScreenId) break;
    std::printf("[road] PLAY GAME refused on screen %d: %s\n", static_cast<int>(shell->CurrentId()),
                qPrintable(OpenDialogTitles()));
    AnswerStops();
  }
  ASSERT_EQ(shell->CurrentId(), GamePreviewScreen::kScreenId) << qPrintable(OpenDialogTitles());
  auto* toGame = Current<GamePreviewScreen>()->findChild<QPushButton*>(QStringLiteral("action_button"));
  ASSERT_NE(toGame, nullptr);
  Timed("the live game", [&] { toGame->click(); });
  QPointer<GameScreen> live = shell->manager->gameScreen;
  ASSERT_TRUE(live);
  const GameMenuBox* controls = live->Panels().menu;
  for (ComboBox* speed : {controls->PbpSpeedBox(), controls->ClockSpeedBox()}) {
    const int fastest = speed->count() - 1;
    speed->setCurrentIndex(fastest);
    emit speed->activated(fastest);
  }
  QElapsedTimer gameClock;
  gameClock.start();
  ASSERT_TRUE(PlayGameScreenToTheEnd(*live));
  std::printf("[road] the live game played to its end in %lld ms\n", static_cast<long long>(gameClock.elapsed()));
  const auto scoreboard = [&](const char* name) {
    auto* label = live->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text().toInt() : -1;
  };
  EXPECT_EQ(scoreboard("Sccoreboard_score_home"), game->homeGoals);
  EXPECT_EQ(scoreboard("Sccoreboard_score_away"), game->awayGoals);
  const int homeGoals = game->homeGoals;
  const int awayGoals = game->awayGoals;
  Timed("home after the game", [&] { controls->EndGameButton()->click(); });
  EXPECT_TRUE(game->played);
  EXPECT_FALSE(shell->manager->gameScreen);
  EXPECT_EQ(shell->CurrentId(), HomeScreen::kScreenId);
  AnswerStops();

  // The box score from today's game in the bar.
  QLabel* todaysGame = shell->bar->gameLabels[0];
  const QRegularExpressionMatch link =
      QRegularExpression(QStringLiteral("href=\"?([^\" >]+)")).match(todaysGame->text());
  ASSERT_TRUE(link.hasMatch()) << qPrintable(todaysGame->text());
  Timed("the box score", [&] { emit todaysGame->linkActivated(link.captured(1)); });
  auto* box = Current<BoxscoreScreen>();
  ASSERT_NE(box, nullptr) << shell->CurrentId();
  ASSERT_TRUE(box->boxScore);
  const auto cell = [&](const char* name) {
    auto* label = box->boxScore->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text().toInt() : -1;
  };
  EXPECT_EQ(cell("scoring_home_T"), homeGoals);
  EXPECT_EQ(cell("scoring_away_T"), awayGoals);

  // The league's schedule shows the same result in the game's box of today.
  teamMenu = OpenTeamMenu();
  ASSERT_NE(teamMenu, nullptr);
  QPushButton* scheduleButton = nullptr;
  for (QPushButton* button : teamMenu->findChildren<QPushButton*>(QStringLiteral("upperAreaButton")))
    if (button->text() == QLatin1String("Schedule")) scheduleButton = button;
  ASSERT_NE(scheduleButton, nullptr);
  Timed("the league schedule", [&] { scheduleButton->click(); });
  ASSERT_EQ(shell->CurrentId(), ScheduleScreen::kScreenId);
  const GameLabel* scheduled = nullptr;
  for (const GameLabel* label : shell->manager->currentScreen->findChildren<GameLabel*>())
    if (label->gameIndex == game->id && label->tournamentIndex == -1) scheduled = label;
  ASSERT_NE(scheduled, nullptr);
  ASSERT_TRUE(scheduled->cells[0][GameLabel::kTotal] && scheduled->cells[1][GameLabel::kTotal]);
  EXPECT_EQ(scheduled->cells[0][GameLabel::kTotal]->text().toInt(), awayGoals);
  EXPECT_EQ(scheduled->cells[1][GameLabel::kTotal]->text().toInt(), homeGoals);
  const int gameId = game->id;

  // Save from the GAME menu; then Exit, which asks and saves once more before the program goes.
  const QString folder = g_Database->GameFolderPath();
  const QString gameName = g_Database->GetGameName();
  shell->bar->gameButton->click();
  auto* gameMenu = Popup<GameMenu>();
  ASSERT_NE(gameMenu, nullptr);
  QElapsedTimer saveClock;
  saveClock.start();
  gameMenu->saveButton->click();
  Settle();
  std::printf("[road] the save takes %lld ms\n", static_cast<long long>(saveClock.elapsed()));
  EXPECT_TRUE(shell->manager->OpenDialogs().isEmpty()) << qPrintable(OpenDialogTitles());
  const QMap<QString, QString> saved = FolderFileDigests(folder);
  ASSERT_FALSE(saved.isEmpty());
  shell->bar->gameButton->click();
  gameMenu = Popup<GameMenu>();
  ASSERT_NE(gameMenu, nullptr);
  gameMenu->exitButton->click();
  Settle();
  auto* quit = TopDialog<BaseDialog>();
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(shell->TopDialogTitle(), QStringLiteral("Quit Program"));
  quit->okButton->click();
  EXPECT_TRUE(g_ExitConfirmed);
  g_ExitConfirmed = false;
  EXPECT_EQ(FolderFileDigests(folder), saved) << "the quit's save changed the saved game";
  const QDate savedDate = Today();
  CloseProgram();

  // The program again: Load Game on the start page, the saved game chosen.
  StartProgram();
  ASSERT_TRUE(shell->manager->startScreen);
  shell->manager->startScreen->loadButton->click();
  auto* load = TopDialog<LoadGameDialog>();
  ASSERT_NE(load, nullptr) << qPrintable(OpenDialogTitles());
  QTreeWidgetItem* savedRow = nullptr;
  for (int i = 0; i < load->list->topLevelItemCount(); ++i)
    if (load->list->topLevelItem(i)->text(0) == gameName) savedRow = load->list->topLevelItem(i);
  ASSERT_NE(savedRow, nullptr) << qPrintable(gameName);
  load->list->setCurrentItem(savedRow, 0);
  emit load->list->itemClicked(savedRow, 0);
  Timed("home after the load", [&] { load->okButton->click(); });
  ASSERT_TRUE(g_Database);
  EXPECT_EQ(shell->CurrentId(), HomeScreen::kScreenId) << qPrintable(OpenDialogTitles());
  EXPECT_EQ(Today(), savedDate);
  ASSERT_NE(Club(), nullptr);
  EXPECT_EQ(Club()->GetFullName(), clubName);
  EXPECT_TRUE(BarText().contains(clubName, Qt::CaseInsensitive)) << qPrintable(BarText());
  // The same world: saved again at once, the files are the ones the first save wrote.
  {
    QString error;
    ASSERT_TRUE(g_Database->SaveGame(&error)) << qPrintable(error);
    EXPECT_EQ(FolderFileDigests(folder), saved);
  }
  club = Club();
  const CLeague* league = GetLeagueByIndex(club->league);
  ASSERT_NE(league, nullptr);
  const CGame* reloaded = league->GetScheduleGame(gameId);
  ASSERT_NE(reloaded, nullptr);
  EXPECT_TRUE(reloaded->played);
  EXPECT_EQ(reloaded->homeGoals, homeGoals);
  EXPECT_EQ(reloaded->awayGoals, awayGoals);

  // One more day.
  const QDate loadedDay = Today();
  for (int press = 0; press < 3 && Today() == loadedDay; ++press) {
    Timed("a day after the load (FINISH TODAY)", [&] { shell->bar->finishTodayButton->click(); });
    AnswerStops();
    // The signing left one player too many on the active roster: the stop shows the roster, and
    // the assistant sets the organisation up from its ACTION menu.
    if (Today() == loadedDay && shell->CurrentId() == RosterScreen::kScreenId) {
      EXPECT_TRUE(RunAction(QStringLiteral("AI Setup Organization")));
    }
  }
  EXPECT_EQ(Today(), loadedDay.addDays(1));
  EXPECT_TRUE(BarText().contains(Today().toString(QStringLiteral("MMM. d")), Qt::CaseInsensitive))
      << qPrintable(BarText());
}

}  // namespace
