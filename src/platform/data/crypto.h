#pragma once

#include <array>
#include <optional>

#include "platform/data/bytes.h"

namespace quarvel::platform {

struct AesKey {
  std::array<std::uint8_t, 16> key;
  std::array<std::uint8_t, 16> iv;
};

// PBKDF2 with HMAC-SHA1.
Bytes pbkdf2(std::string_view password, ByteView salt, int iterations, std::size_t length);
// The first 16 bytes of the PBKDF2 stream are the key, the next 16 the IV.
AesKey deriveAesKey(std::string_view password, ByteView salt, int iterations);

// AES-128 in CBC mode with PKCS#7 padding. Decrypting gives nothing for a wrong length or bad padding.
Bytes aesEncrypt(const AesKey& key, ByteView plain);
std::optional<Bytes> aesDecrypt(const AesKey& key, ByteView encrypted);

std::array<std::uint8_t, 16> md5(ByteView data);

// Unpredictable bytes from the system, apart from the game's seeded random source.
Bytes secureRandomBytes(std::size_t count);

std::string toHex(ByteView data);  // Lower case.
std::string toBase64(ByteView data);
std::optional<Bytes> fromBase64(std::string_view text);

}  // namespace quarvel::platform
