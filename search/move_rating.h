// The pieces the player rating and the job interest share: a person's weights, day counts,
// the terms of a club's level, familiarity, distance and nation levels.
#pragma once
#include <cstdint>

struct CLUB;
struct COMP_RECORD;
struct DATE;
struct NATION;
struct STAFF;

namespace move_rating {

// How much a person weighs a club's attraction (wa), division (wb) and competitions (wc).
struct WEIGHTS {
  float wa, wb, wc;
};
WEIGHTS weights_of(const STAFF* person);

// Days from earlier to later counting 365 a year.
int32_t day_count(const DATE& later, const DATE& earlier);
// n squared, in 64 bits so that a join date decades old cannot overflow.
double squared(int32_t n);

// A level figure: truncated toward zero and held in 16 bits.
int16_t figure(double v);

// The club's attraction from its reputation and its city's weight.
int16_t attraction_term(const CLUB* club);
// The club's division term; its reputation without a division.
int16_t division_term(const CLUB* club);
// The club's continental (or earned) competition term. intertoto: an Inter-Toto entry of
// a club of reputation 5000 or more looks at the earned place; full: the champions' cup's
// own value and the club's place there count. found: the competition record or none.
int16_t competition_term(const CLUB* club, int16_t division, bool intertoto, bool full, const COMP_RECORD** found);
// A manager's judgement j weighed by his standing s at the club.
int16_t manager_term(int32_t j, int16_t s);

// How familiar the person feels at the club (a: his familiarity 0..10) given its pull.
double familiarity_factor(int16_t pull, int a);
// person_club_familiarity at the club in its nation's language.
int familiarity(const STAFF* person, const CLUB* club);
// The distance factor between two clubs; adds 0x20000 to why for a short trip.
double distance_factor(const CLUB* a, const CLUB* b, uint32_t* why);

// A nation's level byte 1..3 (any other value 3), squared.
int nation_level_squared(const NATION* nation);
// The nation-level and continent rules of a permanent move from cur (level squared n_p)
// to k; bk, bcur the clubs' division terms. The factor on the rating.
double nation_rules(const STAFF* person, const CLUB* k, const CLUB* cur, int n_p, int16_t bk, int16_t bcur,
                    uint32_t* why);

// The Glasgow pair.
bool glasgow_pair(const CLUB* a, const CLUB* b);
// The Croatian and Yugoslav rule of a move from cur to k: the factor (1 when it does not apply).
double balkan_factor(const STAFF* person, const CLUB* k, const CLUB* cur);

}  // namespace move_rating
