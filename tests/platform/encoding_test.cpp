/*
 * Checks hashing, encryption, Base64, zlib and URL escaping on fixed inputs. Next to the results
 * for good input, it pins down that the decoders answer cut, oversized or malformed input with an
 * empty optional, while urlUnescape leaves a malformed escape as it stands.
 */
#include <gtest/gtest.h>

#include "platform/data/compression.h"
#include "platform/data/crypto.h"
#include "platform/network/http.h"

namespace quarvel::platform {
namespace {

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(toHex(md5(asBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");                                 // RFC 1321
  EXPECT_EQ(toHex(pbkdf2("password", asBytes("salt"), 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");  // RFC 6070

  const AesKey key{// RFC 3602, case 1
                   {0x06, 0xa9, 0x21, 0x40, 0x36, 0xb8, 0xa1, 0x5b, 0x51, 0x2e, 0x03, 0xd5, 0x34, 0x12, 0x00, 0x06},
                   {0x3d, 0xaf, 0xba, 0x42, 0x9d, 0x9e, 0xb4, 0x30, 0xb4, 0x22, 0xda, 0x80, 0x2c, 0x9f, 0xac, 0x41}};
  const Bytes encrypted = aesEncrypt(key, asBytes("Single block msg"));
  // The message fills one block of 16 bytes, so the padding takes a second. The published vector
  // covers only the first block.
  ASSERT_EQ(encrypted.size(), 32u);
  EXPECT_EQ(toHex(ByteView(encrypted).first(16)), "e353779c1079aeb82708942dbe77181a");
  EXPECT_EQ(aesDecrypt(key, encrypted), toBytes("Single block msg"));
  // Nothing at all, a whole block whose end is no valid padding, and a length that is no multiple
  // of 16.
  for (const std::size_t cut : {0, 16, 31}) EXPECT_EQ(aesDecrypt(key, ByteView(encrypted).first(cut)), std::nullopt);
}

TEST(Base64, ReadsWhatItWritesAndNothingMalformed) {
  const std::pair<const char*, const char*> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(toBase64(asBytes(plain)), encoded);
    EXPECT_EQ(fromBase64(encoded), toBytes(plain));
  }
  // In turn: a length that is no multiple of four, too much padding, a letter after the padding,
  // two texts joined, a foreign character, and blanks, which are not skipped.
  for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zg==Zg==", "Zm9*", "    "}) EXPECT_FALSE(fromBase64(bad)) << bad;
}

TEST(Zlib, RefusesCutAndOversizedStreams) {
  const Bytes data(100'000, 'a');
  const Bytes stream = zlibCompress(data, 5);
  EXPECT_EQ(zlibInflate(stream, data.size()), data);
  EXPECT_FALSE(zlibInflate(stream, data.size() - 1));
  // The last byte belongs to the checksum that ends a zlib stream, so all the data may already be
  // out when the cut shows.
  EXPECT_FALSE(zlibInflate(ByteView(stream).first(stream.size() - 1)));
  EXPECT_FALSE(zlibInflate({}));
}

TEST(Url, Escapes) {
  EXPECT_EQ(urlEscape("a+/= 階"), "a%2B%2F%3D%20%E9%9A%8E");
  // Unescaping takes lower-case digits and reads + as a space, though urlEscape writes a space as
  // %20.
  EXPECT_EQ(urlUnescape("a%2b+%E9%9A%8E%zz%"), "a+ 階%zz%");
}

}  // namespace
}  // namespace quarvel::platform
