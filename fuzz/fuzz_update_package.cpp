// Update packages from outside: the header check refuses every package whose sizes do
// not fit it, and a package it takes unpacks each body whole, to the size its slot says.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.h"
#include "updater/package.h"

namespace {

// The package is read from the current folder: the target's own folder while one input
// runs, and the fuzzer's again afterwards, since it writes its corpus by relative paths.
class InFuzzFolder {
 public:
  InFuzzFolder() : back_(std::filesystem::current_path()) { std::filesystem::current_path(fuzz_folder()); }
  ~InFuzzFolder() { std::filesystem::current_path(back_); }

 private:
  std::filesystem::path back_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InFuzzFolder here;
  UPDATE_HEADER header;
  const bool decoded = decode_update_header(data, size, static_cast<long long>(size), &header);
  std::FILE* f = std::fopen(UPDATE_PACKAGE_NAME, "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  const PackageState state = check_update_package(UPDATE_PACKAGE_NAME);
  if ((state == PackageState::ok) != decoded) std::abort();
  for (int n = 0; decoded && n < UPDATE_FILE_COUNT; ++n) {
    if (is_readme_entry(n)) continue;
    bool package_error = false;
    if (!unpack_update_step(n, "body.out", &package_error)) std::abort();
    std::error_code ec;
    if (std::filesystem::file_size("body.out", ec) != static_cast<std::uintmax_t>(header.slots[n])) std::abort();
  }
  std::remove("body.out");
  std::remove(UPDATE_PACKAGE_NAME);
  return 0;
}
