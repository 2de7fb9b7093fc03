#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/content_value.h"
#include "engine/scene/ref.h"

namespace engine {

/// What a reference in content has to lead to.
struct WantedEntity {
  const std::type_info& type;
  bool (*accepts)(Entity& entity);
  /// Empty when an object or a component is wanted.
  std::string_view assetFolder;
};

/// Follows a reference in one of the forms of docs/content.md, loading what it names. A null value
/// gives a null `Ref`.
Ref<Entity> ResolveReference(const ContentValue& content, const WantedEntity& wanted);

/// Follows "<object>/*" to that object's children, or "<folder>/*" to the assets or templates
/// there.
std::vector<Ref<Entity>> ResolveWildcard(const ContentValue& content, const WantedEntity& wanted);

/// Whether the text refers to an object nearby, rather than to a template or an asset.
bool IsObjectReference(std::string_view text);

}  // namespace engine
