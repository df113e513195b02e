// The person's answer: the terms a club offers him and his decision among his offers.
#include "contracts/contract_manager.h"
#include "database/database.h"

int CONTRACT_MANAGER::offer_contract(const STAFF*, const CLUB*, STAFF_CONTRACT*, int32_t, double, int) {
  ++offers_evaluated_;
  return 0;
}
void CONTRACT_MANAGER::decide_on_offers(const STAFF*) {}
void CONTRACT_MANAGER::post_answer_news(const CONTRACT_OFFER*, int) { ++answer_news_; }
void CONTRACT_MANAGER::apply_offer_factor(STAFF_CONTRACT&, double) {}
int CONTRACT_MANAGER::cap_offer_wage(STAFF_CONTRACT&, int32_t) { return 1; }
