#pragma once

#include <optional>

#include "platform/data/bytes.h"

namespace quarvel::platform {

// Far above any save, far below what would exhaust the memory.
constexpr std::size_t kMaxInflatedSize = 16 << 20;

// A zlib stream (RFC 1950) at a level from 0 to 9.
Bytes zlibCompress(ByteView data, int level);

// Nothing when the stream is damaged, cut short, or holds more than `maxSize` bytes.
std::optional<Bytes> zlibInflate(ByteView stream, std::size_t maxSize = kMaxInflatedSize);

}  // namespace quarvel::platform
