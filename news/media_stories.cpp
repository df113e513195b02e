// Two stories other subsystems start: a player's rude gesture to the crowd, which earns him
// a one-match ban, and a newspaper's exposé of a club's money trouble.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/comp.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/person_names.h"
#include "match/discipline.h"
#include "match/match_record.h"
#include "news/media.h"
#include "news/news.h"
#include "news/press_names.h"
#include "news/record_entries.h"
#include "people/player_setup.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr int32_t kGestureNews = 3019;
constexpr int32_t kExposeNews = 6026;
constexpr int kGestureDelivery = 218;
constexpr int kGestureMostClubs = 30;
constexpr uint8_t kGestureBanReason = 5;
constexpr int kStaffNameClass = 100;

// The names are built from indexes stored in the item, so an old story reads the same even if the
// staff record now carries other names. `person` then stays null and the text goes without links
// to him.
struct GESTURE_NAMES {
  char full[PERSON_NAME_CAPACITY] = "";
  char brief[PERSON_NAME_CAPACITY] = "";
  const STAFF* person = nullptr;  // while he still carries the names
};

GESTURE_NAMES gesture_names(const NEWS_ITEM& item) {
  GESTURE_NAMES n;
  const int32_t first = item.get_param(1), second = item.get_param(2), common = item.get_param(3);
  staff_name_from_indexes(first, second, common, n.full, sizeof n.full, 1, item.get_param(0));
  staff_name_from_indexes(first, second, common, n.brief, sizeof n.brief, 5, item.get_param(0));
  const STAFF* p = staff_at(item.get_param(0));
  // The id alone does not show who holds the record now, so the three stored name indexes must
  // match it too.
  if (p && staff_matches_names(p, first, second, common)) n.person = p;
  return n;
}

void link_club(COMP_TEXT* text, const CLUB* club) {
  if (!club) return;
  // The names are fixed fields that need not end within them.
  const struct { const char* text; std::size_t size; } names[] = {{club->long_name, sizeof club->long_name},
                                                                  {club->short_name, sizeof club->short_name}};
  // strnlen returns the full field size when it finds no terminator, so `len < size` drops such a
  // name. The key size test is strict to leave room for the terminator: a name too long is
  // skipped, not linked by a cut key.
  for (const auto& [name, size] : names)
    if (const std::size_t len = strnlen(name, size);
        len && len < size && len < static_cast<std::size_t>(COMP_TEXT_KEY_SIZE)) {
      char key[COMP_TEXT_KEY_SIZE];
      copy_field(key, sizeof key, name);
      text->add_link(key, LINK_CLUB, club->id);
    }
}

}  // namespace

// Returns false with `out` untouched when home reputation is below 3500 or something needed is
// absent. gesture_story_text reads back the layout set here: 0 to 3 the player, 4 the club, 5 the
// wording, from 6 the match, 17 the shootout.
bool MEDIA::gesture_story_item(const STAFF* player, const CLUB* club, const FIXTURE* fixture, NEWS_ITEM* out) {
  const PLAYER* p = player_data_of(player);
  if (!p || p->home_reputation < 3500 || !club || !fixture || !out) return false;
  NEWS_ITEM& item = *out;
  item = NEWS_ITEM(kGestureNews, 0);
  item.set_param(0, player->id);
  item.set_param(1, player->first_name);
  item.set_param(2, player->second_name);
  item.set_param(3, player->common_name);
  item.set_param(4, club->id);
  // The draw is kept in the item, so the story has the same wording each time its text is rebuilt.
  item.set_param(5, get_random(2));
  RECORD_MATCH match{};
  make_match_record(fixture, club, &match);
  // The match record has parameters 6 to 16 to itself: 17 is written afterwards and would
  // overwrite a packed value there.
  int at = 6;
  pack_match_record(&match, &item, &at);
  // 0 means no shootout decided it, 1 that `club` won one, 2 that it lost. At 4-3 on penalties the
  // home side gets 1 and the away side 2; a home figure of 255, or equal figures, leaves 0.
  int outcome = 0;
  if (fixture->home_penalties != 255 && fixture->home_penalties != fixture->away_penalties) {
    const int32_t winner = fixture->home_penalties > fixture->away_penalties ? fixture->home_id : fixture->away_id;
    outcome = winner == club->id ? 1 : 2;
  }
  item.set_param(17, outcome);
  return true;
}

// One item serves the whole list. NEWS keys it when it is first stored and it keeps that key, so
// copies in several managers' rings count as one story. A club without a human manager takes none
// and the loop goes on.
void MEDIA::gesture_story(const STAFF* player, const CLUB* club, const FIXTURE* fixture) {
  NEWS_ITEM item;
  if (!gesture_story_item(player, club, fixture, &item) || !news || !transfer_manager) return;
  std::vector<const CLUB*> clubs;
  transfer_manager->find_interested_clubs(player, kGestureDelivery, kGestureMostClubs, &clubs);
  for (const CLUB* c : clubs) news->add_for_club(&item, c);
}

// Part 0 is the headline, other values give the body. The text is put together from the parameters
// at each call, so clubs and player are looked up again and may be gone.
int MEDIA::gesture_story_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  if (!item || !text) return 0;
  int at = 6;
  RECORD_MATCH match{};
  unpack_match_record(item, &at, &match);
  const int form = item->get_param(5);
  const int outcome = item->get_param(17);
  const GESTURE_NAMES names = gesture_names(*item);
  const CLUB* club = club_at(item->get_param(4));
  const CLUB* opponent = club_at(match.opponent);
  const TEXT_NAME own = club_text_name(club);
  TEXT_NAME rival;
  if (opponent) {
    copy_field(rival.text, sizeof rival.text, opponent->long_name);
    rival.cls = opponent->long_name_class;
  }
  const TEXT_NAME comp = comp_text_name(comp_at(match.competition), true);
  char score[16];
  // The higher figure goes first whichever side scored it: a 1-2 defeat is printed as 2-1, and the
  // word defeat or win tells the rest.
  std::snprintf(score, sizeof score, "%d-%d", std::max(match.goals_for, match.goals_against),
                std::min(match.goals_for, match.goals_against));
  const bool defeat = match.goals_against > match.goals_for, win = match.goals_against < match.goals_for;
  const int c = kStaffNameClass;
  char out[1024] = "";
  if (part == 0) {
    // The headline's pick in 64 bits: a stored item's parameters may be anything.
    const int64_t pick = (int64_t{form} + 1) * item->get_param(0) % 7;
    // For player id 10, form 0 gives 10 % 7 = 3 and the ban headline, form 1 gives 20 % 7 = 6 and
    // the camera headline. A negative id leaves a remainder of zero or less and so gets the first.
    format_text(out, sizeof out,
                pick <= 3 ? "<%s - Staff Name>{} banned for gesture" : "<%s - Staff Name>{} caught on camera", c,
                names.brief);
    text->clear();
    text->set_text(out);
    if (names.person) press_link_words(text, names.brief, LINK_PERSON_VIEW_3, names.person->id);
    return 1;
  }
  if (form == 1) {
    const char* tmpl =
        defeat ? "During {}<%s - Club Name>{s} <%s - score eg 2-0> {}<%s - comp name eg Premiership>{} defeat against {}<%s - Club Name (eg. Everton)>{}, <%s - Staff Name> incited fury amongst opposition fans by making a rude gesture to them.\n\n<%s - Player name> will now be banned for one game for bringing the game into disrepute."
        : win ? "During {}<%s - Club Name>{s} <%s - score eg 2-1> {}<%s - comp name eg Premiership>{} win against {}<%s - Club Name (eg. Everton)>{}, <%s - Staff Name> incited fury amongst opposition fans by making a rude gesture to them.\n\n<%s - Player name> will now be banned for one game for bringing the game into disrepute."
              : "During {}<%s - Club Name>{s} <%s - score eg 2-2> {}<%s - comp name eg Premiership>{} draw with {}<%s - Club Name (eg. Everton)>{}, <%s - Staff Name> incited fury amongst opposition fans by making a rude gesture to them.\n\n<%s - Player name> will now be banned for one game for bringing the game into disrepute.";
    // One call serves the three templates because their slots come in the same order. The
    // arguments go in two runs: a class for each pair of braces, left to right, then a string for
    // each %s. Moving a phrase in one template means moving it in the others and in this list.
    format_text(out, sizeof out, tmpl, own.cls, own.cls, comp.cls, comp.cls, rival.cls, rival.cls, own.text, score,
                comp.text, rival.text, names.full, names.brief);
  } else if (!defeat && !win) {
    format_text(out, sizeof out,
                "{}<%s - Club Name>{s} <%s - Staff Name>{} has been captured on camera making obscene gestures to {}<%s - Club Name (eg. Everton)>{} fans during the <%s - score eg 2-2> draw in the {}<%s - comp name eg Premiership>{}.\n\nThe Football Association have banned him for 1 match for bringing the game into disrepute.",
                own.cls, own.cls, c, rival.cls, rival.cls, comp.cls, comp.cls, own.text, names.full, rival.text, score,
                comp.text);
  } else {
    // Defeat and win share this list of nine classes and five strings. The lone braces before the
    // score take the staff name class.
    format_text(out, sizeof out,
                defeat ? "{}<%s - Staff Name>{} has been captured on camera making obscene gestures to {}<%s - Club Name (eg. Everton)>{} fans during {}<%s - Club Name>{s} {}<%s - score eg 2-0> defeat in the {}<%s - comp name eg Premiership>{}.\n\nThe Football Association have banned him for 1 match for bringing the game into disrepute."
                       : "{}<%s - Staff Name>{} has been captured on camera making obscene gestures to {}<%s - Club Name (eg. Everton)>{} fans during {}<%s - Club Name>{s} {}<%s - score eg 2-0> win in the {}<%s - comp name eg Premiership>{}.\n\nThe Football Association have banned him for 1 match for bringing the game into disrepute.",
                c, c, rival.cls, rival.cls, own.cls, own.cls, c, comp.cls, comp.cls, names.full, rival.text, own.text,
                score, comp.text);
  }
  // After a decisive score `outcome` is ignored. It was stored from the club's point of view, so
  // the club's own name opens both sentences.
  if (!defeat && !win && outcome != 0) {
    char tail[256];
    format_text(tail, sizeof tail,
                outcome == 1 ? "\n\n{}<%s - Club Name (eg. Roma)>{} eventually won the game after a penalty shootout."
                             : "\n\n{}<%s - Club Name (eg. Roma)>{} eventually lost the match on penalties.",
                own.cls, own.cls, own.text);
    // strncat's limit does not count the terminator it adds, hence the extra 1: with 700
    // characters in `out`, up to 1024 - 700 - 1 = 323 more may follow.
    std::strncat(out, tail, sizeof out - std::strlen(out) - 1);
  }
  text->clear();
  text->set_text(out);
  link_club(text, club);
  link_club(text, opponent);
  press_link_words(text, comp.text, LINK_COMPETITION, match.competition);
  // The stored index is not enough: club, opponent and date must agree with the stored match
  // before the score becomes a link.
  if (match_stats_store && match.stored_match >= 0 &&
      match_stats_store->is_match_of(match.stored_match, match.club, match.opponent, match.date.get_day_of_year(),
                                     match.date.get_year()))
    press_link_words(text, score, LINK_MATCH, match.stored_match);
  if (names.person) {
    press_link_words(text, names.full, LINK_PERSON, names.person->id);
    press_link_words(text, names.brief, LINK_PERSON, names.person->id);
  }
  return 1;
}

void MEDIA::finance_expose_story(const CLUB* club) {
  const STADIUM* ground = stadium_of(club);
  if (!club || !nation_of(club) || !ground || !city_at(ground->city) || !comp_at(club->division)) return;
  NEWS_ITEM item(kExposeNews, 0);
  item.set_param(0, club->id);
  // The reputation of the day goes into the item and the text is chosen from it, so a story keeps
  // its wording when the club later rises or falls.
  item.set_param(1, club->reputation);
  item.set_param(2, get_random(2));
  if (!news) return;
  // Both conditions must hold to reach managers everywhere: a club of reputation 9500 in a
  // division of reputation 12 is news in its own nation alone.
  if (club->reputation >= 9000 && comp_at(club->division)->reputation > 12) news->add_for_all(&item);
  else news->add_for_nation(&item, nation_of(club));
}

int MEDIA::finance_expose_story_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  if (!item || !text) return 0;
  const CLUB* club = club_at(item->get_param(0));
  const TEXT_NAME name = club_text_name(club);
  const int32_t reputation = item->get_param(1);
  char out[512] = "";
  // The headline changes at 6751, the body there and again above 3250. So 5000 and 3250 share the
  // trouble headline, but 5000 gives a struggling club and 3250 one near closure. The accented
  // letter below is the single byte 0xE9, as in Latin-1, not UTF-8.
  if (part == 0)
    format_text(out, sizeof out,
                reputation < 6751 ? "Financial trouble at {}<%s - Club Name (eg. Everton)>{}"
                                  : "{}<%s - Club Name (eg. Everton)>{} financial mess",
                name.cls, name.cls, name.text);
  else if (reputation >= 6751)
    format_text(out, sizeof out,
                "A national newspaper has run an expos\xE9 on the shocking state of {}<%s - Club Name (eg. Everton)>{s} finances.\n\nIt is thought that the club will have to sell players if it is to appease its investors.",
                name.cls, name.cls, name.text);
  else if (reputation > 3250)
    format_text(out, sizeof out,
                "{}<%s - Club Name (eg. Everton)>{} are reported to be struggling financially. \n\nThe report claims the club will have to slash it's wage bill and sell players in order to keep afloat.",
                name.cls, name.cls, name.text);
  else
    format_text(out, sizeof out,
                "{}<%s - Club Name (eg. Everton)>{} are reportedly on the verge of closure.\n\nIt is rumoured that unless the club can quickly find an investor it will not survive much longer.",
                name.cls, name.cls, name.text);
  text->clear();
  text->set_text(out);
  if (club) press_link_words(text, name.text, LINK_CLUB, club->id);
  return 1;
}

// The ban does not depend on the story: gesture_story has its own reputation limit and may publish
// nothing, while the ban and the other club's dislike still follow.
void media_discipline_story(const STAFF* player, const CLUB* club, const FIXTURE* fixture) {
  if (!player || !club || !fixture || fixture->comp_id < 0) return;
  const CLUB* own = club_of(player);
  if (!own || own->division < 0 || player->id < 0 || player->id >= db_staff_count) return;
  const COMP_RECORD* record = comp_at(fixture->comp_id);
  if (!record || FRIENDLY::is_friendly(record) || !comp_object(fixture->comp_id)) return;
  const STAFF_RUNTIME* runtime = staff_runtime_of(player->id);
  if (!runtime || !(runtime->flags & PERSON_ARSE_FLAG)) return;
  // One match from today: a match ban ends when it is served.
  BAN ban{};
  ban.matches = 1;
  ban.served = 0;
  ban.days = -1;
  ban.start = current_date;
  ban.bodies[0] = comp_ruling_body(fixture->comp_id);
  // The ban names just the body ruling this competition; the other slots need BODY_NONE written
  // in, as `BAN ban{}` left them zeroed.
  for (int k = 1; k < BODY_KINDS; ++k) ban.bodies[k] = BODY_NONE;
  ban.reason = kGestureBanReason;
  ban.reason_count = 1;
  ban.flags = 0;
  // Asked before add_ban, so the answer concerns bans he already had and not the new one.
  if (discipline && discipline->is_player_suspended(player, fixture->comp_id)) ban.flags |= BAN_FLAG_MERGED;
  if (media) media->gesture_story(player, club, fixture);
  if (discipline) discipline->add_ban(player->id, ban);
  // The offended crowd belongs to the side that is not `club`: the away side if `club` played at
  // home, otherwise the home side.
  CLUB* other = club_at(fixture->home_id == club->id ? fixture->away_id : fixture->home_id);
  if (other) add_club_disliked_staff(other, player, 0);
}

