/*
 * Writes a tier's name and its ranks into one text, from plain numbers or from a reward
 * collection.
 */
#include "tycoon_ui/widgets/tier_title_text.h"

#include "accounts/challenge/leaderboard_data.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"

namespace game {

void TierTitleText::Describe(Schema<TierTitleText>& schema) {
  schema.Required("titleText", &TierTitleText::titleText);
}

void TierTitleText::SetInfo(const Term& name, int bestRank, int worstRank) {
  // A tier of one rank reads "(1)", not "(1 - 1)".
  const std::string range =
      bestRank == worstRank ? ToText(bestRank) : fmt::format("{} - {}", bestRank, worstRank);
  titleText->SetText(fmt::format("{} ({})", name.Text(), range));
}

void TierTitleText::SetInfo(const LeaderboardRewardCollection& tier) {
  // MaxRanking gives the best rank, so it goes first.
  SetInfo(tier.CollectionNameLocalized, tier.MaxRanking(), tier.MinRanking());
}

}  // namespace game
