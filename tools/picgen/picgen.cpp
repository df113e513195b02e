// Writes the game's pictures into a data folder, drawn with the game's own primitives
// into a private back buffer and written with the game's own picture writer; and the
// background pictures of a world with the "pics.cfg" that names them.
//
//   picgen <output folder>
//   picgen -backgrounds <world folder> <pictures folder>
//   picgen -history <history folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "club/written_history.h"
#include "database/database.h"
#include "database/db_files.h"
#include "database/index_globals.h"
#include "database/reputation.h"
#include "game/background.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "tools/worldgen/history_pictures.h"

namespace {

// The one canvas for all the pictures. start_drawing() points back_buffer at it, and save() cuts
// the finished part out of it.
std::vector<uint16_t> g_buffer(SCREEN_WIDTH * SCREEN_HEIGHT);
// The folder save() puts before each name; a mode must set it before its first save().
std::string g_out;
// Becomes 1 at a failed write and is not set back, so one failure shows in the exit status even if
// later pictures succeed.
int g_status = 0;

// The corners are inclusive, so 799 and 599 cover the full 800 by 600 pixels.
void clear(uint16_t colour) { fill_rect(0, 0, 799, 599, RECT_FILLED, colour); }

// Copies a rectangle of the back buffer, corners included, and writes it under g_out. A failure is
// reported and noted in g_status without stopping the run. The name may hold a subfolder, which
// must already exist because it is not created here.
void save(const char* name, int x0, int y0, int x1, int y1) {
  PICTURE* pic = grab_picture(x0, y0, x1, y1);
  const std::string path = g_out + "/" + name;
  if (!pic || !save_picture(path.c_str(), pic)) {
    std::fprintf(stderr, "picgen: cannot write %s\n", path.c_str());
    g_status = 1;
  }
  free_picture(pic);
}

// Blends in whole numbers, row by row, from the first colour at y0 to the second at y1. From red
// 70 at row 0 to 150 at row 140, row 70 gets 70 + 80 * 70 / 140 = 110. The span is at least 1, so
// a single row takes the first colour and nothing is divided by zero.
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
    // Both edges come from the full width, so the remainder is spread out and no gap or overlap
    // appears. At x0 = 0 and a width of 800 the first stripes are 0 to 65 and 66 to 132, and the
    // last ends exactly at x1.
    const int a = x0 + w * i / stripes, b = x0 + w * (i + 1) / stripes - 1;
    fill_rect(a, y0, b, y1, RECT_FILLED, i % 2 ? make_colour(40, 128, 40) : make_colour(48, 144, 48));
  }
  const uint16_t white = make_colour(232, 232, 232);
  const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2, h = y1 - y0;
  fill_rect(x0 + 10, y0 + 10, x1 - 10, y1 - 10, RECT_SOLID, white);
  draw_line(mx, y0 + 10, mx, y1 - 10, LINE_SOLID, white);
  // The markings scale with the area they are given: a height of 599 gives a circle of radius 99.
  // The margin of 10 pixels around the field stays fixed.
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
  // Painted from back to front: sky, roof, pillars, seats, crowd, then the barrier and the pitch.
  // The seat rows cover the pillars, which show through just above the first row and in the gaps
  // between rows.
  vertical_gradient(0, 0, 799, 140, 70, 110, 170, 150, 180, 220);
  fill_rect(0, 120, 799, 150, RECT_FILLED, make_colour(90, 90, 96));
  for (int x = 20; x < 800; x += 80) fill_rect(x, 150, x + 6, 330, RECT_FILLED, make_colour(60, 60, 64));
  for (int row = 0; row < 18; ++row) {
    // Rows start 10 pixels apart and are 8 high, which leaves a gap of 2. The last starts at 330
    // and ends at 337, just above the barrier at 340.
    const int y = 160 + row * 10;
    fill_rect(0, y, 799, y + 7, RECT_FILLED, row % 2 ? make_colour(150, 20, 24) : make_colour(170, 28, 32));
    // Places come from arithmetic and not from a random generator, so the crowd is the same on
    // each run. The step is between 7 and 15 pixels: in row 0 the first dots stand at 0, 7 and 15.
    for (int x = (row * 37) % 11; x < 800; x += 7 + (x * 13 + row * 7) % 9) {
      // Stays between 120 and 239, so the three colour parts derived from it fit in a byte.
      const int shade = 120 + (x * 31 + row * 17) % 120;
      fill_rect(x, y + 1, x + 2, y + 5, RECT_FILLED, make_colour(shade, shade * 3 / 4, shade / 2));
    }
  }
  fill_rect(0, 340, 799, 360, RECT_FILLED, make_colour(30, 30, 120));
  draw_pitch(0, 361, 799, 599);
}

void draw_menu_strip(int r, int g, int b) {
  // Fills the 90 pixel strip that main saves, from the given colour down to a quarter of it. As
  // the whole strip is painted, no clear() is needed first.
  vertical_gradient(0, 0, 89, 599, r, g, b, r / 4, g / 4, b / 4);
  draw_box(2, 2, 87, 597, BOX_FRAME, make_colour(r, g, b), 0);
  for (int y = 40; y < 600; y += 44) draw_box(6, y, 83, y + 3, BOX_GROOVE, make_colour(r, g, b), 0);
}

// The variant indexes tints, so it must be 0, 1 or 2. The ball reaches down to 280, the title band
// takes 290 to 320 and the pitch starts at 330, so the three do not touch; moving one means
// checking the others.
void draw_splash(int variant) {
  static const int tints[3][3] = {{0, 0, 96}, {0, 64, 0}, {96, 0, 0}};
  const int* t = tints[variant];
  vertical_gradient(0, 0, 799, 599, t[0], t[1], t[2], 0, 0, 0);
  draw_pitch(100, 330, 699, 569);
  // A ball of rings and a shaded band for the title.
  for (int i = 0; i < 6; ++i) {
    // Radii go 110, 94, 78, 62, 46, 30, largest first, so that a smaller disc is not covered by a
    // larger one, while the brightness value falls from 100 to 40.
    const int r = 110 - i * 16;
    draw_circle(400 - r, 170 - r, 400 + r, 170 + r, 4, scale_colour(PIXEL_WHITE, 100 - i * 12));
  }
  for (int a = 0; a < 5; ++a) {
    // Five patches, 72 degrees apart on a circle of radius 60. Adding the variant turns them by
    // that many radians, so the splash screens differ in more than their tint.
    const double ang = a * 2 * M_PI / 5 + variant;
    const int cx = 400 + static_cast<int>(std::lround(60 * std::cos(ang)));
    const int cy = 170 + static_cast<int>(std::lround(60 * std::sin(ang)));
    draw_circle(cx - 18, cy - 18, cx + 18, cy + 18, 4, PIXEL_BLACK);
  }
  draw_box(150, 290, 649, 320, BOX_SHADE | BOX_FRAME | BOX_FLAT_FRAME, PIXEL_SILVER, 0);
}

// A background of its own for each seed: a tinted sky over a pitch, crossed by bands and
// rings placed by the seed.
void draw_background(int seed, int r, int g, int b) {
  // Covers the whole screen, so nothing of the previous background is left. The seed must not be
  // negative, since the remainders below would then be negative too and move shapes out of their
  // ranges.
  vertical_gradient(0, 0, 799, 599, r, g, b, r / 6, g / 6, b / 6);
  draw_pitch(0, 420, 799, 599);
  for (int i = 0; i < 4; ++i) {
    // The top of a band lies between 40 and 369 and the tallest is 13 pixels high, so the bands
    // stay above the pitch at 420. Seed 1 puts the first at 40 + 37 = 77.
    const int y = 40 + (seed * 37 + i * 83) % 330;
    fill_rect(0, y, 799, y + 6 + i * 2, RECT_FILLED, make_colour(r / 2 + 40 * i, g / 2 + 30, b / 2 + 20 * i));
  }
  for (int i = 0; i < 3; ++i) {
    // With the radius of 30 to 79 below, these ranges keep the rings on the screen and above the
    // pitch: the lowest point possible is 339 + 79 = 418. Seed 1 puts the first ring at (271, 191)
    // with radius 43.
    const int cx = 120 + (seed * 151 + i * 233) % 560, cy = 120 + (seed * 71 + i * 97) % 220;
    const int radius = 30 + (seed * 13 + i * 29) % 50;
    draw_circle(cx - radius, cy - radius, cx + radius, cy + radius, 4, scale_colour(PIXEL_WHITE, 40 + 20 * i));
  }
}

// One picture file of pics.cfg: where it is written and the tint it gets.
struct BACKGROUND_FILE {
  const char* file;  // relative to the pictures folder
  int r, g, b;
};

// The key the entry is written under, or "" when the world lacks the record.
std::string text_or_empty(const char* s) { return s ? s : ""; }

// Reads the names from the world, builds the text of pics.cfg, frees the world, and then draws and
// writes. The checks come before the first write, so a world that lacks a needed name leaves the
// pictures folder untouched. Returns 1 on failure, 0 otherwise.
int write_backgrounds(const char* world, const std::string& pictures) {
  set_message_box_sink(MessageBoxSink::log);
  if (!load_database(world, 0)) {
    std::fprintf(stderr, "picgen: cannot load the world in %s: %s\n", world, database_load_error());
    return 1;
  }
  const CLUB* arsenal = club_at(idx::ARSENAL);
  const STAFF* manager = manager_of(arsenal);
  const STAFF_COMP* award = nullptr;
  // Takes the first English award that has a name, since an empty name could not serve as a key.
  for (int32_t i = 0; i < db_staff_comp_count && !award; ++i)
    if (db_staff_comps[i].nation == idx::ENGLAND && db_staff_comps[i].name[0]) award = &db_staff_comps[i];
  // Starts empty, so the check further down also catches a key that was not filled in.
  char staff_key[BACKGROUND_NAME_SIZE] = "";
  staff_background_key(manager, staff_key, sizeof staff_key);

  const std::string england = text_or_empty(nation_english_name(nation_at(idx::ENGLAND)));
  const std::string france = text_or_empty(nation_english_name(nation_at(idx::FRANCE)));
  const std::string club = text_or_empty(club_english_long_name(arsenal));
  const std::string palace = text_or_empty(club_english_long_name(club_at(idx::CRYSTAL_PALACE)));
  const std::string ground = text_or_empty(stadium_english_name(stadium_of(arsenal)));
  const std::string premier = text_or_empty(comp_english_name(comp_at(idx::ENGLISH_PREMIER_DIVISION)));
  const std::string world_cup = text_or_empty(comp_english_name(comp_at(idx::FIFA_WORLD_CUP)));
  const std::string award_name = text_or_empty(award_english_name(award));
  // An empty name would give a line without a key, so one is enough to give up. The world is freed
  // on this path as on the others after loading.
  for (const std::string* key : {&england, &france, &club, &palace, &ground, &premier, &world_cup, &award_name}) {
    if (key->empty()) {
      std::fprintf(stderr, "picgen: the world lacks a record that pics.cfg names\n");
      free_world_database();
      return 1;
    }
  }
  if (!staff_key[0]) {
    std::fprintf(stderr, "picgen: Arsenal has no manager to name\n");
    free_world_database();
    return 1;
  }

  // The file says what each kind of line shows: a picture found only in "stadium" or
  // "old", one found only under its "_" name, braced pictures, and a key whose blank
  // before ":" makes it name no club.
  const std::string cfg = "# Background pictures of the keys world, written by picgen.\n"
                          "[nations]\n" +
                          england + ": england.rgn, england_2.rgn\n" +
                          france + ": france.rgn\n"
                          "[clubs]\n" +
                          club + ": arsenal.rgn, {arsenal_night.rgn}\n" +
                          palace + " : crystal_palace.rgn\n"
                          "[stadiums]\n" +
                          ground + ": arsenal_ground.rgn\n"
                          "[comps]\n" +
                          premier + ": premier.rgn\n" +
                          world_cup + ": world_cup.rgn\n"
                          "[awards]\n" +
                          award_name + ": {award.rgn}\n"
                          "[staff]\n" +
                          staff_key + ": manager.rgn\n";
  // cfg is a string of its own by now, so the world's records are no longer needed. Lines that
  // read them must stay above this call.
  free_world_database();

  // These names must agree with those in cfg, apart from the folder or underscore some carry here:
  // cfg says france.rgn and world_cup.rgn where the files are _france.rgn and old/world_cup.rgn.
  // Change both together.
  static const BACKGROUND_FILE files[] = {
      {"england.rgn", 200, 40, 40},        {"england_2.rgn", 230, 230, 240},   {"_france.rgn", 30, 60, 200},
      {"arsenal.rgn", 220, 20, 30},        {"arsenal_night.rgn", 60, 10, 40},  {"crystal_palace.rgn", 40, 70, 200},
      {"stadium/arsenal_ground.rgn", 120, 120, 130}, {"premier.rgn", 90, 30, 140}, {"old/world_cup.rgn", 200, 170, 40},
      {"award.rgn", 210, 180, 60},         {"manager.rgn", 60, 140, 90},
  };
  // save() makes no folders, so both subfolders must exist before the loop. Creating them also
  // creates the pictures folder itself.
  std::filesystem::create_directories(pictures + "/stadium");
  std::filesystem::create_directories(pictures + "/old");
  g_out = pictures;
  int seed = 0;
  for (const BACKGROUND_FILE& f : files) {
    // The seed is the row's place in the table, from 1, so a row added in the middle changes the
    // pictures of the rows after it; one added at the end does not.
    draw_background(++seed, f.r, f.g, f.b);
    save(f.file, 0, 0, 799, 599);
  }
  const std::string path = pictures + "/" + PICTURES_FILE_NAME;
  // Binary mode keeps the line ends as written on all platforms.
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out || std::fwrite(cfg.data(), 1, cfg.size(), out) != cfg.size()) {
    std::fprintf(stderr, "picgen: cannot write %s\n", path.c_str());
    g_status = 1;
  }
  // Buffered text may reach the disk only at the close, so a failure here counts as a failed write
  // too.
  if (out && std::fclose(out) != 0) g_status = 1;
  return g_status;
}

// A cup on a plinth at (cx, top), in the metal's colour, with its shine.
void draw_cup(int cx, int top, uint16_t metal, uint16_t shine) {
  // The cup takes 85 pixels to each side of cx and 215 down from top, plinth included. The
  // rectangle over the upper half of the disc gives the bowl straight sides and a round bottom.
  // The shine goes on last so that the metal does not cover it.
  draw_circle(cx - 55, top, cx + 55, top + 110, 4, metal);
  fill_rect(cx - 55, top, cx + 55, top + 50, RECT_FILLED, metal);
  draw_circle(cx - 85, top + 10, cx - 35, top + 80, 2, metal);
  draw_circle(cx + 35, top + 10, cx + 85, top + 80, 2, metal);
  fill_rect(cx - 10, top + 105, cx + 10, top + 160, RECT_FILLED, metal);
  fill_rect(cx - 45, top + 160, cx + 45, top + 175, RECT_FILLED, metal);
  fill_rect(cx - 60, top + 175, cx + 60, top + 215, RECT_FILLED, make_colour(70, 40, 20));
  fill_rect(cx - 60, top + 175, cx + 60, top + 215, RECT_SOLID, make_colour(120, 80, 40));
  fill_rect(cx - 35, top + 10, cx - 25, top + 80, RECT_FILLED, shine);
}

// The written histories' pictures, each as large as the article's picture area.
int write_history_pictures(const std::string& folder) {
  // Each picture below is composed in the top left corner of the buffer and cut out at w by h. The
  // clear() before each one removes what the last left behind.
  std::filesystem::create_directories(folder);
  g_out = folder;
  constexpr int w = HISTORY_PICTURE_WIDTH, h = HISTORY_PICTURE_HEIGHT;
  const uint16_t gold = make_colour(218, 170, 40), silver = make_colour(200, 204, 212);

  // The default: a golden cup before a globe at night.
  clear(0);
  vertical_gradient(0, 0, w - 1, h - 1, 10, 20, 70, 0, 0, 16);
  // Both sides of the box are w - 57 long, which keeps the globe round whatever the picture's
  // width.
  draw_circle(28, 30, w - 29, 30 + w - 57, 4, make_colour(30, 70, 140));
  for (int i = 1; i < 4; ++i) draw_line(28, 30 + i * 50, w - 29, 30 + i * 50, LINE_DASHED, make_colour(70, 120, 190));
  draw_cup(w / 2, 80, gold, make_colour(255, 230, 140));
  save(HISTORY_DEFAULT_PICTURE, 0, 0, w - 1, h - 1);

  // A nation's colours: a red cross on white, on a pole.
  clear(0);
  vertical_gradient(0, 0, w - 1, h - 1, 120, 160, 220, 200, 220, 240);
  fill_rect(20, 20, 26, h - 1, RECT_FILLED, make_colour(90, 70, 50));
  fill_rect(27, 40, w - 20, 200, RECT_FILLED, make_colour(240, 240, 240));
  // The cloth runs from 27 to w - 20, so its middle is 27 + (w - 47) / 2. Both arms of the cross
  // are 33 pixels thick; the level one is centred on row 120, halfway between 40 and 200.
  fill_rect(27 + (w - 47) / 2 - 16, 40, 27 + (w - 47) / 2 + 16, 200, RECT_FILLED, make_colour(200, 16, 32));
  fill_rect(27, 104, w - 20, 136, RECT_FILLED, make_colour(200, 16, 32));
  // Drawn after the pole, so the grass hides its foot.
  fill_rect(0, h - 60, w - 1, h - 1, RECT_FILLED, make_colour(48, 120, 48));
  save(HISTORY_PICTURE_FLAG, 0, 0, w - 1, h - 1);

  // A ground under lights: a night sky, a stand, floodlights and the pitch.
  clear(0);
  vertical_gradient(0, 0, w - 1, 150, 4, 8, 30, 20, 30, 70);
  // One mast near each side. The lamp box reaches 12 pixels past the pole on both sides.
  for (const int x : {20, w - 30}) {
    fill_rect(x, 30, x + 8, 200, RECT_FILLED, make_colour(80, 80, 86));
    fill_rect(x - 12, 20, x + 20, 40, RECT_FILLED, make_colour(250, 250, 210));
  }
  // Comes after the masts and covers their lower part, so that they seem to stand behind the
  // stand. The roof and the pitch then cover its top and bottom edges.
  fill_rect(0, 120, w - 1, 210, RECT_FILLED, make_colour(150, 20, 24));
  for (int y = 126; y < 210; y += 12) draw_line(0, y, w - 1, y, LINE_SOLID, make_colour(110, 14, 18));
  fill_rect(0, 110, w - 1, 122, RECT_FILLED, make_colour(90, 90, 96));
  draw_pitch(0, 210, w - 1, h - 1);
  save(HISTORY_PICTURE_GROUND, 0, 0, w - 1, h - 1);

  // A silver cup with ribbons before a curtain.
  clear(0);
  vertical_gradient(0, 0, w - 1, h - 1, 90, 16, 30, 30, 4, 10);
  draw_cup(w / 2, 60, silver, make_colour(250, 250, 255));
  // The ribbons are painted after the cup because they hang over its handles, which lie 35 to 85
  // pixels from the middle.
  fill_rect(w / 2 - 70, 90, w / 2 - 58, 190, RECT_FILLED, make_colour(200, 16, 32));
  fill_rect(w / 2 + 58, 90, w / 2 + 70, 190, RECT_FILLED, make_colour(240, 240, 240));
  save(HISTORY_PICTURE_TROPHY, 0, 0, w - 1, h - 1);
  return g_status;
}

// Sets up drawing into memory, with no window: the primitives get g_buffer as back buffer, at full
// screen size and in 5-5-5 pixels. It must run before the first drawing call. main undoes it by
// clearing back_buffer and setting graphics_closed before it returns.
void start_drawing() {
  back_buffer = g_buffer.data();
  screen_width = SCREEN_WIDTH;
  screen_height = SCREEN_HEIGHT;
  screen_pixel_format = PIXEL_FORMAT_555;
  graphics_closed = 0;
  set_standard_colours();
}

}  // namespace

// A switch counts only with its exact number of arguments; otherwise the first argument is taken
// as the output folder for the standard set of pictures. Returns 2 without arguments, 1 if a
// picture could not be written, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "-backgrounds") {
    start_drawing();
    const int status = write_backgrounds(argv[2], argv[3]);
    // Lets go of the buffer before returning, so that the global does not outlive the memory it
    // points to.
    back_buffer = nullptr;
    graphics_closed = 1;
    return status;
  }
  if (argc == 3 && std::string(argv[1]) == "-history") {
    start_drawing();
    const int status = write_history_pictures(argv[2]);
    back_buffer = nullptr;
    graphics_closed = 1;
    return status;
  }
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: picgen <output folder> | picgen -backgrounds <world folder> <pictures folder> | "
                 "picgen -history <history folder>\n");
    return 2;
  }
  g_out = argv[1];
  std::filesystem::create_directories(g_out);
  start_drawing();

  clear(0);
  vertical_gradient(0, 0, 799, 599, 24, 40, 96, 0, 0, 24);
  for (int y = 0; y < 600; y += 40) draw_line(0, y, 799, y, LINE_DASHED, make_colour(40, 60, 120));
  save("DEFAULT_PIC.RGN", 0, 0, 799, 599);

  for (int v = 0; v < 3; ++v) {
    draw_splash(v);
    // The variant picks the file name as well as the tint: 0 is logo.rgn, 1 splash2.rgn and 2
    // splash3.rgn.
    save(v == 0 ? "logo.rgn" : v == 1 ? "splash2.rgn" : "splash3.rgn", 0, 0, 799, 599);
  }

  draw_menu_strip(40, 60, 160);
  save("game.mbr", 0, 0, 89, 599);
  draw_menu_strip(30, 120, 40);
  save("match.mbr", 0, 0, 89, 599);

  clear(0);
  draw_pitch(0, 0, 799, 599);
  save("pitch.rgn", 0, 0, 799, 599);
  // The gaps between the seat rows keep what the buffer held, here the pitch drawn just before, so
  // moving this call changes stands.rgn.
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
  // Eight bars of 20 pixels make the 160 by 100 picture saved below.
  for (int i = 0; i < 8; ++i)
    fill_rect(i * 20, 0, i * 20 + 19, 99, RECT_FILLED, make_colour(bars[i][0], bars[i][1], bars[i][2]));
  save("bars_555.rgn", 0, 0, 159, 99);
  // The back buffer holds 5-5-5 pixels, so this sample is not grabbed from it but filled pixel by
  // pixel in a picture of its own format.
  if (PICTURE* pic = new_picture(160, 100, &PIXEL_FORMAT_565)) {
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 160; ++x) {
        // Repeats the bars of the first sample: x = 45 gives bar 2, cyan. Keeping the same table
        // and widths lets the two files be compared colour by colour.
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
