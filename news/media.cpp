#include "news/media.h"

void MEDIA::club_story(const CLUB*, char, const STAFF*, const FIXTURE*, int32_t, int32_t) {}

bool MEDIA::find_story(const STAFF*, const CLUB*, int32_t, int8_t, const DATE*) { return false; }
