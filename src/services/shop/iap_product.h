#pragma once

namespace game {

/// The products of the in-app shop. Each one's store id is the app's store package identifier
/// followed by a fixed suffix (`IAPController::ProductId`).
enum class IAPProduct {
  iapGems1,
  iapGems2,
  iapGems3,
  iapStarterPack,
  iapStarterPackSmall,
  iapSpecialOffer1,
  iapSpecialOffer2,
  iapSuperGarageManager,
  iapFinanceManager,
  iapRaceManager,
  iapLaunchReward,
  iapLaunchOffer,
};

}  // namespace game
