/*
 * Resolves an object path and a property name to a function that writes the value, with every type
 * carried as a `Vec4` so that blending needs no knowledge of it. A name without a dot means a
 * property of the object itself, one with a dot a field of a component. Binding fills in the
 * owner, the rest value and the writer. After that `Blend` computes values and `Write` applies
 * them.
 */
#include "engine/animation/animated_property.h"

#include "engine/content/codec.h"

namespace engine {
namespace {

template <class T>
Vec4 Pack(const T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    return Vec4(static_cast<float>(value));
  } else if constexpr (std::same_as<T, Color>) {
    return {value.r, value.g, value.b, value.a};
  } else {
    Vec4 packed(0);
    for (int i = 0; i < T::length(); ++i) packed[i] = value[i];
    return packed;
  }
}

template <class T>
T Unpack(Vec4 packed) {
  if constexpr (std::integral<T>) {
    // Rounds instead of cutting off, so an int blended to 2.6 is written as 3.
    return static_cast<T>(RoundToInt(packed.x));
  } else if constexpr (std::same_as<T, float>) {
    return packed.x;
  } else if constexpr (std::same_as<T, Color>) {
    return {packed.x, packed.y, packed.z, packed.w};
  } else {
    return T(packed);
  }
}

// Turns "color" into "SetColor". The name must not be empty.
std::string SetterName(std::string_view fieldName) {
  return fmt::format("Set{:c}{}", std::toupper(fieldName.front()), fieldName.substr(1));
}

}  // namespace

AnimatedProperty::AnimatedProperty(SceneObject& root, std::string_view path,
                                   std::string_view property) {
  const Ref<SceneObject> object = root.Find(path);
  if (!object) throw ContentError(fmt::format("no object \"{}\" to animate", path));
  // Splits at the first dot only: "A.b.c" gives type "A" and field "b.c".
  if (const size_t dot = property.find('.'); dot != std::string_view::npos) {
    BindField(*object, property.substr(0, dot), property.substr(dot + 1));
  } else {
    BindObject(*object, property);
  }
  // An unset writer is how both binding methods report that nothing matched.
  if (!write) throw ContentError(fmt::format("\"{}\" has no \"{}\" to animate", path, property));
  value = rest;
}

void AnimatedProperty::BindObject(SceneObject& object, std::string_view property) {
  // The writers below capture a plain reference to the object, so `Write` tests the owner before
  // it calls them.
  owner = object;
  if (property == "position") {
    rest = Pack(object.LocalPosition());
    write = [&object](Vec4 position) { object.SetLocalPosition(position); };
  } else if (property == "rotation") {
    kind = Kind::Angles;
    rest = Pack(object.LocalEuler());
    write = [&object](Vec4 degrees) { object.SetLocalEuler(degrees); };
  } else if (property == "scale") {
    kind = Kind::Scale;
    rest = Pack(object.LocalScale());
    write = [&object](Vec4 scale) { object.SetLocalScale(scale); };
  } else if (property == "active") {
    kind = Kind::Switch;
    rest = Pack(object.IsActive());
    write = [&object](Vec4 active) { object.SetActive(Unpack<bool>(active)); };
  }
}

void AnimatedProperty::BindField(SceneObject& object, std::string_view typeName,
                                 std::string_view fieldName) {
  for (const Ref<Component>& component : object.GetComponents<Component>()) {
    const TypeInfo& type = component->GetTypeInfo();
    const FieldInfo* field = type.name == typeName ? type.FindField(fieldName) : nullptr;
    // The first matching component whose field has a supported type wins, and later ones of the
    // same type are left alone.
    if (field && BindAsOneOf<bool, int, float, Vec2, Vec3, Vec4, Color>(*component, *field)) return;
  }
}

template <class T>
bool AnimatedProperty::BindAs(Entity& component, const FieldInfo& field) {
  // Types are told apart by the address of their descriptor. Nothing has been bound yet when this
  // returns false.
  if (field.type != &kValueType<T>) return false;
  T& stored = *static_cast<T*>(field.AddressIn(&component));
  owner = component;
  kind = std::same_as<T, bool> ? Kind::Switch : Kind::Plain;
  rest = Pack(stored);

  const ActionInfo* setter = component.GetTypeInfo().FindAction(SetterName(field.name));
  // A setter is used only if it takes exactly the field's type. Otherwise the value goes straight
  // into the field's memory.
  if (setter && setter->parameter == field.type) {
    write = [&component, setter](Vec4 packed) {
      const T argument = Unpack<T>(packed);
      setter->call(component, &argument);
    };
  } else {
    write = [&stored](Vec4 packed) { stored = Unpack<T>(packed); };
  }
  return true;
}

Vec4 AnimatedProperty::Blend(Vec4 from, Vec4 to, float t) const {
  // A switch has no halfway state, so it takes the target at any `t`. From 1 on the target is
  // returned exactly, without overshoot.
  if (t >= 1 || kind == Kind::Switch) return to;
  if (kind == Kind::Angles) {
    // Moves the start to within half a turn of the target. From 350 to 10 the difference is 20, so
    // the start becomes -10 and the midpoint 0, not 180.
    for (int axis = 0; axis < 3; ++axis) from[axis] = to[axis] - DeltaAngle(from[axis], to[axis]);
  }
  return LerpUnclamped(from, to, t);
}

void AnimatedProperty::Write(Vec4 newValue) {
  // Kept even when the owner is gone and nothing is written.
  value = newValue;
  if (owner) write(value);
}

}  // namespace engine
