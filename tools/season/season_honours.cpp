/*
 * Maps each honour's entry text to the name it shows now, and compares that map with the one kept
 * from the previous call. The entries come from the awards' month, year and team results, then
 * from the two history tables of the world database. Entry texts are the only link between two
 * calls, so they must be built the same way each time. The first call has nothing to compare with
 * and only fills the map.
 */
#include "season_honours.h"

#include "award/month_award.h"
#include "award/team_award.h"
#include "award/year_award.h"
#include "database/comp_history.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/staff_comp_history.h"
#include "season_audit.h"
#include "season_awards.h"
#include "season_log.h"

namespace season {

namespace {

// Gives an empty text when no staff record stands at the index, so the entry stays in the map with
// an empty name.
std::string person_now(int32_t person) {
  char text[PERSON_NAME_CAPACITY] = "";
  if (const STAFF* s = staff_at(person)) staff_name(s, text, sizeof text, 1);
  return text;
}

std::string award_name(const AWARD* a) { return a && a->record() ? a->record()->name : "-"; }

}  // namespace

std::map<std::string, std::string> honour_names() {
  std::map<std::string, std::string> names;
  each_award([&](int32_t s, int32_t i, const AWARD* a) {
    // Slot and position are part of the entry, so awards that share a name, or have no record and
    // read "-", do not overwrite one another.
    const std::string award = award_name(a) + printed(" (slot %d position %d)", s, i);
    if (const auto* m = dynamic_cast<const MONTH_AWARD*>(a)) {
      for (int k = 0; k < m->months_in_use(); ++k) {
        const MONTH_DATA& d = m->month_data(k);
        if (d.person >= 0) names[award + printed(" month %d/%d", d.month + 1, +d.year)] = person_now(d.person);
      }
    } else if (const auto* y = dynamic_cast<const YEAR_AWARD*>(a)) {
      for (const PAST_YEAR_AWARD& r : records_of<PAST_YEAR_AWARD>(y->get_past_results()))
        for (int p = 0; p < 3; ++p) {
          // Past results carry their own three name fields, which are passed along with the
          // person. Month winners are read from the staff record alone.
          const PAST_YEAR_PLACE& place = r.places[p];
          if (place.person >= 0)
            names[award + printed(" %d place %d", +r.year, p + 1)] =
                stored_name(place.names[0], place.names[1], place.names[2], place.person);
        }
    } else if (const auto* t = dynamic_cast<const TEAM_AWARD*>(a)) {
      for (const TEAM_AWARD_BLOCK& b :
           records_of<TEAM_AWARD_BLOCK>(award_manager->get_past_team_awards(t->first_offset, t->last_offset)))
        for (int k = 0; k < TEAM_AWARD_SLOTS; ++k) {
          const TEAM_AWARD_SLOT& slot = b.slots[k];
          if (slot.person >= 0)
            names[award + printed(" %d/%d to %d/%d slot %d", +b.first.day, +b.first.year, +b.last.day, +b.last.year, k)] =
                stored_name(slot.names[0], slot.names[1], slot.names[2], slot.person);
        }
    }
  });
  // The world database's past winners of its awards name people by their records.
  for (int32_t h = 0; h < db_staff_comp_history_count; ++h) {
    const STAFF_COMP_HISTORY& r = db_staff_comp_history[h];
    const int32_t people[3] = {r.first_person, r.second_person, r.third_person};
    for (int p = 0; p < 3; ++p)
      if (people[p] >= 0) names[printed("award history %d place %d", h, p + 1)] = person_now(people[p]);
  }
  // The competitions' histories name clubs.
  for (int32_t h = 0; h < db_comp_history_count; ++h) {
    const COMP_HISTORY& r = db_comp_history[h];
    const COMP_RECORD* comp = comp_at(r.comp);
    for (int p = 0; p < 4; ++p) {
      const CLUB* club = club_at(r.clubs[p]);
      if (comp && club) names[printed("%s %d place %d", comp->name, +r.season, p + 1)] = club->long_name;
    }
  }
  return names;
}

void HonoursLog::check_names(std::vector<AuditFault>& out) {
  std::map<std::string, std::string> now = honour_names();
  ++snapshots;
  for (const auto& [entry, name] : now) {
    const auto before = names_.find(entry);
    if (before == names_.end()) continue;
    if (before->second == name) {
      ++names_checked;
      continue;
    }
    // Asking for an unknown entry adds it as false, so its first change is told and later ones are
    // not.
    if (!told_[entry]) out.push_back({"honour_name", entry, "read " + before->second + ", now " + name});
    told_[entry] = true;
  }
  // The whole map is replaced, changed names included. After A becomes B, the next call compares
  // with B and counts an unchanged B as checked. An entry absent now is new if it returns.
  names_ = std::move(now);
}

}  // namespace season
