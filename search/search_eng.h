// The name search of the find screens: clubs, national teams, players and staff whose
// names, or the names of their club, division, nation or continent, hold a typed text; and
// the text test the search filters and the news screen's filter ask too.
#pragma once
#include <cstdint>
#include <memory>

struct CLUB;
struct COMP_RECORD;
struct CONTINENT;
struct NATION;
struct STAFF;

// The most of a typed text that is looked for; the rest of a longer one is not.
constexpr int TYPED_TEXT_MOST = 50;

// Whether the pattern occurs at some position of the string, compared without regard to
// case in the current language's collation. With the word flag the pattern is split at
// its spaces and any one of its words is enough. A pattern longer than the string is
// never found; an empty pattern (word flag 0) is found in any string; a missing argument
// is an error (false).
bool text_contains(const char* string, const char* pattern, int word_flag);

// Whether the text occurs in one of the record's names (a club's two, a competition's
// three, a nation's four, a continent's five, a person's seven name styles); false for a
// missing record or text.
bool text_in_club(const CLUB* club, const char* text);
bool text_in_competition(const COMP_RECORD* competition, const char* text);
bool text_in_nation(const NATION* nation, const char* text);
bool text_in_continent(const CONTINENT* continent, const char* text);
bool text_in_person_name(const STAFF* person, const char* text);

class SEARCH_ENG {
 public:
  // Room for as many results as there are people (the largest answer), made once.
  SEARCH_ENG();
  ~SEARCH_ENG();
  SEARCH_ENG(const SEARCH_ENG&) = delete;
  SEARCH_ENG& operator=(const SEARCH_ENG&) = delete;

  // Clubs (national 0) or every nation's first national team (national 1) whose own
  // names or those of their division, nation or continent hold the text; an empty text
  // takes them all. Sorted by short name.
  void find_clubs(const char* text, int national);
  // Players (staff 0) or staff (staff 1) whose names or those of their nationalities,
  // club, division or club's nation hold the text; in the people's order.
  void find_people(const char* text, int staff);

  int32_t count() const { return count_; }
  CLUB* club(int32_t i) const;
  STAFF* person(int32_t i) const;

  // Kept for the find screens.
  char screen_bytes[51] = {};
  uint8_t mode = 2;

 private:
  std::unique_ptr<void*[]> results_;
  int32_t capacity_ = 0;
  int32_t count_ = 0;
};
