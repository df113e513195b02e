/*
 * Fills, reads and classifies one fixed-size news record. The constructor stamps a zeroed record
 * with the game's current date and time slot. Integers and packed texts then share the same
 * parameter area, so storing a text overwrites the parameters from its index to the end. The type
 * number alone decides the category, while the answer test may also look up clubs named in the
 * parameters. Bad arguments and unlisted types go to report_failure and yield 0.
 */
#include "news/news_item.h"

#include <algorithm>
#include <cstring>

#include "database/database.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "news";

bool in(int32_t t, int32_t from, int32_t to) { return t >= from && t <= to; }
}  // namespace

NEWS_ITEM::NEWS_ITEM(int32_t type_, uint8_t action_flag_) {
  // Clearing comes first, since it would wipe the fields set below; it also gives key, read and
  // audience their zero start.
  std::memset(static_cast<void*>(this), 0, sizeof *this);
  type = type_;
  action_flag = action_flag_;
  date = current_date;
  // The member hides the global of the same name, so the :: is what makes this read the game's
  // slot.
  time_slot = ::time_slot;
}

int NEWS_ITEM::set_param(int8_t index, int32_t value) {
  if (index < 0 || index >= NEWS_PARAM_COUNT) {
    report_failure(kSource, 7165);
    return 0;
  }
  params[index] = value;
  return 1;
}

int32_t NEWS_ITEM::get_param(int8_t index) const {
  if (index < 0 || index >= NEWS_PARAM_COUNT) {
    report_failure(kSource, 7189);
    return 0;
  }
  return params[index];
}

int NEWS_ITEM::set_string_param(int8_t index, const char* text, int8_t* next) {
  if (index < 0 || index >= NEWS_PARAM_COUNT) {
    report_failure(kSource, 7213);
    return 0;
  }
  if (!text) {
    report_failure(kSource, 7221);
    return 0;
  }
  auto* area = reinterpret_cast<char*>(params);
  // Bytes from this parameter to the end of the area: index 3 leaves 200 - 12 = 188.
  const std::size_t span = sizeof params - 4 * static_cast<std::size_t>(index);
  const std::size_t length = strnlen(text, span);
  std::memcpy(area + 4 * index, text, length);
  // Clears the rest of the area, so numbers that follow a text must be stored after this call,
  // from next onward.
  std::memset(area + 4 * index + length, 0, span - length);
  area[sizeof params - 1] = 0;
  if (next) {
    // Characters plus terminator, rounded up to whole parameters: "hello" takes (5 + 1 + 3) / 4 =
    // 2, so from index 3 next is 5. The uncut length counts, hence the cap at 50.
    const std::size_t used = (std::strlen(text) + 1 + 3) / 4;
    *next = static_cast<int8_t>(std::min<std::size_t>(static_cast<std::size_t>(index) + used, NEWS_PARAM_COUNT));
  }
  return 1;
}

int NEWS_ITEM::get_string_param(int8_t index, char* buffer, int size) const {
  if (index < 0 || index >= NEWS_PARAM_COUNT) {
    report_failure(kSource, 7263);
    return 0;
  }
  if (!buffer || size < 1) {
    report_failure(kSource, 7271);
    return 0;
  }
  // Never beyond the parameter area, whatever the buffer's size: a saved item may carry a
  // text without its terminator.
  const auto* area = reinterpret_cast<const char*>(params);
  const std::size_t span = sizeof params - 4 * static_cast<std::size_t>(index);
  // One byte of the buffer is kept back for the terminator, which the fill below writes.
  const std::size_t count = std::min(static_cast<std::size_t>(size) - 1, span);
  const std::size_t length = strnlen(area + 4 * index, count);
  std::memcpy(buffer, area + 4 * index, length);
  std::memset(buffer + length, 0, static_cast<std::size_t>(size) - length);
  return 1;
}

int NEWS_ITEM::category() const {
  const int32_t t = type;
  if (in(t, 1, 999)) return NEWS_CAT_COMPETITIONS;
  if (in(t, 1000, 1999)) return NEWS_CAT_RECORDS;
  if (in(t, 2000, 2999)) return NEWS_CAT_INJURIES;
  if (in(t, 3000, 3999)) return NEWS_CAT_CONTRACTS;
  if (in(t, 4000, 4999)) return NEWS_CAT_TRANSFERS;
  if (in(t, 5000, 5999)) return NEWS_CAT_MESSAGES;
  if (in(t, 6000, 6026)) return NEWS_CAT_JOBS;
  report_failure(kSource, 7147);
  return 0;
}

int NEWS_ITEM::needs_response(const STAFF* manager) const {
  if (!manager) {
    report_failure(kSource, 6436);
    return 0;
  }
  const int32_t t = type;
  switch (t) {
    case 7: case 8: case 9: case 10: case 11: case 39: case 40:
    case 3000: case 3001: case 3012:
    case 4000: case 4004: case 4013: case 4014: case 4015: case 4016: case 4018: case 4020: case 4023:
    case 4024: case 4027: case 4031: case 4032:
    case 5000:
      return 1;
    case 4001: {
      const CLUB* club = club_at(params[5]);
      return club && club->manager == manager->id;
    }
    case 4022: {
      const CLUB* a = club_at(params[4]);
      const CLUB* b = club_at(params[5]);
      return (a && a->manager == manager->id) || (b && b->manager == manager->id);
    }
    case 6000:
      return is_seat_index(params[0]);
    default:
      break;
  }
  // Types known to need no answer. A new type must join one of the lists here, or it is reported.
  if (in(t, 1, 6) || t == 12 || t == 13 || in(t, 16, 38) || in(t, 41, 44) || t == 46 || t == 1000 || t == 1001 ||
      in(t, 2000, 2003) || in(t, 3002, 3011) || in(t, 3013, 3024) || in(t, 3033, 3041) || t == 4002 || t == 4003 ||
      in(t, 4005, 4009) || t == 4011 || t == 4012 || t == 4017 || t == 4019 || t == 4021 || in(t, 4025, 4026) ||
      in(t, 4028, 4030) || in(t, 5001, 5011) || in(t, 6001, 6020) || in(t, 6022, 6026))
    return 0;
  report_failure(kSource, 7084);
  return 0;
}
