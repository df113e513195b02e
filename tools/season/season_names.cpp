/*
 * Looks for names that would read wrongly in the game: two people of one club with the same full
 * name, a club name with a digit stuck to a word, and a name repeated within one award team.
 * People are compared by the text of their names, built in one place, and a club's people are
 * gathered by one shared helper, so the audits and the report agree on both. Most checks read the
 * database as it stands when called. The check for renamed people instead keeps the last seen
 * names in the caller's NameWatch, so the same watch must be passed from call to call.
 */
#include "season_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <sstream>

#include "database/club.h"
#include "database/database.h"
#include "database/name_record.h"
#include "database/staff.h"
#include "people/virtual_staff.h"
#include "season_audit.h"
#include "season_awards.h"
#include "season_log.h"

namespace season {

namespace {

// "First Second" from the person's name records; empty without them.
std::string full_name(const STAFF& s) {
  const NAME_RECORD* first = first_name_at(s.first_name);
  const NAME_RECORD* second = second_name_at(s.second_name);
  if (!first || !second) return {};
  // strnlen reads at most NAME_TEXT_SIZE bytes, so a text that fills that length needs no
  // terminator.
  return std::string(first->text, strnlen(first->text, NAME_TEXT_SIZE)) + " " +
         std::string(second->text, strnlen(second->text, NAME_TEXT_SIZE));
}

// The club's people: its squad, its manager and assistant, coaches, scouts and physios (the
// stand-ins a day's reserve sides borrow apart).
std::vector<int32_t> people_of(const CLUB& c) {
  std::vector<int32_t> out;
  auto add = [&](int32_t p) {
    // A person holding two posts, say manager and squad player, is kept once; listed twice, he
    // would count as his own namesake.
    if (p >= 0 && p < db_staff_count && !is_generated_person(p) && std::find(out.begin(), out.end(), p) == out.end())
      out.push_back(p);
  };
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) add(c.squad[i]);
  add(c.manager);
  add(c.assistant_manager);
  for (int i = 0; i < 5; ++i) add(c.coaches[i]);
  for (int i = 0; i < 7; ++i) add(c.scouts[i]);
  for (int i = 0; i < 3; ++i) add(c.physios[i]);
  return out;
}

// A word of letters run into a number ("Vasterby3"): a town name with a count on it.
bool word_with_number(const char* name) {
  int letters = 0;
  for (const char* c = name; *c; ++c) {
    const unsigned char u = static_cast<unsigned char>(*c);
    // The digit is tested before the count is updated, and anything but a letter resets it.
    // "Vasterby3" reaches 3 with eight letters counted and matches; "Town 3" does not, as the
    // space resets the count, nor does "FC2", with only two letters. Bytes from 0x80 up count as
    // letters, so accented names are covered.
    if (std::isdigit(u) && letters >= 3) return true;
    letters = std::isalpha(u) || u >= 0x80 ? letters + 1 : 0;
  }
  return false;
}

}  // namespace

// Gives one entry for each club and shared name, not one for each person: if persons 12 and 40 of
// a club share a name, the text ends in "(12, 40)". Empty names are left out, or people without
// name records would all match each other.
std::vector<std::pair<int32_t, std::string>> clubs_sharing_names() {
  std::vector<std::pair<int32_t, std::string>> out;
  for (int32_t c = 0; c < db_club_count; ++c) {
    std::map<std::string, std::vector<int32_t>> by_name;
    for (int32_t p : people_of(db_clubs[c])) {
      const std::string name = full_name(db_staff[p]);
      if (!name.empty()) by_name[name].push_back(p);
    }
    for (const auto& [name, people] : by_name) {
      if (people.size() < 2) continue;
      std::string who;
      for (int32_t p : people) who += printed("%s%d", who.empty() ? "" : ", ", p);
      out.emplace_back(c, name + " (" + who + ")");
    }
  }
  return out;
}

void audit_generated_names(std::vector<AuditFault>& out) {
  for (const auto& [club, text] : clubs_sharing_names()) out.push_back({"squad_names", club_text(club), text});
  for (int32_t c = 0; c < db_club_count; ++c)
    if (word_with_number(db_clubs[c].long_name)) out.push_back({"club_name_word", club_text(c), "a name run into a number"});
}

void audit_new_names(NameWatch& watch, std::vector<AuditFault>& out) {
  const std::size_t n = static_cast<std::size_t>(std::max(db_staff_count, 0));
  // On the first call, or when the number of people has changed, the names are only stored as the
  // new baseline and no one counts as renamed.
  const bool first = watch.seen.size() != n;
  if (first) watch.seen.assign(n, {});
  for (std::size_t p = 0; p < n; ++p) {
    const STAFF& s = db_staff[p];
    const std::array<int32_t, 3> now{+s.first_name, +s.second_name, +s.common_name};
    // The record numbers are compared here, the cheap test for every person; the full text is
    // built only for those who changed.
    if (!first && now != watch.seen[p]) watch.awaiting.insert(static_cast<int32_t>(p));
    watch.seen[p] = now;
  }
  // A man regenerated into a club's squad or staff that day; one who waits without a club
  // and signs later joins as any free man does.
  for (int32_t p : watch.awaiting) {
    const STAFF& s = db_staff[p];
    const CLUB* club = club_at(s.club);
    if (!club || is_national_team(club)) continue;
    const std::string name = full_name(s);
    for (int32_t q : people_of(*club))
      if (q != p && !name.empty() && full_name(db_staff[q]) == name)
        out.push_back({"regen_names", club_text(club->id), printed("person %d renamed %s, as person %d", p, name.c_str(), q)});
  }
  // Emptied on every call, so a change is checked only in the call that first sees it.
  watch.awaiting.clear();
}

void audit_run_names(const SeasonLog& log, std::vector<AuditFault>& out) {
  (void)log;
  // No team of the season names one man three times.
  std::vector<std::string> machine, reader;
  award_chain_lines(machine, reader);
  // Counted by name, so three different people with the same full name are reported just as one
  // person listed three times is.
  std::map<std::string, std::map<std::string, int>> teams;  // team: name: count
  for (const std::string& line : machine) {
    std::istringstream in(line);
    std::string word;
    int slot = 0, position = 0, first = 0, last = 0, person = -1, club = -1;
    // A line with fewer fields, or with text where a number is expected, fails the read and is
    // skipped.
    if (!(in >> word >> slot >> position >> first >> last >> person >> club) || word != "award-team") continue;
    if (person < 0 || person >= db_staff_count) continue;
    const std::string name = full_name(db_staff[person]);
    if (!name.empty()) ++teams[printed("slot %d award %d %d-%d", slot, position, first, last)][name];
  }
  for (const auto& [team, names] : teams)
    for (const auto& [name, n] : names)
      if (n >= 3) out.push_back({"award_team_names", team, printed("%s %d times", name.c_str(), n)});
}

void names_report(const SeasonLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine) {
  int32_t renamed = 0;
  // Stops at the shorter of the two lists, so people without a starting name are not counted.
  // Someone renamed twice counts once, and someone back at his starting names not at all.
  for (std::size_t p = 0; p < log.names_at_start.size() && p < static_cast<std::size_t>(db_staff_count); ++p) {
    const STAFF& s = db_staff[p];
    renamed += log.names_at_start[p] != std::array<int32_t, 3>{+s.first_name, +s.second_name, +s.common_name};
  }
  int32_t worded = 0;
  for (int32_t c = 0; c < db_club_count; ++c) worded += word_with_number(db_clubs[c].long_name);
  // Counts pairs of club and name: the same name shared within two clubs adds two.
  const std::size_t sharing = clubs_sharing_names().size();
  lines.push_back(printed("Names: %d first and %d second names; %zu full names shared within a club, %d people renamed in "
                          "the run, %d club names with a word run into a number",
                          db_first_name_count, db_second_name_count, sharing, renamed, worded));
  machine.push_back(printed("names %d %d %zu %d %d", db_first_name_count, db_second_name_count, sharing, renamed, worded));
}

}  // namespace season
