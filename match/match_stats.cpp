// The match statistics store: the slot file, its rings of importance classes and the
// saved index.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "match/engine/event_list.h"
#include "match/match_record.h"
#include "people/national_teams.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kStatsSource = "match_stats";
constexpr int kStatsArchiveTag = 22;
constexpr long kStatsRecordSize = static_cast<long>(sizeof(MATCH_RECORD));

// Gives back 0, so a caller can report a failure and return it in one statement.
int stats_fail(int line, FailureKind kind = FailureKind::plain) {
  report_failure(kStatsSource, line, nullptr, kind);
  return 0;
}

bool round_in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A reputation of 14 or more gives class 1, 7 to 13 class 2, less class 3; a missing competition
// counts as 0 and so gives 3.
int class_by_standing_value(const COMP_RECORD* comp) {
  const int v = comp ? comp->reputation : 0;
  return v > 13 ? 1 : v >= 7 ? 2 : 3;
}
}  // namespace

// The order of the tests decides: a human's club puts the match in class 0 before the quick
// method, the reserve side or the competition is looked at. Without a record only the quick test
// is skipped.
int choose_record_class(const FIXTURE* f, const MATCH_RECORD* r) {
  if (!f) return 3;
  const CLUB* home = club_at(f->home_id);
  const CLUB* away = club_at(f->away_id);
  if ((home && is_human_managed_club(home, 0, 1, nullptr, nullptr)) ||
      (away && is_human_managed_club(away, 0, 1, nullptr, nullptr)))
    return 0;
  // With the match engine switched off a quick result says nothing special about the match, so it
  // is classed by its fixture below.
  if (r && r->quick && match_engine_enabled) return 3;
  if (f->home_first_team == 0) return f->kind == 1 ? 3 : 2;
  if (home && is_national_team(home)) return home->reputation >= 5000 ? 0 : 2;
  const int round = f->round_code;
  switch (f->kind) {
    case 1: return 3;
    case 5:
    case 9: return 1;
    case 6:
      if (round == 0 || round_in(round, 150, 155)) return 0;
      if (round_in(round, 130, 135) || round_in(round, 140, 144)) {
        // In these rounds a competition of reputation 12 gives class 1 and one of 13 class 0; with
        // no competition record the class is 0.
        const COMP_RECORD* c = f->comp();
        return c && c->reputation <= 12 ? 1 : 0;
      }
      return 1;
    case 8:
      if (round_in(f->stage_code, 1055, 1062)) return 0;
      if (round_in(round, 120, 124) || round_in(round, 130, 135) || round_in(round, 140, 144) ||
          round_in(round, 150, 155))
        return 0;
      return 1;
    default: return class_by_standing_value(f->comp());
  }
}

// A saved index that fails to load leaves the members as they were, so the store falls through to
// a new one of the given count, with an emptied slot file.
MATCH_STATS_STORE::MATCH_STATS_STORE(const char* save_path, int32_t count) : slots(0), slot_count(0) {
  next_slot[0] = next_slot[1] = next_slot[2] = next_slot[3] = 0;
  if (save_path && load_from_disk(save_path)) {
    prepare_slot_file(false);
    return;
  }
  new_store(count);
  prepare_slot_file(true);
}

void MATCH_STATS_STORE::new_store(int32_t count) {
  slots = slot_count = count > 0 ? count : 0;
  index.assign(static_cast<std::size_t>(slots), STORED_MATCH_KEY{-1, -1, 0, 0});
  for (int c = 0; c < 4; ++c) next_slot[c] = c * slot_count / 4;
  event_sequence = 0;
}

// Brings the slot file and the index into step: first the keys the file cannot back are cleared,
// then the event lists of the remaining matches are checked, and last the file is grown to full
// size. The index must already be loaded or new when this runs.
int MATCH_STATS_STORE::prepare_slot_file(bool fresh) {
  const std::string game_path = make_path("KV3_TEMP", MATCH_STATS_FILE);
  const std::string path = os_path(game_path.c_str());
  // Widened before the product: 1000000 slots of 3410 bytes make 3410000000, past a signed 32-bit
  // number.
  const uint64_t wanted = static_cast<uint64_t>(slot_count) * sizeof(MATCH_RECORD);
  std::error_code ec;
  uint64_t have = 0;
  if (!fresh && std::filesystem::exists(path, ec)) {
    have = std::filesystem::file_size(path, ec);
    if (ec) have = 0;
    // Whole records, never more than the store has slots.
    if (have > wanted || have % sizeof(MATCH_RECORD) != 0) stats_fail(__LINE__, FailureKind::load_game);
  } else {
    // Opening for writing empties an existing file; the length held stays 0, so every key is
    // cleared below.
    FILE* f = tracked_fopen(game_path.c_str(), "wb");
    if (!f) return stats_fail(__LINE__, FailureKind::disk_io);
    tracked_fclose(f);
  }
  // Slots the file did not hold read as zeros, so nothing may claim them; a saved match
  // whose record is not there is a damaged save.
  bool lost = false;
  // A slot counts as held only when its last byte is in the file. With 6820 bytes held, slots 0
  // and 1 keep their keys and slot 2, which ends at 10230, loses its own.
  for (int32_t s = 0; s < slot_count; ++s)
    if (static_cast<uint64_t>(s + 1) * sizeof(MATCH_RECORD) > have) {
      // Noted before the key is cleared on the next line, or the loss could no longer be seen.
      // Empty slots missing from the file are no loss.
      lost = lost || index[static_cast<std::size_t>(s)].home >= 0;
      index[static_cast<std::size_t>(s)] = {-1, -1, 0, 0};
    }
  if (lost && !fresh) stats_fail(__LINE__, FailureKind::load_game);
  // A restored store's matches find their event lists where their records say.
  if (!fresh && !lost) {
    // Each claimed slot's record is read for its event-list position; a record that cannot be read
    // ends the work before the file is grown.
    std::vector<MATCH_EVENT_LIST_REF> refs;
    for (int32_t s = 0; s < slot_count; ++s) {
      if (index[static_cast<std::size_t>(s)].home < 0) continue;
      MATCH_RECORD record;
      if (!slot_file_.read_at(game_path.c_str(), int64_t{s} * kStatsRecordSize, &record, sizeof record))
        return stats_fail(__LINE__, FailureKind::load_game);
      refs.push_back({static_cast<int32_t>(record.event_offset), static_cast<int32_t>(record.event_count),
                      static_cast<int32_t>(record.event_sequence), record.human_events});
    }
    if (!event_lists_hold(refs, event_sequence)) stats_fail(__LINE__, FailureKind::load_game);
  }
  // Growing the file leaves a sparse run of zeros instead of writing every slot.
  if (have < wanted) {
    std::filesystem::resize_file(path, wanted, ec);
    if (ec) return stats_fail(__LINE__, FailureKind::disk_space);
  }
  return 1;
}

// Steps to the next slot and, past the end of the class's quarter, goes back by a quarter. With
// 20000 slots class 1 goes from 9999 to 10000 and so back to 5000, where the oldest record of the
// ring is overwritten next.
void MATCH_STATS_STORE::advance_ring(int c) {
  if (++next_slot[c] >= slot_count * (c + 1) / 4) next_slot[c] -= slot_count / 4;
}

// The event list is stored first because the record carries its position. The fixture's slot
// number, the ring and the index change only after the record is written, so a failed write leaves
// all three as they were.
int MATCH_STATS_STORE::write_record(FIXTURE* fixture, MATCH_RECORD* record, MATCH_EVENT_HANDLER* handler) {
  // Without a handler (the match engine switched off gives no commentary) there is no
  // event list to store, but the match is stored all the same.
  if (!fixture || !record) return stats_fail(__LINE__);
  // Cleared first, so a record used before does not keep pointing at an earlier event list when
  // none is stored now.
  record->event_offset = record->event_count = record->event_sequence = 0;
  record->human_events = 0;
  // The match's events go to an event-list file of their own; without them the match is
  // stored all the same.
  const CLUB* home = club_at(fixture->home_id);
  const CLUB* away = club_at(fixture->away_id);
  const int human = (home && is_human_managed_club(home, 1, 1, nullptr, nullptr)) ||
                    (away && is_human_managed_club(away, 1, 1, nullptr, nullptr));
  MATCH_EVENT_LIST_REF ref;
  if (handler && handler->store_event_list(&ref, human, &event_sequence)) {
    record->event_offset = static_cast<uint32_t>(ref.offset);
    record->event_count = static_cast<uint32_t>(ref.count);
    record->event_sequence = static_cast<uint32_t>(ref.sequence);
    record->human_events = static_cast<uint8_t>(ref.human);
  }
  int32_t slot = fixture->match_number;
  // -1 is the ordinary mark of a fixture without a slot and is not reported.
  if (slot != -1 && (slot < 0 || slot >= slot_count)) {
    stats_fail(__LINE__);  // a slot outside the store: the match takes a new one of its class
    slot = -1;
  }
  // Stays -1 when the fixture already has a slot; the match is then written over its own record
  // and the ring does not move.
  int record_class = -1;
  if (slot == -1) {
    record_class = choose_record_class(fixture, record);
    slot = next_slot[record_class];
    // An empty store ends here: its next slot is 0, which is not below a slot count of 0.
    if (slot < 0 || slot >= slot_count) return stats_fail(__LINE__);
  }
  // A record a match: written in place, without a stream's buffer and seeks.
  if (!slot_file_.write_at(make_path("KV3_TEMP", MATCH_STATS_FILE), int64_t{slot} * kStatsRecordSize, record,
                           sizeof *record))
    return stats_fail(__LINE__, FailureKind::disk_io);
  if (record_class >= 0) {
    fixture->match_number = slot;
    advance_ring(record_class);
  }
  // From here is_match_of answers for this match, and a match that held the slot before is no
  // longer found in it.
  index[static_cast<std::size_t>(slot)] = {fixture->home_id, fixture->away_id, fixture->day, fixture->year};
  return 1;
}

// Checks the slot's range but not whose match it holds; is_match_of answers that. A slot never
// written lies in the grown part of the file and reads as zeros, not as a blank record with its -1
// marks.
int MATCH_STATS_STORE::read_record(int32_t slot, MATCH_RECORD* out) const {
  if (slot == -1) return 0;
  if (slot < 0 || slot >= slot_count) return stats_fail(__LINE__);
  if (!out) return stats_fail(__LINE__);
  if (!slot_file_.read_at(make_path("KV3_TEMP", MATCH_STATS_FILE), int64_t{slot} * kStatsRecordSize, out, sizeof *out))
    return stats_fail(__LINE__, FailureKind::disk_io);
  return 1;
}

// Unlike read_record, a slot of -1 is reported here. The key gives only clubs and date, so the
// fixture is searched for by the home club on that single day.
int MATCH_STATS_STORE::find_fixture(int32_t slot, FIXTURE* out) const {
  if (slot < 0 || slot >= slot_count || slot >= static_cast<int32_t>(index.size())) return stats_fail(__LINE__);
  if (!out) return stats_fail(__LINE__);
  if (!fixture_manager) return 0;
  const STORED_MATCH_KEY k = index[static_cast<std::size_t>(slot)];
  // An empty slot has -1 as its home club and is no failure.
  if (k.home < 0) return 0;
  LLIST found;
  found.init();
  fixture_manager->get_fixtures_between(k.day, k.year, k.day, k.year, k.home, &found, -1, -2, -1);
  int copied = 0;
  for (LLIST_NODE* n = found.first; n && !copied; n = n->next) {
    const FIXTURE* f = static_cast<const FIXTURE*>(n->data);
    // The list holds the home club's fixtures, so it is enough to find the other club on either
    // side. The first match is copied out while the list still stands.
    if (f->home_id == k.away || f->away_id == k.away) {
      *out = *f;
      copied = 1;
    }
  }
  found.clear();
  return copied;
}

// --- the member ------------------------------------------------------------------------

std::vector<uint8_t> MATCH_STATS_STORE::member_bytes() const {
  // The order written here is the order load_member reads, so the two must change together. The
  // slot count goes in twice, before the keys and after the ring positions, which lets the reader
  // notice a shifted or cut member. For 20000 slots the bytes are 4 + 240000 + 16 + 4 + 4 =
  // 240028.
  std::vector<uint8_t> out;
  auto put = [&out](const void* p, std::size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  };
  put(&slots, 4);
  if (!index.empty()) put(index.data(), sizeof(STORED_MATCH_KEY) * index.size());
  put(next_slot, sizeof next_slot);
  put(&slot_count, 4);
  put(&event_sequence, 4);
  return out;
}

// Everything is read into locals and checked, and the members are assigned only at the end, so a
// bad member leaves the store untouched.
int MATCH_STATS_STORE::load_member(const uint8_t* data, std::size_t size) {
  auto bad = [](int line) { return stats_fail(line, FailureKind::load_game); };
  std::size_t at = 0;
  auto take = [&](void* p, std::size_t n) {
    // Compared with what is left instead of adding to the position, which could wrap; the position
    // never passes the size, so the difference cannot go below zero.
    if (!data || n > size - at) return false;
    std::memcpy(p, data + at, n);
    at += n;
    return true;
  };
  int32_t count = 0;
  if (!take(&count, 4) || count <= 0 || count > MATCH_STATS_MAX_SLOTS) return bad(__LINE__);
  // The keys must fit in the bytes left before room is made for them, so a damaged count cannot
  // ask for a large block.
  if (static_cast<uint64_t>(count) * sizeof(STORED_MATCH_KEY) > size - at) return bad(__LINE__);
  std::vector<STORED_MATCH_KEY> keys(static_cast<std::size_t>(count));
  if (!take(keys.data(), sizeof(STORED_MATCH_KEY) * keys.size())) return bad(__LINE__);
  int32_t next[4];
  if (!take(next, sizeof next)) return bad(__LINE__);
  int32_t count_again = 0;
  if (!take(&count_again, 4) || count_again != count) return bad(__LINE__);
  int32_t sequence = 0;
  // Bytes left over after the last field also make the member bad.
  if (!take(&sequence, 4) || at != size) return bad(__LINE__);
  // Each ring position must lie in its own quarter, or one class would write over another's
  // records. With 20000 slots position 1 must be from 5000 to 9999.
  for (int c = 0; c < 4; ++c)
    if (next[c] < c * count / 4 || next[c] >= (c + 1) * count / 4) return bad(__LINE__);
  index = std::move(keys);
  slots = slot_count = count;
  std::memcpy(next_slot, next, sizeof next);
  event_sequence = sequence;
  return 1;
}

int MATCH_STATS_STORE::load_from_disk(const char* save_path) {
  if (!save_path) return stats_fail(__LINE__, FailureKind::load_game);
  std::vector<ZMEMBER> members;
  // An archive whose members cannot be listed gives -1 and is reported with the other negative
  // sizes below.
  const int64_t size = zlist_members(save_path, members) ? zmember_size(members, MATCH_STATS_MEMBER) : -1;
  if (size < 0) return stats_fail(__LINE__, FailureKind::load_game);
  // The claimed size is bounded before the buffer is made.
  const uint64_t most = 4 + static_cast<uint64_t>(MATCH_STATS_MAX_SLOTS) * sizeof(STORED_MATCH_KEY) + 28;
  if (static_cast<uint64_t>(size) > most) return stats_fail(__LINE__, FailureKind::load_game);
  ZFILE* z = zopen(save_path, MATCH_STATS_MEMBER, ZIP_READ, 0, ZIP_PACKED);
  if (!z) return stats_fail(__LINE__, FailureKind::load_game);
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  // An empty member skips the read and is then refused by load_member, which finds no count in it.
  const std::size_t got = bytes.empty() ? 0 : zread(bytes.data(), 1, bytes.size(), z);
  zclose(z);
  if (got != bytes.size()) return stats_fail(__LINE__, FailureKind::load_game);
  return load_member(bytes.data(), bytes.size());
}

int MATCH_STATS_STORE::save_to_disk(const char* save_path) const {
  if (!save_path) return stats_fail(__LINE__, FailureKind::save_game);
  ZFILE* z = zopen(save_path, MATCH_STATS_MEMBER, ZIP_APPEND, kStatsArchiveTag, ZIP_PACKED);
  if (!z) {
    fatal_failure(kStatsSource, __LINE__, MATCH_STATS_MEMBER, FailureKind::save_game);
  }
  const std::vector<uint8_t> bytes = member_bytes();
  bool ok = zwrite(bytes.data(), 1, bytes.size(), z) == bytes.size();
  // The close comes first in the condition, so the member is closed even after a failed write; a
  // failed close also fails the save.
  ok = zclose(z) && ok;
  return ok ? 1 : stats_fail(__LINE__, FailureKind::save_game);
}
