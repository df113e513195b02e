// The awards as a run decided them: each shortlist opened and each month's winner as the
// day after it showed them, in that order, and every year result and team the past-winner
// chains hold at the end; with the checks that every winner is a person of the table of
// the award's kind, within its age limit and at a club of its division, and that the
// rating lists hold each player once.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "award/award_manager.h"
#include "platform/date.h"
#include "platform/llist.h"

class AWARD;

namespace season {

// Every award of every group, in slot and list order.
template <class Visit>
void each_award(Visit visit) {
  for (int32_t s = 0; award_manager && s < AWARD_GROUP_SLOTS; ++s)
    if (const NATION_AWARDS* group = award_manager->get_group(s))
      for (int i = 0; i < group->award_count(); ++i) visit(s, i, group->award(i));
}

// The records of a list the caller takes, freed.
template <class T>
std::vector<T> records_of(LLIST* list) {
  std::vector<T> out;
  for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
    T r{};
    std::memcpy(&r, n->data, std::min<std::size_t>(sizeof r, static_cast<std::size_t>(n->length)));
    out.push_back(r);
  }
  if (list) {
    list->clear();
    delete list;
  }
  return out;
}

struct AuditFault;

// One winner the day decided: the award, his place (1..3, 0 a month or team) and person;
// was_player: he held a playing record as the day began (the awards come before the day's
// retirements, so he may have stopped playing since).
struct AwardWinner {
  int32_t slot, position, place, person, club;
  DATE date;
  bool was_player = false;
  bool was_retired = false;  // retired from playing, waiting for his regen, as the day began
};

class AwardLog {
 public:
  // What a running game has decided already counts as seen: a log that starts with a
  // loaded game tells only what the days decide from then on.
  AwardLog();
  // After each whole day: the shortlists opened and the month winners recorded since, and
  // the results and teams the chains gained (each kept in fresh for the checks).
  void after_day();

  // "award-shortlist ..." and "award-month ..." in the order they came, with a reader's line each.
  std::vector<std::string> lines;
  std::vector<std::string> reader_lines;
  std::vector<AwardWinner> fresh;

 private:
  std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> months_seen_;  // slot, position, year, month
  std::map<std::pair<int32_t, int32_t>, DATE> shortlists_seen_;           // the decision date of each
  std::map<std::pair<int32_t, int32_t>, int32_t> chain_ends_;             // each award's last offset
  std::vector<bool> players_;  // by person: a playing record as the last day ended
  std::vector<bool> retired_;  // by person: retired from playing as the last day ended
};

// A past winner as his result names him, from the names it holds (whoever holds his
// person record since); his nickname while the record still carries them.
std::string stored_name(int32_t first, int32_t second, int32_t common, int32_t person);

// The day's winners against their awards.
void audit_award_winners(const std::vector<AwardWinner>& winners, std::vector<AuditFault>& out);
// The rating lists: each person of the table once, with games, and the month lists on the
// month the game is in.
void audit_award_lists(std::vector<AuditFault>& out);

// The results and teams the chains hold, as the report's machine lines (award-year and
// award-team) and reader's lines.
void award_chain_lines(std::vector<std::string>& machine, std::vector<std::string>& reader);

}  // namespace season
