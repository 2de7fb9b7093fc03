/*
 * Builds a text style, a width and a string of tag fragments from the fuzzer's bytes, then lays
 * the string out and paints it. Style and width are drawn first, and the string takes the bytes
 * that are left. A size that is not finite, or a caret offset beyond the text, aborts the run.
 */
#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/ui/paint/painter.h"
#include "engine/ui/text/text_layout.h"
#include "support/test_world.h"

namespace engine {
namespace {

/// Random bytes alone would rarely spell a tag.
std::string ConsumeText(FuzzedDataProvider& input) {
  std::string text;
  while (input.remaining_bytes() > 0) {
    // Each turn draws at least one byte to pick a piece while input remains, so the loop ends.
    // Tags come in parts: "<size=", "99" and "%>" picked in turn spell a whole one.
    text += input.PickValueInArray({"",
                                    "<br>",
                                    "<b>",
                                    "<nobr>",
                                    "<sprite=",
                                    "<color=#",
                                    "<size=",
                                    "<space=",
                                    "<line-height=",
                                    "<align=right>",
                                    "</size>",
                                    ">",
                                    "%>",
                                    "em>",
                                    "0",
                                    "99",
                                    "\t",
                                    " ",
                                    "\uE001",
                                    "👩",
                                    "\u200D",
                                    "\uFE0F",
                                    "\u0301",
                                    "א"});
    // Up to four raw bytes follow each piece, which can break a tag or leave invalid UTF-8.
    text += input.ConsumeBytesAsString(input.ConsumeIntegralInRange<size_t>(0, 4));
  }
  return text;
}

void LayOutAndPaint(FuzzedDataProvider& input, Painter& painter) {
  const TextStyle style{.font = input.ConsumeBool() ? Font::Heading : Font::Body,
                        .size = input.ConsumeFloatingPointInRange(0.0f, 200.0f),
                        .minSize = input.ConsumeFloatingPointInRange(0.0f, 40.0f),
                        .wrap = input.ConsumeBool(),
                        .richText = input.ConsumeBool(),
                        .upperCase = input.ConsumeBool()};
  const float width = input.PickValueInArray({-10.0f, 0.0f, 80.0f, 600.0f, kInfinity});
  const std::string text = ConsumeText(input);

  const TextLayout layout(text, style, {width, 100});
  if (!std::isfinite(layout.Size().x + layout.Size().y)) std::abort();
  // The index counts bytes, so half the size may fall inside a character or a tag. Going from
  // there to a caret and back must still end within the text.
  if (layout.OffsetAt(layout.CaretAt(text.size() / 2).Center()) > text.size()) std::abort();
  StripTags(text);
  painter.Begin({720, 1280}, {720, 1280});
  painter.DrawText({0, 0}, layout, {.outline = 0.1f});
}

}  // namespace
}  // namespace engine

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static const test::TestWorld world;
  static engine::Painter painter;
  FuzzedDataProvider input(data, size);
  engine::LayOutAndPaint(input, painter);
  return 0;
}
