// League news about contracts.
#include "news/contractnews.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/newsnotices_world.h"
#include "news/newstestsupport.h"
#include "news/signingnews.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
using Pair = TextRecorder::Pair;
// Turns a player pointer into a pointer to his CPerson base, the form in which the expected pairs
// hold a person.
const CPerson* P(const CPerson* person) { return person; }

// The tests use two sources of text. TextRecorder answers with a marker and keeps the requests,
// which shows the categories and objects chosen; GameTexts loads the real templates, which shows
// that those objects are enough to fill them.
class ContractNews : public ::testing::Test {
 protected:
  FixtureWorld world;
  NoticesWorld w = BuildNoticesWorld(world);
  ContractWorld& c = w.contracts;
  // This points into the goalie's own contract list, so a test that uses it must not add a
  // contract to him.
  CContract* offerSheet = &w.goalie->contracts.last();

  // The fields every contract news item shares, naming `team` and `league`.
  void ExpectContractNews(const CMessage& m, const CPlayer* player, const CTeam* team, const CLeague* league) {
    // A league notice has no single recipient, hence the -1 below. The subject id is 0, and the
    // player, team and league slots say whom the item is about.
    EXPECT_EQ(m.delivery, CMessage::kLeagueNotice);
    EXPECT_EQ(m.category, 2);
    EXPECT_EQ(m.typeByte, 2);
    EXPECT_EQ(m.subjectKind, 5);
    EXPECT_EQ(m.subjectId, 0);
    EXPECT_EQ(m.recipientId, -1);
    EXPECT_EQ(m.actionCode, CMessage::kNoAction);
    EXPECT_EQ(m.playerSlots[0], player->id);
    EXPECT_EQ(m.teamSlots[0], team->id);
    // The second team slot stays empty even for offer sheets, where two clubs are involved. The
    // other club appears in the text objects alone.
    EXPECT_EQ(m.teamSlots[1], -1);
    EXPECT_EQ(m.leagueSlots[0], league->id);
  }
};

TEST_F(ContractNews, ExtensionsAndSigningsDrawTheirTextsAndEndInAParagraph) {
  CContract* contract = &c.player->contracts.first();
  const QList<Pair> objects = {
      {P(c.player), kTextPerson}, {c.topA, kTextTeam}, {c.top, kTextLeague}, {contract, kTextContract}};
  // The texts are listed in the order of the requests, subject first and body second.
  struct Case {
    const char* name;
    quint16 status;
    bool extension;
    QList<int> texts;
  };
  // An extension has its own function and text pair. For a signing the contract's status decides:
  // kCurrent draws 5 and 4, kNext draws 7 and 6.
  const QList<Case> cases = {{"extension", CContract::kNext, true, {50, 49}},
                             {"signed now", CContract::kCurrent, false, {5, 4}},
                             {"signed for next season", CContract::kNext, false, {7, 6}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The status is changed on the same contract in each round, so the pointer in the expected
    // objects stays right for every case.
    contract->status = k.status;
    TextRecorder texts;
    if (k.extension)
      PostContractExtensionNews(c.top, contract, c.player, c.topA);
    else
      PostContractSignedNews(c.top, contract, c.player, c.topA);
    CMessage* m = LastNews();
    ASSERT_TRUE(m);
    ExpectContractNews(*m, c.player, c.topA, c.top);
    EXPECT_EQ(texts.Categories(), k.texts);
    EXPECT_EQ(texts.Objects(0), objects);
    EXPECT_EQ(texts.Objects(1), objects);
    // The recorder answers a request with its category in brackets. For the extension the subject
    // is therefore "[T50]" and the body "[T49]" plus the two line breaks added by the generator.
    EXPECT_EQ(m->GetSubject(), QStringLiteral("[T%1]").arg(k.texts.first()));
    EXPECT_EQ(m->GetBody(), QStringLiteral("[T%1]<br><br>").arg(k.texts.last()));
    // The entry is tested for null before its flag is read, so a manager without an inbox entry
    // passes as well.
    EXPECT_FALSE(EntryFor(m, c.manager->id) && EntryFor(m, c.manager->id)->flagged);
  }
}

TEST_F(ContractNews, OfferSheetNewsNameTheClubsInOppositeOrder) {
  // topA's offer sheet to topB's goalie.
  TextRecorder texts;
  // When the sheet is matched, topB keeps the goalie. It fills the team slot and comes before topA
  // in the text objects.
  PostOfferSheetMatchedNews(w.goalie, offerSheet);
  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  ExpectContractNews(*m, w.goalie, c.topB, c.top);
  EXPECT_EQ(texts.Categories(), (QList<int>{56, 55}));
  EXPECT_EQ(texts.Objects(1), (QList<Pair>{{P(w.goalie), kTextPerson},
                                           {c.topB, kTextTeam},
                                           {c.topA, kTextTeam},
                                           {c.top, kTextLeague},
                                           {offerSheet, kTextContract}}));
  EXPECT_EQ(m->GetBody(), QStringLiteral("[T55]<br><br>"));

  // Without this the recorder would still hold the first two requests and report 56, 55, 54, 53.
  texts.requests.clear();
  PostOfferSheetNotMatchedNews(w.goalie, offerSheet);
  m = LastNews();
  // Now the signing club topA is the one in the slot and the first in the texts, with topB after
  // it.
  ExpectContractNews(*m, w.goalie, c.topA, c.top);
  EXPECT_EQ(texts.Categories(), (QList<int>{54, 53}));
  EXPECT_EQ(texts.Objects(0), (QList<Pair>{{P(w.goalie), kTextPerson},
                                           {c.topA, kTextTeam},
                                           {c.topB, kTextTeam},
                                           {c.top, kTextLeague},
                                           {offerSheet, kTextContract}}));
  EXPECT_EQ(m->GetBody(), QStringLiteral("[T53]<br><br>"));

  // Without a holder of his rights, or an offer of no team, there is no news.
  const int count = NewsCount();
  w.goalie->SetRightsTeam(c.top->id, -1);
  PostOfferSheetMatchedNews(w.goalie, offerSheet);
  // The rights are given back so that the next call can fail on the offer's unknown team alone.
  w.goalie->SetRightsTeam(c.top->id, c.topB->id);
  offerSheet->teamId = 99;
  PostOfferSheetNotMatchedNews(w.goalie, offerSheet);
  EXPECT_EQ(NewsCount(), count);
}

TEST_F(ContractNews, TheGamesTextsFillEveryItemEscaped) {
  GameTexts texts;
  ASSERT_TRUE(texts.loaded) << texts.error.toStdString();
  CContract* contract = &c.player->contracts.first();
  const int first = NewsCount();
  PostContractExtensionNews(c.top, contract, c.player, c.topA);
  PostContractSignedNews(c.top, contract, c.player, c.topA);
  // The same call is repeated with another status, so both pairs of signing texts are filled.
  contract->status = CContract::kNext;
  PostContractSignedNews(c.top, contract, c.player, c.topA);
  PostOfferSheetMatchedNews(w.goalie, offerSheet);
  PostOfferSheetNotMatchedNews(w.goalie, offerSheet);
  ASSERT_EQ(NewsCount(), first + 5);
  // Starting at the old count leaves out any news that was there before these calls.
  for (int i = first; i < NewsCount(); ++i) {
    CMessage* m = g_Database->news.at(i);
    const std::string shown = (m->GetSubject() + QStringLiteral(" | ") + m->GetBody()).toStdString();
    EXPECT_FALSE(HasErrorText(*m)) << shown;
    EXPECT_TRUE(m->GetBody().endsWith(QLatin1String("<br><br>"))) << shown;
    // The test names contain angle brackets. Unescaped they would appear as <Son> or <Bolts> and
    // be taken for tags in the HTML body.
    EXPECT_FALSE(m->GetBody().contains(QLatin1String("<Son>")) || m->GetBody().contains(QLatin1String("<Bolts>")))
        << shown;
  }
}
}  // namespace
