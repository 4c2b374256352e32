#pragma once
#include "ui/shell/contentarea.h"

// The content area in which screens place themselves, `width` x `height` below the top bar, for
// the life of the guard; the area before comes back at its end.
class ScopedContentArea {
 public:
  ScopedContentArea(int width, int height) : m_saved{g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight} {
    Set(width, height);
  }
  ~ScopedContentArea() {
    g_ContentLeft = m_saved[0];
    g_ContentTop = m_saved[1];
    g_ContentWidth = m_saved[2];
    g_ContentHeight = m_saved[3];
  }
  ScopedContentArea(const ScopedContentArea&) = delete;
  ScopedContentArea& operator=(const ScopedContentArea&) = delete;

  void Set(int width, int height) {
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = width;
    g_ContentHeight = height;
  }

 private:
  int m_saved[4];
};
