#pragma once

#include <memory>
#include <vector>

#include "engine/render/daylight.h"
#include "engine/render/draw_counts.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/portrait.h"
#include "engine/render/quality.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"

namespace engine {

class Camera;
class Lighting;
class Renderer;
class SceneObject;
class Window;
class WorldPainter;

/// Draws the world and the interface over it, whenever it is asked to. Until then it needs no
/// graphics driver, so a run without a picture costs nothing.
class Graphics {
 public:
  static Graphics& Get();

  Graphics();
  ~Graphics();

  /// Draws the frame and shows it.
  void DrawToWindow(Window& window);
  /// Draws the frame as a window of the screen's size would show it.
  Bitmap Capture();
  /// Draws the frame into a target of the screen's size.
  void DrawFrame(const gpu::RenderTarget& target);

  /// Draws the renderers of a tree on a transparent background, wherever its root stands, whatever
  /// their layers, and even if the root is inactive. The bound target stays as it was.
  void DrawPortrait(SceneObject& root, const Portrait& portrait, const gpu::RenderTarget& target);
  void DrawPortrait(SharedMesh mesh, const Portrait& portrait, const gpu::RenderTarget& target);

  /// Of the last frame that was drawn.
  DrawCounts Counts() const;

  Quality quality = Quality::High;
  /// The window shows only every so many frames, which saves a phone's battery; the game's own
  /// frames go on at their rate.
  int drawEvery = 1;
  /// Raised after the cameras have drawn, with the target bound to `Screen::Viewport`.
  Event<> OnDrawInterface;

 private:
  friend class Camera;
  friend class Lighting;
  friend class Renderer;

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  Daylight DaylightFor(LayerMask layers) const;

  WorldPainter& Painter();
  WorldPainter& PortraitPainter();
  void BeginFrame();
  void DrawTextureCameras();
  void DrawCameras(std::vector<Camera*> chosen, const gpu::RenderTarget& target, PixelRect area);

  /// Those that are enabled.
  std::vector<Renderer*> renderers;
  std::vector<Camera*> cameras;
  std::vector<Lighting*> lightings;
  std::vector<Ref<Camera>> oneOffCameras;
  std::unique_ptr<WorldPainter> painter;
  /// Apart from the other, since a sprite may need a portrait while a camera is drawing.
  std::unique_ptr<WorldPainter> portraitPainter;
};

}  // namespace engine
