// Reputation as others see it, English names and record look-ups.
#include "database/reputation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "database/club_names.h"
#include "database/database.h"
#include "database/db_names.h"
#include "database/index_globals.h"
#include "database/nationality.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "database/staff_contract.h"
#include "platform/date.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/language.h"
#include "platform/textutil.h"

namespace {
// Answers questions about records as others see them: which reputation a viewer goes by, whether a
// person is listed, what a record is called in English and how two records sort. English names
// come from the records when the database language is 0 or 1, otherwise from eng.lng, which
// english_text loads on first use into one shared cache that free_english_names drops. The
// comparators take untyped element pointers: those for clubs and staff expect pointers to record
// pointers, those for club ids and comp history the elements themselves.
constexpr const char* kSource = "Database";

// ---- listing flags

const STAFF_CONTRACT* listing_contract(const STAFF* person, const CLUB* club) {
  if (!person || !contracts_running()) return nullptr;
  if (!club) {
    // No club given means the club of the main contract; a person without one counts as not
    // listed.
    const STAFF_CONTRACT* main = main_contract_of(person);
    club = main ? club_at(main->club) : nullptr;
    if (!club) return nullptr;
  }
  return contract_with_club(person, club);
}

// ---- English names

struct EnglishNames {
  bool loaded = false;
  // Set before the file is opened, so a failed load is not repeated at each look-up; it is cleared
  // only with the whole cache.
  bool tried = false;
  // Sections in the file's order.
  enum { CLUBS, CONTINENTS, NATION_COMPS, NATIONS, STADIUMS, CITIES, AWARDS, CLUB_COMPS, COUNT };
  std::vector<unsigned char> sections[COUNT];
  int32_t counts[COUNT] = {};
};
std::unique_ptr<EnglishNames> english;

// Indexed by the section numbers of EnglishNames, so the order here has to follow that enum; both
// comp sections share one entry size.
constexpr std::size_t kEntryBytes[EnglishNames::COUNT] = {NAMES_CLUB_BYTES,    NAMES_CONTINENT_BYTES,
                                                          NAMES_COMP_BYTES,    NAMES_NATION_BYTES,
                                                          NAMES_STADIUM_BYTES, NAMES_CITY_BYTES,
                                                          NAMES_AWARD_BYTES,   NAMES_COMP_BYTES};

uint32_t word_at(const unsigned char* b) {
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
uint32_t swapped(uint32_t v) { return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24); }

void load_english_names(EnglishNames& e) {
  e.tried = true;
  FILE* f = tracked_fopen(make_path("KV3_TEMP", "eng.lng"), "rb");
  if (!f) {
    report_failure(kSource, 18873);
    return;
  }
  struct Closer {
    FILE* f;
    ~Closer() { tracked_fclose(f); }
  } closer{f};
  unsigned char header[NAMES_HEADER_BYTES];
  if (std::fread(header, 1, sizeof header, f) != sizeof header) {
    report_failure(kSource, 18904);
    return;
  }
  const bool other_order = read_file_trailer(f) == TRAILER_OTHER_ORDER;
  // The header's order: clubs, continents, nation comps, nations, cities, club comps,
  // stadiums, awards.
  const int header_section[8] = {EnglishNames::CLUBS,    EnglishNames::CONTINENTS, EnglishNames::NATION_COMPS,
                                 EnglishNames::NATIONS,  EnglishNames::CITIES,     EnglishNames::CLUB_COMPS,
                                 EnglishNames::STADIUMS, EnglishNames::AWARDS};
  for (int i = 0; i < 8; ++i) {
    uint32_t v = word_at(header + 4 * i);
    if (other_order) v = swapped(v);
    // The header and the sections differ in order: word 4 of the header counts the cities, which
    // are section 5.
    e.counts[header_section[i]] = static_cast<int32_t>(v);
  }
  const int64_t comps = int64_t(e.counts[EnglishNames::NATION_COMPS]) + e.counts[EnglishNames::CLUB_COMPS];
  bool negative = false;
  for (int32_t c : e.counts) negative |= c < 0;
  // Entries are found by record id, so a file whose counts disagree with the loaded database would
  // give the names of other records; it is refused whole. A negative count would also turn into a
  // huge size in the loop below.
  if (negative || e.counts[EnglishNames::CONTINENTS] != db_continent_count ||
      e.counts[EnglishNames::NATIONS] != db_nation_count || e.counts[EnglishNames::CITIES] != db_city_count ||
      e.counts[EnglishNames::STADIUMS] != db_stadium_count || e.counts[EnglishNames::AWARDS] != db_staff_comp_count ||
      comps != int64_t(db_comp_count) - SPARE_COMP_RECORDS) {
    report_failure(kSource, 18904);
    return;
  }
  // Goes to the first section, wherever reading the trailer left the file position.
  if (std::fseek(f, NAMES_HEADER_BYTES, SEEK_SET) != 0) return;
  for (int s = 0; s < EnglishNames::COUNT; ++s) {
    const std::size_t bytes = static_cast<std::size_t>(e.counts[s]) * kEntryBytes[s];
    std::vector<unsigned char>& out = e.sections[s];
    try {
      out.resize(bytes);
    } catch (const std::bad_alloc&) {
      // A section that cannot be held is passed over; its names stay none.
      out.clear();
      if (std::fseek(f, static_cast<long>(bytes), SEEK_CUR) != 0) return;
      continue;
    }
    if (bytes && std::fread(out.data(), 1, bytes, f) != bytes) {
      // A short file: what was read is kept, the rest is none.
      out.resize(0);
      e.counts[s] = 0;
      break;
    }
  }
  e.loaded = true;
}

bool records_are_english() { return database_language() == 0 || database_language() == 1; }

// Entry text at offset in the section, terminated within width; none when out of range.
const char* english_text(int section, int32_t index, std::size_t offset, std::size_t width) {
  if (!english) english = std::make_unique<EnglishNames>();
  if (!english->tried) load_english_names(*english);
  EnglishNames& e = *english;
  if (!e.loaded || index < 0) return nullptr;
  const std::size_t entry = kEntryBytes[section];
  const std::vector<unsigned char>& data = e.sections[section];
  // Works from the bytes held, not from counts, so a section that was dropped or never reached
  // turns down each index.
  if (static_cast<std::size_t>(index) >= data.size() / entry) return nullptr;
  // Eight buffers used in turn: a returned text lasts until the eighth successful look-up after
  // it, so a caller that keeps a text longer must copy it.
  static char out[8][128];
  static int next = 0;
  char* text = out[next];
  next = (next + 1) % 8;
  const std::size_t n = std::min(width, sizeof out[0] - 1);
  const unsigned char* src = &data[static_cast<std::size_t>(index) * entry + offset];
  std::size_t k = 0;
  for (; k < n && src[k]; ++k) text[k] = static_cast<char>(src[k]);
  text[k] = 0;
  return text;
}

// The file holds clubs under the index that db_club_order gives for the id; without that table, or
// for an id outside it, the id itself is used.
int32_t club_entry(const CLUB* club) {
  if (db_club_order && club->id >= 0 && club->id < db_club_count) return db_club_order[club->id];
  return club->id;
}

// ---- comparators

template <class T>
const T* element(const void* p) {
  return p ? *static_cast<T* const*>(p) : nullptr;
}

const CITY* city_of_club(const CLUB* c) { return c ? city_of(stadium_of(c)) : nullptr; }

// Returns only the sign, because a difference below 1 would become 0 if it were cut to int.
int three_way(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }
}  // namespace

// The tests run from the closest tie to the loosest and the first hit wins: 0 for a shared club or
// club nation, 2 for a shared or non-foreign nationality, 3 for a club in a non-foreign nation or
// enough reputation, 4 for none of these or a missing person.
int staff_knowledge_class(const STAFF* person, const STAFF* viewer) {
  if (!viewer || !person) return 4;
  const CLUB* pc = club_of(person);
  const CLUB* vc = club_of(viewer);
  // Testing for 0 or more keeps two different clubs without a nation, both with a negative link,
  // from counting as compatriots.
  if (pc && vc && (pc == vc || (pc->nation >= 0 && pc->nation == vc->nation))) return 0;
  const NATION* nationality = nationality_of(person);
  if ((person->nationality >= 0 && person->nationality == viewer->nationality) ||
      (nationality && !is_foreign_in_nation(viewer, nationality, 1)))
    return 2;
  if (pc && nation_of(pc) && !is_foreign_in_nation(viewer, nation_of(pc), 1)) return 3;
  if (is_seat_index(viewer->id)) return 4;
  const PLAYER* p = player_data_of(person);
  // A home reputation of 6500 and a viewer's club at 7500 reach 14000 and give 3; with 6400 the
  // result is 4.
  if (p && vc && p->home_reputation + vc->reputation >= 14000) return 3;
  return 4;
}

int16_t staff_judgement_value(const STAFF* person, const STAFF* viewer, int non_player) {
  int home = 0, current = 0, world = 0;
  if (non_player) {
    const NON_PLAYER* n = non_player_data_of(person);
    if (!n) return 0;
    home = n->home_reputation, current = n->current_reputation, world = n->world_reputation;
  } else {
    const PLAYER* p = player_data_of(person);
    if (!p) return 0;
    home = p->home_reputation, current = p->current_reputation, world = p->world_reputation;
  }
  switch (staff_knowledge_class(person, viewer)) {
    case 0: return static_cast<int16_t>(current);
    case 2: return static_cast<int16_t>(home);
    case 4: return static_cast<int16_t>(world);
    // Each half is cut on its own: world 101 and home 51 give 50 + 25 = 75.
    case 3: return static_cast<int16_t>(world / 2 + home / 2);
    default: return static_cast<int16_t>(current / 2 + home / 2);
  }
}

void set_staff_flags_nibble(STAFF* person, uint8_t value) {
  if (!person) return;
  const uint8_t old = person->squad_flags;
  // The low two bits and the next two are separate groups: a value with a low bit set keeps the
  // old upper pair, any other value keeps the old low pair. From 0x06, value 0x01 gives 0x05 and
  // value 0x08 gives 0x0A. Bits above these four come from value alone.
  person->squad_flags = static_cast<uint8_t>(value & 0x03 ? value | (old & 0x0C) : value | (old & 0x03));
}

int date_years_between(const DATE* later, const DATE* earlier, char* buffer, int length) {
  if (!buffer || length <= 4) {
    report_failure(kSource, 16263);
    return 0;
  }
  if (!later) {
    report_failure(kSource, 16274);
    return 0;
  }
  if (!earlier) {
    report_failure(kSource, 16282);
    return 0;
  }
  int years = later->get_year() - earlier->get_year();
  // Takes off the year not yet completed: from day 200 of 1980 to day 100 of 2001 is 21 - 1 = 20.
  if (later->get_day_of_year() < earlier->get_day_of_year()) --years;
  std::snprintf(buffer, static_cast<std::size_t>(length), "%d", years);
  return 1;
}

int is_transfer_listed_by_club(const STAFF* person, const CLUB* club) {
  const STAFF_CONTRACT* c = listing_contract(person, club);
  if (!c || !(c->listing & CONTRACT_LISTED_BY_CLUB)) return 0;
  const CLUB* at = club ? club : club_at(c->club);
  // Unless is_human_managed_club accepts the club, a person with club_job 15 is reported as not
  // listed; is_transfer_listed makes no such exception.
  return is_human_managed_club(at, 0, 1, nullptr, nullptr) || person->club_job != 15;
}
int is_transfer_listed(const STAFF* person, const CLUB* club) {
  const STAFF_CONTRACT* c = listing_contract(person, club);
  return c && (c->listing & (CONTRACT_LISTED_BY_CLUB | CONTRACT_LISTED_BY_REQUEST)) != 0;
}
int is_listed_for_loan(const STAFF* person, const CLUB* club) {
  const STAFF_CONTRACT* c = listing_contract(person, club);
  return c && (c->listing & CONTRACT_LISTED_FOR_LOAN) != 0;
}
int is_transfer_listed_by_request(const STAFF* person, const CLUB* club) {
  const STAFF_CONTRACT* c = listing_contract(person, club);
  return c && (c->listing & CONTRACT_LISTED_BY_REQUEST) != 0;
}

int is_brazil_or_european_nation(const NATION* nation) {
  if (!nation) return 0;
  if (is_key(nation->id, idx::BRAZIL)) return 1;
  if (!continent_of(nation)) return 0;
  // These four are turned down before the continent is looked at, so a link to EUROPE does not let
  // them in.
  for (int32_t k : {idx::POLAND, idx::TURKEY, idx::CROATIA, idx::RUSSIA})
    if (is_key(nation->id, k)) return 0;
  return is_key(nation->continent, idx::EUROPE);
}

int is_british_isles_nation(const NATION* nation) {
  if (!nation) return 0;
  for (int32_t k : {idx::ENGLAND, idx::SCOTLAND, idx::REPUBLIC_OF_IRELAND, idx::WALES, idx::NORTHERN_IRELAND})
    if (is_key(nation->id, k)) return 1;
  return 0;
}

const char* nation_english_name(const NATION* nation) {
  if (!nation) return nullptr;
  if (records_are_english()) return nation->name;
  return english_text(EnglishNames::NATIONS, nation->id, 0, sizeof nation->name);
}

const char* nation_english_abbreviation(const NATION* nation) {
  if (!nation) return nullptr;
  if (records_are_english()) return nation->abbreviation;
  return english_text(EnglishNames::NATIONS, nation->id, 79, sizeof nation->abbreviation);
}

const char* comp_english_name(const COMP_RECORD* comp) {
  if (!comp) return nullptr;
  if (records_are_english()) return comp->name;
  // Index -1 finds no text, but the call makes sure that english exists before its counts are
  // read.
  english_text(EnglishNames::CLUB_COMPS, -1, 0, 0);  // loads the counts
  const int32_t club_comps = english->counts[EnglishNames::CLUB_COMPS];
  // Club comps come first in the ids: if there were 200 of them, comp 205 would be entry 5 of the
  // nation comps.
  if (comp->id < club_comps) return english_text(EnglishNames::CLUB_COMPS, comp->id, 0, sizeof comp->name);
  return english_text(EnglishNames::NATION_COMPS, comp->id - club_comps, 0, sizeof comp->name);
}

const char* award_english_name(const STAFF_COMP* award) {
  if (!award) return nullptr;
  if (records_are_english()) return award->name;
  return english_text(EnglishNames::AWARDS, award->id, 0, sizeof award->name);
}

const char* club_english_long_name(const CLUB* club) {
  if (!club) return nullptr;
  if (records_are_english()) return club->long_name;
  return english_text(EnglishNames::CLUBS, club_entry(club), 0, sizeof club->long_name);
}

const char* club_english_short_name(const CLUB* club) {
  if (!club) return nullptr;
  if (records_are_english()) return club->short_name;
  return english_text(EnglishNames::CLUBS, club_entry(club), 52, sizeof club->short_name);
}

const char* stadium_english_name(const STADIUM* stadium) {
  if (!stadium) return nullptr;
  if (records_are_english()) return stadium->name;
  return english_text(EnglishNames::STADIUMS, stadium->id, 0, sizeof stadium->name);
}

// The next look-up builds the cache again, which also allows another try after a failed load.
// Texts already handed out stay readable, as they lie in static buffers.
void free_english_names() { english.reset(); }

uint8_t grammar_form_index(int cls, int language) {
  if (cls < 1 || cls > 35) return 255;
  auto in = [](int k, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), k) != set.end(); };
  switch (language) {
    case LANGUAGE_GERMAN: case LANGUAGE_DANISH: case LANGUAGE_DUTCH: case LANGUAGE_SWEDISH:
      return cls == 12 || cls == 13 ? 1 : 0;
    case LANGUAGE_SPANISH:
      if (in(cls, {2, 6, 11, 13, 14, 16, 18, 27, 33})) return 3;
      if (in(cls, {5, 8, 12, 15, 21, 22, 23, 26, 29, 30, 31, 32})) return 1;
      if (cls == 20) return 4;
      return 2;
    case LANGUAGE_ITALIAN:
    case LANGUAGE_PORTUGUESE: {
      // One set of lists serves both languages: Italian classes 1..35 become 0..34 and Portuguese
      // ones 35..69. Class 1 is thus 0 in Italian, giving form 2, and 35 in Portuguese, giving
      // form 1.
      const int k = language == LANGUAGE_ITALIAN ? cls - 1 : cls + 34;
      if (in(k, {0, 3, 4, 16, 23, 27, 36, 45, 47, 50, 51, 61})) return 2;
      if (in(k, {1, 5, 17, 19, 48, 52, 54})) return 3;
      if (in(k, {8, 12, 13, 15, 26, 35, 37, 38, 40, 41, 42, 43, 44, 49, 53, 58, 59, 62, 67, 68})) return 1;
      return 0;
    }
    default: return 255;
  }
}

// Gives region numbers, not names, ordered by their text in the given form. The array is shared,
// so the next call overwrites it.
const uint8_t* sorted_region_order(int form) {
  static uint8_t order[14];
  char names[14][200];
  for (int r = 1; r <= 14; ++r) {
    order[r - 1] = static_cast<uint8_t>(r);
    region_name(r, names[r - 1], sizeof names[0], form);
  }
  // Stable, so regions whose texts compare equal stay in number order. Regions count from 1 and
  // the names array from 0, hence the - 1.
  std::stable_sort(order, order + 14, [&](uint8_t a, uint8_t b) {
    return compare_text(names[a - 1], names[b - 1], 1, 0) < 0;
  });
  return order;
}

int compare_clubs_by_city_x(const void* a, const void* b) {
  const CLUB* ca = element<CLUB>(a);
  const CLUB* cb = element<CLUB>(b);
  if (!ca || !cb) {
    report_failure(kSource, 15662);
    return 0;
  }
  const CITY* x = city_of_club(ca);
  const CITY* y = city_of_club(cb);
  return x && y ? three_way(x->latitude, y->latitude) : 0;
}

int compare_clubs_by_city_y(const void* a, const void* b) {
  const CLUB* ca = element<CLUB>(a);
  const CLUB* cb = element<CLUB>(b);
  if (!ca || !cb) {
    report_failure(kSource, 15701);
    return 0;
  }
  const CITY* x = city_of_club(ca);
  const CITY* y = city_of_club(cb);
  return x && y ? three_way(x->longitude, y->longitude) : 0;
}

int compare_clubs_by_reputation(const void* a, const void* b) {
  const CLUB* ca = element<CLUB>(a);
  const CLUB* cb = element<CLUB>(b);
  const int ra = ca ? ca->reputation : 0, rb = cb ? cb->reputation : 0;
  // Higher reputation first: 5000 against 8000 gives 3000, which puts the second club ahead. A
  // missing club counts as 0.
  return rb - ra;
}

int compare_club_ids_by_reputation(const void* a, const void* b) {
  const int32_t ia = a ? *static_cast<const int32_t*>(a) : -1;
  const int32_t ib = b ? *static_cast<const int32_t*>(b) : -1;
  const CLUB* ca = club_at(ia);
  const CLUB* cb = club_at(ib);
  const int ra = ca ? ca->reputation : 0, rb = cb ? cb->reputation : 0;
  return rb - ra;
}

int compare_clubs_by_short_name(const void* a, const void* b) {
  const CLUB* ca = element<CLUB>(a);
  const CLUB* cb = element<CLUB>(b);
  char x[CLUB_SHORT_NAME_SIZE + 1], y[CLUB_SHORT_NAME_SIZE + 1];
  copy_field(x, sizeof x, ca ? ca->short_name : "");
  copy_field(y, sizeof y, cb ? cb->short_name : "");
  return compare_text(x, y, 1, 0);
}

int compare_staff_by_current_reputation(const void* a, const void* b) {
  const STAFF* sa = element<STAFF>(a);
  const STAFF* sb = element<STAFF>(b);
  // Missing people go last; a person without playing data counts as reputation 0.
  if (!sa || !sb) return sa ? -1 : sb ? 1 : 0;
  const PLAYER* pa = player_data_of(sa);
  const PLAYER* pb = player_data_of(sb);
  return (pb ? pb->current_reputation : 0) - (pa ? pa->current_reputation : 0);
}

namespace {
int compare_staff_names(const STAFF* a, const STAFF* b, int style) {
  if (!a || !b) return a ? -1 : b ? 1 : 0;
  // This is the least capacity staff_name accepts; with smaller buffers each call would fail and
  // the names would compare as empty.
  char x[PERSON_NAME_CAPACITY], y[PERSON_NAME_CAPACITY];
  if (!staff_name(a, x, sizeof x, style)) x[0] = 0;
  if (!staff_name(b, y, sizeof y, style)) y[0] = 0;
  return compare_text(x, y, 1, 0);
}
}  // namespace

int compare_staff_by_surname(const void* a, const void* b) {
  // Style 4 puts the second name first, so people who share it fall in order of initial; a common
  // name or nickname still takes the place of both.
  return compare_staff_names(element<STAFF>(a), element<STAFF>(b), 4);
}

int compare_staff_by_name(const void* a, const void* b) {
  return compare_staff_names(element<STAFF>(a), element<STAFF>(b), 1);
}

int compare_staff_by_age(const void* a, const void* b) {
  const STAFF* sa = element<STAFF>(a);
  const STAFF* sb = element<STAFF>(b);
  if (sa && sb) {
    const int ya = sa->birth_date.year, yb = sb->birth_date.year;
    // The earlier birth date, and so the older person, comes first.
    if (ya != yb) return ya < yb ? -1 : 1;
    const int da = sa->birth_date.day, db = sb->birth_date.day;
    if (da != db) return da < db ? -1 : 1;
  }
  return compare_staff_names(sa, sb, 4);
}

int compare_comp_history(const void* a, const void* b) {
  const COMP_HISTORY* ha = static_cast<const COMP_HISTORY*>(a);
  const COMP_HISTORY* hb = static_cast<const COMP_HISTORY*>(b);
  const int32_t ka = ha ? ha->comp : -1, kb = hb ? hb->comp : -1;
  if (ka < 0 || kb < 0) return ka < 0 ? (kb < 0 ? 0 : 1) : -1;
  if (ka != kb) return ka < kb ? -1 : 1;
  const int sa = ha->season, sb = hb->season;
  if (sa == -1 || sb == -1) return 0;
  // Latest season first within a comp: 2001 against 1999 gives -2, which keeps the first entry
  // ahead.
  return sb - sa;
}
