// What the default and the desired terms of a contract read alike: a club's wage level,
// each person's fixed bias, the clubs his contract binds him to.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;
struct STAFF_CONTRACT;
class SHORTLIST_MANAGER;

// A position rating of 20: his natural position.
inline bool is_natural(uint8_t rating) { return rating == 20; }

// A club's level by its reputation, 1 for every 500.
int club_wage_level(const CLUB* club);
// The level its wages follow: a semi-professional club's only for a person who already has
// a club, and then held within 1..4.
int club_terms_level(const CLUB* club, const STAFF* person);
// The person's index over the people count, 0 <= g < 1: his lasting individual bias.
double index_fraction(const STAFF* person);
// A value above the cap keeps only the rate of what lies above it.
double soft_cap(double value, double cap, double rate);
// The club of his main contract; none without one or on trial.
const CLUB* contract_club_of(const STAFF* person);
// The club whose money a side's contracts use: a linked side's first team, else itself.
const CLUB* paying_club_of(const CLUB* club);
// The level of terms away from any club: his national team's, at least 3 for a team of
// little reputation; 1 without one.
int national_terms_level(const STAFF* person);
// What his caps add to a level: 1..4, 1 without a nationality; 0 without caps.
int caps_level_bonus(const STAFF* person);
// His value to the club by the contract manager; 0 while none runs.
int32_t value_to_club(const STAFF* person, const CLUB* club, int market);
// The computer clubs' shortlists (their owner's while a transfer manager runs).
const SHORTLIST_MANAGER& shortlists();
// Whether the competition of the club's division has promotion (top) or relegation places.
bool division_has_places(const CLUB* club, bool top);
