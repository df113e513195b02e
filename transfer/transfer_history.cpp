// The transfer history (the last twelve months kept, older years in yearly files) and the
// agreed transfers waiting for their date, the player set-up file's among them.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "club/finance.h"
#include "comp/key_nation.h"
#include "comp/squad_manager.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "match/discipline.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kHistorySource = "transfer_history";

std::string year_file(int year) {
  char name[32];
  std::snprintf(name, sizeof name, TRANSFER_YEAR_FILE, year);
  return (std::filesystem::path(temp_folder()) / name).string();
}
int month_number(const DATE& d) { return d.get_year() * 12 + d.get_month(); }

// Appends the records to the year's file whole, or leaves the file as it was.
bool append_year(int year, const PAST_TRANSFER* records, std::size_t n) {
  const std::string path = year_file(year);
  std::error_code ec;
  const auto before = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
  FILE* f = open_regular_file(path.c_str(), "ab");
  if (!f) return false;
  const bool written = std::fwrite(records, sizeof(PAST_TRANSFER), n, f) == n;
  const bool closed = std::fclose(f) == 0;
  if (written && closed) return true;
  std::filesystem::resize_file(path, before, ec);
  return false;
}
}  // namespace

void TRANSFER_MANAGER::add_past_transfer(const PAST_TRANSFER& record) { past_.push_back(record); }

void TRANSFER_MANAGER::add_past_transfer(const STAFF* person, const CLUB* to, const CLUB* from, int kind, int64_t fee,
                                         const DATE& date) {
  if (!person) return;
  PAST_TRANSFER r{};
  r.person = person->id;
  r.names[0] = person->first_name;
  r.names[1] = person->second_name;
  r.names[2] = person->common_name;
  r.buyer = to ? to->id : -1;
  r.seller = from ? from->id : -1;
  r.fee = static_cast<int32_t>(std::clamp<int64_t>(fee, 0, INT32_MAX));
  r.kind = static_cast<uint8_t>(kind);
  r.date = date;
  add_past_transfer(r);
}

void TRANSFER_MANAGER::clear_old_past_transfers() {
  const DATE cut_off = current_date.subtract_weeks(52);
  std::size_t old = 0;
  while (old < past_.size() && past_[old].date.is_before(cut_off)) ++old;
  std::vector<PAST_TRANSFER> kept;
  for (std::size_t i = 0; i < old;) {
    const int year = past_[i].date.get_year();
    std::size_t j = i;
    while (j < old && past_[j].date.get_year() == year) ++j;
    // A year that cannot be written stays here whole, for the next attempt.
    if (!append_year(year, past_.data() + i, j - i)) {
      report_failure(kHistorySource, __LINE__, year_file(year).c_str(), FailureKind::disk_io);
      kept.insert(kept.end(), past_.begin() + static_cast<std::ptrdiff_t>(i), past_.begin() + static_cast<std::ptrdiff_t>(j));
    }
    i = j;
  }
  kept.insert(kept.end(), past_.begin() + static_cast<std::ptrdiff_t>(old), past_.end());
  past_ = std::move(kept);
}

std::vector<PAST_TRANSFER> TRANSFER_MANAGER::get_past_transfers(int first_month, int first_year, int last_month,
                                                                int last_year) {
  const int first = first_year * 12 + first_month, last = last_year * 12 + last_month;
  // The last answer serves when it reaches past both ends; an empty one never does.
  if (!asked_.empty()) {
    const DATE& a = asked_.front().date;
    const DATE& b = asked_.back().date;
    const bool before = month_number(a) < first;
    const bool after = month_number(b) > last || (month_number(b) == last && b.get_day_of_month() > 28);
    if (before && after) return asked_;
  }
  asked_.clear();
  for (const PAST_TRANSFER& r : past_) {
    const int m = month_number(r.date);
    if (m > last) break;
    if (m >= first) asked_.push_back(r);
  }
  for (int year = first_year; year <= last_year; ++year) {
    FILE* f = open_regular_file(year_file(year).c_str(), "rb");
    if (!f) continue;
    PAST_TRANSFER r;
    while (std::fread(&r, sizeof r, 1, f) == 1) {
      const int m = month_number(r.date);
      if (m > last) break;
      if (m >= first) asked_.push_back(r);
    }
    std::fclose(f);
  }
  return asked_;
}

// ---- agreed transfers ----

void TRANSFER_MANAGER::add_future_transfer(TRANSFER_OFFER* offer, const DATE& date) {
  if (!offer) return;
  future_.push_back({date, offer->id});
  std::stable_sort(future_.begin(), future_.end(),
                   [](const AGREED_TRANSFER& a, const AGREED_TRANSFER& b) { return a.date.is_before(b.date); });
  offer->public_bid = 1;
  offer->state = TRANSFER_STATE_AGREED_FUTURE;
  const CLUB* buyer = club_at(offer->buying_club);
  auto mark = [this, buyer](int32_t person) {
    shortlists_.refresh_person(staff_at(person), 0);
    shortlists_.release_person(staff_at(person), buyer);
    if (STAFF_TRANSFER_INFO* info = staff_info(person)) info->flags |= STAFF_INFO_AGREED;
  };
  mark(offer->person);
  for (const PART_EXCHANGE& e : offer->exchange_players) mark(e.person);
  STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(staff_at(offer->person)) : nullptr;
  if (c && c->bosman) c->agreed_transfer = offer->id;
}

void TRANSFER_MANAGER::remove_future_transfer(const TRANSFER_OFFER* offer) {
  if (!offer) return;
  auto unmark = [this](int32_t person) {
    if (STAFF_TRANSFER_INFO* info = staff_info(person)) info->flags &= static_cast<uint8_t>(~STAFF_INFO_AGREED);
  };
  unmark(offer->person);
  for (const PART_EXCHANGE& e : offer->exchange_players) unmark(e.person);
  const int32_t id = offer->id;
  auto at = std::find_if(future_.begin(), future_.end(), [id](const AGREED_TRANSFER& r) { return r.offer == id; });
  if (at != future_.end()) future_.erase(at);
}

void TRANSFER_MANAGER::complete_due_transfers() {
  // The due records are taken first; a collapse that removes its own record cannot make
  // the walk skip or delete another.
  std::vector<int32_t> due;
  for (const AGREED_TRANSFER& r : future_) {
    if (r.date.is_after(current_date)) break;
    due.push_back(r.offer);
  }
  for (const int32_t id : due) {
    TRANSFER_OFFER* o = get_offer(id);
    if (!o) {
      report_failure(kHistorySource, __LINE__);
      continue;
    }
    if (!process_permit_applications(o, 1)) continue;
    const CLUB* buyer = club_at(o->buying_club);
    const STAFF* person = staff_at(o->person);
    int reason = 0;
    const int buying = check_offer_feasible(o, buyer, &reason, 0);
    if ((buying == 1 || buying == 2) && reason != 9) {
      collapse_offer(o, buyer, reason);
      continue;
    }
    const CLUB* own = club_of(person);
    reason = 0;
    const int selling = own ? check_offer_feasible(o, own, &reason, 0) : 0;
    if ((selling == 1 || selling == 2) && reason != 9) {
      collapse_offer(o, own, reason);
      continue;
    }
    // A closed window does not stop a due transfer.
    complete_offer(o, 1);
  }
  for (const int32_t id : due) {
    auto at = std::find_if(future_.begin(), future_.end(), [id](const AGREED_TRANSFER& r) { return r.offer == id; });
    if (at != future_.end()) future_.erase(at);
  }
}

bool TRANSFER_MANAGER::get_agreed_transfer(const STAFF* person, AGREED_TRANSFER* record) {
  STAFF_TRANSFER_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!info || !(info->flags & STAFF_INFO_AGREED)) return false;
  int32_t found = -1;
  for (const int32_t id : get_staff_offers(person))
    if (get_offer(id)->state == TRANSFER_STATE_AGREED_FUTURE) {
      found = id;
      break;
    }
  if (found < 0)
    for (const int32_t id : get_exchange_offers(person))
      if (get_offer(id)->state == TRANSFER_STATE_AGREED_FUTURE) {
        found = id;
        break;
      }
  if (found < 0) {
    info->flags &= static_cast<uint8_t>(~STAFF_INFO_AGREED);
    return false;
  }
  if (record) {
    *record = AGREED_TRANSFER{get_offer(found)->decision_date, found};
    for (const AGREED_TRANSFER& r : future_)
      if (r.offer == found) *record = r;
  }
  return true;
}

int TRANSFER_MANAGER::get_completion_date(const TRANSFER_OFFER* offer, DATE* date) const {
  if (!offer || !date) return 0;
  const STAFF* person = staff_at(offer->person);
  switch (offer->timing & 0x0F) {
    case 0:
      *date = current_date;
      return 0;
    case 1:
    case 4:
      return find_window_date(offer, date);
    case 2: {
      const CLUB* club = club_of(person);
      if (!club) {
        report_failure(kHistorySource, __LINE__);
        return 0;
      }
      DATE start, end;
      *date = get_club_season_dates(club, &start, &end) && !current_date.is_before(start) && !current_date.is_after(end)
                  ? end.add_days(7)
                  : current_date;
      return 0;
    }
    case 3: {
      const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
      const DATE after = c ? c->end.add_days(1) : current_date;
      *date = after.is_before(current_date) ? current_date : after;
      return 0;
    }
    default:
      return 0;
  }
}

int TRANSFER_MANAGER::find_window_date(const TRANSFER_OFFER* offer, DATE* date) const {
  *date = current_date;
  const STAFF* person = staff_at(offer->person);
  if (!player_data_of(person)) return 0;
  DATE day = current_date;
  if ((offer->timing & 0x0F) == 4)
    if (const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
        c && !DATE(c->end).is_before(current_date))
      day = c->end;
  const DATE limit = current_date.add_days(365);
  const CLUB* buyer = club_at(offer->buying_club);
  const CLUB* his = club_of(person);
  RULES* buying = find_club_rules(buyer);
  RULES* selling = his && !offer->exchange_players.empty() ? find_club_rules(his) : nullptr;
  int kept = 0;
  // The limits on foreign players stand whatever the day: they do not hold the date back.
  auto lasting = [&kept] { return kept == 17 || kept == 20 || kept == 21 || kept == 31; };
  auto refuses = [&](RULES* rules, const CLUB* club, const DATE& d) {
    int reason = 0;
    if (!rules || rules->can_buy(offer, club, d, &reason)) return false;
    if (kept == 0 || kept == 9) kept = reason;
    return !lasting();
  };
  for (; !day.is_after(limit); day = day.add_days(1)) {
    if (refuses(buying, buyer, day) || refuses(selling, his, day)) continue;
    *date = day;
    return 0;
  }
  return kept == 9 ? 0 : kept;
}

std::vector<FUTURE_TRANSFER> get_club_future_transfer_list(const CLUB* club) {
  std::vector<FUTURE_TRANSFER> rows;
  if (!club || !transfer_manager) return rows;
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < transfer_manager->offer_table_size(); ++i) {
    const TRANSFER_OFFER* o = transfer_manager->get_offer(i);
    if (o && o->buying_club == club->id && !TRANSFER_MANAGER::is_offer_finished(o)) ids.push_back(i);
  }
  for (const int32_t id : transfer_manager->get_offers_for_club_players(club))
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  auto stage_of = [](int8_t s) -> uint8_t {
    if (s == 1) return 1;
    if (s >= 5 && s <= 8) return 2;
    if (s == 10) return 3;
    if (s >= 11 && s <= 13) return 4;
    if (s == 17 || s == 18) return 5;
    if (s == 14 || s == 19) return 6;
    return 0;
  };
  for (const int32_t id : ids) {
    const TRANSFER_OFFER* o = transfer_manager->get_offer(id);
    if (!o || o->loan) continue;
    const bool buys = o->buying_club == club->id;
    const STAFF* person = staff_at(o->person);
    AGREED_TRANSFER agreed{o->decision_date, id};
    for (const AGREED_TRANSFER& r : transfer_manager->future_transfers())
      if (r.offer == id) agreed = r;
    FUTURE_TRANSFER row{};
    row.date = agreed.date;
    row.person = o->person;
    row.other_club = buys ? (person ? person->club : -1) : o->buying_club;
    row.outgoing = buys ? 0 : 1;
    row.fee = o->fee;
    row.deal_kind = o->approach && o->fee == 0 && ((o->timing & 0xF) == 3 || (o->timing & 0xF) == 4) ? 4
                    : o->exchange_players.empty()                                                     ? 0
                                                                                                      : 1;
    row.stage = stage_of(o->state);
    row.public_bid = static_cast<uint8_t>(o->public_bid);
    rows.push_back(row);
    for (const PART_EXCHANGE& e : o->exchange_players) {
      FUTURE_TRANSFER x = row;
      x.person = e.person;
      // The player goes the other way: he leaves the buying club for the person's club.
      x.outgoing = buys ? 1 : 0;
      x.other_club = buys ? (person ? person->club : -1) : o->buying_club;
      x.fee = 0;
      x.deal_kind = 1;
      x.public_bid = 0;
      rows.push_back(x);
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [](const FUTURE_TRANSFER& a, const FUTURE_TRANSFER& b) {
    if (a.stage != b.stage) return a.stage < b.stage;
    if (!a.date.same_day_as(b.date)) return a.date.is_before(b.date);
    return a.person < b.person;
  });
  return rows;
}

// ---- the player set-up file ----

int TRANSFER_MANAGER::arrange_future_transfer(const STAFF* person, const CLUB* club, const DATE& date, int32_t fee,
                                              int32_t wage, int years) {
  if (!person || !club) return 0;
  if (!get_staff_offers(person).empty()) {
    report_failure(kHistorySource, __LINE__);
    report_failure(kHistorySource, __LINE__);
    return 0;
  }
  TRANSFER_OFFER t;
  t.init_transfer(person, club, fee);
  t.approach = fee == 0 ? 1 : 0;
  t.timing = static_cast<uint8_t>((t.timing & 0xF0) | 3);
  t.fee = fee;
  t.job = TRANSFER_JOB_PLAYER;
  TRANSFER_OFFER* o = add_transfer_offer(&t);
  if (!o) return 0;
  const int32_t id = o->id;
  if (contract_manager) {
    STAFF_CONTRACT terms{};
    const float asked = terms.set_to_desired_contract(person, club, id, 0, TRANSFER_JOB_PLAYER);
    (void)asked;
    terms.person = person->id;
    terms.club = club->id;
    const CLUB_FINANCE* books = finance ? finance->get_club_finance(club) : nullptr;
    if (wage >= 0)
      terms.wage = wage;
    else if (books)
      terms.wage = std::min(terms.wage, books->max_affordable_wage(person, 0));
    if (terms.release_clauses[CLAUSE_MINIMUM_FEE])
      terms.release_fee = static_cast<int32_t>(
          std::min<int64_t>(std::max<int64_t>(int64_t{fee} + 250000, int64_t{fee} * 3 / 2), INT32_MAX));
    terms.start = date;
    const int y = years < 1 ? 2 + get_random(4) : years;
    DATE until = date;
    for (int k = 0; k < y; ++k) until = until.add_days(365);
    terms.end = until;
    contract_manager->make_contract_offer(terms, id, o->serial, TRANSFER_JOB_PLAYER, 0, 0);
  }
  // A free move from a club where free agency holds: he leaves on a free transfer the day
  // before, and no longer at his own request.
  STAFF_CONTRACT* current = contract_manager ? contract_manager->get_contract(person) : nullptr;
  if (fee == 0 && current && is_brazil_or_european_nation(nation_of(club_of(person)))) {
    current->bosman = 1;
    current->listing &= static_cast<uint8_t>(~CONTRACT_LISTED_BY_REQUEST);
    current->end = date.subtract_days(1);
  }
  add_future_transfer(get_offer(id), date);
  return 1;
}

int TRANSFER_MANAGER::arrange_loan(const STAFF* person, const CLUB* club, const DATE& start, const DATE& end) {
  if (!person || !club || !contract_manager) return 0;
  int squad = 0;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) squad += club->squad[i] >= 0 ? 1 : 0;
  if (squad >= CLUB_SQUAD_SIZE || contract_manager->get_loan_contract(person) || start.is_after(current_date) ||
      end.is_before(current_date))
    return 0;
  STAFF_CONTRACT* main = contract_manager->get_contract(person);
  if (!main) return 0;
  if (main->end.is_before(end)) {
    main->end = end;
    if (STAFF* s = staff_at(person->id)) s->contract_end = end;
  }
  // A B team's loans are its parent's.
  int first_team = 1;
  CLUB* side = linked_club(club, &first_team, 1);
  CLUB* borrower = side && !first_team ? side : club_at(club->id);
  STAFF_CONTRACT loan{};
  if (!borrower || !loan.make_offer(person, borrower, end, 100, 1, 1)) return 0;
  loan.start = start;
  contract_manager->complete_move(loan);
  STAFF* moved = staff_at(person->id);
  if (!contract_manager->get_loan_contract(moved)) return 0;
  if (discipline) discipline->player_changed_club(moved->id);
  set_staff_flags_nibble(moved, SQUAD_FIRST_TEAM);
  if (moved->european_registration == 2) moved->european_registration = 16;
  if (squad_manager && squad_manager->club_uses_squad_numbers(borrower)) squad_manager->assign_squad_numbers(borrower, moved);
  if (borrower != club) contract_manager->switch_side_from_even(moved, club_at(club->id));
  return 1;
}
