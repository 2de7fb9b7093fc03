/*
 * Derives a column count and places the members by their index, row by row. That count can depend
 * on the settled width, so the horizontal axis must be finished before the vertical one is
 * measured or arranged.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/content/schema.h"

namespace engine {

void GridLayout::Describe(Schema<GridLayout>& schema) {
  schema.Field("cell", &GridLayout::cell);
  schema.Field("gap", &GridLayout::gap);
  schema.Field("columns", &GridLayout::columns);
  schema.Field("centreRows", &GridLayout::centreRows);
  schema.Field("padding", &GridLayout::padding);
}

float GridLayout::Measure(Axis axis) {
  if (axis == kHorizontal) return Span(axis, std::max(columns, 1)) + padding.Total(axis);
  const int count = static_cast<int>(std::ranges::distance(Members()));
  // Rounds up to whole rows: 7 members in 3 columns give (7 + 2) / 3 = 3.
  return Span(axis, (count + ColumnCount() - 1) / ColumnCount()) + padding.Total(axis);
}

void GridLayout::Arrange(Axis axis) {
  const Interval room = Room(axis);
  const int perRow = ColumnCount();
  const bool horizontal = axis == kHorizontal;
  const float unused = horizontal ? room.length - Span(axis, perRow) : 0;
  const bool sharesRoom = horizontal && cell.x == 0;
  // With no cell width, Span counts only the gaps. A room of 320 with 3 columns and gaps of 10
  // leaves 300, so each cell gets 100.
  const float length = sharesRoom ? unused / static_cast<float>(perRow) : cell[axis];
  const float first = sharesRoom ? 0 : unused / 2;
  const int count = static_cast<int>(std::ranges::distance(Members()));
  int index = 0;
  for (const Ref<UiRect>& child : Members()) {
    const int step = horizontal ? index % perRow : index / perRow;
    float start = first;
    if (horizontal && centreRows && !sharesRoom) {
      // Integer division finds the row's first index: for index 6 of 7 members in threes, one is
      // in the row.
      const int inRow = std::min(perRow, count - index / perRow * perRow);
      start = (room.length - Span(axis, inRow)) / 2;
    }
    const float distance = start + static_cast<float>(step) * (length + gap[axis]);
    child->Assign(axis, AlongFlow(axis, room, distance, length));
    ++index;
  }
}

void GridLayout::SetCell(Vec2 value) {
  if (std::exchange(cell, value) != value) InvalidateLayout();
}

int GridLayout::ColumnCount() const {
  if (columns > 0 || cell.x <= 0) return std::max(columns, 1);
  // The extra gap makes up for the one the last cell lacks: (320 + 10) / (100 + 10) fits 3.
  return std::max(1, static_cast<int>((Room(kHorizontal).length + gap.x) / (cell.x + gap.x)));
}

float GridLayout::Span(Axis axis, int cells) const {
  return std::max(0.0f, static_cast<float>(cells) * (cell[axis] + gap[axis]) - gap[axis]);
}

}  // namespace engine
