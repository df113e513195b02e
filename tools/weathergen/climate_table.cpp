/*
 * Reads a text table of climate regions and turns it into the game's weather configuration.
 * Parsing checks each line and collects a region's nations, continents and seasonal shares in
 * percent. For output, drift_distribution() works out how often the daily weather value falls
 * below each number, and thresholds() uses that to turn the shares into cut-off values. The season
 * order and the 5, 5 and 7 split of the bands are shared by parser and writer, so they must change
 * together. Parse, read and write return false with a message in error when they fail.
 */
#include "tools/weathergen/climate_table.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// The position here is the season's index in shares, in the parser's seen flags and in kNorth and
// kSouth below.
constexpr const char* kSeasons[4] = {"winter", "spring", "summer", "autumn"};
// Together 17 numbers a season, stored in one row: wind at 0 to 4, rain at 5 to 9, temperature at
// 10 to 16.
constexpr int kBands[3] = {5, 5, 7};
constexpr const char* kBandWords[3] = {"wind", "rain", "temperature"};

// Carriage returns count as blanks because the file is read in binary and may have Windows line
// ends. A string of blanks alone gives an empty one.
std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Splits at commas only, so names may contain spaces. Empty parts are dropped: "A, , B" gives two
// entries.
std::vector<std::string> list_of(const std::string& rest) {
  std::vector<std::string> out;
  std::stringstream in(rest);
  std::string part;
  while (std::getline(in, part, ','))
    if (!trim(part).empty()) out.push_back(trim(part));
  return out;
}

// Reads "WORD a b c .." for one band of a season line.
bool read_band(std::istringstream& in, int band, int* out) {
  std::string word;
  // The word must be the one for this band, which fixes the order wind, rain, temperature.
  if (!(in >> word) || word != kBandWords[band]) return false;
  int sum = 0;
  for (int k = 0; k < kBands[band]; ++k) {
    // Negative shares are refused one by one, since 120 and -20 would still pass the sum check.
    if (!(in >> out[k]) || out[k] < 0) return false;
    sum += out[k];
  }
  return sum == 100;
}

}  // namespace

int CLIMATE_TABLE::find(const std::string& name) const {
  for (std::size_t i = 0; i < regions.size(); ++i)
    if (regions[i].name == name) return static_cast<int>(i);
  return -1;
}

// Looks through the nations of every region before any continent, so a nation named in a later
// region wins over an earlier region that holds its continent. Within each pass the first match
// counts; -1 means neither was found.
int CLIMATE_TABLE::region_of(const std::string& nation, const std::string& continent) const {
  for (std::size_t i = 0; i < regions.size(); ++i)
    for (const std::string& n : regions[i].nations)
      if (n == nation) return static_cast<int>(i);
  for (std::size_t i = 0; i < regions.size(); ++i)
    for (const std::string& c : regions[i].continents)
      if (c == continent) return static_cast<int>(i);
  return -1;
}

// Replaces what the table held. After a failure the table keeps the regions read so far and should
// not be used.
bool parse_climate_table(const std::string& text, CLIMATE_TABLE& table, std::string& error) {
  table.regions.clear();
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // Runs parallel to table.regions, one set of four flags per region, so both must grow together.
  std::vector<std::array<bool, 4>> seen;
  while (std::getline(lines, line)) {
    // Counted before blank and comment lines are skipped, so messages give the line's real place
    // in the text.
    ++number;
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string word;
    in >> word;
    // Returns false itself, so a check can report and leave in one statement.
    auto fail = [&](const std::string& why) {
      error = "climates line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (word == "region") {
      CLIMATE_SOURCE r;
      std::string side;
      if (!(in >> r.name >> side) || (side != "north" && side != "south")) return fail("region NAME north|south");
      if (r.name.size() > 25) return fail("a region name has at most 25 characters");
      // The game reads the name as one plain word.
      for (const char ch : r.name)
        if (!std::isalnum(static_cast<unsigned char>(ch)) || static_cast<unsigned char>(ch) > 127)
          return fail("a region name is one word of letters and digits");
      if (table.find(r.name) >= 0) return fail("region " + r.name + " twice");
      r.south = side == "south";
      table.regions.push_back(r);
      seen.push_back({});
      continue;
    }
    if (table.regions.empty()) return fail("no region yet");
    CLIMATE_SOURCE& r = table.regions.back();
    std::string rest;
    std::getline(in, rest);
    if (word == "nations") {
      for (const std::string& n : list_of(rest)) r.nations.push_back(n);
      continue;
    }
    if (word == "continent") {
      // The whole rest of the line is one continent, without splitting at commas; further
      // continents need lines of their own.
      r.continents.push_back(trim(rest));
      continue;
    }
    int season = -1;
    for (int s = 0; s < 4; ++s)
      if (word == kSeasons[s]) season = s;
    if (season < 0) return fail("unknown word " + word);
    std::istringstream bands(rest);
    int* out = r.shares[static_cast<std::size_t>(season)].data();
    if (!read_band(bands, 0, out) || !read_band(bands, 1, out + 5) || !read_band(bands, 2, out + 10))
      return fail("a season needs wind, rain and temperature shares, each summing to 100");
    seen.back()[static_cast<std::size_t>(season)] = true;
  }
  // Checked only after the last line, because a region's seasons may come in any order.
  for (std::size_t i = 0; i < table.regions.size(); ++i)
    for (int s = 0; s < 4; ++s)
      if (!seen[i][static_cast<std::size_t>(s)]) {
        error = "region " + table.regions[i].name + " lacks its " + kSeasons[s];
        return false;
      }
  if (table.regions.empty()) {
    error = "the climate table has no region";
    return false;
  }
  return true;
}

bool read_climate_table(const std::string& path, CLIMATE_TABLE& table, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::stringstream text;
  // An empty file leaves an empty text, which the parser reports as a table without regions.
  text << in.rdbuf();
  return parse_climate_table(text.str(), table, error);
}

// Entry t of the result is the chance that a city's value is below t, rising from 0 at entry 0 to
// 1 at entry 101.
std::array<double, 102> drift_distribution() {
  // A city starts from the mean of two draws 0..99 and each day takes the mean of its
  // value and a fresh draw; after a few weeks the share of each value no longer moves.
  std::array<double, 101> p{};
  // Each of the 10000 pairs weighs 1e-4, so the shares sum to 1. Value 0 comes from the pairs
  // (0,0), (0,1) and (1,0) and gets 3e-4.
  for (int a = 0; a < 100; ++a)
    for (int b = 0; b < 100; ++b) p[static_cast<std::size_t>((a + b) / 2)] += 1e-4;
  for (int day = 0; day < 60; ++day) {
    std::array<double, 101> next{};
    // Spreads each value's share evenly over the 100 possible draws: from 50, the next day lies
    // between 25 and 74. It fills a separate array because the old shares are needed until the
    // pass ends.
    for (int v = 0; v <= 100; ++v)
      for (int u = 0; u < 100; ++u) next[static_cast<std::size_t>((v + u) / 2)] += p[static_cast<std::size_t>(v)] / 100;
    p = next;
  }
  std::array<double, 102> below{};
  for (int t = 1; t <= 101; ++t) below[static_cast<std::size_t>(t)] = below[static_cast<std::size_t>(t - 1)] + p[static_cast<std::size_t>(t - 1)];
  return below;
}

namespace {

// The thresholds of one band set: the t whose share of draws below it lies nearest to each
// cumulative share; a last cumulative share of 100 takes every draw.
void thresholds(const int* shares, int bands, const std::array<double, 102>& below, int* out) {
  // Shares 40, 30, 30, 0, 0 add up to 40, 70, 100, 100, 100, so the last three thresholds are all
  // 101.
  int cumulative = 0, previous = 0;
  for (int k = 0; k < bands; ++k) {
    cumulative += shares[k];
    // Starting at the previous threshold keeps the row from ever falling. A band with share 0
    // repeats the threshold before it and so takes no draws.
    int best = previous;
    if (cumulative >= 100) best = 101;
    else
      for (int t = previous; t <= 101; ++t)
        if (std::fabs(below[static_cast<std::size_t>(t)] - cumulative / 100.0) <
            std::fabs(below[static_cast<std::size_t>(best)] - cumulative / 100.0))
          best = t;
    out[k] = best;
    previous = best;
  }
}

}  // namespace

std::string weather_config_text(const CLIMATE_TABLE& table) {
  // Computed once, since the distribution does not depend on the region.
  const std::array<double, 102> below = drift_distribution();
  // Periods start at these days; the first holds spring in the north.
  static constexpr int kStarts[4] = {60, 152, 244, 335};
  static constexpr int kNorth[4] = {1, 2, 3, 0};  // spring, summer, autumn, winter
  static constexpr int kSouth[4] = {3, 0, 1, 2};  // autumn, winter, spring, summer
  std::ostringstream out;
  out << "# The climate regions of the game's weather, written by weathergen.\n";
  out << table.regions.size() << "\n";
  for (std::size_t i = 0; i < table.regions.size(); ++i) {
    const CLIMATE_SOURCE& r = table.regions[i];
    out << i + 1 << " " << r.name << "\n";
    for (int p = 0; p < 4; ++p) {
      // In the period starting at day 60 a northern region gets index 1, spring, and a southern
      // one index 3, autumn.
      const int season = (r.south ? kSouth : kNorth)[p];
      const int* shares = r.shares[static_cast<std::size_t>(season)].data();
      int t[17];
      thresholds(shares, 5, below, t);
      thresholds(shares + 5, 5, below, t + 5);
      thresholds(shares + 10, 7, below, t + 10);
      out << kSeasons[season] << " " << kStarts[p];
      // The letter tells the game's reader which band a threshold belongs to: five W for wind,
      // five P for rain, seven H for temperature.
      for (int k = 0; k < 17; ++k) out << ", " << (k < 5 ? "W" : k < 10 ? "P" : "H") << t[k];
      out << "\n";
    }
  }
  return out.str();
}

bool write_weather_config(const CLIMATE_TABLE& table, const std::string& path, std::string& error) {
  std::ofstream out(path, std::ios::binary);
  out << weather_config_text(table);
  // A stream that did not open ignores the output and stays failed, so this check also covers a
  // path that cannot be opened.
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
