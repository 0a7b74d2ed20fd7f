#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace quarvel {

// Warnings and errors go to standard error. Information is dropped unless the log is verbose.
void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);
void setLogVerbose(bool verbose);
int loggedErrorCount();

// Ends the program with its message and a non-zero status, whichever callback or task it is thrown from.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs one callback of the frame. Any other exception is logged and ends only that callback.
template <class Callback>
void runGuarded(Callback&& callback) {
  try {
    callback();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& failure) {
    logError(failure.what());
  }
}

}  // namespace quarvel
