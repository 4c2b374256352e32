// The simulation screen on fixture leagues: its layout at 1280 x 720, the animation, the
// regular-season panels (marked standings rows, conference tables, news) and the playoff
// brackets, the stop button with and without a current manager, and the first-show resize.
#include "ui/screens/simulation/simscreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <limits>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/leagueseason_world.h"
#include "fixtures/tournament_world.h"
#include "ui/screens/simulation/screenarea.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/labels/labelfit.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/panels/playoffstandartlabel.h"
#include "ui/widgets/tables/table.h"
#include "world/helper/helper.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// A parent of 1280 x (720 + the top bar) with the content area at (0, 0, 1280, 720), and a
// helper whose animation frame n is n pixels wide. The globals are restored afterwards.
class ScreenHost {
  ScopedScreenArea m_area;  // first: set before the parent and the screen, restored after

 public:
  // The main window's width is separate from the 1280 of the content area, so a test can change
  // the one without the other.
  explicit ScreenHost(int mainWindowWidth = 1280)
      : m_area(0, 0, 1280, 720, mainWindowWidth, kUpperAreaHeight),
        m_league(g_CurrentLeague),
        m_manager(g_CurrentManager) {
    parent.resize(1280, 720 + kUpperAreaHeight);
    // The numbered pictures go only into a helper made here. One that is already installed, such
    // as that of an enclosing host, is used as it is and not cleared by the destructor.
    if (!g_CHelper) {
      m_helper = std::make_unique<CHelper>();
      g_CHelper = m_helper.get();
      for (int n = 1; n <= kSimAnimationFrameCount; ++n) g_CHelper->simAnimationFrames[n] = QPixmap(n, 1);
    }
  }
  ~ScreenHost() {
    // The screen is held by the pointer and is also a child of the parent widget. Deleting it
    // first takes it off the parent's list, so it isn't deleted twice, and it goes while the
    // helper and the selection are still set.
    screen.reset();
    if (m_helper) g_CHelper = nullptr;
    g_CurrentLeague = m_league;
    g_CurrentManager = m_manager;
  }
  ScreenHost(const ScreenHost&) = delete;
  ScreenHost& operator=(const ScreenHost&) = delete;

  // Selects the league and the manager before the screen is built, because building already runs a
  // refresh. The host keeps ownership, so the returned pointer ends with the next reset of screen.
  // A second Open builds the new screen before the old one is deleted; the tests reset first to
  // avoid having both under one parent.
  SimScreen* Open(const CLeague* league, quint16 manager) {
    g_CurrentLeague = quint16(league->id);
    g_CurrentManager = manager;
    screen = std::make_unique<SimScreen>(&parent);
    return screen.get();
  }
  // The width of the picture on the animation label: the number of the frame shown.
  int ShownFrame() const {
    // A missing label and a label without a picture both give 0, which is no valid frame number as
    // frames start at 1.
    auto* label = screen->findChild<QLabel*>(QStringLiteral("sim_animation"));
    return label ? label->pixmap(Qt::ReturnByValue).width() : 0;
  }

  QWidget parent;
  std::unique_ptr<SimScreen> screen;

 private:
  quint16 m_league, m_manager;
  std::unique_ptr<CHelper> m_helper;
};

// The position is relative to the item's own parent widget. An item that isn't found gives an
// empty rectangle, so a renamed box fails the comparison instead of crashing the test.
QRect Rect(const QWidget* overlay, const QString& name) {
  const QWidget* item = overlay->findChild<QWidget*>(name);
  return item ? item->geometry() : QRect();
}

int VisibleColumns(const QTreeWidget* table) {
  int n = 0;
  // Goes by the hidden flag alone; a column squeezed to no width would still count.
  for (int c = 0; c < table->columnCount(); ++c) n += table->isColumnHidden(c) ? 0 : 1;
  return n;
}

// The team link text on the left of a series box.
QString HomeText(const QWidget* overlay, const QString& box) {
  // Looks up the box first and then the team label inside it, because the name TeamHome alone
  // doesn't say which box is meant. An empty result can mean a missing box, a missing label or a
  // label without text.
  auto* label = overlay->findChild<PlayoffStandartLabel*>(box);
  auto* team = label ? label->findChild<QLabel*>(QStringLiteral("TeamHome")) : nullptr;
  return team ? WholeLabelText(team) : QString();
}

TEST(SimScreenLayout, PanelsBracketsAndLeaderColumnsAt1280By720) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  ScreenHost host;
  SimScreen* screen = host.Open(w.leagues.north, kNoManager);
  EXPECT_EQ(screen->objectName(), QStringLiteral("HomeScreen"));
  EXPECT_EQ(screen->size(), QSize(1280, 720));
  // The panels are spaced 5 pixels apart. Across, 5 + 256 + 5 = 266 starts the middle column, 266
  // + 768 + 5 = 1039 the right one, and 1039 + 236 leaves 5 at the edge. Down, 25 + 226 + 5 = 256
  // and 256 + 226 + 5 = 487; the last panel is 2 pixels taller so that it ends at 715.
  EXPECT_EQ(screen->goalsPanel->geometry(), QRect(5, 25, 256, 226));
  EXPECT_EQ(screen->assistsPanel->geometry(), QRect(5, 256, 256, 226));
  EXPECT_EQ(screen->pointsPanel->geometry(), QRect(5, 487, 256, 228));
  EXPECT_EQ(screen->standingsPanel->geometry(), QRect(266, 25, 768, 518));
  // Starts 5 pixels below the standings, 25 + 518 + 5 = 548, and ends at 715 like the panels on
  // both sides.
  EXPECT_EQ(screen->newsPanel->geometry(), QRect(266, 548, 768, 167));
  EXPECT_EQ(screen->goalieWinsPanel->geometry(), QRect(1039, 25, 236, 226));
  EXPECT_EQ(screen->savePctPanel->geometry(), QRect(1039, 256, 236, 226));
  EXPECT_EQ(screen->gaaPanel->geometry(), QRect(1039, 487, 236, 228));

  QWidget* two = screen->twoConferenceBracketOverlay;
  EXPECT_EQ(Rect(two, QStringLiteral("2confs_r4_game1")).width(), 169);  // B
  EXPECT_EQ(Rect(two, QStringLiteral("2confs_r4_game5")).x(), 1082);     // E
  EXPECT_EQ(Rect(two, QStringLiteral("2confs_r1_game1")), QRect(548, 249, 169, 105));
  EXPECT_EQ(Rect(screen->bracketOverlay, QStringLiteral("r4_game1")).width(), 305);             // b
  EXPECT_EQ(Rect(screen->groupBracketOverlay, QStringLiteral("group_r3_game1")).width(), 310);  // g
  // The casts give the braced list one element type, without which the loop can't deduce it.
  for (QWidget* overlay :
       {two, static_cast<QWidget*>(screen->bracketOverlay), static_cast<QWidget*>(screen->groupBracketOverlay)})
    EXPECT_EQ(Rect(overlay, QStringLiteral("ChampIcon")).x(), 440);

  // Everything is made once: 37 boxes, 68 line pieces, 3 champion labels, 10 tables.
  EXPECT_EQ(screen->findChildren<PlayoffStandartLabel*>().size(), 37);
  EXPECT_EQ(screen->findChildren<PlayoffLabel*>().size(), 68);
  EXPECT_EQ(screen->findChildren<QLabel*>(QStringLiteral("ChampIcon")).size(), 3);
  EXPECT_EQ(screen->findChildren<Table*>().size(), 10);
  EXPECT_EQ(VisibleColumns(screen->goalsTable), 5);
  // Only the screen goes here; the host itself stays. The second host nests inside it, finds a
  // helper already set, and is destroyed first, so each puts back what it found.
  host.screen.reset();

  // The leader columns follow the main window's width fixed at start-up, not the screen's.
  ScreenHost narrow(1279);
  SimScreen* small = narrow.Open(w.leagues.north, kNoManager);
  // The screen is as wide as before, yet one pixel less of main window width, 1279 for 1280, costs
  // each leader table its fifth column.
  EXPECT_EQ(small->width(), 1280);
  for (const Table* table : {small->goalsTable, small->savePctTable, small->gaaTable})
    EXPECT_EQ(VisibleColumns(table), 4);
  EXPECT_EQ(small->gaaTable->headerItem()->text(3), QStringLiteral("GAA"));
}

TEST(SimScreenAnimation, RunsFromOneToSeventyTwoAndWraps) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  ScreenHost host;
  SimScreen* screen = host.Open(w.leagues.north, kNoManager);
  EXPECT_EQ(host.ShownFrame(), 1);  // the build's refresh
  EXPECT_EQ(screen->animationFrame, 2);
  // These 71 calls show frames 2 to 72; the field holds the frame to show next, not the one on
  // screen.
  for (int frame = 2; frame <= 72; ++frame) screen->UpdateSimScreen(false, true);
  EXPECT_EQ(host.ShownFrame(), 72);
  screen->UpdateSimScreen(false, true);
  EXPECT_EQ(host.ShownFrame(), 1);
  // A counter already past the last frame must also fall back to frame 1 instead of reading beyond
  // the pictures.
  screen->animationFrame = 73;
  screen->UpdateSimScreen(false, true);
  EXPECT_EQ(host.ShownFrame(), 1);
  // Counts 71 + 1 + 1 animation calls. The refresh at build time is not among them: it is the
  // single standings update checked next.
  EXPECT_EQ(screen->animationUpdates, 73);
  EXPECT_EQ(screen->standingsUpdates, 1);
}

// A season league of `teams` teams, opened as a game, with a scorer on the first team.
struct SeasonScreenWorld {
  // The league is built into the world before the game is opened on it. Opening can post news of
  // its own, so tests compare with the count they find or look at the newest rows.
  explicit SeasonScreenWorld(int teams) {
    w = BuildSeasonLeagueWorld(world, teams);
    world.OpenGame();
  }
  // Writes the goals straight into a regular-season line of the first team. An open screen shows
  // them only after a refresh that includes the leaders.
  CPlayer* AddScorer(const char* name, quint16 goals) {
    CPlayer* p = AddSeasonLeaguePlayer(world, w, w.teams.first(), kPositionCentre, name, 5.0, false);
    CSkaterStatLine* line = world.AddSkaterSeasonLine(p, w.teams.first()->id, w.league->id, kStatRegularSeason, 10);
    line->goals = goals;
    return p;
  }
  void AddNews(const QString& subject, const QDate& date) {
    auto* message = new CMessage();
    message->date = date;
    // Ties the message to the league whose screen is opened.
    message->leagueSlots[0] = w.league->id;
    message->SetSubject(subject);
    g_Database->AddNewsMessage(message);
  }
  FixtureWorld world;
  SeasonLeagueWorld w;
};

TEST(SimScreenRefresh, PlainCallsRefreshTheNewsAndNoLeaders) {
  SeasonScreenWorld s(4);
  ScreenHost host;
  SimScreen* screen = host.Open(s.w.league, kNoManager);
  EXPECT_EQ(screen->goalsTable->topLevelItemCount(), 0);
  const int news = screen->newsTable->topLevelItemCount();  // what the opened game posted
  // Scorer and news are added after the screen was built, so only a later refresh can bring them
  // in.
  s.AddScorer("Ahlberg", 9);
  s.AddNews(QStringLiteral("Trade talk"), WorldDate());
  screen->UpdateSimScreen();
  EXPECT_EQ(screen->goalsTable->topLevelItemCount(), 0);
  // The number of items already there isn't fixed and the list stops at ten: 3 items become 4, but
  // 10 stay 10.
  ASSERT_EQ(screen->newsTable->topLevelItemCount(), std::min(news + 1, 10));
  EXPECT_EQ(screen->newsTable->topLevelItem(0)->text(1), QStringLiteral("Trade talk"));
  screen->UpdateSimScreen(true);
  ASSERT_EQ(screen->goalsTable->topLevelItemCount(), 1);
  EXPECT_EQ(screen->goalsTable->topLevelItem(0)->text(4), QStringLiteral("9"));
  // One update comes from the build and one from the call with true; the plain call is counted
  // under otherUpdates.
  EXPECT_EQ(screen->standingsUpdates, 2);
  EXPECT_EQ(screen->otherUpdates, 1);
}

TEST(SimScreenRefresh, NewsSubjectsReadAsTyped) {
  SeasonScreenWorld s(4);
  const QString manager = QStringLiteral("Tom & Jerry <b>");
  // The ampersand and the angle brackets are stored as HTML entities. The table must show the
  // characters themselves, neither the entities nor bold text.
  s.AddNews(manager.toHtmlEscaped() + QStringLiteral(" takes over"), WorldDate());  // as the news code escapes names
  ScreenHost host;
  SimScreen* screen = host.Open(s.w.league, kNoManager);
  ASSERT_GE(screen->newsTable->topLevelItemCount(), 1);
  EXPECT_EQ(screen->newsTable->topLevelItem(0)->text(1), QStringLiteral("Tom & Jerry <b> takes over"));
}

TEST(SimScreenRefresh, TodaysNewsSaysTodayAndTenItemsAtMost) {
  SeasonScreenWorld s(4);
  const QDate today = WorldDate();
  // Item i is i days old, eleven items in all. The list holds ten, so items 0 to 9 fill it and
  // item 10 drops out.
  for (int i = 10; i >= 0; --i) s.AddNews(QStringLiteral("Item %1").arg(i), today.addDays(-i));  // newest last
  ScreenHost host;
  SimScreen* screen = host.Open(s.w.league, kNoManager);
  ASSERT_EQ(screen->newsTable->topLevelItemCount(), 10);
  EXPECT_EQ(screen->newsTable->topLevelItem(0)->text(1), QStringLiteral("Item 0"));
  EXPECT_EQ(screen->newsTable->topLevelItem(0)->text(2), QStringLiteral("Today"));
  // Only the current day is written as a word; from yesterday on the date is spelled out.
  EXPECT_EQ(screen->newsTable->topLevelItem(1)->text(2), today.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
  EXPECT_EQ(screen->newsTable->topLevelItem(9)->text(1), QStringLiteral("Item 9"));
  EXPECT_TRUE(screen->newsTable->findItems(QStringLiteral("Item 10"), Qt::MatchExactly, 1).isEmpty());
  EXPECT_TRUE(screen->newsTable->isVisibleTo(screen));
}

// Marked places are shown as selected rows, so the selection is what tells them. Rows are returned
// counted from 1: item 11 comes back as place 12.
QList<int> SelectedRows(const QTreeWidget* table) {
  QList<int> rows;
  for (int i = 0; i < table->topLevelItemCount(); ++i)
    if (table->topLevelItem(i)->isSelected()) rows << i + 1;
  return rows;
}

// A league-wide playoff of 16 and a pre-playoff round of 8 in a league of 24 teams: places 12
// (16 - 4) and 20 (12 + 8). A playoff by conference leaves no direct place, and then no
// pre-playoff place either.
TEST(SimScreenStandings, MarksTheLastDirectAndPrePlayoffPlaces) {
  struct Case {
    // Goes into calcPartMode: 0 for a league-wide playoff, 1 for one by conference.
    quint16 playoffGrouping;
    QList<int> marked;
  };
  for (const Case& c : {Case{0, {12, 20}}, Case{1, {}}}) {
    FixtureWorld world;
    LeagueShape shape;
    shape.teams = {{24}};
    shape.conferences = false;
    shape.divisions = false;
    PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Wide League"), shape);
    // The expected places are worked out from 16 playoff teams, so a fixture with another first
    // round must stop here.
    ASSERT_EQ(w.playoffs->startRound, kRoundOfSixteen);
    w.playoffs->calcPartMode = c.playoffGrouping;
    CTournament* pre = world.AddTournament();
    pre->kind = kTournamentPlayoffs;
    pre->leagueId = w.shaped.league->id;
    pre->isPreRound = true;
    // Eight teams play for four places, which is where the 4 and the 8 in the sums above come
    // from.
    pre->startRound = kRoundQuarterfinals;
    pre->calcPartMode = 0;
    w.shaped.league->seasonPhase = kPhaseRegularSeason;
    ScreenHost host;
    SimScreen* screen = host.Open(w.shaped.league, kNoManager);
    EXPECT_EQ(screen->standingsTable->topLevelItemCount(), 24);
    EXPECT_EQ(SelectedRows(screen->standingsTable), c.marked) << c.playoffGrouping;
    // A league without conferences needs just one table.
    EXPECT_TRUE(screen->standingsTable2->isHidden());
  }
}

TEST(SimScreenStandings, TheManagersConferenceComesFirst) {
  FixtureWorld world;
  LeagueShape shape;
  // Two conferences with one division of three teams each. Indexes 0 to 2 belong to the first and
  // 3 to 5 to the second, so team 4 is in conference 1 counted from 0, which the header shows as
  // CONFERENCE 2.
  shape.teams = {{3}, {3}};
  shape.divisions = false;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Split League"), shape);
  w.shaped.league->seasonPhase = kPhaseRegularSeason;
  CTeam* own = w.shaped.teams.at(4);
  ASSERT_EQ(own->conference, 1);
  CPersonal* manager = world.AddHumanManager(own->id);
  ScreenHost host;
  // The screen gets only the manager's id and has to find the team, and with it the conference to
  // put first, by itself.
  SimScreen* screen = host.Open(w.shaped.league, quint16(manager->id));
  EXPECT_EQ(screen->managerTeam, own);
  EXPECT_EQ(screen->standingsTable->headerItem()->text(2), QStringLiteral("CONFERENCE 2"));
  EXPECT_EQ(screen->standingsTable2->headerItem()->text(2), QStringLiteral("CONFERENCE 1"));
  ASSERT_EQ(screen->standingsTable->topLevelItemCount(), 3);
  QStringList first;
  for (int i = 0; i < 3; ++i) first << screen->standingsTable->topLevelItem(i)->text(2);
  EXPECT_TRUE(first.contains(own->GetFullName(-1)));
  EXPECT_TRUE(screen->standingsTable2->isVisibleTo(screen));
  // Two tables share the panel with a gap of 5: 763 / 2 is 381 in whole numbers.
  EXPECT_EQ(screen->standingsTable->width(), (768 - 5) / 2);
}

// A league on 1 June in its playoffs, its playoff tournament running with the rounds asked and
// every slot of those rounds filled with a team of its own.
struct JunePlayoffs {
  JunePlayoffs(const LeagueShape& shape, std::initializer_list<int> rounds) {
    w = BuildPlayoffWorld(world, QStringLiteral("June League"), shape);
    world.SetWorldDate(QDate(2015, 6, 1));
    w.shaped.league->seasonPhase = kPhasePlayoffs;
    CTournament* t = w.playoffs;
    t->isRunning = true;
    // Clears the fixture's own rounds, so that only the rounds asked for need wins and count as
    // played.
    for (int r = 0; r < CTournament::kRounds; ++r) t->winsNeeded[r] = 0;
    for (int round : rounds) {
      // The wins are stored in reverse order of the round numbers: round 0, the final, uses the
      // last entry.
      t->winsNeeded[CTournament::kRounds - 1 - round] = 4;
      // Each round further from the final doubles the slots: round 0 has 2, round 2 has 8 and
      // round 3 has 16.
      const int slotCount = 2 << round;
      for (int slot = 0; slot < slotCount; ++slot)
        t->SetBracketSlot(round, slot, 0, w.shaped.teams.at(slot % w.shaped.teams.size())->id);
    }
  }
  FixtureWorld world;
  PlayoffWorld w;
};

TEST(SimScreenPlayoffs, TwoConferencesPutEachRoundsSecondHalfFirst) {
  LeagueShape shape;
  // Two conferences of two divisions with four teams each, 16 in all, so the round of sixteen can
  // fill each slot with a different team.
  shape.teams = {{4, 4}, {4, 4}};
  JunePlayoffs june(shape, {kRoundOfSixteen, kRoundQuarterfinals, kRoundSemifinals, kRoundFinal});
  CTournament* t = june.w.playoffs;
  // The fixture chooses a playoff by conference for this shape; the view with two conferences is
  // expected on that ground.
  ASSERT_EQ(t->calcPartMode, 1);
  ScreenHost host;
  SimScreen* screen = host.Open(june.w.shaped.league, kNoManager);
  EXPECT_EQ(screen->shownView, SimScreen::View::TwoConferences);
  EXPECT_TRUE(screen->twoConferenceBracketOverlay->isVisibleTo(screen));
  EXPECT_TRUE(screen->bracketOverlay->isHidden());
  EXPECT_TRUE(screen->newsPanel->isHidden());
  EXPECT_TRUE(screen->newsTable->isHidden());
  QWidget* o = screen->twoConferenceBracketOverlay;
  auto homeOf = [&](int round, int series) {
    // The round comes as a flat list with four numbers for each series, the home team first.
    // Series 4 therefore starts at entry 16.
    const QList<qint32> s = t->GetRoundSeries(round);
    return GetTeamByIndex(s.value(4 * series, -1))->GetHtmlLink(false, false, false);
  };
  // Of eight series, number 4 opens the first box and number 0 the fifth. With four series the
  // first box takes number 2 and the last number 1; with two, the first box takes number 1. The
  // final has one series and nothing to swap.
  EXPECT_EQ(HomeText(o, QStringLiteral("2confs_r4_game1")), homeOf(kRoundOfSixteen, 4));
  EXPECT_EQ(HomeText(o, QStringLiteral("2confs_r4_game5")), homeOf(kRoundOfSixteen, 0));
  EXPECT_EQ(HomeText(o, QStringLiteral("2confs_r3_game1")), homeOf(kRoundQuarterfinals, 2));
  EXPECT_EQ(HomeText(o, QStringLiteral("2confs_r3_game4")), homeOf(kRoundQuarterfinals, 1));
  EXPECT_EQ(HomeText(o, QStringLiteral("2confs_r2_game1")), homeOf(kRoundSemifinals, 1));
  EXPECT_EQ(HomeText(o, QStringLiteral("2confs_r1_game1")), homeOf(kRoundFinal, 0));

  // The first show delivers a resize; the bracket the refresh chose stays.
  host.parent.show();
  QApplication::processEvents();
  EXPECT_TRUE(screen->twoConferenceBracketOverlay->isVisible());
  // The overlay spans the content area less the margins: 1280 - 2 * 5 = 1270 wide and 720 - 25 - 5
  // = 690 high.
  EXPECT_EQ(screen->twoConferenceBracketOverlay->geometry(), QRect(5, 25, 1270, 690));
}

TEST(SimScreenPlayoffs, OneConferenceLinesFollowTheFlagAndThePlayedRounds) {
  LeagueShape shape;
  shape.teams = {{16}};
  shape.conferences = false;
  shape.divisions = false;
  auto line = [](const SimScreen* s, int n) {
    return s->bracketOverlay->findChild<PlayoffLabel*>(
        QStringLiteral("Highlights_line_%1").arg(n, 2, 10, QLatin1Char('0')));
  };
  {
    JunePlayoffs june(shape, {kRoundOfSixteen, kRoundQuarterfinals, kRoundSemifinals, kRoundFinal});
    june.w.playoffs->calcPartMode = 0;
    // With this flag set no connecting line is shown, even though all four rounds are played.
    june.w.playoffs->fixPrevRound = true;
    ScreenHost host;
    SimScreen* screen = host.Open(june.w.shaped.league, kNoManager);
    EXPECT_EQ(screen->shownView, SimScreen::View::OneConference);
    for (int n = 1; n <= 28; ++n) EXPECT_TRUE(line(screen, n)->isHidden()) << n;
  }
  {
    JunePlayoffs june(shape, {kRoundSemifinals, kRoundFinal});
    june.w.playoffs->calcPartMode = 0;
    ScreenHost host;
    SimScreen* screen = host.Open(june.w.shaped.league, kNoManager);
    for (int n = 1; n <= 24; ++n) EXPECT_TRUE(line(screen, n)->isHidden()) << n;  // rounds hidden at build
    for (int n = 25; n <= 28; ++n) EXPECT_FALSE(line(screen, n)->isHidden()) << n;
    EXPECT_TRUE(screen->bracketOverlay->findChild<QWidget*>(QStringLiteral("r4_game1"))->isHidden());
    EXPECT_FALSE(HomeText(screen->bracketOverlay, QStringLiteral("r2_game2")).isEmpty());
    // A call without standings hides the panels and leaves the bracket as it is.
    screen->UpdateSimScreen();
    EXPECT_FALSE(screen->bracketOverlay->isHidden());
    EXPECT_TRUE(screen->goalsPanel->isHidden());
  }
}

// An interleague tournament with a group stage: its standings above an eight-team bracket. Two
// first quarterfinal series without a second team put series 3 in the second box; with two
// relegation places row 2 is marked.
TEST(SimScreenPlayoffs, TheGroupViewOrdersItsBoxesAndMarksTheRelegationCount) {
  LeagueShape shape;
  shape.teams = {{8}};
  shape.conferences = false;
  shape.divisions = false;
  JunePlayoffs june(shape, {});
  // The league's own playoff is stopped, so that the group tournament is the one the screen shows.
  june.w.playoffs->isRunning = false;
  june.w.shaped.rules->relegationTeams = 2;
  CTournament* group = june.world.AddTournament();
  group->kind = kTournamentInterleague;
  group->leagueIds = {june.w.shaped.league->id};
  group->hasGroupStage = true;
  group->participants = june.w.shaped.teams;
  for (quint16& wins : group->winsNeeded) wins = 0;
  // Only the quarterfinals need wins, again stored in reverse order, so the bracket has this round
  // alone.
  group->winsNeeded[CTournament::kRounds - 1 - kRoundQuarterfinals] = 2;
  const QList<QPair<int, int>> pairs = group->GetRoundPairs(kRoundQuarterfinals);
  ASSERT_EQ(pairs.size(), 4);
  for (int k = 0; k < 4; ++k) {
    group->SetBracketSlot(kRoundQuarterfinals, pairs.at(k).first, 0, june.w.shaped.teams.at(k)->id);
    // Series 0 and 1 have no second team, written as -1; series 2 and 3 get teams 6 and 7. Box 2
    // must then show series 3 and box 3 series 1, which the home teams 3 and 1 prove below.
    group->SetBracketSlot(kRoundQuarterfinals, pairs.at(k).second, 0, k < 2 ? -1 : june.w.shaped.teams.at(4 + k)->id);
  }
  ScreenHost host;
  SimScreen* screen = host.Open(june.w.shaped.league, kNoManager);
  EXPECT_EQ(screen->shownView, SimScreen::View::Group);
  EXPECT_FALSE(screen->groupStandingsOverlay->isHidden());
  QWidget* o = screen->groupBracketOverlay;
  const QString link = june.w.shaped.teams.at(3)->GetHtmlLink(false, false, false);
  EXPECT_EQ(HomeText(o, QStringLiteral("group_r3_game2")), link);
  EXPECT_EQ(HomeText(o, QStringLiteral("group_r3_game3")), june.w.shaped.teams.at(1)->GetHtmlLink(false, false, false));
  ASSERT_EQ(screen->groupStandingsTable->topLevelItemCount(), 8);
  // The mark comes from the rule set above: two relegation places select row 2 alone, and not both
  // rows.
  EXPECT_EQ(SelectedRows(screen->groupStandingsTable), QList<int>{2});
  EXPECT_EQ(screen->groupStandingsTable->headerItem()->text(15), QStringLiteral("Streak"));
}

TEST(SimScreenStop, TheButtonAsksTheCurrentManagerAndNobodyWithoutOne) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  ScreenHost host;
  SimScreen* screen = host.Open(w.leagues.north, quint16(w.manager->id));
  auto* button = screen->findChild<QPushButton*>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Press ESC or click to stop sim!"));
  button->click();
  // The click only leaves a request on the manager's record, which is where the test reads it.
  EXPECT_EQ(w.manager->simulationStop, 1);
  host.screen.reset();

  // A game of several human managers starts without a current manager record.
  w.manager->simulationStop = 0;
  SimScreen* bare = host.Open(w.leagues.north, kNoManager);
  EXPECT_EQ(bare->managerTeam, nullptr);
  // Both kinds of refresh have to cope with a null managerTeam, and the standings must still be
  // filled.
  bare->UpdateSimScreen(true);
  bare->UpdateSimScreen();
  bare->findChild<QPushButton*>()->click();
  // The const view keeps the loop from detaching the shared Qt list.
  for (const CPersonal* person : qAsConst(g_PersonalList)) EXPECT_EQ(person->simulationStop, 0);
  EXPECT_GT(bare->standingsTable->topLevelItemCount(), 0);
}

TEST(SimScreenCalls, HeldAtTheLargestIntAndTracedOnlyWhileTracing) {
  SeasonScreenWorld s(4);
  ScreenHost host;
  SimScreen* screen = host.Open(s.w.league, kNoManager);
  // These counters are global and outlive the screen, so they are saved here and put back at the
  // end. The checks in between are non-fatal, so a failed one doesn't skip the restoring.
  const int saved[] = {g_SimScreenAnimationCalls, g_SimScreenStandingsCalls, g_SimScreenOtherCalls};
  constexpr int kTop = std::numeric_limits<int>::max();
  // Set after the screen is open, so the refresh at build time can't shift them. The animation
  // count starts at the top and must stay there; the standings count reaches it with the first of
  // two calls and must hold at the second, since adding one more would overflow. The third simply
  // goes from 6 to 7.
  g_SimScreenAnimationCalls = kTop;
  g_SimScreenStandingsCalls = kTop - 1;
  g_SimScreenOtherCalls = 6;
  screen->UpdateSimScreen(false, true);
  screen->UpdateSimScreen(true, false);
  screen->UpdateSimScreen(true, false);
  screen->UpdateSimScreen(false, false);
  EXPECT_EQ(g_SimScreenAnimationCalls, kTop);
  EXPECT_EQ(g_SimScreenStandingsCalls, kTop);
  EXPECT_EQ(g_SimScreenOtherCalls, 7);
  const QString line = QStringLiteral("UpdateSimScreen: animation only=2147483647, standings=2147483647, else=7");
  // The buffer is emptied before each pass, so the line can come only from that pass: absent with
  // tracing off, present with it on.
  for (bool tracing : {false, true}) {
    TraceResetForTests();
    g_trace_mode = tracing;
    TraceSimScreenCalls();
    EXPECT_EQ(TracePendingBuffer().contains(line), tracing);
  }
  g_trace_mode = false;
  TraceResetForTests();
  g_SimScreenAnimationCalls = saved[0];
  g_SimScreenStandingsCalls = saved[1];
  g_SimScreenOtherCalls = saved[2];
}

}  // namespace
