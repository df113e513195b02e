// The words of the job market's news, built each time a manager reads an item.
#include <cstdio>
#include <iterator>
#include <cstring>
#include <string>

#include "club/cash.h"
#include "comp/comp.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "news/news_item.h"
#include "people/job_texts.h"
#include "people/manager_manager.h"
#include "platform/comp_text.h"
#include "text/format.h"

using namespace job_texts;

// Turns the numbered parameters of a news item into the headline or the body of a story, written
// into the caller's COMP_TEXT. A body of zero asks for the headline, any other value for the full
// story, and a null item or text gives 0. The usual path picks a template by club type, kind or
// flags, fills it with format_text, stores it with finish and then attaches links. The same
// parameter number means different things in different builders, so an index holds for its own
// method alone.
int MANAGER_MANAGER::board_memo_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  char out[kOut] = "";
  const CLUB_WORDS own = club_words(item->get_param(1), false);
  if (!body) return finish(text, format_text(out, sizeof out, "Memo from board received"));
  // The three wordings each take one club name with a pair of class markers, so a single
  // format_text call can serve whichever is picked. A new wording must keep that shape, and the
  // divisor below must grow with the table.
  static const char* const kBodies[] = {
      "Your board of directors have heard rumours that you are looking at management opportunities elsewhere.\n\nThey "
      "stress that if these rumours were substantiated then they would be forced to look for a manager who was more "
      "committed to {}<%s - Club Name (eg. Everton)>{}.",
      "Your board of directors are aware that you are interested in managing another club.\n\nThey are keen to remind "
      "you that your responsibilities lie with {}<%s - Club Name (eg. Everton)>{} and hope that you are committed to "
      "staying at the club.",
      "The {}<%s - Club Name (eg. Everton)>{} board of directors are unimpressed by reports that you have shown an "
      "interest in managing another club.\n\nThey warn that if you are not committed to the club they will be forced to "
      "search for your replacement."};
  // The sum is taken unsigned so that it wraps instead of overflowing and the remainder can't be
  // negative, which would index before the table. Parameters 7 and 3 give 10 % 3 = 1, the second
  // wording; the same item gives the same wording on every reading.
  const int which = static_cast<int>((static_cast<uint32_t>(item->get_param(0)) + static_cast<uint32_t>(item->get_param(2))) % 3);
  // Argument order used by the templates in this file: first one value for each brace marker, left
  // to right, then one string for each %s, left to right. Here the club's class goes in twice, for
  // the markers on both sides of the name, and the name follows.
  format_text(out, sizeof out, kBodies[which], own.cls, own.cls, own.name);
  finish(text, out);
  link_club(text, own);
  return 1;
}

int MANAGER_MANAGER::application_reply_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  char out[kOut] = "";
  const CLUB_WORDS club = club_words(item->get_param(0), true);
  // Any non-zero value counts as a dismissal. The flag picks between two headlines or two bodies,
  // and all four take the same club arguments, so one call below covers every case.
  const bool dismissed = item->get_param(1) != 0;
  const char* tmpl =
      !body ? (dismissed ? "{}<%s - Club Name(e.g.Man City)>{} dismiss your job application"
                         : "{}<%s - Club Name(e.g.Man City)>{} acknowledge your job application")
            : (dismissed ? "{}<%s - Club Name(e.g.Man City)>{} dismiss your job application.\n\nThey have not forgiven you "
                           "for your performance as manager earlier this season."
                         : "{}<%s - Club Name(e.g.Man City)>{} acknowledge your job application.\n\nThey will announce "
                           "their choice of manager shortly.");
  finish(text, format_text(out, sizeof out, tmpl, club.cls, club.cls, club.name));
  link_club(text, club);
  return 1;
}

// The headline is chosen here from the flag word, while the body is left to expectations_text,
// which gets the same word. Headlines carry no links, and that path returns whatever finish
// returns.
int MANAGER_MANAGER::board_expectations_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  const CLUB_WORDS club = club_words(item->get_param(0), true);
  const int word = item->get_param(1);
  if (!body) {
    // This headline stays when the word has none of the tested bits. A national side is settled
    // before the flags are looked at, so its headline ignores them. Each test passes if any bit of
    // its mask is set, and the first match wins: 0x0012 meets both 0x0002 and 0x0030 but reads
    // "Board want the title", because 0x0002 is tested earlier.
    const char* title = "Board announce expectations";
    if (is_national_team(club.club))
      title = "F.A. Announce Expectations";
    else if (word & 0x0400)
      title = "Board expect glory";
    else if (word & 0x0002)
      title = "Board want the title";
    else if (word & 0x0085)
      title = "Board hope for successful season";
    else if (word & 0x0030)
      title = "Board expecting difficult season";
    else if (word & 0x0308)
      title = "Board look forward to new season";
    return finish(text, title);
  }
  // Keeps the low 16 bits of the parameter, which is enough for every mask tested above, the
  // highest being 0x0400. The job offer's body passes its own flag word to the same function in
  // the same way.
  expectations_text(club.club, static_cast<uint16_t>(word), text);
  return 1;
}

// Joins two texts produced by manager_manager, the confidence report and the assessment of
// players, into one body. The assessment also hands back the ids of the people it named, and these
// are used to link the names.
int MANAGER_MANAGER::confidence_update_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  const CLUB* club = club_at(item->get_param(0));
  if (!body)
    return finish(text, is_national_team(club) ? "Football Association Confidence Update" : "Board Confidence Update");
  // Tested after the headline has returned, as the calls below go through manager_manager and
  // club->id is read further down. Returning 0 here leaves the caller's text unwritten.
  if (!manager_manager || !club) return 0;
  COMP_TEXT report, players;
  manager_manager->confidence_report(club, item->get_param(1), &report);
  // Room for nine ids, filled by player_assessment. The loop at the end stops at nine even if the
  // returned count is larger, so the two numbers must change together.
  int32_t named[9] = {};
  const int count = manager_manager->player_assessment(&players, club, named);
  // A report without text becomes an empty string, since building a std::string from a null
  // pointer is undefined. The opinion below is tested for both null and empty, so no stray blank
  // line is added when there is nothing to say about the players.
  std::string message = report.get_text() ? report.get_text() : "";
  const char* opinion = players.get_text();
  if (opinion && opinion[0]) message += "\n\n" + std::string(opinion);
  finish(text, message.c_str());
  link_club(text, club_words(club->id, true));
  for (int i = 0; i < count && i < 9; ++i) {
    const std::string name = staff_name(staff_at(named[i]));
    // A name is linked when the finished message really contains it. The empty test has to come
    // first: strstr finds an empty string in any text, so a person without a name would otherwise
    // get a link with no words.
    if (!name.empty() && std::strstr(message.c_str(), name.c_str())) text->add_link(name.c_str(), LINK_PERSON_VIEW_3, named[i]);
  }
  return 1;
}

namespace {

// The FA's words name its nationality (linked to the side) and the competition (linked to
// its record).
void link_fa_words(COMP_TEXT* text, const CLUB_WORDS& fa, const COMP_RECORD* competition) {
  link_club(text, fa);
  // The competition may be null, which leaves the side's link alone. The text is searched for the
  // name, so finish must have run before this is called. An empty name is turned away first,
  // because strstr would report it as found.
  if (competition && competition->name[0] && text->get_text() && std::strstr(text->get_text(), competition->name))
    text->add_link(competition->name, LINK_COMPETITION, competition->id);
}

// The FA's target sentences by code; the last one stands for any other code.
struct FA_TARGET {
  // Compared for equality with the code from the news item. The numbers are labels and not a scale
  // to be searched by range: 130 and 140 share a wording, and a value between two rows matches
  // neither.
  int code;
  // A template with two marked names, the nationality first and the competition second.
  // fa_expectations_text passes one fixed argument list for every row, so a row with other
  // placeholders would put its arguments out of step.
  const char* words;
};
// ldb-templates
const FA_TARGET kFaTargets[] = {
    {20, "The {}<%s - Nationality (eg. English)>{} Football Association hope the team get to the second round of the "
         "{}<%s - Competition Name (eg. World Cup)>{}."},
    {120, "The {}<%s - Nationality (eg. English)>{} Football Association hope the team get to the quarter-finals of "
          "the {}<%s - Competition Name (eg. World Cup)>{}."},
    {130, "The {}<%s - Nationality (eg. English)>{} Football Association hope the team will get to the semi-finals of "
          "the {}<%s - Competition Name (eg. World Cup)>{}."},
    {140, "The {}<%s - Nationality (eg. English)>{} Football Association hope the team will get to the semi-finals of "
          "the {}<%s - Competition Name (eg. World Cup)>{}."},
    {150, "The {}<%s - Nationality (eg. English)>{} Football Association hope the team will win the {}<%s - "
          "Competition Name (eg. World Cup)>{}."},
    {-4, "The {}<%s - Nationality (eg. English)>{} Football Association hope the team will qualify for the second "
         "phase of the {}<%s - Competition Name (eg. World Cup)>{}."},
    {-3, "The {}<%s - Nationality (eg. English)>{} Football Association hope the team will qualify from the {}<%s - "
         "Competition Name (eg. World Cup)>{}."},
    {-1, "The {}<%s - Nationality (eg. English)>{} Football Association expect the team to win the {}<%s - "
         "Competition Name (eg. World Cup)>{}."},
    {0, "The {}<%s - Nationality (eg. English)>{} Football Association hope the team will perform well in the {}<%s - "
        "Competition Name (eg. World Cup)>{}."},
};

// Scans the table from the top and returns the first equal code. A code of 60 matches no row and
// gets the last one, "will perform well". The caller deals with 0 and -2 before it comes here, so
// the row for 0 serves as the fallback and has to stay at the end.
const char* fa_target_template(int code) {
  for (const FA_TARGET& t : kFaTargets)
    if (t.code == code) return t.words;
  // Takes the last row by size, not by a fixed index, so rows can be added above it without
  // touching this line.
  return kFaTargets[std::size(kFaTargets) - 1].words;
}

// The FA's verdicts 3, 2, 0, -1 and -2 in that order, then the word for any other.
// ldb-templates
const char* const kFaVerdicts[] = {
    "The {}<%s - Nationality (eg. English)>{} Football Association are delighted with your performance as manager "
    "within the {}<%s - Competition Name (eg. World Cup)>{}.",
    "The {}<%s - Nationality (eg. English)>{} Football Association are very pleased with your performance as manager "
    "within the {}<%s - Competition Name (eg. World Cup)>{}.",
    "The {}<%s - Nationality (eg. English)>{} Football Association are satisfied with your performance as manager "
    "within the {}<%s - Competition Name (eg. World Cup)>{}.",
    "The {}<%s - Nationality (eg. English)>{} Football Association are less than satisfied with your performance as "
    "manager within the {}<%s - Competition Name (eg. World Cup)>{}.",
    "The {}<%s - Nationality (eg. English)>{} Football Association are disappointed with your performance as manager "
    "within the {}<%s - Competition Name (eg. World Cup)>{}.",
    "The {}<%s - Nationality (eg. English)>{} Football Association are very disappointed with your performance as "
    "manager within the {}<%s - Competition Name (eg. World Cup)>{}.",
};

// Looks up the verdict's position in kOrder and uses that position in kFaVerdicts. The two arrays
// run in parallel, with one extra sentence at the end for values not listed. Verdict 0 sits at
// index 2 and reads "satisfied"; -3 isn't listed and reads "very disappointed".
const char* fa_verdict_template(int verdict) {
  // A verdict added here needs its sentence at the same index in kFaVerdicts, ahead of the closing
  // fallback. Adding to one array alone shifts the pairing or turns the fallback into an ordinary
  // verdict.
  static const int kOrder[] = {3, 2, 0, -1, -2};
  for (std::size_t i = 0; i < std::size(kOrder); ++i)
    if (kOrder[i] == verdict) return kFaVerdicts[i];
  return kFaVerdicts[std::size(kFaVerdicts) - 1];
}

}  // namespace

// Sorts the body into three cases: friendlies, qualifying, and a target within a competition. Each
// case also settles which competition, if any, link_fa_words will link at the end.
int MANAGER_MANAGER::fa_expectations_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  if (!body) return finish(text, "Football Association announce expectations");
  char out[kOut] = "";
  const CLUB* team = club_at(item->get_param(0));
  const CLUB_WORDS fa = fa_words(team);
  // The cast reads the low 16 bits as a signed number, so a code stored as 65532 comes out as -4
  // and finds its row. Without it the negative codes would match only if they were stored with
  // full sign.
  const int code = static_cast<int16_t>(item->get_param(1));
  // -1 marks an item without a competition and is kept away from comp_at. A null from either side
  // leads to the friendly wording below, whatever the code says, so the later branches can use the
  // record without testing it.
  const COMP_RECORD* competition = item->get_param(2) == -1 ? nullptr : comp_at(item->get_param(2));
  if (code == 0 || !competition) {
    // Nothing to play for but the friendlies.
    format_text(out, sizeof out,
                is_second_national_team(team)
                    ? "The {}<%s - Nationality (eg. English)>{} Football Association expect you to groom the stars of "
                      "the future in the forthcoming friendly matches."
                    : "The {}<%s - Nationality (eg. English)>{} Football Association expect the team to uphold the "
                      "countries honour in the forthcoming friendly matches.",
                fa.cls, fa.cls, fa.name);
    // The friendly wording names no competition. Clearing the pointer keeps link_fa_words from
    // considering one when the item has a competition but its code is 0.
    competition = nullptr;
  } else if (code == -2) {
    // Qualifying: the finals it leads to, or the qualifying itself when it leads nowhere.
    COMP* running = comp_object(competition->id);
    // Each step may come up empty: there may be no running object, no competition it leads to, or
    // no record for that one. In all three cases target is null and the sentence stays with the
    // qualifying competition.
    COMP* finals = running ? running->target_comp() : nullptr;
    const COMP_RECORD* target = finals ? comp_at(finals->record_id) : nullptr;
    // Replacing the pointer, and not just the name, makes the sentence and the link agree: both
    // then speak of the finals. It must happen before format_text, which reads the name and its
    // class from competition.
    if (target) competition = target;
    format_text(out, sizeof out,
                target ? "The {}<%s - Nationality (eg. English)>{} Football Association expect the team to qualify for "
                         "the {}<%s - Competition Name (eg. World Cup)>{}."
                       : "The {}<%s - Nationality (eg. English)>{} Football Association expect the team to qualify "
                         "from the {}<%s - Competition Name (eg. World Cup)>{}.",
                fa.cls, fa.cls, competition->name_class, competition->name_class, fa.name, competition->name);
  } else {
    // Reached with a non-zero code other than -2 and a competition that exists. Two pairs of class
    // values come first, then the nationality and the competition name, in the order the table's
    // templates mention them.
    format_text(out, sizeof out, fa_target_template(code), fa.cls, fa.cls, competition->name_class,
                competition->name_class, fa.name, competition->name);
  }
  finish(text, out);
  link_fa_words(text, fa, competition);
  return 1;
}

int MANAGER_MANAGER::fa_assessment_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  char out[kOut] = "";
  const CLUB_WORDS fa = fa_words(club_at(item->get_param(0)));
  // The headline needs the side alone and returns before the competition is looked up, so it can
  // still be built for an item whose competition isn't found.
  if (!body) {
    finish(text, format_text(out, sizeof out, "{}<%s - Nationality (eg. English)>{} FA performance assessment", fa.cls,
                             fa.cls, fa.name));
    link_club(text, fa);
    return 1;
  }
  const COMP_RECORD* competition = comp_at(item->get_param(1));
  // A verdict sentence can't be formed without the competition's name. Returning 0 at this point
  // leaves text as the caller passed it.
  if (!competition) return 0;
  const char* tmpl = fa_verdict_template(item->get_param(2));
  finish(text, format_text(out, sizeof out, tmpl, fa.cls, fa.cls, competition->name_class, competition->name_class,
                           fa.name, competition->name));
  link_fa_words(text, fa, competition);
  return 1;
}

// Builds the offer in two parts: an opening that depends on the kind of side, and a tail that
// tells how the offer stands. A club's offer still awaiting an answer also gets the board's goals
// and transfer money in between.
int MANAGER_MANAGER::job_offer_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  char out[kOut] = "";
  const CLUB_WORDS club = club_words(item->get_param(0), true);
  if (!body) {
    // The headline asks club_words for its own set of words with the flag off, whereas the body
    // uses the set made above with the flag on. The link is made from the same set as the
    // sentence.
    const CLUB_WORDS title = club_words(item->get_param(0), false);
    finish(text, format_text(out, sizeof out, "{}<%s - Club Name(e.g.Man City)>{} offer you the position of manager",
                             title.cls, title.cls, title.name));
    link_club(text, title);
    return 1;
  }
  // 0 means the offer is still open and 1 that it was accepted; any other value reads as declined.
  // The answer also decides below whether goals and funds are shown, so they drop out of the story
  // once the offer has been answered.
  const int answer = item->get_param(1);
  const char* tail = answer == 0 ? "\n\nThey await your acceptance of this job offer."
                     : answer == 1 ? "\n\nYou have accepted this job offer."
                                   : "\n\nYou have declined this job offer.";
  if (is_national_team(club.club)) {
    const CLUB_WORDS fa = fa_words(club.club);
    if (is_second_national_team(club.club))
      format_text(out, sizeof out,
                  "The {}<%s - Nationality (e.g.English)>{} Football Association offer you the position of manager of "
                  "the {}<%s - Club Name (eg.England)>{} Under 21 team.",
                  fa.cls, fa.cls, club.cls, club.cls, fa.name, club.name);
    else
      format_text(out, sizeof out,
                  "The {}<%s - Nationality (e.g.English)>{} Football Association offer you the position of manager.",
                  fa.cls, fa.cls, fa.name);
  } else if (answer == 0 && club.club) {
    // What the board expects, then what it will spend on it, in one paragraph.
    COMP_TEXT expected;
    // expectations_text writes into a COMP_TEXT of its own, so its wording can be copied into
    // goals and set inside the larger story. Passing the caller's text would write the goals there
    // directly, ahead of the offer sentence.
    expectations_text(club.club, static_cast<uint16_t>(item->get_param(3)), &expected);
    std::string goals = expected.get_text() ? expected.get_text() : "";
    const int64_t funds = item->get_param(2);
    // Held in 64 bits so that the square below is worked out without 32-bit overflow.
    const int64_t reputation = club.club->reputation;
    char money[kOut] = "", sentence[kOut] = "";
    // The limit for a "small amount" grows with the square of the club's reputation. At 5000 the
    // square is 25,000,000, a twentieth of it is 1,250,000, and adding 500,000 gives 1,750,000:
    // funds up to and including that name no figure, and anything above is printed as a sum.
    if (funds <= static_cast<int64_t>(0.05 * static_cast<double>(reputation * reputation)) + 500000) {
      // At 50,000 or less sentence stays empty, and the story says nothing about money. From
      // 50,001 up to the limit it mentions a small amount.
      if (funds >= 50001)
        format_text(sentence, sizeof sentence,
                    "There is a small amount of money available in transfer funds to help you achieve these goals.");
    } else {
      CASH(static_cast<int32_t>(funds)).format(money, CASH_TEXT_MIN * 2, 0);
      // Parameter 4 picks between two phrasings of the same fact. Both have one %s and no brace
      // markers, so money is the sole argument for either.
      format_text(sentence, sizeof sentence,
                  item->get_param(4) == 1
                      ? "There is a transfer fund of <%s - Transfer funds (eg. \xA3" "1 million)> available to help you achieve "
                        "these goals."
                      : "In order to help you achieve these goals the board is willing to make <%s - Transfer funds (eg. "
                        "\xA3" "1 million)> available for purchases.",
                  money);
    }
    // The space is put in front only when goals already has words, so a money sentence standing
    // alone doesn't begin with a blank. With neither goals nor money, the paragraph is left out
    // below.
    if (sentence[0]) goals += (goals.empty() ? "" : " ") + std::string(sentence);
    format_text(out, sizeof out, "{}<%s - Club Name(e.g.Man City)>{} offer you the position of manager.", club.cls,
                club.cls, club.name);
    // Appended through "%s" and not used as a template itself, because goals is finished text and
    // a percent sign in it must not be read as a placeholder. The size passed is what remains
    // after the words already in out, so a long paragraph is cut and not written past the end.
    if (!goals.empty()) std::snprintf(out + std::strlen(out), sizeof out - std::strlen(out), "\n\n%s", goals.c_str());
  } else {
    format_text(out, sizeof out, "{}<%s - Club Name(e.g.Man City)>{} offer you the position of manager.", club.cls,
                club.cls, club.name);
  }
  // All the branches above meet here, so the state of the offer closes national and club stories
  // alike. It starts at the current terminator of out, which means the opening must already be in
  // place.
  std::snprintf(out + std::strlen(out), sizeof out - std::strlen(out), "%s", tail);
  finish(text, out);
  link_club(text, club);
  return 1;
}

int MANAGER_MANAGER::veteran_offer_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  char out[kOut] = "";
  // The headline and the body ask person_named for different forms of the name, 5 and 1. The link
  // further down is made from the same NAMED value that went into the sentence.
  const NAMED who = person_named(item, 0, body ? 1 : 5);
  const CLUB_WORDS job = club_words(item->get_param(5), body != 0);
  const CLUB_WORDS home = club_words(item->get_param(4), true);
  if (!body)
    format_text(out, sizeof out, "{}<%s - Club Name(e.g.Man City)>{} offer <%s - Staff Name(e.g.Haldane)> the position of manager",
                job.cls, job.cls, job.name, who.text);
  else
    format_text(out, sizeof out,
                "{}<%s - Club Name(e.g.Man City)>{} have offered veteran {}<%s - Club Name(eg.Brighton)>{} player <%s - "
                "Staff Name(e.g.Haldane)> the position of manager.\n\nHe will make a decision concerning this job offer "
                "in the near future.",
                job.cls, job.cls, home.cls, home.cls, job.name, home.name, who.text);
  finish(text, out);
  link_person(text, who);
  // The headline doesn't mention the player's present club, so that link is added for the body
  // alone.
  if (body) link_club(text, home);
  link_club(text, job);
  return 1;
}

// Chooses the body by three things: the variant number, whether the person already works at the
// club in question, and whether he has a job title to show. Variant 0 has special wordings that
// are tried before the two tables.
int MANAGER_MANAGER::job_rumour_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  char out[kOut] = "";
  const NAMED who = person_named(item, 0, body ? 1 : 5);
  const CLUB_WORDS job = club_words(item->get_param(6), body != 0);
  if (!body) {
    format_text(out, sizeof out, "<%s - Staff Name(e.g.Haldane)> linked with {}<%s - Club Name(e.g.Man City)>{} job", job.cls,
                job.cls, who.text, job.name);
    finish(text, out);
    link_person(text, who);
    if (job.club) text->add_link(job.club->long_name, LINK_CLUB, job.club->id);
    return 1;
  }
  const CLUB_WORDS home = club_words(item->get_param(5), true);
  int8_t title_cls = 0;
  const char* title = job_title(item->get_param(4), 0, 0, &title_cls);
  // A job number of 0 counts as having no title, even if job_title returns a word for it. This
  // flag sends the story to kWith, which names the present club and job, or to kWithout, which
  // names neither.
  const bool titled = item->get_param(4) != 0 && title;
  const std::string job_name = titled ? title : "";
  // The null first entry is a placeholder that keeps the indexes equal to the variant numbers.
  // Variant 0 without a title is caught by an earlier branch, so this table is read from index 1
  // up.
  static const char* const kWithout[] = {
      nullptr,
      "<%s - Staff Name (eg. Roger Thursby)> is rumoured to be considering taking over the {}<%s - Club Name (eg. "
      "Ashbridge)>{} manager's position.",
      "<%s - Staff Name (eg. Roger Thursby)> has been linked with the {}<%s - Club Name (eg. Ashbridge)>{} manager's job.",
      "<%s - Staff Name (eg. Roger Thursby)> is rumoured to be interested in taking the {}<%s - Club Name (eg. "
      "Ashbridge)>{} manager's position."};
  static const char* const kWith[] = {
      "{}<%s - Club Name (eg. Everton)>{} {}<%s - Job Title (eg. Manager)>{} <%s - Staff Name (eg. Roger Thursby)> is "
      "rumoured to have been approached by {}<%s - Club Name (eg. Ashbridge)>{}.",
      "{}<%s - Club Name (eg. Everton)>{} {}<%s - Job Title (eg. Manager)>{} <%s - Staff Name (eg. Roger Thursby)> is "
      "rumoured to be considering taking over the {}<%s - Club Name (eg. Ashbridge)>{} manager's position.",
      "{}<%s - Club Name (eg. Everton)>{} {}<%s - Job Title (eg. Manager)>{} <%s - Staff Name (eg. Roger Thursby)> has "
      "been linked with the {}<%s - Club Name (eg. Ashbridge)>{} manager's job.",
      "{}<%s - Club Name (eg. Everton)>{} {}<%s - Job Title (eg. Manager)>{} <%s - Staff Name (eg. Roger Thursby)> is "
      "rumoured to be interested in taking the {}<%s - Club Name (eg. Ashbridge)>{} manager's position."};
  // The unsigned remainder keeps the index from 0 to 3 even for a negative parameter. A value of 6
  // gives variant 2, "has been linked with".
  const int variant = static_cast<int>(static_cast<uint32_t>(item->get_param(7)) % 4);
  // Requires a club on the person's side, so someone without a club isn't taken for a member of
  // staff when the other club is missing as well; two null pointers would otherwise compare equal.
  const bool same = home.club && home.club == job.club;
  // Tested before the other branches because a rumour about his own club is a promotion, not an
  // approach. This applies to variant 0; the other variants use the tables whether or not the
  // clubs are the same.
  if (variant == 0 && same) {
    format_text(out, sizeof out,
                "{}<%s - Club Name (eg. Everton)>{} {}<%s - Job Title (eg. Coach)>{} <%s - Staff Name (eg. Roger Thursby)> "
                "is rumoured have been offered promotion to the position of manager.",
                home.cls, home.cls, title_cls, title_cls, home.name, job_name.c_str(), who.text);
  } else if (variant == 0 && !titled) {
    format_text(out, sizeof out,
                "<%s - Staff Name (eg. Roger Thursby)> is rumoured to have been approached by {}<%s - Club Name (eg. "
                "Ashbridge)>{}.",
                job.cls, job.cls, who.text, job.name);
  } else if (titled) {
    // Three pairs of class values for three marked names: present club, job title, new club. The
    // person's name stands between the title and the new club but has no markers, so it appears
    // among the strings alone.
    format_text(out, sizeof out, kWith[variant], home.cls, home.cls, title_cls, title_cls, job.cls, job.cls, home.name,
                job_name.c_str(), who.text, job.name);
  } else {
    format_text(out, sizeof out, kWithout[variant], job.cls, job.cls, who.text, job.name);
  }
  finish(text, out);
  link_person(text, who);
  link_club(text, home);
  if (job.club) text->add_link(job.club->long_name, LINK_CLUB, job.club->id);
  return 1;
}

// Treats the reaction as a table lookup: the flags choose a row, and the row holds both headline
// and body, so the two can't disagree about what the board did.
int MANAGER_MANAGER::release_reaction_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  char out[kOut] = "";
  const NAMED who = person_named(item, 0, body ? 1 : 5);
  const CLUB_WORDS club = club_words(item->get_param(4), true);
  const int flags = item->get_param(5);
  struct ROW {
    // Every bit of this mask must be set in the flags for the row to apply. Zero marks the default
    // row, which the search passes over.
    int all;
    // Holds the person's name and one brace marker after it, and doesn't name the club. The body
    // template differs: it takes the club with its two markers and then the person.
    const char* title;
    const char* body;
  };
  // Order matters, since the first row that fits is used. 0xA00 is 0x800 and 0x200 together, so it
  // has to precede both, or a block caused by a small squad would read as one about a valuable
  // player. Flags of 0x201 fit the rows for 0x1 and 0x200 and take 0x1, "Board upset", as it comes
  // earlier.
  static const ROW kRows[] = {
      {0xA00, "Board block <%s - Staff Name(e.g.Haldane)>{} departure",
       "The {}<%s - Club Name(e.g.Man City)>{} Board have blocked the Free Transfer of <%s - Staff Name(e.g.Haldane)>.\n\nThe "
       "squad is too small to allow anyone to be released from contract."},
      {0x800, "Board block <%s - Staff Name(e.g.Haldane)>{} departure",
       "The {}<%s - Club Name(e.g.Man City)>{} Board have blocked the Free Transfer of <%s - Staff Name(e.g.Haldane)>.\n\nHe "
       "is considered to be too valuable a player to release."},
      {0x400, "Board shocked by release of <%s - Staff Name(e.g.Haldane)>{}",
       "The {}<%s - Club Name(e.g.Man City)>{} Board were extremely disappointed by your ludicrous decision to release <%s - "
       "Staff Name(e.g.Haldane)> from his contract.\n\nOur already small squad will be further stretched by his departure."},
      {0x1, "Board upset by release of <%s - Staff Name(e.g.Haldane)>{}",
       "The {}<%s - Club Name(e.g.Man City)>{} Board were very disappointed by your decision to release <%s - Staff "
       "Name(e.g.Haldane)> from his contract."},
      {0x200, "Board surprised at <%s - Staff Name(e.g.Haldane)>{} departure",
       "The {}<%s - Club Name(e.g.Man City)>{} Board were amazed by your decision to release <%s - Staff Name(e.g.Haldane)> "
       "from his contract.\n\nOur already small squad will be further stretched by his departure."},
      {0, "Board surprised at <%s - Staff Name(e.g.Haldane)>{} departure",
       "The {}<%s - Club Name(e.g.Man City)>{} Board were surprised by your decision to release <%s - Staff "
       "Name(e.g.Haldane)> from his contract."}};
  // The default has to be the row whose mask is 0, now at index 5. Adding or moving rows means
  // changing this index as well.
  const ROW* row = &kRows[5];
  for (const ROW& r : kRows)
    if (r.all && (flags & r.all) == r.all) {
      row = &r;
      break;
    }
  if (!body)
    format_text(out, sizeof out, row->title, 100, who.text);
  else
    format_text(out, sizeof out, row->body, club.cls, club.cls, club.name, who.text);
  finish(text, out);
  link_person(text, who);
  link_club(text, club);
  return 1;
}

// Covers two stories in one builder: a rumour that the manager may be replaced, when parameter 9
// is 1, and a public statement of support otherwise. Each has wordings for a national side and for
// a club.
int MANAGER_MANAGER::vote_of_confidence_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  char out[kOut] = "";
  const NAMED who = person_named(item, 0, body ? 1 : 5);
  const CLUB* team = club_at(item->get_param(4));
  const bool national = is_national_team(team);
  // For a national side the words come from fa_words, so the same club.name argument supplies a
  // nationality in the FA templates and a club name in the others. That lets the calls below share
  // their argument lists.
  const CLUB_WORDS club = national ? fa_words(team) : club_words(item->get_param(4), body != 0);
  const bool rumour = item->get_param(9) == 1;
  if (!body) {
    const char* tmpl = national ? (rumour ? "{}<%s - Nationality (eg.English)>{} FA consider <%s - Staff Name(e.g.Haldane)>{s} position"
                                          : "{}<%s - Nationality (eg.English)>{} FA give <%s - Staff Name(e.g.Haldane)> vote of confidence")
                                : (rumour ? "{}<%s - Club Name(eg.Everton)>{} board consider <%s - Staff Name(e.g.Haldane)>{s} position"
                                          : "{}<%s - Club Name(eg.Everton)>{} board give <%s - Staff Name(e.g.Haldane)> vote of confidence");
    // The rumour headlines have a third marker, {s}, after the manager's name, and it needs its
    // own value, 100, following the club's pair. The other headlines lack that marker, so passing
    // 100 to them would put the arguments out of step.
    if (rumour)
      format_text(out, sizeof out, tmpl, club.cls, club.cls, 100, club.name, who.text);
    else
      format_text(out, sizeof out, tmpl, club.cls, club.cls, club.name, who.text);
  } else if (rumour) {
    format_text(out, sizeof out,
                national ? "It is rumoured that the {}<%s - Nationality (eg.English)>{} FA are shortlisting managers for "
                           "replacing <%s - Staff Name(e.g.Haldane)>."
                         : "It is rumoured that {}<%s - Club Name(eg.Everton)>{} are shortlisting managers as possible "
                           "replacements for <%s - Staff Name(e.g.Haldane)>.",
                club.cls, club.cls, club.name, who.text);
  } else {
    char chairman[PERSON_NAME_CAPACITY] = "";
    // -1 in parameter 5 means no chairman is recorded. The name is then left empty, and the
    // statement is put in the mouth of the association or the board. A chairman, when present, is
    // quoted for a national side too, as that test comes first.
    const bool has_chairman = item->get_param(5) != -1;
    if (has_chairman)
      staff_name_from_indexes(item->get_param(5), item->get_param(6), item->get_param(7), chairman, sizeof chairman, 1);
    char first[kOut] = "";
    if (has_chairman)
      format_text(first, sizeof first, "{}<%s - Club Name(eg.Everton)>{} chairman <%s - chairman Name> has announced that",
                  club.cls, club.cls, club.name, chairman);
    else if (national)
      format_text(first, sizeof first, "The {}<%s - Club Name(eg.English)>{} Football Association have announced that",
                  club.cls, club.cls, club.name);
    else
      format_text(first, sizeof first, "The {}<%s - Club Name(eg.Everton)>{} Board have announced that", club.cls, club.cls,
                  club.name);
    // These continue the words "announced that", which is why they begin in lower case. Each has
    // one name and one {s} marker, so any of them can take the same two arguments.
    static const char* const kCauses[] = {
        "<%s - Staff Name(e.g.Haldane)>{s} job as manager is safe.",
        "despite rumours of a senior player's dissatisfaction with the team's progress, <%s - Staff Name(e.g.Haldane)>{s} "
        "job as manager is safe.",
        "despite increasing supporter unrest, <%s - Staff Name(e.g.Haldane)>{s} job as manager is safe.",
        "despite rumours of disharmony among the backroom staff, <%s - Staff Name(e.g.Haldane)>{s} job as manager is safe.",
        "despite increasing problems with player motivation, <%s - Staff Name(e.g.Haldane)>{s} job as manager is safe."};
    const int cause = item->get_param(8);
    char rest[kOut] = "";
    // Causes 1 to 4 choose their own sentence and every other value falls back to index 0, the one
    // without a reason. Cause 2 gives "increasing supporter unrest"; cause 7 gives the plain
    // sentence and can't run past the table.
    format_text(rest, sizeof rest, kCauses[cause >= 1 && cause <= 4 ? cause : 0], 100, who.text);
    // The two halves are formatted separately because their templates take different arguments,
    // and joined afterwards as plain text through "%s %s", so nothing in the names is read as a
    // placeholder.
    std::snprintf(out, sizeof out, "%s %s", first, rest);
  }
  finish(text, out);
  link_person(text, who);
  link_club(text, club);
  return 1;
}

// Works through three routes: the headline, a body for a national side and a body for a club. Kind
// 1 is worded as a sacking, 2 as a resignation and 4 as a retirement, and the role adjusts the
// club wordings.
int MANAGER_MANAGER::manager_departure_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  char out[kOut] = "";
  const NAMED who = person_named(item, 0, body ? 1 : 5, 13, 12);
  const int kind = item->get_param(4);
  const int role = item->get_param(7);
  const int reasons = item->get_param(11);
  const CLUB* team = club_at(item->get_param(5));
  const CLUB_WORDS club = club_words(item->get_param(5), body != 0);
  if (!body) {
    const char* tmpl = "<%s - Staff Name(e.g.Haldane)> resigns as manager of {}<%s - Club Name(eg.Everton)>{}";
    // Records whether the chosen template mentions the person before the club. It must be cleared
    // whenever a template starting with the club is taken, or the two names would be printed in
    // each other's places.
    bool name_first = true;
    if (kind == 1 || kind == 2) {
      static const char* const kSacked[] = {"{}<%s - Club Name(eg.Everton)>{s} <%s - Staff Name(e.g.Haldane)> is sacked as manager",
                                            "{}<%s - Club Name(eg.Everton)>{s} <%s - Staff Name(e.g.Haldane)> is sacked as player-manager",
                                            "{}<%s - Club Name(eg.Everton)>{} manager <%s - Staff Name(e.g.Haldane)> sacked"};
      static const char* const kResigned[] = {"{}<%s - Club Name(eg.Everton)>{s} <%s - Staff Name(e.g.Haldane)> resigns as manager",
                                              "{}<%s - Club Name(eg.Everton)>{s} <%s - Staff Name(e.g.Haldane)> resigns as player-manager",
                                              nullptr};
      // Roles 1 to 3 become indexes 0 to 2, and any other role uses 2, the general wording. For a
      // sacking, role 2 gives index 1, "is sacked as player-manager".
      const int r = role >= 1 && role <= 3 ? role - 1 : 2;
      if (kind == 1) {
        tmpl = kSacked[r];
        name_first = false;
      } else if (kResigned[r]) {
        tmpl = kResigned[r];
        name_first = false;
      }
    } else if (kind == 4) {
      tmpl = "{}<%s - Club Name(eg.Everton)>{} manager <%s - Staff Name(e.g.Haldane)> retires";
      name_first = false;
    }
    if (name_first)
      format_text(out, sizeof out, tmpl, club.cls, club.cls, who.text, club.name);
    else
      format_text(out, sizeof out, tmpl, club.cls, club.cls, club.name, who.text);
    finish(text, out);
    link_person(text, who);
    link_club(text, club);
    return 1;
  }
  if (is_national_team(team)) {
    const bool u21 = is_second_national_team(team);
    const CLUB_WORDS fa = fa_words(team);
    const NATION* n = nation_of(team);
    // Without a nation the sentence is still built, with an empty name and class 0, and the null
    // record is not read.
    const char* nation = n ? n->name : "";
    const int nation_cls = n ? n->name_class : 0;
    const char* job = u21 ? "under 21 manager" : "national team manager";
    // The reasons are compared as a whole number here, not bit by bit, so 32 combined with another
    // value goes on to the general sacking below.
    if (kind == 1 && reasons == 32) {
      format_text(out, sizeof out,
                  u21 ? "<%s - Staff Name(e.g.Haldane)> has been relieved of his position as {}<%s - Nation Name(eg.England)>{} "
                        "Under 21 manager.\n\nThe {}<%s - nationality (eg Scottish)>{} Football Association felt that it was "
                        "time for a change and are now actively seeking a replacement."
                      : "<%s - Staff Name(e.g.Haldane)> has been relieved of his position as {}<%s - Nation Name(eg.England)>{} "
                        "manager.\n\nThe {}<%s - nationality (eg English)>{} Football Association felt that it was time for a "
                        "change and are now actively seeking a replacement.",
                  nation_cls, nation_cls, fa.cls, fa.cls, who.text, nation, fa.name);
    } else if (kind == 1) {
      // An empty lead leaves a plain sacking sentence, which is used for all reasons other than 2,
      // 8 and the 32 handled above.
      const char* lead = reasons == 2   ? "Following a run of poor results, "
                         : reasons == 8 ? "Due to overwhelming supporter pressure, "
                                        : "";
      char tmpl[400];
      // A template is being built here, not the final text. The doubled percent signs leave a
      // single %s behind for format_text, while lead and job are fixed words put in at once. A
      // literal percent sign in either of them would be taken as a placeholder in the second step.
      std::snprintf(tmpl, sizeof tmpl,
                    "%s<%%s - Staff Name(e.g.Haldane)> has been sacked from his role as %s by the {}<%%s - Nationality "
                    "Name(eg.English)>{} Football Association.",
                    lead, job);
      format_text(out, sizeof out, tmpl, fa.cls, fa.cls, who.text, fa.name);
    } else if (kind == 4) {
      format_text(out, sizeof out,
                  u21 ? "<%s - Staff Name(e.g.Haldane)> has retired from his position as {}<%s - Nation Name(eg.England)>{} "
                        "Under 21 manager.\n\nThe {}<%s - nationality (eg Scottish)>{} Football Association are now actively "
                        "seeking a replacement."
                      : "<%s - Staff Name(e.g.Haldane)> has retired from his position as {}<%s - Nation Name(eg.England)>{} "
                        "manager.\n\nThe {}<%s - nationality (eg English)>{} Football Association are now actively seeking a "
                        "replacement.",
                  nation_cls, nation_cls, fa.cls, fa.cls, who.text, nation, fa.name);
    } else {
      format_text(out, sizeof out,
                  u21 ? "<%s - Staff Name(e.g.Haldane)> has resigned as manager of the {}<%s - Nation Name(eg.England)>{} "
                        "Under 21 team.\n\nThe {}<%s - nationality (eg Scottish)>{} Football Association are now actively "
                        "seeking a replacement."
                      : "<%s - Staff Name(e.g.Haldane)> has resigned as manager of {}<%s - Nation Name(eg.England)>{}.\n\nThe "
                        "{}<%s - nationality (eg English)>{} Football Association are now actively seeking a replacement.",
                  nation_cls, nation_cls, fa.cls, fa.cls, who.text, nation, fa.name);
    }
    finish(text, out);
    link_person(text, who);
    // The association's words are linked to the team itself, by its id. An empty name is skipped,
    // as there would be no words to carry the link.
    if (fa.name[0] && team) text->add_link(fa.name, LINK_CLUB, team->id);
    return 1;
  }
  char chairman[PERSON_NAME_CAPACITY] = "";
  const bool has_chairman = item->get_param(8) != -1;
  if (has_chairman)
    staff_name_from_indexes(item->get_param(8), item->get_param(9), item->get_param(10), chairman, sizeof chairman, 1);
  // Shared pieces for the club wordings. The hints "Club Name 1" and "Club Name 2" are more than
  // notes: the code further down searches the joined template for "Club Name 2" to decide how many
  // arguments to pass.
  const std::string looking = "\n\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking for a new manager.";
  const std::string by_chairman = " {}<%s - Club Name 1(eg.Everton)>{} chairman <%s - chairman Name(eg.Derek Ashcombe)>.";
  const std::string by_board = " the {}<%s - Club Name 1(eg.Everton)>{} Board of Directors.";
  std::string tmpl;
  // Tells in which order the names appear in the template, because format_text matches strings by
  // position. Each branch that builds a template must leave the matching value here; the initial
  // name_club suits the resignations and the retirement.
  enum class Order { name_club_chairman, club_chairman_name, club_name, name_club } order = Order::name_club;
  if (kind == 1) {
    std::string lead = "<%s - Staff Name(e.g.Haldane)> has been sacked by";
    std::string ending = looking;
    std::string after;
    // Reasons change the wording for role 3 alone. Other roles keep the plain lead, with an empty
    // after.
    if (role == 3) {
      // Matches the whole value, so combinations need cases of their own: 72 is 64 and 8 together
      // but has its own sentence and uses neither of theirs. A value not listed, such as 10, goes
      // to the default.
      switch (reasons) {
        case 0: case 1: case 4: case 16: break;
        case 2:
          lead = has_chairman ? "Following a string of bad results <%s - Staff Name(e.g.Haldane)> has been sacked by"
                              : "Following a run of poor results <%s - Staff Name(e.g.Haldane)> has been sacked by";
          break;
        case 8: lead = "Due to overwhelming supporter pressure <%s - Staff Name(e.g.Haldane)> has been sacked by"; break;
        // Changes the closing sentence and leaves the lead alone. Both versions keep the "Club
        // Name 2" hint, so the argument count worked out later stays right.
        case 20:
          ending = has_chairman ? "\n\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking for a new manager, hopefully to "
                                  "save the club from relegation."
                                : "\n\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking for a new manager, who they "
                                  "hope will be able to save the club from relegation.";
          break;
        case 64: lead = "Due to the club's poor league position, <%s - Staff Name(e.g.Haldane)> has been sacked by"; break;
        case 72:
          lead = "Due to continual under-performance from an expensively assembled squad, <%s - Staff Name(e.g.Haldane)> has "
                 "been sacked by";
          break;
        // Listed so that it doesn't pick up the default's extra sentence. Its whole template is
        // written after the switch, because that one begins with the club and can't be joined from
        // a lead and an ending.
        case 65: break;
        default:
          // The added sentence follows the one naming the chairman or the board, hence "He" or
          // "They". It contains no placeholder, so the argument list is unaffected.
          after = has_chairman ? " He feels that a new manager will bring a fresh approach to the team."
                               : " They feel that a new manager will bring a fresh approach to the team.";
          break;
      }
    }
    if (role == 3 && reasons == 65) {
      tmpl = (has_chairman ? "{}<%s - Club Name 1(eg.Everton)>{} chairman <%s - chairman Name(eg.Derek Ashcombe)> has sacked "
                             "<%s - Staff Name(e.g.Haldane)>, he believes that the manager's poor relationship with his staff "
                             "has caused the club to under-perform."
                           : "The {}<%s - Club Name 1(eg.Everton)>{} Board have sacked <%s - Staff Name(e.g.Haldane)>, they "
                             "believe that the manager's poor relationship with his staff has caused the club to "
                             "under-perform.") +
             looking;
      order = has_chairman ? Order::club_chairman_name : Order::club_name;
    } else {
      const bool chair = has_chairman || (role == 3 && reasons == 72);
      tmpl = lead + (chair ? by_chairman : by_board) + after;
      // Role 1 stays on as a player, so this closing takes the place of ending. It mentions the
      // club a second time under the same "Club Name 2" hint, and therefore needs the same
      // arguments.
      if (role == 1) tmpl += "\n\nHe will remain at the club in his capacity as a player.\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking for a new manager.";
      else tmpl += ending;
      // Uses the same chair value that picked the middle piece, so the template and its arguments
      // agree on whether a chairman's name is expected.
      order = chair ? Order::name_club_chairman : Order::name_club;
    }
  } else if (kind == 2) {
    if (role == 1)
      tmpl = "<%s - Staff Name(e.g.Haldane)> resigns from his position as manager at {}<%s - Club Name 1(eg.Everton)>{}.\n\nHe "
             "will remain at the club in his capacity as a player.\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking "
             "for a new manager.";
    else if (role == 2)
      tmpl = "<%s - Staff Name(e.g.Haldane)> resigns from his position as player-manager at {}<%s - Club Name "
             "1(eg.Everton)>{}." + looking;
    else
      tmpl = "<%s - Staff Name(e.g.Haldane)> resigns from his position as manager at {}<%s - Club Name 1(eg.Everton)>{}." +
             looking;
  } else {
    // Names the club once and says nothing about a search for a successor, so second_club will be
    // false and the shorter argument list is used.
    tmpl = "<%s - Staff Name(e.g.Haldane)> retires from his position as {}<%s - Club Name(eg.Everton)>{} manager.";
  }
  // Decides by the hint text inside the placeholder whether the club is named twice. If it is, two
  // more class values and one more club name are needed. Rewording the hint in a template would
  // make this false and leave that template short of arguments.
  const bool second_club = tmpl.find("Club Name 2") != std::string::npos;
  switch (order) {
    case Order::name_club_chairman:
      if (second_club)
        format_text(out, sizeof out, tmpl.c_str(), club.cls, club.cls, club.cls, club.cls, who.text, club.name, chairman, club.name);
      else
        format_text(out, sizeof out, tmpl.c_str(), club.cls, club.cls, who.text, club.name, chairman);
      break;
    case Order::club_chairman_name:
      // No test of second_club here, since the one template with this order ends with the shared
      // closing sentence and so names the club twice. The same holds for the club_name order
      // below.
      format_text(out, sizeof out, tmpl.c_str(), club.cls, club.cls, club.cls, club.cls, club.name, chairman, who.text, club.name);
      break;
    case Order::club_name:
      format_text(out, sizeof out, tmpl.c_str(), club.cls, club.cls, club.cls, club.cls, club.name, who.text, club.name);
      break;
    case Order::name_club:
      if (second_club)
        format_text(out, sizeof out, tmpl.c_str(), club.cls, club.cls, club.cls, club.cls, who.text, club.name, club.name);
      else
        format_text(out, sizeof out, tmpl.c_str(), club.cls, club.cls, who.text, club.name);
      break;
  }
  finish(text, out);
  link_person(text, who);
  link_club(text, club);
  return 1;
}

// Builds the appointment body from where the person came from: no club, the playing staff, a staff
// job or, for any other kind, the manager's post elsewhere. The first test that fits decides, so
// the missing old club has to be ruled out before the wordings that name it.
int MANAGER_MANAGER::appointment_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  char out[kOut] = "";
  const NAMED who = person_named(item, 0, body ? 1 : 5, 9, 8);
  const CLUB_WORDS club = club_words(item->get_param(5), body != 0);
  const CLUB_WORDS old = club_words(item->get_param(4), true);
  if (!body) {
    format_text(out, sizeof out, "{}<%s - Club Name(e.g.Man City)>{} appoint <%s - Staff Name(e.g.Haldane)> as manager", club.cls,
                club.cls, club.name, who.text);
    finish(text, out);
    link_person(text, who);
    link_club(text, club);
    return 1;
  }
  const int kind = item->get_param(6);
  const int previous_job = item->get_param(7);
  // True for an appointment from within. The null test matters because two missing clubs would
  // otherwise compare as the same one.
  const bool same = old.club && old.club == club.club;
  const STAFF* p = staff_at(item->get_param(0));
  if (!old.club) {
    format_text(out, sizeof out, "{}<%s - Club Name(e.g.Man City)>{} have appointed <%s - Staff Name(e.g.Haldane)> as manager.",
                club.cls, club.cls, club.name, who.text);
  } else if (kind == 1) {
    if (same)
      format_text(out, sizeof out,
                  "{}<%s - Club Name(e.g.Man City)>{} have appointed veteran player <%s - Staff Name(e.g.Haldane)> as their new "
                  "manager.",
                  club.cls, club.cls, club.name, who.text);
    else
      format_text(out, sizeof out,
                  "{}<%s - Club Name(e.g.Man City)>{} have appointed veteran {}<%s - Club Name(eg.Brighton)>{} player <%s - Staff "
                  "Name(e.g.Haldane)> as their new manager.",
                  club.cls, club.cls, old.cls, old.cls, club.name, old.name, who.text);
  } else if (kind == 2) {
    // Starts at 0 so that the class has a defined value even if job_title doesn't set it. A null
    // title likewise becomes an empty string before its text is passed on.
    int8_t cls = 0;
    const char* title = job_title(previous_job, 0, 0, &cls);
    const std::string job = title ? title : "";
    // This looks at the person's record as it is now, not at the news item, so the same item can
    // read differently on a later day. It is tested before the previous job and replaces the
    // longer wordings; a person who isn't found skips it.
    if (p && p->club_job == 0) {
      format_text(out, sizeof out, "{}<%s - Club Name(e.g.Man City)>{} appoint <%s - Staff Name(e.g.Haldane)> as manager.", club.cls,
                  club.cls, club.name, who.text);
    } else if (same && previous_job == 0) {
      format_text(out, sizeof out,
                  "{}<%s - Club Name(e.g.Man City)>{} have promoted <%s - Staff Name(e.g.Haldane)> to the position of manager.",
                  club.cls, club.cls, club.name, who.text);
    } else if (same && previous_job == 11) {
      // Previous job 11 is worded as a veteran player at the same club, and so needs no job title
      // in the sentence. It has to come before the general promotion, which would print the title.
      format_text(out, sizeof out,
                  "{}<%s - Club Name(e.g.Man City)>{} have appointed their veteran player <%s - Staff Name(e.g.Haldane)> as their "
                  "new manager.",
                  club.cls, club.cls, club.name, who.text);
    } else if (same) {
      format_text(out, sizeof out,
                  "{}<%s - Club Name(e.g.Man City)>{} have promoted {}<%s - Job Name>{} <%s - Staff Name(e.g.Haldane)> to the "
                  "position of manager.",
                  club.cls, club.cls, cls, cls, club.name, job.c_str(), who.text);
    } else {
      // The longest argument list of the file: five marked names need ten class values, followed
      // by six strings. The old club and the job title each appear twice, first to describe the
      // person and again for the vacancy he leaves, so they are passed twice in both groups.
      format_text(out, sizeof out,
                  "{}<%s - Club Name(e.g.Man City)>{} have appointed {}<%s - Club Name(eg.Brighton)>{} {}<%s - Job Name>{} <%s - "
                  "Staff Name(e.g.Haldane)> as their new manager.\n\n{}<%s - Club Name (eg.Brighton)>{} will be looking for a "
                  "new {}<%s - New Job Name (eg.Coach)>{}.",
                  club.cls, club.cls, old.cls, old.cls, cls, cls, old.cls, old.cls, cls, cls, club.name, old.name, job.c_str(),
                  who.text, old.name, job.c_str());
    }
  } else {
    // Any kind other than 1 and 2 is told as a manager changing clubs: the old club is named as
    // the one now looking for a manager, not as part of his description.
    format_text(out, sizeof out,
                "{}<%s - Club Name(e.g.Man City)>{} have appointed <%s - Staff Name(e.g.Haldane)> as their new manager.\n\n{}<%s "
                "- Club Name(e.g. Everton)>{} are now looking for a new manager.",
                club.cls, club.cls, old.cls, old.cls, club.name, who.text, old.name);
  }
  finish(text, out);
  link_person(text, who);
  link_club(text, club);
  link_club(text, old);
  return 1;
}
