#pragma once

#include <string>
#include <string_view>

namespace quarvel {

// Text helpers. Texts are UTF-8 and lengths count characters.
struct QORStr {
  static constexpr std::string_view RedStr = "FF685D";

  // Rich text: a size in percent, a colour such as "#FF0", the warning red.
  static std::string RT_Size(std::string_view s, double p);
  static std::string RT_Color(std::string_view s, std::string_view p);
  static std::string Red(std::string_view s);

  // Replaces every `ra` by `rb`, as in Rep(L::g(key), "[0]", value).
  static std::string Rep(std::string_view str, std::string_view ra, std::string_view rb);
  static int length(std::string_view str);
  static std::string MaxSubstring(std::string_view str, int maxLen);
  // 32 upper-case hexadecimal digits.
  static std::string GetMD5HashString(std::string_view text);
};

// Names of created scene objects.
struct QORStrBuffer {
  static constexpr const char* enemy = "enemy";
  static constexpr const char* my = "my";
};

// Numbers for texts that change every few frames.
struct QORExt {
  // The decimal digits of a count. They fit inside the string object, so nothing is allocated.
  static std::string GetCharA_Num(int num) { return std::to_string(num); }
};

// Builds a text that changes often in one buffer, which is kept between uses.
class FastString {
 public:
  explicit FastString(int initialCapacity) { buffer_.reserve(initialCapacity); }

  // Clear, then append.
  template <class Piece>
  FastString& CA(const Piece& value) {
    buffer_.clear();
    return Append(value);
  }
  FastString& Append(std::string_view value) {
    buffer_ += value;
    return *this;
  }
  FastString& Append(int value) { return Append(std::to_string(value)); }
  const std::string& ToString() const { return buffer_; }

 private:
  std::string buffer_;
};

// The builder of number texts.
using FStriUnitEdition = FastString;

}  // namespace quarvel
