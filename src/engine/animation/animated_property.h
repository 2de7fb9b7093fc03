#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace engine {

struct FieldInfo;

/// A property of one object, which an animator writes as four numbers whatever its type.
class AnimatedProperty {
 public:
  /// A field is written through its component's action "Set<Field>" where there is one, so that the
  /// component notices. Throws `ContentError` when there is no such object or property.
  AnimatedProperty(SceneObject& root, std::string_view path, std::string_view property);

  /// The value that it had when this was made.
  Vec4 Rest() const { return rest; }
  Vec4 RelativeToRest(Vec4 change) const {
    return kind == Kind::Scale ? rest * change : rest + change;
  }
  bool IsStepped() const { return kind == Kind::Switch; }
  Vec4 Blend(Vec4 from, Vec4 to, float t) const;

  /// The value written last.
  Vec4 Value() const { return value; }
  /// Does nothing once the object or component is gone.
  void Write(Vec4 newValue);

 private:
  enum class Kind { Plain, Angles, Scale, Switch };

  void BindObject(SceneObject& object, std::string_view property);
  void BindField(SceneObject& object, std::string_view typeName, std::string_view fieldName);
  template <class T>
  bool BindAs(Entity& component, const FieldInfo& field);
  template <class... Types>
  bool BindAsOneOf(Entity& component, const FieldInfo& field) {
    return (BindAs<Types>(component, field) || ...);
  }

  Ref<Entity> owner;
  std::function<void(Vec4)> write;
  Kind kind = Kind::Plain;
  Vec4 rest{0};
  Vec4 value{0};
};

}  // namespace engine
