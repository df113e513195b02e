#include "club/cash.h"

#include "platform/failure.h"

namespace {
int g_currency = -1;
}  // namespace

int set_currency(int index) {
  if (index < 0 || index >= CURRENCY_COUNT) {
    report_failure("cash", __LINE__);
    return 0;
  }
  g_currency = index;
  return 1;
}

int get_currency() { return g_currency; }
