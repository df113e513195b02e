// Two saved games member by member: what a load lost or changed shows as a member that
// only one of them holds or that they hold with other bytes.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace season {

struct MemberDifference {
  std::string member;
  std::string what;
};

// Called with each member's name and the bytes the first save holds, before they are
// compared; it may bring them to the form a load gives them.
using MemberAdjust = std::function<void(const std::string& name, std::vector<uint8_t>& first)>;

// Every member the two hold differently, by name; the summary's play and save times are
// each save's own and do not count. Empty when they hold the same members, byte for byte.
std::vector<MemberDifference> saved_member_differences(const std::string& first, const std::string& second,
                                                       const MemberAdjust& adjust = {});

}  // namespace season
