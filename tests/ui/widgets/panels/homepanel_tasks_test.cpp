/*
 * Checks two contents of the home panel: the list of urgent tasks, which is one rich text of
 * sentences with links, and the news table. A test sets up drafts, league events, players, offers
 * or messages, then builds a fresh panel and searches its text or rows, often changing one record
 * and asking again to see a sentence disappear. The panel reads global lists and the current
 * manager, and filling the task list also writes g_SelectedDraft, so the order of its steps can be
 * seen from outside.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QTreeWidgetItem>
#include <memory>

#include "fixtures/fixture_world.h"
#include "ui/shell/selection.h"
#include "ui/widgets/panels/homescreenlabel.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/inbox.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// A fixed date keeps the day offsets and the draft year independent of the day the tests run.
const QDate kToday(2015, 3, 10);
}  // namespace

// A league "Ice <League>" in its off-season (so the lineup check stays quiet) with rules, the
// human manager's team and a rival; no drafts, events, players or offers until a test adds them.
class HomePanelTasksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.OpenGame();
    world.SetWorldDate(kToday);
    league = world.AddLeague(QStringLiteral("Ice <League>"));
    league->seasonPhase = kPhaseOffseason;
    rules = world.AddRules();
    league->rulesIndex = static_cast<quint16>(rules->id);
    team = world.AddTeam(league->id);
    rival = world.AddTeam(league->id);
    manager = world.AddHumanManager(team->id);
    g_CurrentManager = static_cast<quint16>(manager->id);
    // The panel writes this global while it fills. It is reset before and after each test, so that
    // -1 reliably means no draft was selected and nothing leaks into other tests.
    g_SelectedDraft = -1;
  }
  void TearDown() override { g_SelectedDraft = -1; }

  // Builds a panel of the content and returns it filled at 400 x 300.
  std::unique_ptr<HomescreenLabel> Panel(HomePanelContent content) {
    auto panel = std::make_unique<HomescreenLabel>(nullptr, content, 7);
    panel->resize(400, 300);
    panel->updateContent();
    return panel;
  }
  // Builds a new panel per call, so the result reflects the records as they are now. The text is
  // copied out before the panel is destroyed, and a missing label gives a marker string that shows
  // up in failure messages. Each call may also change g_SelectedDraft.
  QString Tasks() {
    auto panel = Panel(kHomePanelTasks);
    const QLabel* text = panel->findChild<QLabel*>(QStringLiteral("transparent"));
    return text ? text->text() : QStringLiteral("<no label>");
  }
  // Adds the draft to the world only; the league refers to it once its id is put into draftIndex
  // or secondDraftIndex. The first draft a test adds is g_DraftList[0], the next one
  // g_DraftList[1].
  CDraft* AddDraft(const QString& name, const QDate& date, quint16 rounds) {
    CDraft* draft = world.AddDraft();
    draft->name = name;
    draft->date = date;
    draft->rounds = rounds;
    return draft;
  }

  FixtureWorld world;
  CLeague* league = nullptr;
  CLeagueRules* rules = nullptr;
  CTeam* team = nullptr;
  CTeam* rival = nullptr;
  CPersonal* manager = nullptr;
};

TEST_F(HomePanelTasksTest, NothingToDoGivesTheRosterSentenceInATallLabel) {
  auto panel = Panel(kHomePanelTasks);
  const QLabel* text = panel->findChild<QLabel*>(QStringLiteral("transparent"));
  const QScrollArea* area = panel->findChild<QScrollArea*>(QStringLiteral("scheduleArea"));
  ASSERT_TRUE(text && area);
  EXPECT_TRUE(text->text().startsWith(QStringLiteral("There are currently no urgent tasks waiting.")));
  EXPECT_TRUE(text->text().contains(QStringLiteral("<a href=page#0;-1 ")));
  // The scroll area takes the panel height less 60, so 300 gives 240. The label is 20 narrower
  // than the area, 375, and at least 200 high even for a short text.
  EXPECT_EQ(area->geometry(), QRect(5, 30, 395, 240));
  EXPECT_EQ(area->widget(), text);
  EXPECT_GE(text->height(), area->height() - 40);
  EXPECT_EQ(text->width(), area->width() - 20);
}

// The draft three days ahead would give a manager with a team a draft sentence and select that
// draft. Exact equality and the untouched selection show that filling stops at the job sentence.
TEST_F(HomePanelTasksTest, ManagerWithoutTeamSeesOnlyTheJobSentence) {
  manager->team = kNoIndex;
  league->draftIndex = AddDraft(QStringLiteral("Entry"), kToday.addDays(3), 2)->id;
  EXPECT_EQ(Tasks(), QStringLiteral("You don't have a job, please visit the <a href=page#55 style=\"color: "
                                    "#0171A5;text-decoration:none;\">available jobs</a> screen."));
  EXPECT_EQ(g_SelectedDraft, -1);
}

// Both drafts lie 30 days or more ahead, outside the window of the protected list, so only the
// inspection sentences appear. Names are user text inside rich text and must arrive escaped.
TEST_F(HomePanelTasksTest, DraftsJoinedByOneBreakWithEscapedNames) {
  const CDraft* entry = AddDraft(QStringLiteral("<b>Entry</b>"), kToday.addDays(30), 2);
  const CDraft* second = AddDraft(QStringLiteral("Second & Last"), kToday.addDays(31), 2);
  league->draftIndex = entry->id;
  league->secondDraftIndex = second->id;
  const QString text = Tasks();
  EXPECT_TRUE(text.startsWith(QStringLiteral("The <a href=draft#0 ")));
  EXPECT_TRUE(
      text.contains(QStringLiteral("&lt;b&gt;Entry&lt;/b&gt; page</a> is available for inspection.<br>The "
                                   "<a href=draft#1 ")));
  EXPECT_TRUE(text.contains(QStringLiteral("Second &amp; Last page</a>")));
  EXPECT_FALSE(text.contains(QStringLiteral("<b>")));
  EXPECT_FALSE(text.contains(QStringLiteral("<br><br>")));
  // Each draft sentence selects its draft, so the second one, handled last, remains selected.
  EXPECT_EQ(g_SelectedDraft, second->id);
}

TEST_F(HomePanelTasksTest, ProtectedListSentenceForEachDraftWithinFiveDays) {
  // Ten protected places less five players leaves five. Seven and six rounds both need more than
  // that, so each draft gets its own sentence.
  rules->playerProtectedList = 10;
  for (int i = 0; i < 5; ++i) world.AddPlayer(team->id);  // room for five more
  const CDraft* entry = AddDraft(QStringLiteral("Entry Draft"), kToday.addDays(3), 7);
  const CDraft* second = AddDraft(QStringLiteral("Second Draft"), kToday.addDays(5), 6);
  league->draftIndex = entry->id;
  league->secondDraftIndex = second->id;
  QString text = Tasks();
  EXPECT_TRUE(text.contains(QStringLiteral("The Entry Draft is nearing. You have less than 7 open spots")));
  EXPECT_TRUE(text.contains(QStringLiteral("The Second Draft is nearing. You have less than 6 open spots")));
  EXPECT_TRUE(text.contains(QStringLiteral("<a href=page#0;-11 ")));

  // Outside the window (today, six days) or with room enough: none.
  g_DraftList[0]->date = kToday;
  // The window runs from 1 to 5 days ahead: 3 and 5 were inside, 0 and 6 are not.
  g_DraftList[1]->date = kToday.addDays(6);
  text = Tasks();
  EXPECT_FALSE(text.contains(QStringLiteral("is nearing")));
  g_DraftList[0]->date = kToday.addDays(1);
  // Five rounds against five open places is just enough, so being one day ahead gives no sentence.
  // The second draft is still six days away and adds none either.
  g_DraftList[0]->rounds = 5;
  EXPECT_FALSE(Tasks().contains(QStringLiteral("is nearing")));

  // An index naming no draft record gives no sentence and no crash.
  league->draftIndex = 99;
  EXPECT_FALSE(Tasks().contains(QStringLiteral("is nearing")));
}

// The deadline is announced on the day itself and from 1 to 7 days before. Day 8 and a deadline
// already past are the first values outside on either side.
TEST_F(HomePanelTasksTest, TradingDeadlineTodayNearingAndGone) {
  const struct {
    int daysAhead;
    const char* expected;  // null: no sentence
  } cases[] = {{0, "The trading deadline is today."},
               {1, "The trading deadline is nearing."},
               {7, "The trading deadline is nearing."},
               {8, nullptr},
               {-1, nullptr}};
  for (const auto& c : cases) {
    // Drops the event of the previous case, since the "today" event would otherwise still match.
    // qDeleteAll frees the events but leaves their pointers in the list, so clear() has to follow.
    qDeleteAll(g_LeagueEventList);
    g_LeagueEventList.clear();
    AddLeagueEvent(kToday.addDays(c.daysAhead), kEventTradingDeadline, league->id);
    const QString text = Tasks();
    if (c.expected)
      EXPECT_TRUE(text.contains(QLatin1String(c.expected))) << c.daysAhead << text.toStdString();
    else
      EXPECT_FALSE(text.contains(QStringLiteral("trading deadline"))) << c.daysAhead;
  }
}

// An offer counts when teamTwo is the manager's team and its status is 1; status 2 is closed.
// Switching trading off in the rules silences both the offers and the deadline.
TEST_F(HomePanelTasksTest, TradeOffersNeedTradingSwitchedOn) {
  AddLeagueEvent(kToday, kEventTradingDeadline, league->id);
  auto* offer = new CTradeOffer();
  offer->teamOne = rival->id;
  offer->teamTwo = team->id;
  offer->status = 1;
  g_TradeOfferList.append(offer);
  auto* closed = new CTradeOffer();  // closed: not waiting
  closed->teamOne = rival->id;
  closed->teamTwo = team->id;
  closed->status = 2;
  g_TradeOfferList.append(closed);

  QString text = Tasks();
  EXPECT_EQ(text.count(QStringLiteral("You have trade offers waiting")), 1);
  EXPECT_TRUE(text.contains(QStringLiteral("<a href=page#12 ")));
  EXPECT_TRUE(text.contains(QStringLiteral("The trading deadline is today.")));

  rules->trading = false;
  text = Tasks();
  EXPECT_FALSE(text.contains(QStringLiteral("trade offers")));
  EXPECT_FALSE(text.contains(QStringLiteral("trading deadline")));

  // With trading on again, closing the remaining offer is enough to remove the sentence, so the
  // status is tested apart from the rule.
  rules->trading = true;
  offer->status = 2;
  EXPECT_FALSE(Tasks().contains(QStringLiteral("trade offers")));
}

// Two opposite mistakes are reported: a fit player on the injury reserve, and a hurt player on the
// active roster. The reserve sentence comes first.
TEST_F(HomePanelTasksTest, InjuryReserveSentenceBeforeActiveRosterSentence) {
  CPlayer* healed = world.AddPlayer(team->id);
  healed->rosterStatus = kRosterInjuryReserve;
  CPlayer* injured = world.AddPlayer(team->id);
  // Index 0 names an actual injury, so it does not mean that the player is fit.
  injured->injury = 0;
  injured->injuryDaysLeft = 12;
  CPlayer* elsewhere = world.AddPlayer(rival->id);  // another team's: not counted
  elsewhere->rosterStatus = kRosterInjuryReserve;

  QString text = Tasks();
  const int reserve = text.indexOf(QStringLiteral("Please check your <a href=page#0;-3 "));
  const int active =
      text.indexOf(QStringLiteral("Your active roster contains injured players!<br>Please check your "
                                  "<a href=page#0;-1 "));
  // indexOf gives -1 for a missing sentence, so this check has to accompany the order check; a
  // missing reserve sentence would otherwise pass as coming first.
  EXPECT_GE(reserve, 0);
  EXPECT_GT(active, reserve);

  // Still hurt on the reserve, or a retired player: nothing to do.
  healed->injury = 0;
  // Being hurt makes his place on the reserve correct, while retirement takes the other player out
  // of the count even though his injury remains.
  healed->injuryDaysLeft = 3;
  injured->retired = true;
  text = Tasks();
  EXPECT_FALSE(text.contains(QStringLiteral("injury reserve list")));
  EXPECT_FALSE(text.contains(QStringLiteral("injured players")));
}

// The sentence depends on the event being one day old and on the manager's team being among the
// participants. Replacing the team with the rival removes it while the event stays.
TEST_F(HomePanelTasksTest, PlayoffsThatBeganYesterdayForAParticipant) {
  CTournament* playoffs = world.AddTournament();
  playoffs->kind = kTournamentPlayoffs;
  playoffs->leagueId = league->id;
  playoffs->name = QStringLiteral("Cup <Finals>");
  playoffs->participants.append(team);
  AddLeagueEvent(kToday.addDays(-1), kEventPlayoffs, league->id);

  EXPECT_TRUE(
      Tasks().contains(QStringLiteral("Today the Cup &lt;Finals&gt; start. Please review your <a "
                                      "href=page#0;-1 ")));
  playoffs->participants.clear();
  playoffs->participants.append(rival);
  EXPECT_FALSE(Tasks().contains(QStringLiteral("Today the")));
}

// Follows one league through a draft day, an expansion day without an expansion draft, and one
// with it, watching both the sentences and the selected draft.
TEST_F(HomePanelTasksTest, DraftDaysSetTheSelectedDraftAndEscapeTheLeague) {
  const CDraft* entry = AddDraft(QStringLiteral("Entry"), kToday.addDays(40), 2);
  league->draftIndex = entry->id;
  AddLeagueEvent(kToday, kEventDraft, league->id);
  QString text = Tasks();
  EXPECT_TRUE(
      text.contains(QStringLiteral("It's draft day in the Ice &lt;League&gt;. Please visit the <a "
                                   "href=page#28 ")));
  EXPECT_EQ(g_SelectedDraft, entry->id);

  // An expansion day without a current draft: neither sentence, the selection left to the others.
  AddLeagueEvent(kToday, kEventProtectionLists, league->id);
  AddLeagueEvent(kToday, kEventExpansionDraft, league->id);
  text = Tasks();
  EXPECT_FALSE(text.contains(QStringLiteral("Expansion Draft")));
  // The value is still the entry draft's, as the draft-day event remains in the list and selects
  // it on each fill.
  EXPECT_EQ(g_SelectedDraft, entry->id);

  // With this year's expansion draft of the league: both sentences, and it is selected before the
  // draft-day step selects the entry draft again.
  CDraft* expansion = AddDraft(QStringLiteral("Expansion"), kToday, 3);
  expansion->isExpansionDraft = true;
  expansion->expansionLeagueId = league->id;
  // The expansion draft is recognised by its flag, its league and the year of the world date, here
  // 2015; all three are set before the next fill.
  expansion->draftYear = static_cast<quint16>(kToday.year());
  text = Tasks();
  EXPECT_TRUE(text.contains(QStringLiteral("please submit your <a href=page#37 ")));
  EXPECT_TRUE(text.contains(QStringLiteral("It's Expansion Draft in the Ice &lt;League&gt;.")));
  EXPECT_EQ(g_SelectedDraft, entry->id);

  // A new team submits no protection list; a concluded draft is over.
  team->expansionTeam = true;
  expansion->isConcluded = true;
  text = Tasks();
  EXPECT_FALSE(text.contains(QStringLiteral("Expansion Draft")));
}

// Rows run from newest to oldest and leave out the kDud report, so four posts give three rows. The
// highlighted row is red, other unread rows are black and read ones grey. At first the highlight
// is on the newest row, which is why an unread message there is red.
TEST_F(HomePanelTasksTest, NewsListsInboxWithoutNetworkReportsAndColoursRows) {
  const struct {
    const char* subject;
    qint32 category;
    bool read;
  } posts[] = {{"Oldest, read", NewsCategory::kGeneral, true},
               {"Network report", NewsCategory::kDud, false},
               {"Unread &lt;deal&gt;", NewsCategory::kTransactions, false},
               {"Newest", NewsCategory::kContracts, false}};
  for (const auto& post : posts) {
    auto* message = new CMessage();
    message->SetSubject(QString::fromLatin1(post.subject));
    message->category = post.category;
    g_Database->AddNewsMessage(message);
    // The inbox entry ties message and manager together by id, so it is made after the message has
    // been handed to the database.
    auto* entry = new CInboxEntry(message->messageId, manager->id, false);
    entry->read = post.read;
    g_Database->AddInboxEntry(entry);
  }

  auto panel = Panel(kHomePanelNews);
  Table* table = panel->table();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->topLevelItemCount(), 3);
  EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("NEWS"));
  const QColor red(147, 15, 15), grey(150, 150, 150), black(0, 0, 0);
  const struct {
    const char* subject;
    QColor colour;
  } rows[] = {{"Newest", red}, {"Unread <deal>", black}, {"Oldest, read", grey}};
  for (int i = 0; i < 3; ++i) {
    QTreeWidgetItem* item = table->topLevelItem(i);
    EXPECT_EQ(item->text(0), QString::fromLatin1(rows[i].subject)) << i;
    EXPECT_EQ(item->foreground(0).color(), rows[i].colour) << i;
    // Each row carries a pointer-sized value under the user role of column 23, which must not be
    // zero.
    EXPECT_NE(item->data(23, Qt::UserRole).value<quintptr>(), quintptr(0)) << i;
  }

  // A click moves the highlight; the next fill colours the chosen row.
  int opened = -2;
  QObject::connect(panel.get(), &HomescreenLabel::openManagerNewsScreen, [&](bool, int id) { opened = id; });
  // Calls the slot directly instead of simulating a mouse click. Row 1 is the third post, since
  // the order is reversed and the report is skipped, so the signal carries id 3.
  panel->changeNewsItem(table->topLevelItem(1), 0);
  EXPECT_EQ(opened, 3);
  panel->updateContent();
  // The table is fetched again after the refill instead of relying on the old pointer, and the
  // items are read from it anew.
  table = panel->table();
  EXPECT_EQ(table->topLevelItem(0)->foreground(0).color(), black);
  EXPECT_EQ(table->topLevelItem(1)->foreground(0).color(), red);
}

TEST_F(HomePanelTasksTest, NewsRowsShowTheSubjectAsItReads) {
  // The news code escapes names into the rich subject; the plain cell shows it as typed.
  manager->firstName = AddFirstName(QStringLiteral("Tom & Jerry"));
  manager->lastName = AddLastName(QStringLiteral("<b>"));
  ASSERT_EQ(manager->GetFullName(), QStringLiteral("Tom & Jerry <b>"));
  auto* message = new CMessage();
  // The stored subject starts with "Tom &amp; Jerry &lt;b&gt;". The cell must undo that escaping
  // exactly once and must not treat the resulting <b> as markup; the quotes are added after
  // escaping and stay as they are.
  message->SetSubject(manager->GetFullName().toHtmlEscaped() + QStringLiteral(" joins the \"Ice\""));
  g_Database->AddNewsMessage(message);
  g_Database->AddInboxEntry(new CInboxEntry(message->messageId, manager->id, false));

  auto panel = Panel(kHomePanelNews);
  ASSERT_EQ(panel->table()->topLevelItemCount(), 1);
  EXPECT_EQ(panel->table()->topLevelItem(0)->text(0), QStringLiteral("Tom & Jerry <b> joins the \"Ice\""));
}

TEST_F(HomePanelTasksTest, ContractOfferAndFilingSentencesAtMostOnce) {
  // The number of salaries set is the number of years the contract runs, so years = 1 makes a
  // contract in its last year. The contract is appended behind any the player already has.
  const auto addContract = [](CPlayer* player, quint16 status, int years) {
    CContract contract;
    contract.status = status;
    for (int y = 0; y < years; ++y) contract.SetSalary(y, CContract::kMajor, 500000);
    player->contracts.append(contract);
  };
  // Two players of the organisation (one playing for the rival) have answered an offer; a third
  // still has his offer waiting for an answer.
  CPlayer* first = world.AddPlayer(team->id);
  // Plays for the rival but belongs to the manager's organisation, so his contract is still the
  // manager's business.
  CPlayer* second = world.AddPlayer(rival->id, team->id);
  CPlayer* waiting = world.AddPlayer(team->id);
  addContract(first, CContract::kOpenOffer, 2);
  addContract(second, CContract::kOpenOffer, 2);
  addContract(waiting, CContract::kOpenOffer, 2);
  // Marks the offer as not yet answered. Once the other two contracts are cleared this one
  // remains, and it must not bring up the sentence on its own.
  waiting->contracts.last().answerPending = true;
  QString text = Tasks();
  EXPECT_EQ(text.count(QStringLiteral("Players who have reacted to your contract offer")), 1);
  first->contracts.clear();
  second->contracts.clear();
  EXPECT_FALSE(Tasks().contains(QStringLiteral("reacted to your contract offer")));

  // Filing date within 14 days: players in the last year of their contract without a next one.
  AddLeagueEvent(kToday.addDays(14), kEventFreeAgentsFile, league->id);
  addContract(first, CContract::kCurrent, 1);
  addContract(second, CContract::kCurrent, 1);
  text = Tasks();
  // Both players qualify, yet the sentence appears once, because it speaks of the situation and
  // not of a single player.
  EXPECT_EQ(text.count(QStringLiteral("The free agency filing date is approaching.")), 1);
  EXPECT_TRUE(text.contains(QStringLiteral("<a href=page#43 ")));
  addContract(first, CContract::kNext, 3);
  // Each player now drops out for a different reason: the first has a next contract, the second a
  // salary in year index 1 and thus two years left. The waiting player has no current contract,
  // only an offer.
  second->contracts.first().SetSalary(1, CContract::kMajor, 500000);  // two years left
  EXPECT_FALSE(Tasks().contains(QStringLiteral("free agency filing")));
}
