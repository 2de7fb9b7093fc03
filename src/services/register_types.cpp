#include "services/register_types.h"

#include "engine/content/type_registry.h"
#include "services/analytics/analytics_controller.h"

namespace game {

void RegisterServiceTypes(TypeRegistry& types) { types.Add<AnalyticsController>(); }

}  // namespace game
