/*
 * Lets the game flow build, save, free and call its subsystems through tables, without naming
 * their classes. One Registry, made on first use, holds a row of functions for each GameObject,
 * one function for each GameOp and the competition constructors by class name. Construction,
 * saving, destruction and game_op check the enum value, note a line in the flow log and run the
 * table's function; a missing one gets a fixed answer instead of a call. The objects live in
 * global pointers outside the tables, so rows and operations can be replaced or reset while the
 * objects stay.
 */
#include "game/game_objects.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <map>

#include "award/award_manager.h"
#include "club/club_history.h"
#include "club/club_records.h"
#include "club/written_history.h"
#include "club/finance.h"
#include "comp/cups/eng_auto_cup.h"
#include "comp/cups/eng_cc_cup.h"
#include "comp/cups/eng_charity.h"
#include "comp/cups/eng_conf_cup.h"
#include "comp/cups/eng_fa_cup.h"
#include "comp/cups/eng_fa_trophy.h"
#include "comp/cups/ire_chal_cup.h"
#include "comp/cups/ire_lge_cup.h"
#include "comp/cups/ire_pres_cup.h"
#include "comp/cups/ire_super_cup.h"
#include "comp/cups/nir_charity.h"
#include "comp/cups/nir_cup.h"
#include "comp/cups/nir_gold_cup.h"
#include "comp/cups/nir_lge_cup.h"
#include "comp/cups/sco_chal_cup.h"
#include "comp/cups/sco_fa_cup.h"
#include "comp/cups/sco_lge_cup.h"
#include "comp/cups/wel_cup.h"
#include "comp/cups/wel_lge_cup.h"
#include "comp/cups/wel_prm_cup.h"
#include "comp/cups/bel_fa_cup.h"
#include "comp/cups/bel_super.h"
#include "comp/cups/ger_cup.h"
#include "comp/cups/ger_lge_cup.h"
#include "comp/leagues/bel_first.h"
#include "comp/leagues/bel_second.h"
#include "comp/leagues/bel_third.h"
#include "comp/cups/hol_cup.h"
#include "comp/cups/hol_super.h"
#include "comp/leagues/ger_first.h"
#include "comp/leagues/ger_regional.h"
#include "comp/leagues/ger_second.h"
#include "comp/leagues/hol_first.h"
#include "comp/leagues/hol_prm.h"
#include "comp/leagues/por_prm.h"
#include "comp/leagues/por_second.h"
#include "comp/leagues/por_second_b.h"
#include "comp/cups/por_cup.h"
#include "comp/cups/por_super.h"
#include "comp/leagues/ita_ser_a.h"
#include "comp/leagues/ita_ser_b.h"
#include "comp/leagues/ita_ser_c1a.h"
#include "comp/leagues/ita_ser_c1b.h"
#include "comp/leagues/ita_ser_c2a.h"
#include "comp/leagues/ita_ser_c2b.h"
#include "comp/leagues/ita_ser_c2c.h"
#include "comp/cups/ita_c1_super.h"
#include "comp/cups/ita_c_cup.h"
#include "comp/cups/ita_cup.h"
#include "comp/cups/ita_super.h"
#include "comp/leagues/arg_prm.h"
#include "comp/leagues/aus_nsl.h"
#include "comp/leagues/jap_j1.h"
#include "comp/leagues/jap_j2.h"
#include "comp/leagues/arg_second.h"
#include "comp/leagues/cro_first.h"
#include "comp/leagues/cro_second.h"
#include "comp/cups/cro_cup.h"
#include "comp/cups/cro_super.h"
#include "comp/leagues/pol_first.h"
#include "comp/leagues/pol_second.h"
#include "comp/cups/pol_cup.h"
#include "comp/cups/pol_lge_cup.h"
#include "comp/cups/pol_super.h"
#include "comp/leagues/gre_prm.h"
#include "comp/leagues/gre_second.h"
#include "comp/leagues/tur_first.h"
#include "comp/leagues/tur_second.h"
#include "comp/cups/gre_cup.h"
#include "comp/cups/gre_super.h"
#include "comp/cups/tur_cup.h"
#include "comp/cups/tur_super_cup.h"
#include "comp/leagues/den_first.h"
#include "comp/leagues/den_prm.h"
#include "comp/leagues/den_second.h"
#include "comp/leagues/fin_first.h"
#include "comp/leagues/fin_prm.h"
#include "comp/leagues/nor_first.h"
#include "comp/leagues/nor_prm.h"
#include "comp/leagues/rus_first.h"
#include "comp/leagues/rus_prm.h"
#include "comp/leagues/swe_first.h"
#include "comp/leagues/swe_prm.h"
#include "comp/leagues/swe_second.h"
#include "comp/leagues/usa_mls.h"
#include "comp/cups/usa_mls_all_stars.h"
#include "comp/cups/usa_open_cup.h"
#include "comp/cups/jap_super.h"
#include "comp/leagues/spa_first.h"
#include "comp/leagues/spa_second.h"
#include "comp/leagues/spa_second_b.h"
#include "comp/cups/spa_cup.h"
#include "comp/cups/spa_super.h"
#include "comp/leagues/fra_first.h"
#include "comp/leagues/fra_second.h"
#include "comp/leagues/fra_third.h"
#include "comp/cups/fra_cup.h"
#include "comp/cups/fra_lge_cup.h"
#include "comp/cups/fra_super.h"
#include "comp/leagues/eng_conf.h"
#include "comp/leagues/eng_first.h"
#include "comp/leagues/eng_prm.h"
#include "comp/leagues/eng_second.h"
#include "comp/leagues/eng_third.h"
#include "comp/leagues/ire_first.h"
#include "comp/leagues/ire_prm.h"
#include "comp/leagues/nir_first.h"
#include "comp/leagues/nir_prm.h"
#include "comp/leagues/sco_first.h"
#include "comp/leagues/sco_prm.h"
#include "comp/leagues/sco_second.h"
#include "comp/leagues/sco_third.h"
#include "comp/leagues/wel_first.h"
#include "comp/international/wc_europe_league.h"
#include "comp/leagues/bra_nat_first.h"
#include "comp/leagues/bra_nat_lower.h"
#include "comp/leagues/bra_regional.h"
#include "comp/cups/bra_cup.h"
#include "comp/cups/den_cup.h"
#include "comp/cups/fin_cup.h"
#include "comp/cups/nor_cup.h"
#include "comp/cups/rus_cup.h"
#include "comp/cups/swe_cup.h"
#include "comp/cups/jap_emp_cup.h"
#include "comp/cups/jap_j_cup.h"
#include "comp/international/wc_oceania_league.h"
#include "comp/international/wc_south_american_league.h"
#include "comp/international/wc_concacaf_cup.h"
#include "comp/conmebol_seeding.h"
#include "comp/friendly.h"
#include "comp/host_country.h"
#include "comp/reserve_comp.h"
#include "comp/squad_manager.h"
#include "comp/stadium.h"
#include "comp/uefa_seeding.h"
#include "comp/fix_man.h"
#include "comp/international/euro_champ.h"
#include "comp/international/european_cup.h"
#include "comp/international/uefa_cup.h"
#include "comp/international/euro_champ_qual.h"
#include "comp/international/wc_asia_league.h"
#include "comp/international/wc_african_cup.h"
#include "comp/international/world_cup.h"
#include "comp/international/african_nations.h"
#include "comp/international/asia_nations.h"
#include "comp/international/fifa_confed.h"
#include "comp/international/con_champ.h"
#include "comp/international/eur_super_cup.h"
#include "comp/international/con_merc_cup.h"
#include "comp/international/conmebol_liber.h"
#include "comp/international/conmebol_merc.h"
#include "comp/international/goldcup.h"
#include "comp/international/inter_amer_cup.h"
#include "comp/international/intertoto_cup.h"
#include "comp/international/oceania_nations.h"
#include "comp/international/oceania_club_champ.h"
#include "comp/international/olympics.h"
#include "comp/international/world_club_cup.h"
#include "comp/international/world_club_champ.h"
#include "database/database.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "contracts/fine.h"
#include "game/development_days.h"
#include "game/game.h"
#include "game/game_config.h"
#include "game/message_dialogs.h"
#include "game/setup.h"
#include "game/save_members.h"
#include "game/people_updates.h"
#include "game/setup_helpers.h"
#include "game/world_updates.h"
#include "match/discipline.h"
#include "match/officials.h"
#include "match/engine/match_engine.h"
#include "match/injury_manager.h"
#include "match/simulated_stats.h"
#include "match/match_day.h"
#include "match/match_record.h"
#include "match/weather.h"
#include "news/media.h"
#include "news/news.h"
#include "news/pundit.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/virtual_staff.h"
#include "people/player_regen.h"
#include "people/player_setup.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "people/staff_records.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "screens/award_screens.h"
#include "screens/credits_screen.h"
#include "screens/find_screens.h"
#include "screens/search_screens.h"
#include "screens/send_message_screen.h"
#include "screens/web_sites_screen.h"
#include "screens/written_history_screen.h"
#include "state/command_line.h"
#include "state/game_globals.h"
#include "screens/club_history_screen.h"
#include "screens/club_screens.h"
#include "screens/comp_screens.h"
#include "screens/conduct_dialogs.h"
#include "screens/contract_screens.h"
#include "screens/staff_transfer_status_screen.h"
#include "screens/confidence_screen.h"
#include "screens/manager_screens.h"
#include "screens/national_squad_dialogs.h"
#include "screens/friendly_invitations.h"
#include "screens/media_response_screen.h"
#include "screens/invited_teams.h"
#include "screens/job_information_screen.h"
#include "screens/manager_stats_screen.h"
#include "screens/transfers_list_screen.h"
#include "screens/transfer_screens.h"
#include "screens/staff_screens.h"
#include "screens/match_screens.h"
#include "screens/news_screens.h"
#include "state/game_hooks.h"
#include "tactics/tactics_manager.h"
#include "tactics/training_manager.h"
#include "transfer/transfer_manager.h"

namespace {

// A row over an object kept in a global pointer with create and destroy functions.
template <class T, T** Global, void (*Create)(), void (*Destroy)()>
GAME_OBJECT_ROW global_row(const char* name) {
  // The global and both functions come in as template arguments, so the lambdas capture nothing
  // and convert to plain function pointers. row.save is not set here: an object made this way
  // writes nothing through its row unless the caller adds a function.
  GAME_OBJECT_ROW row{name};
  row.construct = [](const GAME_ARGS&) {
    Create();
    // Create's result is not available, so the global pointer is the only sign of success.
    return *Global != nullptr;
  };
  row.destroy = [] { Destroy(); };
  row.exists = [] { return *Global != nullptr; };
  return row;
}

// A row over an object the game flow itself news and deletes.
template <class T, T** Global>
GAME_OBJECT_ROW owned_row(const char* name, bool (*construct)(const GAME_ARGS&)) {
  // The construct function is the caller's, because each class takes its own constructor arguments
  // and has its own rule for an object that already exists. The row supplies the parts that are
  // the same for all: deleting the object and testing the pointer.
  GAME_OBJECT_ROW row{name};
  row.construct = construct;
  row.destroy = [] {
    // The global is cleared before the delete, so code reached from the destructor finds null and
    // not an object half taken apart. Deleting a null pointer does nothing.
    T* object = *Global;
    *Global = nullptr;
    delete object;
  };
  row.exists = [] { return *Global != nullptr; };
  return row;
}

// There is no range check here, unlike in at() further down; the callers pass enumerators written
// out in the code.
std::size_t at_row(GameObject object) { return static_cast<std::size_t>(object); }

// FRIENDLY's writer reports its own failure and answers nothing: its member tells.
int temp_file_exists(const char* name) {
  // The error_code overload reports a missing file or an unreadable folder as false and does not
  // throw, so a save that produced no file ends in a plain 0.
  std::error_code error;
  return std::filesystem::is_regular_file(os_path(make_path("KV3_TEMP", name)), error) ? 1 : 0;
}

// Indexed by the value of GameObject, so the order must be that of the enum. A name left out of
// the middle shifts those after it onto the wrong objects, and a list that is too short still
// compiles with null at its end, which game_object_name would then hand out.
constexpr std::array<const char*, GAME_OBJECT_COUNT> kObjectNames = {
    "TACTICS_MANAGER", "HUMAN_MANAGER",    "SCOUT_MANAGER",    "NEWS",
    "FRIENDLY",        "UEFA_SEEDING",     "CONMEBOL_SEEDING", "STAFF_RECORDS",
    "MATCH_STATS_STORE", "CLUB_RECORDS",   "PLAYER_STATS",     "CLUB_HISTORY",
    "HOST_COUNTRY",    "DISCIPLINE",       "AWARD_MANAGER",    "FINE",
    "AWOL",            "INJURY_MANAGER",   "NATIONAL_TEAMS",   "VIRTUAL_STAFF",
    "STADIUM_MANAGER", "FIXTURE_MANAGER",  "RESERVE_COMP",     "SQUAD_MANAGER",
    "FINANCE",         "CONTRACT_MANAGER", "TRANSFER_MANAGER", "PLAYER_REGEN",
    "MANAGER_MANAGER", "MEDIA",            "OFFICIALS_MANAGER", "SIMULATED_STATS",
    "WEATHER",         "TRAINING_MANAGER", "MEDIA_PUNDITS",    "MATCH_DAY",
};

// Indexed by the value of GameOp and bound to the order of that enum. These texts go to the flow
// log and the step timer when game_op runs, so a shifted entry leaves the call itself alone but
// reports it under another operation's name. A missing entry at the end would compile as a null
// pointer.
constexpr std::array<const char*, GAME_OP_COUNT> kOpNames = {
    "WEATHER::daily_update",
    "INJURY_MANAGER::daily_update",
    "DISCIPLINE::daily_update",
    "SIMULATED_STATS::daily_update",
    "OFFICIALS_MANAGER::clear_used_today",
    "STAFF_RECORDS::daily_update",
    "MATCH_DAY::show_fixtures_results",
    "MATCH_DAY::play_day",
    "MATCH_DAY::advance_live_match",
    "TRANSFER_MANAGER::daily_update",
    "CONTRACT_MANAGER::daily_update",
    "CLUB_RECORDS::daily_update",
    "SCOUT_MANAGER::daily_update",
    "MEDIA::daily_update",
    "MEDIA::expire_records",
    "UEFA_SEEDING::update",
    "AWARD_MANAGER::process_day",
    "update_all_people",
    "update_squad_harmony",
    "HOST_COUNTRY::daily_update",
    "start_new_seasons",
    "update_nation_ratings",
    "NATIONAL_TEAMS::daily_update",
    "SHORTLIST_MANAGER::rebuild_search_lists",
    "SHORTLIST_MANAGER::refresh_search_lists",
    "FINANCE::daily_update",
    "PLAYER_REGEN::yearly_retirements",
    "PLAYER_REGEN::process_queue",
    "TRAINING_MANAGER::daily_update",
    "PLAYER_REGEN::collect_candidates",
    "MANAGER_MANAGER::daily_update",
    "STADIUM_MANAGER::daily_update",
    "AWOL::daily_update",
    "FINE::daily_update",
    "update_team_mate_relations",
    "check_training_absences",
    "SHORTLIST_MANAGER::age_club",
    "SHORTLIST_MANAGER::club_state",
    "SHORTLIST_MANAGER::has_live_entries",
    "SHORTLIST_MANAGER::update_club",
    "SHORTLIST_MANAGER::act_on_shortlist",
    "SHORTLIST_MANAGER::create_shortlists",
    "INJURY_MANAGER::set_preseason_fitness",
    "CLUB_RECORDS::new_season",
    "PLAYER_STATS::new_season",
    "FINANCE::season_update",
    "STAFF_RECORDS::close_season_points",
    "DISCIPLINE::season_start",
    "verify_history_files",
    "check_euro_config",
    "CONTRACT_MANAGER::initialise_all_staff_contracts",
    "update_all_wage_bills",
    "FRIENDLY::register_comps",
    "SQUAD_MANAGER::number_new_game_clubs",
    "MATCH_EVENT_HANDLER::free_config",
    "free_ability_snapshot",
    "open_manager_club_screen",
    "open_news_screen",
    "open_job_information_screen",
    "open_club_screen",
    "open_manager_status",
    "add_human_manager",
    "open_take_control",
    "open_message_screen",
    "open_player_search_screen",
    "open_person_screen",
    "open_holiday_dialog",
    "open_retire_dialog",
    "open_fifa_rankings_screen",
    "open_friendly_teams_screen",
    "open_search_for_screen",
    "open_uefa_coefficients_screen",
    "open_send_message_screen",
    "open_transfers_list_screen",
    "open_latest_scores_screen",
    "MANAGER_MANAGER::offer_resignation",
    "open_confidence_screen",
    "open_history_browser",
    "open_credits_screen",
    "open_web_sites_screen",
    "open_manager_stats_screen",
    "start_new_game_setup",
    "open_disk_full_screen",
    "open_no_memory_screen",
    "match_screens_pre_event",
    "open_competition_screen",
    "open_club_history_screen",
    "open_invited_teams_screen",
    "open_match_overview_screen",
    "open_award_screen",
    "SHORTLIST_MANAGER::reset_club",
    "open_fixtures_results_screen",
    "open_network_wait_screen",
    "open_accept_job_dialog",
    "open_friendly_invitation_screen",
    "open_tournament_invitation_screen",
    "open_media_response_screen",
    "open_european_place_dialog",
    "open_squad_numbers_news_screen",
    "open_european_squad_screen",
    "open_confirm_squad_dialog",
    "open_confirm_replacement_dialog",
    "open_draw_from_news",
    "award_nominations_news_action",
    "open_transfer_request_dialog",
    "staff_transfer_status_news_action",
    "open_offer_contract_from_news",
    "contract_role_news_action",
    "open_contract_role_screen",
    "open_bid_news_screen",
    "counter_offer_news_action",
    "offer_contract_news_action",
    "open_confirm_transfer_screen",
    "open_transfer_delay_dialog",
    "renegotiate_news_action",
    "loan_offer_news_action",
    "loan_counter_offer_news_action",
    "open_reply_message_screen",
    "open_resign_dialog",
};

using RowTable = std::array<GAME_OBJECT_ROW, GAME_OBJECT_COUNT>;
using OpTable = std::array<GameOpFn, GAME_OP_COUNT>;

// The rows of the objects that have joined the game. A later subsystem fills its row here.
RowTable default_game_object_rows() {
  RowTable rows{};
  // Every row first gets its name and no functions. An object that nothing below fills in can then
  // still pass through the game flow: construction counts as done, saving answers 0, and it does
  // not exist, so destruction skips it.
  for (int i = 0; i < GAME_OBJECT_COUNT; ++i) rows[static_cast<std::size_t>(i)] = GAME_OBJECT_ROW{kObjectNames[static_cast<std::size_t>(i)]};
  // set replaces a whole row, name included, which is why each block starts again from the name.
  // The literals must agree with kObjectNames, since the flow log takes the name from the row and
  // game_object_name takes it from the array.
  auto set = [&rows](GameObject object, const GAME_OBJECT_ROW& row) { rows[static_cast<std::size_t>(object)] = row; };

  {
    // Many rows below follow this shape. The create function's result is not used, so the global
    // pointer decides between success and failure; a create that leaves an object behind after a
    // read error therefore counts as success.
    GAME_OBJECT_ROW row{"TACTICS_MANAGER"};
    row.construct = [](const GAME_ARGS& args) {
      create_tactics_manager(args.archive_path);
      return tactics_manager != nullptr;
    };
    // A missing manager answers 0, the same as a failed write, so a caller of save cannot tell the
    // two apart without asking exists first.
    row.save = [](const char* archive) { return tactics_manager ? tactics_manager->save_to_disk(archive) : 0; };
    row.destroy = destroy_tactics_manager;
    row.exists = [] { return tactics_manager != nullptr; };
    set(GameObject::TACTICS_MANAGER, row);
  }
  {
    GAME_OBJECT_ROW row{"DISCIPLINE"};
    row.construct = [](const GAME_ARGS& args) {
      create_discipline(args.archive_path);
      return discipline != nullptr;
    };
    row.save = [](const char* archive) { return discipline ? discipline->save_to_disk(archive) : 0; };
    row.destroy = destroy_discipline;
    row.exists = [] { return discipline != nullptr; };
    set(GameObject::DISCIPLINE, row);
  }
  {
    GAME_OBJECT_ROW row{"OFFICIALS_MANAGER"};
    row.construct = [](const GAME_ARGS& args) {
      create_officials_manager(args.archive_path);
      return officials_manager != nullptr;
    };
    row.save = [](const char* archive) { return officials_manager ? officials_manager->save_to_disk(archive) : 0; };
    row.destroy = destroy_officials_manager;
    row.exists = [] { return officials_manager != nullptr; };
    set(GameObject::OFFICIALS_MANAGER, row);
  }
  {
    GAME_OBJECT_ROW row{"TRAINING_MANAGER"};
    row.construct = [](const GAME_ARGS& args) {
      create_training_manager(args.archive_path);
      return training_manager != nullptr;
    };
    row.save = [](const char* archive) { return training_manager ? training_manager->save_to_disk(archive) : 0; };
    row.destroy = destroy_training_manager;
    row.exists = [] { return training_manager != nullptr; };
    set(GameObject::TRAINING_MANAGER, row);
  }
  {
    // A member that cannot be read leaves fresh awards: the game goes on.
    GAME_OBJECT_ROW row{"AWARD_MANAGER"};
    row.construct = [](const GAME_ARGS& args) {
      create_award_manager(args.archive_path);
      return award_manager != nullptr;
    };
    row.save = [](const char* archive) { return award_manager ? award_manager->save_to_disk(archive) : 0; };
    row.destroy = destroy_award_manager;
    row.exists = [] { return award_manager != nullptr; };
    set(GameObject::AWARD_MANAGER, row);
  }
  {
    // A member that cannot be read leaves a new game's records: the game goes on.
    GAME_OBJECT_ROW row{"STAFF_RECORDS"};
    row.construct = [](const GAME_ARGS& args) {
      create_staff_records(args.archive_path);
      return staff_records != nullptr;
    };
    row.save = [](const char* archive) { return staff_records ? staff_records->save_to_disk(archive) : 0; };
    row.destroy = destroy_staff_records;
    row.exists = [] { return staff_records != nullptr; };
    set(GameObject::STAFF_RECORDS, row);
  }
  {
    // A new game with real players takes its first careers from the world's history records.
    GAME_OBJECT_ROW row{"PLAYER_STATS"};
    row.construct = [](const GAME_ARGS& args) {
      // The histories are used only when all three conditions hold. The option is searched for in
      // the lowered command line, so it matches however it was typed: -NoRealPlHist becomes
      // -norealplhist, strstr finds the text inside it, and histories is false. An option that
      // merely contains those letters counts as well.
      const bool histories = use_real_players && !fictional_names_mode() &&
                             !std::strstr(lowered_command_line(), "norealplhist");
      // Here the create function's own answer decides, not the pointer, so an object that exists
      // but reports 0 still fails the construction.
      return create_player_stats(args.archive_path, histories) != 0;
    };
    row.save = [](const char* archive) { return player_stats ? player_stats->save_to_disk(archive) : 0; };
    row.destroy = destroy_player_stats;
    row.exists = [] { return player_stats != nullptr; };
    set(GameObject::PLAYER_STATS, row);
  }
  {
    // A member that cannot be read leaves new squads: the game goes on.
    GAME_OBJECT_ROW row{"NATIONAL_TEAMS"};
    row.construct = [](const GAME_ARGS& args) { return create_national_teams(args.archive_path) != 0; };
    row.save = [](const char* archive) { return national_teams ? national_teams->save_to_disk(archive) : 0; };
    row.destroy = destroy_national_teams;
    row.exists = [] { return national_teams != nullptr; };
    set(GameObject::NATIONAL_TEAMS, row);
  }
  {
    // A member that cannot be read leaves empty lists: the game goes on.
    GAME_OBJECT_ROW row{"PLAYER_REGEN"};
    row.construct = [](const GAME_ARGS& args) { return create_player_regen(args.archive_path) != 0; };
    row.save = [](const char* archive) { return player_regen ? player_regen->save_to_disk(archive) : 0; };
    row.destroy = destroy_player_regen;
    row.exists = [] { return player_regen != nullptr; };
    set(GameObject::PLAYER_REGEN, row);
  }
  {
    // A member that cannot be read (or an older save) leaves a new set: the game goes on.
    GAME_OBJECT_ROW row{"SCOUT_MANAGER"};
    row.construct = [](const GAME_ARGS& args) {
      create_scout_manager(args.archive_path);
      return scout_manager != nullptr;
    };
    row.save = [](const char* archive) { return scout_manager ? scout_manager->save_to_disk(archive) : 0; };
    row.destroy = destroy_scout_manager;
    row.exists = [] { return scout_manager != nullptr; };
    set(GameObject::SCOUT_MANAGER, row);
  }
  set(GameObject::VIRTUAL_STAFF,
      global_row<VIRTUAL_STAFF, &virtual_staff, make_virtual_staff, free_virtual_staff>("VIRTUAL_STAFF"));
  {
    GAME_OBJECT_ROW row{"MANAGER_MANAGER"};
    row.construct = [](const GAME_ARGS& args) {
      // The finance row's board link reads this object through the global pointer, so recreating
      // it needs no new link.
      create_manager_manager(args.archive_path);
      return manager_manager != nullptr;
    };
    row.save = [](const char* archive) { return manager_manager ? manager_manager->save_to_disk(archive) : 0; };
    row.destroy = destroy_manager_manager;
    row.exists = [] { return manager_manager != nullptr; };
    set(GameObject::MANAGER_MANAGER, row);
  }
  {
    GAME_OBJECT_ROW row{"CONTRACT_MANAGER"};
    row.construct = [](const GAME_ARGS& args) {
      create_contract_manager(args.archive_path);
      return contract_manager != nullptr;
    };
    row.save = [](const char* archive) { return contract_manager ? contract_manager->save_to_disk(archive) : 0; };
    row.destroy = destroy_contract_manager;
    row.exists = [] { return contract_manager != nullptr; };
    set(GameObject::CONTRACT_MANAGER, row);
  }
  {
    // A damaged member fails the restore; a save without one starts with nobody away.
    GAME_OBJECT_ROW row{"AWOL"};
    // Returning the create function's answer, and not a test of awol_manager, is what lets a
    // damaged member stop the restore. The rows of the fines, the club records and the club
    // history do the same.
    row.construct = [](const GAME_ARGS& args) { return create_awol_manager(args.archive_path) != 0; };
    row.save = [](const char* archive) { return awol_manager ? awol_manager->save_to_disk(archive) : 0; };
    row.destroy = destroy_awol_manager;
    row.exists = [] { return awol_manager != nullptr; };
    set(GameObject::AWOL, row);
  }
  {
    // A damaged member fails the restore; a save without one starts with clean records.
    GAME_OBJECT_ROW row{"FINE"};
    row.construct = [](const GAME_ARGS& args) { return create_fine_manager(args.archive_path) != 0; };
    row.save = [](const char* archive) { return fine_manager ? fine_manager->save_to_disk(archive) : 0; };
    row.destroy = destroy_fine_manager;
    row.exists = [] { return fine_manager != nullptr; };
    set(GameObject::FINE, row);
  }
  {
    GAME_OBJECT_ROW row{"SIMULATED_STATS"};
    row.construct = [](const GAME_ARGS& args) {
      create_simulated_stats(args.archive_path);
      // quick_match is set after each creation, for a restored game as for a new one, so the
      // object has play_simulated_match to call from the start. The test covers a create that left
      // no object.
      if (simulated_stats) simulated_stats->quick_match = play_simulated_match;
      return simulated_stats != nullptr;
    };
    row.save = [](const char* archive) { return simulated_stats ? simulated_stats->save_to_disk(archive) : 0; };
    row.destroy = destroy_simulated_stats;
    row.exists = [] { return simulated_stats != nullptr; };
    set(GameObject::SIMULATED_STATS, row);
  }
  {
    GAME_OBJECT_ROW row{"INJURY_MANAGER"};
    row.construct = [](const GAME_ARGS& args) {
      create_injury_manager(args.archive_path);
      return injury_manager != nullptr;
    };
    row.save = [](const char* archive) { return injury_manager ? injury_manager->save_to_disk(archive) : 0; };
    row.destroy = destroy_injury_manager;
    row.exists = [] { return injury_manager != nullptr; };
    set(GameObject::INJURY_MANAGER, row);
  }
  {
    GAME_OBJECT_ROW row{"TRANSFER_MANAGER"};
    row.construct = [](const GAME_ARGS& args) {
      // The shortlist operations reach their manager through this object, so they need it
      // constructed first; until then they answer 0.
      create_transfer_manager(args.archive_path);
      return transfer_manager != nullptr;
    };
    row.save = [](const char* archive) { return transfer_manager ? transfer_manager->save_to_disk(archive) : 0; };
    row.destroy = destroy_transfer_manager;
    row.exists = [] { return transfer_manager != nullptr; };
    set(GameObject::TRANSFER_MANAGER, row);
  }
  {
    GAME_OBJECT_ROW row{"FINANCE"};
    row.construct = [](const GAME_ARGS& args) {
      // The finances read the manager market's confidence, its granted requests and funds.
      FINANCE_BOARD_LINK link;
      // Each function looks at manager_manager when it is called and keeps no copy, so the
      // finances may be created before the manager market and may outlive it. Without it the
      // confidence reads as 5000, no request is granted and no funds are added.
      link.supporter_confidence = [](const CLUB* club) -> int16_t {
        return manager_manager ? manager_manager->supporter_confidence(club) : 5000;
      };
      link.requests = [](const CLUB* club) {
        if (!manager_manager) return 0;
        // The two grants are independent and come back as one word of bits: both granted sets both
        // bits, neither gives 0.
        return (manager_manager->stadium_expansion_granted(club) ? FINANCE_REQUEST_STADIUM : 0) |
               (manager_manager->youth_investment_granted(club) ? FINANCE_REQUEST_TRAINING : 0);
      };
      link.clear_request = [](const CLUB* club, int bit) {
        if (!manager_manager) return;
        // The counterpart of requests. Each bit is tested by itself, so a call with both bits
        // withdraws both grants and a call with one leaves the other standing.
        if (bit & FINANCE_REQUEST_STADIUM) manager_manager->set_stadium_expansion_granted(club, false);
        if (bit & FINANCE_REQUEST_TRAINING) manager_manager->set_youth_investment_granted(club, false);
      };
      link.funds_adjustment = [](const CLUB* club) -> int64_t {
        return manager_manager ? manager_manager->funds_granted(club) : 0;
      };
      // The link is installed before create_finance, so it is already in place for anything the
      // creation or the reading of a save asks of the board.
      set_finance_board_link(link);
      create_finance(args.archive_path);
      return finance != nullptr;
    };
    row.save = [](const char* archive) { return finance ? finance->save_to_disk(archive) : 0; };
    row.destroy = destroy_finance;
    row.exists = [] { return finance != nullptr; };
    set(GameObject::FINANCE, row);
  }
  {
    GAME_OBJECT_ROW row{"CLUB_RECORDS"};
    // A damaged member fails the restore; a save without one starts the records afresh.
    row.construct = [](const GAME_ARGS& args) { return create_club_records(args.archive_path) != 0; };
    row.save = [](const char* archive) { return club_records ? club_records->save_to_disk(archive) : 0; };
    row.destroy = destroy_club_records;
    row.exists = [] { return club_records != nullptr; };
    set(GameObject::CLUB_RECORDS, row);
  }
  {
    GAME_OBJECT_ROW row{"CLUB_HISTORY"};
    // A damaged member fails the restore; a save without one starts every club afresh.
    row.construct = [](const GAME_ARGS& args) { return create_club_history(args.archive_path) != 0; };
    row.save = [](const char* archive) { return club_history ? club_history->save_to_disk(archive) : 0; };
    row.destroy = destroy_club_history;
    row.exists = [] { return club_history != nullptr; };
    set(GameObject::CLUB_HISTORY, row);
  }
  {
    GAME_OBJECT_ROW row{"NEWS"};
    row.construct = [](const GAME_ARGS& args) {
      create_news(args.archive_path);
      return news != nullptr;
    };
    row.save = [](const char* archive) { return news ? news->save_to_disk(archive) : 0; };
    row.destroy = destroy_news;
    row.exists = [] { return news != nullptr; };
    set(GameObject::NEWS, row);
  }

  {
    GAME_OBJECT_ROW row{"MEDIA"};
    row.construct = [](const GAME_ARGS& args) {
      create_media(args.archive_path);
      return media != nullptr;
    };
    row.save = [](const char* archive) { return media ? media->save_to_disk(archive) : 0; };
    row.destroy = destroy_media;
    row.exists = [] { return media != nullptr; };
    set(GameObject::MEDIA, row);
  }
  // The outlets are not saved: the data folder's file gives the same ids to every game.
  set(GameObject::MEDIA_PUNDITS, global_row<MEDIA_PUNDITS, &media_pundits, create_media_pundits,
                                            destroy_media_pundits>("MEDIA_PUNDITS"));
  {
    GAME_OBJECT_ROW row{"HUMAN_MANAGER"};
    // The answer of create_human_manager is passed on as it is. Existence is judged by
    // human_managers_exist, not by the pointer that save tests, and destroy_game_object relies on
    // that answer before it calls destroy_human_manager.
    row.construct = [](const GAME_ARGS& args) { return create_human_manager(args.archive_path); };
    row.save = [](const char* archive) { return human_manager ? human_manager->save_to_disk(archive) : 0; };
    row.destroy = destroy_human_manager;
    row.exists = human_managers_exist;
    set(GameObject::HUMAN_MANAGER, row);
  }
  // The climate comes from the world folder's "weather.cfg"; a damaged file stops the game.
  // A world folder without the file plays every match in normal weather.
  set(GameObject::WEATHER, owned_row<WEATHER, &weather>("WEATHER", [](const GAME_ARGS&) {
        // A second construction keeps the present weather and does not read the file again.
        if (weather) return true;
        // The object is filled while only made points to it, and weather is set once the file has
        // been read. After a failed load it can be deleted without other code having seen it, and
        // weather stays null.
        auto* made = new WEATHER;
        const std::string path = os_path(make_path("KV3_WORLD", "weather.cfg"));
        std::error_code error;
        // load_config answers 0 for success. It runs only if the file is there; a missing file
        // makes the first test false, the rest is skipped and the new WEATHER is published as
        // constructed.
        if (std::filesystem::is_regular_file(path, error) && made->load_config(path.c_str()) != 0) {
          delete made;
          return false;
        }
        weather = made;
        return true;
      }));
  set(GameObject::STADIUM_MANAGER, owned_row<STADIUM_MANAGER, &stadium_manager>("STADIUM_MANAGER", [](const GAME_ARGS&) {
        // An existing manager is kept with its state, so a fresh one needs destroy_game_object
        // first. The rows for the host country, the match statistics, the seedings, the friendlies
        // and the reserve competition keep to the same rule.
        if (!stadium_manager) stadium_manager = new STADIUM_MANAGER;
        return true;
      }));
  set(GameObject::HOST_COUNTRY, owned_row<HOST_COUNTRY, &host_country>("HOST_COUNTRY", [](const GAME_ARGS&) {
        if (!host_country) host_country = new HOST_COUNTRY;
        return true;
      }));
  {
    GAME_OBJECT_ROW row =
        owned_row<MATCH_STATS_STORE, &match_stats_store>("MATCH_STATS_STORE", [](const GAME_ARGS& args) {
          if (!match_stats_store) match_stats_store = new MATCH_STATS_STORE(args.archive_path, args.value);
          return true;
        });
    // owned_row sets no save function, so a row that has one must add it afterwards.
    row.save = [](const char* archive) { return match_stats_store ? match_stats_store->save_to_disk(archive) : 0; };
    set(GameObject::MATCH_STATS_STORE, row);
  }
  // The main store makes itself the global one; value is the year.
  {
    GAME_OBJECT_ROW row =
        owned_row<FIXTURE_MANAGER, &fixture_manager>("FIXTURE_MANAGER", [](const GAME_ARGS& args) {
          if (!fixture_manager) {
            // The constructor sets fixture_manager itself, so nothing is assigned here. If the
            // global does not point to the new store afterwards, nothing owns it and it is
            // deleted; the answer then depends on the global alone.
            auto* store = new FIXTURE_MANAGER(args.value, nullptr, 1);
            if (fixture_manager != store) delete store;
          }
          return fixture_manager != nullptr;
        });
    // The store's years live in memory; the save packs the temporary folder, so they are
    // written there first.
    row.save = [](const char*) { return fixture_manager && fixture_manager->save_year(1) ? 1 : 0; };
    set(GameObject::FIXTURE_MANAGER, row);
  }
  set(GameObject::MATCH_DAY, owned_row<MATCH_DAY, &match_day>("MATCH_DAY", [](const GAME_ARGS& args) {
        // Unlike the other owned rows, this one replaces an object that exists: a MATCH_DAY is
        // built from one date and value, so a construction must not hand back that of an earlier
        // day. Deleting null is allowed, so the first construction takes the same path.
        delete match_day;
        // The engine's calls are filled in only when no start function is set. Calls installed
        // beforehand therefore stay in force.
        if (!match_day_engine.start) match_day_engine = engine_match_day_calls();
        match_day = new MATCH_DAY(args.date, args.value);
        return true;
      }));
  set(GameObject::FRIENDLY, owned_row<class FRIENDLY, &friendly>("FRIENDLY", [](const GAME_ARGS&) {
        if (!friendly) friendly = new class FRIENDLY;
        return true;
      }));
  set(GameObject::UEFA_SEEDING, owned_row<UEFA_SEEDING, &uefa_seeding>("UEFA_SEEDING", [](const GAME_ARGS&) {
        if (!uefa_seeding) uefa_seeding = new UEFA_SEEDING;
        return true;
      }));
  set(GameObject::CONMEBOL_SEEDING,
      owned_row<CONMEBOL_SEEDING, &conmebol_seeding>("CONMEBOL_SEEDING", [](const GAME_ARGS&) {
        if (!conmebol_seeding) conmebol_seeding = new CONMEBOL_SEEDING;
        return true;
      }));
  {
    GAME_OBJECT_ROW row{"SQUAD_MANAGER"};
    row.construct = [](const GAME_ARGS& args) {
      create_squad_manager(args.archive_path);
      return squad_manager != nullptr;
    };
    // The method's answer is reduced to 1 or 0. The && binds tighter than the conditional, so a
    // missing object and a failed write both give 0.
    row.save = [](const char* archive) { return squad_manager && squad_manager->save_to_disk(archive) ? 1 : 0; };
    row.destroy = destroy_squad_manager;
    row.exists = [] { return squad_manager != nullptr; };
    set(GameObject::SQUAD_MANAGER, row);
  }
  set(GameObject::RESERVE_COMP, owned_row<RESERVE_COMP, &reserve_comp>("RESERVE_COMP", [](const GAME_ARGS& args) {
        if (!reserve_comp) reserve_comp = new RESERVE_COMP(args.archive_path);
        return true;
      }));
  // These objects keep their state in a ".tmp" member of the temporary folder, packed last.
  rows[at_row(GameObject::FRIENDLY)].save = [](const char*) {
    if (!friendly) return 0;
    friendly->save_to_disk(1);
    return temp_file_exists(FRIENDLY_FILE);
  };
  // This function and its neighbours are assigned to the finished rows directly; set would replace
  // the row and lose the construct, destroy and exists functions that owned_row gave it.
  rows[at_row(GameObject::HOST_COUNTRY)].save = [](const char*) { return host_country && host_country->save_to_disk() ? 1 : 0; };
  rows[at_row(GameObject::UEFA_SEEDING)].save = [](const char*) { return uefa_seeding && uefa_seeding->save_to_disk() ? 1 : 0; };
  rows[at_row(GameObject::CONMEBOL_SEEDING)].save = [](const char*) {
    return conmebol_seeding && conmebol_seeding->save_to_disk() ? 1 : 0;
  };
  rows[at_row(GameObject::STADIUM_MANAGER)].save = [](const char*) {
    return stadium_manager && stadium_manager->save_to_disk() ? 1 : 0;
  };
  // Five rows leave without a save function: VIRTUAL_STAFF, MEDIA_PUNDITS, WEATHER, MATCH_DAY and
  // RESERVE_COMP. save_game_object answers 0 for them, and that 0 comes from the missing function,
  // not from a failed write.
  return rows;
}

// The operations of the subsystems that have joined. A later subsystem sets its entry here.
OpTable default_game_ops() {
  // Every entry starts as null. An operation that gets none here answers 0 from game_op and false
  // from game_op_registered, which is how a caller can tell it from one that ran and answered 0.
  OpTable ops{};
  auto set = [&ops](GameOp op, GameOpFn fn) { ops[static_cast<std::size_t>(op)] = fn; };
  set(GameOp::NATIONAL_TEAMS_daily_update, [](const GAME_ARGS& args) {
    // The pattern of many object operations: 0 when the object is missing, 1 when its method was
    // called. The 1 says nothing about what the method did, as its result, if it has one, is not
    // passed on.
    if (!national_teams) return 0;
    national_teams->daily_update(args.date);
    return 1;
  });
  set(GameOp::PLAYER_REGEN_yearly_retirements, [](const GAME_ARGS&) {
    if (!player_regen) return 0;
    // The retirements, the queue and the candidates are three operations on one object, so the
    // order among them is the caller's and is not fixed here.
    player_regen->process_retirements();
    return 1;
  });
  set(GameOp::PLAYER_REGEN_process_queue, [](const GAME_ARGS&) {
    if (!player_regen) return 0;
    player_regen->process_queue();
    return 1;
  });
  set(GameOp::PLAYER_REGEN_collect_candidates, [](const GAME_ARGS&) {
    if (!player_regen) return 0;
    player_regen->collect_candidates();
    return 1;
  });
  // The day loop asks after every processed slot; the scouts work in the evening.
  set(GameOp::SCOUT_MANAGER_daily_update, [](const GAME_ARGS&) { return scout_manager ? scout_manager->daily_update() : 0; });
  set(GameOp::MANAGER_MANAGER_daily_update, [](const GAME_ARGS&) {
    if (!manager_manager) return 0;
    manager_manager->daily_update();
    return 1;
  });
  // The menu bar names the job of the manager at the screen; the dialog opens once the
  // staff screens register it.
  set(GameOp::MANAGER_MANAGER_offer_resignation, [](const GAME_ARGS& args) {
    // A fresh GAME_ARGS carries only value on, so a flag or more set for this operation does not
    // reach the dialog.
    GAME_ARGS dialog;
    dialog.value = args.value;
    // Going through game_op and not straight to the function notes and times the dialog as a step
    // of its own inside this one, and it follows a replaced table entry. When no dialog is
    // registered the answer is 0.
    return game_op(GameOp::open_resign_dialog, dialog);
  });
  set(GameOp::FINANCE_daily_update, [](const GAME_ARGS& args) {
    if (!finance) return 0;
    finance->daily_update(args.date);
    return 1;
  });
  set(GameOp::FINANCE_season_update, [](const GAME_ARGS& args) {
    if (!finance) return 0;
    finance->season_update(args.value);
    return 1;
  });
  set(GameOp::update_all_wage_bills, [](const GAME_ARGS&) {
    if (!finance) return 0;
    // The wage bills are kept by the finances, so this operation answers 0 without them although
    // its name carries no class.
    finance->update_all_wage_bills();
    return 1;
  });
  // The articles' check reports each one and changes nothing.
  set(GameOp::verify_history_files, [](const GAME_ARGS&) {
    verify_history_files();
    return 1;
  });
  set(GameOp::TRANSFER_MANAGER_daily_update, [](const GAME_ARGS& args) {
    // The answer is 1 with or without a transfer manager, so unlike its neighbours this operation
    // does not tell whether an update ran.
    if (transfer_manager) transfer_manager->daily_update(args.date, args.value);
    return 1;
  });
  set(GameOp::CONTRACT_MANAGER_daily_update, [](const GAME_ARGS& args) {
    if (!contract_manager) return 0;
    contract_manager->daily_update(args.date, args.value, args.flag);
    return 1;
  });
  set(GameOp::SHORTLIST_MANAGER_create_shortlists, [](const GAME_ARGS&) {
    if (!transfer_manager) return 0;
    // The shortlist manager is reached through the transfer manager each time. Only the transfer
    // manager is tested for null, so get_shortlist_manager must give an object whenever there is a
    // transfer manager.
    transfer_manager->get_shortlist_manager()->create_shortlists();
    return 1;
  });
  // The need lists are regrouped every 30th day and their keys renewed daily.
  set(GameOp::SHORTLIST_MANAGER_rebuild_search_lists, [](const GAME_ARGS&) {
    if (!transfer_manager) return 0;
    transfer_manager->get_shortlist_manager()->build_need_lists();
    return 1;
  });
  set(GameOp::SHORTLIST_MANAGER_refresh_search_lists, [](const GAME_ARGS&) {
    if (!transfer_manager) return 0;
    transfer_manager->get_shortlist_manager()->refresh_need_lists();
    return 1;
  });
  set(GameOp::SHORTLIST_MANAGER_age_club, [](const GAME_ARGS& args) {
    // The club travels as an index in value and is turned into a pointer only here, so a caller
    // through the hook needs no CLUB of its own. The method's answer is passed back, and 0 stands
    // for no transfer manager as well.
    return transfer_manager ? transfer_manager->get_shortlist_manager()->age_club(club_at(args.value)) : 0;
  });
  set(GameOp::SHORTLIST_MANAGER_club_state, [](const GAME_ARGS& args) {
    // The int gives both branches of the conditional the same type. Braces, unlike a cast, refuse
    // at compile time a state type that might not fit into int.
    return transfer_manager ? int{transfer_manager->get_shortlist_manager()->club_state(club_at(args.value))} : 0;
  });
  set(GameOp::SHORTLIST_MANAGER_has_live_entries, [](const GAME_ARGS& args) {
    return transfer_manager ? transfer_manager->get_shortlist_manager()->has_live_entries(club_at(args.value), args.flag)
                            : 0;
  });
  // The first slot's computer bids: a club's re-assessment and its day of approaches.
  set(GameOp::SHORTLIST_MANAGER_update_club, [](const GAME_ARGS& args) {
    if (!transfer_manager) return 0;
    // Assessing a club and acting on its shortlist are two operations; the table does not tie them
    // together, so whoever calls them keeps the order.
    transfer_manager->get_shortlist_manager()->update_club(club_at(args.value));
    return 1;
  });
  set(GameOp::SHORTLIST_MANAGER_act_on_shortlist, [](const GAME_ARGS& args) {
    if (!transfer_manager) return 0;
    transfer_manager->get_shortlist_manager()->act_on_shortlist(club_at(args.value));
    return 1;
  });
  set(GameOp::SHORTLIST_MANAGER_reset_club, [](const GAME_ARGS& args) {
    if (!transfer_manager) return 0;
    transfer_manager->get_shortlist_manager()->reset_club(club_at(args.value));
    return 1;
  });
  set(GameOp::AWOL_daily_update, [](const GAME_ARGS&) {
    if (!awol_manager) return 0;
    awol_manager->daily_update();
    return 1;
  });
  set(GameOp::FINE_daily_update, [](const GAME_ARGS&) {
    if (!fine_manager) return 0;
    fine_manager->daily_update();
    return 1;
  });
  set(GameOp::CLUB_RECORDS_daily_update, [](const GAME_ARGS&) { return club_records ? club_records->daily_update() : 0; });
  set(GameOp::CLUB_RECORDS_new_season,
      [](const GAME_ARGS& args) { return club_records ? club_records->new_season(args.value) : 0; });
  set(GameOp::MEDIA_daily_update, [](const GAME_ARGS&) {
    if (!media) return 0;
    // The daily update of the media consists of the rumour stories alone. Expiring stories is left
    // to MEDIA_expire_records, which must be called for itself.
    media->transfer_rumour_stories();
    return 1;
  });
  set(GameOp::MEDIA_expire_records, [](const GAME_ARGS&) {
    if (!media) return 0;
    media->expire_stories();
    return 1;
  });
  set(GameOp::STAFF_RECORDS_daily_update, [](const GAME_ARGS& args) {
    if (!staff_records) return 0;
    // The day loop calls after every slot; the records step once a day, in the evening.
    if (time_slot == TIME_EVENING) staff_records->daily_update(args.date);
    // 1 is answered in the morning and the afternoon too, when nothing was stepped: it means that
    // the records exist.
    return 1;
  });
  set(GameOp::AWARD_MANAGER_process_day, [](const GAME_ARGS& args) {
    if (!award_manager) return 0;
    award_manager->process_day(args.date);
    return 1;
  });
  set(GameOp::HOST_COUNTRY_daily_update, [](const GAME_ARGS& args) {
    if (!host_country) return 0;
    host_country->daily_update(args.date);
    return 1;
  });
  set(GameOp::STADIUM_MANAGER_daily_update, [](const GAME_ARGS& args) {
    if (!stadium_manager) return 0;
    stadium_manager->daily_update(args.date);
    return 1;
  });
  set(GameOp::UEFA_SEEDING_update, [](const GAME_ARGS& args) {
    if (!uefa_seeding) return 0;
    uefa_seeding->update(args.value);
    return 1;
  });
  set(GameOp::DISCIPLINE_daily_update, [](const GAME_ARGS& args) {
    if (!discipline) return 0;
    discipline->daily_update(args.date);
    return 1;
  });
  set(GameOp::WEATHER_daily_update, [](const GAME_ARGS&) {
    if (!weather) return 0;
    weather->daily_update();
    return 1;
  });
  set(GameOp::MATCH_DAY_show_fixtures_results,
      [](const GAME_ARGS&) { return match_day ? match_day->show_fixtures_results() : 0; });
  set(GameOp::MATCH_DAY_play_day, [](const GAME_ARGS&) { return match_day ? match_day->play_day() : 0; });
  set(GameOp::MATCH_DAY_advance_live_match,
      [](const GAME_ARGS&) { return match_day ? match_day->advance_live_match(nullptr) : 0; });
  set(GameOp::OFFICIALS_MANAGER_clear_used_today, [](const GAME_ARGS&) {
    if (!officials_manager) return 0;
    officials_manager->clear_used_today();
    return 1;
  });
  set(GameOp::DISCIPLINE_season_start, [](const GAME_ARGS& args) {
    if (!discipline) return 0;
    discipline->season_start(args.value);
    return 1;
  });
  set(GameOp::update_all_people, [](const GAME_ARGS&) {
    // A plain function with no object to test, so the answer is 1 each time. The harmony, season,
    // rating, relation, absence and snapshot operations below work alike.
    update_all_people();
    return 1;
  });
  set(GameOp::update_squad_harmony, [](const GAME_ARGS&) {
    update_squad_harmony();
    return 1;
  });
  set(GameOp::start_new_seasons, [](const GAME_ARGS&) {
    start_new_seasons();
    return 1;
  });
  set(GameOp::update_nation_ratings, [](const GAME_ARGS&) {
    update_nation_ratings();
    return 1;
  });
  set(GameOp::update_team_mate_relations, [](const GAME_ARGS&) {
    update_team_mate_relations();
    return 1;
  });
  set(GameOp::check_training_absences, [](const GAME_ARGS&) {
    check_training_absences();
    return 1;
  });
  set(GameOp::free_ability_snapshot, [](const GAME_ARGS&) {
    free_ability_snapshot();
    return 1;
  });
  set(GameOp::PLAYER_STATS_new_season, [](const GAME_ARGS& args) {
    // The method's own answer is passed on, so a 0 can come from a missing object or from
    // new_season itself.
    return player_stats ? player_stats->new_season(args.value) : 0;
  });
  set(GameOp::STAFF_RECORDS_close_season_points, [](const GAME_ARGS& args) {
    if (!staff_records) return 0;
    staff_records->close_season_points(args.value);
    return 1;
  });
  set(GameOp::SIMULATED_STATS_daily_update, [](const GAME_ARGS&) {
    if (!simulated_stats) return 0;
    simulated_stats->daily_update();
    return 1;
  });
  set(GameOp::INJURY_MANAGER_daily_update, [](const GAME_ARGS&) {
    if (!injury_manager) return 0;
    injury_manager->daily_update();
    return 1;
  });
  set(GameOp::INJURY_MANAGER_set_preseason_fitness, [](const GAME_ARGS&) {
    if (!injury_manager) return 0;
    injury_manager->set_preseason_fitness();
    return 1;
  });
  set(GameOp::TRAINING_MANAGER_daily_update, [](const GAME_ARGS& args) {
    if (!training_manager) return 0;
    training_manager->daily_update(args.date);
    return 1;
  });
  set(GameOp::check_euro_config, [](const GAME_ARGS&) { return check_euro_config(); });
  set(GameOp::CONTRACT_MANAGER_initialise_all_staff_contracts, [](const GAME_ARGS&) {
    if (!contract_manager) return 0;
    contract_manager->initialise_all_staff_contracts();
    return 1;
  });
  set(GameOp::FRIENDLY_register_comps, [](const GAME_ARGS&) {
    if (!friendly) return 0;
    // The competitions can only be registered once FRIENDLY has been constructed; before that the
    // operation answers 0 and registers nothing.
    friendly->register_comps();
    return 1;
  });
  set(GameOp::SQUAD_MANAGER_number_new_game_clubs, [](const GAME_ARGS&) {
    if (!squad_manager) return 0;
    squad_manager->number_new_game_clubs();
    return 1;
  });
  set(GameOp::open_manager_status, [](const GAME_ARGS&) { return open_manager_status(); });
  // The screens: the person in value; the news screen's urgent-stop flag in more[0] (flag
  // carries the day loop's seat).
  set(GameOp::open_news_screen, [](const GAME_ARGS& args) { return open_news_screen(staff_at(args.value), args.more[0]); });
  // The manager's club screen: the person in value, the reserve flag in flag.
  set(GameOp::open_manager_club_screen,
      [](const GAME_ARGS& args) { return open_manager_club_screen(staff_at(args.value), args.flag); });
  // A club screen: the club in value (-1 the seat owner's), reserve, keep and information
  // in more[0..2], the penalty takers in flag.
  set(GameOp::open_club_screen, [](const GAME_ARGS& args) {
    // The fields of GAME_ARGS mean something different for each screen. The caller packs them and
    // the entry unpacks them, with nothing in the types to catch a mix-up, so a change in one
    // place must be made in the other.
    return open_club_screen_at(args.value, args.more[0], args.more[1], args.more[2], args.flag);
  });
  // A club's history: the club in value, keep and players in more[0..1].
  set(GameOp::open_club_history_screen, [](const GAME_ARGS& args) {
    return open_club_history_screen(club_at(args.value), args.more[0], args.more[1]);
  });
  // The competition screen: the record in value, stage, round and keep in more[0..2].
  set(GameOp::open_competition_screen, [](const GAME_ARGS& args) {
    return open_competition_screen_at(args.value, args.more[0], args.more[1], args.more[2]);
  });
  // A friendly tournament's invited teams: the entry in value, the source in more[0].
  set(GameOp::open_invited_teams_screen,
      [](const GAME_ARGS& args) { return open_invited_teams_screen(args.value, args.more[0]); });
  // The answers to a friendly's and a tournament's invitation: the manager in value, the
  // item's key in flag.
  set(GameOp::open_friendly_invitation_screen,
      [](const GAME_ARGS& args) { return open_friendly_invitation_screen(staff_at(args.value), args.flag); });
  set(GameOp::open_tournament_invitation_screen,
      [](const GAME_ARGS& args) { return open_tournament_invitation_screen(staff_at(args.value), args.flag); });
  set(GameOp::open_media_response_screen,
      [](const GAME_ARGS& args) { return show_media_response_screen(staff_at(args.value), args.flag); });
  // The draw news item's action: the manager in value, the item's key in flag.
  set(GameOp::open_draw_from_news,
      [](const GAME_ARGS& args) { return open_draw_from_news(staff_at(args.value), args.flag); });
  // A person: value the person, the view, context and profile sub-view in more[0..2] (as
  // the menu bar's links pass them).
  set(GameOp::open_person_screen, [](const GAME_ARGS& args) {
    // The fixed 0 is the fourth argument, so more[2] goes to the fifth parameter and not to the
    // one after more[1].
    return open_person_screen_at(args.value, args.more[0], args.more[1], 0, args.more[2]);
  });
  set(GameOp::add_human_manager, [](const GAME_ARGS&) { return add_human_manager(); });
  set(GameOp::open_take_control, [](const GAME_ARGS& args) { return open_take_control(club_at(args.value)); });
  set(GameOp::start_new_game_setup, [](const GAME_ARGS&) { return start_new_game_setup(); });
  set(GameOp::open_disk_full_screen, [](const GAME_ARGS& args) { return open_disk_full_screen(args.value); });
  set(GameOp::open_no_memory_screen, [](const GAME_ARGS& args) { return open_no_memory_screen(args.value); });
  set(GameOp::open_credits_screen, [](const GAME_ARGS&) { return open_credits_screen(); });
  set(GameOp::open_history_browser, [](const GAME_ARGS& args) { return open_history_browser(args.value); });
  // The match day: the match command first (value: the widget), the slot's fixtures for
  // every seat (value: the competition record shown first), a follower's wait screen.
  set(GameOp::match_screens_pre_event, [](const GAME_ARGS& args) { return match_screens_pre_event(args.value); });
  set(GameOp::open_fixtures_results_screen, [](const GAME_ARGS& args) {
    // The null person stands for every seat. day_comp_of_record turns the record in value into the
    // number the screen takes for a competition.
    return open_fixtures_results_screen(nullptr, day_comp_of_record(args.value));
  });
  // The latest scores: the person in value, the competition record in more[0] (-1: his
  // match's, else the furthest live match's).
  set(GameOp::open_latest_scores_screen, [](const GAME_ARGS& args) {
    // A negative record is not looked up: -1 goes to the screen, which then chooses the match
    // itself. With more[0] at 12 the screen gets day_comp_of_record(12); with -1 or -5 it gets -1.
    return open_latest_scores_screen(staff_at(args.value), args.more[0] < 0 ? -1 : day_comp_of_record(args.more[0]));
  });
  set(GameOp::open_network_wait_screen, [](const GAME_ARGS& args) { return open_network_wait_screen(staff_at(args.value)); });
  set(GameOp::open_web_sites_screen, [](const GAME_ARGS&) { return open_web_sites_screen(); });
  set(GameOp::open_fifa_rankings_screen, [](const GAME_ARGS&) { return open_fifa_rankings_screen(); });
  set(GameOp::open_manager_stats_screen, [](const GAME_ARGS&) { return open_manager_stats_screen(); });
  set(GameOp::open_job_information_screen, [](const GAME_ARGS&) { return open_job_information_screen(); });
  set(GameOp::open_transfers_list_screen, [](const GAME_ARGS&) { return open_transfers_list_screen(); });
  // The searches: a search slot in value (outside 0..9 the one shown last).
  set(GameOp::open_player_search_screen, [](const GAME_ARGS& args) { return open_player_search_screen(args.value); });
  // The team finder: the tab in value, the continent, nation and mode in more[0..2].
  set(GameOp::open_friendly_teams_screen, [](const GAME_ARGS& args) {
    return open_friendly_teams_screen(args.value, args.more[0], args.more[1], args.more[2]);
  });
  set(GameOp::open_uefa_coefficients_screen, [](const GAME_ARGS&) { return open_uefa_coefficients_screen(); });
  // Search For: the kind in value (0 none shown).
  set(GameOp::open_search_for_screen, [](const GAME_ARGS& args) { return open_search_for_screen(args.value); });
  // An award: its record in value; the nominations of a news item: the manager in value,
  // the item's key in flag.
  set(GameOp::open_award_screen, [](const GAME_ARGS& args) { return open_award_screen(staff_comp_at(args.value)); });
  set(GameOp::award_nominations_news_action,
      [](const GAME_ARGS& args) { return award_nominations_news_action(staff_at(args.value), args.flag); });
  // The news items' Respond: the manager in value, the item's key in flag.
  set(GameOp::open_european_place_dialog,
      [](const GAME_ARGS& args) { return open_european_place_dialog(staff_at(args.value), args.flag); });
  set(GameOp::open_confirm_squad_dialog,
      [](const GAME_ARGS& args) { return open_confirm_squad_dialog(staff_at(args.value), args.flag); });
  set(GameOp::open_confirm_replacement_dialog,
      [](const GAME_ARGS& args) { return open_confirm_replacement_dialog(staff_at(args.value), args.flag); });
  set(GameOp::open_transfer_request_dialog,
      [](const GAME_ARGS& args) { return open_transfer_request_dialog(staff_at(args.value), args.flag); });
  set(GameOp::staff_transfer_status_news_action,
      [](const GAME_ARGS& args) { return staff_transfer_status_news_action(staff_at(args.value), args.flag); });
  set(GameOp::contract_role_news_action,
      [](const GAME_ARGS& args) { return contract_role_news_action(staff_at(args.value), args.flag); });
  // The contract role screen: value the person, more[0] the bid's offer (-1 none), more[1]
  // the bid flag, more[2] the force flag.
  set(GameOp::open_contract_role_screen, [](const GAME_ARGS& args) {
    return open_contract_role_screen(staff_at(args.value), args.more[0], args.more[1], args.more[2]);
  });
  // The transfer news items' actions: the manager in value, the item's key in flag.
  set(GameOp::open_bid_news_screen,
      [](const GAME_ARGS& args) { return open_bid_news_screen(staff_at(args.value), args.flag); });
  set(GameOp::counter_offer_news_action,
      [](const GAME_ARGS& args) { return counter_offer_news_action(staff_at(args.value), args.flag); });
  set(GameOp::offer_contract_news_action,
      [](const GAME_ARGS& args) { return offer_contract_news_action(staff_at(args.value), args.flag); });
  set(GameOp::open_confirm_transfer_screen,
      [](const GAME_ARGS& args) { return open_confirm_transfer_screen(staff_at(args.value), args.flag); });
  set(GameOp::open_transfer_delay_dialog,
      [](const GAME_ARGS& args) { return open_transfer_delay_dialog(staff_at(args.value), args.flag); });
  set(GameOp::renegotiate_news_action,
      [](const GAME_ARGS& args) { return renegotiate_news_action(staff_at(args.value), args.flag); });
  set(GameOp::loan_offer_news_action,
      [](const GAME_ARGS& args) { return loan_offer_news_action(staff_at(args.value), args.flag); });
  set(GameOp::loan_counter_offer_news_action,
      [](const GAME_ARGS& args) { return loan_counter_offer_news_action(staff_at(args.value), args.flag); });
  set(GameOp::open_offer_contract_from_news,
      [](const GAME_ARGS& args) { return open_offer_contract_from_news(staff_at(args.value), args.flag); });
  set(GameOp::open_accept_job_dialog,
      [](const GAME_ARGS& args) { return open_accept_job_dialog(staff_at(args.value), args.flag); });
  // The career dialogs of the menu bar: the job in value where one is named.
  set(GameOp::open_resign_dialog, [](const GAME_ARGS& args) { return open_resign_dialog(club_at(args.value)); });
  set(GameOp::open_retire_dialog, [](const GAME_ARGS&) { return open_retire_dialog(); });
  set(GameOp::open_holiday_dialog, [](const GAME_ARGS&) { return open_holiday_dialog(); });
  set(GameOp::open_confidence_screen, [](const GAME_ARGS& args) { return open_confidence_screen(club_at(args.value)); });
  set(GameOp::open_squad_numbers_news_screen,
      [](const GAME_ARGS& args) { return open_squad_numbers_news_screen(staff_at(args.value), args.flag); });
  set(GameOp::open_european_squad_screen,
      [](const GAME_ARGS& args) { return open_european_squad_screen(staff_at(args.value), args.flag); });
  // A stored match: value its index in the match statistics store; 0 when the slot holds none.
  set(GameOp::open_match_overview_screen, [](const GAME_ARGS& args) { return open_match_overview_screen(args.value); });
  // value: the recipient (MESSAGE_TO_ALL for every manager); the menu bar answers nothing.
  set(GameOp::open_send_message_screen, [](const GAME_ARGS& args) { return open_send_message_screen(args.value, 0); });
  // value: the manager, flag: the key of the message he answers.
  set(GameOp::open_reply_message_screen,
      [](const GAME_ARGS& args) { return open_reply_message_screen(staff_at(args.value), args.flag); });
  set(GameOp::open_message_screen, [](const GAME_ARGS&) {
    // Nothing is taken from the arguments. The texts come from setup_message, a shared record, so
    // whoever calls the operation must fill it first, and a second message written before the box
    // opens would take the first one's place.
    return open_message_screen(setup_message.title, setup_message.caption, setup_message.text, DIALOG_BUTTONS_OK,
                               select_colour(0), PIXEL_NAVY, 0);
  });
  return ops;
}

// The classes by name, and the division size of those that are leagues of one.
struct CompClasses {
  // make decides whether a class can be built; sizes and holds are optional additions under the
  // same name. A class missing from sizes is reported with a division size of 0, and one missing
  // from holds as having its clubs in the world.
  std::map<std::string, CompConstructor> make;
  std::map<std::string, CompDivisionSize> sizes;
  std::map<std::string, CompWorldHolds> holds;
};

// Enters one class under its name. make_english_comp<T> serves as the constructor of each class
// joined here, whatever its country, and joining a name again overwrites it. The two optional
// parts are found at compile time by requires, so a class takes part just by having a static
// division_size or world_holds_clubs, and the list of joins needs no change for it.
template <class T>
void join(CompClasses& classes, const char* name) {
  classes.make[name] = make_english_comp<T>;
  // if constexpr drops the assignment for a class without division_size; with a plain if the line
  // would have to compile for every class, and so each would need the member.
  if constexpr (requires(int16_t year) { T::division_size(year); }) classes.sizes[name] = T::division_size;
  if constexpr (requires { T::world_holds_clubs(); }) classes.holds[name] = T::world_holds_clubs;
}

// The competition classes that have joined. A later subsystem registers its classes here.
void register_comp_classes(CompClasses& classes) {
  // The string is the key that make_comp and the other lookups compare exactly, upper case
  // included. The compiler does not connect it with the type beside it: a misspelt name still
  // compiles, and make_comp then answers null for the right one.
  join<ENG_PRM>(classes, "ENG_PRM");
  join<ENG_FIRST>(classes, "ENG_FIRST");
  join<ENG_SECOND>(classes, "ENG_SECOND");
  join<ENG_THIRD>(classes, "ENG_THIRD");
  join<ENG_CONF>(classes, "ENG_CONF");
  // Leagues and cups are joined the same way; which of them has a division size follows from the
  // class, not from its place in the list.
  join<ENG_FA_CUP>(classes, "ENG_FA_CUP");
  join<ENG_CC_CUP>(classes, "ENG_CC_CUP");
  join<ENG_AUTO_CUP>(classes, "ENG_AUTO_CUP");
  join<ENG_CHARITY>(classes, "ENG_CHARITY");
  join<ENG_FA_TROPHY>(classes, "ENG_FA_TROPHY");
  join<ENG_CONF_CUP>(classes, "ENG_CONF_CUP");
  // The grouping by country has no effect on the lookups. The maps are ordered by name and no name
  // occurs twice, so moving a line changes nothing.
  join<IRE_PRM>(classes, "IRE_PRM");
  join<IRE_FIRST>(classes, "IRE_FIRST");
  join<IRE_CHAL_CUP>(classes, "IRE_CHAL_CUP");
  join<IRE_LGE_CUP>(classes, "IRE_LGE_CUP");
  join<IRE_SUPER_CUP>(classes, "IRE_SUPER_CUP");
  join<IRE_PRES_CUP>(classes, "IRE_PRES_CUP");
  join<NIR_PRM>(classes, "NIR_PRM");
  join<NIR_FIRST>(classes, "NIR_FIRST");
  join<NIR_CUP>(classes, "NIR_CUP");
  join<NIR_LGE_CUP>(classes, "NIR_LGE_CUP");
  join<NIR_GOLD_CUP>(classes, "NIR_GOLD_CUP");
  join<NIR_CHARITY>(classes, "NIR_CHARITY");
  join<SCO_PRM>(classes, "SCO_PRM");
  join<SCO_FIRST>(classes, "SCO_FIRST");
  join<SCO_SECOND>(classes, "SCO_SECOND");
  join<SCO_THIRD>(classes, "SCO_THIRD");
  join<SCO_FA_CUP>(classes, "SCO_FA_CUP");
  join<SCO_LGE_CUP>(classes, "SCO_LGE_CUP");
  join<SCO_CHAL_CUP>(classes, "SCO_CHAL_CUP");
  join<WEL_FIRST>(classes, "WEL_FIRST");
  join<WEL_CUP>(classes, "WEL_CUP");
  join<WEL_LGE_CUP>(classes, "WEL_LGE_CUP");
  join<WEL_PRM_CUP>(classes, "WEL_PRM_CUP");
  join<GER_FIRST>(classes, "GER_FIRST");
  join<GER_SECOND>(classes, "GER_SECOND");
  join<GER_REGIONAL>(classes, "GER_REGIONAL");
  join<GER_CUP>(classes, "GER_CUP");
  join<GER_LGE_CUP>(classes, "GER_LGE_CUP");
  join<BEL_FIRST>(classes, "BEL_FIRST");
  join<BEL_SECOND>(classes, "BEL_SECOND");
  join<BEL_THIRD>(classes, "BEL_THIRD");
  join<BEL_FA_CUP>(classes, "BEL_FA_CUP");
  join<BEL_SUPER>(classes, "BEL_SUPER");
  join<HOL_PRM>(classes, "HOL_PRM");
  join<HOL_FIRST>(classes, "HOL_FIRST");
  join<HOL_CUP>(classes, "HOL_CUP");
  join<HOL_SUPER>(classes, "HOL_SUPER");
  join<SPA_FIRST>(classes, "SPA_FIRST");
  join<SPA_SECOND>(classes, "SPA_SECOND");
  join<SPA_SECOND_B>(classes, "SPA_SECOND_B");
  join<SPA_CUP>(classes, "SPA_CUP");
  join<SPA_SUPER>(classes, "SPA_SUPER");
  join<POR_PRM>(classes, "POR_PRM");
  join<POR_SECOND>(classes, "POR_SECOND");
  join<POR_SECOND_B>(classes, "POR_SECOND_B");
  join<POR_CUP>(classes, "POR_CUP");
  join<POR_SUPER>(classes, "POR_SUPER");
  join<ITA_SER_A>(classes, "ITA_SER_A");
  join<ITA_SER_B>(classes, "ITA_SER_B");
  join<ITA_SER_C1A>(classes, "ITA_SER_C1A");
  join<ITA_SER_C1B>(classes, "ITA_SER_C1B");
  join<ITA_SER_C2A>(classes, "ITA_SER_C2A");
  join<ITA_SER_C2B>(classes, "ITA_SER_C2B");
  join<ITA_SER_C2C>(classes, "ITA_SER_C2C");
  join<ITA_CUP>(classes, "ITA_CUP");
  join<ITA_C_CUP>(classes, "ITA_C_CUP");
  join<ITA_SUPER>(classes, "ITA_SUPER");
  join<ITA_C1_SUPER>(classes, "ITA_C1_SUPER");
  join<FRA_FIRST>(classes, "FRA_FIRST");
  join<FRA_SECOND>(classes, "FRA_SECOND");
  join<FRA_THIRD>(classes, "FRA_THIRD");
  join<FRA_CUP>(classes, "FRA_CUP");
  join<FRA_LGE_CUP>(classes, "FRA_LGE_CUP");
  join<FRA_SUPER>(classes, "FRA_SUPER");
  join<ARG_PRM>(classes, "ARG_PRM");
  join<ARG_SECOND>(classes, "ARG_SECOND");
  join<USA_MLS>(classes, "USA_MLS");
  join<USA_OPEN_CUP>(classes, "USA_OPEN_CUP");
  join<USA_MLS_ALL_STARS>(classes, "USA_MLS_ALL_STARS");
  join<JAP_SUPER>(classes, "JAP_SUPER");
  join<BRA_NAT_FIRST>(classes, "BRA_NAT_FIRST");
  join<BRA_NAT_SECOND>(classes, "BRA_NAT_SECOND");
  join<BRA_NAT_THIRD>(classes, "BRA_NAT_THIRD");
  // The six regional championships are one class bound to each region's record.
  for (const char* region : {"BRA_REG_SP", "BRA_REG_RIO", "BRA_REG_NORTH", "BRA_REG_NORTHEAST", "BRA_REG_CENTRAL", "BRA_REG_SOUTH"})
    join<BRA_REGIONAL>(classes, region);
  // After the loop above, six names lead to the same constructor. What separates two regional
  // championships at run time is the record that make_comp passes on, not the class.
  join<BRA_CUP>(classes, "BRA_CUP");
  join<CRO_FIRST>(classes, "CRO_FIRST");
  join<CRO_SECOND>(classes, "CRO_SECOND");
  join<CRO_CUP>(classes, "CRO_CUP");
  join<CRO_SUPER>(classes, "CRO_SUPER");
  join<GRE_PRM>(classes, "GRE_PRM");
  join<GRE_SECOND>(classes, "GRE_SECOND");
  join<GRE_CUP>(classes, "GRE_CUP");
  join<GRE_SUPER>(classes, "GRE_SUPER");
  join<DEN_PRM>(classes, "DEN_PRM");
  join<DEN_FIRST>(classes, "DEN_FIRST");
  join<DEN_SECOND>(classes, "DEN_SECOND");
  join<DEN_CUP>(classes, "DEN_CUP");
  join<FIN_PRM>(classes, "FIN_PRM");
  join<FIN_FIRST>(classes, "FIN_FIRST");
  join<FIN_CUP>(classes, "FIN_CUP");
  join<JAP_J1>(classes, "JAP_J1");
  join<JAP_J2>(classes, "JAP_J2");
  join<JAP_EMP_CUP>(classes, "JAP_EMP_CUP");
  join<JAP_J_CUP>(classes, "JAP_J_CUP");
  join<AUS_NSL>(classes, "AUS_NSL");
  join<POL_FIRST>(classes, "POL_FIRST");
  join<POL_SECOND>(classes, "POL_SECOND");
  join<POL_CUP>(classes, "POL_CUP");
  join<POL_LGE_CUP>(classes, "POL_LGE_CUP");
  join<POL_SUPER>(classes, "POL_SUPER");
  join<TUR_FIRST>(classes, "TUR_FIRST");
  join<TUR_SECOND>(classes, "TUR_SECOND");
  join<TUR_CUP>(classes, "TUR_CUP");
  join<TUR_SUPER_CUP>(classes, "TUR_SUPER_CUP");
  join<RUS_PRM>(classes, "RUS_PRM");
  join<RUS_FIRST>(classes, "RUS_FIRST");
  join<RUS_CUP>(classes, "RUS_CUP");
  join<NOR_PRM>(classes, "NOR_PRM");
  join<NOR_FIRST>(classes, "NOR_FIRST");
  join<NOR_CUP>(classes, "NOR_CUP");
  join<SWE_PRM>(classes, "SWE_PRM");
  join<SWE_FIRST>(classes, "SWE_FIRST");
  join<SWE_SECOND>(classes, "SWE_SECOND");
  join<SWE_CUP>(classes, "SWE_CUP");
  // World Cup
  join<WC_EUROPE_LEAGUE>(classes, "WC_EUROPE_LEAGUE");
  // International classes share the maps with the national ones, so a name must be unique across
  // countries and tournaments.
  join<WC_ASIA_LEAGUE>(classes, "WC_ASIA_LEAGUE");
  join<WC_OCEANIA_LEAGUE>(classes, "WC_OCEANIA_LEAGUE");
  join<WC_SOUTH_AMERICAN_LEAGUE>(classes, "WC_SOUTH_AMERICAN_LEAGUE");
  join<WC_AFRICAN_CUP>(classes, "WC_AFRICAN_CUP");
  join<WC_CONCACAF_CUP>(classes, "WC_CONCACAF_CUP");
  join<WORLD_CUP>(classes, "WORLD_CUP");
  // International tournaments
  join<AFRICAN_NATIONS>(classes, "AFRICAN_NATIONS");
  join<ASIA_NATIONS>(classes, "ASIA_NATIONS");
  join<GOLDCUP>(classes, "GOLDCUP");
  join<FIFA_CONFED>(classes, "FIFA_CONFED");
  join<OCEANIA_NATIONS>(classes, "OCEANIA_NATIONS");
  join<OLYMPICS>(classes, "OLYMPICS");
  join<EURO_CHAMP_QUAL>(classes, "EURO_CHAMP_QUAL");
  join<EURO_CHAMP>(classes, "EURO_CHAMP");
  // Club competitions
  join<EUROPEAN_CUP>(classes, "EUROPEAN_CUP");
  join<UEFA_CUP>(classes, "UEFA_CUP");
  join<INTERTOTO_CUP>(classes, "INTERTOTO_CUP");
  join<EUR_SUPER_CUP>(classes, "EUR_SUPER_CUP");
  join<WORLD_CLUB_CUP>(classes, "WORLD_CLUB_CUP");
  join<INTER_AMER_CUP>(classes, "INTER_AMER_CUP");
  join<CON_CHAMP>(classes, "CON_CHAMP");
  join<WORLD_CLUB_CHAMP>(classes, "WORLD_CLUB_CHAMP");
  join<CONMEBOL_LIBER>(classes, "CONMEBOL_LIBER");
  join<CONMEBOL_MERC>(classes, "CONMEBOL_MERC");
  join<CON_MERC_CUP>(classes, "CON_MERC_CUP");
  join<OCEANIA_CLUB_CHAMP>(classes, "OCEANIA_CLUB_CHAMP");
}

// Answers 0, no option set, while game_config is null. The layers below can so ask for the flags
// without first finding out whether a configuration exists.
uint32_t configured_option_flags() { return game_config ? game_config->flags : 0; }

// Holds the tables together. The member initialisers below run before the constructor's body, so
// comp_classes is already an empty set of maps when the body fills it. Nothing called from the
// constructor may use registry() or game_op: this object is a function's static, and entering its
// initialisation again from within is undefined.
struct Registry {
  Registry() {
    register_comp_classes(comp_classes);
    // The layers below reach the operations and the options through these hooks.
    GAME_HOOKS hooks;
    // The lower layers get the address of game_op, so their calls pass through the same check, log
    // and timer as the calls of the game flow.
    hooks.op = game_op;
    hooks.option_flags = configured_option_flags;
    set_game_hooks(hooks);
    // register_game_hooks makes this call too; here it serves a program that uses the registry
    // without setting a command line.
    register_comp_hooks();
  }
  RowTable rows = default_game_object_rows();
  OpTable ops = default_game_ops();
  CompClasses comp_classes;
  // Borrowed, not owned: whoever sets the log keeps it alive until another one or null is set.
  // Null means no logging.
  std::vector<std::string>* log = nullptr;
};

Registry& registry() {
  // Built at the first call, so code that runs while other globals are still being initialised
  // gets complete tables. The hooks that the constructor sets are likewise not set by it before
  // this first call.
  static Registry r;
  return r;
}

std::size_t at(GameObject object) {
  // game_object_row has to return a reference to something, so a value outside the enum is led to
  // row 0: -1 and GAME_OBJECT_COUNT both give index 0. Callers that must not touch the wrong
  // object test valid first, as the functions below do.
  const int i = static_cast<int>(object);
  return static_cast<std::size_t>(i >= 0 && i < GAME_OBJECT_COUNT ? i : 0);
}

bool valid(GameObject object) {
  // The enum is compared as an int, so a number cast to GameObject is caught on both sides, below
  // 0 and from GAME_OBJECT_COUNT up.
  const int i = static_cast<int>(object);
  return i >= 0 && i < GAME_OBJECT_COUNT;
}

bool valid(GameOp op) {
  const int i = static_cast<int>(op);
  return i >= 0 && i < GAME_OP_COUNT;
}

}  // namespace

// A value outside the enum gives an empty string and not null, so the result can go straight into
// a std::string.
const char* game_op_name(GameOp op) { return valid(op) ? kOpNames[static_cast<std::size_t>(op)] : ""; }
const char* game_object_name(GameObject object) {
  return valid(object) ? kObjectNames[static_cast<std::size_t>(object)] : "";
}

// The reference allows a caller to replace single functions of a row, and later calls use them. It
// stays usable after reset_game_registry, which assigns into the same array, but then shows the
// default row again.
GAME_OBJECT_ROW& game_object_row(GameObject object) { return registry().rows[at(object)]; }

GameOpFn& game_op_entry(GameOp op) {
  // Stands in for the entry of an invalid operation, so that a reference can still be returned. It
  // is set to null at each such call, which drops what an earlier caller may have stored; the
  // assignment yields none itself, and nothing written to it reaches the table.
  static GameOpFn none = nullptr;
  if (!valid(op)) return none = nullptr;
  return registry().ops[static_cast<std::size_t>(op)];
}

void reset_game_registry() {
  // Rows, operations and the save member rules go back to their defaults. The competition classes
  // have reset_comp_classes for this, and the log, the step timer and the hooks are not touched
  // here. Objects already constructed are not destroyed; the default rows find them through their
  // global pointers.
  Registry& r = registry();
  r.rows = default_game_object_rows();
  r.ops = default_game_ops();
  reset_save_member_rules();
}

// Lines are added at the end of the caller's vector, which is neither cleared here nor copied.
void set_game_flow_log(std::vector<std::string>* log) { registry().log = log; }

void note_game_flow(const std::string& line) {
  if (registry().log) registry().log->push_back(line);
}

void note_game_flow(const char* line) {
  // This form takes literals and operation names and builds a string only when there is a log,
  // which spares game_op the work on each call without one. A null line is noted as an empty one,
  // because a std::string may not be made from null.
  if (registry().log) registry().log->push_back(line ? line : "");
}

namespace {
// Kept outside the Registry, so reset_game_registry leaves a timer in place. The pointer is
// borrowed; the timer must outlive the steps that have taken it.
const GAME_STEP_TIMER* g_step_timer = nullptr;
}  // namespace

void set_game_step_timer(const GAME_STEP_TIMER* timer) { g_step_timer = timer; }

// The timer is kept for the step's end, so that a timer set or cleared meanwhile is told
// of whole steps only.
TIMED_STEP::TIMED_STEP(const char* name) : timer_(g_step_timer) {
  // The line is written before the step runs, so an outer step stands before the steps inside it:
  // offering a resignation gives MANAGER_MANAGER::offer_resignation and then open_resign_dialog.
  note_game_flow(name);
  if (timer_) timer_->enter(name);
}

TIMED_STEP::~TIMED_STEP() {
  // Runs on each way out of the scope, early returns and caught exceptions included, so enter and
  // leave come in pairs and nested steps close from the inside out.
  if (timer_) timer_->leave();
}

// 0 means that the value is outside the enum or that the construct function failed. A row without
// that function answers 1, so a subsystem with nothing to construct does not count as a failure.
// For a valid object the line in the log is written in either case, before anything is
// constructed.
int construct_game_object(GameObject object, const GAME_ARGS& args) {
  if (!valid(object)) return 0;
  const GAME_OBJECT_ROW& row = game_object_row(object);
  note_game_flow(std::string("construct ") + row.name);
  if (!row.construct) return 1;
  return row.construct(args) ? 1 : 0;
}

// Here a missing function answers 0, the reverse of construction, because nothing was written.
// folder reaches the row's function unchanged; some rows take it as the archive to write to, and
// those that write into the temporary folder ignore it. The row's answer is passed on as it comes.
int save_game_object(GameObject object, const char* folder) {
  if (!valid(object)) return 0;
  const GAME_OBJECT_ROW& row = game_object_row(object);
  note_game_flow(std::string("save ") + row.name);
  return row.save ? row.save(folder) : 0;
}

// A row without this function counts as not existing. destroy_game_object relies on the answer, so
// a row that has destroy also needs exists, or its object is not freed through the table.
bool game_object_exists(GameObject object) {
  if (!valid(object)) return false;
  const GAME_OBJECT_ROW& row = game_object_row(object);
  return row.exists ? row.exists() : false;
}

void destroy_game_object(GameObject object) {
  if (!valid(object)) return;
  const GAME_OBJECT_ROW& row = game_object_row(object);
  // Only what exists is freed, so a half-built game and a second call are both safe.
  if (!row.destroy || !game_object_exists(object)) return;
  // Noted only after both tests, so the log shows the objects that were really freed, whereas the
  // construct and save lines appear for each valid request.
  note_game_flow(std::string("destroy ") + row.name);
  row.destroy();
}

// Asks without running anything: no line is noted and no timer is entered. It separates an
// operation that has no function from one that answers 0, which game_op reports alike.
bool game_op_registered(GameOp op) { return valid(op) && registry().ops[static_cast<std::size_t>(op)] != nullptr; }

int game_op(GameOp op, const GAME_ARGS& args) {
  if (!valid(op)) return 0;
  // Lives until the return, so the step covers the whole of fn. It is made before the table is
  // looked at, so an operation without a function is noted and timed as well.
  const TIMED_STEP step(game_op_name(op));
  // The pointer is copied out before the call, so a function that changes or resets the table
  // during its own run does not disturb that run.
  const GameOpFn fn = registry().ops[static_cast<std::size_t>(op)];
  return fn ? fn(args) : 0;
}

// Adds, replaces or, with a null constructor, removes a class by name; a null or empty name is
// ignored. The sizes and holds entries go in each case, so afterwards comp_class_division_size
// answers 0 and comp_class_world_holds true for the name, even if a joined class stood there
// before. reset_comp_classes brings the joined one back.
void register_comp_class(const char* class_name, CompConstructor constructor) {
  if (!class_name || !*class_name) return;
  CompClasses& classes = registry().comp_classes;
  // A class registered by hand (a test's) needs no clubs of the world.
  classes.sizes.erase(class_name);
  classes.holds.erase(class_name);
  if (constructor)
    classes.make[class_name] = constructor;
  else
    classes.make.erase(class_name);
}

// Only make is asked, since sizes and holds say nothing about whether a class can be built.
bool comp_class_registered(const char* class_name) {
  return class_name && registry().comp_classes.make.count(class_name) != 0;
}

// The answer is false only if the class has its own test and that test fails. A class without one,
// an unknown name and a null name all answer true, so this function does not tell whether a class
// exists; comp_class_registered does.
bool comp_class_world_holds(const char* class_name) {
  if (!class_name) return true;
  const auto& holds = registry().comp_classes.holds;
  const auto it = holds.find(class_name);
  return it == holds.end() || it->second();
}

// 0 stands for a class without a division size, for an unknown name and for null. The size is
// asked for a year, so a class can give different sizes in different seasons.
int comp_class_division_size(const char* class_name, int16_t year) {
  if (!class_name) return 0;
  const auto& sizes = registry().comp_classes.sizes;
  const auto it = sizes.find(class_name);
  return it == sizes.end() ? 0 : it->second(year);
}

// An unknown or null name gives null, so the caller must test the result before using it. year and
// record go to the constructor as they are; a null record is not caught here.
COMP* make_comp(const char* class_name, int16_t year, COMP_RECORD* record) {
  if (!class_name) return nullptr;
  const auto& make = registry().comp_classes.make;
  const auto it = make.find(class_name);
  return it == make.end() ? nullptr : it->second(year, record);
}

void reset_comp_classes() {
  // Emptying the maps first drops classes registered by hand under names of their own; joining
  // alone would only overwrite the names it knows. Rows, operations and the log in the same
  // Registry are not touched.
  registry().comp_classes = CompClasses();
  register_comp_classes(registry().comp_classes);
}
