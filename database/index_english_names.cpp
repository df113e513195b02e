// The English names file read for the index globals of a world held in another language.
#include <cstdio>
#include <cstring>

#include "database/db_names.h"
#include "database/index_globals.h"
#include "platform/files.h"

namespace {

// The name field at the start of a record, cut at its terminator or at the field's width.
std::string field_text(const unsigned char* record, std::size_t width) {
  const char* text = reinterpret_cast<const char*>(record);
  // The length search is bounded by width, so a name that fills its field without a zero byte
  // cannot run on into the bytes that follow.
  return std::string(text, strnlen(text, width));
}

// Closes the file on every way out of the reader, including the early returns for a bad header or
// a short section. It can't be copied, as two owners would close the same handle twice.
class FileCloser {
 public:
  explicit FileCloser(FILE* f) : f_(f) {}
  ~FileCloser() {
    if (f_) tracked_fclose(f_);
  }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

 private:
  FILE* f_;
};

}  // namespace

bool read_english_index_names(const char* path, const int32_t* club_order, int32_t club_count,
                              EnglishIndexNames& out) {
  // The result is emptied before the file is opened, and the names are gathered in a local that is
  // moved over only at the end. A failed read therefore leaves empty lists, never half a file.
  for (auto& v : out.names) v.clear();
  FILE* f = tracked_fopen(path, "rb");
  if (!f) return false;
  FileCloser closer(f);

  NamesHeader header;
  if (!read_names_header(f, header)) return false;
  const int32_t* counts = header.count;

  EnglishIndexNames names;
  const int64_t club_comps = counts[NAMES_CLUB_COMPS];
  // Both competition sections share one list: club competitions first, nation competitions after
  // them. With 100 club competitions, nation competition 3 lands at 103. Sizing the list here lets
  // the two sections arrive in either order.
  names.names[static_cast<int>(IndexKind::competition)].resize(
      static_cast<std::size_t>(club_comps + counts[NAMES_NATION_COMPS]));
  std::vector<unsigned char> buffer;
  for (const NamesSection& s : NAMES_SECTIONS) {
    const int64_t n = counts[s.count];
    const std::size_t record_bytes = static_cast<std::size_t>(s.record_bytes);
    // Every record starts with its name; only the continents' is shorter than 51 bytes.
    const std::size_t name_bytes = s.count == NAMES_CONTINENTS ? 26 : 51;
    // Each section is read whole, even one whose names are not used, because the next section
    // starts where this one ends.
    buffer.resize(static_cast<std::size_t>(n) * record_bytes);
    if (!buffer.empty() && std::fread(buffer.data(), 1, buffer.size(), f) != buffer.size())
      return false;
    auto name_of = [&](int64_t j) {
      return field_text(&buffer[static_cast<std::size_t>(j) * record_bytes], name_bytes);
    };
    switch (s.count) {
      case NAMES_CLUBS: {
        auto& clubs = names.names[static_cast<int>(IndexKind::club)];
        // With an order given, position j takes the name of record club_order[j]. An entry outside
        // the file adds a blank instead of being skipped, so later clubs keep their positions:
        // order 2, -1, 0 gives record 2, a blank, record 0.
        if (club_order) {
          for (int32_t j = 0; j < club_count; ++j) {
            const int32_t record = club_order[j];
            clubs.push_back(record >= 0 && record < n ? name_of(record) : std::string());
          }
        } else {
          for (int64_t j = 0; j < n; ++j) clubs.push_back(name_of(j));
        }
        break;
      }
      case NAMES_CONTINENTS:
        for (int64_t j = 0; j < n; ++j)
          names.names[static_cast<int>(IndexKind::continent)].push_back(name_of(j));
        break;
      case NAMES_NATION_COMPS:
        for (int64_t j = 0; j < n; ++j)
          names.names[static_cast<int>(IndexKind::competition)][club_comps + j] = name_of(j);
        break;
      case NAMES_NATIONS:
        for (int64_t j = 0; j < n; ++j)
          names.names[static_cast<int>(IndexKind::nation)].push_back(name_of(j));
        break;
      case NAMES_AWARDS:
        for (int64_t j = 0; j < n; ++j)
          names.names[static_cast<int>(IndexKind::award)].push_back(name_of(j));
        break;
      case NAMES_CLUB_COMPS:
        for (int64_t j = 0; j < n; ++j)
          names.names[static_cast<int>(IndexKind::competition)][j] = name_of(j);
        break;
      case NAMES_STADIUMS:
      case NAMES_CITIES:
        break;
    }
  }
  out = std::move(names);
  return true;
}

// The source refers to names without copying them, so names must outlive it; own is copied into
// the functions. Colours are passed on to own because the reader above fills no colour list.
IndexSource english_index_source(const EnglishIndexNames& names, const IndexSource& own) {
  IndexSource s;
  s.count = [&names, own](IndexKind kind) -> int32_t {
    if (kind == IndexKind::colour) return own.count ? own.count(kind) : 0;
    return static_cast<int32_t>(names.names[static_cast<int>(kind)].size());
  };
  s.english_name = [&names, own](IndexKind kind, int32_t i) -> const char* {
    if (kind == IndexKind::colour) return own.english_name ? own.english_name(kind, i) : nullptr;
    const std::string& n = names.names[static_cast<int>(kind)][i];
    // A blank name is handed over as null, which the matchers skip.
    return n.empty() ? nullptr : n.c_str();
  };
  s.nation_active = own.nation_active;
  return s;
}
