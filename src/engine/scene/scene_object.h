#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class Scene;
template <class T>
class Schema;

/// Defined in "engine/content/schema.h", which the caller of `AddComponent` includes.
template <class T>
const TypeInfo& TypeInfoOf();

/// Whether a search also looks at deactivated objects.
enum class Inactive { Skip, Include };

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

enum class ObjectChange {
  /// The object, or one above it, has a new parent.
  Parent,
  /// A child came, went or changed its place among its siblings.
  Children,
  Layer,
};

/// A node of a scene's tree: a transform, and the components that make it something.
class SceneObject final : public Entity {
 public:
  /// An empty object below `parent`, or at the top of the active scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
  static void Describe(Schema<SceneObject>& schema);
  ~SceneObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the top of the scene down to this one, joined by '/'.
  std::string Path() const;
  std::string DebugName() const override;

  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  int Layer() const { return layer; }
  void SetLayer(int value);
  /// A promise never to move, which lets the renderer merge it with its neighbours.
  bool IsStatic() const { return isStatic; }
  void SetStatic(bool value) { isStatic = value; }

  // Life

  /// Its own switch, whatever those above it say.
  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);

  /// Destroys it and all below it at the end of the frame.
  void Destroy();
  void DestroyAfter(double seconds);
  void DestroyChildren();
  /// Runs the hooks and nulls the `Ref`s at once. The memory stands until the frame ends, so even
  /// the object's own code may call it.
  void DestroyNow();
  /// True from `Destroy` on.
  bool IsDoomed() const { return doomed; }

  // Tree

  Ref<SceneObject> Parent() const { return parent; }
  SceneObject& Root();
  Scene& GetScene() const;
  /// With no parent it goes to the top of the scene it is in.
  void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
  void MoveToScene(Scene& target);
  /// Moves it to the scene that is never unloaded.
  void MakePersistent();
  /// True for `ancestor` itself too.
  bool IsBelow(const SceneObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const { return *children.at(index); }
  /// A copy of the list, so the loop over it may add, move and destroy children.
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  /// An index beyond either end means that end.
  void SetSiblingIndex(int index);

  /// The object at a path such as "Body/Wheel" or "../Sign", active or not.
  Ref<SceneObject> Find(std::string_view path);
  /// The first object with that name at any depth below this one.
  Ref<SceneObject> FindDescendant(std::string_view wanted, Inactive inactive = Inactive::Skip);

  /// Visits this object and those below it, depth first, until `visit` returns true. The tree must
  /// not change meanwhile.
  template <class Visit>
  bool VisitUntil(Inactive inactive, Visit&& visit) {
    if (visit(*this)) return true;
    for (const std::unique_ptr<SceneObject>& child : children) {
      const bool skipped = !child->active && inactive == Inactive::Skip;
      if (!skipped && child->VisitUntil(inactive, visit)) return true;
    }
    return false;
  }

  // Components. `T` may be a base class, or any interface that components implement.

  /// On an active object its `OnCreate` and `OnEnable` run before this returns.
  template <class T>
  Ref<T> AddComponent() {
    return AddComponent<T>([](T&) {});
  }

  /// Lets `configure` set fields before the first hook runs.
  template <class T, class Configure>
  Ref<T> AddComponent(Configure configure) {
    T& component = static_cast<T&>(Attach(TypeInfoOf<T>()));
    configure(component);
    Awaken(component);
    return component;
  }

  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }

  int ComponentCount() const { return static_cast<int>(components.size()); }
  Component& ComponentAt(int index) const;

  template <class T>
  Ref<T> GetComponent() const {
    for (const std::unique_ptr<Entity>& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return {found, component->GetEntityId()};
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    AppendComponents(found);
    return found;
  }

  template <class T>
  void AppendComponents(std::vector<Ref<T>>& found) const {
    for (const std::unique_ptr<Entity>& component : components) {
      if (T* one = dynamic_cast<T*>(component.get())) {
        found.emplace_back(one, component->GetEntityId());
      }
    }
  }

  /// As `AppendComponents`, but casts only those whose type `mayBe` allows.
  template <class T, class TypeTest>
  void AppendComponents(std::vector<Ref<T>>& found, TypeTest mayBe) const {
    for (const std::unique_ptr<Entity>& component : components) {
      if (!mayBe(component->GetTypeInfo())) continue;
      if (T* one = dynamic_cast<T*>(component.get())) {
        found.emplace_back(one, component->GetEntityId());
      }
    }
  }

  /// Calls `visit` with each of its components in turn, as the entity that it is.
  template <class Visit>
  void VisitComponents(Visit visit) const {
    for (const std::unique_ptr<Entity>& component : components) visit(*component);
  }

  /// Looks at this object first.
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) {
    Ref<T> found;
    VisitUntil(inactive,
               [&](SceneObject& object) { return bool(found = object.GetComponent<T>()); });
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    VisitUntil(inactive, [&](SceneObject& object) {
      object.AppendComponents(found);
      return false;
    });
    return found;
  }

  /// Looks at this object first.
  template <class T>
  Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
    for (const SceneObject* object = this; object; object = object->parent) {
      if (object != this && !object->active && inactive == Inactive::Skip) continue;
      if (const Ref<T> found = object->GetComponent<T>()) return found;
    }
    return {};
  }

  /// Calls the argumentless action `message` on each component here that describes one, and says
  /// whether there was any. An inactive object hears nothing.
  bool Send(std::string_view message);

  // Transform

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 value);

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The product of the scales down to here: exact unless a skewed parent turns it.
  Vec3 WorldScale() const { return WorldPose().scale; }
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vec3 point, Vec3 up = kUp);
  /// Turns about its own axes.
  void Rotate(Vec3 degrees) {
    SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees)));
  }

  /// From its own space to the world's.
  const Mat4& Matrix() const { return WorldPose().matrix; }
  Vec3 PointToWorld(Vec3 local) const { return Matrix() * Vec4(local, 1); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 PointToLocal(Vec3 world) const;
  Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
  Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

  /// Changes whenever this object or one above it has moved: a cheap way to keep a copy current.
  std::uint32_t TransformVersion() const { return WorldPose().version; }
  /// Calls the `OnMoved` of one of its components from now on, for a system with too many objects
  /// to compare versions.
  void ReportMovesTo(Component& component);

 private:
  friend class Component;
  friend class ObjectBuilder;
  friend class ObjectCopier;
  friend class Scene;
  friend class Scenes;

  using List = std::vector<std::unique_ptr<SceneObject>>;

  struct Pose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
    std::uint32_t version = 0;
    bool isStale = true;
  };

  explicit SceneObject(std::string name);
  /// An object that nothing runs on until `RefreshActivity` is called on it or above it.
  static SceneObject& CreateDormant(std::string name, SceneObject* parent, Scene& scene);

  const Pose& WorldPose() const {
    if (pose.isStale) RefreshPose();
    return pose;
  }
  void RefreshPose() const;
  void MarkMoved();

  List& Siblings() const;
  std::unique_ptr<SceneObject> Unlink();
  void Relink(SceneObject* newParent, Scene& newScene, Keep keep);
  void TellComponents(ObjectChange change);

  Component& Attach(const TypeInfo& type);
  static void Awaken(Component& component);
  void Remove(Component& component);

  void RefreshActivity();
  static void RefreshActivity(std::span<const Ref<SceneObject>> trees);
  void CollectActivityChanges(std::vector<Ref<Component>>& changed);
  static void DestroyTrees(std::span<const Ref<SceneObject>> trees);
  bool RunDestroyHooks();
  void RetireTree();

  std::string name;
  std::string tag;
  int layer = 0;
  bool isStatic = false;
  bool active = true;
  bool activeInHierarchy = false;
  bool doomed = false;
  bool dying = false;

  SceneObject* parent = nullptr;
  /// Kept up to date for objects without a parent only.
  Scene* scene = nullptr;
  List children;
  /// All are `Component`s; held by their base so that this header needs only its name.
  std::vector<std::unique_ptr<Entity>> components;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable Pose pose;
  std::vector<Ref<Component>> moveWatchers;
};

}  // namespace engine
