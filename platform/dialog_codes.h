// The answers and button sets of the game's message dialogs (game/message_dialogs.h),
// here so that a layer below the game can ask through a hook and read the answer.
#pragma once
#include <cstdint>

// Answers of a message dialog (the file browser answers 0 for Cancel).
constexpr int32_t DIALOG_NO = 1;
constexpr int32_t DIALOG_YES = 2;
constexpr int32_t DIALOG_OK = 3;
// Buttons; any other value shows none and only a key press closes the dialog.
constexpr int DIALOG_BUTTONS_OK = 0;
constexpr int DIALOG_BUTTONS_NO_YES = 1;
constexpr int DIALOG_BUTTONS_NONE = 2;
