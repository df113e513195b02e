/*
 * Runs a nine-round knockout that waits with an empty list until 3 October, when daily_update
 * chooses the entrants, rebuilds the rounds and makes the first draw. choose_entrants builds the
 * list from the weakest clubs to the strongest, and get_calendar lets clubs in by their index in
 * it. late_entrants and withdrawn, set from the clubs in the world championship, size both the
 * list and the rounds. In 1999 a human manager may be asked about entering late; the dialog
 * functions at the end store the answer in fifth_round_choice, which choose_entrants reads.
 */
#include "comp/cups/eng_fa_cup.h"

#include <algorithm>
#include <vector>

#include "comp/comp_file.h"
#include "comp/comp_hooks.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_file.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "platform/comp_text.h"
#include "platform/dialog_codes.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kFaSource = "eng_fa_cup";
constexpr int kFaClubs = 152;
constexpr int kPoolPlaces = 38;
constexpr int kConferencePlaces = 22;

bool listed(const std::vector<CLUB*>& list, const CLUB* club) {
  return std::find(list.begin(), list.end(), club) != list.end();
}
}  // namespace

ENG_FA_CUP::ENG_FA_CUP(int16_t year, COMP_RECORD* record) : ENG_CUP(year, record, kFaSource, 2000000) {
  detailed = 0;  // no draws until the entrants are chosen
  // The first edition's structure: an empty list of 152 until 3 October.
  if (load_from_disk(1) == 1) {
    complete = true;
    return;
  }
  parent_stage = -1;
  fifth_round_choice = FA_CUP_NOT_ASKED;
  late_entrants = 0;
  withdrawn = 1;
  set_entrants(std::vector<CLUB*>(kFaClubs, nullptr));
  if (setup_edition() != 1 || map_fixture_tree() != 1) {
    report_failure(kFaSource, __LINE__);
    return;
  }
  delete stats;  // a cup file that failed part-way may have left its statistics
  stats = new COMP_STATS(this);
  complete = true;
}

std::unique_ptr<STAGE_CALENDAR> ENG_FA_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  const int16_t k = late_entrants;
  const int16_t n = team_count;
  const bool out = withdrawn == 1;
  // The winners of one row plus the newcomers of the next must fill its ties. With k = 1, row 3
  // has 23 ties for 40 winners and 6 newcomers from index 108, row 4 has 30 for 23 winners and 37
  // newcomers from 114, row 5 has 15, and row 6 has 8 for 15 winners and the last club in the
  // list. When a club has withdrawn, row 3 pairs 38 of the 40 winners, and the 64 places of row 4
  // are its 19 winners, the 2 unpaired clubs and 43 newcomers.
  const ENG_CUP_ROW rows[9] = {
      {9, OCT, ENG_SAT, 16, OCT, ENG_SAT, AFT, 0, 220, 28, 56, 0, 1, 10, 1, 0, 3, 0, 4},
      {17, OCT, ENG_SUN, 18, NOV, ENG_SAT, AFT, 0, 10, 40, 52, 56, 1, 10, 1, 0, 3, 0, 4},
      {19, NOV, ENG_SUN, 9, DEC, ENG_SAT, AFT, 0, 20, static_cast<int16_t>(out ? 19 : 20 + 3 * k),
       static_cast<int16_t>(out ? 0 : 6 * k), static_cast<int16_t>(out ? 0 : 108), 1, 10, 1, 0, 3, 0, 4},
      {10, DEC, ENG_SUN, 6, JAN, ENG_SAT, AFT, 0, 30, static_cast<int16_t>(out ? 32 : 32 - 2 * k),
       static_cast<int16_t>(out ? 43 : 44 - 7 * k), static_cast<int16_t>(out ? 108 : 108 + 6 * k), 1, 10, 1, 0, 3, 0,
       4},
      {7, JAN, ENG_SUN, 27, JAN, ENG_SAT, AFT, 0, 40, static_cast<int16_t>(16 - k), 0, 0, 1, 10, 1, 0, 3, 0, 4},
      {28, JAN, ENG_SUN, 17, FEB, ENG_SAT, AFT, 0, 50, 8, k, static_cast<int16_t>(n - k), 1, 10, 1, 0, 3, 0, 4},
      {18, FEB, ENG_SUN, 10, MAR, ENG_SAT, AFT, 0, 120, 4, 0, 0, 1, 10, 1, 0, 3, 0, 6},
      {11, MAR, ENG_SUN, 8, APR, ENG_SUN, AFT, 42, 130, 2, 0, 0, 1, 10, 0, 3, 0, 0, 6},
      {9, APR, ENG_MON, 12, MAY, ENG_SAT, AFT, 4, 150, 1, 0, 0, 1, 0, 0, 3, 0, 0, 6},
  };
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = eng_cup_rounds(rows, 9, year);
  // Rounds 4 to 8 share the pot among their tie winners; the final's winner takes a
  // fixed sum.
  eng_share_prizes(table->cup_rounds, 3, 7);
  table->cup_rounds[8].winner_prize = 1000000;
  return table;
}

std::vector<CLUB*> ENG_FA_CUP::world_championship_clubs() const {
  std::vector<CLUB*> out;
  COMP* championship = comp_object(idx::FIFA_CLUB_WORLD_CHAMPIONSHIP);
  // A championship of another year says nothing about this season, so it counts as having no
  // clubs. The result stops at two, the most that late_entrants may hold.
  if (!championship || championship->year != year) return out;
  std::vector<CLUB*> teams;
  championship->collect_teams(teams, 0);
  for (CLUB* c : teams)
    if (c && c->nation == idx::ENGLAND && out.size() < 2) out.push_back(c);
  return out;
}

bool ENG_FA_CUP::choose_entrants() {
  const std::vector<CLUB*> champions = world_championship_clubs();
  const int b = static_cast<int>(champions.size());
  // Any choice but a yes, including a question never asked or answered, takes the club out in
  // 1999. It stays in champions, so the listed checks below keep it out of the league clubs too,
  // and the total drops to 151.
  if (year == 1999 && b == 1 && fifth_round_choice != FA_CUP_ENTER_LATE) {
    withdrawn = 1;
    late_entrants = 0;
  } else {
    withdrawn = 0;
    late_entrants = static_cast<uint8_t>(b);
  }
  const int total = withdrawn ? kFaClubs - 1 : kFaClubs;
  const NATION* england = nation_at(idx::ENGLAND);
  const bool extra = england && (england->activity & NATION_EXTRA_DIVISION);
  auto clubs_of = [](int32_t division, bool england_only) {
    std::vector<CLUB*> out;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].division == division && (!england_only || db_clubs[c].nation == idx::ENGLAND))
        out.push_back(&db_clubs[c]);
    return out;
  };
  std::vector<CLUB*> pool = clubs_of(idx::A_LOWER_DIVISION, true);
  std::vector<CLUB*> conference = clubs_of(idx::ENGLISH_CONFERENCE, false);
  // The trophy finalists take places of their own division's share.
  std::vector<CLUB*> finalists;
  if (extra || year == 2000) {
    for (int place = 0; place < 2; ++place)
      if (CLUB* c = find_comp_history_club(comp_at(idx::ENGLISH_FA_TROPHY), place); c && !listed(finalists, c))
        finalists.push_back(c);
  }
  int pool_places = kPoolPlaces, conference_places = kConferencePlaces;
  // A finalist uses up a place of its own division: with one from each, 37 pool clubs, 21
  // conference clubs and the 2 finalists still make 60. They are then erased from both sources so
  // that they are not listed twice.
  for (const CLUB* c : finalists) {
    if (c->division == idx::A_LOWER_DIVISION) --pool_places;
    if (c->division == idx::ENGLISH_CONFERENCE) --conference_places;
  }
  std::erase_if(pool, [&](CLUB* c) { return listed(finalists, c); });
  std::erase_if(conference, [&](CLUB* c) { return listed(finalists, c); });
  // Only the first pool_places clubs are taken below, so the order made here decides which of them
  // get in.
  if (!pool.empty()) seed_and_shuffle_teams(pool.data(), static_cast<int16_t>(pool.size()), 1);
  std::vector<CLUB*> list;
  for (int i = 0; i < static_cast<int>(pool.size()) && i < pool_places; ++i) list.push_back(pool[static_cast<std::size_t>(i)]);
  const std::size_t conference_start = list.size();
  for (int i = 0; i < static_cast<int>(conference.size()) && i < conference_places; ++i)
    list.push_back(conference[static_cast<std::size_t>(i)]);
  const std::size_t conference_end = list.size();
  // Swaps stay inside the conference block, so the pool clubs keep the front. With 38 of those
  // ahead, the first 18 conference clubs fall below index 56 and play the first round, while the
  // other 4 enter in the second; the swaps can change which ones.
  for (int s = 0; s < 2 && conference_end - conference_start > 1; ++s) {
    const std::size_t span = conference_end - conference_start;
    std::swap(list[conference_start + static_cast<std::size_t>(get_random(static_cast<int32_t>(span)))],
              list[conference_start + static_cast<std::size_t>(get_random(static_cast<int32_t>(span)))]);
  }
  if (extra || year == 2000) {
    for (CLUB* c : finalists) list.push_back(c);
  } else {
    // The first conference club not yet listed; a club is never listed twice, so with
    // every conference club in, the next club of the pool takes the place.
    CLUB* extra_club = nullptr;
    for (CLUB* c : clubs_of(idx::ENGLISH_CONFERENCE, false))
      if (!extra_club && !listed(list, c)) extra_club = c;
    for (std::size_t i = 0; !extra_club && i < pool.size(); ++i)
      if (!listed(list, pool[i])) extra_club = pool[i];
    if (extra_club) list.push_back(extra_club);
  }
  // The league clubs, leaving out the world-championship clubs; the lower divisions fill
  // what the premier division and the late entrants leave.
  int later = late_entrants;
  for (CLUB* c : clubs_of(idx::ENGLISH_PREMIER_DIVISION, false))
    if (!listed(champions, c)) ++later;
  const std::size_t league_start = list.size();
  for (int32_t division : {idx::ENGLISH_THIRD_DIVISION, idx::ENGLISH_SECOND_DIVISION, idx::ENGLISH_FIRST_DIVISION})
    for (CLUB* c : clubs_of(division, false))
      if (static_cast<int>(list.size()) < total - later && !listed(champions, c) && !listed(list, c)) list.push_back(c);
  // Any First Division club may be among those entering in round 3.
  if (list.size() >= league_start + 24) {
    // The window is the last 24 clubs before the premier ones, and the size check keeps it from
    // reaching the non-league clubs. With one late entrant it covers indexes 108 to 131, of which
    // 108 to 113 enter a round earlier than the rest.
    const std::size_t first = list.size() - 24;
    for (int s = 0; s < 60; ++s) std::swap(list[first + static_cast<std::size_t>(get_random(24))], list[first + static_cast<std::size_t>(get_random(24))]);
  }
  for (CLUB* c : clubs_of(idx::ENGLISH_PREMIER_DIVISION, false))
    if (!listed(champions, c) && !listed(list, c)) list.push_back(c);
  // These must come last, because the sixth row takes its newcomers from index n - k. After a
  // withdrawal the count is 0 and none is added.
  for (int i = 0; i < late_entrants; ++i) list.push_back(champions[static_cast<std::size_t>(i)]);
  if (static_cast<int>(list.size()) != total) {
    report_failure(kFaSource, __LINE__, "the entrants do not make the cup's count");
    return false;
  }
  set_entrants(list);
  return true;
}

void ENG_FA_CUP::next_edition() {
  advance_awaited_year();
  detailed = 0;
  fifth_round_choice = FA_CUP_NOT_ASKED;
  // Null places keep the team count until the real entrants are known; the minimum of 1 avoids an
  // empty list.
  set_entrants(std::vector<CLUB*>(static_cast<std::size_t>(std::max<int16_t>(team_count, 1)), nullptr));
  if (setup_edition() != 1 || map_fixture_tree() != 1) report_failure(kFaSource, __LINE__);
}

bool ENG_FA_CUP::daily_update(const DATE& date, int flag) {
  if (!detailed && flag == 1) {
    if (date.get_year() == 1999 && date.get_month() == OCT && date.get_day_of_month() == 1 &&
        fifth_round_choice == FA_CUP_NOT_ASKED) {
      // Marked even when nobody can be asked, so the question is raised at most once per edition.
      fifth_round_choice = FA_CUP_ASKED;
      // The club's human manager is asked; without one the question stays unanswered.
      const CLUB* club = club_at(idx::MANCHESTER_UNITED);
      if (club && news && club_has_human_manager(club)) {
        NEWS_ITEM item(NEWS_FA_CUP_BYE, 1);
        item.set_param(0, FA_CUP_BYE_ASKED);
        news->add_for_club(&item, club);
      }
    }
    if (date.get_month() == OCT && date.get_day_of_month() == 3 && world_has_entrants()) {
      // The waiting edition's rounds were sized before this season's late entrants were known, so
      // they are dropped and setup_edition builds them again after choose_entrants. complete is
      // false meanwhile and turns true only when every step has worked. detailed is already 1 by
      // then, so this block runs once per edition.
      free_tie_table();
      delete[] rounds;
      rounds = nullptr;
      detailed = 1;
      complete = false;
      if (choose_entrants() && setup_edition() == 1 && map_fixture_tree() == 1) {
        rank_teams();
        advance_round(0);
        complete = true;
      } else {
        report_failure(kFaSource, __LINE__);
      }
    }
  }
  return CUP::daily_update(date, flag);
}

int ENG_FA_CUP::load_own_fields(std::FILE* f) {
  // Values go into locals first, so a short or out-of-range file leaves the cup's fields as they
  // were. Saves older than FA_CUP_CHOICE_VERSION have no choice byte and get FA_CUP_OLD_SAVE.
  uint8_t late = 0, out = 0, choice = FA_CUP_OLD_SAVE;
  const bool has_choice = save_version_magnitude(save_version_id) >= FA_CUP_CHOICE_VERSION;
  if (!f || !read_fields(f, &late) || !read_fields(f, &out) || (has_choice && !read_fields(f, &choice))) {
    cup_load_failed(kFaSource, __LINE__, "short FA cup fields");
    return 0;
  }
  // The fields size rounds: out of range, the file is not trusted.
  if (late > 2 || out > 1 || choice > 3) {
    cup_load_failed(kFaSource, __LINE__, "FA cup fields out of range");
    return 0;
  }
  late_entrants = late;
  withdrawn = out;
  fifth_round_choice = choice;
  return 1;
}

void ENG_FA_CUP::save_own_fields(std::FILE* f) {
  if (!f) return;
  // The order must match load_own_fields: late entrants, withdrawal, then choice.
  write_fields(f, &late_entrants);
  write_fields(f, &withdrawn);
  write_fields(f, &fifth_round_choice);
}

namespace {
// The open question's manager and news key.
const STAFF* g_bye_manager = nullptr;
int32_t g_bye_key = 0;

uint16_t colour_or(int32_t colour, uint16_t fallback) {
  // A missing colour table or a negative index, meaning no colour, gives the fallback.
  if (!db_colours || colour < 0) return fallback;
  const COLOUR& c = db_colours[colour];
  return make_colour(c.red, c.green, c.blue);
}
}  // namespace

int open_cup_bye_dialog(const STAFF* manager, int32_t key) {
  const COMP_RECORD* rec = comp_at(idx::ENGLISH_FA_CUP);
  const auto ask = comp_hooks().open_answered_message;
  if (!ask) {
    report_failure(kFaSource, __LINE__, "the game has not registered its message dialog");
    return 0;
  }
  if (!manager || !rec || !dynamic_cast<ENG_FA_CUP*>(comp_object(idx::ENGLISH_FA_CUP))) {
    report_failure(kFaSource, __LINE__);
    return 0;
  }
  const TEXT_NAME cup = comp_text_name(rec, true);
  char caption[100] = "", line[300] = "";
  format_text(caption, sizeof caption, "Please Confirm");
  format_text(line, sizeof line, "Enter the {}<%s - competition>{} at fifth round ?", cup.cls, cup.cls, cup.text);
  COMP_TEXT text;
  text.set_text(line);
  if (cup.text[0]) text.add_link(cup.text, LINK_COMPETITION, rec->id);
  // Stored before the dialog opens, because answer_cup_bye receives only the answer and needs them
  // to find the news item.
  g_bye_manager = manager;
  g_bye_key = key;
  const int32_t first = rec->colours[0], second = rec->colours[1];  // packed: copied
  return ask(cup.text, caption, &text, DIALOG_BUTTONS_NO_YES, colour_or(first, PIXEL_WHITE),
             colour_or(second, PIXEL_NAVY), answer_cup_bye);
}

void answer_cup_bye(int32_t answer) {
  auto* cup = dynamic_cast<ENG_FA_CUP*>(comp_object(idx::ENGLISH_FA_CUP));
  // Only a yes changes the choice, and it counts only if it comes before the entrants are chosen
  // on 3 October. Any other answer leaves FA_CUP_ASKED, which choose_entrants treats as staying
  // out.
  if (answer == DIALOG_YES && cup) cup->fifth_round_choice = FA_CUP_ENTER_LATE;
  // Rewrites the parameter that daily_update set to FA_CUP_BYE_ASKED, so the item shows the
  // question as settled. A key of 0 means there is no item to update.
  if (news && g_bye_manager && g_bye_key != 0)
    news->set_item_param(g_bye_manager, g_bye_key, 0, answer == DIALOG_YES ? FA_CUP_BYE_ACCEPTED : FA_CUP_BYE_REFUSED,
                         nullptr);
  g_bye_manager = nullptr;
  g_bye_key = 0;
}
