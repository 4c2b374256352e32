/*
 * Checks the steps of a contract negotiation between a team and a player: an offer is opened,
 * filled with terms, answered, submitted, matched against another team's sheet or closed. Most
 * tests share one free agent and one team, and go through Open(), which yields the offer in the
 * player's own contract list that the other calls then change. The shared rule is that the team's
 * stored openOfferSalaries equals SumOpenOfferSalaries(), counted anew from the offers, so code
 * that changes an offer by hand has to recount before comparing. The last tests check amounts and
 * role lists without a world.
 */
#include "world/players/contractoffers.h"

#include <gtest/gtest.h>

#include <limits>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
// The contract world (2014-10-20) with its centre a free agent of 28 whom topA, the human
// manager's team, negotiates with.
class ContractOffers : public ::testing::Test {
 protected:
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;
  CTeam* team = w.topA;

  void SetUp() override {
    // A fixed seed makes patience, answers and refusals the same on each run.
    RandSeedValue(2014);
    MakeFreeAgent(p);
    team->openOfferSalaries = team->SumOpenOfferSalaries();
  }
  // Ends the contracts but keeps them in the list, so OpenContractOffer can still see them; tests
  // that need an empty list clear it themselves. Static because the random-sequence test uses it
  // on a player of another world. Born in 1986 he is 28, so a test that needs a younger man must
  // set the birth date afterwards.
  static void MakeFreeAgent(CPlayer* player) {
    player->team = player->franchiseTeamId = kNoIndex;
    player->rights.clear();
    for (CContract& c : player->contracts) c.status = CContract::kEnded;
    player->birthDate = QDate(1986, 3, 1);
  }
  // The reference points into the player's list and may dangle once a contract is added; a test
  // that adds one goes back by index.
  CContract& Open() {
    const OpenedContractOffer opened = OpenContractOffer(*p, *team, WorldDate());
    EXPECT_GE(opened.index, 0);
    return p->contracts[opened.index];
  }
  // The length follows the major salaries; without twoWay the minor amounts are passed on but not
  // kept.
  static ContractOfferTerms Terms(QVector<qint32> major, QVector<qint32> minor = {}, bool twoWay = false) {
    ContractOfferTerms terms;
    terms.length = major.size();
    terms.major = major;
    terms.minor = minor;
    terms.twoWay = twoWay;
    return terms;
  }
  void ExpectMoneyInStep() const { EXPECT_EQ(team->openOfferSalaries, team->SumOpenOfferSalaries()); }
};

TEST_F(ContractOffers, RecentReleaseIsRefusedAndAnOpenOfferIsFoundAgain) {
  struct Case {
    QDate ended;
    quint16 status;
    bool moodZero;
  };
  const QDate today = WorldDate();
  // Days since the contract with this same team ended: 100 days back is 12 July and too recent, 30
  // June is 112 days back and he talks again.
  const Case cases[] = {{today.addDays(-100), CContract::kClosedByPlayer, true},
                        {QDate(2014, 6, 30), CContract::kOpenOffer, false},
                        {today.addDays(-130), CContract::kOpenOffer, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ended.toString().toStdString());
    p->contracts.clear();
    world.AddContract(p, team->id, CContract::kEnded, {1000000}).statusDate = c.ended;
    const OpenedContractOffer first = OpenContractOffer(*p, *team, today);
    ASSERT_GE(first.index, 0);
    EXPECT_TRUE(first.freshView);
    EXPECT_EQ(p->contracts[first.index].status, c.status);
    EXPECT_EQ(p->contracts[first.index].patience == 0, c.moodZero);
    if (!c.moodZero) {
      EXPECT_GE(p->contracts[first.index].patience, 10);
    }
    // Opened again: the same offer, no new one, and talks continue where they stopped.
    const int size = p->contracts.size();
    const OpenedContractOffer again = OpenContractOffer(*p, *team, today);
    EXPECT_EQ(again.index, first.index);
    EXPECT_FALSE(again.freshView);
    // The refused offer is handed back too, but marked as uncounted because it is no longer open.
    EXPECT_EQ(again.uncounted, c.status != CContract::kOpenOffer);
    EXPECT_EQ(p->contracts.size(), size);
  }
}

TEST_F(ContractOffers, TermsAreWrittenAsThePageShowsThem) {
  CContract& offer = Open();
  ContractOfferTerms terms = Terms({900000, 950000}, {300000, 0}, true);
  terms.subRole = 5;  // "Prospect"
  terms.role = 3;
  terms.ntc = true;
  terms.termination = 2;
  WriteContractOfferTerms(*p, offer, *team, terms);
  EXPECT_EQ(offer.supplementaryRoleOffered, 5);
  EXPECT_EQ(offer.roleOffered, 3);
  EXPECT_TRUE(offer.ntcOffered);
  EXPECT_EQ(offer.terminationClauseLeague, 2);
  EXPECT_EQ(offer.GetSalary(1, CContract::kMajor), 950000);
  EXPECT_EQ(offer.GetSalary(0, CContract::kMinor), 300000);
  EXPECT_EQ(offer.GetSalary(1, CContract::kMinor), -1);  // a box at 0 is no salary
  EXPECT_EQ(offer.GetSalary(2, CContract::kMajor), -1);
  EXPECT_EQ(offer.GetYearsRemaining(), 2);
  // Unchecked "Two Way": every minor amount is -1.
  WriteContractOfferTerms(*p, offer, *team, Terms({900000, 950000, 1000000}, {300000, 300000}, false));
  for (int slot = 0; slot < CContract::kYearSlots; ++slot) EXPECT_EQ(offer.GetSalary(slot, CContract::kMinor), -1);
  // One offer counts with its first-year major salary, 900,000 and not the 2,850,000 of three
  // years; the second write replaces the first amount instead of adding to it.
  EXPECT_EQ(team->openOfferSalaries, 900000);
  ExpectMoneyInStep();
}

TEST_F(ContractOffers, AskingTwiceCountsTheLatestAmountOnce) {
  CContract& offer = Open();
  AskForContractResponse(*p, offer, *team, Terms({700000, 700000}));
  AskForContractResponse(*p, offer, *team, Terms({800000, 800000}));
  // The amount of the first call must be taken back: counting both would give 700,000 + 800,000.
  EXPECT_EQ(team->openOfferSalaries, GetCountedOfferAmount(offer));
  ExpectMoneyInStep();
  // After he refused this team, asking does nothing.
  offer.status = CContract::kClosedByPlayer;
  // The status was set by hand, which leaves the stored total as it was.
  team->openOfferSalaries = team->SumOpenOfferSalaries();
  EXPECT_FALSE(AskForContractResponse(*p, offer, *team, Terms({2000000})));
  EXPECT_EQ(offer.GetSalary(0, CContract::kMajor), 800000);
  ExpectMoneyInStep();
}

// Two hundred seeds each play a short random negotiation, and after each step the stored total
// must equal the recount. Whichever way an offer ends, its amount has to leave the total exactly
// once.
TEST_F(ContractOffers, CommittedMoneyFollowsTheOpenOffersOverRandomSequences) {
  for (quint32 seed = 1; seed <= 200; ++seed) {
    FixtureWorld local;
    ContractWorld lw = local.BuildContractWorld();
    CTeam* t = lw.topA;
    CPlayer* player = lw.player;
    MakeFreeAgent(player);
    CPlayer* own = player;
    // Seeded after the world is set up, so the steps depend on the seed alone and a failure can be
    // repeated from the seed printed.
    RandSeedValue(seed);
    t->openOfferSalaries = t->SumOpenOfferSalaries();
    // Odd seeds play in the offseason, where a submitted offer waits, even ones in the regular
    // season, where it is decided at once.
    lw.top->seasonPhase = seed % 2 ? kPhaseOffseason : kPhaseRegularSeason;
    const int steps = 3 + static_cast<int>(RandIntMax(5));
    for (int s = 0; s < steps; ++s) {
      const OpenedContractOffer opened = OpenContractOffer(*own, *t, WorldDate());
      if (opened.index < 0) break;
      // Valid only until a contract is added, which is why the sheet case looks up the offer by
      // index again.
      CContract& offer = own->contracts[opened.index];
      const qint32 amount = 500000 + 10000 * static_cast<qint32>(RandIntMax(100));
      switch (RandIntMax(4)) {
        case 0:
        case 1:
          AskForContractResponse(*own, offer, *t, Terms({amount, amount}));
          break;
        case 2:
          SubmitContractOffer(*own, offer, *t, Terms({amount}));
          break;
        case 3:
          CloseContractOffer(offer);
          break;
        default: {
          CContract& sheet = local.AddContract(own, lw.topB->id, CContract::kOpenOffer, {amount, amount});
          sheet.agreed = sheet.accepted = true;
          // The sheet was added directly, so topB's total is brought in step before the match may
          // release it.
          lw.topB->openOfferSalaries = lw.topB->SumOpenOfferSalaries();
          MatchContractOfferSheet(*own, own->contracts[opened.index], &own->contracts.last(), *t);
          EXPECT_EQ(lw.topB->openOfferSalaries, lw.topB->SumOpenOfferSalaries());
        }
      }
      ASSERT_EQ(t->openOfferSalaries, t->SumOpenOfferSalaries()) << "seed " << seed << " step " << s;
      if (own->contracts.size() > 40) break;
    }
  }
}

TEST_F(ContractOffers, SubmitSignsJuniorsAtOnceAndDecidesFreeAgentsInTheSeason) {
  {
    CContract& offer = Open();
    offer.type = CContract::kJunior;
    EXPECT_EQ(SubmitContractOffer(*p, offer, *team, Terms({3000})), ContractSubmission::kSigned);
    EXPECT_EQ(p->team, team->id);
    ExpectMoneyInStep();
  }
  {
    // An own player's junior offer becomes his next contract.
    p->franchiseTeamId = team->id;
    CContract& offer = Open();
    offer.type = CContract::kJunior;
    EXPECT_EQ(SubmitContractOffer(*p, offer, *team, Terms({3000, 3000})), ContractSubmission::kNextContract);
    EXPECT_EQ(offer.status, CContract::kNext);
    ExpectMoneyInStep();
  }
  struct Case {
    quint16 phase;
    ContractSubmission result;
  };
  for (const Case& c :
       {Case{kPhaseRegularSeason, ContractSubmission::kDecided}, Case{kPhaseOffseason, ContractSubmission::kWaiting}}) {
    SCOPED_TRACE(c.phase);
    MakeFreeAgent(p);
    p->contracts.clear();
    w.top->seasonPhase = c.phase;
    CContract& offer = Open();
    AskForContractResponse(*p, offer, *team, Terms({1000000}));
    EXPECT_EQ(SubmitContractOffer(*p, p->contracts.last(), *team, Terms({1000000})), c.result);
    if (c.result == ContractSubmission::kWaiting) {
      EXPECT_TRUE(p->contracts.last().submitted);
    }
    team->openOfferSalaries = team->SumOpenOfferSalaries();
  }
}

TEST_F(ContractOffers, SeveralManagersMarkTheTeamFileAndLetTheFreeAgentDecideLater) {
  w.top->seasonPhase = kPhaseRegularSeason;
  for (const bool several : {false, true}) {
    SCOPED_TRACE(several);
    g_WorldState->MultipleManagers = several;
    MakeFreeAgent(p);
    p->contracts.clear();
    // Set to 0 so that the check below sees only what opening the offer did.
    p->contractsChanged = 0;
    CContract& offer = Open();
    EXPECT_EQ(p->contractsChanged != 0, several);
    AskForContractResponse(*p, offer, *team, Terms({1000000}));
    EXPECT_EQ(SubmitContractOffer(*p, p->contracts.last(), *team, Terms({1000000})),
              several ? ContractSubmission::kWaiting : ContractSubmission::kDecided);
    team->openOfferSalaries = team->SumOpenOfferSalaries();
  }
  g_WorldState->MultipleManagers = false;
}

// The origin is looked for in order: the club he was drafted from, then his rights entries, then
// his franchise team. The first two count only with a known club in a league whose code is not 0.
// Drafted from the farm club (code 0) with rights at euro, he gets code 7 and euro; without those
// rights he falls through to the franchise team and code 0.
TEST_F(ContractOffers, EntryLevelOfferNamesTheClubHeComesFrom) {
  w.europe->extraValue1 = 7;  // the league's origin code
  w.minor->extraValue1 = 0;
  struct Case {
    const char* name;
    qint32 draftedFrom;  // no draft record of topA when -2
    QList<CPlayer::RightsEntry> rights;
    qint32 franchise;
    quint16 code;
    qint32 originTeam;
  };
  const Case cases[] = {
      {"drafted from a coded league", w.euro->id, {}, kNoIndex, 7, w.euro->id},
      {"drafted from an unknown club: his rights", kNoIndex, {{w.europe->id, w.euro->id}}, kNoIndex, 7, w.euro->id},
      {"rights without a code are passed over",
       -2,
       {{w.minor->id, w.farm->id}, {w.europe->id, w.euro->id}},
       kNoIndex,
       7,
       w.euro->id},
      {"rights naming no club are passed over", -2, {{w.europe->id, -2}}, kNoIndex, 0, kNoIndex},
      {"drafted from a club of an uncoded league: his rights",
       w.farm->id,
       {{w.europe->id, w.euro->id}},
       kNoIndex,
       7,
       w.euro->id},
      {"else his franchise team", w.farm->id, {}, w.farm->id, 0, w.farm->id},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeFreeAgent(p);
    p->contracts.clear();
    // Eighteen in 2014, which makes the offer an entry-level one; set after MakeFreeAgent, which
    // would overwrite it as it would the franchise below.
    p->birthDate = QDate(1996, 3, 1);
    p->franchiseTeamId = c.franchise;
    p->ClearDraftRecords();
    if (c.draftedFrom != -2) {
      p->AddDraftRecordRow();
      p->SetDraftRecordValue(0, kDraftRecordTeam, team->id);
      p->SetDraftRecordValue(0, kDraftRecordFranchise, c.draftedFrom);
    }
    p->rights = c.rights;
    CContract& offer = Open();
    ASSERT_EQ(offer.type, CContract::kEntryLevel);
    EXPECT_EQ(offer.originLeagueCode, c.code);
    EXPECT_EQ(offer.originTeamId, c.originTeam);
    team->openOfferSalaries = team->SumOpenOfferSalaries();
  }
}

TEST_F(ContractOffers, JuniorOfferOutsideHisPathwayIsOftenTurnedDown) {
  struct Case {
    quint16 pathway;
    qint32 kind;
    bool mayRefuse;
  };
  const Case cases[] = {
      {kAmateurNone, kCollegeLeague, false},         {kAmateurCollege, kCollegeLeague, false},
      {kAmateurCollege, kMajorJuniorLeague, true},   {kAmateurJunior, kMajorJuniorLeague, false},
      {kAmateurJunior, kCollegeLeague, true},        {kAmateurEuropeanJunior, kEuropeanJuniorLeague, false},
      {kAmateurEuropeanJunior, kJuniorALeague, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pathway << " in " << c.kind);
    w.top->juniorType = c.kind;
    int refused = 0;
    // Enough tries for wide bounds: 0.7 x 200 = 140 is expected, between 100 and 180.
    constexpr int kTries = 200;
    for (int i = 0; i < kTries; ++i) {
      MakeFreeAgent(p);
      p->contracts.clear();
      p->amateurStatus = c.pathway;
      p->birthDate = QDate(1997, 3, 1);
      CContract& offer = Open();
      ASSERT_EQ(offer.type, CContract::kJunior);
      // agreed is set whether he refuses or not; the status tells the two apart.
      EXPECT_TRUE(offer.agreed);
      if (offer.status == CContract::kClosedByPlayer) {
        ++refused;
        EXPECT_EQ(offer.salaryDemand, -97);
        EXPECT_EQ(offer.patience, 0);
      }
    }
    if (c.mayRefuse) {
      EXPECT_GT(refused, kTries / 2);  // seven in ten
      EXPECT_LT(refused, kTries * 9 / 10);
    } else {
      EXPECT_EQ(refused, 0);
    }
  }
}

TEST_F(ContractOffers, MatchTakesTheSheetsRemainingYearsOnly) {
  // Restricted player of topA whose rights topA holds; topB's sheet has run one year.
  p->SetRightsTeam(w.top->id, team->id);
  CContract& own = Open();
  // Five years, longer than the sheet, so leftover years would show after the match.
  WriteContractOfferTerms(*p, own, *team, Terms({700000, 700000, 700000, 700000, 700000}));
  // Kept because AddContract below may move the list and leave own dangling.
  const int ownIndex = p->contracts.size() - 1;
  EXPECT_FALSE(MatchContractOfferSheet(*p, own, nullptr, *team));
  EXPECT_EQ(own.status, CContract::kOpenOffer);

  CContract& sheet =
      world.AddContract(p, w.topB->id, CContract::kOpenOffer, {1, 1200000, 1300000}, {1, 500000, 600000});
  // The year in slot 0 is used up, so slots 1 and 2 move to slots 0 and 1 of the matched offer and
  // its slot 2 becomes -1.
  sheet.currentYear = 1;
  sheet.agreed = sheet.accepted = true;
  sheet.terminationClauseLeague = 2;
  w.topB->openOfferSalaries = w.topB->SumOpenOfferSalaries();
  ASSERT_EQ(FindMatchableOfferSheet(*p, *team), &p->contracts.last());
  ASSERT_TRUE(MatchContractOfferSheet(*p, p->contracts[ownIndex], FindMatchableOfferSheet(*p, *team), *team));
  const CContract& matched = p->contracts[ownIndex];
  EXPECT_EQ(matched.status, CContract::kNext);
  EXPECT_EQ(matched.GetSalary(0, CContract::kMajor), 1200000);
  EXPECT_EQ(matched.GetSalary(1, CContract::kMinor), 600000);
  EXPECT_EQ(matched.GetSalary(2, CContract::kMajor), -1);
  EXPECT_EQ(matched.GetYearsRemaining(), 2);
  EXPECT_EQ(matched.terminationClauseLeague, 2);
  EXPECT_EQ(p->contracts.last().status, CContract::kClosedOffer);
  EXPECT_EQ(w.topB->openOfferSalaries, 0);
  ExpectMoneyInStep();
}

TEST_F(ContractOffers, SheetChosenForAHumanRightsHolderCanBeMatched) {
  p->contracts.clear();
  p->SetRightsTeam(w.top->id, team->id);
  p->rightsLeague = w.top->id;
  CContract& sheet = world.AddContract(p, w.topB->id, CContract::kOpenOffer, {1500000, 1500000});
  sheet.agreed = true;
  sheet.daysToAnswer = 0;
  // Agreed but not yet accepted: the rights holder has nothing to match until the player decides.
  EXPECT_EQ(FindMatchableOfferSheet(*p, *team), nullptr);
  p->DecideOnContractOffers();
  ASSERT_TRUE(p->contracts.at(0).offerSheet);
  EXPECT_TRUE(p->contracts.at(0).accepted);
  EXPECT_EQ(FindMatchableOfferSheet(*p, *team), &p->contracts.at(0));
  // The team that wrote the sheet cannot match it.
  EXPECT_EQ(FindMatchableOfferSheet(*p, *w.topB), nullptr);
}

TEST_F(ContractOffers, RefusalsNameThePlayerSafely) {
  CContract& offer = Open();
  w.topRules->minimumAge = 18;
  p->birthDate = QDate(2000, 1, 1);
  // Born in 2000 he is 14, below the minimum age of 18.
  const ContractOfferVerdict young = JudgeContractOffer(*p, offer, *team, true, 3);
  EXPECT_TRUE(young.blocked);
  EXPECT_TRUE(young.message.endsWith(" is too young!")) << young.message.toStdString();
  p->birthDate = QDate(1986, 3, 1);
  // The same man of 28 is too old with a last argument of 0 and passes with 3.
  const ContractOfferVerdict old = JudgeContractOffer(*p, offer, *team, true, 0);
  EXPECT_TRUE(old.blocked);
  EXPECT_TRUE(old.message.endsWith(" is too old!"));
  EXPECT_FALSE(old.message.contains('<'));
  const ContractOfferVerdict open = JudgeContractOffer(*p, offer, *team, true, 3);
  EXPECT_FALSE(open.blocked);
}

TEST_F(ContractOffers, ProtectedListAndContractMaximumGateANewNegotiation) {
  world.AddPlayer(team->id, team->id);
  world.AddPlayer(team->id, team->id);
  CContract& offer = Open();
  const int counted = team->GetProtectedListCount();
  // counted - 1 has to stay above 0, since a limit of 0 means no limit, as the first and last rows
  // use it.
  ASSERT_GE(counted, 2);
  struct Case {
    int protectedList;
    int contractMaximum;
    bool freshView;
    const char* message;  // empty: no refusal of this kind
  };
  // The list is too small only when the count exceeds it, and this check is skipped once talks are
  // under way (freshView false).
  const Case cases[] = {
      {counted - 1, 0, true, "Not enough free space on the Protected List."},
      {counted - 1, 0, false, ""},
      {counted, 0, true, ""},
      {0, 1, true, "Contract Maximum Limit reached."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    w.topRules->playerProtectedList = static_cast<quint16>(c.protectedList);
    w.topRules->contractMaximum = static_cast<quint16>(c.contractMaximum);
    const ContractOfferVerdict verdict = JudgeContractOffer(*p, offer, *team, c.freshView, 3);
    const bool refused = QString::fromLatin1(c.message).size() > 0;
    EXPECT_EQ(verdict.blocked && verdict.message == QLatin1String(c.message), refused) << verdict.message.toStdString();
  }
}

TEST_F(ContractOffers, DropsAnAnsweredOfferNeverFilledIn) {
  CContract& offer = Open();
  // The offer has no salary, so it is closed and its answer taken back; the 900,000 of the second
  // offer keeps that one open.
  offer.answerAccepted = true;
  DropUnfilledContractOffer(offer);
  EXPECT_EQ(offer.status, CContract::kClosedOffer);
  EXPECT_FALSE(offer.answerAccepted);
  CContract& other = world.AddContract(p, w.topB->id, CContract::kOpenOffer, {900000});
  other.answerAccepted = true;
  DropUnfilledContractOffer(other);
  EXPECT_EQ(other.status, CContract::kOpenOffer);
}

// The first-year minor box of an entry-level offer: the rules' maximum minor salary, else the
// entry-level maximum; neither set (0 or -1 is none) holds the amount to nothing.
TEST(ContractOfferAmounts, EntryLevelMinorMaximum) {
  const struct {
    qint32 maxMinor, entryLevelMax, limit;
  } cases[] = {{70000, 925000, 70000},
               {0, 925000, 925000},
               {0, -1, std::numeric_limits<qint32>::max()},
               {0, 0, std::numeric_limits<qint32>::max()}};
  for (const auto& c : cases) {
    CLeagueRules rules;
    rules.maxMinorSalary = c.maxMinor;
    rules.entryLevelMax = c.entryLevelMax;
    EXPECT_EQ(GetEntryLevelMinorMaximum(&rules), c.limit) << c.maxMinor << " " << c.entryLevelMax;
  }
  // Missing rules allow nothing, unlike rules that set no maximum.
  EXPECT_EQ(GetEntryLevelMinorMaximum(nullptr), 0);
}

// Amounts are rounded up and exact ones stay: 123,456 gives 125,000, while 10,500 is kept. A bound
// belongs to the higher step: 49,999 moves by 1,000 and 50,000 by 5,000.
TEST(ContractOfferAmounts, RoundingAndSteps) {
  const std::pair<qint32, qint32> rounded[] = {{9950, 10000},      {10001, 10500}, {123456, 125000},
                                               {1000001, 1010000}, {10500, 10500}, {0, 0}};
  for (const auto& [in, out] : rounded) EXPECT_EQ(RoundOfferAmount(in), out) << in;
  const std::pair<qint32, int> steps[] = {{49999, 1000}, {50000, 5000}, {100000, 50000}, {3000000, 100000}};
  for (const auto& [in, step] : steps) EXPECT_EQ(GetOfferAmountStep(in), step) << in;
}
}  // namespace

// Major roles run from 0 to 14 and supplementary ones from 0 to 8. A role outside its list is
// turned down and leaves the offer as it was, and neither setter touches the other's field.
TEST(ContractOfferRoles, OnlyRolesOfTheirListsAreOffered) {
  const struct {
    bool major;
    int role;
    bool taken;
  } cases[] = {{true, 0, true},  {true, 14, true}, {true, 15, false}, {true, -1, false},
               {false, 0, true}, {false, 8, true}, {false, 9, false}, {false, -1, false}};
  for (const auto& c : cases) {
    CContract offer;
    // 3 is in both lists and in none of the cases, so a field still at 3 was not written.
    offer.roleOffered = offer.supplementaryRoleOffered = 3;
    EXPECT_EQ(c.major ? SetOfferedMajorRole(offer, c.role) : SetOfferedSupplementaryRole(offer, c.role), c.taken)
        << c.major << " " << c.role;
    EXPECT_EQ(c.major ? offer.roleOffered : offer.supplementaryRoleOffered, c.taken ? c.role : 3)
        << c.major << " " << c.role;
    EXPECT_EQ(c.major ? offer.supplementaryRoleOffered : offer.roleOffered, 3) << c.major << " " << c.role;
  }
}
