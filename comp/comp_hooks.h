// What the competitions ask of the game above them. The comp library links none of the
// game: the game registers these as it starts (register_comp_hooks, game/comp_creators.h),
// and so must a program or test that builds the key-nation table or asks a manager a
// question without starting the game's flow. Unset, they fail loudly: the table is not
// built and the question is not asked, each with a failure report.
#pragma once
#include <cstdint>

#include "comp/key_nation.h"

class COMP_TEXT;

struct COMP_HOOKS {
  // The game's creators of the groups' competitions, KEY_NATION_GROUPS of them in table
  // order (a null entry creates nothing). Read as the table is built, so a change the game
  // or a test makes to its own table afterwards shows at the next build.
  KeyNationCreator* creators = nullptr;
  // Opens the game's message dialog over the current screen; handler gets the answer
  // (platform/dialog_codes.h) as it closes. 0 when nothing opened.
  int (*open_answered_message)(const char* title, const char* caption, const COMP_TEXT* text, int buttons,
                               uint16_t colour1, uint16_t colour2, void (*handler)(int32_t answer)) = nullptr;
};

void set_comp_hooks(const COMP_HOOKS& hooks);
const COMP_HOOKS& comp_hooks();
