// News and messages around the league year.
#include "news/leagueseasonnews.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/newsnotices_world.h"
#include "news/newstestsupport.h"
#include "news/playersofthemonthnews.h"
#include "world/leagues/award.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
using Pair = TextRecorder::Pair;
// Gives the base class pointer that expected pairs hold for people, whether they are players or
// staff.
const CPerson* P(const CPerson* person) { return person; }

class LeagueSeasonNews : public ::testing::Test {
 protected:
  FixtureWorld world;
  NoticesWorld w = BuildNoticesWorld(world);
  // c is a reference into w, so it must be declared after w, and both see the same contract world.
  ContractWorld& c = w.contracts;

  // Type byte, subject kind and subject id are parameters here because these items differ in them;
  // the date is the same for each item checked.
  void ExpectHeader(const CMessage& m, qint32 delivery, qint32 category, quint8 type, qint32 kind, qint32 id) {
    EXPECT_EQ(m.delivery, delivery);
    EXPECT_EQ(m.category, category);
    EXPECT_EQ(m.typeByte, type);
    EXPECT_EQ(m.subjectKind, kind);
    EXPECT_EQ(m.subjectId, id);
    EXPECT_EQ(m.date, QDate(2014, 10, 20));
  }
};

TEST_F(LeagueSeasonNews, TemplateItemsPassTheirObjectsAndFillTheirSlots) {
  TextRecorder texts;
  PostManagerHiredNews(c.topA, c.manager, c.top);
  CMessage* m = LastNews();
  ExpectHeader(*m, CMessage::kLeagueNotice, 0, 3, 0, c.topA->id);
  EXPECT_EQ(m->leagueSlots[0], c.top->id);
  // The subject's text is requested before the body's, so Objects(0) belongs to the subject and
  // Objects(1) to the body.
  EXPECT_EQ(texts.Categories(), (QList<int>{3, 2}));
  EXPECT_EQ(texts.Objects(1), (QList<Pair>{{c.topA, kTextTeam}, {P(c.manager), kTextPerson}, {c.top, kTextLeague}}));

  // Clearing the recorded requests before the next post makes the indexes 0 and 1 refer to that
  // item again.
  texts.requests.clear();
  // The new club comes before the league and the old club last. Slots and text objects keep the
  // two clubs in that order, so swapping them would reverse the story.
  PostWaiverClaimNews(c.player, c.topB, c.top, c.topA);
  m = LastNews();
  ExpectHeader(*m, CMessage::kLeagueNotice, 2, 2, 5, 0);
  EXPECT_EQ(m->playerSlots[0], c.player->id);
  EXPECT_EQ(m->teamSlots[0], c.topB->id);
  EXPECT_EQ(m->teamSlots[1], c.topA->id);
  EXPECT_EQ(m->leagueSlots[0], c.top->id);
  EXPECT_EQ(texts.Categories(), (QList<int>{311, 312}));
  EXPECT_EQ(texts.Objects(0),
            (QList<Pair>{{P(c.player), kTextPerson}, {c.topB, kTextTeam}, {c.topA, kTextTeam}, {c.top, kTextLeague}}));

  texts.requests.clear();
  PostPlacedOnWaiversNews(c.player, c.topA, c.top);
  m = LastNews();
  ExpectHeader(*m, CMessage::kLeagueNotice, 2, 2, 5, 0);
  EXPECT_EQ(m->teamSlots[0], c.topA->id);
  // Nobody has claimed the player yet, so the second club slot stays empty at -1.
  EXPECT_EQ(m->teamSlots[1], -1);
  EXPECT_EQ(texts.Categories(), (QList<int>{313, 314}));
  EXPECT_EQ(texts.Objects(1), (QList<Pair>{{P(c.player), kTextPerson}, {c.topA, kTextTeam}, {c.top, kTextLeague}}));

  texts.requests.clear();
  PostPlayersOfTheMonthNews(c.player, w.goalie, c.topA, c.topB, c.top);
  m = LastNews();
  ExpectHeader(*m, CMessage::kLeagueNotice, 2, 2, 5, 0);
  // The players and clubs reach the texts as objects, but only the league is put in a slot.
  EXPECT_EQ(m->playerSlots[0], -1);
  EXPECT_EQ(m->teamSlots[0], -1);
  EXPECT_EQ(m->leagueSlots[0], c.top->id);
  EXPECT_EQ(texts.Categories(), (QList<int>{445, 446}));
  EXPECT_EQ(texts.Objects(0), (QList<Pair>{{P(c.player), kTextPerson},
                                           {P(w.goalie), kTextPerson},
                                           {c.topA, kTextTeam},
                                           {c.topB, kTextTeam},
                                           {c.top, kTextLeague}}));

  // A goalie inducted into the hall of fame gets text 221, a skater 220.
  texts.requests.clear();
  PostHallOfFameInducteeNews(w.goalie);
  m = LastNews();
  ExpectHeader(*m, CMessage::kGeneral, 5, 3, 5, 4);
  EXPECT_EQ(m->playerSlots[0], w.goalie->id);
  PostHallOfFameInducteeNews(c.player);
  // The requests were not cleared between the two inductions, so four are listed: subject 219 and
  // a body for each.
  EXPECT_EQ(texts.Categories(), (QList<int>{219, 221, 219, 220}));
}

TEST_F(LeagueSeasonNews, LeagueBriefingNamesDeadlineCapAndFloor) {
  TextRecorder texts;
  PostLeagueInfoMessage(c.manager, c.topA, c.top);
  CMessage* m = LastNews();
  ExpectHeader(*m, CMessage::kPrivate, 0, 3, 0, c.topA->id);
  // This is a private message, so it must name its recipient and, as checked further down, have an
  // entry for that person.
  EXPECT_EQ(m->recipientId, c.manager->id);
  EXPECT_EQ(m->leagueSlots[0], -1);
  EXPECT_EQ(texts.Categories(), (QList<int>{248, 249}));
  EXPECT_EQ(texts.Objects(0), (QList<Pair>{{c.topA, kTextTeam}, {P(w.owner), kTextPerson}, {c.top, kTextLeague}}));
  EXPECT_EQ(
      texts.Objects(1),
      (QList<Pair>{{c.topA, kTextTeam}, {P(c.manager), kTextPerson}, {P(w.owner), kTextPerson}, {c.top, kTextLeague}}));
  // The sentence on the league's rules is added after the template text, here "[T249]". The
  // abbreviation T&L must appear escaped.
  EXPECT_EQ(m->GetBody(),
            QStringLiteral("[T249]<br><br>The T&amp;L trading deadline is on %1, the salary cap is %2 and "
                           "the salary floor is %3.")
                .arg(ConvertDateToLongString(QDate(2015, 2, 28), true), ConvertMoneyToString(60000000),
                     ConvertMoneyToString(40000000)));
  ASSERT_TRUE(EntryFor(m, c.manager->id));

  // Only a transfer deadline; then neither deadline, cap nor floor.
  c.topRules->hasTradingDeadline = false;
  // With the trading deadline switched off, the transfer deadline takes its place in the same
  // sentence.
  c.topRules->hasTransferDeadline = true;
  c.topRules->transferDeadline = QDate(2015, 1, 31);
  PostLeagueInfoMessage(c.manager, c.topA, c.top);
  EXPECT_TRUE(LastNews()->GetBody().contains(QStringLiteral("The T&amp;L transfer deadline is on %1, ")
                                                 .arg(ConvertDateToLongString(QDate(2015, 1, 31), true))));
  c.topRules->hasTransferDeadline = false;
  // Zero means that there is no cap or floor, so the text must say so instead of printing an
  // amount of zero.
  c.topRules->salaryCap = 0;
  c.topRules->salaryFloor = 0;
  PostLeagueInfoMessage(c.manager, c.topA, c.top);
  EXPECT_EQ(
      LastNews()->GetBody(),
      QStringLiteral("[T249]<br><br>The T&amp;L has no trading deadline, has no salary cap and has no salary floor."));
}

TEST_F(LeagueSeasonNews, SalaryCapExpansionGoesToTheManager) {
  PostSalaryCapExpandedMessage(c.topA, c.manager);
  CMessage* m = LastNews();
  ExpectHeader(*m, CMessage::kPrivate, 0, 3, 0, c.topA->id);
  EXPECT_EQ(m->recipientId, c.manager->id);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Salary Cap Expanded"));
  // Only the opening words are compared, so the rest of the text can change without touching this
  // test.
  EXPECT_TRUE(m->GetBody().startsWith(QLatin1String("The salary cap has been temporarily expanded by 10 % during")));
  ASSERT_TRUE(EntryFor(m, c.manager->id));
}

TEST_F(LeagueSeasonNews, HallOfFameNomineesByName) {
  const QString opening = QStringLiteral(
                              "The Hockey Hall of Fame committee members have nominated the following players for the "
                              "Hall of Fame vote on %1:<br>")
                              .arg(ConvertDateToLongString(QDate(2014, 10, 20), true));
  PostHallOfFameNomineesNews();
  CMessage* m = LastNews();
  ExpectHeader(*m, CMessage::kLeagueNotice, 5, 3, 5, 3);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("2014 Hall of Fame nominees announced"));
  // Without nominees the item is still posted and ends with the introduction.
  EXPECT_EQ(m->GetBody(), opening);

  CPlayer* first = world.AddRetiredPlayer();
  first->firstName = AddFirstName(QStringLiteral("Old"));
  first->lastName = AddLastName(QStringLiteral("Timer & Co"));
  // A name is held both as a pointer and as an index, and the two are kept in step here.
  first->firstNameId = first->firstName->index;
  first->lastNameId = first->lastName->index;
  // The unknown id is skipped without a line of its own. Each nominee's name follows a break, so
  // one name gives one extra break.
  g_HallOfFame->nominees = {first->id, 99};  // 99 names nobody
  PostHallOfFameNomineesNews();
  EXPECT_EQ(LastNews()->GetBody(), opening + QStringLiteral("<br>Old Timer &amp; Co"));
}

TEST_F(LeagueSeasonNews, AwardTextsFollowTheAwardsKind) {
  CAward* award = world.AddAward(c.top, QStringLiteral("Most <Valuable>"), kAwardMvp, {});
  TextRecorder texts;
  // The position in this list is the award kind, so kind 5 expects text 208 and kind 6 expects
  // 207. A new kind needs an entry here, or bodies.at() below runs past the end.
  const QList<int> bodies = {197, 203, 204, 205, 206, 208, 207, 198, 199, 200, 202, 201};
  for (quint16 kind = 0; kind < kAwardKindCount; ++kind) {
    award->kind = kind;
    texts.requests.clear();
    // The player and the manager are both passed for each kind, so the test can tell which of them
    // the news picks as the winner.
    PostAwardWinnerNews(award, c.player, c.topA, c.top, c.manager);
    CMessage* m = LastNews();
    ExpectHeader(*m, CMessage::kLeagueNotice, 6, 3, 5, 3);
    EXPECT_EQ(m->leagueSlots[0], c.top->id);
    // The general manager's award is the exception: it has its own subject text, 492 instead of
    // 209, and names the manager as the winner.
    const bool manager = kind == kAwardBestGeneralManager;
    EXPECT_EQ(texts.Categories(), (QList<int>{manager ? 492 : 209, bodies.at(kind)})) << kind;
    const CPerson* winner = manager ? P(c.manager) : P(c.player);
    EXPECT_EQ(
        texts.Objects(1),
        (QList<Pair>{{winner, kTextPerson}, {c.topA, kTextTeam}, {c.top, kTextLeague}, {&award->name, kTextString}}))
        << kind;
  }
  // Another kind: the header alone.
  award->kind = 40;
  texts.requests.clear();
  const int count = NewsCount();
  PostAwardWinnerNews(award, c.player, c.topA, c.top, nullptr);
  EXPECT_EQ(NewsCount(), count + 1);
  EXPECT_TRUE(texts.requests.isEmpty());
  EXPECT_EQ(LastNews()->GetBody(), QString());
}

TEST_F(LeagueSeasonNews, TheGamesTextsFillEveryItemEscaped) {
  GameTexts texts;
  ASSERT_TRUE(texts.loaded) << texts.error.toStdString();
  // The name holds markup characters on purpose: printed raw, "<Valuable>" would be taken for a
  // tag and vanish from the page.
  CAward* award = world.AddAward(c.top, QStringLiteral("Most <Valuable>"), kAwardMvp, {});
  const int first = NewsCount();
  PostManagerHiredNews(c.topA, c.manager, c.top);
  PostLeagueInfoMessage(c.manager, c.topA, c.top);
  PostWaiverClaimNews(c.player, c.topB, c.top, c.topA);
  PostPlacedOnWaiversNews(c.player, c.topA, c.top);
  PostPlayersOfTheMonthNews(c.player, w.goalie, c.topA, c.topB, c.top);
  PostHallOfFameInducteeNews(w.goalie);
  PostHallOfFameInducteeNews(c.player);
  for (quint16 kind = 0; kind < kAwardKindCount; ++kind) {
    award->kind = kind;
    PostAwardWinnerNews(award, c.player, c.topA, c.top, c.manager);
  }
  // Seven items are posted directly and one for each award kind, so each call must have added
  // exactly one. The loop below then covers just these items.
  ASSERT_EQ(NewsCount(), first + 7 + kAwardKindCount);
  for (int i = first; i < NewsCount(); ++i) {
    CMessage* m = g_Database->news.at(i);
    const std::string shown = (m->GetSubject() + QStringLiteral(" | ") + m->GetBody()).toStdString();
    EXPECT_FALSE(HasErrorText(*m)) << shown;
    EXPECT_FALSE(m->GetSubject().trimmed().isEmpty()) << shown;
    // These are pieces of names in their unescaped form. Finding one in a subject or a body means
    // that a text was filled in without escaping.
    for (const char* raw : {"<Son>", "<Bolts>", "<Valuable>", "<b>League"})
      EXPECT_FALSE(m->GetBody().contains(QLatin1String(raw)) || m->GetSubject().contains(QLatin1String(raw)))
          << raw << " in " << shown;
  }
}
}  // namespace
