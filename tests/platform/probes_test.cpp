/*
 * Tests the parsing and the thresholds with fixed numbers and texts, so those results do not
 * depend on the machine. The functions that ask the real machine are held to plain bounds instead.
 */
#include <gtest/gtest.h>

#include "platform/probes.h"

// A faster processor has a lower class. Both limits belong to the slower side: 200 is still 2 and
// 300 is still 1.
TEST(Probes, SpeedClassThresholds) {
  struct {
    int32_t mhz;
    uint8_t cls;
  } cases[] = {{150, 2}, {200, 2}, {201, 1}, {266, 1}, {300, 1}, {301, 0}, {3400, 0}, {100000, 0}};
  for (const auto& c : cases) EXPECT_EQ(cpu_speed_class_for_mhz(c.mhz), c.cls) << c.mhz;
}

TEST(Probes, CpuinfoClockParsing) {
  // With two clocks listed the answer is 3100, and the fraction is dropped.
  EXPECT_EQ(cpu_mhz_from_cpuinfo("processor\t: 0\ncpu MHz\t\t: 2400.000\nprocessor\t: 1\ncpu MHz\t\t: 3100.5\n"),
            3100);
  // Without a clock line the answer is 150, which the thresholds above put in the slowest class.
  EXPECT_EQ(cpu_mhz_from_cpuinfo("processor\t: 0\nBogoMIPS\t: 50.00\n"), 150);
  EXPECT_EQ(cpu_mhz_from_cpuinfo(""), 150);
}

TEST(Probes, MeminfoFields) {
  const std::string info = "MemTotal:       16318440 kB\nMemFree:  100 kB\nMemAvailable:   8000000 kB\n";
  EXPECT_EQ(meminfo_kb(info, "MemTotal"), 16318440);
  EXPECT_EQ(meminfo_kb(info, "MemAvailable"), 8000000);
  // A missing field gives -1, which cannot be mistaken for a real amount of 0.
  EXPECT_EQ(meminfo_kb(info, "SwapFree"), -1);
}

TEST(Probes, DiskSpaceIsCappedAndFallsBack) {
  // 5120 MB is held to 4096. The ull suffix matters, as the product does not fit in 32 bits.
  EXPECT_EQ(free_disk_mb_from_bytes(5ull * 1024 * 1024 * 1024), 4096);
  EXPECT_EQ(free_disk_mb_from_bytes(100ull * 1048576), 100);
  EXPECT_EQ(get_free_disk_mb("/no/such/volume/anywhere"), 150);
  const int32_t here = get_free_disk_mb(nullptr);
  EXPECT_GE(here, 0);
  EXPECT_LE(here, 4096);
}

TEST(Probes, MachineAnswersAreSane) {
  EXPECT_GT(get_total_memory_mb(), 0);
  EXPECT_GE(get_free_memory_mb(), 0);
  EXPECT_LE(get_cpu_speed_class(), 2);
}
