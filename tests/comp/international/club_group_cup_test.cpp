// The group-phase club competitions: each member's field, groups and knock-out from a
// small world of clubs; a field short of clubs refused once, and none played without a
// report in a world that does not hold the field's clubs; the world club
// championship's places and dates; the Libertadores winner in the world club cup; the
// Mercosur cup's best runners-up; the Merconorte cup's American places; the Oceania
// championship's years and host; the own fields through a file; a loaded Libertadores
// leaves the seeding as saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/conmebol_seeding.h"
#include "comp/cup_stage.h"
#include "comp/international/con_champ.h"
#include "comp/international/con_merc_cup.h"
#include "comp/international/conmebol_liber.h"
#include "comp/international/conmebol_merc.h"
#include "comp/international/oceania_club_champ.h"
#include "comp/international/world_club_champ.h"
#include "comp/league_stage.h"
#include "platform/comp_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "wc_world.h"

namespace {

// Builds a world of nations, competition records and numbered clubs, from which each test makes
// the editions it needs. The fixture owns the editions through cups, while the registry holds
// plain pointers to them, so a registry slot must be cleared before its edition is destroyed.
class ClubGroupCups : public WcWorld {
 protected:
  // The records follow those of the base world, from kComps on. The names and globals in SetUp are
  // listed in the order of these constants, and a new record needs an entry in both lists as well
  // as a larger kRecords.
  static constexpr int kWorldClubCup = kComps, kWorldChamp = kComps + 1, kLiber = kComps + 2, kMerc = kComps + 3,
                       kMerconorte = kComps + 4, kOceaniaChamp = kComps + 5, kChampionsCup = kComps + 6,
                       kMajorLeague = kComps + 7, kOpenCup = kComps + 8, kAustralianLeague = kComps + 9,
                       kAsianSuperCup = kComps + 10, kConcacafCup = kComps + 11, kRecords = 12;

  struct ClubSpec {
    int32_t nation;
    int count;
  };

  void SetUp() override {
    WcWorld::SetUp();
    // KV3_TEMP points at this test's own directory for as long as env lives, so tests don't meet
    // each other's files.
    env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    using namespace idx;
    std::vector<NationRow> rows = nation_rows();
    const std::vector<NationRow> extra = {
        {"Peru", kSouthAmerica, 6900, &PERU},          {"Bolivia", kSouthAmerica, 6000, &BOLIVIA},
        {"Tahiti", kOceania, 2600, &TAHITI},           {"Papua New Guinea", kOceania, 2800, &PAPUA_NEW_GUINEA},
        {"Solomon Islands", kOceania, 2500, &SOLOMON_ISLANDS}, {"New Caledonia", kOceania, 2300, &NEW_CALEDONIA},
        {"Vanuatu", kOceania, 2400, &VANUATU},         {"Tonga", kOceania, 2000, &TONGA},
        {"American Samoa", kOceania, 1200, &AMERICAN_SAMOA}, {"Cook Islands", kOceania, 1500, &COOK_ISLANDS},
        {"Western Samoa", kOceania, 1400, &WESTERN_SAMOA},
    };
    rows.insert(rows.end(), extra.begin(), extra.end());
    build_nations(rows);
    // The continents' strengths order the world club championship's draw.
    const double strength[kContinents] = {1.0, 0.9, 0.3, 0.5, 0.6, 0.55};
    for (int i = 0; i < kContinents; ++i) db_continents[i].ranking_weight = strength[i];

    const char* names[kRecords] = {"World Club Cup", "Club World Championship", "Copa Libertadores", "Copa Mercosur",
                                   "Merconorte Cup", "Oceania Club Championship", "Champions Cup", "Major League",
                                   "Open Cup", "Australian League", "Asian Super Cup", "Concacaf Cup"};
    // Entry i belongs to names[i] and to record kComps + i; swapping two here would give a
    // competition another one's record.
    int32_t* globals[kRecords] = {&WORLD_CLUB_CUP, &FIFA_CLUB_WORLD_CHAMPIONSHIP, &SOUTH_AMERICAN_COPA_LIBERTADORES,
                                  &SOUTH_AMERICAN_COPA_MERCOSUR, &CONCACAF_MERCONORTE_CUP, &OCEANIA_CLUB_CHAMPIONSHIP,
                                  &EUROPEAN_CHAMPIONS_CUP, &AMERICAN_MAJOR_LEAGUE, &US_OPEN_CUP,
                                  &AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, &ASIAN_SUPER_CUP, &CONCACAF_CHAMPIONS_CUP};
    name_records(names, globals, kRecords);
    // Room for 32 rows. add_history writes at the current count, so a test has to stay within that
    // number.
    allocate_table(db_comp_history, 32);
    db_comp_history_count = 0;
    // The nation indexes are copied into the list by value, so build_nations must have set them
    // before this line.
    build_clubs({{BRAZIL, 12}, {ARGENTINA, 12}, {URUGUAY, 6}, {CHILE, 6}, {PARAGUAY, 6}, {COLOMBIA, 6},
                 {PERU, 4}, {BOLIVIA, 3}, {MEXICO, 5}, {UNITED_STATES, 4}, {ENGLAND, 4}, {SPAIN, 4},
                 {JAPAN, 3}, {NIGERIA, 3}, {AUSTRALIA, 2}, {NEW_ZEALAND, 2}, {FIJI, 1}, {TAHITI, 1},
                 {PAPUA_NEW_GUINEA, 1}, {SOLOMON_ISLANDS, 1}, {TONGA, 1}, {COOK_ISLANDS, 1}});
  }
  void TearDown() override {
    // The registry is emptied before the editions go, so it doesn't point at destroyed objects.
    for (COMP*& c : registry) c = nullptr;
    cups.clear();
    env.reset();
    WcWorld::TearDown();
  }

  // The clubs of each nation before the national teams, named "<nation> <k>", the first
  // of a nation the strongest (9000, then 100 less for each).
  void build_clubs(const std::vector<ClubSpec>& specs) {
    const int n = db_nation_count;
    // The national teams, two for each nation at the end of the table, are copied out before the
    // table is allocated anew. Since they are put back at the end, a test can call this again with
    // other clubs.
    std::vector<CLUB> nationals(db_clubs + db_club_count - 2 * n, db_clubs + db_club_count);
    int count = 0;
    for (const ClubSpec& s : specs) count += s.count;
    allocate_table(db_clubs, count + 2 * n);
    db_club_count = count + 2 * n;
    db_nation_club_count = 2 * n;
    // The national teams are a stretch of the same table, so this pointer has to follow them. With
    // 37 clubs they begin at index 37.
    db_nation_clubs = db_clubs + count;
    int at = 0;
    for (const ClubSpec& s : specs)
      for (int k = 0; k < s.count; ++k, ++at) {
        CLUB& c = db_clubs[at];
        // A national team serves as the pattern for every club, which gives the fields not set
        // below their values. Marks put on a club of an earlier table, such as its european_comp,
        // are therefore lost. At least one nation must exist.
        std::memcpy(static_cast<void*>(&c), &nationals[0], sizeof c);
        c.id = at;
        c.nation = s.nation;
        const std::string name = std::string(db_nations[s.nation].name) + " " + std::to_string(k + 1);
        copy_field(c.long_name, sizeof c.long_name, name.c_str());
        copy_field(c.short_name, sizeof c.short_name, name.c_str());
        c.reputation = static_cast<int16_t>(9000 - 100 * k);
      }
    for (int i = 0; i < 2 * n; ++i, ++at) {
      std::memcpy(static_cast<void*>(&db_clubs[at]), &nationals[static_cast<std::size_t>(i)], sizeof(CLUB));
      // The id has to equal the index in the new table, and a national team's index shifts with
      // the number of clubs ahead of it.
      db_clubs[at].id = at;
    }
  }
  // Club k (from 1) of the nation.
  CLUB* club(int32_t nation, int k) {
    // Only the clubs ahead of the national teams are searched. k goes down only on a club of the
    // right nation, so for k = 2 the first match leaves 1 and the second reaches 0. A nation with
    // fewer clubs gives null.
    for (int32_t i = 0; i < db_club_count - 2 * db_nation_count; ++i)
      if (db_clubs[i].nation == nation && --k == 0) return &db_clubs[i];
    return nullptr;
  }
  // The row takes the present ids of the clubs, so it has no meaning after build_clubs makes
  // another table. A null club leaves its place as NO_LINK, and the last two places are never
  // filled.
  void add_history(int32_t comp, int season, const CLUB* first, const CLUB* second = nullptr) {
    db_comp_history[db_comp_history_count] = {db_comp_history_count, comp, static_cast<int16_t>(season),
                                              {first ? first->id : NO_LINK, second ? second->id : NO_LINK, NO_LINK,
                                               NO_LINK}};
    ++db_comp_history_count;
  }
  // Makes an edition as at the start of the game year and enters it in the registry. The date is
  // set before the constructor runs. The reference stays good until cups is cleared; a second
  // edition of the same record takes over the registry slot while the first lives on in cups.
  template <class T>
  T& make(int record, int game_year) {
    current_date.set(0, game_year);
    cups.push_back(std::make_unique<T>(static_cast<int16_t>(game_year), &db_comps[record]));
    registry[static_cast<std::size_t>(record)] = cups.back().get();
    return static_cast<T&>(*cups.back());
  }
  // The fields the members gather from: 32 Libertadores clubs (the first four of Brazil
  // and Argentina, three each of the others, and so on), the twenty Mercosur clubs, the
  // American league's clubs with their last champions.
  void seed_fields() {
    int liber = 0;
    // Clubs are marked in table order until there are 32. With the clubs of SetUp these are
    // Brazil's twelve, Argentina's twelve, Uruguay's six and the first two of Chile.
    for (int32_t i = 0; i < db_club_count - 2 * db_nation_count && liber < 32; ++i)
      if (db_nations[db_clubs[i].nation].continent == kSouthAmerica) {
        db_clubs[i].european_comp = kLiber;
        ++liber;
      }
    using namespace idx;
    int32_t* mercosur[20] = {&RIVER_PLATE, &BOCA_JUNIORS, &INDEPENDIENTE, &CLUBE_ATLETICO_MINEIRO,
                             &SAN_LORENZO_DE_ALMAGRO, &VELEZ_SARSFIELD, &CRUZEIRO_ESPORTE_CLUBE,
                             &SAO_PAULO_FUTEBOL_CLUBE, &SOCIEDADE_ESPORTIVA_PALMEIRAS,
                             &SPORT_CLUB_CORINTHIANS_PAULISTA, &CLUBE_DE_REGATAS_FLAMENGO, &ROSARIO_CENTRAL,
                             &CLUBE_DE_REGATAS_VASCO_DA_GAMA, &COLO_COLO, &UNIV_DE_CHILE, &UNIV_CATOLICA, &PENAROL,
                             &NACIONAL_MONTEVIDEO, &OLIMPIA, &CERRO_PORTE_O};
    // nations[i] is the nation of the club behind mercosur[i], so the two lists must stay in step.
    const int32_t nations[20] = {ARGENTINA, ARGENTINA, ARGENTINA, BRAZIL, ARGENTINA, ARGENTINA, BRAZIL,
                                 BRAZIL,    BRAZIL,    BRAZIL,    BRAZIL, ARGENTINA, BRAZIL,    CHILE,
                                 CHILE,     CHILE,     URUGUAY,   URUGUAY, PARAGUAY,  PARAGUAY};
    // Counts the clubs already given out for each nation, indexed by nation, so the indexes used
    // must be below 64. River Plate becomes Argentina's club 1, Boca Juniors its club 2, and
    // Atletico Mineiro Brazil's club 1.
    int taken[64] = {};
    // The result of club() is used without a check: the world must hold at least seven Brazilian
    // clubs, six Argentine, three Chilean, and two each from Uruguay and Paraguay.
    for (int i = 0; i < 20; ++i) *mercosur[i] = club(nations[i], ++taken[nations[i]])->id;
    for (int k = 1; k <= 4; ++k) club(UNITED_STATES, k)->division = kMajorLeague;
  }
  // Each group's places by points: 9, `second` (the group's entry), 3, 0.
  static void play_groups(CLUB_GROUP_CUP& cup, const std::vector<int16_t>& second) {
    // No match is played: the points are written straight into the rows and the table sorted. An
    // entry of second must lie between 3 and 9 for its club to finish second, and there must be
    // one entry for each group.
    for (int g = 0; g < cup.cup_table().groups; ++g) {
      LEAGUE* table = cup.group_table(g);
      ASSERT_NE(table, nullptr) << g;
      const int16_t points[4] = {9, second[static_cast<std::size_t>(g)], 3, 0};
      for (int i = 0; i < table->team_count; ++i) table->rows[i].overall.points = points[i];
      table->sort_table();
    }
  }
  static std::set<const CLUB*> clubs_of(CLUB_GROUP_CUP& cup) {
    std::set<const CLUB*> out;
    // The inner loop has two ways out: a group without a table ends it at once, otherwise the row
    // count does. A club that appears twice is kept once, so the size of the set shows whether the
    // field has duplicates.
    for (int g = 0; g < cup.cup_table().groups; ++g)
      for (int i = 0; LEAGUE* t = cup.group_table(g); ++i) {
        if (i >= t->team_count) break;
        out.insert(club_at(t->rows[i].club));
      }
    return out;
  }

  TempDir temp;
  std::unique_ptr<ScopedEnv> env;
  std::vector<std::unique_ptr<CLUB_GROUP_CUP>> cups;
};

}  // namespace

TEST_F(ClubGroupCups, EachMembersFieldGroupsAndKnockOut) {
  seed_fields();
  using namespace idx;
  // These rows supply past winners for the members that choose by results: the American league and
  // open cup for the Merconorte places, the world club cup for the holder's place in the world
  // championship.
  add_history(kMajorLeague, 2000, club(UNITED_STATES, 2), club(UNITED_STATES, 3));
  add_history(kOpenCup, 2000, club(UNITED_STATES, 4));
  add_history(kWorldClubCup, 2000, club(SPAIN, 1));
  set_hosts(kWorldChamp, 2001, JAPAN, -1);
  // What each member should look like when made in the game year 2000. The Oceania and world
  // championships give edition 2001 from that year, the other three 2000.
  struct Shape {
    const char* name;
    std::function<CLUB_GROUP_CUP&()> make;
    int edition, groups, stages;
    int16_t group_code;
    int group_rounds;
    int ko_teams;  // in the knock-out's (first) stage
  };
  // The world championship has 3 stages for 2 groups because its knock-out takes two stages; for
  // the others the number of stages equals the number of groups.
  const Shape shapes[] = {
      {"libertadores", [&]() -> CLUB_GROUP_CUP& { return make<CONMEBOL_LIBER>(kLiber, 2000); }, 2000, 8, 8, 1000, 6, 16},
      {"mercosur", [&]() -> CLUB_GROUP_CUP& { return make<CONMEBOL_MERC>(kMerc, 2000); }, 2000, 5, 5, 1000, 6, 8},
      {"merconorte", [&]() -> CLUB_GROUP_CUP& { return make<CON_MERC_CUP>(kMerconorte, 2000); }, 2000, 4, 4, 1000, 6, 4},
      {"oceania", [&]() -> CLUB_GROUP_CUP& { return make<OCEANIA_CLUB_CHAMP>(kOceaniaChamp, 2000); }, 2001, 2, 2, 1055, 3, 4},
      {"world", [&]() -> CLUB_GROUP_CUP& { return make<WORLD_CLUB_CHAMP>(kWorldChamp, 2000); }, 2001, 2, 3, 1000, 3, 2},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    CLUB_GROUP_CUP& cup = s.make();
    EXPECT_EQ(+cup.year, s.edition);
    EXPECT_EQ(+cup.stage_capacity, s.stages);
    EXPECT_EQ(+cup.calendar.size(), static_cast<std::size_t>(s.group_rounds));
    BoxRecorder boxes;
    // Nothing before the selection date; the clubs on it, with the member's flag.
    const DATE day = cup.selection_date();
    // The day before the selection date comes first, because an update that chose the clubs would
    // leave nothing to test afterwards.
    cup.daily_update(day.subtract_days(1), cup.cup_table().select_flag);
    EXPECT_FALSE(cup.entrants_chosen);
    cup.daily_update(day, cup.cup_table().select_flag);
    EXPECT_EQ(boxes.count(), 0u);
    ASSERT_TRUE(cup.entrants_chosen);
    // For the eight Libertadores groups this is 6. Indexes 0 to 6 make seven stages, one fewer
    // than the groups, so one group's table isn't counted among them.
    ASSERT_EQ(+cup.last_stage, s.groups - 2);
    for (int g = 0; g < s.groups; ++g) {
      ASSERT_NE(cup.group_table(g), nullptr) << g;
      EXPECT_EQ(+cup.group_table(g)->team_count, 4) << g;
      EXPECT_EQ(+cup.group_table(g)->stage_code, s.group_code + g) << g;
    }
    // Every club once, none a national team, every one ranked.
    const std::set<const CLUB*> field = clubs_of(cup);
    EXPECT_EQ(field.size(), static_cast<std::size_t>(4 * s.groups));
    for (const CLUB* c : field) {
      EXPECT_FALSE(is_national_team(c));
      EXPECT_GT(cup.stats->team_stat_value(c, 18), 0);
    }
    // The list of entrants is used up once the clubs stand in their groups.
    EXPECT_TRUE(cup.entrants.empty());

    // With 6 for each second place every group ends 9, 6, 3, 0, without ties to break.
    play_groups(cup, std::vector<int16_t>(static_cast<std::size_t>(s.groups), 6));
    cup.advance_stage();
    // One call adds the whole knock-out: last_stage goes from 6 to 7 for the Libertadores, but
    // from 0 to 2 for the world championship.
    EXPECT_EQ(+cup.last_stage, s.stages - 1);
    auto* knockout = dynamic_cast<CUP_STAGE*>(cup.get_stage(cup.knockout_stage()));
    ASSERT_NE(knockout, nullptr);
    EXPECT_EQ(+knockout->team_count, s.ko_teams);
    cup.advance_stage();
    EXPECT_EQ(boxes.count(), 1u) << "no stage after the knock-out";
  }
}

TEST_F(ClubGroupCups, AShortFieldIsRefusedOnceAndEndsTheEditionWithoutAWinner) {
  // The fields are set up on the full world first, since seed_fields needs clubs that the smaller
  // world lacks. The new table then drops the Libertadores marks, while the Mercosur globals keep
  // their old numbers: Paraguay's second club was 37, and 37 is now the first national team.
  seed_fields();
  // Bolivia and the Pacific islands without clubs: the Merconorte and Oceania fields fall short.
  build_clubs({{idx::BRAZIL, 12}, {idx::ARGENTINA, 12}, {idx::MEXICO, 5}, {idx::UNITED_STATES, 4},
               {idx::AUSTRALIA, 2}, {idx::NEW_ZEALAND, 2}});
  struct Row {
    const char* name;
    std::function<CLUB_GROUP_CUP&()> make;
  };
  const Row rows[] = {
      {"libertadores", [&]() -> CLUB_GROUP_CUP& { return make<CONMEBOL_LIBER>(kLiber, 2000); }},
      {"mercosur", [&]() -> CLUB_GROUP_CUP& { return make<CONMEBOL_MERC>(kMerc, 2000); }},
      {"merconorte", [&]() -> CLUB_GROUP_CUP& { return make<CON_MERC_CUP>(kMerconorte, 2000); }},
      {"oceania", [&]() -> CLUB_GROUP_CUP& { return make<OCEANIA_CLUB_CHAMP>(kOceaniaChamp, 2000); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CLUB_GROUP_CUP& cup = r.make();
    BoxRecorder boxes;
    // The update runs on three days in a row, yet only one report may come, so a refusal has to be
    // remembered.
    for (int d = 0; d < 3; ++d) cup.daily_update(cup.selection_date().add_days(static_cast<int16_t>(d)), cup.cup_table().select_flag);
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_TRUE(cup.refused());
    EXPECT_EQ(cup.group_table(0), nullptr);
    // A refused edition counts as finished, although it has no group table.
    EXPECT_TRUE(cup.is_chain_complete());
    const int before = db_comp_history_count;
    cup.next_edition();
    // Without a winner no history row may be written, or later editions would find a past result
    // that never was.
    EXPECT_EQ(db_comp_history_count, before);
    // The new edition starts afresh: its clubs are still to be chosen and it no longer counts as
    // complete.
    EXPECT_FALSE(cup.entrants_chosen);
    EXPECT_FALSE(cup.is_complete(1, 1));
  }
}

// Tells two kinds of shortage apart. Where the continent isn't in play the edition is dropped in
// silence; where it is, the lack is reported once and the edition goes ahead.
TEST_F(ClubGroupCups, AWorldWithoutTheFieldsClubsPlaysNoEditionAndSaysNothing) {
  using namespace idx;
  // The clubs of a few nations: no Oceanian club but Australia's, or none at all.
  const std::vector<ClubSpec> australia_alone = {{BRAZIL, 3}, {ENGLAND, 3}, {JAPAN, 3}, {MEXICO, 2},
                                                 {NIGERIA, 1}, {AUSTRALIA, 2}};
  const std::vector<ClubSpec> no_oceania = {{BRAZIL, 3}, {ENGLAND, 3}, {JAPAN, 3}, {MEXICO, 2}, {NIGERIA, 1}};
  struct Row {
    const char* name;
    std::vector<ClubSpec> clubs;
    int record;
    int32_t host;
    bool oceania_in_play;
    bool played;
    std::size_t boxes;
  };
  const Row rows[] = {
      {"oceania, the islands without clubs", australia_alone, kOceaniaChamp, AUSTRALIA, false, false, 0},
      {"world, no oceanian club", no_oceania, kWorldChamp, JAPAN, false, false, 0},
      {"world, a host without clubs", australia_alone, kWorldChamp, VANUATU, false, false, 0},
      // A continent in play holds its clubs: their lack is the world's fault.
      {"world, oceania in play without clubs", no_oceania, kWorldChamp, JAPAN, true, true, 1},
  };
  // Kept to be put back at the end, as the rows below change this entry.
  const KEY_NATION saved = key_nations[0];
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    build_clubs(r.clubs);
    // The old rows hold ids from the previous club table, so the history is emptied before a row
    // is added for the new one.
    db_comp_history_count = 0;
    add_history(kWorldClubCup, 2000, club(ENGLAND, 1));
    // Oceania is brought into play in two places that must agree, the key nation's entry and
    // Australia's activity.
    key_nations[0].nation = r.oceania_in_play ? AUSTRALIA : -1;
    db_nations[AUSTRALIA].activity = r.oceania_in_play ? NATION_SELECTED : 0;
    set_hosts(r.record, 2001, r.host, -1);
    // The cast gives both branches the common base type, which the conditional needs for a
    // reference.
    CLUB_GROUP_CUP& cup = r.record == kWorldChamp ? static_cast<CLUB_GROUP_CUP&>(make<WORLD_CLUB_CHAMP>(r.record, 2000))
                                                  : make<OCEANIA_CLUB_CHAMP>(r.record, 2000);
    BoxRecorder boxes;
    EXPECT_EQ(cup.select(), r.played);
    EXPECT_EQ(boxes.count(), r.boxes);
    // Silence doesn't mean success: an edition that isn't played is marked as refused even when no
    // box was shown.
    EXPECT_EQ(cup.refused(), !r.played);
    // The field is still eight clubs, though no Oceanian club exists to take its place.
    if (r.played) EXPECT_EQ(clubs_of(cup).size(), 8u);
  }
  key_nations[0] = saved;
  db_nations[AUSTRALIA].activity = 0;
}

TEST_F(ClubGroupCups, TheWorldChampionshipsPlacesAndDates) {
  using namespace idx;
  set_hosts(kWorldChamp, 2001, JAPAN, -1);
  add_history(kLiber, 2000, club(BRAZIL, 1), club(ARGENTINA, 1));
  add_history(kAsianSuperCup, 2000, club(JAPAN, 2));
  add_history(kConcacafCup, 2000, club(MEXICO, 1));
  struct Row {
    const char* name;
    CLUB* holder;
    CLUB* european;  // expected
  };
  // The champions cup's winner, or its runner-up when the winner holds the world club cup.
  add_history(kChampionsCup, 2000, club(ENGLAND, 1), club(SPAIN, 1));
  const Row rows[] = {{"holder elsewhere", club(URUGUAY, 1), club(ENGLAND, 1)},
                      {"holder the champion", club(ENGLAND, 1), club(SPAIN, 1)}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The holder's row goes on the end of the history and is taken off again by lowering the count
    // at the foot of the loop, so no other row may be added in between.
    add_history(kWorldClubCup, 2000, r.holder);
    WORLD_CLUB_CHAMP& cup = make<WORLD_CLUB_CHAMP>(kWorldChamp, 2000);
    // A game of 2000: chosen on 20 July 2001 (a Saturday), played in January 2002.
    EXPECT_EQ(+cup.year, 2001);
    const DATE chosen = cup.selection_date();
    EXPECT_EQ(chosen.get_year(), 2001);
    EXPECT_EQ(chosen.get_weekday(), 5);
    BoxRecorder boxes;
    cup.daily_update(chosen, 0);
    EXPECT_EQ(boxes.count(), 0u);
    const std::set<const CLUB*> field = clubs_of(cup);
    ASSERT_EQ(field.size(), 8u);
    // Brazil's, Japan's second and Mexico's clubs come in as past winners. Nigeria, Australia and
    // the host Japan have no result to go by and send their strongest club. In the second row
    // England's club is already in as holder, so Spain's takes the European place and the field
    // stays at eight different clubs.
    for (const CLUB* c : {r.holder, r.european, club(BRAZIL, 1), club(JAPAN, 2), club(MEXICO, 1),
                          club(NIGERIA, 1), club(AUSTRALIA, 1), club(JAPAN, 1)})
      EXPECT_TRUE(field.count(c)) << c->long_name;
    // Group B plays a day after group A in each round, at the host's grounds, in January 2002.
    LEAGUE* a = cup.group_table(0);
    LEAGUE* b = cup.group_table(1);
    ASSERT_TRUE(a && b);
    // This r is the round and hides the table row of the outer loop.
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(a->round_date(r).get_year(), 2002);
      EXPECT_EQ(a->round_date(r).get_month(), 0);
      // The remainder by 7 carries the day over the end of the week: weekday 6 for group A means 0
      // for group B.
      for (int m = 0; m < 2; ++m)
        EXPECT_EQ(b->calendar[static_cast<std::size_t>(r)].slots[m].weekday,
                  (a->calendar[static_cast<std::size_t>(r)].slots[m].weekday + 1) % 7)
            << r;
    }
    db_comp_history_count -= 1;
    registry[kWorldChamp] = nullptr;
    cups.clear();
  }
}

TEST_F(ClubGroupCups, AContinentWithoutClubsNotInPlayGivesARandomClubWithoutAReport) {
  // No African club: Nigeria's are gone. The strongest North American side is an
  // all-star team, which plays no club competition. Africa's club is drawn at random, and
  // never one chosen already, even when each draw would give the first club of the table,
  // the holder.
  build_clubs({{idx::BRAZIL, 3}, {idx::ENGLAND, 3}, {idx::JAPAN, 3}, {idx::MEXICO, 2}, {idx::UNITED_STATES, 1},
               {idx::AUSTRALIA, 2}});
  // The only club of the United States, raised to 9999 against 9000 for Mexico's best, would win
  // the North American place on strength alone.
  CLUB* all_stars = club(idx::UNITED_STATES, 1);
  all_stars->reputation = 9999;
  idx::MLS_ALL_STARS_EAST = all_stars->id;
  set_hosts(kWorldChamp, 2001, idx::JAPAN, -1);
  add_history(kWorldClubCup, 2000, club(idx::BRAZIL, 1));
  // The holder must be club 0, or a draw of 0 in the second pass wouldn't hit a club already
  // chosen.
  ASSERT_EQ(club(idx::BRAZIL, 1)->id, 0);
  for (const bool first_each_time : {false, true}) {
    SCOPED_TRACE(first_each_time ? "every draw 0" : "the generator's draws");
    RANDOM_SCRIPT script;
    // With the same answer every time, simply drawing again would bring up the holder each time,
    // so the choice has to find a free club some other way.
    script.answers.assign(first_each_time ? 10000 : 0, 0);
    if (first_each_time) set_random_script(&script);
    WORLD_CLUB_CHAMP& cup = make<WORLD_CLUB_CHAMP>(kWorldChamp, 2000);
    BoxRecorder boxes;
    const bool selected = cup.select();
    // The script is taken away before the assertion, which leaves the test on failure; otherwise
    // the generator would keep the address of a local that is gone.
    set_random_script(nullptr);
    ASSERT_TRUE(selected);
    EXPECT_EQ(boxes.count(), 0u);
    const std::set<const CLUB*> field = clubs_of(cup);
    EXPECT_EQ(field.size(), 8u);
    EXPECT_FALSE(field.count(all_stars));
    // Mexico's best goes in although its reputation is lower than the all-star side's.
    EXPECT_TRUE(field.count(club(idx::MEXICO, 1)));
    registry[kWorldChamp] = nullptr;
    cups.clear();
  }
}

TEST_F(ClubGroupCups, TheLibertadoresWinnerTakesTheSouthAmericanPlaceOfTheWorldClubCup) {
  struct Row {
    const char* name;
    int32_t first, second;  // the nations of the cup's places
    // Index of the place that the winner should take over. The two rows put the South American
    // club in either place, so a fixed index couldn't pass both.
    int replaced;
  };
  const Row rows[] = {{"south american second", idx::ENGLAND, idx::ARGENTINA, 1},
                      {"south american first", idx::ARGENTINA, idx::ENGLAND, 0}};
  CLUB* winner = club(idx::BRAZIL, 1);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const int16_t ties[1] = {1};
    CUP_STAGE cup(2, 1, ties);
    cup.cup_teams[0].club = club(r.first, 1)->id;
    cup.cup_teams[1].club = club(r.second, 1)->id;
    cup.stats = new COMP_STATS(&cup);
    // The call needs no Libertadores edition, only the cup and the winning club.
    CONMEBOL_LIBER::hand_winner_to_world_club_cup(cup, *winner);
    EXPECT_EQ(int32_t{cup.cup_teams[r.replaced].club}, winner->id);
    // The European club's place must not go to the winner as well.
    EXPECT_NE(int32_t{cup.cup_teams[1 - r.replaced].club}, winner->id);
    delete cup.stats;
    // The test made the statistics and deletes them itself; the null keeps the cup's destructor
    // from meeting the freed object.
    cup.stats = nullptr;
  }
}

TEST_F(ClubGroupCups, ThreeOfTheFiveMercosurRunnersUpGoOn) {
  seed_fields();
  CONMEBOL_MERC& cup = make<CONMEBOL_MERC>(kMerc, 2000);
  ASSERT_TRUE(cup.select());
  // Runners-up on 8, 4, 7, 5 and 6 points: groups 1, 3 and 5 send theirs on.
  play_groups(cup, {8, 4, 7, 5, 6});
  // The second places are noted before advance_stage, so the expected clubs come from the tables
  // as sorted here.
  std::vector<CLUB*> seconds;
  for (int g = 0; g < 5; ++g) seconds.push_back(nc_table_place(cup.group_table(g), 1));
  // By points the order is 8, 7, 6, 5, 4, which are groups 1, 3, 5, 4 and 2.
  EXPECT_EQ(cup.ranked_runners_up(), (std::vector<CLUB*>{seconds[0], seconds[2], seconds[4], seconds[3], seconds[1]}));
  cup.advance_stage();
  auto* knockout = dynamic_cast<CUP_STAGE*>(cup.get_stage(cup.knockout_stage()));
  ASSERT_NE(knockout, nullptr);
  // Five group winners and three runners-up make the eight.
  ASSERT_EQ(+knockout->team_count, 8);
  for (int g : {0, 2, 4}) EXPECT_NE(knockout->find_cup_team(seconds[static_cast<std::size_t>(g)]), nullptr) << g;
  for (int g : {1, 3}) {
    EXPECT_EQ(knockout->find_cup_team(seconds[static_cast<std::size_t>(g)]), nullptr) << g;
    // The two who drop out keep their entry in the statistics, and every byte of its outcome is
    // set.
    const COMP_STATS_TEAM* entry = cup.stats->find_team(seconds[static_cast<std::size_t>(g)]);
    ASSERT_NE(entry, nullptr);
    for (uint8_t byte : entry->outcome) EXPECT_EQ(+byte, 11) << g;
  }
}

TEST_F(ClubGroupCups, TheMerconorteFieldByNation) {
  seed_fields();
  using namespace idx;
  CLUB* us[4] = {club(UNITED_STATES, 1), club(UNITED_STATES, 2), club(UNITED_STATES, 3), club(UNITED_STATES, 4)};
  struct Row {
    const char* name;
    const CLUB* champion;
    const CLUB* runner_up;
    const CLUB* cup_winner;  // none: no open cup history
    std::vector<const CLUB*> expected;
    // False unless a row says otherwise, so only the last row has to give it.
    bool all_star_winner = false;
  };
  // The expected pair is the league's place, then the cup's. A club that won both keeps the cup's
  // place and the runner-up takes the league's. Without a usable cup winner the champion and
  // runner-up don't count either: the third row names clubs 4 and 3 but expects 1 and 2, the
  // strongest.
  const Row rows[] = {
      {"champion and cup winner", us[1], us[2], us[3], {us[1], us[3]}},
      {"a double winner", us[1], us[2], us[1], {us[2], us[1]}},
      {"no open cup", us[3], us[2], nullptr, {us[0], us[1]}},
      // A world's history may name an all-star side, which plays no club competition:
      // the cup has no winner to give, and the league's strongest clubs go.
      {"an all-star side won the open cup", us[1], us[2], us[3], {us[0], us[1]}, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    db_comp_history_count = 0;
    MLS_ALL_STARS_WEST = r.all_star_winner ? r.cup_winner->id : -1;
    add_history(kMajorLeague, 2000, r.champion, r.runner_up);
    if (r.cup_winner) add_history(kOpenCup, 2000, r.cup_winner);
    CLUB* got[2] = {};
    ASSERT_TRUE(american_major_league_entrants(got, "test"));
    EXPECT_EQ((std::vector<const CLUB*>{got[0], got[1]}), r.expected);
  }
  // Cleared so that the fourth American club isn't taken for an all-star side in the choice that
  // follows.
  MLS_ALL_STARS_WEST = -1;
  CON_MERC_CUP& cup = make<CON_MERC_CUP>(kMerconorte, 2000);
  ASSERT_TRUE(cup.select());
  std::map<int32_t, int> by_nation;
  for (const CLUB* c : clubs_of(cup)) ++by_nation[int32_t{c->nation}];
  // 2 + 4 + 5 + 3 + 2 = 16, four groups of four.
  EXPECT_EQ(by_nation, (std::map<int32_t, int>{{UNITED_STATES, 2}, {MEXICO, 4}, {COLOMBIA, 5}, {PERU, 3}, {BOLIVIA, 2}}));
}

TEST_F(ClubGroupCups, TheOceaniaChampionshipInOddYearsWithTheHostAlternating) {
  // Year 0 makes one entry that serves every edition, so the alternation shows as a change of its
  // host.
  set_hosts(kOceaniaChamp, 0, idx::AUSTRALIA, -1);
  OCEANIA_CLUB_CHAMP& cup = make<OCEANIA_CLUB_CHAMP>(kOceaniaChamp, 2000);
  EXPECT_EQ(+cup.year, 2001);
  EXPECT_EQ(cup.selection_date().get_weekday(), 5);
  // Australia's place goes to its league's last champion, not its strongest club.
  add_history(kAustralianLeague, 2000, club(idx::AUSTRALIA, 2));
  // The champion was added after the edition was made and still counts, because the history is
  // read when the clubs are chosen.
  ASSERT_TRUE(cup.select());
  // Australia's and New Zealand's clubs head the two groups, one each.
  for (int g = 0; g < 2; ++g) {
    int heads = 0;
    for (int i = 0; i < 4; ++i) {
      const CLUB* c = club_at(cup.group_table(g)->rows[i].club);
      // One of the two heads in each group: a count of 2 would mean that both were drawn together,
      // and 0 that the other group has both.
      heads += c == club(idx::AUSTRALIA, 2) || c == club(idx::NEW_ZEALAND, 1) ? 1 : 0;
    }
    EXPECT_EQ(heads, 1) << g;
  }
  int32_t host = -1, cohost = -1;
  for (int32_t expected : {idx::NEW_ZEALAND, idx::AUSTRALIA}) {
    // The edition goes 2001, 2003, 2005, and the host changes with each step: New Zealand for
    // 2003, then Australia for 2005.
    cup.next_edition();
    hosts_->get_host(kOceaniaChamp, cup.year, &host, &cohost, 0);
    EXPECT_EQ(host, expected);
  }
  EXPECT_EQ(+cup.year, 2005);
}

TEST_F(ClubGroupCups, OwnFieldsThroughAFile) {
  seed_fields();
  CONMEBOL_LIBER& cup = make<CONMEBOL_LIBER>(kLiber, 2000);
  // The empty place in the middle has to survive the file: it must come back as null and in the
  // same position.
  cup.entrants = {club(idx::BRAZIL, 1), nullptr, club(idx::CHILE, 2)};
  cup.entrants_chosen = 1;
  cup.selection_day = 14;
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  cup.save_own_fields(f);
  std::rewind(f);
  const auto entrants = cup.entrants;
  // The fields are cleared after saving, so the values found below can only come from the file.
  cup.entrants.clear();
  cup.entrants_chosen = 0;
  cup.selection_day = 0;
  EXPECT_EQ(cup.load_own_fields(f), 1);
  std::fclose(f);
  EXPECT_EQ(cup.entrants, entrants);
  EXPECT_EQ(cup.entrants_chosen, 1);
  EXPECT_EQ(+cup.selection_day, 14);

  // Each field out of its range refuses the file.
  struct Bad {
    const char* name;
    int32_t count, club;
    int16_t day, offset;
    int32_t chosen;
  };
  const int32_t national = first_national_team_index(idx::BRAZIL);
  // Each row has a single value out of range, and the rest are good. A count of 33 is one more
  // than the 32 places, and db_club_count is the first index past the club table.
  const Bad bad[] = {{"count", 33, 0, 14, 0, 0},  {"national team", 1, national, 14, 0, 0},
                     {"club", 1, db_club_count, 14, 0, 0}, {"day", 1, 0, 366, 0, 0},
                     {"offset", 1, 0, 14, 2, 0}, {"flag", 1, 0, 14, 0, 2}};
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    std::vector<uint8_t> bytes;
    // The bytes follow the layout that the load reads: the count, that many clubs, the day, the
    // offset and the flag.
    wc_put(bytes, b.count);
    // At most one club is written, so for the count of 33 the file doesn't hold the clubs it
    // announces.
    for (int i = 0; i < std::min(b.count, 1); ++i) wc_put(bytes, b.club);
    wc_put(bytes, b.day);
    wc_put(bytes, b.offset);
    wc_put(bytes, b.chosen);
    std::FILE* in = wc_file_of(bytes);
    BoxRecorder boxes;
    EXPECT_EQ(cup.load_own_fields(in), 0);
    std::fclose(in);
    // A refused file must leave the entrants loaded before it as they were.
    EXPECT_EQ(cup.entrants, entrants);
  }
}

// A game saved in a new year before the Libertadores rolls over comes back with the
// places it had: the seeding chooses at the next edition, never at the load.
TEST_F(ClubGroupCups, ALoadedLibertadoresLeavesTheSeedingToTheNextEdition) {
  // The global points at this local object, so it is set back to null at the end of the test.
  CONMEBOL_SEEDING seeding;
  conmebol_seeding = &seeding;
  seed_fields();
  // The year of the edition made below; a later change to 2001 shows that the seeding has run.
  seeding.season_year = 2000;
  BoxRecorder boxes;
  CONMEBOL_LIBER& cup = make<CONMEBOL_LIBER>(kLiber, 2000);
  cup.save_to_disk(1);
  // Notes the place of every club before the load, national teams included, so that a single
  // changed mark would show.
  std::vector<int32_t> places;
  for (int32_t i = 0; i < db_club_count; ++i) places.push_back(int32_t{db_clubs[i].european_comp});

  // The date moves into 2001 while the saved edition is still that of 2000, the state in which a
  // load might wrongly start the next seeding.
  current_date.set(9, 2001);
  CONMEBOL_LIBER loaded(2000, &db_comps[kLiber]);
  // Shows that the edition came from the file; a newly made one would prove nothing about loading.
  EXPECT_TRUE(loaded.from_save());
  EXPECT_EQ(+seeding.season_year, 2000);
  std::vector<int32_t> after;
  for (int32_t i = 0; i < db_club_count; ++i) after.push_back(int32_t{db_clubs[i].european_comp});
  EXPECT_EQ(after, places);

  // Only here do the edition and the seeding both move on to 2001, and clubs are marked for the
  // Libertadores again.
  loaded.next_edition();
  EXPECT_EQ(+loaded.year, 2001);
  EXPECT_EQ(+seeding.season_year, 2001);
  EXPECT_TRUE(std::any_of(db_clubs, db_clubs + db_club_count, [](const CLUB& c) { return c.european_comp == kLiber; }));
  conmebol_seeding = nullptr;
}
