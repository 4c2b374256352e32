// The salary cap reminder and the attribute improvement message to a human manager.
#include "news/capreminder.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/newsitems_world.h"
#include "news/leaguecalendarnews.h"
#include "sim/calendar/leaguepass.h"
#include "support/day_state.h"
#include "world/leagues/league.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/wordtables.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The world comes first because the records are built in it during initialisation. Harbour is the
// club with a manager to write to; Lake has none.
class ManagerMessages : public ::testing::Test {
 protected:
  FixtureWorld world;
  NewsItemsWorld w = BuildNewsItemsWorld(world);

  // Checks the header fields common to these private messages and leaves subject and body to the
  // caller. It returns null unless exactly one message exists, so callers must test the result
  // before using it.
  CMessage* OnlyMessage() {
    const QList<CMessage*> posted = PostedMessages();
    EXPECT_EQ(posted.size(), 1);
    if (posted.size() != 1) return nullptr;
    CMessage* m = posted.first();
    EXPECT_EQ(m->delivery, CMessage::kPrivate);
    EXPECT_EQ(m->category, 0);
    EXPECT_EQ(m->typeByte, 3);
    EXPECT_EQ(m->recipientId, w.manager->id);
    EXPECT_EQ(m->actionCode, CMessage::kNoAction);
    EXPECT_EQ(m->leagueSlots[0], -1);
    // Posting alone is not enough: the message must also have an entry in the manager's inbox.
    EXPECT_NE(FindInboxEntry(m->messageId, w.manager->id), nullptr);
    return m;
  }
};

TEST_F(ManagerMessages, TheCapReminderNamesTheOffseasonCapTheCapAndTheSeasonStart) {
  PostSalaryCapReminder(w.harbour);
  CMessage* m = OnlyMessage();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->subjectKind, 0);
  EXPECT_EQ(m->subjectId, w.harbour->id);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Salary Cap Reminder"));
  // The offseason figure is the cap plus a tenth: 60,000,000 + 6,000,000 = 66,000,000.
  const QString cap = ConvertMoneyToString(60000000);
  EXPECT_EQ(ConvertMoneyToString(66000000), QStringLiteral("$66,000,000"));
  EXPECT_EQ(m->GetBody(),
            QStringLiteral("Reminder - as the start of the season approaches, the 10% offseason cushion to your cap "
                           "space will end soon. Your cap is going to change from $66,000,000 to %1. If your payroll "
                           "is above %1, you will need to lower it by %2")
                .arg(cap, ConvertDateToLongString(QDate(2014, 10, 8), true)));
  // The cap stands in the text twice, as the new limit and as the payroll threshold.
  EXPECT_EQ(m->GetBody().count(cap), 2);
}

TEST_F(ManagerMessages, NoCapReminderWithoutCapEventOrManager) {
  // A cap of zero means that the league has none. It is restored before the next call, so that
  // Lake is passed over only for its missing manager.
  w.rules->salaryCap = 0;
  PostSalaryCapReminder(w.harbour);
  w.rules->salaryCap = 60000000;
  PostSalaryCapReminder(w.lake);  // nobody to tell
  PostSalaryCapReminder(nullptr);
  EXPECT_TRUE(PostedMessages().isEmpty());
}

// A cap near the top of the money range keeps a sound offseason figure.
TEST_F(ManagerMessages, TheOffseasonCapOfAHugeCapStaysInRange) {
  // A tenth on top gives 2,310,000,000, more than a signed 32-bit number can hold, so the figure
  // is expected to stop at 2,147,483,647 instead of wrapping to a negative amount.
  w.rules->salaryCap = 2100000000;
  PostSalaryCapReminder(w.harbour);
  CMessage* m = OnlyMessage();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->GetBody().contains(QStringLiteral("from %1 to").arg(ConvertMoneyToString(2147483647))));
}

// The day advance sends it exactly two weeks before the league's Regular Season Start.
TEST_F(ManagerMessages, TheLeaguePassRemindsOnTheFourteenthDayOnly) {
  // The season starts on 8 October, so 14 days earlier is 24 September. The counts are running
  // totals, as all three days share one world: the last 1 means that 25 September added nothing.
  const struct {
    QDate date;
    int remindersSoFar;
  } days[] = {{QDate(2014, 9, 23), 0}, {QDate(2014, 9, 24), 1}, {QDate(2014, 9, 25), 1}};
  for (const auto& d : days) {
    DayState day = DayOn(world, d.date);
    RunLeagueSecondPass(day);
    int reminders = 0;
    for (CMessage* m : PostedMessages()) reminders += m->GetSubject() == QStringLiteral("Salary Cap Reminder");
    EXPECT_EQ(reminders, d.remindersSoFar) << d.date.toString(Qt::ISODate).toStdString();
  }
}

// An index of -1 leaves its place empty, and the flag chooses between a new reputation and a
// continuing one. The values 12 and 8 return in the third case, so posting reports the attributes
// without raising them.
TEST_F(ManagerMessages, TheAttributeImprovementTellsOneOrTwoAttributesAndTheReputation) {
  const QString word = ConvertExperienceToString(40);
  const struct {
    int first, second;
    bool newWord;
    QString body;
  } cases[] = {
      {0, -1, false,
       QStringLiteral("Your Negotiating attribute has increased over time, the new value is 12. Your reputation "
                      "continues to be %1.")
           .arg(word)},
      {-1, 1, true,
       QStringLiteral("Your Player Management attribute has increased over time, the new value is 8. Your new "
                      "reputation is %1.")
           .arg(word)},
      {0, 1, false,
       QStringLiteral("Your Negotiating attribute has increased over time, the new value is 12. Additinally, your "
                      "Player Management attribute has increased from 7 to 8. Your reputation continues to be %1.")
           .arg(word)},
  };
  for (const auto& c : cases) {
    PostAttributeImprovementMessage(c.first, w.manager, c.second, c.newWord);
    const QList<CMessage*> posted = PostedMessages();
    ASSERT_FALSE(posted.isEmpty());
    // Messages pile up over the cases, so the newest one is last.
    CMessage* m = posted.last();
    EXPECT_EQ(m->recipientId, w.manager->id);
    EXPECT_EQ(m->delivery, CMessage::kPrivate);
    EXPECT_EQ(m->category, 0);
    EXPECT_EQ(m->typeByte, 3);
    EXPECT_EQ(m->subjectKind, 4);
    EXPECT_EQ(m->subjectId, 0);
    EXPECT_EQ(m->GetSubject(), QStringLiteral("Attribute Improvement"));
    EXPECT_EQ(m->GetBody(), c.body);
  }
  // Neither a call without an attribute nor one without a manager posts anything, so the total
  // stays at the three from the table.
  PostAttributeImprovementMessage(-1, w.manager, -1, true);
  PostAttributeImprovementMessage(0, nullptr, -1, true);
  EXPECT_EQ(PostedMessages().size(), 3);
}
}  // namespace
