// Generated worlds for the database tests, each in the test's own folder.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/db_files.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/program_hooks.h"
#include "support/temp_dir.h"
#include "tools/worldgen/worldgen.h"

inline std::string make_world(const TempDir& dir, WorldgenOptions options = {}, const char* sub = "world",
                              const char* recipe = "tiny.txt") {
  options.recipe = std::string(KV_WORLD_RECIPES) + "/" + recipe;
  options.out_folder = dir.path() + "/" + sub;
  std::string error;
  EXPECT_TRUE(generate_world(options, error)) << error;
  return options.out_folder;
}

// A copy of the build's own generation of a recipe's world ("tiny.txt", "keys.txt"): a
// fresh generation under the sanitizers costs seconds a test, and the generator's own
// tests check that a fresh generation gives the same files.
inline std::string built_world(const TempDir& dir, const char* sub = "world", const char* recipe = "tiny.txt") {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(KV_BUILT_WORLDS) / fs::path(recipe).stem();
  const fs::path to = fs::path(dir.path()) / sub;
  std::error_code ec;
  fs::create_directories(to, ec);
  for (const auto& e : fs::directory_iterator(from, ec)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("player_setup")) continue;  // the set-up files written beside the tiny world
    fs::copy_file(e.path(), to / name, ec);
    EXPECT_FALSE(ec) << name << ": " << ec.message();
  }
  EXPECT_TRUE(fs::exists(to / "index.dat")) << "no built world at " << from;
  // A game on the world plays its first days' matches through the engine, which reads the
  // commentary events of the game's data folder.
  const fs::path events = fs::path(KV_DATA_BUILD) / "data" / "events_eng.cfg";
  if (fs::exists(events) && !fs::exists(to / "events_eng.cfg")) fs::copy_file(events, to / "events_eng.cfg", ec);
  return to.string();
}

// The boxes shown while in scope: the keys of the missing-index reports (the key is in the
// scratch text, the box shows the error line) apart from every other box. The program
// counts as not initialised meanwhile, so that no box goes to a game's own drawing.
class LoadBoxes {
 public:
  LoadBoxes() : previous_(message_box_sink()), hooks_(program_hooks()) {
    current() = this;
    PROGRAM_HOOKS hooks = hooks_;
    hooks.initialised = nullptr;
    set_program_hooks(hooks);
    set_system_message_box(note);
    set_message_box_sink(MessageBoxSink::interactive);
  }
  ~LoadBoxes() {
    set_message_box_sink(previous_);
    set_system_message_box(nullptr);
    set_program_hooks(hooks_);
    current() = nullptr;
  }
  LoadBoxes(const LoadBoxes&) = delete;
  LoadBoxes& operator=(const LoadBoxes&) = delete;

  std::vector<std::string> missing;  // "ENGLAND" for "Unable to find the ENGLAND index"
  std::vector<RecordedMessageBox> others;

 private:
  static LoadBoxes*& current() {
    static LoadBoxes* box = nullptr;
    return box;
  }
  static void note(const char* caption, const char* text, bool quit) {
    LoadBoxes* self = current();
    // The box shows this module's error line with the scratch text that names the key.
    const std::string line = text, module = "v3.89 SDL index_globals.cpp ";
    const std::string scratch = scratch_text, head = "Unable to find the ", tail = " index";
    const std::size_t digits = line.find_first_not_of("0123456789", module.size());
    const bool index_box = line.starts_with(module) && digits != std::string::npos && digits > module.size() &&
                           line.substr(digits) == " (" + scratch + ")" && std::string(caption) == "Error" &&
                           scratch.starts_with(head) && scratch.ends_with(tail) &&
                           scratch.size() > head.size() + tail.size();
    if (index_box && !quit)
      self->missing.push_back(scratch.substr(head.size(), scratch.size() - head.size() - tail.size()));
    else
      self->others.push_back({caption, text});
    scratch_text[0] = 0;
  }
  MessageBoxSink previous_;
  PROGRAM_HOOKS hooks_;
};

// Every checked key of the check list in order, less those found.
inline std::vector<std::string> checked_keys_except(const std::vector<std::string>& found) {
  std::vector<std::string> out;
  for (IndexKind kind : {IndexKind::colour, IndexKind::nation, IndexKind::competition, IndexKind::continent,
                         IndexKind::award, IndexKind::club})
    for (const IndexKey& key : index_keys(kind))
      if (key.checked && std::find(found.begin(), found.end(), key.key) == found.end()) out.push_back(key.key);
  return out;
}

// Frees the world after each test so the next starts from nothing.
class WorldTest : public ::testing::Test {
 protected:
  void TearDown() override { free_world_database(); }
  // Loads with the load's boxes kept in missing_keys and load_boxes; any box other than a
  // missing-index report fails the test unless other boxes are expected.
  // With archive set the world is a saved game's.
  int load(const std::string& world, bool other_boxes_expected = false, int archive = 0) {
    LoadBoxes boxes;
    const int result = load_database(world.c_str(), archive);
    missing_keys = boxes.missing;
    load_boxes = boxes.others;
    if (!other_boxes_expected)
      for (const RecordedMessageBox& b : load_boxes) ADD_FAILURE() << "unexpected box [" << b.caption << "] " << b.text;
    return result;
  }
  TempDir dir;
  std::vector<std::string> missing_keys;
  std::vector<RecordedMessageBox> load_boxes;
};
