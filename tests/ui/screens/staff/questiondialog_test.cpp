// The question dialog over the staff world: the staff hires and releases with their money check,
// the signals of the other questions, and the questions raised without a staff member or a team.
// With VKR_SHOTS_DIR set, QuestionDialogGallery writes three questions there as
// "question_<id>_1280x768.png".
#include "ui/shell/questiondialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/staffcontracts.h"
#include "world/teams/team.h"

namespace {

// The salary demand is drawn at random when a question opens. Reseeding with one value before each
// opening makes it come out the same, so a test can learn it first and compare later.
constexpr quint32 kSeed = 19;

// The staff world seen by its human manager, a pure general manager: the head coach "Marc
// Tremblay" at 400,000 in the team's slot, the scout "Dale Hunter" a free agent, nothing booked.
struct Office {
  // The order of the members matters: the staff world is built from the world, the references
  // point into it, and the shell comes after them, so it is destroyed before the records it shows.
  FixtureWorld world;
  StaffWorld w = world.BuildStaffWorld();
  CTeam& team = *w.team;
  CPersonal& manager = *w.manager;
  CPersonal& coach = *w.headCoach;
  CPersonal& scout = *w.scout;
  ShellHarness shell;
  // The emitted signals by short name, in order, with their arguments where they have any.
  QStringList calls;

  // The budget is far above the payroll and no compensation is booked, so a question fails on
  // money only in a test that lowers the amount with SetMoneyLeft.
  Office() {
    w.league->financeValues[CLeague::kSalaryPoorSlot] = 300000;
    w.league->financeValues[CLeague::kSalaryAverageSlot] = 600000;
    w.league->prestige = 0.5;
    team.staffBudget = 5000000;
    team.staffCompensation = 0;
    team.headCoach = coach.id;
    coach.salary = 400000;
    scout.team = kNoIndex;
    scout.salary = 0;
    manager.role = kRoleGeneralManager;
    g_CurrentManager = static_cast<quint16>(manager.id);
  }

  // Opens the question with the generator at kSeed, recording the signals it emits.
  QuestionDialog* Open(int id, const QString& message = QString()) {
    // Seeded immediately before the opening, so nothing else can draw from the generator in
    // between.
    RandSeedValue(kSeed);
    shell.manager->openQuestionDialog(id, message);
    const QList<QWidget*> open = shell.manager->OpenDialogs();
    // The newest dialog is the last in the list. Null comes back when none is open or when it is
    // of another type, and callers check for that.
    auto* d = open.isEmpty() ? nullptr : qobject_cast<QuestionDialog*>(open.last());
    if (!d) return nullptr;
    // Cleared for each question, so the log holds the signals of the latest one.
    calls.clear();
    // Makes one recording slot per signal. It keeps only the pointer to the name, which is fine
    // for string literals because they live as long as the program.
    auto note = [this](const char* name) { return [this, name] { calls << QLatin1String(name); }; };
    QObject::connect(d, &QuestionDialog::updateMainScreen, note("update"));
    QObject::connect(d, &QuestionDialog::finalizeDraftPick, note("pick"));
    QObject::connect(d, &QuestionDialog::finalizeDraftProtection, note("protect"));
    QObject::connect(d, &QuestionDialog::deleteSavedGame, note("deleteSave"));
    QObject::connect(d, &QuestionDialog::updateManagerMenu, note("managerMenu"));
    QObject::connect(d, &QuestionDialog::deleteAllMessages, note("deleteAll"));
    QObject::connect(d, &QuestionDialog::simToEnd, note("simToEnd"));
    QObject::connect(d, &QuestionDialog::submitContractOffer, note("submit"));
    QObject::connect(d, &QuestionDialog::closeDialog, note("close"));
    QObject::connect(d, &QuestionDialog::openHomeScreen,
                     [this](bool fromHistory) { calls << QStringLiteral("home %1").arg(fromHistory); });
    QObject::connect(d, &QuestionDialog::updateUpperArea, [this](int a, int b, int c, int e, int f) {
      calls << QStringLiteral("upperArea %1 %2 %3 %4 %5").arg(a).arg(b).arg(c).arg(e).arg(f);
    });
    return d;
  }
  // The demand the question would show for the selected staff member.
  qint32 DemandOf(int id) {
    // Opens the question just to read its demand and closes it again without an answer, so nobody
    // is hired. The value is read before the close, since the dialog is deleted right after it; -1
    // means no question opened.
    QuestionDialog* d = Open(id);
    const qint32 demand = d ? d->demand : -1;
    shell.manager->closeDialog();
    RunDeferredDeletes();
    return demand;
  }
  // Staff money left of exactly `left`.
  void SetMoneyLeft(qint64 left) {
    // Solves "left = budget - compensation - payroll" for the budget. With a payroll of 400,000
    // and no compensation, 50,000 left needs a budget of 450,000. The payroll is read at the time
    // of the call, so a later hire or release changes what is left.
    team.staffBudget = static_cast<qint32>(left + team.staffCompensation + team.GetStaffPayroll());
  }
  bool Closed() const { return shell.manager->OpenDialogs().isEmpty(); }
};

// Asks isHidden and not isVisible, because a button in a window that was never shown is not
// visible even when it is offered.
bool OkOffered(const QuestionDialog& d) { return d.okButton && !d.okButton->isHidden(); }

}  // namespace

// Tests both sides of the limit: one unit short of the demand is refused, exactly the demand is
// enough.
TEST(QuestionDialogStaff, AScoutIsOfferedOnlyWhenTheMoneyLeftCoversTheDemandThatIsStored) {
  Office o;
  g_SelectedStaff = o.scout.id;
  const qint32 demand = o.DemandOf(QuestionDialog::kHireScout);
  ASSERT_GT(demand, 0);

  o.SetMoneyLeft(demand - 1);
  QuestionDialog* d = o.Open(QuestionDialog::kHireScout);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->demand, demand);  // the same draw
  EXPECT_EQ(o.shell.TopDialogTitle(), QStringLiteral("Hire a new Scout"));
  // The warning label exists only when the money is short; in the second half it is null.
  ASSERT_NE(d->warning, nullptr);
  EXPECT_EQ(d->warning->text(), QStringLiteral("Not enough money!"));
  EXPECT_FALSE(OkOffered(*d));
  d->cancelButton->click();
  RunDeferredDeletes();
  // The closed dialog is deleted later, so the pending deletions run before the list is checked.
  EXPECT_TRUE(o.Closed());
  EXPECT_EQ(o.scout.team, kNoIndex);

  o.SetMoneyLeft(demand);
  d = o.Open(QuestionDialog::kHireScout);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->warning, nullptr);
  EXPECT_TRUE(OkOffered(*d));
  EXPECT_EQ(d->text->text(),
            QStringLiteral("Hire Dale Hunter as scout (Yearly Salary: %1).").arg(ConvertMoneyToString(demand)));
  // A plain hire needs one sentence and leaves the first line empty; the exchange of head coaches
  // uses both.
  EXPECT_TRUE(d->line1->text().isEmpty());
  d->okButton->click();
  EXPECT_EQ(o.scout.team, o.team.id);
  EXPECT_EQ(o.scout.salary, demand);  // the amount shown, not a new draw
  EXPECT_EQ(o.scout.contractYears, 2);
  // The refresh is recorded twice before the close, and the list must match exactly, repeats
  // included.
  EXPECT_EQ(o.calls, (QStringList{"update", "update", "close"}));
  RunDeferredDeletes();
  EXPECT_TRUE(o.Closed());
}

// A quarter of the 400,000 salary is 100,000. It is booked as compensation while the coach's own
// salary drops to 0, so he leaves the payroll.
TEST(QuestionDialogStaff, ReleasingTheHeadCoachPaysAQuarterAndTheManagerCoachesHimself) {
  Office o;
  g_SelectedStaff = o.coach.id;
  QuestionDialog* d = o.Open(QuestionDialog::kReleaseHeadCoach);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(o.shell.TopDialogTitle(), QStringLiteral("Release your Head Coach"));
  EXPECT_EQ(d->text->text(), QStringLiteral("Release Marc Tremblay and pay %1.").arg(ConvertMoneyToString(100000)));
  EXPECT_TRUE(OkOffered(*d));
  d->okButton->click();
  EXPECT_EQ(o.coach.team, -1);
  EXPECT_EQ(o.coach.salary, 0);
  EXPECT_EQ(o.team.staffCompensation, 100000);
  // The slot does not stay empty: it goes to the manager, whose role changes with it. Both have to
  // change, or the club would be coached by a man whose role says he does not coach.
  EXPECT_EQ(o.team.headCoach, o.manager.id);
  EXPECT_EQ(o.manager.role, kRoleManagerAndCoach);
  EXPECT_EQ(o.calls, (QStringList{"update", "update", "close"}));
}

// Hiring for a filled post is an exchange, so the money check weighs three amounts: the new
// salary, the old coach's compensation and the old salary that is freed.
TEST(QuestionDialogStaff, ANewHeadCoachReplacesTheSlotHolderAndTheCheckCreditsHisSalary) {
  Office o;
  CPersonal* hire = o.world.AddStaff(kRoleHeadCoach);
  hire->firstName = AddFirstName(QStringLiteral("Anna"));
  hire->lastName = AddLastName(QStringLiteral("Berg"));
  hire->reputation = 40;
  g_SelectedStaff = hire->id;
  const qint32 demand = o.DemandOf(QuestionDialog::kHireHeadCoach);
  ASSERT_GT(demand, 0);
  // Needed: the demand plus the old coach's 100,000, less his 400,000 that is freed.
  o.SetMoneyLeft(qint64(demand) + 100000 - 400000 - 1);
  QuestionDialog* d = o.Open(QuestionDialog::kHireHeadCoach);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->line1->text(),
            QStringLiteral("Hire A. Berg with a yearly salary of %1 ").arg(ConvertMoneyToString(demand)));
  EXPECT_EQ(d->text->text(),
            QStringLiteral("and release M. Tremblay and pay a compensation of %1 ").arg(ConvertMoneyToString(100000)));
  EXPECT_FALSE(OkOffered(*d));
  o.shell.manager->closeDialog();
  RunDeferredDeletes();

  // One unit more than before, and the same question can be answered with OK.
  o.SetMoneyLeft(qint64(demand) + 100000 - 400000);
  d = o.Open(QuestionDialog::kHireHeadCoach);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(OkOffered(*d));
  d->okButton->click();
  EXPECT_EQ(hire->team, o.team.id);
  EXPECT_EQ(hire->salary, demand);
  // The slot passes straight to the new coach, and the old one is without team and salary, as
  // after a plain release.
  EXPECT_EQ(o.team.headCoach, hire->id);
  EXPECT_EQ(o.coach.team, -1);
  EXPECT_EQ(o.coach.salary, 0);
  EXPECT_EQ(o.team.staffCompensation, 100000);
  // With a coach hired, the lineup is no longer under the manager's control, while transactions
  // still are.
  EXPECT_FALSE(o.manager.controlFlags[kAreaLineup]);
  EXPECT_TRUE(o.manager.controlFlags[kAreaTransactions]);
  EXPECT_EQ(o.calls, (QStringList{"update", "update", "close"}));
}

// Goes through the staff questions twice, once without a staff member and once without a team. The
// dialog must still open with its title, and OK must do nothing but close it.
TEST(QuestionDialogStaff, WithoutAStaffMemberOrATeamNothingChanges) {
  const int staffIds[] = {0, 1, 2, 3, 5, 6};
  for (bool withTeam : {false, true}) {
    for (int id : staffIds) {
      Office o;
      // Exactly one part is missing in each pass. With a team the selection is -1; without one a
      // real person is selected, the scout for question 2 and the coach for the others.
      g_SelectedStaff = withTeam ? -1 : (id == 2 ? o.scout.id : o.coach.id);
      if (!withTeam) o.manager.team = kNoIndex;
      QuestionDialog* d = o.Open(id);
      ASSERT_NE(d, nullptr) << id;
      EXPECT_FALSE(o.shell.TopDialogTitle().isEmpty()) << id;
      EXPECT_TRUE(d->line1->text().isEmpty()) << id;
      EXPECT_TRUE(d->text->text().isEmpty()) << id;
      ASSERT_NE(d->okButton, nullptr);
      d->okButton->click();
      // No refresh is recorded, since nothing was changed that a screen could show.
      EXPECT_EQ(o.calls, QStringList{"close"}) << id;
      EXPECT_EQ(o.coach.team, o.team.id) << id;
      EXPECT_EQ(o.coach.salary, 400000) << id;
      EXPECT_EQ(o.scout.team, kNoIndex) << id;
      EXPECT_EQ(o.team.staffCompensation, 0) << id;
      EXPECT_EQ(o.team.headCoach, o.coach.id) << id;
      EXPECT_EQ(o.manager.role, kRoleGeneralManager) << id;
    }
  }
}

TEST(QuestionDialogOthers, EachQuestionEmitsItsSignalAndRefreshesUnlessAPickOrASave) {
  // The expected signals are listed in the order they are emitted. Questions 9, 11 and 12 go
  // without "update"; the others have it just before "close".
  const struct {
    int id;
    const char* title;
    const char* text;
    QStringList calls;
  } cases[] = {
      {4, "", "", {"update", "close"}},
      {8, "Delete Tournament?", "Tournament -> NULL", {"update", "close"}},
      {9, "Pick Player?", "Do you want to pick Tom Pick?", {"pick", "close"}},
      {10, "Protect Player?", "Do you want to protect Tom Pick?", {"protect", "update", "close"}},
      {11, "Delete Save?", "Do you want to delete this Saved Game?", {"deleteSave", "close"}},
      {12, "Pick Player?", "Do you want to pick Tom Pick?", {"pick", "close"}},
      {13, "Delete all Messages?", "Do you want to delete all messages?", {"deleteAll", "update", "close"}},
      {14, "Finish Game?", "Are you sure you want to sim to the end of the game?", {"simToEnd", "update", "close"}},
      {15, "Offer Sheet Compensation", "You lose <b>2</b> picks", {"submit", "update", "close"}},
  };
  for (const auto& c : cases) {
    Office o;
    CPlayer* player = o.w.players[0];
    player->firstName = AddFirstName(QStringLiteral("Tom"));
    player->lastName = AddLastName(QStringLiteral("Pick"));
    g_SelectedPlayer = player->id;
    // No tournament is selected, so question 8 shows its placeholder text and OK has no record to
    // mark.
    g_CurrentGameTournament = -1;
    // Each question is given the same message, but only number 15 shows it; the others must keep
    // to their own text.
    QuestionDialog* d = o.Open(c.id, QStringLiteral("You lose <b>2</b> picks"));
    ASSERT_NE(d, nullptr) << c.id;
    EXPECT_EQ(o.shell.TopDialogTitle(), QLatin1String(c.title)) << c.id;
    EXPECT_EQ(d->text->text(), QLatin1String(c.text)) << c.id;
    // Plain text keeps the tags of a message, or of a name, as characters instead of formatting
    // them.
    EXPECT_EQ(d->text->textFormat(), Qt::PlainText) << c.id;
    d->okButton->click();
    EXPECT_EQ(o.calls, c.calls) << c.id;
    RunDeferredDeletes();
    EXPECT_TRUE(o.Closed()) << c.id;
  }
}

TEST(QuestionDialogOthers, ATournamentIsMarkedDeletedAndAResignationLeavesTheTeam) {
  Office o;
  CTournament* cup = o.world.AddTournament();
  cup->name = QStringLiteral("Autumn Cup");
  g_CurrentGameTournament = cup->id;
  QuestionDialog* d = o.Open(QuestionDialog::kDeleteTournament);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->text->text(), QStringLiteral("Do you really want to delete the Autumn Cup?"));
  d->okButton->click();
  // Deleting sets a flag and leaves the record in place, so it can still be read here.
  EXPECT_TRUE(cup->isRemoved);
  RunDeferredDeletes();

  // Opening the next question clears the log, so the list checked below holds the resignation's
  // signals alone.
  d = o.Open(QuestionDialog::kResign);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->text->text(), QStringLiteral("Do you want to resign from your current team?"));
  d->okButton->click();
  EXPECT_EQ(o.manager.team, kNoIndex);
  // The home screen comes first, as "home 0" for a false argument. The top bar then gets -1 four
  // times and the manager's id last: he stays the current manager, but without a team.
  EXPECT_EQ(o.calls, (QStringList{"home 0", "managerMenu", QStringLiteral("upperArea -1 -1 -1 -1 %1").arg(o.manager.id),
                                  "update", "close"}));
}

TEST(QuestionDialogOthers, AnInitialDraftPickStatesTheDemandWithinTheRulesLength) {
  Office o;
  CPlayer* player = o.w.players[1];
  player->firstName = AddFirstName(QStringLiteral("Tom"));
  player->lastName = AddLastName(QStringLiteral("Pick"));
  CDraft* draft = o.world.AddDraft();
  // This flag turns the plain "Do you want to pick" question into one that states a salary.
  draft->isInitialDraft = true;
  g_SelectedPlayer = player->id;
  g_SelectedDraft = draft->id;
  g_CurrentLeague = static_cast<quint16>(o.w.league->id);
  QuestionDialog* d = o.Open(QuestionDialog::kPickPlayer);
  ASSERT_NE(d, nullptr);
  // Only the start and the end are compared, because the amount between them depends on the draw.
  EXPECT_TRUE(d->text->text().startsWith(QStringLiteral("Tom Pick demands a yearly salary of $")))
      << qPrintable(d->text->text());
  EXPECT_TRUE(d->text->text().endsWith(QLatin1Char('.')));
  o.shell.manager->closeDialog();
  RunDeferredDeletes();

  d = o.Open(QuestionDialog::kPickPlayerWithDemand);
  ASSERT_NE(d, nullptr);
  const QString asked = d->text->text();
  EXPECT_TRUE(asked.contains(QStringLiteral(" over the next "))) << qPrintable(asked);
  // The length named is the one the pick signs.
  const int years = player->demandedContractLength;
  // The text is checked against the length stored on the player, so the years the user reads and
  // the years he would sign for cannot drift apart. One year has its own singular wording.
  ASSERT_GE(years, 1);
  EXPECT_TRUE(years == 1 ? asked.endsWith(QStringLiteral(" over the next year."))
                         : asked.endsWith(QStringLiteral(" over the next %1 years.").arg(years)))
      << qPrintable(asked) << " " << years;
}

TEST(QuestionDialogGallery, ThreeQuestions) {
  // When the variable is empty the questions are still opened, drawn and measured; just the
  // writing is skipped.
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  // Loaded before the office creates its shell, so the widgets are made with the skin in place.
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  Office o;
  o.shell.manager->show();
  CPersonal* hire = o.world.AddStaff(kRoleHeadCoach);
  hire->firstName = AddFirstName(QStringLiteral("Annika"));
  // A long name with an umlaut and a hyphen, to put the width of the text lines to the test.
  hire->lastName = AddLastName(QStringLiteral("Bergström-Lindqvist"));
  hire->reputation = 40;
  // The amounts pick the look of each picture: 5,000,000 leaves the hire affordable, while 0
  // brings up the scout's money warning.
  const struct {
    int id;
    qint32 staff;
    qint64 moneyLeft;
  } shots_[] = {{QuestionDialog::kHireHeadCoach, hire->id, 5000000},
                {QuestionDialog::kHireScout, o.scout.id, 0},
                {QuestionDialog::kReleaseHeadCoach, o.coach.id, 0}};
  for (const auto& s : shots_) {
    g_SelectedStaff = s.staff;
    // Set before the question opens, because the money is checked at that point and not when OK is
    // pressed.
    o.SetMoneyLeft(s.moneyLeft);
    ASSERT_NE(o.Open(s.id), nullptr);
    const QImage picture = o.shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), QSize(1280, 768));
    if (!shots.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(shots));
      EXPECT_TRUE(picture.save(QDir(shots).filePath(QStringLiteral("question_%1_1280x768.png").arg(s.id))));
    }
    // Closed before the next one opens, so the pictures do not show one question on top of
    // another.
    o.shell.manager->closeDialog();
    RunDeferredDeletes();
  }
}
