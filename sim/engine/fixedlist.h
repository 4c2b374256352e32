#pragma once
#include <algorithm>

// A list with its room inside: the engine's per-step lists never allocate. Appends beyond the
// capacity are dropped (the callers size the room for the most a step can need).
template <typename T, int N>
class FixedList {
 public:
  static constexpr int kCapacity = N;

  // A short list's room starts zeroed; a long one's (a ticket list, built anew each draw) is
  // left as it is: only the items appended are ever read.
  FixedList() {
    if constexpr (N <= kZeroedRoom) std::fill_n(m_items, N, T());
  }

  void clear() { m_count = 0; }
  bool append(const T& value) {
    if (m_count >= N) return false;
    m_items[m_count++] = value;
    return true;
  }
  // `count` appends of `value` at once; false when the room ran out first.
  bool append(const T& value, int count) {
    const int fit = std::min(count, N - m_count);
    if (fit > 0) m_count = static_cast<int>(std::fill_n(m_items + m_count, fit, value) - m_items);
    return fit == count;
  }
  int size() const { return m_count; }
  bool isEmpty() const { return m_count == 0; }
  bool isFull() const { return m_count == N; }
  bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }
  T& operator[](int i) { return m_items[i]; }
  const T& operator[](int i) const { return m_items[i]; }
  const T& at(int i) const { return m_items[i]; }
  T first() const { return m_count ? m_items[0] : T(); }
  T* begin() { return m_items; }
  T* end() { return m_items + m_count; }
  const T* begin() const { return m_items; }
  const T* end() const { return m_items + m_count; }

 private:
  static constexpr int kZeroedRoom = 64;
  T m_items[N];
  int m_count = 0;
};

// Sorts a short list by `less` as the library's sort does lists of at most sixteen: by insertion,
// equal elements keeping their order, with each comparison inlined.
template <typename T, int N, typename Less>
void SortShortList(FixedList<T, N>& list, Less less) {
  static_assert(N <= 16, "the library's sort inserts only in lists this short");
  for (int i = 1; i < list.size(); ++i) {
    T value = list[i];
    int j = i;
    for (; j > 0 && less(value, list[j - 1]); --j) list[j] = list[j - 1];
    list[j] = value;
  }
}
