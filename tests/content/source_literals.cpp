/*
 * Reads the game's source as plain text and picks out its string literals, so that tests can check
 * the names in them. sourceLiterals goes through the headers and then the .cpp files, and hands
 * over one line at a time. addLiterals cuts each line at its quotes and relies on closingQuote to
 * step over escapes.
 */
#include "content/source_literals.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "platform/storage/folders.h"

namespace quarvel {
namespace {

// The position of the quote that closes the one at `open`, or the end of the line.
std::size_t closingQuote(const std::string& line, std::size_t open) {
  // A backslash takes the next character with it. In "a\"b" the search goes from a to the
  // backslash, jumps over the escaped quote to b, and stops at the last quote.
  std::size_t at = open + 1;
  while (at < line.size() && line[at] != '"') at += line[at] == '\\' ? 2 : 1;
  // A backslash at the very end of a line would carry the position one past it.
  return std::min(at, line.size());
}

void addLiterals(const std::string& line, const std::string& place, std::vector<SourceLiteral>& literals) {
  if (line.starts_with('#')) return;
  // Two slashes end the line only outside a literal, because the position jumps from an opening
  // quote to its closing one. "a//b" is thus kept whole.
  for (std::size_t at = 0; at < line.size() && line.compare(at, 2, "//") != 0; ++at) {
    // A quote right after an apostrophe is a character literal and opens no string.
    if (line[at] != '"' || (at > 0 && line[at - 1] == '\'')) continue;
    const std::size_t close = closingQuote(line, at);
    if (close == line.size()) return;
    literals.push_back({line.substr(at + 1, close - at - 1), line.substr(0, at), line.substr(close + 1), place});
    at = close;
  }
}

}  // namespace

std::vector<SourceLiteral> sourceLiterals() {
  // The build tree's assets folder is a link into the source tree.
  const auto source = std::filesystem::canonical(platform::assetsFolder()).parent_path() / "src";
  std::vector<SourceLiteral> literals;
  for (const auto* extension : {".h", ".cpp"}) {
    for (const auto& file : filesUnder(source, extension)) {
      std::ifstream stream(file);
      int number = 0;
      for (std::string line; std::getline(stream, line);) {
        addLiterals(line, fmt::format("{}:{}", file.lexically_relative(source).string(), ++number), literals);
      }
    }
  }
  return literals;
}

std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder, std::string_view extension) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting gives the same list on every machine.
  std::ranges::sort(files);
  return files;
}

}  // namespace quarvel
