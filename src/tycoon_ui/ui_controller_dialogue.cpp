#include <algorithm>

#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void UIController::Dialogue(std::string text, Ref<CharacterData> character,
                            std::optional<PopupType> nextPopup,
                            std::function<void()> buttonAction) {
  PendingDialogue dialogue{std::move(text), character, nextPopup, std::move(buttonAction)};
  if (!IsDialogueHeldBack()) return OpenDialogue(std::move(dialogue));
  log::Info("Adding to dialogue queue");
  popupQueue.push_back(std::move(dialogue));
}

void UIController::ShowNextDialogue() {
  if (popupQueue.empty()) return;
  PendingDialogue next = std::move(popupQueue.front());
  popupQueue.pop_front();
  OpenDialogue(std::move(next));
}

void UIController::ShowWaitingDialogue() {
  if (!IsDialogueHeldBack()) ShowNextDialogue();
}

bool UIController::HoldsDialogueBack(PopupType type) const {
  return std::ranges::find(dialogueWaitsFor, type) != dialogueWaitsFor.end();
}

// A speech bubble over a card that shows itself a stage at a time, or over a screen that the
// player opened to read or buy from, would cover its buttons, and a tap meant for them would take
// the line away unread; so the line waits for the screen.
bool UIController::IsDialogueHeldBack() const {
  return IsPopupOpen(PopupType::CharacterDialogue) ||
         std::ranges::any_of(openPopups, [this](const Ref<UIPopup>& popup) {
           return popup && HoldsDialogueBack(popup->type);
         });
}

void UIController::OpenDialogue(PendingDialogue dialogue) {
  log::Info("Creating lambda");
  const auto go = [nextPopup = dialogue.nextPopup, action = std::move(dialogue.buttonAction)] {
    if (nextPopup) instance->Popup(*nextPopup);
    if (!action) return;
    log::Info("Executing button action");
    action();
  };
  Popup(PopupType::CharacterDialogue, {.question = std::move(dialogue.text),
                                       .icon = dialogue.character->DialoguePicture(),
                                       .yesEvent = go,
                                       .okButtonText = "GO",
                                       .cancelButtonText = {},
                                       .subtitle = dialogue.character->DialogueTitle()});
}

void UIController::Notify(std::string text, Ref<CharacterData> character) {
  Dialogue(std::move(text), character);
}

void UIController::Notify(std::string text) {
  log::Info("Notify called: {}", text);
  Dialogue(std::move(text), CharacterController::instance->managerCharacterData);
}

}  // namespace game
