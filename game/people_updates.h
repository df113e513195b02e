// The daily update of people: every person of the world lives one more day. Players'
// restlessness, morale and contract grievances move with their club, squad, wages and
// character; the unattached lose reputation; players in training pick up knocks; each
// player has three development days a year.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;
struct STAFF_CONTRACT;

// One day for everybody; called once a day by the day loop's evening chain.
void update_all_people();

// The grievance bits of a contract, 0 for none.
uint32_t contract_grievance_flags(const STAFF_CONTRACT* contract);

// Pieces of the update the tests look at on their own.
// The league-position threshold of a player's ambition (STAFF byte 87).
int league_position_threshold(int ambition);
// What a player thinks his worth v should fetch before his club's valuation stops being
// unrealistic.
double mapped_staff_worth(int64_t v);
// The factor on that worth from his character, grievances and liking for the club.
double wage_personality_factor(const STAFF* person, const STAFF_CONTRACT* contract, const CLUB* club);
// Whether the day (of the year) is one of the person's three development days.
bool is_development_day(int32_t person, int day_of_year);
