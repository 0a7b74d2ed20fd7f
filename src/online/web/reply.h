#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// Numbers in texts that come from outside. Blanks around one are allowed; a malformed or non-finite one is nothing.
std::optional<double> parseNumber(std::string_view text);
std::optional<int> parseInteger(std::string_view text);

// An id or a time as the servers expect it: all its digits, with no exponent and no fraction.
std::string wholeNumberText(double number);

// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

// The key=value pairs of an answer of the web server.
struct WebReply {
  bool empty() const { return pairs.empty(); }
  bool contains(std::string_view key) const { return pairs.contains(key); }
  std::string text(std::string_view key, std::string_view whenMissing = {}) const;
  std::optional<double> number(std::string_view key) const { return parseNumber(text(key)); }
  std::optional<int> integer(std::string_view key) const { return parseInteger(text(key)); }
  // Unix seconds, up to the year 9999.
  std::optional<double> time(std::string_view key) const;

  std::map<std::string, std::string, std::less<>> pairs;
};

}  // namespace quarvel
