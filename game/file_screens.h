// The game's own file and folder browser, drawn like every other screen: it lists the
// files of one folder that match an extension (or its sub-folders), lets the user type a
// folder and a name, checks the choice by its mode, asks its questions with the message
// dialog and hands the chosen path back through the dialog result (dialog_file; answer
// FILE_BROWSER_CHOSEN, or 0 on Cancel). Info shows the summary of a saved game on the
// Save Game Info screen.
#pragma once
#include <cstdint>

#include "game/general_dat.h"

constexpr int FILE_MODE_OPEN = 0;    // an existing file
constexpr int FILE_MODE_SAVE = 1;    // a new file, or one the user agrees to replace
constexpr int FILE_MODE_DELETE = 2;  // an existing file the user agrees to delete
constexpr int32_t FILE_BROWSER_CHOSEN = 1;
constexpr int FILE_BROWSER_ROWS = 6;
// Folder buffers are this size; a folder, name and extension must fit together.
constexpr int FILE_BROWSER_PATH_SIZE = 260;

// Given a full path, the flags of a listed file: bit 0 list it, bit 2 show it in the
// first highlight colour, bit 3 in the second.
using FILE_BROWSER_CALLBACK = int (*)(const char* path);
constexpr int FILE_LISTED = 0x1;
constexpr int FILE_HIGHLIGHT_1 = 0x4;
constexpr int FILE_HIGHLIGHT_2 = 0x8;

// Opens the browser stacked. folder: the caller's buffer of FILE_BROWSER_PATH_SIZE bytes,
// which receives the typed folder at once and stays the caller's (it must outlive the
// dialog); filter (".sav") and initial_name may be none. A missing title, caption or
// folder is reported (not fatal) and nothing opens. 1 when opened.
int open_file_browser_screen(const char* title, const char* caption, int mode, char* folder, const char* filter,
                             const char* initial_name, FILE_BROWSER_CALLBACK callback, uint16_t colour1,
                             uint16_t colour2, int32_t dialog_code, int folder_mode, int folder_fixed,
                             int cancel_disabled, int info);
void file_browser_draw();
int file_browser_event(int hit);

// The path of the folder, "\", the name and the filter (left out when the name already
// ends in it, whatever its case; none in folder mode) into out; false when it would not
// fit in FILE_BROWSER_PATH_SIZE bytes (never cut).
bool build_browser_path(char* out, const char* folder, const char* name, const char* filter, bool folder_mode);

// What a saved game's "general.dat" tells of it.
enum class SummaryRead : int {
  ok,
  no_member,    // the archive or its "general.dat" cannot be opened
  no_version,   // the version id cannot be read
  too_old,      // a save from before the summary was kept
  no_summary,   // the summary cannot be read whole
};
// Reads the version id and the summary (3952 bytes before the save time was kept: the
// save time is then 0). Every text of the summary comes back terminated in its field.
SummaryRead read_save_summary(const char* path, SAVE_SUMMARY* summary, int32_t* version_id);

// The Save Game Info screen, stacked with parameter 0 the saved game's path.
int open_save_summary_screen(const char* path);
void create_save_file_summary_screen();
int save_summary_event(int hit);
