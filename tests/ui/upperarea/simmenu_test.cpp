/*
 * Exercises the play popup of the top bar: which buttons it offers, where they sit, what they emit
 * and what starting today's game does. The popup reads the world when it is built, so a test
 * prepares the world first and calls updateDialog after any later change. Signals are recorded by
 * a SignalLog attached before the click, which lets a test compare arguments and order as well as
 * the number of calls. The window width lives in a global that decides the layout, so the Popup
 * helper sets it before building and puts it back afterwards.
 */
#include "ui/upperarea/simmenu.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/humanchecks_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/signal_log.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/records/base/dateformat.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// A top bar and its play popup for a window `width` pixels wide.
struct Popup {
  // The initialiser list copies the old width before the body overwrites the global. The new width
  // must be in place before the bar and menu are built, because the geometry is derived from it.
  explicit Popup(int width = 1280) : savedWidth(g_ScreenWidth) {
    g_ScreenWidth = quint16(width);
    g_UpperAreaHeight = kUpperAreaHeight;
    bar = std::make_unique<UpperArea>(nullptr);
    // The bar is passed as the parent, and this raw pointer is never deleted here; resetting the
    // bar is the whole cleanup.
    menu = new SimMenu(bar.get());
  }
  // Tears the bar down while the global still holds the width it was built for, and restores the
  // old width after that.
  ~Popup() {
    bar.reset();
    g_ScreenWidth = savedWidth;
  }
  // Finds an event button by its numbered object name. findChild gives null for an unknown number,
  // and ShownEvents does not check for it, so buttons 1 to 10 must exist even when fewer events
  // are listed.
  QPushButton* Event(int n) const { return menu->findChild<QPushButton*>(QStringLiteral("upperAreaButton_%1").arg(n)); }
  // Uses isHidden(), the button's own flag, because the popup is not put on screen here and
  // isVisible() would also depend on its parents.
  QList<QPushButton*> ShownEvents() const {
    QList<QPushButton*> shown;
    for (int n = 1; n <= 10; ++n)
      if (!Event(n)->isHidden()) shown << Event(n);
    return shown;
  }
  quint16 savedWidth;
  std::unique_ptr<UpperArea> bar;
  SimMenu* menu = nullptr;
};

// Keeps the first argument of each recorded call in call order, so comparing the result also
// checks the order and catches doubled signals.
QList<int> Codes(const SignalLog& spy) {
  QList<int> codes;
  for (const QVariantList& call : spy.calls) codes << call.at(0).toInt();
  return codes;
}

// The human checks' world (2014-10-20): "Engine Home" of the manager plays "Engine Away" today.
class PlayMenu : public ::testing::Test {
 protected:
  // Sets the last day of the league year, after which events are no longer listed, and turns on
  // trading and transfers so that both deadline kinds can appear. A test that needs them off
  // clears the flags itself.
  PlayMenu() : w(BuildHumanChecksWorld(world)) {
    w.league->seasonDate = QDate(2015, 6, 30);
    rules = w.rules;
    rules->trading = true;
    rules->transfersOtherLeagues = true;
  }
  // An owner of -2 stands for the fixture's own league. Other numbers, 0 included, are passed on
  // as the real owner.
  CLeagueEvent* AddEvent(const QDate& date, int kind, int owner = -2) {
    // The calendar reuses the first deleted slot.
    int slot = 0;
    while (slot < g_LeagueEventList.size() && !g_LeagueEventList.at(slot)->isDeleted) ++slot;
    const QString text = QStringLiteral("Event %1").arg(kind);
    // The slot has to be searched before this call. Without a deleted event the search stops at
    // the old list size, which is the index an appended event gets.
    AddLeagueEvent(date, kind, owner == -2 ? w.league->id : owner, &text);
    return g_LeagueEventList.at(slot);
  }
  // No game of the club today.
  void PlayTodaysGames() {
    // Marks today's games of all clubs in the league schedule as played, so the popup finds none
    // for the manager. Tournament games are not touched.
    for (CGame* game : w.league->schedule)
      if (game->date == WorldDate()) game->played = true;
  }

  ScopedSettings settings;
  // The world must stay declared before w, since w is built from it and members are initialised in
  // declaration order.
  FixtureWorld world;
  HumanChecksWorld w;
  CLeagueRules* rules = nullptr;
};

TEST_F(PlayMenu, FixedButtonsEmitTheirTargets) {
  PlayTodaysGames();
  Popup p;
  p.menu->updateDialog(true);
  SignalLog targets(p.menu, &SimMenu::progressWorld);
  SignalLog dateDialog(p.menu, &SimMenu::openSimToDateDialog);
  for (QPushButton* button :
       {p.menu->nextGameButton, p.menu->nextWeekButton, p.menu->nextMonthButton, p.menu->nextYearButton})
    button->click();
  // The codes follow the click order: next game -6, next week -2, next month -3, next year -4.
  EXPECT_EQ(Codes(targets), (QList<int>{-6, -2, -3, -4}));
  p.menu->specificDateButton->click();
  EXPECT_EQ(dateDialog.count(), 1);
  // Still the four clicks from above: the date button asks for its dialog and sends no target of
  // its own.
  EXPECT_EQ(targets.count(), 4);
  // Without a game today: "Next Game" first, the others below it, at x = 5.
  EXPECT_FALSE(p.menu->nextGameButton->isHidden());
  EXPECT_TRUE(p.menu->playGameButton->isHidden());
  // Rows start at y = 30 and are 15 apart, so the fifth and last button lands at 30 + 4 * 15 = 90.
  EXPECT_EQ(p.menu->nextGameButton->geometry(), QRect(5, 30, 135, 17));
  EXPECT_EQ(p.menu->specificDateButton->geometry(), QRect(5, 45, 135, 17));
  EXPECT_EQ(p.menu->nextYearButton->geometry(), QRect(5, 90, 135, 17));
  EXPECT_EQ(p.menu->objectName(), QStringLiteral("menu_popup_bg"));
  EXPECT_EQ(p.menu->geometry(), QRect(425, 34, 1280 - 430, 110));
}

TEST_F(PlayMenu, TodaysGameReplacesNextGame) {
  Popup p;
  const CTeam* rival = w.rival;
  ASSERT_NE(p.menu->todaysGame, nullptr);
  EXPECT_EQ(p.menu->todaysGame->homeTeam, w.club->id);
  EXPECT_TRUE(p.menu->nextGameButton->isHidden());
  EXPECT_FALSE(p.menu->playGameButton->isHidden());
  // The caption prefers the rival's nickname and falls back to the name when the nickname is
  // empty.
  EXPECT_EQ(p.menu->playGameButton->text(),
            QStringLiteral("Play Game vs ") + (rival->nickname.isEmpty() ? rival->name : rival->nickname));
  // With "Next Game" hidden the other four move up one row, so the last one ends at 30 + 3 * 15 =
  // 75.
  EXPECT_EQ(p.menu->specificDateButton->geometry(), QRect(5, 30, 135, 17));
  EXPECT_EQ(p.menu->nextYearButton->geometry(), QRect(5, 75, 135, 17));
  EXPECT_EQ(p.menu->playGameButton->geometry(), QRect(395, 30, 240, 17));  // no event: x = 150 + 245
  // An away game reads "at".
  p.menu->todaysGame->played = true;
  // With the schedule's second entry played as well, the refill has to come up with another game.
  // Either side may be at home in it, so the checks below tie the wording to awayTeam.
  w.league->schedule.at(1)->played = true;
  p.menu->updateDialog();
  ASSERT_NE(p.menu->todaysGame, nullptr);
  EXPECT_TRUE(p.menu->playGameButton->text().startsWith(QStringLiteral("Play Game vs ")) ||
              p.menu->playGameButton->text().startsWith(QStringLiteral("Play Game at ")));
  EXPECT_EQ(p.menu->todaysGame->awayTeam == w.club->id,
            p.menu->playGameButton->text().startsWith(QStringLiteral("Play Game at ")));
}

TEST_F(PlayMenu, EventColumnsAndTodaysGameFollowTheListedEvents) {
  // gameX and gameRow give the place of the play button. At 1280 it takes the next free column:
  // 395 for up to five events, 640 once the second column is used. At 1024 it sits in row 90, at
  // 395 below a second column or else at 440.
  struct Case {
    int events;
    int width;
    int gameX;
    int gameRow;
  } const cases[] = {
      {0, 1280, 395, 30}, {5, 1280, 395, 30}, {7, 1280, 640, 30}, {12, 1280, 640, 30},
      {0, 1024, 440, 90}, {3, 1024, 440, 90}, {7, 1024, 395, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.events << " events at " << c.width);
    // Events are flagged, not removed, so AddEvent reuses their slots and the popup lists this
    // case's events alone.
    for (CLeagueEvent* e : qAsConst(g_LeagueEventList)) e->isDeleted = true;
    for (int i = 0; i < c.events; ++i) AddEvent(WorldDate().addDays(1 + i), kEventAllStarAnnouncement);
    Popup p(c.width);
    const QList<QPushButton*> shown = p.ShownEvents();
    // The popup has ten event buttons, so the case with twelve events shows the first ten.
    ASSERT_EQ(shown.size(), qMin(c.events, 10));
    for (int i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i], p.Event(i + 1));
      // Five events fill a column. The seventh (i = 6) is in the second column at x = 395, in row
      // 30 + 15 * 1 = 45.
      EXPECT_EQ(shown[i]->geometry(), QRect(i < 5 ? 150 : 395, 30 + 15 * (i % 5), 240, 17)) << i;
    }
    if (c.events > 0) {
      // The text is the short date followed by the event's own text. AddEvent writes the kind into
      // that text, which is where the 16 comes from.
      EXPECT_EQ(p.Event(1)->text(),
                QStringLiteral("%1: Event 16").arg(ConvertDateToShortString(WorldDate().addDays(1))));
    }
    EXPECT_EQ(p.menu->playGameButton->geometry(), QRect(c.gameX, c.gameRow, 240, 17));
    EXPECT_EQ(p.menu->gameCaption->geometry().topLeft(), QPoint(c.gameX, c.gameRow == 30 ? 5 : 70));
  }
}

TEST_F(PlayMenu, OnlyUpcomingEventsThatTheRulesAllowAreListed) {
  const QDate today = WorldDate();
  AddEvent(today, kEventPlayoffs);                // today
  AddEvent(today.addDays(-3), kEventPlayoffs);    // past
  AddEvent(QDate(2015, 7, 1), kEventPlayoffs);    // after the league year
  AddEvent(today.addDays(2), kEventOfferSheets);  // offer sheets: never
  // An event that was already processed is left out although its date is still ahead.
  AddEvent(today.addDays(3), kEventPlayoffs)->isProcessed = true;
  AddEvent(today.addDays(3), kEventPlayoffs, w.league->id + 7);  // another league's
  // The three events that may be listed are added at 9, 8 and 4 days, so the expected order proves
  // sorting by date and not by slot.
  CLeagueEvent* deadline = AddEvent(today.addDays(9), kEventTradingDeadline);
  CLeagueEvent* transfer = AddEvent(today.addDays(8), kEventTransferDeadline);
  CLeagueEvent* first = AddEvent(today.addDays(4), kEventDraft);
  // This one must be added last: a deleted slot is reused by the next AddEvent, which would
  // overwrite the case.
  AddEvent(today.addDays(3), kEventPlayoffs)->isDeleted = true;
  rules->trading = false;
  rules->extraFlag2 = false;
  rules->transfersOtherLeagues = false;
  // With the flags off both deadlines drop out, while the draft stays because it does not depend
  // on them.
  EXPECT_EQ(ListedSimEvents(w.league, rules), QList<CLeagueEvent*>{first});
  rules->trading = true;
  rules->transfersOtherLeagues = true;
  EXPECT_EQ(ListedSimEvents(w.league, rules), (QList<CLeagueEvent*>{first, transfer, deadline}));
  // A league without rules gives an empty list.
  EXPECT_TRUE(ListedSimEvents(w.league, nullptr).isEmpty());
}

TEST_F(PlayMenu, EachEventButtonEmitsItsKind) {
  const int kinds[] = {kEventDraft,
                       kEventTradingDeadline,
                       kEventTransferDeadline,
                       kEventPreseasonStart,
                       kEventRegularSeasonStart,
                       kEventAllStarAnnouncement,
                       kEventPlayoffs,
                       kEventPrePlayoffs,
                       kEventRelegation,
                       kEventLowerLeagueRelegation,
                       kEventPreRelegation,
                       kEventInterleagueTournament,
                       kEventSecondDraft,
                       kEventFreeAgentsFile,
                       kEventAllStarGame};
  QList<int> expected;
  // Fifteen kinds do not fit ten buttons, so they go in two rounds: entries 0 to 9, then 10 to 14.
  for (int start = 0; start < 15; start += 10) {
    for (CLeagueEvent* e : qAsConst(g_LeagueEventList)) e->isDeleted = true;
    expected.clear();
    for (int i = start; i < qMin(start + 10, 15); ++i) {
      // Each event is a day later than the one before, so the buttons keep the order of the array.
      AddEvent(WorldDate().addDays(1 + i), kinds[i]);
      expected << kinds[i];
    }
    Popup p;
    SignalLog targets(p.menu, &SimMenu::progressWorld);
    for (QPushButton* button : p.ShownEvents()) button->click();
    EXPECT_EQ(Codes(targets), expected);
    // A refill does not connect a button twice.
    targets.clear();
    p.menu->updateDialog();
    p.Event(1)->click();
    // The whole list is compared, so a second connection would show up as the same kind twice.
    EXPECT_EQ(Codes(targets), QList<int>{expected.first()});
  }
}

TEST_F(PlayMenu, DisablingCoversTheListedEventsAndARefillKeepsTheState) {
  for (int i = 0; i < 3; ++i) AddEvent(WorldDate().addDays(1 + i), kEventPlayoffs);
  Popup p;
  p.menu->disableSimMenu();
  for (QPushButton* button : {p.menu->specificDateButton, p.menu->nextWeekButton, p.menu->nextMonthButton,
                              p.menu->nextYearButton, p.menu->nextGameButton, p.menu->playGameButton})
    EXPECT_FALSE(button->isEnabled());
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(p.Event(n)->isEnabled()) << n;
  EXPECT_TRUE(p.Event(4)->isEnabled());  // not listed: untouched
  // A refill during a run keeps the buttons as they were; a new event's button too.
  AddEvent(WorldDate().addDays(5), kEventPlayoffs);
  // Stands for the state during a run: the new event is the latest by date and takes button 4,
  // which was left enabled because it was not listed when the menu was disabled.
  p.Event(4)->setEnabled(false);
  p.menu->updateDialog(false);
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(p.Event(n)->isEnabled()) << n;
  // Covers four event buttons now, since the refill has extended the list.
  p.menu->enableSimMenu();
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(p.Event(n)->isEnabled()) << n;
  EXPECT_TRUE(p.menu->playGameButton->isEnabled());
  p.menu->disableSimMenu();
  // Passing true enables the buttons again, while false above kept them as they were.
  p.menu->updateDialog(true);
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(p.Event(n)->isEnabled()) << n;
}

TEST_F(PlayMenu, WithoutAClubTheFirstLeaguesEventsAndNoGameButtons) {
  // Owner 0 is the first league, which the popup falls back to when the manager has no club.
  AddEvent(WorldDate().addDays(2), kEventPlayoffs, 0);
  w.manager->team = kNoIndex;
  Popup p;
  EXPECT_TRUE(p.menu->nextGameButton->isHidden());
  EXPECT_TRUE(p.menu->playGameButton->isHidden());
  EXPECT_EQ(p.menu->todaysGame, nullptr);
  EXPECT_EQ(p.menu->specificDateButton->geometry(), QRect(5, 30, 135, 17));
  EXPECT_EQ(p.ShownEvents().size(), GetLeagueByIndex(0) == w.league ? 1 : 0);
  SignalLog messages(p.menu, &SimMenu::openMessageDialog);
  // Calling the slot directly with no game for today must return without even the lineup message.
  p.menu->startGame();
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PlayMenu, TheSelectedClubsColoursStyleThePopup) {
  settings.settings.team_colors = true;
  settings.settings.style_upper_area_menu =
      QStringLiteral("#menu_popup_bg { background: [BGCOLOR]; color: [TEXTCOLOR]; }");
  g_SelectedTeam = w.club->id;
  Popup p;
  // The expected sheet comes from the same helper the bar offers, so the test checks the choice of
  // template and team, and the next line checks that the text colour was filled in.
  EXPECT_EQ(p.menu->styleSheet(), UpperArea::TeamColoredStyle(settings.settings.style_upper_area_menu, *w.club, 100));
  EXPECT_TRUE(p.menu->styleSheet().contains(w.club->GetTextColor().name()));
  settings.settings.team_colors = false;
  p.menu->updateDialog();
  EXPECT_TRUE(p.menu->styleSheet().isEmpty());
}

TEST_F(PlayMenu, PlayGameChecksTheLineupBeforeThePreview) {
  Popup p;
  ASSERT_NE(p.menu->todaysGame, nullptr);
  CGame* game = p.menu->todaysGame;
  SignalLog preview(p.menu, &SimMenu::openGamePreviewScreen);
  SignalLog messages(p.menu, &SimMenu::openMessageDialog);
  // Takes a copy by value, so breaking the club's pairs below leaves the good lineup available for
  // the repair.
  const QVector<qint32> lines = w.club->defencePairs;
  w.club->defencePairs[0] = -1;
  p.menu->startGame();
  ASSERT_EQ(messages.count(), 1);
  EXPECT_EQ(messages.first().at(0).toString(), QStringLiteral("Attention!"));
  EXPECT_EQ(messages.first().at(1).toString(), QStringLiteral("Please check your lineup."));
  EXPECT_EQ(messages.first().at(2).toString(), QStringLiteral("OK"));
  EXPECT_EQ(preview.count(), 0);

  // Repaired: the computer rival's broken lineup is fixed first, then the preview opens.
  w.club->defencePairs = lines;
  w.rival->forwardLines[0] = -1;
  // CheckLineup returns true while something is wrong, so true here confirms the broken line and
  // false after startGame confirms the repair.
  ASSERT_TRUE(w.rival->CheckLineup(false));
  // Cleared so that the comparison below proves startGame itself handed the game to the
  // simulation.
  g_CSim->Game = nullptr;
  p.menu->startGame();
  EXPECT_EQ(messages.count(), 1);
  EXPECT_EQ(preview.count(), 1);
  EXPECT_EQ(g_CSim->Game, game);
  EXPECT_EQ(g_CSim->League, w.league);
  EXPECT_FALSE(w.rival->CheckLineup(false));

  // A game played meanwhile starts nothing.
  game->played = true;
  p.menu->startGame();
  EXPECT_EQ(preview.count(), 1);
  EXPECT_EQ(messages.count(), 1);
}

TEST_F(PlayMenu, TodaysGameIsFoundInTheLeaguesTournamentsToo) {
  // Empties the league schedule for today, which leaves the tournament game as the one to be
  // found.
  PlayTodaysGames();
  CTournament* playoffs = world.AddTournament();
  playoffs->leagueId = w.league->id;
  playoffs->kind = kTournamentPlayoffs;
  playoffs->takeFromTop = true;
  CGame* final = world.AddTournamentGame(playoffs, WorldDate(), w.rival->id, w.club->id);
  CTournament* found = nullptr;
  // The tournament comes back through the second parameter. The popup keeps the same pair in
  // todaysGame and todaysTournament.
  EXPECT_EQ(FindTodaysClubGame(*w.club, &found), final);
  EXPECT_EQ(found, playoffs);
  Popup p;
  EXPECT_EQ(p.menu->todaysTournament, playoffs);
  EXPECT_TRUE(p.menu->playGameButton->text().startsWith(QStringLiteral("Play Game at ")));
}

}  // namespace
