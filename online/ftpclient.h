#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QIODevice;
class QTimer;

// An FTP address as the league's settings hold it: "host[:port][/folder/...]". The folders are the
// "/"-separated parts after the host up to the first empty part; the port is 21 unless given.
struct FtpAddress {
  QString host;
  quint16 port = 21;
  QStringList folders;
};
FtpAddress ParseFtpAddress(const QString& text);

// A queued FTP client over libcurl's multi interface, driven from the Qt event loop (a short timer
// gives curl a turn while a transfer runs), so no call blocks. The commands run one after the other; done(false)
// follows the last of them, and a failing command drops those still queued and ends with
// done(true). Encryption (explicit TLS) is required at login unless allowPlainLogin() was called;
// a server without it fails the login with tlsRefused() set, so the caller can warn first.
class FtpClient : public QObject {
  Q_OBJECT

 public:
  enum Command { None, ConnectToHost, Login, Cd, Put, Get, List, Close };

  explicit FtpClient(QObject* parent = nullptr);
  ~FtpClient() override;

  // Each queues its command and answers its id.
  int connectToHost(const QString& host, quint16 port = 21);
  int login(const QString& user, const QString& password);
  int cd(const QString& folder);                        // one folder below the current one
  int put(QIODevice* source, const QString& fileName);  // binary, into the current folder
  int get(const QString& fileName, QIODevice* target);  // binary, from the current folder
  int list();                                           // the current folder
  int close();

  bool hasPendingCommands() const { return !m_queue.isEmpty(); }
  Command currentCommand() const;
  // Logged in (the last login succeeded and no failure or close came after it) at this host, port
  // and user, and the folders entered since then.
  bool isLoggedIn() const { return m_loggedIn; }
  bool isLoggedInAt(const FtpAddress& address, const QString& user) const;
  QStringList currentFolders() const { return m_folders; }

  void allowPlainLogin() { m_plainAllowed = true; }
  bool plainLoginAllowed() const { return m_plainAllowed; }
  // The last failure was a login refused because the server offers no encryption.
  bool tlsRefused() const { return m_tlsRefused; }
  bool encrypted() const { return m_encrypted; }
  QString errorString() const { return m_error; }

 signals:
  void commandStarted(int id);
  void commandFinished(int id, bool error);
  void done(bool error);
  // One plain file of a listing.
  void listInfo(const QString& name, qint64 size);
  void dataTransferProgress(qint64 done, qint64 total);

 private:
  struct Job;
  struct Transfer;

  int Enqueue(Job job);
  void StartNext();
  void Begin(Job& job);
  void Finish(bool error, const QString& why = QString());
  void Fail(const QString& why) { Finish(true, why); }
  bool StartTransfer(const QString& url, QIODevice* source, QIODevice* target, bool headOnly, bool requireTls);
  void TransferEnded(int curlCode);
  QString UrlOf(const QStringList& folders, const QString& fileName, bool folderUrl) const;
  void EmitListing();
  void ResetMulti();

  static size_t ReadCallback(char* buffer, size_t size, size_t count, void* transfer);
  static size_t WriteCallback(char* buffer, size_t size, size_t count, void* transfer);
  static int ProgressCallback(void* transfer, qint64 dlTotal, qint64 dlNow, qint64 ulTotal, qint64 ulNow);
  void Drive();
  void CollectFinished();

  void* m_multi = nullptr;
  QTimer* m_timer = nullptr;
  QList<Job*> m_queue;
  Job* m_current = nullptr;
  Transfer* m_transfer = nullptr;
  int m_nextId = 1;
  bool m_starting = false;

  FtpAddress m_address;
  QString m_user;
  QString m_password;
  QStringList m_folders;
  bool m_loggedIn = false;
  bool m_plainAllowed = false;
  bool m_encrypted = false;
  bool m_tlsRefused = false;
  QString m_error;
};
