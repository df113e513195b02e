// Human managers: the person behind each seat a player sits at, and what he keeps of
// his own about other people (the nicknames he gave them).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct STAFF;

constexpr int NICKNAME_TEXT_SIZE = 26;  // at most 26 characters, terminated only when shorter

#pragma pack(push, 1)
struct NICKNAME_ENTRY {
  int32_t person;                  // index in db_staff
  char text[NICKNAME_TEXT_SIZE];
};
#pragma pack(pop)
static_assert(sizeof(NICKNAME_ENTRY) == 30);

// HUMAN_MANAGER::status
constexpr uint8_t HUMAN_ACTIVE = 0;
constexpr uint8_t HUMAN_AWAY = 1;
constexpr uint8_t HUMAN_RESIGNED = 2;

class HUMAN_MANAGER {
 public:
  explicit HUMAN_MANAGER(int32_t seat_person) : person(seat_person) {}

  int32_t person;                       // the seat's record in db_staff
  uint8_t status = HUMAN_ACTIVE;

  // Whether he also picks his club's reserve side; no manager does yet.
  bool controls_reserve_team() const { return false; }

  // Gives the person a nickname (cut to 26 characters); an empty or null text takes it
  // away. 1 on success, 0 for no person.
  int set_nickname(const STAFF* other, const char* text);
  // The entry for a person index, or null (binary search of the sorted list).
  const NICKNAME_ENTRY* find_nickname(int32_t other) const;
  const std::vector<NICKNAME_ENTRY>& nicknames() const { return nicknames_; }

  // Whether the human manager of the viewer's seat (none: of the seat whose screen is
  // being drawn) gave the person a nickname. 0 for no person, no current manager or no
  // entry; a viewer that is not a human manager's seat is reported and gives 0.
  static int has_nickname(const STAFF* other, const STAFF* viewer = nullptr);
  // That nickname, terminated, in a shared buffer the next call overwrites; null when
  // there is none (same rules as has_nickname).
  static const char* get_nickname(const STAFF* other, const STAFF* viewer = nullptr);

 private:
  std::vector<NICKNAME_ENTRY> nicknames_;  // sorted by person index
};

// The human managers of the running game, one per occupied seat. None exists before a
// game does.
bool human_managers_exist();
// Makes the manager of a seat record (an index among the last 16 people); the existing
// one when the seat has one already. Null for a person who is no seat.
HUMAN_MANAGER* add_human_manager(int32_t seat_person);
HUMAN_MANAGER* human_manager_of(const STAFF* seat);
void free_human_managers();

// The seat whose screen is being drawn; the screen manager sets it while it draws.
void set_drawing_seat(const STAFF* seat);
const STAFF* drawing_seat();
