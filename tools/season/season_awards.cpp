/*
 * Turns the state of a running game's awards into report lines, a list of the day's winners, and
 * faults where a winner or a rating list breaks a rule. AwardLog finds what is new by comparing
 * the awards with what it remembered at its previous after_day call, so it is meant to run once
 * after each day. Its fresh list is the input of audit_award_winners and must be read before the
 * next call clears it. The list audit and the chain report keep no state and read the award
 * manager as it stands.
 */
#include "season_awards.h"

#include <algorithm>
#include <cstring>

#include "award/award_manager.h"
#include "comp/comp_util.h"
#include "database/database.h"
#include "database/person_names.h"
#include "people/player_regen.h"
#include "platform/llist.h"
#include "season_audit.h"
#include "season_log.h"
#include "state/game_globals.h"

namespace season {

namespace {

// Gives "-" when the person is not in the table or his name comes out empty, so a line never shows
// a blank name.
std::string name_of(int32_t person) {
  char text[PERSON_NAME_CAPACITY] = "";
  if (const STAFF* s = staff_at(person)) staff_name(s, text, sizeof text, 1);
  return text[0] ? text : "-";
}
}  // namespace

std::string stored_name(int32_t first, int32_t second, int32_t common, int32_t person) {
  char text[PERSON_NAME_CAPACITY] = "";
  staff_name_from_indexes(first, second, common, text, sizeof text, 1, person);
  return text[0] ? text : "-";
}

namespace {
// "no club" stands for -1 and equally for an index outside the table; the audit tells the two
// apart.
std::string club_words(int32_t club) { return club_at(club) ? club_at(club)->long_name : "no club"; }
std::string award_words(const AWARD* a) { return a && a->record() ? a->record()->name : "-"; }
std::string award_where(int32_t slot, int32_t position) {
  const AWARD* a = award_manager ? award_manager->get_award(slot, position) : nullptr;
  return printed("%s (slot %d position %d)", award_words(a).c_str(), slot, position);
}

// A span of seasons is shortened to its last two digits: 2003 and 2004 give "2003/04", 1999 and
// 2000 give "1999/00", and equal years give the one year.
std::string range_of(int first, int last) {
  return first == last ? printed("%d", last) : printed("%d/%02d", first, last % 100);
}
}  // namespace

// The first pass fills the seen sets, the chain offsets and the two per-person tables, which stay
// as the base for the first real day. Just the output it made is dropped.
AwardLog::AwardLog() {
  after_day();
  lines.clear();
  reader_lines.clear();
  fresh.clear();
}

void AwardLog::after_day() {
  fresh.clear();
  if (!award_manager) return;
  // The day whose decisions show now: the one before the date the game is on.
  const DATE day = current_date.subtract_days(1);
  // A return inside this visitor ends the work on one award; the walk goes on with the next.
  each_award([&](int32_t s, int32_t i, const AWARD* a) {
    if (const auto* m = dynamic_cast<const MONTH_AWARD*>(a)) {
      for (int k = 0; k < m->months_in_use(); ++k) {
        const MONTH_DATA& d = m->month_data(k);
        // The person is tested first, so a month without a winner is not marked as seen and is
        // looked at again the next day. The plus signs hand emplace temporary copies, not
        // references into the record.
        if (d.person < 0 || !months_seen_.emplace(s, i, +d.year, +d.month).second) continue;
        // Months are stored from 0, so the line prints one more; the key in months_seen_ keeps the
        // stored number.
        lines.push_back(printed("award-month %d %d %d %d %d %d", s, i, +d.year, d.month + 1, +d.person, +d.club));
        reader_lines.push_back(printed("%s %s, %s %d: %s (%s)", date_text(day).c_str(), award_words(a).c_str(),
                                       get_month_name(d.month), +d.year, name_of(d.person).c_str(),
                                       club_words(d.club).c_str()));
        fresh.push_back({s, i, 0, d.person, d.club, day});
      }
    }
    if (const auto* y = dynamic_cast<const YEAR_AWARD*>(a)) {
      const AWARD_SHORTLIST* list = y->get_shortlist();
      if (list && list->count() > 0) {
        // emplace leaves an existing entry alone, so it->second is still the date of the shortlist
        // told last. A different decision date means a new shortlist; the same date on later days
        // tells nothing.
        auto [it, added] = shortlists_seen_.emplace(std::make_pair(s, i), list->decision_date());
        if (added || !it->second.same_day_as(list->decision_date())) {
          it->second = list->decision_date();
          lines.push_back(printed("award-shortlist %d %d %s %d", s, i, date_text(list->decision_date()).c_str(),
                                  +list->count()));
          std::string names;
          for (const SHORTLIST_CANDIDATE& c : list->candidates()) names += (names.empty() ? "" : ", ") + name_of(c.person);
          reader_lines.push_back(printed("%s %s shortlist: %s", date_text(day).c_str(), award_words(a).c_str(),
                                         names.c_str()));
        }
      }
    }
    const auto* year = dynamic_cast<const YEAR_AWARD*>(a);
    const auto* team = dynamic_cast<const TEAM_AWARD*>(a);
    // An award that is neither a year nor a team award gets -1, equals the -1 its entry starts
    // with, and leaves at the comparison below.
    const int32_t end = year ? year->last_offset : team ? team->last_offset : -1;
    auto [known, added] = chain_ends_.emplace(std::make_pair(s, i), -1);
    if (end == known->second) return;
    // Remembered before the records are read, so one change of the chain's end is handled once
    // even if the list comes back empty.
    known->second = end;
    // The newest result or team the chain gained.
    if (year) {
      const std::vector<PAST_YEAR_AWARD> past = records_of<PAST_YEAR_AWARD>(year->get_past_results());
      if (past.empty()) return;
      // Places are told as 1 to 3, and an empty one is skipped without moving the others up.
      for (int p = 0; p < 3; ++p)
        if (past.back().places[p].person >= 0)
          fresh.push_back({s, i, p + 1, past.back().places[p].person, past.back().places[p].club, day});
    } else if (team) {
      const std::vector<TEAM_AWARD_BLOCK> past =
          records_of<TEAM_AWARD_BLOCK>(award_manager->get_past_team_awards(team->first_offset, team->last_offset));
      if (past.empty()) return;
      for (const TEAM_AWARD_SLOT& t : past.back().slots)
        if (t.person >= 0) fresh.push_back({s, i, 0, t.person, t.club, day});
    }
    (void)added;
  });
  // players_ and retired_ still hold the state after the previous call, that is, as this day
  // began. Both loops must therefore run before the tables are rebuilt below. A person whose index
  // lies beyond the old table counts as neither.
  for (AwardWinner& w : fresh)
    w.was_player = w.person >= 0 && static_cast<std::size_t>(w.person) < players_.size() && players_[+w.person];
  for (AwardWinner& w : fresh)
    w.was_retired = w.person >= 0 && static_cast<std::size_t>(w.person) < retired_.size() && retired_[+w.person];
  // assign resizes as well as clears, so the tables follow a staff table that has grown or shrunk.
  players_.assign(static_cast<std::size_t>(std::max(db_staff_count, 0)), false);
  retired_.assign(players_.size(), false);
  for (int32_t p = 0; p < db_staff_count; ++p) {
    players_[static_cast<std::size_t>(p)] = db_staff[p].player_data >= 0;
    retired_[static_cast<std::size_t>(p)] = PLAYER_REGEN::retirement_state(&db_staff[p]) == RETIREMENT_RETIRED;
  }
}

// An unbound award or an unknown person ends the checks for that winner, since the later ones read
// the group and the person. The rest are independent, so one winner can give several faults.
void audit_award_winners(const std::vector<AwardWinner>& winners, std::vector<AuditFault>& out) {
  for (const AwardWinner& w : winners) {
    const AWARD* a = award_manager ? award_manager->get_award(w.slot, w.position) : nullptr;
    const NATION_AWARDS* group = award_manager ? award_manager->get_group(w.slot) : nullptr;
    const std::string where = award_where(w.slot, w.position);
    const STAFF* person = award_person_ok(w.person) ? staff_at(w.person) : nullptr;
    if (!a || !group || !a->is_bound()) {
      out.push_back({"award_bound", where, "a winner of an award that is not bound"});
      continue;
    }
    if (!person) {
      out.push_back({"award_winner", where, printed("person %d is none of the table", w.person)});
      continue;
    }
    // The awards come before the day's retirements: a player may stop playing after his award.
    const bool right_kind = a->player_award ? player_data_of(person) != nullptr || w.was_player
                                            : non_player_data_of(person) != nullptr;
    // A man who had ended his career as the day began waits for his regen with his playing
    // record until another takes it: a season's player award passes him over (a month's
    // may name him for the matches he played in it).
    if (a->player_award && !dynamic_cast<const MONTH_AWARD*>(a) && w.was_retired)
      out.push_back({"award_retired", where,
                     printed("person %d (%s, on %s) had retired from playing", w.person, name_of(w.person).c_str(),
                             date_text(w.date).c_str())});
    if (!right_kind)
      out.push_back({"award_kind", where,
                     printed("person %d (%s, job %d, on %s) is no %s", w.person, name_of(w.person).c_str(),
                             +person->club_job, date_text(w.date).c_str(), a->player_award ? "player" : "manager")});
    // A negative limit means none. The limit itself is allowed: with 21, a winner of 21 passes and
    // one of 22 is a fault.
    const int limit = group->age_limit(w.position);
    if (limit >= 0 && person->age > limit)
      out.push_back({"award_age", where, printed("person %d is %d, the limit %d", w.person, +person->age, limit)});
    // -1 is accepted here as having no club, but an award of a domestic division still faults it
    // below.
    const CLUB* club = club_at(w.club);
    if (w.club != -1 && !club) out.push_back({"award_club", where, printed("club %d is none of the table", w.club)});
    // A club plays in a regional championship through its group, whatever its division.
    if (a->comp >= 0 && is_domestic_division(a->comp) && (!club || (club->division != a->comp && club->group != a->comp)))
      out.push_back({"award_division", where,
                     printed("person %d at club %d of division %d, not %d", w.person, w.club, club ? club->division : -1,
                             a->comp)});
  }
}

void audit_award_lists(std::vector<AuditFault>& out) {
  if (!award_manager) return;
  // Works on any entry type with a person and games. The set is new for each call, so a person may
  // stand in several lists but just once in each; his second entry fails the insert and is
  // reported.
  auto check = [&](const char* name, const auto& entries) {
    std::set<int32_t> people;
    for (const auto& e : entries) {
      if (!award_person_ok(e.person) || !people.insert(+e.person).second || e.games < 1)
        out.push_back({"award_list", name, printed("entry of person %d with %d games", +e.person, +e.games)});
    }
  };
  check("season list", award_manager->season_list()->entries());
  check("calendar list", award_manager->calendar_list()->entries());
  for (const YEAR_RATING_ENTRY& e : award_manager->season_list()->entries())
    if (e.nationality != -1 && !nation_at(e.nationality))
      out.push_back({"award_list", "season list", printed("person %d of nation %d", +e.person, +e.nationality)});
  // Slots without a group or without month ratings are passed over.
  for (int32_t s = 0; s < AWARD_GROUP_SLOTS; ++s) {
    const NATION_AWARDS* group = award_manager->get_group(s);
    const MONTH_RATINGS* month = group ? group->month_ratings() : nullptr;
    if (!month) continue;
    const std::string where = printed("month list of slot %d", s);
    check(where.c_str(), month->entries());
    // Both sides count months from 0; one is added for the message alone.
    if (month->month() != current_date.get_month() || month->year() != current_date.get_year())
      out.push_back({"award_month", where, printed("month %d %d on %s", month->month() + 1, +month->year(),
                                                   date_text(current_date).c_str())});
  }
}

// Machine lines come one per person, reader's lines one per record, with all its people on it.
void award_chain_lines(std::vector<std::string>& machine, std::vector<std::string>& reader) {
  each_award([&](int32_t s, int32_t i, const AWARD* a) {
    if (const auto* y = dynamic_cast<const YEAR_AWARD*>(a)) {
      for (const PAST_YEAR_AWARD& r : records_of<PAST_YEAR_AWARD>(y->get_past_results())) {
        // The range runs back from the result's year by the award's span: year 2004 with span 1
        // reads "2003/04", with span 0 just "2004".
        std::string text = printed("%s %s:", award_words(a).c_str(), range_of(r.year - y->span, r.year).c_str());
        for (int p = 0; p < 3; ++p) {
          const PAST_YEAR_PLACE& place = r.places[p];
          if (place.person < 0) continue;
          // The value is always in the machine line, while the reader sees it only where the award
          // shows it.
          machine.push_back(printed("award-year %d %d %d %d %d %d %d", s, i, +r.year, p + 1, +place.person, +place.club,
                                    +place.value));
          text += printed(" %d %s (%s)", p + 1, stored_name(place.names[0], place.names[1], place.names[2], place.person).c_str(), club_words(place.club).c_str());
          if (y->show_value) text += printed(" %d", +place.value);
        }
        reader.push_back(text);
      }
    } else if (const auto* t = dynamic_cast<const TEAM_AWARD*>(a)) {
      for (const TEAM_AWARD_BLOCK& b : records_of<TEAM_AWARD_BLOCK>(
               award_manager->get_past_team_awards(t->first_offset, t->last_offset))) {
        std::string text = printed("%s %s:", award_words(a).c_str(), range_of(b.first.year, b.last.year).c_str());
        for (const TEAM_AWARD_SLOT& slot : b.slots) {
          if (slot.person < 0) continue;
          machine.push_back(printed("award-team %d %d %d %d %d %d", s, i, +b.first.year, +b.last.year, +slot.person,
                                    +slot.club));
          // Each name brings its own comma, and the last is taken off after the loop. A team with
          // no one in it ends in the heading's colon and is kept as it is.
          text += " " + stored_name(slot.names[0], slot.names[1], slot.names[2], slot.person) + ",";
        }
        if (text.back() == ',') text.pop_back();
        reader.push_back(text);
      }
    }
  });
}

}  // namespace season
