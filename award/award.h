// AWARD: one individual award of the game, bound to its award record (names, nation or
// continent) and often to a competition. Its winners gain reputation, enter their staff
// histories and are announced as news of type 27, whose text the award writes. The three
// kinds derive from it: a month award, a year award and a team award.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/member_in.h"

class COMP_TEXT;
struct CLUB;
struct NEWS_ITEM;
struct PLAYER;
struct STAFF;
struct STAFF_COMP;
struct COMP_RECORD;

constexpr int32_t NEWS_AWARD = 27;
constexpr int32_t NEWS_AWARD_VOTE = 28;
// The parameter that marks an item whose text may be varied; any other value asks for
// the plain body.
constexpr int32_t AWARD_NEWS_MARKER = 270569;

constexpr uint8_t AWARD_TEAM = 0;
constexpr uint8_t AWARD_YEAR = 1;
constexpr uint8_t AWARD_MONTH = 2;

// The competition argument of an award that belongs to none (-1 is a named competition
// the world lacks).
constexpr int32_t AWARD_NO_COMP = -2;

#pragma pack(push, 1)
// One place of a year result: the winner's names (kept so that a reused person record
// still names him), his person, a value (goals for a scoring award) and his club.
struct PAST_YEAR_PLACE {
  int32_t names[3];  // 0 first, second and common name, -1 absent
  int32_t person;    // 12 -1 none
  int32_t value;     // 16
  int32_t club;      // 20 -1 none
};
// A year result: the record of "past_year_awards.tmp".
struct PAST_YEAR_AWARD {
  int16_t year;
  PAST_YEAR_PLACE places[3];
};
#pragma pack(pop)
static_assert(sizeof(PAST_YEAR_PLACE) == 24 && sizeof(PAST_YEAR_AWARD) == 74);
static_assert(offsetof(PAST_YEAR_AWARD, places) == 2);

// "awards.dat" as a reader walks it: the member's bytes, and the past-winner files the
// awards' chains point into. The first failure is kept for the one report a load makes.
struct AWARD_READER {
  MEMBER_IN in;
  const std::vector<uint8_t>* year_file = nullptr;  // "past_year_awards.tmp" as on disk
  const std::vector<uint8_t>* team_file = nullptr;  // "past_team_awards.tmp"
  const char* source = nullptr;
  int line = 0;
  const char* why = nullptr;

  bool fail(const char* failing_source, int failing_line, const char* description) {
    if (!why) {
      source = failing_source;
      line = failing_line;
      why = description;
    }
    return false;
  }
  template <class T>
  bool value(T& v) { return in.value(v); }
  bool take(void* out, std::size_t n) { return in.take(out, n); }
};

// Whether (first, last) names a sound chain of records of the size in the file: both -1,
// or both on element boundaries inside it, the walk from first reaching last without a
// loop, and last the end of its chain.
bool award_chain_ok(const std::vector<uint8_t>* file, int32_t record_size, int32_t first, int32_t last);

// Little-endian appends of the saved forms.
template <class T>
void put_value(std::vector<uint8_t>& out, const T& v) {
  const auto* p = reinterpret_cast<const uint8_t*>(&v);
  out.insert(out.end(), p, p + sizeof v);
}

class AWARD {
 public:
  AWARD(uint8_t kind, int32_t slot, int32_t position, int32_t record, int16_t home_value, int16_t world_value,
        int32_t comp, int32_t player_award);
  virtual ~AWARD() = default;
  AWARD(const AWARD&) = delete;
  AWARD& operator=(const AWARD&) = delete;

  // The virtual operations in their table's order.
  virtual void save_to_disk(std::vector<uint8_t>& out) const;
  virtual bool load_from_disk(AWARD_READER& in);
  // Part 0 the headline, 1 the body, for the reading manager.
  virtual int news_text(const NEWS_ITEM* item, COMP_TEXT* text, int part) const;

  // An award whose record or named competition the world lacks keeps its place in its
  // group but is never decided or announced.
  bool is_bound() const { return bound_; }
  const STAFF_COMP* record() const;
  const COMP_RECORD* comp_record() const;

  uint8_t kind;
  int32_t award_record;   // STAFF_COMP index, -1 missing
  int32_t comp;           // COMP_RECORD index, -1 none
  int32_t slot;
  int32_t position;
  int16_t home_value;
  int16_t world_value;
  int32_t player_award;   // 1 a player award, 0 a manager award

 protected:
  // The award's names as links on the text (kind 2004 on its long and short names).
  void link_names(COMP_TEXT* text) const;

 private:
  bool bound_;
};

// The playing record of a man a season's award may name: none for one who has retired
// and waits for his regen, whose record the next new player may take.
const PLAYER* playing_record_of(const STAFF* person);

// Raises the winner's reputations to the award's values (a player's with playing data, a
// manager's with non-playing data) and offers a player to the clubs; a manager's job
// security at his club rises by 1000 and to at least 6500.
void raise_winner_reputation(const STAFF* person, const CLUB* club, int home_value, int world_value, int player_award);

// The words of an award's news text, by the comments of its template's placeholders:
// the persons in order (a "player name" without a dash repeats the first), the club, the
// award, the month, the position word, the date range and a number in words. Each class
// is a grammatical class byte.
struct AWARD_WORDS {
  std::string persons[3];
  std::string club, award, month, position, range, number;
  int club_class = 100, award_class = 100, position_class = 100;
};
std::string award_text(const char* tmpl, const AWARD_WORDS& words);
// The links of a text: the person while he carries the names, and a club by its words.
void award_link_person(COMP_TEXT* text, const std::string& name, const STAFF* person);
void award_link_club(COMP_TEXT* text, const CLUB* club);
// The names of a person from index at on: the three name references.
void award_put_names(NEWS_ITEM& item, int at, const STAFF* person);
void award_get_names(const NEWS_ITEM* item, int at, int32_t names[3]);

// A club index as saved: a club of the table or -1.
bool award_club_ok(int32_t club);
// Name indexes as saved: each of its table or -1.
bool award_names_ok(int32_t first, int32_t second, int32_t common);
