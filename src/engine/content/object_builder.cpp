/*
 * Builds a plan in two passes: the constructor creates the whole tree with its settings and
 * components, and ReadFields fills the components once everything in the tree exists. The list of
 * components points into the plan, which must therefore outlive the builder. DissolveRoot comes
 * last, and Root must not be used after it.
 */
#include "engine/content/object_builder.h"

#include "engine/content/codec.h"

namespace engine {

// Create appends to `components`, so that member must stay declared before `root`.
ObjectBuilder::ObjectBuilder(const ObjectPlan& plan, Scene& scene)
    : root(&Create(plan, nullptr, scene)) {}

SceneObject& ObjectBuilder::Create(const ObjectPlan& plan, SceneObject* parent, Scene& scene) {
  SceneObject& object =
      SceneObject::CreateDormant(plan.name.empty() ? "Object" : plan.name, parent, scene);
  // Inherited before the settings are read, so that an object's own layer or static wins.
  if (parent) {
    object.layer = parent->layer;
    object.isStatic = parent->isStatic;
  }
  for (const AuthoredField& setting : plan.settings) {
    if (!setting.json.IsNull()) ReadSetting(object, setting);
  }
  // The copy's placement applies outside the object's own: (10, 0, 0) without rotation takes (0,
  // 1, 0) to (10, 1, 0).
  object.localPosition = plan.repeatPosition + plan.repeatRotation * object.localPosition;
  object.localRotation = plan.repeatRotation * object.localRotation;

  for (const ComponentPlan& component : plan.components) {
    components.emplace_back(&object.Attach(*component.type), &component);
  }
  for (const ObjectPlan& child : plan.children) Create(child, &object, scene);
  return object;
}

void ObjectBuilder::ReadSetting(SceneObject& object, const AuthoredField& setting) {
  const ContentValue value = setting.Value(&object);
  if (setting.key == "position") value.ReadInto(object.localPosition);
  if (setting.key == "rotation") value.ReadInto(object.localRotation);
  if (setting.key == "scale") value.ReadInto(object.localScale);
  if (setting.key == "active") value.ReadInto(object.active);
  if (setting.key == "tag") value.ReadInto(object.tag);
  if (setting.key == "static") value.ReadInto(object.isStatic);
  if (setting.key == "layer") object.layer = ReadLayer(value);
}

void ObjectBuilder::ReadFields() const {
  for (const auto& [component, plan] : components) {
    plan->type->ReadFields(static_cast<Entity*>(component), plan->fields,
                           {Json(), plan->where, &component->Object()});
  }
}

void ObjectBuilder::DissolveRoot() {
  const std::unique_ptr<SceneObject> holder = std::exchange(root, nullptr)->Unlink();
  for (std::unique_ptr<SceneObject>& child : holder->children) {
    // Cleared before Siblings is asked, so that it gives the list at the top of the scene.
    child->parent = nullptr;
    child->Siblings().push_back(std::move(child));
  }
}

}  // namespace engine
