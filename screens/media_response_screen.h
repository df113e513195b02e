// The manager's answer to a press story: the question, three answers, Cancel and Ok.
#pragma once
#include <cstdint>

struct STAFF;

constexpr int32_t MEDIA_RESPONSE_OK = 4251, MEDIA_RESPONSE_CANCEL = 4252, MEDIA_RESPONSE_ANSWER = 5253;

// Opens the screen over the current one for the manager's news item of the key; 0 after a
// report when he is none or the item is not among his news.
int show_media_response_screen(const STAFF* manager, int32_t key);
void draw_media_response_screen();
int media_response_screen_event(int hit);
