// The history lines of the person and club screens: one log entry each, with links on
// the competitions, awards, clubs and people it names.
#include <cstdio>
#include <cstring>

#include "club/cash.h"
#include "comp/round_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {
// The class a NAME keeps when its lookup finds nothing, so the {} slots of a format string still
// get a value beside an empty text.
constexpr int kNoClass = 100;
// Room for one finished history line. Both text methods format into a buffer of this size and
// append it once.
constexpr std::size_t kLine = 600;

// The copy through memcpy is needed because the entries are packed: offsets such as 13 and 17 are
// not multiples of 4, so a cast to int32_t* would be a misaligned read. The offset is not checked,
// so the caller must keep at + 4 within the entry.
int32_t get32(const uint8_t* payload, int at) {
  int32_t v;
  std::memcpy(&v, payload + at, 4);
  return v;
}
// The value is signed and keeps its sign when a caller widens it to int.
int16_t get16(const uint8_t* payload, int at) {
  int16_t v;
  std::memcpy(&v, payload + at, 2);
  return v;
}

// A name with the class that belongs to that wording. An empty text means nothing was found: the
// line is still formatted with a blank name, and link adds nothing for it.
struct NAME {
  char text[PERSON_NAME_CAPACITY + 60] = "";
  int cls = kNoClass;
};

NAME comp_name(int32_t id) {
  NAME n;
  if (const COMP_RECORD* c = comp_at(id)) {
    copy_field(n.text, sizeof n.text, c->name);
    n.cls = c->name_class;
  }
  return n;
}
NAME award_name(int32_t id) {
  NAME n;
  if (const STAFF_COMP* c = staff_comp_at(id)) {
    copy_field(n.text, sizeof n.text, c->name);
    n.cls = c->name_class;
  }
  return n;
}
// The text and its class are picked by the same flag and must stay paired, because a club holds a
// separate class for its long and its short name.
NAME club_name(int32_t id, bool long_form) {
  NAME n;
  if (const CLUB* c = club_at(id)) {
    copy_field(n.text, sizeof n.text, long_form ? c->long_name : c->short_name);
    n.cls = long_form ? c->long_name_class : c->short_name_class;
  }
  return n;
}
// The class is asked for only after the round name was produced; otherwise it stays kNoClass. The
// round code has a meaning only together with its competition, so an unknown competition gives no
// name.
NAME round_name(int32_t comp, int16_t round_code) {
  NAME n;
  const COMP_RECORD* c = comp_at(comp);
  if (c && comp_stage_round_name(c, 0, round_code, 0, n.text, sizeof n.text)) n.cls = round_name_gender(c, 0, round_code, 0);
  return n;
}
NAME job_name(int job) {
  NAME n;
  // The class starts at 0 and is copied in any case, so a job without a title does not end with
  // kNoClass as the other lookups do.
  int8_t cls = 0;
  if (const char* t = job_title(job, 0, 0, &cls)) copy_field(n.text, sizeof n.text, t);
  n.cls = cls;
  return n;
}
// The person as the entry names him; his link only while the record still bears the names.
NAME person_name(const uint8_t* payload, int person_at, int names_at, COMP_TEXT& text) {
  // The entry stores the name ids itself, three 4-byte values in a row from names_at, so an old
  // line keeps the name of its day even when the record now belongs to somebody else. The index is
  // checked against db_staff_count before staff_at, since a stored index may not fit the loaded
  // database. The link is added here, so callers must not add one for the person again.
  NAME n;
  const int32_t person = get32(payload, person_at);
  const int32_t f = get32(payload, names_at), s = get32(payload, names_at + 4), c = get32(payload, names_at + 8);
  staff_name_from_indexes(f, s, c, n.text, static_cast<int16_t>(sizeof n.text), 1);
  const STAFF* now = person >= 0 && person < db_staff_count ? staff_at(person) : nullptr;
  if (n.text[0] && now && staff_matches_names(now, f, s, c)) text.add_link(n.text, LINK_PERSON, person);
  return n;
}
// A negative target is the way to ask for no link, so callers can pass a missing club's -1 without
// a test of their own.
void link(COMP_TEXT& text, const NAME& n, int32_t kind, int32_t target) {
  if (n.text[0] && target >= 0) text.add_link(n.text, kind, target);
}
// When CASH cannot format the value, the plain number is written instead, so the buffer holds an
// amount either way.
void money(char* out, std::size_t capacity, int32_t value) {
  if (!CASH(value).format(out, static_cast<int>(capacity), 0)) std::snprintf(out, capacity, "%d", value);
}
void append(COMP_TEXT& text, const char* line) {
  text.append_text(line);
  text.append_text("\n");
}
}  // namespace

void STAFF_RECORDS::person_history_text(const STAFF_LOG_ENTRY& entry, COMP_TEXT& text) const {
  // The offsets below count from the start of the entry: 8 bytes of date, 4 of club and 1 of kind
  // put the payload at 13. A change of the struct layout must be followed by every number used
  // here.
  uint8_t p[sizeof(STAFF_LOG_ENTRY)];  // read at the entry's own offsets
  std::memcpy(p, &entry, sizeof p);
  char out[kLine] = "";
  char year[24] = "";
  // The first payload word, read before the kind is known. It is a competition for honours and
  // rounds, but the opponent for a first cap, the award for team, yearly and monthly awards, and
  // the lending club for LOG_LOAN. Kinds that start with something else ignore it and read their
  // own fields.
  const int32_t comp = get32(p, 13);
  switch (entry.kind) {
    case LOG_CUP_WIN:
    case LOG_RUNNER_UP:
    case LOG_THIRD_PLACE:
    case LOG_LEAGUE_TITLE:
    case LOG_PROMOTION:
    case LOG_RELEGATION: {
      // These honours read the same on both screens, so the entry is recast as a club entry. Only
      // the first payload word is carried over, which is all the club version reads for these
      // kinds. It appends the line itself, so this case returns; a break would append an empty
      // second line.
      CLUB_LOG_ENTRY as_club{};
      as_club.date = entry.date;
      as_club.kind = entry.kind;
      std::memcpy(as_club.payload, &comp, 4);
      return club_history_text(as_club, text);
    }
    case LOG_QUALIFIED:
    case LOG_KNOCKED_OUT:
    case LOG_FAILED_TO_QUALIFY: {
      // A failure to qualify takes round code 0 and ignores the stored one; the other two kinds
      // read theirs at 21.
      const int16_t code = entry.kind == LOG_FAILED_TO_QUALIFY ? 0 : static_cast<int16_t>(get32(p, 21));
      const NAME n = round_name(comp, code);
      const char* t = entry.kind == LOG_QUALIFIED
                          ? "  Qualified for {}<%s - Competition Round Name(e.g.FA Cup 2nd Round)>{}"
                      : entry.kind == LOG_KNOCKED_OUT
                          ? "  Knocked out in {}<%s - Competition Round Name(e.g.FA Cup 2nd Round)>{}"
                          : "  Failed to qualify from {}<%s - Competition Round Name(e.g.Second Round)>{}";
      format_text(out, sizeof out, t, n.cls, n.cls, n.text);
      // The text names a round but the link leads to the whole competition, and only if that
      // competition exists.
      link(text, n, LINK_COMPETITION, comp_at(comp) ? comp : -1);
      break;
    }
    case LOG_FIRST_CAP: {
      // The opponent is looked up as a club, since national teams are club records too. The age at
      // 17 is printed as stored.
      const NAME n = club_name(comp, false);
      format_text(out, sizeof out,
                  "  First international cap against {}<%s - Nation Name(e.g.Brazil)>{} aged <%d - Age(e.g.21)>",
                  n.cls, n.cls, n.text, get32(p, 17));
      link(text, n, LINK_CLUB, comp);
      break;
    }
    case LOG_LEAGUE_POSITION: {
      const NAME n = comp_name(comp);
      // All values for the {} slots come first in the argument list and those for the %s and %d
      // slots after them, whatever their order in the text. Here the position stands before the
      // first {} but is still passed after both classes. Every format_text call with {} slots
      // depends on this.
      format_text(out, sizeof out,
                  "  Finished <%s - Position(e.g.1st)> in {}<%s - League Name(e.g.Scottish Premiership)>{}", n.cls,
                  n.cls, ordinal_text(p[21], 0), n.text);
      link(text, n, LINK_COMPETITION, comp);
      break;
    }
    case LOG_TEAM_AWARD:
    case LOG_YEAR_AWARD: {
      // A team award stores the first year of its season and a yearly award the last. With year
      // 1998 and span 1 the team award shows 1998/99 and the yearly award 1997/98. The remainder
      // by 100 with two digits turns 1999 and span 1 into 1999/00. Span 0 shows the year alone.
      const int y = get16(p, 17), span = p[21];
      if (span == 0)
        std::snprintf(year, sizeof year, "%d", y);
      else if (entry.kind == LOG_TEAM_AWARD)
        std::snprintf(year, sizeof year, "%d/%02d", y, (y + span) % 100);
      else
        std::snprintf(year, sizeof year, "%d/%02d", y - span, y % 100);
      const NAME n = award_name(comp);
      // The default wording is for a yearly winner, place 1 in the byte at 25. Place 2 adds runner
      // up and any other value third placed. A team award has its own wording and ignores the
      // place.
      const char* t = "  <%s - Year string(e.g.1998, 1997/98)> {}<%s - Award name(e.g.Scottish Player of the Year)>{}";
      if (entry.kind == LOG_TEAM_AWARD)
        t = "  Named in <%s - Year string(e.g.1998, 1997/98)> {}<%s - Award name(e.g.Scottish Team of the Year)>{}";
      else if (p[25] == 2)
        t = "  <%s - Year string(e.g.1998, 1997/98)> {}<%s - Award name(e.g.Scottish Player of the Year)>{} runner up";
      else if (p[25] != 1)
        t = "  <%s - Year string(e.g.1998, 1997/98)> {}<%s - Award name(e.g.Scottish Player of the Year)>{} third placed";
      format_text(out, sizeof out, t, n.cls, n.cls, year, n.text);
      link(text, n, LINK_AWARD, comp);
      break;
    }
    case LOG_MONTH_AWARD: {
      // The month is read as one byte and reduced to 0..11, so a stored 13 would be shown as month
      // 1 and not index past the year.
      const NAME n = award_name(comp);
      format_text(out, sizeof out,
                  "  {}<%s - Award name(e.g.Scottish Player of the Month)>{} for <%s - Month name(e.g.February)>",
                  n.cls, n.cls, n.text, get_month_name(p[17] % 12));
      link(text, n, LINK_AWARD, comp);
      break;
    }
    case LOG_SUPPORTERS_AWARD: {
      // This kind has its own layout: the year is the first payload field and the word at 17 is
      // only a flag. Any nonzero flag means a season starting in that year, so 1998 becomes
      // 1998/99.
      const int y = get16(p, 13);
      if (get32(p, 17) != 0)
        std::snprintf(year, sizeof year, "%d/%02d", y, (y + 1) % 100);
      else
        std::snprintf(year, sizeof year, "%d", y);
      // The award's name is formatted on its own first, because the same string goes into the line
      // and serves as the link's label. The link leads to the club of the entry, there being no
      // award record for it.
      char award[100];
      format_text(award, sizeof award, "Supporters Player of the Year");
      format_text(out, sizeof out,
                  "  <%s - Year string(e.g.1998, 1997/98)> <%s - Supporters Player of the Year award name)>", year,
                  award);
      if (entry.club >= 0) text.add_link(award, LINK_CLUB, entry.club);
      break;
    }
    case LOG_SIGNING:
    case LOG_SALE: {
      // Layout of both kinds: person at 13, his name ids at 17 to 28, fee at 29, part exchange at
      // 33, the other club at 37 and the job at 41. The other club is the seller for a signing and
      // the buyer for a sale.
      const NAME who = person_name(p, 13, 17, text);
      const int32_t fee = get32(p, 29), other = get32(p, 37);
      const bool flag = p[33] != 0;
      const int job = p[41];
      const NAME club = club_name(other, false);
      char cash[64] = "";
      money(cash, sizeof cash, fee);
      const int c = club.cls;
      // The order of the tests decides the wording. A player with a fee shows the amount, then
      // part exchange is tested, then any job but player reads as a hiring without its fee. What
      // remains is a free transfer, with the club left out when it is missing or has no name.
      if (entry.kind == LOG_SIGNING) {
        if (fee > 0 && job == JOB_PLAYER)
          format_text(out, sizeof out,
                      flag ? "  Bought <%s - Player Name(e.g.Lee Thornbury)> from {}<%s - Club Name(e.g.Newcastle)>{} for "
                             "<%s - Money Value(e.g.£1,000,000)> (part exchange)"
                           : "  Bought <%s - Player Name(e.g.Lee Thornbury)> from {}<%s - Club Name(e.g.Newcastle)>{} for "
                             "<%s - Money Value(e.g.£1,000,000)>",
                      c, c, who.text, club.text, cash);
        else if (flag)
          format_text(out, sizeof out,
                      "  Bought <%s - Player Name(e.g.Lee Thornbury)> from {}<%s - Club Name(e.g.Newcastle)>{} (part exchange)",
                      c, c, who.text, club.text);
        else if (job != JOB_PLAYER) {
          const NAME title = job_name(job);
          format_text(out, sizeof out, "  Hired <%s - Player Name(e.g.Lee Thornbury)> as {}<%s - job title(e.g.physio)>{}",
                      title.cls, title.cls, who.text, title.text);
        } else if (other < 0 || !club.text[0])
          format_text(out, sizeof out, "  Signed <%s - Player Name(e.g.Lee Thornbury)> in free transfer", who.text);
        else
          format_text(out, sizeof out,
                      "  Signed <%s - Player Name(e.g.Lee Thornbury)> from {}<%s - Club Name(e.g.Newcastle)>{} in free transfer",
                      c, c, who.text, club.text);
      } else {
        // The job is tested before the fee here, so a member of staff who leaves is shown with his
        // new job and never with an amount. For a player the order is fee, part exchange, then
        // free transfer with or without a club.
        if (job != JOB_PLAYER) {
          const NAME title = job_name(job);
          format_text(out, sizeof out,
                      "  Lost <%s - Player Name(e.g.Lee Thornbury)> to {}<%s - Club Name(e.g.Newcastle)>{} as "
                      "{}<%s - job title(e.g.physio)>{}",
                      c, c, title.cls, title.cls, who.text, club.text, title.text);
        } else if (fee >= 1)
          format_text(out, sizeof out,
                      flag ? "  Sold <%s - Player Name(e.g.Lee Thornbury)> to {}<%s - Club Name(e.g.Newcastle)>{} for "
                             "<%s - Money Value(e.g.£1,000,000)> (part exchange)"
                           : "  Sold <%s - Player Name(e.g.Lee Thornbury)> to {}<%s - Club Name(e.g.Newcastle)>{} for "
                             "<%s - Money Value(e.g.£1,000,000)>",
                      c, c, who.text, club.text, cash);
        else if (flag)
          format_text(out, sizeof out,
                      "  Sold <%s - Player Name(e.g.Lee Thornbury)> to {}<%s - Club Name(e.g.Newcastle)>{} (part exchange)",
                      c, c, who.text, club.text);
        else if (other < 0 || !club.text[0])
          format_text(out, sizeof out, "  Released <%s - Player Name(e.g.Lee Thornbury)> on free transfer", who.text);
        else
          format_text(out, sizeof out,
                      "  Released <%s - Player Name(e.g.Lee Thornbury)> to {}<%s - Club Name(e.g.Newcastle)>{} in free transfer",
                      c, c, who.text, club.text);
      }
      // Shared by all the branches above; with no club or an empty name it adds nothing.
      link(text, club, LINK_CLUB, other);
      break;
    }
    case LOG_MOVE: {
      // The same transfer as the person himself sees it, so the entry names nobody: new club at
      // 13, fee at 17, part exchange at 21, job at 25.
      const int32_t to = get32(p, 13), fee = get32(p, 17);
      const bool flag = p[21] != 0;
      const int job = p[25];
      // No new club means a plain release. Leaving here, before the club lookup, still reaches the
      // append at the end.
      if (to < 0) {
        format_text(out, sizeof out, "  Released on free transfer");
        break;
      }
      const NAME club = club_name(to, false);
      const int c = club.cls;
      char cash[64] = "";
      money(cash, sizeof cash, fee);
      // A fee counts only for a player. One with fee 0 and no part exchange is signed on free
      // transfer, while other staff without part exchange are shown with the job they took.
      if (fee > 0 && job == JOB_PLAYER)
        format_text(out, sizeof out,
                    flag ? "  Bought by {}<%s - Club Name(e.g.Chelsea)>{} for <%s - Money value(e.g.£1,000,000)> (part exchange)"
                         : "  Bought by {}<%s - Club Name(e.g.Chelsea)>{} for <%s - Money value(e.g.£1,000,000)>",
                    c, c, club.text, cash);
      else if (flag)
        format_text(out, sizeof out, "  Bought by {}<%s - Club Name(e.g.Chelsea)>{} in part exchange", c, c, club.text);
      else if (job == JOB_PLAYER)
        format_text(out, sizeof out, "  Signed by {}<%s - Club Name(e.g.Chelsea)>{} on free transfer", c, c, club.text);
      else {
        const NAME title = job_name(job);
        format_text(out, sizeof out, "  Signed by {}<%s - Club Name(e.g.Chelsea)>{} as {}<%s - job title(e.g.physio)>{}",
                    c, c, title.cls, title.cls, club.text, title.text);
      }
      link(text, club, LINK_CLUB, to);
      break;
    }
    case LOG_RELEASED:
      format_text(out, sizeof out, "  Released on free transfer");
      break;
    case LOG_RELEASED_BY: {
      // Unlike LOG_RELEASED, which reads no payload, this entry sits in somebody else's history
      // and has to name the person released.
      const NAME who = person_name(p, 13, 17, text);
      format_text(out, sizeof out, "  Released <%s - Player Name(e.g.Lee Thornbury)> on free transfer", who.text);
      break;
    }
    case LOG_LOAN_IN: {
      const NAME who = person_name(p, 13, 17, text);
      const int32_t from = get32(p, 29);
      const NAME club = club_name(from, false);
      format_text(out, sizeof out,
                  "  Loaned <%s - Player Name(e.g.Lee Thornbury)> from {}<%s - Club Name(e.g.Newcastle)>{}", club.cls,
                  club.cls, who.text, club.text);
      link(text, club, LINK_CLUB, from);
      break;
    }
    case LOG_LOAN: {
      // The first payload word is the lending club here, in spite of the variable's name.
      const NAME club = club_name(comp, false);
      format_text(out, sizeof out, "  Loaned from {}<%s - Club Name(e.g.Newcastle)>{}", club.cls, club.cls, club.text);
      link(text, club, LINK_CLUB, comp);
      break;
    }
    case LOG_JOB_CHANGE: {
      // The club comes from the entry's own field and not from the payload, which holds just the
      // change at 13. A change that is neither hired nor resigned reads as a sacking.
      const NAME club = club_name(entry.club, true);
      const int change = p[13], c = club.cls;
      format_text(out, sizeof out,
                  change == JOB_HIRED    ? "  Hired as {}<%s - Club Name (eg. Everton)>{} manager"
                  : change == JOB_RESIGNED ? "  Resigned as manager of {}<%s - Club Name (eg. Everton)>{}"
                                           : "  Sacked as manager of {}<%s - Club Name (eg. Everton)>{}",
                  c, c, club.text);
      link(text, club, LINK_CLUB, entry.club);
      break;
    }
    case LOG_CHAIRMAN_JOB_CHANGE: {
      // The change comes first in this payload, so the person and his name ids lie 4 bytes further
      // on than in the transfer kinds.
      const NAME who = person_name(p, 17, 21, text);
      const int change = p[13];
      format_text(out, sizeof out,
                  change == JOB_HIRED    ? "  Hired <%s - Staff Name (eg. Tom Brackley)> as manager"
                  : change == JOB_RESIGNED ? "  <%s - Staff Name (eg. Neil Ashdown)> resigned as manager"
                                           : "  Sacked <%s - Staff Name (eg. Neil Ashdown)> as manager",
                  who.text);
      break;
    }
    default:
      // An unknown kind leaves without appending, so it produces no blank line.
      return;
  }
  // Each case that ends in break arrives here with its line in out, after its links have been
  // added.
  append(text, out);
}

void STAFF_RECORDS::club_history_text(const CLUB_LOG_ENTRY& entry, COMP_TEXT& text) const {
  // A club entry has no club field, so its payload starts at 9 and not at 13 as in a person's
  // entry.
  uint8_t p[sizeof(CLUB_LOG_ENTRY)];  // read at the entry's own offsets
  std::memcpy(p, &entry, sizeof p);
  char out[kLine] = "";
  const int32_t comp = get32(p, 9);
  // Each honour sets only its wording and shares the formatting below. The other cases return, so
  // this is never null when it is used.
  const char* t = nullptr;
  switch (entry.kind) {
    case LOG_CUP_WIN: t = "  {}<%s - Cup name(e.g.FA Cup)>{} winners"; break;
    case LOG_RUNNER_UP: t = "  {}<%s - Cup name(e.g.FA Cup)>{} runners up"; break;
    case LOG_THIRD_PLACE: t = "  {}<%s - Cup name(e.g.FA Cup)>{} third placed"; break;
    case LOG_LEAGUE_TITLE: t = "  {}<%s - League name(e.g.FA Premiership)>{} champions"; break;
    case LOG_PROMOTION: t = "  Promotion from {}<%s - League Name(e.g.Scottish Premiership)>{}"; break;
    case LOG_RELEGATION: t = "  Relegation from {}<%s - League Name(e.g.Scottish Premiership)>{}"; break;
    case LOG_JOB_CHANGE: {
      // The layout differs from the person's entry of the same kind: person at 9, name ids at 13
      // to 24 and the change last, at 25. The line names a person and no competition, so it is
      // appended here and skips the shared ending.
      const NAME who = person_name(p, 9, 13, text);
      const int change = p[25];
      format_text(out, sizeof out,
                  change == JOB_HIRED    ? "  Hired <%s - Staff Name(e.g.Ross Haldane)>"
                  : change == JOB_RESIGNED ? "  <%s - Staff Name(e.g.Ross Haldane)> resigned"
                                           : "  Sacked <%s - Staff Name(e.g.Ross Haldane)>",
                  who.text);
      return append(text, out);
    }
    default:
      return;
  }
  // A competition that no longer resolves gives a blank name and no link, but the line is still
  // appended.
  const NAME n = comp_name(comp);
  format_text(out, sizeof out, t, n.cls, n.cls, n.text);
  link(text, n, LINK_COMPETITION, comp);
  append(text, out);
}
