#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class RenderTexture;
class ShadowMap;
struct Shot;

/// Looks along its object's +Z. Screen points are logical pixels from the bottom left (a texture's
/// pixels for a camera with a target), viewport points are 0..1, and the z of both is the distance
/// in front of the camera.
class Camera : public Component, public Lens {
 public:
  enum class Background {
    Sky,
    Color,
    /// What the cameras before it drew.
    None,
  };

  struct Ray {
    Vec3 origin;
    Vec3 direction;
  };

  static constexpr std::string_view kMainTag = "MainCamera";

  static void Describe(Schema<Camera>& schema);
  /// The enabled camera tagged "MainCamera"; without one, the first that draws to the screen.
  static Ref<Camera> Main();

  Camera();
  ~Camera() override;

  void OnEnable() override;
  void OnDisable() override;

  View GetView() const;
  Vec2 ScreenSize() const;
  float Aspect() const { return ScreenSize().x / ScreenSize().y; }

  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 WorldToViewportPoint(Vec3 point) const { return GetView().ToViewport(point); }
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const { return GetView().FromViewport(point); }
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  /// Has a camera that is switched off draw its target once, with the next frame that is drawn.
  void RenderOnce();
  /// Draws what it sees now, without the interface.
  Bitmap Capture(PixelSize size);

  /// All but "UI" unless set.
  LayerMask layers;
  /// Cameras draw in rising order of this.
  float depth = 0;
  Background background = Background::Sky;
  Color backgroundColor = kClear;
  bool showsShadows = true;
  /// Where it draws instead of the screen.
  Ref<RenderTexture> target;

 private:
  friend class Graphics;

  View ViewFor(float aspect) const;
  Shot ShotFor(PixelSize size);

  std::unique_ptr<ShadowMap> shadowMap;
};

}  // namespace engine
