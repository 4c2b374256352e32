#pragma once
#include <cstdint>

// Whether two runs of `n` pointers hold the same pointers slot by slot, as memcmp(...) == 0
// gives it for them, without the call: the runs compared (the players on the ice at each step, a
// stretch of a list being saved) are a few pointers long.
template <int n, typename T, typename U>
inline bool SamePointers(T* const* a, U* const* b) {
  std::uintptr_t differ = 0;
  for (int i = 0; i < n; ++i) differ |= reinterpret_cast<std::uintptr_t>(a[i]) ^ reinterpret_cast<std::uintptr_t>(b[i]);
  return differ == 0;
}
