#include "game/game_flow.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/failure.h"
#include "platform/program_hooks.h"
#include "support/test_program.h"

namespace {
int g_steps_run = 0;
void count_step() { ++g_steps_run; }

class GameFlow : public ::testing::Test {
 protected:
  void TearDown() override {
    init_game("");
    game_initialised = 0;
    test_program::install();
  }
};
}  // namespace

TEST_F(GameFlow, ShutdownRunsStepsOnceAndClearsInitialised) {
  g_steps_run = 0;
  game_initialised = 1;
  add_shutdown_step(count_step);
  shutdown_game();
  shutdown_game();
  EXPECT_EQ(g_steps_run, 1);
  EXPECT_EQ(game_initialised, 0);
}

TEST_F(GameFlow, CommandLineIsLowered) {
  const char* argv[] = {"kv0001", "-Windowed", "-IgnoreEnv", "-SEED", "42"};
  init_game(5, argv);
  EXPECT_STREQ(lowered_command_line(), "-windowed -ignoreenv -seed 42");
  EXPECT_TRUE(command_line_has("-ignoreenv"));
  EXPECT_FALSE(command_line_has("-nosound"));
}

// The platform layer reaches the game only through the hooks init_game sets.
TEST_F(GameFlow, InitGameHandsThePlatformItsHooks) {
  init_game("-IgnoreEnv");
  EXPECT_TRUE(program_has_option("-ignoreenv"));
  EXPECT_FALSE(program_has_option("-headless"));
  game_initialised = 1;
  EXPECT_TRUE(program_initialised());
  game_initialised = 0;
  EXPECT_FALSE(program_initialised());
}

TEST_F(GameFlow, AFatalFailureRunsTheGamesShutdown) {
  EXPECT_EXIT(
      {
        set_message_box_sink(MessageBoxSink::log);
        init_game("");
        game_initialised = 1;
        add_shutdown_step([] { std::fputs("game shut down\n", stderr); });
        fatal_failure("main", 12);
      },
      ::testing::ExitedWithCode(255), "main.cpp 12.*game shut down");
}
