#pragma once
#include <QObject>
#include <vector>

#include "world/records/store/worldevents.h"

class BaseScreen;

// The event kinds of a catalogue row's `refreshOn`, named by their types so that a wrong name
// fails the build.
template <class... Events>
std::vector<const char*> RefreshOn() {
  return {Events::kName...};
}

// The shell's one subscriber to the world's event stream. During a dispatch it only notes the
// kinds it hears; once the user's action is over (a queued zero-time call) or the simulated day
// is (WorldAdvanceEnded), it refreshes the screen on view once if its catalogue row names a kind
// heard, and the top bar once if a day, a message or an inbox entry came, then forgets them.
// Closing the world forgets them too.
class WorldRefresh : public QObject {
  Q_OBJECT

 public:
  // Lives as a child of `manager`, whose current screen and top bar it refreshes.
  explicit WorldRefresh(BaseScreen& manager);

  // Refreshes made so far: of a screen, and of the top bar.
  int ScreenRefreshes() const { return m_screenRefreshes; }
  int UpperAreaRefreshes() const { return m_upperAreaRefreshes; }

 private:
  void Heard(const char* name);
  void QueueFlush();
  void Flush();
  bool HasHeard(const char* name) const;

  BaseScreen& m_manager;
  std::vector<const char*> m_heard;  // each kind once, in the order first heard
  WorldEventSubscription m_subscription;
  bool m_flushQueued = false;
  bool m_flushing = false;
  // The next flush is for kinds a flush itself caused, and what is said during it is dropped: a
  // screen whose update says something of the world does not refresh itself forever.
  bool m_followUp = false;
  bool m_flushingFollowUp = false;
  int m_screenRefreshes = 0;
  int m_upperAreaRefreshes = 0;
};
