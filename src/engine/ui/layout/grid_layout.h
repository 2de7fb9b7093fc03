#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

/// Equal cells, filled row by row from the top left and centred as a block.
class GridLayout : public Layout {
 public:
  static void Describe(Schema<GridLayout>& schema);

  float Measure(Axis axis) override;
  void Arrange(Axis axis) override;

  Vec2 Cell() const { return cell; }
  void SetCell(Vec2 value);
  Vec2 Gap() const { return gap; }

 private:
  int ColumnCount() const;
  float Span(Axis axis, int cells) const;

  /// A width of 0 shares the room among the `columns`.
  Vec2 cell{100};
  Vec2 gap;
  /// 0 for as many as fit.
  int columns = 0;
  /// Centres each row by its own cells, so that a last row of fewer stands in the middle.
  bool centreRows = false;
};

}  // namespace engine
