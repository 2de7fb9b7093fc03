/*
 * Serves rows and columns alike by comparing the axis with its direction. Along the line, one pass
 * over the members finds the spare room and a second hands it out; across it, each child is
 * resolved alone.
 */
#include "engine/ui/layout/line_layout.h"

#include "engine/content/schema.h"

namespace engine {

void LineLayout::Describe(Schema<LineLayout>& schema) {
  schema.Field("gap", &LineLayout::gap);
  schema.Field("padding", &LineLayout::padding);
  schema.Field("justify", &LineLayout::justify);
}

float LineLayout::Measure(Axis axis) {
  // Starting one gap short leaves gaps only between children; without children the sum is raised
  // to 0.
  float sum = -gap;
  float longest = 0;
  for (const Ref<UiRect>& child : Members()) {
    const float length = child->WantedLength(axis);
    sum += length + gap;
    longest = std::max(longest, length + child->PlacementOn(axis).Margins());
  }
  return (axis == direction ? std::max(sum, 0.0f) : longest) + padding.Total(axis);
}

void LineLayout::Arrange(Axis axis) { axis == direction ? ArrangeAlong() : ArrangeAcross(axis); }

void LineLayout::ArrangeAlong() {
  const Interval room = Room(direction);
  // The extra gap cancels the one charged to the last child: a room of 300 with two children of
  // 100 and a gap of 10 leaves 310 - 220 = 90.
  float spare = room.length + gap;
  float shares = 0;
  float count = 0;
  for (const Ref<UiRect>& child : Members()) {
    spare -= gap + (child->Grow() > 0 ? 0 : child->WantedLength(direction));
    shares += child->Grow();
    ++count;
  }

  // Negative when the children overflow: centred ones then stick out equally at both ends, and End
  // pushes the excess past the start.
  const float unused = shares > 0 ? 0 : spare;
  const bool spreads = justify == Justify::SpaceBetween && count > 1 && unused > 0;
  const float spacing = gap + (spreads ? unused / (count - 1) : 0);
  float distance = justify == Justify::Center ? unused / 2 : justify == Justify::End ? unused : 0;
  for (const Ref<UiRect>& child : Members()) {
    // A spare of 90 shared by children growing 1 and 2 gives 30 and 60.
    const float length = child->Grow() > 0 ? std::max(spare, 0.0f) * child->Grow() / shares
                                           : child->WantedLength(direction);
    child->Assign(direction, AlongFlow(direction, room, distance, length));
    distance += length + spacing;
  }
}

void LineLayout::ArrangeAcross(Axis axis) {
  const Interval room = Room(axis);
  for (const Ref<UiRect>& child : Members()) {
    const AxisPlacement placement = child->PlacementOn(axis);
    const Interval place =
        placement.Resolve(room.length, placement.Stretches() ? 0 : child->WantedLength(axis));
    child->Assign(axis, {room.start + place.start, place.length});
  }
}

}  // namespace engine
