/*
 * Collects the kinds of world events as they arrive and turns a burst of them into one refresh of
 * the current screen and the top bar. Heard fills m_heard, QueueFlush posts at most one pending
 * call, and Flush takes the list and compares it with the screen's catalogue row. The flags tie
 * these together, so Flush must reset them on each path where the object survives.
 */
#include "ui/shell/worldrefresh.h"

#include <QPointer>
#include <cstring>
#include <utility>

#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/store/worldstate.h"

namespace {
// Compares the text, since equal names need not share one address.
bool SameKind(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

bool Names(const std::vector<const char*>& kinds, const char* name) {
  for (const char* kind : kinds)
    if (SameKind(kind, name)) return true;
  return false;
}
}  // namespace

WorldRefresh::WorldRefresh(BaseScreen& manager) : QObject(&manager), m_manager(manager) {
  m_subscription = SubscribeAllWorldEvents(WorldSubscriberRank::kShell, [this](const char* name) { Heard(name); });
}

bool WorldRefresh::HasHeard(const char* name) const { return Names(m_heard, name); }

void WorldRefresh::Heard(const char* name) {
  if (SameKind(name, WorldAdvanceEnded::kName)) {
    Flush();
    return;
  }
  if (SameKind(name, WorldClosing::kName) || SameKind(name, WorldClosed::kName)) {
    m_heard.clear();
    return;
  }
  // Dropping events here ends the chain after one follow-up flush.
  if (m_flushing && m_flushingFollowUp) return;
  if (!HasHeard(name)) m_heard.push_back(name);
  QueueFlush();
}

void WorldRefresh::QueueFlush() {
  if (m_flushQueued) return;
  m_flushQueued = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        m_flushQueued = false;
        // A day or the day's games are still running: their end flushes.
        if (IsWorldAdvancing()) return;
        Flush();
      },
      Qt::QueuedConnection);
}

void WorldRefresh::Flush() {
  if (m_flushing || m_heard.empty()) return;
  const bool followUp = std::exchange(m_followUp, false);
  // Taken out before refreshing, so that events raised meanwhile gather in a fresh list.
  const std::vector<const char*> heard = std::move(m_heard);
  m_heard.clear();
  // A refresh may delete the manager and this child with it; no member may be touched after that.
  QPointer<WorldRefresh> self(this);
  m_flushing = true;
  m_flushingFollowUp = followUp;

  // The live game screen is not the current screen; it follows the match, not the stream.
  QPointer<ScreenBase> screen = m_manager.currentScreen;
  const ScreenCatalogueRow* row = screen ? FindScreenRow(screen->screenId) : nullptr;
  bool stale = false;
  for (const char* kind : row ? row->refreshOn : std::vector<const char*>())
    if (Names(heard, kind)) stale = true;
  if (stale) {
    ++m_screenRefreshes;
    screen->refreshFromWorld();
    if (!self) return;
  }

  if (Names(heard, DayEnded::kName) || Names(heard, MessagePosted::kName) || Names(heard, InboxEntryAdded::kName)) {
    if (UpperArea* bar = m_manager.upperArea) {
      ++m_upperAreaRefreshes;
      bar->UpdateUpperArea();
      bar->updateUpperAreaNewsIcon();
    }
  }

  if (!self) return;
  m_flushing = false;
  m_flushingFollowUp = false;
  // What the refresh itself said gets one more flush.
  if (!followUp && !m_heard.empty()) {
    m_followUp = true;
    QueueFlush();
  }
}
