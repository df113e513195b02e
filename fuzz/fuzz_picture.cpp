// Picture files from outside: the loader must refuse any damaged one without reading
// past its end.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/picture.h"
#include "platform/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<uint16_t> buffer(SCREEN_WIDTH * SCREEN_HEIGHT);
  static const std::string path = fuzz_folder() + "/picture.rgn";
  back_buffer = buffer.data();
  graphics_closed = 0;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  if (PICTURE* pic = load_picture(path.c_str())) {
    draw_picture(0, 0, pic);
    free_picture(pic);
  }
  std::remove(path.c_str());
  return 0;
}
