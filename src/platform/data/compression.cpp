/*
 * Packs bytes into a zlib stream with one call, and unpacks a stream block by block, since the
 * stream does not tell its unpacked size.
 */
#include "platform/data/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace quarvel::platform {

Bytes zlibCompress(ByteView data, int level) {
  uLongf size = compressBound(data.size());
  Bytes stream(size);
  if (compress2(stream.data(), &size, data.data(), data.size(), level) != Z_OK) {
    throw std::runtime_error("zlib cannot compress");
  }
  stream.resize(size);
  return stream;
}

std::optional<Bytes> zlibInflate(ByteView stream, std::size_t maxSize) {
  z_stream state{};
  if (stream.size() > std::numeric_limits<uInt>::max()) return std::nullopt;  // zlib would see only a part of it
  if (inflateInit(&state) != Z_OK) return std::nullopt;
  // Set up only after inflateInit has succeeded, so that every later return frees zlib's state.
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&state, inflateEnd);
  state.next_in = stream.data();
  state.avail_in = static_cast<uInt>(stream.size());

  Bytes data;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    std::uint8_t block[1 << 14];
    state.next_out = block;
    state.avail_out = sizeof block;
    status = inflate(&state, Z_NO_FLUSH);
    // A stream cut short ends here as well: without input inflate gets no further and returns
    // Z_BUF_ERROR. The limit is tested before the block is appended.
    if ((status != Z_OK && status != Z_STREAM_END) || state.total_out > maxSize) return std::nullopt;
    data.insert(data.end(), block, state.next_out);
  }
  return data;
}

}  // namespace quarvel::platform
