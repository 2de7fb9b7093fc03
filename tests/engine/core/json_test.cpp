/*
 * Checks that JSON values survive being written and read, both as text and as BSON, and that
 * malformed input ends in a JsonError. Most tests make a round trip and compare the result with
 * the start; the others feed broken or mistyped data and expect a throw.
 */
#include "engine/core/json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(JsonTest, TextKeepsMemberOrderAndExactNumbers) {
  // The ticks lie beyond 2^53, so reading them as a double would change the last digit. 2.0 has to
  // keep its ".0", and U+0085, U+2028 and U+2029 stay escaped while é does not.
  const std::string text =
      R"({"z":1,"a":[true,null,0.1,1e+300,2.0],"ticks":638400000000000001,"é":"a\"\n\u0001\u0085\u2028\u2029"})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  EXPECT_EQ(Json::Parse(Json::Parse(text).Dump(2)), Json::Parse(text));
  EXPECT_EQ(Json(0.1f).Dump(), "0.1");
}

TEST(JsonTest, WhatIsWrittenCanAlwaysBeReadAgain) {
  // A character cut short, an encoded surrogate and a number JSON cannot express. Only that the
  // output parses again is asked, not what each one becomes.
  const Json awkward = Json::Array({"cut \xE2\x82", "\xED\xA0\x80", std::nan("")});
  EXPECT_EQ(Json::Parse(awkward.Dump()).Size(), 3u);
}

TEST(JsonTest, OnlyAuthoredTextTakesCommentsAndRefusesRepeatedKeys) {
  EXPECT_EQ(Json::Parse("[1, // one\n 2]", Json::Syntax::Authored).Size(), 2u);
  EXPECT_THROW(Json::Parse("[1, // one\n 2]"), JsonError);

  const char* repeated = R"({"list": [0, {"a": 1, "a": 2}]})";
  // Plain syntax lets the last value win.
  EXPECT_EQ(Json::Parse(repeated).Dump(), R"({"list":[0,{"a":2}]})");
  EXPECT_THAT([&] { Json::Parse(repeated, Json::Syntax::Authored); },
              ThrowsMessage<JsonError>(HasSubstr("list[1].a: the key is repeated")));
}

TEST(JsonTest, AnObjectAsWideAsAPeerMaySendIsReadWithItsRepeats) {
  constexpr int kKeys = 300'000;
  Json wide = Json::Object();
  // Pushed straight into the member list, so that the repeats below really reach the BSON.
  for (int i = 0; i < kKeys; ++i) wide.AsObject().push_back({std::to_string(i), nullptr});
  for (const char* key : {"0", "250000"}) wide.AsObject().push_back({key, true});
  const Json read = Json::FromBson(wide.ToBson());
  ASSERT_EQ(read.Size(), size_t{kKeys});
  // A repeat replaces the value at the place of the first, without adding a member. Searching the
  // list anew for each key would take some 45 billion comparisons.
  EXPECT_EQ(read.AsObject()[0].value, true);
  EXPECT_EQ(read.AsObject()[250'000].value, true);
}

TEST(JsonTest, BadInputAndWrongKindsThrow) {
  // The 100,000 open brackets must end in an error and not in an exhausted stack.
  for (const std::string& text :
       {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(100'000, '[')}) {
    EXPECT_THROW(Json::Parse(text), JsonError);
  }
  EXPECT_THROW(Json("5").AsInt(), JsonError);
  EXPECT_THROW(Json(1.5).AsInt(), JsonError);
  EXPECT_THROW(Json(std::int64_t{1} << 40).AsInt(), JsonError);
}

TEST(JsonTest, BsonKeepsIntegerWidthsAndRefusesEveryTruncation) {
  // 4 bytes of length, 1 of type, 2 for the name with its zero, 4 of value and 1 closing zero make
  // 12. A 64-bit value adds 4.
  EXPECT_EQ(Json::Object({{"a", 1}}).ToBson(), (Bytes{12, 0, 0, 0, 0x10, 'a', 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Json::Object({{"a", std::int64_t{1}}}).ToBson().size(), 16u);

  const Json document = Json::Object({{"rows", Json::Array({Json::Object({{"name", "Zoë"}}), 2.5})},
                                      {"data", Json::Binary({1, 2})},
                                      {"on", true},
                                      {"none", nullptr}});
  const Bytes bytes = document.ToBson();
  EXPECT_EQ(Json::FromBson(bytes), document);
  // Each proper prefix, from no bytes to all but the last.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(Json::FromBson(ByteView(bytes).first(size)), JsonError);
  }
}

}  // namespace
}  // namespace engine
