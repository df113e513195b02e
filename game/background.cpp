// Background pictures: the tables of pics.cfg and the lookups the screens call.
#include "game/background.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <random>

#include "comp/comp_util.h"
#include "database/database.h"
#include "database/reputation.h"
#include "game/game_flow.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/remote_display.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "text/format.h"

// Chooses the picture shown behind a screen. setup_background_system reads pics.cfg into this
// table, one row per kind of record, and keeps only pictures whose files are found; the section
// numbers index the rows, so their order must agree. The setters build a key from a record's
// English name, look it up, try related records and finally a random picture, and hand the path to
// screen_manager. A picture already chosen there is left alone by all of these, while
// set_background_picture replaces it. The find functions only look up and store nothing.
BACKGROUND_SECTION background_sections[BACKGROUND_SECTION_COUNT] = {
    {"nations", {}}, {"clubs", {}}, {"stadiums", {}}, {"comps", {}}, {"awards", {}}, {"staff", {}},
};

namespace {

// The pictures only the screen shows are drawn from a generator of their own, never the
// game's: a game plays the same whether its screens are drawn and its pictures installed
// or not.
std::minstd_rand& picture_draws() {
  // Seeded from the clock on first use and kept for the whole run; seed_background_choices can
  // restart it from a known value.
  static std::minstd_rand draws(static_cast<uint32_t>(std::time(nullptr)));
  return draws;
}
int32_t random_picture(std::size_t n) {
  // Zero choices give 0 without a draw, so callers must test for an empty list before they index
  // with the result.
  return n ? static_cast<int32_t>(picture_draws()() % static_cast<uint32_t>(n)) : 0;
}

// pics.cfg lines longer than this are cut by the line reader.
constexpr std::size_t LINE_SIZE = 4096;

bool verifying() { return command_line_has("-verifypics"); }

// Reported only under "-verifypics": pics.cfg is data, and a stray line must not stop
// the game.
void verify_report(int line, const char* what, const char* name = nullptr) {
  // Returns before touching scratch_text, so the shared buffer is overwritten only when the check
  // is on.
  if (!verifying()) return;
  if (name)
    std::snprintf(scratch_text, sizeof scratch_text, "setup_background_system() : %s \"%s\"", what, name);
  else
    std::snprintf(scratch_text, sizeof scratch_text, "setup_background_system() : %s", what);
  report_failure("background", line, scratch_text);
}

// Keys and section names match without regard to case, by the game's own case table.
bool same_text(const char* a, const char* b) {
  // Null equals nothing, not even another null. The verification relies on this when a record has
  // no key.
  if (!a || !b) return false;
  for (; *a && *b; ++a, ++b)
    if (to_lower(static_cast<unsigned char>(*a)) != to_lower(static_cast<unsigned char>(*b))) return false;
  // The loop ends when either text does; they are equal only if both ended together, so "Ab" does
  // not match "abc".
  return *a == *b;
}

// A picture name from the file stays inside the pictures folder.
bool safe_picture_name(const std::string& name) {
  // Refuses an empty name and one that starts at a root; the next test refuses a drive letter.
  if (name.empty() || name[0] == '\\' || name[0] == '/') return false;
  if (name.size() > 1 && name[1] == ':') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("\\/", start);
    if (end == std::string::npos) end = name.size();
    // Each part between separators is compared whole, so "a\..\b" is refused while "x..jpg" is
    // allowed.
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

// The full path of a picture, or "" when it would not fit a history entry.
std::string full_path(const std::string& relative) {
  const std::string path = make_path("KV3_PICTURES", relative.c_str());
  // The limit applies to the whole path, folder included, so a name that fits by itself can still
  // be refused.
  return path.size() < BACKGROUND_NAME_SIZE ? path : std::string();
}

bool picture_exists(const std::string& relative) {
  const std::string path = full_path(relative);
  return !path.empty() && file_exists(path.c_str());
}

// Looks the name up as given, in "stadium" and in "old", then the same with "_" in
// front; the first form found goes into the entry.
void add_background_picture(BACKGROUND_ENTRY& entry, std::string name, bool braced) {
  // Checked once, before any folder is put in front or a file is looked for.
  if (!safe_picture_name(name)) {
    verify_report(__LINE__, "Picture name refused", name.c_str());
    return;
  }
  for (;;) {
    for (const char* folder : {"", "stadium\\", "old\\"}) {
      const std::string relative = folder + name;
      // The relative form that was found is stored, folder included, so later lookups need not
      // search the folders again.
      if (!picture_exists(relative)) continue;
      (braced ? entry.braced : entry.plain).push_back(relative);
      return;
    }
    // The loop runs at most twice: "x.jpg" is tried in three places, then "_x.jpg" in the same
    // three. A name written with "_" gets a single round.
    if (name[0] == '_') {
      verify_report(__LINE__, "Picture file not found", name.c_str());
      return;
    }
    name.insert(name.begin(), '_');
  }
}

// One entry line: the key before the first ":", then the picture names.
void read_entry(BACKGROUND_SECTION& section, const char* line) {
  const char* colon = std::strchr(line, ':');
  // A line without a colon is all key. It has no pictures, so it adds no entry.
  const std::size_t key_length = colon ? static_cast<std::size_t>(colon - line) : std::strlen(line);
  if (key_length >= BACKGROUND_NAME_SIZE) {
    verify_report(__LINE__, "Key too long");
    return;
  }
  BACKGROUND_ENTRY entry;
  // The key is taken as it stands, blanks included, since it must equal a record's name; a blank
  // before the colon would become part of it.
  entry.key.assign(line, key_length);
  if (colon) {
    std::string name;
    bool braced = false;
    bool too_long = false;
    // One pass over the text, in which a comma, a brace or the end of the line closes the current
    // name. The end mark goes through the same code as a comma, so the last name needs no separate
    // handling.
    for (const char* p = colon + 1;; ++p) {
      const char c = *p;
      if (c && c != ',' && c != '{' && c != '}') {
        // Blanks are dropped wherever they stand.
        if (c == ' ') continue;
        // Once the name is full the remaining characters are skipped and the whole name is dropped
        // at its end; it is never shortened to some other file's name.
        if (name.size() + 1 >= BACKGROUND_NAME_SIZE) too_long = true;
        else name += c;
        continue;
      }
      // "{" marks the name it ends as braced: "a{b}" gives a braced and b plain.
      if (c == '{') braced = true;
      if (too_long) {
        verify_report(__LINE__, "Picture name too long");
        braced = false;
      } else if (!name.empty()) {
        // The mark is cleared only when a name has been handled, so a brace with nothing before it
        // carries over: "{b}" makes b braced.
        add_background_picture(entry, name, braced);
        braced = false;
      }
      name.clear();
      too_long = false;
      if (!c) break;
    }
  }
  // An entry is kept only if at least one of its pictures was found, so a random choice of entry
  // never meets one with both lists empty.
  if (!entry.plain.empty() || !entry.braced.empty()) section.entries.push_back(std::move(entry));
}

void read_pictures_file(FILE* f) {
  char line[LINE_SIZE];
  BACKGROUND_SECTION* current = nullptr;
  while (read_config_line(f, line, sizeof line)) {
    if (line[0] == '[') {
      // As large as the line buffer, so the copy cannot be cut. Text after the "]" is ignored.
      char name[LINE_SIZE];
      std::snprintf(name, sizeof name, "%s", line + 1);
      if (char* close = std::strchr(name, ']')) *close = 0;
      // Cleared first, so the lines under an unknown section are skipped and do not land in the
      // previous one.
      current = nullptr;
      for (BACKGROUND_SECTION& s : background_sections)
        if (same_text(s.name, name)) current = &s;
      if (!current) verify_report(__LINE__, "Invalid section found");
      continue;
    }
    if (!current) {
      verify_report(__LINE__, "Subsection found before section");
      continue;
    }
    read_entry(*current, line);
  }
}

// ---- Lookups ----

const BACKGROUND_ENTRY* entry_for(int section, const char* key) {
  const std::vector<BACKGROUND_ENTRY>& entries = background_sections[section].entries;
  if (entries.empty()) return nullptr;
  // No key means any entry, each with an equal place in the draw however many pictures it has.
  if (!key) return &entries[static_cast<std::size_t>(random_picture(entries.size()))];
  // A key given twice: the later line holds.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (same_text(it->key.c_str(), key)) return &*it;
  return nullptr;
}

// With a key: that entry's picture; without one: a random entry's.
const char* find_picture(int section, const char* key, bool by_record, int variant) {
  if (by_record && !key) return nullptr;
  const BACKGROUND_ENTRY* entry = entry_for(section, by_record ? key : nullptr);
  if (!entry) return nullptr;
  // Any variant other than 0 asks for the braced pictures. There is no falling back from one list
  // to the other.
  const std::vector<std::string>& list = variant ? entry->braced : entry->plain;
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(random_picture(list.size()))].c_str();
}

bool background_chosen() {
  const char* name = screen_manager.get_background_name();
  // An empty name, or one that begins with a backslash, counts as no choice, so the setters may
  // replace it.
  return name[0] && name[0] != '\\';
}

bool store(const char* relative) {
  if (!relative) return false;
  const std::string path = full_path(relative);
  if (path.empty()) return false;
  screen_manager.set_background_name(path.c_str());
  return true;
}

// One table lookup of a fallback; a missing link is passed over.
bool store_found(int section, const char* key, int variant) {
  // The key is tested first, so a related record that does not exist simply lets the next fallback
  // be tried.
  return key && store(find_picture(section, key, true, variant));
}

int store_random_of(int section, int variant) {
  // The random entry may have no picture of this variant; the wider search over the other sections
  // then takes over. The answer is 1 even if that ends with no picture.
  if (!store(find_picture(section, nullptr, false, variant))) set_random_background();
  return 1;
}

const char* stadium_key(const STADIUM* s) { return s ? stadium_english_name(s) : nullptr; }
const char* club_key(const CLUB* c) { return c ? club_english_long_name(c) : nullptr; }
const char* nation_key(const NATION* n) { return n ? nation_english_name(n) : nullptr; }
const char* comp_key(const COMP_RECORD* c) { return c ? comp_english_name(c) : nullptr; }
const char* award_key(const STAFF_COMP* a) { return a ? award_english_name(a) : nullptr; }

const char* name_or_star(const NAME_RECORD* n) { return n && n->text[0] ? n->text : "*"; }

}  // namespace

bool staff_background_key(const STAFF* person, char* out, std::size_t capacity) {
  if (!out || capacity == 0) return false;
  out[0] = 0;
  if (!person) return false;
  // Gives "First Second day/month/year", with "*" for a name that is absent. Months count from 0,
  // so a stored month of 2 is written as 3. Keys in pics.cfg must have this exact form.
  const int n = std::snprintf(out, capacity, "%s %s %d/%d/%d", name_or_star(first_name_of(person)),
                              name_or_star(second_name_of(person)), person->birth_date.get_day_of_month(),
                              person->birth_date.get_month() + 1, person->birth_date.get_year());
  // A key that was cut is refused and emptied, since it could no longer equal the full key in the
  // file.
  if (n < 0 || static_cast<std::size_t>(n) >= capacity) {
    out[0] = 0;
    return false;
  }
  return true;
}

namespace {
// The staff key in a buffer of the caller's; null when there is no person.
const char* staff_key(const STAFF* person, char* buffer) {
  return staff_background_key(person, buffer, BACKGROUND_NAME_SIZE) ? buffer : nullptr;
}
}  // namespace

void setup_background_system() {
  // Dropped first, so calling this again reloads the tables instead of adding every entry twice.
  // If pics.cfg cannot be opened they stay empty.
  free_background_tables();
  FILE* f = tracked_fopen(make_path("KV3_PICTURES", PICTURES_FILE_NAME), "r");
  if (!f) return;
  try {
    read_pictures_file(f);
  } catch (const std::bad_alloc&) {
    // The file is closed before the failure is raised, because the normal close below is not
    // reached on this path.
    tracked_fclose(f);
    fatal_failure("background", __LINE__, nullptr, FailureKind::memory);
  }
  tracked_fclose(f);
}

void free_background_tables() {
  // Swapping with an empty vector gives the memory back, which clear() alone need not do.
  for (BACKGROUND_SECTION& s : background_sections) std::vector<BACKGROUND_ENTRY>().swap(s.entries);
}

// Checks the other direction from the reader: every key in the tables must belong to a record of
// its kind in the loaded database. Each entry is compared with the records in turn until one
// matches, so the time grows with entries times records.
void verify_background_config() {
  int total = 0, done = 0;
  // Counted beforehand so that the progress messages have a fixed total to run towards.
  for (const BACKGROUND_SECTION& s : background_sections) total += static_cast<int>(s.entries.size());
  char progress[80];
  char key[BACKGROUND_NAME_SIZE];
  for (int section = 0; section < BACKGROUND_SECTION_COUNT; ++section) {
    for (const BACKGROUND_ENTRY& e : background_sections[section].entries) {
      const char* wanted = e.key.c_str();
      bool found = false;
      switch (section) {
        case BACKGROUND_NATIONS:
          for (int32_t i = 0; i < db_nation_count && !found; ++i) found = same_text(nation_key(&db_nations[i]), wanted);
          break;
        case BACKGROUND_CLUBS:
          for (int32_t i = 0; i < db_club_count && !found; ++i) found = same_text(club_key(&db_clubs[i]), wanted);
          break;
        case BACKGROUND_STADIUMS:
          for (int32_t i = 0; i < db_stadium_count && !found; ++i)
            found = same_text(stadium_key(&db_stadiums[i]), wanted);
          break;
        case BACKGROUND_COMPS:
          for (int32_t i = 0; i < db_comp_count && !found; ++i) found = same_text(comp_key(&db_comps[i]), wanted);
          break;
        case BACKGROUND_AWARDS:
          for (int32_t i = 0; i < db_staff_comp_count && !found; ++i)
            found = same_text(award_key(&db_staff_comps[i]), wanted);
          break;
        case BACKGROUND_STAFF:
          for (int32_t i = 0; i < db_staff_count && !found; ++i) found = same_text(staff_key(&db_staff[i], key), wanted);
          break;
      }
      if (!found) {
        std::snprintf(scratch_text, sizeof scratch_text, "verify_background_config() : %s \"%s\" not found",
                      background_sections[section].name, wanted);
        report_failure("background", __LINE__, scratch_text);
      }
      format_text(progress, sizeof progress, "Verifying Pictures...");
      send_progress(progress, ++done, total, -1);
    }
  }
}

void set_background_pictures_shown(int on) { screen_manager.backgrounds_off = on ? 0 : 1; }

int background_pictures_shown() { return screen_manager.backgrounds_off ? 0 : 1; }

void set_background_picture(const char* path) { screen_manager.set_background_name(path ? path : BACKGROUND_NOT_CHOSEN); }

void seed_background_choices(uint32_t seed) { picture_draws().seed(seed); }

void set_random_background() {
  if (background_chosen()) return;
  // Starts at a random section and goes round once, so every section gets one turn at most. With
  // six sections a start of 4 visits 4, 5, 0, 1, 2, 3. Stadium pictures are left out.
  const int start = random_picture(BACKGROUND_SECTION_COUNT);
  for (int i = 0; i < BACKGROUND_SECTION_COUNT; ++i) {
    const int section = (start + i) % BACKGROUND_SECTION_COUNT;
    const std::vector<BACKGROUND_ENTRY>& entries = background_sections[section].entries;
    if (section == BACKGROUND_STADIUMS || entries.empty()) continue;
    const BACKGROUND_ENTRY& e = entries[static_cast<std::size_t>(random_picture(entries.size()))];
    // Only plain pictures are used here. An entry with braced ones alone costs its section the
    // turn; no second entry is drawn from it.
    if (e.plain.empty()) continue;
    const std::string& picture = e.plain[static_cast<std::size_t>(random_picture(e.plain.size()))];
    // The file is tested again, as it may have gone since the tables were read; if so the next
    // section is tried.
    if (picture_exists(picture) && store(picture.c_str())) return;
  }
  screen_manager.set_background_name(NO_BACKGROUND);
}

// A null nation asks for a random entry of the section, while a nation without an entry gives
// null. The other find functions follow the same rule.
const char* find_nation_picture(const NATION* nation, int variant) {
  return find_picture(BACKGROUND_NATIONS, nation_key(nation), nation != nullptr, variant);
}
const char* find_club_picture(const CLUB* club, int variant) {
  return find_picture(BACKGROUND_CLUBS, club_key(club), club != nullptr, variant);
}
const char* find_stadium_picture(const STADIUM* stadium, int variant) {
  return find_picture(BACKGROUND_STADIUMS, stadium_key(stadium), stadium != nullptr, variant);
}
const char* find_comp_picture(const COMP_RECORD* comp, int variant) {
  return find_picture(BACKGROUND_COMPS, comp_key(comp), comp != nullptr, variant);
}
const char* find_award_picture(const STAFF_COMP* award, int variant) {
  return find_picture(BACKGROUND_AWARDS, award_key(award), award != nullptr, variant);
}
const char* find_staff_picture(const STAFF* person, int variant) {
  // The buffer is needed only during the lookup; the returned text belongs to the tables, not to
  // it.
  char key[BACKGROUND_NAME_SIZE];
  return find_picture(BACKGROUND_STAFF, staff_key(person, key), person != nullptr, variant);
}

namespace {
// The choice every kind makes: unless the screen has a picture, the record's own, then
// (not strict) its fallbacks, else a random one of the kind's section.
template <class Fallbacks>
int choose_background(int section, bool has_record, const char* key, int variant, int strict, Fallbacks fallbacks) {
  if (background_chosen()) return 0;
  if (has_record) {
    if (store_found(section, key, variant)) return 1;
    if (strict) return 0;
    // Called only when there is a record, which is why the callers' lambdas may use their pointer
    // without a test.
    if (fallbacks()) return 1;
  } else if (strict) {
    return 0;
  }
  return store_random_of(section, variant);
}
}  // namespace

int set_nation_background(const NATION* nation, int variant, int strict) {
  // The "||" chain stops at the first picture stored, so the order of the calls is the order of
  // preference: the national team first, then the national stadium.
  return choose_background(BACKGROUND_NATIONS, nation != nullptr, nation_key(nation), variant, strict, [&] {
    return store_found(BACKGROUND_CLUBS, club_key(nation_national_team(nation)), variant) ||
           store_found(BACKGROUND_STADIUMS, stadium_key(stadium_at(nation->national_stadium)), variant);
  });
}

int set_club_background(const CLUB* club, int variant, int strict) {
  return choose_background(BACKGROUND_CLUBS, club != nullptr, club_key(club), variant, strict, [&] {
    // Goes from the nearest link to the widest: the club's own stadium, its second one, its
    // division, and last its nation. The variant stays the same throughout.
    return store_found(BACKGROUND_STADIUMS, stadium_key(stadium_of(club)), variant) ||
           store_found(BACKGROUND_STADIUMS, stadium_key(stadium_at(club->second_stadium)), variant) ||
           store_found(BACKGROUND_COMPS, comp_key(division_of(club)), variant) ||
           store_found(BACKGROUND_NATIONS, nation_key(nation_of(club)), variant);
  });
}

int set_stadium_background(const STADIUM* stadium, int variant, int strict) {
  return choose_background(BACKGROUND_STADIUMS, stadium != nullptr, stadium_key(stadium), variant, strict, [&] {
    return store_found(BACKGROUND_NATIONS, nation_key(nation_of(city_of(stadium))), variant);
  });
}

int set_comp_background(const COMP_RECORD* comp, int variant, int strict) {
  return choose_background(BACKGROUND_COMPS, comp != nullptr, comp_key(comp), variant, strict, [&] {
    // The club from the competition's history is tried before the nation; if there is none, its
    // null key passes the lookup on.
    return store_found(BACKGROUND_CLUBS, club_key(find_comp_history_club(comp, 0)), variant) ||
           store_found(BACKGROUND_NATIONS, nation_key(nation_of(comp)), variant);
  });
}

int set_award_background(const STAFF_COMP* award, int variant, int strict) {
  return choose_background(BACKGROUND_AWARDS, award != nullptr, award_key(award), variant, strict, [&] {
    return store_found(BACKGROUND_NATIONS, nation_key(nation_at(award->nation)), variant);
  });
}

int set_staff_background(const STAFF* person, int variant, int strict) {
  char key[BACKGROUND_NAME_SIZE];
  // The key is written into the local buffer before choose_background runs, and the buffer
  // outlives the call. If no key could be made, the person's club and then nationality are still
  // tried, unless strict.
  return choose_background(BACKGROUND_STAFF, person != nullptr, staff_key(person, key), variant, strict, [&] {
    return store_found(BACKGROUND_CLUBS, club_key(club_of(person)), variant) ||
           store_found(BACKGROUND_NATIONS, nation_key(nationality_of(person)), variant);
  });
}
