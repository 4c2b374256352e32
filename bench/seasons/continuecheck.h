#pragma once
// The save-and-continue check: the open game is saved and a child process loads the save and
// plays on, while this process plays the same days from memory; both digests must agree.
#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <memory>

// The digest of a saved game: one line per file of its folder (md5 and the path inside it),
// then the random generator's state.
QByteArray GameDigest(const QString& gameFolder);

// The random generator's state as bytes, and back; false when the bytes are not a state.
QByteArray RandomStateBytes();
bool RestoreRandomState(const QByteArray& bytes);

// The file names of the lines that differ between two digests (at most a few).
QString DigestDifference(const QByteArray& a, const QByteArray& b);

// The size and modification time of a program file.
QString ProgramStamp(const QString& program);

class ContinueCheck {
 public:
  // Saves the open game, copies it below `workFolder` with the generator's state and starts
  // `program` with the hidden continue mode for `days` days. False with *error when it cannot.
  bool Start(const QString& program, const QString& outFolder, const QString& workFolder, int days, QString* error);
  bool Running() const { return m_process != nullptr; }
  // Saves the game again, takes its digest and waits (at most `waitMs`) for the child's.
  // True when they agree; *note says why not.
  // The saves of the first check that differs stay in its work folder (the child's copy and
  // "parent"); the others are removed.
  bool Finish(int waitMs, QString* note);
  bool keepDifferingSaves = true;
  // A second copy of each save (with its generator state) stays in "kept" below the work folder,
  // for later runs with --continue.
  bool keepSaves = false;

 private:
  std::unique_ptr<QProcess> m_process;
  // The program file as this process began: a child started after a rebuild would not run our code.
  QString m_programStamp = ProgramStamp(QCoreApplication::applicationFilePath());
  QString m_digestFile;
  QString m_workFolder;
};

// The time the day advance spends in its own saves: the autosave is the day's last step, so a
// save that started ends with the day's advance. Installs the day-step observer while it lives.
class AutosaveClock {
 public:
  AutosaveClock();
  ~AutosaveClock();
  AutosaveClock(const AutosaveClock&) = delete;
  AutosaveClock& operator=(const AutosaveClock&) = delete;
  // After each AdvanceWorldDate: adds the day's save, when it ran one, and says whether it did.
  bool DayAdvanced();
  int saves = 0;
  qint64 wallNs = 0, cpuNs = 0;  // this process's CPU time
  qint64 lastWallNs = 0, lastCpuNs = 0;

 private:
  bool m_saving = false;
  qint64 m_startWallNs = 0, m_startCpuNs = 0;
};

// The hidden mode: loads the saved game of `gameFolder` (its generator state beside it), plays
// `days` days, saves it and writes its digest to `digestOut`. The exit code is 0 on success.
int RunContinueMode(const QString& gameFolder, int days, const QString& digestOut, int saveRepeats = 0);
