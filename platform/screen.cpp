#include "platform/screen.h"

int graphics_closed = 1;
uint16_t* back_buffer = nullptr;
int screen_width = SCREEN_WIDTH;
int screen_height = SCREEN_HEIGHT;
PIXEL_FORMAT screen_pixel_format = {{0, 0, 0, 0, 0x7C00, 0x3E0, 0x1F, 0}};
int screen_presented = 0;
