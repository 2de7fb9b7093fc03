#pragma once

#include "framework/engine_names.h"

namespace game {

class LeaderboardRewardCollection;

/// The name of a leaderboard's reward tier, with the ranks that earn it: "Gold (4 - 10)".
class TierTitleText : public Component {
 public:
  static void Describe(Schema<TierTitleText>& schema);

  void SetInfo(const Term& name, int bestRank, int worstRank);
  void SetInfo(const LeaderboardRewardCollection& tier);

 private:
  Ref<Text> titleText;
};

}  // namespace game
