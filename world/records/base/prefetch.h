#pragma once
#include <cstring>

// Asks for the memory of the given fields ahead of their reads, so that the waits of a walk over
// records that lie far apart overlap. Forced inline, as is every function that only calls it: the
// compiler takes a call of a function that only fetches for one without effect and drops it.
template <class... Fields>
[[gnu::always_inline]] inline void FetchFields(const Fields*... fields) {
  (__builtin_prefetch(fields), ...);
}

// Asks for the block of a Qt container (QList, QVector) once the container itself is at hand: its
// one word is the block's address. A hint only: nothing is read through it.
template <class Container>
[[gnu::always_inline]] inline void FetchBlockOf(const Container& container) {
  static_assert(sizeof(Container) == sizeof(const void*), "a Qt container is its block's address");
  const char* block = nullptr;
  std::memcpy(&block, &container, sizeof block);
  __builtin_prefetch(block);
}
