// The editors and the transaction pages of a career a week into its second season, each reached
// as the player reaches it: the player and staff editors from their profiles' sub-buttons, the
// league's engine figures and the season page in commissioner mode, the cut-down page on the day
// rosters are cut, the protection list after the commissioner expanded the league, a contract
// offer from a free agent's ACTION menu and the club's training page. Each visit checks that the
// page shows the world and that one action of its own does what it says.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/league/expandleaguedialog.h"
#include "ui/screens/league/leagueeditscreen.h"
#include "ui/screens/league/leaguerosterscreen.h"
#include "ui/screens/league/leaguesettingsscreen.h"
#include "ui/screens/playeredit/playereditscreen.h"
#include "ui/screens/roster/protectplayersscreen.h"
#include "ui/screens/roster/removeplayersscreen.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/screens/staff/personaleditscreen.h"
#include "ui/screens/tactics/trainingscreen.h"
#include "ui/screens/transactions/contractofferscreen.h"
#include "ui/shell/career_manager.h"
#include "ui/shell/career_visits.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/upperarea/teamleaguemenu.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/contractoffers.h"
#include "world/players/player.h"
#include "world/records/base/settings.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/staff/trainingedit.h"
#include "world/staff/trainingschedule.h"
#include "world/teams/team.h"

namespace {

constexpr char kStation[] = "editors";

// A click of the mouse on a cell of a table, as the player gives it: the left button opens, the
// right one the row's menu.
void ClickCell(QTreeWidget* table, QTreeWidgetItem* item, int column, Qt::MouseButton button) {
  table->scrollToItem(item);
  const QHeaderView* header = table->header();
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                  table->visualItemRect(item).center().y());
  QMouseEvent press(QEvent::MouseButtonPress, at, table->viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(table->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, table->viewport()->mapToGlobal(at), button, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(table->viewport(), &release);
  RunDeferredDeletes();
}

// The row of a player table that shows the player; null without one.
QTreeWidgetItem* RowOf(PlayerTable* table, const CPlayer* player) {
  for (int row = 0; table && player && row < table->topLevelItemCount(); ++row)
    if (table->IndexOfItem(table->topLevelItem(row)) == player->id) return table->topLevelItem(row);
  return nullptr;
}

// The visible entry of that text in a menu; null without one.
QAction* EntryOf(const QMenu* menu, const QString& text) {
  for (QAction* action : menu ? menu->actions() : QList<QAction*>())
    if (action->text() == text && action->isVisible()) return action;
  return nullptr;
}

// Every text of a screen's labels, line edits and spin boxes, for the check that it shows a record.
QString ShownTexts(const QWidget* screen) {
  QStringList texts;
  for (const QLabel* label : screen->findChildren<QLabel*>())
    if (label->isVisibleTo(screen)) texts << label->text();
  for (const QLineEdit* edit : screen->findChildren<QLineEdit*>())
    if (edit->isVisibleTo(screen)) texts << edit->text();
  return texts.join(QLatin1Char('\n'));
}

class CareerEdit : public ::testing::Test {
 protected:
  // The manager on the first club of league 0 of `built`, the game entered on its home screen.
  void Start(const ShippedSeasonWorld& built) {
    season = built;
    const CareerManager career = PutManagerOnFirstClub(season, skin, settings);
    ASSERT_TRUE(career.error.isEmpty()) << qPrintable(career.error);
    club = career.club;
    manager = career.manager;
    g_CurrentManager = quint16(manager->id);
    g_CurrentLeague = quint16(season.league->id);
    g_SelectedTeam = club->id;
    shell.manager->show();
    shell.EnterGame();
    visits = std::make_unique<CareerVisits>(shell, *manager);
  }
  void TearDown() override {
    if (manager) manager->commissioner = false;
  }

  template <class S>
  S* Current() const {
    return qobject_cast<S*>(shell.manager->currentScreen.data());
  }
  // The TEAM + LEAGUE pop-up, opened by its button on the home screen.
  TeamLeagueMenu* TeamLeaguePopup() {
    if (shell.CurrentId() != ScreenId::kHome) shell.manager->openHomeScreen(false);
    RunDeferredDeletes();
    shell.bar->leagueButton->click();
    return qobject_cast<TeamLeagueMenu*>(shell.bar->openPopup.data());
  }
  // The pop-up's shown button of that text; null without one.
  QPushButton* PopupButton(const QString& text) {
    TeamLeagueMenu* menu = TeamLeaguePopup();
    for (QPushButton* button : menu ? menu->findChildren<QPushButton*>() : QList<QPushButton*>())
      if (button->isVisibleTo(menu) && button->isEnabled() && button->text().simplified() == text) return button;
    return nullptr;
  }
  // The sub-button bar's button of that name; null without one.
  QPushButton* SubButton(const char* name) const {
    return shell.bar->subButtonBar ? shell.bar->subButtonBar->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
  }
  // The top bar's ACTION entry of that text for the screen shown; null without one.
  QAction* ActionEntry(const QString& text) const { return EntryOf(shell.bar->actionMenu, text); }

  // The profile of a player of the club, from a click on his name on the club's roster.
  bool OpenProfileFromRoster(const CPlayer* player) {
    QPushButton* roster = PopupButton(QStringLiteral("Roster"));
    if (!roster) return false;
    roster->click();
    RunDeferredDeletes();
    auto* screen = Current<RosterScreen>();
    QTreeWidgetItem* row = screen ? RowOf(screen->table, player) : nullptr;
    if (!row) return false;
    ClickCell(screen->table, row, 2, Qt::LeftButton);
    return shell.CurrentId() == ScreenId::kPlayerInfo && g_SelectedPlayer == player->id;
  }

  FixtureWorld world;
  ScopedSettings settings;
  ShippedSeasonWorld season;
  BuiltSkin skin;
  CTeam* club = nullptr;
  CPersonal* manager = nullptr;
  ShellHarness shell;
  std::unique_ptr<CareerVisits> visits;
};

TEST_F(CareerEdit, EditorsAndTransactionPagesFromWhereThePlayerOpensThem) {
  Start(BuildShippedSeasonWeekWorld(world));
  if (HasFatalFailure()) return;
  ASSERT_GE(club->franchiseRoster.size(), 3);
  CLeague* league = season.league;

  // --- The commissioner's editors ---
  manager->commissioner = true;

  // The player editor from the Edit sub-button of a player's profile: a new last name and height
  // saved are the player's.
  CPlayer* edited = nullptr;
  for (CPlayer* p : club->franchiseRoster)
    if (p && p->team == club->id && !edited) edited = p;
  ASSERT_NE(edited, nullptr);
  ASSERT_TRUE(OpenProfileFromRoster(edited)) << qPrintable(edited->GetFullName());
  ASSERT_NE(SubButton("_playerEditBio"), nullptr);
  visits->VisitThen(
      kStation, QStringLiteral("roster > player > Edit"), [this] { SubButton("_playerEditBio")->click(); },
      [&] {
        auto* screen = Current<PlayerEditScreen>();
        ASSERT_NE(screen, nullptr);
        auto* lastName = screen->findChild<QLineEdit*>(QStringLiteral("_LastName"));
        auto* height = screen->findChild<QSpinBox*>(QStringLiteral("_Height"));
        ASSERT_TRUE(lastName && height);
        EXPECT_EQ(lastName->text(), edited->GetLastName());
        EXPECT_EQ(height->value(), edited->height);
        lastName->setText(QStringLiteral("Vasilevsky"));
        height->setValue(edited->height == 75 ? 76 : 75);
        const int typed = height->value();
        screen->saveButton->click();
        EXPECT_EQ(edited->GetLastName(), QStringLiteral("Vasilevsky"));
        EXPECT_EQ(edited->height, typed);
      });

  // The staff editor from the Edit sub-button of a staff member's profile, reached by his name on
  // the club's personnel page: a new last name and reputation saved are his.
  QPushButton* personnel = PopupButton(QStringLiteral("Personnel"));
  ASSERT_NE(personnel, nullptr);
  personnel->click();
  RunDeferredDeletes();
  QLabel* staffLink = nullptr;
  QString staffTarget;
  for (QLabel* label : shell.manager->currentScreen->findChildren<QLabel*>()) {
    const int at = label->text().indexOf(QLatin1String("personal#"));
    if (at < 0 || !label->isVisibleTo(shell.manager->currentScreen) || staffLink) continue;
    int to = at + 9;
    while (to < label->text().size() && label->text().at(to).isDigit()) ++to;
    const QString target = label->text().mid(at, to - at);
    if (target.mid(9).toInt() == manager->id) continue;
    staffLink = label;
    staffTarget = target;
  }
  ASSERT_NE(staffLink, nullptr) << "the personnel page names no staff member";
  emit staffLink->linkActivated(staffTarget);
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), ScreenId::kStaffInfo);
  CPersonal* staff = GetPersonalByIndex(g_SelectedStaff);
  ASSERT_NE(staff, nullptr);
  ASSERT_NE(SubButton("_staffEdit"), nullptr);
  visits->VisitThen(
      kStation, QStringLiteral("Personnel > ") + staffTarget + QStringLiteral(" > Edit"),
      [this] { SubButton("_staffEdit")->click(); },
      [&] {
        auto* screen = Current<PersonalEditScreen>();
        ASSERT_NE(screen, nullptr);
        auto* lastName = screen->findChild<QLineEdit*>(QStringLiteral("_LastName"));
        auto* reputation = screen->findChild<QSpinBox*>(QStringLiteral("_Reputation"));
        ASSERT_TRUE(lastName && reputation);
        EXPECT_EQ(lastName->text(), staff->GetLastName());
        EXPECT_EQ(reputation->value(), staff->reputation);
        lastName->setText(QStringLiteral("Tikhonov"));
        reputation->setValue(staff->reputation == 60 ? 61 : 60);
        const int typed = reputation->value();
        screen->findChild<QPushButton*>(QStringLiteral("action_button"))->click();
        EXPECT_EQ(staff->GetLastName(), QStringLiteral("Tikhonov"));
        EXPECT_EQ(staff->reputation, typed);
        EXPECT_EQ(staff->team, club->id);  // his team unchanged
      });

  // The league's engine figures: no menu offers them (the league menu's entry stays hidden), so
  // the top bar's own opener of that entry. Assists per goal saved are the league rules'.
  CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
  ASSERT_NE(rules, nullptr);
  visits->VisitThen(
      kStation, QStringLiteral("top bar > league settings"), [this] { shell.bar->openLeagueSettingsScreenSlot(false); },
      [&] {
        auto* screen = Current<LeagueSettingsScreen>();
        ASSERT_NE(screen, nullptr);
        auto* assists = screen->enginePanel->findChild<QDoubleSpinBox*>(QStringLiteral("value_two"));
        ASSERT_NE(assists, nullptr);
        EXPECT_DOUBLE_EQ(assists->value(), std::round(rules->assistsPerGoal * 100.0) / 100.0);
        const double wanted = std::round(rules->assistsPerGoal * 100.0) / 100.0 + 0.05;
        assists->setValue(wanted);
        screen->saveButton->click();
        EXPECT_NEAR(rules->assistsPerGoal, wanted, 1e-9);
      });

  // The season page: also without a shown entry; its EDIT LEAGUE tab opens the league editor.
  visits->VisitThen(
      kStation, QStringLiteral("top bar > next season"), [this] { shell.bar->openNextSeasonScreenSlot(false); },
      [this] {
        ASSERT_EQ(shell.CurrentId(), ScreenId::kNextSeason);
        EXPECT_TRUE(ShownTexts(shell.manager->currentScreen).contains(QLatin1String("SEASON INFO")));
        QPushButton* edit = nullptr;
        for (QPushButton* button : shell.manager->currentScreen->findChildren<QPushButton*>())
          if (button->text() == QLatin1String("EDIT LEAGUE")) edit = button;
        ASSERT_NE(edit, nullptr);
        edit->click();
        RunDeferredDeletes();
        EXPECT_EQ(shell.CurrentId(), LeagueEditScreen::kScreenId);
      });
  manager->commissioner = false;

  // --- The club's pages ---

  // The training page: no menu or tab of this program opens it, so the top bar's signal the
  // screen manager answers. An offensive weight set is the head coach's schedule's.
  CPersonal* headCoach = GetTrainingHeadCoach(*club);
  visits->VisitThen(
      kStation, QStringLiteral("top bar > training"), [this] { emit shell.bar->openTrainingScreen(false); },
      [&] {
        auto* screen = Current<TrainingScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_GT(screen->table->topLevelItemCount(), 0);
        ASSERT_NE(headCoach, nullptr);
        ASSERT_FALSE(headCoach->trainingSchedules.isEmpty());
        EXPECT_EQ(screen->scheduleTable->topLevelItemCount(), headCoach->trainingSchedules.size());
        QSlider* offense = screen->sliders[CTrainingSchedule::kOffense];
        ASSERT_TRUE(offense->isEnabled());
        const int before =
            headCoach->trainingSchedules.at(screen->currentSchedule).intensities[CTrainingSchedule::kOffense];
        const int wanted = before == offense->minimum() ? before + 1 : before - 1;
        offense->setValue(wanted);
        EXPECT_EQ(headCoach->trainingSchedules.at(screen->currentSchedule).intensities[CTrainingSchedule::kOffense],
                  wanted);
      });

  // A contract offer from a free agent's profile, reached from the league's free agents: the
  // offer submitted is the player's, answered at once in the regular season.
  QPushButton* frontOffice = PopupButton(QStringLiteral("Front Office"));
  ASSERT_NE(frontOffice, nullptr);
  frontOffice->click();
  RunDeferredDeletes();
  auto* freeAgents = Current<LeagueRosterScreen>();
  ASSERT_NE(freeAgents, nullptr);
  // The weakest free agent the club may sign: his demand fits its budget.
  CPlayer* agent = nullptr;
  for (int row = 0; row < freeAgents->table->topLevelItemCount(); ++row) {
    CPlayer* p = GetPlayerByIndex(freeAgents->table->IndexOfItem(freeAgents->table->topLevelItem(row)));
    if (p && p->franchiseTeamId == kNoIndex && club->IsPlayerAvailableToSign(p, true) &&
        (!agent || p->overallRating < agent->overallRating))
      agent = p;
  }
  ASSERT_NE(agent, nullptr) << "no free agent the club may sign among " << freeAgents->table->topLevelItemCount();
  ClickCell(freeAgents->table, RowOf(freeAgents->table, agent), 2, Qt::LeftButton);
  ASSERT_EQ(shell.CurrentId(), ScreenId::kPlayerInfo);
  ASSERT_EQ(g_SelectedPlayer, agent->id);
  QAction* offer = ActionEntry(QStringLiteral("Offer Contract"));
  ASSERT_NE(offer, nullptr) << qPrintable(agent->GetFullName());
  visits->VisitThen(
      kStation, QStringLiteral("Front Office > free agent > ACTION > Offer Contract"), [offer] { offer->trigger(); },
      [&] {
        auto* screen = Current<ContractOfferScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(ShownTexts(screen).contains(agent->GetLastName())) << qPrintable(agent->GetFullName());
        ASSERT_NE(screen->Offer(), nullptr);
        EXPECT_EQ(screen->Offer()->teamId, club->id);
        // His demand met as far as the club's room allows and his answer asked for: the offer with
        // those terms is his. Submitted when his answer allows it; else it stays open with it.
        qint32 demand = -1;
        const qint32 room = std::min(GetContractOfferRoom(*agent, *club), league->GetMaximumSalary());
        for (const char* step : {"Meet Demand", "Ask For Response"}) {
          QAction* entry = ActionEntry(QLatin1String(step));
          ASSERT_TRUE(entry && entry->isEnabled()) << step;
          if (demand < 0) demand = screen->Offer()->salaryDemand;
          entry->trigger();
          RunDeferredDeletes();
        }
        const CContract* asked = screen->Offer();
        ASSERT_NE(asked, nullptr);
        const int at = int(asked - agent->contracts.constData());
        EXPECT_TRUE(at >= 0 && at < agent->contracts.size()) << "the offer is not in his contract list";
        EXPECT_EQ(asked->status, CContract::kOpenOffer);
        // The first year's box stops at the room, and no lower than the league's minimum salary.
        EXPECT_EQ(asked->GetSalary(asked->currentYear, CContract::kMajor),
                  std::max(rules->minimumSalary, std::min(demand, room)));
        QAction* submit = ActionEntry(QStringLiteral("Submit Offer"));
        ASSERT_NE(submit, nullptr);
        if (submit->isEnabled()) {
          submit->trigger();
          RunDeferredDeletes();
          bool held = false;
          for (const CContract& c : agent->contracts)
            held |= c.teamId == club->id && (c.submitted || c.status == CContract::kCurrent);
          EXPECT_TRUE(held) << "the offer to " << qPrintable(agent->GetFullName()) << " is not his";
        }
      });

  // The cut-down page from the TEAM + LEAGUE menu's button on the day rosters are cut: that day
  // is the eve of the season, behind this world, so the league's event of today. A player released
  // from the row's menu leaves the club.
  const QString cutDay = QStringLiteral("Release Players");
  AddLeagueEvent(WorldDate(), kEventReleasePlayers, league->id, &cutDay);
  QPushButton* release = PopupButton(cutDay);
  ASSERT_NE(release, nullptr) << "the TEAM + LEAGUE menu shows no Release Players button";
  visits->VisitThen(
      kStation, QStringLiteral("TEAM + LEAGUE > Release Players"), [release] { release->click(); },
      [&] {
        auto* screen = Current<RemovePlayersScreen>();
        ASSERT_NE(screen, nullptr);
        PlayerTable* table = screen->table;
        EXPECT_GT(table->topLevelItemCount(), 0);
        CPlayer* cut = GetPlayerByIndex(table->IndexOfItem(table->topLevelItem(table->topLevelItemCount() - 1)));
        ASSERT_NE(cut, nullptr);
        EXPECT_EQ(cut->franchiseTeamId, club->id);
        ClickCell(table, table->topLevelItem(table->topLevelItemCount() - 1), 2, Qt::RightButton);
        QAction* entry = EntryOf(screen->contextMenu, QStringLiteral("Release Player"));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        EXPECT_TRUE(cut->franchiseTeamId != club->id || cut->onWaivers) << qPrintable(cut->GetFullName());
      });

  // Every page showed rows or the records it edits: none a placeholder or empty.
  for (const CareerVisit& visit : visits->Visits()) {
    if (visit.className == QLatin1String("NextSeasonScreen") ||
        visit.className == QLatin1String("LeagueSettingsScreen"))
      continue;
    EXPECT_GT(visit.rows + visit.worldTexts, 0) << qPrintable(visit.className) << " shows nothing of the world";
  }
  EXPECT_TRUE(visits->Faults().isEmpty()) << qPrintable(visits->Faults().join(QLatin1Char('\n')));
}

// The protection list of the expansion draft: the league editor opens in the off-season only, so
// the season world on the first of July, where the commissioner expands the league from its
// editor; that brings the protection lists today, and the TEAM + LEAGUE menu's button of today's
// event opens the list. A player protected from the row's menu is on it.
TEST_F(CareerEdit, ProtectionListAfterTheCommissionerExpandedTheLeague) {
  const ShippedSeasonWorld built = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(built.error.isEmpty()) << qPrintable(built.error);
  ASSERT_TRUE(PlayToFirstOfJuly(world));
  Start(built);
  if (HasFatalFailure()) return;
  CLeague* league = season.league;
  manager->commissioner = true;
  TeamLeagueMenu* menu = TeamLeaguePopup();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->leagueEditButton && menu->leagueEditButton->isEnabled());
  menu->leagueEditButton->click();
  RunDeferredDeletes();
  auto* editor = Current<LeagueEditScreen>();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor->expandButton, nullptr);
  editor->expandButton->click();
  auto* expand = shell.TopDialog<ExpandLeagueDialog>();
  ASSERT_NE(expand, nullptr);
  const int teams = league->GetTeamCount(-1, -1);
  expand->okButton->click();
  RunDeferredDeletes();
  ASSERT_EQ(league->GetTeamCount(-1, -1), teams + 2);
  manager->commissioner = false;
  g_SelectedTeam = club->id;
  menu = TeamLeaguePopup();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->protectionButton->isVisibleTo(menu)) << "the TEAM + LEAGUE menu shows no protection button";
  QPushButton* protection = menu->protectionButton;
  visits->VisitThen(
      kStation, QStringLiteral("TEAM + LEAGUE > ") + protection->text(), [protection] { protection->click(); },
      [&] {
        auto* screen = Current<ProtectPlayersScreen>();
        ASSERT_NE(screen, nullptr);
        ASSERT_GT(screen->exposedTable->topLevelItemCount(), 0);
        QTreeWidgetItem* row = screen->exposedTable->topLevelItem(0);
        CPlayer* kept = GetPlayerByIndex(screen->exposedTable->IndexOfItem(row));
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->franchiseTeamId, club->id);
        ClickCell(screen->exposedTable, row, 2, Qt::RightButton);
        QAction* entry = EntryOf(screen->contextMenu, QStringLiteral("Protect Player"));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        EXPECT_TRUE(club->IsPlayerProtected(kept)) << qPrintable(kept->GetFullName());
      });

  EXPECT_GT(visits->LastVisit()->rows, 0);
  EXPECT_TRUE(visits->Faults().isEmpty()) << qPrintable(visits->Faults().join(QLatin1Char('\n')));
}

}  // namespace
