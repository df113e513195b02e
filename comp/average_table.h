// The points-average table of a league that relegates on average: one AVERAGE_RECORD a
// club of the division, kept from edition to edition in the competition's `averages`
// and saved with its tables. Each record holds the points and matches of up to three
// seasons in its pairs a, b and c, the oldest first; a nation's rules say how many it
// averages (the Argentine divisions three, the Brazilian first division two: then pair c
// is unused, points 0 and matches 255). The field at offset 8 holds the edition year the
// record belongs to, advanced by one at each roll-over.
//
// Every read of the table checks what it reads: an index at or past the count gives
// nothing, a walk from the end takes at most the count, and a record naming no club of
// the world (national teams included) is read as free (club -1).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_records.h"

struct CLUB;

// How a nation keeps its averages.
struct AVERAGE_RULES {
  int8_t seasons;                // seasons averaged, this one included: 2 or 3
  bool unknown_club_drops_seed;  // a seeded club missing from the world drops the whole seed;
                                 // else its record stays free and keeps the seeded points
};
constexpr AVERAGE_RULES kArgentineAverages{3, true};
constexpr AVERAGE_RULES kBrazilianAverages{2, false};

// One seeded record: the index global of the club and the seasons before this one, the
// oldest first (seasons - 1 of them).
struct AVERAGE_SEED {
  const int32_t* club;  // -1 (through the global): the world has no such club
  int16_t points[2];
  int8_t matches[2];
};

// A table's records handed from one object to another (the Argentine Metropolitan
// zone's records outlive the stage that holds them). Freed with the holder.
struct AVERAGE_ARRAY {
  std::unique_ptr<AVERAGE_RECORD[]> records;
  int16_t count = 0;
};

// The table of one competition object: a view over its `averages` and `average_count`.
class AVERAGE_TABLE {
 public:
  AVERAGE_TABLE(COMP& owner, const AVERAGE_RULES& rules) : owner_(owner), rules_(rules) {}

  // The records held: 0 without an array, never negative.
  int count() const;
  // Record i, or none when i is outside 0..count-1.
  AVERAGE_RECORD* at(int i) const;
  // The club of record i; none for a free or bad record or an index outside the table.
  CLUB* club_at(int i) const;
  // The record of the club, or none.
  AVERAGE_RECORD* find(int32_t club) const;
  // The indexes of the last min(limit, count) records, the last (lowest average) first.
  std::vector<int> worst_first(int limit) const;

  // Replaces the table with `count` free records of the year.
  void reset(int count, int16_t year);
  // A new table of `count` records: the seeds first, in order, each with the year and no
  // points this season, then free records. When a seeded club is not in the division (and
  // in the group, unless it is -1), or missing from the world under the nation's rules,
  // every record starts free. Whether the seed was kept.
  bool seed(int count, int16_t year, const AVERAGE_SEED* seeds, int seed_count, int32_t division, int32_t group);
  // Reads every bad record as free; the number mended.
  int validate();

  // This season's points and matches of each row's club, from the rows' overall blocks.
  // Set: a club without a record takes the first free one (none free: the club is left
  // out). Add (a second table of the same season): a club without a record is passed over.
  void set_points(const TABLE_ROW* rows, int count);
  void add_points(const TABLE_ROW* rows, int count);
  // The average update: with a new season each record first rolls over (every pair moves
  // one season back, this season's becomes 0 and the year goes up by one); then each
  // average is the points over the matches of the averaged seasons (0 without matches),
  // and the records are sorted by compare_average_records, the lowest average last. Bad
  // records are read as free first.
  void sort(bool new_season);
  // Frees the club's record, keeping its year; nothing when it has none.
  void clear_club(int32_t club);
  // Frees the record of every row's club that is relegated, promoted (with
  // `promoted_too`) or no longer plays in the division.
  void clear_leavers(const TABLE_ROW* rows, int count, int32_t division, bool promoted_too);

  // Takes the records out of the owner, which is left without a table.
  AVERAGE_ARRAY release();
  // Gives the owner the records, at most `limit` of them (the first ones).
  void adopt(AVERAGE_ARRAY array, int limit);

  // A free record of the year under the rules.
  AVERAGE_RECORD free_record(int16_t year) const;

 private:
  AVERAGE_RECORD* find_free() const;
  COMP& owner_;
  AVERAGE_RULES rules_;
};

// Whether a record's club is -1 or a club of the world (not a national team).
bool average_club_is_valid(int32_t club);
