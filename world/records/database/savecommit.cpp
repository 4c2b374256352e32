#include "world/records/database/savecommit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVector>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "world/records/store/filehash.h"
#include "world/records/store/recordfile.h"

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SaveCommit {
const QString kStagingFolder = QStringLiteral(".saving");
const QString kCommitFolder = QStringLiteral(".commit");
const QString kManifestFile = QStringLiteral("manifest");
const QString kFolderVersionFile = QStringLiteral("version");
const QString kMessagesFolder = QStringLiteral("messages");
}  // namespace SaveCommit

using namespace SaveCommit;

namespace {
// Manifests of the first kind list only the record files and end with no check line; those of
// the second also list the message texts and end with "end", a tab and the hash of every byte
// before that line.
const QByteArray kFirstManifestHeader = QByteArrayLiteral("velkora2-save-manifest 1");
const QByteArray kManifestHeader = QByteArrayLiteral("velkora2-save-manifest 2");
const QByteArray kManifestEnd = QByteArrayLiteral("end\t");
// The game folder's version: 2, saved with a manifest. Folders of version 1 (saves from before
// manifests) have no version file.
const QByteArray kFolderVersion = QByteArrayLiteral("velkora2-game-folder 2\n");
// Record files have plain names ("[A-Za-z0-9_]+.dat") and texts lie in the messages folder
// ("message[0-9]+.txt"); a manifest line naming anything else is damage. The names are checked
// by hand: a manifest and a messages folder hold one per message.
bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool EndsWithSuffix(QStringView name, QLatin1String suffix) { return name.endsWith(suffix, Qt::CaseSensitive); }

bool IsPlainName(QStringView name) {
  const QLatin1String suffix(".dat");
  if (name.size() <= suffix.size() || !EndsWithSuffix(name, suffix)) return false;
  for (QChar c : name.left(name.size() - suffix.size()))
    if (!IsAsciiDigit(c) && c != QLatin1Char('_') && !(c >= QLatin1Char('a') && c <= QLatin1Char('z')) &&
        !(c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
      return false;
  return true;
}

// Compared unit by unit: a save checks a name per text several times.
bool IsMessageText(QStringView name) {
  static constexpr char kPrefix[] = "message";
  static constexpr char kSuffix[] = ".txt";
  constexpr qsizetype kPrefixSize = sizeof kPrefix - 1, kSuffixSize = sizeof kSuffix - 1;
  const qsizetype size = name.size();
  if (size <= kPrefixSize + kSuffixSize) return false;
  const QChar* c = name.data();
  for (qsizetype i = 0; i < kPrefixSize; ++i)
    if (c[i].unicode() != char16_t(kPrefix[i])) return false;
  for (qsizetype i = 0; i < kSuffixSize; ++i)
    if (c[size - kSuffixSize + i].unicode() != char16_t(kSuffix[i])) return false;
  for (qsizetype i = kPrefixSize; i < size - kSuffixSize; ++i)
    if (!IsAsciiDigit(c[i])) return false;
  return true;
}

bool IsTextEntry(QStringView name) {
  const QLatin1String folder("messages/");
  return name.startsWith(folder, Qt::CaseSensitive) && IsMessageText(name.mid(folder.size()));
}

bool IsHexHash(const QByteArray& hash) {
  if (hash.size() != 16) return false;
  for (char c : hash)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

#ifdef Q_OS_UNIX
// A name as QFile::decodeName gives it; one of ASCII bytes (as every text's is) reads the same in
// any locale's encoding and takes the short way.
QString DecodedName(const char* name) {
  const size_t size = strlen(name);
  for (size_t i = 0; i < size; ++i)
    if (static_cast<unsigned char>(name[i]) >= 0x80) return QFile::decodeName(name);
  return QString::fromLatin1(name, int(size));
}
#endif

// The names of the files in `folder` (hidden ones too), in no order: the messages folder holds
// one per message, and a sorted listing costs several times as much.
QStringList FileNames(const QString& folder) {
  QStringList names;
#ifdef Q_OS_UNIX
  // As QDir::Files lists them: regular files and links to them. The entries tell most types.
  const QByteArray path = QFile::encodeName(folder) + '/';
  DIR* dir = ::opendir(path.constData());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const char* name = entry->d_name;
    if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
    bool file = entry->d_type == DT_REG;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat info {};
      file = ::stat((path + name).constData(), &info) == 0 && S_ISREG(info.st_mode);
    }
    if (file) names << DecodedName(name);
  }
  ::closedir(dir);
#else
  QDirIterator it(folder, QDir::Files | QDir::Hidden);
  while (it.hasNext()) {
    it.next();
    names << it.fileName();
  }
#endif
  return names;
}

SavePlacementObserver g_observer = nullptr;

struct ManifestEntry {
  QString name;
  qint64 size = 0;
  QByteArray hash;  // hex
};
}  // namespace
// Kept in a vector by value: a manifest holds an entry per text.
Q_DECLARE_TYPEINFO(ManifestEntry, Q_MOVABLE_TYPE);
namespace {

// What tells one file from another at a path: any write, rename over it or replacement changes
// one of these.
struct FileStamp {
  bool valid = false;
  qint64 device = 0, inode = 0, size = 0, modified = 0, changed = 0;  // times in ns
  bool operator==(const FileStamp& o) const {
    return valid && o.valid && device == o.device && inode == o.inode && size == o.size && modified == o.modified &&
           changed == o.changed;
  }
};

FileStamp StampOf(const QString& path) {
  FileStamp stamp;
#ifdef Q_OS_LINUX
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return stamp;
  stamp.device = qint64(info.st_dev);
  stamp.inode = qint64(info.st_ino);
  stamp.size = qint64(info.st_size);
  stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  stamp.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
  stamp.valid = true;
#else
  Q_UNUSED(path);  // read every time
#endif
  return stamp;
}

// The entries of the manifest this process last put in place, while the file there is still
// the one it put: the next commit takes them instead of reading the manifest back.
struct KnownManifest {
  QString path;
  FileStamp stamp;
  QVector<ManifestEntry> entries;
};
KnownManifest g_knownManifest;

// The message texts in place, as BeginSave listed them; the commit that follows takes them.
struct PlacedTexts {
  QString folder;
  QStringList names;
  bool valid = false;
};
PlacedTexts g_placedTexts;

bool Fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

QByteArray HashText(quint64 value) { return Xxh64::Hex(value); }

QByteArray BytesDigest(const QByteArray& bytes) { return Xxh64::HexOf(bytes.constData(), bytes.size()); }

bool FileDigest(const QString& path, qint64* size, QByteArray* hash) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  constexpr qint64 kPiece = 1 << 20;
  QByteArray buffer(kPiece, Qt::Uninitialized);
  Xxh64 digest;
  qint64 total = 0;
  for (;;) {
    const qint64 n = file.read(buffer.data(), kPiece);
    if (n < 0) return false;
    if (n == 0) break;
    digest.Add(reinterpret_cast<const uchar*>(buffer.constData()), n);
    total += n;
  }
  *size = total;
  *hash = HashText(digest.Result());
  return true;
}

// False on a missing file, and with *damaged set on a file that exists but cannot be used:
// unreadable, of neither kind, with a line that is not an entry, or (second kind) without its
// check line or with one that does not match.
bool ReadManifestFile(const QString& path, QVector<ManifestEntry>* entries, bool* damaged) {
  *damaged = false;
  QFile file(path);
  if (!file.exists()) return false;
  *damaged = true;
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes = file.readAll();
  const bool checked = bytes.startsWith(kManifestHeader + '\n');
  if (!checked && !bytes.startsWith(kFirstManifestHeader + '\n')) return false;
  if (checked) {
    const int end = bytes.lastIndexOf('\n' + kManifestEnd);
    if (end < 0 || bytes.mid(end + 1) != kManifestEnd + BytesDigest(bytes.left(end + 1)) + '\n') return false;
    bytes.truncate(end + 1);
  }
  // The lines after the header, each "size<tab>hash<tab>name"; empty ones are skipped. A manifest
  // holds a line per message text: the fields are taken from the bytes in place.
  QVector<ManifestEntry> read;
  const char* const text = bytes.constData();
  const int length = bytes.size();
  for (int at = bytes.indexOf('\n') + 1; at < length;) {
    int end = bytes.indexOf('\n', at);
    if (end < 0) end = length;
    const int line = at;
    at = end + 1;
    if (end == line) continue;
    const char* const first = static_cast<const char*>(memchr(text + line, '\t', size_t(end - line)));
    const char* const second =
        first ? static_cast<const char*>(memchr(first + 1, '\t', size_t(text + end - first - 1))) : nullptr;
    if (!second || memchr(second + 1, '\t', size_t(text + end - second - 1))) return false;
    bool sizeOk = false;
    ManifestEntry entry;
    entry.size = QByteArray(text + line, int(first - text - line)).toLongLong(&sizeOk);
    entry.hash = QByteArray(first + 1, int(second - first - 1));
    entry.name = QString::fromUtf8(second + 1, int(text + end - second - 1));
    const bool named = IsPlainName(entry.name) || (checked && IsTextEntry(entry.name));
    if (!sizeOk || entry.size < 0 || !IsHexHash(entry.hash) || !named) return false;
    read.append(entry);
  }
  *damaged = false;
  entries->append(read);
  return true;
}

bool ReadManifest(const QString& path, QVector<ManifestEntry>* entries, bool* damaged) {
  if (!g_knownManifest.path.isEmpty() && g_knownManifest.path == path && g_knownManifest.stamp == StampOf(path)) {
    *damaged = false;
    entries->append(g_knownManifest.entries);
    return true;
  }
  return ReadManifestFile(path, entries, damaged);
}

// Whether ReadManifestFile takes the entries back as they are written.
bool ReadableEntries(const QVector<ManifestEntry>& entries) {
  for (const ManifestEntry& e : entries)
    if (e.size < 0 || !IsHexHash(e.hash) || !(IsPlainName(e.name) || IsTextEntry(e.name))) return false;
  return true;
}

void KeepManifest(const QString& path, const QVector<ManifestEntry>& entries) {
  g_knownManifest = KnownManifest();
  const FileStamp stamp = StampOf(path);
  if (!stamp.valid || !ReadableEntries(entries)) return;
  g_knownManifest.path = path;
  g_knownManifest.stamp = stamp;
  g_knownManifest.entries = entries;
}

// `value` in decimal, as QByteArray::number writes it; returns the end.
char* PutNumber(char* at, qint64 value) {
  quint64 magnitude = quint64(value);
  if (value < 0) {
    *at++ = '-';
    magnitude = 0 - magnitude;
  }
  char digits[20];
  int n = 0;
  do {
    digits[n++] = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (n > 0) *at++ = digits[--n];
  return at;
}

// `name` in UTF-8; returns the end. Room for three bytes a unit is there.
char* PutName(char* at, const QString& name) {
  const QChar* c = name.constData();
  const int size = name.size();
  for (int i = 0; i < size; ++i) {
    if (c[i].unicode() >= 0x80) {
      const QByteArray utf8 = name.toUtf8();
      memcpy(at, utf8.constData(), size_t(utf8.size()));
      return at + utf8.size();
    }
  }
  for (int i = 0; i < size; ++i) *at++ = char(c[i].unicode());
  return at;
}

// Written into the stage like its record files: the commit makes it durable with them. The lines
// are put into room made for all of them: a manifest holds a line per text.
bool WriteManifest(const QString& path, const QVector<ManifestEntry>& entries) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  qint64 room = kManifestHeader.size() + 1;
  for (const ManifestEntry& e : entries) room += 20 + 1 + e.hash.size() + 1 + 3 * qint64(e.name.size()) + 1;
  if (room > std::numeric_limits<int>::max()) return false;
  QByteArray text(int(room), Qt::Uninitialized);
  char* const start = text.data();
  char* at = start;
  memcpy(at, kManifestHeader.constData(), size_t(kManifestHeader.size()));
  at += kManifestHeader.size();
  *at++ = '\n';
  for (const ManifestEntry& e : entries) {
    at = PutNumber(at, e.size);
    *at++ = '\t';
    memcpy(at, e.hash.constData(), size_t(e.hash.size()));
    at += e.hash.size();
    *at++ = '\t';
    at = PutName(at, e.name);
    *at++ = '\n';
  }
  text.truncate(int(at - start));
  text += kManifestEnd + BytesDigest(text) + '\n';
  const bool written = file.write(text) == text.size() && file.flush();
  file.close();
  return written && file.error() == QFileDevice::NoError;
}

bool WriteFolderVersion(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool written = file.write(kFolderVersion) == kFolderVersion.size() && file.flush();
  file.close();
  return written && file.error() == QFileDevice::NoError;
}

// Makes every file below `folder` durable, with the folder entries naming them. On Linux one
// sync of the file system that holds the folder does it; on other systems each file and folder
// is synced.
bool SyncTree(const QString& folder) {
#if defined(Q_OS_LINUX)
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::syncfs(fd) == 0;
  ::close(fd);
  return synced;
#elif defined(Q_OS_UNIX)
  QStringList paths{folder};
  QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) paths << it.next();
  bool synced = true;
  for (const QString& path : qAsConst(paths)) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    synced = fd >= 0 && ::fsync(fd) == 0 && synced;
    if (fd >= 0) ::close(fd);
  }
  return synced;
#else
  // Files are flushed to the system as they are closed; a folder cannot be synced here.
  return true;
#endif
}

// Makes the entries of a folder durable: a rename into it survives a crash from then on.
void SyncFolder(const QString& folder) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  Q_UNUSED(folder);
#endif
}

bool IsText(const ManifestEntry& e) { return QStringView(e.name).startsWith(QLatin1String("messages/")); }

// The text files of a messages folder, in no order.
QStringList TextFiles(const QDir& folder) {
  QStringList names;
  for (const QString& name : FileNames(folder.path()))
    if (IsMessageText(name)) names << name;
  return names;
}

// The manifest entries of every text the committed save holds: those staged, hashed in the
// stage, and those already in place, with their entry of the current manifest or, for texts it
// does not name (a save from before manifests listed texts), hashed where they lie.
// `listed` holds the texts in place when they were listed already.
bool TextEntries(const QDir& game, const QDir& stage, const QVector<ManifestEntry>& current, const QStringList* listed,
                 QVector<ManifestEntry>* entries, QString* failed) {
  const QDir staged(stage.filePath(kMessagesFolder));
  const QDir placed(game.filePath(kMessagesFolder));
  // By message number, then name. A number of up to 18 digits is read in place; a longer one as
  // QString::toLongLong reads it (0 when it does not fit).
  const auto number = [](QStringView name) {
    const int digits = int(name.size()) - 11;  // "message" and ".txt"
    if (digits > 18) return name.mid(7, digits).toString().toLongLong();
    qint64 n = 0;
    for (int i = 7; i < 7 + digits; ++i) n = n * 10 + (name.at(i).unicode() - u'0');
    return n;
  };
  // The names stay in the two lists: the sort moves plain values.
  struct Text {
    qint64 number;
    const QString* name;
    bool placed;  // a staged text goes before one of the same name in place
  };
  std::vector<Text> numbered;
  const QStringList stagedList = TextFiles(staged);
  const QStringList placedList = listed ? *listed : TextFiles(placed);
  numbered.reserve(size_t(stagedList.size()) + size_t(placedList.size()));
  for (const QString& name : stagedList) numbered.push_back({number(name), &name, false});
  for (const QString& name : placedList) numbered.push_back({number(name), &name, true});
  std::sort(numbered.begin(), numbered.end(), [](const Text& a, const Text& b) {
    if (a.number != b.number) return a.number < b.number;
    if (const int c = QStringView(*a.name).compare(QStringView(*b.name))) return c < 0;
    return a.placed < b.placed;
  });
  // The texts of the current manifest (names without the folder) in the same order, where one
  // named twice counts with its last entry. A commit writes them in that order already.
  struct Known {
    qint64 number;
    QStringView name;
    const ManifestEntry* entry;
  };
  const auto before = [](qint64 number, QStringView name, const Known& k) {
    return number != k.number ? number < k.number : name.compare(k.name) < 0;
  };
  std::vector<Known> known;
  bool inOrder = true;
  for (const ManifestEntry& e : current) {
    if (!IsText(e)) continue;
    const QStringView name = QStringView(e.name).mid(kMessagesFolder.size() + 1);
    const Known k{number(name), name, &e};
    if (!known.empty() && !before(known.back().number, known.back().name, k)) inOrder = false;
    known.push_back(k);
  }
  if (!inOrder) {
    std::stable_sort(known.begin(), known.end(),
                     [&](const Known& a, const Known& b) { return before(a.number, a.name, b); });
    std::vector<Known> last;
    for (const Known& k : known) {
      if (!last.empty() && last.back().number == k.number && last.back().name == k.name)
        last.back() = k;
      else
        last.push_back(k);
    }
    known.swap(last);
  }
  entries->reserve(entries->size() + int(numbered.size()));
  const QString* last = nullptr;
  size_t at = 0;  // the first known text not before the one looked at
  for (const Text& text : numbered) {
    const QString& name = *text.name;
    if (last && *last == name) continue;
    last = &name;
    if (text.placed) {
      while (at < known.size() && before(known[at].number, known[at].name, Known{text.number, name, nullptr})) ++at;
      if (at < known.size() && known[at].number == text.number && known[at].name == name) {
        entries->append(*known[at].entry);
        continue;
      }
    }
    ManifestEntry e;
    e.name = kMessagesFolder + QLatin1Char('/') + name;
    if (!FileDigest((text.placed ? placed : staged).filePath(name), &e.size, &e.hash)) {
      *failed = e.name;
      return false;
    }
    entries->append(e);
  }
  return true;
}

// rename(2) replaces the target in one step.
bool Move(const QString& from, const QString& to) {
  return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void Placed(const QString& name) {
  if (g_observer) g_observer(name);
}

// Moves the files of the committed save into place: message texts, record files, the manifest.
// `written` holds the entries of the commit's manifest when the commit just wrote it; otherwise
// the manifest is read.
bool RollForward(const QString& gameFolder, QString* why, const QVector<ManifestEntry>* written = nullptr) {
  const QDir game(gameFolder);
  const QDir commit(game.filePath(kCommitFolder));
  const QDir texts(commit.filePath(kMessagesFolder));
  if (texts.exists()) {
    if (!game.exists(kMessagesFolder) && !game.mkdir(kMessagesFolder))
      return Fail(why, QStringLiteral("the messages folder cannot be created"));
    const QDir target(game.filePath(kMessagesFolder));
    for (const QString& name : texts.entryList(QDir::Files | QDir::Hidden)) {
      if (!Move(texts.filePath(name), target.filePath(name)))
        return Fail(why, QStringLiteral("\"%1\" could not be put in place").arg(name));
      Placed(kMessagesFolder + QLatin1Char('/') + name);
    }
  }
  QVector<ManifestEntry> read;
  bool damaged = false;
  const bool haveManifest = written || ReadManifest(commit.filePath(kManifestFile), &read, &damaged);
  const QVector<ManifestEntry>& entries = written ? *written : read;
  if (haveManifest) {
    // The manifest names every text of the save, most of them in place already: only what the
    // commit folder lists is looked at.
    const QDir::Filters listed = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QSet<QString> present;
    for (const QString& name : commit.entryList(listed, QDir::NoSort)) present.insert(name);
    bool textsPresent = false;  // left in the commit's messages folder: the texts are looked up
    if (texts.exists())
      for (const QString& name : texts.entryList(listed, QDir::NoSort)) {
        present.insert(kMessagesFolder + QLatin1Char('/') + name);
        textsPresent = true;
      }
    for (const ManifestEntry& e : qAsConst(entries)) {
      // Moved before the save was cut off, or kept.
      if ((!textsPresent && IsText(e)) || !present.contains(e.name) || !commit.exists(e.name)) continue;
      if (!Move(commit.filePath(e.name), game.filePath(e.name)))
        return Fail(why, QStringLiteral("\"%1\" could not be put in place").arg(e.name));
      Placed(e.name);
    }
    // The version file goes in before the manifest: while a folder has it without its manifest,
    // this commit is still there to finish.
    if (present.contains(kFolderVersionFile)) {
      if (!Move(commit.filePath(kFolderVersionFile), game.filePath(kFolderVersionFile)))
        return Fail(why, QStringLiteral("\"%1\" could not be put in place").arg(kFolderVersionFile));
      Placed(kFolderVersionFile);
    }
    if (!Move(commit.filePath(kManifestFile), game.filePath(kManifestFile)))
      return Fail(why, QStringLiteral("the manifest could not be put in place"));
    Placed(kManifestFile);
  } else if (damaged) {
    return Fail(why, QStringLiteral("the manifest of an interrupted save is damaged"));
  }
  // Without a manifest every file is in place already.
  if (!QDir(commit.path()).removeRecursively())
    return Fail(why, QStringLiteral("\"%1\" cannot be removed").arg(kCommitFolder));
  return true;
}

// Texts are only ever renamed into the messages folder; anything else there was left by a
// program that wrote into it directly and was stopped.
// Returns the texts left there.
QStringList RemoveStrayTexts(const QString& gameFolder) {
  QStringList kept;
  const QDir texts(QDir(gameFolder).filePath(kMessagesFolder));
  if (!texts.exists()) return kept;
  for (const QString& name : FileNames(texts.path())) {
    if (IsMessageText(name))
      kept << name;
    else
      QFile::remove(texts.filePath(name));
  }
  return kept;
}

bool Recover(const QString& gameFolder, QString* why, QStringList* texts) {
  const QDir game(gameFolder);
  if (game.exists(kCommitFolder) && !RollForward(gameFolder, why)) return false;
  if (game.exists(kStagingFolder) && !QDir(game.filePath(kStagingFolder)).removeRecursively())
    return Fail(why, QStringLiteral("\"%1\" cannot be removed").arg(kStagingFolder));
  *texts = RemoveStrayTexts(gameFolder);
  return true;
}
}  // namespace

void SetSavePlacementObserver(SavePlacementObserver observer) { g_observer = observer; }

bool RecoverInterruptedSave(const QString& gameFolder, QString* why) {
  QStringList texts;
  return Recover(gameFolder, why, &texts);
}

bool BeginSave(const QString& gameFolder, QString* stage, QString* why) {
  g_placedTexts = PlacedTexts();
  QStringList texts;
  if (!Recover(gameFolder, why, &texts)) return false;
  QDir game(gameFolder);
  if (!game.mkdir(kStagingFolder) || !game.mkdir(kStagingFolder + QLatin1Char('/') + kMessagesFolder))
    return Fail(why, QStringLiteral("the game folder cannot be written"));
  *stage = game.filePath(kStagingFolder);
  SetStagingFolder(*stage);
  // Only the commit renames texts into place: the listing holds until it.
  g_placedTexts.folder = QDir(game.filePath(kMessagesFolder)).path();
  g_placedTexts.names = texts;
  g_placedTexts.valid = true;
  return true;
}

bool CommitSave(const QString& gameFolder, const QStringList& files, bool keepOthers, QString* why,
                const std::function<void()>& idle) {
  const PlacedTexts placedTexts = std::exchange(g_placedTexts, PlacedTexts());
  const QDir game(gameFolder);
  const QDir stage(game.filePath(kStagingFolder));
  QVector<ManifestEntry> entries;
  for (const QString& name : files) {
    ManifestEntry e;
    e.name = name;
    // Record files were hashed as they were written; other files are read back.
    const QString path = stage.filePath(name);
    if (!StagedFileDigest(path, &e.size, &e.hash) && !FileDigest(path, &e.size, &e.hash))
      return Fail(why, QStringLiteral("\"%1\" was not written").arg(name));
    entries.append(e);
  }
  QVector<ManifestEntry> current;
  bool damaged = false;
  ReadManifest(game.filePath(kManifestFile), &current, &damaged);
  if (keepOthers && damaged) return Fail(why, QStringLiteral("the manifest of the saved game is damaged"));
  if (keepOthers) {
    QStringList named = files;
    for (const ManifestEntry& e : qAsConst(current)) {
      if (IsText(e) || named.contains(e.name)) continue;
      entries.append(e);
      named << e.name;
    }
    // Record files in place that the current manifest does not name (there may be none) go in
    // as they are, so that the load finds every file it reads named.
    for (const QString& name : game.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
      if (!IsPlainName(name) || named.contains(name)) continue;
      ManifestEntry e;
      e.name = name;
      if (!FileDigest(game.filePath(name), &e.size, &e.hash))
        return Fail(why, QStringLiteral("\"%1\" cannot be read").arg(name));
      entries.append(e);
    }
  }
  QString failed;
  const bool listed = placedTexts.valid && placedTexts.folder == QDir(game.filePath(kMessagesFolder)).path();
  if (!TextEntries(game, stage, current, listed ? &placedTexts.names : nullptr, &entries, &failed))
    return Fail(why, QStringLiteral("\"%1\" cannot be read").arg(failed));
  if (!WriteManifest(stage.filePath(kManifestFile), entries))
    return Fail(why, QStringLiteral("the manifest could not be written"));
  if (!WriteFolderVersion(stage.filePath(kFolderVersionFile)))
    return Fail(why, QStringLiteral("the version of the game folder could not be written"));
  // Every staged file is durable before the rename that commits, and the rename after it.
  if (!SyncTree(stage.path())) return Fail(why, QStringLiteral("the save could not be written to the disk"));
  if (idle) idle();
  if (!Move(stage.path(), game.filePath(kCommitFolder)))
    return Fail(why, QStringLiteral("the save could not be committed"));
  SetStagingFolder(QString());
  // The commit stands once renamed; the sync only makes it last through a crash.
  SyncFolder(gameFolder);
  if (!RollForward(gameFolder, why, &entries)) return false;
  KeepManifest(game.filePath(kManifestFile), entries);
  return true;
}

void AbandonSave(const QString& gameFolder) {
  g_placedTexts = PlacedTexts();
  SetStagingFolder(QString());
  QDir(QDir(gameFolder).filePath(kStagingFolder)).removeRecursively();
}

namespace {
const QString kChanged = QStringLiteral("\"%1\" does not match the saved game: it was changed or damaged");

// VerifySavedFiles; the record files of `expected` (named in `readFiles`) are only checked for
// their size and left to the reader that reads them, with the sizes and hashes put there by path.
bool Verify(const QString& gameFolder, QString* why, const QStringList& readFiles,
            QHash<QString, ExpectedRecordFile>* expected) {
  const QDir game(gameFolder);
  QVector<ManifestEntry> entries;
  bool damaged = false;
  if (!ReadManifest(game.filePath(kManifestFile), &entries, &damaged)) {
    if (damaged) return Fail(why, QStringLiteral("the manifest of the saved game is damaged"));
    // A folder from before saves had a manifest is read as it stands; one whose version says it
    // was saved with one has lost it.
    if (game.exists(kFolderVersionFile)) return Fail(why, QStringLiteral("the manifest of the saved game is missing"));
    return true;
  }
  QSet<QString> named;
  for (const ManifestEntry& e : qAsConst(entries)) named.insert(e.name);
  for (const QString& name : readFiles)
    if (!named.contains(name))
      return Fail(why, QStringLiteral("the manifest of the saved game is damaged: it does not name \"%1\"").arg(name));
  const QSet<QString> read(readFiles.begin(), readFiles.end());
  for (const ManifestEntry& e : qAsConst(entries)) {
    qint64 size = 0;
    QByteArray hash;
    const QString path = game.filePath(e.name);
    if (!game.exists(e.name)) return Fail(why, QStringLiteral("\"%1\" is missing").arg(e.name));
    if (expected && !IsText(e) && read.contains(e.name)) {
      if (QFileInfo(path).size() != e.size) return Fail(why, kChanged.arg(e.name));
      expected->insert(path, ExpectedRecordFile{e.size, e.hash});
      continue;
    }
    if (!FileDigest(path, &size, &hash) || size != e.size || hash != e.hash) return Fail(why, kChanged.arg(e.name));
  }
  return true;
}
}  // namespace

bool VerifySavedFiles(const QString& gameFolder, QString* why, const QStringList& readFiles) {
  return Verify(gameFolder, why, readFiles, nullptr);
}

bool BeginLoadVerification(const QString& gameFolder, QString* why, const QStringList& readFiles) {
  QHash<QString, ExpectedRecordFile> expected;
  if (!Verify(gameFolder, why, readFiles, &expected)) return false;
  SetExpectedRecordFiles(expected);
  return true;
}

bool FinishLoadVerification(QString* why) {
  const QHash<QString, ExpectedRecordFile> left = TakeExpectedRecordFiles();
  for (auto it = left.constBegin(); it != left.constEnd(); ++it) {
    qint64 size = 0;
    QByteArray hash;
    if (!FileDigest(it.key(), &size, &hash) || size != it->size || hash != it->hash)
      return Fail(why, kChanged.arg(QFileInfo(it.key()).fileName()));
  }
  return true;
}

void EndLoadVerification() { SetExpectedRecordFiles({}); }
