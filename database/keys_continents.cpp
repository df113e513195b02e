// The continents.
#include "database/index_keys_table.h"

// Every global holds -1 until the first load fills it.
namespace idx {
int32_t AFRICA = -1, ASIA = -1, EUROPE = -1, NORTH_AMERICA = -1, OCEANIA = -1, SOUTH_AMERICA = -1;
}  // namespace idx

namespace {
constexpr IndexKind K = IndexKind::continent;
}  // namespace

const IndexKey continent_index_keys[] = {
    INDEX_KEY(AFRICA, "Africa"),
    INDEX_KEY(ASIA, "Asia"),
    INDEX_KEY(EUROPE, "Europe"),
    INDEX_KEY(NORTH_AMERICA, "North America"),
    INDEX_KEY(OCEANIA, "Oceania"),
    INDEX_KEY(SOUTH_AMERICA, "South America"),
};
const std::size_t continent_index_keys_count = sizeof continent_index_keys / sizeof continent_index_keys[0];
