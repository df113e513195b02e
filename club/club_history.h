// The clubs' history lists: each club's season results and cup runs. Until the lists are
// kept, each call is only remembered for the tests.
#pragma once
#include <cstdint>
#include <vector>

class COMP;
struct CLUB;

class CLUB_HISTORY {
 public:
  // At the end of an edition: each club's result (a league's season, a cup's stage reached).
  static void add_competition_result(const COMP* comp);
  // The record ids of the competitions handed over so far, oldest first.
  static std::vector<int32_t>& calls();
};

// A club's season in a league: the competition, the table's year, its place and games.
struct CLUB_LEAGUE_HISTORY_ENTRY {
  int32_t comp = -1;
  int16_t year = 0;
  uint8_t position = 0;
  uint8_t games = 0;
};

// The club's row in its division's running table: 1 when found. complete (when given) is
// whether the division's edition has finished; stage (when given) the table's object.
// The stages are not walked yet: the division's own table answers.
int find_current_league_entry(const CLUB* club, CLUB_LEAGUE_HISTORY_ENTRY* entry, int32_t* complete, COMP** stage);

// Whether the history folder holds a written history of the subject ("<name>.his"):
// only in English and outside a network game.
int has_written_history(const char* name);
// The written-history browser on the subject; it has not joined yet: 0.
inline int open_written_history_screen(const char*) { return 0; }
