/*
 * Loads both archives into name-to-bytes maps, then walks the first map and looks each name up in
 * the second. Bytes are adjusted and the time fields zeroed before the comparison, so neither
 * shows as a difference. Read failures go into the same result list as the differences, ahead of
 * them.
 */
#include "save_compare.h"

#include <algorithm>
#include <cstddef>
#include <map>

#include "game/general_dat.h"
#include "platform/archive.h"

namespace season {

namespace {

// Every member by name, read whole; false when the archive cannot be listed.
bool read_members(const std::string& path, std::map<std::string, std::vector<uint8_t>>& out,
                  std::vector<MemberDifference>& unread) {
  std::vector<ZMEMBER> list;
  if (!zlist_members(path.c_str(), list)) return false;
  constexpr std::size_t kMost = std::size_t{1} << 30;
  for (const ZMEMBER& m : list) {
    std::vector<uint8_t> bytes;
    if (!zread_member(path.c_str(), m.name, kMost, bytes)) unread.push_back({m.name, "cannot be read from " + path});
    // A member that failed to read is still entered, so its name is not also reported as held by
    // one save only.
    out[m.name] = std::move(bytes);
  }
  return true;
}

void clear_save_times(std::vector<uint8_t>& general) {
  // The summary is taken to start 4 bytes in; everything from play_time to its end is zeroed, and
  // a shorter member is left alone.
  const std::size_t from = 4 + offsetof(SAVE_SUMMARY, play_time), to = 4 + sizeof(SAVE_SUMMARY);
  if (general.size() >= to)
    std::fill(general.begin() + static_cast<std::ptrdiff_t>(from), general.begin() + static_cast<std::ptrdiff_t>(to), 0);
}

}  // namespace

std::vector<MemberDifference> saved_member_differences(const std::string& first, const std::string& second,
                                                       const MemberAdjust& adjust) {
  std::vector<MemberDifference> out;
  std::map<std::string, std::vector<uint8_t>> a, b;
  if (!read_members(first, a, out) || !read_members(second, b, out)) {
    out.push_back({"", "the saves cannot both be listed"});
    return out;
  }
  for (auto& [name, bytes] : a) {
    const auto other = b.find(name);
    if (other == b.end()) {
      out.push_back({name, "only in the first save"});
      continue;
    }
    // Runs before the times are cleared, so times it writes are zeroed too.
    if (adjust) adjust(name, bytes);
    if (name == GENERAL_DAT_NAME) {
      clear_save_times(bytes);
      clear_save_times(other->second);
    }
    const std::vector<uint8_t>& x = bytes;
    const std::vector<uint8_t>& y = other->second;
    if (x == y) continue;
    const std::size_t common = std::min(x.size(), y.size());
    const auto at = std::mismatch(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(common), y.begin());
    const auto first_at = static_cast<std::size_t>(at.first - x.begin());
    // The longer side's surplus counts as differing: 10 and 12 bytes, unlike at bytes 4 and 7,
    // give 2 + 2 = 4 from byte 4.
    std::size_t differing = std::max(x.size(), y.size()) - common;
    for (std::size_t i = first_at; i < common; ++i) differing += x[i] != y[i] ? 1 : 0;
    out.push_back({name, std::to_string(x.size()) + " and " + std::to_string(y.size()) + " bytes, " +
                             std::to_string(differing) + " differing from byte " + std::to_string(first_at)});
  }
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) out.push_back({name, "only in the second save"});
  return out;
}

}  // namespace season
