// The manager's club screen, where a stop, the match day and Change Player take him.
// Until the club screen itself comes, it is his news screen, which Continue ends.
#pragma once
#include <cstdint>

struct STAFF;

// reserve: the side the match day shows (not read yet). 0 when he has no seat.
int open_manager_club_screen(const STAFF* manager, int32_t reserve);
