/*
 * Checks how a failure is worded and where it goes. The source name and line number become one
 * error line, which is shown in a message box, or handed to the innermost failure log while one
 * exists; a fatal failure also runs the shutdown and ends the process.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/failure.h"
#include "support/boxes.h"
#include "support/test_program.h"

TEST(FailureLine, FormsWithAndWithoutDescription) {
  EXPECT_STREQ(make_error_line("main", 169), "v3.89 SDL main.cpp 169");
  // An empty description counts as none, so no empty brackets appear.
  EXPECT_STREQ(make_error_line("main", 169, ""), "v3.89 SDL main.cpp 169");
  EXPECT_STREQ(make_error_line("file_llist", 543, "FILE_LLIST::get_nodes() : Could not allocate memory"),
               "v3.89 SDL file_llist.cpp 543 (FILE_LLIST::get_nodes() : Could not allocate memory)");
}

TEST(FailureLine, PlainFailureShowsTheErrorLineUnderError) {
  BoxRecorder boxes;
  int latch = 1;
  set_left_button_latch(&latch);
  report_failure("utils", 6846);
  // The latch is a local variable, so its address is withdrawn before the test can return.
  set_left_button_latch(nullptr);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "Error");
  EXPECT_EQ(boxes.boxes()[0].text, "v3.89 SDL utils.cpp 6846");
  EXPECT_EQ(latch, 0) << "the click that closed the box must not count as input";
}

TEST(FailureLine, WordedFailureEmbedsTheLine) {
  BoxRecorder boxes;
  report_failure("file_llist", 554, "FILE_LLIST::get_nodes() : Could not open file", FailureKind::disk_io);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "Disk I/O Error");
  EXPECT_EQ(boxes.boxes()[0].text,
            "Unable to access data from disk.\nDebug Info: v3.89 SDL file_llist.cpp 554 "
            "(FILE_LLIST::get_nodes() : Could not open file)\nUnable to access required data from "
            "disk, this could be caused by the file containing the data being locked or corrupted.");
}

TEST(FailureLine, FatalFailureShutsDownAndExitsWithMinusOne) {
  // The statement runs in a child process, so neither the exit nor the shutdown handler touches
  // the other tests. An exit code keeps only 8 bits, which turns -1 into 255. The pattern also
  // fixes the order: the error line is written before the shutdown runs.
  EXPECT_EXIT(
      {
        set_message_box_sink(MessageBoxSink::log);
        test_program::initialised = true;
        test_program::on_shutdown([] { std::fputs("shutdown ran\n", stderr); });
        fatal_failure("main", 12);
      },
      ::testing::ExitedWithCode(255), "v3.89 SDL main.cpp 12.*shutdown ran");
}

// Under a failure log, failures go to the log and are counted there, the innermost log
// taking them; once it is gone, boxes again.
TEST(FailureLine, AFailureLogTakesFailuresInPlaceOfTheBox) {
  BoxRecorder boxes;
  {
    FailureLog outer("outer");
    report_failure("network", 64);
    {
      FailureLog inner("inner");
      report_failure("display", 802, nullptr, FailureKind::network);
      EXPECT_EQ(inner.count(), 1);
    }
    // Still 1: the inner log took the second failure and did not pass it on.
    EXPECT_EQ(outer.count(), 1);
    EXPECT_STREQ(error_line, "v3.89 SDL display.cpp 802");
  }
  EXPECT_EQ(boxes.count(), 0u);
  report_failure("network", 64);
  EXPECT_EQ(boxes.count(), 1u);
}
