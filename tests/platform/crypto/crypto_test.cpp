/*
 * Holds the digests, key derivation and AES to fixed vectors, and GUIDs to their textual form.
 * Inputs and expected results are written in hex, which the codec's functions turn to bytes and
 * back. AES is also run both ways, since the vectors cover only the first block of its output.
 */
#include "platform/crypto/crypto.h"

#include <gmock/gmock.h>

#include "platform/codec/encoding.h"
#include "platform/crypto/guid.h"

namespace platform {
namespace {

using engine::AsBytes;
using engine::Bytes;

// Malformed hex throws here, so a mistyped vector can't pass for an empty one.
Bytes Hex(std::string_view text) { return FromHex(text).value(); }

TEST(CryptoTest, DigestsMatchThePublishedVectors) {
  EXPECT_EQ(ToHex(Sha256(AsBytes("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(ToHex(Pbkdf2("password", AsBytes("salt"), 4096, 20)),
            "4b007901b765489abead49d926f721d065a429c1");
}

TEST(CryptoTest, AesMatchesThePublishedVectorsAndPadsAFullBlock) {
  const Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
  const Bytes clear = Hex("6bc1bee22e409f96e93d7e117393172a");
  const std::pair<const char*, const char*> cases[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f58c4c04d6e5f1ba779eabfb5f7bfbd6"}};
  for (const auto& [key, firstBlock] : cases) {
    const Bytes enciphered = AesEncrypt(Hex(key), iv, clear);
    // The clear text fills its 16 bytes exactly, so padding adds a whole second block: 16 + 16 =
    // 32.
    EXPECT_EQ(enciphered.size(), 32);
    EXPECT_THAT(ToHex(enciphered), testing::StartsWith(firstBlock));
    EXPECT_EQ(AesDecrypt(Hex(key), iv, enciphered), clear);
  }
}

TEST(CryptoTest, AesRefusesAWrongKeyOrLength) {
  const Bytes key(16, 1);
  const Bytes iv(16, 2);
  const Bytes enciphered = AesEncrypt(key, iv, {});
  // An empty clear text comes back as a present but empty value, which differs from the missing
  // value of a failure.
  EXPECT_EQ(AesDecrypt(key, iv, enciphered), Bytes());
  EXPECT_FALSE(AesDecrypt(Bytes(16, 3), iv, enciphered));
  EXPECT_FALSE(AesDecrypt(key, iv, {enciphered.data(), 15}));
  // Even an empty text enciphers to one block of padding, so no bytes at all can't be a valid
  // message.
  EXPECT_FALSE(AesDecrypt(key, iv, {}));
  EXPECT_THROW(AesEncrypt({}, iv, {}), std::invalid_argument);
}

TEST(GuidTest, HasTheStandardFormAndIsNeverTheSame) {
  const Guid guid = Guid::Secure();
  // The 4 marks a random GUID, and the digit from 8 to b marks the standard variant.
  EXPECT_THAT(guid.ToText(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-"
                                                   "[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(guid, Guid::Secure());
}

}  // namespace
}  // namespace platform
