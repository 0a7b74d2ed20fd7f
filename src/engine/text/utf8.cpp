/*
 * Decodes and encodes UTF-8 one character at a time. Counting and cutting both step with
 * takeCharacter, so a broken byte counts as one character in either.
 */
#include "engine/text/utf8.h"

namespace quarvel {

char32_t takeCharacter(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

  const std::string_view bytes = text;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  // Only the lead byte goes at first, so a failure below costs one byte and reading resumes at the
  // next. The others go once the whole sequence has proved valid.
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC0 || lead >= 0xF8 || bytes.size() < length) return kReplacement;
  // Keeps the payload bits of the lead: for three bytes the mask is 0x7F >> 3, or 0x0F.
  char32_t character = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((bytes[i] & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (bytes[i] & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // The table catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
  // reach.
  if (character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate) return kReplacement;
  text.remove_prefix(length - 1);
  return character;
}

void appendCharacter(std::string& text, char32_t character) {
  constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
  // U+3042 passes the first two tests, so two bytes follow the lead: E3 81 82.
  const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  text += static_cast<char>(kLeadBits[following] | character >> (6 * following));
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

size_t characterCount(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) takeCharacter(text);
  return count;
}

std::string_view firstCharacters(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) takeCharacter(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace quarvel
