// MEDIA_PUNDITS: the newspapers, radio stations, magazines and websites that run the press
// stories, read from the world folder's pundit.cfg when a game is built or restored. A story
// keeps only an outlet's id and kind; the same file gives the same ids in every game.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct CLUB;

// Outlet kinds.
constexpr uint8_t OUTLET_WEBSITE = 0;
constexpr uint8_t OUTLET_NATIONAL_DAILY = 1;
constexpr uint8_t OUTLET_LOCAL_DAILY = 2;
constexpr uint8_t OUTLET_RADIO = 3;
constexpr uint8_t OUTLET_LOCAL_RADIO = 4;
constexpr uint8_t OUTLET_MAGAZINE = 5;
constexpr uint8_t OUTLET_SPORTS_PAPER = 6;
constexpr uint8_t OUTLET_NATIONAL_SUNDAY = 7;
constexpr uint8_t OUTLET_UNKNOWN = 255;

constexpr const char* PUNDIT_FILE = "pundit.cfg";

struct MEDIA_OUTLET {
  int16_t id;
  char name[200];  // at most 99 characters
  uint8_t type;
  int32_t city;    // a local outlet's town, -1 for a national one
  int32_t nation;
};

struct PUNDIT_TOWNS;
class MEDIA_PUNDITS {
 public:
  // The outlets of the world folder's pundit.cfg; none when it cannot be read.
  MEDIA_PUNDITS();
  // The outlets of the file at the path (for the tests and the tools).
  explicit MEDIA_PUNDITS(const char* path);

  // An outlet of the kind covering the club (a local one of its ground's town), or of the
  // nation (-1 any nation); -1 when none fits. A national daily on a Sunday is a Sunday paper.
  int16_t pick_outlet(const CLUB* club, uint8_t type, int32_t nation) const;
  // The outlet's name, or the kind's generic word when the id is -1 or unknown.
  void outlet_wording(uint8_t type, int16_t id, char* buffer, std::size_t capacity) const;
  static uint8_t outlet_type(const char* keyword);

  const std::vector<MEDIA_OUTLET>& national_outlets() const { return national_; }
  const std::vector<MEDIA_OUTLET>& local_outlets() const { return local_; }
  // The list of outlets as the "-media" switch writes it.
  void write_list(std::FILE* out) const;

 private:
  void read_file(const char* path);
  void read_outlet_line(const char* line, const PUNDIT_TOWNS& towns);
  std::vector<MEDIA_OUTLET> national_;
  std::vector<MEDIA_OUTLET> local_;
  int16_t next_outlet_id_ = 0;
};

// The next field of a line: its text between double quotes, leading blanks and line ends
// dropped, cut to capacity - 1; the character after the closing quote is skipped. An empty
// field at the end of the line.
const char* next_quoted_field(const char* at, char* field, std::size_t capacity);

// The game's outlets, rebuilt from the file for every new or restored game.
extern MEDIA_PUNDITS* media_pundits;
void create_media_pundits();
void destroy_media_pundits();
