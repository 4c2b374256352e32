#pragma once
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"

// Sets the screen-area globals (the content area, the main window's width and the top bar's
// height) for one test and restores them afterwards.
class ScopedScreenArea {
 public:
  ScopedScreenArea(int left, int top, int width, int height, int screenWidth, int barHeight)
      : m_left(g_ContentLeft),
        m_top(g_ContentTop),
        m_width(g_ContentWidth),
        m_height(g_ContentHeight),
        m_screenWidth(g_ScreenWidth),
        m_bar(g_UpperAreaHeight) {
    g_ContentLeft = left;
    g_ContentTop = top;
    g_ContentWidth = width;
    g_ContentHeight = height;
    g_ScreenWidth = quint16(screenWidth);
    g_UpperAreaHeight = quint16(barHeight);
  }
  ~ScopedScreenArea() {
    g_ContentLeft = m_left;
    g_ContentTop = m_top;
    g_ContentWidth = m_width;
    g_ContentHeight = m_height;
    g_ScreenWidth = m_screenWidth;
    g_UpperAreaHeight = m_bar;
  }
  ScopedScreenArea(const ScopedScreenArea&) = delete;
  ScopedScreenArea& operator=(const ScopedScreenArea&) = delete;

 private:
  int m_left, m_top, m_width, m_height;
  quint16 m_screenWidth, m_bar;
};
