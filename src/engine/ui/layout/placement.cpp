/*
 * Resolves a rectangle's place along one axis into a start and a length, and reads sizes and
 * insets from content.
 */
#include "engine/ui/layout/placement.h"

#include "engine/content/codec.h"

namespace engine {

Interval AxisPlacement::Resolve(float parentLength, float wanted) const {
  const float from = anchorMin * parentLength + start.value_or(0);
  const float to = anchorMax * parentLength - end.value_or(0);
  // In a parent of 200 with edges of 20 and 30, the room runs from 20 to 170: stretched, it is 150
  // long; a wanted 100 is centred at 45.
  const float room = std::max(0.0f, to - from);
  if (Stretches()) return {from, std::max(room, minLength)};
  if (SticksToOneEdge()) return {start ? from : to - wanted, wanted};
  // One-edged cases have returned, so a start here means both edges are set. Without edges the
  // length may exceed the room.
  const float fitted = start ? std::min(wanted, room) : wanted;
  return {(from + to - fitted) / 2, fitted};
}

void Codec<Extent>::Read(Extent& extent, const ContentValue& content) {
  if (content.json.IsNumber()) {
    extent = {.fixed = content.As<float>()};
    return;
  }
  // Replacing the whole value drops an earlier fixed length, and "fill" leaves both members unset.
  extent = {.hugsContent = content.json == Json("auto")};
  if (!extent.hugsContent && content.json != Json("fill")) {
    content.Fail("expected a number, \"auto\" or \"fill\"");
  }
}

void Codec<Extents>::Read(Extents& extents, const ContentValue& content) {
  if (content.json.IsArray()) {
    extents = {content.As<std::array<Extent, 2>>()};
  } else {
    extents.fill(content.As<Extent>());
  }
}

void Codec<Insets>::Read(Insets& insets, const ContentValue& content) {
  if (content.json.IsArray() && content.json.Size() == 4) {
    const auto [top, right, bottom, left] = content.As<std::array<float, 4>>();
    insets = {top, right, bottom, left};
  } else {
    const Vec2 both = content.As<Vec2>();
    insets = {both.y, both.x, both.y, both.x};
  }
}

}  // namespace engine
