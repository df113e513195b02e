// Writes the commentary events file "events_eng.cfg" (every one of the 635 kinds, our own
// texts) and a pseudo-translation of it, the same file with every text marked so that a
// translated file can be told apart at a glance.
//
//   eventsgen <data folder> [<pseudo-translation path>]
//
// Deterministic: no draw, no clock. Refuses to write a kind without text, a weight of 0
// or less, or a text with a token letter the reader does not know.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "match/engine/event_config.h"

namespace {

// KICK_MISSED: a shoot-out kick that missed, kept in the stored match as a scored one is,
// so that the match lists its shoot-out kick by kick (kept only beside a goal, most misses
// were lost from it).
enum Class { ORDINARY, CHANCE, SAVE, GOAL, PENALTY, SENDING_OFF, INJURY, WHISTLE, KICK_MISSED };

// One wording of an event. The weight must be above 0 and the game text present, or main stops
// before writing.
struct Variant {
  int weight;
  const char* game;
  const char* report;  // null: the report does not show it
};

// Gives a class and its wordings to a run of events.
struct Entry {
  // Both ends are included: 8000 to 8069 covers 70 events, and a single event has the same id
  // twice.
  int first, last;  // event ids
  Class cls;
  std::vector<Variant> variants;
};

// What each event says. Ranges first, single ids after: a later entry overrides an
// earlier one for its ids.
const std::vector<Entry>& catalogue() {
  // Order matters, because main applies the entries from top to bottom. Event 8140 is first
  // ORDINARY through 8140 to 8159, then GOAL through 8140 to 8141, and a range moved below the
  // single entries would wipe them out. The ranges leave out 8181 to 8185, which have only their
  // own entries; without those, main finds events with no text and refuses to write.
  static const std::vector<Entry> c = {
      {8000, 8069, ORDINARY, {{1, "<P1> keeps the ball moving for <T>.", nullptr}}},
      {8070, 8126, CHANCE, {{1, "<P1> shoots!", nullptr}, {2, "<P1> tries his luck for <T>.", nullptr}}},
      {8127, 8139, CHANCE, {{1, "<P1>'s effort goes wide.", nullptr}, {2, "Off target from <P1>.", nullptr}}},
      {8140, 8159, ORDINARY, {{1, "<T> are making this count.", nullptr}}},
      {8160, 8167, SAVE, {{1, "Good save by <P1>!", "Save by <P1>"}}},
      {8168, 8180, ORDINARY, {{1, "Foul by <P1>.|<Rf> blows for a free kick.", nullptr}}},
      {8186, 8199, ORDINARY, {{1, "<T> regroup.", nullptr}}},
      {8200, 8224, ORDINARY, {{1, "<P1> is in the thick of it for <T>.", nullptr}}},
      {8225, 8376, ORDINARY, {{1, "<P1> finds a team-mate.", nullptr}, {2, "<P1> plays it on.", nullptr}}},
      {8377, 8400, ORDINARY, {{1, "<P1> swings the cross in.", nullptr}, {2, "A ball into the box from <P1>.", nullptr}}},
      {8401, 8499, ORDINARY, {{1, "<T> keep going.", nullptr}}},
      {8500, 8559, ORDINARY, {{1, "<T> change their approach.", nullptr}}},
      {8560, 8571, ORDINARY, {{1, "<T> have done it.", nullptr}}},
      {8572, 8602, ORDINARY, {{1, "The conditions trouble <P1>.", nullptr}}},
      {8603, 8634, ORDINARY, {{1, "The <T> fans make themselves heard.", nullptr}}},

      {8001, 8001, ORDINARY, {{1, "The ball breaks loose from <P1>.", nullptr}}},
      {8003, 8003, CHANCE, {{1, "<P1> is in the box!", nullptr}}},
      {8006, 8006, ORDINARY, {{1, "<P1> wins the ball for <T>.", nullptr}}},
      {8007, 8007, ORDINARY, {{1, "<P1> has space to run into.", nullptr}}},
      {8013, 8013, ORDINARY, {{1, "<P> closes down <P1>.", nullptr}}},
      {8018, 8019, ORDINARY, {{1, "<P1> heads for the wing.", nullptr}}},
      {8022, 8022, INJURY, {{1, "<P1> is hurt and cannot go on.", "<P1> went off injured"}}},
      {8023, 8023, INJURY, {{1, "<P1> is hurt and has to leave the field.", "<P1> left the field injured"}}},
      {8024, 8024, INJURY, {{1, "<P1> is down, but he carries on.", nullptr}}},
      {8025, 8025, ORDINARY, {{1, "<T> make three changes at once.", "<T> made three changes"}}},
      {8026, 8026, ORDINARY, {{1, "<T> make a change.", nullptr}}},
      {8027, 8027, ORDINARY, {{1, "<P> comes on for <P1>.", "<P> on for <P1>"}}},
      {8028, 8028, ORDINARY, {{1, "<T> make two changes.", nullptr}}},
      {8029, 8029, ORDINARY, {{1, "<P1> wins the header against <P>.", nullptr}}},
      {8030, 8030, ORDINARY, {{1, "<P1> lets the ball get away from him.", nullptr}}},
      {8034, 8035, ORDINARY, {{1, "<P1> goes in with a tackle.", nullptr}}},
      {8052, 8052, WHISTLE, {{1, "<T> get the game going again.", nullptr}}},
      {8053, 8053, ORDINARY, {{1, "Corner to <T>.", nullptr}}},
      {8054, 8054, ORDINARY, {{1, "Throw-in to <T>.", nullptr}}},
      {8055, 8055, ORDINARY, {{1, "Goal kick to <T>.", nullptr}}},
      {8056, 8056, ORDINARY, {{1, "<P1> is caught offside.", nullptr}}},
      {8057, 8057, ORDINARY, {{1, "Free kick to <T>.", nullptr}}},
      {8058, 8058, PENALTY, {{1, "Penalty to <T>!", "Penalty to <T>"}}},
      {8063, 8063, PENALTY, {{1, "<P1> steps up to take the penalty.", nullptr}}},
      {8065, 8065, ORDINARY, {{1, "<P1> has no sight of goal.", nullptr}}},
      {8094, 8094, CHANCE, {{1, "<P1> tries from <D> yards.", nullptr}}},
      {8095, 8097, ORDINARY, {{1, "What a strike from <D> yards!", nullptr}}},
      {8140, 8141, GOAL,
       {{1, "GOAL! <P1> scores for <T>!", "<P1> scored for <T>"},
        {2, "GOAL!|<P1> gets the goal for <T>!", "<P1> scored for <T>"},
        {4, "It's in! <P1> for <T>!", "<P1> scored for <T>"}}},
      {8142, 8142, SAVE, {{1, "The penalty from <P1> is kept out!", "<P1> missed a penalty"}}},
      {8143, 8143, GOAL, {{1, "GOAL! <P1> sends the keeper the wrong way from the spot!", "<P1> scored a penalty"}}},
      {8144, 8145, ORDINARY, {{1, "That should settle it for <T>.", nullptr}}},
      {8146, 8146, GOAL, {{1, "A golden goal! <T> win it!", "Golden goal for <T>"}}},
      {8149, 8149, ORDINARY, {{1, "That's a hat-trick for <P1>!", "Hat-trick for <P1>"}}},
      {8151, 8156, ORDINARY, {{1, "The scoreline changes everything for <T>.", nullptr}}},
      {8161, 8161, ORDINARY, {{1, "<P1> was caught off his line.", nullptr}}},
      {8168, 8168, ORDINARY, {{1, "Handball by <P1>.", nullptr}}},
      {8181, 8182, SENDING_OFF, {{1, "<P1> is sent off! <T> are down to ten.", "<P1> was sent off"}}},
      {8183, 8183, SENDING_OFF, {{1, "A second yellow for <P1>, and off he goes!", "<P1> was sent off (two bookings)"}}},
      {8184, 8184, SENDING_OFF, {{1, "Straight red card for <P1>!", "<P1> was sent off"}}},
      {8185, 8185, ORDINARY, {{1, "<Rf> books <P1>.", "<P1> was booked"}}},
      {8191, 8191, ORDINARY, {{1, "<P1> wheels away in delight.", nullptr}}},
      {8192, 8192, GOAL, {{1, "<P1> scores in the shoot-out.", "<P1> scored in the shoot-out"}}},
      {8193, 8193, WHISTLE, {{1, "<Rf> blows for full time.", "Full time"}}},
      {8194, 8195, WHISTLE, {{1, "It will be decided by penalties.", "Penalties"}}},
      {8196, 8196, WHISTLE, {{1, "<T> win the shoot-out!", "<T> won on penalties"}}},
      {8199, 8199, ORDINARY, {{1, "<T> change their formation.", nullptr}}},
      {8200, 8200, KICK_MISSED, {{1, "<P1> misses in the shoot-out.", nullptr}}},
      {8407, 8407, INJURY, {{1, "<P> replaces the injured <P1>.", "<P> on for the injured <P1>"}}},
      {8425, 8425, PENALTY, {{1, "<T> have a penalty!", nullptr}}},
      {8428, 8428, PENALTY, {{1, "<Rf> points to the spot for <T>!", nullptr}}},
      {8430, 8430, ORDINARY, {{1, "The flag is up: <P1> was offside.", nullptr}}},
      {8433, 8433, WHISTLE, {{1, "<Rf> blows for half time.", "Half time"}}},
      {8434, 8434, WHISTLE, {{1, "Extra time gets under way.", "Extra time"}}},
      {8435, 8435, WHISTLE, {{1, "Half time in extra time.", nullptr}}},
      {8438, 8438, INJURY, {{1, "<P1> is hurt in a clash with <P>.", "<P1> was injured"}}},
      {8440, 8442, GOAL, {{1, "GOAL! <P1> finds the net for <T>!", "<P1> scored for <T>"}}},
      {8458, 8458, ORDINARY, {{1, "<Rf> has a word with <P1>.", nullptr}}},
      {8464, 8466, SAVE, {{1, "What a save from <P1>!", "Save by <P1>"}, {2, "<P1> keeps it out!", "Save by <P1>"}}},
      {8467, 8467, SAVE, {{1, "<P1> gathers the ball.", nullptr}}},
      {8482, 8482, SAVE, {{1, "<P1> saves the penalty!", "Penalty saved by <P1>"}}},
      {8483, 8486, PENALTY, {{1, "<P1> misses the penalty!", "<P1> missed a penalty"}}},
      {8494, 8494, ORDINARY, {{1, "<T> lead the shoot-out.", nullptr}}},
      {8495, 8495, WHISTLE, {{1, "<Rf> gets the <C> match under way.", "Kick-off"}}},
      {8531, 8531, ORDINARY, {{1, "<P1> times his tackle to perfection.", nullptr}}},
      {8560, 8561, WHISTLE, {{1, "<T> go through!", "<T> went through"}}},
      {8571, 8571, WHISTLE, {{1, "<Rf> abandons the match.", "Match abandoned"}}},
      {8607, 8608, ORDINARY, {{1, "<P1> has been in fine form lately.", nullptr}}},
  };
  return c;
}

// What one event ends up with once all entries are applied. Empty variants mean that no entry
// covered it, which main treats as an error.
struct Kind {
  Class cls = ORDINARY;
  std::vector<Variant> variants;
};

// The result is written as the kind's priority and also sets the hold time in write_file. ORDINARY
// and KICK_MISSED fall to 0, so a missed shoot-out kick ranks below a scored one, which is a GOAL.
int priority_of(Class c) {
  switch (c) {
    case GOAL: case PENALTY: case SENDING_OFF: case INJURY: case WHISTLE: return 2;
    case CHANCE: case SAVE: return 1;
    default: return 0;
  }
}

// Does not follow the priority: INJURY ranks with the goals there, yet takes the default here
// along with ORDINARY and KICK_MISSED.
const char* sound_of(Class c) {
  switch (c) {
    case GOAL: return "cheer.wav";
    case WHISTLE: case SENDING_OFF: case PENALTY: return "whistle.wav";
    case CHANCE: case SAVE: return "crowd.wav";
    default: return "";
  }
}

// Prints the reason itself, so callers only have to stop.
bool text_ok(const char* t, int id) {
  if (!t || !*t) {
    std::fprintf(stderr, "eventsgen: event %d has no text\n", id);
    return false;
  }
  // Looks only at the first letter after '<': "<Rf>" passes on its R and "<P1>" on its P, whatever
  // follows. The test for p[1] being zero is needed because strchr would otherwise find the
  // terminator of the letter list and accept a '<' at the end of a text.
  for (const char* p = t; *p; ++p)
    if (*p == '<' && (!p[1] || !std::strchr("CDFNOPRTYcdfnoprty", p[1]))) {
      std::fprintf(stderr, "eventsgen: event %d: unknown token in \"%s\"\n", id, t);
      return false;
    }
  return true;
}

// The pseudo-translation: vowels outside tokens become their accented forms (cp1252) and
// every text is marked at both ends; tokens and their options stay.
std::string pseudo(const char* t) {
  // The two strings pair up by position, one byte per letter: 'e' at index 1 becomes to[1]. A
  // vowel added to one needs its partner at the same place in the other.
  static const char* from = "aeiouAEIOU";
  static const char* to = "\xE1\xE9\xED\xF3\xFA\xC1\xC9\xCD\xD3\xDA";
  std::string out = "\xAB";
  // True from '<' through '>'. Without it a token such as <O>, whose letter is a vowel, would be
  // altered and no longer be recognised. In "Save by <P1>" only the a and the e of "Save" change.
  bool in_token = false;
  for (const char* p = t; *p; ++p) {
    if (*p == '<') in_token = true;
    // The loop ends at the zero byte, so strchr is not asked for it and cannot match the end of
    // the vowel list.
    const char* v = in_token ? nullptr : std::strchr(from, *p);
    out += v ? to[v - from] : *p;
    if (*p == '>') in_token = false;
  }
  return out + "\xBB";
}

// Writes every kind in index order; kinds must hold EVENT_KINDS entries. translate changes the
// texts alone, so the two files agree line by line in all their numbers and sound names.
bool write_file(const char* path, const std::vector<Kind>& kinds, bool translate) {
  // Binary mode keeps the line ends as a plain newline on Windows too, so the bytes are the same
  // on each platform.
  FILE* f = std::fopen(path, "wb");
  if (!f) {
    std::fprintf(stderr, "eventsgen: cannot write %s\n", path);
    return false;
  }
  std::fprintf(f, "# Commentary events, written by eventsgen.\n");
  std::fprintf(f, "# =kind,priority,silent,follow-on,highlight,keep-back,sound pan,own sound slot,clears queue\n");
  std::fprintf(f, "# >weight,hold time,sound file   G game text   R report text\n");
  // The number written is the index, counted from 0 at FIRST_EVENT_ID, and not the event id.
  for (int i = 0; i < EVENT_KINDS; ++i) {
    const Kind& k = kinds[static_cast<std::size_t>(i)];
    const int pri = priority_of(k.cls);
    const bool goal = k.cls == GOAL;
    const bool period_end = k.cls == WHISTLE;
    // The one setting that tells a missed shoot-out kick from an ordinary event, which otherwise
    // gets the same line.
    const int keep_back = goal ? 3 : k.cls == KICK_MISSED ? 1 : 0;
    // After the index, a goal gets 2,0,1,1,3,0,0,0 and a WHISTLE kind 2,0,0,0,0,0,0,1. The order
    // must stay that of the heading line written above.
    std::fprintf(f, "=%d,%d,0,%d,%d,%d,0,0,%d\n", i, pri, goal ? 1 : 0, goal ? 1 : 0, keep_back,
                 period_end ? 1 : 0);
    for (const Variant& v : k.variants) {
      // The hold time depends on the class alone, so all wordings of a kind share it. The goal
      // wording with weight 4 is written as ">4,2500,cheer.wav".
      const int hold = pri == 2 ? 2500 : pri == 1 ? 1500 : 900;
      std::fprintf(f, ">%d,%d,%s\n", v.weight, hold, sound_of(k.cls));
      // The string made by pseudo lives until the end of the full statement, so its c_str() is
      // still valid while fprintf reads it.
      std::fprintf(f, "G %s\n", translate ? pseudo(v.game).c_str() : v.game);
      // A null report leaves the R line out altogether.
      if (v.report) std::fprintf(f, "R %s\n", translate ? pseudo(v.report).c_str() : v.report);
    }
  }
  // Buffered text may reach the disk only now, so a full disk can first show up as a failed
  // fclose.
  return std::fclose(f) == 0;
}

}  // namespace

// Fills the kinds from the catalogue, checks them all and only then opens a file, so a mistake in
// the catalogue leaves existing output untouched. Returns 2 for a missing argument, 1 for a bad
// catalogue or a failed write, and 0 when done.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: eventsgen <data folder> [<pseudo-translation path>]\n");
    return 2;
  }
  std::vector<Kind> kinds(EVENT_KINDS);
  for (const Entry& e : catalogue())
    for (int id = e.first; id <= e.last; ++id) {
      // Must come before the subtraction below, which would otherwise index outside the vector.
      if (id < FIRST_EVENT_ID || id > LAST_EVENT_ID) {
        std::fprintf(stderr, "eventsgen: event %d out of range\n", id);
        return 1;
      }
      // Replaces the class and all wordings together; nothing from an earlier entry is merged in.
      kinds[static_cast<std::size_t>(id - FIRST_EVENT_ID)] = Kind{e.cls, e.variants};
    }
  // Runs on the final kinds, so a wording that a later entry has replaced is not checked.
  for (int i = 0; i < EVENT_KINDS; ++i) {
    const Kind& k = kinds[static_cast<std::size_t>(i)];
    const int id = FIRST_EVENT_ID + i;
    if (k.variants.empty()) {
      std::fprintf(stderr, "eventsgen: event %d has no text\n", id);
      return 1;
    }
    for (const Variant& v : k.variants) {
      if (v.weight <= 0) {
        std::fprintf(stderr, "eventsgen: event %d has a weight of %d\n", id, v.weight);
        return 1;
      }
      // A null report is allowed, but one that is given must pass the same test as the game text.
      if (!text_ok(v.game, id) || (v.report && !text_ok(v.report, id))) return 1;
    }
  }
  // This folder has to exist already; only the one for the second file is created.
  const std::string english = std::string(argv[1]) + "/events_eng.cfg";
  if (!write_file(english.c_str(), kinds, false)) return 1;
  if (argc > 2) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(argv[2]).parent_path();
    // A bare file name has an empty parent, and then there is nothing to create. The error code
    // keeps create_directories from throwing; if the folder could not be made, write_file fails to
    // open the file and reports that.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (!write_file(argv[2], kinds, true)) return 1;
  }
  return 0;
}
