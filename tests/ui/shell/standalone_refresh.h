#pragma once
#include <cstring>
#include <vector>

#include "ui/shell/screenbase.h"
#include "ui/shell/screencatalogue.h"
#include "world/records/store/worldevents.h"

// The shell's refresh for a screen tested on its own: notes the kinds the world says and, on
// Flush, refreshes the screen once when its catalogue row names one of them.
class StandaloneRefresh {
 public:
  StandaloneRefresh()
      : m_subscription(SubscribeAllWorldEvents(WorldSubscriberRank::kObserver,
                                               [this](const char* name) { m_heard.push_back(name); })) {}

  // The end of the user's action: true when the screen refreshed.
  bool Flush(ScreenBase& screen) {
    const std::vector<const char*> heard = std::move(m_heard);
    m_heard.clear();
    const ScreenCatalogueRow* row = FindScreenRow(screen.screenId);
    if (!row) return false;
    for (const char* kind : row->refreshOn)
      for (const char* name : heard)
        if (std::strcmp(kind, name) == 0) {
          screen.refreshFromWorld();
          return true;
        }
    return false;
  }

 private:
  std::vector<const char*> m_heard;
  WorldEventSubscription m_subscription;
};
