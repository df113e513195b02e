// The club screen's Transfers view: one season's moves of a club in one of seven lists
// (players, loans and staff in and out, and the future transfers), with the fees' total.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/date.h"

struct CLUB;
struct FUTURE_TRANSFER;

// The view's actions.
constexpr int32_t TRANSFERS_LIST_MENU = 26;   // value: the list's bit
constexpr int32_t TRANSFERS_SEASON_BACK = 27;
constexpr int32_t TRANSFERS_SEASON_ON = 28;

// The lists, one bit each in slot CLUB_SLOT_TRANSFERS_BITS.
constexpr int32_t TRANSFERS_PLAYERS_IN = 0x1;
constexpr int32_t TRANSFERS_PLAYERS_OUT = 0x2;
constexpr int32_t TRANSFERS_FUTURE = 0x4;
constexpr int32_t TRANSFERS_LOANS_IN = 0x10;
constexpr int32_t TRANSFERS_LOANS_OUT = 0x20;
constexpr int32_t TRANSFERS_STAFF_IN = 0x40;
constexpr int32_t TRANSFERS_STAFF_OUT = 0x80;

// The season shown for the asked year (slot 23): before its first day a nation's two-year
// season is the one begun the year before. Both its first and last days belong to it.
struct TRANSFERS_SEASON {
  int year = 0;
  int current_year = 0;  // the running season's
  DATE first, last;
  bool back = false, on = false;
};
TRANSFERS_SEASON transfers_season(const CLUB* club, int asked_year);

// A move's fee as money in the flags' rounding ("... p/x" for a part exchange); without a
// fee the kind's word: "Exch", "Loan" (a past loan), "Bos" or "Free".
std::string transfer_fee_text(int64_t fee, int kind, bool past, int flags);

// The fees' total of the future transfers' listed rows: a departure counts once however
// many clubs negotiate for the man (an earlier row, listed or not, holds him), an arrival
// takes its fee off.
int64_t future_transfers_total(const std::vector<FUTURE_TRANSFER>& rows, const std::vector<bool>& listed);
