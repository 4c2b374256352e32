#pragma once

#include <time.h>

#include <QtGlobal>

// A stopwatch of the calling thread's CPU time, with QElapsedTimer's calls. Gaps of work between two progress
// reports are measured with it, so that a machine busy with other processes does not lengthen them.
class ThreadCpuClock {
 public:
  bool isValid() const { return started_ >= 0; }
  void start() { started_ = NowNs(); }
  // The milliseconds since the start, and starts again.
  qint64 restart() {
    const qint64 now = NowNs();
    const qint64 elapsed = now - started_;
    started_ = now;
    return elapsed / 1000000;
  }

 private:
  static qint64 NowNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
  }
  qint64 started_ = -1;
};
