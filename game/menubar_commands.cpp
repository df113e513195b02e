// The menu bar's commands: what every game screen passes on of its events. Besides the
// commands it keeps the bar's status widgets current while the screen waits, runs the
// automatic save, the network countdown and the end of a turn on holiday, and acts on
// the answers of the questions and file choices the commands open.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "comp/key_nation.h"
#include "game/game_config.h"
#include "game/file_screens.h"
#include "game/game_objects.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "game/save_game.h"
#include "game/seat_screens.h"
#include "game/settings_screens.h"
#include "game/setup_helpers.h"
#include "game/startup.h"
#include "match/match_day.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/window.h"
#include "text/format.h"

namespace {

// Either callback may still be empty here. menubar_program_ends fills the gaps, and
// handle_menubar_event calls it first, so the restart and exit branches below can call both
// members without a test.
MENUBAR_PROGRAM_ENDS g_ends;

SCREEN_SEAT& seat() { return screen_manager.front_seat(); }
SCREEN_OWNER owner_record() { return seat().owner; }
int32_t clock_now() { return static_cast<int32_t>(get_clock()); }

// Leaves an empty text when the front seat has no manager.
void owner_name(char* text, int capacity) {
  char name[PERSON_NAME_CAPACITY + 1] = "";
  if (const STAFF* p = menubar_owner()) staff_name(p, name, sizeof name, 1);
  std::snprintf(text, static_cast<std::size_t>(capacity), "%s", name);
}

// A Yes/No question under the owner's name in the colours of the club (none: standard).
void ask(const char* question, int32_t code, const CLUB* colours_of = nullptr, bool game_title = false) {
  // Only opens the question. The answer arrives in dialog_result under the same code, and
  // on_dialog_result acts on it in a later call, so a new code needs a case there. The colours
  // stay navy and white unless club_kit_colours overwrites them.
  char title[PERSON_NAME_CAPACITY + 1];
  if (game_title) std::snprintf(title, sizeof title, "%s", get_game_title());
  else owner_name(title, sizeof title);
  char caption[64];
  format_text(caption, sizeof caption, "Please Confirm");
  uint16_t first = PIXEL_NAVY, second = PIXEL_WHITE;
  if (colours_of) club_kit_colours(colours_of, 1, &first, &second);
  open_message_screen(title, caption, question, DIALOG_BUTTONS_NO_YES, first, second, code);
}

// Only the caption is run through format_text. The caller has to format the text itself before
// passing it in.
void tell(const char* title, const char* caption_template, const char* text) {
  char caption[64];
  format_text(caption, sizeof caption, caption_template);
  open_message_screen(title, caption, text, DIALOG_BUTTONS_OK, PIXEL_NAVY, PIXEL_WHITE, 0);
}

CLUB* owner_club() { return club_of(menubar_owner()); }
CLUB* owner_national_team() { return national_team_of(menubar_owner()); }

// The flag and the clock belong together. idle_work ends the turn once HOLIDAY_CONTINUE_MS have
// passed since the stamp, so without a fresh stamp an old one could end the turn at once.
void go_on_holiday() {
  STAFF* p = menubar_owner();
  if (!human_manager || !p) return;
  human_manager->set_on_holiday(1, p);
  human_manager->set_holiday_clock(clock_now(), p);
  send_clear_left_click();
}

void take_off_holiday() {
  if (STAFF* p = menubar_owner(); human_manager && p && menubar_on_holiday(p)) human_manager->set_on_holiday(0, p);
}

// Decides whether exit and restart may skip the save browser. Saved on 3 March, the game passes on
// that day until a result comes in; on 4 March the save date lies before the current date and the
// browser is offered again. A game without a save name fails in any case.
bool saved_today_unchanged() {
  return game_config && game_config->save_name[0] && !last_save_date.is_before(current_date) && !results_since_save;
}

// The path of the save under the default folder and name.
void default_save_path(char* path, int capacity) {
  std::snprintf(path, static_cast<std::size_t>(capacity), "%s\\%s.sav", game_config ? game_config->save_folder : "",
                game_config ? game_config->save_name : "");
}

// A failed save: the date waits a full interval, and the user is told why.
int save_failed(const char* path, const char* title) {
  // Without this, periodic_refresh would still find the interval exceeded at the next event and
  // run into the same failure again, one error screen after another.
  last_save_date = current_date;
  // The disk is reported before the memory, and both flags are cleared whichever of them was set.
  // One failure thus opens one screen, and no stale flag is left to give a later failure the wrong
  // reason.
  if (disk_full_flag) {
    disk_full_flag = memory_low_flag = 0;
    menu_op(GameOp::open_disk_full_screen, 2);
    return SCREEN_REDRAW;
  }
  if (memory_low_flag) {
    disk_full_flag = memory_low_flag = 0;
    menu_op(GameOp::open_no_memory_screen, 2);
    return SCREEN_REDRAW;
  }
  char text[400];
  format_text(text, sizeof text, "The saved game \"<%s - path>\" could not be saved.", shown_path(path).c_str());
  tell(title, "Unable To Save", text);
  return SCREEN_REDRAW;
}

// Returns at once, with no browser open, when there is no configuration to take the folder and
// name from. The chosen path is collected later by on_saved_file, which tells from the code
// whether to go on playing, restart or exit.
int open_save_browser(const char* title_template, int32_t code) {
  char title[64];
  format_text(title, sizeof title, title_template);
  char caption[64];
  format_text(caption, sizeof caption, "Enter File Name");
  if (!game_config) return 0;
  // Only Save Game offers the summary of a chosen file.
  return open_file_browser_screen(title, caption, FILE_MODE_SAVE, game_config->save_folder, ".sav",
                                  game_config->save_name, check_saved_game_file, PIXEL_NAVY, PIXEL_WHITE, code, 0, 0,
                                  0, code == DIALOG_SAVE_GAME);
}

// The end of a turn: news that needs him first (while a screen can show it), then the
// resource checks.
int end_turn(bool news_check) {
  // The Continue button and the countdown ask for the news check. Holiday and a game without
  // managers pass false, as nobody is there to read and unread news would hold up the game.
  // SCREEN_CONTINUE is the only result that lets the turn end; a redraw means that another screen
  // came in between.
  STAFF* p = menubar_owner();
  // The operation has to be registered before this returns a redraw. Otherwise no news screen
  // would open, the news would go on needing attention and the turn could not end.
  if (news_check && !menubar_stacked_on_seat() && news && p && news->needs_attention(p, 0) &&
      game_op_registered(GameOp::open_news_screen)) {
    menu_op(GameOp::open_news_screen, p->id, 0);
    return SCREEN_REDRAW;
  }
  if (!menubar_joined_machine() && probe_free_disk_mb() < LOW_RESOURCE_MB) {
    // He is taken off holiday before the warning opens. If he stayed on it, idle_work would ask
    // for the end of the turn again after the holiday wait, with the warning still unanswered.
    take_off_holiday();
    menu_op(GameOp::open_disk_full_screen, 3);
    return SCREEN_REDRAW;
  }
  // A joined machine leaves here without either probe: the disk test above is skipped for it and
  // the first half of this condition already holds.
  if (menubar_joined_machine() || probe_free_memory_mb() >= LOW_RESOURCE_MB) return SCREEN_CONTINUE;
  take_off_holiday();
  menu_op(GameOp::open_no_memory_screen, 3);
  return SCREEN_REDRAW;
}

// Sends a changed bar widget: kind, layout, text and action, then the screen is done.
void send_widget(int16_t widget, uint32_t kind, int32_t layout, uint32_t style, const char* text, int32_t action) {
  // A negative number means that the screen has no such widget. The callers record their new state
  // all the same, so nothing is tried again until the state changes.
  if (widget < 0) return;
  send_guio_kind(widget, kind);
  send_guio_layout(widget, layout);
  send_guio_style(widget, style);
  send_guio_text(widget, text);
  send_guio_action(widget, action);
  send_screen_done(0, 0);
}

// Compares the wanted case with the one last sent and sends only on a change, so a waiting screen
// causes no steady traffic. It gives non-zero only when the whole screen has to be built again; in
// that case continue_state keeps its old value, as the return comes before the assignment at the
// end.
int refresh_continue(HUMAN_SLOT_STATE* st) {
  const MENUBAR_CONTINUE c = menubar_continue_case(st->continue_blocked);
  char text[64];
  if (c.state == CONTINUE_LATEST_SCORES) {
    if (st->continue_state == CONTINUE_LATEST_SCORES) return 0;
    format_text(text, sizeof text, "Latest\nScores");
    send_widget(st->continue_widget, GUIO_CLICKABLE, 12, 0x1021, text, MENU_LATEST_SCORES);
  } else if (c.state == CONTINUE_DISABLED) {
    if (st->continue_state == CONTINUE_DISABLED) return 0;
    format_text(text, sizeof text, "Continue\nGame");
    send_widget(st->continue_widget, GUIO_LABEL, 44, 0x1021, text, 0);
  } else {
    if (st->continue_state == CONTINUE_ENABLED) return 0;
    if (c.waiting) {
      format_text(text, sizeof text, "Waiting\nFor Players");
      send_widget(st->continue_widget, GUIO_CLICKABLE, 12, 0x1061, text, MENU_CONTINUE);
    } else if (st->continue_state == CONTINUE_LATEST_SCORES) {
      // Back from Latest Scores the whole screen is built again (the countdown starts).
      return SCREEN_REDRAW_AGAIN;
    } else {
      format_text(text, sizeof text, "Continue\nGame");
      send_widget(st->continue_widget, GUIO_CLICKABLE, 12, 0x1021, text, MENU_CONTINUE);
    }
  }
  st->continue_state = c.state;
  return 0;
}

// The label alternates between two texts, at most once a second. The next change is timed from the
// call that made this one: due at 5000 but called at 5200, it turns over then and is next due at
// 6200. Late calls stretch the rhythm and never cause a burst of changes.
void refresh_label(HUMAN_SLOT_STATE* st) {
  if (clock_now() >= st->next_toggle_clock) {
    st->label_toggle = st->label_toggle ? 0 : 1;
    st->next_toggle_clock = clock_now() + 1000;
  }
  char text[SLOT_LABEL_TEXT_SIZE];
  menubar_status_text(text, sizeof text, st->label_toggle);
  // The text is compared even when the toggle stood still, because the status itself can change
  // between two turns. label_text holds what was last sent, so it may change only together with a
  // send.
  if (std::strcmp(text, st->label_text) == 0 || st->label_widget < 0) return;
  std::snprintf(st->label_text, sizeof st->label_text, "%s", text);
  send_guio_text(st->label_widget, text);
  send_screen_done(0, 0);
}

// One widget serves three notices in a fixed order: news, then chat, then waiting players. The
// first that applies wins and returns, and a paused menu shows none of them. The counts are set to
// zero whenever another notice takes over, so that they describe a waiting notice only while one
// is on show.
void refresh_notice(HUMAN_SLOT_STATE* st) {
  const STAFF* p = menubar_owner();
  const int seat_index = p ? seat_of_index(p->id) : -1;
  char text[64];
  if (!menubar_stacked_on_seat() && news && p && news->count_unread(p, 0) > 0 && st->menu_mode != MENU_MODE_PAUSED) {
    if (st->notice_state == NOTICE_NEWS) return;
    format_text(text, sizeof text, "You Have\nNews");
    send_widget(st->notice_widget, GUIO_CLICKABLE, 12, 0x1021, text, MENU_NEWS);
    st->notice_state = NOTICE_NEWS;
    st->waiting_count = st->waiting_total = 0;
    return;
  }
  if (seat_index >= 0 && chat_logs[seat_index].unread && st->menu_mode != MENU_MODE_PAUSED) {
    if (st->notice_state == NOTICE_CHAT) return;
    format_text(text, sizeof text, "Chat\nMessage");
    send_widget(st->notice_widget, GUIO_CLICKABLE, 12, 0x1021, text, MENU_CHAT);
    st->notice_state = NOTICE_CHAT;
    st->waiting_count = st->waiting_total = 0;
    return;
  }
  const int waiting = count_human_managers(1);
  if (!menubar_stacked_on_seat() && st->menu_mode != MENU_MODE_PAUSED && waiting >= 1) {
    const int total = count_human_managers(0);
    // Being in the waiting state is not enough to leave here: the text carries both numbers, so a
    // change from 1/4 to 2/4 has to be sent too.
    if (st->notice_state == NOTICE_WAITING && st->waiting_count == waiting && st->waiting_total == total) return;
    // With two managers the numbers tell nothing new, so they are left out. Two waiting out of
    // four give "2/4 Players" above "Waiting".
    if (total == 2) format_text(text, sizeof text, "Player\nWaiting");
    else format_text(text, sizeof text, "<%d - waiting>/<%d - total> Players\nWaiting", waiting, total);
    send_widget(st->notice_widget, GUIO_CLICKABLE, 12, 0x1021, text, MENU_MANAGER_STATUS);
    st->notice_state = NOTICE_WAITING;
    st->waiting_count = waiting;
    st->waiting_total = total;
    return;
  }
  // Blanks the widget once, when the last reason for a notice has gone. It becomes a label with
  // action 0, so the old command does not stay behind on it.
  if (st->notice_state != NOTICE_NONE) {
    send_widget(st->notice_widget, GUIO_LABEL, 12, 0, "", 0);
    st->notice_state = NOTICE_NONE;
    st->waiting_count = st->waiting_total = 0;
  }
}

// Stage 2: the periodic refresh; non-zero ends the call.
int periodic_refresh(HUMAN_SLOT_STATE* st) {
  // Automatic save, continue button and label belong to a running game; the notice is refreshed in
  // the other menu modes as well. The save comes first because it can open a screen, which makes
  // refreshing the present one pointless.
  if (st->menu_mode == MENU_MODE_GAME) {
    const bool auto_save = game_config && (game_config->flags & OPTION_AUTO_SAVE_EVERY);
    if (auto_save && !menubar_joined_machine() && !is_seat_creating_manager() && !menubar_stacked_anywhere()) {
      if (!game_config->save_name[0]) {
        open_save_browser("Auto Save Game", DIALOG_AUTO_SAVE);
        return SCREEN_REDRAW;
      }
      // With an interval of 7 days, a game last saved 6 days ago is left alone and one saved 7
      // days ago is written now. The test is "at least", so days that are skipped over do not lose
      // the save.
      if (current_date.days_between(last_save_date) >= game_config->auto_save_days) {
        // The path needs 6 characters beyond folder and name: the backslash, the four of ".sav"
        // and the terminator. The 8 cover them.
        char path[SAVE_FOLDER_SIZE + SAVE_NAME_SIZE + 8];
        default_save_path(path, sizeof path);
        if (save_game_data(path, SAVE_KIND_GAME)) {
          send_screen_done(1, 0);
        } else {
          char title[64];
          format_text(title, sizeof title, "Auto Save Game");
          return save_failed(path, title);
        }
      }
    }
    if (const int r = refresh_continue(st)) return r;
    refresh_label(st);
  }
  refresh_notice(st);
  return 0;
}

// Stage 3: the work of a screen that waits; non-zero ends the call.
int idle_work(int16_t widget, HUMAN_SLOT_STATE* st) {
  // A widget number of zero or more is a real click, which only restarts the holiday wait. The
  // unattended work runs for negative numbers alone, in this order: network countdown, holiday,
  // game without managers.
  STAFF* p = menubar_owner();
  if (widget >= 0) {
    if (p && menubar_on_holiday(p) && human_manager) human_manager->set_holiday_clock(clock_now(), p);
    return 0;
  }
  if (st && st->countdown_active) {
    // turn_start is in seconds, and -1 means that no countdown is set. Started at 100 and looked
    // at 103, this gives 3, and the button shows 5 - 3 = 2. The text counts down from the 5 below
    // but the turn ends at COUNTDOWN_SECONDS, so neither should be changed without the other.
    const int32_t seconds = static_cast<int32_t>(menubar_seconds()) - seat().turn_start;
    if (seconds >= COUNTDOWN_SECONDS) {
      // Both marks are cleared before end_turn, which may open the news and not end the turn at
      // all. Left set, the countdown would run out again at the next idle call.
      seat().turn_start = -1;
      st->countdown_active = 0;
      return end_turn(true);
    }
    // countdown_shown keeps the seconds gone by, not the figure on the button. It limits the
    // sending to once per second however often the screen is idle.
    if (seconds != st->countdown_shown) {
      char text[16];
      std::snprintf(text, sizeof text, "%d", 5 - seconds);
      send_guio_text(st->continue_widget, text);
      send_screen_done(0, 0);
      st->countdown_shown = seconds;
    }
  }
  SCREEN_OWNER o = owner_record();
  if (o && !screen_manager.is_owner_inactive(o)) {
    if (p && menubar_on_holiday(p) && human_manager &&
        static_cast<uint32_t>(clock_now() - human_manager->get_holiday_clock(p)) >= HOLIDAY_CONTINUE_MS)
      return end_turn(false);
  } else if (!o && game_exists) {  // a game without human managers
    // A network game runs on by itself only with at least two seats, and only on the machine that
    // did not join another. Holding the left button restarts the wait. Both times are in seconds,
    // hence the division of the millisecond constant.
    const bool may = !network_game || (screen_manager.count_all_seats() >= 2 && !menubar_joined_machine());
    if (left_button_down) menubar_activity_time = menubar_seconds();
    if (may && menubar_seconds() - menubar_activity_time >= DEMO_CONTINUE_MS / 1000) return end_turn(false);
  }
  return 0;
}

int on_saved_file(int32_t code) {
  // The path becomes this function's own and is released with delete[] at the end. Null means that
  // no file was chosen: nothing is saved, and a restart or exit that was waiting for the save does
  // not happen.
  char* path = take_dialog_file();
  if (code == DIALOG_AUTO_SAVE && !path && game_config) game_config->flags |= OPTION_AUTO_SAVE_NEVER;
  if (game_config) game_config->save();
  if (!path) return 0;
  int result = 0;
  if (menubar_stacked_anywhere()) {
    char text[200];
    format_text(text, sizeof text, "The game cannot be saved while a player is on a response screen.");
    tell(get_game_title(), "Unable To Save", text);
    result = SCREEN_REDRAW;
  } else {
    // The base name becomes the game's save name.
    const char* base = path;
    // Both kinds of slash count as separators, and only the last dot is cut off:
    // "saves\my.game.sav" gives "my.game". A name without a dot is kept whole.
    for (const char* c = path; *c; ++c)
      if (*c == '\\' || *c == '/') base = c + 1;
    if (game_config) {
      std::snprintf(game_config->save_name, sizeof game_config->save_name, "%s", base);
      if (char* dot = std::strrchr(game_config->save_name, '.')) *dot = 0;
    }
    // Restart and exit follow only a save that succeeded. After a failure the game runs on behind
    // the error screen, so the player does not lose it.
    if (save_game_data(path, SAVE_KIND_GAME)) {
      if (code == DIALOG_SAVE_BEFORE_RESTART) g_ends.restart();
      else if (code == DIALOG_SAVE_BEFORE_EXIT) g_ends.end_game();
      else send_screen_done(0, 0);
    } else {
      result = save_failed(path, get_game_title());
    }
  }
  delete[] path;
  return result;
}

// What on_dialog_result gives for a code that is not the bar's: no screen code is positive.
constexpr int kNotMine = 1;

// Stage 5: the answer a closed dialog left.
int on_dialog_result(HUMAN_SLOT_STATE* st) {
  // Code and answer are copied first because most cases clear the stored result before they act.
  // Clearing early keeps an answer from being carried out twice, also when the case opens a
  // further question. The file cases clear only after on_saved_file has taken the path.
  const int32_t code = dialog_result.code;
  const int32_t answer = dialog_result.answer;
  STAFF* p = menubar_owner();
  char text[300];
  switch (code) {
    case DIALOG_HOLIDAY:
      clear_dialog_result();
      if (answer != DIALOG_YES) return 0;
      // With fewer than two seats still playing on a joined machine, a second question comes
      // before the holiday. He goes on holiday whatever he replies to it; Yes adds the
      // disconnection.
      if (menubar_joined_machine() && screen_manager.count_seats_still_playing() < 2) {
        format_text(text, sizeof text, "Exit the network game as you go on holiday ?");
        ask(text, DIALOG_EXIT_ON_HOLIDAY);
        return SCREEN_REDRAW;
      }
      go_on_holiday();
      if (CLUB* club = owner_club()) menu_op(GameOp::SHORTLIST_MANAGER_reset_club, club->id);
      return 0;
    case DIALOG_EXIT_ON_HOLIDAY:
      clear_dialog_result();
      go_on_holiday();
      return answer == DIALOG_YES ? SCREEN_DISCONNECT : 0;
    case DIALOG_RETURN_FROM_HOLIDAY:
      clear_dialog_result();
      // He was already taken off holiday when the question was opened. So No has to send him back,
      // with a new clock, while the other answer only has his team restored.
      if (answer == DIALOG_NO) {
        go_on_holiday();
        return 0;
      }
      restore_holiday_team(p);
      return 0;
    case DIALOG_SAVE_GAME:
    case DIALOG_SAVE_BEFORE_EXIT:
    case DIALOG_AUTO_SAVE:
    case DIALOG_SAVE_BEFORE_RESTART: {
      const int r = on_saved_file(code);
      clear_dialog_result();
      return r;
    }
    case DIALOG_CONTROL_RESERVES:
      clear_dialog_result();
      // The question was worded from the current setting, so Yes means "the other one" and the
      // value is flipped. The question for all national teams works in the same way.
      if (answer == DIALOG_YES && human_manager && p)
        human_manager->set_controls_reserve_team(human_manager->controls_reserve_team(p) ? 0 : 1, p);
      return 0;
    case DIALOG_CONTROL_ALL_TEAMS:
      clear_dialog_result();
      if (answer == DIALOG_YES && human_manager && p)
        human_manager->set_controls_all_national_teams(human_manager->controls_all_national_teams(p) ? 0 : 1, p);
      return 0;
    case DIALOG_RESTART:
      clear_dialog_result();
      if (answer != DIALOG_YES) return 0;
      if (menubar_stacked_anywhere()) {
        format_text(text, sizeof text, "The game cannot be restarted while a player is on a response screen.");
        tell(get_game_title(), "Unable To Restart", text);
        return SCREEN_REDRAW;
      }
      // The save is offered only where there is something to lose and this machine may write it: a
      // game in progress, not joined to another machine, no manager being created and changes
      // since the last save. The restart itself then happens in on_saved_file.
      if (st && st->menu_mode == MENU_MODE_GAME && !menubar_joined_machine() && !is_seat_creating_manager() &&
          !saved_today_unchanged()) {
        open_save_browser("Save Game Before Restart", DIALOG_SAVE_BEFORE_RESTART);
        return SCREEN_REDRAW;
      }
      g_ends.restart();
      return SCREEN_REDRAW;
    case DIALOG_EXIT:
      clear_dialog_result();
      if (answer != DIALOG_YES) return 0;
      // Drops an exit asked for by the window too. Left in place, it would be read as a command
      // again at the next call without a widget.
      if (screen_manager.pending_action == MENU_EXIT) screen_manager.pending_action = 0;
      // A joined machine only leaves the network game. It offers no save and does not end the
      // program from here.
      if (menubar_joined_machine()) return SCREEN_DISCONNECT;
      if (menubar_stacked_anywhere()) {
        format_text(text, sizeof text, "The game cannot be exited while a player is on a response screen.");
        tell(get_game_title(), "Unable To Exit", text);
        return SCREEN_REDRAW;
      }
      // The default end_game does not return, so the return value below matters only to a
      // replacement that does.
      if (!st || st->menu_mode != MENU_MODE_GAME || is_seat_creating_manager() || saved_today_unchanged()) {
        g_ends.end_game();
        return SCREEN_DISCONNECT;
      }
      open_save_browser("Save Game Before Exit", DIALOG_SAVE_BEFORE_EXIT);
      return SCREEN_REDRAW;
    default:
      // The result is deliberately not cleared here. The event goes on to the command switch, and
      // the answer stays pending for the screen that asked.
      return kNotMine;
  }
}

// Shuts the game down before leaving the process, since nothing of the callers runs after
// std::exit.
[[noreturn]] void end_process() {
  shutdown_game();
  std::exit(0);
}

}  // namespace

// Everything that could be absent is tested before the sheet is cleared, so a manager without
// stored picks keeps the team he has. Pick i goes back to place i. A player who has left the club,
// or whose record is gone, leaves his place empty.
void restore_holiday_team(const STAFF* manager) {
  CLUB* club = club_of(manager);
  if (!club || !human_manager || !human_manager->get_holiday_setting(HOLIDAY_USE_TEAM_SELECTION, manager)) return;
  const HOLIDAY_PICK* picks = human_manager->get_holiday_selection(manager);
  if (!picks || !tactics_manager) return;
  tactics_manager->clear_team_sheet(club, 1);
  for (int i = 0; i < HOLIDAY_PICKS; ++i) {
    const STAFF* player = staff_at(picks[i].person);
    if (player && player->club == club->id) tactics_manager->set_team_sheet_player(club, i, player, 1);
  }
}

// An empty member gets its default, so a caller may replace just one of the two.
void set_menubar_program_ends(const MENUBAR_PROGRAM_ENDS& ends) {
  g_ends = ends;
  if (!g_ends.restart) g_ends.restart = [] { restart_program(); };
  if (!g_ends.end_game) g_ends.end_game = end_process;
}

const MENUBAR_PROGRAM_ENDS& menubar_program_ends() {
  // Passing g_ends to a function that assigns to g_ends is only a self-assignment; the call serves
  // to fill in the defaults.
  if (!g_ends.restart || !g_ends.end_game) set_menubar_program_ends(g_ends);
  return g_ends;
}

// Runs the stages in a fixed order, and the first non-zero screen code ends the call: settings
// closed, periodic refresh, idle work, the match screens' own handling, a pending answer, and last
// the command. A result of 0 leaves the present screen as it is.
int handle_menubar_event(int16_t widget) {
  menubar_program_ends();
  DISPLAY& display = screen_manager.served_display();
  // Without a widget the command is the pending action, which stays set until somebody clears it.
  // Commands that can arrive this way have to reset it themselves, as saving, exit and credits do
  // below, or they would open their screen again at each idle call.
  const int32_t command = widget >= 0 ? display.guio_id(widget) : screen_manager.pending_action;
  const int32_t record = widget >= 0 ? display.guio_object(widget) : -1;
  if (command == MENU_SETTINGS_DONE) return SCREEN_REDRAW_AGAIN;

  STAFF* p = menubar_owner();
  HUMAN_SLOT_STATE* st = get_human_slot_state(p);
  // Skipped while an answer is pending, so that an automatic save cannot put its browser in front
  // of a question that has just been answered.
  if (st && !dialog_result.pending)
    if (const int r = periodic_refresh(st)) return r;
  if (const int r = idle_work(widget, st)) return r;
  if (const int r = menu_op(GameOp::match_screens_pre_event, widget)) return r;
  if (dialog_result.pending) {
    const int r = on_dialog_result(st);
    if (r != kNotMine) return r;
  }

  char text[300];
  char name[128];
  switch (command) {
    case SCREEN_BACK:
      return screen_manager.is_at_history_start(1) ? 0 : SCREEN_BACK;
    case SCREEN_FORWARD:
      return screen_manager.is_at_history_end() ? 0 : SCREEN_FORWARD;
    case MENU_CONTINUE:
      return end_turn(true);
    case MENU_NEWS:
      menu_op(GameOp::open_news_screen, p ? p->id : -1, 0);
      return SCREEN_REDRAW;
    case MENU_PLAYER_SEARCH:
      menu_op(GameOp::open_player_search_screen, -1);
      return SCREEN_REDRAW;
    case MENU_HISTORY:
      menu_op(GameOp::open_person_screen, p ? p->id : -1, 5);
      return SCREEN_REDRAW;
    case MENU_GO_ON_HOLIDAY:
      menu_op(GameOp::open_holiday_dialog);
      return SCREEN_REDRAW;
    case MENU_HOLIDAY_CLICK:
      // Off holiday first, then the question. While it is open the holiday clock can no longer end
      // the turn, and a No puts him back.
      take_off_holiday();
      format_text(text, sizeof text, "Return from holiday ?");
      ask(text, DIALOG_RETURN_FROM_HOLIDAY);
      return SCREEN_REDRAW;
    case MENU_RETIRE:
      menu_op(GameOp::open_retire_dialog);
      return SCREEN_REDRAW;
    case MENU_FIFA_RANKINGS:
      menu_op(GameOp::open_fifa_rankings_screen);
      return SCREEN_REDRAW;
    case MENU_NATIONS:
    case MENU_UNDER_21S:
    case MENU_MAJOR_CLUBS:
    case MENU_OTHER_CLUBS: {
      // Indexed by the command's distance from MENU_NATIONS, so the order of the menu codes is
      // part of this table. Kinds 4 and 5 are passed by the league commands in the next case.
      static const int kinds[] = {1, 2, 3, 0, 0, 6};
      const NATION* nation = default_view_nation();
      menu_op(GameOp::open_friendly_teams_screen, kinds[command - MENU_NATIONS], record, nation ? nation->id : -1);
      return SCREEN_REDRAW;
    }
    case MENU_LEAGUE:
    case MENU_NON_LEAGUE: {
      // The continent is the game's main nation's, the nation the menu entry's.
      const NATION* nation = default_view_nation();
      menu_op(GameOp::open_friendly_teams_screen, command == MENU_LEAGUE ? 4 : 5, nation ? nation->continent : -1, record);
      return SCREEN_REDRAW;
    }
    case MENU_FIND:
      // Reached without a widget there is no record, and 0 is passed in place of the -1 that
      // record would hold.
      menu_op(GameOp::open_search_for_screen, widget >= 0 ? record : 0);
      return SCREEN_REDRAW;
    case MENU_ADD_MANAGER:
      // With a manager in the front seat a further seat is added for the new one. A front seat
      // without an owner goes through add_human_manager.
      if (owner_record()) {
        screen_manager.add_seat(seat_done_callback, seat_dropped_callback, nullptr);
        return SCREEN_REDRAW_AGAIN;
      }
      menu_op(GameOp::add_human_manager);
      return SCREEN_REDRAW;
    case MENU_MANAGER_STATUS:
      menu_op(GameOp::open_manager_status);
      return SCREEN_REDRAW;
    case MENU_CHANGE_PLAYER: {
      STAFF* chosen = staff_at(record);
      SCREEN_OWNER chosen_owner = chosen ? human_manager_of(chosen) : nullptr;
      if (!chosen_owner) return 0;
      // A manager who was waiting or inactive becomes active again and gets a screen to start
      // from: the club's if he has a club or national team, otherwise his news.
      if (screen_manager.is_owner_waiting(chosen_owner) || screen_manager.is_owner_inactive(chosen_owner)) {
        screen_manager.set_owner_inactive(chosen_owner, 0);
        if (club_of(chosen) || national_team_of(chosen)) menu_op(GameOp::open_manager_club_screen, chosen->id);
        else menu_op(GameOp::open_news_screen, chosen->id, 0);
      }
      screen_manager.bring_seat_to_front(chosen_owner);
      send_clear_left_click();
      // seat() now means the chosen manager's seat, so this has to follow bring_seat_to_front. It
      // stops a countdown left from earlier, which could otherwise end his turn as soon as he
      // appears.
      seat().turn_start = -1;
      if (HUMAN_SLOT_STATE* cs = get_human_slot_state(chosen)) cs->countdown_active = 0;
      if (menubar_on_holiday(chosen)) {
        human_manager->set_on_holiday(0, chosen);
        format_text(text, sizeof text, "Return from holiday ?");
        ask(text, DIALOG_RETURN_FROM_HOLIDAY);
        return SCREEN_REDRAW;
      }
      return 0;
    }
    case MENU_SAVE_GAME:
      if (menubar_joined_machine() || is_seat_creating_manager() || menubar_stacked_anywhere()) return 0;
      if (screen_manager.pending_action == MENU_SAVE_GAME) screen_manager.pending_action = 0;
      open_save_browser("Save Game", DIALOG_SAVE_GAME);
      return SCREEN_REDRAW;
    case MENU_EXIT:
      if (menubar_stacked_anywhere()) return 0;
      // Asked once: a No leaves nothing waiting.
      if (screen_manager.pending_action == MENU_EXIT) screen_manager.pending_action = 0;
      format_text(text, sizeof text, menubar_joined_machine() ? "Exit the network game ?" : "Exit the game ?");
      ask(text, DIALOG_EXIT, nullptr, true);
      return SCREEN_REDRAW;
    case MENU_UEFA_COEFFICIENTS:
      menu_op(GameOp::open_uefa_coefficients_screen);
      return SCREEN_REDRAW;
    case MENU_SEND_ABUSE:
      menu_op(GameOp::open_send_message_screen, record);
      return SCREEN_REDRAW;
    case MENU_TRANSFERS:
      menu_op(GameOp::open_transfers_list_screen);
      return SCREEN_REDRAW;
    case MENU_LATEST_SCORES:
      menu_op(GameOp::open_latest_scores_screen, p ? p->id : -1, -1);
      return SCREEN_REDRAW;
    case MENU_RESIGN_CLUB:
    case MENU_RESIGN_NATION: {
      const CLUB* job = command == MENU_RESIGN_CLUB ? owner_club() : owner_national_team();
      menu_op(GameOp::MANAGER_MANAGER_offer_resignation, job ? job->id : -1);
      return SCREEN_REDRAW;
    }
    case MENU_JOB_INFORMATION:
      menu_op(GameOp::open_job_information_screen);
      return SCREEN_REDRAW;
    case MENU_BOARD_CONFIDENCE:
    case MENU_FA_CONFIDENCE: {
      const CLUB* job = command == MENU_BOARD_CONFIDENCE ? owner_club() : owner_national_team();
      menu_op(GameOp::open_confidence_screen, job ? job->id : -1);
      return SCREEN_REDRAW;
    }
    case MENU_CHAT:
      screen_manager.open_screen(open_manager_chat_screen, manager_chat_event);
      screen_manager.set_param(0, 0);
      return SCREEN_REDRAW;
    case MENU_CONTROL_RESERVES: {
      const CLUB* club = owner_club();
      char club_text[128] = "";
      if (club) club_name(club, 0, club_text, sizeof club_text, 1, 0);
      // The wording follows the present setting, as Yes will flip it.
      const bool controls = human_manager && human_manager->controls_reserve_team(p);
      if (controls) format_text(text, sizeof text, "Control the {}<%s - club>{} senior team only ?", 100, 100, club_text);
      else format_text(text, sizeof text, "Control the {}<%s - club>{} reserve team ?", 100, 100, club_text);
      ask(text, DIALOG_CONTROL_RESERVES, club);
      return SCREEN_REDRAW;
    }
    case MENU_WRITTEN_HISTORY:
      menu_op(GameOp::open_history_browser, 1);
      return SCREEN_REDRAW;
    case MENU_HALL_OF_FAME:
      open_hall_of_fame();
      return SCREEN_REDRAW;
    case MENU_CREDITS:
      if (screen_manager.pending_action == MENU_CREDITS) screen_manager.pending_action = 0;
      menu_op(GameOp::open_credits_screen);
      return SCREEN_REDRAW;
    case MENU_WEB_SITES:
      menu_op(GameOp::open_web_sites_screen);
      return SCREEN_REDRAW;
    case MENU_COUNTDOWN_CLICK:
      seat().turn_start = -1;
      return SCREEN_REDRAW_AGAIN;
    case MENU_MANAGER_STATS:
      menu_op(GameOp::open_manager_stats_screen);
      return SCREEN_REDRAW;
    case MENU_RESTART:
      format_text(text, sizeof text, "Restart the game ?");
      ask(text, DIALOG_RESTART, nullptr, true);
      return SCREEN_REDRAW;
    case MENU_SELECTED_LEAGUES:
      menu_op(GameOp::start_new_game_setup);
      return SCREEN_REDRAW;
    case MENU_CONTROL_ALL_TEAMS: {
      const CLUB* team = owner_national_team();
      const NATION* nation = team ? nation_of(team) : nullptr;
      // The length is limited to the size of the name field, so a name that fills it without a
      // terminator is not read past its end. Without a nation the result is an empty text.
      std::snprintf(name, sizeof name, "%.*s", nation ? static_cast<int>(sizeof nation->name) : 0,
                    nation ? nation->name : "");
      const bool controls = human_manager && human_manager->controls_all_national_teams(p);
      if (controls) format_text(text, sizeof text, "Control the {}<%s - nation>{} senior team only ?", 100, 100, name);
      else format_text(text, sizeof text, "Control all {}<%s - nation>{} teams ?", 100, 100, name);
      ask(text, DIALOG_CONTROL_ALL_TEAMS, team);
      return SCREEN_REDRAW;
    }
    default:
      return 0;
  }
}

// Only leaves a mark. The next handle_menubar_event without a widget reads it as the command and
// asks the question, so closing the window takes the same path as the menu entry.
void request_exit_from_window() { screen_manager.pending_action = static_cast<int16_t>(MENU_EXIT); }

bool exit_requested() { return screen_manager.pending_action == MENU_EXIT; }
