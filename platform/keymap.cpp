// SDL key codes to the Windows virtual-key codes the game reads.
#include <SDL2/SDL_keycode.h>

#include "platform/backend.h"

namespace {
struct KeyPair {
  SDL_Keycode sdl;
  int vk;
};

// Several SDL keys can share one code: both Shift keys give 0x10 and both Enter keys 0x0D, so the
// two sides cannot be told apart after translation.
constexpr KeyPair kKeys[] = {
    {SDLK_BACKSPACE, 0x08}, {SDLK_TAB, 0x09},       {SDLK_RETURN, 0x0D},  {SDLK_KP_ENTER, 0x0D},
    {SDLK_ESCAPE, 0x1B},    {SDLK_SPACE, 0x20},     {SDLK_PAGEUP, 0x21},  {SDLK_PAGEDOWN, 0x22},
    {SDLK_END, 0x23},       {SDLK_HOME, 0x24},      {SDLK_LEFT, 0x25},    {SDLK_UP, 0x26},
    {SDLK_RIGHT, 0x27},     {SDLK_DOWN, 0x28},      {SDLK_INSERT, 0x2D},  {SDLK_DELETE, 0x2E},
    {SDLK_LSHIFT, 0x10},    {SDLK_RSHIFT, 0x10},    {SDLK_LCTRL, 0x11},   {SDLK_RCTRL, 0x11},
    {SDLK_LALT, 0x12},      {SDLK_RALT, 0x12},      {SDLK_KP_0, 0x60},    {SDLK_KP_1, 0x61},
    {SDLK_KP_2, 0x62},      {SDLK_KP_3, 0x63},      {SDLK_KP_4, 0x64},    {SDLK_KP_5, 0x65},
    {SDLK_KP_6, 0x66},      {SDLK_KP_7, 0x67},      {SDLK_KP_8, 0x68},    {SDLK_KP_9, 0x69},
    {SDLK_KP_MULTIPLY, 0x6A}, {SDLK_KP_PLUS, 0x6B}, {SDLK_KP_MINUS, 0x6D}, {SDLK_KP_PERIOD, 0x6E},
    {SDLK_KP_DIVIDE, 0x6F}, {SDLK_F1, 0x70},        {SDLK_F2, 0x71},      {SDLK_F3, 0x72},
    {SDLK_F4, 0x73},        {SDLK_F5, 0x74},        {SDLK_F6, 0x75},      {SDLK_F7, 0x76},
    {SDLK_F8, 0x77},        {SDLK_F9, 0x78},        {SDLK_F10, 0x79},     {SDLK_F11, 0x7A},
    {SDLK_F12, 0x7B},
};
}  // namespace

// SDL's letter codes are the lower-case characters in order, so SDLK_c gives 'A' + 2, which is
// 'C'. Letters and digits are worked out and need no table entry; a key found in neither way gives
// 0.
int virtual_key_from_sdl(int32_t sdl_keycode) {
  // Letters and digits: the virtual key is the upper-case character.
  if (sdl_keycode >= SDLK_a && sdl_keycode <= SDLK_z) return 'A' + (sdl_keycode - SDLK_a);
  if (sdl_keycode >= SDLK_0 && sdl_keycode <= SDLK_9) return '0' + (sdl_keycode - SDLK_0);
  for (const KeyPair& k : kKeys)
    if (k.sdl == sdl_keycode) return k.vk;
  return 0;
}

// For Backspace, Tab, Enter and Escape the virtual key equals the ASCII control character and is
// returned unchanged. Other codes must not pass as characters: Delete is 0x2E, which as text would
// be a full stop, so it gives 0.
int control_char_for_key(int virtual_key) {
  switch (virtual_key) {
    case 0x08:
    case 0x09:
    case 0x0D:
    case 0x1B:
      return virtual_key;
    default:
      return 0;
  }
}
