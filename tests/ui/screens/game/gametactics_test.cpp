// The TACTICS tab of a live game: every change goes into the manager's side of the engine and
// nowhere else; the rink shows and moves that side's zones, the selected line its players.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMimeData>
#include <cstring>
#include <memory>

#include "sim/engine/livetactics.h"
#include "ui/screens/game/gametacticsscreen.h"
#include "ui/screens/game/live_shell.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/panels/tacticsettingseditor.h"
#include "ui/widgets/panels/zoneboard.h"
#include "world/players/player.h"
#include "world/records/names.h"
#include "world/teams/tacticedit.h"
#include "world/teams/team.h"

namespace {

constexpr int kRiskRow = 4;  // "Offensive Risk-Taking" among the editor's rows

// The TACTICS tab opened from the live game for the current manager.
GameTacticsScreen* OpenTactics(LiveShell& s) {
  s.live->Tab(2)->click();
  RunDeferredDeletes();
  return qobject_cast<GameTacticsScreen*>(s.shell.manager->currentScreen.data());
}

// The user picks `row` of `box`.
void Choose(QComboBox* box, int row) {
  box->setCurrentIndex(row);
  emit box->activated(row);
}

void ChooseUnit(GameTacticsScreen* screen, int unit) {
  Choose(screen->Editor()->UnitSelector(), screen->Editor()->UnitSelector()->findData(unit));
}

struct SideBlock {
  qint16 tactics[kLineTactics];
  qint16 shares[kIcetimeShares];
  quint8 zones[sizeof(CSim::ActiveZones)];
};

SideBlock Snapshot(const CSim& sim) {
  SideBlock b;
  std::memcpy(b.tactics, sim.LineTactics, sizeof(b.tactics));
  std::memcpy(b.shares, sim.IcetimeShares, sizeof(b.shares));
  std::memcpy(b.zones, sim.ActiveZones, sizeof(b.zones));
  return b;
}

// Whether the other side's values are as they were.
bool OtherSideKept(CSim& sim, const SideBlock& before, int side) {
  const int other = 1 - side;
  for (int setting = 0; setting < kLineTacticSettings; ++setting)
    for (int unit = 0; unit < kLineTacticSlots; ++unit) {
      const int i = (other * kLineTacticSettings + setting) * kLineTacticSlots + unit;
      if (sim.LineTactic(other, LineTacticSetting(setting), unit) != before.tactics[i]) return false;
    }
  if (std::memcmp(sim.ForwardLineMinutes(other), before.shares + other * kIcetimeSharesPerSide,
                  kIcetimeSharesPerSide * sizeof(qint16)) != 0)
    return false;
  return std::memcmp(sim.ZoneAssignments(other, 0), before.zones + other * sizeof(ZoneTable), sizeof(ZoneTable)) == 0;
}

}  // namespace

TEST(GameTacticsScreen, ChoicesPullGoalieAndIceTimeGoToTheManagersSideAtHomeAndAway) {
  for (const bool away : {false, true}) {
    SCOPED_TRACE(away ? "away game" : "home game");
    LiveShell s(true);
    ASSERT_TRUE(s.started && s.live);
    if (away) g_CurrentManager = quint16(s.g.away.headCoach->id);
    GameTacticsScreen* screen = OpenTactics(s);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->HasGame());
    const int side = away ? kAwaySide : kHomeSide;
    EXPECT_EQ(screen->Side(), side);
    CSim& sim = *g_CSim;
    const SideBlock before = Snapshot(sim);
    const CTeam* club = away ? s.g.away.team : s.g.home.team;
    TacticSettings clubBefore;
    std::memcpy(clubBefore, club->tacticSettings, sizeof(clubBefore));
    TacticSettingsEditor* editor = screen->Editor();

    // "High-Risk" on "2nd PP 5 on 4" changes the risk of unit 5 alone.
    ChooseUnit(screen, 5);
    sim.LineTactic(side, kTacticRiskTaking, 0) = 1;
    Choose(editor->ChoiceSelector(kRiskRow), 3);
    for (int unit = 0; unit < kLineTacticSlots; ++unit)
      for (int setting = 0; setting < kLineTacticSettings; ++setting) {
        const int i = (side * kLineTacticSettings + setting) * kLineTacticSlots + unit;
        const qint16 expected = unit == 5 && setting == kTacticRiskTaking   ? 3
                                : unit == 0 && setting == kTacticRiskTaking ? 1
                                                                            : before.tactics[i];
        EXPECT_EQ(sim.LineTactic(side, LineTacticSetting(setting), unit), expected) << unit << " " << setting;
      }
    // "1st Line" shows its own value.
    ChooseUnit(screen, 0);
    EXPECT_EQ(editor->ChoiceSelector(kRiskRow)->currentText(), QStringLiteral("Low-Risk"));

    // "Very Fast" down by one is 120 s, "Fast" down by two 120 s; both show again after a refresh.
    Choose(editor->TeamSelector(0), 0);
    Choose(editor->TeamSelector(1), 1);
    EXPECT_EQ(sim.PullGoalieSeconds(side)[0], 120);
    EXPECT_EQ(sim.PullGoalieSeconds(side)[1], 120);
    // Seconds of no item leave the row as it was.
    sim.PullGoalieSeconds(side)[0] = 100;
    screen->updateScreen();
    EXPECT_EQ(editor->TeamSelector(0)->currentIndex(), 0);
    EXPECT_EQ(editor->TeamSelector(1)->currentText(), QStringLiteral("Fast"));

    // "1st PP 5 on 4" forwards at 60 leave the second unit 40 and the defence as it was.
    ChooseUnit(screen, 4);
    EXPECT_EQ(editor->ForwardsCaption()->text(), QStringLiteral("Forwards (%)"));
    EXPECT_EQ(editor->DefenceCaption()->text(), QStringLiteral("Defender (%)"));
    EXPECT_EQ(editor->ForwardsBox()->maximum(), 100);
    TacticSettings shown = {};
    ReadLiveTactics(sim, side, shown);
    const int defenceBefore[2] = {shown[TacticDefenceIceTimeIndex(4)], shown[TacticDefenceIceTimeIndex(5)]};
    editor->ForwardsBox()->setValue(60);
    ReadLiveTactics(sim, side, shown);
    EXPECT_EQ(shown[TacticForwardsIceTimeIndex(4)], 60);
    EXPECT_EQ(shown[TacticForwardsIceTimeIndex(5)], 40);
    EXPECT_EQ(shown[TacticDefenceIceTimeIndex(4)], defenceBefore[0]);
    EXPECT_EQ(shown[TacticDefenceIceTimeIndex(5)], defenceBefore[1]);
    // "1st 4 on 4" has one share: both boxes show it and the defence box is off.
    ChooseUnit(screen, 13);
    editor->ForwardsBox()->setValue(65);
    EXPECT_EQ(editor->DefenceBox()->value(), 65);
    EXPECT_FALSE(editor->DefenceBox()->isEnabled());
    ChooseUnit(screen, 0);
    EXPECT_EQ(editor->ForwardsCaption()->text(), QStringLiteral("Forwards (Minutes)"));
    EXPECT_EQ(editor->DefenceCaption()->text(), QStringLiteral("Defender (Minutes)"));
    EXPECT_EQ(editor->ForwardsBox()->maximum(), 60);

    EXPECT_TRUE(OtherSideKept(sim, before, side));
    // The club's own tactics are not the game's.
    EXPECT_EQ(std::memcmp(club->tacticSettings, clubBefore, sizeof(clubBefore)), 0);
  }
}

TEST(GameTacticsScreen, TheRinkShowsAndMovesTheSidesZonesWithItsUnitsPlayers) {
  LiveShell s(true);
  ASSERT_TRUE(s.started && s.live);
  GameTacticsScreen* screen = OpenTactics(s);
  ASSERT_TRUE(screen && screen->HasGame());
  CSim& sim = *g_CSim;
  ZoneBoard* board = screen->Board();
  // "1st Line", offensive, puck in zone 0: LD, RD and LW in zone 0 (stored as 1), C and RW in
  // zone 4, the extra attacker in zone 9.
  ZoneRows& rows = sim.ZoneAssignments(kHomeSide, 0);
  const quint8 row[kZonePositions] = {1, 5, 5, 1, 1, 10};
  std::memcpy(rows[0], row, sizeof(row));
  CPlayer* leftDefence = sim.DefenceLines[kHomeSide][0];
  ASSERT_TRUE(leftDefence);
  leftDefence->jersey = 44;
  board->Redraw();
  const QPoint expected[] = {{22, 25}, {}, {}, {3, 55}, {3, 72}};  // LW, -, -, LD, RD
  for (int position : {0, 3, 4}) EXPECT_EQ(board->Marker(position)->pos(), expected[position]) << position;
  const QRect middle = ZoneBoard::ZoneRect(4);
  EXPECT_EQ(board->Marker(1)->pos(), middle.topLeft() + QPoint(5, 10));
  EXPECT_EQ(board->Marker(2)->pos(), middle.topLeft() + QPoint(5, 30));
  // The markers name the engine's players of the unit.
  EXPECT_EQ(board->Marker(3)->text(), QStringLiteral("44"));
  EXPECT_EQ(board->Marker(3)->playerId, leftDefence->id);

  // A drop moves the marker's position in the side's own situation (defensive: 4).
  board->DefensiveButton()->setChecked(true);
  std::memset(sim.ZoneAssignments(kHomeSide, 4)[0], 1, kZonePositions);
  board->Redraw();
  const std::unique_ptr<QMimeData> drag(board->Marker(2)->CreateDragData());
  EXPECT_TRUE(board->Zone(3)->TakeMarkerDrop(drag.get(), board->Marker(2)));
  EXPECT_EQ(sim.ZoneAssignments(kHomeSide, 4)[0][2], 4);
  EXPECT_EQ(rows[0][2], 5);
  EXPECT_EQ(board->Marker(2)->pos(), ZoneBoard::ZoneRect(3).topLeft() + QPoint(5, 10));

  // Drops from elsewhere change nothing: "40000" from outside, or text only from a marker.
  const SideBlock before = Snapshot(sim);
  QMimeData outside;
  outside.setText(QStringLiteral("40000"));
  EXPECT_FALSE(board->Zone(5)->TakeMarkerDrop(&outside, nullptr));
  EXPECT_FALSE(board->Zone(5)->TakeMarkerDrop(&outside, board->Marker(0)));
  board->MovePositionLabel(40000, 5);
  board->MovePositionLabel(0, 24);
  EXPECT_EQ(std::memcmp(before.zones, sim.ActiveZones, sizeof(before.zones)), 0);

  // A cell without a zone hides its marker instead of leaving an earlier unit's player on it.
  sim.ZoneAssignments(kHomeSide, 4)[0][1] = 0;
  board->Redraw();
  EXPECT_TRUE(board->Marker(1)->isHidden());
  EXPECT_FALSE(board->Marker(0)->isHidden());
}

TEST(GameTacticsScreen, TheSelectedLineLinksTheUnitsPlayersWithTheirGameEnergy) {
  LiveShell s(true);
  ASSERT_TRUE(s.started && s.live);
  GameTacticsScreen* screen = OpenTactics(s);
  ASSERT_TRUE(screen && screen->HasGame());
  CSim& sim = *g_CSim;
  CPlayer* wing = sim.ForwardLines[kHomeSide][0];
  ASSERT_TRUE(wing);
  wing->lastName = AddLastName(QStringLiteral("<b>Wing</b>"));
  const struct {
    int seconds;
    const char* shown;
  } energies[] = {{323, "  (MF: 5:23)"}, {61, "  (MF: 1:01)"}, {0, "  (MF: 0:00)"}};
  for (const auto& e : energies) {
    wing->gameEnergy = quint16(e.seconds);
    screen->updateScreen();
    const QString link = screen->LineLink(0)->text();
    EXPECT_TRUE(link.contains(QStringLiteral("<a href=player_game#%1 ").arg(wing->id))) << qPrintable(link);
    EXPECT_TRUE(link.contains(QStringLiteral("</a>") + QLatin1String(e.shown))) << qPrintable(link);
    EXPECT_TRUE(link.contains(QStringLiteral("&lt;b&gt;Wing"))) << qPrintable(link);
  }
  // "1st PK 4 on 5": the forwards on the wings, the centre place hidden; an empty entry reads "F".
  sim.PenaltyKillLines[kHomeSide][1] = nullptr;
  ChooseUnit(screen, 8);
  EXPECT_TRUE(screen->LineLink(1)->isHidden());
  EXPECT_FALSE(screen->LineLink(2)->isHidden());
  EXPECT_EQ(screen->LineLink(2)->text(), QStringLiteral("F"));
  EXPECT_TRUE(screen->LineRatings(2)->text().isEmpty());
  // "1st PK 3 on 5": the centre and the two defence places only.
  ChooseUnit(screen, 11);
  for (int column = 0; column < 5; ++column)
    EXPECT_EQ(screen->LineLink(column)->isHidden(), column == 0 || column == 2);
  // A link leads to the player's in-game profile.
  QString opened;
  QObject::connect(screen, &GameTacticsScreen::openLabelLink, [&](const QString& link) { opened = link; });
  ChooseUnit(screen, 0);
  emit screen->LineLink(0)->linkActivated(QStringLiteral("player_game#%1").arg(wing->id));
  EXPECT_EQ(opened, QStringLiteral("player_game#%1").arg(wing->id));
}

TEST(GameTacticsScreen, WithoutTheManagersClubInTheGameItShowsTabsAndEmptyBoxes) {
  LiveShell s(true);
  ASSERT_TRUE(s.started && s.live);
  for (const quint16 manager : {kNoManager, quint16(s.g.home.headCoach->id)}) {
    g_CurrentManager = manager;
    CTeam* home = s.g.home.team;
    const qint32 league = home->league;
    if (manager != kNoManager) home->league = 9999;  // his club's league is gone
    GameTacticsScreen screen(s.shell.manager);
    EXPECT_FALSE(screen.HasGame());
    ASSERT_TRUE(screen.Tab(4));
    EXPECT_FALSE(screen.Tab(2)->isEnabled());
    EXPECT_FALSE(screen.Board()->isVisibleTo(&screen));
    EXPECT_FALSE(screen.Editor()->isVisibleTo(&screen));
    EXPECT_FALSE(screen.Editor()->TeamSelector(0)->isVisibleTo(&screen));
    const qint16 targeting[2] = {g_CSim->ShotTargeting(kAwaySide), g_CSim->ShotTargeting(kHomeSide)};
    Choose(screen.Editor()->TeamSelector(2), 3);
    EXPECT_EQ(g_CSim->ShotTargeting(kAwaySide), targeting[0]);
    EXPECT_EQ(g_CSim->ShotTargeting(kHomeSide), targeting[1]);
    home->league = league;
  }
}
