#pragma once
#include <QtGlobal>

// The state CSim::UpdateProgress keeps between calls: its two timers (start times in
// milliseconds of the progress clock, -1 not started, which counts as run out), the progress
// bar's step (1..72) and the count of throttled simulation-screen updates (0..3).
struct ProgressReporting {
  qint64 generalStart = -1;
  qint64 screenStart = -1;
  // When pending events last ran (the progress clock, -1 not yet): a call that reports nothing
  // still lets them run once 50 ms have passed since.
  qint64 eventsRanAt = -1;
  int barStep = 0;
  int throttledUpdates = 0;
  // Where the days report, chosen by the shell before it runs them: the simulation screen (a
  // run of more than one day), else the progress bar.
  bool simScreen = false;
  // The bar has been opened (OpenProgressBar) and not closed since; the day advance clears it.
  bool barOpen = false;
  // Test seams: the clock in milliseconds (null: a monotonic clock) and the processing of
  // pending window events (null: the application's event loop, when there is one).
  qint64 (*clock)() = nullptr;
  void (*processEvents)() = nullptr;
};

// The one state of the program; assigning ProgressReporting() starts it afresh.
ProgressReporting& GetProgressReporting();
