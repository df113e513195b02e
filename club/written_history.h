// Written histories: prose articles about nations, clubs, competitions, leagues and players,
// plain ".his" files of the history folder ("KV3_HISTORY"), divided into sections whose
// paragraphs each name the picture shown beside them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct STAFF;

// The categories, in the order of their codes.
constexpr int HISTORY_CLUB = 0;
constexpr int HISTORY_NATION = 1;
constexpr int HISTORY_COMP = 2;
constexpr int HISTORY_LEAGUE = 3;
constexpr int HISTORY_PLAYER = 4;

// The longest fields kept, and the largest article read.
constexpr std::size_t HISTORY_TAG_WORD_MAX = 31;
constexpr std::size_t HISTORY_TITLE_MAX = 299;
constexpr std::size_t HISTORY_SECTION_TITLE_MAX = 99;
constexpr std::size_t HISTORY_PICTURE_MAX = 31;
constexpr std::size_t HISTORY_FILE_MAX = 1 << 20;
constexpr const char* HISTORY_DEFAULT_PICTURE = "wcup.hsr";

struct HISTORY_PARAGRAPH {
  std::string text;
  int32_t picture = -1;  // index into the article's pictures, -1 none
};

struct HISTORY_SECTION {
  std::string title;
  std::vector<HISTORY_PARAGRAPH> paragraphs;
};

struct WRITTEN_HISTORY {
  std::string title;
  int category = -1;
  std::vector<HISTORY_SECTION> sections;
  std::vector<std::string> pictures;
  int32_t current_section = 0;
  // The picture of the current section's first paragraph, or the default.
  const char* shown_picture() const;
  // The file of the picture list's entry, or the default for none or a file not there.
  const char* picture_file(int32_t index) const;
};

// Reads an article's text; 1 when it has a title.
int parse_written_history(const char* text, std::size_t size, WRITTEN_HISTORY* out);
// Reads "<name>.his" of the history folder (a missing file is reported); 1 with a title.
int load_written_history(const char* name, int last_section, WRITTEN_HISTORY* out);
// The article's category 0..4, or -1 without a file or a known category.
int history_category(const char* name);
// The article's title (a static buffer), or null.
const char* history_title(const char* name);
// The subject names of the history folder's articles, in the directory's order.
std::vector<std::string> history_article_names();
// A person's subject name: first and second name ("*" for a missing one) and birth date.
std::string history_person_name(const STAFF* person);
// Reports every article of the folder whose category is unknown or whose subject the
// world lacks; the number reported.
int verify_history_files();
