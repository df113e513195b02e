// The program's start: one copy at a time, the install folder, the splash pictures with
// the intro sounds, and starting the program again.
#pragma once

// The lock file in the preferences folder ("KV3_PREFS"), held for the life of the process.
constexpr const char* INSTANCE_LOCK_NAME = "kv0001.lock";
// How long a splash picture stays without an intro sound to follow.
constexpr int SPLASH_HOLD_MS = 2500;

// 1 when this is the only copy (or when no lock file can be made, so nothing can tell);
// 0 after the "Already Running" box when another copy runs.
int take_instance_lock();

// What a run of this installation that never ended (killed during a save, say) left: its
// private temporary folder and an unfinished saved or quick-start game (".sav.new",
// ".qst.new", untouched for ten minutes) in the save and quick-start folders. Called with
// the instance lock held and the configuration read; another copy's folders and the file
// a copy of another installation is saving into the same folder stay.
void remove_dead_runs_leftovers();

// Makes the install folder named by the settings' "Location" the current folder. No
// value, a value too long, or one that names no folder leaves the start folder, silently.
void move_to_install_folder();

// Three pictures of the data folder, faded in and out, with "intro1.wav" before them and
// "intro2.wav" under the first; a left click cuts it short. A missing picture is reported
// and there is no splash at all.
void show_splash();
// Called once a picture (1, 2 or 3) is shown, before it is held.
using SplashHoldHook = void (*)(int picture);
void set_splash_hold_hook(SplashHoldHook hook);

// Shuts the game down, drops the lock, starts the program's own executable with the
// arguments it was started with, and ends this process with 0.
[[noreturn]] void restart_program();
