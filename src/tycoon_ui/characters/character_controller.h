#pragma once

#include "framework/controller.h"
#include "tycoon_ui/characters/character.h"

namespace game {

/// The advisors who stay with the player from city to city.
class CharacterController : public Controller {
 public:
  static void Describe(Schema<CharacterController>& schema);

  void OnCreate() override;
  void Initialize() override;

  /// The manager and the big boss welcome a new player.
  void SayOpeningLines() const;

  static inline Ref<CharacterController> instance;

  Ref<CharacterData> managerCharacterData;
  Ref<CharacterData> driver1CharacterData;
  Ref<CharacterData> bigBossCharacterData;
  Ref<CharacterData> financeManagerCharacterData;

  Character manager;
  Character driver1;
  Character bigBoss;
};

}  // namespace game
