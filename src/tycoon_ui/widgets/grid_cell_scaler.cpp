/*
 * Watches the size of its rectangle and, when that changes, shrinks the grid's cells if a row is
 * wider than the screen. Cells are only ever made smaller here.
 */
#include "tycoon_ui/widgets/grid_cell_scaler.h"

#include "engine/content/schema.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/grid_layout.h"

namespace game {

void GridCellScaler::Describe(Schema<GridCellScaler>& schema) {
  schema.Field("fixedNumColumns", &GridCellScaler::fixedNumColumns);
}

void GridCellScaler::OnUpdate() {
  const Ref<UiRect> rect = GetComponent<UiRect>();
  if (!rect || rect->Size() == fittedSize) return;
  UpdateCellSize();
  // Remembered even if nothing was scaled, so the work is not repeated until the size changes
  // again.
  fittedSize = rect->Size();
}

void GridCellScaler::UpdateCellSize() {
  const Ref<engine::GridLayout> grid = GetComponent<engine::GridLayout>();
  if (!grid || !Object().GetComponentInParent<engine::Canvas>()) return;
  const auto columns = static_cast<float>(fixedNumColumns);
  // Three cells of 100 with gaps of 10 and padding of 5 on both sides make 300 + 20 + 10 = 330.
  const float rowWidth = grid->Cell().x * columns + grid->Gap().x * (columns - 1) +
                         grid->Padding().left + grid->Padding().right;
  if (rowWidth <= engine::Screen::kWidth) return;
  grid->SetCell(grid->Cell() * (engine::Screen::kWidth / rowWidth));
}

}  // namespace game
