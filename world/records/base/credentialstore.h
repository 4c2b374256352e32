#pragma once
#include <QHash>
#include <QString>
#include <optional>

// Protected storage for secrets such as the online-league password. Secrets never go to a game
// file, the settings or the trace.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // True when the secret is kept (at least for the rest of this run).
  virtual bool Store(const QString& key, const QString& secret) = 0;
  // The secret stored under key, or nothing.
  virtual std::optional<QString> Load(const QString& key) = 0;
  // True when no secret remains under key.
  virtual bool Remove(const QString& key) = 0;
};

// Keeps secrets in memory for the run only.
class MemoryCredentialStore : public CredentialStore {
 public:
  bool Store(const QString& key, const QString& secret) override;
  std::optional<QString> Load(const QString& key) override;
  bool Remove(const QString& key) override;

 private:
  QHash<QString, QString> m_secrets;
};

// The process-wide store: the desktop keyring where one answers, memory alone where none does.
CredentialStore& GetCredentialStore();
// Replaces the process-wide store (tests); null restores the default one. Not owned.
void SetCredentialStore(CredentialStore* store);
