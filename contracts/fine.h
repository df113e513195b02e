// The fines: a manager warns or fines one of his players for a reason; whether the action
// was justified by the player's record decides how the player, his team-mates, the
// assistant manager and the board take it. A fine moves no money. The saved game's member
// "fine.dat" keeps the actions still active, each club's count of unjustified ones and the
// coaches' reports still to come.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/db_date.h"

class COMP_TEXT;
struct CLUB;
struct NEWS_ITEM;
struct STAFF;

constexpr const char* FINE_MEMBER = "fine.dat";

// The news of the fines.
constexpr int32_t NEWS_FINE_REACTION = 3014;
constexpr int32_t NEWS_COACH_REACTION = 5011;
constexpr int32_t NEWS_BOARD_FINES = 6020;

// Severities: a warning, a week's and two weeks' wages.
constexpr int FINE_WARNING = 1, FINE_ONE_WEEK = 2, FINE_TWO_WEEKS = 3;
// Reasons; FINE_ABSENT is an unprofessional-behaviour action against a man absent without
// leave, worded as no reason.
constexpr int FINE_NO_REASON = 0, FINE_UNPROFESSIONAL = 1, FINE_DISMISSAL = 2, FINE_VIOLENCE = 3,
              FINE_POOR_PERFORMANCE = 4, FINE_ABSENT = 5;
// The reaction of 3014 (parameter 5).
constexpr int32_t FINE_FELT_UNFAIR = 0, FINE_SQUAD_PROTESTS = 1, FINE_ACCEPTED = 2;
// The most a club's count of unjustified actions reaches.
constexpr uint8_t FINE_MOST_COUNT = 100;
// The most actions and coach's reports kept (their lists' 16-bit counts).
constexpr int32_t FINE_MOST_RECORDS = 65535;

#pragma pack(push, 1)
struct FINE_RECORD {
  int32_t person;     // 0
  uint8_t reason;     // 4
  uint8_t justified;  // 5
  DATE expiry;        // 6 the day of the action plus a week for each step of severity
};
// A coach's report on how a player took a justified action, due from a later day.
struct COACH_REACTION {
  int32_t coach;   // 0 the club's assistant manager
  int32_t player;  // 4
  uint8_t kind;    // 8 1 moved to improve, 2 struggling with the pressure
  DATE due;        // 9
};
#pragma pack(pop)
static_assert(sizeof(FINE_RECORD) == 14 && sizeof(COACH_REACTION) == 17);

class FINE {
 public:
  // Without a save: no actions and every club's count 0. With one, "fine.dat" is read; a
  // save without the member starts so, a damaged member is refused (reported).
  explicit FINE(const char* save_path = nullptr);

  int load_from_disk(const char* save_path);
  int save_to_disk(const char* save_path) const;
  // The member's reader (the fuzz target feeds it): 1, or 0 after a report with the fines
  // as they were.
  int load_member(const uint8_t* data, std::size_t size);
  std::vector<uint8_t> member_bytes() const;
  bool refused() const { return refused_; }

  // Once a day: one expired action and one due coach's report go.
  void daily_update();
  // A new season: the club's count is halved.
  void halve_club_count(const CLUB* club);
  // Its manager leaves: the count starts again.
  void reset_club_count(const CLUB* club);
  int club_count(const CLUB* club) const;

  // The manager disciplines the player (severity 1..3, reason 0..4).
  void discipline_player(const STAFF* player, int severity, int reason);
  bool is_justified(const STAFF* player, int severity, int reason);
  // The reason's words (lower case for the news); empty with a capacity below 50.
  static void format_reason(int reason, char* out, int capacity, int lower);

  static int format_reaction_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  static int format_coach_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  static int format_board_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);

  const std::vector<FINE_RECORD>& records() const { return records_; }
  const std::vector<uint8_t>& club_counts() const { return counts_; }
  const std::vector<COACH_REACTION>& coach_reactions() const { return reactions_; }
  // Since the object was made (not saved): the actions taken, and those judged justified.
  int32_t actions() const { return actions_; }
  int32_t justified_actions() const { return justified_; }

 private:
  void post_reaction_news(const STAFF* player, const CLUB* club, int severity, int reason, int reaction,
                          int improvement);
  void post_coach_news(const COACH_REACTION& report);
  void post_board_news(const CLUB* club, int value);
  // An unjustified action: the club's count and its board, then the player and his
  // team-mates; each false when the action ends there, kept by no record.
  bool board_hears(const CLUB* club, int severity, int reason);
  bool player_reacts(const STAFF* player, const CLUB* club, int severity, int reason);
  uint8_t* count_of(const CLUB* club);
  std::vector<FINE_RECORD> records_;
  std::vector<uint8_t> counts_;
  std::vector<COACH_REACTION> reactions_;
  bool refused_ = false;
  int32_t actions_ = 0, justified_ = 0;
};

// The most bytes "fine.dat" holds for a world of that many clubs.
int64_t fine_member_most(int32_t clubs);

// The fines of a running game; may not exist.
extern FINE* fine_manager;
// For the loaded world, from the save when given; 0 when its member was refused.
int create_fine_manager(const char* save_path = nullptr);
void destroy_fine_manager();
