// The league's temp file: the one file name of every competition file, the save and the
// reload (byte for byte), old saves, and damaged files refused whole.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/cup_file.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/league.h"
#include "comp/league_stage.h"
#include "cup_rounds.h"
#include "comp_world.h"
#include "database/database.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/file_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

TEST(CompFileName, EveryNameStaysInTheFolder) {
  struct CASE {
    const char* name;
    int32_t number;
    const char* ext;
    const char* expected;
  };
  const CASE cases[] = {
      {"English Premier Division", 7, "tmp", "English Premier Division_7.tmp"},
      {"Premier/First Division", 12, "tmp", "Premier_First Division_12.tmp"},
      {"..\\..\\Cup", 3, "tmp", "_._.._Cup_3.tmp"},
      {"Cup: Final\tDay\x7f", 2001, "bak", "Cup_ Final_Day__2001.bak"},
      {".hidden", 0, "tmp", "_hidden_0.tmp"},
      {"", -1, "tmp", "_-1.tmp"},
  };
  for (const CASE& c : cases) {
    COMP_RECORD record{};
    copy_field(record.name, sizeof record.name, c.name);
    char out[COMP_FILE_NAME_SIZE];
    EXPECT_STREQ(make_comp_file_name(out, &record, c.number, c.ext), c.expected) << c.name;
  }
  char out[COMP_FILE_NAME_SIZE];
  EXPECT_STREQ(make_comp_file_name(out, nullptr, 5, "tmp"), "_5.tmp");
  // A long name that fills its field still leaves a terminated name.
  COMP_RECORD full{};
  std::memset(full.name, 'A', sizeof full.name);
  make_comp_file_name(out, &full, 123456789, "tmp");
  EXPECT_EQ(std::string(out), std::string(sizeof full.name, 'A') + "_123456789.tmp");
}

// A league with a member of its own, which frees what the file gave it.
class FileLeague : public LEAGUE {
 public:
  explicit FileLeague(int32_t record) { record_id = record; }
  ~FileLeague() override {
    free_stages();
    delete stats;
    stats = nullptr;
  }
  int load_own_fields(std::FILE* f) override { return read_fields(f, &own_value) ? 1 : 0; }
  void save_own_fields(std::FILE* f) override { write_fields(f, &own_value); }
  int32_t own_value = 0;
};

class LeagueFile : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    save_version_id = CURRENT_SAVE_VERSION;
    // A bad cup stage ends the game; here it is only counted with the league's report.
    set_cup_load_failure([](const char* source, int line, const char* description, FailureKind kind) {
      report_failure(source, line, description, kind);
    });
  }
  void TearDown() override {
    set_cup_load_failure(nullptr);
    env.reset();
    save_version_id = CURRENT_SAVE_VERSION;
    CompWorld::TearDown();
  }

  // A played fixture of the league between two clubs.
  static FIXTURE result(int32_t home, int32_t away, int home_goals, int away_goals, int8_t stage = -1) {
    FIXTURE f = new_fixture();
    f.comp_id = kLeague;
    f.home_id = home;
    f.away_id = away;
    f.stage = stage;
    f.home_goals = static_cast<uint8_t>(home_goals);
    f.away_goals = static_cast<uint8_t>(away_goals);
    return f;
  }

  // Six clubs with results, head-to-head entries and histories, statistics, averages,
  // entrants, a calendar and two league stages (one of four clubs, one with no teams).
  std::unique_ptr<FileLeague> full_league() {
    auto l = std::make_unique<FileLeague>(kLeague);
    l->year = 2001;
    l->own_value = 0x5151;
    l->round_count = 2;
    const int8_t breaks[4] = {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOALS_FOR, 0};
    std::memcpy(l->tie_breaks, breaks, sizeof breaks);
    l->team_count = 6;
    for (int i = 0; i < 6; ++i) l->set_table_row(i, club(i), 0);
    for (int d = 0; d < 3; ++d) {
      ROUND_RECORD r = empty_round_record();
      r.day = static_cast<int16_t>(200 + 7 * d);
      r.time_slot = 1;
      l->calendar.push_back(r);
    }
    l->calendar_count = 3;
    for (const FIXTURE& f : {result(0, 1, 2, 0), result(2, 3, 1, 1), result(4, 5, 0, 3), result(1, 0, 1, 1)})
      l->process_fixture(&f, nullptr);
    l->sort_table();
    l->stats = new COMP_STATS(l.get());
    l->stats->add_team(club(2));
    l->prize_pot = 1000000;
    l->prize_mode = 0;
    l->results_recorded = 1;
    l->class_value_1 = 17;
    l->chain_next = kSpanishLeague;
    l->last_step_date.set(210, 2001);
    l->averages = new AVERAGE_RECORD[2]();
    l->average_count = 2;
    l->averages[0].club = 3;
    l->averages[1].club = -1;
    l->entrant_capacity = 3;
    l->entrant_count = 2;
    l->entrants = new ENTRANT[3]{{4, 1, 0}, {5, 2, 1}, {-1, 0, 0}};
    l->stage_capacity = 4;
    l->last_stage = 2;
    l->stages = new COMP*[4]();
    // The group's last place is not filled yet: a row without a club.
    CLUB* group[4] = {club(0), club(1), club(2), nullptr};
    const int8_t places[4] = {2, 0, 0, 0};
    auto* stage = new LEAGUE_STAGE(l.get(), 4, group, 2, comp_record(kLeague), nullptr, 0, 3, 1, 2, breaks, places,
                                   2001, 0, 1001, 20, SCOPE_NATION_CLUBS, 0, 0x28, -1, 0, 2);
    const FIXTURE in_group = result(2, 0, 4, 1, 0);
    stage->process_fixture(&in_group, nullptr);
    stage->sort_table();
    l->stages[0] = stage;
    l->stages[1] = new LEAGUE_STAGE(l.get(), 0, nullptr, 1, comp_record(kLeague), nullptr, 0, 3, 1, 2, breaks,
                                    places, 2001, 1, 1002, 20, SCOPE_NATION_CLUBS, 0, 0x28, -1, 0, 2);
    // The play-offs: semi-finals in list order and a final.
    std::vector<CUP_ROUND> rounds = semis_and_final(true);
    CLUB* playoffs[4] = {club(2), club(5), club(3), club(4)};
    l->stages[2] = new CUP_STAGE(l.get(), 4, playoffs, 2, comp_record(kLeague), rounds.data(), 2001, 2,
                                 SCOPE_NATION_CLUBS, 410, 18, true, false, 250000, nullptr);
    return l;
  }

  // Where the league's members begin in its file: after the name, the statistics and
  // the own fields.
  static std::size_t members_at(LEAGUE& l) {
    std::size_t stats_size = 0;
    if (l.stats) {
      std::FILE* f = std::tmpfile();
      l.stats->save_to_file(f);
      stats_size = static_cast<std::size_t>(std::ftell(f));
      std::fclose(f);
    }
    return COMP_FILE_NAME_SIZE + 4 + stats_size + 4;
  }

  std::string path_of(const char* name) const { return temp.file(name); }
  std::string bytes_of(const char* name) const { return file_text(path_of(name)); }

  TempDir temp;
  std::unique_ptr<ScopedEnv> env;
};

TEST_F(LeagueFile, SavesAndReloadsByteForByte) {
  auto saved = full_league();
  saved->save_to_disk(1);
  const char* name = "English Premier Division_0.tmp";
  const std::string first = bytes_of(name);
  ASSERT_FALSE(first.empty());
  EXPECT_STREQ(saved->file_name, name);

  FileLeague loaded(kLeague);
  ASSERT_EQ(loaded.load_from_disk(1), 1);
  EXPECT_EQ(loaded.own_value, 0x5151);
  EXPECT_EQ(loaded.team_count, 6);
  EXPECT_EQ(loaded.calendar_count, 3);
  EXPECT_EQ(loaded.prize_pot, 1000000);
  EXPECT_EQ(loaded.chain_next, kSpanishLeague);
  ASSERT_NE(loaded.stats, nullptr);
  EXPECT_NE(loaded.stats->find_team(club(2)), nullptr);
  ASSERT_NE(loaded.averages, nullptr);
  EXPECT_EQ(+loaded.averages[0].club, 3);
  ASSERT_NE(loaded.entrants, nullptr);
  EXPECT_EQ(+loaded.entrants[1].club, 5);
  for (int i = 0; i < 6; ++i) {
    const TABLE_ROW& a = saved->rows[i];
    const TABLE_ROW& b = loaded.rows[i];
    EXPECT_EQ(+b.club, +a.club);
    EXPECT_EQ(+b.overall.points, +a.overall.points);
    EXPECT_EQ(+b.h2h_slot, static_cast<uint32_t>(i + 1));
    const std::vector<H2H_ENTRY>& x = *saved->extras.h2h_of(a);
    const std::vector<H2H_ENTRY>& y = *loaded.extras.h2h_of(b);
    ASSERT_EQ(y.size(), x.size());
    EXPECT_EQ(std::memcmp(x.data(), y.data(), x.size() * sizeof x[0]), 0);
  }
  // The meetings of clubs 0 and 1 came back with the table.
  const H2H_ENTRY* meeting = loaded.extras.h2h_entry(*loaded.find_row(club(0)), 1);
  ASSERT_NE(meeting, nullptr);
  EXPECT_EQ(meeting->played, 2);
  EXPECT_EQ(meeting->won, 1);
  ASSERT_NE(loaded.extras.history_of(*loaded.find_row(club(0))), nullptr);
  ASSERT_EQ(loaded.last_stage, 2);
  auto* group = dynamic_cast<LEAGUE_STAGE*>(loaded.get_stage(0));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->team_count, 4);
  EXPECT_EQ(group->parent_stage, 0);
  EXPECT_EQ(group->stage_code, 1001);
  EXPECT_EQ(+group->find_row(club(2))->overall.points, 3);
  int without_club = 0;
  for (int i = 0; i < 4; ++i) without_club += group->rows[i].club == -1;
  EXPECT_EQ(without_club, 1);
  auto* empty = dynamic_cast<LEAGUE_STAGE*>(loaded.get_stage(1));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->rows, nullptr);

  auto* playoffs = dynamic_cast<CUP_STAGE*>(loaded.get_stage(2));
  ASSERT_NE(playoffs, nullptr);
  ASSERT_EQ(playoffs->round_count, 2);
  EXPECT_EQ(playoffs->prize_pot, 250000);
  EXPECT_EQ(playoffs->parent_stage, 2);
  EXPECT_EQ(+playoffs->cup_teams[1].club, 5);
  const CUP_TIE& semi = playoffs->tie_table[0][1];
  EXPECT_EQ(+semi.team_a, 2);
  EXPECT_EQ(+semi.team_b, 3);
  EXPECT_EQ(+semi.next_tie, 0);

  loaded.save_to_disk(1);
  EXPECT_EQ(bytes_of(name), first);

  // Without entrants the file reloads as it was too.
  delete[] loaded.entrants;
  loaded.entrants = nullptr;
  loaded.entrant_count = loaded.entrant_capacity = 0;
  loaded.save_to_disk(1);
  const std::string second = bytes_of(name);
  EXPECT_EQ(second.size(), first.size() - 3 * 6);
  FileLeague again(kLeague);
  ASSERT_EQ(again.load_from_disk(1), 1);
  EXPECT_EQ(again.entrants, nullptr);
  again.save_to_disk(1);
  EXPECT_EQ(bytes_of(name), second);
}

TEST_F(LeagueFile, SlashNameNoTeamsAndTheYearNames) {
  copy_field(comp_record(kLeague)->name, sizeof comp_record(kLeague)->name, "Premier/First Division");
  FileLeague empty(kLeague);
  empty.year = 2001;
  empty.save_to_disk(1);
  EXPECT_STREQ(empty.file_name, "Premier_First Division_0.tmp");
  const std::string first = bytes_of("Premier_First Division_0.tmp");
  // No rows and no flags for them: the header is followed by the stage slots at once.
  EXPECT_EQ(first.size(), 80u + 4 + 4 + 90 + 4 + 2 + 4 + 4 + 1 + 2 + 2);
  FileLeague loaded(kLeague);
  loaded.team_count = 3;
  ASSERT_EQ(loaded.load_from_disk(1), 1);
  EXPECT_EQ(loaded.rows, nullptr);
  EXPECT_EQ(loaded.team_count, 0);
  loaded.save_to_disk(1);
  EXPECT_EQ(bytes_of("Premier_First Division_0.tmp"), first);

  // Flag 0 writes the year's .tmp and reads the year's .bak, as the game never asks.
  empty.save_to_disk(0);
  EXPECT_EQ(bytes_of("Premier_First Division_2001.tmp").size(), first.size());
  EXPECT_EQ(loaded.load_from_disk(0), 0);
  write_text(path_of("Premier_First Division_2001.bak"), bytes_of("Premier_First Division_2001.tmp"));
  EXPECT_EQ(loaded.load_from_disk(0), 1);
  // A league that keeps no detail writes nothing with flag 0.
  std::remove(path_of("Premier_First Division_2001.tmp").c_str());
  empty.detailed = 0;
  empty.save_to_disk(0);
  EXPECT_TRUE(bytes_of("Premier_First Division_2001.tmp").empty());
  // No file: not loaded, and nothing said.
  FileLeague other(kSpanishLeague);
  EXPECT_EQ(other.load_from_disk(1), 0);
}

TEST_F(LeagueFile, ReadsTheNarrowFlagsOfOlderSaves) {
  auto saved = full_league();
  saved->results_recorded = 1;
  saved->detailed = 1;
  saved->save_to_disk(1);
  const char* name = "English Premier Division_0.tmp";
  std::string bytes = bytes_of(name);
  // The statistics block comes before the members; find them after it by their values.
  const std::size_t members = members_at(*saved);
  const std::size_t results_at = members + 26, detailed_at = members + 40;
  ASSERT_EQ(bytes[results_at], 1);
  ASSERT_EQ(bytes[detailed_at], 1);
  // A save of 253970 kept one byte of each and three that mean nothing.
  const std::string junk = "\x5a\xa5\x33";
  bytes.replace(results_at + 1, 3, junk);
  bytes.replace(detailed_at + 1, 3, junk);
  write_text(path_of(name), bytes);
  save_version_id = -253970;
  FileLeague old(kLeague);
  ASSERT_EQ(old.load_from_disk(1), 1);
  EXPECT_EQ(old.results_recorded, 1);
  EXPECT_EQ(old.detailed, 1);
  // Saved again it is the file it was, with the meaningless bytes cleared.
  save_version_id = CURRENT_SAVE_VERSION;
  old.save_to_disk(1);
  std::string expected = bytes;
  expected.replace(results_at + 1, 3, std::string(3, '\0'));
  expected.replace(detailed_at + 1, 3, std::string(3, '\0'));
  EXPECT_EQ(bytes_of(name), expected);
  // Read as 253971 the same bytes are whole words.
  write_text(path_of(name), bytes);
  FileLeague wide(kLeague);
  ASSERT_EQ(wide.load_from_disk(1), 1);
  EXPECT_EQ(wide.results_recorded, 0x33a55a01);
}

TEST_F(LeagueFile, ADamagedFileLoadsNothing) {
  auto saved = full_league();
  saved->save_to_disk(1);
  const char* name = "English Premier Division_0.tmp";
  const std::string good = bytes_of(name);
  const std::size_t m = members_at(*saved);
  // Offsets in this league's file: 3 rounds, 2 averages, 6 rows of 5 meetings, 10 matches.
  const std::size_t rows_at = m + 90 + 3 * 65 + 6 + 2 * 19, h2h_at = rows_at + 6 * 59 + 4;
  const std::size_t slots_at = h2h_at + 6 * 5 * 14 + 4 + 6 * 10, entrants_at = good.size() - 3 * 6 - 4;
  auto word16 = [&](std::size_t at) { return static_cast<int16_t>(uint8_t(good[at]) | uint8_t(good[at + 1]) << 8); };
  ASSERT_EQ(word16(m + 47), 6);
  ASSERT_EQ(word16(slots_at), 4);
  ASSERT_EQ(word16(slots_at + 4), 2);
  ASSERT_EQ(word16(slots_at + 10), 4);
  ASSERT_EQ(word16(entrants_at), 3);
  struct CASE {
    const char* what;
    std::size_t at;
    std::vector<uint8_t> bytes;
  };
  const CASE cases[] = {
      {"more teams than positions hold", m + 47, {128, 0}},
      {"more matches than a row counts", m + 21, {0x2c, 1}},
      {"not a league", m + 51, {COMP_KIND_CUP}},
      {"a record beyond the table", m + 55, {uint8_t(kComps + SPARE_COMP_RECORDS), 0, 0, 0}},
      {"a negative calendar", m + 59, {0xff, 0xff}},
      {"a negative average count", m + 90 + 3 * 65 + 4, {0xff, 0xff}},
      {"a row's club beyond the table", rows_at, {uint8_t(db_club_count), 0, 0, 0}},
      {"a meeting with no club", h2h_at, {0x0f, 0x27, 0, 0}},
      {"a last stage beyond the slots", slots_at, {1, 0, 0, 0}},
      {"a last stage beyond the slots", slots_at + 4, {4, 0, 0, 0}},
      {"a stage of no kind", slots_at + 9, {7}},
      {"a stage header unlike its block", slots_at + 10, {5, 0}},
      {"more entrants than places", entrants_at + 2, {4, 0}},
      {"an entrant with no club", entrants_at + 4, {0xe7, 0x03, 0, 0}},
  };
  auto refused = [&](const std::string& bytes, const std::string& what) {
    write_text(path_of(name), bytes);
    BoxRecorder boxes;
    FileLeague target(kLeague);
    target.prize_pot = 4242;
    EXPECT_EQ(target.load_from_disk(1), 0) << what;
    EXPECT_GE(boxes.count(), 1u) << what;
    // Nothing of the file reached the league.
    EXPECT_EQ(target.prize_pot, 4242) << what;
    EXPECT_EQ(target.rows, nullptr) << what;
    EXPECT_EQ(target.stats, nullptr) << what;
    EXPECT_EQ(target.stages, nullptr) << what;
    EXPECT_EQ(target.entrants, nullptr) << what;
    EXPECT_TRUE(target.calendar.empty()) << what;
  };
  for (const CASE& c : cases) {
    std::string bytes = good;
    for (std::size_t i = 0; i < c.bytes.size(); ++i) bytes[c.at + i] = static_cast<char>(c.bytes[i]);
    refused(bytes, c.what);
  }
  for (std::size_t cut = 0; cut < good.size(); cut += cut < 200 ? 1 : 37) refused(good.substr(0, cut), "cut");
  refused(good.substr(0, good.size() - 1), "cut by one");
}

}  // namespace
