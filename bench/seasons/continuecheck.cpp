/*
 * Compares a game played on from memory with the same game played on from its save. Start saves
 * the open game, copies it with the random generator's state and launches the program on that
 * copy; the caller then plays the same days, and Finish saves again and compares the two digests.
 * The child runs RunContinueMode, which loads the copy, restores the generator, plays, saves and
 * writes its digest. Both sides work on the global world lists and g_RandomGenerator, so an extra
 * draw on one side alone shows up as a difference. AutosaveClock separately times the saves made
 * inside the day advance.
 */
#include "bench/seasons/continuecheck.h"

#include <time.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <algorithm>

#include "sim/calendar/dayadvance.h"
#include "sim/sim.h"
#include "world/helper/foldercopy.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
// Parent and child must restart the texts from the same seed, or their text choices part ways and
// the digests differ for a reason unrelated to the save.
constexpr quint32 kTextSeed = 20141115;

// The state lies beside the game folder, not in it, so it never becomes a file line of the digest.
// cleanPath drops a trailing slash: "work/Game/" gives "work/Game.rng", not "work/Game/.rng".
QString RandomStateFile(const QString& gameFolder) { return QDir::cleanPath(gameFolder) + QStringLiteral(".rng"); }

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The text library's choices (its categories' order and their entries' uses) are not part of a
// save, and a loaded game starts them from the files. Both sides of the check start them afresh
// from the same draw, so that what follows depends on the save and the generator only.
void RestartTexts() {
  // The generator is put back after the reseed, so restarting the texts costs the game no draws
  // and can run at any point between days.
  const QByteArray state = RandomStateBytes();
  RandSeedValue(kTextSeed);
  CTextLibrary::CreateForGame();
  RestoreRandomState(state);
}

bool SaveOpenGame(QString* error) {
  if (!g_Database) {
    *error = QStringLiteral("no game is open");
    return false;
  }
  QString why;
  if (g_Database->SaveGame(&why)) return true;
  *error = QStringLiteral("the save failed: ") + why;
  return false;
}
}  // namespace

QByteArray RandomStateBytes() {
  // QDataStream writes a fixed byte order, and the two counts at the end add up to kRandStateSize.
  // This layout is what RestoreRandomState expects, so the two must change together.
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  for (quint32 word : g_RandomGenerator.state) out << word;
  // The words left in the block are written too, as the file has always held them.
  out << qint32(g_RandomGenerator.next) << qint32(kRandStateSize - g_RandomGenerator.next);
  return bytes;
}

// Reads into a local generator and replaces the global one only after all checks pass, so damaged
// bytes leave the current state as it was. Short input fails the status check and surplus bytes
// fail atEnd.
bool RestoreRandomState(const QByteArray& bytes) {
  QDataStream in(bytes);
  CRandomGenerator g;
  for (quint32& word : g.state) in >> word;
  qint32 next = 0, left = 0;
  in >> next >> left;
  if (in.status() != QDataStream::Ok || !in.atEnd() || next < 0 || left < 0 || next + left > kRandStateSize)
    return false;
  // No word left: a new block is due (a fresh seed wrote 0 for both).
  g.next = left == 0 ? kRandStateSize : next;
  g_RandomGenerator = g;
  RandMakeUnits();
  return true;
}

// Describes more than the folder: the record lines come from the world lists in memory and the
// last line from the live generator. The game of this folder must therefore be the open one, and
// just saved, for the lines to belong together.
QByteArray GameDigest(const QString& gameFolder) {
  const QDir root(gameFolder);
  QStringList files;
  QDirIterator it(gameFolder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) files << root.relativeFilePath(it.next());
  // The directory iterator promises no order, so the names are sorted to give both processes the
  // same sequence. They are relative paths because the two game folders lie in different places.
  std::sort(files.begin(), files.end());
  QByteArray digest;
  for (const QString& name : qAsConst(files)) {
    QFile file(root.filePath(name));
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
      // A file that cannot be read still leaves a line, so it differs from a readable counterpart
      // instead of vanishing from the digest.
      digest += "unreadable " + name.toUtf8() + "\n";
      continue;
    }
    digest += hash.result().toHex() + " " + name.toUtf8() + "\n";
  }
  // The records one by one, so that a difference in a file names its records.
  const auto add = [&digest](const QString& name, const auto& write) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    // The angle brackets set record names apart from file paths in the same list.
    digest += QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex() + " <" + name.toUtf8() + ">\n";
  };
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!league) continue;
    for (int i = 0; i < league->schedule.size(); ++i)
      if (const CGame* game = league->schedule.at(i))
        add(QStringLiteral("league %1 game %2 on %3, teams %4 and %5")
                .arg(league->id)
                .arg(i)
                .arg(game->date.toString(Qt::ISODate))
                .arg(game->homeTeam)
                .arg(game->awayTeam),
            [game](QDataStream& out) { game->Write(out); });
  }
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team) add(QStringLiteral("team %1").arg(team->id), [team](QDataStream& out) { team->Write(out); });
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player) add(QStringLiteral("player %1").arg(player->id), [player](QDataStream& out) { player->Write(out); });
  digest += QCryptographicHash::hash(RandomStateBytes(), QCryptographicHash::Md5).toHex() + " <random state>\n";
  return digest;
}

// Compares the digests as sets of lines, so the order of lines plays no part here. A changed file
// has an unmatched line on both sides, while one that exists on a single side is unmatched there
// only; both cases are named.
QString DigestDifference(const QByteArray& a, const QByteArray& b) {
  const QList<QByteArray> left = a.split('\n');
  const QList<QByteArray> right = b.split('\n');
  const QSet<QByteArray> leftSet(left.cbegin(), left.cend());
  const QSet<QByteArray> rightSet(right.cbegin(), right.cend());
  QStringList differ;
  QSet<QString> named;
  const auto note = [&](const QByteArray& line) {
    // The name is what follows the first space: "ab12 teams.dat" and "cd34 teams.dat" both yield
    // "teams.dat", which is listed once. The empty piece after the last newline is skipped.
    const QString name = QString::fromUtf8(line.mid(line.indexOf(' ') + 1));
    if (!line.isEmpty() && !named.contains(name)) {
      named.insert(name);
      differ << name;
    }
  };
  for (const QByteArray& line : left)
    if (!rightSet.contains(line)) note(line);
  for (const QByteArray& line : right)
    if (!leftSet.contains(line)) note(line);
  const int shown = 6;
  QString text = differ.mid(0, shown).join(QStringLiteral(", "));
  // With eight differing names the text lists six and ends in " and 2 more".
  if (differ.size() > shown) text += QStringLiteral(" and %1 more").arg(differ.size() - shown);
  return text;
}

QString ProgramStamp(const QString& program) {
  const QFileInfo file(program);
  return QString::number(file.size()) + QLatin1Char(' ') + file.lastModified().toString(Qt::ISODateWithMs);
}

bool ContinueCheck::Start(const QString& program, const QString& outFolder, const QString& workFolder, int days,
                          QString* error) {
  // First, so that the run goes on the same way whether the check can start or not.
  RestartTexts();
  if (!SaveOpenGame(error)) return false;
  const QString source = g_Database->GameFolderPath();
  const QString copy = QDir(workFolder).filePath(QFileInfo(source).fileName());
  // Clears what an earlier check left under the same name, so that stale files cannot end up in
  // the child's game.
  QDir(copy).removeRecursively();
  int fileErrors = 0, folderErrors = 0;
  // The generator's state is taken after the save, so any draws made by saving are already in it
  // and the child starts where this process goes on.
  if (!QDir().mkpath(copy) ||
      !CopyFolderContents(QDir(source), QDir(copy), nullptr, &fileErrors, nullptr, &folderErrors, true) || fileErrors ||
      folderErrors || !WriteFile(RandomStateFile(copy), RandomStateBytes())) {
    *error = QStringLiteral("the save could not be copied to ") + copy;
    QDir(copy).removeRecursively();
    return false;
  }
  if (keepSaves) {
    const QString kept = QDir(workFolder).filePath(QStringLiteral("kept/") + QFileInfo(source).fileName());
    QDir(kept).removeRecursively();
    fileErrors = folderErrors = 0;
    if (!QDir().mkpath(kept) ||
        !CopyFolderContents(QDir(copy), QDir(kept), nullptr, &fileErrors, nullptr, &folderErrors, true) || fileErrors ||
        folderErrors || !WriteFile(RandomStateFile(kept), RandomStateBytes())) {
      *error = QStringLiteral("the save could not be kept in ") + kept;
      QDir(copy).removeRecursively();
      return false;
    }
  }
  // m_programStamp was taken when this object was constructed; a different size or modification
  // time now means the child would run another program than this one.
  if (ProgramStamp(program) != m_programStamp) {
    *error = QStringLiteral("the program file changed during the run (rebuilt?); no child started");
    QDir(copy).removeRecursively();
    return false;
  }
  m_workFolder = workFolder;
  m_digestFile = QDir(workFolder).filePath(QStringLiteral("child.digest"));
  // Without this, a child that ends without writing a digest could be judged by the file of the
  // previous check.
  QFile::remove(m_digestFile);
  m_process = std::make_unique<QProcess>();
  m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_process->setStandardOutputFile(QDir(workFolder).filePath(QStringLiteral("child.out")));
  m_process->start(program,
                   {QStringLiteral("--out"), outFolder, QStringLiteral("--continue"), copy, QStringLiteral("--days"),
                    QString::number(days), QStringLiteral("--digest-out"), m_digestFile});
  if (!m_process->waitForStarted(30000)) {
    *error = QStringLiteral("the child did not start: ") + m_process->errorString();
    // Leaves Running() false after a failed start.
    m_process.reset();
    return false;
  }
  return true;
}

bool ContinueCheck::Finish(int waitMs, QString* note) {
  // Taking the process out of the member makes Running() false on every way out of here and
  // destroys the process object on return.
  std::unique_ptr<QProcess> child = std::move(m_process);
  QString error;
  if (!SaveOpenGame(&error)) {
    *note = error;
    if (child) child->kill();
    return false;
  }
  // Taken after the save, as the child does it, and only comparable if this process has played the
  // number of days given to Start.
  const QByteArray mine = GameDigest(g_Database->GameFolderPath());
  WriteFile(QDir(m_workFolder).filePath(QStringLiteral("parent.digest")), mine);
  if (!child) {
    *note = QStringLiteral("no child ran");
    return false;
  }
  // waitForFinished is false for a child that has ended already.
  if (child->state() != QProcess::NotRunning && !child->waitForFinished(waitMs)) {
    child->kill();
    // Gives the killed child up to five seconds to end before its process object is destroyed.
    child->waitForFinished(5000);
    *note = QStringLiteral("the child did not finish in %1 s").arg(waitMs / 1000);
    return false;
  }
  if (child->exitStatus() != QProcess::NormalExit || child->exitCode() != 0) {
    *note = QStringLiteral("the child failed (exit code %1)").arg(child->exitCode());
    return false;
  }
  QFile file(m_digestFile);
  if (!file.open(QIODevice::ReadOnly)) {
    *note = QStringLiteral("the child wrote no digest");
    return false;
  }
  const QByteArray theirs = file.readAll();
  const QString childGame = QDir(m_workFolder).filePath(QFileInfo(g_Database->GameFolderPath()).fileName());
  if (theirs == mine) {
    QDir(childGame).removeRecursively();
    return true;
  }
  *note = QStringLiteral("differs in ") + DigestDifference(mine, theirs);
  // The first differing pair is kept for a look at the files; later ones would fill the disk.
  const QString parentCopy = QDir(m_workFolder).filePath(QStringLiteral("parent"));
  if (keepDifferingSaves) {
    // Cleared at the first difference, so later ones take the other branch and their child saves
    // are removed.
    keepDifferingSaves = false;
    QDir().mkpath(parentCopy);
    CopyFolderContents(QDir(g_Database->GameFolderPath()), QDir(parentCopy), nullptr, nullptr, nullptr, nullptr, true);
  } else {
    QDir(childGame).removeRecursively();
  }
  return false;
}

namespace {
// Counts the CPU time of all threads of the process, so it can exceed the wall time when a save
// works in parallel.
qint64 ProcessCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The monotonic clock is unaffected by changes to the system time, so differences between two
// readings stay valid.
qint64 WallNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}
}  // namespace

AutosaveClock::AutosaveClock() {
  // The observer keeps a pointer to this object, which is why the class cannot be copied and the
  // destructor takes the observer out again.
  SetDayStepObserver([this](DayStep step, const QDate&) {
    if (step != DayStep::Autosave) return;
    m_saving = true;
    m_startWallNs = WallNs();
    m_startCpuNs = ProcessCpuNs();
  });
}

AutosaveClock::~AutosaveClock() { SetDayStepObserver(nullptr); }

// Must be called straight after the day's advance, since the time up to this call counts as the
// save's. Saves of 120 ms and 80 ms leave saves at 2, wallNs at 200,000,000 and lastWallNs at
// 80,000,000; a day without a save changes none of them.
bool AutosaveClock::DayAdvanced() {
  if (!m_saving) return false;
  m_saving = false;
  lastWallNs = WallNs() - m_startWallNs;
  lastCpuNs = ProcessCpuNs() - m_startCpuNs;
  wallNs += lastWallNs;
  cpuNs += lastCpuNs;
  ++saves;
  return true;
}

int RunContinueMode(const QString& gameFolder, int days, const QString& digestOut, int saveRepeats) {
  QTextStream err(stderr);
  const QFileInfo folder(gameFolder);
  QFile rng(RandomStateFile(folder.absoluteFilePath()));
  if (!folder.isDir() || !rng.open(QIODevice::ReadOnly)) {
    err << "continue: no saved game with its generator state at " << gameFolder << "\n";
    return 1;
  }
  // The program's load of a saved game: injuries, the text library, then the folder.
  g_FolderList[VKR_SAVEDGAMES] = folder.absolutePath();
  LoadInjuryTypes(InjuryTypesPath());
  delete g_TextLibrary;
  g_TextLibrary = new CTextLibrary();
  g_TextLibrary->Load();
  auto* database = new DATABASE(folder.fileName());
  g_Database = database;
  QString why;
  if (!database->CreateGameFolders() || !database->LoadGame(&why)) {
    err << "continue: the game could not be loaded: " << why << "\n";
    return 1;
  }
  g_CurrentManager = kNoManager;
  // Done after the load, so that draws made while loading are overwritten and play starts from the
  // parent's state.
  if (!RestoreRandomState(rng.readAll())) {
    err << "continue: the generator state is damaged\n";
    return 1;
  }
  RestartTexts();
  {
    // The inner block ends the clock before the final save, so only autosaves within the played
    // days are reported.
    AutosaveClock autosaves;
    for (int day = 0; day < days; ++day) {
      // Read before AdvanceWorldDate moves the date, so the message names the day that was played.
      const QDate today = g_CSim->Date;
      g_CSim->SimTodaysGames();
      g_CSim->AdvanceWorldDate();
      if (autosaves.DayAdvanced())
        err << "autosave after " << today.toString(Qt::ISODate) << ": "
            << QString::number(autosaves.lastCpuNs / 1e6, 'f', 1) << " ms CPU, "
            << QString::number(autosaves.lastWallNs / 1e6, 'f', 1) << " ms wall\n";
    }
  }
  if (!database->SaveGame(&why)) {
    err << "continue: the save failed: " << why << "\n";
    return 1;
  }
  if (!WriteFile(digestOut, GameDigest(database->GameFolderPath()))) {
    err << "continue: cannot write " << digestOut << "\n";
    return 1;
  }
  // Saves of the same world again, each with its thread CPU and wall time.
  for (int i = 0; i < saveRepeats; ++i) {
    // Measures the calling thread only, unlike the process-wide time in the autosave lines, so the
    // two CPU figures are not directly comparable.
    const auto cpuMs = [] {
      timespec t{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
      return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    QElapsedTimer wall;
    wall.start();
    const double cpu = cpuMs();
    if (!database->SaveGame(&why)) {
      err << "continue: a repeated save failed: " << why << "\n";
      return 1;
    }
    err << "save " << i + 1 << ": " << QString::number(cpuMs() - cpu, 'f', 1) << " ms CPU, " << wall.elapsed()
        << " ms wall\n";
  }
  return 0;
}
