// The scout job dialog over the staff world: a job-less scout's defaults, the target choices that
// clear each other, the job OK stores, a job reopened, and the region list of a historical world.
// With VKR_SHOTS_DIR set, ScoutJobGallery writes "scoutjob_<w>x<h>.png" there.
#include "ui/screens/staff/addscoutjobdialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QRadioButton>
#include <QSpinBox>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/leagues/league.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Checks the scout job dialog in both directions: a stored job shown in the widgets, and the
// widgets written back to the scout by OK. Scouting builds a world with a second league, one team
// in it, two regions and a scout whose job has been cleared. A test changes the date, the game
// mode or the job first and then calls Open, because the dialog fills its widgets while opening.
// Widgets are mostly found by object name, and stored results are read with GetScoutJobValue.
// Leagues and teams are passed as positions in the global lists.
struct Scouting {
  FixtureWorld world;
  StaffWorld w = world.BuildStaffWorld();
  CPersonal& scout = *w.scout;
  CLeague* other = world.AddLeague(QStringLiteral("Other League"));
  // Members are initialised in the order written: the league must already be in g_LeagueList for
  // its position to be found here.
  CTeam* otherTeam = world.AddTeam(g_LeagueList.indexOf(other));
  int regionIndex = -1;
  int width;
  int height;
  ShellHarness shell;

  explicit Scouting(int w_ = 1280, int h_ = 768) : width(w_), height(h_), shell(w_, h_) {
    // Sets the latest birth year the dialog offers, 2016, and the day a new job starts. A test may
    // set another date before Open.
    world.SetWorldDate(QDate(2016, 1, 12));
    // The two regions differ in their last argument; the dialog must offer this one and leave out
    // the one below.
    world.AddRegion(QStringLiteral("Prairies"), {}, {}, true);
    world.AddRegion(QStringLiteral("Unlisted"), {}, {}, false);
    regionIndex = 0;
    scout.team = w.team->id;
    // The count and the values are cleared together, so the dialog finds no job and falls back on
    // its defaults.
    scout.assignmentCount = 0;
    scout.assignmentValues.clear();
  }

  int LeagueIndex() const { return g_LeagueList.indexOf(other); }
  int TeamIndex() const { return g_TeamList.indexOf(otherTeam); }

  // Null when no dialog is open or the newest one has another type; the tests assert on that
  // before using it.
  AddScoutJobDialog* Open() {
    shell.manager->openAddScoutJobDialog(scout.id);
    const QList<QWidget*> open = shell.manager->OpenDialogs();
    return open.isEmpty() ? nullptr : qobject_cast<AddScoutJobDialog*>(open.last());
  }
};

// Looks a widget up by type and object name. A miss is reported with the name, which tells more
// than the crash that follows when the caller uses the null pointer.
template <typename T>
T* Find(AddScoutJobDialog* d, const char* name) {
  T* widget = d->panel->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

double Stars(AddScoutJobDialog* d, const char* name) { return Find<QDoubleSpinBox>(d, name)->value(); }

int IndexOfData(QComboBox* combo, int value) { return combo->findData(value); }

TEST(ScoutJobDialog, JoblessScoutOpensOnDefaults) {
  Scouting s;
  AddScoutJobDialog* d = s.Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->panel->size(), QSize(900, 550));
  // The cast gives all three entries the same type, without which the braced list could not be
  // deduced.
  for (QComboBox* list : {Find<QComboBox>(d, "_RegionCombo"), static_cast<QComboBox*>(d->leagueCombo),
                          Find<QComboBox>(d, "_TeamCombo")}) {
    EXPECT_EQ(list->currentText(), QStringLiteral(" - "));
    EXPECT_EQ(list->currentData().toInt(), -1);
  }
  // Only the flagged region is offered; no league chosen means no teams.
  EXPECT_EQ(Find<QComboBox>(d, "_RegionCombo")->count(), 2);
  EXPECT_EQ(Find<QComboBox>(d, "_TeamCombo")->count(), 1);
  EXPECT_EQ(Find<QSpinBox>(d, "_MinYear")->value(), 1900);
  // The upper year follows the world date, while the lower one starts at 1900; both stay locked
  // until birth years are switched on.
  EXPECT_EQ(Find<QSpinBox>(d, "_MaxYear")->value(), 2016);
  EXPECT_FALSE(Find<QSpinBox>(d, "_MinYear")->isEnabled());
  EXPECT_FALSE(Find<QSpinBox>(d, "_MaxYear")->isEnabled());
  EXPECT_FALSE(Find<QComboBox>(d, "_PositionCombo")->isEnabled());
  EXPECT_FALSE(Find<QComboBox>(d, "_DraftCombo")->isEnabled());
  // The star ranges open at their full width, 0 to 8, so they exclude nobody.
  EXPECT_EQ(Stars(d, "_MinAbility"), 0.0);
  EXPECT_EQ(Stars(d, "_MaxAbility"), 8.0);
  EXPECT_EQ(Stars(d, "_MinPotential"), 0.0);
  EXPECT_EQ(Stars(d, "_MaxPotential"), 8.0);
  EXPECT_TRUE(Find<QRadioButton>(d, "_UseAbility")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(d, "_UseQuality")->isChecked());
  EXPECT_EQ(Find<QComboBox>(d, "_LengthCombo")->currentText(), QStringLiteral("1 Week"));
  EXPECT_EQ(Find<QComboBox>(d, "_FeedbackCombo")->currentText(), QStringLiteral("End of Assignment"));
  s.shell.manager->closeDialog();
}

TEST(ScoutJobDialog, TargetChoicesClearEachOther) {
  Scouting s;
  AddScoutJobDialog* d = s.Open();
  ASSERT_NE(d, nullptr);
  // SelectLeague takes a position in the box, while the box stores positions in g_LeagueList,
  // hence the lookup.
  d->SelectLeague(IndexOfData(d->leagueCombo, s.LeagueIndex()));
  EXPECT_EQ(d->league, s.LeagueIndex());
  // Choosing a league rebuilds the team list with that league's teams.
  QComboBox* teams = Find<QComboBox>(d, "_TeamCombo");
  // The empty choice and the one team of the second league.
  ASSERT_EQ(teams->count(), 2);
  d->SelectTeam(IndexOfData(teams, s.TeamIndex()));
  EXPECT_EQ(d->team, s.TeamIndex());
  EXPECT_EQ(d->league, s.LeagueIndex());  // a team keeps its league
  EXPECT_EQ(teams->currentData().toInt(), s.TeamIndex());
  // A region replaces both the league and the team; without a league the team box shrinks to its
  // empty choice.
  d->SelectRegion(IndexOfData(Find<QComboBox>(d, "_RegionCombo"), s.regionIndex));
  EXPECT_EQ(d->region, s.regionIndex);
  EXPECT_EQ(d->league, -1);
  EXPECT_EQ(d->team, -1);
  EXPECT_EQ(teams->count(), 1);

  // Free agents and shortlist exclude each other and lock the target lists.
  Find<QCheckBox>(d, "_Shortlist")->setChecked(true);
  Find<QCheckBox>(d, "_FreeAgents")->setChecked(true);
  EXPECT_FALSE(Find<QCheckBox>(d, "_Shortlist")->isChecked());
  EXPECT_FALSE(teams->isEnabled());
  // The region chosen earlier is dropped as well, since neither check box goes together with a
  // target.
  EXPECT_EQ(d->region, -1);
  // With both boxes now off, the target lists open again.
  Find<QCheckBox>(d, "_FreeAgents")->setChecked(false);
  EXPECT_TRUE(teams->isEnabled());
  EXPECT_TRUE(d->leagueCombo->isEnabled());
  s.shell.manager->closeDialog();
}

TEST(ScoutJobDialog, OkStoresTheJob) {
  struct Case {
    QDate today;
    QDate start;
  } cases[] = {{QDate(2016, 1, 12), QDate(2016, 1, 12)}, {QDate(2016, 7, 15), QDate(2016, 9, 1)}};
  // A job given on 12 January starts the same day, but one given on 15 July waits until 1
  // September.
  for (const Case& c : cases) {
    Scouting s;
    s.world.SetWorldDate(c.today);
    // One entry is enough to show that OK empties the previous job's targets; it is null because
    // nothing here reads it.
    s.scout.scoutingTargets.append(nullptr);
    AddScoutJobDialog* d = s.Open();
    ASSERT_NE(d, nullptr);
    Find<QCheckBox>(d, "_UsePosition")->setChecked(true);
    QComboBox* position = Find<QComboBox>(d, "_PositionCombo");
    EXPECT_TRUE(position->isEnabled());
    position->setCurrentIndex(position->findText(QStringLiteral("Center")));
    Find<QCheckBox>(d, "_UseRights")->setChecked(true);
    QComboBox* length = Find<QComboBox>(d, "_LengthCombo");
    length->setCurrentIndex(length->findText(QStringLiteral("6 Weeks")));
    d->okReactionSlot();
    EXPECT_EQ(s.scout.assignmentCount, 1);
    // "Center" is stored as 8, not as its position in the list; the reopening test turns 8 back
    // into "Center".
    EXPECT_EQ(s.scout.GetScoutJobValue(0, 6), 8.0);
    EXPECT_EQ(s.scout.GetScoutJobValue(0, 7), 0.0);
    // The length is kept in days: 6 weeks x 7 = 42.
    EXPECT_EQ(s.scout.GetScoutJobValue(0, 13), 42.0);
    EXPECT_EQ(s.scout.GetScoutJobValue(0, 4), -1.0);  // birth years unused
    EXPECT_EQ(s.scout.GetScoutJobValue(0, 15), 1.0);  // foreigners included
    EXPECT_EQ(s.scout.GetScoutJobValue(0, 17), 3.0);
    EXPECT_TRUE(s.scout.scoutingTargets.isEmpty());
    EXPECT_EQ(s.scout.assignmentStartDate, c.start);
    // Finishes off the closed dialog while the shell and world of this round still exist.
    RunDeferredDeletes();
  }
}

TEST(ScoutJobDialog, ReopenedJobShowsItsValues) {
  Scouting s;
  ScoutJobCriteria job;
  job.league = s.LeagueIndex();
  job.team = s.TeamIndex();
  job.positionFilter = 8;
  job.earliestBirthYear = 1995;
  job.latestBirthYear = 1998;
  // Not a whole number of weeks: 100 / 7 is about 14.3, which the dialog rounds up to 15 weeks.
  job.lengthDays = 100;
  job.scoutForAbility = false;
  job.reportBack = 1;
  job.lowestAbility = 2.5;
  job.highestAbility = 6.0;
  s.scout.SetScoutingAssignment(job);
  AddScoutJobDialog* d = s.Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Find<QComboBox>(d, "_LengthCombo")->currentText(), QStringLiteral("15 Weeks"));
  EXPECT_TRUE(Find<QCheckBox>(d, "_UsePosition")->isChecked());
  EXPECT_EQ(Find<QComboBox>(d, "_PositionCombo")->currentText(), QStringLiteral("Center"));
  EXPECT_TRUE(Find<QCheckBox>(d, "_UseBirthYear")->isChecked());
  EXPECT_TRUE(Find<QSpinBox>(d, "_MinYear")->isEnabled());
  EXPECT_EQ(Find<QSpinBox>(d, "_MinYear")->value(), 1995);
  EXPECT_EQ(Find<QSpinBox>(d, "_MaxYear")->value(), 1998);
  EXPECT_TRUE(Find<QRadioButton>(d, "_UsePotential")->isChecked());
  EXPECT_EQ(Find<QComboBox>(d, "_FeedbackCombo")->currentIndex(), 1);
  EXPECT_EQ(Stars(d, "_MinAbility"), 2.5);
  EXPECT_EQ(d->leagueCombo->currentData().toInt(), s.LeagueIndex());
  EXPECT_EQ(Find<QComboBox>(d, "_TeamCombo")->currentData().toInt(), s.TeamIndex());
  // OK with nothing edited writes back what the widgets show, so the 100 days become 15 x 7 = 105
  // while the team stays the same.
  d->okReactionSlot();
  EXPECT_EQ(s.scout.GetScoutJobValue(0, 13), 105.0);
  EXPECT_EQ(s.scout.GetScoutJobValue(0, 2), double(s.TeamIndex()));
  RunDeferredDeletes();
}

TEST(ScoutJobDialog, HistoricalWorldOffersNoRegion) {
  Scouting s;
  // Has to be set before Open, which fills the region list. "Prairies" exists in this world too,
  // yet just the empty choice is left.
  s.world.Sim().GameMode = kHistoricalWorld;
  AddScoutJobDialog* d = s.Open();
  ASSERT_NE(d, nullptr);
  QComboBox* regions = Find<QComboBox>(d, "_RegionCombo");
  ASSERT_EQ(regions->count(), 1);
  EXPECT_EQ(regions->itemText(0), QStringLiteral(" - "));
  s.shell.manager->closeDialog();
}

TEST(ScoutJobGallery, TwoSizes) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  // Declared outside the loop, so the skin outlives both shells drawn with it.
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    Scouting s(size.width(), size.height());
    s.shell.manager->show();
    ScoutJobCriteria job;
    job.league = s.LeagueIndex();
    job.positionFilter = 4;
    job.lengthDays = 28;
    // Stored before the dialog opens, so the picture shows a filled-in job instead of the
    // defaults.
    s.scout.SetScoutingAssignment(job);
    ASSERT_NE(s.Open(), nullptr);
    const QImage picture = s.shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    // Without the folder variable the drawing and its size are still checked, but nothing is
    // written.
    if (!shots.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(shots));
      EXPECT_TRUE(picture.save(
          QDir(shots).filePath(QStringLiteral("scoutjob_%1x%2.png").arg(size.width()).arg(size.height()))));
    }
    s.shell.manager->closeDialog();
    // The closed dialog is deleted before this round's shell goes and the next size is built.
    RunDeferredDeletes();
  }
}

}  // namespace
