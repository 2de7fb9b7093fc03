/*
 * Compares the text encodings and gzip with fixed results, and checks that malformed input gives
 * no value. Round trips alone would miss an error that both directions share, so known texts and
 * bytes stand beside them. The tests share no state.
 */
#include <gmock/gmock.h>

#include "platform/codec/encoding.h"
#include "platform/codec/gzip.h"

namespace platform {
namespace {

using engine::AsBytes;
using engine::AsText;
using engine::Bytes;

TEST(EncodingTest, Base64PadsEveryLengthAndRefusesOtherTexts) {
  // The last case needs the symbols for 62 and 63, + and /, whose URL forms - and _ are refused
  // below.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
  for (const auto& [clear, text] : cases) {
    EXPECT_EQ(ToBase64(AsBytes(clear)), text);
    EXPECT_EQ(AsText(FromBase64(text).value()), clear);
  }
  for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm 8", "Zm-_"}) {
    EXPECT_FALSE(FromBase64(text)) << text;
  }
}

TEST(EncodingTest, HexAndPercentEncoding) {
  EXPECT_EQ(ToHex(FromHex("000aFF").value()), "000aff");
  for (const char* text : {"a", "0g", "-1", " 1"}) EXPECT_FALSE(FromHex(text)) << text;
  EXPECT_EQ(PercentEncode("a b/é+?~"), "a%20b%2F%C3%A9%2B%3F~");
}

TEST(EncodingTest, Utf16PairsSurrogatesAndReplacesStrays) {
  EXPECT_EQ(ToHex(ToUtf16("é🚗")), "e9003dd897de");
  EXPECT_EQ(FromUtf16(ToUtf16("é🚗")), "é🚗");
  // The first unit is 0xD83D, a high surrogate with no low half after it; the final 'b' is half a
  // unit. Each becomes one U+FFFD.
  EXPECT_EQ(FromUtf16(Bytes{0x3d, 0xd8, 'a', 0, 'b'}), "\uFFFDa\uFFFD");
}

TEST(GzipTest, ReadsItsOwnStreamsAndAnotherCompressors) {
  for (const std::string& text : {std::string(), std::string(100'000, 'x')}) {
    EXPECT_EQ(AsText(Gunzip(Gzip(AsBytes(text))).value()), text);
  }
  const Bytes foreign = FromHex("1f8b08000000000000034b4c4a0600c241243503000000").value();
  EXPECT_EQ(AsText(Gunzip(foreign).value()), "abc");
}

TEST(GzipTest, RefusesDamageTruncationAndBombs) {
  Bytes stream = Gzip(Bytes(1000, 7));
  EXPECT_TRUE(Gunzip(stream, 1000));
  EXPECT_FALSE(Gunzip(stream, 999));
  for (size_t size = 0; size < stream.size(); ++size) EXPECT_FALSE(Gunzip({stream.data(), size}));
  // Flips a bit of the stored CRC-32, which lies just before the four length bytes, so only the
  // checksum can tell.
  stream[stream.size() - 5] ^= 1;
  EXPECT_FALSE(Gunzip(stream));
}

}  // namespace
}  // namespace platform
