#include "foundation/numbers/big_number.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "engine/log.h"
#include "foundation/numbers/saturate.h"

namespace quarvel {
namespace {

constexpr int kPowerCount = 300;
constexpr int kMaxDoubleDigits = 306;

// Built by multiplying, not from literals: the last bits differ, and prices depend on them.
constexpr std::array<double, kPowerCount> kPowers = [] {
  std::array<double, kPowerCount> powers{1};
  for (int i = 1; i < kPowerCount; ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// Stored triples are taken as they come, so no exponent can be trusted to lie in the table.
double pow10(std::int64_t exponent) { return kPowers[std::clamp<std::int64_t>(exponent, 0, kPowerCount - 1)]; }

int storedCount(double count) { return std::isnan(count) ? 0 : saturate(count); }

// Whether the size has that many digits, and is far enough from a power of ten for log10 to agree.
bool plainlyHasDigits(double size, int digits) {
  constexpr double kMargin = 1e-11;
  return size > kPowers[digits - 1] * (1 + kMargin) && size < kPowers[digits] * (1 - kMargin);
}

// trunc(log10(|x|)) + 1 for a finite x other than 0. Away from the powers of ten the binary exponent gives the same
// answer sooner; next to one, the rounding of log10 decides.
int digitCount(double x) {
  constexpr double kLog10Of2 = 0.30103;
  const double size = std::abs(x);
  if (size >= 1 && size < kPowers[kPowerCount - 3]) {
    const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(size) >> 52) - 1023;
    int digits = static_cast<int>(binaryExponent * kLog10Of2) + 1;
    if (size >= kPowers[digits]) ++digits;
    if (plainlyHasDigits(size, digits)) return digits;
  }
  return static_cast<int>(std::log10(size)) + 1;
}

// Normalises a mantissa that has `Digits` digits or one more, as nearly every sum or product of large numbers does.
// False, with nothing changed, for any other.
template <int Digits>
bool normaliseQuickly(BigDoubleQOR& number) {
  constexpr int kLimit = BigDoubleQOR::activeLimit;
  const auto shifted = [&](int digits) {
    if (!plainlyHasDigits(std::abs(number.num), digits)) return false;
    const int exponent = number.zeroKETA + (digits - kLimit);
    number.set(number.num / kPowers[digits - kLimit], exponent, exponent + kLimit);
    return true;
  };
  return number.zeroKETA < std::numeric_limits<int>::max() - Digits - 1 && (shifted(Digits) || shifted(Digits + 1));
}

template <class Number>
int compare(Number a, Number b) {
  return (a > b) - (a < b);
}

}  // namespace

BigDoubleQOR BigDoubleQOR::TEMP1;
BigDoubleQOR BigDoubleQOR::TEMP2;

BigDoubleQOR& BigDoubleQOR::set(double p) {
  if (!std::isfinite(p)) {
    logInfo("エラー");
    p = std::isnan(p) ? 0 : std::copysign(std::numeric_limits<double>::max(), p);
  }
  return set(p, 0, 0).normalise();
}

BigDoubleQOR& BigDoubleQOR::set(std::span<const double> doubleA) {
  if (doubleA.size() < 3) return *this;
  return set(doubleA[0], storedCount(doubleA[1]), storedCount(doubleA[2]));
}

void BigDoubleQOR::setSaveArray(std::span<const double> saveArray) {
  if (saveArray.size() != 3) logError("NotSaveArray");
  set(saveArray);
}

BigDoubleQOR& BigDoubleQOR::add(double mantissa, int exponent, int digits) {
  const std::int64_t difference = std::int64_t{exponent} - zeroKETA;
  if (difference > keisanLimit) return set(mantissa, exponent, digits);
  if (difference < -keisanLimit) return *this;
  num += difference >= 0 ? mantissa * kPowers[difference] : mantissa / kPowers[-difference];
  return normaliseQuickly<activeLimit>(*this) ? *this : normalise();
}

BigDoubleQOR& BigDoubleQOR::kakeru(double m) {
  num *= m;
  return normalise();
}

BigDoubleQOR& BigDoubleQOR::kakeru(const BigDoubleQOR& m) {
  const std::int64_t exponent = std::int64_t{zeroKETA} + m.zeroKETA;
  num *= m.num;
  zeroKETA = static_cast<int>(exponent);
  if (zeroKETA != exponent) [[unlikely]] {
    zeroKETA = saturate(exponent);
    return normalise();
  }
  return normaliseQuickly<2 * activeLimit - 1>(*this) ? *this : normalise();
}

BigDoubleQOR& BigDoubleQOR::kakeruWaru10(int del0, double m) {
  if (zeroKETA <= del0) return kakeru(m);
  return set(num, saturate(std::int64_t{zeroKETA} - del0), saturate(std::int64_t{sumKETA} - del0));
}

BigDoubleQOR& BigDoubleQOR::normalise() {
  if (num == 0) return set(0, 0, 0);
  if (!std::isfinite(num)) return *this;

  int digits = digitCount(num);
  if (digits > activeLimit) {
    const int shift = digits - activeLimit;
    num /= kPowers[shift];
    zeroKETA = saturate(std::int64_t{zeroKETA} + shift);
    digits = activeLimit;
  } else if (digits < activeLimit && zeroKETA > 0) {
    const int shift = std::min({zeroKETA, activeLimit - digits, kPowerCount - 1});
    num *= kPowers[shift];
    zeroKETA -= shift;
    digits += shift;
  }
  sumKETA = saturate(std::int64_t{zeroKETA} + digits);
  return *this;
}

double BigDoubleQOR::getDouble() const {
  return sumKETA > kMaxDoubleDigits || zeroKETA < 0 ? -1 : num * pow10(zeroKETA);
}

double BigDoubleQOR::GetWariai(const BigDoubleQOR& t, const BigDoubleQOR& tm) {
  if (t.num <= 0 && tm.num > 0) return 0;
  const std::int64_t moreDigits = std::int64_t{t.sumKETA} - tm.sumKETA;
  if (moreDigits < -4) return 0.00001;
  if (moreDigits == -4) return 0.0001;
  if (moreDigits > 4) return 1000;
  if (moreDigits == 4) return 100;
  const std::int64_t difference = std::int64_t{t.zeroKETA} - tm.zeroKETA;
  return difference > 0 ? t.num * pow10(difference) / tm.num : t.num / (tm.num * pow10(-difference));
}

int BigDoubleQOR::isMyBig(const BigDoubleQOR& t) const {
  const int sign = compare(num, 0.0);
  const int otherSign = compare(t.num, 0.0);
  if (sign != otherSign || sign == 0) return compare(sign, otherSign);
  return sumKETA != t.sumKETA ? sign * compare(sumKETA, t.sumKETA) : compare(num, t.num);
}

int BigDoubleQOR::isMyBig(double t) const {
  return sumKETA <= kMaxDoubleDigits ? compare(num * pow10(zeroKETA), t) : isMyBig(BigDoubleQOR(t));
}

}  // namespace quarvel
