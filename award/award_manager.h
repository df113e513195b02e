// The award manager: the one owner of every individual award of the game. It keeps a group
// of awards for the World Cup, the other internationals, Europe and each nation with
// awards of its own (29 slots), the season's and the calendar year's rating lists that
// every played match feeds, the past winners' files, the open shortlists and the nominee
// each human manager has picked. The day loop steps it once a day; the match day hands it
// every played match.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "award/award.h"
#include "award/nation_awards.h"
#include "award/team_award.h"
#include "award/year_ratings.h"

class COMP_TEXT;
class FILE_LLIST;
struct FIXTURE;
struct LLIST;
struct MATCH_RECORD;
struct NATION;
struct NEWS_ITEM;

constexpr int AWARD_GROUP_SLOTS = 29;
constexpr const char* AWARDS_MEMBER = "awards.dat";
constexpr const char* PAST_YEAR_AWARDS_FILE = "past_year_awards.tmp";
constexpr const char* PAST_TEAM_AWARDS_FILE = "past_team_awards.tmp";
constexpr int AWARDS_MEMBER_TAG = 22;

// A human manager's pick on the award screen: the nominee (-1 none) and the award.
struct AWARD_CHOICE {
  int32_t person = -1;
  int32_t slot = -1;
  int32_t position = -1;
};

class AWARD_MANAGER {
 public:
  // With a save path the member is read; without one, or when it cannot be read, every
  // group is built afresh with empty lists.
  explicit AWARD_MANAGER(const char* save_path = nullptr);
  ~AWARD_MANAGER();
  AWARD_MANAGER(const AWARD_MANAGER&) = delete;
  AWARD_MANAGER& operator=(const AWARD_MANAGER&) = delete;
  bool loaded() const { return loaded_; }

  // The groups the world and its active nations call for, each without awards decided.
  void build_nation_awards();

  // "awards.dat": 1, or 0 after one report (a damaged member changes nothing).
  int save_to_disk(const char* save_path) const;
  int load_from_disk(const char* save_path);
  std::vector<uint8_t> member_bytes() const;
  int load_member(const uint8_t* data, std::size_t size);

  void process_day(const DATE& date);
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match);
  int matches_processed() const { return matches_; }

  // The chains of the past-winner files: an award's two offsets move with each append.
  int add_past_year_award(const PAST_YEAR_AWARD& record, int32_t& first, int32_t& last);
  LLIST* get_past_year_awards(int32_t first, int32_t last) const;
  int add_past_team_award(const TEAM_AWARD_BLOCK& block, int32_t& first, int32_t& last);
  LLIST* get_past_team_awards(int32_t first, int32_t last) const;

  // Look-ups.
  NATION_AWARDS* find_nation_awards(const NATION* nation) const;
  AWARD* find_award(const STAFF_COMP* record) const;
  AWARD* find_award_of_comp(const COMP_RECORD* comp) const;
  // The award a news item or a screen names by its slot and position; none when absent.
  AWARD* get_award(int32_t slot, int32_t position) const;
  // The group of a slot (the World Cup 0, the internationals 1, Europe 2); none when absent.
  NATION_AWARDS* get_group(int32_t slot) const;
  // Puts a group of the caller's own in the slot in place of the one built (a test's small
  // group); nothing for a slot outside the table.
  void set_group(int32_t slot, std::unique_ptr<NATION_AWARDS> group);
  YEAR_RATINGS* season_list() const { return season_.get(); }
  YEAR_RATINGS* calendar_list() const { return calendar_.get(); }

  // The texts of news types 27 (an award's result) and 28 (an invitation to vote).
  int award_news_text(int32_t slot, int32_t position, const NEWS_ITEM* item, COMP_TEXT* text, int part) const;
  int vote_news_text(const NEWS_ITEM* item, COMP_TEXT* text, int part) const;

  // The open shortlists, for the award screens: the list's index, -1 when it cannot grow.
  int register_shortlist(AWARD_SHORTLIST* shortlist);
  const std::vector<AWARD_SHORTLIST*>& shortlists() const { return register_; }

  // A human manager's pick (none to forget it); the pick when it names the person.
  void set_manager_choice(const STAFF* manager, const STAFF* person, int32_t slot, int32_t position);
  const AWARD_CHOICE* get_manager_choice(const STAFF* manager, const STAFF* person) const;

 private:
  std::unique_ptr<NATION_AWARDS> slots_[AWARD_GROUP_SLOTS];
  std::unique_ptr<YEAR_RATINGS> season_;
  std::unique_ptr<YEAR_RATINGS> calendar_;
  FILE_LLIST* past_years_ = nullptr;
  FILE_LLIST* past_teams_ = nullptr;
  std::vector<AWARD_SHORTLIST*> register_;
  AWARD_CHOICE choices_[16];
  bool loaded_ = false;
  int matches_ = 0;
};

// The most bytes a sound "awards.dat" of the loaded world can hold.
std::size_t awards_member_most();

// The one award manager of a running game, or none.
extern AWARD_MANAGER* award_manager;
// Replaces any earlier one: the saved game's awards when given one (0 when that fails and
// fresh awards were built), else a new game's.
int create_award_manager(const char* save_path = nullptr);
void destroy_award_manager();
