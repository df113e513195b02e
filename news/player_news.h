// News items about players and their team-mates. Until their texts are written, every
// item asked for is only remembered in a list the tests read.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;
struct STAFF;

// One news call as it was made.
struct PLAYER_NEWS_CALL {
  int32_t type;    // the news type
  int32_t player;  // staff id
  int32_t other;   // the team-mate or coach, -1 none
  int32_t club;    // club id, -1 none
  int32_t value;   // the complaint's kind or the report's flag
};
constexpr int32_t NEWS_TEAM_MATE_COMPLAINT = 3017;
constexpr int32_t NEWS_FEUD_SETTLED = 3018;
constexpr int32_t NEWS_ASSISTANT_TRAINING_REPORT = 5005;
constexpr int32_t NEWS_TRAINING_COMPLAINT_ITEM = 3021;

// The player complains about a team-mate who dislikes him: kind 0 the manager, 1 the
// assistant manager, 2 another.
void create_team_mate_complaint_news(const STAFF* player, const STAFF* other, int kind);
// The player and a team-mate have settled their differences.
void create_feud_settled_news(const STAFF* player, const STAFF* team_mate);
// The coach reports on the player to the club; with progress set he is developing well.
// Nothing when any of the three is missing.
void create_assistant_training_report_news(const STAFF* player, const STAFF* coach, const CLUB* club, int progress);

// The player is unhappy with his training: an item for his club's human manager (none
// when the club has none or he has no playing data), with a variant 0..2 drawn for its text.
void create_training_complaint_news(const STAFF* player);

std::vector<PLAYER_NEWS_CALL>& player_news_calls();
