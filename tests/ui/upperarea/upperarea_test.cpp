/*
 * Checks the top bar by building a real UpperArea, driving its public methods, slots and buttons,
 * and reading back the text, geometry, visibility, enabled state and style of its child widgets.
 * The bar takes its size and much of its content from globals, so a guard object sets the window
 * globals around each bar, and a fixture supplies a standard world with known history and
 * selection state. Tests that read no world data use the guard alone. The others change the world
 * or a global first and then call a refresh, because the bar shows such changes when it is
 * refreshed.
 */
#include "ui/upperarea/upperarea.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <memory>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/buttonlabel.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/skin/ratingcolors.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// A top bar built for a window `width` pixels wide; the window globals come back afterwards.
struct TopBar {
  // The globals must be set before the bar is built: it gets no parent to take a size from, and
  // its constructor lays the buttons out from these values. The old values are saved in the
  // initializer list, ahead of the assignments that overwrite them.
  explicit TopBar(int width = 1280) : savedWidth(g_ScreenWidth), savedHeight(g_UpperAreaHeight) {
    g_ScreenWidth = quint16(width);
    g_UpperAreaHeight = kUpperAreaHeight;
    bar = std::make_unique<UpperArea>(nullptr);
  }
  ~TopBar() {
    // Destroys the widget while the window globals still describe it. Left to the member
    // destructor, this would happen after the body, with the old values already back in place.
    bar.reset();
    g_ScreenWidth = savedWidth;
    g_UpperAreaHeight = savedHeight;
  }
  // Lets a test write `bar->member` to reach the widget. Where a raw pointer is needed, as in
  // QObject::connect, the tests use `bar.bar.get()`.
  UpperArea* operator->() const { return bar.get(); }

  // The unique_ptr member makes the guard non-copyable, and the declared destructor keeps it from
  // being movable, so the saved values are restored once.
  quint16 savedWidth;
  quint16 savedHeight;
  std::unique_ptr<UpperArea> bar;
};

// What a rich-text label shows, markup resolved.
QString Shown(const QLabel* label) {
  // Going through a document separates markup from text: a real <b> tag disappears from the
  // result, while an escaped one comes back as the visible characters <b>. A test that finds the
  // tag in the result has therefore shown that the name was escaped.
  QTextDocument document;
  document.setHtml(label->text());
  return document.toPlainText();
}

// The standard world (the manager runs northA on 2014-10-20) with the history and selection
// globals at their start values.
class TopBarWorld : public ::testing::Test {
 protected:
  // Members are initialized in declaration order, so `world` must stay declared above `w`, which
  // is filled from it.
  TopBarWorld() : w(world.BuildStandardWorld()) {
    ClearScreenHistory();
    // Cleared so that the first refresh of a test counts as an ordinary page; while the flag is
    // set, a refresh turns both history arrows off and clears it.
    g_BackDisabledOnce = false;
    g_SimScreenMode = false;
  }
  // This body runs before the members are destroyed, so the history and selection are reset while
  // the fixture world still exists.
  ~TopBarWorld() override {
    ClearScreenHistory();
    g_BackDisabledOnce = true;
    g_SimScreenMode = false;
    ResetSelection();
  }
  // Tests state their dates relative to this day, so that yesterday, today and tomorrow in the
  // calendar follow the world's date and not the computer's clock.
  QDate Today() const { return WorldDate(); }

  ScopedSettings settings;
  FixtureWorld world;
  StandardWorld w;
};

}  // namespace

// The menu buttons form a gapless row from x = 417, each starting where the one before ends. At
// 1024 pixels that gives 417 + 80 = 497, 497 + 160 = 657 and 657 + 120 = 777; at 1280 it gives
// 517, 777 and 897. The 1900 case repeats the 1280 numbers to show that the row stops growing,
// while the buttons on the right still move with the window edge.
TEST(TopBarLayout, ButtonsFollowTheWindowWidth) {
  const struct {
    int width;
    int gameWidth;
    int leagueX;
    int leagueWidth;
    const char* leagueText;
    int managerX;
    int playX;
    int playWidth;
  } cases[] = {
      {1024, 80, 497, 160, "TEAM + LEAGUE", 657, 777, 90},
      {1280, 100, 517, 260, "TEAM + LEAGUE CONTROLS", 777, 897, 100},
      {1900, 100, 517, 260, "TEAM + LEAGUE CONTROLS", 777, 897, 100},
  };
  for (const auto& c : cases) {
    TopBar bar(c.width);
    // Adds the width to a failure message, since the cases share the same assertions.
    SCOPED_TRACE(c.width);
    EXPECT_EQ(bar->objectName(), QStringLiteral("UpperAreaBackground"));
    EXPECT_EQ(bar->geometry(), QRect(0, 0, c.width, kUpperAreaHeight));
    EXPECT_EQ(bar->gameButton->geometry(), QRect(417, 0, c.gameWidth, 34));
    EXPECT_EQ(bar->leagueButton->geometry(), QRect(c.leagueX, 0, c.leagueWidth, 34));
    EXPECT_EQ(bar->leagueButton->text(), QLatin1String(c.leagueText));
    EXPECT_EQ(bar->managerButton->geometry(), QRect(c.managerX, 0, 120, 34));
    EXPECT_EQ(bar->playButton->geometry(), QRect(c.playX, 0, c.playWidth, 34));
    for (QPushButton* b : {bar->gameButton, bar->leagueButton, bar->managerButton, bar->playButton})
      EXPECT_EQ(b->styleSheet(), bar->menuButtonStyle);
    EXPECT_TRUE(bar->menuButtonStyle.startsWith(QStringLiteral("QPushButton { color: white; font-family: Arimo;")));
    EXPECT_TRUE(bar->menuButtonStyle.contains(QStringLiteral("url(%1)").arg(GetTopBarMenuButtonPath())));
    // Placed from the right edge: width - 140 plus 135 leaves a margin of 5 pixels. At 1024 the
    // button starts at 884, clear of the play button, which ends at 777 + 90 = 867.
    EXPECT_EQ(bar->finishTodayButton->geometry(), QRect(c.width - 140, 7, 135, 24));
    EXPECT_EQ(bar->actionButton->geometry(), QRect(c.width - 100, 210, 95, 24));
    // The picture and template buttons both end at width - 105, 5 pixels left of the action
    // button. They share that spot, so showing both at once would make them overlap.
    EXPECT_EQ(bar->pictureButton->geometry(), QRect(c.width - 210, 210, 105, 24));
    EXPECT_EQ(bar->templateButton->geometry(), QRect(c.width - 260, 210, 155, 24));
    // The three context buttons share a name; the lookup finds the ACTION button.
    EXPECT_EQ(bar->findChild<QPushButton*>(QStringLiteral("action_menu_button")), bar->actionButton);
    EXPECT_EQ(bar->historyNext->geometry(), QRect(40, 5, 20, 12));
    EXPECT_EQ(bar->bookmarksButton->geometry(), QRect(40, 55, 20, 20));
  }
}

TEST(TopBarLayout, StartsWithTheHistoryAndContextButtonsOff) {
  TopBar bar;
  EXPECT_FALSE(bar->historyBack->isEnabled());
  EXPECT_FALSE(bar->historyNext->isEnabled());
  EXPECT_FALSE(bar->IsBackEnabled());
  // isHidden is used because the bar itself is never shown: isVisible would be false for its
  // children whatever their own state, and would prove nothing.
  EXPECT_TRUE(bar->bookmarksButton->isHidden());
  EXPECT_FALSE(bar->bookmarksButton->isEnabled());
  // The casts give the list one element type, which the braces need because the widgets are of
  // different classes.
  for (QWidget* hidden : {static_cast<QWidget*>(bar->actionButton), static_cast<QWidget*>(bar->pictureButton),
                          static_cast<QWidget*>(bar->templateButton), static_cast<QWidget*>(bar->browseBack),
                          static_cast<QWidget*>(bar->bigPicture), static_cast<QWidget*>(bar->photo)})
    EXPECT_TRUE(hidden->isHidden());
  EXPECT_EQ(bar->activeMenu, 1);
  // The offset is one more than the number of days ahead: 2 stands for tomorrow, and 3 for the day
  // after.
  EXPECT_EQ(bar->calendarOffset, 2);
  EXPECT_EQ(bar->chosenDayCaption->text(), QStringLiteral("Tomorrow"));
  // With plain text format the label prints tags as characters; Qt's default format would guess
  // from the content and could render them.
  EXPECT_EQ(bar->loadedGameLabel->textFormat(), Qt::PlainText);
  EXPECT_EQ(bar->calendarDate->textFormat(), Qt::PlainText);

  // A link of a line reaches the bar's signal.
  QStringList links;
  QObject::connect(bar.bar.get(), &UpperArea::openLabelLink, [&](const QString& link) { links << link; });
  // Emitting the label's own signal stands in for a click on a link. The connection is direct, so
  // the list is filled before the next line reads it.
  emit bar->nameLine->linkActivated(QStringLiteral("player#3"));
  EXPECT_EQ(links, QStringList{QStringLiteral("player#3")});
}

TEST(TopBarLayout, TheQuickButtonsOpenTheirScreens) {
  TopBar bar;
  QStringList calls;
  UpperArea* b = bar.bar.get();
  // The bool becomes an integer when formatted, so false is recorded as 0.
  QObject::connect(b, &UpperArea::openHomeScreen, [&](bool h) { calls << QStringLiteral("home %1").arg(h); });
  QObject::connect(b, &UpperArea::openManagerNewsScreen,
                   [&](bool h, int message) { calls << QStringLiteral("news %1 %2").arg(h).arg(message); });
  QObject::connect(b, &UpperArea::openSearchScreen,
                   [&](bool h, USHORT kind) { calls << QStringLiteral("search %1 %2").arg(h).arg(kind); });
  bar->homeButton->click();
  bar->newsButton->click();
  bar->searchButton->click();
  // Comparing the whole list checks the arguments, the order and that each click sent one signal.
  EXPECT_EQ(calls, (QStringList{QStringLiteral("home 0"), QStringLiteral("news 0 -1"), QStringLiteral("search 0 0")}));
}

// The limit applies to the name itself: 18 characters stay whole, while "Nineteen chars abcd" has
// 19, loses its last one and gains three dots, giving 21 characters on screen.
TEST_F(TopBarWorld, LoadedGameNameIsCutAfterEighteenCharacters) {
  {
    TopBar bar;
    EXPECT_EQ(bar->loadedGameLabel->text(), QStringLiteral("None."));  // no game started yet
    bar->UpdateUpperArea();
    EXPECT_EQ(bar->loadedGameLabel->text(), QStringLiteral("NONE."));
  }
  // The database is dereferenced below, so the test must stop here if there is none.
  ASSERT_TRUE(g_Database);
  g_WorldState->GameStarted = true;
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {
      {"Eighteen chars abc", "EIGHTEEN CHARS ABC"},
      {"Nineteen chars abcd", "NINETEEN CHARS ABC..."},
      {"Short", "SHORT"},
  };
  for (const auto& c : cases) {
    g_Database->gameName = QLatin1String(c.name);
    TopBar bar;
    // The constructor fills the label in the name's own case and the refresh puts it in capitals,
    // so the text is upper-cased here before it is compared. A new bar for each case exercises
    // both paths.
    EXPECT_EQ(bar->loadedGameLabel->text().toUpper(), QLatin1String(c.shown)) << c.name;
    bar->UpdateUpperArea();
    EXPECT_EQ(bar->loadedGameLabel->text(), QLatin1String(c.shown)) << c.name;
  }
  g_Database->gameName = QStringLiteral("<b>x</b>");
  TopBar bar;
  EXPECT_EQ(bar->loadedGameLabel->text(), QStringLiteral("<b>x</b>"));  // shown as plain text
}

TEST(TopBarControls, EnablingAfterADayAdvanceLeavesBookmarksHidden) {
  TopBar bar;
  int off = 0;
  int on = 0;
  QObject::connect(bar.bar.get(), &UpperArea::disableSimMenu, [&] { ++off; });
  QObject::connect(bar.bar.get(), &UpperArea::enableSimMenu, [&] { ++on; });
  QWidget* const controls[] = {bar->browseBack,    bar->nameLine,        bar->titleLabel,        bar->calendarLeague,
                               bar->calendarDate,  bar->calendarTeam,    bar->calendarStanding,  bar->gameLabels[0],
                               bar->gameLabels[1], bar->gameLabels[2],   bar->calendarBack,      bar->calendarNext,
                               bar->historyBack,   bar->historyNext,     bar->gameButton,        bar->leagueButton,
                               bar->managerButton, bar->playButton,      bar->homeButton,        bar->newsButton,
                               bar->searchButton,  bar->bookmarksButton, bar->finishTodayButton, bar->actionButton};
  // The controls do not all start enabled, so the list is checked after each of the two calls and
  // not against the state at start.
  bar->DisableButtons();
  for (QWidget* control : controls) EXPECT_FALSE(control->isEnabled());
  EXPECT_EQ(off, 1);
  EXPECT_EQ(on, 0);

  bar->EnableButtons();
  // Enabling does not restore earlier states: the history arrows and the bookmarks button start
  // disabled and still end up enabled here. It is a later refresh that sets the arrows by the
  // history again.
  for (QWidget* control : controls) EXPECT_TRUE(control->isEnabled());
  EXPECT_TRUE(bar->bookmarksButton->isHidden());
  EXPECT_TRUE(bar->IsBackEnabled());  // whatever the history holds
  EXPECT_TRUE(bar->IsNextEnabled());
  EXPECT_EQ(on, 1);
  // Both counters are read after each call, so a call that also sent the opposite signal would be
  // noticed.
  EXPECT_EQ(off, 1);
}

TEST_F(TopBarWorld, AnUnemployedManagerHasNoCalendar) {
  TopBar bar;
  // A team of -1 means that the manager has no club. The date is still shown, since it depends on
  // the world and not on a team.
  w.manager->team = -1;
  bar->UpdateUpperArea();
  EXPECT_EQ(bar->calendarLeague->text(), QStringLiteral("UNEMPLOYED"));
  EXPECT_EQ(bar->calendarTeam->text(), QStringLiteral("UNEMPLOYED"));
  EXPECT_TRUE(bar->calendarStanding->text().isEmpty());
  for (QLabel* game : bar->gameLabels) EXPECT_EQ(game->text(), QStringLiteral("No Game"));
  EXPECT_EQ(bar->calendarDate->text(), ConvertDateToWeekdayString(Today()).toUpper());

  // Nobody has the turn: the same, and no unread count.
  g_CurrentManager = kNoManager;
  // With every index at -1 no record is chosen, yet the calendar part is still refreshed.
  bar->UpdateUpperAreaInfo(-1, -1, -1, -1, -1);
  EXPECT_EQ(bar->calendarTeam->text(), QStringLiteral("UNEMPLOYED"));
  for (QLabel* game : bar->gameLabels) EXPECT_EQ(game->text(), QStringLiteral("No Game"));
  EXPECT_TRUE(bar->newsCount->isHidden());
}

TEST_F(TopBarWorld, TheCalendarShowsTheManagersLeagueTeamAndGames) {
  CLeague* north = w.leagues.north;
  CTeam* own = w.leagues.northA;
  own->name = QStringLiteral("<b>Bold</b> & Co");
  // Two games today (the later in the schedule counts), one yesterday in the league's playoffs,
  // one tomorrow in another league's tournament, which does not count.
  world.AddScheduleGame(north, Today(), own->id, w.leagues.northB->id);
  // Taken between the two additions, so it is the index of the second game, and todays - 1 is the
  // first.
  const int todays = north->GetScheduleSize();
  world.AddScheduleGame(north, Today(), w.leagues.northB->id, own->id);
  CTournament* other = world.AddTournament();
  other->leagueId = w.leagues.south->id;
  // The manager's own team plays in this game, so only the tournament's league can keep it out of
  // tomorrow's slot.
  other->AddGame(Today().addDays(1), own->id, w.leagues.southA->id, -1);
  CTournament* playoffs = w.leagues.playoffs;
  // The playoff game below counts only if this tournament belongs to the manager's league.
  ASSERT_EQ(playoffs->leagueId, north->id);
  playoffs->AddGame(Today().addDays(-1), w.leagues.northB->id, own->id, -1);
  const int playoffGame = playoffs->GetGameCount() - 1;

  TopBar bar;
  bar->UpdateUpperArea();
  EXPECT_EQ(bar->calendarLeague->text(), north->GetPhaseLink());
  EXPECT_EQ(bar->calendarTeam->text(), own->GetHtmlLink(true, false, true));
  EXPECT_TRUE(Shown(bar->calendarTeam).contains(QStringLiteral("<B>BOLD</B> & CO")));  // escaped
  EXPECT_EQ(bar->calendarStanding->text(), own->GetStandingsLink(false, true));
  // The slots are today, yesterday and the chosen day, in that order, and not by date.
  EXPECT_EQ(bar->gameLabels[0]->text(), north->GetGameLinkText(todays, nullptr));
  // Makes sure that the two games of today give different texts; otherwise the check above could
  // not tell which one was picked.
  EXPECT_NE(bar->gameLabels[0]->text(), north->GetGameLinkText(todays - 1, nullptr));
  EXPECT_EQ(bar->gameLabels[1]->text(), north->GetGameLinkText(playoffGame, playoffs));
  // Two empty strings would also compare equal, so this shows that the playoff game really
  // produced a text.
  EXPECT_FALSE(bar->gameLabels[1]->text().isEmpty());
  EXPECT_EQ(bar->gameLabels[2]->text(), QStringLiteral("No Game"));
}

TEST_F(TopBarWorld, CalendarArrowsMoveTheChosenDayFromTomorrowOn) {
  world.AddScheduleGame(w.leagues.north, Today().addDays(2), w.leagues.northA->id, w.leagues.northB->id);
  const int later = w.leagues.north->GetScheduleSize() - 1;
  TopBar bar;
  bar->UpdateUpperArea();
  // Already at the lowest offset, so the slot must change nothing, even when called directly past
  // the disabled arrow.
  bar->calendarBackSlot();
  EXPECT_EQ(bar->calendarOffset, 2);
  EXPECT_EQ(bar->chosenDayCaption->text(), QStringLiteral("Tomorrow"));
  EXPECT_FALSE(bar->calendarBack->isEnabled());

  bar->calendarNextSlot();
  EXPECT_EQ(bar->calendarOffset, 3);
  // Offset 3 is two days after October 20, which is where the game was added; from here on the
  // caption is a date and not a word.
  EXPECT_EQ(bar->chosenDayCaption->text(), QStringLiteral("10/22/2014"));
  EXPECT_TRUE(bar->calendarBack->isEnabled());
  EXPECT_EQ(bar->gameLabels[2]->text(), w.leagues.north->GetGameLinkText(later, nullptr));

  bar->calendarNextSlot();
  EXPECT_EQ(bar->chosenDayCaption->text(), ConvertDateToNumericString(Today().addDays(3)));
  EXPECT_EQ(bar->gameLabels[2]->text(), QStringLiteral("No Game"));
  // Two steps undo the two forward steps, 4 to 3 to 2, and bring back both the word and the
  // disabled arrow.
  bar->calendarBackSlot();
  bar->calendarBackSlot();
  EXPECT_EQ(bar->calendarOffset, 2);
  EXPECT_EQ(bar->chosenDayCaption->text(), QStringLiteral("Tomorrow"));
  EXPECT_FALSE(bar->calendarBack->isEnabled());

  // A refresh takes the chosen day back to tomorrow.
  bar->calendarNextSlot();
  bar->UpdateUpperArea();
  EXPECT_EQ(bar->calendarOffset, 2);
  EXPECT_EQ(bar->chosenDayCaption->text(), QStringLiteral("Tomorrow"));
  EXPECT_FALSE(bar->calendarBack->isEnabled());
}

TEST_F(TopBarWorld, EachKindOfRecordShowsItsLinesAndPictures) {
  TopBar bar;
  CPlayer* p = g_PlayerList.at(0);
  bar->subButtonBar = new ButtonLabel(bar.bar.get(), 11);
  // These two start hidden, so they are shown first; otherwise the checks that the refresh hides
  // them would pass without it doing anything.
  bar->actionButton->show();
  bar->pictureButton->show();

  // The second to fifth arguments pick a league, team, player or staff member, with -1 for none.
  // After them come the set-up title, the retired flag, the news flag and the season year.
  bar->UpdateUpperAreaInfo(-1, -1, -1, p->id, -1);
  EXPECT_EQ(bar->nameLine->text(), p->GetTopBarNameLink());
  EXPECT_EQ(bar->titleLabel->text(), QString(p->GetTopBarInfoLink()).toUpper());
  EXPECT_FALSE(bar->awardsLabel->isHidden());
  // The name line is sized to its text, so the awards label can be placed only once the new name
  // has set the width.
  EXPECT_EQ(bar->awardsLabel->x(), bar->nameLine->width() + 15);
  EXPECT_TRUE(bar->bigPicture->isHidden());
  EXPECT_FALSE(bar->smallLogo->isHidden());
  EXPECT_FALSE(bar->photo->isHidden());
  EXPECT_TRUE(bar->actionButton->isHidden());
  EXPECT_TRUE(bar->pictureButton->isHidden());
  EXPECT_EQ(bar->shownKind, 3);

  // A retired player comes from the retired list and tells the player bar.
  CPlayer* old = w.retired.at(0);
  const int oldIndex = g_RetiredPlayerList.indexOf(old);
  // With the retired flag set, the player argument is a position in the retired list, hence the
  // lookup with indexOf and not the player's id.
  bar->UpdateUpperAreaInfo(-1, -1, -1, oldIndex, -1, -1, true);
  EXPECT_EQ(bar->nameLine->text(), old->GetTopBarNameLink());
  EXPECT_TRUE(bar->subButtonBar->IsRetired());

  CTeam* team = w.leagues.northB;
  bar->UpdateUpperAreaInfo(-1, -1, team->id, -1, -1);
  // The bar upper-cases the name line for teams, leagues and staff, but leaves a player's name
  // link as it is.
  EXPECT_EQ(bar->nameLine->text(), QString(team->GetTopBarTitleLink(-1)).toUpper());
  EXPECT_EQ(bar->titleLabel->text(), QString(team->GetStandingsLink(true, false)).toUpper());
  EXPECT_TRUE(bar->awardsLabel->isHidden());
  EXPECT_FALSE(bar->bigPicture->isHidden());
  EXPECT_TRUE(bar->smallLogo->isHidden());
  EXPECT_TRUE(bar->photo->isHidden());

  CLeague* league = w.leagues.south;
  // The year reaches the header link, so a league page can be titled for a past season.
  bar->UpdateUpperAreaInfo(-1, league->id, -1, -1, -1, -1, false, false, 2012);
  EXPECT_EQ(bar->nameLine->text(), QString(league->GetHeaderLink(2012)).toUpper());
  EXPECT_TRUE(bar->titleLabel->text().isEmpty());

  CPersonal* coach = w.headCoaches.at(1);
  bar->UpdateUpperAreaInfo(-1, -1, -1, -1, coach->id);
  EXPECT_EQ(bar->nameLine->text(), QString(coach->GetTopBarNameLink()).toUpper());
  EXPECT_EQ(bar->titleLabel->text(), QString(coach->GetTopBarInfoLink()).toUpper());
  EXPECT_TRUE(bar->bigPicture->isHidden());
  EXPECT_FALSE(bar->photo->isHidden());
  // A staff index that names nobody empties both lines.
  bar->UpdateUpperAreaInfo(-1, -1, -1, -1, 99999);
  EXPECT_TRUE(bar->nameLine->text().isEmpty());
  EXPECT_TRUE(bar->titleLabel->text().isEmpty());

  bar->UpdateUpperAreaInfo(-1, -1, -1, -1, -1, -1, false, true);
  EXPECT_EQ(bar->nameLine->text(), QStringLiteral("HOCKEY NEWS NETWORK"));
  EXPECT_FALSE(bar->bigPicture->isHidden());

  // The game set-up title leaves its style on the name line for what follows.
  bar->UpdateUpperAreaInfo(-1, -1, -1, -1, -1, 0);
  EXPECT_EQ(bar->nameLine->text(), QStringLiteral("GAME SETUP"));
  const QString setupStyle = QStringLiteral("QLabel { color: #FFFFFF; font-family: Arimo; font-size: 30px; }");
  EXPECT_EQ(bar->nameLine->styleSheet(), setupStyle);
  bar->UpdateUpperAreaInfo(-1, -1, team->id, -1, -1);
  EXPECT_EQ(bar->nameLine->styleSheet(), setupStyle);
}

// An out-of-range league, team or player index keeps the previous page's text and pictures, unlike
// an unknown staff index, which empties both lines. The cases use the list size, the first invalid
// position, and for retired players one further out.
TEST_F(TopBarWorld, AnIndexThatNamesNoRecordLeavesTheLines) {
  TopBar bar;
  CTeam* team = w.leagues.southA;
  bar->UpdateUpperAreaInfo(-1, -1, team->id, -1, -1);
  const QString name = bar->nameLine->text();
  const QString info = bar->titleLabel->text();
  // If the name were empty here, finding it unchanged below would show nothing.
  ASSERT_FALSE(name.isEmpty());
  const struct {
    int league, team, player;
    bool retired;
  } stale[] = {
      {-1, -1, int(g_PlayerList.size()), false},
      {-1, -1, int(g_RetiredPlayerList.size()) + 3, true},
      {-1, int(g_TeamList.size()), -1, false},
      {int(g_LeagueList.size()), -1, -1, false},
  };
  for (const auto& s : stale) {
    bar->UpdateUpperAreaInfo(-1, s.league, s.team, s.player, -1, -1, s.retired);
    EXPECT_EQ(bar->nameLine->text(), name);
    EXPECT_EQ(bar->titleLabel->text(), info);
    EXPECT_FALSE(bar->bigPicture->isHidden());
    EXPECT_TRUE(bar->awardsLabel->isHidden());
  }
}

TEST_F(TopBarWorld, NamesFromTheWorldStayText) {
  TopBar bar;
  CTeam* team = w.leagues.northB;
  team->name = QStringLiteral("<i>Ice</i> & Co");
  CPlayer* p = g_PlayerList.at(1);
  // A player holds a reference into the shared table of names, not the text, so the new name has
  // to be added there first.
  p->firstName = AddFirstName(QStringLiteral("<b>Al"));
  // The player's second line names his team, so this puts the same marked-up name through another
  // path.
  p->team = team->id;
  CLeague* league = w.leagues.south;
  league->name = QStringLiteral("<u>League");

  bar->UpdateUpperAreaInfo(-1, -1, team->id, -1, -1);
  EXPECT_TRUE(Shown(bar->nameLine).contains(QStringLiteral("<I>ICE</I> & CO")));
  bar->UpdateUpperAreaInfo(-1, -1, -1, p->id, -1);
  EXPECT_TRUE(Shown(bar->nameLine).contains(QStringLiteral("<B>AL")));
  EXPECT_TRUE(Shown(bar->titleLabel).contains(QStringLiteral("<I>ICE</I> & CO")));
  bar->UpdateUpperAreaInfo(-1, league->id, -1, -1, -1);
  EXPECT_TRUE(Shown(bar->nameLine).contains(QStringLiteral("<U>LEAGUE")));
}

// The badge has room for one character: 9 is the last number shown as a digit, and from 10 on it
// is an exclamation mark. Zero both empties and hides it.
TEST_F(TopBarWorld, TheUnreadCountShowsUpToNine) {
  TopBar bar;
  const struct {
    quint16 unread;
    const char* shown;
  } cases[] = {{0, ""}, {1, "1"}, {9, "9"}, {10, "!"}, {400, "!"}};
  for (const auto& c : cases) {
    w.manager->unreadMessages = c.unread;
    bar->updateUpperAreaNewsIcon();
    EXPECT_EQ(bar->newsCount->text(), QLatin1String(c.shown)) << c.unread;
    EXPECT_EQ(bar->newsCount->isHidden(), c.unread == 0) << c.unread;
  }
}

// Both buttons are refused in just one combination, a shared game whose current manager is not the
// commissioner. The commissioner flag has no effect when the game is not shared.
TEST_F(TopBarWorld, SharedGamesLeaveTheDayToTheCommissioner) {
  TopBar bar;
  const struct {
    bool shared;
    bool commissioner;
    bool enabled;
  } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}, {false, true, true}};
  for (const auto& c : cases) {
    g_WorldState->MultipleManagers = c.shared;
    w.manager->commissioner = c.commissioner;
    bar->UpdateUpperAreaInfo(-1, -1, w.leagues.northA->id, -1, -1);
    EXPECT_EQ(bar->finishTodayButton->isEnabled(), c.enabled) << c.shared << c.commissioner;
    EXPECT_EQ(bar->playButton->isEnabled(), c.enabled) << c.shared << c.commissioner;
  }
  // Nobody with the turn: nothing to refuse.
  g_WorldState->MultipleManagers = true;
  // Sets up the refused combination again, so that it is the absent manager alone that leaves the
  // button enabled.
  w.manager->commissioner = false;
  g_CurrentManager = kNoManager;
  bar->UpdateUpperAreaInfo(-1, -1, w.leagues.northA->id, -1, -1);
  EXPECT_TRUE(bar->finishTodayButton->isEnabled());
}

TEST_F(TopBarWorld, TeamColoursFillTheStyles) {
  // Short templates keep the expected strings readable, and the repeated [BGCOLOR] shows that each
  // occurrence is replaced, not just the first.
  settings.settings.style_upper_area_menu_button = QStringLiteral("B [BGCOLOR] [TEXTCOLOR] [BGCOLOR]");
  settings.settings.style_upper_area_menu_quick = QStringLiteral("Q [BGCOLOR] [TEXTCOLOR]");
  settings.settings.style_finish_today_button = QStringLiteral("F [BGCOLOR] [TEXTCOLOR]");
  settings.settings.style_table_header_normal = QStringLiteral("PLAIN");
  CTeam* own = w.leagues.northA;
  own->secondaryColor = QColor(10, 20, 30);
  own->textColor = QColor(0xab, 0xcd, 0xef);
  TopBar bar;

  // Without team colours every button and the panel lose their style.
  settings.settings.team_colors = false;
  // With no team selected, SetUpperArea has to fall back on the manager's own team and league.
  g_SelectedTeam = -1;
  EXPECT_TRUE(bar->SetUpperArea(ScreenId::kRoster, 0));
  EXPECT_EQ(g_SelectedTeam, own->id);
  EXPECT_EQ(g_CurrentLeague, own->league);
  for (QPushButton* b : {bar->gameButton, bar->leagueButton, bar->managerButton, bar->playButton})
    EXPECT_TRUE(b->styleSheet().isEmpty());
  EXPECT_TRUE(bar->quickPanel->styleSheet().isEmpty());
  EXPECT_TRUE(bar->finishTodayButton->styleSheet().isEmpty());

  settings.settings.team_colors = true;
  bar->SetUpperArea(ScreenId::kRoster, 0);
  // The background is the team's secondary color with an alpha of 100, and the text is its text
  // color in hex.
  EXPECT_EQ(bar->gameButton->styleSheet(), QStringLiteral("B rgba(10,20,30,100) #abcdef rgba(10,20,30,100)"));
  EXPECT_EQ(bar->quickPanel->styleSheet(), QStringLiteral("Q rgba(10,20,30,100) #abcdef"));
  // The finish button differs from the others: its alpha is 120 and its text is white whatever the
  // team's text color.
  EXPECT_EQ(bar->finishTodayButton->styleSheet(), QStringLiteral("F rgba(10,20,30,120) #FFFFFF"));

  // The refresh restyles the highlighted button only; without colours in the plain style.
  settings.settings.team_colors = false;
  // Menu 2 is the manager button, so the refresh gives it the plain style while the game button
  // keeps the team colors from the call before.
  bar->activeMenu = 2;
  bar->UpdateUpperArea();
  EXPECT_EQ(bar->managerButton->styleSheet(), QStringLiteral("PLAIN"));
  EXPECT_EQ(bar->quickPanel->styleSheet(), QStringLiteral("PLAIN"));
  EXPECT_EQ(bar->finishTodayButton->styleSheet(), QStringLiteral("PLAIN"));
  EXPECT_EQ(bar->gameButton->styleSheet(), QStringLiteral("B rgba(10,20,30,100) #abcdef rgba(10,20,30,100)"));

  // A manager without a club: the first team and league.
  w.manager->team = -1;
  bar->SetUpperArea(ScreenId::kRoster, 0);
  EXPECT_EQ(g_SelectedTeam, 0);
  EXPECT_EQ(g_CurrentLeague, 0);
  // Cleared again to show that the refresh makes the same fallback to the first team by itself.
  g_SelectedTeam = -1;
  bar->UpdateUpperArea();
  EXPECT_EQ(g_SelectedTeam, 0);
}

TEST_F(TopBarWorld, HistoryArrowsFollowTheWayThePageWasReached) {
  TopBar bar;
  CTeam* team = w.leagues.northA;
  auto refresh = [&] { bar->UpdateUpperAreaInfo(-1, -1, team->id, -1, -1); };

  // The first ordinary page after start offers no history.
  g_BackDisabledOnce = true;
  // Enabled by hand first, so that the refresh has to turn it off.
  bar->historyBack->setEnabled(true);
  refresh();
  EXPECT_FALSE(bar->IsBackEnabled());
  EXPECT_FALSE(bar->IsNextEnabled());
  EXPECT_FALSE(g_BackDisabledOnce);
  // The flag was used up by the first refresh, so this one is an ordinary page: back is on, and
  // there is nothing ahead.
  refresh();
  EXPECT_TRUE(bar->IsBackEnabled());
  EXPECT_FALSE(bar->IsNextEnabled());

  // After a run of several days the back arrow keeps its state.
  g_SimScreenMode = true;
  // Both arrows are set opposite to what an ordinary refresh gives. Back staying off shows that it
  // was left alone, while next is still switched off.
  bar->historyBack->setEnabled(false);
  bar->historyNext->setEnabled(true);
  refresh();
  EXPECT_FALSE(bar->IsBackEnabled());
  EXPECT_FALSE(bar->IsNextEnabled());
  // Must be cleared before the moves below, or the back arrow would keep its state there too.
  g_SimScreenMode = false;

  // The top is a count, so the newest page is at top - 1. With a top of 4, position 3 has nothing
  // ahead and position 0 nothing behind; positions 1 and 2 allow both directions.
  const struct {
    bool back;
    int position;
    int top;
    bool backEnabled;
    bool nextEnabled;
  } moves[] = {
      {true, 0, 4, false, true},   // back to the oldest page
      {true, 2, 4, true, true},    // back, more behind
      {false, 3, 4, true, false},  // forward to the newest page
      {false, 1, 4, true, true},   // forward, more ahead
  };
  for (const auto& m : moves) {
    // The two flags are set as opposites before each refresh, so a case is either a step back or a
    // step forward and does not depend on what the last refresh left in them.
    g_HistoryBackStep = m.back;
    g_HistorySkipPush = !m.back;
    g_HistoryPos = m.position;
    g_HistoryTop = m.top;
    refresh();
    EXPECT_EQ(bar->IsBackEnabled(), m.backEnabled) << m.back << m.position;
    EXPECT_EQ(bar->IsNextEnabled(), m.nextEnabled) << m.back << m.position;
  }
}
