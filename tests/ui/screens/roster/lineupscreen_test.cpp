/*
 * Tests the screen on which a manager sets his lines, using a fixture world and a shell harness.
 * Each test picks a team through g_SelectedTeam, opens the screen and then acts on it by drops,
 * clears and highlights. Changes are checked in two places, the slot vectors of the team and the
 * labels that show them, since the two must agree. A team that may not be edited has to keep its
 * vectors whatever arrives. Messages the screen asks for are collected rather than shown.
 */
#include "ui/screens/roster/lineupscreen.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <QPointer>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/lineupscreen_world.h"
#include "fixtures/scenarios.h"
#include "support/test_paths.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/navhistory.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

const QString kLineupRed = QStringLiteral("color: #930f0f");
const QString kLineupGrey = QStringLiteral("color: #313131");

// The lineup world with the screen built as the shell builds it, and the messages it asks for.
class LineupScreenTest : public ::testing::Test {
 protected:
  // May be called repeatedly in one test: the old screen is deleted first, and on the first call
  // the pointer is null, which delete accepts. Messages are not cleared between calls.
  void Open() {
    delete screen;
    screen = new LineupScreen(shell.manager);
    QObject::connect(screen, &LineupScreen::openMessageDialog,
                     [this](const QString& title, const QString& text, const QString&, const QString&, const QString&) {
                       messages << title + QStringLiteral(" / ") + text;
                     });
  }
  // An out of range slot gives null instead of failing an assertion, because QList::value falls
  // back to a default.
  LineupSlotLabel* Label(LineUnit unit, int slot) const { return screen->UnitLabels(unit).value(slot); }
  // Drag data as the dressed table's drag of `player` carries it.
  static std::unique_ptr<QMimeData> TableDrag(const CPlayer* player) {
    auto data = std::make_unique<QMimeData>();
    data->setText(QStringLiteral("0/%1").arg(player->id));
    // The text alone is not enough. Without this mark the labels refuse the data, as the plain
    // drag in a later test shows.
    MarkLineupDrag(data.get());
    return data;
  }
  // The table is passed as the source because a label also checks where a drag comes from. A true
  // result means the drag was taken, not that the lineup changed: the screen may still turn the
  // player down.
  bool Drop(LineUnit unit, int slot, const CPlayer* player) {
    return Label(unit, slot)->TakeLineupDrop(TableDrag(player).get(), screen->table);
  }
  // Gives copies of the slots of every unit, so a list taken before an action can be compared with
  // one taken after it.
  QList<QVector<qint32>> Lines(const CTeam* team) const {
    QList<QVector<qint32>> all;
    for (int u = 0; u < kLineUnitCount; ++u) all << LineUnitSlots(*team, LineUnit(u));
    return all;
  }
  QList<LineupSlotLabel*> AllLabels() const {
    QList<LineupSlotLabel*> all;
    for (int u = 0; u < kLineUnitCount; ++u) all += screen->UnitLabels(LineUnit(u));
    return all;
  }

  // Order matters here: w is built from world, and the shell is destroyed before both, so the
  // records outlast the widgets that show them.
  FixtureWorld world;
  LineupScreenWorld w = BuildLineupScreenWorld(world);
  ShellHarness shell;
  // A QPointer becomes null by itself when the screen is deleted elsewhere, so Open never deletes
  // it twice.
  QPointer<LineupScreen> screen;
  QStringList messages;
};

// Another club is shown and highlighted but neither drops nor right clicks change it; a farm
// team of the manager's club is edited.
TEST_F(LineupScreenTest, OtherClubsAreViewedFarmTeamsEdited) {
  // The selection has to be made before Open, which builds the screen for the team selected at
  // that moment.
  g_SelectedTeam = w.other->id;
  Open();
  const QList<QVector<qint32>> before = Lines(w.other);
  EXPECT_FALSE(screen->table->dragEnabled());
  LineupSlotLabel* first = Label(LineUnit::kForwardLines, 0);
  EXPECT_EQ(first->text(), w.rival->GetShortName());
  EXPECT_FALSE(first->acceptDrops());
  EXPECT_FALSE(first->clearEnabled);
  EXPECT_FALSE(first->CanStartDrag());

  // The player belongs to the shown club and is dressed, so the refusal can only come from the
  // club not being the manager's.
  CPlayer* otherPlayer = world.AddRosterPlayer(w.other->id, 3, 10);
  otherPlayer->dressed = true;
  EXPECT_FALSE(Drop(LineUnit::kForwardLines, 1, otherPlayer));
  // Even when the signals come, nothing is written.
  Label(LineUnit::kForwardLines, 1)->playerId = otherPlayer->id;
  // The label was just given a player the team does not have in that slot, so a write from label
  // to team would show up in the comparison.
  screen->UpdateOffenseLineLabel(1);
  screen->ClearOffenseLineLabel(0);
  screen->ClearLinesSlot();
  EXPECT_EQ(Lines(w.other), before);

  screen->HighlightPlayerOffenseLineLabel(0);
  EXPECT_EQ(screen->highlightedPlayer, w.rival->id);
  EXPECT_TRUE(first->styleSheet().contains(kLineupRed));

  // An update is enough to change teams; the same screen turns from viewing to editing.
  g_SelectedTeam = w.farm->id;
  screen->updateScreen();
  EXPECT_TRUE(screen->table->dragEnabled());
  EXPECT_EQ(screen->table->topLevelItemCount(), 1);
  EXPECT_TRUE(Drop(LineUnit::kForwardLines, 4, w.farmPlayer));
  EXPECT_EQ(w.farm->forwardLines.at(4), w.farmPlayer->id);
  EXPECT_EQ(Label(LineUnit::kForwardLines, 4)->text(), w.farmPlayer->GetShortName());
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LineupScreenTest, ClearLinesShowsEveryPositionTextAndKeepsTheDressed) {
  Open();
  // The sum over the units: 12 + 8 + 10 + 10 + 12 + 6 + 8 + 2 + 2 + 5 = 75.
  ASSERT_EQ(AllLabels().size(), 75);
  const int dressed = screen->table->topLevelItemCount();
  ASSERT_EQ(dressed, 20);
  screen->ClearLinesSlot();
  for (const QVector<qint32>& unit : Lines(w.team))
    for (qint32 v : unit) EXPECT_EQ(v, kNoPlayerSlot);
  // An empty slot shows the name of its position. The texts follow the slot order within each
  // unit, so this table also fixes which slot means which position.
  const struct {
    LineUnit unit;
    QStringList texts;
  } expected[] = {
      {LineUnit::kForwardLines, {"LW", "C", "RW", "LW", "C", "RW", "LW", "C", "RW", "LW", "C", "RW"}},
      {LineUnit::kDefencePairs, {"LD", "RD", "LD", "RD", "LD", "RD", "LD", "RD"}},
      {LineUnit::kPowerPlay54, {"LW", "C", "RW", "D", "P", "LW", "C", "RW", "D", "P"}},
      {LineUnit::kPowerPlay53, {"LW", "C", "RW", "D", "P", "LW", "C", "RW", "D", "P"}},
      {LineUnit::kPenaltyKill45, {"F", "F", "LD", "RD", "F", "F", "LD", "RD", "F", "F", "LD", "RD"}},
      {LineUnit::kPenaltyKill35, {"F", "LD", "RD", "F", "LD", "RD"}},
      {LineUnit::kFourOnFour, {"F", "F", "LD", "RD", "F", "F", "LD", "RD"}},
      {LineUnit::kExtraAttackers, {"EA1", "EA2"}},
      {LineUnit::kGoalies, {"G1", "G2"}},
      {LineUnit::kShootout, {"SO1", "SO2", "SO3", "SO4", "SO5"}},
  };
  for (const auto& e : expected) {
    QStringList shown;
    for (const LineupSlotLabel* label : screen->UnitLabels(e.unit)) shown << label->text();
    EXPECT_EQ(shown, e.texts) << int(e.unit);
  }
  // Being dressed is a flag of the player, apart from the slots, so clearing the lines must leave
  // all 20 set.
  int stillDressed = 0;
  for (const CPlayer* p : w.dressed) stillDressed += p->dressed ? 1 : 0;
  EXPECT_EQ(stillDressed, 20);
  EXPECT_EQ(screen->table->topLevelItemCount(), dressed);
}

TEST_F(LineupScreenTest, AskAssistantWithoutAssistantChangesNothing) {
  // The test rests on this: with an assistant coach in the team the message would not be the
  // expected one.
  ASSERT_EQ(w.team->GetAssistantCoachIndex(), -1);
  Open();
  const QList<QVector<qint32>> before = Lines(w.team);
  screen->AskAssistantSlot();
  EXPECT_EQ(messages, QStringList{"Attention! / No Assistant Coach available!"});
  EXPECT_EQ(Lines(w.team), before);
}

// A skater dropped on G1 is refused with a message; a drop into a skater unit follows the
// team's slot rule; a right click on line 2's RD empties that slot only.
TEST_F(LineupScreenTest, DropsAndRightClicks) {
  Open();
  CPlayer* skater = w.dressed.at(0);
  // The drop is taken and therefore true, although the screen then refuses the skater. The label
  // must go back to the goalie still held by the team.
  EXPECT_TRUE(Drop(LineUnit::kGoalies, 0, skater));
  EXPECT_EQ(messages, QStringList{"Attention! / Not possible to assign a skater."});
  EXPECT_EQ(w.team->lineupGoalies.at(0), w.goalie->id);
  EXPECT_EQ(Label(LineUnit::kGoalies, 0)->playerId, w.goalie->id);
  EXPECT_EQ(Label(LineUnit::kGoalies, 0)->text(), w.goalie->GetShortName());

  // Line 1's left wing onto line 3's centre: the two change places.
  const qint32 centre3 = w.team->forwardLines.at(7);
  EXPECT_TRUE(
      Label(LineUnit::kForwardLines, 7)->TakeLineupDrop(TableDrag(skater).get(), Label(LineUnit::kForwardLines, 0)));
  EXPECT_EQ(w.team->forwardLines.at(7), skater->id);
  EXPECT_EQ(w.team->forwardLines.at(0), centre3);
  // The exchange stays within the forward lines; the same skater keeps his power play slot.
  EXPECT_EQ(w.team->powerPlay54.at(0), skater->id);

  const qint32 rd2 = w.dressed.at(15)->id;
  ASSERT_EQ(w.team->defencePairs.at(3), rd2);
  // A copy with just slot 3 emptied, 1 * 2 + 1 or the right side of pair 2. Comparing whole
  // vectors proves the other seven slots untouched.
  QVector<qint32> pairs = w.team->defencePairs;
  pairs[3] = kNoPlayerSlot;
  screen->ClearDefenseLineLabel(3);
  EXPECT_EQ(w.team->defencePairs, pairs);
  EXPECT_EQ(Label(LineUnit::kDefencePairs, 3)->text(), QStringLiteral("RD"));
  // A clear concerns one slot of one unit: the player remains on the power play and stays dressed.
  EXPECT_EQ(w.team->powerPlay54.at(3), rd2);
  EXPECT_TRUE(w.dressed.at(15)->dressed);
}

TEST_F(LineupScreenTest, LeftClickColoursEverySlotOfThatPlayer) {
  Open();
  for (const LineupSlotLabel* label : AllLabels()) EXPECT_TRUE(label->styleSheet().contains(kLineupGrey));
  const CPlayer* p = w.dressed.at(0);  // forward slot 0, 5-on-4 slot 0, shootout slot 0
  // Any label of the player may start the highlight; the colour follows the player id, so his
  // slots in the other units turn red as well.
  screen->HighlightPlayerShootoutLabel(0);
  int red = 0;
  for (const LineupSlotLabel* label : AllLabels()) {
    const bool his = label->playerId == p->id;
    EXPECT_TRUE(label->styleSheet().contains(his ? kLineupRed : kLineupGrey)) << label->text().toStdString();
    red += his ? 1 : 0;
  }
  EXPECT_EQ(red, 3);
  // There is one highlighted player at a time, so choosing the goalie turns the skater's labels
  // grey again.
  screen->HighlightPlayerGoalieLabel(1);
  EXPECT_TRUE(Label(LineUnit::kGoalies, 1)->styleSheet().contains(kLineupRed));
  EXPECT_TRUE(Label(LineUnit::kShootout, 0)->styleSheet().contains(kLineupGrey));
}

// Below 1280 pixels the narrow kinds: no "S%", "TkA" or "GAA".
TEST_F(LineupScreenTest, TableKindFollowsTheWindowWidth) {
  const quint16 width = g_ScreenWidth;
  // The limit is tested from both sides: at 1279 content 1 gives kind 34, at 1280 kind 33. A null
  // wideOnly marks a wide case, where no missing column is checked.
  const struct {
    quint16 width;
    int index;
    int kind;
    const char* wideOnly;
  } cases[] = {{1279, 1, 34, "S%"},  {1280, 1, 33, nullptr}, {1279, 0, 32, "HAP"},
               {1279, 2, 36, "TkA"}, {1279, 3, 38, "GAA"},   {1280, 3, 37, nullptr}};
  for (const auto& c : cases) {
    g_ScreenWidth = c.width;
    Open();
    screen->TableContentSlot(c.index);
    EXPECT_EQ(screen->table->tableKind, c.kind) << c.width << " " << c.index;
    // The drag reads the player id from this column, so it has to be 17 in each kind, however many
    // columns are shown before it.
    EXPECT_EQ(g_DragIdColumn, 17);
    QStringList labels;
    for (int i = 0; i < screen->table->columnCount(); ++i) labels << screen->table->headerItem()->text(i);
    if (c.wideOnly) {
      EXPECT_FALSE(labels.contains(QString::fromLatin1(c.wideOnly))) << c.kind;
    }
  }
  // The width is a global that the fixture does not restore, so it is put back here for later
  // tests.
  g_ScreenWidth = width;
}

// An injured player of the dressed list carries the injury status picture before his name, in the
// wide and the narrow info kind: out, or playing hurt; a healthy player none.
TEST_F(LineupScreenTest, InjuredDressedPlayersAreMarkedBesideTheirNames) {
  g_FolderList[VKR_APP_DATA] = BuildDataDir();  // the built skin's pictures
  const quint16 width = g_ScreenWidth;
  CPlayer* out = w.dressed.at(0);
  CPlayer* hurt = w.dressed.at(5);
  InjurePlayer(out, 12);
  InjurePlayer(hurt, 2, true, 10);
  for (quint16 screenWidth : {quint16(1280), quint16(1279)}) {
    g_ScreenWidth = screenWidth;
    Open();
    ASSERT_EQ(screen->table->topLevelItemCount(), w.dressed.size());
    // Rows are matched to players through the record, not by position, since the table may order
    // them differently from w.dressed.
    for (int row = 0; row < screen->table->topLevelItemCount(); ++row) {
      const QTreeWidgetItem* item = screen->table->topLevelItem(row);
      const CPlayer* player = screen->table->RecordOfItem(item);
      ASSERT_NE(player, nullptr);
      const bool injured = player == out || player == hurt;
      // Equal when exactly the two injured players have a picture; a healthy player with one fails
      // as much as an injured one without.
      EXPECT_EQ(item->icon(0).isNull(), !injured) << screenWidth << " " << qPrintable(player->GetFullName());
      EXPECT_EQ(item->text(0), player->GetShortNameWithTags(false, -1));
    }
  }
  g_ScreenWidth = width;
}

// "Offense Stats" then "Goalie Stats": the goalies' regular-season games in the team's league,
// zeros for the skaters.
TEST_F(LineupScreenTest, GoalieStatsOfTheTeamsLeague) {
  const TwoLeagueWorld& leagues = w.roster.standard.leagues;
  CGoalieGameLine* won = world.AddGoalieGameLine(w.goalie, *leagues.opener, w.team->id);
  won->gamesPlayed = 1;
  won->wins = 1;
  // A game outside the regular season. If it were counted, the goalie's row would read 2, 1, 1
  // instead of 1, 1, 0.
  CGoalieGameLine* pre = world.AddGoalieGameLine(w.goalie, *leagues.preseason, w.team->id);
  pre->gamesPlayed = 1;
  pre->losses = 1;
  // Gives the skater a real statistics line, so his zeros in the goalie view do not come from
  // having no games at all.
  world.AddSkaterGameLine(w.dressed.at(0), *leagues.opener, w.team->id)->goals = 1;
  Open();
  screen->TableContentSlot(1);
  EXPECT_EQ(screen->table->statisticsLeague, w.team->league);
  screen->TableContentSlot(3);
  // Finds the row by the id in column 17. The return type is written out because a lambda cannot
  // deduce one from a braced list; a missing player gives an empty list, which fails the
  // comparison.
  auto row = [this](const CPlayer* p) -> QStringList {
    for (int i = 0; i < screen->table->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = screen->table->topLevelItem(i);
      if (item->text(17).toInt() == p->id) return {item->text(2), item->text(3), item->text(4)};
    }
    return {};
  };
  EXPECT_EQ(row(w.goalie), (QStringList{"1", "1", "0"}));
  EXPECT_EQ(row(w.dressed.at(0)), (QStringList{"0", "0", "0"}));
}

// Only the lineup's own drags of a player of the shown team are taken, and an empty slot starts none.
TEST_F(LineupScreenTest, OutsideAndForeignDragsAreRefused) {
  Open();
  const QList<QVector<qint32>> before = Lines(w.team);
  LineupSlotLabel* target = Label(LineUnit::kForwardLines, 2);
  // Well-formed text but no lineup mark: refused even when the source is the screen's own table.
  QMimeData plain;
  plain.setText(QStringLiteral("0/5/0"));
  QWidget stranger;
  EXPECT_FALSE(target->TakeLineupDrop(&plain, nullptr));
  EXPECT_FALSE(target->TakeLineupDrop(&plain, screen->table));
  // The opposite case: the data is marked, but a widget outside the lineup, or no widget at all,
  // is named as the source.
  EXPECT_FALSE(target->TakeLineupDrop(TableDrag(w.dressed.at(3)).get(), &stranger));
  EXPECT_FALSE(target->TakeLineupDrop(TableDrag(w.dressed.at(3)).get(), nullptr));
  // A player of another club, sent as the lineup's own drag, is written nowhere.
  EXPECT_TRUE(Drop(LineUnit::kForwardLines, 2, w.rival));
  // The label accepted the drag, then the screen found the player is not of this team. The team
  // keeps its lines and the label shows the old player again.
  EXPECT_EQ(Lines(w.team), before);
  EXPECT_EQ(target->playerId, w.team->forwardLines.at(2));

  QMimeData empty;
  // The second field is the player id; with -1 there is nobody to drag, so the data cannot be
  // marked.
  empty.setText(QStringLiteral("0/-1/4"));
  EXPECT_FALSE(MarkLineupDrag(&empty));
  screen->ClearDefenseLineLabel(7);
  EXPECT_FALSE(Label(LineUnit::kDefencePairs, 7)->CanStartDrag());
  EXPECT_TRUE(Label(LineUnit::kDefencePairs, 0)->CanStartDrag());
  EXPECT_TRUE(messages.isEmpty());
}

// A screen from the history shows the team selected now with its restored content in the combo.
TEST_F(LineupScreenTest, HistoryRestoresTheContentForTheSelectedTeam) {
  Open();
  screen->TableContentSlot(2);
  screen->HighlightPlayerOffenseLineLabel(0);
  // Deleting the screen records it in the history, so the entry is read after this and copied out
  // before another screen is made.
  delete screen;
  ASSERT_GT(g_HistoryTop, 0);
  const CHistoryEntry entry = g_ScreenHistory[g_HistoryTop - 1];
  ASSERT_EQ(HistoryEntryScreen(entry), LineupScreen::kScreenId);
  EXPECT_EQ(entry.params.size(), 7);
  // Differs from the team shown when the entry was written, which separates what is restored, the
  // content, from what follows the current selection, the team.
  g_SelectedTeam = w.farm->id;
  screen = new LineupScreen(entry, shell.manager);
  EXPECT_EQ(screen->teamIndex, w.farm->id);
  EXPECT_EQ(screen->contentCode, LineupScreen::kDefenseStats);
  EXPECT_EQ(screen->contentBox->currentText(), QStringLiteral("Defense Stats"));
  // The highlight is not carried over, although one was set before the screen was deleted.
  EXPECT_EQ(screen->highlightedPlayer, LineupScreen::kNoHighlight);
  EXPECT_EQ(g_LastSortColumn, 1);
}

TEST_F(LineupScreenTest, WithoutATeamEverySlotIsEmptyAndNothingActs) {
  g_SelectedTeam = -1;
  Open();
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  EXPECT_EQ(g_SelectedTeam, -1);
  for (const LineupSlotLabel* label : AllLabels()) EXPECT_EQ(label->playerId, kNoPlayerSlot);
  // Each of these would normally write to a team or ask for a message; with none selected they
  // must return quietly.
  screen->ClearLinesSlot();
  screen->AskAssistantSlot();
  screen->SetupOrgSlot();
  screen->UpdateGoalieLabel(0);
  EXPECT_TRUE(messages.isEmpty());
}

}  // namespace
