/*
 * Makes `area` a required field of a marker, with no default falling in silently.
 */
#include "engine/navigation/nav_area_marker.h"

#include "engine/content/schema.h"

namespace engine {

void NavAreaMarker::Describe(Schema<NavAreaMarker>& schema) {
  schema.Required("area", &NavAreaMarker::area);
}

}  // namespace engine
