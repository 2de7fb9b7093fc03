/*
 * Sprites are looked up by name, rendered to small pictures and judged by single pixels or by how
 * much is painted. Some names are shipped ones or short forms for emoji, icons and glyphs; others
 * come from JSON files that a test adds before its first lookup. Faulty definitions have to give
 * an empty sprite and one error that names the place.
 */
#include "engine/ui/sprite/sprite.h"

#include "engine/ui/sprite/sprite_library.h"
#include "engine/ui/sprite/sprite_source.h"
#include "engine/ui/text/text_layout.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class SpriteTest : public test::WorldTest {
 protected:
  // A name that gives no sprite yields a blank picture, so it fails on its painted share instead
  // of stopping the test.
  static Picture Render(std::string_view name, int side = 100) {
    const Sprite sprite = Sprite::Named(name);
    return sprite ? sprite.Source()->Render(PixelSize(side)) : Picture(PixelSize(side));
  }

  // The mean alpha: half-transparent pixels count by half.
  static float PaintedShare(const Picture& picture) {
    float alpha = 0;
    for (const Vec4 pixel : picture) alpha += pixel.a;
    return alpha / static_cast<float>(picture.Width() * picture.Height());
  }
};

TEST_F(SpriteTest, EveryShippedSpriteAndShortFormShowsSomething) {
  std::vector<std::string> names = Service<SpriteLibrary>().DefinedNames();
  names.insert(names.end(), {"emoji:🔧", "icon:close", "glyph:home", "emoji:🏎️ on badge/blue"});
  // At 32 by 32 pixels, 0.05 asks for a little over 51 opaque pixels' worth of paint.
  for (const std::string& name : names) EXPECT_GT(PaintedShare(Render(name, 32)), 0.05f) << name;
}

TEST_F(SpriteTest, EveryIconThatTextsUseIsOnTheSheet) {
  std::string text = "\uE000\uE001\uE003\uE004";
  for (const int index : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 22, 23}) {
    text += fmt::format("<sprite={}>", index);
  }
  const TextLayout layout(text, {});
  std::set<const SpriteSource*> different;
  for (const PlacedPicture& picture : layout.Pictures()) {
    different.insert(Sprite::Named(picture.sprite).Source().get());
  }
  // Four characters and 18 indices make 22. Two icons that shared a source would make the set
  // smaller.
  EXPECT_EQ(different.size(), 22u);
}

TEST_F(SpriteTest, LayersPaintOverInsideAndThroughEachOther) {
  // Boxes are given by centre and size. The red one covers 20 to 80 both ways; the blue one covers
  // 50 to 100 across but paints just where red already is, so (70, 50) is blue and (90, 50) stays
  // empty. The cut at (50, 30) is repeated half a turn on, at (50, 70).
  AddFile("sprites/probe", R"({"probe": {"border": 0, "layers": [
    {"box": [50, 50, 60, 60], "color": "#f00"},
    {"box": [75, 50, 50, 100], "color": "#00f", "mode": "Inside"},
    {"circle": [50, 30, 5], "mode": "Cut", "repeat": 2}]}})");
  const Picture picture = Render("probe");
  EXPECT_EQ(picture.At(30, 50), Vec4(1, 0, 0, 1));
  EXPECT_EQ(picture.At(70, 50), Vec4(0, 0, 1, 1));
  for (const PixelSize empty : {PixelSize(90, 50), PixelSize(50, 30), PixelSize(50, 70)}) {
    EXPECT_EQ(picture.At(empty.x, empty.y).a, 0);
  }
}

TEST_F(SpriteTest, TheBorderSurroundsTheDrawingWithoutBeingCutOff) {
  AddFile("sprites/probe", R"({"probe": {"border": 50, "borderColor": "#00f",
                                         "layers": [{"circle": [50, 50, 50]}]}})");
  const Picture picture = Render("probe");
  EXPECT_EQ(picture.At(50, 50), Vec4(1));
  EXPECT_EQ(picture.At(10, 50), Vec4(0, 0, 1, 1));
  // The circle already fills the picture, so a border outside it needs the drawing to shrink. What
  // is painted is again a disc touching the sides, with a share of pi / 4, about 0.785.
  EXPECT_NEAR(PaintedShare(picture), kPi / 4, 0.025);
}

TEST_F(SpriteTest, AFaultSaysWhereItIs) {
  AddFile("sprites/bad", R"({"loop": {"layers": [{"sprite": "loop"}]},
                             "typo": {"layers": [{"circle": [1, 1, 1]}, {"path": "M1 2 Z 3"}]}})");
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"loop", "sprites/bad", "made of itself"},
      {"typo", "layers[1].path", "cannot be read"},
      {"icon:no-such-icon", "icon font", "no-such-icon"},
      {"emoji:x", "emoji font", "\"x\""},
      {"coin on nothing", "unknown sprite", "nothing"},
  };
  for (const auto& [name, first, second] : cases) {
    EXPECT_FALSE(Sprite::Find(name));
    EXPECT_FALSE(Sprite::Named(name));
    // Find and Named both fail on the same name, yet one error is expected: the second lookup does
    // not report it again.
    EXPECT_THAT(TakeEngineErrors(), ElementsAre(AllOf(HasSubstr(first), HasSubstr(second))));
  }
  // The coin itself exists, so the fault in "coin on nothing" lies in what follows "on".
  EXPECT_TRUE(Sprite::Named("coin"));
}

}  // namespace
}  // namespace engine
