// The training view of the player table on the roster screen: its cells, its five check boxes
// and their way through the screen's slots to the players' training marks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionButton>
#include <algorithm>
#include <functional>
#include <iterator>

#include "fixtures/fixture_world.h"
#include "fixtures/rosterscreen_world.h"
#include "table_events.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kKind = 19;
constexpr int kFirstBox = 5;
constexpr int kIdColumn = 17;
const char* const kGroups[] = {"mental", "physical", "offensive", "defensive", "goalie"};

// The roster screen of the manager's club in its training view, and the training signals its
// table sent, as "group:id".
class TrainingKindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without league strength a player's level in his league is his ability.
    std::fill(std::begin(w.league->rankingValues), std::end(w.league->rankingValues), quint16(0));
    goalie = w.active.at(3);
    goalie->position = kPositionGoalie;
    for (CPlayer* p : qAsConst(w.active))
      if (p->IsSkater()) skaters << p;
  }
  void Open() {
    delete screen;
    screen = new RosterScreen(shell.manager, kListActiveRoster);
    screen->resize(1260, 700);
    screen->TableContentSlot(4);  // "Training"
    Table()->EnsureCellWidgets();
    using Signal = void (PlayerTable::*)(QString);
    const Signal groupSignals[] = {&PlayerTable::changeMentalTraining, &PlayerTable::changePhysicalTraining,
                                   &PlayerTable::changeOffensiveTraining, &PlayerTable::changeDefensiveTraining,
                                   &PlayerTable::changeGoalieTraining};
    sent.clear();
    for (int g = 0; g < 5; ++g)
      QObject::connect(Table(), groupSignals[g], screen,
                       [this, g](const QString& id) { sent << QStringLiteral("%1:%2").arg(kGroups[g], id); });
  }
  PlayerTable* Table() const { return screen->table; }
  QTreeWidgetItem* RowOf(const CPlayer* p) const {
    for (int row = 0; row < Table()->topLevelItemCount(); ++row)
      if (Table()->topLevelItem(row)->text(kIdColumn) == QString::number(p->id)) return Table()->topLevelItem(row);
    return nullptr;
  }
  QCheckBox* Box(const CPlayer* p, int group) {
    Table()->EnsureCellWidgets();
    QTreeWidgetItem* row = RowOf(p);
    return row ? qobject_cast<QCheckBox*>(Table()->itemWidget(row, kFirstBox + group)) : nullptr;
  }
  QString Cell(const CPlayer* p, int column) const {
    const QTreeWidgetItem* row = RowOf(p);
    return row ? row->text(column) : QStringLiteral("<no row>");
  }
  // Each box of the player enabled (1) or not (0), mental to goalie.
  QString Enabled(const CPlayer* p) {
    QString flags;
    for (int g = 0; g < 5; ++g) {
      const QCheckBox* box = Box(p, g);
      flags += box ? (box->isEnabled() ? QLatin1Char('1') : QLatin1Char('0')) : QLatin1Char('-');
    }
    return flags;
  }
  // A left click on the box's indicator, as the user makes it; the signal waits for the loop.
  static void ClickBox(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QPoint at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    SendMouse(box, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(box, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }

  FixtureWorld world;
  RosterScreenWorld w = BuildRosterScreenWorld(world);
  ShellHarness shell;
  QPointer<RosterScreen> screen;
  CPlayer* goalie = nullptr;
  QList<CPlayer*> skaters;  // the active roster's
  QStringList sent;
};

TEST_F(TrainingKindTest, ColumnsBoxesAndHiddenValuesOfEveryRow) {
  w.active.at(1)->trainingFocusFlags[2] = true;
  Open();
  EXPECT_EQ(Table()->tableKind, kKind);
  EXPECT_EQ(Labels(*Table()), QStringList({"DRE", "POS", "NAME", "U", "C", "Mental Training", "Physical Training",
                                           "Offensive Training", "Defensive Training", "Goalie Training"}));
  ASSERT_EQ(Table()->topLevelItemCount(), Table()->players.size());
  for (const CPlayer* p : qAsConst(Table()->players)) {
    SCOPED_TRACE(p->id);
    QTreeWidgetItem* row = RowOf(p);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->data(18, Qt::DisplayRole).toInt(), p->retired ? 1 : 0);
    EXPECT_EQ(row->data(19, Qt::DisplayRole).toInt(), p->sortValue);
    const QList<int> shares = w.team->GetTrainingShares(p, Table()->players);
    for (int g = 0; g < 5; ++g) {
      const QCheckBox* box = Box(p, g);
      ASSERT_NE(qobject_cast<const CheckBoxWhite*>(box), nullptr) << kGroups[g];
      EXPECT_EQ(box->objectName(), QStringLiteral("small"));
      EXPECT_EQ(box->isChecked(), p->trainingFocusFlags[g]) << kGroups[g];
      const int share = g == 0 ? shares.at(p->IsSkater() ? 0 : 1) : shares.at(g + 1);
      EXPECT_EQ(box->text(), QStringLiteral("Assign Player (%1)").arg(share)) << kGroups[g];
    }
  }
  EXPECT_TRUE(Box(w.active.at(1), 2)->isChecked());
}

// The boxes are usable where the screen's slots act: the manager's clubs, and the group of the
// player's position.
TEST_F(TrainingKindTest, BoxesEnabledOnlyWhereTheSlotsAct) {
  CPlayer* skater = skaters.at(0);
  Open();
  EXPECT_EQ(Enabled(skater), QStringLiteral("11110"));
  EXPECT_EQ(Enabled(goalie), QStringLiteral("10001"));

  g_SelectedTeam = w.other->id;
  Open();
  ASSERT_GT(Table()->topLevelItemCount(), 0);
  for (const CPlayer* p : qAsConst(Table()->players)) EXPECT_EQ(Enabled(p), QStringLiteral("00000")) << p->id;
  // The same club as a farm club of the manager's.
  w.other->parentTeams[0] = w.team->id;
  Open();
  for (const CPlayer* p : qAsConst(Table()->players))
    EXPECT_EQ(Enabled(p), p->IsSkater() ? QStringLiteral("11110") : QStringLiteral("10001")) << p->id;

  g_SelectedTeam = w.team->id;
  g_CurrentManager = kNoManager;
  Open();
  EXPECT_EQ(Enabled(skater), QStringLiteral("00000"));
  EXPECT_EQ(Enabled(goalie), QStringLiteral("00000"));
}

// A click on a box sends its group's signal once with the player's id; the screen's slot turns
// the mark over and the refilled boxes show the new shares.
TEST_F(TrainingKindTest, ClickSendsItsGroupOnceAndTheRefillShowsTheMark) {
  struct Case {
    int group;
    CPlayer* player;
  };
  const Case cases[] = {{0, skaters.at(0)}, {1, skaters.at(1)}, {2, skaters.at(2)},
                        {3, skaters.at(3)}, {4, goalie},        {0, goalie}};
  for (const Case& c : cases) {
    SCOPED_TRACE(kGroups[c.group]);
    Open();
    const bool before = c.player->trainingFocusFlags[c.group];
    QCheckBox* box = Box(c.player, c.group);
    ASSERT_NE(box, nullptr);
    const QString shownBefore = box->text();
    ClickBox(box);
    QApplication::processEvents();
    EXPECT_EQ(sent, QStringList(QStringLiteral("%1:%2").arg(kGroups[c.group]).arg(c.player->id)));
    EXPECT_NE(c.player->trainingFocusFlags[c.group], before);
    const QList<int> shares = w.team->GetTrainingShares(c.player, Table()->players);
    const int share = c.group == 0 ? shares.at(c.player->IsSkater() ? 0 : 1) : shares.at(c.group + 1);
    QCheckBox* after = Box(c.player, c.group);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->isChecked(), !before);
    EXPECT_EQ(after->text(), QStringLiteral("Assign Player (%1)").arg(share));
    EXPECT_NE(after->text(), shownBefore);  // the staff's share goes to the marked players only
  }
  // Unticking sends the signal again and clears the mark.
  Open();
  CPlayer* p = skaters.at(0);
  ASSERT_TRUE(p->trainingFocusFlags[0]);
  Box(p, 0)->setChecked(false);
  QApplication::processEvents();
  EXPECT_EQ(sent, QStringList(QStringLiteral("mental:%1").arg(p->id)));
  EXPECT_FALSE(p->trainingFocusFlags[0]);
}

TEST_F(TrainingKindTest, MoodAndLevelWarningsAtTheirBounds) {
  struct Case {
    int mood;
    double ability;
    const char* unhappy;
    const char* level;
  };
  const Case cases[] = {{49, 7.5, "X", ""},  {50, 6.0, "", ""},   {50, 9.0, "", ""},
                        {80, 5.99, "", "X"}, {80, 9.01, "", "X"}, {0, 11.0, "X", "X"}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    w.active.at(10 + static_cast<int>(i))->mood = cases[i].mood;
    w.active.at(10 + static_cast<int>(i))->ability = cases[i].ability;
  }
  Open();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const CPlayer* p = w.active.at(10 + static_cast<int>(i));
    SCOPED_TRACE(p->id);
    EXPECT_EQ(Cell(p, 3), QLatin1String(cases[i].unhappy));
    EXPECT_EQ(Cell(p, 4), QLatin1String(cases[i].level));
    EXPECT_EQ(RowOf(p)->foreground(3).color(), QColor(153, 0, 0));
  }
}

// A player without a club keeps the first five columns and his hidden id, but gets no boxes,
// no level and no colour.
TEST_F(TrainingKindTest, FreeAgentRowWithoutBoxes) {
  CPlayer* agent = world.AddPlayer(-1);
  agent->mood = 10;
  PlayerTable table(nullptr);
  table.resize(1260, 700);
  table.players = {agent, w.active.at(0)};
  table.tableKind = kKind;
  table.FillTable(0, 0);
  table.EnsureCellWidgets();
  ASSERT_EQ(table.topLevelItemCount(), 2);
  QTreeWidgetItem* row = table.topLevelItem(0);
  EXPECT_EQ(row->text(kIdColumn), QString::number(agent->id));
  EXPECT_EQ(row->text(3), QStringLiteral("X"));
  EXPECT_EQ(row->text(4), QString());
  EXPECT_FALSE(row->data(3, Qt::ForegroundRole).isValid());
  for (int column = kFirstBox; column < kFirstBox + 5; ++column) EXPECT_EQ(table.itemWidget(row, column), nullptr);
  EXPECT_NE(table.itemWidget(table.topLevelItem(1), kFirstBox), nullptr);
}
}  // namespace
