// Saves cut off at any moment: the next load gives the old world or the new one, whole.
#include "world/records/database/savecommit.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <functional>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/fd_bytes.h"
#include "support/file_bytes.h"
#include "support/instrumented.h"
#include "support/world_print.h"
#include "world/records/base/credentialstore.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/store/filehash.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
bool CopyFolder(const QString& from, const QString& to) {
  QDir(to).removeRecursively();
  for (const QString& name : FilesBelow(from)) {
    const QString target = QDir(to).filePath(name);
    if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(QDir(from).filePath(name), target)) return false;
  }
  return true;
}

// Each file of the folder with the MD5 of its bytes.
QByteArray FolderDigest(const QString& folder) {
  QByteArray digest;
  for (const QString& name : FilesBelow(folder))
    digest += name.toUtf8() + ' ' +
              QCryptographicHash::hash(ReadFileBytes(QDir(folder).filePath(name)), QCryptographicHash::Md5).toHex() +
              '\n';
  return digest;
}

// --- Child processes ---

// Runs `work` in a forked copy of this process and returns what it wrote to `out`.
QByteArray InChild(const std::function<void(int out)>& work) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return QByteArray("no pipe");
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    work(pipeFds[1]);
    close(pipeFds[1]);
    _exit(0);
  }
  close(pipeFds[1]);
  const QByteArray result = ReadAll(pipeFds[0]);
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return result;
}

// The open game's folder loaded by a fresh game object, printed with its message texts; then
// saved again and followed by the files the folder holds.
struct LoadedGame {
  QString world;  // "refused: why" when the load refused
  bool saved = false;
  QString saveError;
  QStringList files;
};

LoadedGame LoadAndSaveAgain(const QString folderName) {  // a copy: the game object goes
  const QByteArray text = InChild([&](int out) {
    QString error;
    g_Database->CloseGame(false);
    delete g_Database;
    g_Database = new DATABASE(folderName);
    g_Database->CreateGameFolders();
    QByteArray report;
    const bool loaded = g_Database->LoadGame(&error);
    if (!loaded) {
      report = "refused: " + error.toUtf8();
    } else {
      for (CMessage* message : qAsConst(g_Database->news)) message->GetSubject();
      if (!kInstrumented) report = PrintWorldText().toUtf8();
    }
    const bool saved = g_Database->SaveGame(&error);
    // Printing the world takes most of a check when instrumented; there the bytes the loaded
    // world saves again stand for it (a save is byte-identical to the one it was loaded from).
    if (loaded && kInstrumented) report = FolderDigest(g_Database->GameFolderPath());
    report += QByteArray("\n\x01") + (saved ? "saved" : "not saved: " + error.toUtf8());
    report += "\n\x01" + FilesBelow(g_Database->GameFolderPath()).join(QLatin1Char('\n')).toUtf8();
    WriteAll(out, report);
  });
  const QList<QByteArray> parts = text.split('\x01');
  LoadedGame game;
  if (parts.size() != 3) return game;
  game.world = QString::fromUtf8(parts.at(0));
  game.saved = parts.at(1) == "saved\n";
  game.saveError = QString::fromUtf8(parts.at(1));
  game.files = QString::fromUtf8(parts.at(2)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  return game;
}

// The save of a child that is killed: after `placements` files are put in place, or `delay`
// microseconds after its save started. Returns the microseconds a whole save takes when it is
// not killed.
int g_placementsLeft = -1;

void KillAtPlacement(const QString&) {
  if (--g_placementsLeft == 0) raise(SIGKILL);
}

qint64 SaveInChild(int placements, qint64 delay) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    if (placements > 0) {
      g_placementsLeft = placements;
      SetSavePlacementObserver(KillAtPlacement);
    }
    WriteAll(pipeFds[1], QByteArray("s"));  // the save starts now
    QElapsedTimer timer;
    timer.start();
    g_Database->SaveGame();
    WriteAll(pipeFds[1], QByteArray::number(timer.nsecsElapsed() / 1000));
    close(pipeFds[1]);
    _exit(0);
  }
  close(pipeFds[1]);
  char started = 0;
  qint64 took = -1;
  if (read(pipeFds[0], &started, 1) == 1) {
    if (delay >= 0) {
      usleep(static_cast<useconds_t>(delay));
      kill(pid, SIGKILL);
    }
    const QByteArray rest = ReadAll(pipeFds[0]);
    if (!rest.isEmpty()) took = rest.toLongLong();
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return took;
}

// The old world saved; the new one only in memory, changed in every file and with message texts
// of its own.
class InterruptedSave : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCredentialStore(&credentials);
    world.BuildStandardWorld();
    world.BuildPlayerHistories();
    QString error;
    ASSERT_TRUE(g_Database->SaveGame(&error)) << error.toStdString();
    folder = g_Database->GameFolderPath();
    pristine = QDir(saves.path()).filePath(QStringLiteral("old"));
    ASSERT_TRUE(CopyFolder(folder, pristine));
    oldGame = LoadAndSaveAgain(g_Database->folderName);
    ASSERT_TRUE(oldGame.saved) << oldGame.saveError.toStdString() << oldGame.world.left(200).toStdString();
    ASSERT_FALSE(oldGame.world.startsWith(QLatin1String("refused")));

    const QString password = world.Sim().FtpPassword;
    world.FillEveryField();
    world.Sim().FtpPassword = password;  // the store of each child keeps its own
    for (int i = 0; i < 3; ++i) {
      auto* message = new CMessage();
      message->SetSubject(QStringLiteral("Trade %1\nsecond line").arg(i));
      message->SetBody(QStringLiteral("Body %1").arg(i));
      PostNewsMessage(message, false);
    }
    g_Database->news.first()->SetBody(QStringLiteral("a new text for an old message"));

    Restore();
    wholeSave = SaveInChild(0, -1);
    ASSERT_GT(wholeSave, 0);
    newGame = LoadAndSaveAgain(g_Database->folderName);
    ASSERT_TRUE(newGame.saved) << newGame.saveError.toStdString();
    ASSERT_NE(newGame.world, oldGame.world);
  }
  void TearDown() override { SetCredentialStore(nullptr); }

  void Restore() { ASSERT_TRUE(CopyFolder(pristine, folder)); }

  // The folder after a cut-off save loads as one of the two worlds and saves again cleanly.
  // Returns 0 for the old world, 1 for the new one.
  int CheckFolder(const char* what, int moment) {
    SCOPED_TRACE(testing::Message() << what << " " << moment);
    const LoadedGame game = LoadAndSaveAgain(g_Database->folderName);
    const bool isOld = game.world == oldGame.world, isNew = game.world == newGame.world;
    EXPECT_TRUE(isOld || isNew) << game.world.left(300).toStdString();
    EXPECT_TRUE(game.saved) << game.saveError.toStdString();
    EXPECT_EQ(game.files, isNew ? newGame.files : oldGame.files) << "no stray file after the next save";
    return isNew ? 1 : 0;
  }

  MemoryCredentialStore credentials;
  QTemporaryDir saves;
  FixtureWorld world;
  QString folder, pristine;
  LoadedGame oldGame, newGame;
  qint64 wholeSave = 0;
};

TEST_F(InterruptedSave, LoadsTheOldOrTheNewWorldWhole) {
  int outcomes[2] = {0, 0};
  // Right after each file is put in place: texts, record files, the manifest.
  const int placements = newGame.files.filter(QRegularExpression(QStringLiteral("\\.(dat|txt)$|^manifest$"))).size();
  for (int k = 1; k <= placements; ++k) {
    Restore();
    SaveInChild(k, -1);
    ++outcomes[CheckFolder("after placement", k)];
  }
  // At moments spread over the whole save and a little beyond it. On a loaded machine a child's
  // save can take far longer than the one measured, so while no kill has come after the commit
  // the moments go on, each twice as far as the last (up to 64 whole saves). An instrumented
  // build checks fewer moments: each check loads, prints and saves the world again in a child.
  constexpr int kMoments = kInstrumented ? 6 : 30;
  constexpr int kFurthest = 64;
  int timedAfterCommit = 0;
  const auto killAt = [&](qint64 moment) {
    Restore();
    SaveInChild(0, moment);
    const int outcome = CheckFolder("after microseconds", static_cast<int>(moment));
    ++outcomes[outcome];
    timedAfterCommit += outcome;
  };
  for (int i = 0; i < kMoments; ++i) killAt(wholeSave * 6 / 5 * i / kMoments);
  for (qint64 moment = wholeSave * 6 / 5; timedAfterCommit == 0 && moment <= kFurthest * wholeSave; moment *= 2)
    killAt(moment);
  EXPECT_GT(outcomes[0], 0) << "no kill came before the commit";
  EXPECT_GT(timedAfterCommit, 0) << "no timed kill came after the commit";
}

// --- The commit on its own ---

class SaveCommitFolder : public ::testing::Test {
 protected:
  QString File(const QString& name) const { return QDir(dir.path()).filePath(name); }
  void Stage(const QString& name, const QByteArray& bytes) {
    ASSERT_TRUE(WriteFileBytes(QDir(stage).filePath(name), bytes));
  }
  QTemporaryDir dir;
  QString stage, why;
};

TEST_F(SaveCommitFolder, CommitPlacesTheFilesAndVerifyNamesADamagedOne) {
  ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
  Stage(QStringLiteral("teams.dat"), "teams");
  Stage(QStringLiteral("players.dat"), "players");
  ASSERT_TRUE(WriteFileBytes(QDir(stage).filePath(QStringLiteral("messages/message3.txt")), "subject\nbody"));
  ASSERT_TRUE(CommitSave(dir.path(), {QStringLiteral("teams.dat"), QStringLiteral("players.dat")}, false, &why));
  EXPECT_EQ(FilesBelow(dir.path()),
            (QStringList{QStringLiteral("manifest"), QStringLiteral("messages/message3.txt"),
                         QStringLiteral("players.dat"), QStringLiteral("teams.dat"), QStringLiteral("version")}));
  EXPECT_TRUE(VerifySavedFiles(dir.path(), &why)) << why.toStdString();

  // A later commit of one file keeps the manifest's other entries. Its idle call comes once,
  // while the previous save is still in place.
  ASSERT_TRUE(BeginSave(dir.path(), &stage, &why));
  Stage(QStringLiteral("teams.dat"), "teams, second save");
  int idles = 0;
  ASSERT_TRUE(CommitSave(dir.path(), {QStringLiteral("teams.dat")}, true, &why, [&] {
    ++idles;
    EXPECT_EQ(ReadFileBytes(File(QStringLiteral("teams.dat"))), QByteArray("teams"));
  }));
  EXPECT_EQ(idles, 1);
  EXPECT_TRUE(VerifySavedFiles(dir.path(), &why)) << why.toStdString();
  EXPECT_EQ(ReadFileBytes(File(QStringLiteral("players.dat"))), QByteArray("players"));

  const struct {
    const char* what;
    std::function<void()> damage;
    const char* message;
  } cases[] = {
      {"changed bytes", [&] { WriteFileBytes(File(QStringLiteral("players.dat")), "PLAYERS"); }, "\"players.dat\""},
      {"shorter", [&] { WriteFileBytes(File(QStringLiteral("teams.dat")), "teams"); }, "\"teams.dat\""},
      {"missing", [&] { QFile::remove(File(QStringLiteral("players.dat"))); }, "\"players.dat\" is missing"},
      {"manifest damaged", [&] { WriteFileBytes(File(QStringLiteral("manifest")), "garbage"); }, "manifest"},
      {"text changed", [&] { WriteFileBytes(File(QStringLiteral("messages/message3.txt")), "subject\nBODY"); },
       "\"messages/message3.txt\""},
  };
  const QByteArray manifest = ReadFileBytes(File(QStringLiteral("manifest")));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileBytes(File(QStringLiteral("teams.dat")), "teams, second save");
    WriteFileBytes(File(QStringLiteral("players.dat")), "players");
    WriteFileBytes(File(QStringLiteral("messages/message3.txt")), "subject\nbody");
    WriteFileBytes(File(QStringLiteral("manifest")), manifest);
    ASSERT_TRUE(VerifySavedFiles(dir.path(), &why));
    c.damage();
    EXPECT_FALSE(VerifySavedFiles(dir.path(), &why));
    EXPECT_TRUE(why.contains(QLatin1String(c.message))) << why.toStdString();
  }
  // A folder whose version says it was saved with a manifest is refused without it; one saved
  // before saves had a manifest (no version file) is taken as it is.
  QFile::remove(File(QStringLiteral("manifest")));
  EXPECT_FALSE(VerifySavedFiles(dir.path(), &why));
  EXPECT_EQ(why, QLatin1String("the manifest of the saved game is missing"));
  QFile::remove(File(SaveCommit::kFolderVersionFile));
  EXPECT_TRUE(VerifySavedFiles(dir.path(), &why));
}

TEST_F(SaveCommitFolder, RecoveryRollsBackAStageAndForwardACommit) {
  WriteFileBytes(File(QStringLiteral("teams.dat")), "old teams");
  // Cut off before the commit: the stage is thrown away.
  ASSERT_TRUE(BeginSave(dir.path(), &stage, &why));
  Stage(QStringLiteral("teams.dat"), "new teams");
  Stage(QStringLiteral("teams.dat.Ab12Cd"), "a temporary file");
  ASSERT_TRUE(RecoverInterruptedSave(dir.path(), &why));
  EXPECT_EQ(FilesBelow(dir.path()), QStringList{QStringLiteral("teams.dat")});
  EXPECT_EQ(ReadFileBytes(File(QStringLiteral("teams.dat"))), QByteArray("old teams"));

  // Cut off after the commit, with one file already in place: the rest follows.
  ASSERT_TRUE(BeginSave(dir.path(), &stage, &why));
  Stage(QStringLiteral("teams.dat"), "new teams");
  Stage(QStringLiteral("players.dat"), "new players");
  static QStringList placed;
  placed.clear();
  SetSavePlacementObserver([](const QString& name) {
    placed << name;
    if (placed.size() == 1) throw 1;  // stops the roll forward like a kill
  });
  try {
    CommitSave(dir.path(), {QStringLiteral("teams.dat"), QStringLiteral("players.dat")}, false, &why);
  } catch (int) {
  }
  SetSavePlacementObserver(nullptr);
  ASSERT_EQ(placed, QStringList{QStringLiteral("teams.dat")});
  EXPECT_TRUE(QDir(File(SaveCommit::kCommitFolder)).exists());
  // A text left behind by a program that wrote into the messages folder directly goes too.
  QDir(dir.path()).mkpath(QStringLiteral("messages"));
  WriteFileBytes(File(QStringLiteral("messages/message4.txt.Xy12ab")), "half a text");
  WriteFileBytes(File(QStringLiteral("messages/message4.txt")), "a text");
  ASSERT_TRUE(RecoverInterruptedSave(dir.path(), &why)) << why.toStdString();
  EXPECT_EQ(FilesBelow(dir.path()),
            (QStringList{QStringLiteral("manifest"), QStringLiteral("messages/message4.txt"),
                         QStringLiteral("players.dat"), QStringLiteral("teams.dat"), QStringLiteral("version")}));
  EXPECT_EQ(ReadFileBytes(File(QStringLiteral("players.dat"))), QByteArray("new players"));
  EXPECT_TRUE(VerifySavedFiles(dir.path(), &why)) << why.toStdString();
}

// A commit lists every text by number: one in place with the entry the current manifest gives it
// (its last, in whatever order the manifest names them), one the manifest does not name or one
// staged anew hashed from its bytes.
TEST_F(SaveCommitFolder, CommitListsTheTextsByNumberWithTheirKnownEntries) {
  QDir(dir.path()).mkpath(QStringLiteral("messages"));
  for (const char* name : {"message2.txt", "message7.txt", "message10.txt"})
    ASSERT_TRUE(WriteFileBytes(File(QStringLiteral("messages/") + QLatin1String(name)), name));
  QByteArray text = "velkora2-save-manifest 2\n";
  text += "9\t00000000000000aa\tmessages/message10.txt\n";
  text += "9\t00000000000002aa\tmessages/message2.txt\n";
  text += "9\t00000000000002bb\tmessages/message2.txt\n";
  text += "end\t" + Xxh64::HexOf(text.constData(), text.size()) + '\n';
  ASSERT_TRUE(WriteFileBytes(File(SaveCommit::kManifestFile), text));
  const auto hashOf = [](const QByteArray& bytes) {
    return QString::fromLatin1(Xxh64::HexOf(bytes.constData(), bytes.size()));
  };
  const auto textLines = [&] {
    QStringList lines;
    for (const QByteArray& line : ReadFileBytes(File(SaveCommit::kManifestFile)).split('\n'))
      if (line.contains("messages/")) lines << QString::fromLatin1(line);
    return lines;
  };

  ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
  Stage(QStringLiteral("messages/message3.txt"), "new");
  Stage(QStringLiteral("messages/message10.txt"), "replaced");
  ASSERT_TRUE(CommitSave(dir.path(), {}, true, &why)) << why.toStdString();
  const QStringList expected = {
      QStringLiteral("9\t00000000000002bb\tmessages/message2.txt"),
      QStringLiteral("3\t") + hashOf("new") + QStringLiteral("\tmessages/message3.txt"),
      QStringLiteral("12\t") + hashOf("message7.txt") + QStringLiteral("\tmessages/message7.txt"),
      QStringLiteral("8\t") + hashOf("replaced") + QStringLiteral("\tmessages/message10.txt"),
  };
  EXPECT_EQ(textLines(), expected);

  // The next commit finds them in order and keeps them.
  ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
  ASSERT_TRUE(CommitSave(dir.path(), {}, true, &why)) << why.toStdString();
  EXPECT_EQ(textLines(), expected);
}

// A commit keeps the entries of the manifest it put in place for the next one, but a manifest
// changed since is read again: its entries count, and its damage is found.
TEST_F(SaveCommitFolder, AManifestChangedAfterTheCommitIsReadAgain) {
  const auto manifestOf = [](const QByteArray& lines) {
    QByteArray text = "velkora2-save-manifest 2\n" + lines;
    return text + "end\t" + Xxh64::HexOf(text.constData(), text.size()) + '\n';
  };
  const struct {
    const char* what;
    QByteArray manifest;
    bool committed;
    const char* line;  // the players.dat line of the manifest after the next commit
  } cases[] = {
      {"unchanged", QByteArray(), true, "\tplayers.dat"},
      {"rewritten", manifestOf("7\t0123456789abcdef\tplayers.dat\n"), true, "7\t0123456789abcdef\tplayers.dat"},
      {"damaged", "garbage", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
    Stage(QStringLiteral("teams.dat"), "teams");
    Stage(QStringLiteral("players.dat"), "players");
    ASSERT_TRUE(CommitSave(dir.path(), {QStringLiteral("teams.dat"), QStringLiteral("players.dat")}, false, &why));
    if (!c.manifest.isEmpty()) {
      ASSERT_TRUE(WriteFileBytes(File(SaveCommit::kManifestFile), c.manifest));
    }

    ASSERT_TRUE(BeginSave(dir.path(), &stage, &why)) << why.toStdString();
    Stage(QStringLiteral("teams.dat"), "teams again");
    EXPECT_EQ(CommitSave(dir.path(), {QStringLiteral("teams.dat")}, true, &why), c.committed);
    if (!c.committed) {
      EXPECT_TRUE(why.contains(QLatin1String("damaged"))) << why.toStdString();
      AbandonSave(dir.path());
      continue;
    }
    const QByteArray after = ReadFileBytes(File(SaveCommit::kManifestFile));
    EXPECT_TRUE(after.contains(c.line)) << after.toStdString();
    EXPECT_TRUE(after.contains("11\t")) << after.toStdString();  // the new teams.dat
  }
}

// A manifest line names a record file of the game folder or a text of its messages folder, with
// a hash of 16 lower-case hex digits; any other line is damage. A line that passes leaves the
// file to be looked for.
TEST_F(SaveCommitFolder, AManifestNamesOnlyRecordFilesAndTexts) {
  const struct {
    const char* name;
    const char* hash;
    bool named;
  } cases[] = {
      {"players.dat", "0123456789abcdef", true},
      {"a_B9.dat", "0123456789abcdef", true},
      {"messages/message12.txt", "0123456789abcdef", true},
      {".dat", "0123456789abcdef", false},
      {"pl-ayers.dat", "0123456789abcdef", false},
      {"players.dat.bak", "0123456789abcdef", false},
      {"../players.dat", "0123456789abcdef", false},
      {"players.DAT", "0123456789abcdef", false},
      {"messages/message.txt", "0123456789abcdef", false},
      {"messages/message1a.txt", "0123456789abcdef", false},
      {"messages/x/message1.txt", "0123456789abcdef", false},
      {"message1.txt", "0123456789abcdef", false},
      {"players.dat", "0123456789ABCDEF", false},
      {"players.dat", "0123456789abcde", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray text = "velkora2-save-manifest 2\n5\t" + QByteArray(c.hash) + '\t' + QByteArray(c.name) + '\n';
    text += "end\t" + Xxh64::HexOf(text.constData(), text.size()) + '\n';
    ASSERT_TRUE(WriteFileBytes(File(SaveCommit::kManifestFile), text));
    EXPECT_FALSE(VerifySavedFiles(dir.path(), &why));
    EXPECT_EQ(why.contains(QLatin1String("damaged")), !c.named) << why.toStdString();
    if (c.named) {
      EXPECT_TRUE(why.contains(QLatin1String("is missing"))) << why.toStdString();
    }
  }
}

}  // namespace
