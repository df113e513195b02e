// The cup's temp file: save and reload byte for byte (with stages, statistics, averages
// and entrants, from an older save, with no entrants), the file name, and damaged files
// refused through the one load-failure road.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup_file.h"
#include "comp/cup_stage.h"
#include "comp/league_stage.h"
#include "comp_world.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/file_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

// A cup that owns its tables as the cup classes do; the test fills them.
class SavedCup : public CUP {
 public:
  explicit SavedCup(int32_t record) { record_id = record; }
  // The tables and stages the tests hang on the cup with plain new are released here, so a test
  // needs no clean-up of its own, even when an assertion ends it early.
  ~SavedCup() override {
    free_edition();
    free_stages();
  }
  // A fixed answer is enough, as no check in these tests looks at standings.
  int team_standing(const CLUB*) override { return 1; }
};

// A file that cannot be opened gives an empty list, the same as an empty file, so callers check
// the size before they rely on the bytes. The character is held in an int because EOF must stay
// distinct from the byte 0xFF.
std::vector<uint8_t> bytes_of(const std::string& path) {
  std::vector<uint8_t> out;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    for (int c; (c = std::fgetc(f)) != EOF;) out.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
  }
  return out;
}

// Opening with "wb" empties the file first, so a shorter list leaves no tail of the earlier
// contents. A failed ASSERT here leaves this helper alone; the calling test runs on.
void put_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// Rounds of tie_counts ties, tie J linked to tie J / 2 of the next round, teams entering in the first round.
void fill_tree(CUP& cup, const std::vector<int16_t>& tie_counts, int16_t code_base) {
  // The first round sets the number of teams, so tie_counts must not be empty: {4, 2, 1} gives
  // three rounds and eight teams.
  cup.round_count = static_cast<int16_t>(tie_counts.size());
  cup.team_count = static_cast<int16_t>(2 * tie_counts[0]);
  cup.rounds = new CUP_ROUND[tie_counts.size()];
  cup.cup_teams = new CUP_TEAM[static_cast<std::size_t>(cup.team_count)];
  cup.tie_table = new CUP_TIE*[tie_counts.size()];
  // Some places are left without a club: of eight teams, 2 and 5 get -1 while team 4 keeps club 4.
  // Team 1 carries 255 in its last field, the top of its range.
  for (int i = 0; i < cup.team_count; ++i)
    cup.cup_teams[i] = {i % 3 == 2 ? -1 : i, static_cast<int8_t>(i), static_cast<uint8_t>(i == 1 ? 255 : 0)};
  for (std::size_t r = 0; r < tie_counts.size(); ++r) {
    CUP_ROUND& round = cup.rounds[r];
    // New leaves these plain structures unset, so the whole of each is cleared, padding included.
    // The tests compare saved files byte for byte and would otherwise meet stray values.
    std::memset(&round, 0, sizeof round);
    for (int m = 0; m < CUP_MATCH_MOVES; ++m) round.moves[m] = {static_cast<int32_t>(m), -1, -1, -1};
    // Codes go up in tens from the base: 100 gives 100, 110 and 120, and the stage's 130 gives 130
    // and 140.
    round.round_code = static_cast<int16_t>(code_base + 10 * static_cast<int>(r));
    round.round_index = static_cast<int16_t>(r);
    round.tie_count = tie_counts[r];
    round.team_slots = static_cast<int16_t>(2 * tie_counts[r]);
    round.new_entrants = r == 0 ? cup.team_count : 0;
    round.match_day = static_cast<int16_t>(40 + 7 * r);
    round.winner_prize = 1000 * static_cast<int32_t>(r);
    cup.tie_table[r] = new CUP_TIE[static_cast<std::size_t>(tie_counts[r])];
    for (int t = 0; t < tie_counts[r]; ++t) {
      CUP_TIE& tie = cup.tie_table[r][t];
      // Filling with 0xFF makes the signed fields not set below read as -1, the value these links
      // use for none.
      std::memset(&tie, 0xFF, sizeof tie);
      // Teams are known in the first round only, where tie 1 holds teams 2 and 3. Later rounds
      // have -1 until a winner arrives.
      tie.team_a = r == 0 ? static_cast<int16_t>(2 * t) : -1;
      tie.team_b = r == 0 ? static_cast<int16_t>(2 * t + 1) : -1;
      tie.outcome_a = 1, tie.outcome_b = 2;
      const bool last = r + 1 == tie_counts.size();
      // Two neighbouring ties lead to one tie of the next round: 2 and 3 both go to tie 1, the
      // even one into slot a and the odd one into the other. The last round leads nowhere.
      tie.next_tie = last ? -1 : static_cast<int16_t>(t / 2);
      tie.next_round = last ? -1 : static_cast<int16_t>(r + 1);
      tie.next_slot_a = static_cast<int16_t>(t % 2 == 0);
      // The links back must mirror the links forward: tie 1 of round 1 is fed by ties 2 and 3 of
      // round 0.
      tie.feeder_tie_a = r == 0 ? -1 : static_cast<int16_t>(2 * t);
      tie.feeder_tie_b = r == 0 ? -1 : static_cast<int16_t>(2 * t + 1);
      tie.feeder_round_a = tie.feeder_round_b = r == 0 ? -1 : static_cast<int16_t>(r - 1);
      // The tie's own number goes into its first match, so two ties swapped on the way through the
      // file would show in a comparison.
      tie.matches[0].bytes[0] = static_cast<uint8_t>(t);
      tie.extra_matches = 0, tie.first_leg_played = 1, tie.state = 3;
    }
  }
}

class CupFile : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    // Cup files go to the directory this variable names, so it must be set before a test saves or
    // loads. The fixture's own directory also keeps one test's files from the next.
    temp_env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    save_version_id = CURRENT_SAVE_VERSION;
    // A refused load is counted here and its source and line are kept for the message. The lambda
    // captures nothing, so the members it writes have to be static.
    set_cup_load_failure([](const char* source, int line, const char*, FailureKind) {
      ++failures;
      last_failure = std::string(source) + ":" + std::to_string(line);
    });
    // Static members outlive the fixture object, so the count is cleared before each test.
    failures = 0;
  }
  // The version is put back here as well as in the test that lowers it, since a failed ASSERT
  // there would leave before its own reset and the next test would run with the old number.
  void TearDown() override {
    set_cup_load_failure(nullptr);
    save_version_id = CURRENT_SAVE_VERSION;
    temp_env.reset();
    CompWorld::TearDown();
  }

  // A cup of 8 teams in 3 rounds with a knock-out stage and a group of 4 teams, its statistics, two
  // average records and three entrants in a list of five.
  std::unique_ptr<SavedCup> full_cup() {
    auto cup = std::make_unique<SavedCup>(kCup);
    cup->year = 2001;
    cup->prize_pot = 250000;
    cup->weight = 17;
    cup->results_recorded = 1;
    cup->venue_stadium = 3;
    cup->current_round = 1;
    cup->drawn_rounds = 2;
    cup->chain_next = kLeague;
    fill_tree(*cup, {4, 2, 1}, 100);
    cup->stats = new COMP_STATS(cup.get());
    cup->stats->add_team(club(2));
    cup->averages = new AVERAGE_RECORD[2];
    // The records are written to the file whole, so both are cleared to give them known bytes; the
    // second then gets a club to tell it from the first.
    std::memset(cup->averages, 0, 2 * sizeof(AVERAGE_RECORD));
    cup->averages[1].club = 4;
    cup->average_count = 2;
    cup->entrant_capacity = 5;
    cup->entrant_count = 3;
    cup->entrants = new ENTRANT[5];
    // Slots 0 to 2 hold clubs 3, 4 and 5, and the two spare slots hold -1. Count and capacity
    // differ on purpose: the file keeps all five slots, not just the three in use.
    for (int i = 0; i < 5; ++i) cup->entrants[i] = {i < 3 ? i + 3 : -1, static_cast<uint8_t>(i), 0};
    cup->stage_capacity = 2;
    // This is the index of the last stage and not a count, so it goes up to 1 once the second slot
    // is filled. The empty brackets on the next line start both slots as null.
    cup->last_stage = 0;
    cup->stages = new COMP*[2]();
    const int16_t stage_ties[] = {2, 1};
    auto* stage = new CUP_STAGE(4, 2, stage_ties);
    stage->record_id = kCup;
    stage->parent_stage = 0;
    stage->stage_code = 300;
    stage->year = 2001;
    stage->finished = 1;
    // fill_tree overwrites the table pointers without freeing them, so whatever the stage already
    // holds must go first.
    stage->free_edition();
    fill_tree(*stage, {2, 1}, 130);
    cup->stages[0] = stage;
    // A group of four after it.
    CLUB* group[4] = {club(0), club(1), club(2), club(3)};
    const int8_t breaks[4] = {1, 2, 3, 0};
    const int8_t places[4] = {2, 0, 0, 0};
    cup->stages[1] = new LEAGUE_STAGE(cup.get(), 4, group, 2, comp_record(kCup), nullptr, 0, 3, 1, 2, breaks, places,
                                      2001, 1, 1001, 20, SCOPE_NATION_CLUBS, 0, 0x28, -1, 0, 2);
    cup->last_stage = 1;
    return cup;
  }

  std::string path_of(const CUP& cup) const { return temp.path() + "/" + cup.file_name; }
  // Builds the name from the record number, the form that save_cup_to_disk(1) writes. A save with
  // 0 puts the year there instead and is not found through this path.
  std::string saved_path(int32_t record) const {
    char name[COMP_FILE_NAME_SIZE];
    make_comp_file_name(name, &db_comps[record], record, "tmp");
    return temp.path() + "/" + name;
  }

  // Loads the cup's file into a new cup and saves that again under the same name.
  std::vector<uint8_t> reload_and_save(int32_t record, int expect = 1) {
    SavedCup again(record);
    EXPECT_EQ(again.load_from_disk(1), expect);
    if (expect != 1) return {};
    again.save_cup_to_disk(1);
    return bytes_of(saved_path(record));
  }

  static inline int failures = 0;
  static inline std::string last_failure;
  TempDir temp;
  std::unique_ptr<ScopedEnv> temp_env;
};

TEST_F(CupFile, SavesAndReloadsByteForByteWithAStage) {
  auto cup = full_cup();
  cup->save_cup_to_disk(1);
  const std::vector<uint8_t> first = bytes_of(saved_path(kCup));
  // Two empty lists would compare equal, so the file must first be shown to hold more than its
  // opening 84 bytes.
  ASSERT_GT(first.size(), 80u + 4u);
  EXPECT_EQ(reload_and_save(kCup), first);
  EXPECT_EQ(failures, 0);

  // Equal bytes alone would not reveal a field that the save leaves out, so a second load is
  // checked member by member against what full_cup set.
  SavedCup again(kCup);
  ASSERT_EQ(again.load_from_disk(1), 1);
  // The unary plus hands the macro a copied value, as gtest takes its arguments by reference.
  EXPECT_EQ(+again.round_count, 3);
  EXPECT_EQ(+again.team_count, 8);
  ASSERT_NE(again.stats, nullptr);
  EXPECT_NE(again.stats->find_team(club(2)), nullptr);
  EXPECT_EQ(again.find_cup_team(club(4)), &again.cup_teams[4]);
  EXPECT_EQ(+again.cup_teams[2].club, -1);
  EXPECT_EQ(0, std::memcmp(again.tie_table[1], cup->tie_table[1], 2 * sizeof(CUP_TIE)));
  EXPECT_EQ(+again.entrant_count, 3);
  EXPECT_EQ(+again.entrants[2].club, 5);
  ASSERT_EQ(+again.last_stage, 1);
  // The casts show that the loader built the right class for each stage, not just a stage with the
  // right numbers.
  auto* group = dynamic_cast<LEAGUE_STAGE*>(again.stages[1]);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(+group->team_count, 4);
  EXPECT_EQ(+group->stage_code, 1001);
  EXPECT_EQ(+group->parent_stage, 1);
  auto* stage = dynamic_cast<CUP_STAGE*>(again.stages[0]);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(+stage->stage_code, 300);
  EXPECT_EQ(+stage->finished, 1);
  EXPECT_EQ(+stage->parent_stage, 0);
  EXPECT_EQ(+stage->rounds[1].round_code, 140);
  EXPECT_EQ(0, std::memcmp(stage->tie_table[0], static_cast<CUP_STAGE*>(cup->stages[0])->tie_table[0],
                           2 * sizeof(CUP_TIE)));
}

TEST_F(CupFile, NoEntrantsEndsTheFileAfterTheTwoCounts) {
  auto cup = full_cup();
  // The pointer and both counts are cleared along with the list, so neither the save nor the
  // destructor meets freed memory.
  delete[] cup->entrants;
  cup->entrants = nullptr;
  cup->entrant_capacity = 0;
  cup->entrant_count = 0;
  cup->save_cup_to_disk(1);
  const std::vector<uint8_t> first = bytes_of(saved_path(kCup));
  ASSERT_GE(first.size(), 4u);
  // The four zero bytes are the capacity and the count, 16 bits each, and no slots follow them.
  // The size check above keeps end() - 4 inside the list.
  EXPECT_EQ(std::vector<uint8_t>(first.end() - 4, first.end()), std::vector<uint8_t>(4, 0));
  EXPECT_EQ(reload_and_save(kCup), first);
  EXPECT_EQ(failures, 0);
}

TEST_F(CupFile, AnOlderSaveReadsTheOneByteFlags) {
  auto cup = full_cup();
  cup->stats->add_team(club(3));
  delete cup->stats;  // the statistics block has versions of its own
  cup->stats = nullptr;
  cup->save_cup_to_disk(1);
  const std::vector<uint8_t> current = bytes_of(saved_path(kCup));
  // Items 9 (results_recorded) and 13 (detailed) as one byte and three spare bytes.
  const std::size_t at_9 = 80 + 4 + 4 + 3;
  // Worked out, at_9 is 91 and at_13 is 101. Item 13 then ends at 105, the same sum that
  // DamagedTreesAreRefused uses as its base.
  const std::size_t at_13 = at_9 + 4 + 4 + 2;
  std::vector<uint8_t> old = current;
  // The spare bytes get a value that cannot pass for zero: a loader that read all four would see
  // 0xEEEEEE01 where the flag is 1.
  old[at_9 + 1] = old[at_9 + 2] = old[at_9 + 3] = 0xEE;
  old[at_13 + 1] = old[at_13 + 2] = old[at_13 + 3] = 0xEE;
  ASSERT_EQ(old[at_13], 1);
  put_bytes(saved_path(kCup), old);
  // The lower version number makes the loader read the flags as one byte. It must be back at the
  // current one before the save below, or the result could not be compared with the first file.
  save_version_id = -253970;
  SavedCup again(kCup);
  ASSERT_EQ(again.load_from_disk(1), 1);
  EXPECT_EQ(+again.detailed, 1);
  EXPECT_EQ(+again.results_recorded, 1);
  save_version_id = CURRENT_SAVE_VERSION;
  again.save_cup_to_disk(1);
  EXPECT_EQ(bytes_of(saved_path(kCup)), current);
}

TEST_F(CupFile, ASlashInTheNameBecomesAnUnderscore) {
  // The name has to change before the save, which makes the file name from it. Left as it is, the
  // slash would point into a directory that does not exist.
  copy_field(db_comps[kCup].name, sizeof db_comps[kCup].name, "Cup/Trophy");
  auto cup = full_cup();
  cup->save_cup_to_disk(1);
  EXPECT_STREQ(cup->file_name, "Cup_Trophy_1.tmp");
  EXPECT_TRUE(std::filesystem::exists(temp.path() + "/Cup_Trophy_1.tmp"));
  // Loading has to replace the slash in the same way, or it would look for another file.
  SavedCup again(kCup);
  EXPECT_EQ(again.load_from_disk(1), 1);
}

TEST_F(CupFile, NotById) {
  auto cup = full_cup();
  // With argument 0 the file is named by year and written for a detailed cup only. The refusal is
  // tested first, since the second save creates the very file whose absence is checked.
  cup->detailed = 0;
  cup->save_cup_to_disk(0);
  EXPECT_FALSE(std::filesystem::exists(temp.path() + "/English FA Cup_2001.tmp"));
  cup->detailed = 1;
  cup->save_cup_to_disk(0);
  EXPECT_TRUE(std::filesystem::exists(temp.path() + "/English FA Cup_2001.tmp"));
}

TEST_F(CupFile, AMissingFileIsSilent) {
  BoxRecorder boxes;
  SavedCup cup(kCup);
  EXPECT_EQ(cup.load_from_disk(1), 0);
  EXPECT_EQ(boxes.count(), 0u);
}

// Every shortened file is refused: the first items with a box and 0, the rest through the
// load-failure road; nothing is left half-built.
TEST_F(CupFile, EveryTruncationIsRefused) {
  auto cup = full_cup();
  cup->save_cup_to_disk(1);
  const std::vector<uint8_t> whole = bytes_of(saved_path(kCup));
  BoxRecorder boxes;
  // Cuts move one byte at a time through the first 400, where the small items lie, then seven at a
  // time. Seven is odd, so the later cuts still fall at changing places within the records.
  for (std::size_t n = 0; n + 1 < whole.size(); n += n < 400 ? 1 : 7) {
    put_bytes(saved_path(kCup), std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(n)));
    failures = 0;
    boxes.clear();
    SavedCup again(kCup);
    ASSERT_EQ(again.load_from_disk(1), 0) << n;
    // Even an empty file must be reported, unlike a missing one. The next check allows the
    // load-failure handler one call at most.
    EXPECT_EQ(failures + static_cast<int>(boxes.count()) >= 1, true) << n;
    EXPECT_LE(failures, 1) << n;
    // The tables are checked only when the handler was called; a refusal among the first items
    // shows a box instead. The empty state for last_stage is -1, because 0 would name a stage.
    if (failures) {
      EXPECT_EQ(+again.rounds, nullptr);
      EXPECT_EQ(+again.round_count, 0);
      EXPECT_EQ(+again.last_stage, -1);
    }
  }
}

// Damaged values, each refused through the load-failure road.
TEST_F(CupFile, DamagedTreesAreRefused) {
  auto cup = full_cup();
  // Without the statistics block, the places below follow from the structure sizes alone.
  delete cup->stats;
  cup->stats = nullptr;
  cup->save_cup_to_disk(1);
  const std::vector<uint8_t> whole = bytes_of(saved_path(kCup));
  // Offsets: items 1-2 (84 bytes), 5-8 (7), 9-13 (14); then 14-25 (26), two averages
  // and the record id.
  const std::size_t base = 84 + 7 + 14;
  // The last four bytes before the rounds are the record id, which one case reaches as rounds_at -
  // 4.
  const std::size_t rounds_at = base + 26 + 2 * sizeof(AVERAGE_RECORD) + 4;
  const std::size_t teams_at = rounds_at + 3 * sizeof(CUP_ROUND);
  const std::size_t ties_at = teams_at + 8 * sizeof(CUP_TEAM);
  const std::size_t round1_ties = ties_at + 4 * sizeof(CUP_TIE);
  const std::size_t stages_at = round1_ties + 3 * sizeof(CUP_TIE);
  const std::size_t stage_header = stages_at + 9;
  const std::size_t league_at = stage_header + 9 + 32 + 2 * sizeof(CUP_ROUND) + 4 * sizeof(CUP_TEAM) + 3 * sizeof(CUP_TIE);
  // Counted back from the end, where the five entrant slots lie, so the length of the league stage
  // need not be known.
  const std::size_t entrants_at = whole.size() - 5 * sizeof(ENTRANT);
  // Both stages begin with their kind byte. If the layout moves, the test stops here instead of
  // damaging the wrong field.
  ASSERT_EQ(whole[stage_header], COMP_KIND_CUP);
  ASSERT_EQ(whole[league_at], COMP_KIND_LEAGUE);
  struct CASE {
    const char* what;
    std::size_t at;
    std::vector<uint8_t> value;
  };
  // Low byte first, as the file has it: 30000 is 0x7530 and becomes 0x30, 0x75, while -1 becomes
  // 0xFF, 0xFF.
  const auto i16 = [](int v) { return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8)}; };
  const auto i32 = [](int v) { return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; };
  // Many values are the first one out of range: team 8 of eight, next tie 2 where round 1 has ties
  // 0 and 1, next round 3 of three, feeder tie 4 of four, last stage 2 of two slots.
  const CASE cases[] = {
      {"round count beyond the file", base + 1, i16(30000)},
      {"negative team count", base + 3, i16(-1)},
      {"current round beyond the rounds", base + 7, {9}},
      {"negative average count", base + 24, i16(-5)},
      {"unknown record", rounds_at - 4, i32(5000)},
      {"tie count beyond the file", rounds_at + 26, i16(32000)},
      {"negative tie count", rounds_at + 104 + 26, i16(-2)},
      {"entrants beyond the teams", rounds_at + 28, i16(9)},
      {"club beyond the world", teams_at + 6, i32(db_club_count)},
      {"team index beyond the list", ties_at, i16(8)},
      {"team index -3", ties_at + 2, i16(-3)},
      {"next tie beyond its round", ties_at + 6, i16(2)},
      {"next round beyond the table", ties_at + 18, i16(3)},
      {"feeder tie beyond its round", round1_ties + 10, i16(4)},
      {"feeder round beyond the table", round1_ties + 16, i16(7)},
      {"stage capacity beyond 128", stages_at, i32(1 << 30)},
      {"last stage beyond the capacity", stages_at + 4, i32(2)},
      {"stage slots short of the last stage", stages_at, i32(1)},
      {"stage of an unknown kind", stages_at + 9, {7}},
      {"stage tie count beyond its block", stage_header + 5, i16(3)},
      {"stage round count beyond its block", stage_header + 3, i16(3)},
      {"league stage of -1 teams", league_at + 1, i16(-1)},
      {"league stage of another kind", league_at, {0}},
      {"entrant count beyond the capacity", entrants_at - 2, i16(6)},
      {"entrant club beyond the world", entrants_at + 6, i32(-7)},
  };
  BoxRecorder boxes;  // the league stage reports its own faults as well
  for (const CASE& c : cases) {
    // Starting again from the good file gives each case a single fault. The new bytes replace as
    // many old ones, so the offsets stay true.
    std::vector<uint8_t> bad = whole;
    ASSERT_LE(c.at + c.value.size(), bad.size()) << c.what;
    std::copy(c.value.begin(), c.value.end(), bad.begin() + static_cast<long>(c.at));
    put_bytes(saved_path(kCup), bad);
    failures = 0;
    SavedCup again(kCup);
    EXPECT_EQ(again.load_from_disk(1), 0) << c.what;
    EXPECT_EQ(failures, 1) << c.what;
    EXPECT_EQ(+again.rounds, nullptr) << c.what;
    EXPECT_EQ(+again.stages, nullptr) << c.what;
  }
  // The untouched file still loads.
  put_bytes(saved_path(kCup), whole);
  failures = 0;
  // This guards against a loader that refuses everything, which would pass all the cases above.
  SavedCup fine(kCup);
  EXPECT_EQ(fine.load_from_disk(1), 1);
  EXPECT_EQ(failures, 0) << last_failure;
}

}  // namespace
