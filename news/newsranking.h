#pragma once
#include <array>

// The N best of a run of candidates, best first. A candidate takes a place only with a value
// strictly above that place's value, so among equals the earlier one stays ahead; the places
// start at 0, so a value of 0 or less is never placed.
template <typename T, int N>
class NewsRanking {
 public:
  void Offer(T* item, double value) {
    for (int place = 0; place < N; ++place) {
      if (!(value > m_values[place])) continue;
      for (int later = N - 1; later > place; --later) {
        m_items[later] = m_items[later - 1];
        m_values[later] = m_values[later - 1];
      }
      m_items[place] = item;
      m_values[place] = value;
      return;
    }
  }
  T* At(int place) const { return place >= 0 && place < N ? m_items[place] : nullptr; }

 private:
  std::array<T*, N> m_items{};
  std::array<double, N> m_values{};
};
