/*
 * Turns the texts of web replies into checked values, with an empty optional for what is missing
 * or malformed, and formats numbers for sending.
 */
#include "online/web/reply.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace quarvel {
namespace {

template <typename Number>
std::optional<Number> parse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  const char* const end = text.data() + text.find_last_not_of(kBlanks) + 1;
  Number number{};
  const auto [stop, error] = std::from_chars(text.data() + first, end, number);
  // The whole text up to the trailing blanks must be used: " 12 " gives 12, while "12x" and "1 2"
  // give nothing.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) { return parse<double>(text); }
std::optional<int> parseInteger(std::string_view text) { return parse<int>(text); }

// Rounding down comes first because the format alone rounds to the nearest: 12.7 must give "12"
// and not "13".
std::string wholeNumberText(double number) { return fmt::format("{:.0f}", std::floor(number)); }

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    // The rest after the last separator is a piece too, so "a&&b" gives three pieces and an empty
    // text gives one empty piece.
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::optional<double> WebReply::time(std::string_view key) const {
  constexpr double kYear10000 = 253'402'300'800;
  const std::optional<double> seconds = number(key);
  // An empty optional compares as less than any number, so a missing key fails the first test; the
  // second alone would let it through.
  return seconds > 0 && seconds < kYear10000 ? seconds : std::nullopt;
}

std::string WebReply::text(std::string_view key, std::string_view whenMissing) const {
  const auto found = pairs.find(key);
  return found == pairs.end() ? std::string(whenMissing) : found->second;
}

}  // namespace quarvel
