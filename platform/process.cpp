// One copy at a time, the current folder, and starting programs.
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"

extern char** environ;

namespace {
int g_lock_fd = -1;
std::string g_lock_identity;
}  // namespace

std::string instance_lock_identity() { return g_lock_fd >= 0 ? g_lock_identity : std::string(); }

InstanceLock acquire_instance_lock(const char* path) {
  // Once a lock is held, a further call succeeds whatever path it names, and the first lock file
  // stays the one in force.
  if (g_lock_fd >= 0) return InstanceLock::held;
  if (!path || !*path) return InstanceLock::unavailable;
  const int fd = ::open(os_path(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return InstanceLock::unavailable;
  // LOCK_NB returns at once when another process has the lock, instead of waiting for it. errno is
  // saved before close can overwrite it.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(fd);
    return why == EWOULDBLOCK ? InstanceLock::taken : InstanceLock::unavailable;
  }
  // The descriptor stays open on purpose, because the lock lasts only as long as it does.
  g_lock_fd = fd;
  char real[PATH_MAX];
  g_lock_identity = ::realpath(os_path(path).c_str(), real) ? real : os_path(path);
  return InstanceLock::held;
}

void release_instance_lock() {
  if (g_lock_fd < 0) return;
  // Closing drops the lock once no other copy of the descriptor is open, so a forked
  // child that lets go of its copy leaves its parent's lock alone.
  ::close(g_lock_fd);
  g_lock_fd = -1;
}

int change_current_folder(const char* path) {
  if (!path || !*path) return 0;
  return ::chdir(os_path(path).c_str()) == 0 ? 1 : 0;
}

int start_program_again(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return 0;
  char exe[PATH_MAX];
  // readlink writes no terminator, so one byte of the buffer is held back for it.
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return 0;
  exe[n] = 0;
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // The child tells through this pipe why its exec failed; a pipe closed unwritten
  // means the new program runs.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return 0;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return 0;
  }
  if (pid == 0) {
    // Only what the new program opens for itself is open in it.
    const long limit = ::sysconf(_SC_OPEN_MAX);
    // The write end of the pipe is spared because a failed exec still has to report through it. It
    // is close-on-exec, so a successful exec closes it.
    for (int fd = 3; fd < (limit > 0 && limit < 65536 ? limit : 65536); ++fd)
      if (fd != report[1]) ::close(fd);
    ::execv(exe, argv.data());
    const int why = errno;
    ssize_t ignored = ::write(report[1], &why, sizeof why);
    (void)ignored;
    ::_exit(127);
  }
  ::close(report[1]);
  // The parent's own write end had to be closed first, or the read would never see end of file.
  // Zero bytes then mean the exec succeeded; any bytes are the child's errno.
  int why = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &why, sizeof why);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  // The failed child is about to exit, so it is waited for here and leaves no zombie.
  if (got > 0) {
    ::waitpid(pid, nullptr, 0);
    return 0;
  }
  return 1;
}

namespace {
bool write_whole(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  return move_whole(size, [&](std::size_t done) { return ::write(fd, bytes + done, size - done); });
}
bool read_whole(int fd, void* out, std::size_t size) {
  auto* bytes = static_cast<char*>(out);
  return move_whole(size, [&](std::size_t done) { return ::read(fd, bytes + done, size - done); });
}
}  // namespace

int run_in_child(const std::function<std::string()>& work, std::string& answer) {
  answer.clear();
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return 0;
  // Buffered output is flushed before the fork; otherwise the child would inherit a copy and the
  // same text could be written twice.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    return 0;
  }
  if (pid == 0) {
    ::close(pipe_fds[0]);
    take_own_temp_folder();
    const std::string said = work();
    remove_temp_folder();
    // The length goes ahead of the text, so an empty answer can be told from a child that died
    // before answering.
    const uint64_t length = said.size();
    const bool sent = write_whole(pipe_fds[1], &length, sizeof length) && write_whole(pipe_fds[1], said.data(), said.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(pipe_fds[1]);
  uint64_t length = 0;
  // An answer above 1048576 bytes is refused before any memory is set aside for it.
  bool ok = read_whole(pipe_fds[0], &length, sizeof length) && length <= (uint64_t{1} << 20);
  if (ok) {
    answer.resize(static_cast<std::size_t>(length));
    ok = read_whole(pipe_fds[0], answer.data(), answer.size());
  }
  ::close(pipe_fds[0]);
  int status = 0;
  // The read end is already closed here, so a child still writing a refused answer is stopped by
  // the broken pipe and cannot block this wait for ever.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A complete answer counts only if the child also exited with 0; otherwise the text is discarded
  // and the result is -1.
  ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!ok) answer.clear();
  return ok ? 1 : -1;
}

int start_program(const char* program, const std::vector<std::string>& arguments) {
  if (!program || !*program || arguments.empty()) return 0;
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  return ::posix_spawnp(&pid, program, nullptr, nullptr, argv.data(), environ) == 0 ? 1 : 0;
}
