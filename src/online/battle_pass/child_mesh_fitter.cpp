/*
 * Hands the content object to the model view as its subject, or no subject when it has no
 * children, so FitChildren has to run again whenever the models change.
 */
#include "online/battle_pass/child_mesh_fitter.h"

#include "engine/content/schema.h"
#include "engine/ui/graphics/model_view.h"

namespace game {

void ChildMeshFitter::Describe(Schema<ChildMeshFitter>& schema) {
  schema.Field("content", &ChildMeshFitter::content);
  schema.Required("view", &ChildMeshFitter::view);
  schema.Field("scaleFactor", &ChildMeshFitter::scaleFactor);
  schema.Action("FitChildren", &ChildMeshFitter::FitChildren);
}

void ChildMeshFitter::FitChildren() {
  view->subject = Content()->ChildCount() > 0 ? Content() : nullptr;
  view->zoom = scaleFactor;
}

void ChildMeshFitter::Clear() {
  const std::vector<Ref<SceneObject>> models = Content()->Children();
  // DestroyNow rather than a deferred destroy, so that FitChildren below finds no children left
  // and clears the subject.
  for (auto model = models.rbegin(); model != models.rend(); ++model) (*model)->DestroyNow();
  FitChildren();
}

}  // namespace game
