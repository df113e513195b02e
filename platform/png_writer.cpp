/*
 * Passes the back buffer to write_png_16 with the screen width as pitch too, since its rows follow
 * one another without gaps.
 */
#include "platform/png_writer.h"

#include "platform/png_file.h"
#include "platform/screen.h"

int write_screen_png(const char* path) {
  if (!back_buffer || screen_width <= 0 || screen_height <= 0) return 0;
  const PIXEL_FORMAT& format = screen_pixel_format;
  return write_png_16(path, back_buffer, screen_width, screen_width, screen_height, format.red_mask(),
                      format.green_mask(), format.blue_mask());
}
