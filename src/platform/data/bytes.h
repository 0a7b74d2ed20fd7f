/*
 * Holds the types for owned and borrowed bytes, and converts to and from text byte for byte,
 * without any change of encoding.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text, without a copy.
inline ByteView asBytes(std::string_view text) {
  // The view is valid only while the text's storage lives.
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline Bytes toBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string toText(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace quarvel
