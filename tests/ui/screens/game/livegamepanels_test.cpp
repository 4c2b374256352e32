// The live game's scoreboard, rink, lines and highlights panels, in the screen on the fixture
// engine game at 1280 x 768: what each shows from the engine, the filters shared by the list and
// the rink, and a whole game played to its end.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGraphicsColorizeEffect>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "sim/simstate.h"
#include "support/run_events.h"
#include "support/scoped_settings.h"
#include "support/shipped_texts.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/game/module.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/fwd.h"
#include "world/teams/team.h"

namespace {

// The fixture engine game set up for a live game, and the screen built on it in a 1280 x 768
// window; the window's globals come back afterwards.
class LivePanels {
 public:
  LivePanels() : g(world.BuildEngineGame()) {
    GiveEngineClubsTeamLines(g);
    scoped.settings.pbp_speed = 4;
    scoped.settings.clock_speed = 4;
    saved[0] = g_ScreenWidth;
    saved[1] = g_ScreenHeight;
    saved[2] = g_ContentWidth;
    saved[3] = g_ContentHeight;
    g_ScreenWidth = 1280;
    g_ScreenHeight = 768;
    g_ContentWidth = 1280;
    g_ContentHeight = 768;
  }
  ~LivePanels() {
    delete screen;
    g_ScreenWidth = static_cast<quint16>(saved[0]);
    g_ScreenHeight = static_cast<quint16>(saved[1]);
    g_ContentWidth = saved[2];
    g_ContentHeight = saved[3];
  }
  LivePanels(const LivePanels&) = delete;
  LivePanels& operator=(const LivePanels&) = delete;

  // Sets the game up and builds the screen; the panels are then in Panels().
  bool Open() {
    if (!world.Sim().StartGame(g.league, g.game, nullptr)) return false;
    screen = new GameScreen(nullptr);
    const GamePanelSet& p = screen->Panels();
    return p.boxScore && p.rink && p.lines && p.highlights && p.menu;
  }
  const GamePanelSet& Panels() const { return screen->Panels(); }
  CSim& Sim() { return world.Sim(); }

  // Records a saved shot (kind 1) or a goal (2) of `shooter` as the engine does, and hands it to
  // the highlights and the rink as the screen does after such a step.
  CGameEvent& Shoot(quint16 kind, CPlayer* shooter, quint16 period = 1, quint16 strength = 1, int goalie = -2) {
    CGameEvent e;
    e.kind = kind;
    e.value = strength;
    e.time = 754;
    e.period = period;
    e.team = static_cast<quint16>(shooter->team);
    e.person1 = shooter->id;
    const CPlayer* netminder = shooter->team == g.home.team->id ? g.away.goalies[0] : g.home.goalies[0];
    e.person4 = goalie == -2 ? netminder->id : goalie;
    e.extra1 = 100;
    e.extra2 = 200;
    CGameEvent* added = g.game->AddEvent(e);
    Panels().highlights->addHighlights();
    Panels().rink->show_shot();
    return *added;
  }

  FixtureWorld world;
  EngineGame g;
  ScopedSettings scoped;
  GameScreen* screen = nullptr;

 private:
  int saved[4] = {};
};

template <typename Label = QLabel>
QString TextOf(const QWidget* panel, const char* name) {
  const auto* label = panel->findChild<Label*>(QLatin1String(name));
  return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

QString Penalties(const BoxScoreBox* board, const char* side) {
  return TextOf<ScoreboardLabelTextPenalty>(board, qPrintable(QStringLiteral("Sccoreboard_penalty_one_%1").arg(side))) +
         QLatin1Char('|') +
         TextOf<ScoreboardLabelTextPenalty>(board, qPrintable(QStringLiteral("Sccoreboard_penalty_two_%1").arg(side)));
}

// Puts `seconds` of penalty time on the first skaters of the side (one per entry).
void ServePenalties(EngineGame& g, int side, std::initializer_list<int> seconds) {
  for (CPlayer* p : g.game->dressedPlayers) p->penaltyTimeLeft = -1;
  int i = 0;
  for (int s : seconds) g.ClubOf(side).forwards[i++]->penaltyTimeLeft = s;
  (side == kHomeSide ? g_CSim->homeActivePenalties : g_CSim->awayActivePenalties) = static_cast<qint32>(seconds.size());
}

// Clicks across the label until one of its links answers; the link text, or empty.
QString ClickFirstLink(QLabel* label) {
  QString link;
  auto connection = QObject::connect(label, &QLabel::linkActivated, [&link](const QString& l) { link = l; });
  // The offscreen platform gives a word-wrapped rich text no link areas (a real window does).
  label->setWordWrap(false);
  for (int y = 2; y < label->height() && link.isEmpty(); y += 4) {
    for (int x = 1; x < label->width() && link.isEmpty(); x += 3) {
      for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(x, y), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &event);
      }
    }
  }
  QObject::disconnect(connection);
  return link;
}

// The numbers "(n)" of the shown entries, in list order.
QStringList EntryNumbers(const HighlightsBox& box) {
  QStringList numbers;
  for (const QLabel* label : box.EntryLabels()) {
    const QString text = label->text();
    if (text.startsWith(QLatin1Char('('))) numbers << text.mid(1, text.indexOf(QLatin1Char(')')) - 1);
  }
  return numbers;
}

QList<bool> FlagsShown(const GameFieldBox& rink) {
  QList<bool> shown;
  for (const GameFlagLabel* flag : rink.Flags()) shown << flag->isVisibleTo(&rink);
  return shown;
}

// The colour of the marker picture's first opaque pixel; invalid without one.
QColor MarkerColour(const QLabel* marker) {
  const QImage image = marker->pixmap(Qt::ReturnByValue).toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 255) return image.pixelColor(x, y);
  return QColor();
}

}  // namespace

TEST(GamePanelScoreboard, BuiltFromTheGameWithTwoDigitNumbersThenPlainOnes) {
  LivePanels live;
  live.g.home.team->nickname = QStringLiteral("<b>B</b>");  // short: longer names are cut short
  ASSERT_TRUE(live.Open());
  const BoxScoreBox* board = live.Panels().boxScore;
  EXPECT_EQ(board->objectName(), QStringLiteral("Scoreboard_background_1024"));
  EXPECT_EQ(board->size(), QSize(780, 150));
  EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_score_home"), QStringLiteral("00"));
  EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_shots_away"), QStringLiteral("00"));
  EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_period"), QStringLiteral("1"));
  EXPECT_EQ(TextOf(board, "Scoreboard_time"), QStringLiteral("20:00"));
  // A team name is shown as it stands, in capitals, never as markup.
  const auto* name = board->findChild<QLabel*>(QStringLiteral("Scoreboard_team_home"));
  ASSERT_TRUE(name);
  EXPECT_EQ(name->textFormat(), Qt::PlainText);
  EXPECT_EQ(name->text(), live.g.home.team->GetFullName(-1).toUpper());
  EXPECT_TRUE(name->text().contains(QLatin1String("<B>B</B>")));
  EXPECT_TRUE(name->styleSheet().contains(live.g.home.team->GetSecondaryColor().name()));
  EXPECT_EQ(name->toolTip(), QString());
  // A name too long for its box is cut short, the whole of it in the tool tip.
  live.g.home.team->nickname = QStringLiteral("Thunderbirds <Of> The Northern Lakes");
  live.Panels().boxScore->SetBoxScore();
  const_cast<QLabel*>(name)->ensurePolished();
  EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << qPrintable(name->text());
  EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), name->width()) << qPrintable(name->text());
  EXPECT_EQ(name->toolTip(),
            QStringLiteral("<p>%1</p>").arg(live.g.home.team->GetFullName(-1).toUpper().toHtmlEscaped()));
  // Back to a name that fits: no tool tip is left behind.
  live.g.home.team->nickname = QStringLiteral("B");
  live.Panels().boxScore->SetBoxScore();
  EXPECT_EQ(name->toolTip(), QString());

  const struct {
    quint16 goals;
    const char *set, *update;
  } cases[] = {{9, "09", "9"}, {10, "10", "10"}, {0, "00", "0"}};
  for (const auto& c : cases) {
    live.g.game->homeGoals = c.goals;
    live.Panels().boxScore->SetBoxScore();
    EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_score_home"), QLatin1String(c.set));
    live.Panels().boxScore->UpdateBoxScore();
    EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_score_home"), QLatin1String(c.update));
  }
  // Shots on goal count saved shots and goals of each side.
  live.Shoot(1, live.g.away.forwards[0]);
  live.Shoot(2, live.g.away.forwards[1]);
  live.Shoot(1, live.g.home.forwards[0]);
  live.Panels().boxScore->SetBoxScore();
  EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_shots_away"), QStringLiteral("02"));
  EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_shots_home"), QStringLiteral("01"));

  // Over: "0:00" on the full refresh, "00:00" from the clock tick; the shootout has no period.
  live.Sim().Clock = -1;
  live.Sim().Period = 4;
  live.Panels().boxScore->SetBoxScore();
  EXPECT_EQ(TextOf(board, "Scoreboard_time"), QStringLiteral("0:00"));
  EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_period"), QString());
  live.Panels().boxScore->UpdateBoxScoreTime(-1);
  EXPECT_EQ(TextOf(board, "Scoreboard_time"), QStringLiteral("00:00"));
}

TEST(GamePanelScoreboard, ClockTicksAndThePeriodOnlyWhenAsked) {
  LivePanels live;
  ASSERT_TRUE(live.Open());
  BoxScoreBox* board = live.Panels().boxScore;
  live.Sim().Period = 1;
  board->UpdateBoxScoreTime(754);
  EXPECT_EQ(TextOf(board, "Scoreboard_time"), QStringLiteral("12:34"));
  EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_period"), QStringLiteral("1"));
  board->UpdateBoxScoreTime(754, 1);
  EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_period"), QStringLiteral("2"));
}

// The boxes keep their tinted picture between paints; it must look as Qt's own effect draws it,
// and follow a change of colour, of the box's style sheet or of its size at once.
TEST(GamePanelScoreboard, LogoBoxesTintedAsQtTintsThemAndAfreshOnAChange) {
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  LivePanels live;
  ASSERT_TRUE(live.Open());
  BoxScoreBox* board = live.Panels().boxScore;
  auto* box = board->findChild<QLabel*>(QStringLiteral("Scoreboard_logobox_home"));
  ASSERT_TRUE(box);
  auto* effect = qobject_cast<QGraphicsColorizeEffect*>(box->graphicsEffect());
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->color(), live.g.home.team->GetPrimaryColor());
  effect->setColor(QColor(200, 16, 46));
  const QImage red = board->grab().toImage();
  effect->setColor(QColor(0, 132, 61));
  const QImage green = board->grab().toImage();
  EXPECT_NE(red, green);
  const QSize size = box->size();
  const auto changedLooks = [&] {
    QList<QImage> looks;
    box->setStyleSheet(QStringLiteral("QLabel { background-color: #F4F7FB; border-radius: 9px; }"));
    looks << board->grab().toImage();
    box->resize(size.width() - 30, size.height());
    looks << board->grab().toImage();
    box->setStyleSheet(QString());
    box->resize(size);
    return looks;
  };
  const QList<QImage> changed = changedLooks();
  EXPECT_NE(changed.at(0), green);
  EXPECT_NE(changed.at(1), changed.at(0));
  EXPECT_EQ(board->grab().toImage(), green);

  auto* qtEffect = new QGraphicsColorizeEffect;
  qtEffect->setColor(QColor(0, 132, 61));
  box->setGraphicsEffect(qtEffect);
  EXPECT_EQ(board->grab().toImage(), green);
  EXPECT_EQ(changedLooks(), changed);
  qtEffect->setColor(QColor(200, 16, 46));
  EXPECT_EQ(board->grab().toImage(), red);
}

// Behind a skin that covers it the screen is opaque, and it skips what its panels fill: the screen
// drawn once the panels have painted (and know their insides) is the screen drawn before.
TEST(GamePanelScreen, SkipsWhatItsPanelsFillAndIsOpaqueOnlyBehindACoveringSkin) {
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  LivePanels live;
  ASSERT_TRUE(live.Open());
  const QImage first = live.screen->grab().toImage();
  EXPECT_TRUE(live.screen->testAttribute(Qt::WA_OpaquePaintEvent));
  int skipping = 0;
  for (const Module* panel : live.screen->findChildren<Module*>()) skipping += !panel->OpaqueRect().isEmpty();
  EXPECT_GE(skipping, 4);
  EXPECT_EQ(live.screen->grab().toImage(), first);

  live.screen->setStyleSheet(
      QStringLiteral("#%1 { background-color: rgba(19, 35, 58, 100); }").arg(live.screen->objectName()));
  live.screen->grab();
  EXPECT_FALSE(live.screen->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(GamePanelScoreboard, PenaltySlotsShowTheTwoWhoComeOutFirst) {
  LivePanels live;
  ASSERT_TRUE(live.Open());
  BoxScoreBox* board = live.Panels().boxScore;
  const int clock = live.Sim().Clock;
  const struct {
    std::initializer_list<int> seconds;
    int ahead;  // shown clock above the engine clock
    const char* expected;
  } cases[] = {
      {{120}, 0, "2:00|"},
      {{120}, 5, "2:05|"},
      {{45, 110}, 0, "1:50|0:45"},
      {{30, 90, 120}, 0, "1:30|0:30"},  // three in the box: the board goes on counting
      {{}, 0, "|"},
  };
  for (const auto& c : cases) {
    ServePenalties(live.g, kHomeSide, c.seconds);
    board->UpdateBoxScoreTime(clock + c.ahead);
    EXPECT_EQ(Penalties(board, "home"), QLatin1String(c.expected)) << c.seconds.size() << " +" << c.ahead;
    EXPECT_EQ(Penalties(board, "away"), QStringLiteral("|"));
  }
  // A counter above 0 with nobody in the box keeps what the slots showed.
  ServePenalties(live.g, kAwaySide, {75});
  board->UpdateBoxScoreTime(clock);
  ServePenalties(live.g, kAwaySide, {});
  live.Sim().awayActivePenalties = 1;
  board->UpdateBoxScoreTime(clock);
  EXPECT_EQ(Penalties(board, "away"), QStringLiteral("1:15|"));
  board->SetBoxScore();
  EXPECT_EQ(Penalties(board, "away"), QStringLiteral("|"));
}

TEST(GamePanelRink, MarkersOnTheGridAndTheFaceoffDots) {
  LivePanels live;
  BuiltSkin skin;  // the marker picture
  ASSERT_TRUE(live.Open());
  GameFieldBox* rink = live.Panels().rink;
  CSim& sim = live.Sim();
  EXPECT_EQ(rink->objectName(), QStringLiteral("GameRink"));
  EXPECT_EQ(MarkerColour(rink->HomeMarker()), live.g.home.team->GetPrimaryColor());
  EXPECT_EQ(MarkerColour(rink->AwayMarker()), live.g.away.team->GetPrimaryColor());
  EXPECT_EQ(MarkerColour(rink->NeutralMarker()), QColor(0xA3, 0xA3, 0xA3));

  // Which marker is visible, and where.
  const auto shown = [rink]() -> QString {
    const struct {
      QLabel* marker;
      const char* name;
    } markers[] = {{rink->HomeMarker(), "home"}, {rink->AwayMarker(), "away"}, {rink->NeutralMarker(), "grey"}};
    QString out;
    for (const auto& m : markers) {
      if (!m.marker->isVisibleTo(rink)) continue;
      const QRect r = m.marker->geometry();
      out += QStringLiteral("%1 %2,%3 %4x%5;")
                 .arg(QLatin1String(m.name))
                 .arg(r.x())
                 .arg(r.y())
                 .arg(r.width())
                 .arg(r.height());
    }
    return out;
  };
  sim.restartKind = kRestartPlay;
  const struct {
    int zone, possession;
    const char* expected;
  } grid[] = {{1, 1, "home 20,25 70x70;"},
              {13, 1, "home 331,25 70x70;"},
              {24, 0, "away 556,224 70x70;"},
              {0, 0, "away 0,224 70x70;"},
              {11, 2, "grey 245,125 70x70;"}};
  for (const auto& c : grid) {
    rink->show_active_zone(static_cast<quint16>(c.zone), c.possession, true);
    EXPECT_EQ(shown(), QLatin1String(c.expected)) << c.zone;
  }

  // Live lines: the attacking side at the step's start, the side now after a turnover.
  sim.puckSideAtStepStart = 1;
  sim.puckSide = 0;
  sim.EventCode = 2;
  rink->show_active_zone(5, false, false, false);
  EXPECT_EQ(shown(), QStringLiteral("home 499,125 70x70;"));  // zone 20 once mirrored
  rink->show_active_zone(5, false, false, true);
  EXPECT_EQ(shown(), QStringLiteral("home 75,125 70x70;"));  // breakaway, home attacking
  sim.puckSideAtStepStart = 0;
  rink->show_active_zone(5, false, false, true);
  EXPECT_EQ(shown(), QStringLiteral("away 499,125 70x70;"));
  rink->show_active_zone(5, true, false, false);
  EXPECT_EQ(shown(), QStringLiteral("grey 75,125 70x70;"));
  sim.EventCode = 6;
  sim.puckSide = 1;
  rink->show_active_zone(2, false, false, false);
  EXPECT_EQ(shown(), QStringLiteral("home 20,125 70x70;"));  // coloured by the side now, turned by the attack

  // A faceoff pending: the grey marker on the dot; without one, the side's marker on the grid.
  sim.restartKind = kRestartFaceoff;
  rink->show_active_zone(11, false, true, false);
  EXPECT_EQ(shown(), QStringLiteral("grey 287,124 70x70;"));
  rink->show_active_zone(11, 0, true);
  EXPECT_EQ(shown(), QStringLiteral("grey 287,124 70x70;"));
  rink->show_active_zone(4, 0, true);
  EXPECT_EQ(shown(), QStringLiteral("grey 87,54 70x70;"));
  sim.restartKind = kRestartPlay;
  rink->show_active_zone(11, false, true, false);
  EXPECT_EQ(shown(), QStringLiteral("home 331,125 70x70;"));  // 25 - 11 = 14 for the home side

  rink->hide_active_zone();
  EXPECT_EQ(shown(), QString());
}

TEST(GamePanelRink, EveryShotLeavesANumberedFlagInItsTeamsColours) {
  LivePanels live;
  live.scoped.settings.style_shot_marker = QStringLiteral(
      "GameFlagLabel { background: [PRIMARY_COLOR]; "
      "border: 1px solid [TEXTCOLOR]; }");
  live.scoped.settings.style_goal_marker = QStringLiteral("GameFlagLabel { background: [PRIMARY_COLOR]; }");
  live.scoped.settings.style_goal_marker_text = QStringLiteral("QLabel { color: [TEXTCOLOR]; }");
  live.g.home.team->primaryColor = QColor(0x10, 0x20, 0x30);
  live.g.home.team->textColor = QColor(0xee, 0xee, 0xee);
  ASSERT_TRUE(live.Open());
  GameFieldBox* rink = live.Panels().rink;
  rink->show_shot();  // no highlight yet: nothing
  EXPECT_TRUE(rink->Flags().isEmpty());
  for (int i = 0; i < 6; ++i) live.Shoot(1, live.g.home.forwards[i]);
  CGameEvent& goal = live.Shoot(2, live.g.home.forwards[6]);
  ASSERT_EQ(rink->Flags().size(), 7);
  const GameFlagLabel* last = rink->Flags().last();
  EXPECT_EQ(last->highlightIndex, 6);
  EXPECT_EQ(last->geometry(), QRect(goal.extra1, goal.extra2, 20, 20));
  const auto* number = last->findChild<QLabel*>();
  ASSERT_TRUE(number);
  EXPECT_EQ(number->text(), QStringLiteral("7"));
  EXPECT_EQ(number->styleSheet(), QStringLiteral("QLabel { color: #eeeeee; }"));
  EXPECT_EQ(last->styleSheet(), QStringLiteral("GameFlagLabel { background: #102030; }"));
  const QLabel* firstNumber = rink->Flags().first()->findChild<QLabel*>();
  EXPECT_EQ(firstNumber->objectName(), QStringLiteral("GameFlagText"));
  EXPECT_EQ(rink->Flags().first()->styleSheet(),
            QStringLiteral("GameFlagLabel { background: #102030; border: 1px solid #eeeeee; }"));

  // A shot of no known team: black on white; a goal: white on black.
  CGameEvent stray;
  stray.kind = 1;
  stray.team = 9999;
  live.g.game->highlights.append(live.g.game->AddEvent(stray));
  rink->show_shot();
  EXPECT_EQ(rink->Flags().last()->styleSheet(),
            QStringLiteral("GameFlagLabel { background: #000000; border: 1px solid #ffffff; }"));
  stray.kind = 2;
  live.g.game->highlights.append(live.g.game->AddEvent(stray));
  rink->show_shot();
  EXPECT_EQ(rink->Flags().last()->styleSheet(), QStringLiteral("GameFlagLabel { background: #ffffff; }"));
}

// A styled spare flag waits for each kind of shot by each side, made one a call of the marker.
// The call right after a shot took one leaves it to the next, off the shot's own tick; a shot
// before it is back makes its flag on the spot, alike.
TEST(GamePanelRink, SpareFlagTakenByAShotIsMadeAgainAtTheNextTick) {
  LivePanels live;
  live.scoped.settings.style_shot_marker = QStringLiteral("GameFlagLabel { background: [PRIMARY_COLOR]; }");
  ASSERT_TRUE(live.Open());
  GameFieldBox* rink = live.Panels().rink;
  const auto spares = [rink] {
    int n = 0;
    for (GameFlagLabel* flag : rink->findChildren<GameFlagLabel*>(QString(), Qt::FindDirectChildrenOnly))
      n += rink->Flags().contains(flag) ? 0 : 1;
    return n;
  };
  const auto tick = [rink] { rink->show_active_zone(5, false, true, false); };
  for (int i = 0; i < 6; ++i) tick();
  const int ready = spares();  // one a look: both kinds, each side's colours
  ASSERT_GE(ready, 2);
  live.Shoot(1, live.g.home.forwards[0]);
  EXPECT_EQ(spares(), ready - 1);
  tick();  // the shot's own
  EXPECT_EQ(spares(), ready - 1);
  live.Shoot(1, live.g.home.forwards[1]);
  EXPECT_EQ(spares(), ready - 1);
  tick();
  EXPECT_EQ(spares(), ready);
  tick();
  EXPECT_EQ(spares(), ready);
  ASSERT_EQ(rink->Flags().size(), 2);
  EXPECT_EQ(rink->Flags()[1]->styleSheet(), rink->Flags()[0]->styleSheet());
  EXPECT_FALSE(rink->Flags()[1]->isHidden());
}

TEST(GamePanelLines, PlayersOnTheIceAsLinksWithTheirFatigue) {
  LivePanels live;
  live.g.away.team->name = QStringLiteral("Away <i>City</i>");
  ASSERT_TRUE(live.Open());
  CSim& sim = live.Sim();
  const EngineGame& g = live.g;
  for (int slot = 0; slot < 3; ++slot) {
    sim.SetOnIce(kAwaySide, slot, g.away.forwards[slot]);
    sim.SetOnIce(kHomeSide, slot, g.home.forwards[slot]);
  }
  sim.SetOnIce(kAwaySide, 3, g.away.defencemen[0]);
  sim.SetOnIce(kAwaySide, 4, nullptr);
  sim.SetOnIce(kHomeSide, 3, g.home.defencemen[0]);
  sim.SetOnIce(kHomeSide, 4, g.home.defencemen[1]);
  g.away.forwards[9]->gameEnergy = 605;
  g.away.forwards[9]->shiftEnergy = 7;
  PutExtraAttacker(live.g, kAwaySide);
  LinesBox* lines = live.Panels().lines;
  lines->updateLines();

  EXPECT_EQ(lines->objectName(), QStringLiteral("GameBox"));
  const QList<QLabel*> headers = lines->findChildren<QLabel*>(QStringLiteral("GameHeader"));
  ASSERT_EQ(headers.size(), 2);
  EXPECT_EQ(headers[0]->text(), g.away.team->GetFullName(-1).toUpper());
  EXPECT_EQ(headers[0]->textFormat(), Qt::PlainText);
  EXPECT_EQ(TextOf<GameLineupLabel>(lines, "LineupAwayLeftWing"), g.away.forwards[0]->GetGamePanelText(true, true));
  EXPECT_EQ(TextOf<GameLineupLabel>(lines, "LineupAwayRightDefender"), QStringLiteral("-"));
  EXPECT_EQ(TextOf<GameLineupLabel>(lines, "LineupHomeRightDefender"),
            g.home.defencemen[1]->GetGamePanelText(true, true));
  // The pulled goalie's line names the extra attacker, with his fatigue; the goalie in net without.
  EXPECT_EQ(TextOf<GameLineupLabel>(lines, "LineupAwayGoalie"),
            g.away.forwards[9]->GetGamePanelText(true, false) + QStringLiteral(" (GF: 10:05 / SF: 0:07)"));
  // The starter is drawn at the game's start: whoever is in net.
  ASSERT_TRUE(sim.homeGoalie);
  EXPECT_EQ(TextOf<GameLineupLabel>(lines, "LineupHomeGoalie"), sim.homeGoalie->GetGamePanelText(true, false));

  QStringList emitted;
  QObject::connect(lines, &LinesBox::openLabelLink, [&emitted](const QString& l) { emitted << l; });
  auto* attacker = lines->findChild<GameLineupLabel*>(QStringLiteral("LineupAwayGoalie"));
  const QString link = ClickFirstLink(attacker);
  EXPECT_EQ(link, QStringLiteral("player_game#%1").arg(g.away.forwards[9]->id));
  EXPECT_EQ(emitted, QStringList{link});

  // No goalie and no extra attacker: "-".
  sim.SetOnIce(kAwaySide, kSlotExtra, nullptr);
  lines->updateLines();
  EXPECT_EQ(TextOf<GameLineupLabel>(lines, "LineupAwayGoalie"), QStringLiteral("-"));
}

// An entry is drawn from a kept picture: it must look as QLabel draws it, in the skin, and follow a
// new style sheet at once.
TEST(GamePanelHighlights, EntriesLookAsQLabelDrawsThemAndFollowANewStyle) {
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  LivePanels live;
  ASSERT_TRUE(live.Open());
  HighlightsBox* box = live.Panels().highlights;
  CGameEvent& goal = live.Shoot(2, live.g.away.forwards[0]);
  goal.person2 = live.g.away.forwards[1]->id;
  box->updateHighlights();
  QLabel* entry = box->EntryLabels().at(0);
  QLabel plain(entry->parentWidget());
  plain.setObjectName(entry->objectName());
  plain.setTextFormat(entry->textFormat());
  plain.setAlignment(entry->alignment());
  plain.setWordWrap(entry->wordWrap());
  plain.setGeometry(entry->geometry());
  plain.setText(entry->text());
  // Most pixels alike; text edges blended through the picture may round one step apart.
  const auto apart = [&] {
    const QImage a = entry->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage b = plain.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size()) return -1;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
        worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
      }
    return worst;
  };
  const QImage before = entry->grab().toImage();
  EXPECT_EQ(entry->grab().toImage(), before);
  EXPECT_LE(apart(), 2);
  box->setStyleSheet(QStringLiteral("QLabel#GameHighlight { padding-left: 15px; }"));
  EXPECT_NE(entry->grab().toImage(), before);
  EXPECT_LE(apart(), 2);
}

TEST(GamePanelHighlights, EntriesNumberedWithScorerGoalieAndAssists) {
  LivePanels live;
  ASSERT_TRUE(live.Open());
  HighlightsBox* box = live.Panels().highlights;
  const EngineGame& g = live.g;
  EXPECT_EQ(box->objectName(), QStringLiteral("GameBox"));
  EXPECT_EQ(box->FilterBoxes().size(), 8);
  EXPECT_FALSE(box->FilterBoxes()[4]->isVisibleTo(box));  // PENALTY SHOTS
  EXPECT_EQ(box->FilterBoxes()[2]->text(), QStringLiteral("3RD PERIOD"));

  live.Shoot(1, g.home.forwards[0], 3);
  CGameEvent& goal = live.Shoot(2, g.away.forwards[0], 1, 2);
  goal.person2 = g.away.forwards[1]->id;
  goal.person3 = g.away.forwards[2]->id;
  CGameEvent& emptyNet = live.Shoot(2, g.home.forwards[1], 5, 1, -1);
  const QList<QLabel*>& labels = box->EntryLabels();
  ASSERT_EQ(labels.size(), 6);  // text, flag per entry
  const QString link0 = g.home.forwards[0]->GetGamePanelText(false, false);
  EXPECT_EQ(labels[0]->text(), QStringLiteral("(1)  SHOT - 12:34 / 3rd<br>%1 on %2")
                                   .arg(link0, g.away.goalies[0]->GetGamePanelText(false, false)));
  EXPECT_EQ(labels[0]->geometry(), QRect(40, 0, 167, 40));
  EXPECT_EQ(labels[1]->geometry(), QRect(0, 0, 40, 40));
  EXPECT_EQ(
      HighlightsBox::EntryText(goal, 2),
      QStringLiteral("(2)  GOAL - 12:34 / 1st<br>%1 on %2<br>A1: %3, A2:%4")
          .arg(g.away.forwards[0]->GetGamePanelText(false, false), g.home.goalies[0]->GetGamePanelText(false, false),
               g.away.forwards[1]->GetGamePanelText(false, false), g.away.forwards[2]->GetGamePanelText(false, false)));
  EXPECT_EQ(labels[4]->text(), QStringLiteral("(3)  GOAL - 12:34 / PS<br>%1 on Empty Net")
                                   .arg(g.home.forwards[1]->GetGamePanelText(false, false)));
  EXPECT_EQ(labels[4]->geometry(), QRect(40, 95, 167, 55));
  emptyNet.person3 = g.home.forwards[2]->id;  // a second assist alone is no assist line
  EXPECT_EQ(HighlightsBox::EntryText(emptyNet, 3), labels[4]->text());
  EXPECT_EQ(box->ListHeight(), 150);

  // A penalty as the newest event still takes a number; the next shot shows the one after it.
  CGameEvent penalty;
  penalty.kind = 3;
  penalty.period = 1;
  live.g.game->AddEvent(penalty);
  box->addHighlights();
  live.Shoot(1, g.home.forwards[3]);
  EXPECT_EQ(EntryNumbers(*box), (QStringList{"1", "2", "3", "5"}));

  // A shot and its rebound goal in one step: both come in, with a flag each.
  CGameEvent rebound;
  rebound.kind = 1;
  rebound.period = 1;
  rebound.person1 = g.away.forwards[3]->id;
  live.g.game->AddEvent(rebound);
  rebound.kind = 2;
  live.g.game->AddEvent(rebound);
  box->addHighlights();
  live.Panels().rink->show_shot();
  EXPECT_EQ(EntryNumbers(*box), (QStringList{"1", "2", "3", "5", "6", "7"}));
  EXPECT_EQ(FlagsShown(*live.Panels().rink), (QList<bool>{true, true, true, false, true, true, true}));
  box->addHighlights();  // nothing new: nothing taken twice
  EXPECT_EQ(live.g.game->highlights.size(), 7);

  QStringList emitted;
  QObject::connect(box, &HighlightsBox::openLabelLink, [&emitted](const QString& l) { emitted << l; });
  EXPECT_EQ(ClickFirstLink(labels[0]), QStringLiteral("player_game#%1").arg(g.home.forwards[0]->id));
  EXPECT_EQ(emitted.size(), 1);
}

TEST(GamePanelHighlights, FiltersHideEntriesAndRinkFlagsAtOnce) {
  LivePanels live;
  live.scoped.settings.highlight_filters[4] = true;  // penalty shots, as stored
  ASSERT_TRUE(live.Open());
  HighlightsBox* box = live.Panels().highlights;
  GameFieldBox* rink = live.Panels().rink;
  const EngineGame& g = live.g;
  int rinkSignals = 0;
  QObject::connect(box, &HighlightsBox::showRinkFlags, [&rinkSignals] { ++rinkSignals; });
  live.Shoot(1, g.home.forwards[0], 1, 1);
  live.Shoot(1, g.away.forwards[0], 1, 2);
  live.Shoot(2, g.home.forwards[1], 2, 3);
  live.Shoot(2, g.away.forwards[1], 2, 2);
  CGameEvent& overtime = live.Shoot(1, g.home.forwards[2], 4, 1);
  ASSERT_EQ(overtime.overtime, 0);  // the first overtime
  EXPECT_EQ(EntryNumbers(*box), (QStringList{"1", "2", "3", "4", "5"}));

  QCheckBox* powerPlay = box->FilterBoxes()[6];
  powerPlay->setChecked(false);
  EXPECT_EQ(rinkSignals, 1);
  EXPECT_FALSE(live.scoped.settings.highlight_filters[6]);
  EXPECT_EQ(EntryNumbers(*box), (QStringList{"1", "3", "5"}));
  EXPECT_EQ(FlagsShown(*rink), (QList<bool>{true, false, true, false, true}));
  // The hidden penalty-shot choice is left as it was stored.
  EXPECT_TRUE(live.scoped.settings.highlight_filters[4]);
  powerPlay->setChecked(true);
  EXPECT_EQ(EntryNumbers(*box), (QStringList{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(FlagsShown(*rink), (QList<bool>{true, true, true, true, true}));
  EXPECT_TRUE(live.scoped.settings.highlight_filters[4]);

  // OVERTIME off hides the first overtime too, and a new overtime shot arrives hidden.
  box->FilterBoxes()[3]->setChecked(false);
  EXPECT_EQ(EntryNumbers(*box), (QStringList{"1", "2", "3", "4"}));
  live.Shoot(1, g.away.forwards[2], 4, 1);
  EXPECT_EQ(EntryNumbers(*box), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(FlagsShown(*rink), (QList<bool>{true, true, true, true, false, false}));
  box->FilterBoxes()[1]->setChecked(false);  // 2ND PERIOD
  EXPECT_EQ(EntryNumbers(*box), (QStringList{"1", "2"}));
  EXPECT_EQ(FlagsShown(*rink), (QList<bool>{true, true, false, false, false, false}));
  EXPECT_EQ(rinkSignals, 4);
}

TEST(GamePanelWholeGame, FinalBoardMatchesTheGame) {
  LivePanels live;
  ShippedTextLibrary texts;
  ASSERT_TRUE(texts.loaded) << texts.error.toStdString();
  RandSeedValue(2014);
  ASSERT_TRUE(live.Open());
  GameScreen& screen = *live.screen;
  const GamePanelSet& panels = live.Panels();
  for (int breaks = 0; breaks < 12 && g_CSim->Clock != -1; ++breaks) {
    const int before = screen.LineRecords().size();
    panels.menu->PlayButton()->click();
    ASSERT_TRUE(RunEventsUntil([&] { return screen.LineRecords().size() > before || !screen.IsRunning(); }));
    if (screen.IsRunning()) panels.menu->SimPeriodEndButton()->click();
    ASSERT_TRUE(RunEventsUntil([&] { return !screen.IsRunning(); }, 60000));
  }
  ASSERT_EQ(g_CSim->Clock, -1);
  ASSERT_TRUE(panels.menu->EndGameButton()->isVisibleTo(panels.menu));
  const CGame& game = *live.g.game;
  const BoxScoreBox* board = panels.boxScore;
  EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_score_home"), QString::number(game.homeGoals));
  EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_score_away"), QString::number(game.awayGoals));
  EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_shots_home"),
            QString::number(game.CountShotsOnGoal(true)));
  EXPECT_EQ(TextOf<ScoreboardLabelScore>(board, "Sccoreboard_shots_away"),
            QString::number(game.CountShotsOnGoal(false)));
  EXPECT_GT(game.CountShotsOnGoal(true) + game.CountShotsOnGoal(false), 20);
  // Every shot and goal reached the list and the rink.
  int shotsAndGoals = 0;
  for (const CGameEvent* e : game.highlights) shotsAndGoals += e->kind == 1 || e->kind == 2;
  EXPECT_EQ(shotsAndGoals, game.CountShotsOnGoal(true) + game.CountShotsOnGoal(false));
  EXPECT_EQ(panels.rink->Flags().size(), game.highlights.size());
  EXPECT_EQ(EntryNumbers(*panels.highlights).size(), shotsAndGoals);
}
