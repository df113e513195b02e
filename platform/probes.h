// System probes: memory, processor speed and free disk space, in whole megabytes or as a
// speed class. A probe never fails; it has a fixed answer when the system cannot tell.
#pragma once
#include <cstdint>
#include <string>

int32_t get_total_memory_mb();
// Available physical memory plus free swap.
int32_t get_free_memory_mb();
// 0 fast, 1 medium, 2 slow.
uint8_t get_cpu_speed_class();
// Free space on the volume of the root path (null: the current folder), at most 4096;
// 150 when it cannot be determined.
int32_t get_free_disk_mb(const char* root_path);

// The pieces behind the probes, for the tests.
int64_t meminfo_kb(const std::string& meminfo, const char* field);  // -1 when absent
int32_t cpu_mhz_from_cpuinfo(const std::string& cpuinfo);           // 150 when absent
uint8_t cpu_speed_class_for_mhz(int32_t mhz);
int32_t free_disk_mb_from_bytes(uint64_t bytes);
