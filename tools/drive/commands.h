#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace quarvel {

// The rest of a command's line. Taking what is not there is a DriveError.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool empty() const { return rest_.empty(); }
  std::string word();
  double number();
  int integer();
  Vec2 point();
  // Everything that is left.
  std::string text();

 private:
  std::string_view rest_;
};

struct Command {
  std::string_view name;
  void (*run)(Driver& driver, Arguments& arguments);
};

// Those that know the game's rules.
std::span<const Command> gameCommands();

// Reads "S KEY OP VALUE". Until that holds, it has `spend` pass `pause` seconds at a time; after S seconds it fails.
void repeatUntil(Driver& driver, Arguments& arguments, double pause, const std::function<void(double)>& spend);

// Blank lines and comments do nothing. `kill` and `relaunch` need a new process, and are the script runner's.
void runCommand(Driver& driver, std::string_view line);

std::vector<std::string_view> splitLines(std::string_view script);

}  // namespace quarvel
