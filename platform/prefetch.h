// A hint that a record will be read soon: every cache line it spans is asked for. Inlined
// always: a call of a function that only prefetches is dropped as one without effects.
#pragma once
#include <cstddef>
#include <cstdint>

[[gnu::always_inline]] inline void prefetch_range(const void* start, std::size_t bytes) {
  if (!start || bytes == 0) return;
  constexpr std::uintptr_t kLine = 64;
  const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(kLine - 1);
  const auto last = reinterpret_cast<std::uintptr_t>(start) + bytes - 1;
  for (std::uintptr_t at = first; at <= last; at += kLine) __builtin_prefetch(reinterpret_cast<const void*>(at));
}

template <typename T>
[[gnu::always_inline]] inline void prefetch_record(const T* record) {
  prefetch_range(record, sizeof(T));
}
