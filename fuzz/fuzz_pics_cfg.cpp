// pics.cfg from outside: every line, key and picture name is read within its bounds, and
// only pictures that are in the pictures folder are kept.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/background.h"
#include "platform/failure.h"

namespace {
// Names are compared as the tables hold them, with a backslash: the file made as /stadium/c has to
// appear as stadium\c.
bool one_of_ours(const std::string& picture) {
  return picture == "a" || picture == "_b" || picture == "stadium\\c" || picture == "old\\a";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Being static, this set-up runs once per process, and the process id in the path keeps parallel
  // fuzzers apart.
  static const std::string folder = [] {
    const std::string f = "/tmp/fuzz_pics_" + std::to_string(getpid());
    // atexit takes a plain function pointer, so the lambda can't capture f and builds the path
    // again.
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all("/tmp/fuzz_pics_" + std::to_string(getpid()), ec);
    });
    std::filesystem::create_directories(f + "/stadium");
    for (const char* name : {"/a", "/_b", "/stadium/c"}) std::ofstream(f + name) << "picture";
    setenv("KV3_PICTURES", f.c_str(), 1);
    set_message_box_sink(MessageBoxSink::log);
    return f;
  }();
  {
    // Opening truncates the previous input's file; the enclosing block closes the stream, flushing
    // the bytes before the set-up below.
    std::ofstream out(folder + "/" + PICTURES_FILE_NAME, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  setup_background_system();
  for (const BACKGROUND_SECTION& s : background_sections)
    for (const BACKGROUND_ENTRY& e : s.entries) {
      // A key of exactly BACKGROUND_NAME_SIZE characters already aborts, as does an entry with no
      // picture in either list.
      if (e.key.size() >= BACKGROUND_NAME_SIZE || (e.plain.empty() && e.braced.empty())) std::abort();
      for (const auto* list : {&e.plain, &e.braced})
        for (const std::string& p : *list)
          if (!one_of_ours(p)) std::abort();
    }
  free_background_tables();
  return 0;
}
