/*
 * Pins the wire forms of numbers, bit sets, vectors, rotations and colours. Written turns a value
 * into hex through one Put function, and Read takes hex back through the matching Get function, so
 * exact bytes and round trips are both checked. Malformed input must end in a WireError.
 */
#include "net/scene/network_utils.h"

#include <gmock/gmock.h>

#include "platform/codec/encoding.h"

namespace net {
namespace {

using engine::Vec3;

// The type of `value` picks the overload of `put`, as with PutNormalized for a float or a Quat.
template <class Value>
std::string Written(void (*put)(NetworkWriter&, Value), Value value) {
  NetworkWriter writer;
  put(writer, value);
  return platform::ToHex(writer.Data());
}

template <class Value>
Value Read(Value (*get)(NetworkReader&), std::string_view hex) {
  const engine::Bytes bytes = platform::FromHex(hex).value();
  NetworkReader reader(bytes);
  return get(reader);
}

TEST(NetworkUtilsTest, NumbersHaveTheirExactForms) {
  EXPECT_EQ(NetworkUtils::Quantize(-1.25f), -1280);
  // Steps are 1/1024: -1.25 gives -1280, and -0.0005 gives -0.512, which becomes -1 instead of
  // being cut to 0.
  EXPECT_EQ(NetworkUtils::Quantize(-0.0005f), -1);
  // Maps -1..1 to 0..65535, low byte first, and clamps the rest: 0.5 gives 0.75 * 65535 = 49151 =
  // 0xBFFF, written "ffbf".
  for (const auto& [value, word] :
       {std::pair{-3.0f, "0000"}, {0, "ff7f"}, {0.5f, "ffbf"}, {1, "ffff"}, {2, "ffff"}}) {
    EXPECT_EQ(Written(NetworkUtils::PutNormalized, value), word);
  }
  EXPECT_EQ(NetworkUtils::PackFloatToByte(0.75f, 1), 191);
  EXPECT_NEAR(NetworkUtils::UnpackFloatFromByte(191, 1), 0.74902, 1e-5);
  EXPECT_EQ(Written(NetworkUtils::PutColor32, engine::Color{1.5f, 0.5f, -1, 1}), "ff7f00ff");
}

TEST(NetworkUtilsTest, BitSetsTakeOneToThreeBytes) {
  // Seven bits go into a byte, lowest first, and the top bit announces another: 300 = 2 * 128 + 44
  // gives 0x2C | 0x80 = "ac", then "02".
  for (const auto& [bits, hex] : {std::pair{127u, "7f"},
                                  {128, "8001"},
                                  {300, "ac02"},
                                  {16384, "808001"},
                                  {0x1FFFFF, "ffff7f"}}) {
    EXPECT_EQ(Written(NetworkUtils::PutBits, bits), hex);
    EXPECT_EQ(Read(NetworkUtils::GetBits, hex), bits);
  }
  // Three bytes hold 21 bits, so bit 21 is dropped and 5 remains. When reading, a third byte that
  // announces a fourth is an error.
  EXPECT_EQ(Written(NetworkUtils::PutBits, 0x200005u), "05");
  EXPECT_THROW(Read(NetworkUtils::GetBits, "ffffff01"), WireError);
}

TEST(NetworkUtilsTest, VectorsRotationsAndColoursComeBackClose) {
  const Vec3 position(120, -3, 45);
  const auto sent = Written(NetworkUtils::PutCompressed, position);
  EXPECT_LT(engine::Distance(Read(NetworkUtils::GetCompressedVector3, sent), position), 0.01);

  const engine::Quat rotation = engine::FromEuler({10, 200, 30});
  const auto turned = Written(NetworkUtils::PutNormalized, rotation);
  EXPECT_LT(engine::Angle(Read(NetworkUtils::GetNormalizedQuaternion, turned), rotation), 0.1);

  const auto paint = Written(NetworkUtils::PutColorRGB, engine::Color{1.5f, 0.2f, 0, 0.3f});
  // Red above 1 survives, unlike in PutColor32. Alpha is not sent and reads back as 1.
  EXPECT_NEAR(Read(NetworkUtils::GetColorRGB, paint).r, 1.5, 0.001);
  EXPECT_EQ(Read(NetworkUtils::GetColorRGB, paint).a, 1);

  const std::string zeros(20, '0');
  // A zero vector has no direction, yet must give plain zeros and come back exact.
  EXPECT_EQ(Written(NetworkUtils::PutCompressed, Vec3(0)), zeros);
  EXPECT_EQ(Read(NetworkUtils::GetCompressedVector3, zeros), Vec3(0));
  EXPECT_THROW(Read(NetworkUtils::GetCompressedVector3, "0000807f000000000000"), WireError);
}

}  // namespace
}  // namespace net
