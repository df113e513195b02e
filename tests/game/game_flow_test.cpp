// The platform layer reaches the game only through the hooks the game's command line sets.
#include "game/game_flow.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/failure.h"
#include "platform/program_hooks.h"
#include "support/test_program.h"

namespace {
// Checks that set_command_line gives the platform layer working hooks to the game's options,
// initialised flag and shutdown steps. TearDown reinstalls the test program's hooks, which each
// test has replaced.
class GameHooks : public ::testing::Test {
 protected:
  void TearDown() override {
    set_command_line("");
    game_initialised = 0;
    test_program::install();
  }
};
}  // namespace

TEST_F(GameHooks, TheCommandLineHandsThePlatformItsHooks) {
  set_command_line("-IgnoreEnv");
  // The option was set in mixed case and is found in lower case.
  EXPECT_TRUE(program_has_option("-ignoreenv"));
  EXPECT_FALSE(program_has_option("-headless"));
  game_initialised = 1;
  EXPECT_TRUE(program_initialised());
  game_initialised = 0;
  EXPECT_FALSE(program_initialised());
}

TEST_F(GameHooks, AFatalFailureRunsTheGamesShutdown) {
  // fatal_failure ends the process, so it runs in a child whose exit code and stderr are matched.
  EXPECT_EXIT(
      {
        set_message_box_sink(MessageBoxSink::log);
        set_command_line("");
        add_shutdown_step([] { std::fputs("game shut down\n", stderr); });
        fatal_failure("main", 12);
      },
      ::testing::ExitedWithCode(255), "main.cpp 12.*game shut down");
}
