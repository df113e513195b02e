// The texts of the squad-number request (news 24) and the European registration (25).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "comp/squad_manager.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news_item.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {

// Turns the numbered parameters of two news types into a headline or a full message with links.
// Each method clears the text, looks the club up from parameter 0, formats into a fixed buffer,
// may append a sentence about the manager's answer, and lets finish store the text and its links.
// The parameter positions must match those SQUAD_MANAGER sets when it creates the items. In the
// format calls the values for the bare brace pairs come first and the bracketed values after them,
// wherever they stand in the sentence.
constexpr const char* kSource = "squad_texts";


// Sets the text and links the club and competition names in it.
void finish(COMP_TEXT* text, const char* out, const CLUB* club, const TEXT_NAME& team, const COMP_RECORD* comp,
            const TEXT_NAME& comp_name) {
  // A missing record or an empty name gets no link, so callers pass null and an empty TEXT_NAME
  // when the text names no competition.
  text->set_text(out);
  if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
  if (comp && comp_name.text[0]) text->add_link(comp_name.text, LINK_COMPETITION, comp->id);
}

}  // namespace

int SQUAD_MANAGER::request_squad_numbers_news(const NEWS_ITEM* item, int detailed, COMP_TEXT* text) {
  if (!item || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  text->clear();
  const CLUB* club = club_at(item->get_param(0));
  const TEXT_NAME team = club_text_name(club);
  // The class is passed twice, once for the brace pair before the name and once for the one after
  // it.
  const int t = team.cls;
  char out[400] = "";
  if (!detailed) {
    format_text(out, sizeof out, "{}<%s - Club Name(e.g.Chelsea)>{} squad numbers to be decided", t, t, team.text);
  } else {
    format_text(out, sizeof out,
                "{}<%s - Club Name(e.g.Chelsea)>{} have been requested to submit their squad numbers list for the forthcoming season.",
                t, t, team.text);
    // The size argument of strncat is the room left, less one for the terminator.
    if (item->get_param(1)) std::strncat(out, "\n\nThe list has been submitted.", sizeof out - std::strlen(out) - 1);
  }
  finish(text, out, club, team, nullptr, TEXT_NAME{});
  return 1;
}

int SQUAD_MANAGER::registration_news(const NEWS_ITEM* item, int detailed, COMP_TEXT* text) {
  if (!item || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  text->clear();
  const CLUB* club = club_at(item->get_param(0));
  const COMP_RECORD* rec = comp_at(item->get_param(1));
  const int phase = item->get_param(2);
  // This and parameter 6 are created as 0, so until the manager has answered no closing sentence
  // is added.
  const int answered = item->get_param(3);
  const int limit = item->get_param(4);
  const int count = item->get_param(5);
  const int added = item->get_param(6);
  const TEXT_NAME team = club_text_name(club), cname = comp_text_name(rec, true);
  const int t = team.cls, c = cname.cls;
  char out[800] = "";
  char more[200] = "";
  // Has to come before the headline lookup, which indexes a three-element table with phase - 1.
  if (phase < 1 || phase > 3) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!detailed) {
    const char* kHeadlines[] = {"{}<%s - Club Name(e.g.Chelsea)>{} to register players for qualifying phase",
                                "{}<%s - Club Name(e.g.Chelsea)>{} to register players for next phase",
                                "{}<%s - Club Name(e.g.Chelsea)>{} to register players for later stages"};
    format_text(out, sizeof out, kHeadlines[phase - 1], t, t, team.text);
    // The headline does not name the competition, so only the club is linked.
    finish(text, out, club, team, nullptr, TEXT_NAME{});
    return 1;
  }
  if (phase == 1) {
    format_text(out, sizeof out,
                "{}<%s - Club Name(e.g.Chelsea)>{} have been requested to register a maximum of <%d - number(e.g.25)> players to be eligible for the qualifying phase of the {}<%s - Competition Name(e.g.UEFA Cup)>{}.",
                t, t, c, c, team.text, limit, cname.text);
    // A negative count adds no sentence, even when the item is marked as answered.
    if (answered && added >= 0)
      format_text(more, sizeof more, "\n\n<%d - Number(e.g.24)> players were registered.", added);
  } else if (phase == 2) {
    // Both come from the saved item: their difference is taken without overflow.
    const int n = static_cast<int>(std::clamp<int64_t>(int64_t{limit} - count, INT32_MIN, INT32_MAX));
    // The Champions Cup wording speaks of the first group stage and all others of the first three
    // rounds; each sentence below therefore exists twice.
    const bool champions = rec && rec->id == idx::EUROPEAN_CHAMPIONS_CUP;
    const char* one = champions
        ? "{}<%s - Club Name(e.g.Chelsea)>{} may register one more player to be eligible for the first group stage of the {}<%s - Competition Name(e.g.UEFA Cup)>{}."
        : "{}<%s - Club Name(e.g.Chelsea)>{} may register one more player to be eligible for the first three rounds of the {}<%s - Competition Name(e.g.UEFA Cup)>{}.";
    const char* fresh = champions
        ? "{}<%s - Club Name(e.g.Chelsea)>{} may register <%d - number(e.g.2)> players to be eligible for the first group stage of the {}<%s - Competition Name(e.g.UEFA Cup)>{}."
        : "{}<%s - Club Name(e.g.Chelsea)>{} may register <%d - number(e.g.2)> players to be eligible for the first three rounds of the {}<%s - Competition Name(e.g.UEFA Cup)>{}.";
    const char* extra = champions
        ? "{}<%s - Club Name(e.g.Chelsea)>{} may register <%d - number(e.g.2)> more players to be eligible for the first group stage of the {}<%s - Competition Name(e.g.UEFA Cup)>{}."
        : "{}<%s - Club Name(e.g.Chelsea)>{} may register <%d - number(e.g.2)> more players to be eligible for the first three rounds of the {}<%s - Competition Name(e.g.UEFA Cup)>{}.";
    // A single place is tested first because the other two sentences use the plural. With a limit
    // of 25, a count of 24 gives the singular sentence, 20 gives five more players, and 0 gives 25
    // players without the word more.
    if (n == 1)
      format_text(out, sizeof out, one, t, t, c, c, team.text, cname.text);
    else
      format_text(out, sizeof out, count == 0 ? fresh : extra, t, t, c, c, team.text, n, cname.text);
    if (answered) {
      if (added == 0)
        std::snprintf(more, sizeof more, "\n\nNo further players were registered.");
      else if (added == 1)
        std::snprintf(more, sizeof more, "\n\nOne more player has been registered.");
      else if (added > 0 && count == 0)
        format_text(more, sizeof more, "\n\n<%d - number(e.g.2)> players were registered.", added);
      else if (added > 0)
        format_text(more, sizeof more, "\n\n<%d - number(e.g.2)> more players were registered.", added);
    }
  } else {
    // The sentence follows the room left under 25: at 24 there is one free place plus two
    // replacements, at 25 only replacements, and at 23 or fewer two additions plus two
    // replacements. The first case agrees with the limit of 25 that send_registration_news stores
    // for a count of 24.
    const char* body =
        count == 24 ? "{}<%s - Club Name(e.g.Chelsea)>{} may register one additional player and two replacement players to be eligible for the later stages of the {}<%s - Competition Name(e.g.UEFA Cup)>{}."
        : count >= 25 ? "{}<%s - Club Name(e.g.Chelsea)>{} may register two additional players to be eligible for the later stages of the {}<%s - Competition Name(e.g.UEFA Cup)>{}. These players must replace two players already registered."
                      : "{}<%s - Club Name(e.g.Chelsea)>{} may register two additional players and two replacement players to be eligible for the later stages of the {}<%s - Competition Name(e.g.UEFA Cup)>{}.";
    format_text(out, sizeof out, body, t, t, c, c, team.text, cname.text);
    // The number added is left out here, as the closing sentence of this phase is the same for any
    // answer.
    if (answered) std::snprintf(more, sizeof more, "\n\nThe registration list for this season has been finalised.");
  }
  // Without an answer the second buffer is still empty and this appends nothing.
  std::strncat(out, more, sizeof out - std::strlen(out) - 1);
  finish(text, out, club, team, rec, cname);
  return 1;
}
