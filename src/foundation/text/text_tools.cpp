/*
 * Stateless helpers that wrap text in rich-text tags, replace and cut it, and turn an MD5 digest
 * into hexadecimal digits.
 */
#include "foundation/text/text_tools.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/utf8.h"
#include "platform/data/crypto.h"

namespace quarvel {

std::string QORStr::RT_Size(std::string_view s, double p) { return fmt::format("<size={:g}%>{}</size>", p, s); }
std::string QORStr::RT_Color(std::string_view s, std::string_view p) {
  return fmt::format("<color={}>{}</color>", p, s);
}
std::string QORStr::Red(std::string_view s) { return RT_Color(s, fmt::format("#{}", RedStr)); }

std::string QORStr::Rep(std::string_view str, std::string_view ra, std::string_view rb) {
  std::string text;
  // An empty `ra` would be found at 0 and remove nothing, so it is tested first to keep the loop
  // finite. The search goes on behind the match: an `ra` inside `rb` is not replaced again.
  for (std::size_t at; !ra.empty() && (at = str.find(ra)) != str.npos; str.remove_prefix(at + ra.size())) {
    text.append(str.substr(0, at)).append(rb);
  }
  return text.append(str);
}

int QORStr::length(std::string_view str) { return static_cast<int>(characterCount(str)); }

std::string QORStr::MaxSubstring(std::string_view str, int maxLen) {
  return std::string(firstCharacters(str, std::max(maxLen, 0)));
}

std::string QORStr::GetMD5HashString(std::string_view text) {
  // Two digits per byte keep leading zeros: 10 becomes 0A.
  return fmt::format("{:02X}", fmt::join(platform::md5(asBytes(text)), ""));
}

}  // namespace quarvel
