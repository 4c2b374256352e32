// The live game screen's play-by-play: marker codes, line records, the live and the archive
// feed, the end of a feed, the clock run-down and the goal blink.
#include <QTimer>

#include "sim/sim.h"
#include "sim/simstate.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/game/playbyplaystrip.h"
#include "ui/shell/screenstate.h"
#include "world/records/base/trace.h"

namespace {

// A row pairs a code with the flags it sets, its unused places null. The text must not be empty:
// QString::contains is true for an empty string, so the removal loop would never end.
struct GameLineCode {
  QString text;
  bool GameLineCodes::*flags[3];
};

const QVector<GameLineCode>& GameLineCodeTable() {
  static const QVector<GameLineCode> table = {
      {QStringLiteral("||"), {&GameLineCodes::neutral, &GameLineCodes::plain, nullptr}},
      {QStringLiteral("**"), {&GameLineCodes::neutral, &GameLineCodes::plain, &GameLineCodes::headline}},
      {QString(2, QChar(0xA7)), {&GameLineCodes::neutral, &GameLineCodes::marked, nullptr}},
      {QStringLiteral("$$"), {&GameLineCodes::marked, nullptr, nullptr}},
      {QStringLiteral("&&"), {&GameLineCodes::goal, nullptr, nullptr}},
      {QStringLiteral("??"), {&GameLineCodes::marked, &GameLineCodes::slot, nullptr}},
  };
  return table;
}

// A slot line is placed in zone 20 wherever the puck is. The mirror sum turns a zone round for
// side 1, so 20 becomes 25 - 20 = 5.
constexpr int kSlotZone = 20;
constexpr int kMirrorSum = 25;

}  // namespace

GameLineCodes TakeGameLineCodes(QString& line) {
  GameLineCodes codes;
  // A removal can join two halves into a new code ("*$$*"); passes go on until none is left.
  // Every pass that continues shortens the line, so the loop ends.
  bool removed = true;
  while (removed) {
    removed = false;
    // "*$$*" traced: the first pass finds no "**", takes "$$" and sets marked, which leaves "**";
    // the second pass takes that and sets neutral, plain and headline; the third finds nothing.
    // Flags add up over the passes.
    for (const GameLineCode& code : GameLineCodeTable()) {
      if (!line.contains(code.text)) continue;
      for (bool GameLineCodes::*flag : code.flags)
        if (flag) codes.*flag = true;
      line.remove(code.text);
      removed = true;
    }
  }
  return codes;
}

QString StripGameLineCodes(QString line) {
  TakeGameLineCodes(line);
  return line;
}

GameLineRecord BuildGameLineRecord(QString& line, int index, int count, int eventCode, int startSide, int currentSide,
                                   int startZone, int zoneNow) {
  const GameLineCodes c = TakeGameLineCodes(line);
  const bool last = index == count - 1;
  GameLineRecord record;
  // A neutral code wins. Otherwise a slot line goes to the side that began the step, and so do the
  // lines before the last unless the event is 6; the rest go to the current side. Three uncoded
  // lines with startSide 0, currentSide 1 and event 10 get 0, 0, 1.
  record.textSide = c.neutral ? 2 : c.slot || (index < count - 1 && eventCode != 6) ? startSide : currentSide;
  int zone = index == 0 && count > 1 ? startZone : zoneNow;
  if (c.slot) zone = kSlotZone;
  // Kept apart from rinkSide because a neutral line has rinkSide 2, yet its zone must still be
  // turned by the real side: zone 18 with currentSide 1 is stored as 7.
  int mirrorSide = -1;
  if (last || eventCode == 3 || eventCode == 4 || eventCode == 6) {
    record.rinkSide = c.neutral ? 2 : currentSide;
    mirrorSide = currentSide;
  } else if (c.plain || (!c.marked && index != 0)) {
    // no rink highlight
  } else {
    const bool byCurrent = c.marked && !c.slot;
    record.rinkSide = c.neutral ? 2 : byCurrent ? currentSide : startSide;
    mirrorSide = byCurrent ? currentSide : startSide;
  }
  if (record.rinkSide != -1) record.rinkZone = mirrorSide == 1 ? kMirrorSum - zone : zone;
  if (c.goal) record.goal = 1;
  return record;
}

bool GameScreen::IsLiveFeed() const { return watchMode == 0 || watchMode == 1 || stepHasHeadline; }

void GameScreen::updatePbPText() {
  if (!feedActive) return;
  const bool live = IsLiveFeed();
  // The archive feed may run only as far as both lists reach, since ArchiveLine reads a text and
  // its record by the same index.
  const int end = live ? stepLines.size() : qMin(g_PlayByPlayLog.size(), lineRecords.size());
  if (!feedFinished && nextLine < end) {
    if (live) {
      LiveLine();
    } else {
      ArchiveLine();
    }
  }
  // The call that shows the last line just sets the flag, and the next call ends the feed, so
  // three lines take four calls and the last one stays up until then.
  if (!feedFinished) {
    if (nextLine >= end) feedFinished = true;
    return;
  }
  EndFeed();
}

void GameScreen::LiveLine() {
  const CSim& sim = *g_CSim;
  const int count = stepLines.size();
  QString line = stepLines[nextLine];
  // The codes are taken from a copy; stepLines keeps them, and the trace gets the line with its
  // codes.
  const GameLineCodes c = TakeGameLineCodes(line);
  const bool last = nextLine == count - 1;
  if (panels.textSmall) panels.textSmall->updateText(line, c.neutral, last);
  if (g_trace_mode) TraceLog(stepLines[nextLine]);
  const int zone = nextLine == 0 && count > 1 ? sim.PreviousPuckZone : sim.PuckZone;
  if (panels.rink) {
    // The zone goes out as the engine has it, with the codes as flags, while ArchiveLine passes a
    // zone and side already worked out in the record. The last line is highlighted even when it is
    // plain.
    if (last) {
      panels.rink->show_active_zone(zone, c.neutral, true, c.slot);
    } else if (!c.plain && (c.marked || nextLine == 0)) {
      panels.rink->show_active_zone(zone, c.neutral, c.marked, c.slot);
    }
  }
  if (view == 2 && panels.playerStats) panels.playerStats->updateBox();
  ++nextLine;
  if (c.goal) StartGoalBlink();
}

void GameScreen::ArchiveLine() {
  const QString& text = g_PlayByPlayLog[nextLine];
  const GameLineRecord& record = lineRecords[nextLine];
  if (panels.textSmall) panels.textSmall->updateText(text, record.textSide);
  if (g_trace_mode) TraceLog(text);
  if (record.rinkSide != -1 && panels.rink)
    panels.rink->show_active_zone(record.rinkZone, record.rinkSide, nextLine >= lineRecords.size() - 1);
  if (view == 2 && panels.playerStats) panels.playerStats->updateBox();
  ++nextLine;
  if (record.goal == 1) StartGoalBlink();
}

void GameScreen::StartGoalBlink() {
  // The feed rests while the strip blinks; updateGoalText carries it on afterwards from nextLine,
  // which already points past the goal line.
  pbpTimer->stop();
  blinkCount = 0;
  goalTimer->start(kGoalBlinkInterval);
}

void GameScreen::EndFeed() {
  const bool live = IsLiveFeed();
  // With this off, a goal blink that is still running only brings the strip back and does not
  // restart the feed.
  feedActive = false;
  // Both, whatever the switch: it may have been turned over during the feed.
  pbpTimer->stop();
  if (panels.menu) panels.menu->setUserAdvanceDisabled(true);
  const CSim& sim = *g_CSim;
  const int state = sim.restartKind;
  const bool periodBreak = state == kRestartOpenPeriod || (!live && state == kRestartShootoutNext);
  // Every shot of a shown step, also one that ends a period or decides the game.
  if (sim.shotOnGoalThisStep) ShotUpdates();
  // There are three ways on: the clock timer runs the shown clock down and then starts the next
  // step, a break starts no timer and waits with running off, or the step timer starts at once.
  // The restart states are tested here because a differing clock would otherwise keep them from
  // the later branches.
  if (shownClock != sim.Clock && state != kRestartOpenPeriod && state != kRestartSuddenDeathGoal &&
      (live || state != kRestartShootoutNext)) {
    if (panels.boxScore) panels.boxScore->UpdateBoxScore();
    if (panels.lines) panels.lines->updateLines();
    if (view == 2 && panels.playerStats) panels.playerStats->updateBox();
    clockTimer->start(clockInterval);
  } else if (periodBreak) {
    if (panels.boxScore) panels.boxScore->UpdateBoxScoreTime(shownClock, 1);
    if (panels.menu) panels.menu->changePlayButton(true);
    running = false;
    breakTaken = true;
    if (view == 2 && panels.playerStats) panels.playerStats->updateBox();
  } else {
    stepTimer->start(stepInterval);
  }
}

void GameScreen::ShotUpdates() {
  if (panels.highlights) panels.highlights->addHighlights();
  if (panels.rink) panels.rink->show_shot();
  if (g_ScreenWidth >= 1280 && panels.stats) panels.stats->updateBox();
}

void GameScreen::ClearStrip() {
  if (panels.textSmall) panels.textSmall->updateText(QString(), true, true);
}

void GameScreen::updateClock() {
  // g_CSim is read below, so without a game the run-down stops and no further step is started.
  if (!HasGame()) {
    clockTimer->stop();
    return;
  }
  const CSim& sim = *g_CSim;
  // With 1200 shown and 1185 in the engine, mode 1 needs 15 ticks: 14 return below, and the last
  // goes on to start the next step. Mode 0 gets there in one tick.
  if (shownClock != sim.Clock) {
    // The game clock only runs down within a period; a shown clock below it is put right at once.
    shownClock = watchMode == 0 || shownClock < sim.Clock ? sim.Clock : shownClock - 1;
    if (panels.boxScore) panels.boxScore->UpdateBoxScoreTime(shownClock, -1);
    if (view == 2 && panels.playerStats) panels.playerStats->updateBox();
    if (shownClock != sim.Clock) return;
  }
  clockTimer->stop();
  if (watchMode == 1 && panels.rink) panels.rink->show_active_zone(sim.PuckZone, 0, true);
  if (panels.boxScore) panels.boxScore->UpdateBoxScore();
  if (panels.lines) panels.lines->updateLines();
  stepTimer->start(stepInterval);
}

void GameScreen::updateGoalText() {
  // Twenty toggles at 80 ms blink for 1.6 seconds, and the next tick ends the blink.
  if (blinkCount < kGoalBlinkTicks) {
    if (panels.textSmall) panels.textSmall->setVisible(!panels.textSmall->isVisible());
    ++blinkCount;
    return;
  }
  goalTimer->stop();
  if (panels.textSmall) panels.textSmall->show();
  if (!feedActive) return;
  if (userAdvance) {
    if (panels.menu) panels.menu->setUserAdvanceDisabled(false);
    // Paused: PLAY shows the next line.
    if (running) updatePbPText();
  } else if (running) {
    pbpTimer->start(pbpInterval);
  }
}
