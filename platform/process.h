// The process around a program: one copy at a time, the folder it runs in, starting the
// program again and starting others.
#pragma once
#include <functional>
#include <string>
#include <vector>

enum class InstanceLock {
  held,         // this process holds the lock now
  taken,        // another process holds it
  unavailable,  // the lock file cannot be made; nothing tells whether another copy runs
};

// Takes the lock file (game path form) for the life of the process: a lock on an open
// file, which the system drops when the process ends however it ends. Tests with their
// own folders hold their own locks side by side.
InstanceLock acquire_instance_lock(const char* path);
// Drops the lock (before a new copy is started); nothing when none is held.
void release_instance_lock();
// The held lock's file as an absolute path: what names this installation to the
// leftovers of its runs. Empty while no lock is held.
std::string instance_lock_identity();

// Makes the folder (game path form) the current folder; 1 on success.
int change_current_folder(const char* path);

// Starts this program's own executable again with the arguments (the program name
// first), directly and never through a shell, so no argument can become a command.
// The new process inherits no file of this one that was opened close-on-exec.
// 1 when it started.
int start_program_again(const std::vector<std::string>& arguments);

// Runs work in a forked child of this process and hands back the child's answer. The
// child works in a temporary folder of its own, which it removes before it ends, and
// leaves by _exit: whatever it changes in memory dies with it, and nothing of this
// process is closed or removed on its way out. 1 with the answer; 0 when no child could be
// started; -1 when it ended without answering (a fatal failure, a signal).
int run_in_child(const std::function<std::string()>& work, std::string& answer);

// Starts the program, looked up along PATH, with the arguments (the program name first),
// directly and never through a shell, and does not wait for it. 1 when it started.
int start_program(const char* program, const std::vector<std::string>& arguments);
