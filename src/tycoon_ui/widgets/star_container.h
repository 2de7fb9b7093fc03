#pragma once

#include "engine/ui/sprite/sprite.h"
#include "framework/engine_names.h"

namespace game {

/// A row of stars, one filled for every ten levels.
class StarContainer : public Component {
 public:
  static void Describe(Schema<StarContainer>& schema);

  void SetStarRating(int trackLevel);

 private:
  Sprite emptyStar;
  Sprite filledStar;
  std::vector<Ref<Image>> stars;
};

}  // namespace game
