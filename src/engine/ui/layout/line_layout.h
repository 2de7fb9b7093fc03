#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

/// Where the children of a row or column gather when none of them grows.
enum class Justify { Start, Center, End, SpaceBetween };

/// Children one after another. Along the line each has its wanted length, or its share of the rest
/// if it grows; across the line it is placed by its own rectangle, as in any parent.
class LineLayout : public Layout {
 public:
  static void Describe(Schema<LineLayout>& schema);

  float Measure(Axis axis) override;
  void Arrange(Axis axis) override;

  float Gap() const { return gap; }

 protected:
  explicit LineLayout(Axis direction) : direction(direction) {}

 private:
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis direction;
  float gap = 0;
  Justify justify = Justify::Start;
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(kHorizontal) {}
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(kVertical) {}
};

}  // namespace engine
