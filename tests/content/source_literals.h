#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quarvel {

// A string literal of the game's source, with enough of its line to tell how it is used. Escapes stay as written.
struct SourceLiteral {
  std::string text;
  std::string before;  // The line up to the opening quote.
  std::string after;   // The line after the closing quote.
  std::string place;   // "FILE:LINE"
};

// Every literal under src/, except in comments and preprocessor lines.
std::vector<SourceLiteral> sourceLiterals();

// The files with that extension anywhere under a folder, in order of name.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder, std::string_view extension);

}  // namespace quarvel
