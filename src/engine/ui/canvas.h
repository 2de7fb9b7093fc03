#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Puts a tree of rectangles on the screen. One inside another tree keeps its place there, but is
/// drawn in its own turn and escapes all clipping.
class Canvas : public Widget {
 public:
  static constexpr int kOrder = -999;

  static void Describe(Schema<Canvas>& schema);

  void OnEnable() override;
  void OnDisable() override;

  /// Higher is in front; of two equal ones, the one enabled later is.
  int SortOrder() const { return sortOrder; }

 private:
  int sortOrder = 0;
};

}  // namespace engine
