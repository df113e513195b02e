#include "screens/tactics_state.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "comp/squad_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/staff.h"
#include "game/menubar.h"
#include "match/engine/match_engine.h"
#include "match/injury_manager.h"
#include "match/match_man.h"
#include "match/team_selection.h"
#include "people/human_manager.h"
#include "platform/screen.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "screens/club_screens.h"
#include "screens/player_availability.h"
#include "state/game_globals.h"
#include "tactics/formation_file.h"
#include "tactics/tactics_manager.h"
#include "text/format.h"

namespace {

constexpr const char* kTsStateSource = "tactics_screens";
constexpr int32_t kTsLinkNationalPlayer = 2012;
constexpr uint32_t kTsNationalSelection = 8212, kTsClubSelection = 8258;
constexpr int16_t kTsFourFourTwo[FORMATION_SLOTS] = {1, 132, 260, 1028, 2052, 144, 272, 1040, 2064, 320, 1088};
constexpr int kTsSelectionAbsent = 51;
constexpr int kTsShortNameStyle = 5, kTsFallbackNameStyle = 2, kTsFullNameStyle = 1;

void ts_state_error(int line) { report_failure(kTsStateSource, line); }

int32_t ts_person_index(const STAFF* p) { return p ? p->id : -1; }
// A stored person index is a reference only while the table holds it.
STAFF* ts_checked_person(int32_t index) { return index >= 0 && index < db_staff_count ? staff_at(index) : nullptr; }

STAFF* ts_screen_manager_person() { return menubar_owner(); }

int32_t ts_link_kind(const CLUB* club) { return is_national_team(club) ? kTsLinkNationalPlayer : LINK_PERSON; }

// The club questions ask about the seat whose screen this is, also outside a draw (an
// event, the turn's end).
struct TS_SEAT_SCOPE {
  TS_SEAT_SCOPE() : before(drawing_seat()) {
    if (!before) set_drawing_seat(menubar_owner());
  }
  ~TS_SEAT_SCOPE() { set_drawing_seat(before); }
  TS_SEAT_SCOPE(const TS_SEAT_SCOPE&) = delete;
  TS_SEAT_SCOPE& operator=(const TS_SEAT_SCOPE&) = delete;
  const STAFF* before;
};

}  // namespace

// ---- Instruction bits -----------------------------------------------------------------

uint8_t instruction_bit_index(uint32_t low, uint32_t high) {
  const uint64_t pair = uint64_t(low) | (uint64_t(high & 0xFFFF) << 32);
  if ((high >> 16) || pair == 0 || (pair & (pair - 1))) return 255;
  uint8_t i = 0;
  while (!((pair >> i) & 1)) ++i;
  return i;
}

uint64_t instruction_bit_mask(int index) {
  const int i = index & 0xFF;
  return i < 48 ? uint64_t(1) << i : 0;
}

// ---- Construction and commit ----------------------------------------------------------

TACTICS_SCREEN_STATE::TACTICS_SCREEN_STATE(CLUB* c, KV3_MATCH_ENGINE* m, int32_t second, int32_t may_sub,
                                           int32_t stored, int32_t penalty) {
  init_match_record(record);
  const TS_SEAT_SCOPE seat_scope;
  if (!c) {
    ts_state_error(__LINE__);
    return;
  }
  STAFF* viewer = ts_screen_manager_person();
  if (human_manager && viewer && human_manager_of(viewer)) human_manager->set_current_team(second, c, viewer);
  club = c;
  match = m;
  second_team = second;
  may_substitute = may_sub;
  stored_match = stored;
  penalty_takers = penalty;

  if (stored >= 0) {
    if (!match_stats_store || !match_stats_store->read_record(stored, &record) ||
        (record.home != c->id && record.away != c->id)) {
      ts_state_error(__LINE__);
      return;
    }
    if (!match_stats_store->find_fixture(stored, &fixture)) fixture = FIXTURE{};
    fixture_known = 1;
    own_side = record.home == c->id ? 0 : 1;
    opposition_side = uint8_t(1 - own_side);
    opposing_club = club_at(own_side == 0 ? record.away : record.home);
    kit = record.reserved[own_side];
    source_formation = nullptr;
  } else if (m) {
    if (m->fixture) fixture = *m->fixture;
    fixture_known = 1;
    own_side = fixture.home_id == c->id ? 0 : 1;
    opposition_side = uint8_t(1 - own_side);
    opposing_club = club_at(own_side == 0 ? fixture.away_id : fixture.home_id);
    kit = m->kit[own_side];
    source_formation = &m->formations[own_side];
    for (int r = 0; r < TACTICS_ROWS; ++r) working.players[r] = m->players[own_side][r];
  } else {
    fixture_known = 0;
    for (const FIXTURE& f : club_fixtures_around(c, second, true))
      if (!f.is_played()) {
        fixture = f;
        fixture_known = 1;
        break;
      }
    if (fixture_known) {
      own_side = fixture.home_id == c->id ? 0 : 1;
      opposition_side = uint8_t(1 - own_side);
      opposing_club = club_at(own_side == 0 ? fixture.away_id : fixture.home_id);
    }
    kit = 1;
    STAFF* runner = nullptr;
    int seat = -1;
    if (human_manager && is_human_managed_club(c, 0, 1, &runner, &seat) && human_manager_of(runner)) {
      human_manager->set_current_team(second, c, runner);
      source_formation = human_manager->get_current_formation(runner);
    } else if (tactics_manager) {
      source_formation = tactics_manager->get_club_formation(c, second);
    }
    predict_opposition();
  }

  TACTICS_TEAM_STATE& w = working;
  if (stored < 0) {
    if (source_formation) w.formation = *source_formation;
    const bool own = is_club_of_screen_manager(c, 1, 1) != 0;
    if (own && human_manager) {
      const uint8_t* view = human_manager->get_team_option_a(viewer);
      const uint8_t* previous_view = human_manager->get_team_option_b(viewer);
      // The manager's record is packed: its settings are copied, never read through their pointers.
      const int16_t* zone = human_manager->get_team_option_c(viewer);
      const int16_t* previous = human_manager->get_team_option_d(viewer);
      const int32_t* runs = human_manager->get_team_option_e(viewer);
      if (view) w.pitch_view = *view;
      if (previous_view) w.previous_view = *previous_view;
      if (zone) std::memcpy(&w.zone, zone, sizeof w.zone);
      if (previous) std::memcpy(&w.previous_zone, previous, sizeof w.previous_zone);
      if (runs) std::memcpy(&w.show_runs, runs, sizeof w.show_runs);
    }
    // Damaged view settings fall back to the overview of the first zone.
    if (w.pitch_view < PITCH_OVERVIEW || w.pitch_view > PITCH_WITHOUT_BALL) w.pitch_view = PITCH_OVERVIEW;
    if (w.previous_view < PITCH_OVERVIEW || w.previous_view > PITCH_WITHOUT_BALL) w.previous_view = PITCH_OVERVIEW;
    for (int16_t* z : {w.zone, w.previous_zone})
      if (z[0] < 0 || z[0] > 2 || z[1] < 0 || z[1] > 3) z[0] = z[1] = 0;
    if (tactics_manager) {
      w.captain = ts_person_index(ts_checked_person(tactics_manager->get_captain(c, seat_flag())));
      for (int k = 0; k < TACTICS_TAKER_KINDS; ++k)
        for (int ch = 0; ch < 2; ++ch)
          w.takers[k][ch] = ts_person_index(tactics_manager->get_set_piece_taker(c, k, ch, seat_flag()));
      if (own) default_penalty_order();
      for (int k = 0; k < TACTICS_PENALTY_ORDER; ++k) {
        const uint8_t row = tactics_manager->get_position_setting(c, k, seat_flag());
        w.penalty_order[k] = row < TACTICS_ROWS ? row : 255;
      }
      for (int ch = 0; ch < 2; ++ch)
        w.playmakers[ch] = ts_person_index(tactics_manager->get_designated_player(c, ch, seat_flag()));
    }
    read_only = own ? 0 : 1;
  } else {
    w.formation.from_match_record(&record, own_side);
    const TEAM_SHEET& sheet = record.sheets[own_side];
    if (sheet.captain < TACTICS_ROWS) w.captain = ts_person_index(row_person(sheet.captain, 0));
    read_only = 1;
  }
  opening = working;
  built_ = true;
}

int TACTICS_SCREEN_STATE::predict_opposition() {
  for (STAFF*& p : predicted) p = nullptr;
  if (!opposing_club || !fixture_known) return 0;
  std::vector<STAFF*> candidates;
  const DATE date = fixture.date();
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    STAFF* p = staff_at(opposing_club->squad[i]);
    if (p && player_data_of(p) && is_player_available_for_fixture(p, &fixture, opposing_club, &date))
      candidates.push_back(p);
  }
  if (candidates.empty()) return 0;
  int16_t positions[TACTICS_ROWS] = {};
  const FORMATION* theirs = tactics_manager ? tactics_manager->get_club_formation(opposing_club, 0) : nullptr;
  for (int s = 0; s < FORMATION_SLOTS; ++s)
    positions[s] = theirs ? int16_t(theirs->general_positions[s]) : kTsFourFourTwo[s];
  // The bench covers the outfield positions in turn.
  for (int s = FORMATION_SLOTS; s < TACTICS_ROWS; ++s) positions[s] = positions[1 + (s - FORMATION_SLOTS) % 10];
  const int bench = fixture.rules & 0x0F;
  const uint32_t rules = is_national_team(opposing_club) ? kTsNationalSelection : kTsClubSelection;
  pick_best_team(candidates.data(), int8_t(candidates.size() > 127 ? 127 : candidates.size()), positions,
                 FORMATION_SLOTS, int8_t(bench > 9 ? 9 : bench), predicted, rules, opposing_club);
  return 1;
}

void TACTICS_SCREEN_STATE::default_penalty_order() {
  if (!tactics_manager || !club) return;
  bool used[TACTICS_ROWS] = {};
  for (int n = 0; n < TACTICS_PENALTY_ORDER; ++n) {
    int best = -1, best_place = 0, best_value = 0;
    for (int r = 0; r < TACTICS_ROWS; ++r) {
      const STAFF* p = row_person(r, 0);
      const PLAYER* data = player_data_of(p);
      if (used[r] || !data || !is_on_pitch(r, nullptr, 0)) continue;
      const uint8_t found = human_manager && drawing_seat() ? human_manager->find_selected_player(p) : 255;
      const int place = found == 255 ? kTsSelectionAbsent : found;
      const int value = int8_t(data->value_56);
      if (best < 0 || place < best_place || (place == best_place && value > best_value)) {
        best = r;
        best_place = place;
        best_value = value;
      }
    }
    if (best >= 0) used[best] = true;
    tactics_manager->set_position_setting(club, n, best, seat_flag());   // -1: none
  }
}

int TACTICS_SCREEN_STATE::commit() {
  if (read_only || !built_) return 0;
  TACTICS_TEAM_STATE& w = working;
  w.formation.rebuild_zone_table();
  if (source_formation) *source_formation = w.formation;
  const TS_SEAT_SCOPE seat_scope;
  STAFF* viewer = ts_screen_manager_person();
  if (human_manager && viewer && human_manager_of(viewer) && is_club_of_screen_manager(club, 1, 1)) {
    human_manager->set_current_team(second_team, club, viewer);
    uint8_t* view = human_manager->get_team_option_a(viewer);
    uint8_t* previous_view = human_manager->get_team_option_b(viewer);
    int16_t* zone = human_manager->get_team_option_c(viewer);
    int16_t* previous = human_manager->get_team_option_d(viewer);
    int32_t* runs = human_manager->get_team_option_e(viewer);
    if (view) *view = w.pitch_view;
    if (previous_view) *previous_view = w.previous_view;
    if (zone) std::memcpy(zone, &w.zone, sizeof w.zone);
    if (previous) std::memcpy(previous, &w.previous_zone, sizeof w.previous_zone);
    if (runs) std::memcpy(runs, &w.show_runs, sizeof w.show_runs);
  }
  if (tactics_manager) {
    if (STAFF* captain = ts_checked_person(w.captain)) tactics_manager->set_captain_person(club, captain, seat_flag());
    for (int k = 0; k < TACTICS_TAKER_KINDS; ++k)
      for (int ch = 0; ch < 2; ++ch)
        tactics_manager->set_set_piece_taker(club, k, ch, ts_checked_person(w.takers[k][ch]), seat_flag());
    for (int k = 0; k < TACTICS_PENALTY_ORDER; ++k)
      tactics_manager->set_position_setting(club, k, w.penalty_order[k] < TACTICS_ROWS ? w.penalty_order[k] : -1,
                                            seat_flag());
    for (int ch = 0; ch < 2; ++ch)
      tactics_manager->set_designated_player(club, ch, ts_checked_person(w.playmakers[ch]), seat_flag());
  }
  if (is_live()) {
    KV3_MATCH_ENGINE& e = *match;
    const int count = w.sub_count;
    if (count > 0) e.raise(int16_t(count >= 3 ? 8025 : count == 2 ? 8028 : 8026), -1, int8_t(own_side));
    for (int i = 0; i < count; ++i) make_substitution(w.subs_on[i], w.subs_off[i]);
    // The engine's own refresh after a change of tactics.
    e.clear_goalkeeper(own_side);
    e.get_goalkeeper(own_side);
    e.team_cohesion[own_side] = e.compute_team_cohesion(own_side);
    e.assign_markers();
  }
  return 1;
}

int TACTICS_SCREEN_STATE::get_title(char* buffer, int length, uint16_t* first, uint16_t* second) const {
  if (!buffer || length < 100 || !first || !second || !club) {
    ts_state_error(__LINE__);
    return 0;
  }
  char name[100] = "";
  club_name(club, 0, name, sizeof name, 1, 0);
  const char* tmpl = penalty_takers ? "{}<%s - club name>{} Penalty Takers"
                     : second_team && !is_national_team(club) ? "{}<%s - club name>{} Reserve Tactics"
                                                                : "{}<%s - club name>{} Tactics";
  format_text(buffer, std::size_t(length), tmpl, club->long_name_class, club->long_name_class, name);
  club_kit_colours(club, kit, first, second);
  return 1;
}

// ---- The edit pattern -----------------------------------------------------------------

bool TACTICS_SCREEN_STATE::begin_edit() {
  if (read_only) return false;
  undo_copy = working;
  undo_available = 1;
  return true;
}

void TACTICS_SCREEN_STATE::refuse_edit() {
  working = undo_copy;
  undo_available = 0;
}

int TACTICS_SCREEN_STATE::undo() {
  if (!undo_available) return 0;
  working = undo_copy;
  undo_available = 0;
  return 1;
}

// ---- Row queries -----------------------------------------------------------------------

bool TACTICS_SCREEN_STATE::row_ok(int row) const {
  if (row >= 0 && row < TACTICS_ROWS) return true;
  ts_state_error(__LINE__);
  return false;
}

bool TACTICS_SCREEN_STATE::slot_ok(int slot) const {
  if (slot >= 0 && slot < FORMATION_SLOTS) return true;
  ts_state_error(__LINE__);
  return false;
}

const MATCH_PLAYER* TACTICS_SCREEN_STATE::live_player(int row, int opposition) const {
  if (!is_live() || row < 0 || row >= TACTICS_ROWS) return nullptr;
  return opposition ? &match->players[opposition_side][row] : &working.players[row];
}

const TEAM_SHEET_ENTRY* TACTICS_SCREEN_STATE::stored_entry(int row, int opposition) const {
  if (stored_match < 0 || row < 0 || row >= TACTICS_ROWS) return nullptr;
  return &record.sheets[opposition ? opposition_side : own_side].entries[row];
}

int TACTICS_SCREEN_STATE::is_on_pitch(int row, int* slot, int opposition) const {
  if (!row_ok(row) || (opposition && !opposing_club)) return 0;
  if (const MATCH_PLAYER* p = live_player(row, opposition)) {
    const uint8_t s = uint8_t(p->position_slot);
    if (s < 128) {
      if (slot) *slot = s;
      return 1;
    }
    if (s == ROW_UNAVAILABLE && match->shootout_state == 0) {
      if (slot) *slot = p->previous_slot;
      return 1;
    }
    return 0;
  }
  if (row >= FORMATION_SLOTS) return 0;
  if (slot) *slot = row;
  return 1;
}

int TACTICS_SCREEN_STATE::is_on_bench(int row, int opposition) const {
  if (!row_ok(row) || (opposition && !opposing_club)) return 0;
  const MATCH_PLAYER* p = live_player(row, opposition);
  return p && uint8_t(p->position_slot) == ROW_BENCH ? 1 : 0;
}

STAFF* TACTICS_SCREEN_STATE::row_person(int row, int opposition) const {
  if (!row_ok(row) || (opposition && !opposing_club)) return nullptr;
  if (const TEAM_SHEET_ENTRY* e = stored_entry(row, opposition)) {
    STAFF* p = ts_checked_person(e->person);
    const DATE born = e->birth_date;
    return p && staff_matches_names(p, e->names[0], e->names[1], e->names[2], &born) ? p : nullptr;
  }
  if (const MATCH_PLAYER* p = live_player(row, opposition))
    return uint8_t(p->position_slot) == ROW_EMPTY ? nullptr : p->person;
  if (opposition) return predicted[row];
  return tactics_manager ? tactics_manager->get_team_sheet_player(club, row, seat_flag()) : nullptr;
}

int TACTICS_SCREEN_STATE::row_shirt_text(int row, char* text, int length, int number_only, int opposition) const {
  if (!text || length < 10) {
    ts_state_error(__LINE__);
    return 0;
  }
  text[0] = 0;
  if (!row_ok(row) || (opposition && !opposing_club)) return 0;
  int number = row + 1;
  const CLUB* side = opposition ? opposing_club : club;
  if (const TEAM_SHEET_ENTRY* e = stored_entry(row, opposition)) {
    if (e->person >= 0 && e->squad_number > 0) number = e->squad_number;
  } else if (!second_team && squad_manager && squad_manager->club_uses_squad_numbers(side)) {
    const STAFF* p = row_person(row, opposition);
    const int squad = p ? std::abs(int(squad_manager->get_squad_number(p, side))) : 0;
    if (!is_live()) {
      if (squad > 0) {
        std::snprintf(text, std::size_t(length), "%d", squad);
      } else if (!number_only) {
        if (row >= FORMATION_SLOTS)
          format_text(text, std::size_t(length), "SB<%d - substitute number>", row - 10);
        else
          get_position_text(working.formation.get_position(row), text, length, 0);
      }
      return 1;
    }
    if (squad == 0) return 1;
    number = squad;
  }
  std::snprintf(text, std::size_t(length), "%d", number);
  return 1;
}

int TACTICS_SCREEN_STATE::row_name(int row, char* text, int length, int no_fallback, int style,
                                   int opposition) const {
  if (!text || length < 100) {
    ts_state_error(__LINE__);
    return 0;
  }
  text[0] = 0;
  if (!row_ok(row) || (opposition && !opposing_club)) return 0;
  const STAFF* person = row_person(row, opposition);
  auto write = [&](int s) {
    char name[PERSON_NAME_CAPACITY] = "";
    if (const TEAM_SHEET_ENTRY* e = stored_entry(row, opposition)) {
      if (e->person >= 0) staff_name_from_indexes(e->names[0], e->names[1], e->names[2], name, sizeof name, s, e->person);
    } else if (person) {
      staff_name(person, name, sizeof name, s);
    }
    std::snprintf(text, std::size_t(length), "%s", name);
  };
  write(style);
  if (style == kTsShortNameStyle && text[0]) {
    // A short name another squad member shares gives way to the longer style.
    const CLUB* side = opposition ? opposing_club : club;
    bool shared = false;
    for (int i = 0; side && i < CLUB_SQUAD_SIZE && !shared; ++i) {
      const STAFF* other = staff_at(side->squad[i]);
      if (!other || other == person) continue;
      char name[PERSON_NAME_CAPACITY];
      staff_name(other, name, sizeof name, kTsShortNameStyle);
      shared = compare_text(name, text, 1, 0) == 0;
    }
    if (shared) write(kTsFallbackNameStyle);
  }
  if (!text[0] && !no_fallback && is_on_pitch(row, nullptr, opposition)) {
    int slot = row;
    is_on_pitch(row, &slot, opposition);
    const FORMATION& f = opposition && is_live() ? match->formations[opposition_side] : working.formation;
    get_position_name(f.get_position(slot), text, length, 0);
  }
  return 1;
}

int TACTICS_SCREEN_STATE::row_display_name(int row, char* text, int length, int style, int opposition) const {
  if (!text || length < 100) {
    ts_state_error(__LINE__);
    return 0;
  }
  char shirt[10], name[100];
  row_shirt_text(row, shirt, sizeof shirt, 1, opposition);
  row_name(row, name, sizeof name, 0, style, opposition);
  if (shirt[0] && name[0])
    std::snprintf(text, std::size_t(length), "%s %s", shirt, name);
  else
    std::snprintf(text, std::size_t(length), "%s", shirt[0] ? shirt : name);
  return 1;
}

namespace {
bool ts_row_taking_part(const MATCH_PLAYER* p) { return p && uint8_t(p->position_slot) != ROW_EMPTY; }
}  // namespace

int TACTICS_SCREEN_STATE::row_bookings(int row, int opposition) const {
  if (!row_ok(row) || (opposition && !opposing_club)) return 0;
  const MATCH_PLAYER* p = live_player(row, opposition);
  return ts_row_taking_part(p) ? p->bookings : 0;
}

int TACTICS_SCREEN_STATE::row_sent_off(int row, int opposition) const {
  if (!row_ok(row) || (opposition && !opposing_club)) return 0;
  const MATCH_PLAYER* p = live_player(row, opposition);
  return ts_row_taking_part(p) ? p->red_cards : 0;
}

int TACTICS_SCREEN_STATE::row_match_rating(int row, int opposition) const {
  if (!row_ok(row) || (opposition && !opposing_club)) return 0;
  const MATCH_PLAYER* p = live_player(row, opposition);
  return ts_row_taking_part(p) && uint8_t(p->position_slot) != ROW_BENCH ? p->rating_mark : 0;
}

int TACTICS_SCREEN_STATE::row_goals(int row, int opposition) const {
  if (!row_ok(row) || (opposition && !opposing_club)) return 0;
  const MATCH_PLAYER* p = live_player(row, opposition);
  return ts_row_taking_part(p) ? p->goals : 0;
}

int TACTICS_SCREEN_STATE::row_marker_text(int row, char* text, int length, uint16_t* colour, int opposition) const {
  if (!text || length < 20) {
    ts_state_error(__LINE__);
    return 0;
  }
  text[0] = 0;
  if (colour) *colour = make_colour(0, 0, 0);
  if (!row_ok(row) || (opposition && !opposing_club)) return 0;
  const MATCH_PLAYER* p = live_player(row, opposition);
  if (!ts_row_taking_part(p)) return 1;
  const uint16_t grey = make_colour(64, 64, 64);
  const char* tmpl = nullptr;
  int minute = 0;
  if (p->minute_injured != -1)
    tmpl = "inj <%d - minute>", minute = p->minute_injured;
  else if (p->minute_sent_off != -1)
    tmpl = "off <%d - minute>", minute = p->minute_sent_off;
  else if (p->minute_off != -1)
    tmpl = "sub <%d - minute>", minute = p->minute_off;
  if (tmpl) {
    if (colour) *colour = grey;
  } else if (p->minute_on != -1 && row >= FORMATION_SLOTS) {
    tmpl = "on <%d - minute>", minute = p->minute_on;
    if (colour) *colour = make_colour(255, 128, 0);
  }
  if (tmpl) format_text(text, std::size_t(length), tmpl, minute + 1);
  return 1;
}

int TACTICS_SCREEN_STATE::row_condition(int row, int opposition) const {
  if (!row_ok(row) || (opposition && !opposing_club)) return 0;
  if (is_live()) {
    const MATCH_PLAYER* p = live_player(row, opposition);
    return ts_row_taking_part(p) ? int(p->condition / 100) : 0;
  }
  const STAFF* p = row_person(row, opposition);
  if (stored_match >= 0 || !p || !injury_manager) return 0;
  if (injury_manager->get_injury_state(p) == 2) return -1;
  return injury_manager->get_fitness(p, 1);
}

int TACTICS_SCREEN_STATE::is_man_of_the_match(int row, int opposition) const {
  if (!row_ok(row) || (opposition && !opposing_club) || !is_live()) return 0;
  const MATCH_PLAYER* best = nullptr;
  for (int s = 0; s < SIDES; ++s)
    for (int r = 0; r < TACTICS_ROWS; ++r) {
      const MATCH_PLAYER* p = s == own_side ? &working.players[r] : &match->players[s][r];
      const uint8_t slot = uint8_t(p->position_slot);
      if (!p->person || slot == ROW_EMPTY || slot == ROW_BENCH) continue;
      if (!best || p->match_rating > best->match_rating) best = p;
    }
  const STAFF* person = row_person(row, opposition);
  return best && person && best->person == person ? 1 : 0;
}

uint8_t TACTICS_SCREEN_STATE::row_of_slot(int slot, int* pending, int opposition) const {
  if (pending) *pending = 0;
  if (!slot_ok(slot) || (opposition && !opposing_club)) return TACTICS_NO_ROW;
  if (!is_live()) return uint8_t(slot);
  for (int r = 0; r < TACTICS_ROWS; ++r)
    if (live_player(r, opposition)->position_slot == slot) return uint8_t(r);
  for (int r = 0; r < TACTICS_ROWS; ++r) {
    const MATCH_PLAYER* p = live_player(r, opposition);
    if (uint8_t(p->position_slot) == ROW_UNAVAILABLE && p->previous_slot == slot) {
      if (pending) *pending = 1;
      return uint8_t(r);
    }
  }
  return TACTICS_NO_ROW;
}

uint8_t TACTICS_SCREEN_STATE::opposite_number_row(int row, int opposition) const {
  if (!row_ok(row) || (opposition && !opposing_club) || !is_live()) return TACTICS_NO_ROW;
  return match->choose_man_to_mark(opposition ? opposition_side : own_side, uint8_t(row));
}

STAFF* TACTICS_SCREEN_STATE::marked_person(int row, int opposition) const {
  if (!opposing_club || !row_ok(row)) return nullptr;
  int slot = 0;
  if (!is_on_pitch(row, &slot, opposition) || !row_person(row, opposition) || slot >= FORMATION_SLOTS) return nullptr;
  if (opposition && !is_live()) return nullptr;
  const FORMATION& f = opposition ? match->formations[opposition_side] : working.formation;
  const uint8_t type = f.get_marking_type(slot);
  if (!(type & MARKING_MAN_TO_MAN)) return nullptr;
  if (type & MARKING_NAMED) return ts_checked_person(f.marked_persons[slot]);
  if (type & MARKING_UNNAMED) {
    const uint8_t other = opposite_number_row(row, opposition);
    return other < TACTICS_ROWS ? row_person(other, !opposition) : nullptr;
  }
  return nullptr;
}

STAFF* TACTICS_SCREEN_STATE::marker_of(int row, int opposition) const {
  const STAFF* person = row_ok(row) ? row_person(row, opposition) : nullptr;
  if (!person) return nullptr;
  for (int r = 0; r < TACTICS_ROWS; ++r)
    if (is_on_pitch(r, nullptr, !opposition) && marked_person(r, !opposition) == person) return row_person(r, !opposition);
  return nullptr;
}

int TACTICS_SCREEN_STATE::bench_places() const { return fixture_known ? fixture.rules & 0x0F : 9; }

int TACTICS_SCREEN_STATE::subs_left() const { return is_live() ? match->match_managers[own_side].subs_left : 0; }

// ---- Substitutions ----------------------------------------------------------------------

int TACTICS_SCREEN_STATE::swap_players(int a, int b) {
  if (!row_ok(a) || !row_ok(b) || a == b) return 0;
  if (is_live()) {
    const bool a_bench = is_on_bench(a, 0), b_bench = is_on_bench(b, 0);
    int sa = 0, sb = 0;
    const bool a_pitch = is_on_pitch(a, &sa, 0), b_pitch = is_on_pitch(b, &sb, 0);
    if (a_bench && b_pitch) return record_substitution(a, b);
    if (a_pitch && b_bench) return record_substitution(b, a);
    if (!a_pitch || !b_pitch || !begin_edit()) return 0;
    if (!working.formation.swap_positions(sa, sb)) {
      refuse_edit();
      return 0;
    }
  } else {
    if (a >= FORMATION_SLOTS || b >= FORMATION_SLOTS || !begin_edit()) return 0;
    if (!working.formation.swap_positions(a, b)) {
      refuse_edit();
      return 0;
    }
  }
  working.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::record_substitution(int on, int off) {
  if (!is_live() || on < 0 || on >= TACTICS_ROWS || off < 0 || off >= TACTICS_ROWS || !begin_edit()) return 0;
  TACTICS_TEAM_STATE& w = working;
  int entry = -1;
  for (int i = 0; i < w.sub_count; ++i)
    if (w.subs_on[i] == off) entry = i;
  if (entry >= 0) {
    // He came on since the screen opened: that change is undone and the man he replaced
    // is the one going off now.
    const uint8_t replaced = w.subs_off[entry];
    w.players[off] = match->players[own_side][off];
    w.players[replaced] = match->players[own_side][replaced];
    w.subs_on[entry] = uint8_t(on);
    off = replaced;
  } else {
    if (w.sub_count >= TACTICS_SUBSTITUTIONS) {
      refuse_edit();
      return 0;
    }
    w.subs_on[w.sub_count] = uint8_t(on);
    w.subs_off[w.sub_count] = uint8_t(off);
    ++w.sub_count;
  }
  const int8_t minute = match->capped_minute();
  MATCH_PLAYER& in = w.players[on];
  MATCH_PLAYER& out = w.players[off];
  in.minute_on = minute;
  in.position_slot = uint8_t(out.position_slot) == ROW_UNAVAILABLE ? out.previous_slot : out.position_slot;
  out.position_slot = SLOT_SUBSTITUTED_OFF;
  out.minute_off = minute;
  w.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::make_substitution(int on, int off) {
  if (on < 0 || on >= TACTICS_ROWS || off < 0 || off >= TACTICS_ROWS) {
    ts_state_error(__LINE__);
    return 0;
  }
  if (!is_live()) return 0;
  KV3_MATCH_ENGINE& e = *match;
  MATCH_PLAYER& in = e.players[own_side][on];
  MATCH_PLAYER& out = e.players[own_side][off];
  const int8_t slot = uint8_t(out.position_slot) == ROW_UNAVAILABLE ? out.previous_slot : out.position_slot;
  if (uint8_t(in.position_slot) != ROW_BENCH || slot < 0 || slot >= FORMATION_SLOTS || !in.person) return 0;
  const int8_t minute = e.capped_minute();
  e.bring_on_substitute(&in, slot, minute);
  e.take_off_substituted(&out, minute);
  MATCH_MANAGER& bench = e.match_managers[own_side];
  if (bench.subs_left > 0) --bench.subs_left;
  e.raise(int16_t(out.minute_injured != -1 ? 8407 : 8027), int8_t(in.squad_no), int8_t(own_side),
          int8_t(out.squad_no), int8_t(own_side), 0);
  working.players[on] = in;
  working.players[off] = out;
  return 1;
}

int TACTICS_SCREEN_STATE::pick_captain() {
  if (!is_live() || read_only) return 0;
  int best = -1, best_score = 0;
  for (int r = 0; r < TACTICS_ROWS; ++r) {
    const MATCH_PLAYER& p = working.players[r];
    if (uint8_t(p.position_slot) >= 128 || !p.person) continue;
    const int score = rate_player_for_captaincy(p.person, &p, club);
    if (best < 0 || score > best_score) best = r, best_score = score;
  }
  if (best < 0) return 0;
  if (working.players[best].person->id == working.captain) return 1;
  if (!begin_edit()) return 0;
  working.captain = working.players[best].person->id;
  working.changed = 1;
  return 1;
}

namespace {

void ts_add_person(COMP_TEXT* text, const char* name, const STAFF* p, const CLUB* club) {
  if (p && name[0]) text->add_link(name, ts_link_kind(club), p->id);
}

void ts_join_sentence(std::string& out, const char* sentence) {
  if (!out.empty()) out += "\n\n";
  out += sentence;
}

}  // namespace

int TACTICS_SCREEN_STATE::substitutions_summary(COMP_TEXT* text) const {
  if (!text) return 0;
  text->clear();
  if (!is_live()) return 0;
  const TACTICS_TEAM_STATE& w = working;
  std::string out;
  char sentence[600];
  const bool numbers = !second_team && squad_manager && squad_manager->club_uses_squad_numbers(club);
  auto shirt = [&](int row) {
    const STAFF* p = w.players[row].person;
    return numbers && p ? std::abs(int(squad_manager->get_squad_number(p, club))) : row + 1;
  };
  auto full_name = [&](int row, char* name) {
    name[0] = 0;
    if (w.players[row].person) staff_name(w.players[row].person, name, PERSON_NAME_CAPACITY, kTsFullNameStyle);
  };
  if (w.sub_count > 3) {
    char words[60] = "";
    number_in_words(w.sub_count, words, sizeof words, 1);
    format_text(sentence, sizeof sentence, "You have made <%s - number> substitutions.", words);
    ts_join_sentence(out, sentence);
  } else {
    for (int i = 0; i < w.sub_count; ++i) {
      char on_name[PERSON_NAME_CAPACITY], off_name[PERSON_NAME_CAPACITY];
      full_name(w.subs_on[i], on_name);
      full_name(w.subs_off[i], off_name);
      format_text(sentence, sizeof sentence,
                  "<%d - shirt1> <%s - player1> has been brought on to replace <%d - shirt2> <%s - player2>.",
                  shirt(w.subs_on[i]), on_name, shirt(w.subs_off[i]), off_name);
      ts_join_sentence(out, sentence);
      ts_add_person(text, on_name, w.players[w.subs_on[i]].person, club);
      ts_add_person(text, off_name, w.players[w.subs_off[i]].person, club);
    }
  }
  // The captain.
  bool captain_on = false;
  int best = -1, best_score = 0;
  for (int r = 0; r < TACTICS_ROWS; ++r) {
    const MATCH_PLAYER& p = w.players[r];
    if (uint8_t(p.position_slot) >= 128 || !p.person) continue;
    if (p.person->id == w.captain) captain_on = true;
    const int score = rate_player_for_captaincy(p.person, &p, club);
    if (best < 0 || score > best_score) best = r, best_score = score;
  }
  if (!captain_on && best >= 0) {
    char name[PERSON_NAME_CAPACITY];
    full_name(best, name);
    format_text(sentence, sizeof sentence,
                "You have not selected a captain. <%s - player> will be selected as captain.", name);
    ts_join_sentence(out, sentence);
    ts_add_person(text, name, w.players[best].person, club);
  }
  // Set-piece takers who have left.
  std::vector<int> gone;
  const int limit = fixture_known ? FORMATION_SLOTS + bench_places() : TACTICS_ROWS;
  for (int r = 0; r < TACTICS_ROWS && r < limit; ++r) {
    const STAFF* p = w.players[r].person;
    if (!p || is_on_pitch(r, nullptr, 0) || is_on_bench(r, 0)) continue;
    bool taker = false;
    for (const auto& kind : w.takers)
      for (const int32_t t : kind) taker = taker || t == p->id;
    if (taker) gone.push_back(r);
  }
  if (!gone.empty()) {
    char list[600] = "", name[PERSON_NAME_CAPACITY];
    for (std::size_t i = 0; i < gone.size(); ++i) {
      full_name(gone[i], name);
      ts_add_person(text, name, w.players[gone[i]].person, club);
      char joined[600];
      if (i == 0)
        std::snprintf(joined, sizeof joined, "%s", name);
      else if (gone.size() == 2)
        format_text(joined, sizeof joined, "<%s - player 1> and <%s - player 2>", list, name);
      else if (i + 1 < gone.size())
        format_text(joined, sizeof joined, "<%s - players list>, <%s - player>", list, name);
      else
        format_text(joined, sizeof joined, "<%s - players list>, and <%s - player>", list, name);
      std::snprintf(list, sizeof list, "%s", joined);
    }
    if (gone.size() == 1)
      format_text(sentence, sizeof sentence,
                  "<%s - player> has been specified as a set piece taker, but is no longer on the pitch.", list);
    else
      format_text(sentence, sizeof sentence,
                  "<%s - players list> have been specified as set piece takers, but are no longer on the pitch.",
                  list);
    ts_join_sentence(out, sentence);
  }
  if (out.empty() || !may_substitute) {
    text->clear();
    return 0;
  }
  char question[100];
  format_text(question, sizeof question, "Return to the match ?");
  ts_join_sentence(out, question);
  text->set_text(out.c_str());
  return 1;
}

// ---- Formation commands -------------------------------------------------------------------

int TACTICS_SCREEN_STATE::set_captain(int row) {
  if (!row_ok(row)) return 0;
  const STAFF* p = row_person(row, 0);
  if (!p || read_only) return 0;
  if (p->id == working.captain) return 1;
  begin_edit();
  working.captain = p->id;
  working.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::set_penalty_taker(int position, int row) {
  if (position < 0 || position >= TACTICS_PENALTY_ORDER || !row_ok(row)) {
    if (position < 0 || position >= TACTICS_PENALTY_ORDER) ts_state_error(__LINE__);
    return 0;
  }
  if (read_only) return 0;
  uint8_t* order = working.penalty_order;
  if (order[position] == row) return 1;
  begin_edit();
  for (int k = 0; k < TACTICS_PENALTY_ORDER; ++k)
    if (k != position && order[k] == row) order[k] = order[position];
  order[position] = uint8_t(row);
  working.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::swap_penalty_takers(int a, int b) {
  if (a < 0 || a >= TACTICS_PENALTY_ORDER || b < 0 || b >= TACTICS_PENALTY_ORDER) {
    ts_state_error(__LINE__);
    return 0;
  }
  if (read_only) return 0;
  if (a == b) return 1;
  begin_edit();
  std::swap(working.penalty_order[a], working.penalty_order[b]);
  working.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::get_position_value(int slot, PITCH_SQUARE* value) const {
  if (!slot_ok(slot) || !value) return 0;
  *value = working.formation.get_actual_position(slot, phase(), working.zone[0], working.zone[1]);
  return 1;
}

int TACTICS_SCREEN_STATE::get_previous_position_value(int slot, PITCH_SQUARE* value) const {
  if (!slot_ok(slot) || !value) return 0;
  const uint8_t view = working.previous_view == PITCH_OVERVIEW ? working.pitch_view : working.previous_view;
  *value = working.formation.get_actual_position(slot, view == PITCH_WITH_BALL ? 1 : 0, working.previous_zone[0],
                                                 working.previous_zone[1]);
  return 1;
}

int TACTICS_SCREEN_STATE::set_position_value(int slot, PITCH_SQUARE value) {
  if (!slot_ok(slot) || working.pitch_view == PITCH_OVERVIEW || !begin_edit()) return 0;
  if (!working.formation.set_actual_position(slot, phase(), working.zone[0], working.zone[1], value)) {
    refuse_edit();
    return 0;
  }
  working.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::swap_position_values(int a, int b) {
  if (!slot_ok(a) || !slot_ok(b) || working.pitch_view == PITCH_OVERVIEW || !begin_edit()) return 0;
  working.formation.swap_actual_positions(a, b, phase(), working.zone[0], working.zone[1]);
  working.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::is_position_moved(int slot) const {
  if (!slot_ok(slot)) return 0;
  if (working.pitch_view == PITCH_OVERVIEW) return working.formation.has_moved_positions(slot);
  return working.formation.is_position_moved(slot, phase(), working.zone[0], working.zone[1]);
}

int TACTICS_SCREEN_STATE::copy_positions(int all) {
  if (working.pitch_view == PITCH_OVERVIEW) return 0;
  if (all) {
    if (!working.formation.get_phase_positions(phase(), clipboard)) return 0;
    clipboard_kind = 2;
  } else {
    if (!working.formation.get_cell_positions(phase(), working.zone[0], working.zone[1], clipboard)) return 0;
    clipboard_kind = 1;
  }
  return 1;
}

int TACTICS_SCREEN_STATE::paste_positions() {
  if (working.pitch_view == PITCH_OVERVIEW || clipboard_kind == 0 || !begin_edit()) return 0;
  const int done = clipboard_kind == 2
                       ? working.formation.set_phase_positions(phase(), clipboard)
                       : working.formation.set_cell_positions(phase(), working.zone[0], working.zone[1], clipboard);
  if (!done) {
    refuse_edit();
    return 0;
  }
  working.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::reflect_positions() {
  if (working.pitch_view == PITCH_OVERVIEW || !begin_edit()) return 0;
  if (!working.formation.reflect_positions(phase(), working.zone[0], working.zone[1])) {
    refuse_edit();
    return 0;
  }
  working.zone[0] = int16_t(2 - working.zone[0]);
  working.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::apply_preset(int index) {
  static const char* const kTsTranslated[] = {"4-4-2 Defensive", "4-4-2 Attacking", "4-4-2 Diamond",
                                            "3-5-2 Defensive", "3-5-2 Attacking", "5-3-2 Defensive",
                                            "5-3-2 Attacking", "Sweeper"};
  const FORMATION* preset = tactics_manager && index >= 0 && index < tactics_manager->preset_count()
                                ? tactics_manager->get_formation(index, 1)
                                : nullptr;
  if (!preset) {
    ts_state_error(__LINE__);
    return 0;
  }
  if (!begin_edit()) return 0;
  working.formation = *preset;
  for (const char* name : kTsTranslated)
    if (compare_text(preset->name, name, 0, 0) == 0) {
      char shown[sizeof working.formation.name];
      format_text(shown, sizeof shown, name);
      std::memcpy(working.formation.name, shown, sizeof shown);
      break;
    }
  working.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::set_pitch_view(int view) {
  if (view < PITCH_OVERVIEW || view > PITCH_WITHOUT_BALL) {
    ts_state_error(__LINE__);
    return 0;
  }
  working.previous_view = working.pitch_view;
  working.pitch_view = uint8_t(view);
  working.previous_zone[0] = working.zone[0];
  working.previous_zone[1] = working.zone[1];
  return 1;
}

int TACTICS_SCREEN_STATE::select_zone(int column, int row) {
  if (column < 0 || column > 2 || row < 0 || row > 3) {
    ts_state_error(__LINE__);
    return 0;
  }
  working.previous_zone[0] = working.zone[0];
  working.previous_zone[1] = working.zone[1];
  working.zone[0] = int16_t(column);
  working.zone[1] = int16_t(row);
  working.previous_view = working.pitch_view;
  return 1;
}

int TACTICS_SCREEN_STATE::set_team_instruction(uint32_t value) {
  if (!begin_edit()) return 0;
  if (!working.formation.set_team_instruction(value)) {
    refuse_edit();
    return 0;
  }
  working.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::set_player_instruction(int slot, uint64_t value) {
  if (read_only) return 0;
  if (!slot_ok(slot) || !begin_edit()) return 0;
  const PLAYER_INSTRUCTION_WORDS before = working.formation.player_instructions[slot];
  working.formation.set_player_instruction(slot, value);
  const PLAYER_INSTRUCTION_WORDS after = working.formation.player_instructions[slot];
  // A value outside the formation's tables leaves the words as they were: nothing to undo.
  if (before.low == after.low && before.high == after.high) {
    refuse_edit();
    return 0;
  }
  working.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::set_marking_type(int slot, uint8_t type) {
  if (read_only) return 0;
  if (!slot_ok(slot) || !begin_edit()) return 0;
  working.formation.set_marking_type(slot, type);
  working.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::set_marked_player(int slot, const STAFF* person) {
  if (read_only) return 0;
  if (!slot_ok(slot)) return 0;
  working.formation.set_marked_player(slot, person);
  return 1;
}

int TACTICS_SCREEN_STATE::set_set_piece_taker(int kind, int choice, const STAFF* person) {
  if (kind < 0 || kind >= TACTICS_TAKER_KINDS || choice < 0 || choice > 1) {
    ts_state_error(__LINE__);
    return 0;
  }
  if (!begin_edit()) return 0;
  int32_t* pair = working.takers[kind];
  pair[choice] = ts_person_index(person);
  if (pair[0] < 0 && pair[1] >= 0) pair[0] = pair[1], pair[1] = -1;
  working.changed = 1;
  return 1;
}

int TACTICS_SCREEN_STATE::set_playmaker(int choice, const STAFF* person) {
  if (choice < 0 || choice > 1) {
    ts_state_error(__LINE__);
    return 0;
  }
  if (!begin_edit()) return 0;
  int32_t* pair = working.playmakers;
  pair[choice] = ts_person_index(person);
  if (pair[0] < 0 && pair[1] >= 0) pair[0] = pair[1], pair[1] = -1;
  working.changed = 1;
  return 1;
}

// ---- Formation files --------------------------------------------------------------------

int TACTICS_SCREEN_STATE::load_formation(const char* path, int preset) {
  if (!path || !begin_edit()) return 0;
  if (!working.formation.load_from_disk(path, 1, preset)) {
    refuse_edit();
    return 0;
  }
  working.changed = 1;
  if (!preset) file = path;
  if (!preset && human_manager) {
    const TS_SEAT_SCOPE seat_scope;
    if (STAFF* viewer = ts_screen_manager_person(); viewer && human_manager_of(viewer))
      human_manager->add_recent_file(RECENT_FILE_TACTICS, path, viewer);
  }
  return 1;
}

int TACTICS_SCREEN_STATE::save_formation(const char* path, const STAFF* for_manager) {
  if (!path || read_only) return 0;
  const TS_SEAT_SCOPE seat_scope;
  STAFF* viewer = ts_screen_manager_person();
  FORMATION& f = working.formation;
  char creator[FORMATION_CREATOR_SIZE] = "";
  if (viewer) staff_name(viewer, creator, sizeof creator, kTsFullNameStyle);
  std::memcpy(f.creator, creator, sizeof creator);
  if (for_manager) {
    const char* password = human_manager ? human_manager->get_password(for_manager) : nullptr;
    char own[FORMATION_LOCK_SIZE], theirs[FORMATION_LOCK_SIZE];
    std::memcpy(own, f.lock_password, sizeof own);
    if (!make_formation_lock(password, theirs)) return 0;
    std::memcpy(f.lock_password, theirs, sizeof theirs);
    const int saved = f.save_to_disk(path, 1, 0);
    std::memcpy(f.lock_password, own, sizeof own);
    if (!saved) return 0;
  } else {
    if (!f.save_to_disk(path, 1, 0)) return 0;
    file = path;
    // In a live match his team slot of the same formation takes the save at once.
    if (is_live() && human_manager && viewer && human_manager_of(viewer) && is_club_of_screen_manager(club, 1, 1)) {
      human_manager->set_current_team(second_team, club, viewer);
      if (FORMATION* slot = human_manager->get_current_formation(viewer); slot && compare_text(slot->name, f.name, 0, 0) == 0)
        *slot = f;
    }
  }
  undo_available = 0;
  if (human_manager && viewer && human_manager_of(viewer)) human_manager->add_recent_file(RECENT_FILE_TACTICS, path, viewer);
  return 1;
}
