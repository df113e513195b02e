// The wordings of the international match reports: each line with its branch (0..2 a
// single player's win, draw and defeat, 3..5 the captain's), the condition it answers
// and its wording choice.
#include "people/national_report_lines.h"

#include "text/format.h"

namespace {
// Pairs each report sentence with the situation it describes, purely by position: the row at index
// n belongs to case n of write_report_line. The rows are read through report_lines, and the index
// of the row that fits the match is the line number to pass on to write_report_line. Inserting,
// removing or moving a row renumbers the rows after it, so the cases have to move in the same
// step. As an example, {1, 7, 0} stands at index 25, and case 25 is the man of the match report of
// a draw that leaves out the club.
constexpr REPORT_LINE kLines[] = {
    {0, 0, 1},
    {0, 2, 1},
    {0, 4, 1},
    {0, 4, 0},
    {0, 5, 0},
    {0, 5, 1},
    {0, 7, 1},
    {0, 7, 0},
    {0, 8, 1},
    {0, 8, 0},
    {0, 9, 1},
    {0, 9, 0},
    {0, 10, 0},
    {0, 11, 1},
    {0, 11, 0},
    {0, 6, 1},
    {0, 6, 0},
    {0, 3, 1},
    {0, 1, 1},
    {1, 2, 1},
    {1, 4, 0},
    {1, 4, 1},
    {1, 5, 0},
    {1, 5, 1},
    {1, 7, 1},
    {1, 7, 0},
    {1, 8, 1},
    {1, 8, 0},
    {1, 9, 1},
    {1, 9, 0},
    {1, 10, 0},
    {1, 11, 1},
    {1, 11, 0},
    {1, 6, 0},
    {1, 6, 1},
    {1, 3, 1},
    {1, 1, 1},
    {2, 4, 0},
    {2, 4, 1},
    {2, 5, 0},
    {2, 5, 1},
    {2, 8, 1},
    {2, 8, 0},
    {2, 9, 0},
    {2, 9, 1},
    {2, 10, 0},
    {2, 11, 1},
    {2, 11, 0},
    {2, 3, 1},
    {3, 0, 1},
    {3, 1, 1},
    {3, 2, 1},
    {3, 3, 1},
    {3, 4, 1},
    {3, 4, 0},
    {3, 5, 1},
    {3, 5, 0},
    {3, 6, 1},
    {3, 6, 0},
    {3, 7, 1},
    {3, 7, 0},
    {3, 8, 1},
    {3, 8, 0},
    {3, 9, 1},
    {3, 9, 0},
    {3, 10, 0},
    {3, 11, 0},
    {3, 11, 1},
    {4, 1, 1},
    {4, 2, 1},
    {4, 3, 1},
    {4, 4, 1},
    {4, 4, 0},
    {4, 5, 1},
    {4, 5, 0},
    {4, 6, 1},
    {4, 6, 0},
    {4, 7, 1},
    {4, 7, 0},
    {4, 8, 1},
    {4, 8, 0},
    {4, 9, 1},
    {4, 9, 0},
    {4, 10, 0},
    {4, 11, 1},
    {4, 11, 0},
    {5, 3, 1},
    {5, 4, 1},
    {5, 4, 0},
    {5, 5, 1},
    {5, 5, 0},
    {5, 8, 1},
    {5, 8, 0},
    {5, 9, 1},
    {5, 9, 0},
    {5, 10, 0},
    {5, 11, 1},
    {5, 11, 0},
};
}  // namespace

// The span views the table itself, which has static storage, so it stays valid for the whole run
// and copies nothing. It holds 98 rows, numbered 0 to 97. No combination of three numbers occurs
// twice, so a search on all three finds at most one row. Some combinations have no row, {2, 7, 1}
// for one, so a search can also end without a match.
std::span<const REPORT_LINE> report_lines() { return kLines; }

// Writes the sentence numbered by line into out. Branch, condition and wording are not looked at
// here, so picking a line that fits the match is up to the caller. The texts have two kinds of
// slot: {} or {s} around a name, supplied from the _cls fields of w, and <%s ...>, supplied from
// the words themselves. Each call passes all the _cls values first and all the words after them,
// and each group follows the order in which its slots appear in the sentence.
void write_report_line(int line, const REPORT_WORDS& w, char* out, std::size_t size) {
  switch (line) {
    case 0:
      // Eight _cls values come before the seven words because four names are wrapped, club,
      // nation, fixture and opponent, each with an opening and a closing slot. That is why every
      // _cls is passed twice. Player, score and short name have no wrapping slots. Text and
      // argument list must change together: dropping the fixture from the sentence means dropping
      // fixture_cls twice from the first group and fixture once from the second, or the slots
      // after it receive the wrong values.
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> played in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - player name eg Thornbury> turned from hero to villain as he got sent off after scoring a hatful of goals.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    // The hatful of goals without the red card, condition 2. There is no second paragraph, so the
    // list ends at the opponent. The texts that use short_name are exactly those with a follow-up
    // after a blank line.
    case 1:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> scored a hatful of goals in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 2:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> scored a hat-trick in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 3:
      format_text(out, size,
                  "{}<%s - Nation(e.g.England)>{s} <%s - Player Name(e.g.Lee Thornbury)> helped himself to a hat-trick in their <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.nation, w.player, w.score, w.fixture, w.opponent);
      return;
    case 4:
      format_text(out, size,
                  "{}<%s - Nation(e.g.England)>{s} <%s - Player Name(e.g.Lee Thornbury)> hit two goals in their <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.nation, w.player, w.score, w.fixture, w.opponent);
      return;
    case 5:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> scored two in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 6:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was selected for {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - Player Name eg Thornbury> was later voted man of the match for his performance.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    // The opponent comes before the score here, as in "defeated Scotland 2-1", so the words are
    // passed as player, nation, opponent, score. Texts built on "2-1 win over Scotland" need the
    // score first. Passing the two the wrong way round would print the score where the team
    // belongs. The fixture is not named, which leaves two wrapped names and four _cls values.
    case 7:
      format_text(out, size,
                  "<%s - Player Name(e.g.Lee Thornbury)> was named man of the match as {}<%s - Nation(e.g.England)>{} defeated {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.",
                  w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.opponent, w.score);
      return;
    // Condition 8 says that the player scored without giving a number of goals. Two goals, a
    // hat-trick and a hatful have conditions 5, 4 and 2, and a goal combined with the award has
    // condition 6.
    case 8:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> scored as {}<%s - Nation(e.g.England)>{} beat {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.opponent, w.score);
      return;
    case 9:
      format_text(out, size,
                  "<%s - Player Name(e.g.Lee Thornbury)> was on the scoresheet as {}<%s - Nation(e.g.England)>{} defeated {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.",
                  w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.opponent, w.score);
      return;
    case 10:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was sent off as {}<%s - Nation(e.g.England)>{} beat {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.opponent, w.score);
      return;
    case 11:
      format_text(out, size,
                  "<%s - Player Name(e.g.Lee Thornbury)> was sent off as {}<%s - Nation(e.g.England)>{} defeated {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.",
                  w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.opponent, w.score);
      return;
    case 12:
      format_text(out, size,
                  "<%s - Player Name(e.g.Lee Thornbury)> missed a penalty during {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 13:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> played as {}<%s - Nation(e.g.England)>{} beat {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.opponent, w.score);
      return;
    case 14:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was selected for {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    // Conditions 6, 3 and 1 close this block, after condition 11. The rows are thus not sorted by
    // condition, and a line number can't be worked out from the three values; it has to be
    // searched for. Condition 6 joins a goal to the award: the goal goes into the first paragraph
    // and the award into the second.
    case 15:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> scored in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - Player Name eg Thornbury> was later voted man of the match for his performance.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 16:
      format_text(out, size,
                  "Man of the match <%s - Player Name(e.g.Lee Thornbury)> was on the scoresheet as {}<%s - Nation(e.g.England)>{} defeated {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.",
                  w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.opponent, w.score);
      return;
    case 17:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> played in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - player name eg Thornbury> turned from hero to villain as he got sent off after scoring a hat-trick.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 18:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> played in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.\n\nMan of the match <%s - player name eg Thornbury> was also sent off late in the game.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 19:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> scored a hatful of goals in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 20:
      format_text(out, size,
                  "{}<%s - Nation(e.g.England)>{s} <%s - Player Name(e.g.Lee Thornbury)> helped himself to a hat-trick in their <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.nation, w.player, w.score, w.fixture, w.opponent);
      return;
    case 21:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> scored a hat-trick in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 22:
      format_text(out, size,
                  "{}<%s - Nation(e.g.England)>{s} <%s - Player Name(e.g.Lee Thornbury)> hit two goals in their <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.nation, w.player, w.score, w.fixture, w.opponent);
      return;
    case 23:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> scored two in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 24:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was involved in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw against {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - Player Name eg Thornbury> was later voted man of the match for his performance.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 25:
      format_text(out, size,
                  "<%s - Player Name(e.g.Lee Thornbury)> was named man of the match as {}<%s - Nation(e.g.England)>{} drew <%s - Score line(e.g.2-1)> with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.opponent);
      return;
    case 26:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was on the scoresheet as {}<%s - Nation(e.g.England)>{} drew <%s - Score line(e.g.2-1)> against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.opponent);
      return;
    case 27:
      format_text(out, size,
                  "<%s - Player Name(e.g.Lee Thornbury)> was on the scoresheet as {}<%s - Nation(e.g.England)>{} drew <%s - Score line(e.g.2-1)> with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.opponent);
      return;
    // Three names are wrapped, so six _cls values lead the list, followed by club, player, nation,
    // score, opponent and short_name. The fixture is not named, although the report has two
    // paragraphs; the number of paragraphs says nothing about which names occur.
    case 28:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> played as {}<%s - Nation(e.g.England)>{} drew <%s - Score line(e.g.2-1)> with {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - player name eg Thornbury> was sent off during the match.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.opponent, w.short_name);
      return;
    case 29:
      format_text(out, size,
                  "<%s - Player Name(e.g.Lee Thornbury)> was sent off as {}<%s - Nation(e.g.England)>{} drew <%s - Score line(e.g.2-1)> with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.opponent);
      return;
    case 30:
      format_text(out, size,
                  "<%s - Player Name(e.g.Lee Thornbury)> missed a penalty during {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 31:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> helped {}<%s - Nation(e.g.England)>{} to a <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 32:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was involved in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 33:
      format_text(out, size,
                  "Man of the match <%s - Player Name(e.g.Lee Thornbury)> was on the scoresheet in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 34:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> scored in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw against {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - Player Name eg Thornbury> was later voted man of the match for his performance.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 35:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> had an eventful game in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw against {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - player name eg Thornbury> turned from hero to villain as he got sent off after scoring a hat-trick.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 36:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> starred in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw against {}<%s - Nation(e.g.Scotland)>{}.\n\nMan of the match <%s - player name eg Thornbury> was also sent off late in the game.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 37:
      format_text(out, size,
                  "{}<%s - Nation(e.g.England)>{s} <%s - Player Name(e.g.Lee Thornbury)> helped himself to a hat-trick in their <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.nation, w.player, w.score, w.fixture, w.opponent);
      return;
    case 38:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> scored a hat-trick in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat at the hands of {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 39:
      format_text(out, size,
                  "{}<%s - Nation(e.g.England)>{s} <%s - Player Name(e.g.Lee Thornbury)> hit two goals in their <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat by {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.nation, w.player, w.score, w.fixture, w.opponent);
      return;
    case 40:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> scored two in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat at the hands of {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    // A defeat built on "lost" takes the score before the opponent, as the draws do. The score
    // arrives as one ready piece in w.score, so the order of the two goal counts is settled by
    // whoever fills w. Whether the sentence speaks of a win, a draw or a defeat depends on the
    // line number alone.
    case 41:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> scored as {}<%s - Nation(e.g.England)>{} lost <%s - Score line(e.g.2-1)> against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.opponent);
      return;
    case 42:
      format_text(out, size,
                  "<%s - Player Name(e.g.Lee Thornbury)> was on the scoresheet as {}<%s - Nation(e.g.England)>{} lost <%s - Score line(e.g.2-1)> to {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.opponent);
      return;
    case 43:
      format_text(out, size,
                  "<%s - Player Name(e.g.Lee Thornbury)> was sent off as {}<%s - Nation(e.g.England)>{} slumped to a <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    // The opening gives only the player's part in the match, and the red card follows after the
    // blank line. The nation closes with {} because it is the subject of "were beaten". The score
    // comes before the opponent, and short_name ends the list.
    case 44:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was involved as {}<%s - Nation(e.g.England)>{} were beaten <%s - Score line(e.g.2-1)> by {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - player name eg Thornbury> was sent off during the match.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.opponent, w.short_name);
      return;
    case 45:
      format_text(out, size,
                  "<%s - Player Name(e.g.Lee Thornbury)> missed a penalty during {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat by {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 46:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was unable to prevent {}<%s - Nation(e.g.England)>{} losing <%s - Score line(e.g.2-1)> against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.opponent);
      return;
    case 47:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> played in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat by {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 48:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> played in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat against {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - player name eg Thornbury> turned from hero to villain as he got sent off after scoring a hat-trick.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 49:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - player name eg Thornbury> turned from hero to villain as he got sent off after scoring a hatful of goals.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 50:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.\n\nMan of the match <%s - player name eg Thornbury> was also sent off late in the game.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 51:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain and scored a hatful of goals in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 52:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - player name eg Thornbury> turned from hero to villain as he got sent off after scoring a hat-trick.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 53:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain and scored a hat-trick in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 54:
      format_text(out, size,
                  "{}<%s - Nation(e.g.England)>{} captain <%s - Player Name(e.g.Lee Thornbury)> helped himself to a hat-trick in their <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.nation, w.player, w.score, w.fixture, w.opponent);
      return;
    case 55:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain and scored two in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 56:
      format_text(out, size,
                  "{}<%s - Nation(e.g.England)>{} captain <%s - Player Name(e.g.Lee Thornbury)> hit two goals in their <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.nation, w.player, w.score, w.fixture, w.opponent);
      return;
    case 57:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain and scored in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - Player Name eg Thornbury> was later voted man of the match for his performance.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 58:
      format_text(out, size,
                  "Man of the match and captain <%s - Player Name(e.g.Lee Thornbury)> was on the scoresheet as {}<%s - Nation(e.g.England)>{} defeated {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.",
                  w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.opponent, w.score);
      return;
    case 59:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain for {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - Player Name eg Thornbury> was later voted man of the match for his performance.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 60:
      format_text(out, size,
                  "Captain <%s - Player Name(e.g.Lee Thornbury)> was named man of the match as {}<%s - Nation(e.g.England)>{} defeated {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.",
                  w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.opponent, w.score);
      return;
    case 61:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain and scored as {}<%s - Nation(e.g.England)>{} beat {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.opponent, w.score);
      return;
    case 62:
      format_text(out, size,
                  "Captain <%s - Player Name(e.g.Lee Thornbury)> was on the scoresheet as {}<%s - Nation(e.g.England)>{} defeated {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.",
                  w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.opponent, w.score);
      return;
    case 63:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain as {}<%s - Nation(e.g.England)>{} beat {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.\n\n<%s - player name eg Thornbury> was sent off during the match.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.opponent, w.score, w.short_name);
      return;
    case 64:
      format_text(out, size,
                  "Captain <%s - Player Name(e.g.Lee Thornbury)> was sent off as {}<%s - Nation(e.g.England)>{} defeated {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.",
                  w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.opponent, w.score);
      return;
    case 65:
      format_text(out, size,
                  "Captain <%s - Player Name(e.g.Lee Thornbury)> missed a penalty during {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 66:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 67:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain as {}<%s - Nation(e.g.England)>{} beat {}<%s - Nation(e.g.Scotland)>{} <%s - Score line(e.g.2-1)>.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.opponent, w.score);
      return;
    case 68:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw against {}<%s - Nation(e.g.Scotland)>{}.\n\nMan of the match <%s - player name eg Thornbury> was also sent off late in the game.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 69:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain and scored a hatful of goals in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 70:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw against {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - player name eg Thornbury> turned from hero to villain as he got sent off after scoring a hat-trick.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 71:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain and scored a hat-trick in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 72:
      format_text(out, size,
                  "{}<%s - Nation(e.g.England)>{} captain <%s - Player Name(e.g.Lee Thornbury)> helped himself to a hat-trick in their <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.nation, w.player, w.score, w.fixture, w.opponent);
      return;
    case 73:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain and scored two in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 74:
      format_text(out, size,
                  "{}<%s - Nation(e.g.England)>{} captain <%s - Player Name(e.g.Lee Thornbury)> hit two goals in their <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.nation, w.player, w.score, w.fixture, w.opponent);
      return;
    case 75:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain and scored in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw against {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - Player Name eg Thornbury> was later voted man of the match for his performance.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 76:
      format_text(out, size,
                  "Man of the match and captain <%s - Player Name(e.g.Lee Thornbury)> was on the scoresheet as {}<%s - Nation(e.g.England)>{} drew <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 77:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain for {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw against {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - Player Name eg Thornbury> was later voted man of the match for his performance.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 78:
      format_text(out, size,
                  "Captain <%s - Player Name(e.g.Lee Thornbury)> was named man of the match as {}<%s - Nation(e.g.England)>{} drew <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 79:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain and scored in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 80:
      format_text(out, size,
                  "Captain <%s - Player Name(e.g.Lee Thornbury)> was on the scoresheet in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 81:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - player name eg Thornbury> was sent off during the match.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 82:
      format_text(out, size,
                  "Captain <%s - Player Name(e.g.Lee Thornbury)> was sent off in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 83:
      format_text(out, size,
                  "Captain <%s - Player Name(e.g.Lee Thornbury)> missed a penalty during {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 84:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain for {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 85:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} draw with {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 86:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat against {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - player name eg Thornbury> turned from hero to villain as he got sent off after scoring a hat-trick.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent, w.short_name);
      return;
    case 87:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain and scored a hat-trick in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat at the hands of {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 88:
      format_text(out, size,
                  "{}<%s - Nation(e.g.England)>{} captain <%s - Player Name(e.g.Lee Thornbury)> helped himself to a hat-trick in their <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.nation, w.player, w.score, w.fixture, w.opponent);
      return;
    case 89:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain and scored two in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat at the hands of {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 90:
      format_text(out, size,
                  "{}<%s - Nation(e.g.England)>{} captain <%s - Player Name(e.g.Lee Thornbury)> hit two goals in their <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat by {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.nation, w.player, w.score, w.fixture, w.opponent);
      return;
    case 91:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain and scored as {}<%s - Nation(e.g.England)>{} lost <%s - Score line(e.g.2-1)> against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.opponent);
      return;
    case 92:
      format_text(out, size,
                  "Captain <%s - Player Name(e.g.Lee Thornbury)> was on the scoresheet as {}<%s - Nation(e.g.England)>{} lost <%s - Score line(e.g.2-1)> to {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.opponent);
      return;
    case 93:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain as {}<%s - Nation(e.g.England)>{} were beaten <%s - Score line(e.g.2-1)> by {}<%s - Nation(e.g.Scotland)>{}.\n\n<%s - player name eg Thornbury> was sent off during the match.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.opponent, w.short_name);
      return;
    case 94:
      format_text(out, size,
                  "Captain <%s - Player Name(e.g.Lee Thornbury)> was sent off as {}<%s - Nation(e.g.England)>{} slumped to a <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 95:
      format_text(out, size,
                  "Captain <%s - Player Name(e.g.Lee Thornbury)> missed a penalty during {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat by {}<%s - Nation(e.g.Scotland)>{}.",
                  w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    case 96:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain as {}<%s - Nation(e.g.England)>{} slumped to a <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat against {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    // The last row of the table, {5, 11, 0}, at index 97. A new sentence is easiest to add behind
    // it: a row at the end gets index 98 and a matching case 98, and no existing number shifts. A
    // row without its case would fall through to the default and produce an empty report.
    case 97:
      format_text(out, size,
                  "{}<%s - Club Name(e.g.Newcastle)>{s} <%s - Player Name(e.g.Lee Thornbury)> was named as captain in {}<%s - Nation(e.g.England)>{s} <%s - Score line(e.g.2-1)> {}<%s - fixture name eg Semi Final>{} defeat by {}<%s - Nation(e.g.Scotland)>{}.",
                  w.club_cls, w.club_cls, w.nation_cls, w.nation_cls, w.fixture_cls, w.fixture_cls, w.opponent_cls, w.opponent_cls, w.club, w.player, w.nation, w.score, w.fixture, w.opponent);
      return;
    // Takes every number outside 0 to 97, negative ones included, so a caller that passes -1 after
    // a search without a match gets an empty string instead of whatever the buffer held before.
    default:
      // With a size of 0 there is no room even for the terminator, so out is not touched and may
      // then be any pointer. With a size of 1 or more, out must point to writable memory, and only
      // its first character is set.
      if (size) out[0] = 0;
  }
}
