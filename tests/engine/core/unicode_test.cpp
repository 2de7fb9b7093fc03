/*
 * Checks letter classes, decoding of broken UTF-8 and the steps between visible characters, all on
 * text beyond ASCII.
 */
#include "engine/core/unicode.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UnicodeTest, CaseAndLetterClassesGoBeyondAscii) {
  EXPECT_EQ(unicode::ToUpper("héllo ωж 1"), "HÉLLO ΩЖ 1");
  EXPECT_EQ(unicode::ToLower("ÄΩ"), "äω");
  for (const char32_t letter : {U'a', U'Ж', U'車'}) EXPECT_TRUE(unicode::IsLetter(letter));
  for (const char32_t other : {U'_', U'½', U'🚗'}) EXPECT_FALSE(unicode::IsLetterOrDigit(other));
  EXPECT_TRUE(unicode::IsDigit(U'٣'));
  EXPECT_TRUE(unicode::IsWhiteSpace(0x3000));
}

TEST(UnicodeTest, EachInvalidByteReadsAsOneReplacement) {
  // Split in two because a hex escape takes all the hex digits that follow: \xAF and b would run
  // together.
  EXPECT_EQ(unicode::Decode("a\xC0\xAF"
                            "b\xE2\x82"),
            U"a\uFFFD\uFFFDb\uFFFD\uFFFD");
  EXPECT_FALSE(unicode::IsValid("\xED\xA0\x80"));
  // A replacement character in the text itself is valid, so finding one after decoding does not
  // prove an error.
  EXPECT_TRUE(unicode::IsValid("\uFFFD é"));
}

TEST(UnicodeTest, BoundariesKeepAccentsAndJoinedEmojiWhole) {
  // Bytes: 1 + 2 for the accented e, then 4 + 3 + 4 for the two emoji and their joiner, then x.
  // The boundaries are 3 and 14.
  const std::string text = "e\u0301👩\u200D🔧x";
  EXPECT_EQ(unicode::NextBoundary(text, 0), 3u);
  EXPECT_EQ(unicode::NextBoundary(text, 3), text.size() - 1);
  EXPECT_EQ(unicode::PreviousBoundary(text, text.size() - 1), 3u);
  EXPECT_EQ(unicode::PreviousBoundary(text, 0), 0u);
}

}  // namespace
}  // namespace engine
