/*
 * Pins down the exact results of small helpers: stat modifiers, text compression and encryption,
 * command line values, price and time texts, random picks and asset lookup. The tests are
 * independent of each other. Those that set device arguments or files, or use the shared
 * generator, run on the platform fixture.
 */
#include "framework/assets/asset_collection.h"
#include "framework/util/arena_utils.h"
#include "framework/util/command_line.h"
#include "framework/util/compress_data.h"
#include "framework/util/encryption_helper.h"
#include "framework/util/modifiable_stat.h"
#include "framework/util/random_choice.h"
#include "platform/codec/encoding.h"
#include "platform/device_info.h"
#include "support/platform_test.h"

namespace game {
namespace {

using UtilTest = test::PlatformTest;

TEST(ModifiableStatTest, ModifiersApplyInOrderUntilRemovedOrDestroyed) {
  FloatStat speed = 3;
  FloatStatMultiplier boost = 2;
  {
    FloatStatAdd push = 1;
    speed.AddModifier(boost);
    speed.AddModifier(push);
    speed.AddModifier(boost);
    // The same modifier may be added twice and counts each time: (3 * 2 + 1) * 2 = 14.
    EXPECT_EQ(speed.Value(), 14);
    // Takes out only the first of the two boosts, leaving (3 + 1) * 2 = 8. Without the last one it
    // would be 7, without both 4.
    speed.RemoveModifier(boost);
    EXPECT_EQ(speed.Value(), 8);
  }
  boost.modifier = 5;
  // The end of its block destroyed push and so detached it, and the changed boost is read afresh:
  // 3 * 5 = 15.
  EXPECT_EQ(speed.Value(), 15);
}

TEST(CompressDataTest, ABlockHoldsItsByteCountAndAWrongCountIsRefused) {
  for (const char* text : {"", "Zoë"}) {
    EXPECT_EQ(CompressData::DecompressString(CompressData::CompressString(text)), text);
  }
  engine::Bytes block = *platform::FromBase64(CompressData::CompressString("abc"));
  EXPECT_THAT(platform::ToHex(block), testing::StartsWith("030000001f8b08"));
  // The first four bytes are the count, lowest byte first, so this turns 3 into 2130706435. Of the
  // other texts, one decodes to two bytes, too few for a count, and one is not Base64.
  block[3] = 0x7F;
  for (const std::string& text :
       {platform::ToBase64(block), std::string("AAA="), std::string("*")}) {
    EXPECT_FALSE(CompressData::DecompressString(text));
  }
}

TEST_F(UtilTest, TheCipherMatchesAnIndependentImplementation) {
  const std::string cipher = EncryptionHelper::Encrypt("Piston🏁", "phrase");
  EXPECT_EQ(cipher, "wWysyDT1IEV8iey+lPpQmwz4hYvMBl2RdkhoHwLdUEQ=");
  EXPECT_EQ(EncryptionHelper::Decrypt(cipher, "phrase"), "Piston🏁");
  EXPECT_FALSE(EncryptionHelper::Decrypt(cipher, "another"));
}

TEST_F(UtilTest, ACommandLineValueNeedsExactlyOneEqualsSign) {
  platform::DeviceInfo::Get().arguments = {"-numBots=1", "-numBots= 3", "-sessionId=abc",
                                           "-level=a=b"};
  EXPECT_EQ(CommandLine::GetInt("-numBots", 0), 3);
  EXPECT_EQ(CommandLine::GetInt("-sessionId", 9), 9);
  // A malformed value gives nothing at all, not the fallback, which is kept for a missing argument
  // as in the next line.
  EXPECT_EQ(CommandLine::GetString("-level", "track"), std::nullopt);
  EXPECT_EQ(CommandLine::GetString("-gameMode", "2"), "2");
}

TEST(ArenaUtilsTest, PricesAndDurationsAreRoundedAsPlayersSeeThem) {
  // Halves go to the even digit: 1.5 and 2.5 thousand both become 2000. A number with no more
  // digits than asked for stays as it is.
  for (const auto& [amount, digits, price] : {std::tuple(1500, 1, 2000),
                                              {2500, 1, 2000},
                                              {99, 1, 100},
                                              {12345, 2, 12000},
                                              {29, 2, 29},
                                              {7, 3, 7},
                                              {0, 1, 0}}) {
    EXPECT_EQ(ArenaUtils::RoundPrice(amount, digits), price) << amount;
  }
  // From a minute up, the text shows the whole units begun: 3599 s is 59 full minutes and part of
  // another, so 60, and exactly 60 s already counts as 2.
  for (const auto& [seconds, text] :
       {std::pair(59, "59 s"), {60, "2 min"}, {3599, "60 min"}, {3600, "2h"}, {86400, "2d"}}) {
    EXPECT_EQ(ArenaUtils::DurationToStringShort(seconds), text);
  }
  EXPECT_EQ(TimeSpanExtension::Pretty(TimeSpan::FromSeconds(45)), "00m 45s");
  EXPECT_EQ(TimeSpanExtension::Pretty(TimeSpan::FromMinutes(2 * 24 * 60 + 5)), "02d 00h 05m 00s");
}

TEST_F(UtilTest, DrawsFollowTheirWeightsAndASeededPickLeavesTheSharedGeneratorAlone) {
  const std::map<char, int> weights{{'a', 1}, {'b', 0}, {'c', 3}};
  std::map<char, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[WeightedRandomizer(weights).TakeOne()];
  // A quarter of 4000 draws is 1000, with a standard deviation of about 27, so chance alone rarely
  // strays by 100.
  EXPECT_NEAR(drawn['a'], 1000, 100);
  EXPECT_EQ(drawn['b'], 0);

  // A copy of the generator's state: had a seeded pick drawn from the shared one, their next bits
  // would differ.
  Random untouched = Random::Shared();
  for (int seed = 0; seed < 20; ++seed)
    EXPECT_LT(Shuffle::IndexFromOrder(0, 3, PickOrder::Shuffle, seed), 2);
  EXPECT_EQ(Random::Shared().NextBits(), untouched.NextBits());
}

struct Hat : MyAsset {};
struct Horn : MyAsset {};

TEST_F(UtilTest, TheCatalogueSkipsAnAssetOfTheRightIdButTheWrongType) {
  AddTypes<Hat, Horn>();
  AddFile("assets/test_collection", R"({"type": "AssetCollection", "assets": [
    {"type": "Hat", "id": "twin"}, {"type": "Horn", "id": "twin"}]})");
  EXPECT_TRUE(AssetCollection::FindAssetById("twin").As<Hat>());
  EXPECT_EQ(AssetCollection::FindAssetByType<Horn>("twin"),
            AssetCollection::FindAssetsByType<Horn>().at(0));
  EXPECT_FALSE(AssetCollection::FindAssetsByType<Horn>("Twin"));
}

}  // namespace
}  // namespace game
