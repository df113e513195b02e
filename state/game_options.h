// The bits of the player's option word, which game/game_config.h reads from "game.cfg"
// and the settings screen sets; the layers below the game read the word through
// state/game_hooks.h.
#pragma once
#include <cstdint>

// The option word: twelve groups, each holding exactly one of its values.
constexpr uint32_t OPTION_DATABASE_NORMAL = 0x1;
constexpr uint32_t OPTION_DATABASE_MINIMUM = 0x2;
constexpr uint32_t OPTION_DATABASE_MAXIMUM = 0x4;
constexpr uint32_t OPTION_SCREEN_FULL = 0x8;
constexpr uint32_t OPTION_SCREEN_WINDOWED = 0x10;
constexpr uint32_t OPTION_BACKGROUNDS_ON = 0x20;
constexpr uint32_t OPTION_BACKGROUNDS_OFF = 0x40;
constexpr uint32_t OPTION_SOUND_ON = 0x80;
constexpr uint32_t OPTION_SOUND_OFF = 0x100;
constexpr uint32_t OPTION_MATCHES_10000 = 0x200;
constexpr uint32_t OPTION_MATCHES_5000 = 0x400;
constexpr uint32_t OPTION_MATCHES_20000 = 0x800;
constexpr uint32_t OPTION_AUTO_SAVE_NEVER = 0x1000;
constexpr uint32_t OPTION_AUTO_SAVE_EVERY = 0x2000;
constexpr uint32_t OPTION_COMPRESSED_YES = 0x4000;
constexpr uint32_t OPTION_COMPRESSED_NO = 0x8000;
constexpr uint32_t OPTION_FLASHING_OFF = 0x10000;
constexpr uint32_t OPTION_FLASHING_ON = 0x20000;
constexpr uint32_t OPTION_BACKGROUND_MATCHES_NORMAL = 0x40000;
constexpr uint32_t OPTION_BACKGROUND_MATCHES_OFF = 0x80000;
constexpr uint32_t OPTION_BACKGROUND_MATCHES_HIGH = 0x100000;
constexpr uint32_t OPTION_WAGES_WEEKLY = 0x200000;
constexpr uint32_t OPTION_WAGES_MONTHLY = 0x400000;
constexpr uint32_t OPTION_WAGES_YEARLY = 0x800000;
constexpr uint32_t OPTION_PRINT_PRINTER = 0x1000000;
constexpr uint32_t OPTION_PRINT_FILE = 0x2000000;
constexpr uint32_t OPTION_PRINT_BOTH = 0x4000000;
constexpr uint32_t OPTION_FONTS_FUTURISTIC = 0x8000000;   // the scalable fonts
constexpr uint32_t OPTION_FONTS_TRADITIONAL = 0x10000000;  // the bitmap fonts
