/*
 * Exercises the process-wide credential store, first with no session bus address in the
 * environment, then with a replacement installed by pointer.
 */
#include "world/records/base/credentialstore.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

TEST(CredentialStore, WithoutADesktopSessionSecretsStayInMemoryAndAnswerAtOnce) {
  // Kept so that later tests in the same process get the bus address back.
  const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  QElapsedTimer timer;
  timer.start();
  CredentialStore& store = GetCredentialStore();
  const QString key = QStringLiteral("credential store test game");
  EXPECT_FALSE(store.Load(key).has_value());
  EXPECT_TRUE(store.Store(key, QStringLiteral("s3cret")));
  EXPECT_EQ(store.Load(key), QStringLiteral("s3cret"));
  EXPECT_TRUE(store.Store(key, QStringLiteral("other")));
  EXPECT_EQ(store.Load(key), QStringLiteral("other"));
  EXPECT_TRUE(store.Remove(key));
  EXPECT_FALSE(store.Load(key).has_value());
  // One limit covers all the calls above, so a wait on an absent service would show here.
  EXPECT_LT(timer.elapsed(), 1000);
  if (!bus.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}

TEST(CredentialStore, ReplacementStoreServesUntilReset) {
  MemoryCredentialStore memory;
  SetCredentialStore(&memory);
  EXPECT_EQ(&GetCredentialStore(), &memory);
  // The store is held by address, so it must be taken out before the local object goes away.
  SetCredentialStore(nullptr);
  EXPECT_NE(&GetCredentialStore(), &memory);
}
