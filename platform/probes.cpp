/*
 * Answers questions about the machine from the text of /proc and from statvfs. The get_ functions
 * fetch the raw data and pass it to helpers that parse or convert it without touching the system.
 * A missing file reads as empty text, which the helpers treat like an absent field, so the
 * fallback values cover both cases.
 */
#include "platform/probes.h"

#include <sys/statvfs.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/files.h"

namespace {

constexpr int32_t kUnknownMhz = 150;
constexpr int32_t kUnknownDiskMb = 150;
constexpr int32_t kDiskCapMb = 4096;

std::string read_proc(const char* path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int64_t meminfo_kb(const std::string& meminfo, const char* field) {
  const std::string key = std::string(field) + ":";
  std::istringstream in(meminfo);
  std::string line;
  while (std::getline(in, line)) {
    // The key ends in its colon and must start the line, so a longer field name with the same
    // beginning does not match. strtoll then skips the padding and stops at the unit.
    if (line.compare(0, key.size(), key) != 0) continue;
    return std::strtoll(line.c_str() + key.size(), nullptr, 10);
  }
  return -1;
}

int32_t cpu_mhz_from_cpuinfo(const std::string& cpuinfo) {
  // The fastest core counts; machines without a clock line report as the old default.
  std::istringstream in(cpuinfo);
  std::string line;
  double best = 0;
  while (std::getline(in, line)) {
    if (line.compare(0, 7, "cpu MHz") != 0) continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const double mhz = std::strtod(line.c_str() + colon + 1, nullptr);
    if (mhz > best) best = mhz;
  }
  if (best <= 0) return kUnknownMhz;
  return best > 1e9 ? INT32_MAX : static_cast<int32_t>(best);
}

uint8_t cpu_speed_class_for_mhz(int32_t mhz) {
  // The speed is compared as a signed 16-bit number, as the configuration defaults expect.
  const auto speed = static_cast<int16_t>(mhz > INT16_MAX ? INT16_MAX : mhz);
  if (speed > 300) return 0;
  if (speed > 200) return 1;
  return 2;
}

int32_t free_disk_mb_from_bytes(uint64_t bytes) {
  const uint64_t mb = bytes / 1048576u;
  // Compared in 64 bits before narrowing, so a huge volume yields 4096 and cannot overflow.
  return mb >= static_cast<uint64_t>(kDiskCapMb) ? kDiskCapMb : static_cast<int32_t>(mb);
}

int32_t get_total_memory_mb() {
  const int64_t kb = meminfo_kb(read_proc("/proc/meminfo"), "MemTotal");
  return kb < 0 ? 0 : static_cast<int32_t>(kb / 1024);
}

int32_t get_free_memory_mb() {
  const std::string info = read_proc("/proc/meminfo");
  int64_t avail = meminfo_kb(info, "MemAvailable");
  // Kernels without a MemAvailable line give -1 here, and plain free memory stands in.
  if (avail < 0) avail = meminfo_kb(info, "MemFree");
  const int64_t swap = meminfo_kb(info, "SwapFree");
  const int64_t kb = (avail > 0 ? avail : 0) + (swap > 0 ? swap : 0);
  return static_cast<int32_t>(kb / 1024);
}

uint8_t get_cpu_speed_class() {
  // Every processor this builds for is of the modern class; only the clock decides.
  return cpu_speed_class_for_mhz(cpu_mhz_from_cpuinfo(read_proc("/proc/cpuinfo")));
}

int32_t get_free_disk_mb(const char* root_path) {
  const std::string path = (root_path && *root_path) ? os_path(root_path) : ".";
  struct statvfs st;
  if (::statvfs(path.c_str(), &st) != 0) return kUnknownDiskMb;
  // f_bavail counts blocks of f_frsize bytes that unprivileged users may still fill.
  return free_disk_mb_from_bytes(static_cast<uint64_t>(st.f_bavail) * st.f_frsize);
}
