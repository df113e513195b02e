// The English names file read for the index globals of a world held in another language.
#include <cstdio>
#include <cstring>

#include "database/index_globals.h"
#include "platform/files.h"

namespace {

// Header counts, in the file's order of the header.
enum Count { CLUBS, CONTINENTS, NATION_COMPS, NATIONS, CITIES, CLUB_COMPS, STADIUMS, AWARDS };

constexpr long kHeaderBytes = 8 * 4;
constexpr long kTrailerBytes = 4;

uint32_t little_endian_word(const unsigned char* b) {
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

uint32_t swap_word(uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

// The name field at the start of a record, cut at its terminator or at the field's width.
std::string field_text(const unsigned char* record, std::size_t width) {
  const char* text = reinterpret_cast<const char*>(record);
  return std::string(text, strnlen(text, width));
}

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
  for (auto& v : out.names) v.clear();
  FILE* f = tracked_fopen(path, "rb");
  if (!f) return false;
  FileCloser closer(f);

  if (std::fseek(f, 0, SEEK_END) != 0) return false;
  const long size = std::ftell(f);
  if (size < kHeaderBytes + kTrailerBytes) return false;

  unsigned char word[4];
  if (std::fseek(f, size - kTrailerBytes, SEEK_SET) != 0 || std::fread(word, 1, 4, f) != 4)
    return false;
  const bool other_order = little_endian_word(word) == TRAILER_OTHER_ORDER;

  unsigned char header[kHeaderBytes];
  if (std::fseek(f, 0, SEEK_SET) != 0 || std::fread(header, 1, sizeof header, f) != sizeof header)
    return false;
  int64_t counts[8];
  int64_t total = kHeaderBytes + kTrailerBytes;
  for (int i = 0; i < 8; ++i) {
    uint32_t v = little_endian_word(header + 4 * i);
    if (other_order) v = swap_word(v);
    counts[i] = static_cast<int32_t>(v);
    if (counts[i] < 0) return false;
  }

  // The sections in the file's order, with their record sizes.
  struct Section {
    Count count;
    std::size_t record_bytes;
    std::size_t name_bytes;
  };
  const Section sections[] = {
      {CLUBS, 79, 51},    {CONTINENTS, 186, 26}, {NATION_COMPS, 83, 51}, {NATIONS, 109, 51},
      {STADIUMS, 52, 51}, {CITIES, 52, 51},      {AWARDS, 79, 51},       {CLUB_COMPS, 83, 51},
  };
  for (const Section& s : sections) total += counts[s.count] * static_cast<int64_t>(s.record_bytes);
  // Counts the file cannot hold are a damaged file, not a short read to stumble over.
  if (total > size) return false;

  EnglishIndexNames names;
  const int64_t club_comps = counts[CLUB_COMPS];
  names.names[static_cast<int>(IndexKind::competition)].resize(club_comps + counts[NATION_COMPS]);
  std::vector<unsigned char> buffer;
  for (const Section& s : sections) {
    const int64_t n = counts[s.count];
    buffer.resize(static_cast<std::size_t>(n) * s.record_bytes);
    if (!buffer.empty() && std::fread(buffer.data(), 1, buffer.size(), f) != buffer.size())
      return false;
    auto name_of = [&](int64_t j) { return field_text(&buffer[j * s.record_bytes], s.name_bytes); };
    switch (s.count) {
      case CLUBS: {
        auto& clubs = names.names[static_cast<int>(IndexKind::club)];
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
      case CONTINENTS:
        for (int64_t j = 0; j < n; ++j)
          names.names[static_cast<int>(IndexKind::continent)].push_back(name_of(j));
        break;
      case NATION_COMPS:
        for (int64_t j = 0; j < n; ++j)
          names.names[static_cast<int>(IndexKind::competition)][club_comps + j] = name_of(j);
        break;
      case NATIONS:
        for (int64_t j = 0; j < n; ++j)
          names.names[static_cast<int>(IndexKind::nation)].push_back(name_of(j));
        break;
      case AWARDS:
        for (int64_t j = 0; j < n; ++j)
          names.names[static_cast<int>(IndexKind::award)].push_back(name_of(j));
        break;
      case CLUB_COMPS:
        for (int64_t j = 0; j < n; ++j)
          names.names[static_cast<int>(IndexKind::competition)][j] = name_of(j);
        break;
      case STADIUMS:
      case CITIES:
        break;
    }
  }
  out = std::move(names);
  return true;
}

IndexSource english_index_source(const EnglishIndexNames& names, const IndexSource& own) {
  IndexSource s;
  s.count = [&names, own](IndexKind kind) -> int32_t {
    if (kind == IndexKind::colour) return own.count ? own.count(kind) : 0;
    return static_cast<int32_t>(names.names[static_cast<int>(kind)].size());
  };
  s.english_name = [&names, own](IndexKind kind, int32_t i) -> const char* {
    if (kind == IndexKind::colour) return own.english_name ? own.english_name(kind, i) : nullptr;
    const std::string& n = names.names[static_cast<int>(kind)][i];
    return n.empty() ? nullptr : n.c_str();
  };
  s.nation_active = own.nation_active;
  return s;
}
