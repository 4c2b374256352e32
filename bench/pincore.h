#pragma once
#include <sched.h>

// Keeps the calling thread on core 0, so a figure does not move with the scheduler.
inline void PinToOneCore() {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(0, &set);
  sched_setaffinity(0, sizeof(set), &set);
}
