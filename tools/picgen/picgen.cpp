// Writes the game's pictures into a data folder, drawn with the game's own primitives
// into a private back buffer and written with the game's own picture writer.
//
//   picgen <output folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/picture.h"
#include "platform/screen.h"

namespace {

std::vector<uint16_t> g_buffer(SCREEN_WIDTH * SCREEN_HEIGHT);
std::string g_out;
int g_status = 0;

void clear(uint16_t colour) { fill_rect(0, 0, 799, 599, RECT_FILLED, colour); }

void save(const char* name, int x0, int y0, int x1, int y1) {
  PICTURE* pic = grab_picture(x0, y0, x1, y1);
  const std::string path = g_out + "/" + name;
  if (!pic || !save_picture(path.c_str(), pic)) {
    std::fprintf(stderr, "picgen: cannot write %s\n", path.c_str());
    g_status = 1;
  }
  free_picture(pic);
}

void vertical_gradient(int x0, int y0, int x1, int y1, int r0, int g0, int b0, int r1, int g1, int b1) {
  const int span = std::max(1, y1 - y0);
  for (int y = y0; y <= y1; ++y) {
    const int k = y - y0;
    draw_line(x0, y, x1, y, LINE_SOLID,
              make_colour(r0 + (r1 - r0) * k / span, g0 + (g1 - g0) * k / span, b0 + (b1 - b0) * k / span));
  }
}

// A pitch seen from above, in mown stripes.
void draw_pitch(int x0, int y0, int x1, int y1) {
  const int stripes = 12;
  const int w = x1 - x0 + 1;
  for (int i = 0; i < stripes; ++i) {
    const int a = x0 + w * i / stripes, b = x0 + w * (i + 1) / stripes - 1;
    fill_rect(a, y0, b, y1, RECT_FILLED, i % 2 ? make_colour(40, 128, 40) : make_colour(48, 144, 48));
  }
  const uint16_t white = make_colour(232, 232, 232);
  const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2, h = y1 - y0;
  fill_rect(x0 + 10, y0 + 10, x1 - 10, y1 - 10, RECT_SOLID, white);
  draw_line(mx, y0 + 10, mx, y1 - 10, LINE_SOLID, white);
  const int r = h / 6;
  draw_circle(mx - r, my - r, mx + r, my + r, 2, white);
  fill_rect(mx - 2, my - 2, mx + 2, my + 2, RECT_FILLED, white);
  const int box_w = w / 7, box_h = h * 5 / 9, six_w = w / 20, six_h = h / 4;
  fill_rect(x0 + 10, my - box_h / 2, x0 + 10 + box_w, my + box_h / 2, RECT_SOLID, white);
  fill_rect(x1 - 10 - box_w, my - box_h / 2, x1 - 10, my + box_h / 2, RECT_SOLID, white);
  fill_rect(x0 + 10, my - six_h / 2, x0 + 10 + six_w, my + six_h / 2, RECT_SOLID, white);
  fill_rect(x1 - 10 - six_w, my - six_h / 2, x1 - 10, my + six_h / 2, RECT_SOLID, white);
}

// Rows of seats under a roof, with a crowd of dots.
void draw_stands() {
  vertical_gradient(0, 0, 799, 140, 70, 110, 170, 150, 180, 220);
  fill_rect(0, 120, 799, 150, RECT_FILLED, make_colour(90, 90, 96));
  for (int x = 20; x < 800; x += 80) fill_rect(x, 150, x + 6, 330, RECT_FILLED, make_colour(60, 60, 64));
  for (int row = 0; row < 18; ++row) {
    const int y = 160 + row * 10;
    fill_rect(0, y, 799, y + 7, RECT_FILLED, row % 2 ? make_colour(150, 20, 24) : make_colour(170, 28, 32));
    for (int x = (row * 37) % 11; x < 800; x += 7 + (x * 13 + row * 7) % 9) {
      const int shade = 120 + (x * 31 + row * 17) % 120;
      fill_rect(x, y + 1, x + 2, y + 5, RECT_FILLED, make_colour(shade, shade * 3 / 4, shade / 2));
    }
  }
  fill_rect(0, 340, 799, 360, RECT_FILLED, make_colour(30, 30, 120));
  draw_pitch(0, 361, 799, 599);
}

void draw_menu_strip(int r, int g, int b) {
  vertical_gradient(0, 0, 89, 599, r, g, b, r / 4, g / 4, b / 4);
  draw_box(2, 2, 87, 597, BOX_FRAME, make_colour(r, g, b), 0);
  for (int y = 40; y < 600; y += 44) draw_box(6, y, 83, y + 3, BOX_GROOVE, make_colour(r, g, b), 0);
}

void draw_splash(int variant) {
  static const int tints[3][3] = {{0, 0, 96}, {0, 64, 0}, {96, 0, 0}};
  const int* t = tints[variant];
  vertical_gradient(0, 0, 799, 599, t[0], t[1], t[2], 0, 0, 0);
  draw_pitch(100, 330, 699, 569);
  // A ball of rings and a shaded band for the title.
  for (int i = 0; i < 6; ++i) {
    const int r = 110 - i * 16;
    draw_circle(400 - r, 170 - r, 400 + r, 170 + r, 4, scale_colour(PIXEL_WHITE, 100 - i * 12));
  }
  for (int a = 0; a < 5; ++a) {
    const double ang = a * 2 * M_PI / 5 + variant;
    const int cx = 400 + static_cast<int>(std::lround(60 * std::cos(ang)));
    const int cy = 170 + static_cast<int>(std::lround(60 * std::sin(ang)));
    draw_circle(cx - 18, cy - 18, cx + 18, cy + 18, 4, PIXEL_BLACK);
  }
  draw_box(150, 290, 649, 320, BOX_SHADE | BOX_FRAME | BOX_FLAT_FRAME, PIXEL_SILVER, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: picgen <output folder>\n");
    return 2;
  }
  g_out = argv[1];
  std::filesystem::create_directories(g_out);
  back_buffer = g_buffer.data();
  screen_width = SCREEN_WIDTH;
  screen_height = SCREEN_HEIGHT;
  screen_pixel_format = PIXEL_FORMAT_555;
  graphics_closed = 0;
  set_standard_colours();

  clear(0);
  vertical_gradient(0, 0, 799, 599, 24, 40, 96, 0, 0, 24);
  for (int y = 0; y < 600; y += 40) draw_line(0, y, 799, y, LINE_DASHED, make_colour(40, 60, 120));
  save("DEFAULT_PIC.RGN", 0, 0, 799, 599);

  for (int v = 0; v < 3; ++v) {
    draw_splash(v);
    save(v == 0 ? "logo.rgn" : v == 1 ? "splash2.rgn" : "splash3.rgn", 0, 0, 799, 599);
  }

  draw_menu_strip(40, 60, 160);
  save("game.mbr", 0, 0, 89, 599);
  draw_menu_strip(30, 120, 40);
  save("match.mbr", 0, 0, 89, 599);

  clear(0);
  draw_pitch(0, 0, 799, 599);
  save("pitch.rgn", 0, 0, 799, 599);
  draw_stands();
  save("stands.rgn", 0, 0, 799, 599);
  vertical_gradient(0, 0, 799, 599, 0, 0, 160, 0, 0, 16);
  save("gradient_blue.rgn", 0, 0, 799, 599);
  vertical_gradient(0, 0, 799, 599, 0, 96, 32, 0, 16, 0);
  save("gradient_green.rgn", 0, 0, 799, 599);

  // One sample in each pixel format the reader takes: colour bars as 5-5-5 and as 5-6-5.
  clear(0);
  const int bars[8][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                          {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
  for (int i = 0; i < 8; ++i)
    fill_rect(i * 20, 0, i * 20 + 19, 99, RECT_FILLED, make_colour(bars[i][0], bars[i][1], bars[i][2]));
  save("bars_555.rgn", 0, 0, 159, 99);
  if (PICTURE* pic = new_picture(160, 100, &PIXEL_FORMAT_565)) {
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 160; ++x) {
        const int* c = bars[x / 20];
        pic->pixels[y * 160 + x] = make_colour(c[0], c[1], c[2], &PIXEL_FORMAT_565);
      }
    const std::string path = g_out + "/bars_565.rgn";
    if (!save_picture(path.c_str(), pic)) g_status = 1;
    free_picture(pic);
  }
  back_buffer = nullptr;
  graphics_closed = 1;
  return g_status;
}
