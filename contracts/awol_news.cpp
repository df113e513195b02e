// The absence tracker's news: a player absent without leave or back (3013), missing
// training (3017) and lacking fitness (5007), posted as numbers and worded when read.
#include <string>

#include "contracts/awol.h"
#include "contracts/conduct_news.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/player.h"
#include "news/news.h"
#include "news/press_names.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"
#include "transfer/transfer_news.h"

namespace awol_news {
using conduct_news::KEYED_PERSON;
using transfer_news::fill_words;
using transfer_news::read_person;
using transfer_news::reader_runs;
using transfer_news::set_paragraphs;
using transfer_news::words_of;

// Ends the search when all five coach places are empty, which would otherwise go on forever with a
// condition that is always true.
constexpr int kMostCoachDraws = 1000;

// The person of a club's place (-1 none) and his key from parameter at.
void put_staff(NEWS_ITEM* item, int at, int32_t person) { press_put_person(item, at, staff_at(person)); }

// A coach of the club's five places by draws until one holds somebody (at most `most`
// draws, or while more is true); -1 for none.
template <class More>
int32_t drawn_coach(const CLUB* club, int most, More more) {
  // Drawing places at random, not walking them, gives each filled place the same chance. more() is
  // asked only after an empty draw, so a coach found at once costs one draw.
  for (int n = 0; n < most; ++n) {
    const int32_t coach = club->coaches[get_random(5)];
    if (staff_at(coach)) return coach;
    if (!more()) break;
  }
  return -1;
}

// Links the short name, the form the headlines print; the bodies print and link the full name.
int headline(COMP_TEXT* text, const std::string& words, const KEYED_PERSON& p) {
  set_paragraphs(text, {words});
  conduct_news::link_person(text, p, p.short_name, LINK_PERSON_VIEW_3);
  return 1;
}
}  // namespace awol_news

using namespace awol_news;

// ---- 3013: absent without leave, and back ----

void AWOL::post_awol_news(const STAFF* person, const CLUB* club, int kind) {
  const CLUB* current = club_at(person ? person->club : -1);
  const PLAYER* player = player_data_of(person);
  // A man whose current club is unknown makes no news, whatever club the caller passed, since the
  // wording names both clubs.
  if (!news || !current || !player || !club) return;
  NEWS_ITEM item(NEWS_AWOL, 0);
  press_put_person(&item, 0, person);
  // The person's block takes the parameters from 0, so the item's own begin at 4. format_awol_news
  // reads the same places, and a change here must be made there as well.
  item.set_param(4, club->id);
  item.set_param(5, current->id);
  item.set_param(6, kind);
  // go_awol has already lowered this reputation, so a star who lost much of it may reach only the
  // nations below.
  if (player->world_reputation >= 7501) {
    news->add_for_all(&item);
    return;
  }
  const NATION* home = nation_of(current);
  const NATION* own = nationality_of(person);
  if (home) news->add_for_nation(&item, home);
  // The second post is skipped when both nations are the same, so nobody gets the item twice.
  if (own && own != home) news->add_for_nation(&item, own);
}

int AWOL::format_awol_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 0);
  const CLUB* asked = conduct_news::club_param(*item, 4);
  const CLUB* current = conduct_news::club_param(*item, 5);
  const TEXT_NAME a = club_text_name(asked), c = club_text_name(current);
  const int kind = item->get_param(6);
  // The id, not a draw, picks among the headlines, so the same item reads the same each time it is
  // opened. Adding 3 keeps a negative id in range: -1 % 3 is -1 in C++, which becomes 2.
  const int third = ((p.id % 3) + 3) % 3;
  text->clear();
  if (part == 0) {
    std::string words;
    // The chain has no final else, so a kind outside the three leaves the words empty.
    if (kind == AWOL_RETURNS) {
      words = fill_words("<%s - Player Name> returns to {}<%s - club name>{}", {{p.short_name}, words_of(c)});
    } else if (kind == AWOL_FAILED_TO_REPORT) {
      // Two men in three are said to go AWOL and the third to miss training: id 9 gives 0 and the
      // second wording, id 10 gives 1 and the first.
      words = third != 0 ? fill_words("<%s - Player Name> goes AWOL", {{p.short_name}})
                         : fill_words("<%s - Player Name> misses training", {{p.short_name}});
    } else if (kind == AWOL_DENIED_MOVE) {
      words = third == 0   ? fill_words("<%s - Player Name> in transfer row", {{p.short_name}})
              : third == 1 ? fill_words("<%s - Player Name> misses training", {{p.short_name}})
                           : fill_words("<%s - Player Name> goes AWOL", {{p.short_name}});
    }
    return headline(text, words, p);
  }
  std::string body;
  // The text is worded at reading time, so one stored item can speak to the person who runs the
  // player's club and to everyone else in different terms.
  if (reader_runs(current)) {
    if (kind == AWOL_RETURNS)
      body = fill_words("<%s - Player Name> decided to report for training today and indicated a willingness to play for "
                        "the club again.\n\nUnfortunately his return has caused some unrest among his team-mates.",
                        {{p.full}});
    else if (kind == AWOL_FAILED_TO_REPORT)
      body = fill_words("<%s - Player Name> failed to report for training today.\n\nHis agent stated that he will no "
                        "longer be available to play for {}<%s - Club Name>{} and desires a move immediately.",
                        {{p.full}, words_of(c)});
    else if (kind == AWOL_DENIED_MOVE)
      body = fill_words("<%s - Player Name> missed training today after being denied a move to {}<%s - Club Name>{}.\n\nHis "
                        "agent made it clear he has no intention of returning to {}<%s - Club Name>{} as a result.",
                        {{p.full}, words_of(a), words_of(c)});
  } else {
    // Other readers see the club's name ahead of the player's, as they cannot be expected to know
    // where he plays.
    if (kind == AWOL_RETURNS)
      body = fill_words("{}<%s - Club Name>{s} <%s - Player Name> decided to report for training today and indicated a "
                        "willingness to play for the club again.\n\nIt is rumoured that his return has caused some unrest "
                        "amongst his team-mates.",
                        {words_of(c), {p.full}});
    else if (kind == AWOL_FAILED_TO_REPORT)
      body = fill_words("{}<%s - Club Name>{s} <%s - Player Name> failed to report for training today.\n\nHis agent stated "
                        "that he will no longer be available to play for the club and desires a move immediately.",
                        {words_of(c), {p.full}});
    else if (kind == AWOL_DENIED_MOVE)
      body = fill_words("{}<%s - Club Name>{s} <%s - Player Name> missed training today after being denied a move to "
                        "{}<%s - Club Name>{}.\n\nHis agent made it clear that the player has no intention of returning to "
                        "the club.",
                        {words_of(c), {p.full}, words_of(a)});
  }
  set_paragraphs(text, {body});
  conduct_news::link_person(text, p, p.full, LINK_PERSON_VIEW_3);
  // The club asked is named only in the bodies for AWOL_DENIED_MOVE. When go_awol was given no
  // club, asked and current are the same club.
  conduct_news::link_long(text, asked);
  conduct_news::link_long(text, current);
  return 1;
}

// ---- 3017: missing training ----

void AWOL::post_missed_training_news(const STAFF* person, const CLUB* club) {
  // The club must have a manager on record. This also ensures that the reporter taken from
  // club->manager below is a real person.
  if (!news || !player_data_of(person) || !club || !staff_at(club->manager)) return;
  // Decides who gets the item: a human-managed club hears of its own player whatever his fame,
  // while elsewhere only a player with a home reputation above 7250 is news, and then for the
  // nation.
  const bool human = club_has_human_manager(club) != 0;
  const NATION* nation = nation_of(club);
  const bool famous = player_data_of(person)->home_reputation > 7250;
  // Nobody hears it: nothing is drawn for it.
  if (!human && !(famous && conduct_news::nation_hears(nation))) return;
  NEWS_ITEM item(NEWS_MISSED_TRAINING, 0);
  press_put_person(&item, 0, person);
  item.set_param(4, club->id);
  // The draw, 0 to 2, is stored so that headline and body, worded separately later, agree: for
  // other clubs 0 is a rumour and 1 or 2 a punishment.
  item.set_param(5, get_random(3));
  item.set_param(6, is_human_managed_club(club, 0, 1, nullptr, nullptr) ? 1 : 0);
  int32_t reporter = -1;
  // At a club without a human the manager himself is the source. At a human's club it is one of
  // his staff, half the time a drawn coach and half the time the assistant manager.
  if (!is_human_managed_club(club, 1, 1, nullptr, nullptr)) {
    reporter = club->manager;
  } else if (get_random(2) != 0) {
    reporter = drawn_coach(club, kMostCoachDraws, [] { return true; });
  } else {
    reporter = club->assistant_manager;
  }
  // An empty post is stored as -1, and the formatter then uses the wording without a name.
  put_staff(&item, 7, staff_at(reporter) ? reporter : -1);
  if (human) {
    // The item names the club passed in, which miss_training takes from the contract, but it is
    // delivered to the club in person->club.
    if (const CLUB* current = club_at(person->club)) news->add_for_club(&item, current);
  } else {
    news->add_for_nation(&item, nation);
  }
}

int AWOL::format_missed_training_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  const KEYED_PERSON p = read_person(*item, 0), r = read_person(*item, 7);
  const CLUB* club = conduct_news::club_param(*item, 4);
  const TEXT_NAME c = club_text_name(club);
  const int drawn = item->get_param(5);
  // The reporter's id is -1 when nobody was found, and each body below has wording for that case.
  const bool named = r.id >= 0;
  text->clear();
  if (part == 0) {
    // Parameter 6 comes first: a human's club reads a plain report of absence, whatever was drawn.
    // The other two headlines follow the draw.
    const std::string words = item->get_param(6) ? fill_words("<%s - Staff Name> absent from training", {{p.short_name}})
                              : drawn != 0 ? fill_words("<%s - Staff Name> disciplined by club", {{p.short_name}})
                                           : fill_words("<%s - Staff Name> rumoured to have missed training", {{p.short_name}});
    return headline(text, words, p);
  }
  std::string body;
  if (reader_runs(club)) {
    // For the reader's own club the three draws differ in phrasing alone and report the same
    // event.
    if (drawn == 0)
      body = named ? fill_words("<%s - Staff Name> has reported that <%s - Staff Name> didn't turn up for training today.",
                                {{r.full}, {p.full}})
                   : fill_words("Your chief coach has reported that <%s - Staff Name> failed to turn up for training today.",
                                {{p.full}});
    else if (drawn == 1)
      body = named ? fill_words("<%s - Staff Name> has reported that <%s - Staff Name> was absent from training today.",
                                {{r.full}, {p.full}})
                   : fill_words("Your chief coach has reported that <%s - Staff Name> was absent from training today.",
                                {{p.full}});
    else
      body = named ? fill_words("<%s - Staff Name> has reported that <%s - Staff Name> failed to report for training today.",
                                {{r.full}, {p.full}})
                   : fill_words("Your chief coach has reported that <%s - Staff Name> failed to report for training today.",
                                {{p.full}});
  } else if (!named) {
    // Without a name the board takes the manager's place in the sentence.
    body = fill_words("The {}<%s - Club Name>{} board is rumoured to be losing patience with <%s - Staff Name>{s} lax "
                      "attitude towards training.",
                      {words_of(c), {p.full}});
  } else if (drawn == 1) {
    // The fine in these words follows the stored draw. miss_training posts the news before it
    // calls manager_may_fine, so the text does not reflect what that method decides.
    body = fill_words("{}<%s - Club Name>{} manager <%s - Manager Name> has taken the hardline with <%s - Staff Name> "
                      "fining him two weeks wages for his absence from training.",
                      {words_of(c), {r.full}, {p.full}});
  } else if (drawn == 2) {
    body = fill_words("{}<%s - Club Name>{} manager <%s - Manager Name> has taken the hardline with <%s - Staff Name> "
                      "fining him one weeks wages for his absence from training.",
                      {words_of(c), {r.full}, {p.full}});
  } else {
    // Reached with a draw of 0, matching the rumour in the headline.
    body = fill_words("{}<%s - Club Name>{} manager <%s - Manager Name> is rumoured to be losing patience with <%s - Staff "
                      "Name>{s} lax attitude towards training.",
                      {words_of(c), {r.full}, {p.full}});
  }
  set_paragraphs(text, {body});
  conduct_news::link_person(text, p, p.full, LINK_PERSON_VIEW_3);
  conduct_news::link_person(text, r, r.full, LINK_PERSON_VIEW_3);
  conduct_news::link_long(text, club);
  return 1;
}

// ---- 5007: a lack of fitness in training ----

void AWOL::post_fitness_worry_news(const STAFF* person, const CLUB* club) {
  if (!news || !person || !club) return;
  NEWS_ITEM item(NEWS_FITNESS_WORRY, 0);
  // The layout differs from the other two items: the id at 0, his three names at 3 to 5 and the
  // coach from 6. The club and the wording draw sit between them at 1 and 2.
  item.set_param(0, person->id);
  item.set_param(1, club->id);
  item.set_param(2, get_random(2));
  item.set_param(3, person->first_name);
  item.set_param(4, person->second_name);
  item.set_param(5, person->common_name);
  // Here the search gives up with a chance of 1 in 20 after each empty draw, so the high limit
  // hardly matters. With one of the five places filled, a coach is found in about 5 of 6 cases
  // (0.2 / 0.24); with none filled it ends after 20 draws on average.
  const int32_t coach = drawn_coach(club, 1 << 30, [] { return get_random(20) != 0; });
  put_staff(&item, 6, coach);
  news->add_for_club(&item, club);
}

int AWOL::format_fitness_worry_news(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  // The player is read with the conduct_news form because his names begin at 3, apart from his id.
  // The plain read_person is the one from transfer_news and suits the coach, whom put_staff stored
  // as one block.
  const KEYED_PERSON p = conduct_news::read_person(*item, 0, 3), coach = read_person(*item, 6);
  const CLUB* club = conduct_news::club_param(*item, 1);
  const TEXT_NAME c = club_text_name(club);
  // The stored draw picks the tone for both headline and body: 1 voices concern over his general
  // fitness, 0 reports a lack of match fitness.
  const bool concerns = item->get_param(2) != 0;
  text->clear();
  if (part == 0)
    return headline(text,
                    concerns ? fill_words("<%s - Player name>{} fitness worry", {{p.short_name}})
                             : fill_words("<%s - Player name> lacking fitness", {{p.short_name}}),
                    p);
  std::string body;
  // No coach was found, either because the places are empty or because the draws gave up early, so
  // the staff or the senior players speak as a group.
  if (coach.id < 0)
    body = concerns ? fill_words("Various members of the {}< %s - club name>{} backroom staff have voiced concerns over "
                                 "<%s - Player name>{s} general fitness after his poor showing in training today.",
                                 {words_of(c), {p.full}})
                    : fill_words("<%s - Player name>{s} apparent lack of match fitness after turning up late for training "
                                 "today has disappointed senior members of {}< %s - club name>{s} playing staff.",
                                 {{p.full}, words_of(c)});
  else
    body = concerns ? fill_words("{}< %s - club name>{} coach <%s - Coach name> has voiced concerns over <%s - Player "
                                 "name>{s} general fitness after his poor showing in training today.",
                                 {words_of(c), {coach.full}, {p.full}})
                    : fill_words("{}< %s - club name>{} coach <%s - Coach name> reported that <%s - Player name> turned up "
                                 "late for training today and showed a distinct lack of match fitness.",
                                 {words_of(c), {coach.full}, {p.full}});
  set_paragraphs(text, {body});
  conduct_news::link_person(text, p, p.full, LINK_PERSON_VIEW_3);
  conduct_news::link_person(text, coach, coach.full, LINK_PERSON_VIEW_3);
  conduct_news::link_short(text, club);
  return 1;
}
