// SQUAD_MANAGER: fixed squad numbers at the clubs whose division uses them, and the
// squads registered for the three European club competitions. Numbers live in the
// players' contracts, registrations in the people's records; the object itself keeps
// only the year of the last first registration phase, saved as "squad_manager.dat".
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;
struct DATE;
struct NEWS_ITEM;
class COMP;
class COMP_TEXT;

constexpr const char* SQUAD_MANAGER_MEMBER = "squad_manager.dat";
constexpr int SQUAD_MANAGER_ARCHIVE_TAG = 22;

// A competition's squad_rules bit for fixed squad numbers.
constexpr int8_t SQUAD_RULE_NUMBERS = 0x02;
constexpr int SQUAD_NUMBER_MAX = 50;

// News types.
constexpr int32_t NEWS_SQUAD_NUMBERS = 24;
constexpr int32_t NEWS_REGISTRATION = 25;

// STAFF::european_registration.
constexpr uint8_t REGISTRATION_PENDING = 1;     // for the coming phase, not yet confirmed
constexpr uint8_t REGISTRATION_REGISTERED = 2;
constexpr uint8_t REGISTRATION_TAKEN_OFF = 4;   // off the list for the later stages
constexpr uint8_t REGISTRATION_BARRED = 8;      // never chosen by the registration
constexpr uint8_t REGISTRATION_EXCLUDED = 16;   // never chosen, not counted as registered
constexpr int REGISTRATION_LIMIT = 25;

// The numbering and registration formations, in slot order.
constexpr int NUMBERING_PITCH = 11, NUMBERING_BENCH = 9, REGISTRATION_BENCH = 14;
extern const int16_t NUMBERING_FORMATION[NUMBERING_PITCH + NUMBERING_BENCH];
extern const int16_t REGISTRATION_FORMATION[NUMBERING_PITCH + REGISTRATION_BENCH];

class SQUAD_MANAGER {
 public:
  // A new game's (no archive) or the saved game's manager.
  explicit SQUAD_MANAGER(const char* archive);

  // Whether the club's division uses squad numbers and, with a competition id (not -1),
  // that competition does too.
  bool club_uses_squad_numbers(const CLUB* club, int32_t competition = -1) const;
  // The signed number of the contract binding him to the club (or its first team); 0 none.
  int8_t get_squad_number(const STAFF* person, const CLUB* club) const;
  // 0 means none; outside -50..50 is reported and nothing is stored.
  bool set_squad_number(const STAFF* person, const CLUB* club, int number);
  // Gives one player a free number by his positions, when he has none at the club.
  void assign_squad_numbers(const CLUB* club, const STAFF* person);
  // Numbers the whole squad; with the flag every number a player holds is kept.
  void allocate_club_numbers(const CLUB* club, int flag);
  // The competition's clubs: the computer's numbered, the human managers asked (news 24).
  void number_competition_clubs(COMP* comp, int flag, int force);
  // At a new game, every domestic division that uses numbers.
  void number_new_game_clubs();

  // The phase (1, 2 or 3) whose day the date is, 0 on any other day.
  static int registration_phase_on(const DATE& date);
  void registration_phase(int phase);
  // Registers the club's squad for the phase; returns the number registered.
  int register_club_squad(const CLUB* club, int phase, int confirm);
  void send_registration_news(const CLUB* club, int32_t competition, int phase);
  // The squad members registered (any byte but 0 and 16).
  static int registered_count(const CLUB* club);

  // The texts of news types 24 and 25.
  static int request_squad_numbers_news(const NEWS_ITEM* item, int detailed, COMP_TEXT* text);
  static int registration_news(const NEWS_ITEM* item, int detailed, COMP_TEXT* text);

  bool save_to_disk(const char* archive) const;
  bool load_from_disk(const char* archive);

  int32_t registration_year = 0;  // of the last phase 1
};

// The game's one manager, or none.
extern SQUAD_MANAGER* squad_manager;
void create_squad_manager(const char* archive);  // replaces any earlier one
void destroy_squad_manager();
