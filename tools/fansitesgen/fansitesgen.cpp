// Writes "fancluburls.txt", the unofficial web sites the Web Sites screen lists: invented
// supporters' sites of the professional clubs of the world's played nations, one line
// each, "http://<address> <site name>", every address under the reserved ".example"
// domain. The same world gives the same file.
//
//   fansitesgen <world folder> <data folder> <fixtures folder>
//
// The fixtures folder receives the small files the reader's tests read: a prefix in mixed
// case, text before the prefix, an address that ends its line, a prefix after more than
// 255 other characters, an address longer than 255 characters, carriage returns, and an
// empty file.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "database/club.h"
#include "database/database.h"
#include "database/db_files.h"
#include "database/nation.h"
#include "platform/failure.h"
#include "screens/web_sites_screen.h"

namespace fs = std::filesystem;

namespace {

// The club's name as an address part: letters and digits, a hyphen between words.
std::string slug(const char* name) {
  std::string out;
  for (const char* c = name; *c; ++c) {
    const auto u = static_cast<unsigned char>(*c);
    if (std::isalnum(u) && u < 128)
      out += static_cast<char>(std::tolower(u));
    else if (!out.empty() && out.back() != '-')
      out += '-';
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out;
}

uint32_t name_hash(const std::string& text) {
  uint32_t h = 2166136261u;
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

struct SITE_KIND {
  const char* address;  // %s: the club's address part
  const char* name;     // %s: the club's short name
};
constexpr SITE_KIND kKinds[] = {
    {"www.%s-supporters.example/", "%s Supporters Online"},       {"%s.fanzine.example/", "The %s Fanzine"},
    {"www.terrace-talk.example/%s/", "Terrace Talk: %s"},         {"www.%s-till-i-die.example/", "%s Till I Die"},
    {"www.away-days.example/clubs/%s.html", "Away Days with %s"}, {"%s-archive.example/", "The %s Archive"},
};
constexpr int kKindCount = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);

std::string filled(const char* pattern, const std::string& value) {
  char text[300];
  std::snprintf(text, sizeof text, pattern, value.c_str());
  return text;
}

std::string fan_sites_text() {
  std::string out;
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& club = db_clubs[i];
    const NATION* nation = nation_of(&club);
    if (is_national_team(&club) || !nation || !nation_is_played(*nation) || !division_of(&club) ||
        club.status != CLUB_PROFESSIONAL)
      continue;
    const std::string part = slug(club.short_name);
    if (part.empty()) continue;
    const uint32_t h = name_hash(part);
    // One site a club, a second for one in three.
    const int sites = h % 3 == 0 ? 2 : 1;
    for (int s = 0; s < sites; ++s) {
      const SITE_KIND& kind = kKinds[(h / 3 + static_cast<uint32_t>(s) * 5) % kKindCount];
      out += "http://" + filled(kind.address, part) + " " + filled(kind.name, club.short_name) + "\n";
    }
  }
  return out;
}

bool write_file(const fs::path& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

struct FIXTURE {
  const char* name;
  std::string text;
};

std::vector<FIXTURE> fixtures() {
  return {
      {"mixed_case.txt",
       "HtTp://www.first.example/ First\nhttp://second.example/ Second\nHTTP://THIRD.EXAMPLE/ Third\n"},
      {"text_before.txt",
       "Our favourite: http://www.first.example/ First\nno address here\nsee http://second.example/\n"},
      {"ends_line.txt", "http://www.first.example/\nhttp://www.second.example/ Second\nhttp://third.example/"},
      {"long_before.txt", std::string(300, 'x') + " http://www.after.example/ After\n"},
      {"long_address.txt", "http://" + std::string(300, 'a') + ".example/ Long\nhttp://short.example/ Short\n"},
      {"carriage_returns.txt", "http://www.first.example/\r\nhttp://www.second.example/ Second\r\n"},
      {"empty.txt", ""},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: fansitesgen <world folder> <data folder> <fixtures folder>\n");
    return 2;
  }
  set_message_box_sink(MessageBoxSink::log);
  if (!load_database_tables(argv[1])) {
    std::fprintf(stderr, "fansitesgen: cannot load the world: %s\n", database_load_error());
    return 1;
  }
  const std::string sites = fan_sites_text();
  free_world_database();
  const fs::path data = argv[2], folder = argv[3];
  std::error_code error;
  fs::create_directories(data, error);
  fs::create_directories(folder, error);
  if (!write_file(data / FAN_SITES_FILE, sites)) {
    std::fprintf(stderr, "fansitesgen: cannot write %s\n", (data / FAN_SITES_FILE).c_str());
    return 1;
  }
  for (const FIXTURE& f : fixtures())
    if (!write_file(folder / f.name, f.text)) {
      std::fprintf(stderr, "fansitesgen: cannot write %s\n", (folder / f.name).c_str());
      return 1;
    }
  return 0;
}
