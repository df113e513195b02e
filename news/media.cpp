#include "news/media.h"

void MEDIA::club_story(const CLUB*, char, const STAFF*, const FIXTURE*, int32_t, int32_t) {}
