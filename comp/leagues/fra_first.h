// The French First Division: 18 clubs, three down, start money for every club each season.
// It owns the two holders that take the results of the amateur levels below the National
// (the CFA and the French Lower Division, whose clubs are parked in the lower pool), runs
// the whole French season change and, after every set-up, builds those levels' fixtures
// through two short-lived leagues.
#pragma once
#include <cstdint>

#include "comp/national_shared.h"
#include "comp/reserve_comp.h"

// The French league body judges the leagues' and cups' bookings and bans.
constexpr uint8_t FRA_LEAGUE_BODY = 12;
// The amateur levels' groups: the CFA four of 18, the Lower Division two of 20.
constexpr int FRA_CFA_GROUPS = 4, FRA_CFA_GROUP_CLUBS = 18, FRA_CFA_OWN_CLUBS = 34;
constexpr int FRA_LOWER_GROUPS = 2, FRA_LOWER_GROUP_CLUBS = 20, FRA_LOWER_OWN_CLUBS = 20;

// Whether the club plays in the CFA: parked in the pool with the CFA as its group.
bool fra_is_cfa_club(const CLUB& club);
// Whether the club is a French club of the pool outside the CFA.
bool fra_is_pool_club(const CLUB& club);

// A holder of one amateur level's record: every result is accepted and nothing is kept.
class FRA_CFA_HOLDER final : public SECOND_TEAM_INTERNATIONAL_COMP {
 public:
  FRA_CFA_HOLDER();
};
class FRA_LOWER_HOLDER final : public SECOND_TEAM_INTERNATIONAL_COMP {
 public:
  FRA_LOWER_HOLDER();
};

class FRA_FIRST final : public NAT_LEAGUE {
 public:
  FRA_FIRST(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);
  ~FRA_FIRST() override;

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool fill_table() override;
  void next_edition() override;

  COMP* get_cfa_holder() const { return cfa_holder; }
  COMP* get_lower_holder() const { return lower_holder; }

  // The clubs of the two amateur records move into the pool, the CFA's with the CFA as
  // their group (a new game's first step).
  static void park_lower_level_clubs();
  // Four CFA clubs go up into the National (by reputation, a little shuffled) and the
  // National's relegated clubs become CFA clubs. Nothing moves without a CFA club.
  void exchange_cfa_clubs();
  // The season's CFA and Lower Division fixtures.
  static void build_lower_level_fixtures(int16_t edition_year);

 private:
  FRA_CFA_HOLDER* cfa_holder = nullptr;
  FRA_LOWER_HOLDER* lower_holder = nullptr;
};

// A league that only builds an amateur level's fixtures: its entries in groups of full
// size, each group's double round robin into the fixture store under the level's record.
// It never steps or completes and lives only while it builds.
class FRA_LEVEL_FIXTURES : public NAT_LEAGUE {
 public:
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool is_complete(int, int) override { return false; }
  bool daily_update(const DATE&, int) override { return false; }
  bool accepts_fixture(const FIXTURE*) override { return false; }

  // The entries in club-table order: each club with whether it plays as its second team.
  struct ENTRY {
    CLUB* club;
    int8_t second_team;
  };
  virtual std::vector<ENTRY> collect_entries() const = 0;
  // The groups whose fixtures were built.
  int groups_built = 0;

 protected:
  FRA_LEVEL_FIXTURES(int16_t year, int32_t record, int groups, int group_clubs, bool second_calendar);
  void build();

 private:
  const int group_count, group_size;
  const bool second_calendar;
};

class FRA_CFA final : public FRA_LEVEL_FIXTURES {
 public:
  explicit FRA_CFA(int16_t year);
  // The first and second divisions' clubs as second teams and 34 CFA clubs, at most 72.
  std::vector<ENTRY> collect_entries() const override;
};

class FRA_LOWER final : public FRA_LEVEL_FIXTURES {
 public:
  explicit FRA_LOWER(int16_t year);
  // The National's clubs as second teams and 20 pool clubs without a group, at most 40.
  std::vector<ENTRY> collect_entries() const override;
};

// The first division's calendar rows (the CFA plays them too).
std::unique_ptr<STAGE_CALENDAR> fra_first_calendar(int year);
