// The commentary events file from outside: whatever the text, the reader either refuses
// it with a reason or leaves every kind with a usable variant, its keep-back within the
// queue, its chances summed, and only plain sound names.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "match/engine/event_config.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    set_message_box_sink(MessageBoxSink::log);
    return true;
  }();
  (void)quiet;
  FailureLog log("fuzz_match_events");
  std::string fatal;
  if (!parse_event_config(reinterpret_cast<const char*>(data), size, false, &fatal)) {
    if (fatal.empty()) std::abort();
    return 0;
  }
  for (const MATCH_EVENT_KIND& k : match_event_kinds) {
    if (k.keep_back < 0 || k.keep_back > MATCH_EVENT_MAX_KEEP_BACK) std::abort();
    if (k.variant_count < 1 || k.total_weight < 1) std::abort();
    if (!k.variants.empty() && static_cast<std::size_t>(k.variant_count) != k.variants.size()) std::abort();
    int64_t sum = 0;
    for (int i = 0; i < k.variant_count; ++i) {
      const MATCH_EVENT_VARIANT& v = k.variant(i);
      if (v.weight < 1) std::abort();
      sum += v.weight;
      const std::size_t n = strnlen(v.sound_file, sizeof v.sound_file);
      if (n == sizeof v.sound_file || std::strchr(v.sound_file, '/') || std::strchr(v.sound_file, '\\') ||
          std::strstr(v.sound_file, ".."))
        std::abort();
    }
    if (sum != k.total_weight) std::abort();
  }
  return 0;
}
