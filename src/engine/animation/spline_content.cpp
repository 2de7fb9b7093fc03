/*
 * Reads splines from content and builds the paths that components use.
 */
#include "engine/animation/spline_content.h"

#include "engine/content/schema.h"

namespace engine {

void SplineLayout::Describe(Schema<SplineLayout>& schema) {
  schema.Required("points", &SplineLayout::points);
  schema.Field("closed", &SplineLayout::closed);
  schema.Field("shape", &SplineLayout::shape);
}

void Codec<SplinePoint>::Read(SplinePoint& point, const ContentValue& content) {
  // Three numbers mean a bank of 0.
  const Vec4 numbers = content.json.Size() == 4 ? content.As<Vec4>() : Vec4(content.As<Vec3>(), 0);
  point = {numbers, numbers.w};
}

void Codec<SplinePath>::Read(SplinePath& path, const ContentValue& content) {
  if (content.json.IsNull()) content.Fail("expected a spline");
  path = content.As<Ref<SplineLayout>>()->Path();
  // Followers and samplers divide by the length. The negated test also refuses a length that is
  // not a number.
  if (!(path.Length() > 0)) content.Fail("a spline needs two different points");
}

}  // namespace engine
