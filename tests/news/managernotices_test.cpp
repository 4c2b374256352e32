// The private notices to a human manager.
#include "news/managernotices.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/newsnotices_world.h"
#include "news/leaguecalendarnews.h"
#include "news/newstestsupport.h"
#include "news/teamdaynews.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Googletest builds a new fixture object for each TEST_F, so the notices one test posts and the
// changes it makes to players are not seen by the next.
class ManagerNotices : public ::testing::Test {
 protected:
  // The order of these three members matters: members are initialised top to bottom, w is built
  // from world, and c only refers to the contracts part inside w.
  FixtureWorld world;
  NoticesWorld w = BuildNoticesWorld(world);
  ContractWorld& c = w.contracts;

  // The header every notice shares: private, no slots, no action, today.
  void ExpectPrivateNotice(const CMessage& m, qint32 recipient) {
    EXPECT_EQ(m.delivery, CMessage::kPrivate);
    EXPECT_EQ(m.recipientId, recipient);
    EXPECT_EQ(m.actionCode, CMessage::kNoAction);
    // The date must agree with the texts as well: the development report names its month, so
    // October in that body and this day belong together.
    EXPECT_EQ(m.date, QDate(2014, 10, 20));
    // A slot holding -1 links nothing, so one player, team or league link added to a notice would
    // fail here.
    for (qint32 slot : m.playerSlots) EXPECT_EQ(slot, -1);
    for (qint32 slot : m.teamSlots) EXPECT_EQ(slot, -1);
    for (qint32 slot : m.leagueSlots) EXPECT_EQ(slot, -1);
  }
};

// Covers the text for both groups filled and for either one empty, and that the inbox entry of
// this notice is flagged, unlike that of the draft notice.
TEST_F(ManagerNotices, DevelopmentReportListsBothGroupsAndWaitsForTheManager) {
  PostDevelopmentReport(c.topA, {QStringLiteral("Up one"), QStringLiteral("Up two")}, {QStringLiteral("Down")});
  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  ExpectPrivateNotice(*m, c.manager->id);
  EXPECT_EQ(m->category, 0);
  EXPECT_EQ(m->subjectKind, 0);
  EXPECT_EQ(m->subjectId, c.topA->id);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Development Report"));
  // Lines of one group are joined by a single break and the groups are set apart by two: "Up one",
  // one break, "Up two", two breaks, "Down".
  EXPECT_EQ(m->GetBody(), QStringLiteral("The following development has happened in October:<br><br>Up one<br>Up "
                                         "two<br><br>Down"));
  const CInboxEntry* entry = EntryFor(m, c.manager->id);
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->flagged);

  // Without improvements the declines follow two double breaks; without declines the body ends
  // in one.
  PostDevelopmentReport(c.topA, {}, {QStringLiteral("Down")});
  // Four breaks in a row come from two after the heading and two between the groups, which are
  // written even when the first group is empty.
  EXPECT_EQ(LastNews()->GetBody(),
            QStringLiteral("The following development has happened in October:<br><br><br><br>Down"));
  PostDevelopmentReport(c.topA, {QStringLiteral("Up")}, {});
  EXPECT_TRUE(LastNews()->GetBody().endsWith(QLatin1String("Up<br><br>")));
}

TEST_F(ManagerNotices, DraftConclusionLinksTheUnsignedDrafteesScreen) {
  PostDraftConcludedNews(c.topA, w.draft->id);
  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  ExpectPrivateNotice(*m, c.manager->id);
  EXPECT_EQ(m->subjectId, c.topA->id);
  // The league name contains angle brackets, and the subject must carry them as entities so that
  // they are not read as a tag.
  EXPECT_EQ(m->GetSubject(), QStringLiteral("The Top &lt;Draft&gt; is concluded, Negotiations Begin"));
  EXPECT_TRUE(m->GetBody().contains(QLatin1String("<a href=page#46 style=")));
  EXPECT_TRUE(m->GetBody().endsWith(QLatin1String("screen. <br><br> Good luck!")));
  ASSERT_TRUE(EntryFor(m, c.manager->id));
  EXPECT_FALSE(EntryFor(m, c.manager->id)->flagged);

  // A draft index that names no draft, or a team without a general manager, posts nothing.
  const int count = NewsCount();
  PostDraftConcludedNews(c.topA, 99);
  PostDraftConcludedNews(c.euro, w.draft->id);
  EXPECT_EQ(NewsCount(), count);
}

TEST_F(ManagerNotices, FarmWaiverWarningNamesTheFarmPlayersWhoNeedWaivers) {
  PostFarmWaiverWarning(c.topA, c.manager);
  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  ExpectPrivateNotice(*m, c.manager->id);
  EXPECT_EQ(m->typeByte, 1);
  EXPECT_EQ(m->subjectKind, 4);
  EXPECT_EQ(m->subjectId, 0);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Warning! Players on your Farm Team Need to Clear Waivers"));
  const QString body = m->GetBody();
  EXPECT_TRUE(body.contains(QLatin1String("finalized.  Other teams")));
  // Matching the heading, the link and the end of the body together shows that the veteran is the
  // only player listed and that no break follows him.
  EXPECT_TRUE(
      body.endsWith(QLatin1String("Players about to be waived: <br><br>") + w.veteran->GetHtmlLink(true, false, false)))
      << body.toStdString();
  EXPECT_FALSE(body.contains(QLatin1String("Prospect")));  // exempt
  EXPECT_FALSE(body.contains(QLatin1String("Neil")));      // plays for his franchise team

  // Nobody to list: the warning still goes out.
  w.veteran->team = c.topA->id;
  PostFarmWaiverWarning(c.topA, c.manager);
  EXPECT_TRUE(LastNews()->GetBody().endsWith(QLatin1String("Players about to be waived: <br><br>")));
}

TEST_F(ManagerNotices, WelcomeMessageDrawsItsTextsForTheLeague) {
  // The recorder has to exist before the post, because only requests made while its handler is
  // installed are recorded and answered.
  TextRecorder texts;
  PostManagerWelcomeMessage(c.top, c.manager);
  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  ExpectPrivateNotice(*m, c.manager->id);
  EXPECT_EQ(m->typeByte, 1);
  EXPECT_EQ(m->subjectKind, 4);
  // The order counts: the subject text, 322, is requested before the body text, 321.
  EXPECT_EQ(texts.Categories(), (QList<int>{322, 321}));
  EXPECT_EQ(texts.Objects(0), (QList<TextRecorder::Pair>{{c.top, kTextLeague}}));
  EXPECT_EQ(m->GetSubject(), QStringLiteral("[T322]"));
  EXPECT_EQ(m->GetBody(), QStringLiteral("[T321]"));
}

TEST_F(ManagerNotices, CaptainsReminderNamesTheLeague) {
  PostCaptainsReminder(c.topA);
  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  ExpectPrivateNotice(*m, c.manager->id);
  EXPECT_EQ(m->category, 1);
  EXPECT_EQ(m->subjectKind, 0);
  EXPECT_EQ(m->subjectId, 3);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Please set your Captains"));
  // The ampersand of the league name arrives escaped here too, this time in a body.
  EXPECT_EQ(m->GetBody(), QStringLiteral("The T&amp;L Pre-Season starts today, please set your captains and make sure "
                                         "your roster and lines are ready."));
}

TEST_F(ManagerNotices, TheGamesTextsFillTheWelcome) {
  // No recorder is alive in this test, so the texts come from the loaded library, and an
  // unresolved template shows up through HasErrorText.
  GameTexts texts;
  ASSERT_TRUE(texts.loaded) << texts.error.toStdString();
  PostManagerWelcomeMessage(c.top, c.manager);
  ASSERT_TRUE(LastNews());
  EXPECT_FALSE(HasErrorText(*LastNews())) << LastNews()->GetBody().toStdString();
  EXPECT_FALSE(LastNews()->GetBody().isEmpty());
}
}  // namespace
