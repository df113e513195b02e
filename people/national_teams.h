// The national-teams store. Whether a human manager runs a club is answered in
// database/club_names.h, which this includes for the subsystems that ask both.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/club_names.h"

struct DATE;
struct CLUB;
struct COMP_RECORD;
struct FIXTURE;
struct MATCH_RECORD;
struct STAFF;

class NATIONAL_TEAMS {
 public:
  // One cleared under-23 byte per nation of the loaded world.
  explicit NATIONAL_TEAMS(int32_t nations);
  // Not 0: the nation's second national team is an under-23 side (else under-21).
  uint8_t is_under_23(int32_t nation) const;
  void set_under_23(int32_t nation, uint8_t value);

  // Picks both nations' squads before an international fixture; nothing to pick yet.
  void prepare_fixture(const FIXTURE*) {}
  // Whether the fixture may go ahead on its date with the clubs' call-ups; no call-ups
  // are recorded yet, so it always may.
  bool clubs_clear_of_call_ups(const FIXTURE*) const { return true; }
  // The competition the nation's national team is in now; none until the national teams
  // enter competitions.
  COMP_RECORD* current_competition(int32_t) const { return nullptr; }
  // An injured player leaves his national squad for the days; no squads are kept yet.
  void withdraw_injured_player(const STAFF*, int) {}
  // After a match between two national teams: caps, goals and rankings are not kept yet,
  // so the internationals are only counted; a match with a club side is passed by.
  void after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int internationals_counted() const { return internationals_; }
  // The tournament entries of the competition (of one team) end tomorrow; no entries are
  // kept yet, so none is found.
  void end_tournament_entries(const COMP_RECORD*) {}
  void end_tournament_entry(const CLUB*, const COMP_RECORD*) {}
  // The nation's squads (0 senior, 1 'B', 2 under-21): whether each has been announced,
  // and whether a withdrawn member still waits for his replacement.
  bool is_squad_announced(int32_t nation, int squad) const { return squad_flag(nation, squad, 0) != 0; }
  void set_squad_announced(int32_t nation, int squad) { set_squad_flag(nation, squad, 0, true); }
  bool withdrawals_pending(int32_t nation, int squad) const { return squad_flag(nation, squad, 3) != 0; }
  void set_withdrawals_pending(int32_t nation, int squad, bool pending) { set_squad_flag(nation, squad, 3, pending); }
  // The computer's choice of a squad for the fixture, and of a replacement for a
  // withdrawn member. No squads are kept yet: each is only counted.
  void select_squad(int32_t nation, int squad, const DATE& today, const FIXTURE* fixture, int flag);
  void replace_withdrawn_player(int32_t nation, int squad, int slot, const STAFF* person);
  int squads_selected() const { return squads_selected_; }
  int replacements_made() const { return replacements_; }
  // The sizes of a national team's squad and match squad (its 'B' squad with the flag).
  // No squads are picked yet: the sizes of a squad picked for a match outside the
  // tournaments, and no 'B' match squad.
  int squad_size(const CLUB*, int b_squad) const { return b_squad ? 24 : 26; }
  int match_squad_size(const CLUB*, int b_squad) const { return b_squad ? 0 : 22; }

 private:
  uint8_t squad_flag(int32_t nation, int squad, int shift) const;
  void set_squad_flag(int32_t nation, int squad, int shift, bool on);
  std::vector<uint8_t> under_23_;
  std::vector<uint8_t> squad_flags_;  // per nation: bits 0-2 announced, 3-5 withdrawals pending
  int internationals_ = 0;
  int squads_selected_ = 0;
  int replacements_ = 0;
};

extern NATIONAL_TEAMS* national_teams;

// The squad a national team's manager picks for the side asked for: 0 senior, 1 'B',
// 2 under-21. Only the senior squads are picked yet: 0.
inline int national_squad_index(const CLUB*, int) { return 0; }

// Whether the competition is one of the nine national-team tournaments (the World Cup, the
// Olympic, Asian Games and continental championships, the Confederations cup).
bool is_international_tournament(const COMP_RECORD* record);
// Whether the person has retired from international football: the national team of his
// first nation stands among his disliked clubs.
bool has_retired_from_international(const STAFF* person);
// A national team, or one of the two all-star sides of the American league.
bool is_national_or_all_star_team(const CLUB* club);
// The national team the person is away with on the date (a match of his squad within a
// day of it), or none. A national or all-star side asking gets none. With a competition
// only its matches count; the reason goes to text when given. Tournament assemblies and
// all-star squads are not kept yet, so only the matches count.
CLUB* player_international_status(const STAFF* person, const DATE& date, const CLUB* asking, char* text = nullptr,
                                  std::size_t text_size = 0, const COMP_RECORD* competition = nullptr);
void create_national_teams();   // for the loaded world; replaces any earlier store
void destroy_national_teams();
