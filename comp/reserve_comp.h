// The reserve and second-team competitions.
#pragma once

struct COMP_RECORD;

// The competitions that tables, histories, statistics and eligibility rules leave out:
// the B and under-21 internationals, the reserve competition, the Spanish lower division,
// the French CFA and the French lower division.
bool is_special_comp(const COMP_RECORD* record);
