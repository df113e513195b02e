// The transfer news tests' world: two seats, seat 0 at club 0 (the bidder, "Buyers") and
// seat 1 at club 1 (the player's club, "Sellers"), people named "Ann<i> Bell<i>", the
// player under contract at club 1, and the news read as its managers read it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "news/news.h"
#include "people/people_world.h"
#include "platform/comp_text.h"
#include "platform/llist.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

class TransferNewsWorld : public PeopleWorld {
 protected:
  static constexpr int kPlayer = 1, kBuyer = 0, kSeller = 1;

  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(101, 2001);
    time_slot = 0;
    set_currency(0);
    allocate_table(db_first_names, kPeople);
    allocate_table(db_second_names, kPeople);
    db_first_name_count = db_second_name_count = kPeople;
    for (int i = 0; i < kPeople; ++i) {
      db_first_names[i].id = db_second_names[i].id = i;
      copy_field(db_first_names[i].text, sizeof db_first_names[i].text, ("Ann" + std::to_string(i)).c_str());
      copy_field(db_second_names[i].text, sizeof db_second_names[i].text, ("Bell" + std::to_string(i)).c_str());
      person(i)->first_name = person(i)->second_name = i;
      person(i)->common_name = -1;
    }
    create_contract_manager();
    create_transfer_manager();
    create_news();
    sign(kPlayer, kSeller);
    copy_field(club(kBuyer)->short_name, sizeof club(kBuyer)->short_name, "Buyers");
    copy_field(club(kBuyer)->long_name, sizeof club(kBuyer)->long_name, "Buyers United");
    copy_field(club(kSeller)->short_name, sizeof club(kSeller)->short_name, "Sellers");
    copy_field(club(kSeller)->long_name, sizeof club(kSeller)->long_name, "Sellers Town");
    for (int s = 0; s < 2; ++s) {
      STAFF* m = seat(s);
      m->seat_state = SEAT_ACTIVE;
      m->club = s;
      club(s)->manager = m->id;
    }
    transfer_manager->daily_update(current_date, time_slot);
  }
  void TearDown() override {
    destroy_news();
    destroy_transfer_manager();
    PeopleWorld::TearDown();
  }
  STAFF* seat(int s) { return person(seat_person_index(s)); }
  // The person's fixed-term contract with the club, ending in 400 days.
  STAFF_CONTRACT* sign(int who, int at, int32_t wage = 1000) {
    STAFF_CONTRACT k{};
    k.person = who;
    k.club = at;
    k.type = CONTRACT_FIXED_TERM;
    k.wage = wage;
    k.agreed_transfer = -1;
    k.start = current_date.subtract_days(100);
    k.end = current_date.add_days(400);
    person(who)->club = at;
    return contract_manager->set_contract(person(who), k);
  }
  // The club's bid for the player, added to the book.
  TRANSFER_OFFER* bid(int32_t fee, int8_t approach = 0, int8_t public_bid = 0, int32_t buyer = kBuyer) {
    TRANSFER_OFFER t;
    t.person = kPlayer;
    t.buying_club = buyer;
    t.fee = fee;
    t.approach = approach;
    t.public_bid = public_bid;
    return transfer_manager->add_transfer_offer(&t);
  }
  std::vector<NEWS_ITEM> held(int s, int32_t type) {
    std::vector<NEWS_ITEM> out;
    for (const NEWS_ITEM& i : news->copy_category(seat(s), 0))
      if (i.type == type) out.push_back(i);
    return out;
  }
  // The item as saved and restored: its bytes alone.
  static NEWS_ITEM restored(const NEWS_ITEM& item) {
    unsigned char bytes[sizeof(NEWS_ITEM)];
    std::memcpy(bytes, &item, sizeof bytes);
    NEWS_ITEM back;
    std::memcpy(&back, bytes, sizeof back);
    return back;
  }
  using PARAMS = std::vector<std::pair<int, int32_t>>;
  // The person key of the person from the index on (his first and second names).
  static PARAMS key(int at, int32_t who) { return {{at, who}, {at + 1, who}, {at + 2, who}, {at + 3, -1}}; }
  static PARAMS join(PARAMS a, const PARAMS& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  // An item of the type with the parameters (the player's key at 0 unless given), as a
  // save and a restore leave it.
  static NEWS_ITEM item_of(int32_t type, const PARAMS& params, int key_at = 0) {
    NEWS_ITEM item(type, 0);
    if (key_at >= 0)
      for (const auto& [i, v] : key(key_at, kPlayer)) item.set_param(static_cast<int8_t>(i), v);
    for (const auto& [i, v] : params) item.set_param(static_cast<int8_t>(i), v);
    return restored(item);
  }
  std::string read(const NEWS_ITEM& item, int part, int s) {
    COMP_TEXT text;
    news->build_text(&item, seat(s), &text, part, 0);
    return text.get_text() ? text.get_text() : "";
  }
  // The link targets of the text, by kind.
  static std::vector<int32_t> links(const COMP_TEXT& text, int32_t kind) {
    std::vector<int32_t> out;
    for (const LLIST_NODE* n = text.links ? text.links->first : nullptr; n; n = n->next)
      if (const auto* l = static_cast<const COMP_TEXT_LINK*>(n->data); l->link_kind == kind) out.push_back(l->link_target);
    return out;
  }
  std::vector<int32_t> links_read(const NEWS_ITEM& item, int part, int s, int32_t kind) {
    COMP_TEXT text;
    news->build_text(&item, seat(s), &text, part, 0);
    return links(text, kind);
  }
  // One competition record, index 0, with its names.
  static void one_competition(const char* name, const char* short_name) {
    allocate_table(db_comps, 1);
    db_comp_count = 1;
    db_comps[0].id = 0;
    copy_field(db_comps[0].name, sizeof db_comps[0].name, name);
    copy_field(db_comps[0].short_name, sizeof db_comps[0].short_name, short_name);
  }
  std::string name(int who) { return "Ann" + std::to_string(who) + " Bell" + std::to_string(who); }
};
