/*
 * Checks how a manager's turn password is hashed, stored and compared. The stored form is text in
 * four parts joined by '$', beginning with the scheme and the iteration count, and it carries what
 * is needed to test a password against it. The later tests follow that form through CPersonal:
 * setting a password stores the hash, checking compares against it, and plain text from an old
 * save is replaced on load. An empty password means no guard at all.
 */
#include "world/staff/password.h"

#include <gtest/gtest.h>

#include "world/staff/personal.h"

TEST(TurnPassword, Pbkdf2ReferenceVectors) {
  // With one iteration the result is the first HMAC round alone. The 4096 rounds below also test
  // that each round feeds the next and is combined into the result.
  EXPECT_EQ(TurnPassword::Pbkdf2Sha256("password", "salt", 1).toHex(),
            QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"));
  EXPECT_EQ(TurnPassword::Pbkdf2Sha256("password", "salt", 4096).toHex(),
            QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"));
}

TEST(TurnPassword, StoredFormIsSaltedAndNeverPlain) {
  const QString a = TurnPassword::MakeStoredForm(QStringLiteral("puck drop"));
  const QString b = TurnPassword::MakeStoredForm(QStringLiteral("puck drop"));
  EXPECT_TRUE(TurnPassword::IsStoredForm(a));
  EXPECT_NE(a, b);  // a fresh salt each time
  EXPECT_FALSE(a.contains(QStringLiteral("puck")));
  EXPECT_TRUE(a.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(TurnPassword::kIterations)));
  EXPECT_TRUE(TurnPassword::Matches(QStringLiteral("puck drop"), a));
  // Two different stored forms accept the same password, so the salt has to be taken from the
  // stored form and not generated again.
  EXPECT_TRUE(TurnPassword::Matches(QStringLiteral("puck drop"), b));
  EXPECT_FALSE(TurnPassword::Matches(QStringLiteral("Puck drop"), a));
  // Nothing is hashed for an empty password. The empty result is not a stored form, which the next
  // test confirms.
  EXPECT_TRUE(TurnPassword::MakeStoredForm(QString()).isEmpty());
}

TEST(TurnPassword, MalformedStoredFormsMatchNothing) {
  const QString good = TurnPassword::MakeStoredForm(QStringLiteral("x"));
  const QStringList parts = good.split(QLatin1Char('$'));
  // From the third entry on, each string differs from a good form in one place: scheme, iteration
  // count too low or too high, one part replaced, a stray character, an extra part. The limit on
  // the count also matters for time, as a huge one would keep a single comparison running very
  // long.
  const QString bad[] = {
      QString(),
      QStringLiteral("x"),  // an old plain-text password
      QStringList{QStringLiteral("md5"), parts[1], parts[2], parts[3]}.join(QLatin1Char('$')),
      QStringList{parts[0], QStringLiteral("10"), parts[2], parts[3]}.join(QLatin1Char('$')),
      QStringList{parts[0], QStringLiteral("999999999"), parts[2], parts[3]}.join(QLatin1Char('$')),
      QStringList{parts[0], parts[1], QStringLiteral("AAAA"), parts[3]}.join(QLatin1Char('$')),
      QStringList{parts[0], parts[1], parts[2], parts[3] + QStringLiteral("!")}.join(QLatin1Char('$')),
      good + QStringLiteral("$"),
  };
  for (const QString& stored : bad) {
    EXPECT_FALSE(TurnPassword::IsStoredForm(stored)) << stored.toStdString();
    EXPECT_FALSE(TurnPassword::Matches(QStringLiteral("x"), stored)) << stored.toStdString();
  }
}

TEST(TurnPassword, ManagerTurnGuard) {
  CPersonal manager;
  EXPECT_TRUE(manager.CheckPassword(QStringLiteral("anything")));  // no password: no guard

  manager.SetPassword(QStringLiteral("secret"));
  EXPECT_TRUE(manager.hasPassword);
  EXPECT_TRUE(manager.IsPasswordGuarded());
  EXPECT_NE(manager.password, QStringLiteral("secret"));
  EXPECT_TRUE(manager.CheckPassword(QStringLiteral("secret")));
  // The input is compared exactly as typed: a trailing space is not trimmed away.
  EXPECT_FALSE(manager.CheckPassword(QStringLiteral("secret ")));
  EXPECT_FALSE(manager.CheckPassword(QString()));

  manager.SetPassword(QString());  // an empty password removes the guard
  EXPECT_FALSE(manager.hasPassword);
  EXPECT_TRUE(manager.password.isEmpty());
  EXPECT_TRUE(manager.CheckPassword(QStringLiteral("secret")));
}

TEST(TurnPassword, PlainTextFromAnOldSaveIsHashedOnLoad) {
  CPersonal manager;
  // The fields are set directly, as an old save would fill them. SetPassword would hash the text
  // at once and leave nothing to upgrade.
  manager.hasPassword = true;
  manager.password = QStringLiteral("letmein");
  manager.UpgradePlainPassword();
  EXPECT_TRUE(TurnPassword::IsStoredForm(manager.password));
  EXPECT_TRUE(manager.CheckPassword(QStringLiteral("letmein")));
  EXPECT_FALSE(manager.CheckPassword(QStringLiteral("letmeout")));

  const QString hashed = manager.password;
  // Hashing a second time would lock the manager out, since the stored form itself would become
  // his password.
  manager.UpgradePlainPassword();  // already hashed: unchanged
  EXPECT_EQ(manager.password, hashed);
}
