#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/display_fixture.h"
#include "platform/files.h"
#include "platform/print.h"
#include "platform/remote_display.h"
#include "platform/sound.h"
#include "support/boxes.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;
std::vector<Bytes> sent;
std::vector<int16_t> sent_to;

int capture(NETWORK*, int16_t connection, const uint8_t* data, int32_t length) {
  sent.emplace_back(data, data + length);
  sent_to.push_back(connection);
  return 1;
}

class RemoteDisplayTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    sent.clear();
    sent_to.clear();
    display_send_hook = capture;
    std::strcpy(entry_.background, "");
    for (auto& machine : screen_manager.seats)
      for (SCREEN_SEAT& seat : machine) seat.current = &entry_;
    screen_manager.seats[0][0].display = &screen_manager.local_display;
    host().reset(1);
    free_widget_caches();
    alloc_widget_caches(MACHINE_SLOTS);
  }
  void TearDown() override {
    display_send_hook = nullptr;
    host().reset(1);
    for (auto& machine : screen_manager.seats)
      for (SCREEN_SEAT& seat : machine) seat.current = nullptr;
    serve_local();
    free_widget_caches();
    DisplayTest::TearDown();
  }
  static DISPLAY& host() { return screen_manager.mirror_display; }
  // The host serves machine 1 through connection 1 in its mirror display.
  static void serve_remote() {
    screen_manager.seat_count[1] = 1;
    screen_manager.seats[1][0].connection = 1;
    screen_manager.seats[1][0].display = &screen_manager.mirror_display;
    screen_manager.current_machine = 1;
  }
  static void serve_local() {
    screen_manager.seat_count[1] = 0;
    screen_manager.seats[1][0].connection = 0;
    screen_manager.seats[1][0].display = nullptr;
    screen_manager.current_machine = 0;
  }
  static void clear_screen() { std::memset(back_buffer, 0, 800 * 600 * 2); }

  // Every captured message carried out on the display, in order; the last result.
  static int replay(DISPLAY& d, std::size_t from = 0) {
    int result = -1;
    MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
    for (std::size_t i = from; i < sent.size(); ++i) {
      in.take(sent[i].data(), static_cast<int32_t>(sent[i].size()));
      result = d.interpret_message(nullptr, 1, in);
    }
    return result;
  }
  static int feed(DISPLAY& d, const Bytes& bytes) {
    MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
    // Stale bytes after the message must never be read as its fields.
    std::memset(in.data, 0x11, in.capacity);
    if (!bytes.empty()) std::memcpy(in.data, bytes.data(), bytes.size());
    in.length = static_cast<int32_t>(bytes.size());
    return d.interpret_message(nullptr, 1, in);
  }

  // A screen of every kind of piece: a grid panel, a list, a pop-up menu and its owner,
  // top-level buttons and labels.
  static void build_screen(DISPLAY& d) {
    const uint8_t weights[] = {3, 1};
    const int16_t grid = d.add_area(100, 100, 500, 200, 2, weights, 3, nullptr, BOX_FILL | BOX_FRAME, PIXEL_NAVY, -1);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 2; ++c) {
        const std::string t = "Cell " + std::to_string(r) + std::to_string(c);
        d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, c, r, BOX_FILL, PIXEL_GREY, PIXEL_YELLOW, 12, 1, PIXEL_BLACK,
                   t.c_str(), 0, 100 + r * 2 + c, 7000 + r, grid);
      }
    const int16_t list = d.add_area(520, 100, 780, 300, 1, nullptr, 4, nullptr, BOX_FILL, PIXEL_DARK_GREY, -1);
    for (int r = 0; r < 10; ++r)
      d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, r, BOX_FILL, PIXEL_DARK_GREY, PIXEL_GREEN, 1, 1, PIXEL_WHITE,
                 ("Row " + std::to_string(r)).c_str(), 0, 200 + r, r, list);
    d.areas[list].set_first_visible_row(3);
    const int16_t opener = d.add_guio(GUIO_CLICKABLE, 100, 400, 250, 425, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY,
                                      PIXEL_GREEN, 12, 1, PIXEL_BLACK, "Options", 40000, 300, 0, -1);
    const int16_t menu = d.add_area(0, 0, 0, 0, 1, nullptr, 0, nullptr, 0x30, PIXEL_GREEN, opener);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, 1, 1, PIXEL_BLACK, "First", 0,
               301, 0, menu);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, 1, 1, PIXEL_BLACK, "Second", 0,
               302, 0, menu);
    d.add_guio(GUIO_LABEL, 300, 450, 700, 480, 0, 0, BOX_SHADE, 0, 0, 12, 2, PIXEL_YELLOW, "A heading", 0, 0, 0, -1);
    d.add_guio(GUIO_EDIT, 300, 500, 500, 520, 0, 0, BOX_FILL, PIXEL_WHITE, PIXEL_WHITE, 1, 1, PIXEL_BLACK, "Name",
               20, 400, 0, -1);
    d.hot_key_char = 'x';
    d.hot_key_widget = opener;
  }

  static void expect_same_tables(const DISPLAY& a, const DISPLAY& b) {
    ASSERT_EQ(a.area_count, b.area_count);
    ASSERT_EQ(a.guio_count, b.guio_count);
    for (int i = 0; i < a.area_count; ++i) {
      const AREA &x = a.areas[i], &y = b.areas[i];
      EXPECT_EQ(x.x0, y.x0) << i;
      EXPECT_EQ(x.x1, y.x1) << i;
      EXPECT_EQ(x.y1, y.y1) << i;
      EXPECT_EQ(x.columns, y.columns) << i;
      EXPECT_EQ(x.rows, y.rows) << i;
      EXPECT_EQ(x.owner, y.owner) << i;
      EXPECT_EQ(x.colour, y.colour) << i;
      EXPECT_EQ(x.first_row_shown, y.first_row_shown) << i;
      EXPECT_EQ(std::memcmp(x.column_weights, y.column_weights, sizeof x.column_weights), 0) << i;
    }
    for (int i = 0; i < a.guio_count; ++i) {
      const GUIO &x = a.guios[i], &y = b.guios[i];
      EXPECT_EQ(x.kind, y.kind) << i;
      EXPECT_EQ(x.style, y.style) << i;
      EXPECT_STREQ(x.text, y.text) << i;
      EXPECT_EQ(x.x0, y.x0) << i;
      EXPECT_EQ(x.y0, y.y0) << i;
      EXPECT_EQ(x.x1, y.x1) << i;
      EXPECT_EQ(x.y1, y.y1) << i;
      EXPECT_EQ(x.colour1, y.colour1) << i;
      EXPECT_EQ(x.colour2, y.colour2) << i;
      EXPECT_EQ(x.colour3, y.colour3) << i;
      EXPECT_EQ(x.font, y.font) << i;
      EXPECT_EQ(x.layout, y.layout) << i;
      EXPECT_EQ(x.action, y.action) << i;
      EXPECT_EQ(x.user_value2, y.user_value2) << i;
      EXPECT_EQ(x.parent, y.parent) << i;
      EXPECT_EQ(x.menu, y.menu) << i;
    }
  }

  SCREEN_ENTRY entry_{};
};

TEST_F(RemoteDisplayTest, AScreenDrawnFromItsMessagesIsTheScreenDrawnDirectly) {
  serve_remote();
  clear_screen();
  build_screen(host());
  host().redraw();
  const std::vector<uint16_t> direct = screen();

  host().send_full_screen(nullptr, 1);
  // New screen, the AREA table, the GUIO table, one first row, draw.
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[0][0], MSG_NEW_SCREEN);
  EXPECT_EQ(sent[1][0], MSG_AREA_TABLE);
  EXPECT_EQ(sent[2][0], MSG_GUIO_TABLE);
  EXPECT_EQ(sent[3][0], MSG_FIRST_ROW);
  EXPECT_EQ(sent[4][0], MSG_DRAW);
  EXPECT_EQ(sent_to, std::vector<int16_t>(5, 1));

  clear_screen();
  auto remote = std::make_unique<DISPLAY>(0);
  EXPECT_EQ(replay(*remote), -1);
  EXPECT_EQ(remote->screen_ready, 1);
  EXPECT_EQ(remote->hot_key_char, 'x');
  EXPECT_EQ(remote->hot_key_widget, host().hot_key_widget);
  expect_same_tables(host(), *remote);
  EXPECT_TRUE(screen() == direct);
  // The user value travels as 16 bits.
  EXPECT_EQ(remote->guios[16].user_value, static_cast<int16_t>(40000));
  EXPECT_EQ(host_connection, 1);
}

TEST_F(RemoteDisplayTest, AnUnchangedScreenGoesAsFieldMasksAndAListOfLikeCellsByReference) {
  serve_remote();
  const int16_t area = host().add_area(100, 100, 700, 500, 1, nullptr, 12, nullptr, BOX_FILL, PIXEL_NAVY, -1);
  host().add_area(0, 0, 10, 10, 1, nullptr, 1, nullptr, 0, 0, -1);
  constexpr int cells = 10;
  for (int r = 1; r <= cells; ++r)
    host().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, r, BOX_FILL, PIXEL_GREY, PIXEL_GREEN, 12, 1, PIXEL_WHITE, "Cell", 0,
                    5, 0, static_cast<int16_t>(area + 1));
  host().redraw();
  const int32_t bytes = host().send_screen(nullptr, 1, 1);
  ASSERT_EQ(bytes, int32_t(sent.back().size()));
  // Full: mask, kind, style, row, colours 1 and 2, layout, font, colour 3, text, action,
  // parent; a reference leaves out seven fields and adds its index: 17 bytes less.
  const int full = 4 + 4 + 4 + 2 + 2 + 2 + 4 + 1 + 2 + (2 + 5) + 4 + 2;
  EXPECT_EQ(sent.back().size(), std::size_t(1 + full + (cells - 1) * (full - 17)));

  // The machine has nothing yet: the first screen goes in full.
  invalidate_widget_cache(1);
  auto remote = std::make_unique<DISPLAY>(0);
  const std::size_t first = sent.size();
  host().send_full_screen(nullptr, 1);
  replay(*remote, first);
  expect_same_tables(host(), *remote);

  // Again: every widget is only its mask.
  const std::size_t before = sent.size();
  host().send_full_screen(nullptr, 1);
  ASSERT_EQ(sent.size(), before + 4);
  EXPECT_EQ(sent[before + 2].size(), std::size_t(1 + 4 * cells));
  // One changed text costs that text.
  host().guios[3].set_text("Changed", 0);
  host().send_full_screen(nullptr, 1);
  ASSERT_EQ(sent.size(), before + 8);
  EXPECT_EQ(sent[before + 6].size(), std::size_t(1 + 4 * cells + 2 + 8));
  replay(*remote, before);
  expect_same_tables(host(), *remote);
  EXPECT_STREQ(remote->guios[3].text, "Changed");
}

TEST_F(RemoteDisplayTest, WidgetFieldsChangeOnTheLocalMachineThroughTheSameMessages) {
  const int16_t w = button(10, 10, 100, 40, "Old", 3);
  button(10, 50, 100, 80, "Other", 4);
  send_guio_kind(w, GUIO_CLICKABLE | GUIO_MARK_LEFT);
  send_guio_rect(w, 20, 30, 120, 60);
  send_guio_style(w, BOX_FILL);
  send_guio_colour_a(w, PIXEL_RED);
  send_guio_colour_b(w, PIXEL_BLUE);
  send_guio_layout(w, 44);
  send_guio_font(w, 2);
  send_guio_colour_c(w, PIXEL_YELLOW);
  send_guio_text(w, "New");
  send_guio_action(w, -7);
  send_guio_user_value(w, 123456);
  send_guio_text(-1, "nobody");
  const GUIO& g = d().guios[w];
  EXPECT_EQ(g.kind, GUIO_CLICKABLE | GUIO_MARK_LEFT);
  EXPECT_EQ(g.x0, 20);
  EXPECT_EQ(g.given_y1, 60);
  EXPECT_EQ(g.style, BOX_FILL);
  EXPECT_EQ(g.colour1, PIXEL_RED);
  EXPECT_EQ(g.colour2, PIXEL_BLUE);
  EXPECT_EQ(g.layout, 44);
  EXPECT_EQ(g.font, 2);
  EXPECT_EQ(g.colour3, PIXEL_YELLOW);
  EXPECT_STREQ(g.text, "New");
  EXPECT_EQ(g.action, -7);
  EXPECT_EQ(g.user_value2, 123456);
  EXPECT_STREQ(d().guios[1].text, "Other");
  EXPECT_TRUE(sent.empty());  // nothing went to the network

  // Inside a remote screen's draw callback the change lands in the screen being built.
  serve_remote();
  const int16_t m = host().add_guio(GUIO_LABEL, 1, 1, 50, 20, 0, 0, 0, 0, 0, 1, 1, 0, "x", 0, 0, 0, -1);
  host().building = 1;
  send_guio_text(m, "built");
  host().building = 0;
  EXPECT_STREQ(host().guios[m].text, "built");
  EXPECT_TRUE(sent.empty());
  // Afterwards the change goes as a message 8.
  send_guio_action(m, 9);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (Bytes{MSG_GUIO_FIELD, 0, 0, FIELD_ACTION, 9, 0, 0, 0}));
}

TEST_F(RemoteDisplayTest, HostileMessagesAreRefused) {
  serve_remote();
  build_screen(host());
  host().send_full_screen(nullptr, 1);
  auto remote = std::make_unique<DISPLAY>(0);
  replay(*remote);
  const int areas = remote->area_count, guios = remote->guio_count;
  const std::string before = remote->guios[0].text;

  const auto i16 = [](int v) { return Bytes{uint8_t(v), uint8_t(v >> 8)}; };
  const auto cat = [](std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  const Bytes text_x = {2, 0, 'x', 0};
  struct Case {
    const char* what;
    Bytes message;
  };
  const Case cases[] = {
      {"widget past the count in use", cat({{MSG_GUIO_FIELD}, i16(guios), {FIELD_TEXT}, text_x})},
      {"negative widget", cat({{MSG_GUIO_FIELD}, i16(-2), {FIELD_TEXT}, text_x})},
      {"AREA past the count in use", cat({{MSG_FIRST_ROW}, i16(areas), {1, 0, 0, 0}})},
      {"bad font", cat({{MSG_GUIO_FIELD}, i16(0), {FIELD_FONT, 9}})},
      {"text longer than the message", cat({{MSG_GUIO_FIELD}, i16(0), {FIELD_TEXT, 9, 0, 'a', 'b'}})},
      {"field cut off by the message's end", cat({{MSG_GUIO_FIELD}, i16(0), {FIELD_ACTION, 1, 2}})},
      {"sound slot", {MSG_STOP_SOUND, 10}},
      {"finished slot", {MSG_SOUND_FINISHED, 255}},
      {"click widget", cat({{MSG_LEFT_CLICK_WATCH}, i16(guios)})},
      {"volume", cat({{MSG_SOUND_VOLUME, 1}, i16(101)})},
      {"part", {MSG_REQUEST, 4}},
      {"widget input for no widget", cat({{MSG_WIDGET_INPUT}, i16(guios)})},
  };
  for (const Case& c : cases) {
    BoxRecorder boxes;
    EXPECT_EQ(feed(*remote, c.message), -1) << c.what;
    EXPECT_GE(boxes.count(), 1u) << c.what;
    EXPECT_EQ(remote->area_count, areas) << c.what;
    EXPECT_EQ(remote->guio_count, guios) << c.what;
    EXPECT_EQ(remote->guios[0].text, before) << c.what;
  }
  {
    BoxRecorder boxes;
    EXPECT_EQ(feed(*remote, {27, 1, 2, 3}), -1);  // a later kind: ignored quietly
    EXPECT_EQ(feed(*remote, {}), -1);
    EXPECT_EQ(boxes.count(), 1u);  // the empty message has no type byte
  }

  // New screens with impossible counts are refused before anything is emptied.
  const Bytes empty_name = {1, 0, 0};
  const Case screens[] = {
      {"250 AREAs", cat({{MSG_NEW_SCREEN}, empty_name, {0}, i16(250), i16(1), {0}, i16(-1)})},
      {"1200 widgets", cat({{MSG_NEW_SCREEN}, empty_name, {0}, i16(1), i16(1200), {0}, i16(-1)})},
      {"negative count", cat({{MSG_NEW_SCREEN}, empty_name, {0}, i16(-1), i16(1), {0}, i16(-1)})},
      {"hot key past the widgets", cat({{MSG_NEW_SCREEN}, empty_name, {0}, i16(1), i16(2), {0}, i16(2)})},
  };
  for (const Case& c : screens) {
    BoxRecorder boxes;
    feed(*remote, c.message);
    EXPECT_EQ(boxes.count(), 1u) << c.what;
    EXPECT_EQ(remote->guio_count, guios) << c.what;
  }

  // Tables that name what is not there: the whole table is ignored.
  const auto new_screen = [&](int area_count, int guio_count) {
    feed(*remote, cat({{MSG_NEW_SCREEN}, empty_name, {0}, i16(area_count), i16(guio_count), {0}, i16(-1)}));
  };
  const auto mask = [](uint32_t m) { return Bytes{uint8_t(m), uint8_t(m >> 8), uint8_t(m >> 16), uint8_t(m >> 24)}; };
  const Bytes area_record = cat({i16(10), i16(10), i16(100), i16(100), {1, 0, 1, 0}, mask(0x10), i16(0), i16(-1)});
  const Case tables[] = {
      {"reference to itself", cat({{MSG_GUIO_TABLE}, mask(WIRE_REFERENCE), i16(0)})},
      {"reference too far back",
       cat({{MSG_GUIO_TABLE}, mask(0), mask(0), mask(0), mask(0), mask(0), mask(0), mask(0), mask(0), mask(0),
            mask(0), mask(WIRE_REFERENCE), i16(0)})},
      {"parent past the AREAs", cat({{MSG_GUIO_TABLE}, mask(WIRE_PARENT), i16(1)})},
      {"unknown field", cat({{MSG_GUIO_TABLE}, mask(0x200000)})},
      {"cached widget with no cache", cat({{MSG_GUIO_TABLE}, mask(WIRE_FROM_CACHE)})},
  };
  for (const Case& c : tables) {
    invalidate_widget_cache(0);
    new_screen(1, 11);
    feed(*remote, cat({{MSG_AREA_TABLE}, area_record}));
    ASSERT_EQ(remote->area_count, 1) << c.what;
    BoxRecorder boxes;
    feed(*remote, c.message);
    EXPECT_EQ(boxes.count(), 1u) << c.what;
    EXPECT_EQ(remote->guio_count, 0) << c.what;
  }
  {
    new_screen(1, 2);
    BoxRecorder boxes;
    // A menu owned by a widget that the screen does not have.
    feed(*remote, cat({{MSG_AREA_TABLE}, i16(0), i16(0), i16(0), i16(0), {1, 0, 0, 0}, mask(0x30), i16(0), i16(2)}));
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_EQ(remote->area_count, 0);
    // A second AREA table for the same screen is not added on top of the first.
    feed(*remote, cat({{MSG_AREA_TABLE}, area_record}));
    feed(*remote, cat({{MSG_AREA_TABLE}, area_record}));
    EXPECT_EQ(remote->area_count, 1);
  }
}

TEST_F(RemoteDisplayTest, WidgetFieldsWaitForTheScreenTheyBelongTo) {
  auto remote = std::make_unique<DISPLAY>(0);
  serve_remote();
  build_screen(host());
  host().send_full_screen(nullptr, 1);
  MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
  in.take(sent[0].data(), int32_t(sent[0].size()));
  remote->interpret_message(nullptr, 1, in);
  in.take(sent[1].data(), int32_t(sent[1].size()));
  remote->interpret_message(nullptr, 1, in);
  // The AREAs are there, the widgets are not: a field change is dropped quietly.
  const uint8_t field[] = {MSG_GUIO_FIELD, 0, 0, FIELD_ACTION, 9, 0, 0, 0};
  in.take(field, sizeof field);
  EXPECT_EQ(remote->interpret_message(nullptr, 1, in), -1);
  replay(*remote, 2);
  EXPECT_EQ(remote->guios[0].action, host().guios[0].action);
  in.take(field, sizeof field);
  remote->interpret_message(nullptr, 1, in);
  EXPECT_EQ(remote->guios[0].action, 9);
}

TEST_F(RemoteDisplayTest, AMachineWaitingForItsScreenAsksAgainAndIgnoresOldParts) {
  serve_remote();
  build_screen(host());
  host().redraw();
  host().send_full_screen(nullptr, 1);
  const std::vector<Bytes> screen_parts = sent;
  auto remote = std::make_unique<DISPLAY>(0);
  sent.clear();
  sent_to.clear();
  host_connection = 3;
  ASSERT_EQ(remote->request_screen_again(nullptr), 1);
  EXPECT_EQ(remote->waiting_for_screen, 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (Bytes{MSG_REQUEST, 0}));
  EXPECT_EQ(sent_to[0], 3);

  // The host answers the request with the part asked for.
  MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
  in.take(sent[0].data(), int32_t(sent[0].size()));
  host().interpret_message(nullptr, 1, in);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], screen_parts[0]);
  EXPECT_EQ(sent_to[1], 1);

  // Old parts that come before the new screen are ignored.
  for (std::size_t i : {std::size_t(1), std::size_t(2), screen_parts.size() - 1}) {
    in.take(screen_parts[i].data(), int32_t(screen_parts[i].size()));
    remote->interpret_message(nullptr, 1, in);
  }
  EXPECT_EQ(remote->area_count, 0);
  EXPECT_EQ(remote->guio_count, 0);
  EXPECT_EQ(remote->screen_ready, 0);
  sent = screen_parts;
  replay(*remote);
  EXPECT_EQ(remote->waiting_for_screen, 0);
  EXPECT_EQ(remote->screen_ready, 1);
  expect_same_tables(host(), *remote);
}

TEST_F(RemoteDisplayTest, TheWidgetUsedComesBackWithItsTextAndDrop) {
  serve_remote();
  char name[32] = "Name";
  const int16_t field = host().add_guio(GUIO_EDIT, 300, 500, 500, 520, 0, 0, BOX_FILL, PIXEL_WHITE, PIXEL_WHITE, 1, 1,
                                        PIXEL_BLACK, name, 20, 400, 0, -1, sizeof name);
  const int16_t target = host().add_guio(GUIO_CLICKABLE, 10, 10, 90, 30, 0, 0, BOX_FILL, PIXEL_GREY, PIXEL_GREY, 1, 1,
                                         PIXEL_BLACK, "Bin", 0, 401, 0, -1);
  host().send_full_screen(nullptr, 1);
  auto remote = std::make_unique<DISPLAY>(0);
  replay(*remote);
  EXPECT_EQ(remote->guios[field].remote_bound, 1);
  EXPECT_EQ(remote->guios[field].bound_text, nullptr);

  // The user types a new name and drops the field on the bin.
  remote->guios[field].set_text("Rovers", 0);
  remote->guios[field].drop_target = target;
  remote->guios[field].drop_x0 = 11, remote->guios[field].drop_y1 = 44;
  remote->guios[target].set_text("Full bin", 0);
  sent.clear();
  ASSERT_EQ(remote->send_widget_input(nullptr, field), 1);
  EXPECT_EQ(remote->screen_ready, 0);
  ASSERT_EQ(sent.size(), 1u);
  MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
  in.take(sent[0].data(), int32_t(sent[0].size()));
  EXPECT_EQ(host().interpret_message(nullptr, 1, in), field);
  EXPECT_STREQ(host().guios[field].text, "Rovers");
  EXPECT_STREQ(name, "Rovers");  // the host's own buffer
  EXPECT_EQ(host().guios[field].bound_text, name);
  EXPECT_EQ(host().guios[field].drop_target, target);
  EXPECT_EQ(host().guios[field].drop_x0, 11);
  EXPECT_EQ(host().guios[field].drop_y1, 44);
  EXPECT_STREQ(host().guios[target].text, "Bin");  // only an edit field's text comes back
}

// A report forged at the remote machine: each change made there to a widget, and what the
// host keeps of it.
TEST_F(RemoteDisplayTest, AReportedWidgetKeepsTheHostsValuesAndTakesOnlyAnEditFieldsText) {
  serve_remote();
  build_screen(host());
  host().send_full_screen(nullptr, 1);
  auto remote = std::make_unique<DISPLAY>(0);
  replay(*remote);
  const int16_t cell = 2, field = static_cast<int16_t>(host().guio_count - 1);
  ASSERT_EQ(host().guios[cell].user_value2, 7001);
  ASSERT_TRUE(host().guios[field].kind & GUIO_EDIT);
  const GUIO before = host().guios[cell];
  struct Case {
    const char* what;
    int16_t widget;
    void (*forge)(GUIO& g);
  };
  const Case cases[] = {
      {"another record in the cell", cell, [](GUIO& g) { g.user_value2 = 9999; }},
      {"another value", cell, [](GUIO& g) { g.user_value = 77; }},
      {"another action", cell, [](GUIO& g) { g.action = 999; }},
      {"another kind, text and look", cell,
       [](GUIO& g) {
         g.kind = GUIO_EDIT;
         g.style = 0;
         g.colour1 = 1;
         g.font = 3;
         std::strcpy(g.text, "Forged");
       }},
      {"another place", cell, [](GUIO& g) { g.x0 = g.given_x0 = 1, g.x1 = g.given_x1 = 799; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto forged = std::make_unique<DISPLAY>(0);
    sent.clear();
    host().send_full_screen(nullptr, 1);
    replay(*forged);
    c.forge(forged->guios[c.widget]);
    sent.clear();
    ASSERT_EQ(forged->send_widget_input(nullptr, c.widget), 1);
    MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
    in.take(sent[0].data(), int32_t(sent[0].size()));
    EXPECT_EQ(host().interpret_message(nullptr, 1, in), c.widget);
    const GUIO& g = host().guios[cell];
    EXPECT_EQ(g.user_value2, before.user_value2);
    EXPECT_EQ(g.user_value, before.user_value);
    EXPECT_EQ(g.action, before.action);
    EXPECT_EQ(g.kind, before.kind);
    EXPECT_EQ(g.style, before.style);
    EXPECT_EQ(g.colour1, before.colour1);
    EXPECT_EQ(g.font, before.font);
    EXPECT_STREQ(g.text, before.text);
    EXPECT_EQ(g.given_x0, before.given_x0);
    EXPECT_EQ(g.given_x1, before.given_x1);
    EXPECT_EQ(host().guio_object(cell), 7001);
  }

  // The edit field (maximum 20): its text comes back, cut to the maximum, and a first key
  // typed there has replaced the text (the sign); its values stay. The machine shows the
  // screen the host sent last.
  sent.clear();
  host().send_full_screen(nullptr, 1);
  replay(*remote);
  host().guios[field].user_value = -20;
  remote->guios[field].user_value = 20;
  remote->guios[field].user_value2 = 5;
  remote->guios[field].set_text("A name far longer than twenty", 0);
  sent.clear();
  ASSERT_EQ(remote->send_widget_input(nullptr, field), 1);
  MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
  in.take(sent[0].data(), int32_t(sent[0].size()));
  EXPECT_EQ(host().interpret_message(nullptr, 1, in), field);
  EXPECT_STREQ(host().guios[field].text, "A name far longer th");
  EXPECT_EQ(host().guios[field].user_value, 20);
  EXPECT_EQ(host().guios[field].user_value2, 0);
  EXPECT_EQ(host().guios[field].action, 400);
}

// The host sent the machine's screen again, or another one, while a click on the one before
// was on its way: the click counts where its widget still means the same (its action, value
// and text), and is dropped, as no fault of the machine's, where it would mean another.
TEST_F(RemoteDisplayTest, AClickOnAReplacedScreenCountsOnlyWhereItsWidgetStillMeansTheSame) {
  serve_remote();
  const int16_t cell = 2, field = 20;  // the edit field is the last widget
  struct Case {
    const char* what;
    int16_t widget;
    void (*change)(DISPLAY& d);  // the screen the host sends next
    bool numbered;               // the machine sends the screen's number back
    int hit;
  };
  const Case cases[] = {
      {"sent again as it was", cell, [](DISPLAY&) {}, true, cell},
      {"the cell's look changed", cell, [](DISPLAY& d) { d.guios[cell].colour3 = PIXEL_WHITE; }, true, cell},
      {"an edit field typed into", field, [](DISPLAY&) {}, true, field},
      {"the cell's text changed", cell, [](DISPLAY& d) { d.guios[cell].set_text("Cell 10 (2)", 0); }, true, -1},
      {"another record in the cell", cell, [](DISPLAY& d) { d.guios[cell].user_value2 = 7099; }, true, -1},
      {"another action in the cell", cell, [](DISPLAY& d) { d.guios[cell].action = 999; }, true, -1},
      {"a screen of two widgets", cell, [](DISPLAY& d) { d.guio_count = 2; }, true, -1},
      {"a machine that numbers nothing", cell, [](DISPLAY& d) { d.guios[cell].user_value2 = 7099; }, false, cell},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host().reset(1);
    build_screen(host());
    ASSERT_TRUE(host().guios[field].kind & GUIO_EDIT);
    sent.clear();
    host().send_full_screen(nullptr, 1);
    auto remote = std::make_unique<DISPLAY>(0);
    replay(*remote);
    EXPECT_NE(remote->screen_number, 0u);
    remote->guios[field].set_text("Rovers", 0);
    auto click = [&](bool numbered) {
      sent.clear();
      EXPECT_EQ(remote->send_widget_input(nullptr, c.widget), 1);
      MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
      in.take(sent[0].data(), int32_t(sent[0].size() - (numbered ? 0 : 4)));
      BoxRecorder boxes;
      const int hit = host().interpret_message(nullptr, 1, in);
      EXPECT_EQ(boxes.count(), 0u);
      return hit;
    };
    c.change(host());
    sent.clear();
    host().send_full_screen(nullptr, 1);
    const std::vector<Bytes> newer = sent;
    EXPECT_EQ(click(c.numbered), c.hit);
    if (c.hit == field) EXPECT_STREQ(host().guios[field].text, "Rovers");
    // On the screen it has now, the click is read.
    if (host().guio_count <= c.widget) continue;
    sent = newer;
    replay(*remote);
    EXPECT_EQ(click(true), c.widget);
  }
}

// A click watch set as the host builds a machine's next screen names one of that screen's
// widgets: it reaches the machine with the screen, never while the machine still shows the
// one before (where the widget of that number is another).
TEST_F(RemoteDisplayTest, AClickWatchSetAsAScreenIsBuiltComesWithThatScreen) {
  serve_remote();
  build_screen(host());
  host().send_full_screen(nullptr, 1);
  auto remote = std::make_unique<DISPLAY>(1);
  replay(*remote);
  const int16_t watched = 2;  // a cell on the screen shown, the catch-all label on the next
  ASSERT_TRUE(remote->guios[watched].kind & GUIO_CLICKABLE);
  auto build_next = [](int16_t watch) {
    sent.clear();
    host().reset(1);
    host().building = 1;
    for (const char* text : {"Continue", "Back"})
      host().add_guio(GUIO_CLICKABLE, 10, 10, 100, 40, 0, 0, BOX_FILL, PIXEL_GREY, PIXEL_GREEN, 12, 1, PIXEL_BLACK,
                      text, 0, 1, 0, -1);
    host().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, "", 0, 77, -1, -1);
    send_left_click_watch(watch);
    host().building = 0;
    host().send_full_screen(nullptr, 1);
  };
  build_next(watched);
  std::size_t screen_at = 0;
  while (screen_at < sent.size() && sent[screen_at][0] != MSG_NEW_SCREEN) ++screen_at;
  ASSERT_LT(screen_at, sent.size());
  MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
  for (std::size_t i = 0; i < screen_at; ++i) {
    in.take(sent[i].data(), int32_t(sent[i].size()));
    remote->interpret_message(nullptr, 1, in);
  }
  // A click anywhere on the screen still shown is no click on its cell.
  left_click_seen = 1;
  EXPECT_EQ(remote->hit_test(), -1);
  replay(*remote, screen_at);
  EXPECT_EQ(remote->guio_count, 3);
  left_click_seen = 1;
  EXPECT_EQ(remote->hit_test(), watched);
  build_next(-1);
  replay(*remote);
  left_click_seen = 1;
  EXPECT_EQ(remote->hit_test(), -1);
}

// A host that numbers no screen: the machine reads its screens as ever and sends 0 back.
TEST_F(RemoteDisplayTest, AScreenWithoutANumberIsReadAsEver) {
  serve_remote();
  build_screen(host());
  host().send_full_screen(nullptr, 1);
  auto numbered = std::make_unique<DISPLAY>(0);
  replay(*numbered);
  ASSERT_GE(sent[0].size(), 4u);
  sent[0].resize(sent[0].size() - 4);
  auto remote = std::make_unique<DISPLAY>(0);
  remote->screen_number = 5;
  replay(*remote);
  EXPECT_EQ(remote->screen_number, 0u);
  EXPECT_EQ(remote->screen_ready, 1);
  expect_same_tables(*numbered, *remote);
  sent.clear();
  ASSERT_EQ(remote->send_widget_input(nullptr, 2), 1);
  MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
  in.take(sent[0].data(), int32_t(sent[0].size()));
  EXPECT_EQ(host().interpret_message(nullptr, 1, in), 2);
}

TEST_F(RemoteDisplayTest, AMessageThatFillsTheBufferGoesAndAScreenTooLargeIsRefusedWhole) {
  MESSAGE_BUFFER m(MESSAGE_BUFFER_SIZE);
  m.start(MSG_PRINT_LINE);
  std::vector<uint8_t> filler(MESSAGE_MAX_LENGTH - 1, 'a');
  ASSERT_EQ(m.put_bytes(filler.data(), int32_t(filler.size())), 1);
  EXPECT_EQ(display_send(nullptr, 1, m), MESSAGE_MAX_LENGTH);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), std::size_t(MESSAGE_MAX_LENGTH));
  {
    BoxRecorder boxes;
    EXPECT_EQ(m.put_u8(1), 0);
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_EQ(display_send(nullptr, 1, m), 0);  // a message that lost a field never goes
  }

  serve_remote();
  std::string text(200, 'w');
  for (int i = 0; i < DISPLAY_MAX_GUIOS; ++i) {
    text[0] = static_cast<char>('A' + i % 26);
    host().add_guio(GUIO_LABEL, 1, 1, 50, 20, 0, 0, 0, 0, 0, 1, 1, 0, text.c_str(), 0, i, 0, -1);
  }
  sent.clear();
  BoxRecorder boxes;
  host().send_full_screen(nullptr, 1);
  // The new screen and the AREA table went; the widget table did not, nor anything after.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1][0], MSG_AREA_TABLE);
  ASSERT_EQ(boxes.count(), 2u);  // the field that did not fit, then the failed send
  EXPECT_NE(boxes.texts()[0].find("network"), std::string::npos);
  EXPECT_EQ(boxes.boxes()[1].caption, "Network Error");
}

TEST_F(RemoteDisplayTest, NamesFromTheHostStayInsideTheReceiversFolders) {
  struct Case {
    const char* path;
    int picture;
    const char* key;  // null: refused
    const char* file;
  };
  const Case cases[] = {
      {"c:\\game\\pictures\\back\\pitch.rgn", 1, "KV3_PICTURES", "back\\pitch.rgn"},
      {"back\\pitch.rgn", 1, "KV3_PICTURES", "back\\pitch.rgn"},
      {"C:\\KV\\Sounds\\Crowd.wav", 0, "KV3_SOUNDS", "crowd.wav"},
      {"x:\\game\\data\\faces\\a.rgn", 1, "KV3_DATA", "faces\\a.rgn"},
      {"/etc/passwd", 1, nullptr, nullptr},
      {"\\\\server\\share\\x.rgn", 1, nullptr, nullptr},
      {"c:\\windows\\win.ini", 0, nullptr, nullptr},
      {"pictures\\..\\..\\secret", 1, nullptr, nullptr},
      {"..\\x.wav", 0, nullptr, nullptr},
      {"sounds/../x.wav", 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    char out[MAKE_PATH_SIZE] = "junk";
    const int ok = map_data_path(c.path, c.picture, out, sizeof out);
    if (!c.key) {
      EXPECT_EQ(ok, 0) << c.path;
      EXPECT_STREQ(out, "") << c.path;
    } else {
      EXPECT_EQ(ok, 1) << c.path;
      EXPECT_EQ(std::string(out), std::string(make_path(c.key, c.file))) << c.path;
    }
  }
  char out[16];
  EXPECT_EQ(map_data_path("", 1, out, sizeof out), 1);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(map_data_path("\\", 1, out, sizeof out), 1);
  EXPECT_STREQ(out, "\\");
}

// The background a new screen names, as the receiving machine takes it: a name it cannot
// map (the host's mark for none chosen, ":", among them) is the default picture as the
// host's unreadable picture is; an empty one keeps the screen.
TEST_F(RemoteDisplayTest, ANewScreensBackgroundIsMappedOrTheDefaultPicture) {
  struct Case {
    const char* sent;
    std::string taken;
  };
  const Case cases[] = {
      {"c:\\game\\pictures\\back\\pitch.rgn", make_path("KV3_PICTURES", "back\\pitch.rgn")},
      {":", "\\"},
      {"/etc/passwd", "\\"},
      {"\\", "\\"},
      {"", ""},
  };
  auto remote = std::make_unique<DISPLAY>(0);
  for (const Case& c : cases) {
    MESSAGE_BUFFER m(MESSAGE_BUFFER_SIZE);
    m.start(MSG_NEW_SCREEN);
    m.put_str(c.sent);
    m.put_u8(0);
    m.put_i16(0);
    m.put_i16(0);
    m.put_u8(0);
    m.put_i16(-1);
    std::strcpy(entry_.background, "junk");
    EXPECT_EQ(feed(*remote, Bytes(m.data, m.data + m.size())), -1) << c.sent;
    EXPECT_EQ(std::string(screen_manager.get_background_name()), c.taken) << c.sent;
  }
}

TEST_F(RemoteDisplayTest, SoundsOnARemoteMachineAnswerWithTheirSlot) {
  serve_remote();
  int slot = 7;
  send_play_sound(&slot, PAN_CENTRE, "c:\\kv\\sounds\\goal.wav", 0);
  EXPECT_EQ(slot, 255);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0][0], MSG_PLAY_SOUND);

  // The remote machine has no sound: it answers 255.
  auto remote = std::make_unique<DISPLAY>(0);
  SOUND* saved = game_sound;
  game_sound = nullptr;
  replay(*remote);
  game_sound = saved;
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1][0], MSG_SOUND_STARTED);
  EXPECT_EQ(sent[1][5], 255);
  MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
  in.take(sent[1].data(), int32_t(sent[1].size()));
  host().interpret_message(nullptr, 1, in);
  EXPECT_EQ(slot, 255);
  EXPECT_EQ(is_sound_playing(255), 0);

  // Played in slot 3: the host marks it playing until it is stopped. Another machine
  // cannot answer for it.
  send_play_sound(&slot, PAN_LEFT, "goal.wav", 1);
  Bytes answer = {MSG_SOUND_STARTED, sent.back()[1], sent.back()[2], sent.back()[3], sent.back()[4], 3};
  screen_manager.current_machine = 2;
  in.take(answer.data(), int32_t(answer.size()));
  host().interpret_message(nullptr, 2, in);
  EXPECT_EQ(slot, 255);
  screen_manager.current_machine = 1;
  in.take(answer.data(), int32_t(answer.size()));
  host().interpret_message(nullptr, 1, in);
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(is_sound_playing(3), 1);
  in.take(answer.data(), int32_t(answer.size()));  // the same token again: nobody waits for it
  slot = 0;
  host().interpret_message(nullptr, 1, in);
  EXPECT_EQ(slot, 0);
  sound_playing[1][5] = 1;
  send_stop_sound(255);
  EXPECT_EQ(sent.back(), (Bytes{MSG_STOP_SOUND, 255}));
  EXPECT_EQ(is_sound_playing(3), 0);
  EXPECT_EQ(is_sound_playing(5), 0);
}

TEST_F(RemoteDisplayTest, PrintJobsAreCollectedAndPrintedByMessages) {
  TempDir dir;
  print_settings().folder = dir.path();
  print_settings().spool = false;
  const std::string before = last_print_file();
  send_print();  // no job yet: nothing is printed
  EXPECT_EQ(last_print_file(), before);
  send_print_start(40);
  send_print_line("League table");
  send_print_line(nullptr);
  send_print_blank();
  send_print_line("Page two");
  send_print();
  EXPECT_NE(last_print_file(), before);
  ASSERT_EQ(last_print_pages().size(), 2u);
  EXPECT_EQ(last_print_pages()[0], (std::vector<std::string>{"League table", ""}));
  EXPECT_EQ(last_print_pages()[1], (std::vector<std::string>{"Page two"}));
  send_print_free();
  EXPECT_EQ(d().print_job, nullptr);
  print_settings() = PRINT_SETTINGS();
}

TEST_F(RemoteDisplayTest, ClickLatchesWatchesAndProgressGoThroughTheLocalDisplay) {
  const int16_t w = button(10, 10, 100, 40, "Watch");
  left_click_seen = 1;
  send_clear_left_click();
  EXPECT_EQ(left_click_seen, 0);
  send_left_click_watch(w);
  EXPECT_EQ(d().left_click_widget, w);
  send_progress("Saving game", 1, 4, 0);
  EXPECT_EQ(d().screen_ready, 0);
  // A list scrolled on the remote machine is noted for the front seat.
  MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
  d().add_area(0, 0, 100, 100, 1, nullptr, 3, nullptr, 0, 0, -1);
  const uint8_t scrolled[] = {MSG_LIST_SCROLLED, 0, 0, 12, 0, 0, 0};
  in.take(scrolled, sizeof scrolled);
  d().interpret_message(nullptr, 1, in);
  EXPECT_EQ(screen_manager.front_seat().scroll_area, 0);
  EXPECT_EQ(screen_manager.front_seat().scroll_row, 12);
  const uint8_t closed[] = {MSG_CLOSED};
  in.take(closed, sizeof closed);
  EXPECT_EQ(d().interpret_message(nullptr, 1, in), -2);
}

}  // namespace
