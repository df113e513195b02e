// The search screen's result list: the seven views' columns, the comparers behind every
// header, the header clicks that sort and reverse, and the paged rows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "club/cash.h"
#include "comp/comp.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "database/position_text.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "match/injury_manager.h"
#include "news/record_entries.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "platform/comp_text.h"
#include "platform/date.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/language.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/player_list.h"
#include "game/menubar.h"
#include "screens/player_list_view.h"
#include "screens/player_status.h"
#include "screens/screen_frame.h"
#include "screens/search_screens.h"
#include "search/search_edit_session.h"
#include "text/format.h"

namespace {

// Every view has the same frame: column 0 is the indicator, 1 the status, 2 the name and 12 the
// value or reputation. The view itself has columns 3 to 11, and may use fewer.
constexpr int kColumns = 13;
// The font of the row texts also sets how many rows fit, through search_list_grid, so a change
// here changes the pages as well.
constexpr int kRowFont = 2;
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;

DISPLAY& d() { return screen_manager.served_display(); }

// ---- the sort context, and the names the ties fall to ----

// Texts by person, each made once as asked and again when its key or the language
// changed: the comparers read them many times a sort.
struct TEXT_CACHE {
  // The three vectors run side by side and are indexed by person id.
  std::vector<std::string> texts;
  std::vector<uint64_t> keys;
  // Needed besides the key because 0 is a proper key: position_key gives it for a person with no
  // playing record.
  std::vector<uint8_t> made;
  int language = -1;
  template <class Make>
  const std::string& of(const STAFF* p, uint64_t key, Make make) {
    // Returns a reference into texts. A second call for another person leaves the first reference
    // good, which the comparers count on when they hold two names at once; a change in the staff
    // count or the language empties the lot and ends it.
    const std::size_t count = static_cast<std::size_t>(db_staff_count);
    // A new staff count means the ids may stand for a different database, and a new language makes
    // every text stale, so either one throws all of them away.
    if (texts.size() != count || language != current_language) {
      language = current_language;
      texts.assign(count, std::string());
      keys.assign(count, 0);
      made.assign(count, 0);
    }
    const std::size_t i = static_cast<std::size_t>(p->id);
    // Remade just for this person when his key differs from the one his text was made with; the
    // others keep theirs.
    if (!made[i] || keys[i] != key) {
      texts[i] = make(p);
      keys[i] = key;
      made[i] = 1;
    }
    return texts[i];
  }
};

// What the comparers need besides the two entries. They take nothing but the two pointers, so it
// has to lie outside them.
struct SORT_CONTEXT {
  int32_t home_nation = -1;  // the viewing manager's club's nation
  int stats_column = 255;
  int attribute = 255;
  TEXT_CACHE names;
  TEXT_CACHE positions;
};
// One context for all sorts: set_search_sort_context must be called for the viewer and column at
// hand before a sort starts, and must not change while it runs. The two caches stay filled from
// one sort to the next.
SORT_CONTEXT g_sort;

// A person's name is made from his three name records: they are its key (a record taken
// over by a new person shows his).
uint64_t name_key(const STAFF* p) {
  uint64_t key = 0;
  // The three links are folded in one after another, so the key depends on their order as well as
  // their values.
  for (const LINK l : {p->first_name, p->second_name, p->common_name})
    key = key * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(l) + 1;
  return key;
}

// Uses name form 3, the same as the name column, so the order agrees with what the rows show.
const std::string& sort_name(const STAFF* p) {
  return g_sort.names.of(p, name_key(p), [](const STAFF* person) {
    char name[PERSON_NAME_CAPACITY] = "";
    staff_name(person, name, sizeof name, 3);
    return std::string(name);
  });
}

// The position text is made from the eleven position ratings alone (1..20; a rating above
// 31 reads as any above the thresholds): they are its key.
uint64_t position_key(const PLAYER* p) {
  // No player gives 0. A player starts from 1, which ends up above his ratings, so his key can
  // never be 0.
  if (!p) return 0;
  uint64_t key = 1;
  // Eleven ratings of five bits take 55 bits, and the leading 1 ends at bit 55, so the key fits in
  // 64 and no rating is shifted out. The cap at 31 keeps a rating from spilling into its
  // neighbour's bits.
  for (const uint8_t r : {p->goalkeeper, p->sweeper, p->defender, p->defensive_midfielder, p->midfielder,
                          p->attacking_midfielder, p->attacker, p->right_side, p->left_side, p->centre, p->free_role})
    key = key << 5 | std::min<uint8_t>(r, 31);
  return key;
}

const std::string& sort_position(const STAFF* p) {
  const PLAYER* data = player_data_of(p);
  // The key and the text come from the same player record. The text is in form 4, where the
  // position column shows form 1.
  return g_sort.positions.of(p, position_key(data), [data](const STAFF*) {
    char text[64] = "";
    if (data) position_name(data, text, sizeof text, 4);
    return std::string(text);
  });
}

// Goes from an entry to its person by id; null for a missing entry, and callers take a null from
// the lookup the same way.
const STAFF* person_of(const SEARCH_RESULT* r) {
  if (!r) return nullptr;
  const int32_t id = r->person.person;
  return staff_at(id);
}

// Compares rather than subtracts, so that distant figures cannot overflow, and always answers -1,
// 0 or 1.
int ascending(int64_t x, int64_t y) { return x < y ? -1 : x > y ? 1 : 0; }
int descending(int64_t x, int64_t y) { return ascending(y, x); }
// Present ones first.
int present_first(bool x, bool y) { return x == y ? 0 : x ? -1 : 1; }

// A missing entry last, then the key, then the names.
template <class Key>
int order(const SEARCH_RESULT* a, const SEARCH_RESULT* b, Key key) {
  // The frame of the comparers below: a key function sees two existing people and returns below,
  // above or equal, and equal falls to their names. There is no reversing here; search_page_people
  // does that by reading the list from its end.
  const STAFF* pa = person_of(a);
  const STAFF* pb = person_of(b);
  if (!pa || !pb) return present_first(pa != nullptr, pb != nullptr);
  if (const int k = key(*a, *b, *pa, *pb)) return k;
  // Two people with the same key and the same name compare as equal, and then their order is up to
  // the sort.
  return compare_text(sort_name(pa).c_str(), sort_name(pb).c_str(), 1, -1);
}

// A null text counts as an empty one.
int text_order(const char* x, const char* y) { return compare_text(x ? x : "", y ? y : "", 1, -1); }

// Null both when there is no scout manager and when the person has no report; the callers treat
// the two alike.
const SQUAD_WATCH_ENTRY* report_of(const STAFF& p) {
  return scout_manager ? scout_manager->get_scout_report(&p) : nullptr;
}

// Reported people first, then the report's figure.
template <class Figure>
int by_report(const SEARCH_RESULT* a, const SEARCH_RESULT* b, Figure figure) {
  // Wraps order(): people with a report come before those without, two without go by name, and the
  // figure function is called only when both reports exist.
  return order(a, b, [&](const SEARCH_RESULT&, const SEARCH_RESULT&, const STAFF& pa, const STAFF& pb) {
    const SQUAD_WATCH_ENTRY* ra = report_of(pa);
    const SQUAD_WATCH_ENTRY* rb = report_of(pb);
    if (!ra || !rb) return present_first(ra != nullptr, rb != nullptr);
    return figure(*ra, *rb);
  });
}

// Matches are stored oldest first, so the latest is at in_use - 1. The answer can be null, and
// each caller tests it.
const WATCHED_MATCH* latest_match(const SQUAD_WATCH_ENTRY& r) { return r.get_match(r.in_use - 1); }

const STAFF_CONTRACT* contract_of(const STAFF& p) {
  // No contract is looked up for someone who is not a real person; to callers he is the same as a
  // person without one.
  return contract_manager && is_real_person(&p) ? contract_manager->get_contract(&p) : nullptr;
}

// The national side a person works for, not as one of its players.
const CLUB* staff_national_side(const STAFF& p) { return p.national_job != 11 ? national_team_of(&p) : nullptr; }
// A club counts before a national side, so someone who serves both is shown and sorted under his
// club.
const CLUB* club_or_national_side(const STAFF& p) {
  if (const CLUB* c = club_of(&p)) return c;
  return staff_national_side(p);
}

// People without a club are based in the nation of their nationality.
const NATION* based_nation(const STAFF& p) {
  if (const CLUB* c = club_of(&p)) return nation_of(c);
  return nationality_of(&p);
}

// The person's division if it belongs to the viewing manager's nation, else null. It reads the
// sort context, so it is of use only inside a sort; a viewer without a club has home nation -1 and
// no division matches.
const COMP_RECORD* home_division(const STAFF& p) {
  const COMP_RECORD* division = division_of(club_of(&p));
  return division && g_sort.home_nation >= 0 && division->nation == g_sort.home_nation ? division : nullptr;
}

// The club job if he has a club, else the national job if he works for a side, else none. None
// becomes 100, which puts it behind the lower codes in ascending order.
int job_code(const STAFF& p) {
  const int job = club_of(&p) ? p.club_job : staff_national_side(p) ? p.national_job : 0;
  return job > 0 ? job : 100;
}

// Makes the order follow the words that value_box shows. Under 35, a rating of 2000 counts as
// 3750, Unproven; a true 3750 counts as 3751 and so stays ahead as Ok. At 40, the 2000 stays 2000
// and falls behind both.
int counted_reputation(const SEARCH_RESULT& r, const STAFF& p) {
  const int32_t value = r.current_rating;
  if (value < 3750 && p.age < 35) return 3750;
  return value == 3750 ? 3751 : value;
}

// Gives the clause code and writes its short label. Without a contract the label is empty and the
// code 255, which the descending sort by releases puts first.
int release_code(const STAFF& p, char* label, int size) {
  label[0] = 0;
  const STAFF_CONTRACT* c = contract_of(p);
  if (!c) return 255;
  // The formatting runs on a copy because the looked-up contract is const here.
  STAFF_CONTRACT copy = *c;
  return copy.format_clause_short(label, size);
}

// The first team of a linked side (a B team), else none.
const CLUB* parent_club(const CLUB* club) {
  int first_team = 1;
  const CLUB* other = club ? linked_club(club, &first_team, 1) : nullptr;
  // linked_club reports through first_team which of the pair the given club is. Zero means it is
  // the lesser side, so the other one is its parent; a first team gets null.
  return other && !first_team ? other : nullptr;
}

// An attribute of the person's playing (or non-playing) record; 0 without the record.
int attribute_of(const STAFF& p, int attribute, bool staff) {
  // Both checks come before the lookup: a code outside the list, or a person without that kind of
  // record, gives 0.
  if (staff) return non_player_data_of(&p) && attribute >= 1 && attribute <= 12 ? staff_attribute_value(&p, attribute) : 0;
  return player_data_of(&p) && attribute >= 1 && attribute <= 31 ? player_attribute_value(&p, attribute) : 0;
}

// Gives 0 without a playing record or without statistics, so such people sort along with those
// whose figure is 0.
float stat_of(const STAFF& p, int column) {
  const PLAYER* pl = player_data_of(&p);
  return pl && player_stats ? player_stats->get_stat(pl, LIST_SCOPE_SENIOR_CLUB, column, 0.0f) : 0.0f;
}

int squad_kind(const STAFF& p) {
  // A kind of 255 counts as 127; with the sort ascending, that puts it behind the squads with
  // small codes.
  const int kind = national_team_job_kind(&p);
  return kind == 255 ? 127 : kind;
}

}  // namespace

// ---- the comparers ----

void set_search_sort_context(const STAFF* viewer, int stats_column, int attribute) {
  // Call this before sorting with a comparer from search_result_comparer: the base, statistic and
  // attribute comparers read what it stores. A viewer without a club gives nation -1.
  const CLUB* club = club_of(viewer);
  g_sort.home_nation = club ? club->nation : -1;
  g_sort.stats_column = stats_column;
  g_sort.attribute = attribute;
}

// The head of a key function for order(). It hands over the two entries and their people, and the
// people are never missing at that point; the void casts quiet warnings about those a key does not
// use.
#define SEARCH_KEY [](const SEARCH_RESULT& x, const SEARCH_RESULT& y, const STAFF& px, const STAFF& py)

int compare_results_by_best_stars(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  // Grades of 2 and 5 count as 5 and so come before grades of 4 and 4.
  return order(a, b, SEARCH_KEY {
    (void)px, (void)py;
    return descending(std::max(x.current_grade, x.future_grade), std::max(y.current_grade, y.future_grade));
  });
}
int compare_results_by_current_stars(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, SEARCH_KEY {
    (void)px, (void)py;
    return descending(x.current_grade, y.current_grade);
  });
}
int compare_results_by_potential_stars(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, SEARCH_KEY {
    (void)px, (void)py;
    return descending(x.future_grade, y.future_grade);
  });
}
int compare_results_by_matches_watched(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return by_report(a, b, [](const SQUAD_WATCH_ENTRY& x, const SQUAD_WATCH_ENTRY& y) {
    return descending(x.in_use, y.in_use);
  });
}
int compare_results_by_report_goals(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return by_report(a, b, [](const SQUAD_WATCH_ENTRY& x, const SQUAD_WATCH_ENTRY& y) {
    return descending(x.total_goals(), y.total_goals());
  });
}
int compare_results_by_report_assists(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return by_report(a, b, [](const SQUAD_WATCH_ENTRY& x, const SQUAD_WATCH_ENTRY& y) {
    return descending(x.total_assists(), y.total_assists());
  });
}
int compare_results_by_report_conceded(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return by_report(a, b, [](const SQUAD_WATCH_ENTRY& x, const SQUAD_WATCH_ENTRY& y) {
    return descending(x.total_conceded(), y.total_conceded());
  });
}
int compare_results_by_report_rating(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return by_report(a, b, [](const SQUAD_WATCH_ENTRY& x, const SQUAD_WATCH_ENTRY& y) {
    // Compared as fractions: descending() takes whole numbers and would see 7.25 and 7.75 both as
    // 7.
    const double rx = x.average_rating(), ry = y.average_rating();
    return rx > ry ? -1 : rx < ry ? 1 : 0;
  });
}
int compare_results_by_last_match(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return by_report(a, b, [](const SQUAD_WATCH_ENTRY& x, const SQUAD_WATCH_ENTRY& y) {
    const WATCHED_MATCH* mx = latest_match(x);
    const WATCHED_MATCH* my = latest_match(y);
    // A report without a match goes behind one that has some, though still ahead of people with no
    // report, as by_report has placed those already.
    if (!mx || !my) return present_first(mx != nullptr, my != nullptr);
    // The year decides first; the day is compared only within the same year.
    if (const int c = descending(mx->year, my->year)) return c;
    return descending(mx->day, my->day);
  });
}
int compare_results_by_national_squad(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  // Ascending, so the main squad, kind 0, comes before the B squad, kind 1, and people in neither
  // follow.
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    return ascending(squad_kind(px), squad_kind(py));
  });
}
int compare_results_by_name(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  // The key always ties, which leaves the whole decision to the names in order().
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y, (void)px, (void)py;
    return 0;
  });
}
// People without a club come last, and go by name among themselves.
int compare_results_by_club(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    const CLUB* cx = club_of(&px);
    const CLUB* cy = club_of(&py);
    if (!cx || !cy) return present_first(cx != nullptr, cy != nullptr);
    return text_order(cx->short_name, cy->short_name);
  });
}
// The staff version of the club column: a national side's name takes part in the same alphabet as
// the clubs' names.
int compare_results_by_club_or_nation(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    const CLUB* cx = club_or_national_side(px);
    const CLUB* cy = club_or_national_side(py);
    if (!cx || !cy) return present_first(cx != nullptr, cy != nullptr);
    return text_order(cx->short_name, cy->short_name);
  });
}
int compare_results_by_base(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  // Two groups: people in a division of the viewer's own nation, the most reputed division first,
  // then everyone else by the short name of the nation where they are based. This matches what the
  // column shows: a division's name for the first and a nation's for the second.
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    const COMP_RECORD* dx = home_division(px);
    const COMP_RECORD* dy = home_division(py);
    if (dx || dy) return dx && dy ? descending(dx->reputation, dy->reputation) : present_first(dx, dy);
    const NATION* nx = based_nation(px);
    const NATION* ny = based_nation(py);
    if (!nx || !ny) return present_first(nx != nullptr, ny != nullptr);
    return text_order(nx->short_name, ny->short_name);
  });
}
int compare_results_by_position(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    return text_order(sort_position(&px).c_str(), sort_position(&py).c_str());
  });
}
// Goes by job code and not by the title shown, so the order does not change with the language.
int compare_results_by_job(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    return ascending(job_code(px), job_code(py));
  });
}
int compare_results_by_value(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    return descending(px.value, py.value);
  });
}
int compare_results_by_reputation(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  // Uses the adjusted figure and not the bare rating, so that unproven young staff stand between
  // Ok and Poor.
  return order(a, b, SEARCH_KEY { return descending(counted_reputation(x, px), counted_reputation(y, py)); });
}
int compare_results_by_stat(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    const float sx = stat_of(px, g_sort.stats_column), sy = stat_of(py, g_sort.stats_column);
    return sx > sy ? -1 : sx < sy ? 1 : 0;
  });
}
int compare_results_by_attribute(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  // The attribute number comes from the sort context, and the flag picks the playing record; the
  // next comparer does the same with the non-playing one.
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    return descending(attribute_of(px, g_sort.attribute, false), attribute_of(py, g_sort.attribute, false));
  });
}
int compare_results_by_staff_attribute(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    return descending(attribute_of(px, g_sort.attribute, true), attribute_of(py, g_sort.attribute, true));
  });
}
int compare_results_by_nationality(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  // Sorts by the abbreviation, as that is the text the column shows.
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    const NATION* nx = nationality_of(&px);
    const NATION* ny = nationality_of(&py);
    if (!nx || !ny) return present_first(nx != nullptr, ny != nullptr);
    return text_order(nx->abbreviation, ny->abbreviation);
  });
}
int compare_results_by_age(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    return descending(px.age, py.age);
  });
}
int compare_results_by_caps(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    return descending(px.international_caps, py.international_caps);
  });
}
int compare_results_by_goals(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    return descending(px.international_goals, py.international_goals);
  });
}
int compare_results_by_form(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  // People without a playing record come last. Without statistics every pair ties and the names
  // decide.
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    const PLAYER* fx = player_data_of(&px);
    const PLAYER* fy = player_data_of(&py);
    if (!fx || !fy) return present_first(fx != nullptr, fy != nullptr);
    if (!player_stats) return 0;
    return descending(player_stats->recent_form(fx), player_stats->recent_form(fy));
  });
}
int compare_results_by_morale(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    if (!contract_manager) return 0;
    return descending(contract_manager->get_morale(&px), contract_manager->get_morale(&py));
  });
}
int compare_results_by_condition(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  // The injury state comes first, the lower ahead, and only within one state does the fitness
  // decide, the fittest first.
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    if (!injury_manager) return 0;
    if (const int c = ascending(injury_manager->get_injury_state(&px), injury_manager->get_injury_state(&py))) return c;
    return descending(injury_manager->get_fitness(&px, 1), injury_manager->get_fitness(&py, 1));
  });
}
// People without a contract first; two of them equal.
int compare_results_by_wage(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  // The arguments are negated to turn the usual rule round: if x alone has no contract,
  // present_first(true, false) gives -1 and x leads. With two contracts the lower wage comes
  // first.
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    const STAFF_CONTRACT* cx = contract_of(px);
    const STAFF_CONTRACT* cy = contract_of(py);
    if (!cx || !cy) return present_first(!cx, !cy);
    return ascending(cx->wage, cy->wage);
  });
}
int compare_results_by_expiry(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  // Soonest to expire first, with people who have no contract ahead of them all; equal dates fall
  // to the names.
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    const STAFF_CONTRACT* cx = contract_of(px);
    const STAFF_CONTRACT* cy = contract_of(py);
    if (!cx || !cy) return present_first(!cx, !cy);
    const DATE ex = cx->end, ey = cy->end;
    return ex.is_before(ey) ? -1 : ey.is_before(ex) ? 1 : 0;
  });
}
int compare_results_by_releases(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  // The higher clause code first, then the label letter by letter. Both labels are always written,
  // empty at least, so strcmp never reads an unset buffer.
  return order(a, b, SEARCH_KEY {
    (void)x, (void)y;
    char lx[64], ly[64];
    if (const int c = descending(release_code(px, lx, sizeof lx), release_code(py, ly, sizeof ly))) return c;
    const int s = std::strcmp(lx, ly);
    return s < 0 ? -1 : s > 0 ? 1 : 0;
  });
}

#undef SEARCH_KEY

// Several sort bits can be set at once, since some are carried along with the chosen one, so the
// order of the tests is the rule: the first match wins. Null when no known bit is set, which the
// caller has to allow for.
SEARCH_COMPARATOR search_result_comparer(const SEARCH_VIEW& view, const SEARCH_FILTERS& filters, int kind) {
  const uint32_t s = static_cast<uint32_t>(view.sort_bits);
  // These are bits 23, 24 and 25 of the high word, so options 55, 56 and 57: the Ability row's
  // Any, Current and Future. They decide which grade the stars stand for.
  const uint32_t stars = filters.options_high & 0x3800000u;
  // With Any, the stars win even over the report keys below; with Current or Future they are asked
  // only after those.
  if ((s & SEARCH_SORT_STARS) && (stars & 0x800000u)) return compare_results_by_best_stars;
  struct KEY {
    uint32_t bit;
    SEARCH_COMPARATOR comparer;
  };
  static const KEY kFirst[] = {{SEARCH_SORT_MATCHES, compare_results_by_matches_watched},
                               {SEARCH_SORT_REPORT_GOALS, compare_results_by_report_goals},
                               {SEARCH_SORT_REPORT_ASSISTS, compare_results_by_report_assists},
                               {SEARCH_SORT_REPORT_CONCEDED, compare_results_by_report_conceded},
                               {SEARCH_SORT_REPORT_RATING, compare_results_by_report_rating},
                               {SEARCH_SORT_LAST_MATCH, compare_results_by_last_match}};
  for (const KEY& k : kFirst)
    if (s & k.bit) return k.comparer;
  if ((s & SEARCH_SORT_STARS) && (stars & 0x1000000u)) return compare_results_by_current_stars;
  if ((s & SEARCH_SORT_STARS) && (stars & 0x2000000u)) return compare_results_by_potential_stars;
  static const KEY kThen[] = {{SEARCH_SORT_SQUAD, compare_results_by_national_squad},
                              {SEARCH_SORT_STATUS, compare_results_by_status},
                              {SEARCH_SORT_NAME, compare_results_by_name},
                              {SEARCH_SORT_CLUB, compare_results_by_club},
                              {SEARCH_SORT_CLUB_OR_NATION, compare_results_by_club_or_nation},
                              {SEARCH_SORT_BASE, compare_results_by_base},
                              {SEARCH_SORT_POSITION, compare_results_by_position},
                              {SEARCH_SORT_JOB, compare_results_by_job},
                              {SEARCH_SORT_VALUE, compare_results_by_value},
                              {SEARCH_SORT_REPUTATION, compare_results_by_reputation},
                              {SEARCH_SORT_STAT, compare_results_by_stat}};
  for (const KEY& k : kThen)
    if (s & k.bit) return k.comparer;
  // The one sort bit serves both kinds of search, and the kind says from which record the numbered
  // attribute is read.
  if (s & SEARCH_SORT_ATTRIBUTE)
    return kind == SEARCH_STAFF ? compare_results_by_staff_attribute : compare_results_by_attribute;
  static const KEY kLast[] = {{SEARCH_SORT_NATIONALITY, compare_results_by_nationality},
                              {SEARCH_SORT_AGE, compare_results_by_age},
                              {SEARCH_SORT_CAPS, compare_results_by_caps},
                              {SEARCH_SORT_GOALS, compare_results_by_goals},
                              {SEARCH_SORT_FORM, compare_results_by_form},
                              {SEARCH_SORT_MORALE, compare_results_by_morale},
                              {SEARCH_SORT_CONDITION, compare_results_by_condition},
                              {SEARCH_SORT_WAGE, compare_results_by_wage},
                              {SEARCH_SORT_EXPIRY, compare_results_by_expiry},
                              {SEARCH_SORT_RELEASES, compare_results_by_releases}};
  for (const KEY& k : kLast)
    if (s & k.bit) return k.comparer;
  return nullptr;
}

// Orders codes by short name, with invalid ones last and equal names by code. Unlike the comparers
// for the full names it takes no null pointers.
int compare_staff_attribute_codes_by_name(const void* a, const void* b) {
  const int x = *static_cast<const uint8_t*>(a);
  const int y = *static_cast<const uint8_t*>(b);
  const bool vx = x >= 1 && x <= 12, vy = y >= 1 && y <= 12;
  if (!vx || !vy) return vx ? -1 : vy ? 1 : ascending(x, y);
  char nx[100] = "", ny[100] = "";
  staff_attribute_name(x, nx, sizeof nx, 1);
  staff_attribute_name(y, ny, sizeof ny, 1);
  if (const int n = compare_text(nx, ny, 1, -1)) return n;
  return ascending(x, y);
}

// ---- the columns ----

namespace {

// Describes one header. A key of 0 means there is nothing to sort by, and the header is then drawn
// as a plain label.
struct COLUMN {
  uint32_t key = 0;
  const char* heading = nullptr;  // a template; none: a statistics or attribute column
  bool left = false;              // a text column, its heading left-aligned
};

// If several view bits are set, the first in this list wins; with none it is the General view. The
// result is exactly one view constant, fit for the switches below.
int32_t view_of(int32_t bits) {
  for (const int32_t v : {SEARCH_VIEW_GENERAL, SEARCH_VIEW_STATS, SEARCH_VIEW_MORE_STATS, SEARCH_VIEW_ATTRIBUTES,
                          SEARCH_VIEW_OTHER, SEARCH_VIEW_CONTRACT, SEARCH_VIEW_SCOUT_REPORT})
    if (bits & v) return v;
  return SEARCH_VIEW_GENERAL;
}

// Relative widths, with 0 for columns the view does not use. Each set adds up to 97 and has the
// same first three and last one, so the indicator, status, name and value columns stay in place
// when the view changes. Keep that sum when altering a set.
const uint8_t* view_widths(int32_t view) {
  static const uint8_t kGeneral[kColumns] = {6, 5, 22, 20, 20, 14, 0, 0, 0, 0, 0, 0, 10};
  static const uint8_t kContract[kColumns] = {6, 5, 22, 14, 14, 14, 12, 0, 0, 0, 0, 0, 10};
  static const uint8_t kNine[kColumns] = {6, 5, 22, 6, 6, 6, 6, 6, 6, 6, 6, 6, 10};
  static const uint8_t kReport[kColumns] = {6, 5, 22, 6, 6, 6, 6, 30, 0, 0, 0, 0, 10};
  static const uint8_t kOther[kColumns] = {6, 5, 22, 8, 6, 6, 6, 10, 12, 6, 0, 0, 10};
  switch (view) {
    case SEARCH_VIEW_CONTRACT: return kContract;
    case SEARCH_VIEW_STATS:
    case SEARCH_VIEW_MORE_STATS:
    case SEARCH_VIEW_ATTRIBUTES: return kNine;
    case SEARCH_VIEW_SCOUT_REPORT: return kReport;
    case SEARCH_VIEW_OTHER: return kOther;
    default: return kGeneral;
  }
}

// The statistics column numbers shown in columns 3 to 11, nine to a view. The same number fetches
// the heading and the cell and sorts the list, so headers, keys and rows all walk these arrays.
const uint8_t kStatsColumns[9] = {1, 2, 5, 12, 13, 14, 15, 16, 17};
const uint8_t kMoreStatsColumns[9] = {3, 4, 10, 11, 8, 9, 6, 7, 17};

// Columns 3.. of a view whose headers sort by a key.
std::vector<COLUMN> key_columns(int32_t view, bool staff) {
  // ldb-templates
  static const COLUMN kGeneral[] = {{SEARCH_SORT_CLUB, "   Club", true},
                                    {SEARCH_SORT_BASE, "   Based", true},
                                    {SEARCH_SORT_POSITION, "   Position", true}};
  // ldb-templates
  static const COLUMN kGeneralStaff[] = {{SEARCH_SORT_CLUB_OR_NATION, "   Club/Nation", true},
                                         {SEARCH_SORT_BASE, "   Based", true},
                                         {SEARCH_SORT_JOB, "   Job", true}};
  // ldb-templates
  static const COLUMN kContract[] = {{SEARCH_SORT_CLUB, "   Club", true},
                                     {SEARCH_SORT_WAGE, "   Basic Wage", true},
                                     {SEARCH_SORT_EXPIRY, "   Contract Expiry", true},
                                     {SEARCH_SORT_RELEASES, "   Releases", true}};
  // ldb-templates
  static const COLUMN kReport[] = {{SEARCH_SORT_REPORT_GOALS, "Gls"},
                                   {SEARCH_SORT_REPORT_ASSISTS, "Asts"},
                                   {SEARCH_SORT_REPORT_CONCEDED, "Con<%s - COMMENT - player goals conceded>"},
                                   {SEARCH_SORT_REPORT_RATING, "Av R"},
                                   {SEARCH_SORT_LAST_MATCH, "  Last Match", true}};
  // ldb-templates
  static const COLUMN kOther[] = {{SEARCH_SORT_NATIONALITY, "Nat."}, {SEARCH_SORT_AGE, "Age"},
                                  {SEARCH_SORT_CAPS, "Caps"},        {SEARCH_SORT_GOALS, "Goals"},
                                  {SEARCH_SORT_FORM, "Form"},        {SEARCH_SORT_MORALE, "Morale"},
                                  {SEARCH_SORT_CONDITION, "Cond."}};
  // The order of a set is the order on the screen, and the cell functions write to fixed column
  // numbers: an entry moved here must be moved there too.
  switch (view) {
    case SEARCH_VIEW_GENERAL:
      return staff ? std::vector<COLUMN>(std::begin(kGeneralStaff), std::end(kGeneralStaff))
                   : std::vector<COLUMN>(std::begin(kGeneral), std::end(kGeneral));
    case SEARCH_VIEW_CONTRACT: return {std::begin(kContract), std::end(kContract)};
    case SEARCH_VIEW_SCOUT_REPORT: return {std::begin(kReport), std::end(kReport)};
    case SEARCH_VIEW_OTHER: return {std::begin(kOther), std::end(kOther)};
    // The statistics and attribute views get none from here; their columns are built from numbers.
    default: return {};
  }
}

// The first column's heading and key (none: an empty heading).
COLUMN indicator_column(int kind, bool national_manager, bool watching, int32_t view) {
  // The kind of search decides. For the manager of a national side, players and short lists show
  // the squad. A scout search shows matches when a club is watched and the recommendation when
  // not. Otherwise the column stays empty.
  if ((kind == SEARCH_SHORT_LIST || kind == SEARCH_PLAYERS) && national_manager) return {SEARCH_SORT_SQUAD, "Sqd"};
  if (kind == SEARCH_SCOUT && watching)
    return {SEARCH_SORT_MATCHES, view == SEARCH_VIEW_GENERAL ? "Mat<%s - COMMENT - Number of matches>" : "Mat"};
  if (kind == SEARCH_SCOUT) return {SEARCH_SORT_STARS, "Rec"};
  return {};
}

// The fixed groups, each sorted by short name when first shown and kept so.
uint8_t* fixed_group(int32_t group, bool staff) {
  // Nine codes each, for the nine free columns. The arrays are static and not const because
  // search_group_attributes sorts them where they stand.
  static uint8_t physical[9] = {1, 3, 5, 15, 17, 21, 26, 27, 30};
  static uint8_t mental[9] = {2, 4, 6, 9, 10, 16, 24, 29, 31};
  static uint8_t goalkeeping[9] = {1, 3, 14, 17, 21, 22, 23, 24, 27};
  static uint8_t defensive[9] = {1, 15, 17, 19, 21, 23, 26, 27, 28};
  static uint8_t attacking[9] = {7, 8, 11, 13, 20, 22, 25, 12, 18};
  static uint8_t non_playing[9] = {1, 2, 3, 5, 6, 8, 10, 11, 12};
  // Staff have one set of attributes, whatever group the view asks for.
  if (staff) return non_playing;
  switch (group) {
    case SEARCH_GROUP_MENTAL: return mental;
    case SEARCH_GROUP_GOALKEEPING: return goalkeeping;
    case SEARCH_GROUP_DEFENSIVE: return defensive;
    case SEARCH_GROUP_ATTACKING: return attacking;
    default: return physical;
  }
}

}  // namespace

std::vector<uint8_t> search_group_attributes(int32_t view_bits, int kind, const SEARCH_FILTERS& filters) {
  const bool staff = kind == SEARCH_STAFF;
  const int32_t group = view_bits & SEARCH_GROUP_BITS;
  std::vector<uint8_t> out;
  // The filtered group is whatever has a minimum above 1, at most nine, in order of code; it can
  // be empty. The arrays count from 0, so attribute 3 has its minimum at index 2.
  if (group == SEARCH_GROUP_FILTERED) {
    const int count = staff ? 12 : 31;
    for (int a = 1; a <= count && out.size() < 9; ++a)
      if ((staff ? filters.staff_minimum[a - 1] : filters.player_minimum[a - 1]) > 1)
        out.push_back(static_cast<uint8_t>(a));
    return out;
  }
  uint8_t* codes = fixed_group(group, staff);
  // Sorted on every call, so that the order follows the names even after a change of language;
  // mostly the codes are already in place.
  std::stable_sort(codes, codes + 9, [staff](uint8_t x, uint8_t y) {
    return (staff ? compare_staff_attribute_codes_by_name(&x, &y) : compare_attribute_names(&x, &y)) < 0;
  });
  // The caller gets a copy, which a later sort of the static array does not disturb.
  return {codes, codes + 9};
}

namespace {
// A statistic's bit alone does not say which column it is, so the number goes in from bit 16 up:
// column 5 adds 0x50000. These combined keys are for comparing headers; the view stores the bit
// and the number apart.
constexpr uint32_t stat_key(int column) { return SEARCH_SORT_STAT | static_cast<uint32_t>(column) << 16; }
constexpr uint32_t attribute_key(int attribute) { return SEARCH_SORT_ATTRIBUTE | static_cast<uint32_t>(attribute) << 16; }
}  // namespace

// Lists the keys of the headers that draw_headers shows for the same view, and choose_search_sort
// accepts no others. The two functions must go on agreeing, or a header on screen would not sort.
std::vector<uint32_t> search_header_keys(const SEARCH_VIEW& view, int kind, bool national_manager, bool watching,
                                         const SEARCH_FILTERS& filters) {
  const int32_t shown = view_of(view.view_bits);
  const bool staff = kind == SEARCH_STAFF;
  std::vector<uint32_t> keys;
  // An empty indicator column has key 0 and is left out, so that 0 never counts as a header.
  if (const COLUMN c = indicator_column(kind, national_manager, watching, shown); c.key) keys.push_back(c.key);
  keys.push_back(SEARCH_SORT_STATUS);
  keys.push_back(SEARCH_SORT_NAME);
  for (const COLUMN& c : key_columns(shown, staff)) keys.push_back(c.key);
  if (shown == SEARCH_VIEW_STATS || shown == SEARCH_VIEW_MORE_STATS)
    for (const uint8_t c : shown == SEARCH_VIEW_STATS ? kStatsColumns : kMoreStatsColumns) keys.push_back(stat_key(c));
  if (shown == SEARCH_VIEW_ATTRIBUTES)
    for (const uint8_t a : search_group_attributes(view.view_bits, kind, filters)) keys.push_back(attribute_key(a));
  keys.push_back(staff ? SEARCH_SORT_REPUTATION : SEARCH_SORT_VALUE);
  return keys;
}

// Acts on a header click: 1 when the view's sort changed, 0 when the click was refused and the
// view left as it was. It changes only the settings; sorting the list is up to the caller.
int choose_search_sort(SEARCH_VIEW* view, int32_t action, int32_t value, const std::vector<uint32_t>& keys) {
  const uint32_t sort = static_cast<uint32_t>(view->sort_bits);
  // The bits in SEARCH_SORT_CARRIED are no header's, so they are taken off to find the current
  // header and put back with the new one.
  const uint32_t key = sort & ~SEARCH_SORT_CARRIED;
  const bool reversed = view->reverse != 0;
  if (action == SEARCH_ACT_SORT) {
    const uint32_t bit = static_cast<uint32_t>(value);
    // The value must be one single known bit and belong to a header now shown. The statistic and
    // attribute bits are refused here because they mean nothing without their number, which the
    // other two actions bring.
    if (bit == 0 || bit > SEARCH_SORT_LAST_MATCH || (bit & (bit - 1)) || bit == SEARCH_SORT_STAT ||
        bit == SEARCH_SORT_ATTRIBUTE || std::find(keys.begin(), keys.end(), bit) == keys.end())
      return 0;
    // A second click on the same header reverses the list and a third puts it back; a different
    // header always starts unreversed.
    view->reverse = key == bit && !reversed ? 1 : 0;
    view->sort_bits = static_cast<int32_t>((sort & SEARCH_SORT_CARRIED) | bit);
    return 1;
  }
  const bool stat = action == SEARCH_ACT_SORT_STAT;
  if (!stat && action != SEARCH_ACT_SORT_ATTRIBUTE) return 0;
  // Keeps the number small enough for the one-byte field it is stored in below; whether the column
  // is really shown is settled by the key lookup.
  if (value < 1 || value > 31) return 0;
  const uint32_t wanted = stat ? stat_key(value) : attribute_key(value);
  if (std::find(keys.begin(), keys.end(), wanted) == keys.end()) return 0;
  const uint32_t bit = stat ? SEARCH_SORT_STAT : SEARCH_SORT_ATTRIBUTE;
  // Refers to the field in the view itself, so the assignment at the end stores the new number.
  uint8_t& number = stat ? view->stats_column : view->attribute;
  // Must run before number is overwritten: two statistics share a bit, and only the old number
  // tells a second click on one column from a first click on another.
  view->reverse = key == bit && number == value && !reversed ? 1 : 0;
  view->sort_bits = static_cast<int32_t>((sort & SEARCH_SORT_CARRIED) | bit);
  number = static_cast<uint8_t>(value);
  return 1;
}

// ---- the grid and its pages ----

SEARCH_LIST_GRID search_list_grid(int top) {
  SEARCH_LIST_GRID g;
  // The space from below the top margin down to the foot of the list. If top is 105, that is 505 -
  // 105 - 16 = 384.
  const int height = 505 - top - 16;
  const int line = std::max(get_font_height(kRowFont), 1);
  // With a font 16 high, 384 gives 24 rows. The lower limit of 2 leaves at least the header and
  // one person, and the font height was raised to at least 1 so that this never divides by zero.
  g.rows = std::clamp(height / line, 2, 255);
  // The height is shared out again after the rounding down above, so that the rows fill the space
  // and leave no strip at the foot.
  g.row_height = static_cast<int>(std::lround(static_cast<double>(height) / g.rows));
  return g;
}

int search_list_pages(int entries, const SEARCH_LIST_GRID& grid) {
  // One of the rows is the header. With 24 rows a page holds 23 people, and 47 entries need (47 +
  // 22) / 23 = 3 pages. An empty list still has one page.
  const int per_page = std::max(grid.rows - 1, 1);
  return entries > 0 ? (entries + per_page - 1) / per_page : 1;
}

std::vector<int32_t> search_page_people(const std::vector<SEARCH_RESULT>& list, int page, bool reversed,
                                        int per_page) {
  // Picks the people of one page, counted from 1, from a list already sorted. A page past the end
  // gives an empty answer.
  std::vector<int32_t> out;
  const int n = static_cast<int>(list.size());
  if (per_page < 1) return out;
  const int first = (page - 1) * per_page;
  // Reversing reads the sorted list from its end. With 10 entries, 4 a page and page 2, k runs
  // from 4 to 7 and takes entries 5, 4, 3 and 2.
  for (int k = std::max(first, 0); k < n && k < first + per_page; ++k)
    out.push_back(list[static_cast<std::size_t>(reversed ? n - 1 - k : k)].person.person);
  return out;
}

// ---- drawing ----

namespace {

// What stays the same for all rows of one draw, gathered once by draw_search_result_list and
// handed to each cell function.
struct ROW_CONTEXT {
  SEARCH_EDIT_SESSION* session = nullptr;
  const STAFF* viewer = nullptr;
  const CLUB* viewer_club = nullptr;
  int kind = 0;
  // The id of the club being watched, or -1 for none; 0 and up counts as watching.
  int32_t watched = -1;
  int32_t shown = SEARCH_VIEW_GENERAL;
  bool national_manager = false;
  // The Ability bits of the filters in the high word, as search_result_comparer reads them.
  uint32_t stars = 0;
  // The area index of the rows under the header, in which row 0 is the first person.
  int16_t rows = -1;
};

void cell(int16_t area, int column, int row, uint32_t kind, uint32_t style, uint16_t face, int layout, int font,
          uint16_t ink, const char* text, int32_t action = 0, int32_t value = -1) {
  // The one place that adds a widget for the list, with blue as the frame colour; the helpers
  // below fill in the usual arguments.
  d().add_guio(kind, 0, 0, 0, 0, column, row, style, face, PIXEL_BLUE, layout, font, ink, text, 0, action, value, area);
}

// A plain or linked text in the row's font.
void text_cell(int16_t area, int column, int row, uint16_t ink, const char* text, bool left, int32_t link = 0,
               int32_t value = -1) {
  // A link of 0 gives a plain label, so callers can pass on a link they may not have without a
  // branch of their own.
  cell(area, column, row, link ? GUIO_CLICKABLE : GUIO_LABEL, 1, 0, left ? TEXT_LEFT : LAYOUT_CENTRED, kRowFont, ink,
       text, link, value);
}

void header_cell(int16_t area, int column, const char* text, bool left, int32_t action, int32_t value) {
  cell(area, column, 0, action ? GUIO_CLICKABLE : GUIO_LABEL, kBox, PIXEL_GREY, left ? TEXT_LEFT : LAYOUT_CENTRED, 1,
       PIXEL_LIGHT_GREY, text, action, value);
}

// Goes through the columns in the same order as search_header_keys. A header sends its key as the
// value, except that statistics and attributes send their bare number with an action of their own.
void draw_headers(const ROW_CONTEXT& c, int16_t area, const SEARCH_VIEW& view, const SEARCH_FILTERS& filters) {
  const bool staff = c.kind == SEARCH_STAFF;
  char text[100];
  const COLUMN first = indicator_column(c.kind, c.national_manager, c.watched >= 0, c.shown);
  if (first.heading) format_text(text, sizeof text, first.heading, "");
  else text[0] = 0;
  header_cell(area, 0, text, false, first.key ? SEARCH_ACT_SORT : 0, static_cast<int32_t>(first.key));
  format_text(text, sizeof text, "Inf");
  header_cell(area, 1, text, false, SEARCH_ACT_SORT, SEARCH_SORT_STATUS);
  format_text(text, sizeof text, "   Name");
  header_cell(area, 2, text, true, SEARCH_ACT_SORT, SEARCH_SORT_NAME);
  int column = 3;
  for (const COLUMN& k : key_columns(c.shown, staff)) {
    format_text(text, sizeof text, k.heading, "");
    header_cell(area, column++, text, k.left, SEARCH_ACT_SORT, static_cast<int32_t>(k.key));
  }
  if (c.shown == SEARCH_VIEW_STATS || c.shown == SEARCH_VIEW_MORE_STATS)
    for (const uint8_t s : c.shown == SEARCH_VIEW_STATS ? kStatsColumns : kMoreStatsColumns) {
      PLAYER_STATS::column_heading(s, text, sizeof text);
      header_cell(area, column++, text, false, SEARCH_ACT_SORT_STAT, s);
    }
  if (c.shown == SEARCH_VIEW_ATTRIBUTES) {
    const std::vector<uint8_t> codes = search_group_attributes(view.view_bits, c.kind, filters);
    // The filtered group may hold fewer than nine attributes; the remaining headers are drawn as
    // dashes that cannot be clicked, so the header row has no holes.
    for (int i = 0; i < 9; ++i) {
      if (i < static_cast<int>(codes.size())) {
        if (staff) staff_attribute_name(codes[i], text, sizeof text, 1);
        else player_attribute_name(codes[i], text, sizeof text, 1);
        header_cell(area, column++, text, false, SEARCH_ACT_SORT_ATTRIBUTE, codes[i]);
      } else {
        header_cell(area, column++, "-", false, 0, -1);
      }
    }
  }
  format_text(text, sizeof text, staff ? "Rep." : "Value");
  header_cell(area, 12, text, false, SEARCH_ACT_SORT, static_cast<int32_t>(staff ? SEARCH_SORT_REPUTATION : SEARCH_SORT_VALUE));
}

// Fills column 0 by the same rules as indicator_column does for its heading. The box is drawn even
// when there is nothing to say, so the column looks unbroken.
void indicator(const ROW_CONTEXT& c, int row, const STAFF& p, const SEARCH_RESULT& r) {
  char text[16] = "";
  int32_t link = 0, value = -1;
  uint16_t ink = PIXEL_LIGHT_GREY;
  if ((c.kind == SEARCH_SHORT_LIST || c.kind == SEARCH_PLAYERS) && c.national_manager) {
    if (const CLUB* side = national_team_of(&p)) {
      const int kind = national_team_job_kind(&p);
      value = side->id;
      // The B squad opens another view of the same national club; the other squads lead to its
      // ordinary one.
      link = kind == 1 ? LINK_CLUB_VIEW_2 : LINK_CLUB;
      if (kind == 0) format_text(text, sizeof text, "A<%s - COMMENT A = Nation main squad>", "");
      else if (kind == 1) format_text(text, sizeof text, "B<%s - COMMENT B = Nation 'B' squad>", "");
      else if (national_teams && national_teams->is_under_23(side->nation))
        format_text(text, sizeof text, "U23<%s - COMMENT U23 = Nation Under 23 squad>", "");
      else format_text(text, sizeof text, "U21<%s - COMMENT U21 = Nation Under 21 squad>", "");
    }
  } else if (c.kind == SEARCH_SCOUT && c.watched >= 0) {
    if (const SQUAD_WATCH_ENTRY* report = report_of(p)) {
      std::snprintf(text, sizeof text, "%d", report->in_use);
      link = LINK_PERSON_LAST_2;
      value = p.id;
    }
  } else if (c.kind == SEARCH_SCOUT) {
    const int current = r.current_grade, potential = r.future_grade;
    // Shows the grade the list is sorted by: the current one for Current, the future one for
    // Future, otherwise the better of the two.
    const int stars = c.stars & 0x1000000u ? current : c.stars & 0x2000000u ? potential : std::max(current, potential);
    // The limit of 5 keeps the stars and the closing zero inside the 16 characters of text,
    // whatever the grade.
    const int n = std::clamp(stars, 0, 5);
    for (int i = 0; i < n; ++i) text[i] = '*';
    text[n] = 0;
    if (n == 5) ink = PIXEL_YELLOW;
  }
  cell(c.rows, 0, row, link ? GUIO_CLICKABLE : GUIO_LABEL, kBox, PIXEL_NAVY, LAYOUT_CENTRED, 1, ink, text, link, value);
}

void status_cell(const ROW_CONTEXT& c, int row, const STAFF& p) {
  const PLAYER_STATUS_CELL s = player_status_cell(&p, nullptr, nullptr);
  // A person with nothing to report gets no cell at all, not an empty box.
  if (!s.text[0]) return;
  cell(c.rows, 1, row, s.action ? GUIO_CLICKABLE : GUIO_LABEL, kBox, list_colour(s.face), LAYOUT_CENTRED, 1,
       list_colour(s.ink), s.text, s.action, s.value);
}

// The tests are in order of importance and the first that holds gives the colour: a report, the
// viewer's own club, a club other than the contract's, and else the plain one.
uint16_t name_colour(const ROW_CONTEXT& c, const STAFF& p) {
  if (c.kind != SEARCH_SHORT_LIST && c.session->has_report_on(&p)) return PIXEL_YELLOW;
  const STAFF_CONTRACT* contract = contract_of(p);
  const CLUB* club = club_of(&p);
  const CLUB* contracted = contract ? club_at(contract->club) : nullptr;
  // Grey marks people at the viewer's club or under contract to it. The exception is a reported
  // person whose club is the one being watched: greying him out would hide what the scout was sent
  // to see.
  if (c.viewer_club && (club == c.viewer_club || contracted == c.viewer_club) &&
      !(c.watched >= 0 && report_of(p) && club && club->id == c.watched))
    return PIXEL_GREY;
  // Cyan marks someone whose club is not the one that holds his contract. A player contracted to a
  // lesser side who is at its parent club does not count, since the two belong together.
  if (contract && club && club != contracted && !(player_data_of(&p) && club == parent_club(contracted)))
    return PIXEL_CYAN;
  return PIXEL_LIGHT_GREY;
}

void value_box(const ROW_CONTEXT& c, int row, const STAFF& p, const SEARCH_RESULT& r) {
  char text[100] = "";
  if (c.kind == SEARCH_STAFF) {
    const int32_t rep = r.current_rating;
    // ldb-templates
    const char* word = rep >= 9500   ? "Superb<%s - COMMENT - staff reputation>"
                       : rep >= 8000 ? "Very Good<%s - COMMENT - staff reputation>"
                       : rep >= 6000 ? "Good<%s - COMMENT - staff reputation>"
                       : rep >= 3750 ? "Ok<%s - COMMENT - staff reputation>"
                       : p.age < 35  ? "Unproven<%s - COMMENT - staff reputation>"
                       : rep >= 500  ? "Poor<%s - COMMENT - staff reputation>"
                                     : "Very Poor<%s - COMMENT - staff reputation>";
    format_text(text, sizeof text, word, "");
  } else if (club_of(&p) && p.value) {
    CASH(p.value).format(text, sizeof text, 5);
  } else {
    format_text(text, sizeof text, "Free");
  }
  cell(c.rows, 12, row, GUIO_LABEL, kBox, PIXEL_DARK_PURPLE, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, text);
}

void general_cells(const ROW_CONTEXT& c, int row, const STAFF& p) {
  const bool staff = c.kind == SEARCH_STAFF;
  char text[200], name[100];
  // Staff may belong to a national side instead of a club, and it is then shown and linked in the
  // club's place.
  const CLUB* club = staff ? club_or_national_side(p) : club_of(&p);
  if (club) {
    std::snprintf(text, sizeof text, "  %s", club->short_name);
    text_cell(c.rows, 3, row, PIXEL_PALE_CYAN, text, true, LINK_CLUB, club->id);
  } else {
    format_text(text, sizeof text, staff ? "  No Club/Nation" : "  No Club");
    text_cell(c.rows, 3, row, PIXEL_PALE_CYAN, text, true);
  }
  // The Contract view shares just the club cell; contract_cells calls here for it and fills the
  // next columns itself.
  if (c.shown == SEARCH_VIEW_CONTRACT) return;
  const CLUB* own = club_of(&p);
  const COMP_RECORD* division = division_of(own);
  // The same rule as the sort by base, here taken from the row context: a division in the viewer's
  // nation is named, and anyone else shows the nation where he is based.
  if (division && c.viewer_club && division->nation == c.viewer_club->nation) {
    // The short name: the column is narrow.
    std::snprintf(text, sizeof text, "  %s", division->short_name);
    // A division links to its screen only if a competition object exists for it; without one its
    // name is plain text.
    const bool running = comp_object(division->id) != nullptr;
    text_cell(c.rows, 4, row, PIXEL_YELLOW, text, true, running ? LINK_COMPETITION : 0, running ? division->id : -1);
  } else if (const NATION* n = based_nation(p)) {
    std::snprintf(text, sizeof text, "  %s", n->short_name);
    const CLUB* team = club_at(first_national_team_index(n->id));
    text_cell(c.rows, 4, row, PIXEL_YELLOW, text, true, team ? LINK_CLUB : 0, team ? team->id : -1);
  }
  name[0] = 0;
  if (!staff) {
    if (const PLAYER* pl = player_data_of(&p)) position_name(pl, name, sizeof name, 1);
  } else {
    // The same choice of job as in job_code, so the title shown is the one the column sorts by; 0
    // stands for no job.
    const int job = club_of(&p) ? p.club_job : staff_national_side(p) ? p.national_job : 0;
    if (const char* title = job_title(job, 0, 1, nullptr)) std::snprintf(name, sizeof name, "%s", title);
  }
  std::snprintf(text, sizeof text, "  %s", name);
  text_cell(c.rows, 5, row, PIXEL_ORANGE, text, true);
}

void contract_cells(const ROW_CONTEXT& c, int row, const STAFF& p) {
  // Draws the club in column 3 and returns before it would write to columns 4 and 5, which belong
  // to the contract here.
  general_cells(c, row, p);
  char text[100];
  const STAFF_CONTRACT* contract = contract_of(p);
  if (!contract) {
    format_text(text, sizeof text, "  -");
    text_cell(c.rows, 4, row, PIXEL_YELLOW, text, true);
    text_cell(c.rows, 5, row, PIXEL_YELLOW, text, true);
    text_cell(c.rows, 6, row, PIXEL_ORANGE, text, true);
    return;
  }
  char part[64] = "";
  contract->format_wage(part, sizeof part, 2, 0);
  // A wage of more than eight characters is written again in form 1, in the same buffer, to suit
  // the column.
  if (std::strlen(part) > 8) contract->format_wage(part, sizeof part, 1, 0);
  std::snprintf(text, sizeof text, "  %s", part);
  text_cell(c.rows, 4, row, PIXEL_YELLOW, text, true);
  contract->format_expiry(part, sizeof part);
  std::snprintf(text, sizeof text, "  %s", part);
  text_cell(c.rows, 5, row, PIXEL_YELLOW, text, true);
  // Fills part with the label and returns the code. Codes 1 and 2 make the cell a link to the
  // person, and 2 is also drawn in red; a contract with another code shows its label as plain
  // text.
  const int code = release_code(p, part, sizeof part);
  std::snprintf(text, sizeof text, "  %s", part);
  const bool linked = code == 1 || code == 2;
  text_cell(c.rows, 6, row, code == 2 ? PIXEL_RED : PIXEL_ORANGE, text, true, linked ? LINK_PERSON_VIEW_3 : 0,
            linked ? p.id : -1);
}

void number_cells(const ROW_CONTEXT& c, int row, const STAFF& p, const SEARCH_VIEW& view,
                  const SEARCH_FILTERS& filters) {
  char text[100];
  int column = 3;
  if (c.shown == SEARCH_VIEW_ATTRIBUTES) {
    // Takes the same list as the headers, so a figure stands under its name. With fewer than nine
    // filtered attributes the cells under the dashes stay empty.
    for (const uint8_t a : search_group_attributes(view.view_bits, c.kind, filters)) {
      const int v = attribute_of(p, a, c.kind == SEARCH_STAFF);
      std::snprintf(text, sizeof text, "%d", v);
      text_cell(c.rows, column++, row, PIXEL_PALE_CYAN, text, false);
    }
    return;
  }
  const PLAYER* pl = player_data_of(&p);
  for (const uint8_t s : c.shown == SEARCH_VIEW_STATS ? kStatsColumns : kMoreStatsColumns) {
    // Without a playing record or statistics the cell shows a dash, though stat_of sorts the
    // person as 0.
    if (pl && player_stats) player_stats->cell_text(pl, LIST_SCOPE_SENIOR_CLUB, s, text, sizeof text, 0, 0, 1);
    else format_text(text, sizeof text, "-");
    text_cell(c.rows, column++, row, s == 17 ? PIXEL_YELLOW : PIXEL_PALE_CYAN, text, false);
  }
}

void report_cells(const ROW_CONTEXT& c, int row, const STAFF& p) {
  const SQUAD_WATCH_ENTRY* report = report_of(p);
  char text[300];
  if (!report) {
    // All five report columns get a dash when the person has no report, and nothing further on
    // needs to test for one.
    for (int column = 3; column <= 7; ++column) text_cell(c.rows, column, row, PIXEL_PALE_CYAN, "-", false);
    return;
  }
  const int n = report->in_use;
  const int figures[3] = {report->total_goals(), report->total_assists(), report->total_conceded()};
  for (int i = 0; i < 3; ++i) {
    std::snprintf(text, sizeof text, "%d", figures[i]);
    text_cell(c.rows, 3 + i, row, PIXEL_PALE_CYAN, text, false);
  }
  // With no matches watched the average is not asked for and 0.00 is shown.
  std::snprintf(text, sizeof text, "%4.2f", n > 0 ? report->average_rating() : 0.0);
  text_cell(c.rows, 6, row, PIXEL_PALE_CYAN, text, false);
  const WATCHED_MATCH* m = latest_match(*report);
  if (!m) {
    text_cell(c.rows, 7, row, PIXEL_YELLOW, "-", false);
    return;
  }
  // The sign of opponent is a mark and its size is the club id: -42 is club 42, with the line
  // drawn in grey. It is widened before the sign is turned, as the lowest 32-bit number has no
  // positive twin; that one then fails the range test and gives no opponent.
  const int64_t magnitude = m->opponent < 0 ? -static_cast<int64_t>(m->opponent) : m->opponent;
  const CLUB* opponent = magnitude <= INT32_MAX ? club_at(static_cast<int32_t>(magnitude)) : nullptr;
  DATE date;
  date.set(m->day, m->year);
  char day[DATE_TEXT_SIZE] = "", venue[8] = "";
  date.format_numeric(day, sizeof day, TIME_NONE);
  venue_letter(m->venue, venue, sizeof venue);
  // Without an opponent the class is 100 and the name is left blank, so the line still shows the
  // date and the venue.
  const int cls = opponent ? opponent->short_name_class : 100;
  format_text(text, sizeof text, "  {}<%s - date> - {}<%s - opposition team>{} (<%s - venue e.g. H>)",
              date_phrase_flag(current_language, date.get_weekday()), cls, cls, day, opponent ? opponent->short_name : "", venue);
  COMP_TEXT line(text);
  // The club's name inside the line becomes a link; without an opponent there is nothing to link.
  if (opponent) line.add_link(opponent->short_name, LINK_CLUB, opponent->id);
  int at = row;
  line.draw(c.rows, 500, 710, &at, kRowFont, m->opponent < 0 ? PIXEL_GREY : PIXEL_YELLOW, COMP_TEXT_FIRST_LINE, 1);
}

void other_cells(const ROW_CONTEXT& c, int row, const STAFF& p) {
  char text[100];
  // A person without a nationality gets no cell here, while the columns after it are written by
  // number and keep their places.
  if (const NATION* n = nationality_of(&p)) {
    const CLUB* team = club_at(first_national_team_index(n->id));
    text_cell(c.rows, 3, row, PIXEL_PALE_CYAN, n->abbreviation, false, team ? LINK_CLUB : 0, team ? team->id : -1);
  }
  const int numbers[3] = {p.age, p.international_caps, p.international_goals};
  for (int i = 0; i < 3; ++i) {
    std::snprintf(text, sizeof text, "%d", numbers[i]);
    text_cell(c.rows, 4 + i, row, PIXEL_PALE_CYAN, text, false);
  }
  const PLAYER* pl = player_data_of(&p);
  // Form is asked for only if the person is real, has a playing record and statistics exist; in
  // any other case a dash is shown.
  if (pl && player_stats && is_real_person(&p)) player_stats->form_text(pl, text, sizeof text);
  else format_text(text, sizeof text, "-");
  cell(c.rows, 7, row, GUIO_LABEL, 1, 0, LAYOUT_CENTRED, 1, PIXEL_YELLOW, text);
  text[0] = 0;
  if (contract_manager) contract_manager->format_morale(&p, text, sizeof text);
  text_cell(c.rows, 8, row, PIXEL_YELLOW, text, false);
  // An injury that keeps him out replaces the fitness figure. Without an injury manager nobody is
  // out and the figure reads 100%.
  if (injury_manager && injury_manager->get_injury_state(&p) == INJURY_STATE_OUT)
    format_text(text, sizeof text, "Inj");
  else
    std::snprintf(text, sizeof text, "%d%%", injury_manager ? injury_manager->get_fitness(&p, 1) : 100);
  text_cell(c.rows, 9, row, PIXEL_ORANGE, text, false);
}

}  // namespace

// Draws the header and one page of a list that must already be sorted: it picks by page and
// direction but never reorders. Returns the ids of the page in row order, so the caller can tell
// who was shown.
std::vector<int32_t> draw_search_result_list(SEARCH_EDIT_SESSION& session, const std::vector<SEARCH_RESULT>& list,
                                             int top, bool delete_mode) {
  PLAYER_SEARCH& search = session.active();
  SEARCH_VIEW& view = search.view();
  ROW_CONTEXT c;
  c.session = &session;
  c.viewer = staff_at(search.owner());
  c.viewer_club = club_of(c.viewer);
  c.kind = search.kind();
  c.watched = search.watched_club();
  c.shown = view_of(view.view_bits);
  // A club comes first: someone who manages both a club and a national side is treated as a club
  // manager and sees no squad column.
  c.national_manager = !c.viewer_club && national_team_of(c.viewer);
  c.stars = search.filters().options_high & 0x3800000u;
  const SEARCH_LIST_GRID grid = search_list_grid(top);
  // One set of widths goes to the header area and to the rows area, which is what keeps the
  // headings above their columns.
  const uint8_t* widths = view_widths(c.shown);
  const int16_t header = screen_add_area(110, top + 8, 780, top + grid.row_height + 7, kColumns, widths, 1, nullptr,
                                         AREA_NO_MARGIN, 0, -1);
  draw_headers(c, header, view, search.filters());
  // Starts one pixel below the header, which ended at top + row_height + 7, and has one row less
  // than the grid because the header took it.
  c.rows = screen_add_area(110, top + grid.row_height + 8, 780, 497, kColumns, widths, grid.rows - 1, nullptr,
                           AREA_NO_MARGIN, 0, -1);
  // In delete mode a single-column area with the same rectangle and the same number of rows lies
  // over the list, so that row n of both is the same person.
  const int16_t removal =
      delete_mode ? screen_add_area(110, top + grid.row_height + 8, 780, 497, 1, nullptr, grid.rows - 1, nullptr,
                                    AREA_NO_MARGIN, 0, -1)
                  : -1;
  const std::vector<int32_t> people = search_page_people(list, view.page, view.reverse != 0, grid.rows - 1);
  for (int row = 0; row < static_cast<int>(people.size()); ++row) {
    const STAFF* p = staff_at(people[static_cast<std::size_t>(row)]);
    // The page gives ids only, so the entry with the person's grades and rating is looked up in
    // the list again.
    const SEARCH_RESULT* r = nullptr;
    for (const SEARCH_RESULT& e : list)
      if (e.person.person == people[static_cast<std::size_t>(row)]) r = &e;
    // The row is left blank, not closed up, so row numbers still agree with the ids returned.
    if (!p || !r) continue;
    indicator(c, row, *p, *r);
    status_cell(c, row, *p);
    char name[PERSON_NAME_CAPACITY] = "", text[PERSON_NAME_CAPACITY + 4];
    staff_name(p, name, sizeof name, 3);
    std::snprintf(text, sizeof text, "%s", name);
    cell(c.rows, 2, row, GUIO_CLICKABLE, 1, 0, TEXT_LEFT, kRowFont, name_colour(c, *p), text, LINK_PERSON, p->id);
    switch (c.shown) {
      case SEARCH_VIEW_CONTRACT: contract_cells(c, row, *p); break;
      case SEARCH_VIEW_STATS:
      case SEARCH_VIEW_MORE_STATS:
      case SEARCH_VIEW_ATTRIBUTES: number_cells(c, row, *p, view, search.filters()); break;
      case SEARCH_VIEW_SCOUT_REPORT: report_cells(c, row, *p); break;
      case SEARCH_VIEW_OTHER: other_cells(c, row, *p); break;
      default: general_cells(c, row, *p); break;
    }
    value_box(c, row, *p, *r);
    // A blank clickable cell across the whole row, added after the row's own cells: in delete mode
    // it carries the person's id with the remove action.
    if (removal >= 0) cell(removal, 0, row, GUIO_CLICKABLE, 1, 0, LAYOUT_CENTRED, 1, 0, "", SEARCH_ACT_REMOVE, p->id);
  }
  return people;
}
