/*
 * Pins the arithmetic, ordering and stored form of BigDoubleQOR, whose value is a mantissa times a
 * power of ten beside a digit count. Most tests build a value from a double or from raw parts,
 * apply operations that change it in place, and compare the resulting Triple of mantissa, exponent
 * and digits. The rest cover what lies outside normal use: infinities, damaged stored triples and
 * the serial numbers given to objects.
 */
#include "foundation/numbers/big_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace quarvel {
namespace {

using Big = BigDoubleQOR;
using Triple = Big::Triple;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The digit count is passed, not derived, so callers must keep it in step: with a 16-digit
// mantissa it is the exponent plus 16, as in 1.5e15, 5, 21.
Big raw(double num, int exponent, int digits) { return Big().set(num, exponent, digits); }

TEST(BigNumber, SettingADoubleLeavesTheCanonicalForm) {
  // From 1e16 on, tens move out of the mantissa into the exponent: 1e16 is held as 1e15 with
  // exponent 1 and 17 digits, while 5e15 stays whole. NaN turns into zero.
  const std::pair<double, Triple> cases[] = {
      {1e16, {1e15, 1, 17}}, {5e15, {5e15, 0, 16}}, {0.5, {0.5, 0, 1}},        {0.05, {0.05, 0, 0}},
      {-250, {-250, 0, 3}},  {0, {0, 0, 0}},        {std::nan(""), {0, 0, 0}},
  };
  for (const auto& [value, triple] : cases) EXPECT_EQ(Big(value).GetDoubleA(), triple) << value;
  // Infinity gets the digit count of the largest finite double, about 1.8e308.
  EXPECT_EQ(Big(kInfinity).sumKETA, 309);
  EXPECT_EQ(Big(-kInfinity).zeroKETA, 293);
  EXPECT_LT(Big(-kInfinity).num, 0);
}

TEST(BigNumber, TheDigitCountIsThatOfTheLogarithmAlsoBesideAPowerOfTen) {
  std::mt19937 random(1);
  // Ends at 307 so that the random multiple, up to ten times the power, is still finite.
  for (int exponent = 0; exponent < 308; ++exponent) {
    const double power = std::pow(10.0, exponent);
    for (const double value : {power, std::nextafter(power, 0), power * (1 - 1e-13), power * (1 + 1e-10),
                               power * std::uniform_real_distribution(1.0, 10.0)(random)}) {
      // Just below a power the logarithm rounds up: the double before 1000 has a log10 of exactly
      // 3, so 4 digits are expected although its whole part has 3.
      ASSERT_EQ(Big(value).sumKETA, static_cast<int>(std::log10(value)) + 1) << value;
    }
  }
}

TEST(BigNumber, ArithmeticRenormalises) {
  EXPECT_EQ(raw(1.5e15, 5, 21).mainasu(raw(1.4e15, 5, 21)).GetDoubleA(), (Triple{1e15, 4, 20}));
  EXPECT_EQ(raw(2e15, 1, 17).kakeru(raw(3e15, 2, 18)).GetDoubleA(), (Triple{6e15, 18, 34}));
  EXPECT_EQ(Big(9e15).plu(1e15).GetDoubleA(), (Triple{1e15, 1, 17}));
  // One of the two arguments takes effect, not both. Exponent 6 drops by 4 and the mantissa stays;
  // exponent 4 stays and the mantissa is halved.
  EXPECT_EQ(raw(2e15, 6, 22).kakeruWaru10(4, 0.5).GetDoubleA(), (Triple{2e15, 2, 18}));
  EXPECT_EQ(raw(4e15, 4, 20).kakeruWaru10(4, 0.5).GetDoubleA(), (Triple{2e15, 4, 20}));

  Big self = raw(3e15, 400, 416);
  EXPECT_EQ(self.getKakeru(2).num, 6e15);
  // The operand is the object being changed, so its parts must be read before they are
  // overwritten.
  EXPECT_EQ(self.kakeru(self).GetDoubleA(), (Triple{9e15, 815, 831}));
  EXPECT_EQ(self.mainasu(self).GetDoubleA(), (Triple{0, 0, 0}));
}

TEST(BigNumber, ASumOfValuesFarApartIsTheLargerOne) {
  const Big huge = raw(2e15, 291, 307);
  EXPECT_EQ(Big(huge).plu(7).GetDoubleA(), huge.GetDoubleA());
  EXPECT_EQ(Big(7).plu(huge).GetDoubleA(), huge.GetDoubleA());
  EXPECT_EQ(Big(7).mainasu(huge).GetDoubleA(), (Triple{-2e15, 291, 307}));
  // Here -1 stands for a value that getDouble does not convert, so it can't be told from a real
  // -1.
  EXPECT_EQ(huge.getDouble(), -1);
}

TEST(BigNumber, ComparisonsFollowTheNumberLine) {
  const Big rising[] = {raw(-1e15, 400, 416), Big(-1e16), Big(-9.9e15),       Big(-2), Big(-1), Big(0), Big(0.5),
                        Big(9.9e15),          Big(1e16),  raw(1e15, 400, 416)};
  // The list is in ascending order, so the indices alone give the expected sign; each pair is
  // tried both ways round, and each value against itself.
  for (int i = 0; i < std::ssize(rising); ++i) {
    for (int j = 0; j < std::ssize(rising); ++j) EXPECT_EQ(rising[i].isMyBig(rising[j]), (i > j) - (i < j)) << i << j;
  }
  EXPECT_TRUE(raw(1e15, 400, 416) > 1e308);
  EXPECT_TRUE(Big(5) <= 5.0 && Big(5) >= 5.0);
  EXPECT_TRUE(Big(0.5).floor() == Big(0));
  EXPECT_TRUE(Big(0.5).floor().getDataON());
}

TEST(BigNumber, TheRatioIsCoarseFarFromOne) {
  // Near the second argument the quotient is exact: 5e19 gives 0.25 and 4e21 gives 20. Far above
  // it only a rough power of ten comes back: 2e24 is 10000 times 2e20 but gives 100.
  const std::pair<double, double> cases[] = {{-1, 0},      {2e15, 0.00001}, {2e16, 0.0001}, {5e19, 0.25},
                                             {4e21, 20.0}, {2e24, 100},     {2e25, 1000}};
  for (const auto& [value, ratio] : cases) EXPECT_DOUBLE_EQ(Big::GetWariai(Big(value), Big(2e20)), ratio) << value;
}

TEST(BigNumber, AnOverflowedMantissaStaysInfinite) {
  EXPECT_TRUE(Big(1e15).kakeru(1e300).plu(1).kakeru(0.5).IsInfinity());
}

TEST(BigNumber, DamagedStoredTriplesAreHarmless) {
  Big kept(42);
  // Two elements do not make a triple, so the old value is kept.
  kept.set(std::vector<double>{1, 2});
  EXPECT_EQ(kept.getDouble(), 42);

  const Big wild(Triple{1, 1e300, 3});
  EXPECT_TRUE(std::isfinite(wild.getDouble()));
  EXPECT_EQ(wild.isMyBig(5.0), 1);
  // The summed exponent stops short of the largest int instead of wrapping to a negative one.
  EXPECT_EQ(Big(wild).kakeru(wild).zeroKETA, std::numeric_limits<int>::max() - 15);
  EXPECT_TRUE(std::isfinite(Big::GetWariai(wild, Big(Triple{1, -1e300, 3}))));
}

TEST(BigNumber, OnlyFreshNumbersTakeASerial) {
  Big first;
  const Big second(Triple{1, 0, 1});
  const int serial = first.GetHashCode();
  EXPECT_EQ(second.GetHashCode(), serial + 1);
  // A copy has serial 0, and set leaves the target's own serial alone, so the number belongs to
  // the object and not to its value.
  EXPECT_EQ(Big(second).GetHashCode(), 0);
  EXPECT_EQ(first.set(second).GetHashCode(), serial);
}

}  // namespace
}  // namespace quarvel
