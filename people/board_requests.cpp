// A human manager's requests to his board (stadium, youth, transfer and wage money, time,
// a win bonus) and to his FA (a referee complaint, a postponement): each decided at once,
// its effect carried out and answered by news.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "club/finance.h"
#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "database/club_places.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/name_record.h"
#include "database/official.h"
#include "database/staff_contract.h"
#include "contracts/contract_manager.h"
#include "match/injury_manager.h"
#include "match/officials.h"
#include "news/news.h"
#include "news/news_dispatch.h"
#include "people/job_texts.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "text/format.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

// Makes a request into a number first and words later. The two make_ methods count the request,
// run the checks shared by the request types, then hand over to a per-type helper that returns an
// answer code, or kNoAnswer when no answer is to be sent. The code and its context travel as
// numbered NEWS_ITEM parameters, and the _text methods read the same numbers back when the news is
// shown, so sender and reader must agree on each index. Grants are recorded on the MANAGER_JOB,
// which is how a repeat of a granted request is recognised.
int chairman_patience(const CLUB* club);

namespace {

using job_texts::CLUB_WORDS;

constexpr int kRequestOut = 1200;
// Lies outside the answer codes, which start at 0 for a grant, so callers can tell "send nothing"
// from a refusal.
constexpr int kNoAnswer = -1;
// Eight weeks either side of today for the FA's fixture look-ups.
constexpr int16_t kFaWindowDays = 56;

int request_draw(int n) { return get_random(n); }
// Takes 64 bits so that a sum is clamped before it is narrowed to the 16-bit field. Job security
// therefore stays within 1 to 10000 whatever is added or taken off here.
int16_t security_within(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, 1, 10000)); }

const STAFF* chairman_of(const CLUB* c) { return staff_at(c->chairman); }
const NON_PLAYER* chairman_data_of(const CLUB* c) { return non_player_data_of(chairman_of(c)); }

// What every request needs: a club of a league with a manager who has staff data.
const STAFF* requesting_manager(const CLUB* c) {
  // Callers rely on this test: make_board_request looks up the division's competition again and
  // uses it without a null check.
  if (!c || is_national_team(c) || c->division < 0 || !comp_object(c->division)) return nullptr;
  const STAFF* m = club_manager(c);
  return m && non_player_data_of(m) ? m : nullptr;
}

// Gives an index that is valid for key_nations in every case: a club without a nation, or one
// whose index falls outside the table, uses entry 0.
int key_group(const CLUB* c) {
  const int k = nation_of(c) ? get_club_key_nation_index(c) : 0;
  return k >= 0 && k < KEY_NATION_GROUPS ? k : 0;
}

bool in_season(const CLUB* c) {
  const KEY_NATION& k = key_nations[key_group(c)];
  return k.season_start.is_before(current_date) && current_date.is_before(k.season_end);
}

// The run of the table against the board's expectation weighs the sums the board offers.
int64_t season_factor(int64_t v, const CLUB* c, const MANAGER_JOB* j, const COMP_STATS_TEAM* e) {
  // Outside the season the table says nothing useful, so a flat three quarters applies and neither
  // position is read.
  if (!in_season(c)) return static_cast<int64_t>(static_cast<double>(v) * 0.75);
  // Positive when the club stands higher than expected, since a smaller position is better.
  // Expected 10th and lying 4th gives 6, so the sum grows by half; 1 to 4 places better leaves it
  // alone; level or worse cuts it to a quarter. The casts drop fractions, so a small value such as
  // 3 becomes 0 at a quarter.
  const int d = j->expected_position - e->outcome[0];
  if (d > 4) return static_cast<int64_t>(static_cast<double>(v) * 1.5);
  if (d <= 0) return static_cast<int64_t>(static_cast<double>(v) * 0.25);
  return v;
}

// The manager needs a reputation of at least 5000 and may trail the club's by 1500 at most: at a
// club of 8000 he needs 6500, while at one of 6000 the floor of 5000 decides.
bool carries_weight(const STAFF* m, const CLUB* c) {
  const int r = non_player_data_of(m)->current_reputation;
  return r >= 5000 && r >= c->reputation - 1500;
}

// The type of the last request sits in bits 1 to 4 of request_flags, next to other flags such as
// JOB_REBUILD_TIME_GRANTED.
int last_request_type(const MANAGER_JOB* j) { return (j->request_flags >> 1) & 0x0f; }
void set_last_request_type(MANAGER_JOB* j, int type) {
  // Clears those four bits alone and leaves the neighbouring flags as they were. Type 5 is stored
  // as 0x0a; a type above 15 would lose its high bits.
  j->request_flags = static_cast<uint8_t>((j->request_flags & ~0x1e) | ((type & 0x0f) << 1));
}

// Returns 0 to grant, 2 for lack of money, 4 for no need, 6 when already granted and 7 when the
// club has no ground of its own. The caller sets the granted flag, so this function changes
// nothing.
int stadium_answer(const CLUB* c, const MANAGER_JOB* j, const CLUB_FINANCE* f) {
  if (j->flags & JOB_STADIUM_EXPANSION_GRANTED) return 6;
  const STADIUM* st = stadium_of(c);
  if (!st || !c->owns_stadium) return 7;
  const int32_t cap = st->capacity;
  if (cap > 75000) return 4;
  // The balance asked for rises with the size of the ground: a capacity of 20000 calls for
  // 5000000. It is a test of means; nothing is deducted here.
  const int64_t needed = cap > 25000 ? 7500000 : cap > 15000 ? 5000000 : 2500000;
  if (f->balance < needed) return 2;
  const STAFF* chairman = chairman_of(c);
  const bool full = c->average_attendance > 0.85 * cap;
  // A ground of 30000 counts as full above an average of 25500. Even then a draw of 0 refuses, and
  // a more ambitious chairman draws from a wider range, which makes that rarer.
  if (full && request_draw(chairman ? chairman->ambition : 5) != 0) return 0;
  return 4;
}

int youth_answer(const CLUB* c, const MANAGER_JOB* j, const CLUB_FINANCE* f) {
  if (j->flags & JOB_YOUTH_INVESTMENT_GRANTED) return 6;
  const int fac = c->youth_facilities;
  // Better facilities need a larger balance: at level 10 the club must hold 12 * 125000 = 1500000.
  if (f->balance < int64_t{fac + 2} * 125000) return 2;
  const int r = c->reputation;
  // A club whose facilities lag behind its reputation gets its wish without a draw, for example
  // reputation 8000 with level 19, or 5000 with level 14.
  if ((r > 7250 && fac < 20) || (r > 4750 && fac < 15) || (r > 3250 && fac < 10)) return 0;
  const STAFF* chairman = chairman_of(c);
  // The chance falls as facilities improve and rises with ambition: ambition 15 at level 18 gives
  // a bound of 7, so a draw of 8 or more refuses. Without a chairman the sum works out as if
  // ambition were 10.
  const int bound = chairman ? chairman->ambition - fac + 10 : 20 - fac;
  return request_draw(20) <= bound ? 0 : 4;
}

// Unlike the stadium and youth answers, this one records its own grant on the job. The order of
// the tests matters to the player, as the first that fails picks the wording he reads.
int funds_answer(const CLUB* c, MANAGER_JOB* j, const CLUB_FINANCE* f, const COMP_STATS_TEAM* e) {
  // The granted sum doubles as the marker that a grant was made, so it must be non-zero after a
  // success.
  if (j->funds_granted != 0) return 6;
  if (f->balance < 2500000) return 2;
  if (j->net_spending > j->spending_allowance) return 8;
  const STAFF* chairman = chairman_of(c);
  if (request_draw(chairman ? chairman->ambition : 5) == 0) return 4;
  // Adds what has been spent back to what is left, giving the manager's whole budget so far;
  // otherwise spending it quickly would make him look short of funds.
  const int64_t s = static_cast<int64_t>(static_cast<double>(f->available_transfer_funds(nullptr, 0)) + j->net_spending);
  const int64_t r = c->reputation;
  // The ceiling above which the budget is judged adequate. At reputation 8000 it is 40000000 -
  // 25000000 = 15000000 before the season factor, and a good run lifts it to 22500000.
  int64_t w = r > 7500 ? 5000 * r - 25000000 : r > 5250 ? 1000 * r - 2250000 : 100 * r - 450000;
  w = season_factor(w, c, j, e);
  if (s > w) return 4;
  // The sum on offer, which the season factor does not touch: 7500000 at reputation 8000, 3750000
  // at 6000. Its middle band begins at 4250, not at 5250 as for the ceiling.
  const int64_t v = r > 7500 ? 5000 * r - 32500000 : r > 4250 ? 1000 * r - 2250000 : 100 * r + 50000;
  if (f->balance < v) {
    const NON_PLAYER* np = chairman_data_of(c);
    // When the balance does not cover the offer, a draw of 0 still lets it through. Greater
    // business acumen widens the draw and makes that less likely.
    if (request_draw(np ? np->business_acumen : 10) != 0) return 2;
  }
  j->funds_granted = static_cast<uint32_t>(std::max<int64_t>(v, 0));
  return 0;
}

// Grants by recording the rise in request_value and scaling the reference wage by it, so the
// caller has nothing further to store.
int wages_answer(const CLUB* c, MANAGER_JOB* j, CLUB_FINANCE* f, const COMP_STATS_TEAM* e) {
  if (j->request_value != 0) return 6;
  if (f->reference_wage > 60000) return 4;
  const NON_PLAYER* np = chairman_data_of(c);
  static constexpr int kByStatus[] = {-15, -5, 5, 10, 15};
  // The clamp keeps status + 2 within the five entries of kByStatus.
  const int status = std::clamp(f->financial_status(), -2, 2);
  int64_t chance = (np ? 10 - np->business_acumen : 0) + kByStatus[status + 2];
  // With acumen 4 and status 2 the chance is 6 + 15 = 21; a run more than four places above
  // expectation makes it 31, and a poor one 5. A chance that shrinks to 0 or less must be refused
  // before it is used as the bound of a draw.
  chance = static_cast<int8_t>(season_factor(chance, c, j, e));
  if (chance <= 0) return 4;
  const int a = request_draw(static_cast<int>(chance));
  // Two draws compete, and a tie refuses. The first comes from the small range of the chance and
  // the second from 100, so a grant stays unlikely even for a healthy club.
  if (a <= request_draw(100)) return 4;
  const STAFF* chairman = chairman_of(c);
  int rise = 5 + request_draw(10);
  // With a chairman on record his ambition replaces the random rise: 15 gives 10. The result is at
  // least 1 on either path, which the already-granted test at the top depends on.
  if (np && chairman) rise = chairman->ambition > 5 ? chairman->ambition - 5 : 5;
  j->request_value = static_cast<uint8_t>(rise);
  f->scale_reference_wage(rise);
  return 0;
}

// Open to an insecure manager who is still fairly new. Security above 4275 gets 4, as he has no
// need of more time, and too long in the job gets 9.
int rebuild_answer(const CLUB* c, const STAFF* m, MANAGER_JOB* j) {
  if (j->request_flags & JOB_REBUILD_TIME_GRANTED) return 6;
  if (j->job_security > 4275) return 4;
  const int days = current_date.days_between(m->club_job_date);
  // Patience stretches the period of grace: a patience of 12 takes off 120 days, so requests are
  // heard until day 300 in the job. Without chairman data the limit is 280 days.
  const int m_days = days - (chairman_data_of(c) ? 10 * chairman_patience(c) : 100);
  if (m_days >= 180) return 9;
  j->request_flags |= JOB_REBUILD_TIME_GRANTED;
  // Adds 1250 but lifts the manager to 4275 at least: 2000 becomes 4275, while 4000 becomes 5250.
  j->job_security = security_within(std::max<int64_t>(j->job_security + 1250, 4275));
  return 0;
}

// The club's fixtures between the two days, oldest first.
std::vector<FIXTURE> club_fixtures(const CLUB* c, const DATE& from, const DATE& to) {
  std::vector<FIXTURE> out;
  if (!fixture_manager) return out;
  LLIST found;
  found.init();
  fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(), to.get_year(),
                                        c->id, &found, -1, -2, -1);
  for (LLIST_NODE* n = found.first; n; n = n->next) {
    FIXTURE f;
    // Each fixture is copied out by value, so the result no longer depends on the linked list once
    // that is cleared. This needs FIXTURE to stay a plain, byte-copyable type.
    std::memcpy(&f, n->data, sizeof f);
    out.push_back(f);
  }
  found.clear();
  return out;
}

// Packs club, type, code and nation in the order fa_answer_text reads them. Without a nation or a
// news system nothing is sent, though the caller still returns its code.
void send_fa_answer(const CLUB* c, int type, int code) {
  const NATION* n = nation_of(c);
  if (!n || !news) return;
  NEWS_ITEM item(NEWS_FA_ANSWER, 0);
  item.set_param(0, c->id);
  item.set_param(1, type);
  item.set_param(2, code);
  item.set_param(3, n->id);
  news->add_for_club(&item, c);
}

// The referee of the club's latest played match in the last eight weeks goes, unless the
// FA backs him (nearly always); kNoAnswer without such a match.
int complain_about_referee(const CLUB* c, const STAFF* m) {
  const std::vector<FIXTURE> recent = club_fixtures(c, current_date.subtract_days(kFaWindowDays), current_date);
  // The list runs oldest first, so searching from the back finds the latest match with a result.
  auto played = std::find_if(recent.rbegin(), recent.rend(), [](const FIXTURE& f) { return f.home_goals != FIXTURE_NO_RESULT; });
  if (played == recent.rend()) return kNoAnswer;
  if (request_draw(200) != 0) return 1;
  const OFFICIAL* ref = official_at(played->referee);
  if (!ref || !officials_manager) return 1;
  // The surname must be read before the replacement: the new referee takes over the same index,
  // and looking it up afterwards yields the new man's name.
  const int32_t old_surname = ref->second_name;
  if (!officials_manager->replace_referee(played->referee, true)) return 1;
  if (news && nation_of(c)) {
    NEWS_ITEM item(NEWS_REFEREE_DISMISSED, 0);
    item.set_param(0, c->nation);
    item.set_param(1, old_surname);
    item.set_param(2, official_at(played->referee)->second_name);
    item.set_param(3, m->id);
    news->add_for_nation(&item, nation_of(c));
  }
  // A dismissal is told through its own news item, so the caller must not send an FA answer on top
  // of it.
  return kNoAnswer;
}

// Returns 0 to postpone, 1 to refuse, 6 when the match or the calendar rules it out. Once a next
// match is found both out parameters are filled, even for a refusal.
int postponement_answer(const CLUB* c, int* internationals, FIXTURE* next) {
  const std::vector<FIXTURE> ahead = club_fixtures(c, current_date, current_date.add_days(kFaWindowDays));
  // Today's match is passed over, as is one that already has a result; the first left in date
  // order is the next match.
  auto it = std::find_if(ahead.begin(), ahead.end(), [](const FIXTURE& f) {
    return !f.date().same_day_as(current_date) && f.home_goals == FIXTURE_NO_RESULT;
  });
  if (it == ahead.end()) return kNoAnswer;
  *next = *it;
  int away = 0, injured = 0;
  FOR_EACH_LINK(c->squad, slot) {
    const STAFF* p = staff_at(c->squad[slot]);
    if (!p) continue;
    // Call-ups are judged on the day of the match, not today, as a player may be free now and away
    // then.
    if (player_international_status(p, next->date(), c)) ++away;
    const STAFF_CONTRACT* k = contract_manager ? contract_manager->get_contract(p) : nullptr;
    if (k && k->happiness > 20 && injury_manager && injury_manager->get_injury_state(p) == 2) ++injured;
  }
  *internationals = away;
  // League matches alone can be moved; a cup tie coming next is turned down however many players
  // are missing.
  if (next->comp_id != c->division) return 6;
  const DATE& end = key_nations[key_group(c)].season_end;
  const int end_day = end.get_day_of_year(), today = current_date.get_day_of_year();
  // Refuses in the closing 60 days of the season: with an end on day 150, from day 91 onwards.
  // When the season ends too early in the year to subtract 60 days, day 340 is the limit instead.
  // In an earlier calendar year than the end, the test does not apply.
  if (current_date.get_year() == end.get_year() && today > (end_day > 60 ? end_day - 60 : 340)) return 6;
  if (away > 2) return 0;
  // Three or more call-ups succeed outright. With exactly two, or more than four injured,
  // reputation decides: 4750 or less fails, and above that the odds improve with standing.
  if ((away == 2 || injured > 4) && c->reputation > 4750 + request_draw(1250)) return 0;
  return 1;
}

// The opening of every board answer, the club's name in it.
std::string board_words(const CLUB_WORDS& who, const char* continuation) {
  char out[kRequestOut] = "";
  // The continuation becomes part of the format string, so a percent sign or a pair of braces in a
  // board text would be taken as a placeholder.
  const std::string tmpl = std::string("The {}<%s - ClubName (eg. Everton)>{} board ") + continuation;
  // The values for all the braces come first and those for the %s marks after them, whatever their
  // order in the sentence. The other texts here pass their arguments the same way.
  format_text(out, sizeof out, tmpl.c_str(), who.cls, who.cls, who.name);
  return out;
}

// Maps type and code to the rest of the sentence. Codes without a case of their own, such as 5 for
// low security or 11 for too little reputation, fall to the default of their type.
const char* board_continuation(int type, int code, const NEWS_ITEM* item, const CLUB* c) {
  switch (type) {
    case 1:
      switch (code) {
        case 0: return "concur that the club stadium needs to be improved if the club is to fulfil its full potential.\n\nThey assure you that there are plans afoot to expand the stadium.";
        case 1: return "do not consider the club stadium in need of expansion.\n\nThey would also prefer not have their time wasted repeatedly on this issue.";
        case 2: return "indicate that the club cannot consider expanding the stadium at this time due to lack of funds.";
        case 3: return "do not consider the club stadium in need of expansion.\n\nThey would also prefer not have their time wasted on issues which are not related to your managerial duties.";
        case 6: return "politely remind you that they have already indicated that they are considering the expansion of the club stadium.";
        case 7: return "remind you that unfortunately the club doesn't own the stadium and so cannot expand its capacity.";
        default: return "indicate that they don't believe that the club requires expansion of its stadium at this time.";
      }
    case 2:
      switch (code) {
        case 0: return "indicate that they are investing in expanding the club's training facilities.";
        case 1: return "do not consider the club's training facilities in need of improvement.\n\nThey would also prefer not have their time wasted repeatedly on this issue.";
        case 2: return "indicate that the club cannot consider improving the club's training facilities at this time due to lack of funds.";
        case 3: return "do not consider the club's training facilities in need of improvement.\n\nThey would also prefer not have their time wasted on issues which are not related to your managerial duties.";
        case 6: return "politely remind you that they have already approved the improvement of the club's training facilities.";
        default: return "indicate that they don't believe that the club's training facilities require improvement.";
      }
    case 3:
      switch (code) {
        case 0: return "indicate that they will make extra transfer funds available to you immediately.";
        case 1:
        case 3: return "have already indicated that they are unwilling to give you extra transfer funds.\n\nThey would also prefer not have their time wasted repeatedly on this issue.";
        case 2: {
          // Parameters 3 and 4 are the job security and money trouble saved when the answer was
          // sent: a secure manager at a troubled club gets the kinder wording.
          if (item->get_param(3) > 7250 && item->get_param(4))
            return "indicate that the club cannot afford to allocate you any extra transfer funds.\n\nThey assure you that once the financial problems at the club are corrected that investment in the playing staff will be a priority.";
          // Net spending is read from the job as it stands when the text is built, not from the
          // news item, so this wording can change after the answer was sent.
          const MANAGER_JOB* j = manager_manager && c ? manager_manager->job(c) : nullptr;
          if (j && j->net_spending > 7500000)
            return "are not prepared to invest any more money this season on new players.\n\nThey suggest that you finance your purchases by selling players";
          return "indicate that the club cannot afford to allocate you any extra transfer funds.";
        }
        case 6: return "politely remind you that they have already given you extra transfer funds recently.";
        case 8: return "politely remind you that they have yet to see a return from the money you have already spent this season.";
        default: return "feel that you have adequate resources available with which to do your job.";
      }
    case 4:
      switch (code) {
        case 0: return "indicate that they will change the club's wage structure slightly to allow you to attract more players to the club.";
        case 1:
        case 3: return "have already indicated that they are unwilling to change the wage structure at the club.\n\nThey would also prefer not have their time wasted repeatedly on this issue.";
        case 2: return "have already indicated that they are unwilling to change the wage structure at the club as they feel this would jeopardise the club's financial stability.";
        case 6: return "politely remind you that they have already changed the wage structure of the club for you recently.";
        default: return "feel that the current wage structure at the club should allow you to attract players of a sufficient calibre to succeed.";
      }
    case 5:
      switch (code) {
        case 0: return "indicate that they have faith in your ability as a manager and will give you time to turn the club around.";
        case 4: return "are surprised by your request for more time to reshape the squad as the board haven't indicated any displeasure with your performance so far.";
        case 6: return "have already indicated that they are willing to wait for your regime to produce results, however they find your insecurity rather unsettling.";
        default: return "feel that you have had more than enough time to make this team your own.\n\nThe stability of your job will depend upon the results that your team obtain.";
      }
    default:
      return "have turned down your request for bonus payments.";
  }
}

// An unknown nation yields an empty name and class 100, so the text can still be formatted.
CLUB_WORDS nation_words(int32_t nation) {
  CLUB_WORDS w;
  const NATION* n = nation_at(nation);
  w.name = n ? n->nationality : "";
  w.cls = n ? n->nationality_class : 100;
  return w;
}

void link_nation(COMP_TEXT* text, int32_t nation) {
  const NATION* n = nation_at(nation);
  // Runs after the text is finished, because it looks for the name in it. An empty name is ruled
  // out first, as strstr would find it in any text.
  if (n && n->nationality[0] && text->get_text() && std::strstr(text->get_text(), n->nationality))
    text->add_link(n->nationality, LINK_CLUB, first_national_team_index(n->id));
}

// Past the season's allowance the request ends: 12 when it is reached, 10 beyond it at a
// cost in security; 0 while requests remain.
int over_allowance(MANAGER_JOB* j, int count, int allowance, int cost) {
  if (count == allowance) return 12;
  if (count < allowance) return 0;
  j->job_security = security_within(j->job_security - cost);
  return 10;
}

bool copy_label(const char* const* labels, int count, int type, char* buffer, int length) {
  // Types count from 1 while the table counts from 0. A bad type or a buffer shorter than 15
  // leaves the buffer untouched.
  if (type < 1 || type > count || !buffer || length < 15) return false;
  format_text(buffer, static_cast<std::size_t>(length), labels[type - 1]);
  return true;
}

const char* surname_of(int32_t index) {
  const NAME_RECORD* r = second_name_at(index);
  return r ? r->text : "";
}

}  // namespace

bool MANAGER_MANAGER::board_request_label(int type, char* buffer, int length) {
  static constexpr const char* kLabels[] = {"Expand the Stadium", "Invest in youth development",
                                           "Make extra transfer funds available", "Make extra funds for wages available",
                                           "Extra time to rebuild the squad", "Win bonus for upcoming match"};
  return copy_label(kLabels, 6, type, buffer, length);
}

bool MANAGER_MANAGER::fa_request_label(int type, char* buffer, int length) {
  static constexpr const char* kLabels[] = {"Complain about a referee", "Request match postponement"};
  return copy_label(kLabels, 2, type, buffer, length);
}

// Returns the code that was sent, or kNoAnswer. The checks run from the general to the particular,
// and the first to fail ends the request.
int MANAGER_MANAGER::make_board_request(const CLUB* club, int type) {
  const STAFF* m = requesting_manager(club);
  MANAGER_JOB* j = m ? job(club) : nullptr;
  if (!j) return kNoAnswer;
  // Counted before any check, so refused requests use up the allowance too. A plea for time (type
  // 5) is counted but not held to the limit.
  ++j->board_requests;
  auto answer = [&](int code) {
    send_board_answer(club, type, code);
    return code;
  };
  if (type != 5) {
    // A chairman with patience 10 allows 10 / 5 + 2 = 4.
    const int allowance = chairman_data_of(club) ? chairman_patience(club) / 5 + 2 : 3;
    if (const int over = over_allowance(j, j->board_requests, allowance, 250)) return answer(over);
    // A manager this insecure is refused everything but time, which is why type 5 skips this
    // block.
    if (j->job_security < 3500) return answer(5);
  }
  if (type == last_request_type(j) && (j->flags & JOB_REQUEST_REPEAT_BLOCKED)) return answer(3);
  // Stored after the repeat test, which has to compare against the previous request.
  set_last_request_type(j, type);
  const COMP* league = comp_object(club->division);
  const COMP_STATS_TEAM* e = league->stats ? league->stats->find_team(club) : nullptr;
  CLUB_FINANCE* f = finance ? finance->get_club_finance(club) : nullptr;
  if (!e || !f) return kNoAnswer;
  // A plea for time needs no standing in the game, so reputation is not weighed for it.
  if (type != 5 && !carries_weight(m, club)) return answer(11);
  int code = kNoAnswer;
  switch (type) {
    case 1:
      code = stadium_answer(club, j, f);
      if (code == 0) j->flags |= JOB_STADIUM_EXPANSION_GRANTED;
      break;
    case 2:
      code = youth_answer(club, j, f);
      if (code == 0) j->flags |= JOB_YOUTH_INVESTMENT_GRANTED;
      break;
    case 3: code = funds_answer(club, j, f, e); break;
    case 4: code = wages_answer(club, j, f, e); break;
    case 5: code = rebuild_answer(club, m, j); break;
    case 6:
      // A rich club's board lets the bonus go by without a word.
      if (f->balance >= 500000) return kNoAnswer;
      code = 2;
      break;
    default: return kNoAnswer;
  }
  return answer(code);
}

// Returns quietly when the club, its finances, the job or the news system is absent. Security is
// read here, after any deduction for asking too often, so the item holds the lowered value.
void MANAGER_MANAGER::send_board_answer(const CLUB* club, int type, int code) {
  const CLUB_FINANCE* f = club && finance ? finance->get_club_finance(club) : nullptr;
  const MANAGER_JOB* j = job(club);
  if (!f || !j || !news) return;
  NEWS_ITEM item(NEWS_BOARD_ANSWER, 0);
  item.set_param(0, club->id);
  item.set_param(1, type);
  item.set_param(2, code);
  item.set_param(3, j->job_security);
  const int status = f->financial_status();
  item.set_param(4, status == -1 || status == -2 ? 1 : 0);
  news->add_for_club(&item, club);
}

// The count, allowance and penalty work as for the board, but the allowance follows the club's
// reputation and the cost in security is 100.
int MANAGER_MANAGER::make_fa_request(const CLUB* club, int type) {
  const STAFF* m = requesting_manager(club);
  MANAGER_JOB* j = m ? job(club) : nullptr;
  if (!j) return kNoAnswer;
  ++j->fa_requests_made;
  auto answer = [&](int code) {
    send_fa_answer(club, type, code);
    return code;
  };
  const int r = club->reputation;
  // At reputation 3250 or less the allowance is 2: one request is heard and the second is already
  // turned away.
  const int allowance = r > 7750 ? 7 : r > 5250 ? 4 : r > 3250 ? 3 : 2;
  if (const int over = over_allowance(j, j->fa_requests_made, allowance, 100)) return answer(over);
  if (type == 1) {
    const int code = complain_about_referee(club, m);
    return code == kNoAnswer ? kNoAnswer : answer(code);
  }
  if (type != 2) return kNoAnswer;
  int internationals = 0;
  FIXTURE next{};
  const int code = postponement_answer(club, &internationals, &next);
  if (code != 0) return code == kNoAnswer ? kNoAnswer : answer(code);
  // The match is taken out under its old date before it is rescheduled. If that fails the request
  // ends without an answer, and no news promises a change that did not happen.
  if (!fixture_manager || !fixture_manager->remove_fixture(&next)) return kNoAnswer;
  answer(0);
  fixture_manager->reschedule_fixture(&next);
  fixture_manager->add_fixture(&next, 1);
  announce_rescheduled_match(&next, club, internationals);
  return 0;
}

// Tells both sides of the fixture, not just the club that asked, but skips a side without a human
// manager. Nothing is announced before the game's start date.
void MANAGER_MANAGER::announce_rescheduled_match(const FIXTURE* fixture, const CLUB* club, int internationals) {
  if (!fixture || !news || current_date.is_before(game_start_date)) return;
  const COMP_RECORD* comp = comp_at(fixture->comp_id);
  NEWS_ITEM item(NEWS_MATCH_RESCHEDULED, 0);
  item.set_param(0, fixture->home_id);
  item.set_param(1, fixture->away_id);
  item.set_param(2, fixture->comp_id);
  item.set_param(3, club ? club->id : -1);
  item.set_param(4, comp ? comp->nation : -1);
  item.set_param(5, internationals);
  for (const CLUB* side : {club_at(fixture->home_id), club_at(fixture->away_id)})
    if (side && club_has_human_manager(side)) news->add_for_club(&item, side);
}

int MANAGER_MANAGER::board_answer_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  const int type = item->get_param(1), code = item->get_param(2);
  char out[kRequestOut] = "";
  // Each _text method is called in two modes: body 0 gives the title and any other value the full
  // text.
  if (!body) {
    static constexpr const char* kTitles[] = {
        "Board reaction to request to expand stadium", "Board reaction to request for youth investment",
        "Board reaction to request for transfer funds", "Board reaction to request for higher wage budget",
        "Board reaction to request for time to rebuild squad", "Board reaction to request for player bonus payments"};
    if (type < 1 || type > 6) return 0;
    return job_texts::finish(text, format_text(out, sizeof out, kTitles[type - 1]));
  }
  const CLUB_WORDS who = job_texts::club_words(item->get_param(0), true);
  if (!who.club) return 0;
  std::string words;
  // Codes 12 and 10 concern the number of requests, not their subject, so they are handled before
  // the wording by type.
  if (code == 12)
    words = board_words(who, "have dismissed your request but stressed that if the situation changes they will inform you immediately.");
  else if (code == 10)
    words = board_words(who, "have dismissed your request.\n\nThey politely remind you that your job is to manage the team and not to run the business side of the club.");
  else
    words = board_words(who, board_continuation(type, code, item, who.club));
  job_texts::finish(text, words.c_str());
  job_texts::link_club(text, who);
  return 1;
}

int MANAGER_MANAGER::fa_answer_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  const int type = item->get_param(1), code = item->get_param(2);
  char out[kRequestOut] = "";
  if (!body) {
    if (type != 1 && type != 2) return 0;
    return job_texts::finish(text, format_text(out, sizeof out, type == 1 ? "FA reaction to complaint about referee"
                                                                          : "FA reaction to request for match postponement"));
  }
  const char* rest = nullptr;
  if (code == 12)
    rest = "indicate that your appeals have already taken up a lot of their time and they would feel it pointless to encourage you further by granting your request.\n\nThey would ask you to moderate you appeals in future seasons.";
  else if (code == 10)
    rest = "has dismissed your request.\n\nThey remind you that you have already raised this request before and indicate that they will write to your chairman to ask him to ensure that you not to waste their time in this manner again.";
  else if (type == 1)
    rest = code == 0 ? "indicate that yours is not the only complaint against this referee.\n\nThey feel that he is not performing his duties properly and he has been dismissed."
                     : "understand that it can be frustrating when refereeing decisions go against your team.\n\nHowever in this instance they back the referee in his decisions.";
  else
    rest = code == 0 ? "indicate that as you have several internationals unavailable currently they will reschedule your next league game."
           : code == 6 ? "indicate that unfortunately due to the packed fixture schedule they are unable to reschedule your next match."
                       : "indicate that they are unable to comply with your request to reschedule your next league fixture.";
  const CLUB_WORDS nation = nation_words(item->get_param(3));
  const std::string tmpl = std::string("The {}<%s - Nationality (eg. English)>{} Football Association ") + rest;
  // Formatting has to come before the links below, since link_nation searches the finished text
  // for the nationality.
  format_text(out, sizeof out, tmpl.c_str(), nation.cls, nation.cls, nation.name);
  job_texts::finish(text, out);
  link_nation(text, item->get_param(3));
  job_texts::link_club(text, job_texts::club_words(item->get_param(0), true));
  return 1;
}

int MANAGER_MANAGER::rescheduled_match_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  char out[kRequestOut] = "";
  if (!body) return job_texts::finish(text, format_text(out, sizeof out, "Match rescheduled after appeal"));
  const CLUB_WORDS nation = nation_words(item->get_param(4));
  const CLUB_WORDS home = job_texts::club_words(item->get_param(0), false);
  const CLUB_WORDS away = job_texts::club_words(item->get_param(1), false);
  // Six brace values for three names come first, then the names in the order they appear.
  format_text(out, sizeof out,
              "The {}<%s - Nationality (eg. English)>{} Football Association have agreed to reschedule the forthcoming "
              "match between {}<%s - Home Club Name(e.g.Man City)>{} and {}<%s - Away Club Name(e.g.Arsenal)>{} "
              "because of international call-ups.",
              nation.cls, nation.cls, home.cls, home.cls, away.cls, away.cls, nation.name, home.name, away.name);
  job_texts::finish(text, out);
  job_texts::link_club(text, home);
  job_texts::link_club(text, away);
  link_nation(text, item->get_param(4));
  return 1;
}

int MANAGER_MANAGER::referee_dismissed_text(const NEWS_ITEM* item, int body, COMP_TEXT* text) {
  if (!item || !text) return 0;
  char out[kRequestOut] = "";
  if (!body) return job_texts::finish(text, format_text(out, sizeof out, "FA react to ref complaint"));
  const CLUB_WORDS nation = nation_words(item->get_param(0));
  // Both surnames were saved as name indices, so the dismissed referee can still be named although
  // his entry now holds his successor.
  const char* old_name = surname_of(item->get_param(1));
  const char* new_name = surname_of(item->get_param(2));
  const STAFF* reader = news_text_reader();
  // Parameter 3 is the manager who complained. He is told that his was not the only complaint;
  // other readers get a version that credits the assessors and does not mention him.
  if (reader && reader->id == item->get_param(3))
    format_text(out, sizeof out,
                "The {}<%s - Nationality (eg. English)>{} Football Association indicate that yours is not the only "
                "complaint against Mr. <%s - Referee Surname (eg. Pargeter)>.\n\nThey feel that he is not performing "
                "his duties properly and he has been dismissed.\n\nHis duties will now be fulfilled by Mr <%s - "
                "Replacement referee surname (eg. Brackley)>.",
                nation.cls, nation.cls, nation.name, old_name, new_name);
  else
    format_text(out, sizeof out,
                "The {}<%s - Nationality (eg. English)>{} Football Association indicate that their assessors have been "
                "very critical of Mr. <%s - Referee Surname (eg. Pargeter)>{} judgement in recent games.\n\nThey feel "
                "that he is not performing his duties properly and is he has been dismissed.\n\nHis duties will now be "
                "fulfilled by Mr <%s - Replacement referee surname (eg. Brackley)>.",
                nation.cls, nation.cls, 100, nation.name, old_name, new_name);
  job_texts::finish(text, out);
  link_nation(text, item->get_param(0));
  return 1;
}
