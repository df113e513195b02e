// Building a match record from the engine, and storing it: the only part of the store
// that reads the engine, so it builds with the engine.
#include <algorithm>
#include <cstring>

#include "club/finance.h"
#include "comp/reserve_comp.h"
#include "comp/squad_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/match_record.h"
#include "platform/failure.h"

namespace {
constexpr const char* kBuildSource = "match_stats";

// The record's kind of a kept event, 0 for an event the record does not keep.
uint8_t record_event_kind(int16_t id) {
  // The numbers also set the order in the finished list: is_goal_kind takes 1 to 3 and
  // is_kick_kind takes 7 and 8, while record_event_before sorts other differing kinds by number.
  // Ids 8215 and 8468, for instance, both give 1, and 8022 gives 6. A new kind must fit those
  // ranges.
  if (id == 8022 || id == 8023) return 6;
  if (id == 8140 || (id >= 8211 && id <= 8219) || id == 8468) return 1;
  if (id == 8141) return 2;
  if (id == 8142) return 4;
  if (id == 8143) return 3;
  if (id >= 8181 && id <= 8184) return 5;
  if (id == 8192) return 7;
  if (id == 8200) return 8;
  return 0;
}

bool is_goal_kind(uint8_t k) { return k >= 1 && k <= 3; }
bool is_kick_kind(uint8_t k) { return k == 7 || k == 8; }

// Goals in time order; else the kinds apart, shoot-out kicks in their order among
// themselves. The entry number in byte 0 keeps equal minutes in the order raised.
bool record_event_before(const MATCH_RECORD_EVENT& a, const MATCH_RECORD_EVENT& b) {
  // Kind 3 at minute 20 comes before kind 1 at minute 70, since both are goals and the minute
  // decides. Kind 4 at minute 80 still comes before kind 5 at minute 10, since those two are
  // compared by kind.
  const bool by_time = (is_goal_kind(a.kind) && is_goal_kind(b.kind)) || (is_kick_kind(a.kind) && is_kick_kind(b.kind)) ||
                       a.kind == b.kind;
  if (!by_time) return a.kind < b.kind;
  if (a.minute != b.minute) return a.minute < b.minute;
  // The shift drops the side bit and leaves the entry number that fill_event_list packed above it.
  return (a.side >> 1) < (b.side >> 1);
}

// Copies the kept events out of the handler, sorts them and returns 1 when any shoot-out kick is
// among them. A null handler gives an empty list and 0.
int fill_event_list(const MATCH_EVENT_HANDLER* handler, MATCH_RECORD& record) {
  // Entries from n onwards keep these 255 bytes, which is how an unused entry differs from a
  // filled one.
  std::memset(record.events, 255, sizeof record.events);
  int n = 0;
  bool kicks = false;
  if (handler) {
    // The stored count is held to the size of the handler's array, so a bad count cannot lead the
    // loop outside it.
    const int count = std::clamp<int>(handler->stored_count, 0, STORED_EVENTS);
    for (int i = 0; i < count && n < RECORD_EVENTS; ++i) {
      const MATCH_EVENT& e = handler->stored[i];
      const uint8_t kind = record_event_kind(e.id);
      if (kind == 0) continue;
      MATCH_RECORD_EVENT& r = record.events[n];
      // Bit 0 is the side and the seven bits above it hold the entry number. With n = 4 and side 1
      // the byte is (5 << 1) | 1 = 11. Entry numbers above 127 would not fit.
      r.side = static_cast<uint8_t>((e.first_side & 1) | ((n + 1) << 1));
      r.slot = static_cast<uint8_t>(e.first_player);
      r.kind = kind;
      // A kick stores its place among the kept events instead of a minute, so kicks taken in the
      // same minute still sort in the order raised. A kick that is the seventh kept event gets 6.
      r.minute = is_kick_kind(kind) ? static_cast<uint8_t>(n) : static_cast<uint8_t>(e.minute);
      kicks = kicks || is_kick_kind(kind);
      ++n;
    }
  }
  std::stable_sort(record.events, record.events + n, record_event_before);
  // Done only after the sort, which needs the entry number; from here the byte is the plain side,
  // 0 or 1.
  for (int i = 0; i < n; ++i) record.events[i].side &= 1;
  return kicks ? 1 : 0;
}

// Where the club uses squad numbers in this competition the manager's number is used, otherwise
// the place on the sheet, so slot 0 gets 1. Without a fixture the competition is passed as -1.
uint8_t sheet_squad_number(const CLUB* club, const FIXTURE* fixture, const MATCH_PLAYER& p, int slot) {
  if (squad_manager && club && squad_manager->club_uses_squad_numbers(club, fixture ? fixture->comp_id : -1)) {
    int n = squad_manager->get_squad_number(p.person, club);
    // Zero means no number yet, so numbers are assigned for the club and the lookup is repeated.
    // Building a record can therefore change the squad manager's data.
    if (n == 0) {
      squad_manager->assign_squad_numbers(club, p.person);
      n = squad_manager->get_squad_number(p.person, club);
    }
    // A negative number is stored without its sign: -7 becomes 7.
    return static_cast<uint8_t>(n < 0 ? -n : n);
  }
  return static_cast<uint8_t>(slot + 1);
}

// The player must have a person, because s is read without a test; fill_sheet skips the places
// that have none.
void fill_entry(TEAM_SHEET_ENTRY& e, const MATCH_PLAYER& p, const CLUB* club, const FIXTURE* fixture, int slot) {
  const STAFF* s = p.person;
  e.person = s->id;
  e.player = s->player_data;
  for (int i = 0; i < 3; ++i) e.names[i] = p.name_ids[i];
  e.birth_date = s->birth_date;
  e.squad_number = sheet_squad_number(club, fixture, p, slot);
  e.position_slot = static_cast<uint8_t>(p.position_slot);
  e.previous_slot = static_cast<uint8_t>(p.previous_slot);
  e.injured_off = p.injured_off;
  // The engine's figure is a hundred times the stored one: 8750 gives 87.5 and is cut to 87. The
  // clamp comes before the cast because converting a float outside the byte's range is undefined.
  e.condition = static_cast<uint8_t>(std::clamp(p.condition * 0.01f, 0.0f, 255.0f));
  e.goals = p.goals;
  e.goals_conceded = p.goals_conceded;
  e.penalties_taken = p.penalties_taken;
  e.penalties_scored = p.penalties_scored;
  e.shots = p.shots;
  e.shots_on_target = p.shots_on_target;
  e.assists = p.assists;
  e.interceptions = p.interceptions;
  e.fouls = p.fouls;
  e.fouled = p.fouled;
  e.offsides = p.offsides;
  e.bookings = p.bookings;
  e.red_cards = p.red_cards;
  e.first_card_reason = p.first_card_reason;
  e.second_card_reason = p.second_card_reason;
  e.minute_off = static_cast<uint8_t>(p.minute_off);
  e.form = static_cast<uint8_t>(p.form);
  e.minute_on = static_cast<uint8_t>(p.minute_on);
  // An injury minute of -1, meaning none, becomes 255 in the byte.
  e.minute_injured = static_cast<uint8_t>(p.minute_injured);
  e.minute_sent_off = static_cast<uint8_t>(p.minute_sent_off);
  // The stored mark lies between 1 and 10, so a player whose mark is still 0 is recorded with 1.
  e.rating = static_cast<uint8_t>(std::clamp<int>(p.rating_mark, 1, 10));
  // The limits are those of int16_t, applied while the value is still a float for the same reason
  // as with the condition above.
  e.condition_after = static_cast<int16_t>(std::clamp(p.condition_after, -32768.0f, 32767.0f));
  for (int i = 0; i < 3; ++i) e.reputation_values[i] = p.reputation_values[i];
  e.passes = p.passes;
  e.passes_completed = p.passes_completed;
  e.key_passes = p.key_passes;
  e.tackles = p.tackles;
  e.tackles_won = p.tackles_won;
  e.key_tackles = p.key_tackles;
  e.headers = p.headers;
  e.headers_won = p.headers_won;
  e.key_headers = p.key_headers;
  e.runs = p.runs;
}

// While a match is shown the captain is the one the side's team sheet names; the final
// record keeps the engine's captain, who may have changed on the pitch.
uint8_t live_captain(const KV3_MATCH_ENGINE& engine, int side) {
  // The sheet names a person, but the record wants a squad_no, so the side's players are searched
  // for that id. A negative id matches nobody.
  const int32_t captain = engine.match_managers[side].team_sheet.captain;
  for (const MATCH_PLAYER& p : engine.players[side])
    if (p.person && captain >= 0 && p.person->id == captain) return p.squad_no;
  // 255 stands for no captain, as it does for best_captain_on_pitch in the substitution code.
  return 255;
}

// Fills one side from its statistics, formation, manager and players. A nonzero live changes only
// where the captain comes from. Entries for places without a person are not written, so
// init_match_record must have run on the record first.
void fill_sheet(TEAM_SHEET& sheet, const KV3_MATCH_ENGINE& engine, int side, int live) {
  const SIDE_STATS& st = engine.side_stats[side];
  sheet.goals = static_cast<uint8_t>(st.goals);
  sheet.shoot_out_goals = st.shootout_goals;
  // The order of these six is the layout of side_counters, so moving one changes what the stored
  // bytes mean.
  const uint8_t counters[6] = {st.goals_conceded, st.penalties_awarded, st.penalties_scored,
                               st.corner_goals, st.indirect_free_kick_goals, st.direct_free_kick_goals};
  std::memcpy(sheet.side_counters, counters, sizeof counters);
  sheet.shots = st.shots;
  sheet.shots_on_target = st.shots_on_target;
  sheet.corners = st.corners;
  sheet.free_kicks = st.free_kicks;
  sheet.throw_ins = st.throw_ins;
  sheet.fouls = st.fouls;
  sheet.offsides = st.offsides;
  sheet.yellow_cards = st.yellow_cards;
  sheet.red_cards = st.sent_off;
  sheet.side_figure = engine.team_cohesion[side];
  // The possession by statistics slot (the periods, the whole match, the recent play), then
  // each third's by slot.
  for (int period = 0; period < 5; ++period) {
    // The record turns the engine's table round: the engine has the period first, the record the
    // row first. possession[2][3], the last third of slot 2, ends up in side_bytes[3][2].
    sheet.side_bytes[0][period] = st.possession[period][0];
    for (int third = 0; third < 3; ++third) sheet.side_bytes[1 + third][period] = st.possession[period][1 + third];
  }
  sheet.captain = live ? live_captain(engine, side) : st.captain;
  const FORMATION& f = engine.formations[side];
  for (int slot = 0; slot < SHEET_STARTERS; ++slot) {
    sheet.positions_first[slot] = static_cast<int16_t>(f.get_position(slot, 0));
    sheet.positions_second[slot] = static_cast<int16_t>(f.get_position(slot, 1));
  }
  sheet.team_instructions = static_cast<int32_t>(f.get_team_instructions());
  // The reputations after the match, as the engine's post-match pass worked them out (the
  // values as they stand when it has not run).
  const MATCH_MANAGER& mm = engine.match_managers[side];
  const STAFF* manager = mm.manager;
  const NON_PLAYER* np = manager ? non_player_at(manager->non_player_data) : nullptr;
  // One value decides for all three reputations, so they come either all from the match manager or
  // all from the database, never mixed. A side with no manager or no non-player data gets -1 in
  // each.
  const bool moved = mm.np_value_a > 0;
  sheet.manager = manager ? manager->id : -1;
  sheet.manager_reputations[0] = np ? (moved ? mm.np_value_a : np->current_reputation) : -1;
  sheet.manager_reputations[1] = np ? (moved ? mm.np_value_b : np->home_reputation) : -1;
  sheet.manager_reputations[2] = np ? (moved ? mm.np_value_c : np->world_reputation) : -1;
  const CLUB* club = engine.fixture ? (side == 0 ? engine.fixture->home() : engine.fixture->away()) : nullptr;
  const int16_t club_after = engine.new_club_reputation[side];
  // A new reputation of 0 or less counts as not worked out, and the club's current one is used;
  // without a club the sheet gets 0.
  sheet.club_reputation = club ? (club_after > 0 ? club_after : club->reputation) : 0;
  for (int slot = 0; slot < SHEET_ENTRIES; ++slot) {
    const MATCH_PLAYER& p = engine.players[side][slot];
    if (p.person) fill_entry(sheet.entries[slot], p, club, engine.fixture, slot);
  }
  // The side's own counters: the quick result has no player figures to add up.
  sheet.passes = st.passes;
  sheet.passes_completed = st.passes_completed;
  sheet.tackles = st.tackles;
  sheet.tackles_won = st.tackles_won;
  sheet.headers = st.headers;
  sheet.headers_won = st.headers_won;
}
}  // namespace

// Fills the whole record from the engine and stores nothing. Returns 1, or 0 with a report when
// either pointer is null. A nonzero live marks a refresh during play, which changes the gate and
// the captain.
int MATCH_STATS_STORE::build_record(KV3_MATCH_ENGINE* engine, MATCH_RECORD* record, int live) {
  if (!engine || !record) {
    report_failure(kBuildSource, __LINE__);
    return 0;
  }
  // Must come first: the later steps skip what they have no source for, such as the teams without
  // a fixture, and those fields keep their initial values.
  init_match_record(*record);
  const FIXTURE* f = engine->fixture;
  if (f) {
    record->home = f->home_id;
    record->away = f->away_id;
    record->day = f->day;
    record->year = f->year;
  }
  // Rows 0 to 2 take the zone ticks of each period. Row 3 takes the three period totals and then
  // the overall total, so its last column is left as initialised.
  for (int period = 0; period < 3; ++period)
    for (int i = 0; i < 5; ++i) record->figures[period][i] = engine->possession.zone_ticks[period][i];
  for (int i = 0; i < 3; ++i) record->figures[3][i] = engine->possession.period_ticks[i];
  record->figures[3][3] = engine->possession.all_ticks;
  // Set before the gate, which is worked out from this stored figure.
  record->attendance = engine->attendance;
  // The live refreshes carry no gate; the final build takes it from the finances.
  record->gate_receipts = !live && f && finance ? finance->gate_receipts(f, record->attendance) : 0;
  record->man_of_match = -1;
  record->referee = -1;
  const OFFICIAL* official = engine->referee.official;
  // The record keeps an index, not a pointer. Only an official inside the table has one, so the
  // bounds are tested before subtracting; otherwise the referee stays -1.
  if (official && db_officials && official >= db_officials && official < db_officials + db_official_count)
    record->referee = static_cast<int32_t>(official - db_officials);
  record->reserved[0] = engine->kit[0];
  record->reserved[1] = engine->kit[1];
  record->quick = engine->quick_result ? 1 : 0;
  // The quick result counts its ticks in minutes.
  const bool quick = engine->quick_result != 0;
  record->minute = static_cast<int16_t>(quick ? engine->tick : engine->tick / TICKS_PER_MINUTE);
  record->period_end = engine->period_end;
  record->tick_counter = static_cast<int16_t>(quick ? 0 : engine->tick_step());
  record->shoot_out = engine->shootout_state == 1 || engine->shootout_state == 4 ? 1 : 0;
  // The weather is copied as raw bytes, so the build stops if the two sizes drift apart.
  static_assert(sizeof engine->weather == sizeof record->weather);
  std::memcpy(record->weather, &engine->weather, sizeof record->weather);
  // A kick in the event list sets the flag even when the engine's state did not; the list never
  // clears it.
  if (fill_event_list(engine->event_handler, *record)) record->shoot_out = 1;
  for (int side = 0; side < 2; ++side) fill_sheet(record->sheets[side], *engine, side, live);
  return 1;
}

// The end-of-match path: builds with live at 0, so the gate and the engine's own captain are used,
// and then hands the record to write_record.
int MATCH_STATS_STORE::record_match(KV3_MATCH_ENGINE* engine, MATCH_RECORD* record) {
  if (!engine || !record) {
    report_failure(kBuildSource, __LINE__);
    return 0;
  }
  if (!build_record(engine, record, 0)) return 0;
  const bool reserve = reserve_comp && engine->fixture && engine->fixture->comp_id == reserve_comp->record_id;
  // A quick reserve match reports success without being stored, but the caller still gets the
  // filled record.
  if (reserve && record->quick) return 1;
  return write_record(engine->fixture, record, engine->event_handler);
}
