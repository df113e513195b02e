// A simple line graph of a few integer point series: a framed plot area with a grid,
// numbered axes and two captions. The plot draws no pixels of its own; every line and
// label becomes a widget of the current seat's display list, so the graph is redrawn
// and sent to remote machines like any other screen content.
#pragma once
#include <cstdint>

// What the plot needs of the display list: its two add operations, with the arguments
// of DISPLAY::add_guio and DISPLAY::add_area, aimed at the current seat's display. The
// display list installs them; until it does, the plot draws straight into the back
// buffer (plot_direct_display), as the display would draw those widgets.
struct PLOT_DISPLAY {
  int (*add_guio)(uint32_t kind_flags, int x0, int y0, int x1, int y1, int column, int row, uint32_t style,
                  uint16_t colour1, uint16_t colour2, int layout, int font, uint16_t colour3, const char* text,
                  int32_t user_value, int32_t action_value, int32_t second_user_value, int16_t parent) = nullptr;
  int (*add_area)(int x0, int y0, int x1, int y1, int columns, const uint8_t* column_weights, int rows,
                  const uint8_t* row_weights, uint32_t flags, uint16_t colour, int16_t owner) = nullptr;
};
// Either operation left null falls back to the direct one.
void set_plot_display(const PLOT_DISPLAY& display);
PLOT_DISPLAY plot_direct_display();

constexpr uint32_t PLOT_GRID_STYLE = 0x80000;  // the AREA flag of a ruled grid
constexpr int PLOT_LABEL_KIND = 1;             // plain widgets: no input

class PLOT {
 public:
  struct POINT {
    int32_t x, y;
  };
  struct SERIES {
    POINT* points;
    int32_t capacity;
    int32_t count;
    uint16_t colour;
    char* label;  // kept, not drawn
  };

  // The smaller x is at the left of the plot area, the smaller y at the top.
  PLOT(int x_from, int y_from, int x_to, int y_to, int maximum_series);
  ~PLOT();
  PLOT(const PLOT&) = delete;
  PLOT& operator=(const PLOT&) = delete;

  // The new series count (its index is count - 1), or 0 when refused.
  int add_series(int capacity, uint16_t colour, const char* label);
  void add_point(int series, int x, int y);
  // Adds the graph's widgets for the rectangle to the current seat's display.
  void draw(int x0, int y0, int x1, int y1, const char* x_caption, const char* y_caption) const;

  int series_count() const { return count_; }
  const SERIES* series(int index) const { return index >= 0 && index < count_ ? &series_[index] : nullptr; }

  // Screen position of a value inside the plot area left..right (top..bottom).
  int screen_x(int x, int left, int right) const;
  int screen_y(int y, int top, int bottom) const;

 private:
  SERIES* series_ = nullptr;
  int32_t x_from_, x_to_, y_from_, y_to_;
  int32_t count_ = 0;
  int32_t maximum_ = 0;
};
