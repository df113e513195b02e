// The national manager's squad change (call a player up, move or remove him) and his asked by the news: a squad named for a
// coming fixture (news 30) and a squad that has replaced a withdrawn player (news 34).
// Both count the squad, refuse a size outside its limits and announce it on Yes.
#pragma once
#include <cstdint>

struct CLUB;
struct NEWS_ITEM;
struct STAFF;

constexpr int32_t SQUAD_CONFIRM_NO = 1, SQUAD_CONFIRM_YES = 2;

// The squad change: the player, the target squad k (0 main, 1 'B', 2 under-21) and the add
// flag (1 call up or move, 0 remove). Opens stacked; 1 when it opened.
int open_national_squad_screen(const STAFF* player, int squad, int adding);
void draw_national_squad_dialog();
int national_squad_dialog_event(int widget);
// The squad of the nation the person is in now, -1 none.
int current_national_squad(const STAFF* person, int32_t nation);

// The Respond of the two items: 1 when the dialog opened. A missing manager, an item he
// does not hold or one whose parameters name no fixture request is reported and opens
// nothing.
int open_confirm_squad_dialog(const STAFF* manager, int32_t key);
int open_confirm_replacement_dialog(const STAFF* manager, int32_t key);
void draw_confirm_squad_dialog();
int confirm_squad_dialog_event(int widget);
void draw_confirm_replacement_dialog();
int confirm_replacement_dialog_event(int widget);

// Whether the fixture request's parameters can be acted on: its side a national team, at
// most three opponents listed and each a national team, its competition a record (or -1,
// no match ahead) and its date a day of its year.
bool is_valid_squad_request(const NEWS_ITEM& item);
// The players of the side's squad as the fixture request counts them (those without the
// other squad's mark), and as the replacement counts them (those with the squad's mark).
int count_request_squad(const CLUB* side, int b_squad);
int count_marked_squad(const CLUB* side, int b_squad);
// The "Squad Invalid" message for n players outside smallest..largest; none (empty) when n
// fits.
void squad_size_message(const CLUB* side, int b_squad, int n, int smallest, int largest, char* text, int length);
