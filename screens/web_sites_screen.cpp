#include "screens/web_sites_screen.h"

#include <cctype>
#include <cstring>
#include <filesystem>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/comp_screens.h"
#include "screens/credits_screen.h"
#include "screens/screen_frame.h"
#include "text/format.h"

namespace {

constexpr char kPrefix[] = "http://";
constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;
constexpr int kSitesListHeight = 374;  // the list's rows: this over the font's line height
constexpr int kFooterWidgets = 2;      // Back and Next, added after the rows

DISPLAY& sites_display() { return screen_manager.served_display(); }

// The file's characters as text mode gives them (a carriage return before a line feed is
// dropped), up to the read limit; EOF after them.
class TEXT_READER {
 public:
  explicit TEXT_READER(std::FILE* file) : file_(file) {}
  int next() {
    int c = raw();
    if (c == '\r') {
      const int after = raw();
      if (after == '\n') return '\n';
      held_ = after;
    }
    return c;
  }

 private:
  int raw() {
    if (held_ != kNone) {
      const int c = held_;
      held_ = kNone;
      return c;
    }
    if (read_ >= FAN_SITES_READ_MOST) return EOF;
    const int c = std::fgetc(file_);
    if (c != EOF) ++read_;
    return c;
  }
  static constexpr int kNone = -2;
  std::FILE* file_;
  long read_ = 0;
  int held_ = kNone;
};

// Whether the window (the last characters, oldest first) ends in the prefix in any case.
bool ends_in_prefix(const char* window) {
  for (std::size_t i = 0; i < kPrefixLength; ++i)
    if (std::tolower(static_cast<unsigned char>(window[i])) != kPrefix[i]) return false;
  return true;
}

// The address keeps to the left of whose site it is, so that the two never overlap.
// ldb-wrapper: add_site_row 3
void add_site_row(int16_t list, int row, const char* address, const char* who) {
  add_list_text(list, row, 130, 440, address, PIXEL_PALE_GREY);
  char text[100];
  format_text(text, sizeof text, who);
  add_list_text(list, row, 450, 760, text, PIXEL_SKY_BLUE);
}

}  // namespace

std::vector<std::string> read_fan_site_addresses(std::FILE* file, std::size_t most) {
  std::vector<std::string> out;
  if (!file) return out;
  TEXT_READER reader(file);
  // Only the last seven characters count: a prefix is found however long the text before it.
  char window[kPrefixLength] = {};
  std::size_t seen = 0;
  for (int c = reader.next(); c != EOF && out.size() < most; c = reader.next()) {
    std::memmove(window, window + 1, kPrefixLength - 1);
    window[kPrefixLength - 1] = static_cast<char>(c);
    if (++seen < kPrefixLength || !ends_in_prefix(window)) continue;
    std::string address;
    for (c = reader.next(); c != EOF && static_cast<unsigned char>(c) > ' '; c = reader.next())
      if (address.size() < FAN_SITE_ADDRESS_MOST) address += static_cast<char>(c);
    // The rest of the line goes with the entry; an address that ended its line took it all.
    while (c != EOF && c != '\n') c = reader.next();
    out.push_back(address);
    seen = 0;
    if (c == EOF) break;
  }
  return out;
}

std::vector<std::string> read_fan_site_addresses(const char* path, std::size_t most) {
  std::error_code error;
  // Only a plain file: a pipe or a device would hold the draw.
  if (!path || !std::filesystem::is_regular_file(path, error)) return {};
  std::FILE* file = tracked_fopen(path, "rb");
  if (!file) return {};
  std::vector<std::string> out = read_fan_site_addresses(file, most);
  tracked_fclose(file);
  return out;
}

int open_web_sites_screen() { return open_list_screen(draw_web_sites_screen, uefa_coefficients_event); }

void draw_web_sites_screen() {
  draw_information_frame("Web Sites");
  DISPLAY& display = sites_display();
  const int16_t list = add_long_list(110, 145, 780, 535, kSitesListHeight);
  add_list_heading(list, 0, GAME_DEVELOPER_NAME);
  add_site_row(list, 2, GAME_DEVELOPER_SITE, "The developers");
  add_list_text(list, 3, 130, 760, "", PIXEL_PALE_GREY);
  add_list_heading(list, 4, GAME_PUBLISHER_NAME);
  add_site_row(list, 6, GAME_PUBLISHER_SITE, "The publishers");
  add_list_text(list, 7, 130, 760, "", PIXEL_PALE_GREY);
  const std::string path = os_path(make_path("KV3_DATA", FAN_SITES_FILE));
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) {
    add_list_text(list, 8, 130, 760, "", PIXEL_PALE_GREY);
    char text[100];
    format_text(text, sizeof text, "Unofficial Sites");
    add_list_heading(list, 9, text);
    // Every row one widget, within the display's limit with the footer still to come.
    const int room = DISPLAY_MAX_GUIOS - display.guio_count - kFooterWidgets;
    int row = 11;
    for (const std::string& address : read_fan_site_addresses(path.c_str(), room > 0 ? room : 0))
      add_list_text(list, row++, 130, 760, address.c_str(), PIXEL_PALE_GREY);
  }
  finish_list_screen(list);
}
