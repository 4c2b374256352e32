#pragma once
#include "ui/shell/basescreen.h"

// The content area a game-day screen is built for; the previous one comes back afterwards.
class ContentArea {
 public:
  ContentArea(int width, int height) : m_width(g_ContentWidth), m_height(g_ContentHeight) {
    g_ContentWidth = width;
    g_ContentHeight = height;
  }
  ~ContentArea() {
    g_ContentWidth = m_width;
    g_ContentHeight = m_height;
  }
  ContentArea(const ContentArea&) = delete;
  ContentArea& operator=(const ContentArea&) = delete;

 private:
  int m_width, m_height;
};
