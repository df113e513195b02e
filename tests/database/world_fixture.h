// Generated worlds for the database tests, each in the test's own folder.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "database/database.h"
#include "support/temp_dir.h"
#include "tools/worldgen/worldgen.h"

inline std::string make_world(const TempDir& dir, WorldgenOptions options = {}, const char* sub = "world") {
  options.recipe = std::string(KV_WORLD_RECIPES) + "/tiny.txt";
  options.out_folder = dir.path() + "/" + sub;
  std::string error;
  EXPECT_TRUE(generate_world(options, error)) << error;
  return options.out_folder;
}

// Frees the world after each test so the next starts from nothing.
class WorldTest : public ::testing::Test {
 protected:
  void TearDown() override { free_world_database(); }
  TempDir dir;
};
