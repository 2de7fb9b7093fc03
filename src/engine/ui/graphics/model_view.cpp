/*
 * Renders a model or a tree of objects into a texture of its own on each paint, then shows that
 * texture in the rectangle. Paint chooses the pixel size and Draw renders at it, which is also
 * what creates the texture Paint then reads. The texture is kept between paints and replaced only
 * when its size changes.
 */
#include "engine/ui/graphics/model_view.h"

#include "engine/content/schema.h"
#include "engine/modelling/model.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

constexpr int kLargestPicture = 2048;

}  // namespace

void ModelView::Describe(Schema<ModelView>& schema) {
  schema.Extends<Surface>();
  schema.Field("model", &ModelView::model);
  schema.Field("subject", &ModelView::subject);
  schema.Field("yaw", &ModelView::yaw);
  schema.Field("pitch", &ModelView::pitch);
  schema.Field("zoom", &ModelView::zoom);
  schema.Field("spin", &ModelView::spin);
}

void ModelView::Paint(Painter& painter, const Rect& box, const Look& look) {
  if (!model && !subject) return;
  Draw(glm::clamp(PixelSize(glm::round(box.Size() * Screen::Get().Scale())), 1, kLargestPicture));
  painter.DrawTexture(box, picture->GetTexture(), StyleFor(look));
}

void ModelView::Draw(PixelSize size) {
  const gpu::TargetScope scope;
  if (!picture || picture->Size() != size) picture.emplace(size, gpu::RenderTarget::Kind::Color);
  // Wrapping comes before the narrowing to float: a spin of 90 after 5 seconds gives 450, hence
  // 90.
  const auto turn = static_cast<float>(std::fmod(spin * Time::RealNow(), 360));
  Portrait portrait{.yaw = yaw + turn, .pitch = pitch, .turns = spin != 0};
  portrait.zoom *= zoom;
  if (subject) {
    Graphics::Get().DrawPortrait(*subject, portrait, *picture);
  } else {
    Graphics::Get().DrawPortrait(model->GetMesh(), portrait, *picture);
  }
}

}  // namespace engine
