#pragma once
#include <QList>
#include <QVariant>

// One visit of the navigation history: the screen that reopens it and the values that screen
// saved to rebuild its view. The meaning of each position is the screen's own.
class CHistoryEntry {
 public:
  CHistoryEntry();

  // Every parameter becomes the integer -1; the number of positions stays.
  void ResetParams();
  // Copies `values` position by position, growing the entry when more values are given;
  // positions beyond the given values keep theirs.
  void SetParams(const QList<QVariant>& values);

  int screenId;  // -1 = empty entry
  QList<QVariant> params;
};

constexpr int kHistoryParamCount = 6;
constexpr int kHistorySlotCount = 10;

// The ring behind the top bar's back and next buttons, oldest visit first.
extern CHistoryEntry g_ScreenHistory[kHistorySlotCount];
extern int g_HistoryTop;        // slots in use, 0..10
extern int g_HistoryPos;        // slot of the screen on display while moving back and forth
extern bool g_HistoryBackStep;  // set by the back button for the change it causes
extern bool g_HistorySkipPush;  // set by the next button for the change it causes

// Records the visit of a screen that is being closed.
void PushScreenHistory(int screenId, const QList<QVariant>& params);
// Ten empty entries, nothing in use, both flags clear.
void ClearScreenHistory();
