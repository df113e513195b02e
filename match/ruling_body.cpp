// The base of the ruling bodies: records, pending bans, serving, the season reset, the
// ban test and the ban texts.
#include "match/ruling_body.h"

#include <algorithm>
#include <cstdio>

#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/friendly.h"
#include "comp/reserve_comp.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/nationality_words.h"
#include "match/discipline.h"
#include "news/record_entries.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {
// Passed with the line number to report_failure, so a report names its place here.
constexpr const char* kSource = "ruling_body";
// Growing by blocks keeps most new records from moving the vector. A move invalidates BODY_RECORD
// pointers handed out earlier.
constexpr int kRecordGrowth = 100;
// Smallest buffer get_ban_text accepts, and the size of the scratch buffers it builds its parts
// in.
constexpr int kTextMin = 100;

// With no contract manager nobody counts as on trial.
bool is_trial(int32_t person) {
  if (!contract_manager) return false;
  const STAFF_CONTRACT* c = contract_manager->get_contract(staff_at(person));
  return c && contract_type(*c) == CONTRACT_TRIAL;
}

const COMP_RECORD* comp_of(const FIXTURE& f) { return comp_at(f.comp_id); }
}  // namespace

uint8_t comp_ruling_body(int32_t competition) {
  const COMP* c = comp_object(competition);
  return c ? c->ruling_body : BODY_NONE;
}

// Starts from today with no length and no ruling body. days = -1 means the ban is not counted in
// days, so a caller must set a length and bodies for it to apply anywhere.
BAN empty_ban() {
  BAN b{};
  b.matches = 0;
  b.served = 0;
  b.days = -1;
  b.start = current_date;
  std::fill(std::begin(b.bodies), std::end(b.bodies), BODY_NONE);
  b.reason = 0;
  b.reason_count = 0;
  b.flags = 0;
  return b;
}

// BAN_TIME in matches marks a ban that is not counted in matches. days stays at -1, so no number
// of days is fixed either.
BAN free_ban() {
  BAN b = empty_ban();
  b.matches = BAN_TIME;
  b.days = -1;
  return b;
}

void copy_ban(BAN& to, const BAN& from) {
  // Taken before the assignment overwrites it. The target keeps its own flags except MERGED and
  // GLOBAL, which come from the source even when they are clear there.
  const uint8_t kept = static_cast<uint8_t>(to.flags & ~(BAN_FLAG_MERGED | BAN_FLAG_GLOBAL));
  to = from;
  to.flags = static_cast<uint8_t>(kept | (from.flags & (BAN_FLAG_MERGED | BAN_FLAG_GLOBAL)));
}

// Strictly after today: asked for today's own weekday it returns the date a week later. weekday
// must be a value get_weekday can return, since nothing else ends the loop.
DATE next_weekday_after(const DATE& today, int weekday) {
  DATE d = today.add_days(1);
  while (d.get_weekday() != weekday) d = d.add_days(1);
  return d;
}

// Weekday 0 is Monday here. Unlike next_weekday_after, today itself is the answer when it already
// is a Monday.
DATE monday_on_or_after(const DATE& today) {
  DATE d = today;
  while (d.get_weekday() != 0) d = d.add_days(1);
  return d;
}

DATE next_day_of_month(const DATE& today, int day_of_month) {
  int month = today.get_month(), year = today.get_year();
  // Today still counts when the day matches. Months run from 0 to 11, so asking for the 5th on 20
  // December turns month 11 into month 0 of the next year: 5 January.
  if (today.get_day_of_month() > day_of_month) {
    if (++month > 11) {
      month = 0;
      ++year;
    }
  }
  DATE d;
  d.set_date(day_of_month, month, year, -1);
  return d;
}

// A nation of -1 with a continent of -1 makes a world body. governs and season_start both read the
// scope from these two ids.
RULING_BODY::RULING_BODY(uint8_t kind_, uint8_t index_, uint8_t severity_, int32_t nation, int32_t continent,
                         uint8_t league, uint8_t cup, uint8_t continental)
    : kind(kind_),
      index(index_),
      severity(severity_),
      nation_id(nation),
      continent_id(continent),
      league_body(league),
      cup_body(cup),
      continental_body(continental) {}

bool RULING_BODY::governs(const CLUB* club) const {
  if (!club) return false;
  const NATION* n = nation_at(club->nation);
  // The narrowest scope decides: a body with a nation never looks at its continent. A club without
  // a valid nation falls under no national or continental body, but does fall under a world body.
  if (nation_id != -1) return n && club->nation == nation_id;
  if (continent_id != -1) return n && n->continent == continent_id;
  return true;
}

// --- records -------------------------------------------------------------------------

BODY_RECORD* RULING_BODY::find_person_record(int32_t person, int create) {
  if (!discipline) return nullptr;
  // Discipline holds the place of each person's record by kind and body. The record names the
  // person in return, and both ends must change together.
  const int32_t at = discipline->get_body_record_index(person, kind, index);
  if (at != -1) {
    // Tested against the vector as well as capacity, because the index comes from another object.
    // A bad index is reported and treated as no record, even when create is set.
    if (at >= 0 && at < capacity && at < static_cast<int32_t>(records.size())) return &records[static_cast<std::size_t>(at)];
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  if (!create || !discipline->person_entry(person)) return nullptr;
  if (const DETACHED_SLOT* d = discipline->find_detached_slot(person, kind); d && d->body == index)
    report_failure(kSource, __LINE__);
  // After load the capacity equals the count, so the first new record grows the vector: 37 loaded
  // records give room for 137. Pointers from earlier calls must not be used after this.
  if (count == capacity) {
    capacity += kRecordGrowth;
    records.resize(static_cast<std::size_t>(capacity));
  }
  BODY_RECORD r{};
  r.person = person;
  // Ban indexes start at 0, so the zeroed record needs -1 to say it has no ban.
  r.ban = -1;
  records[static_cast<std::size_t>(count)] = r;
  discipline->set_body_slot(person, kind, index, count);
  // count is raised after the slot has been given the old value, so slot and record agree.
  return &records[static_cast<std::size_t>(count++)];
}

void RULING_BODY::attach_ban(int32_t person, int16_t ban_index) {
  BODY_RECORD* r = find_person_record(person, 1);
  if (!r || !discipline) return;
  BAN* added = discipline->ban_at(ban_index);
  // A record holds one ban at a time. Attaching the ban it already has must not merge that ban
  // with itself and then end it.
  if (r->ban != -1 && r->ban != ban_index) {
    const int16_t old_index = r->ban;
    if (const BAN* old = discipline->ban_at(old_index); old && added) {
      // The old length joins the new ban, which keeps its kind at 7 days a match.
      int days = old->days > 0 ? old->days : 0;
      int matches = old->has_match_length() ? old->matches : 0;
      // Lengths are converted to the kind of the new ban, days rounding up to whole matches: an
      // old 10-day ban adds (10 + 6) / 7 = 2 matches, and an old 3-match ban adds 21 days. The
      // caps keep the sums inside the byte and the 16-bit field.
      if (added->is_match_ban()) {
        matches += (days + 6) / 7;
        added->matches = static_cast<uint8_t>(std::min(added->matches + matches, 254));
      } else {
        days += matches * 7;
        added->days = static_cast<int16_t>(std::min(added->days + days, 32767));
      }
    }
    discipline->end_ban(person, old_index);
    // Looked up again after end_ban instead of relying on the earlier pointer. Without a record
    // there is nothing left to attach to.
    r = find_person_record(person, 0);
    if (!r) return;
  }
  r->ban = ban_index;
}

// Cuts the link from the record and leaves the ban itself alone. The record stays, with its card
// counts.
void RULING_BODY::detach_ban(int32_t person) {
  if (BODY_RECORD* r = find_person_record(person, 0)) r->ban = -1;
}

// Leaves a hole marked by person -1, which the loops skip until compact_records closes it. The
// link from discipline, whether a detached or an ordinary slot, is cleared first because finding
// it needs the person's id.
void RULING_BODY::drop_record(BODY_RECORD& r) {
  if (DETACHED_SLOT* d = discipline ? discipline->find_detached_slot(r.person, kind) : nullptr; d && d->body == index)
    d->record = -1;
  else if (discipline)
    discipline->set_body_slot(r.person, kind, index, -1);
  r.person = -1;
}

// Slides the live records down over the holes in their old order. With records A, hole, B, the
// last moves from place 2 to 1, count becomes 2 and capacity 102. Record pointers and indexes held
// elsewhere are stale afterwards.
void RULING_BODY::compact_records() {
  int32_t kept = 0;
  for (int32_t i = 0; i < count; ++i) {
    BODY_RECORD& r = records[static_cast<std::size_t>(i)];
    if (r.person == -1) continue;
    // A record that has not moved still has the right index in discipline. One that has moved
    // needs its slot pointed at the new place, or the next lookup would return another person's
    // record.
    if (i != kept) {
      records[static_cast<std::size_t>(kept)] = r;
      if (discipline) {
        if (DETACHED_SLOT* d = discipline->find_detached_slot(r.person, kind); d && d->body == index)
          d->record = kept;
        else
          discipline->set_body_slot(r.person, kind, index, kept);
      }
    }
    ++kept;
  }
  count = kept;
  capacity = count + kRecordGrowth;
  records.resize(static_cast<std::size_t>(capacity));
}

// A null club clears the yellow cards of all records, otherwise those of people now at that club.
// Dismissals and points are left as they are.
void RULING_BODY::reset_yellow_cards(const CLUB* club) {
  for (int32_t i = 0; i < count; ++i) {
    BODY_RECORD& r = records[static_cast<std::size_t>(i)];
    if (r.person == -1) continue;
    if (club) {
      const STAFF* s = staff_at(r.person);
      if (!s || club_at(s->club) != club) continue;
    }
    r.yellow_cards = 0;
  }
}

// --- the eight operations ------------------------------------------------------------

void RULING_BODY::season_start() {
  // A world body keeps a ban's record for fewer than 4 calendar years, the others for fewer than
  // 2. Only the year numbers are compared: for a national body a ban begun in December 2000 is
  // ended at a season start in 2002.
  const int years = nation_id == -1 && continent_id == -1 ? 4 : 2;
  const int year = current_date.get_year();
  for (int32_t i = 0; i < count; ++i) {
    BODY_RECORD& r = records[static_cast<std::size_t>(i)];
    if (r.person == -1) continue;
    const BAN* b = r.ban != -1 && discipline ? discipline->ban_at(r.ban) : nullptr;
    // Without a ban the whole record goes, cards and points included. A fresh one is made when the
    // person next needs it.
    if (!b) {
      drop_record(r);
    } else if (year - b->start.get_year() < years) {
      r.yellow_cards = 0;
      r.dismissals = 0;
      r.points = 0;
      // The two top bits survive the season, the lower six are cleared.
      r.rule_flags &= 0xC0;
    } else {
      // Kept aside because end_ban and drop_record work on the record this id comes from.
      const int32_t person = r.person;
      discipline->end_ban(person, r.ban);
      drop_record(records[static_cast<std::size_t>(i)]);
    }
  }
  // Done after the loop, since closing holes during it would shift records under the index.
  compact_records();
}

void RULING_BODY::daily_update(const DATE& today) {
  for (std::size_t i = 0; i < pending.size();) {
    PENDING_BAN p = pending[i];
    // The scan stops at the first ban that is not due, so entries behind it wait their turn.
    if (p.effective.is_after(today)) break;
    p.ban.start = p.effective;
    // Removed before the person is looked up, so a ban whose person has no record is dropped
    // instead of being tried again each day. p is a copy because the erase destroys the entry.
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    BODY_RECORD* r = find_person_record(p.person, 0);
    if (!r || !discipline) continue;
    // The person's present ban is brought up to date before the new one is weighed against it, and
    // the record is then read afresh.
    discipline->update_ban(p.person, index, 0);
    r = find_person_record(p.person, 0);
    if (!r) continue;
    BAN* current = r->ban != -1 ? discipline->ban_at(r->ban) : nullptr;
    if (!current) {
      p.ban.flags &= static_cast<uint8_t>(~BAN_FLAG_MERGED);
      discipline->add_ban(p.person, p.ban);
    } else {
      // Both bans are marked as merged, and the length is added in the unit of the ban already
      // running: 3 matches on top of 10 days give 31 days, 10 days on top of 2 matches give 4
      // matches.
      p.ban.flags |= BAN_FLAG_MERGED;
      current->flags |= BAN_FLAG_MERGED;
      if (p.ban.is_match_ban()) {
        if (current->is_match_ban())
          current->matches = static_cast<uint8_t>(std::min(current->matches + p.ban.matches, 254));
        else
          current->days = static_cast<int16_t>(std::min(current->days + 7 * p.ban.matches, 32767));
      } else if (current->days == -1) {
        current->matches = static_cast<uint8_t>(std::min(current->matches + (p.ban.days + 6) / 7, 254));
      } else {
        current->days = static_cast<int16_t>(std::min(current->days + p.ban.days, 32767));
      }
    }
    // The news carries the new ban as it was pended, not the merged total.
    discipline->raise_ban_news(p.person, p.ban, &p.fixture);
    i = 0;
  }
}

// The base has no card rules of its own. The zeros returned below mean no ban, while load_extra
// returns 1 so that a body without extra data still loads.
void RULING_BODY::process_card(const TEAM_SHEET_ENTRY&, const FIXTURE&) {}
int RULING_BODY::check_points_ban(int32_t, const FIXTURE&) { return 0; }
// The base has no name to give, so reaching this is reported as a failure.
int RULING_BODY::get_name(char*, int, int) const {
  report_failure(kSource, __LINE__);
  return 0;
}
int RULING_BODY::next_booking_ban(const BODY_RECORD&, uint8_t*, uint8_t*, int32_t) const { return 0; }
int RULING_BODY::load_extra(DISCIPLINE_READER&) { return 1; }
void RULING_BODY::save_extra(DISCIPLINE_WRITER&) const {}

// --- matches ---------------------------------------------------------------------------

void RULING_BODY::process_match(const FIXTURE& fixture, const MATCH_RECORD& record, int home, int away,
                                int count_served) {
  if (!discipline) return;
  const COMP_RECORD* comp = comp_of(fixture);
  // Matches of the reserve competition are treated like friendlies.
  const bool friendly_comp =
      (comp && FRIENDLY::is_friendly(comp)) || (reserve_comp && fixture.comp_id == reserve_comp->record_id);
  const bool british = nation_id != -1 && (nation_id == idx::ENGLAND || nation_id == idx::SCOTLAND ||
                                           nation_id == idx::NORTHERN_IRELAND || nation_id == idx::WALES ||
                                           nation_id == idx::REPUBLIC_OF_IRELAND);
  // Bodies of these five nations judge friendlies by their full rules. For the others the filter
  // further down lets through only grave straight reds.
  const bool friendly_mode = friendly_comp && !british;
  const bool national_side = is_national_team_index(fixture.home_id);
  const int32_t people = discipline->people();
  const int judged[2] = {home, away};

  // Serving comes before the cards are judged, so a ban earned in this match is not also served by
  // it.
  if (count_served) {
    for (int side = 0; side < 2; ++side) {
      if (!judged[side]) continue;
      const int32_t club_index = side == 0 ? fixture.home_id : fixture.away_id;
      const CLUB* club = club_at(club_index);
      if (!club) continue;
      const int8_t first_team = side == 0 ? fixture.home_first_team : fixture.away_first_team;
      const bool first_national = is_national_team_index(club_index) && db_nation_count > 0 &&
                                  club_index < first_national_team_index(db_nation_count);
      // For these sides the world bans are advanced in one call and the squad is not walked.
      if (first_national && first_team != 0) {
        discipline->advance_world_bans(club);
        continue;
      }
      for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
        const int32_t person = club->squad[k];
        // Players on trial do not serve this body's bans through the club's matches.
        if (person < 0 || person >= people || is_trial(person)) continue;
        discipline->update_ban(person, index, 1);
      }
    }
  }

  for (int side = 0; side < 2; ++side) {
    if (!judged[side]) continue;
    const TEAM_SHEET& sheet = record.sheets[side];
    for (int k = 0; k < SHEET_ENTRIES; ++k) {
      const TEAM_SHEET_ENTRY entry = sheet.entries[k];
      if (entry.person == -1 || entry.player == -1) continue;
      // Starters come first on the sheet. A substitute who never came on is not judged.
      if (k >= SHEET_STARTERS && entry.minute_on == SHEET_NEVER_ON) continue;
      if (entry.person < 0 || entry.person >= people) continue;
      // An offence dealt with here replaces the body's own card rule, so the same card is not
      // punished twice.
      if (discipline->apply_gravest_offence(entry, fixture, this)) continue;
      if (!national_side && is_trial(entry.person)) continue;
      // In a friendly the card must be a red not reached by two bookings, with a card reason of 10
      // or more. A straight red with reason 11 is judged, one with reason 9 is not, nor is any red
      // with 2 bookings.
      if (friendly_mode &&
          !(entry.red_cards != 0 && entry.bookings < 2 && (entry.first_card_reason >= 10 || entry.second_card_reason >= 10)))
        continue;
      process_card(entry, fixture);
    }
  }
}

bool RULING_BODY::is_banned_for(int32_t person, int global_only, int ahead, const FIXTURE* fixture) {
  if (!discipline) return false;
  if (!find_person_record(person, 0)) return false;
  // Updating may change what the person's record holds, so both record and ban are read after it.
  discipline->update_ban(person, index, 0);
  const BODY_RECORD* r = find_person_record(person, 0);
  const BAN* b = r && r->ban != -1 ? discipline->ban_at(r->ban) : nullptr;
  if (!b) return false;
  if (global_only && !(b->flags & BAN_FLAG_GLOBAL)) return false;
  const DATE today = current_date;
  // The ban has begun. A 10-day ban covers a fixture 9 days after its start but not one 10 days
  // after. For a 2-match ban with 1 served, ahead 1 gives 2 <= 2, banned, and ahead 2 gives 3,
  // free.
  if (!today.is_before(b->start)) {
    if (!b->is_match_ban()) return !fixture || fixture->date().days_between(b->start) < b->days;
    return b->served + ahead <= b->matches;
  }
  // A ban that starts later can only matter for a given fixture on or after its start.
  if (!fixture) return false;
  const DATE when = fixture->date();
  if (when.is_before(b->start) || !fixture_manager) return false;
  const STAFF* s = staff_at(person);
  // The person's side is matched by club or national team. When neither is the home side he is
  // taken to be with the away side.
  const bool home_side = s && (fixture->home_id == s->club || fixture->home_id == s->national_team);
  const int32_t club = home_side ? fixture->home_id : fixture->away_id;
  const int first_team = home_side ? fixture->home_first_team : fixture->away_first_team;
  const uint8_t own = comp_ruling_body(fixture->comp_id);
  LLIST found;
  found.init();
  fixture_manager->get_fixtures_between(b->start.get_day_of_year(), b->start.get_year(), when.get_day_of_year(),
                                        when.get_year(), club, &found, -1, -2, first_team);
  int coming = 0;
  for (LLIST_NODE* n = found.first; n; n = n->next) {
    FIXTURE f;
    std::memcpy(&f, n->data, sizeof f);
    // Only unplayed matches under the same ruling body as the fixture use up the ban.
    if (f.home_goals == FIXTURE_NO_RESULT && own != BODY_NONE && comp_ruling_body(f.comp_id) == own) ++coming;
  }
  found.clear();
  if (!b->is_match_ban()) return true;
  // With 2 matches to serve he is out while at most 2 such fixtures are found, and free from the
  // third.
  return b->matches >= coming;
}

// Fills in the ban and the person and returns 1, or returns 0 when the offence earns nothing. The
// bodies are left empty and the start is today, so the caller sets the scope.
int RULING_BODY::make_offence_ban(PENDING_BAN& p, const TEAM_SHEET_ENTRY& entry, int in_matches) const {
  int code = -1;
  // The card after the bookings is the red one: with no booking the first card's reason counts,
  // with one the second's. Two bookings leave -1, which the range check turns away.
  if (entry.bookings == 0)
    code = entry.first_card_reason;
  else if (entry.bookings == 1)
    code = entry.second_card_reason;
  if (code < 9 || code > 12) return 0;
  const int s = severity;
  int m = 0;
  switch (code) {
    // Length in matches grows with the body's severity, in whole numbers. At severity 10 the codes
    // 9 to 12 give 2, 3, 8 and 26 matches, the last from 12 + 70 / 5. Below severity 3 codes 9 and
    // 10 give no ban.
    case 9: m = s < 3 ? 0 : s < 8 ? 1 : s < 15 ? 2 : 3; break;
    case 10: m = s < 3 ? 0 : s < 5 ? 1 : s < 9 ? 2 : s < 13 ? 3 : s < 17 ? 4 : 5; break;
    case 11: m = 4 + (2 * s) / 5; break;
    default: m = 12 + (7 * s) / 5; break;
  }
  if (m == 0) return 0;
  p.ban = empty_ban();
  if (in_matches) {
    p.ban.matches = static_cast<uint8_t>(std::min(m, 254));
    p.ban.days = -1;
  } else {
    p.ban.matches = BAN_TIME;
    // A match counts as a week: 3 matches become 21 days.
    p.ban.days = static_cast<int16_t>(7 * m);
  }
  p.ban.reason = BAN_REASON_MISCONDUCT;
  p.person = entry.person;
  return 1;
}

// Does not create a record, so someone this body has never dealt with gets 0.
int RULING_BODY::next_booking_ban_of(int32_t person, uint8_t* matches, uint8_t* days, int32_t competition) {
  const BODY_RECORD* r = find_person_record(person, 0);
  return r ? next_booking_ban(*r, matches, days, competition) : 0;
}

// --- texts ---------------------------------------------------------------------------

int RULING_BODY::get_ban_text(int32_t person, char* text, int length) {
  if (!text || length < kTextMin) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!discipline || !find_person_record(person, 0)) return 0;
  discipline->update_ban(person, index, 0);
  const BODY_RECORD* r = find_person_record(person, 0);
  if (!r) return 0;
  const size_t cap = static_cast<size_t>(length);
  const BAN* b = r->ban != -1 ? discipline->ban_at(r->ban) : nullptr;
  if (!b) {
    // 255 stands for not set. A match count still at 128 or above tells the text below to speak of
    // days: m 255 with d 14 gives a 14 day ban.
    uint8_t m = 255, d = 255;
    const STAFF* s = staff_at(person);
    const CLUB* c = s ? club_at(s->club) : nullptr;
    // The person's club division serves as the competition, or -1 without a club.
    if (!next_booking_ban(*r, &m, &d, c ? c->division : -1)) return 0;
    char scope[kTextMin] = "";
    get_name(scope, kTextMin, 4);
    if (m >= 128)
      format_text(text, cap, "One yellow card away from {}<%s - Scope(e.g.European)> <%d - Number(e.g.3)> day ban", 100,
                  scope, int{d});
    else if (m == 1)
      format_text(text, cap, "One yellow card away from {}<%s - Scope(e.g.European)> 1 match ban", 100, scope);
    else
      format_text(text, cap, "One yellow card away from {}<%s - Scope(e.g.European)> <%d - Number(e.g.3)> match ban", 100,
                  scope, int{m});
    return 1;
  }
  // A ban can name several bodies. Only the first one named tells about it, so that asking each
  // body in turn does not repeat the same ban.
  for (int k = 0; k < BODY_KINDS; ++k) {
    if (b->bodies[k] == BODY_NONE) continue;
    if (b->bodies[k] != index) return 0;
    break;
  }
  char scope[kTextMin] = "";
  if ((b->flags & BAN_FLAG_GLOBAL) && index == 0)
    format_text(scope, sizeof scope, "global");
  else
    get_name(scope, kTextMin, 4);
  char reason[kTextMin] = "";
  DISCIPLINE::reason_text(*b, reason, kTextMin);
  const DATE today = current_date;
  const bool started = !today.is_before(b->start);
  char length_text[kTextMin] = "";
  int left_matches = 0;
  if (b->has_match_length()) {
    left_matches = b->matches - b->served;
  } else {
    int left = b->days;
    // Days run down only once the ban has started. A span of 0 years and 12 days leaves 18 of 30
    // days, and the result is held at 0 or more before it is put into words.
    if (started) {
      const DATE span = b->start.span_to(today);
      left -= span.get_year() * 365 + span.get_day_of_year();
    }
    duration_text(std::max(left, 0), length_text, kTextMin, 0);
  }
  // A ban still to come also states its start date. In both branches one match left needs its own
  // singular wording.
  if (!started) {
    char date[DATE_TEXT_SIZE] = "";
    b->start.format_numeric(date, sizeof date, 255);
    if (b->has_match_length() && left_matches == 1)
      format_text(text, cap,
                  "1 match {}<%s - Scope(e.g.European)> ban starting on {}<%s - Date(e.g.13/12/1998)> (<%s - Reason "
                  "string(e.g.Misconduct)>)",
                  100, 100, scope, date, reason);
    else if (b->has_match_length())
      format_text(text, cap,
                  "<%d - Number(e.g.3)> match {}<%s - Scope(e.g.European)> ban starting on {}<%s - "
                  "Date(e.g.13/12/1998)> (<%s - Reason string(e.g.Misconduct)>)",
                  100, 100, left_matches, scope, date, reason);
    else
      format_text(text, cap,
                  "<%s - Time length(e.g.5 months)> {}<%s - Scope(e.g.World)> ban starting on <%s - "
                  "Date(e.g.13/12/1998)>  (<%s - Reason string(e.g.Misconduct)>)",
                  100, length_text, scope, date, reason);
  } else if (b->has_match_length() && left_matches == 1) {
    format_text(text, cap, "1 match {}<%s - Scope(e.g.European)> ban  (<%s - Reason string(e.g.Misconduct)>)", 100,
                scope, reason);
  } else if (b->has_match_length()) {
    format_text(text, cap,
                "<%d - Number(e.g.3)> match {}<%s - Scope(e.g.European)> ban  (<%s - Reason string(e.g.Misconduct)>)",
                100, left_matches, scope, reason);
  } else {
    format_text(text, cap,
                "<%s - Time length(e.g.5 months)> {}<%s - Scope(e.g.World)> ban  (<%s - Reason string(e.g.Misconduct)>)",
                100, length_text, scope, reason);
  }
  return 1;
}

// line and source are the caller's, so a buffer that is too short is reported at the place that
// passed it. The three helpers below do the same.
int RULING_BODY::nation_name(int32_t nation, char* text, int length, int form, int line, const char* source) const {
  if (!text || length < 20) {
    report_failure(source, line);
    return 0;
  }
  return nationality_word(nation_at(nation), text, length, form);
}

int RULING_BODY::continent_name(int32_t continent, char* text, int length, int form, int line,
                                const char* source) const {
  if (!text || length < 20) {
    report_failure(source, line);
    return 0;
  }
  return continent_adjective(continent_at(continent), text, length, form);
}

int RULING_BODY::region_text(int region, char* text, int length, int line, const char* source) const {
  if (!text || length < 20) {
    report_failure(source, line);
    return 0;
  }
  return region_name(region, text, length, 4);
}

int RULING_BODY::fixed_name(const char* name, char* text, int length, int line, const char* source) const {
  if (!text || length < 20) {
    report_failure(source, line);
    return 0;
  }
  // The name is itself the format text, so it must hold no fields that would need arguments.
  format_text(text, static_cast<size_t>(length), name);
  return 1;
}

// --- the rule kit --------------------------------------------------------------------

int RULING_BODY::red_card_offence(const TEAM_SHEET_ENTRY& e) {
  if (e.bookings == 0) return e.first_card_reason;
  if (e.bookings == 1) return e.second_card_reason;
  return -1;
}

// Creates the record when missing, which may grow the vector, so earlier record pointers are
// stale. Someone without a card gets null unless every_player is set.
BODY_RECORD* RULING_BODY::rule_record(const TEAM_SHEET_ENTRY& e, bool every_player) {
  if (!every_player && !booked(e) && !dismissed(e)) return nullptr;
  return find_person_record(e.person, 1);
}

// Takes effect without the pending list. The ban is added before its news is raised.
void RULING_BODY::add_direct_ban(int32_t person, BAN& ban, const FIXTURE& fixture) {
  if (!discipline) return;
  discipline->add_ban(person, ban);
  discipline->raise_ban_news(person, ban, &fixture);
}

void RULING_BODY::issue_ban(const TEAM_SHEET_ENTRY& e, const FIXTURE& fixture, int yellow, int yellow_reason,
                            int yellow_count, int red, bool red_last, const DATE& start, uint8_t league,
                            uint8_t cup) {
  // Yellow and red lengths make one ban: 1 + 2 gives 3 matches. A sum of zero issues nothing.
  const int sum = yellow + red;
  if (sum <= 0) return;
  BAN b = empty_ban();
  b.matches = static_cast<uint8_t>(std::min(sum, 254));
  b.days = -1;
  b.start = start;
  // When either is given, the league and cup bodies replace this body's own entry, and one left at
  // BODY_NONE stays without effect. Otherwise the ban counts for this body alone.
  if (league != BODY_NONE || cup != BODY_NONE) {
    b.bodies[BODY_KIND_LEAGUE] = league;
    b.bodies[BODY_KIND_CUP] = cup;
  } else {
    b.bodies[kind] = index;
  }
  // One ban can state one reason. For yellow 1 and red 2, red_last gives the red card as the
  // reason with count 1. Without it the yellow reason and its count are kept.
  const bool red_reason = red_last ? red > 0 : yellow == 0;
  b.reason = static_cast<uint8_t>(red_reason ? BAN_REASON_RED : yellow_reason);
  b.reason_count = static_cast<int16_t>(red_reason ? 1 : yellow_count);
  b.flags = 0;
  add_direct_ban(e.person, b, fixture);
}

void RULING_BODY::pend_offence_ban(const TEAM_SHEET_ENTRY& e, const FIXTURE& fixture, const DATE& effective) {
  if (!dismissed(e)) return;
  PENDING_BAN p{};
  if (!make_offence_ban(p, e, 1)) return;
  p.ban.bodies[kind] = index;
  // The fixture is stored by value, because daily_update needs it for the news when the ban takes
  // effect.
  p.fixture = fixture;
  p.effective = effective;
  pending.push_back(p);
}

// --- the section of discipline.dat -----------------------------------------------------

int RULING_BODY::load(DISCIPLINE_READER& in, int32_t people) {
  int32_t n = 0;
  // The count is held against the bytes left before memory is reserved, in 64 bits so that the
  // product cannot overflow.
  if (!in.take(&n, 4) || n < 0 || static_cast<uint64_t>(n) * sizeof(BODY_RECORD) > in.remaining()) return 0;
  std::vector<BODY_RECORD> read(static_cast<std::size_t>(n));
  if (n > 0 && !in.take(read.data(), sizeof(BODY_RECORD) * static_cast<std::size_t>(n))) return 0;
  for (const BODY_RECORD& r : read)
    if (r.person < -1 || r.person >= people || r.ban < -1) return 0;
  int16_t np = 0;
  if (!in.take(&np, 2) || np < 0 || static_cast<uint64_t>(np) * sizeof(PENDING_BAN) > in.remaining()) return 0;
  std::vector<PENDING_BAN> waiting(static_cast<std::size_t>(np));
  for (PENDING_BAN& p : waiting) {
    if (!in.take(&p, sizeof p)) return 0;
    // The pointer slots are ours to rebuild: the ids must name records of the world.
    p.fixture.comp_slot = p.fixture.stadium_slot = p.fixture.home_slot = p.fixture.away_slot = 0;
    if (p.person < 0 || p.person >= people) return 0;
    if (p.fixture.comp_id < -1 || p.fixture.comp_id >= db_comp_count) return 0;
    if (p.fixture.stadium_id < -1 || p.fixture.stadium_id >= db_stadium_count) return 0;
    if (p.fixture.home_id < -1 || p.fixture.home_id >= db_club_count) return 0;
    if (p.fixture.away_id < -1 || p.fixture.away_id >= db_club_count) return 0;
    for (uint8_t b : p.ban.bodies)
      if (b != BODY_NONE && b >= RULING_BODIES) return 0;
  }
  records = std::move(read);
  // No spare room is kept after loading, so the next new record grows the vector.
  count = capacity = n;
  pending = std::move(waiting);
  return load_extra(in);
}

// Must write the same order and sizes that load reads. The structs go out as raw bytes, so
// changing their layout changes the file format.
void RULING_BODY::save(DISCIPLINE_WRITER& out) const {
  put_bytes(out, &count, 4);
  // Only the first count records are written, not the spare ones behind them.
  if (count > 0) put_bytes(out, records.data(), sizeof(BODY_RECORD) * static_cast<std::size_t>(count));
  const int16_t np = static_cast<int16_t>(pending.size());
  put_bytes(out, &np, 2);
  for (const PENDING_BAN& p : pending) put_bytes(out, &p, sizeof p);
  save_extra(out);
}
