/*
 * Tests what a player's retirement does to the lists, contracts, trade history, awards, news and
 * staff that refer to him. The date decides the path: on an ordinary day Retire leaves him in the
 * player list as retired, while on 30 June it moves his record to the retired list, or wipes it in
 * its slot if his leagues are unplayable. A moved player gets a new id, so much of the checking is
 * about which references follow him and which must stay. Random draws are scripted wherever a move
 * could start a staff career.
 */
#include <gtest/gtest.h>

#include <optional>

#include "fixtures/fixture_world.h"
#include "fixtures/newsitems_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/gm/tradehistory.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/message.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {
// Kind 6 is written when he stays in the player list, kind 14 when his record moves to the retired
// list; a retirement leaves one or the other.
constexpr quint8 kRetiredEntry = 6;
constexpr quint8 kRetiredListEntry = 14;

QList<quint8> EntryKinds(const CPlayer& p) {
  QList<quint8> kinds;
  for (const CPlayerTransaction* entry : p.transactionHistory) kinds << entry->kind;
  return kinds;
}

class Retirement : public ::testing::Test {
 protected:
  FixtureWorld world;
  // Needs world to be built first, and the pointers below are copied out of r, so the order of
  // these members matters.
  RetirementWorld r = world.BuildRetirementWorld();
  CPlayer* p = r.contracts.player;
  CTeam* topA = r.contracts.topA;
  CTeam* topB = r.contracts.topB;
};

TEST_F(Retirement, ListsHoldingHimTwiceLoseOnlyTheFirstEntry) {
  // Taken before the call because Retire can change the id, as it does on 30 June.
  const qint32 id = p->id;
  p->Retire();
  struct Case {
    const char* list;
    QList<CPlayer*> after;
  };
  const Case cases[] = {
      {"draft class", r.draft->prospects},
      {"scouting targets", r.scout->scoutingTargets},
      {"scouted players", r.scout->scoutedPlayers},
      {"shortlist", r.scout->shortList},
      {"draftees to sign", topA->drafteesToSign},
      {"drafted players", topA->draftedPlayers},
      {"signing candidates", topA->signingCandidates},
      {"role list", topA->roleList},
      {"forwards", topA->forwards},
  };
  for (const Case& c : cases) EXPECT_EQ(c.after, (QList<CPlayer*>{r.teammate, p})) << c.list;
  // This list holds ids, not pointers, but follows the same rule as the lists above.
  EXPECT_EQ(topA->reSignList, (QList<qint32>{r.teammate->id, id}));

  // Lines, captaincy, trading block, franchise roster, rights and reports: every entry goes.
  EXPECT_FALSE(topA->forwardLines.contains(id));
  EXPECT_FALSE(topA->powerPlay54.contains(id));
  EXPECT_EQ(topA->forwardLines.at(4), r.teammate->id);
  EXPECT_EQ(topA->captain, kNoPlayerSlot);
  EXPECT_EQ(topA->alternateCaptain1, r.teammate->id);
  EXPECT_EQ(topA->alternateCaptain2, kNoPlayerSlot);
  EXPECT_EQ(r.contracts.top->tradingBlock, (QList<CPlayer*>{r.teammate}));
  EXPECT_EQ(topA->franchiseRoster, (QList<CPlayer*>{r.teammate}));
  EXPECT_TRUE(p->rights.isEmpty());

  // References by id that a new record in his slot would inherit are cleared whole.
  EXPECT_EQ(topB->negotiationList, (QList<qint32>{r.teammate->id, 400000, 3}));
  // The list is flat, three numbers to a negotiation, and the count is stored beside it. Dropping
  // only the id would shift the remaining numbers, so the whole group goes and the count falls
  // with it.
  EXPECT_EQ(topB->negotiationCount, 1);
  EXPECT_EQ(topB->recentTrades, (QList<qint32>{r.teammate->id, topA->id, 10}));
  EXPECT_EQ(topB->recentTradesCount, 1);
  // Claims are kept by slot: his is blanked in place and the teammate stays at index 1.
  EXPECT_EQ(topB->waiverClaims.at(0), kNoPlayerSlot);
  EXPECT_EQ(topB->waiverClaims.at(1), r.teammate->id);
  EXPECT_EQ(topB->draftList, (QList<CPlayer*>{r.teammate}));
  EXPECT_EQ(r.contracts.top->waiverSlots, (QVector<qint32>{r.teammate->id, 2}));

  // Not 30 June: he stays in the player list, retired, with the kind-6 entry of his franchise team.
  EXPECT_EQ(GetPlayerByIndex(id), p);
  // These flags tell the outcomes apart: retired alone means he stayed, removed as well means a
  // wiped record or a placeholder, and inRetiredList means the record was moved.
  EXPECT_TRUE(p->retired);
  EXPECT_FALSE(p->removed);
  EXPECT_FALSE(p->inRetiredList);
  EXPECT_EQ(p->team, kNoIndex);
  EXPECT_EQ(p->franchiseTeamId, kNoIndex);
  EXPECT_EQ(p->statusYear, 0);
  ASSERT_EQ(EntryKinds(*p), (QList<quint8>{kRetiredEntry}));
  // The entry still names topA although his own team fields are already cleared, so the team has
  // to be read before the clearing.
  EXPECT_EQ(p->transactionHistory.first()->secondTeam, topA->id);
  EXPECT_EQ(p->transactionHistory.first()->firstTeam, kNoIndex);
}

TEST_F(Retirement, ContractsEndAndTheOpenOfferLeavesTheOfferedTotal) {
  world.AddContract(p, topA->id, CContract::kNext, {1200000, 1200000});
  world.AddContract(p, r.contracts.euro->id, CContract::kClosedByPlayer, {300000});
  world.AddContract(p, 99, CContract::kOpenOffer, {-1});  // a team that does not exist
  p->Retire();
  QList<quint16> statuses;
  for (const CContract& c : p->contracts) statuses << c.status;
  // Two contracts come with the fixture and three are added above. The coming contract ends like
  // the current one, the offer of the unknown team 99 is closed without trouble, and the one the
  // player had closed himself keeps its status.
  EXPECT_EQ(statuses, (QList<quint16>{CContract::kEnded, CContract::kClosedOffer, CContract::kEnded,
                                      CContract::kClosedByPlayer, CContract::kClosedOffer}));
  EXPECT_EQ(topB->openOfferSalaries, 400000);
  EXPECT_EQ(p->GetContract(false, false), nullptr);
}

TEST(RetirementCases, RetirementChargeBooksTheCapHitForTheYearsLeft) {
  for (bool charged : {true, false}) {
    FixtureWorld fresh;
    RetirementWorld f = fresh.BuildRetirementWorld();
    CContract& contract = f.contracts.player->contracts.first();  // three years at 1,000,000
    contract.SetRetirementCharge(charged);
    contract.fixedCapHit = 950000;
    // A charge already booked shows that retirement adds to the schedule: 50,000 + 950,000 =
    // 1,000,000 in the first year, then 950,000 twice. The cap hit is booked, not the salary of
    // 1,000,000.
    f.contracts.topA->compensationSchedule[0] = 50000;
    f.contracts.player->Retire();
    const QList<qint32>& schedule = f.contracts.topA->compensationSchedule;
    EXPECT_EQ(schedule.mid(0, 4),
              charged ? (QList<qint32>{1000000, 950000, 950000, 0}) : (QList<qint32>{50000, 0, 0, 0}))
        << charged;
    // The years are booked in place, so the schedule keeps its fixed length.
    EXPECT_EQ(schedule.size(), kCompensationYears);
  }
}

TEST(RetirementCases, WithoutTeamOrFranchiseTheLastSeasonLineNamesTheTeam) {
  struct Line {
    int team;
    quint16 season;
    quint16 order;
  };
  struct Case {
    const char* name;
    QList<Line> lines;
    qint32 entryTeam;  // -1: no entry
  };
  // The contract world's teams: topA 0, topB 1, euro 3.
  const int topAId = 0;
  const int topBId = 1;
  const int euroId = 3;
  const Case cases[] = {
      {"no season line", {}, kNoIndex},
      {"a line of no team", {{9999, 2014, 0}}, kNoIndex},
      {"the latest season", {{topBId, 2014, 0}, {topAId, 2013, 5}}, topBId},
      {"the highest order of the season", {{euroId, 2014, 0}, {topBId, 2014, 2}, {topAId, 2014, 1}}, topBId},
      {"the first of equals", {{euroId, 2014, 1}, {topBId, 2014, 1}}, euroId},
  };
  for (const Case& c : cases) {
    FixtureWorld fresh;
    RetirementWorld f = fresh.BuildRetirementWorld();
    CPlayer* player = f.contracts.player;
    // The fixture's own season lines would compete with those of the case, so they are deleted and
    // the list cleared before the new ones go in.
    qDeleteAll(player->skaterSeasonLines);
    player->skaterSeasonLines.clear();
    for (const Line& l : c.lines) {
      CSkaterStatLine* line =
          fresh.AddSkaterSeasonLine(player, l.team, f.contracts.top->id, kStatRegularSeason, 10, l.season);
      // The season is compared before the order: topB's 2014 line of order 0 beats topA's 2013
      // line of order 5. Order decides only within one season, and a tie keeps the line added
      // first.
      line->order = l.order;
    }
    // The cases use fixed team ids, so a change in how the fixture numbers its teams should stop
    // the test here.
    ASSERT_EQ(f.contracts.euro->id, euroId);
    // Both fields must be empty, or the entry would take its team from them and never look at the
    // season lines.
    player->team = kNoIndex;
    player->franchiseTeamId = kNoIndex;
    player->Retire();
    // Neither a team nor a franchise team: the franchise roster is left as it was.
    EXPECT_TRUE(f.contracts.topA->franchiseRoster.contains(player)) << c.name;
    if (c.entryTeam == kNoIndex) {
      EXPECT_TRUE(player->transactionHistory.isEmpty()) << c.name;
    } else {
      ASSERT_EQ(EntryKinds(*player), (QList<quint8>{kRetiredEntry})) << c.name;
      EXPECT_EQ(player->transactionHistory.first()->secondTeam, c.entryTeam) << c.name;
    }
  }
}

class RetirementOn30June : public Retirement {
 protected:
  // Runs after the members are built, so the world exists by the time its date changes.
  void SetUp() override { world.SetWorldDate(QDate(2015, 6, 30)); }
  // The first scripted draw decides on a staff career: 1.0 refuses it, while the 0.0 in the staff
  // career test accepts it.
  ScopedRandScript noStaffCareer{{1.0}};
};

TEST_F(RetirementOn30June, RecordMovesAndTheTradeHistoryFollows) {
  // An earlier retiree takes index 0 of the retired list, so the player's new id is 1.
  world.AddRetiredPlayer();
  const qint32 oldId = p->id;
  const int players = g_PlayerList.size();
  p->AddTransactionHistoryEntry(oldId, topA->id, 1, topB->id, QStringLiteral("Signed"));
  // Winners are stored flat in groups of four, with the player's id third and a mark for the
  // retired list fourth. The 2012 group holds the same number but is already marked, so it means
  // another record and must not be rewritten.
  CAward* mvp = world.AddAward(r.contracts.top, QStringLiteral("MVP"), kAwardMvp,
                               {-1, 2013, oldId, 0, -1, 2012, oldId, 1, -1, 2011, r.teammate->id, 0});
  CAward* gm = world.AddAward(r.contracts.top, QStringLiteral("GM"), kAwardBestGeneralManager, {-1, 2013, oldId, 0});

  p->Retire();

  // The record stands at the end of the retired list; a placeholder keeps his slot.
  ASSERT_EQ(g_RetiredPlayerList.size(), 2);
  EXPECT_EQ(g_RetiredPlayerList.last(), p);
  const qint32 retiredIndex = 1;
  EXPECT_EQ(p->id, retiredIndex);
  EXPECT_EQ(p->activeId, oldId);
  EXPECT_TRUE(p->inRetiredList);
  // A player's id is his position in this list. Removing his slot would shift the ids after it, so
  // the size must not change.
  ASSERT_EQ(g_PlayerList.size(), players);
  const CPlayer* placeholder = g_PlayerList.at(oldId);
  ASSERT_NE(placeholder, p);
  EXPECT_EQ(placeholder->id, oldId);
  EXPECT_TRUE(placeholder->removed);
  EXPECT_TRUE(placeholder->retired);
  EXPECT_EQ(placeholder->nationality, p->nationality);
  EXPECT_EQ(placeholder->statusYear, 0);

  // No kind-6 entry: the move writes kind 14 with his franchise team; his entries follow his id.
  EXPECT_EQ(EntryKinds(*p), (QList<quint8>{1, kRetiredListEntry}));
  // The entries carry the player's id themselves, so each of them has to be rewritten with the
  // move.
  for (const CPlayerTransaction* entry : p->transactionHistory) EXPECT_EQ(entry->player, retiredIndex);
  EXPECT_EQ(p->transactionHistory.last()->secondTeam, topA->id);

  // Both entries naming him move him; the entry of another player stays; a second list naming
  // him in the same entry stays.
  EXPECT_EQ(r.playersTrade->playersTwo, (QList<qint32>{r.teammate->id}));
  EXPECT_EQ(r.playersTrade->retiredPlayersTwo, (QList<qint32>{retiredIndex}));
  EXPECT_EQ(r.playersTrade->playersOne, (QList<qint32>{r.teammate->id}));
  EXPECT_TRUE(r.rightsTrade->rightsOne.isEmpty());
  EXPECT_EQ(r.rightsTrade->retiredRightsOne, (QList<qint32>{7, retiredIndex}));
  EXPECT_EQ(r.otherTrade->playersOne, (QList<qint32>{r.teammate->id}));
  EXPECT_EQ(r.otherTrade->rightsTwo, (QList<qint32>{r.teammate->id}));
  EXPECT_TRUE(r.otherTrade->retiredPlayersOne.isEmpty() && r.otherTrade->retiredRightsTwo.isEmpty());
  EXPECT_TRUE(r.doubleTrade->playersOne.isEmpty());
  EXPECT_EQ(r.doubleTrade->retiredPlayersOne, (QList<qint32>{retiredIndex}));
  EXPECT_EQ(r.doubleTrade->rightsTwo, (QList<qint32>{oldId}));
  EXPECT_TRUE(r.doubleTrade->retiredRightsTwo.isEmpty());

  // Player awards follow him unless already a retired-list reference; the GM award stays.
  EXPECT_EQ(mvp->winners, (QList<qint32>{-1, 2013, retiredIndex, 1, -1, 2012, oldId, 1, -1, 2011, r.teammate->id, 0}));
  EXPECT_EQ(gm->winners, (QList<qint32>{-1, 2013, oldId, 0}));

  // No list of the active world still holds the moved record.
  EXPECT_FALSE(r.draft->prospects.contains(p));
  EXPECT_FALSE(r.scout->shortList.contains(p));
  EXPECT_FALSE(topA->forwards.contains(p));
  // On an ordinary day his second entry stays in this list. After a move it has to go too, because
  // the old id now belongs to the placeholder.
  EXPECT_FALSE(topA->reSignList.contains(oldId));
}

// The trade history's lists after a retirement in a day advance's index scope are those of the
// walk, for entries indexed at the scope's first move and for an entry appended after it.
TEST(RetirementTradeIndex, InsideTheScopeTheMovesAreThoseOfTheWalk) {
  // Holds copies of the lists and ids, since the world inside run is gone before the two outcomes
  // are compared.
  struct Outcome {
    QList<QList<qint32>> lists;
    qint32 oldId, teammateId, retiredIndex;
  };
  const auto run = [](bool scoped) {
    FixtureWorld world;
    RetirementWorld r = world.BuildRetirementWorld();
    world.SetWorldDate(QDate(2015, 6, 30));
    ScopedRandScript noStaffCareer{{1.0}};
    CPlayer* p = r.contracts.player;
    Outcome out{{}, p->id, r.teammate->id, kNoIndex};
    // Declared after the world, so the scope ends before the world it indexes is torn down. Left
    // empty, it gives the plain walk.
    std::optional<TradeHistoryRetirementScope> scope;
    if (scoped) scope.emplace();
    MoveTradeHistoryToRetired(r.teammate->id, 40);  // builds the index inside the scope
    auto* late = new CTradeHistoryEntry();
    // Its id is its position in the list, so it must be read before the append.
    late->id = g_TradeHistoryList.size();
    late->playersTwo = {p->id, r.teammate->id};
    late->rightsOne = {p->id};
    g_TradeHistoryList.append(late);
    p->Retire();
    out.retiredIndex = p->id;
    for (const CTradeHistoryEntry* e : qAsConst(g_TradeHistoryList))
      out.lists << e->playersOne << e->playersTwo << e->retiredPlayersOne << e->retiredPlayersTwo << e->rightsOne
                << e->rightsTwo << e->retiredRightsOne << e->retiredRightsTwo;
    return out;
  };
  SetTradeHistoryIndexVerification(true);
  const Outcome walked = run(false);
  const Outcome indexed = run(true);
  EXPECT_EQ(TradeHistoryIndexMisses(), 0);
  // Switched off before the ASSERT below, which could leave the test early and keep verification
  // on for later tests.
  SetTradeHistoryIndexVerification(false);
  EXPECT_EQ(indexed.lists, walked.lists);
  // The appended entry gives him up from its first list naming him only.
  ASSERT_EQ(walked.lists.size(), 5 * 8);
  // Five entries with eight lists each: the late one starts at index 32, so its playersTwo, list
  // 1, is at 33.
  const auto late = [&walked](int list) { return walked.lists.at(4 * 8 + list); };
  // The teammate keeps his old id here because his own move ran before this entry existed.
  EXPECT_EQ(late(1), QList<qint32>{walked.teammateId});
  EXPECT_EQ(late(3), QList<qint32>{walked.retiredIndex});
  EXPECT_EQ(late(4), QList<qint32>{walked.oldId});
}

TEST(RetirementNews, ANotableRetireeIsNewsForTheTeamOfHisLatestLineEvenAPlayoffLine) {
  struct Case {
    double ability;
    int news;
  };
  for (const Case& c : {Case{4.0, 0}, Case{7.0, 1}}) {
    FixtureWorld world;
    RetirementWorld r = world.BuildRetirementWorld();
    world.SetWorldDate(QDate(2015, 6, 30));
    world.OpenGame();
    // Declared before the observer, whose callback writes into it by reference.
    QList<PlayerRetired> retired;
    auto observer = SubscribeWorldEvent<PlayerRetired>(WorldSubscriberRank::kObserver,
                                                       [&retired](const PlayerRetired& e) { retired << e; });
    CPlayer* player = r.contracts.player;
    player->ability = c.ability;
    CSkaterStatLine* line =
        world.AddSkaterSeasonLine(player, r.contracts.topB->id, r.contracts.top->id, kStatPlayoffs, 4, 2014);
    line->order = 99;  // after his regular-season line with topA
    const int before = PostedMessages().size();
    ScopedRandScript noCareer{{1.0}};
    // Called directly, without Retire, so no history entry is requested; the event must still be
    // sent once, whether or not the ability is enough for news.
    player->MoveToRetiredList(nullptr, false);
    EXPECT_TRUE(player->transactionHistory.isEmpty()) << "no entry asked for";
    ASSERT_EQ(retired.size(), 1) << c.ability;
    // The event carries his new index in the retired list, not his old player id.
    EXPECT_EQ(GetRetiredPlayerByIndex(retired.first().player), player);
    EXPECT_EQ(retired.first().team, r.contracts.topB->id);
    EXPECT_EQ(retired.first().league, r.contracts.top->id);
    EXPECT_EQ(retired.first().staff, kNoIndex);
    const QList<CMessage*> posted = PostedMessages().mid(before);
    ASSERT_EQ(posted.size(), c.news) << c.ability;
    if (c.news == 0) continue;
    EXPECT_EQ(posted.first()->teamSlots[0], r.contracts.topB->id);
    EXPECT_EQ(posted.first()->leagueSlots[0], r.contracts.top->id);
  }
}

TEST_F(RetirementOn30June, OnlyUnplayableLeaguesWipeTheRecordInItsSlot) {
  r.contracts.top->isPlayable = false;
  const qint32 oldId = p->id;
  p->Retire();
  EXPECT_TRUE(g_RetiredPlayerList.isEmpty());
  ASSERT_EQ(g_PlayerList.at(oldId), p);
  EXPECT_TRUE(p->removed);
  EXPECT_TRUE(p->retired);
  EXPECT_EQ(p->id, oldId);
  EXPECT_TRUE(p->transactionHistory.isEmpty());
  // No retired index exists for him to move to, so the trade history keeps the old id, which still
  // leads to his wiped record.
  EXPECT_EQ(r.playersTrade->playersTwo, (QList<qint32>{r.teammate->id, oldId}));
  EXPECT_TRUE(r.playersTrade->retiredPlayersTwo.isEmpty());
}

TEST_F(RetirementOn30June, AFictionalWorldKeepsEveryRecord) {
  r.contracts.top->isPlayable = false;
  // The league is unplayable as in the test before, so the game mode alone makes the difference.
  world.Sim().GameMode = 1;
  p->Retire();
  ASSERT_EQ(g_RetiredPlayerList.size(), 1);
  EXPECT_EQ(g_RetiredPlayerList.first(), p);
}

TEST_F(Retirement, MovingTwiceChangesNothing) {
  ScopedRandScript noStaffCareer{{1.0}};
  // The date was not set to 30 June: that condition belongs to Retire, and this call moves him on
  // any day.
  p->MoveToRetiredList(nullptr, false);
  ASSERT_EQ(g_RetiredPlayerList.size(), 1);
  const CPlayer* placeholder = g_PlayerList.at(0);
  p->MoveToRetiredList(nullptr, false);
  EXPECT_EQ(g_RetiredPlayerList.size(), 1);
  // A second move that went ahead would append him again or put a new placeholder in the slot.
  EXPECT_EQ(g_PlayerList.at(0), placeholder);
}

// The draws the fictional staff fill of a new staff career takes in this world when every draw
// is 0, counted on records outside the lists. The first fill may add the default names to the
// name table, which changes the draws of the next one: the second is counted.
int FictionalStaffFillDraws() {
  int used = 0;
  for (int run = 0; run < 2; ++run) {
    // The whole script is filled with zeros, so the draws used are the room less what is left
    // afterwards.
    QVector<double> zeros(kRandScriptRoom, 0.0);
    RandScriptUnits(zeros.constData(), zeros.size());
    CPersonal probe;
    probe.GenerateFictionalStaff(-1, -1);
    used = kRandScriptRoom - RandScriptLeft();
    // Unused zeros would otherwise feed the next draws made in the world.
    RandClearScript();
  }
  return used;
}

TEST(RetirementStaffCareer, ScoutOrAssistantByTheDrawnValues) {
  struct Case {
    const char* name;
    QDate birth;
    // A draw of 0.54 gives 1 + 15 x 0.54 = 9.1, cut to 9; the player who becomes a scout is then
    // raised to 10.
    double scoutAbilityDraw;    // prestige 1: 1 + 15 u
    double scoutPotentialDraw;  // 0.81 gives 13, 0.74 gives 12
    int role;                   // -1: no staff career
    quint16 scoutAbilities;
    quint16 scoutPotential;
  };
  // The coaching draws are 0: forwards and defence 11 each, so 22 is the coaching sum.
  const Case cases[] = {
      {"scouting 9 + 13 = 22 makes a scout raised to 10", QDate(1990, 3, 1), 0.54, 0.81, 4, 10, 13},
      {"scouting 9 + 12 = 21 makes an assistant coach", QDate(1990, 3, 1), 0.54, 0.74, 5, 9, 12},
      {"aged 21: no staff career", QDate(1994, 1, 1), 0.54, 0.81, -1, 0, 0},
  };
  // The first case ties at 22 against 22 and still becomes a scout, so a tie goes to scouting; one
  // point less makes him an assistant coach.
  for (const Case& c : cases) {
    FixtureWorld world;
    RetirementWorld r = world.BuildRetirementWorld();
    world.SetWorldDate(QDate(2015, 6, 30));
    CPlayer* p = r.contracts.player;
    p->birthDate = c.birth;
    p->leadership = 9;
    const int staffBefore = g_PersonalList.size();
    {
      // Career, the fictional staff fill (every draw 0), then reputation, patience x4,
      // negotiation, management, finances x2, coaching x4, training x3, scouting x2, home.
      const int fill = FictionalStaffFillDraws();
      // The leading 0.0 accepts the staff career.
      QVector<double> draws{0.0};
      draws.insert(draws.size(), fill, 0.0);
      // The values are taken strictly in order, so one draw too many or too few before the
      // scouting pair would hand them to other attributes.
      draws << 0.5 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
            << 0.0 << c.scoutAbilityDraw << c.scoutPotentialDraw << 0.0;
      ASSERT_LE(draws.size(), kRandScriptRoom);
      RandScriptUnits(draws.constData(), draws.size());
      p->Retire();
      // Drops whatever is unused, above all for the player aged 21, who gets no career.
      RandClearScript();
    }
    if (c.role < 0) {
      EXPECT_EQ(g_PersonalList.size(), staffBefore) << c.name;
      continue;
    }
    ASSERT_EQ(g_PersonalList.size(), staffBefore + 1) << c.name;
    const CPersonal* staff = g_PersonalList.last();
    EXPECT_EQ(staff->role, c.role) << c.name;
    EXPECT_EQ(staff->scoutAbilities, c.scoutAbilities) << c.name;
    EXPECT_EQ(staff->scoutPotential, c.scoutPotential) << c.name;
    EXPECT_EQ(staff->reputation, 34) << c.name;  // 0.5 x 50 x prestige 1 + leadership 9
    EXPECT_EQ(staff->playerManagement, 4) << c.name;
    EXPECT_EQ(staff->coachOffence, 11) << c.name;
    EXPECT_EQ(staff->birthDate, c.birth) << c.name;
    // Read after the move, so this is his index in the retired list.
    EXPECT_EQ(staff->formerPlayerId, p->id) << c.name;
    EXPECT_EQ(staff->homeRegion, kNoIndex) << c.name;
  }
}
}  // namespace
