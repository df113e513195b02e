// The commentary of a watched match: each event's line built from its template with the
// names of players, clubs, competition and referee, in its side's colours, with its sound
// and hold time; and the report text of a stored event.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "comp/round_names.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/person_names.h"
#include "match/engine/event_config.h"
#include "match/engine/match_events.h"
#include "match/match_record.h"
#include "platform/collation.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/remote_display.h"
#include "platform/screen_manager.h"
#include "platform/sound.h"
#include "platform/textutil.h"
#include "platform/window.h"
#include "text/format.h"
#include "text/grammar.h"
#include "platform/language.h"

namespace {

// Turns an event's template into a finished line, either for a screen widget or for a report. Both
// routes pick a variant and a "|" part, and expand_part walks that part, handing its tokens to
// expand_token with one TemplateState. That state carries the colours and the colour side from
// token to token, so token order matters. The screen route then trims the line, sends it and
// records the start clock, hold time and sound slot that commentary_ready polls. The report route
// leaves out colours and trimming and returns a shared buffer.
constexpr const char* kCommentarySource = "commentary";
constexpr std::size_t kLineLimit = 999;  // characters of a line, expanded
constexpr std::size_t kTagLimit = 63;
constexpr int kShortNameWidth = 300;     // a part narrower than this may use full names
constexpr int kFitMargin = 16;
constexpr uint32_t kPlainKind = 1, kHighlightKind = 4097;
constexpr uint32_t kLineStyle = 48;
constexpr int kFinalRound = 150;
constexpr uint8_t kFinalStyle = 3;
// The colours of a line told for nobody's side: the referee's black, and the studio's.
constexpr uint16_t kRefereeFirst = 0xFFFF, kRefereeThird = 0x0000;
constexpr uint16_t kStandardFirst = 0xFFFF, kStandardThird = 0x0200;

// Sounds of kinds that use no seat's own slot share this one, for every handler.
int shared_event_sound = EVENT_NO_SOUND;
// Holds the latest report line. build_report_text returns its address, so a caller that needs two
// lines at once must copy the first before asking for the second.
char report_text_buffer[kLineLimit + 1];

// Whatever is not 1, a negative side included, becomes 0, so the result can index arrays with one
// entry per side.
int event_side(int8_t side) { return side == 1 ? 1 : 0; }
int32_t club_of_side(const MATCH_RECORD& r, int side) { return side == 1 ? r.away : r.home; }

// A line that never grows past its limit: what does not fit is dropped.
struct BoundedLine {
  // One byte beyond the limit is kept for the closing zero, which both add methods write again
  // after each change.
  char text[kLineLimit + 1] = {};
  std::size_t length = 0;
  bool full() const { return length >= kLineLimit; }
  void add(const char* s) {
    while (s && *s && length < kLineLimit) text[length++] = *s++;
    text[length] = 0;
  }
  void add(char c) {
    if (length < kLineLimit) text[length++] = c;
    text[length] = 0;
  }
};

void upper_case(char* s) {
  // The cast to unsigned char keeps letters above 127 from reaching to_upper as negative numbers.
  for (; *s; ++s) *s = static_cast<char>(to_upper(static_cast<unsigned char>(*s)));
}

// What a template's tokens read and change while one part is built.
struct TemplateState {
  MATCH_EVENT_HANDLER* handler;
  const MATCH_EVENT& event;
  const MATCH_RECORD& record;
  int32_t comp;
  // When set, colour tokens change nothing and the referee's wording is chosen without the colour
  // side.
  bool report;
  bool short_names;   // the part is short enough for the occasional full name
  int colour_side;    // the side whose kit colours are in force
  uint16_t first_colour = 0, third_colour = 0;
};

// The side must be 0 or 1, since it indexes the record's kit numbers directly.
void kit_colours(TemplateState& st, int side) {
  st.colour_side = side;
  uint16_t first = 0, second = 0;
  const int kit = st.record.reserved[side];
  club_kit_colours(club_at(club_of_side(st.record, side)), kit, &first, &second);
  // The kit's colours go in crosswise: its second becomes first_colour and its first becomes
  // third_colour.
  st.first_colour = second;
  st.third_colour = first;
}

// A group "{...}" or "[...]" from p; returns the position after it and copies its inside.
const char* read_group(const char* p, const char* end, char* out) {
  // Either closing mark ends a group, whichever mark opened it. Without one the group runs to the
  // end of the part. Characters beyond 63 are dropped but still consumed, so they do not spill
  // into the line.
  ++p;
  std::size_t n = 0;
  while (p < end && *p != '}' && *p != ']') {
    if (n < kTagLimit) out[n++] = *p;
    ++p;
  }
  out[n] = 0;
  return p < end ? p + 1 : p;
}

void add_name(BoundedLine& line, const char* name, int name_class, char* lead, char* trail) {
  // An empty name writes nothing, and the groups around its token vanish with it.
  if (!name || !name[0]) return;
  line.add(apply_grammar_tag(name, lead, trail, name_class, name_class));
}

// "The referee", "Mr Surname" or the full name, chosen by the event's people and clubs.
void add_referee(BoundedLine& line, const TemplateState& st, bool capital) {
  const OFFICIAL* official = st.record.referee >= 0 ? official_at(st.record.referee) : nullptr;
  char out[256];
  const char* plain = capital ? "The referee" : "the referee";
  if (!official) {
    format_text(out, sizeof out, plain);
    line.add(out);
    return;
  }
  // The form comes from a sum of the event's numbers, not from a random draw, so building the same
  // line again words it the same way. With players 4 and 7 and away club 120 a report gets 131,
  // remainder 1, the full name. On screen the club in colour is added too: home club 98 gives 229,
  // remainder 4, the plain form. An earlier <O> in the line changes that club and so may change
  // the form.
  int32_t s = int32_t(st.event.first_player) + st.event.second_player + st.record.away;
  if (!st.report) s += club_of_side(st.record, st.colour_side);
  const int32_t h = s % 5;
  char name[PERSON_NAME_CAPACITY] = "";
  // Remainder 0 in Italian falls through to the full name. Remainders 3 and 4, and negative ones
  // from a negative sum, reach the plain form at the end.
  if (h == 0 && current_language != LANGUAGE_ITALIAN) {
    official_name(official, name, sizeof name, 5);
    format_text(out, sizeof out, "Mr <%s - referee surname eg Quenby>", name);
  } else if (h == 0 || h == 1 || h == 2) {
    official_name(official, name, sizeof name, 1);
    format_text(out, sizeof out, "<%s - referee surname eg Alan Quenby>", name);
  } else {
    format_text(out, sizeof out, plain);
  }
  line.add(out);
}

// One token: letter and options; the tags around it when it writes a name.
void expand_token(BoundedLine& line, TemplateState& st, char letter, const char* options, char* lead, char* trail) {
  const char o1 = options[0], o2 = o1 ? options[1] : 0;
  char text[320] = "";
  switch (letter) {
    case 'C':
    case 'c':
      if (const COMP_RECORD* comp = comp_at(st.comp)) {
        // The precision bounds the copy to the field's size, so a name that fills the array
        // without a closing zero is not read past its end.
        std::snprintf(text, sizeof text, "%.*s", int(sizeof comp->name), comp->name);
        add_name(line, text, comp->name_class, lead, trail);
      }
      return;
    case 'D':
    case 'd':
      // Option 1 counts the present one in: with a value of 4, <D> writes 4 and <D1> writes 5.
      std::snprintf(text, sizeof text, "%d", int(st.event.value) + (o1 == '1' ? 1 : 0));
      line.add(text);
      return;
    case 'F':
    case 'f':
      if (const COMP_RECORD* comp = comp_at(st.comp)) {
        if (comp_stage_round_name(comp, 0, kFinalRound, kFinalStyle, text, sizeof text))
          add_name(line, text, round_name_gender(comp, 0, kFinalRound, kFinalStyle), lead, trail);
      }
      return;
    case 'N':
    case 'n':
      line.add(ordinal_text(st.event.value, 0));
      return;
    case 'O':
    case 'o':
      // Flips to the other side's kit. A second <O> flips back, because the side is taken from the
      // state and not from the event.
      if (!st.report) kit_colours(st, 1 - st.colour_side);
      return;
    case 'P':
    case 'p': {
      int player = -1, side = -1;
      // <P1> falls back to the second player when the event has no first one. Other options go
      // straight to the second player.
      if (o1 == '1' && st.event.first_player >= 0) {
        player = st.event.first_player;
        side = st.event.first_side;
      } else if (st.event.second_player >= 0) {
        player = st.event.second_player;
        side = st.event.second_side;
      }
      if (player < 0 || (side != 0 && side != 1)) return;
      st.handler->get_player_name_text(&st.record, player, side, text, sizeof text, !st.report && st.short_names, 1);
      if (o2 == 'C' || o2 == 'c') upper_case(text);
      // A group before a player token is discarded: the name gets an empty lead and just the group
      // after it.
      char no_lead[1] = "";
      add_name(line, text, GRAMMAR_CLASS_UNKNOWN, no_lead, trail);
      return;
    }
    case 'R':
    case 'r':
      if (o1 == 'f') {
        add_referee(line, st, letter == 'R');
      } else if (!st.report) {
        st.first_colour = kRefereeFirst;
        st.third_colour = kRefereeThird;
      }
      return;
    case 'T':
    case 't': {
      // Option 2 names the opponents of the event's first side; other options name that side
      // itself.
      const int side = o1 == '2' ? 1 - event_side(st.event.first_side) : event_side(st.event.first_side);
      const CLUB* club = club_at(club_of_side(st.record, side));
      if (!club) return;
      club_name(club, 0, text, sizeof text, 1, 0);
      if (o1 == 'C' || o1 == 'c') upper_case(text);
      add_name(line, text, club->short_name_class, lead, trail);
      return;
    }
    case 'Y':
    case 'y':
      if (!st.report) {
        // A line has one pair of colours for its whole length, so the last colour token in the
        // part decides it.
        st.first_colour = kStandardFirst;
        st.third_colour = kStandardThird;
      }
      return;
    default: {
      char why[64];
      std::snprintf(why, sizeof why, "Unknown commentary token <%c>", letter);
      report_failure(kCommentarySource, __LINE__, why);
      return;
    }
  }
}

// Builds one part of a template (up to "|" or its end) into the line.
void expand_part(const char* p, TemplateState& st, BoundedLine& line) {
  const char* end = p;
  while (*end && *end != '|') ++end;
  char lead[kTagLimit + 1] = "";
  while (p < end && !line.full()) {
    // A group right after a token has already been consumed as that token's trail. In "<T>{x}<P1>"
    // the x therefore belongs to <T> and does not lead <P1>.
    if (*p == '{' || *p == '[') {
      char group[kTagLimit + 1];
      p = read_group(p, end, group);
      // Only a group right before a token leads a name; any other is dropped.
      if (p < end && *p == '<') std::memcpy(lead, group, sizeof group);
      continue;
    }
    if (*p != '<') {
      line.add(*p++);
      continue;
    }
    const char* close = static_cast<const char*>(std::memchr(p, '>', std::size_t(end - p)));
    // An unclosed token or an empty "<>" ends the part here. What was written before it stays in
    // the line.
    if (!close || close == p + 1) {
      report_failure(kCommentarySource, __LINE__, "Unknown commentary token");
      return;
    }
    const char letter = p[1];
    char options[8] = "";
    // At most seven option characters are kept. For "<P1C>" the closing mark is 4 beyond the
    // opening one, so n is 2 and the options are "1C".
    const std::size_t n = std::size_t(close - p - 2) < sizeof options - 1 ? std::size_t(close - p - 2) : sizeof options - 1;
    std::memcpy(options, p + 2, n);
    options[n] = 0;
    p = close + 1;
    char trail[kTagLimit + 1] = "";
    if (p < end && (*p == '{' || *p == '[')) p = read_group(p, end, trail);
    expand_token(line, st, letter, options, lead, trail);
    // Cleared so that a lead serves one token and does not carry over to the next.
    lead[0] = 0;
  }
}

// Where part k (0 the first) of a text starts, or null when the text ends before it.
const char* skip_parts(const char* text, int part) {
  // For "a|b|c" part 1 gives "b|c" and part 3 gives null. The result runs on to the end of the
  // whole text, so its reader must stop at the next bar itself.
  for (int i = 0; i < part; ++i) {
    text = std::strchr(text, '|');
    if (!text) return nullptr;
    ++text;
  }
  return text;
}

// Cuts a line too wide for the widget after its last whole word and marks it "...".
void fit_line(char* text, int font, int limit, bool two_lines) {
  if (get_text_width(font, text) <= limit) return;
  std::size_t len = std::strlen(text);
  // A two-line widget gets a break near the middle instead of a cut, with the search starting a
  // fifth of the way in. The text stays whole and is not measured again.
  if (two_lines) {
    split_at_middle_blank(text + len / 5, 1, 1);
    return;
  }
  char cut_at = 0;
  while (len > 0 && get_text_width(font, text) > limit) {
    cut_at = text[len - 1];
    text[--len] = 0;
  }
  // If the last character removed was a blank, the remaining last word is complete. Otherwise its
  // fragment goes too: "Smith shoots" cut to "Smith shoo" ends as "Smith...". A single overlong
  // word leaves just the dots.
  if (cut_at != ' ')
    while (len > 0 && text[len - 1] != ' ') text[--len] = 0;
  if (len > 0 && text[len - 1] == ' ') text[--len] = 0;
  // The dots are added after measuring, so their width is not part of the check. The bound relies
  // on a buffer of kLineLimit + 1 characters.
  std::strncat(text, "...", kLineLimit - len);
}

}  // namespace

void MATCH_EVENT_HANDLER::get_player_name_text(const MATCH_RECORD* record, int player, int side, char* out, int size,
                                               bool short_form, int fallback_style) {
  if (!out || size <= 0) return;
  out[0] = 0;
  if (!record || player < 0 || player >= SHEET_ENTRIES || side < 0 || side > 1) return;
  const TEAM_SHEET_ENTRY& entry = record->sheets[side].entries[player];
  const int32_t person = entry.person;
  // The names are the indexes stored on the team sheet, not those of the current staff record.
  const int32_t first = entry.names[0], second = entry.names[1], common = entry.names[2];
  char name[PERSON_NAME_CAPACITY + 1] = "";
  auto write = [&](int style) {
    staff_name_from_indexes(first, second, common, name, sizeof name, style, person);
    std::snprintf(out, std::size_t(size), "%s", name);
  };
  // Despite its name, short_form gives a one in five chance of the full style, written without the
  // check for a namesake. The rest get the short style and that check.
  if (short_form) {
    const int32_t full = get_random(5);
    if (full == 0) return write(1);
  }
  write(5);
  // Another player of either club with the same short name: the fallback form tells them apart.
  for (int c = 0; c < 2; ++c) {
    const CLUB* club = club_at(club_of_side(*record, c));
    if (!club) continue;
    STAFF* squad[100] = {};
    club_squad_with_linked(club, squad, 1);
    for (STAFF* other : squad) {
      if (!other) continue;
      // The id alone does not mark him as himself; the three name indexes must match the sheet
      // too.
      const bool same = other->id == person && other->first_name == first && other->second_name == second &&
                        other->common_name == common;
      if (same) continue;
      char theirs[PERSON_NAME_CAPACITY + 1] = "";
      staff_name(other, theirs, sizeof theirs, 5);
      if (compare_text(name, theirs, 0, -1) == 0) return write(fallback_style);
    }
  }
}

void MATCH_EVENT_HANDLER::build_event_text(const MATCH_EVENT* event, const MATCH_RECORD* record, int32_t comp,
                                           uint16_t widget, int width, bool two_lines, int font) {
  if (!event || !record || widget == 0xFFFF) return;
  const int machine = screen_manager.current_machine;
  if (machine < 0 || machine >= EVENT_SEATS) return;
  // The crowd goes on under the commentary.
  int& crowd = crowd_loop_slot[machine];
  if (crowd != EVENT_NO_SOUND && !is_sound_playing(crowd)) {
    send_stop_sound(crowd);
    crowd = EVENT_NO_SOUND;
  }
  // Runs before the event's kind is looked up, so the crowd loop is kept up even for an event
  // without a known kind.
  if (crowd == EVENT_NO_SOUND) send_play_sound(&crowd, PAN_CENTRE, make_path("KV3_SOUNDS", "fxloop2.wav"), 1);

  const MATCH_EVENT_KIND* kind = match_event_kind(event->id);
  if (!kind) return;
  const MATCH_EVENT_VARIANT& variant = kind->variant(event->variant);
  // A silent kind leaves the widget as it was but still goes on to its sound, clock and hold time.
  if (!kind->silent) {
    LINE line;
    // Without a line the sound slot, clock and hold keep the values of the previous event.
    if (!make_event_line(*event, *record, comp, width, two_lines, font, &line)) return;
    const int16_t w = static_cast<int16_t>(widget);
    send_guio_colour_a(w, line.first_colour);
    send_guio_font(w, font);
    send_guio_colour_c(w, line.third_colour);
    send_guio_text(w, line.text);
    send_guio_style(w, kLineStyle);
    send_guio_kind(w, kind->highlight ? kHighlightKind : kPlainKind);
  }

  // The event's sound, on its first part only and only at the faster speeds.
  event_sound_slot[machine] = EVENT_NO_SOUND;
  if (event->text_part <= 0 && commentary_speed > 100 && variant.sound_file[0]) {
    // commentary_ready looks at the seat's slot alone, so a sound in the shared slot does not
    // delay the next line.
    int* slot = kind->own_sound_slot ? &event_sound_slot[machine] : &shared_event_sound;
    *slot = EVENT_SOUND_WAITING;
    const int side = event_side(event->first_side);
    // With a first side of 1, sound_pan 0 gives 1, 2 gives 0, and other values give the centre.
    const int pan = kind->sound_pan == 0 ? side : kind->sound_pan == 2 ? 1 - side : PAN_CENTRE;
    char file[MATCH_EVENT_SOUND_SIZE + 1];
    std::snprintf(file, sizeof file, "%.*s", int(MATCH_EVENT_SOUND_SIZE), variant.sound_file);
    send_play_sound(slot, pan, make_path("KV3_SOUNDS", file), 0);
  }
  seat_clock[machine] = static_cast<int32_t>(get_clock());
  // A larger commentary_speed holds the line longer: a hold_time of 2000 becomes 3000 at 150 and
  // 1000 at 50.
  hold = commentary_speed * variant.hold_time / 100;
}

bool MATCH_EVENT_HANDLER::make_event_line(const MATCH_EVENT& event, const MATCH_RECORD& record, int32_t comp, int width,
                                          bool two_lines, int font, LINE* out) {
  const MATCH_EVENT_KIND* kind = match_event_kind(event.id);
  if (!kind || !out || kind->variant_count < 1) return false;
  const MATCH_EVENT_VARIANT& variant = kind->variant(event.variant);
  if (!variant.has_game_text) return false;
  const char* part = skip_parts(variant.game_text.c_str(), event.text_part > 0 ? event.text_part : 0);
  // This is the last way to fail. Until here out is untouched, so a caller may rely on it just
  // when the result is true.
  if (!part) return false;
  char raw[kLineLimit + 1];
  std::size_t raw_len = 0;
  while (part[raw_len] && part[raw_len] != '|' && raw_len < kLineLimit) ++raw_len;
  std::memcpy(raw, part, raw_len);
  raw[raw_len] = 0;
  // The width measured is that of the raw part with its tokens still unexpanded, not of the
  // finished line.
  TemplateState st{this, event, record, comp, false, get_text_width(font, raw) < kShortNameWidth, 0};
  // Must come before expand_part: the kit colours are the starting values that the part's tokens
  // may replace.
  kit_colours(st, event_side(event.first_side));
  BoundedLine line;
  expand_part(part, st, line);
  static_assert(sizeof out->text == sizeof line.text);
  std::memcpy(out->text, line.text, sizeof line.text);
  fit_line(out->text, font, width - kFitMargin, two_lines);
  out->first_colour = st.first_colour;
  out->third_colour = st.third_colour;
  return true;
}

bool MATCH_EVENT_HANDLER::commentary_ready(const uint8_t watching[EVENT_SEATS]) {
  if (!watching) return true;
  const uint32_t now = get_clock();
  for (int seat = 0; seat < EVENT_SEATS; ++seat) {
    if (!watching[seat]) continue;
    const uint32_t shown = static_cast<uint32_t>(seat_clock[seat]);
    // True once the hold has run out: shown at 1000 with a hold of 3000, the seat is free from
    // 4001. The 64-bit sum cannot wrap, and a clock that has gone backwards also ends the hold, so
    // a seat does not wait on a time far ahead.
    const bool held = uint64_t(shown) + uint64_t(hold < 0 ? 0 : hold) < now || now < shown;
    int& sound = event_sound_slot[seat];
    // The mark set by build_event_text blocks the next line until the slot holds something else,
    // even when the hold is over.
    if (sound == EVENT_SOUND_WAITING) return false;
    if (sound != EVENT_NO_SOUND) {
      if (is_sound_playing(sound)) return false;
      // A finished sound frees its slot even while the hold still runs, so later polls wait on the
      // clock alone.
      send_stop_sound(sound);
      sound = EVENT_NO_SOUND;
    }
    if (!held) return false;
  }
  return true;
}

const char* MATCH_EVENT_HANDLER::build_report_text(const MATCH_EVENT* event, const MATCH_RECORD* record, int32_t comp,
                                                   int part) {
  if (!event || !record) return nullptr;
  const MATCH_EVENT_KIND* kind = match_event_kind(event->id);
  if (!kind) return nullptr;
  int index = event->variant;
  // A variant beyond the kind's last one falls back to the last: 6 of 4 variants becomes index 3.
  if (index > kind->variant_count - 1) index = kind->variant_count - 1;
  const MATCH_EVENT_VARIANT& variant = kind->variant(index < 0 ? 0 : index);
  if (!variant.has_report_text) return nullptr;
  const char* start = skip_parts(variant.report_text.c_str(), part > 0 ? part : 0);
  if (!start) return nullptr;
  // The part comes from the caller, not from the event's text_part. With short_names false the
  // players' names involve no random draw.
  TemplateState st{this, *event, *record, comp, true, false, event_side(event->first_side)};
  BoundedLine line;
  expand_part(start, st, line);
  std::memcpy(report_text_buffer, line.text, line.length + 1);
  return report_text_buffer;
}
