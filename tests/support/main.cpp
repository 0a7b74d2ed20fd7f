// The game keeps its managers in statics, so every test gets a process of its own. ctest starts them one by one;
// a test program that is run by hand on several tests does the same here.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

#include "engine/sdl/media.h"
#include "platform/storage/folders.h"

namespace {

// Takes over when a run holds more than one test: forks once for each, and lets the child run only that test.
class OneProcessEach : public testing::EmptyTestEventListener {
 public:
  explicit OneProcessEach(char* program) : program_(program) {}

  void OnTestProgramStart(const testing::UnitTest& run) override {
    if (run.test_to_run_count() <= 1) return;
    int failed = 0;
    for (int s = 0; s < run.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *run.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const testing::TestInfo& test = *suite.GetTestInfo(t);
        if (test.should_run() && !passes(std::string(suite.name()) + "." + test.name())) ++failed;
      }
    }
    // _exit flushes nothing.
    std::cout << run.test_to_run_count() - failed << " passed, " << failed << " failed\n" << std::flush;
    _exit(failed == 0 ? 0 : 1);
  }

 private:
  bool passes(const std::string& name) const {
    const pid_t child = fork();
    if (child == 0) {
      const std::string filter = "--gtest_filter=" + name;
      execl("/proc/self/exe", program_, filter.c_str(), "--gtest_brief=1", nullptr);
      _exit(127);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // Before the next test's own output.
    if (status != 0) std::cout << "FAILED: " << name << '\n' << std::flush;
    return status == 0;
  }

  char* program_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach(argv[0]));  // GoogleTest takes ownership.
  quarvel::setUpMedia(quarvel::platform::assetsFolder());
  return RUN_ALL_TESTS();
}
