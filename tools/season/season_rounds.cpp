/*
 * Checks that cup rounds follow one another in order, using the played matches and the live cup
 * tables. Matches are noted first, building in RoundLog the span of days of each round, keyed by
 * edition and round index. The audit then walks the running cups, compares a round's span with
 * that of the round it feeds, and looks for ties left without a winner. RoundLog also remembers
 * what was told or found decided, so repeated audits neither report nor count a thing twice. The
 * summary counts are read from those same sets.
 */
#include "season_rounds.h"

#include "comp/comp.h"
#include "comp/cup.h"
#include "comp/fix_man.h"
#include "database/database.h"
#include "platform/llist.h"
#include "state/game_globals.h"
#include "season_audit.h"
#include "season_log.h"

namespace season {

namespace {

std::string tie_club_name(int32_t club) { return club >= 0 && club < db_club_count ? db_clubs[club].long_name : "-"; }

std::string edition_where(const CUP& cup) {
  const COMP_RECORD* r = cup.record();
  std::string where = printed("%s %d", r ? r->name : "-", cup.year);
  if (cup.parent_stage >= 0) where += printed(" stage %d", cup.parent_stage);
  return where;
}

// The competition or stage object that plays a fixture.
COMP* stage_object(int32_t record, int8_t stage) {
  // A negative stage means the competition itself. Otherwise the stage must pass both bounds,
  // last_stage inclusive and stage_capacity exclusive, before the array is read.
  COMP* comp = comp_object(record);
  if (!comp || stage < 0) return comp;
  return comp->stages && stage <= comp->last_stage && stage < comp->stage_capacity ? comp->stages[stage] : nullptr;
}

// The round the winners of a round go on to: the one its ties feed, -1 none (a final, a
// third-place match).
int next_round_of(const CUP& cup, int r) {
  const CUP_TIE* ties = cup.tie_table[r];
  // The first tie with a usable link speaks for the whole round. Requiring next_round > r means a
  // link only ever leads forward.
  for (int t = 0; ties && t < cup.rounds[r].tie_count; ++t)
    if (ties[t].next_tie >= 0 && ties[t].next_round > r && ties[t].next_round < cup.round_count) return ties[t].next_round;
  return -1;
}

// Whether the tie has its winner: placed into the tie it feeds.
bool tie_decided(CUP& cup, const CUP_TIE& tie) {
  const CUP_TIE* next = cup.tie_at(tie.next_round, tie.next_tie);
  if (!next) return false;
  const int16_t placed = tie_team(*next, tie.next_slot_a == 1);
  // A negative slot is still empty, so it must not match a tie whose own team is negative too.
  return placed >= 0 && (placed == tie.team_a || placed == tie.team_b);
}

// Whether an unplayed match of the tie's pair stands in the store from today on.
bool tie_on_the_books(const CUP& cup, int32_t home, int32_t away) {
  // Without a store nothing can be looked up, so the tie counts as waiting and is not reported.
  if (!fixture_manager) return true;
  const DATE to = current_date.add_days(400);
  LLIST found;
  found.init();
  fixture_manager->get_fixtures_between(current_date.get_day_of_year(), current_date.get_year(), to.get_day_of_year(),
                                        to.get_year(), home, &found, cup.record_id, cup.parent_stage, -1);
  bool waiting = false;
  // The loop ends through its condition, not a return, so the list is cleared on both outcomes.
  // Either side may be at home, which lets a reversed pairing count.
  for (const LLIST_NODE* n = found.first; n && !waiting; n = n->next) {
    const FIXTURE& f = *static_cast<const FIXTURE*>(n->data);
    waiting = !f.is_played() && (f.away_id == away || f.home_id == away);
  }
  found.clear();
  return waiting;
}

}  // namespace

void RoundLog::note_match(const FIXTURE& f) {
  if (!f.is_played() || f.home_goals > 127) return;
  // The cast of a null object is null, so unknown competitions drop out here along with those that
  // are not cups.
  if (!dynamic_cast<CUP*>(stage_object(f.comp_id, f.stage))) return;
  const int16_t round_index = f.round_index;
  Round& r = rounds[{f.comp_id, f.edition_year, f.stage}][round_index];
  const DATE day = f.date();
  if (r.matches == 0 || day.is_before(r.first)) r.first = day;
  // On equal days the match noted later wins: with matches on days 10, 12 and 12, last_match names
  // the second one of day 12.
  if (r.matches == 0 || !day.is_before(r.last)) {
    r.last = day;
    r.last_match = tie_club_name(f.home_id) + " v " + tie_club_name(f.away_id);
  }
  // Counted last, because zero matches tells the tests above that first and last are not yet set.
  ++r.matches;
}

void audit_rounds(RoundLog& log, std::vector<AuditFault>& out) {
  for_each_running_comp([&](COMP& comp) {
    auto* cup = dynamic_cast<CUP*>(&comp);
    if (!cup || !cup->detailed || !cup->rounds || !cup->tie_table || cup->round_count <= 1) return;
    // The key must be built from the same three parts as in note_match, or the edition's rounds
    // are not found.
    const auto played = log.rounds.find({cup->record_id, cup->year, static_cast<int8_t>(cup->parent_stage)});
    if (played == log.rounds.end()) return;
    for (int r = 0; r < cup->round_count; ++r) {
      const int nr = next_round_of(*cup, r);
      if (nr < 0) continue;
      const int16_t next_index = cup->rounds[nr].round_index;  // a copy: packed records may lie at odd addresses
      const auto next = played->second.find(next_index);
      if (next == played->second.end()) continue;
      const DATE next_first = next->second.first;
      const int16_t index = cup->rounds[r].round_index;
      const std::string round_where =
          edition_where(*cup) + printed(" round %d (code %d)", r, cup->rounds[r].round_code);
      // The round's matches all come before the next round's first day.
      const auto these = played->second.find(index);
      // A last match on the next round's first day is already late. The insert stands last in the
      // chain, so only a late round is marked, and it is told once.
      if (these != played->second.end() && !these->second.last.is_before(next_first) &&
          log.late_told.insert({cup->record_id, cup->year, static_cast<int8_t>(cup->parent_stage), index}).second)
        out.push_back({"tie_late", round_where,
                       these->second.last_match + " on " + date_text(these->second.last) + ", the next round from " +
                           date_text(next_first)});
      // A day after the next round began, every tie of the round is decided, or waits for a
      // match the store holds.
      if (!next_first.is_before(current_date.subtract_days(1))) continue;
      const CUP_TIE* ties = cup->tie_table[r];
      for (int t = 0; ties && t < cup->rounds[r].tie_count; ++t) {
        const CUP_TIE& tie = ties[t];
        if (tie.next_tie < 0 || tie.team_a < 0 || tie.team_b < 0) continue;
        const auto key = std::make_tuple(cup->record_id, cup->year, static_cast<int8_t>(cup->parent_stage), index,
                                         static_cast<int16_t>(t));
        if (tie_decided(*cup, tie)) {
          log.decided.insert(key);
          continue;
        }
        const CLUB* a = cup->team_club(tie.team_a);
        const CLUB* b = cup->team_club(tie.team_b);
        // The store is searched last, only for ties not yet told. A tie with a match waiting is
        // left unmarked, so a later audit judges it again.
        if (!a || !b || log.open_told.count(key) || tie_on_the_books(*cup, a->id, b->id)) continue;
        log.open_told.insert(key);
        out.push_back({"tie_unplayed", round_where,
                         std::string(a->long_name) + " v " + b->long_name + ": undecided and no match on the books, the next round from " +
                             date_text(next_first)});
      }
    }
  });
}

void rounds_report(const RoundLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine) {
  int32_t rounds = 0;
  for (const auto& [edition, played] : log.rounds) rounds += static_cast<int32_t>(played.size());
  const int decided = static_cast<int>(log.decided.size()), late = static_cast<int>(log.late_told.size()),
            open = static_cast<int>(log.open_told.size());
  lines.push_back(printed("  rounds: %d cup rounds played; %d ties decided before their next round began, %d rounds "
                          "ended after it, %d ties undecided and off the books",
                          rounds, decided, late, open));
  // Scripts read these by position: rounds, decided, late, open.
  machine.push_back(printed("rounds %d %d %d %d", rounds, decided, late, open));
}

}  // namespace season
