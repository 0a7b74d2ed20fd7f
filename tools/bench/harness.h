#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quarvel {

class Driver;

// What a measurement found, by name. The names carry their units.
using Figures = std::map<std::string, double>;

// Registers a benchmark whose counters are the figures. It runs once, in a process of its own with a fresh home, since
// a process can hold only one game. An exception, or an error in the game's log, fails it.
void addGameBenchmark(const std::string& name, const std::function<Figures(Driver&)>& measure);

void addBattleBenchmarks();
void addActionBenchmarks();
void addDrawingBenchmarks();
void addBigNumberBenchmarks();
void addTextBenchmarks();

// Processor time leaves out the waits for the disk and for other programs.
double threadMilliseconds();
double processMilliseconds();

template <class Work>
double millisecondsOf(Work&& work, double (*clock)() = threadMilliseconds) {
  const double before = clock();
  work();
  return clock() - before;
}

// The calls of operator new on this thread so far.
int64_t allocationCount();
// A line of /proc/self/status, such as "VmRSS".
double memoryMegabytes(const std::string& field);

// The value that this share of the samples does not exceed: 0.5 is the median, 1 the largest.
double quantile(std::vector<double> samples, double share);

}  // namespace quarvel
