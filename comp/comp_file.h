// What the competitions' temp files share: the one way their names are made, and field
// reads and writes that say whether the whole field went through.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "comp/comp.h"

// "<long name>_<number>.<extension>" in out (COMP_FILE_NAME_SIZE bytes, always
// terminated). Names come from the world and from managers (a friendly tournament's), so
// every path separator, ':' and control character and a leading '.' become '_': the file
// always lies in the temporary folder itself. No record gives an empty long name.
const char* make_comp_file_name(char* out, const COMP_RECORD* record, int32_t number, const char* extension);

// n items of T, read or written as they stand; true when all of them went through.
template <class T>
bool read_fields(std::FILE* f, T* out, std::size_t n = 1) {
  return n == 0 || std::fread(out, sizeof(T), n, f) == n;
}
template <class T>
bool write_fields(std::FILE* f, const T* in, std::size_t n = 1) {
  return n == 0 || std::fwrite(in, sizeof(T), n, f) == n;
}
