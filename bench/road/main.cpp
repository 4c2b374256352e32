// The long waits of a new game on the shipped world "Majors.quick", through the shell with its top
// bar in a shown 1280 x 768 window (offscreen unless QT_QPA_PLATFORM says otherwise), the
// simulation wired to the shell as the main window wires it, the built skin on:
//   - from the quick start (a human manager on the first club of league 0): a day (FINISH TODAY)
//     and a week (the play menu's "Next Week"), then a whole week of the off-season;
//   - in the regular season: a day from its first Sunday and the week from the Monday;
//   - the save from the game menu and the load of the saved game from the start page;
//   - in the loaded game, the play menu's "Next Month" twice: from the Monday after the week to the
//     first of the next month, then a whole month.
// The world autosaves on Sundays, as a new world does, so that a week holds its autosave; the
// manager leaves his lineup to the computer, so that no run stops for it.
// Each prints its wall time, the longest gap between two turns of the event loop (a zero-time
// timer counts the turns), the turns and the window's paint events; a week and a month also the
// time from the click to its screen being current; the save and the load the progress bar's values.
//   road_bench [--runs 3]   (more than one run prints the median of each figure as well)
#include <QApplication>
#include <QChildEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "sim/calendar/progress.h"
#include "sim/sim.h"
#include "support/progress_watch.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/simulation/simscreen.h"
#include "ui/screens/transactions/transfercenterscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/progressdialog.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/gamemenu.h"
#include "ui/upperarea/simmenu.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/built_skin.h"
#include "ui/window/screengroups.h"
#include "world/helper/helper.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/base/heappages.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

constexpr int kSundays = 1;
constexpr int kNever = 4;
constexpr int kMaxPreseasonDays = 366;

// Turns of the event loop while armed: nothing runs the loop but the work it measures, so a
// zero-time timer fires once at every turn, and the longest stretch between two firings is the
// longest the window went unserved. Paint events of the watched window are counted on the side.
class LoopMeter : public QObject {
 public:
  explicit LoopMeter(QWidget* window) : m_window(window) {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] { Mark(); });
    qApp->installEventFilter(this);
  }
  ~LoopMeter() override { qApp->removeEventFilter(this); }

  void Start() {
    longest = 0;
    longestFrom = 0;
    turns = 0;
    paints = 0;
    m_clock.start();
    m_last = 0;
    m_timer.start();
  }
  // The run is over: the stretch from the last turn to now counts too.
  qint64 Stop() {
    m_timer.stop();
    const qint64 wall = m_clock.elapsed();
    if (wall - m_last > longest) longestFrom = m_last;
    longest = qMax(longest, wall - m_last);
    return wall;
  }
  qint64 Elapsed() const { return m_clock.elapsed(); }

  qint64 longest = 0;
  qint64 longestFrom = 0;  // when the longest gap began
  int turns = 0;
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && m_timer.isActive()) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->window() == m_window) ++paints;
    }
    return false;
  }

 private:
  void Mark() {
    const qint64 now = m_clock.elapsed();
    if (now - m_last > longest) longestFrom = m_last;
    longest = qMax(longest, now - m_last);
    m_last = now;
    ++turns;
  }

  QWidget* m_window;
  QTimer m_timer;
  QElapsedTimer m_clock;
  qint64 m_last = 0;
};

// The values every progress dialog of the shell showed since the last Clear, one after the other,
// with the meter's clock at each.
class ProgressWatch : public ProgressDialogWatch {
 public:
  ProgressWatch(QObject* shell, const LoopMeter& meter)
      : ProgressDialogWatch(shell, [&meter] { return meter.Elapsed(); }) {}
  void Clear() { bars.clear(); }
  std::vector<int> Values() const { return Joined(&Bar::values); }
  std::vector<qint64> Times() const { return Joined(&Bar::times); }
  std::vector<int> Maxima() const {
    std::vector<int> maxima;
    for (const Bar& bar : bars) maxima.push_back(bar.maximum);
    return maxima;
  }
  int Distinct() const {
    const std::vector<int> values = Values();
    return int(std::set<int>(values.begin(), values.end()).size());
  }
  bool Ascending() const {
    const std::vector<int> values = Values();
    return std::is_sorted(values.begin(), values.end());
  }
  // The longest stretch the bar stood still, from its opening to the end of the work, and the
  // value it stood at (0 before the first move).
  qint64 LongestStill(qint64 wall, int* at) const {
    const std::vector<int> values = Values();
    const std::vector<qint64> times = Times();
    qint64 longest = 0, last = 0;
    int value = 0;
    *at = 0;
    for (size_t i = 0; i <= times.size(); ++i) {
      const qint64 t = i < times.size() ? times[i] : wall;
      if (t - last > longest) {
        longest = t - last;
        *at = value;
      }
      last = t;
      if (i < values.size()) value = values[i];
    }
    return longest;
  }

 private:
  template <class T>
  std::vector<T> Joined(std::vector<T> Bar::*field) const {
    std::vector<T> all;
    for (const Bar& bar : bars) all.insert(all.end(), (bar.*field).begin(), (bar.*field).end());
    return all;
  }
};

struct Figures {
  std::map<std::string, std::vector<double>> rows;
  std::vector<std::string> order;
  void Add(const std::string& name, double value) {
    if (!rows.count(name)) order.push_back(name);
    rows[name].push_back(value);
  }
};

// The league games of [from, to) that have been played.
int GamesPlayed(const QDate& from, const QDate& to) {
  int played = 0;
  for (const CLeague* league : qAsConst(g_LeagueList))
    for (const CGame* game : league->schedule)
      if (game->played && game->date >= from && game->date < to) ++played;
  return played;
}

const char* ScreenName(ScreenId id) {
  if (id == SimScreen::kScreenId) return "simulation screen";
  if (id == TransferCenterScreen::kScreenId) return "transfer centre";
  return "another screen";
}

// The simulation's signals reach the shell as Main::init connects them.
void WireSimulation(BaseScreen* shell) {
  QObject::connect(g_CSim, &CSim::OpenProgressBar, shell, &BaseScreen::openProgressDialog);
  QObject::connect(g_CSim, &CSim::CloseProgressBar, shell, &BaseScreen::closeProgressDialog);
  QObject::connect(g_CSim, &CSim::UpdateProgressBar, shell, &BaseScreen::updateProgressDialog);
  QObject::connect(g_CSim, &CSim::openSimScreen, shell, &BaseScreen::openSimScreen);
  QObject::connect(g_CSim, &CSim::UpdateSimScreen, shell,
                   qOverload<int, bool, bool, bool>(&BaseScreen::updateSimScreen));
  QObject::connect(g_CSim, &CSim::UpdateUpperArea, shell, &BaseScreen::ReloadUpperArea);
  QObject::connect(g_CSim, &CSim::UpdateUpperAreaInfo, shell, &BaseScreen::UpdateUpperAreaInfo);
}

class Road {
 public:
  Road(int run, Figures& figures) : m_run(run), m_figures(figures) {}

  bool Walk() {
    QTemporaryDir prefs;
    g_FolderList[VKR_PREF_DATA] = prefs.path();
    FixtureWorld world;
    ScopedSettings settings;
    const ShippedWeekWorld start = BuildShippedWeekWorld(world, 0, false);
    if (!start.error.isEmpty()) {
      std::fprintf(stderr, "road_bench: %s\n", qPrintable(start.error));
      return false;
    }
    world.Sim().AutosaveFrequency = kSundays;  // a new world's autosave
    // The runs are timed whole: the computer keeps the club's lineup and nothing stops for its
    // injuries or the manager's mail (a day refused for another reason is answered and asked for
    // again).
    start.manager->controlFlags[kAreaLineup] = false;
    start.manager->stopOnInjury = start.manager->stopOnDayToDayInjury = start.manager->stopOnInjuryListReturn = false;
    start.manager->personalMessageBreak = start.manager->tradeProposalBreak = false;
    BuiltSkin skin;
    CHelper helper;
    g_CHelper = &helper;
    g_FolderList[VKR_APP] = BuildDataDir() + QStringLiteral("/..");
    LoadSimAnimationFrames();
    const quint16 manager = g_CurrentManager;
    const quint16 league = g_CurrentLeague;
    const qint32 team = g_SelectedTeam;
    {
      ShellHarness shell(1280, 768);
      g_CurrentManager = manager;
      g_CurrentLeague = league;
      g_SelectedTeam = team;
      WireSimulation(shell.manager);
      shell.manager->show();
      shell.EnterGame();
      LoopMeter meter(shell.manager);
      ProgressWatch progress(shell.manager, meter);
      Settle();

      std::printf("run %d: Majors.quick, %d players, %s, league 0 in phase %d\n", m_run, g_PlayerList.size(),
                  qPrintable(g_CSim->Date.toString(Qt::ISODate)), start.league->seasonPhase);
      Day(shell, meter, progress, "quick start");
      Week(shell, meter, progress, "quick start");
      Week(shell, meter, progress, "off-season");

      ToRegularSeason(world, start.league, shell.manager);
      std::printf("run %d: regular season from %s\n", m_run, qPrintable(g_CSim->Date.toString(Qt::ISODate)));
      shell.manager->openHomeScreen(false);
      Settle();
      Day(shell, meter, progress, "regular season");
      Week(shell, meter, progress, "regular season");

      const QString name = g_Database->GetGameName();
      Save(shell, meter, progress);
      g_Database->CloseGame(false);
      delete g_Database;
      g_Database = nullptr;
      shell.manager->openStartScreen(false);
      Settle();
      Load(shell, meter, progress, name);
      if (g_Database) {
        // "Next Month" runs to the first of the next month: the first run to it, the second a
        // whole month.
        Month(shell, meter, progress, "loaded game, to the 1st");
        Month(shell, meter, progress, "loaded game, a whole month");
        g_Database->CloseGame(false);
        delete g_Database;
        g_Database = nullptr;
      }
    }
    SetSimScreenMode(false);
    g_CHelper = nullptr;
    return true;
  }

 private:
  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    RunDeferredDeletes();
  }

  // Prints the message a run left open and closes it, as its OK button would.
  static void AnswerMessages(ShellHarness& shell) {
    for (int i = 0; i < 5 && !shell.manager->OpenDialogs().isEmpty(); ++i) {
      QWidget* dialog = shell.manager->OpenDialogs().last();
      auto* text = dialog->findChild<QLabel*>(QStringLiteral("dialog_text"));
      std::printf("    (left open: \"%s\": %s)\n", qPrintable(shell.TopDialogTitle()),
                  text ? qPrintable(text->text().simplified()) : "");
      shell.manager->closeDialog();
      Settle();
    }
  }

  // The autosaves of a run: the simulation opens a progress of 15 steps for each.
  static int CountAutosaves(const ProgressWatch& progress) {
    const std::vector<int> maxima = progress.Maxima();
    return int(std::count(maxima.begin(), maxima.end(), 15));
  }

  void Day(ShellHarness& shell, LoopMeter& meter, ProgressWatch& progress, const char* when, bool again = true) {
    progress.Clear();
    const QDate before = g_CSim->Date;
    CTeam* club = GetTeamByIndex(GetPersonalByIndex(g_CurrentManager)->GetTeamIndex());
    const bool clubPlays = club && club->HasUnplayedGameToday();
    meter.Start();
    if (clubPlays)
      emit shell.bar->progressWorld(-1);  // FINISH TODAY would start the club's game live
    else
      shell.bar->finishTodayButton->click();
    const qint64 wall = meter.Stop();
    Settle();
    std::printf("  a day (%s): %lld ms, longest gap %lld ms from %lld ms, %d turns, %d paints, %d autosaves, to %s\n",
                when, wall, meter.longest, meter.longestFrom, meter.turns, meter.paints, CountAutosaves(progress),
                qPrintable(g_CSim->Date.toString(Qt::ISODate)));
    if (g_CSim->Date == before) {
      std::printf("  (the day did not advance)\n");
      AnswerMessages(shell);
      if (again) Day(shell, meter, progress, when, false);
      return;
    }
    AnswerMessages(shell);
    const std::string key = std::string("day, ") + when;
    m_figures.Add(key + ": wall ms", double(wall));
    m_figures.Add(key + ": longest gap ms", double(meter.longest));
  }

  void Week(ShellHarness& shell, LoopMeter& meter, ProgressWatch& progress, const char* when) {
    Run(shell, meter, progress, &SimMenu::nextWeekButton, "week", when);
  }
  void Month(ShellHarness& shell, LoopMeter& meter, ProgressWatch& progress, const char* when) {
    Run(shell, meter, progress, &SimMenu::nextMonthButton, "month", when);
  }

  // A run of the play menu's `button` ("Next Week", "Next Month"), named `span`.
  void Run(ShellHarness& shell, LoopMeter& meter, ProgressWatch& progress, QPushButton* SimMenu::*button,
           const char* span, const char* when) {
    shell.bar->OpenSimMenu();
    auto* menu = qobject_cast<SimMenu*>(shell.bar->openPopup.data());
    if (!menu || !(menu->*button) || !(menu->*button)->isEnabled()) {
      std::printf("  a %s (%s): the play menu offers no %s\n", span, when, span);
      return;
    }
    qint64 shown = -1;
    ScreenId shownId = ScreenId::kNoScreen;
    // The run reloads the play menu right after it has opened its screen.
    const QMetaObject::Connection opened = QObject::connect(shell.bar, &UpperArea::ReloadSimMenu, [&] {
      if (shown >= 0) return;
      shown = meter.Elapsed();
      shownId = shell.CurrentId();
    });
    qint64 firstTurnOnScreen = -1;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (firstTurnOnScreen < 0 && shown >= 0) firstTurnOnScreen = meter.Elapsed();
    });
    const QDate before = g_CSim->Date;
    progress.Clear();
    meter.Start();
    watch.start();
    (menu->*button)->click();
    const qint64 wall = meter.Stop();
    watch.stop();
    QObject::disconnect(opened);
    Settle();
    AnswerMessages(shell);
    const int days = int(before.daysTo(g_CSim->Date));
    const int games = GamesPlayed(before, g_CSim->Date);
    std::printf(
        "  a %s (%s): %d days, %d league games, %d autosaves in %lld ms (%.0f ms a day), %s current %lld ms after "
        "the click, first turn on it at %lld ms, longest gap %lld ms from %lld ms, %d turns, %d paints\n",
        span, when, days, games, CountAutosaves(progress), wall, days ? double(wall) / days : 0.0, ScreenName(shownId),
        shown, firstTurnOnScreen, meter.longest, meter.longestFrom, meter.turns, meter.paints);
    const std::string key = std::string(span) + ", " + when;
    m_figures.Add(key + ": wall ms", double(wall));
    m_figures.Add(key + ": screen current ms", double(shown));
    m_figures.Add(key + ": longest gap ms", double(meter.longest));
  }

  // Days played as the fixture plays them, the shell not listening, up to the first Sunday of
  // league 0's regular season.
  static void ToRegularSeason(FixtureWorld& world, const CLeague* league, BaseScreen* shell) {
    QObject::disconnect(g_CSim, nullptr, shell, nullptr);
    SetSimScreenMode(false);
    world.Sim().AutosaveFrequency = kNever;
    // On to a Sunday, so that the day ends on a Monday and the week is a whole one.
    for (int day = 0; day < kMaxPreseasonDays &&
                      (league->seasonPhase != kPhaseRegularSeason || g_CSim->Date.dayOfWeek() != Qt::Sunday);
         ++day) {
      world.Sim().SimTodaysGames();
      world.Sim().AdvanceWorldDate();
    }
    GetProgressReporting() = ProgressReporting();
    world.Sim().AutosaveFrequency = kSundays;
    WireSimulation(shell);
  }

  void Save(ShellHarness& shell, LoopMeter& meter, ProgressWatch& progress) {
    shell.bar->OpenGameMenu();
    auto* menu = qobject_cast<GameMenu*>(shell.bar->openPopup.data());
    if (!menu) {
      std::printf("  save: no game menu\n");
      return;
    }
    progress.Clear();
    meter.Start();
    menu->saveButton->click();
    const qint64 wall = meter.Stop();
    Settle();
    Report("save (game menu)", "save", wall, meter, progress);
  }

  void Load(ShellHarness& shell, LoopMeter& meter, ProgressWatch& progress, const QString& name) {
    progress.Clear();
    meter.Start();
    shell.manager->loadGame(name);
    const qint64 wall = meter.Stop();
    Settle();
    Report("load (start page)", "load", wall, meter, progress);
    if (shell.CurrentId() != ScreenId::kHome && !g_Database) std::printf("  (the load failed)\n");
  }

  void Report(const char* what, const std::string& key, qint64 wall, const LoopMeter& meter,
              const ProgressWatch& progress) {
    QString values;
    const std::vector<int> shown = progress.Values();
    const std::vector<qint64> times = progress.Times();
    for (size_t i = 0; i < shown.size(); ++i) values += QStringLiteral("%1@%2 ").arg(shown[i]).arg(times[i]);
    int stillAt = 0;
    const qint64 still = progress.LongestStill(wall, &stillAt);
    QString maxima;
    for (int m : progress.Maxima()) maxima += QString::number(m) + QLatin1Char(' ');
    std::printf(
        "  %s: %lld ms, longest gap %lld ms from %lld ms, %d turns, %d paints; progress of maximum %s: %d values, %d "
        "distinct, "
        "%s, bar still at most %lld ms (at %d)\n    values (at ms): %s\n",
        what, wall, meter.longest, meter.longestFrom, meter.turns, meter.paints, qPrintable(maxima.trimmed()),
        int(shown.size()), progress.Distinct(), progress.Ascending() ? "ascending" : "not ascending", still, stillAt,
        qPrintable(values.trimmed()));
    m_figures.Add(key + ": wall ms", double(wall));
    m_figures.Add(key + ": longest gap ms", double(meter.longest));
    m_figures.Add(key + ": distinct bar values", double(progress.Distinct()));
  }

  int m_run;
  Figures& m_figures;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  RestartWithHugeHeapPages(argv);
  QTemporaryDir home;
  qputenv("VKR_HOME", home.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RegisterScreenGroups();
  int runs = 1;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i)
    if (args.at(i) == QLatin1String("--runs")) runs = qBound(1, args.at(i + 1).toInt(), 9);

  Figures figures;
  for (int run = 1; run <= runs; ++run) {
    Road road(run, figures);
    if (!road.Walk()) return 1;
  }
  if (runs > 1) {
    std::printf("medians of %d runs:\n", runs);
    for (const std::string& name : figures.order)
      std::printf("  %-40s %8.0f\n", name.c_str(), Median(figures.rows[name]));
  }
  return 0;
}
