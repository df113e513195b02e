// Small services over the competitions and their records.
#pragma once

struct CLUB;
struct COMP_RECORD;

// The club that finished in the place (0 winner, 1 runner-up, 2 third) of the
// competition's most recent recorded season; none without an entry. Another place is an
// error line and none.
CLUB* find_comp_history_club(const COMP_RECORD* comp, int place);
