/*
 * Marked-up text is laid out in a box, and the tests check the resulting glyphs, pictures, lines,
 * carets and sizes. Most go through Lay, which sets text of size 40 at the top left of a box
 * without a height limit, so widths can be compared between texts. Offsets into a text count bytes
 * of the source, tags included.
 */
#include "engine/ui/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/ui/text/fonts.h"

namespace engine {
namespace {

constexpr TextStyle kTopLeft{
    .size = 40, .align = TextAlign::Left, .verticalAlign = VerticalAlign::Top};

TextLayout Lay(std::string_view text, float width = kInfinity, const TextStyle& style = kTopLeft) {
  return {text, style, {width, kInfinity}};
}

float WidthOf(std::string_view text) { return Lay(text).Size().x; }

TEST(TextLayoutTest, OnlyWellFormedTagsDisappear) {
  // Tags work in either case, and closing tags without an opening one vanish too. A break reads as
  // a newline and a space tag as one space, while icons leave nothing. Unfinished, unknown or
  // out-of-range tags stay as typed. What is left after a tag is taken out is not read again, so
  // "<<b>>" gives "<>".
  const std::pair<std::string, std::string> cases[] = {
      {"<color=#3FFF5E><sprite=2>12k", "12k"},
      {"RACE<br><SIZE=70%>NOW", "RACE\nNOW"},
      {"<nobr>1.<space=1em>Ann</color></nobr></b>", "1. Ann"},
      {"\uE000 5", " 5"},
      {"a < b > c <color=#12", "a < b > c <color=#12"},
      {"<color=#12345><size=nan><sprite=-1><x>", "<color=#12345><size=nan><sprite=-1><x>"},
      {"<<b>>", "<>"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(StripTags(text), shown);
}

TEST(TextLayoutTest, ClosingATagBringsBackWhatHeldBefore) {
  const TextLayout layout =
      Lay("a<color=#f00>b<size=50%><color=#00ff0080>c</color>d</size></color>e");
  const auto glyphs = layout.Glyphs();
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_EQ(glyphs[2].color, Color::FromHex("00ff0080"));
  EXPECT_EQ(glyphs[3].color, (Color{1, 0, 0}));
  EXPECT_EQ(glyphs[3].size, 20);
  // No value means that no colour tag applies to the glyph; d, one level further in, went back to
  // red.
  EXPECT_EQ(glyphs[4].color, std::nullopt);
  EXPECT_EQ(glyphs[4].size, 40);
}

TEST(TextLayoutTest, WithTagsOffTheyShowAsTyped) {
  const TextLayout layout("<br><sprite=2>", {.richText = false});
  // The text has 4 + 10 = 14 characters, each of them now a glyph.
  EXPECT_EQ(layout.Glyphs().size(), 14u);
  EXPECT_EQ(layout.LineCount(), 1);
}

TEST(TextLayoutTest, UpperCasingLeavesTagsWorking) {
  TextStyle style = kTopLeft;
  style.upperCase = true;
  // The two-byte é must be raised while the tag between the letters still gives its space.
  EXPECT_EQ(Lay("é<space=1em>x", kInfinity, style).Size().x, WidthOf("É<space=1em>X"));
}

TEST(TextLayoutTest, LinesBreakBetweenWordsAndOnlyThenInsideThem) {
  // One more than the first two words need, so that rounding cannot push "and" to the next line.
  const float width = WidthOf("tires and") + 1;
  EXPECT_EQ(Lay("tires and oil", width).LineCount(), 2);
  // The space at which the line breaks adds nothing to the width.
  EXPECT_FLOAT_EQ(Lay("tires and oil", width).Size().x, width - 1);
  EXPECT_EQ(Lay("tires and      ", width).LineCount(), 1);
  // "tires " and "<nobr>" take 6 bytes each, so offset 12 is the start of "and". It stands at the
  // left edge because the unbreakable pair moved down whole.
  EXPECT_EQ(Lay("tires <nobr>and oil</nobr>", width).CaretAt(12).min.x, 0);
  EXPECT_EQ(Lay("supercharger", width).LineCount(), 2);
  EXPECT_TRUE(Lay("<nobr>tires and oil", width).Overflows());
  // Even without any width a line takes one letter, so the layout ends.
  EXPECT_EQ(Lay("abc", 0).LineCount(), 3);
}

TEST(TextLayoutTest, ATextFitsABoxOfItsOwnSize) {
  for (float size = 11; size < 90; size += 3.7f) {
    const TextStyle style{.font = Font::Body, .size = size};
    const std::string_view text = "Earn <sprite=2>1.5k while away";
    // The measured size goes back in as the box; a rounding error at any of these sizes would wrap
    // the text or report an overflow.
    const TextLayout layout(text, style, TextLayout(text, style).Size());
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_FALSE(layout.Overflows());
  }
}

TEST(TextLayoutTest, ShrinksNoFurtherThanItMustAndRatherThanSplitAWord) {
  const TextStyle style{.size = 60, .minSize = 22};
  const TextLayout word("SUSPENSION", style, {200, 500});
  EXPECT_EQ(word.LineCount(), 1);
  // The word is shrunk until it just fills the 200, not down to the minimum of 22.
  EXPECT_NEAR(word.Size().x, 200, 2);
  EXPECT_EQ(TextLayout("OK", style, {200, 80}).FontSize(), 60);

  const TextLayout tooLong("far too many words for this", style, {100, 30});
  EXPECT_EQ(tooLong.FontSize(), 22);
  EXPECT_TRUE(tooLong.Overflows());
}

TEST(TextLayoutTest, ZeroLineHeightSetsTwoAlignmentsOnOneLine) {
  const TextLayout layout("<align=left>A<line-height=0><br><align=right>B<line-height=0>", {},
                          {400, 40});
  // With no line height the break moves nothing down, so B shares the baseline of A.
  EXPECT_EQ(layout.Glyphs()[0].origin.y, layout.Glyphs()[1].origin.y);
  EXPECT_NEAR(layout.Extent().min.x, 0, 0.01);
  EXPECT_NEAR(layout.Extent().max.x, 400, 0.01);
  EXPECT_FALSE(layout.Overflows());
}

TEST(TextLayoutTest, ASmallSecondLineTakesLessRoom) {
  // The second line adds half the height of the first: 1 + 0.5 = 1.5.
  EXPECT_FLOAT_EQ(Lay("5<br><size=50%>UPGRADE").Size().y, Lay("5").Size().y * 1.5f);
}

TEST(TextLayoutTest, TabsLineUpAndSpacesHaveTheirWidth) {
  // Tabs lead to fixed stops, so the 9 lands at the same place after a narrow and a wide start.
  EXPECT_FLOAT_EQ(WidthOf("i\t\t9"), WidthOf("WW\t\t9"));
  EXPECT_NEAR(WidthOf("1<space=1em>2"), WidthOf("1") + 40 + WidthOf("2"), 0.01);
}

TEST(TextLayoutTest, IconsAndEmojiBecomePictures) {
  const TextLayout layout = Lay("<sprite=23>\uE001👩\u200D🔧");
  ASSERT_EQ(layout.Pictures().size(), 3u);
  EXPECT_EQ(layout.Pictures()[0].sprite, "text/23");
  EXPECT_EQ(layout.Pictures()[1].sprite, "text/U+E001");
  // The joiner U+200D makes one emoji of two, hence three pictures and not four.
  EXPECT_EQ(layout.Pictures()[2].sprite, "emoji:👩\u200D🔧");
}

TEST(TextLayoutTest, LettersThatTheFontLacksComeFromAnother) {
  const TextLayout layout = Lay("AЖא\xFF\U0010FFFF");
  ASSERT_EQ(layout.Glyphs().size(), 5u);
  EXPECT_EQ(layout.Glyphs()[0].typeface, &fonts::Get(Font::Heading));
  // Glyph 0 is a font's sign for a missing letter. Even the invalid byte and the unassigned code
  // point must get something else.
  for (const PlacedGlyph& glyph : layout.Glyphs()) EXPECT_NE(glyph.id, 0u);
}

TEST(TextLayoutTest, CaretsAndPointsMapToEachOther) {
  const TextLayout layout = Lay("aé fi\nx\n");
  // Offset 2 is left out because it lies inside the two bytes of é. The f and the i keep separate
  // carets, 4 and 5.
  for (const size_t offset : {0, 1, 3, 4, 5, 6, 7, 8, 9}) {
    EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center() + Vec2(1, 0)), offset);
  }
  // A point far above and to the right goes to the end of the first line, just before its newline
  // at 6.
  EXPECT_EQ(layout.OffsetAt({999, -999}), 6u);
  // The default style centres, so the caret of an empty text stands in the middle of the box.
  EXPECT_EQ(TextLayout("", {}, {200, 80}).CaretAt(0).Center(), Vec2(100, 40));
}

}  // namespace
}  // namespace engine
