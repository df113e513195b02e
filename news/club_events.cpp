// What happens inside a club and how it answers transfer talk, as news for its manager.
#include "news/club_events.h"

#include <string>
#include <vector>

#include "comp/club_standing.h"
#include "comp/text_names.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/reputation.h"
#include "match/injury_manager.h"
#include "news/news.h"
#include "news/press_names.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "tactics/tactics_manager.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kClubEventsSource = "club_events";
// The class number for the brace slot after a person's name. In the format_text calls here, the
// numbers for the brace slots come first, in order, and the strings for the %s slots follow,
// however the two are mixed in the sentence.
constexpr int kEventNameClass = 100;
// A mask over the contract's grievances; one of its six bits is enough for concern_variant to
// count the player as aggrieved.
constexpr uint32_t kUnhappyGrievances = 0x30321;

// The -1 for nobody is what a text later tests to see whether an optional person was stored.
int32_t id_of(const STAFF* s) { return s ? s->id : -1; }

// The person at index i of the item and his three name references after it.
void put_person(NEWS_ITEM* item, int i, const STAFF* s) {
  // A person takes the four slots i to i + 3, so the next value may start at i + 4 at the
  // earliest. With a null person all four become -1. The layout must match read_person, which
  // takes them back in this order.
  item->set_param(static_cast<int8_t>(i), id_of(s));
  item->set_param(static_cast<int8_t>(i + 1), s ? s->first_name : -1);
  item->set_param(static_cast<int8_t>(i + 2), s ? s->second_name : -1);
  item->set_param(static_cast<int8_t>(i + 3), s ? s->common_name : -1);
}

// A person an item names: his full and short names as the item keeps them, and whether he
// still bears them (only then is he linked).
struct EVENT_PERSON {
  int32_t id = -1;
  std::string full, short_name;
  const STAFF* still = nullptr;
};

// Fails when the id finds nobody, leaving the names empty, so callers must test the result before
// building a sentence. The names come from the references in the item rather than from the
// person's record.
bool read_person(const NEWS_ITEM& item, int i, EVENT_PERSON* p) {
  p->id = item.get_param(static_cast<int8_t>(i));
  if (!staff_at(p->id)) return false;
  int32_t names[3];
  for (int k = 0; k < 3; ++k) names[k] = item.get_param(static_cast<int8_t>(i + 1 + k));
  p->full = press_name_of(names, p->id, 1);
  p->short_name = press_name_of(names, p->id, 5);
  p->still = press_still_named(p->id, names);
  return true;
}

// A person who no longer bears the stored name keeps his words in the text but gets no link.
// Callers set the text first and then link the words in it.
void link_person(COMP_TEXT* text, const EVENT_PERSON& p, const std::string& words, int32_t kind) {
  if (p.still) press_link_words(text, words.c_str(), kind, p.id);
}

// The common exit of the text functions for an item whose people, clubs or numbers cannot be used:
// an empty text and 0, where a finished text returns 1.
int named_nothing(COMP_TEXT* text) {
  text->clear();
  report_failure(kClubEventsSource, 1, "a club event names nothing of the world");
  return 0;
}

// The text of a headline or body of one template with one person and, for some, a club.
void set_text(COMP_TEXT* text, const char* words) {
  text->clear();
  text->set_text(words);
}
}  // namespace

// ---- a scout at the match ----

void create_scout_watching_news(const STAFF* player, const CLUB* scouting_club) {
  const CLUB* club = club_of(player);
  // The player must have player data and a club; that club, not the scouting one, receives the
  // news.
  if (!player_data_of(player) || !club || !scouting_club) return;
  NEWS_ITEM item(NEWS_SCOUT_WATCHING, 0);
  put_person(&item, 0, player);
  item.set_param(4, scouting_club->id);
  item.set_param(5, club->id);
  // The wording is drawn once and stored, so the item reads the same each time it is opened. The
  // draw is made even when the tests below drop the item.
  const int32_t variant = get_random(3);
  item.set_param(6, variant);
  // The season tested is the scouting club's, while the team sheet is that of the player's club.
  // Without an injury manager he counts as fit; without a tactics manager he counts as off the
  // sheet, and no news is made.
  const bool in_season = is_club_season_running(scouting_club);
  const bool injured = injury_manager && injury_manager->get_current_injury(player);
  const bool on_sheet = tactics_manager && tactics_manager->find_player_slot(club, player) != NO_SHEET_SLOT;
  if (in_season && !injured && on_sheet && news) news->add_for_club(&item, club);
}

// Part 0 gives the headline with the short name, other parts the body with the full one. The
// variant must be 0 to 2, the range the creating function draws.
int scout_watching_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  EVENT_PERSON p;
  const CLUB* scouting = club_at(item->get_param(4));
  const int variant = item->get_param(6);
  if (!read_person(*item, 0, &p) || !scouting || variant < 0 || variant > 2) return named_nothing(text);
  char out[512] = "";
  if (part == 0) {
    format_text(out, sizeof out, "<%s - Player Name> watched", p.short_name.c_str());
    set_text(text, out);
    link_person(text, p, p.short_name, LINK_PERSON_VIEW_3);
    return 1;
  }
  // Holds the club's name with its class number; the class is passed twice, for the brace slots
  // before and after the name.
  const TEXT_NAME c = club_text_name(scouting);
  if (variant == 0)
    format_text(out, sizeof out,
                "A scout from {}<%s - Club Name (eg. Everton)>{} was seen at your last match.\n\nIt is rumoured he was watching <%s - Player Name>{}.",
                c.cls, c.cls, kEventNameClass, c.text, p.full.c_str());
  else if (variant == 1)
    format_text(out, sizeof out,
                "A scout from {}<%s - Club Name (eg. Everton)>{} was spotted at your last match.\n\nHe is thought to have been impressed with <%s - Player Name>{s} performance.",
                c.cls, c.cls, kEventNameClass, c.text, p.full.c_str());
  else
    format_text(out, sizeof out,
                "A scout from {}<%s - Club Name (eg. Everton)>{} was seen at your last match.\n\nHe is thought to have recommended <%s - Player Name>{} as a potential star.",
                c.cls, c.cls, kEventNameClass, c.text, p.full.c_str());
  set_text(text, out);
  link_person(text, p, p.full, LINK_PERSON);
  press_link_words(text, c.text, LINK_CLUB, scouting->id);
  return 1;
}

// ---- not for sale ----

void create_not_for_sale_news(const STAFF* player, const CLUB* club, const STAFF* chairman, const CLUB* rumour_club) {
  const PLAYER* data = player_data_of(player);
  if (!data || !club) return;
  // Stays empty without a transfer manager; a player who is not famous enough for general news
  // then makes none.
  std::vector<const CLUB*> interested;
  if (transfer_manager) transfer_manager->find_interested_clubs(player, 216, 30, &interested);
  NEWS_ITEM item(NEWS_NOT_FOR_SALE, 0);
  put_person(&item, 0, player);
  item.set_param(4, rumour_club ? rumour_club->id : -1);
  item.set_param(5, club->id);
  const int32_t variant = get_random(3);
  item.set_param(6, variant);
  // Decides whether the chairman speaks in the story. He does for a player among his favourite
  // people; otherwise it depends on how much he interferes.
  bool quoted = false;
  if (chairman) {
    quoted = is_favourite_person(chairman, player) != 0;
    if (!quoted) {
      if (const NON_PLAYER* np = non_player_data_of(chairman)) {
        // Two draws are compared, so more interference makes a quote likelier without making it
        // certain. With interference 10, the second draw beats the first in 45 of 200 equally
        // likely pairs; with 1 it can only be 0 and does not win.
        const int32_t bar = get_random(20);
        const int32_t meddling = get_random(np->interference);
        quoted = bar < meddling;
      }
    }
  }
  // Without a quote the four chairman slots become -1, and the text function chooses its unquoted
  // wordings by that.
  put_person(&item, 7, quoted ? chairman : nullptr);
  if (!news) return;
  // Above 8000 the news goes out to all. At 8000 or less only the interested clubs hear of it, and
  // the player's own club is passed over.
  if (data->world_reputation > 8000) {
    news->add_for_all(&item);
    return;
  }
  for (const CLUB* c : interested)
    if (c != club) news->add_for_club(&item, c);
}

// The chairman is read only when slot 7 names one, and an id there that finds nobody rejects the
// whole item. Unquoted, his name stays empty, which is harmless because only the quoted wordings
// use it.
int not_for_sale_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  EVENT_PERSON p, chairman;
  const CLUB* club = club_at(item->get_param(5));
  const int variant = item->get_param(6);
  const bool quoted = item->get_param(7) != -1;
  if (!read_person(*item, 0, &p) || !club || variant < 0 || variant > 2 || (quoted && !read_person(*item, 7, &chairman)))
    return named_nothing(text);
  const TEXT_NAME c = club_text_name(club);
  const char* full = p.full.c_str();
  const char* brief = p.short_name.c_str();
  const char* boss = chairman.full.c_str();
  char out[768] = "";
  if (part == 0) {
    format_text(out, sizeof out, "{}<%s - Club Name>{} dismiss <%s - Player Name> transfer ", c.cls, c.cls, c.text, brief);
    set_text(text, out);
    link_person(text, p, p.short_name, LINK_PERSON);
    press_link_words(text, c.text, LINK_CLUB, club->id);
    return 1;
  }
  // Each variant is tested without a quote first, so its later branches can rely on having a
  // chairman. Variant 0 has two quoted wordings, split by the chairman's id: an even one such as
  // 1204 gets the longer, so a given chairman keeps his style.
  if (variant == 0 && !quoted)
    format_text(out, sizeof out, "{}<%s - Club Name>{} have hit out at rumours that <%s - Player Name> is on the verge of leaving the club.", c.cls, c.cls, c.text, full);
  else if (variant == 0 && chairman.id % 2 == 0)
    format_text(out, sizeof out,
                "{}<%s - Club Name>{} have hit out at rumours that <%s - Player Name> is on the verge of leaving the club.\n\nChairman <%s - Chairman name> said that <%s - Player Name> is not for sale at any price.",
                c.cls, c.cls, c.text, full, boss, brief);
  else if (variant == 0)
    format_text(out, sizeof out,
                "{}<%s - Club Name>{} chairman <%s - Chairman name> has hit out at rumours that <%s - Player Name> is on the verge of leaving the club.",
                c.cls, c.cls, c.text, boss, full);
  else if (variant == 1 && !quoted)
    format_text(out, sizeof out, "{}<%s - Club Name>{} have dismissed speculation linking <%s - Player Name> with a move away from the club.", c.cls, c.cls, c.text, full);
  else if (variant == 1)
    format_text(out, sizeof out,
                "{}<%s - Club Name>{} chairman <%s - Chairman name> has dismissed speculation linking <%s - Player Name> with a move away from the club.",
                c.cls, c.cls, c.text, boss, full);
  else if (!quoted)
    format_text(out, sizeof out, "{}<%s - Club Name>{} have told the press that <%s - Player Name> is not for sale at any price.", c.cls, c.cls, c.text, full);
  else if (const STADIUM* ground = stadium_of(club)) {
    // One byte longer than the stored field, so a name that fills the field still has room for a
    // terminator.
    char name[sizeof ground->name + 1] = "";
    copy_field(name, sizeof name, ground->name);
    // The unary plus passes the class as a plain value instead of a reference to the field. The
    // number stands third, after the two for the club, because its brace slot comes third in the
    // sentence.
    format_text(out, sizeof out,
                "{}<%s - Club Name>{} have informed the press that <%s - Player Name> is not for sale at any price.\n\nChairman <%s - Chairman name> told a press conference that <%s - Player Name> is completely happy at {}<%s - Stadium Name (eg. Anfield)> and would not be moving elsewhere.",
                c.cls, c.cls, +ground->name_class, c.text, full, boss, brief, name);
  } else {
    format_text(out, sizeof out,
                "{}<%s - Club Name>{} have informed the press that <%s - Player Name> is not for sale at any price.\n\nChairman <%s - Chairman name> told a press conference that <%s - Player Name> is completely happy at the club and would not be moving elsewhere.",
                c.cls, c.cls, c.text, full, boss, brief);
  }
  set_text(text, out);
  // Some wordings give the player's full name first and his short one later, so both forms are
  // linked.
  link_person(text, p, p.full, LINK_PERSON);
  link_person(text, p, p.short_name, LINK_PERSON);
  if (quoted) link_person(text, chairman, chairman.full, LINK_PERSON);
  press_link_words(text, c.text, LINK_CLUB, club->id);
  return 1;
}

// ---- a complaint ----

namespace {
// Picks the number that team_mate_complaint_news_text turns into a sentence, so the two must
// change together. Kind 0 goes by the player's own professionalism, kind 2 by the faults of the
// other person, and kind 1 by chance alone.
int32_t complaint_variant(const STAFF* player, const STAFF* other, const CLUB* club, int kind) {
  const int pro = player->professionalism;
  if (kind == 0) {
    // A failed draw here falls through to the band below 5. A player with professionalism 1 and no
    // tie to the club thus gets 0 in 12 of 16 cases, 1 in 3 and 3 in 1.
    if (pro == 1) {
      const int32_t r = get_random(4);
      if (r != 0) return 0;
    }
    if (pro < 5) {
      // For a favourite club an extra draw gives 0 a quarter of the time; the rest share 1 and 3
      // at three to one.
      if (is_favourite_club(player, club)) {
        const int32_t r = get_random(4);
        if (r == 0) return 0;
      }
      const int32_t r = get_random(4);
      return r != 0 ? 1 : 3;
    }
    // Only values above 15 can give 2, the private meeting. From 5 to 15 no draw is made and the
    // result is 3.
    if (pro > 15) {
      const int32_t r = get_random(4);
      if (r != 0) return 2;
    }
    return 3;
  }
  if (kind == 2) {
    // May be null, since the other person need not be a player; then only his professionalism can
    // give a specific reason.
    const PLAYER* mate = player_data_of(other);
    // The first fault that fits wins, so someone both unprofessional and lazy is blamed for his
    // behaviour. Only a complainer above 15 names a fault; the rest get one of the general
    // wordings 3 to 5.
    if (pro > 15 && other->professionalism < 5) return 0;
    if (pro > 15 && mate && mate->work_rate < 5) return 1;
    if (pro > 15 && mate && mate->teamwork < 5) return 2;
    return 3 + get_random(3);
  }
  return get_random(3);
}
}  // namespace

void create_team_mate_complaint_news(const STAFF* player, const STAFF* other, int kind) {
  // Both are tested before club_of and complaint_variant, which reads their attributes directly.
  if (!player || !other) return;
  const CLUB* club = club_of(player);
  // The complainer must be a player at a club with a human manager. The kind is checked here
  // because complaint_variant treats anything but 0 and 2 as kind 1.
  if (!player_data_of(player) || !club || !club_has_human_manager(club) || kind < 0 || kind > 2) return;
  NEWS_ITEM item(NEWS_TEAM_MATE_COMPLAINT, 0);
  put_person(&item, 0, player);
  put_person(&item, 4, other);
  // The two people fill slots 0 to 7, so the kind and the variant follow in 8 and 9.
  item.set_param(8, kind);
  item.set_param(9, complaint_variant(player, other, club, kind));
  if (news) news->add_for_club(&item, club);
}

// The kind is checked but the variant is not: a number without its own branch takes the last
// wording of its kind.
int team_mate_complaint_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  EVENT_PERSON p, o;
  const int kind = item->get_param(8), variant = item->get_param(9);
  if (!read_person(*item, 0, &p) || !read_person(*item, 4, &o) || kind < 0 || kind > 2) return named_nothing(text);
  char out[512] = "";
  if (part == 0) {
    const char* who = p.short_name.c_str();
    // For kind 0, variants 0 and 1 are open rows and 2 and 3 quieter complaints, so the headline
    // splits there. For kind 2, variants 0, 4 and 5 get the headline that names nobody.
    if (kind == 0 && (variant == 0 || variant == 1)) format_text(out, sizeof out, "<%s - Staff Name> in training ground bust-up", who);
    else if (kind == 0) format_text(out, sizeof out, "<%s - Staff Name> voices his concern", who);
    else if (kind == 1) format_text(out, sizeof out, "<%s - Staff Name> speaks out on feud", who);
    else if (variant >= 1 && variant <= 3) format_text(out, sizeof out, "<%s - Staff Name> voices concern", who);
    else format_text(out, sizeof out, "Dressing room unrest reported");
    set_text(text, out);
    link_person(text, p, p.short_name, LINK_PERSON_VIEW_3);
    return 1;
  }
  const char* a = p.full.c_str();
  const char* b = o.full.c_str();
  if (kind == 0) {
    if (variant == 0) format_text(out, sizeof out, "After a bust-up during training, <%s - Staff Name> has indicated that he doesn't believe you are fit to manage the club.", a);
    else if (variant == 1) format_text(out, sizeof out, "During a bust-up during training, <%s - Staff Name> indicated that he isn't happy with your style of management.", a);
    else if (variant == 2) format_text(out, sizeof out, "In a private meeting, <%s - Staff Name> has indicated that he is unhappy with your style of management.", a);
    else format_text(out, sizeof out, "<%s - Staff Name> has indicated that he finds your style of management abrasive.", a);
  } else if (kind == 1) {
    format_text(out, sizeof out, "<%s - Staff Name> has indicated that he isn't happy working with <%s - Staff Name>.", a, b);
  } else if (variant == 0) {
    format_text(out, sizeof out, "<%s - Staff Name> has indicated that he isn't happy enduring <%s - Staff Name>{s} unprofessional behaviour.", kEventNameClass, a, b);
  } else if (variant == 1) {
    format_text(out, sizeof out, "<%s - Staff Name> has indicated that thinks <%s - Staff Name> is letting his team-mates down through a lack of effort.", a, b);
  } else if (variant == 2) {
    format_text(out, sizeof out, "<%s - Staff Name> has indicated that he thinks <%s - Staff Name> is a selfish player.", a, b);
  } else if (variant == 3) {
    format_text(out, sizeof out, "<%s - Staff Name> has indicated that he isn't happy playing in the same team as <%s - Staff Name>.", a, b);
  } else if (variant == 4) {
    format_text(out, sizeof out, "There are rumours of dressing room unrest. It appears that <%s - Staff Name> is unhappy playing in the same team as <%s - Staff Name>.", a, b);
  } else {
    format_text(out, sizeof out, "Friction between <%s - Staff Name> and <%s - Staff Name> appears to be causing dressing room unrest.", a, b);
  }
  set_text(text, out);
  link_person(text, p, p.full, LINK_PERSON_VIEW_3);
  link_person(text, o, o.full, LINK_PERSON_VIEW_3);
  return 1;
}

// ---- unhappy with his role ----

void create_transfer_listed_unhappy_news(const STAFF* player, const CLUB* club) {
  // The player must have player data, and the club he is at must have a human manager; the item
  // itself goes to the club passed in.
  if (!player_data_of(player) || !club) return;
  if (!club_has_human_manager(club_of(player))) return;
  NEWS_ITEM item(NEWS_UNHAPPY_WITH_ROLE, 0);
  put_person(&item, 0, player);
  item.set_param(4, club->id);
  // Records the listing as it stands now, so the story keeps its reason even if he is taken off
  // the list before it is read.
  item.set_param(5, is_transfer_listed_by_club(player, club) ? 1 : 0);
  if (news) news->add_for_club(&item, club);
}

int transfer_listed_unhappy_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  EVENT_PERSON p;
  if (!read_person(*item, 0, &p)) return named_nothing(text);
  char out[512] = "";
  if (part == 0) {
    format_text(out, sizeof out, "<%s - Staff Name> unhappy with role", p.short_name.c_str());
    set_text(text, out);
    link_person(text, p, p.short_name, LINK_PERSON_VIEW_3);
    return 1;
  }
  // Only a stored 1 blames the transfer listing; otherwise he asks for a larger role.
  if (item->get_param(5) == 1)
    format_text(out, sizeof out, "<%s - Staff Name> is unhappy that he has been transfer listed as he feels that given the opportunity he can offer a lot more to the club.", p.full.c_str());
  else
    format_text(out, sizeof out, "<%s - Staff Name> has announced that he is unhappy because he wants a more influential role in the team.", p.full.c_str());
  set_text(text, out);
  link_person(text, p, p.full, LINK_PERSON_VIEW_3);
  return 1;
}

// ---- unhappy with his training ----

void create_training_complaint_news(const STAFF* player) {
  CLUB* club = club_of(player);
  if (!player_data_of(player) || !club_has_human_manager(club)) return;
  NEWS_ITEM item(NEWS_TRAINING_COMPLAINT_ITEM, 0);
  put_person(&item, 0, player);
  item.set_param(4, club->id);
  // Three values serve two wordings: 0 gives the lack of motivation, while 1 and 2 both give the
  // unhappiness with the schedule, which is therefore twice as likely.
  item.set_param(5, get_random(3));
  if (news) news->add_for_club(&item, club);
}

int training_complaint_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  EVENT_PERSON p;
  if (!read_person(*item, 0, &p)) return named_nothing(text);
  char out[512] = "";
  if (part == 0) {
    format_text(out, sizeof out, "<%s - Staff Name> unhappy with training", p.short_name.c_str());
    set_text(text, out);
    link_person(text, p, p.short_name, LINK_PERSON_VIEW_3);
    return 1;
  }
  if (item->get_param(5) == 0)
    format_text(out, sizeof out, "<%s - Staff Name> appears to have trouble motivating himself for training at the moment.", p.full.c_str());
  else
    format_text(out, sizeof out, "<%s - Staff Name> is unhappy with his training schedule at the club.", p.full.c_str());
  set_text(text, out);
  link_person(text, p, p.full, LINK_PERSON_VIEW_3);
  return 1;
}

// ---- a feud settled ----

void create_feud_settled_news(const STAFF* player, const STAFF* team_mate) {
  if (!player || !team_mate) return;
  const CLUB* club = club_of(player);
  // Both must be players here, whereas a complaint accepts a team-mate without player data. Only
  // the first one's club is looked up, and it alone gets the news.
  if (!player_data_of(player) || !player_data_of(team_mate) || !club || !club_has_human_manager(club)) return;
  NEWS_ITEM item(NEWS_FEUD_SETTLED, 0);
  // The order matters to the story: the person in slot 0 is the one who apologises, the one in
  // slot 4 the other party.
  put_person(&item, 0, player);
  put_person(&item, 4, team_mate);
  if (news) news->add_for_club(&item, club);
}

int feud_settled_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  EVENT_PERSON p, o;
  if (!read_person(*item, 0, &p) || !read_person(*item, 4, &o)) return named_nothing(text);
  char out[512] = "";
  // The same flag picks the name form for the sentence and for the links below, so the linked
  // words match those in the text.
  const bool headline = part == 0;
  if (headline)
    format_text(out, sizeof out, "<%s - Staff Name> and <%s - Staff Name> settle differences", p.short_name.c_str(),
                o.short_name.c_str());
  else
    format_text(out, sizeof out,
                "<%s - Staff Name> has apologised for the unrest caused by his feud with <%s - Staff Name>. The two players have now settled their grievances.",
                p.full.c_str(), o.full.c_str());
  set_text(text, out);
  link_person(text, p, headline ? p.short_name : p.full, LINK_PERSON_VIEW_3);
  link_person(text, o, headline ? o.short_name : o.full, LINK_PERSON_VIEW_3);
  return 1;
}

// ---- the assistant manager's training report ----

namespace {
// Looks for a reason behind poor training, and the first that fits wins: 0 lax, 1 complacent, 2
// under pressure, 3 aggrieved, 4 short of first-team football, 5 and up merely out of form. The
// numbers select the sentences in assistant_training_report_news_text.
int32_t concern_variant(const STAFF* player) {
  const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(player) : nullptr;
  // A null contract also covers a missing contract manager, so the manager can be used freely
  // below.
  if (!contract) return 5;
  const int happiness = contract_manager->get_expected_squad_status(player, contract);
  const bool aggrieved = (contract->grievances & kUnhappyGrievances) != 0;
  // From 4 up the character tests are skipped: 7 gives the lack of football, otherwise a grievance
  // decides between 3 and 5.
  if (happiness >= 4) return happiness == 7 ? 4 : aggrieved ? 3 : 5;
  // The attribute is held against a draw of 0 to 6, so a low value fails more often.
  // Professionalism 3 loses to 4, 5 and 6, three draws in seven; from 6 up it cannot lose.
  // Ambition is tested the same way.
  const int32_t lax = get_random(7);
  if (player->professionalism < lax) return 0;
  const int32_t complacent = get_random(7);
  if (player->ambition < complacent) return 1;
  // Only players under 21 can be troubled by pressure, and the wider draw of 0 to 7 catches values
  // up to 6.
  if (player->age < 21) {
    const int32_t pressed = get_random(8);
    if (player->pressure < pressed) return 2;
  }
  if (aggrieved) return 3;
  // 5 to 8 share one sentence in the body, but the number still shifts the choice of headline.
  return 5 + get_random(4);
}
}  // namespace

void create_assistant_training_report_news(const STAFF* player, const STAFF* assistant, const CLUB* club, int praise) {
  if (!player || !assistant || !club) return;
  // The subject must be a player and the assistant must have non-player data. Whether the club has
  // a human manager is not tested here, so that is left to the caller.
  if (!player_data_of(player) || !non_player_data_of(assistant)) return;
  NEWS_ITEM item(NEWS_ASSISTANT_TRAINING_REPORT, 0);
  put_person(&item, 0, player);
  put_person(&item, 4, assistant);
  int32_t variant = 0;
  // The third praise, about developing into a quality player, is open only to those of 24 or
  // younger.
  if (praise) variant = get_random(player->age <= 24 ? 3 : 2);
  else variant = concern_variant(player);
  item.set_param(8, variant);
  // Marks praise with 999 and concern with 0, the two values the text function accepts. The
  // variant means something different under each.
  item.set_param(9, praise ? 999 : 0);
  if (news) news->add_for_club(&item, club);
}

int assistant_training_report_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  EVENT_PERSON p, coach;
  const int variant = item->get_param(8), flag = item->get_param(9);
  // The limit depends on the flag: praise has variants 0 to 2, concern 0 to 8, so a variant of 5
  // is valid only for a concern.
  if (!read_person(*item, 0, &p) || !read_person(*item, 4, &coach) || (flag != 0 && flag != 999) || variant < 0 ||
      variant > (flag ? 2 : 8))
    return named_nothing(text);
  char out[512] = "";
  if (part == 0) {
    // The headline names the coach or the player by the parity of id plus variant: 1001 and 3 make
    // 1004, so the coach. It stays the same each time the item is opened. The sum is made in 64
    // bits so that a large id cannot overflow.
    if ((int64_t{p.id} + variant) % 2 == 0) {
      format_text(out, sizeof out, "Training report from <%s - Coach Name>", coach.short_name.c_str());
      set_text(text, out);
      link_person(text, coach, coach.short_name, LINK_PERSON_VIEW_3);
    } else {
      format_text(out, sizeof out, "<%s - player> training report", p.short_name.c_str());
      set_text(text, out);
      link_person(text, p, p.short_name, LINK_PERSON_VIEW_3);
    }
    return 1;
  }
  const char* c = coach.full.c_str();
  const char* s = p.full.c_str();
  const int n = kEventNameClass;
  // Praise is handled first, so the later tests on the variant alone concern worries only. The
  // name arguments follow the sentence: the coach comes first except in the second praise, which
  // opens with the player.
  if (flag && variant == 0)
    format_text(out, sizeof out, "<%s - Coach Name Name> believes that <%s - Staff Name>{s} recent performances in training should be rewarded with an extended run in the first team.", n, c, s);
  else if (flag && variant == 1)
    format_text(out, sizeof out, "<%s - Staff Name>{s} recent performances in training have resulted in a glowing reference from your assistant manager <%s - Coach Name Name>.", n, s, c);
  else if (flag)
    format_text(out, sizeof out, "Your assistant <%s - Coach Name Name> has informed you that <%s - Staff Name> is showing signs of developing into a quality player for the club.", c, s);
  else if (variant == 0)
    format_text(out, sizeof out, "<%s - Coach Name Name> is concerned that <%s - Staff Name>{s} lax attitude towards training will translate itself into poor match performances in the future.", n, c, s);
  else if (variant == 1)
    format_text(out, sizeof out, "<%s - Coach Name Name> is concerned that <%s - Staff Name>{} is getting complacent and may make mistakes in future games.", n, c, s);
  else if (variant == 2)
    format_text(out, sizeof out, "<%s - Coach Name Name> is concerned that <%s - Staff Name>{} isn't handling the pressures of first team football very well and may well make mistakes in future games.", n, c, s);
  else if (variant == 3)
    format_text(out, sizeof out, "<%s - Coach Name Name> is concerned that <%s - Staff Name>{} isn't capable of performing to his best ability while he is unhappy.", n, c, s);
  else if (variant == 4)
    format_text(out, sizeof out, "<%s - Coach Name Name> has noticed that <%s - Staff Name>{} is hard to motivate during training. He believes this is due to his frustration at not getting regular first team football.", n, c, s);
  else
    format_text(out, sizeof out, "<%s - Coach Name Name> is concerned about <%s - Staff Name>{s} current form in training.", n, c, s);
  set_text(text, out);
  link_person(text, coach, coach.full, LINK_PERSON_VIEW_3);
  link_person(text, p, p.full, LINK_PERSON_VIEW_3);
  return 1;
}

// ---- a player credits his manager ----

void create_player_credits_manager_news(const STAFF* player, const CLUB* club) {
  const PLAYER* data = player_data_of(player);
  const STAFF* manager = manager_of(club);
  // The player's nation, the club's nation and the city of its ground must all be found, although
  // the item stores none of them. A club without a manager has nobody to credit and makes no news.
  if (!data || !player || !nation_at(player->nationality) || !club || !nation_at(club->nation) ||
      !city_of(stadium_of(club)) || !manager)
    return;
  NEWS_ITEM item(NEWS_PLAYER_CREDITS_MANAGER, 0);
  put_person(&item, 0, player);
  item.set_param(4, club->id);
  // Up to a home reputation of 7250 he speaks to the local press (1), above it to the national
  // press (2).
  item.set_param(5, data->home_reputation <= 7250 ? 1 : 2);
  // The manager is stored by name as well, so the story still credits him if the club has changed
  // managers by the time it is read.
  put_person(&item, 6, manager);
  if (news) news->add_for_club(&item, club);
}

int player_credits_manager_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  EVENT_PERSON p, manager;
  const int press = item->get_param(5);
  // The press number must be 1 or 2, since the choice below would otherwise take any other value
  // for the national press.
  if (!read_person(*item, 0, &p) || !read_person(*item, 6, &manager) || (press != 1 && press != 2))
    return named_nothing(text);
  char out[512] = "";
  if (part == 0) {
    format_text(out, sizeof out, "<%s - Player Name> thanks boss", p.short_name.c_str());
    set_text(text, out);
    link_person(text, p, p.short_name, LINK_PERSON_VIEW_3);
    return 1;
  }
  // The kind of paper is written on its own first and then goes into the sentence as an ordinary
  // string, so one template serves both.
  char paper[64] = "";
  if (press == 1) format_text(paper, sizeof paper, "local<%s - COMMENT: local newspaper>", "");
  else format_text(paper, sizeof paper, "national<%s - COMMENT: national newspaper>", "");
  format_text(out, sizeof out,
              "<%s - Player Name> has told the <%s - Paper type (either national or local)> press that he believes his wonderful form this season is due to the effect <%s - Manager Name> has had on his career.",
              p.full.c_str(), paper, manager.full.c_str());
  set_text(text, out);
  link_person(text, p, p.full, LINK_PERSON_VIEW_3);
  return 1;
}
