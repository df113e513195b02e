// How familiar a person is with a club's nation and language.
#pragma once

struct CLUB;
struct STAFF;

// 0..10: 10 for the club's own nation or a nation of the language group; else what his
// contract with the club records of the language. The languages learnt one by one are
// not weighed yet.
int person_club_familiarity(const STAFF* person, const CLUB* club, int language_group, int flag);
