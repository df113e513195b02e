// One copy at a time and the current folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/process.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

TEST(InstanceLock, HeldOnceUntilReleased) {
  TempDir dir;
  const std::string lock = dir.file("kv0001.lock");
  ASSERT_EQ(acquire_instance_lock(lock.c_str()), InstanceLock::held);
  EXPECT_EQ(acquire_instance_lock(lock.c_str()), InstanceLock::held) << "asking again changes nothing";

  // Another process finds it taken, and free once it is released.
  auto other = [&] {
    // A real second process is needed, since asking again within this one just answers held.
    const pid_t pid = fork();
    if (pid == 0) {
      release_instance_lock();  // its copy of the descriptor; the parent keeps the lock
      // The answer travels as the exit status. _exit ends the child here; returning would let it
      // run the remaining tests and clean up the parent's folder.
      _exit(static_cast<int>(acquire_instance_lock(lock.c_str())));
    }
    int status = 0;
    // Waiting also makes sure the child is gone, and with it any lock it took, before the parent
    // goes on.
    waitpid(pid, &status, 0);
    // A child that was killed by a signal counts as unavailable, which neither check below
    // accepts.
    return WIFEXITED(status) ? static_cast<InstanceLock>(WEXITSTATUS(status)) : InstanceLock::unavailable;
  };
  EXPECT_EQ(other(), InstanceLock::taken);
  release_instance_lock();
  EXPECT_EQ(other(), InstanceLock::held);
  // Called with nothing held by this process, which must do no harm.
  release_instance_lock();
}

TEST(InstanceLock, AFolderThatIsNotThereGivesNoLock) {
  TempDir dir;
  // The missing folder is not created, and the answer differs from taken, so a caller can tell the
  // two apart.
  EXPECT_EQ(acquire_instance_lock(dir.file("gone/kv0001.lock").c_str()), InstanceLock::unavailable);
  EXPECT_EQ(acquire_instance_lock(""), InstanceLock::unavailable);
  EXPECT_EQ(acquire_instance_lock(nullptr), InstanceLock::unavailable);
}

TEST(CurrentFolder, ChangesOnlyToAFolderThatIsThere) {
  TempDir dir;
  // Declared after dir, so it is destroyed before it.
  ScopedCwd keep(std::filesystem::current_path().string());
  EXPECT_EQ(change_current_folder(dir.file("gone").c_str()), 0);
  EXPECT_EQ(change_current_folder(""), 0);
  ASSERT_EQ(change_current_folder(dir.path().c_str()), 1);
  // The temporary path may lead through symbolic links, while the current path is reported
  // resolved; canonical brings both to the same form.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(dir.path()));
}

TEST(StartProgramAgain, NothingToStartGivesZero) { EXPECT_EQ(start_program_again({}), 0); }

}  // namespace
