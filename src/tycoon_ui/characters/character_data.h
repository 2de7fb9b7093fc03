#pragma once

#include "framework/engine_names.h"

namespace game {

class CarData;
class DriverData;

/// Somebody who speaks to the player: an advisor, a driver or a city's boss.
class CharacterData : public Asset {
 public:
  static void Describe(Schema<CharacterData>& schema);

  /// The name and the picture above a line of dialogue.
  std::string DialogueTitle() const {
    return titleLocalized.IsEmpty() ? title : titleLocalized.Text();
  }
  const Sprite& DialoguePicture() const { return portrait ? portrait : icon; }

  /// Translated if it has a term; nothing for a line that this character lacks.
  std::optional<std::string> Line(int index) const;

  std::string title;
  std::string bio;
  Term titleLocalized;
  Sprite icon;
  Sprite bigIcon;
  Sprite portrait;
  /// In the order of one of `Character`'s enums.
  std::vector<std::string> phrases;
  std::vector<Term> translatedPhrases;
  /// Those that a city's boss races with.
  Ref<DriverData> driver;
  Ref<CarData> car;
  /// A boss's acceleration, top speed and grip over the other bots of its race; none for the
  /// race's own.
  std::optional<float> raceStrength;

  void OnLoad() override;
};

}  // namespace game
