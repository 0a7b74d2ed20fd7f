#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace quarvel {

// One reader of outside input. Where there are several ways in, an input's first byte chooses among them.
struct Fuzzer {
  std::vector<std::string> seeds;  // Well-formed inputs, made by the game itself where it can.
  std::function<void(std::string_view input)> feed;
};

// Each brings the game as far as its reader needs.
Fuzzer saveFuzzer(Driver& driver);
Fuzzer backupFuzzer(Driver& driver);
Fuzzer keyStoreFuzzer(Driver& driver);
Fuzzer replyFuzzer(Driver& driver);
Fuzzer titleDataFuzzer(Driver& driver);
Fuzzer richTextFuzzer(Driver& driver);

// Takes the first byte off the input, as a number below `count`.
size_t takeChoice(std::string_view& input, size_t count);
std::string withChoice(size_t choice, std::string_view input);

// Ends the run as a crash would, so that libFuzzer keeps the input.
void require(bool holds, std::string_view what);

}  // namespace quarvel
