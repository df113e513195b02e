// Background pictures: every full-screen game screen is drawn over a picture that fits
// its subject. "pics.cfg" in the pictures folder ("KV3_PICTURES") names the pictures of
// nations, clubs, stadiums, competitions, awards and people; a lookup chooses one for the
// screen being drawn and stores its path in the screen's history entry, which the display
// then draws. A screen keeps the picture chosen on its first draw.
//
// The history entry's path: "\" (or empty) until one is chosen, ":" for no picture (the
// display shows its default picture), else the picture's full path.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CLUB;
struct COMP_RECORD;
struct NATION;
struct STADIUM;
struct STAFF;
struct STAFF_COMP;

constexpr const char* PICTURES_FILE_NAME = "pics.cfg";
constexpr const char* NO_BACKGROUND = ":";
constexpr const char* BACKGROUND_NOT_CHOSEN = "\\";
// Keys and picture names must be shorter than a path.
constexpr std::size_t BACKGROUND_NAME_SIZE = 260;

enum BackgroundSection : int {
  BACKGROUND_NATIONS,
  BACKGROUND_CLUBS,
  BACKGROUND_STADIUMS,
  BACKGROUND_COMPS,
  BACKGROUND_AWARDS,
  BACKGROUND_STAFF,
  BACKGROUND_SECTION_COUNT
};

// One key of a section; each path is relative to the pictures folder, in the form under
// which the file was found. An entry without any picture is never kept.
struct BACKGROUND_ENTRY {
  std::string key;
  std::vector<std::string> plain;
  std::vector<std::string> braced;
};
struct BACKGROUND_SECTION {
  const char* name;  // compared without regard to case
  std::vector<BACKGROUND_ENTRY> entries;
};
extern BACKGROUND_SECTION background_sections[BACKGROUND_SECTION_COUNT];

// Reads pics.cfg into the six tables (a missing file leaves them empty). Under
// "-verifypics" every dropped line, name and picture is reported.
void setup_background_system();
void free_background_tables();
// Reports every key that names no record of the world database, with progress.
void verify_background_config();

// While off, the display draws its default picture in place of every chosen one.
void set_background_pictures_shown(int on);
int background_pictures_shown();

// Stores the path as the screen's background; null makes the next lookup choose again.
void set_background_picture(const char* path);
// Unless the screen has a picture: a random one of any section but the stadiums, or ":".
// The random pictures come from a generator of the screens' own (started from the clock),
// which leaves the game's draws alone; the seed makes its choices again.
void set_random_background();
void seed_background_choices(uint32_t seed);

// Unless the screen already has a picture: the record's own picture, or (not strict)
// the first found along the kind's fallbacks, or a random one. 0 when nothing was
// stored. Variant non-zero takes the braced pictures.
int set_nation_background(const NATION* nation, int variant, int strict);
int set_club_background(const CLUB* club, int variant, int strict);
int set_stadium_background(const STADIUM* stadium, int variant, int strict);
int set_comp_background(const COMP_RECORD* comp, int variant, int strict);
int set_award_background(const STAFF_COMP* award, int variant, int strict);
int set_staff_background(const STAFF* person, int variant, int strict);

// The relative path of a picture of the record (none: of a random entry), or null.
const char* find_nation_picture(const NATION* nation, int variant);
const char* find_club_picture(const CLUB* club, int variant);
const char* find_stadium_picture(const STADIUM* stadium, int variant);
const char* find_comp_picture(const COMP_RECORD* comp, int variant);
const char* find_award_picture(const STAFF_COMP* award, int variant);
const char* find_staff_picture(const STAFF* person, int variant);

// A person's key: "first second day/month/year" of the birth date, "*" for a missing
// name. False when it does not fit.
bool staff_background_key(const STAFF* person, char* out, std::size_t capacity);
