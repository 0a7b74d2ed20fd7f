/*
 * Puts byte containers and exceptions around OpenSSL's key derivation, AES, MD5, random numbers
 * and base64. Encrypting and decrypting share one routine that gives nothing on failure;
 * encrypting turns this into an exception, decrypting hands it to the caller. Where OpenSSL counts
 * a byte buffer in int, the length is checked before it is narrowed.
 */
#include "platform/data/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace quarvel::platform {
namespace {

constexpr std::size_t kAesBlockSize = 16;

// For calls that fail only when the library itself is broken.
void require(bool succeeded, const char* what) {
  if (!succeeded) throw std::runtime_error(fmt::format("OpenSSL cannot do {}", what));
}

// OpenSSL counts in int. Longer data goes to it in pieces.
constexpr std::size_t kLongestPiece = std::size_t{1} << 30;

int sizeOf(ByteView bytes) {
  if (bytes.size() > kLongestPiece) throw std::length_error("the data is too long for OpenSSL");
  return static_cast<int>(bytes.size());
}

std::optional<Bytes> runAes(const AesKey& key, ByteView input, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  require(
      context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.key.data(), key.iv.data(), encrypt),
      "AES");
  // Padding adds 1 to 16 bytes, so 32 plain bytes become 48. One spare block is enough in both
  // directions.
  Bytes output(input.size() + kAesBlockSize);
  std::size_t written = 0;
  // The context carries the chaining and any incomplete block over to the next piece, so the cuts
  // do not show in the result. Empty input skips the loop: encrypting then yields one block of
  // padding, and decrypting fails at the final call.
  for (std::size_t start = 0; start < input.size(); start += kLongestPiece) {
    int piece = 0;
    const ByteView part = input.subspan(start, std::min(kLongestPiece, input.size() - start));
    if (!EVP_CipherUpdate(context.get(), output.data() + written, &piece, part.data(), sizeOf(part))) {
      return std::nullopt;
    }
    written += static_cast<std::size_t>(piece);
  }
  int tail = 0;
  // Decrypting holds the last block back until this call, which checks and strips its padding.
  if (!EVP_CipherFinal_ex(context.get(), output.data() + written, &tail)) return std::nullopt;
  output.resize(written + static_cast<std::size_t>(tail));
  return output;
}

}  // namespace

Bytes pbkdf2(std::string_view password, ByteView salt, int iterations, std::size_t length) {
  Bytes stream(length);
  require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(), sizeOf(salt),
                                 iterations, sizeOf(stream), stream.data()),
          "PBKDF2");
  return stream;
}

AesKey deriveAesKey(std::string_view password, ByteView salt, int iterations) {
  // HMAC-SHA1 yields 20 bytes a round, so these 32 need two: the IV gets the last 4 bytes of the
  // first and 12 of the second.
  const Bytes stream = pbkdf2(password, salt, iterations, 2 * kAesBlockSize);
  AesKey key;
  std::copy_n(stream.begin(), kAesBlockSize, key.key.begin());
  std::copy_n(stream.begin() + kAesBlockSize, kAesBlockSize, key.iv.begin());
  return key;
}

Bytes aesEncrypt(const AesKey& key, ByteView plain) {
  std::optional<Bytes> encrypted = runAes(key, plain, true);
  require(encrypted.has_value(), "AES");
  return std::move(*encrypted);
}

std::optional<Bytes> aesDecrypt(const AesKey& key, ByteView encrypted) { return runAes(key, encrypted, false); }

std::array<std::uint8_t, 16> md5(ByteView data) {
  std::array<std::uint8_t, 16> digest;
  require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr), "MD5");
  return digest;
}

Bytes secureRandomBytes(std::size_t count) {
  Bytes bytes(count);
  require(RAND_bytes(bytes.data(), sizeOf(bytes)) == 1, "random numbers");
  return bytes;
}

std::string toHex(ByteView data) { return fmt::format("{:02x}", fmt::join(data, "")); }

std::string toBase64(ByteView data) {
  // Every started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 + 1 = 9. The
  // returned length leaves out the zero, so 8 remain.
  Bytes text((data.size() + 2) / 3 * 4 + 1);  // OpenSSL ends it with a zero.
  text.resize(EVP_EncodeBlock(text.data(), data.data(), sizeOf(data)));
  return toText(text);
}

std::optional<Bytes> fromBase64(std::string_view text) {
  if (text.empty()) return Bytes();
  // OpenSSL reads "=" anywhere as zero bits, and counts the padding into the length.
  const std::size_t padding = text.size() - std::min(text.find('='), text.size());
  // Padding counts from the first "=" to the end: "QQ==" has 2 and passes, "Q=Q=" has 3 and fails,
  // "QQ=Q" has 2 but does not end with "=".
  if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && !text.ends_with('='))) return std::nullopt;
  Bytes data(text.size() / 4 * 3);
  if (EVP_DecodeBlock(data.data(), asBytes(text).data(), sizeOf(asBytes(text))) != sizeOf(data)) return std::nullopt;
  // "QQ==" decodes to 3 bytes, of which the 2 that stand for padding are dropped.
  data.resize(data.size() - padding);
  return data;
}

}  // namespace quarvel::platform
