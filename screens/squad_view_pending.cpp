// Until the club screen's frame is merged: the fixture copies of its slots 2 and 3.
#include "comp/fixture.h"
#include "screens/club_screen_slots.h"
#include "screens/screen_objects.h"

const FIXTURE* club_screen_last_match() { return find_screen_value<FIXTURE>(CLUB_SLOT_LAST_MATCH); }
const FIXTURE* club_screen_next_match() { return find_screen_value<FIXTURE>(CLUB_SLOT_NEXT_MATCH); }
