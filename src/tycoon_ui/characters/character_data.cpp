/*
 * Loads a character's texts, pictures and race settings, checks the race strength and finds a
 * spoken line by its index.
 */
#include "tycoon_ui/characters/character_data.h"

#include "engine/content/schema.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver_data.h"

namespace game {

void CharacterData::Describe(Schema<CharacterData>& schema) {
  schema.Field("title", &CharacterData::title);
  schema.Field("bio", &CharacterData::bio);
  schema.Field("titleLocalized", &CharacterData::titleLocalized);
  schema.Field("icon", &CharacterData::icon);
  schema.Field("bigIcon", &CharacterData::bigIcon);
  schema.Field("portrait", &CharacterData::portrait);
  schema.Field("phrases", &CharacterData::phrases);
  schema.Field("translatedPhrases", &CharacterData::translatedPhrases);
  schema.Field("driver", &CharacterData::driver);
  schema.Field("car", &CharacterData::car);
  schema.Field("raceStrength", &CharacterData::raceStrength);
}

void CharacterData::OnLoad() {
  // Written as a negated comparison so that NaN is rejected too, which `<= 0` would let through.
  // No value at all is allowed.
  if (raceStrength && !(*raceStrength > 0)) {
    throw std::invalid_argument("a boss's race strength must be above 0");
  }
}

std::optional<std::string> CharacterData::Line(int index) const {
  if (index < 0 || index >= std::ssize(phrases)) return std::nullopt;
  // `phrases` sets how many lines there are, and the translations may be fewer: with 3 phrases and
  // 1 term, index 2 gives the plain `phrases[2]`.
  const bool hasTerm = index < std::ssize(translatedPhrases) && !translatedPhrases[index].IsEmpty();
  return hasTerm ? translatedPhrases[index].Text() : phrases[index];
}

}  // namespace game
