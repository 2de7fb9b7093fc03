/*
 * Derives a camera's axes, clip matrix and six clip planes once, in the constructor, and answers
 * visibility and viewport questions from them. `HalfSizeAt` is the common measure: the projection,
 * `ToViewport` and `FromViewport` all scale by it, so they agree for both kinds of lens.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

// Members are initialised in the order of their declaration, so `matrix` must stay declared after
// the position, rotation, lens and aspect that `WorldToClip` reads.
View::View(Vec3 position, Quat rotation, const Lens& lens, float aspect)
    : position(position),
      rotation(rotation),
      right(rotation * kRight),
      up(rotation * kUp),
      forward(rotation * kForward),
      lens(lens),
      aspect(aspect),
      matrix(WorldToClip()) {
  // GLM stores columns, so the transpose gives the rows. The clip test -w <= x <= w then becomes
  // row 3 plus and minus row 0.
  const Mat4 rows = glm::transpose(matrix);
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec3 center = bounds.Center();
  const Vec3 extents = bounds.max - center;
  return std::ranges::all_of(planes, [&](Vec4 plane) {
    const Vec3 inward(plane);
    // Adds the box's reach towards the plane, so a box that only touches still counts. With inward
    // (1, 0, 0), w 2, centre x -3 and extent 1.5 the sum is 0.5: seen. Only the sign matters, so
    // the planes need no normalising.
    return Dot(inward, center) + plane.w + Dot(glm::abs(inward), extents) >= 0;
  });
}

Vec2 View::HalfSizeAt(float depth) const {
  const float halfHeight =
      lens.orthographic ? lens.orthographicSize : depth * std::tan(Radians(lens.fieldOfView / 2));
  return {halfHeight * aspect, halfHeight};
}

Vec3 View::ToViewport(Vec3 point) const {
  const Vec3 local = glm::conjugate(rotation) * (point - position);
  const Vec2 halfSize = HalfSizeAt(local.z);
  // At depth 0 a perspective lens takes in no height; such a point is put at the centre, 0.5,
  // instead of dividing by zero.
  const Vec2 offCenter = halfSize.y == 0 ? Vec2(0) : Vec2(local) / halfSize;
  return {offCenter * 0.5f + 0.5f, local.z};
}

Vec3 View::FromViewport(Vec3 point) const {
  return position + rotation * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
}

Vec3 View::DirectionTo(Vec3 point) const {
  return lens.orthographic ? forward : Normalized(point - position);
}

Mat4 View::WorldToClip() const {
  const Vec2 half = HalfSizeAt(lens.nearClip);
  const Mat4 projection =
      lens.orthographic
          ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip)
          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, lens.nearClip, lens.farClip);
  return projection * glm::inverse(ComposeMatrix(position, rotation, Vec3(1)));
}

}  // namespace engine
