// The part of L that writes big numbers with unit words.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"

namespace quarvel {
namespace {

// How a language groups digits. Unit i stands for base^(i + 1); after the named units come "a" to "z", "aa", "ab", ...
struct Grouping {
  int digits;
  double base;
  double inverse;
  int maxExponent;
  std::array<std::string_view, 4> namedUnits;
  std::string_view overflowText;
};
constexpr Grouping kByFour{4, 1e4, 0.0001, 951, {"万", "億", "兆", "京"}, "a"};
constexpr Grouping kByThree{3, 1e3, 0.001, 713, {"K", "M", "B", "T"}, "BigDoubleQOR"};

constexpr int kPlainDigits = 4;  // up to here a number has no unit
constexpr double kPlainLimit = 1e4;
constexpr int kMaxUnit = 237;
constexpr int kLetters = 26;
constexpr double DOUBHOSE = 1e-8;  // makes up for rounding before a group is cut out

constexpr int kFirstUnitCode = 10;
constexpr int kFirstLetterCode = 14;
constexpr int kLastLetterCode = kFirstLetterCode + kLetters - 1;

const Grouping& grouping() { return L::IsContry(kJapanese) ? kByFour : kByThree; }

// The two leading digit groups, and the unit of the first.
struct Groups {
  int lead;
  int second;
  int unit;
};

int lastGroup(double value) { return static_cast<int>(std::fmod(value, grouping().base)); }

// Nothing when the positive value lies beyond the last unit.
std::optional<Groups> leadingGroups(BigDoubleQOR value) {
  const Grouping& rules = grouping();
  if (!std::isfinite(value.num) || value.zeroKETA > rules.maxExponent) return std::nullopt;

  const int exponent = std::max(value.zeroKETA, 0);
  int unit = exponent / rules.digits;
  value.zeroKETA = exponent % rules.digits;
  double bothGroups = value.num;
  while (value.kakeru(rules.inverse).sumKETA > rules.digits) {
    if (unit++ == kMaxUnit) return std::nullopt;
    bothGroups = value.num;
  }

  // When the nudge rounds the leading group up, the second group has been carried into it.
  const double lead = std::floor(value.num + DOUBHOSE);
  if (lead >= rules.base) return Groups{1, 0, unit + 1};
  return Groups{static_cast<int>(lead), lead > value.num ? 0 : lastGroup(bothGroups + DOUBHOSE), unit};
}

std::string unitWord(int unit) {
  const int letter = unit - static_cast<int>(grouping().namedUnits.size());
  if (letter < 0) return std::string(grouping().namedUnits[unit]);
  const char last = static_cast<char>('a' + letter % kLetters);
  if (letter < kLetters) return {last};
  return {static_cast<char>('a' + letter / kLetters - 1), last};
}

std::string groupsText(const Groups& groups) {
  FStriUnitEdition text(0);
  text.CA(groups.lead).Append(unitWord(groups.unit));
  if (groups.second != 0) {
    text.Append(groups.second);
    if (groups.unit > 0) text.Append(unitWord(groups.unit - 1));
  }
  return text.ToString();
}

bool isPlain(const BigDoubleQOR& value) { return value.sumKETA <= kPlainDigits && value.num < kPlainLimit; }

// Adding zero turns -0 into 0.
std::string plainText(double value) { return fmt::format("{:.0f}", std::floor(value) + 0.0); }

void pushDigits(NumberCodes& codes, int number) {
  do {
    codes.push(number % 10);
    number /= 10;
  } while (number > 0);
}

}  // namespace

std::string L::Tani(const BigDoubleQOR& bt) {
  if (bt.num < 0) return "-" + Tani(bt.getKakeru(-1));
  if (isPlain(bt)) return plainText(bt.num);
  const auto groups = leadingGroups(bt);
  return groups ? groupsText(*groups) : std::string(grouping().overflowText);
}

std::string L::Tani(std::span<const double> bigDoubleA) { return Tani(BigDoubleQOR(0).set(bigDoubleA)); }

std::string L::Tani(double t) {
  if (!std::isfinite(t)) return Tani(BigDoubleQOR(t));
  if (t < kPlainLimit) return plainText(t);
  const double base = grouping().base;
  int unit = 0;
  for (; t / base >= base; t /= base) ++unit;
  return groupsText({static_cast<int>(t / base), lastGroup(t), unit});
}

NumberCodes L::TaniA(const BigDoubleQOR& b) {
  NumberCodes codes;
  if (b.num <= 0 || isPlain(b)) {
    pushDigits(codes, static_cast<int>(std::max(b.num, 0.0)));
    return codes;
  }
  constexpr Groups kOverflow{9999, 0, kLastLetterCode - kFirstUnitCode};  // "9999z"
  const Groups groups = leadingGroups(b).value_or(kOverflow);
  if (groups.second > 0) {
    if (groups.unit > 0) codes.push(kFirstUnitCode + groups.unit - 1);
    pushDigits(codes, groups.second);
  }
  codes.push(kFirstUnitCode + groups.unit);
  pushDigits(codes, groups.lead);
  return codes;
}

NumberCodes L::TaniASprit(const NumberCodes& b) {
  NumberCodes split;
  for (const int code : b) {
    if (code <= kLastLetterCode) {
      split.push(code);
      continue;
    }
    const int letter = code - kFirstLetterCode;
    split.push(kFirstLetterCode + letter % kLetters);
    split.push(kFirstLetterCode + letter / kLetters - 1);
  }
  return split;
}

}  // namespace quarvel
