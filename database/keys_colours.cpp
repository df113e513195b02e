// The kit colours.
#include "database/index_keys_table.h"

// Every global holds -1 until the first load fills it.
namespace idx {
// These are the definitions whose addresses the key table below takes; a colour added here also
// needs a row there to be filled.
int32_t COLOUR_BLACK = -1, COLOUR_WHITE = -1, COLOUR_GREY_1 = -1, COLOUR_GREY_2 = -1,
    COLOUR_GREY_3 = -1, COLOUR_RED_1 = -1, COLOUR_RED_2 = -1, COLOUR_RED_3 = -1,
    COLOUR_ORANGE_1 = -1, COLOUR_ORANGE_2 = -1, COLOUR_YELLOW_1 = -1, COLOUR_YELLOW_2 = -1,
    COLOUR_GREEN_1 = -1, COLOUR_GREEN_2 = -1, COLOUR_GREEN_3 = -1, COLOUR_BLUE_1 = -1,
    COLOUR_BLUE_2 = -1, COLOUR_BLUE_3 = -1, COLOUR_BLUE_4 = -1, COLOUR_BLUE_5 = -1,
    COLOUR_PURPLE_1 = -1, COLOUR_PURPLE_2 = -1, COLOUR_PURPLE_3 = -1, COLOUR_PURPLE_4 = -1,
    COLOUR_BROWN_1 = -1, COLOUR_BROWN_2 = -1, COLOUR_PINK = -1, COLOUR_GOLD = -1;
}  // namespace idx

namespace {
// The key macros name K without taking it as an argument, so it must be defined before the table.
// The unnamed namespace lets each table file have its own K.
constexpr IndexKind K = IndexKind::colour;
}  // namespace

// The row for COLOUR_RED_1 holds the address of that global, its name as report text and the
// record name "Red 1"; a record called "RED 1" matches too, as case is ignored. Green 3 is
// unchecked, so a world without it loads with that global at -1 and no report.
const IndexKey colour_index_keys[] = {
    INDEX_KEY(COLOUR_BLACK, "Black"),
    INDEX_KEY(COLOUR_WHITE, "White"),
    INDEX_KEY(COLOUR_GREY_1, "Grey 1"),
    INDEX_KEY(COLOUR_GREY_2, "Grey 2"),
    INDEX_KEY(COLOUR_GREY_3, "Grey 3"),
    INDEX_KEY(COLOUR_RED_1, "Red 1"),
    INDEX_KEY(COLOUR_RED_2, "Red 2"),
    INDEX_KEY(COLOUR_RED_3, "Red 3"),
    INDEX_KEY(COLOUR_ORANGE_1, "Orange 1"),
    INDEX_KEY(COLOUR_ORANGE_2, "Orange 2"),
    INDEX_KEY(COLOUR_YELLOW_1, "Yellow 1"),
    INDEX_KEY(COLOUR_YELLOW_2, "Yellow 2"),
    INDEX_KEY(COLOUR_GREEN_1, "Green 1"),
    INDEX_KEY(COLOUR_GREEN_2, "Green 2"),
    INDEX_KEY_UNCHECKED(COLOUR_GREEN_3, "Green 3"),
    INDEX_KEY(COLOUR_BLUE_1, "Blue 1"),
    INDEX_KEY(COLOUR_BLUE_2, "Blue 2"),
    INDEX_KEY(COLOUR_BLUE_3, "Blue 3"),
    INDEX_KEY(COLOUR_BLUE_4, "Blue 4"),
    INDEX_KEY(COLOUR_BLUE_5, "Blue 5"),
    INDEX_KEY(COLOUR_PURPLE_1, "Purple 1"),
    INDEX_KEY(COLOUR_PURPLE_2, "Purple 2"),
    INDEX_KEY(COLOUR_PURPLE_3, "Purple 3"),
    INDEX_KEY(COLOUR_PURPLE_4, "Purple 4"),
    INDEX_KEY(COLOUR_BROWN_1, "Brown 1"),
    INDEX_KEY(COLOUR_BROWN_2, "Brown 2"),
    INDEX_KEY(COLOUR_PINK, "Pink"),
    INDEX_KEY(COLOUR_GOLD, "Gold"),
};
// Counted here because other files see the array declared without a size and cannot apply sizeof
// to it.
const std::size_t colour_index_keys_count = sizeof colour_index_keys / sizeof colour_index_keys[0];
