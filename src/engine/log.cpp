#include "engine/log.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>

namespace quarvel {
namespace {

std::atomic<bool> verboseLog = false;
std::atomic<int> errorCount = 0;

// A closed or full standard error must not stop the game, so this is not fmt::print, which would throw.
void write(std::string_view level, std::string_view message) {
  std::fputs(fmt::format("{}: {}\n", level, message).c_str(), stderr);
}

}  // namespace

void logInfo(std::string_view message) {
  if (verboseLog) write("info", message);
}

void logWarning(std::string_view message) { write("warning", message); }

void logError(std::string_view message) {
  ++errorCount;
  write("error", message);
}

void setLogVerbose(bool verbose) { verboseLog = verbose; }

int loggedErrorCount() { return errorCount; }

}  // namespace quarvel
