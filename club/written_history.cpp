// Written histories: the article format, the subjects' names and the check of the folder
// against the loaded world.
#include "club/written_history.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "database/database.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/remote_display.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {
constexpr const char* kSource = "History";
// A word's index here is the category code tag() stores in the article, so the order must match
// HISTORY_CLUB to HISTORY_PLAYER.
const char* const kCategories[] = {"CLUB", "NATION", "COMP", "LEAGUE", "PLAYER"};

bool is_space(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_blank(int c) { return c == ' ' || c == '\t'; }

// A picture names a file of the history folder, never one outside it.
bool safe_picture(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

// Reads the text in one pass, looking at most one character ahead. Results go straight into out,
// so what was read before an unfinished tag at the end stays there.
struct ARTICLE_READER {
  const char* text;
  std::size_t size;
  std::size_t at = 0;
  WRITTEN_HISTORY* out;
  // The picture that the next paragraphs take: an index into out->pictures, or -1 until the
  // current section has named one.
  int32_t picture = -1;
  bool has_title = false;

  // Bytes are widened as unsigned, so -1 can only mean the end and accented letters reach
  // std::tolower as valid values.
  int peek() const { return at < size ? static_cast<unsigned char>(text[at]) : -1; }
  int get() { return at < size ? static_cast<unsigned char>(text[at++]) : -1; }

  // The characters up to "}" (consumed) or the end, at most max of them kept.
  std::string value(std::size_t max, bool drop_blanks) {
    // Characters beyond max are still consumed, so an overlong value never spills into the text
    // after the tag. With drop_blanks inner blanks go too: "a b.hsr" becomes "ab.hsr".
    std::string v;
    for (int c = get(); c != -1 && c != '}'; c = get())
      if (v.size() < max && !(drop_blanks && is_blank(c))) v += static_cast<char>(c);
    return v;
  }

  // Entered with "{" already consumed. Every branch that runs ends its reading in value(), which
  // leaves the reader behind the "}" or at the end.
  void tag() {
    std::string word;
    while (peek() != -1 && !is_space(peek()) && peek() != '}') {
      const int c = get();
      if (word.size() < HISTORY_TAG_WORD_MAX) word += static_cast<char>(std::tolower(c));
    }
    // A tag word runs into its value without a blank: an unknown tag.
    const bool spaced = is_space(peek());
    if (spaced && word == "title:") {
      while (is_space(peek())) get();
      out->title = value(HISTORY_TITLE_MAX, false);
      has_title = true;
    } else if (spaced && (word == "cat:" || word == "category:")) {
      std::string v = value(64, true);
      // An unknown word matches nothing and leaves the category as it was, -1 unless an earlier
      // tag set it.
      for (int i = 0; i < 5; ++i)
        if (strcasecmp(v.c_str(), kCategories[i]) == 0) out->category = i;
    } else if (spaced && word == "section:") {
      HISTORY_SECTION s;
      s.title = value(HISTORY_SECTION_TITLE_MAX, false);
      out->sections.push_back(std::move(s));
      // A picture does not carry over into the next section.
      picture = -1;
    } else if (spaced && word == "pic:") {
      const std::string v = value(HISTORY_PICTURE_MAX, true);
      // A refused name changes nothing: the following paragraphs keep the picture named before it.
      if (safe_picture(v)) {
        out->pictures.push_back(v);
        picture = static_cast<int32_t>(out->pictures.size() - 1);
      }
    } else {
      // Keeping no characters simply skips the rest of an unknown tag.
      value(0, false);
    }
  }

  // A paragraph runs to a blank line or the end; a line break inside it is one blank.
  void paragraph() {
    // For example "one\r\n two\n\nthree" gives "one two" and leaves the reader at "three". A "{"
    // met in here is ordinary text, so a tag counts only where a paragraph could begin.
    std::string p;
    for (int c = get(); c != -1; c = get()) {
      if (c == '\r') continue;
      if (c != '\n') {
        p += static_cast<char>(c);
        continue;
      }
      while (is_blank(peek()) || peek() == '\r') get();
      if (peek() == '\n' || peek() == -1) {
        get();
        break;
      }
      p += ' ';
    }
    while (!p.empty() && is_blank(p.back())) p.pop_back();
    if (out->sections.empty() || p.empty()) return;
    out->sections.back().paragraphs.push_back({std::move(p), picture});
  }

  // Each round consumes at least one character, since tag() follows a consumed "{" and paragraph()
  // starts on a character that is not a space. That is what ends the loop.
  void run() {
    while (peek() != -1) {
      if (out->sections.empty()) {
        // Before the first section only tags count.
        if (get() == '{') tag();
        continue;
      }
      while (is_space(peek())) get();
      if (peek() == -1) break;
      if (peek() == '{') {
        get();
        tag();
      } else {
        paragraph();
      }
    }
  }
};

// Fills text with the whole article. A name that could leave the folder is refused without a
// report, even when report is set; only a file that cannot be opened or is too long is reported.
bool read_article(const char* name, std::string& text, bool report) {
  if (!name || !*name || std::strpbrk(name, "/\\:") || std::strstr(name, "..")) return false;
  char file[300];
  // The buffer leaves 295 characters for the name, beside ".his" and the terminator. A longer one
  // is refused rather than cut, as a cut name could open another article.
  if (std::snprintf(file, sizeof file, "%s.his", name) >= static_cast<int>(sizeof file)) return false;
  const char* path = make_path("KV3_HISTORY", file);
  FILE* f = path && *path ? tracked_fopen(path, "r") : nullptr;
  if (!f) {
    if (report) report_failure(kSource, __LINE__, file);
    return false;
  }
  // One byte more than the largest article tells a file that is too long.
  text.resize(HISTORY_FILE_MAX + 1);
  const std::size_t n = std::fread(text.data(), 1, text.size(), f);
  tracked_fclose(f);
  text.resize(n);
  // A file of exactly 1048576 bytes passes; one more byte refuses it.
  if (n > HISTORY_FILE_MAX) {
    if (report) report_failure(kSource, __LINE__, file);
    return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> history_article_names() {
  std::vector<std::string> names;
  const char* folder = get_folder_for_key("KV3_HISTORY");
  std::error_code ec;
  if (!folder) return names;
  // The error code forms keep a missing or unreadable folder from throwing. The walk then ends,
  // and the names gathered so far are returned.
  for (std::filesystem::directory_iterator it(os_path(folder), ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path p = it->path();
    if (strcasecmp(p.extension().string().c_str(), ".his") == 0) names.push_back(p.stem().string());
  }
  return names;
}

const char* WRITTEN_HISTORY::shown_picture() const {
  if (current_section < 0 || current_section >= static_cast<int32_t>(sections.size())) return HISTORY_DEFAULT_PICTURE;
  const HISTORY_SECTION& s = sections[static_cast<std::size_t>(current_section)];
  return s.paragraphs.empty() ? HISTORY_DEFAULT_PICTURE : picture_file(s.paragraphs[0].picture);
}

// Returns the bare file name, not the path it tested. The pointer belongs to the pictures list, so
// it lasts only while the article and that list stay unchanged.
const char* WRITTEN_HISTORY::picture_file(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(pictures.size())) return HISTORY_DEFAULT_PICTURE;
  const char* name = pictures[static_cast<std::size_t>(index)].c_str();
  const char* path = make_path("KV3_HISTORY", name);
  return path && *path && file_exists(path) ? name : HISTORY_DEFAULT_PICTURE;
}

// The article is cleared before the text is looked at, so nothing of an earlier one survives. A
// result of 0 for want of a title still leaves the sections and category that were read.
int parse_written_history(const char* text, std::size_t size, WRITTEN_HISTORY* out) {
  if (!out) return 0;
  *out = WRITTEN_HISTORY();
  if (!text) return 0;
  ARTICLE_READER reader{text, size, 0, out};
  reader.run();
  return reader.has_title ? 1 : 0;
}

// When the file cannot be read, out keeps its old content. A nonzero last_section opens the
// article at its final section instead of its first.
int load_written_history(const char* name, int last_section, WRITTEN_HISTORY* out) {
  std::string text;
  if (!out || !read_article(name, text, true)) return 0;
  const int titled = parse_written_history(text.data(), text.size(), out);
  if (last_section && !out->sections.empty()) out->current_section = static_cast<int32_t>(out->sections.size() - 1);
  return titled;
}

int history_category(const char* name) {
  std::string text;
  WRITTEN_HISTORY article;
  if (!read_article(name, text, false)) return -1;
  // The result is ignored on purpose of the category alone: an article without a title still has
  // one.
  parse_written_history(text.data(), text.size(), &article);
  return article.category;
}

const char* history_title(const char* name) {
  // Sized for the longest title kept, so nothing is cut. The next successful call overwrites it; a
  // caller that needs the title longer must copy it.
  static char title[HISTORY_TITLE_MAX + 1];
  std::string text;
  WRITTEN_HISTORY article;
  if (!read_article(name, text, false) || !parse_written_history(text.data(), text.size(), &article)) return nullptr;
  std::snprintf(title, sizeof title, "%s", article.title.c_str());
  return title;
}

// verify_history_files() compares this text with article names, so a change of format detaches
// existing player articles. Months are counted from 0: day 5, month 2, year 1970 ends in
// "5.3.1970".
std::string history_person_name(const STAFF* person) {
  if (!person) return {};
  const NAME_RECORD* first = first_name_of(person);
  const NAME_RECORD* second = second_name_of(person);
  const DATE born = person->birth_date;
  char out[200];
  std::snprintf(out, sizeof out, "%s %s %d.%d.%d", first && first->text[0] ? first->text : "*",
                second && second->text[0] ? second->text : "*",
                born.get_day_of_month(), born.get_month() + 1, born.get_year());
  return out;
}

int verify_history_files() {
  int reported = 0;
  const std::vector<std::string> names = history_article_names();
  const int total = static_cast<int>(names.size());
  int done = 0;
  char progress[80];
  for (const std::string& name : names) {
    format_text(progress, sizeof progress, "Verifying Histories...");
    send_progress(progress, ++done, total, -1);
    const int category = history_category(name.c_str());
    bool found = false;
    // Stands for category -1, which history_category() also returns for an article it could not
    // read.
    const char* missing = "has an invalid category";
    if (category == HISTORY_COMP || category == HISTORY_LEAGUE) {
      missing = "has no matching competition";
      for (int32_t c = 0; c < db_comp_count && !found; ++c) found = compare_text(db_comps[c].name, name.c_str(), 0, 0) == 0;
    } else if (category == HISTORY_PLAYER) {
      missing = "has no matching staff";
      // The name is built anew for each person until one matches, so a player's article can cost a
      // pass over the whole staff.
      for (int32_t p = 0; p < db_staff_count && !found; ++p)
        found = compare_text(history_person_name(&db_staff[p]).c_str(), name.c_str(), 0, 0) == 0;
    } else if (category == HISTORY_CLUB || category == HISTORY_NATION) {
      missing = "has no matching nation or club";
      // Nations are looked up among the clubs too, by the same long name.
      for (int32_t c = 0; c < db_club_count && !found; ++c) found = compare_text(db_clubs[c].long_name, name.c_str(), 0, 0) == 0;
    }
    if (found) continue;
    char text[400];
    std::snprintf(text, sizeof text, "verify_history_files() : file %s.his %s", name.c_str(), missing);
    message_box("Error", text);
    ++reported;
  }
  return reported;
}
