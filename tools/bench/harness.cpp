/*
 * Runs each game measurement in a forked child and brings its figures back through a file.
 * runInChild makes a temporary folder, measureInto plays the game there and writes pairs of name
 * and value, and the parent waits, reads them into the benchmark's counters and removes the
 * folder. The clocks, the memory reading and quantile serve the measurements themselves.
 */
#include "bench/harness.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "engine/log.h"
#include "support/allocation_count.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;
using Measure = std::function<Figures(Driver&)>;

double millisecondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The exit status of the child process.
int measureInto(const fs::path& folder, const Measure& measure) {
  try {
    World world;
    Driver driver(folder / "home", world);
    std::ofstream report(folder / "figures");
    // The figures are written only once the measurement has returned, so one that throws leaves
    // the file empty.
    for (const auto& [name, value] : measure(driver)) report << name << ' ' << value << '\n';
    return loggedErrorCount() > 0;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}

void runInChild(benchmark::State& state, const Measure& measure) {
  std::string folder = fs::temp_directory_path() / "quarvel-bench-XXXXXX";
  if (!mkdtemp(folder.data())) return state.SkipWithError("cannot make a temporary folder");
  for (auto _ : state) {
    const pid_t child = fork();
    // _exit keeps the child from running the parent's exit handlers and from flushing its copied
    // output buffers.
    if (child == 0) _exit(measureInto(folder, measure));
    // Stays non-zero, and so counts as a failure, if waitpid itself fails.
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) state.SkipWithError("the game failed");
  }
  std::ifstream report(fs::path(folder) / "figures");
  for (std::string name; report >> name;) report >> state.counters[name].value;
  fs::remove_all(folder);
}

}  // namespace

void addGameBenchmark(const std::string& name, const Measure& measure) {
  benchmark::RegisterBenchmark(name.c_str(), runInChild, measure)->Iterations(1)->Unit(benchmark::kSecond);
}

double threadMilliseconds() { return millisecondsOn(CLOCK_THREAD_CPUTIME_ID); }

double processMilliseconds() { return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID); }

int64_t allocationCount() { return allocations; }

double memoryMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel's kB are 1024 bytes and the result's megabytes a million: 500000 kB gives 512.
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) * 1024 / 1e6;
  }
  throw std::runtime_error("the system does not report " + field);
}

double quantile(std::vector<double> samples, double share) {
  // Takes the nearest sample without interpolating: 0.99 of 3600 samples is index 3563. There must
  // be at least one sample.
  std::ranges::sort(samples);
  return samples.at(std::lround(share * static_cast<double>(samples.size() - 1)));
}

}  // namespace quarvel
