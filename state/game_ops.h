// What the game flow gives an operation and the operations it calls, by name. The game's
// registry (game/game_objects.h) holds their functions; a layer below the game runs one
// through state/game_hooks.h.
#pragma once
#include <cstdint>

#include "platform/date.h"

// What a construction or an operation is given. archive_path is the saved game's archive
// (none: a new game); the meaning of value and flag is the operation's.
struct GAME_ARGS {
  const char* archive_path = nullptr;
  DATE date;
  int32_t value = 0;
  int32_t flag = 0;
  int32_t more[3] = {};  // further arguments, in the operation's order
};

// The operations the game flow calls on objects and subsystems that may not have joined,
// and the screens of later subsystems (entry points: nothing opens until registered).
enum class GameOp : int {
  // the day loop
  WEATHER_daily_update,
  INJURY_MANAGER_daily_update,
  DISCIPLINE_daily_update,             // date
  SIMULATED_STATS_daily_update,
  OFFICIALS_MANAGER_clear_used_today,
  STAFF_RECORDS_daily_update,          // date
  MATCH_DAY_show_fixtures_results,
  MATCH_DAY_play_day,
  MATCH_DAY_advance_live_match,
  // the day loop's steps of later subsystems (date: current_date)
  TRANSFER_MANAGER_daily_update,  // date, value: the slot
  CONTRACT_MANAGER_daily_update,  // date, value: the slot, flag
  CLUB_RECORDS_daily_update,
  SCOUT_MANAGER_daily_update,
  MEDIA_daily_update,
  MEDIA_expire_records,
  UEFA_SEEDING_update,
  AWARD_MANAGER_process_day,
  update_all_people,
  update_squad_harmony,
  HOST_COUNTRY_daily_update,
  start_new_seasons,
  update_nation_ratings,
  NATIONAL_TEAMS_daily_update,
  SHORTLIST_MANAGER_rebuild_search_lists,
  SHORTLIST_MANAGER_refresh_search_lists,
  FINANCE_daily_update,
  PLAYER_REGEN_yearly_retirements,
  PLAYER_REGEN_process_queue,
  TRAINING_MANAGER_daily_update,
  PLAYER_REGEN_collect_candidates,
  MANAGER_MANAGER_daily_update,
  STADIUM_MANAGER_daily_update,
  AWOL_daily_update,
  FINE_daily_update,
  update_team_mate_relations,
  check_training_absences,
  SHORTLIST_MANAGER_age_club,  // value: the club; the club's age counter after its rise
  SHORTLIST_MANAGER_club_state,  // value: the club; its record's state byte
  SHORTLIST_MANAGER_has_live_entries,  // value: the club, flag: -1
  SHORTLIST_MANAGER_update_club,
  SHORTLIST_MANAGER_act_on_shortlist,
  SHORTLIST_MANAGER_create_shortlists,
  INJURY_MANAGER_set_preseason_fitness,
  // the season roll-overs of start_new_seasons (value: the key nation; for the discipline
  // the competition record's id)
  CLUB_RECORDS_new_season,
  PLAYER_STATS_new_season,
  FINANCE_season_update,
  STAFF_RECORDS_close_season_points,
  DISCIPLINE_season_start,
  // creating and destroying a game
  verify_history_files,
  check_euro_config,
  CONTRACT_MANAGER_initialise_all_staff_contracts,
  update_all_wage_bills,
  FRIENDLY_register_comps,
  SQUAD_MANAGER_number_new_game_clubs,
  MATCH_EVENT_HANDLER_free_config,
  free_ability_snapshot,
  // screens and seat actions of later subsystems (value: the person or club, flag: the seat)
  open_manager_club_screen,
  open_news_screen,
  open_job_information_screen,
  open_club_screen,
  open_manager_status,
  add_human_manager,
  open_take_control,  // value: the club
  open_message_screen,
  // the menu bar's commands and links (value: the record or person, more[]: the rest)
  open_player_search_screen,
  open_person_screen,
  open_holiday_dialog,
  open_retire_dialog,
  open_fifa_rankings_screen,
  open_friendly_teams_screen,
  open_search_for_screen,
  open_uefa_coefficients_screen,
  open_send_message_screen,
  open_transfers_list_screen,
  open_latest_scores_screen,
  MANAGER_MANAGER_offer_resignation,
  open_confidence_screen,
  open_history_browser,
  open_credits_screen,
  open_web_sites_screen,
  open_manager_stats_screen,
  start_new_game_setup,
  open_disk_full_screen,
  open_no_memory_screen,
  match_screens_pre_event,
  open_competition_screen,
  open_club_history_screen,
  open_invited_teams_screen,
  open_match_overview_screen,
  open_award_screen,
  SHORTLIST_MANAGER_reset_club,
  open_fixtures_results_screen,  // value: the competition shown first
  open_network_wait_screen,      // value: the person
  // the answering screens of news items (value: the manager, flag: the item's key); a
  // screen writes the answer into his stored copy of the item by key
  open_accept_job_dialog,
  open_friendly_invitation_screen,
  open_tournament_invitation_screen,
  open_media_response_screen,
  open_european_place_dialog,
  open_squad_numbers_news_screen,
  open_european_squad_screen,
  open_confirm_squad_dialog,
  open_confirm_replacement_dialog,
  open_draw_from_news,
  award_nominations_news_action,
  open_transfer_request_dialog,
  staff_transfer_status_news_action,
  open_offer_contract_from_news,
  contract_role_news_action,
  // the contract role screen of a person: value the person, more[0] the bid slot (-1
  // none), more[1] the bid flag, more[2] the force flag
  open_contract_role_screen,
  open_bid_news_screen,
  counter_offer_news_action,
  offer_contract_news_action,
  open_confirm_transfer_screen,
  open_transfer_delay_dialog,
  renegotiate_news_action,
  loan_offer_news_action,
  loan_counter_offer_news_action,
  open_reply_message_screen,
  open_resign_dialog,  // value: the club or national team whose manager resigns
  COUNT
};
constexpr int GAME_OP_COUNT = static_cast<int>(GameOp::COUNT);
using GameOpFn = int (*)(const GAME_ARGS& args);
