// Float-to-integer conversion that saturates: a plain cast of an out-of-range value is
// undefined behaviour, and game formulas can overflow on extreme records.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// The value truncated towards zero, held within int32_t (NaN gives 0).
inline int32_t trunc_int(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  // Within the range the conversion itself cuts toward zero: one instruction, where
  // std::trunc without SSE4.1 is a dozen.
  return static_cast<int32_t>(v);
}

// A 64-bit product or sum held within int32_t where it is stored.
inline int32_t clamp_int32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
