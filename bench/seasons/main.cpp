// Seasons of a shipped world begun as the start page begins a quick start (the leagues offered
// kept playable, the new game's preparation and its first save) with every club run by the
// computer, day by day as the program's
// day advance plays them, with the world's checks after every day, a save-and-continue check
// each 15 November and a row of figures per season (seasons.md and seasons.json in --out).
//   seasons_bench [--world Majors.quick] [--out seasons-out] [--seasons 1] [--seed 1]
// --save-repeats N (continue mode) saves the world N more times after its digest and prints each
// save's CPU and wall time.
// --verify-contract-places 1 checks every look-up of a player's kept current or next contract
// place against the walk of his list, and fails the run when one differed.
// --keep-saves 1 keeps each 15 November save in continue/<season>/kept/, to be played on later
// with --continue.
#include <sys/resource.h>
#include <time.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include "bench/seasons/continuecheck.h"
#include "bench/seasons/keptrecords.h"
#include "bench/seasons/seasonfigures.h"
#include "bench/seasons/seasonreport.h"
#include "bench/seasons/worldcheck.h"
#include "news/newsservices.h"
#include "sim/sim.h"
#include "world/helper/foldercopy.h"
#include "world/helper/newgame.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/leagues/playableleagues.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/heappages.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"
#include "world/records/database/database.h"
#include "world/records/database/quickstartgame.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"

namespace {
constexpr int kMaxSeasons = 200;
constexpr int kContinueDays = 30;
constexpr int kChildWaitMs = 10 * 60 * 1000;
constexpr double kPeakPartsStepMB = 2.0;
const char* const kGameName = "Seasons";

struct Options {
  QString world = QStringLiteral("Majors.quick");
  QString out = QStringLiteral("seasons-out");
  int seasons = 1;
  quint32 seed = 1;
  // The hidden continue mode.
  QString continueFolder;
  int days = kContinueDays;
  QString digestOut;
  // The days of the seasons run's continue check (a shorter one finds where a difference starts).
  int checkDays = kContinueDays;
  bool verifyContractPlaces = false;
  bool keepSaves = false;
  // The continue mode's saves after its digest, each timed.
  int saveRepeats = 0;
};

bool ParseOptions(const QStringList& args, Options* o, QString* error) {
  for (int i = 1; i < args.size(); ++i) {
    const QString& key = args.at(i);
    if (i + 1 >= args.size()) {
      *error = QStringLiteral("%1 needs a value").arg(key);
      return false;
    }
    const QString value = args.at(++i);
    bool ok = true;
    if (key == QLatin1String("--world")) {
      o->world = value;
    } else if (key == QLatin1String("--out")) {
      o->out = value;
    } else if (key == QLatin1String("--seasons")) {
      o->seasons = value.toInt(&ok);
      ok = ok && o->seasons >= 1 && o->seasons <= kMaxSeasons;
    } else if (key == QLatin1String("--seed")) {
      o->seed = value.toUInt(&ok);
    } else if (key == QLatin1String("--continue")) {
      o->continueFolder = value;
    } else if (key == QLatin1String("--days")) {
      o->days = value.toInt(&ok);
      ok = ok && o->days >= 0 && o->days <= 400;
    } else if (key == QLatin1String("--check-days")) {
      o->checkDays = value.toInt(&ok);
      ok = ok && o->checkDays >= 0 && o->checkDays <= 400;
    } else if (key == QLatin1String("--digest-out")) {
      o->digestOut = value;
    } else if (key == QLatin1String("--save-repeats")) {
      o->saveRepeats = value.toInt(&ok);
      ok = ok && o->saveRepeats >= 0 && o->saveRepeats <= 100;
    } else if (key == QLatin1String("--verify-contract-places")) {
      o->verifyContractPlaces = value.toInt(&ok) != 0;
    } else if (key == QLatin1String("--keep-saves")) {
      o->keepSaves = value.toInt(&ok) != 0;
    } else {
      *error = QStringLiteral("unknown option %1").arg(key);
      return false;
    }
    if (!ok) {
      *error = QStringLiteral("%1: %2 is out of range").arg(key, value);
      return false;
    }
  }
  if (!o->continueFolder.isEmpty() && o->digestOut.isEmpty()) {
    *error = QStringLiteral("--continue needs --digest-out");
    return false;
  }
  return true;
}

// The nearest folder `name` at or above `start`.
QString FindFolderAbove(const QString& start, const QString& name) {
  QDir dir(start);
  do {
    if (dir.exists(name)) return dir.absoluteFilePath(name);
  } while (dir.cdUp());
  return QString();
}

// The program's folders below --out: the user tree holds an installed copy of the build's
// default data, as the program's first start installs it.
bool SetUpFolders(const QString& out, QString* error) {
  const QString app = QCoreApplication::applicationDirPath();
  const QString user = QDir(out).filePath(QStringLiteral("user"));
  while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
  g_FolderList[VKR_APP] = app;
  g_FolderList[VKR_APP_DATA] = FindDataFolder(app);
  g_FolderList[VKR_PREF_DATA] = QDir(out).filePath(QStringLiteral("config"));
  g_FolderList[VKR_USER_DATA] = user;
  g_FolderList[VKR_CUST_DATA] = user;
  g_FolderList[VKR_SAVEDGAMES] = QDir(out).filePath(QStringLiteral("saved_games"));
  for (int f : {VKR_PREF_DATA, VKR_USER_DATA, VKR_SAVEDGAMES})
    if (!QDir().mkpath(g_FolderList.at(f))) {
      *error = QStringLiteral("cannot make %1").arg(g_FolderList.at(f));
      return false;
    }
  if (g_FolderList.at(VKR_APP_DATA).isEmpty()) {
    *error = QStringLiteral("no data folder above %1").arg(app);
    return false;
  }
  if (QDir(user).exists(QStringLiteral("quickstart_games"))) return true;
  const QString defaults = FindFolderAbove(app, QStringLiteral("default_data"));
  int fileErrors = 0, folderErrors = 0;
  if (defaults.isEmpty() ||
      !CopyFolderContents(QDir(defaults), QDir(user), nullptr, &fileErrors, nullptr, &folderErrors, false) ||
      fileErrors || folderErrors) {
    *error = QStringLiteral("cannot install the default data (%1) into %2").arg(defaults, user);
    return false;
  }
  return true;
}

void SetUpProgram() {
  SubscribeNewsToWorld();
  InitSettingsAtStartup();
  delete g_CSim;
  g_CSim = new CSim();
  delete g_HallOfFame;
  g_HallOfFame = new CHallOfFame();
  g_CurrentManager = kNoManager;
}

QString FailureText(QuickstartFailure failure, const QString& reason) {
  switch (failure) {
    case QuickstartFailure::kNone:
      return QString();
    case QuickstartFailure::kInvalidName:
      return QStringLiteral("invalid game name");
    case QuickstartFailure::kQuickstartNotFound:
      return QStringLiteral("no such folder in %1/quickstart_games").arg(g_FolderList.at(VKR_CUST_DATA));
    case QuickstartFailure::kNameExists:
      return QStringLiteral("the game folder exists");
    case QuickstartFailure::kCannotCreateFolder:
    case QuickstartFailure::kCannotOpenFolder:
      return QStringLiteral("cannot make the game folder in %1").arg(g_FolderList.at(VKR_SAVEDGAMES));
    case QuickstartFailure::kInvalidVersion:
    case QuickstartFailure::kCannotLoad:
    case QuickstartFailure::kDataFileUnusable:
      return reason;
  }
  return reason;
}

double PeakMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

QString Fixed(double value) { return QString::number(value, 'f', 1); }

bool WriteOut(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool LeaguePlayedToday(const CLeague& league, const QDate& today) {
  for (const CGame* g : league.schedule)
    if (g && g->played && g->date == today && g->type == CGame::kRegularSeason) return true;
  return false;
}

// This process's CPU time: the continue check's child shares the pinned core, and the wall
// clock would charge its run to the day advance.
qint64 CpuNs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

class SeasonsRun {
 public:
  SeasonsRun(const Options& o, const QList<ReferenceFigure>& reference) : m_o(o), m_reference(reference) {
    m_check.keepSaves = o.keepSaves;
  }

  int Run() {
    QTextStream err(stderr);
    CSim& sim = *g_CSim;
    const CLeague* league = g_LeagueList.value(0);
    if (!league) {
      err << "the world has no league\n";
      return 1;
    }
    const int last = sim.Season + m_o.seasons;
    const QDate end = sim.Date.addYears(m_o.seasons + 1);  // a season's margin: the run is bounded
    StartSeason(sim.Season);
    int month = 0;
    while (sim.Season < last && sim.Date < end) {
      const QDate today = sim.Date;
      if (today.month() != month) {
        month = today.month();
        err << today.toString(QStringLiteral("yyyy-MM")) << ": season " << sim.Season << ", "
            << QString::number(m_timer.elapsed() / 1000.0, 'f', 1) << " s, " << m_log.Total() << " breaks\n";
        err.flush();
      }
      if (today.month() == 11 && today.day() == 15) {
        // The season's rosters: by then the clubs have signed theirs and the camps are over.
        TakeCheckDateFigures();
        if (!m_check.Running()) StartContinueCheck();
      }
      m_simClock.start();
      qint64 cpu = CpuNs();
      sim.SimTodaysGames();
      m_simNs += m_simClock.nsecsElapsed();
      m_simCpuNs += CpuNs() - cpu;
      CheckGameDay(today, m_log, m_figures);
      if (!m_realismDone && LeaguePlayedToday(*league, today)) {
        m_row.realism = LeagueRealism(*league, sim.Season);
        m_realismDone = RegularSeasonDone(*league);
      }
      m_simClock.start();
      cpu = CpuNs();
      sim.AdvanceWorldDate();
      m_simNs += m_simClock.nsecsElapsed();
      m_simCpuNs += CpuNs() - cpu;
      m_autosaves.DayAdvanced();
      const double heap = HeapInUseMB();
      if (heap > m_seasonPeakHeapMB) {
        m_seasonPeakHeapMB = heap;
        m_seasonPeakHeapDate = today.toString(Qt::ISODate);
        // The parts near the season's most: taken again whenever the heap has grown by a step.
        if (heap > m_row.peakMemory.heapMB + kPeakPartsStepMB) m_row.peakMemory = TakeMemoryFigures();
      }
      CheckWorld(today, m_log);
      CountContractMaximumDay(m_row.contractMaximum);
      if (m_check.Running() && --m_checkDaysLeft == 0) FinishContinueCheck();
      if (sim.Season != m_row.season) {
        FinishSeason();
        if (!WriteReports()) return 1;
        StartSeason(sim.Season);
      }
    }
    if (m_check.Running()) FinishContinueCheck();
    if (sim.Season < last) {
      err << "stopped on " << sim.Date.toString(Qt::ISODate) << " before the season turn\n";
      FinishSeason();
      WriteReports();
      return 1;
    }
    return 0;
  }

 private:
  void StartSeason(int season) {
    m_row = SeasonRow();
    m_row.season = season;
    m_log.Clear();
    m_figures = GameDayFigures();
    m_realismDone = false;
    m_medianTaken = false;
    m_simNs = 0;
    m_simCpuNs = 0;
    m_seasonPeakHeapMB = 0;
    m_seasonPeakHeapDate.clear();
    m_autosaves.saves = 0;
    m_autosaves.wallNs = m_autosaves.cpuNs = 0;
    m_timer.start();
  }

  void TakeCheckDateFigures() {
    const RosteredAges ages = MedianRosteredAges();
    m_row.medianRosterAge = ages.professional;
    m_row.medianAgeWithJuniors = ages.withJuniors;
    m_row.staffPerClub = TakeStaffPerClub();
    if (const CLeague* top = g_LeagueList.value(0)) {
      m_row.topLeagueAges = TakeLeagueAges(*top);
      m_row.topLeagueBudgets = TakeLeagueBudgets(*top);
    }
    m_medianTaken = true;
  }

  void StartContinueCheck() {
    QString error;
    const QString work = QDir(m_o.out).filePath(QStringLiteral("continue/%1").arg(m_row.season));
    m_row.continueRun = true;
    if (!m_check.Start(QCoreApplication::applicationFilePath(), m_o.out, work, m_o.checkDays, &error)) {
      m_row.continueIdentical = false;
      m_row.continueNote = error;
      return;
    }
    m_checkDaysLeft = m_o.checkDays;
    if (m_checkDaysLeft == 0) FinishContinueCheck();
  }

  void FinishContinueCheck() {
    QString note;
    m_row.continueIdentical = m_check.Finish(kChildWaitMs, &note);
    m_row.continueNote = note;
    if (!m_row.continueIdentical) QTextStream(stderr) << "continue check of " << m_row.season << ": " << note << "\n";
  }

  void FinishSeason() {
    if (m_check.Running()) FinishContinueCheck();
    TakePopulation(m_row);
    if (!m_medianTaken) TakeCheckDateFigures();
    if (g_Database) {
      TakeFolderSize(g_Database->GameFolderPath(), &m_row.gameFolderMB, &m_row.gameFolderFiles);
      m_row.folderParts = TakeFolderParts(g_Database->GameFolderPath());
      m_row.messageTexts = CountMessageTexts(g_Database->GameFolderPath());
    }
    m_row.memory = TakeMemoryFigures();
    m_row.memory.seasonPeakHeapMB = m_seasonPeakHeapMB;
    m_row.memory.seasonPeakHeapDate = m_seasonPeakHeapDate;
    m_row.breaksByKind = m_log.ByKind();
    m_row.invariantBreaks = m_log.Total();
    m_row.sidesDressedShort = m_figures.sidesDressedShort;
    m_row.sidesWithoutTwoGoalies = m_figures.sidesWithoutTwoGoalies;
    m_row.shortestActiveRoster = m_figures.shortestActiveRoster;
    m_row.topScorerPoints = static_cast<int>(m_row.realism.topScorerPoints);
    m_row.busiestGoalieGames = static_cast<int>(m_row.realism.busiestGoalieGames);
    m_row.wallSeconds = m_timer.elapsed() / 1000.0;
    m_row.simSeconds = m_simNs / 1e9;
    m_row.simCpuSeconds = m_simCpuNs / 1e9;
    m_row.autosaves = m_autosaves.saves;
    m_row.autosaveSeconds = m_autosaves.wallNs / 1e9;
    m_row.autosaveCpuSeconds = m_autosaves.cpuNs / 1e9;
    m_row.peakMB = PeakMB();
    m_rows << m_row;
    QTextStream(stdout) << "season " << m_row.season << ": " << QString::number(m_row.wallSeconds, 'f', 1)
                        << " s wall, " << QString::number(m_row.simSeconds, 'f', 1) << " s of it in the day advance ("
                        << QString::number(m_row.simCpuSeconds, 'f', 1) << " s CPU; " << m_row.autosaves
                        << " autosaves " << QString::number(m_row.autosaveSeconds, 'f', 1) << " s, "
                        << QString::number(m_row.autosaveCpuSeconds, 'f', 1) << " s CPU), " << m_row.invariantBreaks
                        << " breaks, " << m_row.players << " players; peak " << Fixed(m_row.peakMB) << " MB, heap "
                        << Fixed(m_row.memory.heapMB) << " MB (season's most " << Fixed(m_row.memory.seasonPeakHeapMB)
                        << " MB), resident " << Fixed(m_row.memory.rssMB) << " MB; game folder "
                        << Fixed(m_row.gameFolderMB) << " MB in " << m_row.gameFolderFiles << " files\n";
  }

  bool WriteReports() {
    const QDir out(m_o.out);
    if (WriteOut(out.filePath(QStringLiteral("seasons.json")), SeasonsJson(m_o.world, m_o.seed, m_rows)) &&
        WriteOut(out.filePath(QStringLiteral("seasons.md")), SeasonsMarkdown(m_o.world, m_o.seed, m_rows, m_reference)))
      return true;
    QTextStream(stderr) << "cannot write the reports into " << m_o.out << "\n";
    return false;
  }

  const Options& m_o;
  const QList<ReferenceFigure>& m_reference;
  QList<SeasonRow> m_rows;
  SeasonRow m_row;
  BreakLog m_log;
  GameDayFigures m_figures;
  bool m_realismDone = false;
  bool m_medianTaken = false;  // the check date's figures, on 15 November
  QElapsedTimer m_timer;
  QElapsedTimer m_simClock;
  qint64 m_simNs = 0;  // the season's time in today's games and the day advance
  qint64 m_simCpuNs = 0;
  AutosaveClock m_autosaves;      // of the day advance, within m_simNs
  double m_seasonPeakHeapMB = 0;  // the most heap in use after a day of the season
  QString m_seasonPeakHeapDate;
  ContinueCheck m_check;
  int m_checkDaysLeft = 0;
};

int RunSeasons(const Options& o) {
  QTextStream err(stderr);
  QList<ReferenceFigure> reference;
  QString error;
  const QString referencePath =
      QDir(g_FolderList.at(VKR_APP_DATA)).filePath(QStringLiteral("reference/nhl-averages.csv"));
  if (!ReadReferenceFile(referencePath, &reference, &error)) err << "no reference figures: " << error << "\n";
  // This run's own folders go first; the name is a fixed one of its own below --out.
  QDir(QDir(g_FolderList.at(VKR_SAVEDGAMES)).filePath(QuickstartGameFolderName(QLatin1String(kGameName))))
      .removeRecursively();
  QDir(QDir(o.out).filePath(QStringLiteral("continue"))).removeRecursively();
  QElapsedTimer load;
  load.start();
  RandSeedValue(o.seed);  // before the load: it shuffles the text library's entries
  const QuickstartFailure failure = StartQuickstartGame(QLatin1String(kGameName), o.world, 0, {}, &error);
  if (failure != QuickstartFailure::kNone) {
    err << "the quick start " << o.world << " did not start: " << FailureText(failure, error) << "\n";
    return 1;
  }
  // The start page's next steps: the leagues it offers keep their playable flags, the set-up
  // dialog prepares the new game (here with no human manager) and saves it.
  ApplyPlayableLeagues(GetListedPlayableLeagues());
  InitializeNewGame(kNoManager);
  if (!g_Database || !g_Database->SaveGame(&error)) {
    err << "the new game " << o.world << " was not saved: " << error << "\n";
    return 1;
  }
  g_CurrentManager = kNoManager;  // nobody has the turn: every club is the computer's
  err << o.world << " loaded in " << QString::number(load.elapsed() / 1000.0, 'f', 1) << " s: " << g_PlayerList.size()
      << " players, " << g_TeamList.size() << " teams, season " << g_CSim->Season << ", "
      << g_CSim->Date.toString(Qt::ISODate) << "\n";
  err.flush();
  return SeasonsRun(o, reference).Run();
}
}  // namespace

int main(int argc, char** argv) {
  RestartWithHugeHeapPages(argv);
  // The world's logos and portraits are images: a GUI application without a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  Options o;
  QString error;
  if (!ParseOptions(QCoreApplication::arguments(), &o, &error)) {
    err << "seasons_bench: " << error << "\n"
        << "usage: seasons_bench [--world <quick start>] [--out <folder>] [--seasons N] [--seed S]\n";
    return 2;
  }
  o.out = QDir(o.out).absolutePath();
  if (!SetUpFolders(o.out, &error)) {
    err << "seasons_bench: " << error << "\n";
    return 1;
  }
  SetUpProgram();
  g_ContractPlaceChecks.verify = o.verifyContractPlaces;
  int result = o.continueFolder.isEmpty() ? RunSeasons(o)
                                          : RunContinueMode(o.continueFolder, o.days, o.digestOut, o.saveRepeats);
  if (o.verifyContractPlaces) {
    const ContractPlaceChecks& checks = g_ContractPlaceChecks;
    err << "contract places: " << checks.checks << " look-ups checked, " << checks.misses << " misses\n";
    if (checks.misses > 0 && result == 0) result = 1;
  }
  if (g_Database) {
    g_Database->CloseGame(false);
    delete g_Database;
    g_Database = nullptr;
  }
  return result;
}
