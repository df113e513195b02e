// The template filler: at most six placeholders and eight grammar tags a template.
#include "people/template_fill.h"

#include <vector>

#include "text/format.h"

// Scans the template once from left to right, asking the chooser for a word at a <...> span and
// noting for a {...} or [...] tag the index of the placeholder it stands against. The template
// then goes unchanged to format_text, with the tags' classes as the first arguments and six
// strings after them. A span that is never closed ends the scan, and what was gathered before it
// is still used.
void fill_template(char* out, std::size_t cap, const char* tmpl,
                   const std::function<const TEMPLATE_WORD&(const std::string& comment)>& word_for) {
  constexpr int kNoClass = 100;
  std::vector<const TEMPLATE_WORD*> slots;
  std::vector<int> classes;
  std::vector<std::size_t> tag_of;  // the placeholder each tag stands against
  const std::string t = tmpl ? tmpl : "";
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '<') {
      const std::size_t end = t.find('>', i);
      if (end == std::string::npos) break;
      const std::size_t dash = t.find('-', i);
      // Only the address is kept, so the word returned must outlive the formatting below. A dash
      // past the closing bracket belongs to later text, and the chooser then gets an empty
      // comment.
      slots.push_back(&word_for(dash < end ? t.substr(dash, end - dash) : std::string()));
      i = end;
    } else if (t[i] == '{' || t[i] == '[') {
      const std::size_t end = t.find(t[i] == '{' ? '}' : ']', i);
      if (end == std::string::npos) break;
      const bool before = end + 1 < t.size() && t[end + 1] == '<';
      // A tag after the text's last placeholder takes size() - 1. With no placeholder yet this
      // wraps to a huge index, which the bound test below turns into kNoClass.
      tag_of.push_back(before ? slots.size() : slots.size() - 1);
      i = end;
    }
  }
  // Resolved after the scan, because a tag before its placeholder holds an index not yet in slots.
  for (std::size_t k : tag_of) classes.push_back(k < slots.size() ? slots[k]->cls : kNoClass);
  const char* s[6] = {"", "", "", "", "", ""};
  for (std::size_t i = 0; i < slots.size() && i < 6; ++i) s[i] = slots[i]->text.c_str();
  int c[8] = {kNoClass, kNoClass, kNoClass, kNoClass, kNoClass, kNoClass, kNoClass, kNoClass};
  for (std::size_t i = 0; i < classes.size() && i < 8; ++i) c[i] = classes[i];
  // The strings beyond the template's placeholders are never read.
  switch (classes.size()) {
    case 0: format_text(out, cap, tmpl, s[0], s[1], s[2], s[3], s[4], s[5]); break;
    case 1: format_text(out, cap, tmpl, c[0], s[0], s[1], s[2], s[3], s[4], s[5]); break;
    case 2: format_text(out, cap, tmpl, c[0], c[1], s[0], s[1], s[2], s[3], s[4], s[5]); break;
    case 3: format_text(out, cap, tmpl, c[0], c[1], c[2], s[0], s[1], s[2], s[3], s[4], s[5]); break;
    case 4: format_text(out, cap, tmpl, c[0], c[1], c[2], c[3], s[0], s[1], s[2], s[3], s[4], s[5]); break;
    case 5: format_text(out, cap, tmpl, c[0], c[1], c[2], c[3], c[4], s[0], s[1], s[2], s[3], s[4], s[5]); break;
    case 6: format_text(out, cap, tmpl, c[0], c[1], c[2], c[3], c[4], c[5], s[0], s[1], s[2], s[3], s[4], s[5]); break;
    case 7:
      format_text(out, cap, tmpl, c[0], c[1], c[2], c[3], c[4], c[5], c[6], s[0], s[1], s[2], s[3], s[4], s[5]);
      break;
    default:
      format_text(out, cap, tmpl, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], s[0], s[1], s[2], s[3], s[4], s[5]);
      break;
  }
}
