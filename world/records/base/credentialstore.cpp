#include "world/records/base/credentialstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "world/records/base/trace.h"

#ifdef VKR_HAVE_KEYCHAIN
#include <qt5keychain/keychain.h>
#endif

bool MemoryCredentialStore::Store(const QString& key, const QString& secret) {
  m_secrets.insert(key, secret);
  return true;
}

std::optional<QString> MemoryCredentialStore::Load(const QString& key) {
  const auto it = m_secrets.constFind(key);
  if (it == m_secrets.constEnd()) return std::nullopt;
  return it.value();
}

bool MemoryCredentialStore::Remove(const QString& key) {
  m_secrets.remove(key);
  return true;
}

namespace {
const QString kKeyringService = QStringLiteral("Velkora 2");

// Remembers every secret in memory and mirrors it to the desktop keyring while one answers.
// A keyring that fails or does not answer within the timeout is not asked again in this run.
class SystemCredentialStore : public CredentialStore {
 public:
  bool Store(const QString& key, const QString& secret) override {
    m_memory.Store(key, secret);
#ifdef VKR_HAVE_KEYCHAIN
    if (KeyringUsable()) {
      auto* job = new QKeychain::WritePasswordJob(kKeyringService);
      job->setKey(key);
      job->setTextData(secret);
      Run(job, "store");
    }
#endif
    return true;
  }

  std::optional<QString> Load(const QString& key) override {
    if (auto secret = m_memory.Load(key)) return secret;
#ifdef VKR_HAVE_KEYCHAIN
    if (KeyringUsable()) {
      auto* job = new QKeychain::ReadPasswordJob(kKeyringService);
      job->setKey(key);
      // Shared: a job that answers after the timeout must not write into a finished call.
      auto secret = std::make_shared<QString>();
      QObject::connect(job, &QKeychain::Job::finished, [secret](QKeychain::Job* done) {
        if (done->error() == QKeychain::NoError) *secret = static_cast<QKeychain::ReadPasswordJob*>(done)->textData();
      });
      // A missing entry is an answer, not a failure of the keyring.
      if (Run(job, "load", QKeychain::EntryNotFound) && !secret->isEmpty()) {
        m_memory.Store(key, *secret);
        return *secret;
      }
    }
#endif
    return std::nullopt;
  }

  bool Remove(const QString& key) override {
    m_memory.Remove(key);
#ifdef VKR_HAVE_KEYCHAIN
    if (KeyringUsable()) {
      auto* job = new QKeychain::DeletePasswordJob(kKeyringService);
      job->setKey(key);
      Run(job, "remove", QKeychain::EntryNotFound);
    }
#endif
    return true;
  }

 private:
#ifdef VKR_HAVE_KEYCHAIN
  static constexpr int kTimeoutMs = 3000;

  // Without a session bus (CI, a bare console) there is no keyring to ask.
  bool KeyringUsable() const {
    return m_keyringUsable && QCoreApplication::instance() && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
  }

  // Runs a job to its end or to the timeout. False when the keyring failed; then it is not
  // asked again. `tolerated` is an error that still counts as an answer.
  bool Run(QKeychain::Job* job, const char* what, QKeychain::Error tolerated = QKeychain::NoError) {
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    auto outcome = std::make_shared<int>(-1);  // -1 pending, else the job's error
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job* done) {
      *outcome = done->error();
      loop.quit();
    });
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (*outcome < 0) loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool answered = *outcome == QKeychain::NoError || (*outcome >= 0 && *outcome == tolerated);
    if (!answered) {
      m_keyringUsable = false;
      if (g_trace_mode)
        TraceLog(
            QStringLiteral("Credential store - keyring %1 failed; secrets stay in memory").arg(QLatin1String(what)));
    }
    return answered;
  }

  bool m_keyringUsable = true;
#endif
  MemoryCredentialStore m_memory;
};

CredentialStore* g_CredentialStoreOverride = nullptr;
}  // namespace

CredentialStore& GetCredentialStore() {
  static SystemCredentialStore system;
  return g_CredentialStoreOverride ? *g_CredentialStoreOverride : system;
}

void SetCredentialStore(CredentialStore* store) { g_CredentialStoreOverride = store; }
