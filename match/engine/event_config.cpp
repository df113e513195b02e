/*
 * Turns the text of an events file into the shared table of event kinds. A single pass lets the
 * first character of a line decide its meaning: '=' opens a kind, '>' adds a variant to the open
 * kind, and G or R gives text to the variant added last, so line order matters. A second pass over
 * the table then turns the rarity numbers into chance weights and fills in kinds without variants.
 * Damage either stops the reading with a text in `fatal` or is passed to report() while reading
 * goes on.
 */
#include "match/engine/event_config.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/language.h"

// Indexed from 0 by the number on the '=' line, which is the event id minus FIRST_EVENT_ID.
MATCH_EVENT_KIND match_event_kinds[EVENT_KINDS];
const MATCH_EVENT_VARIANT match_event_built_in_variant{};
// Neither parsing nor resetting the table changes this or the loaded flag.
int match_event_config_language = LANGUAGE_NONE;
bool match_event_config_loaded = false;

namespace {

constexpr const char* kSource = "match_events";

void report(int line, const char* text) { report_failure(kSource, line, text); }

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// One line of the file without its line end.
struct Line {
  const char* p;
  const char* end;
};

void skip_blanks(Line& l) {
  while (l.p < l.end && is_blank(*l.p)) ++l.p;
}

// A whole number (blanks before it skipped); false when there is none.
bool read_number(Line& l, long* out) {
  skip_blanks(l);
  const char* p = l.p;
  bool negative = false;
  if (p < l.end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  if (p >= l.end || *p < '0' || *p > '9') return false;
  // The largest value that still takes a digit is 99999999, giving at most 999999999, which fits a
  // 32-bit long. Further digits are dropped but still stepped over, so the comma after them is
  // found.
  long v = 0;
  for (; p < l.end && *p >= '0' && *p <= '9'; ++p)
    if (v < 100000000) v = v * 10 + (*p - '0');  // larger numbers only saturate
  l.p = p;
  *out = negative ? -v : v;
  return true;
}

bool read_comma(Line& l) {
  skip_blanks(l);
  if (l.p >= l.end || *l.p != ',') return false;
  ++l.p;
  return true;
}

// Clamps before narrowing, so 200 becomes 127 instead of wrapping to a negative number.
int8_t to_int8(long v) { return static_cast<int8_t>(std::clamp<long>(v, INT8_MIN, INT8_MAX)); }

// strchr also finds the terminating zero, so '\0' has to be ruled out first.
bool is_token_letter(char c) { return c != '\0' && std::strchr("CDFNOPRTYcdfnoprty", c) != nullptr; }

void check_tokens(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    // A '<' at the very end of the text yields '\0', which is reported as a blank.
    const char c = i + 1 < text.size() ? text[i + 1] : '\0';
    if (is_token_letter(c)) continue;
    char buf[80];
    std::snprintf(buf, sizeof buf, "Unkown event token \"<%c>\" in match event config", c ? c : ' ');
    report(__LINE__, buf);
  }
}

// A sound name from the file names a file in the sounds folder and nothing else.
bool plain_sound_name(const char* name, std::size_t length) {
  // The longest name accepted is 259 characters, leaving one for the terminator.
  if (length >= MATCH_EVENT_SOUND_SIZE) return false;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = name[i];
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    // Two dots in a row are refused anywhere in the name: "goal.wav" passes, "a..wav" does not.
    if (c == '.' && i + 1 < length && name[i + 1] == '.') return false;
  }
  return true;
}

// `fmt` must contain exactly one int conversion; longer results are cut to the buffer.
std::string fatal_text(const char* fmt, int value) {
  char buf[160];
  std::snprintf(buf, sizeof buf, fmt, value);
  return buf;
}

// The check made on the kind opened last before another is opened.
bool kind_complete(int index, std::string* fatal) {
  const MATCH_EVENT_KIND& k = match_event_kinds[index];
  if (k.variants.empty()) {
    *fatal = fatal_text("MATCH_EVENT_HANDLER::read_config() : Event %d has no text", index);
    return false;
  }
  // Report text is optional; only game text is demanded of each variant.
  for (const MATCH_EVENT_VARIANT& v : k.variants)
    if (!v.has_game_text) {
      *fatal = fatal_text("MATCH_EVENT_HANDLER::read_config() : Event %d does not have game text", index);
      return false;
    }
  return true;
}

}  // namespace

const MATCH_EVENT_VARIANT& MATCH_EVENT_KIND::variant(int i) const {
  if (variants.empty()) return match_event_built_in_variant;
  // The empty case has already returned, so the upper bound is at least 0. The reference points
  // into the vector and dies when the table is reset or parsed again.
  return variants[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(variants.size()) - 1))];
}

const MATCH_EVENT_KIND* match_event_kind(int id) {
  // Higher bits go as well as bit 15: 40768 finds the same kind as 8000.
  id &= 0x7FFF;
  if (id < FIRST_EVENT_ID || id > LAST_EVENT_ID) return nullptr;
  return &match_event_kinds[id - FIRST_EVENT_ID];
}

const char* match_event_file_name(int language) {
  switch (language) {
    case LANGUAGE_FRENCH: return "events_fra.cfg";
    case LANGUAGE_GERMAN: return "events_ger.cfg";
    case LANGUAGE_ITALIAN: return "events_ita.cfg";
    case LANGUAGE_SPANISH: return "events_spa.cfg";
    case LANGUAGE_DUTCH: return "events_ned.cfg";
    case LANGUAGE_NORWEGIAN: return "events_nor.cfg";
    case LANGUAGE_PORTUGUESE: return "events_por.cfg";
    case LANGUAGE_SWEDISH: return "events_swe.cfg";
    // LANGUAGE_NONE and unknown ids also end up with the English file.
    default: return "events_eng.cfg";
  }
}

void reset_event_config() {
  for (MATCH_EVENT_KIND& k : match_event_kinds) k = MATCH_EVENT_KIND{};
}

bool parse_event_config(const char* text, std::size_t size, bool verify_sounds, std::string* fatal) {
  // After a false return the table stays partly filled, with weights still unconverted.
  reset_event_config();
  int open = -1;  // the kind the following lines belong to
  const char* p = text;
  const char* const end = text + size;
  for (int line_no = 1; p < end; ++line_no) {
    // The search is bounded by `size`, so the text needs no terminator and the last line no line
    // end.
    const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    Line l{p, eol ? eol : end};
    p = eol ? eol + 1 : end;
    while (l.end > l.p && l.end[-1] == '\r') --l.end;
    if (l.p == l.end) continue;
    // Blanks are not skipped here, so an indented '=' line counts as a comment.
    const char kind = *l.p++;
    if (kind == '=') {
      long v[9];
      for (int i = 0; i < 9; ++i)
        if ((i > 0 && !read_comma(l)) || !read_number(l, &v[i])) {
          *fatal = fatal_text("MATCH_EVENT_HANDLER::read_config() : Bad event line %d in config file", line_no);
          return false;
        }
      // Must run before `open` moves on, while it still names the previous kind.
      if (open >= 0 && !kind_complete(open, fatal)) return false;
      if (v[0] < 0 || v[0] >= EVENT_KINDS) {
        *fatal = fatal_text("MATCH_EVENT_HANDLER::read_config() : Invalid event id %d read from config file",
                            static_cast<int>(v[0]));
        return false;
      }
      // A repeated id overwrites the flags but adds its variants to those already there.
      open = static_cast<int>(v[0]);
      MATCH_EVENT_KIND& k = match_event_kinds[open];
      k.priority = to_int8(v[1]);
      k.silent = to_int8(v[2]);
      k.follow_on = to_int8(v[3]);
      k.highlight = to_int8(v[4]);
      k.keep_back = static_cast<int8_t>(std::clamp<long>(v[5], 0, MATCH_EVENT_MAX_KEEP_BACK));
      k.sound_pan = to_int8(v[6]);
      k.own_sound_slot = to_int8(v[7]);
      k.clears_queue = to_int8(v[8]);
      if (k.follow_on && k.priority == 0)
        report(__LINE__,
               fatal_text("Event ID %d: Has the follow on flag set and it is not a priority event !", open).c_str());
    } else if (kind == '>') {
      if (open < 0) {
        *fatal = "MATCH_EVENT_HANDLER::read_config() : Event variant before any event in config file";
        return false;
      }
      MATCH_EVENT_KIND& k = match_event_kinds[open];
      long weight = 0, hold = 0;
      if (!read_number(l, &weight) || !read_comma(l) || !read_number(l, &hold) || !read_comma(l)) {
        *fatal = fatal_text("MATCH_EVENT_HANDLER::read_config() : Bad event variant line %d in config file", line_no);
        return false;
      }
      // Together with the weight cap this bounds the later sum: 6000 * 327670 = 1966020000 fits an
      // int32.
      if (static_cast<int>(k.variants.size()) >= MATCH_EVENT_MAX_VARIANTS) {
        *fatal = fatal_text("MATCH_EVENT_HANDLER::read_config() : Event %d has too many variants", open);
        return false;
      }
      if (weight <= 0) {
        // The conversion divides by the weight: such a variant counts as the commonest.
        report(__LINE__, fatal_text("MATCH_EVENT_HANDLER::read_config() : Event %d has a variant weight of 0 "
                                    "or less, read as 1", open)
                             .c_str());
        weight = 1;
      }
      // The variant is stored before its sound name is examined, so a refused name leaves it in
      // place without a sound.
      MATCH_EVENT_VARIANT& var = k.variants.emplace_back();
      var.weight = static_cast<int32_t>(std::min<long>(weight, MATCH_EVENT_MAX_WEIGHT));
      var.hold_time = static_cast<int16_t>(std::clamp<long>(hold, INT16_MIN, INT16_MAX));
      k.variant_count = static_cast<int16_t>(k.variants.size());
      // Holds the largest rarity for now; the second pass needs it as the scale.
      k.total_weight = std::max(k.total_weight, var.weight);
      skip_blanks(l);
      const char* name_end = l.end;
      while (name_end > l.p && is_blank(name_end[-1])) --name_end;
      const std::size_t length = static_cast<std::size_t>(name_end - l.p);
      if (length == 0) continue;
      if (!plain_sound_name(l.p, length)) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "MATCH_EVENT_HANDLER::read_config() : Event %d names a sound file "
                      "outside the sounds folder (%.80s)", open, std::string(l.p, std::min<std::size_t>(length, 80)).c_str());
        report(__LINE__, buf);
        continue;
      }
      std::memcpy(var.sound_file, l.p, length);
      var.sound_file[length] = '\0';
      if (verify_sounds) {
        const char* path = make_path("KV3_SOUNDS", var.sound_file);
        if (!file_exists(path)) {
          char buf[MAKE_PATH_SIZE + 80];
          std::snprintf(buf, sizeof buf, "MATCH_EVENT_HANDLER::read_config() : %s not found", path);
          report(__LINE__, buf);
        }
      }
    } else if (kind == 'G' || kind == 'g' || kind == 'R' || kind == 'r') {
      const bool game = kind == 'G' || kind == 'g';
      if (open < 0 || match_event_kinds[open].variants.empty()) {
        *fatal = fatal_text("MATCH_EVENT_HANDLER::read_config() : Event text before any variant at line %d", line_no);
        return false;
      }
      MATCH_EVENT_VARIANT& var = match_event_kinds[open].variants.back();
      bool& has = game ? var.has_game_text : var.has_report_text;
      if (has) {
        *fatal = fatal_text(game ? "MATCH_EVENT_HANDLER::read_config() : Event %d has a second game text"
                                 : "MATCH_EVENT_HANDLER::read_config() : Event %d has a second report text",
                            open);
        return false;
      }
      skip_blanks(l);
      (game ? var.game_text : var.report_text).assign(l.p, l.end);
      // Set even for an empty text, so a bare "G" satisfies kind_complete().
      has = true;
      check_tokens(game ? var.game_text : var.report_text);
    }
    // Any other first character makes the line a comment.
  }
  int missing = 0, first_missing = -1;
  for (int i = 0; i < EVENT_KINDS; ++i) {
    MATCH_EVENT_KIND& k = match_event_kinds[i];
    if (k.variants.empty()) {
      // One variant of the built-in weight is announced, matching what variant() returns for an
      // empty list.
      k.variant_count = 1;
      k.total_weight = match_event_built_in_variant.weight;
      // Reset leaves -1, so 0 or more proves that an '=' line was read.
      if (k.priority >= 0) {
        report(__LINE__, fatal_text("MATCH_EVENT_HANDLER::read_config() : Event %d has no text", i).c_str());
      } else if (missing++ == 0) {
        first_missing = i;
      }
      continue;
    }
    // Rarities 1, 2 and 5 give m = 50 and weights 50, 25 and 10, total 85. The factor 10 keeps
    // some precision in the integer division and makes every weight at least 10.
    const int32_t m = k.total_weight * 10;
    int32_t total = 0;
    for (MATCH_EVENT_VARIANT& v : k.variants) {
      v.weight = m / v.weight;
      total += v.weight;
    }
    k.total_weight = total;
  }
  if (missing > 0) {
    // One line for the kinds the file leaves out, not one box each.
    char buf[160];
    std::snprintf(buf, sizeof buf, "MATCH_EVENT_HANDLER::read_config() : Event %d has no text (%d events are "
                  "not in the config file)", first_missing, missing);
    report(__LINE__, buf);
  }
  return true;
}
