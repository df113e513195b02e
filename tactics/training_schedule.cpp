// Training schedules and their ".tsh" files.
#include "tactics/training_schedule.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "match/injury_manager.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/replace_file.h"
#include "text/format.h"

namespace {

// Keeps a training schedule's weights, targets and name, and moves them to and from fixed-size
// ".tsh" files. The setters that change weights or targets clear the saved flag, and a successful
// load or save sets it again together with from_file. Loading fills a copy and checks it before
// the schedule itself changes; saving writes a temporary file that then takes the place of the old
// one. The header reader and the file status check share the loader's reading helpers, so they
// accept the same magic and version.
constexpr const char* kScheduleSource = "training_schedule";

// The names of the types 0..7; 255 is the overview. The comments vanish in English.
// ldb-templates
const char* const kTypeNames[] = {
    "No Training<%s - COMMENT - max 11 characters>",
    "General<%s - COMMENT - general training schedule, max 11 characters>",
    "Fitness<%s - COMMENT - max 11 characters>",
    "Shooting<%s - COMMENT - max 11 characters>",
    "Skill<%s - COMMENT - max 11 characters>",
    "Tactics<%s - COMMENT - max 11 characters>",
    "Gk<%s - COMMENT - max 11 characters>",
    "Unused<%s - COMMENT - unused training schedule, max 11 characters>",
};
// ldb-templates
const char* const kOverviewName[] = {"Overview<%s - COMMENT - max 11 characters>"};

// Default weights of the types 0..7 by area; each emphasis follows its type's name.
constexpr uint8_t kDefaultWeights[8][TRAINING_AREAS] = {
    {0, 0, 0, 0, 0},     {25, 25, 25, 25, 0}, {50, 10, 10, 10, 0}, {10, 10, 50, 10, 0},
    {10, 10, 10, 50, 0}, {10, 50, 10, 10, 0}, {10, 10, 0, 10, 50}, {0, 0, 0, 0, 0},
};

// ldb-templates
const char* const kAreaNames[TRAINING_AREAS] = {
    "Fitness<%s - COMMENT - fitness training>",   "Tactics<%s - COMMENT - tactics training>",
    "Shooting<%s - COMMENT - shooting training>", "Skills<%s - COMMENT - skills training>",
    "Goalkeeping<%s - COMMENT - goalkeeping training>"};
// ldb-templates
const char* const kIntensityNames[] = {
    "None<%s - COMMENT - intensity of training>", "Light<%s - COMMENT - intensity of training>",
    "Medium<%s - COMMENT - intensity of training>", "Intensive<%s - COMMENT - intensity of training>"};
// Entry i belongs to kIntensityNames[i], so the two tables must keep the same order and length.
constexpr int kIntensityWeights[] = {0, 10, 25, 50};

// Clearing the lowest set bit leaves zero only if there was at most one: 0x80 gives 0, while 0x280
// & 0x27F leaves 0x200 and fails.
int single_bit_or_none(unsigned bits) { return bits == 0 || (bits & (bits - 1)) == 0; }

// Targets a file may hold: at most one role bit or "no role", at most one side or "no side".
bool valid_targets(uint16_t t) {
  // Bits outside both groups are refused first, because the two group checks below mask them away
  // and would miss them.
  if (t & ~(TARGET_ROLE_BITS | TARGET_NO_ROLE | TARGET_SIDE_BITS | TARGET_NO_SIDE)) return false;
  if (!single_bit_or_none(t & (TARGET_ROLE_BITS | TARGET_NO_ROLE))) return false;
  return single_bit_or_none(t & (TARGET_SIDE_BITS | TARGET_NO_SIDE));
}

// The file's name without its folder and extension, cut to the field.
void set_base_name(char* field, const char* path) {
  // Cutting at the last separator comes before the search for the dot, so a dot in a folder name
  // can't shorten the result. Of "a.b/run.x.tsh", "run.x" remains.
  const char* start = path;
  for (const char* c = path; *c; ++c)
    if (*c == '\\' || *c == '/') start = c + 1;
  std::string base(start);
  const auto dot = base.rfind('.');
  if (dot != std::string::npos) base.resize(dot);
  if (base.size() > SCHEDULE_FILE_NAME_SIZE - 1) base.resize(SCHEDULE_FILE_NAME_SIZE - 1);
  // Zeroing the whole field ends the name, which is at most 100 bytes long, and leaves no remains
  // of a longer earlier one.
  std::memset(field, 0, SCHEDULE_FILE_NAME_SIZE);
  std::memcpy(field, base.data(), base.size());
}

// The whole file, or as much of it as there is up to one byte past a ".tsh" file.
std::size_t read_start(const char* path, uint8_t* out, std::size_t capacity) {
  // A null path or a file that won't open reads as 0 bytes, so callers need only compare the count
  // with the size they require.
  if (!path) return 0;
  FILE* f = tracked_fopen(path, "rb");
  if (!f) return 0;
  const std::size_t got = std::fread(out, 1, capacity, f);
  tracked_fclose(f);
  return got;
}

bool header_matches(const uint8_t* header) {
  int32_t magic = 0;
  std::memcpy(&magic, header, 4);
  return magic == SCHEDULE_MAGIC && header[4] == SCHEDULE_VERSION;
}

}  // namespace

TRAINING_SCHEDULE::TRAINING_SCHEDULE()
    : number(0), weights{}, name{}, type(0), targets(0), view(), magic(SCHEDULE_MAGIC),
      version(SCHEDULE_VERSION), file_name{}, saved(1), from_file(0) {}

// Types from 8 up, such as named schedules and the overview, keep the weights they already have.
// The name and the saved flag are not touched either.
void TRAINING_SCHEDULE::init(int32_t n, uint8_t t) {
  number = n;
  type = t;
  if (t < 8) std::memcpy(weights, kDefaultWeights[t], TRAINING_AREAS);
}

void TRAINING_SCHEDULE::set_weight(int area, int weight) {
  // The range is tested before the cast to a byte, which would otherwise wrap a value such as 256
  // to 0.
  if (area < 0 || area >= TRAINING_AREAS || weight < 0 || weight > TRAINING_MAX_WEIGHT) {
    report_failure(kScheduleSource, __LINE__);
    return;
  }
  weights[area] = static_cast<uint8_t>(weight);
  saved = 0;
}

int TRAINING_SCHEDULE::get_weight(int area) const {
  if (area < 0 || area >= TRAINING_AREAS) {
    report_failure(kScheduleSource, __LINE__);
    return 0;
  }
  return weights[area];
}

// Weights 25, 25, 25, 25, 0 give 32 + 12 + 12 + 12 + 0 = 68. With all five at 50 the sum is 65 + 4
// * 25 = 165, which the cap brings to 100.
int TRAINING_SCHEDULE::get_workload() const {
  // 1.3 x fitness and half of every other area, each product truncated on its own.
  int work = weights[TRAINING_FITNESS] * 13 / 10;
  for (int a = 1; a < TRAINING_AREAS; ++a) work += weights[a] / 2;
  return std::min(work, 100);
}

int TRAINING_SCHEDULE::count_players(const TRAINING_PLAYER_ENTRY entries[50], std::vector<TRAINING_PLAYER_ENTRY>* out,
                                     ORDER order) const {
  if (!entries) return 0;
  // Sorting works on a copy, so the caller's entries keep their order. The order function also
  // gets entries without a person, since those are dropped only in the loop below.
  std::vector<TRAINING_PLAYER_ENTRY> list(entries, entries + 50);
  if (out && order)
    std::stable_sort(list.begin(), list.end(),
                     [order](const TRAINING_PLAYER_ENTRY& a, const TRAINING_PLAYER_ENTRY& b) { return order(&a, &b) < 0; });
  int count = 0;
  for (const TRAINING_PLAYER_ENTRY& e : list) {
    if (!e.person) continue;
    // The overview takes everyone. The no-training schedule also takes players whose injury state
    // is out, whatever their own number, so such a player can be counted under two schedules.
    bool counts = type == SCHEDULE_OVERVIEW || e.schedule == number;
    if (!counts && type == SCHEDULE_NO_TRAINING)
      counts = injury_manager && injury_manager->get_injury_state(e.person) == INJURY_STATE_OUT;
    if (!counts) continue;
    ++count;
    // Matches are appended and the vector is never cleared here, so a caller that reuses one must
    // empty it first.
    if (out) out->push_back(e);
  }
  return count;
}

// Only the role group is replaced; the side bits stay. Pass a single bit, as several would all be
// stored and valid_targets refuses such a combination on loading.
void TRAINING_SCHEDULE::set_role_target(uint16_t role) {
  targets = static_cast<uint16_t>((targets & ~(TARGET_ROLE_BITS | TARGET_NO_ROLE)) |
                                  (role & (TARGET_ROLE_BITS | TARGET_NO_ROLE)));
  saved = 0;
}

void TRAINING_SCHEDULE::set_side_target(uint16_t side) {
  targets = static_cast<uint16_t>((targets & ~(TARGET_SIDE_BITS | TARGET_NO_SIDE)) |
                                  (side & (TARGET_SIDE_BITS | TARGET_NO_SIDE)));
  saved = 0;
}

void TRAINING_SCHEDULE::set_name_from_type() {
  // A named schedule carries its own name, which must survive this call. Other types without a
  // template end up with an empty name.
  if (type == SCHEDULE_NAMED) return;
  std::memset(name, 0, sizeof name);
  const char* tmpl = type < 8 ? kTypeNames[type] : type == SCHEDULE_OVERVIEW ? kOverviewName[0] : nullptr;
  if (!tmpl) return;
  char text[200];
  format_text(text, sizeof text, tmpl, "");
  std::memcpy(name, text, std::min(std::strlen(text), SCHEDULE_NAME_SIZE - 1));
}

int TRAINING_SCHEDULE::load_from_file(const char* path) {
  uint8_t bytes[TSH_FILE_SIZE];
  if (read_start(path, bytes, sizeof bytes) < TSH_FILE_SIZE || !header_matches(bytes)) return 0;
  // Starting from a copy preserves the number, which the file doesn't hold, and lets every failed
  // check below return with the schedule unchanged.
  TRAINING_SCHEDULE loaded = *this;
  // Magic, version and file name lie back to back in the packed class, 4 + 1 + 101 = 106 bytes, so
  // one copy fills all three. Moving or resizing these fields changes the file format.
  std::memcpy(reinterpret_cast<uint8_t*>(&loaded) + offsetof(TRAINING_SCHEDULE, magic), bytes, TSH_HEADER_SIZE);
  const uint8_t* p = bytes + TSH_HEADER_SIZE;
  std::memcpy(loaded.weights, p, TRAINING_AREAS);
  std::memcpy(loaded.name, p + 5, SCHEDULE_NAME_SIZE);
  loaded.type = p[17];
  uint16_t targets_read = 0;
  std::memcpy(&targets_read, p + 18, 2);
  loaded.targets = targets_read;
  std::memcpy(&loaded.view, p + 20, sizeof(TRAINING_VIEW));
  for (uint8_t w : loaded.weights)
    if (w > TRAINING_MAX_WEIGHT) return 0;
  if (!valid_targets(targets_read)) return 0;
  // The name comes from the file and may lack its terminator, so the last byte is forced to zero.
  loaded.name[SCHEDULE_NAME_SIZE - 1] = 0;
  // The name stored in the header gives way to that of the path, so a renamed file shows its
  // present name.
  set_base_name(loaded.file_name, path);
  loaded.saved = 1;
  loaded.from_file = 1;
  *this = loaded;
  return 1;
}

int TRAINING_SCHEDULE::save_to_file(const char* path) {
  if (!path) return 0;
  uint8_t bytes[TSH_FILE_SIZE];
  std::memcpy(bytes, reinterpret_cast<const uint8_t*>(this) + offsetof(TRAINING_SCHEDULE, magic), TSH_HEADER_SIZE);
  // After the header come 5 bytes of weights, 12 of name, 1 of type, 2 of targets and 17 of view:
  // 37, which with 106 makes 143. The offsets must match those in load_from_file.
  uint8_t* p = bytes + TSH_HEADER_SIZE;
  std::memcpy(p, weights, TRAINING_AREAS);
  std::memcpy(p + 5, name, SCHEDULE_NAME_SIZE);
  p[17] = type;
  const uint16_t t = targets;
  std::memcpy(p + 18, &t, 2);
  std::memcpy(p + 20, &view, sizeof(TRAINING_VIEW));
  // A new file replaces the old one only once it is whole.
  const std::string temporary = replacement_name(path);
  FILE* f = tracked_fopen(temporary.c_str(), "wb");
  if (!f) return 0;
  const bool written = std::fwrite(bytes, 1, sizeof bytes, f) == sizeof bytes;
  // Buffered bytes may reach the disk only on closing, so its result counts too. It is a separate
  // statement so that the file is closed even after a short write.
  const bool closed = tracked_fclose(f) == 0;
  if (!written || !closed) {
    discard_replacement(temporary.c_str());
    return 0;
  }
  if (!commit_replacement(temporary.c_str(), path)) return 0;
  // The name and flags change only after the replacement succeeded; a failed save leaves the
  // schedule as it was.
  set_base_name(file_name, path);
  saved = 1;
  from_file = 1;
  return 1;
}

int read_schedule_header(const char* path, uint8_t header[TSH_HEADER_SIZE]) {
  if (!path || !header) {
    report_failure(kScheduleSource, __LINE__);
    return 0;
  }
  // Zeroing first means a short file leaves zeros behind its last byte rather than old buffer
  // contents. The buffer is filled even when the result is 0.
  std::memset(header, 0, TSH_HEADER_SIZE);
  const std::size_t got = read_start(path, header, TSH_HEADER_SIZE);
  header[TSH_HEADER_SIZE - 1] = 0;
  return got == TSH_HEADER_SIZE && header_matches(header) ? 1 : 0;
}

int tsh_file_status(const char* path) {
  // A full load into a throwaway schedule also checks size, weights and targets, so a good header
  // alone doesn't give 1.
  TRAINING_SCHEDULE probe;
  return path && probe.load_from_file(path) ? 1 : 2;
}

int get_training_area_name(int area, char* buffer, int length) {
  if (!buffer || length < 20 || area < 0 || area >= TRAINING_AREAS) {
    report_failure(kScheduleSource, __LINE__);
    return 0;
  }
  format_text(buffer, static_cast<std::size_t>(length), kAreaNames[area], "");
  return 1;
}

int get_training_intensity_name(int weight, char* buffer, int length) {
  // The weight must match an entry exactly: 25 is found at index 2 and gives "Medium", while 30 is
  // reported and gives 0.
  const int* found = std::find(std::begin(kIntensityWeights), std::end(kIntensityWeights), weight);
  if (!buffer || length < 20 || found == std::end(kIntensityWeights)) {
    report_failure(kScheduleSource, __LINE__);
    return 0;
  }
  format_text(buffer, static_cast<std::size_t>(length), kIntensityNames[found - std::begin(kIntensityWeights)], "");
  return 1;
}
