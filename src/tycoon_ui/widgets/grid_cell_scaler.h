#pragma once

#include "framework/engine_names.h"

namespace game {

/// Shrinks the cells of the grid on its object until a row of them fits the screen.
class GridCellScaler : public Component {
 public:
  static void Describe(Schema<GridCellScaler>& schema);

  void OnUpdate() override;

  void UpdateCellSize();

 private:
  int fixedNumColumns = 3;

  std::optional<Vec2> fittedSize;
};

}  // namespace game
