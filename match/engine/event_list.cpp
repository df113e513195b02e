// The event-list files of stored matches and the handler's store and read of its list.
// Built with the match statistics store, which stores a match's list with its record.
#include "match/engine/event_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "match/match_record.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace {

// Keeps the event lists of stored matches in four temporary files, two for each pair. An append
// goes to the first file of the pair with room. When neither has room it starts one of them again
// under a fresh sequence number from the caller's counter. The reference handed back carries
// offset, count, sequence number and pair. Readers find the file by comparing sequence numbers,
// not by file number, so a reference into a restarted file finds nothing instead of another
// match's events.
constexpr const char* kListSource = "match_events";
constexpr long kEventSize = static_cast<long>(sizeof(MATCH_EVENT));

enum class ListFile { missing, damaged, usable };

bool list_fail(int line, FailureKind kind = FailureKind::plain) {
  report_failure(kListSource, line, nullptr, kind);
  return false;
}

std::string list_path(int human, int file) { return make_path("KV3_TEMP", event_list_file_name(human, file)); }

// Opens the file and reads its header; a short header or a format other than 1 is damage.
ListFile open_list_file(const std::string& path, const char* mode, FILE** f, EVENT_LIST_HEADER* header) {
  *f = path.empty() ? nullptr : tracked_fopen(path.c_str(), mode);
  // A missing file is no failure: the append creates it and the readers pass over it. Only a
  // usable result leaves *f open for the caller to close.
  if (!*f) return ListFile::missing;
  if (std::fread(header, sizeof *header, 1, *f) != 1 || header->format != EVENT_LIST_FORMAT || header->lists < 0) {
    tracked_fclose(*f);
    *f = nullptr;
    return ListFile::damaged;
  }
  return ListFile::usable;
}

}  // namespace

const char* event_list_file_name(int human, int file) {
  if (human) return file == 2 ? "human events2.tmp" : "human events1.tmp";
  return file == 2 ? "computer events2.tmp" : "computer events1.tmp";
}

bool append_event_list(const MATCH_EVENT* records, int count, int human, int32_t* sequence_counter,
                       MATCH_EVENT_LIST_REF* ref) {
  if (!ref || !sequence_counter || count < 0 || count > STORED_EVENTS || (count > 0 && !records))
    return list_fail(__LINE__);
  // Any nonzero flag becomes 1, so the reference stores exactly 0 or 1.
  human = human ? 1 : 0;
  FILE* f = nullptr;
  EVENT_LIST_HEADER header{};
  // The first file of the pair with room takes the list.
  ListFile state[3] = {ListFile::missing, ListFile::missing, ListFile::missing};
  int32_t sequence[3] = {0, 0, 0};
  for (int file = 1; file <= 2 && !f; ++file) {
    state[file] = open_list_file(list_path(human, file), "r+b", &f, &header);
    if (state[file] == ListFile::damaged) return list_fail(__LINE__, FailureKind::disk_io);
    if (state[file] != ListFile::usable) continue;
    // The number is kept for a full file too, as the choice of which file to restart compares
    // both.
    sequence[file] = header.sequence;
    if (header.lists >= EVENT_LIST_FILE_LISTS) {
      tracked_fclose(f);
      f = nullptr;
    }
  }
  if (!f) {
    // Both full (or missing): start again the one with the older lists.
    const bool second = state[1] == ListFile::usable && (state[2] != ListFile::usable || sequence[2] < sequence[1]);
    const std::string path = list_path(human, second ? 2 : 1);
    // Mode "w+b" empties an existing file, so every reference with its old sequence number stops
    // matching from here on.
    f = path.empty() ? nullptr : tracked_fopen(path.c_str(), "w+b");
    if (!f) return list_fail(__LINE__, FailureKind::disk_io);
    // The counter moves before the header is written, so a failed write uses up its number and no
    // later file gets the same one.
    header = {EVENT_LIST_FORMAT, ++*sequence_counter, 0};
    if (std::fwrite(&header, sizeof header, 1, f) != 1) {
      tracked_fclose(f);
      return list_fail(__LINE__, FailureKind::disk_io);
    }
  }
  // New lists go after whatever the file holds, even bytes left by an append that failed halfway.
  // The seek is also what C requires between reading and writing one stream.
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  const long end = ok ? std::ftell(f) : -1;
  // Offsets are stored in 32 bits, so the end must leave room for a full list of STORED_EVENTS
  // below INT32_MAX.
  ok = ok && end >= EVENT_LIST_HEADER_SIZE && end <= INT32_MAX - static_cast<long>(STORED_EVENTS) * kEventSize;
  if (ok) {
    *ref = {static_cast<int32_t>(end), count, header.sequence, human};
    ok = count == 0 || std::fwrite(records, sizeof *records, static_cast<std::size_t>(count), f) ==
                           static_cast<std::size_t>(count);
  }
  // The list counts only once all of it is on disk.
  ok = ok && std::fflush(f) == 0;
  if (ok) {
    // An empty list writes no events but still takes one of the file's places.
    ++header.lists;
    // Byte 8 is the third header field, after the 4-byte format and sequence.
    ok = std::fseek(f, 8, SEEK_SET) == 0 && std::fwrite(&header.lists, sizeof header.lists, 1, f) == 1;
  }
  // Closing can bring out a write error that buffering had hidden, so its result counts too.
  const bool closed = tracked_fclose(f) == 0;
  if (!ok || !closed) return list_fail(__LINE__, FailureKind::disk_io);
  return count > 0;
}

bool event_lists_hold(const std::vector<MATCH_EVENT_LIST_REF>& refs, int32_t sequence_counter) {
  struct Held {
    bool there = false;
    int32_t sequence = 0;
    long size = 0;
  };
  // Indexed by pair, then by file number 1 or 2; element 0 of each row stays unused.
  Held held[2][3];
  for (int human = 0; human <= 1; ++human)
    for (int file = 1; file <= 2; ++file) {
      FILE* f = nullptr;
      EVENT_LIST_HEADER header{};
      const ListFile state = open_list_file(list_path(human, file), "rb", &f, &header);
      if (state == ListFile::damaged) return false;
      if (state == ListFile::missing) continue;
      const long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
      tracked_fclose(f);
      if (size < EVENT_LIST_HEADER_SIZE || header.sequence <= 0 || header.sequence > sequence_counter) return false;
      held[human][file] = {true, header.sequence, size};
    }
  for (const MATCH_EVENT_LIST_REF& ref : refs) {
    if (ref.count == 0) continue;
    const Held* pair = held[ref.human ? 1 : 0];
    if (ref.count < 0 || ref.count > STORED_EVENTS || ref.sequence <= 0 || ref.sequence > sequence_counter) return false;
    const Held* in = pair[1].there && pair[1].sequence == ref.sequence   ? &pair[1]
                     : pair[2].there && pair[2].sequence == ref.sequence ? &pair[2]
                                                                         : nullptr;
    // With files at 7 and 9, a reference to 5 is accepted as overwritten, while one to 8 fails:
    // the older file is the one restarted, so this pair never dropped 8 while keeping 7.
    if (!in) {
      // Gone only where both files were started again after it.
      if (!pair[1].there || !pair[2].there || ref.sequence >= std::min(pair[1].sequence, pair[2].sequence))
        return false;
      continue;
    }
    if (ref.offset < EVENT_LIST_HEADER_SIZE ||
        static_cast<int64_t>(ref.offset) + static_cast<int64_t>(ref.count) * kEventSize > in->size)
      return false;
  }
  return true;
}

bool read_event_list_records(const MATCH_EVENT_LIST_REF& ref, MATCH_EVENT* out, int16_t* count) {
  if (!out || !count) return list_fail(__LINE__);
  for (int file = 1; file <= 2; ++file) {
    FILE* f = nullptr;
    EVENT_LIST_HEADER header{};
    const ListFile state = open_list_file(list_path(ref.human ? 1 : 0, file), "rb", &f, &header);
    if (state == ListFile::damaged) return list_fail(__LINE__, FailureKind::disk_io);
    if (state == ListFile::missing) continue;
    if (header.sequence != ref.sequence) {
      tracked_fclose(f);
      continue;
    }
    // The reference must lie inside the file: a damaged one reads nothing.
    const int n = ref.count < STORED_EVENTS ? ref.count : STORED_EVENTS;
    bool ok = n > 0 && ref.offset >= EVENT_LIST_HEADER_SIZE && std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    ok = ok && static_cast<int64_t>(ref.offset) + static_cast<int64_t>(n) * kEventSize <= size;
    // Read into a local list first, so a short read leaves the caller's events as they were.
    MATCH_EVENT list[STORED_EVENTS];
    ok = ok && std::fseek(f, ref.offset, SEEK_SET) == 0 &&
         std::fread(list, sizeof *list, static_cast<std::size_t>(n), f) == static_cast<std::size_t>(n);
    tracked_fclose(f);
    // A reference to no events gives false without a failure report.
    if (!ok) return ref.count > 0 ? list_fail(__LINE__, FailureKind::disk_io) : false;
    std::memcpy(static_cast<void*>(out), list, sizeof *list * static_cast<std::size_t>(n));
    *count = static_cast<int16_t>(n);
    return true;
  }
  return false;
}

bool MATCH_EVENT_HANDLER::store_event_list(MATCH_EVENT_LIST_REF* ref, int human, int32_t* sequence_counter) {
  // Without a counter from the caller the statistics store's own is used, so all its lists share
  // one run of numbers.
  if (!sequence_counter && match_stats_store) sequence_counter = &match_stats_store->event_sequence;
  if (!sequence_counter) return list_fail(__LINE__);
  const int count = stored_count < 0 ? 0 : stored_count > STORED_EVENTS ? STORED_EVENTS : stored_count;
  return append_event_list(stored, count, human, sequence_counter, ref);
}

// On false the handler keeps the list and count it had before.
bool MATCH_EVENT_HANDLER::read_event_list(const MATCH_EVENT_LIST_REF& ref) {
  return read_event_list_records(ref, stored, &stored_count);
}
