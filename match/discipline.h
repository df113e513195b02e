// DISCIPLINE: the game's bookings and bans. It owns the 41 ruling bodies, the table of
// current bans, each person's four body slots, the world bans by nation, the slots set
// aside during loans and the history of finished bans, and routes matches, days and
// seasons to the bodies.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "match/ruling_body.h"

class COMP_TEXT;
class FILE_LLIST;
struct LLIST;
struct NEWS_ITEM;
struct STAFF;

constexpr const char* DISCIPLINE_MEMBER = "discipline.dat";
constexpr const char* BAN_HISTORY_FILE = "ban_history.tmp";
constexpr int BAN_TABLE_LIMIT = 32000;
constexpr int BAN_NEWS = 2002;
// A further ban on top of one in force, worded for the news; the game raises none itself.
constexpr int FURTHER_BAN_NEWS = 2003;

#pragma pack(push, 1)
struct BODY_SLOT {
  uint8_t body;    // BODY_NONE none
  int32_t record;  // -1 none
};
struct DISCIPLINE_PERSON {
  BODY_SLOT slots[BODY_KINDS];  // 0
  int32_t history_first;        // 20
  int32_t history_cursor;       // 24
  uint8_t detached;             // 28
};
struct DETACHED_SLOT {
  int32_t person;
  uint8_t kind;
  uint8_t body;
  int32_t record;
};
struct WORLD_BAN {
  int32_t person;
  int32_t nation;
};
#pragma pack(pop)
static_assert(sizeof(DISCIPLINE_PERSON) == 29 && offsetof(DISCIPLINE_PERSON, history_first) == 20);
static_assert(sizeof(DETACHED_SLOT) == 10 && sizeof(WORLD_BAN) == 8);

// A person's entry as a new game has it: no slots, no history.
DISCIPLINE_PERSON new_discipline_person();

class DISCIPLINE {
 public:
  // With a saved game's path the member is read; without one, or when the read fails,
  // a fresh state for the world's people and nations.
  explicit DISCIPLINE(const char* save_path = nullptr);
  ~DISCIPLINE();
  DISCIPLINE(const DISCIPLINE&) = delete;
  DISCIPLINE& operator=(const DISCIPLINE&) = delete;

  int load_from_disk(const char* save_path);
  // The member's reader over its bytes (the fuzz target calls it): 1, or 0 after a report
  // with the state as before.
  int load_member(const uint8_t* data, std::size_t size);
  int save_to_disk(const char* save_path) const;
  std::vector<uint8_t> member_bytes() const;
  // A fresh state: every person's entry new and the bodies of the played nations.
  void new_game();

  void daily_update(const DATE& today);
  // The new season of a competition (its record id): its body's season reset.
  void season_start(int32_t competition);
  void process_match(const FIXTURE& fixture, const MATCH_RECORD& record);

  bool is_player_suspended(int32_t person, int32_t competition, int ahead = 1, const FIXTURE* fixture = nullptr);
  bool is_player_suspended(const STAFF* person, int32_t competition, int ahead = 1, const FIXTURE* fixture = nullptr);
  int next_booking_ban_for(int32_t person, int32_t competition);
  int get_ban_text(int32_t person, int kind, char* text, int length);
  // A new list of his finished bans (the caller clears and deletes it); none when none.
  LLIST* get_ban_history(int32_t person);
  int get_ban_summary(const BAN& ban, char* text, int length) const;
  int scope_text(const uint8_t bodies[BODY_KINDS], char* text, int length, int global, int form) const;
  static int reason_text(const BAN& ban, char* text, int length);

  void player_transferred(int32_t person, const CLUB* current_club, const CLUB* new_club);
  void player_changed_club(int32_t person);
  void loan_ended(int32_t person);
  void drop_detached_slots(int32_t person);
  void reset_person(int32_t person);
  // 1 when his chain was rewound; 0 (reported) for a person without player data.
  int delete_person_history(int32_t person);

  // Services of the bodies.
  // The ban as stored: merged set when it went onto a current ban.
  void add_ban(int32_t person, BAN& ban);
  void end_ban(int32_t person, int16_t ban_index);
  void update_ban(int32_t person, int body, int count_match);
  void advance_world_bans(const CLUB* club);
  int apply_gravest_offence(const TEAM_SHEET_ENTRY& entry, const FIXTURE& fixture, RULING_BODY* body);
  void raise_ban_news(int32_t person, const BAN& ban, const FIXTURE* fixture);
  // The news module's text of an item of BAN_NEWS: headline (body 0) or body (1), with
  // its links. 1, or 0 after a report.
  int ban_news_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) const;
  // The same for an item of FURTHER_BAN_NEWS, whose parameters are those of BAN_NEWS.
  int news_text_2003(const NEWS_ITEM* item, int body, COMP_TEXT* text) const;
  int32_t get_body_record_index(int32_t person, int kind, int body) const;
  void set_body_slot(int32_t person, int kind, int body, int32_t record);
  DETACHED_SLOT* find_detached_slot(int32_t person, int kind);

  RULING_BODY* body(int index) const {
    return index >= 0 && index < RULING_BODIES ? bodies_[static_cast<std::size_t>(index)].get() : nullptr;
  }
  BAN* ban_at(int index) { return index >= 0 && index < ban_count_ ? &bans_[static_cast<std::size_t>(index)] : nullptr; }
  int ban_count() const { return ban_count_; }
  int ban_capacity() const { return ban_capacity_; }
  int32_t people() const { return static_cast<int32_t>(persons_.size()); }
  DISCIPLINE_PERSON* person_entry(int32_t person) {
    return person >= 0 && person < people() ? &persons_[static_cast<std::size_t>(person)] : nullptr;
  }
  const std::vector<WORLD_BAN>& world_bans() const { return world_bans_; }
  const std::vector<DETACHED_SLOT>& detached_slots() const { return detached_; }
  // The bodies that a world's played nations call into being.
  static bool body_exists_in_world(int index);

 private:
  // The words of a ban item, or of a further ban's (FURTHER_BAN_NEWS).
  int word_ban_news(const NEWS_ITEM* item, int body, COMP_TEXT* text, bool further) const;
  void create_ruling_bodies();
  void sort_world_bans();
  void remove_world_ban(int32_t person);
  void free_body_record(int32_t person, int kind);

  std::unique_ptr<RULING_BODY> bodies_[RULING_BODIES];
  std::vector<BAN> bans_;
  int16_t ban_capacity_ = 0;
  int16_t ban_count_ = 0;
  std::vector<WORLD_BAN> world_bans_;
  std::vector<DISCIPLINE_PERSON> persons_;
  std::unique_ptr<FILE_LLIST> history_;
  std::vector<DETACHED_SLOT> detached_;
};

// The discipline of a running game; none before one exists.
extern DISCIPLINE* discipline;
void create_discipline(const char* save_path);
void destroy_discipline();
