#include "platform/message_buffer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/boxes.h"

namespace {

TEST(MessageBuffer, FieldsAreLittleEndianAndTextsCarryTheirNul) {
  MESSAGE_BUFFER m(64);
  m.start(8);
  m.put_i16(-2);
  m.put_u32(0x11223344);
  m.put_str("");
  m.put_str(nullptr);
  m.put_str("ab");
  const uint8_t expected[] = {8, 0xFE, 0xFF, 0x44, 0x33, 0x22, 0x11, 1, 0, 0, 1, 0, 0, 3, 0, 'a', 'b', 0};
  ASSERT_EQ(m.length, static_cast<int32_t>(sizeof expected));
  EXPECT_EQ(std::memcmp(m.data, expected, sizeof expected), 0);

  m.length = 0;
  uint8_t type = 0;
  int16_t i = 0;
  uint32_t u = 0;
  char text[3] = "zz";
  EXPECT_TRUE(m.get_u8(&type) && m.get_i16(&i) && m.get_u32(&u) && m.get_str(text, sizeof text));
  EXPECT_EQ(type, 8);
  EXPECT_EQ(i, -2);
  EXPECT_EQ(u, 0x11223344u);
  EXPECT_STREQ(text, "");
}

TEST(MessageBuffer, FieldsThatDoNotFitAreLeftOutWithTheNetworkLine) {
  BoxRecorder boxes;
  MESSAGE_BUFFER m(4);
  m.start(1);
  EXPECT_EQ(m.put_i32(5), 0);  // 1 + 4 > 4
  // The message is incomplete now: nothing more goes into it, and it is never sent.
  EXPECT_EQ(m.put_i16(7), 0);
  EXPECT_EQ(m.length, 1);
  EXPECT_EQ(m.overflow, 1);
  m.start(2);
  EXPECT_EQ(m.overflow, 0);
  EXPECT_EQ(m.put_i16(7), 1);
  EXPECT_EQ(m.length, 3);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_NE(boxes.texts()[0].find("network"), std::string::npos);

  // Reading: past the capacity, or a text longer than its place, is refused.
  boxes.clear();
  m.length = 0;
  m.data[0] = 9, m.data[1] = 0;  // a text of 9 bytes in a 4-byte buffer
  char text[20] = "keep";
  EXPECT_EQ(m.get_str(text, sizeof text), 0);
  EXPECT_STREQ(text, "keep");
  EXPECT_EQ(m.length, 0);
  m.data[0] = 2, m.data[1] = 0, m.data[2] = 'x', m.data[3] = 0;
  EXPECT_EQ(m.get_str(text, 1), 0);  // does not fit the receiver
  EXPECT_EQ(m.get_str(text, sizeof text), 1);
  EXPECT_STREQ(text, "x");
  int32_t value = 99;
  EXPECT_EQ(m.get_i32(&value), 0);
  EXPECT_EQ(value, 99);
  EXPECT_EQ(boxes.count(), 3u);
}

TEST(MessageBuffer, AreaRecordsRoundTripAndBadWeightCountsAreRefused) {
  MESSAGE_BUFFER m(AREA_TABLE_BUFFER_SIZE);
  const uint8_t weights[] = {3, 1};
  m.start(2);
  write_area_record(m, 700, 555, 100, 590, 2, weights, 1, nullptr, 0x1, 0x1234, -1);
  write_area_record(m, 0, 0, 0, 0, 40, weights, 0, nullptr, 0x30, 0, 5);  // 40 columns: no weights sent
  m.length = 1;
  AREA_RECORD r;
  ASSERT_EQ(read_area_record(m, &r), 1);
  EXPECT_EQ(r.x0, 700);  // as given, before clamping
  EXPECT_EQ(r.columns, 2);
  EXPECT_EQ(r.has_column_weights, 1);
  EXPECT_EQ(r.column_weights[0], 3);
  EXPECT_EQ(r.has_row_weights, 0);
  EXPECT_EQ(r.colour, 0x1234);
  ASSERT_EQ(read_area_record(m, &r), 1);
  EXPECT_EQ(r.columns, 40);
  EXPECT_EQ(r.has_column_weights, 0);
  EXPECT_EQ(r.owner, 5);

  BoxRecorder boxes;
  m.start(2);
  write_area_record(m, 0, 0, 10, 10, 2, weights, 1, nullptr, 0, 0, -1);
  m.data[1 + 8 + 2] = 3;  // weight count no longer the column count
  m.length = 1;
  EXPECT_EQ(read_area_record(m, &r), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

}  // namespace
