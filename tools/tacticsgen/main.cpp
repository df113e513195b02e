// tacticsgen TABLE DATA_FOLDER [FIXTURE_FOLDER]
// Writes the preset and computer formation files (".pct") of the table into the data
// folder with the game's own formation writer, and, given a fixture folder, the formation
// files the tests read: a locked file, each older version, the other byte order and the
// damaged files the loader must refuse.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "people/human_manager.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "tactics/formation.h"
#include "tactics/formation_file.h"
#include "tactics/tactics_manager.h"

namespace {

// Ends the program with status 1 and never returns, which is why position_code can finish on a
// call to it without a return value.
[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "tacticsgen: %s\n", what.c_str());
  std::exit(1);
}

std::string trim(const std::string& s) {
  // The carriage return is trimmed as well, so a table with Windows line ends reads the same.
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// A separator at the very end adds no empty part: "a|b|" gives two. An unused last field therefore
// has to be written out, as "-".
std::vector<std::string> split(const std::string& s, char by) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, by)) out.push_back(trim(part));
  return out;
}

// A lone "-" stands for an empty list and is dropped, so the field is present but adds no word.
std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;)
    if (w != "-") out.push_back(w);
  return out;
}

uint16_t position_code(const std::string& text) {
  if (text == "GK") return POSITION_GOALKEEPER;
  static const std::pair<const char*, uint16_t> roles[] = {
      {"SW", POSITION_SWEEPER}, {"DM", POSITION_DEFENSIVE_MIDFIELDER}, {"AM", POSITION_ATTACKING_MIDFIELDER},
      {"D", POSITION_DEFENDER},  {"M", POSITION_MIDFIELDER},           {"F", POSITION_ATTACKER}};
  static const std::map<std::string, uint16_t> sides = {{"L", POSITION_LEFT},
                                                        {"CL", POSITION_CENTRE_LEFT},
                                                        {"C", POSITION_CENTRE},
                                                        {"CR", POSITION_CENTRE_RIGHT},
                                                        {"R", POSITION_RIGHT}};
  // A role that matches the start but leaves no known side does not end the search. "DMC" is DM
  // with C, "DCL" is D with CL, while a bare "D" has no side and fails.
  for (const auto& [name, role] : roles) {
    const std::size_t n = std::strlen(name);
    if (text.compare(0, n, name) != 0) continue;
    const auto side = sides.find(text.substr(n));
    // Role and side are separate bits of one code, joined here.
    if (side != sides.end()) return static_cast<uint16_t>(role | side->second);
  }
  fail("unknown position " + text);
}

uint32_t team_instruction(const std::string& w) {
  static const std::map<std::string, uint32_t> values = {
      {"mixed", TEAM_PASSING_MIXED},         {"short", TEAM_PASSING_SHORT},     {"direct", TEAM_PASSING_DIRECT},
      {"long", TEAM_PASSING_LONG},           {"easy", TEAM_TACKLING_EASY},      {"hard", TEAM_TACKLING_HARD},
      {"press", TEAM_PRESSING_YES},          {"trap", TEAM_OFFSIDE_TRAP_YES},   {"counter", TEAM_COUNTER_ATTACK_YES},
      {"behind", TEAM_MEN_BEHIND_BALL_YES},  {"defensive", TEAM_MENTALITY_DEFENSIVE},
      {"attacking", TEAM_MENTALITY_ATTACKING}};
  // A misspelt word stops the run, so that no formation file is written without an instruction the
  // table asked for.
  const auto it = values.find(w);
  if (it == values.end()) fail("unknown team instruction " + w);
  return it->second;
}

// A change reads "slot:word", as in "9:runs". The word is looked up among the player instructions
// first and then among the markings, and a setter that refuses the slot or value ends the run.
void apply_slot_change(FORMATION& f, const std::string& change) {
  const auto colon = change.find(':');
  if (colon == std::string::npos) fail("bad slot change " + change);
  const int slot = std::atoi(change.substr(0, colon).c_str());
  const std::string what = change.substr(colon + 1);
  static const std::map<std::string, uint64_t> instructions = {
      {"runs", PLAYER_FORWARD_RUNS_YES},        {"dribble", PLAYER_RUN_WITH_BALL_YES},
      {"hold", PLAYER_HOLD_UP_BALL_YES},        {"longshots", PLAYER_LONG_SHOTS_YES},
      {"through", PLAYER_THROUGH_BALLS_YES},    {"cross", PLAYER_CROSS_BALL_YES},
      {"free", PLAYER_FREE_ROLE_YES},           {"pushup", PLAYER_ATTACK_SET_PIECE_PUSH},
      {"dropback", PLAYER_DEFEND_SET_PIECE_DROP}, {"passleft", PLAYER_PASS_TO_LEFT},
      {"passright", PLAYER_PASS_TO_RIGHT},      {"passcentre", PLAYER_PASS_TO_CENTRE},
      {"tacklehard", PLAYER_TACKLING_HARD}};
  static const std::map<std::string, uint8_t> markings = {
      {"man", MARKING_MAN_TO_MAN}, {"named", MARKING_NAMED}, {"none", MARKING_NONE}};
  if (const auto it = instructions.find(what); it != instructions.end()) {
    if (!f.set_player_instruction(slot, it->second)) fail("bad slot change " + change);
  } else if (const auto m = markings.find(what); m != markings.end()) {
    if (!f.set_marking_type(slot, m->second)) fail("bad slot change " + change);
  } else {
    fail("unknown slot change " + change);
  }
}

// Takes the fields of one table row: name, positions, team instructions and slot changes. The
// caller must have checked the number of fields, since they are indexed directly.
FORMATION build(const std::vector<std::string>& fields) {
  FORMATION f;
  const auto codes = words(fields[1]);
  // Checked before the loop, which reads one code for each slot.
  if (codes.size() != FORMATION_SLOTS) fail("eleven positions wanted for " + fields[0]);
  for (int s = 0; s < FORMATION_SLOTS; ++s) f.set_position(s, position_code(codes[static_cast<std::size_t>(s)]), 0);
  for (const auto& w : words(fields[2]))
    if (!f.set_team_instruction(team_instruction(w))) fail("bad team instruction in " + fields[0]);
  for (const auto& c : words(fields[3])) apply_slot_change(f, c);
  // Done last, when the positions and instructions are all in place.
  f.rebuild_zone_table();
  return f;
}

std::vector<uint8_t> read_all(const std::string& path) {
  // A file that cannot be opened gives an empty vector, not an error; write_fixtures catches that
  // with its size check.
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_all(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail("cannot write " + path);
}

template <class T>
void put(std::vector<uint8_t>& out, const T& value) {
  // Copies the value's bytes as they lie in memory, so the file has this machine's byte order and
  // the field is as wide as T. Callers name the width, as in uint32_t{...}, wherever the member's
  // own type might differ.
  const auto* p = reinterpret_cast<const uint8_t*>(&value);
  out.insert(out.end(), p, p + sizeof value);
}

void put_bytes(std::vector<uint8_t>& out, const void* data, std::size_t n) {
  const auto* p = static_cast<const uint8_t*>(data);
  out.insert(out.end(), p, p + n);
}

// A file of an older version, laid out by hand: no writer of ours writes them.
std::vector<uint8_t> old_version(const FORMATION& f, int32_t id, const char* password, uint32_t team) {
  std::vector<uint8_t> out;
  put(out, id);
  char lock[FORMATION_LOCK_SIZE] = {};
  // The password is stored with every bit inverted, and the rest of the lock stays zero.
  for (std::size_t i = 0; password[i]; ++i) lock[i] = static_cast<char>(~static_cast<unsigned char>(password[i]));
  put_bytes(out, lock, sizeof lock);
  char creator[FORMATION_CREATOR_SIZE] = {};
  std::snprintf(creator, sizeof creator, "Version %d", static_cast<int>(id));
  put_bytes(out, creator, sizeof creator);
  // The fields depend on the version. 10021977 has neither shape nor display order but has the
  // block of 264 zero bytes; 10021979 has the shape alone; 10021980 and 10021981 have shape and
  // display order.
  if (id >= 10021978) put(out, uint32_t{f.shape});
  for (int s = 0; s < FORMATION_SLOTS; ++s) put(out, uint16_t{f.general_positions[s]});
  if (id >= 10021980) put_bytes(out, f.display_order, sizeof f.display_order);
  for (int s = 0; s < FORMATION_SLOTS; ++s) put(out, uint16_t{f.extra_positions[s]});
  put_bytes(out, f.actual_positions, sizeof f.actual_positions);
  if (id <= 10021978) out.insert(out.end(), 264, 0);
  put(out, team);
  // Only the low 32 bits of a slot's instructions go into these versions; the current layout has
  // 22 words for 11 slots.
  for (int s = 0; s < FORMATION_SLOTS; ++s) put(out, uint32_t{f.player_instructions[s].low});
  put_bytes(out, f.marking_types, sizeof f.marking_types);
  put(out, TRAILER_NATIVE_ORDER);
  return out;
}

// The current layout as a machine of the other byte order writes it.
std::vector<uint8_t> other_byte_order(std::vector<uint8_t> b) {
  // Reverses the bytes of count values, each width bytes wide, starting at offset at.
  auto swap_run = [&b](std::size_t at, std::size_t width, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      for (std::size_t x = 0, y = width - 1; x < y; ++x, --y) std::swap(b[at + i * width + x], b[at + i * width + y]);
  };
  // Only values wider than a byte are swapped, so the gaps between runs are byte fields. The
  // general positions end at 258 + 22 = 280, and the 11 bytes up to 291 stay as they are. A change
  // of the file layout means working these offsets out again.
  swap_run(0, 4, 1);        // identifier
  swap_run(254, 4, 1);      // formation shape
  swap_run(258, 2, 11);     // general positions
  swap_run(291, 2, 11);     // extra general positions
  swap_run(313, 2, 528);    // actual positions
  swap_run(1369, 4, 1);     // team instructions
  swap_run(1373, 4, 22);    // player instructions
  // The trailer is replaced by the mark for the other order, which tells a reader to swap the
  // rest.
  const uint32_t trailer = TRAILER_OTHER_ORDER;
  std::memcpy(b.data() + b.size() - 4, &trailer, 4);
  return b;
}

void write_fixtures(const std::string& folder, const FORMATION& base) {
  const std::string plain = folder + "/plain.tct";
  FORMATION f = base;
  std::strcpy(f.creator, "Fixture maker");
  if (!f.save_to_disk(plain.c_str(), 0, 0)) fail("cannot write " + plain);
  // A copy is locked, so that f stays open for the older versions made from it below.
  FORMATION locked = f;
  if (!make_formation_lock(protect_password("secret").c_str(), locked.lock_password)) fail("no lock");
  if (!locked.save_to_disk((folder + "/locked.tct").c_str(), 0, 0)) fail("cannot write locked.tct");
  for (int32_t id = 10021977; id <= 10021981; ++id) {
    // One version carries zero team instructions and the others the default, so the set holds both
    // cases.
    const uint32_t team = id == 10021980 ? 0 : TEAM_INSTRUCTIONS_DEFAULT;
    write_all(folder + "/old_" + std::to_string(id) + ".tct", old_version(f, id, "secret", team));
  }
  const std::vector<uint8_t> bytes = read_all(plain);
  // The cuts and changes below use fixed offsets, which hold only for a file of exactly this size.
  if (bytes.size() != FORMATION_FILE_SIZE) fail("plain.tct has the wrong size");
  write_all(folder + "/other_order.tct", other_byte_order(bytes));
  // Offset 1369 is where the team instructions begin, so this file ends right after the last
  // position. The next one ends at byte 100, inside the head that comes before the shape at 254.
  write_all(folder + "/cut_after_positions.tct", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 1369));
  write_all(folder + "/cut_in_creator.tct", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 100));
  // Starts from the intact bytes every time, so each damaged file has a single fault.
  auto changed = [&](const char* name, std::size_t at, std::vector<uint8_t> value) {
    std::vector<uint8_t> b = bytes;
    std::copy(value.begin(), value.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    write_all(folder + "/" + name, b);
  };
  changed("bad_code.tct", 258 + 2 * 4, {0x03, 0x00});                 // slot 4: two roles, no side
  // The positions are 264 pairs of 16-bit numbers, four bytes a pair, indexed by slot and then by
  // dimensions of 2, 3 and 4. Slot 2 with 1, 1, 1 is pair 65, so the x written lies at 313 + 260 =
  // 573.
  changed("off_pitch.tct", 313 + 4 * ((((2 * 2 + 1) * 3 + 1) * 4) + 1), {27, 0});   // slot 2, x 27
  changed("bad_marking.tct", 1461 + 5, {0x06});                       // zonal and man to man
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tacticsgen TABLE DATA_FOLDER [FIXTURE_FOLDER]\n");
    return 2;
  }
  // Set before any formation is built, so that messages go to the log during the whole run.
  set_message_box_sink(MessageBoxSink::log);
  std::ifstream table(argv[1]);
  if (!table) fail(std::string("cannot read ") + argv[1]);
  const std::string data = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  if (argc > 3) std::filesystem::create_directories(argv[3], ec);
  FORMATION first;
  bool have_first = false;
  int files = 0;
  for (std::string line; std::getline(table, line);) {
    line = trim(line);
    // Blank lines and lines starting with # are skipped.
    if (line.empty() || line[0] == '#') continue;
    const auto fields = split(line, '|');
    // The fields are name, positions, team instructions, slot changes and preferred shape number,
    // the last being "-" for none.
    if (fields.size() != 5) fail("five fields wanted: " + line);
    FORMATION f = build(fields);
    if (fields[4] != "-") {
      const int preferred = std::atoi(fields[4].c_str());
      // Number 0 is refused, and with it any text atoi cannot read, which also gives 0. The shape
      // the positions produced must equal the one in the game's table, so a mistyped position is
      // caught here.
      if (preferred < 1 || preferred >= TACTICS_PREFERRED_SHAPES || f.shape != PREFERRED_FORMATION_SHAPES[preferred])
        fail(fields[0] + " is not preferred shape " + fields[4]);
    }
    const std::string path = data + "/" + fields[0] + ".pct";
    if (!f.save_to_disk(path.c_str(), 0, 1)) fail("cannot write " + path);
    // The first formation of the table is the one the fixtures are made from, so changing that row
    // changes them too.
    if (!have_first) first = f;
    have_first = true;
    ++files;
  }
  // Checked before the fixtures are written, as first would otherwise still be an empty formation.
  if (files == 0) fail("the table holds no formation");
  if (argc > 3) write_fixtures(argv[3], first);
  return 0;
}
