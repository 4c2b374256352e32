// The owner's answers in a human manager's job talks.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/stafflife_world.h"
#include "support/random_control.h"
#include "world/records/base/money.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {

// An owner with 500,000 for 3 years on the table and three answers to give. The constructor opens
// the talks as its last step, so each test begins after the greeting.
struct Talks {
  FixtureWorld world;
  JobMarketWorld w = BuildJobMarketWorld(world);
  // This pointer and the next are taken from w, which in turn needs world, so the four members
  // must keep this order.
  CPersonal* owner = w.owners[0];
  CPersonal* manager = w.seeker;
  Talks() {
    // The answer method is not told which manager is asking, so the current manager has to be set
    // before the opening call below.
    g_CurrentManager = static_cast<quint16>(manager->id);
    owner->offeredSalary = 500000;
    owner->offeredLength = 3;
    owner->answersLeft = 3;
    owner->GetJobNegotiationAnswer(0, 0, true, false);
  }
  // The wording the owner uses whenever he names new or unchanged terms after a demand; tests put
  // the sentence about his move in front of it.
  QString Counter(qint32 salary, quint16 length) const {
    return QStringLiteral("Here is my counter offer:<br>A yearly salary of %1 and a contract length of %2 year(s).")
        .arg(ConvertMoneyToString(salary))
        .arg(length);
  }
};

}  // namespace

TEST(JobTalks, OpeningOffersTheOwnersTerms) {
  Talks t;
  EXPECT_EQ(
      t.owner->GetJobNegotiationAnswer(0, 0, true, false),
      QStringLiteral("Thank you very much for your interest in the job.<br>I can offer a yearly salary of: %1 and "
                     "a contract length of 3 year(s).")
          .arg(ConvertMoneyToString(500000)));
  // Opening leaves no demand on record and costs no answer: after the constructor's opening and
  // this one there are still 3.
  EXPECT_EQ(t.manager->demandedSalary, kNoDemandedSalary);
  EXPECT_EQ(t.manager->demandedLength, kNoDemandedLength);
  EXPECT_EQ(t.owner->answersLeft, 3);
  // A manager who already works for the owner's team is greeted as someone renewing, so only the
  // start of the text is compared.
  t.manager->team = t.owner->team;
  EXPECT_TRUE(t.owner->GetJobNegotiationAnswer(0, 0, true, false)
                  .startsWith(QStringLiteral("I think we should continue the successful work.")));
}

TEST(JobTalks, EveryAnswerCostsUntilTheOwnerStops) {
  Talks t;
  {
    ScopedRandScript k{{0.0}};  // k = 3: 500,000 + 3 x 5,000
    // 700,000 is still above the raised 515,000, so the owner counters instead of closing the
    // deal, and the new figure stays as his offer for the next round.
    EXPECT_EQ(
        t.owner->GetJobNegotiationAnswer(700000, 3, false, false),
        QStringLiteral("Your salary demand is too high.<br><br>Ok, I will add some money. ") + t.Counter(515000, 3));
  }
  EXPECT_EQ(t.owner->answersLeft, 2);
  // Asking more than last time costs an answer and changes nothing.
  EXPECT_EQ(
      t.owner->GetJobNegotiationAnswer(800000, 3, false, false),
      QStringLiteral("Your last demand was smaller!<br>Here is my offer again: A yearly salary of %1 and a contract "
                     "length of 3 year(s).")
          .arg(ConvertMoneyToString(515000)));
  EXPECT_EQ(t.owner->answersLeft, 1);
  EXPECT_EQ(t.owner->offeredSalary, 515000);
  // The same demand again costs nothing.
  EXPECT_TRUE(t.owner->GetJobNegotiationAnswer(800000, 3, false, false).startsWith(QStringLiteral("Here is my offer")));
  EXPECT_EQ(t.owner->answersLeft, 1);
  {
    // Going down from 800,000 to 700,000 is a fresh demand and not a higher one, so the owner
    // bargains again and spends his last answer.
    ScopedRandScript k{{0.0}};
    t.owner->GetJobNegotiationAnswer(700000, 3, false, false);
  }
  EXPECT_EQ(t.owner->answersLeft, 0);
  // With no answers left the amount no longer matters: 100,000 is far below his offer and would
  // otherwise be an easy deal, yet he refuses it like the rest, and the count stays at 0 instead
  // of dropping below it.
  for (qint32 demand : {100000, 700000, 530000})
    EXPECT_EQ(t.owner->GetJobNegotiationAnswer(demand, 3, false, false),
              QStringLiteral("I'm not interested in further negotiations!"));
  EXPECT_EQ(t.owner->answersLeft, 0);
}

TEST(JobTalks, TheOwnerMovesOnLengthWithinOneToTen) {
  // The offer follows a demand one year up or down when the first draw is 0.0 and stays put when
  // it is 0.5. At 10 and at 1 it stays even with a draw of 0.0, because the next step would leave
  // the range.
  const struct {
    quint16 offered, demanded;
    double chance;
    quint16 newLength;
    const char* move;
  } cases[] = {
      {3, 4, 0.0, 4, "<br>Ok, I will raise the contract duration. "},
      {3, 2, 0.0, 2, "<br>Ok, I will reduce the contract duration. "},
      {3, 4, 0.5, 3, "<br>Ok, I will add some money but I insist on the contract length. "},
      {10, 11, 0.0, 10, "<br>Ok, I will add some money but I insist on the contract length. "},
      {1, 0, 0.0, 1, "<br>Ok, I will add some money but I insist on the contract length. "},
  };
  for (const auto& c : cases) {
    Talks t;
    t.owner->offeredLength = c.offered;
    {
      // Draws are used in the order given, so the one that decides about the length has to come
      // first.
      ScopedRandScript draws{{c.chance, 0.0}};
      EXPECT_TRUE(t.owner->GetJobNegotiationAnswer(900000, c.demanded, false, false).contains(QLatin1String(c.move)))
          << c.offered << " " << c.demanded;
    }
    EXPECT_EQ(t.owner->offeredLength, c.newLength) << c.offered << " " << c.demanded;
    // Insisting on the length costs an answer just as giving way does.
    EXPECT_EQ(t.owner->answersLeft, 2) << c.offered << " " << c.demanded;
  }
}

TEST(JobTalks, DealsAreMade) {
  {
    // An offer that passes the demand at the same length stops at the demand.
    Talks t;
    // The raise of 15,000 would lead to 515,000, which is more than the 510,000 asked, so the
    // offer is held at 510,000 and both sides agree.
    ScopedRandScript k{{0.0}};
    EXPECT_EQ(t.owner->GetJobNegotiationAnswer(510000, 3, false, false), QStringLiteral("Ok, let's make a deal!"));
    EXPECT_TRUE(t.owner->dealAgreed);
    EXPECT_EQ(t.owner->offeredSalary, 510000);
  }
  {
    Talks t;
    // With the last argument true the owner repeats his terms without adding money, so no draw is
    // scripted here. The next call asks for exactly those terms and closes the deal.
    EXPECT_EQ(t.owner->GetJobNegotiationAnswer(600000, 3, false, true), t.Counter(500000, 3));
    EXPECT_EQ(t.owner->GetJobNegotiationAnswer(500000, 3, false, true), QStringLiteral("Ok, let's make a deal!"));
    // After an agreement the demand is no longer weighed: even 900,000 for 5 years gets the same
    // reply.
    EXPECT_EQ(t.owner->GetJobNegotiationAnswer(900000, 5, false, false), QStringLiteral("Ok, let's make a deal!"));
  }
}
