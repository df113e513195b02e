// The archive reader against arbitrary files.
//
// Input byte 0 picks the form: even, the rest is the archive file as it stands; odd, the
// rest is a header prefix (its length in bytes 1-2) padded with zeros to the full header
// size of its type, then the member data, so that small inputs reach the members.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/archive.h"
#include "platform/failure.h"

namespace {

// The archive and what is extracted from it, in a folder of the target's own.
const std::string& work_folder() {
  static const std::string folder = [] {
    const std::string f = fuzz_folder() + "/archive";
    std::filesystem::create_directory(f);
    set_message_box_sink(MessageBoxSink::record);
    return f;
  }();
  return folder;
}

int32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
  if (at + 4 > b.size()) return 0;
  return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
                 uint32_t(b[at + 3]) << 24);
}

std::vector<unsigned char> archive_bytes(const uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  if ((data[0] & 1) == 0) return std::vector<unsigned char>(data + 1, data + size);
  if (size < 3) return {};
  std::size_t prefix = std::size_t(data[1]) | std::size_t(data[2]) << 8;
  const uint8_t* rest = data + 3;
  std::size_t left = size - 3;
  if (prefix > left) prefix = left;
  std::vector<unsigned char> b(rest, rest + prefix);
  const int32_t type = le32(b, 0);
  const std::size_t header = type == 1 || type == 2 ? ZIP_OLD_HEADER_SIZE : ZIP_HEADER_SIZE;
  if (b.size() < header) b.resize(header, 0);
  b.insert(b.end(), rest + prefix, rest + left);
  return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string folder = work_folder();
  const std::string archive = folder + "/input.sav";
  const std::string out = folder + "/out";
  std::filesystem::create_directory(out);

  const std::vector<unsigned char> bytes = archive_bytes(data, size);
  if (FILE* f = std::fopen(archive.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

  zarchive_tag(archive.c_str());
  zmembers_size(archive.c_str(), "*");
  zmembers_size(archive.c_str(), "*.tmp");

  // Members by the names the directory holds (bounded here: the reader must cope anyway).
  const int32_t count = le32(bytes, 8);
  const int type = le32(bytes, 0);
  const int entries = type == 1 || type == 2 ? ZIP_OLD_ENTRIES : ZIP_ENTRIES;
  const int tries = count < 0 ? 0 : count > 8 ? 8 : count;
  for (int i = 0; i < tries && i < entries; ++i) {
    const std::size_t at = 12 + std::size_t(i) * sizeof(ZIP_ENTRY) + 8;
    if (at + ZIP_NAME_SIZE > bytes.size()) break;
    char name[ZIP_NAME_SIZE + 1] = {};
    std::memcpy(name, &bytes[at], ZIP_NAME_SIZE);
    ZFILE* z = zopen(archive.c_str(), name, ZIP_READ, 22, 0);
    if (!z) continue;
    unsigned char buffer[4096];
    std::size_t total = 0, got;
    while (total < (1u << 20) && (got = zread(buffer, 3, sizeof buffer / 3, z)) > 0) total += got * 3;
    zseek(z, 0, SEEK_SET);
    zseek(z, -1, SEEK_END);
    zread(buffer, 1, sizeof buffer, z);
    zseek(z, long(total / 2), SEEK_SET);
    zread(buffer, 7, 10, z);
    ztell(z);
    zclose(z);
  }

  // Extraction writes what the members decode to; keep that bounded per input.
  if (count >= 0 && count <= 16) {
    zextract(archive.c_str(), out.c_str(), "*");
    zextract(archive.c_str(), out.c_str(), "*.dat");
  }
  // Everything written must be inside the output folder; anything else is a failure.
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name != "input.sav" && name != "out") std::abort();
  }
  std::filesystem::remove_all(out);
  std::filesystem::remove(archive);
  recorded_message_boxes().clear();
  return 0;
}
