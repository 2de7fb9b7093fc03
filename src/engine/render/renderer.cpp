#include "engine/render/renderer.h"

#include "engine/content/schema.h"
#include "engine/render/graphics.h"

namespace engine {

/// A material that dies with its renderer.
class Renderer::OwnCopy : public Material {
 public:
  std::string DebugName() const override { return "a renderer's own Material"; }
};

void Renderer::Describe(Schema<Renderer>& schema) { schema.Field("material", &Renderer::material); }

void Renderer::OnCreate() {
  // The copy of a live object must not depend on the original's own material.
  if (material.As<OwnCopy>()) OwnMaterial();
}

void Renderer::OnEnable() { Graphics::Get().Add(*this); }

void Renderer::OnDisable() { Graphics::Get().Remove(*this); }

Ref<Material> Renderer::OwnMaterial() {
  const auto isInUse = [&](const auto& entry) { return material == entry.second.get(); };
  if (std::ranges::any_of(ownCopies, isInUse)) return material;

  std::unique_ptr<Material>& copy = ownCopies[material.Id()];
  if (!copy) copy = std::make_unique<OwnCopy>();
  const Material plain;
  copy->CopyFrom(material ? *material : plain);
  PrepareOwnMaterial(*copy);
  return material = copy.get();
}

}  // namespace engine
