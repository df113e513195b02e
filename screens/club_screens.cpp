#include "screens/club_screens.h"

#include "screens/news_screens.h"

int open_manager_club_screen(const STAFF* manager, int32_t) { return open_news_screen(manager, 0); }
