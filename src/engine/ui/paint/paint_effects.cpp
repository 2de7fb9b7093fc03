/*
 * Works out, for each corner of a quad, how far it lies inside the borders of a partial fill and
 * where it stands across the shine. The values are linear in the point, so interpolating them over
 * a quad gives the right value at every pixel.
 */
#include "engine/ui/paint/paint_effects.h"

namespace engine {
namespace {

// How far the band shifts to the left for each unit down.
constexpr float kShineSlant = 0.4f;

/// A cut with a single border, `pixels` away.
Vec3 Within(float pixels) { return {pixels, 1, 1}; }

}  // namespace

void PaintEffects::Apply(PaintVertex& vertex, Vec2 point) const {
  // One pixel inside at each corner means that a full fill cuts nothing.
  vertex.cut = fill.amount < 1 ? CutAt(point) : Within(1);
  vertex.shine = Shines() ? ShineAt(point) : Vec2(0);
}

Vec3 PaintEffects::CutAt(Vec2 point) const {
  // With x from 0 to 100 and a quarter filled, the point x = 10 is 25 - 10 = 15 inside from the
  // left, but 10 - 100 + 25 = -65, so outside, from the right.
  const Vec2 filled = rect.Size() * fill.amount;
  const Vec2 fromStart = (rect.min + filled - point) * pixelsPerUnit;
  const Vec2 fromEnd = (point - rect.max + filled) * pixelsPerUnit;
  const Vec2 fromCenter = (point - rect.Center()) * pixelsPerUnit;
  switch (fill.method) {
    case FillMethod::LeftToRight:
      return Within(fromStart.x);
    case FillMethod::RightToLeft:
      return Within(fromEnd.x);
    case FillMethod::BottomToTop:
      return Within(fromEnd.y);
    case FillMethod::TopToBottom:
      return Within(fromStart.y);
    case FillMethod::Clockwise:
      return RadialCutAt(fromCenter);
    case FillMethod::CounterClockwise:
      // Mirroring x turns the clockwise wedge into the counterclockwise one.
      return RadialCutAt({-fromCenter.x, fromCenter.y});
  }
  return Within(1);
}

Vec3 PaintEffects::RadialCutAt(Vec2 fromCenter) const {
  // Up to half a turn a wedge is where two half planes meet; beyond that it is the two together.
  const float angle = fill.amount * 2 * kPi;
  // Positive until the hand has passed. At a quarter the angle is 90 degrees and this is -y, the
  // half above the centre; with x > 0 that leaves the top right quarter.
  const float beforeHand = -glm::dot(fromCenter, Vec2(std::cos(angle), std::sin(angle)));
  return {fromCenter.x, beforeHand, fill.amount <= 0.5f ? 1 : 0};
}

Vec2 PaintEffects::ShineAt(Vec2 point) const {
  const Vec2 fromCenter = point - rect.Center();
  const float halfBand = shine.width * rect.Width() / 2;
  // For 100 by 50 and a width of 0.3, half the band is 15 and the travel 60 + 15 = 75, so at
  // either end the band just touches a corner from outside.
  const float travel = (rect.Width() + rect.Height() * kShineSlant) / 2 + halfBand;
  const float middle = Lerp(-travel, travel, shine.position);
  // Runs from -1 to 1 across the band. Shines() has ruled out a width of 0, which would divide by
  // zero here.
  return {(fromCenter.x + fromCenter.y * kShineSlant - middle) / halfBand, shine.strength};
}

}  // namespace engine
