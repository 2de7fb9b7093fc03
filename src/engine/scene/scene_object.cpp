/*
 * Manages an object's place in the tree: creation, reparenting, sibling order, lookup and messages
 * to its components. One list owns each object, either its parent's `children` or its scene's
 * `roots`, and `Siblings` picks that list from `parent` and `scene`. A change of parent therefore
 * unlinks first, sets those fields and then links again. Components are told once the tree is
 * whole, since their hooks may change it further.
 */
#include "engine/scene/scene_object.h"

#include "engine/content/schema.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
  typeInfo = &TypeInfoOf<SceneObject>();
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& object = CreateDormant(std::move(name), parent.Get(), Scenes::ForNewObjects());
  object.RefreshActivity();
  if (parent) parent->TellComponents(ObjectChange::Children);
  return object;
}

SceneObject& SceneObject::CreateDormant(std::string name, SceneObject* parent, Scene& scene) {
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
  object->parent = parent;
  object->scene = &scene;
  // `Siblings` reads `parent` and `scene`, so both are set before this line.
  return *object->Siblings().emplace_back(std::move(object));
}

void SceneObject::Describe(Schema<SceneObject>& schema) {
  schema.Action("SetActive", &SceneObject::SetActive);
  schema.Action("Destroy", &SceneObject::Destroy);
}

std::string SceneObject::Path() const { return parent ? parent->Path() + '/' + name : name; }

std::string SceneObject::DebugName() const { return '"' + Path() + '"'; }

void SceneObject::SetLayer(int value) {
  if (value < 0 || value >= kLayerCount) throw std::out_of_range("no such layer");
  // Setting the layer it already has tells nobody.
  if (std::exchange(layer, value) != value) TellComponents(ObjectChange::Layer);
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

Scene& SceneObject::GetScene() const { return parent ? parent->GetScene() : *scene; }

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
  if (newParent && newParent->IsBelow(*this)) {
    throw std::logic_error(DebugName() + " cannot become its own descendant");
  }
  // The scene is looked up before the move, through the old parent, because `scene` itself may be
  // out of date on an object that has one.
  if (newParent != parent) Relink(newParent.Get(), GetScene(), keep);
}

void SceneObject::MoveToScene(Scene& target) {
  // An object with a parent becomes a root even when it is in the target scene already.
  if (parent || scene != &target) Relink(nullptr, target, Keep::WorldPose);
}

void SceneObject::MakePersistent() { MoveToScene(Scenes::Persistent()); }

void SceneObject::Relink(SceneObject* newParent, Scene& newScene, Keep keep) {
  if (dying) return;
  // Copied before anything changes, since the pose is worked out anew under the new parent.
  const Pose before = WorldPose();
  const Ref<SceneObject> oldParent = parent;

  // Has to come before `parent` and `scene` change, or it would search the wrong list. `self`
  // keeps the object alive while no list owns it.
  std::unique_ptr<SceneObject> self = Unlink();
  parent = newParent;
  scene = &newScene;
  Siblings().push_back(std::move(self));
  MarkMoved();
  if (keep == Keep::WorldPose) {
    SetPose(before.matrix[3], before.rotation);
    const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 below a parent scaled by 4 gives a local scale of 0.5. Where the
      // parent's scale is 0 no quotient exists, and the old local scale stays.
      if (inherited[axis] != 0) localScale[axis] = before.scale[axis] / inherited[axis];
    }
  }

  RefreshActivity();
  // Weak handles, because one component's hook may destroy another that is still to be told.
  // Deactivated objects below this one are skipped.
  for (const Ref<Component>& component : GetComponentsInChildren<Component>()) {
    if (!component || !component->live) continue;
    Guarded(component.Get(), "OnObjectChanged",
            [&] { component->OnObjectChanged(ObjectChange::Parent); });
  }
  if (oldParent) oldParent->TellComponents(ObjectChange::Children);
  if (parent) parent->TellComponents(ObjectChange::Children);
}

SceneObject::List& SceneObject::Siblings() const {
  return parent ? parent->children : scene->roots;
}

std::unique_ptr<SceneObject> SceneObject::Unlink() {
  const auto place = Siblings().begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  Siblings().erase(place);
  return self;
}

void SceneObject::TellComponents(ObjectChange change) {
  // Goes by index and reads the count each time, because a hook may add components and so
  // invalidate iterators.
  for (int i = 0; i < ComponentCount(); ++i) {
    Component& component = ComponentAt(i);
    if (!component.live) continue;
    Guarded(&component, "OnObjectChanged", [&] { component.OnObjectChanged(change); });
  }
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> copy;
  copy.reserve(children.size());
  for (const std::unique_ptr<SceneObject>& child : children) copy.emplace_back(*child);
  return copy;
}

int SceneObject::SiblingIndex() const {
  const List& siblings = Siblings();
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!GetEntityId().IsAlive()) return;
  List& siblings = Siblings();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (index == SiblingIndex()) return;
  // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives B
  // C A D.
  std::unique_ptr<SceneObject> self = Unlink();
  siblings.insert(siblings.begin() + index, std::move(self));
  if (parent) parent->TellComponents(ObjectChange::Children);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  // "Body/Wheel" splits into "Body" and "Wheel". For the last step, "Wheel", the start is capped
  // at 5, which leaves an empty rest, and that finds the object itself.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return Find(rest);
  if (step == "..") return parent ? parent->Find(rest) : nullptr;
  for (const std::unique_ptr<SceneObject>& child : children) {
    if (child->name != step) continue;
    // Siblings may share a name, so a dead end below one goes on to the next.
    if (const Ref<SceneObject> found = child->Find(rest)) return found;
  }
  return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted, Inactive inactive) {
  Ref<SceneObject> found;
  VisitUntil(inactive, [&](SceneObject& object) {
    if (&object != this && object.name == wanted) found = object;
    return bool(found);
  });
  return found;
}

Component& SceneObject::ComponentAt(int index) const {
  // The cast is unchecked and relies on `components` holding nothing but `Component`s; `at` throws
  // for an index out of range.
  return static_cast<Component&>(*components.at(index));
}

bool SceneObject::Send(std::string_view message) {
  bool heard = false;
  for (const Ref<Component>& component : GetComponents<Component>()) {
    // Checked for each component, because an earlier action may have destroyed this one or
    // deactivated the object.
    if (!component || !activeInHierarchy) continue;
    const ActionInfo* action = component->GetTypeInfo().FindAction(message);
    // An action that takes a parameter is passed over, as there is no value to give it.
    if (!action || action->parameter) continue;
    Guarded(component.Get(), action->name, [&] { action->call(*component, nullptr); });
    heard = true;
  }
  return heard;
}

}  // namespace engine
