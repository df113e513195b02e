// Every test starts with the game's generator as a new process has it: what a test draws
// does not follow from the tests that ran before it in its process (a shard of the
// sanitizer tier, a shuffled order), and it draws as it does run alone.
#include <gtest/gtest.h>

#include "platform/textutil.h"

namespace {

class FreshRandom : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { restart_random(); }
};

const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRandom);
  return true;
}();

}  // namespace
