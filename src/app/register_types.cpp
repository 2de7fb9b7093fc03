#include "app/register_types.h"

namespace app {

engine::TypeRegistry AllTypes() {
  engine::TypeRegistry types;
  return types;
}

}  // namespace app
