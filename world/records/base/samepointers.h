#pragma once
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Whether two runs of `n` pointers hold the same pointers slot by slot, as memcmp(...) == 0
// gives it for them, without the call: the runs compared (the players on the ice at each step, a
// stretch of a list being saved) are a few pointers long. With SSE2 two pointers are compared to
// a register and the differences gathered for one test.
template <int n, typename T, typename U>
inline bool SamePointers(T* const* a, U* const* b) {
  static_assert(sizeof(T*) == sizeof(std::uintptr_t) && sizeof(U*) == sizeof(std::uintptr_t), "plain pointers");
  int i = 0;
#if defined(__SSE2__)
  constexpr int kPerRegister = static_cast<int>(sizeof(__m128i) / sizeof(std::uintptr_t));
  if constexpr (n >= kPerRegister) {
    __m128i differ = _mm_setzero_si128();
#pragma GCC unroll 8
    for (; i + kPerRegister <= n; i += kPerRegister)
      differ = _mm_or_si128(differ, _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)),
                                                  _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i))));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(differ, _mm_setzero_si128())) != 0xFFFF) return false;
  }
#endif
  std::uintptr_t differ = 0;
  for (; i < n; ++i) differ |= reinterpret_cast<std::uintptr_t>(a[i]) ^ reinterpret_cast<std::uintptr_t>(b[i]);
  return differ == 0;
}
