/*
 * Runs queued FTP commands one at a time over a libcurl multi handle without blocking the event
 * loop. A public call becomes a Job, Enqueue appends it, and Begin either finishes it at once or
 * starts a Transfer that the poll timer drives until TransferEnded hands the result to Finish.
 * Host, user and folders are only remembered here: every transfer gets a complete URL, and the
 * multi handle's connection cache is what lets curl reuse a connection. Commands that need a login
 * fail without one, so callers queue connect, login and cd ahead of transfers.
 */
#include "online/ftpclient.h"

#include <curl/curl.h>

#include <QIODevice>
#include <QTimer>
#include <QUrl>

namespace {

// A stalled server ends the transfer instead of holding the dialog forever.
constexpr long kConnectTimeoutSeconds = 15;
// Paired with a limit of 1 byte per second: a transfer that stays below it for this long is ended
// by curl.
constexpr long kLowSpeedSeconds = 30;
// Listings are read into memory: far above a league's folder.
constexpr int kMaxListingBytes = 4 * 1024 * 1024;
// While a transfer runs, curl is given a turn this often; each turn returns at once.
constexpr int kPollMs = 5;

// The static initialiser runs once per process, however many clients are constructed, and has to
// come before the first curl handle is made.
void GlobalInit() {
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}

// Keeps a name to a single path part. A slash or ".." would lead to another folder than the one
// m_folders records, and a control character such as a line feed would break the FTP command line.
// "my team.dat" passes, "a/b" does not.
bool IsSafeName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (const QChar c : name)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
  return true;
}

// One line of a Unix "ls -l" listing: "-rw-r--r-- 1 owner group 1234 Jan 01 12:00 name".
bool ParseListLine(const QString& line, QString* name, qint64* size) {
  if (!line.startsWith(QLatin1Char('-'))) return false;  // plain files only
  const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // Eight fields stand before the name, so fewer than nine parts means there is no name. In the
  // sample line above, part 4 is the size, 1234.
  if (parts.size() < 9) return false;
  bool ok = false;
  *size = parts.at(4).toLongLong(&ok);
  if (!ok) return false;
  // The name is everything after the eighth field, blanks included.
  int at = 0;
  // Each search starts where the previous field ended, so a short field such as "1" cannot match
  // the same text earlier in the line. Cutting the line instead of joining the parts keeps double
  // blanks inside a name.
  for (int field = 0; field < 8; ++field) {
    at = line.indexOf(parts.at(field), at) + parts.at(field).size();
    while (at < line.size() && line.at(at) == QLatin1Char(' ')) ++at;
  }
  *name = line.mid(at);
  return !name->isEmpty();
}

}  // namespace

// "host:2121/a/b//c" gives port 2121 and the folders a and b; c is dropped because it follows an
// empty part. A trailing slash adds no folder for the same reason.
FtpAddress ParseFtpAddress(const QString& text) {
  FtpAddress address;
  const QStringList parts = text.trimmed().split(QLatin1Char('/'));
  QString host = parts.value(0);
  const int colon = host.lastIndexOf(QLatin1Char(':'));
  if (colon > 0) {
    bool ok = false;
    const uint port = host.mid(colon + 1).toUInt(&ok);
    // Text after the colon that is no port from 1 to 65535 stays part of the host: "host:99999"
    // keeps its full text as host and port 21.
    if (ok && port > 0 && port <= 65535) {
      address.port = static_cast<quint16>(port);
      host.truncate(colon);
    }
  }
  address.host = host;
  for (int i = 1; i < parts.size() && !parts.at(i).isEmpty(); ++i) address.folders << parts.at(i);
  return address;
}

// One queued command. The heap copy belongs to m_queue, then to m_current, and Finish deletes it.
struct FtpClient::Job {
  int id = 0;
  Command command = None;
  QString text;   // host, user, folder or file name
  QString extra;  // password
  quint16 port = 21;
  // A device destroyed while its command waits reads as null here, which Begin turns into a
  // failure.
  QPointer<QIODevice> device;
};

// State of the one running curl handle, handed to the callbacks as their data pointer, so it must
// outlive that handle. The devices are plain pointers: the caller keeps them alive until the
// command has finished.
struct FtpClient::Transfer {
  FtpClient* client = nullptr;
  CURL* easy = nullptr;
  QIODevice* source = nullptr;
  QIODevice* target = nullptr;
  QByteArray listing;
  bool listingTooLong = false;
  bool writeFailed = false;
  // The byte count last reported, so that curl's repeated calls without progress emit no signal.
  qint64 lastDone = -1;
  // Curl writes here until the handle is cleaned up. It starts zeroed, so an empty text means curl
  // gave no detail.
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

FtpClient::FtpClient(QObject* parent) : QObject(parent) {
  GlobalInit();
  m_timer = new QTimer(this);
  m_timer->setInterval(kPollMs);
  connect(m_timer, &QTimer::timeout, this, &FtpClient::Drive);
  ResetMulti();
}

// The easy handle leaves the multi handle before either is cleaned up, and the Transfer goes after
// its handle because curl holds pointers into it. Running and waiting commands are dropped without
// a signal.
FtpClient::~FtpClient() {
  if (m_transfer) {
    curl_multi_remove_handle(m_multi, m_transfer->easy);
    curl_easy_cleanup(m_transfer->easy);
    delete m_transfer;
  }
  curl_multi_cleanup(m_multi);
  qDeleteAll(m_queue);
  delete m_current;
}

void FtpClient::ResetMulti() {
  if (m_multi) curl_multi_cleanup(m_multi);  // also closes the cached connections
  m_multi = curl_multi_init();
}

FtpClient::Command FtpClient::currentCommand() const { return m_current ? m_current->command : None; }

bool FtpClient::isLoggedInAt(const FtpAddress& address, const QString& user) const {
  return m_loggedIn && m_address.host == address.host && m_address.port == address.port && m_user == user;
}

int FtpClient::connectToHost(const QString& host, quint16 port) {
  Job job;
  job.command = ConnectToHost;
  job.text = host;
  job.port = port;
  return Enqueue(job);
}

int FtpClient::login(const QString& user, const QString& password) {
  Job job;
  job.command = Login;
  job.text = user;
  job.extra = password;
  return Enqueue(job);
}

int FtpClient::cd(const QString& folder) {
  Job job;
  job.command = Cd;
  job.text = folder;
  return Enqueue(job);
}

int FtpClient::put(QIODevice* source, const QString& fileName) {
  Job job;
  job.command = Put;
  job.text = fileName;
  job.device = source;
  return Enqueue(job);
}

int FtpClient::get(const QString& fileName, QIODevice* target) {
  Job job;
  job.command = Get;
  job.text = fileName;
  job.device = target;
  return Enqueue(job);
}

int FtpClient::list() {
  Job job;
  job.command = List;
  return Enqueue(job);
}

int FtpClient::close() {
  Job job;
  job.command = Close;
  return Enqueue(job);
}

// Ids count up from 1, which leaves 0 for Finish to report when there is no job.
int FtpClient::Enqueue(Job job) {
  job.id = m_nextId++;
  m_queue << new Job(job);
  // Started from the event loop, so a caller can queue a whole sequence first.
  if (!m_current && !m_starting) {
    m_starting = true;
    QTimer::singleShot(0, this, [this] {
      m_starting = false;
      StartNext();
    });
  }
  return job.id;
}

void FtpClient::StartNext() {
  // Two starts can be pending at once, when a slot on commandFinished queues a command and Finish
  // then schedules a start too. This check keeps the later one from replacing a running command.
  if (m_current || m_queue.isEmpty()) return;
  m_current = m_queue.takeFirst();
  // m_current is already set, so a slot that queues another command here only appends it.
  emit commandStarted(m_current->id);
  Begin(*m_current);
}

// Each path must end in Finish, directly or through Fail, or leave a transfer running whose end
// calls it; otherwise the queue would stand still. Finish deletes the job, so it must not be
// touched afterwards.
void FtpClient::Begin(Job& job) {
  switch (job.command) {
    case ConnectToHost:
      // Nothing goes over the network yet, so an unreachable host shows up only as a failed login.
      m_address.host = job.text;
      m_address.port = job.port;
      m_loggedIn = false;
      m_folders.clear();
      if (job.text.isEmpty()) return Fail(tr("No host given."));
      return Finish(false);
    case Login:
      m_user = job.text;
      m_password = job.extra;
      m_loggedIn = false;
      m_folders.clear();
      m_tlsRefused = false;
      // Logging in is a request for the start folder without its listing. m_loggedIn stays false
      // until TransferEnded sees it succeed.
      if (!StartTransfer(UrlOf({}, QString(), true), nullptr, nullptr, true, !m_plainAllowed))
        return Fail(tr("The connection could not be set up."));
      return;
    case Cd: {
      if (!m_loggedIn) return Fail(tr("Not logged in."));
      if (!IsSafeName(job.text)) return Fail(tr("Invalid folder name."));
      // The new path is tried on a copy: after "a", cd("b") asks for a/b/, and m_folders grows
      // only once the server has accepted it.
      QStringList folders = m_folders;
      folders << job.text;
      if (!StartTransfer(UrlOf(folders, QString(), true), nullptr, nullptr, true, !m_plainAllowed))
        return Fail(tr("The connection could not be set up."));
      return;
    }
    case Put:
    case Get:
      if (!m_loggedIn) return Fail(tr("Not logged in."));
      if (!IsSafeName(job.text)) return Fail(tr("Invalid file name."));
      if (!job.device) return Fail(tr("No file to transfer."));
      if (!StartTransfer(UrlOf(m_folders, job.text, false), job.command == Put ? job.device.data() : nullptr,
                         job.command == Get ? job.device.data() : nullptr, false, !m_plainAllowed))
        return Fail(tr("The connection could not be set up."));
      return;
    case List:
      if (!m_loggedIn) return Fail(tr("Not logged in."));
      if (!StartTransfer(UrlOf(m_folders, QString(), true), nullptr, nullptr, false, !m_plainAllowed))
        return Fail(tr("The connection could not be set up."));
      return;
    case Close:
      m_loggedIn = false;
      m_folders.clear();
      ResetMulti();
      return Finish(false);
    case None:
      return Finish(false);
  }
}

// Names are percent-encoded, so "a#1.dat" becomes "a%231.dat" instead of being cut at the "#". A
// host containing colons, an IPv6 address, needs brackets to keep them apart from the port. The
// trailing slash marks a folder to curl.
QString FtpClient::UrlOf(const QStringList& folders, const QString& fileName, bool folderUrl) const {
  const QString host =
      m_address.host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(m_address.host) : m_address.host;
  QString url = QStringLiteral("ftp://%1:%2/").arg(host).arg(m_address.port);
  for (const QString& folder : folders) url += QString::fromLatin1(QUrl::toPercentEncoding(folder)) + QLatin1Char('/');
  if (!folderUrl) url += QString::fromLatin1(QUrl::toPercentEncoding(fileName));
  return url;
}

// On false nothing is left behind: the handle and the Transfer are freed and m_transfer is null.
// On true the result arrives later through TransferEnded.
bool FtpClient::StartTransfer(const QString& url, QIODevice* source, QIODevice* target, bool headOnly,
                              bool requireTls) {
  CURL* easy = curl_easy_init();
  if (!easy) return false;
  auto* transfer = new Transfer;
  transfer->client = this;
  transfer->easy = easy;
  transfer->source = source;
  transfer->target = target;
  const QByteArray urlBytes = url.toUtf8();
  const QByteArray user = m_user.toUtf8();
  const QByteArray password = m_password.toUtf8();
  curl_easy_setopt(easy, CURLOPT_URL, urlBytes.constData());  // curl copies the strings
  curl_easy_setopt(easy, CURLOPT_USERNAME, user.constData());
  curl_easy_setopt(easy, CURLOPT_PASSWORD, password.constData());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
  // CURLUSESSL_ALL fails the transfer when the server has no TLS, which TransferEnded recognises
  // at login; CURLUSESSL_TRY goes on unencrypted.
  curl_easy_setopt(easy, CURLOPT_USE_SSL, requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY);
  curl_easy_setopt(easy, CURLOPT_FTPSSLAUTH, CURLFTPAUTH_TLS);
  curl_easy_setopt(easy, CURLOPT_TRANSFERTEXT, 0L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
  // Keeps curl from using signals for its timeouts, which would not suit a process with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &FtpClient::WriteCallback);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &FtpClient::ProgressCallback);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer);
  // Curl leaves the progress callback uncalled unless this is switched off.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  if (headOnly) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  if (source) {
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &FtpClient::ReadCallback);
    curl_easy_setopt(easy, CURLOPT_READDATA, transfer);
    // A sequential device cannot tell its full size, so curl is given one only for random-access
    // devices.
    if (!source->isSequential()) curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(source->size()));
  }
  m_transfer = transfer;
  if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) {
    m_transfer = nullptr;
    curl_easy_cleanup(easy);
    delete transfer;
    return false;
  }
  m_timer->start();
  return true;
}

// Returning 0 tells curl the upload is complete, so a read error has to be turned into the abort
// code or a cut-off file would count as finished.
size_t FtpClient::ReadCallback(char* buffer, size_t size, size_t count, void* data) {
  auto* transfer = static_cast<Transfer*>(data);
  const qint64 read = transfer->source ? transfer->source->read(buffer, qint64(size * count)) : 0;
  return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

// Taking fewer bytes than offered makes curl end the transfer with a write error. Without a target
// the data is a listing, held in memory up to the limit.
size_t FtpClient::WriteCallback(char* buffer, size_t size, size_t count, void* data) {
  auto* transfer = static_cast<Transfer*>(data);
  const size_t bytes = size * count;
  if (transfer->target) {
    if (transfer->target->write(buffer, qint64(bytes)) != qint64(bytes)) {
      transfer->writeFailed = true;
      return 0;
    }
    return bytes;
  }
  if (transfer->listing.size() + qint64(bytes) > kMaxListingBytes) {
    transfer->listingTooLong = true;
    return 0;
  }
  transfer->listing.append(buffer, int(bytes));
  return bytes;
}

// Login, cd and list have neither source nor target and report nothing. Directly connected slots
// run inside curl_multi_perform, so they must not delete the client. A result other than 0 would
// abort the transfer.
int FtpClient::ProgressCallback(void* data, qint64 dlTotal, qint64 dlNow, qint64 ulTotal, qint64 ulNow) {
  auto* transfer = static_cast<Transfer*>(data);
  const bool upload = transfer->source != nullptr;
  const qint64 done = upload ? ulNow : dlNow;
  if ((upload || transfer->target) && done != transfer->lastDone && done > 0) {
    transfer->lastDone = done;
    emit transfer->client->dataTransferProgress(done, upload ? ulTotal : dlTotal);
  }
  return 0;
}

void FtpClient::Drive() {
  int running = 0;
  curl_multi_perform(m_multi, &running);
  CollectFinished();
  if (!m_transfer) m_timer->stop();
}

void FtpClient::CollectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
    if (message->msg != CURLMSG_DONE || !m_transfer || message->easy_handle != m_transfer->easy) continue;
    // The message belongs to curl and becomes invalid once the handle is removed, so the code is
    // copied first.
    const int code = message->data.result;
    TransferEnded(code);
    return;  // the handle is gone; a next command starts from the event loop
  }
}

// Everything still needed is copied out before the Transfer is deleted, and m_transfer is cleared
// first so that Drive can stop the timer.
void FtpClient::TransferEnded(int curlCode) {
  Transfer* transfer = m_transfer;
  m_transfer = nullptr;
  curl_multi_remove_handle(m_multi, transfer->easy);
  curl_easy_cleanup(transfer->easy);
  const QString curlText = transfer->errorBuffer[0] ? QString::fromUtf8(transfer->errorBuffer)
                                                    : QString::fromUtf8(curl_easy_strerror(CURLcode(curlCode)));
  const QByteArray listing = transfer->listing;
  const bool tooLong = transfer->listingTooLong;
  delete transfer;
  if (!m_current) return;
  const Command command = m_current->command;
  if (curlCode != CURLE_OK) {
    if (command == Login && curlCode == CURLE_USE_SSL_FAILED) {
      m_tlsRefused = true;
      return Fail(tr("The server offers no encryption."));
    }
    // A listing cut off by WriteCallback reaches this point as a general write error; the flag
    // supplies the real reason.
    if (tooLong) return Fail(tr("The listing is too long."));
    return Fail(curlText);
  }
  switch (command) {
    case Login:
      m_loggedIn = true;
      m_encrypted = !m_plainAllowed;
      break;
    case Cd:
      m_folders << m_current->text;
      break;
    case List:
      // FTP lines end in a carriage return and a line feed; trimming removes the former, which
      // would otherwise stick to the name.
      for (const QString& raw : QString::fromUtf8(listing).split(QLatin1Char('\n'))) {
        QString name;
        qint64 size = 0;
        if (ParseListLine(raw.trimmed(), &name, &size)) emit listInfo(name, size);
      }
      break;
    default:
      break;
  }
  Finish(false);
}

// State is settled before any signal: m_current is null and, on failure, the queue is empty and
// the login forgotten. A slot may therefore queue new commands, and after a failure these must
// start with a login.
void FtpClient::Finish(bool error, const QString& why) {
  Job* job = m_current;
  m_current = nullptr;
  if (error) {
    m_error = why;
    m_loggedIn = false;
    m_folders.clear();
    qDeleteAll(m_queue);
    m_queue.clear();
  }
  const int id = job ? job->id : 0;
  delete job;
  emit commandFinished(id, error);
  if (error || m_queue.isEmpty()) {
    emit done(error);
    return;
  }
  // The next command from the event loop: never inside a curl callback or a caller's slot.
  m_starting = true;
  QTimer::singleShot(0, this, [this] {
    m_starting = false;
    StartNext();
  });
}
