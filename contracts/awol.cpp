// Players absent without leave, missing training and worrying their coaches with their
// fitness: the tracker, its daily pass and its member.
#include "contracts/awol.h"

#include <algorithm>
#include <cstring>

#include "contracts/contract_manager.h"
#include "contracts/fine.h"
#include "database/attributes.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/non_player.h"
#include "database/player.h"
#include "match/injury_manager.h"
#include "news/media.h"
#include "news/news.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/member_in.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

// The pointer owns the tracker: create_awol_manager makes it, and destroy_awol_manager deletes it
// and sets the pointer back to null, so a user must test it first.
AWOL* awol_manager = nullptr;

namespace awol_detail {
constexpr const char* kSource = "awol";
constexpr int kArchiveTag = 22;
constexpr int32_t kMostEntries = AWOL_MOST_ENTRIES;
// The grievances the tracker reads and gives.
constexpr uint32_t kFeudWithTeamMate = 0x800, kDislikesManager = 0x2000, kLaxDiscipline = 0x10000000;

// Clamped at zero because the result becomes the size of the flag vector, where a negative count
// would turn into a huge unsigned one.
int32_t people_count() { return std::max<int32_t>(db_staff_count, 0); }

// The test is strict: an entry dated the 10th is not yet due on the 10th, but is from the 11th on.
bool due(const DATE& day, const DATE& today) { return day.is_before(today); }

// The person's main contract and its club; none for a trial, which binds him to no club.
STAFF_CONTRACT* main_contract(const STAFF* person) {
  return contract_manager && person ? contract_manager->get_contract(person) : nullptr;
}
CLUB* contract_club(const STAFF* person) {
  const STAFF_CONTRACT* c = main_contract(person);
  return c ? club_at(c->club) : nullptr;
}

// A personality value one lower, kept at 1, when it is above 1 and the draw says so.
void lower(uint8_t& value, bool draw_says) {
  // The caller works out draw_says before the call, so its random draw is spent even when the
  // value already stands at 1.
  if (value > 1 && draw_says) --value;
}

// A list of records whose count must fit what is left; each names a person of the table.
template <class T>
bool read_list(MEMBER_IN& in, int32_t people, std::vector<T>* out) {
  if (!in.counted(out, kMostEntries)) return false;
  // One id outside 0 to people - 1 refuses the whole list, since the ids are later used to look up
  // staff records. An empty list passes.
  return std::all_of(out->begin(), out->end(), [people](const T& e) { return e.person >= 0 && e.person < people; });
}

}  // namespace awol_detail

using namespace awol_detail;

// Upper bound that load_from_disk passes when it reads the member. The flags hold absences and
// missed training to one entry per person, so those lists count at most min(people, 65535);
// worries have no flag and one man may have several, so they count the full 65535. For 1,000
// people that is 1,004 bytes of flags with their count, 12,004 and 13,004 for the first two lists
// and 1,114,099 for the worries: 1,140,111 in all.
int64_t awol_member_most(int32_t people) {
  const int64_t n = std::max(people, 0);
  return 4 + n + 4 + std::min<int64_t>(n, kMostEntries) * static_cast<int64_t>(sizeof(AWOL_ABSENCE)) + 4 +
         std::min<int64_t>(n, kMostEntries) * static_cast<int64_t>(sizeof(AWOL_MISSED_TRAINING)) + 4 +
         int64_t{kMostEntries} * static_cast<int64_t>(sizeof(AWOL_FITNESS_WORRY));
}

// The world's people must be loaded before this call, because the constructor sizes the flags by
// their count. After a refusal the tracker still exists, empty, and the 0 is the caller's sign to
// give up the load.
int create_awol_manager(const char* save_path) {
  destroy_awol_manager();
  awol_manager = new AWOL(save_path);
  return awol_manager->refused() ? 0 : 1;
}

void destroy_awol_manager() {
  delete awol_manager;
  awol_manager = nullptr;
}

// The flags and the first two lists form a pair: a flag bit answers whether a man is away at once,
// while the list entry holds the date on which it ends. go_awol, miss_training and the clearing
// methods change both together, and a new method must do the same. Fitness worries have a list but
// no flag.
AWOL::AWOL(const char* save_path) : flags_(static_cast<std::size_t>(people_count()), 0) {
  if (save_path) load_from_disk(save_path);
}

// ---- the member ----

std::vector<uint8_t> AWOL::member_bytes() const {
  // The order is the file format: the people count, one flag byte each, then the three counted
  // lists, just as load_member reads them. The worries are written in every save but read only
  // above AWOL_FITNESS_WORRY_VERSION, so a save marked with an older version would leave bytes
  // over and be refused.
  std::vector<uint8_t> out;
  append_value(out, static_cast<int32_t>(flags_.size()));
  out.insert(out.end(), flags_.begin(), flags_.end());
  append_counted<int32_t>(out, absences_);
  append_counted<int32_t>(out, missed_);
  append_counted<int32_t>(out, worries_);
  return out;
}

int AWOL::save_to_disk(const char* save_path) const {
  if (!save_path || !zwrite_member(save_path, AWOL_MEMBER, kArchiveTag, member_bytes())) {
    report_failure(kSource, __LINE__, "AWOL::save_to_disk() : unable to write awol.dat");
    return 0;
  }
  return 1;
}

int AWOL::load_from_disk(const char* save_path) {
  std::vector<ZMEMBER> members;
  // A save from before the absences were kept has none: its game starts with nobody away.
  if (!save_path || !zlist_members(save_path, members) || zmember_size(members, AWOL_MEMBER) < 0) return 0;
  std::vector<uint8_t> bytes;
  // The size bound keeps a damaged member from asking for more memory than a full tracker of this
  // world could need. Unlike a missing member, a failure here sets refused_; both return 0, so
  // refused() is what tells them apart.
  if (!zread_member(save_path, AWOL_MEMBER, static_cast<std::size_t>(awol_member_most(people_count())), bytes)) {
    refused_ = true;
    report_failure(kSource, __LINE__, "AWOL::load_from_disk() : unable to read awol.dat", FailureKind::load_game);
    return 0;
  }
  // load_member reports its own failures, so no second report is made here.
  if (!load_member(bytes.data(), bytes.size(), save_version_magnitude(save_version_id))) {
    refused_ = true;
    return 0;
  }
  return 1;
}

int AWOL::load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude) {
  auto fail = [](int line) {
    report_failure(kSource, line, "AWOL::load_from_disk() : awol.dat is damaged", FailureKind::load_game);
    return 0;
  };
  if (!data && size) return fail(__LINE__);
  MEMBER_IN in{data, size};
  const int32_t people = people_count();
  // The flags are the world's people's: a member of another world is none of this game's.
  int32_t n = 0;
  // The count is checked against the bytes left before the vector is made. A negative count fails
  // too, since people is never below zero, and so does a count of zero.
  if (!in.value(n) || n != people || n == 0 || static_cast<std::size_t>(n) > in.left()) return fail(__LINE__);
  std::vector<uint8_t> flags(static_cast<std::size_t>(n));
  if (!in.take(flags.data(), flags.size())) return fail(__LINE__);
  std::vector<AWOL_ABSENCE> absences;
  std::vector<AWOL_MISSED_TRAINING> missed;
  std::vector<AWOL_FITNESS_WORRY> worries;
  if (!read_list(in, people, &absences) || !read_list(in, people, &missed)) return fail(__LINE__);
  // For an older save the list stays empty, and the check for leftover bytes below then expects
  // the member to end after the missed-training list.
  if (version_magnitude > AWOL_FITNESS_WORRY_VERSION && !read_list(in, people, &worries)) return fail(__LINE__);
  if (in.left() != 0) return fail(__LINE__);
  for (const AWOL_FITNESS_WORRY& w : worries)
    if (w.club < -1 || w.club >= db_club_count) return fail(__LINE__);
  // All checks are done by now. Parsing went into locals, so any earlier return has left the
  // members untouched.
  flags_ = std::move(flags);
  absences_ = std::move(absences);
  missed_ = std::move(missed);
  worries_ = std::move(worries);
  return 1;
}

// ---- the questions ----

uint8_t* AWOL::flag_of(const STAFF* person) {
  // A null person or an id outside the flag table gives null, which callers treat as a man who
  // cannot be marked.
  return person && person->id >= 0 && static_cast<std::size_t>(person->id) < flags_.size()
             ? &flags_[static_cast<std::size_t>(person->id)]
             : nullptr;
}
uint8_t AWOL::flags_of(const STAFF* person) const {
  return person && person->id >= 0 && static_cast<std::size_t>(person->id) < flags_.size()
             ? flags_[static_cast<std::size_t>(person->id)]
             : 0;
}

bool AWOL::is_awol(const STAFF* person) const { return (flags_of(person) & AWOL_ABSENT) != 0; }

// A query that may change state: with quick 0 it drops the mark of a man without a contract club,
// erasing from absences_. Code that is walking that list should pass quick or use the const form.
bool AWOL::is_awol(const STAFF* person, int quick) {
  if (!is_awol(person)) return false;
  if (!quick && !contract_club(person)) {
    clear_awol(person);
    return false;
  }
  return true;
}

bool AWOL::is_missing_training(const STAFF* person) {
  if (!(flags_of(person) & AWOL_MISSING_TRAINING)) return false;
  if (!contract_club(person)) {
    clear_missing_training(person);
    return false;
  }
  return true;
}

bool AWOL::has_fitness_worry(const STAFF* person) const {
  return person && std::any_of(worries_.begin(), worries_.end(),
                               [person](const AWOL_FITNESS_WORRY& w) { return w.person == person->id; });
}

// The early return covers a null person, so the lambda below can read person->id. It also means
// that an entry without its flag is left here for the daily pass to drop.
void AWOL::clear_awol(const STAFF* person) {
  uint8_t* f = flag_of(person);
  if (!f || !(*f & AWOL_ABSENT)) return;
  *f = static_cast<uint8_t>(*f & ~AWOL_ABSENT);
  std::erase_if(absences_, [person](const AWOL_ABSENCE& a) { return a.person == person->id; });
}

void AWOL::clear_missing_training(const STAFF* person) {
  uint8_t* f = flag_of(person);
  if (!f || !(*f & AWOL_MISSING_TRAINING)) return;
  *f = static_cast<uint8_t>(*f & ~AWOL_MISSING_TRAINING);
  std::erase_if(missed_, [person](const AWOL_MISSED_TRAINING& m) { return m.person == person->id; });
}

// ---- going away, missing training, a lack of fitness ----

void AWOL::go_awol(const STAFF* person, const CLUB* club, int denied_move) {
  uint8_t* f = flag_of(person);
  PLAYER* player = player_data_of(person);
  // A man already absent is left alone, so his reputation is not cut twice and he keeps a single
  // entry. The size test keeps the list within what read_list accepts on loading.
  if (!f || !player || (*f & AWOL_ABSENT) || static_cast<int32_t>(absences_.size()) >= kMostEntries) return;
  *f = static_cast<uint8_t>(*f | AWOL_ABSENT);
  // Each reputation loses 0 to 40 %, a draw each.
  // (The record is packed: the values are read and written by value, never through a pointer.)
  auto lowered = [](int16_t reputation) {
    const int32_t loss = get_random(41);
    // The cast drops the fraction: 7501 with a loss of 40 gives 4500.6, stored as 4500.
    return static_cast<int16_t>(reputation * (1.0 - 0.01 * loss));
  };
  // The cuts come before the news, and post_awol_news picks its audience by the lowered world
  // reputation. A player at 10000 who loses 25 % stands at 7500, just under its limit of 7501.
  player->home_reputation = lowered(player->home_reputation);
  player->current_reputation = lowered(player->current_reputation);
  player->world_reputation = lowered(player->world_reputation);
  const CLUB* own = club_at(person->club);
  if (own) {
    const STAFF* manager = staff_at(own->manager);
    if (manager) add_disliked_person(person, manager, 1);
    // The player comes to dislike his manager in any case; the manager's dislike in return is
    // added only for a club that is not human-managed, so a human's feelings are not decided for
    // him.
    if (manager && !is_human_managed_club(own, 1, 1, nullptr, nullptr)) add_disliked_person(manager, person, 1);
    FOR_EACH_LINK(own->squad, place) {
      const LINK mate_id = own->squad[place];
      const STAFF* mate = staff_at(mate_id);
      if (!mate || mate == person) continue;
      // Two draws must agree. With loyalty 10 and professionalism 20 the chance is 9/10 times
      // 1/20, or 4.5 %; with loyalty 1 the first draw can only be 0 and the mate takes no offence.
      if (get_random(mate->loyalty) != 0 && get_random(mate->professionalism) == 0) add_disliked_person(mate, person, 1);
    }
    if (const STAFF* chairman = staff_at(own->chairman)) add_disliked_person(chairman, person, 1);
  }
  AWOL_ABSENCE entry{};
  entry.person = person->id;
  // 21 to 170 days. As due() is strict, he is back 22 days after today at the earliest.
  const int32_t days = 21 + get_random(150);
  entry.returns = current_date.add_days(static_cast<int16_t>(days));
  absences_.push_back(entry);
  ++absences_begun_;
  // Without a club given, his own stands in; if he has neither, post_awol_news posts nothing, but
  // the absence still counts.
  post_awol_news(person, club ? club : own, denied_move == 1 ? AWOL_DENIED_MOVE : AWOL_FAILED_TO_REPORT);
}

void AWOL::miss_training(const STAFF* person) { miss_training(person, 0); }

void AWOL::miss_training(const STAFF* person, uint8_t kind) {
  uint8_t* f = flag_of(person);
  const PLAYER* player = player_data_of(person);
  STAFF_CONTRACT* contract = main_contract(person);
  const CLUB* club = contract ? club_at(contract->club) : nullptr;
  // The flag test makes a second miss within the same spell do nothing. settle_missed_training
  // therefore clears the flag before it calls this again for a renewal.
  if (!f || !player || !club || (*f & AWOL_MISSING_TRAINING) || static_cast<int32_t>(missed_.size()) >= kMostEntries)
    return;
  if (contract->happiness <= -100) {
    // A man at odds with his manager or a team-mate may stay away altogether.
    for (const uint32_t grievance : {kDislikesManager, kFeudWithTeamMate}) {
      if (!(contract->grievances & grievance)) continue;
      // Tried once for each grievance he holds. With professionalism and loyalty both 10 the
      // chance is 1/20 times 1/20, or 1 in 400, each time. When it hits, the method ends before
      // the training mark is set, so he goes absent instead of missing training.
      if (get_random(person->professionalism + 10) == 0 && get_random(person->loyalty + 10) == 0) {
        go_awol(person, nullptr, 0);
        return;
      }
    }
  }
  *f = static_cast<uint8_t>(*f | AWOL_MISSING_TRAINING);
  post_missed_training_news(person, club);
  // contract_manager needs no test here: the contract found above came through it. The sum is
  // capped at 255 so that the byte cannot wrap round to a low value.
  if (STAFF_RUNTIME* runtime = contract_manager->person_entry(person))
    runtime->restlessness = static_cast<uint8_t>(std::min(255, runtime->restlessness + get_random(10)));
  if (injury_manager) {
    const PERSON_INJURY_STATE* state = injury_manager->person_state(person->id);
    // The loss is e plus a draw below e plus 100. Natural fitness 20 gives e = 25 and a loss of
    // 125 to 149; natural fitness 1 gives e = 500 and a loss of 600 to 1099. A man without an
    // injury state starts from FULL_FITNESS.
    const int e = 525 - 25 * player->natural_fitness;
    const int fitness = state ? state->fitness : FULL_FITNESS;
    injury_manager->set_fitness(person, fitness - e - get_random(e) - 100);
  }
  AWOL_MISSED_TRAINING entry{};
  entry.person = person->id;
  entry.day = current_date;
  entry.kind = kind;
  missed_.push_back(entry);
  manager_may_fine(person, club, true);
}

// Decides in two stages, whether the manager acts and how hard, and leaves the penalty to
// fine_manager. Human-managed clubs are passed over, as that decision is the human's.
void AWOL::manager_may_fine(const STAFF* person, const CLUB* club, bool missed) {
  if (!club || is_human_managed_club(club, 0, 1, nullptr, nullptr)) return;
  const NON_PLAYER* np = non_player_data_of(staff_at(club->manager));
  if (!np) return;
  if (missed) {
    // A missed session is let go with a chance of 1 in the manager's discipline: 5 % at 20, and
    // every time at 1.
    if (get_random(np->discipline) == 0) return;
  } else {
    // A fitness worry is judged more mildly: the discipline draw must beat a draw of 0 to 9. At
    // discipline 10 that happens in 45 of 100 cases. The first draw has its own statement because
    // C++ does not fix the order in which two operands are evaluated.
    const int32_t lax = get_random(10);
    if (lax >= get_random(np->discipline)) return;
  }
  const int32_t a = get_random(5);
  // Better man management makes a mere warning likelier. With a rating of 20 the warning comes in
  // 85 % of cases; with a rating of 1 the draw is 0 and it is a week's fine.
  const int severity = a < get_random(rating_from_value(np, np->man_management)) ? FINE_WARNING : FINE_ONE_WEEK;
  if (fine_manager) fine_manager->discipline_player(person, severity, FINE_UNPROFESSIONAL);
}

void AWOL::add_fitness_worry(const STAFF* person, const CLUB* club) {
  // No test for an earlier worry, so one man can have several entries, each settled on its own.
  if (!flag_of(person) || static_cast<int32_t>(worries_.size()) >= kMostEntries) return;
  const bool human = club != nullptr && club_has_human_manager(club) != 0;
  AWOL_FITNESS_WORRY entry{};
  entry.person = person->id;
  entry.club = club ? club->id : -1;
  entry.day = current_date;
  // The kind is fixed now and kept even if the club's manager changes later; settle_fitness_worry
  // picks its odds by it.
  entry.kind = human ? 0 : 1;
  worries_.push_back(entry);
  if (human) post_fitness_worry_news(person, club);
  manager_may_fine(person, club, false);
}

// ---- the daily pass ----

bool AWOL::return_from_awol(const AWOL_ABSENCE& entry) {
  const STAFF* person = staff_at(entry.person);
  const bool absent = is_awol(person);
  if (absent) {
    if (contract_club(person)) post_awol_news(person, club_at(person->club), AWOL_RETURNS);
    ++returns_;
  }
  // An entry whose man is not marked absent has nothing to settle: it goes with the rest.
  if (uint8_t* f = flag_of(person)) *f = static_cast<uint8_t>(*f & ~AWOL_ABSENT);
  // The id is copied first because entry may refer to an element of absences_, which the erase
  // below moves or destroys.
  const int32_t id = entry.person;
  std::erase_if(absences_, [id](const AWOL_ABSENCE& a) { return a.person == id; });
  return absent;
}

void AWOL::settle_missed_training(std::size_t at) {
  // A copy, since the entry is erased before its kind is used.
  const AWOL_MISSED_TRAINING entry = missed_[at];
  STAFF* person = staff_at(entry.person);
  PLAYER* player = player_data_of(person);
  // The mark goes first: missing again makes a new one.
  missed_.erase(missed_.begin() + static_cast<std::ptrdiff_t>(at));
  if (uint8_t* f = flag_of(person)) *f = static_cast<uint8_t>(*f & ~AWOL_MISSING_TRAINING);
  if (!person) return;
  bool again = false;
  // Only a first miss affects the team-mates; a renewed one concerns the player alone.
  if (entry.kind == 0) {
    STAFF_CONTRACT* contract = main_contract(person);
    const CLUB* club = contract ? club_at(contract->club) : nullptr;
    if (club) {
      const int status = squad_status(*contract);
      FOR_EACH_LINK(club->squad, place) {
        const LINK mate_id = club->squad[place];
        STAFF* mate = staff_at(mate_id);
        PLAYER* mate_data = player_data_of(mate);
        if (!mate_data || mate == person) continue;
        const int home = mate_data->home_reputation;
        // An ambitious, professional mate over 23 with a good name may resent lax discipline
        // towards a key or first-team player. At professionalism 16 his draw beats the one of 0 to
        // 29 in 25 % of cases. Once the grievance is on the contract, this test spares the rest of
        // the squad the draws.
        if (!(contract->grievances & kLaxDiscipline) && mate->professionalism > 15 && mate->ambition > 10) {
          const int32_t keen = get_random(mate->professionalism);
          if (keen > get_random(30) && (status == SQUAD_STATUS_KEY || status == SQUAD_STATUS_FIRST_TEAM) &&
              mate->age > 23 && home > 5250)
            contract->add_grievance(kLaxDiscipline);
        }
        // Well-known mates of 20 or younger may follow the bad example, with each of the three
        // values falling by at most one.
        if (mate->age <= 20 && home > 5250) {
          lower(mate->professionalism, get_random(mate->professionalism) == 0);
          lower(mate_data->work_rate, get_random(mate->professionalism) == 0);
          lower(mate->temperament, get_random(mate->temperament) == 0);
        }
      }
    }
    if (player) {
      const int32_t a = get_random(person->professionalism);
      // The limit is 1 to 15, so a man of professionalism 1 misses training again every time, and
      // one of 20 in 40 % of cases. Each repeat tends to lower his professionalism, which makes
      // the next one likelier.
      if (a < get_random(15) + 1) {
        lower(person->professionalism, get_random(person->professionalism) != 0);
        lower(player->work_rate, get_random(player->work_rate) != 0);
        again = true;
      }
    }
  } else if (player && get_random(person->professionalism) == 0 && get_random(person->temperament) == 0) {
    lower(person->professionalism, get_random(person->professionalism) == 0);
    lower(person->temperament, get_random(person->temperament) == 0);
    again = true;
  }
  if (!again) return;
  miss_training(person, 1);
  // The press story belongs to the first renewal; later ones pass without it.
  if (entry.kind == 0 && media)
    if (CLUB* club = club_at(person->club)) media->player_unhappy_story(person, club, 8, nullptr);
}

// False means the worry stays listed and is tried again the next day; true lets daily_update erase
// it. An entry whose person is gone counts as settled.
bool AWOL::settle_fitness_worry(const AWOL_FITNESS_WORRY& entry) {
  STAFF* person = staff_at(entry.person);
  PLAYER* player = player_data_of(person);
  if (!person) return true;
  if (entry.kind == 0) {
    const int32_t a = get_random(person->professionalism);
    // The limit is 1 to 5, so at professionalism 10 a worry settles with a chance of 30 % a day,
    // and at 1 on the first try.
    if (a >= get_random(5) + 1) return false;
    if (player) {
      lower(person->professionalism, get_random(person->professionalism) == 0);
      lower(player->work_rate, get_random(player->work_rate) == 0);
    } else {
      lower(person->professionalism, get_random(person->professionalism) == 0);
    }
    return true;
  }
  if (!player) return true;
  // Without a human manager both draws must be 0, 1 in 100 a day with both values at 10, so such
  // worries linger much longer.
  if (get_random(person->professionalism) != 0 || get_random(person->temperament) != 0) return false;
  lower(person->professionalism, get_random(person->professionalism) == 0);
  lower(person->temperament, get_random(person->temperament) == 0);
  return true;
}

void AWOL::daily_update() {
  const DATE today = current_date;
  // An entry whose man is not marked is stale: it goes, and the next due one settles.
  for (std::size_t i = 0; i < absences_.size();) {
    if (!due(absences_[i].returns, today)) {
      ++i;
      continue;
    }
    // A copy is passed because the call erases from absences_. It returns false for an unmarked
    // man, whose entry is gone by then, so the loop goes on without stepping i.
    if (return_from_awol(AWOL_ABSENCE(absences_[i]))) break;
  }
  for (std::size_t i = 0; i < missed_.size();) {
    const AWOL_MISSED_TRAINING& m = missed_[i];
    // A miss on the 1st gives the 8th, which is before today from the 9th on. The week is added to
    // a copy of the stored day.
    if (!due(DATE(m.day).add_weeks(1), today)) {
      ++i;
      continue;
    }
    if (!(flags_of(staff_at(m.person)) & AWOL_MISSING_TRAINING)) {
      missed_.erase(missed_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    settle_missed_training(i);
    // The loop has to end here: settling erased this entry and may have added a renewed one at the
    // end of the list.
    break;
  }
  for (std::size_t i = 0; i < worries_.size(); ++i) {
    if (!due(DATE(worries_[i].day).add_weeks(1), today)) continue;
    const AWOL_FITNESS_WORRY entry = worries_[i];
    // A worry that does not settle does not use up the day: the next due one gets its try, until
    // one settles.
    if (!settle_fitness_worry(entry)) continue;
    worries_.erase(worries_.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
}
