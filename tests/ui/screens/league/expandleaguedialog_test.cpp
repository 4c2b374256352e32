/*
 * Drives the expansion dialog from the defaults of its two rows to the teams, drafts and schedule
 * that OK leaves in the world. The fixture's tests open it directly on a plain window, reach the
 * fields by object name and row, and call its slots as a user's clicks would. They depend on a
 * current human manager in commissioner mode, which both OK and the shell's opener ask for, so the
 * flag and the selection are set before a dialog opens. The last test does without the fixture and
 * expands a league of thirty teams after a played season.
 */
#include "ui/screens/league/expandleaguedialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "fixtures/shippedseason_world.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/records/arena.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The window is declared last and so destroyed first: the dialogs opened on it go while the world
// they refer to still exists.
class ExpandLeagueDialogTest : public ::testing::Test {
 protected:
  ExpandLeagueDialogTest() {
    w = world.BuildStandardWorld();
    SelectHumanClub(w);
    // Asked for after SelectHumanClub, which sets the selection this looks up. A null result is
    // tolerated here and in the destructor.
    commissioner = GetCurrentHumanManager();
    if (commissioner) commissioner->commissioner = true;
  }
  // Runs before the members are destroyed, so the manager can still be written to, and the global
  // selection doesn't leak into the next test.
  ~ExpandLeagueDialogTest() override {
    if (commissioner) commissioner->commissioner = false;
    ResetSelection();
  }
  // The size is fixed because the places checked below belong to a panel of 1000 x 410. The league
  // is an index and may name no league, as 99 does in a later test.
  ExpandLeagueDialog* Open(int league) {
    return new ExpandLeagueDialog(&window, league, 1000, 410, "Expand", QString(), "Yes", "No", QString());
  }
  template <typename T>
  static T* Field(ExpandLeagueDialog* dialog, const char* name, int row) {
    // Builds the object name from field and row, so "city" in row 1 is "city_1". The result is
    // null for an unknown name or a wrong type, and a base type also fits: the places are read
    // through QWidget, the texts through QLineEdit.
    return dialog->panel->findChild<T*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(row));
  }

  FixtureWorld world;
  StandardWorld w;
  CPersonal* commissioner = nullptr;
  QWidget window;
};

// The two rows at their places with their defaults, and the draft's summary below them.
TEST_F(ExpandLeagueDialogTest, RowsHoldTheDefaultsOfTheNewTeams) {
  ExpandLeagueDialog* dialog = Open(w.leagues.north->id);
  ASSERT_NE(dialog->okButton, nullptr);
  EXPECT_TRUE(dialog->okButton->isEnabled());
  EXPECT_EQ(dialog->panel->size(), QSize(1000, 410));
  const struct {
    const char* name;
    int x;
  } places[] = {{"target", 25},       {"team_name", 146},   {"team_nickname", 267}, {"team_abb", 388},
                {"fan_loyalty", 434}, {"market_size", 525}, {"city", 626},          {"arena_name", 787}};
  // The rows share their x places and lie 35 apart, so row 0 is at y = 120 and row 1 at y = 155.
  for (int row = 0; row < 2; ++row) {
    for (const auto& p : places) {
      const QWidget* widget = Field<QWidget>(dialog, p.name, row);
      ASSERT_NE(widget, nullptr) << p.name << row;
      EXPECT_EQ(widget->pos(), QPoint(p.x, 120 + 35 * row)) << p.name;
    }
    EXPECT_EQ(dialog->takeOver[row]->pos(), QPoint(918, 120 + 35 * row));
    EXPECT_FALSE(dialog->takeOver[row]->isChecked());
    // The default city is one of the league's nation, named in the team and arena names.
    const int city = dialog->cityTexts.indexOf(Field<QLineEdit>(dialog, "city", row)->text());
    // The position in cityTexts is also the city's index in g_CityList, which is read with it on
    // the next lines, so a text that isn't found must stop the test here.
    ASSERT_GE(city, 0) << row;
    // A city knows its state and the state its nation, so the nation is reached in two steps.
    EXPECT_EQ(g_StateList.at(g_CityList.at(city)->stateIndex)->nationIndex, w.leagues.north->nationIndex);
    EXPECT_EQ(Field<QLineEdit>(dialog, "team_name", row)->text(), g_CityList.at(city)->GetName());
    EXPECT_EQ(Field<QLineEdit>(dialog, "arena_name", row)->text(), g_CityList.at(city)->GetName() + " Arena");
    EXPECT_FALSE(Field<QLineEdit>(dialog, "team_nickname", row)->text().isEmpty());
  }
  EXPECT_EQ(Field<QLineEdit>(dialog, "team_abb", 0)->text(), QStringLiteral("AB1"));
  EXPECT_EQ(Field<QLineEdit>(dialog, "team_abb", 1)->text(), QStringLiteral("AB2"));
  EXPECT_EQ(Field<QComboBox>(dialog, "fan_loyalty", 0)->currentText(), QStringLiteral("Loyal"));
  EXPECT_EQ(Field<QComboBox>(dialog, "fan_loyalty", 1)->currentText(), QStringLiteral("Fanatic"));
  EXPECT_EQ(Field<QComboBox>(dialog, "market_size", 0)->currentIndex(), 2);
  EXPECT_EQ(Field<QComboBox>(dialog, "market_size", 1)->currentText(), QStringLiteral("Big"));
  QStringList texts;
  // The texts are gathered from every label of the panel, which fixes the wording of the heading
  // and the summary but not their places.
  for (const QLabel* label : dialog->panel->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains(w.leagues.north->abbreviation.toUpper() + " EXPANSION DRAFT"));
  for (const char* text : {"Number of protected Players:", "16", "Draft Rounds:", "35", "Serpentine", "Take Over"})
    EXPECT_TRUE(texts.contains(QLatin1String(text))) << text;
}

// Row 0 takes the first of the smallest divisions (or conferences) with teams, row 1 the
// smallest once row 0's team counts; a league without either, or without teams, offers its name.
TEST_F(ExpandLeagueDialogTest, TargetsDefaultToTheSmallestGroups) {
  // Team counts of 0, 2, 1, 1 skip the empty Division 1 and give row 0 Division 3, the first with
  // one team. That makes it two, so row 1 gets Division 4. With conferences of 3 and 2, row 0
  // takes Conference 2, which brings both to 3, and the tie gives row 1 the first, Conference 1.
  const struct {
    const char* what;
    LeagueShape shape;
    QStringList row0, row1;  // the items, the current one first
  } cases[] = {
      {"tied divisions", {{{0, 2, 1, 1}}, true, true}, {"Division 3"}, {"Division 4"}},
      {"conferences", {{{3}, {2}}, true, false}, {"Conference 2"}, {"Conference 1"}},
      {"neither", {{{4}}, false, false}, {"neither"}, {"neither"}},
      {"no teams", {{{0, 0}}, true, true}, {"no teams"}, {"no teams"}},
  };
  for (const auto& c : cases) {
    // The case's label is also the league's name, which is what the last two cases expect to find
    // in the target boxes.
    const ShapedLeague shaped = world.BuildShapedLeague(QString::fromLatin1(c.what), c.shape);
    ExpandLeagueDialog* dialog = Open(shaped.league->id);
    EXPECT_EQ(Field<QComboBox>(dialog, "target", 0)->currentText(), c.row0.first()) << c.what;
    EXPECT_EQ(Field<QComboBox>(dialog, "target", 1)->currentText(), c.row1.first()) << c.what;
    if (QLatin1String(c.what) == QLatin1String("tied divisions")) {
      EXPECT_EQ(Field<QComboBox>(dialog, "target", 0)->count(), 4);  // the empty division is offered
      // The target is an index from 0 that counts the empty division too, so Division 3 is 2.
      EXPECT_EQ(dialog->ReadRow(0).target, 2);
    }
    if (QLatin1String(c.what) == QLatin1String("no teams")) {
      EXPECT_EQ(dialog->ReadRow(0).target, 0);
    }
  }
}

TEST_F(ExpandLeagueDialogTest, TakeOverBoxesMoveOneTick) {
  ExpandLeagueDialog* dialog = Open(w.leagues.north->id);
  // Steps two and four click the box that is already ticked. A plain check box would clear itself;
  // here the tick stays, and it moves when the other box is clicked.
  const struct {
    int click;
    bool row0, row1;
  } steps[] = {{0, true, false}, {0, true, false}, {1, false, true}, {1, false, true}, {0, true, false}};
  for (const auto& s : steps) {
    dialog->takeOver[s.click]->click();
    EXPECT_EQ(dialog->takeOver[0]->isChecked(), s.row0);
    EXPECT_EQ(dialog->takeOver[1]->isChecked(), s.row1);
  }
  dialog->SelectNumberOfTeams(4);  // eight asked, but the dialog has two rows
  EXPECT_EQ(dialog->numberOfTeams, 2);
  dialog->SelectNumberOfTeams(0);
  EXPECT_EQ(dialog->numberOfTeams, 1);
  // Index 7 leaves the count at the 1 set just before; had it been capped as index 4 was, it would
  // read 2.
  dialog->SelectNumberOfTeams(7);
  EXPECT_EQ(dialog->numberOfTeams, 1);
}

// OK adds the two teams as typed, says so in order and closes; a city that names no city keeps
// the dialog open with a message and adds nothing.
TEST_F(ExpandLeagueDialogTest, OkExpandsOrNamesTheUnknownCity) {
  ExpandLeagueDialog* dialog = Open(w.leagues.north->id);
  QStringList said;
  int messages = 0;
  // Messages are counted apart from the other signals, so an empty list after the refused OK means
  // that no step of the expansion was announced.
  QObject::connect(dialog, &ExpandLeagueDialog::openMessageDialog, [&messages] { ++messages; });
  QObject::connect(dialog, &ExpandLeagueDialog::ReloadUpperArea, [&said] { said << "ReloadUpperArea"; });
  QObject::connect(dialog, &ExpandLeagueDialog::updateLeagueEditScreen, [&said] { said << "updateLeagueEditScreen"; });
  QObject::connect(dialog, &BaseDialog::closeDialog, [&said] { said << "closeDialog"; });
  QObject::connect(dialog, &ExpandLeagueDialog::OpenProgressBar, [&said] { said << "OpenProgressBar"; });
  const int teams = g_TeamList.size();

  // The bad city stands in the second row on purpose: the first row is valid, and its team must
  // not be added either, so the rows have to be checked before the world is changed.
  Field<QLineEdit>(dialog, "city", 1)->setText(QStringLiteral("Atlantis, XX"));
  dialog->okReactionSlot();
  EXPECT_EQ(messages, 1);
  EXPECT_TRUE(said.isEmpty());
  EXPECT_EQ(g_TeamList.size(), teams);

  // The same dialog is corrected and used again. The city is now typed in its full form with state
  // and nation.
  Field<QLineEdit>(dialog, "city", 1)->setText(w.geography.cities.buffalo->GetNameWithStateAndNation());
  Field<QLineEdit>(dialog, "team_name", 1)->setText(QStringLiteral("Buffalo"));
  Field<QLineEdit>(dialog, "team_abb", 1)->setText(QStringLiteral("BUF"));
  Field<QComboBox>(dialog, "market_size", 1)->setCurrentIndex(5);
  dialog->takeOver[1]->click();
  dialog->okReactionSlot();
  // Comparing the whole list fixes both the number of signals and their order: the progress comes
  // before the reloads, and the dialog closes last.
  EXPECT_EQ(said, (QStringList{"OpenProgressBar", "OpenProgressBar", "OpenProgressBar", "ReloadUpperArea",
                               "updateLeagueEditScreen", "closeDialog"}));
  ASSERT_EQ(w.leagues.north->GetTeamCount(-1, -1), 4);
  // New teams are appended in row order, so row 0's team is at the old size of the list and row
  // 1's directly after it.
  const CTeam* buffalo = g_TeamList.at(teams + 1);
  EXPECT_EQ(buffalo->name, QStringLiteral("Buffalo"));
  EXPECT_EQ(buffalo->abbreviation, QStringLiteral("BUF"));
  EXPECT_EQ(buffalo->city, w.geography.cities.buffalo->id);
  EXPECT_EQ(buffalo->market, 5);
  // Row 1's take over box was ticked, so the commissioner now manages that row's team.
  EXPECT_EQ(commissioner->team, buffalo->id);
}

// Without the league or its nation OK is off; outside commissioner mode OK only closes, and the
// opener opens nothing.
TEST_F(ExpandLeagueDialogTest, NothingWithoutLeagueNationOrCommissioner) {
  EXPECT_FALSE(Open(99)->okButton->isEnabled());
  CLeague* nationless = world.AddLeague(QStringLiteral("Nowhere League"));
  nationless->nationIndex = kNoNation;
  EXPECT_FALSE(Open(nationless->id)->okButton->isEnabled());

  const int teams = g_TeamList.size();
  commissioner->commissioner = false;
  ExpandLeagueDialog* dialog = Open(w.leagues.north->id);
  int closed = 0;
  QObject::connect(dialog, &BaseDialog::closeDialog, [&closed] { ++closed; });
  // The slot is called directly, and the dialog closes without touching the team list.
  dialog->okReactionSlot();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(g_TeamList.size(), teams);

  ShellHarness shell;
  shell.manager->openExpandLeagueDialog(w.leagues.north->id);
  // The opener checks the flag itself and creates no dialog. Below, the same call on the same
  // shell succeeds once the flag is back.
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  commissioner->commissioner = true;
  shell.manager->openExpandLeagueDialog(w.leagues.north->id);
  EXPECT_NE(shell.TopDialog<ExpandLeagueDialog>(), nullptr);
}

// The shipped world's league 0 on 1 July: two new teams with their arenas and staff, the
// expansion draft of tomorrow and its events, no farm team in a world not built from the master
// database, and a schedule in which the new teams play as many games as the others.
TEST(ExpandLeagueShipped, LeagueZeroOnTheFirstOfJuly) {
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  ASSERT_TRUE(PlayToFirstOfJuly(world));
  // Read after the play to July, since the expected draft and protection dates are built from it.
  const QDate july = WorldDate();
  CLeague* league = season.league;
  ASSERT_EQ(league->GetTeamCount(-1, -1), 30);
  CPersonal* commissioner = world.AddHumanManager(-1);
  commissioner->commissioner = true;
  g_CurrentManager = quint16(commissioner->id);
  // Taken before OK: the new teams are then found at the indexes teams and teams + 1, and the
  // staff is checked by its growth.
  const int teams = g_TeamList.size(), staff = g_PersonalList.size();

  QWidget window;
  auto* dialog = new ExpandLeagueDialog(&window, league->id, 1000, 410, "Expand", QString(), "Yes", "No", QString());
  ASSERT_TRUE(dialog->okButton->isEnabled());
  int messages = 0;
  QObject::connect(dialog, &ExpandLeagueDialog::openMessageDialog, [&messages] { ++messages; });
  // The rows are left as they opened, so this also shows that the defaults are accepted without a
  // message.
  dialog->okReactionSlot();
  EXPECT_EQ(messages, 0);

  EXPECT_EQ(league->GetTeamCount(-1, -1), 32);
  ASSERT_EQ(g_TeamList.size(), teams + 2);  // no farm teams
  EXPECT_EQ(g_PersonalList.size(), staff + 18);
  for (int t = teams; t < teams + 2; ++t) {
    const CTeam* team = g_TeamList.at(t);
    const CArena* arena = GetArenaByIndex(team->arena);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->capacity, 19000);
    EXPECT_EQ(arena->luxuryBoxes, 90);
    EXPECT_EQ(arena->quality, 5);
  }
  const CDraft* draft = g_DraftList.last();
  EXPECT_EQ(draft->name, QStringLiteral("THL Expansion Draft"));
  EXPECT_EQ(draft->rounds, 35);
  EXPECT_EQ(draft->date, QDate(july.year(), 7, 2));
  bool draftDay = false, protectionDay = false;
  for (const CLeagueEvent* event : qAsConst(g_LeagueEventList)) {
    // The event list may hold empty places and deleted events, and it mixes owners, so these are
    // passed over before the kind and date are compared.
    if (!event || event->isDeleted || event->ownerId != league->id) continue;
    draftDay |= event->kind == kEventExpansionDraft && event->date == QDate(july.year(), 7, 2);
    protectionDay |= event->kind == kEventProtectionLists && event->date == july;
  }
  EXPECT_TRUE(draftDay);
  EXPECT_TRUE(protectionDay);

  QMap<int, int> games;
  for (int g = 0; g < league->GetScheduleSize(); ++g) {
    const CGame* game = league->GetScheduleGame(g);
    if (!game || game->type != CGame::kRegularSeason) continue;
    // A game counts once for each of its two clubs. The map gets a key on a club's first game, so
    // a club without games has none and the size check of 32 would miss it.
    ++games[game->homeTeam];
    ++games[game->awayTeam];
  }
  ASSERT_EQ(games.size(), 32);
  EXPECT_GT(games.first(), 0);
  // Equality with the first club's count is enough to make all 32 equal, the two new teams among
  // them.
  for (auto it = games.cbegin(); it != games.cend(); ++it) EXPECT_EQ(it.value(), games.first()) << it.key();
}

}  // namespace
