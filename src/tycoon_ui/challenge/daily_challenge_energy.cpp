/*
 * Keeps a saved, limited count of challenge entries and shows it with a gem refill.
 * DailyChallengeEnergy holds the number and raises AmountUpdatedEvent when it is spent or reset;
 * the view listens while enabled and redraws from the asset. LoadEnergy has to run before the
 * amount means anything, since the field starts at 0.
 */
#include "tycoon_ui/challenge/daily_challenge_energy.h"

#include "engine/content/schema.h"
#include "engine/core/strings.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr std::string_view kGlobal = GameState::GlobalData;
constexpr std::string_view kFirstAmount = "5";

}  // namespace

void DailyChallengeEnergy::Describe(Schema<DailyChallengeEnergy>& schema) {
  schema.Field("energyName", &DailyChallengeEnergy::energyName);
  schema.Field("maxEnergy", &DailyChallengeEnergy::maxEnergy);
  schema.Field("refillCost", &DailyChallengeEnergy::refillCost);
}

// The fallback is the text "5", independent of maxEnergy. Saved text that doesn't parse counts as
// 0, so ReduceEnergy then refuses. No event is raised here, so an open view is not redrawn by
// loading.
void DailyChallengeEnergy::LoadEnergy() {
  const std::string saved = SaveStore().GetData(energyName, kGlobal, kFirstAmount);
  energyAmount = engine::ParseInt(saved).value_or(0);
}

// With 1 left, the call returns true, listeners already see 0, and "0" is saved; the next call
// returns false.
bool DailyChallengeEnergy::ReduceEnergy() {
  if (energyAmount <= 0) return false;
  --energyAmount;
  AmountUpdatedEvent.Raise();
  Save();
  return true;
}

void DailyChallengeEnergy::ResetEnergy() {
  energyAmount = maxEnergy;
  Save();
  AmountUpdatedEvent.Raise();
}

void DailyChallengeEnergy::RefillEnergyWithGems() {
  // Energy is reset only once UseCurrency reports success; otherwise the amount stays as it was
  // and the gem store opens.
  if (PlayerController::instance->UseCurrency(CurrencyType::Gems, refillCost)) {
    AnalyticsController::instance->LogCustomEvent("RefillDailyEnergy");
    ResetEnergy();
    return;
  }
  UIController& ui = *UIController::instance;
  ui.Dialogue(ScriptLocalization::Phrases_Manager::NoGemsGreatDeals(),
              CharacterController::instance->managerCharacterData);
  ui.Popup(PopupType::IAPStore);
}

void DailyChallengeEnergy::Save() const {
  SaveStore().SetData(energyName, ToText(energyAmount), kGlobal);
}

void DailyChallengeEnergyViewUI::Describe(Schema<DailyChallengeEnergyViewUI>& schema) {
  schema.Required("energy", &DailyChallengeEnergyViewUI::energy);
  schema.Required("myText", &DailyChallengeEnergyViewUI::myText);
  schema.Required("refillButton", &DailyChallengeEnergyViewUI::refillButton);
  schema.Action("RefillEnergy", &DailyChallengeEnergyViewUI::RefillEnergy);
}

void DailyChallengeEnergyViewUI::OnCreate() {
  refillButton->SetText(
      engine::ReplaceAll(Translate("General/RefillEnergy"), "{0}", ToText(energy->RefillCost())));
}

void DailyChallengeEnergyViewUI::OnEnable() {
  ListenWhileEnabled(energy->AmountUpdatedEvent, &DailyChallengeEnergyViewUI::UpdateUI);
  refillButton->Object().Parent()->SetActive(false);
  UpdateUI();
}

void DailyChallengeEnergyViewUI::UpdateUI() {
  myText->SetText(fmt::format("{}/{}", energy->Amount(), energy->MaxEnergy()));
  const bool isEmpty = energy->Amount() <= 0;
  // The label's parent is toggled, because hiding the label alone would leave an empty button on
  // screen.
  SceneObject& button = *refillButton->Object().Parent();
  button.SetActive(isEmpty);
  if (isEmpty) log::Info("{}", button.Name());
}

void DailyChallengeEnergyViewUI::RefillEnergy() { energy->RefillEnergyWithGems(); }

}  // namespace game
