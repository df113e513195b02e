// The continental nations cups and the Olympic tournament: each member's shape (groups,
// knock-out, third-place match, calendars, edition years), the draws (the African hosts
// in the first pot, the South American championship's twelve, the confederations cup's
// eight without a team twice, the Oceania heads, the Olympic fields), the knock-out orders
// and an Olympic field the quotas cannot fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup_stage.h"
#include "comp/international/african_nations.h"
#include "comp/international/asia_nations.h"
#include "comp/international/fifa_confed.h"
#include "comp/international/goldcup.h"
#include "comp/international/oceania_nations.h"
#include "comp/international/olympics.h"
#include "comp/league_stage.h"
#include "database/club_names.h"
#include "platform/comp_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "wc_world.h"

namespace {

// Builds a world of nations, names seven competition records in it and drives tournament objects
// through their editions. The usual order is hosts and history first, then make, which sets the
// date and registers the cup, then draw, play_groups and advance_stage. The nation and history
// tables, the registry, the current date and the random sequence are shared, so what a test sets
// there also reaches the cups it makes later. Several loops therefore empty a cup's registry slot
// or restart the history between passes. The fixture owns every cup that make returns until
// TearDown.
class NationsCups : public WcWorld {
 protected:
  // The cups' records follow the kComps records of the base world. kEuro needs only a record,
  // because it serves as a source of history and no cup object is made for it.
  static constexpr int kAfricanCup = kComps, kAsianCup = kComps + 1, kCopa = kComps + 2, kConfed = kComps + 3,
                       kOceaniaCup = kComps + 4, kOlympics = kComps + 5, kEuro = kComps + 6, kCups = 7;

  void SetUp() override {
    WcWorld::SetUp();
    // The variable points at this fixture's temporary directory until TearDown resets env.
    env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    save_version_id = CURRENT_SAVE_VERSION;
    using namespace idx;
    // The nations the tournaments need beyond the World Cup's world.
    std::vector<NationRow> rows = nation_rows();
    // The number in each row is the nation's strength, and the expected pots and groups depend on
    // it: Egypt at 6300 stands in the second African pot and Ghana at 6000 in the third. Changing
    // a value can move a nation to another pot or out of a field.
    const std::vector<NationRow> extra = {
        {"Ghana", kAfrica, 6000, &GHANA},           {"Egypt", kAfrica, 6300, &EGYPT},
        {"Senegal", kAfrica, 5900, &SENEGAL},       {"Algeria", kAfrica, 5800, &ALGERIA},
        {"Zambia", kAfrica, 5000, &ZAMBIA},         {"Ivory Coast", kAfrica, 5700, &IVORY_COAST},
        {"Mali", kAfrica, 4000, &MALI},             {"Angola", kAfrica, 4100, &ANGOLA},
        {"Zimbabwe", kAfrica, 4800, &ZIMBABWE},     {"Guinea", kAfrica, 4700, &GUINEA},
        {"Zaire", kAfrica, 4600, &ZAIRE},           {"Togo", kAfrica, 4200, &TOGO},
        {"Kuwait", kAsia, 4900, &KUWAIT},           {"Lebanon", kAsia, 3000, &LEBANON},
        {"Iraq", kAsia, 4800, &IRAQ},               {"Thailand", kAsia, 4500, &THAILAND},
        {"Uzbekistan", kAsia, 4600, &UZBEKISTAN},   {"United Arab Emirates", kAsia, 4700, &UNITED_ARAB_EMIRATES},
        {"Jordan", kAsia, 4000, &JORDAN},           {"Oman", kAsia, 3900, &OMAN},
        {"Bahrain", kAsia, 3800, &BAHRAIN},         {"Peru", kSouthAmerica, 6900, &PERU},
        {"Ecuador", kSouthAmerica, 6700, &ECUADOR}, {"Bolivia", kSouthAmerica, 6000, &BOLIVIA},
        {"Venezuela", kSouthAmerica, 5500, &VENEZUELA}, {"Canada", kNorthAmerica, 5700, &CANADA},
        {"Honduras", kNorthAmerica, 5400, &HONDURAS},   {"Papua New Guinea", kOceania, 2800, &PAPUA_NEW_GUINEA},
        {"Solomon Islands", kOceania, 2500, &SOLOMON_ISLANDS}, {"Vanuatu", kOceania, 2400, &VANUATU},
        {"Tonga", kOceania, 2000, &TONGA},          {"Tahiti", kOceania, 2600, &TAHITI},
        {"Cook Islands", kOceania, 1500, &COOK_ISLANDS}, {"Czech Republic", kEurope, 8100, &CZECH_REPUBLIC},
        {"Slovakia", kEurope, 6500, &SLOVAKIA},     {"Greece", kEurope, 6200, &GREECE},
        {"Sweden", kEurope, 7400, &SWEDEN},         {"Northern Ireland", kEurope, 5000, &NORTHERN_IRELAND},
        {"Republic of Ireland", kEurope, 7000, &REPUBLIC_OF_IRELAND},
    };
    rows.insert(rows.end(), extra.begin(), extra.end());
    build_nations(rows);
    // Second teams ranked as their nations.
    for (int32_t n = 0; n < db_nation_count; ++n)
      db_clubs[second_national_team_index(n)].reputation = static_cast<int16_t>(db_nations[n].reputation / 2);

    // The names and the globals below run in parallel, in the order of the record constants: index
    // 2 is "Copa America", COPA_AMERICA and kCopa. A new cup has to be added at the same position
    // in all three.
    const char* names[kCups] = {"African Cup of Nations", "Asian Cup",           "Copa America",
                                "Confederations Cup",     "Oceania Nations Cup", "Olympic Football Tournament",
                                "European Championship"};
    int32_t* globals[kCups] = {&AFRICAN_CUP_OF_NATIONS, &ASIAN_CUP,
                               &COPA_AMERICA,           &CONFEDERATIONS_CUP,
                               &OCEANIA_NATIONS_CUP,    &FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES,
                               &EUROPEAN_FOOTBALL_CHAMPIONSHIP};
    name_records(names, globals, kCups);
    // Room for 16 history rows. The fullest test has six at a time and restarts the count for each
    // of its cases.
    allocate_table(db_comp_history, 16);
    db_comp_history_count = 0;
  }
  void TearDown() override {
    // The registry holds plain pointers to the cups, so it is emptied before they are destroyed.
    for (COMP*& c : registry) c = nullptr;
    cups.clear();
    env.reset();
    WcWorld::TearDown();
  }

  // Sets the date to the start of the game year, builds the cup for the record and registers it.
  // The vector holds pointers, so a returned reference stays valid when more cups are added. A
  // second cup of the same record replaces the first in the registry, but the first lives on until
  // TearDown.
  template <class T>
  T& make(int record, int game_year) {
    current_date.set(0, game_year);
    cups.push_back(std::make_unique<T>(static_cast<int16_t>(game_year), &db_comps[record]));
    registry[static_cast<std::size_t>(record)] = cups.back().get();
    return static_cast<T&>(*cups.back());
  }
  // The draw on its date with its flag.
  static void draw(CONTINENTAL_CUP& cup) {
    // The date comes from the cup's own edition, which may lie years after the game year given to
    // make. The global date is moved as well, so it agrees with the one passed to daily_update.
    current_date = cup.draw_date();
    cup.daily_update(current_date, cup.cup_table().draw_flag);
  }
  // The last edition of a competition: winner, runner-up and third (-1 none).
  void add_history(int32_t comp, int season, int32_t first, int32_t second = -1, int32_t third = -1) {
    // History rows refer to clubs, so a nation is turned into its first national team, and -1
    // becomes NO_LINK.
    auto club = [](int32_t nation) { return nation >= 0 ? first_national_team_index(nation) : NO_LINK; };
    // The row's own index is its first field, so it has to be read before the count goes up. The
    // fourth place is left empty in every row.
    db_comp_history[db_comp_history_count] = {db_comp_history_count, comp, static_cast<int16_t>(season),
                                              {club(first), club(second), club(third), NO_LINK}};
    ++db_comp_history_count;
  }
  // The nations of a group's teams, and of all groups.
  static std::set<int32_t> nations_of(LEAGUE* table) {
    // A null table gives an empty set. A nation that appears twice counts once, so the size of the
    // result also shows duplicates.
    std::set<int32_t> out;
    for (int i = 0; table && i < table->team_count; ++i) out.insert(+club_at(table->rows[i].club)->nation);
    return out;
  }
  static std::set<int32_t> all_nations(CONTINENTAL_CUP& cup) {
    std::set<int32_t> out;
    for (int g = 0; g < cup.cup_table().groups; ++g) {
      // Merging the groups drops repeats across them too: 16 nations from four groups of four
      // means that no nation was drawn twice.
      const std::set<int32_t> group = nations_of(cup.group_table(g));
      out.insert(group.begin(), group.end());
    }
    return out;
  }
  // Each group's places by points: 9, 6, the given third's points, 0.
  static void play_groups(CONTINENTAL_CUP& cup, const std::vector<int16_t>& third_points) {
    for (int g = 0; g < cup.cup_table().groups; ++g) {
      LEAGUE* table = cup.group_table(g);
      ASSERT_NE(table, nullptr) << g;
      // Rows get their points in their present order, so with a third below 6 the sort keeps row 0
      // first and row 1 second. The list needs at least one entry per group and further entries
      // are ignored; in a group of three the final 0 is not used.
      const int16_t points[4] = {9, 6, third_points[static_cast<std::size_t>(g)], 0};
      for (int i = 0; i < table->team_count; ++i) table->rows[i].overall.points = points[i];
      table->sort_table();
    }
  }

  // Declared first and so destroyed last, after the environment guard and the cups that follow it.
  TempDir temp;
  std::unique_ptr<ScopedEnv> env;
  std::vector<std::unique_ptr<CONTINENTAL_CUP>> cups;
};

}  // namespace

TEST_F(NationsCups, EachMembersShapeFromDrawToKnockOut) {
  set_hosts(kConfed, 2001, idx::SOUTH_KOREA, idx::JAPAN);
  // With a previous winner on record the confederations cup draws without a box; without one it
  // would report the gap and break the count of 0 below.
  add_history(kConfed, 1999, idx::MEXICO, idx::BRAZIL, idx::UNITED_STATES);
  struct Shape {
    const char* name;
    // A function rather than a finished cup, so each cup is built only when its turn comes, with
    // the date set for it.
    std::function<CONTINENTAL_CUP&()> make;
    int edition;  // from a game of 2000
    int groups, size;
    int16_t group_code;
    // The third-place match counts as a round of its own, so eight teams need four rounds and four
    // teams need three.
    int ko_teams, ko_rounds;
    int16_t first_ko_code;
    const char* through;
  };
  // Eight teams start with the quarter-finals at code 120, four teams directly with the
  // semi-finals at 130. The last column is compared letter by letter, including "semi-finals" in
  // one cup and "semi finals" in another.
  const Shape shapes[] = {
      {"african", [&]() -> CONTINENTAL_CUP& { return make<AFRICAN_NATIONS>(kAfricanCup, 2000); }, 2002, 4, 4, 1000, 8,
       4, 120, "Brazil qualify for quarter finals"},
      {"asian", [&]() -> CONTINENTAL_CUP& { return make<ASIA_NATIONS>(kAsianCup, 2000); }, 2000, 3, 4, 1055, 8, 4, 120,
       "Brazil qualify for quarter finals"},
      {"south american", [&]() -> CONTINENTAL_CUP& { return make<GOLDCUP>(kCopa, 2000); }, 2001, 3, 4, 1055, 8, 4, 120,
       "Brazil qualify for quarter finals"},
      {"confederations", [&]() -> CONTINENTAL_CUP& { return make<FIFA_CONFED>(kConfed, 2000); }, 2001, 2, 4, 1000, 4, 3,
       130, "Brazil qualify for semi-finals"},
      {"oceania", [&]() -> CONTINENTAL_CUP& { return make<OCEANIA_NATIONS>(kOceaniaCup, 2000); }, 2002, 2, 3, 1000, 4,
       3, 130, "Brazil qualify for semi finals"},
      {"olympic", [&]() -> CONTINENTAL_CUP& { return make<OLYMPICS>(kOlympics, 2000); }, 2000, 4, 4, 1000, 8, 4, 120,
       "Brazil qualify for quarter finals"},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    CONTINENTAL_CUP& cup = s.make();
    EXPECT_EQ(+cup.year, s.edition);
    EXPECT_EQ(+cup.stage_capacity, s.groups);
    EXPECT_EQ(cup.draw_date().get_weekday(), 5);  // a Saturday
    // Calendars: three group rounds per group, then the knock-out ending in the final and
    // the third-place match; no other stage.
    for (int g = 0; g < s.groups; ++g) {
      // The argument is the stage before the wanted one, so -1 asks for the first group's
      // calendar.
      auto table = cup.get_calendar(g - 1);
      ASSERT_NE(table, nullptr) << g;
      EXPECT_EQ(+table->stage_code, s.group_code + g);
      EXPECT_EQ(+table->league_rounds.size(), 3u);
    }
    // Groups answer to -1 up to groups - 2, so groups - 1 is the knock-out: with four groups, -1
    // to 2 are groups and 3 is the knock-out.
    auto knockout = cup.get_calendar(s.groups - 1);
    ASSERT_NE(knockout, nullptr);
    ASSERT_EQ(+knockout->cup_rounds.size(), static_cast<std::size_t>(s.ko_rounds));
    EXPECT_EQ(+knockout->cup_rounds[0].round_code, s.first_ko_code);
    EXPECT_EQ(+knockout->cup_rounds[0].tie_count, s.ko_teams / 2);
    EXPECT_EQ(+knockout->cup_rounds[0].new_entrants, s.ko_teams);
    // The final, code 150, stands before the third-place match, code 140, so the rounds are not in
    // ascending order of code at the end.
    EXPECT_EQ(+knockout->cup_rounds[static_cast<std::size_t>(s.ko_rounds - 2)].round_code, 150);
    EXPECT_EQ(+knockout->cup_rounds[static_cast<std::size_t>(s.ko_rounds - 1)].round_code, 140);
    EXPECT_EQ(cup.get_calendar(s.groups), nullptr);

    BoxRecorder boxes;
    draw(cup);
    EXPECT_EQ(boxes.count(), 0u);
    ASSERT_TRUE(cup.drawn());
    // The first group has no stage number of its own, so after the draw of four groups the last
    // stage is 2, and of two groups 0.
    EXPECT_EQ(+cup.last_stage, s.groups - 2);
    EXPECT_TRUE(cup.entrant_list.empty());
    for (int g = 0; g < s.groups; ++g) {
      LEAGUE* table = cup.group_table(g);
      ASSERT_NE(table, nullptr) << g;
      EXPECT_EQ(+table->team_count, s.size) << g;
      EXPECT_EQ(+table->stage_code, s.group_code + g) << g;
    }
    EXPECT_EQ(+all_nations(cup).size(), static_cast<std::size_t>(s.groups * s.size));
    // Every entrant is ranked.
    EXPECT_GT(cup.stats->team_stat_value(club_at(cup.group_table(0)->rows[0].club), 18), 0);

    play_groups(cup, std::vector<int16_t>(static_cast<std::size_t>(s.groups), 3));
    cup.advance_stage();
    ASSERT_EQ(+cup.last_stage, s.groups - 1);
    // The cast gives null if the stage is not a knock-out, and the assertion stops the test before
    // the pointer is used.
    auto* stage = dynamic_cast<CUP_STAGE*>(cup.get_stage(s.groups - 1));
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(+stage->team_count, s.ko_teams);
    EXPECT_EQ(+stage->round_count, s.ko_rounds);
    EXPECT_EQ(+stage->rounds[s.ko_rounds - 1].round_code, 140);
    // There is nothing to advance to any more, which the cup reports with the first box since the
    // draw.
    cup.advance_stage();
    EXPECT_EQ(boxes.count(), 1u) << "no stage after the knock-out";

    COMP_TEXT text;
    // Brazil is passed for every cup, even the African one where it is not drawn: the text names
    // the club it is given and does not look for it among the entrants.
    ASSERT_EQ(cup.club_fate_text(team(idx::BRAZIL)->id, ROW_QUALIFIED_FROM_GROUP, -1, 0, nullptr, 0, 0, 0, 0, &text), 1);
    EXPECT_STREQ(text.get_text(), s.through);
  }
}

TEST_F(NationsCups, EditionYearsFromTheConstructionYear) {
  struct Row {
    CC_FIRST_YEAR rule;
    int from, edition;
  };
  // The rules differ in whether the starting year itself counts. even_after skips it, so 2000
  // gives 2002, while divisible_by_4 keeps 2000 and odd_from keeps 1999. even_from_2002 has a
  // lower bound as well: 1999 gives 2002, and 2003 gives 2004.
  const Row rows[] = {
      {CC_FIRST_YEAR::even_after, 2000, 2002},    {CC_FIRST_YEAR::even_after, 1999, 2000},
      {CC_FIRST_YEAR::divisible_by_4, 2000, 2000}, {CC_FIRST_YEAR::divisible_by_4, 2001, 2004},
      {CC_FIRST_YEAR::odd_from, 2000, 2001},      {CC_FIRST_YEAR::odd_from, 1999, 1999},
      {CC_FIRST_YEAR::even_from_2002, 1999, 2002}, {CC_FIRST_YEAR::even_from_2002, 2003, 2004},
  };
  for (const Row& r : rows) EXPECT_EQ(CONTINENTAL_CUP::first_edition_year(r.rule, r.from), r.edition) << r.from;
  // An edition moves on by its step.
  AFRICAN_NATIONS& african = make<AFRICAN_NATIONS>(kAfricanCup, 2000);
  // A game of 2000 starts with the 2002 edition, and the step of two years leads to 2004. The
  // Olympic cup below starts in 2000 itself and gets to the same year with a step of four.
  african.next_edition();
  EXPECT_EQ(+african.year, 2004);
  EXPECT_EQ(+african.calendar.size(), 3u);
  OLYMPICS& olympic = make<OLYMPICS>(kOlympics, 2000);
  olympic.next_edition();
  EXPECT_EQ(+olympic.year, 2004);
}

TEST_F(NationsCups, TheAfricanHostsStandInTheFirstPot) {
  // Two weak hosts: ahead of Nigeria and Cameroon, the strongest of the others.
  set_hosts(kAfricanCup, 2002, idx::MALI, idx::ANGOLA);
  // The hosts take two places of the first pot, so just two of the stronger nations join them and
  // the rest move down: South Africa and Morocco land in the second pot.
  const std::set<int32_t> pots[4] = {
      {idx::MALI, idx::ANGOLA, idx::NIGERIA, idx::CAMEROON},
      {idx::SOUTH_AFRICA, idx::MOROCCO, idx::TUNISIA, idx::EGYPT},
      {idx::GHANA, idx::SENEGAL, idx::ALGERIA, idx::IVORY_COAST},
      {idx::ZAMBIA, idx::ZIMBABWE, idx::GUINEA, idx::ZAIRE},
  };
  std::set<int> host_groups;
  // Several seeds, because a single draw could satisfy the pot rule by chance and cannot show that
  // a host's group varies.
  for (int32_t seed : {1, 5, 77, 2002}) {
    seed_random(seed);
    AFRICAN_NATIONS& cup = make<AFRICAN_NATIONS>(kAfricanCup, 2000);
    draw(cup);
    ASSERT_TRUE(cup.drawn());
    for (int g = 0; g < 4; ++g) {
      const std::set<int32_t> group = nations_of(cup.group_table(g));
      // A group of four with exactly one nation from each of the four pots. Since both hosts are
      // in the first pot, they can never meet in a group.
      for (int p = 0; p < 4; ++p) {
        int in_pot = 0;
        for (int32_t n : group) in_pot += static_cast<int>(pots[p].count(n));
        EXPECT_EQ(in_pot, 1) << "seed " << seed << " group " << g << " pot " << p;
      }
      if (group.count(idx::MALI)) host_groups.insert(g);
    }
    registry[kAfricanCup] = nullptr;
  }
  EXPECT_GT(host_groups.size(), 1u) << "the pot draw puts a host into a random group";
}

TEST_F(NationsCups, TheSouthAmericanChampionshipInvitesJapanIn1999) {
  const std::set<int32_t> south_america = {idx::BRAZIL,  idx::ARGENTINA, idx::COLOMBIA, idx::PARAGUAY, idx::CHILE,
                                           idx::URUGUAY, idx::PERU,      idx::ECUADOR,  idx::BOLIVIA,  idx::VENEZUELA};
  struct Row {
    int year;
    int32_t invited, not_invited;
  };
  // The ten South American nations, Mexico and one invited nation make the twelve for three groups
  // of four. Both years are odd, so the edition is the game year itself.
  for (const Row& r : {Row{1999, idx::JAPAN, idx::CANADA}, Row{2001, idx::CANADA, idx::JAPAN}}) {
    set_hosts(kCopa, r.year, idx::PARAGUAY, -1);
    GOLDCUP& cup = make<GOLDCUP>(kCopa, r.year);
    ASSERT_EQ(+cup.year, r.year);
    BoxRecorder boxes;
    draw(cup);
    EXPECT_EQ(boxes.count(), 0u) << r.year;
    std::set<int32_t> expected = south_america;
    expected.insert(idx::MEXICO);
    expected.insert(r.invited);
    EXPECT_EQ(all_nations(cup), expected) << r.year;
    EXPECT_EQ(all_nations(cup).count(r.not_invited), 0u) << r.year;
    // Ranked and dealt out in turn: Brazil heads group A, Argentina group B.
    EXPECT_EQ(nations_of(cup.group_table(0)).count(idx::BRAZIL), 1u);
    EXPECT_EQ(nations_of(cup.group_table(1)).count(idx::ARGENTINA), 1u);
    registry[kCopa] = nullptr;
  }
  // Anything but twelve is no championship: without Venezuela the draw fails, once.
  db_nations[idx::VENEZUELA].continent = kEurope;
  // Venezuela now counts as European, which leaves nine South American nations and two guests,
  // eleven in all.
  GOLDCUP& cup = make<GOLDCUP>(kCopa, 2001);
  BoxRecorder boxes;
  draw(cup);
  EXPECT_FALSE(cup.drawn());
  EXPECT_EQ(boxes.count(), 1u);
  // The failed edition of 2001 is passed over by the cup's usual step of two years.
  EXPECT_EQ(+cup.year, 2003) << "the edition is not played; the next waits for its draw";
}

TEST_F(NationsCups, TheConfederationsCupEntersNoTeamTwice) {
  struct Row {
    const char* what;
    int32_t confed_winner, confed_runner_up;
    std::vector<int32_t> copa;   // winner, runner-up, third
    std::vector<int32_t> asian;  // empty: no recorded edition
    // Canada is expected in every row although no history is added for it.
    std::set<int32_t> expected;
  };
  using namespace idx;
  // The holder enters before the continental champions, so a champion already in gives its place
  // away. With Brazil as holder and Copa champion, Uruguay comes in as runner-up; if France is
  // that runner-up, it is in as European champion and third-placed Chile follows. With South
  // Korea, Mexico and France as the Asian first three, none is free and the fallback list decides:
  // Brazil is in as Copa champion, so Italy enters. In the last row Uruguay won the Copa, so
  // Brazil is still free.
  const Row rows[] = {
      {"each champion once", MEXICO, BRAZIL, {URUGUAY, BRAZIL, CHILE}, {IRAN, SAUDI_ARABIA, CHINA},
       {SOUTH_KOREA, MEXICO, FRANCE, CANADA, URUGUAY, CAMEROON, AUSTRALIA, IRAN}},
      {"a holder that is champion passes the place to the runner-up", BRAZIL, MEXICO, {BRAZIL, URUGUAY, CHILE},
       {IRAN, SAUDI_ARABIA, CHINA}, {SOUTH_KOREA, BRAZIL, FRANCE, CANADA, URUGUAY, CAMEROON, AUSTRALIA, IRAN}},
      {"runner-up entered too: the third", BRAZIL, MEXICO, {BRAZIL, FRANCE, CHILE}, {IRAN, SAUDI_ARABIA, CHINA},
       {SOUTH_KOREA, BRAZIL, FRANCE, CANADA, CHILE, CAMEROON, AUSTRALIA, IRAN}},
      {"a hosting holder: its runner-up holds", SOUTH_KOREA, MEXICO, {URUGUAY, BRAZIL, CHILE}, {IRAN, SAUDI_ARABIA, CHINA},
       {SOUTH_KOREA, MEXICO, FRANCE, CANADA, URUGUAY, CAMEROON, AUSTRALIA, IRAN}},
      {"the host as Asian champion, third entered too: the first free fallback", MEXICO, BRAZIL,
       {BRAZIL, URUGUAY, CHILE}, {SOUTH_KOREA, MEXICO, FRANCE},
       {SOUTH_KOREA, MEXICO, FRANCE, CANADA, BRAZIL, CAMEROON, AUSTRALIA, ITALY}},
      {"no recorded Asian edition: the fallback list", MEXICO, BRAZIL, {URUGUAY, BRAZIL, CHILE}, {},
       {SOUTH_KOREA, MEXICO, FRANCE, CANADA, URUGUAY, CAMEROON, AUSTRALIA, BRAZIL}},
  };
  set_hosts(kConfed, 2001, SOUTH_KOREA, JAPAN);
  for (const Row& r : rows) {
    // Each case starts from an empty history, otherwise the winners of the case before would still
    // be found.
    db_comp_history_count = 0;
    add_history(kConfed, 1999, r.confed_winner, r.confed_runner_up);
    add_history(kEuro, 2000, FRANCE, ITALY, PORTUGAL);
    add_history(kCopa, 1999, r.copa[0], r.copa[1], r.copa[2]);
    add_history(kAfricanCup, 2000, CAMEROON, NIGERIA, SOUTH_AFRICA);
    add_history(kOceaniaCup, 2000, AUSTRALIA, NEW_ZEALAND, FIJI);
    // An empty list means that no row is added at all, which differs from a row without clubs, and
    // there would be no elements to index.
    if (!r.asian.empty()) add_history(kAsianCup, 2000, r.asian[0], r.asian[1], r.asian[2]);
    FIFA_CONFED& cup = make<FIFA_CONFED>(kConfed, 2000);
    BoxRecorder boxes;
    draw(cup);
    EXPECT_EQ(boxes.count(), 0u) << r.what;
    ASSERT_TRUE(cup.drawn()) << r.what;
    EXPECT_EQ(all_nations(cup), r.expected) << r.what;
    registry[kConfed] = nullptr;
  }
  // No previous winner: reported, its place taken from the fallback list.
  db_comp_history_count = 0;
  FIFA_CONFED& cup = make<FIFA_CONFED>(kConfed, 2000);
  BoxRecorder boxes;
  draw(cup);
  // The histories of the other cups are empty as well, yet there is one box in total.
  EXPECT_EQ(boxes.count(), 1u);
  ASSERT_TRUE(cup.drawn());
  EXPECT_EQ(+all_nations(cup).size(), 8u);
}

TEST_F(NationsCups, AustraliaAndNewZealandHeadTheOceaniaGroups) {
  // The two strongest of each set of nations: Fiji and Papua New Guinea, Tahiti and Tonga.
  const std::set<int32_t> seconds = {idx::FIJI, idx::PAPUA_NEW_GUINEA};
  const std::set<int32_t> thirds = {idx::TAHITI, idx::TONGA};
  std::set<int32_t> group_a_heads;
  for (int32_t seed : {1, 3, 8, 2002, 31337}) {
    seed_random(seed);
    OCEANIA_NATIONS& cup = make<OCEANIA_NATIONS>(kOceaniaCup, 2002);
    draw(cup);
    ASSERT_TRUE(cup.drawn()) << seed;
    const std::set<int32_t> a = nations_of(cup.group_table(0)), b = nations_of(cup.group_table(1));
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    // The counts are 0 or 1, so being unequal means that exactly one of the two groups holds the
    // nation.
    EXPECT_NE(a.count(idx::AUSTRALIA), b.count(idx::AUSTRALIA)) << seed;
    EXPECT_NE(a.count(idx::NEW_ZEALAND), b.count(idx::NEW_ZEALAND)) << seed;
    // Together with the two checks above this puts the two heads into different groups.
    EXPECT_EQ(a.count(idx::AUSTRALIA) + a.count(idx::NEW_ZEALAND), 1u) << seed;
    for (const std::set<int32_t>* group : {&a, &b}) {
      int second = 0, third = 0;
      // The comma joins both sums into one loop body, so every nation is tested against both
      // pairs.
      for (int32_t n : *group) second += static_cast<int>(seconds.count(n)), third += static_cast<int>(thirds.count(n));
      EXPECT_EQ(second, 1) << seed;
      EXPECT_EQ(third, 1) << seed;
    }
    // Records who heads group A under this seed; both names must turn up over the five seeds.
    group_a_heads.insert(a.count(idx::AUSTRALIA) ? idx::AUSTRALIA : idx::NEW_ZEALAND);
    // Groups of three meet once: three rounds of one match.
    EXPECT_EQ(+cup.group_table(0)->calendar.size(), 3u);
    registry[kOceaniaCup] = nullptr;
  }
  EXPECT_EQ(group_a_heads.size(), 2u) << "either head may lead group A";
}

TEST_F(NationsCups, TheOlympicFixedSixteenOf2000) {
  using namespace idx;
  // The order of the groups matters, as each set is compared with the group of the same index.
  // Within a group the order of the teams is free.
  const std::vector<std::set<int32_t>> groups = {{AUSTRALIA, ITALY, NIGERIA, HONDURAS},
                                                 {UNITED_STATES, CZECH_REPUBLIC, CAMEROON, KUWAIT},
                                                 {SOUTH_AFRICA, JAPAN, BRAZIL, SLOVAKIA},
                                                 {CHILE, MOROCCO, SOUTH_KOREA, SPAIN}};
  set_hosts(kOlympics, 2000, GREECE, -1);  // the fixed field takes no notice of the hosts
  OLYMPICS& cup = make<OLYMPICS>(kOlympics, 2000);
  // The cup still says that it has a host nation, although Greece, set as host above, is missing
  // from the expected field.
  EXPECT_TRUE(cup.has_host_nation());
  EXPECT_EQ(+cup.history_places(), 3);
  draw(cup);
  ASSERT_TRUE(cup.drawn());
  for (int g = 0; g < 4; ++g) {
    EXPECT_EQ(nations_of(cup.group_table(g)), groups[static_cast<std::size_t>(g)]) << g;
    // The Olympic sides are the nations' second teams. The comparison by nation alone would also
    // accept first teams, so each club is checked here.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(is_second_national_team(club_at(cup.group_table(g)->rows[i].club)));
  }
}

TEST_F(NationsCups, TheOlympicQuotasInAnotherYear) {
  using namespace idx;
  // Nations without an Olympic side never appear, however strong their second teams.
  for (int32_t n : {ENGLAND, SWEDEN, REPUBLIC_OF_IRELAND}) db_clubs[second_national_team_index(n)].reputation = 9999;
  set_hosts(kOlympics, 2004, GREECE, -1);
  // 2001 is not divisible by four, so the first edition is 2004, the year the host was set for.
  OLYMPICS& cup = make<OLYMPICS>(kOlympics, 2001);
  ASSERT_EQ(+cup.year, 2004);
  draw(cup);
  ASSERT_TRUE(cup.drawn());
  // Europe five (the host first), Africa three, North America two, South America two, Asia
  // three, Oceania one, dealt out A = 0, 5, 9, 13; B = 1, 6, 10, 14; C = 2, 7, 11, 15;
  // D = 3, 8, 12, 4.
  const std::vector<std::set<int32_t>> groups = {{GREECE, NIGERIA, UNITED_STATES, SOUTH_KOREA},
                                                 {FRANCE, CAMEROON, BRAZIL, SAUDI_ARABIA},
                                                 {ITALY, SOUTH_AFRICA, ARGENTINA, AUSTRALIA},
                                                 {GERMANY, MEXICO, JAPAN, SPAIN}};
  // The quotas give 5 + 3 + 2 + 2 + 3 + 1 = 16 entrants, numbered continent by continent. Europe
  // has 0 to 4, from Greece to Spain, so its fifth nation has to share a group: Spain, number 4,
  // joins Germany, number 3, in group D. Number 8 is Mexico and 12 is Japan, which completes that
  // group.
  for (int g = 0; g < 4; ++g) EXPECT_EQ(nations_of(cup.group_table(g)), groups[static_cast<std::size_t>(g)]) << g;
  for (int32_t n : {ENGLAND, SCOTLAND, WALES, NORTHERN_IRELAND, REPUBLIC_OF_IRELAND, NORWAY, SWEDEN})
    EXPECT_TRUE(OLYMPICS::is_excluded(n)) << n;
  EXPECT_FALSE(OLYMPICS::is_excluded(FRANCE));
}

TEST_F(NationsCups, OlympicQuotasThatFindFewerThanSixteenSkipTheEdition) {
  // A world without Oceania's nations cannot fill the last quota.
  for (int32_t n = 0; n < db_nation_count; ++n)
    if (db_nations[n].continent == kOceania) db_nations[n].continent = kAsia;
  // The moved nations do not help to fill the field, because Asia still sends three. That leaves
  // 15 entrants for 16 places.
  OLYMPICS& cup = make<OLYMPICS>(kOlympics, 2001);
  BoxRecorder boxes;
  draw(cup);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_FALSE(cup.drawn());
  EXPECT_EQ(+cup.year, 2008) << "the next edition is tried four years on";
  // The days after say nothing more.
  for (int d = 1; d < 5; ++d) {
    // The draw left the global date on the draw day, so these are the four days after it. Each is
    // tried with both flag values, and neither may start the draw again.
    DATE next;
    next.set(current_date.get_day_of_year() + d, 2004);
    cup.daily_update(next, 0);
    cup.daily_update(next, 1);
  }
  EXPECT_EQ(boxes.count(), 1u);
  // A game that starts after the groups began leaves that edition unplayed, without a box.
  ASIA_NATIONS& asian = make<ASIA_NATIONS>(kAsianCup, 2000);
  // The global date is moved along with the argument. The 2000 edition is given up for 2004, and
  // the box counted below is still the Olympic one.
  current_date = DATE(1, eng_cal::DEC, 2000, -1);
  asian.daily_update(current_date, 1);
  EXPECT_EQ(+asian.year, 2004);
  EXPECT_FALSE(asian.drawn());
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(NationsCups, KnockOutOrders) {
  // The thirds: group C's best, then group A's, then group B's.
  const std::vector<int16_t> thirds = {3, 2, 4, 1};
  // Groups and places both count from 0, so place(cup, 2, 2) is the third of group C.
  auto place = [](CONTINENTAL_CUP& cup, int g, int p) { return nc_table_place(cup.group_table(g), p); };
  {
    ASIA_NATIONS& cup = make<ASIA_NATIONS>(kAsianCup, 2000);
    draw(cup);
    ASSERT_TRUE(cup.drawn());
    play_groups(cup, thirds);
    EXPECT_EQ(cup.best_thirds(), (std::vector<CLUB*>{place(cup, 2, 2), place(cup, 0, 2), place(cup, 1, 2)}));
    // A1 - C3, B1 - A3, C1 - A2, B2 - C2: B3 is out.
    const std::vector<CLUB*> expected = {place(cup, 0, 0), place(cup, 2, 2), place(cup, 1, 0), place(cup, 0, 2),
                                         place(cup, 2, 0), place(cup, 0, 1), place(cup, 1, 1), place(cup, 2, 1)};
    // The expected list is taken from the tables before the cup moves on. Neighbouring entries
    // form a tie, 0 with 1, 2 with 3 and so on, and no tie pairs two teams of the same group.
    cup.advance_stage();
    // Three groups use the stages up to 1, so the knock-out is stage 2.
    auto* stage = dynamic_cast<CUP_STAGE*>(cup.get_stage(2));
    ASSERT_NE(stage, nullptr);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(+stage->cup_teams[k].club, +expected[static_cast<std::size_t>(k)]->id) << k;
  }
  {
    OLYMPICS& cup = make<OLYMPICS>(kOlympics, 2000);
    draw(cup);
    ASSERT_TRUE(cup.drawn());
    play_groups(cup, thirds);
    // A1 - B2, C1 - D2, A2 - B1, C2 - D1.
    const std::vector<CLUB*> expected = {place(cup, 0, 0), place(cup, 1, 1), place(cup, 2, 0), place(cup, 3, 1),
                                         place(cup, 0, 1), place(cup, 1, 0), place(cup, 2, 1), place(cup, 3, 0)};
    // Groups A and B cross over with each other, as do C and D, and the two ties of a pair of
    // groups stand in different halves of the list. Third places play no part.
    EXPECT_EQ(cup.knockout_entrants(), expected);
  }
  {
    FIFA_CONFED& cup = make<FIFA_CONFED>(kConfed, 2000);
    add_history(kConfed, 1999, idx::MEXICO);
    draw(cup);
    ASSERT_TRUE(cup.drawn());
    play_groups(cup, thirds);
    // The runner-up of group A comes first here: A2 - B1, then A1 - B2. Swapping the ties would
    // keep the same pairings but change the order that is compared.
    EXPECT_EQ(cup.knockout_entrants(),
              (std::vector<CLUB*>{place(cup, 0, 1), place(cup, 1, 0), place(cup, 0, 0), place(cup, 1, 1)}));
  }
}

TEST_F(NationsCups, ADrawnTournamentComesBackFromItsFile) {
  ASIA_NATIONS& cup = make<ASIA_NATIONS>(kAsianCup, 2000);
  draw(cup);
  ASSERT_TRUE(cup.drawn());
  // Saved after the draw, so the file holds the groups that the new object is compared with.
  cup.save_to_disk(1);
  // A new object of the record is the saved one: drawn, with its groups, not drawn again.
  auto loaded = std::make_unique<ASIA_NATIONS>(2000, &db_comps[kAsianCup]);
  // No load call comes before this: constructing the cup for the same year and record is enough to
  // bring the saved draw back.
  ASSERT_TRUE(loaded->drawn());
  EXPECT_EQ(+loaded->year, 2000);
  // Three groups end at stage 1, as they do right after a draw.
  EXPECT_EQ(+loaded->last_stage, 1);
  for (int g = 0; g < 3; ++g) EXPECT_EQ(nations_of(loaded->group_table(g)), nations_of(cup.group_table(g))) << g;
  BoxRecorder boxes;
  // The draw day comes round again for an object that is already drawn. It must stay silent, and
  // group A must still hold the same nations afterwards.
  loaded->daily_update(cup.draw_date(), 1);
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(nations_of(loaded->group_table(0)), nations_of(cup.group_table(0)));
}
