// Operations of the friendly competition that the pre-season programme and the
// international dates complete; each block leaves with its own file.
#include "comp/friendly.h"

// The international dates.
void FRIENDLY::build_international_dates() {}
void FRIENDLY::compute_international_dates() {}
void FRIENDLY::build_nation_order() {}
void FRIENDLY::build_excluded_pairs() {}
void FRIENDLY::international_daily() {}
void FRIENDLY::arrange_international_friendlies(int, int) {}
bool FRIENDLY::is_excluded_pair(int32_t, int32_t) const { return false; }
