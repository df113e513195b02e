/*
 * Breaks a text into lines that fit a width, then places a label for each line and clickable areas
 * over the linked names. draw calls wrap, which fills the global comp_text_lines, and then finds
 * each name in the unbroken text and maps its offsets to lines by adding up line lengths. That
 * mapping holds because wrap drops no character: a blank stays at the end of its line and a
 * newline turns into a blank. Each draw overwrites the lines of the one before. The object owns
 * its text and its link list.
 */
#include "platform/comp_text.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/display.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/screen_manager.h"

COMP_TEXT_LINE comp_text_lines[COMP_TEXT_MAX_LINES];
int comp_text_line_count = 0;

namespace {

char* copy_text(const char* text) {
  const std::size_t n = std::strlen(text) + 1;
  char* copy = new (std::nothrow) char[n];
  if (copy) std::memcpy(copy, text, n);
  return copy;
}

// Blanks right before a question mark become bars, which are measured and drawn as
// blanks but never break a line.
void keep_question_marks(char* text) {
  // Swaps byte for byte in the caller's own text, so its length and the offsets into it stay the
  // same: two blanks before the mark become two bars.
  for (char* p = text; *p; ++p) {
    if (*p != '?') continue;
    for (char* q = p; q > text && q[-1] == ' '; --q) q[-1] = '|';
  }
}

// Wraps the text into comp_text_lines; 1 unless a limit stopped it (error box shown).
int wrap(char* text, int font, int width) {
  comp_text_line_count = 0;
  if (get_text_width(font, text) <= width && !std::strchr(text, '\n')) {
    std::snprintf(comp_text_lines[0].text, COMP_TEXT_LINE_SIZE, "%s", text);
    // An empty text counts as no line.
    comp_text_line_count = text[0] ? 1 : 0;
    return 1;
  }
  keep_question_marks(text);
  char line[COMP_TEXT_LINE_SIZE];
  int length = 0, last_blank = -1;
  // Stores the first keep characters of the line being built; false when the array is full.
  const auto finish = [&](int keep) {
    if (comp_text_line_count >= COMP_TEXT_MAX_LINES) return false;
    std::memcpy(comp_text_lines[comp_text_line_count].text, line, keep);
    comp_text_lines[comp_text_line_count].text[keep] = 0;
    ++comp_text_line_count;
    return true;
  };
  for (int i = 0; text[i];) {
    // Tested before each character, so there is room in line for one more and its terminator. Text
    // that ends exactly with the last free line does not get here.
    if (comp_text_line_count >= COMP_TEXT_MAX_LINES || length >= COMP_TEXT_LINE_SIZE - 1) {
      report_failure("comp_text", 212);
      return 0;
    }
    const char c = text[i];
    if (c == '\n') {
      line[length++] = ' ';
      if (!finish(length)) break;
      length = 0, last_blank = -1;
      ++i;
      continue;
    }
    line[length++] = c;
    line[length] = 0;
    // A single character wider than the width is accepted; without the length test it would be put
    // back again and again and the loop would not advance.
    if (get_text_width(font, line) > width && length > 1) {
      if (last_blank >= 0) {
        // Cut after the last blank; go on with what followed it.
        const int keep = last_blank + 1;
        if (!finish(keep)) break;
        // Steps back to the first character not kept. With "ab cd" too wide at the d, i is 4,
        // length 5 and keep 3, so i becomes 3, the c.
        i = i - (length - 1 - keep);
        length = 0, last_blank = -1;
        continue;
      }
      --length;
      if (!finish(length)) break;
      length = 0, last_blank = -1;
      continue;  // the character begins the next line
    }
    // Noted after the width test, so a blank that itself overflows is not taken as a place to cut.
    if (c == ' ') last_blank = length - 1;
    ++i;
  }
  // The rest after the last break. A text that ends in a newline leaves nothing here and gets no
  // extra empty line.
  if (length > 0) {
    if (comp_text_line_count >= COMP_TEXT_MAX_LINES) {
      report_failure("comp_text", 212);
      return 0;
    }
    finish(length);
  }
  return 1;
}

}  // namespace

COMP_TEXT::COMP_TEXT(const char* initial) {
  if (initial) set_text(initial);
}

// Makes its own text and link list, since each object deletes what it holds.
COMP_TEXT::COMP_TEXT(const COMP_TEXT& other) {
  if (other.text) set_text(other.text);
  if (!other.links) return;
  for (LLIST_NODE* n = other.links->first; n; n = n->next) {
    const auto* link = static_cast<const COMP_TEXT_LINK*>(n->data);
    add_link(link->key, link->link_kind, link->link_target);
  }
}

COMP_TEXT::~COMP_TEXT() { clear(); }

// The pointers go back to null, so clearing twice does no harm and the object can be filled again.
int COMP_TEXT::clear() {
  delete[] text;
  text = nullptr;
  if (links) {
    links->clear();
    delete links;
    links = nullptr;
  }
  return 1;
}

int COMP_TEXT::set_text(const char* new_text) {
  if (!new_text) {
    report_failure("comp_text", 64);
    return 0;
  }
  // Copied before the old text is deleted: a failed allocation keeps the old text, and new_text
  // may point into it.
  char* copy = copy_text(new_text);
  if (!copy) {
    report_failure("comp_text", 68, nullptr, FailureKind::memory);
    return 0;
  }
  delete[] text;
  text = copy;
  return 1;
}

int COMP_TEXT::append_text(const char* more) {
  if (!more) {
    report_failure("comp_text", 80);
    return 0;
  }
  if (!text) return set_text(more);
  const std::size_t a = std::strlen(text), b = std::strlen(more);
  char* joined = new (std::nothrow) char[a + b + 1];
  if (!joined) {
    report_failure("comp_text", 86, nullptr, FailureKind::memory);
    return 0;
  }
  std::memcpy(joined, text, a);
  // The b + 1 brings the terminator along.
  std::memcpy(joined + a, more, b + 1);
  delete[] text;
  text = joined;
  return 1;
}

int COMP_TEXT::add_link(const char* key, int32_t link_kind, int32_t link_target) {
  if (!key || std::strlen(key) >= COMP_TEXT_KEY_SIZE) {
    report_failure("comp_text", 101);
    return 0;
  }
  if (!links) {
    links = new (std::nothrow) LLIST;
    if (!links) {
      report_failure("comp_text", 107, nullptr, FailureKind::memory);
      return 0;
    }
    links->init();
  }
  for (LLIST_NODE* n = links->first; n; n = n->next) {
    const auto* link = static_cast<const COMP_TEXT_LINK*>(n->data);
    // A key has one target; the first link added under it stays.
    if (std::strcmp(link->key, key) == 0) return link->link_kind == link_kind && link->link_target == link_target;
  }
  COMP_TEXT_LINK link{};
  std::snprintf(link.key, sizeof link.key, "%s", key);
  link.link_kind = link_kind;
  link.link_target = link_target;
  if (!links->append(&link, sizeof link)) {
    report_failure("comp_text", 121, nullptr, FailureKind::memory);
    return 0;
  }
  return 1;
}

int COMP_TEXT::draw(int16_t parent, int left, int right, int* row, int font, uint16_t colour, int flags,
                    int most_lines) {
  comp_text_line_count = 0;
  if (!text) return 0;
  if (!text[0]) return 1;
  DISPLAY& d = screen_manager.served_display();
  int first_row = row ? *row : 0;
  wrap(text, font, right - left + 1);
  // The narrower width can give more lines, so the text is wrapped again. The changed right edge
  // also serves the labels and links below.
  if (most_lines > 0 && comp_text_line_count > most_lines) {
    right -= 22;  // room for the list's scroll bar
    wrap(text, font, right - left + 1);
  }
  const int drawn = (flags & COMP_TEXT_FIRST_LINE) ? 1 : comp_text_line_count;
  for (int i = 0; i < comp_text_line_count; ++i) {
    COMP_TEXT_LINE& line = comp_text_lines[i];
    const int w = get_text_width(font, line.text);
    // Edges are inclusive: left 10, right 109 and a width of 40 give x1 = 40 and x2 = 79.
    line.x1 = (flags & COMP_TEXT_CENTRE) ? left + (right - left + 1 - w) / 2 : left;
    line.x2 = (flags & COMP_TEXT_CENTRE) ? line.x1 + w - 1 : right;
    if (i < drawn)
      d.add_guio(GUIO_LABEL, line.x1, 0, line.x2, 0, 0, first_row + i, 0, 0, 0, 1, font, colour, line.text, 0, 0, 0,
                 parent);
  }
  if (links) {
    for (LLIST_NODE* n = links->first; n; n = n->next) {
      const auto* link = static_cast<const COMP_TEXT_LINK*>(n->data);
      const std::size_t key_length = std::strlen(link->key);
      if (!key_length) continue;
      // Goes on one character after the last hit, so overlapping occurrences are found too.
      for (const char* at = std::strstr(text, link->key); at; at = std::strstr(at + 1, link->key)) {
        const int start = static_cast<int>(at - text), last = start + static_cast<int>(key_length) - 1;
        int first_line = -1, last_line = -1, line_start = 0, first_offset = 0, last_offset = 0;
        for (int i = 0; i < comp_text_line_count; ++i) {
          const int n_chars = static_cast<int>(std::strlen(comp_text_lines[i].text));
          if (first_line < 0 && start < line_start + n_chars) first_line = i, first_offset = start - line_start;
          if (last_line < 0 && last < line_start + n_chars) last_line = i, last_offset = last - line_start;
          line_start += n_chars;
        }
        // Happens when wrap stopped at a limit and the name lies beyond the stored lines.
        if (first_line < 0 || last_line < 0) {
          report_failure("comp_text", 290);
          break;
        }
        const auto width_of = [font](const COMP_TEXT_LINE& line, int count) {
          char part[COMP_TEXT_LINE_SIZE];
          std::snprintf(part, sizeof part, "%.*s", count, line.text);
          return get_text_width(font, part);
        };
        const auto add = [&](int line, int x0, int x1) {
          if (line >= drawn || x1 < x0) return;
          d.add_guio(GUIO_CLICKABLE, x0, 0, x1, 0, 0, first_row + line, 0, 0, 0, 0, font, 0, "", 0,
                     link->link_kind, link->link_target, parent);
        };
        const COMP_TEXT_LINE& a = comp_text_lines[first_line];
        const COMP_TEXT_LINE& b = comp_text_lines[last_line];
        const int sx = a.x1 + width_of(a, first_offset);
        const int ex = b.x1 + width_of(b, last_offset + 1) - 1;
        // A name broken over lines gets one area per line: from its start to the first line's
        // right edge, the full lines between, then the last line up to its end.
        if (first_line == last_line) {
          add(first_line, sx, ex);
        } else {
          add(first_line, sx, a.x2);
          for (int i = first_line + 1; i < last_line; ++i) add(i, comp_text_lines[i].x1, comp_text_lines[i].x2);
          add(last_line, b.x1, ex);
        }
      }
    }
  }
  if (row && drawn > 0) *row += drawn - 1;
  return 1;
}
