// An event-list file from outside: the first 16 bytes are the reference a stored match
// holds, the rest is "computer events1.tmp". The reader either refuses, leaving the list
// as it was, or gives at most 700 events that lie inside the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "match/engine/event_list.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::string path = [] {
    fuzz_folder();
    set_message_box_sink(MessageBoxSink::log);
    return std::string(std::getenv("KV3_TEMP")) + "/" + event_list_file_name(0, 1);
  }();
  MATCH_EVENT_LIST_REF ref;
  if (size < sizeof ref) return 0;
  std::memcpy(&ref, data, sizeof ref);
  ref.human = 0;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data + sizeof ref, 1, size - sizeof ref, f);
  std::fclose(f);
  FailureLog quiet("fuzz_event_list");
  static MATCH_EVENT out[STORED_EVENTS];
  std::memset(static_cast<void*>(out), 0x5A, sizeof out);
  int16_t count = -7;
  const std::size_t file_size = size - sizeof ref;
  if (read_event_list_records(ref, out, &count)) {
    if (count < 1 || count > STORED_EVENTS) std::abort();
    if (static_cast<uint64_t>(ref.offset) + uint64_t(count) * sizeof(MATCH_EVENT) > file_size) std::abort();
    if (std::memcmp(out, data + sizeof ref + ref.offset, sizeof(MATCH_EVENT) * std::size_t(count)) != 0) std::abort();
  } else if (count != -7 || out[0].id != 0x5A5A) {
    std::abort();
  }
  return 0;
}
