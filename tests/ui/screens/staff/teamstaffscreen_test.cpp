// The team staff screen over the staff world: the owner, general manager and head coach panels,
// the staff money, the table's caption and layouts, a name click, the row menu with its hires and
// releases (the head coach only with the owner's leave), another team's page and the history.
#include "ui/screens/staff/teamstaffscreen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "fixtures/fixture_world.h"
#include "ui/screens/simulation/messagedialoglong.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/questiondialog.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/stafftable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/playerlists.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// The staff world seen by its human manager, a pure general manager of "Oakville": the owner
// "Irene Moss", the head coach "Marc Tremblay" at 400,000 with two seasons left.
class TeamStaffScreenTest : public ::testing::Test {
 protected:
  // The world is already built as a member, so this only adjusts it. The manager looks at his own
  // team as a general manager, the case in which the row menu offers releases; tests for other
  // cases change these values before they open the screen.
  void SetUp() override {
    g_ScreenWidth = 1280;
    w.team->name = QStringLiteral("Oakville");
    w.team->staffBudget = 3000000;
    w.team->staffCompensation = 0;
    w.team->headCoach = w.headCoach->id;
    w.headCoach->salary = 400000;
    w.manager->role = kRoleGeneralManager;
    g_CurrentManager = quint16(w.manager->id);
    g_SelectedTeam = w.team->id;
  }
  // These globals are written by the screen and its table and would reach the next test. The
  // screen width, the current manager and the selected team are not reset, since SetUp sets them
  // anew.
  void TearDown() override {
    g_SelectedStaff = -1;
    g_TableIdColumn = 0;
    g_LastSortColumn = 0;
    g_LastSortAscending = true;
    g_StaffBrowseList.clear();
    ResetRowSortRegisters();
    ClearScreenHistory();
  }
  // The placeholder includes the name, so a failed comparison tells which label was not found.
  static QString Text(const TeamStaffScreen& screen, const char* name) {
    const QLabel* label = screen.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
  }
  // Finds the row by the person's id, which the table keeps as text in column 13. Look the row up
  // again after the table has been refilled, as the old item may be gone; null means the person is
  // not listed.
  static QTreeWidgetItem* RowOf(const TeamStaffScreen& screen, const CPersonal* person) {
    for (int i = 0; i < screen.table->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = screen.table->topLevelItem(i);
      if (item->text(13).toInt() == person->id) return item;
    }
    return nullptr;
  }
  // An empty list is how the tests recognise that a click offered nothing.
  static QStringList MenuTexts(const TeamStaffScreen& screen) {
    QStringList texts;
    for (const QAction* action : screen.contextMenu->actions()) texts << action->text();
    return texts;
  }
  FixtureWorld world;
  // Initialised from `world`, so `world` has to stay declared above it.
  StaffWorld w = world.BuildStaffWorld();
};

TEST_F(TeamStaffScreenTest, ShowsTheKeyPeopleTheStaffMoneyAndTheTeamsStaff) {
  TeamStaffScreen screen(nullptr);
  // The signal is connected after construction, so just the one emission of the explicit
  // updateScreen() is expected in the list.
  QList<int> shownTeams;
  QObject::connect(&screen, &TeamStaffScreen::UpdateUpperAreaInfo,
                   [&](int, int, int team, int, int) { shownTeams << team; });
  screen.resize(1270, 533);
  screen.updateScreen();
  EXPECT_EQ(shownTeams, QList<int>{w.team->id});

  // At 1280 pixels the names are links built with the first argument true; the test at 1024
  // expects the same link with false.
  EXPECT_EQ(Text(screen, "TeamownerName"), w.owner->GetHtmlLink(true, false, false));
  EXPECT_EQ(Text(screen, "TeamownerAge"), QString::number(w.owner->GetAge()));
  EXPECT_EQ(Text(screen, "TeamownerConf"), w.owner->GetConfidenceText());
  EXPECT_EQ(Text(screen, "TeamownerPatience"), w.owner->GetPatienceText(false));
  EXPECT_EQ(Text(screen, "GeneralManagerName"), w.manager->GetHtmlLink(true, false, false));
  EXPECT_EQ(Text(screen, "CoachName"), w.headCoach->GetHtmlLink(true, false, false));
  EXPECT_EQ(Text(screen, "CoachSalary"), QStringLiteral("$400,000"));
  EXPECT_EQ(Text(screen, "_SignedThroughCoach"), QStringLiteral("2017"));  // November 2015, two seasons left
  EXPECT_EQ(Text(screen, "StuffBudget"), QStringLiteral("$3,000,000"));
  EXPECT_EQ(Text(screen, "StuffPayroll"), ConvertMoneyToString(w.team->GetStaffPayroll()));
  EXPECT_EQ(Text(screen, "StaffCompensations"), QStringLiteral("$0"));

  // The caption and every person the team employs; the profile's arrows walk the same list.
  EXPECT_EQ(screen.table->firstColumnText, QStringLiteral("OAKVILLE STAFF"));
  // The five are the owner, the general manager, the head coach, the scout and the assistant.
  EXPECT_EQ(screen.table->topLevelItemCount(), 5);
  EXPECT_EQ(g_StaffBrowseList.size(), 5);
  EXPECT_EQ(screen.table->tableKind, 0);
  EXPECT_EQ(g_TableIdColumn, 13);

  // The five coaching ratings: as many gold stars shown as the label counts.
  for (int area = 0; area < TeamStaffScreen::kCoachingAreas; ++area) {
    const QString rating = screen.ratingLabels[area]->text();
    ASSERT_TRUE(rating.endsWith(QStringLiteral("/5"))) << qPrintable(rating);
    int shown = 0;
    // isHidden() is needed here because the screen is never shown: isVisible() would be false for
    // each star, while isHidden() tells which ones were hidden explicitly. A label "3/5" needs
    // exactly three that were not.
    for (const QLabel* star : screen.starStrips[area]->findChildren<QLabel*>())
      if (!star->isHidden()) ++shown;
    EXPECT_EQ(QString::number(shown) + QStringLiteral("/5"), rating);
  }
}

TEST_F(TeamStaffScreenTest, NamesAreEscapedMissingPeopleShowDashesAndMoneyCanRunOut) {
  w.owner->lastName = AddLastName(QStringLiteral("<b>Moss</b>"));
  // Only the person's own team is cleared; the team's headCoach index still holds his id from
  // SetUp. The panel must show dashes all the same, so that index alone does not make him the
  // coach.
  w.headCoach->team = kNoIndex;
  w.manager->team = kNoIndex;
  w.team->staffBudget = 100000;
  w.team->staffCompensation = 50000;
  // The width has to be set before the screen is built, because the names are read right after
  // construction without an update.
  g_ScreenWidth = 1024;
  TeamStaffScreen screen(nullptr);
  const QString owner = Text(screen, "TeamownerName");
  EXPECT_TRUE(owner.contains(QStringLiteral("&lt;b&gt;Moss&lt;/b&gt;"))) << qPrintable(owner);
  EXPECT_EQ(owner, w.owner->GetHtmlLink(false, false, false));  // the short name below 1280 pixels
  for (const char* name :
       {"GeneralManagerName", "GeneralManagerAge", "GeneralManagerNat", "GeneralManagerSalary", "_SignedThrough"})
    EXPECT_EQ(Text(screen, name), QStringLiteral("-")) << name;
  // The coach panel's dash has a space on each side, unlike the general manager's, so the two
  // groups are compared separately.
  for (const char* name : {"CoachName", "CoachAge", "CoachNat", "CoachSalary", "_SignedThroughCoach"})
    EXPECT_EQ(Text(screen, name), QStringLiteral(" - ")) << name;
  // Spare money is budget less compensations less payroll, here 50,000 less the payroll. The
  // assertion makes sure the payroll is larger, as the minus sign checked below would otherwise
  // not be there.
  const qint64 spare = 100000 - 50000 - qint64(w.team->GetStaffPayroll());
  ASSERT_LT(spare, 0);
  EXPECT_EQ(Text(screen, "StaffPayrollSpare"), ConvertMoneyToString(int(spare)));
  EXPECT_TRUE(Text(screen, "StaffPayrollSpare").contains(QLatin1Char('-')));  // a negative amount
  // Value labels other than the three links never read markup.
  EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("TeamownerAge"))->textFormat(), Qt::PlainText);
}

TEST_F(TeamStaffScreenTest, ANameClickOpensTheProfileOfTheRowsStaffMember) {
  TeamStaffScreen screen(nullptr);
  QList<bool> profiles;
  QObject::connect(&screen, &TeamStaffScreen::openStaffInfoScreen, [&](bool history) { profiles << history; });
  QTreeWidgetItem* item = RowOf(screen, w.scout);
  ASSERT_NE(item, nullptr);
  // Column 0 opens the profile and leaves the menu empty; the other columns used in these tests go
  // to the row menu instead.
  screen.OpenScoutSlot(item, 0);
  EXPECT_EQ(g_SelectedStaff, w.scout->id);
  EXPECT_EQ(profiles, QList<bool>{false});
  EXPECT_EQ(screen.selectedRow, screen.table->indexOfTopLevelItem(item));
  EXPECT_TRUE(screen.contextMenu->actions().isEmpty());
  // A null item is ignored: the count stays at the one profile opened before.
  screen.OpenScoutSlot(nullptr, 0);
  EXPECT_EQ(profiles.size(), 1);
}

// Two ways out of one slot: without the owner's leave a message is emitted and no question, with
// it question 1. The slot itself changes nothing in the world in either case.
TEST_F(TeamStaffScreenTest, TheHeadCoachGoesOnlyWithTheOwnersLeave) {
  TeamStaffScreen screen(nullptr);
  QList<int> questions;
  QStringList messages;
  QObject::connect(&screen, &TeamStaffScreen::openQuestionDialog, [&](int id) { questions << id; });
  QObject::connect(&screen, &TeamStaffScreen::openMessageDialogLong,
                   [&](QString title, QString text, QString ok, QString cancel, QString) {
                     messages << title + QLatin1Char('|') + text + QLatin1Char('|') + ok + QLatin1Char('|') + cancel;
                   });
  // The click also selects the head coach, and the direct ReleaseCoach() calls further down work
  // on that selection.
  screen.OpenScoutSlot(RowOf(screen, w.headCoach), 2);
  ASSERT_EQ(MenuTexts(screen), QStringList{QStringLiteral("Release Head Coach")});
  // trigger() runs the connected slot at once, so the message is already in the list on the
  // following lines.
  screen.contextMenu->actions().first()->trigger();
  screen.contextMenu->hide();
  EXPECT_TRUE(questions.isEmpty());
  ASSERT_EQ(messages.size(), 1);
  // The part between the two bars is the empty text of the first button, so the message comes with
  // "Cancel" alone.
  EXPECT_EQ(messages.first(), QStringLiteral("Attention!|Irene Moss does not feel that there is any reason to fire "
                                             "Marc Tremblay at this time.||Cancel"));

  w.team->coachHotSeat = true;
  screen.ReleaseCoach();
  EXPECT_EQ(questions, QList<int>{1});

  // Without an owner the ownership refuses; a name that reads as markup is escaped.
  w.team->coachHotSeat = false;
  // The owner is only detached from the team, and the sentence then starts with "Team Ownership"
  // in place of his name.
  w.owner->team = kNoIndex;
  w.headCoach->lastName = AddLastName(QStringLiteral("<i>Tremblay"));
  screen.ReleaseCoach();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages.last(), QStringLiteral("Attention!|Team Ownership does not feel that there is any reason to "
                                            "fire Marc &lt;i&gt;Tremblay at this time.||Cancel"));
  EXPECT_EQ(w.headCoach->team, w.team->id);  // nothing changes in the world
}

TEST_F(TeamStaffScreenTest, RowMenusReleaseTheManagersOwnStaffOnly) {
  TeamStaffScreen screen(nullptr);
  QList<int> questions;
  QObject::connect(&screen, &TeamStaffScreen::openQuestionDialog, [&](int id) { questions << id; });
  // Each row gives a person, the menu expected for him and the question id his release asks, 3 for
  // the scout and 6 for the assistant; -1 stands for no question.
  const struct {
    CPersonal* person;
    QStringList entries;
    int question;
  } rows[] = {{w.scout, {QStringLiteral("Release Scout")}, 3},
              {w.assistant, {QStringLiteral("Release Assistant Coach")}, 6},
              {w.owner, {}, -1},
              {w.manager, {}, -1}};
  for (const auto& row : rows) {
    // Cleared for each person, so a question left from the row before cannot satisfy the next
    // check.
    questions.clear();
    screen.OpenScoutSlot(RowOf(screen, row.person), 3);
    EXPECT_EQ(g_SelectedStaff, row.person->id);
    EXPECT_EQ(MenuTexts(screen), row.entries) << qPrintable(row.person->GetFullName());
    // The owner and the manager have no entries, and first() must not be called on an empty list.
    if (!row.entries.isEmpty()) screen.contextMenu->actions().first()->trigger();
    screen.contextMenu->hide();
    EXPECT_EQ(questions, row.question < 0 ? QList<int>{} : QList<int>{row.question});
  }

  // A manager who is neither general manager nor commissioner gets no menu.
  w.manager->role = kRoleHeadCoach;
  // With the selection at -1, finding it unchanged after the click shows that the slot returned
  // before it selected anybody.
  g_SelectedStaff = -1;
  screen.OpenScoutSlot(RowOf(screen, w.scout), 3);
  EXPECT_EQ(g_SelectedStaff, -1);
  // The role is put back so that the refusals below come from the scout's team and not from the
  // manager's role.
  w.manager->role = kRoleGeneralManager;

  // The release slots refuse someone of another team.
  CPersonal* otherScout = world.AddStaff(kRoleScout);
  otherScout->team = w.farmA->id;
  g_SelectedStaff = otherScout->id;
  questions.clear();
  screen.ReleaseScout();
  screen.ReleaseAssistantCoach();
  screen.ReleaseCoach();
  EXPECT_TRUE(questions.isEmpty());
}

// A hire needs both conditions at once: the other league's prestige below that of the manager's
// league, here 0.3 against 0.8, and that league in its off-season.
TEST_F(TeamStaffScreenTest, AnotherClubsStaffAreHiredFromAWeakerLeagueInItsOffSeason) {
  CLeague* minor = world.AddLeague(QStringLiteral("Minor League"));
  CTeam* club = world.AddTeam(minor->id);
  club->name = QStringLiteral("Riverton");
  CPersonal* scout = world.AddStaff(kRoleScout);
  scout->team = club->id;
  CPersonal* coach = world.AddStaff(kRoleHeadCoach);
  coach->team = club->id;
  CPersonal* assistant = world.AddStaff(kRoleAssistantCoach);
  assistant->team = club->id;
  w.league->prestige = 0.8;
  minor->prestige = 0.3;
  minor->seasonPhase = kPhaseOffseason;
  // The page shows the selected team while the current manager stays at his own club, which is
  // what turns the releases into hires.
  g_SelectedTeam = club->id;
  TeamStaffScreen screen(nullptr);
  int signings = 0;
  QObject::connect(&screen, &TeamStaffScreen::openSignStaffDialog, [&] { ++signings; });
  EXPECT_EQ(screen.table->firstColumnText, QStringLiteral("RIVERTON STAFF"));

  screen.OpenScoutSlot(RowOf(screen, scout), 1);
  ASSERT_EQ(MenuTexts(screen), QStringList{QStringLiteral("Hire Scout")});
  screen.contextMenu->actions().first()->trigger();
  screen.contextMenu->hide();
  // The hire entry only asks for the contract dialog; whom it concerns is passed on through
  // g_SelectedStaff.
  EXPECT_EQ(signings, 1);
  EXPECT_EQ(g_SelectedStaff, scout->id);
  screen.OpenScoutSlot(RowOf(screen, assistant), 1);
  EXPECT_EQ(MenuTexts(screen), QStringList{QStringLiteral("Hire Assistant Coach")});
  // An employed head coach is never hired away.
  screen.OpenScoutSlot(RowOf(screen, coach), 1);
  EXPECT_TRUE(MenuTexts(screen).isEmpty());

  // In its season, or from a stronger league, nobody is offered.
  for (const auto& [phase, prestige] : {std::pair<quint16, double>{kPhaseRegularSeason, 0.3}, {kPhaseOffseason, 0.9}}) {
    // Each pair breaks one condition and keeps the other: a weaker league (0.3) during its season,
    // then a league in its off-season that is stronger (0.9 against 0.8). Either one alone must
    // empty the menu.
    minor->seasonPhase = phase;
    minor->prestige = prestige;
    screen.OpenScoutSlot(RowOf(screen, scout), 1);
    EXPECT_TRUE(MenuTexts(screen).isEmpty());
  }
  screen.contextMenu->hide();
}

TEST_F(TeamStaffScreenTest, TheContentBoxPicksTheColumnSetAndTheHistoryKeepsIt) {
  {
    TeamStaffScreen screen(nullptr);
    // Building the screen already sets the sort column to 1, so the value 2 restored later cannot
    // be this default.
    EXPECT_EQ(g_LastSortColumn, 1);
    const struct {
      const char* entry;
      int width;
      int kind;
    } cases[] = {{"Scouting", 1280, 1}, {"Training", 1280, 2}, {"Training", 1024, 3}, {"Info", 1024, 0}};
    // The width counts as well as the entry: "Training" gives column set 2 at 1280 and set 3 at
    // 1024. The rows and the id column stay the same in each case, so RowOf() keeps working.
    for (const auto& c : cases) {
      g_ScreenWidth = quint16(c.width);
      screen.ScoutTableContentSlot(screen.contentBox->findText(QString::fromLatin1(c.entry)));
      EXPECT_EQ(screen.table->tableKind, c.kind) << c.entry << " " << c.width;
      EXPECT_EQ(screen.table->topLevelItemCount(), 5);
      EXPECT_EQ(g_TableIdColumn, 13);
    }
    // Back to the wide layout, so that the restored page is expected with set 2 and not 3.
    g_ScreenWidth = 1280;
    screen.ScoutTableContentSlot(screen.contentBox->findText(QStringLiteral("Training")));
    screen.OpenScoutSlot(RowOf(screen, w.scout), 0);
    // This is the last statement before the screen is destroyed. The 2 can reach the history only
    // if the entry is written on destruction, so a screen still open has not saved its latest
    // state.
    g_LastSortColumn = 2;
  }
  // Guards the index below: with an empty history g_HistoryTop - 1 would lie before the first
  // entry.
  ASSERT_GE(g_HistoryTop, 1);
  const CHistoryEntry entry = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(entry.screenId, 23);
  // Set to something else, so finding 2 afterwards proves that the value came from the entry.
  g_LastSortColumn = 0;
  TeamStaffScreen back(entry, nullptr);
  EXPECT_EQ(back.contentMode, 2);
  EXPECT_EQ(back.table->tableKind, 2);
  EXPECT_EQ(back.contentBox->currentText(), QStringLiteral("Training"));
  EXPECT_EQ(g_LastSortColumn, 2);
  EXPECT_EQ(back.teamIndex, w.team->id);
}

// With -1 as the team the constructor still has to fill the whole page: dashes in the labels and
// ratings, and a table without rows.
TEST_F(TeamStaffScreenTest, WithoutATeamThePageShowsDashes) {
  g_SelectedTeam = -1;
  TeamStaffScreen screen(nullptr);
  EXPECT_EQ(Text(screen, "TeamownerName"), QStringLiteral("-"));
  EXPECT_EQ(Text(screen, "StuffBudget"), QStringLiteral("-"));
  EXPECT_EQ(screen.table->topLevelItemCount(), 0);
  EXPECT_EQ(screen.ratingLabels[0]->text(), QStringLiteral("-"));
  // Neither a click without an item nor a menu opened with no row chosen may fail or offer an
  // entry.
  screen.OpenScoutSlot(nullptr, 1);
  screen.openContextMenu();
  EXPECT_TRUE(MenuTexts(screen).isEmpty());
  screen.contextMenu->hide();
}

// Through the screen manager: the release reaches the question dialog or the owner's refusal,
// and a sign-up the staff contract dialog.
TEST_F(TeamStaffScreenTest, TheScreenManagerOpensTheQuestionOrTheRefusal) {
  // Here the signals are handled by the real shell, where the other tests only record them. The
  // manager and the team are set after EnterGame(), so nothing it selects can replace them.
  ShellHarness shell;
  shell.EnterGame();
  g_CurrentManager = quint16(w.manager->id);
  g_SelectedTeam = w.team->id;
  shell.manager->openTeamStaffScreen(false);
  // Runs the deletions Qt has postponed, so objects replaced by the new screen are gone before the
  // test goes on.
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), TeamStaffScreen::kScreenId);
  // The cast does not check the type itself; it relies on the screen id asserted just before.
  auto* screen = static_cast<TeamStaffScreen*>(shell.manager->currentScreen.data());
  g_SelectedStaff = w.headCoach->id;

  screen->ReleaseCoach();
  ASSERT_NE(shell.TopDialog<MessageDialogLong>(), nullptr);
  EXPECT_TRUE(shell.TopDialogText().contains(QStringLiteral("Irene Moss does not feel")))
      << qPrintable(shell.TopDialogText());
  // The refusal is closed and its deletion carried out first, so the dialog found next can only
  // come from the second release.
  shell.manager->closeDialog();
  RunDeferredDeletes();

  w.team->coachHotSeat = true;
  screen->ReleaseCoach();
  auto* question = shell.TopDialog<QuestionDialog>();
  ASSERT_NE(question, nullptr);
  // The same id that the signal carries in the test of the owner's leave, now followed into the
  // dialog.
  EXPECT_EQ(question->questionId, 1);
  shell.manager->closeDialog();
  RunDeferredDeletes();
}

}  // namespace
