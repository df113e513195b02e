/*
 * Builds a names file in memory, writes it to a temporary folder and reads it back with
 * read_english_index_names. The result is checked in the name lists themselves or in the idx
 * globals filled from them. Colours are not part of the file, so own_colours supplies them and
 * english_index_source joins the two sources. The globals outlive a single test, so code that
 * calls a matcher directly has to reset them first. The last tests damage the bytes of a good
 * file, or overfill a field, to pin down how the reader refuses or cuts them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "database/index_globals.h"
#include "support/boxes.h"
#include "support/temp_dir.h"

namespace {

// Shifts the value out byte by byte, so the result does not depend on the machine running the
// test: 3 becomes 00 00 00 03 in big-endian order and 03 00 00 00 otherwise.
void put_word(std::vector<unsigned char>& out, uint32_t v, bool big_endian) {
  for (int i = 0; i < 4; ++i) {
    const int shift = big_endian ? 24 - 8 * i : 8 * i;
    out.push_back(static_cast<unsigned char>(v >> shift));
  }
}

void put_records(std::vector<unsigned char>& out, const std::vector<std::string>& names,
                 std::size_t record_bytes) {
  for (const std::string& n : names) {
    // The record starts as zeros, so a shorter name is terminated by the padding. A name as long
    // as the record or longer is cut and has no terminator, which the last test relies on.
    std::vector<unsigned char> rec(record_bytes, 0);
    for (std::size_t i = 0; i < n.size() && i < record_bytes; ++i) rec[i] = n[i];
    out.insert(out.end(), rec.begin(), rec.end());
  }
}

// A names file with the sections in file order; other_order writes it as a machine of the
// other byte order would.
struct NamesFile {
  std::vector<std::string> clubs, continents, nation_comps, nations, cities, club_comps, stadiums,
      awards;

  std::vector<unsigned char> bytes(bool other_order) const {
    std::vector<unsigned char> out;
    // The counts do not follow the order of the records below: cities and club competitions are
    // counted before stadiums and awards, but stadiums are written before cities and awards before
    // club competitions. Both orders must stay as they are.
    for (std::size_t n : {clubs.size(), continents.size(), nation_comps.size(), nations.size(),
                          cities.size(), club_comps.size(), stadiums.size(), awards.size()})
      put_word(out, static_cast<uint32_t>(n), other_order);
    put_records(out, clubs, 79);
    put_records(out, continents, 186);
    put_records(out, nation_comps, 83);
    put_records(out, nations, 109);
    put_records(out, stadiums, 52);
    put_records(out, cities, 52);
    put_records(out, awards, 79);
    put_records(out, club_comps, 83);
    // Both closing words read the same from either end, so they are written one way for both byte
    // orders; the value alone tells the orders apart.
    put_word(out, other_order ? 0xF1FFFFF1u : 0xF2FFFFF2u, false);
    return out;
  }
};

// The assertion leaves only this helper when the file cannot be opened; the calling test carries
// on and fails at its read.
void write_file(const std::string& path, const std::vector<unsigned char>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A name's position in its list is the index the tests expect, so England after Wales gives 1.
// Reordering a list changes the expected values.
NamesFile sample_file() {
  NamesFile f;
  f.clubs = {"Arsenal", "Chelsea", "Everton"};
  f.continents = {"Asia", "Europe"};
  f.nation_comps = {"FIFA World Cup"};
  f.nations = {"Wales", "England"};
  f.cities = {"London"};
  f.club_comps = {"English FA Cup", "Reserve"};
  f.stadiums = {"Arsenal"};  // skipped: a stadium never sets a club
  f.awards = {"Welsh Top Goalscorer"};
  return f;
}

// The callbacks keep the pointer, so the vector must outlive the source. The name callback ignores
// the kind, which works because the count is 0 for everything but colours.
IndexSource own_colours(const std::vector<std::string>* colours) {
  IndexSource s;
  s.count = [colours](IndexKind kind) {
    return kind == IndexKind::colour ? static_cast<int32_t>(colours->size()) : 0;
  };
  s.english_name = [colours](IndexKind, int32_t i) { return (*colours)[i].c_str(); };
  s.nation_active = [](int32_t) { return false; };
  return s;
}

}  // namespace

TEST(EnglishIndexNames, FillsTheGlobalsInEitherByteOrder) {
  for (bool other_order : {false, true}) {
    TempDir dir;
    const std::string path = dir.file("eng.lng");
    write_file(path, sample_file().bytes(other_order));
    EnglishIndexNames names;
    ASSERT_TRUE(read_english_index_names(path.c_str(), nullptr, 0, names)) << other_order;
    const std::vector<std::string> colours = {"White", "Gold"};
    BoxRecorder boxes;  // the keys this small world lacks
    fill_index_globals(english_index_source(names, own_colours(&colours)));
    EXPECT_EQ(idx::COLOUR_GOLD, 1);
    EXPECT_EQ(idx::ARSENAL, 0);
    EXPECT_EQ(idx::EVERTON, 2);
    EXPECT_EQ(idx::EUROPE, 1);
    EXPECT_EQ(idx::ENGLAND, 1);
    EXPECT_EQ(idx::WALES, 0);
    EXPECT_EQ(idx::ENGLISH_FA_CUP, 0);
    EXPECT_EQ(idx::RESERVE, 1);
    EXPECT_EQ(idx::FIFA_WORLD_CUP, 2) << "nation competitions follow the club competitions";
    EXPECT_EQ(idx::WELSH_TOP_GOALSCORER, 0);
    // The 3 are keys that are never reported. The 13 are two colours, three clubs, two continents,
    // two nations, three competitions and one award; the city and the stadium match no key.
    EXPECT_EQ(boxes.count(), 1161u - 3u - 13u) << "13 of this world's records are well known";
  }
}

TEST(EnglishIndexNames, TheClubOrderGivesTheCurrentIndexes) {
  TempDir dir;
  const std::string path = dir.file("eng.lng");
  write_file(path, sample_file().bytes(false));
  // Club 0 is file record 2, club 1 record 0; an entry past the section names nothing.
  const int32_t order[] = {2, 0, 9, -1};
  EnglishIndexNames names;
  ASSERT_TRUE(read_english_index_names(path.c_str(), order, 4, names));
  const auto& clubs = names.names[static_cast<int>(IndexKind::club)];
  EXPECT_EQ(clubs, (std::vector<std::string>{"Everton", "Arsenal", "", ""}));
  reset_index_globals();
  // The two empty names match no key, so they set nothing. Chelsea is file record 1, which the
  // order leaves out, and so stays at -1.
  for (std::size_t j = 0; j < clubs.size(); ++j) match_club_index(clubs[j].c_str(), int32_t(j));
  EXPECT_EQ(idx::EVERTON, 0);
  EXPECT_EQ(idx::ARSENAL, 1);
  EXPECT_EQ(idx::CHELSEA, -1);
}

TEST(EnglishIndexNames, RejectsMissingShortAndOvercountedFiles) {
  TempDir dir;
  EnglishIndexNames names;
  EXPECT_FALSE(read_english_index_names(dir.file("absent.lng").c_str(), nullptr, 0, names));

  // Six bytes end inside the second of the eight counts.
  write_file(dir.file("short.lng"), {1, 0, 0, 0, 2, 0});
  EXPECT_FALSE(read_english_index_names(dir.file("short.lng").c_str(), nullptr, 0, names));

  std::vector<unsigned char> over = sample_file().bytes(false);
  over[0] = 200;  // 200 clubs the file does not hold
  write_file(dir.file("over.lng"), over);
  EXPECT_FALSE(read_english_index_names(dir.file("over.lng").c_str(), nullptr, 0, names));

  std::vector<unsigned char> negative = sample_file().bytes(false);
  // Byte 3 is the top byte of the club count in this order, so 0x80 sets the sign bit and makes
  // the count negative.
  negative[3] = 0x80;
  write_file(dir.file("negative.lng"), negative);
  EXPECT_FALSE(read_english_index_names(dir.file("negative.lng").c_str(), nullptr, 0, names));
  // The same object went through all four failed reads and must still hold no names.
  for (const auto& v : names.names) EXPECT_TRUE(v.empty());
}

TEST(EnglishIndexNames, AnUnterminatedNameIsCutAtItsField) {
  TempDir dir;
  NamesFile f;
  // The 120 letters fill the whole 109-byte nation record without a zero byte. The reader must
  // still stop after 51 characters and not run on into the rest of the record.
  f.nations = {std::string(120, 'x')};
  write_file(dir.file("eng.lng"), f.bytes(false));
  EnglishIndexNames names;
  ASSERT_TRUE(read_english_index_names(dir.file("eng.lng").c_str(), nullptr, 0, names));
  EXPECT_EQ(names.names[static_cast<int>(IndexKind::nation)][0], std::string(51, 'x'));
}
