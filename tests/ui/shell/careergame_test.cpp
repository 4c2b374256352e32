// A game day of a career on the shipped world a week into its second season, as the manager of a
// club of league 0 plays it: a played game's box score from the league schedule, then PLAY to the
// club's next game, its preview and the live game, and during the game every page of its tab row
// (lineup, tactics, stats, box score, a player's profile), each opened by the button a player
// uses and each doing its own job on the engine's game; the game played to its end and booked.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "sim/sim.h"
#include "support/live_game_drive.h"
#include "support/run_events.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/game/gametacticsscreen.h"
#include "ui/screens/gameday/boxscorelabel.h"
#include "ui/screens/gameday/boxscorescreen.h"
#include "ui/screens/gameday/gamelineupscreen.h"
#include "ui/screens/gameday/gamepreviewscreen.h"
#include "ui/screens/gameday/gamereportscreen.h"
#include "ui/screens/gameday/gamestatsscreen.h"
#include "ui/screens/league/gamelabel.h"
#include "ui/screens/league/schedulescreen.h"
#include "ui/screens/player/gamereportplayerstatsscreen.h"
#include "ui/shell/career_manager.h"
#include "ui/shell/career_visits.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/upperarea/simmenu.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "ui/widgets/panels/tacticsettingseditor.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// A single shell is carried through the whole day, and each stage starts from what the one before
// left behind: the schedule and an old box score, the day advance, the preview, the live game with
// its tabs, and the end of the game. Pages are checked against the CGame record or the arrays of
// g_CSim, so a page that shows or changes something else fails. The helpers find widgets by object
// name or caption and give null or -1 without one. CareerVisits opens most pages and collects
// faults, which are judged only at the end.
constexpr char kStation[] = "game day";
// Used as an index into ChoiceSelector, so it has to move along with the editor's rows.
constexpr int kRiskRow = 4;  // "Offensive Risk-Taking" among the tactics editor's rows

// Events run on both sides of the deletions: first the queued slots, last whatever the deletions
// posted. Qt's processEvents() alone can leave deleteLater() requests waiting, hence the step
// between.
void Settle() {
  QCoreApplication::processEvents();
  RunDeferredDeletes();
  QCoreApplication::processEvents();
}

template <class S>
S* Current(const ShellHarness& shell) {
  // Null both when another class of screen is up and when there is none, as while the live game
  // itself is shown.
  return qobject_cast<S*>(shell.manager->currentScreen.data());
}

// The button of the current page's in-game tab row with this caption; null without one.
QPushButton* PageTab(const ShellHarness& shell, const QString& caption) {
  if (!shell.manager->currentScreen) return nullptr;
  // The object name does not tell one tab from another, so the caption decides.
  for (QPushButton* tab : shell.manager->currentScreen->findChildren<QPushButton*>(QStringLiteral("tab_first")))
    if (tab->text() == caption) return tab;
  return nullptr;
}

// The stops of a day advance or a refused start read and closed with their OK.
void AnswerStops(ShellHarness& shell) {
  // The bound of ten keeps a dialog that comes back after every OK from hanging the test. The last
  // one in the list is answered first, and the list is asked for anew on each round.
  for (int n = 0; n < 10 && !shell.manager->OpenDialogs().isEmpty(); ++n) {
    auto* dialog = qobject_cast<BaseDialog*>(shell.manager->OpenDialogs().last());
    // Without an OK the same dialog would be met on every round, so the failure is noted and the
    // loop left.
    if (!dialog || !dialog->okButton) {
      ADD_FAILURE() << "a stop without OK: " << shell.manager->OpenDialogs().last()->metaObject()->className();
      return;
    }
    // Printed before the click, because the text goes away with the dialog.
    std::printf("[career] stop: %s\n", qPrintable(shell.TopDialogText()));
    dialog->okButton->click();
    Settle();
  }
}

SimMenu* OpenPlayMenu(ShellHarness& shell) {
  shell.bar->playButton->click();
  // A click that opens nothing or another pop-up gives null, which the callers assert on.
  return qobject_cast<SimMenu*>(shell.bar->openPopup.data());
}

int LabelNumber(const QWidget* in, const char* name) {
  const auto* label = in ? in->findChild<QLabel*>(QLatin1String(name)) : nullptr;
  // No goal count equals -1, so a missing label fails the comparison with the score. Text that is
  // not a number reads as 0.
  return label ? label->text().toInt() : -1;
}

// The first shown row of a box score's tables that names a player, and its table.
QTreeWidgetItem* PlayerRow(const QWidget& box, QTreeWidget** table) {
  for (QTreeWidget* t : box.findChildren<QTreeWidget*>())
    for (int i = 0; i < t->topLevelItemCount(); ++i)
      if (GetPlayerByIndex(t->topLevelItem(i)->text(kBoxscoreIdColumn).toInt())) {
        *table = t;
        return t->topLevelItem(i);
      }
  return nullptr;
}

// QComboBox emits activated() only for a user's choice, not for setCurrentIndex(), so the signal
// is sent by hand. The index is set first, so that a slot reading the box finds the new row.
void Choose(QComboBox* box, int row) {
  box->setCurrentIndex(row);
  emit box->activated(row);
}

}  // namespace

// The locals are destroyed in reverse order, so the visits and the shell go before the skin, the
// settings and the world they were built on.
TEST(CareerGame, TheGameDayScreensFromTheScheduleAndTheLiveGamesTabs) {
  QElapsedTimer total;
  total.start();
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWeekWorld(world);
  std::printf("[career] the week world stands after %.1f s\n", total.elapsed() / 1000.0);
  BuiltSkin skin;
  const CareerManager career = PutManagerOnFirstClub(season, skin, settings);
  ASSERT_TRUE(career.error.isEmpty()) << qPrintable(career.error);
  settings.settings.team_colors = true;
  CTeam* club = career.club;
  CPersonal* manager = career.manager;
  // Seeded after the world and the manager are set up, so the random draws spent on the setup do
  // not shift the days and the game that follow.
  RandSeedValue(20151014);

  ShellHarness shell(1280, 768);
  g_CurrentManager = quint16(manager->id);
  shell.manager->show();
  shell.EnterGame();
  // Set once before the shell enters the game and again after it, so the later steps do not depend
  // on what the entry leaves in this global.
  g_CurrentManager = quint16(manager->id);
  g_CurrentLeague = quint16(season.league->id);
  g_SelectedTeam = club->id;
  CareerVisits visits(shell, *manager);
  // Judges the most recent visit, so it belongs directly after the VisitAndStay it is about. Its
  // ASSERT leaves only the lambda; the test itself goes on.
  const auto shown = [&](const char* what) {
    const CareerVisit* visit = visits.LastVisit();
    ASSERT_NE(visit, nullptr) << what;
    EXPECT_TRUE(visit->rows > 0 || visit->worldTexts > 0) << what << " shows nothing of the world";
  };

  // A played game of the club from the league schedule, a day or more back, by its Report button.
  UpperArea* bar = shell.bar;
  bar->leagueButton->click();
  ASSERT_TRUE(bar->openPopup);
  QPushButton* scheduleButton = nullptr;
  for (QPushButton* button : bar->openPopup->findChildren<QPushButton*>(QStringLiteral("upperAreaButton")))
    if (button->text() == QLatin1String("Schedule")) scheduleButton = button;
  ASSERT_NE(scheduleButton, nullptr);
  visits.VisitAndStay(kStation, QStringLiteral("TEAM + LEAGUE > Schedule"), [&] { scheduleButton->click(); });
  auto* schedule = Current<ScheduleScreen>(shell);
  ASSERT_NE(schedule, nullptr);
  QPushButton* prevDay = nullptr;
  for (QPushButton* button : schedule->findChildren<QPushButton*>(QStringLiteral("action_button")))
    if (button->text() == QLatin1String("PREV DAY")) prevDay = button;
  ASSERT_NE(prevDay, nullptr);
  GameLabel* played = nullptr;
  for (int day = 0; day < 14 && !played; ++day) {
    // The step back comes before the search, so the day the schedule opened on is not looked at;
    // the search covers the 14 days before it.
    prevDay->click();
    Settle();
    // The labels are fetched again for each day, since pointers from the day before may not
    // outlive the change of day.
    for (GameLabel* label : schedule->findChildren<GameLabel*>()) {
      // A label carries only indexes; together with the league's id they lead to the game's
      // record.
      const CGame* game = GetGameByIndex(season.league->id, label->tournamentIndex, label->gameIndex);
      if (label->button && label->button->text() == QLatin1String("Report") && game && game->Involves(club->id)) {
        played = label;
        break;
      }
    }
  }
  ASSERT_NE(played, nullptr) << "no played game of the club in the last two weeks";
  // The record and the button are taken from the label before the click, because the label belongs
  // to the schedule page that the click replaces.
  const CGame* pastGame = GetGameByIndex(season.league->id, played->tournamentIndex, played->gameIndex);
  ASSERT_NE(pastGame, nullptr);
  QPushButton* report = played->button;
  visits.VisitAndStay(kStation, QStringLiteral("TEAM + LEAGUE > Schedule > PREV DAY > Report"),
                      [report] { report->click(); });
  shown("the box score");
  auto* boxscore = Current<BoxscoreScreen>(shell);
  ASSERT_NE(boxscore, nullptr);
  ASSERT_TRUE(boxscore->boxScore);
  EXPECT_EQ(LabelNumber(boxscore->boxScore, "scoring_home_T"), pastGame->homeGoals);
  EXPECT_EQ(LabelNumber(boxscore->boxScore, "scoring_away_T"), pastGame->awayGoals);
  {
    // A player's row opens his profile.
    QTreeWidget* table = nullptr;
    QTreeWidgetItem* row = PlayerRow(*boxscore->boxScore, &table);
    ASSERT_NE(row, nullptr) << "the box score lists no player";
    // The id is read before the click for the same reason: the row may be gone once the profile is
    // open.
    const int player = row->text(kBoxscoreIdColumn).toInt();
    emit table->itemClicked(row, 0);
    Settle();
    EXPECT_EQ(shell.CurrentId(), ScreenId::kPlayerInfo);
    EXPECT_EQ(g_SelectedPlayer, player);
  }
  shell.manager->openHomeScreen(false);
  Settle();

  // PLAY, next game, to the club's next game day.
  QElapsedTimer clock;
  clock.start();
  // A game of today that is already played counts as none, so the loop below goes on to the next
  // one.
  const auto todays = [&]() -> CGame* {
    CGame* game = club->GetTodaysGame();
    return game && !game->played ? game : nullptr;
  };
  // One press may halt at a dialog short of the game day. AnswerStops closes it and the next press
  // continues, five times at most.
  for (int press = 0; press < 5 && !todays(); ++press) {
    SimMenu* play = OpenPlayMenu(shell);
    ASSERT_NE(play, nullptr);
    play->nextGameButton->click();
    Settle();
    AnswerStops(shell);
  }
  CGame* game = todays();
  ASSERT_NE(game, nullptr) << qPrintable(g_CSim->Date.toString(Qt::ISODate));
  std::printf("[career] to the club's game on %s in %.1f s\n", qPrintable(g_CSim->Date.toString(Qt::ISODate)),
              clock.elapsed() / 1000.0);

  // PLAY GAME: the preview; its button starts the game live.
  for (int press = 0; press < 3 && shell.CurrentId() != ScreenId::kGamePreview; ++press) {
    SimMenu* play = OpenPlayMenu(shell);
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->playGameButton->isEnabled());
    QPushButton* playGame = play->playGameButton;
    visits.VisitAndStay(kStation, QStringLiteral("PLAY > PLAY GAME"), [playGame] { playGame->click(); });
    AnswerStops(shell);
  }
  ASSERT_EQ(shell.CurrentId(), ScreenId::kGamePreview);
  shown("the preview");
  auto* preview = Current<GamePreviewScreen>(shell);
  ASSERT_NE(preview, nullptr);
  const QLabel* heading = preview->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"));
  ASSERT_NE(heading, nullptr);
  EXPECT_TRUE(heading->text().contains(club->GetFullName(-1))) << qPrintable(heading->text());
  QPushButton* toGame = preview->findChild<QPushButton*>(QStringLiteral("action_button"));
  ASSERT_NE(toGame, nullptr);
  visits.VisitAndStay(kStation, QStringLiteral("preview > face-off"), [toGame] { toGame->click(); });
  shown("the live game");
  // A QPointer turns null when the screen is deleted, which a plain pointer kept across the later
  // page changes would not.
  QPointer<GameScreen> live = shell.manager->gameScreen;
  ASSERT_TRUE(live);
  // The same object, not just an equal one: the checks below read the running score straight from
  // this record.
  ASSERT_TRUE(g_CSim->Game == game) << "the live game is not the club's game of today";
  const bool home = game->homeTeam == club->id;
  const int side = home ? kHomeSide : kAwaySide;
  // The live game sits in gameScreen, not in currentScreen. Being back therefore means that no
  // other screen is current and that the very same GameScreen is visible, not a new one. The
  // deferred deletes run first so that a closed page no longer counts.
  const auto backAtTheGame = [&] {
    RunDeferredDeletes();
    return shell.manager->gameScreen.data() == live.data() && live && live->isVisibleTo(shell.manager) &&
           !shell.manager->currentScreen;
  };
  const auto toTheGame = [&](const char* page) {
    QPushButton* tab = PageTab(shell, QStringLiteral("GAME"));
    ASSERT_NE(tab, nullptr) << page;
    tab->click();
    EXPECT_TRUE(backAtTheGame()) << page;
  };
  GameMenuBox* controls = live->Panels().menu;
  for (ComboBox* speed : {controls->PbpSpeedBox(), controls->ClockSpeedBox()}) Choose(speed, speed->count() - 1);

  // The first period played; the game waits at the break.
  controls->PlayButton()->click();
  // Waits for the first line of the play-by-play, so that the period is under way before it is cut
  // short.
  ASSERT_TRUE(RunEventsUntil([&] { return !live->LineRecords().isEmpty(); }));
  // The period may have ended by itself in the meantime, so the button is pressed only while the
  // game runs.
  if (live->IsRunning()) controls->SimPeriodEndButton()->click();
  // The game has to stand still from here on; otherwise the score and the lines could change
  // between a page and its check.
  ASSERT_TRUE(RunEventsUntil([&] { return !live->IsRunning(); }, 60000));

  // LINEUP: the first line's left wing and centre change places in the engine's lines.
  visits.VisitAndStay(kStation, QStringLiteral("game > LINEUP"), [&] { live->Tab(1)->click(); });
  shown("the lineup");
  {
    auto* lineup = Current<GameLineupScreen>(shell);
    ASSERT_NE(lineup, nullptr);
    ASSERT_TRUE(lineup->IsEditable());
    EXPECT_EQ(lineup->IsHomeTeam(), home);
    ASSERT_GT(lineup->Table()->topLevelItemCount(), 0);
    // This points into the engine's own array, so forwards[0] read after the drop shows the
    // change, while wing and centre keep the players from before it.
    CPlayer** forwards = g_CSim->ForwardLines[side];
    CPlayer* wing = forwards[0];
    CPlayer* centre = forwards[1];
    ASSERT_TRUE(wing && centre);
    const QList<LineupSlotLabel*>& lineSlots = lineup->Grid().units[int(LineUnit::kForwardLines)];
    ASSERT_GE(lineSlots.size(), 2);
    EXPECT_EQ(lineSlots[0]->playerId, wing->id);
    QMimeData drag;
    // The drag carries the player's id after the slash: a centre with id 812 gives "0/812".
    drag.setText(QStringLiteral("0/%1").arg(centre->id));
    ASSERT_TRUE(MarkLineupDrag(&drag));
    // The centre is dropped on the wing's slot with his own slot given as the source, so the two
    // trade places. The checks below want the swap in the engine's array and in the labels alike.
    ASSERT_TRUE(lineSlots[0]->TakeLineupDrop(&drag, lineSlots[1]));
    EXPECT_EQ(forwards[0], centre);
    EXPECT_EQ(forwards[1], wing);
    EXPECT_EQ(lineSlots[0]->playerId, centre->id);
    EXPECT_EQ(lineSlots[1]->playerId, wing->id);
    EXPECT_FALSE(g_CSim->HasOpenLineupSpots(side));
  }
  toTheGame("the lineup");

  // TACTICS: the first line's risk-taking set in the engine's side of the club.
  visits.VisitAndStay(kStation, QStringLiteral("game > TACTICS"), [&] { live->Tab(2)->click(); });
  shown("the tactics");
  {
    auto* tactics = Current<GameTacticsScreen>(shell);
    ASSERT_NE(tactics, nullptr);
    ASSERT_TRUE(tactics->HasGame());
    EXPECT_EQ(tactics->Side(), side);
    TacticSettingsEditor* editor = tactics->Editor();
    // The unit is looked up by its data value, not by its row; 0 is also the line index handed to
    // LineTactic.
    Choose(editor->UnitSelector(), editor->UnitSelector()->findData(0));
    // Adding 2 modulo 5 yields a different setting for any value from 0 to 4: 2 becomes 4 and 3
    // becomes 0. An untouched setting thus cannot pass the check.
    const int risk = (g_CSim->LineTactic(side, kTacticRiskTaking, 0) + 2) % 5;
    Choose(editor->ChoiceSelector(kRiskRow), risk);
    EXPECT_EQ(g_CSim->LineTactic(side, kTacticRiskTaking, 0), risk);
  }
  toTheGame("the tactics");

  // STATS: the engine's goals and shots; its BOX SCORE tab shows the same score.
  visits.VisitAndStay(kStation, QStringLiteral("game > STATS"), [&] { live->Tab(3)->click(); });
  shown("the game stats");
  {
    auto* stats = Current<GameStatsScreen>(shell);
    ASSERT_NE(stats, nullptr);
    const QTreeWidget* table = stats->statsTable();
    // Cells are read by position: row 0 holds the goals and row 4 the shots, with the away side in
    // column 0 and the home side in column 2.
    ASSERT_EQ(table->topLevelItemCount(), 13);
    EXPECT_EQ(table->topLevelItem(0)->text(0).toInt(), game->awayGoals);
    EXPECT_EQ(table->topLevelItem(0)->text(2).toInt(), game->homeGoals);
    EXPECT_EQ(table->topLevelItem(4)->text(0).toInt(), game->CountShotsOnGoal(false));
    EXPECT_EQ(table->topLevelItem(4)->text(2).toInt(), game->CountShotsOnGoal(true));
    // Without a shot the comparisons above could pass on zeros alone.
    EXPECT_GT(game->CountShotsOnGoal(false) + game->CountShotsOnGoal(true), 0) << "a period without a shot";
  }
  // This tab is taken from the stats page's own row, not from the live game's, so the way from
  // page to page is covered too.
  QPushButton* boxTab = PageTab(shell, QStringLiteral("BOX SCORE"));
  ASSERT_NE(boxTab, nullptr);
  visits.VisitAndStay(kStation, QStringLiteral("game > STATS > BOX SCORE"), [boxTab] { boxTab->click(); });
  shown("the game's box score");
  {
    auto* gameReport = Current<GameReportScreen>(shell);
    ASSERT_NE(gameReport, nullptr);
    ASSERT_TRUE(gameReport->boxScoreLabel());
    EXPECT_EQ(LabelNumber(gameReport->boxScoreLabel(), "scoring_home_T"), game->homeGoals);
    EXPECT_EQ(LabelNumber(gameReport->boxScoreLabel(), "scoring_away_T"), game->awayGoals);
    // A player's row opens his profile over the game; RETURN TO GAME leads back to it.
    QTreeWidget* table = nullptr;
    QTreeWidgetItem* row = PlayerRow(*gameReport->boxScoreLabel(), &table);
    ASSERT_NE(row, nullptr) << "the game's box score lists no player";
    // Looked up while the box score is still open, since the row belongs to that page.
    CPlayer* player = GetPlayerByIndex(row->text(kBoxscoreIdColumn).toInt());
    visits.VisitAndStay(kStation, QStringLiteral("game > STATS > BOX SCORE > ") + player->GetLastName(),
                        [table, row] { emit table->itemClicked(row, 0); });
    shown("the player's game profile");
    auto* profile = Current<GameReportPlayerstatsScreen>(shell);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->shownPlayer, player);
    // Changing the tab has to change the page and keep the player.
    profile->tabs[1]->click();
    EXPECT_EQ(profile->page, GameReportPlayerstatsScreen::kTabPages[1]);
    EXPECT_EQ(profile->shownPlayer, player);
    // Copied before the way back, to show that leaving the profile does not move the game on.
    const int goals[2] = {game->homeGoals, game->awayGoals};
    QPushButton* back = profile->returnButton;
    visits.VisitAndStay(kStation, QStringLiteral("profile > RETURN TO GAME"), [back] { back->click(); });
    EXPECT_TRUE(backAtTheGame());
    EXPECT_EQ(game->homeGoals, goals[0]);
    EXPECT_EQ(game->awayGoals, goals[1]);
  }

  // The game played to its end: the scoreboard and the box score show the engine's final score.
  ASSERT_TRUE(PlayGameScreenToTheEnd(*live));
  EXPECT_EQ(LabelNumber(live, "Sccoreboard_score_home"), game->homeGoals);
  EXPECT_EQ(LabelNumber(live, "Sccoreboard_score_away"), game->awayGoals);
  visits.VisitAndStay(kStation, QStringLiteral("game over > BOX SCORE"), [&] { live->Tab(4)->click(); });
  shown("the final box score");
  {
    auto* gameReport = Current<GameReportScreen>(shell);
    ASSERT_NE(gameReport, nullptr);
    EXPECT_EQ(LabelNumber(gameReport->boxScoreLabel(), "scoring_home_T"), game->homeGoals);
    EXPECT_EQ(LabelNumber(gameReport->boxScoreLabel(), "scoring_away_T"), game->awayGoals);
  }
  toTheGame("the final box score");
  // Copies of the final score; comparing the record with itself after the booking would prove
  // nothing.
  const int homeGoals = game->homeGoals;
  const int awayGoals = game->awayGoals;
  controls->EndGameButton()->click();
  Settle();
  // Ending the game can bring up dialogs, which are closed before the checks that the screen is
  // gone and the game is booked.
  AnswerStops(shell);
  EXPECT_FALSE(shell.manager->gameScreen);
  EXPECT_TRUE(game->played);
  EXPECT_EQ(game->homeGoals, homeGoals);
  EXPECT_EQ(game->awayGoals, awayGoals);

  for (const QString& fault : visits.Faults()) std::printf("[career] fault: %s\n", qPrintable(fault));
  // Checked last, so that a fault on one page does not keep the later pages from being visited.
  EXPECT_TRUE(visits.Faults().isEmpty()) << qPrintable(visits.Faults().join(QLatin1Char('\n')));
  std::printf("[career] the game day took %.1f s\n", total.elapsed() / 1000.0);
}
