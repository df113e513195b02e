// Bitmap font files from outside: refused when damaged, and a loaded one measures and
// draws without reading past any glyph.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<uint16_t> buffer(SCREEN_WIDTH * SCREEN_HEIGHT);
  static const std::string path = fuzz_folder() + "/font.fnt";
  back_buffer = buffer.data();
  graphics_closed = 0;
  scalable_fonts_on = 0;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  if (load_font(6, path.c_str())) {
    char text[256];
    for (int i = 0; i < 255; ++i) text[i] = static_cast<char>(i + 1);
    text[255] = 0;
    get_text_width(6, text);
    draw_text_in_rect(0, 0, 799, 599, TEXT_WRAP, 6, 0x7FFF, text, 3);
  }
  free_bitmap_fonts();
  std::remove(path.c_str());
  return 0;
}
