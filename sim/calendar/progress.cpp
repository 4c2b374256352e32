// The day's progress display: throttled reports to the progress bar or the simulation screen,
// and the only place where pending window events are processed during a simulation.
#include "sim/calendar/progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "sim/sim.h"

namespace {
constexpr qint64 kGeneralIntervalMs = 200;
constexpr qint64 kScreenIntervalMs = 100;
constexpr int kBarSteps = 72;
// Every fourth throttled simulation-screen update lets the window react.
constexpr int kThrottleTurns = 3;
// Between those, pending events run without a signal once this long has passed since they last
// did, so that the window is never left waiting much longer in a long pass.
constexpr qint64 kIdleEventsMs = 50;

qint64 Now(const ProgressReporting& state) {
  if (state.clock) return state.clock();
  static QElapsedTimer timer;
  if (!timer.isValid()) timer.start();
  return timer.elapsed();
}

bool HasRunOut(qint64 start, qint64 now, qint64 interval) { return start < 0 || now - start >= interval; }

void ProcessPendingEvents(ProgressReporting& state) {
  if (state.processEvents)
    state.processEvents();
  else if (QCoreApplication::instance())
    QCoreApplication::processEvents();
  state.eventsRanAt = Now(state);
}

// A call that reports nothing still lets pending events run when they are due.
void ProcessPendingEventsWhenDue(ProgressReporting& state, qint64 now) {
  if (HasRunOut(state.eventsRanAt, now, kIdleEventsMs)) ProcessPendingEvents(state);
}
}  // namespace

ProgressReporting& GetProgressReporting() {
  static ProgressReporting state;
  return state;
}

void CSim::UpdateProgress(int league, bool restart, bool immediate, bool dayDone) {
  ProgressReporting& state = GetProgressReporting();
  if (!restart && !immediate) {
    const qint64 now = Now(state);
    if (!state.simScreen) {
      if (state.barOpen && !HasRunOut(state.generalStart, now, kGeneralIntervalMs)) {
        ProcessPendingEventsWhenDue(state, now);
        return;
      }
    } else {
      if (!HasRunOut(state.screenStart, now, kScreenIntervalMs)) {
        ProcessPendingEventsWhenDue(state, now);
        return;
      }
      emit UpdateSimScreen(league, dayDone, false, true);
      if (state.throttledUpdates >= kThrottleTurns) {
        state.throttledUpdates = 0;
      } else if (++state.throttledUpdates == kThrottleTurns) {
        ProcessPendingEvents(state);
      }
      state.screenStart = Now(state);
      ProcessPendingEventsWhenDue(state, state.screenStart);
      return;
    }
  }

  if (state.simScreen) {
    emit UpdateSimScreen(league, dayDone, restart, false);
  } else {
    if (!state.barOpen) emit OpenProgressBar(kBarSteps);
    state.barOpen = true;
    ++state.barStep;
    if (restart || state.barStep < 1 || state.barStep > kBarSteps) state.barStep = 1;
    emit UpdateProgressBar(state.barStep, tr("Simulating..."));
  }
  ProcessPendingEvents(state);
  state.generalStart = state.screenStart = Now(state);
}
