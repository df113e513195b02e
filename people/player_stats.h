// Season statistics of players, by scope (2 this season, 6 the running average of recent
// seasons ...) and statistic number.
#pragma once
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct PLAYER;
struct STAFF;

class PLAYER_STATS {
 public:
  // The statistic of the player's record, or fallback when none is kept.
  float get_stat(const PLAYER* player, int scope, int statistic, float fallback) const;
  // His figure of the statistic for the season in progress (0 without one).
  float get_season_rating(const PLAYER* player, int statistic) const { return get_stat(player, 2, statistic, 0); }
  void set_stat(const PLAYER* player, int scope, int statistic, float value);

  // Recent form: the sum of his last five match ratings (0 while he has none); his latest
  // rating (6.5 while he has none).
  int recent_form(const PLAYER* player) const;
  float last_rating(const PLAYER* player) const;
  void record_rating(const PLAYER* player, float rating);
  // The mean of every match rating given, by mode (0 matches played tick by tick, else
  // quick results); 6.8 while none has been given.
  float average_match_rating(int mode) const;
  void add_match_rating(int mode, float rating);

  // Takes a played match into the players' season figures. Per-match figures are not kept
  // yet, so the matches are only counted.
  void update_after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int matches_recorded() const { return matches_recorded_; }

  // The languages people have learnt, fluency 0..10. add appends an entry; raise adds to
  // the existing entry (or appends one).
  void add_language_entry(const STAFF* person, int language, int fluency, int sort);
  void raise_language_fluency(const STAFF* person, int language, int amount, int sort);
  // His fluency in the language, -1 without an entry.
  int language_fluency(const STAFF* person, int language) const;

 private:
  std::map<std::tuple<int32_t, int, int>, float> stats_;
  std::map<int32_t, std::vector<float>> ratings_;  // newest last, at most five
  double rating_sum_[2] = {0, 0};
  int32_t rating_count_[2] = {0, 0};
  struct LANGUAGE_ENTRY {
    int32_t person;
    int language;
    int fluency;
  };
  std::vector<LANGUAGE_ENTRY> languages_;
  int matches_recorded_ = 0;
};

extern PLAYER_STATS* player_stats;
void create_player_stats();
void destroy_player_stats();
// The statistic through the global store; the fallback without one.
float player_stat(const PLAYER* player, int scope, int statistic, float fallback);
// His appearances for the club from his career entries; 0 until careers are kept.
int player_club_appearances(const STAFF* person, const CLUB* club);
// His career goals for the club (any club when none); 0 until careers are kept.
int player_career_goals(const STAFF* person, const CLUB* club);
