/*
 * Turns the character assets that the schema fills in into speakers, and has two of them hold the
 * welcome dialogue.
 */
#include "tycoon_ui/characters/character_controller.h"

#include "engine/content/schema.h"
#include "tycoon_ui/characters/character_data.h"

namespace game {

void CharacterController::Describe(Schema<CharacterController>& schema) {
  schema.Required("managerCharacterData", &CharacterController::managerCharacterData);
  schema.Required("driver1CharacterData", &CharacterController::driver1CharacterData);
  schema.Required("bigBossCharacterData", &CharacterController::bigBossCharacterData);
  schema.Required("financeManagerCharacterData", &CharacterController::financeManagerCharacterData);
}

void CharacterController::OnCreate() { BecomeInstance(*this, instance); }

// Until this has run the characters hold no data, and `Say` reads it unchecked, so nobody may
// speak earlier.
void CharacterController::Initialize() {
  manager = {managerCharacterData};
  driver1 = {driver1CharacterData};
  bigBoss = {bigBossCharacterData};
  initialized = true;
}

void CharacterController::SayOpeningLines() const {
  // The order of the calls is the order of the conversation. All eight lines are handed over in
  // one go, without waiting for the player between them.
  manager.SayPhrase(Character::PhraseManager::FirstSession1);
  bigBoss.SayPhrase(Character::PhraseBigBoss::FTUE1);
  manager.SayPhrase(Character::PhraseManager::FirstSession2);
  bigBoss.SayPhrase(Character::PhraseBigBoss::FTUE2);
  manager.SayPhrase(Character::PhraseManager::FirstSession3);
  bigBoss.SayPhrase(Character::PhraseBigBoss::FTUE3);
  manager.SayPhrase(Character::PhraseManager::FirstSession4);
  manager.SayPhrase(Character::PhraseManager::FirstSession5);
}

}  // namespace game
