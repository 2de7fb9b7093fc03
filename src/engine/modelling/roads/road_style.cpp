/*
 * Loads a road's cross-section, for which the strips must be given, and refuses a step below 0.1.
 */
#include "engine/modelling/roads/road_style.h"

#include "engine/content/schema.h"

namespace engine {

void RoadStyle::Describe(Schema<RoadStyle>& schema) {
  schema.Field("step", &RoadStyle::step);
  schema.Required("strips", &RoadStyle::strips);
}

void RoadStyle::OnLoad() {
  if (step < 0.1f) throw std::invalid_argument("the step is less than 0.1");
}

}  // namespace engine
