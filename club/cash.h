// Money as the player sees it: the display currency, one of 25.
#pragma once

constexpr int CURRENCY_COUNT = 25;

// Selects the display currency 0..24; 1. Any other index is an error line and 0, with
// the currency unchanged.
int set_currency(int index);
// The selected currency, -1 before the first selection.
int get_currency();
