/*
 * Supplies the working parts that national leagues and cups share: dated calendars, tables filled
 * from the club list, cup entrant lists and readers for their saved fields. For a league,
 * setup_edition applies the rules, table_clubs scans the database and fill_table makes the rows.
 * At the season's end the B-team corrections rewrite row outcomes, and nat_relegate_to_pool acts
 * on those outcomes, so the corrections have to come first. The regroup and block helpers then
 * rewrite the group of clubs. The state shared by these steps is the club array, above all each
 * club's division and group.
 */
#include "comp/national_shared.h"

#include <algorithm>
#include <cstring>

#include "comp/comp_file.h"
#include "comp/comp_records.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/text_names.h"
#include "database/club_names.h"
#include "database/database.h"
#include "match/officials.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
constexpr const char* kNatSource = "national_shared";

// The scans and the check of saved ids leave out the last db_nation_club_count entries of
// db_clubs.
int32_t clubs_end() { return db_club_count - db_nation_club_count; }
}  // namespace

// ---- Calendars ----

void nat_write_rounds(std::vector<ROUND_RECORD>& calendar, int first, const NAT_ROUND_ROW* rows, int count, int year,
                      const NAT_SLOT_SET* sets, int8_t slot_kind, int first_month) {
  for (int i = 0; i < count; ++i) {
    const NAT_ROUND_ROW& r = rows[i];
    const int at = first + i;
    // A month before first_month belongs to the following calendar year: with first_month 7, a row
    // in month 9 gets offset 0 and a row in month 3 offset 1.
    set_league_round_date(calendar, at, r.day, r.month, r.month < first_month ? 1 : 0, r.weekday, r.slot, year, 0);
    // A negative slots value means that the round has no featured slots.
    if (!sets || r.slots < 0) continue;
    const NAT_SLOT_SET& set = sets[r.slots];
    // At most eight entries of a set are used, even if its count is higher.
    for (int s = 0; s < set.count && s < 8; ++s)
      set_league_round_rules(calendar, at, s, set.at[s][0], set.at[s][1], slot_kind, 0);
  }
}

std::unique_ptr<STAGE_CALENDAR> nat_league_calendar(const NAT_ROUND_ROW* rows, int count, int year,
                                                    const NAT_SLOT_SET* sets, int8_t slot_kind, int16_t stage_code,
                                                    int first_month) {
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = true;
  table->stage_code = stage_code;
  table->league_rounds.assign(static_cast<std::size_t>(count), empty_round_record());
  nat_write_rounds(table->league_rounds, 0, rows, count, year, sets, slot_kind, first_month);
  return table;
}

// ---- Leagues ----

std::vector<CLUB*> nat_scan_clubs(int32_t division, int32_t group, int count, NAT_SCAN rule, const char* source) {
  // Clubs are taken in database order, and group -1 accepts any group. Once count clubs are found,
  // the rule decides about the next match: stop ends quietly, report_and_stop reports that club
  // and takes it out of the division, and the remaining rule does the same to every further one.
  // With a count of 12 and 14 matching clubs, that last rule leaves two clubs in division -1, so
  // the scan can change the database.
  std::vector<CLUB*> out;
  for (int32_t c = 0; c < clubs_end(); ++c) {
    CLUB& club = db_clubs[c];
    if (club.division != division || (group != -1 && club.group != group)) continue;
    if (static_cast<int>(out.size()) < count) {
      out.push_back(&club);
      continue;
    }
    if (rule == NAT_SCAN::stop) break;
    report_failure(source, __LINE__, "more clubs in the division than its table holds");
    club.division = -1;
    if (rule == NAT_SCAN::report_and_stop) break;
  }
  return out;
}

bool nat_lower_leagues_active(int32_t record) {
  // A record without a nation counts as having no active lower leagues.
  const NATION* nation = nation_of(comp_at(record));
  return nation && (nation->activity & NATION_EXTRA_DIVISION);
}

NAT_LEAGUE::NAT_LEAGUE(int16_t edition_year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules, int stage_slots)
    : ENG_LEAGUE(edition_year, record, rules.base, stage_slots), nat_rules(rules) {
  ruling_body = rules.ruling_body;
}

int NAT_LEAGUE::setup_edition() {
  // The base setup goes first, so the national rules below replace whatever it put into these
  // fields.
  ENG_LEAGUE::setup_edition();
  subs_named = nat_rules.subs_named;
  subs_allowed = nat_rules.subs_allowed;
  std::memcpy(tie_breaks, nat_rules.tie_breaks, sizeof tie_breaks);
  league_flags = nat_rules.league_flags;
  // A league that depends on lower leagues is cut off from its lower neighbour while those leagues
  // are not active.
  if (nat_rules.lower_needs_lower_leagues && !nat_lower_leagues_active(record_id)) chain_next = -1;
  return 1;
}

std::vector<CLUB*> NAT_LEAGUE::table_clubs() {
  return nat_scan_clubs(record_id, nat_rules.group, table_size(), nat_rules.scan, rules.source);
}

bool NAT_LEAGUE::fill_table() {
  // The old table is freed before the clubs are counted. With too few clubs the function returns
  // false and makes no new rows, which is the state that is_complete tests for.
  free_table();
  const std::vector<CLUB*> clubs = table_clubs();
  if (static_cast<int>(clubs.size()) < table_size()) return false;
  team_count = table_size();
  make_rows();
  for (int i = 0; i < team_count; ++i) set_table_row(i, clubs[static_cast<std::size_t>(i)], 0);
  if (rules.prize_step > 0) {
    prize_pot = position_weight_total(rules.prize_step);
    prize_mode = 1;
  }
  if (const int32_t start = tv_money(year); start > 0) pay_teams(start, nullptr);
  return true;
}

bool NAT_LEAGUE::is_complete(int with_stages, int outcomes) {
  // A division that could not start its edition holds no season change back.
  if (!complete && !rows) return true;
  return ENG_LEAGUE::is_complete(with_stages, outcomes);
}

void NAT_LEAGUE::bar_b_teams(TABLE_SET* set, int32_t first_team_division) {
  // Without a set the league's own table is used. A first_team_division of -1 bars all B teams,
  // any other value only those whose first team plays in that division. An outcome already in the
  // row is overwritten, so calling this after places have been given out would erase them.
  TABLE_SET own = own_table();
  TABLE_SET& t = set ? *set : own;
  for (int i = 0; t.rows && i < t.count; ++i) {
    CLUB* first = nullptr;
    if (nat_is_b_team(club_at(t.rows[i].club), &first) && (first_team_division == -1 || first->division == first_team_division))
      t.rows[i].outcome = ROW_NOT_ELIGIBLE;
  }
}

void nat_promoting_league_honours(const CLUB* club, int outcome, const COMP_RECORD* record, int16_t year,
                                  int16_t playoff_code, int16_t playoff_weight) {
  // An outcome other than the four tested below leaves no entry in the staff records.
  if (!club || !staff_records) return;
  if (outcome == ROW_PROMOTED) {
    staff_records->add_promotion(club, record, 100);
  } else if (outcome == ROW_PROMOTION_PLAYOFF) {
    staff_records->add_final_position(club, record, year, playoff_code, playoff_weight);
  } else if (outcome == ROW_RELEGATED) {
    staff_records->add_relegation(club, record);
  } else if (outcome == ROW_CHAMPIONS) {
    // The champion goes up: its title is a promotion too.
    staff_records->add_league_title(club, record);
    staff_records->add_promotion(club, record, 100);
  }
}

LEAGUE* nat_division(int32_t record) { return as_league_comp(comp_object(record)); }

// The league itself comes first, followed by those of its stages that are leagues. Cups and empty
// slots are skipped and the gaps closed, so an index into the result is not a stage number.
std::vector<LEAGUE*> nat_tables(LEAGUE* league) {
  std::vector<LEAGUE*> out;
  if (!league) return out;
  out.push_back(league);
  for (int32_t s = 0; s <= league->last_stage; ++s)
    if (LEAGUE* stage = as_league_comp(league->get_stage(s)); stage && stage != league) out.push_back(stage);
  return out;
}

// linked_club sets first when the club passed is the first team of the pair. A link with first
// left at 0 therefore means that the club is the B team and the other one its first team. On
// false, first_team is not written.
bool nat_is_b_team(const CLUB* club, CLUB** first_team) {
  if (!club) return false;
  int first = 0;
  CLUB* other = linked_club(club, &first, 0);
  if (!other || first) return false;
  if (first_team) *first_team = other;
  return true;
}

// Reads the same link from the other end, so a B team and a club without a link both give null.
CLUB* nat_b_team_of(const CLUB* club) {
  if (!club) return nullptr;
  int first = 0;
  CLUB* other = linked_club(club, &first, 0);
  return other && first ? other : nullptr;
}

// Handles two neighbouring levels: a first team relegated into the level where its B team plays
// pushes the B team down as well. The outcomes of the upper table must be settled before the call.
// The lower level may be split into several tables, so each is searched until the row turns up.
void nat_relegate_b_teams(LEAGUE* upper, const std::vector<LEAGUE*>& lower, int32_t lower_record, const char* source) {
  for (int i = 0; upper && upper->rows && i < upper->team_count; ++i) {
    const CLUB* first = club_at(upper->rows[i].club);
    CLUB* b_team = nat_b_team_of(first);
    if (!b_team || b_team->division != lower_record) continue;
    TABLE_ROW* b_row = nullptr;
    for (LEAGUE* t : lower)
      if (!b_row && t) b_row = t->find_row(b_team);
    if (!b_row) {
      report_failure(source, __LINE__, "a B team of the level has no row");
      continue;
    }
    // A B team that is going down on its own results is left alone, so no second piece of news is
    // sent for it.
    if (upper->rows[i].outcome != ROW_RELEGATED || b_row->outcome == ROW_RELEGATED) continue;
    b_row->outcome = ROW_RELEGATED;
    upper->send_b_team_relegation_news(comp_at(lower_record), b_team, first, 0);
  }
}

namespace {
// The B team's row in the table of the group it carries, and that group's place in the list.
TABLE_ROW* b_group_row(const NAT_B_TEAM_CHAIN& chain, const CLUB* b_team, std::size_t& group) {
  for (std::size_t g = 0; g < chain.groups.size(); ++g)
    if (chain.groups[g].group == b_team->group && chain.groups[g].table) {
      group = g;
      return chain.groups[g].table->find_row(b_team);
    }
  return nullptr;
}

// The staff records' entry of a club the correction sends up or down.
void note_move(const CLUB* club, const LEAGUE* table, bool up) {
  if (!staff_records || !club || !table) return;
  if (up)
    staff_records->add_promotion(club, table->record(), 100);
  else
    staff_records->add_relegation(club, table->record());
}

// Gives up to `count` places of the table to its rows without an outcome, from the top; the
// places left when the table ends.
int give_places(LEAGUE* table, int count) {
  for (int i = 0; table && table->rows && i < table->team_count && count > 0; ++i)
    if (table->rows[i].outcome == ROW_OUTCOME_NONE) {
      table->rows[i].outcome = ROW_PROMOTED;
      note_move(club_at(table->rows[i].club), table, true);
      --count;
    }
  return count;
}
}  // namespace

// Corrects outcomes from the top down: first the B teams of top-division clubs, then those of
// second-division clubs, and last the places these gave up. Suppose a top club is relegated while
// its B team holds a promotion place in the second division. The B team is forced down, freed and
// forced both become 1, the next club without an outcome is promoted and the best-placed relegated
// club is reprieved. The result is the number of places that could not be passed on, 0 when all
// were.
int nat_fix_b_team_outcomes(const NAT_B_TEAM_CHAIN& chain) {
  LEAGUE* top = chain.top;
  LEAGUE* second = chain.second;
  if (!top || !second || !top->rows || !second->rows) return 0;
  int freed = 0, forced = 0;
  // There is one counter for each group, because a place given up in a group is refilled from that
  // same group.
  std::vector<int> group_freed(chain.groups.size(), 0);
  // The B team's row in its group (reported when missing), none when relegated already; a
  // promotion place it held is given up.
  auto open_group_row = [&](const CLUB* b_team, std::size_t& g) -> TABLE_ROW* {
    TABLE_ROW* row = b_group_row(chain, b_team, g);
    if (!row) report_failure(chain.source, __LINE__, "a B team of the grouped level has no row");
    if (!row || row->outcome == ROW_RELEGATED) return nullptr;
    if (row->outcome == ROW_PROMOTED || row->outcome == ROW_CHAMPIONS) ++group_freed[g];
    return row;
  };
  for (int i = 0; i < top->team_count; ++i) {
    const int8_t first_outcome = top->rows[i].outcome;
    const CLUB* first = club_at(top->rows[i].club);
    CLUB* b_team = nat_b_team_of(first);
    if (!b_team) continue;
    if (b_team->division == second->record_id) {
      TABLE_ROW* row = second->find_row(b_team);
      if (!row) {
        report_failure(chain.source, __LINE__, "a B team of the second division has no row");
        continue;
      }
      // A B team already relegated needs no push. It is not counted as forced, so nobody is
      // reprieved in its place.
      if (row->outcome == ROW_RELEGATED) continue;
      if (row->outcome == ROW_PROMOTED || row->outcome == ROW_CHAMPIONS) ++freed;
      if (first_outcome == ROW_RELEGATED) {
        // The separate marker keeps the reprieve walk below, which looks for ROW_RELEGATED, from
        // rescuing the very B team that was just sent down.
        row->outcome = NAT_ROW_FORCED_DOWN;
        second->send_b_team_relegation_news(top->record(), b_team, first, chain.news_kind);
        note_move(b_team, second, false);
        ++forced;
      } else {
        // The first team stays above, so the B team may not rise. The mark also replaces an empty
        // outcome, and so the B team cannot be handed one of the freed promotion places.
        row->outcome = ENG_ROW_REPRIEVED;
      }
    } else if (b_team->division == chain.grouped && b_team->group != -1 && first_outcome == ROW_RELEGATED) {
      std::size_t g = 0;
      // The first team drops into the second division, directly above the grouped level, so its B
      // team has to stay where it is and gives up any promotion place.
      if (TABLE_ROW* row = open_group_row(b_team, g)) row->outcome = ENG_ROW_REPRIEVED;
    }
  }
  for (int i = 0; i < second->team_count; ++i) {
    const CLUB* first = club_at(second->rows[i].club);
    CLUB* b_team = nat_b_team_of(first);
    if (!b_team || b_team->division != chain.grouped || b_team->group == -1) continue;
    std::size_t g = 0;
    TABLE_ROW* row = open_group_row(b_team, g);
    if (!row) continue;
    if (second->rows[i].outcome == ROW_RELEGATED) {
      // A plain relegation is enough here, since the groups have no reprieve walk and give_places
      // touches only rows without an outcome.
      row->outcome = ROW_RELEGATED;
      chain.groups[g].table->send_b_team_relegation_news(top->record(), b_team, first, chain.news_kind);
      note_move(b_team, chain.groups[g].table, false);
    } else {
      row->outcome = ENG_ROW_REPRIEVED;
    }
  }
  // Freed promotion places go to the next clubs of the table; for every B team forced down,
  // the best-placed relegated club stays up. The walks end with their tables.
  for (int i = 0; i < second->team_count && (freed > 0 || forced > 0); ++i) {
    // One walk from the top serves both counters. The two tests look for different outcomes, so a
    // row can use up a freed place or a reprieve, but not both.
    if (freed > 0 && second->rows[i].outcome == ROW_OUTCOME_NONE) {
      second->rows[i].outcome = ROW_PROMOTED;
      note_move(club_at(second->rows[i].club), second, true);
      --freed;
    } else if (forced > 0 && second->rows[i].outcome == ROW_RELEGATED) {
      second->rows[i].outcome = ENG_ROW_REPRIEVED;
      --forced;
    }
  }
  // Whatever is left in the two counters found no club in the second division; each group then
  // adds the promotion places it could not fill.
  int unplaced = freed + forced;
  for (std::size_t g = 0; g < chain.groups.size(); ++g) unplaced += give_places(chain.groups[g].table, group_freed[g]);
  // The marker may become an ordinary relegation only now that the reprieves have been given out.
  for (int i = 0; i < second->team_count; ++i)
    if (second->rows[i].outcome == NAT_ROW_FORCED_DOWN) second->rows[i].outcome = ROW_RELEGATED;
  if (unplaced > 0) report_failure(chain.source, __LINE__, "a table ran out of clubs for the places its B teams gave up");
  return unplaced;
}

void nat_rank_group(COMP_STATS* stats, LEAGUE* group, int step) {
  // Clubs are ordered by reputation, the highest first, and equal clubs keep their table order.
  // With step 3 they receive positions 1, 4, 7 and so on. The position is stored in one byte, so
  // step * k + 1 must not pass 255.
  std::vector<CLUB*> clubs;
  for (int i = 0; stats && group && group->rows && i < group->team_count; ++i)
    if (CLUB* c = club_at(group->rows[i].club)) clubs.push_back(c);
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  for (std::size_t k = 0; k < clubs.size(); ++k) stats->set_team_position(clubs[k], static_cast<uint8_t>(step * k + 1));
}

bool nat_stages_complete(LEAGUE* league) {
  // last_stage is an index: a league with four stage slots must have reached stage 3 before its
  // stages are examined. A league with no slots and last_stage -1 passes at once. An empty slot
  // among the stages does not count against completion.
  if (!league || league->last_stage < league->stage_capacity - 1) return false;
  for (int32_t s = 0; s <= league->last_stage; ++s)
    if (COMP* stage = league->get_stage(s); stage && !stage->is_complete(0, 1)) return false;
  return true;
}

void nat_add_group_titles(const std::vector<LEAGUE*>& groups, const COMP_RECORD* record) {
  // Positions count from 0, so position 0 is the group's winner. Every row is tested, so the
  // winner is found even if the rows are not in sorted order.
  if (!staff_records) return;
  for (LEAGUE* group : groups)
    for (int i = 0; group && group->rows && i < group->team_count; ++i)
      if (group->rows[i].position == 0)
        if (const CLUB* club = club_at(group->rows[i].club)) staff_records->add_league_title(club, record);
}

void nat_carry_record(TABLE_ROW& to, const TABLE_ROW& from) {
  // Only these six figures of each block are copied. The rest of the target row, such as its club
  // and outcome, stays as it was.
  auto carry = [](STAT_BLOCK& a, const STAT_BLOCK& b) {
    a.won = b.won;
    a.drawn = b.drawn;
    a.lost = b.lost;
    a.goals_for = b.goals_for;
    a.goals_against = b.goals_against;
    a.points = b.points;
  };
  carry(to.overall, from.overall);
  carry(to.home, from.home);
  carry(to.away, from.away);
}

// ---- The pool ----

int nat_promote_from_pool(LEAGUE* mover, std::vector<CLUB*> candidates, int needed, int32_t division, bool all_or_none,
                          const char* source) {
  // The candidates are held by value, so the shuffle does not reorder the caller's list. With 3
  // candidates for 4 places the shortage is reported, and then either nobody moves or all 3 do,
  // depending on all_or_none. The caller has to read the result to know how many places were
  // filled.
  if (!mover || needed <= 0) return 0;
  if (static_cast<int>(candidates.size()) < needed) {
    report_failure(source, __LINE__, "too few clubs below the level to fill it");
    if (all_or_none) return 0;
  }
  if (!candidates.empty())
    seed_and_shuffle_teams(candidates.data(), static_cast<int16_t>(candidates.size()),
                           static_cast<int16_t>(std::min<std::size_t>(static_cast<std::size_t>(needed), candidates.size())));
  // Only the front of the shuffled list is moved, so the order left by the shuffle decides who
  // goes up.
  const int n = std::min(needed, static_cast<int>(candidates.size()));
  for (int i = 0; i < n; ++i) mover->change_club_division(candidates[static_cast<std::size_t>(i)], comp_at(division), 0);
  return n;
}

int nat_relegate_to_pool(LEAGUE* mover, const std::vector<LEAGUE*>& tables, int32_t record, bool clear_group) {
  int moved = 0;
  for (LEAGUE* t : tables)
    for (int i = 0; mover && t && t->rows && i < t->team_count; ++i) {
      if (t->rows[i].outcome != ROW_RELEGATED) continue;
      CLUB* club = club_at(t->rows[i].club);
      if (!club) continue;
      mover->set_club_comp(club, comp_at(record), 0);
      if (clear_group) club->group = -1;
      // Clearing the outcome stops a second call on the same table from moving the club again.
      t->rows[i].outcome = ROW_OUTCOME_NONE;
      ++moved;
    }
  return moved;
}

// ---- The regroup ----

bool nat_regroup(std::vector<CLUB*>& clubs, const NAT_REGROUP& rule) {
  // Works in four steps: clubs are placed by coordinate, the remainder by their former group or by
  // free room, moves that cancel out are undone, and only then are the new groups written to the
  // clubs. Until that last step before holds the old groups and after the planned ones. More clubs
  // than the two groups can hold gives false before anything is changed.
  const int n = static_cast<int>(clubs.size());
  if (n > rule.first_size + rule.second_size) return false;
  std::vector<int32_t> before(static_cast<std::size_t>(n)), after(static_cast<std::size_t>(n), -1);
  for (int i = 0; i < n; ++i) before[static_cast<std::size_t>(i)] = clubs[static_cast<std::size_t>(i)]->group;
  int in_first = 0, in_second = 0;
  auto coordinate = [&](const CLUB* c, double& out) {
    const CITY* city = city_of(stadium_of(c));
    if (!city) return false;
    out = rule.latitude ? city->latitude : city->longitude;
    return true;
  };
  // The two thresholds close in on each other from pass to pass, so the clearest cases are placed
  // first. With thresholds 52 and 51 and steps of 0.5, a club at 51.7 fits neither side in the
  // first pass. In the second pass the upper threshold is 51.5, and the club joins the first group
  // if there is room.
  double upper = rule.first_threshold, lower = rule.second_threshold;
  for (int pass = 0; pass < rule.max_passes; ++pass) {
    bool left = false;
    for (int i = 0; i < n; ++i) {
      double x = 0;
      // A club without a city is passed over without setting left, so it cannot keep the passes
      // running.
      if (after[static_cast<std::size_t>(i)] != -1 || !coordinate(clubs[static_cast<std::size_t>(i)], x)) continue;
      // The first group is tested first, so it has precedence once the thresholds have crossed and
      // both tests would hold.
      if (x > upper && in_first < rule.first_size) {
        after[static_cast<std::size_t>(i)] = rule.first_group;
        ++in_first;
      } else if (x < lower && in_second < rule.second_size) {
        after[static_cast<std::size_t>(i)] = rule.second_group;
        ++in_second;
      } else {
        left = true;
      }
    }
    if (!left) break;
    upper -= rule.first_step;
    lower += rule.second_step;
  }
  // Clubs without a city, and any the passes could not place.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < n; ++i) {
      // Round 0 returns clubs to their former group while it has room, and round 1 puts the others
      // wherever a place is free. Doing both in one round could let a club without a former group
      // take a place that a later club would have kept.
      int32_t& g = after[static_cast<std::size_t>(i)];
      if (g != -1) continue;
      const int32_t was = before[static_cast<std::size_t>(i)];
      if (round == 0) {
        if (was == rule.first_group && in_first < rule.first_size) {
          g = rule.first_group;
          ++in_first;
        } else if (was == rule.second_group && in_second < rule.second_size) {
          g = rule.second_group;
          ++in_second;
        }
        continue;
      }
      if (in_first < rule.first_size) {
        g = rule.first_group;
        ++in_first;
      } else {
        // No size test is needed here: the check at the start ensures that the second group has
        // room whenever the first is full.
        g = rule.second_group;
        ++in_second;
      }
    }
  // Moves that cancel out: a pair in opposite directions, or three in a cycle.
  std::vector<bool> kept(static_cast<std::size_t>(n), false);
  auto moved = [&](int i, int32_t from, int32_t to) {
    // A club that came from no group has no place to return to, so a former group of -1 is never
    // part of an exchange. A club marked as kept is already settled and cannot be used for another
    // one.
    return !kept[static_cast<std::size_t>(i)] && before[static_cast<std::size_t>(i)] == from &&
           after[static_cast<std::size_t>(i)] == to && from != to && from != -1;
  };
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n && moved(i, before[static_cast<std::size_t>(i)], after[static_cast<std::size_t>(i)]); ++j)
      if (moved(j, after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)])) {
        kept[static_cast<std::size_t>(i)] = kept[static_cast<std::size_t>(j)] = true;
        // When one club goes from group 1 to 2 and another from 2 to 1, the swap gives both their
        // old group back. The group sizes stay the same, and two needless moves are saved.
        std::swap(after[static_cast<std::size_t>(i)], after[static_cast<std::size_t>(j)]);
      }
  for (int i = 0; i < n; ++i) {
    const int32_t a = before[static_cast<std::size_t>(i)], b = after[static_cast<std::size_t>(i)];
    for (int j = 0; j < n && moved(i, a, b); ++j) {
      if (!moved(j, b, after[static_cast<std::size_t>(j)])) continue;
      const int32_t c = after[static_cast<std::size_t>(j)];
      for (int k = 0; k < n; ++k)
        if (k != i && k != j && moved(k, c, a)) {
          for (int m : {i, j, k}) {
            kept[static_cast<std::size_t>(m)] = true;
            after[static_cast<std::size_t>(m)] = before[static_cast<std::size_t>(m)];
          }
          break;
        }
    }
  }
  for (int i = 0; i < n; ++i) clubs[static_cast<std::size_t>(i)]->group = after[static_cast<std::size_t>(i)];
  return true;
}

void nat_sort_by_coordinate(std::vector<CLUB*>::iterator first, std::vector<CLUB*>::iterator last, bool latitude) {
  // The first half of the key is true for a club without a city, and false sorts before true, so
  // such clubs end up last. The others rise by latitude or longitude, and equal keys keep their
  // former order.
  auto key = [latitude](const CLUB* c) {
    const CITY* city = city_of(stadium_of(c));
    return std::pair<bool, double>{city == nullptr, city ? (latitude ? city->latitude : city->longitude) : 0.0};
  };
  std::stable_sort(first, last, [&](const CLUB* a, const CLUB* b) { return key(a) < key(b); });
}

void nat_assign_blocks(const std::vector<CLUB*>& clubs, const std::vector<NAT_GROUP_BLOCK>& blocks) {
  // Blocks are filled in list order, so the clubs must already be sorted, for example by
  // nat_sort_by_coordinate. The last block takes everyone left over: with two blocks of 10 and 21
  // clubs, the second receives 11.
  std::size_t b = 0;
  int in_block = 0;
  for (CLUB* club : clubs) {
    // A loop, not a single test, so that a block of size 0 is stepped over.
    while (b + 1 < blocks.size() && in_block >= blocks[b].size) {
      ++b;
      in_block = 0;
    }
    if (b < blocks.size()) club->group = blocks[b].group;
    ++in_block;
  }
}

// ---- Cups ----

bool NAT_ENTRANTS::has(const CLUB* club) const { return std::find(clubs.begin(), clubs.end(), club) != clubs.end(); }

bool NAT_ENTRANTS::add(CLUB* club, uint8_t seed) {
  // A null club, a full list and a club already entered are all refused. The two lists grow
  // together, so seeds[i] belongs to clubs[i]; sort_by_seed_from and set_seeded_entrants depend on
  // this.
  if (!club || full() || has(club)) return false;
  clubs.push_back(club);
  seeds.push_back(seed);
  return true;
}

void NAT_ENTRANTS::add_seeded(std::vector<CLUB*> candidates, int needed, int limit, uint8_t seed) {
  if (!candidates.empty())
    seed_and_shuffle_teams(candidates.data(), static_cast<int16_t>(candidates.size()), static_cast<int16_t>(needed));
  int added = 0;
  for (CLUB* c : candidates) {
    if (added >= limit) break;
    // Only clubs really added count towards the limit. With a limit of 2 and a first candidate who
    // is already entered, the second and third candidates get the places.
    added += add(c, seed) ? 1 : 0;
  }
}

void NAT_ENTRANTS::sort_by_seed_from(int first) {
  if (first < 0 || first >= static_cast<int>(clubs.size())) return;
  // The clubs are turned into CUP_TEAM entries so that the cup's own seed comparison can be used,
  // then written back to the same stretch of the list. Entries before first keep their places, and
  // clubs that compare equal keep their order.
  std::vector<CUP_TEAM> block;
  for (std::size_t i = static_cast<std::size_t>(first); i < clubs.size(); ++i)
    block.push_back({clubs[i] ? clubs[i]->id : -1, static_cast<int8_t>(seeds[i]), CUP_TEAM_IN});
  std::stable_sort(block.begin(), block.end(), compare_cup_teams_seed_down);
  for (std::size_t k = 0; k < block.size(); ++k) {
    clubs[static_cast<std::size_t>(first) + k] = club_at(block[k].club);
    seeds[static_cast<std::size_t>(first) + k] = static_cast<uint8_t>(block[k].seed);
  }
}

NAT_CUP::NAT_CUP(int16_t edition_year, COMP_RECORD* record, const char* class_source, int32_t prize, uint8_t body,
                 int8_t named, int8_t allowed)
    : ENG_CUP(edition_year, record, class_source, prize), cup_subs_named(named), cup_subs_allowed(allowed) {
  ruling_body = body;
  subs_named = named;
  subs_allowed = allowed;
}

int NAT_CUP::setup_edition() {
  // The limits are restored for each edition from the values kept at construction, before the base
  // class sets up the rest.
  subs_named = cup_subs_named;
  subs_allowed = cup_subs_allowed;
  return ENG_CUP::setup_edition();
}

bool NAT_CUP::is_complete(int with_stages, int flag) {
  // A cup that has no rounds reports itself complete, so the season does not wait for one that
  // could not start.
  if (!complete && !rounds) return true;
  return ENG_CUP::is_complete(with_stages, flag);
}

void NAT_CUP::set_seeded_entrants(const NAT_ENTRANTS& entrants) {
  set_entrants(entrants.clubs);
  // The seeds go in after set_entrants has filled cup_teams, and they are matched by index with
  // the order of the entrant list.
  for (std::size_t i = 0; i < entrants.seeds.size() && i < entrants.clubs.size(); ++i) cup_teams[i].seed = entrants.seeds[i];
}

CLUB* nat_first_club_of_nation(int32_t nation, const CLUB* except) {
  if (nation < 0) return nullptr;
  for (int32_t c = 0; c < clubs_end(); ++c)
    if (db_clubs[c].nation == nation && &db_clubs[c] != except) return &db_clubs[c];
  return nullptr;
}

void nat_super_cup_entrants(int32_t league, int32_t cup, bool league_runner_up, const char* source, CLUB* out[2],
                            int32_t fallback_nation) {
  out[0] = find_comp_history_club(comp_at(league), 0);
  if (!out[0]) out[0] = nat_first_club_of_nation(fallback_nation, nullptr);
  out[1] = find_comp_history_club(comp_at(cup), 0);
  // The fallback leaves out the club already chosen, so the two entrants do not become the same
  // club this way.
  if (!out[1]) out[1] = nat_first_club_of_nation(fallback_nation, out[0]);
  // One club holding both titles cannot meet itself, so the second place goes to entry 1 in the
  // history of the league or the cup, as league_runner_up says.
  if (out[0] && out[0] == out[1]) out[1] = find_comp_history_club(comp_at(league_runner_up ? league : cup), 1);
  // A missing or doubled entrant is only reported. The array is handed back as it stands, so the
  // caller still has to look at both entries.
  if (!out[0] || !out[1] || out[0] == out[1]) report_failure(source, __LINE__, "a super cup entrant is missing");
}

std::vector<CUP_ROUND> nat_cup_rounds(const NAT_CUP_ROW* rows, int count, int year, int first_month) {
  std::vector<ENG_CUP_ROW> plain(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const NAT_CUP_ROW& r = rows[i];
    // The values are given by position, so their order must follow the field order of ENG_CUP_ROW.
    plain[static_cast<std::size_t>(i)] = {r.draw_day, r.draw_month, r.draw_weekday, r.match_day, r.match_month,
                                          r.match_weekday, r.slot, r.venue, r.code, r.ties, r.entrants, r.first,
                                          r.legs, r.days, r.replays, r.rules, r.second_rules, 0, r.kind};
  }
  std::vector<CUP_ROUND> table = eng_cup_rounds(plain.data(), count, year, first_month);
  for (int i = 0; i < count; ++i) {
    CUP_ROUND& c = table[static_cast<std::size_t>(i)];
    // These four values have no place in the plain row, so they are added to the finished rounds,
    // with round i belonging to row i.
    c.team_slots = rows[i].teams;
    c.draw_flags = rows[i].draw_flags;
    c.winner_prize = rows[i].winner_prize;
    c.loser_prize = rows[i].loser_prize;
  }
  return table;
}

// ---- Own fields and fixed rows ----

void nat_report_short_list(const char* source, int index, int count) {
  char text[96];
  std::snprintf(text, sizeof text, "a list of %d entries has no entry %d", count, index);
  report_failure(source, __LINE__, text);
}

bool nat_read_flags(std::FILE* f, uint8_t* flags, int count, const char* source) {
  // The bytes are read into a separate buffer, and flags is written only when all of them have
  // arrived and are 0 or 1. A failed load leaves the caller's flags as they were.
  std::vector<uint8_t> read(static_cast<std::size_t>(std::max(count, 0)));
  if (!f || !read_fields(f, read.data(), read.size())) {
    report_failure(source, __LINE__, "short flags", FailureKind::load_game);
    return false;
  }
  for (uint8_t v : read)
    if (v > 1) {
      report_failure(source, __LINE__, "a flag is neither 0 nor 1", FailureKind::load_game);
      return false;
    }
  std::copy(read.begin(), read.end(), flags);
  return true;
}

void nat_write_flags(std::FILE* f, const uint8_t* flags, int count) {
  if (f && count > 0) write_fields(f, flags, static_cast<std::size_t>(count));
}

bool nat_read_own_byte(std::FILE* f, uint8_t& out, uint8_t max, const char* source) {
  uint8_t value = 0;
  if (!f || !read_fields(f, &value)) {
    report_failure(source, __LINE__, "short own byte", FailureKind::load_game);
    return false;
  }
  // max itself is allowed, and out is not written when the value is refused.
  if (value > max) {
    report_failure(source, __LINE__, "an own byte out of range", FailureKind::load_game);
    return false;
  }
  out = value;
  return true;
}

void nat_write_own_byte(std::FILE* f, uint8_t value) {
  if (f) write_fields(f, &value);
}

bool nat_read_club_list(std::FILE* f, int32_t expected, std::vector<CLUB*>& out, const char* source) {
  int32_t length = 0;
  if (!f || !read_fields(f, &length)) {
    report_failure(source, __LINE__, "short club list", FailureKind::load_game);
    return false;
  }
  // The length is compared before it is used to size the buffer, so a damaged count cannot ask for
  // a huge or negative number of entries.
  if (length != expected) {
    report_failure(source, __LINE__, "club list of the wrong length", FailureKind::load_game);
    return false;
  }
  std::vector<int32_t> ids(static_cast<std::size_t>(length));
  if (!read_fields(f, ids.data(), ids.size())) {
    report_failure(source, __LINE__, "short club list", FailureKind::load_game);
    return false;
  }
  std::vector<CLUB*> list;
  for (int32_t id : ids) {
    // An id of -1 is valid and stands for an empty entry. It becomes a null pointer, so the
    // entries after it keep their positions.
    if (id < -1 || id >= clubs_end()) {
      report_failure(source, __LINE__, "a club list entry names no club", FailureKind::load_game);
      return false;
    }
    list.push_back(id < 0 ? nullptr : &db_clubs[id]);
  }
  // The caller's list is replaced only after every id has passed the check.
  out = std::move(list);
  return true;
}

void nat_write_club_list(std::FILE* f, const std::vector<CLUB*>& list) {
  if (!f) return;
  // The layout is the count followed by one id for each entry, with -1 for a null club, just as
  // nat_read_club_list expects it.
  const int32_t length = static_cast<int32_t>(list.size());
  std::vector<int32_t> ids;
  for (const CLUB* c : list) ids.push_back(c ? c->id : -1);
  write_fields(f, &length);
  write_fields(f, ids.data(), ids.size());
}

void nat_fate_text(COMP_TEXT* text, const char* format, const CLUB* club, const COMP_RECORD* rec) {
  const TEXT_NAME team = club_text_name(club);
  const TEXT_NAME comp = comp_text_name(rec, true);
  char out[500] = "";
  // The formatter takes every tag's class first, then the names; a template may name the
  // club alone even when a competition is given.
  int placeholders = 0;
  for (const char* p = format ? std::strstr(format, "<%") : nullptr; p; p = std::strstr(p + 2, "<%")) ++placeholders;
  // The number of arguments must fit the template. After the two team classes, a template with one
  // tag takes the next argument as the team's name, and with the longer list it would get the
  // competition's class there. A template with two tags and a record uses the longer list.
  const bool names_comp = rec && placeholders >= 2;
  if (names_comp)
    format_text(out, sizeof out, format, team.cls, team.cls, comp.cls, comp.cls, team.text, comp.text);
  else
    format_text(out, sizeof out, format, team.cls, team.cls, team.text);
  text->clear();
  text->set_text(out);
  // The links are added after the text is set, and a name that is empty gets none. The competition
  // is linked only when the text names it.
  if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
  if (names_comp && comp.text[0]) text->add_link(comp.text, LINK_COMPETITION, rec->id);
}
