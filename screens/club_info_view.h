// The club screen's information view: the General Info and Stats pages of any club or
// national team, and for the viewer's own club the Finances, Income and Expenditure pages.
// The texts its rows are made of are here for the tests.
#pragma once
#include <cstdint>
#include <string>

struct CLUB;
struct STADIUM;

// The pages, in slot CLUB_SLOT_INFO_PAGES (one bit set).
constexpr int32_t INFO_PAGE_GENERAL = 1;
constexpr int32_t INFO_PAGE_FINANCES = 2;
constexpr int32_t INFO_PAGE_INCOME = 4;
constexpr int32_t INFO_PAGE_EXPENDITURE = 8;
constexpr int32_t INFO_PAGE_STATS = 16;

// The page the view draws for the asked one: a money page only for the viewer's own club
// that is not a national team, else General Info.
int32_t club_info_shown_page(const CLUB* club, int32_t asked);

// The Stadium row: the ground, its city, who owns it or that it is rented; "Various" for a
// national team without one.
std::string club_stadium_text(const CLUB* club);
// The Facilities row from the ground's places, seats, roof and heating; "-" without one.
std::string stadium_facilities_text(const STADIUM* stadium);
// The Training Ground row from the facilities level and the club's reputation.
std::string training_ground_text(int level, int reputation);

// A money cell of the display amount: every digit with groups, the short form beyond 13
// characters. brackets: a negative amount is its magnitude inside "(...)", the short form
// beyond 12 characters of the bare text. An amount below zero without brackets reads 0.
std::string money_cell_text(int64_t display, bool brackets);
