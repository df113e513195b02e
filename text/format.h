// The message formatter: every text the user sees is made from an English template.
//
// A template holds literal text, placeholders "<" printf-conversion " comment>" and
// grammar tags "{word}" or "[word]". The caller passes one int per tag (the grammatical
// class of the name the tag concerns, 100 when it has none) in template order, then the
// printf arguments in template order.
#pragma once
#include <cstdarg>
#include <cstddef>

// Writes the finished text into out (at most capacity bytes with its terminator; a
// longer text is cut) and returns the position just after the copied leading blanks.
char* format_text(char* out, std::size_t capacity, const char* tmpl, ...);
char* vformat_text(char* out, std::size_t capacity, const char* tmpl, va_list args);
// How many texts have been formatted so far: what posts numbers only, such as the news
// posters, can be held to formatting none.
std::size_t formatted_text_count();
