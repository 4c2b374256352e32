// The box score of a played game: the panels and tables it builds, the corner cases, and
// the screen that holds it with its place in the history.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "fixtures/gameday_world.h"
#include "sim/sim.h"
#include "ui/screens/gameday/boxscorelabel.h"
#include "ui/screens/gameday/boxscorescreen.h"
#include "ui/screens/gameday/content_area.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/game.h"
#include "world/records/penaltytype.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

struct Built {
  explicit Built(const CGame& game, int league) : box(nullptr) {
    box.leagueIndex = league;
    box.gameIndex = game.id;
    box.tournamentIndex = -1;
    box.SetBoxscore();
  }
  ScrollBoxLabel box;
};

QString CellText(QWidget* parent, const QString& name) {
  auto* label = parent->findChild<QLabel*>(name);
  return label ? label->text() : QStringLiteral("<none>");
}

// The header labels of a box, left to right.
QStringList Heads(QWidget* box) {
  QList<HeaderLabel*> heads = box->findChildren<HeaderLabel*>();
  std::sort(heads.begin(), heads.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  QStringList texts;
  for (HeaderLabel* h : heads) texts << h->text();
  return texts;
}

// The period tables of one kind ("goals" or "penalties") of section s.
Table* SectionTable(ScrollBoxLabel& box, int s, const char* kind) {
  for (Table* t : box.periodsBox->findChildren<Table*>())
    if (t->property("section").toInt() == s && t->property("kind").toString() == QLatin1String(kind)) return t;
  return nullptr;
}

Table* SummaryTable(QWidget* box, int side) {
  for (Table* t : box->findChildren<Table*>())
    if (t->property("side").toInt() == side) return t;
  return nullptr;
}

CGoalieGameLine* GoalieLineOf(CPlayer* goalie, const CGame& game) {
  return goalie->FindGoalieGameLine(quint16(game.league), -1, quint16(game.id));
}

}  // namespace

TEST(BoxscoreBuilder, PlayedGameAtWidth1280) {
  ContentArea area(1280, 533);
  FixtureWorld world;
  EngineGame g = PlayEngineGame(world, 11);
  ASSERT_TRUE(g.game->played);
  Built b(*g.game, g.league->id);
  ScrollBoxLabel& box = b.box;

  EXPECT_EQ(box.finalBox->width(), 526);
  EXPECT_EQ(box.starsBox->width(), 370);
  EXPECT_EQ(box.scoringBox->width(), 339);
  EXPECT_EQ(box.gameInfoBox->width(), 526);
  EXPECT_EQ(box.teamStatsBox->width(), 714);
  EXPECT_EQ(box.periodsBox->y(), 210);
  for (Table* t : box.periodsBox->findChildren<Table*>()) EXPECT_EQ(t->width(), 1245);

  // Eighteen skaters a side, by position; the home table below the away one.
  Table* away = SummaryTable(box.playerSummaryBox, 0);
  Table* home = SummaryTable(box.playerSummaryBox, 1);
  ASSERT_TRUE(away && home);
  EXPECT_EQ(away->topLevelItemCount(), 18);
  EXPECT_EQ(home->topLevelItemCount(), 18);
  EXPECT_EQ(away->width(), 1245);
  EXPECT_EQ(away->height(), 420);
  EXPECT_EQ(home->y(), 455);
  for (int i = 1; i < away->topLevelItemCount(); ++i) {
    const CPlayer* before = GetPlayerByIndex(away->topLevelItem(i - 1)->text(kBoxscoreIdColumn).toInt());
    const CPlayer* after = GetPlayerByIndex(away->topLevelItem(i)->text(kBoxscoreIdColumn).toInt());
    ASSERT_TRUE(before && after);
    EXPECT_LE(before->position, after->position);
  }
  EXPECT_EQ(box.playerSummaryBox->height(), 21 * 38 + 87);
  EXPECT_EQ(box.contentHeight, box.powerPlayBox->y() + 106);

  // The final score in T; the team statistics as "ABB: n".
  EXPECT_EQ(CellText(box.scoringBox, QStringLiteral("scoring_home_T")), QString::number(g.game->homeGoals));
  EXPECT_EQ(CellText(box.scoringBox, QStringLiteral("scoring_away_T")), QString::number(g.game->awayGoals));
  int homeShots = 0;
  for (CPlayer* p : g.game->dressedPlayers)
    if (p->position != kPositionGoalie && p->team == g.home.team->id)
      homeShots += p->FindSkaterGameLine(quint16(g.league->id), -1, quint16(g.game->id))->shots;
  EXPECT_EQ(CellText(box.teamStatsBox, QStringLiteral("shots_home")),
            QStringLiteral("%1: %2").arg(g.home.team->abbreviation).arg(homeShots));
  // Each side's goalie who played, with his saves.
  EXPECT_GE(SummaryTable(box.goalieSummaryBox, 1)->topLevelItemCount(), 1);
}

// The engine game set up, then given a scripted result: a goal a side in regulation, a saved
// shot in overtime and a shootout of five attempts that the home side wins with its only goal.
class ScriptedBoxscore : public ::testing::Test {
 protected:
  ScriptedBoxscore() : area(1280, 533), g(StartEngineGame(world)) {
    CGame& game = *g.game;
    awayId = g.away.team->id;
    homeId = g.home.team->id;
    scorer = g.away.forwards.at(0);
    AddGameEvent(game, 2, 1, awayId, scorer->id, 2, 425);
    AddGameEvent(game, 2, 2, homeId, g.home.forwards.at(1)->id);
    AddGameEvent(game, 1, 4, awayId, scorer->id);
    for (int i = 0; i < 5; ++i) {
      const bool home = i % 2 == 1;
      AddGameEvent(game, i == 3 ? 2 : 1, 5, home ? homeId : awayId, (home ? g.home : g.away).forwards.at(i)->id);
    }
    game.homeGoals = 2;
    game.awayGoals = 1;
    game.played = true;
    hooking = world.AddPenaltyType(g.league, QStringLiteral("Hooking"), 2);
  }
  void Build() {
    box.leagueIndex = g.league->id;
    box.gameIndex = g.game->id;
    box.tournamentIndex = -1;
    box.SetBoxscore();
  }

  ContentArea area;
  FixtureWorld world;
  EngineGame g;
  int awayId = 0, homeId = 0;
  CPlayer* scorer = nullptr;
  CPenaltyType* hooking = nullptr;
  ScrollBoxLabel box{nullptr};
};

TEST_F(ScriptedBoxscore, ShootoutColumnsAndSummary) {
  Build();
  EXPECT_EQ(Heads(box.scoringBox), (QStringList{"TEAM", "1", "2", "3", "OT", "SO", "T"}));
  EXPECT_EQ(CellText(box.scoringBox, "scoring_home_SO"), "1");
  EXPECT_EQ(CellText(box.scoringBox, "scoring_away_SO"), "0");
  EXPECT_EQ(CellText(box.scoringBox, "scoring_away_OT"), "0");
  EXPECT_EQ(CellText(box.scoringBox, "scoring_home_T"), "2");
  // Shootout attempts are no shots on goal; the overtime shot is one.
  EXPECT_EQ(Heads(box.shotsBox), (QStringList{"", "1", "2", "3", "OT", "T"}));
  EXPECT_EQ(CellText(box.shotsBox, "shots_away_T"), "2");
  EXPECT_EQ(CellText(box.shotsBox, "shots_home_T"), "1");

  Table* shootout = box.shootoutBox->findChild<Table*>();
  ASSERT_TRUE(shootout);
  ASSERT_EQ(shootout->topLevelItemCount(), 5);
  EXPECT_EQ(shootout->topLevelItem(3)->text(2), "SCORE");
  EXPECT_EQ(shootout->topLevelItem(4)->text(4), "1");
  EXPECT_EQ(shootout->height(), 132);
  EXPECT_EQ(box.shootoutBox->height(), 172);
  EXPECT_FALSE(box.shootoutBox->isHidden());

  // The goals run on across periods; the first period's goal keeps its strength and time.
  Table* first = SectionTable(box, 1, "goals");
  Table* second = SectionTable(box, 2, "goals");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->topLevelItem(0)->text(0), "7:05");
  EXPECT_EQ(first->topLevelItem(0)->text(2), scorer->GetFullName() + " (PP)");
  EXPECT_EQ(second->topLevelItem(0)->text(5), "1");
  EXPECT_EQ(second->topLevelItem(0)->text(6), "1");
  // The first overtime had only a shot: its section stays shown only with a goal or penalty.
  EXPECT_TRUE(box.periodsBox->findChild<BackgroundLabel*>("period_4")->isHidden());
}

TEST_F(ScriptedBoxscore, ShootoutWithoutGoalTakesNoRoom) {
  for (CGameEvent* e : g.game->events)
    if (e->period == 5) e->kind = 1;
  Build();
  EXPECT_TRUE(box.shootoutBox->isHidden());
  EXPECT_EQ(box.playerSummaryBox->y(), box.periodsBox->y() + box.periodsBox->height() - 5);
}

TEST_F(ScriptedBoxscore, PenaltiesAndPowerPlays) {
  CPlayer* offender = g.home.defencemen.at(0);
  AddGameEvent(*g.game, 3, 1, homeId, offender->id, quint16(hooking->id));
  AddGameEvent(*g.game, 3, 2, homeId, offender->id, 57);        // past the league's list
  AddGameEvent(*g.game, 3, 2, awayId, scorer->id, 9999);        // no type
  AddGameEvent(*g.game, 3, 4, homeId, offender->id, 0, 30, 6);  // an overtime past the sections
  AddGameEvent(*g.game, 3, 3, awayId, -1, 0);                   // nobody named
  Build();
  Table* first = SectionTable(box, 1, "penalties");
  Table* second = SectionTable(box, 2, "penalties");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->topLevelItem(0)->text(2), offender->GetFullName() + " (Hooking, 2 Minutes)");
  EXPECT_EQ(first->height(), 44);
  EXPECT_EQ(second->topLevelItem(0)->text(2), offender->GetFullName());
  EXPECT_EQ(second->topLevelItem(1)->text(2), scorer->GetFullName());
  // Two home penalties in the sections are two away power plays; the overtime past the
  // sections counts none.
  EXPECT_EQ(CellText(box.powerPlayBox, "ppo_away"), "2");
  EXPECT_EQ(CellText(box.powerPlayBox, "ppo_home"), "2");

  // A row without a player opens nothing; a player row selects him.
  int opened = 0;
  QObject::connect(&box, &ScrollBoxLabel::openPlayerInfoScreen, [&](bool fromHistory, bool retired, int page) {
    EXPECT_FALSE(fromHistory);
    EXPECT_FALSE(retired);
    EXPECT_EQ(page, 0);
    ++opened;
  });
  g_SelectedPlayer = -1;
  Table* third = SectionTable(box, 3, "penalties");
  ASSERT_TRUE(third);
  box.OpenPlayerSlot(third->topLevelItem(0), 0);
  box.OpenPlayerSlot(nullptr, 0);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(g_SelectedPlayer, -1);
  box.OpenPlayerSlot(first->topLevelItem(0), 0);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(g_SelectedPlayer, offender->id);
}

TEST_F(ScriptedBoxscore, GoaliesAndStars) {
  CPlayer* homeGoalie = g_CSim->homeGoalie;
  CPlayer* awayGoalie = g_CSim->awayGoalie;
  CGoalieGameLine* line = GoalieLineOf(homeGoalie, *g.game);
  ASSERT_TRUE(line);
  line->shotsAgainst = 40;
  line->goalsAgainst = 4;
  CGoalieGameLine* awayLine = GoalieLineOf(awayGoalie, *g.game);
  ASSERT_TRUE(awayLine);
  awayLine->shotsAgainst = 0;
  awayLine->goalsAgainst = 0;
  g.game->stars[0] = homeGoalie->id;
  g.game->stars[1] = awayGoalie->id;
  g.game->stars[2] = -1;
  Build();

  Table* goalies = SummaryTable(box.goalieSummaryBox, 1);
  ASSERT_TRUE(goalies);
  ASSERT_EQ(goalies->topLevelItemCount(), 1);
  EXPECT_EQ(goalies->topLevelItem(0)->text(5), "36");
  EXPECT_EQ(goalies->topLevelItem(0)->text(6), ".900");
  // A backup who did not play is not listed.
  EXPECT_EQ(SummaryTable(box.goalieSummaryBox, 0)->topLevelItemCount(), 1);

  QStringList stars;
  for (QLabel* l : box.starsBox->findChildren<QLabel*>())
    if (l->x() == 60) stars << l->text();
  ASSERT_EQ(stars.size(), 3);
  EXPECT_TRUE(stars.at(0).endsWith("SV: 36, SV%: 90.0")) << stars.at(0).toStdString();
  EXPECT_TRUE(stars.at(1).endsWith("SV: 0, SV%: -")) << stars.at(1).toStdString();
  EXPECT_EQ(stars.at(2), "");
}

TEST_F(ScriptedBoxscore, MissingGameStopsAfterItsTrace) {
  box.leagueIndex = g.league->id;
  box.gameIndex = 999;
  box.SetBoxscore();
  EXPECT_EQ(box.contentHeight, 0);
  EXPECT_FALSE(box.finalBox);
  EXPECT_TRUE(box.findChildren<QLabel*>().isEmpty());
}

// Plain text wherever no link is meant: a club abbreviation with markup shows as it is.
TEST_F(ScriptedBoxscore, ClubTextsArePlain) {
  g.home.team->abbreviation = QStringLiteral("<b>H</b>");
  Build();
  auto* label = box.teamStatsBox->findChild<BoxAlternateRowLabel*>("shots_home");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_TRUE(label->text().startsWith("<b>H</b>: "));
}

// The FINAL box names each club in its cell: at 1024 pixels a long full name gives way to the
// club's name alone, the full name in the tool tip; a short one stays whole.
TEST(BoxscoreBuilder, FinalNamesFitTheirCells) {
  ContentArea area(1024, 533);
  FixtureWorld world;
  EngineGame g = PlayEngineGame(world, 11);
  ASSERT_TRUE(g.game->played);
  g.away.team->name = QStringLiteral("Québec City");
  g.away.team->nickname = QStringLiteral("Roughnecks & Co");
  g.home.team->name = QStringLiteral("Bern");
  g.home.team->nickname = QStringLiteral("Bears");
  Built b(*g.game, g.league->id);
  QList<QLabel*> names;
  for (QLabel* label : b.box.finalBox->findChildren<QLabel*>())
    if (label->text().contains(QLatin1String("<a href"))) names << label;
  ASSERT_EQ(names.size(), 2);
  std::sort(names.begin(), names.end(), [](QLabel* a, QLabel* c) { return a->x() < c->x(); });
  for (QLabel* name : names) EXPECT_LE(name->sizeHint().width(), name->width()) << qPrintable(name->text());
  EXPECT_FALSE(names[0]->text().contains(QLatin1String("Roughnecks")));
  EXPECT_TRUE(names[0]->text().contains(QStringLiteral("Québec City"))) << qPrintable(names[0]->text());
  EXPECT_EQ(names[0]->toolTip(), QStringLiteral("<p>Québec City Roughnecks &amp; Co</p>"));
  EXPECT_TRUE(names[1]->text().contains(QLatin1String("Bern Bears")));
  EXPECT_TRUE(names[1]->toolTip().isEmpty());
}

// Game A, then B through the schedule, then back to A: A again, scrolled where it was left.
TEST(BoxscoreScreen, BackReturnsToTheGameAndItsScroll) {
  FixtureWorld world;
  EngineGame g = PlayEngineGame(world, 5);
  CGame* other = world.AddScheduleGame(g.league, g.game->date, g.away.team->id, g.home.team->id);
  AddGameEvent(*other, 2, 1, g.away.team->id, g.away.forwards.at(0)->id);
  other->awayGoals = 1;
  other->played = true;
  ShellHarness shell(1280, 768);
  shell.EnterGame();
  g_CurrentLeague = quint16(g.league->id);
  g_CurrentGameTournament = -1;
  g_CurrentGameIndex = g.game->id;
  shell.manager->openBoxscoreScreen(false);
  auto* a = qobject_cast<BoxscoreScreen*>(shell.manager->currentScreen.data());
  ASSERT_TRUE(a);
  ASSERT_TRUE(a->scrollArea && a->boxScore);
  // Down to the screen's bottom edge, not past it.
  EXPECT_EQ(a->scrollArea->geometry(), QRect(0, 53, g_ContentWidth, a->height() - 53));
  EXPECT_EQ(a->boxScore->width(), g_ContentWidth - 20);
  a->scrollArea->verticalScrollBar()->setValue(800);
  ASSERT_EQ(a->scrollArea->verticalScrollBar()->value(), 800);

  shell.manager->openScheduleScreen(false);
  RunDeferredDeletes();
  g_CurrentGameIndex = other->id;
  shell.manager->openBoxscoreScreen(false);
  RunDeferredDeletes();
  auto* b = qobject_cast<BoxscoreScreen*>(shell.manager->currentScreen.data());
  ASSERT_TRUE(b);
  EXPECT_EQ(b->gameIndex, other->id);

  shell.bar->BackSlot();
  RunDeferredDeletes();
  EXPECT_EQ(shell.CurrentId(), ScreenId::kSchedule);
  shell.bar->BackSlot();
  RunDeferredDeletes();
  auto* again = qobject_cast<BoxscoreScreen*>(shell.manager->currentScreen.data());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->gameIndex, g.game->id);
  EXPECT_EQ(again->scrollArea->verticalScrollBar()->value(), 800);
  EXPECT_TRUE(shell.TopDialogTitle().isEmpty());

  // A player row asks for his page, which the shell opens.
  int opened = 0;
  QObject::connect(again, &BoxscoreScreen::openPlayerInfoScreen,
                   [&](bool h, bool r, int page) { opened += !h && !r && page == 0; });
  Table* skaters = SummaryTable(again->boxScore->playerSummaryBox, 1);
  ASSERT_TRUE(skaters);
  const int id = skaters->topLevelItem(0)->text(kBoxscoreIdColumn).toInt();
  again->boxScore->OpenPlayerSlot(skaters->topLevelItem(0), 0);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(g_SelectedPlayer, id);
  EXPECT_EQ(shell.CurrentId(), ScreenId::kPlayerInfo);
}

// Back passes over the preview's entry instead of reporting a page it cannot rebuild.
TEST(BoxscoreScreen, BackSkipsTheGamePreview) {
  FixtureWorld world;
  EngineGame g = PlayEngineGame(world, 5);
  ShellHarness shell(1280, 768);
  shell.EnterGame();
  ClearScreenHistory();
  g_CurrentLeague = quint16(g.league->id);
  PushScreenHistory(BoxscoreScreen::kScreenId, {g.league->id, -1, g.game->id, 0});
  PushScreenHistory(22, {0});
  PushScreenHistory(21, {});
  shell.bar->BackSlot();
  RunDeferredDeletes();
  EXPECT_TRUE(shell.TopDialogTitle().isEmpty());
  auto* shown = qobject_cast<BoxscoreScreen*>(shell.manager->currentScreen.data());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->gameIndex, g.game->id);
  EXPECT_EQ(g_HistoryPos, 0);

  // With only game-day pages behind, Back stays where it is.
  ClearScreenHistory();
  PushScreenHistory(22, {0});
  const int before = g_HistoryPos;
  shell.bar->BackSlot();
  EXPECT_EQ(g_HistoryPos, before);
  EXPECT_TRUE(shell.TopDialogTitle().isEmpty());

  // The room for the top bar asked from the box score is kept, and the content area follows.
  ASSERT_EQ(shell.manager->currentScreen.data(), shown);
  emit shown->setAreaHeight(200);
  EXPECT_EQ(g_UpperAreaHeight, 200);
  EXPECT_EQ(g_ContentHeight, 768 - 200);
  emit shown->setAreaHeight(kUpperAreaHeight);
  EXPECT_EQ(g_ContentHeight, 768 - kUpperAreaHeight);

  // The league statistics asked from the box score open.
  emit shown->openLeagueStatsScreen(false);
  RunDeferredDeletes();
  EXPECT_EQ(shell.CurrentId(), ScreenId::kLeagueStats);
}
