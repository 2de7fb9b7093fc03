/*
 * Spends the daily challenge's entries down to none, refills them with gems and restarts the game
 * to see that the amount was kept. Amounts are checked together with the event, the save, the
 * popups and the analytics that go with them.
 */
#include "tycoon_ui/challenge/daily_challenge_energy.h"

#include <algorithm>

#include "engine/content/load.h"
#include "support/in_city_test.h"

namespace game {
namespace {

class DailyChallengeEnergyTest : public test::InCityTest {
 protected:
  static DailyChallengeEnergy& Energy() {
    return *engine::LoadAsset<DailyChallengeEnergy>("challenge/energy");
  }

  /// Refills told to the game's own analytics.
  int Refills() const {
    // Each line names the sink it went to, so counting a single sink counts a refill once even if
    // others receive it too.
    return static_cast<int>(std::ranges::count_if(AnalyticsEvents(), [](const Json& line) {
      return line["event"] == "RefillDailyEnergy" && line["sink"] == "Engine";
    }));
  }
};

TEST_F(DailyChallengeEnergyTest, EntriesAreSpentOneByOneAndGemsRefillThem) {
  DailyChallengeEnergy& energy = Energy();
  energy.LoadEnergy();
  EXPECT_EQ(energy.Amount(), 5);
  int raised = 0;
  const Subscription watch = energy.AmountUpdatedEvent.Subscribe([&] { ++raised; });
  for (int spent = 0; spent < 5; ++spent) EXPECT_TRUE(energy.ReduceEnergy());
  EXPECT_FALSE(energy.ReduceEnergy());
  // Six attempts raise five events: the refused one at zero changes nothing and must stay silent.
  EXPECT_EQ(raised, 5);
  EXPECT_EQ(SaveStore().GetData("DailyChallengeEnergy", kGlobal), "0");

  // Too few gems change nothing, and the manager points to the shop.
  ThePlayer().SetCurrency(CurrencyType::Gems, energy.RefillCost() - 1);
  energy.RefillEnergyWithGems();
  EXPECT_EQ(energy.Amount(), 0);
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::IAPStore));
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::CharacterDialogue));
  EXPECT_EQ(Refills(), 0);
  Ui().DismissAll();
  // Exactly the price is enough, and it leaves 0 gems.
  ThePlayer().SetCurrency(CurrencyType::Gems, energy.RefillCost());
  energy.RefillEnergyWithGems();
  EXPECT_EQ(energy.Amount(), energy.MaxEnergy());
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), 0);
  EXPECT_EQ(Refills(), 1);

  RestartGame();
  // The asset is fetched again after the restart, and the reference from before it is no longer
  // used.
  Energy().LoadEnergy();
  EXPECT_EQ(Energy().Amount(), Energy().MaxEnergy());
}

}  // namespace
}  // namespace game
