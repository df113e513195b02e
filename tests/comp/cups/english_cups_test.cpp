// The English cups on the England world: the shield's pair, the trophy's and the
// conference cup's entrants, the FA cup's 152 clubs with its rounds, and its own fields
// through a temp file.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/cup_file.h"
#include "comp/cup_stage.h"
#include "comp/cups/eng_auto_cup.h"
#include "comp/cups/eng_cc_cup.h"
#include "comp/cups/eng_charity.h"
#include "comp/cups/eng_conf_cup.h"
#include "comp/cups/eng_fa_cup.h"
#include "comp/cups/eng_fa_trophy.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

// Each test runs on a freshly loaded England world with an empty table of running competitions.
// Cups built through make are owned by that table and deleted in TearDown, so a test that deletes
// one early must refill or clear its slot.
class EnglishCups : public ::testing::Test {
 protected:
  void SetUp() override {
    // Nothing a test saves is found by a later construction.
    temp_env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    // A fatal failure here skips the test body, but TearDown still runs; the registry is then
    // empty and its loop does nothing.
    ASSERT_EQ(load_world_database(KV_ENGLAND_WORLD), 1);
    current_date.set(170, 2000);
    // One slot per competition record, so a record's index is also its slot. The vector must not
    // be resized after this, because running_competitions keeps the raw pointer taken on the next
    // line.
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
  }
  // Competitions are deleted while the database they were built from is still loaded, and the
  // globals are cleared before the registry itself goes. The temp_env reset comes last, so
  // KV3_TEMP still names this test's directory during the deletes.
  void TearDown() override {
    for (COMP*& c : registry) {
      delete c;
      c = nullptr;
    }
    running_competitions = nullptr;
    running_competition_count = 0;
    free_world_database();
    reset_index_globals();
    current_date = DATE();
    // The test of the FA cup's own fields changes this global, and a leftover value would steer
    // loads in later tests.
    save_version_id = CURRENT_SAVE_VERSION;
    temp_env.reset();
  }
  // Changes the one flag and keeps the other activity bits. The cast is needed because the bit
  // operators widen to int. Call it before building a cup, as the entrants are chosen from the
  // world as it stands then.
  void set_extra_division(bool extra) {
    NATION* england = &db_nations[idx::ENGLAND];
    england->activity = static_cast<uint8_t>(extra ? england->activity | NATION_EXTRA_DIVISION
                                                   : england->activity & ~NATION_EXTRA_DIVISION);
  }
  // Builds the cup and stores it in the slot of its record, from where TearDown deletes it. The
  // slot is overwritten without a delete: a test that builds the same record twice deletes the
  // earlier cup itself. The slot is filled only once the constructor has returned.
  template <class T>
  T* make(int32_t record, int16_t year = 2000) {
    T* cup = new T(year, comp_at(record));
    registry[static_cast<std::size_t>(record)] = cup;
    return cup;
  }
  // Scans the whole history for the entry with the highest season, and returns null if the
  // competition has none. The pointer leads into the database, so a test can rewrite past results
  // through it. Of two entries for one season the earlier in the table wins, as the comparison is
  // strict.
  static COMP_HISTORY* latest(int32_t comp) {
    COMP_HISTORY* best = nullptr;
    for (int32_t i = 0; i < db_comp_history_count; ++i)
      if (db_comp_history[i].comp == comp && (!best || db_comp_history[i].season > best->season))
        best = &db_comp_history[i];
    return best;
  }
  // Keeps the entrants' order, which the tests rely on for round entry and strength. An unfilled
  // place shows up as -1, so check for that before using the numbers as indexes.
  static std::vector<int32_t> team_ids(const CUP& cup) {
    std::vector<int32_t> out;
    for (int i = 0; i < cup.team_count; ++i) out.push_back(+cup.cup_teams[i].club);
    return out;
  }
  std::vector<COMP*> registry;
  // Declared before temp_env, so the directory outlives the environment setting that points to it.
  TempDir temp;
  std::unique_ptr<ScopedEnv> temp_env;
};

TEST_F(EnglishCups, TheShieldMeetsTheChampionsAndTheCupWinnersOrTheRunnersUp) {
  COMP_HISTORY* league = latest(idx::ENGLISH_PREMIER_DIVISION);
  COMP_HISTORY* cup = latest(idx::ENGLISH_FA_CUP);
  ASSERT_TRUE(league && cup);
  const int32_t champions = league->clubs[0], runners_up = league->clubs[1], cup_winners = cup->clubs[0];
  // The world's data must have two different clubs here, or the first pairing could not tell the
  // cup winners' place from the runners-up's.
  ASSERT_NE(champions, cup_winners);
  ENG_CHARITY* shield = make<ENG_CHARITY>(idx::ENGLISH_CHARITY_SHIELD);
  EXPECT_TRUE(shield->complete);
  EXPECT_EQ(team_ids(*shield), (std::vector<int32_t>{champions, cup_winners}));
  // The unary plus hands the macro a promoted copy, so a narrow field is compared and printed as a
  // number and not as a character.
  EXPECT_EQ(+shield->round_count, 1);
  EXPECT_EQ(shield->prize_pot, 300000);
  // The double winners meet the league's runners-up.
  cup->clubs[0] = champions;
  // The same object picks its pair again from the history, which now names the champions as cup
  // winners too. The second place must then pass to the runners-up.
  shield->next_edition();
  EXPECT_EQ(shield->year, 2001);
  EXPECT_EQ(team_ids(*shield), (std::vector<int32_t>{champions, runners_up}));
}

TEST_F(EnglishCups, TheTrophyAndTheConferenceCupTakeTheirClubs) {
  ENG_FA_TROPHY* trophy = make<ENG_FA_TROPHY>(idx::ENGLISH_FA_TROPHY);
  ASSERT_TRUE(trophy->complete);
  EXPECT_EQ(+trophy->team_count, 32);
  int pool = 0;
  // Adds one for each entrant from the lower division pool, as the comparison yields 0 or 1.
  for (int32_t c : team_ids(*trophy)) pool += db_clubs[c].division == idx::A_LOWER_DIVISION;
  EXPECT_EQ(pool, 10);
  ENG_CONF_CUP* conf_cup = make<ENG_CONF_CUP>(idx::ENGLISH_CONFERENCE_CUP);
  ASSERT_TRUE(conf_cup->complete);
  EXPECT_EQ(+conf_cup->team_count, 22);
  // Of the 22 clubs, places 0 to 11 play in round 1 and the other 10 start at place 12, entering
  // from round 2.
  EXPECT_EQ(+conf_cup->rounds[0].new_entrants, 12);
  EXPECT_EQ(+conf_cup->rounds[1].first_entrant, 12);
  // Clubs relegated from the league come last.
  const std::vector<int32_t> ids = team_ids(*conf_cup);
  // Once a relegated club has been seen, each later one must be relegated too. The order no, no,
  // yes passes; yes, no fails at the second club.
  bool seen_relegated = false;
  for (int32_t c : ids) {
    const bool relegated = db_clubs[c].previous_division == idx::ENGLISH_THIRD_DIVISION;
    EXPECT_FALSE(seen_relegated && !relegated);
    seen_relegated = seen_relegated || relegated;
  }
}

TEST_F(EnglishCups, ACupWithoutItsClubsFailsWithOneReport) {
  // The national teams fill the last db_nation_club_count records, so the bound leaves them out.
  // Moving a single club is enough to leave the division one short.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].division == idx::ENGLISH_CONFERENCE) {
      db_clubs[c].division = idx::A_LOWER_DIVISION;
      break;
    }
  BoxRecorder boxes;
  ENG_CONF_CUP* conf_cup = make<ENG_CONF_CUP>(idx::ENGLISH_CONFERENCE_CUP);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_FALSE(conf_cup->complete);
  // Saving and updating a cup that failed to build must be quiet: the count stays at the one
  // report from the constructor.
  conf_cup->save_to_disk(1);
  conf_cup->daily_update(current_date, 1);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(EnglishCups, TheFaCupTakes152DifferentClubsOnThe3rdOfOctober) {
  for (const bool extra : {true, false}) {
    SCOPED_TRACE(extra ? "with the extra division" : "without");
    NATION* england = &db_nations[idx::ENGLAND];
    england->activity = static_cast<uint8_t>(extra ? england->activity | NATION_EXTRA_DIVISION
                                                   : england->activity & ~NATION_EXTRA_DIVISION);
    // Deleting the null slot of the first pass is harmless; on the second pass this frees the cup
    // of the first, which make would otherwise overwrite.
    delete registry[static_cast<std::size_t>(idx::ENGLISH_FA_CUP)];
    ENG_FA_CUP* cup = make<ENG_FA_CUP>(idx::ENGLISH_FA_CUP, 2001);
    // The cup already has its full count of places while detailed is still 0. The test therefore
    // calls choose_entrants and setup_edition itself, in that order.
    EXPECT_EQ(cup->detailed, 0);
    EXPECT_EQ(+cup->team_count, 152);
    BoxRecorder boxes;
    ASSERT_TRUE(cup->choose_entrants());
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_EQ(+cup->team_count, 152);
    const std::vector<int32_t> ids = team_ids(*cup);
    // The set shows that no club appears twice. The count of -1 is still needed, since one empty
    // place would pass as a distinct value.
    EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), 152u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), -1), 0);
    ASSERT_EQ(cup->setup_edition(), 1);
    ASSERT_EQ(+cup->round_count, 9);
    // k = 0: round 3 has 40 clubs in 20 ties and no new entrants; the prize pot is 2,000,000.
    EXPECT_EQ(+cup->rounds[2].tie_count, 20);
    EXPECT_EQ(+cup->rounds[2].new_entrants, 0);
    // The 20 winners of round 3 and these 44 make 64 clubs, or 32 ties. The new ones take places
    // 108 to 151, the end of the list.
    EXPECT_EQ(+cup->rounds[3].new_entrants, 44);
    EXPECT_EQ(+cup->rounds[3].first_entrant, 108);
    EXPECT_EQ(cup->prize_pot, 2000000);
    // The premier clubs are the last 20 entrants.
    for (int i = 132; i < 152; ++i) EXPECT_EQ(+db_clubs[ids[static_cast<std::size_t>(i)]].division, idx::ENGLISH_PREMIER_DIVISION);
  }
}

// Sets the two fields that shape the rounds by hand and runs setup_edition again on the same cup,
// so the round figures can be checked without choosing clubs.
TEST_F(EnglishCups, TheFaCupsRoundsFollowItsLateEntrants) {
  ENG_FA_CUP* cup = make<ENG_FA_CUP>(idx::ENGLISH_FA_CUP, 2001);
  struct Case {
    uint8_t k, withdrawn;
    int ties3, entrants3, ties4, entrants4;
  };
  // With k = 1, round 3 has 40 + 6 clubs in 23 ties, and round 4 has 23 + 37 = 60 in 30. Round 5
  // then leaves 15, and the one late club makes 16 in round 6.
  const Case cases[] = {{0, 0, 20, 0, 32, 44}, {1, 0, 23, 6, 30, 37}, {0, 1, 19, 0, 32, 43}};
  for (const Case& c : cases) {
    cup->late_entrants = c.k;
    cup->withdrawn = c.withdrawn;
    ASSERT_EQ(cup->setup_edition(), 1);
    EXPECT_EQ(+cup->rounds[2].tie_count, c.ties3) << +c.k;
    EXPECT_EQ(+cup->rounds[2].new_entrants, c.entrants3) << +c.k;
    EXPECT_EQ(+cup->rounds[3].tie_count, c.ties4) << +c.k;
    EXPECT_EQ(+cup->rounds[3].new_entrants, c.entrants4) << +c.k;
    EXPECT_EQ(+cup->rounds[5].new_entrants, c.k);
  }
}

// The three bytes are the late entrants, the withdrawn count and the fifth round choice. The cases
// accept 2, 1 and 3 and refuse 3, 2 and 4 in those places. In the last case the save version
// differs, and the choice becomes FA_CUP_OLD_SAVE although the byte is 9.
TEST_F(EnglishCups, TheFaCupsOwnFieldsGoThroughATempFileAndAreChecked) {
  ENG_FA_CUP* cup = make<ENG_FA_CUP>(idx::ENGLISH_FA_CUP, 2001);
  TempDir dir;
  const std::string path = dir.file("fa.bin");
  struct Case {
    uint8_t bytes[3];
    int32_t version;
    bool good;
    uint8_t choice;
  };
  const Case cases[] = {
      {{2, 0, 2}, CURRENT_SAVE_VERSION, true, 2}, {{1, 1, 3}, CURRENT_SAVE_VERSION, true, 3},
      {{3, 0, 0}, CURRENT_SAVE_VERSION, false, 0}, {{0, 2, 0}, CURRENT_SAVE_VERSION, false, 0},
      {{0, 0, 4}, CURRENT_SAVE_VERSION, false, 0}, {{1, 0, 9}, -253953, true, FA_CUP_OLD_SAVE},
  };
  int failures = 0;
  // Swallows the failure reports of the three bad cases. The handler is global, so it is taken out
  // again after the loop.
  set_cup_load_failure([](const char*, int, const char*, FailureKind) {});
  for (const Case& c : cases) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(c.bytes, 1, 3, f);
    std::fclose(f);
    // The loader reads this global to decide how to treat the third byte, so it must be set before
    // the load.
    save_version_id = c.version;
    // Cleared for each case, so that accepted values can only have come from the file. After a
    // refused load late_entrants must still be 0: the case that starts with 3 shows that a bad
    // byte is not kept.
    cup->late_entrants = 0;
    cup->withdrawn = 0;
    cup->fifth_round_choice = 0;
    f = std::fopen(path.c_str(), "rb");
    const int ok = cup->load_own_fields(f);
    std::fclose(f);
    EXPECT_EQ(ok == 1, c.good) << +c.bytes[0] << +c.bytes[1] << +c.bytes[2];
    if (!c.good) {
      ++failures;
      EXPECT_EQ(+cup->late_entrants, 0);
      continue;
    }
    EXPECT_EQ(+cup->late_entrants, c.bytes[0]);
    EXPECT_EQ(+cup->withdrawn, c.bytes[1]);
    EXPECT_EQ(+cup->fifth_round_choice, c.choice);
  }
  set_cup_load_failure(nullptr);
  EXPECT_EQ(failures, 3);
  // A write then a read gives the fields back.
  save_version_id = CURRENT_SAVE_VERSION;
  cup->late_entrants = 2;
  cup->withdrawn = 0;
  cup->fifth_round_choice = FA_CUP_ENTER_LATE;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  cup->save_own_fields(f);
  std::fclose(f);
  // Wiped between the write and the read, or the checks below would pass on the old values.
  cup->late_entrants = cup->fifth_round_choice = 0;
  f = std::fopen(path.c_str(), "rb");
  EXPECT_EQ(cup->load_own_fields(f), 1);
  std::fclose(f);
  EXPECT_EQ(+cup->late_entrants, 2);
  EXPECT_EQ(+cup->fifth_round_choice, FA_CUP_ENTER_LATE);
  EXPECT_TRUE(cup->is_bye_question_open() == false);
}

TEST_F(EnglishCups, TheLeagueCupSendsItsEuropeanClubsToTheThirdRound) {
  // Premier clubs first, then First Division ones: up to 13 clubs in Europe.
  std::vector<int32_t> league;
  // The division loop is the outer one, so all the premier clubs come before the First Division
  // ones, and index 0 to 12 are the clubs sent to Europe.
  for (int32_t division : {idx::ENGLISH_PREMIER_DIVISION, idx::ENGLISH_FIRST_DIVISION})
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].division == division) league.push_back(c);
  // Clears what the loaded world may hold, so only the clubs marked below count as European.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) db_clubs[c].european_comp = -1;
  ENG_CC_CUP* cup = make<ENG_CC_CUP>(idx::ENGLISH_LEAGUE_CUP, 2000);
  EXPECT_EQ(cup->detailed, 0);
  EXPECT_EQ(+cup->team_count, 92);
  struct Case {
    int in_europe, k;
  };
  // The third case marks 13 clubs but expects 12: the number sent to round 3 is capped.
  for (const Case c : {Case{0, 0}, Case{12, 12}, Case{13, 12}}) {
    // Rewrites all 13 clubs in each case, so no mark from the case before remains.
    for (int i = 0; i < 13; ++i)
      db_clubs[league[static_cast<std::size_t>(i)]].european_comp = i < c.in_europe ? idx::UEFA_CUP : -1;
    db_clubs[league[13]].european_comp = idx::INTER_TOTO_CUP;  // does not count
    ASSERT_TRUE(cup->choose_entrants()) << c.in_europe;
    EXPECT_EQ(+cup->team_count, 92);
    EXPECT_EQ(+cup->european_entrants, c.k);
    ASSERT_EQ(cup->setup_edition(), 1);
    // With k = 12, round 1 has 56 + 24 = 80 clubs in 40 ties and round 3 takes the last 12 from
    // place 80, which uses up all 92. With k = 0, 56 clubs start and 36 are left to enter later.
    EXPECT_EQ(+cup->rounds[0].new_entrants, 56 + 2 * c.k);
    EXPECT_EQ(+cup->rounds[0].tie_count, 28 + c.k);
    EXPECT_EQ(+cup->rounds[2].new_entrants, c.k);
    EXPECT_EQ(+cup->rounds[2].first_entrant, 92 - c.k);
    // The European clubs are the last of the list, with seed 120.
    if (c.in_europe > 0) {
      EXPECT_EQ(+cup->cup_teams[91].seed, 120);
    }
  }
}

// The lower-division trophy: 56 clubs split by latitude, the southern half a stage; each
// half weakest first.
TEST_F(EnglishCups, TheAutoTrophySplitsItsClubsIntoASouthernAndANorthernSection) {
  for (const bool extra : {true, false}) {
    SCOPED_TRACE(extra ? "with the extra division" : "without");
    set_extra_division(extra);
    delete registry[static_cast<std::size_t>(idx::ENGLISH_AUTOGLASS_TROPHY)];
    BoxRecorder boxes;
    ENG_AUTO_CUP* cup = make<ENG_AUTO_CUP>(idx::ENGLISH_AUTOGLASS_TROPHY);
    EXPECT_EQ(boxes.count(), 0u);
    ASSERT_TRUE(cup->complete);
    // The cup object itself plays the northern section, and the southern one is its stage 0. Hence
    // the last stage is 0 as soon as the cup is built.
    ASSERT_EQ(cup->last_stage, 0);
    auto* south = dynamic_cast<CUP_STAGE*>(cup->get_stage(ENG_AUTO_CUP_SOUTH));
    ASSERT_NE(south, nullptr);
    EXPECT_EQ(+cup->stage_code, ENG_AUTO_NORTH_CODE);
    EXPECT_EQ(+south->stage_code, ENG_AUTO_SOUTH_CODE);
    EXPECT_EQ(+cup->weight, 15);
    EXPECT_EQ(cup->prize_pot, 400000);
    const std::vector<int32_t> north_ids = team_ids(*cup), south_ids = team_ids(*south);
    ASSERT_EQ(north_ids.size(), 28u);
    ASSERT_EQ(south_ids.size(), 28u);
    std::set<int32_t> all(north_ids.begin(), north_ids.end());
    all.insert(south_ids.begin(), south_ids.end());
    // Two lists of 28 that give 56 different clubs together share none and repeat none.
    EXPECT_EQ(all.size(), 56u);
    EXPECT_EQ(all.count(-1), 0u);
    auto latitude = [](int32_t c) { return city_of(stadium_of(&db_clubs[c]))->latitude; };
    // Starts beyond any latitude, so the first club of each section replaces the value. Equal
    // latitudes at the border are allowed by the check below.
    double southmost_north = 1e9, northmost_south = -1e9;
    for (int32_t c : north_ids) southmost_north = std::min(southmost_north, latitude(c));
    for (int32_t c : south_ids) northmost_south = std::max(northmost_south, latitude(c));
    EXPECT_LE(northmost_south, southmost_north);
    for (const std::vector<int32_t>* ids : {&north_ids, &south_ids})
      for (std::size_t i = 1; i < ids->size(); ++i)
        EXPECT_LE(+db_clubs[(*ids)[i - 1]].reputation, +db_clubs[(*ids)[i]].reputation);
    // Every Second and Third Division club plays, and non-league clubs take the rest.
    int league = 0, conference = 0;
    for (int32_t c : all) {
      league += db_clubs[c].division == idx::ENGLISH_SECOND_DIVISION || db_clubs[c].division == idx::ENGLISH_THIRD_DIVISION;
      conference += db_clubs[c].division == idx::ENGLISH_CONFERENCE;
    }
    // 48 and 8 add up to the 56 entrants, so no club from another division is among them.
    EXPECT_EQ(league, 48);
    EXPECT_EQ(conference, 8);
    // Round 1 takes 24 clubs of a section, round 2 the strongest 4; no prize in a section.
    for (const CUP* section : {static_cast<const CUP*>(cup), static_cast<const CUP*>(south)}) {
      ASSERT_EQ(+section->round_count, 5);
      // The 24 clubs leave 12 winners, who with the 4 strongest make 16 in round 2. That halves to
      // 8, 4 and 2, so round 5 is the section's own final, over two legs.
      EXPECT_EQ(+section->rounds[0].new_entrants, 24);
      EXPECT_EQ(+section->rounds[1].new_entrants, 4);
      EXPECT_EQ(+section->rounds[1].first_entrant, 24);
      EXPECT_EQ(+section->rounds[4].legs, 2);
      EXPECT_EQ(section->rounds[0].winner_prize, 0);
    }
  }
}

TEST_F(EnglishCups, TheAutoTrophysSectionWinnersMeetInTheFinal) {
  ENG_AUTO_CUP* cup = make<ENG_AUTO_CUP>(idx::ENGLISH_AUTOGLASS_TROPHY);
  ASSERT_TRUE(cup->complete);
  auto* south = dynamic_cast<CUP*>(cup->get_stage(ENG_AUTO_CUP_SOUTH));
  ASSERT_NE(south, nullptr);
  // Starting places: the stronger of the two best clubs first, the other second, then
  // each section's blocks of 1, 2, 4, 8 and 12 clubs at 3, 5, 7, 9 and 11, stronger clubs
  // never behind weaker ones.
  std::set<int> tops;
  for (const CUP* section : {static_cast<const CUP*>(cup), static_cast<const CUP*>(south)}) {
    std::map<int, int> per_position;
    for (int i = 0; i < 28; ++i) {
      const CLUB* c = &db_clubs[section->cup_teams[i].club];
      // The northern cup's stats hold the starting places of both sections, so southern clubs are
      // looked up there as well.
      const int position = cup->stats->find_team(c)->position;
      // Places 1 and 2 share the key 0, since each section has one of them but which one depends
      // on the two best clubs. The set of tops then checks that both were given out.
      ++per_position[position <= 2 ? 0 : position];
      if (position <= 2) tops.insert(position);
      for (int j = 0; j < 28; ++j) {
        const CLUB* d = &db_clubs[section->cup_teams[j].club];
        // Compares each pair within the section. Equal places are fine because a whole block
        // shares one.
        if (d->reputation < c->reputation) {
          EXPECT_LE(position, +cup->stats->find_team(d)->position);
        }
      }
    }
    EXPECT_EQ(per_position, (std::map<int, int>{{0, 1}, {3, 1}, {5, 2}, {7, 4}, {9, 8}, {11, 12}}));
  }
  EXPECT_EQ(tops, (std::set<int>{1, 2}));
  // A section's outcome bytes are odd; the final's are as given.
  const CLUB* a = &db_clubs[cup->cup_teams[0].club];
  struct Outcome {
    int stage;
    uint8_t in, out;
  };
  // For the two sections, stages -1 and 0, an outcome n is stored as 2n - 1: 1, 2 and 3 become 1,
  // 3 and 5. Stage 1, the final, keeps its 2.
  for (const Outcome o : {Outcome{-1, 1, 1}, Outcome{-1, 2, 3}, Outcome{0, 3, 5}, Outcome{1, 2, 2}}) {
    cup->set_team_outcome(a, o.stage, o.in, o.in, o.in);
    const COMP_STATS_TEAM* e = cup->stats->find_team(a);
    EXPECT_EQ(+e->outcome[0], o.out) << o.stage << " " << +o.in;
    EXPECT_EQ(+e->outcome[2], o.out) << o.stage << " " << +o.in;
  }
  // Both section winners go through to the final, at the national stadium, its winner
  // taking the pot.
  cup->cup_teams[3].status = CUP_TEAM_WINNER;
  south->cup_teams[5].status = CUP_TEAM_WINNER;
  const int32_t north_winner = cup->cup_teams[3].club, south_winner = south->cup_teams[5].club;
  COMP_TEXT text;
  ASSERT_EQ(cup->club_fate_text(north_winner, CUP_TEAM_WINNER, 0, 0, nullptr, 0, 0, 0, 0, &text), 1);
  EXPECT_EQ(std::string(text.get_text()), std::string(db_clubs[north_winner].short_name) + " through to " +
                                              comp_at(idx::ENGLISH_AUTOGLASS_TROPHY)->short_name + " Final.");
  // Builds the final from the clubs marked as winners in the two sections, so both marks must be
  // set first. The northern winner takes the first place.
  cup->advance_stage();
  ASSERT_EQ(cup->last_stage, ENG_AUTO_CUP_FINAL);
  auto* final_stage = dynamic_cast<CUP*>(cup->get_stage(ENG_AUTO_CUP_FINAL));
  ASSERT_NE(final_stage, nullptr);
  EXPECT_EQ(team_ids(*final_stage), (std::vector<int32_t>{north_winner, south_winner}));
  EXPECT_EQ(+final_stage->rounds[0].venue_kind, 4);
  EXPECT_EQ(final_stage->rounds[0].winner_prize, -1);
  EXPECT_EQ(final_stage->prize_pot, 400000);
  // The tie is already drawn when the stage has been built, with no daily update in between.
  EXPECT_EQ(+final_stage->tie_at(0, 0)->state, CUP_TIE_DRAWN);
  // No stage after the final.
  BoxRecorder boxes;
  cup->advance_stage();
  EXPECT_EQ(boxes.count(), 1u);
  // The second entrant is made the winner on purpose: the history must follow the status of the
  // clubs and not their order in the list.
  final_stage->cup_teams[1].status = CUP_TEAM_WINNER;
  final_stage->cup_teams[0].status = CUP_TEAM_RUNNER_UP;
  // Called on the cup and not on its final stage, yet the entry must hold the final's result.
  cup->record_winners();
  const COMP_HISTORY* history = latest(idx::ENGLISH_AUTOGLASS_TROPHY);
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(+history->season, 2000);
  EXPECT_EQ(+history->clubs[0], south_winner);
  EXPECT_EQ(+history->clubs[1], north_winner);
}

// A saved trophy comes back with its southern section.
TEST_F(EnglishCups, TheAutoTrophyGoesThroughItsTempFileWithItsSection) {
  ENG_AUTO_CUP* cup = make<ENG_AUTO_CUP>(idx::ENGLISH_AUTOGLASS_TROPHY);
  ASSERT_TRUE(cup->complete);
  const std::vector<int32_t> north = team_ids(*cup);
  const std::vector<int32_t> south = team_ids(*dynamic_cast<CUP*>(cup->get_stage(0)));
  cup->save_to_disk(1);
  delete cup;
  // The slot must not keep the deleted pointer while the next cup is built, nor for TearDown if
  // the test ends early.
  registry[static_cast<std::size_t>(idx::ENGLISH_AUTOGLASS_TROPHY)] = nullptr;
  BoxRecorder boxes;
  ENG_AUTO_CUP* loaded = make<ENG_AUTO_CUP>(idx::ENGLISH_AUTOGLASS_TROPHY);
  EXPECT_EQ(boxes.count(), 0u);
  ASSERT_TRUE(loaded->complete);
  EXPECT_EQ(team_ids(*loaded), north);
  ASSERT_EQ(loaded->last_stage, 0);
  // Room for two stages, the southern section and the final, although only the first exists so
  // far.
  ASSERT_EQ(loaded->stage_capacity, 2);
  EXPECT_EQ(team_ids(*dynamic_cast<CUP*>(loaded->get_stage(0))), south);
  // The next edition builds its sections again.
  loaded->next_edition();
  EXPECT_EQ(loaded->year, 2001);
  ASSERT_TRUE(loaded->complete);
  ASSERT_EQ(loaded->last_stage, 0);
  EXPECT_EQ(+dynamic_cast<CUP*>(loaded->get_stage(0))->team_count, 28);
}

// Each cup's tie winners take a share of the pot in its prize rounds.
TEST_F(EnglishCups, TheCupsPayPrizesInTheirPrizeRounds) {
  struct Case {
    int32_t record;
    std::vector<int32_t> winner_prizes;
  };
  ENG_FA_CUP* fa = make<ENG_FA_CUP>(idx::ENGLISH_FA_CUP, 2001);
  ENG_CC_CUP* league = make<ENG_CC_CUP>(idx::ENGLISH_LEAGUE_CUP);
  ENG_FA_TROPHY* trophy = make<ENG_FA_TROPHY>(idx::ENGLISH_FA_TROPHY);
  ENG_CONF_CUP* conf = make<ENG_CONF_CUP>(idx::ENGLISH_CONFERENCE_CUP);
  ENG_CHARITY* shield = make<ENG_CHARITY>(idx::ENGLISH_CHARITY_SHIELD);
  // Here 0 stands for a round without a prize and -1 for a prize round whose winners take a share
  // of the pot. The FA cup's last round has a fixed sum instead, 1,000,000, half of its pot of
  // 2,000,000. The length of each list also checks the number of rounds.
  const Case cases[] = {
      {idx::ENGLISH_FA_CUP, {0, 0, 0, -1, -1, -1, -1, -1, 1000000}},
      {idx::ENGLISH_LEAGUE_CUP, {-1, -1, -1, -1, -1, -1, -1}},
      {idx::ENGLISH_FA_TROPHY, {-1, -1, -1, -1, -1}},
      {idx::ENGLISH_CONFERENCE_CUP, {0, -1, -1, -1, -1}},
      {idx::ENGLISH_CHARITY_SHIELD, {0}},
  };
  (void)fa, (void)league, (void)trophy, (void)conf, (void)shield;
  for (const Case& c : cases) {
    // Reaches each cup through the slot that make filled, so one loop serves five classes.
    auto* cup = dynamic_cast<CUP*>(registry[static_cast<std::size_t>(c.record)]);
    ASSERT_NE(cup, nullptr);
    std::vector<int32_t> prizes;
    for (int r = 0; r < cup->round_count; ++r) {
      prizes.push_back(cup->rounds[r].winner_prize);
      EXPECT_EQ(cup->rounds[r].loser_prize, 0) << c.record << " " << r;
    }
    EXPECT_EQ(prizes, c.winner_prizes) << c.record;
  }
}

// The cup waits for the seeding's season only while a European club competition runs to
// move it on; in a game without one it starts on its first day.
TEST_F(EnglishCups, TheLeagueCupStartsWithoutEuropeanCompetitionsAndWaitsForTheSeedingWithThem) {
  ENG_CC_CUP* cup = make<ENG_CC_CUP>(idx::ENGLISH_LEAGUE_CUP, 2000);
  ASSERT_EQ(cup->detailed, 0);
  // A European competition in the game and no seeding yet: the cup waits.
  ENG_CHARITY stand_in(2000, comp_at(idx::ENGLISH_CHARITY_SHIELD));
  // The object lives on the stack, so the slot has to be emptied before the test ends, or TearDown
  // would delete it. The checks in between are non-fatal for that reason: an early return would
  // leave the slot filled.
  registry[static_cast<std::size_t>(idx::UEFA_CUP)] = &stand_in;
  EXPECT_FALSE(cup->seeding_settled());
  // An update while the seeding is awaited must change nothing, so detailed stays 0.
  cup->daily_update(current_date, 1);
  EXPECT_EQ(cup->detailed, 0);
  registry[static_cast<std::size_t>(idx::UEFA_CUP)] = nullptr;
  EXPECT_TRUE(cup->seeding_settled());
  BoxRecorder boxes;
  // The same call on the same date now chooses the clubs and sets detailed, as the only thing
  // changed is the emptied slot.
  cup->daily_update(current_date, 1);
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(cup->detailed, 1);
  ASSERT_TRUE(cup->complete);
  const std::vector<int32_t> ids = team_ids(*cup);
  EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), 92u);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), -1), 0);
}

}  // namespace
