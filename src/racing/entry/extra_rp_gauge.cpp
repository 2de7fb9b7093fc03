/*
 * Shows two separate things on one gauge: the garage's extra RP as a bar with a multiplier label,
 * and the race meter's due claim as a shine. UpdateUI recomputes both from the two controllers,
 * and runs on enabling, on a level load and on each sale event.
 */
#include "racing/entry/extra_rp_gauge.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "racing/entry/race_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void ExtraRPGauge::Describe(Schema<ExtraRPGauge>& schema) {
  schema.Required("title", &ExtraRPGauge::title);
  schema.Field("progressBarFill", &ExtraRPGauge::progressBarFill);
  schema.Field("animator", &ExtraRPGauge::animator);
  schema.Field("shinyEffect", &ExtraRPGauge::shinyEffect);
  schema.Action("ShowInfo", &ExtraRPGauge::ShowInfo);
  schema.Readout("progress", &ExtraRPGauge::progress);
}

void ExtraRPGauge::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &ExtraRPGauge::UpdateUI);
  ListenWhileEnabled(GarageController::OnSaleEvent, &ExtraRPGauge::UpdateUI);
  // Events raised while the gauge was disabled were not heard, so it catches up here.
  UpdateUI();
}

void ExtraRPGauge::UpdateUI() {
  const GarageController* garage = GarageController::instance.Get();
  // With either controller absent the gauge keeps what it showed last.
  if (!garage || !RaceController::instance) return;
  // Cast before dividing, so 3 of 4 gives 0.75 and not a whole number. The label is then x3: it is
  // x1 below 0.5, x3 from 0.5 and x5 from 1.
  progress = static_cast<float>(garage->extraRPValue) / static_cast<float>(garage->extraRPMax);
  if (progressBarFill) {
    progressBarFill->SetValueWithoutNotify(progress);
    const bool ready = progress >= 1;
    title->SetText(ready ? "<sprite=1>x5" : progress >= 0.5f ? "<sprite=1>x3" : "<sprite=1>x1");
    if (animator) animator->Play(ready ? "RaceMeterUIReady" : "RaceMeterUIIdle");
  }
  // Independent of `progress`: a full bar does not make the gauge shine, and an empty one can.
  if (RaceController::instance->IsRacingPointRewardAvailable()) {
    SetUnchecked(0);
  } else {
    SetChecked();
  }
}

void ExtraRPGauge::ShowInfo() { UIController::instance->Popup(PopupType::RaceSelect); }

void ExtraRPGauge::SetChecked() {
  if (shinyEffect) shinyEffect->SetActive(false);
}

void ExtraRPGauge::SetUnchecked(int /*count*/) {
  if (shinyEffect) shinyEffect->SetActive(true);
}

}  // namespace game
