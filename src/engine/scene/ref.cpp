/*
 * Throws the error for a null `Ref`, trimming the last character of the `T*` name to show `T`.
 */
#include "engine/scene/ref.h"

#include "engine/content/type_info.h"

namespace engine {

void detail::ThrowNullRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  name.pop_back();
  throw NullRefError("went through a null Ref<" + name + ">");
}

}  // namespace engine
