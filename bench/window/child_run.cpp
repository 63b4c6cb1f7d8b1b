/*
 * Starts the running executable again as a child with its standard output on a pipe, and turns the
 * lines it writes there into times since the spawn. The pipe is read to its end before the exit
 * status is collected and the report parsed; a failed start, an unclean exit or a missing paint
 * mark throws.
 */
#include "child_run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sstream>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace {

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// The pointers lead into the strings of texts, so texts must outlive the result and stay unchanged
// while it is used.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) {
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

void Check(bool ok, const char* what) {
  if (!ok) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
  }
}

std::string ReadAll(int descriptor) {
  std::string text;
  char buffer[512];
  ssize_t count = 0;
  while ((count = read(descriptor, buffer, sizeof buffer)) != 0) {
    if (count < 0 && errno == EINTR) {
      continue;
    }
    Check(count > 0, "read");
    text.append(buffer, static_cast<size_t>(count));
  }
  return text;
}

// With a spawn at 5000000000 ns, the line "paint 5120000000 40000" gives 120 ms and 40000 KiB. A
// repeated name keeps its last values.
ChildMarks ParseMarks(const std::string& report, std::int64_t spawnNanoseconds) {
  ChildMarks marks;
  std::istringstream lines(report);
  std::string name;
  std::int64_t nanoseconds = 0;
  long peakKiB = 0;
  while (lines >> name >> nanoseconds >> peakKiB) {
    marks[name] = {static_cast<double>(nanoseconds - spawnNanoseconds) / 1e6, peakKiB};
  }
  return marks;
}

}  // namespace

ChildMarks RunChild(std::string_view mode) {
  int pipeEnds[2];
  Check(pipe(pipeEnds) == 0, "pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

  std::vector<std::string> arguments = {"startup_bench", std::string(mode)};
  const std::vector<char*> argv = NullTerminated(arguments);

  pid_t child = 0;
  const std::int64_t spawnNanoseconds = MonotonicNanoseconds();
  const int spawnError =
      posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds a write end open, ReadAll would never see the end of the pipe.
  close(pipeEnds[1]);
  // posix_spawn returns its error instead of setting errno, which Check reads.
  errno = spawnError;
  Check(spawnError == 0, "posix_spawn");

  // Read before waiting: a child blocked on a full pipe would never exit.
  const std::string report = ReadAll(pipeEnds[0]);
  close(pipeEnds[0]);
  int status = 0;
  Check(waitpid(child, &status, 0) == child, "waitpid");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the " + std::string(mode) + " window did not start cleanly");
  }
  ChildMarks marks = ParseMarks(report, spawnNanoseconds);
  if (!marks.contains("paint")) {
    throw std::runtime_error("the " + std::string(mode) + " window never painted");
  }
  return marks;
}
