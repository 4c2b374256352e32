// Helpers of the calendar news tests: the posted news by subject and the header checks.
#pragma once
#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include "fixtures/newsitems_world.h"
#include "world/records/message.h"

// The undeleted news items whose subject is `subject`, in store order.
inline QList<CMessage*> NewsWithSubject(const QString& subject) {
  QList<CMessage*> found;
  for (CMessage* m : PostedMessages())
    if (m->GetSubject() == subject) found << m;
  return found;
}

// A league news item of category 0 and type byte 3 about the league, dated `date`.
inline void ExpectLeagueNews(const CMessage& m, qint32 leagueId, const QDate& date) {
  EXPECT_EQ(m.delivery, CMessage::kLeagueNotice);
  EXPECT_EQ(m.category, 0);
  EXPECT_EQ(m.typeByte, 3);
  EXPECT_EQ(m.subjectKind, 5);
  EXPECT_EQ(m.subjectId, -1);
  EXPECT_EQ(m.recipientId, -1);
  EXPECT_EQ(m.leagueSlots[0], leagueId);
  EXPECT_EQ(m.teamSlots[0], -1);
  EXPECT_EQ(m.playerSlots[0], -1);
  EXPECT_EQ(m.date, date);
}

// The lines of a body part split at "<br>", the empty ones dropped.
inline QStringList BodyLines(const QString& text) { return text.split(QStringLiteral("<br>"), Qt::SkipEmptyParts); }
