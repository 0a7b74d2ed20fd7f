#pragma once

#include <string>
#include <string_view>

namespace quarvel {

// Removes the first character from a text that is not empty. A broken byte reads as U+FFFD.
char32_t takeCharacter(std::string_view& text);
void appendCharacter(std::string& text, char32_t character);
size_t characterCount(std::string_view text);
// The whole text if it has no more than `count` characters.
std::string_view firstCharacters(std::string_view text, size_t count);

}  // namespace quarvel
