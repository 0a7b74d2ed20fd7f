#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace quarvel {

// Plays `run` in a child process and returns its exit status: 1 when an expectation failed there. Called before the
// test itself touches the records, this is an earlier launch of the game that leaves nothing but its files.
inline int inEarlierRun(const std::function<void()>& run) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    EXPECT_NO_THROW(run());
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace quarvel
