// A club's standing in its competitions: whether it is of note, whether its season runs,
// and its reputation as a person sees it, which reads its league form.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

int is_club_of_note(const CLUB* club);
bool is_club_season_running(const CLUB* club);
// The club's reputation as the person sees it: its division's standard, its league form
// and his own liking for it.
int16_t club_reputation_for_person(const CLUB* club, const STAFF* person);
