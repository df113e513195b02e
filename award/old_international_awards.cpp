#include "award/old_international_awards.h"

namespace {
// The international list up to the South American award, the Oceania one left out.
constexpr int kOldInternationalAwards = 5;
}  // namespace

OLD_INTERNATIONAL_AWARDS::OLD_INTERNATIONAL_AWARDS() : INTERNATIONAL_AWARDS(kOldInternationalAwards) {}
