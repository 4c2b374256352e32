// News of the teams' general managers and head coaches.
#include "news/staffnews.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/newsnotices_world.h"
#include "news/newstestsupport.h"
#include "world/leagues/league.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Drives the staff news functions in two ways. With a TextRecorder in place, the tests see which
// text categories and objects a function asks for; with GameTexts, the real sentences are drawn
// and checked for errors and escaping. The league items share one table, Cases(), which both kinds
// of test walk through. The private messages, job offers and expiring staff contracts, are checked
// separately because recipient, subject and slots differ.
class StaffNews : public ::testing::Test {
 protected:
  FixtureWorld world;
  NoticesWorld w = BuildNoticesWorld(world);
  ContractWorld& c = w.contracts;

  // One table row: post sends the item, subject and body are the text categories it must draw, and
  // person and second are the people handed to the texts. second is null when just one person is
  // involved. answer is the expected inbox flag.
  struct Case {
    const char* name;
    std::function<void()> post;
    int subject, body;
    CPersonal* person;
    CPersonal* second;
    qint32 action;
    bool answer;
  };
  // Every league news item of the family, with its texts and objects.
  QList<Case> Cases() {
    CPersonal* coach = w.headCoach;
    CPersonal* gm = c.manager;
    const qint32 none = CMessage::kNoAction;
    // The lambdas copy the two local pointers and reach c through the fixture, so they stay usable
    // after this function returns but not beyond the test. The category numbers cannot be derived
    // from each other: "gm dismissed" pairs 153 with 156, and "losing run" has its subject at 316,
    // after the body at 315.
    return {
        {"fired", [=] { PostManagerFiredMessage(c.topA, gm); }, 154, 155, gm, nullptr, none, true},
        {"hired gm", [=] { PostStaffHiredNews(true, c.topA, gm); }, 157, 158, gm, nullptr, none, false},
        {"hired coach", [=] { PostStaffHiredNews(false, c.topA, coach); }, 307, 308, coach, nullptr, none, false},
        {"extension", [=] { PostManagerExtensionNews(c.topA, gm); }, 161, 162, gm, nullptr, none, false},
        {"manager contract", [=] { PostManagerContractExpiringNews(c.topA, gm); }, 159, 160, gm, nullptr,
         CMessage::kManagerContract, true},
        {"coach retired", [=] { PostHeadCoachRetiredNews(c.topA, coach); }, 224, 225, coach, nullptr, none, false},
        {"gm retired", [=] { PostGeneralManagerRetiredNews(c.topA, gm); }, 226, 227, gm, nullptr, none, false},
        {"gm dismissed", [=] { PostStaffDismissedNews(true, c.topA, gm); }, 153, 156, gm, nullptr, none, false},
        {"coach dismissed", [=] { PostStaffDismissedNews(false, c.topA, coach); }, 299, 300, coach, nullptr, none,
         false},
        {"left", [=] { PostStaffLeftTeamNews(c.topA, coach); }, 309, 310, coach, nullptr, none, false},
        {"gm pressure", [=] { PostStaffUnderPressureNews(true, c.topA, gm); }, 301, 302, gm, nullptr, none, false},
        {"coach pressure", [=] { PostStaffUnderPressureNews(false, c.topA, coach); }, 303, 304, coach, nullptr, none,
         false},
        {"losing run", [=] { PostCoachPressureNews(c.topA, coach, gm); }, 316, 315, coach, gm, none, false},
    };
  }
};

TEST_F(StaffNews, EachItemDrawsItsTextsWithTheTeamAndTheStaff) {
  const QList<Case> cases = Cases();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A new recorder for each row keeps the requests of earlier rows out of the comparison. While
    // it is in place a text comes out as its category, for example "[T154]".
    TextRecorder texts;
    k.post();
    CMessage* m = LastNews();
    ASSERT_TRUE(m);
    // The order counts: the subject's text is requested first, then the body's.
    EXPECT_EQ(texts.Categories(), (QList<int>{k.subject, k.body}));
    // The team comes first, then the person and, for the losing run, the general manager as third
    // object. People are compared as CPerson pointers, the form in which the texts receive them.
    QList<TextRecorder::Pair> objects = {{c.topA, kTextTeam}, {static_cast<const CPerson*>(k.person), kTextPerson}};
    if (k.second) objects << TextRecorder::Pair(static_cast<const CPerson*>(k.second), kTextPerson);
    EXPECT_EQ(texts.Objects(0), objects);
    EXPECT_EQ(texts.Objects(1), objects);
    EXPECT_EQ(m->GetSubject(), QStringLiteral("[T%1]").arg(k.subject));
    EXPECT_EQ(m->GetBody(), QStringLiteral("[T%1]").arg(k.body));
    EXPECT_EQ(m->delivery, CMessage::kLeagueNotice);
    EXPECT_EQ(m->category, 0);
    EXPECT_EQ(m->typeByte, 3);
    EXPECT_EQ(m->subjectKind, 0);
    EXPECT_EQ(m->subjectId, c.topA->id);
    EXPECT_EQ(m->leagueSlots[0], c.top->id);
    // The team is already the subject of the message, so its slot stays empty. The contract
    // message further down is the reverse: the coach is the subject and the team goes into the
    // slot.
    EXPECT_EQ(m->teamSlots[0], -1);
    EXPECT_EQ(m->actionCode, k.action);
    // League news of his own league reaches the human manager, asking for an answer or not.
    const CInboxEntry* entry = EntryFor(m, c.manager->id);
    ASSERT_TRUE(entry);
    // The flag is listed separately because it does not follow from the action code: the "fired"
    // row has no action and is flagged all the same.
    EXPECT_EQ(entry->flagged, k.answer);
  }
}

TEST_F(StaffNews, OffersAndExpiringContractsArePrivateAndWaitForAnAnswer) {
  // The job offer of topB to the manager.
  TextRecorder texts;
  PostJobOfferMessage(c.topB, c.manager);
  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  EXPECT_EQ(texts.Categories(), (QList<int>{305, 306}));
  EXPECT_EQ(m->delivery, CMessage::kPrivate);
  EXPECT_EQ(m->recipientId, c.manager->id);
  EXPECT_EQ(m->actionCode, CMessage::kJobOffer);
  // The subject is the club making the offer, topB, and not the manager's present club.
  EXPECT_EQ(m->subjectId, c.topB->id);
  ASSERT_TRUE(EntryFor(m, c.manager->id));
  EXPECT_TRUE(EntryFor(m, c.manager->id)->flagged);

  // The head coach's expiring contract, to topA's general manager, about the coach.
  texts.requests.clear();
  PostStaffContractExpiringMessage(c.topA, w.headCoach);
  m = LastNews();
  // The recorder was emptied before this post; otherwise 305 and 306 from the job offer would
  // stand in front of these two.
  EXPECT_EQ(texts.Categories(), (QList<int>{317, 318}));
  EXPECT_EQ(texts.Objects(0),
            (QList<TextRecorder::Pair>{{c.topA, kTextTeam}, {static_cast<const CPerson*>(w.headCoach), kTextPerson}}));
  EXPECT_EQ(m->delivery, CMessage::kPrivate);
  EXPECT_EQ(m->recipientId, c.manager->id);
  EXPECT_EQ(m->actionCode, CMessage::kStaffContract);
  EXPECT_EQ(m->subjectKind, 1);
  EXPECT_EQ(m->subjectId, w.headCoach->id);
  EXPECT_EQ(m->teamSlots[0], c.topA->id);
  EXPECT_EQ(m->leagueSlots[0], c.top->id);
  ASSERT_TRUE(EntryFor(m, c.manager->id));
  // Both private messages wait for a reply, so the entry is flagged; the assertion above keeps a
  // missing entry from being dereferenced.
  EXPECT_TRUE(EntryFor(m, c.manager->id)->flagged);

  // No team, or a team without a general manager: nothing.
  const int count = NewsCount();
  PostStaffContractExpiringMessage(nullptr, w.headCoach);
  // Euro has no general manager in this world, so there is nobody to address.
  PostStaffContractExpiringMessage(c.euro, w.headCoach);
  EXPECT_EQ(NewsCount(), count);
}

TEST_F(StaffNews, TheGamesTextsNameTheTeamAndTheStaffEscaped) {
  // Real texts take the recorder's place here, so the wording depends on the entry drawn. The
  // checks therefore look for names and error marks and not for whole sentences.
  GameTexts texts;
  ASSERT_TRUE(texts.loaded) << texts.error.toStdString();
  for (const Case& k : Cases()) {
    k.post();
    ASSERT_TRUE(LastNews());
    // The row's name goes into the failure output, as this loop has no trace scope to tell the
    // rows apart.
    EXPECT_FALSE(HasErrorText(*LastNews())) << k.name << ": " << LastNews()->GetBody().toStdString();
  }
  PostJobOfferMessage(c.topB, c.manager);
  EXPECT_FALSE(HasErrorText(*LastNews())) << LastNews()->GetBody().toStdString();
  PostStaffContractExpiringMessage(c.topA, w.headCoach);
  EXPECT_FALSE(HasErrorText(*LastNews())) << LastNews()->GetBody().toStdString();

  PostStaffHiredNews(false, c.topA, w.headCoach);
  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  EXPECT_FALSE(HasErrorText(*m)) << m->GetBody().toStdString();
  // A subject may name the coach or the team depending on the text drawn, so either one is
  // accepted, but in escaped form.
  EXPECT_TRUE(m->GetSubject().contains(QLatin1String("&lt;i&gt;Coach&lt;/i&gt;")) ||
              m->GetSubject().contains(QLatin1String("&lt;Bolts&gt;")))
      << m->GetSubject().toStdString();
  // The names contain markup on purpose. Finding the raw tags would mean a name was inserted
  // unescaped; the last check makes sure the coach is really in the body.
  EXPECT_FALSE(m->GetBody().contains(QLatin1String("<i>")));
  EXPECT_FALSE(m->GetBody().contains(QLatin1String("<Bolts>")));
  EXPECT_TRUE(m->GetBody().contains(QLatin1String("&lt;i&gt;Coach&lt;/i&gt;"))) << m->GetBody().toStdString();

  PostCoachPressureNews(c.topA, w.headCoach, c.manager);
  EXPECT_FALSE(HasErrorText(*LastNews()));
  // The losing-run item is the one with two people, and its body must name the second, the general
  // manager.
  EXPECT_TRUE(LastNews()->GetBody().contains(QLatin1String("Mark Manager"))) << LastNews()->GetBody().toStdString();
}
}  // namespace
