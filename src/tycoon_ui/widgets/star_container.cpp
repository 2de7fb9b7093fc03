/*
 * Swaps each star's sprite to show a level, so the row can be set again for another level.
 */
#include "tycoon_ui/widgets/star_container.h"

#include "engine/content/schema.h"
#include "engine/ui/graphics/image.h"

namespace game {

void StarContainer::Describe(Schema<StarContainer>& schema) {
  schema.Required("emptyStar", &StarContainer::emptyStar);
  schema.Required("filledStar", &StarContainer::filledStar);
  schema.Field("stars", &StarContainer::stars);
}

void StarContainer::SetStarRating(int trackLevel) {
  constexpr int kLevelsPerStar = 10;
  for (int index = 0; index < std::ssize(stars); ++index) {
    // Whole division: level 29 fills two stars, level 9 none.
    stars[index]->sprite = index < trackLevel / kLevelsPerStar ? filledStar : emptyStar;
  }
}

}  // namespace game
