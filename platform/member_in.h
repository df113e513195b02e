// A saved member read from memory: every take checks what is left, so a short or damaged
// member fails where it ends instead of reading past it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

struct MEMBER_IN {
  const uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool take(void* out, std::size_t n) {
    if (n > size - at) return false;
    if (n) std::memcpy(out, data + at, n);
    at += n;
    return true;
  }
  template <class T>
  bool value(T& v) { return take(&v, sizeof v); }
  std::size_t left() const { return size - at; }
};
