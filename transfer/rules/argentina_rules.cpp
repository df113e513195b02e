// Argentina: a club may sign at most two players in the second window, counted from the
// day before it opens.
#include "database/database.h"
#include "news/news_item.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_offer.h"

// Counter 0 carries the limit of two: completed transfers raise it, daily_update clears it, and
// both checks read it, but only while the second window is the open one.
class ARGENTINA_RULES : public RULES {
 public:
  ARGENTINA_RULES(int rules_index, int32_t nation_index) : RULES(rules_index, nation_index, -1) {
    using namespace rules_cal;
    // The second window closes in March while its opening news speaks of February: the
    // table's close stands, and the news keeps its own wording.
    set_windows({{24, JUL, MON, 6, AUG, THU}, {14, DEC, MON, 4, MAR, THU}});
    set_limits(20, 30);
    use_squad_limit(2, 4);
  }

  // Windows are numbered from zero, so 1 is the second. Without this reset, signings made in the
  // first window would use up the two allowed here.
  void daily_update(const DATE& date) override {
    if (is_day_before_window(date, 1)) reset_counters(false);
  }
  // Counts for the buying club in whichever window the deal is completed; the reset makes the
  // number fit the second window.
  void transfer_completed(const TRANSFER_OFFER* offer) override {
    if (offer) bump_counter(club_at(offer->buying_club), 0);
  }
  int can_sign(const CLUB* buyer, const STAFF* person, const CLUB* seller, const DATE& date, int* reason,
               int32_t nationality) override {
    const TRANSFER_WINDOW* w = nullptr;
    if (!find_open_window(date, &w)) return refuse(reason, REASON_WINDOW_CLOSED);
    // The open window is recognised by its address in windows_, so the pointer must come from that
    // same list.
    if (w == second_window() && signed_so_far(buyer) >= 2) return refuse(reason, REASON_TWO_SIGNINGS);
    return RULES::can_sign(buyer, person, seller, date, reason, nationality);
  }
  int can_buy(const TRANSFER_OFFER* offer, const CLUB* club, const DATE& date, int* reason) override {
    if (!offer || !club) return RULES::can_buy(offer, club, date, reason);
    const bool buyer = offer->buying_club == club->id;
    // A club that only sells its own player for money takes nobody in, so it skips the window and
    // signing tests and goes straight to the base rules.
    if (person_club(staff_at(offer->person)) != club || !offer->exchange_players.empty()) {
      const TRANSFER_WINDOW* w = nullptr;
      if (!find_open_window(date, &w)) return refuse(reason, REASON_WINDOW_CLOSED);
      // A buyer gains one player, a seller as many as come in exchange. With one signing already
      // made, a buyer reaches 1 + 1 = 2 and passes, while a seller taking two reaches 3 and is
      // refused.
      const int newcomers = buyer ? 1 : static_cast<int>(offer->exchange_players.size());
      if (w == second_window() && signed_so_far(club) + newcomers > 2) return refuse(reason, REASON_TWO_SIGNINGS);
    }
    return RULES::can_buy(offer, club, date, reason);
  }
  void format_deadline_news(const NEWS_ITEM* item, int full, COMP_TEXT* text) override {
    // Parameter 1 holds the phase and parameter 2 the window's index; other news keeps the base
    // wording.
    if (item && item->get_param(1) == DEADLINE_OPENS && item->get_param(2) == 1) {
      write_deadline_text(item, text,
                          "{}<%s - Nationality>{} clubs are now allowed to buy players again. A maximum of two "
                          "players can be signed between today and the deadline in Febuary.",
                          full, 2, false);
      return;
    }
    RULES::format_deadline_news(item, full, text);
  }

 private:
  const TRANSFER_WINDOW* second_window() const { return &windows_[1]; }
  int signed_so_far(const CLUB* club) const { return counter(club, 0); }
};

std::unique_ptr<RULES> make_argentina_rules(int rules_index, int32_t nation_index) {
  return std::make_unique<ARGENTINA_RULES>(rules_index, nation_index);
}
