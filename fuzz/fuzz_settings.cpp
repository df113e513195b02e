// The settings file from outside: values are read within their bounds and terminated,
// and writing a key keeps the file readable.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/settings.h"

// Stores the input as the settings file in a per-process folder that KV3_PREFS names, then reads
// one key and writes another. It aborts if a value fills its buffer without a terminator, or if a
// reported write cannot be read back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    const std::string f = "/tmp/fuzz_settings_" + std::to_string(getpid());
    // atexit takes a plain function, so the lambda cannot capture the path and rebuilds it from
    // the process id.
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all("/tmp/fuzz_settings_" + std::to_string(getpid()), ec);
    });
    std::filesystem::create_directories(f);
    setenv("KV3_PREFS", f.c_str(), 1);
    return f;
  }();
  {
    // The block closes the stream, so the bytes are in the file before the first read.
    std::ofstream out(folder + "/" + SETTINGS_FILE_NAME, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  char value[16];
  if (read_setting("Location", value, sizeof value) && std::strlen(value) >= sizeof value) std::abort();
  if (write_setting("Version", "3.89")) {
    // "3.89" takes 5 bytes with its terminator, so 8 hold it. The lower-case key must find what
    // "Version" wrote.
    char version[8];
    if (!read_setting("version", version, sizeof version) || std::strcmp(version, "3.89") != 0) std::abort();
  }
  return 0;
}
