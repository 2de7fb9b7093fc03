/*
 * Checks how packets become bytes and how bytes become packets again. PacketBytes writes one
 * packet, NetworkReader reads single values, PacketProcessor hands a run of joined packets to its
 * subscribers, and FrameWriter and FrameReader carry whole documents over a stream. Expected bytes
 * are written out as hex, so a change of layout shows up here. Input that is cut short, oversized
 * or out of place must end in WireError.
 */
#include <gmock/gmock.h>

#include "net/wire/link_frames.h"
#include "net/wire/packet_processor.h"
#include "net/wire/scene_packets.h"
#include "platform/codec/encoding.h"

namespace net {
namespace {

using engine::Bytes;
using platform::ToHex;
using testing::ElementsAre;

// Spaces are dropped first, so that expected bytes can be grouped by field.
Bytes Hex(std::string text) {
  std::erase(text, ' ');
  return platform::FromHex(text).value();
}

Bytes operator+(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A packet of the test's own: a kName and plain fields are enough to write it and to subscribe to
// it.
struct Honk {
  static constexpr std::string_view kName = "Honk";
  bool isLoud = false;
};

TEST(PacketTest, TravelsAsTheHashOfItsNameAndItsFieldsInOrder) {
  // Eight bytes of hash, then the single byte 03 of the one field.
  EXPECT_EQ(ToHex(PacketBytes(HelloPacket{3})), "1a293eb87ccf6d2503");
  EXPECT_EQ(PacketBytes(FindSession{}).size(), 44u);

  const Bytes create = PacketBytes(CreateObjectPacket{.id = 0x07000013,
                                                      .owner = 7,
                                                      .prefab = 2,
                                                      .componentIds = {0x03000011},
                                                      .position = {1, 2, 0},
                                                      .data = {0xAA},
                                                      .flags = GameObjectFlag::CreateAndForget});
  // The first eight bytes, the hash, are skipped. Numbers are little-endian: id 0x07000013 becomes
  // 13000007, and the float 1 becomes 0000803f. The list of components has a two-byte count
  // (0100), the data a four-byte length (01000000) before its aa. The fields that the test leaves
  // unset are written too, with their defaults.
  EXPECT_EQ(Bytes(create.begin() + 8, create.end()),
            Hex("13000007 07 ffffffff 02000000 0100 11000003 0000803f 00000040 00000000"
                "00000000 00000000 00000000 0000803f 01000000 aa 00000000 02"));
}

TEST(PacketTest, UpdateHeaderHoldsHalfThePingAndTheLowBitsOfTheFrame) {
  // Half the ping fits one byte, so reading gives an even number of at most 510: 45 is stored as
  // 22 and read as 44, while 9000 is held at 255 and read as 510. The frame keeps its low 24 bits,
  // so 0x1234567 loses its leading 1.
  for (const auto& [sent, read] : {std::pair{45, 44}, {509, 508}, {510, 510}, {9000, 510}}) {
    SceneUpdatePacket packet;
    packet.Init(1, 0x1234567, sent, {});
    EXPECT_EQ(packet.GetPing(), read);
    EXPECT_EQ(packet.GetFrame(), 0x234567u);
  }
}

template <class T>
T Read(const std::string& hex) {
  const Bytes bytes = Hex(hex);
  return NetworkReader(bytes).Get<T>();
}

TEST(NetworkReaderTest, TrustsNoLengthOrNumber) {
  EXPECT_THROW(Read<std::int32_t>("010203"), WireError);
  // A length of -1 is refused for Bytes, while for a string, further down, it reads as an empty
  // one.
  EXPECT_THROW(Read<Bytes>("ffffffff 00"), WireError);
  EXPECT_THROW(Read<Bytes>("ffffff7f 00"), WireError);
  EXPECT_THROW(Read<std::string>("02000000 41"), WireError);
  EXPECT_THROW(Read<std::vector<std::string>>("ffff 00000000"), WireError);
  // 0000c07f is a NaN: a vector with one such part is refused whole.
  EXPECT_THROW(Read<engine::Vec3>("00000000 0000c07f 00000000"), WireError);
  EXPECT_EQ(Read<std::string>("ffffffff"), "");
  EXPECT_THAT(Read<std::vector<std::string>>("0200 01000000 41 00000000"), ElementsAre("A", ""));
}

TEST(PacketProcessorTest, HandlesPacketsInOrderUpToOneThatItMustNot) {
  std::vector<int> seen;
  PacketProcessor processor;
  processor.Subscribe<Bye>([&](const Bye& bye) { seen.push_back(bye.playerId); });
  processor.Subscribe<Honk>([&](const Honk&) { seen.push_back(0); });

  processor.ReadAll(PacketBytes(Bye{1}) + PacketBytes(Bye{2}) + PacketBytes(Honk{}));
  // Nothing subscribes to HelloPacket here. Bye 3, which stands before it, has been handled by the
  // time of the throw, and Bye 4 is not reached.
  EXPECT_THROW(
      processor.ReadAll(PacketBytes(Bye{3}) + PacketBytes(HelloPacket{}) + PacketBytes(Bye{4})),
      WireError);
  EXPECT_THROW(processor.ReadAll(PacketBytes(Honk{}) + PacketBytes(Bye{5})), WireError)
      << "a packet smuggled past the relay behind a game packet";
  EXPECT_THAT(seen, ElementsAre(1, 2, 0, 3, 0));
}

TEST(LinkFramesTest, LengthIsBigEndianAndTheTableRunsOnAcrossFrames) {
  const ScrambleTable table = LinkSecrets::From().scrambleTable;
  FrameWriter writer(table);
  const Bytes first = writer.Frame(Bytes(258, 0));
  const Bytes stream = first + writer.Frame(Bytes(1, 7));
  // The length 258 is 0x0102, so the four header bytes are 00 00 01 02 before the table is XORed
  // over them.
  EXPECT_EQ(stream[2] ^ table[2], 1);
  EXPECT_EQ(stream[3] ^ table[3], 2);
  // The table has 263 entries and the first frame takes 4 + 258 = 262 of them. The second frame
  // starts on the last entry, and its second header byte, a zero, meets table[0] again.
  EXPECT_EQ(stream[263], table[0]);

  FrameReader reader(table);
  std::vector<Bytes> documents;
  // One byte at a time is the worst split a stream can make. A byte completes at most one frame,
  // so a single Next after each is enough.
  for (const std::uint8_t& byte : stream) {
    reader.Feed({&byte, 1});
    if (auto document = reader.Next()) documents.push_back(*document);
  }
  EXPECT_THAT(documents, ElementsAre(Bytes(258, 0), Bytes(1, 7)));
}

TEST(LinkFramesTest, RefusesANegativeOrHugeLengthAndABadTable) {
  for (const char* length : {"80000000", "7fffffff"}) {
    FrameReader reader(ScrambleTable{});
    reader.Feed(Hex(length));
    // The four length bytes alone cause the throw; the reader does not wait for a body.
    EXPECT_THROW(reader.Next(), WireError);
  }
  EXPECT_THROW(LinkSecrets::From("key", "abcd"), std::invalid_argument);
  // 526 hex digits make the 263 bytes of a full table, and index 262 is its last.
  EXPECT_EQ(LinkSecrets::From("key", std::string(526, '1')).scrambleTable[262], 0x11);
}

}  // namespace
}  // namespace net
