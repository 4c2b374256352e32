#pragma once

// Whether the tests run under AddressSanitizer, which slows every memory access several times over.
// Timing bounds of responsiveness checks widen by kInstrumentedSlowdown there; the measured figure is
// for the ordinary build.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kInstrumented = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kInstrumented = true;
#else
inline constexpr bool kInstrumented = false;
#endif
#else
inline constexpr bool kInstrumented = false;
#endif

inline constexpr int kInstrumentedSlowdown = kInstrumented ? 4 : 1;
