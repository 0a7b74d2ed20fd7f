#pragma once

#include <array>
#include <cmath>
#include <span>
#include <string_view>

namespace quarvel {

// The number type of coins, hit points, attack and damage, which outgrow a double: `num` x 10^`zeroKETA`. Arithmetic
// changes the left operand in place and returns it, so calls chain; nothing allocates.
//
// Arithmetic leaves the canonical form: zero is (0, 0, 0); otherwise `num` has at most 16 integer digits, and exactly
// 16 when the exponent is positive. So equal digit counts mean equal exponents, which the comparisons rely on.
class BigDoubleQOR {
 public:
  // The stored form: {num, zeroKETA, sumKETA}.
  using Triple = std::array<double, 3>;

  static constexpr int activeLimit = 16;   // integer digits that the mantissa holds
  static constexpr int keisanLimit = 290;  // largest exponent difference that a sum still aligns

  // Scratch values, never kept beyond one call sequence. A local is as cheap.
  static BigDoubleQOR TEMP1;
  static BigDoubleQOR TEMP2;

  double num = 0;    // mantissa
  int zeroKETA = 0;  // decimal exponent ("keta" is a digit)
  int sumKETA = 0;   // digit count of the whole value

  BigDoubleQOR() : hashCodeID(StaticCreateID++) {}
  explicit BigDoubleQOR(double p) { set(p); }
  explicit BigDoubleQOR(std::span<const double> saveArray) : BigDoubleQOR() { setSaveArray(saveArray); }
  BigDoubleQOR(const BigDoubleQOR& p) { set(p); }
  BigDoubleQOR& operator=(const BigDoubleQOR& p) { return set(p); }

  // NaN becomes 0 and an infinity the largest finite double.
  BigDoubleQOR& set(double p);
  BigDoubleQOR& set(const BigDoubleQOR& p) { return set(p.num, p.zeroKETA, p.sumKETA); }
  // The raw setters do not normalise. An array shorter than three is refused and changes nothing.
  BigDoubleQOR& set(double mantissa, int exponent, int digits) {
    num = mantissa;
    zeroKETA = exponent;
    sumKETA = digits;
    return *this;
  }
  BigDoubleQOR& set(std::span<const double> doubleA);
  void setSaveArray(std::span<const double> saveArray);

  // Add.
  BigDoubleQOR& plu(const BigDoubleQOR& p) { return add(p.num, p.zeroKETA, p.sumKETA); }
  BigDoubleQOR& plu(double p) { return plu(BigDoubleQOR(p)); }
  // Subtract.
  BigDoubleQOR& mainasu(const BigDoubleQOR& p) { return add(-p.num, p.zeroKETA, p.sumKETA); }
  BigDoubleQOR& mainasu(double p) { return mainasu(BigDoubleQOR(p)); }
  // Multiply. A mantissa that overflows stays infinite: see IsInfinity.
  BigDoubleQOR& kakeru(double m);
  BigDoubleQOR& kakeru(const BigDoubleQOR& m);
  // Divides by 10^del0 exactly when the exponent is larger than del0; otherwise multiplies by m.
  BigDoubleQOR& kakeruWaru10(int del0, double m);
  // Rounds the mantissa down, without normalising.
  BigDoubleQOR& floor() { return set(std::floor(num), zeroKETA, sumKETA); }

  // The product, leaving this value as it is.
  BigDoubleQOR getKakeru(double m) const { return BigDoubleQOR(*this).kakeru(m); }
  // -1 when the value does not fit a double.
  double getDouble() const;
  // The ratio t / tm for bars, coarse once the two are four or more digits apart.
  static double GetWariai(const BigDoubleQOR& t, const BigDoubleQOR& tm);
  // 1, 0 or -1 as this value is greater than, equal to or less than t.
  int isMyBig(const BigDoubleQOR& t) const;
  int isMyBig(double t) const;
  bool IsInfinity() const { return std::isinf(num); }
  bool getDataON() const { return num != 0 || static_cast<double>(zeroKETA) + sumKETA != 0; }
  double getMonitorData() const { return num + zeroKETA + sumKETA; }
  Triple GetDoubleA() const { return {num, static_cast<double>(zeroKETA), static_cast<double>(sumKETA)}; }
  // A creation serial, not a hash of the value; 0 for copies and for numbers made from a double.
  int GetHashCode() const { return static_cast<int>(hashCodeID); }

  // Read a triple from the legacy key store. Nothing changes when its file is missing.
  void load(std::string_view key);
  void loadTag(int fileID, std::string_view key);

  bool operator>(double zx) const { return isMyBig(zx) == 1; }
  bool operator<=(double zx) const { return isMyBig(zx) < 1; }
  bool operator>=(double zx) const { return isMyBig(zx) >= 0; }
  bool operator<(const BigDoubleQOR& zx) const { return isMyBig(zx) == -1; }
  bool operator>(const BigDoubleQOR& zx) const { return isMyBig(zx) == 1; }
  bool operator==(const BigDoubleQOR& zx) const { return this == &zx || isMyBig(zx) == 0; }

 private:
  BigDoubleQOR& add(double mantissa, int exponent, int digits);
  BigDoubleQOR& normalise();

  static inline unsigned StaticCreateID = 0;
  unsigned hashCodeID = 0;
};

}  // namespace quarvel
