// The clubs' records: highest and lowest league positions among them. Until they are
// kept, each call is only remembered for the tests.
#pragma once
#include <cstdint>
#include <vector>

class LEAGUE;
struct CLUB;
struct STAFF;
struct FIXTURE;
struct MATCH_RECORD;

class CLUB_RECORDS {
 public:
  struct CALL {
    int32_t league;  // record id
    int final_flag;  // 1 at the end of the season
  };
  // Records the clubs' highest and lowest positions in the league.
  static void update_season_positions(const LEAGUE* league, int final_flag);
  // The clubs' match records after a played match: 1, or 0 for a special competition
  // (which keeps none) and, reported, without a fixture or record. The records are not
  // kept yet, so the matches are only counted.
  static int update_after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  // Offers a person's league appearances and goals at a club, from the world's career
  // records, to the club's all-time records. The records are not kept yet: the offers are
  // remembered.
  struct CAREER_OFFER {
    int32_t person;
    int32_t club;
    int appearances;
    int goals;
  };
  static void seed_club_career_records(const STAFF* person, const CLUB* club, int appearances, int goals);
  static std::vector<CAREER_OFFER>& career_offers();
  static int& matches_recorded();
  static std::vector<CALL>& calls();
};
