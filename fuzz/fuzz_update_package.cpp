// Update packages from outside, each given its check first (a package without it is
// refused whatever it holds): the header check refuses every package whose sizes do not
// fit it, and a package it takes unpacks each body whole, to the size its slot says.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/le_bytes.h"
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  InFuzzFolder here;
  std::vector<uint8_t> sealed(input, input + size);
  if (size >= static_cast<std::size_t>(UPDATE_HEADER_SIZE)) {
    write_le32(sealed.data() + 4 * UPDATE_README_ENTRY, UPDATE_CHECK_MARK);
    write_le32(sealed.data() + 4 * UPDATE_CHECK_SLOT, static_cast<int32_t>(update_package_check(sealed.data(), size)));
  }
  const uint8_t* data = sealed.data();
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
