/*
 * Checks the screen that edits a team's tactic settings and zone table in place. The fixture
 * builds a team with players in known line slots, and the tests work the editor's boxes and
 * selectors, the zone board and the template slot, then compare the team's arrays with expected
 * values or with an earlier byte snapshot. The selected unit decides which settings the boxes show
 * and which players the line panel names. Editing rights come from the current manager, the teams'
 * parent links and the world state, so these globals are set before a screen is built or
 * refreshed.
 */
#include "ui/screens/tactics/tacticsscreen.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QResizeEvent>
#include <cstring>

#include "fixtures/fixture_world.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/panels/tacticsettingseditor.h"
#include "ui/widgets/panels/zoneboard.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/navhistory.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/tacticedit.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

// The standard world with the manager of northA current, northA's first line and first PK units
// filled (the left wing's name needs escaping), and the screen built as the shell builds it.
class TacticsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_CurrentManager = quint16(w.manager->id);
    team = w.leagues.northA;
    const int positions[5] = {kPositionLeftWing, kPositionCentre, kPositionRightWing, kPositionLeftDefence,
                              kPositionRightDefence};
    for (int i = 0; i < 5; ++i) {
      players[i] = world.AddRosterPlayer(team->id, positions[i], 12);
      players[i]->jersey = quint16(10 + i);
    }
    players[0]->lastName = AddLastName(QStringLiteral("<b>Wing</b>"));
    team->ClearLines();
    // With a size, fill also resizes the vector, and -1 marks an empty slot. The sizes are units
    // times slots: four lines of 3 forwards, four pairs of 2, three units of 4 for 4 on 5 and two
    // units of 3 for 3 on 5.
    team->forwardLines.fill(-1, 12);
    team->defencePairs.fill(-1, 8);
    team->penaltyKill45.fill(-1, 12);
    team->penaltyKill35.fill(-1, 6);
    for (int i = 0; i < 3; ++i) team->forwardLines[i] = players[i]->id;
    team->defencePairs[0] = players[3]->id;
    team->defencePairs[1] = players[4]->id;
    team->penaltyKill45[0] = players[0]->id;  // first forward; the second is empty
    team->penaltyKill45[2] = players[3]->id;
    team->penaltyKill45[3] = players[4]->id;
    team->penaltyKill35[0] = players[1]->id;
    FillTeamTacticDefaults(team->tacticSettings);
    FillDefaultZoneTable(team->zoneTable);
    Show(team);
  }

  // Builds a fresh screen and connects the recorders to it. They are connected after construction,
  // so signals sent by the constructor are missed and updateScreen has to send the menu state
  // again. The editor pointer is fetched anew because the old one belonged to the deleted screen.
  void Show(CTeam* shown) {
    g_SelectedTeam = g_TeamList.indexOf(shown);
    delete screen;
    screen = new TacticsScreen(shell.manager);
    QObject::connect(screen, &TacticsScreen::enableTacticTemplateMenu, [this] { menu.append(true); });
    QObject::connect(screen, &TacticsScreen::disableTacticTemplateMenu, [this] { menu.append(false); });
    QObject::connect(screen, &TacticsScreen::openLabelLink, [this](const QString& link) { links.append(link); });
    screen->show();
    screen->updateScreen();  // as the shell does once it has connected the screen
    editor = screen->Editor();
  }

  // Chooses a unit the way the user does: by list position.
  void ChooseUnit(int unit) {
    ComboBox* selector = editor->UnitSelector();
    const int item = selector->findData(unit);
    // Item positions differ from unit numbers, hence the search by data. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    ASSERT_GE(item, 0);
    selector->setCurrentIndex(item);
    emit selector->activated(item);
  }
  void Choose(ComboBox* box, int item) {
    box->setCurrentIndex(item);
    emit box->activated(item);
  }
  QVector<int> Values(int first, int count) const {
    QVector<int> out;
    for (int i = 0; i < count; ++i) out << team->tacticSettings[first + i];
    return out;
  }
  // Writes to the team behind the screen's back; the boxes show the values only after updateScreen
  // or a unit change.
  void SetValues(int first, const QVector<int>& values) {
    for (int i = 0; i < values.size(); ++i) team->tacticSettings[first + i] = quint16(values[i]);
  }
  // The raw bytes of both arrays, so that a change of any setting or zone cell shows. sizeof gives
  // the full size here because both are array members, not pointers.
  QByteArray Snapshot() const {
    return QByteArray(reinterpret_cast<const char*>(team->tacticSettings), sizeof(team->tacticSettings)) +
           QByteArray(reinterpret_cast<const char*>(team->zoneTable), sizeof(team->zoneTable));
  }
  QLabel* NoInfo(int n) const { return screen->findChild<QLabel*>(QStringLiteral("no_info_%1").arg(n)); }

  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  ShellHarness shell;
  CTeam* team = nullptr;
  CPlayer* players[5] = {};
  QPointer<TacticsScreen> screen;
  TacticSettingsEditor* editor = nullptr;
  // Menu signals in order of arrival, true for enable and false for disable. Show adds to it, so
  // tests clear it before the step they check.
  QList<bool> menu;
  QStringList links;
};

// One ice-time edit: before and expected hold the settings from index first on, and value goes
// into the forwards' box or the defence box while unit is selected.
struct BoxCase {
  const char* name;
  int unit;
  bool forwards;
  int first;
  QVector<int> before;
  int value;
  QVector<int> expected;
};

}  // namespace

TEST_F(TacticsScreenTest, IceTimeBoxesRebalanceTheirGroupOnly) {
  const BoxCase cases[] = {
      {"line2To25", 1, true, 5, {22, 19, 14, 5}, 25, {22, 25, 8, 5}},
      {"line1To55", 0, true, 5, {22, 19, 14, 5}, 55, {55, 0, 0, 5}},
      {"line4To0", 3, true, 5, {22, 19, 14, 5}, 0, {27, 19, 14, 0}},
      {"defenceLine2To25", 1, false, 9, {22, 19, 14, 5}, 25, {22, 25, 8, 5}},
      {"pk3To80", 10, true, 21, {45, 35, 20}, 80, {0, 20, 80}},
      {"pkDefence3To80", 10, false, 24, {45, 35, 20}, 80, {0, 20, 80}},
      {"ppSecondTo40", 5, true, 13, {75, 25}, 40, {60, 40}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetValues(c.first, c.before);
    // Choosing the unit reloads the boxes from the values just written; otherwise they would still
    // show the result of the case before.
    ChooseUnit(c.unit);
    // The same unit's share in the group not edited, which has to stay as it was.
    const int otherFirst = c.forwards ? TacticDefenceIceTimeIndex(c.unit) : TacticForwardsIceTimeIndex(c.unit);
    const int otherBefore = team->tacticSettings[otherFirst];
    (c.forwards ? editor->ForwardsBox() : editor->DefenceBox())->setValue(c.value);
    EXPECT_EQ(Values(c.first, c.before.size()), c.expected);
    EXPECT_EQ(team->tacticSettings[otherFirst], otherBefore);
  }
}

TEST_F(TacticsScreenTest, UnitsAreReadFromItemDataAndSwitchingStoresNothing) {
  SetValues(5, {22, 19, 14, 5});
  // 80 percent fits the box only once its maximum has gone from 60 to 100. If the value were set
  // first it would be cut to 60, and on the way back to a line the shrinking range must not store
  // a cut value either. The snapshot comparison below catches both.
  SetValues(13, {80, 20});  // above the minutes maximum
  screen->updateScreen();
  const QByteArray before = Snapshot();
  EXPECT_EQ(editor->ForwardsCaption()->text(), QStringLiteral("Forwards (Minutes)"));
  EXPECT_EQ(editor->ForwardsBox()->maximum(), 60);
  ChooseUnit(4);
  EXPECT_EQ(editor->ForwardsCaption()->text(), QStringLiteral("Forwards (%)"));
  EXPECT_EQ(editor->DefenceCaption()->text(), QStringLiteral("Defencemen (%)"));
  EXPECT_EQ(editor->ForwardsBox()->maximum(), 100);
  EXPECT_EQ(editor->ForwardsBox()->value(), 80);
  ChooseUnit(0);
  EXPECT_EQ(editor->ForwardsBox()->value(), 22);
  EXPECT_EQ(Snapshot(), before);

  ComboBox* selector = editor->UnitSelector();
  EXPECT_EQ(selector->itemText(9), QStringLiteral("2nd PP 5 on 3"));
  // Item 9 carries unit 7, so a screen that took the list position for the unit would fail here.
  selector->setCurrentIndex(9);
  emit selector->activated(9);
  EXPECT_EQ(editor->Unit(), 7);
  EXPECT_EQ(screen->Board()->Unit(), 7);
  EXPECT_GE(selector->view()->minimumHeight(), 260);
}

TEST_F(TacticsScreenTest, SelectorsStoreTheirListValues) {
  Choose(editor->TeamSelector(0), 0);  // "Very Fast"
  EXPECT_EQ(team->tacticSettings[kSettingPullGoalieDownOne], 120);
  Choose(editor->TeamSelector(1), 4);  // "Very Slow"
  EXPECT_EQ(team->tacticSettings[kSettingPullGoalieDownTwo], 60);
  Choose(editor->TeamSelector(2), 3);
  EXPECT_EQ(team->tacticSettings[kSettingShotTargeting], 3);
  ChooseUnit(6);
  // The index of unit 0 for each choice row; the blocks lie 15 apart, one setting per unit. With
  // unit 6 selected, row 0 writes 63 + 6 = 69. These rows store the item position itself, unlike
  // the pull-goalie selectors, which store a number from a list.
  const int rowIndex[TacticSettingsEditor::kChoiceRows] = {63, 78, 33, 48, 93, 108};
  for (int row = 0; row < TacticSettingsEditor::kChoiceRows; ++row) {
    const int last = editor->ChoiceSelector(row)->count() - 1;
    Choose(editor->ChoiceSelector(row), last);
    EXPECT_EQ(team->tacticSettings[rowIndex[row] + 6], last) << row;
  }

  // Stored values outside the lists: a pull-goalie time keeps the shown item, a choice shows none.
  team->tacticSettings[kSettingPullGoalieDownOne] = 100;
  team->tacticSettings[kSettingTempo + 6] = 7;
  screen->updateScreen();
  EXPECT_EQ(editor->TeamSelector(0)->currentIndex(), 0);
  EXPECT_EQ(editor->ChoiceSelector(5)->currentIndex(), -1);
}

// For this unit both players' groups share one stored value, shown in the defence box for reading
// only. Setting the box or calling its slot directly must leave the settings alone, and a unit
// with its own defence share must enable the box again.
TEST_F(TacticsScreenTest, FourOnFourHasOneShareInTheDisabledDefenceBox) {
  SetValues(31, {55, 45});
  ChooseUnit(13);
  EXPECT_FALSE(editor->DefenceBox()->isEnabled());
  EXPECT_EQ(editor->DefenceBox()->value(), 55);
  const QByteArray before = Snapshot();
  editor->DefenceBox()->setValue(10);
  editor->SelectIcetimeDefender();
  EXPECT_EQ(Snapshot(), before);
  ChooseUnit(12);
  EXPECT_TRUE(editor->DefenceBox()->isEnabled());
}

// Where the forwards' columns are too narrow for the ratings in the usual type (1024 pixels),
// all five players' ratings take the smaller one, the defence pair's too.
TEST_F(TacticsScreenTest, SelectedLineRatingsShareOneType) {
  for (const int width : {1280, 1024}) {
    const QSize before = screen->size();
    screen->resize(width, screen->height());
    QResizeEvent resized(screen->size(), before);  // the shell is not shown: no resize event comes
    QCoreApplication::sendEvent(screen, &resized);
    screen->updateScreen();
    const bool small = width == 1024;
    // Guards the test itself: only if the column really falls below 220 at 1024, and not at 1280,
    // do the checks below tell the two type sizes apart.
    ASSERT_EQ(screen->LineRatings(0)->width() < 220, small) << width;
    for (int c = 0; c < 5; ++c)
      EXPECT_EQ(screen->LineRatings(c)->text().contains(QLatin1String("font-size:10px")), small) << width << " " << c;
  }
}

TEST_F(TacticsScreenTest, SelectedLinePanelFollowsTheUnit) {
  // "1st Line": escaped link with the jersey, ratings below.
  const QString link = screen->LineLink(0)->text();
  // The name is player data shown as rich text, so its markup has to arrive escaped or the label
  // would render it as bold.
  EXPECT_TRUE(link.startsWith(QStringLiteral("<a href=player#%1 ").arg(players[0]->id))) << qPrintable(link);
  EXPECT_TRUE(link.contains(QStringLiteral("&lt;b&gt;Wing&lt;/b&gt; #10</a>"))) << qPrintable(link);
  EXPECT_FALSE(link.contains(QStringLiteral("<b>")));
  EXPECT_TRUE(screen->LineRatings(0)->text().contains(players[0]->GetRatingsSummaryHtml()));
  for (int c = 0; c < 5; ++c) EXPECT_FALSE(screen->LineLink(c)->isHidden()) << c;
  emit screen->LineLink(1)->linkActivated(QStringLiteral("player#%1").arg(players[1]->id));
  EXPECT_EQ(links, QStringList{QStringLiteral("player#%1").arg(players[1]->id)});

  // Two forwards use the outer columns and the centre column is hidden. Slot 0 of penaltyKill45
  // goes to column 0; slot 1 is -1, so column 2 shows a plain "F" without ratings.
  ChooseUnit(8);  // "1st PK 4 on 5": forwards left and right, the empty one a placeholder
  EXPECT_TRUE(screen->LineLink(0)->text().contains(QStringLiteral("player#%1").arg(players[0]->id)));
  EXPECT_TRUE(screen->LineLink(1)->isHidden());
  EXPECT_EQ(screen->LineLink(2)->text(), QStringLiteral("F"));
  EXPECT_TRUE(screen->LineRatings(2)->text().isEmpty());

  // A single forward, slot 0 of penaltyKill35, moves to the centre column and both wings are
  // hidden.
  ChooseUnit(11);  // "1st PK 3 on 5": the forward in the centre
  EXPECT_TRUE(screen->LineLink(0)->isHidden());
  EXPECT_TRUE(screen->LineLink(2)->isHidden());
  EXPECT_TRUE(screen->LineLink(1)->text().contains(QStringLiteral("player#%1").arg(players[1]->id)));
  EXPECT_EQ(screen->LineLink(3)->text(), QStringLiteral("LD"));  // slots 1, 2 are empty

  ChooseUnit(3);  // an empty line shows the position texts
  EXPECT_EQ(screen->LineLink(0)->text(), QStringLiteral("LW"));
  EXPECT_EQ(screen->LineLink(4)->text(), QStringLiteral("RD"));
}

TEST_F(TacticsScreenTest, AnotherOrganisationsTeamShowsNoInfo) {
  g_WorldState->MultipleManagers = true;
  CTeam* foreign = w.leagues.southA;
  FillTeamTacticDefaults(foreign->tacticSettings);
  FillDefaultZoneTable(foreign->zoneTable);
  // Drops the enable signal from SetUp, which would fail the check that no true arrives.
  menu.clear();
  Show(foreign);
  for (int n = 1; n <= 11; ++n) {
    ASSERT_NE(NoInfo(n), nullptr) << n;
    EXPECT_EQ(NoInfo(n)->text(), QStringLiteral("No Info Available")) << n;
    EXPECT_FALSE(NoInfo(n)->isHidden()) << n;
  }
  EXPECT_TRUE(editor->UnitSelector()->isHidden());
  EXPECT_TRUE(editor->ForwardsBox()->isHidden());
  EXPECT_TRUE(editor->TeamSelector(0)->isHidden());
  EXPECT_FALSE(menu.isEmpty());
  EXPECT_FALSE(menu.contains(true));

  // Snapshot reads the fixture's own team, so the foreign team's bytes are gathered here in the
  // same way.
  const QByteArray before =
      QByteArray(reinterpret_cast<const char*>(foreign->tacticSettings), sizeof(foreign->tacticSettings)) +
      QByteArray(reinterpret_cast<const char*>(foreign->zoneTable), sizeof(foreign->zoneTable));
  ZoneBoard* board = screen->Board();
  const auto noMarkerShows = [&] {
    for (int p = 0; p < kZonePositions; ++p)
      if (board->Marker(p) && !board->Marker(p)->isHidden()) return false;
    return true;
  };
  EXPECT_TRUE(noMarkerShows());
  // Neither a new puck zone nor the defensive mode may bring markers back, as both redraw the
  // board.
  for (int zone : {4, 12, 23}) emit board->Zone(zone)->labelClicked(USHORT(zone));
  EXPECT_TRUE(noMarkerShows());
  board->DefensiveButton()->setChecked(true);
  EXPECT_TRUE(noMarkerShows());

  // No slot writes: the template, a choice, a box, a marker drop.
  world.AddTacticTemplate()->settings[0] = 3;
  // The slots are called directly because hidden controls do not protect the data: each writing
  // path has to check the right itself.
  screen->SelectTemplateSlot(0);
  editor->TeamSelector(2)->setCurrentIndex(2);
  editor->SetShotTargeting(2);
  editor->ForwardsBox()->setValue(33);
  editor->SelectIcetimeForwards();
  board->MovePositionLabel(3, 10);
  const QByteArray after =
      QByteArray(reinterpret_cast<const char*>(foreign->tacticSettings), sizeof(foreign->tacticSettings)) +
      QByteArray(reinterpret_cast<const char*>(foreign->zoneTable), sizeof(foreign->zoneTable));
  EXPECT_EQ(after, before);
}

// A manager may edit his own team and a team that has it as parent. A commissioner may edit others
// too, but only while MultipleManagers is set. Without a current manager, or for a null team, the
// answer is no.
TEST_F(TacticsScreenTest, WhoMayEdit) {
  CTeam* farm = w.leagues.southB;
  CPersonal* manager = w.manager;
  EXPECT_TRUE(TacticsScreen::MayEditTeam(team));
  EXPECT_FALSE(TacticsScreen::MayEditTeam(farm));
  farm->parentTeams[0] = team->id;
  EXPECT_TRUE(TacticsScreen::MayEditTeam(farm));
  farm->parentTeams[0] = -1;
  manager->commissioner = true;
  g_WorldState->MultipleManagers = false;
  EXPECT_FALSE(TacticsScreen::MayEditTeam(farm));  // commissioner alone is not enough
  g_WorldState->MultipleManagers = true;
  EXPECT_TRUE(TacticsScreen::MayEditTeam(farm));
  g_CurrentManager = kNoManager;
  EXPECT_FALSE(TacticsScreen::MayEditTeam(team));
  EXPECT_FALSE(TacticsScreen::MayEditTeam(nullptr));
  g_CurrentManager = quint16(manager->id);

  // The farm team is edited on the screen like the own team.
  manager->commissioner = false;
  farm->parentTeams[0] = team->id;
  menu.clear();
  Show(farm);
  // The first signal after Show counts; the default false makes the check fail as well if none
  // came.
  EXPECT_EQ(menu.value(0, false), true);
  EXPECT_TRUE(NoInfo(1)->isHidden());
  Choose(editor->TeamSelector(0), 3);  // "Slow"
  EXPECT_EQ(farm->tacticSettings[kSettingPullGoalieDownOne], 45);
}

TEST_F(TacticsScreenTest, TemplateAppliesInFullAndRedrawsZoneZero) {
  world.AddTacticTemplate();
  CTacticTemplate* tmpl = world.AddTacticTemplate();
  // Patterns rather than constants, so that a partial or shifted copy shows. Settings run 0, 1, 2
  // and again; zone cells run 1 to 24 and then start over, with index 23 giving 24 and index 24
  // giving 1.
  for (int i = 0; i < kTacticSettingCount; ++i) tmpl->settings[i] = quint16(i % 3);
  for (int i = 0; i < kZoneTableSize; ++i) tmpl->zoneTable[i] = quint8(1 + i % 24);
  emit screen->Board()->Zone(9)->labelClicked(9);
  ASSERT_EQ(screen->Board()->PuckZone(), 9);
  menu.clear();
  screen->SelectTemplateSlot(1);
  EXPECT_EQ(std::memcmp(team->tacticSettings, tmpl->settings, sizeof(tmpl->settings)), 0);
  EXPECT_EQ(std::memcmp(team->zoneTable, tmpl->zoneTable, sizeof(tmpl->zoneTable)), 0);
  EXPECT_EQ(screen->Board()->PuckZone(), 0);
  // Exactly one entry: applying a template refreshes the screen once.
  EXPECT_EQ(menu, QList<bool>{true});  // refreshed

  const QByteArray applied = Snapshot();
  // With two templates in the list, 2 is just past the end, and -1 and 99 are far outside.
  // Afterwards a null entry makes 2 a valid position without a template. None of them may change
  // the team.
  for (int index : {2, -1, 99}) screen->SelectTemplateSlot(index);
  g_TacticTemplateList.append(nullptr);
  screen->SelectTemplateSlot(2);
  g_TacticTemplateList.removeLast();
  EXPECT_EQ(Snapshot(), applied);
}

TEST_F(TacticsScreenTest, HistoryRestoresOnlyTheUnit) {
  CHistoryEntry entry;
  entry.screenId = static_cast<int>(TacticsScreen::kScreenId);
  // Of the three parameters only the second, the unit, is taken over. The team stays the selected
  // one, and the puck zone starts at 0 instead of 9.
  entry.SetParams({12, 5, 9});
  delete screen;
  auto* restored = new TacticsScreen(entry, shell.manager);
  EXPECT_EQ(restored->Editor()->Unit(), 5);
  EXPECT_EQ(restored->Editor()->UnitSelector()->currentData().toInt(), 5);
  EXPECT_EQ(restored->Board()->PuckZone(), 0);
  EXPECT_TRUE(restored->Board()->IsOffensive());
  EXPECT_EQ(restored->TeamIndex(), g_SelectedTeam);
  delete restored;
}
