// Favourite and disliked people and clubs. A like and a dislike of the same thing never
// stand together; a full list makes room by chance when asked to.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

// Tests: 0 when either argument is missing (or the person has no preferences record).
int is_club_favoured_staff(const STAFF* person, const CLUB* club);
int is_club_disliked_staff(const STAFF* person, const CLUB* club);
// other is in person's list.
int is_favourite_person(const STAFF* other, const STAFF* person);
int is_disliked_person(const STAFF* other, const STAFF* person);
int is_favourite_club(const STAFF* person, const CLUB* club);
int is_disliked_club(const STAFF* person, const CLUB* club);

// How many of person's favourite (disliked) people work at the club.
int count_favourite_people_at_club(const STAFF* person, const CLUB* club);
int count_disliked_people_at_club(const STAFF* person, const CLUB* club);

// Adding to a list first cancels the thing in the opposite list (and adds nothing); a
// full list overwrites a random slot only with replace set.
void add_club_favoured_staff(CLUB* club, const STAFF* person, int replace);
void add_club_disliked_staff(CLUB* club, const STAFF* person, int replace);
void add_favourite_person(const STAFF* person, const STAFF* other, int replace);
void add_disliked_person(const STAFF* person, const STAFF* other, int replace);
void add_favourite_club(const STAFF* person, const CLUB* club, int replace);
void add_disliked_club(const STAFF* person, const CLUB* club, int replace);
void remove_favourite_person(const STAFF* person, const STAFF* other);
void remove_disliked_person(const STAFF* person, const STAFF* other);
void remove_favourite_club(const STAFF* person, const CLUB* club);
// Old likes and dislikes fade by chance, by the person's loyalty and temperament.
void forget_preferences(const STAFF* person);

// The set slots in order; count 0..3.
void list_favourite_people(const STAFF* person, STAFF** list, int* count);
void list_disliked_people(const STAFF* person, STAFF** list, int* count);
