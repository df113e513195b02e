// The event lists of stored matches: four files in the temporary folder, a pair for the
// matches of human managers' clubs and a pair for the others. Each file is a 12-byte
// header {format 1, sequence number, lists in it} and then the lists back to back, each
// list its 14-byte events with no header of its own.
#pragma once
#include <cstdint>
#include <vector>

#include "match/engine/match_events.h"

constexpr int32_t EVENT_LIST_FORMAT = 1;
constexpr int32_t EVENT_LIST_FILE_LISTS = 2500;  // a file takes this many lists
constexpr long EVENT_LIST_HEADER_SIZE = 12;

// Where a stored match's list is: its first record's offset, its events, the sequence
// number of the file that holds it and the pair (1 human, 0 computer). The stored match
// record keeps it in 13 bytes (the flag as one byte).
struct MATCH_EVENT_LIST_REF {
  int32_t offset = 0;
  int32_t count = 0;
  int32_t sequence = 0;
  int32_t human = 0;
};
static_assert(sizeof(MATCH_EVENT_LIST_REF) == 16);

struct EVENT_LIST_HEADER {
  int32_t format;
  int32_t sequence;
  int32_t lists;
};
static_assert(sizeof(EVENT_LIST_HEADER) == EVENT_LIST_HEADER_SIZE);

// The file name of file 1 or 2 of a pair.
const char* event_list_file_name(int human, int file);

// Appends count records to the pair's file with room, or recreates the pair's file with
// the smaller sequence number (taking *sequence_counter + 1) when both are full. The
// reference is filled before the records go out; the file's list count is rewritten only
// once every record is written. True when records were written.
bool append_event_list(const MATCH_EVENT* records, int count, int human, int32_t* sequence_counter,
                       MATCH_EVENT_LIST_REF* ref);

// Whether the event-list files hold every referenced list as a save left them: each file
// there has a sound header of a sequence number the counter has given, and each list is
// whole in the file of its sequence number, or in none when both files of its pair have
// been started again since (its matches then show no events). A restored game checks the
// lists of its stored matches with it.
bool event_lists_hold(const std::vector<MATCH_EVENT_LIST_REF>& refs, int32_t sequence_counter);

// Reads the referenced list into out (room for STORED_EVENTS) and sets *count; false,
// with out and *count untouched, when the file holding it is gone, damaged or too short.
bool read_event_list_records(const MATCH_EVENT_LIST_REF& ref, MATCH_EVENT* out, int16_t* count);
