/*
 * Checks the loaded tables against fixed ranges and stops at the first value that falls outside.
 * Most checks turn a record's fields into a list of name, value and limits, which one shared loop
 * tests in order and reports in one message format; wages are compared directly. The checks only
 * read the global tables, so these must be loaded first, and a table with a count of zero passes.
 */
#include "database/world_scales.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "database/database.h"

namespace {

constexpr int64_t kMostPlaces = 200000;  // a ground's places, a crowd

template <std::size_t N>
std::string text_of(const char (&field)[N]) {
  // A name that fills its whole array has no terminating zero, so the length is capped at N.
  return std::string(field, strnlen(field, N));
}

// "NATION 3 (England): reputation 25000 outside 0..10000".
template <std::size_t N>
std::string outside(const char* record, int32_t index, const char (&name)[N], const char* field, double value,
                    double lo, double hi) {
  // Whole numbers print without decimals, 25000 rather than 25000.000000. The 1e15 bound keeps the
  // cast within int64_t and sends infinities to the floating-point form.
  auto number = [](double v) {
    return v == std::floor(v) && std::fabs(v) < 1e15 ? std::to_string(static_cast<int64_t>(v)) : std::to_string(v);
  };
  return std::string(record) + " " + std::to_string(index) + " (" + text_of(name) + "): " + field + " " +
         number(value) + " outside " + number(lo) + ".." + number(hi);
}

// Both limits are themselves accepted; NaN and infinities are refused.
bool within(double value, double lo, double hi) { return std::isfinite(value) && value >= lo && value <= hi; }

// Values are held as double so that integer and floating-point fields fit one list.
struct Field {
  const char* name;
  double value, lo, hi;
};

// Whether the record's fields lie within their scales; why names the first that does not.
template <std::size_t N>
bool all_within(const char* record, int32_t index, const char (&name)[N], const std::vector<Field>& fields,
                std::string& why) {
  // List order decides which of several bad fields is reported; on success why stays untouched.
  for (const Field& f : fields)
    if (!within(f.value, f.lo, f.hi)) {
      why = outside(record, index, name, f.name, f.value, f.lo, f.hi);
      return false;
    }
  return true;
}

bool check_nations(std::string& why) {
  for (int32_t i = 0; i < db_nation_count; ++i) {
    const NATION& n = db_nations[i];
    std::vector<Field> fields = {{"reputation", double(n.reputation), 0, NATION_REPUTATION_MAX},
                                 {"region", double(n.region), 0, 14},
                                 {"strength", double(n.strength), 0, 20},
                                 {"class", double(n.nation_class), 0, 3},
                                 {"ranking value", n.ranking_value, 0, 100000}};
    // The seasons share one field name, so the message does not tell which season failed.
    for (int k = 0; k < NATION_COEFFICIENT_SEASONS; ++k)
      fields.push_back({"coefficient value", n.coefficient_values[k], 0, 100});
    if (!all_within("NATION", i, n.name, fields, why)) return false;
  }
  return true;
}

bool check_clubs(std::string& why) {
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& c = db_clubs[i];
    const double r = c.reputation;
    // The finances trust a starting cash below 1.5 x R x R; far beyond it in either
    // direction is money on some other scale.
    const double cash_limit = 1.5 * r * r + 1000000;
    // Reputation stands first, so a bad one is reported before the cash limit derived from it is
    // tested. Reputation 5000 allows 1.5 x 25000000 + 1000000 = 38500000 either way; reputation 0
    // still allows 1000000.
    if (!all_within("CLUB", i, c.long_name,
                    {{"reputation", r, 0, 10000},
                     {"status", double(c.status), 0, 3},
                     {"starting cash", double(c.starting_cash), -cash_limit, cash_limit},
                     {"average attendance", double(c.average_attendance), 0, kMostPlaces},
                     {"minimum attendance", double(c.minimum_attendance), 0, kMostPlaces},
                     {"maximum attendance", double(c.maximum_attendance), 0, kMostPlaces},
                     {"youth facilities", double(c.youth_facilities), 0, 20},
                     {"status level", double(c.status_level), 0, 20}},
                    why))
      return false;
  }
  return true;
}

bool check_comps(std::string& why) {
  for (int32_t i = 0; i < db_comp_count; ++i)
    if (!all_within("COMP_RECORD", i, db_comps[i].name, {{"reputation", double(db_comps[i].reputation), 0, 20}}, why))
      return false;
  return true;
}

bool check_stadiums(std::string& why) {
  for (int32_t i = 0; i < db_stadium_count; ++i) {
    const STADIUM& s = db_stadiums[i];
    const double capacity = s.capacity;
    // The seats are limited by the ground's own capacity, tested just before: 12000 seats in a
    // ground of 10000 fail.
    if (!all_within("STADIUM", i, s.name,
                    {{"capacity", capacity, 0, kMostPlaces}, {"seated capacity", double(s.seated_capacity), 0, capacity}},
                    why))
      return false;
  }
  return true;
}

// A person's weekly wage in the base unit: far beyond what the richest side pays is money
// on some other scale. People have no name of their own in the record: the index tells.
bool check_staff(std::string& why) {
  constexpr int32_t kMostWage = 1000000;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const int32_t wage = db_staff[i].wage;
    // A wage of exactly 1000000 passes, 1000001 does not.
    if (wage < 0 || wage > kMostWage) {
      why = "STAFF " + std::to_string(i) + ": wage " + std::to_string(wage) + " outside 0.." + std::to_string(kMostWage);
      return false;
    }
  }
  return true;
}

}  // namespace

bool check_world_scales(std::string& why) {
  // The first failing check ends the chain, so its message is not overwritten by a later one.
  return check_nations(why) && check_clubs(why) && check_comps(why) && check_stadiums(why) && check_staff(why);
}
