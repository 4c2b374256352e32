#pragma once
#include <algorithm>

// A list with its room inside: the engine's per-step lists never allocate. Appends beyond the
// capacity are dropped (the callers size the room for the most a step can need).
template <typename T, int N>
class FixedList {
 public:
  static constexpr int kCapacity = N;

  FixedList() { std::fill_n(m_items, N, T()); }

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
  // The list becomes the items of `values` (at most N of them) that are not T(), in order.
  template <int M>
  void assignSet(const T (&values)[M]) {
    static_assert(M <= N, "every item has room");
    m_count = 0;
    for (const T& value : values) {
      m_items[m_count] = value;
      m_count += value != T() ? 1 : 0;
    }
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

// A ticket list kept as its items and their weights: item i holds `weight` tickets after those
// of the items before it, in the order appended, and the tickets in all have room for `Room`.
// Ticket t names the same item as the t-th entry of a list with each item written out `weight`
// times, and the tickets that did not fit are dropped as such a list drops them.
template <typename T, int Items, int Room>
class TicketList {
 public:
  void clear() {
    m_items = 0;
    m_tickets = 0;
  }
  // `count` tickets of `value`; false when the room ran out first (the tickets that fit are kept)
  // or every item place is taken.
  bool append(const T& value, int count) {
    const int fit = std::min(count, Room - m_tickets);
    if (fit > 0) {
      if (m_items == Items) return false;
      m_tickets += fit;
      m_values[m_items] = value;
      m_ends[m_items++] = m_tickets;
    }
    return fit == count;
  }
  int size() const { return m_tickets; }  // tickets
  bool isEmpty() const { return m_tickets == 0; }
  // The item that holds ticket `ticket` (0 <= ticket < size()).
  const T& operator[](int ticket) const {
    int i = 0;
    while (i + 1 < m_items && m_ends[i] <= ticket) ++i;
    return m_values[i];
  }
  int items() const { return m_items; }
  const T& item(int i) const { return m_values[i]; }
  int weight(int i) const { return m_ends[i] - (i > 0 ? m_ends[i - 1] : 0); }

 private:
  T m_values[Items];
  int m_ends[Items];  // the tickets up to and including each item's
  int m_items = 0;
  int m_tickets = 0;
};
