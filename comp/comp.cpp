/*
 * Gives competitions their shared behaviour: finding stages, clubs and rounds, building the
 * calendar, and sending and wording news. A competition object holds further objects as its
 * stages, and stage index -1 means the object itself, so the walks here run from -1 to last_stage
 * and treat each stage as a league or a cup by its kind. A stage passes outcomes and match rules
 * up to the top object, which it finds through record_id. News goes out with numbered parameters
 * that the text methods read back by the same numbers, so both sides must change together. Several
 * methods only return a fixed answer that stands for a competition with nothing special to do.
 */
#include "comp/comp.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "club/cash.h"
#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/cup_texts.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "comp/reserve_comp.h"
#include "comp/round_names.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "news/news.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "text/format.h"

// Indexed by competition record id. A slot can be null, so go through comp_object and check what
// it returns.
COMP** running_competitions = nullptr;
int32_t running_competition_count = 0;

namespace {
constexpr const char* kSource = "comp";

// The cast relies on comp_kind alone, so the kind must match the real class of the object. Null
// passes through, which lets callers test the stage and its kind in one step.
LEAGUE* as_league(COMP* c) { return c && c->comp_kind == COMP_KIND_LEAGUE ? static_cast<LEAGUE*>(c) : nullptr; }
CUP* as_cup(COMP* c) { return c && c->comp_kind == COMP_KIND_CUP ? static_cast<CUP*>(c) : nullptr; }


// A missing club or an empty name adds no link, so the text methods can call this without checking
// first.
void link_club(COMP_TEXT* text, const char* name, const CLUB* club) {
  if (club && name[0]) text->add_link(name, LINK_CLUB, club->id);
}
void link_comp(COMP_TEXT* text, const char* name, const COMP_RECORD* record) {
  if (record && name[0]) text->add_link(name, LINK_COMPETITION, record->id);
}

// The amount of a money item in the display currency.
void cash_text(int32_t amount, char* out, int size) { CASH(amount).format(out, size, CASH_FULL); }

// Whether the club won the fixture, as the prize-money news counts it.
int32_t won_fixture(const FIXTURE* f, int32_t club) {
  // One sign of success is enough: the outcome, the aggregate or the goals of the match itself. A
  // home side that loses 0-1 but leads 3-2 on aggregate therefore counts as having won. A club
  // that is not the home side is taken to be the away side.
  if (!f) return 0;
  if (club == f->home_id)
    return f->home_outcome != 0 || f->home_aggregate > f->away_aggregate || f->home_goals > f->away_goals;
  return f->away_outcome != 0 || f->away_aggregate > f->home_aggregate || f->away_goals > f->home_goals;
}

// One calendar entry of the edition, never beyond the table's room.
void add_entry(std::vector<CALENDAR_ENTRY>& out, int32_t stage, int32_t round, int32_t comp, const DATE& date,
               int16_t stage_code, int16_t round_code) {
  // Past the limit further entries are dropped without a report. Entries arrive stage by stage and
  // are sorted afterwards, so the limit cuts the last stages added, not the latest dates.
  if (out.size() >= static_cast<std::size_t>(CALENDAR_MAX_ENTRIES)) return;
  out.push_back({stage, round, comp, static_cast<int16_t>(date.get_day_of_year()), static_cast<int16_t>(date.get_year()),
                 stage_code, round_code});
}

// Rounds store a day of the year and an offset from the edition's year: in the 2000 edition an
// offset of 1 puts the day in 2001.
DATE offset_date(int day, int year_offset, int year) {
  DATE d;
  d.set(day, year + year_offset);
  return d;
}
}  // namespace

// Gives null for an id out of range, before the array exists, and for an empty slot, so the result
// needs a check.
COMP* comp_object(int32_t record) {
  if (!running_competitions || record < 0 || record >= running_competition_count) return nullptr;
  return running_competitions[record];
}

COMP::COMP() = default;

// Releases the two arrays this object owns. The stages are not touched here; free_stages is the
// one that deletes them.
COMP::~COMP() {
  delete[] entrants;
  entrants = nullptr;
  delete[] averages;
  averages = nullptr;
}

// Runs over the whole capacity, not just up to last_stage, so a stage object held above last_stage
// is freed too. Setting last_stage to -1 afterwards leaves index -1, the object itself, as the
// only one get_stage accepts.
void COMP::free_stages() {
  for (int32_t i = 0; stages && i < stage_capacity; ++i) delete stages[i];
  delete[] stages;
  stages = nullptr;
  stage_capacity = 0;
  last_stage = -1;
}

int COMP::process_fixture(const FIXTURE*, const MATCH_RECORD*) { return 1; }
void COMP::next_edition() {}

// Only the first competition of a chain can answer yes; a later link returns false even when the
// whole chain is done. The links are record ids, looked up one after another.
bool COMP::is_chain_complete() {
  if (chain_prev != -1) return false;
  if (!is_complete(1, 1)) return false;
  // Each link is visited once, so a chain that loops back ends the walk.
  std::vector<int32_t> seen{record_id};
  for (int32_t next = chain_next; next != -1;) {
    if (std::find(seen.begin(), seen.end(), next) != seen.end()) break;
    seen.push_back(next);
    COMP* c = comp_object(next);
    // A link without a running object counts as unfinished and holds the whole chain back.
    if (!c || !c->is_complete(1, 1)) return false;
    next = c->chain_next;
  }
  return true;
}

// With this answer a competition counts as unfinished: is_chain_complete gives false and
// display_stage does not pass over it.
bool COMP::is_complete(int, int) { return false; }
bool COMP::daily_update(const DATE&, int) { return true; }
int COMP::load_from_disk(int) { return 0; }
void COMP::save_to_disk(int) {}
int COMP::load_own_fields(std::FILE*) { return 0; }
void COMP::save_own_fields(std::FILE*) {}
void COMP::advance_stage() {}
int COMP::skip_season_rollover() { return 0; }
void COMP::record_winners() {}

// Index -1 is refused because it means the competition itself, and an index past last_stage is
// dropped here quietly, before get_stage would report it.
void record_stage_winners(COMP* comp, int32_t stage) {
  if (!comp || stage < 0 || stage > comp->last_stage) return;
  if (COMP* s = comp->get_stage(stage); s && s != comp) s->record_winners();
}
void COMP::update_average_table(int) {}

void COMP::place_text(char* text, int capacity, int16_t stage, int16_t round, int8_t outcome,
                      const COMP_RECORD* comp) {
  if (!text || capacity < PLACE_TEXT_MIN) {
    report_failure(kSource, __LINE__);
    return;
  }
  // Composed at the full room of a stage-and-round name, then cut to the caller's.
  char buf[STAGE_ROUND_NAME_MIN] = "";
  // The group test comes first, so inside a group stage an outcome of 1 reads "Group Stage" and
  // not "Winners".
  if (get_round_code_group(stage) != -1) {
    if (outcome == 0 || outcome == 6 || outcome == 7 || outcome == 8)
      format_text(buf, sizeof buf, "Qualified {}<%s - Ignore>From Groups", comp ? comp->name_class : 0, "");
    else
      format_text(buf, sizeof buf, "Group Stage");
  } else if (outcome == 1) {
    format_text(buf, sizeof buf, "Winners");
  } else if (stage == 0 && round == 0 && outcome == 2) {
    // Second and third place are worded only when neither a stage nor a round is given. With a
    // round code set, an outcome of 2 gives the name of that round instead.
    format_text(buf, sizeof buf, "Runners Up");
  } else if (stage == 0 && round == 0 && outcome == 3) {
    format_text(buf, sizeof buf, "Third Placed");
  } else {
    ::stage_round_name(stage, round, buf, sizeof buf, ROUND_NAME_FULL);
  }
  copy_field(text, capacity, buf);
}

// Null means the stage has no rounds to list: build_calendar skips it and get_start_date falls
// back to a default date.
std::unique_ptr<STAGE_CALENDAR> COMP::get_calendar(int32_t) { return nullptr; }
int COMP::result_news(const CLUB*, int, int, const FIXTURE*, int) { return 0; }
int COMP::record_staff_honours(const CLUB*, int, int, uint8_t*, const FIXTURE*, int) { return 0; }

// Does two jobs, split by the fixture. With one, the text is about a cup tie and the cup helpers
// write it; without one, fate is a league fate worded here. The detailed flag chooses between a
// full sentence and a short headline.
int COMP::club_fate_text(int32_t club_id, int fate, int, int, const FIXTURE* fixture, int32_t value, int,
                         int32_t second_value, int detailed, COMP_TEXT* text) {
  if (!text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  text->clear();
  text->set_text("");
  // A cup result: value is its quality, second_value the round the club goes on to.
  if (fixture) {
    if (detailed)
      cup_result_news_text(club_id, fixture, static_cast<uint8_t>(value), static_cast<uint8_t>(fate), second_value, text);
    else
      cup_round_headline(club_id, fixture, static_cast<uint8_t>(fate), text);
    return 1;
  }
  const CLUB* club = club_at(club_id);
  const COMP_RECORD* rec = record();
  const TEXT_NAME team = club_text_name(club);
  const TEXT_NAME long_name = comp_text_name(rec, true), short_name = comp_text_name(rec, false);
  char out[500] = "";
  const int t = team.cls;
  const bool is_friendly = FRIENDLY::is_friendly(rec);
  const TEXT_NAME& shown = detailed ? long_name : short_name;
  // Cleared for a fate that has no wording, so that the error text goes out without links.
  bool linked = true;
  if (!detailed) {
    switch (fate) {
      case FATE_PROMOTION:
        format_text(out, sizeof out, "{}<%s - Team Name (e.g. Falkirk)>{} win promotion", t, t, team.text);
        break;
      case FATE_PLAYOFF_PLACE:
        format_text(out, sizeof out, "{}<%s - Team Name (e.g. Falkirk)>{} reach playoffs", t, t, team.text);
        break;
      case FATE_DROPPED_INTO_PLAYOFFS:
        format_text(out, sizeof out, "{}<%s - Team Name (e.g. Falkirk)>{} drop into playoffs", t, t, team.text);
        break;
      case FATE_RELEGATION:
        format_text(out, sizeof out, "{}<%s - Team Name (e.g. Falkirk)>{} relegated", t, t, team.text);
        break;
      case FATE_CHAMPIONS:
        // The arguments do not follow the order of the sentence: the name classes for the {} marks
        // come first, two for each name, and then the texts for the %s marks. A new name needs its
        // pair added among the classes, or all later arguments shift.
        format_text(out, sizeof out, "{}<%s - Team Name (e.g. Falkirk)>{} win {}<%s - Competition Name(e.g.First Division)>{}",
                    t, t, short_name.cls, short_name.cls, team.text, short_name.text);
        break;
      default:
        std::snprintf(out, sizeof out, "ERROR: No league fate yet for %s", short_name.text);
        linked = false;
        break;
    }
  } else {
    const int c = long_name.cls;
    switch (fate) {
      case FATE_PROMOTION:
        format_text(out, sizeof out,
                    "{}<%s - Team Name(e.g.Falkirk)>{} have won promotion from the {}<%s - Competition Name(e.g.First Division)>{}.",
                    t, t, c, c, team.text, long_name.text);
        break;
      case FATE_PLAYOFF_PLACE:
        format_text(out, sizeof out,
                    "{}<%s - Team Name(e.g.Falkirk)>{} have achieved a playoff place in the {}<%s - Competition Name(e.g.First Division)>{}.",
                    t, t, c, c, team.text, long_name.text);
        break;
      case FATE_DROPPED_INTO_PLAYOFFS:
        format_text(out, sizeof out,
                    "{}<%s - Team Name(e.g.Falkirk)>{} have dropped into the playoffs in the {}<%s - Competition Name(e.g.First Division)>{}.",
                    t, t, c, c, team.text, long_name.text);
        break;
      case FATE_RELEGATION:
        format_text(out, sizeof out,
                    "{}<%s - Team Name(e.g.Falkirk)>{} have been relegated from the {}<%s - Competition Name(e.g.First Division)>{}.",
                    t, t, c, c, team.text, long_name.text);
        break;
      case FATE_CHAMPIONS:
        format_text(out, sizeof out,
                    "{}<%s - Team Name(e.g.Falkirk)>{} have won the {}<%s - Competition Name(e.g.First Division)>{} championship.",
                    t, t, c, c, team.text, long_name.text);
        break;
      default:
        std::snprintf(out, sizeof out, "ERROR: No league fate yet for %s", short_name.text);
        linked = false;
        break;
    }
  }
  text->set_text(out);
  if (!linked) return 1;
  link_club(text, team.text, club);
  // A link is added only where the sentence names the competition: in a headline that is the
  // champions case alone. The detailed text for winning a friendly competition names it but leaves
  // it unlinked.
  const bool names_comp = detailed || fate == FATE_CHAMPIONS;
  if (names_comp && !(detailed && fate == FATE_CHAMPIONS && is_friendly)) link_comp(text, shown.text, rec);
  return 1;
}

char* COMP::stage_round_name(char* text, int capacity, const CLUB* team, int32_t stage) {
  if (!text || capacity < 1) return text;
  text[0] = 0;
  // Stage indexes count from the top competition, so a call made on a stage looks up the top
  // object first. The friendly competition uses itself, and an object that is not found by its
  // record id does the same.
  COMP* top = friendly && this == friendly ? this : comp_object(record_id);
  if (!top) top = this;
  if (stage < -1 || stage > top->last_stage) {
    report_failure(kSource, __LINE__);
    return text;
  }
  COMP* s = top->get_stage(stage);
  if (LEAGUE* l = as_league(s)) {
    // Starting from the team count means that a club not found in the rows, or no club at all, is
    // shown in last place: the 20th of 20.
    int place = l->team_count;
    for (int i = 0; team && l->rows && i < l->team_count; ++i)
      if (l->rows[i].club == team->id) {
        place = i + 1;
        break;
      }
    if (place > 0) copy_field(text, capacity, ordinal_text(place, -1));
  } else if (as_cup(s) && team) {
    // For a cup the text shows where the club comes from: its division when the cup is for the
    // clubs of one nation, its nation when it is for clubs of several. With another scope it stays
    // empty.
    const COMP_RECORD* division = s->scope == SCOPE_NATION_CLUBS ? division_of(team) : nullptr;
    const NATION* nation = s->scope == SCOPE_CLUBS_OF_NATIONS ? nation_of(team) : nullptr;
    char abbreviation[5] = "";
    if (division) copy_field(abbreviation, sizeof abbreviation, division->abbreviation);
    if (nation) copy_field(abbreviation, sizeof abbreviation, nation->abbreviation);
    copy_field(text, capacity, abbreviation);
  }
  return text;
}

int8_t COMP::history_places() { return 2; }
int8_t COMP::fixture_importance(const FIXTURE*, int, uint8_t*) { return 20; }

// Lists each club once, in the order found: this object's own clubs first, then those of its
// stages. The list is emptied at the start, unknown club ids are passed over, and clubs beyond
// COLLECT_TEAMS_MAX are left out.
int16_t COMP::collect_teams(std::vector<CLUB*>& out, int) {
  out.clear();
  auto take = [&](int32_t id) {
    CLUB* c = club_at(id);
    if (!c || out.size() >= static_cast<std::size_t>(COLLECT_TEAMS_MAX)) return;
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  };
  for (int32_t i = -1; i <= last_stage; ++i) {
    // Reads the array directly because get_stage would report a failure when no array exists.
    COMP* s = i < 0 ? this : (stages ? stages[i] : nullptr);
    if (LEAGUE* l = as_league(s)) {
      for (int r = 0; l->rows && r < l->team_count; ++r) take(l->rows[r].club);
    } else if (CUP* c = as_cup(s)) {
      for (int t = 0; c->cup_teams && t < c->team_count; ++t) take(c->cup_teams[t].club);
    }
  }
  return static_cast<int16_t>(out.size());
}

void COMP::rank_teams() {}

bool COMP::fixture_can_move(const FIXTURE* fixture, int) { return fixture && split_round_code(fixture->round_code) == 0; }

bool COMP::accepts_fixture(const FIXTURE*) { return true; }

void COMP::set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second, uint8_t third) {
  // Statistics are kept by the top competition, so a stage hands the outcome up. The test against
  // this stops endless recursion when the record id leads back to the same object; in that case,
  // or with no top object, nothing is stored.
  if (parent_stage >= 0) {
    if (COMP* top = comp_object(record_id); top && top != this) top->set_team_outcome(club, unused, first, second, third);
    return;
  }
  if (!stats || !club) return;
  COMP_STATS_TEAM* entry = stats->find_team(club);
  if (!entry) entry = stats->add_team(club);
  if (!entry) return;
  // The readers rely on this order: club_reputation_for_person takes the first byte as table
  // position + 1, and is_team_still_in compares the second with the third.
  entry->outcome[0] = first;
  entry->outcome[1] = second;
  entry->outcome[2] = third;
}

void COMP::pay_stage_prize_money(COMP*) {}
int16_t COMP::team_next_round(const CLUB*) { return 0; }
int8_t COMP::team_qualifies(const CLUB*) { return 0; }
COMP* COMP::target_comp() { return nullptr; }

void COMP::write_match_rules(FIXTURE* fixture) {
  if (!fixture) return;
  if (parent_stage >= 0) {
    if (COMP* top = comp_object(record_id); top && top != this) top->write_match_rules(fixture);
    return;
  }
  // Packs both numbers into the low byte, named in the lower four bits and allowed in the upper
  // four, and keeps the bits above. With 7 named and 3 allowed the byte is 7 + 3 * 16 = 55. Each
  // number must fit in 0 to 15, since the mask cuts off the rest.
  const int rules = (fixture->rules & ~0xFF) | (subs_named & 0x0F) | ((subs_allowed & 0x0F) << 4);
  fixture->rules = static_cast<int16_t>(rules);
}

bool COMP::has_host_nation() { return false; }
int COMP::setup_edition() { return 1; }
bool COMP::best_of_three_wins(const FIXTURE*, int8_t*, int8_t*) { return false; }

COMP_RECORD* COMP::record() const { return comp_at(record_id); }

// Index -1 is this object. Any other index must lie within both last_stage and the allocated
// capacity. A slot inside the range may still be empty, so callers check for null even with a good
// index.
COMP* COMP::get_stage(int32_t index) {
  if (index == -1) return this;
  if (index < 0 || index > last_stage || !stages || index >= stage_capacity) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  return stages[index];
}

int32_t COMP::first_stage_of_group(int32_t index) {
  if (index < -1 || index > last_stage) {
    report_failure(kSource, __LINE__);
    return index;
  }
  const COMP* s = get_stage(index);
  if (!s) return index;
  const int32_t group = get_round_code_group(s->stage_code);
  if (group == -1) return index;
  // Steps back while the stage before belongs to the same group code. If stages 0 to 3 are the
  // groups, index 3 gives 0. The walk ends at 0, so it never steps back to -1, the competition
  // itself.
  int32_t first = index;
  while (first > 0) {
    const COMP* before = get_stage(first - 1);
    if (!before || get_round_code_group(before->stage_code) != group) break;
    --first;
  }
  return first;
}

// Picks the stage to show: the first one that is not complete, beginning with the competition
// itself.
COMP* COMP::display_stage() {
  for (int32_t i = -1; i <= last_stage; ++i) {
    COMP* s = get_stage(i);
    if (!s || s->is_complete(0, 1)) continue;
    const CUP* cup = as_cup(s);
    // A cup stage still at its first round gives way to the stage before it. With groups in stages
    // 0 to 3 and a cup in stage 4 at round 0, the first group is shown, not the cup.
    if (cup && cup->current_round == 0 && i != -1) return get_stage(first_stage_of_group(i - 1));
    return s;
  }
  // With all stages complete the last one is shown, or the first of its group.
  return get_stage(first_stage_of_group(last_stage));
}

bool COMP::is_round_past(int32_t stage, int32_t round) {
  if (stage > last_stage) return false;
  COMP* s = get_stage(stage);
  // A league has no current round to compare with, so its rounds all count as past.
  if (as_league(s)) return true;
  const CUP* cup = as_cup(s);
  if (!cup) return false;
  if (round < cup->current_round) return true;
  // The third-place match counts as past once it is the current round, provided it is the last in
  // the list. Any other last round has to wait until current_round moves beyond it.
  return round == cup->current_round && round == cup->round_count - 1 && cup->rounds &&
         cup->rounds[round].round_code == ROUND_THIRD_PLACE;
}

std::vector<CALENDAR_ENTRY> COMP::build_calendar() {
  std::vector<CALENDAR_ENTRY> out;
  out.reserve(CALENDAR_MAX_ENTRIES);
  // Asks for stages up to the capacity, not last_stage, so the calendar also covers stages above
  // last_stage that can already give their dates.
  for (int32_t stage = -1; stage < stage_capacity; ++stage) {
    std::unique_ptr<STAGE_CALENDAR> table = get_calendar(stage);
    if (!table) continue;
    const int16_t code = table->stage_code;
    if (table->league) {
      for (std::size_t r = 0; r < table->league_rounds.size(); ++r) {
        const ROUND_RECORD& round = table->league_rounds[r];
        const DATE date = offset_date(round.day, round.year_offset, year);
        for (const FEATURED_SLOT& slot : round.slots) {
          if (slot.kind == FEATURED_END) break;
          // Each slot starts again from the round's date, so one moved match does not shift the
          // next.
          DATE own = date;
          if (slot.kind == FEATURED_WITH_LIST && slot.weekday >= 0) own.move_to_weekday(slot.weekday);
          const bool other_slot = slot.time_slot >= 0 && slot.time_slot != round.time_slot;
          // A moved match gets an entry of its own only if the day or the time differs from the
          // round's. The round's normal entry is still added below, so one match moved to another
          // day gives two entries for that round.
          if (!own.same_day_as(date) || other_slot)
            add_entry(out, stage, static_cast<int32_t>(r), record_id, own, code, 0);
        }
        add_entry(out, stage, static_cast<int32_t>(r), record_id, date, code, 0);
      }
    } else {
      for (std::size_t r = 0; r < table->cup_rounds.size(); ++r) {
        const CUP_ROUND& round = table->cup_rounds[r];
        const DATE date = offset_date(round.match_day, round.match_year_offset, year);
        // The list of moves is read only when the round's rules carry the spread flag.
        if (round.match_rules & CUP_RULE_SPREAD)
          for (const CUP_MATCH_MOVE& move : round.moves) {
            if (move.news_kind == -1) break;
            DATE own = date;
            if (move.weekday >= 0) own.move_to_weekday(move.weekday);
            const bool other_slot = move.time_slot >= 0 && move.time_slot != round.time_slot;
            if (!own.same_day_as(date) || other_slot)
              add_entry(out, stage, static_cast<int32_t>(r), record_id, own, code, round.round_code);
          }
        // Two legs become two entries, told apart by the code: the round's code + 3 for the first
        // and + 4 for the second. With 14 days between them, a first leg on 1 March puts the
        // second on 15 March.
        if (round.legs == 2) {
          add_entry(out, stage, static_cast<int32_t>(r), record_id, date, code,
                    static_cast<int16_t>(round.round_code + 3));
          add_entry(out, stage, static_cast<int32_t>(r), record_id, date.add_days(round.days_between), code,
                    static_cast<int16_t>(round.round_code + 4));
        } else {
          add_entry(out, stage, static_cast<int32_t>(r), record_id, date, code, round.round_code);
        }
      }
    }
  }
  // A stable sort leaves entries that compare equal in the order they were added, by stage and
  // round.
  std::stable_sort(out.begin(), out.end(),
                   [](const CALENDAR_ENTRY& a, const CALENDAR_ENTRY& b) { return compare_calendar_entries(a, b) < 0; });
  out.shrink_to_fit();
  return out;
}

// Earlier dates come first. On the same day the competition with the higher reputation leads, one
// without a record counting as 0, and after that the stage and round names decide.
int compare_calendar_entries(const CALENDAR_ENTRY& a, const CALENDAR_ENTRY& b) {
  if (a.year != b.year) return a.year < b.year ? -1 : 1;
  if (a.day != b.day) return a.day < b.day ? -1 : 1;
  const COMP_RECORD* ra = comp_at(a.comp);
  const COMP_RECORD* rb = comp_at(b.comp);
  const int ya = ra ? ra->reputation : 0, yb = rb ? rb->reputation : 0;
  if (ya != yb) return ya > yb ? -1 : 1;
  char na[STAGE_ROUND_NAME_MIN], nb[STAGE_ROUND_NAME_MIN];
  na[0] = nb[0] = 0;
  ::stage_round_name(a.stage_code, a.round_code, na, sizeof na, ROUND_NAME_FULL);
  ::stage_round_name(b.stage_code, b.round_code, nb, sizeof nb, ROUND_NAME_FULL);
  const int c = std::strcmp(na, nb);  // byte by byte as unsigned characters
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// The higher average comes first, so the clubs in danger end up last. On equal averages the lower
// club id goes ahead: of clubs 12 and 40, both on 1.25, club 40 stands last. Without that step the
// order of tied clubs would be left to the sort.
int compare_average_records(const AVERAGE_RECORD& a, const AVERAGE_RECORD& b) {
  if (a.average != b.average) return a.average > b.average ? -1 : 1;
  if (a.club != b.club) return a.club < b.club ? -1 : 1;
  return 0;
}

bool COMP::find_team(const CLUB* club) {
  if (!club) return false;
  const COMP_RECORD* rec = record();
  const NATION* nation = nation_of(club);
  if (rec) {
    const bool has_continent = continent_at(rec->continent) != nullptr;
    // The last db_nation_count club ids are handled apart: with 5000 clubs and 200 nations, those
    // from 4800 up. In a competition tied to a continent, such a side from another continent is
    // refused before any stage is searched.
    if (club->id >= db_club_count - db_nation_count) {
      if (has_continent && (!nation || nation->continent != rec->continent)) return false;
    } else {
      // A club of another continent may be a guest (a Mexican club in the Libertadores):
      // only the stages tell.
      if (club->nation == rec->nation && club->division == rec->id) return true;
    }
  }
  for (int32_t i = -1; i <= last_stage; ++i) {
    COMP* s = get_stage(i);
    if (LEAGUE* l = as_league(s)) {
      if (l->find_row(club)) return true;
    } else if (CUP* c = as_cup(s)) {
      if (c->find_cup_team(club)) return true;
    }
  }
  return false;
}

// Searches from the last stage backwards, so the furthest stage reached is found first. The
// outputs are written only when something is found, and a league never sets the round, so callers
// must give all three a starting value. Each pointer may be null.
void COMP::get_team_progress(const CLUB* club, int16_t* stage_out, int16_t* round_out, int8_t* outcome_out) {
  if (!club) return;
  for (int32_t i = last_stage; i >= -1; --i) {
    COMP* s = get_stage(i);
    if (!s || s->stage_code == 1020) continue;
    if (LEAGUE* l = as_league(s)) {
      if (const TABLE_ROW* row = l->find_row(club)) {
        if (stage_out) *stage_out = s->stage_code;
        if (outcome_out) *outcome_out = row->outcome;
        return;
      }
      continue;
    }
    CUP* cup = as_cup(s);
    if (!cup || !cup->cup_teams) continue;
    // Ties refer to teams by their index in cup_teams, not by club id, so the index must be found
    // before the ties can be searched.
    int team = -1;
    for (int t = 0; t < cup->team_count; ++t)
      if (cup->cup_teams[t].club == club->id) {
        team = t;
        if (stage_out) *stage_out = s->stage_code;
        if (outcome_out) *outcome_out = static_cast<int8_t>(cup->cup_teams[t].status);
      }
    if (team < 0) continue;
    // Goes back from the round before the current one to the latest tie the club played in. A club
    // entered but found in no tie leaves the search running into earlier stages, which can
    // overwrite the stage and outcome set above.
    for (int r = cup->current_round - 1; r >= 0; --r) {
      const CUP_TIE* ties = cup->ties_of(r);
      if (!ties || !cup->rounds) continue;
      for (int k = 0; k < cup->rounds[r].tie_count; ++k)
        if (ties[k].team_a == team || ties[k].team_b == team) {
          if (round_out) *round_out = cup->rounds[r].round_code;
          return;
        }
    }
  }
}

bool COMP::is_team_still_in(const CLUB* club) {
  // The friendly and the special competitions keep nobody in, whether or not their
  // running objects exist.
  const COMP_RECORD* rec = record();
  if (is_special_comp(rec) || FRIENDLY::is_own_comp(rec)) return false;
  // A single stage cannot tell whether a club is out of the competition, so it answers yes; ask
  // the top object instead.
  if (parent_stage >= 0) return true;
  if (!club) return false;
  if (stats) {
    const COMP_STATS_TEAM* entry = stats->find_team(club);
    // Two equal bytes mark the club as finished here, unless both are 0.
    if (entry && entry->outcome[1] == entry->outcome[2] && entry->outcome[1] != 0) return false;
  }
  // The latest stage that holds the club decides. Being listed in a cup stage is enough for yes,
  // while a league row is judged by its outcome and by whether its place can still change.
  for (int32_t i = last_stage; i >= -1; --i) {
    COMP* s = get_stage(i);
    if (CUP* cup = as_cup(s)) {
      if (cup->find_cup_team(club)) return true;
    } else if (LEAGUE* l = as_league(s)) {
      if (const TABLE_ROW* row = l->find_row(club)) {
        const int8_t o = row->outcome;
        if (o == ROW_CHAMPIONS || o == ROW_QUALIFIED_FROM_GROUP || o == ROW_QUALIFIED_FOR_FINALS ||
            o == ROW_OUT_OF_CONTENTION)
          return false;
        // Still in while its place can move.
        return row->best_position != row->worst_position;
      }
    }
  }
  // A club found in no stage also counts as still in. Use find_team to learn whether it takes part
  // at all.
  return true;
}

// Takes the first round in the competition's own calendar, so the rounds must be listed in order
// of date. Without a calendar or rounds the result is a default date.
DATE COMP::get_start_date() {
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1);
  if (table && table->league && !table->league_rounds.empty())
    return offset_date(table->league_rounds[0].day, table->league_rounds[0].year_offset, year);
  if (table && !table->league && !table->cup_rounds.empty())
    return offset_date(table->cup_rounds[0].match_day, table->cup_rounds[0].match_year_offset, year);
  return DATE();
}

// Passes the question to the stage the fixture belongs to, because a cup and a league can weigh a
// match differently.
int8_t COMP::fixture_importance_of(const FIXTURE* fixture, int side, uint8_t* needed) {
  if (!fixture) return 0;
  COMP* s = get_stage(fixture->stage);
  return s ? s->fixture_importance(fixture, side, needed) : 0;
}

void COMP::send_prize_money_news(const CLUB* club, int64_t amount, int32_t position, int16_t round_code,
                                 const FIXTURE* fixture, int32_t kind) {
  if (!club || !club_has_human_manager(club)) return;
  // Small sums make no news: a club with reputation 6000 hears only of 300,000 or more.
  if (amount < 50LL * club->reputation) return;
  NEWS_ITEM item(NEWS_PRIZE_MONEY, 0);
  // prize_money_text reads these slots by number. It uses the first of position, round, kind and
  // opponent that applies, so a caller fills in just the one it means.
  item.set_param(0, record_id);
  item.set_param(1, static_cast<int32_t>(amount & 0xFFFFFFFF));
  item.set_param(2, club->id);
  item.set_param(3, position);
  item.set_param(4, round_code);
  // -1 stands for no opponent.
  int32_t opponent = -1;
  if (fixture) opponent = fixture->home_id == club->id ? fixture->away_id : fixture->home_id;
  item.set_param(5, opponent);
  item.set_param(6, won_fixture(fixture, club->id));
  item.set_param(7, kind);
  if (news) news->add_for_club(&item, club);
}

// Unlike prize money, no sum is too small to report.
void COMP::send_tv_money_news(const CLUB* club, int32_t amount) {
  if (!club || !club_has_human_manager(club)) return;
  NEWS_ITEM item(NEWS_TV_MONEY, 0);
  // Here the club is slot 0 and the competition slot 1, while prize money has the competition in
  // slot 0. tv_money_text depends on this order.
  item.set_param(0, club->id);
  item.set_param(1, record_id);
  item.set_param(2, amount);
  item.set_param(3, year);
  if (news) news->add_for_club(&item, club);
}

void COMP::send_b_team_relegation_news(const COMP_RECORD* other, const CLUB* club, const CLUB* first_team,
                                       int32_t kind) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return;
  }
  // One item serves both divisions. Each is told if its record exists, and the item is dropped
  // when there is no news object.
  NEWS_ITEM item(NEWS_B_TEAM, 0);
  item.set_param(0, record_id);
  item.set_param(1, club->id);
  item.set_param(2, first_team ? first_team->id : -1);
  item.set_param(3, other ? other->id : -1);
  item.set_param(4, kind);
  if (!news) return;
  if (const COMP_RECORD* own = record()) news->add_for_division(&item, own);
  if (other) news->add_for_division(&item, other);
}

// Words the item made by send_prize_money_news. The tests run in a fixed order: final position,
// round reached, kind 1 for the winner, kind 2 for the runner-up, then the match against an
// opponent. An item with both a position and a round is therefore reported by its position.
int COMP::prize_money_text(const NEWS_ITEM* item, int detailed, COMP_TEXT* text) {
  if (!item || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  text->clear();
  text->set_text("");
  const COMP_RECORD* rec = comp_at(item->get_param(0));
  const CLUB* club = club_at(item->get_param(2));
  const CLUB* opponent = club_at(item->get_param(5));
  const int32_t position = item->get_param(3);
  const int16_t round = static_cast<int16_t>(item->get_param(4));
  const int32_t kind = item->get_param(7);
  const TEXT_NAME team = club_text_name(club), other = club_text_name(opponent);
  const TEXT_NAME comp = comp_text_name(rec, true);
  char cash[64];
  cash_text(item->get_param(1), cash, sizeof cash);
  char out[600] = "";
  const int t = team.cls, c = comp.cls;
  const char* linked_comp = comp.text;
  char round_name[COMP_ROUND_NAME_MIN + 97] = "";
  if (!detailed) {
    // The string is split after \xA3 because a hex escape takes in all the hex digits that follow;
    // joined up, the 10 would become part of the character.
    format_text(out, sizeof out, "{}<%s - Club Name(e.g.Falkirk)>{} awarded <%s - Cash(e.g.\xA3" "10,000,000)>", t, t,
                team.text, cash);
  } else if (position > 0) {
    format_text(out, sizeof out,
                "{}<%s - Club Name(e.g.Falkirk)>{} have been awarded <%s - Cash(e.g.10,000,000)> for finishing <%s - Position(e.g.3rd)> in the {}<%s - Competition Name(e.g.Scottish Premier Division)>{}.",
                t, t, c, c, team.text, cash, ordinal_text(position, -1), comp.text);
  } else if (round != 0) {
    if (rec) comp_stage_round_name(rec, 0, round, ROUND_STYLE_LONG, round_name, sizeof round_name);
    const int rc = round_name_gender(rec, 0, round, ROUND_STYLE_LONG);
    format_text(out, sizeof out,
                "{}<%s - Club Name(e.g.Falkirk)>{} have been awarded <%s - Cash(e.g.10,000,000)> for qualifying for the {}<%s - Round Name(e.g.European Cup Quarter Finals)>{}.",
                t, t, rc, rc, team.text, cash, round_name);
    // This sentence shows the round's name instead of the competition's, so the link has to be
    // placed on that name.
    linked_comp = round_name;
  } else if (kind == 1) {
    format_text(out, sizeof out,
                "{}<%s - Club Name 1(e.g.Falkirk)>{} have been awarded <%s - Cash(e.g.10,000,000)> for winning the {}<%s - Competition Name(e.g.Scottish Premier Division)>{}.",
                t, t, c, c, team.text, cash, comp.text);
  } else if (kind == 2) {
    format_text(out, sizeof out,
                "{}<%s - Club Name 1(e.g.Falkirk)>{} have been awarded <%s - Cash(e.g.10,000,000)> for being runners-up in the {}<%s - Competition Name(e.g.Scottish Premier Division)>{}.",
                t, t, c, c, team.text, cash, comp.text);
  } else if (opponent) {
    const int o = other.cls;
    // Slot 6 holds the result of won_fixture. Anything that is not a win is worded as a draw.
    if (item->get_param(6))
      format_text(out, sizeof out,
                  "{}<%s - Club Name 1(e.g.Falkirk)>{} have been awarded <%s - Cash(e.g.10,000,000)> for their win against {}<%s - Club Name 2(e.g.Hearts)>{} in the {}<%s - Competition Name(e.g.Scottish Premier Division)>{}.",
                  t, t, o, o, c, c, team.text, cash, other.text, comp.text);
    else
      format_text(out, sizeof out,
                  "{}<%s - Club Name 1(e.g.Falkirk)>{} have been awarded <%s - Cash(e.g.10,000,000)> for their draw against {}<%s - Club Name 2(e.g.Hearts)>{} in the {}<%s - Competition Name(e.g.Scottish Premier Division)>{}.",
                  t, t, o, o, c, c, team.text, cash, other.text, comp.text);
  } else {
    // Nothing fits the item: the text stays empty, yet the call still returns 1.
    return 1;
  }
  text->set_text(out);
  link_club(text, team.text, club);
  if (detailed) {
    link_club(text, other.text, opponent);
    link_comp(text, linked_comp, rec);
  }
  return 1;
}

int COMP::tv_money_text(const NEWS_ITEM* item, int detailed, COMP_TEXT* text) {
  if (!item || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  text->clear();
  text->set_text("");
  const CLUB* club = club_at(item->get_param(0));
  const COMP_RECORD* rec = comp_at(item->get_param(1));
  const TEXT_NAME team = club_text_name(club);
  const TEXT_NAME comp = comp_text_name(rec, false);
  char cash[64];
  cash_text(item->get_param(2), cash, sizeof cash);
  char out[600] = "";
  const int t = team.cls;
  if (!detailed) {
    format_text(out, sizeof out, "{}<%s - Club Name(e.g.Falkirk)>{} given <%s - Cash(e.g.\xA3" "10,000,000)>", t, t,
                team.text, cash);
  } else {
    char season[20] = "";
    // The season is written in the form that suits the club, as one year or as a pair such as
    // 1998/99.
    format_club_season(item->get_param(3), club, season, sizeof season);
    format_text(out, sizeof out,
                "{}<%s - Club Name(e.g.Falkirk)>{} have received <%s - Cash(e.g.10,000,000)> for {}<%s - Competition(e.g.Premier Division)>{} TV rights for the <%s - year string(e.g.1998, 1998/99)> season.",
                t, t, comp.cls, comp.cls, team.text, cash, comp.text, season);
  }
  text->set_text(out);
  link_club(text, team.text, club);
  if (detailed) link_comp(text, comp.text, rec);
  return 1;
}

// Words two kinds of item: 1 for a side relegated because its first team came down, 2 for a
// promotion cancelled over stadium capacity. Another kind leaves the text empty and still returns
// 1.
int COMP::b_team_text(const NEWS_ITEM* item, int detailed, COMP_TEXT* text) {
  if (!item || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  text->clear();
  text->set_text("");
  const COMP_RECORD* rec = comp_at(item->get_param(0));
  const CLUB* club = club_at(item->get_param(1));
  const CLUB* first = club_at(item->get_param(2));
  const COMP_RECORD* other = comp_at(item->get_param(3));
  const int32_t kind = item->get_param(4);
  const TEXT_NAME team = club_text_name(club), parent = club_text_name(first);
  const TEXT_NAME own_long = comp_text_name(rec, true), own_short = comp_text_name(rec, false);
  const TEXT_NAME other_short = comp_text_name(other, false);
  char out[600] = "";
  const int t = team.cls;
  // Follows the same choice of long or short name as the sentence, so that the link matches the
  // words shown.
  const char* own_shown = detailed ? own_long.text : own_short.text;
  if (kind == 1 && !detailed) {
    format_text(out, sizeof out,
                "{}<%s - Club(e.g.Barcelona B)>{} relegated from {}<%s - Competition(e.g.Spanish Second Division)>{}", t, t,
                own_short.cls, own_short.cls, team.text, own_short.text);
  } else if (kind == 1) {
    format_text(out, sizeof out,
                "{}<%s - Club 1(e.g.Barcelona B)>{} have been relegated from the {}<%s - Competition 1(e.g.Spanish Second Division)>{} due to {}<%s - Club 2(e.g.Barcelona)>{} being relegated from the {}<%s - Competition 2(e.g.First Division)>{}.",
                t, t, own_long.cls, own_long.cls, parent.cls, parent.cls, other_short.cls, other_short.cls, team.text,
                own_long.text, parent.text, other_short.text);
  } else if (kind == 2 && !detailed) {
    format_text(out, sizeof out, "{}<%s - Club(e.g.Kingstonian)>{} not promoted", t, t, team.text);
  } else if (kind == 2) {
    format_text(out, sizeof out,
                "The promotion of {}<%s - Club 1(e.g.Kingstonian)>{} to the {}<%s - Competition(e.g.English Third Division)>{} has been cancelled their stadium does not meet the required capacity.",
                t, t, own_long.cls, own_long.cls, team.text, own_long.text);
  } else {
    return 1;
  }
  text->set_text(out);
  link_club(text, team.text, club);
  // The short text of kind 2 does not name the competition, so it gets no competition link.
  if (kind == 1 || detailed) link_comp(text, own_shown, rec);
  if (kind == 1 && detailed) {
    link_club(text, parent.text, first);
    link_comp(text, other_short.text, other);
  }
  return 1;
}
