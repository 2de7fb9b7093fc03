/*
 * Runs a frame: collects what the renderers submit, draws the cameras that have a texture, then
 * those on screen, and last raises the interface event. One draw list, gathered at the start,
 * serves all cameras of the frame. Portraits take a separate path with their own list and painter.
 * Cameras, renderers and lightings are held as plain pointers, so they must leave the lists before
 * they are destroyed.
 */
#include "engine/render/graphics.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/pipeline/world_painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/per_run.h"

namespace engine {
namespace {

/// Beside the picture, and behind it when no camera draws.
constexpr Color kBarColor{0.07f, 0.1f, 0.2f};

void SubmitGuarded(Renderer& renderer, DrawList& list) {
  Guarded(&renderer, "Submit", [&] { renderer.Submit(list); });
}

}  // namespace

Graphics& Graphics::Get() { return Service<Graphics>(); }

Graphics::Graphics() = default;

Graphics::~Graphics() = default;

void Graphics::DrawToWindow(Window& window) {
  // Comes before DrawFrame, which takes its viewport from Screen.
  Screen::Get().Resize(window.Size());
  DrawFrame(gpu::RenderTarget(window.Size(), gpu::RenderTarget::Kind::Window));
  window.Present();
}

Bitmap Graphics::Capture() {
  const gpu::RenderTarget picture(Screen::Get().WindowSize());
  DrawFrame(picture);
  return picture.Read();
}

void Graphics::DrawFrame(const gpu::RenderTarget& target) {
  BeginFrame();
  // Goes first so that cameras on screen can show this frame's textures.
  DrawTextureCameras();

  std::vector<Camera*> onScreen = cameras;
  std::erase_if(onScreen, [](const Camera* camera) { return bool(camera->target); });
  const PixelRect viewport = Screen::Get().Viewport();
  // Cameras draw only inside the viewport, so the rest of the target needs clearing whenever the
  // viewport does not fill it.
  if (onScreen.empty() || viewport != target.Area()) {
    target.Bind();
    gpu::ClearColor(kBarColor);
  }
  DrawCameras(std::move(onScreen), target, viewport);

  // The cameras may leave another target or state behind, so the interface starts from the
  // viewport and the flat defaults.
  target.Bind(viewport);
  gpu::Apply({});
  OnDrawInterface.Raise();
}

void Graphics::DrawPortrait(SceneObject& root, const Portrait& portrait,
                            const gpu::RenderTarget& target) {
  DrawList list;
  for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>()) {
    if (renderer->IsEnabled()) SubmitGuarded(*renderer, list);
  }
  list.customs.clear();
  const Mat4 worldToRoot = glm::inverse(root.Matrix());
  for (MeshItem& item : list.meshes) {
    // Takes the root's own placement out: with an unturned, unscaled root at x = 100, a part at x
    // = 101 lands at x = 1. The bounds have to follow.
    item.matrix = worldToRoot * item.matrix;
    item.bounds = item.mesh->GetBounds().Transformed(item.matrix);
  }
  PortraitPainter().DrawPortrait(list, portrait, target);
}

void Graphics::DrawPortrait(SharedMesh mesh, const Portrait& portrait,
                            const gpu::RenderTarget& target) {
  DrawList list;
  list.meshes.push_back({.mesh = mesh, .bounds = mesh->GetBounds()});
  PortraitPainter().DrawPortrait(list, portrait, target);
}

DrawCounts Graphics::Counts() const { return painter ? painter->Counts() : DrawCounts(); }

void Graphics::Add(Renderer& renderer) {
  renderer.listIndex = renderers.size();
  renderers.push_back(&renderer);
}

void Graphics::Remove(Renderer& renderer) {
  // Fills the hole with the last renderer, which takes over the index: removing 1 of 0 to 3 moves
  // 3 into slot 1. This avoids a search but does not keep the order.
  renderers.back()->listIndex = renderer.listIndex;
  renderers[renderer.listIndex] = renderers.back();
  renderers.pop_back();
}

Daylight Graphics::DaylightFor(LayerMask layers) const {
  // Searches from the back, so the lighting added last wins among those that share a layer;
  // without a match the default daylight applies.
  const auto newest = std::find_if(lightings.rbegin(), lightings.rend(), [&](const Lighting* one) {
    return (one->layers & layers) != LayerMask();
  });
  return newest == lightings.rend() ? Daylight() : static_cast<const Daylight&>(**newest);
}

WorldPainter& Graphics::Painter() {
  if (!painter) painter = std::make_unique<WorldPainter>();
  return *painter;
}

WorldPainter& Graphics::PortraitPainter() {
  // Kept apart from the world's painter, so Counts leaves portraits out.
  if (!portraitPainter) portraitPainter = std::make_unique<WorldPainter>();
  return *portraitPainter;
}

void Graphics::BeginFrame() {
  DrawList list;
  list.meshes.reserve(renderers.size());
  for (Renderer* renderer : renderers) SubmitGuarded(*renderer, list);
  Painter().BeginFrame(std::move(list), quality);
}

void Graphics::DrawTextureCameras() {
  std::vector<Camera*> due = cameras;
  // Emptying the list as it is read makes each request last one frame. Cameras that are gone or
  // already due are skipped.
  for (const Ref<Camera>& camera : std::exchange(oneOffCameras, {})) {
    if (camera && std::ranges::count(due, camera.Get()) == 0) due.push_back(camera.Get());
  }
  // Cameras that share a texture are drawn in one call, so their depths order them among
  // themselves.
  std::map<RenderTexture*, std::vector<Camera*>> byTexture;
  for (Camera* camera : due) {
    if (camera->target) byTexture[camera->target.Get()].push_back(camera);
  }
  for (const auto& [texture, itsCameras] : byTexture) {
    DrawCameras(itsCameras, texture->Target(), texture->Target().Area());
  }
}

void Graphics::DrawCameras(std::vector<Camera*> chosen, const gpu::RenderTarget& target,
                           PixelRect area) {
  if (chosen.empty()) return;
  std::ranges::stable_sort(chosen, {}, &Camera::depth);
  std::vector<Shot> shots;
  for (Camera* camera : chosen) shots.push_back(camera->ShotFor(area.Size()));
  // Nothing lies beneath the camera with the lowest depth, so it gets a background if it has none;
  // later ones may go without and draw over it.
  if (!shots.front().background) shots.front().background = kBarColor;
  Painter().Draw(shots, target, area);
}

}  // namespace engine
