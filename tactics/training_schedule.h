// A training schedule: how hard a player trains in each of five areas, the position he
// is being retrained for, a type and a display name. Stored as it is in "training.dat";
// a human manager can keep one in a ".tsh" file of his training folder.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct STAFF;

// Training areas, in this order everywhere: weights, progress counters, coach ratings.
constexpr int TRAINING_AREAS = 5;
constexpr int TRAINING_FITNESS = 0, TRAINING_TACTICS = 1, TRAINING_SHOOTING = 2, TRAINING_SKILLS = 3,
              TRAINING_GOALKEEPING = 4;
constexpr int TRAINING_MAX_WEIGHT = 50;

// Schedule types.
constexpr uint8_t SCHEDULE_NO_TRAINING = 0, SCHEDULE_GENERAL = 1, SCHEDULE_FITNESS = 2, SCHEDULE_SHOOTING = 3,
                  SCHEDULE_SKILL = 4, SCHEDULE_TACTICS = 5, SCHEDULE_GOALKEEPING = 6, SCHEDULE_UNUSED = 7,
                  SCHEDULE_NAMED = 8, SCHEDULE_OVERVIEW = 255;

// Retraining targets: one role bit of the position code or no role; one side or none.
constexpr uint16_t TARGET_ROLE_BITS = 0x7F;
constexpr uint16_t TARGET_NO_ROLE = 0x2000;
constexpr uint16_t TARGET_SIDE_BITS = 0x80 | 0x200 | 0x800;
constexpr uint16_t TARGET_NO_SIDE = 0x4000;

constexpr int32_t SCHEDULE_MAGIC = 131275;
constexpr uint8_t SCHEDULE_VERSION = 1;
constexpr std::size_t SCHEDULE_NAME_SIZE = 12;
constexpr std::size_t SCHEDULE_FILE_NAME_SIZE = 101;
constexpr std::size_t TSH_HEADER_SIZE = 106;
constexpr std::size_t TSH_FILE_SIZE = 143;

// One player of a club's list: the person (none for an empty entry) and his schedule number.
struct TRAINING_PLAYER_ENTRY {
  STAFF* person = nullptr;
  uint8_t schedule = 0;
};

#pragma pack(push, 1)
// How the training screen last showed a schedule's list; it travels with the schedule.
struct TRAINING_VIEW {
  uint32_t flags = 0x1011;       // view mode (1 General, 4 Attributes), attribute group, sort column
  uint8_t sort_attribute = 255;  // attribute 1..31 of the attribute sort, 255 none
  uint32_t reverse = 0;          // 1 shows the sorted list from its end
  uint32_t first_row = 0;        // first visible row of the list
  uint32_t filter = 0x21;        // position filter | side filter
};

class TRAINING_SCHEDULE {
 public:
  TRAINING_SCHEDULE();

  // Number and type; types 0..7 take their default weights.
  void init(int32_t number, uint8_t type);
  // Weight 0..50 of area 0..4; saved flag 0. Another area or weight is reported.
  void set_weight(int area, int weight);
  int get_weight(int area) const;
  // The weighted work of the five areas, at most 100.
  int get_workload() const;
  // The listed players (50 entries) who follow this schedule; with out each is added to
  // it, the entries first sorted by the order when one is given.
  using ORDER = int (*)(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b);
  int count_players(const TRAINING_PLAYER_ENTRY entries[50], std::vector<TRAINING_PLAYER_ENTRY>* out = nullptr,
                    ORDER order = nullptr) const;
  void set_role_target(uint16_t role);
  void set_side_target(uint16_t side);
  void set_name_from_type();

  // ".tsh" files: 1 on success. A failed load leaves the schedule as it was.
  int load_from_file(const char* path);
  int save_to_file(const char* path);

  int32_t number;
  uint8_t weights[TRAINING_AREAS];
  char name[SCHEDULE_NAME_SIZE];
  uint8_t type;
  uint16_t targets;
  TRAINING_VIEW view;
  int32_t magic;
  uint8_t version;
  char file_name[SCHEDULE_FILE_NAME_SIZE];   // base name of the file last loaded or saved
  int32_t saved;
  int32_t from_file;
};
#pragma pack(pop)
static_assert(sizeof(TRAINING_VIEW) == 17);
static_assert(sizeof(TRAINING_SCHEDULE) == 155);
static_assert(offsetof(TRAINING_SCHEDULE, name) == 9 && offsetof(TRAINING_SCHEDULE, type) == 21);
static_assert(offsetof(TRAINING_SCHEDULE, view) == 24 && offsetof(TRAINING_SCHEDULE, magic) == 41);
static_assert(offsetof(TRAINING_SCHEDULE, file_name) == 46 && offsetof(TRAINING_SCHEDULE, saved) == 147);

// The first 106 bytes of a ".tsh" file (file name terminated); 1 when its magic and
// version are ours. A null path is reported.
int read_schedule_header(const char* path, uint8_t header[TSH_HEADER_SIZE]);
// For the file lists: 1 a ".tsh" file we can load, 2 otherwise.
int tsh_file_status(const char* path);
// "Fitness" .. "Goalkeeping", and "None", "Light", "Medium", "Intensive" for weights 0,
// 10, 25 and 50. A length under 20 or another value is reported and gives 0.
int get_training_area_name(int area, char* buffer, int length);
int get_training_intensity_name(int weight, char* buffer, int length);
