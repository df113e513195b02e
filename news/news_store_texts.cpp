// The words of the news types the store builds itself. Every index an item carries comes
// from the saved news and is looked up through its table's checked accessor first: an
// index naming no record gives no text (reported), never a read outside a table.
#include "news/news_store_texts.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "comp/reserve_comp.h"
#include "comp/round_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/person_names.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "news/news.h"
#include "news/record_entries.h"
#include "platform/comp_text.h"
#include "platform/date.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "text/format.h"

namespace {
// Source name for the one report after which a text is still built, the over-long group in
// group_drawn.
constexpr const char* kSource = "news_text";
// A parameter that names no record is this file's own failure.
constexpr const char* kIndexSource = "news_store_texts";
// Parameter 15 of an injury must hold this value before the parameters from 16 on are read as a
// packed match record.
constexpr int32_t kMatchRecordMarker = 270569;
constexpr int kNameSize = 200;

// Gives the 0 with which a builder says it has no text. Callers pass __LINE__, so the report
// points at the check that failed.
int bad(int line) {
  report_failure(kIndexSource, line);
  return 0;
}

// Words and the class that goes with them into format_text. 100 is the value passed for words
// without a class of their own, such as a player's name. A default Name has empty text, which
// Words::link ignores, so an absent record can travel through a builder as an empty Name.
struct Name {
  char text[kNameSize] = "";
  int cls = 100;
};

// A null club yields the empty Name, so callers may name an optional club before testing it. The
// long and the short name each have their own class, and the two choices here must stay in step or
// the sentence is built with the wrong one.
Name club_name(const CLUB* c, bool long_form) {
  Name n;
  if (!c) return n;
  copy_field(n.text, sizeof n.text, long_form ? c->long_name : c->short_name);
  n.cls = long_form ? c->long_name_class : c->short_name_class;
  return n;
}

Name comp_name(const COMP_RECORD* r, bool long_form) {
  Name n;
  if (!r) return n;
  copy_field(n.text, sizeof n.text, long_form ? r->name : r->short_name);
  n.cls = long_form ? r->name_class : r->short_name_class;
  return n;
}

Name nation_name(const NATION* nation) {
  Name n;
  if (!nation) return n;
  copy_field(n.text, sizeof n.text, nation->name);
  n.cls = nation->name_class;
  return n;
}

// A fixture name; inside a sentence "Friendly" and "Reserve" are lowered.
Name fixture_name(const COMP_RECORD* r, int32_t stage, int32_t round, uint8_t style, bool in_sentence = true) {
  Name n;
  // Saved parameters are 32 bits wide and are cut to 16 here for the round functions. The words
  // and their class must be asked for with the same stage, round and style, or they could describe
  // different names.
  const auto s = static_cast<int16_t>(stage), c = static_cast<int16_t>(round);
  comp_stage_round_name(r, s, c, style, n.text, sizeof n.text);
  n.cls = round_name_gender(r, s, c, style);
  // Only a name that is exactly one of these words changes: "Friendly" becomes "friendly", while a
  // longer name that starts with it keeps its capital. The cast is needed because tolower is
  // undefined for negative char values.
  if (in_sentence && (!std::strcmp(n.text, "Friendly") || !std::strcmp(n.text, "Reserve")))
    n.text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(n.text[0])));
  return n;
}

// Days run from 0 to 365, which is 366 values, enough for a leap year. Builders call this on saved
// dates before date_name, which does no checking itself.
bool valid_date(int32_t day, int32_t year) { return day >= 0 && day <= 365 && year >= 1 && year <= 9999; }

enum class DateForm { weekday, weekday_year, date_year };

// The class comes from the weekday and the current language, not from the chosen form, so the
// three forms of one date share it. Saved day and year values must have passed valid_date before
// they get here.
Name date_name(int32_t day, int32_t year, DateForm form) {
  Name n;
  DATE d;
  d.set(day, year);
  if (form == DateForm::weekday) d.format_long_weekday_date(n.text, sizeof n.text, 255);
  if (form == DateForm::weekday_year) d.format_long_weekday_date_year(n.text, sizeof n.text, 255);
  if (form == DateForm::date_year) d.format_long_date_year(n.text, sizeof n.text, 255);
  n.cls = date_phrase_flag(current_language, d.get_weekday());
  return n;
}

// The words and the links of one text, set together once the words are made.
class Words {
 public:
  // Builders write straight into out and gather links on the side; nothing reaches text_ before
  // done(). A builder can therefore give up with bad() at any point, even after adding links, and
  // leave the caller's COMP_TEXT as it was.
  explicit Words(COMP_TEXT* text) : text_(text) {}
  char out[1200] = "";
  void club(const Name& n, const CLUB* c) {
    // A null record adds no link, here and in the two methods below, so builders can pass optional
    // clubs and nations without a test.
    if (c) link(n.text, LINK_CLUB, c->id);
  }
  void comp(const Name& n, const COMP_RECORD* r) {
    if (r) link(n.text, LINK_COMPETITION, r->id);
  }
  void nation(const Name& n, const NATION* nation) {
    // A nation has no link kind of its own here: it is linked as a club, through its first
    // national team.
    if (nation) link(n.text, LINK_CLUB, first_national_team_index(nation->id));
  }
  void link(const char* key, int32_t kind, int32_t target) {
    // An empty name has no words to carry a link, so it is dropped.
    if (key[0]) links_.push_back({key, kind, target});
  }
  // Sets the words before the links and returns the 1 that builders hand back as success. Links
  // are added in the order they were gathered.
  int done() {
    text_->set_text(out);
    for (const auto& l : links_) text_->add_link(l.key.c_str(), l.kind, l.target);
    return 1;
  }

 private:
  // The key is copied: the names it comes from may be gone by the time the text is set.
  struct Link {
    std::string key;
    int32_t kind, target;
  };
  COMP_TEXT* text_;
  std::vector<Link> links_;
};

// Reads the array directly, without the range check of get_param. Indexes must therefore be
// constants or bounded by the caller: fixture_list reaches at most 14 and the team loop of
// group_drawn at most 13, both below the 50 parameters.
int32_t param(const NEWS_ITEM* item, int index) { return item->params[index]; }

// Declared ahead because friendly_match needs it before its definition, which stands with the cup
// draws.
Name stadium_name(const STADIUM* stadium);

// The headline of a moved (1) or televised (3) match.
int match_headline(int32_t type, const CLUB* home, const CLUB* away, Words& w) {
  // ldb-templates
  static const char* const kHeadlines[] = {
      "{}<%s - team name 1>{} vs {}<%s - team name 2>{} match re-arranged",
      "{}<%s - team name 1>{} vs {}<%s - team name 2>{} match televised",
  };
  const Name h = club_name(home, false), a = club_name(away, false);
  // The argument order holds for all format_text calls here: first one class for each brace pair,
  // in the order the braces appear, then the printf values for the <%...> parts. This headline has
  // four brace pairs around two names, so it takes h, h, a, a and then the two texts. A template
  // and its arguments must be changed together.
  format_text(w.out, sizeof w.out, kHeadlines[type == 1 ? 0 : 1], h.cls, h.cls, a.cls, a.cls, h.text, a.text);
  w.club(h, home);
  w.club(a, away);
  return w.done();
}

// 1: a match moved, for a clashing match or for international call-ups.
int fixture_moved(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  // Parameters 0 and 1 are the clubs, 2 to 4 the competition, stage and round, 5 and 6 the new
  // date, 7 to 9 the clashing match and 12 and 13 the old date.
  const CLUB* home = club_at(param(item, 0));
  const CLUB* away = club_at(param(item, 1));
  if (!home || !away) return bad(__LINE__);
  Words w(text);
  // The headline needs only the two clubs, so it is made before the competition and the dates are
  // checked. An item with a bad date still has its headline, and only its body fails.
  if (part == 0) return match_headline(item->type, home, away, w);
  const COMP_RECORD* rec = comp_at(param(item, 2));
  if (!rec || !valid_date(param(item, 5), param(item, 6)) || !valid_date(param(item, 12), param(item, 13)))
    return bad(__LINE__);
  const Name h = club_name(home, true), a = club_name(away, true);
  const Name f = fixture_name(rec, param(item, 3), param(item, 4), ROUND_STYLE_SHORT);
  const Name now = date_name(param(item, 5), param(item, 6), DateForm::weekday);
  const Name before = date_name(param(item, 12), param(item, 13), DateForm::weekday);
  w.club(h, home);
  w.club(a, away);
  w.comp(f, rec);
  // -1 in place of the third club means that no match clashed and the call-ups are the cause.
  // Parameters 8 and 9 are then left unread.
  if (param(item, 7) == -1) {
    format_text(w.out, sizeof w.out,
                "The {}<%s - fixture name(e.g.Scottish Premier Division>{} match between {}<%s - Club Name 1(e.g.Falkirk)>{} "
                "and {}<%s - Club Name 2(e.g.Hearts)>{} originally scheduled for {}<%s - Date 1(e.g.5th November)> has "
                "been moved to {}<%s - Date 2(e.g.13th December)> due to international call-ups.",
                f.cls, f.cls, h.cls, h.cls, a.cls, a.cls, before.cls, now.cls, f.text, h.text, a.text, before.text,
                now.text);
    return w.done();
  }
  const CLUB* c3 = club_at(param(item, 7));
  const CLUB* c4 = club_at(param(item, 8));
  const COMP_RECORD* other = comp_at(param(item, 9));
  // Links for the first three names are already gathered at this point, but they vanish with w, so
  // the failure leaves no half-made text.
  if (!c3 || !c4 || !other) return bad(__LINE__);
  const Name n3 = club_name(c3, false), n4 = club_name(c4, false), oc = comp_name(other, false);
  // The two dates stand the other way round from the sentence above. The match is re-arranged for
  // the new day, and the sentence closes with the old day, since that is when the clashing match
  // is played.
  format_text(w.out, sizeof w.out,
              "The {}<%s - team name 1>{} vs {}<%s - team name 2>{} {}<%s - fixture name>{} match has been re-arranged "
              "for {}<%s - date 1> due to the clash with the {}<%s - team name 3>{} vs {}<%s - team name 4>{} "
              "{}<%s - competition name>{} match on {}<%s - date 2>.",
              h.cls, h.cls, a.cls, a.cls, f.cls, f.cls, now.cls, n3.cls, n3.cls, n4.cls, n4.cls, oc.cls, oc.cls,
              before.cls, h.text, a.text, f.text, now.text, n3.text, n4.text, oc.text, before.text);
  w.club(n3, c3);
  w.club(n4, c4);
  w.comp(oc, other);
  return w.done();
}

// 3: a match chosen for live television, on its day or moved.
int televised(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const CLUB* home = club_at(param(item, 0));
  const CLUB* away = club_at(param(item, 1));
  if (!home || !away) return bad(__LINE__);
  Words w(text);
  if (part == 0) return match_headline(item->type, home, away, w);
  // From here on the date is the one the match has now, in parameters 8 and 9, with its slot in
  // 10. Parameters 5 and 7 hold the earlier day and slot for comparison.
  const COMP_RECORD* rec = comp_at(param(item, 2));
  if (!rec || !valid_date(param(item, 8), param(item, 9))) return bad(__LINE__);
  const Name h = club_name(home, true), a = club_name(away, true);
  const Name f = fixture_name(rec, param(item, 3), param(item, 4), ROUND_STYLE_SHORT);
  w.club(h, home);
  w.club(a, away);
  w.comp(f, rec);
  const int32_t slot = param(item, 10);
  // Three cases, by what changed. With day 100 and slot 1 before, day 100 and slot 1 now means the
  // match was simply chosen; day 100 and slot 2 means it moved within the day; day 101 gives the
  // sentence with the new date, whatever the slot.
  if (param(item, 5) == param(item, 8) && param(item, 7) == slot) {
    format_text(w.out, sizeof w.out,
                "The {}<%s - team name 1>{} vs {}<%s - team name 2>{} {}<%s - fixture name>{} match has been chosen for "
                "live television coverage.",
                h.cls, h.cls, a.cls, a.cls, f.cls, f.cls, h.text, a.text, f.text);
  } else if (param(item, 5) == param(item, 8)) {
    // The slot is checked only in this branch, because only here is it handed to the time-of-day
    // lookups. In the other two cases an odd value does no harm to the sentence.
    if (slot < 0 || slot > 2) return bad(__LINE__);
    format_text(w.out, sizeof w.out,
                "The {}<%s - team name 1>{} vs {}<%s - team name 2>{} {}<%s - fixture name>{} match has been moved to the "
                "{}<%s - time of day e.g. morning> for live television coverage.",
                h.cls, h.cls, a.cls, a.cls, f.cls, f.cls, get_time_of_day_style(slot), h.text, a.text, f.text,
                get_time_of_day_name(slot, 0));
  } else {
    const Name d = date_name(param(item, 8), param(item, 9), DateForm::weekday_year);
    format_text(w.out, sizeof w.out,
                "The {}<%s - team name 1>{} vs {}<%s - team name 2>{} {}<%s - fixture name>{} match has been moved to "
                "{}<%s - date> for live television coverage.",
                h.cls, h.cls, a.cls, a.cls, f.cls, f.cls, d.cls, h.text, a.text, f.text, d.text);
  }
  return w.done();
}

// 4 and 5: the bids to host a competition and the host chosen.
int host_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const COMP_RECORD* rec = comp_at(param(item, 0));
  if (!rec) return bad(__LINE__);
  Words w(text);
  // The headline takes the short name and the body the long one. The link added below uses the
  // same Name, so its key matches the words in either part.
  const Name c = comp_name(rec, part != 0);
  const int32_t year = param(item, 1);
  w.comp(c, rec);
  if (part == 0) {
    if (item->type == 4)
      format_text(w.out, sizeof w.out, "<%d - year> {}<%s - competition name>{} host bids submitted", c.cls, c.cls, year,
                  c.text);
    else
      format_text(w.out, sizeof w.out, "<%d - year> {}<%s - competition name>{} host chosen", c.cls, c.cls, year,
                  c.text);
    return w.done();
  }
  if (item->type == 5) {
    if (param(item, 2) < 0) return 1;  // no host yet: no text
    const NATION* host = nation_at(param(item, 2));
    // A negative value means a single host and is kept away from the lookup. A value of 0 or more
    // that finds no nation is a failure, which the next line tells apart from having no co-host.
    const NATION* cohost = param(item, 3) < 0 ? nullptr : nation_at(param(item, 3));
    if (!host || (param(item, 3) >= 0 && !cohost)) return bad(__LINE__);
    const Name a = nation_name(host), b = nation_name(cohost);
    if (cohost)
      format_text(w.out, sizeof w.out,
                  "{}<%s - nation name 1>{} and {}<%s - nation name 2>{} have been chosen to co-host the <%d - year> "
                  "{}<%s - competition name>{}.",
                  a.cls, a.cls, b.cls, b.cls, c.cls, c.cls, a.text, b.text, year, c.text);
    else
      format_text(w.out, sizeof w.out,
                  "{}<%s - nation name>{} have been chosen to host the <%d - year> {}<%s - competition name>{}.", a.cls,
                  a.cls, c.cls, c.cls, a.text, year, c.text);
    // Both calls are made in either case: without a co-host the second one gets a null nation and
    // adds nothing.
    w.nation(a, host);
    w.nation(b, cohost);
    return w.done();
  }
  // Four nations but three bids: slots 0 and 1 are partners in a joint bid, slots 2 and 3 bid
  // alone. They come from parameters 2, 3, 4 and 6, so the numbering is not continuous. Only the
  // partner in parameter 3 may be missing, marked by -1.
  const NATION* n[4] = {nation_at(param(item, 2)), param(item, 3) == -1 ? nullptr : nation_at(param(item, 3)),
                        nation_at(param(item, 4)), nation_at(param(item, 6))};
  if (!n[0] || !n[2] || !n[3] || (param(item, 3) != -1 && !n[1])) return bad(__LINE__);
  Name names[4];
  for (int i = 0; i < 4; ++i) names[i] = nation_name(n[i]);
  // Without a partner the sentence names slots 0, 2 and 3. Slot 1 is then an empty Name and must
  // stay out of the arguments, or each later name would move one place along.
  if (!n[1])
    format_text(w.out, sizeof w.out,
                "{}<%s - Nation Name 1>{}, {}<%s - Nation Name 2>{} and {}<%s - Nation Name 3>{} have submitted bids to "
                "host the <%d - year> {}<%s - competition name>{}.",
                names[0].cls, names[0].cls, names[2].cls, names[2].cls, names[3].cls, names[3].cls, c.cls, c.cls,
                names[0].text, names[2].text, names[3].text, year, c.text);
  else
    format_text(w.out, sizeof w.out,
                "{}<%s - Nation Name 1>{} and {}<%s - Nation Name 2>{} (joint bid), {}<%s - Nation Name 3>{} and {}<%s - "
                "Nation Name 4>{} have submitted bids to host the <%d - year> {}<%s - competition name>{}.",
                names[0].cls, names[0].cls, names[1].cls, names[1].cls, names[2].cls, names[2].cls, names[3].cls,
                names[3].cls, c.cls, c.cls, names[0].text, names[1].text, names[2].text, names[3].text, year, c.text);
  for (int i = 0; i < 4; ++i) w.nation(names[i], n[i]);
  return w.done();
}

// The answer sentence of a friendly proposal or invitation, after a blank line.
void append_paragraph(Words& w, const char* more) {
  // With nothing to add, the text must not end in a blank line.
  if (!more[0]) return;
  // The join goes through a second buffer because snprintf must not read from the buffer it writes
  // to. It has the size of out, so a text too long is cut once, in the first call.
  char joined[sizeof w.out];
  std::snprintf(joined, sizeof joined, "%s\n\n%s", w.out, more);
  std::snprintf(w.out, sizeof w.out, "%s", joined);
}

// 6, 7 and 8: a friendly proposed, answered or cancelled.
int friendly_match(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const CLUB* home = club_at(param(item, 0));
  const CLUB* away = club_at(param(item, 1));
  // A cancelled friendly keeps its date in parameters 2 and 3. A proposal or an answer has the
  // proposing club in parameter 2, which moves the date to 3 and 4 and the answer to 5.
  const int date_at = item->type == 8 ? 2 : 3;
  // The date is demanded for the body only, as no headline mentions it.
  if (!home || !away || (part == 1 && !valid_date(param(item, date_at), param(item, date_at + 1))))
    return bad(__LINE__);
  const bool home_asked = param(item, 2) == home->id;
  // For type 8 parameter 2 is a day, so home_asked means nothing there and the home club simply
  // stands as proposer. For the other types, a proposer that is not the home club is taken to be
  // the away club.
  const CLUB* proposer = item->type == 8 ? home : home_asked ? home : away;
  const CLUB* invited = proposer == home ? away : home;
  // 3 is accepted and 4 is rejected; another value leaves the proposal open. The tournament items
  // use the same two codes.
  const int32_t answer = param(item, 5);
  Words w(text);
  const Name h = club_name(home, false), a = club_name(away, false);
  const Name p = club_name(proposer, false), i = club_name(invited, false);
  // An answer's headline names the invited club, since that is the side that accepts or rejects.
  // The proposal and the cancelling name both clubs, home first.
  if (part == 0) {
    if (item->type == 6)
      format_text(w.out, sizeof w.out, "{}<%s - Team 1 (e.g. Hearts)>{} - {}<%s - Team 2 (e.g. Falkirk)>{} friendly proposal",
                  h.cls, h.cls, a.cls, a.cls, h.text, a.text);
    else if (item->type == 8)
      format_text(w.out, sizeof w.out, "{}<%s - Team 1 (e.g. Hearts)>{} - {}<%s - Team 2 (e.g. Falkirk)>{} friendly cancelled",
                  h.cls, h.cls, a.cls, a.cls, h.text, a.text);
    else if (answer == 3)
      format_text(w.out, sizeof w.out, "{}<%s - Team 1 (e.g. Hearts)>{} accepts friendly proposal", i.cls, i.cls, i.text);
    else if (answer == 4)
      format_text(w.out, sizeof w.out, "{}<%s - Team 1 (e.g. Hearts)>{} rejects friendly proposal", i.cls, i.cls, i.text);
    w.club(h, home);
    w.club(a, away);
    return w.done();
  }
  const Name d = date_name(param(item, date_at), param(item, date_at + 1), DateForm::weekday_year);
  w.club(h, home);
  w.club(a, away);
  if (item->type == 8) {
    // The cancelling is the one body here that uses long names, so these are linked as well as the
    // short forms above.
    const Name lh = club_name(home, true), la = club_name(away, true);
    format_text(w.out, sizeof w.out,
                "The friendly match between {}<%s - Club Name 1(e.g.Hearts)>{} and {}<%s - Club Name 2(e.g.Falkirk)>{} "
                "scheduled for the {}<%s - Date string(e.g.1st April 1998)> has been cancelled.",
                lh.cls, lh.cls, la.cls, la.cls, d.cls, lh.text, la.text, d.text);
    w.club(lh, home);
    w.club(la, away);
    return w.done();
  }
  if (item->type == 7) {
    if (answer == 3)
      format_text(w.out, sizeof w.out,
                  "{}<%s - Team 1 (e.g. Hearts)>{} have accepted the offer from {}<%s - Team 2 (e.g. Falkirk)>{} for a "
                  "friendly match on {}<%s - Date string>.",
                  i.cls, i.cls, p.cls, p.cls, d.cls, i.text, p.text, d.text);
    else if (answer == 4)
      format_text(w.out, sizeof w.out,
                  "{}<%s - Team 1 (e.g. Hearts)>{} have rejected the offer from {}<%s - Team 2 (e.g. Falkirk)>{} for a "
                  "friendly match on {}<%s - Date string>.",
                  i.cls, i.cls, p.cls, p.cls, d.cls, i.text, p.text, d.text);
    return w.done();
  }
  // The ground is the home club's, whoever made the proposal. A club without a stadium record is
  // no failure: the sentence is then made without the place.
  const STADIUM* ground = stadium_at(home->stadium);
  const Name s = ground ? stadium_name(ground) : Name();
  // Four sentences, from who asked and whether the ground is known. A home club offers the match,
  // while an away club challenges, and then the away name and its class come first in the
  // arguments.
  if (home_asked && ground)
    format_text(w.out, sizeof w.out,
                "{}<%s - Team 1 (e.g. Hearts)>{} have offered {}<%s - Team 2 (e.g. Falkirk)>{} a friendly match at "
                "{}<%s - Stadium Name>{} on {}<%s - Date string>.",
                h.cls, h.cls, a.cls, a.cls, s.cls, s.cls, d.cls, h.text, a.text, s.text, d.text);
  else if (home_asked)
    format_text(w.out, sizeof w.out,
                "{}<%s - Team 1 (e.g. Hearts)>{} have offered {}<%s - Team 2 (e.g. Falkirk)>{} a friendly match on "
                "{}<%s - Date string>.",
                h.cls, h.cls, a.cls, a.cls, d.cls, h.text, a.text, d.text);
  else if (ground)
    format_text(w.out, sizeof w.out,
                "{}<%s - Team 1 (e.g. Hearts)>{} have challenged {}<%s - Team 2 (e.g. Falkirk)>{} to a friendly match at "
                "{}<%s - Stadium Name>{} on {}<%s - Date string>.",
                a.cls, a.cls, h.cls, h.cls, s.cls, s.cls, d.cls, a.text, h.text, s.text, d.text);
  else
    format_text(w.out, sizeof w.out,
                "{}<%s - Team 1 (e.g. Hearts)>{} have challenged {}<%s - Team 2 (e.g. Falkirk)>{} to a friendly match on "
                "{}<%s - Date string>.",
                a.cls, a.cls, h.cls, h.cls, d.cls, a.text, h.text, d.text);
  char more[300] = "";
  // A settled proposal gets a fixed closing sentence. An open one asks the friendly manager for
  // the current state, so the same item can read differently from one day to the next.
  if (answer == 3) {
    format_text(more, sizeof more, "{}<%s - Team (e.g. Falkirk)>{} have accepted the proposal.", i.cls, i.cls, i.text);
  } else if (answer == 4) {
    format_text(more, sizeof more, "{}<%s - Team (e.g. Falkirk)>{} have rejected the proposal.", i.cls, i.cls, i.text);
  } else if (friendly) {
    DATE on;
    on.set(param(item, 3), param(item, 4));
    // A nonzero result means there is no usable sentence, so whatever was put in more is dropped
    // and append_paragraph adds nothing. The paragraph is also left out when there is no friendly
    // manager.
    if (friendly->match_status_text(home, away, invited, param(item, 3), param(item, 4), &on, more, sizeof more))
      more[0] = 0;
  }
  append_paragraph(w, more);
  return w.done();
}

// 9, 10 and 11: a friendly tournament's invitation, its answer and its cancelling.
int friendly_tournament(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const CLUB* host = club_at(param(item, 0));
  // The cancelling has no guest: its parameter 1 is already the day of the date, so it must not be
  // looked up as a club.
  const CLUB* guest = item->type == 11 ? nullptr : club_at(param(item, 1));
  if (!host || (item->type != 11 && !guest)) return bad(__LINE__);
  // The three types lay out their parameters differently after the host. Type 9 has guest, entry,
  // answer and then the date at 5 and 6. Type 10 has guest, the date at 2 and 3, answer at 4 and
  // entry at 5. Type 11 has only the date, at 1 and 2. The index choices in this function follow
  // that layout and must change with it.
  const int entry_at = item->type == 9 ? 2 : 5;
  // The entry may be missing: for a cancelling, without a friendly manager, or when the lookup
  // gives none. The sentences below therefore come in a form with the tournament's name and one
  // without.
  const FRIENDLY_TOURNAMENT* entry =
      item->type == 11 || !friendly ? nullptr : friendly->get_tournament(param(item, entry_at), nullptr);
  const int32_t answer = param(item, item->type == 9 ? 3 : 4);
  const Name o = club_name(host, false), g = club_name(guest, false);
  Words w(text);
  w.club(o, host);
  w.club(g, guest);
  // In an answer the guest is the one who speaks, so its name leads; in an invitation or a
  // cancelling it is the host's.
  if (part == 0) {
    if (item->type == 9)
      format_text(w.out, sizeof w.out, "{}<%s - Team 1 (e.g. Hearts)>{} friendly competition invitation", o.cls, o.cls,
                  o.text);
    else if (item->type == 11)
      format_text(w.out, sizeof w.out, "{}<%s - Club Name(e.g.Falkirk)>{} friendly competition cancelled", o.cls, o.cls,
                  o.text);
    else if (answer == 3)
      format_text(w.out, sizeof w.out, "{}<%s - Team 1 (e.g. Hearts)>{} accepts friendly competition proposal", g.cls,
                  g.cls, g.text);
    else if (answer == 4)
      format_text(w.out, sizeof w.out, "{}<%s - Team 1 (e.g. Hearts)>{} rejects friendly competition proposal", g.cls,
                  g.cls, g.text);
    return w.done();
  }
  const int date_at = item->type == 9 ? 5 : item->type == 10 ? 2 : 1;
  // The item's own date is checked only when it will be used, that is when no entry supplies one.
  if (!entry && !valid_date(param(item, date_at), param(item, date_at + 1))) return bad(__LINE__);
  // The tournament's own start when its entry is still there, else the item's date.
  const Name d = entry ? date_name(entry->date.get_day_of_year(), entry->date.get_year(), DateForm::weekday_year)
                       : date_name(param(item, date_at), param(item, date_at + 1), DateForm::weekday_year);
  char title[FRIENDLY_TOURNAMENT_NAME_SIZE + 1] = "";
  if (entry) {
    // The precision bounds how much of the name field is read, so a field filled to the end
    // without a terminator is not read past. title itself has room for the terminator.
    std::snprintf(title, sizeof title, "%.*s", FRIENDLY_TOURNAMENT_NAME_SIZE - 1, entry->name);
    w.link(title, LINK_FRIENDLY_TOURNAMENT, entry->index);
  }
  if (item->type == 11) {
    const Name lo = club_name(host, true);
    format_text(w.out, sizeof w.out,
                "The friendly competition organised by {}<%s - Club Name(e.g.Falkirk)>{} scheduled for {}<%s - Date "
                "string> has been cancelled.",
                lo.cls, lo.cls, d.cls, lo.text, d.text);
    w.club(lo, host);
    return w.done();
  }
  if (item->type == 9) {
    if (entry)
      format_text(w.out, sizeof w.out,
                  "{}<%s - Team 1 (e.g. Hearts)>{} have invited {}<%s - Team 2 (e.g. Falkirk)>{} to the <%s - Competition "
                  "Name> tournament starting on {}<%s - Date string>.",
                  o.cls, o.cls, g.cls, g.cls, d.cls, o.text, g.text, title, d.text);
    else
      format_text(w.out, sizeof w.out,
                  "{}<%s - Team 1 (e.g. Hearts)>{} have invited {}<%s - Team 2 (e.g. Falkirk)>{} to a friendly "
                  "competition starting on {}<%s - Date string>.",
                  o.cls, o.cls, g.cls, g.cls, d.cls, o.text, g.text, d.text);
    char more[300] = "";
    if (answer == 3)
      format_text(more, sizeof more, "{}<%s - Team (e.g. Falkirk)>{} have accepted the invitation.", g.cls, g.cls, g.text);
    else if (answer == 4)
      format_text(more, sizeof more, "{}<%s - Team (e.g. Falkirk)>{} have declined the invitation.", g.cls, g.cls, g.text);
    else if (friendly && friendly->tournament_status_text(guest, entry, more, sizeof more))
      more[0] = 0;
    append_paragraph(w, more);
    return w.done();
  }
  // ldb-templates
  static const char* const kAnswers[] = {
      "{}<%s - Team 1 (e.g. Hearts)>{} have accepted the invitation from {}<%s - Team 2 (e.g. Falkirk)>{} to the <%s - "
      "Competition Name> friendly competition starting on the {}<%s - Date string>.",
      "{}<%s - Team 1 (e.g. Hearts)>{} have declined the invitation from {}<%s - Team 2 (e.g. Falkirk)>{} to the <%s - "
      "Competition Name> friendly competition starting on the {}<%s - Date string>.",
  };
  // ldb-templates
  static const char* const kUnnamedAnswers[] = {
      "{}<%s - Team 1 (e.g. Hearts)>{} have accepted the invitation from {}<%s - Team 2 (e.g. Falkirk)>{} to a "
      "friendly competition starting on the {}<%s - Date string>.",
      "{}<%s - Team 1 (e.g. Hearts)>{} have declined the invitation from {}<%s - Team 2 (e.g. Falkirk)>{} to a "
      "friendly competition starting on the {}<%s - Date string>.",
  };
  if (answer != 3 && answer != 4) return w.done();
  // The row fits both tables, which list accepted first and declined second. They are separate
  // because the unnamed sentences take one printf value fewer: title must be passed with the first
  // table and left out with the second.
  const int row = answer == 3 ? 0 : 1;
  if (entry)
    format_text(w.out, sizeof w.out, kAnswers[row], g.cls, g.cls, o.cls, o.cls, d.cls, g.text, o.text, title, d.text);
  else
    format_text(w.out, sizeof w.out, kUnnamedAnswers[row], g.cls, g.cls, o.cls, o.cls, d.cls, g.text, o.text, d.text);
  return w.done();
}

// 13: a league's fixture list with the club's three opening games.
int fixture_list(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const COMP_RECORD* league = comp_at(param(item, 0));
  const CLUB* club = club_at(param(item, 1));
  // Parameters 0 and 1 are the league and the club, 2 the starting year, and from 3 on come three
  // games of four parameters each.
  if (!league || !club) return bad(__LINE__);
  Words w(text);
  if (part == 0) {
    const Name l = comp_name(league, false);
    const int8_t group = get_comp_key_nation_index(league);
    // The group index is tested against both ends before it is used on key_nations. A league
    // outside these groups counts as having a season within one year.
    const bool two_years = group >= 0 && group < KEY_NATION_GROUPS && key_nations[group].two_year_season;
    const int32_t year = param(item, 2);
    Name season;
    season.cls = l.cls;
    // The end year is reduced to two digits with a leading zero: 1998 gives 1998/99 and 1999 gives
    // 1999/00, as 2000 % 100 is 0. The addition is done in 64 bits so that an extreme saved year
    // cannot overflow.
    if (two_years)
      format_text(season.text, sizeof season.text,
                  "<%d - Start year>/<%02d - End year> {}<%s League Name (e.g.First Division)>{}", l.cls, l.cls, year,
                  static_cast<int>((int64_t{year} + 1) % 100), l.text);
    else
      format_text(season.text, sizeof season.text, "<%d - Start year> {}<%s League Name (e.g.First Division)>{}", l.cls,
                  l.cls, year, l.text);
    // The season label, already formatted, goes into the headline as one name with the league's
    // class. The link below uses the whole label as its key, year included.
    format_text(w.out, sizeof w.out, "{}<%s - Season Name(e.g.1998/99 First Division)>{} fixture list decided",
                season.cls, season.cls, season.text);
    w.comp(season, league);
    return w.done();
  }
  Name games[3], dates[3];
  const CLUB* opponents[3];
  for (int g = 0; g < 3; ++g) {
    // Each game takes day, year, opponent and a home flag. Game 0 starts at parameter 3, game 1 at
    // 7 and game 2 at 11, so the last value read is parameter 14.
    const int p = 3 + 4 * g;
    opponents[g] = club_at(param(item, p + 2));
    // One bad game spoils the whole body, because the sentence has fixed places for three.
    if (!opponents[g] || !valid_date(param(item, p), param(item, p + 1))) return bad(__LINE__);
    const Name o = club_name(opponents[g], true);
    // The opponent's class is kept for the longer label, so the outer sentence treats "Falkirk
    // (home)" as it would the bare name.
    games[g].cls = o.cls;
    if (param(item, p + 3))
      format_text(games[g].text, sizeof games[g].text, "{}<%s - Club Name(e.g.Falkirk)>{} (home)", o.cls, o.cls, o.text);
    else
      format_text(games[g].text, sizeof games[g].text, "{}<%s - Club Name(e.g.Falkirk)>{} (away)", o.cls, o.cls, o.text);
    dates[g] = date_name(param(item, p), param(item, p + 1), DateForm::date_year);
  }
  const Name c = club_name(club, true);
  // The club has braces on both sides and takes its class twice. The games and dates have a brace
  // only in front, so each of them gives its class once.
  format_text(w.out, sizeof w.out,
              "{}<%s - Club Name(e.g.Falkirk)>{} will start with games against {}<%s - Game 1(e.g.Hearts (home)))>, "
              "{}<%s - Game 2> and {}<%s - Game 3> on {}<%s - Date 1(e.g.5th August 1998)>, {}<%s - Date 2> and "
              "{}<%s - Date 3> respectively.",
              c.cls, c.cls, games[0].cls, games[1].cls, games[2].cls, dates[0].cls, dates[1].cls, dates[2].cls, c.text,
              games[0].text, games[1].text, games[2].text, dates[0].text, dates[1].text, dates[2].text);
  w.club(c, club);
  for (int g = 0; g < 3; ++g) {
    // The links need the bare club name, not the label with "(home)" or "(away)" that games holds,
    // so the name is made again.
    const Name o = club_name(opponents[g], true);
    w.club(o, opponents[g]);
  }
  return w.done();
}

// 17 and 18: a play-off place won over a third or a quarter of the season.
int playoff_place(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const CLUB* club = club_at(param(item, 0));
  const COMP_RECORD* rec = comp_at(param(item, 2));
  // The competition is required even for the headline, which does not name it.
  if (!club || !rec) return bad(__LINE__);
  Words w(text);
  const Name t = club_name(club, part != 0), c = comp_name(rec, true);
  w.club(t, club);
  if (part == 0) {
    format_text(w.out, sizeof w.out, "{}<%s - Team Name>{} win playoff place", t.cls, t.cls, t.text);
    return w.done();
  }
  w.comp(c, rec);
  // The thirds (1, 2, else the last), then the quarters (1, 2, 3, else the last).
  // ldb-templates
  static const char* const kShares[] = {
      "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the first third of "
      "the {}<%s - Competition Name>{} season.",
      "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the middle third of "
      "the {}<%s - Competition Name>{} season.",
      "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the last third of "
      "the {}<%s - Competition Name>{} season.",
      "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the first quarter of "
      "the {}<%s - Competition Name>{} season.",
      "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the second quarter "
      "of the {}<%s - Competition Name>{} season.",
      "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the third quarter of "
      "the {}<%s - Competition Name>{} season.",
      "{}<%s - Team Name>{} have been awarded a playoff place as a result of their performance in the last quarter of "
      "the {}<%s - Competition Name>{} season.",
  };
  const int32_t share = param(item, 1);
  // Rows 0 to 2 are the thirds and 3 to 6 the quarters. Type 17 with share 2 gives row 1, the
  // middle third; type 18 with share 2 gives 3 + 1 = 4, the second quarter. A share outside the
  // listed values falls to the last row of its type, so the index stays within the table.
  const int row = item->type == 17 ? (share == 1 || share == 2 ? share - 1 : 2)
                                   : 3 + (share >= 1 && share <= 3 ? share - 1 : 3);
  format_text(w.out, sizeof w.out, kShares[row], t.cls, t.cls, c.cls, c.cls, t.text, c.text);
  return w.done();
}

// 19: leagues regrouped by where the clubs are.
int leagues_regrouped(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const CLUB* club = club_at(param(item, 0));
  const COMP_RECORD* rec = comp_at(param(item, 1));
  // The nation is reached through the competition, since the item carries no nation of its own.
  const NATION* nation = rec ? nation_at(rec->nation) : nullptr;
  Words w(text);
  if (part == 0) {
    // The headline needs only the competition; a missing club matters to the body alone.
    if (!rec) return bad(__LINE__);
    const Name n = nation_name(nation);
    format_text(w.out, sizeof w.out, "{}<%s - Nation Name>{} leagues reshuffled", n.cls, n.cls, n.text);
    w.nation(n, nation);
    return w.done();
  }
  // The place comes from a chain: club, stadium, city. A gap anywhere in it leaves the next
  // pointer null, so the one test below covers them all.
  const STADIUM* stadium = club ? stadium_at(club->stadium) : nullptr;
  const CITY* city = stadium ? city_at(stadium->city) : nullptr;
  if (!club || !stadium || !city || !rec || !nation) {
    // The literal is the text's own, untranslated.
    text->set_text("League reshuffled error message");
    return 1;
  }
  const Name t = club_name(club, true), c = comp_name(rec, true), n = nation_name(nation);
  Name place;
  copy_field(place.text, sizeof place.text, city->name);
  place.cls = city->name_class;
  format_text(w.out, sizeof w.out,
              "{}<%s - Team Name>{} will play in the {}<%s - Competition Name>{} next season due to the relative "
              "location of {}<%s - City Name>{} in {}<%s - Nation Name>{}.",
              t.cls, t.cls, c.cls, c.cls, place.cls, place.cls, n.cls, n.cls, t.text, c.text, place.text, n.text);
  w.club(t, club);
  w.comp(c, rec);
  w.nation(n, nation);
  return w.done();
}

// The headline of the draw types: the fixture's name in the draw style.
int draw_headline(const COMP_RECORD* rec, const NEWS_ITEM* item, Words& w) {
  // The name opens the headline, so the last argument keeps its capital: "Friendly" stays as it is
  // instead of being lowered.
  const Name f = fixture_name(rec, param(item, 1), param(item, 2), ROUND_STYLE_BRIEF, false);
  format_text(w.out, sizeof w.out, "{}<%s - fixture name(e.g.Scottish Cup Quarter Final>{} draw", f.cls, f.cls, f.text);
  w.comp(f, rec);
  return w.done();
}

// A stadium with its city: "ground, city" in the first two languages, "ground (city)" in
// the others.
Name stadium_name(const STADIUM* stadium) {
  // The pointer is used without a test, so callers look the stadium up first and skip this call
  // when there is none. The class stays that of the stadium, even with the city added.
  Name n;
  copy_field(n.text, sizeof n.text, stadium->name);
  n.cls = stadium->name_class;
  // Without a city record the stadium's name stands alone.
  if (const CITY* city = city_at(stadium->city)) {
    char place[64];
    copy_field(place, sizeof place, city->name);
    // n.text is one of the sources, so the joined form is built in a second buffer and then copied
    // back.
    char both[kNameSize];
    std::snprintf(both, sizeof both, current_language <= 1 ? "%s, %s" : "%s (%s)", n.text, place);
    std::snprintf(n.text, sizeof n.text, "%s", both);
  }
  return n;
}

// 20: a cup tie drawn, with its day and ground.
int cup_fixture(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const COMP_RECORD* rec = comp_at(param(item, 0));
  if (!rec) return bad(__LINE__);
  Words w(text);
  if (part == 0) return draw_headline(rec, item, w);
  // Parameters 3 and 4 are the two sides, 5 tells whether the tie has two legs, 6 is the ground
  // and 7 and 8 are the date.
  const CLUB* a = club_at(param(item, 3));
  const CLUB* b = club_at(param(item, 4));
  // -1 means that no ground is given and is a valid item. Any other value must find a stadium, or
  // the body fails.
  const STADIUM* stadium = param(item, 6) == -1 ? nullptr : stadium_at(param(item, 6));
  if (!a || !b || (param(item, 6) != -1 && !stadium) || !valid_date(param(item, 7), param(item, 8)))
    return bad(__LINE__);
  const Name x = club_name(a, false), y = club_name(b, false);
  const Name f = fixture_name(rec, param(item, 1), param(item, 2), ROUND_STYLE_SHORT);
  const Name d = date_name(param(item, 7), param(item, 8), DateForm::weekday_year);
  format_text(w.out, sizeof w.out,
              "{}<%s - Team(e.g.Falkirk)>{} will play {}<%s - Team(e.g.AC Milan)>{} in the {}<%s - Fixture name(e.g.Scottish "
              "Cup Quarter Final)>{}.",
              x.cls, x.cls, y.cls, y.cls, f.cls, f.cls, x.text, y.text, f.text);
  char tail[600] = "";
  // Legs and ground together pick one of four closing sentences. Each begins with its own blank
  // line, as the tail is appended as it stands.
  const bool legs = param(item, 5) != 0;
  if (!stadium) {
    if (legs)
      format_text(tail, sizeof tail,
                  "\n\nThe first leg will be played on {}<%s - Date string(e.g.Wednesday 11th October 1999 )>.", d.cls,
                  d.text);
    else
      format_text(tail, sizeof tail, "\n\nThe game will be played on {}<%s - Date(e.g.Wednesday 11th October 1999)>.",
                  d.cls, d.text);
  } else {
    const Name s = stadium_name(stadium);
    if (legs)
      format_text(tail, sizeof tail,
                  "\n\nThe first leg will be played at {}<%s - Stadium Name(e.g.San Siro)>{} on {}<%s - Date "
                  "string(e.g.Wednesday 11th October 1999 )>.",
                  s.cls, s.cls, d.cls, s.text, d.text);
    else
      format_text(tail, sizeof tail,
                  "\n\nThe game will be played at {}<%s - Stadium Name(e.g.Brockville)>{} on {}<%s - Date(e.g.Wednesday "
                  "11th October 1999)>.",
                  s.cls, s.cls, d.cls, s.text, d.text);
  }
  // strncat's limit counts the characters to add, not the size of the buffer, and the terminator
  // comes on top. With 200 characters in the 1200 bytes of out, 999 more may follow.
  std::strncat(w.out, tail, sizeof w.out - std::strlen(w.out) - 1);
  w.club(x, a);
  w.club(y, b);
  w.comp(f, rec);
  return w.done();
}

// 38: a cup tie drawn while one or both sides are still to be decided.
int cup_open_tie(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const COMP_RECORD* rec = comp_at(param(item, 0));
  if (!rec) return bad(__LINE__);
  Words w(text);
  if (part == 0) return draw_headline(rec, item, w);
  // Parameters 3 and 4 are the candidates for one side of the tie, 5 and 6 those for the other.
  // The second of each pair is -1 when that side is already known, while the first must be there.
  const CLUB* club = club_at(param(item, 3));
  const CLUB* club_other = param(item, 4) == -1 ? nullptr : club_at(param(item, 4));
  const CLUB* opp = club_at(param(item, 5));
  const CLUB* opp_other = param(item, 6) == -1 ? nullptr : club_at(param(item, 6));
  if (!club || !opp || (param(item, 4) != -1 && !club_other) || (param(item, 6) != -1 && !opp_other))
    return bad(__LINE__);
  // A missing second candidate becomes an empty Name, so all four can be made before the cases are
  // told apart.
  const Name a = club_name(club, false), b = club_name(club_other, false), c = club_name(opp, false),
             d = club_name(opp_other, false);
  const Name f = fixture_name(rec, param(item, 1), param(item, 2), ROUND_STYLE_SHORT);
  // The first sentence is for a known first side, the second for a known opponent, and the last
  // for two open sides. The first two leave out the Name that is empty, and the classes must
  // follow the same choice.
  if (!club_other)
    format_text(w.out, sizeof w.out,
                "{}<%s - Team(e.g.Falkirk)>{} will play either {}<%s - Team(e.g.Barcelona)>{} or {}<%s - Team(e.g.Ajax)>{} "
                "in the {}<%s - Fixture name(e.g.Scottish Cup Quarter Final)>{}.",
                a.cls, a.cls, c.cls, c.cls, d.cls, d.cls, f.cls, f.cls, a.text, c.text, d.text, f.text);
  else if (!opp_other)
    format_text(w.out, sizeof w.out,
                "{}<%s - Team(e.g.Falkirk)>{} or {}<%s - Team(e.g.AC Milan)>{} will play {}<%s - Team(e.g.Barcelona)>{} "
                "in the {}<%s - Fixture name(e.g.Scottish Cup Quarter Final)>{}.",
                a.cls, a.cls, b.cls, b.cls, c.cls, c.cls, f.cls, f.cls, a.text, b.text, c.text, f.text);
  else
    format_text(w.out, sizeof w.out,
                "{}<%s - Team(e.g.Falkirk)>{} or {}<%s - Team(e.g.AC Milan)>{} will play either {}<%s - "
                "Team(e.g.Barcelona)>{} or {}<%s - Team(e.g.Ajax)>{} in the {}<%s - Fixture name(e.g.Scottish Cup "
                "Quarter Final)>{}.",
                a.cls, a.cls, b.cls, b.cls, c.cls, c.cls, d.cls, d.cls, f.cls, f.cls, a.text, b.text, c.text, d.text,
                f.text);
  // The calls are the same in all three cases, because a null candidate adds no link.
  w.club(a, club);
  w.club(b, club_other);
  w.club(c, opp);
  w.club(d, opp_other);
  w.comp(f, rec);
  return w.done();
}

// 39: a draw made today, for everyone or with the club in it.
int cup_draw_today(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const COMP_RECORD* rec = comp_at(param(item, 0));
  const CLUB* club = club_at(param(item, 3));
  // A nonzero parameter 7 marks the item meant for everyone, whose body names no club. The club in
  // parameter 3 is needed only when the body speaks of it.
  if (!rec || (part == 1 && !param(item, 7) && !club)) return bad(__LINE__);
  Words w(text);
  // The headline begins with the fixture's name, so it takes the long style and keeps its capital;
  // in the body the name stands inside the sentence.
  const Name f = fixture_name(rec, param(item, 1), param(item, 2), part == 0 ? ROUND_STYLE_LONG : ROUND_STYLE_SHORT, part != 0);
  w.comp(f, rec);
  if (part == 0) {
    format_text(w.out, sizeof w.out, "{}<%s - Fixture Name(e.g.Scottish Cup Quarter Final)>{} draw today", f.cls, f.cls,
                f.text);
  } else if (param(item, 7)) {
    format_text(w.out, sizeof w.out,
                "The draw for the {}<%s - Fixture Name(e.g.Scottish Cup Quarter Final)>{} is made today.", f.cls, f.cls,
                f.text);
  } else {
    const Name c = club_name(club, true);
    format_text(w.out, sizeof w.out,
                "{}<%s - Club Name(e.g.Falkirk)>{} have been entered into the draw for the {}<%s - Fixture "
                "Name(e.g.Scottish Cup Quarter Final)>{} which is decided today.",
                c.cls, c.cls, f.cls, f.cls, c.text, f.text);
    w.club(c, club);
  }
  return w.done();
}

// The list of the other teams of a group, two to eight of them.
void team_list(const Name* t, int n, char* out, int size) {
  // Emptied first, so a count of 0 or one above 8 leaves an empty list and not old bytes.
  out[0] = 0;
  // Each count has a template of its own, with its own set of arguments. Allowing a ninth team
  // means a new case here as well as larger arrays and a higher limit in group_drawn. The result
  // is plain text: the classes are used up here, and the caller inserts the list without braces.
  switch (n) {
    case 1:
      std::snprintf(out, static_cast<std::size_t>(size), "%s", t[0].text);
      break;
    case 2:
      format_text(out, size, "{}<%s - Team 1(e.g.AC Milan)>{} and {}<%s - Team 2(e.g.Barcelona)>{}", t[0].cls, t[0].cls,
                  t[1].cls, t[1].cls, t[0].text, t[1].text);
      break;
    case 3:
      format_text(out, size, "{}<%s - Team 1>{}, {}<%s - Team 2>{} and {}<%s - Team 3>{}", t[0].cls, t[0].cls,
                  t[1].cls, t[1].cls, t[2].cls, t[2].cls, t[0].text, t[1].text, t[2].text);
      break;
    case 4:
      format_text(out, size, "{}<%s - Team 1>{}, {}<%s - Team 2>{}, {}<%s - Team 3>{} and {}<%s - Team 4>{}", t[0].cls,
                  t[0].cls, t[1].cls, t[1].cls, t[2].cls, t[2].cls, t[3].cls, t[3].cls, t[0].text, t[1].text,
                  t[2].text, t[3].text);
      break;
    case 5:
      format_text(out, size,
                  "{}<%s - Team 1>{}, {}<%s - Team 2>{}, {}<%s - Team 3>{}, {}<%s - Team 4>{} and {}<%s - Team 5>{}",
                  t[0].cls, t[0].cls, t[1].cls, t[1].cls, t[2].cls, t[2].cls, t[3].cls, t[3].cls, t[4].cls, t[4].cls,
                  t[0].text, t[1].text, t[2].text, t[3].text, t[4].text);
      break;
    case 6:
      format_text(out, size,
                  "{}<%s - Team 1>{}, {}<%s - Team 2>{}, {}<%s - Team 3>{}, {}<%s - Team 4>{}, {}<%s - Team 5>{} and "
                  "{}<%s - Team 6>{}",
                  t[0].cls, t[0].cls, t[1].cls, t[1].cls, t[2].cls, t[2].cls, t[3].cls, t[3].cls, t[4].cls, t[4].cls,
                  t[5].cls, t[5].cls, t[0].text, t[1].text, t[2].text, t[3].text, t[4].text, t[5].text);
      break;
    case 7:
      format_text(out, size,
                  "{}<%s - Team 1>{}, {}<%s - Team 2>{}, {}<%s - Team 3>{}, {}<%s - Team 4>{}, {}<%s - Team 5>{}, "
                  "{}<%s - Team 6>{} and {}<%s - Team 7>{}",
                  t[0].cls, t[0].cls, t[1].cls, t[1].cls, t[2].cls, t[2].cls, t[3].cls, t[3].cls, t[4].cls, t[4].cls,
                  t[5].cls, t[5].cls, t[6].cls, t[6].cls, t[0].text, t[1].text, t[2].text, t[3].text, t[4].text,
                  t[5].text, t[6].text);
      break;
    case 8:
      format_text(out, size,
                  "{}<%s - Team 1>{}, {}<%s - Team 2>{}, {}<%s - Team 3>{}, {}<%s - Team 4>{}, {}<%s - Team 5>{}, "
                  "{}<%s - Team 6>{}, {}<%s - Team 7>{} and {}<%s - Team 8>{}",
                  t[0].cls, t[0].cls, t[1].cls, t[1].cls, t[2].cls, t[2].cls, t[3].cls, t[3].cls, t[4].cls, t[4].cls,
                  t[5].cls, t[5].cls, t[6].cls, t[6].cls, t[7].cls, t[7].cls, t[0].text, t[1].text, t[2].text,
                  t[3].text, t[4].text, t[5].text, t[6].text, t[7].text);
      break;
    default:
      break;
  }
}

// 21: the club's group drawn, with the other teams of the group.
int group_drawn(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const COMP_RECORD* rec = comp_at(param(item, 0));
  if (!rec) return bad(__LINE__);
  Words w(text);
  const Name c = comp_name(rec, part != 0);
  w.comp(c, rec);
  const int32_t round = param(item, 1);
  if (part == 0) {
    // ldb-templates
    static const char* const kGroupRounds[] = {
        "{}<%s - competition name(e.g.Champions League)>{} 1st round groups drawn",
        "{}<%s - competition name(e.g.Champions League)>{} 2nd round groups drawn",
        "{}<%s - competition name(e.g.Champions League)>{} Semi Final groups drawn",
        "{}<%s - competition name(e.g.Champions League)>{} groups drawn",
        "{}<%s - competition name(e.g.Champions League)>{} Phase 1 groups drawn",
        "{}<%s - competition name(e.g.Champions League)>{} Phase 2 groups drawn",
    };
    // Goes with kGroupRounds by position: the code at place g selects the headline at place g, so
    // both lists must grow together and the loop's 6 with them.
    constexpr int32_t kGroupCodes[] = {10, 20, 130, 1052, 1097, 1098};
    const int32_t group = get_round_code_group(round);
    // A group code that is not in the list matches nothing, which leaves the headline empty.
    for (int g = 0; g < 6; ++g)
      if (kGroupCodes[g] == group) format_text(w.out, sizeof w.out, kGroupRounds[g], c.cls, c.cls, c.text);
    return w.done();
  }
  const CLUB* club = club_at(param(item, 2));
  // The count of other teams comes from the saved item, so it is limited before it bounds the loop
  // below. A negative count is refused outright, while one above 8 is cut to the size of the two
  // arrays.
  int32_t n = param(item, 5);
  if (!club || n < 0) return bad(__LINE__);
  if (n > 8) {
    report_failure(kSource, 2345);  // the list is cut and the text still built
    n = 8;
  }
  Name teams[8];
  const CLUB* others[8];
  for (int i = 0; i < n; ++i) {
    // The other teams stand in parameters 6 to 13. One that cannot be found fails the whole body,
    // since the list would have a hole.
    others[i] = club_at(param(item, 6 + i));
    if (!others[i]) return bad(__LINE__);
    teams[i] = club_name(others[i], false);
  }
  // Both -1 and 0 stand for no starting date. The year is therefore checked only when the day is
  // really there, and the closing sentence is left out otherwise.
  const bool dated = param(item, 3) != -1 && param(item, 3) != 0;
  if (dated && !valid_date(param(item, 3), param(item, 4))) return bad(__LINE__);
  const Name t = club_name(club, false);
  Name group;
  // The group's name is made from the full round code, while the headline first reduced that code
  // to its group. The same code and style must go to the class lookup below.
  get_fixture_name(group.text, sizeof group.text, static_cast<int16_t>(round), ROUND_STYLE_LONG);
  group.cls = fixture_name_class(static_cast<int16_t>(round), ROUND_STYLE_LONG);
  char list[kNameSize * 8];
  team_list(teams, n, list, sizeof list);
  // With no other teams the sentence must end after the competition, as "along with" would have
  // nothing to follow it.
  if (n > 0)
    format_text(w.out, sizeof w.out,
                "{}<%s - Team(e.g.Falkirk)>{} have been drawn in {}<%s - group name(e.g.Group A)> of the {}<%s - "
                "Competition name(e.g.Champions League)>{} along with <%s - list of teams(e.g.AC Milan, Barcelona and "
                "Real Madrid)>.",
                t.cls, t.cls, group.cls, c.cls, c.cls, t.text, group.text, c.text, list);
  else
    format_text(w.out, sizeof w.out,
                "{}<%s - Team(e.g.Falkirk)>{} have been drawn in {}<%s - group name(e.g.Group A)> of the {}<%s - "
                "Competition name(e.g.Champions League)>{}.",
                t.cls, t.cls, group.cls, c.cls, c.cls, t.text, group.text, c.text);
  if (dated) {
    const Name d = date_name(param(item, 3), param(item, 4), DateForm::weekday_year);
    char tail[300];
    format_text(tail, sizeof tail, "\n\nGroup matches will start on {}<%s - Date string(e.g.11th November 1999)>.",
                d.cls, d.text);
    std::strncat(w.out, tail, sizeof w.out - std::strlen(w.out) - 1);
  }
  w.club(t, club);
  int32_t target = 0;
  // The link to the group is added only when the competition and round could be packed into one
  // number; otherwise the name stays plain text.
  if (pack_stage_link(rec->id, round, 0, &target)) w.link(group.text, LINK_COMPETITION_STAGE, target);
  for (int i = 0; i < n; ++i) w.club(teams[i], others[i]);
  return w.done();
}

// 22 and 23: the summer cup's invitation and its choice.
int summer_cup(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  // The cup is taken from a fixed index of the database and not from the item, so its parameters
  // hold no competition.
  const COMP_RECORD* cup = comp_at(idx::INTER_TOTO_CUP);
  // In type 22 parameter 0 tells whether the invitation has been answered, which moves the club to
  // 1. Type 23 has the club first.
  const CLUB* club = club_at(param(item, item->type == 22 ? 1 : 0));
  if (!cup || !club) return bad(__LINE__);
  Words w(text);
  const Name c = comp_name(cup, part != 0), t = club_name(club, part != 0);
  w.comp(c, cup);
  w.club(t, club);
  if (item->type == 22) {
    if (part == 0) {
      format_text(w.out, sizeof w.out, "Invitation to the {}<%s - Intertoto cup>{}", c.cls, c.cls, c.text);
      return w.done();
    }
    format_text(w.out, sizeof w.out,
                "{}<%s - Team>{} have been invited to apply for the one English place in the {}<%s - Inter Toto cup>{}.",
                t.cls, t.cls, c.cls, c.cls, t.text, c.text);
    char tail[200] = "";
    // Two flags: parameter 0 says that there is an answer and 3 which one it was. While the first
    // is 0 the second says nothing, and the text stops after the invitation.
    if (param(item, 0)) {
      if (param(item, 3))
        format_text(tail, sizeof tail, "\n\nThe application has been made.");
      else
        format_text(tail, sizeof tail, "\n\nThe invitation has been declined.");
    }
    std::strncat(w.out, tail, sizeof w.out - std::strlen(w.out) - 1);
    return w.done();
  }
  if (part == 0)
    format_text(w.out, sizeof w.out, "{}<%s - Team(e.g.Chelsea)>{} to play in the {}<%s - Intertoto cup>{}", t.cls,
                t.cls, c.cls, c.cls, t.text, c.text);
  else
    format_text(w.out, sizeof w.out,
                "{}<%s - Team>{} have been chosen to play in the {}<%s - Inter Toto cup>{} this year as the best placed "
                "team of all applicants.",
                t.cls, t.cls, c.cls, c.cls, t.text, c.text);
  return w.done();
}

// 1001's headline; its body is the competition statistics' own.
int record_headline(const NEWS_ITEM* item, COMP_TEXT* text) {
  const COMP_RECORD* rec = comp_at(param(item, 0));
  if (!rec) return bad(__LINE__);
  Words w(text);
  const Name c = comp_name(rec, false);
  format_text(w.out, sizeof w.out, "New {}<%s - competition name>{} record", c.cls, c.cls, c.text);
  w.comp(c, rec);
  return w.done();
}

// 2000: an injury or an illness.
int injury(const NEWS_ITEM* item, const STAFF* reader, int part, COMP_TEXT* text) {
  // Layout of an injury: 0 the person, 1 to 3 the name indexes, 4 the injury type, 5 and 6 the
  // date, 7 the length in days, 8 and 9 the birth date, 10 and 11 the clubs of the match, 12 its
  // competition, 13 a nation visited, 14 the person's club, and from 15 on a marker and a packed
  // match record.
  const int32_t person = param(item, 0), type = param(item, 4);
  const STAFF* who = staff_at(person);
  // The type must be in range before any of the injury lookups below uses it, so this test covers
  // headline and body alike.
  if (!who || type < 0 || type >= INJURY_TYPES || !valid_date(param(item, 5), param(item, 6))) return bad(__LINE__);
  DATE birth;
  // A birth day out of range is pulled back to 0..365 instead of failing the text, as the date
  // serves only to recognise the person.
  birth.set(std::clamp(param(item, 8), 0, 365), param(item, 9));
  // Tells whether the record at this index still has the name and birth date the item was written
  // with. The text itself uses the saved name, so it stays right even when the record has changed;
  // the headline and the illness text add a link only when the two agree.
  const bool same_person = staff_matches_names(who, param(item, 1), param(item, 2), param(item, 3), &birth) != 0;
  Name name;
  staff_name_from_indexes(param(item, 1), param(item, 2), param(item, 3), name.text, sizeof name.text,
                          part == 0 ? 5 : 1, person);
  const int32_t days = param(item, 7);
  char range[100] = "";
  duration_text(days, range, sizeof range, 1);
  Name hurt;
  get_injury_name(type, hurt.text, sizeof hurt.text, get_injury_name_form(type));
  // A body part of 0 marks an illness, which has its own headline and body and mentions no match
  // or training.
  const bool illness = get_injury_body_part(type) == 0;
  Words w(text);
  if (part == 0) {
    if (illness) {
      format_text(w.out, sizeof w.out, "<%s - Player Name> struck down with <%s - illness(e.g.cold)>", name.text,
                  hurt.text);
    } else {
      // The wording varies with the person and the type instead of with chance, so one item shows
      // the same headline at each reading. Person 100 with type 5 gives 105 % 3 = 0: "injured" for
      // 30 days, but "injury shocker" for 120. Exactly 100 days still counts as the milder case.
      switch ((person + type) % 3) {
        case 0:
          if (days <= 100)
            format_text(w.out, sizeof w.out, "<%s - Player name> injured", name.text);
          else
            format_text(w.out, sizeof w.out, "<%s - Player name> injury shocker", name.text);
          break;
        case 1:
          if (days <= 100)
            format_text(w.out, sizeof w.out, "<%s - Player name> suffers injury", name.text);
          else
            format_text(w.out, sizeof w.out, "Injury blow for <%s - Player name>", name.text);
          break;
        default:
          format_text(w.out, sizeof w.out, "<%s - Player name> out for <%s - Date range(e.g.a few days)>", name.text,
                      range);
          break;
      }
    }
    if (same_person) w.link(name.text, LINK_PERSON_VIEW_2, person);
    return w.done();
  }
  // The class is the same form value with which the name was fetched above. The headlines have no
  // braces around the injury, so only the bodies need it.
  hurt.cls = get_injury_name_form(type);
  // -1 means the person had no club, which is a valid item. Any other value has to find one.
  const CLUB* own = param(item, 14) == -1 ? nullptr : club_at(param(item, 14));
  if (param(item, 14) != -1 && !own) return bad(__LINE__);
  if (illness) {
    // A trip's nation is read only when it names a nation: the outbreaks carry -1 so far.
    const NATION* trip = nation_at(param(item, 13));
    if (trip && own) {
      const Name c = club_name(own, true), n = nation_name(trip);
      format_text(w.out, sizeof w.out,
                  "<%s - Player Name> will be out for <%s - Date range(e.g.a few days)> with {}<%s - Illness(e.g.flu)>{} "
                  "contracted on {}<%s - Club Name(e.g.Falkirk)>{s} trip to {}<%s - Nation(e.g.Turkey)>{}.",
                  hurt.cls, hurt.cls, c.cls, c.cls, n.cls, n.cls, name.text, range, hurt.text, c.text, n.text);
      w.club(c, own);
      w.nation(n, trip);
    } else {
      format_text(w.out, sizeof w.out,
                  "<%s - Player Name> will be out for <%s - Date range(e.g.a few days)> with {}<%s - Illness(e.g.flu)>{}.",
                  hurt.cls, hurt.cls, name.text, range, hurt.text);
    }
    if (same_person) w.link(name.text, LINK_PERSON_VIEW_2, person);
    return w.done();
  }
  DATE when;
  when.set(param(item, 5), param(item, 6));
  Name day;
  std::snprintf(day.text, sizeof day.text, "%s", get_weekday_name(when.get_weekday()));
  day.cls = date_phrase_flag(current_language, when.get_weekday());
  // For these two types in this language the sentence is written out by snprintf from a fixed
  // text, without format_text, so no classes are passed.
  const bool swedish = current_language == 10 && (type == 59 || type == 71);
  const int32_t side = param(item, 10);
  // -1 in place of the first club means the injury came in training. Parameters 11 and 12 are then
  // left unread.
  if (side == -1) {
    // The reader's own club decides the wording: a manager reading about his own player gets no
    // club name, another reader gets it in front of the player's. A person without a club is also
    // named alone.
    const CLUB* reader_club = club_at(reader->club);
    if (swedish) {
      // The last letter of the day decides the ending. An empty name is caught first, because
      // strlen(...) - 1 would wrap round to a huge index.
      const char last = static_cast<char>(std::tolower(static_cast<unsigned char>(day.text[0] ? day.text[std::strlen(day.text) - 1] : 0)));
      // After one of these letters the sentence takes the day as it is; otherwise the second
      // template adds an s to it.
      const bool bare = last == 'c' || last == 's' || last == 'x' || last == 'z';
      // A hex escape takes in every hex digit that follows it, so the letter after each one in
      // these strings must not be 0-9 or a-f. Changing a word here needs that check.
      std::snprintf(w.out, sizeof w.out,
                    bare ? "%s \xE4r borta fr\xE5n spel i %s efter att han f\xE5tt %s under tr\xE4ningen i %s."
                         : "%s \xE4r borta fr\xE5n spel i %s efter att han f\xE5tt %s under tr\xE4ningen i %ss.",
                    name.text, range, hurt.text, day.text);
    } else if (!own || own == reader_club) {
      format_text(w.out, sizeof w.out,
                  "<%s - Player Name> will be out of action for <%s - Date range(e.g.about 12 months)> after he suffered "
                  "{}<%s - Injury Name(e.g.a broken leg)>{} in training on {}<%s - Day(e.g.Saturday)>{}.",
                  hurt.cls, hurt.cls, day.cls, day.cls, name.text, range, hurt.text, day.text);
    } else {
      const Name c = club_name(own, true);
      // The player's name and the length of the absence have braces in this sentence but no class
      // of their own, so 100 is passed three times: twice around the name and once before the
      // length.
      format_text(w.out, sizeof w.out,
                  "{}<%s club name eg Arsenal>{s} {}<%s - Player Name>{} will be out of action for {}<%s - Date "
                  "range(e.g.about 12 months)> after he suffered {}<%s - Injury Name(e.g.a broken leg)>{} in training on "
                  "{}<%s - Day(e.g.Saturday)>{}.",
                  c.cls, c.cls, 100, 100, 100, hurt.cls, hurt.cls, day.cls, day.cls, c.text, name.text, range, hurt.text,
                  day.text);
    }
    w.link(name.text, LINK_PERSON_VIEW_2, person);
    if (own) {
      const Name c = club_name(own, true);
      w.club(c, own);
    }
    return w.done();
  }
  // Here the injury came in a match, so both clubs are needed, whichever of the sentences below is
  // used.
  const CLUB* a = club_at(side);
  const CLUB* b = club_at(param(item, 11));
  if (!a || !b) return bad(__LINE__);
  const Name x = club_name(a, true), y = club_name(b, true);
  RECORD_MATCH match{};
  // The packed record starts right after the marker in parameter 15.
  int index = 16;
  // The marker is tested first and && stops there, so other values are not unpacked as a match.
  // When the marker is missing or unpacking fails, the text falls back to the competition in
  // parameter 12 and gives no score.
  const bool result = param(item, 15) == kMatchRecordMarker && unpack_match_record(item, &index, &match);
  const COMP_RECORD* rec = comp_at(result ? match.competition : param(item, 12));
  if (!rec) return bad(__LINE__);
  // A known match is named by its stage and round, otherwise only by its competition.
  Name f = result ? fixture_name(rec, match.stage, match.round_code, ROUND_STYLE_LONG) : comp_name(rec, true);
  if (!result && FRIENDLY::is_friendly(rec)) f.cls = 100;
  if (swedish) {
    std::snprintf(w.out, sizeof w.out, "%s \xE4r borta fr\xE5n spel i %s efter att han f\xE5tt %s i %s matchen mellan %s och %s den %s.",
                  name.text, range, hurt.text, f.text, x.text, y.text, day.text);
  } else if (result) {
    const int gf = match.goals_for, ga = match.goals_against;
    char score[16];
    // The higher number comes first and the word after it tells who won: goals for 1 and against 3
    // give "3-1" with "defeat".
    std::snprintf(score, sizeof score, "%d-%d", std::max(gf, ga), std::min(gf, ga));
    // ldb-templates
    static const char* const kResults[] = {
        "<%s - Player Name> will be out of action for <%s - Date range(e.g.about 12 months)> after he suffered {}<%s - "
        "Injury Name(e.g.a broken leg)>{} in {}<%s - Team Name 1(e.g.Falkirk)>{s} <%s - score name eg 3-1> {}<%s - "
        "fixture name eg Semi Final>{} win over {}<%s - Team Name 2(e.g.Newcastle)>{} on {}<%s - Day(e.g.Saturday)>{}.",
        "<%s - Player Name> will be out of action for <%s - Date range(e.g.about 12 months)> after he suffered {}<%s - "
        "Injury Name(e.g.a broken leg)>{} in {}<%s - Team Name 1(e.g.Falkirk)>{s} <%s - score name eg 3-1> {}<%s - "
        "fixture name eg Semi Final>{} draw against {}<%s - Team Name 2(e.g.Newcastle)>{} on {}<%s - "
        "Day(e.g.Saturday)>{}.",
        "<%s - Player Name> will be out of action for <%s - Date range(e.g.about 12 months)> after he suffered {}<%s - "
        "Injury Name(e.g.a broken leg)>{} in {}<%s - Team Name 1(e.g.Falkirk)>{s} <%s - score name eg 3-1> {}<%s - "
        "fixture name eg Semi Final>{} defeat against {}<%s - Team Name 2(e.g.Newcastle)>{} on {}<%s - "
        "Day(e.g.Saturday)>{}.",
    };
    // The rows are win, draw and defeat, seen from the first club: 3 against 1 takes row 0, 2
    // against 2 row 1 and 1 against 3 row 2. The three templates share one order of names, so a
    // single argument list serves them.
    format_text(w.out, sizeof w.out, kResults[gf > ga ? 0 : gf == ga ? 1 : 2], hurt.cls, hurt.cls, x.cls, x.cls,
                f.cls, f.cls, y.cls, y.cls, day.cls, day.cls, name.text, range, hurt.text, x.text, score, f.text,
                y.text, day.text);
  } else {
    format_text(w.out, sizeof w.out,
                "<%s - Player Name> will be out of action for <%s - Date range(e.g.about 12 months)> after he suffered "
                "{}<%s - Injury Name(e.g.a broken leg)>{} in the {}<%s - Competition(e.g.Scottish Cup)>{} match between "
                "{}<%s - Team Name 1(e.g.Falkirk)>{} and {}<%s - Team Name 2(e.g.Newcastle)>{} on {}<%s - "
                "Day(e.g.Saturday)>{}.",
                hurt.cls, hurt.cls, f.cls, f.cls, x.cls, x.cls, y.cls, y.cls, day.cls, day.cls, name.text, range,
                hurt.text, f.text, x.text, y.text, day.text);
  }
  w.link(name.text, LINK_PERSON_VIEW_2, person);
  // Special competitions are named in the text but get no link.
  if (!is_special_comp(rec)) w.comp(f, rec);
  w.club(x, a);
  w.club(y, b);
  // The item keeps only an index to the stored match. The link is added when the store confirms
  // that the match at that index has these clubs and this date, so it does not lead to some other
  // match.
  if (result && match_stats_store &&
      match_stats_store->is_match_of(match.stored_match, match.club, match.opponent,
                                     static_cast<int16_t>(match.date.get_day_of_year()),
                                     static_cast<int16_t>(match.date.get_year())))
    w.link(f.text, LINK_MATCH, match.stored_match);
  return w.done();
}

// 5000: a message from another manager, quoting the one it answers once.
int message(const NEWS* store, const NEWS_ITEM* item, const STAFF* reader, int part, int quoting, COMP_TEXT* text) {
  const STAFF* sender = staff_at(param(item, 0));
  if (!sender) return bad(__LINE__);
  Words w(text);
  if (part == 0) {
    char who[kNameSize];
    staff_name(sender, who, sizeof who, 1);
    // A nonzero parameter 1 marks a private message. Parameter 2 is the key of the message it
    // answers, and the words are packed from 3 on.
    if (param(item, 1))
      format_text(w.out, sizeof w.out, "Private message from <%s - manager name>", who);
    else
      format_text(w.out, sizeof w.out, "Public message from <%s - manager name>", who);
    return w.done();
  }
  char words[1000];
  // The words can take at most 47 parameters, that is 188 bytes, so the buffer holds them whole
  // with the terminator.
  item->get_string_param(3, words, sizeof words);
  // Has no contents until find_item succeeds. The order of the test below matters: the type is
  // read last, after the item has been found.
  NEWS_ITEM quoted;
  // A key of 0 means no message is answered. quoting is set while a quoted message is itself being
  // built, which stops the quote at one level: a reply to a reply shows only its direct
  // predecessor, and two items that name each other cannot recurse without end.
  if (param(item, 2) && !quoting && store->find_item(reader, param(item, 2), &quoted) && quoted.type == 5000) {
    COMP_TEXT inner;
    store->build_text(&quoted, reader, &inner, 1, 1);
    // The quoted words come first behind the mark, then an empty marked line, then the new words.
    // A quoted message without a text is shown as an empty quote, as %s must not be given a null
    // pointer.
    std::snprintf(w.out, sizeof w.out, "> %s\n>\n%s", inner.get_text() ? inner.get_text() : "", words);
  } else {
    std::snprintf(w.out, sizeof w.out, "%s", words);
  }
  return w.done();
}
}  // namespace

// Sends an item to the builder of its type. The result is 1 when the builder has done its work, 0
// after a reported failure and -1 when the type or part is not built here, so callers must not
// treat it as a plain yes or no. part is 0 for the headline and 1 for the body; some checks
// compare with 1 exactly, so no other value fits. store is used only for messages, and reader only
// for messages and injuries.
int build_store_text(const NEWS* store, const NEWS_ITEM* item, const STAFF* reader, COMP_TEXT* text, int part,
                     int quoting) {
  switch (item->type) {
    case 1: return fixture_moved(item, part, text);
    case 3: return televised(item, part, text);
    case 4: case 5: return host_news(item, part, text);
    case 6: case 7: case 8: return friendly_match(item, part, text);
    case 9: case 10: case 11: return friendly_tournament(item, part, text);
    case 13: return fixture_list(item, part, text);
    case 17: case 18: return playoff_place(item, part, text);
    case 19: return leagues_regrouped(item, part, text);
    case 20: return cup_fixture(item, part, text);
    case 21: return group_drawn(item, part, text);
    case 22: case 23: return summer_cup(item, part, text);
    case 38: return cup_open_tie(item, part, text);
    case 39: return cup_draw_today(item, part, text);
    case 1001: return part == 0 ? record_headline(item, text) : -1;
    case 2000: return injury(item, reader, part, text);
    case 5000: return message(store, item, reader, part, quoting, text);
    default: return -1;
  }
}
