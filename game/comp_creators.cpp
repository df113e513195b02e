/*
 * Fills a competition group's record from a fixed table: its season dates, its array of
 * competition objects and its cup ids. Each creator function passes its own GROUP_SPEC to
 * fill_group, which resolves the years, picks the wanted entries, allocates an array of that size
 * and makes the objects in table order. Before making them it asks group_world_shortfall whether
 * the database has enough clubs, and that function finds the same spec again through the creator
 * pointer held in the record. The record's create_comps must therefore be set before its creator
 * runs. register_comp_hooks hands the creator table to the competition code. The allocator is the
 * only state kept here that changes.
 */
#include "game/comp_creators.h"

#include <new>
#include <string>

#include "comp/comp.h"
#include "comp/comp_hooks.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "game/message_dialogs.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "comp_creators";

// Which year a rule or a group's competitions take: the game date's (Y), the start
// date's (S), the start date's four weeks on (B, for a season that begins in January),
// or a fixed one.
enum class Year : uint8_t { game, start, start_plus_4_weeks, fixed };

// The year is worked out by year_of only when a group is filled or questioned, so one constant
// table serves a game of any date. With a start date in 1999 and a game date in 2001, S gives
// 1999, S1 2000, Y 2001 and Y1 2002.
struct YEAR_OF {
  Year basis;
  int16_t value;  // the fixed year, or the offset from the basis
};
constexpr YEAR_OF Y{Year::game, 0};
constexpr YEAR_OF Y1{Year::game, 1};
constexpr YEAR_OF S{Year::start, 0};
constexpr YEAR_OF S1{Year::start, 1};
// A start on 10 December 1999 gives 7 January 2000 after four weeks, so the year is 2000; a start
// on 3 December gives 31 December and stays in 1999.
constexpr YEAR_OF B{Year::start_plus_4_weeks, 0};
constexpr YEAR_OF FIXED_1996{Year::fixed, 1996};
constexpr YEAR_OF FIXED_2000{Year::fixed, 2000};

// Weekdays count from Monday as 0, so Sunday is 6; -1 lies outside that range and stands for no
// particular weekday.
constexpr int16_t ANY_DAY = -1;
constexpr int16_t WEDNESDAY = 2;
constexpr int16_t SATURDAY = 5;
constexpr int16_t SUNDAY = 6;

// The members stand in the order weekday, day, month, year, and the tables below rely on it:
// {SATURDAY, 10, 7, Y} is a Saturday rule for 10 August, since months count from 0.
struct RULE {
  int16_t weekday;
  int8_t day;
  int8_t month;  // 0 = January
  YEAR_OF year;
};

// When a competition is made: always, with the nation's extra division, or when the
// world holds its record.
enum class When : uint8_t { always, extra_division, record_held };

// The record is held by the address of its index global, not by value: these tables are built at
// program start, and the index is read only when a group is filled or questioned.
struct ENTRY {
  const char* class_name;
  const int32_t* record;  // the index global of its well-known record
  When when = When::always;
};

// England and Italy use all eleven places, so their lists have no empty entry to end on. A loop
// over the entries must stop at this bound as well as at a null class name. A longer list needs a
// larger bound or it will not compile.
constexpr int MAX_ENTRIES = 11;
// Both markers are negative so that a test for >= 0 means "an entry index". They differ for
// super_cup: NONE stores -1 in the record, while NOT_WRITTEN leaves the field as it was.
constexpr int NONE = -1;
constexpr int NOT_WRITTEN = -2;

// The initialisers are positional, so a new member must be added in the same place in every table
// below. super_cup and main_cup index the entries here, not the record's comps array, where
// skipped entries take no slot.
struct GROUP_SPEC {
  const char* creator;
  bool continental;  // nothing is made while no nation of the record's continent is in use
  // Used both for making the competitions and for asking their division sizes, so the check and
  // the objects refer to the same year.
  YEAR_OF comp_year;
  RULE start;
  RULE end;
  // The month counts from 0 here too: 27, 11 is 27 December.
  int8_t change_day, change_month;  // of the season change, in 2000
  // Stored as the record's creation_year; it may have a different basis from comp_year, as in the
  // continental groups, which pair Y with a fixed 2000.
  YEAR_OF season_year;
  int8_t turn_code;
  int super_cup;  // entry whose record opens the season; NONE, or NOT_WRITTEN to leave it
  int main_cup;   // entry whose record is the group's main cup; NONE leaves the table's
  // The order fixes the order of the objects in comps and which division is reported first when
  // several are short. The first null class_name ends the list.
  ENTRY entries[MAX_ENTRIES];
};

const RULE kFirstJuly{SATURDAY, 1, 6, Y};

// A fixed year leaves the switch and is returned as it stands; for the other bases the value is an
// offset added to the year of a date. Brazil's basis adds the weeks to the date before taking its
// year, which is what carries a December start into the next year.
int16_t year_of(YEAR_OF y) {
  switch (y.basis) {
    case Year::game: return static_cast<int16_t>(current_date.get_year() + y.value);
    case Year::start: return static_cast<int16_t>(game_start_date.get_year() + y.value);
    case Year::start_plus_4_weeks: return static_cast<int16_t>(game_start_date.add_weeks(4).get_year() + y.value);
    case Year::fixed: break;
  }
  return y.value;
}

// A group without a nation record never gets its extra-division entries. Only record_held looks at
// the database here: an entry marked always is wanted even when its record is absent, and
// make_comp is then given whatever comp_at returned.
bool wanted(const ENTRY& e, const NATION* nation) {
  switch (e.when) {
    case When::always: return true;
    case When::extra_division: return nation && (nation->activity & NATION_EXTRA_DIVISION);
    case When::record_held: return comp_at(*e.record) != nullptr;
  }
  return false;
}

// Gives -1 when the world holds no such record, so that the group never keeps an index that leads
// to nothing.
int32_t record_id_of(const ENTRY& e) { return comp_at(*e.record) ? *e.record : -1; }

// The trailing parentheses set every pointer to null, and nothrow turns a failed allocation into a
// null result that fill_group can report. Being a new[] array, it has to be released with
// delete[].
COMP** ordinary_allocation(std::size_t count) { return new (std::nothrow) COMP*[count](); }
// Null means ordinary_allocation is used.
CompArrayAllocator g_allocator = nullptr;

// The year is resolved here, so the record holds a plain number that does not move when the game
// date later does. The weekday is stored beside the date and not applied to it.
void write_rule(const RULE& rule, int16_t& day, int8_t& month, int16_t& year, int16_t& weekday) {
  day = rule.day;
  month = rule.month;
  year = year_of(rule.year);
  weekday = rule.weekday;
}

// Returns 1 when the record was filled, even if no competition was wanted or some slots are null,
// and 0 for a null record or failed allocation. In the latter case the start and end rules are
// already written, but comps, comp_count and all later fields keep their old values.
int fill_group(KEY_NATION* record, const GROUP_SPEC& spec) {
  if (!record) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  write_rule(spec.start, record->start_day, record->start_month, record->start_year, record->start_weekday);
  write_rule(spec.end, record->end_day, record->end_month, record->end_year, record->end_weekday);

  const NATION* nation = record->nation_record();
  // The continent is looked at only for continental groups. An inactive one still gets its dates
  // and cup fields, with a null array and a count of 0.
  const bool active = !spec.continental || is_continent_active(record->continent_record());
  // The choices are kept so that counting and filling use the same answers; asking wanted again in
  // the second loop could give a number of objects that does not match the array.
  bool make[MAX_ENTRIES] = {};
  int32_t count = 0;
  for (int i = 0; active && i < MAX_ENTRIES && spec.entries[i].class_name; ++i)
    if ((make[i] = wanted(spec.entries[i], nation))) ++count;

  // Stays null when nothing is wanted, so a count of 0 goes with a null array and no allocator is
  // called.
  COMP** comps = nullptr;
  if (count > 0) {
    comps = (g_allocator ? g_allocator : ordinary_allocation)(static_cast<std::size_t>(count));
    if (!comps) {
      const std::string debug = std::string(spec.creator) + "() : unable to allocate memory";
      report_failure(kSource, __LINE__, debug.c_str(), FailureKind::memory);
      return 0;
    }
  }
  // The count covers the wanted entries, including those whose slot ends up null below, so code
  // walking comps must test each pointer.
  record->comps = comps;
  record->comp_count = count;
  const int16_t year = year_of(spec.comp_year);
  int32_t next = 0;
  // A nation in the background of a world that does not hold its divisions in full plays
  // none of them (nor the extra division's competitions when only those are short): their
  // entries stay null. A selected nation plays what the world holds.
  const bool background = nation && !(nation->activity & NATION_SELECTED);
  // A class may name the clubs it needs beyond its division's size (the United States' twelve).
  bool classes_hold = true;
  // Only entries that will be made are asked, and after the first refusal no further class is. A
  // refusal counts against the whole group, because classes_hold feeds held and through it
  // extra_held.
  for (int i = 0; i < MAX_ENTRIES && spec.entries[i].class_name; ++i)
    classes_hold = classes_hold && (!make[i] || comp_class_world_holds(spec.entries[i].class_name));
  // The tests run from cheap to dear: the club count, which walks the database for each division,
  // is reached only for a background nation whose classes all agreed. A selected nation and a
  // group without a nation count as held at once.
  const bool held = count == 0 || !background || (classes_hold && !group_world_shortfall(*record, false).division);
  // Builds on held, so the extra division is never played without the ordinary ones. The second
  // call looks at the ordinary divisions again, but they have already passed, so a shortfall found
  // here lies in an extra-division entry.
  const bool extra_held = held && (count == 0 || !background || !group_world_shortfall(*record, true).division);
  for (int i = 0; i < MAX_ENTRIES && spec.entries[i].class_name; ++i) {
    // A skipped entry takes no slot, so later ones move up. In England without the extra division,
    // ENG_CONF at entry 4 is skipped and ENG_FA_CUP, entry 5, lands in comps[4]; 8 objects are
    // made instead of 11.
    if (!make[i]) continue;
    const ENTRY& e = spec.entries[i];
    // With enough clubs for the ordinary divisions but not for the extra one, held is true and
    // extra_held false: the league goes on and only the entries marked extra_division become null.
    const bool playable = e.when == When::extra_division ? extra_held : held;
    // A class that has not joined (or an object that could not be had) leaves its entry null.
    comps[next++] = playable ? make_comp(e.class_name, year, comp_at(*e.record)) : nullptr;
  }

  // The day number is taken in 2000, a leap year, so a date after February is numbered one higher
  // than in a common year. Code comparing against this field has to allow for that.
  record->new_season_day = static_cast<int16_t>(DATE(spec.change_day, spec.change_month, 2000, ANY_DAY).get_day_of_year());
  record->creation_year = year_of(spec.season_year);
  record->year_step = spec.turn_code;
  // NOT_WRITTEN passes both tests and leaves the field alone. The id comes from the entry's
  // record, so it is stored even if the cup's own object was left null.
  if (spec.super_cup == NONE) record->super_cup = -1;
  else if (spec.super_cup >= 0) record->super_cup = record_id_of(spec.entries[spec.super_cup]);
  // Unlike super_cup, NONE writes nothing here: the record keeps the main cup it came with.
  if (spec.main_cup >= 0) record->main_cup = record_id_of(spec.entries[spec.main_cup]);
  return 1;
}

constexpr When XD = When::extra_division;
constexpr When HELD = When::record_held;

// The groups in table order.
const GROUP_SPEC kWorldCup{"create_world_cup_comps", false, Y, kFirstJuly, kFirstJuly, 25, 6, FIXED_1996, 2, NONE, NONE,
                           {{"WORLD_CUP", &idx::FIFA_WORLD_CUP},
                            {"WC_AFRICAN_CUP", &idx::WORLD_CUP_AFRICAN_QUALIFYING_SECTION},
                            {"WC_ASIA_LEAGUE", &idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION},
                            {"WC_CONCACAF_CUP", &idx::WORLD_CUP_CONCACAF_QUALIFYING_SECTION},
                            {"WC_EUROPE_LEAGUE", &idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION},
                            {"WC_OCEANIA_LEAGUE", &idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION},
                            {"WC_SOUTH_AMERICAN_LEAGUE", &idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION}}};
// FIFA_CONFED is made only if the world holds its record, so the array has 7 or 8 slots. Being
// last, it moves no other entry when it is left out.
const GROUP_SPEC kOtherInternationals{"create_other_int_comps", false, Y, kFirstJuly, kFirstJuly, 15, 7, FIXED_2000, 2,
                                      NONE, NONE,
                                      {{"OLYMPICS", &idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES},
                                       {"EURO_CHAMP", &idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP},
                                       {"EURO_CHAMP_QUAL", &idx::EUROPEAN_CHAMPIONSHIP_QUALIFYING},
                                       {"AFRICAN_NATIONS", &idx::AFRICAN_CUP_OF_NATIONS},
                                       {"GOLDCUP", &idx::COPA_AMERICA},
                                       {"OCEANIA_NATIONS", &idx::OCEANIA_NATIONS_CUP},
                                       {"ASIA_NATIONS", &idx::ASIAN_CUP},
                                       {"FIFA_CONFED", &idx::CONFEDERATIONS_CUP, HELD}}};
// Without a record for the Inter-American Cup the group has 2 slots, not 3 with one null.
const GROUP_SPEC kWorldClubs{"create_world_club_comps", false, Y, kFirstJuly, kFirstJuly, 20, 5, FIXED_2000, 1, NONE, NONE,
                             {{"WORLD_CLUB_CHAMP", &idx::FIFA_CLUB_WORLD_CHAMPIONSHIP},
                              {"WORLD_CLUB_CUP", &idx::WORLD_CLUB_CUP},
                              {"INTER_AMER_CUP", &idx::INTER_AMERICAN_CUP, HELD}}};
// The start carries no weekday: it is given as 23 June alone, where the other groups name a day of
// the week.
const GROUP_SPEC kEurope{"create_european_club_comps", true, Y, {ANY_DAY, 23, 5, Y}, {SATURDAY, 20, 4, Y}, 21, 5,
                         FIXED_2000, 1, NONE, NONE,
                         {{"EUROPEAN_CUP", &idx::EUROPEAN_CHAMPIONS_CUP},
                          {"UEFA_CUP", &idx::UEFA_CUP},
                          {"INTERTOTO_CUP", &idx::INTER_TOTO_CUP},
                          {"EUR_SUPER_CUP", &idx::EUROPEAN_SUPER_CUP}}};
const GROUP_SPEC kNorthAmerica{"create_north_american_club_comps", true, Y, kFirstJuly, kFirstJuly, 21, 1, FIXED_2000, 1,
                               NONE, NONE,
                               {{"CON_CHAMP", &idx::CONCACAF_CHAMPIONS_CUP}, {"CON_MERC_CUP", &idx::CONCACAF_MERCONORTE_CUP}}};
const GROUP_SPEC kSouthAmerica{"create_south_american_club_comps", true, Y, kFirstJuly, kFirstJuly, 10, 0, FIXED_2000, 1,
                               NONE, NONE,
                               {{"CONMEBOL_LIBER", &idx::SOUTH_AMERICAN_COPA_LIBERTADORES},
                                {"CONMEBOL_MERC", &idx::SOUTH_AMERICAN_COPA_MERCOSUR}}};
// With no entries, count is 0 and comps null; filling this group still writes its dates, season
// change and creation year, and it reports success.
const GROUP_SPEC kAsia{"create_empty_region_comps", false, Y, kFirstJuly, kFirstJuly, 28, 7, FIXED_2000, 1, NONE, NONE, {}};
const GROUP_SPEC kOceania{"create_asian_club_comps", true, Y, kFirstJuly, kFirstJuly, 21, 6, FIXED_2000, 1, NONE, NONE,
                          {{"OCEANIA_CLUB_CHAMP", &idx::OCEANIA_CLUB_CHAMPIONSHIP}}};
// The start is in the game date's year and the end in the next: with a game date in 1999 the
// season runs from 23 August 1999 to 19 July 2000.
const GROUP_SPEC kArgentina{"create_argentine_comps", false, Y, {SATURDAY, 23, 7, Y}, {SUNDAY, 19, 6, Y1}, 1, 7, Y, 1,
                            NONE, NONE,
                            {{"ARG_PRM", &idx::ARGENTINE_PREMIER_DIVISION}, {"ARG_SECOND", &idx::ARGENTINE_SECOND_DIVISION}}};
const GROUP_SPEC kAustralia{"create_australian_comps", false, Y, {SATURDAY, 2, 9, Y}, {SATURDAY, 10, 5, Y1}, 20, 6, Y, 1,
                            NONE, NONE, {{"AUS_NSL", &idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE}}};
// Super cup 4 is BEL_SUPER. No entry here is conditional, so its place in comps is also 4.
const GROUP_SPEC kBelgium{"create_belgian_comps", false, Y, {SATURDAY, 3, 7, Y}, {SUNDAY, 1, 5, Y1}, 20, 5, Y, 1, 4, NONE,
                          {{"BEL_FIRST", &idx::BELGIAN_FIRST_DIVISION},
                           {"BEL_SECOND", &idx::BELGIAN_SECOND_DIVISION},
                           {"BEL_THIRD", &idx::BELGIAN_THIRD_DIVISION},
                           {"BEL_FA_CUP", &idx::BELGIAN_CUP},
                           {"BEL_SUPER", &idx::BELGIAN_SUPER_CUP}}};
// Every year here uses the four-weeks-on basis, so dates and competitions agree. A game begun on
// 10 December 1999 gets a season from 18 January to 14 December 2000; on the plain start year it
// would already lie in the past.
const GROUP_SPEC kBrazil{"create_brazilian_comps", false, B, {SUNDAY, 18, 0, B}, {SUNDAY, 14, 11, B}, 12, 0, B, 1, NONE,
                         NONE,
                         {{"BRA_NAT_FIRST", &idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP},
                          {"BRA_NAT_SECOND", &idx::BRAZILIAN_NATIONAL_SECOND_DIVISION},
                          {"BRA_NAT_THIRD", &idx::BRAZILIAN_NATIONAL_THIRD_DIVISION},
                          {"BRA_REG_SP", &idx::BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP},
                          {"BRA_REG_RIO", &idx::BRAZILIAN_RIO_STATE_CHAMPIONSHIP},
                          {"BRA_REG_NORTH", &idx::BRAZILIAN_NORTH_REGIONAL_CHAMPIONSHIP},
                          {"BRA_REG_NORTHEAST", &idx::BRAZILIAN_NORTHEAST_REGIONAL_CHAMPIONSHIP},
                          {"BRA_REG_CENTRAL", &idx::BRAZILIAN_CENTRAL_REGIONAL_CHAMPIONSHIP},
                          {"BRA_REG_SOUTH", &idx::BRAZILIAN_SOUTH_REGIONAL_CHAMPIONSHIP},
                          {"BRA_CUP", &idx::BRAZILIAN_CUP}}};
const GROUP_SPEC kCroatia{"create_croatian_comps", false, Y, {SATURDAY, 24, 6, Y}, {SATURDAY, 14, 4, Y1}, 20, 5, Y, 1,
                          NONE, NONE,
                          {{"CRO_FIRST", &idx::CROATIAN_FIRST_DIVISION},
                           {"CRO_SECOND", &idx::CROATIAN_SECOND_DIVISION},
                           {"CRO_CUP", &idx::CROATIAN_CUP},
                           {"CRO_SUPER", &idx::CROATIAN_SUPER_CUP}}};
const GROUP_SPEC kDenmark{"create_danish_comps", false, Y, {SUNDAY, 27, 6, Y}, {SUNDAY, 14, 5, Y1}, 20, 5, Y, 1, NONE, NONE,
                          {{"DEN_PRM", &idx::DANISH_PREMIER_DIVISION},
                           {"DEN_FIRST", &idx::DANISH_FIRST_DIVISION},
                           {"DEN_SECOND", &idx::DANISH_SECOND_DIVISION},
                           {"DEN_CUP", &idx::DANISH_CUP}}};
// Super cup 8 is ENG_CHARITY, counted in this list. Without the extra division its object is in
// comps[7], because ENG_CONF before it is skipped. Inserting an entry above it means raising the
// 8.
const GROUP_SPEC kEngland{"create_english_comps", false, Y, {SATURDAY, 10, 7, Y}, {SATURDAY, 24, 4, Y1}, 20, 5, Y, 1, 8,
                          NONE,
                          {{"ENG_PRM", &idx::ENGLISH_PREMIER_DIVISION},
                           {"ENG_FIRST", &idx::ENGLISH_FIRST_DIVISION},
                           {"ENG_SECOND", &idx::ENGLISH_SECOND_DIVISION},
                           {"ENG_THIRD", &idx::ENGLISH_THIRD_DIVISION},
                           {"ENG_CONF", &idx::ENGLISH_CONFERENCE, XD},
                           {"ENG_FA_CUP", &idx::ENGLISH_FA_CUP},
                           {"ENG_CC_CUP", &idx::ENGLISH_LEAGUE_CUP},
                           {"ENG_AUTO_CUP", &idx::ENGLISH_AUTOGLASS_TROPHY},
                           {"ENG_CHARITY", &idx::ENGLISH_CHARITY_SHIELD},
                           {"ENG_FA_TROPHY", &idx::ENGLISH_FA_TROPHY, XD},
                           {"ENG_CONF_CUP", &idx::ENGLISH_CONFERENCE_CUP, XD}}};
// Finland and Norway end their first season in its start year, as every group does that
// starts in the start date's year: a following year would run the first season 19 months.
const GROUP_SPEC kFinland{"create_finnish_comps", false, S, {SATURDAY, 29, 3, S}, {SUNDAY, 12, 10, S}, 27, 11, S, 0, NONE,
                          NONE,
                          {{"FIN_PRM", &idx::FINNISH_PREMIER_DIVISION},
                           {"FIN_FIRST", &idx::FINNISH_FIRST_DIVISION},
                           {"FIN_CUP", &idx::FINNISH_CUP}}};
const GROUP_SPEC kFrance{"create_french_comps", false, Y, {SATURDAY, 9, 7, Y}, {SATURDAY, 24, 4, Y1}, 20, 5, Y, 1, 5, NONE,
                         {{"FRA_FIRST", &idx::FRENCH_FIRST_DIVISION},
                          {"FRA_SECOND", &idx::FRENCH_SECOND_DIVISION},
                          {"FRA_THIRD", &idx::FRENCH_NATIONAL},
                          {"FRA_CUP", &idx::FRENCH_CUP},
                          {"FRA_LGE_CUP", &idx::FRENCH_LEAGUE_CUP},
                          {"FRA_SUPER", &idx::FRENCH_CHAMPIONS_TROPHY}}};
// GER_REGIONAL stands in the middle, so the two cups are in comps[3] and comps[4] with the extra
// division and in comps[2] and comps[3] without it.
const GROUP_SPEC kGermany{"create_german_comps", false, Y, {SATURDAY, 10, 7, Y}, {SATURDAY, 14, 5, Y1}, 20, 5, Y, 1, NONE,
                          NONE,
                          {{"GER_FIRST", &idx::GERMAN_FIRST_DIVISION},
                           {"GER_SECOND", &idx::GERMAN_SECOND_DIVISION},
                           {"GER_REGIONAL", &idx::GERMAN_REGIONAL, XD},
                           {"GER_CUP", &idx::GERMAN_CUP},
                           {"GER_LGE_CUP", &idx::GERMAN_LEAGUE_CUP}}};
const GROUP_SPEC kGreece{"create_greek_comps", false, Y, {SATURDAY, 15, 7, Y}, {SATURDAY, 21, 4, Y1}, 20, 5, Y, 1, NONE,
                         NONE,
                         {{"GRE_PRM", &idx::GREEK_PREMIER_DIVISION},
                          {"GRE_SECOND", &idx::GREEK_SECOND_DIVISION},
                          {"GRE_CUP", &idx::GREEK_CUP},
                          {"GRE_SUPER", &idx::GREEK_SUPER_CUP}}};
const GROUP_SPEC kHolland{"create_dutch_comps", false, Y, {SATURDAY, 16, 7, Y}, {SATURDAY, 7, 5, Y1}, 20, 5, Y, 1, NONE,
                          NONE,
                          {{"HOL_PRM", &idx::DUTCH_KPN_TELECOMPETITION},
                           {"HOL_FIRST", &idx::DUTCH_TOTO_DIVISION},
                           {"HOL_CUP", &idx::DUTCH_AMSTEL_CUP},
                           {"HOL_SUPER", &idx::DUTCH_SUPER_CUP}}};
// Ireland and Northern Ireland are the two groups that set the main cup: entry 2, here
// IRE_CHAL_CUP, replaces the one in the record, while entry 4 becomes the super cup.
const GROUP_SPEC kIreland{"create_irish_comps", false, Y, {SUNDAY, 1, 7, Y}, {SUNDAY, 23, 3, Y1}, 20, 5, Y, 1, 4, 2,
                          {{"IRE_PRM", &idx::IRISH_PREMIER_DIVISION},
                           {"IRE_FIRST", &idx::IRISH_FIRST_DIVISION},
                           {"IRE_CHAL_CUP", &idx::IRISH_SENIOR_CHALLENGE_CUP},
                           {"IRE_LGE_CUP", &idx::IRISH_LEAGUE_CUP},
                           {"IRE_SUPER_CUP", &idx::IRISH_SUPER_CUP},
                           {"IRE_PRES_CUP", &idx::IRISH_PRESIDENTS_CUP}}};
// The three C2 divisions are made only with the extra division, giving 11 or 8 objects. Super cup
// 9 is ITA_SUPER, which sits in comps[6] when those three are skipped.
const GROUP_SPEC kItaly{"create_italian_comps", false, Y, {SUNDAY, 6, 8, Y}, {SUNDAY, 8, 5, Y1}, 20, 5, Y, 1, 9, NONE,
                        {{"ITA_SER_A", &idx::ITALIAN_SERIE_A},
                         {"ITA_SER_B", &idx::ITALIAN_SERIE_B},
                         {"ITA_SER_C1A", &idx::ITALIAN_SERIE_C1_A},
                         {"ITA_SER_C1B", &idx::ITALIAN_SERIE_C1_B},
                         {"ITA_SER_C2A", &idx::ITALIAN_SERIE_C2_A, XD},
                         {"ITA_SER_C2B", &idx::ITALIAN_SERIE_C2_B, XD},
                         {"ITA_SER_C2C", &idx::ITALIAN_SERIE_C2_C, XD},
                         {"ITA_CUP", &idx::ITALIAN_CUP},
                         {"ITA_C_CUP", &idx::ITALIAN_SERIE_C_CUP},
                         {"ITA_SUPER", &idx::ITALIAN_SUPER_CUP},
                         {"ITA_C1_SUPER", &idx::ITALIAN_SERIE_C1_SUPER_CUP}}};
// The season lies within one calendar year, so start, end and competitions all take the start
// date's year: 14 March to 28 November. The season change falls on 25 January.
const GROUP_SPEC kJapan{"create_japanese_comps", false, S, {SATURDAY, 14, 2, S}, {SATURDAY, 28, 10, S}, 25, 0, S, 1, NONE,
                        NONE,
                        {{"JAP_J1", &idx::JAPANESE_J_LEAGUE_1},
                         {"JAP_J2", &idx::JAPANESE_J_LEAGUE_2},
                         {"JAP_EMP_CUP", &idx::JAPANESE_EMPEROR_S_CUP},
                         {"JAP_J_CUP", &idx::JAPANESE_YAMAZAKI_NABISCO_CUP},
                         {"JAP_SUPER", &idx::JAPANESE_XEROX_SUPER_CUP}}};
const GROUP_SPEC kNorthernIreland{"create_northern_irish_comps", false, Y, {SATURDAY, 12, 7, Y}, {SATURDAY, 5, 4, Y1}, 20,
                                  5, Y, 1, 5, 2,
                                  {{"NIR_PRM", &idx::NORTHERN_IRELAND_PREMIER_DIVISION},
                                   {"NIR_FIRST", &idx::NORTHERN_IRELAND_FIRST_DIVISION},
                                   {"NIR_CUP", &idx::NORTHERN_IRISH_CUP},
                                   {"NIR_LGE_CUP", &idx::NORTHERN_IRISH_LEAGUE_CUP},
                                   {"NIR_GOLD_CUP", &idx::NORTHERN_IRISH_GOLD_CUP},
                                   {"NIR_CHARITY", &idx::NORTHERN_IRISH_CHARITY_SHIELD}}};
const GROUP_SPEC kNorway{"create_norwegian_comps", false, S, {SUNDAY, 12, 3, S}, {SUNDAY, 31, 9, S}, 27, 10, S, 1, NONE,
                         NONE,
                         {{"NOR_PRM", &idx::NORWEGIAN_PREMIER_DIVISION},
                          {"NOR_FIRST", &idx::NORWEGIAN_FIRST_DIVISION},
                          {"NOR_CUP", &idx::NORWEGIAN_CUP}}};
// POL_SUPER is made like the other entries, but the record's super_cup field keeps the value it
// had before the group was filled.
const GROUP_SPEC kPoland{"create_polish_comps", false, Y, {SATURDAY, 17, 6, Y}, {SATURDAY, 27, 4, Y1}, 20, 5, Y, 1,
                         NOT_WRITTEN, NONE,
                         {{"POL_FIRST", &idx::POLISH_FIRST_DIVISION},
                          {"POL_SECOND", &idx::POLISH_SECOND_DIVISION},
                          {"POL_CUP", &idx::POLISH_FA_CUP},
                          {"POL_LGE_CUP", &idx::POLISH_LEAGUE_CUP},
                          {"POL_SUPER", &idx::POLISH_SUPER_CUP}}};
const GROUP_SPEC kPortugal{"create_portuguese_comps", false, Y, {SUNDAY, 25, 7, Y}, {SUNDAY, 8, 5, Y1}, 20, 5, Y, 1, 4,
                           NONE,
                           {{"POR_PRM", &idx::PORTUGUESE_PREMIER_DIVISION},
                            {"POR_SECOND", &idx::PORTUGUESE_SECOND_DIVISION},
                            {"POR_SECOND_B", &idx::PORTUGUESE_SECOND_DIVISION_B, XD},
                            {"POR_CUP", &idx::PORTUGUESE_CUP},
                            {"POR_SUPER", &idx::PORTUGUESE_SUPER_CUP}}};
const GROUP_SPEC kRussia{"create_russian_comps", false, S, {SATURDAY, 25, 2, S}, {SUNDAY, 12, 10, S}, 27, 11, S, 1, NONE,
                         NONE,
                         {{"RUS_PRM", &idx::RUSSIAN_PREMIER_DIVISION},
                          {"RUS_FIRST", &idx::RUSSIAN_FIRST_DIVISION},
                          {"RUS_CUP", &idx::RUSSIAN_CUP}}};
// The dates and competitions follow the game date, while creation_year is set to 2000 whatever
// that date is.
const GROUP_SPEC kScotland{"create_scottish_comps", false, Y, {SATURDAY, 2, 7, Y}, {SATURDAY, 24, 4, Y1}, 20, 5,
                           FIXED_2000, 1, NONE, NONE,
                           {{"SCO_PRM", &idx::SCOTTISH_PREMIER_DIVISION},
                            {"SCO_FIRST", &idx::SCOTTISH_FIRST_DIVISION},
                            {"SCO_SECOND", &idx::SCOTTISH_SECOND_DIVISION},
                            {"SCO_THIRD", &idx::SCOTTISH_THIRD_DIVISION},
                            {"SCO_FA_CUP", &idx::SCOTTISH_CUP},
                            {"SCO_LGE_CUP", &idx::SCOTTISH_LEAGUE_CUP},
                            {"SCO_CHAL_CUP", &idx::SCOTTISH_LEAGUE_CHALLENGE_CUP}}};
const GROUP_SPEC kSpain{"create_spanish_comps", false, Y, {SUNDAY, 1, 8, Y}, {SATURDAY, 14, 5, Y1}, 20, 5, Y, 1, 4, NONE,
                        {{"SPA_FIRST", &idx::SPANISH_FIRST_DIVISION},
                         {"SPA_SECOND", &idx::SPANISH_SECOND_DIVISION},
                         {"SPA_SECOND_B", &idx::SPANISH_SECOND_DIVISION_B, XD},
                         {"SPA_CUP", &idx::SPANISH_CUP},
                         {"SPA_SUPER", &idx::SPANISH_SUPER_CUP}}};
// The second division comes with the extra division, so SWE_CUP is in comps[3] with it and
// comps[2] without.
const GROUP_SPEC kSweden{"create_swedish_comps", false, S, {SUNDAY, 6, 3, S}, {SUNDAY, 26, 9, S}, 27, 11, S, 1, NONE, NONE,
                         {{"SWE_PRM", &idx::SWEDISH_PREMIER_DIVISION},
                          {"SWE_FIRST", &idx::SWEDISH_FIRST_DIVISION},
                          {"SWE_SECOND", &idx::SWEDISH_SECOND_DIVISION, XD},
                          {"SWE_CUP", &idx::SWEDISH_CUP}}};
const GROUP_SPEC kTurkey{"create_turkish_comps", false, Y, {SUNDAY, 8, 7, Y}, {SUNDAY, 21, 4, Y1}, 20, 5, Y, 1, NONE, NONE,
                         {{"TUR_FIRST", &idx::TURKISH_FIRST_DIVISION},
                          {"TUR_SECOND", &idx::TURKISH_SECOND_DIVISION},
                          {"TUR_CUP", &idx::TURKISH_CUP},
                          {"TUR_SUPER_CUP", &idx::TURKISH_FOOTBALL_WRITERS_ASSOCIATION_CUP}}};
// The season starts in the start date's year but ends in the next: for 1999, from 22 March 1999 to
// 6 January 2000.
const GROUP_SPEC kUnitedStates{"create_united_states_comps", false, S, {SATURDAY, 22, 2, S}, {WEDNESDAY, 6, 0, S1}, 20, 1,
                               S, 1, NONE, NONE,
                               {{"USA_MLS", &idx::AMERICAN_MAJOR_LEAGUE},
                                {"USA_OPEN_CUP", &idx::US_OPEN_CUP},
                                {"USA_MLS_ALL_STARS", &idx::AMERICAN_MLS_ALL_STARS}}};
// As with Poland, the super cup field is left as the record has it; this list has no entry to
// point it at.
const GROUP_SPEC kWales{"create_welsh_comps", false, Y, {SATURDAY, 19, 7, Y}, {SATURDAY, 6, 4, Y1}, 20, 5, Y, 1,
                        NOT_WRITTEN, NONE,
                        {{"WEL_FIRST", &idx::WELSH_PREMIER_DIVISION},
                         {"WEL_CUP", &idx::WELSH_CUP},
                         {"WEL_LGE_CUP", &idx::WELSH_LEAGUE_CUP},
                         {"WEL_PRM_CUP", &idx::WELSH_PREMIER_CUP}}};

}  // namespace

// Affects groups filled from now on; null brings back the ordinary allocation. The allocator is
// asked for one pointer per wanted entry and may return null, which makes the creator fail with 0.
// It need not clear the array, since fill_group writes every slot.
void set_comp_array_allocator(CompArrayAllocator allocator) { g_allocator = allocator; }

// Each group needs a function of its own, though all do the same work: the function's address is
// what the record stores and what kGroupOf uses to find the spec again.
int create_world_cup_comps(KEY_NATION* record) { return fill_group(record, kWorldCup); }
int create_other_int_comps(KEY_NATION* record) { return fill_group(record, kOtherInternationals); }
int create_world_club_comps(KEY_NATION* record) { return fill_group(record, kWorldClubs); }
int create_european_club_comps(KEY_NATION* record) { return fill_group(record, kEurope); }
int create_north_american_club_comps(KEY_NATION* record) { return fill_group(record, kNorthAmerica); }
int create_south_american_club_comps(KEY_NATION* record) { return fill_group(record, kSouthAmerica); }
// The pairing goes by these bodies, not by the names: this creator fills from the empty kAsia, and
// create_asian_club_comps from kOceania.
int create_empty_region_comps(KEY_NATION* record) { return fill_group(record, kAsia); }
int create_asian_club_comps(KEY_NATION* record) { return fill_group(record, kOceania); }
int create_argentine_comps(KEY_NATION* record) { return fill_group(record, kArgentina); }
int create_australian_comps(KEY_NATION* record) { return fill_group(record, kAustralia); }
int create_belgian_comps(KEY_NATION* record) { return fill_group(record, kBelgium); }
int create_brazilian_comps(KEY_NATION* record) { return fill_group(record, kBrazil); }
int create_croatian_comps(KEY_NATION* record) { return fill_group(record, kCroatia); }
int create_danish_comps(KEY_NATION* record) { return fill_group(record, kDenmark); }
int create_english_comps(KEY_NATION* record) { return fill_group(record, kEngland); }
int create_finnish_comps(KEY_NATION* record) { return fill_group(record, kFinland); }
int create_french_comps(KEY_NATION* record) { return fill_group(record, kFrance); }
int create_german_comps(KEY_NATION* record) { return fill_group(record, kGermany); }
int create_greek_comps(KEY_NATION* record) { return fill_group(record, kGreece); }
int create_dutch_comps(KEY_NATION* record) { return fill_group(record, kHolland); }
int create_irish_comps(KEY_NATION* record) { return fill_group(record, kIreland); }
int create_italian_comps(KEY_NATION* record) { return fill_group(record, kItaly); }
int create_japanese_comps(KEY_NATION* record) { return fill_group(record, kJapan); }
int create_northern_irish_comps(KEY_NATION* record) { return fill_group(record, kNorthernIreland); }
int create_norwegian_comps(KEY_NATION* record) { return fill_group(record, kNorway); }
int create_polish_comps(KEY_NATION* record) { return fill_group(record, kPoland); }
int create_portuguese_comps(KEY_NATION* record) { return fill_group(record, kPortugal); }
int create_russian_comps(KEY_NATION* record) { return fill_group(record, kRussia); }
int create_scottish_comps(KEY_NATION* record) { return fill_group(record, kScotland); }
int create_spanish_comps(KEY_NATION* record) { return fill_group(record, kSpain); }
int create_swedish_comps(KEY_NATION* record) { return fill_group(record, kSweden); }
int create_turkish_comps(KEY_NATION* record) { return fill_group(record, kTurkey); }
int create_united_states_comps(KEY_NATION* record) { return fill_group(record, kUnitedStates); }
int create_welsh_comps(KEY_NATION* record) { return fill_group(record, kWales); }

namespace {
// Each creator's group, for the questions asked before anything is made.
const struct {
  // Must be the same function that the group's KEY_NATION holds in create_comps. A creator without
  // a row here is taken to have no shortfall, so its background nation would play with too few
  // clubs and no report.
  KeyNationCreator creator;
  const GROUP_SPEC* spec;
} kGroupOf[] = {
    {create_world_cup_comps, &kWorldCup},         {create_other_int_comps, &kOtherInternationals},
    {create_world_club_comps, &kWorldClubs},      {create_european_club_comps, &kEurope},
    {create_north_american_club_comps, &kNorthAmerica}, {create_south_american_club_comps, &kSouthAmerica},
    {create_empty_region_comps, &kAsia},          {create_asian_club_comps, &kOceania},
    {create_argentine_comps, &kArgentina},        {create_australian_comps, &kAustralia},
    {create_belgian_comps, &kBelgium},            {create_brazilian_comps, &kBrazil},
    {create_croatian_comps, &kCroatia},           {create_danish_comps, &kDenmark},
    {create_english_comps, &kEngland},            {create_finnish_comps, &kFinland},
    {create_french_comps, &kFrance},              {create_german_comps, &kGermany},
    {create_greek_comps, &kGreece},               {create_dutch_comps, &kHolland},
    {create_irish_comps, &kIreland},              {create_italian_comps, &kItaly},
    {create_japanese_comps, &kJapan},             {create_northern_irish_comps, &kNorthernIreland},
    {create_norwegian_comps, &kNorway},           {create_polish_comps, &kPoland},
    {create_portuguese_comps, &kPortugal},        {create_russian_comps, &kRussia},
    {create_scottish_comps, &kScotland},          {create_spanish_comps, &kSpain},
    {create_swedish_comps, &kSweden},             {create_turkish_comps, &kTurkey},
    {create_united_states_comps, &kUnitedStates}, {create_welsh_comps, &kWales},
};

// Walks the whole club table on each call, adding 1 for each match. The last db_nation_club_count
// clubs of the table are left out of the count.
int clubs_in_division(int32_t record) {
  int held = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) held += db_clubs[c].division == record;
  return held;
}
}  // namespace

// Gives the first division, in table order, with fewer clubs than its class needs, or an empty
// result whose division is null. It reads only create_comps from the key, so it can be asked
// before the group is filled. Whether the nation has the extra division is not checked: the caller
// says so through the flag.
WORLD_SHORTFALL group_world_shortfall(const KEY_NATION& key, bool extra_division) {
  const GROUP_SPEC* spec = nullptr;
  for (const auto& g : kGroupOf)
    if (g.creator == key.create_comps) spec = g.spec;
  // An unknown or null creator counts as having no shortfall.
  if (!spec) return {};
  const int16_t year = year_of(spec->comp_year);
  for (const ENTRY& e : spec->entries) {
    if (!e.class_name) break;
    // Passing true adds the extra-division entries to the ordinary ones; it does not select them
    // alone.
    if (e.when == When::extra_division && !extra_division) continue;
    const int needed = comp_class_division_size(e.class_name, year);
    const COMP_RECORD* division = comp_at(*e.record);
    // Entries whose class gives no division size, or whose record the world lacks, cannot be
    // short. This also covers record_held entries that will not be made, so their condition needs
    // no test of its own.
    if (needed <= 0 || !division) continue;
    const int held = clubs_in_division(division->id);
    // Exactly enough clubs is no shortfall. If a class needs 20 and 18 clubs are in the division,
    // the result is {division, 20, 18}; later divisions are then not counted.
    if (held < needed) return {division, needed, held};
  }
  return {};
}

// Kept in the order of the specs above. A new group needs its spec, its creator, a row in kGroupOf
// and a place here. Too many names for KEY_NATION_GROUPS will not compile, but too few do, leaving
// null pointers at the end.
KeyNationCreator key_nation_creators[KEY_NATION_GROUPS] = {
    create_world_cup_comps,     create_other_int_comps,           create_world_club_comps,
    create_european_club_comps, create_north_american_club_comps, create_south_american_club_comps,
    create_empty_region_comps,  create_asian_club_comps,          create_argentine_comps,
    create_australian_comps,    create_belgian_comps,             create_brazilian_comps,
    create_croatian_comps,      create_danish_comps,              create_english_comps,
    create_finnish_comps,       create_french_comps,              create_german_comps,
    create_greek_comps,         create_dutch_comps,               create_irish_comps,
    create_italian_comps,       create_japanese_comps,            create_northern_irish_comps,
    create_norwegian_comps,     create_polish_comps,              create_portuguese_comps,
    create_russian_comps,       create_scottish_comps,            create_spanish_comps,
    create_swedish_comps,       create_turkish_comps,             create_united_states_comps,
    create_welsh_comps,
};

// Has to run before the competition code can reach these creators or the answered-message screen
// through its hooks. Hooks not set here keep the defaults of COMP_HOOKS.
void register_comp_hooks() {
  COMP_HOOKS hooks;
  // The table has static storage, so the pointer stays valid after the local hooks object is gone.
  hooks.creators = key_nation_creators;
  hooks.open_answered_message = open_answered_message_screen;
  set_comp_hooks(hooks);
}
