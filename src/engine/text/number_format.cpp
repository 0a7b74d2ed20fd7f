/*
 * Formats numbers by first printing them to a limited count of significant digits. The fixed form
 * then rounds that digit string by hand, while the general form leaves the layout to fmt.
 */
#include "engine/text/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace quarvel {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

std::string notFinite(double value) { return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity"; }

// Rounds in decimal digits, where a half is exactly a half.
std::string fixed(double value, int decimals, int significant) {
  if (!std::isfinite(value)) return notFinite(value);
  const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
  const size_t e = scientific.find('e');
  const int exponent = std::stoi(scientific.substr(e + 1));

  // Leading zeros make room for a carry and for a value below 1.
  const int zeros = 1 + std::max(0, -exponent);
  std::string digits = std::string(zeros, '0') + scientific[0] + scientific.substr(2, e - 2);
  const size_t whole = zeros + exponent + 1;
  // Keeps one digit beyond the wanted decimals to decide the rounding. For 0.05 with one decimal,
  // the digits are "0005" with two before the point; the 5 carries, giving "001" and then "0.1".
  digits.resize(whole + decimals + 1, '0');
  bool carry = digits.back() >= '5';
  digits.pop_back();
  // The leading zero stops the carry before it can run off the front: 9.96 becomes "0996", then
  // "100" and "10.0".
  for (auto digit = digits.rbegin(); carry; ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }

  const size_t firstNonZero = digits.find_first_not_of('0');
  if (decimals > 0) digits.insert(whole, ".");
  digits.erase(0, std::min(firstNonZero, whole - 1));
  // A negative value that rounds to zero loses its sign.
  return value < 0 && firstNonZero != std::string::npos ? "-" + digits : digits;
}

std::string general(double value, int significant) {
  if (!std::isfinite(value)) return notFinite(value);
  // Zero is handled apart so that negative zero gives no "-0".
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
}

}  // namespace

std::string formatFixed(double value, int decimals) { return fixed(value, decimals, kDoubleDigits); }
std::string formatFixed(float value, int decimals) { return fixed(value, decimals, kFloatDigits); }
std::string formatNumber(double value) { return general(value, kDoubleDigits); }
std::string formatNumber(float value) { return general(value, kFloatDigits); }

}  // namespace quarvel
