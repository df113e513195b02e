// A folder of the benchmark's own under the system's temporary folder, made at the first
// call and removed with all it holds when the process ends.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

inline const std::string& bench_folder_of_process() {
  // Never destroyed: the removal at exit still reads it.
  static const std::string* const folder = [] {
    auto* path = new std::string(
        (std::filesystem::temp_directory_path() / ("kv_bench_" + std::to_string(::getpid()))).string());
    std::filesystem::create_directories(*path);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(bench_folder_of_process(), ec);
    });
    return path;
  }();
  return *folder;
}
