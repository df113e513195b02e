// The club screen's Next Match view: one forthcoming fixture of the club with its venue,
// aggregate, rules, last meeting, weather, pitch, referee and both sides' team news; and
// the availability test the squad lists mark their players by.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "comp/fixture.h"
#include "platform/comp_text.h"
#include "platform/date.h"

struct CLUB;
struct FIXTURE;
struct STAFF;

// The view's actions (answered by the view's event handler).
constexpr int32_t NEXT_MATCH_PREVIOUS = 38;
constexpr int32_t NEXT_MATCH_NEXT = 39;
constexpr int32_t NEXT_MATCH_PROGRESS = 29;
constexpr int32_t NEXT_MATCH_PAST_MEETINGS = 30;  // value: the club to compare with, -1 the opponent

// One row of the view's list: a label in the first column (empty for a further line of
// the row above), or a team's news heading drawn as linked text; the value's linked text.
struct NEXT_MATCH_ROW {
  std::string label;
  COMP_TEXT heading;  // empty but for a side's first news line
  COMP_TEXT value;
};

// The fixture's place among the club's forthcoming matches on its side (1 the very next)
// and among those of its competition's ruling body (for bans).
struct FORTHCOMING_PLACE {
  int matches = 1;
  int ruling_body = 1;
};
FORTHCOMING_PLACE forthcoming_place(const CLUB* club, int reserve, const FIXTURE& fixture, const DATE& today);

// The club's fixtures on its side in the window before (way -1) or after (way 1) the
// fixture: 24 weeks for a national team, 8 for a club. The previous button steps to the
// window's last fixture and only while that one is unplayed; the next button to the next
// window's first.
std::vector<FIXTURE> next_match_step_window(const CLUB* club, int reserve, const FIXTURE& fixture, int way);
bool next_match_can_step(const CLUB* club, int reserve, const FIXTURE& fixture, int way);

// The list's rows from the date row on, as the view shows them for the club's side.
std::vector<NEXT_MATCH_ROW> next_match_rows(const CLUB* club, int reserve, const FIXTURE& fixture,
                                            const DATE& today);
// The texts of the "Match Rules" lines, in their order.
std::vector<std::string> match_rule_lines(const FIXTURE& fixture);
// The side's team news lines (an empty list for none).
std::vector<COMP_TEXT> team_news_lines(const CLUB* side, const FIXTURE& fixture, const FORTHCOMING_PLACE& place,
                                       const DATE& today);

// The view for the club's side and the fixture (none: the "no forthcoming matches" text),
// between the frame's tab rows.
void draw_next_match_view_of(const CLUB* club, int reserve, const FIXTURE* fixture, int top, int bottom);
