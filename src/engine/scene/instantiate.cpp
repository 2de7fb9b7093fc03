/*
 * Copies a tree of objects in stages: dormant objects with their components, then the fields, then
 * name, place and activity. `copies` links each original to its twin and is complete before the
 * first field is copied, so even a twin from later in the tree can be found.
 */
#include "engine/scene/instantiate.h"

#include "engine/content/type_info.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scenes.h"

namespace engine {

/// Makes one copy of a tree of objects.
class ObjectCopier {
 public:
  // `wanted` is the object or component whose twin the caller gets back, which need not be the
  // root.
  Ref<Entity> Copy(SceneObject& original, const Entity& wanted,
                   const detail::Placement& placement) {
    SceneObject& root = CopyTree(original, nullptr);
    for (const auto& [from, to] : components) to->GetTypeInfo().CopyFields(to, from, copies);
    const Ref<Entity> result = copies.Find(wanted.GetEntityId());
    components.clear();
    copies.Clear();

    // Only the root is renamed, as from "Coin" to "Coin(Clone)"; its descendants keep their names.
    root.name += "(Clone)";
    Place(root, placement);
    // Comes after the fields and the placement, so hooks that run on activation find the copy
    // filled in and in its place.
    root.RefreshActivity();
    if (placement.parent) placement.parent->TellComponents(ObjectChange::Children);
    return result;
  }

 private:
  SceneObject& CopyTree(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = SceneObject::CreateDormant(original.name, parent, Scenes::ForNewObjects());
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.isStatic = original.isStatic;
    copy.active = original.active;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    copies.Add(original, copy);

    copy.components.reserve(original.components.size());
    for (const std::unique_ptr<Entity>& component : original.components) {
      Entity& twin = copy.Attach(component->GetTypeInfo());
      // Components are entered beside the objects, so either kind can be looked up by the
      // original's id.
      copies.Add(*component, twin);
      components.emplace_back(component.get(), &twin);
    }
    for (const std::unique_ptr<SceneObject>& child : original.children) CopyTree(*child, &copy);
    return copy;
  }

  // The copy gets its parent last, because that parent may lie within the tree being copied.
  static void Place(SceneObject& root, const detail::Placement& placement) {
    if (placement.parent) {
      // Ownership moves to the new parent's list. Doing so during `CopyTree` could change a
      // `children` vector that is still being walked.
      placement.parent->children.push_back(root.Unlink());
      root.parent = placement.parent.Get();
    }
    // Applied after the parent is set; a position or rotation that is not given is not set here.
    if (placement.position) root.SetPosition(*placement.position);
    if (placement.rotation) root.SetRotation(*placement.rotation);
  }

  // Both are empty again before any hook runs, so one copier serves nested calls too.
  CopyMap copies;
  // Pairs of original and twin, an object's own components before those of its children.
  std::vector<std::pair<const Entity*, Entity*>> components;
};

Ref<Entity> detail::InstantiateTree(SceneObject& original, const Entity& wanted,
                                    const Placement& placement) {
  return Service<ObjectCopier>().Copy(original, wanted, placement);
}

}  // namespace engine
