/*
 * Checks how a league is set up, gets its calendar, enters the offseason, is switched off and
 * takes its money values from a table of past seasons, with a few small queries at the end. A test
 * builds a FixtureWorld, usually with a small season league inside it, runs the method in question
 * and reads the changed fields back from the league, its teams, players or messages. Events and
 * folder paths are global, so a change to them reaches code that is never handed the world. Tests
 * that need their own data files swap the data folder through ScopedDataFolder and write the file
 * before the call that reads it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "fixtures/leagueseason_world.h"
#include "fixtures/newsitems_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/award.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/folders.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/penaltytype.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Points the data folder at a temporary one while it lives.
class ScopedDataFolder {
 public:
  // The old path is saved before the entry is overwritten. The database folder is made here
  // because opening a QFile for writing does not create missing parent folders, so Write would
  // fail without it.
  ScopedDataFolder() : m_saved(g_FolderList.value(VKR_APP_DATA)) {
    QDir(m_dir.path()).mkpath(QStringLiteral("database"));
    g_FolderList[VKR_APP_DATA] = m_dir.path();
  }
  // Runs before the members are destroyed, so the global entry is back on the old path before
  // QTemporaryDir deletes the folder.
  ~ScopedDataFolder() { g_FolderList[VKR_APP_DATA] = m_saved; }
  // Opening with WriteOnly truncates, so a second call with the same name replaces the content;
  // the tests that loop over file contents rely on this. The ASSERT returns from this helper
  // alone, and the calling test would carry on after a failure.
  void Write(const QString& name, const QByteArray& text) const {
    QFile file(QDir(m_dir.path()).filePath(QStringLiteral("database/") + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

 private:
  QTemporaryDir m_dir;
  QString m_saved;
};

// Null slots and events marked deleted are skipped, so the result counts live events of this kind
// and owner.
int CountEvents(int kind, int owner) {
  int n = 0;
  for (const CLeagueEvent* e : g_LeagueEventList)
    if (e && !e->isDeleted && e->kind == kind && e->ownerId == owner) ++n;
  return n;
}

// The "Salary Cap Expanded" messages of the open game.
QList<CMessage*> CapMessages() {
  QList<CMessage*> found;
  for (CMessage* m : PostedMessages())
    if (m->GetSubject() == QStringLiteral("Salary Cap Expanded")) found << m;
  return found;
}
}  // namespace

TEST(LeagueSetup, AMajorLeagueGetsItsLevelsAwardsAndPenaltyTypes) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QString());
  QString error;
  // The fifth argument picks the kind of league: 0 for this major league, 2 for the junior and 1
  // for the minor one in the next test. The first two arguments end up in nationIndex and
  // regionId.
  ASSERT_TRUE(league->SetupNewLeague(3, 7, QStringLiteral("National League"), QStringLiteral("NL"), 0, &error))
      << error.toStdString();
  EXPECT_EQ(league->cupName, QStringLiteral("NL Cup"));
  EXPECT_EQ(league->nationIndex, 3);
  EXPECT_EQ(league->regionId, 7);
  EXPECT_TRUE(league->isPlayable && league->isFullLeague && league->foreignersByRegion);
  EXPECT_EQ(league->GetAttractiveness(), 270);
  EXPECT_EQ(league->extraValue11, 17455);
  EXPECT_EQ(league->ratingLevels[17], 690);
  EXPECT_EQ(league->financeValues[7], 8700000);
  // Must hold before the fixed positions 2 and 11 are read below.
  ASSERT_EQ(league->awards.size(), kAwardKindCount);
  EXPECT_EQ(league->awards.at(2)->name, QStringLiteral("Goalie of the Year"));
  EXPECT_EQ(league->awards.at(11)->description, QStringLiteral("Least Goals Against"));
  for (const CAward* award : league->awards)
    EXPECT_EQ(award->secondFlag, award->kind != kAwardPlayoffMvp && award->kind != kAwardBestGeneralManager);
  // The expected count is read from the file itself, so adding a penalty type there needs no
  // change here. The test owns these objects and deletes them at the end.
  QList<CPenaltyType*> shipped;
  ASSERT_TRUE(ReadPenaltyTypesCsv(PenaltyTypesCsvPath(), shipped));
  EXPECT_EQ(league->penaltyTypes.size(), shipped.size());
  qDeleteAll(shipped);
}

TEST(LeagueSetup, AJuniorLeaguePlaysBelowTheFirstLeague) {
  FixtureWorld world;
  CLeague* first = world.AddLeague(QStringLiteral("First"));
  // Gives levels 100, 110 and so on up to 290, so a wrong slot or deduction shows in the results.
  // They must be filled before the junior league is set up, since its own levels are these minus a
  // deduction that stops at zero: slot 15 becomes 250 - 125 = 125 and slot 19 becomes 290 - 175 =
  // 115.
  for (int i = 0; i < 20; ++i) first->ratingLevels[i] = static_cast<quint16>(100 + 10 * i);
  CLeague* junior = world.AddLeague(QString());
  ASSERT_TRUE(junior->SetupNewLeague(0, -1, QStringLiteral("Junior"), QStringLiteral("JL"), 2));
  EXPECT_EQ(junior->juniorType, kMajorJuniorLeague);
  EXPECT_DOUBLE_EQ(junior->averageTicketPrice, 5.0);
  EXPECT_EQ(junior->ratingLevels[0], 0) << "100 - 125 stays at 0";
  EXPECT_EQ(junior->ratingLevels[15], 250 - 125);
  EXPECT_EQ(junior->ratingLevels[19], 290 - 175);
  EXPECT_EQ(junior->financeValues[1], 0);
  EXPECT_EQ(junior->rankingValues[4], 175);
  CLeague* minor = world.AddLeague(QString());
  ASSERT_TRUE(minor->SetupNewLeague(0, -1, QStringLiteral("Minor"), QStringLiteral("ML"), 1));
  EXPECT_EQ(minor->parentLeagueId, 0);
  EXPECT_EQ(minor->financeValues[2], 127500);
}

TEST(LeagueSetup, AMissingPenaltyFileIsReported) {
  FixtureWorld world;
  ScopedDataFolder data;
  CLeague* league = world.AddLeague(QString());
  QString error;
  // The temporary database folder is empty, so the penalty file cannot be found. A false result
  // does not mean an untouched league: the awards are there although the penalty types are not.
  EXPECT_FALSE(league->SetupNewLeague(0, -1, QStringLiteral("L"), QStringLiteral("L"), 0, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("penalties.csv"))) << error.toStdString();
  EXPECT_TRUE(league->penaltyTypes.isEmpty());
  EXPECT_EQ(league->awards.size(), kAwardKindCount) << "the rest of the set-up stands";
}

TEST(LeagueSetup, CalendarEventsOfANewLeague) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 4, 6);
  world.SetWorldDate(QDate(2014, 8, 1));
  // Placed beforehand so that CreateCalendarEvents meets a season start that already exists; the
  // count of 1 below shows that it adds no second one.
  AddLeagueEvent(QDate(2014, 10, 9), kEventRegularSeasonStart, w.league->id);
  CDraft* draft = world.AddDraft();
  draft->name = QStringLiteral("Entry Draft");
  draft->date = QDate(2015, 6, 26);
  w.league->draftIndex = draft->id;
  w.rules->hasTradingDeadline = true;
  // The stored year is out of date. With the world at August 2014 the deadline belongs to February
  // 2015, which has no 29th, so the day falls back to the 28th. The rule itself is rewritten, not
  // just the event made from it.
  w.rules->tradingDeadline = QDate(2012, 2, 29);

  w.league->CreateCalendarEvents();
  EXPECT_EQ(CountEvents(kEventRegularSeasonStart, w.league->id), 1) << "the existing start is kept";
  const CLeagueEvent* freeAgency = FindLastLeagueEvent(kEventFreeAgentsFile, w.league->id);
  ASSERT_NE(freeAgency, nullptr);
  EXPECT_EQ(freeAgency->date, QDate(2015, 6, 30));
  EXPECT_EQ(w.league->seasonDate, QDate(2015, 6, 30));
  const CLeagueEvent* draftDay = FindLastLeagueEvent(kEventDraft, w.league->id);
  ASSERT_NE(draftDay, nullptr);
  EXPECT_EQ(draftDay->date, draft->date);
  EXPECT_EQ(draftDay->text, draft->name);
  EXPECT_EQ(w.rules->tradingDeadline, QDate(2015, 2, 28)) << "29 February outside a leap year";
  const CLeagueEvent* deadline = FindLastLeagueEvent(kEventTradingDeadline, w.league->id);
  ASSERT_NE(deadline, nullptr);
  EXPECT_EQ(deadline->date, QDate(2015, 2, 28));
  // The preseason start is derived from the first regular season game, two weeks before it, so
  // without a schedule there is nothing to compare with.
  if (!w.league->schedule.isEmpty()) {
    const CLeagueEvent* preseason = FindLastLeagueEvent(kEventPreseasonStart, w.league->id);
    ASSERT_NE(preseason, nullptr);
    EXPECT_EQ(preseason->date, w.league->GetFirstRegularSeasonGameDate().addDays(-14));
  }
}

TEST(LeagueSetup, TheOffseasonDropsContractTalkMoodsAndTellsHumansOfTheCap) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  CPlayer* player = AddSeasonLeaguePlayer(world, w, w.teams.at(0), kPositionCentre, "Moody");
  // The list is flat, two numbers to an event, while the count is in events: 3/10, 5/10, 4/10 and
  // 3/2. The offseason drops those beginning with 3 or 4, wherever they stand, and leaves 5/10.
  player->moodEvents = {3, 10, 5, 10, 4, 10, 3, 2};
  player->moodEventCount = 4;
  CPersonal* manager = world.AddHumanManager(w.teams.at(1)->id);
  // A human manager without a team; the single message expected below shows that he is passed
  // over.
  world.AddHumanManager(-1);
  world.OpenGame();
  QList<qint32> expanded;
  auto sub = SubscribeWorldEvent<SalaryCapExpanded>(WorldSubscriberRank::kObserver,
                                                    [&](const SalaryCapExpanded& e) { expanded << e.league; });

  // The run without a cap comes first, so the event list and the messages are still empty when the
  // second run adds to them.
  w.rules->salaryCap = 0;
  w.league->StartOffseason();
  EXPECT_EQ(w.league->seasonPhase, kPhaseOffseason);
  EXPECT_EQ(player->moodEvents, QList<quint16>({5, 10}));
  EXPECT_TRUE(expanded.isEmpty()) << "no cap, no expansion";
  EXPECT_TRUE(CapMessages().isEmpty()) << "no cap, no message";

  w.rules->salaryCap = 60000000;
  w.league->StartOffseason();
  EXPECT_EQ(expanded, QList<qint32>{w.league->id});
  const QList<CMessage*> messages = CapMessages();
  ASSERT_EQ(messages.size(), 1) << "only the human manager of a team of the league";
  EXPECT_EQ(messages.first()->subjectId, w.teams.at(1)->id);
  EXPECT_EQ(messages.first()->recipientId, manager->id);
}

TEST(LeagueSetup, DeactivateTurnsTheLeagueOff) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  // The lists are given content first, as an empty one would pass the checks after Deactivate in
  // any case.
  world.AddScheduleGame(w.league, QDate(2014, 10, 3), 0, 1);
  w.league->tradingBlock = {AddSeasonLeaguePlayer(world, w, w.teams.at(0), kPositionCentre, "Blocked")};
  w.league->perLeagueValues = {1, 2};
  w.league->AddWaiverEntry(0, 3);
  w.league->Deactivate();
  EXPECT_TRUE(w.league->schedule.isEmpty());
  EXPECT_TRUE(w.league->tradingBlock.isEmpty());
  EXPECT_TRUE(w.league->perLeagueValues.isEmpty());
  EXPECT_TRUE(w.league->waiverSlots.isEmpty());
  EXPECT_FALSE(w.league->isPlayable);
  EXPECT_FALSE(w.league->isFullLeague);
}

TEST(LeagueSetup, HistoricalMoneyValuesTakeTheSeasonsLastLine) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  w.teams.at(1)->nationalTvShare = 0.5;
  ScopedDataFolder data;
  // Two full lines match season 2015, and the later one wins. The fourth line is too short: it is
  // named in the error text, yet the call still returns true because a usable line was found.
  data.Write(QStringLiteral("historicalfinancialadjustments.csv"),
             "2015,1,2,3,4,400000,9.5,11,x,77\n"
             "2015,10000,20000,30000,40000,1000000,12.25,17,0,500000\n"
             "2016,9,9,9,9,9,9,9,9,9\n"
             "2015,short,line\n");
  QString error;
  {
    // One draw per team, in team order: 0.0 gives a factor of 1 and 1.0 gives 1.25. The share of
    // 0.5 set above halves the second team's base to 250,000. The script ends with this block,
    // before the second call below.
    ScopedRandScript draws({0.0, 1.0});
    EXPECT_TRUE(w.league->ApplyHistoricalFinancialAdjustments(true, &error));
  }
  EXPECT_TRUE(error.contains(QStringLiteral("line 4"))) << error.toStdString();
  EXPECT_EQ(w.league->financeValues[0], 10000);
  EXPECT_EQ(w.league->financeValues[3], 40000);
  EXPECT_EQ(w.league->sharedMoneyPool, 1000000);
  EXPECT_DOUBLE_EQ(w.league->averageTicketPrice, 12.25);
  EXPECT_EQ(w.league->extraValue11, 17);
  EXPECT_EQ(w.league->basePayrollBudget, 500000);
  EXPECT_EQ(w.teams.at(0)->localTvRevenue, 500000);  // 500,000 x (1 + 0)
  EXPECT_EQ(w.teams.at(1)->localTvRevenue, 315000);  // 250,000 x 1.25 = 312,500, up to 315,000
  EXPECT_DOUBLE_EQ(w.teams.at(1)->ticketPrice, 12.25);
  EXPECT_EQ(w.league->GetAverageTeamShare(), (500000 + 315000) / 2);

  EXPECT_TRUE(w.league->ApplyHistoricalFinancialAdjustments(false));
  EXPECT_EQ(w.league->financeValues[0], 9) << "next season's line";
}

TEST(LeagueSetup, AMissingHistoricalFileChangesOnlyTheShares) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 1);
  w.league->sharedMoneyPool = 200000;
  w.league->financeValues[1] = 123;
  ScopedDataFolder data;
  QString error;
  // Even without the file the pool already set is shared out, so the single team ends at 200,000
  // or more, the random factor being no less than 1.
  EXPECT_FALSE(w.league->ApplyHistoricalFinancialAdjustments(true, &error));
  EXPECT_EQ(error, QStringLiteral("historicalfinancialadjustments.csv: missing"));
  EXPECT_EQ(w.league->financeValues[1], 123);
  EXPECT_GE(w.teams.at(0)->localTvRevenue, 200000);

  // A file without one line of a season and every column is skipped the same way.
  for (const char* bytes : {"", "\n\n", "2015,1,2\n", "season,a,b,c,d,e,f,g,h,i\n"}) {
    // Each round overwrites the file: empty, blank lines, too few columns, then a heading with ten
    // columns but no season number.
    data.Write(QStringLiteral("historicalfinancialadjustments.csv"), bytes);
    error.clear();
    EXPECT_FALSE(w.league->ApplyHistoricalFinancialAdjustments(true, &error)) << bytes;
    EXPECT_EQ(error, QStringLiteral("historicalfinancialadjustments.csv: no usable lines")) << bytes;
    EXPECT_EQ(w.league->financeValues[1], 123) << bytes;
  }
}

TEST(LeagueSetup, HistoricalTicketPricesAreKeptInRange) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 1);
  ScopedDataFolder data;
  // The kept range is 0 to 10,000. NaN needs its own case, since it compares false with both
  // bounds and a plain minimum and maximum may let it through.
  const struct {
    const char* price;
    double kept;
  } cases[] = {{"1e12", 10000.0}, {"-4", 0.0}, {"nan", 0.0}, {"inf", 10000.0}, {"37.5", 37.5}};
  for (const auto& c : cases) {
    data.Write(QStringLiteral("historicalfinancialadjustments.csv"),
               QByteArray("2015,1,2,3,4,5,") + c.price + ",7,8,9\n");
    EXPECT_TRUE(w.league->ApplyHistoricalFinancialAdjustments(true)) << c.price;
    EXPECT_EQ(w.league->averageTicketPrice, c.kept) << c.price;
    EXPECT_EQ(w.teams.at(0)->ticketPrice, c.kept) << c.price;
  }
}

TEST(LeagueSetup, TheShippedHistoricalFileHasEverySeasonsColumns) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 1);
  world.SetWorldDate(QDate(1972, 9, 1));
  QString error;
  ASSERT_TRUE(w.league->ApplyHistoricalFinancialAdjustments(true, &error)) << error.toStdString();
  // Stricter than the true result above, since a short line is named in the error text even when
  // the season's own line was usable.
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  EXPECT_GT(w.league->financeValues[0], 0);
  // Slot 0 holds the lowest of the four salary levels and slot 3 the highest, so swapped columns
  // in the file would show here.
  EXPECT_LT(w.league->financeValues[0], w.league->financeValues[3]);
  EXPECT_GT(w.league->averageTicketPrice, 0.0);
}

TEST(LeagueSetup, SmallQueries) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 0);
  // The average divides by the number of teams, so a league without any needs an answer of its
  // own.
  EXPECT_EQ(w.league->GetAverageTeamShare(), 0) << "no teams";
  CGame game;
  CGameEvent event;
  event.period = 3;
  game.AddEvent(event);
  EXPECT_FALSE(game.HasOvertimeEvent());
  event.period = 4;
  game.AddEvent(event);
  EXPECT_TRUE(game.HasOvertimeEvent());
}

TEST(LeagueSetup, HistoricalRookieLinksNameThisSeasonsPromisingRookies) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 1);
  CPlayer* promising = AddSeasonLeaguePlayer(world, w, w.teams.at(0), kPositionCentre, "Promising", 9.5);
  promising->potential = 10.5;
  promising->statusYear = 2015;
  // Each of the other two players misses a condition: Ordinary has the right year but low ability
  // and potential, while Earlier matches Promising except for his status year.
  CPlayer* ordinary = AddSeasonLeaguePlayer(world, w, w.teams.at(0), kPositionCentre, "Ordinary", 3.0);
  ordinary->potential = 3.0;
  ordinary->statusYear = 2015;
  CPlayer* earlier = AddSeasonLeaguePlayer(world, w, w.teams.at(0), kPositionCentre, "Earlier", 9.5);
  earlier->potential = 10.5;
  earlier->statusYear = 2013;
  EXPECT_TRUE(BuildHistoricalRookieLinks().isEmpty()) << "a modern world";

  // Links appear in a historical world with the draft switch off, and are absent in the other two
  // settings tried in this test.
  world.Sim().GameMode = kHistoricalWorld;
  world.Sim().HistoricalDraftRookies = false;
  const QString link = promising->GetHtmlLink(true, false, false);
  EXPECT_EQ(BuildHistoricalRookieLinks(), link + QStringLiteral("<br>"));
  world.Sim().HistoricalDraftRookies = true;  // then the 17-year-olds
  EXPECT_TRUE(BuildHistoricalRookieLinks().isEmpty());
}
