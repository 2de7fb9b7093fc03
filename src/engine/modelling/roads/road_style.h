#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/modelling/roads/road_strip.h"

namespace engine {

/// A road's cross-section, from content/roads.
class RoadStyle : public Asset {
 public:
  static constexpr std::string_view kFolder = "roads";
  static void Describe(Schema<RoadStyle>& schema);

  void OnLoad() override;

  /// Metres between cross-sections in a bend, and the unit of all stripes.
  float step = 2;
  std::vector<RoadStrip> strips;
};

}  // namespace engine
