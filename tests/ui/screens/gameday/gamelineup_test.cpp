// The in-game lineup editor over a live game: its layout, the engine's lines in its grid, the
// changes a drop or a right click makes to them, and the refusal to leave with an open spot.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QTreeWidgetItem>

#include "fixtures/fixture_world.h"
#include "ui/screens/game/live_shell.h"
#include "ui/screens/gameday/content_area.h"
#include "ui/screens/gameday/gamelineupscreen.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"

namespace {

// Tab 1 of the live game leads to the editor. The deferred deletes run before currentScreen is
// read, so a replaced screen is gone by then. The result is null when some other screen is
// current, so callers assert it before use.
GameLineupScreen* OpenLineup(LiveShell& s) {
  s.live->Tab(1)->click();
  RunDeferredDeletes();
  return qobject_cast<GameLineupScreen*>(s.shell.manager->currentScreen.data());
}

// The enum value is the index into the grid's units. The reference points into the screen's own
// grid, so it must not outlive the screen.
const QList<LineupSlotLabel*>& Unit(const GameLineupScreen& screen, LineUnit unit) {
  return screen.Grid().units[int(unit)];
}

// The mark is read from the style sheet, and the match is case-sensitive: the same colour written
// in capitals would not count as highlighted.
bool Highlighted(const QLabel* label) { return label->styleSheet().contains(QLatin1String("#930f0f")); }

// Drag data of the editor for `player`, as a slot or the dressed table sends it.
QMimeData* LineupDrag(int player) {
  // The caller owns the result; the tests hold it in a unique_ptr.
  auto* data = new QMimeData;
  data->setText(QStringLiteral("0/%1").arg(player));
  MarkLineupDrag(data);
  return data;
}

// Compares pointers, so empty slots are simply passed over as long as p itself is not null.
int CountIn(CPlayer* const* list, int size, const CPlayer* p) { return int(std::count(list, list + size, p)); }

}  // namespace

TEST(GameLineupScreen, PanelsAndGridFollowTheScreenSize) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  // The size has to be set before the screen is constructed, because the geometry below is worked
  // out from it. Being declared first, the area also outlives the screen.
  ContentArea area(1280, 640);
  GameLineupScreen screen(nullptr);
  const LineupGrid& grid = screen.Grid();
  // Panels keep a gap of 5 pixels: 5 + 387 + 5 = 397 starts the second, 397 + 711 + 5 = 1113 the
  // third, which ends at 1275 of 1280. Downwards, 38 + 597 = 635 leaves 5 of 640.
  EXPECT_EQ(grid.PanelAt(LineupGrid::kDressedPanel)->geometry(), QRect(5, 38, 387, 597));
  EXPECT_EQ(grid.PanelAt(LineupGrid::kEvenStrengthPanel)->geometry(), QRect(397, 38, 711, 160));
  EXPECT_EQ(grid.PanelAt(LineupGrid::kGoaliePanel)->geometry(), QRect(1113, 38, 162, 160));
  // The top row ends at 38 + 160 = 198, and the gap of 5 puts the next panel at 203.
  EXPECT_EQ(grid.PanelAt(LineupGrid::kPowerPlayOnePanel)->y(), 160 + 43);

  const QList<LineupSlotLabel*>& forwards = Unit(screen, LineUnit::kForwardLines);
  const QList<LineupSlotLabel*>& pairs = Unit(screen, LineUnit::kDefencePairs);
  ASSERT_EQ(forwards.size(), 12);
  ASSERT_EQ(pairs.size(), 8);
  // Slots are stored row by row, three forwards or two defenders to a line. Row 2, column 1 of the
  // forwards is index 7 at x 157, y 79; the pair beside it is indexes 4 and 5.
  for (int row = 0; row < 4; ++row) {
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(forwards[3 * row + c]->geometry(), QRect(23 + 134 * c, 35 + 22 * row, 134, 22)) << row << c;
    EXPECT_EQ(pairs[2 * row]->pos(), QPoint(435, 35 + 22 * row));
    EXPECT_EQ(pairs[2 * row + 1]->pos(), QPoint(569, 35 + 22 * row));
  }
  // The line stands where the forwards end, 23 + 3 * 134 = 425, ten pixels before the first pair
  // column.
  EXPECT_EQ(grid.separators.first()->geometry(), QRect(425, 35, 1, 120));
  int slotCount = 0;
  for (const auto& unit : grid.units) slotCount += unit.size();
  EXPECT_EQ(slotCount, 75);

  // Row numbers restart at 1 on every panel.
  const struct {
    LineupGrid::Panel panel;
    int rows;
  } numbered[] = {
      {LineupGrid::kEvenStrengthPanel, 4}, {LineupGrid::kKillOnePanel, 3},      {LineupGrid::kShootoutPanel, 5},
      {LineupGrid::kKillTwoPanel, 2},      {LineupGrid::kPowerPlayOnePanel, 2}, {LineupGrid::kPowerPlayTwoPanel, 2},
      {LineupGrid::kFourOnFourPanel, 2},   {LineupGrid::kGoaliePanel, 2},       {LineupGrid::kExtraAttackerPanel, 2}};
  for (const auto& n : numbered) {
    QStringList texts;
    // The texts are compared unsorted, so the number labels must also be created from the top row
    // down.
    for (const QLabel* number : grid.PanelAt(n.panel)->findChildren<QLabel*>(QStringLiteral("lineupHeader")))
      texts << number->text();
    QStringList expected;
    for (int i = 1; i <= n.rows; ++i) expected << QString::number(i);
    EXPECT_EQ(texts, expected) << n.panel;
  }
}

TEST(GameLineupScreen, ShowsTheEngineLinesAndHighlightsAPlayerInEveryUnit) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  GameLineupScreen* screen = OpenLineup(s);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->IsHomeTeam() && screen->IsEditable());
  CSim& sim = s.world.Sim();
  CPlayer* centre = sim.ForwardLines[kHomeSide][1];
  ASSERT_TRUE(centre && sim.homeGoalie);
  EXPECT_EQ(Unit(*screen, LineUnit::kForwardLines)[1]->text(), centre->GetShortName());
  EXPECT_EQ(Unit(*screen, LineUnit::kGoalies)[0]->text(), sim.homeGoalie->GetShortName());
  EXPECT_EQ(Unit(*screen, LineUnit::kForwardLines)[1]->playerId, centre->id);

  // Nothing highlighted at first; a click marks him wherever he stands.
  int marked = 0, holding = 0;
  for (const auto& unit : screen->Grid().units)
    for (const LineupSlotLabel* label : unit) marked += Highlighted(label);
  EXPECT_EQ(marked, 0);
  emit Unit(*screen, LineUnit::kForwardLines)[1]->labelClicked(1);
  EXPECT_EQ(screen->HighlightedPlayer(), centre->id);
  marked = 0;
  // Two checks together make the sets equal: each marked slot holds the centre, and there are as
  // many marked slots as slots holding him.
  for (const auto& unit : screen->Grid().units) {
    for (const LineupSlotLabel* label : unit) {
      holding += label->playerId == centre->id;
      marked += Highlighted(label);
      if (Highlighted(label)) {
        EXPECT_EQ(label->playerId, centre->id);
      }
    }
  }
  // With a single slot the comparison below would say nothing about the other units.
  EXPECT_GT(holding, 1) << "the fixture's centre plays a special unit too";
  EXPECT_EQ(marked, holding);
}

TEST(GameLineupScreen, TheDressedTableListsTheManagersDressedPlayersOnly) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  GameLineupScreen* screen = OpenLineup(s);
  ASSERT_TRUE(screen);
  // Another club selected in the shell meanwhile: the editor keeps its own.
  g_SelectedTeam = s.g.away.team->id;
  screen->updateScreen();
  int dressedHome = 0;
  // The list may hold null entries; each player of the home club adds one.
  for (const CPlayer* p : s.g.game->dressedPlayers) dressedHome += p && p->team == s.g.home.team->id;
  LineupDressedTable* table = screen->Table();
  ASSERT_EQ(table->topLevelItemCount(), dressedHome);
  for (int r = 0; r < table->topLevelItemCount(); ++r) {
    // A row gives only the player's id, which is looked up in the world to check his club.
    const CPlayer* p = GetPlayerByIndex(table->IndexOfItem(table->topLevelItem(r)));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->team, s.g.home.team->id);
  }
  // "Goalie Stats" shows the same players in the goalie statistics kind.
  screen->TableContentSlot(3);
  EXPECT_EQ(screen->ContentKind(), kLineupGoalieStats);
  EXPECT_EQ(table->topLevelItemCount(), dressedHome);

  // A right click selects without opening; a left click opens the in-game profile.
  QTreeWidgetItem* row = table->topLevelItem(0);
  const int player = table->IndexOfItem(row);
  // Reset first, so that the selection seen afterwards can only come from the click.
  g_SelectedPlayer = -1;
  emit table->itemClicked(row, 1);
  RunDeferredDeletes();
  EXPECT_EQ(g_SelectedPlayer, player);
  EXPECT_EQ(s.shell.CurrentId(), ScreenId::kGameLineup);
  // This click comes last because it replaces the editor that owns the table and the row; neither
  // may be used after it.
  emit table->itemClicked(row, 0);
  RunDeferredDeletes();
  EXPECT_EQ(s.shell.CurrentId(), ScreenId::kGameReportPlayerstats);
}

TEST(GameLineupScreen, DropsAndRightClicksChangeTheEngineLines) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  GameLineupScreen* screen = OpenLineup(s);
  ASSERT_TRUE(screen);
  CSim& sim = s.world.Sim();
  // These point into the engine's own arrays, so they show each change at once without being
  // fetched again.
  CPlayer** forwards = sim.ForwardLines[kHomeSide];
  CPlayer** pairs = sim.DefenceLines[kHomeSide];
  const QList<LineupSlotLabel*>& forwardSlots = Unit(*screen, LineUnit::kForwardLines);
  const QList<LineupSlotLabel*>& pairSlots = Unit(*screen, LineUnit::kDefencePairs);

  // A forward onto a pair slot leaves every forward line; his slots show their placeholders.
  CPlayer* winger = forwards[0];
  std::unique_ptr<QMimeData> drag(LineupDrag(winger->id));
  ASSERT_TRUE(pairSlots[2]->TakeLineupDrop(drag.get(), forwardSlots[0]));
  EXPECT_EQ(pairs[2], winger);
  EXPECT_EQ(CountIn(forwards, kForwardLineSlots, winger), 0);
  EXPECT_EQ(forwardSlots[0]->text(), QStringLiteral("LW"));
  EXPECT_EQ(forwardSlots[0]->playerId, -1) << "an empty slot starts no drag";
  EXPECT_FALSE(forwardSlots[0]->CanStartDrag());
  EXPECT_EQ(pairSlots[2]->text(), winger->GetShortName());

  // A right click empties that slot alone.
  CPlayer* centre = forwards[1];
  const int before = CountIn(sim.PowerPlayLines[kHomeSide], kPowerPlayLineSlots, centre);
  // Without a power-play place to begin with, the unchanged count below would be a trivial 0 == 0.
  ASSERT_GT(before, 0);
  emit forwardSlots[1]->clearLabel(1);
  EXPECT_EQ(forwards[1], nullptr);
  EXPECT_EQ(forwardSlots[1]->text(), QStringLiteral("C"));
  EXPECT_EQ(CountIn(sim.PowerPlayLines[kHomeSide], kPowerPlayLineSlots, centre), before);

  // Text dragged from elsewhere, or a player of the other side, changes nothing.
  CPlayer* lines[kForwardLineSlots];
  // A copy is needed because forwards is the live array, and comparing it with itself would prove
  // nothing.
  std::copy_n(forwards, kForwardLineSlots, lines);
  QMimeData plain;
  // The text has the same form as LineupDrag's, but the data never goes through MarkLineupDrag.
  plain.setText(QStringLiteral("0/12345"));
  EXPECT_FALSE(forwardSlots[4]->TakeLineupDrop(&plain, forwardSlots[0]));
  drag.reset(LineupDrag(s.g.away.forwards[0]->id));
  // The return value is left open here; what counts is that the engine's line and the slot stay as
  // they were.
  forwardSlots[4]->TakeLineupDrop(drag.get(), forwardSlots[0]);
  EXPECT_TRUE(std::equal(lines, lines + kForwardLineSlots, forwards));
  EXPECT_EQ(forwardSlots[4]->playerId, forwards[4]->id) << "the slot keeps its own player";

  // A skater on a goalie slot: refused with a message.
  CPlayer* goalie = sim.homeGoalie;
  // Index 5 is the last forward of the second line. Slots 0 and 1 were emptied above, so their
  // pointers are null and cannot supply an id.
  drag.reset(LineupDrag(forwards[5]->id));
  Unit(*screen, LineUnit::kGoalies)[0]->TakeLineupDrop(drag.get(), forwardSlots[5]);
  EXPECT_EQ(sim.homeGoalie, goalie);
  EXPECT_EQ(s.shell.TopDialogText(), QStringLiteral("Not possible to assign a skater."));
}

TEST(GameLineupScreen, AnOpenSpotKeepsTheManagerHereWhileTheGameRuns) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  CSim& sim = s.world.Sim();
  GameLineupScreen* screen = OpenLineup(s);
  ASSERT_TRUE(screen);
  emit Unit(*screen, LineUnit::kGoalies)[0]->clearLabel(0);
  ASSERT_EQ(sim.homeGoalie, nullptr);
  EXPECT_EQ(Unit(*screen, LineUnit::kGoalies)[0]->text(), QStringLiteral("G1"));
  // Each refusal must leave the editor open for the next tab, and the dialog is closed every round
  // so that the next title belongs to its own click.
  for (const char* tab : {"GAME", "TACTICS", "STATS"}) {
    s.PageTab(QLatin1String(tab))->click();
    RunDeferredDeletes();
    EXPECT_EQ(s.shell.CurrentId(), ScreenId::kGameLineup) << tab;
    EXPECT_EQ(s.shell.TopDialogTitle(), QStringLiteral("Invalid Lineup!")) << tab;
    EXPECT_EQ(s.shell.TopDialogText(), QStringLiteral("Your lineup has open spots. Please review your lineup."));
    s.shell.manager->closeDialog();
  }
  // The box score opens although the goalie spot is still open, so the refusal does not cover
  // every tab.
  s.PageTab(QStringLiteral("BOX SCORE"))->click();
  RunDeferredDeletes();
  EXPECT_EQ(s.shell.CurrentId(), ScreenId::kGameReport);

  // After the final whistle GAME opens.
  screen = OpenLineup(s);
  ASSERT_TRUE(screen);
  // The test has not filled the goalie spot again; the clock is the only thing it changes before
  // trying GAME once more.
  sim.Clock = -1;
  s.PageTab(QStringLiteral("GAME"))->click();
  EXPECT_TRUE(s.BackAtTheGame());
}

TEST(GameLineupScreen, OneDressedGoalieLeavesFreely) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  CSim& sim = s.world.Sim();
  // He is removed from the dressed list before the pointer is cleared, since the pointer is what
  // identifies him there. Both steps are needed: the list says who is dressed, the pointer who
  // fills the second goalie slot.
  s.g.game->dressedPlayers.removeAll(sim.homeBackupGoalie);
  sim.homeBackupGoalie = nullptr;
  GameLineupScreen* screen = OpenLineup(s);
  ASSERT_TRUE(screen);
  EXPECT_EQ(Unit(*screen, LineUnit::kGoalies)[1]->text(), QStringLiteral("G2"));
  // The G2 slot is empty, yet the engine counts no open spot, which is what lets GAME open below.
  ASSERT_FALSE(sim.HasOpenLineupSpots(kHomeSide));
  s.PageTab(QStringLiteral("GAME"))->click();
  EXPECT_TRUE(s.BackAtTheGame());
}

TEST(GameLineupScreen, TheAwaySideShowsItsLinesAndBlankGoalieSlots) {
  LiveShell s(false);
  ASSERT_TRUE(s.started);
  // The away club's manager: his side of the engine's lists.
  g_CurrentManager = static_cast<quint16>(s.g.away.headCoach->id);
  // Manager and club are set before the screen is built, so that it comes up for the away side.
  s.g.away.headCoach->team = s.g.away.team->id;
  ContentArea area(1280, 640);
  GameLineupScreen screen(nullptr);
  ASSERT_FALSE(screen.IsHomeTeam());
  CSim& sim = s.world.Sim();
  EXPECT_EQ(Unit(screen, LineUnit::kForwardLines)[0]->text(), sim.ForwardLines[kAwaySide][0]->GetShortName());
  // Away: an empty goalie slot shows nothing and holds nobody.
  sim.awayBackupGoalie = nullptr;
  // The backup was cleared directly in the engine, so the slots have to be filled again to show
  // it.
  screen.ShowPlayer();
  EXPECT_EQ(Unit(screen, LineUnit::kGoalies)[1]->text(), QString());
  EXPECT_EQ(Unit(screen, LineUnit::kGoalies)[1]->playerId, -1);
}

TEST(GameLineupScreen, ClosingPushesItsViewInSevenValues) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  GameLineupScreen* screen = OpenLineup(s);
  ASSERT_TRUE(screen);
  // Both the id and the highlight are taken while the editor is open; leaving through GAME is what
  // writes them to the history.
  const int centre = Unit(*screen, LineUnit::kForwardLines)[1]->playerId;
  emit Unit(*screen, LineUnit::kForwardLines)[1]->labelClicked(1);
  screen->TableContentSlot(1);
  s.PageTab(QStringLiteral("GAME"))->click();
  ASSERT_TRUE(s.BackAtTheGame());
  const CHistoryEntry* entry = nullptr;
  // The loop does not stop at the first match, so the newest entry of the editor wins.
  for (int i = 0; i < g_HistoryTop; ++i)
    if (g_ScreenHistory[i].screenId == int(ScreenId::kGameLineup)) entry = &g_ScreenHistory[i];
  ASSERT_TRUE(entry);
  // The order of the values matters. The club comes first, then the table kind chosen by
  // TableContentSlot(1), then the highlighted player.
  EXPECT_EQ(entry->params, (QList<QVariant>{s.g.home.team->id, int(kLineupOffenseStats), centre, 0, 1, 1, true}));
}
