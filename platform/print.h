// Printed reports: plain lines of text in pages of a fixed-pitch font. There is no print
// dialog; a job is written as a text file of pages into the user's print folder and,
// when a printer is set up, handed to the system's print spooler.
#pragma once
#include <string>
#include <vector>

// The page as a printer reports it, in printer pixels, and where jobs go.
struct PRINT_SETTINGS {
  int horizontal_resolution = 4800;  // printable width (8 inches at 600 dpi)
  int vertical_resolution = 6600;    // printable height (11 inches)
  int offset_x = 0;                  // the physical offsets of the printable area
  int offset_y = 0;
  // The line height of the fixed-pitch font as a percentage of its character width.
  int line_height_percent = 189;
  // Used when a job gives no usable number of characters per line.
  int default_characters_per_line = 80;
  std::string folder;   // empty: the user's "print" folder
  bool spool = true;    // hand the job to the spooler when a printer is set up
  std::string printer;  // empty: the spooler's default printer
};
PRINT_SETTINGS& print_settings();

// True when at least one printer is set up with the spooler.
bool printer_installed();

// Prints count entries; a null entry that is not the last begins a new page. Returns a
// positive value when the document was written (and queued), or a negative one when it
// could not be started. An empty job still writes an empty document.
int print_lines(const char* const* lines, int count, int characters_per_line);

// The last document written: its file and its pages of lines.
const std::string& last_print_file();
const std::vector<std::vector<std::string>>& last_print_pages();
