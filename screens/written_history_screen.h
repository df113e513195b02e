// Written histories on screen: an article in a framed page, its picture beside the text
// following the paragraph being read; and the browser listing one category's articles by
// title, reached from the menu bar.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "club/written_history.h"

// Widget actions of the article and the browser.
constexpr int32_t WRITTEN_HISTORY_OK = 1;
constexpr int32_t WRITTEN_HISTORY_SECTION = 2;  // object: the section
constexpr int32_t HISTORY_BROWSER_TAB = 3;      // object: the category
constexpr int32_t HISTORY_BROWSER_ENTRY = 4;    // object: the entry

// The article's page on the 800 x 600 screen, its picture area and the text's width.
constexpr int HISTORY_PAGE_X0 = 145, HISTORY_PAGE_Y0 = 75, HISTORY_PAGE_X1 = 745, HISTORY_PAGE_Y1 = 527;
constexpr int HISTORY_PICTURE_AREA_WIDTH = 257, HISTORY_PICTURE_AREA_HEIGHT = 335;
constexpr int HISTORY_TEXT_WIDTH = 271;  // every line is narrower
constexpr int HISTORY_TEXT_FONT = 2;
// The line whose picture is shown, counted from the first visible one.
constexpr int HISTORY_PICTURE_LINE = 7;

// Article slots: 0 the subject, 1 the current section, 2 the text's list, 3 its first
// visible line, 4 the picture shown (-1 the default), 5 the article, 6 whether its file
// was read.
int open_written_history_screen(const char* name);
void draw_written_history_screen();
int written_history_screen_event(int widget);
void leave_written_history_screen();

// One line of the text column and the picture of its paragraph.
struct HISTORY_LINE {
  std::string text;
  int32_t picture = -1;
};
// The current section's paragraphs wrapped into the text column, an empty line after each.
std::vector<HISTORY_LINE> history_text_lines(const WRITTEN_HISTORY& article);

// The browser's entry: the file's name without ".his" and the article's title.
struct HISTORY_LIST_ENTRY {
  char name[260];
  char title[300];
};
static_assert(sizeof(HISTORY_LIST_ENTRY) == 560);
constexpr int HISTORY_LIST_MAX = 100;

// Browser slots: 0 the list's first visible row, 1 its area, 2 the category, 3 the list.
int open_history_browser(int category);
void draw_history_browser();
int history_browser_event(int widget);
void leave_history_browser();
// The browser's order: titles compared as the language compares texts, without case.
int compare_history_titles(const HISTORY_LIST_ENTRY* a, const HISTORY_LIST_ENTRY* b);
// The category's titled articles of the history folder in the browser's order; false (and
// nothing) when they are more than the browser lists, which is reported.
bool build_history_list(int category, std::vector<HISTORY_LIST_ENTRY>* out);
