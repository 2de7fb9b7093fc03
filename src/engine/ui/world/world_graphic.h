#pragma once

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera;
class Painter;
class View;

/// Something flat that stands in the world, drawn after everything solid.
class WorldGraphic : public Renderer {
 public:
  static void Describe(Schema<WorldGraphic>& schema);

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;
  /// What it covers on the camera's screen, in its pixels; empty while it shows nothing or any
  /// of it lies behind the camera.
  Rect ScreenArea(const Camera& camera) const;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

  /// Faces the camera; otherwise it lies in the object's XY plane and reads from -Z.
  bool billboard = true;
  /// Nothing solid hides it.
  bool onTop = false;
  /// A higher order covers a lower one, however near that is.
  int order;
  /// Metres to the right and up, as it faces.
  Vec2 offset{0};
  /// Not drawn while some of it lies under a control of the interface, as seen by the main camera,
  /// so that a label in the world never peeps out around a button.
  bool hideUnderInterface = false;

 protected:
  explicit WorldGraphic(int defaultOrder) : order(defaultOrder) {}

  /// Both work in metres from the graphic's origin, with Y down.
  virtual Rect Area() const = 0;
  virtual void Paint(Painter& painter) const = 0;

 private:
  void Draw(const View& view) const;
  bool IsUnderInterface() const;
  Mat4 WorldFromCanvas(const View& view) const;

  Color color = kWhite;
};

}  // namespace engine
