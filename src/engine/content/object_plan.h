#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/type_info.h"
#include "engine/core/math.h"

namespace engine {

class ContentFiles;
class TypeRegistry;

struct ComponentPlan {
  const TypeInfo* type;
  std::string where;
  std::vector<AuthoredField> fields;
};

/// An object as its file describes it, with all templates, parameters and repeats worked in.
struct ObjectPlan {
  std::string name;
  /// The object's own keys: "position", "layer" and so on.
  std::vector<AuthoredField> settings;
  std::vector<ComponentPlan> components;
  std::vector<ObjectPlan> children;
  /// The object below this one that takes the children added by users of a template.
  std::string slot;
  /// Where a repeat puts this copy.
  Vec3 repeatPosition;
  Quat repeatRotation;
};

/// Expands a file such as "templates/ui/button" or "scenes/boot". Throws `ContentError`.
ObjectPlan PlanFile(std::string_view file, ContentFiles& files, const TypeRegistry& types);

/// Replaces the field of the same key, or adds it. A null changes nothing.
void Overlay(std::vector<AuthoredField>& fields, AuthoredField field);

}  // namespace engine
