#pragma once
// Asks for the memory of the given fields ahead of their reads, so that the waits of a walk over
// records that lie far apart overlap. Forced inline, as is every function that only calls it: the
// compiler takes a call of a function that only fetches for one without effect and drops it.
template <class... Fields>
[[gnu::always_inline]] inline void FetchFields(const Fields*... fields) {
  (__builtin_prefetch(fields), ...);
}
