// The manager's answer to a press story that asks for one: what it is about, the words of
// the question and of the three answers, and the answer recorded once.
#pragma once
#include <cstdint>
#include <string>

struct NEWS_ITEM;
struct STAFF;

// What a press story's item asks about: the club and the story's kind, the person (the
// player, or the pundit of a club story; -1 none) with his name references, and the item's
// parameter that takes the answer.
struct MEDIA_RESPONSE {
  int32_t club = -1, kind = 0, person = -1;
  int32_t names[3] = {-1, -1, -1};
  int8_t answer_param = 10;
};
MEDIA_RESPONSE media_response_of(const NEWS_ITEM& item);

// The words of answer 1 or 2 to a story of the kind, "No Comment" for any other answer;
// nothing for a null buffer or one shorter than 15.
void media_answer_text(int kind, int answer, char* buffer, int length);
// The question put to the manager about the story.
std::string media_response_prompt(const NEWS_ITEM& item);

// Records the manager's answer to the item of the key: the story record and the item take
// it and its consequences follow. Only while the item is his and still unanswered: 1 then,
// 0 (nothing changed) otherwise.
int record_media_response(const STAFF* manager, int32_t key, int answer);
