// "Set Staff Transfer Status": the manager's choice of a player's or staff member's
// transfer and loan status, opened from the squad lists, the person screen and the news.
#pragma once
#include <cstdint>

struct STAFF;

// Pushes the stacked screen for the person; news_manager and news_key name the news item
// it answers (none, -1 from the lists). 1 when it opened; until the screen comes, it opens
// nothing and gives 0.
int open_staff_transfer_status_screen(const STAFF* person, const STAFF* news_manager, int32_t news_key, int flag);
