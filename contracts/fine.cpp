// The fines: a disciplinary action, whether the player's record justified it, everyone's
// reactions, the daily pass and the member.
#include "contracts/fine.h"

#include <algorithm>
#include <cstring>

#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/non_player.h"
#include "database/player.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "news/media.h"
#include "news/news.h"
#include "people/manager_manager.h"
#include "people/player_stats.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/member_in.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"

// Carries out disciplinary actions against players and keeps what follows from them: records of
// recent actions, a running count of unjustified ones for each club, and coaches' reports waiting
// to be posted. discipline_player drives it: it asks is_justified, then either settles how the
// player takes a deserved action, or goes to board_hears and, if that allows, player_reacts. The
// record is written last and weighs on later is_justified calls until it expires. daily_update
// removes expired records and posts due reports. The three tables are saved and loaded together as
// one archive member, and damaged data marks the object as refused.
FINE* fine_manager = nullptr;

namespace fine_detail {
constexpr const char* kSource = "fine";
constexpr int kArchiveTag = 22;
// The lists' counts are 16-bit node counts.
constexpr int32_t kMostRecords = FINE_MOST_RECORDS;
// The grievances the fines read and give.
constexpr uint32_t kCannotAdapt = 0x20, kTreatedUnfairly = 0x200, kPlayersNotRespected = 0x400,
                   kLaxDiscipline = 0x10000000;
// A job record's confidences the board moves: job security, the players' and the general.
constexpr int kJobSecurity = 0, kPlayerConfidence = 2, kGeneralConfidence = 3;
constexpr int32_t kBoardDeparture = 65;

// A negative count becomes 0, so it can size the counts table and be compared with the length of a
// loaded one.
int32_t club_count_of_world() { return std::max<int32_t>(db_club_count, 0); }

bool is_person(int32_t p) { return p >= 0 && p < db_staff_count; }

// A 1..20 value one step up or down, kept within the scale.
void raise(uint8_t& v) {
  if (v < 20) ++v;
}
void lower(uint8_t& v) {
  if (v > 1) --v;
}

int reputation_of(const STAFF* person) {
  const PLAYER* p = player_data_of(person);
  return p ? p->current_reputation : 0;
}

void change_happiness(STAFF_CONTRACT* c, int step) { c->change_happiness(step); }

// What the last match of the player's club (within eight weeks) holds of him.
struct LAST_MATCH {
  bool played = false;  // a stored match was found
  bool side = false;    // his club was a side of it
  // Points into the record below, so a copy of this struct would still point at the first one's
  // record. Fill it in place and keep it alive while the entry is in use.
  const TEAM_SHEET_ENTRY* entry = nullptr;
  MATCH_RECORD record{};
};
// Walks the club's fixtures back from the end of the list and stops at the first one with a stored
// match record. If the club is neither home nor away in that record, played is true, side is false
// and entry stays null. Without a club, fixtures or match store the output keeps its defaults.
void read_last_match(const CLUB* club, const STAFF* player, LAST_MATCH* out) {
  if (!club || !fixture_manager || !match_stats_store) return;
  const DATE today = current_date;
  const DATE from = today.subtract_weeks(8);
  LLIST fixtures;
  fixtures.init();
  fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), today.get_day_of_year(), today.get_year(),
                                        club->id, &fixtures, -1, -2, -1);
  for (LLIST_NODE* n = fixtures.last; n; n = n->previous) {
    FIXTURE f;
    // Copied out by bytes, so the node's data need not be aligned as a FIXTURE.
    std::memcpy(&f, n->data, sizeof f);
    if (f.match_number < 0 || !match_stats_store->read_record(f.match_number, &out->record)) continue;
    out->played = true;
    const int side = out->record.home == club->id ? 0 : out->record.away == club->id ? 1 : -1;
    out->side = side >= 0;
    if (side >= 0)
      for (const TEAM_SHEET_ENTRY& e : out->record.sheets[side].entries)
        if (e.person == player->id) out->entry = &e;
    break;
  }
  // Both ways out of the loop come through here, so the list's nodes are released whether or not a
  // match was found.
  fixtures.clear();
}

bool card_for_violence(const TEAM_SHEET_ENTRY& e) {
  return e.first_card_reason == 11 || e.first_card_reason == 12 || e.second_card_reason == 11 ||
         e.second_card_reason == 12;
}
}  // namespace fine_detail

using namespace fine_detail;

// Returns 0 when the save's data was refused, but the manager stays in place then, with no records
// and zero counts. Any earlier manager is deleted first.
int create_fine_manager(const char* save_path) {
  destroy_fine_manager();
  fine_manager = new FINE(save_path);
  return fine_manager->refused() ? 0 : 1;
}

void destroy_fine_manager() {
  delete fine_manager;
  fine_manager = nullptr;
}

// The largest size the member can have, used as the read limit: three 4-byte counts, one byte for
// each club, and both record tables at full length. The 64-bit casts keep the products from
// overflowing an int.
int64_t fine_member_most(int32_t clubs) {
  return 4 + int64_t{FINE_MOST_RECORDS} * static_cast<int64_t>(sizeof(FINE_RECORD)) + 4 + std::max(clubs, 0) + 4 +
         int64_t{FINE_MOST_RECORDS} * static_cast<int64_t>(sizeof(COACH_REACTION));
}

// The counts start at zero, one for each club, before any load, so a save without the member or a
// refused one still leaves a table of the right size.
FINE::FINE(const char* save_path) : counts_(static_cast<std::size_t>(club_count_of_world()), 0) {
  if (save_path) load_from_disk(save_path);
}

// ---- the member ----

std::vector<uint8_t> FINE::member_bytes() const {
  // The order of records, counts and reactions is the file layout; load_member reads them back in
  // the same order, so both must change together.
  std::vector<uint8_t> out;
  append_counted<int32_t>(out, records_);
  append_counted<int32_t>(out, counts_);
  append_counted<int32_t>(out, reactions_);
  return out;
}

int FINE::save_to_disk(const char* save_path) const {
  if (!save_path) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!zwrite_member(save_path, FINE_MEMBER, kArchiveTag, member_bytes())) {
    report_failure(kSource, __LINE__, "FINE::save_to_disk() : unable to write fine.dat");
    return 0;
  }
  return 1;
}

// Returns 0 in two different cases: no member to read, which is normal and leaves refused_ alone,
// and a member that can't be read or fails its checks, which sets refused_ and so makes
// create_fine_manager fail.
int FINE::load_from_disk(const char* save_path) {
  std::vector<ZMEMBER> members;
  // A save from before the fines were kept has none: its clubs start with clean records.
  if (!save_path || !zlist_members(save_path, members) || zmember_size(members, FINE_MEMBER) < 0) return 0;
  const int64_t most = fine_member_most(club_count_of_world());
  std::vector<uint8_t> bytes;
  if (!zread_member(save_path, FINE_MEMBER, static_cast<std::size_t>(most), bytes)) {
    refused_ = true;
    report_failure(kSource, __LINE__, "FINE::load_from_disk() : unable to read fine.dat", FailureKind::load_game);
    return 0;
  }
  if (!load_member(bytes.data(), bytes.size())) {
    refused_ = true;
    return 0;
  }
  return 1;
}

// Parses into local tables and moves them into the object only after every check has passed, so a
// damaged member leaves the present state untouched. Bytes left over after the third table count
// as damage too.
int FINE::load_member(const uint8_t* data, std::size_t size) {
  auto fail = [](int line) {
    report_failure(kSource, line, "FINE::load_from_disk() : fine.dat is damaged", FailureKind::load_game);
    return 0;
  };
  if (!data && size) return fail(__LINE__);
  MEMBER_IN in{data, size};
  std::vector<FINE_RECORD> records;
  std::vector<uint8_t> counts;
  std::vector<COACH_REACTION> reactions;
  if (!in.counted(&records, kMostRecords) || !in.counted(&counts, kMostRecords) ||
      !in.counted(&reactions, kMostRecords) || in.left() != 0)
    return fail(__LINE__);
  // The counts are the world's clubs'; every record names a person of the world.
  if (static_cast<int32_t>(counts.size()) != club_count_of_world()) return fail(__LINE__);
  for (const uint8_t c : counts)
    if (c > FINE_MOST_COUNT) return fail(__LINE__);
  for (const FINE_RECORD& r : records)
    if (!is_person(r.person) || r.reason > FINE_ABSENT || r.justified > 1) return fail(__LINE__);
  for (const COACH_REACTION& r : reactions)
    if (!is_person(r.coach) || !is_person(r.player) || r.kind < 1 || r.kind > 2) return fail(__LINE__);
  records_ = std::move(records);
  counts_ = std::move(counts);
  reactions_ = std::move(reactions);
  return 1;
}

// ---- the counts ----

uint8_t* FINE::count_of(const CLUB* club) {
  return club && club->id >= 0 && static_cast<std::size_t>(club->id) < counts_.size()
             ? &counts_[static_cast<std::size_t>(club->id)]
             : nullptr;
}

int FINE::club_count(const CLUB* club) const {
  return club && club->id >= 0 && static_cast<std::size_t>(club->id) < counts_.size()
             ? counts_[static_cast<std::size_t>(club->id)]
             : 0;
}

// Integer halving rounds down, so 5 becomes 2 and 1 becomes 0.
void FINE::halve_club_count(const CLUB* club) {
  if (uint8_t* c = count_of(club)) *c = static_cast<uint8_t>(*c / 2);
}

void FINE::reset_club_count(const CLUB* club) {
  if (uint8_t* c = count_of(club)) *c = 0;
}

// Leaves an empty string when the buffer holds fewer than 50 characters, rather than a cut-off
// one. The reason is used directly as the index into both tables, so their order must follow the
// reason values.
void FINE::format_reason(int reason, char* out, int capacity, int lower_case) {
  if (!out || capacity <= 0) return;
  out[0] = 0;
  if (capacity < 50) return;
  // ldb-templates
  static constexpr const char* kReasons[] = {"No Reason", "Unprofessional Behaviour", "Dismissal in prior match",
                                             "Violent Behaviour", "Poor performance"};
  // ldb-templates
  static constexpr const char* kLower[] = {"no reason", "unprofessional behaviour", "dismissal in prior match",
                                           "violent behaviour", "poor performance"};
  // An action against a man absent without leave reads as no reason.
  const int r = reason >= FINE_UNPROFESSIONAL && reason <= FINE_POOR_PERFORMANCE ? reason : FINE_NO_REASON;
  format_text(out, static_cast<std::size_t>(capacity), lower_case ? kLower[r] : kReasons[r]);
}

// ---- justification ----

bool FINE::is_justified(const STAFF* player, int severity, int reason) {
  STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(player) : nullptr;
  const CLUB* club = contract ? club_at(contract->club) : nullptr;
  if (!player || !club) return false;
  const DATE today = current_date;
  // Earlier actions still in force count against a new one. An unjustified one rules it out at
  // once; a justified one rules it out only on a zero draw from his professionalism. A record
  // expiring today no longer counts.
  for (const FINE_RECORD& r : records_) {
    if (r.person != player->id || !DATE(r.expiry).is_after(today)) continue;
    if (!r.justified) return false;
    if (get_random(player->professionalism) == 0) return false;
  }
  if (reason < FINE_UNPROFESSIONAL || reason > FINE_ABSENT) return false;
  LAST_MATCH last;
  read_last_match(club, player, &last);
  // The club's last stored match doesn't list the club as a side, so nothing can be judged from
  // it.
  if (last.played && !last.side) return false;
  const TEAM_SHEET_ENTRY* e = last.entry;
  const PLAYER* data = player_data_of(player);
  switch (reason) {
    case FINE_DISMISSAL:
      // A card for violence supports any severity. Two bookings support only a warning, and a red
      // card with fewer than two bookings supports anything short of two weeks.
      return e && (card_for_violence(*e) || (e->bookings == 2 && severity == FINE_WARNING) ||
                   (e->red_cards == 1 && e->bookings < 2 && severity < FINE_TWO_WEEKS));
    case FINE_VIOLENCE:
      return e && card_for_violence(*e);
    case FINE_POOR_PERFORMANCE: {
      if (!data || !player_stats) return false;
      // The last rating is 6.5 exactly when he has none recorded.
      const float last_rating = player_stats->last_rating(data);
      // The rating is cut to a whole number: 3.9 becomes 3 and justifies any severity, 4.8 becomes
      // 4 and allows up to one week, 5.9 becomes 5 and allows only a warning. From 6 up nothing is
      // justified.
      const int r = last_rating == 6.5f ? 0 : static_cast<int>(last_rating);
      if (r == 0) return false;
      if (r < 4) return true;
      if (r == 4) return severity <= FINE_ONE_WEEK;
      return r == 5 && severity == FINE_WARNING;
    }
    default:
      break;
  }
  // Only unprofessional behaviour and absence get this far. Each of these grounds is enough at any
  // severity.
  if ((media && media->find_person_value(player) != 0) || (awol_manager && awol_manager->is_awol(player)) ||
      (awol_manager && awol_manager->is_missing_training(player)))
    return true;
  const bool worry = awol_manager && awol_manager->has_fitness_worry(player);
  // An unhappy, idle and unprofessional player who outranks his club: with a club reputation of
  // 5000 his own must be above 5250. discipline_player repeats these limits when it decides
  // whether the action shakes him out of it.
  const bool sulking = data && contract->happiness < -25 && data->work_rate <= 9 && player->professionalism <= 9 &&
                       club->reputation + 250 < data->current_reputation;
  if ((worry && severity != FINE_TWO_WEEKS) || sulking) return true;
  if (e) {
    if (e->bookings == 1) {
      const int r = e->first_card_reason;
      if ((r == 1 || r == 2 || r == 4 || r == 5 || r == 6 || r == 8) && severity == FINE_WARNING) return true;
    } else if (card_for_violence(*e) || (e->bookings == 2 && severity <= FINE_ONE_WEEK) ||
               (e->red_cards == 1 && e->bookings < 2)) {
      return true;
    }
  }
  // With no other ground, a warning can still pass: temperament 10 and pressure 10 make any draw
  // below 20 enough. Heavier actions need a zero from a draw on 100.
  if (severity == FINE_WARNING) return get_random(50) < player->temperament + player->pressure;
  return get_random(100) == 0;
}

// ---- the action ----

void FINE::discipline_player(const STAFF* p, int severity, int reason) {
  STAFF* player = staff_at(p ? p->id : -1);
  PLAYER* data = player_data_of(player);
  STAFF_CONTRACT* main = contract_manager && player ? contract_manager->get_contract(player) : nullptr;
  CLUB* club = main ? club_at(main->club) : nullptr;
  STAFF_CONTRACT* contract = club ? contract_manager->get_contract_with_club(player, club) : nullptr;
  if (!data || is_seat_index(player->id) || !contract) return;
  const int w = std::clamp(severity, FINE_WARNING, FINE_TWO_WEEKS);
  int d = std::clamp(reason, FINE_NO_REASON, FINE_ABSENT);
  // A vague charge against a player who is absent without leave becomes absence, before
  // is_justified and the news see the reason.
  if ((d == FINE_NO_REASON || d == FINE_UNPROFESSIONAL) && awol_manager && awol_manager->is_awol(player))
    d = FINE_ABSENT;
  ++actions_;
  const bool justified = is_justified(player, w, d);
  if (justified) {
    ++justified_;
    // A deserved action can settle squad mates' complaints about lax discipline. The draw uses the
    // disciplined player's professionalism, not the mate's.
    FOR_EACH_LINK(club->squad, place) {
      const LINK mate_id = club->squad[place];
      const STAFF* mate = staff_at(mate_id);
      if (!mate || mate == player) continue;
      STAFF_CONTRACT* k = contract_manager->get_contract_with_club(mate, club);
      if (k && (k->grievances & kLaxDiscipline) && get_random(player->professionalism) != 0)
        k->clear_grievance(kLaxDiscipline);
    }
    const int prof = player->professionalism;
    // For these reasons a player above the professionalism limit accepts without a draw. Other
    // reasons, and players at or below the limit, are left to the draw below.
    const bool fairness_skipped = ((d == FINE_DISMISSAL || d == FINE_VIOLENCE) && prof > 2) ||
                                  (d == FINE_UNPROFESSIONAL && prof > 4);
    if (!fairness_skipped && get_random(prof) == 0) {
      post_reaction_news(player, club, w, d, FINE_FELT_UNFAIR, 0);
      contract->add_grievance(kTreatedUnfairly);
      if ((contract->grievances & kCannotAdapt) && get_random(player->pressure) == 0 && player->loyalty <= 4 &&
          get_random(player->temperament * (player->temperament + 5)) == 0 && awol_manager)
        awol_manager->go_awol(player, nullptr, 0);
    } else {
      // t collects what changed, one bit each, for the news: 1 professionalism, 2 work rate, 4
      // temperament, 8 aggression, 16 determination. u is 1 when restlessness fell and 2 when it
      // rose, and becomes the kind of the coach's report.
      int t = 0, u = 0;
      switch (d) {
        case FINE_UNPROFESSIONAL:
          if (player->professionalism < w + 8 && get_random(player->professionalism) != 0) {
            raise(player->professionalism);
            t = 1;
          }
          // Reads professionalism after the possible raise above, so a 9 just raised to 10 fails
          // the limit here. If the raise did happen, the draw no longer matters.
          if (contract->happiness < -25 && data->work_rate < 10 && player->professionalism < 10 &&
              data->current_reputation > club->reputation + 250 && (get_random(player->professionalism) != 0 || t == 1)) {
            raise(data->work_rate);
            contract->happiness = 0;
            t |= 2;
          }
          break;
        case FINE_DISMISSAL:
          if (player->temperament < w + 8 && get_random(player->temperament) == 0) {
            raise(player->temperament);
            t = 4;
          }
          break;
        case FINE_VIOLENCE: {
          // A heavier action reaches milder players: each step of w lowers the aggression needed
          // by one, while the temperament limit below rises by one.
          if (data->aggression > 14 - w) {
            const int32_t calm = get_random(21);
            if (calm < get_random(data->aggression)) {
              lower(data->aggression);
              t = 8;
            }
          }
          if (player->temperament < w + 10 && get_random(player->temperament) == 0) {
            raise(player->temperament);
            t |= 4;
          }
          break;
        }
        case FINE_POOR_PERFORMANCE: {
          // The ceiling for improvement: determination and work rate rise only while below w + 14,
          // so heavier actions can still lift better players.
          const int x = w + 14;
          if (player->determination < x) {
            // Each draw goes into its own local because C++ doesn't fix the order of two calls
            // within one comparison; this keeps the random sequence the same everywhere.
            const int32_t a = get_random(player->determination);
            const int32_t b = get_random(21);
            if (a < b) {
              const int32_t c = get_random(player->professionalism);
              if (c > get_random(10)) {
                raise(player->determination);
                t = 16;
              }
            }
          }
          if (data->work_rate < x) {
            const int32_t a = get_random(21);
            if (a > data->work_rate) {
              const int32_t c = get_random(player->professionalism);
              if (c > get_random(10)) {
                raise(data->work_rate);
                t |= 2;
              }
            }
          }
          if (STAFF_RUNTIME* runtime = contract_manager->person_entry(player)) {
            const int32_t a = get_random(30);
            // Pressure decides which way restlessness goes. Handling it well halves a value above
            // 12, so 13 becomes 6; otherwise a draw above his pressure adds at least 1, but only
            // from below 30.
            if (a < player->pressure && runtime->restlessness > 12) {
              runtime->restlessness = static_cast<uint8_t>(runtime->restlessness / 2);
              u = 1;
            } else {
              const int32_t b = get_random(10);
              if (player->pressure < b && runtime->restlessness < 30) {
                runtime->restlessness = static_cast<uint8_t>(runtime->restlessness + get_random(10) + 1);
                u = 2;
              }
            }
          }
          break;
        }
        default:
          break;
      }
      post_reaction_news(player, club, w, d, FINE_ACCEPTED, t);
      // Only a club with a human manager gets a report, and only if a draw on the assistant's man
      // management beats another draw plus 5. The report is queued by ids with a due date at least
      // two days ahead, for daily_update to post.
      if (u && is_human_managed_club(club, 0, 1, nullptr, nullptr)) {
        const STAFF* assistant = staff_at(club->assistant_manager);
        const NON_PLAYER* np = non_player_data_of(assistant);
        if (np) {
          const int32_t a = get_random(rating_from_value(np, np->man_management));
          if (a > get_random(6) + 5 && static_cast<int32_t>(reactions_.size()) < kMostRecords) {
            COACH_REACTION r{};
            r.coach = assistant->id;
            r.player = player->id;
            r.kind = static_cast<uint8_t>(u);
            r.due = current_date.add_days(static_cast<int16_t>(get_random(5) + 2));
            reactions_.push_back(r);
          }
        }
      }
    }
  } else if (!board_hears(club, w, d) || !player_reacts(player, club, w, d)) {
    return;
  }
  // Reached for every justified action and for unjustified ones that both the board and the player
  // let through. When the table is full the action's effects stand but no record is kept.
  if (static_cast<int32_t>(records_.size()) >= kMostRecords) return;
  FINE_RECORD record{};
  record.person = player->id;
  record.reason = static_cast<uint8_t>(d);
  record.justified = justified ? 1 : 0;
  record.expiry = current_date.add_weeks(static_cast<int16_t>(w));
  records_.push_back(record);
}

// Counts an unjustified action against the club and lets the board respond. A false result stops
// discipline_player before player_reacts, so the player doesn't respond and no record is stored.
bool FINE::board_hears(const CLUB* club, int w, int d) {
  const STAFF* chairman = staff_at(club->chairman);
  const NON_PLAYER* chair = non_player_data_of(chairman);
  // Integer division: a patience of 12 gives 3 + 5 = 8, the same as for a club whose chairman has
  // no such data.
  const int tolerance = chair ? chair->patience / 4 + 5 : 8;
  uint8_t* count = count_of(club);
  int n = 0;
  if (count) {
    *count = static_cast<uint8_t>(std::min<int>(*count + 1, FINE_MOST_COUNT));
    n = *count;
  }
  STAFF* human = nullptr;
  // The human manager may lose up to a draw on w + 1 in loyalty, never falling below 1. This comes
  // before the job lookup, so it applies even if the club has no job record.
  if (is_human_managed_club(club, 0, 1, &human, nullptr) && human && get_random(3) != 0) {
    const int32_t loss = get_random(w + 1);
    human->loyalty = static_cast<uint8_t>(std::max(1, human->loyalty - loss));
  }
  MANAGER_JOB* job = manager_manager ? manager_manager->job(club) : nullptr;
  if (!job) return true;
  // Job security above 4249 shields the manager: however high the count, he only takes the small
  // losses at the end.
  if (job->job_security <= 4249 && n > tolerance) {
    int change = -500;
    if (chair) {
      // The first action past the limit, if given for no reason, costs the manager his job: with a
      // tolerance of 8, that is when the count reaches 9. Other cases lose job security by 100 for
      // each point of the chairman's discipline, so 10 gives -1000.
      if (d == FINE_NO_REASON && n == tolerance + 1) {
        manager_manager->departures().push_back(JOB_DEPARTURE{1, static_cast<uint8_t>(kBoardDeparture), club->id});
        job->flags = static_cast<uint8_t>(job->flags | JOB_LEAVING);
        post_board_news(club, 0);
        return false;
      }
      change = -100 * chair->discipline;
    }
    manager_manager->change_confidence(club, kJobSecurity, change);
    manager_manager->change_confidence(club, kPlayerConfidence, -250);
    manager_manager->change_confidence(club, kGeneralConfidence, -250);
    post_board_news(club, 0);
    return false;
  }
  // Exactly at the limit the board gives notice through the news but lets the action go on to the
  // player.
  if (job->job_security <= 4249 && n == tolerance) {
    manager_manager->change_confidence(club, kPlayerConfidence, -100);
    manager_manager->change_confidence(club, kGeneralConfidence, -100);
    post_board_news(club, 1);
    return true;
  }
  manager_manager->change_confidence(club, kPlayerConfidence, -50);
  manager_manager->change_confidence(club, kGeneralConfidence, -50);
  return true;
}

// Plays out the response to an unjustified action the board let through. A false result means no
// record is stored, though grievances and happiness changes already made here remain.
bool FINE::player_reacts(const STAFF* p, const CLUB* club, int w, int d) {
  STAFF* player = staff_at(p->id);
  STAFF_CONTRACT* contract = contract_manager->get_contract_with_club(player, club);
  if (!contract) return false;
  const int reputation = reputation_of(player);
  // Must be read before any grievance is added below, since the new one would make this true for
  // everybody.
  const bool minds = contract->grievances != 0 || (player_data_of(player) && reputation > club->reputation);
  if (!minds) {
    post_reaction_news(player, club, w, d, FINE_FELT_UNFAIR, 0);
    contract->add_grievance(kTreatedUnfairly);
    change_happiness(contract, get_random(player->loyalty) == 0 ? -15 * w : -5 * w);
    return true;
  }
  // This loss comes on top of the one below, so a player who minds and draws nonzero loses 25 or
  // 35 times w in all.
  change_happiness(contract, -20 * w);
  if (get_random(player->loyalty) != 0) {
    post_reaction_news(player, club, w, d, FINE_FELT_UNFAIR, 0);
    contract->add_grievance(kTreatedUnfairly);
    change_happiness(contract, get_random(player->loyalty) == 0 ? -15 * w : -5 * w);
  } else {
    contract->add_grievance(kTreatedUnfairly);
    const STAFF* manager = staff_at(club->manager);
    if (get_random(player->professionalism / 2) == 0) add_disliked_club(player, club, 1);
    if (get_random(player->professionalism / 2) == 0 && manager) add_disliked_person(player, manager, 1);
    if (const STAFF* chairman = staff_at(club->chairman); chairman && get_random(chairman->temperament) == 0)
      add_disliked_person(chairman, player, 1);
  }
  // A warning usually ends here, before the squad gets involved: it goes on only when both draws
  // are zero.
  if (w == FINE_WARNING) {
    const int32_t a = get_random(player->professionalism);
    if (a != 0 || get_random(2) != 0) return false;
  }
  bool protested = false;
  const STAFF* manager = staff_at(club->manager);
  FOR_EACH_LINK(club->squad, place) {
    const LINK mate_id = club->squad[place];
    const STAFF* mate = staff_at(mate_id);
    if (!mate || mate == player || !player_data_of(mate)) continue;
    // n is the mate's resistance to siding with the player, lowered by the player's standing.
    // Loyalty 7 becomes 5 if the player outranks him by more than 1250, 4 if the player is also
    // above 3250 and his club, and 3 if he is a favourite; he then sides on a zero draw from 3.
    int n = mate->loyalty;
    if (reputation_of(mate) + 1250 < reputation) n -= n > 5 ? 2 : 1;
    if (reputation > 3250 && reputation > club->reputation) n -= n >= 6 ? 2 : n >= 1 ? 1 : 0;
    bool sides = false;
    if (is_favourite_person(player, mate)) {
      // A favourite counted above 15 or exactly at zero sides with him without a draw.
      if (n > 15 || n == 0)
        sides = true;
      else
        n -= n >= 6 ? 2 : 1;
    }
    // The steps above can take a loyalty of 0 below zero. Brought back to 0, it means siding at
    // once, with no draw made on it.
    n = std::max(n, 0);
    if (!sides) sides = n == 0 || get_random(n) == 0;
    if (!sides) continue;
    if (STAFF_CONTRACT* k = contract_manager->get_contract_with_club(mate, club)) k->add_grievance(kPlayersNotRespected);
    // The protest makes the news once, with the first mate who sides; later ones only add their
    // grievances and dislikes.
    if (!protested) post_reaction_news(player, club, w, d, FINE_SQUAD_PROTESTS, 0);
    protested = true;
    if (get_random(mate->professionalism) == 0 && manager) add_disliked_person(mate, manager, 1);
  }
  if ((contract->grievances & kCannotAdapt) && get_random(player->pressure) == 0 && player->loyalty < 10 && awol_manager)
    awol_manager->go_awol(player, nullptr, 0);
  return true;
}

// ---- the daily pass ----

void FINE::daily_update() {
  const DATE today = current_date;
  for (std::size_t i = 0; i < records_.size(); ++i)
    if (DATE(records_[i].expiry).is_before(today)) {
      records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i));
      // The erase shifts the later records down, so the walk ends here instead of going on with an
      // index that would skip one.
      break;
    }
  for (std::size_t i = 0; i < reactions_.size(); ++i) {
    if (!DATE(reactions_[i].due).is_before(today)) continue;
    // Copied before the erase, which would leave a reference pointing at the next report or past
    // the end.
    const COACH_REACTION report = reactions_[i];
    reactions_.erase(reactions_.begin() + static_cast<std::ptrdiff_t>(i));
    const STAFF* coach = staff_at(report.coach);
    // The report is already off the list, so if the coach has been in his club job for 30 days or
    // less, or is out injured, it is dropped rather than put off.
    if (coach && today.days_between(coach->club_job_date) > 30 &&
        !(injury_manager && injury_manager->get_injury_state(coach) == INJURY_STATE_OUT))
      post_coach_news(report);
    break;
  }
}
