#pragma once

#include <map>
#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// A component that cameras can see while it is enabled. A subclass that overrides `OnCreate`,
/// `OnEnable` or `OnDisable` calls this one's too.
class Renderer : public Component {
 public:
  static void Describe(Schema<Renderer>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Empty when there is nothing to show.
  virtual Bounds WorldBounds() const = 0;
  /// Adds what it shows now.
  virtual void Submit(DrawList& list) = 0;

  /// Null for the plain look. Others may share it, and would see a change to it.
  Ref<Material> GetMaterial() const { return material; }
  void SetMaterial(Ref<Material> value) { material = value; }
  /// The material to change for this renderer alone: a shared one is first swapped for a copy. The
  /// copy lasts as long as the renderer, so it can be put aside and given back.
  Ref<Material> OwnMaterial();

 protected:
  /// Lets a subclass carry settings of its own over into a new copy.
  virtual void PrepareOwnMaterial(Material&) const {}

 private:
  friend class Graphics;
  class OwnCopy;

  Ref<Material> material;
  /// By the material that each was copied from.
  std::map<EntityId, std::unique_ptr<Material>> ownCopies;
  /// Its place in the list of `Graphics`.
  size_t listIndex = 0;
};

}  // namespace engine
