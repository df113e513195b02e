// The numbered commentary events of a match (ids 8000..8634) and the handler each match
// raises them through.
#pragma once
#include <cstdint>

class KV3_MATCH_ENGINE;
struct MATCH_WEATHER;
struct MATCH_RECORD;
struct MATCH_EVENT_LIST_REF;

constexpr int16_t FIRST_EVENT_ID = 8000;
constexpr int16_t LAST_EVENT_ID = 8634;
constexpr int EVENT_KINDS = 635;
constexpr int EVENT_QUEUE_SLOTS = 12;
constexpr int STORED_EVENTS = 700;

#pragma pack(push, 1)
struct MATCH_EVENT {
  int16_t id;             // 8000..8634; bit 15 shown in parts; 0 an erased slot
  int16_t variant;
  int8_t minute;          // from 0
  int8_t first_player;    // squad place 0..19, -1 none
  int8_t first_side;      // also the side the event is told for
  int8_t second_player;
  int8_t second_side;
  int32_t value;
  int8_t text_part;       // -1 before the first
};
#pragma pack(pop)
static_assert(sizeof(MATCH_EVENT) == 14);

// Where each player stood when an event was raised, on a grid three times finer than the
// engine's: the commentary's pitch picture.
#pragma pack(push, 1)
struct MATCH_EVENT_SNAPSHOT_ENTRY {
  int8_t x;                 // 0..26
  int8_t y;                 // 0..35
  uint8_t squad_no;
  int16_t position_class;
  uint8_t present;
};
struct MATCH_EVENT_SNAPSHOT {
  int8_t ball_x;
  int8_t ball_y;
  MATCH_EVENT_SNAPSHOT_ENTRY entries[2][11];   // per side, by formation slot
};
#pragma pack(pop)
static_assert(sizeof(MATCH_EVENT_SNAPSHOT) == 134);

constexpr int EVENT_SEATS = 16;
constexpr uint8_t EVENT_NO_SOUND = 255, EVENT_SOUND_WAITING = 254;

class MATCH_EVENT_HANDLER {
 public:
  explicit MATCH_EVENT_HANDLER(bool sound);
  // Its sound slots leave the sound layer's pending answers, which would write into them.
  ~MATCH_EVENT_HANDLER();
  MATCH_EVENT_HANDLER(const MATCH_EVENT_HANDLER&) = delete;
  MATCH_EVENT_HANDLER& operator=(const MATCH_EVENT_HANDLER&) = delete;

  // Loads the shared table of kinds for the current language unless it holds it already.
  // A file that cannot be read at all is fatal: the commentary has no texts.
  static void read_config();
  // Frees the shared table (the game's destruction).
  static void free_config();

  // Raises one event; -1 for an absent player or side, 0 for an unused value. Ids
  // outside 8000..8634 are ignored.
  void add_event(int16_t id, KV3_MATCH_ENGINE* engine, int8_t first_player, int8_t first_side, int8_t second_player,
                 int8_t second_side, int32_t value);
  // The short form: an event told for a side, with no player.
  void add_side_event(int16_t id, KV3_MATCH_ENGINE* engine, int8_t side, int32_t value = 0) {
    add_event(id, engine, -1, side, -1, -1, value);
  }
  // The kind's priority (0 outside 8000..8634): 2 pauses a watched match.
  int8_t get_event_priority(int16_t id) const;
  // The next event to show, or none; the snapshot out (a MATCH_EVENT_SNAPSHOT, may be
  // null) receives the picture taken with it.
  MATCH_EVENT* get_next_event(void* snapshot_out);

  // Steps of add_event: the combination with the event before, and the pitch and weather
  // forms of an event.
  int16_t merge_with_last_event(KV3_MATCH_ENGINE* engine, MATCH_EVENT& n);
  void replace_last_event(int16_t id, KV3_MATCH_ENGINE* engine, const MATCH_EVENT& n);
  int16_t pick_weather_variant(int16_t id, const MATCH_WEATHER& weather, uint8_t pitch_condition) const;

  // The live line of the event's current text part, in the colours of its side, sent to
  // the widget of the current display with its sound; nothing without an event or a
  // record, or for widget 0xFFFF.
  void build_event_text(const MATCH_EVENT* event, const MATCH_RECORD* record, int32_t comp, uint16_t widget,
                        int width, bool two_lines, int font);
  // The line build_event_text shows for the event's current part, fitted to the width,
  // with its colours; false when the event shows none.
  struct LINE {
    char text[1000];
    uint16_t first_colour, third_colour;
  };
  bool make_event_line(const MATCH_EVENT& event, const MATCH_RECORD& record, int32_t comp, int width, bool two_lines,
                       int font, LINE* out);
  // Whether every flagged display machine has held its line long enough and heard its
  // sound out.
  bool commentary_ready(const uint8_t watching[EVENT_SEATS]);
  // The report text of part `part` of a stored event, in a buffer shared by every call;
  // null when there is none.
  const char* build_report_text(const MATCH_EVENT* event, const MATCH_RECORD* record, int32_t comp, int part);
  // The commentary's name for a player of the record's team sheet (side, place 0..19).
  static void get_player_name_text(const MATCH_RECORD* record, int player, int side, char* out, int size, bool short_form,
                                   int fallback_style);
  // Appends the stored list to the pair's event-list file (human 1 or 0) and fills the
  // reference; true when records were written. A new file takes its sequence number from
  // the counter (null: the game's match statistics store's).
  bool store_event_list(MATCH_EVENT_LIST_REF* ref, int human, int32_t* sequence_counter = nullptr);
  // Replaces the stored list by the referenced one; false leaves it as it was.
  bool read_event_list(const MATCH_EVENT_LIST_REF& ref);

  int8_t mode = 1;          // 1 after start_match; 0 releases all; 3 releases priorities 1, 2
  int8_t follow_on_side = -1;
  int8_t wrapped = 0;
  int8_t snapshot_flag = 0;
  int8_t follow_on_ending = 0;
  int8_t ready = 0;
  int16_t stored_count = 0;
  int16_t write_index = 0;
  int16_t release_end = -1;
  int16_t read_index = 0;
  int16_t copy_cursor = 0;
  // Sound slots by display machine (the sound layer answers into them later).
  int event_sound_slot[EVENT_SEATS];
  int crowd_loop_slot[EVENT_SEATS];
  MATCH_EVENT queue[EVENT_QUEUE_SLOTS] = {};
  MATCH_EVENT_SNAPSHOT snapshots[EVENT_QUEUE_SLOTS] = {};
  MATCH_EVENT stored[STORED_EVENTS];
  int32_t period_end_seen = -1;
  int32_t seat_clock[EVENT_SEATS] = {};
  int32_t hold = 0;
  uint8_t commentary_speed = 125;  // 20..150

 private:
  int8_t merge_depth_ = 0;  // combinations made within one raise
};
