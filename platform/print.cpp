// Printing into text pages, queued with the spooler.
#include "platform/print.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/backend.h"

#if defined(KV_HAVE_CUPS) && __has_include(<cups/cups.h>)
#include <cups/cups.h>
#define KV_SPOOLER 1
#endif

namespace {
std::string g_last_file;
std::vector<std::vector<std::string>> g_last_pages;

constexpr const char* kDocumentName = "Kickvale 2000/01";

// The "print" folder under the current folder, made when missing.
std::string user_print_folder() {
  char cwd[4096];
  std::string base = getcwd(cwd, sizeof cwd) ? cwd : ".";
  return base + "/print";
}

// Creates only the last level of the path, so its parent must exist. EEXIST counts as success
// because another process may make the folder between the stat and the mkdir.
bool make_folder(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

// A new file in the folder, never overwriting an earlier job.
FILE* open_job_file(const std::string& folder, std::string* path) {
  for (int n = 1; n < 10000; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "/job_%04d.txt", n);
    *path = folder + name;
    // Mode "x" refuses a name already in use with EEXIST, which moves the loop on to the next
    // number; another error, such as a folder without write permission, ends the search at once.
    if (FILE* f = std::fopen(path->c_str(), "wx")) return f;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

void spool(const std::string& file) {
#ifdef KV_SPOOLER
  const PRINT_SETTINGS& s = print_settings();
  cups_dest_t* dests = nullptr;
  const int n = cupsGetDests(&dests);
  cups_dest_t* dest = s.printer.empty() ? cupsGetDest(nullptr, nullptr, n, dests)
                                        : cupsGetDest(s.printer.c_str(), nullptr, n, dests);
  // When the named printer, or a default one, is not found, the first in the list takes the job.
  // dest points into dests, so the list is freed only after printing.
  if (!dest && n > 0) dest = &dests[0];
  if (dest && cupsPrintFile(dest->name, file.c_str(), kDocumentName, 0, nullptr) == 0)
    std::fprintf(stderr, "kv0001: printing failed: %s\n", cupsLastErrorString());
  cupsFreeDests(n, dests);
#else
  (void)file;
#endif
}
}  // namespace

PRINT_SETTINGS& print_settings() {
  static PRINT_SETTINGS settings;
  return settings;
}

bool printer_installed() {
#ifdef KV_SPOOLER
  cups_dest_t* dests = nullptr;
  const int n = cupsGetDests(&dests);
  cupsFreeDests(n, dests);
  return n >= 1;
#else
  return false;
#endif
}

const std::string& last_print_file() { return g_last_file; }
const std::vector<std::vector<std::string>>& last_print_pages() { return g_last_pages; }

int print_lines(const char* const* lines, int count, int characters_per_line) {
  const PRINT_SETTINGS& s = print_settings();
  // Cleared before anything can fail, so a job that gets no file leaves no trace of the previous
  // one.
  g_last_pages.clear();
  g_last_file.clear();

  const std::string folder = s.folder.empty() ? user_print_folder() : s.folder;
  if (!make_folder(folder)) return -1;
  std::string path;
  FILE* f = open_job_file(folder, &path);
  if (!f) return -1;
  g_last_file = path;

  // The font's width fills the line; a job with no usable width takes the default
  // rather than dividing by nothing.
  int per_line = characters_per_line > 0 ? characters_per_line : s.default_characters_per_line;
  if (per_line <= 0) per_line = 80;
  // With the default settings, 4800 / 80 gives 60 pixels a character and 60 * 189 / 100 gives 113
  // a line, which puts 58 lines on a page of 6600. The floor of 1 keeps position advancing when
  // the division yields 0.
  const int char_width = std::max(1, s.horizontal_resolution / per_line);
  const int line_height = std::max(1, char_width * s.line_height_percent / 100);

  if (lines && count > 0) {
    int position = 0;
    bool page_open = false;
    for (int i = 0; i < count; ++i) {
      bool new_page = i == 0;
      if (i > 0) {
        // A null entry prints nothing itself. Two in a row inside the job leave an empty page
        // between them, and a null first entry just opens the first page.
        if (!lines[i])
          new_page = i != count - 1;
        else
          new_page = position + line_height - s.offset_y - 1 >= s.vertical_resolution;
      }
      if (new_page) {
        g_last_pages.emplace_back();
        page_open = true;
        position = s.offset_y;
      }
      if (lines[i] && page_open) {
        std::string text(lines[i]);
        // The cut is made before the conversion to UTF-8, while one byte is still one character.
        if (text.size() > static_cast<std::size_t>(per_line)) text.resize(per_line);
        g_last_pages.back().push_back(text);
        position += line_height;
      }
    }
  }

  bool ok = true;
  for (std::size_t p = 0; p < g_last_pages.size(); ++p) {
    if (p > 0) ok = ok && std::fputc('\f', f) != EOF;
    for (const std::string& line : g_last_pages[p]) {
      const std::string utf8 = cp1252_to_utf8(line.c_str());
      ok = ok && std::fprintf(f, "%s\n", utf8.c_str()) >= 0;
    }
  }
  // fclose stands first in the expression so that the file is closed even after a failed write,
  // and its own result catches an error in the final flush.
  ok = std::fclose(f) == 0 && ok;
  if (!ok) return -1;
  // Spooling does not affect the result: 1 means the file was written, even if the printer refused
  // it.
  if (s.spool && !g_last_pages.empty() && printer_installed()) spool(path);
  return 1;
}
