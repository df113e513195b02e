// NEWS: the game's one news store. Every subsystem hands it items for one manager or an
// audience; it keeps a ring of the last 100 items for each human-manager seat, gives every
// stored item a key, and answers the look-ups of the news screen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "news/news_item.h"
#include "state/game_ops.h"

class COMP_TEXT;
struct CLUB;
struct COMP_RECORD;
struct CONTINENT;
struct NATION;
struct STAFF;

constexpr int NEWS_RING_SIZE = 100;
constexpr const char* NEWS_MEMBER = "news.dat";
// The member's most: 16 blocks of items, the seat table and the counts.
constexpr std::size_t NEWS_MEMBER_MOST = 4 + 16 * NEWS_RING_SIZE * sizeof(NEWS_ITEM) + 4 + 16 * 12 + 4;

#pragma pack(push, 1)
struct NEWS_SEAT {
  int32_t first;   // index of the seat's block in the item array, -1 until its first item
  int32_t next;    // where the next item goes, first .. first + 99
  int32_t unread;
};
#pragma pack(pop)
static_assert(sizeof(NEWS_SEAT) == 12);

class NEWS {
 public:
  // The saved game's store (news.dat of the archive), or an empty one without a path or
  // when the archive holds no news.
  explicit NEWS(const char* save_path = nullptr);

  // Each answers 1, or 0 after a report; an audience delivery stops at the first failure.
  int add_for_manager(NEWS_ITEM* item, const STAFF* manager);
  int add_for_audience(NEWS_ITEM* item, const CLUB* club, const COMP_RECORD* division, const NATION* nation,
                       const CONTINENT* continent, int audience);
  // The club's human manager; 0 without a report when the club has none.
  int add_for_club(NEWS_ITEM* item, const CLUB* club);
  int add_for_division(NEWS_ITEM* item, const COMP_RECORD* division);
  // The managers of the nation's clubs and of its national team.
  int add_for_nation(NEWS_ITEM* item, const NATION* nation);
  int add_for_nation_clubs(NEWS_ITEM* item, const NATION* nation);
  int add_for_continent(NEWS_ITEM* item, const CONTINENT* continent);
  int add_for_all(NEWS_ITEM* item);
  // A nation's competition to its clubs' managers, else a continent's to the continent's,
  // else to every manager.
  int add_for_competition(NEWS_ITEM* item, const COMP_RECORD* comp);

  // The manager's items of the category (0 all), newest first.
  std::vector<NEWS_ITEM> copy_category(const STAFF* manager, int category) const;
  // The item with the key, of the manager or (none) of the whole store.
  int find_item(const STAFF* manager, int32_t key, NEWS_ITEM* out) const;
  int set_item_param(const STAFF* manager, int32_t key, int8_t index, int32_t value, NEWS_ITEM* copy);
  // The action an item offers its manager: 0 none, 1 offered, 2 an answer owed. The label
  // (at least 51 bytes, translated) and the opener are cleared first. A look that finds
  // the question gone marks the stored item (types 34, 39 and 4004), so it stays gone.
  using Opener = int (*)(const STAFF* manager, int32_t key);
  int get_action(const NEWS_ITEM* item, const STAFF* manager, char* label, int size, Opener* opener);
  // The answer given for a manager who does not answer himself, when one is owed, for
  // his club or his national team (side), the way a computer-run club answers.
  void auto_handle(const NEWS_ITEM* item, const STAFF* manager, const CLUB* side);
  // The answers of the items that never offer an action (types 4008 and 4022: the side's
  // free squad numbers), for delivery to a manager on holiday while parameter 7 is 0.
  void auto_handle_unoffered(const NEWS_ITEM* item, const STAFF* manager, const CLUB* side);
  int count_unread(const STAFF* manager, int category) const;
  // Whether the manager has unread news (urgent: an answer owed, or unread news that asks
  // him for a response).
  // Whether an answer is still owed for the item: an owed item stays unread and urgent. The
  // look may write the item's marks (types 34, 39, 4004), so the store is not const.
  bool answer_owed(const NEWS_ITEM* item, const STAFF* manager);
  bool needs_attention(const STAFF* manager, int urgent_only);
  // An item whose answer screen opened nothing is passed over until the next stop of the
  // days (end_turn_passes): it no longer makes his news need attention, so that nothing he
  // cannot answer holds his turn or stops the days early.
  void pass_for_turn(const STAFF* manager, int32_t key);
  bool passed_for_turn(const STAFF* manager, int32_t key) const;
  void end_turn_passes();
  // Marks his unread copies of the item read, but not one whose answer is still owed;
  // with others, also for the other active managers at his machine. 0 when he has no news.
  int mark_read(const STAFF* manager, int32_t key, int others);
  // The automatic answers for every item of his ring, newest first, for the team; 1.
  int rerun_actions(const STAFF* manager, const CLUB* team);
  // For a manager who leaves: the answers for his club and his national team, then his
  // ring emptied (the block stays his).
  void clear_manager(const STAFF* manager);

  // news.dat in the archive; 1, or 0 after a report (a damaged member changes nothing;
  // a missing one is no failure).
  int load_from_disk(const char* save_path);
  int save_to_disk(const char* save_path) const;
  // The member's bytes and their reading (every count and index checked first).
  std::vector<uint8_t> member_bytes() const;
  int load_member(const uint8_t* data, std::size_t size);

  int32_t key_counter() const { return key_counter_; }
  const NEWS_SEAT& seat_entry(int seat) const { return seats_[seat]; }
  std::size_t item_count() const { return items_.size(); }

  // The item's headline (part 0) or body (part 1) for the reading manager, built by the
  // owner of its type; quoting only when a message quotes another. The text is cleared
  // first; 1 once the owner was asked, 0 after a report (the text left empty).
  int build_text(const NEWS_ITEM* item, const STAFF* manager, COMP_TEXT* text, int part, int quoting) const;

 private:
  int seat_of(const STAFF* manager, int line) const;
  void clear();
  // The seat's stored items newest first, until the visit answers true (then true).
  template <class Visit>
  bool walk_newest(int seat, Visit visit) const;
  // The slot of the seat's ring holding the key (the kept slot while it still does), -1
  // when it is gone.
  int32_t find_slot(int seat, int32_t key, int32_t kept = -1) const;
  // The automatic answer of the item with the key for the side, on a copy: the answer
  // may deliver more news and move the array. False when the item has left the ring.
  bool answer_by_key(int seat, int32_t kept, int32_t key, const STAFF* manager, const CLUB* side);
  // The answers for a manager on holiday of the item just stored at the slot.
  void answer_on_holiday(int seat, int32_t stored, int32_t key, const STAFF* manager);
  int mark_read_in_ring(int seat, int32_t key, const STAFF* manager);
  template <class Wants>
  int add_for_each(NEWS_ITEM* item, uint8_t audience, Wants wants);

  bool passed(int seat, int32_t key) const;

  std::vector<NEWS_ITEM> items_;
  NEWS_SEAT seats_[16];
  std::vector<int32_t> passed_[16];  // keys passed over this turn, by seat
  int32_t key_counter_ = 0;
};

// The opener of an answering screen the game registers (value: the manager's person,
// flag: the item's key); until a screen registers it, it opens nothing and answers 0.
int open_news_answer_screen(GameOp op, const STAFF* manager, int32_t key);
template <GameOp op>
int news_screen_opener(const STAFF* manager, int32_t key) {
  return open_news_answer_screen(op, manager, key);
}

// The press answer of the item's story for the manager: opens the media response screen;
// 0 when it cannot open.
int open_media_response_screen(const STAFF* manager, int32_t key);

// The automatic answer to a player's transfer request: granted when 1.5 x his value is
// above the consideration figure; a refusal moves his contract happiness by the change.
bool transfer_request_granted(int64_t consideration, int64_t value);
int refused_request_happiness_change(int loyalty);

// The store of the running game; none before a game exists.
extern NEWS* news;
void create_news(const char* save_path = nullptr);
void destroy_news();

// Whether a human manager runs the club (its senior side, away teams included).
int club_has_human_manager(const CLUB* club);
