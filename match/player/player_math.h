// Conversions of the player half: every float formula lands in its integer field through
// these, so that a value out of range saturates instead of being undefined.
#pragma once
#include <cmath>
#include <cstdint>

#include "platform/numeric.h"

struct STAFF;

inline int16_t saturate_i16(int64_t v) { return int16_t(v < INT16_MIN ? INT16_MIN : v > INT16_MAX ? INT16_MAX : v); }
inline int8_t saturate_i8(int64_t v) { return int8_t(v < INT8_MIN ? INT8_MIN : v > INT8_MAX ? INT8_MAX : v); }
// Rounded half away from zero, saturating.
inline int32_t nearest_int(double v) { return trunc_int(v < 0 ? v - 0.5 : v + 0.5); }
inline int16_t trunc_i16(double v) { return saturate_i16(trunc_int(v)); }

// One of the human managers' own records (the last people of the table): he plays with
// form 10 and no occasion.
bool is_human_manager_record(const STAFF* person);
