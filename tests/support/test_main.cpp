#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/failure.h"
#include "support/test_program.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  test_program::install();
  // The game's data folder is the build's generated one.
  setenv("QM_DATA", KV_TEST_DATA, 0);
  setenv("KV3_DATA", KV_TEST_DATA, 0);
  setenv("KV3_TACTICS", KV_TEST_DATA, 0);
  // A box nobody expected is a failure of the running test.
  set_message_box_sink(MessageBoxSink::fail);
  set_message_box_fail_handler([](const char* caption, const char* text) {
    ADD_FAILURE() << "unexpected message box [" << caption << "] " << text;
    recorded_message_boxes().clear();
  });
  return RUN_ALL_TESTS();
}
