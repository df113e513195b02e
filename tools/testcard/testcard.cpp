// Draws the three test cards into the back buffer and writes each as a PNG.
//
//   testcard <data folder> <output.png> [<plot card.png> [<display card.png>]]
//   testcard                 the build's data; testcard.png, testcard_plot.png and
//                            testcard_display.png in the current folder
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/backend.h"
#include "platform/font.h"
#include "platform/png_writer.h"
#include "platform/screen.h"
#include "tools/testcard/cards.h"

namespace {
std::vector<uint16_t> g_buffer(SCREEN_WIDTH * SCREEN_HEIGHT);
bool write_png(const char* path) {
  if (write_screen_png(path) == 1) {
    std::printf("testcard: wrote %s\n", path);
    return true;
  }
  std::fprintf(stderr, "testcard: cannot write %s\n", path);
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  const char* defaults[] = {argv[0], KV_BUILT_DATA, "testcard.png", "testcard_plot.png", "testcard_display.png"};
  if (argc == 1) {
    argc = 5;
    argv = const_cast<char**>(defaults);
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: testcard [<data folder> <output.png> [<plot card.png> [<display card.png>]]]\n");
    return 2;
  }
  set_card_data_folder(argv[1]);
  select_backend(BackendKind::headless);  // the display presents; nothing is shown
  setenv("QM_DATA", argv[1], 1);
  back_buffer = g_buffer.data();
  screen_pixel_format = PIXEL_FORMAT_555;
  graphics_closed = 0;
  set_standard_colours();
  if (!load_all_fonts()) {
    std::fprintf(stderr, "testcard: cannot load the fonts from %s\n", argv[1]);
    return 1;
  }
  draw_main_card();
  bool ok = write_png(argv[2]);
  if (argc > 3) {
    draw_plot_card();
    ok = write_png(argv[3]) && ok;
  }
  if (argc > 4) {
    draw_display_card();
    ok = write_png(argv[4]) && ok;
    clear_display_card();
  }
  free_bitmap_fonts();
  back_buffer = nullptr;
  graphics_closed = 1;
  return ok ? 0 : 1;
}
