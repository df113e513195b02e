// What happens inside a club's dressing room and on its training ground, and how the club
// answers transfer talk: each a news item for the club's manager and the words it reads as.
#pragma once
#include <cstdint>

class COMP_TEXT;
struct CLUB;
struct NEWS_ITEM;
struct STAFF;

constexpr int32_t NEWS_TEAM_MATE_COMPLAINT = 3015;
constexpr int32_t NEWS_UNHAPPY_WITH_ROLE = 3016;
constexpr int32_t NEWS_FEUD_SETTLED = 3018;
constexpr int32_t NEWS_TRAINING_COMPLAINT_ITEM = 3021;
constexpr int32_t NEWS_PLAYER_CREDITS_MANAGER = 3038;
constexpr int32_t NEWS_SCOUT_WATCHING = 4029;
constexpr int32_t NEWS_NOT_FOR_SALE = 4030;
constexpr int32_t NEWS_ASSISTANT_TRAINING_REPORT = 5005;

// A scout of the club was at the player's last match: told to the player's club while the
// scouting club's season runs and the player is fit and on his club's team sheet.
void create_scout_watching_news(const STAFF* player, const CLUB* scouting_club);
// The club will not sell the player, its chairman perhaps quoted; told to every human
// manager for a world-famous player, else to the clubs interested in him.
void create_not_for_sale_news(const STAFF* player, const CLUB* club, const STAFF* chairman, const CLUB* rumour_club);
// The player complains about a person he dislikes: kind 0 the manager, 1 the assistant
// manager, 2 a team-mate.
void create_team_mate_complaint_news(const STAFF* player, const STAFF* other, int kind);
// A key player given a lower standing at the club takes it badly.
void create_transfer_listed_unhappy_news(const STAFF* player, const CLUB* club);
// The player is unhappy with his training.
void create_training_complaint_news(const STAFF* player);
// The player and a team-mate have settled their differences.
void create_feud_settled_news(const STAFF* player, const STAFF* team_mate);
// The assistant manager reports on the player to the club: praise with the flag set, else
// his concern.
void create_assistant_training_report_news(const STAFF* player, const STAFF* assistant, const CLUB* club, int praise);
// A player in form credits his manager in the press.
void create_player_credits_manager_news(const STAFF* player, const CLUB* club);

// Their texts (part 0 the headline, 1 the body): 1, or 0 after a report for an item that
// names nothing of the world.
int scout_watching_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
int not_for_sale_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
int team_mate_complaint_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
int transfer_listed_unhappy_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
int training_complaint_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
int feud_settled_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
int assistant_training_report_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
int player_credits_manager_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
