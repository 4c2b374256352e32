// The player boxes, the popup, a series box and the player menu together in one window of a
// real screen size, with the built skin. With VKR_SHOTS_DIR set, the window is written there as
// "widgets_<width>x<height>.png" (scripts/screenshots.sh does this) to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "fixtures/quietdays_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/shell/programstart.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/upperarea/buttonlabel.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/labels/playerdetailboxes.h"
#include "ui/widgets/labels/playerpopuplabel.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/panels/homescreenlabel.h"
#include "ui/widgets/panels/playoffstandartlabel.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/inbox.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// The built skin with the settings of a started program: the button styles of the skin's
// "sub_buttons.txt" and, when asked, the team colours on.
struct ProgramLook {
  explicit ProgramLook(bool teamColours) {
    ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
    settings.settings.team_colors = teamColours;
  }
  BuiltSkin skin;
  ScopedSettings settings;
};

TEST(WidgetGallery, BoxesPopupSeriesAndMenuDrawAtBothScreenSizes) {
  FixtureWorld world;
  const PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  const quint16 savedWidth = g_ScreenWidth;
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");

  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    g_ScreenWidth = quint16(size.width());
    QWidget window;
    window.setObjectName(QStringLiteral("HomeScreen"));
    window.setAttribute(Qt::WA_StyledBackground);
    window.resize(size);

    auto* personal = new PlayerPersonalDetailsLabel(&window);
    personal->setGeometry(20, 20, 350, 300);
    personal->SetPlayer(w.captain);
    auto* contract = new PlayerContractLabel(&window);
    contract->setGeometry(20, 340, 350, 180);
    contract->SetPlayer(w.captain, false);

    auto* popup = new PlayerPopupLabel(&window);
    popup->move(390, 20);
    popup->SetPlayer(w.healthy);

    const QVector<int> bracket{w.club->id, 3, w.rival->id, 2};
    auto* series = new PlayoffStandartLabel(&window);
    series->setGeometry(390, 200, 200, 110);
    series->SetSeries(bracket, 0, nullptr, false, false);
    auto* compact = new PlayoffStandartLabel(&window);
    compact->setGeometry(390, 320, 200, 70);
    compact->SetSeries(bracket, 0, nullptr, false, true);

    // The menu is a pop-up window of its own: its picture stands in the window beside the rest.
    PlayerContextMenu menu(&window);
    g_SelectedPlayer = w.captain->id;
    ASSERT_TRUE(menu.Build());
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    const QPixmap menuPicture = menu.grab();
    EXPECT_GT(menuPicture.height(), 300);
    auto* menuShot = new QLabel(&window);
    menuShot->setPixmap(menuPicture);
    menuShot->setGeometry(size.width() - menuPicture.width() - 20, 20, menuPicture.width(), menuPicture.height());

    const QImage picture = window.grab().toImage();
    ASSERT_EQ(picture.size(), size);
    // The boxes are drawn: their title bands differ from the page behind them.
    EXPECT_NE(picture.pixel(30, 32), picture.pixel(5, 5));
    if (!shots.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(shots));
      EXPECT_TRUE(
          picture.save(QDir(shots).filePath(QStringLiteral("widgets_%1x%2.png").arg(size.width()).arg(size.height()))));
    }
  }
  g_ScreenWidth = savedWidth;
  ResetSelection();
}

// The home placeholder under the top bar of the fixture's human team: logo, colours, the
// calendar with yesterday's result and today's and tomorrow's games, and the roster sub-buttons.
TEST(WidgetGallery, TopBarOfTheFixtureTeamAtBothScreenSizes) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    FixtureWorld world;
    const StandardWorld w = world.BuildStandardWorld();
    CLeague* north = w.leagues.north;
    CTeam* own = w.leagues.northA;
    own->primaryColor = QColor(0x0B, 0x3D, 0x91);  // the fixture leaves the text colour unset
    own->textColor = QColor(Qt::white);
    CGame* played = world.AddScheduleGame(north, WorldDate().addDays(-1), own->id, w.leagues.northB->id);
    played->played = true;
    played->homeGoals = 3;
    played->awayGoals = 2;
    const int yesterday = north->GetScheduleSize() - 1;
    world.AddScheduleGame(north, WorldDate(), w.leagues.northB->id, own->id);
    world.AddScheduleGame(north, WorldDate().addDays(1), own->id, w.leagues.northB->id);
    ProgramLook look(true);
    ASSERT_TRUE(look.skin.loaded);

    ShellHarness shell(size.width(), size.height());
    shell.manager->show();  // the content area lies below a bar that is shown
    shell.EnterGame();
    UpperArea* bar = shell.bar;
    delete bar->subButtonBar;
    bar->subButtonBar = new ButtonLabel(bar, 0);  // the roster group
    bar->subButtonBar->show();
    bar->subButtonBar->updateDialog(0, false);  // the active roster page
    bar->UpdateUpperArea();
    bar->UpdateUpperAreaInfo(-1, -1, own->id, -1, -1);
    RunDeferredDeletes();
    EXPECT_EQ(bar->gameLabels[1]->text(), north->GetGameLinkText(yesterday, nullptr));

    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    if (!shots.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(shots));
      EXPECT_TRUE(
          picture.save(QDir(shots).filePath(QStringLiteral("topbar_%1x%2.png").arg(size.width()).arg(size.height()))));
    }
  }
}

// A week advanced through the top bar's day advance on the fixture world, then a run held up
// by mail that needs an answer: the notice stands over the home screen.
TEST(WidgetGallery, AWeekAdvancedThroughTheTopBarWithANoticeOpen) {
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  world.OpenGame();
  CPersonal* manager = w.manager;
  MakeDaysQuiet(world, w);
  g_SimTargetDate = QDate();
  ProgramLook look(false);
  ASSERT_TRUE(look.skin.loaded);

  ShellHarness shell(1280, 768);
  shell.manager->show();
  shell.EnterGame();
  const QDate start = WorldDate();
  shell.bar->ProgressWorld(-2);  // the next week
  EXPECT_EQ(WorldDate(), start.addDays(7));

  auto* message = new CMessage();
  message->actionCode = CMessage::kOfferSheetToMatch;
  message->date = WorldDate();
  g_Database->AddNewsMessage(message);
  g_Database->AddInboxEntry(new CInboxEntry(message->messageId, manager->id, true));
  shell.bar->ProgressWorld(-2);  // held up before its first day
  EXPECT_EQ(WorldDate(), start.addDays(7));
  RunDeferredDeletes();
  EXPECT_FALSE(shell.manager->OpenDialogs().isEmpty());

  const QImage picture = shell.manager->grab().toImage();
  ASSERT_EQ(picture.size(), QSize(1280, 768));
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (!shots.isEmpty()) {
    ASSERT_TRUE(QDir().mkpath(shots));
    EXPECT_TRUE(picture.save(QDir(shots).filePath(QStringLiteral("week_advanced_1280x768.png"))));
  }
  g_SimTargetDate = QDate();
}

// The home screen's seven panels with the manager office's default contents (next game,
// standings, yesterday's scores, tasks, news, finances, league points leaders) on the fixture
// world, laid out as a home screen lays them out, at both screen sizes.
TEST(WidgetGallery, TheSevenHomePanelsAtBothScreenSizes) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    FixtureWorld world;
    const StandardWorld w = world.BuildStandardWorld();
    CLeague* north = w.leagues.north;
    CTeam* own = w.leagues.northA;
    for (CTeam* team : {own, w.leagues.northB}) {  // the fixture leaves the text colours unset
      team->primaryColor = team == own ? QColor(0x0B, 0x3D, 0x91) : QColor(0x8A, 0x1C, 0x2B);
      team->textColor = QColor(Qt::white);
    }
    CGame* played = world.AddScheduleGame(north, WorldDate().addDays(-1), own->id, w.leagues.northB->id);
    played->played = true;
    played->homeGoals = 4;
    played->awayGoals = 2;
    // The skaters' points of that game, for the league leaders.
    int scorer = 0;
    for (CTeam* team : {own, w.leagues.northB})
      for (CPlayer* player : qAsConst(team->franchiseRoster)) {
        if (!player || player->position == kPositionGoalie) continue;
        auto* line = new CSkaterStatLine();
        line->season = static_cast<quint16>(world.Sim().Season);
        line->team = static_cast<quint16>(team->id);
        line->league = static_cast<quint16>(north->id);
        line->competition = 1;
        line->gamesPlayed = 1;
        line->goals = static_cast<quint16>(scorer % 3 == 0 ? 1 : 0);
        line->assists = static_cast<quint16>(scorer % 2);
        player->skaterSeasonLines.append(line);
        ++scorer;
      }
    for (int d = 1; d <= 12; ++d)
      world.AddScheduleGame(north, WorldDate().addDays(2 * d), d % 2 ? w.leagues.northB->id : own->id,
                            d % 2 ? own->id : w.leagues.northB->id);
    ProgramLook look(true);
    ASSERT_TRUE(look.skin.loaded);
    g_ScreenWidth = quint16(size.width());

    QWidget window;
    window.setObjectName(QStringLiteral("HomeScreen"));
    window.setAttribute(Qt::WA_StyledBackground);
    window.resize(size);
    const int gap = 8;
    const int top = (size.width() - 4 * gap) * 3 / 7;  // the next game's width
    const int side = (size.width() - top - 4 * gap) / 2;
    const int lower = (size.width() - 5 * gap) / 4;
    const int upperHeight = (size.height() - 3 * gap) / 2;
    const struct {
      short content;
      QRect place;
    } panels[] = {
        {kHomePanelNextGame, QRect(gap, gap, top, upperHeight)},
        {2, QRect(2 * gap + top, gap, side, upperHeight)},
        {3, QRect(3 * gap + top + side, gap, side, upperHeight)},
        {7, QRect(gap, 2 * gap + upperHeight, lower, upperHeight)},
        {6, QRect(2 * gap + lower, 2 * gap + upperHeight, lower, upperHeight)},
        {9, QRect(3 * gap + 2 * lower, 2 * gap + upperHeight, lower, upperHeight)},
        {14, QRect(4 * gap + 3 * lower, 2 * gap + upperHeight, lower, upperHeight)},
    };
    QList<HomescreenLabel*> shown;
    for (int i = 0; i < 7; ++i) {
      auto* panel = new HomescreenLabel(&window, panels[i].content, i + 1);
      panel->setGeometry(panels[i].place);
      panel->updateContent();
      shown << panel;
    }
    window.show();
    for (HomescreenLabel* panel : shown) panel->updateContent();
    RunDeferredDeletes();
    const QImage picture = window.grab().toImage();
    ASSERT_EQ(picture.size(), size);
    if (!shots.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(shots));
      EXPECT_TRUE(picture.save(
          QDir(shots).filePath(QStringLiteral("home_panels_%1x%2.png").arg(size.width()).arg(size.height()))));
    }
  }
  g_ScreenWidth = 1280;
}

}  // namespace
