// MEDIA: the press's memory. It keeps every story that has run about a person or a club,
// with the manager's answer, and every club's interest in a player; both tables are kept
// sorted and travel in the saved game as media.dat.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/date.h"

class COMP_TEXT;
struct NEWS_ITEM;
struct CLUB;
struct FIXTURE;
struct STAFF;
struct STAFF_CONTRACT;
struct MATCH_INCIDENT;
// What the match day hands the press about a player: the match engine's incident.
using PRESS_EVENT = MATCH_INCIDENT;

// Story letters of the match runs.
constexpr char STORY_WINLESS_RUN_ENDED = 'Q';
constexpr char STORY_UNBEATEN_RUN_ENDED = 'P';

// The stored news types: a player's unhappiness, a player speaking out, praise, a club story.
constexpr int32_t NEWS_SUPPORT_REQUEST = 3023;
constexpr int32_t NEWS_PLAYER_UNHAPPY = 3024;
constexpr int32_t NEWS_PLAYER_SPEAKS_OUT = 3033;
constexpr int32_t NEWS_PLAYER_THANKS = 3034;
constexpr int32_t NEWS_PLAYER_APOLOGY = 3035;
constexpr int32_t NEWS_PLAYER_DEFIANCE = 3036;
constexpr int32_t NEWS_PLAYER_PRAISE = 3037;
constexpr int32_t NEWS_CLUB_STORY = 3039;
constexpr int32_t NEWS_TRANSFER_RUMOUR = 4028;

// The praise kinds of news 3037.
constexpr int PRAISE_FIRST_CAP = 41, PRAISE_YOUNG_PROSPECT = 42, PRAISE_IN_FORM = 43, PRAISE_CALL_UP = 44,
              PRAISE_IMPROVING = 45, PRAISE_BIG_FISH = 46, PRAISE_EXPERIENCE = 47, PRAISE_RISING_STAR = 48,
              PRAISE_WORLD_CLASS = 49, PRAISE_NEW_SIGNING = 50, PRAISE_TOURNAMENT_TIP = 51,
              PRAISE_TOURNAMENT_STAR = 52;
// The rumour variants of news 4028.
constexpr int RUMOUR_LINKED = 0, RUMOUR_NEWSPAPER = 1, RUMOUR_AGENT = 2, RUMOUR_PLAYER_SPEAKS = 36;

// The manager's answers to a story.
constexpr uint8_t ANSWER_NONE = 0;
constexpr uint8_t ANSWER_POSITIVE = 1;
constexpr uint8_t ANSWER_NEGATIVE = 2;
constexpr uint8_t ANSWER_NO_COMMENT = 3;

constexpr int32_t MEDIA_MOST_FEE = 50000000;
constexpr const char* MEDIA_MEMBER = "media.dat";
// The most bytes the member can hold for the loaded world.
std::size_t media_member_most();

#pragma pack(push, 1)
struct MEDIA_STORY {
  DATE date;
  int32_t person;  // -1: a story about the club alone
  int32_t club;    // -1: none given
  uint8_t answer;
  int8_t story_kind;
  int32_t news_type;
};
struct TRANSFER_INTEREST {
  int32_t person;
  int32_t club;
  DATE date;
  uint8_t rumour_state;  // 0 new, 1 reported, 2 the player has reacted
  int32_t fee;           // at most MEDIA_MOST_FEE
  int32_t rating;        // the club's rating of him times 100
};
#pragma pack(pop)
static_assert(sizeof(MEDIA_STORY) == 22);
static_assert(sizeof(TRANSFER_INTEREST) == 25);

// Person, then club; a club of -1 on either side equals any club. Negative, 0 or positive.
int compare_person_club(int32_t person_a, int32_t club_a, int32_t person_b, int32_t club_b);

class MEDIA {
 public:
  // Empty, or with a save path the tables of its media.dat (a failed load leaves both empty).
  explicit MEDIA(const char* save_path = nullptr);

  int load_from_disk(const char* save_path);
  int save_to_disk(const char* save_path) const;
  // The member's bytes and their reading, apart from the archive for the checks.
  std::vector<uint8_t> member_bytes() const;
  int load_member(const uint8_t* data, std::size_t size);

  // The club's interest in the player, unless the pair is already noted.
  void add_transfer_interest(const STAFF* person, const CLUB* club, int32_t fee, double rating);
  void remove_transfer_interest(const STAFF* person);
  void add_story(const STAFF* person, const CLUB* club, int32_t news_type, int8_t kind, uint8_t answer);
  // The answer of the story record of the person (none for a club story without one), the
  // club, the type and the kind; false when no such record lives.
  bool set_story_answer(const STAFF* person, const CLUB* club, int32_t news_type, int8_t kind, uint8_t answer);
  // Whether the story has run (on or after since, when given). Club stories are matched by
  // club and kind alone; news type -1 asks for a story of any type about the person at the
  // club dated since.
  bool find_story(const STAFF* person, const CLUB* club, int32_t news_type, int8_t kind, const DATE* since) const;
  // Drops player stories older than 100 days and club stories older than 40 to 79 days.
  void expire_stories();
  // The day's rumours: drops interests older than 31 days, tells some new ones as news
  // 4028 and lets a player's club declare him not for sale.
  void transfer_rumour_stories();
  static int transfer_rumour_story_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  // Whether his manager has answered a story against him.
  bool find_person_criticised(const STAFF* person) const;
  // The kind of his first story in which he spoke out himself, or 0 (also without a club).
  int8_t find_person_value(const STAFF* person) const;
  bool person_mentioned(const STAFF* person) const;

  const std::vector<MEDIA_STORY>& stories() const { return stories_; }
  // In table order.
  const std::vector<TRANSFER_INTEREST>& interests() const;

  // The press's stories, each recorded here as it runs.
  // A story of the kind (its character code) about the club: the named person or none, the
  // match it follows or none, a run length and, for heavy spending, the net amount (else -1).
  // Refused before the game's start date, for a national team but about a tournament, while
  // the club's story of the kind is remembered, and for a named player of home reputation
  // below 3500.
  void club_story(const CLUB* club, char kind, const STAFF* person, const FIXTURE* fixture, int32_t count,
                  int32_t amount);
  // The headline (part 0) or body of a club story for the reader of the drawn seat; 0 and no
  // text for an item whose ids do not name a club, nation, person or competition of the world.
  static int club_story_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  // A story about the player's form, attitude or unhappiness (news 3024): the caller's kind
  // becomes the story's, or the player speaks out himself; refused silently below home
  // reputation 3500, without a contract, and while the same kind is remembered.
  void player_unhappy_story(const STAFF* player, const CLUB* club, int kind, const FIXTURE* fixture);
  static int player_unhappy_story_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  // A praise story (news 3037): kind 43 (and any other) at his club, 51 and 52 for his
  // national team; the kind told is chosen here, and the praise lifts his reputations.
  void player_praise_story(const STAFF* player, const CLUB* club, char kind, const FIXTURE* fixture);
  static int player_praise_story_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  // The player criticises his team-mates in the press, or the assistant reports him (3033).
  void player_speaks_out_story(const PRESS_EVENT* event, const FIXTURE* match);
  static int player_speaks_out_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  // The press exposes a club's money troubles (the month's close starts it for a club in
  // serious debt): news 6026 to the nation's managers, or to all for a famous club of a top
  // division.
  void finance_expose_story(const CLUB* club);
  static int finance_expose_story_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  // The player's rude gesture to the crowd during the match (news 3019), for the human
  // managers concerned with him; nothing for a player of home reputation below 3500.
  void gesture_story(const STAFF* player, const CLUB* club, const FIXTURE* fixture);
  // The story's item; false when there is none to tell.
  static bool gesture_story_item(const STAFF* player, const CLUB* club, const FIXTURE* fixture, NEWS_ITEM* out);
  static int gesture_story_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);

  // The supporters' and the board's reaction to the manager's answer about the person (or
  // the team) in a story of the kind: their confidence in him moves by the damped amount,
  // which is answered. A move of more than 500 either way is news for the club; its item
  // is not written yet.
  int supporters_react(const CLUB* club, const STAFF* person, int kind, int16_t amount, uint8_t answer);
  int board_reacts(const CLUB* club, const STAFF* person, int kind, int16_t amount, uint8_t answer,
                   bool raised_targets);

  // The answer a computer manager gives to a story of the kind about his player: 1, 2 or 3.
  uint8_t predict_manager_answer(const STAFF* manager, const STAFF* player, int kind);
  // A retired star of 50 caps or more to comment on the club or the player (one is needed).
  const STAFF* find_famous_former_international(const CLUB* club, const STAFF* player);
  // A manager of a rival or fellow top club to comment on the club, or -1.
  int32_t find_rival_manager(const CLUB* club);
  // After the player spoke out the club's supporters, team-mates and staff may turn on him;
  // the clubs said to want him make it worse.
  void turn_club_against_player(int kind, const STAFF* player, const CLUB* club, const int32_t* clubs, int count);

  // The manager's answer to a story about the person (news 3024, 3033, 3037, a rumour of
  // kind 31) or about the club (kinds 60..99), and what it does to the press, supporters,
  // board, squad and the person.
  void answer_person_story(const STAFF* person, const CLUB* club, int kind, uint8_t answer);
  void answer_club_story(const CLUB* club, int kind, uint8_t answer, const STAFF* person);
  void apply_answer_consequences(const CLUB* club, int kind, uint32_t flags, float recent, uint8_t answer,
                                 int press_change, const STAFF* person);
  // The player's reactions to the manager's answer: an apology (3035), thanks (3034),
  // defiance (3036), a request for support (3023).
  void player_apology_story(const STAFF* player, const CLUB* club, int kind);
  void player_thanks_story(const STAFF* player, const CLUB* club, int kind, int flag);
  void player_defiance_story(const STAFF* player, const CLUB* club, int kind, uint8_t answer);
  void support_request_story(const STAFF* player, const CLUB* club, int request, int kind);
  static int player_apology_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  static int player_thanks_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  static int player_defiance_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  static int support_request_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);

 private:
  void clear();
  // A rumour from the interest record at the index (of the table in order) about the
  // player at his current club (none without one).
  void tell_rumour(std::size_t at, const CLUB* current);
  void forget_interest(const TRANSFER_INTEREST& record);
  std::vector<MEDIA_STORY> stories_;
  // The interests are appended as they come and put in order when next read: the player
  // searches note thousands a day, far more often than anything reads them. The keys of
  // the noted pairs answer whether a pair is new.
  mutable std::vector<TRANSFER_INTEREST> interests_;
  mutable std::size_t interests_in_order_ = 0;
  std::unordered_set<uint64_t> interest_keys_;
};

// The game's one press store, built with the game's objects.
extern MEDIA* media;
void create_media(const char* save_path = nullptr);
void destroy_media();

// The level of a reaction of the supporters (audience 0) or the board (1) that moved by h
// to the confidence after: 2 delighted, 3 pleased, 4 disappointed, 5 angry, 9 surprised.
int media_reaction_level(int audience, int h, int confidence_after);

// How well the player stands with the press for a story of the kind (0 without a contract at
// the club; none given: his contract with the club is looked up).
float press_form_rating(const STAFF* player, const CLUB* club, const STAFF_CONTRACT* contract, int kind, uint8_t mode,
                        float extra);
// Five times the rating as the answer prediction reads it, truncated.
int press_standing(const STAFF* player, const CLUB* club, int kind);
// The text of a reaction item (3040): headline (part 0) or body.
int press_reaction_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
// Tells the club's human manager of a strong reaction (audience 0 the supporters, 1 the board).
void post_press_reaction(int audience, const CLUB* club, const STAFF* person, int kind, uint8_t answer, int level,
                         int confidence_after, bool raised);

// The kind of outlet that runs a story about the player (the outlet kinds of the pundits).
int pick_story_outlet_kind(const STAFF* person);

// A rude gesture to the crowd after a match (incident kind 11), for a player whose media
// flag is set (the people set-up's "ARSE" line): a one-match ban from today, the gesture
// story and the opposing club's dislike.
void media_discipline_story(const STAFF* player, const CLUB* club, const FIXTURE* fixture);
