// A saved member read from memory: every take checks what is left, so a short or damaged
// member fails where it ends instead of reading past it. Beside it, the writing side of the
// members that are packed records and counted lists of them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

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
  // An i32 count of records, 0 to most and within what is left, then the records.
  template <class T>
  bool counted(std::vector<T>* out, int32_t most) {
    int32_t n = 0;
    if (!value(n) || n < 0 || n > most || static_cast<uint64_t>(n) * sizeof(T) > left()) return false;
    out->resize(static_cast<std::size_t>(n));
    return n == 0 || take(out->data(), out->size() * sizeof(T));
  }
};

// A packed value's bytes appended to a member being written.
template <class T>
void append_value(std::vector<uint8_t>& out, const T& v) {
  const auto* p = reinterpret_cast<const uint8_t*>(&v);
  out.insert(out.end(), p, p + sizeof v);
}
// A list of packed records after its count, written as a Count.
template <class Count, class T>
void append_counted(std::vector<uint8_t>& out, const std::vector<T>& records) {
  append_value(out, static_cast<Count>(records.size()));
  const auto* p = reinterpret_cast<const uint8_t*>(records.data());
  out.insert(out.end(), p, p + records.size() * sizeof(T));
}
