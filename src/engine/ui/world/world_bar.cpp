/*
 * Draws a progress bar as two panels: a background over the whole area, and a smaller one in the
 * graphic's colour, filled up to the value.
 */
#include "engine/ui/world/world_bar.h"

#include "engine/content/schema.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

/// As a fraction of the height.
constexpr float kFrameWidth = 0.17f;
constexpr float kGloss = 0.45f;

}  // namespace

void WorldBar::Describe(Schema<WorldBar>& schema) {
  schema.Extends<WorldGraphic>();
  schema.Field("value", &WorldBar::value);
  schema.Field("size", &WorldBar::size);
  schema.Field("backColor", &WorldBar::backColor);
  schema.Action("SetValue", &WorldBar::SetValue);
}

void WorldBar::Paint(Painter& painter) const {
  // The alpha goes to the painter and is taken out of the bar's colour below, so it fades both
  // panels and is not applied twice.
  painter.state.alpha = GetColor().a;
  painter.DrawPanel(Area(), {.color = backColor, .radius = size.y});
  // At the default height of 0.4 the inset is 0.4 * 0.17 = 0.068 on each side.
  painter.DrawPanel(Area().Expanded(-size.y * kFrameWidth), {.color = GetColor().WithAlpha(1),
                                                             .radius = size.y,
                                                             .gloss = kGloss,
                                                             .fill = {.amount = value}});
}

}  // namespace engine
