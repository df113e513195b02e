// The event handler of a match: its ring queue of 12 events, the combinations with the
// event before, the release by priority, the stored list of the match, and the text parts
// handed to the commentary one at a time.
#include "match/engine/match_events.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/stadium.h"
#include "match/engine/event_config.h"
#include "match/engine/match_engine.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/program_hooks.h"
#include "platform/remote_display.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "platform/language.h"

namespace {

constexpr const char* kSource = "match_events";
// The top bit of the 16-bit id, so a flagged id is negative: 8006 becomes -24762. Compare or store
// ids through plain_id() wherever a slot may be on show in parts.
constexpr int16_t SHOWN_IN_PARTS = static_cast<int16_t>(0x8000);

int next_slot(int s) { return s + 1 == EVENT_QUEUE_SLOTS ? 0 : s + 1; }
int previous_slot(int s) { return s == 0 ? EVENT_QUEUE_SLOTS - 1 : s - 1; }
bool in_range(int id, int first, int last) { return id >= first && id <= last; }
bool is_event_id(int id) { return in_range(id, FIRST_EVENT_ID, LAST_EVENT_ID); }
int plain_id(int16_t id) { return id & 0x7FFF; }

// The whole file, or false when it does not open or cannot be read.
bool read_whole_file(const char* path, std::string* out) {
  FILE* f = tracked_fopen(path, "rb");
  if (!f) return false;
  char chunk[16384];
  std::size_t got;
  bool ok = true;
  constexpr std::size_t kLimit = 16u << 20;  // far beyond any events file
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    out->append(chunk, got);
    if (out->size() > kLimit) {
      ok = false;
      break;
    }
  }
  // fread() returns 0 both at the end of the file and on an error; only ferror() tells the two
  // apart.
  if (std::ferror(f)) ok = false;
  tracked_fclose(f);
  return ok;
}

const MATCH_EVENT_VARIANT& variant_of(const MATCH_EVENT& e) {
  const MATCH_EVENT_KIND* k = match_event_kind(e.id);
  return k ? k->variant(e.variant) : match_event_built_in_variant;
}

// Where part `part` of a text starts (0 the first), or npos.
std::size_t part_start(const std::string& text, int part) {
  // For "a|b|c" part 1 starts at 2, part 2 at 4, and part 3 gives npos. A text that ends in '|'
  // has an empty last part, which starts at its size and not at npos.
  std::size_t at = 0;
  for (int i = 0; i < part; ++i) {
    at = text.find('|', at);
    if (at == std::string::npos) return at;
    ++at;
  }
  return at;
}

}  // namespace

// The configuration is shared by all handlers, so it is read once and read again only when the
// language has changed. It is filed under the current language even when the English file stood in
// for it, which keeps the next handler from reading it again.
void MATCH_EVENT_HANDLER::read_config() {
  if (match_event_config_loaded && match_event_config_language != current_language) free_config();
  if (match_event_config_loaded) return;
  reset_event_config();
  match_event_config_language = current_language;
  std::string text;
  bool ok = read_whole_file(make_path("KV3_DATA", match_event_file_name(current_language)), &text);
  if (!ok) {
    // A failed read can leave the chunks it had already appended, and the second read appends too,
    // so the text is emptied first.
    text.clear();
    ok = read_whole_file(make_path("KV3_DATA", "events_eng.cfg"), &text);
  }
  if (!ok) fatal_failure(kSource, __LINE__, "MATCH_EVENT_HANDLER::read_config() : cannot read events_eng.cfg");
  match_event_config_loaded = true;
  std::string fatal;
  if (!parse_event_config(text.data(), text.size(), program_has_option("-verifysounds"), &fatal))
    fatal_failure(kSource, __LINE__, fatal.c_str());
}

void MATCH_EVENT_HANDLER::free_config() {
  reset_event_config();
  match_event_config_loaded = false;
  match_event_config_language = LANGUAGE_NONE;
}

MATCH_EVENT_HANDLER::MATCH_EVENT_HANDLER(bool sound) {
  for (int i = 0; i < EVENT_SEATS; ++i) event_sound_slot[i] = crowd_loop_slot[i] = EVENT_NO_SOUND;
  std::memset(stored, 0, sizeof stored);
  read_config();
  if (sound) {
    const int machine = screen_manager.current_machine;
    // The machine number indexes an array with one entry per seat. The address of that entry goes
    // into the sound request, so the handler must stay where it is in memory.
    if (machine >= 0 && machine < EVENT_SEATS)
      send_play_sound(&crowd_loop_slot[machine], 2, make_path("KV3_SOUNDS", "fxloop2.wav"), 1);
  }
}

MATCH_EVENT_HANDLER::~MATCH_EVENT_HANDLER() {
  for (int i = 0; i < EVENT_SEATS; ++i) {
    // Requests were given addresses inside this object, so they are dropped before its memory
    // goes.
    forget_sound_request(&event_sound_slot[i]);
    forget_sound_request(&crowd_loop_slot[i]);
  }
}

int8_t MATCH_EVENT_HANDLER::get_event_priority(int16_t id) const {
  const MATCH_EVENT_KIND* k = match_event_kind(id);
  // An id without a kind counts as 0, the level that a clearing event may drop from the queue.
  return k ? k->priority : 0;
}

// Queues one event after it may have been combined, renamed for the weather and given a minute and
// a variant. Ids outside the event range are ignored. The engine may be null: then there is no
// weather form, no raised mark and no snapshot, and minute and period are 0. The function calls
// itself, through replace_last_event() and for the follow-up at its end.
void MATCH_EVENT_HANDLER::add_event(int16_t id, KV3_MATCH_ENGINE* engine, int8_t first_player, int8_t first_side,
                                    int8_t second_player, int8_t second_side, int32_t value) {
  if (!is_event_id(id)) return;
  MATCH_EVENT n{id, 0, 0, first_player, first_side, second_player, second_side, value, -1};

  // 1. Combination with the event before. Each combination takes the last event back out,
  // so a run of combinations can go no further back than the ring holds.
  if (!(engine && engine->shootout_state == 2) && merge_depth_ < EVENT_QUEUE_SLOTS - 1) {
    // A positive result replaces the last event and the new one by a single event, a negative one
    // only renames the new event, and 0 leaves it as it came. 8003 after 8004 gives 8511, which is
    // then added afresh and may combine with the event before that.
    const int16_t x = merge_with_last_event(engine, n);
    if (x > 0) {
      ++merge_depth_;
      replace_last_event(x, engine, n);
      --merge_depth_;
      return;
    }
    if (x < 0) n.id = static_cast<int16_t>(-x);
  }

  // 2. The wet, frozen or windy form of the event on an open ground.
  if (engine) {
    // Without a fixture or a known stadium the ground counts as open. The renamed id is what gets
    // queued, so the next event is compared with it: an 8001 queued as 8576 no longer combines
    // with a following 8006.
    const STADIUM* venue = engine->fixture ? stadium_at(engine->fixture->stadium_id) : nullptr;
    if (!venue || !venue->retractable_roof) n.id = pick_weather_variant(n.id, engine->weather, engine->pitch_condition);
  }

  // Taken only after both renamings, so that the raised mark and the kind belong to the final id.
  const int index = n.id - FIRST_EVENT_ID;
  if (engine && (n.first_side == 0 || n.first_side == 1)) engine->raised_events[n.first_side][index] = 1;

  // 3. The minute, and a fresh queue for each period.
  int minute = 0;
  int period = 0;
  if (engine) {
    minute = engine->quick_result ? (engine->tick & 0xFF) : engine->tick / TICKS_PER_MINUTE;
    period = engine->period_end;
  }
  // get_next_event() sets period_end_seen to -1 once the ring is drained, so this reset also runs
  // for the first event after that. It clears wrapped; otherwise equal indices would look like a
  // full ring below. The stored list is not touched.
  if (period != period_end_seen) {
    period_end_seen = period;
    write_index = read_index = copy_cursor = 0;
    ready = 0;
    wrapped = 0;
  }
  // Once a period has ended, the minute is held at that period's last one: 46 with FIRST_HALF_END
  // gives 44. In other states it stays as it is.
  int last_minute = minute;
  switch (period) {
    case FIRST_HALF_END: last_minute = 44; break;
    case SECOND_HALF_END: last_minute = 89; break;
    case EXTRA_FIRST_END: last_minute = 104; break;
    case EXTRA_SECOND_END: last_minute = 119; break;
    default: break;
  }
  n.minute = static_cast<int8_t>(minute < last_minute ? minute : last_minute);

  // 4. The variant, by its chance weight.
  const MATCH_EVENT_KIND& kind = match_event_kinds[index];
  if (kind.variant_count >= 2 && kind.total_weight > 0) {
    // With weights 1 and 3 the total is 4: a draw of 0 picks variant 0, and 1 to 3 pick variant 1.
    const int32_t r = get_random(kind.total_weight);
    int32_t sum = 0;
    for (int i = 0; i < kind.variant_count; ++i) {
      sum += kind.variant(i).weight;
      if (sum > r) {
        n.variant = static_cast<int16_t>(i);
        break;
      }
    }
  }

  n.text_part = -1;
  queue[write_index] = n;
  // snapshots runs parallel to queue, slot by slot. The picture is taken now because the players
  // will have moved on by the time the event is shown.
  if (snapshot_flag && engine) engine->take_event_snapshot(&snapshots[write_index]);

  // 5. Copies for the stored match: this event and up to keep-back - 1 before it.
  if (kind.keep_back >= 1 || kind.follow_on || follow_on_side != -1) {
    // copy_cursor is where the last copy ended, and the walk back stops there so that copied
    // events are not stored again. With keep_back 3, write_index 5 and copy_cursor 1, slots 3, 4
    // and 5 are stored; with copy_cursor 4 only slot 5 is.
    int start = write_index;
    for (int k = 1; k < kind.keep_back && start != copy_cursor; ++k) start = previous_slot(start);
    if (start == copy_cursor && start != write_index) start = next_slot(start);
    for (int s = start;; s = next_slot(s)) {
      const MATCH_EVENT& e = queue[s];
      // Slots emptied by a clearing event are skipped, and once the list is full further events
      // are left out without notice.
      if (e.id != 0 && stored_count < STORED_EVENTS) {
        // A slot on show part by part is stored under its plain id.
        stored[stored_count] = e;
        stored[stored_count].id = static_cast<int16_t>(plain_id(e.id));
        ++stored_count;
      }
      if (s == write_index) break;
    }
    copy_cursor = write_index;
  }

  // 6. A clearing event drops the ordinary chatter still waiting before it.
  if (kind.clears_queue && mode != 0 && (wrapped || read_index != write_index)) {
    // Walks back from the new event and stops at the first one of priority 1 or more. This has to
    // come after the copying above, which skips emptied slots and would lose these events from the
    // stored match.
    for (int s = write_index;;) {
      if (!wrapped && s == 0) break;
      s = previous_slot(s);
      if (s == write_index || get_event_priority(queue[s].id) >= 1) break;
      // The slot is emptied but stays in the ring, so no index has to move; get_next_event() steps
      // over id 0.
      queue[s].id = 0;
      if (s == (wrapped ? read_index : 0)) break;
    }
  }

  // 7. A full ring overwrites its oldest unshown event.
  if (read_index == write_index && wrapped) {
    read_index = static_cast<int16_t>(next_slot(read_index));
    queue[read_index].text_part = -1;
    queue[read_index].id = static_cast<int16_t>(plain_id(queue[read_index].id));
  }
  write_index = static_cast<int16_t>(next_slot(write_index));
  if (write_index == 0) wrapped = 1;
  // When the writer catches up with the copy mark, the mark is pushed ahead of it, as its slot is
  // the next to be overwritten.
  if (copy_cursor == write_index) copy_cursor = static_cast<int16_t>(next_slot(copy_cursor));

  // 8. Release.
  const int priority = kind.priority;
  if (mode == 0 || (mode == 3 && priority == 1) || priority == 2 || kind.follow_on) {
    // release_end is the slot after the new event, so lower events that were waiting before it are
    // released along with it.
    ready = 1;
    release_end = write_index;
  }
  // A follow-on event opens a run in which each event is released whatever its priority. The first
  // event of another side is still released but sets follow_on_ending, and the event after that
  // closes the run, unless it is a follow-on event itself.
  if (kind.follow_on) {
    follow_on_side = n.first_side;
    follow_on_ending = 0;
  } else if (follow_on_ending) {
    follow_on_side = -1;
    follow_on_ending = 0;
  }
  if (follow_on_side != -1) {
    ready = 1;
    release_end = write_index;
    if (n.first_side != follow_on_side) follow_on_ending = 1;
  }

  // 9. A won tackle after a run of form brings the player's follow-up.
  if (n.id == 8531 && engine && (n.first_side == 0 || n.first_side == 1) && n.first_player >= 0 &&
      n.first_player < SQUAD_PLACES) {
    // This stands last because the inner add_event() writes to the ring: the 8531 event must
    // already be complete in its slot. 8608 is tried only when 8607 was refused.
    MATCH_PLAYER* p = engine->get_match_player(static_cast<uint8_t>(n.first_side), static_cast<uint8_t>(n.first_player));
    if (p->try_event_once(8607))
      add_event(8607, engine, n.first_player, n.first_side, -1, -1, 0);
    else if (p->try_event_once(8608))
      add_event(8608, engine, n.first_player, n.first_side, -1, -1, 0);
  }
}

// Steps back over the last event and adds the combined one in its place. The people and value in n
// are those merge_with_last_event() has filled in.
void MATCH_EVENT_HANDLER::replace_last_event(int16_t id, KV3_MATCH_ENGINE* engine, const MATCH_EVENT& n) {
  write_index = static_cast<int16_t>(previous_slot(write_index));
  // If the last event was already copied for the stored match, its copy goes too, or the match
  // would keep both it and the combination.
  if (stored_count > 0 && stored[stored_count - 1].id == queue[write_index].id) --stored_count;
  add_event(id, engine, n.first_player, n.first_side, n.second_player, n.second_side, n.value);
}

// Returns the id that replaces both events, the negated new id when only the new event is renamed,
// or 0 for no combination. n is changed as well, to carry the people of the combined event. The
// rules are tried from the top and the first that returns wins, so their order matters.
int16_t MATCH_EVENT_HANDLER::merge_with_last_event(KV3_MATCH_ENGINE* engine, MATCH_EVENT& n) {
  if (write_index == stored_count) return 0;
  MATCH_EVENT& l = queue[previous_slot(write_index)];
  // An event on show in parts has a negative id here and an emptied slot has 0. No rule matches
  // either, so they are never taken back out.
  const int lid = l.id, nid = n.id;
  const bool same_player = l.first_player == n.first_player && l.first_side == n.first_side;
  const bool sides_differ = l.first_side != n.first_side;
  const int area = engine ? engine->ball_in_penalty_area() : 0;
  auto l_people = [&](int x) {
    n.first_player = l.first_player;
    n.first_side = l.first_side;
    n.second_player = l.second_player;
    n.second_side = l.second_side;
    n.value = l.value;
    return static_cast<int16_t>(x);
  };
  auto n_people = [&](int x) { return static_cast<int16_t>(x); };
  // For two events that become one with both players: the last event's player comes first, the new
  // one's second. The second place must be filled before the first is overwritten.
  auto l_then_n = [&](int x) {
    n.second_player = n.first_player;
    n.second_side = n.first_side;
    n.first_player = l.first_player;
    n.first_side = l.first_side;
    n.value = l.value;
    return static_cast<int16_t>(x);
  };
  // Adds the last event again under its own id, which in effect drops the new one. Its variant is
  // drawn afresh.
  auto keep_l = [&]() { return l_people(lid); };
  auto n_becomes = [](int x) { return static_cast<int16_t>(-x); };
  auto one_in = [](int k) { return get_random(k) == 0; };
  auto pass_range = [](int id) { return in_range(id, 8225, 8400); };

  if (lid == 8061 && nid == 8006 && sides_differ) return n_becomes(8605);
  if (lid == 8062 && (in_range(nid, 8071, 8125) || (nid == 8031 && area != 0))) {
    // The last event is renamed in its slot and the new one is queued after it unchanged, hence
    // the 0.
    l.id = 8604;
    l.variant = static_cast<int16_t>(get_random(2));
    return 0;
  }
  if (lid == 8000 && in_range(nid, 8071, 8125)) {
    l.id = 8603;
    return 0;
  }
  if (lid == 8004 && nid == 8003) return l_people(8511);
  if (lid == 8041 && nid == 8093) return one_in(3) ? n_people(8600) : 0;
  if (pass_range(lid) && (nid == 8006 || nid == 8031 || nid == 8032 || nid == 8510) && sides_differ &&
      ((area == -1 && l.first_side == 1) || (area == 1 && l.first_side == 0)))
    return n_becomes(8568);
  if (lid == 8047 && nid == 8006) return sides_differ && area != 0 ? l_then_n(8567) : 0;
  // Must stand before the 8519 rule, which also takes 8510 followed by 8006 but wants two
  // different players of one side.
  if ((lid == 8049 || lid == 8510) && nid == 8006 && same_player) return l_people(8006);
  if (lid == 8001 && nid == 8006) return l_people(8006);
  if (lid == 8003 && nid == 8093) return one_in(2) ? keep_l() : 0;
  if (lid == 8007 && (nid == 8003 || nid == 8004)) return same_player ? l_people(nid) : 0;
  if (lid == 8007 && (nid == 8005 || nid == 8414) && same_player) return l_people(nid);
  if (lid == 8013 && nid == 8010) {
    // Drawn before the players are compared, so a random number is used up even when they do not
    // match. A missing second player, -1, counts as a match.
    const bool chance = one_in(2);
    const bool seconds = (l.second_player == n.second_player && l.second_side == n.second_side) ||
                         l.second_player == -1 || n.second_player == -1;
    return chance && same_player && seconds ? l_people(8010) : 0;
  }
  if ((lid == 8034 || lid == 8035 || lid == 8528) && nid == 8006 && same_player) return keep_l();
  if (pass_range(lid) && nid == 8006 && l.second_player == n.first_player && l.second_side == n.first_side)
    return keep_l();
  if (lid == 8006 && nid == 8048) return l_people(8048);
  if (lid == 8510 && nid == 8001) return keep_l();
  if ((lid == 8030 || lid == 8510) && nid == 8006) {
    // Four times in five. When the draw or the players fail, the rules further down are still
    // tried.
    const bool chance = get_random(5) != 0;
    if (chance && !sides_differ && l.first_player != n.first_player) return l_then_n(8519);
  }
  if (lid == 8032 && nid == 8047) return l_people(8047);
  if (lid == 8064 && nid == 8006) return one_in(2) && sides_differ ? l_then_n(8518) : keep_l();
  if (lid == 8068 && nid == 8053) return get_random(3) != 0 ? l_people(8516) : 0;
  if (lid == 8069 && nid == 8053) return get_random(3) != 0 ? l_people(8517) : 0;
  if (lid == 8029 && nid == 8047) return l_people(8515);
  if (lid == 8467 && in_range(nid, 8070, 8126)) {
    if (one_in(3) && same_player) return l_people(nid);
  } else if (lid == 8467 && (nid == 8034 || nid == 8528)) {
    return n_becomes(8531);
  }
  // A pass and its return become one event: 8300 from player 7 to 9, then 8310 from 9 to 7, both
  // with values in 1 to 20, give 8526 with 7 first, 9 second and the value of the first pass.
  if (pass_range(lid) && pass_range(nid) && in_range(l.value, 1, 20) && in_range(n.value, 1, 20) &&
      n.first_player == l.second_player && l.first_player == n.second_player)
    return l_people(8526);
  if (pass_range(lid) && nid == 8007 && in_range(l.value, 1, 20)) {
    // The larger the value, the more often the new event survives: it is dropped 20 times in 21 at
    // value 1 and once in two at 20. The range check above keeps the argument at 2 or more.
    const bool chance = get_random(22 - l.value) != 0;
    if (chance && l.second_player == n.first_player && l.second_side == n.first_side) return keep_l();
  }
  if ((lid == 8049 || lid == 8050 || lid == 8510) && nid == 8053) return l_people(8529);
  if (lid == 8000 && nid == 8093) return l_people(8093);
  if (lid == 8021 && nid == 8000) return n_becomes(8530);
  if (lid == 8225 && (nid == 8034 || nid == 8035 || nid == 8528)) return n_becomes(8531);
  if (pass_range(lid) && nid == 8048 && !sides_differ) return n_becomes(8535);
  if (lid == 8527 && nid == 8082) return keep_l();
  if (lid == 8520 && (nid == 8031 || nid == 8032)) return l_people(8521);
  if (lid == 8522 && (nid == 8031 || nid == 8032)) return l_people(8523);
  if (lid == 8524 && (nid == 8031 || nid == 8032)) return l_people(8525);
  if ((lid == 8166 || lid == 8167) && nid == 8006) return same_player ? l_people(8514) : 0;
  if (lid == 8463 && nid == 8006) return same_player ? l_people(8513) : 0;
  if (lid == 8465 && nid == 8006) return same_player ? l_people(8512) : 0;
  if (lid == 8467 && in_range(nid, 8310, 8400) && same_player) return n_becomes(8537);
  if (in_range(lid, 8538, 8543) && nid == 8048) return n_becomes(8535);
  auto dribble = [](int id) { return id == 8011 || id == 8012 || in_range(id, 8014, 8019); };
  if (dribble(lid) && dribble(nid)) return one_in(2) ? n_becomes(8553) : 0;
  if ((lid == 8064 || lid == 8496 || lid == 8497) && nid == 8006) return keep_l();
  if ((lid == 8051 || lid == 8064 || in_range(lid, 8377, 8388) || lid == 8400) && (nid == 8006 || nid == 8007))
    return keep_l();
  if (lid == 8558 && nid == 8004 && same_player) return keep_l();
  if (lid == 8048 && nid == 8054 && sides_differ) return l_people(8549);
  if (lid == 8528 && nid == 8053) return l_people(8529);
  return 0;
}

int16_t MATCH_EVENT_HANDLER::pick_weather_variant(int16_t id, const MATCH_WEATHER& weather,
                                                  uint8_t pitch_condition) const {
  // Two times in three the id is left alone whatever the weather. The tables below therefore apply
  // to a third of the events at most.
  if (get_random(3) != 0) return id;
  struct Swap {
    int16_t from, to;
  };
  static const Swap kMuddy[] = {{8009, 8578}, {8174, 8589}, {8282, 8592}, {8283, 8593},
                                {8313, 8594}, {8466, 8597}, {8528, 8599}, {8559, 8601}};
  static const Swap kDamp[] = {{8001, 8576}, {8004, 8583}, {8008, 8577}, {8070, 8585}, {8098, 8586},
                               {8166, 8595}, {8174, 8589}, {8466, 8597}, {8528, 8599}, {8559, 8601}};
  static const Swap kWaterlogged[] = {{8001, 8580}, {8010, 8584}, {8011, 8579}, {8166, 8595}, {8174, 8589},
                                      {8282, 8590}, {8283, 8591}, {8466, 8597}, {8528, 8599}, {8559, 8601}};
  static const Swap kFrozen[] = {{8008, 8581}};
  static const Swap kSnowy[] = {{8002, 8572}, {8008, 8582}, {8011, 8573}, {8174, 8589}, {8559, 8601}};
  static const Swap kWind[] = {{8075, 8587}, {8102, 8596}, {8127, 8588}, {8466, 8598}, {8479, 8575}};
  auto swap = [&id](const Swap* begin, const Swap* end) {
    for (const Swap* s = begin; s != end; ++s)
      if (s->from == id) {
        id = s->to;
        return true;
      }
    return false;
  };
  bool changed = false;
  // The condition is matched as a whole value, so a value without a case here, such as 4, leaves
  // only the wind and precipitation rules.
  switch (pitch_condition) {
    case 1: changed = swap(std::begin(kMuddy), std::end(kMuddy)); break;
    case 2: changed = swap(std::begin(kDamp), std::end(kDamp)); break;
    case 8: changed = swap(std::begin(kWaterlogged), std::end(kWaterlogged)); break;
    case 16: changed = swap(std::begin(kFrozen), std::end(kFrozen)); break;
    case 32:
      // A second draw on top of the first, so the snow forms come up about once in nine.
      if (get_random(3) == 0) changed = swap(std::begin(kSnowy), std::end(kSnowy));
      break;
    default: break;
  }
  // Wind is tried only when the ground changed nothing, so a ground form is not replaced by a wind
  // form.
  if (!changed && weather.wind >= 2 && weather.wind <= 4) swap(std::begin(kWind), std::end(kWind));
  if (weather.precipitation >= 3 && weather.precipitation <= 5 && id == 8011) id = 8574;
  return id;
}

// Hands out the next released event, or null when none is left. An event whose text has several
// parts is returned once per part. The pointer leads into the ring, so use the event before adding
// others, which may overwrite its slot.
MATCH_EVENT* MATCH_EVENT_HANDLER::get_next_event(void* snapshot_out) {
  if (!ready) return nullptr;
  for (;;) {
    MATCH_EVENT& e = queue[read_index];
    if (e.id == 0) {
      // Steps over an emptied slot. When only such slots were left up to the end of the release,
      // the call returns null although ready was set.
      read_index = static_cast<int16_t>(next_slot(read_index));
      queue[read_index].text_part = -1;
      queue[read_index].id = static_cast<int16_t>(plain_id(queue[read_index].id));
      if (read_index == write_index) period_end_seen = -1;
      if (read_index == write_index || read_index == release_end) {
        ready = 0;
        return nullptr;
      }
      continue;
    }
    // The buffer must hold a whole MATCH_EVENT_SNAPSHOT. It is filled again for each part of a
    // text.
    if (snapshot_out) std::memcpy(snapshot_out, &snapshots[read_index], sizeof(MATCH_EVENT_SNAPSHOT));
    const std::string& text = variant_of(e).game_text;
    // For "A|B" the first call sets part 0 and keeps the slot. The second flags the id, moves to
    // part 1, finds no further '|' and steps on. A text without '|' stays at -1 and leaves the
    // ring at once.
    if (e.text_part == -1) {
      if (text.find('|') != std::string::npos) e.text_part = 0;
    } else {
      const std::size_t at = part_start(text, e.text_part);
      if (at != std::string::npos && text.find('|', at) != std::string::npos) {
        e.id = static_cast<int16_t>(e.id | SHOWN_IN_PARTS);
        e.text_part = static_cast<int8_t>(e.text_part + 1);
      }
    }
    // More text after the part on show: the slot stays for its next part.
    const int part = e.text_part < 0 ? 0 : e.text_part;
    const std::size_t at = part_start(text, part);
    if (at != std::string::npos && text.find('|', at) != std::string::npos) return &e;
    read_index = static_cast<int16_t>(next_slot(read_index));
    queue[read_index].text_part = -1;
    queue[read_index].id = static_cast<int16_t>(plain_id(queue[read_index].id));
    if (read_index == write_index) {
      period_end_seen = -1;
      ready = 0;
    }
    // Events after release_end stay in the ring until a later event releases them.
    if (read_index == release_end) ready = 0;
    return &e;
  }
}

// Spreads the players of each grid cell over its 3 by 3 squares and writes one entry per side and
// position slot. out must point to a MATCH_EVENT_SNAPSHOT.
void KV3_MATCH_ENGINE::take_event_snapshot(void* out) {
  auto* snap = static_cast<MATCH_EVENT_SNAPSHOT*>(out);
  snap->ball_x = ball_x;
  snap->ball_y = ball_y;
  // The buffer is used again as the ring goes round, so players of an earlier event have to be
  // marked absent first.
  for (auto& side : snap->entries)
    for (MATCH_EVENT_SNAPSHOT_ENTRY& entry : side) entry.present = 0;
  // Players per square, 3 squares to a cell each way: room for 9 by 12 cells.
  uint8_t counts[27][36] = {};
  int draws = 0;
  for (int x = 0; x < GRID_COLUMNS; ++x)
    for (int y = 0; y < GRID_ROWS; ++y) {
      const GRID_CELL& c = cell(x, y);
      // The side placed first is drawn for each cell, as later players find fewer free squares.
      const int first = get_random(2);
      const bool holder_here = ball_holder && ball_holder->grid_x == x && ball_holder->grid_y == y;
      for (int k = 0; k < SIDES; ++k) {
        const int side = k == 0 ? first : 1 - first;
        for (int i = 0; i < c.count[side] && i < PITCH_PLACES; ++i) {
          const MATCH_PLAYER* p = c.players[side][i];
          if (!p) continue;
          // The middle square of the cell, kept for the ball holder: cell (2, 4) covers 6 to 8 by
          // 12 to 14 and its middle is (7, 13).
          int sx = 3 * x + 1, sy = 3 * y + 1;
          if (p != ball_holder) {
            for (;;) {
              const int a = get_random(3);
              const int b = get_random(3);
              ++draws;
              sx = 3 * x + a;
              sy = 3 * y + b;
              const bool on_holder = holder_here && a == 1 && b == 1;
              // Only empty squares are taken during the first 49 draws of the snapshot; from the
              // 50th a square with one player will do, from the 100th one with two. The rising
              // limit lets the loop end even when a cell holds more players than squares.
              if (!on_holder && counts[sx][sy] <= draws / 50) break;
            }
          }
          if (p->position_slot < 0 || p->position_slot >= PITCH_PLACES) {
            report_failure(kSource, __LINE__, "KV3_MATCH_ENGINE::take_event_snapshot() : player off the pitch");
            continue;
          }
          ++counts[sx][sy];
          MATCH_EVENT_SNAPSHOT_ENTRY& entry = snap->entries[p->side & 1][p->position_slot];
          entry.x = static_cast<int8_t>(sx);
          entry.y = static_cast<int8_t>(sy);
          entry.squad_no = p->squad_no;
          entry.position_class = get_position_code(p);
          entry.present = 1;
        }
      }
    }
}
