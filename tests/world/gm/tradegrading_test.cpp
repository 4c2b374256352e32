/*
 * Grades trade and transfer offers on fixed worlds and checks the texts a scout or a partner team
 * gives about them. Grades run on a ladder where 6 means balanced, higher is better for the team
 * asked and 0 is a plain no. Grading also writes to its inputs: the offer's answer and rounds, and
 * the player's transfer value and quote date. The cases therefore rebuild the world before each
 * grade that must start from a clean state.
 */
#include "world/gm/tradegrading.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/trade_world.h"
#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Submitted but not yet answered. Side one lists what team one gives, so a player added there
// counts in team two's favour.
CTradeOffer* NewOffer(const TradeWorld& w) {
  CTradeOffer* offer = GetFreeTradeOffer();
  offer->teamOne = w.one->id;
  offer->teamTwo = w.two->id;
  offer->date = WorldDate();
  offer->status = CTradeOffer::kSubmitted;
  return offer;
}

}  // namespace

TEST(TradeGrading, EmptyOfferIsBalancedAndPayrollRoomOverridesTheLadder) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  CTradeOffer* offer = NewOffer(w);
  EXPECT_EQ(w.two->GradeTradeOffer(offer, false), 6);
  // The answer stays at -1 as long as no reason to refuse has been found.
  EXPECT_EQ(offer->answer, -1);

  // Team one gives its centre for nothing: far more than team two gives.
  offer->playersOne << w.PlayerOf(w.one, 2)->id;
  EXPECT_EQ(w.two->GradeTradeOffer(offer, false), 10);
  EXPECT_EQ(offer->answer, -1);
  // Seen from team one the same offer gives everything away.
  EXPECT_EQ(w.one->GradeTradeOffer(offer, true), 0);
  EXPECT_EQ(offer->answer, 0);

  // His salary of 1,000,000 no longer fits team two's budget.
  w.two->payrollBudget = 0;
  // Payroll comes before value: the offer that graded 10 above now grades 0. The answer tells the
  // two refusals apart, 0 for too little in return and 1 for no payroll room.
  EXPECT_EQ(w.two->GradeTradeOffer(offer, false), 0);
  EXPECT_EQ(offer->answer, 1);
}

TEST(TradeGrading, GoalieBehindABetterKeptGoalieLosesTheWholeDifference) {
  // Team one's goalie (6.0, too old for the youth step) for team two's centre (5.5). Team two
  // keeps its own goalie.
  struct Case {
    double keptGoalie;
    quint16 grade;
  };
  // The goalie kept is better by 1.0 in the first case and by 2.5 in the second. Only that gap
  // changes, and it takes the grade from 6 down to 3.
  for (const Case& c : {Case{7.0, 6}, Case{8.5, 3}}) {
    FixtureWorld world;
    TradeWorld w = BuildTradeWorld(world);
    CPlayer* goalie = w.PlayerOf(w.one, 0);
    // Ability and potential are set equal so that no expected growth enters the comparison.
    goalie->ability = goalie->potential = 6.0;
    goalie->birthDate = QDate(1985, 3, 1);
    CPlayer* centre = w.PlayerOf(w.two, 2);
    centre->ability = centre->potential = 5.5;
    CPlayer* kept = w.PlayerOf(w.two, 0);
    kept->ability = kept->potential = c.keptGoalie;
    CTradeOffer* offer = NewOffer(w);
    offer->playersOne << goalie->id;
    offer->playersTwo << centre->id;
    EXPECT_EQ(w.two->GradeTradeOffer(offer, false), c.grade) << c.keptGoalie;
  }
}

TEST(TradeGrading, PlayerOutsideTheAgeLimitsEmptiesTheSideButKeepsItsBestValue) {
  // Team one's centre (5.0) against team two's centre (4.0, too old for the youth step); a
  // 44-year-old added on side one
  // sets the running sum to 0 while the best value stays counted three times.
  for (bool withOldPlayer : {false, true}) {
    FixtureWorld world;
    TradeWorld w = BuildTradeWorld(world);
    CPlayer* given = w.PlayerOf(w.one, 2);
    CPlayer* got = w.PlayerOf(w.two, 2);
    got->ability = got->potential = 4.0;
    got->birthDate = QDate(1985, 3, 1);
    CTradeOffer* offer = NewOffer(w);
    offer->playersOne << given->id;
    offer->playersTwo << got->id;
    if (withOldPlayer) {
      CPlayer* old = world.AddPlayer(w.one->id);
      old->birthDate = QDate(1970, 1, 5);
      // At 9.0 he would lift side one if he were counted like anyone else, so the fall from 10 to
      // 6 can only come from his age.
      old->ability = old->potential = 9.0;
      // Added after the centre on purpose: the reset then wipes a sum that already holds the
      // centre's value.
      offer->playersOne << old->id;
    }
    EXPECT_EQ(w.two->GradeTradeOffer(offer, false), withOldPlayer ? 6 : 10) << withOldPlayer;
  }
}

TEST(TradeGrading, TransferLadderAndNegotiationRounds) {
  struct Case {
    qint32 money;
    bool final;
    quint16 grade;
    // Expected count after grading. In these cases it rises only when the offer is not final and
    // grades below 6.
    quint16 rounds;
  };
  const qint32 value = 1000000;
  // All sums are set against a value of 1,000,000. Paying it exactly gives 6 and one less gives 5,
  // while 499,999 is under half and gives 1. Going above it, 1,200,001 gives 7 and 1,700,001 gives
  // 9.
  const Case cases[] = {
      {value, false, 6, 0}, {value - 1, false, 5, 1}, {value - 1, true, 5, 0}, {value / 2 - 1, false, 1, 1},
      {800000, true, 4, 0}, {1200001, true, 7, 0},    {1700001, false, 9, 0},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    TradeWorld w = BuildTradeWorld(world);
    CPlayer* player = w.PlayerOf(w.two, 2);
    player->transferValue = value;
    CTradeOffer* offer = NewOffer(w);
    offer->isTrade = false;
    offer->player = player->id;
    offer->playersTwo << player->id;
    offer->askingPrice = 0;  // the raised value may never pass it
    offer->moneyOne = c.money;
    EXPECT_EQ(GradeTransferOffer(offer, c.final), c.grade) << c.money;
    EXPECT_EQ(offer->rounds, c.rounds) << c.money;
    // A short offer that is not final can raise the value, but the asking price of 0 caps the
    // rise, so the number is unchanged in each case.
    EXPECT_EQ(player->transferValue, value) << c.money;
    EXPECT_EQ(player->transferQuoteDate, WorldDate());
  }
}

TEST(TradeGrading, ClearedTransferValueIsWorkedOutBeforeGrading) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  CPlayer* player = w.PlayerOf(w.two, 0);
  // Zero stands for a value not worked out yet. Graded against a real zero, a payment of 1 would
  // look generous instead of earning the low grade expected below.
  player->transferValue = 0;
  CTradeOffer* offer = NewOffer(w);
  offer->isTrade = false;
  offer->player = player->id;
  offer->moneyOne = 1;
  EXPECT_EQ(GradeTransferOffer(offer, true), 1) << "a token sum is no basis for a sale";
  EXPECT_GT(player->transferValue, 1);
}

TEST(TradeGrading, AppraisalAndInformationTexts) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  CTradeOffer* offer = NewOffer(w);
  // No team is run by a human yet, so there is no scout to name and the text opens with the
  // general wording.
  EXPECT_EQ(GetTradeAppraisalText(offer->id),
            QStringLiteral("Scout appraisal: I think that they will probably accept this offer."));

  w.one->humanControlled = true;
  CPersonal* scout = world.AddStaff(kRoleScout);
  // The scout is found through the human-controlled team he works for, which is why both that flag
  // and his team are set before asking again.
  scout->team = w.one->id;
  scout->firstName = AddFirstName(QStringLiteral("Ada"));
  scout->lastName = AddLastName(QStringLiteral("Lund"));
  EXPECT_EQ(GetTradeAppraisalText(offer->id),
            QStringLiteral("Ada Lund: I think that they will probably accept this offer."));
  w.two->humanControlled = true;
  // With humans on both sides there is no computer decision to predict, so the text is empty.
  EXPECT_EQ(GetTradeAppraisalText(offer->id), QString());

  // Without a scout the partner text names nobody.
  const QString info = w.two->GetTradeOfferInfoText(-1, offer);
  EXPECT_TRUE(info.startsWith(QStringLiteral("Scout appraisal: The "))) << info.toStdString();
  EXPECT_FALSE(info.contains(QStringLiteral("Your Scout"))) << info.toStdString();
  EXPECT_TRUE(w.two->GetTradeOfferInfoText(scout->id, offer)
                  .startsWith(QStringLiteral("Your scout Ada Lund thinks that the "), Qt::CaseInsensitive));

  // The payroll line names the partner in the possessive; a plural name takes the apostrophe alone.
  const struct {
    const char* name;
    const char* nickname;
    const char* opening;
  } payrollCases[] = {
      {"Trade Two", "", "<br><br>Trade Two's current total payroll is "},
      {"Glacier Bay", "Glaciers", "<br><br>Glacier Bay Glaciers' current total payroll is "},
  };
  for (const auto& c : payrollCases) {
    w.two->name = QString::fromLatin1(c.name);
    w.two->nickname = QString::fromLatin1(c.nickname);
    // Puts the nickname after the name, so the possessive falls on "Glaciers" and takes only an
    // apostrophe.
    w.two->nicknameFirst = false;
    const QString payroll = w.two->GetTradeOfferInfoText(-1, offer);
    EXPECT_TRUE(payroll.contains(QString::fromLatin1(c.opening))) << payroll.toStdString();
  }
  // Leaves the plain team name as the only part that is checked for escaping below.
  w.two->nickname.clear();

  // The texts are rich text: names are escaped.
  scout->lastName = AddLastName(QStringLiteral("<b>Lund</b>"));
  w.two->name = QStringLiteral("<i>Two</i>");
  const QString marked = w.two->GetTradeOfferInfoText(scout->id, offer);
  EXPECT_TRUE(marked.contains(QStringLiteral("&lt;b&gt;Lund&lt;/b&gt;"))) << marked.toStdString();
  EXPECT_TRUE(marked.contains(QStringLiteral("&lt;i&gt;Two&lt;/i&gt;"))) << marked.toStdString();
  EXPECT_FALSE(marked.contains(QStringLiteral("<b>"))) << marked.toStdString();
  scout->lastName = AddLastName(QStringLiteral("Lund"));

  // A transfer's text fixes the asking price at 1.2 to 1.4 times the worked-out value.
  CPlayer* player = w.PlayerOf(w.two, 2);
  // Zero makes the text call work out the value itself; the price is then set from that result.
  player->transferValue = 0;
  offer->isTrade = false;
  offer->player = player->id;
  offer->askingPrice = 0;
  const QString ask = w.two->GetTradeOfferInfoText(-1, offer);
  // Must hold before the range checks, since with a value of 0 both limits would be 0 and an unset
  // price would pass.
  ASSERT_GT(player->transferValue, 0);
  EXPECT_GE(offer->askingPrice, static_cast<qint32>(1.2 * player->transferValue));
  // The upper limit sits a little above 1.4 to leave room for rounding. A value of 1,000,000
  // allows prices from 1,200,000 to 1,450,000.
  EXPECT_LE(offer->askingPrice, static_cast<qint32>(1.45 * player->transferValue));
  EXPECT_TRUE(ask.startsWith(QStringLiteral("We want "))) << ask.toStdString();
}
