// The history pages a manager reaches in his second season from the club's and the league's
// history screens (a season's link in the career table, the season bar's pages, a leaderboard's
// season and career links) and the news pages, each opened as the player opens it, showing the
// world and doing what it is for once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <cstdio>
#include <functional>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/history/leaguehistoryseasondraftscreen.h"
#include "ui/screens/history/leaguehistoryseasonscreen.h"
#include "ui/screens/history/leaguehistoryseasonstandingsscreen.h"
#include "ui/screens/history/teamhistoryseasondraftscreen.h"
#include "ui/screens/history/teamhistoryseasonscreen.h"
#include "ui/screens/league/leaguedudscreen.h"
#include "ui/screens/manager/leaguenewsscreen.h"
#include "ui/screens/team/teamnewsscreen.h"
#include "ui/shell/career_manager.h"
#include "ui/shell/career_visits.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/records/database/database.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr const char* kStation = "history";

// The first shown link of `screen` whose target starts with `kind`, and that target.
QLabel* FirstLink(QWidget* screen, const QString& kind, QString* target) {
  if (!screen) return nullptr;
  for (QLabel* label : screen->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(screen)) continue;
    const QString text = label->text();
    const int at = text.indexOf(QLatin1String("href=\"") + kind);
    if (at < 0) continue;
    const int from = at + 6;
    const int to = text.indexOf(QLatin1Char('"'), from);
    if (to < 0) continue;
    *target = text.mid(from, to - from);
    return label;
  }
  return nullptr;
}

// The items of the top-level rows of `table` in their shown order, the data of `column`.
QList<QVariant> Column(const QTreeWidget& table, int column) {
  QList<QVariant> values;
  for (int i = 0; i < table.topLevelItemCount(); ++i) values << table.topLevelItem(i)->data(column, Qt::DisplayRole);
  return values;
}

// A combo box's item `index` chosen as the player chooses it.
void Choose(QComboBox* box, int index) {
  ASSERT_NE(box, nullptr);
  ASSERT_LT(index, box->count());
  box->setCurrentIndex(index);
  emit box->activated(index);
  QCoreApplication::processEvents();
}

// The index of the first item of `box` other than the current one; -1 without one.
int OtherItem(const QComboBox* box) {
  for (int i = 0; box && i < box->count(); ++i)
    if (i != box->currentIndex()) return i;
  return -1;
}

// A season's draft page (the club's or the league's) switched to the goalies' view: the same
// picks, the goalies' columns.
template <class DraftScreen>
void ExpectGoaliesView(QWidget* shown) {
  auto* screen = qobject_cast<DraftScreen*>(shown);
  ASSERT_NE(screen, nullptr);
  QTreeWidget* table = screen->page.main.table;
  const int rows = table->topLevelItemCount();
  const QString skaters = table->headerItem()->text(SeasonDraftPage::kFirstStat);
  Choose(screen->page.viewBox, 1);
  EXPECT_EQ(screen->view, 1);
  EXPECT_EQ(table->topLevelItemCount(), rows) << "the same picks";
  EXPECT_NE(table->headerItem()->text(SeasonDraftPage::kFirstStat), skaters) << "the goalies' columns";
}

class CareerHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    season = BuildShippedSeasonWeekWorld(world);
    const CareerManager career = PutManagerOnFirstClub(season, skin, settings);
    ASSERT_TRUE(career.error.isEmpty()) << qPrintable(career.error);
    club = career.club;
    manager = career.manager;
    g_CurrentManager = quint16(manager->id);
    harness = std::make_unique<ShellHarness>();
    harness->manager->show();
    harness->EnterGame();
    g_CurrentLeague = quint16(season.league->id);
    g_SelectedTeam = club->id;
    visits = std::make_unique<CareerVisits>(*harness, *manager);
  }

  // The home screen, then the TEAM + LEAGUE pop-up's button named `name` (and reading `text`,
  // when given) clicked: the team's history square ("history_button") or the league's column.
  bool FromTeamLeagueMenu(const char* name, const QString& text = QString()) {
    if (harness->bar->openPopup) harness->bar->openPopup->close();
    harness->manager->openHomeScreen(false);
    RunDeferredDeletes();
    harness->bar->leagueButton->click();
    if (!harness->bar->openPopup) return false;
    for (QAbstractButton* button : harness->bar->openPopup->findChildren<QAbstractButton*>()) {
      if (button->objectName() != QLatin1String(name) || (!text.isEmpty() && button->text() != text)) continue;
      if (!button->isEnabled()) return false;
      button->click();
      RunDeferredDeletes();
      return true;
    }
    return false;
  }

  // The sub-button bar's button `name` of the screen shown.
  QPushButton* SubButton(const char* name) const {
    return harness->bar->subButtonBar ? harness->bar->subButtonBar->FindButton(QLatin1String(name)) : nullptr;
  }

  // From the screen shown, the click on its first link of `kind` as `via`.
  void VisitLinkOf(const QString& via, const QString& kind, std::function<void(QWidget*)> act) {
    QString target;
    QLabel* link = FirstLink(harness->manager->currentScreen, kind, &target);
    if (!link) {
      ADD_FAILURE() << qPrintable(via) << ": no " << qPrintable(kind) << " link";
      return;
    }
    visits->VisitThen(
        kStation, via + QStringLiteral(" > ") + target, [link, target] { emit link->linkActivated(target); },
        std::move(act));
  }

  // From the screen shown, the click on its sub-button bar's button `name` as `via`.
  void VisitSub(const QString& via, const char* name, std::function<void(QWidget*)> act) {
    QPushButton* button = SubButton(name);
    if (!button || !button->isEnabled()) {
      ADD_FAILURE() << qPrintable(via) << ": no enabled sub-button " << name;
      return;
    }
    visits->VisitThen(
        kStation, via + QStringLiteral(" > ") + button->text(), [button] { button->click(); }, std::move(act));
  }

  // The last visit: opened as `className`, with table rows (with `rows` false, with texts from
  // the world).
  void ExpectShown(const char* className, bool rows = true) {
    ASSERT_FALSE(visits->Visits().empty());
    const CareerVisit& visit = visits->Visits().back();
    EXPECT_EQ(visit.className, QLatin1String(className)) << qPrintable(visit.via);
    if (rows)
      EXPECT_GT(visit.rows, 0) << className << " shows no rows";
    else
      EXPECT_GT(visit.worldTexts, 0) << className << " shows nothing of the world";
  }

  // A leader list reached from the leaderboards' first `kind` link ("Career" or "Season"), sorted
  // by its value column as the player sorts it: the values then rise row by row.
  void VisitLeaderList(const QString& via, const QString& kind, const char* className) {
    VisitLinkOf(via, kind, [className](QWidget* shown) {
      ASSERT_NE(shown, nullptr);
      auto* table = shown->findChild<QTreeWidget*>();
      ASSERT_NE(table, nullptr) << className;
      ASSERT_GT(table->topLevelItemCount(), 1) << className;
      constexpr int kValueColumn = 8;
      table->sortByColumn(kValueColumn, Qt::AscendingOrder);
      const QList<QVariant> values = Column(*table, kValueColumn);
      for (int i = 1; i < values.size(); ++i)
        EXPECT_LE(values.at(i - 1).toDouble(), values.at(i).toDouble())
            << className << " row " << i << " after the sort by value";
      table->sortByColumn(0, Qt::AscendingOrder);
      EXPECT_EQ(table->topLevelItem(0)->data(0, Qt::DisplayRole).toInt(), 1) << className << " rank order";
    });
    ExpectShown(className);
  }

  FixtureWorld world;
  ScopedSettings settings;
  BuiltSkin skin;
  ShippedSeasonWorld season;
  CTeam* club = nullptr;
  CPersonal* manager = nullptr;
  std::unique_ptr<ShellHarness> harness;  // built on the world
  std::unique_ptr<CareerVisits> visits;
};

}  // namespace

TEST_F(CareerHistory, SeasonLeaderAndNewsPagesFromTheirLinks) {
  // The club's season: the season link of its career table. Another season picked in the season
  // box shows that season's record and players.
  const QString teamHistory = QStringLiteral("TEAM + LEAGUE > History (team)");
  ASSERT_TRUE(FromTeamLeagueMenu("history_button"));
  ASSERT_EQ(harness->CurrentId(), ScreenId::kTeamHistoryCareer);
  VisitLinkOf(teamHistory, QStringLiteral("Season"), [](QWidget* shown) {
    auto* screen = qobject_cast<TeamHistorySeasonScreen*>(shown);
    ASSERT_NE(screen, nullptr);
    const QString record = screen->recordValue->text();
    const int other = OtherItem(screen->seasonBox);
    ASSERT_GE(other, 0) << "one season in the season box";
    const int picked = screen->seasonBox->itemData(other).toInt();
    Choose(screen->seasonBox, other);
    EXPECT_EQ(screen->season, picked);
    EXPECT_EQ(screen->table->season, picked);
    EXPECT_GT(screen->table->topLevelItemCount(), 0) << "no players in season " << picked;
    EXPECT_NE(screen->recordValue->text(), record) << "the record of another season";
  });
  ExpectShown("TeamHistorySeasonScreen");

  // Its draft: the season bar's "Draft". The goalies' view shows the goalies' columns.
  ASSERT_TRUE(FromTeamLeagueMenu("history_button"));
  {
    QString target;
    QLabel* link = FirstLink(harness->manager->currentScreen, QStringLiteral("Season"), &target);
    ASSERT_NE(link, nullptr);
    emit link->linkActivated(target);
    RunDeferredDeletes();
    ASSERT_EQ(harness->CurrentId(), ScreenId::kTeamHistorySeason);
  }
  VisitSub(teamHistory + QStringLiteral(" > Season"), "_teamSeasonDraft",
           ExpectGoaliesView<TeamHistorySeasonDraftScreen>);
  ExpectShown("TeamHistorySeasonDraftScreen");

  // The club's leaderboards: a board's career and season links, each list sorted by its value.
  for (const auto& list : {std::make_pair("Career", "TeamHistoryLeaderboardsCareerScreen"),
                           std::make_pair("Season", "TeamHistoryLeaderboardsSeasonScreen")}) {
    ASSERT_TRUE(FromTeamLeagueMenu("history_button"));
    QPushButton* leaderboards = SubButton("_teamCareerLeaderboards");
    ASSERT_NE(leaderboards, nullptr);
    leaderboards->click();
    RunDeferredDeletes();
    ASSERT_EQ(harness->CurrentId(), ScreenId::kTeamHistoryLeaderboards);
    VisitLeaderList(teamHistory + QStringLiteral(" > Leaderboards"), QLatin1String(list.first), list.second);
  }

  // The league's season: the season link of its career table. Another season picked in the
  // combo shows that season.
  const QString leagueHistory = QStringLiteral("TEAM + LEAGUE > History (league)");
  const auto toLeagueSeason = [&] {
    if (!FromTeamLeagueMenu("upperAreaButton", QStringLiteral("History"))) return false;
    QString target;
    QLabel* link = FirstLink(harness->manager->currentScreen, QStringLiteral("Season"), &target);
    if (!link) return false;
    emit link->linkActivated(target);
    RunDeferredDeletes();
    return harness->CurrentId() == ScreenId::kLeagueHistorySeason;
  };
  ASSERT_TRUE(FromTeamLeagueMenu("upperAreaButton", QStringLiteral("History")));
  ASSERT_EQ(harness->CurrentId(), ScreenId::kLeagueHistoryCareer);
  VisitLinkOf(leagueHistory, QStringLiteral("Season"), [](QWidget* shown) {
    auto* screen = qobject_cast<LeagueHistorySeasonScreen*>(shown);
    ASSERT_NE(screen, nullptr);
    const QList<QVariant> goals = Column(*screen->main.table, LeagueHistorySeasonScreen::kGoals);
    const int other = OtherItem(screen->seasonCombo);
    ASSERT_GE(other, 0) << "one season in the season combo";
    const int picked = screen->seasonCombo->itemData(other).toInt();
    Choose(screen->seasonCombo, other);
    EXPECT_EQ(screen->season, picked);
    EXPECT_GT(screen->main.table->topLevelItemCount(), 0) << "no teams in season " << picked;
    EXPECT_NE(Column(*screen->main.table, LeagueHistorySeasonScreen::kGoals), goals) << "another season's goals";
  });
  ExpectShown("LeagueHistorySeasonScreen");

  // Its standings: the season bar's "Standings". The whole-league view lists every club once.
  ASSERT_TRUE(toLeagueSeason());
  VisitSub(leagueHistory + QStringLiteral(" > Season"), "_leagueSeasonStandings", [](QWidget* shown) {
    auto* screen = qobject_cast<LeagueHistorySeasonStandingsScreen*>(shown);
    ASSERT_NE(screen, nullptr);
    const int index = screen->viewCombo->findText(QStringLiteral("League"), Qt::MatchContains);
    ASSERT_GE(index, 0) << "no league view";
    Choose(screen->viewCombo, index);
    EXPECT_EQ(screen->viewKind, LeagueHistorySeasonStandingsScreen::kLeagueView);
    QTreeWidget* table = screen->main.table;
    // One title row, the league's, over a row per club.
    QSet<int> teams;
    int titles = 0;
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
      const int team =
          table->topLevelItem(i)->data(LeagueHistorySeasonStandingsScreen::kTeamId, Qt::DisplayRole).toInt();
      if (team < 0)
        ++titles;
      else
        teams.insert(team);
    }
    EXPECT_EQ(titles, 1) << "title rows in the league view";
    EXPECT_EQ(teams.size() + titles, table->topLevelItemCount()) << "a club twice";
    EXPECT_GT(teams.size(), 1);
  });
  ExpectShown("LeagueHistorySeasonStandingsScreen");

  // Its draft: the season bar's "Draft". The goalies' view shows the goalies' columns.
  ASSERT_TRUE(toLeagueSeason());
  VisitSub(leagueHistory + QStringLiteral(" > Season"), "_leagueSeasonDraft",
           ExpectGoaliesView<LeagueHistorySeasonDraftScreen>);
  ExpectShown("LeagueHistorySeasonDraftScreen");

  // The league's leaderboards: a board's career and season links.
  for (const auto& list : {std::make_pair("Career", "LeagueHistoryLeaderboardsCareerScreen"),
                           std::make_pair("Season", "LeagueHistoryLeaderboardsSeasonScreen")}) {
    ASSERT_TRUE(FromTeamLeagueMenu("upperAreaButton", QStringLiteral("History")));
    QPushButton* leaderboards = SubButton("_leagueCareerLeaderboards");
    ASSERT_NE(leaderboards, nullptr);
    leaderboards->click();
    RunDeferredDeletes();
    ASSERT_EQ(harness->CurrentId(), ScreenId::kLeagueHistoryLeaderboards);
    VisitLeaderList(leagueHistory + QStringLiteral(" > Leaderboards"), QLatin1String(list.first), list.second);
  }

  // The news pages: no page, menu or link opens them; the page history does, once a page was
  // shown. Each is shown once, left for the home screen, and reached again by the top bar's back
  // arrow; a click on another message of the list shows that message. The news network's page
  // lists the league's money-pool reports, none while the shipped league's pool stays empty: it
  // shows the league, and another league picked in its box shows that league's.
  const struct {
    ScreenId id;
    const char* className;
    void (*open)(BaseScreen&);
  } news[] = {
      {ScreenId::kLeagueNews, "LeagueNewsScreen", [](BaseScreen& m) { m.openLeagueNewsScreen(false); }},
      {ScreenId::kTeamNews, "TeamNewsScreen", [](BaseScreen& m) { m.openTeamNewsScreen(false); }},
      {ScreenId::kLeagueDud, "LeagueDudScreen", [](BaseScreen& m) { m.openLeagueDudScreen(false); }},
  };
  for (const auto& page : news) {
    harness->manager->openHomeScreen(false);
    RunDeferredDeletes();
    page.open(*harness->manager);
    RunDeferredDeletes();
    ASSERT_EQ(harness->CurrentId(), page.id) << page.className;
    harness->bar->homeButton->click();
    RunDeferredDeletes();
    ASSERT_EQ(harness->CurrentId(), ScreenId::kHome);
    QPushButton* back = harness->bar->historyBack;
    ASSERT_TRUE(back->isEnabled()) << page.className;
    visits->VisitThen(
        kStation, QStringLiteral("top bar > back"), [back] { back->click(); },
        [&page](QWidget* shown) {
          ASSERT_NE(shown, nullptr) << page.className;
          if (auto* dud = qobject_cast<LeagueDudScreen*>(shown)) {
            // Another league picked in its league box shows that league's reports.
            const int other = OtherItem(dud->leagueCombo);
            ASSERT_GE(other, 0) << "one league in the league box";
            const int picked = dud->leagueCombo->itemData(other).toInt();
            const quint16 league = g_CurrentLeague;
            Choose(dud->leagueCombo, other);
            EXPECT_EQ(dud->leagueIndex, picked);
            EXPECT_EQ(dud->league, GetLeagueByIndex(picked));
            EXPECT_EQ(dud->leagueCombo->currentIndex(), other);
            g_CurrentLeague = league;
            return;
          }
          auto* newsPage = dynamic_cast<NewsPage*>(shown);
          ASSERT_NE(newsPage, nullptr) << page.className;
          Table* table = newsPage->table;
          ASSERT_GT(table->topLevelItemCount(), 1) << page.className << " lists fewer than two messages";
          QTreeWidgetItem* second = table->topLevelItem(1);
          const int id = second->data(0, Qt::UserRole).toInt();
          const CMessage* message = g_Database ? g_Database->GetMessageById(id) : nullptr;
          ASSERT_NE(message, nullptr) << page.className << " row of no message";
          emit table->itemClicked(second, 0);
          QCoreApplication::processEvents();
          EXPECT_EQ(newsPage->message, id) << page.className;
          EXPECT_FALSE(newsPage->subjectLabel->text().isEmpty()) << page.className;
        });
    ExpectShown(page.className, page.id != ScreenId::kLeagueDud);
  }

  for (const QString& fault : visits->Faults()) std::printf("%s\n", qPrintable(fault));
  EXPECT_TRUE(visits->Faults().isEmpty()) << visits->Faults().size() << " faults";
}
