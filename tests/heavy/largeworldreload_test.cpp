// The large world (40 leagues of 25 teams with 30-man rosters, 4,000 staff, the shipped player
// templates) saved on two days of its season. Each save, loaded by a fresh process and played on
// for 30 days, ends on the record files, message texts and generator state of the same 30 days
// played without the save; the load saved again gives the saved bytes back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPair>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/fd_bytes.h"
#include "support/file_bytes.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"

namespace {
constexpr int kDays = 30;
const QDate kMidSeason(2014, 10, 20);  // the builder's date, inside the leagues' round of games
const QDate kMidNovember(2014, 11, 15);

// No save keeps the generator: on each save day both runs seed it afresh from the date.
void PlayDays(int days) {
  for (int i = 0; i < days; ++i) {
    const QDate today = g_CSim->Date;
    if (today == kMidSeason || today == kMidNovember) RandSeedValue(static_cast<quint32>(today.toJulianDay()));
    g_CSim->SimTodaysGames();
    g_CSim->AdvanceWorldDate();
  }
}

QString Md5(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Every file of the game folder by its path, and the generator's state.
QMap<QString, QString> FolderDigest(const QString& folder) {
  QMap<QString, QString> digest = FolderFileDigests(folder);
  digest.insert(QStringLiteral("(generator)"),
                Md5(QByteArray(reinterpret_cast<const char*>(&g_RandomGenerator), sizeof g_RandomGenerator)));
  return digest;
}

// The open game saved, and the digest of its folder.
QMap<QString, QString> SavedDigest() {
  QString error;
  EXPECT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
  return FolderDigest(g_Database->GameFolderPath());
}

QByteArray Serialise(const QMap<QString, QString>& digest) {
  QByteArray out;
  for (auto it = digest.constBegin(); it != digest.constEnd(); ++it)
    out += (it.key() + ' ' + it.value() + '\n').toUtf8();
  return out;
}

QMap<QString, QString> Deserialise(const QByteArray& bytes) {
  QMap<QString, QString> digest;
  for (const QByteArray& line : bytes.split('\n')) {
    const int at = line.lastIndexOf(' ');
    if (at > 0) digest.insert(QString::fromUtf8(line.left(at)), QString::fromUtf8(line.mid(at + 1)));
  }
  return digest;
}

bool CopyFolder(const QString& from, const QString& to) {
  for (const QString& name : FilesBelow(from)) {
    const QString target = QDir(to).filePath(name);
    if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(QDir(from).filePath(name), target)) return false;
  }
  return true;
}

// One line: the other loader's child holds this pipe open too, so it never reaches its end.
QByteArray ReadLine(int fd) {
  QByteArray bytes;
  for (char c = 0; read(fd, &c, 1) == 1 && c != '\n';) bytes.append(c);
  return bytes;
}

// A process forked before any world exists. Told a saved game's folder, it loads the game,
// saves it again, plays kDays and answers with both digests.
class FreshLoader {
 public:
  FreshLoader() {
    if (pipe(m_request) != 0 || pipe(m_answer) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      close(m_request[1]);
      close(m_answer[0]);
      WriteAll(m_answer[1], Run(QString::fromUtf8(ReadLine(m_request[0]))));
      _exit(0);
    }
    close(m_request[0]);
    close(m_answer[1]);
  }
  ~FreshLoader() {
    if (m_pid <= 0) return;
    close(m_request[1]);
    close(m_answer[0]);
    int status = 0;
    waitpid(m_pid, &status, 0);
  }
  bool Started() const { return m_pid > 0; }
  void Load(const QString& gameFolder) { WriteAll(m_request[1], gameFolder.toUtf8() + '\n'); }
  // The digest of the load saved again, and of the kDays played after it.
  QPair<QMap<QString, QString>, QMap<QString, QString>> Answer() {
    const QList<QByteArray> parts = ReadAll(m_answer[0]).split('\x01');
    if (parts.size() != 2) return {};
    return {Deserialise(parts.at(0)), Deserialise(parts.at(1))};
  }

 private:
  static QByteArray Run(const QString& gameFolder) {
    if (gameFolder.isEmpty()) return QByteArray();  // the test stopped before its save
    FixtureWorld world;
    const QFileInfo info(gameFolder);
    g_FolderList[VKR_SAVEDGAMES] = info.path();
    g_Database = new DATABASE(info.fileName());
    g_Database->CreateGameFolders();
    QString error;
    if (!g_Database->LoadGame(&error)) return "refused: " + error.toUtf8();
    QByteArray out = Serialise(SavedDigest()) + '\x01';
    PlayDays(kDays);
    return out + Serialise(SavedDigest());
  }

  int m_request[2] = {-1, -1};
  int m_answer[2] = {-1, -1};
  pid_t m_pid = -1;
};

// The names of the entries that differ or exist on one side only.
QStringList Differences(const QMap<QString, QString>& a, const QMap<QString, QString>& b) {
  QStringList out;
  QMap<QString, QString> all = a;
  for (auto it = b.constBegin(); it != b.constEnd(); ++it) all.insert(it.key(), it.value());
  for (auto it = all.constBegin(); it != all.constEnd(); ++it)
    if (a.value(it.key()) != b.value(it.key())) out << it.key();
  return out;
}
}  // namespace

TEST(LargeWorldReload, ALoadInAFreshProcessPlaysOnAsWithoutTheSave) {
  FreshLoader midSeason, midNovember;
  ASSERT_TRUE(midSeason.Started() && midNovember.Started());

  QTemporaryDir saves;
  FixtureWorld world;
  world.BuildLargeWorld(40, 25, 30, 4000);
  world.LoadPlayerTemplates();
  // As a load leaves the names table: every person linked and the default names in it.
  LinkPersonNames();
  g_Database->defaultLastName = DefaultNameIndex(false);
  g_Database->defaultFirstName = DefaultNameIndex(true);
  world.Sim().AutosaveFrequency = 4;  // never: the test saves for itself
  ASSERT_EQ(g_CSim->Date, kMidSeason);
  const QString folder = g_Database->GameFolderPath();
  const auto keep = [&](FreshLoader& loader, const QString& name) {
    const QMap<QString, QString> saved = SavedDigest();
    const QString copy = QDir(saves.path()).filePath(name + QStringLiteral("/") + QFileInfo(folder).fileName());
    EXPECT_TRUE(CopyFolder(folder, copy));
    loader.Load(copy);
    return saved;
  };

  const QMap<QString, QString> savedMidSeason = keep(midSeason, QStringLiteral("midseason"));
  PlayDays(static_cast<int>(kMidSeason.daysTo(kMidNovember)));
  const QMap<QString, QString> savedMidNovember = keep(midNovember, QStringLiteral("midnovember"));
  PlayDays(kDays - static_cast<int>(kMidSeason.daysTo(kMidNovember)));
  const QMap<QString, QString> playedFromMidSeason = SavedDigest();
  PlayDays(static_cast<int>(kMidSeason.daysTo(kMidNovember)));
  const QMap<QString, QString> playedFromMidNovember = SavedDigest();
  ASSERT_EQ(g_CSim->Date, kMidNovember.addDays(kDays));

  const struct {
    const char* what;
    FreshLoader& loader;
    const QMap<QString, QString>& saved;
    const QMap<QString, QString>& played;
  } cases[] = {{"mid-season", midSeason, savedMidSeason, playedFromMidSeason},
               {"15 November", midNovember, savedMidNovember, playedFromMidNovember}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto answer = c.loader.Answer();
    ASSERT_FALSE(answer.first.isEmpty()) << "the fresh process gave no answer";
    QMap<QString, QString> saved = c.saved, resaved = answer.first;
    // The generator is the fresh process's own until the first day seeds it.
    saved.remove(QStringLiteral("(generator)"));
    resaved.remove(QStringLiteral("(generator)"));
    EXPECT_EQ(Differences(saved, resaved), QStringList()) << "saved again after the load";
    EXPECT_EQ(Differences(c.played, answer.second), QStringList()) << "thirty days after the load";
  }
}
