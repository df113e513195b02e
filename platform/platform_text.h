// The platform's own texts (dates, ordinals, its boxes and buttons) are English message
// templates, as every text of the game is. Putting one into the user's language is the
// text layer's work, a layer above this one: its formatter sets itself here when the text
// library is linked in. Without it (a program of the platform alone) a template gives its
// English text, its grammar tags left as they stand.
#pragma once
#include <cstdarg>
#include <cstddef>

using TEXT_FORMATTER = char* (*)(char* out, std::size_t capacity, const char* tmpl, va_list args);
void set_text_formatter(TEXT_FORMATTER formatter);

// As format_text of text/format.h: the template's tags' ints, then its printf arguments.
// ldb-wrapper: platform_text 2
char* platform_text(char* out, std::size_t capacity, const char* tmpl, ...);
