/*
 * Keeps the visits behind back and next in one global array, filled from slot 0. A closing screen
 * is pushed at the display position; when that lies below the top and no back step is under way,
 * the later visits are cut off first. A push during a back step saves the screen being left just
 * above the position instead. Both flags have to be set before the push, which consumes them.
 */
#include "world/records/base/navhistory.h"

CHistoryEntry g_ScreenHistory[kHistorySlotCount];
int g_HistoryTop = 0;
int g_HistoryPos = 0;
bool g_HistoryBackStep = false;
bool g_HistorySkipPush = false;

CHistoryEntry::CHistoryEntry() : screenId(-1) {
  for (int i = 0; i < kHistoryParamCount; ++i) params << QVariant(-1);
}

void CHistoryEntry::ResetParams() {
  for (QVariant& value : params) value = QVariant(-1);
}

void CHistoryEntry::SetParams(const QList<QVariant>& values) {
  while (params.size() < values.size()) params << QVariant(-1);
  for (int i = 0; i < values.size(); ++i) params[i] = values[i];
}

namespace {
void Store(int slot, int screenId, const QList<QVariant>& params) {
  g_ScreenHistory[slot].screenId = screenId;
  g_ScreenHistory[slot].SetParams(params);
}

void Empty(int slot) {
  g_ScreenHistory[slot].screenId = -1;
  g_ScreenHistory[slot].ResetParams();
}

void DropOldest() {
  for (int i = 0; i + 1 < kHistorySlotCount; ++i) g_ScreenHistory[i] = g_ScreenHistory[i + 1];
  // A fresh entry, because SetParams would leave extra positions of the old one in place.
  g_ScreenHistory[kHistorySlotCount - 1] = CHistoryEntry();
}
}  // namespace

void PushScreenHistory(int screenId, const QList<QVariant>& params) {
  // Cleared before the skip test, so a skipped push does not pass the back flag on to the next
  // one.
  const bool back = g_HistoryBackStep;
  g_HistoryBackStep = false;
  if (g_HistorySkipPush) {
    g_HistorySkipPush = false;
    return;
  }
  if (g_HistoryPos > g_HistoryTop || g_HistoryPos < 0) return;
  if (g_HistoryPos < g_HistoryTop && !back) {
    for (int i = g_HistoryPos + 1; i < kHistorySlotCount; ++i) Empty(i);
    g_HistoryTop = g_HistoryPos;
  }
  if (g_HistoryTop < kHistorySlotCount) {
    if (!back && g_HistoryPos == g_HistoryTop) {
      Store(g_HistoryPos, screenId, params);
      ++g_HistoryPos;
      ++g_HistoryTop;
    } else if (back && g_HistoryPos + 1 == g_HistoryTop && g_HistoryTop < kHistorySlotCount) {
      // With position 1 and top 2, the screen left goes to slot 2 and the top becomes 3. With
      // position 0 and top 3 nothing is stored.
      Store(g_HistoryPos + 1, screenId, params);
      ++g_HistoryTop;
    }
    return;
  }
  // A full ring: the oldest visit makes room. After a back step the screen left stays one slot
  // above the one on display, so both move down with the ring.
  if (!back) {
    DropOldest();
    Store(kHistorySlotCount - 1, screenId, params);
    g_HistoryTop = kHistorySlotCount;
    g_HistoryPos = kHistorySlotCount;
  } else if (g_HistoryPos == kHistorySlotCount - 1) {
    DropOldest();
    Store(kHistorySlotCount - 1, screenId, params);
    g_HistoryTop = kHistorySlotCount;
    g_HistoryPos = kHistorySlotCount - 2;
  }
}

void ClearScreenHistory() {
  for (CHistoryEntry& entry : g_ScreenHistory) entry = CHistoryEntry();
  g_HistoryTop = 0;
  g_HistoryPos = 0;
  g_HistoryBackStep = false;
  g_HistorySkipPush = false;
}
