// The private messages of contract offers, signings and offer-sheet compensation.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/newsnotices_world.h"
#include "news/contractnews.h"
#include "news/newstestsupport.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {
using Pair = TextRecorder::Pair;

// Each test gets its own fixture object, so changes to contracts, rights or control do not reach
// the next test. Messages to topA are expected at c.manager and messages to topB at holderManager,
// so the recipient id shows which side of a deal a generator addressed.
class ContractMessages : public ::testing::Test {
 protected:
  ContractMessages() {
    // The members are initialised before this body runs, so the world and its teams already exist.
    // The link is set from both ends, the manager's team and the team's generalManager.
    holderManager = world.AddStaff(kRoleGeneralManager);
    holderManager->team = c.topB->id;
    holderManager->humanManager = true;
    c.topB->generalManager = holderManager->id;
  }
  // The fields every message of these generators shares.
  void ExpectPrivate(const CMessage& m, qint32 recipient, qint32 category, qint32 subjectKind, qint32 subjectId,
                     qint32 action) {
    // The recipient is a person's id, a general manager's, and not the id of his team.
    EXPECT_EQ(m.delivery, CMessage::kPrivate);
    EXPECT_EQ(m.recipientId, recipient);
    EXPECT_EQ(m.category, category);
    // The kind says what the id refers to. In these tests kind 2 goes with a player's id and kind
    // 0 with a team's, so the two values must be checked together.
    EXPECT_EQ(m.subjectKind, subjectKind);
    EXPECT_EQ(m.subjectId, subjectId);
    EXPECT_EQ(m.actionCode, action);
    // A value of -1 marks an empty slot. These messages name what they are about through the
    // subject fields and leave the player and team slots unused.
    EXPECT_EQ(m.playerSlots[0], -1);
    EXPECT_EQ(m.teamSlots[0], -1);
  }
  // Gives false both for an unflagged entry and for no entry at all, so a false result alone does
  // not show that the person received the message.
  bool Flagged(const CMessage* m, qint32 person) {
    const CInboxEntry* entry = EntryFor(m, person);
    return entry && entry->flagged;
  }
  // Expected links come from the objects' own GetHtmlLink. The tests therefore fix the wording and
  // the link flags, but not the markup of a link.
  QString TeamLink(const CTeam* team) const { return team->GetHtmlLink(true, false, false); }
  QString FullLink(const CPerson* person) const { return person->GetHtmlLink(true, false, false); }

  // The order of these members matters: w is built from world and c refers into w, and C++
  // initialises members in the order of declaration.
  FixtureWorld world;
  NoticesWorld w = BuildNoticesWorld(world);
  ContractWorld& c = w.contracts;
  CPersonal* holderManager = nullptr;  // topB's general manager, a human
};

TEST_F(ContractMessages, TemplateMessagesGoToTheTeamTheyConcern) {
  // A position is kept here instead of a pointer, because adding another contract to the same
  // player can move the elements of his list. The pointer is taken after the addition.
  const int chosenAt = w.goalie->contracts.size() - 1;  // topA's offer sheet
  CContract& declined = world.AddContract(w.goalie, c.topB->id, CContract::kOpenOffer, {1500000});
  CContract* chosen = &w.goalie->contracts[chosenAt];
  // The order of the pairs is part of the check. The player is given as his CPerson base, the type
  // that goes with kTextPerson.
  const QList<Pair> objects = {{static_cast<const CPerson*>(w.goalie), kTextPerson},
                               {c.topA, kTextTeam},
                               {c.top, kTextLeague},
                               {chosen, kTextContract}};
  // The subject and body numbers are the text categories a generator must request. The subject
  // number also selects the function to call in the loop.
  struct Case {
    const char* name;
    int subject;
    int body;
    qint32 recipient;
    qint32 action;
  };
  // The declined message goes to topB's manager, whose 1,500,000 offer lost. The other two go to
  // the manager of topA, the team the goalie chose. The declined one also carries a different
  // action code.
  const Case cases[] = {{"declined", 16, 15, holderManager->id, CMessage::kNegotiableOffer},
                        {"chosen", 22, 21, c.manager->id, CMessage::kNoAction},
                        {"signed", 12, 11, c.manager->id, CMessage::kNoAction}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A new recorder for each case starts with no requests, so the first case must see exactly 16
    // and then 15. It is gone before the game's own texts are loaded below.
    TextRecorder texts;
    const int before = NewsCount();
    if (k.subject == 16)
      PostOfferDeclinedMessage(c.topA, w.goalie, c.top, chosen, &declined);
    else if (k.subject == 22)
      PostOfferChosenMessage(w.goalie, c.topA, c.top, chosen);
    else
      PostContractSignedMessage(w.goalie, c.topA, c.top, chosen);
    // This must hold before LastNews is used, otherwise the checks could read a message left by an
    // earlier case.
    ASSERT_EQ(NewsCount(), before + 1);
    CMessage* m = LastNews();
    ExpectPrivate(*m, k.recipient, 2, 2, w.goalie->id, k.action);
    EXPECT_EQ(m->typeByte, 0);
    // The subject text is requested before the body text, so request 0 belongs to the subject and
    // request 1 to the body.
    EXPECT_EQ(texts.Categories(), (QList<int>{k.subject, k.body}));
    // Both requests carry the same objects. Even the declined message passes topA and the chosen
    // contract to the texts; the losing offer serves to find the recipient.
    EXPECT_EQ(texts.Objects(0), objects);
    EXPECT_EQ(texts.Objects(1), objects);
    EXPECT_FALSE(Flagged(m, k.recipient));
  }

  // The game's texts fill them; a team without a manager gets nothing.
  GameTexts game;
  // Stopping here when the files cannot be loaded gives the loader's own error instead of a row of
  // failed text checks.
  ASSERT_TRUE(game.loaded) << game.error.toStdString();
  PostContractSignedMessage(w.goalie, c.topA, c.top, chosen);
  EXPECT_FALSE(HasErrorText(*LastNews())) << LastNews()->GetBody().toStdString();
  const int count = NewsCount();
  PostContractSignedMessage(w.goalie, c.euro, c.europe, chosen);
  // Without a declined offer there is no team to address, so this call adds nothing either. The
  // single count below covers both calls.
  PostOfferDeclinedMessage(c.topA, w.goalie, c.top, chosen, nullptr);
  EXPECT_EQ(NewsCount(), count);
}

TEST_F(ContractMessages, OfferSheetUpdateListsTheYearsForTheRightsHolder) {
  // The three salaries add up to 2,000,000 + 2,100,000 + 2,200,000 = 6,300,000, the total in the
  // body. The second list holds the minor salaries; just the middle one is above zero, so the 2015
  // line alone mentions it.
  CContract& offer =
      world.AddContract(w.goalie, c.topA->id, CContract::kOpenOffer, {2000000, 2100000, 2200000}, {0, 500000, 0});
  PostOfferSheetUpdateMessage(c.topA, w.goalie, c.top, &offer);
  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  // The message goes to topB, the holder of the goalie's rights, and not to topA, which made the
  // offer. Its action code asks for a decision on matching, and unlike the template messages it is
  // flagged.
  ExpectPrivate(*m, holderManager->id, 2, 2, w.goalie->id, CMessage::kOfferSheetToMatch);
  EXPECT_TRUE(Flagged(m, holderManager->id));
  EXPECT_EQ(m->GetSubject(), QStringLiteral("G Gus &amp; Goalie: Offer Sheets Update"));
  // The player speaks in the first person, so the body ends with his own link as a signature. That
  // link uses other flags than FullLink does.
  EXPECT_EQ(m->GetBody(), QStringLiteral("I have decided to accept an offer sheet from the %1!<br>"
                                         "The terms of the 3-year $6,300,000 contract are:<br><br>"
                                         "2014: T&amp;L Salary: $2,000,000<br>"
                                         "2015: T&amp;L Salary: $2,100,000, Minor Salary: $500,000 <br>"
                                         "2016: T&amp;L Salary: $2,200,000<br><br><br>%2")
                              .arg(TeamLink(c.topA), w.goalie->GetHtmlLink(false, false, false)));

  // Nobody holds his rights: no message.
  const int count = NewsCount();
  w.goalie->SetRightsTeam(c.top->id, -1);
  PostOfferSheetUpdateMessage(c.topA, w.goalie, c.top, &offer);
  EXPECT_EQ(NewsCount(), count);
}

TEST_F(ContractMessages, SignedElsewhereNamesTheSigningTeam) {
  // The first team is the one that loses the player and gets the message, the second is the one he
  // signs with.
  PostPlayerSignedElsewhereMessage(c.player, c.topA, c.topB);
  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  // The subject is topA, the recipient's own team, although the text is about topB.
  ExpectPrivate(*m, c.manager->id, 2, 0, c.topA->id, CMessage::kNoAction);
  // The subject line holds plain names and no links, but the characters & and < in a name must
  // still be escaped.
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Carl O'Neil &amp; &lt;Son&gt; signs with Top B Hawks"));
  EXPECT_EQ(m->GetBody(), QStringLiteral("You have just been informed by %1 that he has signed a contract with the %2.")
                              .arg(FullLink(c.player), TeamLink(c.topB)));
}

TEST_F(ContractMessages, EveryLapsedHumanOfferHearsOfTheSigning) {
  // Two human-run teams with open offers; the player signs with the computer's euro club.
  c.topB->humanControlled = true;
  world.AddContract(c.player, c.topA->id, CContract::kOpenOffer, {1200000});
  world.AddContract(c.player, c.topB->id, CContract::kOpenOffer, {1300000});
  // This offer is added last, so the reference to it is not disturbed by another addition to the
  // player's list before it is used.
  CContract& signing = world.AddContract(c.player, c.euro->id, CContract::kOpenOffer, {900000});
  const int before = NewsCount();
  ASSERT_TRUE(c.player->SignContract(&signing, false, false));
  QList<qint32> told;
  // Signing can post other news as well, so the loop looks at everything added since the count was
  // taken and picks out the messages by their subject.
  for (int i = before; i < NewsCount(); ++i) {
    CMessage* m = g_Database->news.at(i);
    if (m->GetSubject().contains(QStringLiteral(" signs with "))) told << m->recipientId;
  }
  // The comparison covers the order too: topA's manager comes first, then topB's. Each appears
  // once.
  EXPECT_EQ(told, (QList<qint32>{c.manager->id, holderManager->id}));
}

TEST_F(ContractMessages, CompensationMessages) {
  // A fixed text makes it visible that the generator puts the given description into the body
  // unchanged.
  const QString text = QStringLiteral("The 2015 3rd round pick.");
  // The demand to pay, to the human manager whose team made the offer sheet.
  PostOfferSheetCompensationMessage(c.topB, c.manager, w.goalie);
  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  // The demand is about the player, so it has subject kind 2 with his id. The two compensation
  // notices below use kind 0 with a team's id instead.
  ExpectPrivate(*m, c.manager->id, 0, 2, w.goalie->id, CMessage::kCompensationToPay);
  EXPECT_EQ(m->typeByte, 3);
  // The league slot is filled here even though the player and team slots stay empty.
  EXPECT_EQ(m->leagueSlots[0], c.top->id);
  EXPECT_TRUE(Flagged(m, c.manager->id));
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Offer Sheet Compensation for G. &amp; Goalie"));
  // The call names topB and the manager but not topA. The expected compensation is the one for an
  // offer sheet by topA, the manager's team.
  EXPECT_EQ(m->GetBody(),
            QStringLiteral("You have to pay an compensation for %1 to his former team, the %2 of: <br>%3")
                .arg(FullLink(w.goalie), TeamLink(c.topB), w.goalie->GetOfferSheetCompensationText(c.topA->id)));

  // The former team (topB) receives, the signing team (topA) has paid.
  PostSigningCompensationNews(c.topA, w.goalie, c.topB, text);
  m = LastNews();
  // The recipient is the former team's manager, while the subject id is that of the signing team,
  // the other party.
  ExpectPrivate(*m, holderManager->id, 1, 0, c.topA->id, CMessage::kNoAction);
  EXPECT_EQ(m->typeByte, 0);
  EXPECT_FALSE(Flagged(m, holderManager->id));
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Compensation For Signing of G. &amp; Goalie Received!"));
  EXPECT_EQ(
      m->GetBody(),
      QStringLiteral("You have just been informed by the Office of the Commissioner that your player %1 has signed "
                     "with the %2.<br><br>You are eligible to get a compensation, which in this case is: <br>%3")
          .arg(FullLink(w.goalie), TeamLink(c.topA), text));

  // The former team comes first here and the paying team last, the reverse of the call above.
  // Swapping them would send the notice to the wrong manager.
  PostCompensationPaidMessage(c.topB, QString(), w.goalie, c.topA);
  m = LastNews();
  ExpectPrivate(*m, c.manager->id, 1, 0, c.topB->id, CMessage::kNoAction);
  EXPECT_FALSE(Flagged(m, c.manager->id));
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Compensation For Signing of G. &amp; Goalie"));
  EXPECT_EQ(
      m->GetBody(),
      QStringLiteral("You have just been informed by the Office of the Commissioner that the signing of %1 results "
                     "in a compensation for his former team, the %2. They received the following compensation "
                     "from your team: <br>")
          .arg(FullLink(w.goalie), TeamLink(c.topB)));
}
}  // namespace
