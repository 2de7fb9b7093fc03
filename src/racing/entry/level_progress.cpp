/*
 * Holds two unrelated components: one slides a bar's right edge to a given share, the other shows
 * the active scene's name and loads the scene after it in the list.
 */
#include "racing/entry/level_progress.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/flow/game_controller.h"

namespace game {
namespace {

constexpr float kFillSeconds = 0.5f;

}  // namespace

void LevelProgress::Describe(Schema<LevelProgress>& schema) {
  schema.Action("SetProgress", &LevelProgress::SetProgress);
}

void LevelProgress::SetProgress(float p) {
  // The object must carry a UiRect itself, as the result is used without a test.
  const Ref<engine::UiRect> rect = GetComponent<engine::UiRect>();
  // Starts from where the edge is now, so a call made during a slide goes on from there. From
  // 0.25, a `p` of 1.4 slides to 1.
  tween::Value(rect, rect->Anchors().max.x, Clamp01(p), kFillSeconds,
               [](engine::UiRect& bar, float right) {
                 // The anchors are read afresh at each step, so that changes made to the other
                 // edges meanwhile are kept.
                 engine::Rect anchors = bar.Anchors();
                 anchors.max.x = right;
                 bar.SetAnchors(anchors);
               });
}

void LevelSwitch::Describe(Schema<LevelSwitch>& schema) {
  schema.Required("text", &LevelSwitch::text);
  schema.Action("NextLevel", &LevelSwitch::NextLevel);
}

void LevelSwitch::OnStart() { text->SetText(engine::Scenes::Active().Name()); }

void LevelSwitch::NextLevel() {
  const std::vector<std::string> names = engine::Scenes::Names();
  // The remainder wraps the last scene to the first: with three scenes, index 2 gives 3 % 3 = 0.
  const int next = (engine::Scenes::IndexOf(engine::Scenes::Active().Name()) + 1) %
                   static_cast<int>(names.size());
  GameController::instance->LoadLevel(names[next], true);
}

}  // namespace game
