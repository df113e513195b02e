// Club records as texts: one record for the records screen, the pages the screen turns
// through, and the record news item (1000) with its headline and body.
#include <cstdio>
#include <cstring>

#include "club/cash.h"
#include "club/club_records.h"
#include "comp/key_nation.h"
#include "comp/round_names.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/reputation.h"
#include "match/match_record.h"
#include "news/news_item.h"
#include "people/player_stats.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/file_llist.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "text/format.h"
#include "text/grammar.h"

namespace {
// Turns club record sets into texts with links. record_text writes the short line of the records
// screen; pack_record_news stores one record in a news item's parameters, and record_news_text
// rebuilds a set from them and writes the headline or the sentence. Both text methods test
// is_empty and then indexes_sound before they look anything up, and the lookups after that rely on
// it. The kind number picks the same fields in indexes_sound, is_empty, NEWS_CODEC::code and both
// text switches, so a change to one kind has to be made in all of them.
constexpr const char* kSource = "club_records";
// The grammar class given for a "{}" in front of words that have no class of their own here, such
// as dates and player names.
constexpr int kOther = GRAMMAR_CLASS_UNKNOWN;

// A name with the grammar class that goes with it. The defaults, empty text and unknown class, are
// what a missing club yields.
struct NAME {
  char text[60] = "";
  int cls = kOther;
};

// Text and class are chosen by the same flag, because the class belongs to the wording: the long
// name may need another one than the short name.
NAME club_name(const CLUB* c, bool long_name = false) {
  NAME n;
  if (!c) return n;
  copy_field(n.text, sizeof n.text, long_name ? c->long_name : c->short_name);
  n.cls = long_name ? c->long_name_class : c->short_name_class;
  return n;
}

bool valid_club(int32_t id) { return club_at(id) != nullptr; }
// Person -1 passes: the name is built from the stored name indexes, so a record can outlive its
// link to a person.
bool valid_person(const RECORD_VALUE& v) { return v.person == -1 || (v.person >= 0 && v.person < db_staff_count); }
// Competition -1 means no match and passes with nothing else examined. Otherwise both clubs must
// exist, and the stored match is -1 for none or a slot of the match store.
bool valid_match(const RECORD_MATCH& m) {
  return m.competition == -1 ||
         (comp_at(m.competition) && valid_club(m.club) && valid_club(m.opponent) &&
          m.stored_match >= -1 && m.stored_match < MATCH_STATS_MAX_SLOTS);
}

// Every index a kind's text reads lies in its table.
bool indexes_sound(const CLUB_RECORD_SET& s, int kind) {
  // Kinds 6, 12 to 15, 30 and 31 hold plain numbers and dates with nothing to look up, so they
  // take the default. A kind that gains a club, person or competition needs a case here before its
  // text may use it.
  switch (kind) {
    case 1: return s.best_league == -1 || comp_at(s.best_league);
    case 2: return s.worst_league == -1 || comp_at(s.worst_league);
    case 3: return valid_match(s.top_attendance_match);
    case 4: return valid_match(s.top_gate_match);
    case 5: return valid_match(s.low_attendance_match);
    // Kinds 7 to 11 share the array of matches: kind 7 is entry 0 and kind 11 is entry 4.
    case 7: case 8: case 9: case 10: case 11: return valid_match(s.matches[kind - 7]);
    case 16: return valid_person(s.season_goals_holder);
    case 17: return valid_person(s.league_goals_holder);
    case 18: return valid_person(s.match_goals_holder) && valid_match(s.match_goals_match);
    case 19: return valid_person(s.assists_holder);
    case 20: return valid_person(s.rating_holder);
    case 21: return valid_person(s.man_of_match_holder);
    case 22: return valid_person(s.discipline_holder);
    case 23: return valid_person(s.league_apps.holder);
    case 24: return valid_person(s.career_league_goals.holder);
    case 25: return valid_person(s.youngest.holder) && valid_match(s.youngest.match);
    case 26: return valid_person(s.oldest.holder) && valid_match(s.oldest.match);
    case 27: return valid_person(s.caps.holder);
    // With a fee of -1 there is no transfer, so the other club's id is not examined.
    case 28: return valid_person(s.fee_paid.player) && (s.fee_paid.fee == -1 || valid_club(s.fee_paid.other_club));
    case 29:
      return valid_person(s.fee_received.player) && (s.fee_received.fee == -1 || valid_club(s.fee_received.other_club));
    case 32: return valid_person(s.fans_player);
    default: return true;
  }
}

// One field per kind decides, with -1 as the mark of no record; the kind's other fields may then
// hold anything. The range check is up to the caller, since the default treats whatever is not
// listed as kind 32.
bool is_empty(const CLUB_RECORD_SET& s, int kind) {
  switch (kind) {
    case 1: return s.best_league == -1;
    case 2: return s.worst_league == -1;
    case 3: return s.top_attendance == -1;
    case 4: return s.top_gate == -1;
    case 5: return s.low_attendance == -1;
    case 6: return s.average_attendance == -1;
    case 7: case 8: case 9: case 10: case 11: return s.matches[kind - 7].competition == -1;
    case 12: case 13: case 14: case 15: return s.runs[kind - 12].count == -1;
    case 16: return s.season_goals == -1;
    case 17: return s.league_goals == -1;
    case 18: return s.match_goals == -1;
    case 19: return s.assists == -1;
    // Written as a negated comparison so that a rating that is not a number counts as empty too.
    case 20: return !(s.rating > -1.0f);
    case 21: return s.man_of_match == -1;
    // The yellow cards decide for the pair; red cards are not tested on their own.
    case 22: return s.yellow_cards == -1;
    case 23: return s.league_apps.value == -1;
    case 24: return s.career_league_goals.value == -1;
    // For the age records the match decides, since the age is worked out from its date.
    case 25: return s.youngest.match.competition == -1;
    case 26: return s.oldest.match.competition == -1;
    case 27: return s.caps.value == -1;
    case 28: return s.fee_paid.fee == -1;
    case 29: return s.fee_received.fee == -1;
    case 30: return s.spending == -1;
    case 31: return s.income == -1;
    default: return s.fans_player.person == -1;
  }
}

// The parts of a text and their links.
struct PARTS {
  // The text must be set before links are added, and each link gets the same string that was
  // formatted into it. The methods here skip names that came out empty and ids that lead nowhere.
  COMP_TEXT* text;
  void club(const NAME& n, const CLUB* c) const {
    if (c && n.text[0]) text->add_link(n.text, LINK_CLUB, c->id);
  }
  void person(const char* name, const RECORD_VALUE& v) const { link_record_person(text, name, v); }
  void comp(const char* name, int32_t id) const {
    if (name[0] && comp_at(id)) text->add_link(name, LINK_COMPETITION, id);
  }
  void score(const char* shown, const RECORD_MATCH& m) const {
    // A slot number alone does not prove that the match is still there. The link is added only
    // when the store confirms the same two clubs, day of the year and year; otherwise the score
    // stays plain text.
    if (match_stats_store && match_stats_store->is_match_of(m.stored_match, m.club, m.opponent,
                                                            static_cast<int16_t>(m.date.get_day_of_year()),
                                                            static_cast<int16_t>(m.date.get_year())))
      text->add_link(shown, LINK_MATCH, m.stored_match);
  }
};

void person_name(const RECORD_VALUE& v, int style, char* out, int size) {
  // Emptied first, so the buffer is a valid string even if nothing gets written to it.
  out[0] = 0;
  staff_name_from_indexes(v.first_name, v.second_name, v.common_name, out, static_cast<int16_t>(size), style, v.person);
}

struct FIXTURE_NAME {
  char text[COMP_ROUND_NAME_MIN + 100] = "";
  int cls = kOther;
};
// The same form goes to the name and to its gender, so that the class fits the wording produced.
// An unknown competition gives an empty name, for which PARTS::comp adds no link.
FIXTURE_NAME fixture_name(const RECORD_MATCH& m, uint8_t form) {
  FIXTURE_NAME f;
  const COMP_RECORD* comp = comp_at(m.competition);
  if (!comp) return f;
  comp_stage_round_name(comp, m.stage, m.round_code, form, f.text, sizeof f.text);
  f.cls = round_name_gender(comp, m.stage, m.round_code, form);
  return f;
}

void money(int32_t amount, char* out, int size) {
  out[0] = 0;
  // The amount is in base units and the conversion happens inside format. Flags 0 asks for neither
  // exact amounts nor full digits, so a record fee is shown rounded.
  CASH(amount).format(out, size, 0);
}

// The size is not passed in, so out must hold at least DATE_TEXT_SIZE characters.
void numeric_date(const DATE& d, char* out) { d.format_numeric(out, DATE_TEXT_SIZE, TIME_NONE); }

// The values of a kind between a set and consecutive news parameters, either way.
struct NEWS_CODEC {
  NEWS_ITEM* item;
  // Chooses the direction. One walk through the fields serves both, so writing and reading cannot
  // drift apart in order.
  bool packing;
  // Parameters 0 and 1 carry the club and the kind; the record's own values begin at 2.
  int at = 2;
  // By value in and out: the set is a packed record, whose members bind to no reference.
  template <class T>
  T value(T v) {
    // A call uses up one parameter in either direction. When packing, v comes back unchanged, so
    // assigning the result to the field it came from is harmless.
    if (packing) item->set_param(static_cast<int8_t>(at++), static_cast<int32_t>(v));
    else v = static_cast<T>(item->get_param(static_cast<int8_t>(at++)));
    return v;
  }
  int16_t year(int16_t y) {
    // Stored without its sign and cut back to 16 bits on reading: a year of -1 travels as 65535
    // and returns as -1.
    if (packing) item->set_param(static_cast<int8_t>(at++), static_cast<uint16_t>(y));
    else y = static_cast<int16_t>(item->get_param(static_cast<int8_t>(at++)));
    return y;
  }
  void match(RECORD_MATCH& m) {
    // The position goes by address so that the helper can move it past the parameters it uses; the
    // next value follows directly after them.
    if (packing) pack_match_record(&m, item, &at);
    else unpack_match_record(item, &at, &m);
  }
  void person(RECORD_VALUE& v) {
    if (packing) pack_value_record(&v, item, &at);
    else unpack_value_record(item, &at, &v);
  }
  void period(RECORD_PERIOD& p) {
    if (packing) pack_period_record(&p, item, &at);
    else unpack_period_record(item, &at, &p);
  }
  // The order of calls within a kind is the layout of the news item. Reordering or inserting a
  // value makes items packed before the change read back wrongly.
  void code(CLUB_RECORD_SET& s, int kind) {
    switch (kind) {
      case 1:
        s.best_place = value(s.best_place);
        s.best_league = value(s.best_league);
        s.best_year = year(s.best_year);
        break;
      case 2:
        s.worst_place = value(s.worst_place);
        s.worst_league = value(s.worst_league);
        s.worst_year = year(s.worst_year);
        break;
      case 3: s.top_attendance = value(s.top_attendance); match(s.top_attendance_match); break;
      case 4: s.top_gate = value(s.top_gate); match(s.top_gate_match); break;
      case 5: s.low_attendance = value(s.low_attendance); match(s.low_attendance_match); break;
      case 6: s.average_attendance = value(s.average_attendance); s.average_year = year(s.average_year); break;
      case 7: case 8: case 9: case 10: case 11: match(s.matches[kind - 7]); break;
      case 12: case 13: case 14: case 15: period(s.runs[kind - 12]); break;
      case 16:
        s.season_goals = value(s.season_goals);
        person(s.season_goals_holder);
        s.season_goals_year = year(s.season_goals_year);
        break;
      case 17:
        s.league_goals = value(s.league_goals);
        person(s.league_goals_holder);
        s.league_goals_year = year(s.league_goals_year);
        break;
      case 18: s.match_goals = value(s.match_goals); person(s.match_goals_holder); match(s.match_goals_match); break;
      case 19: s.assists = value(s.assists); person(s.assists_holder); s.assists_year = year(s.assists_year); break;
      case 20: {
        // Parameters are integers, so the rating travels in hundredths, cut rather than rounded:
        // 7.25 goes as 725 and returns as 7.25, while 7.456 goes as 745. An empty rating of -1
        // goes as -100 and is still empty afterwards.
        int32_t hundredths = static_cast<int32_t>(s.rating * 100);
        hundredths = value(hundredths);
        if (!packing) s.rating = static_cast<float>(hundredths / 100.0);
        person(s.rating_holder);
        s.rating_appearances = value(s.rating_appearances);
        s.rating_year = year(s.rating_year);
        break;
      }
      case 21:
        s.man_of_match = value(s.man_of_match);
        person(s.man_of_match_holder);
        s.man_of_match_year = year(s.man_of_match_year);
        break;
      case 22:
        s.yellow_cards = value(s.yellow_cards);
        s.red_cards = value(s.red_cards);
        person(s.discipline_holder);
        s.discipline_year = year(s.discipline_year);
        break;
      case 23: s.league_apps.value = value(s.league_apps.value); person(s.league_apps.holder); break;
      case 24:
        s.career_league_goals.value = value(s.career_league_goals.value);
        person(s.career_league_goals.holder);
        break;
      case 27: s.caps.value = value(s.caps.value); person(s.caps.holder); break;
      case 25: case 26: {
        RECORD_RUN& r = kind == 25 ? s.youngest : s.oldest;
        // A date does not fit one value here, so the birth date goes as day of the year and year,
        // and is put together again only when reading.
        int32_t day = r.birth_date.get_day_of_year(), year_of_birth = r.birth_date.get_year();
        day = value(day);
        year_of_birth = value(year_of_birth);
        if (!packing) r.birth_date.set(day, year_of_birth & 0xFFFF);
        person(r.holder);
        match(r.match);
        break;
      }
      case 28: case 29: {
        // A purchase and a sale have the same layout. The transfer's date is not carried, so a set
        // rebuilt from news has none; the news sentence does not show one.
        RECORD_TRANSFER& t = kind == 28 ? s.fee_paid : s.fee_received;
        t.fee = value(t.fee);
        person(t.player);
        t.other_club = value(t.other_club);
        t.part_exchange = value(t.part_exchange);
        break;
      }
      // For kinds 30 and 31 just the amount travels. Their year stays behind, and the sentence
      // says "this season" instead.
      case 30: s.spending = value(s.spending); break;
      case 31: s.income = value(s.income); break;
      default: person(s.fans_player); break;
    }
  }
};

// The run of the kind that the club is on now is the record's run.
bool run_goes_on(const CLUB_RECORD_TRACKER* t, const RECORD_PERIOD& record, int kind) {
  if (!t) return false;
  // Kind 14 picks the unbeaten run and anything else the winless one, so the caller must ask for
  // kinds 14 and 15 only.
  const RECORD_PERIOD& now = kind == 14 ? t->unbeaten_run : t->winless_run;
  // Equal length is not enough, as a later run may have reached the same count; the start day must
  // agree as well.
  return now.count == record.count && now.from.same_day_as(record.from);
}
}  // namespace

// Returns 0 when there is nothing to work on: a null text or club, a kind out of range, or,
// without a report, a null set. Otherwise it returns 1, also for an empty or refused record, which
// then shows as a dash.
int CLUB_RECORDS::record_text(const CLUB* club, const CLUB_RECORD_SET* set, int kind, COMP_TEXT* text) {
  if (!text || !club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!set) return 0;
  if (kind < 1 || kind > CLUB_RECORD_KINDS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  text->clear();
  // Set before the checks, so that both early returns below leave the dash on the screen.
  text->set_text("-");
  const CLUB_RECORD_SET& s = *set;
  // Must come before the index check, which accepts -1 as "none". An empty kind 1 would pass there
  // and then read the name of a competition that does not exist.
  if (is_empty(s, kind)) return 1;
  if (!indexes_sound(s, kind)) {
    report_failure(kSource, __LINE__);
    return 1;
  }
  const PARTS parts{text};
  char out[1200] = "";
  const std::size_t cap = sizeof out;
  char season[40] = "";
  // Fills season and tells whether there is one to show; year 0 means no season. The templates
  // with a season may be used only after it has returned true.
  auto season_of = [&](int16_t year) {
    season[0] = 0;
    if (year != 0) format_club_season(year, club, season, sizeof season);
    return season[0] != 0;
  };
  char date[DATE_TEXT_SIZE] = "";
  char name[PERSON_NAME_CAPACITY + 1] = "";
  char cash[CASH_TEXT_MIN + 20] = "";
  // A match's opponent, fixture name (form 3), date and venue, then its links.
  struct SCREEN_MATCH {
    const CLUB* other;
    NAME opp;
    FIXTURE_NAME fixture;
    char date[DATE_TEXT_SIZE] = "";
    char venue[8] = "";
  };
  // The opponent may be null, in which case its name is empty and no link is made.
  auto prepare = [](const RECORD_MATCH& m) {
    SCREEN_MATCH w{club_at(m.opponent), club_name(club_at(m.opponent)), fixture_name(m, 3)};
    numeric_date(m.date, w.date);
    venue_letter(m.venue, w.venue, sizeof w.venue);
    return w;
  };
  // Takes what is in out, so the line must be formatted before the call. A null shown_score means
  // the line has no score to link to the stored match.
  auto links = [&](const SCREEN_MATCH& w, const RECORD_MATCH& m, const char* shown_score) {
    text->set_text(out);
    parts.club(w.opp, w.other);
    parts.comp(w.fixture.text, m.competition);
    if (shown_score) parts.score(shown_score, m);
  };
  switch (kind) {
    case 1:
    case 2: {
      // Places count from 0, so 1 is added for display: a stored 2 reads as "3rd".
      const uint8_t place = kind == 1 ? s.best_place : s.worst_place;
      const int32_t league = kind == 1 ? s.best_league : s.worst_league;
      const COMP_RECORD* comp = comp_at(league);
      char comp_name[40] = "";
      // comp is used without a null test because the two checks at the top have already ruled out
      // -1 and unknown ids.
      copy_field(comp_name, sizeof comp_name, comp->short_name);
      // format_text takes the grammar classes first, one for each "{}" in order, and then the
      // values. Here the two marks around the competition name both need its class. A template and
      // its arguments have to be changed together.
      if (season_of(kind == 1 ? s.best_year : s.worst_year))
        format_text(out, cap, "<%s - position e.g. 3rd> in {}<%s - competition e.g. FA Premiership>{} <%s - season year e.g. 1998/99>",
                    comp->short_name_class, comp->short_name_class, ordinal_text(place + 1, -1), comp_name, season);
      else
        format_text(out, cap, "<%s - position e.g. 3rd> in {}<%s - competition e.g. FA Premiership>{}",
                    comp->short_name_class, comp->short_name_class, ordinal_text(place + 1, -1), comp_name);
      text->set_text(out);
      parts.comp(comp_name, league);
      return 1;
    }
    case 3:
    case 5: {
      const RECORD_MATCH& m = kind == 3 ? s.top_attendance_match : s.low_attendance_match;
      const SCREEN_MATCH w = prepare(m);
      // Four marks, four classes: one before the opponent, two around the fixture name, and kOther
      // before the date.
      format_text(out, cap, "<%ld - attendance> v {}<%s - opposition team> {}<%s - fixture name e.g. FA Cup Final>{} {}<%s - date>",
                  w.opp.cls, w.fixture.cls, w.fixture.cls, kOther,
                  static_cast<long>(kind == 3 ? s.top_attendance : s.low_attendance), w.opp.text, w.fixture.text, w.date);
      links(w, m, nullptr);
      return 1;
    }
    case 4: {
      const SCREEN_MATCH w = prepare(s.top_gate_match);
      // The gate is money, so it is converted to text first and goes in as a string, unlike the
      // attendances.
      money(s.top_gate, cash, sizeof cash);
      format_text(out, cap, "<%s - gate receipts(e.g.£1,000,000)> v {}<%s - opposition team> {}<%s - fixture name e.g. FA Cup Final>{} {}<%s - date>",
                  w.opp.cls, w.fixture.cls, w.fixture.cls, kOther, cash, w.opp.text, w.fixture.text, w.date);
      links(w, s.top_gate_match, nullptr);
      return 1;
    }
    case 6: {
      const long average = s.average_attendance;
      // Without a year the number stands alone, and no template is needed.
      if (season_of(s.average_year))
        format_text(out, cap, "<%ld - average attendance> - <%s - season year e.g. 1998/99>", average, season);
      else
        std::snprintf(out, cap, "%ld", average);
      text->set_text(out);
      return 1;
    }
    case 7: case 8: case 9: case 10: case 11: {
      const RECORD_MATCH& m = s.matches[kind - 7];
      char score[16];
      // Goals of the record's club come first, so a defeat reads 1-5 here. record_news_text turns
      // the same match round to 5-1.
      std::snprintf(score, sizeof score, "%d-%d", m.goals_for, m.goals_against);
      const SCREEN_MATCH w = prepare(m);
      format_text(out, cap, "<%s - score> v {}<%s - opposition team> (<%s - venue e.g. H>) {}<%s - fixture name e.g. FA Cup Final>{} {}<%s - date>",
                  w.opp.cls, w.fixture.cls, w.fixture.cls, kOther, score, w.opp.text, w.venue, w.fixture.text, w.date);
      // The score is passed on so that it can link to the stored match; it must be the string that
      // was formatted into the line.
      links(w, m, score);
      return 1;
    }
    case 12: case 13: case 14: case 15: {
      const RECORD_PERIOD& run = s.runs[kind - 12];
      const long count = run.count;
      // A run of 0 or 1 games has no span worth dating, so the bare count is shown.
      if (count < 2) {
        std::snprintf(out, cap, "%ld", count);
        text->set_text(out);
        return 1;
      }
      char from[DATE_TEXT_SIZE] = "", to[DATE_TEXT_SIZE] = "";
      numeric_date(run.from, from);
      numeric_date(run.to, to);
      // While the club is still on its record run the end is open, so the end date is replaced by
      // "?". Only the unbeaten and winless runs are tested; kinds 12 and 13 show the stored end
      // date.
      if ((kind == 14 || kind == 15) && run_goes_on(tracker(club), run, kind)) std::snprintf(to, sizeof to, "?");
      // ldb-templates
      static const char* const kRuns[4] = {
          "<%ld - games won in row> - <%s - start date> to <%s - end date>",
          "<%ld - games lost in row> - <%s - start date> to <%s - end date>",
          "<%ld - games without losing> - <%s - start date> to <%s - end date>",
          "<%ld - games without winning> - <%s - start date> to <%s - end date>",
      };
      // Kind 12 takes template 0 and kind 15 template 3, the same offset as in the array of runs.
      // The four templates take the same arguments.
      format_text(out, cap, kRuns[kind - 12], count, from, to);
      text->set_text(out);
      return 1;
    }
    case 16:
    case 17: {
      const RECORD_VALUE& v = kind == 16 ? s.season_goals_holder : s.league_goals_holder;
      const int goals = kind == 16 ? s.season_goals : s.league_goals;
      person_name(v, 1, name, sizeof name);
      // season_of is called in the condition on purpose: it fills the season that the first
      // template prints.
      if (season_of(kind == 16 ? s.season_goals_year : s.league_goals_year))
        format_text(out, cap, "<%s - player name> - <%d - goals> <%s - season e.g. 1998/99>", name, goals, season);
      else
        format_text(out, cap, "<%s - player name> - <%d - goals>", name, goals);
      text->set_text(out);
      parts.person(name, v);
      return 1;
    }
    case 18: {
      person_name(s.match_goals_holder, 2, name, sizeof name);
      const SCREEN_MATCH w = prepare(s.match_goals_match);
      format_text(out, cap, "<%d - goals> - <%s - player name> v {}<%s - opposition team> (<%s - venue e.g. H>) {}<%s - fixture name e.g. FA Cup Final>{} {}<%s - date>",
                  w.opp.cls, w.fixture.cls, w.fixture.cls, kOther, static_cast<int>(s.match_goals), name, w.opp.text,
                  w.venue, w.fixture.text, w.date);
      // links sets the text, so the scorer's link has to be added after it.
      links(w, s.match_goals_match, nullptr);
      parts.person(name, s.match_goals_holder);
      return 1;
    }
    case 19:
    case 21: {
      const RECORD_VALUE& v = kind == 19 ? s.assists_holder : s.man_of_match_holder;
      const int value = kind == 19 ? s.assists : s.man_of_match;
      person_name(v, 1, name, sizeof name);
      // Called once and kept, because it also fills season for the two dated templates below.
      const bool dated = season_of(kind == 19 ? s.assists_year : s.man_of_match_year);
      if (kind == 19 && dated)
        format_text(out, cap, "<%d - assists> - <%s - player name> <%s - season e.g. 1998/99>", value, name, season);
      else if (kind == 19)
        format_text(out, cap, "<%d - assists> - <%s - player name>", value, name);
      else if (dated)
        format_text(out, cap, "<%d - man of match> - <%s - player name> <%s - season e.g. 1998/99>", value, name, season);
      else
        format_text(out, cap, "<%d - man of match> - <%s - player name>", value, name);
      text->set_text(out);
      parts.person(name, v);
      return 1;
    }
    case 20: {
      person_name(s.rating_holder, 1, name, sizeof name);
      // Printed with two decimals. After a trip through a news item the value is a whole number of
      // hundredths already; here it comes straight from the set.
      const double rating = s.rating;
      const int apps = s.rating_appearances;
      if (season_of(s.rating_year))
        format_text(out, cap,
                    "<%4.2f - average rating> - <%s - player name> (<%d - appearances> apps) <%s - season e.g. 1998/99>",
                    rating, name, apps, season);
      else
        format_text(out, cap, "<%4.2f - average rating> - <%s - player name> (<%d - appearances> apps)", rating, name,
                    apps);
      text->set_text(out);
      parts.person(name, s.rating_holder);
      return 1;
    }
    case 22: {
      person_name(s.discipline_holder, 1, name, sizeof name);
      const int y = s.yellow_cards, r = s.red_cards;
      if (season_of(s.discipline_year))
        format_text(out, cap,
                    "<%s - player name> - <%d - yellow cards> yellow cards / <%d - red cards> red cards <%s - season e.g. 1998/99>",
                    name, y, r, season);
      else
        format_text(out, cap, "<%s - player name> - <%d - yellow cards> yellow cards / <%d - red cards> red cards", name,
                    y, r);
      text->set_text(out);
      parts.person(name, s.discipline_holder);
      return 1;
    }
    case 23:
    case 24: {
      // League appearances and career goals are running totals without a season, so there is no
      // year to look up.
      const RECORD_PLAYER& p = kind == 23 ? s.league_apps : s.career_league_goals;
      person_name(p.holder, 1, name, sizeof name);
      if (kind == 23) format_text(out, cap, "<%d - appearances> - <%s - player name>", static_cast<int>(p.value), name);
      else format_text(out, cap, "<%d - goals> - <%s - player name>", static_cast<int>(p.value), name);
      text->set_text(out);
      parts.person(name, p.holder);
      return 1;
    }
    case 25:
    case 26: {
      const RECORD_RUN& r = kind == 25 ? s.youngest : s.oldest;
      person_name(r.holder, 2, name, sizeof name);
      char age[12] = "";
      // The age is reckoned to the day of the match, not to the current date, so it stays the same
      // however long the record stands.
      date_years_between(&r.match.date, &r.birth_date, age, sizeof age);
      const SCREEN_MATCH w = prepare(r.match);
      format_text(out, cap, "<%s - player name> - <%s - age> v {}<%s - opposition team> (<%s - venue e.g. H>) {}<%s - fixture name e.g. FA Cup Final>{} {}<%s - date>",
                  w.opp.cls, w.fixture.cls, w.fixture.cls, kOther, name, age, w.opp.text, w.venue, w.fixture.text, w.date);
      links(w, r.match, nullptr);
      parts.person(name, r.holder);
      return 1;
    }
    case 27: {
      person_name(s.caps.holder, 1, name, sizeof name);
      format_text(out, cap, "<%s - player name> - <%d - caps>", name, static_cast<int>(s.caps.value));
      text->set_text(out);
      parts.person(name, s.caps.holder);
      return 1;
    }
    case 28:
    case 29: {
      const RECORD_TRANSFER& t = kind == 28 ? s.fee_paid : s.fee_received;
      // Unknown clubs were refused by indexes_sound, so the name is filled. A purchase says "from"
      // this club, a sale "to" it, and a part exchange adds "p/x".
      const CLUB* other = club_at(t.other_club);
      const NAME o = club_name(other);
      person_name(t.player, 1, name, sizeof name);
      money(t.fee, cash, sizeof cash);
      numeric_date(t.date, date);
      if (kind == 28 && t.part_exchange)
        format_text(out, cap, "<%s - cash> p/x - <%s - player name> from {}<%s - club>{} - {}<%s - date>", o.cls, o.cls,
                    kOther, cash, name, o.text, date);
      else if (kind == 28)
        format_text(out, cap, "<%s - cash> - <%s - player name> from {}<%s - club>{} - {}<%s - date>", o.cls, o.cls,
                    kOther, cash, name, o.text, date);
      else if (t.part_exchange)
        format_text(out, cap, "<%s - cash> p/x - <%s - player name> to {}<%s - club>{} - {}<%s - date>", o.cls, o.cls,
                    kOther, cash, name, o.text, date);
      else
        format_text(out, cap, "<%s - cash> - <%s - player name> to {}<%s - club>{} - {}<%s - date>", o.cls, o.cls,
                    kOther, cash, name, o.text, date);
      text->set_text(out);
      parts.club(o, other);
      parts.person(name, t.player);
      return 1;
    }
    case 30:
    case 31: {
      money(kind == 30 ? s.spending : s.income, cash, sizeof cash);
      // Printed as a plain number, unlike the kinds that go through season_of; 0 leaves it out.
      const int year = kind == 30 ? s.spending_year : s.income_year;
      if (year != 0) format_text(out, cap, "<%s - cash> - <%d - year>", cash, year);
      else format_text(out, cap, "<%s - cash>", cash);
      text->set_text(out);
      return 1;
    }
    default:
      // Kind 32 has no figures, so the player's name is the whole text and also the link.
      person_name(s.fans_player, 1, name, sizeof name);
      text->set_text(name);
      parts.person(name, s.fans_player);
      return 1;
  }
}

int CLUB_RECORDS::record_text_current(const CLUB* club, int set, int kind, COMP_TEXT* text) {
  if (!text || !club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const CLUB_RECORD_SET* records = nullptr;
  // Whatever set is not CLUB_RECORDS_ALL_TIME means the running season.
  if (set == CLUB_RECORDS_ALL_TIME) {
    records = get_all_time_records(club, 0);
  } else {
    CLUB_RECORD_SET* season = get_season_records(club, 0);
    // The season's average rating is worked out on demand: -1 means not yet done. It has to happen
    // before record_text, which would otherwise show a dash. Other kinds do not read the rating
    // and skip the work.
    if (season && kind == 20 && season->rating == -1.0f) update_season_rating(club);
    records = season;
  }
  // A club without records of this sort gives 0 without a report and leaves the caller's text as
  // it was.
  if (!records) return 0;
  return record_text(club, records, kind, text);
}

// Page 0 is the all-time set, page 1 the running season, and the stored seasons follow. The first
// two are there even for a club with no records, with empty sets, so a screen can count on their
// places. A null club gives no pages.
std::vector<CLUB_RECORD_PAGE> CLUB_RECORDS::build_record_history(const CLUB* club) {
  std::vector<CLUB_RECORD_PAGE> pages;
  if (!club) {
    report_failure(kSource, __LINE__);
    return pages;
  }
  pages.reserve(CLUB_RECORD_PAGES_MAX);
  CLUB_RECORD_PAGE page;
  // Zeroing clears the page including its padding; reset then puts the "no record" marks into the
  // set, since zeros would read as real records.
  std::memset(static_cast<void*>(&page), 0, sizeof page);
  page.set.reset();
  const CLUB_RECORD_SET empty = page.set;
  const CLUB_RECORD_SET* all = get_all_time_records(club, 0);
  // Year 0 marks the all-time page.
  page.year = 0;
  page.set = all ? *all : empty;
  pages.push_back(page);
  CLUB_RECORD_SET* season = get_season_records(club, 0);
  // Brings the rating up to date before the set is copied into the page; a later update would not
  // reach the copy.
  if (season && season->rating == -1.0f) update_season_rating(club);
  page.year = get_club_season_year(club);
  page.set = season ? *season : empty;
  pages.push_back(page);
  const CLUB_RECORD_TRACKER* t = tracker(club);
  // No tracker or no stored chain is normal for a club without finished seasons, and leaves two
  // pages.
  if (!t || t->history_first == -1) return pages;
  // The chain is read whole (bounded by the file's size), oldest season first.
  if (LLIST* list = history_->get_nodes(t->history_first, t->history_cursor)) {
    list->rewind();
    // The limit counts the two pages already there, so the chain can add at most
    // CLUB_RECORD_PAGES_MAX - 2.
    while (pages.size() < CLUB_RECORD_PAGES_MAX) {
      void* blob = list->next();
      if (!blob) break;
      // The chain's records are images of CLUB_RECORD_PAGE, so changing that type's layout changes
      // what is read from the file. The bytes are copied out before the list is freed.
      std::memcpy(static_cast<void*>(&page), blob, sizeof page);
      pages.push_back(page);
    }
    list->clear();
    delete list;
  }
  return pages;
}

int CLUB_RECORDS::pack_record_news(int32_t club, const CLUB_RECORD_SET* set, int kind, NEWS_ITEM* item) {
  if (!set || !item || kind < 1 || kind > CLUB_RECORD_KINDS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // record_news_text reads the club from 0 and the kind from 1 before it can tell what the other
  // parameters mean.
  item->set_param(0, club);
  item->set_param(1, kind);
  // The codec works through references that are not const, so it gets a copy and the caller's set
  // stays untouched.
  CLUB_RECORD_SET copy = *set;
  NEWS_CODEC codec{item, true};
  codec.code(copy, kind);
  return 1;
}

// Part 0 is the headline; other parts give the body. An empty body with a 1 means that the item
// was understood but there is nothing to tell.
int CLUB_RECORDS::record_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  if (!item || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  text->clear();
  text->set_text("");
  const CLUB* club = club_at(item->get_param(0));
  if (!club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const int kind = item->get_param(1);
  const bool known = kind >= 1 && kind <= CLUB_RECORD_KINDS;
  // An unknown kind still gets the general headline, but both parts then return 0. The body cannot
  // be written, as the meaning of the parameters depends on the kind.
  if (!known) report_failure(kSource, __LINE__);
  const PARTS parts{text};
  char out[1500] = "";
  const std::size_t cap = sizeof out;
  const NAME short_name = club_name(club);
  if (part == 0) {
    // The supporters' award is no record in figures, so it has its own headline, in which the
    // award's name links to the club's history.
    if (kind == 32) {
      char award[60];
      format_text(award, sizeof award, "Fans Player of the Year");
      format_text(out, cap, "{}<%s - Club Name(e.g.Falkirk)>{} <%s - Fans Player of the Year award name)> decided",
                  short_name.cls, short_name.cls, short_name.text, award);
      text->set_text(out);
      parts.club(short_name, club);
      text->add_link(award, LINK_CLUB_HISTORY, club->id);
    } else {
      // A national team is not a club, so its headline leaves that word out.
      if (is_national_team(club))
        format_text(out, cap, "New {}<%s - club name>{} record", short_name.cls, short_name.cls, short_name.text);
      else
        format_text(out, cap, "New {}<%s - club name>{} club record", short_name.cls, short_name.cls, short_name.text);
      text->set_text(out);
      parts.club(short_name, club);
    }
    return known ? 1 : 0;
  }
  if (!known) return 0;
  CLUB_RECORD_SET s;
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  // The codec fills only the fields of one kind. reset marks the others as empty, so that nothing
  // left over looks like a record.
  s.reset();
  // Reading needs the item as non-const only because both directions share one member; with
  // packing false the codec itself calls no set_param.
  NEWS_CODEC codec{const_cast<NEWS_ITEM*>(item), false};
  codec.code(s, kind);
  // A run under two games is no news, although the records screen still shows its count. The body
  // stays empty.
  if (is_empty(s, kind) || (kind >= 12 && kind <= 15 && s.runs[kind - 12].count < 2)) return 1;
  // Every index the body reads must name an entry of its table.
  if (!indexes_sound(s, kind) || (kind >= 28 && kind <= 29 && !valid_club(kind == 28 ? s.fee_paid.other_club
                                                                                     : s.fee_received.other_club))) {
    report_failure(kSource, __LINE__);
    return 1;
  }
  // The award sentence uses the club's long name and the others the short one; the class comes
  // along with the choice.
  const NAME c = kind == 32 ? club_name(club, true) : short_name;
  char name[PERSON_NAME_CAPACITY + 1] = "";
  char cash[CASH_TEXT_MIN + 20] = "";
  // A match's opponent and fixture name (form 2), and the venue's wording.
  struct MATCH_WORDS {
    NAME opp;
    const CLUB* other;
    FIXTURE_NAME fixture;
  };
  // Uses form 2 of the fixture name, where the screen uses form 3.
  auto words_of = [](const RECORD_MATCH& m) {
    MATCH_WORDS w{club_name(club_at(m.opponent)), club_at(m.opponent), fixture_name(m, 2)};
    return w;
  };
  // Unlike links in record_text this does not set the text, so each case must do so before calling
  // it.
  auto match_links = [&](const MATCH_WORDS& w, const RECORD_MATCH& m, const char* score) {
    parts.club(c, club);
    parts.club(w.opp, w.other);
    parts.comp(w.fixture.text, m.competition);
    if (score) parts.score(score, m);
  };
  // The order, home 0, away 1, anything else 2, is that of the template arrays: "at home to",
  // "away at", "against".
  auto venue_index = [](const RECORD_MATCH& m) { return m.venue == VENUE_HOME ? 0 : m.venue == VENUE_AWAY ? 1 : 2; };
  switch (kind) {
    case 1:
    case 2: {
      const int32_t league = kind == 1 ? s.best_league : s.worst_league;
      const COMP_RECORD* comp = comp_at(league);
      char comp_name[40] = "";
      copy_field(comp_name, sizeof comp_name, comp->short_name);
      // Counted from 0 like on the screen, so 1 is added before the ordinal is made.
      const char* place = ordinal_text((kind == 1 ? s.best_place : s.worst_place) + 1, -1);
      if (kind == 1)
        format_text(out, cap, "{}<%s - club name>{s} final league position of <%s - position e.g. 3rd> in the {}<%s - competition e.g. FA Premiership>{} is a new record high.",
                    c.cls, c.cls, comp->short_name_class, comp->short_name_class, c.text, place, comp_name);
      else
        format_text(out, cap, "{}<%s - club name>{s} final league position of <%s - position e.g. 3rd> in the {}<%s - competition e.g. FA Premiership>{} is a new record low.",
                    c.cls, c.cls, comp->short_name_class, comp->short_name_class, c.text, place, comp_name);
      text->set_text(out);
      parts.club(c, club);
      parts.comp(comp_name, league);
      return 1;
    }
    case 3:
    case 5: {
      // Both attendance records are home games by their wording, so no venue is chosen.
      const RECORD_MATCH& m = kind == 3 ? s.top_attendance_match : s.low_attendance_match;
      const MATCH_WORDS w = words_of(m);
      const long crowd = kind == 3 ? s.top_attendance : s.low_attendance;
      if (kind == 3)
        format_text(out, cap, "{}<%s - club name>{s} attendance of <%ld - attendance> at home to {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record high.",
                    c.cls, c.cls, w.opp.cls, w.opp.cls, w.fixture.cls, w.fixture.cls, c.text, crowd, w.opp.text, w.fixture.text);
      else
        format_text(out, cap, "{}<%s - club name>{s} attendance of <%ld - attendance> at home to {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record low.",
                    c.cls, c.cls, w.opp.cls, w.opp.cls, w.fixture.cls, w.fixture.cls, c.text, crowd, w.opp.text, w.fixture.text);
      text->set_text(out);
      match_links(w, m, nullptr);
      return 1;
    }
    case 4: {
      const MATCH_WORDS w = words_of(s.top_gate_match);
      money(s.top_gate, cash, sizeof cash);
      format_text(out, cap, "{}<%s - club name>{s} gate receipts of <%s - gate receipts> from the game at home to {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record high.",
                  c.cls, c.cls, w.opp.cls, w.opp.cls, w.fixture.cls, w.fixture.cls, c.text, cash, w.opp.text, w.fixture.text);
      text->set_text(out);
      match_links(w, s.top_gate_match, nullptr);
      return 1;
    }
    case 6:
      format_text(out, cap, "{}<%s - club name>{s} average attendance of <%ld - average attendance> this season is a new record high.",
                  c.cls, c.cls, c.text, static_cast<long>(s.average_attendance));
      text->set_text(out);
      parts.club(c, club);
      return 1;
    case 7: case 8: case 9: case 10: case 11: {
      const RECORD_MATCH& m = s.matches[kind - 7];
      const MATCH_WORDS w = words_of(m);
      char score[16];
      const int f = m.goals_for, a = m.goals_against;
      // The score follows the wording. Wins have the club's goals first. A defeat is turned round:
      // 1 for and 5 against reads "5-1 defeat". In the scoring records the higher figure leads
      // whoever won, so 3 for and 4 against reads "4-3", with the template saying "defeat".
      if (kind == 9) std::snprintf(score, sizeof score, "%d-%d", a, f);
      else if (kind >= 10) std::snprintf(score, sizeof score, "%d-%d", f > a ? f : a, f > a ? a : f);
      else std::snprintf(score, sizeof score, "%d-%d", f, a);
      // ldb-templates
      static const char* const kWins[3] = {
          "{}<%s - club name>{s} <%s - score> win at home to {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record win.",
          "{}<%s - club name>{s} <%s - score> win away at {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record win.",
          "{}<%s - club name>{s} <%s - score> win against {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record win.",
      };
      // ldb-templates
      static const char* const kLeagueWins[3] = {
          "{}<%s - club name>{s} <%s - score> win at home to {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Premiership>{} is a new record league win.",
          "{}<%s - club name>{s} <%s - score> win away at {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Premiership>{} is a new record league win.",
          "{}<%s - club name>{s} <%s - score> win against {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Premiership>{} is a new record league win.",
      };
      // ldb-templates
      static const char* const kDefeats[3] = {
          "{}<%s - club name>{s} <%s - score> defeat at home to {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record defeat.",
          "{}<%s - club name>{s} <%s - score> defeat away at {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record defeat.",
          "{}<%s - club name>{s} <%s - score> defeat against {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record defeat.",
      };
      // ldb-templates
      static const char* const kScoring[3] = {
          "{}<%s - club name>{s} <%s - score> win against {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record high scoring game.",
          "{}<%s - club name>{s} <%s - score> defeat against {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record high scoring game.",
          "{}<%s - club name>{s} <%s - score> draw with {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record high scoring game.",
      };
      // ldb-templates
      static const char* const kLeagueScoring[3] = {
          "{}<%s - club name>{s} <%s - score> win against {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Premiership>{} is a new record high scoring league game.",
          "{}<%s - club name>{s} <%s - score> defeat against {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Premiership>{} is a new record high scoring league game.",
          "{}<%s - club name>{s} <%s - score> draw with {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Premiership>{} is a new record high scoring league game.",
      };
      // Compares the club's own goals, not the turned score, which no longer shows who won.
      const int by_result = f > a ? 0 : f < a ? 1 : 2;
      // Wins and defeats vary by venue, scoring records by result. One format_text call serves the
      // 15 templates, so they all need the same six grammar marks and four values in the same
      // order.
      const char* tmpl = kind == 7   ? kWins[venue_index(m)]
                         : kind == 8 ? kLeagueWins[venue_index(m)]
                         : kind == 9 ? kDefeats[venue_index(m)]
                         : kind == 10 ? kScoring[by_result]
                                      : kLeagueScoring[by_result];
      format_text(out, cap, tmpl, c.cls, c.cls, w.opp.cls, w.opp.cls, w.fixture.cls, w.fixture.cls, c.text, score,
                  w.opp.text, w.fixture.text);
      text->set_text(out);
      // The score passed here may be turned round; it has to be, since that is the string standing
      // in the text.
      match_links(w, m, score);
      return 1;
    }
    case 12: case 13: case 14: case 15: {
      const RECORD_PERIOD& run = s.runs[kind - 12];
      char from[DATE_TEXT_SIZE] = "", to[DATE_TEXT_SIZE] = "";
      // Sentences use the long date with its weekday, where the screen has numeric dates.
      run.from.format_long_weekday_date(from, sizeof from, TIME_NONE);
      run.to.format_long_weekday_date(to, sizeof to, TIME_NONE);
      const long count = run.count;
      // Winning and losing runs give both dates. The unbeaten and winless ones give the start
      // alone, so they take one class and one value fewer.
      if (kind == 12)
        format_text(out, cap, "{}<%s - club name>{s} <%ld - games won in row> games won in a row between {}<%s - start date> and {}<%s - end date> is a new record.",
                    c.cls, c.cls, kOther, kOther, c.text, count, from, to);
      else if (kind == 13)
        format_text(out, cap, "{}<%s - club name>{s} <%ld - games lost in row> games lost in a row between {}<%s - start date> and {}<%s - end date> is a new record.",
                    c.cls, c.cls, kOther, kOther, c.text, count, from, to);
      else if (kind == 14)
        format_text(out, cap, "{}<%s - club name>{s} <%ld - games without losing> games unbeaten from {}<%s - start date> is a new record.",
                    c.cls, c.cls, kOther, c.text, count, from);
      else
        format_text(out, cap, "{}<%s - club name>{s} <%ld - games without winning> games without winning from {}<%s - start date> is a new record.",
                    c.cls, c.cls, kOther, c.text, count, from);
      text->set_text(out);
      parts.club(c, club);
      return 1;
    }
    case 16: case 17: case 19: case 21: case 22: case 23: case 24: case 27: case 32: {
      // These kinds differ in the holder and the sentence but share the name, the links and the
      // ending, so the holder is chosen once here and used for both the name and its link.
      const RECORD_VALUE& v = kind == 16   ? s.season_goals_holder
                              : kind == 17 ? s.league_goals_holder
                              : kind == 19 ? s.assists_holder
                              : kind == 21 ? s.man_of_match_holder
                              : kind == 22 ? s.discipline_holder
                              : kind == 23 ? s.league_apps.holder
                              : kind == 24 ? s.career_league_goals.holder
                              : kind == 27 ? s.caps.holder
                                           : s.fans_player;
      person_name(v, 1, name, sizeof name);
      // Values follow the order of the words, so the figure comes before the name in some cases
      // and after it in others.
      switch (kind) {
        case 16:
          format_text(out, cap, "<%s - player name>{s} <%d - goals> goals for {}<%s - club name>{} this season is a new record.",
                      kOther, c.cls, c.cls, name, static_cast<int>(s.season_goals), c.text);
          break;
        case 17:
          format_text(out, cap, "<%s - player name>{s} <%d - goals> league goals for {}<%s - club name>{} this season is a new record.",
                      kOther, c.cls, c.cls, name, static_cast<int>(s.league_goals), c.text);
          break;
        case 19:
          format_text(out, cap, "The <%d - assists> assists made by <%s - player name>{} for {}<%s - club name>{} this season is a new record.",
                      kOther, c.cls, c.cls, static_cast<int>(s.assists), name, c.text);
          break;
        case 21:
          format_text(out, cap, "The <%d - man of match> man of the match awards received by <%s - player name>{} for {}<%s - club name>{} this season is a new record.",
                      kOther, c.cls, c.cls, static_cast<int>(s.man_of_match), name, c.text);
          break;
        case 22:
          format_text(out, cap, "<%s - player name>{s} <%d - yellow cards> yellow cards and <%d - red cards> red cards for {}<%s - club name>{} this season is a new record.",
                      kOther, c.cls, c.cls, name, static_cast<int>(s.yellow_cards), static_cast<int>(s.red_cards), c.text);
          break;
        case 23:
          format_text(out, cap, "The <%d - appearances> league appearances made by <%s - player name>{} in his {}<%s - club name>{} career is a new record.",
                      kOther, c.cls, c.cls, static_cast<int>(s.league_apps.value), name, c.text);
          break;
        case 24:
          format_text(out, cap, "The <%d - goals> league goals scored by <%s - player name>{} in his {}<%s - club name>{} career is a new record.",
                      kOther, c.cls, c.cls, static_cast<int>(s.career_league_goals.value), name, c.text);
          break;
        case 27:
          // No mark stands at the player's name, so only the two classes around the nation's name
          // are passed.
          format_text(out, cap, "<%s - player name> has become {}<%s - nation name>{s} most capped player with <%d - caps> international appearances.",
                      c.cls, c.cls, name, c.text, static_cast<int>(s.caps.value));
          break;
        // Kind 32 returns by itself because it needs a third link, on the award's name; the other
        // cases go on to the shared ending below.
        default: {
          char award[60];
          format_text(award, sizeof award, "Player of the Year");
          format_text(out, cap, "<%s - Player Name> has been voted {}<%s - Club Name(e.g.Newcastle)>{} {}<%s - Player of the Year award name)> by supporters.",
                      c.cls, c.cls, kOther, name, c.text, award);
          text->set_text(out);
          parts.person(name, v);
          parts.club(c, club);
          text->add_link(award, LINK_CLUB_HISTORY, club->id);
          return 1;
        }
      }
      text->set_text(out);
      parts.person(name, v);
      parts.club(c, club);
      return 1;
    }
    case 18:
    case 25:
    case 26: {
      // A goals record and the two age records are tied to one match as well as to a player, so
      // they need both sets of links.
      const RECORD_MATCH& m = kind == 18 ? s.match_goals_match : kind == 25 ? s.youngest.match : s.oldest.match;
      const RECORD_VALUE& v = kind == 18 ? s.match_goals_holder : kind == 25 ? s.youngest.holder : s.oldest.holder;
      const MATCH_WORDS w = words_of(m);
      person_name(v, 1, name, sizeof name);
      const int at = venue_index(m);
      if (kind == 18) {
        // ldb-templates
      static const char* const kGoals[3] = {
            "The <%d - goals> goals scored by <%s - player name>{} for {}<%s - club name>{} at home to {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record.",
            "The <%d - goals> goals scored by <%s - player name>{} for {}<%s - club name>{} away at {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record.",
            "The <%d - goals> goals scored by <%s - player name>{} for {}<%s - club name>{} against {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record.",
        };
        // Seven classes come before five values. Most names sit between two marks, so their class
        // is given twice.
        format_text(out, cap, kGoals[at], kOther, c.cls, c.cls, w.opp.cls, w.opp.cls, w.fixture.cls, w.fixture.cls,
                    static_cast<int>(s.match_goals), name, c.text, w.opp.text, w.fixture.text);
      } else {
        const RECORD_RUN& r = kind == 25 ? s.youngest : s.oldest;
        char age[12] = "";
        // As on the screen, the age is the one on the day of the match.
        date_years_between(&r.match.date, &r.birth_date, age, sizeof age);
        // ldb-templates
      static const char* const kAges[3] = {
            "<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - club name>{} at home to {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record.",
            "<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - club name>{} away at {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record.",
            "<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - club name>{} against {}<%s - opposition team>{} in the {}<%s - fixture name e.g. FA Cup Final>{} is a new record.",
        };
        format_text(out, cap, kAges[at], kOther, c.cls, c.cls, w.opp.cls, w.opp.cls, w.fixture.cls, w.fixture.cls, name,
                    age, c.text, w.opp.text, w.fixture.text);
      }
      text->set_text(out);
      parts.person(name, v);
      // The text has been set by now; no score is shown in these sentences, so there is none to
      // link.
      match_links(w, m, nullptr);
      return 1;
    }
    case 20: {
      person_name(s.rating_holder, 1, name, sizeof name);
      // Rating, player, appearances and club, in the order of the sentence; the three classes
      // before them belong to the player and to the two marks around the club.
      format_text(out, cap, "The average rating of <%4.2f - average rating> by <%s - player name>{} from <%d - appearances> appearances for {}<%s - club name>{} this season is a new record.",
                  kOther, c.cls, c.cls, static_cast<double>(s.rating), name, static_cast<int>(s.rating_appearances), c.text);
      text->set_text(out);
      parts.person(name, s.rating_holder);
      parts.club(c, club);
      return 1;
    }
    case 28:
    case 29: {
      const RECORD_TRANSFER& t = kind == 28 ? s.fee_paid : s.fee_received;
      const CLUB* other = club_at(t.other_club);
      // The sentence runs from seller to buyer, so the club changes sides: it buys in kind 28 and
      // sells in kind 29.
      const CLUB* seller = kind == 28 ? other : club;
      const CLUB* buyer = kind == 28 ? club : other;
      const NAME sn = club_name(seller), bn = club_name(buyer);
      person_name(t.player, 1, name, sizeof name);
      money(t.fee, cash, sizeof cash);
      // ldb-templates
      static const char* const kFees[4] = {
          "The <%s - cash> transfer of <%s - player name>{} from {}<%s - selling club>{} to {}<%s - buying_club>{} is a new record purchase.",
          "The <%s - cash> part-exchange transfer of <%s - player name>{} from {}<%s - selling club>{} to {}<%s - buying_club>{} is a new record purchase.",
          "The <%s - cash> transfer of <%s - player name>{} from {}<%s - selling club>{} to {}<%s - buying_club>{} is a new record sale.",
          "The <%s - cash> part-exchange transfer of <%s - player name>{} from {}<%s - selling club>{} to {}<%s - buying_club>{} is a new record sale.",
      };
      // Sales start at index 2 and a part exchange adds 1: a plain purchase takes template 0, a
      // sale with part exchange template 3.
      format_text(out, cap, kFees[(kind == 29 ? 2 : 0) + (t.part_exchange ? 1 : 0)], kOther, sn.cls, sn.cls, bn.cls,
                  bn.cls, cash, name, sn.text, bn.text);
      text->set_text(out);
      parts.person(name, t.player);
      // Both clubs are linked, whichever of them owns the record.
      parts.club(sn, seller);
      parts.club(bn, buyer);
      return 1;
    }
    // Reached by kinds 30 and 31, the season's transfer spending and income; kind 32 was dealt
    // with above.
    default: {
      money(kind == 30 ? s.spending : s.income, cash, sizeof cash);
      if (kind == 30)
        format_text(out, cap, "The <%s - cash> spent by {}<%s - club>{} on transfer fees this season is a new record.",
                    c.cls, c.cls, cash, c.text);
      else
        format_text(out, cap, "The <%s - cash> received by {}<%s - club>{} on transfer fees this season is a new record.",
                    c.cls, c.cls, cash, c.text);
      text->set_text(out);
      parts.club(c, club);
      return 1;
    }
  }
}
