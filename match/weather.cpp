/*
 * Derives a fixture's weather, pitch state and postponement verdict from climate thresholds and
 * four random draws kept for each city. Reading the climate sizes the draws by the database's city
 * count, so the cities must be loaded first; a daily step then moves them. A match goes from its
 * city to a region, to the period of its day, to threshold lookups, to a temperature and last to
 * frozen precipitation. The verdict repeats that path and rolls its own chances on top. While no
 * regions are loaded, the object's fallback fields answer instead. News items carry ids and
 * verdict bits, from which the texts are rebuilt.
 */
#include "match/weather.h"

#include <algorithm>
#include <cstring>

#include "club/finance.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "database/city.h"
#include "database/club.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/stadium.h"
#include "news/news.h"
#include "news/news_item.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

WEATHER* weather = nullptr;

namespace {
constexpr const char* kWeatherSource = "weather";
constexpr std::size_t kLineSize = 512;

// True about once in n calls, so a larger n makes the event rarer.
bool chance(int32_t n) { return get_random(n) == 0; }

bool valid_region(int32_t r, int32_t count) { return r >= 0 && r < count; }

// The city a fixture is played in: the stadium's, the home club's ground's, else the home
// nation's capital; -1 none.
int32_t city_of(const FIXTURE* fixture) {
  // A city counts only if city_at finds it, here and in the fallbacks below. decide_match_weather
  // relies on this and uses the city without a null test.
  if (const STADIUM* s = fixture->stadium(); s && city_at(s->city)) return s->city;
  const CLUB* home = fixture->home();
  if (const STADIUM* s = stadium_of(home); s && city_at(s->city)) return s->city;
  if (const NATION* n = nation_of(home); n && city_at(n->capital)) return n->capital;
  return -1;
}

// Guards the narrowing casts to int8_t in read_config, where a larger threshold would change its
// value.
bool in_byte(int v) { return v >= -128 && v <= 127; }
}  // namespace

// No random draw is used, so a class and day give the same temperature whenever they are asked.
// Class 3 on day 100 gives 300 % 8 = 4, plus 14, so 18 degrees; a null fixture counts as day 0.
int match_temperature(int temperature_class, const FIXTURE* fixture) {
  const int day = fixture ? fixture->day : 0;
  // Class 0 takes the day alone: day x 0 would pin it to one degree.
  const int n = temperature_class == 0 ? day : day * temperature_class;
  int t;
  switch (temperature_class) {
    case 0: t = n % 6 + 1; break;
    case 1: t = n % 6 - 5; break;
    case 2: t = n % 7 + 7; break;
    case 3: t = n % 8 + 14; break;
    case 4: t = n % 7 + 22; break;
    case 5: t = n % 6 + 29; break;
    case 6: t = n % 6 + 35; break;
    default: t = -100; break;
  }
  // Below 10 a fixed 2 degrees come off, because scaling would warm a negative temperature: -5 x
  // 0.8 is -4. From 10 up the product is cut to whole degrees, so 18 becomes 14.
  if (fixture && fixture->time_slot == 2) t = t < 10 ? t - 2 : static_cast<int>(t * 0.8);
  return t;
}

// Everything is parsed into a local vector first, so a failing return leaves the regions and the
// city draws as they were. The file stays open for the caller to close.
int WEATHER::read_config(FILE* file) {
  if (!file) { report_failure(kWeatherSource, __LINE__); return __LINE__; }
  char line[kLineSize];
  long count = 0;
  if (!read_config_line(file, line, sizeof line) || std::sscanf(line, "%ld", &count) != 1) {
    report_failure(kWeatherSource, __LINE__, "the region count is missing");
    return __LINE__;
  }
  if (count < 1 || count > WEATHER_MAX_REGIONS) {
    report_failure(kWeatherSource, __LINE__, "the region count is out of range");
    return __LINE__;
  }
  std::vector<CLIMATE_REGION> read(static_cast<std::size_t>(count));
  for (long r = 0; r < count; ++r) {
    CLIMATE_REGION& region = read[static_cast<std::size_t>(r)];
    // The zeroes also end the name, since the copy below writes no terminator.
    std::memset(&region, 0, sizeof region);
    long id = 0;
    char name[kLineSize] = {};
    bool ok = read_config_line(file, line, sizeof line) && std::sscanf(line, "%ld %511s", &id, name) == 2;
    if (ok) {
      region.id = static_cast<int32_t>(id);
      // Names beyond 25 characters are cut; the record keeps the terminator.
      std::memcpy(region.name, name, std::min(std::strlen(name), sizeof region.name - 1));
    }
    // Starting at -1 lets the first period begin on day 0.
    int previous_start = -1;
    for (int p = 0; ok && p < 4; ++p) {
      char label[kLineSize];
      int v[18];
      // The 19 matches are the label and 18 numbers: the start day in v[0], wind in v[1..5],
      // precipitation in v[6..10] and temperature in v[11..17]. The letters and commas must stand
      // in the line as written.
      ok = read_config_line(file, line, sizeof line) &&
           std::sscanf(line,
                       "%511s %d, W%d, W%d, W%d, W%d, W%d, P%d, P%d, P%d, P%d, P%d, H%d, H%d, H%d, H%d, H%d, "
                       "H%d, H%d",
                       label, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11],
                       &v[12], &v[13], &v[14], &v[15], &v[16], &v[17]) == 19;
      if (!ok) break;
      // Start days ascend within the year; thresholds are signed bytes.
      ok = v[0] >= 0 && v[0] <= 365 && v[0] > previous_start;
      // Starts at 1 because the start day is kept in 16 bits and has its own range check.
      for (int k = 1; ok && k < 18; ++k) ok = in_byte(v[k]);
      if (!ok) break;
      previous_start = v[0];
      CLIMATE_PERIOD& period = region.periods[p];
      period.start_day = static_cast<int16_t>(v[0]);
      for (int k = 0; k < 5; ++k) period.wind[k] = static_cast<int8_t>(v[1 + k]);
      for (int k = 0; k < 5; ++k) period.precipitation[k] = static_cast<int8_t>(v[6 + k]);
      for (int k = 0; k < 7; ++k) period.temperature[k] = static_cast<int8_t>(v[11 + k]);
    }
    // Periods are filled in place, so a region that fails halfway must be dropped whole. With a
    // count of 5 and a fault in the third region (r = 2), two regions remain.
    if (!ok) {
      // A region that cannot be read stops the reading; the first is the only one that must be.
      if (r == 0) { report_failure(kWeatherSource, __LINE__, "the first climate region cannot be read"); return __LINE__; }
      read.resize(static_cast<std::size_t>(r));
      break;
    }
  }
  regions = std::move(read);
  // Must stay equal to the vector's size, as valid_region checks an index against this count
  // before regions is read with it.
  region_count = static_cast<int32_t>(regions.size());
  const int32_t cities = db_city_count > 0 ? db_city_count : 0;
  city_draws.assign(static_cast<std::size_t>(cities) * 4, 0);
  for (int32_t c = 0; c < cities; ++c) {
    uint8_t* d = &city_draws[static_cast<std::size_t>(c) * 4];
    // The mean of two draws makes middling values likelier than extremes.
    for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((get_random(100) + get_random(100)) / 2);
    d[3] = static_cast<uint8_t>(get_random(3));
  }
  return 0;
}

int WEATHER::load_config(const char* path) {
  FILE* file = path ? open_regular_file(path, "r") : nullptr;
  if (!file) { report_failure(kWeatherSource, __LINE__, "weather.cfg cannot be opened"); return __LINE__; }
  // read_config leaves the file open on each of its exits, so it is closed here whatever the
  // result.
  const int result = read_config(file);
  std::fclose(file);
  return result;
}

// Each of the three weather draws moves halfway to a new random number: 80 with a fresh 20 becomes
// 50. The fourth is redrawn on about one day in ten, so it tends to hold for longer.
void WEATHER::daily_update() {
  for (std::size_t c = 0; c + 3 < city_draws.size(); c += 4) {
    for (int k = 0; k < 3; ++k) {
      int v = (city_draws[c + k] + get_random(100)) / 2;
      city_draws[c + k] = static_cast<uint8_t>(v < 0 ? 0 : v > 100 ? 100 : v);
    }
    if (chance(10)) city_draws[c + 3] = static_cast<uint8_t>(get_random(3));
  }
}

// The last period runs over the turn of the year. With starts 60, 150, 240 and 330, day 20 gives
// 3, day 100 gives 0 and day 330 gives 3 again. This needs the ascending starts that read_config
// enforces.
int WEATHER::period_of(const CLIMATE_REGION& region, int day) {
  const CLIMATE_PERIOD* p = region.periods;
  if (day < p[0].start_day) return 3;
  if (day < p[1].start_day) return 0;
  if (day < p[2].start_day) return 1;
  return day >= p[3].start_day ? 3 : 2;
}

// Thresholds are cumulative: the first one above the draw decides. Wind thresholds 40, 70, 85, 95,
// 100 and a draw of 72 give wind 2, and a draw equal to a threshold passes to the next. If none is
// above the draw, wind and precipitation stay 0 and the class 3. The temperature is left at 0 for
// the caller to fill.
MATCH_WEATHER WEATHER::weather_of(const CLIMATE_PERIOD& period, const uint8_t draws[4], int16_t,
                                  int* temperature_class) {
  MATCH_WEATHER w = {0, 0, 0, static_cast<int8_t>(draws[3])};
  const int d0 = draws[0], d1 = draws[1], d2 = draws[2];
  w.wind = 0;
  for (int k = 0; k < 5; ++k)
    if (d0 < period.wind[k]) { w.wind = static_cast<int8_t>(k); break; }
  // Maps the threshold's position to a precipitation code; the fifth gives 5, so code 4 does not
  // come from here.
  static constexpr int8_t kRain[5] = {0, 1, 2, 3, 5};
  w.precipitation = 0;
  for (int k = 0; k < 5; ++k)
    if (d1 < period.precipitation[k]) { w.precipitation = kRain[k]; break; }
  // The first two are swapped to run from cold to warm: class 1 lies at -5 to 0 degrees, class 0
  // at 1 to 6.
  static constexpr int kClass[7] = {1, 0, 2, 3, 4, 5, 6};
  int cls = 3;
  for (int k = 0; k < 7; ++k)
    if (d2 < period.temperature[k]) { cls = kClass[k]; break; }
  *temperature_class = cls;
  return w;
}

// Makes no random draw, so a fixture gets the same weather on each call until the city draws
// change. Without regions, out receives the held match_weather and the result is 0.
int WEATHER::decide_match_weather(MATCH_WEATHER* out, const FIXTURE* fixture) {
  if (!out) return 0;
  if (regions.empty()) {
    *out = match_weather;
    return 0;
  }
  MATCH_WEATHER w = {0, 0, 0, 0};
  // Dry, still and class 2 (7 to 13 degrees by day) stand when the city is unknown or has no
  // draws.
  int cls = 2;
  const int32_t city = fixture ? city_of(fixture) : -1;
  const std::size_t slot = static_cast<std::size_t>(city) * 4;
  if (city >= 0 && slot + 3 < city_draws.size()) {
    const CITY* c = city_at(city);
    int32_t region = c->climate_region;
    // A city without a usable region borrows its capital's, then takes region 0, which exists
    // because regions is not empty here.
    if (!valid_region(region, region_count)) {
      const NATION* n = nation_at(c->nation);
      const CITY* capital = n ? city_at(n->capital) : nullptr;
      region = capital && valid_region(capital->climate_region, region_count) ? capital->climate_region : 0;
    }
    const CLIMATE_REGION& r = regions[static_cast<std::size_t>(region)];
    w = weather_of(r.periods[period_of(r, fixture->day)], &city_draws[slot], fixture->day, &cls);
  }
  w.temperature = static_cast<int8_t>(match_temperature(cls, fixture));
  // Needs the final temperature, so it comes after the evening cooling. Rain turns into sleet,
  // hail or snow by the city's fourth draw: a downpour (5) becomes 8, 7 or 9 for draws 0, 1 and 2.
  // At exactly 0 degrees the rain stays rain.
  if (w.temperature < 0) {
    const int d3 = w.city_draw;
    switch (w.precipitation) {
      case 1: w.precipitation = 6; break;
      case 2: case 3: w.precipitation = static_cast<int8_t>(d3 == 0 ? 6 : d3 == 1 ? 7 : 8); break;
      case 5: w.precipitation = static_cast<int8_t>(d3 == 0 ? 8 : d3 == 1 ? 7 : 9); break;
      default: break;
    }
  }
  *out = w;
  return 1;
}

// The branches are tried in order, and whatever fits none gives a normal pitch, sleet (6) and hail
// (7) among them. Heating and a larger capacity tend to give the better state: in a mild downpour
// without heating, 17500 is waterlogged and 17501 muddy.
uint8_t WEATHER::pitch_of(const MATCH_WEATHER& w, int32_t c, bool s, int r) {
  const int t = w.temperature, p = w.precipitation;
  const bool mild = t >= 1 && t <= 28;
  if (p == 5 && mild) return s ? (c > 27500 ? PITCH_DAMP : PITCH_MUDDY) : (c <= 17500 ? PITCH_WATERLOGGED : PITCH_MUDDY);
  if (p == 1 && mild) return s ? ((c > 27500 ? r < 4 : r < 6) ? PITCH_DAMP : PITCH_NORMAL) : PITCH_DAMP;
  if ((p == 2 || p == 3) && mild)
    return s ? ((c > 27500 ? r == 0 : r < 4) ? PITCH_DAMP : PITCH_NORMAL) : (r < 3 ? PITCH_DAMP : PITCH_NORMAL);
  if (p == 4 && mild)
    return s ? (c > 27500 ? (r < 3 ? PITCH_DAMP : PITCH_NORMAL) : PITCH_DAMP) : (c > 17500 ? PITCH_DAMP : PITCH_MUDDY);
  if (t < 1 && (p == 1 || p == 8))
    return s ? PITCH_DAMP : c > 45000 ? PITCH_DAMP : c <= 12500 ? PITCH_FROZEN : PITCH_MUDDY;
  if (p == 9) return s ? (c > 30000 ? PITCH_DAMP : PITCH_MUDDY) : (c <= 20000 ? PITCH_SNOWY : PITCH_MUDDY);
  if (p == 0 && t >= 29) return c <= 35000 ? PITCH_HARD : PITCH_DRY;
  return PITCH_NORMAL;
}

// The draw r comes from the fixture's own ids and day, so repeated calls agree for the same
// weather. Adding 20 before the second remainder keeps r in 0..19 for a negative sum: -1 gives 19.
uint8_t WEATHER::get_pitch_condition(const MATCH_WEATHER* w, const FIXTURE* fixture) {
  if (regions.empty()) return pitch_condition;
  if (!w || !fixture) return PITCH_NORMAL;
  const STADIUM* s = fixture->stadium();
  if (!s || s->retractable_roof) return PITCH_NORMAL;
  const int sum = fixture->away_id + fixture->day + fixture->home_id + fixture->comp_id;
  const int r = (sum % 20 + 20) % 20;
  return pitch_of(*w, s->capacity, s->undersoil_heating != 0, r);
}

// Rolls chances, so two calls with the same weather can differ. Codes other than 5, 8 and 9 give
// no verdict.
uint8_t WEATHER::weather_verdict(const MATCH_WEATHER& w, int32_t c, bool s, bool pro) {
  switch (w.precipitation) {
    case 5: {
      if (w.temperature < 1 || w.temperature > 13 || s || c > 20000) return 0;
      const int32_t odds = c > 12500 ? 250 : c > 5000 ? (pro ? 150 : 30) : (pro ? 50 : 10);
      return chance(odds) ? WEATHER_POSTPONED_WATERLOGGED : 0;
    }
    case 8:
      if (s || c > 15000) return 0;
      // Of 16 such matches on average 12 are postponed, 1 is abandoned and 3 are played.
      if (c > 7500 && pro) return chance(4) ? (chance(4) ? WEATHER_ABANDONED_SNOW : 0) : WEATHER_POSTPONED_BAD;
      if (c <= 7500 && !pro) {
        if (!chance(25)) return WEATHER_POSTPONED_BAD;
        return chance(3) ? 0 : WEATHER_ABANDONED_SNOW;
      }
      if (chance(30)) return WEATHER_ABANDONED_SNOW;
      return chance(15) ? 0 : WEATHER_POSTPONED_BAD;
    case 9: {
      const bool gale = w.wind == 4;
      // Heating saves the match 19 times in 20, or 9 in 10 in a gale; otherwise it faces the same
      // rolls as an unheated ground.
      if (s && !chance(gale ? 10 : 20)) return 0;
      if (c > 10000) {
        if (!chance(gale ? 20 : 10)) return WEATHER_POSTPONED_BAD;
        return chance(gale ? 10 : 4) ? WEATHER_ABANDONED_SNOW : 0;
      }
      if (chance(50)) return WEATHER_ABANDONED_SNOW;
      return chance(gale ? 8 : 4) ? 0 : WEATHER_POSTPONED_BAD;
    }
    default:
      return 0;
  }
}

bool WEATHER::season_end_forces_play(const DATE& end, const DATE& today) {
  const int e = end.get_day_of_year(), year = today.get_year(), day = today.get_day_of_year();
  // With an end on day 150, play is forced from day 91 of that year. An end on day 30 takes the
  // other path: from day 341 of the year before up to day 30.
  if (e > 60) return end.get_year() == year && day > e - 60;
  // An end early in the year: late in the year before it, or this year up to the end.
  return (end.get_year() == year + 1 && day > 340) || (end.get_year() == year && day <= e);
}

// Each call rolls afresh, so asking again about one fixture can change the answer.
uint8_t WEATHER::should_postpone(const FIXTURE* fixture) {
  if (regions.empty()) return verdict;
  if (!fixture) return 0;
  const STADIUM* s = fixture->stadium();
  const CLUB* home = fixture->home();
  // Only league matches at an open ground in a city are at the weather's mercy.
  if (!s || !city_at(s->city) || s->capacity == 0 || !fixture->comp() || !home || home->division == NO_LINK ||
      fixture->comp_id != home->division || s->retractable_roof)
    return 0;
  // Every club has a season group (the European clubs' at the least); its dates are given
  // whether or not its season is running.
  DATE start, end;
  get_club_season_dates(home, &start, &end);
  if (season_end_forces_play(end, current_date)) return 0;
  if (fixture->time_slot == 2) {
    const CLUB_FINANCE* money = ::finance ? ::finance->get_club_finance(home) : nullptr;
    // No finance record counts as status 0, so the record is read below only when it exists.
    const int status = money ? money->financial_status() : 0;
    const int32_t odds = status == -2 ? 1000 : status == -1 && money->maintenance_arrears > 15 ? 2500 : 5000;
    if (chance(odds)) return WEATHER_ABANDONED_FLOODLIGHTS;
  }
  MATCH_WEATHER w;
  decide_match_weather(&w, fixture);
  return weather_verdict(w, s->capacity, s->undersoil_heating != 0, home->status == CLUB_PROFESSIONAL);
}

std::string WEATHER::get_pitch_text(uint8_t code) {
  switch (code) {
    case PITCH_MUDDY: return "Muddy";
    case PITCH_DAMP: return "Damp";
    case PITCH_DRY: return "Dry";
    case PITCH_WATERLOGGED: return "Water-logged";
    case PITCH_FROZEN: return "Frozen";
    case PITCH_SNOWY: return "Snowy";
    case PITCH_HARD: return "Hard";
    default: return "Normal";
  }
}

// Dry is named only when there is no wind to name: "Dry, 15" against "Gusty, 15", before the
// degree sign. Code 4 has no word and takes the invalid text. The degree sign and the C are
// separate literals because C would otherwise be read as another hex digit of the escape.
std::string WEATHER::get_weather_text(const MATCH_WEATHER& w) {
  static const char* const kWind[] = {"", "Breezy", "Gusty", "Strong Wind", "Gale"};
  static const char* const kRain[] = {"Dry", "Wet", "Drizzle", "Shower", nullptr, "Downpour",
                                      "Sleet", "Hail", "Light Snow", "Heavy Snow"};
  char buffer[64];
  std::string wind, rain;
  if (w.wind >= 0 && w.wind <= 4) {
    wind = kWind[w.wind];
  } else {
    std::snprintf(buffer, sizeof buffer, "Invalid Wind: %d", w.wind);
    wind = buffer;
  }
  if (w.precipitation == 0) {
    rain = wind.empty() ? "Dry" : "";
  } else if (w.precipitation > 0 && w.precipitation <= 9 && kRain[w.precipitation]) {
    rain = kRain[w.precipitation];
  } else {
    std::snprintf(buffer, sizeof buffer, "Invalid WeatherSeasonPrecipitation: %d", w.precipitation);
    rain = buffer;
  }
  // The game's texts are cp1252: the degree sign is one byte.
  std::snprintf(buffer, sizeof buffer, "%d\xB0" "C", w.temperature);
  if (!wind.empty() && !rain.empty()) return wind + ", " + rain + ", " + buffer;
  return (rain.empty() ? wind : rain) + ", " + buffer;
}

namespace {
// Parameters 0 to 3 hold home, away, competition and verdict, the layout that names_of and both
// news texts read back.
int weather_news(int32_t type, const FIXTURE* fixture, uint8_t reason) {
  if (!fixture || !::news || current_date.is_before(game_start_date)) return 0;
  NEWS_ITEM item(type, 0);
  item.set_param(0, fixture->home_id);
  item.set_param(1, fixture->away_id);
  item.set_param(2, fixture->comp_id);
  item.set_param(3, reason);
  int added = 0;
  for (const CLUB* club : {fixture->home(), fixture->away()})
    if (club && club_has_human_manager(club)) added += ::news->add_for_club(&item, club);
  return added;
}

struct MatchNames {
  std::string home, away, league;
};

// Names are looked up when the text is made, not when the item was; an id that finds nothing gives
// an empty name.
MatchNames names_of(const NEWS_ITEM& item) {
  const CLUB* home = club_at(item.get_param(0));
  const CLUB* away = club_at(item.get_param(1));
  const COMP_RECORD* comp = comp_at(item.get_param(2));
  return {home ? home->long_name : "", away ? away->long_name : "", comp ? comp->name : ""};
}

std::string match_text(const MatchNames& n, const char* ending) {
  return "The " + n.league + " match between " + n.home + " and " + n.away + ending;
}
}  // namespace

int WEATHER::postponement_news(const FIXTURE* fixture, uint8_t reason) {
  return weather_news(NEWS_MATCH_POSTPONED, fixture, reason);
}

int WEATHER::abandonment_news(const FIXTURE* fixture, uint8_t code) {
  return weather_news(NEWS_MATCH_ABANDONED, fixture, code);
}

std::string WEATHER::postponement_news_text(const NEWS_ITEM& item, bool headline) {
  const MatchNames n = names_of(item);
  if (headline) return n.home + " vs " + n.away + " " + n.league + " match postponed";
  // The bits are tested one at a time, as a verdict also carries its postpone bit: 5 is 1 + 4 and
  // gives bad weather, 9 is 1 + 8 and gives the water-logged text.
  const int32_t v = item.get_param(3);
  if (v & WEATHER_BAD) return match_text(n, " has been postponed due to bad weather.");
  if (v & WEATHER_WATERLOGGED) return match_text(n, " has been postponed due to a water-logged pitch.");
  if (v & WEATHER_FLOODLIGHTS) return match_text(n, " has been postponed due to flood-light failure.");
  return match_text(n, " has been postponed.");
}

std::string WEATHER::abandonment_news_text(const NEWS_ITEM& item, bool headline) {
  const MatchNames n = names_of(item);
  if (headline) return n.home + " vs " + n.away + " " + n.league + " match abandoned";
  // An abandonment carries bit 2 beside its cause: 18 is 2 + 16 and gives the floodlight text, 6
  // is 2 + 4 and gives the snow text.
  const int32_t v = item.get_param(3);
  if (v & WEATHER_FLOODLIGHTS)
    return match_text(n, " has been abandoned due to floodlight failure during the match.");
  if (v & WEATHER_BAD) return match_text(n, " was abandoned due to excessive snowfall making play untenable.");
  if (v & WEATHER_WATERLOGGED)
    return match_text(n, " has been abandoned due to a water-logged condition of the pitch.");
  return match_text(n, " was abandoned and will be replayed at a later date.");
}
