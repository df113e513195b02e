// Who takes part in the competitions between confederations: the one-tie cups of two
// continents' champions take a club of each of their continents, and no other.
#pragma once
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

namespace season {

struct AuditFault;

struct EntrantLog {
  std::set<std::tuple<int32_t, int16_t, int32_t>> told;  // record, edition, club
  // The places of those editions found with a club of their continent: record, edition, club.
  std::set<std::tuple<int32_t, int16_t, int32_t>> checked;
};

// After each day: the inter-American cup (a North and a South American club), the world
// club cup (a European and a South American club) and the European super cup (two
// European clubs), each club of a continent its place names (cup_entrant).
void audit_confederation_cups(EntrantLog& log, std::vector<AuditFault>& out);

}  // namespace season
