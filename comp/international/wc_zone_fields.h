// Range-checked readers of the international competitions' own saved fields. Each reads
// one field, checks it and fails the load with the framework's load-game error, leaving
// the output as it was; the competition then refuses the whole file.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include "comp/comp_file.h"
#include "platform/failure.h"

class LEAGUE;
struct CLUB;

// A value of type T within lo..hi.
template <class T>
bool wc_read_bounded(std::FILE* f, T& out, T lo, T hi, const char* source, const char* what) {
  T value{};
  if (!f || !read_fields(f, &value)) {
    report_failure(source, __LINE__, what, FailureKind::load_game);
    return false;
  }
  if (value < lo || value > hi) {
    report_failure(source, __LINE__, what, FailureKind::load_game);
    return false;
  }
  out = value;
  return true;
}

// A count of at most `most`.
template <class T>
bool wc_read_count(std::FILE* f, T& out, T most, const char* source) {
  return wc_read_bounded<T>(f, out, T{0}, most, source, "an own count out of range");
}

// A day of the year, 0..365.
bool wc_read_day(std::FILE* f, int16_t& out, const char* source);
// A club index: -1 (none) or a club of the world (national teams included).
bool wc_read_club_index(std::FILE* f, int32_t& out, const char* source);
// `count` club indexes as above; with `national_only` each a national team or -1. The
// list is taken only when every entry is sound.
bool wc_read_club_indexes(std::FILE* f, int32_t* out, int count, bool national_only, const char* source);

// A zone's entrant list: an int32 count within least..most, then as many club indexes,
// each a national team or -1 (an empty entry, null in the list). The list is replaced
// only when all of it is sound.
bool wc_read_entrants(std::FILE* f, std::vector<CLUB*>& out, int32_t least, int32_t most, const char* source);

template <class T>
void wc_write(std::FILE* f, const T& value) {
  if (f) write_fields(f, &value);
}
template <class T>
void wc_write_array(std::FILE* f, const T* values, int count) {
  if (f && count > 0) write_fields(f, values, static_cast<std::size_t>(count));
}

// The same list written: its count, then each entry's club index (-1 empty).
void wc_write_entrants(std::FILE* f, const std::vector<CLUB*>& list);

// The league's file read by the framework, refused (0) when its own-field reader set
// `own_fields_bad`: the framework only notices a short read of them.
int wc_load_league(LEAGUE& league, int flag, bool& own_fields_bad);
