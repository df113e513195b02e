/*
 * Keeps a row of seats for each machine, gives each seat its own linked history of screens, and
 * runs the loop that draws them and feeds them input. monitor() redraws the marked front seats,
 * picks a machine to serve, calls its current screen's event, and act_on_result turns the answer
 * into a move through the history or the end of a turn. Callbacks work on position 0 of the row of
 * current_machine, so both are arranged before a call. A callback may drop or reorder seats;
 * serial numbers show afterwards whether the same seat is still in front.
 */
#include "platform/screen_manager.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "platform/failure.h"
#include "platform/platform_text.h"
#include "platform/program_hooks.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/status_line.h"
#include "platform/window.h"

SCREEN_MANAGER screen_manager;

namespace {
constexpr uint8_t MESSAGE_LIST_SCROLLED = 15;

// The slot owns its text. Clearing both fields means a slot holds a number or a text, not both,
// and the setters need to write just one.
void free_param(SCREEN_PARAM& p) {
  delete[] p.text;
  p.text = nullptr;
  p.value = 0;
}

// Asks for the served display at the moment of dimming, so the installed handler follows
// current_machine.
void shade_served_display() { screen_manager.served_display().shade_screen(); }
}  // namespace

// ---- Construction ----

SCREEN_MANAGER::SCREEN_MANAGER() { reset(); }

// Histories are freed before the seats are overwritten, because a seat's pointers are the way to
// its entries. The entries' freed callbacks run here, but no leave or release does. The network
// pointers are left as they are.
void SCREEN_MANAGER::reset() {
  for (auto& machine : seats)
    for (SCREEN_SEAT& seat : machine) {
      free_seat_history(seat);
      seat = SCREEN_SEAT{};
    }
  for (int16_t& count : seat_count) count = 0;
  std::memset(sound_playing, 0, sizeof sound_playing);
  screen_words[0] = screen_words[1] = 0;
  default_screen = {};
  hook = nullptr;
  hook_action = hook_done_action = 0;
  pending_front_owner = nullptr;
  current_machine = 0;
  joined_machine = -1;
  last_sender = 0;
  hosting = resuming = show_contacting = monitor_running = 0;
  remote = {};
  tick_callback = nullptr;
  served_callback = nullptr;
  backgrounds_off = 0;
  pending_action = 0;
  pending_close = 0;
  join_callback = drop_callback = nullptr;
  drawing_owner = nullptr;
  rotation_ = 0;
  mirror_machine_ = -1;
  lost_connection_ = 0;
  for (int16_t& n : refused_in_a_row_) n = 0;
  // This machine counts as present from the start, with one empty seat on connection 0.
  seat_count[0] = 1;
  new_seat(seats[0][0], 0);
}

// Only memory is freed here: at exit no screen may be called back, as the objects its
// callbacks reach may be gone already.
SCREEN_MANAGER::~SCREEN_MANAGER() {
  for (auto& machine : seats)
    for (SCREEN_SEAT& seat : machine) {
      for (SCREEN_ENTRY* e = seat.first; e; e = e->next) e->freed = nullptr;
      free_seat_history(seat);
    }
  // Only the network this manager created is deleted; one set from outside belongs to whoever set
  // it.
  if (network == own_network_) network = nullptr;
  delete own_network_;
}

// Overwrites the seat without freeing anything, so its history must be gone or moved away first.
// Connection 0 is this machine and draws in the local display; the other connections share the one
// mirror display. The fresh serial keeps a later seat in the same position from being taken for an
// earlier one.
void SCREEN_MANAGER::new_seat(SCREEN_SEAT& seat, int16_t connection) {
  seat = SCREEN_SEAT{};
  seat.connection = connection;
  seat.redraw = 1;
  seat.display = connection == 0 ? &local_display : &mirror_display;
  seat.serial = next_serial_++;
}

DISPLAY& SCREEN_MANAGER::served_display() {
  DISPLAY* display = front_seat().display;
  return display ? *display : local_display;
}

// ---- History ----

SCREEN_ENTRY* SCREEN_MANAGER::require_current(int line) {
  // The accessors use the entry without a check of their own, so a missing one has to stop here.
  // The caller's line is passed in so that the failure names the accessor and not this helper.
  SCREEN_ENTRY* entry = front_seat().current;
  if (!entry) fatal_failure("scrman", line);
  return entry;
}

// Unlinks the entry and corrects the counts before the freed callback, which therefore sees a
// history without it but can still read its parameters. No leave is called, and a freed current
// entry leaves current null, so callers that want another screen choose it first.
void SCREEN_MANAGER::free_entry(SCREEN_SEAT& seat, SCREEN_ENTRY* entry) {
  if (entry->prev) entry->prev->next = entry->next;
  else seat.first = entry->next;
  if (entry->next) entry->next->prev = entry->prev;
  else seat.last = entry->prev;
  if (seat.current == entry) seat.current = nullptr;
  --seat.entry_count;
  if (entry->stacked) --seat.stacked_count;
  if (entry->freed) entry->freed(entry);
  for (SCREEN_PARAM& p : entry->params) free_param(p);
  delete entry;
}

// Works from the oldest entry on. Neither leave nor release runs; a caller that owes those calls
// makes them before.
void SCREEN_MANAGER::free_seat_history(SCREEN_SEAT& seat) {
  while (seat.first) free_entry(seat, seat.first);
  seat.first = seat.last = seat.current = nullptr;
  seat.entry_count = seat.stacked_count = 0;
}

void SCREEN_MANAGER::free_history() { free_seat_history(front_seat()); }

// Leave runs while the old entry is still current, so it can read its own parameters. Choosing the
// entry that is current already does nothing, and redraw is left to the caller.
void SCREEN_MANAGER::change_current(SCREEN_SEAT& seat, SCREEN_ENTRY* entry) {
  if (entry == seat.current) return;
  if (seat.current && seat.current->leave) seat.current->leave();
  seat.current = entry;
}

// Searches from the newest entry back. A stacked screen with a release callback can be closed from
// outside and blocks only when every_stacked_blocks is set. With stacked A without release and
// stacked B with one above it, false finds A and true finds B.
SCREEN_ENTRY* SCREEN_MANAGER::find_blocking(SCREEN_SEAT& seat, bool every_stacked_blocks) {
  for (SCREEN_ENTRY* e = seat.last; e; e = e->prev)
    if (e->stacked && (every_stacked_blocks || !e->release)) return e;
  return nullptr;
}

int SCREEN_MANAGER::open_screen(ScreenDraw draw, ScreenEvent event, int stacked, ScreenLeave leave,
                                ScreenRelease release) {
  SCREEN_SEAT& s = front_seat();
  // An unowned seat with an empty history gets the default screen, whatever the caller passed;
  // this comes before the null check, so even null callbacks are replaced.
  const bool defaulted = !s.owner && !s.first && default_screen.draw;
  if (defaulted) {
    draw = default_screen.draw;
    event = default_screen.event;
    stacked = default_screen.stacked;
    leave = default_screen.leave;
    release = default_screen.release;
  }
  if (!draw || !event) {
    report_failure("scrman", __LINE__);
    return 0;
  }
  // A stacked screen that is open already is not pushed again.
  if (s.current && stacked && s.first) {
    SCREEN_ENTRY* match = s.first;
    while (match && !(match->stacked && match->draw == draw)) match = match->next;
    if (match) {
      // The screen becomes current only if it is also the topmost stacked one. With A and then B
      // stacked, opening B again returns to it, while opening A changes nothing, as B still lies
      // above. The answer is 0 in both cases, since no entry was made.
      SCREEN_ENTRY* top = match;
      for (SCREEN_ENTRY* e = match; e; e = e->next)
        if (e->stacked) top = e;
      if (top->draw == draw) change_current(s, top);
      return 0;
    }
  }
  // The forward history goes.
  if (s.current)
    while (s.last != s.current) free_entry(s, s.last);
  // Tested before the new entry is added, so a history holds at most SCREEN_HISTORY_LIMIT + 1
  // entries. The oldest makes room, but a stacked one is not thrown away: the new screen is
  // refused instead.
  if (s.entry_count > SCREEN_HISTORY_LIMIT) {
    if (s.first->stacked) return 0;
    free_entry(s, s.first);
  }
  // Runs before the new entry is linked, so the screen being left is still the current one.
  if (s.current && s.current->leave) s.current->leave();

  SCREEN_ENTRY* entry = new (std::nothrow) SCREEN_ENTRY;
  if (!entry) fatal_failure("scrman", __LINE__, nullptr, FailureKind::memory);
  entry->draw = draw;
  entry->leave = leave;
  entry->event = event;
  entry->release = release;
  entry->stacked = stacked ? 1 : 0;
  if (entry->stacked) ++s.stacked_count;
  entry->prev = s.last;
  if (s.last) s.last->next = entry;
  else s.first = entry;
  s.last = s.current = entry;
  ++s.entry_count;

  // Opening a screen puts the seat back into service, and a stacked one also takes back a finished
  // turn, as it has to be answered.
  s.waiting = 0;
  // The remembered row belonged to a list on the previous screen. With area -1,
  // get_first_visible_row answers 0 for the new screen's lists until a report arrives.
  s.scroll_area = -1;
  s.scroll_row = 0;
  if (entry->stacked) s.inactive = 0;
  s.redraw = 1;
  // Waits until the new entry is current, because set_param writes to the current entry.
  if (defaulted)
    for (int i = 0; i < default_screen.count && i < SCREEN_PARAM_COUNT; ++i) set_param(i, default_screen.values[i]);
  return 1;
}

// Brings each occupied seat to the front in turn, as op works on the front seat; a null owner
// selects them all. Seats A B C become B A C, then C A B, and the last swap gives A C B: the front
// seat is back, but the order behind it can change.
template <typename F>
void SCREEN_MANAGER::for_all_seats(SCREEN_OWNER owner, F op) {
  const int16_t saved = current_machine;
  for (int16_t m = 0; m < MACHINE_SLOTS; ++m) {
    if (seat_count[m] <= 0) continue;
    current_machine = m;
    if (!owner || seats[m][0].owner == owner) op();
    for (int k = 1; k < seat_count[m]; ++k) {
      std::swap(seats[m][0], seats[m][k]);
      if (!owner || seats[m][0].owner == owner) op();
    }
    if (seat_count[m] > 1) std::swap(seats[m][0], seats[m][1]);
  }
  current_machine = saved;
}

// Answers 1 even if open_screen refused the screen for some of the seats.
int SCREEN_MANAGER::open_screen_for_all(SCREEN_OWNER owner, ScreenDraw draw, ScreenEvent event, int stacked,
                                        ScreenLeave leave, ScreenRelease release) {
  for_all_seats(owner, [&] { open_screen(draw, event, stacked, leave, release); });
  return 1;
}

void SCREEN_MANAGER::set_default_screen(ScreenDraw draw, ScreenEvent event, int stacked, ScreenLeave leave,
                                        ScreenRelease release, const int32_t* values, int16_t count) {
  // The values stay in the caller's array and are read whenever the default screen is opened, so
  // the array must live as long as the setting.
  default_screen = {draw, event, stacked, leave, release, values, values ? count : int16_t(0)};
}

int32_t SCREEN_MANAGER::get_param(int slot) {
  SCREEN_ENTRY* e = require_current(__LINE__);
  if (slot < 0 || slot >= SCREEN_PARAM_COUNT) {
    report_failure("scrman", __LINE__);
    return 0;
  }
  return e->params[slot].value;
}

// The text belongs to the entry: the pointer holds until the slot is set again or the entry is
// freed. Null stands for a slot without text as well as for a bad slot.
const char* SCREEN_MANAGER::get_param_text(int slot) {
  SCREEN_ENTRY* e = require_current(__LINE__);
  if (slot < 0 || slot >= SCREEN_PARAM_COUNT) {
    report_failure("scrman", __LINE__);
    return nullptr;
  }
  return e->params[slot].text;
}

void SCREEN_MANAGER::set_param(int slot, int32_t value) {
  SCREEN_ENTRY* e = require_current(__LINE__);
  if (slot < 0 || slot >= SCREEN_PARAM_COUNT) {
    report_failure("scrman", __LINE__);
    return;
  }
  free_param(e->params[slot]);
  e->params[slot].value = value;
}

void SCREEN_MANAGER::set_param_text(int slot, const char* text) {
  SCREEN_ENTRY* e = require_current(__LINE__);
  if (slot < 0 || slot >= SCREEN_PARAM_COUNT) {
    report_failure("scrman", __LINE__);
    return;
  }
  SCREEN_PARAM& p = e->params[slot];
  free_param(p);
  // The slot was emptied above, so a null text is the way to clear it.
  if (!text) return;
  const std::size_t n = std::strlen(text) + 1;
  char* copy = new (std::nothrow) char[n];
  // Unlike a failed entry in open_screen, this is reported and survived; the slot stays empty.
  if (!copy) {
    report_failure("scrman", __LINE__, nullptr, FailureKind::memory);
    return;
  }
  std::memcpy(copy, text, n);
  p.text = copy;
}

// Writes to the current entry of each selected seat, so each of them must have a screen open or
// require_current fails.
void SCREEN_MANAGER::set_param_for_all(SCREEN_OWNER owner, int slot, int32_t value) {
  for_all_seats(owner, [&] { set_param(slot, value); });
}

int SCREEN_MANAGER::is_at_history_end() { return require_current(__LINE__)->next ? 0 : 1; }

// A stacked screen counts as a start unless plain is set, in step with SCREEN_BACK, which does not
// go back from a stacked screen.
int SCREEN_MANAGER::is_at_history_start(int plain) {
  const SCREEN_ENTRY* e = require_current(__LINE__);
  return !e->prev || (!plain && e->stacked) ? 1 : 0;
}

int SCREEN_MANAGER::is_current_stacked() { return require_current(__LINE__)->stacked; }
int SCREEN_MANAGER::has_release_callback() { return require_current(__LINE__)->release ? 1 : 0; }

// The name lives inside the entry, so the pointer is good only while that entry exists.
const char* SCREEN_MANAGER::get_background_name() {
  const SCREEN_ENTRY* entry = front_seat().current;
  return entry ? entry->background : "";
}

void SCREEN_MANAGER::set_background_name(const char* name) {
  SCREEN_ENTRY* entry = front_seat().current;
  if (entry) std::snprintf(entry->background, sizeof entry->background, "%s", name ? name : "");
}

// Release is offered to the whole history, oldest first, but leave only to the current screen. The
// entries stay linked; the callers free them afterwards.
void SCREEN_MANAGER::release_and_leave(SCREEN_SEAT& s) {
  if (!s.current) return;
  for (SCREEN_ENTRY* e = s.first; e; e = e->next)
    if (e->release) e->release();
  // Tested again because a release callback may have changed the current screen.
  if (s.current && s.current->leave) s.current->leave();
  if (s.display) s.display->reset(1);
  s.current = nullptr;
}

// A stacked screen without a release callback cannot be closed from outside: it is brought up to
// be answered and the result is 0, with the history kept. Otherwise the history is released and
// freed, and redraw is cleared because there is nothing left to draw.
int SCREEN_MANAGER::close_seat_screens() {
  SCREEN_SEAT& s = front_seat();
  if (s.stacked_count > 0) {
    if (SCREEN_ENTRY* blocking = find_blocking(s, false)) {
      change_current(s, blocking);
      s.redraw = 1;
      return 0;
    }
  }
  release_and_leave(s);
  s.redraw = 0;
  free_seat_history(s);
  return 1;
}

// Closes without asking: stacked screens do not block, and release is not called. The seats
// themselves stay, with their owners and counts.
void SCREEN_MANAGER::close_all_histories() {
  const int16_t saved = current_machine;
  for (int16_t m = 0; m < MACHINE_SLOTS; ++m) {
    current_machine = m;
    for (SCREEN_SEAT& s : seats[m]) {
      if (s.current && s.current->leave) {
        // Leave reads its entry through the front seat.
        std::swap(seats[m][0], s);
        seats[m][0].current->leave();
        std::swap(seats[m][0], s);
      }
      free_seat_history(s);
    }
  }
  current_machine = saved;
}

// The pending owner goes too, or the next continue_turn would look for someone no longer seated.
// Afterwards drop_seat can find these seats by machine only.
void SCREEN_MANAGER::forget_owners() {
  for (auto& machine : seats)
    for (SCREEN_SEAT& s : machine) s.owner = nullptr;
  pending_front_owner = nullptr;
}

// A waiting seat is out of service and gets no events; an inactive one has finished its turn. A
// seat still playing is neither.
int SCREEN_MANAGER::count_seats_still_playing() {
  int n = 0;
  for (int k = 0; k < seat_count[current_machine]; ++k) {
    const SCREEN_SEAT& s = seats[current_machine][k];
    n += !s.waiting && !s.inactive;
  }
  return n;
}

int SCREEN_MANAGER::count_all_stacked() {
  int n = 0;
  for (auto& machine : seats)
    for (const SCREEN_SEAT& s : machine) n += s.stacked_count;
  return n;
}

int SCREEN_MANAGER::count_all_seats() {
  int n = 0;
  for (int16_t count : seat_count) n += count;
  return n;
}

// ---- Seats and owners ----

void SCREEN_MANAGER::add_seat(void (*join)(int16_t), void (*drop)(int16_t), SCREEN_OWNER owner) {
  const int16_t connection = front_seat().connection;
  if (owner) {
    // Without a join callback, on_connection_joined puts the new seat behind the one already in
    // front. It is then at position 1, or at 0 if it is the machine's first, and that is where the
    // owner is written below.
    join_callback = nullptr;
    drop_callback = drop;
    const int machine = on_connection_joined(connection);
    // Only a seat that was really added takes the owner; a full machine keeps its own.
    if (machine >= 0) seats[machine][seat_count[machine] > 1 ? 1 : 0].owner = owner;
    join_callback = join;
  } else {
    join_callback = join;
    drop_callback = drop;
    on_connection_joined(connection);
  }
}

// Answers the machine's slot, or -1 when this machine is a guest in a network game, no slot is
// free, or the row is full.
int SCREEN_MANAGER::on_connection_joined(int16_t connection) {
  if (networked() && !hosting) return -1;
  // The machine already on the connection first, then a free slot.
  int machine = -1;
  for (int m = 0; m < MACHINE_SLOTS && machine < 0; ++m)
    if (seat_count[m] > 0 && seats[m][0].connection == connection) machine = m;
  for (int m = 0; m < MACHINE_SLOTS && machine < 0; ++m)
    if (seat_count[m] == 0) machine = m;
  if (machine < 0 || seat_count[machine] >= SEATS_PER_MACHINE) return -1;
  SCREEN_SEAT* row = seats[machine];
  // The seats move back one place to free the front. The check against SEATS_PER_MACHINE above
  // keeps row[n] inside the row.
  for (int n = seat_count[machine]; n > 0; --n) row[n] = row[n - 1];
  ++seat_count[machine];
  new_seat(row[0], connection);
  if (join_callback) {
    const int16_t saved = current_machine;
    // The callback finds the new seat in front of its own machine, so it can open the first screen
    // there. joined_machine then makes monitor() serve that machine ahead of other input.
    current_machine = static_cast<int16_t>(machine);
    join_callback(connection);
    joined_machine = static_cast<int16_t>(machine);
    current_machine = saved;
  } else {
    // Nobody opens a screen for this seat, so it waits and is not drawn, and the former front seat
    // takes its place back.
    row[0].redraw = 0;
    row[0].waiting = 1;
    if (seat_count[machine] > 1) std::swap(row[0], row[1]);
  }
  return machine;
}

void SCREEN_MANAGER::on_connection_dropped(int16_t connection) {
  // The next machine to use this connection must not inherit the count of refused messages.
  if (connection > 0 && connection <= NETWORK_CONNECTIONS) refused_in_a_row_[connection] = 0;
  if (!hosting || connection == 0) return;
  const int16_t lost_before = lost_connection_;
  // Tells drop_seat not to write to the connection that has just gone. The earlier value is put
  // back at the end, as a drop callback may lead here again.
  lost_connection_ = connection;
  for (int16_t m = 1; m < MACHINE_SLOTS; ++m) {
    if (seat_count[m] <= 0 || seats[m][0].connection != connection) continue;
    // Limited by the count at the start as well as the current one, because drop callbacks run in
    // between and may change the row.
    for (int n = seat_count[m]; n > 0 && seat_count[m] > 0; --n) drop_seat(seats[m][0].owner, m);
    seat_count[m] = 0;
  }
  lost_connection_ = lost_before;
}

// With machine -1 the seat is looked up by owner. With a machine given, its front seat goes,
// whatever the owner says.
void SCREEN_MANAGER::drop_seat(SCREEN_OWNER owner, int16_t machine) {
  int position = 0;
  if (machine == -1) {
    // An unowned seat is named only by its machine.
    if (!owner) return;
    for (int m = 0; m < MACHINE_SLOTS && machine < 0; ++m)
      for (int k = seat_count[m] - 1; k >= 0; --k)
        if (seats[m][k].owner == owner) {
          machine = static_cast<int16_t>(m);
          position = k;
          break;
        }
    if (machine < 0) return;
  }
  if (machine < 0 || machine >= MACHINE_SLOTS || seat_count[machine] <= 0) return;
  // current_machine is put back after the callback and must not return to a machine that may have
  // lost its last seat; machine 0 keeps one.
  if (current_machine == machine) current_machine = 0;
  const int16_t saved = current_machine;
  current_machine = machine;
  SCREEN_SEAT* row = seats[machine];
  if (position == 0) {
    // Leave is called only for a seat that was in front already; one fetched from further back is
    // dropped without it.
    if (row[0].current && row[0].current->leave) row[0].current->leave();
  } else {
    std::swap(row[position], row[0]);
  }
  const int16_t connection = row[0].connection;
  free_seat_history(row[0]);
  invalidate_widget_cache(machine);
  // The seat is still counted and in front here, but its history has been freed.
  if (drop_callback) drop_callback(connection);
  current_machine = saved;

  const int count = seat_count[machine];
  // Closes the gap at the front. Dropping C from A B C first swaps it to C B A and then leaves B
  // A, so the seat in front may be a different one afterwards.
  for (int n = 0; n + 1 < count; ++n) row[n] = row[n + 1];
  row[count - 1] = SCREEN_SEAT{};
  --seat_count[machine];
  if (seat_count[machine] > 0) {
    row[0].redraw = 1;
  } else if (machine == 0) {
    // This machine always keeps a seat.
    seat_count[0] = 1;
    new_seat(row[0], 0);
    if (default_screen.draw) {
      const int16_t before = current_machine;
      current_machine = 0;
      open_screen(default_screen.draw, default_screen.event, default_screen.stacked, default_screen.leave,
                  default_screen.release);
      current_machine = before;
    }
  } else if (hosting && connection != lost_connection_) {
    // A lost connection is not written to again; a closing game has said so to all.
    send_closed(connection);
  }
  // The mirror may still show the dropped seat's screen; without an owner it is loaded afresh
  // before the next widget input is read against it.
  if (mirror_machine_ == machine) mirror_machine_ = -1;
}

// Only the owners change places; histories and turn flags stay where they are. Both must sit at
// the current machine, otherwise nothing changes.
int SCREEN_MANAGER::swap_seat_owners(SCREEN_OWNER a, SCREEN_OWNER b) {
  SCREEN_SEAT* sa = nullptr;
  SCREEN_SEAT* sb = nullptr;
  for (int k = 0; k < seat_count[current_machine]; ++k) {
    SCREEN_SEAT& s = seats[current_machine][k];
    if (!sa && s.owner == a) sa = &s;
    if (!sb && s.owner == b) sb = &s;
  }
  if (!sa || !sb) return 0;
  std::swap(sa->owner, sb->owner);
  return 1;
}

// A seat that is waiting or has finished its turn is not brought forward. A redraw is asked for
// only if the seat really moved.
void SCREEN_MANAGER::bring_seat_to_front(SCREEN_OWNER owner) {
  SCREEN_SEAT* row = seats[current_machine];
  for (int k = 0; k < seat_count[current_machine]; ++k) {
    if (row[k].owner != owner) continue;
    if (row[k].waiting || row[k].inactive) return;
    if (k != 0) {
      std::swap(row[0], row[k]);
      row[0].redraw = 1;
    }
    return;
  }
}

// owners needs room for the whole row, up to SEATS_PER_MACHINE. For a bad machine number it is
// left untouched and the count is 0.
void SCREEN_MANAGER::get_machine_owners(SCREEN_OWNER* owners, int16_t* count, int machine) {
  if (machine < 0 || machine >= MACHINE_SLOTS) {
    if (count) *count = 0;
    return;
  }
  if (count) *count = seat_count[machine];
  if (owners)
    for (int k = 0; k < seat_count[machine]; ++k) owners[k] = seats[machine][k].owner;
}

// A null owner matches the first unowned seat. The pointer names a position, so it may mean
// another seat once the row is reordered.
SCREEN_SEAT* SCREEN_MANAGER::find_owner_seat(SCREEN_OWNER owner) {
  for (int m = 0; m < MACHINE_SLOTS; ++m)
    for (int k = 0; k < seat_count[m]; ++k)
      if (seats[m][k].owner == owner) return &seats[m][k];
  return nullptr;
}

int SCREEN_MANAGER::find_machine_of_owner(SCREEN_OWNER owner) {
  if (!owner) return -1;
  for (int m = 0; m < MACHINE_SLOTS; ++m)
    for (int k = 0; k < seat_count[m]; ++k)
      if (seats[m][k].owner == owner) return m;
  return -1;
}

// An owner without a seat counts as waiting, and in the next method as inactive, so nobody is held
// up by someone who is not there.
int SCREEN_MANAGER::is_owner_waiting(SCREEN_OWNER owner) {
  const SCREEN_SEAT* s = find_owner_seat(owner);
  return s ? s->waiting : 1;
}

int SCREEN_MANAGER::is_owner_inactive(SCREEN_OWNER owner) {
  const SCREEN_SEAT* s = find_owner_seat(owner);
  return s ? s->inactive : 1;
}

void SCREEN_MANAGER::set_owner_inactive(SCREEN_OWNER owner, int flag) {
  if (SCREEN_SEAT* s = find_owner_seat(owner)) s->inactive = flag;
}

// Looks at front seats only; a connection that has no machine counts as finished.
int SCREEN_MANAGER::is_connection_finished(int16_t connection) {
  for (int m = 0; m < MACHINE_SLOTS; ++m)
    if (seat_count[m] > 0 && seats[m][0].connection == connection && !seats[m][0].inactive) return 0;
  return 1;
}

int SCREEN_MANAGER::count_idle_machine_slots() {
  int n = 0;
  for (int m = 0; m < MACHINE_SLOTS; ++m) n += seat_count[m] <= 0 || seats[m][0].waiting;
  return n;
}

// Writes into the shared messages buffer, so an incoming message held there is lost and must have
// been read before.
int SCREEN_MANAGER::send_closed(int16_t connection) {
  if (!remote.send) return 0;
  messages.start(MESSAGE_CLOSED);
  return remote.send(messages, connection);
}

// ---- The monitor ----

int SCREEN_MANAGER::find_machine_of_connection(int16_t connection) {
  for (int m = 0; m < MACHINE_SLOTS; ++m)
    if (seat_count[m] > 0 && seats[m][0].connection == connection) return m;
  return -1;
}

// Compares the front seat's serial, so the answer is false both when the seat is gone and when
// another seat of the machine has come to the front.
bool SCREEN_MANAGER::seat_still_there(int machine, uint32_t serial) {
  return machine >= 0 && machine < MACHINE_SLOTS && seat_count[machine] > 0 && seats[machine][0].serial == serial;
}

// The front seats are enough: continue_turn brings a seat still in play to the front, so a
// finished one stays there only when no other can take over.
bool SCREEN_MANAGER::all_done() {
  for (int m = 0; m < MACHINE_SLOTS; ++m)
    if (seat_count[m] > 0 && !seats[m][0].inactive) return false;
  return true;
}

void SCREEN_MANAGER::monitor_entry(int32_t start) {
  monitor_running = 1;
  const int host_565 = is_565(&screen_pixel_format) ? 1 : 0;
  local_display.host_uses_565 = mirror_display.host_uses_565 = host_565;
  local_display.shaded = 0;
  rotation_ = 0;
  for (int m = 0; m < MACHINE_SLOTS; ++m) {
    SCREEN_SEAT* row = seats[m];
    for (int k = 0; k < seat_count[m]; ++k) {
      // The redraw flag decides who takes part: a seat nobody marked sits the whole run out.
      if (!row[k].redraw) {
        row[k].waiting = row[k].inactive = 1;
        continue;
      }
      row[k].waiting = row[k].inactive = 0;
      row[k].turn_start = start;
      // A seat that sits out must not hold the front, since the front seat is the one drawn and
      // served.
      if (row[0].waiting) std::swap(row[0], row[k]);
    }
  }
}

void SCREEN_MANAGER::carry_out_passive(int machine) {
  // Input and requests are for the screen that is gone; the mirror may hold another's.
  if (messages.length < 1 || messages.data[0] == MESSAGE_WIDGET_INPUT || messages.data[0] == MESSAGE_REQUEST ||
      !remote.interpret_message)
    return;
  const int16_t saved = current_machine;
  // carry_out_remote resets the length and moves current_machine to the sender, so both are put
  // back for the caller.
  const int32_t length = messages.length;
  carry_out_remote(machine);
  messages.length = length;
  current_machine = saved;
}

int SCREEN_MANAGER::carry_out_remote(int machine) {
  const int16_t connection = last_sender;
  char heading[64];
  std::snprintf(heading, sizeof heading, "Refused from connection %d", connection);
  int hit = -1;
  int refused = 0;
  {
    // Collects the failures reported while the message is read. One is enough to count the message
    // as refused, even if interpreting it gave a hit.
    FailureLog log(heading);
    const uint8_t type = messages.size() >= 1 ? messages.data[0] : 0xFF;
    if (!is_remote_message_type(type)) {
      std::snprintf(scratch_text, sizeof scratch_text, "message type %d", type);
      report_failure("scrman", __LINE__, scratch_text);
    } else if (remote.interpret_message) {
      current_machine = static_cast<int16_t>(machine);
      messages.length = 0;  // read from the start
      hit = remote.interpret_message(served_display(), messages, connection);
    }
    refused = log.count();
  }
  // refused_in_a_row_ is used only for connections 1 to NETWORK_CONNECTIONS; others get their
  // answer without being counted.
  if (connection < 1 || connection > NETWORK_CONNECTIONS) return refused ? -1 : hit;
  if (!refused) {
    refused_in_a_row_[connection] = 0;
    return hit;
  }
  // Only an unbroken run counts, as one accepted message sets the counter back to 0.
  if (++refused_in_a_row_[connection] >= REFUSED_MESSAGE_LIMIT) drop_refusing_connection(connection);
  return -1;
}

void SCREEN_MANAGER::drop_refusing_connection(int16_t connection) {
  std::fprintf(stderr, "Connection %d dropped: its messages were refused %d times running\n", connection,
               REFUSED_MESSAGE_LIMIT);
  // Told that the game is closed, the machine leaves its loop; then its seats go, and the
  // connection with them.
  send_closed(connection);
  // drop_seat writes nothing to this connection, so the notice above has to go out first.
  on_connection_dropped(connection);
  if (network) network->close_connection(connection);
}

void SCREEN_MANAGER::take_early_messages() {
  if (!remote.poll) return;
  // Input meant for screens that are gone is dropped; sound ends and scroll positions
  // still count.
  while (remote.poll(messages, &last_sender)) {
    const int machine = find_machine_of_connection(last_sender);
    if (machine >= 0) carry_out_passive(machine);
  }
}

void SCREEN_MANAGER::redraw_pass() {
  for (int16_t m = 0; m < MACHINE_SLOTS; ++m) {
    SCREEN_SEAT& s = seats[m][0];
    if (!s.redraw) continue;
    if (seat_count[m] <= 0) {
      s.redraw = 0;
      continue;
    }
    current_machine = m;
    // A press meant for the old screen must not act on the one about to be drawn.
    if (m == 0) left_button_down = right_button_down = 0;
    // Cleared before the draw, so a draw callback that asks for another pass is heard.
    s.redraw = 0;
    DISPLAY& display = s.display ? *s.display : local_display;
    // Serial and connection are copied because the draw may drop the seat, and s would then stand
    // for whatever took its position.
    const uint32_t serial = s.serial;
    const int16_t connection = s.connection;
    display.reset(1);
    display.building = 1;
    drawing_owner = s.owner;
    if (s.current && s.current->draw) s.current->draw();
    drawing_owner = nullptr;
    display.building = 0;
    display.shaded = 0;
    if (!seat_still_there(m, serial)) continue;  // the draw dropped its own seat
    if (connection == 0) {
      display.redraw();
    } else {
      // Remembers whose screen the shared mirror holds; monitor() compares this before reading
      // widget input.
      if (&display == &mirror_display) mirror_machine_ = m;
      if (remote.send_full_screen && remote.send_full_screen(display, connection) && served_callback)
        served_callback(display, connection);
    }
  }
}

// Removes stacked screens and resumes the one below. With plain A, stacked B and stacked C,
// whole_block false removes C and resumes B, while true removes both and resumes A. Plain entries
// opened above the removed screen go with it.
int SCREEN_MANAGER::close_stacked(int machine, uint32_t serial, bool whole_block) {
  SCREEN_SEAT& s = seats[machine][0];
  if (!s.last) return 0;
  SCREEN_ENTRY* keep = nullptr;  // the entry that ends the history afterwards; null: no change
  bool to_first = false;
  if (!whole_block) {
    // From the end down to the first stacked entry, never the first entry.
    SCREEN_ENTRY* e = s.last;
    while (e->prev && !e->stacked) e = e->prev;
    to_first = !e->prev;
    keep = to_first ? e : e->prev;
  } else {
    // The bottom of the top block of stacked entries.
    SCREEN_ENTRY* e = s.last;
    while (e && !(e->stacked && (!e->prev || !e->prev->stacked))) e = e->prev;
    if (e) {
      to_first = !e->prev;
      keep = to_first ? s.last : e->prev;
    }
  }
  if (keep) {
    // Current moves before the entries are freed, so leave still finds its entry and free_entry
    // does not set current to null. If nothing is to be freed, the current screen stays.
    change_current(s, keep != s.last ? keep : s.current);
    while (s.last != keep) free_entry(s, s.last);
  }
  if (to_first) {
    // Nothing stacked is left to close: the screens count as one plain history.
    for (SCREEN_ENTRY* e = s.first; e; e = e->next) e->stacked = 0;
    s.stacked_count = 0;
    return continue_turn(machine, SCREEN_CONTINUE);
  }
  if (!s.current) return 0;
  // Tells the screen that this event, which carries no hit, comes from the closing of a screen
  // above it.
  resuming = 1;
  const int result = s.current->event(-1);
  resuming = 0;
  if (!seat_still_there(machine, serial)) return 0;
  // An answer of 0 asks for nothing further, so the uncovered screen is simply drawn again. Other
  // answers are handled like those of a normal event and may close more screens.
  if (result == 0) {
    seats[machine][0].redraw = 1;
    return 0;
  }
  return act_on_result(machine, serial, result, -1);
}

// Ends the front seat's turn or takes it back. An open screen that blocks is brought up instead,
// and the result becomes 0 so that nothing ends. SCREEN_CONTINUE_ALL is stricter here: stacked
// screens with a release callback block as well.
int SCREEN_MANAGER::continue_turn(int machine, int result) {
  SCREEN_SEAT* row = seats[machine];
  SCREEN_SEAT& s = row[0];
  if (s.stacked_count > 0) {
    if (SCREEN_ENTRY* blocking = find_blocking(s, result == SCREEN_CONTINUE_ALL)) {
      change_current(s, blocking);
      s.redraw = 1;
      result = 0;
    }
  }
  if (result != 0) {
    if (result == SCREEN_DONE_IDLE) {
      s.inactive = s.waiting = 1;
    } else if (!s.waiting) {
      s.inactive = !s.inactive;  // a second continue takes the turn back
    }
    s.redraw = 1;
    const int32_t finished = s.inactive;
    for (int k = 0; k < seat_count[machine]; ++k) {
      // When the front seat has finished, the machine's other seats that are not waiting finish
      // with it.
      if (result == SCREEN_DONE_MACHINE && !row[k].waiting) {
        row[k].inactive = finished;
        row[k].redraw = 1;
      }
      // Hands over to the first seat still in play. If there is none, the finished seat stays in
      // front, which is what all_done() looks at.
      if (!row[k].waiting && !row[k].inactive) {
        std::swap(row[0], row[k]);
        row[0].redraw = 1;
        break;
      }
    }
  }
  // Used once and then cleared. It comes after the handover so that the requested seat has the
  // last word, and it searches only the current machine.
  if (pending_front_owner) {
    bring_seat_to_front(pending_front_owner);
    pending_front_owner = nullptr;
  }
  return result;
}

int SCREEN_MANAGER::act_on_result(int machine, uint32_t serial, int result, int hit) {
  current_machine = static_cast<int16_t>(machine);
  SCREEN_SEAT& s = seats[machine][0];
  if (result == SCREEN_DISCONNECT) send_closed(last_sender);
  // A range test, so it depends on the numeric order of the SCREEN_ constants; a new constant must
  // be placed with this in mind.
  const bool handled = result < SCREEN_CONTINUE_ALL || result > SCREEN_HOME || result == SCREEN_EXIT ||
                       result == SCREEN_DISCONNECT;
  // A remote machine waits for word that its input was taken.
  if (handled && hit != -1 && !s.redraw && s.connection != 0 && remote.send) {
    messages.start(MESSAGE_SCREEN_DONE);
    remote.send(messages, s.connection);
  }
  // Sending may have dropped the seat, and s would then be another one.
  if (!seat_still_there(machine, serial)) return result;
  switch (result) {
    case SCREEN_REDRAW:
    case SCREEN_REDRAW_AGAIN:
      s.redraw = 1;
      break;
    case SCREEN_HOME:
      if (s.first) {
        change_current(s, s.first);
        s.redraw = 1;
      }
      break;
    case SCREEN_BACK:
      if (s.current && s.current->prev && !s.current->stacked) {
        // Only current moves. The entries after it remain for SCREEN_FORWARD until open_screen
        // cuts them off.
        change_current(s, s.current->prev);
        s.redraw = 1;
      }
      break;
    case SCREEN_FORWARD:
      if (s.current && s.current->next) {
        change_current(s, s.current->next);
        s.redraw = 1;
      }
      break;
    case SCREEN_CLOSE_STACKED:
      return close_stacked(machine, serial, false);
    case SCREEN_CLOSE_STACK:
      return close_stacked(machine, serial, true);
    case SCREEN_CONTINUE:
    case SCREEN_DONE_IDLE:
    case SCREEN_DONE_MACHINE:
    case SCREEN_CONTINUE_ALL:
      return continue_turn(machine, result);
    default:
      break;
  }
  return result;
}

// Works in two rounds: first the machines are told to wait, then the screens are released, since
// their callbacks may take time.
void SCREEN_MANAGER::monitor_exit() {
  char text[200];
  platform_text(text, sizeof text, "Processing, Please Wait ...");
  for (int16_t m = 0; m < MACHINE_SLOTS; ++m) {
    if (seat_count[m] <= 0) continue;
    const int16_t connection = seats[m][0].connection;
    if (connection == 0) {
      show_status_line(text, 0, 0);
      set_cursor_shape(CURSOR_WAIT);
    } else if (remote.send) {
      messages.start(MESSAGE_PROGRESS);
      messages.put_i32(0);
      messages.put_i32(0);
      messages.put_str(text);
      if (!remote.send(messages, connection)) report_send_failure(network, connection, "scrman", __LINE__);
    }
  }
  for (int16_t m = 0; m < MACHINE_SLOTS; ++m) {
    current_machine = m;
    for (int k = 0; k < seat_count[m]; ++k) {
      // Each seat is brought to the front for its callbacks. The order is not put back: A B C ends
      // as C A B.
      if (k > 0) std::swap(seats[m][0], seats[m][k]);
      SCREEN_SEAT& s = seats[m][0];
      release_and_leave(s);
      s.redraw = 0;
      free_seat_history(s);
    }
  }
  current_machine = 0;
  local_display.shaded = 1;
  monitor_running = 0;
}

// Runs until the front seats have all finished or a screen answers SCREEN_EXIT. The result is 1
// only if the last answer was SCREEN_CONTINUE.
int SCREEN_MANAGER::monitor() {
  monitor_entry(static_cast<int32_t>(get_clock() / 1000));
  take_early_messages();
  int result = 0;
  bool done = false;
  bool idle = false;  // the last pass served no input and changed nothing
  while (!done && result != SCREEN_EXIT) {
    result = 0;
    // Drawing comes before waiting and reading, so a seat marked in the last pass is shown without
    // delay and input is tested against the new screen.
    redraw_pass();
    // With nothing to do the pass waits for input or its own pace instead of spinning.
    if (idle && joined_machine == -1) wait_for_input(network ? NETWORK_IDLE_PASS_MS : IDLE_PASS_MS);
    idle = false;
    const int char_before = last_char, key_before = last_key;
    pump_messages();
    // A key that came in this pass is read in this pass: left for a pass that serves this
    // machine, the next key typed would take its place (one character is kept at a time).
    const bool key_came = (last_char && last_char != char_before) || (last_key && last_key != key_before);
    const SCREEN_SEAT& own = seats[0][0];
    const bool own_takes_keys = seat_count[0] > 0 && !own.waiting && own.display && own.current;

    int machine = -1;
    int hit = -1;
    const char* label = "local player";
    bool local_path = false;
    if (joined_machine != -1) {
      // Served once without a hit, so the new machine's screen gets its first event without
      // waiting for the rotation.
      machine = joined_machine;
      joined_machine = -1;
      if (machine < 0 || machine >= MACHINE_SLOTS || seat_count[machine] <= 0) continue;
      label = "new player joined";
    } else if (key_came && own_takes_keys) {
      machine = 0;
      local_path = true;
      hit = seats[0][0].display->hit_test();
    } else if (remote.poll && remote.poll(messages, &last_sender)) {
      label = "network msg";
      machine = find_machine_of_connection(last_sender);
      if (machine < 0) continue;  // from no machine of ours
      const uint8_t type = messages.length >= 1 ? messages.data[0] : 0xFF;
      // A waiting machine gets no event; its message is still read for what it reports, apart from
      // input and requests.
      if (seats[machine][0].waiting) {
        carry_out_passive(machine);
      } else if (type == MESSAGE_REQUEST) {
        // A machine that asks again may have lost any part, and the mirror may hold
        // another machine's screen: its screen is built again and sent whole.
        invalidate_widget_cache(machine);
        seats[machine][0].redraw = 1;
      } else if (remote.interpret_message) {
        current_machine = static_cast<int16_t>(machine);
        // Every remote screen is built in the one mirror display: input from a machine
        // whose screen is not the one in it is read against what that machine was sent.
        DISPLAY& display = served_display();
        if (&display == &mirror_display && mirror_machine_ != machine && type == MESSAGE_WIDGET_INPUT) {
          take_cached_widgets(display, machine);
          mirror_machine_ = static_cast<int16_t>(machine);
        }
        hit = carry_out_remote(machine);
      }
      // A machine that kept sending refused messages is gone.
      if (seat_count[machine] <= 0) continue;
    } else {
      // Looks for the next machine in play after the last one served and falls back to 0 at the
      // end. With machines 0 and 1 playing, the passes go 1, 0, 1, 0. Remote machines come through
      // here without a hit, so their screens get events between messages too.
      int m = rotation_ + 1;
      while (m < MACHINE_SLOTS && (seat_count[m] <= 0 || seats[m][0].waiting || !seats[m][0].current)) ++m;
      if (m >= MACHINE_SLOTS) m = 0;
      rotation_ = m;
      machine = m;
      local_path = true;
      if (m == 0 && !seats[0][0].waiting && seats[0][0].display) hit = seats[0][0].display->hit_test();
    }

    // A seat without a screen (its opener opened nothing, or its machine only just joined)
    // has nothing to serve yet: it is passed over, not reported each pass.
    if (machine >= 0 && machine < MACHINE_SLOTS && seat_count[machine] > 0 && !seats[machine][0].current) {
      // Only the rotation and key path may lead to a wait; after a message the loop goes straight
      // on to the next.
      idle = local_path;
      continue;
    }
    if (machine < 0 || seat_count[machine] <= 0) {
      std::snprintf(scratch_text, sizeof scratch_text, "SCREEN_MANAGER::monitor() - invalid player (%s)", label);
      report_failure("scrman", __LINE__, scratch_text);
      continue;
    }
    current_machine = static_cast<int16_t>(machine);
    SCREEN_SEAT& s = seats[machine][0];
    // Taken before the event, because the callback may drop or replace the seat.
    const uint32_t serial = s.serial;
    if (!s.waiting) {
      int32_t action = 0;
      if (hook && s.display) {
        // The widget's own id comes first, and pending_action stands in when it has none. An
        // action of 0 does not set off the hook.
        action = hit >= 0 ? s.display->guio_id(hit) : 0;
        if (!action) action = pending_action;
      }
      if (hook && action != 0 && action == hook_action) {
        // The hook takes the place of the screen's event, and the screen is drawn again
        // afterwards.
        hook(0);
        result = SCREEN_REDRAW;
      } else {
        result = s.current->event(hit);
      }
    }
    if (game_sound) {
      const int slot = game_sound->find_finished();
      if (slot >= 0) game_sound->stop(slot);
    }
    // The callback may have dropped the seat it served.
    if (seat_still_there(machine, serial)) result = act_on_result(machine, serial, result, hit);
    // Anything served or changed keeps the next pass from waiting.
    idle = local_path && hit == -1 && result == 0;
    // Checked after the result has been carried out, as that is where a turn ends.
    done = all_done();
    if (tick_callback) tick_callback();
  }
  monitor_exit();
  return result == SCREEN_CONTINUE ? 1 : 0;
}

// ---- Scroll positions ----

void SCREEN_MANAGER::send_scroll_report(int16_t area, int32_t row) {
  // Only a remote machine inside its client loop shows its screen in the mirror display.
  if (seats[0][0].display != &mirror_display || !send_to_host) return;
  // The receiver must read the area as 16 bits and then the row as 32.
  message_buffer.start(MESSAGE_LIST_SCROLLED);
  message_buffer.put_i16(area);
  message_buffer.put_i32(row);
  send_to_host(message_buffer);
}

// A seat remembers one list only, so a report for another area replaces the last.
void SCREEN_MANAGER::set_scroll_report(int16_t area, int32_t row) {
  front_seat().scroll_area = area;
  front_seat().scroll_row = row;
}

int SCREEN_MANAGER::get_first_visible_row(int16_t area) {
  const SCREEN_SEAT& seat = front_seat();
  // After a report of area 2 at row 14, area 2 answers 14 and area 3 answers 0. This machine's own
  // lists are read directly from the local display instead.
  if (seat.connection != 0) return area == seat.scroll_area ? seat.scroll_row : 0;
  return local_display.valid_area(area) ? local_display.areas[area].first_shown_row() : 0;
}

// ---- The window's answers ----

void screen_manager_repaint() {
  // The window may ask for a repaint before the program is ready; then only the buttons are
  // cleared.
  if (program_initialised()) {
    const int16_t saved = screen_manager.current_machine;
    screen_manager.current_machine = 0;
    if (DISPLAY* d = screen_manager.seats[0][0].display) d->redraw();
    screen_manager.current_machine = saved;
  }
  // A button released while the window was inactive may go unreported, and would otherwise seem
  // held down.
  left_button_down = right_button_down = 0;
}

// Activation and painting share one handler, since both need the whole local screen shown again.
void install_screen_window_handlers() {
  set_activate_handler(screen_manager_repaint);
  set_paint_handler(screen_manager_repaint);
  set_close_handler(default_close_handler);
  set_status_line_dimmer(shade_served_display);
}
