/*
 * Shows short-lived texts over targets in the scene and keeps them placed on the screen. The two
 * text components share one cycle: new content stops a running fade, restores full opacity, clears
 * the timer and bounces, then OnUpdate counts the time and starts a fade that ends by switching
 * the text off. The renderer keeps the list of registered floaters. In its late update it drops
 * those whose target is gone, projects the rest through the camera and orders them by depth.
 */
#include <algorithm>

#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "modes/match/match_player_info.h"
#include "online/floaters/floater_renderer.h"
#include "online/floaters/floater_text.h"
#include "online/floaters/score_floater.h"
#include "tycoon_ui/animate.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kBounceScale = 1.2f;
constexpr float kBounceSeconds = 0.2f;

void SetAlpha(Text& text, float alpha) { text.color.a = alpha; }

/// Stops a bounce that may be under way, and starts another from the plain size.
RoutineHandle Bounce(Component& owner, RoutineHandle& running) {
  running.Stop();
  // The stopped bounce no longer brings the scale back itself, so without this line quick repeats
  // would start from whatever size it had reached.
  owner.Object().SetLocalScale(Vec3(1));
  return owner.StartRoutine(Animate::BounceScale(owner.Object(), kBounceScale, kBounceSeconds));
}

}  // namespace

void Floater::Describe(Schema<Floater>& schema) {
  schema.Field("target", &Floater::target);
  schema.Field("worldOffset", &Floater::worldOffset);
  schema.Field("screenOffset", &Floater::screenOffset);
}

void FloaterImage::Describe(Schema<FloaterImage>& schema) {
  schema.Extends<Floater>();
  schema.Field("image", &FloaterImage::image);
}

void FloaterText::Describe(Schema<FloaterText>& schema) {
  schema.Extends<Floater>();
  schema.Required("text", &FloaterText::text);
  schema.Field("alwaysShow", &FloaterText::alwaysShow);
  schema.Field("maxShowDuration", &FloaterText::maxShowDuration);
}

void FloaterText::OnStart() {
  // An inactive text is also what OnUpdate takes as nothing to time, so the timer stands still
  // until SetString switches the text on.
  if (!alwaysShow) text->Object().SetActive(false);
}

void FloaterText::OnUpdate() {
  if (alwaysShow || !text->Object().IsActive()) return;
  // With the default of 2 seconds the fade starts in the first frame that brings the timer to 2,
  // and the text is gone about half a second later. The timer runs on during the fade, so without
  // the IsRunning check each frame would start a new fade from full opacity and the text would
  // stay.
  showTimer += Time::Delta();
  if (showTimer >= maxShowDuration && !fadeRoutine.IsRunning()) FadeOut(kFadeSeconds);
}

void FloaterText::SetString(const std::string& floaterString) {
  // The old fade has to go before the opacity is restored, or it would dim the new string and
  // switch it off.
  fadeRoutine.Stop();
  fadeRoutine = {};
  SetAlpha(*text, 1);
  text->SetText(floaterString);
  showTimer = 0;
  text->Object().SetActive(true);
  bounceRoutine = Bounce(*this, bounceRoutine);
}

void FloaterText::FadeOut(float duration) { fadeRoutine = StartRoutine(Fade(duration)); }

Routine FloaterText::Fade(float duration) {
  // Opacity falls in a straight line: with a duration of 0.5, it is 0.5 after 0.25 seconds. A
  // duration of 0 skips the loop, so there is no division by zero.
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    SetAlpha(*text, 1 - elapsed / duration);
    co_await NextFrame();
  }
  // The loop stops before it draws an opacity of 0, so the last value is set here.
  SetAlpha(*text, 0);
  showTimer = 0;
  text->Object().SetActive(false);
  fadeRoutine = {};
}

void ScoreFloater::Describe(Schema<ScoreFloater>& schema) {
  schema.Required("scoreText", &ScoreFloater::scoreText);
  schema.Readout("addedScore", &ScoreFloater::addedScore);
}

void ScoreFloater::OnStart() { scoreText->Object().SetActive(false); }

// Takes the player's total, not the gain. A call during a fade stops it before it can clear
// addedScore, so the sum goes on growing.
void ScoreFloater::OnScoreUpdated(const MatchPlayerInfo& player) {
  const int score = player.score;
  fadeRoutine.Stop();
  fadeRoutine = {};
  SetAlpha(*scoreText, 1);
  // With previousScore at 100, a score of 130 shows +30, and 145 soon after shows +45. Once the
  // text has faded out, 155 shows +10, because the fade clears addedScore but leaves
  // previousScore.
  addedScore += score - previousScore;
  scoreText->SetText(fmt::format("+{}", addedScore));
  previousScore = score;
  showTimer = 0;
  scoreText->Object().SetActive(true);
  bounceRoutine = Bounce(*this, bounceRoutine);
}

void ScoreFloater::OnUpdate() {
  if (!scoreText->Object().IsActive()) return;
  showTimer += Time::Delta();
  if (showTimer >= MAX_SHOW_TIME && !fadeRoutine.IsRunning()) FadeOut(kFadeSeconds);
}

void ScoreFloater::FadeOut(float duration) { fadeRoutine = StartRoutine(Fade(duration)); }

Routine ScoreFloater::Fade(float duration) {
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    SetAlpha(*scoreText, 1 - elapsed / duration);
    co_await NextFrame();
  }
  SetAlpha(*scoreText, 0);
  showTimer = 0;
  addedScore = 0;
  scoreText->Object().SetActive(false);
  fadeRoutine = {};
}

void FloaterRenderer::Describe(Schema<FloaterRenderer>& schema) {
  schema.Field("mainCamera", &FloaterRenderer::mainCamera);
}

// The floater is neither moved nor given its parent here; that waits for the next late update. The
// target has to be set, since DropLost destroys a floater without one.
void FloaterRenderer::Register(Floater& floater, Ref<SceneObject> target, Vec3 worldOffset,
                               Vec2 screenOffset) {
  floater.target = std::move(target);
  floater.worldOffset = worldOffset;
  floater.screenOffset = screenOffset;
  floaters->emplace_back(floater);
}

float FloaterRenderer::HeightOnTop(SceneObject& model, const SceneObject& anchor) {
  constexpr float kClearance = 0.05f;
  const Ref<Renderer> renderer = model.GetComponentInChildren<Renderer>();
  return kClearance + (renderer ? renderer->WorldBounds().max.y - anchor.Position().y : 0);
}

void FloaterRenderer::RemoveFloater(const Ref<Floater>& floater) {
  if (!floater) return;
  std::erase(*floaters, floater);
  floater->Object().Destroy();
}

void FloaterRenderer::DropLost() {
  // Works in two passes: the first destroys the objects whose target is gone, the second takes
  // them off the list, along with entries whose object was destroyed elsewhere.
  for (const Ref<Floater>& floater : *floaters) {
    if (floater && !floater->target) floater->Object().Destroy();
  }
  std::erase_if(*floaters, [](const Ref<Floater>& floater) {
    return !floater || floater->Object().IsDoomed() || !floater->target;
  });
}

void FloaterRenderer::OnLateUpdate() {
  // Has to come first, because Place reads the target's position without checking that there is a
  // target.
  DropLost();
  if (!mainCamera) return;
  std::vector<Placed> placed;
  // The loop runs over a copy, so a floater added or removed while one is being placed does not
  // disturb it.
  for (const Ref<Floater>& floater : std::vector(*floaters)) {
    placed.push_back({.object = &floater->Object(), .depth = Place(*floater)});
  }
  DrawNearestLast(placed);
}

float FloaterRenderer::Place(Floater& floater) const {
  SceneObject& object = floater.Object();
  // The floaters must share one parent, as DrawNearestLast compares and sets their sibling
  // indices.
  if (object.Parent().Get() != &Object()) object.SetParent(Object(), Keep::LocalPose);
  const Vec3 screen =
      mainCamera->WorldToScreenPoint(floater.target->Position() + floater.worldOffset);
  // A point behind the camera has no positive depth but still gets screen coordinates, so its
  // floater is hidden instead of showing up in a false place.
  object.SetActive(screen.z > 0);
  // Interface positions are screen points, so the offset is added as it stands.
  object.SetPosition({screen.x + floater.screenOffset.x, screen.y + floater.screenOffset.y, 0});
  return screen.z;
}

// Where the names of cars one behind the other meet on the screen, the nearer car's is the one
// that reads whole.
void FloaterRenderer::DrawNearestLast(std::vector<Placed>& placed) {
  // Farthest first: depths 5, 12 and 8 become 12, 8, 5. The stable sort keeps equal depths in list
  // order, so they do not swap places from frame to frame.
  std::ranges::stable_sort(placed, std::greater{}, &Placed::depth);
  // Sibling indices are left alone when they already rise in this order, which spares the
  // hierarchy a change in each frame.
  const bool inOrder = std::ranges::is_sorted(
      placed, std::less{}, [](const Placed& entry) { return entry.object->SiblingIndex(); });
  if (inOrder) return;
  // Moving one after another to the end leaves the nearest last, behind any children that are not
  // floaters.
  for (const Placed& entry : placed) entry.object->SetSiblingIndex(Object().ChildCount());
}

}  // namespace game
