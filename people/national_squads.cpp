// The working side of the national-teams store: picking squads before internationals, the
// day's look two weeks ahead, the clubs' call-ups, withdrawals and replacements, caps and
// goals after a match, and the competition slots.
#include <algorithm>
#include <cstring>

#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "contracts/contract_manager.h"
#include "comp/key_nation.h"
#include "comp/fifa_rankings.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "match/team_selection.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "people/staff_records.h"
#include "people/virtual_staff.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "tactics/tactics_manager.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kSource = "national_squads";

// Position masks in pick order, by squad size.
constexpr int16_t kMasks26[26] = {1,     1,     1,     0x202, 0x202, 0x204, 0x204, 0x204, 0x84,
                                  0x804, 0x88,  0x808, 0x0C,  0x210, 0x210, 0x210, 0x220, 0x90,
                                  0x810, 0xA0,  0x820, 0x240, 0x240, 0x240, 0x240, 0x240};
// Entry i of a table belongs to pick i in select_squad: a player whose position code shares no bit
// with that mask is passed over there. Each table's length therefore has to match the mask count
// select_squad works with, 26, 24 or 22.
constexpr int16_t kMasks24[24] = {1,     1,     0x202, 0x202, 0x204, 0x204, 0x204, 0x84,  0x804, 0x88,  0x808, 0x0C,
                                  0x210, 0x210, 0x210, 0x220, 0x90,  0x810, 0xA0,  0x820, 0x240, 0x240, 0x240, 0x240};
constexpr int16_t kMasks22[22] = {1,     1,     1,     0x202, 0x204, 0x204, 0x204, 0x204, 0x84,  0x804, 0x0C,
                                  0x210, 0x210, 0x220, 0x90,  0x810, 0xA0,  0x820, 0x240, 0x240, 0x240, 0x240};
constexpr uint32_t kFlagsB = 1050900, kFlagsOther = 2068;
// The picker fills at most this many places a call.
constexpr int kPickerPlaces = 20;

// The key test matters because an index that was not found is negative: without it, a fixture with
// comp_id -1 would match a key of -1 and count as that competition.
bool is_comp(int32_t comp, int32_t key) { return key >= 0 && comp == key; }
bool is_friendly_kind(int32_t comp) {
  return is_comp(comp, idx::FRIENDLY) || is_comp(comp, idx::_B__INTERNATIONAL) ||
         is_comp(comp, idx::UNDER_21_INTERNATIONAL);
}
bool is_olympic(const FIXTURE* f) { return f && is_comp(f->comp_id, idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES); }
bool is_tournament_fixture(const FIXTURE* f) { return f && is_international_tournament(comp_at(f->comp_id)); }
// Squads 0 and 1 share the club record of the first national team, and squad 2 has the second
// team's record. The places of seniors and 'B' players are thus mixed in one array, and
// squad_flags tell them apart.
int32_t team_index(int32_t nation, int squad) {
  return squad == 2 ? second_national_team_index(nation) : first_national_team_index(nation);
}
// The under-21 squad takes the same flag as the seniors. That is no clash, since its players
// belong to a different team; a check of the flag must therefore go together with a check of
// national_team.
uint8_t squad_flag(int squad) { return squad == 1 ? SQUAD_NATIONAL_B : SQUAD_NATIONAL; }
int32_t continent_of_nation(int32_t nation) {
  const NATION* n = nation_at(nation);
  return n ? n->continent : NO_LINK;
}
void off_sheets(const CLUB* team, const STAFF* person) {
  if (tactics_manager && team && person) tactics_manager->remove_player(team, person, 0);
}
// The squad kind of a member of a national team: 1 'B', 2 under-21, 0 senior.
int kind_of_member(const STAFF* s) {
  // A kind of 255 is turned into 0, so that callers can pass the result on as a squad number for
  // slot().
  const int k = national_team_job_kind(s);
  return k == 255 ? 0 : k;
}
int injury_state(const STAFF* s) { return injury_manager ? injury_manager->get_injury_state(s) : 0; }
int retirement(const STAFF* s) { return PLAYER_REGEN::retirement_state(s); }
// Whether the player's club plays, or played, yesterday or today within a day of a match of
// the squad. Called up now, he would count as away on a date his club may already have
// picked him for: its match may be under way, or over.
bool club_match_beside_squad_match(const STAFF* s, int32_t nation, int squad) {
  const CLUB* own = club_at(s->club);
  const CLUB* team = club_at(team_index(nation, squad));
  // Players without a club, and those whose club is itself a national or all-star side, have no
  // club match to clash with and answer false. So does a missing fixture manager.
  if (!own || !team || !fixture_manager || is_national_or_all_star_team(own)) return false;
  // The 'B' squad shares the first team's record, so its matches are told apart by a first-team
  // value of 0; the senior and under-21 squads are asked for with 1.
  const int first_team = squad == 1 ? 0 : 1;
  for (const DATE& on : {current_date.subtract_days(1), current_date}) {
    LLIST played;
    played.init();
    const int found = fixture_manager->get_fixtures_between(on.get_day_of_year(), on.get_year(), on.get_day_of_year(),
                                                            on.get_year(), own->id, &played, -1, -2, -1);
    // The list is needed for its count alone, so it is emptied on each pass, before the early
    // return, and no nodes are left behind.
    played.clear();
    if (found > 0 && national_side_plays_near(team, first_team, on)) return true;
  }
  return false;
}

// Empty places and players without club last; then club index; flag-4 members before
// flag-8 ones within a club.
bool squad_by_club(int32_t a, int32_t b) {
  const STAFF* x = staff_at(a);
  const STAFF* y = staff_at(b);
  // Two players without a club compare as equal, which the stable sort turns into keeping their
  // present order. Places holding clubs 7, none, 3, 7 come out as 3, 7, 7, none, so the players of
  // one club end up side by side.
  const bool xa = x && club_at(x->club), ya = y && club_at(y->club);
  if (xa != ya) return xa;
  if (!xa) return false;
  const int32_t cx = x->club, cy = y->club;
  if (cx != cy) return cx < cy;
  return (x->squad_flags & SQUAD_NATIONAL) && !(y->squad_flags & SQUAD_NATIONAL);
}
// Must run before anything that counts players club by club: record_call_ups walks the places once
// and takes every change of club as the end of a group.
void sort_squad_by_club(CLUB* team) {
  if (!team) return;
  int32_t places[CLUB_SQUAD_SIZE];
  std::memcpy(places, team->squad, sizeof places);
  std::stable_sort(places, places + CLUB_SQUAD_SIZE, squad_by_club);
  std::memcpy(team->squad, places, sizeof places);
}
}  // namespace

// A set b_squad decides before the team is looked at, so a second team with it set still answers
// 1. A null team without it answers 0.
int national_squad_index(const CLUB* team, int b_squad) {
  if (b_squad) return 1;
  return team && is_second_national_team(team) ? 2 : 0;
}

int NATIONAL_TEAMS::squad_size(const CLUB* team, int b_squad) const {
  const SQUAD_SLOT* s = team ? slot(team->nation, national_squad_index(team, b_squad)) : nullptr;
  return s ? s->squad_size : 0;
}

int NATIONAL_TEAMS::match_squad_size(const CLUB* team, int b_squad) const {
  const SQUAD_SLOT* s = team ? slot(team->nation, national_squad_index(team, b_squad)) : nullptr;
  return s ? s->match_squad_size : 0;
}

// A tournament squad has to be complete; for other matches 16 players are enough. A squad of 24
// gives 16, and a team without a slot gives 0, since squad_size is 0 there.
int NATIONAL_TEAMS::min_squad_size(const CLUB* team, int b_squad) const {
  const int size = squad_size(team, b_squad);
  constexpr int kElevenAndFive = 16;
  return size == NATIONAL_TOURNAMENT_SQUAD ? size : std::min(size, kElevenAndFive);
}

DATE NATIONAL_TEAMS::squad_selected_date(int32_t nation, int squad) const {
  const SQUAD_SLOT* s = slot(nation, squad);
  return s ? s->selected : DATE{};
}

void NATIONAL_TEAMS::set_squad_sizes(int32_t nation, int squad, const FIXTURE* fixture) {
  SQUAD_SLOT* s = slot(nation, squad);
  if (!s) return;
  s->squad_size = static_cast<uint8_t>(is_tournament_fixture(fixture) ? NATIONAL_TOURNAMENT_SQUAD : squad == 1 ? 24 : 26);
  // Besides being a size, a value other than 0 marks the slot as holding a usable squad. Other
  // methods write 0 here to make keep_or_pick choose afresh.
  s->match_squad_size = 22;
}

bool is_eligible_for_national_team(const STAFF* person, const STAFF* manager) {
  const CLUB* team = manager ? club_at(manager->national_team) : nullptr;
  if (!team || !is_national_team(team) || !player_data_of(person)) return false;
  // A present member passes before the age, cap and nationality tests, so one who has turned 22 in
  // the second team, or was called up through his second nationality, does not become ineligible
  // while he is in the squad.
  if (person->national_team == team->id) return true;
  const int32_t nation = team->nation, first = person->nationality, second = person->second_nationality;
  if (is_second_national_team(team) && person->age > 21) return false;
  // A cap ties a player to his first nationality. This works together with after_match, which
  // swaps the two nationalities when a player wins his first cap for the second one.
  if (person->international_caps > 0 && nation != first) return false;
  if (club_at(person->national_team) && club_at(person->national_team)->nation != nation) return false;
  if (nation != first && nation != second) return false;
  if (idx::PORTUGAL >= 0 && nation == idx::PORTUGAL && second == idx::PORTUGAL) return false;
  return true;
}

bool national_squad_name(int squad, int olympic, char* text, int length, int lower_case) {
  // A buffer under 20 bytes is refused and left untouched, so a caller must look at the result
  // before using the text. Any squad other than 0 and 1 is named as the second team, under 23 if
  // olympic is set and under 21 if not.
  if (!text || length < 20) {
    report_failure(kSource, __LINE__);
    return false;
  }
  const char* name = squad == 0 ? (lower_case ? "main" : "Main")
                     : squad == 1 ? "'B'"
                     : olympic    ? (lower_case ? "under 23" : "Under 23")
                                  : (lower_case ? "under 21" : "Under 21");
  std::snprintf(text, static_cast<std::size_t>(length), "%s", name);
  return true;
}

// ---- Squads ----

bool NATIONAL_TEAMS::is_humans_squad(int32_t nation, int squad) const {
  CLUB* team = club_at(team_index(nation, squad));
  STAFF* human = nullptr;
  // A human in charge of the team itself has the senior squad in any case, but the 'B' and
  // under-21 squads only if he controls all national teams.
  if (team && is_human_managed_club(team, 0, 1, &human, nullptr) && human)
    return squad == 0 || (human_manager && human_manager->controls_all_national_teams(human));
  // An under-21 team with no manager of its own falls to the human in charge of the first team,
  // again on condition that he controls all the national teams. With a manager of its own, it does
  // not pass to him.
  if (squad == 2 && team && !manager_of(team)) {
    CLUB* first = club_at(first_national_team_index(nation));
    if (first && is_human_managed_club(first, 0, 1, &human, nullptr) && human)
      return human_manager && human_manager->controls_all_national_teams(human);
  }
  return false;
}

void NATIONAL_TEAMS::take_out_of_team(CLUB* team, int place, uint8_t job_for_12) {
  STAFF* s = staff_at(team->squad[place]);
  // The place is emptied before the checks, so an entry whose person no longer exists goes too.
  // Somebody who now belongs to another team loses the place and his spot on the sheets, but keeps
  // his present team, job and flags.
  team->squad[place] = NO_LINK;
  if (!s) return;
  off_sheets(team, s);
  if (s->national_team != team->id) return;
  s->squad_flags = static_cast<uint8_t>(s->squad_flags & 0x03);
  s->national_team = NO_LINK;
  // Job 12 becomes the value the caller gives, any other job 0. With 5, a man in job 12 gets 5 and
  // select_squad gives him 12 again if he is picked; a man in job 11 goes to 0 and returns to 11.
  s->national_job = static_cast<int8_t>(s->national_job == 12 ? job_for_12 : 0);
}

bool NATIONAL_TEAMS::candidate_allowed(const STAFF* s, int32_t nation, int squad, const DATE& today,
                                       const FIXTURE* fixture) const {
  if (!s || !player_data_of(s) || !is_playing_job(s->club_job) || injury_state(s) != 0 || retirement(s) != 0)
    return false;
  const CLUB* club = club_at(s->club);
  if (!club || has_retired_from_international(s)) return false;
  const CLUB* own = club_at(s->national_team);
  // A player still in a national team can be considered only in job 11 and for the same nation.
  // The members of the squad being replaced are not caught by this, because select_squad has taken
  // them out of the team before it gathers candidates.
  if (own && !(s->national_job == 11 && own->nation == nation)) return false;
  const int32_t here = continent_of_nation(nation);
  // Abroad means on another continent, not merely in another country.
  const bool abroad = continent_of_nation(club->nation) != here;
  if (fixture) {
    const int32_t comp = fixture->comp_id;
    if (!is_friendly_kind(comp)) {
      const COMP_RECORD* record = comp_at(comp);
      const COMP_RECORD* division = division_of(club);
      // Players from strong leagues on other continents are not called for lesser competitions. A
      // division of reputation 100 counts as 70 here: it keeps its players from a competition of
      // 60, but not from one of 80.
      if (abroad && record && division && division->reputation * 0.7 > record->reputation) return false;
    } else {
      if (abroad && !is_comp(comp, idx::FRIENDLY)) return false;
      if (abroad && is_comp(comp, idx::FRIENDLY)) {
        // In a friendly the club is weighed against the opponent instead: a club of reputation 100
        // on another continent counts as 80, so its player stays away against a side of 70 and may
        // come against one of 90.
        const CLUB* opponent = club_at(fixture->home_id == team_index(nation, squad) ? fixture->away_id : fixture->home_id);
        if (opponent && club->reputation * 0.8 > opponent->reputation) return false;
      }
      const int32_t c = club->id;
      // A marked club has a match of its own around the date. For friendly kinds its players stay
      // with it, unless there is no contract on record or the happiness in it has sunk to -10 or
      // lower. While no marks have been made, this test lets everyone through.
      if (!fixture_marks_.empty() && c >= 0 && static_cast<std::size_t>(c) < fixture_marks_.size() &&
          fixture_marks_[static_cast<std::size_t>(c)] != 0) {
        const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(s) : nullptr;
        if (contract && contract->happiness > -10) return false;
      }
    }
    if (discipline && discipline->is_player_suspended(s, fixture->comp_id, 1, fixture)) return false;
  }
  const int32_t first_team = first_national_team_index(nation), second_team = second_national_team_index(nation);
  const uint8_t flags = s->squad_flags;
  const int32_t in = s->national_team;
  if (squad == 0 && fixture) {
    // The senior pick may draw on the side squad whose match goes with this fixture: with the 'B'
    // rule alone 'B' players are open to it, with the under-21 rule alone members of the second
    // team are. With neither rule, or with both, both refusals apply.
    const int16_t bits = static_cast<int16_t>(fixture->rules & (FIXTURE_RULE_B_INTERNATIONAL | FIXTURE_RULE_UNDER_21));
    if (bits != FIXTURE_RULE_B_INTERNATIONAL && in == first_team && (flags & SQUAD_NATIONAL_B)) return false;
    if (bits != FIXTURE_RULE_UNDER_21 && own && in != first_team) return false;
  }
  // A senior player moves down to another squad only for the Olympic tournament, and then only if
  // may_change_squad agrees. As prepare_fixture picks the seniors first, this is what stops a side
  // squad from taking players back out of the senior one.
  if (in == first_team && (flags & SQUAD_NATIONAL) && squad != 0) {
    if (!is_olympic(fixture)) return false;
    if (!may_change_squad(nation, 0, s, 0)) return false;
  }
  // 'B' and under-21 players are bound to their squad up to and including its end date. With an
  // end date on the 9th, another squad can have them from the 10th.
  if (in == first_team && (flags & SQUAD_NATIONAL_B) && squad != 1) {
    const DATE end = slot(nation, 1)->end_date;
    if (!today.is_after(end)) return false;
  }
  if (in == second_team && (flags & SQUAD_NATIONAL) && squad != 2) {
    const DATE end = slot(nation, 2)->end_date;
    if (!today.is_after(end)) return false;
  }
  if (squad == 2 && s->age > 23) return false;
  if (s->nationality == nation) return true;
  // What follows concerns the second nationality, which is open only to a player with no caps and
  // no national team whose first nation exists.
  if (own || s->international_caps != 0 || s->second_nationality != nation || !nation_at(s->nationality)) return false;
  const NATION* mine = nation_at(nation);
  const NATION* first = nation_at(s->nationality);
  // He chooses the second nation if its reputation is higher than that of his first. Failing that,
  // he must play for a club on its continent and the nation must have a strength of 5 or more.
  if (mine->reputation > first->reputation) return true;
  const NATION* club_nation = nation_of(club);
  return club_nation && club_nation->continent == mine->continent && mine->strength >= 5;
}

// With force set, the dates, sizes and tournament entry stay as they are and the squad is picked
// here even if a human runs it, using the squad size already in the slot. Without it, a human's
// squad is only prepared and the choice is left to him.
void NATIONAL_TEAMS::select_squad(int32_t nation, int squad, const DATE& today, const FIXTURE* fixture, int force) {
  SQUAD_SLOT* sl = slot(nation, squad);
  CLUB* team = sl ? club_at(team_index(nation, squad)) : nullptr;
  if (!team) {
    report_failure(kSource, __LINE__);
    return;
  }
  ++squads_selected_;
  const uint8_t flag = squad_flag(squad);
  const bool tournament = is_tournament_fixture(fixture);
  if (!force) {
    if (tournament) {
      has_entries_ = true;
      // The 1000 is a removal day that no day of the year reaches, so daily_update keeps the entry
      // until end_tournament_entry or end_tournament_entries writes a real day over it. The team
      // gathers ten days before the match.
      tournament_entries_.push_back({team->id, fixture->comp_id, fixture->date().subtract_days(10), 1000});
    }
    // The end date says how long the players are bound. Without a fixture it is yesterday, so they
    // are free at once. The side squads end a day before the fixture, the same day record_call_ups
    // books for their matches.
    if (!fixture)
      sl->end_date = today.subtract_days(1);
    else
      sl->end_date = squad == 0 ? fixture->date() : fixture->date().subtract_days(1);
    if (fixture && squad != 0) {
      const CLUB* home = fixture->home();
      const CLUB* away = fixture->away();
      if (is_olympic(fixture)) {
        if (home) set_under_23(home->nation, 1);
        if (away) set_under_23(away->nation, 1);
      } else {
        for (const CLUB* side : {home, away})
          if (side && is_under_23(side->nation)) {
            release_over_age_players(side->nation);
            set_under_23(side->nation, 0);
          }
      }
    }
    sl->selected = today;
    set_squad_sizes(nation, squad, fixture);
    if (is_humans_squad(nation, squad)) {
      // A human keeps his squad as it stood, except for players who are out with more than 5 days
      // left; one with exactly 5 days stays. The return below then skips the automatic pick.
      for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
        STAFF* s = staff_at(team->squad[k]);
        if (!s || s->national_team != team->id || !(s->squad_flags & flag) || injury_state(s) != INJURY_STATE_OUT)
          continue;
        const CURRENT_INJURY* injury = injury_manager ? injury_manager->get_current_injury(s) : nullptr;
        if (injury && injury->days_left > 5) take_out_of_team(team, k, 5);
      }
      sl->announced = 0;
      request_squad_selection(team, squad == 1, fixture);
      return;
    }
  }
  // The old squad goes; the other squad of the same team stays (but for a senior pick with
  // a 'B' match, whose 'B' squad is picked again after it).
  const bool with_b = fixture && (fixture->rules & FIXTURE_RULE_B_INTERNATIONAL);
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
    STAFF* s = staff_at(team->squad[k]);
    if (!s) continue;
    // An entry for somebody who belongs to another team is only struck out; his flags and job are
    // that team's business and must not be reset here.
    if (s->national_team != team->id) {
      off_sheets(team, s);
      team->squad[k] = NO_LINK;
    } else if (s->squad_flags & flag) {
      take_out_of_team(team, k, 5);
    } else if (squad == 0 && with_b) {
      take_out_of_team(team, k, 11);
    }
  }
  // Candidates in pool order.
  std::vector<STAFF*> candidates;
  const NATIONAL_TEAM_RECORD& r = records_[static_cast<std::size_t>(nation)];
  // A pool is one stretch of ids in which each group has a fixed capacity but fills just the first
  // count places. The step to the next group is therefore the capacity: after groups with
  // capacities 10 and 12, the third begins at start + 22, however few are listed.
  auto gather = [&](bool under_21) {
    const int32_t start = under_21 ? r.under_21_start : r.senior_start;
    int32_t place = start;
    for (int g = 0; g < NATIONAL_POSITION_GROUPS; ++g) {
      const CANDIDATE_GROUP group = under_21 ? r.under_21_groups[g] : r.senior_groups[g];
      for (int m = 0; m < group.count; ++m) {
        STAFF* s = staff_at(candidate(under_21, place + m));
        // The search for duplicates is needed because an Olympic squad gathers from both pools,
        // and the same player can stand in each. He keeps the earlier place.
        if (s && std::find(candidates.begin(), candidates.end(), s) == candidates.end() &&
            candidate_allowed(s, nation, squad, today, fixture))
          candidates.push_back(s);
      }
      place += group.capacity;
    }
  };
  if (squad == 2) {
    if (is_olympic(fixture)) gather(false);
    gather(true);
  } else {
    gather(false);
  }
  // Any size other than 26 or 24 works with the 22 masks. The count here, not the size in the
  // slot, limits how many are called up.
  const int size = sl->squad_size;
  const int16_t* masks = size == 26 ? kMasks26 : size == 24 ? kMasks24 : kMasks22;
  const int mask_count = size == 26 ? 26 : size == 24 ? 24 : 22;
  const uint32_t pick_flags = squad == 1 ? kFlagsB : kFlagsOther;
  // The picker fills up to 20 places a call: the rest of the masks take what is left.
  std::vector<STAFF*> picks(static_cast<std::size_t>(mask_count), nullptr);
  // With 26 masks the loop makes two calls, for 20 and then 6 places. Those chosen in the first
  // are erased from left, so the second cannot choose them again. The number of candidates goes
  // over as a signed byte, hence the limit of 127.
  std::vector<STAFF*> left = candidates;
  for (int from = 0; from < mask_count && !left.empty(); from += kPickerPlaces) {
    const int n = std::min(kPickerPlaces, mask_count - from);
    STAFF* out[kPickerPlaces] = {};
    const int8_t count = static_cast<int8_t>(std::min<std::size_t>(left.size(), 127));
    pick_best_team(left.data(), count, masks + from, static_cast<int8_t>(n), 0, out, pick_flags, team);
    for (int i = 0; i < n; ++i) {
      picks[static_cast<std::size_t>(from + i)] = out[i];
      if (out[i]) std::erase(left, out[i]);
    }
  }
  for (int i = 0; i < mask_count; ++i) {
    STAFF* s = picks[static_cast<std::size_t>(i)];
    // A place the picker left empty, or filled with a player whose position does not fit the mask,
    // stays empty: no substitute is sought, so a squad can turn out smaller than its size.
    if (!s || !(get_player_position_code(player_data_of(s)) & masks[i])) continue;
    int place = -1;
    for (int k = 0; k < CLUB_SQUAD_SIZE && place < 0; ++k)
      if (team->squad[k] == NO_LINK) place = k;
    if (place < 0) {
      // Every place in use: he is left as he was.
      report_failure(kSource, __LINE__);
      continue;
    }
    CLUB* other = club_at(s->national_team);
    if (other && other != team) {
      // The kind has to be read now, while he still carries the team and flags of the squad he is
      // leaving; both are overwritten further down.
      const int kind = kind_of_member(s);
      for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
        if (other->squad[k] == s->id) other->squad[k] = NO_LINK;
      // The squad that loses him is one short, so its match squad size is set to 0. The next
      // keep_or_pick then selects it again instead of keeping it.
      if (may_change_squad(other->nation, kind, nullptr, 0))
        slot(other->nation, kind)->match_squad_size = 0;
      else
        report_failure(kSource, __LINE__);
      off_sheets(other, s);
    } else if (other == team && !(s->squad_flags & flag)) {
      // A change between the senior and 'B' squads stays within one array. His old entry must go
      // before the new one is written, or he would stand there twice, and the first free place is
      // then looked up again, as it may now be his old one.
      off_sheets(team, s);
      const int kind = kind_of_member(s);
      if (may_change_squad(nation, kind, nullptr, 0))
        slot(nation, kind)->match_squad_size = 0;
      else
        report_failure(kSource, __LINE__);
      for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
        if (team->squad[k] == s->id) team->squad[k] = NO_LINK;
      place = -1;
      for (int k = 0; k < CLUB_SQUAD_SIZE && place < 0; ++k)
        if (team->squad[k] == NO_LINK) place = k;
      if (place < 0) continue;
    }
    team->squad[place] = s->id;
    set_staff_flags_nibble(s, flag);
    s->national_team = team->id;
    s->national_job = static_cast<int8_t>(s->national_job == 5 || s->national_job == 12 ? 12 : 11);
    s->national_job_date = today;
    if (STAFF_RUNTIME* rt = staff_runtime_of(s->id)) {
      // The byte holds a signed number, so it is read as one before being limited to 0 to 100: a
      // stored 250 means -6 and becomes 0, while 60 stays 60. A call-up thus wipes out negative
      // happiness but does not raise a positive one.
      const int v = static_cast<int8_t>(rt->national_team_happiness);
      rt->national_team_happiness = static_cast<uint8_t>(std::clamp(v, 0, 100));
    }
  }
  sort_squad_by_club(team);
  announce_call_ups(team, squad == 1, fixture, fixture ? fixture->comp_id : -1, tournament);
  // Sheet entries of players who are no longer in the team are cleared last, once the new
  // memberships are settled.
  if (tactics_manager)
    for (int slot_k = 0; slot_k < SHEET_ENTRIES; ++slot_k) {
      const STAFF* p = tactics_manager->get_team_sheet_player(team, slot_k, 0);
      if (p && p->national_team != team->id) tactics_manager->clear_team_sheet_slot(team, slot_k, 0);
    }
}

void NATIONAL_TEAMS::release_over_age_players(int32_t nation) {
  SQUAD_SLOT* sl = slot(nation, 2);
  CLUB* team = sl ? club_at(second_national_team_index(nation)) : nullptr;
  if (!team) return;
  const DATE end = sl->end_date;
  // Nothing happens up to and including the end date, so a squad that still has its match to play
  // keeps its players over 21.
  if (!current_date.is_after(end)) return;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
    STAFF* s = staff_at(team->squad[k]);
    if (!s || s->age <= 21) continue;
    off_sheets(team, s);
    team->squad[k] = NO_LINK;
    if (s->national_team == team->id) {
      s->national_team = NO_LINK;
      s->national_job = 0;
      s->squad_flags = static_cast<uint8_t>(s->squad_flags & 0x03);
    }
  }
  // This is done even if nobody was over 21, so after its end date the second team's squad is
  // picked again for its next match.
  sl->match_squad_size = 0;
}

void NATIONAL_TEAMS::remove_duplicate_squad_entries(int32_t nation) {
  for (const int32_t index : {first_national_team_index(nation), second_national_team_index(nation)}) {
    CLUB* team = club_at(index);
    if (!team) continue;
    for (int k = 1; k < CLUB_SQUAD_SIZE; ++k) {
      const int32_t person = team->squad[k];
      if (person == NO_LINK) continue;
      // The earliest entry of a person stays and later ones are emptied: places 5, 8, 5 become 5,
      // 8, empty. Empty places are skipped above, as they would otherwise match each other.
      for (int j = 0; j < k; ++j)
        if (team->squad[j] == person) {
          team->squad[k] = NO_LINK;
          break;
        }
    }
  }
}

void NATIONAL_TEAMS::keep_or_pick(int32_t nation, int squad, const DATE& today, const FIXTURE* fixture, bool force_new) {
  SQUAD_SLOT* sl = slot(nation, squad);
  if (!sl) return;
  const DATE end = sl->end_date;
  // A squad is kept if nothing has set its match size to 0 and its end date is no more than 14
  // days off. Keeping it can move the end date later, not earlier, so players stay bound for the
  // last of several matches. The fixture must not be null on this path.
  if (!force_new && sl->match_squad_size != 0 && today.days_between(end) <= 14) {
    sl->selected = today;
    const DATE wanted = squad == 0 ? fixture->date() : fixture->date().subtract_days(1);
    if (wanted.is_after(end)) sl->end_date = wanted;
    return;
  }
  select_squad(nation, squad, today, fixture, 0);
}

void NATIONAL_TEAMS::prepare_fixture(const FIXTURE* fixture) {
  if (!fixture || records_.empty()) return;
  const CLUB* home = fixture->home();
  const CLUB* away = fixture->away();
  if (!is_national_team(home) || !is_national_team(away)) return;
  const bool b = (fixture->rules & FIXTURE_RULE_B_INTERNATIONAL) != 0;
  const bool u21 = (fixture->rules & FIXTURE_RULE_UNDER_21) != 0;
  // These two kinds of fixture are left alone. A 'B' or under-21 squad is picked in the loop
  // below, along with the senior one, from a first-team fixture that carries the matching rule.
  if (fixture->home_first_team == 0 && b) return;
  if (is_second_national_team(home) && u21) return;
  const DATE today = current_date;
  // For a match on the 20th nothing is done before the 6th. daily_update asks exactly 14 days
  // ahead, which just passes.
  if (today.is_before(fixture->date().subtract_days(14))) return;
  for (const CLUB* side : {home, away}) {
    const int32_t nation = side->nation;
    if (!slot(nation, 0)) continue;
    const bool second = is_second_national_team(side);
    if (!second) {
      // The seniors come first, so they have the first choice: a player taken here is refused by
      // candidate_allowed when a side squad is picked for an ordinary match.
      keep_or_pick(nation, 0, today, fixture, false);
      if (!u21) {
        release_over_age_players(home->nation);
        release_over_age_players(away->nation);
      }
    }
    if (b)
      keep_or_pick(nation, 1, today, fixture, false);
    else if (u21 || second)
      keep_or_pick(nation, 2, today, fixture, !is_olympic(fixture) && is_under_23(nation));
  }
  remove_duplicate_squad_entries(home->nation);
  remove_duplicate_squad_entries(away->nation);
}

// ---- Call-ups ----

void NATIONAL_TEAMS::record_call_ups(const CLUB* team_c, int b_squad, const FIXTURE* fixture) {
  CLUB* team = team_c ? club_at(team_c->id) : nullptr;
  if (!team || !fixture) return;
  // The count below relies on this order, with each club's players in one unbroken run.
  sort_squad_by_club(team);
  const bool second = is_second_national_team(team);
  const DATE date = second || b_squad ? fixture->date().subtract_days(1) : fixture->date();
  // Senior and 'B' players share the array, so each call skips those of the other squad.
  // daily_update makes a second call for the 'B' squad, which goes under the day before.
  const uint8_t other = b_squad ? SQUAD_NATIONAL : SQUAD_NATIONAL_B;
  int32_t run_club = -1;
  int run = 0;
  // Books the finished run of one club. A club that is not counted, such as one from Brazil or
  // from a nation with activity 0, still answers true so that the walk goes on; false comes only
  // from a club with no room for another date, and ends the whole recording.
  auto book = [&]() {
    const CLUB* club = club_at(run_club);
    if (run == 0 || !club || is_national_team(club)) return true;
    const NATION* nation = nation_of(club);
    if (!nation || nation->activity == 0 || (idx::BRAZIL >= 0 && club->nation == idx::BRAZIL)) return true;
    if (static_cast<std::size_t>(run_club) >= call_up_dates_.size()) return true;
    std::vector<CALL_UP_DATE>& dates = call_up_dates_[static_cast<std::size_t>(run_club)];
    CLUB_CALL_UPS u = club_call_ups_[static_cast<std::size_t>(run_club)];
    for (CALL_UP_DATE& d : dates) {
      const DATE on = d.date;
      if (on.same_day_as(date)) {
        // Call-ups by several nations for the same day add up in one entry: 2 players for one and
        // 1 for another make 3. The sum stops at 127, the most the signed byte can hold.
        d.players = static_cast<int8_t>(std::min(d.players + run, 127));
        return true;
      }
    }
    if (u.count >= CALL_UP_DATES_MOST) {
      report_failure(kSource, __LINE__);
      return false;
    }
    // The capacity grows in steps of 3 up to the limit, and count is set from the list after the
    // insertion, so the two numbers keep in step with the dates they describe.
    if (u.count >= u.capacity) u.capacity = static_cast<int8_t>(std::min(u.capacity + 3, CALL_UP_DATES_MOST));
    dates.push_back({date, static_cast<int8_t>(std::min(run, 127))});
    std::stable_sort(dates.begin(), dates.end(), [](const CALL_UP_DATE& a, const CALL_UP_DATE& b) {
      const DATE x = a.date, y = b.date;
      return x.is_before(y);
    });
    u.count = static_cast<int8_t>(dates.size());
    club_call_ups_[static_cast<std::size_t>(run_club)] = u;
    return true;
  };
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
    const STAFF* s = staff_at(team->squad[k]);
    if (!s || s->national_team != team->id || (s->squad_flags & other) || !(s->squad_flags & (SQUAD_NATIONAL | SQUAD_NATIONAL_B)))
      continue;
    if (s->club != run_club) {
      if (!book()) return;
      run_club = s->club;
      run = 0;
    }
    ++run;
  }
  // The loop books a club when the next one begins, so the last run is still open here and would
  // be lost without this call.
  book();
}

void NATIONAL_TEAMS::purge_call_ups(const DATE& today) {
  for (std::size_t c = 0; c < call_up_dates_.size(); ++c) {
    // A date equal to today stays. The stored count has to follow the list, and a club with
    // nothing left also gives up its capacity, so it starts again at 0.
    std::erase_if(call_up_dates_[c], [&](const CALL_UP_DATE& d) {
      const DATE on = d.date;
      return on.is_before(today);
    });
    CLUB_CALL_UPS u = club_call_ups_[c];
    u.count = static_cast<int8_t>(call_up_dates_[c].size());
    if (u.count == 0) u.capacity = 0;
    club_call_ups_[c] = u;
  }
}

void NATIONAL_TEAMS::mark_club_fixtures(const DATE& date) {
  if (!fixture_manager) return;
  // The one extra element keeps the array from being empty even if there are no clubs. That
  // matters because an empty array is how other methods tell that the day's marks have not been
  // made.
  if (fixture_marks_.empty()) fixture_marks_.assign(call_up_dates_.size() + 1, 0);
  for (int g = NATIONLESS_GROUPS > 2 ? 2 : 2; g < KEY_NATION_GROUPS; ++g) {
    if (!is_group_active(g)) continue;
    const KEY_NATION& group = key_nations[g];
    for (int t = 0; t < 3; ++t) {
      LLIST* list = fixture_manager->day_list_of(date, t, group.group_slot);
      for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
        const FIXTURE* f = static_cast<const FIXTURE*>(n->data);
        if (!f || f->kind == FIXTURE_KIND_FRIENDLY || is_comp(f->comp_id, idx::FRIENDLY)) continue;
        const CLUB* home = f->home();
        const CLUB* away = f->away();
        auto mark = [&](const CLUB* c, uint8_t value) {
          if (!c || is_national_team(c) || c->id < 0 || static_cast<std::size_t>(c->id) >= fixture_marks_.size()) return;
          // The first mark stands. The callers pass the international's own date before the days
          // on either side, so a match on that date decides the value over one from a neighbouring
          // day.
          if (fixture_marks_[static_cast<std::size_t>(c->id)] == 0) fixture_marks_[static_cast<std::size_t>(c->id)] = value;
        };
        if (group.nation >= 0) {
          const bool league = (home && f->comp_id == home->division) || (away && f->comp_id == away->group);
          mark(home, league ? 1 : 2);
          mark(away, league ? 1 : 2);
        } else {
          // In a group without a nation, clubs get 3 if their nation is active. A 3 holds players
          // back from friendlies like any other mark, but reschedule_depleted_clubs does not move
          // matches for it.
          for (const CLUB* c : {home, away}) {
            const NATION* nation = nation_of(c);
            if (nation && nation->activity != 0) mark(c, 3);
          }
        }
      }
    }
  }
}

namespace {
int call_ups_around(const std::vector<CALL_UP_DATE>& dates, const DATE& date) {
  // The window is three days wide, both ends included. For the 10th, call-ups of 1 on the 9th and
  // 2 on the 10th give 3, while those on the 12th do not count. It covers a side squad's match the
  // day before the senior one.
  const DATE from = date.subtract_days(1), to = date.add_days(1);
  int sum = 0;
  for (const CALL_UP_DATE& d : dates) {
    const DATE on = d.date;
    if (!on.is_before(from) && !on.is_after(to)) sum += d.players;
  }
  return sum;
}
}  // namespace

void NATIONAL_TEAMS::reschedule_depleted_clubs(const DATE& date) {
  if (fixture_marks_.empty()) {
    mark_club_fixtures(date);
    mark_club_fixtures(date.subtract_days(1));
    mark_club_fixtures(date.add_days(1));
  }
  if (!fixture_manager) return;
  for (std::size_t c = 0; c < call_up_dates_.size() && c < fixture_marks_.size(); ++c) {
    const uint8_t mark = fixture_marks_[c];
    // Two players away are tolerated, and from the third on the club's matches are moved.
    // clubs_clear_of_call_ups uses the same threshold; changing one alone would let a match be put
    // where the other finds it should not be.
    if ((mark != 1 && mark != 2) || call_ups_around(call_up_dates_[c], date) <= 2) continue;
    if (const CLUB* club = club_at(static_cast<int32_t>(c))) fixture_manager->move_club_fixtures_around(club, date);
  }
}

bool NATIONAL_TEAMS::clubs_clear_of_call_ups(const FIXTURE* fixture) const {
  if (!fixture || fixture->kind == FIXTURE_KIND_FRIENDLY || is_comp(fixture->comp_id, idx::FRIENDLY)) return true;
  const DATE date = fixture->date();
  for (const int32_t c : {fixture->home_id, fixture->away_id}) {
    // National teams have no call-up dates of their own and are passed over. One club with more
    // than 2 players away is enough to refuse the date; friendlies and a null fixture are accepted
    // without looking.
    if (c < 0 || static_cast<std::size_t>(c) >= call_up_dates_.size() || is_national_team_index(c)) continue;
    if (call_ups_around(call_up_dates_[static_cast<std::size_t>(c)], date) > 2) return false;
  }
  return true;
}

std::vector<int32_t> NATIONAL_TEAMS::list_opponents(const CLUB* team, const FIXTURE* fixture) const {
  std::vector<int32_t> out;
  if (!team || !fixture) return out;
  const bool second = is_second_national_team(team);
  // A second team may be asked about with the first team's fixture, in which its own id does not
  // appear. The first team's id then also counts as the home side, and the opponent is changed to
  // that nation's second team.
  auto opponent_of = [&](const FIXTURE& f) {
    const int32_t other = f.home_id == team->id || (second && f.home_id == first_national_team_index(team->nation))
                              ? f.away_id
                              : f.home_id;
    const CLUB* o = club_at(other);
    return second && o && is_national_team(o) ? second_national_team_index(o->nation) : other;
  };
  out.push_back(opponent_of(*fixture));
  if (!fixture_manager) return out;
  const DATE from = fixture->date().add_days(1), to = fixture->date().add_days(14);
  LLIST later;
  later.init();
  fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(), to.get_year(),
                                        team->id, &later, -1, -2, fixture->home_first_team);
  for (LLIST_NODE* n = later.first; n; n = n->next) {
    FIXTURE f;
    std::memcpy(&f, n->data, sizeof f);
    // The opponent in the given fixture is listed whatever the competition, while those of the
    // following 14 days are added only outside tournaments. An opponent met twice appears twice.
    if (!is_tournament_fixture(&f)) out.push_back(opponent_of(f));
  }
  later.clear();
  return out;
}

// ---- The day ----

void NATIONAL_TEAMS::daily_update(const DATE& today) {
  const DATE ahead = today.add_days(14);
  // The marks hold for one day's look ahead. Clearing them makes the first day list with
  // internationals build them again around the new date.
  fixture_marks_.clear();
  const int month = today.get_month(), day = today.get_day_of_month();
  if ((month == 0 && day == 1) || (month == 3 && day == 15) || (month == 7 && day == 1)) reset_selection();
  if (fixture_manager && !records_.empty()) {
    for (int t = 0; t < 3; ++t) {
      // The fixtures are copied out first, so that the day's linked lists are not being walked
      // while squads are picked and matches prepared.
      std::vector<FIXTURE> fixtures;
      for (const int group : {GROUP_WORLD_CUP, GROUP_OTHER_INTERNATIONALS}) {
        LLIST* list = fixture_manager->day_list_of(ahead, t, group);
        for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
          FIXTURE f;
          std::memcpy(&f, n->data, sizeof f);
          fixtures.push_back(f);
        }
      }
      // The marks have to be there before prepare_fixture, since candidate_allowed reads them to
      // hold players back from friendlies. They are made once, for the first of the three lists
      // that has a fixture.
      if (!fixtures.empty() && fixture_marks_.empty()) {
        mark_club_fixtures(ahead);
        mark_club_fixtures(ahead.subtract_days(1));
        mark_club_fixtures(ahead.add_days(1));
      }
      for (const FIXTURE& f : fixtures) {
        prepare_fixture(&f);
        const CLUB* home = f.home();
        const CLUB* away = f.away();
        // Call-ups are booked from first-team fixtures outside tournaments. The under-21 and 'B'
        // players are booked from the same fixture by its rules, so their own fixtures are skipped
        // here and do not count them twice.
        if (!is_national_team(home) || !is_national_team(away) || is_tournament_fixture(&f) ||
            is_second_national_team(home) || f.home_first_team == 0)
          continue;
        record_call_ups(home, 0, &f);
        record_call_ups(away, 0, &f);
        if (f.rules & FIXTURE_RULE_UNDER_21) {
          record_call_ups(club_at(second_national_team_index(home->nation)), 0, &f);
          record_call_ups(club_at(second_national_team_index(away->nation)), 0, &f);
        } else if (f.rules & FIXTURE_RULE_B_INTERNATIONAL) {
          record_call_ups(home, 1, &f);
          record_call_ups(away, 1, &f);
        }
      }
    }
    // This comes after all three lists, when the call-ups of every nation playing that day have
    // been added up. Done earlier, a club losing 2 players to one match and 1 to a later one would
    // be missed.
    if (!fixture_marks_.empty()) reschedule_depleted_clubs(ahead);
  }
  const int16_t doy = static_cast<int16_t>(today.get_day_of_year());
  // An entry goes on the day of the year it carries, compared for equality, so an ended
  // tournament's teams stay listed until the morning after.
  std::erase_if(tournament_entries_, [doy](const TOURNAMENT_ENTRY& e) { return e.removal_day == doy; });
  if (ranking_) ranking_->monthly_update(today);
  if (doy % 70 == 0) purge_call_ups(today);
  announce_qualifiers();
}

// ---- Members ----

bool NATIONAL_TEAMS::add_to_squad(int32_t nation, int squad, STAFF* person) {
  CLUB* team = slot(nation, squad) && person ? club_at(team_index(nation, squad)) : nullptr;
  if (!team) {
    report_failure(kSource, __LINE__);
    return false;
  }
  // He takes the first empty place. Any place he holds in another team is not cleared here, so a
  // caller moving him must run remove_from_squad first. With no place free, he is left unchanged
  // and the answer is false.
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
    if (team->squad[k] == NO_LINK) {
      team->squad[k] = person->id;
      person->national_team = team->id;
      person->national_job_date = current_date;
      person->national_job = 11;
      set_staff_flags_nibble(person, squad_flag(squad));
      return true;
    }
  report_failure(kSource, __LINE__);
  return false;
}

bool NATIONAL_TEAMS::remove_from_squad(int32_t nation, int squad, STAFF* person) {
  CLUB* team = slot(nation, squad) && person ? club_at(team_index(nation, squad)) : nullptr;
  if (!team) {
    report_failure(kSource, __LINE__);
    return false;
  }
  off_sheets(team, person);
  bool found = false;
  // The loop runs on after a match, so double entries disappear together. If he has no place at
  // all, that is reported and false comes back, but his team, job and flags are cleared all the
  // same.
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
    if (team->squad[k] == person->id) {
      team->squad[k] = NO_LINK;
      found = true;
    }
  if (!found) report_failure(kSource, __LINE__);
  person->national_team = NO_LINK;
  person->national_job = 0;
  person->squad_flags = static_cast<uint8_t>(person->squad_flags & 0x03);
  return found;
}

void NATIONAL_TEAMS::withdraw_injured_player(const STAFF* injured, int days) {
  // An injury of less than 14 days does not cost a player his place, nor does any injury to a
  // member whose job is not 11.
  if (!injured || days < 14 || injured->national_job != 11) return;
  STAFF* person = staff_at(injured->id);
  CLUB* team = national_team_of(person);
  if (!team) {
    report_failure(kSource, __LINE__);
    return;
  }
  const int32_t nation = team->nation;
  const int squad = kind_of_member(person);
  const SQUAD_SLOT* sl = slot(nation, squad);
  if (!sl) return;
  const DATE end = sl->end_date;
  if (!end.is_after(current_date)) return;
  // Once the team has gathered for a tournament, its squad is fixed and an injured player stays in
  // it.
  if (assembled_for_tournament(team, current_date)) return;
  // The report, and the position group after it, come before the removal, which clears his link to
  // the team and his flags.
  report_withdrawal(person, nation, squad);
  const NATIONAL_TEAM_RECORD r = records_[static_cast<std::size_t>(nation)];
  const int group = position_group(person, r, squad == 2);
  remove_from_squad(nation, squad, person);
  // One more replacement is owed. replace_withdrawn_player takes it off again, at once for a squad
  // run by the computer; a human is asked instead, and the number stands in the meantime.
  slot(nation, squad)->withdrawals_pending = static_cast<uint8_t>(std::min(sl->withdrawals_pending + 1, 255));
  if (is_humans_squad(nation, squad)) {
    request_replacement(person, nation, squad, group);
    return;
  }
  replace_withdrawn_player(nation, squad, group, person);
  remove_duplicate_squad_entries(nation);
}

void NATIONAL_TEAMS::replace_withdrawn_player(int32_t nation, int squad, int group, const STAFF* withdrawn) {
  SQUAD_SLOT* sl = slot(nation, squad);
  if (!sl || group < 0 || group >= NATIONAL_POSITION_GROUPS) {
    report_failure(kSource, __LINE__);
    return;
  }
  ++replacements_;
  const NATIONAL_TEAM_RECORD r = records_[static_cast<std::size_t>(nation)];
  const bool under_21 = squad == 2;
  int32_t place = under_21 ? r.under_21_start : r.senior_start;
  for (int g = 0; g < group; ++g) place += under_21 ? r.under_21_groups[g].capacity : r.senior_groups[g].capacity;
  const CANDIDATE_GROUP members = under_21 ? r.under_21_groups[group] : r.senior_groups[group];
  // The substitute must share at least one role with the man who left. If the latter has no player
  // data, all role bits are set and any role will do.
  const uint16_t roles =
      player_data_of(withdrawn) ? get_player_position_code(player_data_of(withdrawn)) & POSITION_ROLE_BITS : POSITION_ROLE_BITS;
  for (int m = 0; m < members.count; ++m) {
    STAFF* s = staff_at(candidate(under_21, place + m));
    if (!s || s == withdrawn || !player_data_of(s) || has_retired_from_international(s) || injury_state(s) != 0) continue;
    // The candidates were listed at the squad's pick: one retired since is not called up.
    if ((squad != 0 && retirement(s) != 0) || retirement(s) == RETIREMENT_RETIRED) continue;
    const CLUB* own = national_team_of(s);
    if (own && own->nation != nation) continue;
    const bool by_first = s->nationality == nation;
    // Replacements follow a narrower rule for the second nationality than candidate_allowed does
    // for caps and team, with no look at reputation: no national team and no caps.
    const bool by_second = !own && s->international_caps == 0 && s->second_nationality == nation;
    if (!by_first && !by_second) continue;
    if (discipline && idx::FIFA_WORLD_CUP >= 0 && discipline->is_player_suspended(s, idx::FIFA_WORLD_CUP, 1)) continue;
    if (!(get_player_position_code(player_data_of(s)) & roles)) continue;
    if (club_match_beside_squad_match(s, nation, squad)) continue;
    int from = -1;
    // A member of another squad of the same nation can be moved only once that squad's end date
    // has passed, so a squad with a match ahead is not robbed to fill this one.
    if (own) {
      if (s->national_job != 11) continue;
      from = kind_of_member(s);
      if (from == squad) continue;
      const DATE end = slot(nation, from)->end_date;
      if (!end.is_before(current_date)) continue;
    }
    // Leaving must come before joining. The other way round, remove_from_squad would wipe the
    // team, job and flag that add_to_squad has just set.
    if (from >= 0) remove_from_squad(nation, from, s);
    add_to_squad(nation, squad, s);
    sl->withdrawals_pending = static_cast<uint8_t>(sl->withdrawals_pending > 0 ? sl->withdrawals_pending - 1 : 0);
    report_replacement(s, nation, squad);
    return;
  }
  // The pool holds nobody suitable, so the squad stays short and no replacement is counted as owed
  // any longer.
  sl->withdrawals_pending = 0;
}

void NATIONAL_TEAMS::withdraw_from_international_duty(STAFF* person) {
  if (!person || !nation_at(person->nationality) || !player_data_of(person)) return;
  const int32_t nation = person->nationality;
  if (static_cast<std::size_t>(nation) < records_.size()) {
    NATIONAL_TEAM_RECORD& r = records_[static_cast<std::size_t>(nation)];
    const int g = position_group(person, r, false);
    CANDIDATE_GROUP group = r.senior_groups[g];
    if (player_data_of(person)->current_ability > group.lowest_ability || group.lowest_ability == CANDIDATE_NO_ABILITY) {
      int32_t first = r.senior_start;
      for (int k = 0; k < g; ++k) first += r.senior_groups[k].capacity;
      for (int m = 0; m < group.count; ++m)
        if (senior_candidates_[static_cast<std::size_t>(first + m)] == person->id) {
          // The last of the group fills his gap, so the listed ids stay without holes. With 5
          // listed and him second, the fifth moves to second, the fifth place becomes -1 and the
          // count 4. If he is the last, the copy changes nothing and his place is just cleared.
          senior_candidates_[static_cast<std::size_t>(first + m)] =
              senior_candidates_[static_cast<std::size_t>(first + group.count - 1)];
          senior_candidates_[static_cast<std::size_t>(first + group.count - 1)] = -1;
          group.count = static_cast<uint8_t>(group.count - 1);
          r.senior_groups[g] = group;
          break;
        }
    }
  }
  if (CLUB* team = national_team_of(person)) {
    off_sheets(team, person);
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (team->squad[k] == person->id) team->squad[k] = NO_LINK;
    person->national_team = NO_LINK;
    person->squad_flags = static_cast<uint8_t>(person->squad_flags & 0x03);
  }
}

// ---- After an international ----

void NATIONAL_TEAMS::after_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record || !is_national_team(fixture->home()) || !is_national_team(fixture->away())) return;
  ++internationals_;
  const int32_t comp = fixture->comp_id;
  // 'B', under-21 and Olympic matches give no caps or goals and do not enter the rankings, but the
  // clubs still get their reports on them.
  const bool full = !(is_comp(comp, idx::_B__INTERNATIONAL) || is_comp(comp, idx::UNDER_21_INTERNATIONAL) ||
                      is_comp(comp, idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES));
  if (full && ranking_) ranking_->add_match(*fixture);
  std::vector<int> took_part[2];
  for (int side = 0; side < 2; ++side)
    for (int e = 0; e < SHEET_ENTRIES; ++e) {
      const TEAM_SHEET_ENTRY entry = record->sheets[side].entries[e];
      const int32_t person = entry.person;
      if (person < 0 || person >= db_staff_count || is_generated_person(person)) continue;
      // Starters count in any case; someone from the bench counts only if he came on. Caps, goals
      // and the search for the captain all work from this list.
      if (e >= SHEET_STARTERS && entry.minute_on == SHEET_NEVER_ON) continue;
      took_part[side].push_back(e);
    }
  for (int side = 0; side < 2; ++side) {
    const CLUB* team = side == 0 ? fixture->home() : fixture->away();
    const CLUB* opponent = side == 0 ? fixture->away() : fixture->home();
    const int32_t nation = team->nation;
    if (full && static_cast<std::size_t>(nation) < records_.size()) {
      NATIONAL_TEAM_RECORD& r = records_[static_cast<std::size_t>(nation)];
      r.internationals = static_cast<int16_t>(std::min(r.internationals + 1, static_cast<int>(INT16_MAX)));
      for (const int e : took_part[side]) {
        STAFF* s = staff_at(record->sheets[side].entries[e].person);
        if (!s) continue;
        if (s->international_caps == 0) {
          // Playing for his second nation makes it his first, which ties him to it, as later
          // checks compare a capped player's first nationality. It must happen before the cap is
          // added below, since zero caps is the sign of a first one.
          if (s->second_nationality == nation && s->nationality != nation) {
            const int32_t first = s->nationality;
            s->nationality = s->second_nationality;
            s->second_nationality = first;
          }
          if (staff_records) staff_records->add_first_cap(s, opponent);
        }
        s->international_caps = static_cast<uint8_t>(std::min(s->international_caps + 1, 255));
        const int goals = record->sheets[side].entries[e].goals;
        s->international_goals = static_cast<uint8_t>(std::min(s->international_goals + goals, 255));
        if (transfer_manager) transfer_manager->record_international_appearance(s, r.internationals);
      }
    }
    const uint8_t number = record->sheets[side].captain;
    int32_t captain = -1;
    // The number 255 stands for no captain. Otherwise the squad number is looked up among those
    // who took part, and the captain stays -1 if none of them wore it.
    if (number != 255)
      for (const int e : took_part[side])
        if (record->sheets[side].entries[e].squad_number == number) captain = record->sheets[side].entries[e].person;
    report_match_to_clubs(team, fixture, record, captain, took_part[side], side);
  }
}

// ---- Competitions ----

COMP_RECORD* NATIONAL_TEAMS::current_competition(int32_t nation) const {
  return nation >= 0 && static_cast<std::size_t>(nation) < records_.size()
             ? comp_at(records_[static_cast<std::size_t>(nation)].current_competition)
             : nullptr;
}

void NATIONAL_TEAMS::change_current(int32_t nation, int32_t competition) {
  // The index is used unchecked, so callers must have made sure that the nation has a record.
  records_[static_cast<std::size_t>(nation)].current_competition = competition;
  if (manager_manager) manager_manager->reset_club_expectations(club_at(first_national_team_index(nation)), 1);
}

void NATIONAL_TEAMS::enter_competition(int32_t nation, const COMP_RECORD* competition) {
  if (nation < 0 || static_cast<std::size_t>(nation) >= records_.size() || !competition) {
    report_failure(kSource, __LINE__);
    return;
  }
  const int32_t now = records_[static_cast<std::size_t>(nation)].current_competition;
  int32_t& next = next_competitions_[static_cast<std::size_t>(nation)];
  const COMP_RECORD* current = comp_at(now);
  // A tournament has priority over other competitions. One under way stays current and the
  // newcomer waits, replacing whatever was waiting; a tournament that starts during a qualifying
  // competition pushes that one into the queue; between two others, the newer simply takes over.
  if (!current) {
    change_current(nation, competition->id);
  } else if (is_international_tournament(current)) {
    next = competition->id;
  } else if (is_international_tournament(competition)) {
    next = now;
    change_current(nation, competition->id);
  } else {
    change_current(nation, competition->id);
  }
}

void NATIONAL_TEAMS::start_next_competition(int32_t nation) {
  if (nation < 0 || static_cast<std::size_t>(nation) >= records_.size()) return;
  const int32_t now = records_[static_cast<std::size_t>(nation)].current_competition;
  // The manager is judged on the competition that is ending, so this must precede the clearing of
  // the slot.
  if (manager_manager && comp_at(now))
    manager_manager->assess_national_manager(comp_at(now), club_at(first_national_team_index(nation)));
  records_[static_cast<std::size_t>(nation)].current_competition = -1;
  int32_t& next = next_competitions_[static_cast<std::size_t>(nation)];
  if (next >= 0) {
    const int32_t queued = next;
    // The queue is emptied before the competition moves up, so it cannot be both current and
    // waiting.
    next = -1;
    change_current(nation, queued);
  }
}

void NATIONAL_TEAMS::end_continental_competition(int32_t continent, int europe) {
  for (std::size_t n = 0; n < records_.size(); ++n) {
    if (continent_of_nation(static_cast<int32_t>(n)) != continent) continue;
    const int32_t wanted = europe && idx::EUROPE >= 0 ? idx::EUROPE : NO_LINK;
    // A tournament the team is in stays: a qualifying drawn before the finals it qualified
    // for waits behind them.
    auto clears = [&](int32_t comp) {
      const COMP_RECORD* record = comp_at(comp);
      return record && record->continent == wanted && !is_international_tournament(record);
    };
    if (clears(records_[n].current_competition)) records_[n].current_competition = -1;
    if (clears(next_competitions_[n])) next_competitions_[n] = -1;
    // If the current slot is free, the waiting competition moves up, unless it was itself cleared
    // just above. This also reaches nations of the continent whose slot was already empty.
    if (records_[n].current_competition == -1 && next_competitions_[n] >= 0) {
      const int32_t queued = next_competitions_[n];
      next_competitions_[n] = -1;
      change_current(static_cast<int32_t>(n), queued);
    }
  }
}

void NATIONAL_TEAMS::remove_competition(const COMP_RECORD* competition) {
  if (!competition) return;
  for (std::size_t n = 0; n < records_.size(); ++n) {
    if (records_[n].current_competition != competition->id) continue;
    // Only the current slot is cleared; a waiting competition stays where it is until
    // start_next_competition or end_continental_competition brings it up.
    records_[n].current_competition = -1;
    if (manager_manager)
      manager_manager->assess_national_manager(competition, club_at(first_national_team_index(static_cast<int32_t>(n))));
  }
}

void NATIONAL_TEAMS::add_competition_entry(const CLUB* team, const COMP_RECORD* competition) {
  if (team && competition) competition_entries_.push_back({team->id, competition->id});
}

bool NATIONAL_TEAMS::assembled_for_tournament(const CLUB* team, const DATE& date, int32_t competition) const {
  if (!team) return false;
  for (const TOURNAMENT_ENTRY& e : tournament_entries_) {
    // The comparison is strict: for a first match on the 20th the assembly date is the 10th, and
    // the team counts as gathered from the 11th. A negative competition accepts an entry for any
    // tournament.
    const DATE assembly = e.assembly;
    if (e.team == team->id && (competition < 0 || e.competition == competition) && assembly.is_before(date))
      return true;
  }
  return false;
}

void NATIONAL_TEAMS::end_tournament_entries(const COMP_RECORD* competition) {
  if (!competition) return;
  // The entry is not erased here but given tomorrow's day of the year, which daily_update matches.
  // Working from the date carries it over the year's end: on 31 December it becomes the first day
  // of the new year.
  const int16_t tomorrow = static_cast<int16_t>(current_date.add_days(1).get_day_of_year());
  for (TOURNAMENT_ENTRY& e : tournament_entries_)
    if (e.competition == competition->id) e.removal_day = tomorrow;
}

void NATIONAL_TEAMS::end_tournament_entry(const CLUB* team, const COMP_RECORD* competition) {
  if (!team || !competition) return;
  const int16_t tomorrow = static_cast<int16_t>(current_date.add_days(1).get_day_of_year());
  for (TOURNAMENT_ENTRY& e : tournament_entries_)
    if (e.competition == competition->id && e.team == team->id) e.removal_day = tomorrow;
}

int NATIONAL_TEAMS::list_tournament_competitions(LLIST* list) const {
  if (!list || !has_entries_) return 0;
  int added = 0;
  for (const TOURNAMENT_ENTRY& e : tournament_entries_) {
    const int32_t comp = e.competition;
    bool there = false;
    // Several teams share a tournament, so each id is added once. Ids the caller already had in
    // the list also count as present, and the result is the number of new ones, not the length of
    // the list.
    for (LLIST_NODE* n = list->first; n && !there; n = n->next) {
      int32_t v = 0;
      std::memcpy(&v, n->data, sizeof v);
      there = v == comp;
    }
    if (!there && list->append(&comp, sizeof comp)) ++added;
  }
  return added;
}
