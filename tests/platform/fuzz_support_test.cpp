// The fuzz targets' own folder: made under the system's temporary folder, holding the
// game's temporary folder, and gone with everything in it once the target has ended.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_support.h"
#include "platform/files.h"
#include "support/temp_dir.h"

TEST(FuzzFolder, HoldsTheGamesTemporaryFolderAndIsRemovedAtExit) {
  TempDir system_temp;
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    setenv("TMPDIR", system_temp.path().c_str(), 1);
    const std::string& folder = fuzz_folder();
    std::ofstream(folder + "/input") << "x";
    std::ofstream(std::string(temp_folder()) + "/eng.lng") << "x";
    const bool inside = folder.rfind(system_temp.path() + "/kvfuzz-", 0) == 0 &&
                        std::string(temp_folder()) == folder + "/temp";
    const char answer = inside ? 'y' : 'n';
    if (write(pipe_ends[1], &answer, 1) != 1) _exit(2);
    std::exit(0);  // as a target leaves at the end of its run
  }
  close(pipe_ends[1]);
  char answer = 0;
  EXPECT_EQ(read(pipe_ends[0], &answer, 1), 1);
  close(pipe_ends[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(answer, 'y');
  EXPECT_TRUE(std::filesystem::is_empty(system_temp.path()));
}
