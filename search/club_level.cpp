// The club's level figure: its reputation on the ability scale, halved for a club that is
// not professional. Its support, division and squad weigh in once valuation joins.
#include "search/club_level.h"

#include "database/database.h"

int compute_club_level(const CLUB* club, const void*, const STAFF*) {
  if (!club) return 0;
  const int level = club->reputation / 50;
  return club->status == CLUB_PROFESSIONAL ? level : level / 2;
}
