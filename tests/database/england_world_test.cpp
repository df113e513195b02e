// The England world: the keys world with England's whole pyramid, its clubs, grounds and
// people, and last season's tables and finals that fit where every club plays now.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/worldgen/setupgen.h"
#include "database/clubs_jobs.h"
#include "database/db_links.h"
#include "database/person_names.h"
#include "screens/staff_screens.h"
#include "world_fixture.h"

namespace {

struct Level {
  const int32_t* comp;
  int clubs;         // clubs of England (and Wales) playing there now
  uint8_t status;
};

// The pyramid from the top; the pool holds 50 English clubs and one Welsh one.
const Level kLevels[] = {
    {&idx::ENGLISH_PREMIER_DIVISION, 20, CLUB_PROFESSIONAL}, {&idx::ENGLISH_FIRST_DIVISION, 24, CLUB_PROFESSIONAL},
    {&idx::ENGLISH_SECOND_DIVISION, 24, CLUB_PROFESSIONAL},  {&idx::ENGLISH_THIRD_DIVISION, 24, CLUB_PROFESSIONAL},
    {&idx::ENGLISH_CONFERENCE, 22, CLUB_SEMI_PROFESSIONAL},  {&idx::A_LOWER_DIVISION, 51, CLUB_AMATEUR},
};
constexpr int kLevelCount = 6;

std::vector<char> file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

class EnglandWorld : public WorldTest {
 protected:
  void SetUp() override { ASSERT_EQ(load(KV_ENGLAND_WORLD), 1) << database_load_error(); }

  static int level_of(int32_t comp) {
    for (int l = 0; l < kLevelCount; ++l)
      if (*kLevels[l].comp == comp) return l;
    return -1;
  }
  // The clubs (not national teams) whose division is the competition.
  static std::vector<const CLUB*> clubs_of(int32_t comp) {
    std::vector<const CLUB*> out;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].division == comp) out.push_back(&db_clubs[c]);
    return out;
  }
  static int32_t finished(int32_t comp, int position) {
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].previous_division == comp && db_clubs[c].last_position == position) return c;
    return NO_LINK;
  }
  static const COMP_HISTORY* history(int32_t comp, int season) {
    for (int32_t i = 0; i < db_comp_history_count; ++i)
      if (db_comp_history[i].comp == comp && db_comp_history[i].season == season) return &db_comp_history[i];
    return nullptr;
  }
  static std::string town_of(const CLUB& club) {
    const CITY* city = city_of(stadium_of(&club));
    return city ? city->name : "";
  }
};

}  // namespace

TEST_F(EnglandWorld, EveryWellKnownRecordIsFoundAndEnglandPlaysItsLowerLeagues) {
  EXPECT_TRUE(missing_keys.empty()) << missing_keys.size() << " missing, the first " << missing_keys[0];
  EXPECT_EQ(+db_nations[idx::ENGLAND].activity, NATION_SELECTED | NATION_EXTRA_DIVISION);
  EXPECT_EQ(db_nation_count, 204);
}

TEST_F(EnglandWorld, DivisionsHoldTheirClubsWithStatusAndReputationFallingByLevel) {
  int english_pool = 0;
  int16_t floor_above = INT16_MAX;
  for (const Level& level : kLevels) {
    SCOPED_TRACE(comp_at(*level.comp)->name);
    const std::vector<const CLUB*> clubs = clubs_of(*level.comp);
    EXPECT_EQ(static_cast<int>(clubs.size()), level.clubs);
    int16_t top = 0, bottom = INT16_MAX;
    for (const CLUB* c : clubs) {
      EXPECT_EQ(+c->status, +level.status) << c->long_name;
      EXPECT_TRUE(c->nation == idx::ENGLAND || c->nation == idx::WALES) << c->long_name;
      const int16_t reputation = c->reputation;  // a packed field: copied, not bound
      top = std::max(top, reputation);
      bottom = std::min(bottom, reputation);
      if (*level.comp == idx::A_LOWER_DIVISION) english_pool += c->nation == idx::ENGLAND;
    }
    EXPECT_LT(top, floor_above) << "every club below the weakest of the level above";
    floor_above = bottom;
  }
  EXPECT_EQ(english_pool, 50);
  // Every English club plays in the pyramid, and names are never repeated.
  std::set<std::string> names;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    if (club.nation == idx::ENGLAND) {
      EXPECT_GE(level_of(club.division), 0) << club.long_name;
    }
    EXPECT_TRUE(names.insert(club.long_name).second) << club.long_name;
  }
}

TEST_F(EnglandWorld, WellKnownClubsPlayAtTheirLevelsInTheirTowns) {
  struct Row {
    const int32_t* club;
    const int32_t* division;
    const int32_t* nation;
    const char* town;
    double latitude;
  };
  const Row rows[] = {
      {&idx::ARSENAL, &idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLAND, "London", 51.5},
      {&idx::ASTON_VILLA, &idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLAND, "Birmingham", 52.5},
      {&idx::CHELSEA, &idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLAND, "London", 51.5},
      {&idx::EVERTON, &idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLAND, "Liverpool", 53.4},
      {&idx::LIVERPOOL, &idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLAND, "Liverpool", 53.4},
      {&idx::MANCHESTER_UNITED, &idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLAND, "Manchester", 53.5},
      {&idx::MIDDLESBROUGH, &idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLAND, "Middlesbrough", 54.6},
      {&idx::NEWCASTLE_UNITED, &idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLAND, "Newcastle", 55.0},
      {&idx::SOUTHAMPTON, &idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLAND, "Southampton", 50.9},
      {&idx::SUNDERLAND, &idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLAND, "Sunderland", 54.9},
      {&idx::TOTTENHAM_HOTSPUR, &idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLAND, "London", 51.6},
      {&idx::CRYSTAL_PALACE, &idx::ENGLISH_FIRST_DIVISION, &idx::ENGLAND, "London", 51.4},
      {&idx::SWANSEA_CITY, &idx::ENGLISH_SECOND_DIVISION, &idx::WALES, "Swansea", 51.6},
      {&idx::WREXHAM, &idx::ENGLISH_SECOND_DIVISION, &idx::WALES, "Wrexham", 53.0},
      {&idx::BRIGHTON_AND_HOVE_ALBION, &idx::ENGLISH_THIRD_DIVISION, &idx::ENGLAND, "Brighton", 50.8},
      {&idx::CARDIFF_CITY, &idx::ENGLISH_THIRD_DIVISION, &idx::WALES, "Cardiff", 51.5},
      {&idx::MERTHYR_TYDFIL, &idx::A_LOWER_DIVISION, &idx::WALES, "Merthyr Tydfil", 51.8},
  };
  for (const Row& r : rows) {
    const CLUB* club = club_at(*r.club);
    ASSERT_NE(club, nullptr);
    SCOPED_TRACE(club->long_name);
    EXPECT_EQ(+club->division, *r.division);
    EXPECT_EQ(+club->nation, *r.nation);
    const CITY* city = city_of(stadium_of(club));
    ASSERT_NE(city, nullptr);
    EXPECT_STREQ(city->name, r.town);
    EXPECT_EQ(+city->nation, *r.nation);
    EXPECT_NEAR(+city->latitude, r.latitude, 0.2);
  }
  // Neighbouring grounds across one town.
  EXPECT_EQ(+stadium_of(club_at(idx::EVERTON))->near_stadium, +club_at(idx::LIVERPOOL)->stadium);
  EXPECT_EQ(+stadium_of(club_at(idx::LIVERPOOL))->near_stadium, +club_at(idx::EVERTON)->stadium);
  EXPECT_EQ(+stadium_of(club_at(idx::ARSENAL))->near_stadium, +club_at(idx::TOTTENHAM_HOTSPUR)->stadium);
  // One London, whose four clubs have grounds of their own.
  EXPECT_EQ(city_of(stadium_of(club_at(idx::ARSENAL))), city_of(stadium_of(club_at(idx::CRYSTAL_PALACE))));
  EXPECT_NE(+club_at(idx::ARSENAL)->stadium, +club_at(idx::CHELSEA)->stadium);
}

TEST_F(EnglandWorld, GroundsFitTheirLevelsAndSomeAreSharedOrSecond) {
  std::map<int32_t, int> users;
  int seconds = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    const int level = level_of(club.division);
    if (level < 0) continue;
    SCOPED_TRACE(club.long_name);
    const STADIUM* ground = stadium_of(&club);
    ASSERT_NE(ground, nullptr);
    ++users[+club.stadium];
    if (stadium_at(club.second_stadium)) {
      ++seconds;
      EXPECT_EQ(+stadium_at(club.second_stadium)->city, +ground->city);
    }
    if (club.division == idx::ENGLISH_PREMIER_DIVISION) {
      EXPECT_GE(+ground->capacity, 10000);
      EXPECT_EQ(+ground->seated_capacity, +ground->capacity) << "all-seated";
    }
    if (club.division == idx::ENGLISH_CONFERENCE) {
      EXPECT_GE(+ground->capacity, 1000);
      EXPECT_GE(+ground->seated_capacity, 600);
    }
    EXPECT_LE(+ground->seated_capacity, +ground->capacity);
    const CITY* city = city_at(ground->city);
    ASSERT_NE(city, nullptr);
    EXPECT_GE(+city->latitude, 50.0);
    EXPECT_LE(+city->latitude, 55.8);
  }
  int shared = 0;
  for (const auto& [ground, count] : users) shared += count == 2;
  EXPECT_GE(shared, 4) << "ground sharers in several divisions";
  EXPECT_GE(seconds, 8);
  // Every premier ground sharer shares with a club of its own division.
  for (const CLUB* a : clubs_of(idx::ENGLISH_PREMIER_DIVISION))
    if (users[+a->stadium] == 2) {
      int mates = 0;
      for (const CLUB* b : clubs_of(idx::ENGLISH_PREMIER_DIVISION)) mates += b->stadium == a->stadium;
      EXPECT_EQ(mates, 2) << a->long_name;
    }
  // The national stadium stands in the capital, London.
  const NATION& england = db_nations[idx::ENGLAND];
  const STADIUM* national = stadium_at(england.national_stadium);
  ASSERT_NE(national, nullptr);
  EXPECT_EQ(+national->city, +england.capital);
  EXPECT_STREQ(city_at(england.capital)->name, "London");
}

namespace {
// The one club of the Third Division that also holds the student.
int england_holds_student(const CLUB& club) {
  int n = 0;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
    if (const STAFF* s = staff_at(club.squad[k])) {
      char name[PERSON_NAME_CAPACITY + 50] = "";
      staff_name(s, name, sizeof name, 7);
      n += std::string(name) == UNIVERSITY_STUDENT_NAME;
    }
  return n;
}
}  // namespace

// One of the nations whose players the top divisions' clubs take from outside the EU.
static bool is_permit_foreigner(const STAFF* s) {
  for (const int32_t n : {idx::BRAZIL, idx::ARGENTINA, idx::NIGERIA, idx::AUSTRALIA, idx::UNITED_STATES, idx::JAPAN})
    if (n >= 0 && s->nationality == n) return true;
  return false;
}

TEST_F(EnglandWorld, EveryClubHasAManagerAndTwentyTwoPlayersWithKeepersAndYoungsters) {
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    if (level_of(club.division) < 0) continue;
    SCOPED_TRACE(club.long_name);
    const STAFF* manager = manager_of(&club);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(+manager->club, c);
    int players = 0, keepers = 0, young = 0, foreign = 0;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
      const STAFF* s = staff_at(club.squad[k]);
      const PLAYER* p = player_data_of(s);
      if (!p) continue;
      ++players;
      keepers += p->goalkeeper == 20;
      young += s->birth_date.get_year() >= 1979;  // 21 or under when the 2000 season begins
      foreign += is_permit_foreigner(s);
      EXPECT_EQ(+s->club, c);
    }
    // Besides his 22, a club of the top two divisions has two or three players from outside the EU.
    EXPECT_EQ(players - foreign, 22 + england_holds_student(club));
    if (level_of(club.division) <= 1) {
      EXPECT_GE(foreign, 2);
      EXPECT_LE(foreign, 3);
    } else {
      EXPECT_EQ(foreign, 0);
    }
    EXPECT_EQ(keepers, 2);
    EXPECT_GE(young, 2);
  }
}

// The managers' favoured styles spread as a real league's do: four at the back for most,
// a back three or a 4-3-3 for few. An even spread over the nine styles put a back three
// in one game of five, which scores and concedes half as much again as a back four.
TEST_F(EnglandWorld, ManagersMostlyFavourFourAtTheBack) {
  std::map<int, int> styles;
  int managers = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    if (level_of(db_clubs[c].division) < 0) continue;
    const NON_PLAYER* n = non_player_data_of(manager_of(&db_clubs[c]));
    ASSERT_NE(n, nullptr) << db_clubs[c].long_name;
    ++styles[n->preferred_formation];
    ++managers;
  }
  ASSERT_GT(managers, 80);
  const auto share = [&](int style) { return double(styles[style]) / managers; };
  EXPECT_GT(share(3), 0.15);                // 4-4-2
  EXPECT_GT(share(3), share(9) * 4);
  EXPECT_LT(share(9), 0.08);                // 3-4-3
  EXPECT_LT(share(4) + share(5), 0.10);     // 4-3-3 and the pushed-up 4-4-2
  EXPECT_LE(styles.rbegin()->first, 9);
}

// The players from outside the EU: of nations that need permits nowhere, capped up to 40
// times, at their clubs since 1995 to 1999 with a season there for every year before the
// game's; the six nations all among them, and some capped often enough to count.
TEST_F(EnglandWorld, TheTopDivisionsPlayersFromOutsideTheEuCameFrom1995To1999) {
  std::set<int32_t> nations;
  int capped = 0, players = 0;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF* s = &db_staff[i];
    const CLUB* club = club_at(s->club);
    if (!is_permit_foreigner(s) || !club || club->nation != idx::ENGLAND) continue;
    SCOPED_TRACE(i);
    ++players;
    nations.insert(+s->nationality);
    const NATION* n = nation_at(s->nationality);
    ASSERT_NE(n, nullptr);
    EXPECT_NE(+n->eu_membership, NATION_EU_MEMBER);
    EXPECT_NE(+n->region, 14);
    EXPECT_LE(+s->international_caps, 40);
    capped += s->international_caps > 20;
    const int joined = s->club_job_date.get_year();
    EXPECT_GE(joined, 1995);
    EXPECT_LE(joined, 1999);
    std::set<int> seasons;
    for (int32_t h = 0; h < db_staff_history_count; ++h)
      if (db_staff_history[h].person == i) {
        EXPECT_EQ(+db_staff_history[h].club, +s->club);
        seasons.insert(+db_staff_history[h].season);
      }
    EXPECT_EQ(static_cast<int>(seasons.size()), 1999 - joined);
    if (!seasons.empty()) EXPECT_EQ(*seasons.begin(), joined);
  }
  EXPECT_GE(players, 88);
  EXPECT_LE(players, 132);
  EXPECT_EQ(nations.size(), 6u);
  EXPECT_GT(capped, 0);
}

// The backroom of the four league divisions: chairmen with staff data at nine clubs in ten,
// two directors at the premier clubs, assistants and coaches at most clubs, scouts at the
// top two divisions'; the chairmen's likes among their players; staff out of work.
TEST_F(EnglandWorld, ClubsOfTheFourDivisionsHaveTheirBackroom) {
  auto staff_data = [](LINK person, int32_t club, int job) {
    const STAFF* s = staff_at(person);
    return s && s->club == club && s->club_job == job && non_player_data_of(s) != nullptr;
  };
  int clubs = 0, chairmen = 0, assistants = 0, coached = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    const int level = level_of(club.division);
    if (level < 0 || level > 3) continue;
    SCOPED_TRACE(club.long_name);
    ++clubs;
    if (club.chairman != NO_LINK) {
      ASSERT_TRUE(staff_data(club.chairman, c, JOB_CHAIRMAN));
      ++chairmen;
      const NON_PLAYER* np = non_player_data_of(staff_at(club.chairman));
      for (int8_t v : {np->patience, np->business_acumen, np->interference, np->resources}) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 20);
      }
      const STAFF_PREFERENCES* pref = preferences_of(staff_at(club.chairman));
      ASSERT_NE(pref, nullptr);
      EXPECT_NE(+pref->favourite_people[0], NO_LINK);
    }
    for (int k = 0; k < 2; ++k) EXPECT_EQ(level == 0, staff_data(club.directors[k], c, JOB_MANAGING_DIRECTOR));
    assistants += staff_data(club.assistant_manager, c, JOB_ASSISTANT_MANAGER);
    coached += staff_data(club.coaches[0], c, JOB_COACH);
    EXPECT_EQ(level < 2, staff_data(club.scouts[0], c, JOB_SCOUT));
  }
  EXPECT_EQ(clubs, 92);
  EXPECT_GT(chairmen, clubs * 8 / 10);
  EXPECT_LT(chairmen, clubs);
  EXPECT_GT(assistants, clubs * 8 / 10);
  EXPECT_GT(coached, clubs * 8 / 10);
  int out_of_work = 0, foreign = 0;
  for (int32_t p = 0; p < db_staff_count; ++p) {
    const STAFF& s = db_staff[p];
    const NON_PLAYER* np = non_player_data_of(&s);
    // The base data's empty people have no ability.
    if (s.club != NO_LINK || s.national_team != NO_LINK || s.player_data != NO_LINK || !np || np->current_ability == 0)
      continue;
    ++out_of_work;
    foreign += s.nationality != idx::ENGLAND;
    // 500..8000 on the clubs' scale, held as the data's 1..200.
    EXPECT_GE(np->current_reputation, 10);
    EXPECT_LE(np->current_reputation, 160);
    const int age = 2000 - s.birth_date.get_year();
    EXPECT_GE(age, 35);
    EXPECT_LE(age, 68);
  }
  EXPECT_EQ(out_of_work, 60);
  EXPECT_GT(foreign, 0);
}

// The players go together as a real pyramid's do: a forward finishes better than a defender
// and a goalkeeper handles far better than anyone, a better club has the abler squad, the
// levels fall with the divisions, reputations follow ability, and every attribute is 1..20
// with the potential at least the ability.
TEST_F(EnglandWorld, PlayersAbilityAttributesAndReputationsGoWithTheirClubsAndPositions) {
  struct Mean {
    double sum = 0;
    int n = 0;
    void add(double v) { sum += v, ++n; }
    double value() const { return n ? sum / n : 0; }
  };
  Mean finishing_f, finishing_d, tackling_f, tackling_d, handling_gk, handling_out;
  Mean level_ability[kLevelCount];
  std::vector<double> standing, squad, ability, reputation;
  for (int l = 0; l < kLevelCount; ++l) {
    std::vector<const CLUB*> clubs = clubs_of(*kLevels[l].comp);
    std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
    for (std::size_t rank = 0; rank < clubs.size(); ++rank) {
      Mean mean;
      for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
        const PLAYER* p = player_data_of(staff_at(clubs[rank]->squad[k]));
        if (!p) continue;
        SCOPED_TRACE(clubs[rank]->long_name);
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(p);
        for (int b = 27; b <= 68; ++b) ASSERT_TRUE(bytes[b] >= 1 && bytes[b] <= 20) << "byte " << b;
        EXPECT_GE(int(p->potential_ability), int(p->current_ability));
        if (p->attacker == 20) finishing_f.add(p->finishing), tackling_f.add(p->tackling);
        if (p->defender == 20) finishing_d.add(p->finishing), tackling_d.add(p->tackling);
        (p->goalkeeper == 20 ? handling_gk : handling_out).add(p->handling);
        mean.add(p->current_ability);
        level_ability[l].add(p->current_ability);
        ability.push_back(p->current_ability);
        reputation.push_back(p->current_reputation);
      }
      standing.push_back(kLevelCount - l - double(rank) / double(clubs.size()));
      squad.push_back(mean.value());
    }
  }
  EXPECT_GT(finishing_f.value(), finishing_d.value() + 5);
  EXPECT_GT(tackling_d.value(), tackling_f.value() + 5);
  EXPECT_GT(handling_gk.value(), handling_out.value() + 8);
  for (int l = 1; l < kLevelCount; ++l) EXPECT_GT(level_ability[l - 1].value(), level_ability[l].value() + 8) << l;
  EXPECT_GT(level_ability[0].value(), level_ability[kLevelCount - 1].value() + 60);
  auto correlation = [](const std::vector<double>& x, const std::vector<double>& y) {
    double mx = 0, my = 0, sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) mx += x[i] / x.size(), my += y[i] / y.size();
    for (std::size_t i = 0; i < x.size(); ++i)
      sxy += (x[i] - mx) * (y[i] - my), sxx += (x[i] - mx) * (x[i] - mx), syy += (y[i] - my) * (y[i] - my);
    return sxy / std::sqrt(sxx * syy);
  };
  EXPECT_GT(correlation(standing, squad), 0.9);
  EXPECT_GT(correlation(ability, reputation), 0.9);
}

TEST_F(EnglandWorld, LastSeasonsTablesAreCompleteAndLeadWhereEveryClubPlaysNow) {
  for (int l = 0; l < kLevelCount; ++l) {
    const int32_t comp = *kLevels[l].comp;
    SCOPED_TRACE(comp_at(comp)->name);
    // Last season's places of the division, each taken once.
    std::vector<int> places;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].previous_division == comp) places.push_back(db_clubs[c].last_position);
    std::sort(places.begin(), places.end());
    std::vector<int> whole(static_cast<std::size_t>(kLevels[l].clubs));
    for (std::size_t i = 0; i < whole.size(); ++i) whole[i] = static_cast<int>(i) + 1;
    EXPECT_EQ(places, whole);
    // Everyone came from this level or the one next to it.
    for (const CLUB* c : clubs_of(comp)) {
      const int from = level_of(c->previous_division);
      EXPECT_LE(std::abs(from - l), 1) << c->long_name;
    }
  }
  // The movements between the levels: up from the top places, down from the bottom ones.
  struct Move {
    const int32_t* from;
    const int32_t* to;
    std::vector<int> places;
  };
  const Move moves[] = {
      {&idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLISH_FIRST_DIVISION, {18, 19, 20}},
      {&idx::ENGLISH_FIRST_DIVISION, &idx::ENGLISH_PREMIER_DIVISION, {1, 2, 4}},
      {&idx::ENGLISH_FIRST_DIVISION, &idx::ENGLISH_SECOND_DIVISION, {22, 23, 24}},
      {&idx::ENGLISH_SECOND_DIVISION, &idx::ENGLISH_FIRST_DIVISION, {1, 2, 6}},
      {&idx::ENGLISH_SECOND_DIVISION, &idx::ENGLISH_THIRD_DIVISION, {21, 22, 23, 24}},
      {&idx::ENGLISH_THIRD_DIVISION, &idx::ENGLISH_SECOND_DIVISION, {1, 2, 3, 7}},
      {&idx::ENGLISH_THIRD_DIVISION, &idx::ENGLISH_CONFERENCE, {24}},
      {&idx::ENGLISH_CONFERENCE, &idx::ENGLISH_THIRD_DIVISION, {1}},
      {&idx::ENGLISH_CONFERENCE, &idx::A_LOWER_DIVISION, {20, 21, 22}},
      {&idx::A_LOWER_DIVISION, &idx::ENGLISH_CONFERENCE, {1, 2, 3}},
  };
  for (const Move& m : moves) {
    std::vector<int> places;
    for (const CLUB* c : clubs_of(*m.to))
      if (c->previous_division == *m.from) places.push_back(c->last_position);
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, m.places) << comp_at(*m.from)->name << " to " << comp_at(*m.to)->name;
  }
  // The well-known clubs that moved.
  EXPECT_EQ(+club_at(idx::SWANSEA_CITY)->previous_division, idx::ENGLISH_THIRD_DIVISION);
  EXPECT_EQ(+club_at(idx::SWANSEA_CITY)->last_position, 1);
  EXPECT_EQ(+club_at(idx::CARDIFF_CITY)->previous_division, idx::ENGLISH_SECOND_DIVISION);
  EXPECT_EQ(+club_at(idx::ARSENAL)->previous_division, idx::ENGLISH_PREMIER_DIVISION);
}

TEST_F(EnglandWorld, WelshClubsOutsideThePyramidPlayedWalesOwnLeagueLastSeason) {
  // Wales is made up to ten clubs; those of England's pyramid keep their English places.
  int welsh = 0, at_home = 0;
  std::set<int> home_places;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    if (club.nation != idx::WALES) continue;
    ++welsh;
    const COMP_RECORD* previous = comp_at(club.previous_division);
    ASSERT_NE(previous, nullptr) << club.long_name;
    if (level_of(club.division) >= 0) {
      EXPECT_GE(level_of(club.previous_division), 0) << club.long_name;
      continue;
    }
    EXPECT_EQ(+previous->nation, idx::WALES) << club.long_name;
    EXPECT_TRUE(home_places.insert(club.last_position).second) << club.long_name;
    ++at_home;
  }
  EXPECT_GE(welsh, 10);
  EXPECT_GE(at_home, 5);
  EXPECT_GT(+db_nations[idx::WALES].coefficient_values[0], 0.0);
}

TEST_F(EnglandWorld, LastSeasonsHistoryFitsTheTables) {
  for (const int32_t* comp : {&idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLISH_FIRST_DIVISION, &idx::ENGLISH_SECOND_DIVISION,
                              &idx::ENGLISH_THIRD_DIVISION, &idx::ENGLISH_CONFERENCE}) {
    const COMP_HISTORY* h = history(*comp, 1999);
    ASSERT_NE(h, nullptr) << comp_at(*comp)->name;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(+h->clubs[k], finished(*comp, k + 1)) << comp_at(*comp)->name << " " << k;
  }
  // The cup finalists played, then and now, where the cup takes its clubs from.
  struct Final {
    const int32_t* comp;
    std::vector<const int32_t*> divisions;
  };
  const Final finals[] = {
      {&idx::ENGLISH_FA_CUP, {&idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLISH_FIRST_DIVISION}},
      {&idx::ENGLISH_LEAGUE_CUP, {&idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLISH_FIRST_DIVISION, &idx::ENGLISH_SECOND_DIVISION}},
      {&idx::ENGLISH_AUTOGLASS_TROPHY, {&idx::ENGLISH_SECOND_DIVISION, &idx::ENGLISH_THIRD_DIVISION}},
      {&idx::ENGLISH_FA_TROPHY, {&idx::ENGLISH_CONFERENCE, &idx::A_LOWER_DIVISION}},
      {&idx::ENGLISH_CONFERENCE_CUP, {&idx::ENGLISH_CONFERENCE}},
  };
  auto in = [](const std::vector<const int32_t*>& list, int32_t comp) {
    return std::any_of(list.begin(), list.end(), [&](const int32_t* d) { return *d == comp; });
  };
  for (const Final& f : finals) {
    SCOPED_TRACE(comp_at(*f.comp)->name);
    const COMP_HISTORY* h = history(*f.comp, 1999);
    ASSERT_NE(h, nullptr);
    EXPECT_NE(+h->clubs[0], +h->clubs[1]);
    for (int k = 0; k < 2; ++k) {
      const CLUB* club = club_at(h->clubs[k]);
      ASSERT_NE(club, nullptr);
      EXPECT_EQ(+club->nation, idx::ENGLAND);
      EXPECT_TRUE(in(f.divisions, club->division)) << club->long_name;
      EXPECT_TRUE(in(f.divisions, club->previous_division)) << club->long_name;
    }
  }
  // Every earlier season of a division names clubs of its level or the next.
  for (int32_t i = 0; i < db_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_comp_history[i];
    const int level = level_of(h.comp);
    if (level < 0) continue;
    for (int k = 0; k < 4; ++k)
      if (const int32_t club = h.clubs[k]; club != NO_LINK) {
        EXPECT_LE(std::abs(level_of(club_at(club)->division) - level), 1) << comp_at(h.comp)->name << " " << h.season;
      }
  }
  // The shield: the champions and the cup winners.
  const COMP_HISTORY* shield = history(idx::ENGLISH_CHARITY_SHIELD, 1999);
  ASSERT_NE(shield, nullptr);
  const int32_t champion = finished(idx::ENGLISH_PREMIER_DIVISION, 1);
  const int32_t cup_winner = history(idx::ENGLISH_FA_CUP, 1999)->clubs[0];
  const std::set<int32_t> pair{+shield->clubs[0], +shield->clubs[1]};
  const std::set<int32_t> wanted{champion, cup_winner == champion ? finished(idx::ENGLISH_PREMIER_DIVISION, 2) : cup_winner};
  EXPECT_EQ(pair, wanted);
}

TEST_F(EnglandWorld, GeneratedFilesAreTheSameOnEveryGeneration) {
  const std::string again = make_world(dir, {}, "again", "england.txt");
  std::string error;
  ASSERT_TRUE(write_player_setup_files(again, error)) << error;  // written beside the world
  std::vector<std::filesystem::path> built;
  for (const auto& e : std::filesystem::directory_iterator(KV_ENGLAND_WORLD)) built.push_back(e.path().filename());
  EXPECT_GE(built.size(), 23u);
  for (const auto& name : built) {
    SCOPED_TRACE(name);
    EXPECT_EQ(file_bytes(std::filesystem::path(KV_ENGLAND_WORLD) / name), file_bytes(again / name));
  }
}

// A pyramid whose places do not add up, an include that is not there and a record that
// names no record are refused with the reason.
TEST_F(WorldTest, PyramidRecipesThatDoNotAddUpAreRefused) {
  struct Case {
    const char* lines;
    const char* error;
  } cases[] = {
      {"division nation=\"England\" comp=\"English Premier Division\" clubs=20 status=1 relegated=4\n",
       "last season of English Premier Division: 19 places for 20 clubs"},
      {"division nation=\"England\" comp=\"English Conference\" clubs=22 status=2 promoted=1 relegated=2\n",
       "places for"},
      {"include no-such-recipe.txt\n", "cannot open recipe"},
      {"compinfo comp=\"English Sunday League\" reputation=3\n", "compinfo: no comp English Sunday League"},
      {"club name=\"Oxbow Town\" nation=\"England\" division=\"English Sunday League\"\n",
       "no division English Sunday League for Oxbow Town"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const std::string recipe = dir.path() + "/broken.txt";
    std::ofstream(recipe) << "include " << KV_WORLD_RECIPES << "/england.txt\n" << c.lines;
    WorldgenOptions options;
    options.recipe = recipe;
    options.out_folder = dir.path() + "/broken";
    std::string error;
    EXPECT_FALSE(generate_world(options, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}
