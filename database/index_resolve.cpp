// Filling the index globals from the loaded world database.
#include <cstring>
#include <string>

#include "database/database.h"
#include "database/db_names.h"
#include "database/index_globals.h"

namespace {

// Names come from files: a field without its terminator ends at its width.
template <std::size_t N>
std::string field(const char (&text)[N]) {
  return std::string(text, strnlen(text, N));
}

// The records' own names, by kind; the spare competitions at the end of the table are left out.
EnglishIndexNames own_names() {
  // One entry is added per record, blank names included, because the position in the list becomes
  // the index stored in the globals.
  EnglishIndexNames own;
  auto& colours = own.names[static_cast<int>(IndexKind::colour)];
  for (int32_t i = 0; i < db_colour_count; ++i) colours.push_back(field(db_colours[i].name));
  auto& nations = own.names[static_cast<int>(IndexKind::nation)];
  for (int32_t i = 0; i < db_nation_count; ++i) nations.push_back(field(db_nations[i].name));
  auto& comps = own.names[static_cast<int>(IndexKind::competition)];
  // Leaving out the spare records keeps their names from being matched and overwriting the index
  // of a real competition.
  for (int32_t i = 0; i < db_comp_count - SPARE_COMP_RECORDS; ++i) comps.push_back(field(db_comps[i].name));
  auto& continents = own.names[static_cast<int>(IndexKind::continent)];
  for (int32_t i = 0; i < db_continent_count; ++i) continents.push_back(field(db_continents[i].name));
  auto& awards = own.names[static_cast<int>(IndexKind::award)];
  for (int32_t i = 0; i < db_staff_comp_count; ++i) awards.push_back(field(db_staff_comps[i].name));
  auto& clubs = own.names[static_cast<int>(IndexKind::club)];
  // Clubs are matched by their long name, so the club keys must list that form.
  for (int32_t i = 0; i < db_club_count; ++i) clubs.push_back(field(db_clubs[i].long_name));
  return own;
}

// The functions keep a reference to names, which must live as long as the source or any copy of
// it.
IndexSource source_of(const EnglishIndexNames& names) {
  IndexSource s;
  s.count = [&names](IndexKind kind) {
    return static_cast<int32_t>(names.names[static_cast<int>(kind)].size());
  };
  s.english_name = [&names](IndexKind kind, int32_t i) -> const char* {
    const std::string& n = names.names[static_cast<int>(kind)][static_cast<std::size_t>(i)];
    return n.empty() ? nullptr : n.c_str();
  };
  s.nation_active = [](int32_t nation) {
    const NATION* n = nation_at(nation);
    // Any activity bit counts here, which is wider than nation_is_played: an activity of 4 is
    // active for this test but not played there.
    return n && n->activity != 0;
  };
  return s;
}

}  // namespace

int resolve_index_globals() {
  // Both own and own_source stay alive through either fill, since the English source still asks
  // them for colours and for active nations.
  const EnglishIndexNames own = own_names();
  const IndexSource own_source = source_of(own);
  if (db_language != 0) {
    EnglishIndexNames english;
    const char* path = names_file_path(0);
    // The club order is passed so that the file's club names line up with the loaded clubs.
    // Without a path, or when the read fails, the fill below uses the world's own names, and keys
    // that match none of them stay at -1.
    if (path && read_english_index_names(path, db_club_order, db_club_count, english))
      return fill_index_globals(english_index_source(english, own_source));
  }
  return fill_index_globals(own_source);
}
