// The live game screen's watch modes and speeds: the intervals and how each step is shown.
#include <QTimer>

#include "sim/sim.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/gamescreen.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"

namespace {

// Slowest first; index 2 gives 1500 and 150, the values the screen starts with. Both tables must
// hold kSpeedCount entries, as an index is checked against that alone.
constexpr int kPbpIntervals[] = {2500, 2000, 1500, 1000, 500};
constexpr int kClockIntervals[] = {350, 250, 150, 80, 30};
constexpr int kSpeedCount = 5;

// Watch modes, as the "Watch Mode" box lists them.
enum WatchModeIndex {
  kFullGame = 0,
  kOffenseZoneEntry = 1,
  kAllShots = 2,
  kActionExpanded = 3,
  kActionCondensed = 4,
  kScoringSummary = 5,
};

constexpr int kEventShot = 0;
constexpr int kEventPenalty = 1;
constexpr int kEventPass = 10;
constexpr int kFirstAttackZone = 16;

// Whether a step of this event and result is replayed in `mode` (2 to 5).
bool IsReplayed(int mode, int event, int result) {
  const bool shot = event == kEventShot;
  const bool pass = event == kEventPass;
  const bool penalty = event == kEventPenalty;
  switch (mode) {
    case kAllShots:
      return shot || (pass && (result == 0 || result == 1)) || penalty;
    case kActionExpanded:
    case kActionCondensed: {
      const double saved = mode == kActionExpanded ? 0.5 : 0.3;
      const double missed = mode == kActionExpanded ? 0.2 : 0.1;
      if (shot && result == 0) return true;
      // The draw makes the answer random, so a second call for the same step can differ;
      // DecideShow asks once. About half of the shots with result 1 and a fifth of those with 2 or
      // 3 are replayed in the expanded mode, 30 and 10 percent in the condensed one.
      if (shot && result == 1 && RandUnit() < saved) return true;
      if (shot && (result == 2 || result == 3) && RandUnit() < missed) return true;
      return (pass && result == 0) || penalty;
    }
    case kScoringSummary:
      return (shot || pass) && result == 0;
    default:
      return false;
  }
}

}  // namespace

int PbpIntervalForSpeed(int index) { return index >= 0 && index < kSpeedCount ? kPbpIntervals[index] : -1; }

int ClockIntervalForSpeed(int index) { return index >= 0 && index < kSpeedCount ? kClockIntervals[index] : -1; }

void GameScreen::SetIntervalsFromSettings() {
  if (!g_CSettings) return;
  const int pbp = PbpIntervalForSpeed(g_CSettings->pbp_speed);
  const int clock = ClockIntervalForSpeed(g_CSettings->clock_speed);
  if (pbp >= 0) pbpInterval = pbp;
  if (clock >= 0) clockInterval = clock;
}

void GameScreen::SetPbpSpeedSlot(int index) {
  const int interval = PbpIntervalForSpeed(index);
  // A play-by-play timer already running keeps its old pace; the new interval counts from its next
  // start.
  if (interval >= 0) pbpInterval = interval;
  if (g_CSettings) g_CSettings->pbp_speed = static_cast<quint8>(index);
}

void GameScreen::SetClockSpeedSlot(int index) {
  const int interval = ClockIntervalForSpeed(index);
  if (interval >= 0) clockInterval = interval;
  if (g_CSettings) g_CSettings->clock_speed = static_cast<quint8>(index);
}

void GameScreen::SetWatchMode(int mode) {
  // A feed in progress ends: its position belongs to the other feed's list after the change.
  feedFinished = true;
  watchMode = mode;
  if (mode == kFullGame) {
    // updateClock jumps straight to the engine's clock in this mode, so its single tick need not
    // wait.
    clockInterval = 1;
  } else if (g_CSettings) {
    const int clock = ClockIntervalForSpeed(g_CSettings->clock_speed);
    if (clock >= 0) clockInterval = clock;
  }
}

void GameScreen::SetTurnBasedMode(bool on) {
  userAdvance = on;
  // A feed under way changes hands between the play-by-play timer and the user.
  if (!feedActive || goalTimer->isActive()) {
    if (!on && panels.menu) panels.menu->setUserAdvanceDisabled(true);
    return;
  }
  if (on) {
    pbpTimer->stop();
    if (panels.menu) panels.menu->setUserAdvanceDisabled(false);
  } else {
    if (panels.menu) panels.menu->setUserAdvanceDisabled(true);
    if (running) pbpTimer->start(pbpInterval);
  }
}

void GameScreen::DecideShow() {
  const CSim& sim = *g_CSim;
  // The headline test comes first so that such a step is shown live in every mode, even one that
  // would replay or skip it.
  if (stepHasHeadline) {
    LiveShow();
  } else if (IsReplayed(watchMode, sim.EventCode, sim.shotOutcome)) {
    // Before the game's first zone entry the replay starts with this step's first line.
    const int logSize = g_PlayByPlayLog.size();
    nextLine = attackStart >= 0 ? attackStart : qMax(0, logSize - stepLines.size());
    attackStart = logSize;
    StartFeed();
  } else if (watchMode == kFullGame || (watchMode == kOffenseZoneEntry && sim.PreviousPuckZone >= kFirstAttackZone)) {
    LiveShow();
  } else {
    SkipStep();
  }
}

void GameScreen::LiveShow() {
  if (stepLines.isEmpty()) {
    SkipStep();
    return;
  }
  if (watchMode == kOffenseZoneEntry) clockInterval = 1;
  nextLine = 0;
  StartFeed();
}

void GameScreen::StartFeed() {
  feedActive = true;
  feedFinished = false;
  // The flags above must be set first, as updatePbPText returns at once while feedActive is false.
  // The user gets the first line immediately; the timer shows it after one interval.
  if (userAdvance && panels.menu) {
    panels.menu->setUserAdvanceDisabled(false);
    updatePbPText();
  } else {
    pbpTimer->start(pbpInterval);
  }
}

void GameScreen::SkipStep() {
  const CSim& sim = *g_CSim;
  const bool outsideAttack = watchMode == kOffenseZoneEntry && sim.PuckZone < kFirstAttackZone;
  // The speed index itself serves as the delay here, so index 2 means 2 ms per tick and not the
  // 150 of the table.
  const int indexAsMs = g_CSettings ? g_CSettings->clock_speed : 0;
  feedActive = false;
  feedFinished = true;
  // Every shot of a skipped step, whichever way the step is skipped.
  if (sim.shotOnGoalThisStep) ShotUpdates();
  // With the clocks equal there is no run-down, so the box score update and the step timer start
  // that updateClock would bring are done here.
  if (shownClock == sim.Clock) {
    if (outsideAttack) {
      clockInterval = indexAsMs;
      ClearStrip();
      if (panels.rink) panels.rink->hide_active_zone();
    }
    if (panels.boxScore) panels.boxScore->UpdateBoxScore();
    stepTimer->start(stepInterval);
    return;
  }
  if (outsideAttack) {
    clockInterval = indexAsMs;
    ClearStrip();
  }
  // Mode 1 does not hide the zone on this path, because updateClock draws the puck's zone for it
  // once the clock has run down.
  if (watchMode >= kAllShots && watchMode <= kScoringSummary) {
    ClearStrip();
    if (panels.rink) panels.rink->hide_active_zone();
  }
  clockTimer->start(clockInterval);
}
