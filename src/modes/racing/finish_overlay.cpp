/*
 * Shows a player's finishing place and keeps it up to date. Show stores whose result to follow and
 * slides the banner in; after that OnUpdate compares the place on show with the mode's results on
 * each frame and rewrites the text when they differ.
 */
#include "modes/racing/finish_overlay.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"
#include "modes/racing/racing_game_mode.h"

namespace game {

void FinishOverlay::Describe(Schema<FinishOverlay>& schema) {
  schema.Required("background", &FinishOverlay::background);
  schema.Required("text", &FinishOverlay::text);
  schema.Readout("showPosition", [](const FinishOverlay& overlay) { return overlay.showPosition; });
}

void FinishOverlay::Show(net::PlayerId player, int position) {
  playerResult = player;
  ShowPosition(position);
  Object().SetActive(true);
  // From where the template puts them, to the middle.
  tween::MoveLocalX(background, 0, kSlideSeconds);
  tween::MoveLocalX(text->Object(), 0, kSlideSeconds);
}

void FinishOverlay::OnUpdate() {
  const Ref<RacingGameMode> mode = RacingGameMode::Instance;
  // A player id of 0 means that Show has not been called, so there is no result to look for.
  if (playerResult == 0 || !mode) return;
  const auto found =
      std::ranges::find(mode->raceResults, playerResult, &RacingGameMode::RaceResult::playerId);
  // If the banner says 1 and the results later say 2, the text is rebuilt once; on other frames it
  // is left alone.
  if (found != mode->raceResults.end() && found->position != showPosition) {
    ShowPosition(found->position);
  }
}

void FinishOverlay::ShowPosition(int position) {
  showPosition = position;
  text->SetText(fmt::format("{} {}", engine::Translate("RaceScene/YouFinished"),
                            MatchInfo::GetPositionString(position)));
}

}  // namespace game
