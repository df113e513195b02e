// Send Message: a short text from one human manager to another, or to all of them,
// delivered as a news item of type 5000 into each recipient's Messages. A dialog stacked
// over the current screen, opened from the menu bar and by a received message's Reply.
#pragma once
#include <cstdint>

struct STAFF;

constexpr int32_t SEND_MESSAGE_TEXT = 6;  // the text field
constexpr int32_t SEND_MESSAGE_CANCEL = 7;
constexpr int32_t SEND_MESSAGE_SEND = 8;
constexpr int32_t MESSAGE_TO_ALL = -1;  // the recipient of a message to every manager
constexpr int MESSAGE_TEXT_MOST = 100;  // characters of a message
constexpr int32_t MESSAGE_NEWS_TYPE = 5000;
constexpr int8_t MESSAGE_TEXT_PARAM = 3;  // the item's parameter the text starts at

// recipient: a human manager's person, or MESSAGE_TO_ALL; reference: 0, or the key of the
// message answered. Slots: 0 the recipient, 1 the text typed so far (owned), 2 the
// reference, 3 the text field's widget plus one. 1 when it opened.
int open_send_message_screen(int32_t recipient, int32_t reference);
// The Reply of a received message: to its sender when it was private, else to all again.
// Nothing opens (0) when the message is no longer in the manager's news.
int open_reply_message_screen(const STAFF* manager, int32_t key);
void draw_send_message_screen();
int send_message_event(int widget);

// Delivers the message (at most MESSAGE_TEXT_MOST characters of it) from the sender to the
// recipient while he is an active human manager, or to every active human manager but the
// sender; the number of managers it reached.
int send_message(const STAFF* sender, int32_t recipient, int32_t reference, const char* text);
