// The owners of the news texts. The types that have no text have rows without an
// operation: their items report that they have no text.
#include "news/news_dispatch.h"

#include <string>

#include "award/award_manager.h"
#include "club/club_records.h"
#include "club/finance.h"
#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/cup_texts.h"
#include "comp/reserve_comp.h"
#include "comp/squad_manager.h"
#include "comp/uefa_seeding.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "contracts/fine.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "match/weather.h"
#include "news/club_events.h"
#include "news/media.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "people/coach.h"
#include "people/scout_manager.h"
#include "search/player_search.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "transfer/transfer_manager.h"

namespace {
// Turns a news type number into the function that words it. news_text_owner searches the constant
// table kOwners for the row whose range holds the type, and the caller then runs that row's op
// with the item, the part and the text to fill. Owners whose functions already fit NewsTextOp
// stand in the table directly; the others are reached through a small helper or a lambda that
// looks up an object, reorders arguments or settles the result. The manager pointers are read when
// an op runs, not when the table is built, so a row is valid even while its manager does not
// exist.
constexpr const char* kSource = "news_text";

// The owner answered; what it made of the item is its own affair.
int asked(int) { return 1; }

// Lets owners that return a finished string fit the table, since an op has to fill a COMP_TEXT and
// return an int. The two WEATHER rows, types 2 and 42, pass part == 0 as a flag: part 0 asks with
// true and part 1 with false. The string is built before this call, so the owner runs even when
// text is null.
int weather_text(std::string words, COMP_TEXT* text) {
  // The pointer from c_str() belongs to words and stays valid only as long as words does, that is,
  // for this call.
  if (text) text->set_text(words.c_str());
  return 1;
}

// A league's end-of-season fate: the competition in parameter 1 words it for the club of
// parameter 0 (2 the stage, 3 the fate, 4 the stage code, 5 the value).
int club_fate(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  // The competition comes from parameter 1, because parameter 0 holds the club; record_body
  // differs, taking its competition from parameter 0.
  COMP* comp = comp_object(item->get_param(1));
  if (!comp) {
    // The number handed over with kSource is a fixed one, so it stays the same when lines are
    // added above; deadline_text passes __LINE__ instead, and its number moves with the file.
    report_failure(kSource, 1555);
    return 0;
  }
  // The argument order is not the item's order: after the club, parameter 3 (the fate) goes in
  // before parameter 2 (the stage). Keep the two apart when editing, as both come from get_param
  // and a swap would still compile. asked throws away the result of the call, so a 0 from
  // club_fate_text still gives 1 here; only the missing competition above gives 0.
  return asked(comp->club_fate_text(item->get_param(0), item->get_param(3), item->get_param(2), item->get_param(4),
                                    nullptr, item->get_param(5), 0, 0, part, text));
}

// A competition record's body: its statistics word it; the headline is the store's own.
int record_body(const NEWS_ITEM* item, int, COMP_TEXT* text) {
  // The part has no name in the signature because it is not used: a request for part 0 and one for
  // part 1 lead to the same call.
  COMP* comp = comp_object(item->get_param(0));
  // The order of the two tests matters: comp->stats may be read only once comp is known to be
  // non-null. Either one missing ends in the same report, so the number alone does not tell which
  // it was.
  if (!comp || !comp->stats) {
    report_failure(kSource, 2872);
    return 0;
  }
  // The item is passed whole, so the statistics object can read its other parameters itself;
  // parameter 0 was needed here just to find the competition.
  return asked(comp->stats->record_news_text(item, text));
}

// A transfer deadline: the rules object of parameter 0 words it; an item naming rules or a
// nation the game lacks has no text.
int deadline_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  // Unlike the rows that go through asked, this one looks at the owner's answer: a 0 from
  // rules_deadline_news_text counts as a failure. The null test comes first, so with no
  // transfer_manager the call is skipped and the same report follows.
  if (!transfer_manager || !transfer_manager->rules_deadline_news_text(item, part, text)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return 1;
}

// A transfer type's text, by the market's operation for it; no market, no text.
template <auto Op>
int market_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) {
  // Op is a template argument, so each market_text<&TM::...> is a separate plain function with the
  // NewsTextOp signature, which is what lets a member function stand in a table of function
  // pointers. The parentheses around transfer_manager->*Op are needed, because a call binds
  // tighter than ->*. The market's own result is returned unchanged, without asked and without a
  // report.
  return transfer_manager ? (transfer_manager->*Op)(item, part, text) : 0;
}
using TM = TRANSFER_MANAGER;

// Both ends of a range are inclusive, and no two rows overlap, so the order of the rows does not
// affect a lookup; keep it so when adding a type. The rows are not sorted by number (42 follows 2,
// and the rows without an operation stand last), so a binary search would not work. For example,
// 6011 falls in the row 6009 to 6013 and gets FINANCE::board_text. The lambdas capture nothing,
// which is what allows them to convert to function pointers.
constexpr NEWS_TEXT_OWNER kOwners[] = {
    {2, 2, "WEATHER",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return weather_text(WEATHER::postponement_news_text(*i, part == 0), t); }},
    {42, 42, "WEATHER",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return weather_text(WEATHER::abandonment_news_text(*i, part == 0), t); }},
    {12, 12, "COMP", club_fate},
    {16, 16, "COMP", [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(cup_result_item_text(i, part, t)); }},
    {24, 24, "SQUAD_MANAGER",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(SQUAD_MANAGER::request_squad_numbers_news(i, part, t)); }},
    {25, 25, "SQUAD_MANAGER",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(SQUAD_MANAGER::registration_news(i, part, t)); }},
    {26, 26, "COMP", [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(COMP::prize_money_text(i, part, t)); }},
    {27, 27, "AWARD_MANAGER",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) {
       // The award functions take the text before the part, the reverse of NewsTextOp, so this row
       // and the next need a lambda to reorder them. Both return the manager's own result, or 0
       // when there is no award_manager.
       return award_manager ? award_manager->award_news_text(i->get_param(0), i->get_param(1), i, t, part) : 0;
     }},
    {28, 28, "AWARD_MANAGER",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return award_manager ? award_manager->vote_news_text(i, t, part) : 0; }},
    {29, 29, "NATIONAL_TEAMS",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(NATIONAL_TEAMS::call_up_news_text(i, part, t)); }},
    {30, 30, "NATIONAL_TEAMS",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(NATIONAL_TEAMS::selection_request_text(i, part, t)); }},
    {31, 31, "COMP", [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(COMP::tv_money_text(i, part, t)); }},
    {32, 32, "NATIONAL_TEAMS",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(NATIONAL_TEAMS::withdrawal_text(i, part, t)); }},
    {33, 33, "NATIONAL_TEAMS",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(NATIONAL_TEAMS::replacement_text(i, part, t)); }},
    {34, 34, "NATIONAL_TEAMS",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(NATIONAL_TEAMS::replacement_request_text(i, part, t)); }},
    {35, 35, "COMP", [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(COMP::b_team_text(i, part, t)); }},
    {36, 36, "NATIONAL_TEAMS",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(NATIONAL_TEAMS::match_report_text(i, part, t)); }},
    {37, 37, "RESERVE_COMP",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(RESERVE_COMP::match_report_text(i, part, t)); }},
    {41, 41, "MANAGER_MANAGER", MANAGER_MANAGER::rescheduled_match_text},
    {43, 43, "MANAGER_MANAGER", MANAGER_MANAGER::referee_dismissed_text},
    {44, 44, "NATIONAL_TEAMS",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(NATIONAL_TEAMS::qualifiers_text(i, part, t)); }},
    {46, 46, "UEFA_SEEDING",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(UEFA_SEEDING::qualifiers_news_text(i, part, t)); }},
    {1000, 1000, "CLUB_RECORDS", CLUB_RECORDS::record_news_text},
    {1001, 1001, "COMP_STATS", record_body},
    {2001, 2001, "INJURY_MANAGER",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) { return asked(build_training_news_text(i, part, t)); }},
    {2002, 2002, "DISCIPLINE",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) {
       // ban_news_text is called through an object, so the pointer is tested first. The 0 on the
       // other side just gives the conditional a value, as asked ignores its argument.
       return asked(discipline ? discipline->ban_news_text(i, part, t) : 0);
     }},
    {2003, 2003, "DISCIPLINE",
     [](const NEWS_ITEM* i, int part, COMP_TEXT* t) {
       // Built like the row above it: the object is tested first, and the result of news_text_2003
       // is dropped by asked.
       return asked(discipline ? discipline->news_text_2003(i, part, t) : 0);
     }},
    {3000, 3000, "CONTRACT_MANAGER", CONTRACT_MANAGER::format_offer_answer_news},
    {3001, 3001, "CONTRACT_MANAGER", CONTRACT_MANAGER::format_leaves_club_news},
    {3002, 3002, "PLAYER_REGEN", PLAYER_REGEN::retirement_text},
    {3003, 3003, "PLAYER_REGEN", PLAYER_REGEN::retirement_announcement_text},
    {3004, 3004, "CONTRACT_MANAGER", CONTRACT_MANAGER::format_trial_cancelled_news},
    {3005, 3005, "CONTRACT_MANAGER", CONTRACT_MANAGER::format_expiry_warning_news},
    {3006, 3006, "CONTRACT_MANAGER", CONTRACT_MANAGER::format_bosman_decision_news},
    {3007, 3007, "CONTRACT_MANAGER", CONTRACT_MANAGER::format_transfer_request_news},
    {3008, 3008, "CONTRACT_MANAGER", CONTRACT_MANAGER::format_request_withdrawn_news},
    {3009, 3009, "CONTRACT_MANAGER", CONTRACT_MANAGER::format_seeks_assurances_news},
    {3010, 3010, "CONTRACT_MANAGER", CONTRACT_MANAGER::format_wants_new_contract_news},
    {3011, 3011, "TRANSFER_MANAGER", market_text<&TM::permit_renewal_news_text>},
    {3012, 3012, "CONTRACT_MANAGER", CONTRACT_MANAGER::format_offer_cancelled_news},
    {3013, 3013, "AWOL", AWOL::format_awol_news},
    {3014, 3014, "FINE", FINE::format_reaction_news},
    {3015, 3015, "MEDIA club events", team_mate_complaint_news_text},
    {3016, 3016, "MEDIA club events", transfer_listed_unhappy_news_text},
    {3017, 3017, "AWOL", AWOL::format_missed_training_news},
    {3018, 3018, "MEDIA club events", feud_settled_news_text},
    {3019, 3019, "MEDIA discipline and finance", MEDIA::gesture_story_text},
    {3020, 3020, "TRANSFER_MANAGER", market_text<&TM::permit_extension_refused_news_text>},
    {3021, 3021, "MEDIA club events", training_complaint_news_text},
    {3022, 3022, "PLAYER_REGEN", PLAYER_REGEN::youth_promotion_text},
    {3023, 3023, "MEDIA reactions", MEDIA::support_request_text},
    {3024, 3024, "MEDIA unhappiness", MEDIA::player_unhappy_story_text},
    {3033, 3033, "MEDIA reactions", MEDIA::player_speaks_out_text},
    {3034, 3034, "MEDIA reactions", MEDIA::player_thanks_text},
    {3035, 3035, "MEDIA reactions", MEDIA::player_apology_text},
    {3036, 3036, "MEDIA reactions", MEDIA::player_defiance_text},
    {3037, 3037, "MEDIA praise", MEDIA::player_praise_story_text},
    {3038, 3038, "MEDIA club events", player_credits_manager_news_text},
    {3039, 3039, "MEDIA club stories", MEDIA::club_story_text},
    {3040, 3040, "MEDIA supporters and board", press_reaction_text},
    {3041, 3041, "CONTRACT_MANAGER", CONTRACT_MANAGER::format_transfer_listed_news},
    {4000, 4000, "TRANSFER_MANAGER", market_text<&TM::bid_news_text>},
    {4001, 4001, "TRANSFER_MANAGER", market_text<&TM::bid_closed_news_text>},
    {4002, 4002, "TRANSFER_MANAGER", market_text<&TM::negotiation_news_text>},
    {4003, 4003, "TRANSFER_MANAGER", market_text<&TM::bid_accepted_news_text>},
    {4004, 4004, "TRANSFER_MANAGER", market_text<&TM::terms_news_text>},
    {4005, 4005, "TRANSFER_MANAGER", market_text<&TM::completion_news_text>},
    {4006, 4006, "TRANSFER_MANAGER", market_text<&TM::appearance_money_news_text>},
    {4007, 4007, "TRANSFER_MANAGER", market_text<&TM::sell_on_news_text>},
    {4008, 4008, "TRANSFER_MANAGER", market_text<&TM::transfer_completed_news_text>},
    {4009, 4009, "TRANSFER_MANAGER", market_text<&TM::unaffordable_fee_news_text>},
    {4011, 4011, "TRANSFER_MANAGER", market_text<&TM::delay_request_news_text>},
    {4012, 4012, "TRANSFER_MANAGER", market_text<&TM::talks_permission_news_text>},
    {4013, 4013, "TRANSFER_MANAGER", market_text<&TM::exchange_player_dropped_news_text>},
    {4014, 4014, "TRANSFER_MANAGER", market_text<&TM::move_refused_news_text>},
    {4015, 4015, "TRANSFER_MANAGER", market_text<&TM::swap_refused_news_text>},
    {4016, 4016, "TRANSFER_MANAGER", market_text<&TM::transfer_cancelled_news_text>},
    {4017, 4017, "TRANSFER_MANAGER", market_text<&TM::free_release_news_text>},
    {4018, 4018, "TRANSFER_MANAGER", deadline_text},
    {4019, 4019, "TRANSFER_MANAGER", market_text<&TM::transfer_agreed_news_text>},
    {4020, 4020, "TRANSFER_MANAGER", market_text<&TM::transfer_on_hold_news_text>},
    {4021, 4021, "TRANSFER_MANAGER", market_text<&TM::loan_offer_news_text>},
    {4022, 4022, "TRANSFER_MANAGER", market_text<&TM::loan_accepted_news_text>},
    {4023, 4023, "TRANSFER_MANAGER", market_text<&TM::loan_cancelled_news_text>},
    {4024, 4024, "CONTRACT_MANAGER", CONTRACT_MANAGER::format_loan_ended_news},
    {4025, 4025, "TRANSFER_MANAGER", market_text<&TM::permit_delay_news_text>},
    {4026, 4026, "TRANSFER_MANAGER", market_text<&TM::conditional_permit_news_text>},
    {4027, 4027, "TRANSFER_MANAGER", market_text<&TM::exchange_permit_refused_news_text>},
    {4028, 4028, "MEDIA transfer rumours", MEDIA::transfer_rumour_story_text},
    {4029, 4029, "MEDIA club events", scout_watching_news_text},
    {4030, 4030, "MEDIA club events", not_for_sale_news_text},
    {4031, 4031, "TRANSFER_MANAGER", market_text<&TM::release_clause_news_text>},
    {4032, 4032, "TRANSFER_MANAGER", market_text<&TM::loan_negotiation_news_text>},
    {5001, 5001, "PLAYER_SEARCH", scout_started_text},
    {5002, 5002, "PLAYER_SEARCH", scout_progress_text},
    {5003, 5003, "PLAYER_SEARCH", scout_report_text},
    {5004, 5004, "MANAGER_MANAGER", MANAGER_MANAGER::board_match_reaction_text},
    {5005, 5005, "MEDIA club events", assistant_training_report_news_text},
    {5006, 5006, "SCOUT_MANAGER", SCOUT_MANAGER::scout_news_text},
    {5007, 5007, "AWOL", AWOL::format_fitness_worry_news},
    {5008, 5008, "MANAGER_MANAGER", MANAGER_MANAGER::board_memo_text},
    {5009, 5009, "COACH_REPORTS", coach_news_text},
    {5010, 5010, "PHYSIO_REPORTS", physio_news_text},
    {5011, 5011, "FINE", FINE::format_coach_news},
    {6000, 6000, "MANAGER_MANAGER", MANAGER_MANAGER::manager_departure_text},
    {6001, 6001, "MANAGER_MANAGER", MANAGER_MANAGER::board_expectations_text},
    {6002, 6002, "MANAGER_MANAGER", MANAGER_MANAGER::confidence_update_text},
    {6003, 6003, "MANAGER_MANAGER", MANAGER_MANAGER::application_reply_text},
    {6004, 6004, "MANAGER_MANAGER", MANAGER_MANAGER::job_offer_text},
    {6005, 6005, "MANAGER_MANAGER", MANAGER_MANAGER::veteran_offer_text},
    {6006, 6006, "MANAGER_MANAGER", MANAGER_MANAGER::job_rumour_text},
    {6007, 6007, "MANAGER_MANAGER", MANAGER_MANAGER::vote_of_confidence_text},
    {6008, 6008, "MANAGER_MANAGER", MANAGER_MANAGER::release_reaction_text},
    {6009, 6013, "FINANCE board events", FINANCE::board_text},
    {6014, 6014, "MANAGER_MANAGER", MANAGER_MANAGER::fa_expectations_text},
    {6015, 6016, "FINANCE board events", FINANCE::board_text},
    {6017, 6017, "MANAGER_MANAGER", MANAGER_MANAGER::fa_assessment_text},
    {6018, 6018, "MANAGER_MANAGER", MANAGER_MANAGER::supporter_protest_text},
    {6019, 6019, "FINANCE board events", FINANCE::board_text},
    {6020, 6020, "FINE", FINE::format_board_news},
    {6022, 6022, "MANAGER_MANAGER", MANAGER_MANAGER::board_answer_text},
    {6023, 6023, "MANAGER_MANAGER", MANAGER_MANAGER::appointment_text},
    {6024, 6024, "FINANCE board events", FINANCE::board_text},
    {6025, 6025, "MANAGER_MANAGER", MANAGER_MANAGER::fa_answer_text},
    {6026, 6026, "MEDIA discipline and finance", MEDIA::finance_expose_story_text},
    {14, 15, NEWS_NO_TEXT_OWNER, nullptr},
    {45, 45, NEWS_NO_TEXT_OWNER, nullptr},
    {3025, 3032, NEWS_NO_TEXT_OWNER, nullptr},
    {4010, 4010, NEWS_NO_TEXT_OWNER, nullptr},
    {6021, 6021, NEWS_NO_TEXT_OWNER, nullptr},
};
}  // namespace

// The span takes its length from the array and points at static storage, so it stays valid for the
// whole run and needs no release. It also covers the rows without an operation; code that walks it
// must test op before calling it.
std::span<const NEWS_TEXT_OWNER> news_text_owners() { return kOwners; }

// A plain scan from the first row to the last, stopping at the first range that holds the type.
// The returned pointer leads into the constant table, so the caller may keep it but must not free
// it.
const NEWS_TEXT_OWNER* news_text_owner(int32_t type) {
  // The loop variable has to be a reference: with a copy, &row would point at a local that is gone
  // after the return.
  for (const NEWS_TEXT_OWNER& row : kOwners)
    if (type >= row.first && type <= row.last) return &row;
  // Two outcomes need telling apart. Type 38 is in no row and ends here with a null pointer, while
  // type 3028 falls in the row 3025 to 3032 and gives a real row whose op is null. A caller
  // therefore checks the row first and its op second.
  return nullptr;
}
