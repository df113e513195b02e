// The wordings of the reports of internationals to the players' clubs, by branch (the
// result for a single player or for the captain) and by the condition each answers.
#pragma once
#include <cstddef>
#include <span>

struct REPORT_LINE {
  int branch;     // 0 win, 1 draw, 2 defeat of a single player; 3..5 the captain's
  int condition;  // 0 four or more goals and sent off .. 11 none of the others
  int choice;     // the wording a random 1 (else 0) takes where a branch has two
};
// The texts in the words of one report line.
struct REPORT_WORDS {
  const char* club = "";
  const char* player = "";      // full style
  const char* short_name = "";  // the one name he goes by
  const char* nation = "";
  const char* opponent = "";
  const char* score = "";
  const char* fixture = "";
  int club_cls = 100, nation_cls = 100, opponent_cls = 100, fixture_cls = 100;
};

std::span<const REPORT_LINE> report_lines();
void write_report_line(int line, const REPORT_WORDS& words, char* out, std::size_t size);
